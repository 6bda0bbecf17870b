/*
 * Draws text, boxes and frames into the video cells, and keeps the cursor, colour settings and
 * saved windows that go with them. Callers pass colour indexes, which color_attr turns into
 * attributes through the bound table at the moment of drawing. The text position used by put_char
 * and put_char_run is kept apart from the video cursor; set_cursor moves both, and save_window
 * takes the position from the video cursor. Saved windows form a stack of four, so restores must
 * follow saves in reverse order. The character helpers at the end handle ASCII alone.
 */
#include "common/console.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "common/keyboard.h"
#include "common/memory.h"
#include "platform/video.h"

// Colour index -> attribute: 0 titles, 1 labels, 2 marked paragraphs, 3 boxes,
// 4 prompts, 5 highlights, 6 empty cells and entry values, 7 entry values,
// 8 computed values, 9 messages, 10 error dialogs, 11 cleared message rows.
const uint8_t default_color_table[16] = {
    0x1E, 0x1B, 0x71, 0x1F, 0x1A, 0x3F, 0x17, 0x1F,
    0x1E, 0x4F, 0x4E, 0x17, 0x70, 0x0F, 0x2F, 0x07,
};
const uint8_t default_mono_table[16] = {
    0x0F, 0x07, 0x70, 0x07, 0x07, 0x70, 0x07, 0x0F,
    0x0F, 0x70, 0x70, 0x07, 0x70, 0x0F, 0x0F, 0x07,
};

namespace {

// A writable copy, because color_table hands out a pointer that can be written through; the
// constant defaults stay as they are.
std::array<uint8_t, 16> builtin_table = [] {
    std::array<uint8_t, 16> t{};
    std::memcpy(t.data(), default_color_table, 16);
    return t;
}();
// Never null: bind_console_settings falls back to the built-in values, so drawing needs no test.
uint8_t* colours = builtin_table.data();
const int8_t builtin_start = 6, builtin_end = 7;
const int8_t* cursor_start_byte = &builtin_start;
const int8_t* cursor_end_byte = &builtin_end;

int text_row = 0, text_col = 0;

// The cell array covers a whole screen, so a clamped rectangle of whatever size fits; its cells
// are packed from index 0, row by row.
struct window_save {
    std::array<video::cell, video::rows * video::cols> cells;
    rect_tlbr rect;   // clamped to the screen
    int row, col;
};
std::array<window_save, 4> window_areas;
// Index of the newest saved window, -1 when the stack is empty.
int level = -1;

void write_cell(int row, int col, uint8_t ch, int colour) {
    video::poke(row, col, ch, color_attr(colour));
}

}  // namespace

// Only the pointers are kept, so the caller's storage must outlive their use, and later changes in
// it take effect at the next drawing or show_cursor. A null argument brings back the built-in
// value.
void bind_console_settings(uint8_t* table, const int8_t* start, const int8_t* end) {
    colours = table ? table : builtin_table.data();
    cursor_start_byte = start ? start : &builtin_start;
    cursor_end_byte = end ? end : &builtin_end;
}

uint8_t* color_table() { return colours; }
// The mask keeps the index inside the 16 entries: 17 reads entry 1.
uint8_t color_attr(int colour) { return colours[colour & 15]; }

void put_text(int row, int col, const char* text, int colour) {
    put_text_max(row, col, text, colour, -1);
}

// Neither the text position nor the cursor is moved, and a negative n means no limit. A carriage
// return or line feed writes no cell but still uses up a column: "a\nb" at column 10 puts b at
// column 12.
void put_text_max(int row, int col, const char* text, int colour, int n) {
    if (!text) return;
    for (int i = 0; text[i] && (n < 0 || i < n); ++i) {
        const uint8_t ch = static_cast<uint8_t>(text[i]);
        if (ch == '\r' || ch == '\n') {
            // Sent to standard output, which on this screen is the teletype writer.
            video::teletype(ch);
            continue;
        }
        write_cell(row, col + i, ch, colour);
    }
}

std::string fit_width(std::string_view text, size_t width) {
    if (text.size() <= width) return std::string(text);
    if (width <= 3) return std::string(text.substr(0, width));
    // A third of what the dots leave goes to the start and the rest to the end: for width 20 that
    // is 5 + 3 + 12. Widths up to 3 have no room for text beside the dots and are simply cut.
    const size_t head = (width - 3) / 3, tail = width - 3 - head;
    return std::string(text.substr(0, head)) + "..." + std::string(text.substr(text.size() - tail));
}

void put_text_centred(int row, const char* text, int colour) {
    if (!text) return;
    put_text(row, (80 - static_cast<int>(std::strlen(text))) / 2, text, colour);
}

void put_char_at(int row, int col, char ch, int colour) {
    const char text[2] = {ch, 0};
    put_text(row, col, text, colour);
}

