// A screen table with the form's shape (60 screens, their item counts, 1934
// values, the sum of field lengths the swap file size implies) and a varied
// mix of kinds, for tests that need the whole form before its content exists
// or that want a table of their own.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "common/form.h"

namespace test_form {

constexpr std::array<int, 60> items_per_screen = {
    24, 8, 47, 63, 2, 53, 1, 1, 38, 13, 1, 41, 60, 45, 41, 1, 1, 1, 39, 3,
    30, 115, 48, 1, 1, 60, 1, 45, 81, 154, 2, 1, 4, 7, 8, 9, 53, 1, 1, 30,
    115, 48, 1, 1, 45, 81, 154, 1, 1, 1, 1, 1, 123, 35, 17, 43, 43, 43, 25, 20};
constexpr int total_length = 35234;   // sum of (length + 1) is 37168

struct table {
    std::vector<std::vector<field_item>> lists;
    std::vector<screen_entry> entries;
};

inline field_item make_field(field_kind kind, uint16_t length, int decimals = 0) {
    field_item f{};
    f.prompt = "";
    f.type = make_type(kind, kind == kind_adjustment ? 1 : 0);
    f.length = length;
    f.format = make_format(kind == kind_computed || kind == kind_display ? 8 : 6, decimals);
    return f;
}

inline field_item end_item() {
    field_item f{};
    f.type = end_of_list;
    return f;
}

// Screens with the given item counts; lengths follow a pattern of kinds.
inline table build(const std::vector<int>& counts, bool fix_total) {
    static const uint8_t empty_needed[1] = {0};
    struct pattern_row { field_kind kind; uint16_t length; int decimals; };
    static const pattern_row pattern[8] = {
        {kind_text, 20, 0},    {kind_number, 8, 0},     {kind_check, 1, 0},  {kind_computed, 10, 2},
        {kind_text, 20, 0},    {kind_adjustment, 6, 0}, {kind_display, 16, 0}, {kind_right, 12, 0},
    };
    table t;
    int sum = 0;
    for (size_t s = 0; s < counts.size(); ++s) {
        std::vector<field_item> list;
        for (int k = 0; k < counts[s]; ++k) {
            if (counts[s] == 1)
                list.push_back(make_field(kind_text, 400));
            else if (s == 59)
                list.push_back(make_field(kind_hidden, 50));
            else {
                const pattern_row& p = pattern[k % 8];
                list.push_back(make_field(p.kind, p.length, p.decimals));
            }
            sum += list.back().length;
        }
        t.lists.push_back(std::move(list));
    }
    // Spread what the total still lacks over the text fields, one character at a time.
    for (int gap = total_length - sum; fix_total && gap > 0;)
        for (auto& list : t.lists)
            for (auto& f : list)
                if (gap > 0 && f.kind() == kind_text && f.length < 400) {
                    ++f.length;
                    --gap;
                }
    for (auto& list : t.lists) list.push_back(end_item());
    for (auto& list : t.lists) {
        screen_entry e{};
        e.fields = list.data();
        e.group = 1;
        e.handle = -1;
        e.needed = empty_needed;
        t.entries.push_back(e);
    }
    screen_entry end{};
    end.needed = empty_needed;
    t.entries.push_back(end);
    return t;
}

inline table whole_form() { return build(std::vector<int>(items_per_screen.begin(), items_per_screen.end()), true); }

}  // namespace test_form
