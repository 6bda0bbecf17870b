// Paragraph reflow and rulers of the addendum sections: paragraphs are kept
// filled to 77 columns, words moving whole between lines; paragraph ends (hard
// returns) and ruler lines are never crossed. A ruler is 78 characters, one per
// text column: 249 no stop, 'L' a left stop, 'R' a right stop, 'D' a decimal
// stop. The ruler in force for a line is the nearest ruler line at or above it.
#pragma once
#include <array>
#include <cstdint>

#include "addenda/line_store.h"

constexpr int reflow_width = 77;

// The marked block of the section editor: both characters included, lines -1
// when unset.
struct block_marks {
    int begin_line = -1;
    int begin_column = 0;
    int end_line = -1;
    int end_column = 0;
    bool set() const { return begin_line != -1 && end_line != -1; }
    bool carries(int line) const { return line != -1 && (line == begin_line || line == end_line); }
    void clear() { begin_line = end_line = -1; }
};

struct ruler_state {
    std::array<char, ruler_width + 1> buffer{};   // the ruler in force and a NUL
    int edited_line = -1;                         // the ruler line being edited, -1 none
};
extern ruler_state rulers;

// Refill lines of a section from `line`, for `count` lines (-1: to the paragraph
// end). Returns the line that now stands where the starting line stood; a ruler
// line comes back unchanged.
int reflow_paragraph(int section, int line, int count, block_marks& marks);

// How many characters of a line g (g_len of them) can move up behind len
// characters of the line before it: whole words, a blank or hyphen at the
// break going along; a line without a break within the width is cut at 77
// (hard_cut set) when nothing stands before it.
int reflow_take(int len, const char* g, int g_len, bool& hard_cut);

// Tab at `column` of `line`: blanks up to the next stop of the ruler in force
// (right-aligned or decimal typing switched on in the line editor for an R or D
// stop). Returns the current line; column becomes the stop. moved is set when
// the column moved.
int tab_to_ruler_stop(int section, int line, int& column, block_marks& marks, bool& moved);
// Alt-I: a default ruler line before `line`; returns it, or `line` when no
// line is free.
int insert_ruler_line(int section, int line);

// The ruler buffer: the ruler in force for a line (the line editor's text
// while a ruler line is edited), the default ruler, and row 13 of the window.
void show_ruler_in_force(int line);
void set_default_ruler();
void show_ruler();
