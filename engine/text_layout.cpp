#include "engine/text_layout.h"

#include <algorithm>
#include <cstring>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/memory.h"
#include "platform/video.h"


// There is one field at a time, so whoever lays out another text has to lay this one out again
// afterwards.
text_field_state text_field;

namespace {

constexpr int colour_text = 7, colour_empty = 6, colour_cleared = 11, colour_scrap = 5, colour_past = 9;
// The page frame stands in the screen's last column, so a field's cells
// (words running on, hyphens, blanked cells) end one column before it.
constexpr int last_inner_col = video::cols - 2;
// A word running on over a first row's edge in a field of one pair is broken
// there, leaving the frame's inner column for its hyphen.
constexpr int screen_edge = last_inner_col;

text_field_state& tf = text_field;

// A layout worked out without drawing (text_overflow): nothing reaches the screen.
bool dry_run = false;

void show_cell(int row, int col, uint8_t ch, int colour) {
    if (!dry_run) video::poke(row, col, ch, color_attr(colour));
}

// A row may end after a blank or a hyphen, and that character stays on the row it ends.
bool is_break(char c) { return c == ' ' || c == '-'; }

// One past the last cell used by the first row, with the cells a word ran on over included.
int first_end(const row_segment& s) { return s.first_column + s.first_width + s.first_overrun; }
// The second row loses as many cells as the first row overran, so a pair holds the same number in
// total. Column 10, width 20 and an overrun of 3 give a limit of 27.
int second_limit(const row_segment& s) { return s.second_column + s.second_width - s.first_overrun; }
// One past the last cell in use. The shift is above 0 when characters run past the limit and below
// 0 when a word has moved down: limit 27 and shift -4 give 23.
int second_end(const row_segment& s) { return second_limit(s) + s.second_shift; }

int row_start(const row_segment& s, int second) { return second ? s.second_column : s.first_column; }
int row_end(const row_segment& s, int second) { return second ? second_end(s) : first_end(s); }
int row_screen_row(const row_segment& s, int second) { return second ? s.second_row : s.first_row; }

// The caret onto the first row of pair p (its second row when it has none).
void enter_pair(text_caret& c, int p) {
    // The caret's index is left alone, so setting it is up to the caller.
    const row_segment& s = tf.row_segments[static_cast<size_t>(p)];
    c.pair = p;
    c.second = s.first_width > 0 ? 0 : 1;
    c.row = row_screen_row(s, c.second);
    c.col = row_start(s, c.second);
}

bool at_end_mark(const text_caret& c) { return c.pair >= tf.pair_count; }

// The caret onto the end mark after the field's last cell.
void mark_end(text_caret& c) {
    // Row and column stay where they were. Clearing length_stop tells this end, with all cells
    // used up, from a stop at the stored length.
    c.pair = tf.pair_count;
    tf.length_stop.pair = -1;
}
// The field holds no more than its length: the character at `index` and those
// after it are not shown. The caret goes onto the end mark, its cell kept.
void stop_at_length(text_caret& c, int index) {
    // Copied before the pair changes: prev_text_cell and clear_tail later start again from this
    // cell.
    tf.length_stop = c;
    tf.length_stop.index = index;
    c.pair = tf.pair_count;
    tf.shown_end = index;
}
bool stopped_at_length(const text_caret& c) { return at_end_mark(c) && tf.length_stop.pair >= 0; }
// After the character at the caret's index was shown: the field ends when
// that was the last character it stores.
void stop_after_last_stored(text_caret& c) {
    // With a field_length of 40 the field stops once the character at index 39 is shown, and
    // shown_end becomes 40 even if cells are left over.
    if (!at_end_mark(c) && tf.field_length > 0 && c.index + 1 >= tf.field_length) stop_at_length(c, c.index + 1);
}

// The field's last row: the second row of the last pair, or its first row when it has none.
int last_row_is_second() { return tf.row_segments[static_cast<size_t>(tf.pair_count - 1)].second_width > 0; }
bool on_last_row(const text_caret& c) { return c.pair == tf.pair_count - 1 && c.second == last_row_is_second(); }
// Uses the limit rather than the full width, because the last row too gives up cells to the
// overrun above it.
int last_cell_col() {
    const row_segment& s = tf.row_segments[static_cast<size_t>(tf.pair_count - 1)];
    return last_row_is_second() ? second_limit(s) - 1 : s.first_column + s.first_width - 1;
}

// Keeps the furthest cell in reading order, row before column, so clear_tail knows which rows can
// hold old characters.
void note_furthest(int row, int col) {
    if (row > tf.furthest_row || (row == tf.furthest_row && col > tf.furthest_col)) {
        tf.furthest_row = row;
        tf.furthest_col = col;
    }
}

void move_cursor_to_caret(int full) {
    if (dry_run) return;
    if (full && tf.in_redisplay) set_text_position(tf.caret.row, tf.caret.col);
    else set_cursor(tf.caret.row, tf.caret.col);
}

// The count goes up even when the array is full, so that pushes and pops stay paired; at such a
// depth the caret is neither saved nor restored.
void push_caret() {
    if (tf.saved_count < static_cast<int>(tf.saved.size())) tf.saved[static_cast<size_t>(tf.saved_count)] = tf.caret;
    ++tf.saved_count;
}
void pop_caret() {
    --tf.saved_count;
    if (tf.saved_count < static_cast<int>(tf.saved.size())) tf.caret = tf.saved[static_cast<size_t>(tf.saved_count)];
}

// The caret state saved when the current redisplay began (moves with its word).
text_caret* redisplay_caret() { return tf.in_redisplay && tf.saved_count >= 1 ? &tf.saved[0] : nullptr; }

// Ending a first row after the character just shown, d cells past its width.
void end_first_row(row_segment& s, int d, char shown) {
    // The old end and hyphen are read before the overrun changes, since they tell which cells are
    // left over from the last drawing.
    const int old_end = first_end(s);
    const int old_hyphen = s.hyphen_shown;
    s.first_overrun = static_cast<int16_t>(d);
    int from = first_end(s);
    // A word cut inside gets a hyphen on the screen only. It is not in the text, so hyphen_shown
    // is what lets it be erased later.
    if (!is_break(shown)) {
        show_cell(tf.caret.row, from, '-', colour_empty);
        s.hyphen_shown = 1;
        ++from;
    } else {
        s.hyphen_shown = 0;
    }
    // With width end 30, an old overrun of 5 plus hyphen used columns up to 35. A new overrun of 3
    // puts its hyphen at 33, so 34 and 35 are blanked.
    const int to = old_end + (old_hyphen ? 1 : 0);
    for (int col = from; col < to; ++col) show_cell(tf.caret.row, col, ' ', colour_cleared);
    tf.caret.second = 1;
    tf.caret.row = s.second_row;
    tf.caret.col = s.second_column;
    if (s.second_width == 0) {   // a pair with a first row only: on to the next pair
        if (tf.caret.pair + 1 >= tf.pair_count) mark_end(tf.caret);
        else enter_pair(tf.caret, tf.caret.pair + 1);
    }
}

// Showing moved or typed characters on the caret's row, one per cell, with the
// field's last cell ending the walk. Returns 0 once the end mark is reached.
int put_walk_char(char ch, int colour) {
    show_cell(tf.caret.row, tf.caret.col, static_cast<uint8_t>(ch), colour);
    note_furthest(tf.caret.row, tf.caret.col);
    // Tested before the column advances, because it concerns the cell just filled.
    const bool last = on_last_row(tf.caret) && tf.caret.col >= last_cell_col();
    ++tf.caret.col;
    if (last) {
        mark_end(tf.caret);
        return 0;
    }
    return 1;
}

// Moving the word that ends at index i (just shown before the caret's column)
// down to the next row; k forced to 0 when `whole_row_ends` is set.
void move_word_down(int i, bool whole_row_ends) {
    // The caret is one column past character i, so character i - n stands at column - 1 - n on
    // this row.
    row_segment& s = tf.row_segments[static_cast<size_t>(tf.caret.pair)];
    const int column = tf.caret.col;
    int p = i;
    if (!whole_row_ends) {
        // Only characters shown on this row can move: a word that began on an
        // earlier row stays where it is.
        const int earliest_on_row = i - (column - s.second_column) + 1;
        // The search for the word's start goes back at most 20 characters and never past the
        // text's start or this row's first cell.
        const int lowest = std::max({i - 20, 0, earliest_on_row});
        int j = i;
        while (j >= lowest && !is_break(tf.text_buffer[static_cast<size_t>(j)])) --j;
        // p is the last character that stays on the row. When no break is found, a search that
        // reached the start of the text moves everything (p = -1), and otherwise nothing moves and
        // the text simply goes on in the next row.
        if (j >= lowest) p = j;
        else p = lowest == 0 ? -1 : i;
    }
    const int k = i - p;
    const int first_moved = column - k;
    const int limit = second_limit(s);

    // The caret saved for the end of the redisplay follows its character: if it stood in the moved
    // word, it keeps its distance from the word's start in the next pair.
    if (text_caret* sc = redisplay_caret()) {
        if (sc->pair == tf.caret.pair && sc->second == 1 && sc->col >= first_moved &&
            tf.caret.pair + 1 < tf.pair_count) {
            const int distance = sc->col - first_moved;
            enter_pair(*sc, tf.caret.pair + 1);
            sc->col += distance;
        }
    }

    // End as last drawn: with overrun_drawn and the old shift.
    const int drawn_end = s.second_column + s.second_width - s.overrun_drawn + s.second_shift;
    // Makes second_end equal to first_moved. Column 28 with second_column 10, width 20, overrun 3
    // and k 5 gives 28 - 10 - 20 + 3 - 5 = -4, so the row ends at 27 - 4 = 23.
    s.second_shift = static_cast<int16_t>(column - s.second_column - s.second_width + s.first_overrun - k);
    const int clear_to = std::min(std::max(s.second_column + s.second_width + 1, drawn_end + 1), last_inner_col);
    // Cells below the limit become empty field cells again and those beyond it blanks, as far as
    // the longer of the old and new drawing reaches.
    for (int col = std::max(first_moved, 0); col <= clear_to; ++col) {
        if (col < limit) show_cell(tf.caret.row, col, '_', colour_empty);
        else show_cell(tf.caret.row, col, ' ', colour_cleared);
    }
    // Kept apart from first_overrun, which may change before this row is cleared again; the old
    // end has to be worked out from what was really drawn.
    s.overrun_drawn = s.first_overrun;

    // There is no row left for the word, so its characters stay in the text unshown and the shown
    // part ends after p.
    if (tf.caret.pair + 1 >= tf.pair_count) {
        mark_end(tf.caret);
        tf.shown_end = std::max(p + 1, 0);
        return;
    }
    enter_pair(tf.caret, tf.caret.pair + 1);
    for (int j = p + 1; j <= i; ++j) {
        if (!put_walk_char(tf.text_buffer[static_cast<size_t>(j)], colour_text)) {
            tf.shown_end = j + 1;
            return;
        }
        row_segment& n = tf.row_segments[static_cast<size_t>(tf.caret.pair)];
        // The receiving row is widened as the word goes in, so stepping and clearing later cover
        // each of its cells.
        if (tf.caret.second == 0) {
            const int d = tf.caret.col - (n.first_column + n.first_width);
            if (d > n.first_overrun) n.first_overrun = static_cast<int16_t>(d);
        } else if (tf.caret.col > second_end(n)) {
            n.second_shift = static_cast<int16_t>(tf.caret.col - second_limit(n));
        }
    }
}

// Clearing the cells from the caret (the text's end) to the furthest cell shown.
void clear_tail() {
    if (tf.pair_count == 0) return;
    push_caret();
    // A stop at the stored length can leave unused cells behind it, so clearing starts from the
    // cell kept there and not from the end mark.
    text_caret c = stopped_at_length(tf.caret) ? tf.length_stop : tf.caret;
    if (at_end_mark(c)) {
        // The field is full: the cells its last row gave up to the row above
        // lose what an earlier, longer row showed there.
        const row_segment& s = tf.row_segments[static_cast<size_t>(tf.pair_count - 1)];
        if (last_row_is_second()) {
            const int to = std::max(second_end(s), s.second_column + s.second_width);
            for (int col = last_cell_col() + 1; col < to; ++col) show_cell(s.second_row, col, ' ', colour_cleared);
        }
        pop_caret();
        tf.furthest_row = tf.caret.row;
        tf.furthest_col = tf.caret.col;
        return;
    }
    bool text_end_row = true;
    // Remembered because c moves on through the rows while the text's last pair needs its second
    // row cleared in any case.
    const int end_pair = c.pair;
    for (;;) {
        row_segment& s = tf.row_segments[static_cast<size_t>(c.pair)];
        const int row = row_screen_row(s, c.second);
        // The second row of the pair the text ends in is always cleared: its
        // limit moves when the first row's overrun shrinks.
        if (row > tf.furthest_row && !(c.pair == end_pair && c.second == 1)) break;
        const int start = text_end_row ? c.col : row_start(s, c.second);
        if (c.second == 0) {
            const int width_end = s.first_column + s.first_width;
            const int end = first_end(s);
            // Cells within the row's width show an underscore, and cells a word had run on over go
            // back to blank.
            for (int col = start; col < end; ++col)
                show_cell(row, col, col < width_end ? '_' : ' ', col < width_end ? colour_empty : colour_cleared);
            if (s.hyphen_shown) {
                show_cell(row, end, ' ', colour_cleared);
                s.hyphen_shown = 0;
            }
            // The row the text ends in keeps the overrun up to the caret, and rows below it hold
            // no text and get 0. A caret at 32 with width end 30 leaves 2.
            s.first_overrun = static_cast<int16_t>(text_end_row ? std::max(0, c.col - width_end) : 0);
        } else {
            const int limit = second_limit(s);
            const int last = on_last_row(c);
            // The extra cell covers what may stand one past the row's end; it is left out on the
            // field's last row.
            const int end = std::max(second_end(s), s.second_column + s.second_width) + (last ? 0 : 1);
            for (int col = start; col < end; ++col)
                show_cell(row, col, col < limit ? '_' : ' ', col < limit ? colour_empty : colour_cleared);
            s.overrun_drawn = 0;
            s.second_shift = static_cast<int16_t>(text_end_row ? std::max(0, c.col - limit) : 0);
        }
        text_end_row = false;
        if (c.second == 0 && s.second_width > 0) {
            c.second = 1;
        } else {
            if (c.pair + 1 >= tf.pair_count) break;
            enter_pair(c, c.pair + 1);
        }
    }
    pop_caret();
    // The furthest shown cell is now the one before the caret, so the next clearing does not visit
    // rows that are already empty.
    tf.furthest_row = tf.caret.row;
    tf.furthest_col = tf.caret.col - 1;
}

// Rows with no cell in use are passed over when the caret steps.
bool row_has_cells(const row_segment& s, int second) {
    // A row with a width can still have no cell in use, when the overrun above or a word moved
    // down has taken all of them.
    const int width = second ? s.second_width : s.first_width;
    return width > 0 && row_end(s, second) > row_start(s, second);
}

}  // namespace

