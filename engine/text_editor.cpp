/*
 * Runs the editing of one text field: edit_text reads a key, changes the text, has it redrawn, and
 * goes on until it pushes a key back for the caller or sets the wrap flag. Text, caret and display
 * flags are shared state in text_field, and the options of the edit are in text_editor, so a
 * browser opened from a field works on the same buffer and the text must be stored before and
 * fetched after. The buffer functions work on whatever text they are given and never move the
 * caret, which lets a change be tried on a copy first. Work outside the field goes through
 * editor_hooks.
 */
#include "engine/text_editor.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "common/console.h"
#include "common/help.h"
#include "common/screen_store.h"

namespace {

// Keys of the table besides the common ones.
namespace k {
// A control key's code is its letter's place in the alphabet: A is 1, K is 11, Y is 25.
constexpr key_code ctrl_a = 1, ctrl_b = 2, ctrl_c = 3, ctrl_d = 4, ctrl_e = 5, ctrl_f = 6, ctrl_g = 7,
                   ctrl_k = 11, ctrl_n = 14, ctrl_r = 18, ctrl_s = 19, ctrl_t = 20, ctrl_v = 22, ctrl_x = 24,
                   ctrl_y = 25;
// These codes have a zero low byte and lie far above 126, so they never pass the loop's test for
// printable keys. alt_1, alt_6 and ctrl_f6 serve as the ends of ranges tested in the default case.
constexpr key_code alt_e = 0x1200, alt_r = 0x1300, alt_t = 0x1400, alt_i = 0x1700, alt_o = 0x1800,
                   alt_z = 0x2C00, alt_x = 0x2D00, alt_c = 0x2E00, alt_1 = 0x7800, alt_6 = 0x7D00,
                   alt_equals = 0x8300, shift_f10 = 0x5D00, ctrl_f6 = 0x6300;
}  // namespace k

// Insert mode on, upper case and typing past the end off.
std::array<uint8_t, type_past_end_offset + 1> builtin_settings = [] {
    // The array ends at type_past_end_offset, so a setting with a higher offset needs a larger
    // array before setting() may be asked for it.
    std::array<uint8_t, type_past_end_offset + 1> a{};
    a[insert_mode_offset] = 1;
    return a;
}();
// Borrowed from whoever calls bind_editor_settings and not freed here; null means no block was
// bound.
uint8_t* settings = nullptr;

// The bound block wins, then the one settings_ptr() gives, then the built-in values. The result is
// a reference, so set_insert_mode writes into whichever block is in force at that moment.
uint8_t& setting(int offset) {
    if (settings) return settings[offset];
    if (uint8_t* block = settings_ptr()) return block[offset];
    return builtin_settings[static_cast<size_t>(offset)];
}

// Aliases, not copies: an assignment to ed, as in reset_text_editor, replaces the shared
// text_editor itself.
text_field_state& tf = text_field;
text_editor_state& ed = text_editor;

int no_documents_step(key_code*) { return 0; }
int zero() { return 0; }
void ignore_flag(int) {}
void nothing() {}
int no_browse(int) { return 0; }
int no_section(const char*, int) { return -1; }
int no_user_line(int) { return -1; }
void no_open(char*, int, int, int) {}
void help_viewer(const char* file, int page) { show_help(file, page); }
// The tm structure counts years from 1900 and months from 0, hence the two additions.
void dos_date(int* year, int* month, int* day) {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    *year = t.tm_year + 1900;
    *month = t.tm_mon + 1;
    *day = t.tm_mday;
}

// The entries are matched to the struct's members by position. Several have the same type, so a
// swapped pair would compile without complaint.
const text_editor_hooks default_hooks = {
    no_documents_step, zero, ignore_flag, zero, nothing, zero, no_browse,
    no_section, no_user_line, no_open, nothing, help_viewer, zero, dos_date,
};

// The search stops one short of the buffer size, so a text without a terminator still gives a
// length that leaves room for one.
size_t text_len(const char* text) { return strnlen(text, text_buffer_size - 1); }
int buffer_len() { return static_cast<int>(text_len(tf.text_buffer.data())); }
// A position outside the buffer reads as 0, which the loops below take for the end of the text.
char at(int i) { return i >= 0 && i < text_buffer_size ? tf.text_buffer[static_cast<size_t>(i)] : 0; }
bool is_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
// True once the caret has run past the field's last pair, where a character has no cell to stand
// in.
bool at_end_mark() { return tf.caret.pair >= tf.pair_count; }

// One cell forward or back, index and cell together; nothing moves when there
// is no such cell.
int step_forward() {
    // The whole caret is saved so that a failed step leaves cell and index agreeing, whatever
    // next_text_cell changed before it gave up.
    const text_caret before = tf.caret;
    if (!next_text_cell()) {
        tf.caret = before;
        return 0;
    }
    ++tf.caret.index;
    return 1;
}
int step_back() {
    if (tf.caret.index <= 0) return 0;
    if (at_end_mark()) {
        // Characters typed past the field's end have no cell: the caret stays.
        if (tf.caret.index > tf.shown_end) {
            --tf.caret.index;
            return 1;
        }
        prev_text_cell();
        // Leaving the end mark lands on the last shown cell, so the index is set from shown_end
        // rather than counted down: with shown_end 20, index 20 becomes 19. The lower bound of 0
        // serves a field that shows nothing.
        tf.caret.index = std::max(tf.shown_end - 1, 0);
        return 1;
    }
    if (!prev_text_cell()) return 0;
    --tf.caret.index;
    return 1;
}

// Both words are padded to one width, nine characters here and eight in show_mode_toggled, so
// either fully covers the other.
void show_mode_start() { put_text(24, 1, insert_mode() ? " INSERT  " : "OVERTYPE ", 1); }
void show_mode_toggled() { put_text(24, 1, insert_mode() ? " INSERT " : "OVERTYPE", 1); }

void finish() {
    if (!tf.display_complete) redisplay_text(1);
}
// align_count has three states: above 0 an alignment is running, -1 it has just ended and its
// label is still on the screen, 0 there is none. show_column_status turns -1 into 0 after painting
// over the label, so that is done once.
void end_alignment() { ed.align_count = -1; }
// The caret keys first end any alignment and complete the display.
void settle() {
    end_alignment();
    finish();
}

void show_column_status() {
    char text[16];
    std::snprintf(text, sizeof text, "Column: %2d", tf.caret.index);
    put_text(12, 5, text, 1);
    if (ed.align_count > 0) {
        put_text(24, 70, ed.decimal_flag ? "Decimal" : "Right", 1);
    } else if (ed.align_count == -1) {
        set_text_position(24, 70);
        put_char_run(7, static_cast<char>(196), 3);
        ed.align_count = 0;
        ed.decimal_flag = 0;
    }
}

// Moves the caret forward n cells (after an insert shown by a full redisplay).
void forward_cells(int n) {
    for (int i = 0; i < n; ++i)
        if (!step_forward()) break;
}

// Hands the key back to the caller and ends the edit.
char* leave(key_code key) {
    // The caller finds the key at its next read and decides what it means. The pointer returned is
    // the shared buffer, so its text lasts until the next edit or layout changes it.
    push_key(key);
    place_text_cursor();
    return tf.text_buffer.data();
}

// Opens the first section attached to the field that holds no user text; -1 none.
int empty_field_section() {
    // Passing -1 asks for the first section, and passing a section asks for the one after it; a
    // negative answer ends the walk.
    for (int s = editor_hooks.field_section(ed.field.field_id, -1); s >= 0;
         s = editor_hooks.field_section(ed.field.field_id, s))
        if (editor_hooks.first_user_line(s) == -1) return s;
    return -1;
}

void store_in_field() {
    if (!ed.field.value) return;
    // At most length characters are copied and the terminator goes behind them, so value must have
    // length + 1 bytes. With length 30, a text of 50 stores 30 characters and a zero at position
    // 30. A negative length counts as 0.
    const size_t n = std::min(text_len(tf.text_buffer.data()), static_cast<size_t>(std::max(ed.field.length, 0)));
    std::memcpy(ed.field.value, tf.text_buffer.data(), n);
    ed.field.value[n] = 0;
}

void take_from_field() {
    // The zero fill also supplies the terminator, since the copy below brings over the characters
    // alone.
    tf.text_buffer.fill(0);
    if (ed.field.value) {
        const size_t n = std::min(text_len(ed.field.value), static_cast<size_t>(text_limit));
        std::memcpy(tf.text_buffer.data(), ed.field.value, n);
    }
}

using text_copy = std::array<char, text_buffer_size>;

// A change to a field that would leave more of its text past the last cell
// (or its length) than before is refused with a beep, once the display is
// finished: the field never holds more than its page shows. A text that came
// in longer than that keeps its hidden end, and deleting brings it into view.
// A one-row prompt keeps typing past its end: its caller keeps what it shows.
bool editing_prompt = false;
// Set for one call of the key loop; a loop run from inside another (a browser
// opened from a field) gives the outer one its own back.
struct prompt_scope {
    // Member initialisers run before the constructor body, so outer catches the old value before
    // it is overwritten; the destructor puts it back on whichever return ends the loop.
    bool outer = editing_prompt;
    explicit prompt_scope(int prompt) { editing_prompt = prompt != 0; }
    ~prompt_scope() { editing_prompt = outer; }
};
bool hides_more(const text_copy& changed) {
    if (editing_prompt || ed.line_mode || tf.pair_count == 0 || tf.field_length <= 0) return false;
    // The overflow is compared with what the field has now, not with zero. For a text that came in
    // 5 past the end, a change leaving 5 or 4 is accepted and one leaving 6 is refused.
    const int after = text_overflow(changed.data());
    return after > 0 && after > text_overflow(tf.text_buffer.data());
}
// A refused key beeps once the screen shows the text it holds.
void refuse() {
    finish();
    beep();
    place_text_cursor();
}
// When this returns true the beep has been given and the caller must leave the buffer as it is.
bool refused(const text_copy& changed) {
    if (!hides_more(changed)) return false;
    refuse();
    return true;
}

// The text as typing c at the caret would make it.
text_copy typed_text(char c) {
    text_copy t = tf.text_buffer;
    // Outside this range insert_char would beep, and a mere trial must stay silent; the text then
    // comes back unchanged.
    if (tf.caret.index >= 0 && tf.caret.index < text_limit) {
        if (insert_mode()) insert_char(c, t.data(), tf.caret.index);
        else overwrite_char(c, t.data(), tf.caret.index);
    }
    return t;
}

// Typing one printable character as the mode says (rule 4.4).
void type_normally(char c) {
    // Marked incomplete before anything is changed, so that a later finish() still draws the text
    // if this function returns early.
    tf.display_complete = 0;
    const int index = tf.caret.index;
    if (at_end_mark()) {
        // Past the field's last cell: kept in the text, not shown.
        if (insert_char(c, tf.text_buffer.data(), index)) ++tf.caret.index;
        return;
    }
    const int ok = insert_mode() ? insert_char(c, tf.text_buffer.data(), index)
                                 : overwrite_char(c, tf.text_buffer.data(), index);
    if (!ok) return;
    // at_end_mark was false above, so it can be true here just because show_text_char moved the
    // caret off the last cell. The index must then advance too, or it would fall behind the text.
    int complete = 1;
    // A character past what the field stores is kept in the text, not shown.
    if (show_text_char(&complete, 0) || at_end_mark()) ++tf.caret.index;
    redisplay_text(0);
}

// Returns true when the loop must end (the key pushed back or the wrap flag set).
bool documents_result(int result, bool scraps, bool& handled) {
    // There are three outcomes: handled false sends the key on to normal treatment, handled true
    // with a false return means the key is used up and the next one is read, and a true return
    // ends the edit.
    handled = true;
    switch (result) {
    case 0:
        handled = false;
        return false;
    case 1: {
        editor_hooks.erase_key_echo();
        if (!scraps) {
            // A choice made earlier is enough: the browser is not opened again and F6 goes
            // straight to the caller.
            if (ed.browse_choice != 0 || editor_hooks.chosen_number() != 0) {
                redisplay_text(1);
                leave(key::f6);
                return true;
            }
            const int index = tf.caret.index;
            // The browser may use the shared buffer for its own fields, so the text waits in the
            // bound field meanwhile. It can come back shorter, which is why the caret index is
            // limited to the new length afterwards.
            store_in_field();
            reset_text_rows();
            // Rows 0 to 24 and columns 0 to 79 are the full 25 by 80 screen; the restore must name
            // the same area.
            save_window({0, 0, 24, 79});
            const int choice = editor_hooks.browse_documents(0);
            // A browse that ended with 0 is recorded as -2, so the test for a nonzero
            // browse_choice counts it as done and the next key does not open the browser again.
            ed.browse_choice = choice == 0 ? -2 : choice;
            restore_window({0, 0, 24, 79});
            take_from_field();
            tf.caret.index = std::min(index, buffer_len());
            leave(key::f6);
            return true;
        }
        const int index = tf.caret.index;
        if (ed.browse_choice == 0 && editor_hooks.chosen_number() == 0) {
            store_in_field();
            save_window({0, 0, 24, 79});
            const int choice = editor_hooks.browse_documents(1);
            ed.browse_choice = choice == 0 ? -2 : choice;
            restore_window({0, 0, 24, 79});
            // The browser used the one text field: lay this field out again.
            if (ed.field.layout.length > 0) SCREEN_CONVERT(ed.field.layout);
            take_from_field();
            // INIT_TEXT clears the buffer before it copies: hand it a copy.
            const std::string kept(tf.text_buffer.data());
            INIT_TEXT(kept.c_str());
        }
        // The index must be valid before the scraps are handled, because the new caret position is
        // worked out from it. Afterwards the caret returns to 0 and walks forward, which keeps
        // index and cell together: index 10 with 25 characters inserted ends at 35, or at the end
        // of the text if that comes first.
        tf.caret.index = std::min(index, buffer_len());
        const int inserted = editor_hooks.insert_or_save_scraps();
        reset_text_rows();
        tf.caret.index = 0;
        redisplay_text(1);
        forward_cells(std::min(index + inserted, buffer_len()));
        place_text_cursor();
        return false;
    }
    case 2:
        if (scraps) {
            editor_hooks.insert_or_save_scraps();
            return false;
        }
        editor_hooks.erase_key_echo();
        redisplay_text(1);
        leave(key::f6);
        return true;
    case 3:
        return false;
    case 4:
    default:
        editor_hooks.erase_key_echo();
        tf.display_complete = 0;
        redisplay_text(0);
        return false;
    }
}

// Printable keys (rules 4.1 to 4.5); true when the loop ends.
bool printable_key(key_code key, int prompt) {
    // Typed text is kept as typed; the upper-case option is for the texts
    // that are carried and copied.
    const char c = static_cast<char>(key);
    const bool blank_first = c == ' ' && tf.caret.index == 0;
    // Cleared first and set again only after the character is really typed, so a refused key or
    // one sent to an addendum leaves no mark behind.
    ed.blank_typed_first = 0;

    // A key past what the field shows goes into an empty addendum section
    // when the setting says so; else it is refused. A blank typed first is
    // taken even in a full field: with Enter after it, it empties the field.
    const bool past_end = !blank_first && hides_more(typed_text(c));
    // A refused character in the middle of the text does not count: the addendum is offered when
    // the caret has no cell left, or stands at the end of a text that cannot grow.
    const bool at_text_end = at_end_mark() || (past_end && tf.caret.index >= buffer_len());
    if (at_text_end && setting(type_past_end_offset) && !ed.line_mode && !prompt) {
        const int section = empty_field_section();
        if (section >= 0) {
            // The character goes into the buffer before the section is opened, since the hook is
            // handed that buffer. With no empty section the code falls through, and a key past the
            // end is refused below.
            const int ok = insert_mode() ? insert_char(c, tf.text_buffer.data(), tf.caret.index)
                                         : overwrite_char(c, tf.text_buffer.data(), tf.caret.index);
            if (ok) ++tf.caret.index;
            editor_hooks.open_addendum_section(tf.text_buffer.data(), section, 0, -1);
            return false;
        }
    }
    if (past_end) {
        refuse();
        return false;
    }
    if (ed.line_mode && ed.ruler_line) {
        const char u = static_cast<char>(to_upper(c));
        // A ruler line takes these three letters in either case and stores them as capitals; other
        // printable keys are dropped without a beep.
        if (u == 'L' || u == 'D' || u == 'R') {
            overwrite_char(u, tf.text_buffer.data(), tf.caret.index);
            int complete = 1;
            if (show_text_char(&complete, 1)) ++tf.caret.index;
            place_text_cursor();
        }
        return false;
    }
    if (ed.line_mode && ed.align_count > 0) {
        // Aligned text grows to the left while the caret stays put: the blank at pos is removed
        // and the new character goes in just before the caret. With the caret at 20 and
        // align_count 1, the first character lands at 19; the next removes the blank at 18, which
        // shifts the first to 18, and takes 19 itself. A decimal point, or no blank left at pos,
        // ends the alignment and the character is typed normally.
        const int pos = tf.caret.index - ed.align_count;
        if (pos >= 0 && at(pos) == ' ' && !(c == '.' && ed.decimal_flag)) {
            delete_char(tf.text_buffer.data(), pos);
            insert_char(c, tf.text_buffer.data(), tf.caret.index - 1);
            ++ed.align_count;
            const text_caret caret = tf.caret;
            // The caret is taken back to pos, the first changed character, for the redraw and then
            // restored.
            for (int i = tf.caret.index; i > pos; --i) step_back();
            redisplay_text(1);
            tf.caret = caret;
            place_text_cursor();
            return false;
        }
        end_alignment();
    }
    type_normally(c);
    ed.blank_typed_first = blank_first;
    // The line is full once it reaches field_length characters. No key is pushed back here, so
    // wrap_flag is what tells the caller why the edit ended.
    if (ed.line_mode && buffer_len() >= tf.field_length) {
        ed.wrap_flag = 1;
        return true;
    }
    return false;
}

// Written by insert_date and read by the Alt-T case, which needs the date's length to find where
// it starts or to take it out again.
int last_date_length = 0;

bool all_blank(const char* text) {
    for (; *text; ++text)
        if (*text != ' ') return false;
    return true;
}

}  // namespace

