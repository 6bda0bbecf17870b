// A test key queue that keeps the screen as it stood before each key was
// read, so a test can look at a window that is gone by the time the call returns.
#pragma once
#include <string>
#include <vector>

#include "platform/keys.h"
#include "platform/video.h"
#include "tests/support/screen_text.h"

namespace test_keys {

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
