/*
 * Describes the side-by-side comparable columns in one table, grid_table, and builds cursor
 * movement, copying, swapping and clearing on it. Each operation first finds the table row of the
 * page on screen by comparing field pointers, then uses that row's bounds to turn an item index
 * into a column and back. The current column lives in entry.grid_column, while entry.column_start,
 * field_count, current_section and current_page are derived from it and must change together.
 * Operations on a whole column visit the rows of the same kind, and reach comparables of the other
 * menu through twin. Item indexes count from 0, but form_field takes them from 1.
 */
#include "calc/comparable_grids.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "engine/field_values.h"
#include "engine/hook_dispatch.h"
#include "calc/sales_adjustments.h"
#include "common/field_number.h"
#include "common/keyboard.h"
#include "common/loader_block.h"
#include "engine/entry_state.h"
#include "engine/menu_tables.h"
#include "engine/page_driver.h"
#include "engine/page_engine.h"
#include "engine/text_layout.h"

namespace {

// Marks an absent entry, both for a column without a header label and for a comparable row without
// a subject item.
constexpr int N = -1;
constexpr int header_colour = 5;
constexpr int key_ctrl_e = 0x05, key_ctrl_x = 0x18;

}  // namespace

// Constant-initialized: other tables are built from it at start-up.
constinit const std::array<grid_row, grid_rows> grid_table{{
    {6, 37, 0, grid_listings, {0, 11, 25, 39, 53}, {N, 3, 4, 5, 6}, {0, 'C', 'C', 'C', 'C'}, 0},
    {37, 6, 1, grid_listings, {0, 11, 25, 39, 53}, {N, N, 4, 5, 6}, {0, 0, 'A', 'A', 'A'}, 0},
    {21, 40, 0, grid_rental, {0, 6, 14, 22, 30}, {N, 3, 4, 5, 6}, {0, 'I', 'J', 'K', 'L'}, 0},
    {22, 41, 0, grid_rental, {0, 25, 55, 85, 115}, {N, 2, 3, 4, 5}, {0, 'I', 'J', 'K', 'L'}, 1},
    {23, 42, 0, grid_rental, {0, 12, 24, 36, 48}, {N, 2, 3, 4, 5}, {0, 'I', 'J', 'K', 'L'}, 2},
    {40, 21, 1, grid_rental, {0, 6, 14, 22, 30}, {N, N, 4, 5, 6}, {0, 0, 'B', 'C', 'D'}, 0},
    {41, 22, 1, grid_rental, {0, 25, 55, 85, 115}, {N, N, 3, 4, 5}, {0, 0, 'B', 'C', 'D'}, 1},
    {42, 23, 1, grid_rental, {0, 12, 24, 36, 48}, {N, N, 3, 4, 5}, {0, 0, 'B', 'C', 'D'}, 2},
    {28, 45, 0, grid_sales, {0, 9, 21, 33, 45}, {N, 3, 4, 5, 6}, {0, 'P', 'Q', 'R', 'S'}, 0},
    {29, 46, 0, grid_sales, {0, 8, 28, 48, 68}, {N, 2, 3, 4, 5}, {0, 'P', 'Q', 'R', 'S'}, 1},
    {30, 47, 0, grid_sales, {0, 27, 65, 103, 141}, {N, 2, 3, 4, 5}, {0, 'P', 'Q', 'R', 'S'}, 2},
    {45, 28, 1, grid_sales, {0, 9, 21, 33, 45}, {N, N, 4, 5, 6}, {0, 0, 'F', 'G', 'H'}, 0},
    {46, 29, 1, grid_sales, {0, 8, 28, 48, 68}, {N, N, 3, 4, 5}, {0, 0, 'F', 'G', 'H'}, 1},
    {47, 30, 1, grid_sales, {0, 27, 65, 103, 141}, {N, N, 3, 4, 5}, {0, 0, 'F', 'G', 'H'}, 2},
}};