void screen_printf(int row, int col, int colour, const char* format, ...) {
    char buf[200];
    va_list ap;
    va_start(ap, format);
    // Text beyond 199 characters is cut, since the buffer also holds the terminating NUL.
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    put_text(row, col, buf, colour);
}

// Advances the text position only; the video cursor stays, and there is no wrap at the end of the
// row.
void put_char(char ch, int colour) {
    write_cell(text_row, text_col, static_cast<uint8_t>(ch), colour);
    ++text_col;
}

void put_char_run(int n, char ch, int colour) {
    // Only the low byte counts, so 256 writes nothing and -1 would write 255 cells;
    // put_underscores tests for that before calling. The text position is left at the start of the
    // run.
    const int count = n & 0xFF;
    for (int i = 0; i < count; ++i) write_cell(text_row, text_col + i, static_cast<uint8_t>(ch), colour);
}

void put_underscores(int n) {
    if (n > 0) put_char_run(n, '_', 6);
}
void put_minus() { put_char('-', 6); }
void put_plus() { put_char('+', 6); }

void set_cursor(int row, int col) {
    video::set_cursor(row, col);
    text_row = row;
    text_col = col;
}
// Moves the drawing position without the visible cursor. A save_window made afterwards overwrites
// it with the video cursor's place.
void set_text_position(int row, int col) {
    text_row = row;
    text_col = col;
}
void get_text_position(int& row, int& col) {
    row = text_row;
    col = text_col;
}
void read_cursor() {
    text_row = video::cursor_row();
    text_col = video::cursor_col();
}
void set_cursor_shape(int start, int end) { video::set_cursor_shape(start, end); }

void show_cursor() {
    // The settings are read on each call. A start below the end is an inverted shape like the one
    // hide_cursor sets, so such a pair is replaced by 0 to 7.
    const int start = *cursor_start_byte, end = *cursor_end_byte;
    if (start > end) set_cursor_shape(0, 7);
    else set_cursor_shape(start, end);
}
void hide_cursor() { set_cursor_shape(15, 0); }

void scroll_window(rect_ltrb r, int n, uint8_t attribute) {
    video::scroll(r.top, r.left, r.bottom, r.right, n, attribute);
}

void clear_window(int colour, int top, int left, int bottom, int right) {
    const uint8_t attr = color_attr(colour);
    // The border takes the background half of the attribute: 0x1E gives 1. It belongs to the whole
    // screen even when only part of it is cleared.
    video::set_border(static_cast<uint8_t>(attr >> 4));
    scroll_window(rect_ltrb{left, top, right, bottom}, 0, attr);
}

void clear_screen(int colour) {
    clear_window(colour, 0, 0, 24, 79);
    set_cursor(0, 0);
}

void draw_box(rect_tlbr r) {
    // A rectangle of four zeros means no box.
    if (r.top == 0 && r.left == 0 && r.bottom == 0 && r.right == 0) return;
    // The codes are the single-line drawing characters of the PC character set. Corners come
    // first, and the loops fill only the cells between them.
    write_cell(r.top, r.left, 218, 3);
    write_cell(r.top, r.right, 191, 3);
    write_cell(r.bottom, r.left, 192, 3);
    write_cell(r.bottom, r.right, 217, 3);
    for (int c = r.left + 1; c <= r.right - 1; ++c) {
        write_cell(r.top, c, 196, 3);
        write_cell(r.bottom, c, 196, 3);
    }
    for (int row = r.top + 1; row <= r.bottom - 1; ++row) {
        write_cell(row, r.right, 179, 3);
        write_cell(row, r.left, 179, 3);
    }
}

void draw_divider(divider_spec d) {
    // Kind 1 is horizontal and ends at col + length, covering length + 1 cells; the other kind is
    // vertical and ends at row + length - 1. With length 10 from 5, they end at 15 and 14. The end
    // pieces are tees that join a surrounding box.
    if (d.kind == 1) {
        write_cell(d.row, d.col, 195, 3);
        for (int c = d.col + 1; c <= d.col + d.length - 1; ++c) write_cell(d.row, c, 196, 3);
        write_cell(d.row, d.col + d.length, 180, 3);
    } else {
        write_cell(d.row, d.col, 194, 3);
        for (int r = d.row + 1; r <= d.row + d.length - 2; ++r) write_cell(r, d.col, 179, 3);
        write_cell(d.row + d.length - 1, d.col, 193, 3);
    }
}

void draw_frame(int left, int top, int right, int bottom, const char* title, int colour) {
    // Clearing comes first because it would wipe the border. Note the argument order left, top,
    // right, bottom, which differs from that of rect_tlbr.
    scroll_window(rect_ltrb{left, top, right, bottom}, 0, color_attr(colour));
    draw_box(rect_tlbr{top, left, bottom, right});
    // The shadow lies one row below and one column right of the frame, so it is drawn only when
    // both are on the screen, and a caller saving what is underneath must include them.
    if (bottom < 24 && right < 79) {
        const uint8_t a = colours[3];
        // The halves of the box attribute are swapped and the top bit cleared: 0x1F becomes 0xF1
        // and then 0x71.
        const uint8_t shadow = static_cast<uint8_t>(((a << 4) | (a >> 4)) & 0x7F);
        for (int c = left + 1; c <= right; ++c) video::poke(bottom + 1, c, ' ', shadow);
        for (int r = top + 1; r <= bottom + 1; ++r) video::poke(r, right + 1, ' ', shadow);
    }
    if (title) {
        const int len = static_cast<int>(std::strlen(title));
        put_text(top + 1, left + (right - left - len + 1) / 2, title, 0);
    }
}

