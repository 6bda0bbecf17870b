// What the tests' headless screen shows, as text: the characters of its cells.
#pragma once
#include <string>

#include "platform/video.h"

// n characters from (row, col), cut at the screen's right edge; by default
// the whole row.
inline std::string screen_text(int row, int col = 0, int n = video::cols) {
    std::string s;
    for (int c = col; c < col + n && c < video::cols; ++c) s += static_cast<char>(video::at(row, c).ch);
    return s;
}

// The whole screen: every row's characters, each row ended by a line feed.
inline std::string screen_chars() {
    std::string s;
    for (int r = 0; r < video::rows; ++r) s += screen_text(r) + '\n';
    return s;
}
