#include "calc/cost_approach.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/calc_test_fixture.h"

namespace {

constexpr int ah = 19, av = 34, bo = 59;   // cost page, reconciliation, options

struct CostApproach : calc_test::OfficeZeros {
    void SetUp() override {
        OfficeZeros::SetUp();
        stand_on('A', 'H', 1, 0);
    }
    // A filled page: two cost lines, an extra and a porch, percent depreciation,
    // site improvements and site value.
    void fill_page(const char* functional_after) {
        put(ah, 1, "1500");
        put(ah, 2, "85.50");
        put(ah, 4, "800");
        put(ah, 5, "20.25");
        put(ah, 6, "       16200");
        put(ah, 14, "5000");
        put(ah, 22, "3500");
        put(ah, 25, "X");
        put(ah, 29, "10");
        put(ah, 30, "4");
        put(ah, 31, "2");
        put(ah, 37, "4000");
        put(ah, 38, "30000");
        put(bo, 7, functional_after);
    }
    std::string cost(int item) { return val(ah, item); }
};

// Leaving the first square feet recomputes everything below it; each result
// carries its field's rounding into the next (whole dollars and percents).
TEST_F(CostApproach, SquareFeetRecomputeTheWholePage) {
    struct {
        const char* functional_after;
        const char *functional_dollars, *total_depreciation, *depreciated, *indicated, *reconciled;
    } cases[] = {
        // 152950 new; 10% = 15295, 4% = 6118, 2% = 3059
        {"n", "  6118", "       24472", "      128478", "      162500", "    162500"},
        // functional on 152950 - 15295 = 137655: 5506.2
        {"y", "  5506", "       23860", "      129090", "      163100", "    163100"},
    };
    for (const auto& c : cases) {
        fill_page(c.functional_after);
        leave(ah, 1, "1500 ", 2);
        EXPECT_EQ(cost(3), "      128250");
        EXPECT_EQ(cost(6), "       16200");
        EXPECT_EQ(cost(23), "      152950");
        EXPECT_EQ(cost(32), " 15295");
        EXPECT_EQ(cost(33), c.functional_dollars) << c.functional_after;
        EXPECT_EQ(cost(34), "  3059");
        EXPECT_EQ(cost(35), c.total_depreciation) << c.functional_after;
        EXPECT_EQ(cost(36), c.depreciated) << c.functional_after;
        EXPECT_EQ(cost(39), c.indicated) << c.functional_after;
        EXPECT_EQ(val(av, 3), c.reconciled) << c.functional_after;
    }
}

// With "Enter:" on dollars, a change above the depreciation recomputes the
// percentages from the dollars, and the dollars stay as typed.
TEST_F(CostApproach, DollarEntryRecomputesThePercentages) {
    put(ah, 3, "150000");
    put(ah, 24, "X");
    put(ah, 32, "15000");
    put(ah, 33, "5000");
    put(ah, 34, "");
    leave(ah, 3, "150000 ", 4);
    EXPECT_EQ(cost(3), "150000 ");   // typed by hand: kept
    EXPECT_EQ(cost(23), "      150000");
    EXPECT_EQ(cost(29), "    10");
    EXPECT_EQ(cost(30), "     3");   // 3.33
    EXPECT_EQ(cost(31), "");         // 0 shows as an empty field
    EXPECT_EQ(cost(32), "15000");
    EXPECT_EQ(cost(35), "       20000");
    EXPECT_EQ(cost(36), "      130000");
    EXPECT_EQ(cost(39), "      130000");
}

// Which depreciation lines one changed field recomputes, by the option that
// takes the functional line from what the physical leaves.
TEST_F(CostApproach, DepreciationRunFollowsTheChangedFieldAndTheOption) {
    struct {
        int item;
        const char* functional_after;
        const char *physical, *functional, *external;   // the other side of each line
    } cases[] = {
        // 100000 new, physical 20% or 20000, functional 10%, external 5%;
        // a field not recomputed keeps its text as typed
        {30, "y", "20000", "  8000", "3000"},     // 10% of 80000
        {30, "n", "20000", " 10000", "3000"},     // 10% of 100000
        {29, "n", " 25000", "1000", "3000"},      // physical 25%: only its dollars
        {29, "y", " 25000", "  7500", "  5000"},  // and on to functional (of 75000) and external
        {33, "y", "20", "     5", "5"},           // 4000 of 80000
        {32, "y", "    20", "     5", "     5"},  // and on: 4000 of 80000, 5000 of 100000
    };
    for (const auto& c : cases) {
        put(ah, 23, "100000");
        put(ah, 29, c.item == 29 ? "25" : "20");
        put(ah, 30, "10");
        put(ah, 31, "5");
        put(ah, 32, "20000");
        put(ah, 33, c.item >= 32 ? "4000" : "1000");
        put(ah, 34, c.item == 32 ? "5000" : "3000");
        put(bo, 7, c.functional_after);
        recalc_cost_approach(c.item - 1, hook_key::recalculate);
        const bool percent = c.item < 32;
        EXPECT_EQ(cost(percent ? 32 : 29), c.physical) << c.item << c.functional_after;
        EXPECT_EQ(cost(percent ? 33 : 30), c.functional) << c.item << c.functional_after;
        EXPECT_EQ(cost(percent ? 34 : 31), c.external) << c.item << c.functional_after;
    }
}

TEST_F(CostApproach, AZeroBaseGivesZeroPercent) {
    put(ah, 24, "X");
    put(ah, 32, "5000");
    put(ah, 29, "12");
    recalc_cost_approach(21, hook_key::recalculate);   // from the last amount: the total new is 0
    EXPECT_EQ(cost(23), "           0");
    EXPECT_EQ(cost(29), "");
    EXPECT_EQ(cost(35), "        5000");
    EXPECT_EQ(cost(36), "       -5000");
}

// The indicated value is rounded half away from zero to the Options step (100 when empty or 0).
TEST_F(CostApproach, IndicatedValueRoundsToTheOptionStep) {
    struct {
        const char *step, *sum, *indicated;
    } cases[] = {
        {"", "250", "         300"},        {"0", "249", "         200"},
        {"1000", "162478", "      162000"}, {"1000", "162500", "      163000"},
        {"500", "12250", "       12500"},  {"1", "1234", "        1234"},
        {"-100", "250", "         300"},    // a step typed with a sign rounds as without it
    };
    for (const auto& c : cases) {
        put(bo, 2, c.step);
        put(ah, 37, c.sum);
        recalc_cost_approach(36, hook_key::recalculate);
        EXPECT_EQ(cost(39), c.indicated) << c.step << " " << c.sum;
        EXPECT_EQ(val(av, 3), std::string(c.indicated).substr(2)) << c.step << " " << c.sum;
    }
}

// An indicated value typed by hand stays as typed and goes to the reconciliation.
TEST_F(CostApproach, TypedIndicatedValueIsCopied) {
    put(ah, 36, "100000");
    leave(ah, 39, "  98765", 40);
    EXPECT_EQ(cost(39), "  98765");
    EXPECT_EQ(val(av, 3), "     98765");
}

// Changing the "Enter:" choice recomputes only the depreciation total and what lies below it.
TEST_F(CostApproach, EnterChoiceRecomputesOnlyTheTotals) {
    put(ah, 3, "50000");
    put(ah, 23, "90000");   // stale on purpose: not recomputed
    put(ah, 29, "50");
    put(ah, 32, "1000");
    put(ah, 33, "2000");
    put(ah, 34, "3000");
    leave(ah, 24, "X", 25);
    EXPECT_EQ(cost(23), "90000");
    EXPECT_EQ(cost(29), "50");
    EXPECT_EQ(cost(35), "        6000");
    EXPECT_EQ(cost(36), "       84000");
    EXPECT_EQ(cost(39), "       84000");
    EXPECT_EQ(val(av, 3), "     84000");
}

// A field left as it was recomputes nothing, not even the copy to the reconciliation.
TEST_F(CostApproach, UnchangedFieldRecomputesNothing) {
    fill_page("n");
    put(av, 3, "999");
    leave(ah, 1, "1500", 2);
    EXPECT_EQ(cost(3), "");
    EXPECT_EQ(cost(39), "");
    EXPECT_EQ(val(av, 3), "999");
}

// While the first line is not applicable, a carried square-feet figure keeps
// the mark and the indicated value is 0; a typed price makes it applicable again.
TEST_F(CostApproach, NotApplicableFirstLine) {
    put(ah, 3, "         N/A");
    put(ah, 38, "30000");
    put(ah, 1, "GLA   1500");
    recalc_cost_approach(0, hook_key::recalculate);
    EXPECT_EQ(cost(3), "         N/A");
    EXPECT_EQ(cost(23), "           0");
    EXPECT_EQ(cost(39), "           0");
    EXPECT_EQ(val(av, 3), "");   // the reconciliation's style shows 0 as empty

    leave(ah, 2, "500", 3);
    EXPECT_EQ(cost(3), "      750000");
    EXPECT_EQ(cost(39), "      780000");
}

// Results are drawn at once on the cost page, and not while another page is on screen.
TEST_F(CostApproach, ResultsAreDrawnOnlyOnTheCostPage) {
    put(ah, 37, "1234");
    recalc_cost_approach(36, hook_key::recalculate);
    EXPECT_EQ(screen_text(21, 53, 12), "        1200");

    video::reset();
    stand_on('A', 'F', 3, 0);   // the room list calls in from its own page
    put(ah, 37, "4321");
    recalc_cost_approach(36, hook_key::recalculate);
    EXPECT_EQ(cost(39), "        4300");
    EXPECT_EQ(screen_text(21, 53, 12), std::string(12, ' '));
}

}  // namespace