text_editor_hooks editor_hooks = default_hooks;
text_editor_state text_editor;

void reset_editor_hooks() { editor_hooks = default_hooks; }

// This also drops the bound field, so bind_edit_field has to come after it.
void reset_text_editor() {
    ed = text_editor_state{};
    ed.field.layout = {};
}

// The value pointer is kept, not the text, so the caller's storage must outlive the edit. A null
// field_id becomes an empty one, and one that is too long is cut to fit.
void bind_edit_field(const char* field_id, char* value, int length, const text_layout_row& layout) {
    std::snprintf(ed.field.field_id, sizeof ed.field.field_id, "%s", field_id ? field_id : "");
    ed.field.value = value;
    ed.field.length = length;
    ed.field.layout = layout;
}

void bind_editor_settings(uint8_t* loader_settings) {
    settings = loader_settings;
    // Unbinding puts the built-in values back to their start, so an insert mode switched off
    // earlier does not linger there.
    if (!settings) {
        builtin_settings.fill(0);
        builtin_settings[insert_mode_offset] = 1;
    }
}
uint8_t insert_mode() { return setting(insert_mode_offset); }
void set_insert_mode(uint8_t on) { setting(insert_mode_offset) = on ? 1 : 0; }

// ---- buffer operations

int insert_char(char c, char* text, int index) {
    // The text must have text_buffer_size bytes, not just room for its present length.
    if (index >= text_limit || index < 0) {
        beep();
        return 0;
    }
    size_t len = text_len(text);
    // A full text loses its last character to make room, so an insertion before the limit still
    // succeeds.
    if (len >= static_cast<size_t>(text_limit)) {
        len = text_limit - 1;
        text[len] = 0;
    }
    // An index past the end appends instead of leaving a gap: index 12 in a text of 5 writes at 5.
    // The extra 1 in the move below carries the terminator along.
    const size_t at_index = std::min(static_cast<size_t>(index), len);
    std::memmove(text + at_index + 1, text + at_index, len - at_index + 1);
    text[at_index] = value_char(c);
    return 1;
}

