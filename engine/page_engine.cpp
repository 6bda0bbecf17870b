/*
 * Draws a page from its field list and runs the loop that enters, edits and leaves fields until a
 * key leaves the page. edit_page runs the entry hooks, lets the text editor or the choice code
 * change the value, turns the ending key into the next field, and passes that through the exit
 * hooks. A next field of -1 ends the page at once or asks page_end_prompt, which may send the user
 * back. Drawing comes first, since draw_page sets the field count that the prompt and the row
 * search use. Position and status are shared through entry and page_state.
 */
#include "engine/page_engine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "engine/hook_dispatch.h"
#include "common/console.h"
#include "common/field_number.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "common/memory.h"
#include "engine/choice_fields.h"
#include "engine/dialogs.h"
#include "engine/entry_state.h"
#include "engine/menu_tables.h"
#include "engine/page_dialogs.h"
#include "engine/page_driver.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"
#include "platform/video.h"

page_engine_state page_state;
page_engine_steps page_steps;

// Also drops the bound steps, so they must be set after this call.
void reset_page_engine() {
    page_state = page_engine_state{};
    page_steps = page_engine_steps{};
}

namespace {

constexpr int key_ctrl_d = 0x04, key_ctrl_e = 0x05, key_ctrl_x = 0x18;
constexpr int key_alt_equals = 0x8300, key_alt_o = 0x1800, key_alt_x = 0x2D00;
constexpr int key_alt_1 = 0x7800, key_alt_6 = 0x7D00, key_ctrl_f6 = 0x6300;
constexpr int backward_key = -1;

// Before-editing copies when the work buffers are not there (nothing kept).
char no_copy[1];

// Index 0 is the field's own copy and 1 to member_copy_count are the members, stored from 0. A
// higher index or an absent buffer gives no_copy, emptied again each time so that readers see an
// empty string. The index must not be negative.
char* copy_buffer(int i) {
    char* p = i == 0 ? work.pre_edit_copy : (i <= static_cast<int>(member_copy_count) ? work.member_copies[static_cast<size_t>(i - 1)] : nullptr);
    if (!p) {
        no_copy[0] = 0;
        return no_copy;
    }
    return p;
}
size_t copy_size(int i) { return i == 0 ? pre_edit_copy_size : member_copy_size; }

bool grid_page() { return entry.grid_column != 0; }

// Also the index of the end row, which edit_page uses as a legal position meaning "at the prompt".
// A null list counts as 0.
int item_count(const field_item* list) {
    int n = 0;
    while (list && !list[n].is_end()) ++n;
    return n;
}

bool is_text_kind(int kind) { return kind == 0 || kind == 5 || kind == 9 || kind == 10 || kind == 13; }
bool is_mark_kind(int kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 4 || kind == 8 || kind == 12; }
bool is_group_head(int kind) { return kind == kind_choice || kind == kind_rating || kind == kind_pick; }

// The layout a text field is drawn and edited by: its own row of the form's
// table, or the scratch row 0 for a one-row field.
const text_layout_row& layout_of(const field_item& f, text_layout_row* layouts) {
    // Layout 0 means the field has no row of its own, and a number past the table is treated the
    // same way.
    if (f.layout != 0 && layouts && f.layout < text_layout_rows) return layouts[f.layout];
    return one_row_layout(f.length, f.value_row, f.value_col);
}

// Counts the unbroken run of members behind a head. The field must not be the end row, because the
// row after it is read.
int members_after(const field_item* list, int field) {
    int n = 0;
    while (list[field + 1 + n].kind() == kind_member && !list[field + 1 + n].is_end()) ++n;
    return n;
}

// Forward over skipped kinds, stopping at the end of the list.
int skip_forward(const field_item* list, int field) {
    while (!list[field].is_end() && is_skipped_kind(list[field].kind())) ++field;
    return field;
}

void blank_status_prompts() {
    for (int c = 0; c < 22; ++c) put_char_at(24, c, ' ', 11);
}

// The addendum test comes before the kind and hides it. Each text is seven characters wide, so
// from column 73 it fills the line and covers the one before.
const char* status_text(const field_item& f) {
    if (page_steps.addendum_field && page_steps.addendum_field(entry.field_id)) return "ADDEND ";
    switch (static_cast<int>(f.kind())) {
        case 0: return " TEXT  ";
        case 5: return "NUMBER ";
        case 9: return "ADJUST ";
        case 10: return " CODE  ";
        case 13: return " RTEXT ";
        default: return "CHECK  ";
    }
}

void show_prompt(const field_item& f, int colour) {
    if (f.prompt && *f.prompt) put_text(f.prompt_row, f.prompt_col, f.prompt, colour);
}

void draw_field(field_item* list, int i, text_layout_row* layouts, int& skip_members) {
    field_item& f = list[i];
    const int kind = f.kind();
    if (is_text_kind(kind)) {
        const text_layout_row& layout = layout_of(f, layouts);
        draw_text_underscores(layout, grid_page() ? 0 : 1);
        if (f.value) {
            SCREEN_CONVERT(layout);
            INIT_TEXT(f.value);
        }
        return;
    }
    if (is_mark_kind(kind)) {
        // draw_mark_field returns how many of the following members it has dealt with; the count
        // is carried between calls so that those members are not drawn a second time.
        if (kind == kind_member && skip_members > 0) {
            --skip_members;
            return;
        }
        skip_members = draw_mark_field(list, i);
        return;
    }
    if (kind == kind_computed || kind == kind_display) {
        set_text_position(f.value_row, f.value_col);
        // The underscores go first and the value over them, so a short value still shows the full
        // width of the field.
        put_char_run(f.length, '_', f.colour());
        if (f.value) put_text_max(f.value_row, f.value_col, f.value, f.colour(), f.length);
        return;
    }
    if (kind == 11 || kind == 14) {
        for (const char* s = "Error - draw_page/ftype bad.\r\n"; *s; ++s) video::teletype(static_cast<uint8_t>(*s));
    }
}

// The text of a typed field after the editor returned, by kind: numbers
// formatted when they are numbers and the edit ended with Enter, Tab or
// Shift-Tab; right texts aligned.
void finish_typed_text(field_item& f, const text_layout_row& layout, std::string& text) {
    const int kind = f.kind();
    // The editor leaves its ending key pushed. It is only looked at here, because edit_page takes
    // it afterwards with get_key.
    const int ending = peek_pushed_key();
    const bool moving_on = ending == key::enter || ending == key::tab || ending == key::shift_tab;
    if (kind == kind_number || kind == kind_adjustment) {
        const double value = parse_field_number(text.c_str(), f.length);
        const bool plain = text.find_first_not_of("0123456789+- .Kk") == std::string::npos;
        // Text with other characters and a value of 0 may still be the field's zero text. This
        // must run before all_valid is tested below, since a match sets it.
        if (!plain && value == 0) compare_zero_text(text.c_str(), f.type);
        if (number_style.all_valid && moving_on) {
            if (kind == kind_adjustment) number_style.sign_given = plus_sign_option() != 0;
            // One byte more than the longest formatted text, for the closing null.
            char out[1001];
            format_field_number(value, out, std::min<int>(f.length, 1000), f.format, f.type);
            text = out;
            draw_text_underscores(layout, grid_page() ? 0 : 1);
            put_text_max(f.value_row, f.value_col, text.c_str(), 7, f.length);
        }
    } else if (kind == kind_right) {
        // Blank text stays as typed. Otherwise trailing blanks go and leading ones fill the field:
        // "abc" in a field of 10 gets seven blanks in front.
        if (text.find_first_not_of(' ') != std::string::npos && moving_on) {
            text.erase(text.find_last_not_of(' ') + 1);
            if (static_cast<int>(text.size()) < f.length) text.insert(0, static_cast<size_t>(f.length) - text.size(), ' ');
            put_text_max(f.value_row, f.value_col, text.c_str(), 7, f.length);
        }
    }
}

// The value buffer must hold length + 1 bytes, as the null is written behind the last character.
// Longer text is cut.
void store_value(field_item& f, const std::string& text) {
    if (!f.value) return;
    const size_t n = std::min<size_t>(text.size(), f.length);
    std::memcpy(f.value, text.data(), n);
    f.value[n] = 0;
}

void edit_typed_field(field_item& f, text_layout_row* layouts) {
    const text_layout_row& layout = layout_of(f, layouts);
    SCREEN_CONVERT(layout);
    INIT_TEXT(f.value);
    bind_edit_field(entry.field_id.c_str(), f.value, f.length, layout);
    std::string text = edit_text(page_state.entry_caret, 0);
    // The caret position serves one edit only; Right, Ctrl-D or F8 set it again in edit_page
    // before the field is re-entered.
    page_state.entry_caret = 0;
    if (static_cast<int>(text.size()) > f.length) text.resize(static_cast<size_t>(f.length));
    for (int c = 1; c <= 8; ++c) put_char_at(24, c, ' ', 11);
    // Formatting comes before storing, so the value kept is the formatted one.
    finish_typed_text(f, layout, text);
    store_value(f, text);
}

// A rating head holding its "other" text shows it as a one-row text.
void show_other_text(field_item& f) {
    const text_layout_row& layout = one_row_layout(f.length, f.value_row, f.value_col);
    draw_text_underscores(layout, 0);
    SCREEN_CONVERT(layout);
    INIT_TEXT(f.value);
    // Makes edit_page blank the start of the status line when the next field is entered.
    page_state.status_used = true;
}

// These keys skip page_end_prompt. Others that end a page, such as Enter on the last field, F3 or
// F10, have to be confirmed there.
bool leaves_page_at_once(int key) {
    return key == key::f1 || key == key::shift_f1 || key == key::f4 || key == backward_key || key == key::pgup ||
           key == key::pgdn;
}

// After any other key edit_page calls clear_documents_status.
bool keeps_documents_status(int key) {
    return key == key::f6 || (key >= key_alt_1 && key <= key_alt_6) || (key >= key::ctrl_f1 && key <= key_ctrl_f6) ||
           key == key_alt_o || key == key_alt_x;
}

}  // namespace

