// The comparable grids: the listings, rental data and sales comparison pages,
// each in menu A (comparables 1 to 3) and menu B (4 to 6). A grid page holds
// the subject column and three comparable columns side by side; the sections
// of a grid share its screens and differ only in the column they edit. The
// two hooks here follow the cursor from column to column and page to page.
#pragma once
#include <array>

#include "common/form.h"

struct grid_row {
    int screen;                   // screen number, from 1 (identifies the page)
    int twin;                     // the same grid page in the other menu
    int menu;                     // 0 menu A, 1 menu B
    int kind;                     // grid_listings, grid_rental or grid_sales
    std::array<int, 5> bounds;    // first item of columns 1 to 4, then the end of the grid part
    std::array<int, 5> headers;   // header label of columns 1 to 4 (from index 1), -1 none
    std::array<char, 5> sections; // section letter of columns 1 to 4 (from index 1), 0 none
    int page;                     // the page within the grid's sections
};
constexpr int grid_listings = 0, grid_rental = 1, grid_sales = 2;
constexpr int grid_rows = 14;
extern const std::array<grid_row, grid_rows> grid_table;

// The subject item (from 0) each row of a comparable column stands for, -1 none.
struct row_map_entry {
    const signed char* entries;
    int count;
};
row_map_entry row_map(int kind, int page);

// The grid row of a page row of menu `menu` (or of `fields` when menu is -1); -1 none.
int grid_row_of_page(int menu, int page_row, const field_item* fields);
// The grid row of the page on screen; -1 none.
int current_grid_row();
// The column (1 to 4) an item lies in, 0 outside the grid part.
int grid_column_of(const grid_row& g, int item);
// A grid whose comparable columns all belong to one section.
bool one_section_grid(const grid_row& g);

// Field-entry hook: the column of the field entered becomes current.
int select_grid_column(int next_field, int key);
// Field-exit hook: moves between columns and over the grid's pages.
int move_in_grid(int next_field, int key);

// Runs the copy command or abbreviation typed into a grid field: "=" the
// subject's value of the row, "=n" comparable n's, "==" and "==n" the whole
// column on every page of the grid; one letter expands from the office's
// abbreviations in a text field.
void grid_copy_command(int field, const text_layout_row& layout);
// The page engine's grid steps from now on.
void use_comparable_grids();

// Alt-1 to Alt-6: the current comparable and comparable n change places on
// every page of the grid.
void swap_comp_columns(int key);
// Empties the current column on every page of the grid (computed fields show 0).
void clear_comp_column();
// Ctrl-F1 to Ctrl-F6: queues the keys that go to comparable n's column;
// 0 when nothing was queued.
int goto_comp(int key);
