// The calculator window over the headless screen, with keys from a queue:
// totals and their decimals, Esc and F3 into the field's text at the caret,
// the window restored, and Alt-= through the page engine.
#include "entry/calculator.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/hook_dispatch.h"
#include "common/field_number.h"
#include "common/loader_block.h"
#include "engine/entry_state.h"
#include "entry/shell.h"
#include "engine/page_engine.h"
#include "tests/unit/text_field_fixture.h"

namespace {

constexpr key_code alt_equals = 0x8300;

struct Calculator : text_tests::TextField {
    // A field text laid out as the page engine leaves it, the caret at `at`.
    void field_text(const char* value, int at) {
        lay_out(one_row_layout(20, 3, 20), value);
        text_field.caret.index = at;
    }
    std::string total() { return screen_text(10, 25, 10); }
};

// With the office's zero texts bound (style 0 blank, as shipped): they are
// for fields, and a total of 0 still shows 0.
TEST_F(Calculator, TotalsAndTheirDecimals) {
    std::array<uint8_t, 64> zero_rows{};
    zero_rows.fill(' ');
    std::memcpy(zero_rows.data() + 16, "NONE", 4);
    bind_zero_texts(zero_rows.data());
    struct row {
        const char* input;
        const char* total;   // the total without leading blanks
    } rows[] = {
        {"((120+150)/2)x200", "27000"},
        {"10.5+2.25", "12.75"},
        {"3/4", "1"},             // no '.' typed: no decimals
        {"12+", "0"},             // does not evaluate
        {"1.5x2", "3.0"},
        {"1.123456789", "1.12345679"},   // nine decimals typed, eight shown
        {"2.50+.5", "3.00"},
        {"", "0"},
        {"5-5", "0"},
        {"1.5-1.5", "0.0"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.input);
        field_text("", 0);
        type(r.input);
        int caret = 0;
        keys_in({key::enter, key::f3});
        ASSERT_EQ(calculator_popup(caret), 1);
        EXPECT_EQ(text(), r.total);
        EXPECT_EQ(caret, static_cast<int>(std::strlen(r.total)));
    }
    bind_zero_texts(nullptr);
}

TEST_F(Calculator, DecimalsComeFromTheInputTextAlone) {
    EXPECT_EQ(calculator_decimals("1+1.5"), 1);
    EXPECT_EQ(calculator_decimals("10.5+2.25"), 2);
    EXPECT_EQ(calculator_decimals("12."), 0);
    EXPECT_EQ(calculator_decimals("1.2.345"), 1);   // the second '.' is stepped over
    EXPECT_EQ(calculator_decimals("1.1234567890123456789"), 8);
    // The field's old text stays behind the input in the buffer: it sets no decimals.
    field_text("123.4567", 0);
    type("1+1.5");
    int caret = 0;
    keys_in({key::f3});
    ASSERT_EQ(calculator_popup(caret), 1);
    EXPECT_EQ(text(), "2.5");
}

TEST_F(Calculator, WindowShowsTheRunningTotalAndIsRestored) {
    // The keys run out after the first Enter: the window as the user sees it then.
    field_text("abc", 1);
    type("2+3");
    keys_in({key::enter});
    int caret = 7;
    EXPECT_THROW(calculator_popup(caret), std::runtime_error);
    EXPECT_EQ(screen_text(7, 33, 14), "ZEL CALCULATOR");
    EXPECT_EQ(screen_text(10, 15, 7), "TOTAL =");
    EXPECT_EQ(total(), "         5");
    EXPECT_EQ(colours(10, 25, 10), "8888888888");
    EXPECT_EQ(screen_text(9, 15, 5), "2+3__");
    EXPECT_EQ(screen_text(14, 33, 26), "Example: ((120+150)/2)x200");
    EXPECT_EQ(screen_text(17, 15, 51), "RETURN to TOTAL,  ESC return,  F3 return with value");

    // Esc after a total leaves the field's text, the caret and the screen as they were.
    reset_window_stack();
    video::reset();
    keys::set_source(&keyq);   // input goes on
    field_text("abc", 1);
    const std::vector<video::cell> page(video::memory(), video::memory() + video::rows * video::cols);
    type("2+3");
    keys_in({key::enter});
    type("x4");
    keys_in({key::tab, key::esc});
    caret = 7;
    EXPECT_EQ(calculator_popup(caret), 0);
    EXPECT_EQ(caret, 7);
    EXPECT_EQ(text(), "abc");
    EXPECT_EQ(text_field.caret.index, 1);
    // (The status line shows the editor's mode, which the editor keeps.)
    for (int r = 0; r < 24; ++r)
        for (int c = 0; c < video::cols; ++c) {
            const video::cell& was = page[static_cast<size_t>(r * video::cols + c)];
            if (was.ch != video::at(r, c).ch || was.attr != video::at(r, c).attr)
                ADD_FAILURE() << "cell " << r << "," << c << " changed";
        }
    EXPECT_EQ(window_level(), -1);
}

TEST_F(Calculator, F3PutsTheTotalAtTheCaretOrInPlaceOfTheText) {
    struct row {
        const char* text;
        int at;
        const char* after;
        int caret;
    } rows[] = {
        {"abcdef", 0, "27000", 5},
        {"abcdef", 3, "abc27000def", 8},
        {"abcdef", 6, "abcdef27000", 11},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.at);
        field_text(r.text, r.at);
        type("((120+150)/2)x200");
        keys_in({key::f3});
        int caret = -1;
        ASSERT_EQ(calculator_popup(caret), 1);
        EXPECT_EQ(text(), r.after);
        EXPECT_EQ(caret, r.caret);
        EXPECT_EQ(text_field.caret.index, r.caret);
    }
}

