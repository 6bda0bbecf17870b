/*
 * Turns a key press on a marked field into stored marks, redrawn boxes and the index of the field
 * to go on from. edit_choice_field tries the keys in a fixed order: clearing, help and leaving
 * keys, then single fields, then a group's position keys, its shifted keys and, on a rating row,
 * free text. A group lies in the list as its head followed by its members, so the head is position
 * 1, and a rating head's buffer holds either one mark or the longer text. The group helpers store
 * marks before drawing, because drawing reads them back from the values.
 */
#include "engine/choice_fields.h"

#include <algorithm>
#include <cstring>

#include "common/console.h"
#include "common/help.h"
#include "common/keyboard.h"
#include "engine/entry_state.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"

// A group's layout is its member count and picks the row: three members use row 3, "1234", since
// the head is a position too. Order inside a row matters to groups, where a key's place becomes
// the position; other fields only ask whether the key is in the row.
const std::array<char[choice_set_width], choice_set_rows> choice_sets = {{
    "YNyn",
    "12",
    "123",
    "1234",
    "12345",
    "123456",
    "1234567",
    "12345678",
    "123456789",
    "12N",
    "1234N",
    "1234NUP",
    " 0123456789A",
}};

const char shifted_position_keys[] = "!@#$^&*()";

namespace {

constexpr int key_ctrl_a = 0x01, key_ctrl_d = 0x04, key_ctrl_e = 0x05, key_ctrl_f = 0x06, key_ctrl_s = 0x13,
              key_ctrl_x = 0x18;

// Codes outside 1 to 255 are not characters. Without this test the casts to char would cut them to
// a low byte that could pass for a typed key.
bool is_char_key(int key) { return key > 0 && key < 0x100; }

// Position (from 1) of a key in a text; 0 when absent.
int position_in(const char* set, int key) {
    // Zero has to be refused because strchr also finds the terminating null, which would count as
    // a position one past the last key.
    if (!is_char_key(key) || key == 0) return 0;
    const char* at = std::strchr(set, key);
    return at ? static_cast<int>(at - set) + 1 : 0;
}

// The row comes from a field's layout byte, so it is checked before it indexes the table.
const char* set_row(int row) { return row >= 0 && row < choice_set_rows ? choice_sets[static_cast<size_t>(row)] : ""; }

field_item& position(field_item* list, int field, int k) { return list[field + k - 1]; }

// A nonzero mark becomes a one-character string, so the buffer needs two bytes and longer text in
// it is cut off; zero empties the value.
void set_mark(field_item& f, char c) {
    if (!f.value) return;
    f.value[0] = c;
    f.value[c ? 1 : 0] = 0;
}

void draw_position(const field_item& f) {
    if (f.value && f.value[0]) put_char_at(f.value_row, f.value_col, f.value[0], 7);
    else put_char_at(f.value_row, f.value_col, '_', 6);
}

void draw_positions(field_item* list, int field, int n) {
    for (int k = 1; k <= n; ++k) draw_position(position(list, field, k));
}

// A rating head's cells blanked: its positions' row and every cell its
// "other" text was edited in, which may reach past the last position.
void blank_rating_head(field_item* list, int field, int n) {
    const field_item& head = list[field];
    // A 30-cell text from column 20 ends at column 49, so with the last box at column 40 the
    // blanking runs to 49.
    const int end = std::max<int>(position(list, field, n).value_col, head.value_col + head.length - 1);
    for (int c = head.value_col; c <= end && c < 80; ++c) put_char_at(head.value_row, c, ' ', 11);
}

// Every position emptied; a rating head's cells (its "other" text) blanked
// first. numbers: show the position numbers in colour 6 instead of "_".
void clear_group(field_item* list, int field, int n, bool numbers) {
    // Single fields arrive with n 0 and are cleared as one position, drawn as "_" even when
    // numbers are asked for.
    const int count = n > 0 ? n : 1;
    field_item& head = list[field];
    if (head.kind() == kind_rating) blank_rating_head(list, field, count);
    for (int k = 1; k <= count; ++k) {
        field_item& f = position(list, field, k);
        if (f.value) f.value[0] = 0;
        if (numbers && n > 0) put_char_at(f.value_row, f.value_col, static_cast<char>('0' + k % 10), 6);
        else draw_position(f);
    }
}

bool silent_key(int key) {
    switch (key) {
        case key_ctrl_a: case key_ctrl_e: case key_ctrl_f: case key::enter: case key_ctrl_x: case key::f5:
        case key::f7: case key::f8: case key::f9: case key::up: case key::left: case key::right: case key::down:
        case key::ctrl_left: case key::ctrl_right:
            return true;
        default: return false;
    }
}

// An accepted key is stored as typed, not as "X", and the cursor moves on one field. A refused key
// leaves the value alone and beeps unless it is one of the silent keys.
int single_field_key(field_item* list, int field, int key, bool allowed) {
    field_item& f = list[field];
    if (allowed && is_char_key(key) && is_printable(key)) {
        set_mark(f, static_cast<char>(key));
        put_char_at(f.value_row, f.value_col, static_cast<char>(key), 7);
        return field + 1;
    }
    if (!silent_key(key)) beep();
    return field;
}

// A key of the group's row marks its position alone and the cursor goes on
// after the group.
int mark_alone(field_item* list, int field, int n, int k, char mark) {
    // Clearing first is what makes the mark the only one; it also wipes a rating row's text from
    // the screen before the boxes are drawn again.
    clear_group(list, field, n, false);
    set_mark(position(list, field, k), mark);
    draw_positions(list, field, n);
    return field + n;
}

}  // namespace

