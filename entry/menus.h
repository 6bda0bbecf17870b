// Menus: the menu screens, the main menu's key loop, the form chooser,
// the list of addendum sections, the boxed list and the technical screen.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "common/form.h"
#include "engine/entry_state.h"
#include "engine/menu_tables.h"

// Menu screens: 0 menu A, 1 menu B, 99 the form chooser.
void put_label_items(const label_item* labels, int count);
void draw_menu_screen(int screen);
std::span<const label_item> menu_screen_labels(int screen);

int choose_form();
int main_menu_loop(int key);

// A boxed list; returns the index chosen or -1.
int popup_menu(int left, int top, int right, int bottom, const char* title, const char* const* items, int start);

// The list of addendum sections: the texts with their run-time marks.
constexpr int addendum_list_rows = 22;
extern char addendum_list_texts[addendum_list_rows][48];
void mark_addendum_sections();
void addendum_sections_menu();

uint32_t free_dos_memory();
void show_technical_info();
