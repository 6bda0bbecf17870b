#include "addenda/section_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "addenda/addenda_file.h"
#include "addenda/block_commands.h"
#include "addenda/documents_browser.h"
#include "common/documents_file.h"
#include "addenda/field_documents.h"
#include "addenda/line_chain.h"
#include "common/console.h"
#include "common/loader_block.h"
#include "engine/dialogs.h"
#include "engine/entry_state.h"
#include "engine/menu_tables.h"
#include "engine/page_engine.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"
#include "platform/dos.h"

section_editor_state section_editor;

namespace {

namespace sk = section_keys;
section_editor_state& e = section_editor;

constexpr rect_tlbr window_rect{12, 0, 24, 79};
constexpr int line_width = ruler_width;   // the line editor's width: 78 columns

// ---- defaults of the hooks

// Opening from a page leaves the comparable-grid column.
void leave_grid_column() { entry.grid_column = 0; }
void no_extract(int) {}
// The documents file of a field, or the scraps file, in the documents
// directory; there when the file exists.
int documents_file_of(int scraps, const char* field_id, char* path, int size) {
    const std::string code = addenda_files.places.file_type_code.empty() ? file_type_code()
                                                                         : addenda_files.places.file_type_code;
    const std::string name = scraps ? scraps_file_name(code) : document_file_name(field_id ? field_id : "", code);
    const std::string dos_path = name.empty() ? std::string() : docpath_file(name);
    if (dos_path.empty() || static_cast<int>(dos_path.size()) >= size || !dos::exists(dos_path)) return 0;
    std::snprintf(path, static_cast<size_t>(size), "%s", dos_path.c_str());
    return 1;
}
int first_string_of(const char* path, int number, char* out, int size) {
    const std::optional<document> doc = read_doc(path, number);
    if (!doc || doc->empty()) return 0;
    std::snprintf(out, static_cast<size_t>(size), "%s", doc->front().c_str());
    return 1;
}
const char* listed_numbers() { return documents_keys.number_list.data(); }
void empty_number_list() {
    documents_keys.number_list.fill(0);
    documents_keys.list_length = 0;
    documents_keys.chosen = 0;
}
// What the browser shows of a section's own documents: paragraphs of three
// rows of the section's width.
constexpr int section_browse_length = 3 * reflow_width;

// The browser from the documents prompt: the section's own documents file and
// widths when it was opened from the list of sections (the field that opened
// it otherwise), placed by the cursor's row, and the file taken while it is
// open so that Del, R and A work.
int browse_for_section(const char* path, int scraps) {
    browse_field field;
    if (e.from_field) {
        field = current_browse_field();
    } else {
        field.field_id = addenda_table[static_cast<size_t>(e.section)].field_id;
        field.members = {browse_member{section_browse_length, reflow_width}};
    }
    field.value_row = e.row;
    documents_sequence_state& sq = documents_keys;
    int& held = scraps ? sq.scraps_held : sq.documents_held;
    std::string& held_path = scraps ? sq.scraps_path : sq.documents_path;
    const int was_held = held;
    const std::string was_path = held_path;
    const bool taken = !(was_held && was_path == path) && take_documents_file(path) == 1;
    if (taken) {
        held = 1;
        held_path = path;
    }
    const int chosen = browse_documents(path, scraps, field);
    if (taken) {
        release_documents_file(path);
        held = was_held;
        held_path = was_path;
    }
    return chosen;
}

const section_editor_hooks default_hooks = {
    leave_grid_column, confirm_zap,     no_extract,     save_report_once,  documents_file_of,
    first_string_of,   number_list_key, listed_numbers, empty_number_list, browse_for_section,
};

// ---- lines

int16_t& head() { return addenda_table[static_cast<size_t>(e.section)].first_line; }
addendum_line* cur() { return line_at(e.current_line); }
int next_of(int i) {
    const addendum_line* l = line_at(i);
    return l ? l->next : -1;
}
int prev_of(int i) {
    const addendum_line* l = line_at(i);
    return l ? l->prev : -1;
}
bool on_section(int line) { return line != -1 && chain_reaches(head(), -1, line); }

void set_text(addendum_line& l, const char* text, size_t n) {
    n = std::min(n, static_cast<size_t>(addendum_text_max));
    std::memcpy(l.text, text, n);
    l.text[n] = 0;
}

// The first line of the paragraph that holds a line.
int paragraph_start(int line) {
    int i = line;
    for (int steps = 0; steps < addendum_line_count; ++steps) {
        const int p = prev_of(i);
        const addendum_line* pl = line_at(p);
        if (!pl || (pl->flags & line_paragraph_end)) break;
        i = p;
    }
    return i;
}
int paragraph_end(int line) {
    int i = line;
    for (int steps = 0; steps < addendum_line_count; ++steps) {
        const addendum_line* l = line_at(i);
        if (!l || (l->flags & line_paragraph_end) || l->next == -1) break;
        i = l->next;
    }
    return i;
}

// ---- drawing

bool block_shown() { return e.block_mode != 0 && e.marks.set(); }

void margin_mark(int row, const addendum_line& l) {
    const int alt_m_colour = (l.flags & line_alt_m) ? 2 : 1;
    if (l.flags & line_ruler) put_char_at(row, 79, static_cast<char>(ruler_blank), 1);
    else if ((l.flags & line_alt_c) && (l.flags & line_paragraph_end)) put_char_at(row, 79, '*', alt_m_colour);
    else if (l.flags & line_alt_c) put_char_at(row, 79, '+', alt_m_colour);
    else if (l.flags & line_paragraph_end) put_char_at(row, 79, '<', alt_m_colour);
    else put_char_at(row, 79, static_cast<char>(179), (l.flags & line_alt_m) ? 2 : 3);
}

// Highlighted columns of a line inside the block: [from, to], or from > to.
void block_columns(int line, int& from, int& to) {
    from = 1;
    to = 0;
    if (!block_shown() || !chain_reaches(e.marks.begin_line, e.marks.end_line, line)) return;
    from = line == e.marks.begin_line ? e.marks.begin_column : 0;
    to = line == e.marks.end_line ? e.marks.end_column : addendum_text_max;
}

// The section editor's screen memory interface: the writers take a colour index.
void windowless_row(int row) {
    set_text_position(row, 1);
    put_char_run(line_width, ' ', 11);
    put_char_at(row, 79, static_cast<char>(179), 3);
}

}  // namespace

