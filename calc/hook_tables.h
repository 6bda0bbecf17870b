// The three compiled-in tables that wire the form's rules to the page engine:
// the field-exit hooks (after a field is left), the field-entry hooks (before
// a field is entered) and the page hooks (after a page is drawn). A row names
// a page (menu letter, section letter, page from 0) and, for field hooks, a
// range of fields on it (from 0, inclusive).
#pragma once
#include <cstdint>
#include <span>

// (next field, key) -> the field to go to; -1 leaves the page forward, -2 backward.
using field_hook_fn = int (*)(int next_field, int key);
// (page, section); called after the page is drawn.
using page_hook_fn = void (*)(int page, int section);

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

// Returns next_field unchanged.
int no_hook(int next_field, int key);
// Does nothing.
void no_page_hook(int page, int section);

// The tables' working rows (the closing row of each is not part of the span).
std::span<const hook_row> field_exit_hooks();
std::span<const hook_row> field_entry_hooks();
std::span<const page_hook_row> page_hooks();
