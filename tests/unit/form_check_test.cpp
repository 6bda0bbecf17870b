#include <gtest/gtest.h>

#include "common/form.h"

namespace {

constexpr int expected_items[screen_count] = {
    24, 8,  47, 63, 2,  53, 1,  1,  38, 13, 1,   41, 60, 45, 41, 1,  1,  1,  39, 3,
    30, 115, 48, 1,  1,  60, 1,  45, 81, 154, 2,  1,  4,  7,  8,  9,  53, 1,  1,  30,
    115, 48, 1,  1,  45, 81, 154, 1, 1,  1,  1,  1,  123, 35, 17, 43, 43, 43, 25, 20,
};

TEST(FormCheck, ItemsPerScreenAndValueNumbers) {
    int total = 0;
    for (int s = 1; s <= screen_count; ++s) {
        EXPECT_EQ(screen_item_count(s), expected_items[s - 1]) << "screen " << s;
        total += screen_item_count(s);
    }
    EXPECT_EQ(total, value_count);
    EXPECT_EQ(value_number(60, 0), 1914);
    EXPECT_EQ(load_table[screen_count].fields, nullptr);
    EXPECT_EQ(load_table[screen_count].needed, needed_list);
}

}  // namespace
