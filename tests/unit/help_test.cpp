/*
 * Drives the help viewer and the help compiler against a video buffer held in memory. Help text is
 * compiled to page bytes and written to a temporary file, and show_help then reads its keys from a
 * scripted source. Since the viewer puts the old screen back before it returns, the key sources
 * look at the screen at the moment a key is read. The last tests open the help file from the build
 * tree, so that file has to be built before they run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/help.h"
#include "common/keyboard.h"
#include "common/memory.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "tests/support/screen_text.h"
#include "tests/unit/exit_trap.h"

namespace {

// The check is not fatal: after a compile fault the test goes on with whatever bytes were
// produced, and the compiler's message is in the failure output.
std::vector<uint8_t> compile(const std::string& text) {
    std::vector<uint8_t> out;
    int pages = 0;
    std::string error;
    EXPECT_TRUE(compile_help_source(text, "t.txt", out, pages, error)) << error;
    return out;
}

// Numbers the pages from 0 upward, as the compiler demands. The text of a page is its own number,
// so the first six characters of the top row, such as "PAGE 1", tell which page is shown; this
// holds for up to ten pages.
std::string pages_source(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "@page " + std::to_string(i) + " colour 1\nPAGE " + std::to_string(i) + "\n";
    return s;
}

// Records the top row of the screen each time a key is read.
struct page_recorder : keys::source {
    std::vector<uint16_t> words;
    std::vector<std::string> shown;
    bool key_waiting() override { return !words.empty(); }
    bool read_key_word(uint16_t& w) override {
        // The row is recorded before the test for an empty list, so a read beyond the scripted
        // keys leaves an extra entry in shown and the comparison fails. The file cases with no
        // keys thus also prove that no key was asked for.
        shown.push_back(screen_text(0, 0, 6));
        if (words.empty()) return false;
        w = words.front();
        words.erase(words.begin());
        return true;
    }
};

struct Help : ::testing::Test {
    std::string dir;
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/help-test.XXXXXX";
        dir = mkdtemp(tmpl);
        video::reset();
        reset_window_stack();
        clear_pushed_keys();
        set_exit_routine(throwing_exit);
    }
    void TearDown() override {
        // The key sources are locals of the test bodies, so the pointer to one must not last into
        // the next test.
        keys::set_source(nullptr);
        set_exit_routine(nullptr);
        std::system(("rm -rf " + dir).c_str());
    }
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = dir + "/" + name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        // An empty vector may have a null data pointer, so the write is skipped; the file is still
        // created, with length zero.
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return path;
    }
};

TEST_F(Help, PagingAtBothEndsAndShortOrMissingFiles) {
    std::vector<uint8_t> two = compile(pages_source(2));
    std::vector<uint8_t> one_and_rest = compile(pages_source(2));
    // Two pages take 2 * 4008 = 8016 bytes, so 8015 is one byte short of the second page. This
    // checks that a partial page at the end is not counted.
    one_and_rest.resize(8015);   // one page; the 4007 bytes after it are never shown
    const std::string two_pages = write("TWO.HLP", two);
    const std::string short_file = write("SHORT.HLP", one_and_rest);
    const std::string empty_file = write("EMPTY.HLP", {});
    const struct {
        const char* what;
        std::string file;
        int start;
        std::vector<uint16_t> words;
        std::vector<std::string> shown;
        int beeps;
    } cases[] = {
        {"start page shown, any other key leaves", two_pages, 1, {'x'}, {"PAGE 1"}, 0},
        {"Down, PgDn at the last page redraw it", two_pages, 0, {key::down, key::pgdn, key::esc},
         {"PAGE 0", "PAGE 1", "PAGE 1"}, 0},
        {"Up, PgUp at page 0 redraw it", two_pages, 1, {key::up, key::pgup, key::enter},
         {"PAGE 1", "PAGE 0", "PAGE 0"}, 0},
        {"start page beyond the pages shows page 0", two_pages, 2, {key::enter}, {"PAGE 0"}, 0},
        {"negative start page shows page 0", two_pages, -1, {key::enter}, {"PAGE 0"}, 0},
        {"file of 8015 bytes has one page", short_file, 0, {key::down, key::enter}, {"PAGE 0", "PAGE 0"}, 0},
        {"name matched without regard to case", dir + "/two.hlp", 0, {key::enter}, {"PAGE 0"}, 0},
        {"file shorter than a page beeps", empty_file, 0, {}, {}, 1},
        {"missing file beeps", dir + "/NONE.HLP", 0, {}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        video::reset();
        // Known text, a cursor away from the corner and a visible cursor give the checks after the
        // call something to lose if the viewer fails to restore the screen.
        put_text(0, 0, "BEFORE", 7);
        set_cursor(5, 7);
        bind_console_settings(nullptr, nullptr, nullptr);
        show_cursor();
        const std::string before = video::dump_text() + video::dump_attrs();
        page_recorder keyboard;
        keyboard.words = c.words;
        keys::set_source(&keyboard);
        // Only the difference is compared, so beeps from earlier cases do not count.
        const int bells = video::bell_count();
        show_help(c.file.c_str(), c.start);
        EXPECT_EQ(keyboard.shown, c.shown);
        EXPECT_EQ(video::bell_count() - bells, c.beeps);
        EXPECT_EQ(video::dump_text() + video::dump_attrs(), before);
        EXPECT_EQ(video::cursor_row(), 5);
        EXPECT_EQ(video::cursor_col(), 7);
        EXPECT_TRUE(video::cursor_visible());
        // Level -1 means no window is left open. This is checked for the files that only beep too,
        // so a failed open must not leave a saved screen on the stack.
        EXPECT_EQ(window_level(), -1);
    }
}

TEST_F(Help, ColourBytesGoThroughTheColourTable) {
    std::vector<uint8_t> page = compile("@page 0 colour 4\nAB\n");
    // Skips the header and the character of the first cell to reach its colour byte. 0x13 & 0x0F
    // is 3, so A must show colour 3, while B and the blank cells keep the page colour 4.
    page[help_page_header + 1] = 0x13;   // only the low 4 bits are a colour index
    const std::string file = write("C.HLP", page);
    // Reads the attributes while the page is still on the screen, then answers Esc so that
    // show_help returns after a single key.
    struct grab : keys::source {
        uint8_t a = 0, b = 0, blank = 0;
        bool key_waiting() override { return true; }
        bool read_key_word(uint16_t& w) override {
            a = video::at(0, 0).attr;
            b = video::at(0, 1).attr;
            blank = video::at(24, 79).attr;
            w = keys::word_esc;
            return true;
        }
    } keyboard;
    keys::set_source(&keyboard);
    show_help(file.c_str(), 0);
    EXPECT_EQ(keyboard.a, color_attr(3));
    EXPECT_EQ(keyboard.b, color_attr(4));
    EXPECT_EQ(keyboard.blank, color_attr(4));
}

TEST(HelpCompiler, RowsColoursAndCharacters) {
    std::vector<uint8_t> out;
    int pages = 0;
    std::string error;
    // In the second row of this source {5} switches to colour 5, {} goes back to the page colour 2
    // and {{ stands for one brace, so the row fills only columns 0 to 3. The "@#" line takes up no
    // row. The UTF-8 bytes of the last row become the code page 437 codes 218, 196 and 0x82.
    ASSERT_TRUE(compile_help_source("@# a comment\n@page 0 colour 2\n"
                                    "A{5}B{}C{{\n"
                                    "\xe2\x94\x8c\xe2\x94\x80\xc3\xa9\n",
                                    "s.txt", out, pages, error))
        << error;
    // Compiles into the same out and pages: the second source carries on the numbering at page 1
    // and its bytes are added after page 0. It has no rows, so the whole page is blanks in colour
    // 3.
    ASSERT_TRUE(compile_help_source("@page 1 colour 3\n", "t.txt", out, pages, error)) << error;
    EXPECT_EQ(pages, 2);
    ASSERT_EQ(out.size(), 2 * help_page_size);
    // A cell is two bytes, the character and then the colour index, stored row by row after the
    // page header. Row 12, column 40 for example lies (12 * 80 + 40) * 2 = 2000 bytes behind the
    // header.
    auto cell = [&](int page, int row, int col) {
        const size_t at = page * help_page_size + help_page_header + (row * 80 + col) * 2;
        return std::pair<int, int>(out[at], out[at + 1]);
    };
    EXPECT_EQ(cell(0, 0, 0), std::make_pair(int('A'), 2));
    EXPECT_EQ(cell(0, 0, 1), std::make_pair(int('B'), 5));
    EXPECT_EQ(cell(0, 0, 2), std::make_pair(int('C'), 2));
    EXPECT_EQ(cell(0, 0, 3), std::make_pair(int('{'), 2));
    EXPECT_EQ(cell(0, 0, 4), std::make_pair(int(' '), 2));
    EXPECT_EQ(cell(0, 1, 0), std::make_pair(218, 2));
    EXPECT_EQ(cell(0, 1, 1), std::make_pair(196, 2));
    EXPECT_EQ(cell(0, 1, 2), std::make_pair(0x82, 2));
    EXPECT_EQ(cell(0, 24, 79), std::make_pair(int(' '), 2));
    EXPECT_EQ(cell(1, 12, 40), std::make_pair(int(' '), 3));
}

TEST(HelpCompiler, FaultsNameTheLine) {
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"hello\n", "s.txt:1: text before the first \"@page\""},
        {"@page 1 colour 2\n", "s.txt:1: page 1 should be page 0"},
        {"@page 0 colour 16\n", "s.txt:1: a colour index is 0 to 15"},
        {"@page 0\n", "s.txt:1: a page starts with \"@page N colour C\""},
        {"@page 0 colour 1\n" + std::string(81, 'x') + "\n", "s.txt:2: a row has at most 80 characters"},
        {"@page 0 colour 1\n" + std::string(26, '\n'), "s.txt:27: a page has at most 25 rows"},
        {"@page 0 colour 1\nab{3\n", "s.txt:2: a colour switch has no closing '}'"},
        {"@page 0 colour 1\n{x}\n", "s.txt:2: a colour index is 0 to 15"},
        {"@page 0 colour 1\n\xe2\x82\xac\n", "s.txt:2: a character that code page 437 does not have"},
    };
    for (const auto& c : cases) {
        // Fresh variables for each case: pages must start at 0, or the "@page" numbers in the
        // texts would be judged against the count left by the case before.
        std::vector<uint8_t> out;
        int pages = 0;
        std::string error;
        EXPECT_FALSE(compile_help_source(c.text, "s.txt", out, pages, error)) << c.text;
        EXPECT_EQ(error, c.message);
    }
}

}  // namespace

namespace {

TEST(ShippedHelp, EveryPageTheProgramsCallShowsItsTitle) {
    const std::string file = std::string(RPT_BINARY_DIR) + "/office/FORM.HLP";
    std::FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr) << file;
    std::fseek(f, 0, SEEK_END);
    // The size must be exactly nine pages, one for each entry of titles below; adding a help page
    // means changing this number, the list and the loop bound together.
    EXPECT_EQ(std::ftell(f), static_cast<long>(9 * help_page_size));
    std::fclose(f);
    const char* titles[] = {"FIELD ENTRY", "FIELD ENTRY  (continued)", "COMPARABLE GRIDS", "DOCUMENTS AND SCRAPS",
                            "ADDENDUM EDITOR", "ADDENDUM EDITOR  (continued)", "MAIN MENU", "END OF PAGE",
                            "PRINT MENUS"};
    for (int page = 0; page < 9; ++page) {
        struct title_reader : keys::source {
            std::string top;
            bool key_waiting() override { return true; }
            bool read_key_word(uint16_t& w) override {
                top += screen_text(0);
                w = keys::word_esc;
                return true;
            }
        } keyboard;
        keys::set_source(&keyboard);
        show_help(file.c_str(), page);
        keys::set_source(nullptr);
        // The blanks around the title keep it from matching inside a longer word.
        EXPECT_NE(keyboard.top.find(std::string(" ") + titles[page] + " "), std::string::npos) << page;
    }
}

// A key's row on a shipped help page says what the key does there.
TEST(ShippedHelp, KeyRowsSayWhatTheKeysDo) {
    const std::string file = std::string(RPT_BINARY_DIR) + "/office/FORM.HLP";
    const struct {
        int page;
        const char* key;    // the row that starts with this key
        const char* says;
    } cases[] = {
        {4, "Left ", "at the start to the line above"},
        {4, "Right ", "at the end to the next line"},
    };
    for (const auto& c : cases) {
        struct page_reader : keys::source {
            std::vector<std::string> rows;
            bool key_waiting() override { return true; }
            bool read_key_word(uint16_t& w) override {
                // Takes the whole page at the first key read, because the screen is restored once
                // show_help returns.
                for (int r = 0; r < 25; ++r) rows.push_back(screen_text(r));
                w = keys::word_esc;
                return true;
            }
        } keyboard;
        keys::set_source(&keyboard);
        show_help(file.c_str(), c.page);
        keys::set_source(nullptr);
        const auto row = std::find_if(keyboard.rows.begin(), keyboard.rows.end(), [&](const std::string& r) {
            // Column 0 is left out; then three blanks and the key name must follow. For "Left "
            // that compares 3 + 5 = 8 characters, columns 1 to 8. The blank at the end of the name
            // keeps a longer name with the same start from matching.
            return r.compare(1, 3 + std::strlen(c.key), std::string("   ") + c.key) == 0;
        });
        // Must be fatal, as the next check reads through the iterator.
        ASSERT_NE(row, keyboard.rows.end()) << c.key;
        EXPECT_NE(row->find(c.says), std::string::npos) << *row;
    }
}

}  // namespace
