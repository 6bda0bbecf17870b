// Navigation: the menu table and the two page tables, field identifiers, and
// the steps of the menus that other parts of the program provide.
#pragma once
#include <span>
#include <string>

#include "common/form.h"

constexpr int menu_count = 2;
constexpr char menu_letters[] = "AB";
extern const menu_row menu_table[menu_count];
constexpr int menu_a_pages = 55;
constexpr int menu_b_pages = 36;
constexpr int chooser_screen = 99;

// The page table of a menu (without its end row).
std::span<const page_row_entry> menu_pages(int menu);
// Set the current menu and copy its navigation state.
void make_menu_current(int menu);
bool valid_menu(int menu);
// A section letter of the current menu (or one of its further letters 1).
bool is_section_letter(int key);
// Index in the screen table of a field list; -1 when none has it.
int screen_of_fields(const field_item* fields);

// A field identifier resolved: the page row, the screen (0-based), the item
// (0-based) and the value's number in the report file.
struct field_place {
    int menu = -1;
    int page_row = -1;
    int screen = -1;
    int item = -1;
    int value = -1;
};
// "AA-1-23" -> its place; false when it names no field of the form.
bool resolve_field_id(const char* id, field_place& out);
// The identifier of an item (from 0) on the current page.
std::string make_field_id(int menu, int section, int page, int item);

// Steps other parts of the program provide; until they are there, a null
// entry does nothing.
struct menu_calls {
    void (*drawing_menu)() = nullptr;
    // The section editor opened from the list: buffer, section row, 1, -1.
    int (*open_addendum_section)(char* buffer, int section, int from_list, int line) = nullptr;
    // Start-up after the drawing ("DRAW") or sketch ("KITE") program.
    void (*bring_in_dimensions)(const char* word) = nullptr;
};
extern menu_calls menu_steps;
