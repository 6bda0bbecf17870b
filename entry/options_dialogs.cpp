// The option dialogs: one small window per option of the Options screen, with
// the follow-up calculation each option change needs.
#include "entry/options_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/field_values.h"
#include "calc/age_life.h"
#include "calc/cost_approach.h"
#include "calc/gba_adjustment.h"
#include "calc/income_approach.h"
#include "calc/site_area.h"
#include "common/console.h"
#include "common/field_number.h"
#include "common/keyboard.h"
#include "common/memory.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "entry/menus.h"
#include "engine/page_driver.h"
#include "engine/page_engine.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"

namespace {
// The entries are matched by position, so their order must follow the members of option_calls.
constexpr option_calls form_rules{calculate_site_area,  carry_site_view,       carry_site_dimensions,
                                  recalc_cost_approach, age_life_depreciation, auto_gba_adjustment,
                                  recalc_income_approach};
}  // namespace

// The dialogs call the calculations through this changeable table and test an entry before using
// it, so an empty entry just skips that step.
option_calls option_steps = form_rules;

// Puts back the form's own calculations after entries have been replaced.
void reset_option_steps() { option_steps = form_rules; }

namespace {

// Passed as the second argument in each calculation call made from these dialogs.
constexpr int recalculate = -3;

// A field by its identifier; the screen must be resident for its value.
struct field_ref {
    // -1 marks an identifier that could not be resolved; f() then gives null.
    int screen = -1;   // from 0
    int item = -1;
    field_item* f() const { return screen < 0 ? nullptr : &load_table[screen].fields[item]; }
};
// Looks up the position only and loads nothing, so make_resident can use it before the screen is
// in memory.
field_ref ref(const char* id) {
    field_place p;
    if (!resolve_field_id(id, p)) return {};
    return {p.screen, p.item};
}

// Gives an empty string, not null, for an unknown field or one without a value, so callers may
// compare it or read its first character directly.
const char* text_of(const char* id) {
    const field_item* f = ref(id).f();
    return f && f->value ? f->value : "";
}

// Makes the screens of the identifiers resident (null ends the list).
void make_resident(std::initializer_list<const char*> ids) {
    // Screens are stored counted from 1 because 0 ends the list: screen 0 goes in as 1. One of the
    // eight bytes is kept for that end mark, so at most seven screens are loaded; unresolved
    // identifiers are passed over.
    uint8_t list[8] = {};
    size_t n = 0;
    for (const char* id : ids) {
        const field_ref r = ref(id);
        if (r.screen >= 0 && n + 1 < sizeof list) list[n++] = static_cast<uint8_t>(r.screen + 1);
    }
    load_screens(list);
}

// Copy 0 of the before-editing copies: what a calculation compares a field with.
void set_pre_edit_copy(const char* text) {
    if (!work.pre_edit_copy) return;
    // Longer text is cut to fit with its terminator, and null is stored as an empty string.
    std::snprintf(work.pre_edit_copy, pre_edit_copy_size, "%.*s", static_cast<int>(pre_edit_copy_size - 1),
                  text ? text : "");
}

// The dialogs fill this by position, so a change in member order must be carried into each
// run_dialog call.
struct dialog_shape {
    const char* option;   // the Options screen's field
    int left, top, right, bottom;
    int prompt_row, prompt_col, answer_col;
    int word_col;         // the input word's column on row 24
};

// Rows of the two window heights in use. The prompt sits two rows below the top, at 9 or 12, and
// is passed separately, so both must move together.
constexpr int first_top = 7, first_bottom = 11, second_top = 10, second_bottom = 14;

// Runs one dialog; returns whether the stored text differs from the value it
// started with.
bool run_dialog(const dialog_shape& d) {
    field_item* f = ref(d.option).f();
    // Without a resident value nothing is drawn and the caller sees no change. Callers therefore
    // load the option's screen first.
    if (!f || !f->value) return false;
    const bool yes_no = f->kind() == kind_check;
    // A real copy is needed, because storing the answer changes the field that is compared with it
    // at the end.
    const std::string before = f->value;
    set_pre_edit_copy(before.c_str());

    const rect_tlbr area{d.top, d.left, d.bottom + 1, d.right + 1};
    save_window(area);
    draw_frame(d.left, d.top, d.right, d.bottom, nullptr, 11);
    put_text(d.prompt_row, d.prompt_col, f->prompt ? f->prompt : "", 5);
    // This option alone has a unit round its answer: the dollar sign at column 44 stands just
    // before the answer at 45.
    if (std::strcmp(d.option, "BO-1-4") == 0) {
        put_text(d.prompt_row, 44, "$", 1);
        put_text(d.prompt_row, 51, "/SF", 1);
    }
    put_text(24, d.word_col, yes_no ? "CHECK" : "NUMBER", 1);

    const text_layout_row& layout = one_row_layout(f->length, d.prompt_row, d.answer_col);
    draw_text_underscores(layout, 0);
    SCREEN_CONVERT(layout);
    INIT_TEXT(f->value);
    key_code k = 0;
    for (;;) {
        edit_text(0, 1);
        k = get_key();
        // Only Enter and Esc end the dialog; after another key the editor simply runs again. Esc
        // skips the storing step below.
        if (k == key::enter || k == key::esc) break;
    }
    if (k == key::enter) {
        std::string answer(text_field.text_buffer.data());
        if (answer.size() > f->length) answer.resize(f->length);
        if (yes_no) {
            const char c = answer.empty() ? 0 : answer[0];
            // Only the first character is tested, and anything but Y or N blanks the answer. The
            // separate zero test matters because strchr also finds the string's terminator.
            if (!c || !std::strchr("YyNn", c)) answer.clear();
            set_field_text(*f, answer.c_str());
        } else {
            set_field_number(*f, parse_field_number(answer.c_str(), static_cast<int>(answer.size())));
        }
    }
    put_text(24, d.word_col, d.word_col == 73 ? "         " : "        ", 11);
    restore_window(area);
    // Compares stored values, not keystrokes: typing the same answer again counts as no change,
    // and the caller skips its recalculation.
    return before != f->value;
}

// Resident again the page under the dialog.
void finish() { load_current_page(); }

// Runs the given calculation first and the site view step second. Each compares with the shared
// before-editing copy, so that copy is refilled before each call; the text of AE-1-2 is read only
// after the first calculation has run.
void carry_site_from_dimensions(field_hook_fn carry) {
    make_resident({"AE-1-1", "BO-1-1"});
    set_pre_edit_copy(text_of("AE-1-1"));
    if (carry) carry(0, recalculate);
    set_pre_edit_copy(text_of("AE-1-2"));
    if (option_steps.carry_site_view) option_steps.carry_site_view(0, recalculate);
}

// Needs the option's screen resident, since the field is used without a null check. A factor of 0
// ends it at once; otherwise columns 2 to 4 get two calls each, six in all.
void recalc_all_gba() {
    if (get_field_number(*ref("BO-1-4").f()) == 0) return;
    // The column is shared state that is changed for each pass, so the user's own column is kept
    // and put back.
    const int kept = entry.grid_column;
    for (int column = 2; column <= 4; ++column) {
        entry.grid_column = column;
        if (option_steps.auto_gba_adjustment) {
            option_steps.auto_gba_adjustment(9, recalculate);
            option_steps.auto_gba_adjustment(12, recalculate);
        }
    }
    entry.grid_column = kept;
}

// The dialogs must stand in the same order as the items, because the chosen index selects directly
// from them. The list reopens on the last choice until popup_menu returns a negative value.
int menu_loop(int left, int top, int right, int bottom, const char* title, const char* const* items,
              void (*const* dialogs)()) {
    int at = 0;
    for (;;) {
        const int chosen = popup_menu(left, top, right, bottom, title, items, at);
        if (chosen < 0) return 0;
        dialogs[chosen]();
        at = chosen;
    }
}

}  // namespace

