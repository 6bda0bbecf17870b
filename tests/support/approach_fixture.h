// The calculation tests' set-up with the shipped office's zero texts (display
// styles 1 and 2 show a zero as "0", styles 0 and 3 as an empty field), so
// that results read as the appraiser sees them, and the screen's cells.
#pragma once
#include <cstring>
#include <string>

#include "calc/calc_test_fixture.h"

namespace approach_test {

struct fixture : calc_test::Calc {
    void SetUp() override {
        Calc::SetUp();
        std::memcpy(block.data() + lb::screen_zero(1), "0", 1);
        std::memcpy(block.data() + lb::screen_zero(2), "0", 1);
        bind_zero_texts(block.data() + lb::at(lb::zero_texts));
    }
    void TearDown() override {
        bind_zero_texts(nullptr);
        Calc::TearDown();
    }
    // n characters of the screen from row, column.
    static std::string cells(int row, int column, int n) {
        std::string s;
        for (int c = column; c < column + n; ++c) s += static_cast<char>(video::at(row, c).ch);
        return s;
    }
};

}  // namespace approach_test
