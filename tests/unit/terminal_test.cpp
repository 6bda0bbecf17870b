#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#define NCURSES_NOMACROS 1
#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "platform/terminal.h"
#include "platform/video.h"

namespace {

using terminal::cell_look;
using terminal::colour_mode;

TEST(TerminalLook, AttributesOnEachKindOfTerminal) {
    const struct {
        uint8_t attr;
        colour_mode mode;
        int fg, bg;
        bool bold, blink, reverse, underline, hidden;
    } cases[] = {
        {0x1E, colour_mode::colour16, 14, 1, false, false, false, false, false},   // yellow on blue
        {0x4F, colour_mode::colour16, 15, 4, false, false, false, false, false},
        {0xCE, colour_mode::colour16, 14, 4, false, true, false, false, false},    // blink bit
        {0x1E, colour_mode::colour8, 6, 1, true, false, false, false, false},      // bright as bold
        {0x17, colour_mode::colour8, 7, 1, false, false, false, false, false},
        {0x70, colour_mode::mono, 7, 0, false, false, true, false, false},
        {0x07, colour_mode::mono, 7, 0, false, false, false, false, false},
        {0x0F, colour_mode::mono, 7, 0, true, false, false, false, false},
        {0x01, colour_mode::mono, 7, 0, false, false, false, true, false},
        {0x09, colour_mode::mono, 7, 0, true, false, false, true, false},
        {0x00, colour_mode::mono, 7, 0, false, false, false, false, true},
        {0x87, colour_mode::mono, 7, 0, false, true, false, false, false},
    };
    for (const auto& c : cases) {
        const cell_look l = terminal::look_of(c.attr, c.mode);
        SCOPED_TRACE(testing::Message() << std::hex << int(c.attr) << " mode " << int(c.mode));
        EXPECT_EQ(l.fg, c.fg);
        EXPECT_EQ(l.bg, c.bg);
        EXPECT_EQ(l.bold, c.bold);
        EXPECT_EQ(l.blink, c.blink);
        EXPECT_EQ(l.reverse, c.reverse);
        EXPECT_EQ(l.underline, c.underline);
        EXPECT_EQ(l.hidden, c.hidden);
    }
}

// The renderer writing to a file in place of a terminal.
struct Renderer : ::testing::Test {
    std::FILE* out = nullptr;
    std::FILE* in = nullptr;
    long seen = 0;
    void SetUp() override {
        setenv("LINES", "25", 1);
        setenv("COLUMNS", "80", 1);
        out = std::tmpfile();
        in = std::fopen("/dev/null", "r");
        ASSERT_TRUE(terminal::open(out, in, "xterm-256color")) << "no terminfo entry for xterm-256color";
        video::reset();
        video::set_renderer(&terminal::screen_renderer());
    }
    void TearDown() override {
        video::set_renderer(nullptr);
        terminal::close();
        if (out) std::fclose(out);
        if (in) std::fclose(in);
    }
    // The terminal changes size, as on SIGWINCH.
    void resize_to(int rows, int cols) {
        resize_term(rows, cols);
        video::repaint();
    }
    // Bytes written since the last call.
    std::string sent() {
        std::fflush(out);
        struct stat st{};
        fstat(fileno(out), &st);
        std::string bytes(static_cast<size_t>(st.st_size - seen), '\0');
        std::fseek(out, seen, SEEK_SET);
        const size_t got = std::fread(bytes.data(), 1, bytes.size(), out);
        bytes.resize(got);
        seen = st.st_size;
        return bytes;
    }
};

TEST_F(Renderer, EveryByteIsSentAsItsGlyphAndNoneRaw) {
    video::refresh();
    sent();
    for (int i = 0; i < 256; ++i) video::poke(2 + i / 64, 4 + i % 64, static_cast<uint8_t>(i), 0x1F);
    video::refresh();
    const std::string bytes = sent();
    for (int i = 1; i < 256; ++i) {
        if (i == ' ') continue;
        std::string glyph;
        video::append_utf8(glyph, video::cp437_to_unicode(static_cast<uint8_t>(i)));
        EXPECT_NE(bytes.find(glyph), std::string::npos) << "glyph of " << i;
    }
    // The terminal's own sequences use Esc and cursor moves; a cell's byte never
    // reaches it as a control character (no bell, no shift-out, no form feed).
    for (unsigned char b : bytes) {
        const bool allowed = b >= 0x20 || b == 0x1B || b == '\r' || b == '\n' || b == '\b' || b == '\t';
        EXPECT_TRUE(allowed) << "control byte " << int(b);
    }
}

TEST_F(Renderer, OnlyChangedCellsAndRepaintOnDemand) {
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c) video::poke(r, c, static_cast<uint8_t>('A' + (r + c) % 26), 0x17);
    video::refresh();
    const size_t full = sent().size();
    EXPECT_GT(full, 2000u);
    video::refresh();
    EXPECT_EQ(sent().size(), 0u);   // nothing changed: nothing sent
    video::poke(12, 40, 0xDB, 0x17);
    video::refresh();
    const std::string one = sent();
    EXPECT_NE(one.find("\xe2\x96\x88"), std::string::npos);   // the full block
    EXPECT_LT(one.size(), 64u);   // a cursor move, the colours and the glyph
    video::repaint();                // after a child program had the terminal
    EXPECT_GT(sent().size(), full / 2);
}


