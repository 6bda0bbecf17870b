// Extraction from another report file of the same form: one comparable or a
// whole section copied value by value, read straight from the other file
// without loading it, so the report being edited stays as it is.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "common/form.h"
#include "common/report_file.h"

// The other report while one command runs: its host path, how many values have
// been read or skipped, and the empty values its version lacks.
struct extraction_state {
    std::string path;         // host path of the other report
    std::string dos_path;     // the same as the user's DOS name
    int position = 0;
    insertion_list insertions;
    int addenda_answer = -1;  // -1 not asked yet in this command, 0 declined, 1 accepted
};
extern extraction_state extraction;
void reset_extraction();

// Items before the list's end item.
int count_field_items(const field_item* fields);

// Closes the file when it goes out of scope.
struct report_reader {
    std::FILE* file = nullptr;
    report_reader() = default;
    report_reader(const report_reader&) = delete;
    report_reader& operator=(const report_reader&) = delete;
    ~report_reader() { close(); }
    void close() {
        if (file) std::fclose(file);
        file = nullptr;
    }
    explicit operator bool() const { return file != nullptr; }
};

// Opens the report at host path and skips to value n (current numbering);
// false (file closed) when it is missing, foreign, of an unsupported version
// or ends first. Sets extraction.position and extraction.insertions.
bool open_report_at_value(report_reader& r, const std::string& path, int n);
// The next value into buffer (at most size - 1 characters; the rest of an
// over-long value is dropped): 1, or 0 at the end of the file (0xFF counts as
// its end), which closes it.
int read_report_value(report_reader& r, char* buffer, size_t size);

// The dialog, by step (see the .cpp for the prompts).
int extract_dialog(int step);

void extract_section();
// Alt-X on a grid page: one comparable into the current column, or from the
// subject column every comparable of the grid in both menus.
void extract_comp();

// The form rules the comparable copy reruns (a test may watch them).
struct extraction_calls {
    int (*auto_gba_adjustment)(int grid_row, int key);
    int (*recalc_sales_adjustments)(int grid_row, int key);
};
extern extraction_calls extraction_steps;
// Alt-X in the section editor: the same section of another report inserted at
// the cursor, appended or put in place of the text. 1 when the text changed
// (line and column then give the new cursor place).
int extract_addendum_text(int section, int& line, int& column);

// Plugs the extraction into the page engine's Alt-X.
void use_extraction();
