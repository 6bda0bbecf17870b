// The documents browser: the documents of a field's documents file, or the
// scraps, a page at a time in a window laid out the way the field shows them.
// The user picks one by number, finds a text, empties documents, prints the
// file, renumbers it (dropping empty documents) or sorts it alphabetically.
#pragma once
#include <string>
#include <vector>

#include "common/documents_file.h"

// What the browser needs of the field it was opened from.
struct browse_member {
    int length = 0;      // characters the field holds
    int row_width = 0;   // a multi-row text field: characters per further row; 0 one row
};
struct browse_field {
    std::string field_id;               // empty: none
    int value_row = 0;                  // screen row of the field's value
    std::vector<browse_member> members; // the field and, for a group, the fields saved with it
};
// The field the text-field editor is bound to, with its group members from the
// page's field list when the context knows them.
browse_field current_browse_field();

// Where the window stands and how an entry is laid out.
struct browser_layout {
    int top = 0, left = 0, bottom = 0, right = 0;
    int margin = 2;          // rows from the window's top to the first entry
    int rows_per_entry = 1;
    int per_page = 1;
    bool table = false;      // the City, County, State, Zip table
    // Each string's rows and characters per row; the last row of an entry
    // may stay empty as a gap.
    struct part {
        int rows = 1;
        int width = 0;
        int length = 0;   // characters shown at most
        bool wrap = false;   // laid out at word breaks as a text field is
    };
    std::vector<part> parts;
};
browser_layout layout_browser(const browse_field& field, int scraps);

// The browser: the chosen number (Enter) or 0 (Esc, or an empty file).
int browse_documents(const char* path, int scraps);
int browse_documents(const char* path, int scraps, const browse_field& field);

// Rewrite the file: renumbering drops empty documents; alphabetizing orders
// the documents by their first character and then by their text without
// regard to case, and drops empty ones. Both show their progress window;
// 0 when done, else the error code shown (the file is then left as it was).
int renumber_documents(const char* path);
int alphabetize_documents(const char* path);
int alphabetize_documents(const char* path, int compare_length);

// The documents in alphabetical order as alphabetizing writes them.
std::vector<document> alphabetical_order(const std::vector<document>& docs, int compare_length);
