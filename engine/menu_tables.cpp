// The menu table, the two page tables and field identifiers.
#include <array>
#include <cstdio>
#include <cstring>

#include "engine/entry_state.h"
#include "engine/menu_tables.h"

// Entries start null, so a caller must test an entry before calling it.
menu_calls menu_steps;

namespace {

// Here screen counts from 1. Several pages can share one screen: sections I, J, K and L of menu A
// each list 21, 22 and 23, so their rows point at the same field lists.
struct page_spec {
    char section;
    int screen;
};

// Menu A: 55 pages.
constexpr page_spec menu_a_spec[menu_a_pages] = {
    {'A', 1},  {'A', 2},  {'B', 3},  {'B', 4},  {'B', 5},  {'C', 6},  {'C', 7},  {'D', 8},
    {'E', 9},  {'E', 10}, {'E', 11}, {'F', 12}, {'F', 53}, {'F', 13}, {'F', 14}, {'F', 15},
    {'F', 16}, {'G', 17}, {'G', 18}, {'H', 19}, {'H', 20}, {'I', 21}, {'I', 22}, {'I', 23},
    {'J', 21}, {'J', 22}, {'J', 23}, {'K', 21}, {'K', 22}, {'K', 23}, {'L', 21}, {'L', 22},
    {'L', 23}, {'M', 24}, {'M', 25}, {'O', 26}, {'O', 27}, {'P', 28}, {'P', 29}, {'P', 30},
    {'Q', 28}, {'Q', 29}, {'Q', 30}, {'R', 28}, {'R', 29}, {'R', 30}, {'S', 28}, {'S', 29},
    {'S', 30}, {'T', 31}, {'T', 32}, {'U', 33}, {'V', 34}, {'V', 35}, {'V', 36},
};

// Menu B: 36 pages.
constexpr page_spec menu_b_spec[menu_b_pages] = {
    {'A', 37}, {'A', 38}, {'A', 39}, {'B', 40}, {'B', 41}, {'B', 42}, {'C', 40}, {'C', 41},
    {'C', 42}, {'D', 40}, {'D', 41}, {'D', 42}, {'E', 43}, {'E', 44}, {'F', 45}, {'F', 46},
    {'F', 47}, {'G', 45}, {'G', 46}, {'G', 47}, {'H', 45}, {'H', 46}, {'H', 47}, {'I', 48},
    {'I', 49}, {'I', 50}, {'I', 51}, {'I', 52}, {'J', 53}, {'K', 54}, {'L', 55}, {'M', 56},
    {'M', 57}, {'M', 58}, {'O', 59}, {'P', 60},
};

// The extra row is the closing row. The arrays start zeroed, and ensure_page_tables relies on that
// to tell whether they have been filled.
std::array<page_row_entry, menu_a_pages + 1> page_table_a{};
std::array<page_row_entry, menu_b_pages + 1> page_table_b{};

// N is deduced from spec alone, which ties the table to exactly one row more than the spec has.
template <size_t N>
void fill(std::array<page_row_entry, N + 1>& table, const page_spec (&spec)[N]) {
    for (size_t i = 0; i < N; ++i) {
        const screen_layout& s = screen_layouts[spec[i].screen - 1];
        table[i] = page_row_entry{spec[i].section, s.labels, s.fields, &s.frame, text_layout.data()};
    }
    // Section 0 marks the end; count_pages stops there.
    table[N] = page_row_entry{0, nullptr, nullptr, nullptr, nullptr};
}

// A section letter in the first row of table A means both tables are filled, so repeated calls
// cost one test.
void ensure_page_tables() {
    if (page_table_a[0].section) return;
    fill(page_table_a, menu_a_spec);
    fill(page_table_b, menu_b_spec);
}

}  // namespace

// These rows hold the arrays' addresses, which are valid before the arrays are filled. Go through
// menu_pages or make_menu_current to be sure of filled rows.
const menu_row menu_table[menu_count] = {
    {"ABCDEFGHIJKLMOPQRSTUV", "", "", page_table_a.data(), 'A'},
    {"ABCDEFGHIJKLMOP", "", "", page_table_b.data(), 'B'},
};

bool valid_menu(int menu) { return menu >= 0 && menu < menu_count; }

std::span<const page_row_entry> menu_pages(int menu) {
    ensure_page_tables();
    if (menu == 0) return {page_table_a.data(), menu_a_pages};
    if (menu == 1) return {page_table_b.data(), menu_b_pages};
    return {};
}

// An invalid menu leaves the state as it was. The page row and page number are not touched, so a
// caller that changes menu has to set them itself.
void make_menu_current(int menu) {
    if (!valid_menu(menu)) return;
    ensure_page_tables();
    const menu_row& m = menu_table[menu];
    entry.current_menu = menu;
    entry.sections = m.sections;
    entry.further_1 = m.further_1;
    entry.further_2 = m.further_2;
    entry.pages = m.pages;
    entry.menu_letter = m.letter;
}

bool is_section_letter(int key) {
    // The range is tested before the cast because an extended code such as 0x1E41 would be cut
    // down to 'A'.
    if (key <= 0 || key > 0x7F) return false;
    const char c = static_cast<char>(key);
    return entry.sections.find(c) != std::string::npos || entry.further_1.find(c) != std::string::npos;
}

// Compares addresses, not contents, so pages that share a screen give the same index.
int screen_of_fields(const field_item* fields) {
    for (int i = 0; i < screen_count; ++i)
        if (load_table[i].fields == fields) return i;
    return -1;
}

std::string make_field_id(int menu, int section, int page, int item) {
    char t[32];
    std::snprintf(t, sizeof t, "%c%c-%d-%d", valid_menu(menu) ? menu_letters[menu] : '?', static_cast<char>(section),
                  page + 1, item + 1);
    return t;
}

bool resolve_field_id(const char* id, field_place& out) {
    out = field_place{};
    if (!id || std::strlen(id) < 6) return false;
    const char* m = std::strchr(menu_letters, id[0]);
    if (!m || !id[0]) return false;
    const int menu = static_cast<int>(m - menu_letters);
    const char section = id[1];
    int page = 0, item = 0;
    char rest = 0;
    // A third conversion would mean text after the item number, so exactly two are accepted.
    if (id[2] != '-' || std::sscanf(id + 3, "%d-%d%c", &page, &item, &rest) != 2 || page < 1 || item < 1) return false;
    std::span<const page_row_entry> rows = menu_pages(menu);
    int seen = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        // Only rows of the wanted section are counted: "AB-2-1" passes row 2 as B's first page and
        // stops at row 3.
        if (rows[r].section != section || ++seen != page) continue;
        const int screen = screen_of_fields(rows[r].fields);
        if (screen < 0 || item > screen_item_count(screen + 1)) return false;
        out = field_place{menu, static_cast<int>(r), screen, item - 1, value_number(screen + 1, item - 1)};
        return true;
    }
    return false;
}