bool is_skipped_kind(int kind) {
    return kind == kind_member || kind == kind_computed || kind == kind_display || kind == kind_hidden;
}

const char* before_editing_copy(int i) { return copy_buffer(i); }

void save_before_editing_copies(const field_item* list, int field) {
    const field_item& f = list[field];
    // A group head entered again without leaving it keeps the copies from its first entry. This
    // compares with current_field, so edit_page must call it before moving current_field on. A
    // field without members is copied afresh each time.
    if (field == entry.current_field && !f.is_end() && list[field + 1].kind() == kind_member && !list[field + 1].is_end())
        return;
    // All copies are emptied first, so a smaller group or a plain field leaves no text of an
    // earlier one behind.
    for (int i = 0; i <= static_cast<int>(member_copy_count); ++i) copy_buffer(i)[0] = 0;
    if (f.is_end()) return;
    auto keep = [](int i, const char* text) {
        char* to = copy_buffer(i);
        if (to == no_copy) return;
        std::snprintf(to, copy_size(i), "%.*s", static_cast<int>(copy_size(i) - 1), text ? text : "");
    };
    keep(0, f.value);
    if (is_group_head(f.kind())) {
        // Members beyond the number of copy buffers are not kept.
        const int n = std::min(members_after(list, field), static_cast<int>(member_copy_count));
        for (int k = 1; k <= n; ++k) keep(k, list[field + k].value);
    }
}

