#pragma once
// The rules of a row of tabs over a set of pages, apart from any window: where each tab lies for
// the width of its caption, where the pages go, which tab a point falls on and which tab a key
// turns to. The Win32 tab row keeps one of these and only measures, paints and reports.
//
// The measures are those of the platform's own tab control with one row of tabs, so that the
// skin's tabs and the pages lie where the program has always drawn them: the tabs start 2 pixels
// in from the row's left and top edges and follow one another without a gap; a tab is its
// caption's width with 6 pixels on each side, 54 at the least, and the text's cell height with 5
// more; the pages' area is 4 pixels in from the row's sides and bottom and 2 below the tabs.
// Tabs that do not fit the row's width run past its right edge (the program's never do).
#include <span>
#include <vector>

#include "picture/geometry.h"

namespace tolsy {

enum class TabKey { kPrevious, kNext, kFirst, kLast };

class TabRow {
  public:
    static constexpr int kInset = 2;
    static constexpr int kCaptionPadding = 6;
    static constexpr int kMinTabWidth = 54;
    static constexpr int kHeightOverText = 5;
    static constexpr int kPageInset = 4;
    static constexpr int kPageGap = 2;

    // Lays the tabs out for their captions' widths in pixels and the text's cell height.
    void lay_out(std::span<const int> caption_widths, int text_height);
    int count() const { return static_cast<int>(tabs_.size()); }
    // The tab's place in the row; an empty rectangle for an index outside the row.
    Rect tab(int index) const;
    // The tab under the point, -1 for none.
    int tab_at(Point p) const;
    // The pages' area in a row of that size, and the row's size around a pages' area.
    Rect page_area(const Rect& row) const;
    Rect row_around(const Rect& page_area) const;

    // The tab a key turns to from `current` among `count` tabs: the neighbours, the first and
    // the last; the ends do not wrap. `current` itself when the key turns to no other tab.
    static int turn(int current, int count, TabKey key);

  private:
    int tabs_bottom() const;

    std::vector<Rect> tabs_;
    int tab_height_ = 0;
};

}  // namespace tolsy
