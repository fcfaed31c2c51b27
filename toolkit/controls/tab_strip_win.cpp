#include "toolkit/controls/tab_strip_win.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "picture/rect_win.h"

namespace tolsy {

namespace {
// The tab row's window class.
const wchar_t* tab_row_class() {
    static const bool registered = register_control_class(kTabRowClass);
    (void)registered;
    return kTabRowClass;
}

std::optional<TabKey> tab_key(WPARAM key) {
    switch (key) {
        case VK_LEFT:
        case VK_UP:
            return TabKey::kPrevious;
        case VK_RIGHT:
        case VK_DOWN:
            return TabKey::kNext;
        case VK_HOME:
            return TabKey::kFirst;
        case VK_END:
            return TabKey::kLast;
        default:
            return std::nullopt;
    }
}
}  // namespace

void TabStrip::create(const Bounds& bounds, HWND parent) {
    create_native(tab_row_class(), L"", WS_TABSTOP | WS_CLIPSIBLINGS, 0, bounds, parent);
}

const TabRow& TabStrip::row() {
    if (laid_out_) return row_;
    std::vector<int> widths(captions_.size(), 0);
    int text_height = 0;
    if (HDC dc = GetDC(handle())) {
        const HGDIOBJ before =
            SelectObject(dc, row_font_ ? row_font_ : GetStockObject(SYSTEM_FONT));
        TEXTMETRICW metrics{};
        if (GetTextMetricsW(dc, &metrics)) text_height = metrics.tmHeight;
        for (std::size_t i = 0; i < captions_.size(); ++i) {
            SIZE size{};
            if (GetTextExtentPoint32W(dc, captions_[i].c_str(),
                                      static_cast<int>(captions_[i].size()), &size))
                widths[i] = size.cx;
        }
        SelectObject(dc, before);
        ReleaseDC(handle(), dc);
    }
    row_.lay_out(widths, text_height);
    laid_out_ = true;
    return row_;
}

NMHDR TabStrip::header(UINT code) const {
    NMHDR h{};
    h.hwndFrom = handle();
    h.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(handle()));
    h.code = code;
    return h;
}

bool TabStrip::choose(int index) {
    if (index < 0 || index >= static_cast<int>(captions_.size()) || index == chosen_) return false;
    const HWND parent = GetParent(handle());
    NMHDR asking = header(TCN_SELCHANGING);
    if (SendMessageW(parent, WM_NOTIFY, asking.idFrom, reinterpret_cast<LPARAM>(&asking)) != 0)
        return false;
    chosen_ = index;
    InvalidateRect(handle(), nullptr, FALSE);
    NMHDR telling = header(TCN_SELCHANGE);
    SendMessageW(parent, WM_NOTIFY, telling.idFrom, reinterpret_cast<LPARAM>(&telling));
    return true;
}