section_editor_hooks section_hooks = default_hooks;
void reset_section_hooks() { section_hooks = default_hooks; }

void reset_section_editor() {
    e = section_editor_state{};
    rulers = ruler_state{};
}

void draw_section_row(int row, int line) {
    const addendum_line* l = line_at(line);
    if (!l) {
        windowless_row(row);
        return;
    }
    int from = 0, to = 0;
    block_columns(line, from, to);
    const int n = line_length(*l);
    for (int c = 0; c < line_width; ++c) {
        const char ch = c < n ? l->text[c] : ' ';
        put_char_at(row, 1 + c, ch, c < n && c >= from && c <= to ? 9 : 7);
    }
    margin_mark(row, *l);
}

int section_top_line() {
    int top = e.current_line;
    int steps = 0;
    while (steps < e.row - section_top_row) {
        const int p = prev_of(top);
        if (p == -1) break;
        top = p;
        ++steps;
    }
    e.row = section_top_row + steps;
    return top;
}

void draw_section_lines() {
    int line = section_top_line();
    for (int row = section_top_row; row <= section_bottom_row; ++row) {
        draw_section_row(row, line);
        line = next_of(line);
    }
}

void show_from_top(int line) {
    e.current_line = line;
    e.row = section_top_row;
    draw_section_lines();
}

void show_section_end() {
    e.current_line = chain_last(head());
    e.column = std::min(len_of(e.current_line), line_width);
    e.row = section_top_row + std::min(section_rows, chain_count(head())) - 1;
    draw_section_lines();
}

void show_remaining_lines() {
    char text[32];
    std::snprintf(text, sizeof text, "Remaining Lines: %3d", count_free_lines(e.section));
    put_text(12, 54, text, 1);
}

namespace {

void draw_bottom_border() {
    set_text_position(24, 1);
    put_char_run(78, static_cast<char>(196), 3);
    put_text(24, 26, " <F3>,<ESC> RETURN TO FORM ", 1);
}

constexpr int no_lines_col = 56;
const char no_lines_text[] = " No Lines Remaining ";
bool no_lines_message = false;

void clear_no_lines_message() {
    set_text_position(24, no_lines_col);
    put_char_run(static_cast<int>(sizeof no_lines_text) - 1, static_cast<char>(196), 3);
    no_lines_message = false;
}

}  // namespace

void show_no_lines_message() {
    beep();
    put_text(24, no_lines_col, no_lines_text, 9);
    no_lines_message = true;
}

void section_window(int open) {
    if (!open) {
        restore_window(window_rect);
        return;
    }
    save_window(window_rect);
    clear_window(6, 13, 1, 23, 78);
    draw_box(window_rect);
    put_text(12, 34, " ADDENDUM ", 1);
    draw_bottom_border();
    set_default_ruler();
    show_ruler();
}

