/*
 * Drives the field-exit hooks over pages of the form and checks where the cursor lands, what the
 * fields hold afterwards and what stands on the screen. Most tests open a page, empty or preset
 * its items, then type a text into one item and leave it with a given key; a few call a hook
 * directly. Page contents, the bell count and the entry state carry over from one step to the next
 * inside a test, so table cases either open the page again or build on what the step before left
 * behind.
 */
#include "calc/field_flow.h"

#include <cstring>

#include "calc/calc_test_fixture.h"
#include "calc/sales_adjustments.h"

namespace {

// A second key for moving up: the room table test expects it to take item 2 to item 44, just as
// the Up arrow does.
constexpr key_code ctrl_e = 0x05;

// The screen number set by open is what go and v work on, so open has to run first in a test and
// again whenever the test changes pages.
struct Flow : calc_test::Calc {
    int screen = 0;
    // Stands on a page and empties the given items of its screen.
    void open(char menu, char section, int page, int last_item_to_clear) {
        stand_on(menu, section, page, 1);
        screen = shown_screen();
        // ASSERT_GT can stand only in a function returning void, so the screen number is handed on
        // through the member and not as a result.
        ASSERT_GT(screen, 0);
        // Clearing stops at the item given, and 0 clears nothing, so items past the limit keep
        // what the page had.
        for (int i = 1; i <= last_item_to_clear; ++i) put(screen, i, "");
    }
    // Leaves an item typed as text for next_item; the item gone to (0 for -1, -1 for -2).
    int go(int item, const char* text, int next_item, int key = key::enter) {
        // The result counts fields from zero while the tables count items from one: an answer of 3
        // is compared as item 4.
        return leave(screen, item, text, next_item, key) + 1;
    }
    std::string v(int item) { return val(screen, item); }
};

struct Case {
    int item;
    const char* text;
    int next_item, key;
    // Put in after the page has been emptied and before the item is left, so these values already
    // stand when the hook runs.
    std::vector<std::pair<int, const char*>> preset;
    int expected;
};

// Opens the page anew for each case, so a mark or amount written in one case cannot steer the
// next. The message names the item, text and key because the source line of a failure is the same
// for the whole table.
void run_cases(Flow& t, char menu, char section, int page, int clear, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        t.open(menu, section, page, clear);
        for (const auto& [i, s] : c.preset) t.put(t.screen, i, s);
        EXPECT_EQ(t.go(c.item, c.text, c.next_item, c.key), c.expected)
            << section << " item " << c.item << " \"" << c.text << "\" key " << c.key;
    }
}

TEST_F(Flow, CostApproachSkipsAmountsEmptyLinesAndRoutesTheDepreciation) {
    // Text in item 2 with Enter passes over item 3 and lands on 4, while an empty item 4 passes
    // over 5 and 6 and lands on 7. The price preset in item 8 stops that skip although item 7 is
    // empty. Tab and Up land on the item they were heading for.
    run_cases(*this, 'A', 'H', 1, 39,
              {
                  {1, "", 2, key::enter, {}, 2},           // line 1 has no skip
                  {2, "85", 3, key::enter, {}, 4},         // past the amount
                  {11, "85", 12, key::enter, {}, 13},
                  {2, "85", 3, key::tab, {}, 3},           // Tab is not forward
                  {2, "85", 1, key::up, {}, 1},
                  {4, "", 5, key::enter, {}, 7},           // empty line: past price and amount
                  {4, "800", 5, key::enter, {}, 5},
                  {7, "", 8, key::enter, {{8, "20"}}, 8},  // a price stands
                  {13, "", 14, key::enter, {}, 15},        // empty extra
                  {13, "Deck", 14, key::enter, {}, 14},
                  {19, "", 20, key::enter, {{20, "100"}}, 20},
                  {21, "", 22, key::enter, {}, 24},
                  {21, "Porch", 22, key::enter, {}, 22},
                  {22, "3500", 23, key::enter, {}, 24},
                  {23, "9000", 24, key::enter, {}, 24},
                  {26, "X", 29, key::enter, {{24, "X"}}, 32},   // dollars entered
                  {26, "X", 29, key::enter, {{25, "X"}}, 29},   // percent
                  {31, "2", 32, key::enter, {{25, "X"}}, 37},
                  {31, "2", 32, key::enter, {{24, "X"}}, 32},
                  {34, "100", 35, key::enter, {}, 37},
                  {38, "30000", 39, key::enter, {}, 0},    // leaves the page
                  {38, "30000", 37, key::up, {}, 37},
              });
}

