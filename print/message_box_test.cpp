/*
 * Drives the message boxes, the critical-error panel, line input and the small text routines
 * against a simulated keyboard and screen. A test queues keys, calls a routine, then compares the
 * screen recorded while a key was awaited, the screen left afterwards, the bell count and the keys
 * left unread. Boxes restore what they covered, so their contents can be checked in the recording
 * but not on the live screen. Routines that end the program surface as a program_exit exception,
 * except for the overlong message, which really exits and is run in a child process.
 */
#include "print/message_box.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/dos.h"
#include "tests/unit/print_fixture.h"

namespace {

using print_test::program_exit;
using print_test::recording_source;

// row() reads the screen recorded at the last key read, where a closed box is still visible;
// now_row() reads the live screen. Swapping them would look for a box that is already gone.
struct MessageBox : print_test::fixture {
    std::string row(int r) const { return recording_source::row(keys_in.last_screen(), r); }
    std::string now_row(int r) const { return recording_source::row(screen_chars(), r); }
};

// With 197 letters in front, "%d" fills places 198 and 199 and the blank takes place 200, so all
// three stay. In the "xx%-5d" case the percent sign itself is place 200, so the cut moves back
// before it. The full stop comes on top of the 200.
TEST_F(MessageBox, FormatIsCutAtTwoHundredNeverInsideAConversion) {
    const std::string a250(250, 'a');
    const std::string a197(197, 'a');
    struct {
        std::string format, used;
    } cases[] = {
        {a250, std::string(200, 'a') + "."},
        {"short", "short."},
        {"", "."},
        {a197 + "%d tail", a197 + "%d ."},     // ends before the cut
        {a197 + "xx%-5d", a197 + "xx."},       // would be cut inside
        {a197 + "%%%s", a197 + "%%."},         // %% kept, %s would straddle
        {"open %", "open ."},                  // a conversion without its letter
    };
    for (const auto& c : cases) EXPECT_EQ(cut_format(c.format.c_str()), c.used) << c.format;
}

TEST_F(MessageBox, WarningShowsTheFirstTwoHundredCharactersAndAFullStop) {
    keys({key::enter});
    warning("%s", "x");   // nothing is cut from an argument
    keys({key::enter});
    const std::string fmt(250, 'w');
    // The format holds no conversion, so the extra 0 is never printed; printf-style formatting
    // ignores surplus arguments.
    warning(fmt.c_str(), 0);
    std::string shown = box_text();
    std::erase(shown, ' ');   // the row breaks
    EXPECT_EQ(shown, "WARNING:" + std::string(200, 'w') + ".");
}

// Columns 5 and 74 are the frame, which leaves 68 for text. A text of 68 characters without a
// blank takes one row, but the same length with a blank at place 31 breaks there and takes two.
// 7000 characters would need 103 rows and the count stops at 99.
TEST_F(MessageBox, RowsAreCutBeforeABlankOrAtTheFullWidth) {
    struct {
        std::string text;
        int rows;
    } cases[] = {
        {"", 1},
        {"one short line", 1},
        {std::string(68, 'x'), 1},
        {std::string(30, 'x') + " " + std::string(37, 'x'), 2},   // a full row still looks for a blank
        {std::string(67, 'x'), 1},
        {std::string(68, 'x') + "yz", 2},                // no blank: 68 and the rest
        {std::string(40, 'a') + " " + std::string(40, 'b'), 2},
        {std::string(7000, 'q'), 99},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapped_line_count(c.text.c_str(), 5, 74), c.rows) << c.text.size();

    const std::string word(68, 'W');
    keys({key::enter});
    info("%s more", word.c_str());
    // The prefix and the word do not fit one row: the word takes a row of its own.
    EXPECT_EQ(row(11).substr(6, 15), "INFORMATIONAL: ");
    EXPECT_EQ(row(12).substr(6, 68), word);
    EXPECT_EQ(row(13).substr(6, 6), "more. ");
}

TEST_F(MessageBox, OneLineBoxFromRowTenToTwelveAndTheScreenComesBack) {
    // Text placed where the box will open makes the later comparison with the saved screen prove a
    // real restore, not just a cleared area.
    put_text(11, 10, "under the box", 1);
    const std::string before = screen_chars();
    keys({key::enter});
    warning("disk %c is full", 'C');
    // The frame characters lie above 127 and plain char may be signed, so without the cast 218
    // would compare as a negative number.
    EXPECT_EQ(static_cast<uint8_t>(row(10)[5]), 218);
    EXPECT_EQ(static_cast<uint8_t>(row(12)[5]), 192);
    EXPECT_EQ(static_cast<uint8_t>(row(12)[74]), 217);
    EXPECT_NE(row(10).find(" Warning Message "), std::string::npos);
    EXPECT_NE(row(12).find(" Press RETURN to continue "), std::string::npos);
    EXPECT_EQ(box_text(), "WARNING: disk C is full.");
    EXPECT_EQ(screen_chars(), before);
}

TEST_F(MessageBox, AcceptedKeysPerBox) {
    struct {
        char kind;
        uint16_t first;
        bool closes;
    } cases[] = {
        {'w', 27, false}, {'w', key::f1, false}, {'w', 22, true}, {'w', 13, true},
        {'e', 22, true},  {'e', 27, false},      {'i', 22, false}, {'i', 13, true},
    };
    // The cases share one fixture, so unread keys, recordings and bells are cleared first;
    // leftovers would spoil the counts below.
    for (const auto& c : cases) {
        keys_in.words.clear();
        keys_in.screens.clear();
        screen.bells = 0;
        // Enter follows the key under test as a way out: if the first key is refused, Enter closes
        // the box and the call still returns.
        keys({c.first, key::enter});
        try {
            if (c.kind == 'w') warning("w");
            if (c.kind == 'i') info("i");
            if (c.kind == 'e') error("e");
        } catch (const program_exit& e) {
            EXPECT_EQ(c.kind, 'e');
            EXPECT_EQ(e.code, 0);
            EXPECT_EQ(e.text, "");
        }
        // A refused key leaves Enter to be read, with one more beep.
        EXPECT_EQ(keys_in.words.size(), c.closes ? 1u : 0u) << c.kind << " " << c.first;
        // One bell belongs to the box itself, the second to a refused key.
        EXPECT_EQ(screen.bells, c.closes ? 1 : 2);
    }
}

TEST_F(MessageBox, OutsideTextIsNeverAFormat) {
    keys({key::enter});
    warning("%s", "100%n %s %x");
    EXPECT_EQ(box_text(), "WARNING: 100%n %s %x.");
    keys({key::enter});
    // Carriage return and line feed each become a blank, hence the two blanks between "one" and
    // "line"; the tab gives one. Unlike the other boxes, this text gets no full stop.
    char with_controls[] = "line one\r\nline\ttwo   ";
    EXPECT_THROW(error_text(with_controls), program_exit);
    EXPECT_EQ(box_text(), "ERROR: line one  line two");
}

TEST_F(MessageBox, AMessageOverThreeHundredEndsAtOnceWithCodeOne) {
    // 295 characters plus "WARNING: " (9) and the full stop make 305; with "ERROR: " (7) they make
    // 303. Both pass the limit of 300.
    const std::string arg(295, 'z');
    // This path exits for real instead of throwing program_exit, so EXPECT_EXIT runs it in a child
    // process; called directly it would end the whole test run.
    EXPECT_EXIT(
        {
            keys({key::enter});
            warning("%s", arg.c_str());
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(
        {
            keys({key::enter});
            error("%s", arg.c_str());
        },
        ::testing::ExitedWithCode(1), "");
    // 291 characters and the prefix make 300: still a box.
    keys({key::enter});
    warning("%s", std::string(290, 'z').c_str());
    // The prefix breaks off at its own blank, which adds nothing. The remaining 291 characters
    // take four full rows of 68 and one of 19, and those four breaks add the 4.
    EXPECT_EQ(box_text().size(), 300u + 4u);   // four row breaks shown as blanks
}

TEST_F(MessageBox, CriticalErrorPanelForADriveAndACharacterDevice) {
    critical_error_info e;
    // Bit 15 is clear, so the low byte is the drive: 1 gives B.
    e.device_error = 1;   // drive B
    e.error_code = 2;
    e.device_attr = 0x8000;
    e.extended_error = 21;
    e.error_class = 9;
    e.action = 4;
    e.locus = 2;
    put_text(0, 0, "the page under it", 1);
    const std::string before = screen_chars();
    // The refused 'x' must leave the panel open for 'r'; lower case is accepted as well as the
    // capital 'F' used further down.
    keys({'x', 'r'});
    EXPECT_EQ(critical_error_screen(e), critical_retry);
    const std::string shown = keys_in.screens.back();
    auto r = [&](int n) { return recording_source::row(shown, n); };
    EXPECT_EQ(static_cast<uint8_t>(r(3)[18]), 218);
    EXPECT_EQ(static_cast<uint8_t>(r(21)[58]), 217);
    EXPECT_EQ(r(5).substr(23, 16), "DEVICE NOT READY");
    EXPECT_EQ(r(7).substr(44, 8), "Drive B:");
    EXPECT_EQ(r(8).substr(19, 24), " DOS critical error.....");
    EXPECT_EQ(r(8).substr(44, 1), "2");
    EXPECT_EQ(r(9).substr(44, 6), "0x8000");
    EXPECT_EQ(r(10).substr(44, 2), "21");
    EXPECT_EQ(r(13).substr(44, 1), "2");
    EXPECT_EQ(r(20).substr(19, 39), "        (R)etry (F)ail (Q)uit?         ");
    EXPECT_EQ(screen_chars(), before);
    EXPECT_EQ(screen.bells, 2);   // the panel's beep and the refused 'x'

    // With bit 15 set the panel shows device_name in the place of the drive letter.
    e.device_error = 0x8000;
    std::strcpy(e.device_name, "LPT1");
    e.error_code = 9;
    keys({'F'});
    EXPECT_EQ(critical_error_screen(e), critical_fail);
    EXPECT_EQ(recording_source::row(keys_in.screens.back(), 5).substr(23, 20), "PRINTER OUT OF PAPER");
    EXPECT_EQ(recording_source::row(keys_in.screens.back(), 7).substr(44, 5), "LPT1 ");

    keys({'q'});
    try {
        critical_error_screen(e);
        // FAIL returns from the test rather than throwing, so the handler below cannot swallow it.
        FAIL() << "Q must end the program";
    } catch (const program_exit& x) {
        // Quitting from the panel exits with code 1, while an error box exits with code 0.
        EXPECT_EQ(x.code, 1);
    }
    EXPECT_EQ(window_level(), -1);
}

TEST_F(MessageBox, WriteFailuresAskOnlyWhenTheHandlerIsInstalled) {
    EXPECT_EQ(write_failure(EIO, true, "PRN", 0), critical_fail);
    EXPECT_TRUE(keys_in.screens.empty());
    install_critical_error_handler(true);
    // A full disk has no name of its own and falls under GENERAL FAILURE, so the system's reason
    // on the next row is what tells the user the cause.
    struct {
        int err;
        const char* name;
        const char* reason;
    } cases[] = {{EROFS, "WRITE-PROTECTED", "Read-only file system"},
                 {ENXIO, "DEVICE NOT READY", "No such device or address"},
                 {EIO, "WRITE FAULT", "Input/output error"},
                 {ENOSPC, "GENERAL FAILURE", "No space left on device"}};
    for (const auto& c : cases) {
        keys({'r'});
        EXPECT_EQ(write_failure(c.err, false, "/office/OUTPUT/REPORT.PRN", 3), critical_retry);
        const std::string r5 = recording_source::row(keys_in.screens.back(), 5);
        EXPECT_EQ(r5.substr(23, std::strlen(c.name)), c.name);
        // The system's reason and the folder of the file.
        EXPECT_EQ(recording_source::row(keys_in.screens.back(), 6).substr(20, std::strlen(c.reason)), c.reason);
        // "/office/OUTPUT" is 14 characters; the fifteenth must be blank, which proves that the
        // file name was cut off.
        EXPECT_EQ(recording_source::row(keys_in.screens.back(), 14).substr(20, 15), "/office/OUTPUT ");
        EXPECT_EQ(recording_source::row(keys_in.screens.back(), 7).substr(44, 8), "Drive D:");
    }
    // A folder longer than the panel keeps its end.
    keys({'r'});
    // The folder is 68 characters long. The panel shows "..." and its last 33, that is 26 of the x
    // and "/OUTPUT", 36 columns in all.
    write_failure(ENOSPC, false, ("/" + std::string(60, 'x') + "/OUTPUT/REPORT.PRN").c_str(), 3);
    EXPECT_EQ(recording_source::row(keys_in.screens.back(), 14).substr(20, 37),
              "..." + std::string(26, 'x') + "/OUTPUT ");
    EXPECT_STREQ(critical_error_name(14), "DOS ERROR");

    // DOS file writes reach the same screen while it is installed.
    const auto dos_handler = dos::get_critical_handler();
    // The handler is called directly below, so a null pointer has to stop the test here.
    ASSERT_NE(dos_handler, nullptr);
    keys({'f'});
    EXPECT_EQ(dos_handler(EIO, 1), dos::critical_fail);
    EXPECT_EQ(recording_source::row(keys_in.screens.back(), 7).substr(44, 8), "Drive B:");
    install_critical_error_handler(false);
    EXPECT_EQ(dos::get_critical_handler(), nullptr);
}

TEST_F(MessageBox, LineInputClassesEchoAndEsc) {
    struct {
        int cls, echo, upper, max;
        const char* allowed;
        // The lists are initialised directly inside the aggregate, so their backing arrays live as
        // long as cases. Giving the struct a constructor that takes the list would leave them
        // dangling.
        std::initializer_list<uint16_t> typed;
        const char* result;
        const char* echoed;
        int bells;
    } cases[] = {
        {2, 1, 0, 40, nullptr, {'a', ' ', 'b', 13}, "a b", "a b", 0},
        {1, 1, 0, 40, nullptr, {'a', ' ', '*', '$', 13}, "a$", "a$", 2},
        {3, 1, 0, 40, nullptr, {'c', ':', '\\', '*', '?', '.', 13}, "c:\\*?.", "c:\\*?.", 0},
        {5, 1, 0, 40, nullptr, {'*', ':', 13}, "*", "*", 1},
        {6, 1, 0, 40, nullptr, {'*', ':', 13}, ":", ":", 1},
        {0, 1, 1, 40, "XY", {'x', 'z', 'y', 13}, "XY", "XY", 1},
        {2, 1, 0, 2, nullptr, {'a', 'b', 'c', 13}, "ab", "ab", 1},
        {2, 1, 0, 40, nullptr, {'a', 'b', 8, 13}, "a", "a_", 0},
        {2, 2, 0, 40, nullptr, {'a', 'b', 8, 13}, "a", "a ", 0},
        {2, 1, 0, 40, nullptr, {8, 'a', key::f1, 13}, "a", "a", 2},
        {4, 1, 0, 40, nullptr, {'p', 'w', 8, 13}, "pw", "", 1},
    };
    for (const auto& c : cases) {
        // Clears the echo of the previous case, which a shorter text on the same row would not
        // cover.
        video::reset();
        screen.bells = 0;
        set_cursor(5, 0);
        keys(c.typed);
        char buf[41];
        const int n = input_line(buf, c.max, c.upper, c.cls, c.echo, c.allowed);
        EXPECT_STREQ(buf, c.result);
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.result)));
        std::string echoed = now_row(5);
        while (!echoed.empty() && echoed.back() == ' ') echoed.pop_back();
        std::string want = c.echoed;
        while (!want.empty() && want.back() == ' ') want.pop_back();
        EXPECT_EQ(echoed, want) << c.result;
        EXPECT_EQ(screen.bells, c.bells) << c.result;
    }
    keys({'a', 27});
    char buf[41];
    // Esc discards the 'a' already typed. The result 1 is also the length of a one-character
    // entry, so a caller has to look at buf[0] to tell them apart.
    EXPECT_EQ(input_line(buf, 40, 0, 2, 1, nullptr), 1);
    EXPECT_EQ(buf[0], 27);
    EXPECT_EQ(buf[1], 0);
}

