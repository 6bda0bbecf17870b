// The three compiled-in tables that wire the form's rules to the page engine:
// the field-exit hooks (after a field is left), the field-entry hooks (before
// a field is entered) and the page hooks (after a page is drawn). A row names
// a page (menu letter, section letter, page from 0) and, for field hooks, a
// range of fields on it (from 0, inclusive).
#pragma once
#include <span>

#include "engine/hook_rows.h"

// Returns next_field unchanged.
int no_hook(int next_field, int key);
// Does nothing.
void no_page_hook();

// The tables' working rows (the closing row of each is not part of the span).
std::span<const hook_row> field_exit_hooks();
std::span<const hook_row> field_entry_hooks();
std::span<const page_hook_row> page_hooks();

// Hands the three tables and the grid step to the dispatcher; true.
bool use_hook_tables();
// The files of the form's rules include this header (directly or through
// their module's header), so a program or test that links any rule has the
// form's tables in place before main.
inline const bool hook_tables_in_use = use_hook_tables();
