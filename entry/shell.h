// The form entry program's shell: start-up, the report it opens, the main loop
// between the pages and the main menu, the save and hand-over when it ends,
// and its exit routine.
#pragma once
#include <cstddef>
#include <string>

// The program's state afresh, on menu A (tests start from it).
void reset_entry_state();
// Start the program on its arguments; returns the start key for the main loop
// (a section letter, Enter to resume, or 0 to start in the main menu).
int start_up(int argc, char** argv);
// 1 an existing report was read, 0 a new report.
int open_report(const std::string& host_path);
// Alternate page loops and the main menu until a leaving key; returns it.
int main_loop(int start);
// Save (unless the user chose not to) and hand over by the key. Returns only
// when the save failed and the user chose Abort: the session goes on.
void leave_program(int key);

[[noreturn]] void exit_program(int code, const char* text);
void delete_swap_files();
// The documents file name of the current field: "AA-1-23.XYD".
char* documents_file_name(char* buf, size_t size = 13);
int idle_hook();

// The commands of the hand-over table for a key (Alt-P, Alt-M, F3); slot 2
// is empty when it is not written.
struct hand_over {
    std::string next, back, message;
};
hand_over hand_over_for(int key);
// The backup's host path of a report file: its extension's last letter 'K'.
std::string backup_name(const std::string& host_path);