void reset_text_field() {
    tf.text_buffer.fill(0);
    tf.row_segments = {};
    tf.pair_count = 0;
    tf.field_length = 0;
    tf.caret = {};
    tf.furthest_row = tf.furthest_col = 0;
    tf.right_margin = 0;
    tf.display_complete = 1;
    tf.display_interrupted = 0;
    tf.in_redisplay = 0;
    tf.saved = {};
    tf.saved_count = 0;
    tf.redisplay_from_row = -1;
    tf.shown_end = 0;
    tf.length_stop = {};
    tf.length_stop.pair = -1;
    tf.is_scrap_mark = nullptr;
    text_layout[0] = {};
}

const text_layout_row& one_row_layout(int length, int row, int column) {
    // The row is shared: the reference stays valid, but the next call overwrites what it refers
    // to.
    text_layout_row& r = text_layout[0];
    r = {};
    r.length = static_cast<int16_t>(length);
    r.row = static_cast<uint8_t>(row);
    r.column = static_cast<uint8_t>(column);
    // Equal widths make SCREEN_CONVERT take its one-row branch, and the continuation width stays
    // 0, so no further rows follow.
    r.first_line_width = r.split = static_cast<int16_t>(length);
    return r;
}

void SCREEN_CONVERT(const text_layout_row& layout) {
    std::array<row_segment, row_segment_count> segs{};
    tf.field_length = layout.length;
    row_segment& p0 = segs[0];
    int row;
    if (layout.split < layout.first_line_width) {
        p0.first_row = layout.row;
        p0.first_column = layout.column;
        p0.first_width = layout.split;
        p0.second_row = static_cast<uint8_t>(layout.row + 1);
        p0.second_column = layout.continuation_column;
        p0.second_width = static_cast<int16_t>(layout.first_line_width - layout.split);
        row = layout.row + 2;
    } else {
        p0.first_row = p0.second_row = layout.row;
        p0.first_column = p0.second_column = layout.column;
        p0.second_width = layout.first_line_width;
        row = layout.row + 1;
    }
    tf.right_margin = layout.continuation_column + layout.continuation_width + 5;
    int remaining = layout.length - p0.first_width - p0.second_width;
    int pairs = 1;
    while (remaining > 0 && layout.continuation_width > 0) {
        if (pairs >= row_segment_count - 1)
            exit_with_message(2, "SCREEN_CONVERT: Text field too large");
        row_segment& s = segs[static_cast<size_t>(pairs)];
        s.first_row = static_cast<uint8_t>(row);
        s.first_column = layout.continuation_column;
        s.first_width = static_cast<int16_t>(std::min<int>(layout.continuation_width, remaining));
        remaining -= s.first_width;
        s.second_row = static_cast<uint8_t>(row + 1);
        s.second_column = layout.continuation_column;
        s.second_width = static_cast<int16_t>(std::min<int>(layout.continuation_width, remaining));
        remaining -= s.second_width;
        row += s.second_width > 0 ? 2 : 1;
        ++pairs;
    }
    tf.row_segments = segs;   // the entry after the last pair keeps both widths 0
    tf.pair_count = pairs;
    tf.caret = {};
    enter_pair(tf.caret, 0);
    tf.length_stop.pair = -1;
    tf.saved_count = 0;
    tf.in_redisplay = 0;
    tf.display_complete = 1;
    tf.display_interrupted = 0;
}