namespace {

// Indexed by the row within a comparable column, so each array must have as many entries as that
// page's comparable columns have items: 14 here, from bounds 11 to 25. Each value is an item index
// in the subject column, so it must stay below bounds[1].
constexpr signed char listings_0[] = {0, 1, N, N, N, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr signed char rental_0[] = {0, 1, N, N, 2, 3, 4, 5};
constexpr signed char rental_1[] = {0,  1,  2,  3,  4,  N,  5,  6,  7,  8,  9,  10, 11, 12, N,
                                    13, 14, 15, 16, N,  17, 18, 19, 20, N,  21, 22, 23, 24, N};
constexpr signed char rental_2[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr signed char sales_0[] = {0, 1, N, N, N, 2, 3, 4, 5, 6, 7, 8};
// The subject column has 8 items against 20 in a comparable column. Item 32 of screen 29 is row
// (32 - 8) % 20 = 4 and maps to subject item 0, while item 33 is row 5 and has no subject item.
constexpr signed char sales_1[] = {N, N, N, N, 0, N, 1, N, 2, N, 3, N, 4, N, 5, N, 6, N, 7, N};
constexpr signed char sales_2[] = {0,  1,  2,  3,  4,  N,  5,  6,  7,  8,  9, N,  10, 11, 12, 13, 14, N, 15,
                                   16, 17, 18, 19, N,  20, N,  21, N,  22, N, 23, N,  24, N,  25, N,  26, N};

// Takes the array by reference so that its length is deduced; passed as a pointer, the count would
// be lost.
template <size_t n>
constexpr row_map_entry entry_of(const signed char (&a)[n]) {
    return {a, static_cast<int>(n)};
}

// Screen numbers start at 1 and load_table at 0.
const field_item* fields_of_screen(int screen) { return load_table[screen - 1].fields; }

// The grid row of a page row of the current menu; -1 none (or outside the table).
int grid_row_at(int page_row) {
    if (!entry.pages || page_row < 0) return -1;
    // Checks each row up to the one asked for, because the page list ends at a row with section 0.
    // Callers pass page_row + 1 and page_row - 1 freely and get -1 beyond either end.
    for (int r = 0; r <= page_row; ++r)
        if (!entry.pages[r].section) return -1;
    return grid_row_of_page(-1, 0, entry.pages[page_row].fields);
}

// Falls back to row 0 when the menu has no such section. Callers add the page number to the
// result, so they count on a section's pages lying one after another.
int first_row_of_section(int section) {
    int r = 0;
    while (entry.pages[r].section && entry.pages[r].section != section) ++r;
    return entry.pages[r].section ? r : 0;
}

// Sections of a grid share screens, so one field table can occur in several page rows. This gives
// the first of them, or the current row when there is none.
int first_row_with(const field_item* fields) {
    for (int r = 0; entry.pages[r].section; ++r)
        if (entry.pages[r].fields == fields) return r;
    return entry.page_row;
}

// Counterpart of first_row_with: it scans the whole list and keeps the last match.
int last_row_with(const field_item* fields) {
    int last = entry.page_row;
    for (int r = 0; entry.pages[r].section; ++r)
        if (entry.pages[r].fields == fields) last = r;
    return last;
}

void show_header(const grid_row& g, int column, bool highlighted) {
    // The header index is -1 for the subject column, and in the menu B rows for the first
    // comparable column too, so nothing is drawn for those.
    const int h = g.headers[column];
    if (h < 0) return;
    const label_item& l = load_table[g.screen - 1].labels[h];
    display_text(l.row, l.col, l.text, highlighted ? header_colour : l.colour);
}

// The column's place, section and page become the navigation state. Menu B's
// subject column is a read-only copy and belongs to no section: the section
// stays as it was.
void make_column_current(const grid_row& g, int column) {
    entry.column_start = g.bounds[column - 1];
    entry.field_count = g.bounds[column];
    if (g.sections[column]) entry.current_section = g.sections[column];
    entry.current_page = g.page;
}

// The lowest column the cursor flows back into within a one-section grid.
int lowest_column(const grid_row& g) { return g.sections[1] ? 1 : 2; }

// Keys that carry the cursor out of the end of a column. move_in_grid acts on them only when the
// next field is at or past entry.field_count.
bool is_forward_key(int key) {
    return key == key::enter || key == key::f9 || key == key::down || key == key_ctrl_x;
}
// Besides the upward keys, a key of -1 counts as backward here, although select_grid_column treats
// that same value as a reason to leave the navigation state alone.
bool is_backward_key(int key) { return key == key::f5 || key == key::up || key == key_ctrl_e || key == -1; }

}  // namespace

row_map_entry row_map(int kind, int page) {
    static const row_map_entry maps[3][3] = {
        {entry_of(listings_0), {nullptr, 0}, {nullptr, 0}},
        {entry_of(rental_0), entry_of(rental_1), entry_of(rental_2)},
        {entry_of(sales_0), entry_of(sales_1), entry_of(sales_2)},
    };
    // Kinds and pages outside the table, like the two missing listings pages, give a null pointer
    // with count 0, so check before indexing entries.
    if (kind < 0 || kind > 2 || page < 0 || page > 2) return {nullptr, 0};
    return maps[kind][page];
}

int grid_row_of_page(int menu, int page_row, const field_item* fields) {
    // With a menu given, the fields argument is ignored and replaced by that menu's page; with -1,
    // page_row is ignored and fields alone decides.
    if (menu >= 0) {
        if (!valid_menu(menu)) return -1;
        const auto pages = menu_pages(menu);
        if (page_row < 0 || static_cast<size_t>(page_row) >= pages.size()) return -1;
        fields = pages[static_cast<size_t>(page_row)].fields;
    }
    if (!fields) return -1;
    // A page is recognised by the address of its field table, not by its contents, so fields must
    // come from load_table or from a page list pointing to the same tables.
    for (int r = 0; r < grid_rows; ++r)
        if (fields_of_screen(grid_table[static_cast<size_t>(r)].screen) == fields) return r;
    return -1;
}

int current_grid_row() { return grid_row_at(entry.page_row); }

// Column c covers bounds[c - 1] up to but not including bounds[c]. On screen 6, item 24 is in
// column 2 and item 25 in column 3.
int grid_column_of(const grid_row& g, int item) {
    for (int c = 1; c <= 4; ++c)
        if (item >= g.bounds[c - 1] && item < g.bounds[c]) return c;
    return 0;
}

// Columns 2 and 3 are compared because column 1 may have no section, as in menu B. Only the
// listings rows pass: C and C in menu A, A and A in menu B.
bool one_section_grid(const grid_row& g) { return g.sections[2] == g.sections[3]; }

int select_grid_column(int next_field, int key) {
    const int r = current_grid_row();
    if (r < 0) return next_field;
    const grid_row& g = grid_table[static_cast<size_t>(r)];
    // The old header must lose its highlight before the new one is drawn: when both fields lie in
    // the same column, the reverse order would leave that header unhighlighted.
    if (const int old = grid_column_of(g, entry.current_field)) show_header(g, old, false);
    // A field outside the grid part leaves entry.grid_column as it was, so the last column stays
    // current while the cursor is elsewhere on the page.
    if (const int c = grid_column_of(g, next_field)) {
        entry.grid_column = c;
        show_header(g, c, true);
    }
    if (entry.grid_column && key != -1) make_column_current(g, entry.grid_column);
    return next_field;
}

// Returns next_field for an ordinary move, -1 to leave the page forwards and -2 to leave it
// backwards. The order of the tests matters: paging and tab keys are settled first, then leaving
// the column at its end, then at its start. Whatever is left realigns section and page row with
// the current column.
int move_in_grid(int next_field, int key) {
    entry.resume_field = 0;
    entry.arrival_field = 0;
    const int r = current_grid_row();
    // Off the grid, work goes on only for a negative next_field, since the page before may be a
    // grid page that has to be entered from its end.
    if (!entry.pages || (r < 0 && next_field >= 0)) return next_field;
    const bool on_grid = r >= 0;
    const grid_row* g = on_grid ? &grid_table[static_cast<size_t>(r)] : nullptr;
    const field_item* here = entry.pages[entry.page_row].fields;

    if (key == key::pgdn) {
        if (!on_grid) return next_field;
        const int n = grid_row_at(entry.page_row + 1);
        // A higher page number in the next row means the same section continues, so the normal
        // step is right. Otherwise that row starts another section over the same screens.
        if (n < 0 || grid_table[static_cast<size_t>(n)].page > g->page) return next_field;
        // Jumps to the last row sharing this screen, so that the following row lies beyond all
        // sections of the grid. From section I's third page this goes to section L's third page,
        // skipping J and K.
        entry.page_row = last_row_with(here);
        return next_field;
    }
    if (key == key::pgup) {
        const int p = grid_row_at(entry.page_row - 1);
        if (!on_grid) {
            // The row before becomes the first one showing that grid page. Coming back to the
            // rental grid's third page, that is section I's row rather than section L's.
            if (p >= 0) entry.page_row = first_row_with(entry.pages[entry.page_row - 1].fields) + 1;
            return next_field;
        }
        // A lower page number just before means an earlier page of the same section, which is an
        // ordinary step back.
        if (p < 0 || grid_table[static_cast<size_t>(p)].page < g->page) return next_field;
        // On the section's first page the row before belongs to another column's section. Moving
        // to the first row with this screen puts all of them behind, so the row before lies ahead
        // of the grid.
        entry.page_row = first_row_with(here);
        return next_field;
    }
    if (on_grid && (key == key::tab || key == key::shift_tab)) {
        const int c = grid_column_of(*g, next_field);
        if (!c) return next_field;
        entry.grid_column = c;
        make_column_current(*g, c);
        // Each section has its own page rows over the shared screens, so a change of column also
        // has to change the page row, though the screen stays the same.
        entry.page_row = first_row_of_section(entry.current_section) + entry.current_page;
        return next_field;
    }
    // Columns follow each other without gaps, so the item after a column's end is already the
    // first of the next. In the listings grid, Enter on item 24 gives 25, where column 3 begins,
    // and only the column number needs to move.
    if (on_grid && next_field >= entry.field_count && is_forward_key(key)) {
        if (one_section_grid(*g) && entry.grid_column < 4) {
            ++entry.grid_column;
            return next_field;
        }
        return -1;
    }
    if ((!on_grid || next_field < entry.column_start) && is_backward_key(key)) {
        // Stops at column 2 in menu B, where the subject column has no section.
        if (on_grid && one_section_grid(*g) && entry.grid_column > lowest_column(*g)) {
            --entry.grid_column;
            return next_field;
        }
        const int p = grid_row_at(entry.page_row - 1);
        if (p < 0) return -2;
        const grid_row& g2 = grid_table[static_cast<size_t>(p)];
        // On a section's first page the row before is the last page of the section to the left,
        // hence one column less; on later pages the column stays. From J's first page, column 2,
        // the move goes to column 1 on I's third page. A page that is not a grid is left for
        // column 4.
        const int column = on_grid ? entry.grid_column - (entry.current_page == 0 ? 1 : 0) : 4;
        // Column 0 and menu B's subject column cannot be entered, so the state is left untouched.
        if (column <= 0 || !g2.sections[column]) return -2;
        entry.column_start = g2.bounds[column - 1];
        // Here field_count is the index of the column's last item, one less than
        // make_column_current stores: 11 for column 1 of screen 23, whose bounds are 0 and 12.
        entry.field_count = g2.bounds[column] - 1;
        entry.current_section = g2.sections[column];
        entry.current_page = g2.page;
        if (!on_grid) entry.grid_column = column;
        return -2;
    }
    if (!on_grid) return next_field;
    // Any other move keeps the column, but the page row may still belong to a different section of
    // the same screen.
    if (entry.grid_column) {
        make_column_current(*g, entry.grid_column);
        entry.page_row = first_row_of_section(entry.current_section) + entry.current_page;
    }
    return next_field;
}

namespace {

// A null value counts as empty. The result is a string of its own, so it stays valid after further
// make_resident calls or after the field is overwritten.
std::string without_leading_blanks(const char* text) {
    text = text ? text : "";
    while (*text == ' ') ++text;
    return text;
}

bool is_kind_of(const field_item& f, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (f.kind() == k) return true;
    return false;
}

// A copied text into its field: capitals under the office's upper-case
// option, a valid number formatted by the field when the field is one of the
// number kinds, and cut to the field's length.
void store_copy(field_item& target, std::string text, std::initializer_list<int> number_kinds) {
    if (upper_case_option())
        for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (is_kind_of(target, number_kinds)) {
        // number_style.all_valid is read straight after the parse and decides whether the text is
        // reformatted. Text that is not a number is stored as typed.
        const double value = parse_field_number(text.c_str(), static_cast<int>(text.size()));
        if (number_style.all_valid) {
            char out[1001];
            // The length is capped at 1000 to leave room for the terminator in out.
            format_field_number(value, out, std::min<int>(target.length, 1000), target.format, target.type);
            text = out;
        }
    }
    set_field_text(target, text.c_str());
}

// The menu (0 A, 1 B) of comparable n, and its column position (1 to 3).
int menu_of_comp(int n) { return n <= 3 ? 0 : 1; }
// The position is also the index in bounds where the comparable's column starts, because bounds[0]
// belongs to the subject. Comparable 5 has position 2, so on the listings page it starts at
// bounds[2] = 25 of menu B's screen.
int position_of_comp(int n) { return n <= 3 ? n : n - 3; }

// Comparable n's screen for a grid row: the row's own or its twin.
int comp_screen(const grid_row& g, int n) { return menu_of_comp(n) == g.menu ? g.screen : g.twin; }

// The subject's value of an item of a comparable column ("" for a row without one).
std::string subject_value(const grid_row& g, int item) {
    const row_map_entry m = row_map(g.kind, g.page);
    // The remainder drops the column and leaves the row, which works because the three comparable
    // columns of a page are equally wide. The item must be at or after bounds[1]; a smaller one
    // could give a negative index.
    const int row = (item - g.bounds[1]) % (g.bounds[2] - g.bounds[1]);
    const int source = m.entries[row];
    if (source < 0) return "";
    // The subject's own entries are in menu A, so a menu B row reads them from its twin.
    const int screen = g.menu == 0 ? g.screen : g.twin;
    make_resident({screen, g.screen});
    return without_leading_blanks(form_field(screen, source + 1).value);
}

void show_single(int field, const text_layout_row& layout) {
    reset_text_rows();
    SCREEN_CONVERT(layout);
    INIT_TEXT(form_field(shown_screen(), field + 1).value);
}

// Every column item of the grid rows of the same kind as g (of menu `menu`)
// takes a value; fields of the page shown are redrawn.
template <typename value_fn>
void copy_column(const grid_row& g, int menu, int column, std::initializer_list<int> number_kinds, value_fn value) {
    const int shown = shown_screen();
    for (const grid_row& r : grid_table) {
        if (r.kind != g.kind || r.menu != menu) continue;
        for (int j = r.bounds[column - 1]; j < r.bounds[column]; ++j) {
            // The value is fetched before the target is made resident and before the reference to
            // its field is taken, since the value function may itself call make_resident for
            // another screen.
            const std::string text = value(r, j);
            // When the rows visited belong to the other menu, the target is their twin, which is
            // the cursor's menu. Twins have the same bounds, so item j means the same field on
            // both.
            const int target = r.menu == g.menu ? r.screen : r.twin;
            make_resident({target});
            field_item& f = form_field(target, j + 1);
            store_copy(f, text, number_kinds);
            if (target == shown) redisplay_field(f);
        }
    }
}

}  // namespace

void grid_copy_command(int field, const text_layout_row& layout) {
    const int r = current_grid_row();
    if (r < 0) return;
    const grid_row& g = grid_table[static_cast<size_t>(r)];
    // Items after the grid part of the page take no commands.
    if (field < g.bounds[0] || field >= g.bounds[4]) return;
    const int screen = g.screen;
    const std::string text = without_leading_blanks(form_field(screen, field + 1).value);
    const bool in_comp = field >= g.bounds[1];
    const int column = grid_column_of(g, field);
    const auto digit = [](char c) { return c >= '1' && c <= '6' ? c - '0' : 0; };

    // A single character other than "=" is looked up as an abbreviation, without regard to case.
    // This is allowed in the subject column too, while the commands starting with "=" need a
    // comparable column.
    if (text.size() == 1 && text[0] != '=') {
        if (form_field(screen, field + 1).kind() != kind_text) return;
        const int letter = std::toupper(static_cast<unsigned char>(text[0]));
        for (int a = 0; a < static_cast<int>(lb::abbreviation_rows); ++a) {
            if (abbreviation_key(a) != letter) continue;
            store_copy(form_field(screen, field + 1), abbreviation_text(a), {});
            show_single(field, layout);
            // The first matching abbreviation wins; an unknown letter stays in the field as typed.
            break;
        }
    } else if (!in_comp) {
        return;
    } else if (text == "=") {
        const std::string value = subject_value(g, field);
        make_resident({screen});
        store_copy(form_field(screen, field + 1), value, {kind_number, kind_adjustment});
        show_single(field, layout);
    } else if (text.size() == 2 && text[0] == '=' && digit(text[1])) {
        const int n = digit(text[1]);
        const int width = g.bounds[2] - g.bounds[1];
        // Keeps the row and changes the column. On screen 6, "=5" typed in item 40 gives row (40 -
        // 11) % 14 = 1, so the source is item 1 + 25 = 26 on twin screen 37.
        const int source = (field - g.bounds[1]) % width + g.bounds[position_of_comp(n)];
        const int from = comp_screen(g, n);
        make_resident({from, screen});
        const std::string value = form_field(from, source + 1).value ? form_field(from, source + 1).value : "";
        store_copy(form_field(screen, field + 1), value, {kind_number, kind_adjustment});
        show_single(field, layout);
    } else if (text == "==") {
        // Passes menu 0 whatever menu is shown, so the values come from rows of menu A while
        // copy_column stores them in the cursor's menu. Rows without a subject item become empty.
        copy_column(g, 0, column, {kind_number}, [](const grid_row& a, int j) { return subject_value(a, j); });
        run_page_hooks();
    } else if (text.size() == 3 && text[0] == '=' && text[1] == '=' && digit(text[2])) {
        const int n = digit(text[2]);
        copy_column(g, g.menu, column, {kind_number, kind_adjustment}, [&](const grid_row& a, int j) {
            const int from = comp_screen(a, n);
            // The offset within the current column is added to the start of comparable n's column;
            // a.bounds[column - 1] is where the current column starts.
            const int source = j - a.bounds[column - 1] + a.bounds[position_of_comp(n)];
            make_resident({from});
            return without_leading_blanks(form_field(from, source + 1).value);
        });
        run_page_hooks();
    }
    restore_current_page();
}

namespace {

constexpr int key_alt_1 = 0x7800;

const grid_row* current_grid() {
    const int r = current_grid_row();
    return r < 0 ? nullptr : &grid_table[static_cast<size_t>(r)];
}

// The first row of a grid kind in a menu (its first page).
int first_row_of(int kind, int menu) {
    // Gives an index into grid_table, not a page row of the menu. For the sales grid it is 8 in
    // menu A and 11 in menu B.
    for (int r = 0; r < grid_rows; ++r)
        if (grid_table[static_cast<size_t>(r)].kind == kind && grid_table[static_cast<size_t>(r)].menu == menu) return r;
    return -1;
}

// The adjustments of the current column of a sales grid recomputed, with
// the column given and a row of its grid.
void recalc_sales_column(int column, int row) {
    // The recalculation works on entry.grid_column, so it is set for the call and put back;
    // otherwise the cursor's column would change with it.
    const int kept = entry.grid_column;
    entry.grid_column = column;
    recalc_sales_adjustments(row, -3);
    entry.grid_column = kept;
}

// The texts of two fields exchanged, each cut to the other's length.
void swap_values(field_item& a, field_item& b) {
    // A copy is needed because the first store overwrites a's text before b receives it.
    const std::string kept = a.value ? a.value : "";
    set_field_text(a, b.value ? b.value : "");
    set_field_text(b, kept.c_str());
}

}  // namespace

void swap_comp_columns(int key) {
    const grid_row* g = current_grid();
    if (!g || entry.grid_column < 2) return;
    // Alt-1 to Alt-6 lie 0x100 apart: 0x7C00 gives 4 + 1 = 5.
    const int n = (key - key_alt_1) / 0x100 + 1;
    // Column 2 is comparable 1 in menu A and 4 in menu B. The subject column was refused above,
    // and a comparable is not exchanged with itself.
    const int current = g->menu == 0 ? entry.grid_column - 1 : entry.grid_column + 2;
    if (n < 1 || n > 6 || n == current) return;
    const int c = entry.grid_column - 1, m = position_of_comp(n);
    const int shown = shown_screen();
    for (const grid_row& r : grid_table) {
        if (r.kind != g->kind || r.menu != g->menu) continue;
        const int other = comp_screen(r, n);
        // Both screens must be resident together, as references into both are held during the
        // swap. They are the same screen when n is in the current menu.
        make_resident({r.screen, other});
        for (int j = 0; j < r.bounds[4] - r.bounds[3]; ++j) {
            field_item& a = form_field(r.screen, r.bounds[c] + j + 1);
            field_item& b = form_field(other, r.bounds[m] + j + 1);
            swap_values(a, b);
            if (r.screen == shown) redisplay_field(a);
            if (other == shown) redisplay_field(b);
        }
    }
    if (g->kind == grid_sales) {
        // Both columns hold new figures, so both are recalculated, each with a row of its own
        // menu. Comparable n's column is its position plus one.
        recalc_sales_column(m + 1, first_row_of(grid_sales, menu_of_comp(n)));
        recalc_sales_column(entry.grid_column, first_row_of(grid_sales, g->menu));
    }
    restore_current_page();
}

void clear_comp_column() {
    const grid_row* g = current_grid();
    // The section test keeps menu B's subject column, a read-only copy, from being cleared. In
    // menu A column 1 can be cleared like the others.
    if (!g || entry.grid_column < 1 || !g->sections[entry.grid_column]) return;
    const int column = entry.grid_column;
    for (const grid_row& r : grid_table) {
        if (r.kind != g->kind || r.menu != g->menu) continue;
        make_resident({r.screen});
        for (int j = r.bounds[column - 1]; j < r.bounds[column]; ++j) {
            field_item& f = form_field(r.screen, j + 1);
            // Computed fields get a number, so they show zero rather than a blank.
            if (f.kind() == kind_computed) set_field_number(f, 0);
            else set_field_text(f, "");
        }
    }
    // The totals of a cleared sales column follow its emptied adjustments.
    if (g->kind == grid_sales && column >= 2) recalc_sales_column(column, first_row_of(grid_sales, g->menu));
    restore_current_page();
    entry.arrival_field = entry.current_field;
}

// Builds the whole key sequence first and queues it only if it fits. From a sales section in menu
// A, Ctrl-F5 gives Shift-F1, B and then G, the section of comparable 5. In a section outside the
// three grids no keys are built and the result is 0.
int goto_comp(int key) {
    const int n = (key - key::ctrl_f1) / 0x100 + 1;
    if (n < 1 || n > 6) return 0;
    const int s = entry.current_section;
    const bool low = n <= 3;
    std::vector<key_code> keys;
    const auto add = [&](std::initializer_list<key_code> ks) { keys.insert(keys.end(), ks); };
    // The listings grid: its first page, up to the subject column's last field, across with Tab.
    const auto into_listings = [&](int tabs) {
        add({key::f10, key::up});
        for (int t = 0; t < tabs; ++t) keys.push_back(key::tab);
        add({key::f10, key::down});
    };
    const auto letter = [](int base, int k) { return static_cast<key_code>(base + k); };
    if (entry.current_menu == 0) {
        if (s == 'C') {
            if (low) add({'C'});
            else add({key::shift_f1, 'B', 'A'});
            // The number of tabs is the distance from the first column that can be entered: the
            // subject in menu A, so comparable 2 takes two, but comparable 4 in menu B, which
            // takes none.
            into_listings(low ? n : n - 4);
        } else if (s >= 'I' && s <= 'L') {
            if (low) keys.push_back(letter('I', n));
            else add({key::shift_f1, 'B', letter('B', n - 4)});
        } else if (s >= 'P' && s <= 'S') {
            if (low) keys.push_back(letter('P', n));
            else add({key::shift_f1, 'B', letter('F', n - 4)});
        }
    } else {
        if (s == 'A') {
            if (low) add({key::shift_f1, 'A', 'C'});
            else add({'A'});
            into_listings(low ? n : n - 4);
        } else if (s >= 'B' && s <= 'D') {
            if (low) add({key::shift_f1, 'A', letter('I', n)});
            else keys.push_back(letter('B', n - 4));
        } else if (s >= 'F' && s <= 'H') {
            if (low) add({key::shift_f1, 'A', letter('P', n)});
            else keys.push_back(letter('F', n - 4));
        }
    }
    // Checks the room for the full sequence beforehand, so that a nearly full stack never receives
    // half of it.
    if (keys.empty() || static_cast<int>(keys.size()) > key_stack_size - 1 - pushed_key_top()) return 0;
    // Pushed from last to first, because the key pushed last is taken first.
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) push_key(*k);
    return 1;
}

// Installs the copy, swap, go-to and clear commands as function pointers; until it is called they
// are not connected to the page engine. The two cursor hooks are not set here.
void use_comparable_grids() {
    page_steps.grid_copy_command = grid_copy_command;
    page_steps.swap_comp_columns = swap_comp_columns;
    page_steps.goto_comp = goto_comp;
    page_engine.clear_comp_column = clear_comp_column;
}
