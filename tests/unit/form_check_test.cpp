// Holds the compiled-in form to everything the rest of the system relies on:
// the counts, the value numbering, the buffer sizes, the groups, the places of
// fields and labels on their pages, and every field other code names.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/form.h"
#include "common/form/field_cells.h"
#include "common/form/form_pages.h"

namespace {

constexpr int expected_items[screen_count] = {
    24, 8,  47, 63, 2,  53, 1,  1,  38, 13, 1,   41, 60, 45, 41, 1,  1,  1,  39, 3,
    30, 115, 48, 1,  1,  60, 1,  45, 81, 154, 2,  1,  4,  7,  8,  9,  53, 1,  1,  30,
    115, 48, 1,  1,  45, 81, 154, 1, 1,  1,  1,  1,  123, 35, 17, 43, 43, 43, 25, 20,
};

const field_item& item(int screen, int n) { return load_table[screen - 1].fields[n - 1]; }
bool placeholder(int screen) { return screen_layouts[screen - 1].placeholder; }
bool any_placeholder() {
    for (int s = 1; s <= screen_count; ++s)
        if (placeholder(s)) return true;
    return false;
}
std::string where(int screen, int n) { return "screen " + std::to_string(screen) + " item " + std::to_string(n); }
std::string prompt_of(const field_item& f) { return f.prompt ? f.prompt : ""; }

// ---------------------------------------------------------------------------
// The whole form

TEST(FormCheck, ItemsPerScreenAndValueNumbers) {
    int total = 0;
    for (int s = 1; s <= screen_count; ++s) {
        EXPECT_EQ(screen_item_count(s), expected_items[s - 1]) << "screen " << s;
        total += screen_item_count(s);
    }
    EXPECT_EQ(total, value_count);
    EXPECT_EQ(value_number(60, 0), 1914);
    EXPECT_EQ(value_number(36, 1), 1042);
    EXPECT_EQ(value_number(56, 0), 1760);
    EXPECT_EQ(load_table[screen_count].fields, nullptr);
    for (const screen_entry& e : load_table) {
        EXPECT_EQ(e.needed, needed_list);
        EXPECT_EQ(e.group, 1);
    }
    EXPECT_EQ(needed_list[0], 0);
}

TEST(FormCheck, KindTotalsAndValueBuffers) {
    if (any_placeholder()) GTEST_SKIP() << "stand-in screens are still in the form";
    std::map<int, int> kinds;
    long buffers = 0;
    int style2 = 0;
    for (int s = 1; s <= screen_count; ++s)
        for (int n = 1; n <= screen_item_count(s); ++n) {
            const field_item& f = item(s, n);
            ++kinds[f.kind()];
            buffers += f.length + 1;
            if (f.style() == 2) ++style2;
        }
    const std::map<int, int> expected = {{0, 802}, {1, 76},  {2, 40},  {3, 27},  {4, 140}, {5, 423},
                                         {6, 65},  {7, 113}, {8, 6},   {9, 126}, {13, 71}, {15, 45}};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(buffers, 37168);
    EXPECT_EQ(style2, 15);
}

TEST(FormCheck, GroupSizesOverTheForm) {
    if (any_placeholder()) GTEST_SKIP() << "stand-in screens are still in the form";
    std::map<std::pair<int, int>, int> heads;  // (kind, members) -> count
    for (int s = 1; s <= screen_count; ++s)
        for (int n = 1; n <= screen_item_count(s); ++n) {
            const field_item& f = item(s, n);
            if (f.kind() == kind_choice || f.kind() == kind_rating || f.kind() == kind_pick) ++heads[{f.kind(), f.layout}];
        }
    const std::map<std::pair<int, int>, int> expected = {{{2, 1}, 25}, {{2, 2}, 13}, {{2, 3}, 2},
                                                         {{3, 1}, 5},  {{3, 3}, 22}, {{8, 1}, 3}, {{8, 3}, 3}};
    EXPECT_EQ(heads, expected);
}

// ---------------------------------------------------------------------------
// Each screen on its own; stand-in screens are reported as skipped.

struct ScreenCheck : ::testing::TestWithParam<int> {
    int s = 0;
    void SetUp() override {
        s = GetParam();
        if (placeholder(s)) GTEST_SKIP() << "screen " << s << " still holds stand-in rows";
    }
    // Every page that shows this screen.
    std::vector<const form_page*> pages() const {
        std::vector<const form_page*> v;
        for (const form_page& p : form_pages())
            if (p.screen == s) v.push_back(&p);
        return v;
    }
};

TEST_P(ScreenCheck, FieldRecords) {
    const int count = screen_item_count(s);
    for (int n = 1; n <= count; ++n) {
        const field_item& f = item(s, n);
        const std::string at = where(s, n);
        const int k = f.kind();
        EXPECT_TRUE(k <= 9 || k == 13 || k == 15) << at << ": kind " << k;
        EXPECT_TRUE(f.decimals() == 0 || f.decimals() == 2 || f.decimals() == 3) << at << ": decimals " << f.decimals();
        EXPECT_GE(f.length, 1) << at;
        EXPECT_LT(f.length, 1000) << at << ": longer than the text buffer";
        EXPECT_EQ(f.value, nullptr) << at;
        if (k == kind_computed || k == kind_display) {
            EXPECT_EQ(f.colour(), 8) << at << ": filled fields use colour 8";
        } else if (!(s == 54 && n == 19)) {
            EXPECT_EQ(f.colour(), 6) << at << ": entry fields use colour 6";
        }
        if (k == kind_adjustment) {
            EXPECT_EQ(f.style(), 1) << at;
            EXPECT_EQ(f.length, 6) << at;
            EXPECT_EQ(f.decimals(), 0) << at;
        } else if (f.style() == 2) {
            EXPECT_EQ(s, 19) << at << ": style 2 is for cost-approach money fields";
        } else {
            EXPECT_EQ(f.style(), 0) << at;
        }
        if (k == kind_choice || k == kind_rating || k == kind_pick) {
            EXPECT_GE(f.layout, 1) << at;
            EXPECT_LE(f.layout, 9) << at;
            ASSERT_LE(n + f.layout, count) << at << ": group runs past the list";
            for (int m = 1; m <= f.layout; ++m) EXPECT_EQ(item(s, n + m).kind(), kind_member) << where(s, n + m) << ": member";
            if (n + f.layout < count) {
                EXPECT_NE(item(s, n + f.layout + 1).kind(), kind_member) << at << ": more members than its count";
            }
            if (k == kind_rating) {
                EXPECT_GE(f.value_col + f.length - 1, item(s, n + f.layout).value_col)
                    << at << ": the other text must reach the group's last box";
            }
        } else if (k == kind_member) {
            EXPECT_GT(n, 1) << at;
        } else if (k == kind_text) {
            if (f.layout > 0) {
                ASSERT_LT(f.layout, text_layout_rows) << at;
                const text_layout_row& t = text_layout[f.layout];
                EXPECT_EQ(t.length, f.length) << at << ": layout row " << int(f.layout) << " holds " << t.length;
                EXPECT_EQ(f.value_row, t.row) << at;
                EXPECT_EQ(f.value_col, t.column) << at;
            }
        } else {
            EXPECT_EQ(f.layout, 0) << at << ": layout byte on kind " << k;
        }
    }
    // members follow their heads
    for (int n = 1; n <= count; ++n) {
        if (item(s, n).kind() != kind_member) continue;
        int h = n;
        while (h > 1 && item(s, h).kind() == kind_member) --h;
        const field_item& head = item(s, h);
        EXPECT_TRUE(head.kind() == kind_choice || head.kind() == kind_rating || head.kind() == kind_pick)
            << where(s, n) << ": member without a head";
        EXPECT_LE(n - h, head.layout) << where(s, n) << ": beyond its head's count";
    }
}

// Cells of one page: every label, prompt and value, and the decoration lines.
struct page_map {
    std::map<std::pair<int, int>, std::string> owner;
    std::vector<std::string> faults;
    void take(int row, int col, int width, const std::string& who, const std::set<std::string>& may_share = {}) {
        for (int c = col; c < col + width; ++c) {
            auto [it, fresh] = owner.emplace(std::make_pair(row, c), who);
            if (!fresh && !may_share.count(it->second))
                faults.push_back(who + " overlaps " + it->second + " at row " + std::to_string(row) + " column " +
                                 std::to_string(c));
        }
    }
};

TEST_P(ScreenCheck, EverythingInsideTheFrameAndNothingOverlaps) {
    const screen_layout& lay = screen_layouts[s - 1];
    const page_frame& fr = lay.frame;
    EXPECT_GE(fr.top, 1);
    EXPECT_LE(fr.bottom, 23);
    EXPECT_LT(fr.top, fr.bottom);
    EXPECT_LT(fr.left, fr.right);
    EXPECT_LE(fr.right, 79);
    const bool grid = is_grid_screen(s);
    auto inside = [&](int row, int col, int width) {
        return row > fr.top && row < fr.bottom && col > fr.left && col + width - 1 < fr.right && row >= 1 && row <= 22;
    };
    for (const form_page* p : pages()) {
        page_map map;
        std::set<std::pair<int, int>> lines;
        for (const page_box& b : p->boxes) {
            for (int c = b.left; c <= b.right; ++c) lines.insert({b.top, c}), lines.insert({b.bottom, c});
            for (int r = b.top; r <= b.bottom; ++r) lines.insert({r, b.left}), lines.insert({r, b.right});
        }
        for (const page_divider& d : p->dividers)
            for (int i = 0; i < (d.kind == 1 ? d.length + 1 : d.length); ++i)
                lines.insert(d.kind == 1 ? std::make_pair(int(d.row), d.col + i) : std::make_pair(d.row + i, int(d.col)));
        auto off_lines = [&](int row, int col, int width, const std::string& who) {
            for (int c = col; c < col + width; ++c)
                EXPECT_FALSE(lines.count({row, c})) << who << " lies on a decoration line at row " << row << " column " << c;
        };
        int li = 0;
        for (const label_item* l = lay.labels; !l->is_end(); ++l, ++li) {
            const std::string who = "screen " + std::to_string(s) + " label " + std::to_string(li) + " \"" + l->text + "\"";
            const int w = static_cast<int>(std::strlen(l->text));
            EXPECT_TRUE(inside(l->row, l->col, w)) << who << " outside the frame";
            off_lines(l->row, l->col, w, who);
            map.take(l->row, l->col, w, who);
        }
        for (int n = 1; n <= screen_item_count(s); ++n) {
            const field_item& f = item(s, n);
            const std::string who = where(s, n);
            const std::string pr = prompt_of(f);
            if (!pr.empty() && !grid) {
                const int w = static_cast<int>(pr.size());
                EXPECT_TRUE(inside(f.prompt_row, f.prompt_col, w)) << who << " prompt outside the frame";
                off_lines(f.prompt_row, f.prompt_col, w, who + " prompt");
                map.take(f.prompt_row, f.prompt_col, w, who + " prompt");
            }
            if (f.kind() == kind_hidden) continue;
            for (const cell_run& r : value_runs(f, grid)) {
                EXPECT_TRUE(inside(r.row, r.col, r.width)) << who << " value outside the frame at row " << r.row;
                off_lines(r.row, r.col, r.width, who);
                map.take(r.row, r.col, r.width, who);
            }
        }
        for (const std::string& fault : map.faults) ADD_FAILURE() << fault;
        if (grid) break;  // the sections of a grid show the same cells
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenCheck, ::testing::Range(1, screen_count + 1),
                         [](const ::testing::TestParamInfo<int>& i) { return "screen_" + std::to_string(i.param); });

}  // namespace
