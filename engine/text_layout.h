// Multi-row text fields: the form-wide layout table, the laying out of one field
// into pairs of screen rows, the one editing buffer, and the word-wrapped display
// of its text. Exactly one text field is laid out at a time; its state is the one
// global object `text_field`.
#pragma once
#include <array>
#include <cstdint>

#include "common/form.h"

constexpr int text_buffer_size = 1000;
constexpr int row_segment_count = 12;

// The form-wide layout table `text_layout` (common/form.h): row 0 is a scratch
// row: a one-row field or prompt writes its length, place and
// first_line_width = split = length into it before laying it out.

// One laid-out line of text shown as two screen rows. The entry after the last
// pair has both widths 0.
struct row_segment {
    uint8_t first_row;
    uint8_t first_column;
    int16_t first_width;     // 0: the pair has no first row
    int16_t first_overrun;   // cells the first row uses past its width
    int16_t overrun_drawn;   // first_overrun when the second row's end was last set
    uint8_t second_row;
    uint8_t second_column;
    int16_t second_width;    // 0: the pair has no second row
    int16_t second_shift;    // second row's end past (+) or before (-) its limit
    uint8_t hyphen_shown;    // a '-' stands right after the first row's last character
};

// Where the caret is: its index into the text and its cell.
struct text_caret {
    int index;
    int row;
    int col;
    int pair;     // pair_count: the end mark (after the field's last cell)
    int second;   // 1 on the pair's second row
};

struct text_field_state {
    std::array<char, text_buffer_size> text_buffer;
    std::array<row_segment, row_segment_count> row_segments;
    int pair_count;
    int field_length;
    text_caret caret;
    int furthest_row, furthest_col;   // furthest cell that has shown a character
    int right_margin;
    int display_complete;
    int display_interrupted;          // the last redisplay stopped for a waiting key
    int in_redisplay;
    std::array<text_caret, 2> saved;  // saved caret states
    int saved_count;
    int redisplay_from_row;           // screen row of the caret when the redisplay began
    int shown_end;                    // index after the character in the field's last cell
    // The cell after the field's last stored character when the text reached
    // the field's length before its last cell (pair -1: the field did not end
    // that way); the caret then stands on the end mark.
    text_caret length_stop;
    int (*is_scrap_mark)(int index);  // a character shown at a scrap mark takes colour 5
};

extern text_field_state text_field;

// Back to the state after start-up: nothing laid out, empty buffer.
void reset_text_field();

// Lays the field out from a layout row; ends the program (code 2) when it needs
// more than 11 pairs.
void SCREEN_CONVERT(const text_layout_row& layout);
// Loads a text (null: empty) into the buffer, caret at index 0 on the first cell,
// and shows it. Ends the program (code 2) for a text of 1000 characters or more.
void INIT_TEXT(const char* text);
// Shows the text from the caret to its end; full = 0 stops when a key is waiting.
void redisplay_text(int full);
// Characters of `text` that a finished display of the current field would
// not show (past its last cell or its length); draws nothing, changes nothing.
int text_overflow(const char* text);
// Shows the field empty and puts the caret's cell on the first cell.
void reset_text_rows();
// Shows the character at the caret and applies the row-end rules; 0 when the
// text or the field has ended. Clears *complete when it showed provisionally.
int show_text_char(int* complete, int full);
// Cell stepping in reading order: 0 when there is no next (previous) cell.
int next_text_cell();
int prev_text_cell();
// Puts the hardware cursor on the caret's cell.
void place_text_cursor();

// The empty cells of a field with its continuation marks ('+' before the rest of
// the first line, then '-' and '+' alternating); no marks on a grid page.
void draw_text_underscores(const text_layout_row& layout, int marks);
// The scratch row 0 filled for a one-row text of `length` at (row, column).
const text_layout_row& one_row_layout(int length, int row, int column);
