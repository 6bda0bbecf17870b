/*
 * Types an answer into an item of the Options page, leaves it, and checks both where the cursor
 * goes and what is recalculated on other pages. Items are counted from 1 here, while the engine
 * counts fields from 0. The apply hooks return early when an answer equals the one before it, so
 * the tests first store a different answer whenever a hook must run. Result fields are often
 * filled beforehand with a marker text, whose survival shows that nothing was computed.
 */
#include "calc/options_rules.h"

#include "calc/calc_test_fixture.h"
#include "calc/sales_adjustments.h"

namespace {

constexpr int ae1 = 9, af1 = 12, af5 = 15, ah1 = 19, au1 = 33, av1 = 34, bo1 = 59;
// Repeated here because the hooks' own constant sits in an unnamed namespace and cannot be reached
// from the test.
constexpr key_code ctrl_x = 0x18;

struct Options : calc_test::Calc {
    void SetUp() override {
        Calc::SetUp();
        stand_on('B', 'O', 1, 1);
    }
    // Leaves option `item` (from 1) typed as `text`, moving to `next_item`.
    int leave_option(int item, const char* text, int next_item, int key = key::enter) {
        // The result is a field index from 0, so adding 1 turns it back into an item number and
        // the engine's -1 into 0.
        return leave(bo1, item, text, next_item, key) + 1;
    }
};

// Enter leads through the screen order 1, 2, 3, 7, 4, 5, 6, 9, 8 and out; Up
// leads back the same way; Tab and Shift-Tab are never redirected.
TEST_F(Options, CursorFollowsTheScreenOrder) {
    struct {
        int item, next, key, expected;   // items from 1; 0 is the engine's -1
    } cases[] = {
        {1, 2, key::enter, 2},  {2, 3, key::enter, 3},   {3, 4, key::enter, 7},  {7, 8, key::enter, 4},
        {4, 5, key::enter, 5},  {5, 6, key::enter, 6},   {6, 7, key::enter, 9},  {9, 0, key::enter, 8},
        {9, 0, key::down, 8},   {9, 0, ctrl_x, 8},       {9, 0, key::f9, 8},     {8, 9, key::enter, 0},
        {8, 7, key::up, 9},     {9, 8, key::up, 6},      {6, 5, key::up, 5},     {5, 4, key::up, 4},
        {4, 3, key::up, 7},     {7, 6, key::up, 3},      {3, 2, key::up, 2},     {2, 1, key::up, 1},
        {1, -1, key::up, -1},   // the engine's -2: leave the page backward
        {3, 3, key::tab, 3},    {7, 7, key::shift_tab, 7}, {3, 4, key::tab, 4}, {7, 6, key::shift_tab, 6},
        {9, 0, key::esc, 0},    // not one of the forward keys
        {9, 0, 0, 8},           // an answer typed into the box goes on as Enter does
    };
    // Each answer is typed back as it stands, so the apply hooks see no change and only the cursor
    // rule is at work.
    for (const auto& c : cases) {
        EXPECT_EQ(leave_option(c.item, val(bo1, c.item).c_str(), c.next, c.key), c.expected)
            << "item " << c.item << " key " << c.key;
        // The index from 0 of item 9, the last in list order, although item 8 is the last one the
        // cursor visits.
        EXPECT_EQ(entry.field_count, 8);
    }
}

TEST_F(Options, YesNoAnswersNotStartingWithYOrNAreEmptied) {
    struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"x", ""}, {"Y", "Y"}, {"yes", "y"}, {"n", "n"}, {"N", "N"}, {"1", ""}};
    const field_item& f = fld(bo1, 6);
    for (const auto& c : cases) {
        // Differs from every typed answer; an equal one would count as unchanged and never be
        // checked.
        put(bo1, 6, "q");
        // The mark in another colour proves that the underscore seen later was drawn by the hook.
        put_text(f.value_row, f.value_col, "#", 7);
        leave_option(6, c.typed, 7);
        EXPECT_EQ(val(bo1, 6), std::string(c.stored).substr(0, f.length)) << c.typed;
        if (!*c.stored) {
            EXPECT_EQ(video::at(f.value_row, f.value_col).ch, '_') << c.typed;
            put_text(0, 0, "_", 6);   // what an empty box of colour 6 looks like
            EXPECT_EQ(video::at(f.value_row, f.value_col).attr, video::at(0, 0).attr) << c.typed;
        }
    }
}

// A rejected x is emptied before the yes test, so it leaves the 25 alone just as n does. With Y,
// 10 of 60 years is 16.67 percent, stored as 17.
TEST_F(Options, AgeLifeMethodRunsTheDepreciationOnlyOnYes) {
    carry_mode(2);
    set_economic_life(60);
    struct {
        const char* typed;
        const char* percent;
    } cases[] = {{"x", "    25"}, {"n", "    25"}, {"Y", "    17"}};
    for (const auto& c : cases) {
        put(af1, 9, "10");
        put(af5, 41, "         50");
        put(ah1, 29, "    25");
        put(bo1, 3, "q");
        stand_on('B', 'O', 1, 3);
        leave_option(3, c.typed, 4);
        EXPECT_EQ(val(ah1, 29), c.percent) << c.typed;
    }
    // Unchanged: nothing runs even though the answer is yes.
    put(ah1, 29, "    25");
    leave_option(3, "Y", 4);
    EXPECT_EQ(val(ah1, 29), "    25");
}

