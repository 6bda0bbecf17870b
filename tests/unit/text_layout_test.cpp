/*
 * Checks how a text field turns a layout row into screen rows and sets text on them, comparing
 * characters, colours and caret position with hand-worked results. A layout goes through
 * SCREEN_CONVERT, which fills the row pairs, then INIT_TEXT places the text, and the tests read
 * back the screen and text_field. Both are global, so tests that draw several fields reset the
 * screen between them, and a new SCREEN_CONVERT replaces the earlier pairs. In the colour strings
 * 7 is text, 9 text shown provisionally past a row's edge, 6 empty cells, hyphens and marks, and b
 * blanked cells beyond a row's end.
 */
#include <cstring>

#include "text_field_fixture.h"

namespace text_tests {
namespace {

// Small layouts whose screens can be worked out by hand.
// Two pairs of 10-cell rows from (2,10); right margin 25.
constexpr text_layout_row two_pairs{40, 2, 10, 20, 10, 0, 10, 0, 10};
// Two pairs of 30-cell rows from (2,5); right margin 40.
constexpr text_layout_row wide_pairs{120, 2, 5, 60, 30, 0, 5, 0, 30};
// A first line of one 10-cell row at (2,5), then a pair of 25-cell rows.
constexpr text_layout_row short_first_line{60, 2, 5, 10, 10, 0, 5, 0, 25};

using Layout = TextField;

// A pair holds two screen rows, and either half may have width 0. Odd row counts therefore round
// up: 7 rows take 4 pairs. Layout 22 has 18 rows in 10 pairs because its first and last pairs each
// have an empty half.
TEST_F(Layout, EveryFormLayoutRowGivesItsRowsAndPairs) {
    // layout row -> screen rows, pairs
    const int expected[28][2] = {
        {0, 0},  {4, 2},  {6, 3},  {6, 3},  {6, 3},  {7, 4},  {7, 4},  {8, 4},  {8, 4},  {8, 4},
        {9, 5},  {10, 5}, {12, 6}, {13, 7}, {13, 7}, {14, 7}, {14, 7}, {14, 7}, {15, 8}, {14, 7},
        {14, 7}, {17, 9}, {18, 10}, {2, 1}, {14, 7}, {14, 7}, {2, 1},  {2, 1},
    };
    // Starts at 1; the {0, 0} entry for layout 0 just keeps the table's index equal to the layout
    // number.
    for (int n = 1; n < text_layout_rows; ++n) {
        SCOPED_TRACE(n);
        const text_layout_row& l = text_layout[static_cast<size_t>(n)];
        SCREEN_CONVERT(l);
        int rows = 0, cells = 0;
        for (int p = 0; p < text_field.pair_count; ++p) {
            const row_segment& s = text_field.row_segments[static_cast<size_t>(p)];
            rows += (s.first_width > 0) + (s.second_width > 0);
            cells += s.first_width + s.second_width;
            EXPECT_LE(s.second_row, 23);
        }
        // The entry after the last pair must have zero widths, so the pair list carries its own
        // end mark besides pair_count.
        const row_segment& end = text_field.row_segments[static_cast<size_t>(text_field.pair_count)];
        EXPECT_EQ(end.first_width + end.second_width, 0);
        EXPECT_EQ(rows, expected[n][0]);
        EXPECT_EQ(text_field.pair_count, expected[n][1]);
        EXPECT_EQ(cells, l.length);
        EXPECT_EQ(text_field.field_length, l.length);
        EXPECT_EQ(text_field.right_margin, l.continuation_column + l.continuation_width + 5);
    }
}

// A one-row field sits in the second half of its pair, with the first half empty. Its right margin
// is 5 because the margin is continuation column plus width plus 5, and a single row has no
// continuation.
TEST_F(Layout, NamedGeometries) {
    SCREEN_CONVERT(one_row_layout(25, 4, 30));
    EXPECT_EQ(text_field.pair_count, 1);
    EXPECT_EQ(text_field.right_margin, 5);
    const row_segment& one = text_field.row_segments[0];
    EXPECT_EQ(one.first_width, 0);
    EXPECT_EQ(one.second_width, 25);
    EXPECT_EQ(one.second_row, 4);
    EXPECT_EQ(one.second_column, 30);

    SCREEN_CONVERT(text_layout[2]);   // AC-2-1
    // A reference into the live text_field, so the checks after the next SCREEN_CONVERT read the
    // new layout through the same name.
    const auto& s = text_field.row_segments;
    EXPECT_EQ(s[0].first_row, 7);
    EXPECT_EQ(s[0].first_column, 15);
    EXPECT_EQ(s[0].first_width, 24);
    EXPECT_EQ(s[0].second_row, 8);
    EXPECT_EQ(s[0].second_width, 48);
    // Pairs advance two screen rows at a time: pair 1 starts at row 9 and pair 2 at row 11, so the
    // field covers rows 7 to 12.
    for (int p = 1; p < 3; ++p) {
        EXPECT_EQ(s[static_cast<size_t>(p)].first_row, 7 + 2 * p);
        EXPECT_EQ(s[static_cast<size_t>(p)].first_column, 15);
        EXPECT_EQ(s[static_cast<size_t>(p)].first_width, 48);
        EXPECT_EQ(s[static_cast<size_t>(p)].second_width, 48);
    }

    SCREEN_CONVERT(text_layout[22]);  // AH-2-3, the longest field
    EXPECT_EQ(text_field.pair_count, 10);
    EXPECT_EQ(s[0].first_width, 0);
    EXPECT_EQ(s[0].second_width, 52);
    EXPECT_EQ(s[9].first_width, 52);
    EXPECT_EQ(s[9].second_width, 0);
}

// The first row of 48 cells takes a pair of its own and each further 96 cells take another, so
// 1008 cells make 11 pairs, the largest count accepted. The fixture's exit routine throws, which
// lets a fatal exit be caught here with its code and message.
TEST_F(Layout, FatalLimits) {
    const text_layout_row eleven_pairs{48 + 10 * 96, 0, 0, 48, 48, 0, 0, 0, 48};
    const text_layout_row twelve_pairs{48 + 11 * 96, 0, 0, 48, 48, 0, 0, 0, 48};
    EXPECT_NO_THROW(SCREEN_CONVERT(eleven_pairs));
    EXPECT_EQ(text_field.pair_count, 11);
    try {
        SCREEN_CONVERT(twelve_pairs);
        ADD_FAILURE() << "no exit";
    } catch (const exit_called& e) {
        EXPECT_EQ(e.code, 2);
        EXPECT_STREQ(e.what(), "SCREEN_CONVERT: Text field too large");
    }

    // Lays out a valid field again after the refused one, so the string limit is tested on its
    // own: 999 characters are accepted and 1000 end in the exit.
    SCREEN_CONVERT(text_layout[22]);
    const std::string ok(999, 'a'), too_long(1000, 'a');
    EXPECT_NO_THROW(INIT_TEXT(ok.c_str()));
    EXPECT_EQ(text().size(), 999u);
    try {
        INIT_TEXT(too_long.c_str());
        ADD_FAILURE() << "no exit";
    } catch (const exit_called& e) {
        EXPECT_EQ(e.code, 2);
        EXPECT_STREQ(e.what(), "INIT_TEXT: String too long");
    }
}

// The marks stand in column 14, just left of the field. The first row has none; after it, the
// second row of a pair gets '+' and the first row of a later pair '-'. Row 13 lies below the field
// and stays blank.
TEST_F(Layout, EmptyCellsAndContinuationMarks) {
    draw_text_underscores(text_layout[2], 1);
    EXPECT_EQ(screen_text(7, 14, 26), " " + std::string(24, '_') + " ");
    EXPECT_EQ(screen_text(8, 14, 50), "+" + std::string(48, '_') + " ");
    const char marks[] = "-+-+";
    for (int r = 9; r <= 12; ++r) {
        EXPECT_EQ(screen_text(r, 14, 1), std::string(1, marks[r - 9]));
        EXPECT_EQ(screen_text(r, 15, 48), std::string(48, '_'));
    }
    EXPECT_EQ(screen_text(13, 14, 2), "  ");
    EXPECT_EQ(colours(8, 14, 2), "66");

    // Without this reset the marks of the first drawing would still be on the screen when their
    // absence is checked.
    video::reset();
    draw_text_underscores(text_layout[2], 0);   // a grid page: no marks
    for (int r = 8; r <= 12; ++r) EXPECT_EQ(screen_text(r, 14, 1), " ");
}

// Hand-worked screens of the word rules, each on a freshly drawn field.
TEST_F(Layout, WordRules) {
    struct row_check { int row, col; const char* chars; const char* colours; };
    // Each case must fill all three row checks: an omitted one would hold null pointers, which the
    // loop below passes to strlen.
    struct word_case {
        const char* name;
        const text_layout_row* layout;
        const char* text;
        row_check rows[3];
        int caret_row, caret_col;
    };
    // The last word has 29 letters. After "bb " its 28 w's bring the row to 31 cells, one past its
    // width of 30, and the z starts the next row. These strings must outlive the table, which
    // keeps pointers into them.
    const std::string long_word = std::string(29, 'a') + " bb " + std::string(28, 'w') + "z";
    const std::string row_d = "bb " + std::string(28, 'w') + " ";
    const std::string colour_d = std::string(31, '7') + "b";
    // Cells a first row takes beyond its width are lost to the second row of the pair. In the
    // first case "abcdefghijkl " uses 13 of the pair's 20 cells, so row 3 has 7: "mno" and four
    // empty ones. In the third, 11 are used and 9 remain; "klmno " leaves 3, too few for "pqrst",
    // which goes to row 4. In the second, 15 letters reach column 24 and the hyphen stands on the
    // right margin, column 25.
    const word_case cases[] = {
        {"a word runs over the first row's edge; its blank stays there", &two_pairs, "abcdefghijkl mno",
         {{2, 10, "abcdefghijkl ", "7777777777777"}, {3, 10, "mno____    ", "7776666bbbb"}, {4, 10, "__________", "6666666666"}},
         2, 10},
        {"a word reaching the margin is broken with a hyphen", &two_pairs, "abcdefghijklmnopqrstu",
         {{2, 10, "abcdefghijklmno-", "7777777777777776"}, {3, 10, "pqrstu      ", "777777bbbbbb"}, {4, 10, "__________", "6666666666"}},
         2, 10},
        {"a word that does not fit moves down whole", &two_pairs, "abcdefghij klmno pqrst",
         {{2, 10, "abcdefghij ", "77777777777"}, {3, 10, "klmno ___   ", "777777666bbb"}, {4, 10, "pqrst_____", "7777766666"}},
         2, 10},
        {"a word of more than 20 letters is broken without a hyphen", &wide_pairs, long_word.c_str(),
         {{3, 5, row_d.c_str(), colour_d.c_str()}, {4, 5, "z_", "76"}, {2, 34, " ", "7"}},
         2, 5},
        {"a text beginning with a word that does not fit moves it whole", &short_first_line, "abcdefghijklm nop",
         {{2, 5, "__________  ", "6666666666bb"}, {3, 5, "abcdefghijklm nop_", "777777777777777776"}, {4, 5, "_", "6"}},
         3, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        video::reset();
        lay_out(*c.layout, c.text);
        for (const auto& r : c.rows) {
            const int n = static_cast<int>(std::strlen(r.chars));
            EXPECT_EQ(screen_text(r.row, r.col, n), r.chars) << "row " << r.row;
            EXPECT_EQ(colours(r.row, r.col, n), std::string(r.colours).substr(0, static_cast<size_t>(n))) << "row " << r.row;
        }
        // Placing the text leaves the caret on the first character, wherever that was drawn: row 3
        // in the last case, since the first word moved down.
        EXPECT_EQ(text_field.caret.index, 0);
        EXPECT_EQ(text_field.caret.row, c.caret_row);
        EXPECT_EQ(text_field.caret.col, c.caret_col);
        EXPECT_EQ(text_field.display_complete, 1);
    }
}

TEST_F(Layout, WordRunningPastTheScreenEdgeInAOnePairField) {
    const std::string word(70, 'x');
    lay_out(text_layout[26], word.c_str());
    EXPECT_EQ(screen_text(7, 16, 62), std::string(62, 'x'));
    EXPECT_EQ(screen_text(7, 78, 1), "-");
    EXPECT_EQ(screen_text(8, 16, 9), "xxxxxxxx_");
    // The hyphen is not in a text colour, so shown_text skips it and the word reads back whole: 62
    // letters from the first row and 8 from the second.
    EXPECT_EQ(shown_text(7, 8), word);
}

// The one-pair fields beside the page frame's right edge (column 79): a word
// running on from the first row is broken with its hyphen in column 78, shown
// on the page and while it is typed; the frame's cells keep their character.
TEST_F(Layout, AWordRunningOnStaysInsideThePageFrame) {
    struct edge_case {
        int layout;
        std::string text;
    } rows[] = {
        {26, std::string(70, 'x')},
        {26, "SMITH " + std::string(60, 'w') + " END"},
        {27, "SOUTHWESTERN " + std::string(60, 'v')},
        {23, std::string(70, 'y') + " AND MORE"},
    };
    for (const edge_case& r : rows) {
        const text_layout_row& l = text_layout[static_cast<size_t>(r.layout)];
        for (const bool typed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "layout " << r.layout << " " << r.text << (typed ? " typed" : " drawn"));
            video::reset();
            // Colour 3 is not one that shown_text collects, so the frame does not mix with the
            // field's text.
            for (int row = 0; row < video::rows; ++row) video::poke(row, 79, '|', 0x13);
            if (typed) {
                lay_out(l, "");
                // The whole text is queued at once, yet key_waiting stays false because the
                // fixture's poll limit is huge. Redisplays thus see no pending key, while reads
                // still get the next one.
                type(r.text);
                keys_in({key::enter});
                edit_text(0, 0);
                get_key();
            } else {
                lay_out(l, r.text.c_str());
            }
            for (int row = 0; row < video::rows; ++row) EXPECT_EQ(screen_text(row, 79, 1), "|") << "row " << row;
            EXPECT_EQ(screen_text(l.row, 78, 1), "-") << video::dump_text();
            // These layouts have two rows each, so l.row and the row below hold the entire text.
            EXPECT_EQ(shown_text(l.row, l.row + 1), r.text) << video::dump_text();
        }
    }
}

TEST_F(Layout, ProvisionalRowWhileTypingThenFinished) {
    lay_out(two_pairs, "abcdefghij klmno pqrs tu");
    ASSERT_EQ(screen_text(3, 10, 6), "klmno ");
    ASSERT_EQ(screen_text(4, 10, 10), "pqrs tu___");

    // Type X in front of "klmno" as the editor does: echo, then an
    // interruptible redisplay that shows the caret's row provisionally.
    for (int i = 0; i < 11; ++i) {
        // next_text_cell moves the caret's cell but not its index, so the two are stepped
        // together. Eleven steps pass "abcdefghij " and reach the k at the start of row 3.
        ASSERT_TRUE(next_text_cell());
        ++text_field.caret.index;
    }
    ASSERT_EQ(text_field.caret.row, 3);
    ASSERT_TRUE(insert_char('X', text_field.text_buffer.data(), 11));
    int complete = 1;
    ASSERT_TRUE(show_text_char(&complete, 0));
    ++text_field.caret.index;
    // The row keeps "pqrs" although it no longer fits: the s and the blank after it lie past the
    // 10-cell width and show in colour 9. "tu" moves up to the start of row 4, and
    // display_complete stays 0 until a finishing pass.
    redisplay_text(0);
    EXPECT_EQ(screen_text(3, 10, 13), "Xklmno pqrs  ");
    EXPECT_EQ(colours(3, 10, 13), "777777777799b");
    EXPECT_EQ(screen_text(4, 10, 10), "tu________");
    EXPECT_EQ(text_field.display_complete, 0);
    EXPECT_EQ(text_field.caret.index, 12);
    EXPECT_EQ(text_field.caret.col, 11);

    // The finishing pass applies the word rules again. Row 3 has 9 cells, "Xklmno " takes 7, and
    // the 2 left cannot hold "pqrs", so it returns to row 4.
    redisplay_text(1);
    EXPECT_EQ(screen_text(3, 10, 14), "Xklmno __     ");
    EXPECT_EQ(colours(3, 10, 14), "777777766bbbbb");
    EXPECT_EQ(screen_text(4, 10, 10), "pqrs tu___");
    EXPECT_EQ(text_field.display_complete, 1);
}

TEST_F(Layout, CellSteppingAndTheEndMark) {
    lay_out(one_row_layout(10, 1, 0), "0123456789");
    int steps = 0;
    while (next_text_cell()) ++steps;
    // Ten cells give nine moves. The tenth call fails but sets the pair to the end mark, leaving
    // the column at 9; the first step back only restores the pair, and nine more reach column 0,
    // making 18.
    EXPECT_EQ(steps, 9);
    EXPECT_EQ(text_field.caret.pair, text_field.pair_count);
    EXPECT_EQ(text_field.caret.col, 9);
    EXPECT_TRUE(prev_text_cell());
    EXPECT_EQ(text_field.caret.col, 9);
    EXPECT_EQ(text_field.caret.pair, 0);
    while (prev_text_cell()) ++steps;
    EXPECT_EQ(steps, 18);
    EXPECT_EQ(text_field.caret.col, 0);

    // Stepping follows the row breaks: "klmno " then "pqrst" on the next row.
    video::reset();
    lay_out(two_pairs, "abcdefghij klmno pqrst");
    std::string visited;
    // The size limit ends the walk even if stepping never reports the end. The three empty cells
    // after "klmno " on row 3 must be skipped, or underscores would show up among the letters.
    do visited += static_cast<char>(video::at(text_field.caret.row, text_field.caret.col).ch);
    while (next_text_cell() && visited.size() < 40);
    EXPECT_EQ(visited.substr(0, 22), "abcdefghij klmno pqrst");
}

TEST_F(Layout, ResetShowsTheFieldEmpty) {
    lay_out(two_pairs, "abcdefghijklmnopqrstu vw");
    text_field.caret.index = 5;
    reset_text_rows();
    // Sixteen cells are checked because the long word had run on to a hyphen in column 25; the
    // reset must blank that overrun as well as refill the row.
    EXPECT_EQ(screen_text(2, 10, 16), std::string(10, '_') + std::string(6, ' '));
    EXPECT_EQ(screen_text(3, 10, 10), std::string(10, '_'));
    EXPECT_EQ(screen_text(4, 10, 10), std::string(10, '_'));
    // Only the caret's cell goes back to the start; the index keeps its value, so the two disagree
    // until the caller sets one of them.
    EXPECT_EQ(text_field.caret.index, 5);
    EXPECT_EQ(text_field.caret.row, 2);
    EXPECT_EQ(text_field.caret.col, 10);
    for (int p = 0; p < text_field.pair_count; ++p) {
        const row_segment& s = text_field.row_segments[static_cast<size_t>(p)];
        EXPECT_EQ(s.first_overrun + s.second_shift + s.hyphen_shown + s.overrun_drawn, 0);
    }
}

}  // namespace
}  // namespace text_tests
