// The screen table: one entry per screen in screen-number order, then the end
// entry, every one pointing at the one empty needed list.
#include "common/form/screens.h"

const uint8_t needed_list[1] = {0};

// The number is pasted into the names as written, so the leading zero matters: 07 gives
// screen_07_fields, while 7 would give screen_7_fields.
#define ENTRY_OF(nn) {screen_##nn##_fields, screen_##nn##_labels, 0, 0, 1, 0, nullptr, needed_list}

// Screen n sits at index n - 1. Leaving out an entry still compiles, but later screens move down
// one place and the tail is zero-filled.
screen_entry load_table[screen_count + 1] = {
    ENTRY_OF(01), ENTRY_OF(02), ENTRY_OF(03), ENTRY_OF(04), ENTRY_OF(05), ENTRY_OF(06),
    ENTRY_OF(07), ENTRY_OF(08), ENTRY_OF(09), ENTRY_OF(10), ENTRY_OF(11), ENTRY_OF(12),
    ENTRY_OF(13), ENTRY_OF(14), ENTRY_OF(15), ENTRY_OF(16), ENTRY_OF(17), ENTRY_OF(18),
    ENTRY_OF(19), ENTRY_OF(20), ENTRY_OF(21), ENTRY_OF(22), ENTRY_OF(23), ENTRY_OF(24),
    ENTRY_OF(25), ENTRY_OF(26), ENTRY_OF(27), ENTRY_OF(28), ENTRY_OF(29), ENTRY_OF(30),
    ENTRY_OF(31), ENTRY_OF(32), ENTRY_OF(33), ENTRY_OF(34), ENTRY_OF(35), ENTRY_OF(36),
    ENTRY_OF(37), ENTRY_OF(38), ENTRY_OF(39), ENTRY_OF(40), ENTRY_OF(41), ENTRY_OF(42),
    ENTRY_OF(43), ENTRY_OF(44), ENTRY_OF(45), ENTRY_OF(46), ENTRY_OF(47), ENTRY_OF(48),
    ENTRY_OF(49), ENTRY_OF(50), ENTRY_OF(51), ENTRY_OF(52), ENTRY_OF(53), ENTRY_OF(54),
    ENTRY_OF(55), ENTRY_OF(56), ENTRY_OF(57), ENTRY_OF(58), ENTRY_OF(59), ENTRY_OF(60),
    {nullptr, nullptr, 0, 0, 1, 0, nullptr, needed_list},
};
#undef ENTRY_OF

// Labels come before fields here, the reverse of ENTRY_OF.
#define LAYOUT_OF(nn) {screen_##nn##_labels, screen_##nn##_fields, screen_##nn##_frame, screen_##nn##_placeholder}

// Indexed like load_table but with no end entry, so loops must stop at screen_count.
const screen_layout screen_layouts[screen_count] = {
    LAYOUT_OF(01), LAYOUT_OF(02), LAYOUT_OF(03), LAYOUT_OF(04), LAYOUT_OF(05), LAYOUT_OF(06),
    LAYOUT_OF(07), LAYOUT_OF(08), LAYOUT_OF(09), LAYOUT_OF(10), LAYOUT_OF(11), LAYOUT_OF(12),
    LAYOUT_OF(13), LAYOUT_OF(14), LAYOUT_OF(15), LAYOUT_OF(16), LAYOUT_OF(17), LAYOUT_OF(18),
    LAYOUT_OF(19), LAYOUT_OF(20), LAYOUT_OF(21), LAYOUT_OF(22), LAYOUT_OF(23), LAYOUT_OF(24),
    LAYOUT_OF(25), LAYOUT_OF(26), LAYOUT_OF(27), LAYOUT_OF(28), LAYOUT_OF(29), LAYOUT_OF(30),
    LAYOUT_OF(31), LAYOUT_OF(32), LAYOUT_OF(33), LAYOUT_OF(34), LAYOUT_OF(35), LAYOUT_OF(36),
    LAYOUT_OF(37), LAYOUT_OF(38), LAYOUT_OF(39), LAYOUT_OF(40), LAYOUT_OF(41), LAYOUT_OF(42),
    LAYOUT_OF(43), LAYOUT_OF(44), LAYOUT_OF(45), LAYOUT_OF(46), LAYOUT_OF(47), LAYOUT_OF(48),
    LAYOUT_OF(49), LAYOUT_OF(50), LAYOUT_OF(51), LAYOUT_OF(52), LAYOUT_OF(53), LAYOUT_OF(54),
    LAYOUT_OF(55), LAYOUT_OF(56), LAYOUT_OF(57), LAYOUT_OF(58), LAYOUT_OF(59), LAYOUT_OF(60),
};
#undef LAYOUT_OF

// Screen numbers start at 1; one out of range counts as having no items.
int screen_item_count(int screen) {
    if (screen < 1 || screen > screen_count) return 0;
    int n = 0;
    // A null list gives 0. The end marker is not counted, and every non-null list needs one to
    // stop the walk.
    for (const field_item* f = load_table[screen - 1].fields; f && !f->is_end(); ++f) ++n;
    return n;
}

// Numbers items in one run across screens: if screens 1 and 2 hold 5 and 3 items, item 2 of screen
// 3 gets 5 + 3 + 2 = 10. Adding a field to a screen therefore shifts the numbers of all later
// screens. The item is not range-checked.
int value_number(int screen, int item) {
    int n = 0;
    for (int s = 1; s < screen && s <= screen_count; ++s) n += screen_item_count(s);
    return n + item;
}
