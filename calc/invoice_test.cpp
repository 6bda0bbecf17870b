/*
 * Types into the invoice page one field at a time and checks which figures each exit recomputes
 * and which it leaves alone. Results are read back as stored text, so typed entries such as "1000"
 * can be told from computed ones such as "    100.00". The helper leave takes items from 1 but
 * returns an index from 0, one below the item moved to.
 */
#include "calc/invoice.h"

#include "calc/calc_test_fixture.h"

namespace {

constexpr int bk = 54;   // the invoice page's screen

struct Invoice : calc_test::Calc {
    void SetUp() override {
        Calc::SetUp();
        stand_on('B', 'K', 1, 7);
    }
    std::string total() { return val(bk, 17); }
    std::string tax() { return val(bk, 19); }
    std::string due() { return val(bk, 21); }
};

// First 100 + 7.50 - 100 paid leaves 7.50; then 350 + 26.25 - 100 leaves 276.25; last 360 + 27 -
// 100 leaves 287.
TEST_F(Invoice, AmountsGiveTotalTaxAndDueFromTheTaxAsStored) {
    put(bk, 18, "7.5");
    put(bk, 20, "100");
    EXPECT_EQ(leave(bk, 8, "100", 9), 8);
    EXPECT_EQ(total(), "    100.00");
    EXPECT_EQ(tax(), "      7.50");
    EXPECT_EQ(due(), "      7.50");
    EXPECT_EQ(leave(bk, 10, "250", 11), 10);
    EXPECT_EQ(total(), "    350.00");
    EXPECT_EQ(tax(), "     26.25");
    EXPECT_EQ(due(), "    276.25");
    // The last amount runs the total and then the due again: the same due.
    EXPECT_EQ(leave(bk, 16, "10", 17), 16);
    EXPECT_EQ(total(), "    360.00");
    EXPECT_EQ(tax(), "     27.00");
    EXPECT_EQ(due(), "    287.00");
}

// Each step builds on the typed value before it: 1000 + 75 - 100 = 975, then 1000 + 30 - 100 =
// 930, then 1000 + 30 - 1500 = -470, so the due may go negative.
TEST_F(Invoice, HandTypedTotalOrTaxRecomputesOnlyWhatFollows) {
    put(bk, 8, "    100.00");
    put(bk, 10, "    250.00");
    put(bk, 17, "    350.00");
    put(bk, 18, "7.5");
    put(bk, 20, "100");
    leave(bk, 17, "1000", 18);
    EXPECT_EQ(total(), "1000") << "the typed total stands; the amounts are not summed again";
    EXPECT_EQ(tax(), "     75.00");
    EXPECT_EQ(due(), "    975.00");
    leave(bk, 19, "30", 20);
    EXPECT_EQ(tax(), "30");
    EXPECT_EQ(due(), "    930.00");
    leave(bk, 20, "1500", 21);
    EXPECT_EQ(due(), "   -470.00");
}

TEST_F(Invoice, UnchangedAmountChangesNothing) {
    put(bk, 8, "    100.00");
    // This total disagrees with the amount on purpose: any recalculation would turn it into
    // 100.00.
    put(bk, 17, "    999.00");
    leave(bk, 8, "    100.00", 9);
    EXPECT_EQ(total(), "    999.00");
    EXPECT_EQ(tax(), "");
}

// 5 percent of 2.50 is 0.125, stored as 0.13, and the due adds that stored figure.
TEST_F(Invoice, HalfCentTaxRoundsUp) {
    put(bk, 18, "5");
    leave(bk, 8, "2.50", 9);
    EXPECT_EQ(tax(), "      0.13");
    EXPECT_EQ(due(), "      2.63");
}

TEST_F(Invoice, EmptyLinesAreSkippedOnlyOnAForwardMove) {
    struct {
        const char* description;
        const char* amount;
        int next_item;
        key_code key;
        int expected_item;
    } cases[] = {
        {"", "", 8, key::enter, 17},          // to the total
        {"", "", 8, key::tab, 8},             // Tab moves normally
        {"", "", 6, key::up, 6},              // backward
        {"Appraisal", "", 8, key::enter, 8},  // a description
        {"", "  100.00", 8, key::enter, 8},   // an amount beside it
    };
    for (const auto& c : cases) {
        put(bk, 8, c.amount);
        // The description starts filled, so an empty one in a case comes from the exit itself.
        put(bk, 7, "x");
        EXPECT_EQ(leave(bk, 7, c.description, c.next_item, c.key) + 1, c.expected_item)
            << "'" << c.description << "' '" << c.amount << "' key " << c.key;
    }
}

}  // namespace
