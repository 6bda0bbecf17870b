#include "engine/field_values.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "common/loader_block.h"
#include "engine/entry_state.h"
#include "tests/unit/text_field_fixture.h"

namespace {

// The -0.4 case yields negative zero, which EXPECT_DOUBLE_EQ accepts as equal to 0.
TEST(RoundToStep, HalfAwayFromZero) {
    struct {
        double value, step, expected;
    } cases[] = {
        {2.5, 1, 3}, {-2.5, 1, -3}, {1249.99, 100, 1200}, {1250, 100, 1300}, {0.125, 0.25, 0.25},
        {-250, 100, -300}, {12345, 500, 12500}, {0, 100, 0}, {-0.4, 1, 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(round_to_step(c.value, c.step), c.expected) << c.value << " by " << c.step;
}

// A comma and a minus sign separate runs like any other character, so "1,200" gives two numbers
// and "10-15" has no negative one.
TEST(SplitNumbers, RunsOfDigitsAndPoints) {
    struct {
        const char* text;
        size_t n;
        int count;
        std::array<double, 2> values;
    } cases[] = {
        {"60 x 120 ft", 2, 2, {60, 120}},
        {"1,200", 2, 2, {1, 200}},
        {"10 x 20", 1, 1, {10, 0}},
        {"10-15", 2, 2, {10, 15}},
        {"1.2.3 4", 2, 1, {4, 0}},   // the invalid run is written, not counted, then overwritten
        {"", 2, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        // Starts at 9 so that the zeros expected in unused slots prove the function cleared them.
        std::array<double, 2> out{9, 9};
        EXPECT_EQ(split_numbers(std::span(out).first(c.n), c.text), c.count) << c.text;
        for (size_t i = 0; i < c.n; ++i) EXPECT_DOUBLE_EQ(out[i], c.values[i]) << c.text << " #" << i;
    }
}

TEST(TrimRight, BlanksTabsAndLineFeeds) {
    char a[] = "abc \t\n";
    trim_right(a);
    EXPECT_STREQ(a, "abc");
    char b[] = "";
    trim_right(b);
    EXPECT_STREQ(b, "");
}

struct FieldValues : text_tests::TextField {
    std::array<uint8_t, lb::block_size> block{};
    char buffer[31] = "";
    // Value at row 5, column 20, length 30, which is why buffer has 31 bytes. Its colour 6 matters
    // for the redraw test below.
    field_item dest{3, 2, "Address:", make_type(kind_text), 5, 20, 30, make_format(6), 0, buffer};

    void SetUp() override {
        TextField::SetUp();
        attach_loader_block(block);
        loader_block.settings = block.data() + lb::settings;
        // entry is a global, so it is reset for each test. Menu A, section A, page 0 makes
        // identifiers starting "AA-1" the page shown.
        entry = entry_program_state{};
        entry.menu_letter = 'A';
        entry.current_section = 'A';
        entry.current_page = 0;
        set_field_display(true);
    }
    void TearDown() override {
        // The switch outlives the fixture; a test that leaves it off would silence drawing in
        // later tests.
        set_field_display(true);
        detach_loader_block();
        TextField::TearDown();
    }
    void settings(int carry, int upper) {
        block[lb::at(lb::carry_forward)] = static_cast<uint8_t>(carry);
        block[lb::at(lb::upper_case)] = static_cast<uint8_t>(upper);
    }
};

TEST_F(FieldValues, CarryForwardByDestinationAndSetting) {
    struct {
        const char* name;
        int carry, upper;
        const char* held;
        const char* previous;
        // The last key must be the one that closes the window: the bell check below counts on
        // every earlier key being ignored.
        const char* answer;   // keys for the window, "" when none must open
        int written;
        const char* after;
    } cases[] = {
        {"empty destination, any setting", 0, 0, "", "Old", "", 1, "Main St"},
        {"still the previous carry", 0, 0, "old", "Old", "", 1, "Main St"},
        {"same but for blanks and case", 1, 0, "  main st", "Old", "", 0, "  main st"},
        {"typed by the user, keep", 0, 0, "Elm Rd", "Old", "", 0, "Elm Rd"},
        {"typed by the user, keep (3)", 3, 0, "Elm Rd", "Old", "", 0, "Elm Rd"},
        {"typed by the user, overwrite", 2, 0, "Elm Rd", "Old", "", 1, "Main St"},
        {"typed by the user, ask: yes", 1, 0, "Elm Rd", "Old", "y", 1, "Main St"},
        {"typed by the user, ask: no after ignored keys", 1, 0, "Elm Rd", "Old", "\x1bxN", 0, "Elm Rd"},
        {"upper-case setting", 2, 1, "Elm Rd", "Old", "", 1, "MAIN ST"},
    };
    for (const auto& c : cases) {
        settings(c.carry, c.upper);
        std::strcpy(buffer, c.held);
        keyq.words.clear();
        type(c.answer);
        bell.bells = 0;
        EXPECT_EQ(carry_forward_value(dest, "Main St", c.previous, "AB-1-1", "*** Subject ***", "Address:"), c.written)
            << c.name;
        EXPECT_STREQ(buffer, c.after) << c.name;
        EXPECT_TRUE(keyq.words.empty()) << c.name << ": keys left";
        // One beep on opening plus one for each ignored key equals the number of keys: Escape, x
        // and N give 1 + 2 = 3.
        EXPECT_EQ(bell.bells, *c.answer ? static_cast<int>(std::strlen(c.answer)) : 0) << c.name;
        // -1 means no saved window is left open, so the save and restore calls were paired.
        EXPECT_EQ(window_level(), -1) << c.name;
    }
}

TEST_F(FieldValues, RedrawnOnlyOnThePageShownWhileTheSwitchIsOn) {
    settings(2, 0);
    const std::string before = screen_text(5, 20, 8);
    carry_forward_value(dest, "Main St", "", "AB-1-1", "", "");
    EXPECT_EQ(screen_text(5, 20, 8), before) << "another page is not drawn";
    // Emptied because a field that already holds "Main St" returns early, and the switch would not
    // be tested at all.
    buffer[0] = 0;
    set_field_display(false);
    carry_forward_value(dest, "Main St", "", "AA-1-5", "", "");
    EXPECT_EQ(screen_text(5, 20, 8), before) << "switch off";
    EXPECT_STREQ(buffer, "Main St");
    buffer[0] = 0;
    set_field_display(true);
    carry_forward_value(dest, "Main St", "", "AA-1-5", "", "");
    EXPECT_EQ(screen_text(5, 20, 8), "Main St_");
    // Seven cells of value in 7, since a colour 6 field shows its value in 7, then one underscore
    // in the field's own 6.
    EXPECT_EQ(colours(5, 20, 8), "77777776");
}

// Takes a copy of the screen cells when the window first waits for a key.
struct peek_source : keys::queue_source {
    std::array<std::string, 25> rows;
    bool taken = false;
    int wait_key(int t) override {
        // The copy has to be made here because the window is taken off the screen before
        // confirm_carry_forward returns. Later waits keep the first copy.
        if (!taken) {
            taken = true;
            for (int r = 0; r < 25; ++r) rows[static_cast<size_t>(r)] = screen_text(r, 0, 80);
        }
        return keys::queue_source::wait_key(t);
    }
};

TEST_F(FieldValues, TheCarryForwardWindow) {
    peek_source peek;
    peek.words = {keys::word_wait, 'N'};
    keys::set_source(&peek);
    EXPECT_EQ(confirm_carry_forward("Main St", "Elm Rd", 30, "AB-1-1", "*** Subject ***", "Address:"), 0);
    // W = 4 + 41 ("Carry forward destination field contains:"), top 5, left (80 - 45) / 2 = 17.
    const int l = 17;
    auto at = [&](int row, int col, size_t n) { return peek.rows[static_cast<size_t>(row)].substr(static_cast<size_t>(col), n); };
    EXPECT_EQ(at(7, l + 2, 41), "Carry forward destination field contains:");
    EXPECT_EQ(at(8, l + (45 - 6) / 2, 6), "Elm Rd");
    EXPECT_EQ(at(10, l + (45 - 7) / 2, 7), "Main St");
    EXPECT_EQ(at(12, l + (45 - 9) / 2, 9), " Subject ");
    EXPECT_EQ(at(14, l + (45 - 6) / 2, 6), "AB-1-1");
    EXPECT_EQ(at(16, l + (45 - 8 + 1) / 2, 8), "(Y/N)? _");
    EXPECT_EQ(window_level(), -1);

    // Texts longer than the screen are cut: the window keeps inside the 80 columns.
    peek_source wide;
    wide.words = {keys::word_wait, 'x', 'Y'};
    keys::set_source(&wide);
    const std::string long_text(90, 'x');
    bell.bells = 0;
    EXPECT_EQ(confirm_carry_forward(long_text.c_str(), "short", 90, "AB-1-1", long_text.c_str(), long_text.c_str()), 1);
    EXPECT_EQ(bell.bells, 2) << "one on opening, one for the ignored key";
    // W = 4 + 75: the frame runs from column 0 to 78, its shadow in column 79.
    const char corner = peek.rows[5][l];
    EXPECT_NE(corner, ' ');
    EXPECT_EQ(wide.rows[5][0], corner);
    EXPECT_EQ(wide.rows[18][0], peek.rows[18][l]);
    EXPECT_EQ(wide.rows[5][78], peek.rows[5][l + 44]);
    keys::set_source(&keyq);

    // Keys typed before the window opened do not answer it: they are dropped
    // with a beep, and the key pressed while it is shown answers.
    struct ahead_case { std::vector<uint16_t> words; int result, bells; };
    const ahead_case cases[] = {
        {{'y', 'a', 'y', keys::word_wait, 'N'}, 0, 2},
        {{'n', keys::word_wait, 'Y'}, 1, 2},
        {{keys::word_wait, 'Y'}, 1, 1},
    };
    for (const auto& c : cases) {
        peek_source typed;
        typed.words.assign(c.words.begin(), c.words.end());
        keys::set_source(&typed);
        bell.bells = 0;
        EXPECT_EQ(confirm_carry_forward("880 Commerce Way", "62 characters", 62, "AA-1-23", "", ""), c.result);
        EXPECT_EQ(bell.bells, c.bells);
        EXPECT_TRUE(typed.words.empty());
    }
    keys::set_source(&keyq);
}

TEST_F(FieldValues, NumbersInTheFieldsFormat) {
    char text[11] = "";
    field_item n{0, 0, "", make_type(kind_computed), 2, 2, 10, make_format(6, 2), 0, text};
    set_field_number(n, 1234.5);
    EXPECT_DOUBLE_EQ(get_field_number(n), 1234.5);
    // Searches for the digits instead of comparing the whole text, so any padding up to the field
    // length does not matter.
    EXPECT_NE(std::string(text).find("1234.50"), std::string::npos) << text;
    // Fourteen characters into a field of 10: the cut leaves the eleventh byte of text for the
    // terminator.
    set_field_text(n, "12345678901234");
    EXPECT_STREQ(text, "1234567890");
}

}  // namespace