void place_text_cursor() { set_cursor(tf.caret.row, tf.caret.col); }

// Moves the cell only, and the caller keeps the index in step. When no cell follows, it returns 0
// with the caret on the end mark.
int next_text_cell() {
    text_caret& c = tf.caret;
    if (tf.pair_count == 0 || at_end_mark(c)) return 0;
    const row_segment& s = tf.row_segments[static_cast<size_t>(c.pair)];
    if (c.col + 1 < row_end(s, c.second)) {
        ++c.col;
        return 1;
    }
    int pair = c.pair, second = c.second;
    // Goes from the first row to the second and then to the next pair, passing over rows without
    // cells.
    for (;;) {
        if (second == 0) second = 1;
        else {
            ++pair;
            second = 0;
        }
        if (pair >= tf.pair_count) {
            mark_end(c);
            return 0;
        }
        const row_segment& n = tf.row_segments[static_cast<size_t>(pair)];
        if (!row_has_cells(n, second)) continue;
        c.pair = pair;
        c.second = second;
        c.row = row_screen_row(n, second);
        c.col = row_start(n, second);
        return 1;
    }
}

int prev_text_cell() {
    text_caret& c = tf.caret;
    if (tf.pair_count == 0) return 0;
    // The kept stop is one past the last shown character, so after returning to it the code still
    // goes back one cell. From the ordinary end mark the last cell itself is the answer, and the
    // function returns there.
    if (stopped_at_length(c)) {
        const int index = c.index;
        c = tf.length_stop;
        c.index = index;
    } else if (at_end_mark(c)) {
        c.pair = tf.pair_count - 1;
        c.second = last_row_is_second();
        const row_segment& s = tf.row_segments[static_cast<size_t>(c.pair)];
        c.row = row_screen_row(s, c.second);
        c.col = std::min(last_cell_col(), std::max(row_end(s, c.second) - 1, row_start(s, c.second)));
        return 1;
    }
    const row_segment& s = tf.row_segments[static_cast<size_t>(c.pair)];
    if (c.col - 1 >= row_start(s, c.second)) {
        --c.col;
        return 1;
    }
    // The mirror of next_text_cell: it enters the previous row that has cells at its last used
    // one.
    int pair = c.pair, second = c.second;
    for (;;) {
        if (second == 1) second = 0;
        else {
            if (pair == 0) return 0;
            --pair;
            second = 1;
        }
        const row_segment& n = tf.row_segments[static_cast<size_t>(pair)];
        if (!row_has_cells(n, second)) continue;
        c.pair = pair;
        c.second = second;
        c.row = row_screen_row(n, second);
        c.col = row_end(n, second) - 1;
        return 1;
    }
}