TEST_F(Flow, EnterAndPrintGroupsKeepExactlyOneMark) {
    // Item 24 heads a pair of boxes and item 26 a group of three. A mark in the first box wins
    // over the others, a group without marks gets one in its first box, and a lone mark further on
    // is kept.
    struct {
        int head;
        std::vector<const char*> marks, expected;
    } cases[] = {
        {24, {"X", "X"}, {"X", ""}},   {24, {"", ""}, {"X", ""}},   {24, {"", "X"}, {"", "X"}},
        {26, {"X", "X", "X"}, {"X", "", ""}}, {26, {"", "", ""}, {"X", "", ""}}, {26, {"", "", "X"}, {"", "", "X"}},
    };
    for (const auto& c : cases) {
        open('A', 'H', 1, 39);
        // Starts at the second box, since the head's own mark is the text typed when leaving it.
        for (size_t i = 1; i < c.marks.size(); ++i) put(screen, c.head + static_cast<int>(i), c.marks[i]);
        go(c.head, c.marks[0], c.head - 1, key::up);   // every direction
        for (size_t i = 0; i < c.marks.size(); ++i)
            EXPECT_EQ(v(c.head + static_cast<int>(i)), c.expected[i]) << c.head << " box " << i;
    }
}

// Drawing a group in one stroke from its first box to its last would wipe the labels between them.
// Dots stand in for those labels, and only the box cells may differ from them.
TEST_F(Flow, GroupsARuleRedrawsKeepTheTextsBetweenTheirBoxes) {
    struct {
        char section;
        int page, left;
        const char* text;
        int next_item;
        std::vector<std::pair<int, const char*>> preset;
        // The second number counts the boxes after the head, so the pair at 24 has 1 and the three
        // boxes at 26 have 2.
        int head, members;
    } cases[] = {
        {'H', 1, 24, "", 26, {}, 24, 1},                       // Enter: back to its first box
        {'H', 1, 26, "X", 29, {{27, "X"}, {28, "X"}}, 26, 2},  // Print: likewise
        {'F', 4, 37, "", 38, {{38, "X"}, {40, "X"}}, 38, 1},   // no cars: Garage emptied
        {'F', 4, 37, "", 38, {{38, "X"}, {40, "X"}}, 40, 1},   // and Attached
    };
    for (const auto& c : cases) {
        open('A', c.section, c.page, c.section == 'H' ? 39 : 45);
        for (const auto& [i, t] : c.preset) put(screen, i, t);
        const field_item& head = fld(screen, c.head);
        // The row is dotted after the presets are in and before the item is left, so whatever the
        // comparison finds changed was drawn by leaving it.
        for (int col = 0; col < video::cols; ++col) video::poke(head.value_row, col, '.', 7);
        go(c.left, c.text, c.next_item);
        // From the head's box to the last member's: the boxes, and the dots between them.
        const int from = head.value_col, to = fld(screen, c.head + c.members).value_col;
        // Both end columns count: boxes 8 columns apart give 9 characters, a box at each end and
        // seven dots between.
        std::string expected(static_cast<size_t>(to - from + 1), '.');
        for (int k = 0; k <= c.members; ++k) {
            const std::string mark = v(c.head + k);
            // A box's column less the head's column is its place in the string. An empty box is
            // expected as an underscore, a marked one as the first character of its value.
            expected[static_cast<size_t>(fld(screen, c.head + k).value_col - from)] = mark.empty() ? '_' : mark[0];
        }
        const std::string shown = screen_text(head.value_row, from, expected.size());
        EXPECT_EQ(shown, expected) << c.section << " head " << c.head;
    }
}

