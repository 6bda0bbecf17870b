// The option dialogs: which dialog Alt-O opens where, the answers they store,
// and the calculations they rerun (through fakes that record their calls).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/field_values.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "entry/menus.h"
#include "entry/shell.h"
#include "entry/options_dialogs.h"
#include "engine/menu_tables.h"
#include "engine/page_engine.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "tests/support/store_fixture.h"
#include "tests/support/watching_keys.h"

namespace {

// Sign extension would spoil a character above 0x7F where char is signed; the texts typed here are
// all ASCII, whose code is the key word itself.
constexpr uint16_t word_of(char c) { return static_cast<uint16_t>(c); }
// Sent ahead of every typed answer so that the old value does not remain: in YesNoAnswers an empty
// answer turns "Q" into "".
constexpr uint16_t ctrl_y = 0x19;

using test_keys::screen_row;
using test_keys::watching_keys;

// One call of a rerun calculation.
struct call {
    std::string name;
    // The two arguments as the dialog passed them, and entry.grid_column as it stood during the
    // call.
    int next, key, grid_column;
    // Text of before_editing_copy(0) at the moment of the call, which shows what the dialog
    // prepared for the calculation.
    std::string pre_edit;
    // Compares every member, so comparing two vectors of calls checks order, arguments and
    // surrounding state at once.
    bool operator==(const call&) const = default;
};
// Lets gtest print a readable call when an expectation on calls fails.
std::ostream& operator<<(std::ostream& os, const call& c) {
    return os << c.name << "(" << c.next << ", " << c.key << ") column " << c.grid_column << " copy \"" << c.pre_edit
              << "\"";
}
std::vector<call> calls;

// The hooks are plain function pointers and cannot carry a captured name, so the name is a
// template argument and each calculation gets a function of its own.
template <const char* name>
int spy(int next, int key) {
    // The state is copied now, not after the dialog: the GBA dialog moves grid_column from call to
    // call and puts it back at the end.
    calls.push_back({name, next, key, entry.grid_column, before_editing_copy(0)});
    return next;
}
// Named arrays, because a string literal cannot be a template argument.
constexpr char site_area[] = "site_area", site_view[] = "site_view", site_dims[] = "site_dims", cost[] = "cost",
               age_life[] = "age_life", gba[] = "gba", income[] = "income";

field_item& option(int item) { return form_field(59, item); }

// Gives each test fresh work buffers, the screens it needs, a scripted keyboard and spies in place
// of the calculations. A test queues its keys first, then calls the dialog, which reads them
// without waiting for anyone.
struct OptionDialogs : store_test::fixture {
    std::array<uint8_t, lb::block_size> block{};
    watching_keys keyboard;

    void SetUp() override {
        store_test::fixture::SetUp();
        attach_loader_block(block);
        keys::set_source(&keyboard);
        bind_screen_table(load_table);
        create_swap_files(0, path("R.XYZ"), dir);
        blank_all_screens();
        init_work_buffers(0);
        reset_entry_state();
        reset_page_engine();
        use_options_dialogs();
        // Filled by position, and all members have the same type: two spies in the wrong order
        // would still compile and record the wrong names.
        option_steps = option_calls{spy<site_area>, spy<site_view>, spy<site_dims>, spy<cost>,
                                    spy<age_life>,  spy<gba>,       spy<income>};
        calls.clear();
        set_field_display(true);
        // The list goes over as a bare pointer, so the closing 0 marks its end.
        static const uint8_t screens[] = {9, 19, 29, 33, 59, 0};
        load_screens(screens);
    }
    // The spies and the keyboard belong to this test, so the steps are reset and the key source
    // and loader block detached before the fixture's members are destroyed.
    void TearDown() override {
        reset_option_steps();
        reset_page_engine();
        free_work_buffers();
        keys::set_source(nullptr);
        detach_loader_block();
        store_test::fixture::TearDown();
    }
    void type(std::initializer_list<uint16_t> words) {
        for (uint16_t w : words) keyboard.words.push_back(w);
    }
    // Types a whole answer: "250" queues five words, Ctrl-Y, the three digits and Enter.
    void type_text(const char* text) {
        keyboard.words.push_back(ctrl_y);
        for (const char* p = text; *p; ++p) keyboard.words.push_back(word_of(*p));
        keyboard.words.push_back(key::enter);
    }
    void at(int menu, int section, int page) {
        make_menu_current(menu);
        entry.current_section = section;
        entry.current_page = page;
        // The page driver's row of that page in the menu's table.
        const auto pages = menu_pages(menu);
        // The pages of a section are taken to stand together in the table: if its first row is 4,
        // page 2 gives row 6. A section not found gives row 0.
        int first = -1;
        for (size_t r = 0; r < pages.size(); ++r)
            if (pages[r].section == section && first < 0) first = static_cast<int>(r);
        entry.page_row = first < 0 ? 0 : first + page;
    }
};

TEST_F(OptionDialogs, AltOOpensTheDialogOfThePlace) {
    struct row {
        int menu;
        char section;
        int page;
        const char* shows;   // null: nothing opens
    };
    const row rows[] = {
        {0, 'E', 0, "Calculate Site Area as ACRES (y/n):"},
        {0, 'E', 1, nullptr},
        {0, 'H', 0, "Cost Approach Options"},
        {0, 'H', 1, nullptr},
        {0, 'P', 0, "Market Grid Options"},
        {0, 'S', 2, "Market Grid Options"},
        {0, 'U', 0, "Income Approach Rounding:"},
        {0, 'A', 0, nullptr},
        {1, 'G', 1, "Market Grid Options"},
        {1, 'E', 0, nullptr},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(1, r.section) + std::to_string(r.page));
        keyboard.screens.clear();
        at(r.menu, r.section, r.page);
        // One Esc is enough to close either a dialog or a menu, and gives the single recorded
        // screen checked below.
        type({key::esc});
        options_popup();
        if (!r.shows) {
            EXPECT_TRUE(keyboard.screens.empty());
            // With nothing opened the Esc is still unread, and the next row's dialog would take
            // it.
            keyboard.words.clear();
            continue;
        }
        ASSERT_EQ(keyboard.screens.size(), 1u);
        EXPECT_NE(keyboard.screens[0].find(r.shows), std::string::npos);
        // Level -1 means that no window is left open.
        EXPECT_EQ(window_level(), -1);
    }
}

