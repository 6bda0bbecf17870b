#include "calc/room_list.h"

#include <gtest/gtest.h>

#include "calc/calc_test_fixture.h"

namespace {

TEST(BathTotal, PartialBathRule) {
    struct {
        std::array<bath_line, 4> lines;
        const char* expected;
    } cases[] = {
        {{{{2, "1.5"}, {1, "1"}}}, "  3.5+"},     // two half baths: the plus
        {{{{1, "1.75"}}}, "  1.75"},
        {{{{2, "1.75"}}}, "     4"},             // several three-quarter baths count as full
        {{{{1, "2.25"}, {1, "1.25"}}}, " 3.25+"},
        {{{{1, "1.75"}, {1, "1.25"}}}, "  3.25"},
        {{{{1, "1.75"}, {2, "1.25"}}}, " 4.25+"},  // 3 full, a three-quarter and a quarter
        {{{{1, "1.5"}, {1, "1.25"}}}, "  2.5+"},  // a half and a quarter
        {{{{1, "1.5"}, {1, "2.75"}}}, "   4.5"},
        {{{{1, "1.25"}}}, "  1.25"},
        {{{{1, "2+"}}}, "    2+"},
        {{{{1, " 1.5 + "}}}, "  1.5+"},
        {{{{1, "9.75"}, {1, "1+"}}}, "10.75+"},
        {{{{1, "99.75"}, {1, "1+"}}}, "100.75"},  // no room left for the plus
        {{{{0, "3+"}, {1, "2"}}}, "     2"},       // a line without units adds nothing
        {{{{1, "1.3"}}}, "     1"},                // an odd fraction adds nothing
        {{{{1, ""}, {0, nullptr}}}, "     0"},
    };
    for (const auto& c : cases) EXPECT_EQ(bath_total_text(c.lines, 6), c.expected) << c.expected;
}

struct RoomList : calc_test::BlankReport {
    // Items (from 1) of the room list page.
    static int at(int line, int offset) { return 14 * (line - 1) + offset; }
    void SetUp() override {
        BlankReport::SetUp();
        show('A', 'F', 3);
        // line 1: 2 units of Liv, Din, Kit and 2 bedrooms, 1.5 baths, 900 sq ft
        for (auto [o, t] : {std::pair{4, "1"}, {5, "1"}, {6, "1"}, {9, "2"}, {10, "1.5"}, {13, "900"}})
            set(13, at(1, o), t);
        // line 2: 1 unit of Liv, Kit and 1 bedroom, 1 bath, 700 sq ft
        for (auto [o, t] : {std::pair{1, "1"}, {4, "1"}, {6, "1"}, {9, "1"}, {10, "1"}, {13, "700"}, {14, "700"}})
            set(13, at(2, o), t);
        set(28, 3, "300000");
    }
};

TEST_F(RoomList, UnitsOfALineRecomputeEveryTotalAndCarryThem) {
    EXPECT_EQ(leave(13, at(1, 1), "2"), at(1, 1));
    EXPECT_EQ(get(13, 57), " 13");   // 2 x 5 + 3
    EXPECT_EQ(get(13, 58), "  5");
    EXPECT_EQ(get(13, 59), "  3.5+");
    EXPECT_EQ(get(13, at(1, 14)), "   1800");
    EXPECT_EQ(get(13, 60), "  2500");
    const field_item& gba = form_field(13, 60);
    EXPECT_EQ(screen_text(gba.value_row, gba.value_col, 6), "  2500");
    // the comparable listings' subject column
    EXPECT_EQ(get(6, 6), " 3");
    EXPECT_EQ(get(6, 7), "13");
    EXPECT_EQ(get(6, 8), " 5");
    EXPECT_EQ(get(6, 9), "3.5+");
    EXPECT_EQ(get(6, 4), "2500 Sq.Ft.");
    // the sales grid and the cost approach
    EXPECT_EQ(get(29, 8), "    2500");
    EXPECT_EQ(get(19, 1), "GLA   2500");
    EXPECT_EQ(entry.grid_column, 0);
    // the unit line copied into the rental and sales grids
    EXPECT_EQ(get(30, 1), "2");
    EXPECT_EQ(get(30, 2), " 5");
    EXPECT_EQ(get(30, 3), "2");
    EXPECT_EQ(get(30, 4), "1.5");
    EXPECT_EQ(get(22, 10), " 5");
    EXPECT_EQ(get(22, 11), "2");
    EXPECT_EQ(get(22, 12), "1.5");
    EXPECT_EQ(get(22, 13), "  900");
    EXPECT_EQ(get(28, 7), "    150000");   // two units in the sales grid so far
    EXPECT_EQ(get(28, 8), "     30000");   // ten rooms
}

TEST_F(RoomList, EachKindOfFieldRecomputesItsOwnTotals) {
    leave(13, at(1, 1), "2");
    set(13, 57, "x");
    set(13, 58, "x");
    set(13, 59, "x");
    leave(13, at(1, 7), "1");   // a den: rooms only
    EXPECT_EQ(get(13, 57), " 15");
    EXPECT_EQ(get(13, 58), "x");
    EXPECT_EQ(get(13, 59), "x");
    EXPECT_EQ(get(6, 7), "15");
    leave(13, at(2, 10), "2.5");   // baths only: 4 full and 3 halves
    EXPECT_EQ(get(13, 58), "x");
    EXPECT_EQ(get(13, 59), "  4.5+");
    leave(13, at(2, 9), "2");
    EXPECT_EQ(get(13, 58), "  6");
    EXPECT_EQ(get(6, 8), " 6");
}

TEST_F(RoomList, LeavingALineTotalKeepsItButRecomputesTheGba) {
    leave(13, at(1, 1), "2");
    leave(13, at(1, 14), "1500");
    EXPECT_EQ(get(13, at(1, 14)), "1500");
    EXPECT_EQ(get(13, 60), "  2200");
    EXPECT_EQ(get(6, 4), "2200 Sq.Ft.");
    // square feet per unit recompute the line's total
    leave(13, at(1, 13), "1000");
    EXPECT_EQ(get(13, at(1, 14)), "   2000");
    EXPECT_EQ(get(13, 60), "  2700");
}

TEST_F(RoomList, TotalsTypedByHandAreCarried) {
    leave(13, 57, "12");
    EXPECT_EQ(get(6, 7), "12");
    leave(13, 59, "   2.5");
    EXPECT_EQ(get(6, 9), "2.5");
    leave(13, 60, "1999");
    EXPECT_EQ(get(6, 4), "1999 Sq.Ft.");
    EXPECT_EQ(get(29, 8), "    1999");
    EXPECT_EQ(get(30, 1), "");   // a total copies no unit line
}

TEST_F(RoomList, UnchangedFieldDoesNothing) {
    set(13, at(1, 1), "2");
    leave(13, at(1, 1), "2");
    EXPECT_EQ(get(13, 57), "");
    EXPECT_EQ(get(6, 6), "");
    EXPECT_EQ(get(30, 1), "");
}

TEST_F(RoomList, BathTotalReachesTheListingsWhole) {
    struct {
        const char *units_1, *baths_1, *units_2, *baths_2, *listed;
    } cases[] = {
        {"1", "1.75", "", "", "1.75"},
        {"1", "3.25+", "", "", "3.25+"},
        {"1", "3.5+", "", "", "3.5+"},
        {"4", "2.25", "1", "1.75", "10.25+"},  // the widest total text
    };
    for (const auto& c : cases) {
        set(13, at(1, 1), c.units_1);
        set(13, at(2, 1), c.units_2);
        set(13, at(2, 10), c.baths_2);
        leave(13, at(1, 10), c.baths_1);
        EXPECT_EQ(get(6, 9), c.listed) << c.baths_1;
    }
}

TEST_F(RoomList, BathTextTooWideForTheGridsIsStarred) {
    leave(13, at(1, 10), "1.75");
    EXPECT_EQ(get(22, 12), "***");
    EXPECT_EQ(get(30, 4), "***");
}

TEST_F(RoomList, GbaAdjustsTheComparablesOfBothMenus) {
    set(59, 4, "10");
    set(29, 27, "2400");   // comparable 1
    set(46, 67, "2600");   // comparable 6
    leave(13, at(1, 1), "2");
    EXPECT_EQ(get(29, 28), "  1000");
    EXPECT_EQ(get(46, 68), " -1000");
    EXPECT_EQ(get(28, 4), "  120.00");   // 300000 / 2500 sq ft
}

TEST_F(RoomList, CarryIntoTheCostApproachFollowsTheSetting) {
    struct {
        int mode;
        const char* before;
        const char* after;
    } cases[] = {
        {0, "", "GLA   2500"},             // an empty field is always written
        {0, "GLA   1800", "GLA   2500"},   // it holds the last carry (GBA 1800)
        {0, "by hand", "by hand"},
        {3, "by hand", "by hand"},
        {2, "by hand", "GLA   2500"},
    };
    for (const auto& c : cases) {
        setting(lb::carry_forward, c.mode);
        set(13, at(1, 1), "");
        set(13, at(1, 14), "1100");
        set(13, 60, "1800");
        set(19, 1, c.before);
        leave(13, at(1, 1), "2");
        EXPECT_EQ(get(19, 1), c.after) << c.mode << " " << c.before;
    }
}

}  // namespace
