/*
 * Checks the emulated 25 by 80 text screen and the heap that enforces a byte budget. The screen
 * tests write cells directly or through teletype output and read them back singly or as
 * whole-screen dumps. Screen, cursor, bell count and heap budget are global, so tests that draw
 * begin with a reset and the heap test puts the old budget back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/heap.h"
#include "platform/video.h"

namespace {

TEST(Video, CodePage437Glyphs) {
    const struct {
        uint8_t ch;
        char32_t cp;
    } cases[] = {
        {0, U' '}, {1, U'\u263A'}, {7, U'\u2022'}, {'A', U'A'}, {0x7F, U'\u2302'}, {0x82, U'\u00E9'},
        {0x9C, U'\u00A3'}, {0xB0, U'\u2591'}, {0xB3, U'\u2502'}, {0xC4, U'\u2500'}, {0xDA, U'\u250C'},
        {0xD9, U'\u2518'}, {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xF8, U'\u00B0'}, {0xFB, U'\u221A'},
    };
    for (const auto& c : cases) EXPECT_EQ(video::cp437_to_unicode(c.ch), c.cp) << int(c.ch);
    // Starts at 1 because bytes 0 and 32 both show as a space, and a space converts back to 32.
    for (int b = 1; b < 256; ++b)   // every glyph finds its byte again
        EXPECT_EQ(video::unicode_to_cp437(video::cp437_to_unicode(static_cast<uint8_t>(b))), b == 32 ? 32 : b) << b;
    EXPECT_EQ(video::unicode_to_cp437(U'\u20AC'), -1);
}

TEST(Video, WritesClipAndScrollsStayInside) {
    video::reset();
    video::poke(-1, 0, 'x', 7);
    video::poke(25, 0, 'x', 7);
    video::poke(0, 80, 'x', 7);
    EXPECT_EQ(video::dump_text().find('x'), std::string::npos);
    video::poke(24, 79, 'z', 0x4F);
    // The region is cut to rows 20 to 24 and columns 70 to 79. Scrolling by one lifts the z from
    // row 24 to row 23, and the vacated bottom row takes attribute 0x11.
    video::scroll(20, 70, 40, 100, 1, 0x11);   // clipped to the screen
    EXPECT_EQ(video::at(23, 79).ch, 'z');
    EXPECT_EQ(video::at(24, 79).attr, 0x11);
}

TEST(Video, TeletypeOutput) {
    video::reset();
    video::set_cursor(24, 78);
    video::poke(0, 0, 'T', 7);
    video::teletype('a');
    video::teletype('b');        // the last column: the cursor wraps and the screen scrolls
    EXPECT_EQ(video::at(23, 78).ch, 'a');
    EXPECT_EQ(video::at(23, 79).ch, 'b');
    EXPECT_EQ(video::cursor_row(), 24);
    EXPECT_EQ(video::cursor_col(), 0);
    // The scroll pushed row 0 off the top, and the T with it.
    EXPECT_EQ(video::dump_text().find('T'), std::string::npos);
    video::teletype('\b');
    EXPECT_EQ(video::cursor_col(), 0);
    video::set_cursor(3, 10);
    video::teletype('\r');
    video::teletype('\n');
    EXPECT_EQ(video::cursor_row(), 4);
    EXPECT_EQ(video::cursor_col(), 0);
    // The count is a running total, so the test compares against its value just before the bell.
    // Byte 7 must leave the cell at the cursor blank.
    const int bells = video::bell_count();
    video::teletype(7);
    EXPECT_EQ(video::bell_count(), bells + 1);
    EXPECT_EQ(video::at(4, 0).ch, ' ');
}

TEST(Video, DumpsOfTextAndAttributes) {
    video::reset();
    video::poke(0, 0, 0xC9, 0x1E);
    video::poke(0, 1, 0x82, 0x07);
    const std::string text = video::dump_text();
    // Glyphs are dumped as multi-byte characters, so the first line covers 80 cells but is longer
    // than 80 bytes. The attribute dump uses two hex digits a cell, putting its first line break
    // at 160.
    EXPECT_EQ(text.substr(0, text.find('\n')), "\u2554\u00E9" + std::string(78, ' '));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
    const std::string attrs = video::dump_attrs();
    EXPECT_EQ(attrs.substr(0, 6), "1E0707");
    EXPECT_EQ(attrs.find('\n'), 160u);
}

TEST(HeapBudget, AllocationsStayInsideTheBudget) {
    const size_t old = heap::budget();
    heap::set_budget(100);
    void* a = heap::alloc(60);
    ASSERT_NE(a, nullptr);
    // 60 bytes are in use, so 50 more would make 110 and are refused, while 40 fill the budget of
    // 100 exactly.
    EXPECT_EQ(heap::alloc(50), nullptr);
    void* b = heap::alloc(40);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(heap::used(), 100u);
    heap::release(a);
    heap::release(nullptr);
    EXPECT_EQ(heap::used(), 40u);
    void* c = heap::alloc(60);
    EXPECT_NE(c, nullptr);
    // With 100 bytes in use, adding the largest size_t would wrap round to 99 and seem to fit; the
    // request must still be refused.
    EXPECT_EQ(heap::alloc(static_cast<size_t>(-1)), nullptr);
    heap::release(b);
    heap::release(c);
    EXPECT_EQ(heap::used(), 0u);
    heap::set_budget(old);
}

}  // namespace