TEST(TerminalSettings, EscapeDelayFromTheSetting) {
    const struct {
        const char* setting;
        int ms;
    } cases[] = {
        {nullptr, terminal::default_escape_delay_ms}, {"", terminal::default_escape_delay_ms},
        {"100", 100}, {"1", 1}, {"2000", 2000},
        {"0", terminal::default_escape_delay_ms}, {"2001", terminal::default_escape_delay_ms},
        {"-5", terminal::default_escape_delay_ms}, {"abc", terminal::default_escape_delay_ms},
        {"40ms", terminal::default_escape_delay_ms},
    };
    for (const auto& c : cases)
        EXPECT_EQ(terminal::escape_delay_ms(c.setting), c.ms) << (c.setting ? c.setting : "(unset)");
    // Short enough not to be felt on the leave and cancel key.
    EXPECT_LE(terminal::default_escape_delay_ms, 30);
}

TEST(TerminalSettings, TerminalsThatCannotShowTheScreen) {
    const struct {
        const char* type;
        const char* why;   // part of the refusal, or null when usable
    } cases[] = {
        {nullptr, "TERM is not set"},
        {"", "TERM is not set"},
        {"dumb", "\"dumb\" cannot place the cursor"},
        {"xterm", nullptr},
        {"linux", nullptr},
        {"screen", nullptr},
        {"no-such-terminal-type", nullptr},   // tried as an xterm-like one
    };
    for (const auto& c : cases) {
        const std::string why = terminal::cannot_use(c.type);
        if (!c.why) {
            EXPECT_EQ(why, "") << c.type;
        } else {
            EXPECT_NE(why.find(c.why), std::string::npos) << (c.type ? c.type : "(unset)") << ": " << why;
            // Shown as "rptentry: WHY." on a terminal that may be 80 columns wide.
            std::string line;
            for (std::istringstream lines("rptentry: " + why + "."); std::getline(lines, line);)
                EXPECT_LT(line.size(), 80u) << line;
        }
    }
}

TEST_F(Renderer, ASmallTerminalShowsOnlyTheNoticeUntilResized) {
    TearDown();
    setenv("LINES", "20", 1);
    setenv("COLUMNS", "70", 1);
    out = std::tmpfile();
    in = std::fopen("/dev/null", "r");
    seen = 0;
    ASSERT_TRUE(terminal::open(out, in, "xterm-256color"));
    video::reset();
    video::set_renderer(&terminal::screen_renderer());
    video::poke(0, 0, 'Q', 0x17);
    video::poke(10, 10, 'Z', 0x17);
    video::refresh();
    const std::string small = sent();
    EXPECT_NE(small.find("needs 80 columns and 25 rows; the terminal has 70x20"), std::string::npos) << small;
    EXPECT_EQ(small.find('Z'), std::string::npos);   // none of the form
    resize_to(25, 80);
    const std::string big = sent();
    EXPECT_NE(big.find('Z'), std::string::npos);
    EXPECT_NE(big.find('Q'), std::string::npos);
}

// Bytes from opening a terminal to closing it, with a suspend and resume
// (a child program's turn) between.
std::string bytes_of_a_run(bool hold) {
    std::FILE* out = std::tmpfile();
    std::FILE* in = std::fopen("/dev/null", "r");
    EXPECT_TRUE(terminal::open(out, in, "xterm-256color"));
    if (hold) terminal::hold_alternate_screen();
    video::reset();
    video::set_renderer(&terminal::screen_renderer());
    video::poke(3, 3, 'A', 0x17);
    video::refresh();
    terminal::suspend();
    terminal::resume();
    video::set_renderer(nullptr);
    terminal::close();
    std::fflush(out);
    std::string bytes;
    std::rewind(out);
    for (int ch; (ch = std::fgetc(out)) != EOF;) bytes += static_cast<char>(ch);
    std::fclose(out);
    std::fclose(in);
    return bytes;
}

size_t count_of(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
    return n;
}

TEST(TerminalScreen, TheAlternateScreenHeldAcrossAChain) {
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    const std::string enter = "\x1b[?1049h", leave = "\x1b[?1049l";
    const struct {
        const char* what;
        bool hold;
        const char* held_variable;
        size_t enters, leaves;
    } cases[] = {
        // On its own a program leaves the alternate screen for a child and comes back.
        {"alone", false, nullptr, 2, 2},
        // The loader enters it once and leaves it only when it closes.
        {"holder", true, nullptr, 1, 1},
        // A program the loader runs neither leaves it nor (after starting) enters it.
        {"held", false, "1", 1, 0},
    };
    for (const auto& c : cases) {
        if (c.held_variable) setenv(terminal::screen_held_variable, c.held_variable, 1);
        else unsetenv(terminal::screen_held_variable);
        const std::string bytes = bytes_of_a_run(c.hold);
        EXPECT_EQ(count_of(bytes, enter), c.enters) << c.what;
        EXPECT_EQ(count_of(bytes, leave), c.leaves) << c.what;
        if (c.leaves) {
            EXPECT_GT(bytes.rfind(leave), bytes.rfind('A')) << c.what;
        }
    }
    unsetenv(terminal::screen_held_variable);
}

}  // namespace
