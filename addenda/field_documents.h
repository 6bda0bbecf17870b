// Documents and scraps in text fields: the short key sequences that F6,
// Shift-F6 and Alt-F6 start in a field, fed key by key by the text-field
// editor; the typed number list; the status texts on row 24 with the
// file-held flags; and the scrap side (marking a range of the field's text,
// saving it as a scrap, inserting scraps at the caret). Filling and saving a
// field group from the documents file is the page engine's documents key,
// which reads the chosen number, the save bit and the number list here.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/form.h"
#include "common/keyboard.h"

// Sequence results for the text-field editor.
enum documents_result : int {
    documents_handle_key = 0,
    documents_insert = 1,
    documents_save = 2,
    documents_consumed = 3,
    documents_abort = 4,
};

constexpr int mode_scraps = 1, mode_save = 2;
constexpr int number_list_max = 40;

struct scrap_mark {
    int column = -1;   // index in the field's text; -1 unset
    char ch = 0;       // the character that stood there, 0 at the text's end
    int row = 0, col = 0;
};

struct documents_sequence_state {
    int state = 0;   // 0 idle, 1 after F6, 2 after a second F6, 3 a number list, 5 marking, 6 after the second mark
    int mode = 0;    // mode_scraps | mode_save
    std::array<char, number_list_max + 1> number_list{};
    int list_length = 0;
    int chosen = 0;       // 0 none, -1 save as new, -2 the browser chose nothing, else the first number
    int echo_count = 0;   // characters the sequence put into the text
    std::array<scrap_mark, 2> marks{};
    // File-held flags and the files they belong to.
    int documents_held = 0, scraps_held = 0;
    std::string documents_path, scraps_path;
};
extern documents_sequence_state documents_keys;
void reset_documents_keys();

// Where the current field's files and shape come from: the form entry shell
// plugs in; each defaults to the field the text-field editor is bound to.
struct documents_context_hooks {
    // The current field's documents file name ("AA-1-23.XYD") into buf.
    char* (*documents_file_name)(char* buf, size_t size);
    // The current field's record in its page's field list (the members of its
    // group follow it); null when not known.
    const field_item* (*current_item)();
};
extern documents_context_hooks documents_context;
void reset_documents_context();

// The current field's identifier, its documents file and the scraps file as
// DOS paths in the documents directory.
const char* current_documents_field_id();
std::string current_documents_path();
std::string current_scraps_path();

// One key of the sequence; may change the key (an echo shows as '~').
int documents_key_step(key_code* key);
// Digits and commas into the list (1 when added), Backspace takes one back.
int number_list_key(key_code key);
// The numbers of the list in turn (runs of commas passed over); 0 at the end.
// `at` starts at 0.
int next_listed_number(const char* list, int& at);

int show_documents_status();
int show_scraps_status();
void clear_documents_status();
// The page engine's release when a field is left: both files freed when held
// and both flags cleared.
void release_documents_files();

// Fields saved together as one document for a field identifier; 1 when not listed.
int document_group_size(const char* field_id);
int document_group_size();

void erase_key_echo();
int insert_or_save_scraps();

void next_scrap_mark();
void clear_scrap_marks();
void set_scrap_mark(int which);
void unshow_scrap_mark(int which);
int is_scrap_cursor_key(key_code key);

// The page's documents key F6, after the sequence ended in a field: the field
// group (the field and those after it) filled from the listed documents, or
// saved as a document. Returns the field; Enters pushed carry the cursor on.
int field_documents(field_item* list, text_layout_row* layouts, int field);

// Plugs the sequence, the scraps and the browser into the text-field editor,
// and the documents key into the page engine.
void install_documents_keys();
