// A test key queue that keeps the screen as it stood before each key was
// read, so a test can look at a window that is gone by the time the call returns.
#pragma once
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/video.h"

namespace test_keys {

// The screen's characters, one line of 80 per row.
inline std::string screen_chars() {
    std::string s;
    for (int r = 0; r < video::rows; ++r) {
        for (int c = 0; c < video::cols; ++c) s += static_cast<char>(video::at(r, c).ch);
        s += '\n';
    }
    return s;
}

// One row of a screen_chars text.
inline std::string screen_row(const std::string& screen, int row) {
    return screen.substr(static_cast<size_t>(row) * (video::cols + 1), video::cols);
}

struct watching_keys : keys::queue_source {
    std::vector<std::string> screens;
    bool read_key_word(uint16_t& word) override {
        screens.push_back(screen_chars());
        return queue_source::read_key_word(word);
    }
};

}  // namespace test_keys
