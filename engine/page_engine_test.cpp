/*
 * Drives the page engine and its prompt with queued keys, then checks values, screen text, colours
 * and the key returned. The fixture builds a list of eight fields over its own buffers and resets
 * the global entry state, engine state and bindings for each test. Most tests queue their keys,
 * draw the page and call edit_page; the last ones call page_end_prompt directly. Each queue must
 * hold a key that ends the page, since edit_page keeps reading until one does.
 */
#include "engine/page_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/hook_dispatch.h"
#include "common/loader_block.h"
#include "common/field_number.h"
#include "engine/entry_state.h"
#include "entry/menus.h"
#include "engine/page_dialogs.h"
#include "engine/page_driver.h"
#include "entry/shell.h"
#include "tests/support/screen_text.h"
#include "tests/unit/text_field_fixture.h"

namespace {

// A small page of every kind the engine treats differently: a text, a number
// with two decimals, a number whose zero text is "NONE", a right-aligned text,
// a check box beside a computed field, a check box alone on its row, and a
// trailing computed field.
struct Engine : text_tests::TextField {
    std::array<uint8_t, lb::block_size> block{};
    // Eleven bytes each: the longest field has 10 characters and the value needs its closing null.
    // The list points into these arrays.
    std::array<std::array<char, 11>, 8> values{};
    std::vector<field_item> list;

