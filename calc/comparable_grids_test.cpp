#include "calc/comparable_grids.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calc_test_fixture.h"
#include "calc/sales_adjustments.h"
#include "common/keyboard.h"
#include "engine/page_engine.h"
#include "platform/video.h"

namespace {

using Grids = calc_test::Calc;

// The page row of page `page` (from 1) of a section of the current menu.
int row_of(char section, int page) {
    int r = 0;
    while (entry.pages[r].section && entry.pages[r].section != section) ++r;
    return r + page - 1;
}

TEST_F(Grids, TableMatchesTheRealScreens) {
    for (int r = 0; r < grid_rows; ++r) {
        SCOPED_TRACE(r);
        const grid_row& g = grid_table[static_cast<size_t>(r)];
        const int width = g.bounds[2] - g.bounds[1];
        EXPECT_EQ(g.bounds[3] - g.bounds[2], width);
        EXPECT_EQ(g.bounds[4] - g.bounds[3], width);
        EXPECT_GE(field_count(load_table[g.screen - 1].fields), g.bounds[4]);
        const grid_row& twin = grid_table[static_cast<size_t>(grid_row_of_page(-1, 0, load_table[g.twin - 1].fields))];
        EXPECT_EQ(twin.twin, g.screen);
        EXPECT_EQ(twin.bounds, g.bounds);
        EXPECT_NE(twin.menu, g.menu);

        // Each map covers a comparable column and names the subject items in order.
        const row_map_entry m = row_map(g.kind, g.page);
        ASSERT_EQ(m.count, width);
        int expected = 0;
        for (int i = 0; i < m.count; ++i)
            if (m.entries[i] >= 0) {
                EXPECT_EQ(m.entries[i], expected++);
            }
        EXPECT_EQ(expected, g.bounds[1]);

        // The headers are the comparables' titles on the page.
        for (int c = 2; c <= 4; ++c) {
            if (g.headers[c] < 0) continue;
            const int comp = g.menu == 0 ? c - 1 : c + 2;
            EXPECT_EQ(std::string(load_table[g.screen - 1].labels[g.headers[c]].text),
                      "COMPARABLE NO. " + std::to_string(comp));
        }
    }
}

TEST_F(Grids, PageRowsOfBothMenusFindTheirGridRows) {
    make_menu_current(0);
    EXPECT_EQ(grid_row_of_page(0, row_of('Q', 2), nullptr), 9);
    EXPECT_EQ(grid_row_of_page(0, row_of('C', 1), nullptr), 0);
    EXPECT_EQ(grid_row_of_page(0, row_of('T', 1), nullptr), -1);
    EXPECT_EQ(grid_row_of_page(0, 9999, nullptr), -1);
    make_menu_current(1);
    EXPECT_EQ(grid_row_of_page(1, row_of('G', 3), nullptr), 13);
    EXPECT_EQ(grid_row_of_page(-1, 0, load_table[41 - 1].fields), 6);
}

struct nav_case {
    const char* name;
    char menu, section;
    int page;                  // from 1
    int column, start, count;  // the grid state before
    int current, next, key;    // items from 0
    int result, grid_column, column_start, field_count;
    char section_after;
    int page_after;            // from 0
    char row_section;
    int row_page;              // the page row after, from 1
    int row_offset;
};
std::ostream& operator<<(std::ostream& os, const nav_case& c) { return os << c.name; }

struct Navigation : Grids, testing::WithParamInterface<nav_case> {};

TEST_P(Navigation, MovesTheColumnAndPageRow) {
    const nav_case& c = GetParam();
    stand_on(c.menu, c.section, c.page, c.current + 1);
    entry.grid_column = c.column;
    entry.column_start = c.start;
    entry.field_count = c.count;
    EXPECT_EQ(move_in_grid(c.next, c.key), c.result);
    EXPECT_EQ(entry.grid_column, c.grid_column);
    EXPECT_EQ(entry.column_start, c.column_start);
    EXPECT_EQ(entry.field_count, c.field_count);
    EXPECT_EQ(entry.current_section, c.section_after);
    EXPECT_EQ(entry.current_page, c.page_after);
    EXPECT_EQ(entry.page_row, row_of(c.row_section, c.row_page) + c.row_offset);
    EXPECT_EQ(entry.resume_field, 0);
    EXPECT_EQ(entry.arrival_field, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, Navigation,
    testing::Values(
        // Up from the first page of a section: the previous column's last field on the grid's last page.
        nav_case{"UpFromQ1", 'A', 'Q', 1, 2, 9, 21, 9, 8, key::up, -2, 2, 0, 26, 'P', 2, 'Q', 1, 0},
        nav_case{"UpFromQ2", 'A', 'Q', 2, 2, 8, 28, 8, 7, key::up, -2, 2, 9, 20, 'Q', 0, 'Q', 2, 0},
        nav_case{"UpFromP1LeavesGrid", 'A', 'P', 1, 1, 0, 9, 0, -1, key::up, -2, 1, 0, 9, 'P', 0, 'P', 1, 0},
        // The listings grid flows from column to column.
        nav_case{"EnterPastComp1", 'A', 'C', 1, 2, 11, 25, 24, 25, key::enter, 25, 3, 11, 25, 'C', 0, 'C', 1, 0},
        nav_case{"EnterPastComp3", 'A', 'C', 1, 4, 39, 53, 52, 53, key::enter, -1, 4, 39, 53, 'C', 0, 'C', 1, 0},
        nav_case{"UpIntoComp1", 'A', 'C', 1, 3, 25, 39, 25, 24, key::up, 24, 2, 25, 39, 'C', 0, 'C', 1, 0},
        // Menu B's subject column is never entered: from comp 4 the way back leaves the page.
        nav_case{"UpFromComp4", 'B', 'A', 1, 2, 11, 25, 11, 10, key::up, -2, 2, 11, 25, 'A', 0, 'A', 1, 0},
        // A sales grid has a section per column: past the column's end the page is left.
        nav_case{"EnterPastSalesColumn", 'A', 'Q', 1, 2, 9, 21, 20, 21, key::down, -1, 2, 9, 21, 'Q', 0, 'Q', 1, 0},
        nav_case{"EnterInsideColumn", 'A', 'R', 2, 3, 28, 48, 30, 31, key::enter, 31, 3, 28, 48, 'R', 1, 'R', 2, 0},
        // PgDn / PgUp step over the grid's other sections.
        nav_case{"PgDnOnLastPage", 'A', 'P', 3, 1, 0, 27, 3, 3, key::pgdn, 3, 1, 0, 27, 'P', 2, 'S', 3, 0},
        nav_case{"PgDnOnFirstPage", 'A', 'P', 1, 1, 0, 9, 3, 3, key::pgdn, 3, 1, 0, 9, 'P', 0, 'P', 1, 0},
        nav_case{"PgUpOnFirstPage", 'A', 'Q', 1, 2, 9, 21, 9, 9, key::pgup, 9, 2, 9, 21, 'Q', 0, 'P', 1, 0},
        nav_case{"PgUpOnSecondPage", 'A', 'Q', 2, 2, 8, 28, 9, 9, key::pgup, 9, 2, 8, 28, 'Q', 1, 'Q', 2, 0},
        // Tab takes the cursor into another column and its section.
        nav_case{"TabIntoComp2", 'A', 'Q', 1, 2, 9, 21, 15, 21, key::tab, 21, 3, 21, 33, 'R', 0, 'R', 1, 0},
        nav_case{"ShiftTabIntoSubject", 'A', 'Q', 2, 2, 8, 28, 8, 7, key::shift_tab, 7, 1, 0, 8, 'P', 1, 'P', 2, 0},
        nav_case{"TabPastGrid", 'A', 'S', 2, 4, 48, 68, 67, 68, key::tab, 68, 4, 48, 68, 'S', 1, 'S', 2, 0},
        // The page after the grid goes back into the last column of its last page.
        nav_case{"UpIntoGridFromT1", 'A', 'T', 1, 0, 0, 0, 0, -1, key::up, -2, 4, 103, 140, 'S', 2, 'T', 1, 0},
        nav_case{"PgUpIntoGridFromT1", 'A', 'T', 1, 0, 0, 0, 0, -1, key::pgup, -1, 0, 0, 0, 'T', 0, 'P', 3, 1}),
    [](const testing::TestParamInfo<nav_case>& i) { return std::string(i.param.name); });

TEST_F(Grids, EnteringAColumnMakesItCurrentAndHighlightsItsHeader) {
    stand_on('A', 'Q', 2, 9);
    const page_row_entry& row = entry.pages[entry.page_row];
    draw_page(row.labels, row.fields, row.layouts);
    entry.grid_column = 2;
    const label_item* labels = load_table[29 - 1].labels;
    const label_item& comp1 = labels[grid_table[9].headers[2]];
    const label_item& comp2 = labels[grid_table[9].headers[3]];
    const uint8_t plain = video::at(comp2.row, comp2.col).attr;

    // Comp 2's column runs from its first item to comp 3's.
    const std::array<int, 5>& bounds = grid_table[9].bounds;
    EXPECT_EQ(select_grid_column(bounds[2], key::tab), bounds[2]);
    EXPECT_EQ(entry.grid_column, 3);
    EXPECT_EQ(entry.column_start, bounds[2]);
    EXPECT_EQ(entry.field_count, bounds[3]);
    EXPECT_EQ(entry.current_section, 'R');
    EXPECT_EQ(entry.current_page, 1);
    const uint8_t lit = video::at(comp2.row, comp2.col).attr;
    EXPECT_NE(lit, plain);

    // Back into comp 1: its header lights up and comp 2's is plain again.
    entry.current_field = bounds[2];
    EXPECT_EQ(select_grid_column(bounds[1], key::shift_tab), bounds[1]);
    EXPECT_EQ(entry.grid_column, 2);
    EXPECT_EQ(entry.current_section, 'Q');
    EXPECT_EQ(video::at(comp2.row, comp2.col).attr, plain);
    EXPECT_EQ(video::at(comp1.row, comp1.col).attr, lit);

    // The end of the grid part keeps the column; key -1 changes no navigation state.
    entry.column_start = entry.field_count = 0;
    EXPECT_EQ(select_grid_column(bounds[4], -1), bounds[4]);
    EXPECT_EQ(entry.grid_column, 2);
    EXPECT_EQ(entry.field_count, 0);
}

TEST_F(Grids, SelectingOutsideAGridDoesNothing) {
    stand_on('A', 'T', 1, 1);
    EXPECT_EQ(select_grid_column(3, key::enter), 3);
    EXPECT_EQ(entry.grid_column, 0);
    EXPECT_EQ(entry.current_section, 'T');
}

}  // namespace

namespace {

// Copy commands typed into grid fields; screens and items from 1 as the form counts them.
struct Copies : Grids {
    void type(char section, int page, int item, const char* text) {
        stand_on(entry.current_menu == 0 ? 'A' : 'B', section, page, item);
        put(shown_screen(), item, text);
        grid_copy_command(item - 1, text_layout[0]);
    }
    void abbreviation(int row, char letter, const char* text) {
        block[lb::abbreviation(static_cast<size_t>(row))] = static_cast<uint8_t>(letter);
        for (size_t i = 0; text[i] && i < lb::abbreviation_width - 1; ++i)
            block[lb::abbreviation(static_cast<size_t>(row)) + 1 + i] = static_cast<uint8_t>(text[i]);
    }
};

TEST_F(Copies, EqualsTakesTheSubjectValueOfTheRow) {
    make_menu_current(0);
    put(28, 1, "  12 MAIN ST");
    type('Q', 1, 10, "=");             // comp 1's first row: subject item 1
    EXPECT_EQ(val(28, 10), "12 MAIN ST");
    put(28, 12, "kept");
    type('Q', 1, 12, "=");             // the third row has no subject counterpart
    EXPECT_EQ(val(28, 12), "");
    put(28, 1, "x");
    type('Q', 1, 1, "=");              // the subject column copies nothing
    EXPECT_EQ(val(28, 1), "=");
}

TEST_F(Copies, EqualsInMenuBReadsMenuAsSubject) {
    make_menu_current(0);
    put(28, 2, "SUBJECT CITY");
    make_menu_current(1);
    type('F', 1, 11, "=");
    EXPECT_EQ(val(45, 11), "SUBJECT CITY");
}

TEST_F(Copies, EqualsDigitTakesAnotherComparablesRow) {
    make_menu_current(1);
    put(45, 11, " 7 ELM ST");      // comp 4's second row
    make_menu_current(0);
    type('Q', 1, 11, "=4");
    EXPECT_EQ(val(28, 11), " 7 ELM ST");   // not trimmed
    put(28, 35, "OAK");            // comp 3's second row
    type('Q', 1, 11, "=3");
    EXPECT_EQ(val(28, 11), "OAK");
    type('Q', 1, 11, "=7");        // no such comparable: the text stays
    EXPECT_EQ(val(28, 11), "=7");
}

TEST_F(Copies, DoubleEqualsFillsTheColumnOnEveryPage) {
    make_menu_current(0);
    put(28, 1, "ADDR");
    put(29, 1, "SUBJ P2");         // page 2: comp row 4 stands for the first subject item
    put(30, 1, "SUBJ P3");
    put(29, 9, "old");             // comp 1 row 0 on page 2 has no counterpart
    type('Q', 1, 10, "==");
    EXPECT_EQ(val(28, 10), "ADDR");
    EXPECT_EQ(val(29, 13), "SUBJ P2");
    EXPECT_EQ(val(29, 9), "");
    EXPECT_EQ(val(30, 28), std::string("SUBJ P3").substr(0, fld(30, 28).length));   // cut to the field
    EXPECT_EQ(val(28, 22), "");    // comp 2's column is untouched
}

TEST_F(Copies, DoubleEqualsDigitCopiesAComparablesColumn) {
    make_menu_current(1);
    put(45, 10, "  FAR AWAY");
    put(47, 28, "FOUR P3");
    make_menu_current(0);
    type('Q', 1, 10, "==4");
    EXPECT_EQ(val(28, 10), "FAR AWAY");
    EXPECT_EQ(val(30, 28), std::string("FOUR P3").substr(0, fld(30, 28).length));
}

TEST_F(Copies, LettersExpandInTextFieldsOnly) {
    abbreviation(0, 'S', "SUBURBAN");
    abbreviation(1, 'R', "RURAL-EXACTLY1");  // all 14 bytes used, no NUL
    abbreviation(2, 'T', "TWO");
    make_menu_current(0);
    type('Q', 1, 10, "s");
    EXPECT_EQ(val(28, 10), "SUBURBAN");
    type('Q', 1, 10, "r");
    EXPECT_EQ(val(28, 10), "RURAL-EXACTLY1");
    type('Q', 1, 10, "q");         // no abbreviation: the text stays
    EXPECT_EQ(val(28, 10), "q");
    // A number field takes no abbreviation.
    int number_item = 0;
    for (int i = 10; i <= 21 && !number_item; ++i)
        if (fld(28, i).kind() == kind_number) number_item = i;
    ASSERT_NE(number_item, 0);
    type('Q', 1, number_item, "t");
    EXPECT_EQ(val(28, number_item), "t");
}

TEST_F(Copies, NumbersAreFormattedByTheTargetField) {
    make_menu_current(0);
    // The first number field of comp 1's column on the first sales page, and its subject item.
    const grid_row& g = grid_table[8];
    const row_map_entry m = row_map(grid_sales, 0);
    int item = 0;
    for (int i = g.bounds[1]; i < g.bounds[2] && !item; ++i)
        if (fld(28, i + 1).kind() == kind_number && m.entries[i - g.bounds[1]] >= 0) item = i + 1;
    ASSERT_NE(item, 0);
    const int subject = m.entries[item - 1 - g.bounds[1]] + 1;
    field_item& f = fld(28, item);
    char expected[1001];
    format_field_number(1500, expected, f.length, f.format, f.type);

    put(28, subject, "1500");
    type('Q', 1, item, "=");
    EXPECT_EQ(val(28, item), expected);
    EXPECT_NE(std::string(expected), "1500");   // the field pads or groups it
    put(28, subject, "about 1500");   // not a number: copied as it stands
    type('Q', 1, item, "=");
    EXPECT_EQ(val(28, item), std::string("about 1500").substr(0, f.length));
}

TEST_F(Copies, CopiesTakeCapitalsUnderTheOption) {
    block[lb::at(lb::upper_case)] = 1;
    make_menu_current(0);
    put(28, 1, "12 main st");
    type('Q', 1, 10, "=");
    EXPECT_EQ(val(28, 10), "12 MAIN ST");
}

}  // namespace

namespace {

constexpr int alt(int n) { return 0x7800 + (n - 1) * 0x100; }
constexpr int ctrl_f(int n) { return key::ctrl_f1 + (n - 1) * 0x100; }

// Stands on a field (from 1) of a grid page, in a column.
void stand_in(char menu, char section, int page, int item, int column) {
    calc_test::Calc::stand_on(menu, section, page, item);
    entry.grid_column = column;
}
// The first adjustment field (from 1) of comp 1's column on the sales grid's second page.
int first_adjustment() {
    for (int i = 8; i < 28; ++i)
        if (calc_test::Calc::fld(29, i + 1).kind() == kind_adjustment) return i + 1;
    return 0;
}

TEST_F(Grids, SwapExchangesTwoComparablesOnEveryPage) {
    make_menu_current(0);
    put(28, 10, "COMP ONE");
    put(28, 22, "COMP TWO");
    put(30, 60, "one p3");          // comp 1's item on page 3 (column from 28)
    put(30, 98, "two p3");
    stand_in('A', 'Q', 1, 10, 2);
    swap_comp_columns(alt(1));      // the current comparable: nothing
    EXPECT_EQ(val(28, 10), "COMP ONE");
    stand_in('A', 'Q', 1, 10, 2);
    swap_comp_columns(alt(2));
    EXPECT_EQ(val(28, 10), "COMP TWO");
    EXPECT_EQ(val(28, 22), "COMP ONE");
    EXPECT_EQ(val(30, 60), "two p3");
    EXPECT_EQ(val(30, 98), "one p3");
}

TEST_F(Grids, SwapReachesTheOtherMenuAndRecomputesBothColumns) {
    const int adjustment = first_adjustment();
    ASSERT_NE(adjustment, 0);
    make_menu_current(1);
    put(45, 10, "FOUR");
    put(45, sales_item::price(2) + 1, "200000");
    put(46, adjustment, "7000");
    make_menu_current(0);
    put(28, 10, "ONE");
    put(28, sales_item::price(2) + 1, "100000");
    stand_in('A', 'Q', 1, 10, 2);
    swap_comp_columns(alt(4));
    EXPECT_EQ(val(28, 10), "FOUR");
    EXPECT_EQ(val(45, 10), "ONE");
    EXPECT_EQ(val(29, adjustment), "7000");
    EXPECT_EQ(val(46, adjustment), "");
    // Comp 1's net adjustment now holds comp 4's old adjustment, comp 4's none.
    EXPECT_NE(val(29, sales_item::totals_2 + 1).find('7'), std::string::npos);
    EXPECT_EQ(val(46, sales_item::totals_2 + 1).find('7'), std::string::npos);
    EXPECT_EQ(entry.grid_column, 2);
    EXPECT_EQ(entry.current_section, 'Q');
}

TEST_F(Grids, ClearEmptiesTheColumnOnEveryPageAndRecomputesItsTotals) {
    make_menu_current(0);
    put(28, 10, "GONE");
    put(28, 22, "KEPT");
    put(30, 60, "gone too");
    put(28, sales_item::price(2) + 1, "100000");
    const int adjustment = first_adjustment();
    ASSERT_NE(adjustment, 0);
    put(29, adjustment, "5000");
    stand_in('A', 'Q', 1, 12, 2);
    recalc_sales_adjustments(8, -3);
    const std::string net = val(29, sales_item::totals_2 + 1);
    ASSERT_NE(net.find('5'), std::string::npos) << net;

    stand_in('A', 'Q', 1, 12, 2);
    clear_comp_column();
    EXPECT_EQ(val(28, 10), "");
    EXPECT_EQ(val(30, 60), "");
    EXPECT_EQ(val(29, adjustment), "");
    EXPECT_EQ(val(28, 22), "KEPT");
    // The net adjustment follows the emptied column.
    EXPECT_EQ(val(29, sales_item::totals_2 + 1).find('5'), std::string::npos);
    EXPECT_EQ(entry.arrival_field, 11);
}

TEST_F(Grids, ClearLeavesMenuBSubjectColumnAlone) {
    make_menu_current(1);
    put(45, 1, "SUBJECT COPY");
    stand_in('B', 'F', 1, 1, 1);
    clear_comp_column();
    EXPECT_EQ(val(45, 1), "SUBJECT COPY");
}

struct goto_case {
    char menu, section;
    int comp;
    std::vector<int> keys;   // empty: nothing queued
};

TEST_F(Grids, GotoCompQueuesTheWayToTheComparable) {
    const int sf1 = key::shift_f1, f10 = key::f10, up = key::up, down = key::down, tab = key::tab;
    const goto_case cases[] = {
        {'A', 'J', 2, {'K'}},
        {'A', 'Q', 5, {sf1, 'B', 'G'}},
        {'A', 'P', 1, {'Q'}},
        {'A', 'C', 2, {'C', f10, up, tab, tab, f10, down}},
        {'A', 'C', 4, {sf1, 'B', 'A', f10, up, f10, down}},
        {'B', 'A', 1, {sf1, 'A', 'C', f10, up, tab, f10, down}},
        {'B', 'A', 6, {'A', f10, up, tab, tab, f10, down}},
        {'B', 'C', 3, {sf1, 'A', 'L'}},
        {'B', 'H', 4, {'F'}},
        {'B', 'G', 2, {sf1, 'A', 'R'}},
        {'A', 'T', 1, {}},
    };
    for (const goto_case& c : cases) {
        SCOPED_TRACE(std::string(1, c.menu) + c.section + " comp " + std::to_string(c.comp));
        clear_pushed_keys();
        make_menu_current(c.menu - 'A');
        entry.current_section = c.section;
        EXPECT_EQ(goto_comp(ctrl_f(c.comp)), c.keys.empty() ? 0 : 1);
        std::vector<int> got;
        while (pushed_key_top() >= 0) got.push_back(get_key());
        EXPECT_EQ(got, c.keys);
    }
}

TEST_F(Grids, GotoCompQueuesNothingWhenTheKeysDoNotFit) {
    clear_pushed_keys();
    for (int i = 0; i < key_stack_size - 3; ++i) push_key('x');
    make_menu_current(0);
    entry.current_section = 'C';
    EXPECT_EQ(goto_comp(ctrl_f(1)), 0);
    EXPECT_EQ(pushed_key_top(), key_stack_size - 4);
    clear_pushed_keys();
}

}  // namespace
