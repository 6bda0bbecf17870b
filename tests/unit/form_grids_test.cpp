// The comparable grids as the grid commands, the calculations and the print
// program rely on them: menu A and menu B pages alike item for item, the three
// comparable columns of a page alike, the subject rows that "=" copies from of
// the same kind, and the fields other code names by item.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/form.h"

namespace {

std::string where(int screen, int n) { return "screen " + std::to_string(screen) + " item " + std::to_string(n); }
std::string prompt_of(const field_item& f) { return f.prompt ? f.prompt : ""; }
bool entered(const field_item& f) {
    const int k = f.kind();
    return k != kind_member && k != kind_computed && k != kind_display && k != kind_hidden;
}

struct grid_page {
    int screen, twin;
    int bounds[5];             // first item (from 0) of columns 1 to 4, then the end of the grid part
    std::vector<int> row_map;  // per row of a comparable column: the subject item (from 0), -1 none
};

const std::vector<grid_page> grid_pages = {
    {6, 37, {0, 11, 25, 39, 53}, {0, 1, -1, -1, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {21, 40, {0, 6, 14, 22, 30}, {0, 1, -1, -1, 2, 3, 4, 5}},
    {22, 41, {0, 25, 55, 85, 115}, {0,  1,  2,  3,  4,  -1, 5,  6,  7,  8,  9,  10, 11, 12, -1,
                                    13, 14, 15, 16, -1, 17, 18, 19, 20, -1, 21, 22, 23, 24, -1}},
    {23, 42, {0, 12, 24, 36, 48}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {28, 45, {0, 9, 21, 33, 45}, {0, 1, -1, -1, -1, 2, 3, 4, 5, 6, 7, 8}},
    {29, 46, {0, 8, 28, 48, 68}, {-1, -1, -1, -1, 0, -1, 1, -1, 2, -1, 3, -1, 4, -1, 5, -1, 6, -1, 7, -1}},
    {30, 47, {0, 27, 65, 103, 141}, {0,  1,  2,  3,  4,  -1, 5,  6,  7,  8,  9,  -1, 10, 11, 12, 13, 14, -1, 15,
                                     16, 17, 18, 19, -1, 20, -1, 21, -1, 22, -1, 23, -1, 24, -1, 25, -1, 26, -1}},
};

TEST(FormGrids, TwinPagesMatchItemForItem) {
    for (const grid_page& g : grid_pages) {
        ASSERT_EQ(screen_item_count(g.screen), screen_item_count(g.twin)) << "screens " << g.screen << ", " << g.twin;
        for (int n = 1; n <= screen_item_count(g.screen); ++n) {
            const field_item& a = form_field(g.screen, n);
            const field_item& b = form_field(g.twin, n);
            const std::string at = where(g.twin, n);
            EXPECT_EQ(a.length, b.length) << at;
            EXPECT_EQ(a.decimals(), b.decimals()) << at;
            EXPECT_EQ(a.value_row, b.value_row) << at;
            EXPECT_EQ(a.value_col, b.value_col) << at;
            EXPECT_EQ(prompt_of(a), prompt_of(b)) << at;
            if (n <= g.bounds[1]) {
                // menu B shows a copy of menu A's subject column: never entered
                EXPECT_TRUE(a.kind() == kind_text || a.kind() == kind_number) << where(g.screen, n);
                EXPECT_EQ(b.kind(), kind_display) << at;
                EXPECT_EQ(b.colour(), 8) << at;
            } else {
                EXPECT_EQ(a.type, b.type) << at;
                EXPECT_EQ(a.format, b.format) << at;
                EXPECT_EQ(a.layout, b.layout) << at;
            }
        }
    }
}

TEST(FormGrids, ComparableColumnsAreAlike) {
    for (const grid_page& g : grid_pages) {
        const int stride = g.bounds[2] - g.bounds[1];
        EXPECT_EQ(g.bounds[3] - g.bounds[2], stride);
        EXPECT_EQ(g.bounds[4] - g.bounds[3], stride);
        for (int j = 0; j < stride; ++j) {
            const field_item& first = form_field(g.screen, g.bounds[1] + j + 1);
            const int shift2 = form_field(g.screen, g.bounds[2] + 1).value_col - form_field(g.screen, g.bounds[1] + 1).value_col;
            for (int c = 2; c <= 3; ++c) {
                const int n = g.bounds[c] + j + 1;
                const field_item& f = form_field(g.screen, n);
                const std::string at = where(g.screen, n);
                EXPECT_EQ(f.type, first.type) << at;
                EXPECT_EQ(f.length, first.length) << at;
                EXPECT_EQ(f.format, first.format) << at;
                EXPECT_EQ(f.layout, first.layout) << at;
                EXPECT_EQ(f.value_row, first.value_row) << at;
                EXPECT_EQ(prompt_of(f), prompt_of(first)) << at;
                // the columns stand side by side at equal steps
                EXPECT_EQ(f.value_col - first.value_col, (c - 1) * shift2) << at;
            }
        }
    }
}

TEST(FormGrids, CopiedSubjectRowsHaveTheComparablesKind) {
    for (const grid_page& g : grid_pages) {
        ASSERT_EQ(static_cast<int>(g.row_map.size()), g.bounds[2] - g.bounds[1]) << "screen " << g.screen;
        for (size_t r = 0; r < g.row_map.size(); ++r) {
            if (g.row_map[r] < 0) continue;
            const field_item& subject = form_field(g.screen, g.row_map[r] + 1);
            const field_item& comp = form_field(g.screen, g.bounds[1] + static_cast<int>(r) + 1);
            EXPECT_EQ(subject.kind(), comp.kind()) << where(g.screen, g.bounds[1] + static_cast<int>(r) + 1) << " row " << r;
            EXPECT_EQ(subject.decimals(), comp.decimals()) << where(g.screen, g.bounds[1] + static_cast<int>(r) + 1);
            // the row of the subject column and its comparable rows line up on the page
            // (the subject's address lines stand above the grid)
            if (g.row_map[r] >= 2 || g.screen == 22 || g.screen == 23 || g.screen == 29 || g.screen == 30) {
                EXPECT_EQ(subject.value_row, comp.value_row) << where(g.screen, g.row_map[r] + 1);
            }
        }
    }
}

TEST(FormGrids, PromptsAreHelpLinesOnRow23) {
    for (const grid_page& g : grid_pages)
        for (int s : {g.screen, g.twin})
            for (int n = 1; n <= screen_item_count(s); ++n) {
                const field_item& f = form_field(s, n);
                const std::string p = prompt_of(f);
                if (!entered(f) && f.kind() != kind_display) {
                    EXPECT_TRUE(p.empty()) << where(s, n);
                    continue;
                }
                ASSERT_FALSE(p.empty()) << where(s, n) << ": no help line";
                EXPECT_EQ(f.prompt_row, 23) << where(s, n);
                EXPECT_EQ(f.prompt_col, (80 - static_cast<int>(p.size())) / 2) << where(s, n) << ": not centred";
                EXPECT_EQ(p.rfind("*** ", 0), 0u) << where(s, n);
            }
}

// What the calculations, the carries and the print and export layouts name.
struct named_field {
    int screen, n;
    field_kind kind;
    int length;
    int decimals;
    const char* prompt;  // null: not checked
};

const named_field named[] = {
    {6, 1, kind_text, 25, 0, nullptr},          // AC-1-1 <- AA-1-2
    {6, 2, kind_text, 20, 0, nullptr},          // AC-1-2 <- AA-1-3
    {6, 3, kind_number, 10, 0, nullptr},        // subject listing price
    {6, 4, kind_text, 12, 0, nullptr},          // "2400 Sq.Ft."
    {6, 9, kind_text, 6, 0, nullptr},           // baths text, the room list's longest
    {21, 1, kind_text, 24, 0, nullptr},         // AI-1-1
    {21, 2, kind_text, 24, 0, nullptr},         // AI-1-2
    {22, 10, kind_number, 2, 0, nullptr},       // unit line 1: rooms
    {22, 11, kind_number, 1, 0, nullptr},       // bedrooms
    {22, 12, kind_text, 3, 0, nullptr},         // baths, 3 wide
    {22, 13, kind_number, 5, 0, nullptr},       // square feet per unit
    {22, 24, kind_text, 3, 0, nullptr},         // unit line 4: baths
    {28, 1, kind_text, 26, 0, nullptr},         // AP-1-1
    {28, 2, kind_text, 21, 0, nullptr},         // AP-1-2
    {28, 3, kind_number, 11, 0, "*** Sales price ***"},
    {28, 4, kind_number, 8, 2, nullptr},        // price per GBA
    {28, 5, kind_number, 9, 0, nullptr},        // gross monthly rent <- AO-1-51
    {28, 6, kind_number, 7, 2, nullptr},        // gross rent multiplier
    {28, 13, kind_choice, 1, 0, nullptr},       // furnished group of comparable 1
    {28, 14, kind_member, 1, 0, nullptr},
    {28, 15, kind_number, 11, 0, nullptr},      // AQ-1-15 sales price
    {28, 16, kind_number, 8, 2, nullptr},
    {28, 18, kind_number, 7, 2, nullptr},
    {28, 39, kind_number, 11, 0, nullptr},      // AS-1-39
    {29, 1, kind_text, 12, 0, "*** Date of sale/time ***"},
    {29, 2, kind_text, 12, 0, "*** Location ***"},
    {29, 3, kind_text, 12, 0, nullptr},         // site/view
    {29, 4, kind_text, 12, 0, "*** Design and appeal ***"},
    {29, 5, kind_text, 12, 0, "*** Quality of construction ***"},
    {29, 6, kind_text, 12, 0, "*** Year built ***"},
    {29, 7, kind_text, 12, 0, "*** Condition ***"},
    {29, 8, kind_number, 8, 0, nullptr},        // subject GBA
    {29, 10, kind_adjustment, 6, 0, nullptr},
    {29, 27, kind_number, 8, 0, nullptr},       // comparable GBA: preview width 9
    {29, 28, kind_adjustment, 6, 0, nullptr},
    {29, 47, kind_number, 8, 0, nullptr},
    {29, 67, kind_number, 8, 0, nullptr},
    {29, 68, kind_adjustment, 6, 0, nullptr},
    {29, 69, kind_computed, 12, 0, nullptr},    // subject price box
    {29, 70, kind_computed, 7, 0, nullptr},
    {29, 71, kind_computed, 4, 0, nullptr},
    {29, 72, kind_computed, 4, 0, nullptr},
    {29, 73, kind_computed, 7, 0, nullptr},
    {29, 81, kind_computed, 7, 0, nullptr},
    {30, 1, kind_number, 1, 0, nullptr},        // units of unit line 1
    {30, 2, kind_number, 2, 0, nullptr},        // total rooms
    {30, 4, kind_text, 3, 0, nullptr},          // baths
    {30, 16, kind_number, 1, 0, nullptr},       // units of unit line 4
    {30, 21, kind_text, 12, 0, "*** Basement description ***"},
    {30, 22, kind_text, 12, 0, "*** Functional utility ***"},
    {30, 23, kind_text, 12, 0, "*** Heating/cooling ***"},
    {30, 28, kind_number, 1, 0, nullptr},       // comparable 1, units of line 1
    {30, 29, kind_number, 2, 0, nullptr},       // and its total rooms
    {30, 33, kind_adjustment, 6, 0, nullptr},
    {30, 65, kind_adjustment, 6, 0, nullptr},
    {30, 122, kind_number, 1, 0, nullptr},
    {30, 141, kind_adjustment, 6, 0, nullptr},
    {30, 142, kind_computed, 12, 0, nullptr},
    {30, 143, kind_computed, 7, 0, nullptr},
    {30, 154, kind_computed, 7, 0, nullptr},
    {46, 69, kind_computed, 12, 0, nullptr},
    {47, 142, kind_computed, 12, 0, nullptr},
};

TEST(FormGrids, NamedFields) {
    for (const named_field& x : named) {
        const field_item& f = form_field(x.screen, x.n);
        const std::string at = where(x.screen, x.n);
        EXPECT_EQ(f.kind(), x.kind) << at;
        EXPECT_EQ(f.length, x.length) << at;
        EXPECT_EQ(f.decimals(), x.decimals) << at;
        if (x.prompt) {
            EXPECT_EQ(prompt_of(f), x.prompt) << at;
        }
    }
}

TEST(FormGrids, AdjustmentsPerComparable) {
    // ten on page 2 and eleven on page 3 for each comparable, each right after its description
    for (int s : {29, 46, 30, 47}) {
        const int first = (s == 29 || s == 46) ? 9 : 28, stride = (s == 29 || s == 46) ? 20 : 38;
        for (int c = 0; c < 3; ++c) {
            int count = 0;
            for (int n = first + c * stride; n < first + (c + 1) * stride; ++n)
                if (form_field(s, n).kind() == kind_adjustment) {
                    ++count;
                    EXPECT_NE(form_field(s, n - 1).kind(), kind_adjustment) << where(s, n);
                    EXPECT_EQ(form_field(s, n - 1).value_row, form_field(s, n).value_row) << where(s, n);
                }
            EXPECT_EQ(count, (s == 29 || s == 46) ? 10 : 11) << "screen " << s << " comparable " << c + 1;
        }
    }
}

TEST(FormGrids, GrossBuildingAreaHelpLine) {
    // one writable text shared by the GBA fields of both menus; the fields after a
    // comparable's GBA adjustment show other help lines
    EXPECT_STREQ(gba_help_text, "*** Gross Building Area (Sq.Ft.) [GBA Adj. $______/SF] ***");
    for (int s : {29, 46}) {
        for (int n : {27, 28, 47, 48, 67, 68}) EXPECT_EQ(form_field(s, n).prompt, gba_help_text) << where(s, n);
        EXPECT_EQ(form_field(s, 8).prompt, gba_help_text) << where(s, 8);
        EXPECT_EQ(form_field(s, 8).prompt_row, 23);
        EXPECT_EQ(form_field(s, 8).prompt_col, 11);
        for (int n : {29, 49, 69}) EXPECT_EQ(prompt_of(form_field(s, n)).find("[GBA Adj. $"), std::string::npos) << where(s, n);
        for (int n = 1; n <= screen_item_count(s); ++n) {
            const bool gba = n == 8 || n == 27 || n == 28 || n == 47 || n == 48 || n == 67 || n == 68;
            if (!gba) {
                EXPECT_NE(form_field(s, n).prompt, gba_help_text) << where(s, n);
            }
        }
    }
}

TEST(FormGrids, DaysOnMarketShareOneRow) {
    // Ctrl-F1 to Ctrl-F6 reach a listing comparable by Up to the subject's last
    // field and then Tab along its row
    for (int s : {6, 37}) {
        const int row = form_field(s, 11).value_row;
        std::vector<int> on_row;
        for (int n = 1; n <= screen_item_count(s); ++n)
            if (form_field(s, n).value_row == row && form_field(s, n).kind() != kind_hidden) on_row.push_back(n);
        EXPECT_EQ(on_row, (std::vector<int>{11, 25, 39, 53})) << "screen " << s;
    }
}

TEST(FormGrids, SalesTotalsPlaces) {
    // page 1 shows the totals of page 2 two rows lower and the subject price box of
    // page 3 one row lower: those cells hold no label of page 1
    for (int page1 : {28, 45}) {
        const int page2 = page1 + 1, page3 = page1 + 2;
        std::vector<std::pair<int, int>> cells;
        for (int n = 70; n <= 81; ++n) {
            const field_item& f = form_field(page2, n);
            for (int c = 0; c < f.length; ++c) cells.push_back({f.value_row + 2, f.value_col + c});
        }
        const field_item& box = form_field(page3, 142);
        EXPECT_EQ(box.value_row, 20);
        EXPECT_EQ(box.value_col, 2);
        for (int c = 0; c < box.length; ++c) cells.push_back({box.value_row + 1, box.value_col + c});
        for (const label_item* l = load_table[page1 - 1].labels; !l->is_end(); ++l)
            for (int c = 0; c < static_cast<int>(std::strlen(l->text)); ++c)
                for (const auto& cell : cells)
                    EXPECT_FALSE(cell.first == l->row && cell.second == l->col + c)
                        << "screen " << page1 << " label \"" << l->text << "\" under a drawn total";
        // the page's labels of the totals stand on rows 20 and 21
        for (const auto& cell : cells) {
            EXPECT_GE(cell.first, 20);
            EXPECT_LE(cell.first, 21);
        }
    }
}

struct comment_page {
    int screen, layout;
};

TEST(FormGrids, CommentPagesUseTheirLayouts) {
    const comment_page pages[] = {{7, 2},  {38, 17}, {39, 9},  {43, 20}, {44, 9},  {48, 25},
                                  {49, 24}, {50, 24}, {51, 24}, {52, 24}};
    for (const comment_page& p : pages) {
        ASSERT_EQ(screen_item_count(p.screen), 1);
        const field_item& f = form_field(p.screen, 1);
        EXPECT_EQ(f.kind(), kind_text) << where(p.screen, 1);
        EXPECT_EQ(f.layout, p.layout) << where(p.screen, 1);
        EXPECT_EQ(f.length, text_layout[p.layout].length) << where(p.screen, 1);
    }
}

}  // namespace