void option_site_acres() {
    // The option's value can be read only while its screen is resident, so each dialog starts by
    // loading what it needs and ends with finish().
    make_resident({"BO-1-1"});
    run_dialog({"BO-1-1", 19, first_top, 59, first_bottom, 9, 21, 57, 73});
    // The site area follows the option even after Esc.
    carry_site_from_dimensions(option_steps.calculate_site_area);
    finish();
}

void option_cost_rounding() {
    make_resident({"AH-1-1", "BO-1-1"});
    // The dialog stands on the left of the && so that it runs, and stores its answer, even when no
    // calculation is set.
    if (run_dialog({"BO-1-2", 19, first_top, 59, first_bottom, 9, 21, 46, 73}) && option_steps.recalc_cost_approach)
        option_steps.recalc_cost_approach(35, recalculate);
    finish();
}

void option_age_life() {
    make_resident({"AH-1-1", "BO-1-1"});
    if (run_dialog({"BO-1-3", 19, first_top, 59, first_bottom, 9, 21, 57, 73})) {
        const char c = text_of("BO-1-3")[0];
        // Only a change to yes starts the calculation; a change to N or blank is stored and
        // nothing more is run.
        if ((c == 'Y' || c == 'y') && option_steps.age_life_depreciation)
            option_steps.age_life_depreciation(0, recalculate);
    }
    finish();
}