TEST_F(Calculator, TotalsThatCannotGoIntoTheText) {
    // A total wider than its ten places is no number: F3 beeps and the window stays.
    field_text("abc", 0);
    type("99999999x99999");
    keys_in({key::f3, key::esc});
    int caret = 0;
    EXPECT_EQ(calculator_popup(caret), 0);
    EXPECT_EQ(text(), "abc");
    EXPECT_EQ(bell.bells, 1);

    // A text near the buffer's limit takes no total rather than a part of one.
    const std::string full(995, 'a');
    text_field.text_buffer.fill(0);
    SCREEN_CONVERT(one_row_layout(20, 3, 20));
    INIT_TEXT(full.c_str());
    text_field.caret.index = 5;
    type("123x45");
    keys_in({key::f3});
    caret = 0;
    EXPECT_EQ(calculator_popup(caret), 0);
    EXPECT_EQ(text(), full);
    EXPECT_EQ(bell.bells, 2);
}

// Alt-= in a page's text field: the total goes in at the caret, and the field
// is entered again after it.
struct CalculatorInPage : text_tests::TextField {
    std::array<uint8_t, lb::block_size> block{};
    std::array<char, 21> value{};
    std::array<field_item, 2> list{};   // one text field and the end of the list
    void SetUp() override {
        TextField::SetUp();
        attach_loader_block(block);
        loader_block.settings = block.data() + lb::settings;
        init_work_buffers(0);
        reset_entry_state();
        reset_page_engine();
        use_calculator();
        entry.report_name = "SMITH.XYZ";
        list[0] = field_item{3, 2, "Prompt:", make_type(kind_text), 3, 20, 20, make_format(6), 0, value.data()};
        list[1].type = end_of_list;
    }
    void TearDown() override {
        reset_page_engine();
        bind_hook_tables({}, {}, {});
        detach_loader_block();
        free_work_buffers();
        TextField::TearDown();
    }
};

TEST_F(CalculatorInPage, AltEqualsPutsTheTotalIntoTheField) {
    type("ab");
    keys_in({alt_equals});
    type("2x3");
    keys_in({key::f3});
    type("c");
    keys_in({key::f1});
    draw_page(nullptr, list.data(), text_layout.data());
    EXPECT_EQ(edit_page(list.data(), text_layout.data(), 0), key::f1);
    EXPECT_EQ(std::string(value.data()), "ab6c");

    // Esc: the field keeps its text.
    value.fill(0);
    type("xy");
    keys_in({alt_equals});
    type("2x3");
    keys_in({key::esc, key::f1});
    draw_page(nullptr, list.data(), text_layout.data());
    edit_page(list.data(), text_layout.data(), 0);
    EXPECT_EQ(std::string(value.data()), "xy");
}

}  // namespace
