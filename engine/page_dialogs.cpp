/*
 * Turns the answer given at the foot of a page into a field to return to, or -1 to leave with a
 * key. page_end_prompt first settles the keys that have a question of their own (F3 after Esc,
 * Alt-M, Alt-Z), then repeats prompt_answer until it gives something other than again. The outcome
 * travels through the key reference and through the shared entry state, mainly save_on_exit,
 * column_start and current_field.
 */
#include "engine/page_dialogs.h"

#include "engine/hook_dispatch.h"
#include "common/console.h"
#include "common/help.h"
#include "common/keyboard.h"
#include "common/report_file.h"
#include "engine/dialogs.h"
#include "engine/entry_state.h"
#include "engine/menu_tables.h"
#include "engine/page_driver.h"
#include "engine/page_engine.h"

namespace {

constexpr int key_ctrl_e = 0x05, key_ctrl_x = 0x18, key_ctrl_f6 = 0x6300;
// Must differ from -1, which leaves the page, and from field indexes, which start at 0.
constexpr int again = -3;

// The range test comes before the cast, so an extended key code is not cut down to a char and
// looked up.
bool in_further_2(int letter) {
    return letter > 0 && letter < 0x80 && entry.further_2.find(static_cast<char>(letter)) != std::string::npos;
}

// A letter that opens a section from the prompt.
bool section_key(int k) {
    if (k <= 0 || k >= 0x80 || !is_letter(k)) return false;
    return is_section_letter(k) || k == entry.current_section || (in_further_2(k) && in_further_2(entry.current_section));
}

int prompt_answer(int& key, bool armed) {
    put_text(24, 0, key == key::f3 ? "Are you sure <Y/N>? Y" : "Are these OK <Y/N>? Y", 5);
    set_cursor(24, 20);
    const int k = get_key_upper('Y');
    switch (k) {
        case 'Y': return -1;
        case 'N': case key_ctrl_x: case key::f9: case key::down: return entry.column_start;
        case key::up: case key_ctrl_e: case key::f5: return entry.field_count > 0 ? entry.field_count - 1 : 0;
        case key::f1: case key::shift_f1: case key::f3:
            key = k;
            return -1;
        case key::f10: case key_shift_f10:
            key = key::esc;
            return -1;
        case key::pgup: case key::pgdn:
            step_grid_page(k);
            key = k;
            return -1;
        case key::alt_h: show_help("FORM.HLP", 7); return again;
        case key::f2: save_and_stay(); return again;
        default: break;
    }
    if (k >= key::ctrl_f1 && k <= key_ctrl_f6) {
        if (entry.grid_column && page_steps.goto_comp && page_steps.goto_comp(k) != 0) {
            key = get_key();
            return -1;
        }
        return again;
    }
    // After Shift-F10 the letters A and B pick menu 0 or 1, and a key not handled above asks again
    // without reaching the digits or section letters. The resume and arrival places are cleared so
    // that no place from before the switch is used.
    if (armed) {
        if (k == 'A' || k == 'B') {
            make_menu_current(k - 'A');
            entry.resume_pending = false;
            entry.resume_section = no_place;
            entry.resume_page = 0;
            entry.arrival_field = no_place;
            entry.resume_field = no_place;
            key = key::f1;
            return -1;
        }
        return again;
    }
    // A digit goes that many tenths down the column: from 9 with 21 fields, '5' gives 9 + 5 * 12 /
    // 10 = 15. Multiplying before dividing keeps the tenths.
    if (k >= '0' && k <= '9') return entry.column_start + (k - '0') * (entry.field_count - entry.column_start) / 10;
    if (section_key(k)) {
        key = k;
        return -1;
    }
    return again;
}

}  // namespace

void save_and_stay() {
    set_text_position(24, 23);
    put_char_run(sizeof report_not_saved - 1, ' ', 11);
    if (save_report_once() != save_ok) tell_not_saved();
}

int leave_for_listing_import(int field, int) {
    // On a grid page the -1 makes edit_page call page_end_prompt with Alt-M, where the transfer is
    // confirmed.
    if (!entry.grid_column) return field;
    entry.save_on_exit = true;
    return -1;
}

int page_end_prompt(int& key) {
    int next = -1;
    // edit_page turns Esc into F3 with save_on_exit cleared, which is how the two are told apart
    // here. Refusing the warning sets the flag again, so a later F3 saves.
    if (key == key::f3 && !entry.save_on_exit) {
        if (!exit_warning()) {
            entry.save_on_exit = true;
            next = entry.current_field;
        }
        entry.column_start = 0;
        return next;
    }
    if (key == key::alt_m) {
        if (!confirm_grid_transfer(key)) {
            entry.save_on_exit = true;
            next = entry.current_field;
        }
        entry.column_start = 0;
        return next;
    }
    if (key == key_alt_z) return confirm_zap() ? -1 : entry.current_field;
    const bool armed = key == key_shift_f10;
    do next = prompt_answer(key, armed);
    while (next == again);
    for (int c = 0; c < 22; ++c) put_char_at(24, c, ' ', 11);
    // Cleared only after the loop, because N and the digits count from it.
    entry.column_start = 0;
    // Leaving with F3 saves here, so that a save that fails keeps the user on
    // the page, told, to free space and try F2 again or leave with Esc. A
    // report open to read only is not saved; leaving says so.
    if (key == key::f3 && next == -1 && entry.save_on_exit && !entry.read_only && page_steps.leaving_save &&
        page_steps.leaving_save() != save_ok) {
        tell_not_saved();
        next = entry.current_field;
    }
    return next;
}