int overwrite_char(char c, char* text, int index) {
    const int len = static_cast<int>(text_len(text));
    if (index >= 0 && index < len) {
        text[index] = value_char(c);
        return 1;
    }
    // At the end of the text there is nothing to replace, so overtyping extends it.
    return insert_char(c, text, index);
}

void delete_char(char* text, int index) {
    const int len = static_cast<int>(text_len(text));
    if (index < 0 || index >= len) return;
    // The count len - index covers the characters behind the deleted one and the terminator.
    std::memmove(text + index, text + index + 1, static_cast<size_t>(len - index));
}

// Removes the character before index; at 0 there is none. Moving the caret back is left to the
// caller.
void backspace_char(char* text, int index) {
    if (index > 0) delete_char(text, index - 1);
}

void delete_word(char* text, int index) {
    const int len = static_cast<int>(text_len(text));
    if (index < 0 || index >= len) return;
    // Deletion starts at index, so the part of a word to its left stays. A space alone ends the
    // word here, while word_left and word_right also stop at tabs and line breaks.
    int end = index;
    while (end < len && text[end] != ' ') ++end;
    std::memmove(text + index, text + end, static_cast<size_t>(len - end + 1));
}

void delete_leading_spaces(char* text, int index) {
    const int len = static_cast<int>(text_len(text));
    if (index < 0 || index >= len) return;
    int end = index;
    while (end < len && text[end] == ' ') ++end;
    std::memmove(text + index, text + end, static_cast<size_t>(len - end + 1));
}

