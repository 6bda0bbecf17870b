// The sales comparison grid's adjustments: each comparable's adjustment
// entries (dollar amounts or percentages of its sales price) summed into its
// net adjustment, gross and net adjustment percentages and adjusted sales
// price, with every adjustment and total over the office's limits marked.
#pragma once
#include <array>
#include <initializer_list>

#include "calc/hook_tables.h"
#include "common/form.h"

// The pages of the sales grid: grid rows 8 to 10 are menu A's pages 1 to 3
// (comparables 1 to 3), rows 11 to 13 menu B's (comparables 4 to 6).
struct sales_grid_page {
    int row;                    // the grid row
    int menu;                   // 0 menu A, 1 menu B
    int page;                   // 0 to 2
    int screen;                 // screen number, from 1
    std::array<int, 5> bounds;  // first item of columns 1 to 4, then the end of the grid part
};
constexpr int first_sales_row = 8;
// Taken from the comparable grids' table.
extern const std::array<sales_grid_page, 6> sales_grid_pages;
// The grid page of a grid row, or of a menu and page; null when none.
const sales_grid_page* sales_page_of_row(int row);
const sales_grid_page* sales_page(int menu, int page);
// The sales grid page on screen, null when another page is shown.
const sales_grid_page* shown_sales_page();
// The column (1 to 4) an item lies in, 0 outside the grid part.
int sales_column_of(const sales_grid_page& p, int item);

// Items (from 0) of the sales grid.
namespace sales_item {
constexpr int subject_price = 2;       // page 1
constexpr int subject_gba = 7;         // page 2
constexpr int price_box_2 = 68;        // the subject price box of page 2
constexpr int price_box_3 = 141;       // and of page 3
constexpr int totals_2 = 69;           // first total of comparable column 2 on page 2
constexpr int totals_3 = 142;          // and on page 3
// A column's sales price on page 1; its ratio fields follow it.
constexpr int price(int column) { return column == 1 ? subject_price : 9 + 12 * (column - 2) + 5; }
}  // namespace sales_item

// Screen numbers of other pages the calculations read.
constexpr int options_screen = 59;

// Make the listed screens (numbers from 1) resident together.
void make_resident(std::initializer_list<int> screens);
// The current page's screens resident again (nothing without a page table).
void restore_current_page();
// The screen number on screen, 0 when none.
int shown_screen();

// An adjustment amount into its field: formatted by the field with an
// explicit '+' when the office's plus-sign option is set, keeping the
// thousands form of the text read last.
void set_adjustment_amount(field_item& f, double amount);

void parse_adjustment(const char* text, double price, double& amount, double& percent, bool& is_percent);
// The field-exit hook of the sales grid pages; with key -3 the first argument
// is a grid row of the grid and the current grid column is recomputed.
int recalc_sales_adjustments(int next_field, int key);