LRESULT TabStrip::control_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_SETFONT:
            row_font_ = reinterpret_cast<HFONT>(wparam);
            laid_out_ = false;
            if (LOWORD(lparam) != 0) InvalidateRect(handle(), nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(row_font_);
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
            // As the platform's control: the row takes the focus, so that the arrow keys go on
            // from the tab clicked.
            SetFocus(handle());
            choose(row().tab_at({GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}));
            return 0;
        case WM_KEYDOWN:
            if (const auto key = tab_key(wparam)) {
                choose(TabRow::turn(chosen_, static_cast<int>(captions_.size()), *key));
                return 0;
            }
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            InvalidateRect(handle(), nullptr, FALSE);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers the whole row
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = wparam != 0 ? reinterpret_cast<HDC>(wparam) : BeginPaint(handle(), &ps);
            paint_plain(dc);
            if (wparam == 0) EndPaint(handle(), &ps);
            return 0;
        }
        case TCM_INSERTITEMW: {
            const auto* item = reinterpret_cast<const TCITEMW*>(lparam);
            if (item == nullptr) return -1;
            const int index =
                static_cast<int>(std::min<WPARAM>(wparam, static_cast<WPARAM>(captions_.size())));
            const wchar_t* text =
                (item->mask & TCIF_TEXT) != 0 && item->pszText ? item->pszText : L"";
            captions_.insert(captions_.begin() + index, text);
            // The first tab is chosen as it comes; a tab put before the chosen one moves it on.
            if (chosen_ < 0)
                chosen_ = 0;
            else if (index <= chosen_)
                ++chosen_;
            laid_out_ = false;
            InvalidateRect(handle(), nullptr, FALSE);
            return index;
        }
        case TCM_GETITEMCOUNT:
            return static_cast<LRESULT>(captions_.size());
        case TCM_GETCURSEL:
            return chosen_;
        case TCM_SETCURSEL: {
            // The program's choice: no notification, as the platform's control.
            const int index = static_cast<int>(wparam);
            if (index < 0 || index >= static_cast<int>(captions_.size())) return -1;
            const int before = std::exchange(chosen_, index);
            if (before != index) InvalidateRect(handle(), nullptr, FALSE);
            return before;
        }
        case TCM_GETITEMW: {
            auto* item = reinterpret_cast<TCITEMW*>(lparam);
            const std::size_t index = wparam;
            if (item == nullptr || index >= captions_.size()) return FALSE;
            if ((item->mask & TCIF_TEXT) != 0 && item->pszText && item->cchTextMax > 0)
                lstrcpynW(item->pszText, captions_[index].c_str(), item->cchTextMax);
            return TRUE;
        }
        case TCM_GETITEMRECT: {
            auto* r = reinterpret_cast<RECT*>(lparam);
            const int index = static_cast<int>(wparam);
            if (r == nullptr || index < 0 || index >= static_cast<int>(captions_.size()))
                return FALSE;
            *r = win_rect(row().tab(index));
            return TRUE;
        }
        case TCM_HITTEST: {
            auto* hit = reinterpret_cast<TCHITTESTINFO*>(lparam);
            if (hit == nullptr) return -1;
            const int index = row().tab_at({hit->pt.x, hit->pt.y});
            hit->flags = index >= 0 ? TCHT_ONITEM : TCHT_NOWHERE;
            return index;
        }
        case TCM_ADJUSTRECT: {
            auto* r = reinterpret_cast<RECT*>(lparam);
            if (r == nullptr) return 0;
            *r = win_rect(wparam != 0 ? row().row_around(rect_of(*r))
                                      : row().page_area(rect_of(*r)));
            return 0;
        }
        default:
            break;
    }
    return NativeControl::control_message(message, wparam, lparam);
}

bool TabStrip::notification(UINT message, WPARAM, LPARAM lparam, LRESULT& result) {
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lparam)->code == TCN_SELCHANGE) {
        if (on_change) on_change();
        result = 0;
        return true;
    }
    return false;
}

// The row as the platform draws a classic tab control, for when no skin paints it: raised tabs
// over a raised frame around the pages, the chosen tab larger and open to the pages, with the
// focus marked on it.
void TabStrip::paint_plain(HDC dc) {
    RECT client;
    GetClientRect(handle(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const TabRow& tabs = row();
    RECT frame = win_rect(tabs.page_area(rect_of(client)));
    InflateRect(&frame, 2, 2);
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT | BF_SOFT);
    const HGDIOBJ before = SelectObject(dc, row_font_ ? row_font_ : GetStockObject(SYSTEM_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < tabs.count(); ++i) {
            if ((i == chosen_) != (pass == 1)) continue;
            RECT r = win_rect(tabs.tab(i));
            if (i == chosen_) {
                r = {r.left - 2, r.top - 2, r.right + 2, r.bottom + 1};
                FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
            }
            DrawEdge(dc, &r, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT | BF_SOFT);
            const std::wstring& caption = captions_[static_cast<std::size_t>(i)];
            RECT text = r;
            DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            if (i == chosen_ && GetFocus() == handle()) {
                InflateRect(&r, -3, -3);
                DrawFocusRect(dc, &r);
            }
        }
    }
    SelectObject(dc, before);
}

}  // namespace tolsy
