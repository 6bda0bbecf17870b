/*
 * Runs the dimension list from its code parser up to the copy of its lines into the comments or
 * the addendum. The first two tests call the parser and the line arithmetic directly; the others
 * work through fixtures that fill form fields, run the page and field hooks, and read back totals,
 * carried values, screen text and bells. Those fixtures share the global form, cursor and page
 * state, so the page is chosen with stand_on before its fields are left. A field set with put gets
 * its text without the exit hooks, while leave runs them, and many cases depend on that
 * difference.
 */
#include "calc/dimension_list.h"

#include <cstring>

#include "addenda/addenda_test_support.h"
#include "addenda/line_store.h"
#include "calc/calc_test_fixture.h"
#include "engine/page_engine.h"

namespace {

constexpr int dl = 53, af1 = 12, af3 = 13, ac1 = 6, ah1 = 19, ah2 = 20, ap2 = 29, ap3 = 30;

TEST(DimensionCode, CountsFactorAndNormalForm) {
    struct {
        const char* code;
        // Five counts suffice here, because the gross living area is derived from the first three
        // in the loop below.
        std::array<double, 5> counts;   // F S O B G
        double factor;
        const char* normal;
    } cases[] = {
        {"F", {1, 0, 0, 0, 0}, 1, "F"},
        {"F2S", {2, 1, 0, 0, 0}, 1, "F2S"},
        {"B.5", {0, 0, 0, 0.5, 0}, 1, "B.5"},
        {"G/T", {0, 0, 0, 0, 1}, 0.5, "G/T"},
        {"S/t", {0, 1, 0, 0, 0}, 0.5, "S/t"},
        {"X3", {0, 0, 0, 0, 0}, 1, ""},
        {"F1S1", {1, 1, 0, 0, 0}, 1, "FS"},
        {"F1.50", {1.5, 0, 0, 0, 0}, 1, "F1.5"},
        {"FF", {2, 0, 0, 0, 0}, 1, "F2"},
        {"F.333", {0.33, 0, 0, 0, 0}, 1, "F.33"},   // counts keep two decimals
        {"F-1", {-1, 0, 0, 0, 0}, 1, "F-1"},
        {"F/", {1, 0, 0, 0, 0}, 1, "F"},             // a closing '/' ends the code
        {"O/T/T", {0, 0, 1, 0, 0}, 0.5, "O/T"},
        {"G/T2.00", {0, 0, 0, 0, 2}, 0.5, "G2/T"},     // the drawing import's triangle count
        {"F/T1.50O/T.50", {1.5, 0, 0.5, 0, 0}, 0.5, "F1.5O.5/T"},
        {"F2/T3", {2, 0, 0, 0, 0}, 0.5, "F2/T"},       // a letter's own count stands
        {"f", {0, 0, 0, 0, 0}, 1, ""},               // upper case only
        {"", {0, 0, 0, 0, 0}, 1, ""},
    };
    for (const auto& c : cases) {
        const dimension_code d = parse_dimension_code(c.code);
        for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(d.counts[static_cast<size_t>(k)], c.counts[static_cast<size_t>(k)]) << c.code << " #" << k;
        // The living area count is taken before the triangle factor: F/T1.50O/T.50 gives 1.5 + 0.5
        // = 2, with the factor 0.5 kept apart.
        EXPECT_DOUBLE_EQ(d.counts[dim_gla], c.counts[0] + c.counts[1] + c.counts[2]) << c.code;
        EXPECT_DOUBLE_EQ(d.factor, c.factor) << c.code;
        // The normal form drops a count of 1, leaves out letters whose count is 0 and puts one
        // triangle mark at the end, its T in the case typed.
        EXPECT_EQ(normal_dimension_code(d), c.normal) << c.code;
    }
}

// A number belongs to the letter before it. In F2S.5B on 12 x 10 = 120, F takes 2 x 120 = 240, S
// takes 0.5 x 120 = 60 and B takes 120, so the living area is 240 + 60 = 300; the basement stays
// out of it. Rows with {} expect zero in every category.
TEST(DimensionCode, LineAmounts) {
    struct {
        const char* length;
        const char* width;
        const char* code;
        std::array<double, dim_category_count> amounts;   // F S O B G GLA
    } cases[] = {
        {"30", "40", "F2", {2400, 0, 0, 0, 0, 2400}},
        {"10", "10", "S/T", {0, 50, 0, 0, 0, 50}},
        {"10", "10", "B.5", {0, 0, 0, 50, 0, 0}},
        {"12", "10", "F2S.5B", {240, 60, 0, 120, 0, 300}},
        {"10.5", "21", "F", {221, 0, 0, 0, 0, 221}},   // 220.5, half away from zero
        {"5", "5", "O/T", {0, 0, 13, 0, 0, 13}},       // 12.5
        {"10", "abc", "F", {}},
        {"0", "10", "F", {}},
        {"", "", "F", {}},
    };
    for (const auto& c : cases) {
        const auto a = dimension_line_amounts(c.length, c.width, c.code);
        for (size_t k = 0; k < a.size(); ++k)
            EXPECT_DOUBLE_EQ(a[k], c.amounts[k]) << c.length << " x " << c.width << " " << c.code << " #" << k;
    }
}

// Starts each test on the dimension page with carry mode 0, the mode in which a carried value
// typed over by hand is kept. Every derived fixture must call this SetUp before it enters lines.
struct Dimensions : calc_test::Calc {
    void SetUp() override {
        Calc::SetUp();
        carry_mode(0);
        stand_on('A', 'F', 2, 1);
    }
    // Types a whole line (length, width, code) the way the user leaves each field.
    void line(int n, const char* length, const char* width, const char* code) {
        const int first = 3 * (n - 1) + 1;
        leave(dl, first, length, first + 1);
        leave(dl, first + 1, width, first + 2);
        leave(dl, first + 2, code, first + 3);
    }
    std::string total(int category) {
        // Indexed by dimension_category, so the order must match the enum. The totals sit at odd
        // items; the even item before each holds the area of the line under the cursor.
        static constexpr int items[] = {103, 105, 107, 109, 111, 123};
        return val(dl, items[category]);
    }
    std::string totals() {
        std::string s;
        for (int c = 0; c < dim_category_count; ++c) s += (c ? "|" : "") + total(c);
        return s;
    }
};

// Follows one total through edits. Each change must replace the line's old share instead of adding
// to it: F2 gives 2 x 1200 = 2400, and changing the code to F brings it down to 1200.
TEST_F(Dimensions, LinesKeepTheTotalsAndCarryTheLivingArea) {
    line(1, "30", "40", "F2");
    EXPECT_EQ(val(dl, 1), "  30.00") << "a number left with Enter is reformatted";
    EXPECT_EQ(totals(), "     2400|        0|        0|        0|        0|     2400");
    EXPECT_EQ(val(ah1, 1), "GLA   2400");
    EXPECT_EQ(val(af3, 60), "  2400");
    EXPECT_EQ(val(ac1, 4), "2400 Sq.Ft.");
    EXPECT_EQ(val(ap2, 8), "    2400");
    // The carry also reaches the sales grid page, and the grid column must be 0 again afterwards.
    EXPECT_EQ(entry.grid_column, 0);
    leave(dl, 3, "F", 4);
    EXPECT_EQ(total(dim_first), "     1200");
    EXPECT_EQ(val(ah1, 1), "GLA   1200") << "the carried line follows";
    EXPECT_EQ(val(ac1, 4), "1200 Sq.Ft.");
    line(2, "10", "10", "s/t");
    EXPECT_EQ(val(dl, 6), "S/T") << "the code is upper-cased and written in normal form";
    EXPECT_EQ(total(dim_second), "       50");
    EXPECT_EQ(total(dim_gla), "     1250");
    leave(dl, 6, "F1S1", 7);
    EXPECT_EQ(val(dl, 6), "FS");
    leave(dl, 6, "F1.50", 7);
    EXPECT_EQ(val(dl, 6), "F1.5");
    leave(dl, 6, "X3", 7);
    EXPECT_EQ(total(dim_gla), "     1200");
    EXPECT_EQ(window_level(), -1);
    stand_on('B', 'J', 1, 4);   // the same list in menu B
    line(2, "10", "20", "O");
    EXPECT_EQ(total(dim_other), "      200");
    EXPECT_EQ(val(ah1, 1), "GLA   1400");
}

TEST_F(Dimensions, BasementAndGarageCarry) {
    line(1, "30", "40", "F");
    line(2, "30", "30", "B");
    // 900 of basement over 1200 of first floor is 75.0 percent; at 1200 over 1200 the text becomes
    // 100, without a decimal.
    EXPECT_EQ(val(af1, 25), "75.0");
    EXPECT_EQ(val(ah1, 4), "Bsmt   900");
    leave(dl, 4, "40", 5);
    EXPECT_EQ(val(af1, 25), "100");
    EXPECT_EQ(val(ah1, 4), "Bsmt  1200");
    line(3, "20", "20", "G");
    EXPECT_EQ(val(ah1, 7), "Garg   400");
    put(ah1, 7, "Garg   999");
    leave(dl, 7, "21", 8);
    EXPECT_EQ(val(ah1, 7), "Garg   999") << "typed over by hand: kept under carry mode 0";
    EXPECT_EQ(total(dim_garage), "      420");
    EXPECT_EQ(screen_text(24).substr(23, 47), "Check Dimension Lines in Cost Approach Comments");
}

// The basement percent depends on two totals, so a change in either must write it again, and with
// no first floor it is blank because there is nothing to divide by.
TEST_F(Dimensions, BasementPercentFollowsTheFirstFloorToo) {
    // The basement line first: no first floor yet, so no percent.
    line(1, "30", "30", "B");
    EXPECT_EQ(val(af1, 25), "");
    line(2, "30", "40", "F");
    EXPECT_EQ(val(af1, 25), "75.0");
    EXPECT_NE(val(ap3, 21).find("75.0%"), std::string::npos) << val(ap3, 21);
    line(3, "25", "10", "F");
    // The first floor is now 1200 + 250 = 1450, and 900 / 1450 rounds to 62.1 percent.
    EXPECT_EQ(val(af1, 25), "62.1");
    EXPECT_NE(val(ap3, 21).find("62.1%"), std::string::npos) << "[" << val(ap3, 21) << "]";
    // the first floor going away leaves no percent standing
    leave(dl, 6, "", 7);
    leave(dl, 9, "", 10);
    EXPECT_EQ(total(dim_first), "        0");
    EXPECT_EQ(val(af1, 25), "");
}

TEST_F(Dimensions, BadWidthIsMarkedAndBeepsOnce) {
    line(1, "30", "40", "F");
    leave(dl, 5, "abc", 6);
    EXPECT_EQ(bell.bells, 1);
    EXPECT_EQ(colours(4, 12, 3), "999");
    EXPECT_EQ(total(dim_first), "     1200");
    leave(dl, 6, "F", 7);
    EXPECT_EQ(bell.bells, 1) << "only the field just left beeps";
    EXPECT_EQ(total(dim_first), "     1200");
}

TEST_F(Dimensions, EnterOnAnEmptyLineLeavesThePage) {
    // The target passed to leave counts items from 1, while the result counts from 0 with -1 for
    // leaving the page. Going on to item 5 is therefore reported as 4.
    EXPECT_EQ(leave(dl, 4, "", 5, key::enter), -1);
    EXPECT_EQ(leave(dl, 4, "", 5, key::tab), 4);
    put(dl, 6, "F");
    // With a code standing in the line it is no longer empty, so Enter moves on to the width.
    EXPECT_EQ(leave(dl, 4, "", 5, key::enter), 4);
}

// The first total is forced before the edit: an unchanged field leaves it be,
// an overflowed total makes the next edit sum every line again.
TEST_F(Dimensions, UnchangedFieldAndOverflowedTotal) {
    struct {
        const char* forced;
        int item;
        const char* typed;
        const char* expected;
    } cases[] = {
        {"       77", 2, "  40.00", "       77"},
        {"*********", 4, "20", "     1400"},
    };
    for (const auto& c : cases) {
        line(1, "30", "40", "F");
        line(2, "10", "10", "F");
        put(dl, 103, c.forced);
        leave(dl, c.item, c.typed, c.item + 1);
        EXPECT_EQ(total(dim_first), c.expected) << c.forced;
    }
}

// A document fills a field with an empty copy 0: the line must not count twice.
TEST_F(Dimensions, FieldFilledWithEmptyCopyDoesNotCountTwice) {
    line(1, "30", "40", "F");
    entry.current_field = 0;
    put(dl, 1, "30");
    // An empty copy makes the line look as if it had no length before the edit. Adding its area as
    // a plain difference would give 1200 + 1200 = 2400.
    set_edit_copy("");
    run_field_exit_hooks(1, 0);
    EXPECT_EQ(total(dim_first), "     1200");
    EXPECT_EQ(val(ah1, 1), "GLA   1200");
}

TEST_F(Dimensions, FullRecalculationQuietOrWithCarries) {
    put(dl, 1, "30");
    put(dl, 2, "40");
    put(dl, 3, "FB");
    // Showing the page brings the totals up to date but writes nothing to other pages; the
    // all_dimensions key below does the same sum and carries.
    run_page_hooks();   // the page shown: quiet
    EXPECT_EQ(total(dim_basement), "     1200");
    EXPECT_EQ(val(ah1, 1), "");
    EXPECT_EQ(val(ah1, 4), "");
    recalc_dimension_list(0, hook_key::all_dimensions);
    EXPECT_EQ(val(ah1, 1), "GLA   1200");
    EXPECT_EQ(val(ah1, 4), "Bsmt  1200");
    EXPECT_EQ(val(af1, 25), "100");
    // Lines taken away: every category whose total changed carries again.
    put(dl, 3, "F");
    recalc_dimension_list(0, hook_key::all_dimensions);
    // The basement has dropped to 0, and that zero must be carried too, or the old 1200 would
    // remain on the other page.
    EXPECT_EQ(val(ah1, 4), "Bsmt     0");
}

TEST_F(Dimensions, EnteringALineShowsItsAreas) {
    put(dl, 4, "12");
    put(dl, 5, "10");
    put(dl, 6, "F2S.5B");
    EXPECT_EQ(run_field_entry_hooks(3, key::down), 3);
    EXPECT_EQ(val(dl, 102), "      240");
    EXPECT_EQ(val(dl, 104), "       60");
    EXPECT_EQ(val(dl, 108), "      120");
    EXPECT_EQ(val(dl, 122), "      300");
    leave(dl, 4, "12", 91);   // off the lines: the line areas are cleared
    EXPECT_EQ(val(dl, 102), "        0");
}

// Letters are stored in upper case. A refused letter is blanked, rings once and keeps the cursor
// on its field; L is refused at item 91 but accepted at item 101, the flag of the gross living
// area.
TEST_F(Dimensions, PrintFlags) {
    struct {
        int item;
        const char* typed;
        const char* kept;
        bool stays;
    } cases[] = {
        {91, "d", "D", false}, {92, "S", "S", false}, {93, "i", "I", false}, {94, "", "", false},
        {91, "L", "", true},   {101, "l", "L", false}, {95, "x", "", true},
    };
    for (const auto& c : cases) {
        bell.bells = 0;
        const int next = leave(dl, c.item, c.typed, c.item + 1);
        EXPECT_EQ(val(dl, c.item), c.kept) << c.item << " " << c.typed;
        // The result counts from 0, so item - 1 is the same field and item is the next one.
        EXPECT_EQ(next, c.stays ? c.item - 1 : c.item) << c.item << " " << c.typed;
        EXPECT_EQ(bell.bells, c.stays ? 1 : 0) << c.item << " " << c.typed;
    }
}

// Adds a line store and an addenda swap file, then two lines and their print flags. The move to
// the comments page comes last, because the lines are entered on the dimension page.
struct DimensionCopy : Dimensions {
    void SetUp() override {
        Dimensions::SetUp();
        reset_line_store();
        alloc_line_buffer();
        ASSERT_TRUE(create_addenda_swap_file(dir, "SMITH.XYZ"));
        line(1, "30", "40", "F");
        line(2, "20", "10", "S");
        put(dl, 91, "S");
        put(dl, 101, "D");   // the gross living area's D is its breakdown by floor
        stand_on('A', 'H', 2, 0);
    }
    void TearDown() override {
        reset_line_store();
        Dimensions::TearDown();
    }
    std::string show(const char* key) {
        // Earlier screens are dropped so that index 0 in seen means the first screen of this run.
        keys_seen.screens.clear();
        answer(key);
        run_page_hooks();
        return val(ah2, 3);
    }
};

std::string sp(size_t n) { return std::string(n, ' '); }
const std::string t1200 = "     1200", t200 = "      200", t1400 = "     1400";

TEST_F(DimensionCopy, YesWritesTheGroupsIntoTheComments) {
    // Each copied line fills exactly 52 characters, such as 17 for the heading plus 35 blanks,
    // which is why the expected text has no line breaks.
    EXPECT_EQ(show("y"), "Gross Living Area" + sp(35) +
                             ".  First    " + sp(27) + "= " + t1200 + "  " +
                             ".  Second   " + sp(27) + "= " + t200 + "  " +
                             "." + sp(24) + "Total Sq. Ft. = " + t1400 + "  " +
                             "First    " + sp(8) + sp(22) + "= " + t1200 + "  ");
    EXPECT_EQ(window_level(), -1);
}

TEST_F(DimensionCopy, DetailLinesAndTheFifteenLineLimit) {
    put(dl, 101, "L");   // detail for the gross living area
    put(dl, 91, "");
    EXPECT_EQ(show("y"), "GLA        30.00 x   40.00 x       1   = " + t1200 + "  " +
                             ".          20.00 x   10.00 x       1   = " + t200 + "  " +
                             "." + sp(24) + "Total Sq. Ft. = " + t1400 + "  ");
    for (int n = 3; n <= 14; ++n) {
        put(dl, 3 * n - 2, "   1.00");
        put(dl, 3 * n - 1, "   1.00");
        put(dl, 3 * n, "F");
    }
    put(ah2, 3, "");
    EXPECT_EQ(show("y").size(), 15u * 52) << "fifteen lines still allowed";
    EXPECT_EQ(seen(0, 11, 22, 35), "Carry Forward Dimensions (Y/N/A)? N");
    put(dl, 43, "   1.00");
    put(dl, 44, "   1.00");
    stand_on('A', 'F', 2, 45);
    leave(dl, 45, "F", 46);
    stand_on('A', 'H', 2, 0);
    put(ah2, 3, "");
    EXPECT_EQ(show("y"), "") << "sixteen lines: Y is no answer";
    EXPECT_EQ(seen(0, 11, 22, 33), "Carry Forward Dimensions (N/A)? N");
    EXPECT_EQ(seen(0, 13, 22, 33), "Too Many Dimensions for Comments.");
}

// A Y typed before the question opened is dropped: only the key pressed while
// it is shown answers, and the comments keep what they held.
TEST_F(DimensionCopy, AKeyTypedAheadDoesNotAnswer) {
    put(ah2, 3, "Own comment.");
    keys_seen.screens.clear();
    answer_key('y');
    answer("n");
    run_page_hooks();
    EXPECT_EQ(val(ah2, 3), "Own comment.");
    EXPECT_TRUE(keys_seen.words.empty());
}

TEST_F(DimensionCopy, NothingToCopyOrPageBeingEdited) {
    page_state.page_active = true;
    run_page_hooks();
    EXPECT_EQ(val(ah2, 3), "");
    page_state.page_active = false;
    // Blanks the first floor, second floor and living area totals while the lines themselves still
    // stand: the page judges by the totals whether there is something to copy.
    put(dl, 103, "");
    put(dl, 105, "");
    put(dl, 123, "");
    run_page_hooks();
    EXPECT_EQ(screen_text(23).substr(22, 35), "No Dimension Lines to Carry Forward");
}

TEST_F(DimensionCopy, AddendumCopyReplacesOnlyTheEarlierCopy) {
    const int section = field_section("AH-2-3", -1);
    ASSERT_GE(section, 0);
    // The second line is stored without a paragraph end. The copy must add one, so that the font
    // block starts a paragraph of its own, and must keep the line although it carries a mark.
    put_lines(section, {{"Own words.", line_paragraph_end}, {"Marked by hand.", line_alt_c}});
    show("a");
    // The second copy must replace the first, so the block is expected once, after the user's two
    // lines.
    show("A");
    EXPECT_EQ(section_lines(section),
              (section_spec{{"Own words.", line_paragraph_end},
                            {"Marked by hand.", line_alt_c | line_paragraph_end},
                            {".SAVE_FONT", 0x21},
                            {".FONT(4)", 0x21},
                            {sp(13) + "Gross Living Area", 0x21},
                            {sp(16) + "First    " + sp(27) + "= " + t1200, 0x21},
                            {sp(16) + "Second   " + sp(27) + "= " + t200, 0x21},
                            {sp(38) + "Total Sq. Ft. = " + t1400, 0x21},
                            {sp(13) + "First    " + sp(8) + sp(22) + "= " + t1200, 0x21},
                            {".RESTORE_FONT", 0x21}}));
    EXPECT_EQ(val(ah2, 3), "");
}

// The copy goes in whole or not at all: a font block cut short would print the
// rest of the section in the small font.
TEST_F(DimensionCopy, AddendumWithoutRoomForTheWholeBlockIsLeftAlone) {
    const int section = field_section("AH-2-3", -1);
    ASSERT_GE(section, 0);
    put_lines(section, {{"Own words.", line_paragraph_end}});
    // The block takes 8 lines with its font commands, so at most 7 free lines leave it one short.
    while (count_free_lines(section) > 7) {
        const int k = alloc_addendum_line(section);
        ASSERT_GE(k, 0);
        append_section_line(section, k);
    }
    const size_t before = section_lines(section).size();
    show("a");
    EXPECT_EQ(section_lines(section).size(), before);
}

}  // namespace
