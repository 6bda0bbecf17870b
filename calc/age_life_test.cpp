/*
 * Checks how an effective age becomes a remaining economic life and a depreciation percent. The
 * first two tests call the text and number helpers directly; the others mostly type into a field
 * through leave, which runs the exit hooks, and then read the two result fields. The percent is
 * age / (age + remaining life), so a changed age can move both results and a changed remaining
 * life moves the percent alone. Where a result field already holds a text, the carry mode of the
 * loader block comes into play.
 */
#include "calc/age_life.h"

#include "calc/calc_test_fixture.h"

namespace {

constexpr int af1 = 12, af5 = 15, ah1 = 19, bo1 = 59;

struct AgeLife : calc_test::Calc {
    void SetUp() override {
        Calc::SetUp();
        // With a life of 60 and the method field set to "y", an age of 10 gives 50 years and 10 /
        // 60, or 17 percent; the tests below start from this state.
        set_economic_life(60);
        put(bo1, 3, "y");
        stand_on('A', 'F', 1, 9);
    }
    std::string remaining() { return val(af5, 41); }
    std::string percent() { return val(ah1, 29); }
};

TEST_F(AgeLife, RemainingLifeTexts) {
    struct {
        int life;
        const char* age;
        // A range is answered with the life left after the second number first: "10-15" gives 60 -
        // 15 = 45, then 60 - 10 = 50. An age beyond the life stops at 0, and 100 - 2.5 = 97.5
        // rounds to 98.
        const char* expected;
    } cases[] = {
        {60, "10", "         50"},
        {60, "10-15", "45 - 50"},
        {60, "15-10", "50 - 45"},
        {60, "70", "          0"},
        {60, "5 10 15", ""},
        {60, "new", ""},
        {60, "", ""},
        {0, "10", "          0"},
        {-5, "10", "          0"},
        {100, "2.5", "         98"},
    };
    for (const auto& c : cases) {
        set_economic_life(c.life);
        EXPECT_EQ(remaining_life_text(c.age), c.expected) << c.life << " '" << c.age << "'";
    }
}

TEST_F(AgeLife, MidpointsAndPercent) {
    EXPECT_DOUBLE_EQ(range_midpoint("10"), 10);
    // A range counts as its middle, (10 + 15) / 2 = 12.5; three numbers or none count as 0.
    EXPECT_DOUBLE_EQ(range_midpoint("10-15"), 12.5);
    EXPECT_DOUBLE_EQ(range_midpoint("1 2 3"), 0);
    EXPECT_DOUBLE_EQ(range_midpoint(""), 0);
    EXPECT_EQ(age_life_percent(10, 50), "    17");
    EXPECT_EQ(age_life_percent(12.5, 47.5), "    21");
    EXPECT_EQ(age_life_percent(70, 0), "   100");
}

TEST_F(AgeLife, EffectiveAgeProposesRemainingLifeAndPercent) {
    struct {
        const char* age;
        const char* remaining;
        const char* percent;
    } cases[] = {
        {"10", "         50", "    17"},
        {"10-15", "45 - 50", "    21"},   // 12.5 / (12.5 + 47.5)
        {"70", "          0", "   100"},
        {"20", "         40", "    33"},
    };
    for (const auto& c : cases) {
        // The hooks must hand back index 9, which is item 10 counted from 0. Each case starts from
        // the results of the one before, so a carried proposal has to give way to the next.
        EXPECT_EQ(leave(af1, 9, c.age, 10), 9);
        EXPECT_EQ(remaining(), c.remaining) << c.age;
        EXPECT_EQ(percent(), c.percent) << c.age;
    }
}

TEST_F(AgeLife, WithoutTheMethodOnlyTheRemainingLifeIsCarried) {
    put(bo1, 3, "n");
    leave(af1, 9, "10", 10);
    EXPECT_EQ(remaining(), "         50");
    EXPECT_EQ(percent(), "");
}

// Three numbers, none, or an age left as it was: no proposal.
TEST_F(AgeLife, NothingIsProposedWithoutOneOrTwoNumbersOrAChange) {
    for (const char* before : {"", "10"}) {
        const char* typed = *before ? before : "5 10 15";
        put(af1, 9, before);
        leave(af1, 9, typed, 10);
        EXPECT_EQ(remaining(), "") << "'" << before << "' -> '" << typed << "'";
    }
    put(af1, 9, "5 10 15");
    leave(af1, 9, "", 10);
    EXPECT_EQ(remaining(), "");
}

TEST_F(AgeLife, RemainingLifeChangedRecomputesOnlyThePercent) {
    leave(af1, 9, "10", 10);
    // The page has to be changed first, because leave only sets the field index and the hooks run
    // for the current page.
    stand_on('A', 'F', 5, 41);
    leave(af5, 41, "40", 42);
    EXPECT_EQ(remaining(), "40");
    EXPECT_EQ(val(af1, 9), "10");
    // 10 / (10 + 40) = 20 percent.
    EXPECT_EQ(percent(), "    20");
}

TEST_F(AgeLife, RemainingLifeTypedByHandIsKeptUnlessTheCarryModeSaysSo) {
    leave(af1, 9, "10", 10);
    stand_on('A', 'F', 5, 41);
    leave(af5, 41, "30", 42);
    EXPECT_EQ(percent(), "    25");
    stand_on('A', 'F', 1, 9);
    carry_mode(0);
    leave(af1, 9, "20", 10);
    EXPECT_EQ(remaining(), "30");
    EXPECT_EQ(percent(), "    40") << "20 / (20 + 30): the percent follows the life that stands";
    carry_mode(2);
    leave(af1, 9, "25", 10);
    // Mode 2 replaces the typed 30 with 60 - 25 = 35.
    EXPECT_EQ(remaining(), "         35");
}

// Turning the method on: the old percent is the age over itself (100), so a
// percent already there counts as typed and the carry mode decides.
TEST_F(AgeLife, MethodTurnedOnFollowsTheCarryMode) {
    struct {
        int mode;
        const char* answer;
        const char* expected;
    } cases[] = {
        {0, "", "    25"}, {2, "", "    17"}, {1, "y", "    17"}, {1, "n", "    25"},
    };
    for (const auto& c : cases) {
        // All three fields are put back for each case, since a case may have overwritten the
        // percent.
        put(af1, 9, "10");
        put(af5, 41, "         50");
        put(ah1, 29, "    25");
        carry_mode(c.mode);
        // The answer is queued before the call because the question of mode 1 reads it from the
        // key queue.
        answer(c.answer);
        stand_on('B', 'O', 1, 3);
        EXPECT_EQ(age_life_depreciation(0, hook_key::recalculate), 0);
        EXPECT_EQ(percent(), c.expected) << "mode " << c.mode << " " << c.answer;
        // No question window may be left open, whichever way the case went.
        EXPECT_EQ(window_level(), -1);
    }
    // The carry mode is still 1 from the last case, yet no further answer is queued: an empty
    // field needs no question.
    put(ah1, 29, "");
    age_life_depreciation(0, hook_key::recalculate);
    EXPECT_EQ(percent(), "    17") << "an empty percent is written";
}

}  // namespace
