// The one key loop that edits every typed text of the form entry program, over
// the text field laid out in engine/text_layout.h: fields of a page, dialog
// answers and prompts, and (in line mode) the lines of an addendum section.
// A key that belongs to the caller is pushed back and the loop returns.
#pragma once
#include <cstdint>

#include "common/keyboard.h"
#include "common/loader_block.h"
#include "engine/text_layout.h"

// Longest text the buffer takes (the NUL and one spare byte make 1000).
constexpr int text_limit = 998;

// Where the editor's settings bytes live: a settings area bound here (tests),
// else the loader block's settings once the block is checked, else built-in
// bytes (insert on, the others off).
constexpr int insert_mode_offset = static_cast<int>(lb::insert_mode);
constexpr int upper_case_offset = static_cast<int>(lb::upper_case);
constexpr int type_past_end_offset = static_cast<int>(lb::overflow_to_addendum);
void bind_editor_settings(uint8_t* loader_settings);
uint8_t insert_mode();
void set_insert_mode(uint8_t on);

// The callers and neighbours the editor calls out to; each defaults to doing
// nothing (or beeping) until its owner plugs in.
struct text_editor_hooks {
    // Documents and scraps key sequence: one key in, what to do out (0 handle
    // the key, 1 open the list, 2 done, 3 consumed, 4 abort); may change the key.
    int (*documents_key_step)(key_code* key);
    int (*documents_sequence_active)();      // the machine is away from its rest state
    void (*set_scraps_flag)(int on);
    int (*chosen_number)();                  // 0: no number typed
    void (*erase_key_echo)();
    int (*insert_or_save_scraps)();          // characters inserted
    int (*browse_documents)(int scraps);     // the browser's choice, 0 none
    // Addendum sections: the next addenda_table row after `after` whose field
    // identifier is `field_id` (-1 none), its first user line (-1 none), opening it.
    int (*field_section)(const char* field_id, int after);
    int (*first_user_line)(int section);
    void (*open_addendum_section)(char* text, int section, int from_menu, int start_line);
    void (*show_ruler_in_force)();
    void (*show_help)(const char* file, int page);
    int (*in_grid_column)();
    // The DOS date for Alt-T.
    void (*today)(int* year, int* month, int* day);
    // Line mode: 1 (after telling the user) when the line may not grow past
    // its width because nothing can take the rest; null always lets it.
    int (*line_cannot_grow)() = nullptr;
};
extern text_editor_hooks editor_hooks;
void reset_editor_hooks();

// The field being edited, as the page engine sets it before edit_text: its
// identifier, value buffer and own layout row (for the documents keys).
struct edit_field_binding {
    char field_id[14];
    char* value;          // null: no value buffer
    int length;
    text_layout_row layout;
};

struct text_editor_state {
    int line_mode;        // set by the section editor while it edits one line
    int ruler_line;       // the line being edited is a ruler line
    int align_count;      // 1 and up while right-aligned typing runs; 0 or -1 off
    int decimal_flag;     // the alignment stop is a D stop
    int wrap_flag;        // a line in line mode has filled up
    int browse_choice;    // 0 not opened, -2 opened and nothing chosen, else the choice
    int blank_typed_first;  // the last key typed a blank at index 0
    edit_field_binding field;
};
extern text_editor_state text_editor;
void reset_text_editor();
void bind_edit_field(const char* field_id, char* value, int length, const text_layout_row& layout);

// Edits the laid-out text from `start`; returns text_buffer. prompt = 1 for
// one-row prompts and dialog answers.
char* edit_text(int start, int prompt);

// Buffer operations on a text in a buffer of text_buffer_size bytes.
int insert_char(char c, char* text, int index);
int overwrite_char(char c, char* text, int index);
void delete_char(char* text, int index);
void backspace_char(char* text, int index);
void delete_word(char* text, int index);
void delete_leading_spaces(char* text, int index);
int insert_date(char* text, int index);

// Caret movement over the laid-out text (index and cell together).
void text_row_down();
void text_row_up();
void word_right();
void word_left();
