#pragma once
// A row of tabs of our own: a plain child window that keeps its captions and the chosen tab, and
// answers the platform tab control's messages for them (TCM_INSERTITEMW, TCM_GETITEMW,
// TCM_GETITEMCOUNT, TCM_GETCURSEL, TCM_SETCURSEL, TCM_GETITEMRECT, TCM_HITTEST and
// TCM_ADJUSTRECT), so that whoever asks a tab row, the skin or a test from outside, asks it the
// same way. A click takes the focus; a click on a tab and the arrow keys, Home and End choose a
// tab, with TCN_SELCHANGING (which may refuse it) and TCN_SELCHANGE sent to the parent as the
// platform's control sends them. Its measures are the platform's (toolkit/components/tab_row.h).
//
// Being our own spares start-up the common controls library: linked in, it is loaded and
// registers every class it has before the program's entry, and the tab row was the one control
// on the main window that needed it.
#include <functional>
#include <string>
#include <vector>

#include "toolkit/components/tab_row.h"
#include "toolkit/controls/control_win.h"

namespace tolsy {

// The class name of the tab row's window.
inline constexpr wchar_t kTabRowClass[] = L"TolsyTabRow";

class TabStrip : public NativeControl {
  public:
    void create(const Bounds& bounds, HWND parent);
    std::function<void()> on_change;

  protected:
    LRESULT control_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    bool notification(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

  private:
    // The tabs' places, measured with the row's font when asked after a change.
    const TabRow& row();
    // Chooses the tab as a user does: asks the parent first, tells it after. True when chosen.
    bool choose(int index);
    NMHDR header(UINT code) const;
    void paint_plain(HDC dc);

    std::vector<std::wstring> captions_;
    int chosen_ = -1;
    HFONT row_font_ = nullptr;  // the font the row was given, measured and painted with
    TabRow row_;
    bool laid_out_ = false;
};

}  // namespace tolsy