// Returns the position just behind the date, or index unchanged when there is no room. In that
// case last_date_length keeps its old value.
int insert_date(char* text, int index) {
    if (index >= text_limit) {
        beep();
        return index;
    }
    int year = 0, month = 0, day = 0;
    editor_hooks.today(&year, &month, &day);
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", year);
    const char* last = std::strlen(digits) > 2 ? digits + 2 : digits;
    char date[32];
    // Month and day are padded with blanks, not zeros: 5 March 2024 gives " 3/ 5/24", eight
    // characters. The remainders keep both parts to two digits.
    std::snprintf(date, sizeof date, "%2d/%2d/%2s", month % 100, day % 100, last);
    const int date_len = static_cast<int>(std::strlen(date));
    last_date_length = date_len;
    int len = static_cast<int>(text_len(text));
    // Room is made by cutting the end of the text. With a date of 8 characters the text is cut to
    // text_limit - 8, so the result is exactly text_limit long.
    if (len + date_len >= text_limit) {
        len = std::max(text_limit - date_len, 0);
        text[len] = 0;
    }
    // A caret past a cut text puts the date at the new end.
    const int at_index = std::clamp(index, 0, len);
    std::memmove(text + at_index + date_len, text + at_index, static_cast<size_t>(len - at_index + 1));
    std::memcpy(text + at_index, date, static_cast<size_t>(date_len));
    return at_index + date_len;
}

