// The page image: a printed page composed in memory from a page layout and the
// formatted field values, then sent to the printer output row by row; and the
// paper-alignment pattern.
#pragma once
#include <string>

#include "print/page_layouts.h"

constexpr int image_rows = 85;     // rows 0..84, printed from 1
constexpr int image_cols = 104;    // columns 0..103 hold text
constexpr int image_last_col = 102;  // the last column a field may take

void set_page_number(int n);
int current_page_number();
void clear_page_image();
// A line feed after the last non-blank character of columns 1..103 of every
// row 1..84 (in column 1 for a blank row).
void terminate_page_rows();
char page_image_at(int row, int col);
void page_image_put(int row, int col, char ch);
// Row r from column 1 up to its end-of-row mark.
std::string page_image_row(int row);

// Builds the image of page n; false (after the warning) when the page has no layout.
bool mappage(int n);
void map_field(const FFIELD* list, int index);
// Copies at most flen characters of text into the image at row, col; a place
// outside the image ends the program.
void mapstring(int row, int col, const char* text, int flen);
// Sends the image with the printer's margins; the last row sent (1 when a page
// printer got an empty image).
int print_page_image(int extra_margin);

// The alignment pattern; returns the key that ended it (Enter, Space or Esc).
int position_form(int col1, int count, int step, int mark1, int col2, int mark2, int newlines);
int align_with_sequences(int col1, int count, int step);
void send_newline();
