/*
 * Tests the parsing of single entries first, then the recalculation on a blank report in which one
 * comparable is filled in. The tests pick the page on screen with show, start the work through
 * recalc or by leaving a field, and compare field texts, screen attributes, bells and pushed keys.
 * Item numbers in get, set and leave count from 1, one above the constants of sales_item, so the
 * totals that start at 69 and 142 there are 70 and 143 here.
 */
#include "calc/sales_adjustments.h"

#include <gtest/gtest.h>

#include "calc/calc_test_fixture.h"

namespace {

TEST(ParseAdjustment, AmountsAndPercentages) {
    struct {
        const char* text;
        double price, amount, percent;
        bool is_percent;
    } cases[] = {
        {"5%", 900, 45, 5, true},
        {"+5%", 900, 45, 5, true},
        {"-5000", 900, -5000, -5000.0 / 9, false},
        {"5K", 900, 5000, 5000.0 / 9, false},
        {"5 %", 900, 5, 5.0 / 9, false},        // the blank ends the sign part
        {"10% view", 900, 90, 10, true},
        {"view 10%", 900, 10, 10.0 / 9, false},  // a word before the % hides it
        {"  1,500", 900, 1500, 1500.0 / 9, false},
        {"", 900, 0, 0, false},
        {"none", 900, 0, 0, false},
        {"5%", 0, 0, 5, true},
        {"-5000", 0, -5000, 0, false},
    };
    for (const auto& c : cases) {
        // The outputs start at values that no case expects, so one that the parser fails to set is
        // noticed.
        double amount = -1, percent = -1;
        bool is_percent = !c.is_percent;
        parse_adjustment(c.text, c.price, amount, percent, is_percent);
        EXPECT_DOUBLE_EQ(amount, c.amount) << c.text;
        // A quotient such as 5000 / 900 * 100 may differ from 5000 / 9 in its last bits, hence the
        // tolerance.
        EXPECT_NEAR(percent, c.percent, 1e-9) << c.text;
        EXPECT_EQ(is_percent, c.is_percent) << c.text;
    }
}

// With the price of 100000 the limits below come to 25000 gross, 15000 net and 10000 for one
// entry, so of the four entries only -12000 is over its limit.
struct SalesGrid : calc_test::BlankReport {
    // Comparable 1 of menu A: sales price AQ-1-15, adjustments on pages 2 and 3.
    void SetUp() override {
        BlankReport::SetUp();
        setting(lb::gross_limit, 25);
        setting(lb::net_limit, 15);
        setting(lb::single_limit, 10);
        setting(lb::plus_sign, 0);
        set(28, 15, "100000");
        set(29, 10, "-5000");
        set(29, 12, "5%");
        set(29, 14, "+2K");
        set(30, 33, "-12000");
    }
    // Net amount, gross percentage, net percentage and adjusted price, in the order the fields
    // have on the page.
    std::array<std::string, 4> totals(int screen, int first) {
        return {get(screen, first), get(screen, first + 1), get(screen, first + 2), get(screen, first + 3)};
    }
    // The hook reads the column from entry.grid_column, so it has to be set before the call. The
    // row only selects the menu: 8, 9 and 10 all recompute menu A.
    int recalc(int column, int row = 8) {
        entry.grid_column = column;
        return recalc_sales_adjustments(row, hook_key::recalculate);
    }
};

TEST_F(SalesGrid, TotalsOnBothPagesFromEveryAdjustment) {
    show('A', 'Q', 1);
    // The row passed in comes back as the result.
    EXPECT_EQ(recalc(2, 9), 9);
    // net -5000 + 5000 + 2000 - 12000, gross 24000 of a price of 100000
    const std::array<std::string, 4> expected{" -10000", "  24", " -10", "  90000"};
    EXPECT_EQ(totals(29, 70), expected);
    EXPECT_EQ(totals(30, 143), expected);
    EXPECT_EQ(get(29, 12), "  5000");   // the percentage became its amount
    EXPECT_EQ(get(29, 14), "+2K");      // an amount keeps its text
    // comparable 2 untouched
    EXPECT_EQ(get(29, 74), "      0");
}

TEST_F(SalesGrid, PercentAmountTakesThePlusSignOption) {
    set(28, 15, "900");
    set(29, 10, "");
    set(29, 14, "");
    set(30, 33, "");
    show('A', 'Q', 2);
    recalc(2);
    EXPECT_EQ(get(29, 12), "    45");
    EXPECT_EQ(get(29, 70), "     45");
    set(29, 12, "5%");
    // The first pass replaced the percentage by 45, so it had to be typed again above: the
    // recalculation does not reformat an entry that is already in dollars.
    setting(lb::plus_sign, 1);
    recalc(2);
    EXPECT_EQ(get(29, 12), "   +45");
    EXPECT_EQ(get(29, 73), "    945");
}

TEST_F(SalesGrid, PriceZeroGivesZeroPercentagesAndMarksEveryAmount) {
    set(28, 15, "");
    show('A', 'Q', 2);
    recalc(2);
    EXPECT_EQ(get(29, 12), "     0");   // 5% of nothing
    EXPECT_EQ(get(29, 71), "   0");
    EXPECT_EQ(get(29, 72), "   0");
    // The 5% entry adds nothing here, so the net is -5000 + 2000 - 12000, and the price it is
    // added to is 0.
    EXPECT_EQ(get(29, 73), " -15000");
    const field_item& f = form_field(29, 10);
    EXPECT_EQ(video::at(f.value_row, f.value_col).attr, attr_of(9));
}

// Gross is 25 percent and net 10 percent of the price, so each row of the table moves the limits
// around those figures and around the 12000 entry. With limits of 0 the entry of 500 is marked but
// the empty one is not; with negative limits even an amount of 0 is over.
TEST_F(SalesGrid, LimitMarksOnThePageShown) {
    struct {
        int gross, net, single;
        bool gross_marked, net_marked, big_marked, small_marked, empty_marked;
    } cases[] = {
        {25, 15, 10, false, false, true, false, false},   // equal to a limit is not over it
        {24, 10, 12, true, false, false, false, false},
        {23, 9, 11, true, true, true, false, false},
        {0, 0, 0, true, true, true, true, false},
        {200, 200, 200, true, true, true, true, true},    // 128 or more: negative, everything marked
    };
    // net -10000, gross 25000 of a price of 100000
    set(29, 10, "-5500");
    set(30, 39, "500");
    for (const auto& c : cases) {
        setting(lb::gross_limit, c.gross);
        setting(lb::net_limit, c.net);
        setting(lb::single_limit, c.single);
        show('A', 'Q', 3);
        // Clears the marks of the previous case, which would otherwise be read as this one's.
        video::reset();
        // The first pass turns 5% into 5000, so later passes read the same amount and the totals
        // stay equal from case to case.
        recalc(2);
        auto marked = [&](int item) {
            const field_item& f = form_field(30, item);
            return video::at(f.value_row, f.value_col).attr == attr_of(9);
        };
        EXPECT_EQ(marked(144), c.gross_marked) << c.gross;
        EXPECT_EQ(marked(145), c.net_marked) << c.net;
        // Item 143 is the net amount, which keeps the normal colour even when the net percentage
        // beside it is marked.
        EXPECT_FALSE(marked(143));
        EXPECT_EQ(marked(33), c.big_marked) << c.single;
        EXPECT_EQ(marked(39), c.small_marked) << c.single;
        EXPECT_EQ(marked(45), c.empty_marked) << c.single;
        EXPECT_EQ(video::bell_count(), 0);   // no bell without a field left
    }
}

TEST_F(SalesGrid, PageOneShowsPageTwoTotalsTwoRowsLower) {
    show('A', 'Q', 1);
    video::reset();
    set(30, 142, "      250000");
    recalc(2);
    // The position comes from page 2's own field, as page 1 has no field for this total.
    const field_item& net = form_field(29, 70);
    EXPECT_EQ(screen_text(net.value_row + 2, net.value_col, 7), " -10000");
    const field_item& price = form_field(29, 73);
    EXPECT_EQ(screen_text(price.value_row + 2, price.value_col, 7), "  90000");
    EXPECT_EQ(video::at(price.value_row + 2, price.value_col).attr, attr_of(8));
    EXPECT_EQ(screen_text(21, 2, 12), "      250000");   // page 3's subject price box
}

TEST_F(SalesGrid, LeavingAnAdjustmentOverTheLimitRings) {
    show('A', 'Q', 3);
    const int bells = video::bell_count();
    EXPECT_EQ(leave(30, 33, "-12000"), 33);
    EXPECT_EQ(video::bell_count(), bells + 1);
    EXPECT_EQ(get(30, 143), " -10000");
    // -12000 is still over the limit and is marked again, but the bell depends on the field just
    // left, and 1000 is under 10000.
    leave(30, 39, "1000");
    EXPECT_EQ(video::bell_count(), bells + 1);
    EXPECT_EQ(get(30, 143), "  -9000");
    // a field back under the limit loses its mark
    set(28, 15, "200000");
    // At a price of 200000 the limit for one entry is 20000, so 12000 no longer exceeds it.
    leave(30, 33, "-12000");
    const field_item& f = form_field(30, 33);
    EXPECT_NE(video::at(f.value_row, f.value_col).attr, attr_of(9));
}

TEST_F(SalesGrid, ComparablePriceRecomputesItsColumn) {
    show('A', 'Q', 1);
    leave(28, 15, "250000");
    // 5% is now 12500: net -2500, gross 31500
    EXPECT_EQ(get(29, 12), " 12500");
    // 31500 / 250000 is 12.6 percent, shown as 13; the adjusted price below is 250000 - 2500.
    EXPECT_EQ(get(29, 71), "  13");
    EXPECT_EQ(get(30, 146), " 247500");
}

TEST_F(SalesGrid, SubjectPriceFillsThePriceBoxes) {
    show('A', 'P', 1);
    video::reset();
    leave(28, 3, "250000");
    EXPECT_EQ(get(29, 69), "      250000");
    EXPECT_EQ(get(30, 142), "      250000");
    EXPECT_EQ(screen_text(21, 2, 12), "      250000");
    EXPECT_EQ(video::at(21, 2).attr, attr_of(8));
    // the address of the subject changes nothing
    leave(28, 1, "12 Elm");
    show('A', 'Q', 1);
    // A comparable's price recomputes its own column and leaves the subject's price boxes as they
    // were.
    leave(28, 15, "300000");
    EXPECT_EQ(get(29, 69), "      250000");
}

TEST_F(SalesGrid, SuperiorAndInferiorPrefillTheSign) {
    struct {
        const char* description;
        const char* adjustment;
        int next;
        const char* expected;
    } cases[] = {
        {"Superior", "", 9, "-"},
        {"iNFERIOR", "", 9, "+"},
        {"superior", "", 9, "-"},
        {"Superior.", "", 9, ""},
        {"Superior ", "", 9, ""},
        {"Superior", "500", 9, "500"},
        {"Superior", "", 11, ""},   // not moving into its adjustment
        {"Good", "", 9, ""},
    };
    show('A', 'Q', 2);
    for (const auto& c : cases) {
        // Without this a key pushed by one case would still be found by the next.
        clear_pushed_keys();
        set(29, 10, c.adjustment);
        // The next field counts from 0, so 9 is item 10, the adjustment straight after the
        // description in item 9.
        leave(29, 9, c.description, key::enter, c.next);
        EXPECT_EQ(get(29, 10), c.expected) << c.description;
        const bool signed_now = c.expected[0] == '-' || c.expected[0] == '+';
        EXPECT_EQ(peek_pushed_key(), signed_now ? 6 : 0) << c.description;
    }
}

TEST_F(SalesGrid, MenuBColumnsUseTheirOwnScreens) {
    set(45, 27, "50000");    // comparable 5 (column 3) of menu B
    set(46, 30, "1000");
    set(47, 71, "5%");
    show('B', 'G', 2);
    // Row 12 belongs to menu B. The net is 1000 + 5% of 50000 = 3500, and the adjusted price
    // 53500.
    recalc(3, 12);
    EXPECT_EQ(get(46, 74), "   3500");
    EXPECT_EQ(get(47, 147), "   3500");
    EXPECT_EQ(get(46, 77), "  53500");
    EXPECT_EQ(get(29, 74), "      0");   // menu A's comparable 2 untouched
}

TEST_F(SalesGrid, DirectCallWithoutAComparableColumnDoesNothing) {
    show('A', 'P', 2);
    // Column 1 is turned away by the column check, and row 3 below by the search for its grid
    // page.
    recalc(1);
    EXPECT_EQ(get(29, 70), "      0");
    recalc(2, 3);   // not a sales grid row
    EXPECT_EQ(get(29, 70), "      0");
}

}  // namespace