// ---- caret movement

void text_row_down() {
    // Walks cell by cell to the first cell of the next row at or right of the starting column. If
    // that row is too short, the walk reaches the row after it and one step back gives its last
    // cell: from column 10 above a row ending at column 6, the caret lands on 6.
    const int r = tf.caret.row, c = tf.caret.col;
    while (at(tf.caret.index) != 0) {
        if (!step_forward()) break;
        if (tf.caret.row == r + 1 && tf.caret.col >= c) break;
        if (tf.caret.row >= r + 2) {
            step_back();
            break;
        }
    }
}

void text_row_up() {
    // The mirror of text_row_down: it looks for a cell at or left of the starting column, and when
    // the row above begins further right, overshoots by one row and steps forward to its first
    // cell.
    const int r = tf.caret.row, c = tf.caret.col;
    while (tf.caret.index > 0) {
        if (!step_back()) break;
        if (tf.caret.row == r - 1 && tf.caret.col <= c) break;
        if (tf.caret.row <= r - 2) {
            step_forward();
            break;
        }
    }
}

void word_right() {
    // From inside a word the caret stops on the blank behind it, and from a blank it goes to the
    // next word. In "one two" two calls starting at 0 give 3 and then 4.
    if (!is_white(at(tf.caret.index))) {
        while (at(tf.caret.index) != 0 && !is_white(at(tf.caret.index)))
            if (!step_forward()) break;
        return;
    }
    do {
        if (at(tf.caret.index) == 0 || !step_forward()) break;
    } while (is_white(at(tf.caret.index)));
}