void option_functional_after_physical() {
    make_resident({"AH-1-1", "BO-1-1"});
    if (run_dialog({"BO-1-7", 14, first_top, 64, first_bottom, 9, 16, 61, 74}) && option_steps.recalc_cost_approach) {
        // Whichever of the two boxes holds an X decides the argument, with AH-1-24 tested first.
        // If neither does, no calculation runs.
        if (std::strcmp(text_of("AH-1-24"), "X") == 0)
            option_steps.recalc_cost_approach(32, recalculate);
        else if (std::strcmp(text_of("AH-1-25"), "X") == 0)
            option_steps.recalc_cost_approach(29, recalculate);
    }
    // The page under the dialog is made resident again here too: its value
    // buffers are what the page engine goes on editing.
    finish();
}

void option_gba_factor() {
    make_resident({"BO-1-1"});
    // The new factor is already stored when the recalculation reads it back from the field.
    if (run_dialog({"BO-1-4", 19, second_top, 59, second_bottom, 12, 21, 45, 73})) recalc_all_gba();
    finish();
}

void option_auto_adjust_rounding() {
    make_resident({"BO-1-1"});
    if (run_dialog({"BO-1-5", 19, second_top, 59, second_bottom, 12, 21, 47, 73})) recalc_all_gba();
    finish();
}

void option_print_adjust_percent() {
    make_resident({"BO-1-1"});
    // The result is not used, because no calculation here depends on this option.
    run_dialog({"BO-1-6", 19, second_top, 59, second_bottom, 12, 21, 57, 73});
    finish();
}

void option_carry_site_dimensions() {
    make_resident({"BO-1-1"});
    if (run_dialog({"BO-1-9", 19, second_top, 60, second_bottom, 12, 21, 58, 74})) {
        carry_site_from_dimensions(option_steps.carry_site_dimensions);
        // The screen of AP-2-3 is asked for again here, because the calculations before this
        // loaded other screens and the field is used directly below.
        make_resident({"AP-2-3"});
        // The carried dimensions are shown at once on any page of their screen.
        if (on_shown_screen(*ref("AP-2-3").f())) redisplay_field(*ref("AP-2-3").f());
    }
    finish();
}

void option_income_rounding() {
    // Loads the AU screen along with the option, so both are resident before the recalculation is
    // called.
    make_resident({"AU-1-1", "BO-1-1"});
    if (run_dialog({"BO-1-8", 19, first_top, 59, first_bottom, 9, 21, 48, 73}) && option_steps.recalc_income_approach)
        option_steps.recalc_income_approach(0, recalculate);
    finish();
}

// Chooses by menu, section letter and, for E and H, the first page. The same letter can lead
// elsewhere on the other menu: H opens the cost options on menu 0 but the grid options on menu 1.
// Where nothing matches, nothing opens.
void options_popup() {
    // The first letter of each item is its hot key and is not displayed: "AAge/Life Method" shows
    // as "Age/Life Method" and answers to A.
    static const char* const cost_items[] = {"CCost Approach Rounding", "AAge/Life Method",
                                             "FFunctional % Calculation", nullptr};
    static void (*const cost_dialogs[])() = {option_cost_rounding, option_age_life, option_functional_after_physical};
    static const char* const grid_items[] = {"GGLA Adjustment Factor", "AAuto Adjustment Rounding",
                                             "PPrint Adjustment Percentages", "SCarry Site Dimensions", nullptr};
    // Keep this in step with grid_items: four titles, four functions, same order.
    static void (*const grid_dialogs[])() = {option_gba_factor, option_auto_adjust_rounding,
                                             option_print_adjust_percent, option_carry_site_dimensions};
    const int s = entry.current_section;
    if (entry.current_menu == 0) {
        if (s == 'E' && entry.current_page == 0)
            option_site_acres();
        else if (s == 'H' && entry.current_page == 0)
            menu_loop(24, 5, 55, 11, "Cost Approach Options", cost_items, cost_dialogs);
        else if (s >= 'P' && s <= 'S')
            menu_loop(24, 7, 55, 15, "Market Grid Options", grid_items, grid_dialogs);
        else if (s == 'U')
            option_income_rounding();
    } else if (entry.current_menu == 1 && s >= 'F' && s <= 'H') {
        // Rows 7 to 15 leave 15 - 7 - 3 = 5 lines, enough for the four grid items without
        // scrolling.
        menu_loop(24, 7, 55, 15, "Market Grid Options", grid_items, grid_dialogs);
    }
}

// Restores the form's calculations before hooking the options key's handler into page_steps, so
// the dialogs start from the standard table.
void use_options_dialogs() {
    reset_option_steps();
    page_steps.options_popup = options_popup;
}
