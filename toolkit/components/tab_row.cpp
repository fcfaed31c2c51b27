#include "toolkit/components/tab_row.h"

#include <algorithm>

namespace tolsy {

void TabRow::lay_out(std::span<const int> caption_widths, int text_height) {
    tab_height_ = sat_add(std::max(text_height, 0), kHeightOverText);
    tabs_.clear();
    tabs_.reserve(caption_widths.size());
    int left = kInset;
    for (const int caption : caption_widths) {
        const int width =
            std::max(sat_add(std::max(caption, 0), 2 * kCaptionPadding), kMinTabWidth);
        tabs_.push_back(Rect::from_size(left, kInset, width, tab_height_));
        left = sat_add(left, width);
    }
}

Rect TabRow::tab(int index) const {
    if (index < 0 || index >= count()) return {};
    return tabs_[static_cast<std::size_t>(index)];
}

int TabRow::tab_at(Point p) const {
    for (int i = 0; i < count(); ++i)
        if (tabs_[static_cast<std::size_t>(i)].contains(p.x, p.y)) return i;
    return -1;
}

int TabRow::tabs_bottom() const {
    return sat_add(kInset, tab_height_);
}

Rect TabRow::page_area(const Rect& row) const {
    return {sat_add(row.left, kPageInset), sat_add(row.top, sat_add(tabs_bottom(), kPageGap)),
            sat_sub(row.right, kPageInset), sat_sub(row.bottom, kPageInset)};
}

Rect TabRow::row_around(const Rect& page_area) const {
    return {sat_sub(page_area.left, kPageInset),
            sat_sub(page_area.top, sat_add(tabs_bottom(), kPageGap)),
            sat_add(page_area.right, kPageInset), sat_add(page_area.bottom, kPageInset)};
}

int TabRow::turn(int current, int count, TabKey key) {
    if (count <= 0) return current;
    switch (key) {
        case TabKey::kPrevious:
            return current > 0 ? std::min(current - 1, count - 1) : current;
        case TabKey::kNext:
            return current < count - 1 ? std::max(current + 1, 0) : current;
        case TabKey::kFirst:
            return 0;
        case TabKey::kLast:
            return count - 1;
    }
    return current;
}

}  // namespace tolsy
