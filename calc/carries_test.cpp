#include "calc/carries.h"

#include <initializer_list>
#include <vector>

#include "calc/calc_test_fixture.h"
#include "engine/page_engine.h"

namespace {

constexpr int aa1 = 1, ab1 = 3, ab2 = 4, ac1 = 6, af1 = 12, af4 = 14, af5 = 15, ai1 = 21, ap1 = 28, ap2 = 29,
              ap3 = 30, at1 = 31, av1 = 34, bl1 = 55;

std::string trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

struct Carries : calc_test::Calc {
    void SetUp() override {
        Calc::SetUp();
        carry_mode(0);
    }
    // The engine's edit of a group: the copies keep the group as it was when
    // the cursor came to it (not when it stayed on it), the boxes take the new
    // marks, the exit hooks run and the cursor goes to the next item.
    static int leave_group(int screen, int head, std::initializer_list<const char*> marks, int next_item) {
        save_before_editing_copies(load_table[screen - 1].fields, head - 1);
        entry.current_field = head - 1;
        int item = head;
        for (const char* m : marks) put(screen, item++, m);
        const int next = run_field_exit_hooks(next_item - 1, key::enter);
        entry.current_field = next_item - 1;
        return next;
    }
};

TEST_F(Carries, PhrasesOfRatingsAndLocation) {
    struct {
        std::vector<const char*> loc;    // three location boxes, or none for a rating alone
        std::vector<const char*> boxes;  // head and three members
        const char* expected;
    } cases[] = {
        {{"", "X", ""}, {"", "X", "", ""}, "Suburb/Avg."},
        {{"", "", ""}, {"", "X", "", ""}, "Average"},
        {{"X", "X", ""}, {"", "X", "", ""}, "Average"},
        {{"", "", "X"}, {"X", "", "", ""}, "Rural/Good"},
        {{"X", "", ""}, {"", "", "", "X"}, "Urban/Poor"},
        {{"", "X", ""}, {"Excellent", "", "", ""}, "Suburb/Excellent"},
        {{"", "X", ""}, {"   ", "", "", ""}, "Suburb"},
        {{"", "X", ""}, {"", "X", "X", ""}, "Suburb"},
        {{}, {"  Excellent", "", "", ""}, "Excellent"},
        {{}, {"", "X", "", ""}, "Average"},
        {{}, {"", "", "X", ""}, "Fair"},
        {{}, {"", "", "", ""}, ""},
    };
    for (const auto& c : cases) {
        std::string out;
        const auto& b = c.boxes;
        if (c.loc.empty())
            condition_word(out, b[0], b[1], b[2], b[3]);
        else
            location_word(out, c.loc[0], c.loc[1], c.loc[2], b[0], b[1], b[2], b[3]);
        EXPECT_EQ(out, c.expected) << c.expected;
    }
}

TEST_F(Carries, PhrasesOfDescriptions) {
    std::string out;
    design_appeal_text(out, "  Colonial  ", "X", "", "", "");
    EXPECT_EQ(out, "Colonial/Good");
    design_appeal_text(out, "", "", "X", "", "");
    EXPECT_EQ(out, "Average");

    struct {
        const char* percent;
        const char* finish;
        const char* expected;
    } basements[] = {{"50", "Finished", "50% Finished"}, {"", " Finished ", "Finished"}, {" 100 ", "", "100%"},
                     {"", "", ""}};
    for (const auto& c : basements) {
        basement_text(out, c.percent, c.finish);
        EXPECT_EQ(out, c.expected) << c.percent << "|" << c.finish;
    }

    struct {
        const char* type;
        const char* fuel;
        const char* central;
        const char* other;
        const char* expected;
    } heating[] = {
        {"FA", "Gas", "CENTRAL", "", "FA Gas-C/Air"},
        {"FA", "Gas", "None", "Fans", "FA Gas-Fans"},
        {"FA", "Gas", "Yes", "Fans", "FA Gas-C/Air"},
        {"FA", "Gas", "NO", "", "FA Gas"},
        {"FA", "Gas", "None.", "", "FA Gas"},
        {"FA", "Gas", "2 zones,no", "", "FA Gas"},
        {"FA", "Gas", "---", "", "FA Gas-C/Air"},  // no word at all still means central air
        {"", "Oil", "", "", "Oil"},
        {"HW", "", "", " Window", "HW-Window"},
        {"", "", "", "", ""},
    };
    for (const auto& c : heating) {
        heating_cooling_text(out, c.type, c.fuel, c.central, c.other);
        EXPECT_EQ(out, c.expected) << c.central << "|" << c.other;
    }
}

TEST_F(Carries, LocationGroupAndMarketAppealIntoTheSalesGrid) {
    put(ab2, 58, "X");  // appeal to market: Average
    stand_on('A', 'B', 1, 0);
    leave_group(ab1, 1, {"", "X", ""}, 4);
    EXPECT_EQ(val(ap2, 2), "Suburb/Avg.");

    // The cursor stays on the group: nothing is carried until it leaves.
    stand_on('A', 'B', 1, 0);
    leave_group(ab1, 1, {"X", "X", ""}, 1);
    EXPECT_EQ(val(ap2, 2), "Suburb/Avg.");
    leave_group(ab1, 1, {"X", "", ""}, 4);
    EXPECT_EQ(val(ap2, 2), "Urban/Avg.");  // the cell held the last carry: replaced even in keep mode

    stand_on('A', 'B', 2, 0);
    leave_group(ab2, 57, {"Excellent", "", "", ""}, 58);
    EXPECT_EQ(val(ap2, 2), "Urban/Excell");  // cut to the cell

    // A cell the appraiser typed over is kept in keep mode, replaced in overwrite mode.
    put(ap2, 2, "Downtown");
    leave_group(ab2, 57, {"", "", "X", ""}, 58);
    EXPECT_EQ(val(ap2, 2), "Downtown");
    carry_mode(2);
    leave_group(ab2, 57, {"", "", "", "X"}, 58);
    EXPECT_EQ(val(ap2, 2), "Urban/Poor");
}

TEST_F(Carries, RatingRowsOfTheImprovementAnalysis) {
    struct {
        int head;
        int screen;
        int item;
    } rows[] = {{1, ap2, 5}, {5, ap2, 7}, {9, ap3, 22}};
    for (const auto& r : rows) {
        stand_on('A', 'F', 5, 0);
        leave_group(af5, r.head, {"", "X", "", ""}, r.head + 4);
        EXPECT_EQ(val(r.screen, r.item), "Average") << r.head;
        leave_group(af5, r.head, {"Excellent", "", "", ""}, r.head + 4);
        EXPECT_EQ(val(r.screen, r.item), "Excellent") << r.head;
        leave_group(af5, r.head, {"Excellent", "", "", ""}, r.head + 4);  // unchanged
        leave_group(af5, r.head, {"", "", "X", "X"}, r.head);               // still on the row
        EXPECT_EQ(val(r.screen, r.item), "Excellent") << r.head;
    }
}

TEST_F(Carries, DesignAndAppealFollowBothPages) {
    stand_on('A', 'F', 5, 0);
    leave_group(af5, 37, {"X", "", "", ""}, 41);
    EXPECT_EQ(val(ap2, 4), "Good");
    stand_on('A', 'F', 1, 5);
    leave(af1, 5, "Ranch", 6);
    EXPECT_EQ(val(ap2, 4), "Ranch/Good");
    stand_on('A', 'F', 5, 0);
    leave_group(af5, 37, {"", "", "X", ""}, 41);
    EXPECT_EQ(val(ap2, 4), "Ranch/Fair");
}

TEST_F(Carries, SingleFieldCarries) {
    const std::string address(60, 'a');
    stand_on('A', 'A', 1, 2);
    leave(aa1, 2, ("  " + address).c_str(), 3);
    EXPECT_EQ(val(ac1, 1), address.substr(0, 25));
    EXPECT_EQ(val(ai1, 1), address.substr(0, 24));
    EXPECT_EQ(val(ap1, 1), address.substr(0, 26));
    leave(aa1, 3, "Springfield", 4);
    EXPECT_EQ(val(ac1, 2), "Springfield");
    EXPECT_EQ(val(ai1, 2), "Springfield");
    EXPECT_EQ(val(ap1, 2), "Springfield");
    leave(aa1, 12, "06/15/26", 13);
    EXPECT_EQ(val(ap2, 1), "06/15/26");

    stand_on('A', 'F', 1, 8);
    leave(af1, 8, " 1965", 9);
    EXPECT_EQ(val(ap2, 6), "1965");

    const std::string client(62, 'c');
    stand_on('B', 'L', 1, 3);
    leave(bl1, 3, client.c_str(), 4);
    EXPECT_EQ(val(aa1, 23), client);

    stand_on('A', 'T', 1, 2);
    leave(at1, 2, "250000", 3);
    EXPECT_DOUBLE_EQ(get_field_number(fld(av1, 1)), 250000);
    put(av1, 1, "1");
    leave(at1, 2, "250000", 3);  // unchanged: the reconciliation is not touched
    EXPECT_EQ(val(av1, 1), "1");
}

TEST_F(Carries, HeatingAndCoolingSkipConditionAndAdequacy) {
    stand_on('A', 'F', 4, 11);
    leave(af4, 11, "FA", 12);
    leave(af4, 12, "Gas", 13);
    leave(af4, 15, "None", 16);
    leave(af4, 16, "Fans", 17);
    EXPECT_EQ(val(ap3, 23), "FA Gas-Fans");
    leave(af4, 15, "Yes", 16);
    EXPECT_EQ(val(ap3, 23), "FA Gas-C/Air");
    put(ap3, 23, "");
    leave(af4, 13, "Good", 14);
    leave(af4, 14, "Yes", 15);
    EXPECT_EQ(val(ap3, 23), "");
}

TEST_F(Carries, BasementPhraseOnEditAndAfterTheDimensionList) {
    stand_on('A', 'F', 1, 25);
    leave(af1, 26, "Finished", 27);
    EXPECT_EQ(val(ap3, 21), "Finished");
    put(ap3, 21, "");
    leave(af1, 26, "Finished", 27);  // unchanged: nothing
    EXPECT_EQ(val(ap3, 21), "");
    put(af1, 25, "50");
    carry_basement(24, -3);
    EXPECT_EQ(val(ap3, 21), "50% Finished");

    // Called after the dimension list wrote the percent, whatever copy 0 holds:
    // an earlier carry is replaced, the appraiser's own text is kept.
    struct {
        const char* cell;
        const char* expected;
    } cases[] = {
        {"50% Finished", "75% Finished"},
        {"Finished", "75% Finished"},
        {"", "75% Finished"},
        {"Walkout", "Walkout"},
        {"50% Unfin.", "50% Unfin."},
    };
    for (const auto& c : cases) {
        put(ap3, 21, c.cell);
        put(af1, 25, "75");
        set_edit_copy("B 30x40");
        carry_basement(24, -3);
        EXPECT_EQ(val(ap3, 21), c.expected) << c.cell;
    }
}

TEST_F(Carries, SalePriceKeepsItsNotationAndFeedsTheGrid) {
    put(ap2, 8, "2500");  // the subject's gross building area
    stand_on('A', 'A', 1, 11);
    leave(aa1, 11, "250K", 12);
    EXPECT_EQ(trimmed(val(ap1, 3)), "250K");
    EXPECT_DOUBLE_EQ(get_field_number(fld(ap1, 4)), 100);  // price per square foot recomputed
    EXPECT_DOUBLE_EQ(get_field_number(fld(ap2, 69)), 250000);
    EXPECT_DOUBLE_EQ(get_field_number(fld(ap3, 142)), 250000);

    // The appraiser's own price is kept; the displays still follow the grid's number.
    put(ap1, 3, "300000");
    leave(aa1, 11, "260000", 12);
    EXPECT_EQ(trimmed(val(ap1, 3)), "300000");
    // menu B's boxes (comparables 4 to 6) too
    for (const auto& [screen, item] : {std::pair{ap2, 69}, {ap3, 142}, {46, 69}, {47, 142}})
        EXPECT_DOUBLE_EQ(get_field_number(fld(screen, item)), 300000) << "screen " << screen;
}

}  // namespace