// The sum is 130000 + 1200 + 30100 = 161300, or 322.6 steps of 500, which rounds to 323 steps and
// gives 161500.
TEST_F(Options, CostRoundingRoundsTheIndicatedValue) {
    put(ah1, 36, "130000");
    put(ah1, 37, "1200");
    put(ah1, 38, "30100");
    put(ah1, 39, "unchanged");
    put(bo1, 2, "100");
    leave_option(2, "0", 3);
    EXPECT_EQ(val(ah1, 39), "unchanged") << "a rounding of 0 recomputes nothing";
    leave_option(2, "500", 3);
    EXPECT_EQ(get_field_number(fld(ah1, 39)), 161500);
    EXPECT_EQ(get_field_number(fld(av1, 3)), 161500) << "the reconciliation's copy";
    EXPECT_EQ(val(ah1, 3), "") << "the line amounts are left as they are";
}

// The hook picks the recalculation by which box holds an X, not by the y or n; with neither box
// marked it computes nothing.
TEST_F(Options, FunctionalAfterPhysicalFollowsTheEnterChoice) {
    struct {
        const char *dollars_box, *percent_box;
        bool recomputed;
    } cases[] = {{"X", "", true}, {"", "X", true}, {"", "", false}};
    for (const auto& c : cases) {
        put(ah1, 23, "100000");
        put(ah1, 24, c.dollars_box);
        put(ah1, 25, c.percent_box);
        put(ah1, 29, "20");
        put(ah1, 30, "10");
        put(ah1, 31, "5");
        put(ah1, 32, "20000");
        put(ah1, 33, "10000");
        put(ah1, 34, "5000");
        put(ah1, 35, "untouched");
        put(bo1, 7, "n");
        stand_on('B', 'O', 1, 7);
        leave_option(7, "y", 4);
        EXPECT_EQ(val(ah1, 35) != "untouched", c.recomputed) << c.dollars_box << "/" << c.percent_box;
    }
}

TEST_F(Options, GbaFactorRecomputesEveryComparableAndClearsTheColumn) {
    // Rows 9 and 12 are the second sales pages of the two menus, the same rows the hook loops
    // over.
    const sales_grid_page* a = sales_page_of_row(9);
    const sales_grid_page* b = sales_page_of_row(12);
    ASSERT_TRUE(a && b);
    put(a->screen, 8, "900");
    put(a->screen, 27, "800");   // comparable 1
    put(a->screen, 67, "700");   // comparable 3
    put(b->screen, 8, "900");
    put(b->screen, 47, "1000");  // comparable 5
    put(bo1, 5, "");
    stand_on('B', 'O', 1, 4);
    // A column other than 0, so that the 0 expected at the end must come from the hook.
    entry.grid_column = 3;
    leave_option(4, "25", 5);
    // Subject less comparable, times the factor: (900 - 800) x 25 = 2500, and a larger comparable
    // gives a negative amount, (900 - 1000) x 25 = -2500.
    EXPECT_EQ(get_field_number(fld(a->screen, 28)), 2500);
    EXPECT_EQ(get_field_number(fld(a->screen, 68)), 5000);
    EXPECT_EQ(get_field_number(fld(b->screen, 48)), -2500);
    EXPECT_EQ(entry.grid_column, 0);
    // A rounding of 0 recomputes nothing, even with the factor set.
    put(a->screen, 28, "kept");
    leave_option(5, "0", 6);
    EXPECT_EQ(val(a->screen, 28), "kept");
    // So does a factor of 0.
    leave_option(4, "0", 5);
    EXPECT_EQ(val(a->screen, 28), "kept");
}

TEST_F(Options, IncomeRoundingRoundsTheIncomeValue) {
    put(au1, 1, "90");
    put(au1, 2, "2.5");
    put(au1, 3, "kept");
    stand_on('B', 'O', 1, 8);
    leave_option(8, "0", 9);
    EXPECT_EQ(val(au1, 3), "kept");
    // 90 x 2.5 = 225, which is 2.25 steps of 100 and so rounds down to 200.
    leave_option(8, "100", 9);
    EXPECT_EQ(val(au1, 3), "        200");
}

// 60 x 120 is 7200 square feet, and 7200 / 43560 = 0.165 acres, shown as .17. The z is emptied
// before the site is recalculated, so the area returns to square feet.
TEST_F(Options, SiteOptionsRecomputeTheSiteEvenWhenTheAnswerIsEmptied) {
    put(ae1, 1, "60 X 120");
    put(ae1, 2, "");
    leave_option(1, "y", 2);
    EXPECT_EQ(val(ae1, 2), ".17 Acres +/-");
    leave_option(1, "z", 2);
    EXPECT_EQ(val(bo1, 1), "");
    EXPECT_EQ(val(ae1, 2), "7200 Sq.Ft. +/-");
}

}  // namespace
