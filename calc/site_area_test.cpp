/*
 * Checks the area and grid cell texts, first by calling the text functions with tables of cases,
 * then by leaving fields as a user would. The fixture queues answers before a field is left,
 * because the prompts read them during that call; the screens recorded at those key reads are then
 * examined by index. Many tests end by requiring a window level of -1, which shows that saved
 * windows were all restored. Tests that leave the same field repeatedly change its text each time
 * so that the hook does not stop at its unchanged test.
 */
#include "calc/site_area.h"

#include <cstring>

#include "calc/calc_test_fixture.h"

namespace {

// The same screen numbers as the constants in the tested code: the two site pages, the sales
// grid's page and the options.
constexpr int ae1 = 9, ae2 = 10, ap2 = 29, bo1 = 59;

// Starts each test on the dimensions field under carry mode 0, in which a value typed by hand is
// kept and one the program carried is replaced.
struct SiteArea : calc_test::Calc {
    void SetUp() override {
        // The base fixture has to be set up before the mode and position are changed on top of it.
        Calc::SetUp();
        carry_mode(0);
        stand_on('A', 'E', 1, 1);
    }
    std::string area() { return val(ae1, 2); }
    std::string cell() { return val(ap2, 3); }
};

TEST_F(SiteArea, AreaTextsByMethod) {
    // The texts in extra have the form ask_measure returns: seven characters wide with two
    // decimals.
    struct {
        const char* dims;
        int method;
        const char* extra;
        bool acres;
        const char* expected;
    } cases[] = {
        {"60 X 120", 0, "", false, "7200 Sq.Ft. +/-"},
        {"60 X 120", 0, "", true, ".17 Acres +/-"},        // 0.1652... with its leading zero dropped
        {"100+20", 0, "", false, "120 Sq.Ft. +/-"},
        {"660 x 330", 0, "", true, "5.00 Acres +/-"},
        {"30 X 40 X 50", 1, "", false, "600 Sq.Ft. +/-"},   // s = 60
        {"3 X 4 X 10", 1, "", false, ""},                   // cannot close a triangle
        {"100 X 50 X 100 X 50", 2, "", false, "5000 Sq.Ft. +/-"},
        {"40 X 30 X 40 X 30", 3, "", false, "1200 Sq.Ft. +/-"},  // 600 + triangle 30, 40, 50
        {"40 X 30 X 40 X 30", 4, "  90.00", false, "1200 Sq.Ft. +/-"},
        {"40 X 30 X 40 X 30", 5, "  50.00", false, "1200 Sq.Ft. +/-"},
        {"40 X 30 X 40 X 30", 5, "  90.00", false, ""},     // a diagonal too long for the sides
        {"40 X 30 X 40 X 30", 6, "", false, "Irregular"},
        {"40 X 30 X 40 X 30", 7, "", false, ""},
        {"0 X 10", 0, "", false, ""},
        {"3000 X 4000", 0, "", false, "12000000 Sq.Ft. +/-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(site_area_text_in(c.dims, c.method, c.extra, c.acres), c.expected)
            << c.dims << " method " << c.method << (c.acres ? " acres" : "");
}

TEST_F(SiteArea, SiteViewTexts) {
    // The cell is 12 characters wide. A joined text stops at 11, while a first word that fills the
    // cell alone takes all 12 and leaves no view.
    struct {
        const char* area;
        const char* view;
        const char* expected;
    } cases[] = {
        {"12345 Sq.Ft. +/-", "Mountains", "12345/Mount"},   // 11 characters in all
        {"7200 Sq.Ft. +/-", "", "7200"},
        {".17 Acres +/-", "Lake", ".17/Lake"},
        {"5.00 Acres +/-", "", "5.00"},
        {"Irregular", "Lake view", "Irregular/L"},
        {"", "Woods", "Woods"},
        {"VeryLongWordHere x", "View", "VeryLongWord"},     // cut to the cell
    };
    for (const auto& c : cases) EXPECT_EQ(site_view_text(c.area, c.view), c.expected) << c.area << " + " << c.view;
}

TEST_F(SiteArea, DimensionsLeftWriteAreaAndGridCell) {
    put(ae2, 5, "Mountains");
    leave(ae1, 1, "60 X 120", 2);
    EXPECT_EQ(area(), "7200 Sq.Ft. +/-");
    EXPECT_EQ(cell(), "7200/Mounta");   // 11 characters in all
    EXPECT_TRUE(keys_seen.screens.empty()) << "two sides ask nothing";
    put(bo1, 1, "y");
    // The trailing blank makes the text differ from the one already there, so the area is worked
    // out again with the acres option now set.
    leave(ae1, 1, "60 X 120 ", 2);
    EXPECT_EQ(area(), ".17 Acres +/-");
    EXPECT_EQ(cell(), ".17/Mountai");
    EXPECT_EQ(window_level(), -1);
}

TEST_F(SiteArea, ThreeSidesAskTheTriangleQuestion) {
    put(ae1, 2, "old text");
    // Three keys are read, so three screens are recorded: the question at x, the question again at
    // N, and the message at the blank. That is why the message is looked for at index 2.
    answer("xN ");   // a key that is no answer is passed over; N: no area, the message
    leave(ae1, 1, "30 X 40 X 50", 2);
    EXPECT_EQ(area(), "old text") << "typed by hand: kept under carry mode 0";
    EXPECT_EQ(seen(2, 12, 18, 44), "Cannot calculate area from given dimensions.");
    EXPECT_EQ(seen(0, 12, 13, 52), "Calculate 3-Dimension Site Area as Triangular (y/n):");
    put(ae1, 2, "");
    answer("y");
    leave(ae1, 1, "30 X 40 X 51", 2);
    EXPECT_EQ(area(), "599 Sq.Ft. +/-");   // s = 60.5: the root of 359362.44
    EXPECT_EQ(window_level(), -1);
}

TEST_F(SiteArea, FourSideMenuChoices) {
    // The diagonal typed as 111.8034 is longer than the answer field and is kept with two decimals
    // as 111.80; both triangles still come to almost exactly 2500, so the total rounds to 5000.
    struct {
        const char* keys;
        const char* expected;
    } cases[] = {
        {"1", "5000 Sq.Ft. +/-"},
        {"2", "5000 Sq.Ft. +/-"},       // 2500 + triangle 50, 100, 111.8
        {"390\r", "5000 Sq.Ft. +/-"},   // the angle, up to the cosine's rounding
        {"39\t0\r", "5000 Sq.Ft. +/-"}, // a move key goes back to the answer where it was
        {"4111.8034\r", "5000 Sq.Ft. +/-"},
        {"5", "Irregular"},
        // no method chosen: the message, closed by the next key
        {"n ", ""}, {"N ", ""}, {"\x1b ", ""}, {"\r ", ""},
        {"3\x1b ", ""},                 // Esc at the angle
        {"30\r ", ""},                  // a zero angle
    };
    for (const auto& c : cases) {
        // Emptying the dimensions makes the same text count as new in each round, and emptying the
        // area keeps one round's result from passing for the next one's.
        put(ae1, 1, "");
        put(ae1, 2, "");
        // Index 0 must be the menu of this round.
        keys_seen.screens.clear();
        answer(c.keys);
        leave(ae1, 1, "100 X 50 X 100 X 50", 2);
        EXPECT_EQ(area(), c.expected) << c.keys;
        EXPECT_TRUE(keys_seen.words.empty()) << c.keys;
        EXPECT_EQ(window_level(), -1) << c.keys;
        EXPECT_EQ(seen(0, 8, 10, 34), "Calculate 4-Dimension Site Area as");
        EXPECT_EQ(seen(0, 15, 34, 14), "(1,2,3,4,5,N):");
    }
    // The angle and diagonal prompts, left with Esc.
    struct {
        const char* choice;
        int column;
        const char* question;
        int unit_column;
        const char* unit;
    } prompts[] = {
        {"3", 10, "Enter Angle of First and Last Dimension:", 59, "Degrees"},
        {"4", 10, "Enter Diagonal of First and Last Dimension:", 62, "Feet"},
    };
    for (const auto& p : prompts) {
        keys_seen.screens.clear();
        // The choice leaves the menu, Esc leaves the prompt, and the blank closes the message that
        // follows; the prompt is therefore screen 1.
        answer(p.choice);
        answer_key(key::esc);
        answer(" ");
        // The last side differs between the rounds and from the table above, so the hook sees
        // changed dimensions.
        leave(ae1, 1, p.choice[0] == '3' ? "100 X 50 X 100 X 51" : "100 X 50 X 100 X 52", 2);
        EXPECT_EQ(seen(1, 11, p.column, std::strlen(p.question)), p.question);
        EXPECT_EQ(seen(1, 11, p.unit_column, std::strlen(p.unit)), p.unit);
    }
}

TEST_F(SiteArea, NoAreaShowsTheWindowAndEmptiesTheCarriedArea) {
    answer("y");
    leave(ae1, 1, "3 X 4 X 5", 2);
    EXPECT_EQ(area(), "6 Sq.Ft. +/-");
    // Screens are not cleared between the two runs: 0 is the first question, 1 the second and 2
    // the message.
    answer("y ");
    leave(ae1, 1, "3 X 4 X 10", 2);
    EXPECT_EQ(seen(2, 12, 18, 44), "Cannot calculate area from given dimensions.");
    EXPECT_EQ(bell.bells, 1);
    // Method 1 on the old 3 X 4 X 5 gives the "6 Sq.Ft. +/-" still in the field, so it is taken
    // for a carried value and emptied.
    EXPECT_EQ(area(), "") << "the area of the old dimensions is the program's own";
    // No method or unit produces this text from the old dimensions, so it counts as typed.
    put(ae1, 2, "about 6 ft");
    answer("y ");
    leave(ae1, 1, "3 X 4 X 11", 2);
    EXPECT_EQ(area(), "about 6 ft") << "a typed area is kept (carry mode 0)";
    EXPECT_EQ(window_level(), -1);
}

// Dimensions that no method measures, or a four-side method not chosen: the
// message, and the area of the old dimensions goes.
TEST_F(SiteArea, DimensionsWithoutAMethodLeaveNoStaleArea) {
    struct {
        const char* dims;
        const char* keys;
    } cases[] = {
        {"10 X 20 X 30 X 40 X 50", " "},
        {"10 X 20 X 30 X 40", "n "},
        {"10 X 20 X 30 X 40", "\x1b "},
    };
    for (const auto& c : cases) {
        // Each round needs a carried area to lose. It came from method 0, while the method is -1
        // by the time it is compared, so only the search through the other methods recognises it.
        leave(ae1, 1, "60 X 120", 2);
        ASSERT_EQ(area(), "7200 Sq.Ft. +/-");
        ASSERT_EQ(cell(), "7200");
        keys_seen.screens.clear();
        bell.bells = 0;
        answer(c.keys);
        leave(ae1, 1, c.dims, 2);
        // The message is the last screen whether one key was read, as for five sides, or two, as
        // for four.
        EXPECT_EQ(seen(keys_seen.screens.size() - 1, 12, 18, 44), "Cannot calculate area from given dimensions.")
            << c.dims << " " << c.keys;
        EXPECT_EQ(bell.bells, 1) << c.dims;
        EXPECT_EQ(area(), "") << c.dims << " " << c.keys;
        EXPECT_EQ(cell(), "") << c.dims << " " << c.keys;
        EXPECT_EQ(window_level(), -1);
    }
    // an area typed by hand stays under carry mode 0
    put(ae1, 2, "kept");
    answer(" ");
    leave(ae1, 1, "10 X 10 X 10 X 10 X 10", 2);
    EXPECT_EQ(area(), "kept");
    EXPECT_EQ(window_level(), -1);
}

// Empty dimensions measure nothing: no question, no message; the carried
// area goes with them.
TEST_F(SiteArea, EmptyDimensionsAskNothing) {
    leave(ae1, 1, "60 X 120", 2);
    keys_seen.screens.clear();
    leave(ae1, 1, "", 2);
    EXPECT_TRUE(keys_seen.screens.empty());
    EXPECT_EQ(bell.bells, 0);
    EXPECT_EQ(area(), "");
    put(bo1, 1, "y");
    // With old and new dimensions both empty, the hook is called directly, as after a change of
    // the acres option.
    set_edit_copy("");
    calculate_site_area(0, hook_key::recalculate);
    EXPECT_TRUE(keys_seen.screens.empty()) << "the acres option on empty dimensions";
    EXPECT_EQ(window_level(), -1);
}

// An area carried from the old dimensions by another method or in the other
// unit is still the program's own and follows the new dimensions.
TEST_F(SiteArea, AreaOfEarlierMethodOrUnitIsReplaced) {
    leave(ae1, 1, "60 X 120", 2);
    // The old 60 X 120 was measured as an expression and the new sides as a triangle. Two sides
    // close no triangle, so the carried 7200 is found only by trying method 0 on the old text.
    answer("y");
    leave(ae1, 1, "30 X 40 X 50", 2);
    EXPECT_EQ(area(), "600 Sq.Ft. +/-");
    put(bo1, 1, "y");
    // Old and new dimensions are now equal and only the unit has changed. The recalculate key must
    // get past the unchanged test, and the old area must be recognised in square feet.
    set_edit_copy(val(ae1, 1).c_str());
    answer("y");
    calculate_site_area(0, hook_key::recalculate);
    // 600 / 43560 is 0.0138, shown with two decimals and no leading zero.
    EXPECT_EQ(area(), ".01 Acres +/-");
}

TEST_F(SiteArea, ViewLeftCarriesIntoTheCell) {
    put(ae1, 2, "12345 Sq.Ft. +/-");
    // On the second page the edit copy is taken for the old view; on the first it would be taken
    // for the old area.
    stand_on('A', 'E', 2, 5);
    leave(ae2, 5, "Mountains", 6);
    EXPECT_EQ(cell(), "12345/Mount");
    leave(ae2, 5, "Lake", 6);
    EXPECT_EQ(cell(), "12345/Lake");
    // The text matches neither half-old combination, so the next view leaves it in place.
    put(ap2, 3, "my own");
    leave(ae2, 5, "Woods", 6);
    EXPECT_EQ(cell(), "my own") << "typed by hand: kept under carry mode 0";
}

TEST_F(SiteArea, CarryDimensionsOptionPutsTheDimensionsInTheCell) {
    put(bo1, 9, "Y");
    put(ae2, 5, "Mountains");
    leave(ae1, 1, "123.45 X 678.90", 2);
    // The dimensions are cut at the cell's 12 characters, without the free place a joined area and
    // view would leave.
    EXPECT_EQ(cell(), "123.45 X 678");
    EXPECT_EQ(area(), "83810 Sq.Ft. +/-");
    // Leaving the area runs the hook that normally rewrites the cell; with the option set it
    // returns before doing so.
    leave(ae1, 2, "1 acre", 3);
    EXPECT_EQ(cell(), "123.45 X 678") << "the area and view leave the cell alone";
}

}  // namespace
