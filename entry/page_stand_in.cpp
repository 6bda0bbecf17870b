// Stand-ins for the page engine's draw_page and edit_page: the page is drawn
// as the form gives it (labels, prompts, every field with its value), the
// cursor moves from field to field, and the keys that leave a page do so,
// through the end-of-page prompt where a page is left forward or with F3.
// Fields are not edited here.
#include <string>

#include "common/console.h"
#include "common/form/field_cells.h"
#include "common/help.h"
#include "common/keyboard.h"
#include "entry/dialogs.h"
#include "entry/menus.h"
#include "entry/page_driver.h"

namespace {

// Draws labels, prompts and values, and leaves the number of fields in entry.field_count. The
// field loop and the end-of-page prompt rely on that count, so a page must be drawn before it is
// edited.
void stand_in_draw_page(const label_item* labels, field_item* fields, text_layout_row*) {
    const bool grid = entry.grid_column != 0;
    for (const label_item* l = labels; l && !l->is_end(); ++l) put_text(l->row, l->col, l->text, l->colour);
    int count = 0;
    for (field_item* f = fields; f && !f->is_end(); ++f, ++count) {
        if (!grid && f->prompt && *f->prompt) put_text(f->prompt_row, f->prompt_col, f->prompt, 4);
        const std::string value = f->value ? f->value : "";
        size_t at = 0;
        // A value may be spread over several runs of cells, and at is the offset of the run's
        // first character. With two runs of 6, a value of 10 characters puts characters 0 to 5 in
        // the first and 6 to 9 in the second.
        for (const cell_run& r : value_runs(*f, grid)) {
            set_text_position(r.row, r.col);
            put_underscores(r.width);
            // Runs beyond the end of the value keep their underscores, and the test keeps the
            // offset inside the string.
            if (at < value.size()) put_text_max(r.row, r.col, value.c_str() + at, 7, r.width);
            at += static_cast<size_t>(r.width);
        }
    }
    entry.field_count = count;
}

// The texts are all seven characters wide, so each one fully covers the one before it.
const char* status_text(const field_item& f) {
    switch (f.kind()) {
        case kind_text: return " TEXT  ";
        case kind_number: return "NUMBER ";
        case kind_adjustment: return "ADJUST ";
        case kind_right: return " RTEXT ";
        default: return "CHECK  ";
    }
}

void show_field(field_item* fields, int field, int menu_mark) {
    entry.current_field = field;
    entry.field_id = make_field_id(entry.current_menu, entry.current_section, entry.current_page, field);
    // The place is recorded for any number, but only a real field is looked up; on a page without
    // fields, field 0 is out of range.
    if (field >= 0 && field < entry.field_count) {
        const field_item& f = fields[field];
        put_text(24, 73, status_text(f), 1);
        set_cursor(f.value_row, f.value_col);
    }
    if (menu_mark) put_text(24, 10, "MENU", 1);
}

// The end-of-page prompt: -1 leaves the page with key, else the field to go to.
int end_prompt(int& key_in) {
    // When the prompt was reached by moving past the last field, current_field equals the count
    // and the way back is field 0.
    const int here = entry.current_field < entry.field_count ? entry.current_field : 0;
    // F3 without saving comes from Esc. If the user declines to leave, saving is switched on again
    // so that a later exit is not silently without it.
    if (key_in == key::f3 && !entry.save_on_exit) {
        if (exit_warning()) return -1;
        entry.save_on_exit = true;
        return here;
    }
    if (key_in == key::alt_m) {
        if (confirm_grid_transfer(key_in)) return -1;
        entry.save_on_exit = true;
        return here;
    }
    if (key_in == key_alt_z) return confirm_zap() ? -1 : here;
    // After Shift-F10 the letters A and B choose a menu, and digits and section letters are not
    // accepted.
    const bool armed = key_in == key_shift_f10;
    int next = -2;
    while (next == -2) {
        put_text(24, 0, key_in == key::f3 ? "Are you sure <Y/N>? Y" : "Are these OK <Y/N>? Y", 5);
        set_cursor(24, 20);
        key_code k = get_key();
        // Only ASCII codes are folded to upper case; the codes of special keys must stay as they
        // are.
        if (k > 0 && k < 0x80) k = static_cast<key_code>(to_upper(k));
        if (k == key::enter || k == 'Y') {
            next = -1;
        } else if (k == 'N' || k == 0x18 || k == key::f9 || k == key::down) {
            next = 0;
        } else if (k == key::up || k == 5 || k == key::f5) {
            next = entry.field_count > 0 ? entry.field_count - 1 : 0;
        } else if (k == key::f1 || k == key::shift_f1 || k == key::f3 || k == key::pgup || k == key::pgdn) {
            key_in = k;
            next = -1;
        } else if (k == key::f10 || k == key_shift_f10) {
            key_in = key::esc;
            next = -1;
        } else if (k == key::alt_h) {
            show_help("FORM.HLP", 7);
        } else if (k == key::f2) {
            save_report_once();
        } else if (!armed && k >= '0' && k <= '9') {
            // A digit jumps to that tenth of the page: with 24 fields, 5 goes to field 12 and 9 to
            // field 21, so the result stays below the count.
            next = (k - '0') * entry.field_count / 10;
        } else if (!armed && k > 0 && k < 0x80 && (is_section_letter(k) || k == entry.current_section)) {
            key_in = k;
            next = -1;
        } else if (armed && (k == 'A' || k == 'B')) {
            // A is menu 0 and B is menu 1. The remembered place belongs to the old menu, so it is
            // cleared before the page is left as if by F1.
            make_menu_current(k - 'A');
            entry.resume_pending = false;
            entry.resume_section = no_place;
            entry.resume_page = 0;
            entry.arrival_field = no_place;
            entry.resume_field = no_place;
            key_in = key::f1;
            next = -1;
        }
    }
    // Wipes columns 0 to 21, which covers the 21 characters of either prompt.
    for (int c = 0; c < 22; ++c) put_char_at(24, c, ' ', 11);
    return next;
}

int stand_in_edit_page(field_item* fields, text_layout_row*, int menu_mark) {
    // A field to resume wins over an arrival field. Both are cleared once used, so the next page
    // starts at field 0 unless one is set again.
    int field = 0;
    if (entry.resume_field >= 0) field = entry.resume_field;
    else if (entry.arrival_field >= 0) field = entry.arrival_field;
    entry.resume_field = no_place;
    entry.arrival_field = no_place;
    for (;;) {
        if (field >= entry.field_count) {
            int k = key::enter;
            // Set past the last field so that end_prompt can tell this case from a key pressed on
            // a field.
            entry.current_field = entry.field_count;
            const int next = end_prompt(k);
            if (next < 0) return k;
            field = next;
        }
        show_field(fields, field, menu_mark);
        int k = get_key();
        switch (k) {
            case key::enter: case key::tab: case key::down:
                ++field;
                continue;
            case key::up:
                if (field == 0) return leave_backward;
                --field;
                continue;
            case key::f1: case key::shift_f1: case key::pgup: case key::pgdn:
                return k;
            case key::f4:
                if (menu_mark) return k;
                continue;
            case key::esc:
                // Esc becomes F3 with saving switched off, the combination for which end_prompt
                // shows the exit warning.
                entry.save_on_exit = false;
                k = key::f3;
                break;
            case key::f3: case key::f10: case key_shift_f10: case key_alt_z:
                break;
            case key::alt_m:
                // Alt-M has a meaning only on a grid page and is ignored elsewhere.
                if (!entry.grid_column) continue;
                entry.save_on_exit = true;
                break;
            default:
                continue;
        }
        const int next = end_prompt(k);
        if (next < 0) return k;
        field = next;
    }
}

}  // namespace

void use_page_stand_in() {
    page_engine.draw_page = stand_in_draw_page;
    page_engine.edit_page = stand_in_edit_page;
    page_engine.clear_comp_column = nullptr;
}
