// The rows of the hook tables: a row names a page (menu letter, section
// letter, page from 0) and, for field hooks, a range of fields on it (from 0,
// inclusive), with the handler that runs there.
#pragma once
#include <cstdint>

// (next field, key) -> the field to go to; -1 leaves the page forward, -2 backward.
using field_hook_fn = int (*)(int next_field, int key);
// Called after a page is drawn; it works from the page on screen (the
// position in the entry state), which is also what picks its row.
using page_hook_fn = void (*)();

struct hook_row {
    char menu;
    char section;
    uint8_t page;
    uint8_t first_field;
    uint8_t last_field;
    field_hook_fn handler;
};

struct page_hook_row {
    char menu;
    char section;
    uint8_t page;
    page_hook_fn handler;
};