// Shows the character at the caret's index and advances the cell; moving the index is left to the
// caller. It returns 0 when nothing was shown: no layout, the end mark, the end of the text or the
// stored length reached.
int show_text_char(int* complete, int full) {
    text_caret& c = tf.caret;
    if (tf.pair_count == 0 || at_end_mark(c)) return 0;
    const int i = c.index;
    if (i < 0 || i >= text_buffer_size) return 0;
    const char ch = tf.text_buffer[static_cast<size_t>(i)];
    if (ch == 0) return 0;
    if (tf.field_length > 0 && i >= tf.field_length) {
        stop_at_length(c, i);
        return 0;
    }
    row_segment& s = tf.row_segments[static_cast<size_t>(c.pair)];

    int colour = colour_text;
    if (c.second && c.col >= second_limit(s) + 1) colour = colour_past;
    else if (tf.is_scrap_mark && tf.is_scrap_mark(i)) colour = colour_scrap;

    const int row = c.row;
    // The field's last cell has just been filled, so no row can be ended any more and the
    // remaining text stays unshown.
    if (!put_walk_char(ch, colour)) {
        tf.shown_end = i + 1;
        move_cursor_to_caret(full);
        return 1;
    }
    const int column = c.col;   // one past the cell just shown
    const bool at_margin = tf.pair_count >= 2 && column >= tf.right_margin;

    if (c.second == 0) {
        const bool margin = at_margin || column >= screen_edge;
        const int d = column - (s.first_column + s.first_width);
        // A word may run on past a first row. With width end 30, a blank at 29 ends the row at
        // once, while a letter there lets the word go on, with the overrun growing until a break
        // or the margin.
        if (d >= 0) {
            if (is_break(ch) || margin) end_first_row(s, d, ch);
            else if (d > s.first_overrun) s.first_overrun = static_cast<int16_t>(d);
        }
        stop_after_last_stored(c);
        move_cursor_to_caret(full);
        return 1;
    }

    const bool margin = at_margin || column >= video::cols - 1;
    const int limit = second_limit(s);
    const int cell = column - 1;
    // True only in an interruptible redisplay, on the row where it began. There a word past the
    // limit is left in place until its break is reached, so the row being edited is not rearranged
    // at each key.
    const bool provisional = tf.in_redisplay && !full && row == tf.redisplay_from_row;
    bool moved = false;
    if (provisional) {
        if (is_break(ch)) {
            if (cell >= limit) {
                move_word_down(i, false);
                moved = true;
            }
        } else {
            // Marks the display as unfinished, so that finish() in the editor later lays the row
            // out in full.
            if (complete) *complete = 0;
            if (margin) {
                // Skip to the word's end: the row ends here and the rest shows later.
                int j = i;
                while (tf.text_buffer[static_cast<size_t>(j + 1)] != 0 && tf.text_buffer[static_cast<size_t>(j + 1)] != ' ')
                    ++j;
                if (tf.text_buffer[static_cast<size_t>(j + 1)] == ' ') ++j;
                // The one place where the index moves here: the redisplay loop adds 1 and goes on
                // after the word and its blank. The skipped letters stay unshown until the full
                // redisplay.
                c.index = j;
                move_word_down(j, true);
                moved = true;
            }
        }
    } else if (cell >= limit || margin) {
        move_word_down(i, false);
        moved = true;
    }
    // The row's end covers every cell shown on it (a run past the limit while
    // the caret's row is provisional, or a row laid out again from its start).
    if (!moved && c.col > second_end(s)) s.second_shift = static_cast<int16_t>(c.col - limit);
    stop_after_last_stored(c);
    move_cursor_to_caret(full);
    return 1;
}

