// A tab row's rules: the tabs' places for their captions and the text's height (the measures of
// the platform's own tab control, so that the skin draws where it always did), the pages' area
// both ways, the point over a tab, and the keys at the ends.
#include "toolkit/components/tab_row.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolsy {
namespace {

TEST(TabRow, LaysTabsOutFromTheirCaptionsAndTheTextHeight) {
    struct Case {
        std::vector<int> captions;
        int text_height;
        std::vector<Rect> tabs;
        Rect pages;  // of a row 381 x 153
    };
    const Case cases[] = {
        // "Tolerance", "Symbols", "Symbols2", "W" and "" in 8-point MS Sans Serif: widths
        // over the least and at it.
        {{49, 42, 48, 10, 0},
         12,
         {{2, 2, 63, 19},
          {63, 2, 117, 19},
          {117, 2, 177, 19},
          {177, 2, 231, 19},
          {231, 2, 285, 19}},
         {4, 21, 377, 149}},
        {{57, 51}, 15, {{2, 2, 71, 22}, {71, 2, 134, 22}}, {4, 24, 377, 149}},
        {{}, 12, {}, {4, 21, 377, 149}},
        // Nonsense from a measuring that failed counts as nothing.
        {{-5}, -3, {{2, 2, 56, 7}}, {4, 9, 377, 149}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.captions.size() << " tabs, text " << c.text_height);
        TabRow row;
        row.lay_out(c.captions, c.text_height);
        ASSERT_EQ(row.count(), static_cast<int>(c.tabs.size()));
        for (int i = 0; i < row.count(); ++i) EXPECT_EQ(row.tab(i), c.tabs[i]) << "tab " << i;
        EXPECT_EQ(row.tab(-1), Rect{});
        EXPECT_EQ(row.tab(row.count()), Rect{});
        const Rect pages = row.page_area({0, 0, 381, 153});
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(row.row_around(pages), (Rect{0, 0, 381, 153}));
    }
}

TEST(TabRow, FindsTheTabUnderAPoint) {
    TabRow row;
    const int captions[] = {49, 42};
    row.lay_out(captions, 12);  // tabs 2..63 and 63..117, rows 2..19
    const struct {
        Point p;
        int tab;
    } cases[] = {{{2, 2}, 0},  {{62, 18}, 0}, {{63, 2}, 1},   {{116, 10}, 1}, {{1, 5}, -1},
                 {{2, 1}, -1}, {{2, 19}, -1}, {{117, 5}, -1}, {{300, 5}, -1}, {{-4, -4}, -1}};
    for (const auto& c : cases) EXPECT_EQ(row.tab_at(c.p), c.tab) << "at " << c.p.x << "," << c.p.y;
}

TEST(TabRow, KeysTurnToNeighboursAndEndsWithoutWrapping) {
    const struct {
        int current;
        int count;
        TabKey key;
        int to;
    } cases[] = {
        {0, 3, TabKey::kNext, 1},     {2, 3, TabKey::kNext, 2},       {1, 3, TabKey::kPrevious, 0},
        {0, 3, TabKey::kPrevious, 0}, {1, 3, TabKey::kFirst, 0},      {0, 3, TabKey::kLast, 2},
        {-1, 3, TabKey::kNext, 0},    {-1, 3, TabKey::kPrevious, -1}, {5, 3, TabKey::kPrevious, 2},
        {0, 0, TabKey::kLast, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TabRow::turn(c.current, c.count, c.key), c.to)
            << "from " << c.current << " of " << c.count << " key " << static_cast<int>(c.key);
}

}  // namespace
}  // namespace tolsy
