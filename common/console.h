// Text writers, cursor, windows, boxes and small character utilities over the
// screen memory. Every output names a colour index 0..15, turned into an
// attribute by the colour table of the loader settings.
#pragma once
#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/video.h"

struct rect_tlbr {   // {top, left, bottom, right}
    int top, left, bottom, right;
};
struct rect_ltrb {   // {left, top, right, bottom}
    int left, top, right, bottom;
};
struct divider_spec {  // {row, col, kind, length}; kind 1 horizontal, other vertical
    int row, col, kind, length;
};

// The colour table (16 attribute bytes) and cursor scan-line bytes of the loader
// settings. Until bound, a built-in colour table and cursor lines 6..7 are used.
void bind_console_settings(uint8_t* color_table, const int8_t* cursor_start, const int8_t* cursor_end);
uint8_t* color_table();
uint8_t color_attr(int colour);   // color_table[colour & 15]
// The built-in colour tables for a colour and a monochrome screen.
extern const uint8_t default_color_table[16];
extern const uint8_t default_mono_table[16];

// Text writers.
void put_text(int row, int col, const char* text, int colour);
void put_text_max(int row, int col, const char* text, int colour, int n);
void put_text_centred(int row, const char* text, int colour);
// A text for `width` cells of a row: as it is when it fits, else its start
// and its end joined by "..." (a message naming a long host path keeps the
// path's last folders and what follows them).
std::string fit_width(std::string_view text, size_t width);
void put_char_at(int row, int col, char ch, int colour);
void screen_printf(int row, int col, int colour, const char* format, ...) __attribute__((format(printf, 4, 5)));
void put_char(char ch, int colour);
void put_char_run(int n, char ch, int colour);
void put_underscores(int n);
void put_minus();
void put_plus();

// Position and cursor.
void set_cursor(int row, int col);
void set_text_position(int row, int col);
void get_text_position(int& row, int& col);
void read_cursor();
void set_cursor_shape(int start, int end);
void show_cursor();
void hide_cursor();

// Areas.
void scroll_window(rect_ltrb r, int n, uint8_t attribute);
void clear_window(int colour, int top, int left, int bottom, int right);
void clear_screen(int colour);
void draw_box(rect_tlbr r);
void draw_divider(divider_spec d);
void draw_frame(int left, int top, int right, int bottom, const char* title, int colour);
void save_window(rect_tlbr r);
void restore_window(rect_tlbr r);
int window_level();          // -1 when no window is saved
void reset_window_stack();   // for tests
void show_status_message(const char* text);
// A screen row's cells, kept while a prompt covers the row and put back after
// it is answered (a page's frame on row 23 stays whole).
struct kept_row {
    int row = 0;
    std::array<video::cell, 80> cells{};
};
kept_row keep_row(int row);
void put_back(const kept_row& kept);
void beep();

// Character and string utilities.
int to_upper(int c);
int to_lower(int c);
int is_printable(int c);
int is_letter(int c);
int is_digit(int c);
int is_ascii(int c);
int is_blank(int c);
const char* skip_blanks(const char* s);
char* skip_blanks(char* s);
void rtrim_blanks(char* s);
void cut_extension(char* name);
size_t far_strlen(const char* s);
void strcpy_from_far(char* to, const char* from);
void strcpy_to_far(char* to, const char* from);