void save_window(rect_tlbr r) {
    // A fifth save with none restored ends the program with a message; the level goes back to 3
    // first so that it still names an existing area.
    if (++level >= 4) {
        level = 3;
        exit_with_message(1, "Window Buffer Exceeded");
    }
    auto& area = window_areas[static_cast<size_t>(level)];
    // Takes the place of the video cursor, replacing a text position set on its own;
    // restore_window later sets both to it.
    read_cursor();
    area.row = text_row;
    area.col = text_col;
    // A rectangle reaching outside the screen saves the part inside it.
    area.rect = rect_tlbr{std::max(r.top, 0), std::max(r.left, 0), std::min(r.bottom, video::rows - 1),
                          std::min(r.right, video::cols - 1)};
    size_t k = 0;
    for (int row = area.rect.top; row <= area.rect.bottom; ++row)
        for (int c = area.rect.left; c <= area.rect.right; ++c) area.cells[k++] = video::at(row, c);
}

// The cells go back where they were saved from; every restore matches the
// save before it, so the rectangle given is the saved one.
void restore_window(rect_tlbr) {
    // A restore with nothing saved does nothing.
    if (level < 0) return;
    auto& area = window_areas[static_cast<size_t>(level)];
    set_cursor(area.row, area.col);
    --level;
    // Must walk the cells in the same order as save_window, since only their sequence tells where
    // each belongs.
    size_t k = 0;
    for (int row = area.rect.top; row <= area.rect.bottom; ++row)
        for (int c = area.rect.left; c <= area.rect.right; ++c) video::at(row, c) = area.cells[k++];
}

// The row is returned by value and uses none of the four window levels; the cursor is not part of
// it.
kept_row keep_row(int row) {
    kept_row kept;
    kept.row = row;
    for (int c = 0; c < video::cols && c < 80; ++c) kept.cells[static_cast<size_t>(c)] = video::at(row, c);
    return kept;
}

void put_back(const kept_row& kept) {
    for (int c = 0; c < video::cols && c < 80; ++c) video::at(kept.row, c) = kept.cells[static_cast<size_t>(c)];
}

int window_level() { return level; }
// Forgets the saved windows without painting them back.
void reset_window_stack() { level = -1; }

void show_status_message(const char* text) {
    const rect_tlbr row24{24, 0, 24, 79};
    // Uses one window level while it waits for a key, so at most three may be in use on entry.
    save_window(row24);
    // The whole row: nothing of what it held stays beside the message.
    for (int c = 0; c < 80; ++c) write_cell(24, c, ' ', 9);
    put_text(24, 0, text, 9);
    get_key();
    restore_window(row24);
}

void beep() { video::teletype(7); }

// Characters outside a to z, accented ones included, come back unchanged.
int to_upper(int c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }
int to_lower(int c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }
int is_printable(int c) { return c >= 32 && c <= 126; }
int is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int is_digit(int c) { return c >= '0' && c <= '9'; }
int is_ascii(int c) { return c >= 0 && c <= 127; }
// A carriage return is not a blank here, although rtrim_blanks removes it from the end of a text.
int is_blank(int c) { return c == '\t' || c == '\n' || c == ' '; }

// Null passes through as null; otherwise the result points into the same text, at its NUL when
// there are only blanks.
const char* skip_blanks(const char* s) {
    while (s && is_blank(static_cast<unsigned char>(*s))) ++s;
    return s;
}
char* skip_blanks(char* s) {
    while (s && is_blank(static_cast<unsigned char>(*s))) ++s;
    return s;
}

void rtrim_blanks(char* s) {
    if (!s) return;
    size_t n = std::strlen(s);
    while (n > 0 && (s[n - 1] == '\t' || s[n - 1] == '\n' || s[n - 1] == '\r' || s[n - 1] == ' ')) s[--n] = 0;
}

void cut_extension(char* name) {
    if (!name) return;
    // Cuts at the first dot and not the last, so "a.b.c" becomes "a".
    if (char* dot = std::strchr(name, '.')) *dot = 0;
}

size_t far_strlen(const char* s) { return s ? std::strlen(s) : 0; }
// A null source gives an empty text. The target must have room for the text and its NUL, as no
// length is passed.
void strcpy_from_far(char* to, const char* from) { std::strcpy(to, from ? from : ""); }
void strcpy_to_far(char* to, const char* from) { std::strcpy(to, from ? from : ""); }