// The steps build on one another on a single open page. The n typed in item 2 is removed and shows
// up as N/A in item 3, where it still stands when item 2 is later left empty; a price of 500 then
// replaces it.
TEST_F(Flow, NInTheFirstPriceMakesTheCostApproachNotApplicable) {
    open('A', 'H', 1, 39);
    EXPECT_EQ(go(1, "1500", 2), 2);
    EXPECT_EQ(screen_text(24, 32, 16), "N=Not Applicable");
    EXPECT_EQ(go(2, "n", 3), 38);
    // N/A is flush right in 12 characters, nine blanks and three letters, and the comparison
    // includes the blanks.
    EXPECT_EQ(v(3), "         N/A");
    EXPECT_EQ(v(2), "");
    EXPECT_EQ(screen_text(24, 32, 16), std::string(16, ' '));
    // Left empty again: still not applicable.
    EXPECT_EQ(go(2, "", 3), 38);
    EXPECT_EQ(v(3), "         N/A");
    // A price makes it applicable again.
    EXPECT_EQ(go(2, "500", 3), 4);
    EXPECT_NE(v(3), "         N/A");
}

// The ratio is item 38 over item 39, here 25000 / 100000 = 25.00%. Without an indicated value the
// display gives 0.00% and avoids a division by zero, padded so that the text keeps its 29 columns.
TEST_F(Flow, LandToValueRatio) {
    // The site improvements recompute the indicated value: 71000 + 4000 + 25000.
    open('A', 'H', 1, 39);
    put(screen, 36, "71000");
    put(screen, 38, "25000");
    go(37, "4000", 38);
    EXPECT_EQ(get_field_number(fld(screen, 39)), 100000);
    EXPECT_EQ(screen_text(23, 26, 29), " Land to Value Ratio: 25.00% ");
    // No indicated value: 0.
    open('A', 'H', 1, 39);
    put(screen, 38, "25000");
    go(38, "25000", 37, key::up);
    EXPECT_EQ(screen_text(23, 26, 29), " Land to Value Ratio:  0.00% ");
    // About to enter the first price: no ratio drawn.
    put_text(23, 26, "..", 7);
    // Called directly, so the argument counts from zero: field 1 is item 2.
    EXPECT_EQ(show_land_value_ratio(1, key::enter), 1);
    EXPECT_EQ(screen_text(23, 26, 2), "..");
}

// Only items 37 and 38 are filled, so their sum is the total. At 100, Enter from 38 jumps past the
// rest of the group to 43. At 110, leaving the group at either end is refused with one beep, while
// moving from 38 to 39 inside it passes. A total of 90 is let through.
TEST_F(Flow, LandUseTotalHoldsTheGroupAboveOneHundred) {
    struct {
        const char *first, *second;
        int item, next_item, key, expected;
        const char* shown;
        int beeps;
    } cases[] = {
        {"60", "40", 38, 39, key::enter, 43, " Land Use = 100% ", 0},
        {"60", "50", 42, 43, key::enter, 42, " Land Use = 110% ", 1},
        {"60", "50", 37, 36, key::up, 37, " Land Use = 110% ", 1},
        {"60", "50", 38, 39, key::enter, 39, " Land Use = 110% ", 0},   // inside the group
        {"60", "30", 42, 43, key::enter, 43, " Land Use = 90% ", 0},
        {"60", "40", 38, 39, key::tab, 39, " Land Use = 100% ", 0},
    };
    for (const auto& c : cases) {
        open('A', 'B', 1, 43);
        put(screen, 37, c.first);
        put(screen, 38, c.second);
        // The bell count runs on across the cases, so each one looks at the increase.
        const int before = bell.bells;
        // The item is retyped with the value it holds, which leaves the preset total as it is. The
        // temporary string lives until the whole expression is done, so its pointer stays valid
        // during go.
        EXPECT_EQ(go(c.item, v(c.item).c_str(), c.next_item, c.key), c.expected) << c.first << "+" << c.second;
        EXPECT_EQ(screen_text(24, 30, std::string(c.shown).size()), c.shown);
        EXPECT_EQ(bell.bells - before, c.beeps) << c.first << "+" << c.second << " item " << c.item;
    }
}