void redisplay_text(int full) {
    if (tf.pair_count == 0) return;
    tf.display_complete = 1;
    const int outer_saved = tf.saved_count;
    tf.saved_count = 0;
    push_caret();
    tf.in_redisplay = 1;
    tf.redisplay_from_row = tf.caret.row;
    hide_cursor();
    bool reached_end = true;
    while (!at_end_mark(tf.caret) && tf.caret.index < text_buffer_size &&
           tf.text_buffer[static_cast<size_t>(tf.caret.index)] != 0) {
        int flag = 1;
        show_text_char(&flag, full);
        ++tf.caret.index;
        tf.display_complete = tf.display_complete && flag;
        if (!full && key_waiting()) {
            reached_end = at_end_mark(tf.caret) || tf.text_buffer[static_cast<size_t>(tf.caret.index)] == 0;
            break;
        }
    }
    tf.display_interrupted = reached_end ? 0 : 1;
    if (reached_end) clear_tail();
    else tf.display_complete = 0;
    pop_caret();
    tf.saved_count = outer_saved;
    if (full) set_text_position(tf.caret.row, tf.caret.col);
    set_cursor(tf.caret.row, tf.caret.col);
    tf.in_redisplay = 0;
    tf.redisplay_from_row = -1;
    show_cursor();
}

