#include "calc/rent_schedule.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/calc_test_fixture.h"

namespace {

constexpr int ao = 26, ap = 28, au = 33, av = 34, bo = 59;   // rent schedule, sales grid 1, income, ...

struct RentSchedule : calc_test::OfficeZeros {
    void SetUp() override {
        OfficeZeros::SetUp();
        stand_on('A', 'O', 1, 0);
    }
    std::string rent(int item) { return val(ao, item); }
    // Leave an item of the rent schedule after typing a text into it.
    static void type_in(int item, const char* typed) { leave(ao, item, typed, item + 1); }
};

TEST_F(RentSchedule, CountValueOfAUnitsField) {
    struct {
        const char* text;
        double count;
    } cases[] = {
        {"2", 2}, {"A", 1}, {"", 0}, {" 3 ", 3}, {"2A", 1}, {"   ", 0}, {"K", 1}, {"-", 1}, {"X", 1},
    };
    for (const auto& c : cases) {
        put(ao, 1, c.text);
        EXPECT_DOUBLE_EQ(field_count_value(form_field(ao, 1)), c.count) << '"' << c.text << '"';
    }
}

// Leaving the units of a line runs every stage and hands the total on to
// the sales grid and the income approach.
TEST_F(RentSchedule, UnitsRunEveryStage) {
    put(ao, 4, "1");      // vacant
    put(ao, 5, "500");    // actual, unfurnished
    put(ao, 8, "550");    // estimated, unfurnished
    put(ao, 21, "A");     // line 3: a mark is one unit
    put(ao, 29, "600");   // estimated, furnished
    put(ao, 30, "600");   // its total as it stood
    put(ao, 46, "150");   // other income
    put(au, 2, "100.5");
    type_in(1, "2");
    EXPECT_EQ(rent(41), "  3");
    EXPECT_EQ(rent(42), "");      // the vacant total is not a stage of the units
    EXPECT_EQ(rent(7), "     500");
    EXPECT_EQ(rent(43), "      500");
    EXPECT_EQ(rent(10), "   1100");
    EXPECT_EQ(rent(44), "    1700");
    EXPECT_EQ(rent(51), "     1850");
    EXPECT_EQ(rent(50), "");      // no estimated vacancy
    EXPECT_EQ(val(ap, 5), std::string(form_field(ap, 5).length - 4, ' ') + "1850");
    EXPECT_EQ(val(au, 1), "      1850");
    EXPECT_EQ(val(au, 3), "     185925");   // 1850 x 100.5
    EXPECT_EQ(val(av, 2), "    185925");
}

// Which stages leaving each kind of item runs: every computed item starts
// out marked, and what a stage did not write keeps its mark.
TEST_F(RentSchedule, TheFieldLeftSelectsTheStages) {
    constexpr const char* mark = "9";
    struct {
        int item;
        const char* typed;
        const char *units, *vacant, *actual, *actual_total, *estimated, *estimated_total, *gross, *grid;
    } cases[] = {
        {11, "2", "  2", mark, "     600", "      600", "    800", "     800", "      800", "800"},
        {14, "1", mark, "  1", "     300", "      300", "    800", "     800", "      800", "800"},
        {15, "300", mark, mark, "     600", "      600", mark, mark, mark, "9"},
        {17, "250", mark, mark, "250", "      250", mark, mark, mark, "9"},   // typed total kept
        {18, "400", mark, mark, mark, mark, "    800", "     800", "      800", "800"},
        {12, "01/01/99", mark, mark, mark, mark, mark, mark, mark, ""},     // lease dates: nothing
        {46, "9", mark, mark, mark, mark, mark, mark, "       18", "18"},
        {51, "77", mark, mark, mark, mark, mark, mark, "77", "77"},
        {45, "laundry", mark, mark, mark, mark, mark, mark, mark, ""},
    };
    for (const auto& c : cases) {
        blank_all_screens();
        for (int item : {17, 20, 41, 42, 43, 44, 51}) put(ao, item, mark);
        put(ao, 11, "2");
        put(ao, 15, "300");
        put(ao, 18, "400");
        put(ao, 14, "");
        put(ao, c.item, "");   // what the item held before it was typed
        type_in(c.item, c.typed);
        const std::string at = std::to_string(c.item);
        EXPECT_EQ(rent(41), c.units) << at;
        EXPECT_EQ(rent(42), c.vacant) << at;
        EXPECT_EQ(rent(17), c.actual) << at;
        EXPECT_EQ(rent(43), c.actual_total) << at;
        EXPECT_EQ(rent(20), c.estimated) << at;
        EXPECT_EQ(rent(44), c.estimated_total) << at;
        EXPECT_EQ(rent(51), c.gross) << at;
        std::string grid = val(ap, 5);
        grid.erase(0, grid.find_first_not_of(' ') == std::string::npos ? grid.size() : grid.find_first_not_of(' '));
        EXPECT_EQ(grid, c.grid) << at;
    }
}

// The rent per unit is the one of the two filled in; both filled give 0, as do
// more vacant units than units.
TEST_F(RentSchedule, RatePerUnit) {
    struct {
        const char *units, *vacant, *unfurnished, *furnished, *total;
    } cases[] = {
        {"2", "1", "500", "", "     500"}, {"2", "", "", "700", "    1400"}, {"2", "", "500", "700", ""},
        {"1", "2", "500", "", ""},          {"", "", "500", "", ""},
    };
    for (const auto& c : cases) {
        put(ao, 1, c.units);
        put(ao, 4, c.vacant);
        put(ao, 6, c.furnished);
        put(ao, 5, "1");
        type_in(5, c.unfurnished);
        EXPECT_EQ(rent(7), c.total) << c.units << "/" << c.vacant << " " << c.unfurnished << "|" << c.furnished;
    }
}

// The estimated vacancy: the estimated rents total x percent x 12 / 100 while a percent is given; emptying
// the percent empties it.
TEST_F(RentSchedule, EstimatedVacancyInDollars) {
    put(ao, 44, "2000");
    type_in(49, "5");
    EXPECT_EQ(rent(50), "      1200");
    EXPECT_EQ(rent(51), "     2000");   // the vacancy is not subtracted

    type_in(49, "");
    EXPECT_EQ(rent(50), "");   // no percent, no amount from it
    put(ao, 50, "900");        // an amount typed without a percent
    put(ao, 46, "100");
    type_in(46, "150");
    EXPECT_EQ(rent(50), "900");   // kept
    EXPECT_EQ(rent(51), "     2150");
}

// A hand-typed line total is kept and counted; leaving a rent of the line again overwrites it.
TEST_F(RentSchedule, TypedTotalKeptUntilARentChanges) {
    put(ao, 1, "2");
    put(ao, 5, "500");
    put(ao, 17, "100");
    type_in(7, "450");
    EXPECT_EQ(rent(7), "450");
    EXPECT_EQ(rent(43), "      550");
    type_in(5, "520");
    EXPECT_EQ(rent(7), "    1040");
    EXPECT_EQ(rent(43), "     1140");
}

TEST_F(RentSchedule, UnchangedFieldRecomputesNothing) {
    put(ao, 5, "500");
    put(ao, 41, "9");
    put(ao, 51, "9");
    put(ap, 5, "9");
    type_in(1, "");
    EXPECT_EQ(rent(41), "9");
    EXPECT_EQ(val(ap, 5), "9");
}

}  // namespace
