// Shared set-up of the text field tests: a headless screen whose colour table
// maps colour index n to attribute 0x10 + n (so cells show the colour they were
// given, and cells never written show as '.'),
// a key queue, a bell counter and an exit routine that throws.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/memory.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "tests/support/screen_text.h"

namespace text_tests {

struct exit_called : std::runtime_error {
    int code;
    exit_called(int c, const char* t) : std::runtime_error(t), code(c) {}
};
inline void throwing_exit(int code, const char* text) { throw exit_called(code, text); }
inline void input_ended() { throw std::runtime_error("the keys ran out"); }

struct bell_counter : video::renderer {
    int bells = 0;
    void present(const video::cell*, int, int, bool) override {}
    void bell() override { ++bells; }
};

// Keys are waiting only once the redisplay has polled `after` times.
struct slow_source : keys::queue_source {
    int polls = 0;
    int after = 1 << 30;
    bool key_waiting() override { return ++polls > after && !words.empty(); }
    // A read waits for the next queued key however the polls went.
    int wait_key(int) override { return words.empty() ? -1 : 1; }
};

struct TextField : ::testing::Test {
    std::array<uint8_t, 16> identity_colours{};
    slow_source keyq;
    bell_counter bell;
    std::array<uint8_t, 4096> settings{};

    void SetUp() override {
        for (int i = 0; i < 16; ++i) identity_colours[static_cast<size_t>(i)] = static_cast<uint8_t>(0x10 + i);
        video::reset();
        video::set_renderer(&bell);
        bind_console_settings(identity_colours.data(), nullptr, nullptr);
        reset_window_stack();
        set_exit_routine(throwing_exit);
        keys::set_source(&keyq);
        keys::set_end_of_input_handler(input_ended);
        clear_pushed_keys();
        reset_text_field();
        reset_text_editor();
        reset_editor_hooks();
        settings.fill(0);
        settings[insert_mode_offset] = 1;
        bind_editor_settings(settings.data());
    }
    void TearDown() override {
        bind_editor_settings(nullptr);
        keys::set_source(nullptr);
        keys::set_end_of_input_handler(nullptr);
        video::set_renderer(nullptr);
        bind_console_settings(nullptr, nullptr, nullptr);
        set_exit_routine(nullptr);
    }

    void keys_in(std::initializer_list<key_code> list) {
        for (key_code k : list) keyq.words.push_back(k);
    }
    void type(const std::string& s) {
        for (char c : s) keyq.words.push_back(static_cast<uint8_t>(c));
    }

    // Colour indexes of n cells as hex digits.
    static std::string colours(int row, int col, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            const int a = video::at(row, col + i).attr;
            s += a < 0x10 ? '.' : "0123456789abcdef"[a & 15];
        }
        return s;
    }
    // The characters that show text (colours 5, 7 and 9), in reading order over rows.
    static std::string shown_text(int first_row, int last_row) {
        std::string s;
        for (int r = first_row; r <= last_row && r < video::rows; ++r)
            for (int c = 0; c < video::cols; ++c) {
                const int a = video::at(r, c).attr;
                if (a == 0x17 || a == 0x15 || a == 0x19) s += static_cast<char>(video::at(r, c).ch);
            }
        return s;
    }
    static std::string text() { return std::string(text_field.text_buffer.data()); }

    // Lays a field out on the page (its empty cells, then its text).
    static void lay_out(const text_layout_row& layout, const char* value, int marks = 1) {
        clear_pushed_keys();
        draw_text_underscores(layout, marks);
        SCREEN_CONVERT(layout);
        INIT_TEXT(value);
    }
};

}  // namespace text_tests
