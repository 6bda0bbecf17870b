#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/memory.h"
#include "platform/keys.h"
#include "platform/video.h"

namespace {

struct exit_called : std::runtime_error {
    int code;
    exit_called(int c, const char* t) : std::runtime_error(t), code(c) {}
};
void throwing_exit(int code, const char* text) { throw exit_called(code, text); }

struct Console : ::testing::Test {
    void SetUp() override {
        video::reset();
        reset_window_stack();
        bind_console_settings(nullptr, nullptr, nullptr);
        set_exit_routine(throwing_exit);
        clear_pushed_keys();
    }
    void TearDown() override { set_exit_routine(nullptr); }
};

TEST_F(Console, ColourIndexWrapsAtSixteen) {
    put_text(1, 1, "x", 17);
    EXPECT_EQ(video::at(1, 1).attr, color_table()[1]);
}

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
    struct { int left, top, right, bottom; bool shadow; } cases[] = {
        {10, 5, 30, 10, true},
        {10, 5, 30, 24, false},
        {10, 5, 79, 10, false},
    };
    for (const auto& c : cases) {
        video::reset();
        draw_frame(c.left, c.top, c.right, c.bottom, "T", 9);
        const uint8_t a = color_table()[3];
        const uint8_t shadow = static_cast<uint8_t>(((a << 4) | (a >> 4)) & 0x7F);
        if (c.shadow) {
            EXPECT_EQ(video::at(c.bottom + 1, c.left + 1).attr, shadow);
            EXPECT_EQ(video::at(c.top + 1, c.right + 1).attr, shadow);
        } else if (c.bottom < 24) {
            EXPECT_EQ(video::at(c.bottom + 1, c.left + 1).attr, 7);
        }
    }
}

TEST_F(Console, FourNestedSavesRestoreExactlyAndAFifthEnds) {
    const rect_tlbr r{3, 3, 8, 30};
    std::string before[4];
    for (int i = 0; i < 4; ++i) {
        set_cursor(i + 1, i + 2);
        before[i] = video::dump_text() + video::dump_attrs();
        save_window(r);
        draw_frame(3, 3, 29, 7, "W", 9 + i % 2);
    }
    EXPECT_THROW(save_window(r), exit_called);
    for (int i = 3; i >= 0; --i) {
        restore_window(r);
        EXPECT_EQ(video::dump_text() + video::dump_attrs(), before[i]);
        EXPECT_EQ(video::cursor_row(), i + 1);
        EXPECT_EQ(video::cursor_col(), i + 2);
    }
}

TEST_F(Console, LineFeedSkipsItsCell) {
    put_text(2, 0, "ab\ncd", 1);
    EXPECT_EQ(video::at(2, 0).ch, 'a');
    EXPECT_EQ(video::at(2, 1).ch, 'b');
    EXPECT_EQ(video::at(2, 2).ch, ' ');
    EXPECT_EQ(video::at(2, 3).ch, 'c');
    EXPECT_EQ(video::at(2, 4).ch, 'd');
}

TEST(Keyboard, PushBackOrder) {
    clear_pushed_keys();
    push_key('A');
    push_key('B');
    push_key('C');
    EXPECT_EQ(get_key(), 'C');
    EXPECT_EQ(get_key(), 'B');
    EXPECT_EQ(get_key(), 'A');
    push_key_string("ABC");
    EXPECT_EQ(get_key(), 'A');
    EXPECT_EQ(get_key(), 'B');
    EXPECT_EQ(get_key(), 'C');
    for (int i = 0; i < 51; ++i) EXPECT_EQ(push_key('x'), 0);
    EXPECT_EQ(push_key('y'), 1);
    EXPECT_EQ(peek_pushed_key(), 'x');
    clear_pushed_keys();
}

TEST(Keyboard, WaitKeyInMapsAndBeeps) {
    keys::queue_source q;
    q.words = {0x3B00, 'x', 'a', 0x1C0D};
    keys::set_source(&q);
    clear_pushed_keys();
    const char set[] = {'A', 'R', '\r', 0};
    EXPECT_EQ(wait_key_in(set, 1), 'A');
    EXPECT_EQ(wait_key_in(set, 1), 13);
    const char fkeys[] = {static_cast<char>(0xBB), 0};
    q.words = {0x3B00};
    EXPECT_EQ(wait_key_in(fkeys, 0), 0xBB);
    keys::set_source(nullptr);
}

}  // namespace