TEST_F(OptionDialogs, SiteAcresRecalculatesEvenAfterEsc) {
    set_field_text(form_field(9, 1), "100x200");
    set_field_text(form_field(9, 2), "20000");
    at(0, 'E', 0);
    type({key::esc});
    options_popup();
    // Each calculation sees the copy of its own field: first the dimensions in field 1, then the
    // area in field 2.
    const std::vector<call> want{{site_area, 0, -3, 0, "100x200"}, {site_view, 0, -3, 0, "20000"}};
    EXPECT_EQ(calls, want);
    // The dialog's look: prompt, answer place and the input word, cleared afterwards.
    const std::string& shown = keyboard.screens[0];
    // The prompt is 35 characters from column 21, so it ends at 55 and the answer place follows
    // one blank later, at 57.
    EXPECT_EQ(screen_row(shown, 9).substr(21, 35), "Calculate Site Area as ACRES (y/n):");
    EXPECT_EQ(screen_row(shown, 9).substr(57, 1), "_");
    EXPECT_EQ(screen_row(shown, 24).substr(73, 5), "CHECK");
    EXPECT_EQ(screen_row(screen_chars(), 24).substr(73, 6), "      ");
}

TEST_F(OptionDialogs, YesNoAnswers) {
    struct row {
        const char* typed;
        const char* stored;
    };
    const row rows[] = {{"y", "y"}, {"N", "N"}, {"n", "n"}, {"x", ""}, {"", ""}, {"Y", "Y"}};
    for (const row& r : rows) {
        // Starting from "Q" proves that a refused or empty answer is stored as empty and does not
        // just leave the old value.
        set_field_text(option(6), "Q");
        type_text(r.typed);
        option_print_adjust_percent();
        EXPECT_STREQ(option(6).value, r.stored) << r.typed;
        EXPECT_EQ(window_level(), -1);
    }
    EXPECT_TRUE(calls.empty());
    // Esc keeps the value.
    set_field_text(option(6), "y");
    // The typed n is dropped by the Esc, so the old y stays.
    type({word_of('n'), key::esc});
    option_print_adjust_percent();
    EXPECT_STREQ(option(6).value, "y");
}

TEST_F(OptionDialogs, CostRoundingRecalculatesOnlyOnChange) {
    set_field_number(option(2), 100);
    type_text("250");
    option_cost_rounding();
    EXPECT_DOUBLE_EQ(get_field_number(option(2)), 250);
    EXPECT_EQ(std::string(option(2).value).size(), 6u);   // formatted by the field
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, cost);
    EXPECT_EQ(calls[0].next, 35);
    EXPECT_EQ(calls[0].key, -3);
    // The same value again, and Esc: nothing to recompute.
    type_text("250");
    option_cost_rounding();
    type({word_of('9'), key::esc});
    option_cost_rounding();
    // Still the one call from the change to 250.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(get_field_number(option(2)), 250);
}

