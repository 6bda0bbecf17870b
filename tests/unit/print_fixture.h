// Test support for the print program: a throwing exit routine, a key source
// that records the screen each time a key is read, and a bell counter.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/memory.h"
#include "platform/keys.h"
#include "platform/video.h"
#include "print/message_box.h"
#include "print/pak_reader.h"
#include "print/print_state.h"
#include "print/printer_config.h"
#include "tests/support/screen_text.h"

namespace print_test {

// A fresh print state, an empty PAK table and a printer table of two rows.
inline void reset_print_tables(const pconfig_row& first, const pconfig_row& second) {
    reset_print_state();
    clear_pak_table();
    pak_io = pak_reader_state{};
    pak_io.kind_count = 4;
    pak_io.feed_count = 2;
    paper = paper_tables{};
    paper.printer_count = 2;
    paper.pconfig[1] = first;
    paper.pconfig[2] = second;
}

struct program_exit : std::runtime_error {
    int code;
    std::string text;
    program_exit(int c, const char* t) : std::runtime_error(t ? t : ""), code(c), text(t ? t : "") {}
};
inline void throwing_exit(int code, const char* text) { throw program_exit(code, text); }

// Keys for the program; every read first records the screen as it stands.
struct recording_source : keys::source {
    std::deque<uint16_t> words;
    std::vector<std::string> screens;
    bool key_waiting() override { return !words.empty(); }
    bool read_key_word(uint16_t& word) override {
        screens.push_back(screen_chars());
        if (words.empty()) return false;
        word = words.front();
        words.pop_front();
        return true;
    }
    std::string last_screen() const { return screens.empty() ? std::string() : screens.back(); }
    // Row r (0..24) of a recorded screen.
    static std::string row(const std::string& screen, int r) {
        size_t pos = 0;
        for (int i = 0; i < r; ++i) pos = screen.find('\n', pos) + 1;
        return screen.substr(pos, screen.find('\n', pos) - pos);
    }
};

struct bell_counter : video::renderer {
    int bells = 0;
    void present(const video::cell*, int, int, bool) override {}
    void bell() override { ++bells; }
};

struct fixture : ::testing::Test {
    recording_source keys_in;
    bell_counter screen;
    void SetUp() override {
        video::reset();
        reset_window_stack();
        bind_console_settings(nullptr, nullptr, nullptr);
        set_exit_routine(throwing_exit);
        clear_pushed_keys();
        keys::set_source(&keys_in);
        keys::set_end_of_input_handler([] {});
        video::set_renderer(&screen);
        reset_print_state();
        install_critical_error_handler(false);
    }
    void TearDown() override {
        set_exit_routine(nullptr);
        keys::set_source(nullptr);
        video::set_renderer(nullptr);
        clear_pushed_keys();
    }
    void keys(std::initializer_list<uint16_t> k) { keys_in.words.insert(keys_in.words.end(), k); }
    // The text of the message box on a recorded screen: its rows joined by
    // the blank each row break passed over.
    static std::string box_text_of(const std::string& screen) {
        std::string all;
        for (int r = 11; r < 24; ++r) {
            const std::string row = recording_source::row(screen, r);
            if (static_cast<uint8_t>(row[5]) != 179) break;
            std::string t = row.substr(6, 68);
            while (!t.empty() && t.back() == ' ') t.pop_back();
            if (!all.empty()) all += ' ';
            all += t;
        }
        return all;
    }
    std::string box_text() const { return box_text_of(keys_in.last_screen()); }
};

}  // namespace print_test
