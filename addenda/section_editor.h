// The full-screen editor of one addendum section: a 78-column window framed on
// rows 12 to 24 that shows the section's lines on rows 14 to 23
// (section_top_row to section_bottom_row), the current line edited through the text
// editor's line mode, paragraphs kept filled by the reflow, block commands
// after ^K, and the field's text moved in on opening and offered back on
// leaving.
#pragma once
#include <cstdint>

#include "addenda/reflow.h"
#include "common/keyboard.h"

constexpr int section_top_row = 14;
constexpr int section_bottom_row = 23;
constexpr int section_rows = section_bottom_row - section_top_row + 1;
constexpr const char* addendum_marker = "See Attached Addendum.";

struct section_editor_state {
    int section = -1;
    int current_line = -1;
    int column = 0;              // 0..78 in the current line
    int row = section_top_row;   // screen row of the current line
    block_marks marks;
    int block_mode = 0;          // 0 editing, 1 marking, 2 a marked block shown
    int last_line = -1;          // the last line handed to the line editor
    char last_first_char = 0;    // its first character before the edit
    int from_field = 0;
    int text_moved_in = 0;
    char marker[24] = {};        // the marker text, upper-cased under the option
};
extern section_editor_state section_editor;
void reset_section_editor();

// What the editor calls beyond the addendum writer; each defaults to something
// harmless until its owner plugs in.
struct section_editor_hooks {
    void (*clear_grid_column)();          // opening clears the current grid column
    int (*confirm_zap)();                 // Alt-Z: 1 yes (the ZAP question)
    void (*extract_section)(int section); // Alt-X: another report's section into this one
    int (*save_report)();                 // F2: the report and the addenda (0 written)
    // Documents and scraps: the host path of the file for a field identifier
    // (scraps: the scraps file), false when there is none.
    int (*documents_file)(int scraps, const char* field_id, char* path, int size);
    // The first string of document n of a file into out; 0 when there is none.
    int (*read_first_string)(const char* path, int number, char* out, int size);
    // The number list of the documents prompt: a key (digit, ',' or Backspace)
    // for it, 1 when taken; its text; emptying it.
    int (*number_list_key)(key_code key);
    const char* (*number_list)();
    void (*clear_number_list)();
    int (*browse_documents)(const char* path, int scraps);   // the chosen number, 0 none
};
extern section_editor_hooks section_hooks;
void reset_section_hooks();

// The entry point: from the list of sections (from_menu 1) or from a text field
// (0: Alt-A, or typing past the end of a full field). text is the field's text
// buffer; start_line -1 opens at the end of the section.
void open_addendum_section(char* text, int section, int from_menu, int start_line);
// Plugs the section editor into the text editor (Alt-A, typing past the end
// of a full field) and the list of addendum sections of the main menu.
void use_section_editor();
// The key loop; returns when F3 or Esc ends it.
void edit_section(int section);

// Window and drawing.
void section_window(int open);
void draw_section_lines();             // the window from the current line's row
void draw_section_row(int row, int line);
void show_remaining_lines();
// A change that needs a line when none is free: beep and say so on row 24.
void show_no_lines_message();
// The line on row 14 when the current line stands on its row.
int section_top_line();
// Puts the current line on row 14 (from_top) or the last lines of the section
// in the window (the last line on the row that shows the last ten).
void show_from_top(int line);
void show_section_end();

// Keys of the editor besides the common ones.
namespace section_keys {
constexpr key_code ctrl_a = 1, ctrl_b = 2, ctrl_c = 3, ctrl_d = 4, ctrl_e = 5, ctrl_f = 6, ctrl_g = 7,
                   ctrl_k = 11, ctrl_n = 14, ctrl_r = 18, ctrl_s = 19, ctrl_t = 20, ctrl_v = 22, ctrl_x = 24,
                   ctrl_y = 25;
constexpr key_code alt_t = 0x1400, alt_i = 0x1700, alt_z = 0x2C00, alt_x = 0x2D00, alt_c = 0x2E00;
}  // namespace section_keys