namespace {

// ---- the line editor

// Stores the line editor's text into the current line; a text longer than a
// record holds (a date typed into a nearly full line) gives its tail to a new
// line after it, so that the reflow can place it.
// With no line free the text that needs one is refused: the line keeps what
// it held, the key is undone, and row 24 says why. Returns false then.
bool store_edited_text() {
    addendum_line* l = cur();
    if (!l) return true;
    const char* t = text_field.text_buffer.data();
    size_t n = strnlen(t, text_buffer_size - 1);
    // A ruler has one character per column: a stop typed past the last is dropped.
    if (l->flags & line_ruler) n = std::min(n, static_cast<size_t>(ruler_width));
    // A line wider than the editor's 78 columns is split by the reflow into a
    // new line; with none free that would cut it.
    if (n > static_cast<size_t>(line_width) && !line_free_for(e.section)) {
        show_no_lines_message();
        return false;
    }
    if (n > static_cast<size_t>(addendum_text_max)) {
        const int extra = alloc_addendum_line(e.section);
        if (extra != -1) {
            addendum_line* x = line_at(extra);
            set_text(*x, t + line_width, n - line_width);
            x->flags = l->flags;
            l->flags = static_cast<uint8_t>(l->flags & ~line_paragraph_end);
            chain_link_after(head(), e.current_line, extra);
            set_text(*l, t, line_width);
            return true;
        }
    }
    set_text(*l, t, n);
    return true;
}

void edit_current_line() {
    addendum_line* l = cur();
    const bool ruler = (l->flags & line_ruler) != 0;
    e.last_line = e.current_line;
    e.last_first_char = l->text[0];
    text_editor.line_mode = 1;
    text_editor.ruler_line = ruler;
    rulers.edited_line = ruler ? e.current_line : -1;
    SCREEN_CONVERT(one_row_layout(line_width, e.row, 1));
    INIT_TEXT(l->text);
    const int before = static_cast<int>(strnlen(l->text, addendum_text_size));
    edit_text(e.column, 0);
    if (no_lines_message) clear_no_lines_message();
    if (store_edited_text()) {
        e.column = std::clamp(text_field.caret.index, 0, line_width);
    } else {
        // The caret goes back by what the refused key added.
        const int added = static_cast<int>(strnlen(text_field.text_buffer.data(), text_buffer_size - 1)) - before;
        e.column = std::clamp(text_field.caret.index - std::max(added, 0), 0, std::min(before, line_width));
        text_editor.wrap_flag = 0;
    }
    text_editor.ruler_line = 0;
    rulers.edited_line = -1;
}

// Typing filled the line: the reflow splits it and the cursor follows its
// character onto the next line when that character moved there.
void wrap_line() {
    text_editor.wrap_flag = 0;
    char before[addendum_text_size];
    std::memcpy(before, cur()->text, sizeof before);
    const int h = e.column;
    const int first = reflow_paragraph(e.section, e.current_line, 1, e.marks);
    const int g = len_of(first);
    e.current_line = first;
    if (h <= g || next_of(first) == -1) {
        e.column = std::min(h, g);
    } else {
        const int rest = next_of(first);
        const int dropped = g < addendum_text_max && before[g] == ' ' ? 1 : 0;
        e.current_line = rest;
        e.column = std::clamp(h - g - dropped, 0, len_of(rest));
        e.row = std::min(e.row + 1, section_bottom_row);
    }
    draw_section_lines();
}

// ---- keys

void reflow_to_paragraph_end() {
    e.current_line = reflow_paragraph(e.section, e.current_line, -1, e.marks);
    e.column = std::min(e.column, len_of(e.current_line));
    draw_section_lines();
}

void go_up_a_row() { e.row = std::max(e.row - 1, section_top_row); }
void go_down_a_row() { e.row = std::min(e.row + 1, section_bottom_row); }

void to_previous_line_end() {
    const int p = prev_of(e.current_line);
    if (p == -1) return;
    e.current_line = p;
    e.column = std::min(len_of(p), line_width);
    go_up_a_row();
}
void to_next_line_start() {
    const int n = next_of(e.current_line);
    if (n == -1) return;
    e.current_line = n;
    e.column = 0;
    go_down_a_row();
}

void enter_key() {
    const int n = alloc_addendum_line(e.section);
    if (n == -1) return;
    addendum_line* c = cur();
    addendum_line* nl = line_at(n);
    go_down_a_row();
    if (c->flags & line_ruler) {
        if (e.column == 0) {
            nl->flags = line_paragraph_end;
            chain_link_before(head(), e.current_line, n);
        } else {
            chain_link_after(head(), e.current_line, n);
            if (is_ruler_line(nl->next)) nl->flags = line_paragraph_end;
            e.current_line = n;
            e.column = 0;
        }
    } else {
        const int k = std::min(e.column, line_length(*c));
        nl->flags = c->flags;
        if (k >= line_length(*c)) nl->flags = static_cast<uint8_t>(nl->flags & ~(line_alt_m | line_alt_c));
        c->flags |= line_paragraph_end;
        set_text(*nl, c->text + k, std::strlen(c->text + k));
        c->text[k] = 0;
        chain_link_after(head(), e.current_line, n);
        e.current_line = n;
        e.column = 0;
    }
    draw_section_lines();
}

void delete_line_key() {
    addendum_line* c = cur();
    if (c->next == -1) {
        c->text[0] = 0;
        // A ruler line emptied is an empty text line, not a ruler without stops.
        c->flags = static_cast<uint8_t>(c->flags & ~(line_paragraph_end | line_alt_m | line_alt_c | line_ruler));
        e.column = 0;
    } else {
        const int after = c->next;
        if (e.marks.carries(e.current_line)) e.marks.clear();
        chain_remove(head(), e.current_line);
        e.current_line = after;
        e.column = std::min(e.column, len_of(after));
    }
    addendum_line* now = cur();
    addendum_line* above = line_at(now->prev);
    if ((now->flags & line_ruler) && above && !(above->flags & line_ruler)) above->flags |= line_paragraph_end;
    draw_section_lines();
}

void deleted_in_line() {
    addendum_line* c = cur();
    const int n = line_length(*c);
    if (e.last_first_char == 0 || (n > 0 && e.column >= n)) {
        const int after = c->next;
        if ((c->flags & line_paragraph_end) && after != -1 && !is_ruler_line(after))
            c->flags = static_cast<uint8_t>(c->flags & ~line_paragraph_end);
    }
    e.current_line = reflow_paragraph(e.section, e.current_line, 1, e.marks);
    e.column = std::min(e.column, len_of(e.current_line));
    draw_section_lines();
}

void toggle_paragraph_mark(uint8_t bit) {
    const int first = paragraph_start(e.current_line);
    const int last = paragraph_end(e.current_line);
    const bool on = !(cur()->flags & bit);
    int i = first;
    for (int steps = 0; steps < addendum_line_count && i != -1; ++steps) {
        addendum_line* l = line_at(i);
        l->flags = static_cast<uint8_t>(on ? l->flags | bit : l->flags & ~bit);
        if (i == last) break;
        i = l->next;
    }
    draw_section_lines();
}

void zap_section() {
    if (!section_hooks.confirm_zap()) return;
    clear_section(e.section);
    if (!is_defaults_report(addenda_files.places.report_name)) load_addenda(1, e.section, nullptr, 0);
    if (head() == -1) {
        const int n = alloc_addendum_line(e.section);
        if (n != -1) append_section_line(e.section, n);
    }
    e.marks.begin_line = -1;
    e.block_mode = 0;
    show_section_end();
}

void page_up() {
    int i = e.current_line;
    int steps = 0;
    while (steps < section_rows && prev_of(i) != -1) {
        i = prev_of(i);
        ++steps;
    }
    if (steps < section_rows) i = head();
    e.current_line = i;
    e.column = std::min(e.column, len_of(i));
    show_from_top(i);
}

void page_down() {
    int i = e.current_line;
    for (int steps = 0; steps < section_rows && next_of(i) != -1; ++steps) i = next_of(i);
    e.current_line = i;
    e.column = std::min(e.column, len_of(i));
    show_from_top(i);
}

void previous_paragraph() {
    int p = paragraph_start(e.current_line);
    if (p == e.current_line && prev_of(p) != -1) p = paragraph_start(prev_of(p));
    e.column = 0;
    show_from_top(p);
}

void next_paragraph() {
    const int end = paragraph_end(e.current_line);
    const int n = next_of(end);
    e.column = 0;
    show_from_top(n != -1 ? n : end);
}

// Word moves over the current line while a block is marked (the line editor
// does them otherwise).
void word_left_in_line() {
    const char* t = cur()->text;
    int c = e.column;
    if (c == 0) return to_previous_line_end();
    while (c > 0 && t[c - 1] == ' ') --c;
    while (c > 0 && t[c - 1] != ' ') --c;
    e.column = c;
}
void word_right_in_line() {
    const char* t = cur()->text;
    const int n = line_length(*cur());
    int c = e.column;
    if (c >= n) return to_next_line_start();
    while (c < n && t[c] != ' ') ++c;
    while (c < n && t[c] == ' ') ++c;
    e.column = c;
}

// ---- documents and scraps

// Inserts a text at column k of a line; returns the line the insertion began
// on. end_line and end_column receive where the inserted text ends.
int insert_text_at(int line, int k, const std::string& text, int& end_line, int& end_column) {
    addendum_line* c = line_at(line);
    k = std::min(k, line_length(*c));
    end_line = line;
    end_column = k;
    if (k < line_length(*c)) {
        const int r = alloc_addendum_line(e.section);
        if (r == -1) {
            show_no_lines_message();
            return line;
        }
        addendum_line* rl = line_at(r);
        set_text(*rl, c->text + k, std::strlen(c->text + k));
        rl->flags = c->flags;
        c->flags = static_cast<uint8_t>(c->flags & ~line_paragraph_end);
        c->text[k] = 0;
        chain_link_after(head(), line, r);
    }
    const int n = static_cast<int>(text.size());
    int at = line;
    int pos = 0;
    for (int guard = 0; pos < n && guard < 2 * addendum_line_count; ++guard) {
        addendum_line* l = line_at(at);
        const int have = line_length(*l);
        // A line already at the width takes nothing more.
        int take = std::min(std::max(reflow_width - have, 0), n - pos);
        int skip = 0;
        if (pos + take < n && take > 0) {
            for (int j = pos + take; j >= pos; --j) {
                if (text[static_cast<size_t>(j)] == ' ' || text[static_cast<size_t>(j)] == '-') {
                    // A break at the very start of an empty line would take nothing for ever.
                    if (j == pos && have == 0 && text[static_cast<size_t>(j)] == '-') break;
                    take = j - pos;
                    skip = text[static_cast<size_t>(j)] == ' ' ? 1 : 0;
                    break;
                }
            }
        }
        std::memcpy(l->text + have, text.data() + pos, static_cast<size_t>(take));
        l->text[have + take] = 0;
        end_line = at;
        end_column = have + take;
        pos += take + skip;
        if (pos >= n) break;
        const int next = alloc_addendum_line(e.section);
        if (next == -1) {
            show_no_lines_message();
            break;
        }
        addendum_line* nl = line_at(next);
        nl->flags = l->flags;
        l->flags = static_cast<uint8_t>(l->flags & ~line_paragraph_end);
        chain_link_after(head(), at, next);
        at = next;
    }
    return line;
}

// Characters other than blanks from the paragraph's first line up to a column
// of a line: the reflow moves words and blanks, never the others.
int marks_before(int first, int line, int column) {
    int n = 0;
    for (int i = first, steps = 0; i != -1 && steps < addendum_line_count; i = next_of(i), ++steps) {
        const addendum_line* l = line_at(i);
        const int upto = i == line ? std::min(column, line_length(*l)) : line_length(*l);
        for (int c = 0; c < upto; ++c) n += l->text[c] != ' ';
        if (i == line) break;
    }
    return n;
}

// The place just after the n-th such character from a paragraph's first line.
void place_after_marks(int first, int n, int& line, int& column) {
    line = first;
    column = 0;
    for (int i = first, steps = 0; i != -1 && steps < addendum_line_count; i = next_of(i), ++steps) {
        const addendum_line* l = line_at(i);
        line = i;
        for (int c = 0; c < line_length(*l); ++c) {
            if (n == 0) {
                column = c;
                return;
            }
            n -= l->text[c] != ' ';
        }
        column = line_length(*l);
        if (n == 0 || (l->flags & line_paragraph_end)) return;
    }
}

int insert_documents_in_section(key_code key, int& end_line, int& end_column) {
    end_line = e.current_line;
    end_column = e.column;
    const int scraps = key == key::shift_f6;
    const char* field_id = e.from_field ? text_editor.field.field_id
                                        : addenda_table[static_cast<size_t>(e.section)].field_id;
    char path[512] = {};
    if (!section_hooks.documents_file(scraps, field_id, path, sizeof path)) {
        put_text(24, 10, scraps ? "No Scraps Available   " : "No Documents Available", 9);
        return e.current_line;
    }
    save_window({0, 0, 24, 79});
    put_text(24, 1, scraps ? "   Scraps Available: " : "Documents Available: ", 5);
    section_hooks.clear_number_list();
    for (;;) {
        const char* list = section_hooks.number_list();
        const int shown = static_cast<int>(strnlen(list, 57));
        put_text_max(24, 22, list, 7, 57);
        set_text_position(24, 22 + shown);
        put_char_run(57 - shown, static_cast<char>(196), 3);
        set_cursor(24, 22 + shown);
        const key_code k = get_key();
        if (k == key::backspace) {
            section_hooks.number_list_key(k);
            continue;
        }
        if ((k >= '0' && k <= '9') || k == ',') {
            if (!section_hooks.number_list_key(k)) beep();
            continue;
        }
        if (k == key::esc) {
            restore_window({0, 0, 24, 79});
            return e.current_line;
        }
        if (k == key::enter) break;
        beep();
    }
    std::string numbers = section_hooks.number_list();
    if (numbers.find_first_of("0123456789") == std::string::npos) {
        const int chosen = section_hooks.browse_documents(path, scraps);
        numbers = chosen > 0 ? std::to_string(chosen) : "";
    }
    std::string text;
    for (int at = 0; numbers[static_cast<size_t>(at)];) {
        const int number = next_listed_number(numbers.c_str(), at);
        char doc[text_buffer_size] = {};
        if (number <= 0 || !section_hooks.read_first_string(path, number, doc, sizeof doc)) continue;
        if (!text.empty()) text += ' ';
        text += doc;
    }
    int line = e.current_line;
    if (!text.empty()) line = insert_text_at(e.current_line, e.column, text, end_line, end_column);
    restore_window({0, 0, 24, 79});
    return line;
}

// ---- the field's text

bool same_ignoring_case(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (to_upper(static_cast<unsigned char>(*a)) != to_upper(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

uint8_t option(size_t offset) { return block_u8(lb::at(offset)); }

// The field's text moved into an empty section, 77 characters a line at most,
// broken before a blank or after a hyphen within the last 20 characters.
void move_field_text_in(const char* t) {
    int at = chain_last(head());
    const int n = static_cast<int>(strnlen(t, text_buffer_size - 1));
    int pos = 0;
    while (pos < n) {
        int take = std::min(reflow_width, n - pos);
        int next_pos = pos + take;
        if (next_pos < n) {
            for (int j = pos + take - 1; j > pos && j >= pos + take - 20; --j) {
                if (t[j] == ' ') {
                    take = j - pos;
                    next_pos = j + 1;
                    break;
                }
                if (t[j] == '-') {
                    take = j - pos + 1;
                    next_pos = j + 1;
                    break;
                }
            }
        }
        addendum_line* l = line_at(at);
        set_text(*l, t + pos, static_cast<size_t>(take));
        l->flags = 0;
        pos = next_pos;
        if (pos >= n) break;
        const int next = alloc_addendum_line(e.section);
        if (next == -1) break;
        chain_link_after(head(), at, next);
        at = next;
    }
    e.text_moved_in = 1;
}

// On leaving: the section's text back into the field when it fits and the user
// wants it, else the marker text in the field.
void settle_field(std::string& value) {
    const int length = text_editor.field.length;
    const int first = first_user_line(e.section);
    int characters = 0, lines = 0;
    for (int i = first, steps = 0; i != -1 && steps < addendum_line_count; ++steps, i = next_of(i)) {
        if (is_ruler_line(i)) continue;
        characters += len_of(i);
        ++lines;
    }
    const bool may = first != -1 && (e.text_moved_in || value.empty() || same_ignoring_case(value.c_str(), e.marker));
    bool import = false;
    if (may && characters > 0 && characters + lines < length) {
        if (option(lb::import_addendum)) {
            import = true;
        } else {
            put_text(24, 1, "Import Addendum Field?", 9);
            for (;;) {
                beep();
                set_cursor(24, 23);
                const key_code k = get_key();
                if (k == 'Y' || k == 'y' || k == 'N' || k == 'n') {
                    import = k == 'Y' || k == 'y';
                    break;
                }
            }
        }
    }
    if (import) {
        std::string joined;
        for (int i = first, steps = 0; i != -1 && steps < addendum_line_count; ++steps, i = next_of(i)) {
            if (is_ruler_line(i)) continue;
            if (!joined.empty() && joined.back() != ' ') joined += ' ';
            joined += line_at(i)->text;
        }
        value = joined.substr(0, static_cast<size_t>(std::max(length, 0)));
        // The lines from the first user line on leave the section.
        const int keep = first == head() ? first : -1;
        for (int i = next_of(first), steps = 0; i != -1 && steps < addendum_line_count; ++steps) {
            const int n = next_of(i);
            chain_remove(head(), i);
            i = n;
        }
        if (keep != -1) {
            addendum_line* l = line_at(keep);
            l->text[0] = 0;
            l->flags = 0;
        } else {
            chain_remove(head(), first);
        }
        const int last = chain_last(head());
        if (line_at(last) && (line_at(last)->flags & line_default_text)) {
            const int n = alloc_addendum_line(e.section);
            if (n != -1) {
                line_at(last)->flags |= line_paragraph_end;
                append_section_line(e.section, n);
            }
        }
    } else if (may) {
        value = std::string(e.marker).substr(0, static_cast<size_t>(std::max(length, 0)));
    } else if (same_ignoring_case(value.c_str(), e.marker)) {
        value.clear();
    }
}

void ruler_for_line_editor() { show_ruler_in_force(e.current_line); }

}  // namespace

void edit_section(int section) {
    e.section = section;
    e.last_line = -1;
    for (;;) {
        if (!on_section(e.current_line)) {
            e.current_line = chain_last(head());
            if (e.current_line == -1) return;
            e.column = std::min(e.column, len_of(e.current_line));
        }
        if (e.current_line != e.last_line || e.block_mode == 0) {
            show_remaining_lines();
            show_ruler_in_force(e.current_line);
            draw_section_row(e.row, e.current_line);
            if (e.block_mode != 0) draw_section_lines();
        }
        if (e.block_mode == 0) {
            edit_current_line();
            if (text_editor.wrap_flag) {
                wrap_line();
                continue;
            }
            draw_section_row(e.row, e.current_line);
        } else {
            e.last_line = e.current_line;
            set_cursor(e.row, 1 + e.column);
        }
        const key_code k = get_key();
        switch (k) {
        case key::up: case key::down: case key::pgup: case key::pgdn: case key::home: case key::end:
        case key::ctrl_home: case key::ctrl_end: case key::ctrl_pgup: case key::ctrl_pgdn: case key::f5:
        case key::f9: case sk::ctrl_b: case sk::ctrl_c: case sk::ctrl_e: case sk::ctrl_r: case sk::ctrl_x:
            if (e.block_mode == 0) reflow_to_paragraph_end();
            break;
        default:
            break;
        }
        const bool marking = e.block_mode != 0;
        switch (k) {
        case key::enter:
            if (marking) beep();
            else enter_key();
            break;
        case key::left: case sk::ctrl_s: case key::f7:
            if (e.column > 0) --e.column;
            else to_previous_line_end();
            if (marking) draw_section_lines();
            break;
        case sk::ctrl_a: case key::ctrl_left:
            if (marking) word_left_in_line();
            else to_previous_line_end();
            if (marking) draw_section_lines();
            break;
        case key::right: case sk::ctrl_d: case key::f8:
            if (e.column < len_of(e.current_line)) ++e.column;
            else to_next_line_start();
            if (marking) draw_section_lines();
            break;
        case sk::ctrl_f: case key::ctrl_right:
            if (marking) word_right_in_line();
            else to_next_line_start();
            if (marking) draw_section_lines();
            break;
        case key::up: case sk::ctrl_e: case key::f5:
            if (prev_of(e.current_line) == -1) {
                e.column = 0;
            } else {
                e.current_line = prev_of(e.current_line);
                e.column = std::min(e.column, len_of(e.current_line));
                go_up_a_row();
            }
            draw_section_lines();
            break;
        case key::down: case sk::ctrl_x: case key::f9:
            if (next_of(e.current_line) == -1) {
                e.column = std::min(len_of(e.current_line), line_width);
            } else {
                e.current_line = next_of(e.current_line);
                e.column = std::min(e.column, len_of(e.current_line));
                go_down_a_row();
            }
            draw_section_lines();
            break;
        case key::pgup: case sk::ctrl_r:
            page_up();
            break;
        case key::pgdn: case sk::ctrl_c:
            page_down();
            break;
        case key::home:
            e.column = 0;
            break;
        case key::end:
            e.column = std::min(len_of(e.current_line), reflow_width);
            break;
        case key::ctrl_home:
            e.column = 0;
            show_from_top(head());
            break;
        case key::ctrl_end:
            show_section_end();
            break;
        case key::ctrl_pgup:
            previous_paragraph();
            break;
        case key::ctrl_pgdn:
            next_paragraph();
            break;
        case key::del: case sk::ctrl_g: case sk::ctrl_t:
            if (marking) beep();
            else deleted_in_line();
            break;
        case sk::ctrl_b: case sk::ctrl_n:
            break;
        case key::tab:
            if (marking || is_ruler_line(e.current_line)) {
                beep();
            } else {
                bool moved = false;
                e.current_line = tab_to_ruler_stop(e.section, e.current_line, e.column, e.marks, moved);
                e.column = std::min(e.column, len_of(e.current_line));
                draw_section_lines();
            }
            break;
        case sk::ctrl_y:
            if (marking) beep();
            else delete_line_key();
            break;
        case sk::ctrl_k:
            block_command(e.section);
            break;
        case sk::alt_i:
            if (marking) {
                beep();
            } else {
                const int r = insert_ruler_line(e.section, e.current_line);
                if (r != e.current_line) {
                    e.current_line = r;
                    e.column = 0;
                    draw_section_lines();
                }
            }
            break;
        case key::alt_m: case sk::alt_c:
            if (marking) beep();
            else toggle_paragraph_mark(k == key::alt_m ? line_alt_m : line_alt_c);
            break;
        case sk::alt_z:
            zap_section();
            break;
        case sk::alt_x:
            section_hooks.extract_section(e.section);
            if (!make_section_resident(e.section) || !on_section(e.current_line)) show_section_end();
            else draw_section_lines();
            break;
        case key::f2: {
            const int r = section_hooks.save_report();
            draw_bottom_border();
            // Told on the border, before its own text.
            if (r != 0) tell_not_saved(24, 10);
            break;
        }
        case key::f6: case key::shift_f6:
            if (marking || is_ruler_line(e.current_line)) {
                beep();
            } else {
                int end_line = -1, end_column = 0;
                const int from = insert_documents_in_section(k, end_line, end_column);
                // The cursor goes after the inserted text, wherever the reflow puts it.
                const int first = paragraph_start(from);
                const int marks = marks_before(first, end_line, end_column);
                const int start = reflow_paragraph(e.section, from, -1, e.marks);
                // Lines before the insertion's line are left as they were.
                place_after_marks(first == from ? start : first, marks, e.current_line, e.column);
                int steps = 0;
                bool found = false;
                for (int i = start; i != -1 && steps < addendum_line_count; i = next_of(i), ++steps)
                    if (i == e.current_line) {
                        found = true;
                        break;
                    }
                if (!found) {
                    e.current_line = start;
                    e.column = std::min(e.column, len_of(start));
                    steps = 0;
                }
                e.row = std::min(e.row + steps, section_bottom_row);
                draw_section_lines();
            }
            break;
        case key::esc:
            if (marking) {
                e.block_mode = 0;
                draw_section_lines();
                break;
            }
            return;
        case key::f3:
            return;
        default:
            beep();
            break;
        }
    }
}

void open_addendum_section(char* text, int section, int from_menu, int start_line) {
    if (section < 0 || section >= addendum_section_count) return;
    const text_editor_state saved_editor = text_editor;
    void (*saved_ruler_hook)() = editor_hooks.show_ruler_in_force;

    section_hooks.clear_grid_column();
    if (!make_section_resident(section)) return;
    int16_t& first = addenda_table[static_cast<size_t>(section)].first_line;
    if (first == -1) {
        const int n = alloc_addendum_line(section);
        if (n == -1) return;
        append_section_line(section, n);
    }
    e = section_editor_state{};
    e.section = section;
    e.from_field = !from_menu;
    std::snprintf(e.marker, sizeof e.marker, "%s", addendum_marker);
    if (e.from_field && option(lb::upper_case))
        for (char* p = e.marker; *p; ++p) *p = static_cast<char>(to_upper(static_cast<unsigned char>(*p)));

    // The field's text as edited so far, into the field's value cut to its
    // length; the whole text (with what was typed past a full field) is what
    // may move into the section.
    std::string value, typed;
    if (e.from_field) {
        const int length = std::max(text_editor.field.length, 0);
        typed.assign(text ? text : "", strnlen(text ? text : "", text_buffer_size - 1));
        value = typed.substr(0, static_cast<size_t>(length));
        if (text_editor.field.value) std::snprintf(text_editor.field.value, value.size() + 1, "%s", value.c_str());
    }
    editor_hooks.show_ruler_in_force = ruler_for_line_editor;
    const auto saved_grow_hook = editor_hooks.line_cannot_grow;
    editor_hooks.line_cannot_grow = [] {
        if (line_free_for(e.section)) return 0;
        show_no_lines_message();
        return 1;
    };
    text_editor.align_count = 0;
    text_editor.decimal_flag = 0;
    section_window(1);

    if (e.from_field && first_user_line(section) == -1 && !typed.empty()) {
        const addendum_line* last = line_at(chain_last(first));
        if (last && last->text[0] == 0) move_field_text_in(typed.c_str());
    }
    if (start_line != -1 && chain_reaches(first, -1, start_line)) {
        e.current_line = start_line;
        show_from_top(start_line);
    } else {
        show_section_end();
    }
    edit_section(section);

    text_editor = saved_editor;
    editor_hooks.show_ruler_in_force = saved_ruler_hook;
    editor_hooks.line_cannot_grow = saved_grow_hook;
    if (e.from_field) {
        settle_field(value);
        if (text_editor.field.value) std::snprintf(text_editor.field.value, value.size() + 1, "%s", value.c_str());
        section_window(0);
        if (text_editor.field.layout.length > 0) SCREEN_CONVERT(text_editor.field.layout);
        INIT_TEXT(value.c_str());
        if (text && text != text_field.text_buffer.data()) std::snprintf(text, text_buffer_size, "%s", value.c_str());
    } else {
        section_window(0);
    }
}

void use_section_editor() {
    editor_hooks.field_section = field_section;
    editor_hooks.first_user_line = first_user_line;
    editor_hooks.open_addendum_section = open_addendum_section;
    menu_steps.open_addendum_section = [](char* buffer, int section, int from_list, int line) {
        open_addendum_section(buffer, section, from_list, line);
        return 0;
    };
    page_steps.addendum_field = [](const std::string& field_id) {
        for (int s = 0; s < addendum_section_count; ++s) {
            const char* id = addenda_table[static_cast<size_t>(s)].field_id;
            if (id && field_id == id) return true;
        }
        return false;
    };
}