TEST_F(Flow, PredominantMustLieBetweenLowAndHigh) {
    struct {
        // Low, high and predominant follow one another from this item on. The groups starting at 1
        // and 7 hold values, those at 4 and 10 ages.
        int low_item;
        const char *low, *high, *predominant;
        int item, next_item, key, expected;
        const char* message;   // "" none
        bool blanked;          // the message area is blanked
    } cases[] = {
        {1, "100", "200", "250", 3, 4, key::enter, 3, "Predominant Value Out of Range", false},
        {7, "100", "200", "250", 9, 10, key::enter, 9, "Predominant Value Out of Range", false},
        {4, "10", "40", "5", 6, 7, key::enter, 6, "Predominant Age Out of Range", false},
        {10, "10", "40", "50", 12, 7, key::up, 12, "Predominant Age Out of Range", false},
        {1, "100", "200", "250", 3, 1, key::up, 1, "", false},   // moving inside the group
        {1, "100", "200", "150", 3, 4, key::enter, 4, "", true},
        {1, "100", "200", "", 3, 4, key::enter, 4, "", true},     // one empty
        {1, "100", "200", "abc", 3, 4, key::enter, 4, "", true},  // letters take no part
        {1, "100", "200", "0", 3, 4, key::enter, 3, "Predominant Value Out of Range", false},  // the zero text does
    };
    for (const auto& c : cases) {
        open('A', 'B', 2, 12);
        put(screen, c.low_item, c.low);
        put(screen, c.low_item + 1, c.high);
        put(screen, c.low_item + 2, c.predominant);
        // The dots tell three outcomes apart: a message written over them, blanks after a check
        // that passed, and untouched dots when the cursor only moved inside the group.
        display_text(24, 24, "..............................", 7);
        const int before = bell.bells;
        EXPECT_EQ(go(c.item, v(c.item).c_str(), c.next_item, c.key), c.expected) << c.low_item << " " << c.predominant;
        const std::string m = c.message;
        // The age message has 28 characters and the value message 30, so starting one column later
        // centres both on the same spot.
        const int col = m.find("Age") != std::string::npos ? 25 : 24;
        if (m.empty()) {
            EXPECT_EQ(screen_text(24, 24, 30), std::string(30, c.blanked ? ' ' : '.')) << c.predominant;
            EXPECT_EQ(bell.bells, before);
        } else {
            EXPECT_EQ(screen_text(24, col, m.size()), m);
            EXPECT_EQ(bell.bells - before, 1);
        }
    }
    // A zero shown as the office's word for zero takes part as 0.
    uint8_t words[4 * 16] = {};
    // Each of the four styles has a 16-byte slot, and all get the same word, so the outcome does
    // not depend on the style in use. The zero bytes left in each slot end the text.
    for (int style = 0; style < 4; ++style) std::memcpy(words + style * 16, "None", 4);
    bind_zero_texts(words);
    open('A', 'B', 2, 12);
    put(screen, 1, "100");
    put(screen, 2, "200");
    // None counts as 0, which is below the low of 100, so the cursor is held at item 3. Nine is
    // neither a number nor the bound word, so it takes no part and the cursor moves on.
    EXPECT_EQ(go(3, "None", 4), 3);
    EXPECT_EQ(go(3, "Nine", 4), 4);
    // Taken back before words, a local array, goes out of scope.
    bind_zero_texts(nullptr);
}

