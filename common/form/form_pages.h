// The pages of both menus in menu order, each with its screen and the fixed
// decoration drawn after the page frame: extra boxes, divider lines and, on the
// comparable grid pages, the grid column and the field the page opens at.
#pragma once
#include <cstdint>
#include <span>

struct page_box {
    uint8_t top, left, bottom, right;
};
struct page_divider {
    uint8_t row, col, kind, length;  // kind 1 horizontal to the right, 0 vertical downward
};

struct form_page {
    char menu;        // 'A' or 'B'
    char section;     // section letter
    int page;         // page within the section, from 1
    int screen;       // screen number, from 1
    std::span<const page_box> boxes;
    std::span<const page_divider> dividers;
    int grid_column;  // 0 none, 1 subject, 2 to 4 comparables
    int arrival;      // item (from 0) a grid page opens at going forward, -1 none
};

// Every page of menu A (55) and menu B (36).
std::span<const form_page> form_pages();

// The comparable grid screens, whose prompts are help lines shown only while
// their field is edited.
bool is_grid_screen(int screen);