    // The block is attached before the zero texts are bound into it, and the engine state is reset
    // before a test sets any step of its own.
    void SetUp() override {
        TextField::SetUp();
        attach_loader_block(block);
        loader_block.settings = block.data() + lb::settings;
        std::memcpy(block.data() + lb::screen_zero(1), "NONE", 4);
        bind_zero_texts(block.data() + lb::at(lb::zero_texts));
        init_work_buffers(0);
        reset_entry_state();
        reset_page_engine();
        entry.report_name = "SMITH.XYZ";
        auto f = [&](int i, uint8_t type, int row, int col, int length, uint8_t format) {
            return field_item{static_cast<uint8_t>(row), 2, "Prompt:", type, static_cast<uint8_t>(row),
                              static_cast<uint8_t>(col), static_cast<uint16_t>(length), format, 0,
                              values[static_cast<size_t>(i)].data()};
        };
        list = {
            f(0, make_type(kind_text), 3, 20, 10, make_format(6)),
            f(1, make_type(kind_number), 4, 20, 10, make_format(6, 2)),
            f(2, make_type(kind_number, 1), 5, 20, 8, make_format(6)),
            f(3, make_type(kind_right), 6, 20, 10, make_format(6)),
            f(4, make_type(kind_check), 7, 20, 1, make_format(6)),
            f(5, make_type(kind_computed), 7, 40, 10, make_format(3)),
            f(6, make_type(kind_check), 8, 20, 1, make_format(6)),
            f(7, make_type(kind_computed), 9, 20, 10, make_format(3)),
        };
        // edit_page and draw_page find the length of the list by this row, so it must stay last.
        field_item end{};
        end.type = end_of_list;
        list.push_back(end);
    }
    // The bindings are global and point into the fixture or a test's own tables, so they are taken
    // away before that storage goes.
    void TearDown() override {
        bind_hook_tables({}, {}, {});
        free_work_buffers();
        bind_zero_texts(nullptr);
        detach_loader_block();
        TextField::TearDown();
    }
    // The keys go in before the drawing, and the page is edited without the menu mark, so F4 does
    // not leave it.
    int run(std::initializer_list<key_code> keys) {
        keys_in(keys);
        draw_page(nullptr, list.data(), text_layout.data());
        return edit_page(list.data(), text_layout.data(), 0);
    }
    std::string value(int i) { return values[static_cast<size_t>(i)].data(); }
};

TEST_F(Engine, DrawingCountsTheFieldsAndShowsTheReportName) {
    draw_page(nullptr, list.data(), text_layout.data());
    // Fields 0 to 6 remain. The computed field at 5 counts, because a check box follows it.
    EXPECT_EQ(entry.field_count, 7) << "the trailing computed field does not count";
    EXPECT_EQ(screen_text(0, 75, 5), "SMITH");
    EXPECT_EQ(screen_text(7, 20, 1), "_");
    // The computed field is drawn in the colour of its own format, 3 here, even without a value.
    EXPECT_EQ(colours(7, 40, 10), "3333333333");
}

TEST_F(Engine, NumbersAreFormattedWhenLeftWithEnterAndKeptAsTypedOtherwise) {
    // Enter on field 1 formats the number and moves to field 2, where "none" is accepted as the
    // zero text; F1 then leaves from field 3.
    type("1234.5");
    keys_in({key::enter});
    type("none");
    keys_in({key::enter, key::f1});
    entry.arrival_field = 1;
    EXPECT_EQ(run({}), key::f1);
    // Two decimals make seven characters, and three blanks fill the field of 10.
    EXPECT_EQ(value(1), "   1234.50");
    // Leading blanks are cut off first, so only the text is compared and not its padding.
    EXPECT_EQ(value(2).find_first_not_of(' ') != std::string::npos ? value(2).substr(value(2).find_first_not_of(' ')) : "", "NONE");

    values[1].fill(0);
    type("1234.5");
    // Up is not one of the keys that format a number, so the text stays exactly as typed.
    keys_in({key::up, key::f1});
    entry.arrival_field = 1;
    run({});
    EXPECT_EQ(value(1), "1234.5");
}

TEST_F(Engine, AdjustmentsTakeTheirSignFromTheSetting) {
    list[1].type = make_type(kind_adjustment, 1);
    list[1].format = make_format(6);
    for (int plus : {0, 1}) {
        // The setting is read from the loader block when the field is left, so changing the byte
        // between rounds is enough.
        block[lb::at(lb::plus_sign)] = static_cast<uint8_t>(plus);
        values[1].fill(0);
        type("500");
        keys_in({key::enter, key::f1});
        entry.arrival_field = 1;
        run({});
        const std::string v = value(1);
        EXPECT_EQ(v.substr(v.find_first_not_of(' ')), plus ? "+500" : "500") << plus;
    }
}

TEST_F(Engine, GridPagesShowNoPromptsUntilAFieldIsEntered) {
    // Any value but 0 makes this a grid page.
    entry.grid_column = 2;
    draw_page(nullptr, list.data(), text_layout.data());
    EXPECT_EQ(screen_text(3, 2, 7), std::string(7, ' '));
    keys_in({key::f1});
    // Entering field 0 shows its prompt and F1 takes it away again, so the row is blank both
    // before and after.
    entry.arrival_field = 0;
    edit_page(list.data(), text_layout.data(), 0);
    EXPECT_EQ(screen_text(3, 2, 7), std::string(7, ' ')) << "the help line goes when the field is left";
    entry.grid_column = 0;
    draw_page(nullptr, list.data(), text_layout.data());
    EXPECT_EQ(screen_text(3, 2, 7), "Prompt:");
}

TEST_F(Engine, RightTextIsAlignedWhenLeftWithTab) {
    type("abc");
    // Field 3 is alone on its row, so Tab aligns the text and enters the same field again. F1 then
    // ends the edit without changing the value.
    keys_in({key::tab, key::f1});
    entry.arrival_field = 3;
    run({});
    EXPECT_EQ(value(3), "       abc");
}

TEST_F(Engine, MovesBetweenFields) {
    struct case_row {
        const char* name;
        int arrival;
        std::vector<key_code> keys;
        int returns;
        int ends_on;
    };
    // The fields that can be entered are 0 to 4 and 6; 5 is computed and shares row 7 with box 4.
    // After the last field the second key answers the prompt, and in the Esc row it answers the
    // warning.
    const std::vector<case_row> cases = {
        {"Up on the first field leaves backward", 0, {key::up}, -1, 0},
        {"check box mark skips the computed field", 4, {'x', key::f1}, key::f1, 6},
        {"Up skips the computed field back", 6, {key::up, key::f1}, key::f1, 4},
        {"Tab alone on its row stays", 6, {key::tab, key::f1}, key::f1, 6},
        {"Tab goes along the row", 4, {key::tab, key::f1}, key::f1, 4},
        {"F4 without the menu mark stays", 4, {key::f4, key::f1}, key::f1, 4},
        {"last field, then N at the prompt: back to the first", 6, {key::enter, 'N', key::f1}, key::f1, 0},
        {"last field, then Up at the prompt: the last field", 6, {key::enter, key::up, key::f1}, key::f1, 6},
        {"Y at the prompt leaves with the key", 6, {key::enter, 'y'}, key::enter, 6},
        {"PgDn leaves at once", 2, {key::pgdn}, key::pgdn, 2},
        {"Esc, then N in the warning: the same field", 4, {key::esc, 'N', key::f1}, key::f1, 4},
    };
    for (const case_row& c : cases) {
        // Both key stores are emptied, so a key left over from a failed case cannot disturb the
        // next one.
        keyq.words.clear();
        clear_pushed_keys();
        for (auto& v : values) v.fill(0);
        entry.arrival_field = c.arrival;
        // Starts true so that the check below means something: Esc clears the flag and only the
        // refused warning sets it again.
        entry.save_on_exit = true;
        for (key_code k : c.keys) keyq.words.push_back(k);
        draw_page(nullptr, list.data(), text_layout.data());
        EXPECT_EQ(edit_page(list.data(), text_layout.data(), 0), c.returns) << c.name;
        EXPECT_EQ(entry.current_field, c.ends_on) << c.name;
        // An empty queue shows that each key was taken and that none was needed beyond those
        // listed.
        EXPECT_TRUE(keyq.words.empty()) << c.name;
        EXPECT_TRUE(entry.save_on_exit) << c.name;
        EXPECT_FALSE(page_state.page_active) << c.name;
    }
}

// Counts the calls so that a refused key can be told from a calculator that ran without effect.
int calculator_calls = 0;
int calculator_writing_ab7(int, const char** result) {
    ++calculator_calls;
    *result = "AB7";
    return 1;
}

// The calculator belongs to the fields typed as text: Alt-= in a box of any
// kind is refused with a beep, the value and the page as they were.
TEST_F(Engine, CalculatorKeyIsRefusedInABox) {
    page_steps.calculator_popup = calculator_writing_ab7;
    // Each kind of box is run twice with the same keys, first without Alt-= to record the screen,
    // then with it. The two screens must be equal, so a trace left by the refused key shows up.
    for (const field_kind kind : {kind_check, kind_choice, kind_rating, kind_pick}) {
        SCOPED_TRACE(static_cast<int>(kind));
        list[4].type = make_type(kind);
        std::string without;
        for (const bool alt_equals : {false, true}) {
            keyq.words.clear();
            clear_pushed_keys();
            for (auto& v : values) v.fill(0);
            // If the box took over text still held by the editor, "AB" would turn up in value 4.
            std::memcpy(values[0].data(), "AB", 2);   // the text of the field before
            bell.bells = 0;
            calculator_calls = 0;
            entry.arrival_field = 0;
            // Four Enters lead from field 0 through 1, 2 and 3 to the box at 4.
            keys_in({key::enter, key::enter, key::enter, key::enter});
            if (alt_equals) keys_in({static_cast<key_code>(0x8300)});
            keys_in({key::f1});
            draw_page(nullptr, list.data(), text_layout.data());
            EXPECT_EQ(edit_page(list.data(), text_layout.data(), 0), key::f1);
            EXPECT_EQ(entry.current_field, 4);
            EXPECT_EQ(value(4), "");
            EXPECT_EQ(value(0), "AB");
            if (!alt_equals) {
                without = screen_chars();
                continue;
            }
            EXPECT_EQ(calculator_calls, 0);
            // The refusal beeps once, and the key does not move the field.
            EXPECT_EQ(bell.bells, 1);
            EXPECT_EQ(screen_chars(), without);
        }
    }
    // In a text field it still writes the total.
    list[4].type = make_type(kind_check);
    for (auto& v : values) v.fill(0);
    // Field 0 is a text field, so the same key now calls the calculator once and its result
    // becomes the value.
    entry.arrival_field = 0;
    keys_in({static_cast<key_code>(0x8300), key::f1});
    draw_page(nullptr, list.data(), text_layout.data());
    edit_page(list.data(), text_layout.data(), 0);
    EXPECT_EQ(calculator_calls, 1);
    EXPECT_EQ(value(0), "AB7");
}

std::vector<std::string> hook_calls;
// Returns next unchanged, so the recording does not alter the path. The numbers are the field
// being left, the next one and the key.
int record_exit(int next, int key) {
    hook_calls.push_back("exit " + std::to_string(entry.current_field) + " " + std::to_string(next) + " " + std::to_string(key));
    return next;
}
int record_entry(int field, int key) {
    hook_calls.push_back("entry " + std::to_string(field) + " " + std::to_string(key));
    return field;
}

TEST_F(Engine, HooksRunAroundEveryFieldAndNeverSeeFieldMinusOne) {
    const hook_row exit_rows[] = {{'A', 'A', 0, 0, 255, record_exit}};
    const hook_row entry_rows[] = {{'A', 'A', 0, 0, 255, record_entry}};
    bind_hook_tables(exit_rows, entry_rows, {});
    // Section and page are set to match the rows bound above, so that the recorders are called.
    entry.current_section = 'A';
    entry.current_page = 0;
    hook_calls.clear();
    keys_in({key::enter, key::up, key::up});
    draw_page(nullptr, list.data(), text_layout.data());
    EXPECT_EQ(edit_page(list.data(), text_layout.data(), 0), -1);
    // 13 is Enter and 18432 is Up (0x4800). The first entry has key 0, as nothing has been pressed
    // yet. The second Up, on field 0, reaches the exit hook as -2, while edit_page itself returns
    // -1.
    EXPECT_EQ(hook_calls, (std::vector<std::string>{"entry 0 0", "exit 0 1 13", "entry 1 13", "exit 1 0 18432",
                                                    "entry 0 18432", "exit 0 -2 18432"}));
}

TEST_F(Engine, MenuMarkAndTheMenuSwitch) {
    // With the menu mark set, F4 leaves at once and is returned as it is.
    keys_in({key::f4});
    draw_page(nullptr, list.data(), text_layout.data());
    EXPECT_EQ(edit_page(list.data(), text_layout.data(), 1), key::f4);
    EXPECT_EQ(screen_text(24, 10, 4), "MENU");
    // Shift-F10 arms the switch: a section letter only asks again, B opens menu B.
    EXPECT_EQ(run({key_shift_f10, 'C', 'B'}), key::f1);
    EXPECT_EQ(entry.current_menu, 1);
}

TEST_F(Engine, F2ThatCannotSaveSaysSo) {
    // The report's folder is not mapped here, so the save cannot be written.
    bell.bells = 0;
    // F2 tries the save and enters field 0 again; F1 then leaves the page without a prompt that
    // would overwrite the message.
    EXPECT_EQ(run({key::f2, key::f1}), key::f1);
    EXPECT_EQ(screen_text(24, 23, 16), "Report NOT saved");
    EXPECT_EQ(colours(24, 23, 16), std::string(16, '9'));
    EXPECT_GE(bell.bells, 1);
    EXPECT_EQ(entry.current_field, 0) << "F2 stays in the field";
}

TEST_F(Engine, DigitsAtThePromptGoDownThePageOrTheColumn) {
    struct {
        int column_start, field_count, digit, expected;
    } cases[] = {{0, 20, '5', 10}, {0, 20, '0', 0}, {9, 21, '5', 15}, {9, 21, '9', 19}};
    for (const auto& c : cases) {
        entry.column_start = c.column_start;
        entry.field_count = c.field_count;
        keyq.words = {static_cast<key_code>(c.digit)};
        int k = key::enter;
        EXPECT_EQ(page_end_prompt(k), c.expected) << c.digit;
        // The start of the column is used for one answer only, so each case has to set it again.
        EXPECT_EQ(entry.column_start, 0);
    }
}

TEST_F(Engine, PromptKeysChangeTheLeavingKey) {
    struct {
        key_code answer;
        int key_in, key_out;
    } cases[] = {
        {key::f10, key::enter, key::esc}, {key::f1, key::enter, key::f1}, {'Y', key::f3, key::f3},
        {'C', key::enter, 'C'},   // a section letter of menu A
    };
    entry.field_count = 5;
    for (const auto& c : cases) {
        keyq.words = {c.answer};
        int k = c.key_in;
        EXPECT_EQ(page_end_prompt(k), -1);
        EXPECT_EQ(k, c.key_out) << c.answer;
    }
    keyq.words = {'N'};
    int k = key::f3;
    page_end_prompt(k);
    // The prompt is 21 characters long, so none of it may be left in columns 0 to 20.
    EXPECT_EQ(screen_text(24, 0, 21), std::string(21, ' ')) << "the prompt is taken away";
}

}  // namespace