// Blanks around both texts and the case of letters do not count: "none" matches a zero text
// "NONE". The upper four bits of type choose the zero text. On a match the number flags are set,
// so finish_typed_text formats the entry; an empty zero text matches nothing.
void compare_zero_text(const char* text, uint8_t type) {
    std::string typed = skip_blanks(text ? text : "");
    typed.erase(typed.find_last_not_of(' ') + 1);
    std::string zero = screen_zero_text(type >> 4);
    zero.erase(0, zero.find_first_not_of(' ') == std::string::npos ? zero.size() : zero.find_first_not_of(' '));
    if (!zero.empty() && strcasecmp(typed.c_str(), zero.c_str()) == 0) {
        number_style.all_valid = true;
        number_style.no_pad = false;
    }
}

int char_position(int c, const char* text) {
    // Zero is refused because strchr would find the closing null and report a position for it.
    if (!text || c <= 0 || c > 0xFF) return 0;
    const char* at = std::strchr(text, c);
    return at ? static_cast<int>(at - text) + 1 : 0;
}

// The default is returned unchanged, so callers pass it in upper case. Codes above 'z', such as
// function keys, come through as they are.
int get_key_upper(int default_key) {
    int k = get_key();
    if (k == key::enter) return default_key;
    if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
    return k;
}

