#include "calc/income_approach.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/calc_test_fixture.h"

namespace {

constexpr int au = 33, av = 34, bo = 59;   // income page, reconciliation, options

struct IncomeApproach : calc_test::OfficeZeros {
    void SetUp() override {
        OfficeZeros::SetUp();
        stand_on('A', 'U', 1, 0);
    }
};

// Rent times multiplier, rounded half away from zero to the Options step (1 when empty or 0).
TEST_F(IncomeApproach, ValueRoundsToTheOptionStep) {
    struct {
        const char *rent, *multiplier, *step, *value, *reconciled;
    } cases[] = {
        {"90", "2.5", "", "        225", "       225"},
        {"90", "2.5", "100", "        200", "       200"},
        {"90", "2.5", "50", "        250", "       250"},     // 4.5 steps go to 5
        {"90", "2.5", "-50", "        250", "       250"},    // the sign of a step is not read
        {"1100", "100.55", "0", "     110605", "    110605"},  // 110605.0
        {"1234", "", "", "", ""},                              // no multiplier: 0 shows empty
    };
    for (const auto& c : cases) {
        put(au, 1, c.rent);
        put(au, 2, c.multiplier);
        put(bo, 8, c.step);
        EXPECT_EQ(recalc_income_approach(1, hook_key::recalculate), 1);
        EXPECT_EQ(val(au, 3), c.value) << c.rent << " x " << c.multiplier << " by " << c.step;
        EXPECT_EQ(val(av, 2), c.reconciled) << c.rent << " x " << c.multiplier << " by " << c.step;
    }
}

// A value typed into the result is copied as it stands and stays until the rent or multiplier changes.
TEST_F(IncomeApproach, TypedValueIsCopiedAndKept) {
    put(au, 1, "90");
    put(au, 2, "2.5");
    leave(au, 3, "  1234", 4);
    EXPECT_EQ(val(au, 3), "  1234");
    EXPECT_EQ(val(av, 2), "      1234");

    leave(au, 1, "100", 2);
    EXPECT_EQ(val(au, 3), "        250");
    EXPECT_EQ(val(av, 2), "       250");
}

TEST_F(IncomeApproach, UnchangedRentRecomputesNothing) {
    put(au, 1, "90");
    put(au, 2, "2.5");
    put(av, 2, "7");
    leave(au, 1, "90", 2);
    EXPECT_EQ(val(au, 3), "");
    EXPECT_EQ(val(av, 2), "7");
}

// The rent schedule calls in from its own page: the value is computed but drawn only on the income page.
TEST_F(IncomeApproach, ResultIsDrawnOnlyOnTheIncomePage) {
    put(au, 1, "90");
    put(au, 2, "2.5");
    recalc_income_approach(0, hook_key::recalculate);
    EXPECT_EQ(screen_text(6, 36, 11), "        225");

    video::reset();
    stand_on('A', 'O', 1, 0);
    put(au, 2, "3");
    recalc_income_approach(0, hook_key::recalculate);
    EXPECT_EQ(val(au, 3), "        270");
    EXPECT_EQ(screen_text(6, 36, 11), std::string(11, ' '));
}

}  // namespace
