#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

}  // namespace
