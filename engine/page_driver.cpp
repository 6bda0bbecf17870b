/*
 * Walks through the pages of a menu, from a section's first or resumed page until a stop key or
 * the end of the walk. For each page, page_loop autosaves when due, loads the screens, draws the
 * frame and extras, and then lets the bound page engine draw and edit. The key that comes back
 * picks the next row. Position and arrival field live in the shared entry state, so the order of
 * the steps matters: later ones overwrite what earlier ones set.
 */
#include "engine/page_driver.h"

#include <algorithm>

#include "common/console.h"
#include "common/field_number.h"
#include "common/form/form_pages.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/screen_store.h"
#include "engine/dialogs.h"
#include "engine/menu_tables.h"

page_engine_calls page_engine;

namespace {

// No bounds check: the row must first be tested against count_pages().
const page_row_entry& row_at(int row) { return entry.pages[row]; }

bool stops_loop(int k) {
    return k == key::f1 || k == key::shift_f1 || k == key::f3 || k == key::f4 || k == key::alt_m;
}

bool in_further_2(int letter) {
    return letter > 0 && letter < 0x80 && entry.further_2.find(static_cast<char>(letter)) != std::string::npos;
}

// The row's letter belongs to the current menu.
bool row_in_menu(int row) {
    // The bounds test comes first because row_at would otherwise read outside the table.
    if (row < 0 || row >= count_pages()) return false;
    return is_section_letter(row_at(row).section);
}

int first_row_of(int letter) {
    for (int r = 0; r < count_pages(); ++r)
        if (row_at(r).section == letter) return r;
    return -1;
}

// Page number within its section of a row.
int page_in_section(int row) {
    // Counts the rows directly above that carry the same letter. Row 4 of menu A has B in rows 3
    // and 2 and A in row 1, so it is page 2, counted from 0.
    int n = 0;
    while (row - n - 1 >= 0 && row_at(row - n - 1).section == row_at(row).section) ++n;
    return n;
}

void clear_resume_state() {
    entry.resume_pending = false;
    entry.resume_section = no_place;
    entry.resume_page = 0;
    entry.arrival_field = no_place;
    entry.resume_field = no_place;
}

void autosave() {
    // The countdown spaces the saves. With autosave_pages() at 3, one page saves and sets it to 2,
    // the next two pages only count down, and the page after them saves again.
    if (entry.autosave_countdown) {
        --entry.autosave_countdown;
        return;
    }
    const int n = autosave_pages();
    if (!n || entry.read_only) return;
    entry.autosave_countdown = static_cast<uint8_t>(n - 1);
    save_report_with_retry(0);
}

// The page decoration of the form's page list for a row of the current menu.
const form_page* decoration_of(int row) {
    std::span<const form_page> all = form_pages();
    // The list holds menu A's pages followed by menu B's, so row 2 of menu B is entry 55 + 2 = 57.
    const size_t at = static_cast<size_t>(entry.current_menu == 0 ? 0 : menu_a_pages) + static_cast<size_t>(row);
    return at < all.size() ? &all[at] : nullptr;
}

// A stand-in that keeps the loop safe when no engine is bound.
int no_edit_page(field_item*, text_layout_row*, int) { return key::f3; }

}  // namespace

int count_pages() {
    if (!entry.pages) return 0;
    int n = 0;
    while (entry.pages[n].section) ++n;
    return n;
}

int page_extras(int row) {
    const form_page* p = decoration_of(row);
    if (!p) return 1;
    for (const page_box& b : p->boxes) draw_box(rect_tlbr{b.top, b.left, b.bottom, b.right});
    for (const page_divider& d : p->dividers) draw_divider(divider_spec{d.row, d.col, d.kind, d.length});
    // Both values are written only for pages with a grid column, so page_loop has to zero
    // grid_column beforehand.
    if (p->grid_column) {
        entry.grid_column = p->grid_column;
        entry.arrival_field = p->arrival;
    }
    return 1;
}

