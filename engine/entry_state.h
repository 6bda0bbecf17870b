// The form entry program's state: the report being edited, where the user is
// in the form (menu, section, page, field), the place to resume at, and the
// navigation state copied from the current menu. One object, so tests can set
// it up afresh.
#pragma once
#include <cstdint>
#include <string>

#include "common/form.h"

constexpr int no_place = -1;

// One row of a menu's page table: one page of the form.
struct page_row_entry {
    char section;                  // 0 ends the table
    const label_item* labels;      // the page's label list
    field_item* fields;            // the screen's field list (identifies the screen)
    const page_frame* frame;       // the box the page is drawn in
    text_layout_row* layouts;      // the form's text layout table
};

// One row of the menu table.
struct menu_row {
    const char* sections;          // section letters in order
    const char* further_1;         // further letters accepted as sections
    const char* further_2;         // letters that page as one group
    const page_row_entry* pages;   // the menu's page table
    char letter;                   // 'A' or 'B'
};

struct entry_program_state {
    std::string report_name;       // the first argument as it stands
    std::string report_path;       // the report's DOS path, rebuilt before each use
    int current_menu = 0;
    int position_menu = 0;         // the menu of the remembered place
    int current_section = 'A';
    int current_page = 0;
    int current_field = no_place;
    int resume_section = no_place;
    int resume_page = 0;
    int resume_field = no_place;
    int arrival_field = no_place;
    bool arrival_prompt = false;   // the page opens at its end-of-page prompt (an F10 is queued for it)
    bool resume_pending = false;
    bool save_on_exit = true;
    bool read_only = false;        // the report is held at another station: nothing is saved
    bool leaving_saved = false;    // the leaving save was made on the page
    uint8_t autosave_countdown = 0;

    // The page driver's place in the current menu's page table.
    int page_row = 0;
    int grid_column = 0;           // 0 none; 1 subject, 2 to 4 comparables
    int field_count = 0;           // fields of the page (or target field), set by draw_page
    int column_start = 0;          // first field of the current grid column

    // The current navigation state, copied from the current menu.
    std::string sections = "ABCDEFGHIJKLMOPQRSTUV";
    std::string further_1, further_2;
    const page_row_entry* pages = nullptr;
    char menu_letter = 'A';

    std::string field_id;          // the current field identifier ("" none)
};
extern entry_program_state entry;
