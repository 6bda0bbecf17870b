// The three print screens (main menu, single page menu, configuration menu)
// and the lines they share: head, header line, status line, printer list,
// ready prompt and the progress line of a print run.
#pragma once
#include <array>
#include <string>

struct menu_layout_row {
    const char* title = "";
    int prompt_row = 0;   // ready prompt and a run's "Executing" line
    int key_row = 0;      // key line and progress line
    int last_letter = 'A';   // menu 1: letter of the last present item
};
// Indexed by the menu number 1 to 3; row 0 is not used.
extern std::array<menu_layout_row, 4> menu_layout;
// The rows and titles of the three menus for a new report.
void reset_menu_layout();

void main_menu_screen(int prompt);
void page_menu_screen(int prompt);
void config_menu_screen();
void show_page_item(int letter);
void show_page_counts();
int find_bi(int letter);
void miscinfo(int row);
void show_printer_list(int row, int col);
void show_header_line();
void refresh_header();
void show_ready_prompt();
void clear_prompt_row(int menu);
// copy, total and page are characters, 0 for unchanged; mode 1 full line,
// 2 only the given characters, 3 the last full line again.
void show_progress(int copy, int total, int page, int mode, int menu);
// The progress text as it stands (tests).
const std::string& progress_line();
void reset_progress_line();
