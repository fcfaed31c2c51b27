#pragma once
// A rectangle between the platform's form and ours; both have their edges in the same order.
#include <windows.h>

#include "picture/geometry.h"

namespace tolsy {

inline Rect rect_of(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

inline RECT win_rect(const Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

}  // namespace tolsy