namespace {

// Walks the list in a circle from the current field and stops at the first enterable field on the
// same screen row; with none, the current field is the answer. A grid page searches the whole
// list, other pages only up to field_count.
int row_search(const field_item* list, int step) {
    const int limit = grid_page() ? std::max(item_count(list), 1) : std::max(entry.field_count, 1);
    const int here = entry.current_field;
    if (here < 0 || here >= item_count(list)) return here;
    for (int i = 1; i < limit; ++i) {
        // The second addition and remainder bring a negative result back into range: from field 0
        // backward with 7 fields, -1 becomes 6.
        const int f = ((here + step * i) % limit + limit) % limit;
        if (list[f].value_row == list[here].value_row && !is_skipped_kind(list[f].kind())) return f;
    }
    return here;
}

}  // namespace

int next_field_on_row(const field_item* list) { return row_search(list, 1); }
int prev_field_on_row(const field_item* list) { return row_search(list, -1); }

void draw_page(const label_item* labels, field_item* fields, text_layout_row* layouts) {
    hide_cursor();
    const int items = item_count(fields);
    int count = items;
    while (count > 0 && is_skipped_kind(fields[count - 1].kind())) --count;
    // Trailing fields that cannot be entered are left out, so Up at the prompt lands on a field
    // the user can edit. With eight fields and the last one computed, the count is 7.
    entry.field_count = count;

    // The name without its extension ends at the right edge: "SMITH.XYZ" gives five letters from
    // column 75. The cut to 80 keeps the column from going negative.
    std::string name = entry.report_name.substr(0, entry.report_name.find('.'));
    if (name.size() > 80) name.resize(80);
    put_text(0, 80 - static_cast<int>(name.size()), name.c_str(), 5);
    for (const label_item* l = labels; l && !l->is_end(); ++l) put_text(l->row, l->col, l->text, l->colour);
    int skip_members = 0;
    // Runs over items and not count, because the trailing computed and display fields must be
    // drawn too.
    for (int i = 0; i < items; ++i) {
        const field_item& f = fields[i];
        if (f.kind() != kind_hidden && !grid_page()) show_prompt(f, 4);
        draw_field(fields, i, layouts, skip_members);
    }
    hide_cursor();
    // The hooks run last, when labels and fields are already on the screen.
    run_page_hooks();
    show_cursor();
}