int text_overflow(const char* text) {
    if (tf.pair_count == 0 || !text) return 0;
    const size_t n = strnlen(text, text_buffer_size - 1);
    const text_field_state kept = tf;
    dry_run = true;
    tf.text_buffer.fill(0);
    std::memcpy(tf.text_buffer.data(), text, n);
    for (int p = 0; p < tf.pair_count; ++p) {
        row_segment& s = tf.row_segments[static_cast<size_t>(p)];
        s.first_overrun = s.overrun_drawn = s.second_shift = 0;
        s.hyphen_shown = 0;
    }
    enter_pair(tf.caret, 0);
    tf.caret.index = 0;
    tf.length_stop.pair = -1;
    tf.shown_end = 0;
    tf.saved_count = 0;
    push_caret();
    tf.in_redisplay = 1;
    tf.redisplay_from_row = tf.caret.row;
    // The full layout from the first cell, as a finished display shows it.
    int shown = static_cast<int>(n);
    while (tf.caret.index < static_cast<int>(n)) {
        const int index = tf.caret.index;
        tf.shown_end = -1;
        int flag = 1;
        show_text_char(&flag, 1);
        if (at_end_mark(tf.caret)) {
            // The step that reached the end mark tells how far the text shows;
            // a first row ending the field shows every character up to it.
            shown = tf.shown_end >= 0 ? std::min(tf.shown_end, shown) : index + 1;
            break;
        }
        ++tf.caret.index;
    }
    dry_run = false;
    tf = kept;
    return static_cast<int>(n) - shown;
}

