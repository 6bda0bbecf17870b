// The page engine: draws a page of the form and runs the field-entry loop on
// it, moving from field to field, editing each field as its kind asks, and
// calling the form's rules through the hook tables before a field is entered,
// after it is left and after the page is drawn.
#pragma once
#include <string>

#include "common/form.h"

struct page_engine_state {
    bool page_active = false;   // while edit_page runs
    int entry_caret = 0;        // where the editor starts in the next text field
    bool status_used = false;   // the status area must be blanked on the next entry
};
extern page_engine_state page_state;
void reset_page_engine();

// Steps of other parts of the program that the key table calls; a null entry
// does nothing (the field is entered again).
struct page_engine_steps {
    void (*grid_copy_command)(int field, const text_layout_row& layout) = nullptr;
    void (*swap_comp_columns)(int key) = nullptr;
    int (*goto_comp)(int key) = nullptr;                 // 0: stay on the page
    // Calculator from the caret; non-zero when its result text is to be used.
    int (*calculator_popup)(int caret, const char** result) = nullptr;
    void (*options_popup)() = nullptr;
    void (*extract_comp)() = nullptr;
    void (*extract_section)() = nullptr;
    int (*field_documents)(field_item* list, text_layout_row* layouts, int field) = nullptr;
    void (*clear_documents_status)() = nullptr;
    // The save of F3 confirmed on a page: 0 when written (null: the program
    // saves when it leaves).
    int (*leaving_save)() = nullptr;
    // True when an addendum section belongs to the field (the status line says so).
    bool (*addendum_field)(const std::string& field_id) = nullptr;
};
extern page_engine_steps page_steps;

void draw_page(const label_item* labels, field_item* fields, text_layout_row* layouts);
// Returns the key that left the page (-1: left backward).
int edit_page(field_item* fields, text_layout_row* layouts, int menu_mark);
// The page driver calls this engine from now on.
void use_page_engine();

bool is_skipped_kind(int kind);
int next_field_on_row(const field_item* list);
int prev_field_on_row(const field_item* list);
// Position of c in text from 1; 0 when absent.
int char_position(int c, const char* text);
// A key; Enter gives the default, lower-case letters come upper-case.
int get_key_upper(int default_key);
void save_before_editing_copies(const field_item* list, int field);
// Copy 0: the current field's text as it was on entry; 1 to 9: the first
// character of each member of a group head.
const char* before_editing_copy(int i);
// A typed text equal to the zero text of the field's display style counts as a number.
void compare_zero_text(const char* text, uint8_t type);
