/*
 * Checks the GBA rules of the sales grid from two sides: gba_amount as plain arithmetic, and the
 * field hooks run against a blank report, where a test shows a page, types into a field, leaves it
 * with a key and reads the stored text back. The shared set-up gives the subject 900 and
 * comparable 1 800, so the usual difference is 100. Several tests also read the totals or the
 * screen after the same exit, because a result has to reach those as well as the field. The
 * expected strings include their leading blanks, so they pin the format along with the number.
 */
#include "calc/gba_adjustment.h"

#include <gtest/gtest.h>

#include "calc/calc_test_fixture.h"

namespace {

TEST(GbaAmount, RoundsHalfAwayFromZeroToTheStep) {
    struct {
        double difference, rate, step, expected;
    } cases[] = {
        {100, 2.5, 100, 300}, {-100, 2.5, 100, -300}, {100, 2.5, 0, 300}, {40, 1, 25, 50},
        {100, 2.5, -100, 300},   // a negative step rounds as its size
        {0, 5, 100, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(gba_amount(c.difference, c.rate, c.step), c.expected) << c.difference << " x " << c.rate;
}

struct Gba : calc_test::BlankReport {
    void SetUp() override {
        BlankReport::SetUp();
        setting(lb::gross_limit, 25);
        setting(lb::net_limit, 15);
        setting(lb::single_limit, 10);
        set(28, 15, "100000");
        set(29, 8, "900");   // the subject's GBA
        set(29, 27, "800");  // comparable 1's
    }
};

// x, X or * before a number makes it a rate for subject minus comparable: 900 - 800 = 100, times
// 2.5 is 250, rounded to 300. Blanks after the letter are accepted. A rate of 0 or one without a
// number stays as typed and counts as 0 in the net total.
TEST_F(Gba, TypedRateGivesTheAdjustmentAndItsTotals) {
    struct {
        const char* subject;
        const char* comp;
        const char* typed;
        const char* expected;
        const char* net;
    } cases[] = {
        {"900", "800", "x2.5", "   300", "    300"},
        {"800", "900", "X2.5", "  -300", "   -300"},
        {"900", "800", "X 10", "  1000", "   1000"},
        {"900", "800", "*3", "   300", "    300"},
        {"900", "800", "x0", "x0", "      0"},
        {"900", "800", "xabc", "xabc", "      0"},
    };
    show('A', 'Q', 2);
    for (const auto& c : cases) {
        set(29, 8, c.subject);
        set(29, 27, c.comp);
        // Seven letters are placed where the preview goes, so the seven blanks found there
        // afterwards prove that the exit erased it.
        put_text(24, 43, "preview", 9);
        leave(29, 28, c.typed);
        EXPECT_EQ(get(29, 28), c.expected) << c.typed;
        EXPECT_EQ(get(29, 70), c.net) << c.typed;   // the totals of the same exit include it
        EXPECT_EQ(screen_text(24, 43, 7), "       ") << c.typed;
    }
}

// 90 is 3.6 steps of 25, which go to 4 and give 100.
TEST_F(Gba, TypedRateUsesTheRoundingOption) {
    set(59, 5, "25");
    show('A', 'Q', 2);
    leave(29, 28, "x0.9");   // 90 to a step of 25
    EXPECT_EQ(get(29, 28), "   100");
}

// Enter turns "+250" into six places without the sign; only the plus_sign setting brings the sign
// back. Tab leaves the text exactly as typed.
TEST_F(Gba, PlainAmountIsReformattedOnEnterOnly) {
    show('A', 'Q', 2);
    leave(29, 28, "+250", key::tab, 28);
    EXPECT_EQ(get(29, 28), "+250");
    show('A', 'Q', 2);   // Tab went on into comparable 2's column: back to comparable 1's
    leave(29, 28, "+250");
    EXPECT_EQ(get(29, 28), "   250");
    setting(lb::plus_sign, 1);
    leave(29, 28, "250");
    EXPECT_EQ(get(29, 28), "  +250");
}

// The preview lives on the screen only and hands its first argument back. The difference stands
// right-aligned in nine places with a plus sign, while a difference of 0 has no sign.
TEST_F(Gba, PreviewShowsTheDifference) {
    show('A', 'Q', 2);
    EXPECT_EQ(gba_difference_adjustment(27, hook_key::recalculate), 27);
    EXPECT_EQ(screen_text(24, 43, 28), "     +100 Sq. Ft. Difference");
    EXPECT_EQ(get(29, 28), "");   // nothing stored
    set(29, 27, "900");
    gba_difference_adjustment(27, hook_key::recalculate);
    EXPECT_EQ(screen_text(24, 43, 9), "        0");
}

TEST_F(Gba, AutomaticAdjustmentFromTheFactor) {
    struct {
        const char* factor;
        const char* comp;
        const char* expected;
    } cases[] = {
        {"2.50", "800", "   300"},
        {"2.50", "0", "  2300"},   // a GBA of 0 with text still counts: 900 x 2.5 = 2250
        {"2.50", "", "typed"},     // an empty GBA gets none
        {"", "800", "typed"},      // no factor: left as typed
    };
    show('A', 'Q', 2);
    for (const auto& c : cases) {
        set(59, 4, c.factor);
        set(29, 28, "typed");
        set(29, 27, "1");
        // The GBA was set to 1 just before, so each case's text is a real change and the exit does
        // not pass as unchanged.
        leave(29, 27, c.comp);
        EXPECT_EQ(get(29, 28), c.expected) << c.factor << " " << c.comp;
    }
    // The last two cases compute no adjustment and leave the net as it was, although the
    // adjustment field itself now reads "typed".
    EXPECT_EQ(get(29, 70), "   2300");   // the totals followed the second case
    // unchanged: nothing happens
    set(29, 28, "typed");
    leave(29, 27, "");
    EXPECT_EQ(get(29, 28), "typed");
}

// One exit of the subject's GBA reaches both menus. With a factor of 1 and a step of 10, 905 - 800
// = 105 is 10.5 steps and gives 110, and 905 - 1000 = -95 is -9.5 steps and gives -100.
TEST_F(Gba, SubjectGbaAdjustsEveryComparableOfBothMenus) {
    set(59, 4, "1");
    set(59, 5, "10");
    set(46, 47, "1000");   // comparable 5 (column 3 of menu B)
    set(45, 27, "50000");
    show('A', 'P', 2);
    leave(29, 8, "905");
    EXPECT_EQ(get(29, 28), "   110");   // 105 to tens, half away from zero
    EXPECT_EQ(get(46, 48), "  -100");   // -95
    EXPECT_EQ(get(46, 74), "   -100");  // its totals
    EXPECT_EQ(get(29, 48), "");         // comparable 2 has no GBA
    // The comparables are worked through by grid column, so the cursor's own column has to be back
    // at the subject's 1 afterwards.
    EXPECT_EQ(entry.grid_column, 1);
}

// The unit lines pair a count with the rooms of one unit: 2 units of 5 and 1 of 4 make 3 units and
// 2 x 5 + 1 x 4 = 14 rooms.
TEST_F(Gba, RatiosOfTheSubject) {
    set(28, 3, "180000");
    set(29, 8, "1200");
    set(28, 5, "1500");
    set(30, 1, "2");
    set(30, 2, "5");
    set(30, 6, "1");
    set(30, 7, "4");
    show('A', 'F', 3);
    price_per_gba(0, hook_key::recalculate);
    gross_rent_multiplier(0, hook_key::recalculate);
    price_per_unit(0, hook_key::recalculate);
    price_per_room(0, hook_key::recalculate);
    EXPECT_EQ(get(28, 4), "  150.00");
    EXPECT_EQ(get(28, 6), " 120.00");
    EXPECT_EQ(get(28, 7), "     60000");   // 3 units
    EXPECT_EQ(get(28, 8), "     12857");   // 14 rooms
    set(28, 5, "");
    // An empty rent would be a divisor of 0; the ratio is written as 0.00 instead.
    gross_rent_multiplier(0, hook_key::recalculate);
    EXPECT_EQ(get(28, 6), "   0.00");
}

TEST_F(Gba, RatiosOfAComparableFollowItsPrice) {
    set(29, 27, "1000");
    set(28, 17, "800");
    set(30, 28, "2");
    set(30, 29, "5");
    set(30, 34, "1");
    set(30, 35, "4");
    show('A', 'Q', 1);
    // Leaving the price alone refreshes all four ratios: 120000 over 1000, over 800, over 3 units
    // and over 14 rooms.
    leave(28, 15, "120000");
    EXPECT_EQ(get(28, 16), "  120.00");
    EXPECT_EQ(get(28, 18), " 150.00");
    EXPECT_EQ(get(28, 19), "     40000");
    EXPECT_EQ(get(28, 20), "      8571");
    const field_item& f = form_field(28, 16);
    EXPECT_EQ(screen_text(f.value_row, f.value_col, 8), "  120.00");
    // a unit line of page 3 changes the ratios of units and rooms
    show('A', 'Q', 3);
    // Now there are 2 + 3 = 5 units and 2 x 5 + 3 x 4 = 22 rooms.
    leave(30, 34, "3");
    EXPECT_EQ(get(28, 19), "     24000");
    EXPECT_EQ(get(28, 20), "      5455");   // 120000 / 22
    set(30, 28, "");
    set(30, 34, "");
    leave(30, 40, "");
    // With the other counts empty, this single unit is the whole divisor; once it is emptied too,
    // no units give 0.
    leave(30, 46, "1");
    EXPECT_EQ(get(28, 19), "    120000");
    leave(30, 46, "");
    EXPECT_EQ(get(28, 19), "         0");
}

}  // namespace