// Draws all rows empty and forgets their overruns, leaving the text alone. The caret goes to the
// first cell but keeps its index, so callers that redraw set the index to 0 first.
void reset_text_rows() {
    for (int p = 0; p < tf.pair_count; ++p) {
        row_segment& s = tf.row_segments[static_cast<size_t>(p)];
        for (int i = 0; i < s.first_width; ++i) show_cell(s.first_row, s.first_column + i, '_', colour_empty);
        for (int i = 0; i < s.first_overrun; ++i)
            show_cell(s.first_row, s.first_column + s.first_width + i, ' ', colour_cleared);
        if (s.hyphen_shown)
            show_cell(s.first_row, s.first_column + s.first_width + std::max<int>(s.first_overrun, 0), ' ', colour_cleared);
        for (int i = 0; i < s.second_width; ++i) show_cell(s.second_row, s.second_column + i, '_', colour_empty);
        for (int i = 0; i < s.second_shift; ++i)
            show_cell(s.second_row, s.second_column + s.second_width + i, ' ', colour_cleared);
        // Cleared only after the loops above, which need these values to find the cells outside
        // the rows' widths.
        s.first_overrun = s.overrun_drawn = s.second_shift = 0;
        s.hyphen_shown = 0;
    }
    const int index = tf.caret.index;
    if (tf.pair_count > 0) enter_pair(tf.caret, 0);
    tf.caret.index = index;
    tf.length_stop.pair = -1;
    tf.furthest_row = tf.caret.row;
    tf.furthest_col = tf.caret.col - 1;
    place_text_cursor();
    show_cursor();
}