// These skips depend on neighbouring items as well as on the one left: X in item 10 passes over an
// empty item 12 but stops there when it has a text, and X in item 28 jumps to 36 unless item 31 is
// marked too.
TEST_F(Flow, SmallPageFlows) {
    // Site: "Highest & best use" and the utilities' "other" texts.
    run_cases(*this, 'A', 'E', 1, 22,
              {
                  {10, "X", 12, key::enter, {}, 13},
                  {10, "X", 12, key::enter, {{12, "Church"}}, 12},
                  {14, "X", 15, key::enter, {}, 16},
                  {14, "X", 15, key::enter, {{15, "Public"}}, 15},
                  {14, "", 15, key::enter, {}, 15},
                  {22, "X", 23, key::enter, {}, 24},
                  {22, "X", 23, key::tab, {}, 23},
              });
    // Attic "None" and the car storage.
    run_cases(*this, 'A', 'F', 4, 45,
              {
                  {28, "X", 29, key::enter, {}, 36},
                  {28, "X", 29, key::enter, {{31, "X"}}, 29},
                  {28, "", 29, key::enter, {}, 29},
                  {37, "", 38, key::enter, {{38, "X"}, {40, "X"}}, 42},
                  {37, "2", 38, key::enter, {{38, "X"}}, 38},
              });
    open('A', 'F', 4, 45);
    put(screen, 38, "X");
    put(screen, 41, "X");
    // An empty car count has to clear both pairs of boxes, 38 with 39 and 40 with 41; one box of
    // each pair was marked.
    go(37, "", 38);
    for (int i = 38; i <= 41; ++i) EXPECT_EQ(v(i), "") << i;
    // Land-use change: "Not likely" alone ends the page.
    run_cases(*this, 'A', 'B', 1, 45,
              {
                  {43, "X", 46, key::enter, {}, 0},
                  {43, "X", 46, key::enter, {{44, "X"}}, 46},
                  {43, "", 46, key::enter, {}, 46},
              });
    // Rent schedule: an empty unit line ends the units; the last utility box.
    run_cases(*this, 'A', 'O', 1, 60,
              {
                  {1, "", 2, key::enter, {}, 45},
                  {21, "0", 22, key::enter, {}, 45},
                  {11, "2", 12, key::enter, {}, 12},
                  {31, "some", 32, key::enter, {}, 32},   // a text counts as one unit
                  {11, "", 12, key::down, {}, 12},
                  {58, "", 59, key::enter, {}, 60},
                  {58, "X", 59, key::enter, {}, 59},
              });
    // Listing grid: past the carried GBA and unit breakdown.
    run_cases(*this, 'A', 'C', 1, 10,
              {
                  {3, "150000", 4, key::enter, {}, 5},
                  {5, "MLS", 6, key::enter, {}, 10},
                  {5, "MLS", 6, key::tab, {}, 6},
                  {4, "900", 5, key::enter, {}, 5},
              });
}

// The comparable columns lie 12 items apart, so the same skip reads 15 to 17 in column 2, 27 to 29
// in column 3 and 39 to 41 in column 4. The subject's column has its own layout and goes to item
// 9.
TEST_F(Flow, SalesGridPriceBoxesAreSkipped) {
    struct {
        int column, item, next_item, key, expected;
    } cases[] = {
        {1, 2, 3, key::enter, 9}, {1, 7, 8, key::enter, 9}, {1, 8, 9, key::enter, 9}, {1, 2, 1, key::up, 1},
        {2, 15, 16, key::enter, 17}, {2, 16, 17, key::enter, 17}, {2, 17, 18, key::enter, 21},
        {2, 20, 21, key::enter, 21}, {4, 39, 40, key::enter, 41}, {4, 41, 42, key::enter, 45},
        {3, 27, 28, key::enter, 29}, {3, 27, 28, key::tab, 28},
    };
    for (char section : {'P', 'Q'})
        for (const auto& c : cases) {
            open('A', section, 1, 0);
            // Set by hand to match the item being left, as the column is kept apart from the
            // cursor position.
            entry.grid_column = c.column;
            EXPECT_EQ(go(c.item, v(c.item).c_str(), c.next_item, c.key), c.expected)
                << section << " column " << c.column << " item " << c.item;
        }
}

