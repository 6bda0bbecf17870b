/*
 * Draws through the console functions on the in-memory screen and then reads single cells,
 * attributes and the cursor back to check them. The fixture gives its tests a blank screen, an
 * empty window stack and an exit routine that throws, so that a fatal exit can be expected like an
 * exception. Tests that bind their own colour table, cursor shape or key source unbind it again
 * before they end. The width and character tests need no screen and run without the fixture.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/memory.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "tests/support/screen_text.h"
#include "tests/unit/exit_trap.h"

namespace {


// The screen, window stack, console settings and pushed keys are global, so whatever one test
// leaves in them would reach the next without this reset.
struct Console : ::testing::Test {
    void SetUp() override {
        video::reset();
        reset_window_stack();
        bind_console_settings(nullptr, nullptr, nullptr);
        // Turns a call of the exit routine into an exit_called exception, which lets the test go
        // on after it.
        set_exit_routine(throwing_exit);
        clear_pushed_keys();
    }
    void TearDown() override { set_exit_routine(nullptr); }
};

TEST_F(Console, ColourIndexWrapsAtSixteen) {
    // Index 17 wraps to 17 - 16 = 1.
    put_text(1, 1, "x", 17);
    EXPECT_EQ(video::at(1, 1).attr, color_table()[1]);
}

// A text that is too long keeps a shorter start and a longer end around three dots. At width 40
// that is 12 + 3 + 25 characters, which leaves the file name at the end of a path readable. Width
// 3 has no room for dots and text, so "abcdef" is simply cut to "abc".
TEST(FitWidth, LongTextsKeepTheirStartAndEnd) {
    const struct {
        const char* text;
        size_t width;
        const char* fitted;
    } cases[] = {
        {"short", 10, "short"},
        {"exactly ten", 11, "exactly ten"},
        {"No space left on device: /home/someone/.local/share/office/DATA", 40,
         "No space lef.../.local/share/office/DATA"},
        {"abcdef", 3, "abc"},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string f = fit_width(c.text, c.width);
        EXPECT_EQ(f, c.fitted);
        // Checks the limit apart from the expected text, so a wrongly counted row in the table is
        // noticed too.
        EXPECT_LE(f.size(), c.width);
    }
}

// The rectangle is {top, left, bottom, right}, and the numbers are the single-line box characters
// of code page 437. An all-zero rectangle draws nothing, not even a corner.
TEST_F(Console, BoxCornersAndEmptyBox) {
    draw_box({0, 0, 0, 0});
    EXPECT_EQ(video::at(0, 0).ch, ' ');
    draw_box({2, 5, 4, 20});
    EXPECT_EQ(video::at(2, 5).ch, 218);
    EXPECT_EQ(video::at(2, 20).ch, 191);
    EXPECT_EQ(video::at(4, 5).ch, 192);
    EXPECT_EQ(video::at(4, 20).ch, 217);
    EXPECT_EQ(video::at(3, 5).ch, 179);
    EXPECT_EQ(video::at(2, 6).ch, 196);
}

TEST_F(Console, FrameShadowOnlyInsideTheScreen) {
    // draw_frame takes left and top first, unlike the rectangles of draw_box and save_window.
    struct { int left, top, right, bottom; bool shadow; } cases[] = {
        {10, 5, 30, 10, true},
        {10, 5, 30, 24, false},
        {10, 5, 79, 10, false},
    };
    for (const auto& c : cases) {
        video::reset();
        draw_frame(c.left, c.top, c.right, c.bottom, "T", 9);
        const uint8_t a = color_table()[3];
        // The shadow is the box attribute with its two halves swapped and the top bit cleared.
        const uint8_t shadow = static_cast<uint8_t>(((a << 4) | (a >> 4)) & 0x7F);
        if (c.shadow) {
            EXPECT_EQ(video::at(c.bottom + 1, c.left + 1).attr, shadow);
            EXPECT_EQ(video::at(c.top + 1, c.right + 1).attr, shadow);
        } else if (c.bottom < 24) {
            // Reached with right at 79: there is no column 80 for the shadow, and the row below
            // must then stay plain as well, so the shadow is left out whole. With bottom at 24
            // there is no row below to read.
            EXPECT_EQ(video::at(c.bottom + 1, c.left + 1).attr, 7);
        }
    }
}

TEST_F(Console, FourNestedSavesRestoreExactlyAndAFifthEnds) {
    // Covers the frame drawn below together with its shadow: the frame ends at row 7 and column
    // 29, its shadow at row 8 and column 30. A smaller rectangle would leave shadow behind after a
    // restore.
    const rect_tlbr r{3, 3, 8, 30};
    std::string before[4];
    for (int i = 0; i < 4; ++i) {
        // The cursor gets a different place at each level before the save, so the loop below can
        // tell that each restore brings back its own level's cursor.
        set_cursor(i + 1, i + 2);
        before[i] = video::dump_text() + video::dump_attrs();
        save_window(r);
        draw_frame(3, 3, 29, 7, "W", 9 + i % 2);
    }
    // The stack holds four windows. The fifth save ends in the exit routine and must leave the
    // four saved ones intact, as the restores that follow show.
    EXPECT_THROW(save_window(r), exit_called);
    // Windows come back in the reverse order of their saves, so the snapshots are compared from
    // the last to the first.
    for (int i = 3; i >= 0; --i) {
        restore_window(r);
        EXPECT_EQ(video::dump_text() + video::dump_attrs(), before[i]);
        EXPECT_EQ(video::cursor_row(), i + 1);
        EXPECT_EQ(video::cursor_col(), i + 2);
    }
}

// The line feed starts no new row: its cell at column 2 stays blank and the text goes on at column
// 3 of the same row.
TEST_F(Console, LineFeedSkipsItsCell) {
    put_text(2, 0, "ab\ncd", 1);
    EXPECT_EQ(video::at(2, 0).ch, 'a');
    EXPECT_EQ(video::at(2, 1).ch, 'b');
    EXPECT_EQ(video::at(2, 2).ch, ' ');
    EXPECT_EQ(video::at(2, 3).ch, 'c');
    EXPECT_EQ(video::at(2, 4).ch, 'd');
}

TEST_F(Console, ShadowAttributeSwapsHalvesAndDropsBlink) {
    // Traced for 0xCE: the halves swap to 0xEC, and clearing the top bit gives 0x6C.
    const struct { uint8_t box, shadow; } cases[] = {{0x1F, 0x71}, {0xCE, 0x6C}, {0x07, 0x70}, {0x70, 0x07}};
    for (const auto& c : cases) {
        video::reset();
        uint8_t table[16];
        std::memcpy(table, default_color_table, 16);
        // Entry 3 is the colour of the box lines, from which the shadow is derived.
        table[3] = c.box;
        bind_console_settings(table, nullptr, nullptr);
        draw_frame(10, 5, 30, 10, nullptr, 9);
        EXPECT_EQ(video::at(11, 11).attr, c.shadow);   // row below, from left + 1
        EXPECT_EQ(video::at(11, 30).attr, c.shadow);   // ... to right
        EXPECT_EQ(video::at(11, 31).attr, c.shadow);   // column right + 1, down to bottom + 1
        EXPECT_EQ(video::at(6, 31).attr, c.shadow);    // from top + 1
        // The shadow starts one row below the top and one column right of the left edge, so these
        // two cells keep the blank screen's attribute.
        EXPECT_EQ(video::at(5, 31).attr, 7);
        EXPECT_EQ(video::at(11, 10).attr, 7);
    }
    // The table was local to the loop body, so the binding must not outlast it.
    bind_console_settings(nullptr, nullptr, nullptr);
}

// The title stands on the row below the top border, at left + (right - left - length + 1) / 2. For
// the 36 characters of the last case that is 10 + (-15) / 2 = 10 - 7 = 3; rounding down instead
// would give 2.
TEST_F(Console, FrameClearsDrawsBoxAndCentresTitle) {
    const struct { const char* title; int col; } cases[] = {
        {"ABC", 19},        // 10 + (20 - 3 + 1) / 2
        {"ABCD", 18},
        {"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", 3},   // longer than the frame: truncated toward zero
    };
    for (const auto& c : cases) {
        video::reset();
        draw_frame(10, 5, 30, 10, c.title, 9);
        EXPECT_EQ(video::at(6, c.col).ch, static_cast<uint8_t>(c.title[0])) << c.title;
        EXPECT_EQ(video::at(6, c.col).attr, color_attr(0));
        EXPECT_EQ(video::at(5, 10).ch, 218);
        EXPECT_EQ(video::at(10, 30).ch, 217);
        EXPECT_EQ(video::at(8, 20).attr, color_attr(9));   // cleared inside in the frame's colour
    }
}

TEST_F(Console, DividerEnds) {
    draw_divider({5, 10, 1, 4});    // horizontal: col to col + length
    draw_divider({12, 40, 2, 4});   // vertical: row to row + length - 1
    // Length 4 gives five cells across, columns 10 to 14, but four cells down, rows 12 to 15. The
    // ends are tee pieces, which join the divider to a box's borders.
    const struct { int row, col; uint8_t ch; } cells[] = {
        {5, 10, 195}, {5, 11, 196}, {5, 13, 196}, {5, 14, 180}, {5, 15, ' '},
        {12, 40, 194}, {13, 40, 179}, {14, 40, 179}, {15, 40, 193}, {16, 40, ' '},
    };
    for (const auto& c : cells) EXPECT_EQ(video::at(c.row, c.col).ch, c.ch) << c.row << "," << c.col;
    EXPECT_EQ(video::at(15, 40).attr, color_attr(3));
}

TEST_F(Console, WritersAndTheirEdges) {
    put_text(3, 0, nullptr, 1);
    put_text(3, 0, "", 1);
    // Neither a null nor an empty text touches the cell.
    EXPECT_EQ(video::at(3, 0).attr, 7);
    put_text(0, 78, "ABCD", 1);   // clipped at the screen's edge
    EXPECT_EQ(video::at(0, 79).ch, 'B');
    EXPECT_EQ(video::at(1, 0).ch, ' ');
    put_text_max(2, 0, "ABCDEF", 1, 3);
    EXPECT_EQ(video::at(2, 2).ch, 'C');
    EXPECT_EQ(video::at(2, 3).ch, ' ');
    put_text_centred(4, "ABCD", 1);
    EXPECT_EQ(video::at(4, 38).ch, 'A');
    put_text_centred(5, "ABC", 1);
    // An odd remainder rounds to the left: (80 - 3) / 2 = 38, the same column as for four
    // characters.
    EXPECT_EQ(video::at(5, 38).ch, 'A');
    screen_printf(6, 1, 5, "%03d|%s", 7, "x");
    EXPECT_EQ(video::at(6, 1).ch, '0');
    EXPECT_EQ(video::at(6, 5).ch, 'x');
    // From here the writers share one text position. put_char, put_minus and put_plus move it on
    // by a cell, while the runs of characters and underscores draw from it and leave it where it
    // is.
    set_text_position(7, 10);
    put_char('a', 1);
    put_char_run(257, '=', 1);   // the count is taken as a byte: one cell
    EXPECT_EQ(video::at(7, 11).ch, '=');
    EXPECT_EQ(video::at(7, 12).ch, ' ');
    put_underscores(3);
    put_underscores(-1);
    EXPECT_EQ(video::at(7, 13).ch, '_');
    // The underscores began at column 11, over the '=', because the run before them had not moved
    // the position. The minus and plus then take columns 11 and 12, which leaves the position at
    // 13.
    EXPECT_EQ(video::at(7, 11).attr, color_attr(6));
    put_minus();
    put_plus();
    int row = 0, col = 0;
    get_text_position(row, col);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(col, 13);
    EXPECT_EQ(video::at(7, 12).ch, '+');
}

TEST_F(Console, CarriageReturnAndLineFeedGoToTheTeletype) {
    set_cursor(10, 5);
    put_text(2, 0, "ab\r\ncd", 1);
    EXPECT_EQ(video::at(2, 2).ch, ' ');
    EXPECT_EQ(video::at(2, 3).ch, ' ');
    EXPECT_EQ(video::at(2, 4).ch, 'c');
    // The carriage return takes the cursor from (10, 5) to column 0 and the line feed takes it to
    // row 11. Each of the two also skips a cell of the text, so 'c' lands at column 4.
    EXPECT_EQ(video::cursor_row(), 11);   // the teletype moved the cursor, as DOS output does
    EXPECT_EQ(video::cursor_col(), 0);
}

TEST_F(Console, CursorShapes) {
    // A start below the end line, as in 9 to 3, is not usable and falls back to 0 to 7.
    const struct { int8_t start, end; int want_start, want_end; } cases[] = {
        {6, 7, 6, 7}, {0, 13, 0, 13}, {9, 3, 0, 7},
    };
    for (const auto& c : cases) {
        bind_console_settings(nullptr, &c.start, &c.end);
        show_cursor();
        EXPECT_EQ(video::cursor_start(), c.want_start);
        EXPECT_EQ(video::cursor_end(), c.want_end);
        EXPECT_TRUE(video::cursor_visible());
    }
    hide_cursor();
    EXPECT_EQ(video::cursor_start(), 15);
    EXPECT_EQ(video::cursor_end(), 0);
    EXPECT_FALSE(video::cursor_visible());
    bind_console_settings(nullptr, nullptr, nullptr);
    set_cursor(4, 9);
    set_text_position(1, 1);
    // Copies the cursor's place into the text position, replacing the (1, 1) set just before.
    read_cursor();
    int row = 0, col = 0;
    get_text_position(row, col);
    EXPECT_EQ(row, 4);
    EXPECT_EQ(col, 9);
}

TEST_F(Console, ScrollAndClear) {
    for (int r = 0; r < 5; ++r) put_char_at(r, 0, static_cast<char>('A' + r), 1);
    // A positive count moves the rows up: A to E becomes B to E and a blank row in the given
    // attribute. The count of -2 further down moves them down again, which puts B on row 2.
    scroll_window({0, 0, 0, 4}, 1, 0x12);   // {left, top, right, bottom}
    EXPECT_EQ(video::at(0, 0).ch, 'B');
    EXPECT_EQ(video::at(3, 0).ch, 'E');
    EXPECT_EQ(video::at(4, 0).ch, ' ');
    EXPECT_EQ(video::at(4, 0).attr, 0x12);
    scroll_window({0, 0, 0, 4}, -2, 0x13);
    EXPECT_EQ(video::at(0, 0).attr, 0x13);
    EXPECT_EQ(video::at(2, 0).ch, 'B');
    scroll_window({0, 0, 0, 4}, 9, 0x14);   // more lines than the window: cleared
    for (int r = 0; r < 5; ++r) EXPECT_EQ(video::at(r, 0).attr, 0x14);
    EXPECT_EQ(video::at(5, 0).attr, 7);
    clear_window(9, 1, 1, 2, 2);   // {colour, top, left, bottom, right}
    EXPECT_EQ(video::at(2, 2).attr, color_attr(9));
    EXPECT_EQ(video::at(3, 2).attr, 7);
    // Clearing a window also sets the screen border to the background half of the colour.
    EXPECT_EQ(video::border(), color_attr(9) >> 4);
    set_cursor(5, 5);
    clear_screen(11);
    EXPECT_EQ(video::at(24, 79).attr, color_attr(11));
    EXPECT_EQ(video::cursor_row(), 0);
}

TEST_F(Console, RestoreWithoutSaveAndOutsideRectangles) {
    restore_window({0, 0, 24, 79});   // nothing saved: nothing happens
    // Level -1 means that no window is saved.
    EXPECT_EQ(window_level(), -1);
    put_char_at(24, 79, 'z', 1);
    // Rows 25 to 30 and columns 80 to 90 do not exist; the part inside the screen must still be
    // saved and restored.
    save_window({20, 70, 30, 90});     // reaches outside the screen
    put_char_at(24, 79, 'y', 1);
    restore_window({20, 70, 30, 90});
    EXPECT_EQ(video::at(24, 79).ch, 'z');
}

// Row 24 as it stood at each key read. Reads are appended, so a second read would make the text
// longer than 80 characters and fail the comparison.
std::string row24_while_waiting;
struct row24_probe : keys::source {
    bool key_waiting() override { return true; }
    bool read_key_word(uint16_t& w) override {
        // The message has to be caught here, while the call waits, because the row is put back
        // before show_status_message returns.
        row24_while_waiting += screen_text(24);
        w = 0x1C0D;
        return true;
    }
};

TEST_F(Console, StatusMessageWaitsForAKeyAndRestoresTheRow) {
    // A full row of '#' shows up any cell that the message fails to blank, and gives the restore
    // something to bring back.
    put_text(24, 0, std::string(80, '#').c_str(), 4);
    const std::string before = video::dump_text() + video::dump_attrs();
    row24_probe probe;
    keys::set_source(&probe);
    row24_while_waiting.clear();
    show_status_message("Report saved");
    // The probe is a local object, so it must be taken out before the test returns.
    keys::set_source(nullptr);
    EXPECT_EQ(row24_while_waiting, "Report saved" + std::string(68, ' '));
    EXPECT_EQ(video::dump_text() + video::dump_attrs(), before);
}

TEST(Utilities, CharacterClassesAndTexts) {
    // A carriage return is not blank, although a tab and a line feed are. Code 0x82 lies outside
    // ASCII, so it has no class and case changes leave it alone.
    const struct { int c, upper, lower, printable, letter, digit, ascii, blank; } cases[] = {
        {'a', 'A', 'a', 1, 1, 0, 1, 0}, {'Z', 'Z', 'z', 1, 1, 0, 1, 0}, {'5', '5', '5', 1, 0, 1, 1, 0},
        {' ', ' ', ' ', 1, 0, 0, 1, 1}, {'\t', '\t', '\t', 0, 0, 0, 1, 1}, {'\n', '\n', '\n', 0, 0, 0, 1, 1},
        {'\r', '\r', '\r', 0, 0, 0, 1, 0}, {126, 126, 126, 1, 0, 0, 1, 0}, {127, 127, 127, 0, 0, 0, 1, 0},
        {0x82, 0x82, 0x82, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(to_upper(c.c), c.upper) << c.c;
        EXPECT_EQ(to_lower(c.c), c.lower) << c.c;
        EXPECT_EQ(is_printable(c.c), c.printable) << c.c;
        EXPECT_EQ(is_letter(c.c), c.letter) << c.c;
        EXPECT_EQ(is_digit(c.c), c.digit) << c.c;
        EXPECT_EQ(is_ascii(c.c), c.ascii) << c.c;
        EXPECT_EQ(is_blank(c.c), c.blank) << c.c;
    }
    EXPECT_STREQ(skip_blanks(" \t\nx y"), "x y");
    char text[] = "value \t\r\n ";
    // Trims in place, hence the writable array. It also removes the carriage return, which
    // is_blank does not count as blank.
    rtrim_blanks(text);
    EXPECT_STREQ(text, "value");
    char name[] = "SMITH.XYZ.BAK";
    // Cuts at the first dot, not the last, so both extensions go.
    cut_extension(name);
    EXPECT_STREQ(name, "SMITH");
    char copy[8];
    strcpy_from_far(copy, "far");
    EXPECT_STREQ(copy, "far");
    EXPECT_EQ(far_strlen("abc"), 3u);
}

}  // namespace