void word_left() {
    if (tf.caret.index <= 0) return;
    // Blanks at or just before the caret are crossed first, then the word before them to its first
    // letter. In "one two" position 6 goes to 4, and 4 goes to 0.
    if (is_white(at(tf.caret.index)) || is_white(at(tf.caret.index - 1))) {
        do {
            if (!step_back()) break;
        } while (tf.caret.index > 0 && is_white(at(tf.caret.index)));
    }
    while (tf.caret.index > 0 && !is_white(at(tf.caret.index - 1)))
        if (!step_back()) break;
}

// ---- the key loop

char* edit_text(int start, int prompt) {
    const prompt_scope scope(prompt);
    show_mode_start();
    place_text_cursor();
    // A start behind the text is cut to its end. The walk goes forward only, so the caret must
    // already stand at or before start.
    const int target = std::min(start, buffer_len());
    while (tf.caret.index < target)
        if (!step_forward()) break;
    place_text_cursor();
    ed.blank_typed_first = 0;
    // Kept outside the loop because a documents sequence can take several keys: the first one
    // decides between documents and scraps, and the later ones need that answer.
    bool scraps = false;

    for (;;) {
        if (ed.line_mode) {
            show_column_status();
            if (ed.ruler_line) editor_hooks.show_ruler_in_force();
        }
        // A display that a burst of keys cut short is completed once no key is waiting.
        if (tf.display_interrupted && !key_waiting()) redisplay_text(0);
        key_code key = get_key();

        const bool sequence = editor_hooks.documents_sequence_active();
        if (!ed.line_mode && !prompt && (sequence || key == key::f6 || key == key::shift_f6 || key == key::alt_f6)) {
            if (!sequence) {
                scraps = key != key::f6;
                editor_hooks.set_scraps_flag(scraps ? 1 : 0);
            }
            // The key is passed by address, so the step can change it; the code below tests the
            // value it left.
            const int result = editor_hooks.documents_key_step(&key);
            bool handled = false;
            if (documents_result(result, scraps, handled)) return tf.text_buffer.data();
            if (handled) continue;
            if (key >= 32 && key <= 126) {
                type_normally(static_cast<char>(key));
                continue;
            }
        }

        if (key >= 32 && key <= 126) {
            if (printable_key(key, prompt)) return tf.text_buffer.data();
            continue;
        }
        // The mark is read and cleared together, so it counts for the key right after the blank
        // and no later one.
        const bool blank_first = ed.blank_typed_first;
        ed.blank_typed_first = 0;

        // Other keys: the caret is kept within the field and the text.
        tf.caret.index = std::clamp(tf.caret.index, 0, std::max(0, std::min(tf.field_length, buffer_len())));

        switch (key) {
        case key::left: case k::ctrl_s: case key::f7:
            settle();
            if (tf.caret.index == 0) return leave(key);
            step_back();
            place_text_cursor();
            break;
        case key::right: case k::ctrl_d: case key::f8:
            // During an alignment this key just ends it and the caret stays where it is.
            if (ed.align_count > 0) {
                end_alignment();
                break;
            }
            finish();
            if (tf.caret.index >= text_limit || tf.caret.index >= buffer_len() || !step_forward())
                return leave(key);
            place_text_cursor();
            break;
        case key::up: case k::ctrl_e: case key::f5:
            settle();
            if (ed.line_mode || tf.caret.index == 0) return leave(key);
            text_row_up();
            place_text_cursor();
            break;
        case key::down: case k::ctrl_x: case key::f9: {
            settle();
            const int len = buffer_len();
            // The key leaves the field from the last character onward: in a text of 10, that is
            // index 9 or higher.
            if (ed.line_mode || tf.caret.index >= text_limit || tf.caret.index >= len - 1)
                return leave(key);
            text_row_down();
            place_text_cursor();
            break;
        }
        case key::ctrl_left: case k::ctrl_a:
            settle();
            if (ed.ruler_line) break;
            if (ed.line_mode && tf.caret.index == 0) return leave(key);
            word_left();
            place_text_cursor();
            break;
        case key::ctrl_right: case k::ctrl_f:
            settle();
            if (ed.ruler_line) break;
            if (ed.line_mode && tf.caret.index >= buffer_len()) return leave(key);
            word_right();
            place_text_cursor();
            break;
        case key::home:
            settle();
            while (tf.caret.index > 0)
                if (!step_back()) break;
            place_text_cursor();
            break;
        case key::end:
            settle();
            while (tf.caret.index < buffer_len())
                if (!step_forward()) break;
            place_text_cursor();
            break;
        case key::pgup: case key::pgdn: case k::ctrl_r: case k::ctrl_c:
            end_alignment();
            return leave(key);
        case key::ins: case k::ctrl_v:
            end_alignment();
            set_insert_mode(!insert_mode());
            show_mode_toggled();
            place_text_cursor();
            break;
        case key::del: case k::ctrl_g:
            end_alignment();
            if (ed.ruler_line) {
                if (at(tf.caret.index) != 0) {
                    // On a ruler the position is overwritten with a filler instead of closed up,
                    // so the marks to its right keep their columns.
                    tf.text_buffer[static_cast<size_t>(tf.caret.index)] = static_cast<char>(249);
                    redisplay_text(1);
                }
                break;
            }
            {
                text_copy t = tf.text_buffer;
                delete_char(t.data(), tf.caret.index);
                if (refused(t)) break;
            }
            delete_char(tf.text_buffer.data(), tf.caret.index);
            tf.display_complete = 0;
            redisplay_text(0);
            // The character is already gone when the key goes back to the caller.
            if (ed.line_mode) return leave(key);
            break;
        case key::backspace:
            if (ed.line_mode && ed.align_count > 0) {
                // The reverse of aligned typing: the last character is removed and a blank goes in
                // at the left, so the caret stays put. With the caret at 20 and a count of 3, the
                // character at 19 goes, the blank lands at 18 and the one that stood there moves
                // to 19.
                --ed.align_count;
                const int index = tf.caret.index;
                backspace_char(tf.text_buffer.data(), index);
                const int pos = std::max(index - ed.align_count, 0);
                insert_char(' ', tf.text_buffer.data(), pos);
                const text_caret caret = tf.caret;
                for (int i = index; i > pos; --i) step_back();
                redisplay_text(1);
                tf.caret = caret;
                place_text_cursor();
                if (ed.align_count == 0) end_alignment();
                break;
            }
            if (tf.caret.index > 0) {
                if (ed.ruler_line) {
                    tf.text_buffer[static_cast<size_t>(tf.caret.index - 1)] = static_cast<char>(249);
                    step_back();
                    redisplay_text(1);
                } else {
                    text_copy t = tf.text_buffer;
                    backspace_char(t.data(), tf.caret.index);
                    if (refused(t)) break;
                    // Asked before the deletion, while index and shown_end still describe the old
                    // text. With the caret at the end mark, shown_end 20 and index 23, the removed
                    // character was never on the screen and needs no redraw.
                    const bool shown = !at_end_mark() || tf.caret.index <= tf.shown_end;
                    backspace_char(tf.text_buffer.data(), tf.caret.index);
                    step_back();
                    if (shown) tf.display_complete = 0;
                }
            }
            if (!tf.display_complete) redisplay_text(0);
            place_text_cursor();
            break;
        case k::ctrl_t:
            end_alignment();
            if (ed.ruler_line) break;
            {
                // Both deletions are made on one copy and judged together, so the key works fully
                // or not at all. In "one two" it leaves "two" from position 0 and "otwo" from
                // position 1; on a blank it removes just the blanks.
                text_copy t = tf.text_buffer;
                if (at(tf.caret.index) != ' ') delete_word(t.data(), tf.caret.index);
                delete_leading_spaces(t.data(), tf.caret.index);
                if (refused(t)) break;
                tf.text_buffer = t;
            }
            tf.display_complete = 0;
            redisplay_text(0);
            if (ed.line_mode) return leave(key);
            break;
        case k::ctrl_y:
            end_alignment();
            if (ed.line_mode) return leave(key);
            tf.text_buffer.fill(0);
            tf.caret.index = 0;
            reset_text_rows();
            // Set rather than cleared, so that finish() does not draw an empty text again.
            tf.display_complete = 1;
            break;
        case key::enter:
            end_alignment();
            // A blank typed at the front and then Enter empties the field, whatever follows the
            // blank: " Smith" with the caret at 1 is cleared. Without that fresh blank, the text
            // must be blank throughout.
            if (!ed.line_mode && at(0) == ' ' && tf.caret.index == 1 &&
                (blank_first || all_blank(tf.text_buffer.data()))) {
                tf.text_buffer.fill(0);
                tf.caret.index = 0;
                reset_text_rows();
                tf.display_complete = 1;
            }
            finish();
            return leave(key);
        case k::alt_t: {
            end_alignment();
            if (ed.ruler_line) break;
            if (!ed.line_mode) {
                text_copy t = tf.text_buffer;
                insert_date(t.data(), tf.caret.index);
                if (refused(t)) break;
            }
            // insert_date leaves this alone when it refuses; 0 then makes the date's start equal
            // to its end, so nothing is taken back.
            last_date_length = 0;
            const int after = insert_date(tf.text_buffer.data(), tf.caret.index);
            if (ed.line_mode && buffer_len() > tf.field_length && editor_hooks.line_cannot_grow &&
                editor_hooks.line_cannot_grow()) {
                // The date is taken back: the line keeps what was typed.
                for (int i = 0; i < last_date_length; ++i) delete_char(tf.text_buffer.data(), after - last_date_length);
                redisplay_text(1);
                place_text_cursor();
                break;
            }
            // A text cut to make room may leave the date before the caret.
            while (tf.caret.index > after - last_date_length)
                if (!step_back()) break;
            redisplay_text(1);
            forward_cells(after - tf.caret.index);
            place_text_cursor();
            if (ed.line_mode && buffer_len() >= tf.field_length) {
                ed.wrap_flag = 1;
                return tf.text_buffer.data();
            }
            break;
        }
        case key::alt_a:
            finish();
            if (ed.line_mode || prompt) break;
            // Opens the field's sections one after another, including those that already hold user
            // text, unlike empty_field_section.
            for (int s = editor_hooks.field_section(ed.field.field_id, -1); s >= 0;
                 s = editor_hooks.field_section(ed.field.field_id, s))
                editor_hooks.open_addendum_section(tf.text_buffer.data(), s, 0, -1);
            break;
        case key::alt_h:
            if (prompt) break;
            editor_hooks.show_help("FORM.HLP", ed.line_mode ? 4 : editor_hooks.in_grid_column() ? 2 : 0);
            place_text_cursor();
            break;
        case key::esc: case key::tab: case key::shift_tab: case key::f1: case key::f2: case key::f3:
        case key::f4: case key::f10: case key::shift_f1: case k::shift_f10: case k::alt_e: case k::alt_r:
        case k::alt_x: case k::alt_z:
            settle();
            return leave(key);
        case k::alt_c: case key::alt_m:
            end_alignment();
            if (!ed.line_mode && !prompt) {
                finish();
                return leave(key);
            }
            [[fallthrough]];
        case key::f6: case key::shift_f6: case k::ctrl_b: case k::ctrl_n:
            settle();
            // A form field or a prompt answers with a beep, a text line hands the key to its
            // caller, and a ruler line ignores it.
            if (!ed.line_mode || prompt) beep();
            else if (!ed.ruler_line) return leave(key);
            break;
        case k::alt_equals:
            if (!ed.line_mode && !prompt) {
                finish();
                return leave(key);
            }
            finish();
            beep();
            break;
        case k::ctrl_k: case k::alt_i: case key::ctrl_home: case key::ctrl_end: case key::ctrl_pgup:
        case key::ctrl_pgdn:
            if (ed.line_mode) return leave(key);
            finish();
            beep();
            beep();
            break;
        default:
            // The range tests rely on the function keys and the Alt digits having codes that
            // follow one another. A key that matches nothing is refused with a beep and the edit
            // goes on.
            if (key == k::alt_o || (key >= key::ctrl_f1 && key <= k::ctrl_f6) || (key >= k::alt_1 && key <= k::alt_6)) {
                finish();
                return leave(key);
            }
            refuse();
            break;
        }
    }
}
