#include "engine/hook_dispatch.h"

#include <cstring>

#include "common/form/form_pages.h"
#include "common/keyboard.h"
#include "common/memory.h"
#include "engine/entry_state.h"
#include "engine/menu_tables.h"
#include "engine/page_driver.h"
#include "engine/page_engine.h"

namespace {

// The position a walk matches against, taken when the walk starts: a handler
// that moves to another column of a grid changes the section, and rows of
// that section further down the table must not run again for this edit.
struct position {
    int menu;
    int section;
    int page;
    int field;
};

position here() {
    return position{entry.menu_letter, entry.current_section, entry.current_page, entry.current_field};
}

bool same_page(char menu, char section, int page, const position& p) {
    return menu == p.menu && section == p.section && page == p.page;
}

// Field indexes compared as unsigned 16-bit numbers: -1 and -2 match no row.
bool in_range(const hook_row& r, int field) {
    const auto f = static_cast<uint16_t>(field);
    return r.first_field <= f && f <= r.last_field;
}

int walk(std::span<const hook_row> rows, const position& p, int field, int argument, int key) {
    int result = argument;
    for (const hook_row& r : rows) {
        if (!same_page(r.menu, r.section, r.page, p) || !in_range(r, field)) continue;
        reset_buf_pool();
        result = r.handler(result, key);
        // The field limit is read after each handler: grid hooks change it.
        if (result < -2 || result > entry.field_count) result = argument;
    }
    return result;
}

struct bound_tables {
    std::span<const hook_row> exit_rows, entry_rows;
    std::span<const page_hook_row> page_rows;
} bound;

// The grid column a page of the current menu shows; 0 off the grids.
int grid_column_of_row(int row) {
    const std::span<const form_page> all = form_pages();
    const size_t at = static_cast<size_t>(entry.current_menu == 0 ? 0 : menu_a_pages) + static_cast<size_t>(row);
    return at < all.size() ? all[at].grid_column : 0;
}

template <typename Row>
std::span<const Row> form_rows(std::span<const Row> (*rows)()) {
    return rows ? rows() : std::span<const Row>{};
}

}  // namespace

hook_sources form_hooks;

int dispatch_field_exit(std::span<const hook_row> rows, int next_field, int key) {
    const position p = here();
    return walk(rows, p, p.field, next_field, key);
}

int dispatch_field_entry(std::span<const hook_row> rows, int field, int key) {
    return walk(rows, here(), field, field, key);
}

void dispatch_page(std::span<const page_hook_row> rows) {
    const position p = here();
    for (const page_hook_row& r : rows) {
        if (!same_page(r.menu, r.section, r.page, p)) continue;
        reset_buf_pool();
        r.handler();
    }
}

void bind_hook_tables(std::span<const hook_row> exit_rows, std::span<const hook_row> entry_rows,
                      std::span<const page_hook_row> page_rows) {
    bound = bound_tables{exit_rows, entry_rows, page_rows};
}

int run_field_exit_hooks(int next_field, int key) {
    return dispatch_field_exit(bound.exit_rows.empty() ? form_rows(form_hooks.field_exit_rows) : bound.exit_rows, next_field, key);
}
int run_field_entry_hooks(int field, int key) {
    return dispatch_field_entry(bound.entry_rows.empty() ? form_rows(form_hooks.field_entry_rows) : bound.entry_rows, field, key);
}
void run_page_hooks() {
    dispatch_page(bound.page_rows.empty() ? form_rows(form_hooks.page_rows) : bound.page_rows);
}

bool field_unchanged(const char* text, int key) {
    return key != hook_key::recalculate && std::strcmp(text ? text : "", before_editing_copy(0)) == 0;
}

bool is_forward_move(int next_field, int key) {
    return next_field > entry.current_field && key != key::tab && key != key::shift_tab;
}

void step_grid_page(int key) {
    int row = entry.page_row;
    if (key == key::pgup) --row;
    else if (key == key::pgdn) ++row;
    if (row < 0 || row >= count_pages()) return;
    if (grid_column_of_row(row) == 0) return;
    if (form_hooks.move_in_grid) form_hooks.move_in_grid(-1, key);
}