// The table has four lines of 14 items, so Down from item 2 gives 16 and Up from item 2 wraps to 2
// + 3 * 14 = 44. Item 1 is the exception: Up from there leaves the page. Item 57 is the first one
// after the table.
TEST_F(Flow, RoomTableMovesAlongRowsAndColumns) {
    open('A', 'F', 3, 60);
    struct {
        int item, next_item, key, expected;
    } cases[] = {
        {1, 0, key::up, -1},           // leaves the page backward
        {1, 0, hook_key::backward, -1},
        {16, 2, key::up, 2},           {2, 0, key::up, 44},   // wraps to line 4
        {2, 3, ctrl_e, 44},            {44, 45, key::down, 2},
        {2, 3, key::down, 16},         {14, 15, key::right, 1},   // Total wraps to Unts
        {1, 2, key::left, 14},         {15, 16, key::f8, 16},
        {20, 21, key::f10, 57},        {1, 2, key::enter, 57},
        {15, 16, key::enter, 57},      {5, 6, key::enter, 6},
        {5, 6, key::tab, 6},
    };
    // The page is not opened again here. Each item is left with the value it already had, so one
    // case does not change the table for the next.
    for (const auto& c : cases)
        EXPECT_EQ(go(c.item, v(c.item).c_str(), c.next_item, c.key), c.expected) << "item " << c.item << " key " << c.key;
    put(screen, 29, "2");
    // With a unit count in item 29, the start of the third line, Enter goes on along the line; the
    // empty items 1 and 15 above sent it to 57.
    EXPECT_EQ(go(29, "2", 30), 30);
}

TEST_F(Flow, FairOrPoorRatingShowsItsLabelInColourNine) {
    open('A', 'B', 2, 0);
    int head = 0;
    // Searches for the first choice or rating field with layout 3 and a prompt, from item 13 on.
    // The loop ends as soon as head is set, and a head of 0 means that no such row was found.
    for (int i = 13; i <= 60 && !head; ++i) {
        const field_item& f = fld(screen, i);
        if ((f.kind() == kind_choice || f.kind() == kind_rating) && f.layout == 3 && f.prompt && *f.prompt) head = i;
    }
    ASSERT_GT(head, 0);
    const field_item& f = fld(screen, head);
    // Draws one character in colour 9 and reads its attribute back, so the checks below need not
    // know how a colour number becomes an attribute byte.
    put_text(0, 0, "x", 9);
    const uint8_t nine = video::at(0, 0).attr;
    struct {
        int marked_box;   // 0 to 3
        bool coloured;
    } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        for (int b = 0; b < 4; ++b) put(screen, head + b, b == c.marked_box ? "X" : "");
        // The label goes back to another colour before each case; otherwise the colouring from box
        // 2 would still show when box 3 is tested.
        put_text(f.prompt_row, f.prompt_col, f.prompt, 4);
        go(head, v(head).c_str(), head + 4);
        EXPECT_EQ(video::at(f.prompt_row, f.prompt_col).attr == nine, c.coloured) << c.marked_box;
    }
    // The page-hook form tests its argument; the cursor staying changes nothing.
    put(screen, head + 3, "X");
    put_text(f.prompt_row, f.prompt_col, f.prompt, 4);
    // Fields count from zero here, so head - 1 is the head box itself and not the item before it.
    entry.current_field = head - 1;
    EXPECT_EQ(highlight_rating_row(head - 1, key::enter), head - 1);
    EXPECT_NE(video::at(f.prompt_row, f.prompt_col).attr, nine);
    EXPECT_EQ(highlight_rating_row(head - 1, hook_key::backward), head - 1);
    EXPECT_EQ(video::at(f.prompt_row, f.prompt_col).attr, nine);
    // Up from the first field of the page: the tested field is none.
    entry.current_field = 0;
    EXPECT_EQ(highlight_rating_row(-1, hook_key::backward), -1);
    open('A', 'F', 5, 0);
    // The expected 0 stands for a hook result of -1, handed back unchanged on the way off the
    // page.
    EXPECT_EQ(go(1, v(1).c_str(), 0, hook_key::backward), 0);
}

}  // namespace