void blank_page(field_item* fields) {
    for (field_item* f = fields; f && !f->is_end(); ++f) {
        if (!f->value) continue;
        // A computed field shows a formatted zero instead of going empty. The length is capped at
        // 1000 to fit the 1024-byte buffer.
        if (f->kind() == kind_computed) {
            char text[1024];
            format_field_number(0.0, text, std::min<int>(f->length, 1000), f->format, f->type);
            fit_value(*f, text);
        } else {
            f->value[0] = 0;
        }
    }
}

void load_current_page() {
    const int screen = screen_of_fields(row_at(entry.page_row).fields);
    if (screen < 0) return;
    bool shown = false;
    const rect_tlbr area{12, 22, 12, 57};
    // Loads one screen unless it is resident. The message window is saved and drawn only for the
    // first load, and each failed read makes room and tries again until it succeeds.
    auto bring_in = [&](int index, const uint8_t* needed, int keep) {
        if (load_table[index].resident) return;
        if (!shown) {
            shown = true;
            save_window(area);
            put_text(12, 22, "Loading Screen - Please Wait...(   )", 9);
        }
        // Column 54 is the first of the three blanks between the brackets of the message, which
        // starts at column 22.
        screen_printf(12, 54, 9, "%3d", index);
        while (!read_screen(index)) make_room(needed, keep);
    };
    const uint8_t* needed = load_table[screen].needed;
    bring_in(screen, needed, screen);
    // The needed list counts screens from 1 and ends with 0, while load_table is indexed from 0.
    for (const uint8_t* n = needed; n && *n; ++n) bring_in(*n - 1, needed, screen);
    if (shown) restore_window(area);
}