int edit_page(field_item* list, text_layout_row* layouts, int menu_mark) {
    int field = 0;
    // Both places are used up when read, so the next page does not start there. An arrival field
    // wins over a resume field, which then stays set.
    if (entry.arrival_field != no_place) {
        field = entry.arrival_field;
        entry.arrival_field = no_place;
    } else if (entry.current_field != no_place && entry.resume_field != no_place) {
        field = entry.resume_field;
        entry.resume_field = no_place;
    }
    const int items = item_count(list);
    // The value items is allowed: it is the end row and opens the prompt.
    field = std::clamp(field, 0, items);
    // Makes the first field count as newly entered, so its copies are taken and the caret starts
    // at 0.
    entry.current_field = no_place;
    page_state.page_active = true;
    int key = 0;
    bool arrival = false;

    while (field != -1) {
        field = skip_forward(list, std::clamp(field, 0, items));
        // An entry hook may choose another field, which is why the kind is tested again below even
        // though skip_forward has just run.
        field = std::clamp(run_field_entry_hooks(field, key), 0, items);
        // Must be set before status_text and the editor, which both use the identifier.
        entry.field_id = make_field_id(entry.current_menu, entry.current_section, entry.current_page, field);
        put_text(0, 0, "          ", 4);
        put_text(0, 0, entry.field_id.c_str(), 4);

        int next = -1;
        bool redraw = false;
        // On the end row no key is read, apart from the queued F10. The last key stays in force
        // and next remains -1, so the loop goes on to the prompt.
        if (list[field].is_end()) {
            entry.current_field = field;
            // A page without fields opened at its prompt: the queued F10 is the
            // prompt's key, and the prompt waits for the user's.
            if (entry.arrival_prompt && peek_pushed_key() == key::f10) {
                key = get_key();
                arrival = true;
            }
            entry.arrival_prompt = false;
        } else {
            field_item& f = list[field];
            const int kind = f.kind();
            if (page_state.status_used) {
                blank_status_prompts();
                page_state.status_used = false;
            }
            save_before_editing_copies(list, field);
            // A caret set by Right, Ctrl-D or F8 survives only when the same field is entered
            // again.
            if (field != entry.current_field) page_state.entry_caret = 0;
            entry.current_field = field;
            show_prompt(f, 5);
            // Reached when an entry hook picked a field that cannot be edited: its value is shown
            // and the loop moves on.
            if (is_skipped_kind(kind)) {
                if (kind != kind_hidden && f.value) put_text_max(f.value_row, f.value_col, f.value, kind == kind_member ? 7 : f.colour(), f.length);
                next = field + 1;
            } else {
                put_text(24, 73, status_text(f), 1);
                if (menu_mark) put_text(24, 10, "MENU", 1);
                int n = 0;
                // Kind 10 is drawn as text but gets no editor; like the boxes it only waits for a
                // key.
                if (is_text_kind(kind) && kind != 10) {
                    edit_typed_field(f, layouts);
                } else {
                    // The head and its members together; it stays 0 for other fields.
                    if (is_group_head(kind)) n = 1 + members_after(list, field);
                    if (kind == kind_rating && f.value && std::strlen(f.value) >= 2) show_other_text(f);
                    else show_cursor();
                    set_cursor(f.value_row, f.value_col);
                }
                // After a typed field this takes the key the editor ended with; otherwise it waits
                // for a new one.
                key = get_key();
                // The F10 queued for a page opened at its prompt is no key of the
                // field: the field's rules do not see it.
                arrival = entry.arrival_prompt && key == key::f10;
                entry.arrival_prompt = false;
                if (!keeps_documents_status(key) && page_steps.clear_documents_status) page_steps.clear_documents_status();
                const bool marks = is_mark_kind(kind);
                // A printable key is spent on the mark. Setting key to 0 keeps the hooks and the
                // prompt from seeing that character as the key that left the field.
                auto choice = [&](int k) {
                    const int r = edit_choice_field(list, layouts, field, k, n);
                    if (k > 0 && k < 0x100 && is_printable(k)) key = 0;
                    return r;
                };
                // Gives -1 when no enterable field is left, so moving past the last one ends the
                // page.
                auto forward = [&](int to) {
                    to = skip_forward(list, std::clamp(to, 0, items));
                    return list[to].is_end() ? -1 : to;
                };
                switch (key) {
                    case key::enter: case key::down: case key_ctrl_x: case key::f9:
                        if (grid_page() && page_steps.grid_copy_command) page_steps.grid_copy_command(field, layout_of(f, layouts));
                        // With these keys choice gives the field to move on from, hence the 1
                        // added; the default branch uses its result as the next field directly.
                        next = forward(marks ? choice(key) + 1 : field + 1);
                        break;
                    case key::up: case key_ctrl_e: case key::f5: {
                        // Walks back over skipped fields: from 6 with a computed field at 5 it
                        // arrives at 4. Reaching a skipped field 0 means there is nothing to go
                        // back to.
                        int back = field - 1;
                        while (back > 0 && is_skipped_kind(list[back].kind())) --back;
                        if (field == 0 || (back == 0 && is_skipped_kind(list[0].kind()))) {
                            // Leaving backward: the hooks see the key pressed and -2,
                            // never a field index of -1.
                            next = -2;
                        } else {
                            next = back;
                        }
                        break;
                    }
                    case key::tab: next = next_field_on_row(list); break;
                    case key::shift_tab: next = prev_field_on_row(list); break;
                    case key::right: case key_ctrl_d: case key::f8:
                        page_state.entry_caret = text_field.caret.index;
                        next = field;
                        break;
                    case key::f1: case key::shift_f1: case key::f3: case key::f10: case key_shift_f10:
                    case key::pgup: case key::pgdn: case key_alt_z:
                        next = -1;
                        break;
                    case key::f4: next = menu_mark ? -1 : field; break;
                    case key::esc:
                        // page_end_prompt recognises Esc by F3 with this flag cleared, and then
                        // warns instead of asking its usual question.
                        entry.save_on_exit = false;
                        key = key::f3;
                        next = -1;
                        break;
                    case key::f2:
                        save_and_stay();
                        next = field;
                        break;
                    case key::f6:
                        next = page_steps.field_documents ? page_steps.field_documents(list, layouts, field) : field;
                        break;
                    case key_alt_equals: {
                        // The calculator's total goes into typed text; a box
                        // has no text for it.
                        if (!is_text_kind(kind)) {
                            beep();
                            next = field;
                            break;
                        }
                        const char* result = nullptr;
                        if (page_steps.calculator_popup && page_steps.calculator_popup(page_state.entry_caret, &result) &&
                            result) {
                            // The total replaces the value and is cut to the field's length. The
                            // editor's rows are then built again from the stored text.
                            store_value(f, result);
                            const text_layout_row& layout = layout_of(f, layouts);
                            SCREEN_CONVERT(layout);
                            reset_text_rows();
                            INIT_TEXT(f.value);
                        }
                        next = field;
                        break;
                    }
                    case key_alt_o:
                        if (page_steps.options_popup) page_steps.options_popup();
                        redraw = true;
                        break;
                    case key_alt_x:
                        if (grid_page() ? page_steps.extract_comp : page_steps.extract_section)
                            (grid_page() ? page_steps.extract_comp : page_steps.extract_section)();
                        redraw = true;
                        break;
                    // Off a grid page this returns the same field, so the key does nothing there.
                    case key::alt_m: next = leave_for_listing_import(field, key); break;
                    default:
                        if (key >= key_alt_1 && key <= key_alt_6) {
                            if (grid_page() && page_steps.swap_comp_columns) page_steps.swap_comp_columns(key);
                            redraw = true;
                        } else if (key >= key::ctrl_f1 && key <= key_ctrl_f6) {
                            if (!grid_page() || !page_steps.goto_comp) next = field;
                            else if (page_steps.goto_comp(key) == 0) redraw = true;
                            else next = -1;
                        } else if (marks) {
                            next = forward(choice(key));
                        } else {
                            next = field;
                        }
                        break;
                }
            }
            // The same field is entered again without its exit hooks, since the user has not left
            // it.
            if (redraw) continue;
            // Leaving the field: its prompt back as drawn (on a grid page the
            // help line goes).
            if (grid_page()) {
                if (kind != kind_computed && f.prompt && *f.prompt) {
                    set_text_position(f.prompt_row, f.prompt_col);
                    // Blanks up to 76 columns but stops at the right edge, so the run does not
                    // wrap to the next row.
                    put_char_run(std::min(76, 80 - f.prompt_col), ' ', 11);
                }
            } else {
                show_prompt(f, 4);
            }
        }
        // The exit hooks have the last word on next: they can turn -1 into a field and keep the
        // user on the page.
        if (!arrival) next = run_field_exit_hooks(next, key);
        arrival = false;
        // Translated only after the hooks, which have to see -2 and the real key. backward_key
        // then leaves without the prompt.
        if (next == -2) {
            next = -1;
            key = backward_key;
        }
        if (next != -1) {
            field = next;
            continue;
        }
        if (leaves_page_at_once(key)) break;
        // The prompt may change key, and that changed key is what the caller gets. A field index
        // instead of -1 continues the loop.
        field = page_end_prompt(key);
    }
    page_state.page_active = false;
    entry.column_start = 0;
    return key;
}

// Leaves clear_comp_column as it is.
void use_page_engine() {
    page_engine.draw_page = draw_page;
    page_engine.edit_page = edit_page;
}