TEST_F(MessageBox, AskStopAnswers) {
    struct {
        std::initializer_list<uint16_t> typed;
        int answer, bells;
    } cases[] = {{{13}, 1, 0}, {{'y'}, 1, 0}, {{key::f3}, 1, 0}, {{'x', 'n'}, 0, 1}, {{'N'}, 0, 0}};
    for (const auto& c : cases) {
        screen.bells = 0;
        set_cursor(3, 7);
        // Pushed keys survive the flush; a stack, so push in reverse.
        clear_pushed_keys();
        for (auto it = std::rbegin(c.typed); it != std::rend(c.typed); ++it) push_key(*it);
        keys({'z'});   // typed ahead: dropped
        // The answer must come from the pushed keys and the cursor must return to 3, 7, with row
        // 24 left blank.
        EXPECT_EQ(ask_stop(), c.answer);
        EXPECT_EQ(screen.bells, c.bells);
        EXPECT_EQ(video::cursor_row(), 3);
        EXPECT_EQ(video::cursor_col(), 7);
        EXPECT_EQ(now_row(24), std::string(80, ' '));
        EXPECT_TRUE(keys_in.words.empty());
    }
}

TEST_F(MessageBox, SmallRoutines) {
    EXPECT_EQ(bit_mask(0), 1u);
    EXPECT_EQ(bit_mask(15), 0x8000u);
    EXPECT_EQ(bit_mask(16), 0u);
    // Outside 0 to 15 the mask is 0; shifting by a negative count would be undefined.
    EXPECT_EQ(bit_mask(-1), 0u);
    const char* sl = "F~A1~0101~x";
    EXPECT_EQ(nth_occurrence(sl, '~', 3), 9);
    EXPECT_EQ(nth_occurrence(sl, '~', 4), -1);
    const char* t = "Print the PAGE now";
    EXPECT_EQ(find_text(t, "page", 0), t + 10);
    EXPECT_EQ(find_text(t, "page", 1), nullptr);
    EXPECT_EQ(find_text(t, "PAGE", 1), t + 10);
    EXPECT_EQ(find_text(t, "now!", 0), nullptr);
    char buf[8];
    EXPECT_STREQ(fill_string(buf, '_', 5), "_____");
    EXPECT_EQ(file_size("/nonexistent/file"), -1);
    EXPECT_GT(drive_free_bytes("/"), -1);
    put_text_direct(2, 3, "ab", 17);
    // Colour 17 gives the same table entry as colour 1.
    EXPECT_EQ(video::at(2, 4).attr, color_table()[1]);
    EXPECT_EQ(video::cursor_col(), 3);
    put_text_cursor(2, 70, "0123456789", 1);
    EXPECT_EQ(video::cursor_col(), 3);   // the end is column 80: the cursor stays
    put_text_cursor(2, 70, "012", 1);
    EXPECT_EQ(video::cursor_col(), 73);
}

}  // namespace
