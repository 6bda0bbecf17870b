// The six printed pages of the form as data: for every page a list of rows,
// each naming a field of the form, the page-image row and columns it takes and
// the format code that dresses its text; the page table that the page image
// reads; the PAK file names and the print menus' titles.
#pragma once
#include <array>
#include <cstdint>

#include "common/form.h"

// Format codes of a layout row.
enum format_code : uint8_t {
    fmt_plain = 0,         // the text as it is (after the number dressing)
    fmt_skip = 1,          // not printed; stands in the list only
    fmt_continue = 2,      // takes what did not fit on the previous printed row
    fmt_end = 3,           // ends the list
    fmt_center = 10,
    fmt_check = 11,        // "X" becomes the printer's check character
    fmt_commas_right = 12,
    fmt_zero = 13,
    fmt_percent = 14,
    fmt_dollar = 15,
    fmt_left = 16,
    fmt_right = 17,
    fmt_area = 18,
    fmt_commas_left = 19,
    fmt_net_mark_1 = 51,   // check mark of a net adjustment, comparable 1 to 3
    fmt_net_mark_2 = 52,
    fmt_net_mark_3 = 53,
    fmt_dep_amount = 59,   // depreciation amounts, printed by the "Print:" group
    fmt_gross_pct = 60,    // "Gross:" adjustment percentage, by the options screen
    fmt_net_pct = 61,      // "Net:  " adjustment percentage
};

// One row of a page layout. The field is named by its screen (from 1) and its
// item on that screen (from 1); both are 0 in the end row.
struct FFIELD {
    uint8_t row;
    uint8_t scol;
    uint8_t ecol;     // inclusive
    uint8_t format;
    uint8_t screen;
    uint8_t item;
    constexpr int width() const { return ecol - scol + 1; }
};

// The header of a page layout; this form sets only the need list (screen
// numbers from 1, ended by 0).
struct FPAGE {
    const uint8_t* need;
    uint8_t formpage;
    char sec_letter;
    uint8_t lines;
    uint8_t expando_f;
    uint8_t awt_index;
    const char* hdr;
};

struct page_entry {
    const FFIELD* fields = nullptr;
    const FPAGE* fpage = nullptr;
};

constexpr int page_table_size = 21;   // entry 0 unused, 1..6 the printed pages
constexpr int printed_pages = 6;
extern std::array<page_entry, page_table_size> page;

// The compiled-in layouts, page 1 to 6 at index 0 to 5.
extern const FFIELD* const layout_fields[printed_pages];
extern const FPAGE* const layout_pages[printed_pages];

// Entry 0 the form code, 1..12 the PAK file names.
extern std::array<const char*, 13> pak_names;
// Titles of the main, single page and configuration print menus.
extern std::array<const char*, 3> print_menu_titles;

// A field of the form by its screen and item (both from 1).
struct field_ref {
    uint8_t screen;
    uint8_t item;
};
constexpr int as_typed_field_count = 8;
// Right-text fields printed as typed: no thousands commas.
extern const field_ref as_typed_fields[as_typed_field_count];
bool prints_as_typed(const FFIELD& row);

// The field a row names in the print program's screen table; null for the end
// row or a row naming no field of the table.
field_item* ffield_item(const FFIELD& row);

// Empties every entry of the page table.
void clear_page_table();
// Unloads every screen, puts the six layouts into the page table, sets the
// menu titles and the PAK names.
void init_form_tables();
// A page number that can be printed: 1 to 20 with a layout.
bool page_defined(int n);