int draw_mark_field(const field_item* list, int field) {
    const field_item& f = list[field];
    if (f.value && f.value[0]) put_text(f.value_row, f.value_col, f.value, 7);
    else put_char_at(f.value_row, f.value_col, '_', 6);
    const int kind = f.kind();
    if (kind != kind_choice && kind != kind_rating && kind != kind_pick) return 0;
    // Members are counted from the list itself, up to the layout, so a list that ends early or
    // goes on with another kind is not overrun.
    int n = 0;
    while (n < f.layout && !list[field + 1 + n].is_end() && list[field + 1 + n].kind() == kind_member) ++n;
    // A head value of two or more characters can only be "other" text, as a mark is a single
    // character.
    if (kind != kind_pick && f.value && std::strlen(f.value) > 1) {
        if (n == 0) return 0;
        // With "Average" at column 20 and the last box at column 50, underscores fill columns 27
        // to 50.
        const int end = list[field + n].value_col;
        for (int c = f.value_col + static_cast<int>(std::strlen(f.value)); c <= end && c < 80; ++c)
            put_char_at(f.value_row, c, '_', 6);
        return n;
    }
    for (int k = 1; k <= n; ++k) draw_position(list[field + k]);
    return n;
}

// The text is loaded and bound before the editor runs, and its result is copied back cut to the
// field's length. The value buffer must hold length + 1 characters.
void edit_other_text(field_item& head) {
    const text_layout_row& layout = one_row_layout(head.length, head.value_row, head.value_col);
    draw_text_underscores(layout, 0);
    SCREEN_CONVERT(layout);
    INIT_TEXT(head.value);
    bind_edit_field(entry.field_id.c_str(), head.value, head.length, layout);
    const char* text = edit_text(0, 1);
    if (head.value) {
        const size_t n = std::min<size_t>(std::strlen(text), head.length);
        std::memcpy(head.value, text, n);
        head.value[n] = 0;
    }
    for (int c = 1; c <= 20; ++c) put_char_at(24, c, ' ', 6);
}

int edit_choice_field(field_item* list, text_layout_row*, int field, int key, int n) {
    field_item& head = list[field];
    const field_kind kind = head.kind();
    // Space and 0 are taken before the kind is looked at, so neither can be stored as a check
    // box's mark.
    if (key == ' ') {
        clear_group(list, field, n, false);
        return field;
    }
    if (key == '0') {
        clear_group(list, field, n, true);
        return field;
    }
    if (key == key::alt_h) {
        show_help("FORM.HLP", entry.grid_column ? 2 : 0);
        return field;
    }
    if (key == key::enter || key == key_ctrl_x || key == key::f9 || key == key::down) return field;

    if (kind == kind_check) return single_field_key(list, field, key, true);
    // Here the row serves as a filter: a key found in it is stored itself, whatever its place.
    if (kind != kind_choice && kind != kind_rating && kind != kind_pick)
        return single_field_key(list, field, key, position_in(set_row(head.layout), key) > 0);

    const char* row = set_row(head.layout);
    char mark = 'X';
    bool mark_given = false;
    // After an apostrophe a digit picks the position and one more key supplies the mark, so ', 3,
    // v puts "v" alone in position 3. Nothing is cleared until that mark has proved printable.
    if (key == '\'' && kind != kind_pick) {
        key = get_key();
        const int k = position_in(row, key);
        if (key >= '1' && key <= '9' && k >= 1 && k <= n) {
            const field_item& at = position(list, field, k);
            set_cursor(at.value_row, at.value_col);
            const int c = get_key();
            if (!is_char_key(c) || !is_printable(c)) {
                beep();
                return field;
            }
            return mark_alone(list, field, n, k, static_cast<char>(c));
        }
        // The key after the apostrophe was no usable digit; it goes through the tests below, and a
        // shifted key will then ask for its mark.
        mark_given = true;
    }
    if (const int k = position_in(row, key); k >= 1 && k <= n) return mark_alone(list, field, n, k, mark);
    // Shifted keys add a mark without clearing the others, and the cursor stays so that more can
    // follow. Pick lists are left out, which keeps them to one mark.
    if (const int k = position_in(shifted_position_keys, key); k > 0 && kind != kind_pick) {
        if (k > n) {
            beep();
            return field;
        }
        if (mark_given) {
            const int c = get_key();
            if (!is_char_key(c) || !is_printable(c)) {
                beep();
                return field;
            }
            mark = static_cast<char>(c);
        }
        set_mark(position(list, field, k), mark);
        draw_positions(list, field, n);
        return field;
    }
    if (kind == kind_rating) {
        for (int k = 2; k <= n; ++k) set_mark(position(list, field, k), 0);
        // A lone mark is dropped so that it does not become the first letter of the text; text of
        // two or more characters stays to be edited.
        if (head.value && std::strlen(head.value) < 2) head.value[0] = 0;
        // The key that opened the text goes back to the queue as the editor's first input, so
        // typing "A" starts the text with "A". The keys listed here only open the editor.
        if (key != key::f7 && key != key::left && key != key_ctrl_s && key != key::f8 && key != key::right &&
            key != key_ctrl_d)
            push_key(static_cast<key_code>(key));
        edit_other_text(head);
        // With no text left, the cells the editor used are blanked and the row shows its boxes
        // again.
        if (!head.value || !head.value[0]) {
            blank_rating_head(list, field, n);
            draw_positions(list, field, n);
        }
        return field;
    }
    // Choice groups and pick lists have no free text, so a key that matched nothing empties the
    // group and shows the position numbers as a hint.
    clear_group(list, field, n, true);
    beep();
    return field;
}
