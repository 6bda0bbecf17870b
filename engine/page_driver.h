// The page driver: shows the pages of the current menu one after the other
// and hands each to the page engine, following the key each page was left with.
#pragma once
#include "common/form.h"
#include "engine/entry_state.h"

// The page engine's entry points. The page driver calls them through this
// table (use_page_engine binds the engine; tests put fakes here).
struct page_engine_calls {
    void (*draw_page)(const label_item* labels, field_item* fields, text_layout_row* layouts) = nullptr;
    int (*edit_page)(field_item* fields, text_layout_row* layouts, int menu_mark) = nullptr;
    void (*clear_comp_column)() = nullptr;
};
extern page_engine_calls page_engine;

// Key codes the page loop sees besides the BIOS keys.
constexpr int leave_backward = -1;
constexpr int key_alt_z = 0x2C00;
constexpr int key_shift_f10 = 0x5D00;

int page_loop(int section, int single_section, int menu_mark);
int count_pages();
void load_current_page();
int page_extras(int row);
void blank_page(field_item* fields);