void INIT_TEXT(const char* text) {
    const size_t n = text ? strnlen(text, text_buffer_size) : 0;
    // strnlen stops at text_buffer_size, so reaching that number means there is no room for the
    // terminating NUL.
    if (n >= static_cast<size_t>(text_buffer_size)) exit_with_message(2, "INIT_TEXT: String too long");
    tf.text_buffer.fill(0);
    if (n) std::memcpy(tf.text_buffer.data(), text, n);
    // Without a layout the text is only loaded, and nothing is drawn.
    if (tf.pair_count == 0) return;
    enter_pair(tf.caret, 0);
    tf.caret.index = 0;
    tf.length_stop.pair = -1;
    tf.furthest_row = tf.caret.row;
    // One column before the caret stands for nothing shown yet.
    tf.furthest_col = tf.caret.col - 1;
    set_cursor(tf.caret.row, tf.caret.col);
    redisplay_text(1);
}

// Works from the layout alone, before or without SCREEN_CONVERT, and divides the rows by the same
// widths.
void draw_text_underscores(const text_layout_row& layout, int marks) {
    set_cursor(layout.row, layout.column);
    int drawn = std::min(layout.first_line_width, layout.split);
    put_underscores(drawn);
    int row = layout.row;
    if (layout.first_line_width > layout.split) {
        ++row;
        if (marks) {
            set_cursor(row, layout.continuation_column - 1);
            put_plus();
        }
        set_cursor(row, layout.continuation_column);
        put_underscores(layout.first_line_width - layout.split);
        drawn = layout.first_line_width;
    }
    bool minus = true;
    // The width test keeps the loop from running forever on a layout that has length left but no
    // continuation rows.
    while (layout.length > drawn && layout.continuation_width > 0) {
        ++row;
        const int n = std::min<int>(layout.continuation_width, layout.length - drawn);
        if (marks) {
            set_cursor(row, layout.continuation_column - 1);
            // Marks alternate beginning with minus, so a minus stands beside the first row of each
            // later pair and a plus beside its second row, like the plus at a split first line.
            if (minus) put_minus();
            else put_plus();
        }
        minus = !minus;
        set_cursor(row, layout.continuation_column);
        put_underscores(n);
        drawn += n;
    }
}