int page_loop(int section, int single_section, int menu_mark) {
    if (!page_engine.edit_page) page_engine.edit_page = no_edit_page;
    const int first = first_row_of(section);
    if (first < 0) return key::shift_f1;
    // A resume page beyond the section's pages opens its first page.
    if (entry.resume_page < 0 || first + entry.resume_page >= count_pages() ||
        row_at(first + entry.resume_page).section != section)
        entry.resume_page = 0;
    entry.page_row = first + entry.resume_page;
    // The request is used up here, so that it does not apply to a later call.
    if (entry.resume_pending) {
        entry.current_page = entry.resume_page;
        entry.resume_page = 0;
        entry.resume_pending = false;
    } else {
        entry.current_page = 0;
    }
    int last_key = 0;
    // The field a cleared grid column reopens at, kept over the page's own arrival field.
    int zap_arrival = no_place;
    // The bound is tested before the row is read.
    while (valid_menu(entry.current_menu) && entry.page_row < count_pages() && row_in_menu(entry.page_row) &&
           !stops_loop(last_key)) {
        const page_row_entry& row = row_at(entry.page_row);
        entry.current_section = row.section;
        // Kept because the moves below change page_row, and the last checks compare the new row
        // with the old one.
        const int old_row = entry.page_row;
        const int old_letter = row.section;

        autosave();
        clear_screen(11);
        load_current_page();
        draw_box(rect_tlbr{row.frame->top, row.frame->left, row.frame->bottom, row.frame->right});
        int target = -1;
        // Must be read before grid_column is zeroed, as must the field count of the page being
        // left. Going back from one grid page to another arrives at that saved count.
        const bool left_grid = entry.grid_column != 0;
        if (last_key == leave_backward && left_grid) target = entry.field_count;
        entry.grid_column = 0;
        page_extras(entry.page_row);
        // Has to follow page_extras, which sets the page's own arrival field on a grid page.
        if (zap_arrival != no_place) {
            entry.arrival_field = zap_arrival;
            zap_arrival = no_place;
        }
        if (page_engine.draw_page) page_engine.draw_page(row.labels, row.fields, row.layouts);
        if (last_key == leave_backward) {
            if (entry.grid_column && left_grid && target >= 0) {
                entry.arrival_field = target;
                entry.field_count = target;
            } else {
                entry.arrival_field = entry.field_count;
            }
        }
        entry.arrival_prompt = last_key == key::esc || last_key == key::pgup || last_key == key::pgdn;
        // Shows the identifier of the page's first item, such as "AB-3-1" for the third page of
        // section B in menu A. F10 is pushed before edit_page runs, so that it is waiting there.
        if (entry.arrival_prompt) {
            put_text(0, 0, "        ", 4);
            screen_printf(0, 0, 4, "%c%c-%d-%c", entry.menu_letter, entry.current_section, entry.current_page + 1, '1');
            push_key(key::f10);
        }
        last_key = page_engine.edit_page(row.fields, row.layouts, menu_mark);

        // The row is left alone, so the next round redraws the same page. On a grid page only the
        // column is cleared, and its arrival field is saved because page_extras will overwrite it.
        if (last_key == key_alt_z) {
            if (entry.grid_column) {
                if (page_engine.clear_comp_column) page_engine.clear_comp_column();
                zap_arrival = entry.arrival_field;
            } else {
                blank_page(row.fields);
            }
            continue;
        }
        if (last_key == leave_backward || last_key == key::pgup) {
            // From the first row of menu B this goes to the last page of menu A: 55 - 0 - 1 = row
            // 54. On the first row of menu A, or with single_section set, the same page is shown
            // again.
            if (entry.page_row > 0) {
                --entry.page_row;
            } else if (entry.current_menu > 0 && !single_section) {
                make_menu_current(entry.current_menu - 1);
                entry.page_row = count_pages() - static_cast<int>(entry.further_1.size()) - 1;
                entry.position_menu = entry.current_menu;
                clear_resume_state();
            }
            entry.current_page = page_in_section(entry.page_row);
            continue;
        }
        // Stop keys skip the move, so page_row still names the page that was left. F4 is the
        // exception: it moves first, and the loop condition then ends the walk.
        if (stops_loop(last_key) && last_key != key::f4) continue;
        const bool letter_key = last_key > 0 && last_key < 0x80 &&
                                (is_section_letter(last_key) || last_key == entry.current_section ||
                                 (in_further_2(last_key) && in_further_2(entry.current_section)));
        if (letter_key) {
            entry.page_row = first_row_of(last_key);
        } else if (entry.page_row >= count_pages() - static_cast<int>(entry.further_1.size()) + 1 &&
                   !single_section) {
            if (entry.current_menu + 1 < menu_count) {
                make_menu_current(entry.current_menu + 1);
                entry.page_row = 0;
                entry.position_menu = entry.current_menu;
                clear_resume_state();
            }
        } else {
            ++entry.page_row;
        }
        // The page number rises while the row above has the same letter: going from row 3 to row 4
        // in section B of menu A takes it from 1 to 2. A new section starts at 0.
        if (entry.page_row < count_pages() && entry.page_row > 0 &&
            row_at(entry.page_row - 1).section == row_at(entry.page_row).section) {
            if (entry.page_row != old_row) ++entry.current_page;
        } else {
            entry.current_page = 0;
        }
        // A single-section walk ends at the first row of another letter, unless both letters are
        // in further_2. By then page_row already names the new row.
        if (single_section && entry.page_row < count_pages() && row_at(entry.page_row).section != old_letter &&
            !(in_further_2(old_letter) && in_further_2(row_at(entry.page_row).section)))
            break;
    }
    if (valid_menu(entry.current_menu) && entry.page_row < count_pages()) return last_key;
    if (single_section) return last_key;
    // Reached when the walk runs off the table: moving on from row 54 of menu A gives 55, which
    // equals count_pages(). The position goes back to the start of the first menu, and Shift-F1
    // replaces the last key.
    entry.page_row = 0;
    make_menu_current(0);
    return key::shift_f1;
}
