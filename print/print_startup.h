// The print program's spine outside the menus: start-up, the single-report
// run, the queue run over a queue file, the per-report start-up p_init, the
// work files, and the exit routine through which every ordinary end passes.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

constexpr int queue_name_max = 98;   // characters of a report name on a queue line

// One line of a queue file.
struct queue_line {
    long offset = 0;        // where the line starts
    std::string name;       // without its line end (CR LF or LF); only its start when too long
    bool done = false;      // bit 7 of the first byte
    bool too_long = false;  // more than 98 characters: not a report name
};
// Reads the line at the stream's position; false at the end of the file. A
// last line without a line end is not a line.
bool read_queue_line(std::FILE* f, queue_line& out);
// Sets or clears bit 7 of the line's first byte and leaves the stream after
// the line; false when a seek fails.
bool mark_queue_line(std::FILE* f, const queue_line& line, bool done);
// After a queue run: the lines marked done (the reports dealt with) and empty
// lines leave the file; the others, and a last line without its line end, stay.
void drop_done_queue_lines(std::FILE* f);

// A report name from the command line or a queue file: a plain DOS file name.
bool valid_report_name(const std::string& name);

// The program entry; argv[1] the report or queue file, argv[2] a stateline,
// further words the new return command of a J start.
[[noreturn]] int print_main(int argc, char** argv);
// The same over argument texts, on the screen and keys already set up.
[[noreturn]] void print_program(std::vector<std::string> args);
void run_single_report(std::vector<std::string>& args);
void run_queue(std::vector<std::string>& args);

// 1 when the report file was read, else 0 (after the conversion message for
// an older report of this form).
int open_print_report(const std::string& path);
// The report file as it is now (open_print_report notes it before it reads
// it, the queue's rewrite after it writes it), and whether it has been
// written since by anyone else; a file that cannot be looked at counts as
// changed.
void note_report_file();
bool report_file_changed();
// 0 when the print-data export file was written and closed, else 1.
int export_print_data();
// Per-report start-up; ends the program through the error box when the
// installation is not in order.
void p_init();
void free_print_tables();
void delete_work_files();
// Takes over argument 2 (C, F, J, K start letters), runs the main menu and
// returns when the user leaves it.
void print_menu_loop(std::vector<std::string>& args);
// The command-line part of print_menu_loop.
void take_over_stateline(std::vector<std::string>& args);

[[noreturn]] void exit_print(int code, const char* message);
void show_heap();
void load_page_screens(const uint8_t* screens);
void wait_return();

// The full DOS name of a report name: defaults or data directory.
std::string report_path_of(const std::string& name);

// Tests: the last step of exit_print (null: std::exit).
void set_process_exit(void (*f)(int code));
