// The dispatchers of the hook tables: every row that matches the position in
// the form runs in table order, each handler receiving the result of the one
// before; a result outside the page (below -2 or past the field limit) falls
// back to the dispatcher's own argument.
#pragma once
#include <span>

#include "engine/hook_rows.h"

// Pseudo keys handed to hooks in place of a key.
namespace hook_key {
constexpr int backward = -1;        // a backward arrival: the page before opens at its end
constexpr int none = 0;             // no key (fields filled by a document)
constexpr int recalculate = -3;     // recalculate regardless of change
constexpr int all_dimensions = -4;  // recalculate every dimension line
}  // namespace hook_key

// The form's own tables and the grid step, which the form's rules fill in
// before the first walk; a null entry stands for an empty table (or no step).
struct hook_sources {
    std::span<const hook_row> (*field_exit_rows)() = nullptr;
    std::span<const hook_row> (*field_entry_rows)() = nullptr;
    std::span<const page_hook_row> (*page_rows)() = nullptr;
    int (*move_in_grid)(int next_field, int key) = nullptr;
};
extern hook_sources form_hooks;

// The tables the three run_ functions walk: the form's own unless a test
// binds small ones (an empty span binds the form's table again).
void bind_hook_tables(std::span<const hook_row> exit_rows, std::span<const hook_row> entry_rows,
                      std::span<const page_hook_row> page_rows);

int run_field_exit_hooks(int next_field, int key);
int run_field_entry_hooks(int field, int key);
void run_page_hooks();

// The same over a given table (tests use small fixture tables).
int dispatch_field_exit(std::span<const hook_row> rows, int next_field, int key);
int dispatch_field_entry(std::span<const hook_row> rows, int field, int key);
void dispatch_page(std::span<const page_hook_row> rows);

// The protocol's two tests for calculating and cursor-flow handlers: the
// current field's text equals before-editing copy 0 (and the key is not -3);
// the move goes forward (past the current field, not by Tab or Shift-Tab).
bool field_unchanged(const char* text, int key);
bool is_forward_move(int next_field, int key);

// PgUp / PgDn answered at the end-of-page prompt on a grid page: the grid
// navigation moves to the same column of the neighbouring grid page.
void step_grid_page(int key);
