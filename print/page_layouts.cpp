/*
 * Keeps the table that ties page numbers to their layouts, and finds the form field that a layout
 * row names. The table starts empty, so page_defined is false for a page until init_form_tables or
 * other code fills its entry.
 */
#include "print/page_layouts.h"

#include "common/screen_store.h"
#include "print/print_state.h"

std::array<page_entry, page_table_size> page{};

std::array<const char*, 13> pak_names{};
std::array<const char*, 3> print_menu_titles{};

field_item* ffield_item(const FFIELD& row) {
    // Checked first because the screen number indexes the tables below; both numbers count from 1,
    // and the 0 of an end row fails here.
    if (row.screen < 1 || row.screen > screen_count || row.item < 1) return nullptr;
    if (row.item > screen_item_count(row.screen)) return nullptr;
    field_item* fields = load_table[row.screen - 1].fields;
    return fields ? &fields[row.item - 1] : nullptr;
}

bool prints_as_typed(const FFIELD& row) {
    for (const field_ref& f : as_typed_fields)
        if (f.screen == row.screen && f.item == row.item) return true;
    return false;
}

void clear_page_table() { page.fill(page_entry{}); }

bool page_defined(int n) { return n >= 1 && n < page_table_size && page[static_cast<size_t>(n)].fields; }

void init_form_tables() {
    if (phooks.unload_all_screens) phooks.unload_all_screens();
    else unload_all_screens();
    // Sets entries 1 to 6; entries 7 to 20 keep what they held.
    for (int i = 0; i < printed_pages; ++i) page[static_cast<size_t>(i + 1)] = {layout_fields[i], layout_pages[i]};
    print_menu_titles = {"*** MAIN PRINT-MENU [2-4 Form] ***", "*** SINGLE PAGE PRINT-MENU [2-4 Form] ***",
                         "*** CONFIGURATION PRINT-MENU [2-4 Form] ***"};
    pak_names = {"2-4",       "2-4-A.PAK", "2-4-B.PAK", "2-4-C.PAK", "2-4-D.PAK", "2-4-E.PAK", "2-4-F.PAK",
                 "2-4-G.PAK", "2-4-H.PAK", "2-4-I.PAK", "2-40.PAK",  "2-4-Q.PAK", "2-4-X.PAK"};
}