TEST_F(OptionDialogs, CostOptionsMenu) {
    at(0, 'H', 0);
    // Age/life: only a change to yes reruns the depreciation.
    type({word_of('A'), key::enter});
    type_text("n");
    type({word_of('A'), key::enter});
    type_text("y");
    // The menu comes back after each dialog, so the second A needs no new Alt-O and this last Esc
    // closes the menu itself.
    type({key::esc});
    options_popup();
    ASSERT_EQ(calls.size(), 1u);
    // The copy holds "n", the answer before this change; storing that n made no call.
    EXPECT_EQ(calls[0], (call{age_life, 0, -3, 0, "n"}));
    EXPECT_STREQ(option(3).value, "y");

    // Functional after physical: the cost approach from the checked "Enter:" box.
    struct row {
        const char* first_box;
        const char* second_box;
        int next;   // -1 none
    };
    const row rows[] = {{"X", "", 32}, {"", "X", 29}, {"", "", -1}};
    for (const row& r : rows) {
        calls.clear();
        set_field_text(form_field(19, 24), r.first_box);
        set_field_text(form_field(19, 25), r.second_box);
        // Back to n on each pass, so that the y typed below is a change.
        set_field_text(option(7), "n");
        type({word_of('F'), key::enter});
        type_text("y");
        type({key::esc});
        options_popup();
        if (r.next < 0) {
            EXPECT_TRUE(calls.empty());
        } else {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].name, cost);
            EXPECT_EQ(calls[0].next, r.next);
        }
        // The answer is stored even when neither box is checked and nothing is rerun.
        EXPECT_STREQ(option(7).value, "y");
        EXPECT_EQ(window_level(), -1);
    }
}

TEST_F(OptionDialogs, GbaFactorRecomputesEveryComparable) {
    at(0, 'Q', 1);
    // A column other than the first or last visited, to show that the dialog restores it.
    entry.grid_column = 3;
    set_field_text(option(4), "");
    type({word_of('G'), key::enter});
    type_text("1.5");
    type({key::esc});
    options_popup();
    EXPECT_DOUBLE_EQ(get_field_number(option(4)), 1.5);
    std::vector<call> want;
    // Three comparables with two rows each make six calls, both rows of a column before the next
    // column.
    for (int column = 2; column <= 4; ++column)
        for (int row : {9, 12}) want.push_back({gba, row, -3, column, ""});
    EXPECT_EQ(calls, want);
    EXPECT_EQ(entry.grid_column, 3);
    // The shown "$" and "/SF" around the answer.
    const std::string& dialog = keyboard.screens[2];
    EXPECT_EQ(screen_row(dialog, 12).substr(44, 1), "$");
    EXPECT_EQ(screen_row(dialog, 12).substr(51, 3), "/SF");
    EXPECT_EQ(screen_row(dialog, 24).substr(73, 6), "NUMBER");

    // A factor of 0 recomputes nothing; the rounding reruns the same calculation.
    calls.clear();
    type({word_of('G'), key::enter});
    type_text("0");
    type({key::esc});
    options_popup();
    EXPECT_TRUE(calls.empty());
    // Set directly in the field, which makes no call, to replace the 0 stored by the step before.
    set_field_number(option(4), 2);
    type({word_of('A'), key::enter});
    type_text("50");
    type({key::esc});
    options_popup();
    EXPECT_EQ(calls.size(), 6u);
}

// Every section of the grid shows the second sales page's subject cell.
TEST_F(OptionDialogs, CarrySiteDimensionsRedrawsTheGridField) {
    for (const char section : {'P', 'Q', 'R', 'S'}) {
        SCOPED_TRACE(section);
        calls.clear();
        keyboard.screens.clear();
        at(0, section, 1);
        // Without this the second section would start with the y stored by the first, and the
        // answer would be no change.
        option(9).value[0] = 0;
        const field_item& shown = form_field(29, 3);
        // Old text is put in the cell, so the 60x120 found there at the end must have been drawn
        // over it.
        put_text(shown.value_row, shown.value_col, "20000       ", 7);
        set_field_text(form_field(9, 1), "60x120");
        set_field_text(form_field(9, 2), "7200");
        set_field_text(form_field(29, 3), "60x120");
        type({word_of('S'), key::enter});
        type_text("y");
        type({key::esc});
        options_popup();
        const std::vector<call> want{{site_dims, 0, -3, 0, "60x120"}, {site_view, 0, -3, 0, "7200"}};
        EXPECT_EQ(calls, want);
        EXPECT_EQ(screen_row(screen_chars(), shown.value_row).substr(shown.value_col, 6), "60x120");
        // The input word starts at column 74 here, one further right than in the site acres
        // dialog.
        EXPECT_EQ(screen_row(keyboard.screens[2], 24).substr(74, 5), "CHECK");
    }
}

TEST_F(OptionDialogs, IncomeRounding) {
    at(0, 'U', 0);
    // This section opens its dialog directly, so no menu letter comes before the answer and no Esc
    // after it.
    type_text("10");
    options_popup();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (call{income, 0, -3, 0, ""}));
    EXPECT_DOUBLE_EQ(get_field_number(option(8)), 10);
}

}  // namespace
