// The PAK interpreter: runs a loaded PAK block by block and command by command,
// and executes single command texts of PAK blocks and of the printer block.
#pragma once
#include <string>

// What the interpreter calls in the page image, printer output, print screens
// and print program exit; null ones do nothing (and a page is then refused).
struct pak_run_hooks {
    bool (*mappage)(int page) = nullptr;              // build the page image; false: no such page
    void (*print_page_image)(int extra_margin) = nullptr;
    void (*prtopen)() = nullptr;
    void (*prtclose)() = nullptr;
    void (*prtstr)(const std::string& bytes) = nullptr;
    void (*pbcopy)(const std::string& file) = nullptr;
    void (*start_job)() = nullptr;
    void (*end_job)() = nullptr;
    // The print run is over: the output files it took are let go.
    void (*end_output_job)() = nullptr;
    // The alignment pattern with both mark columns already moved by the margin.
    void (*position_form)(const unsigned char* data, int col1, int col2) = nullptr;
    void (*redraw_header)() = nullptr;
    void (*reset_progress)() = nullptr;
    int (*prompt_row)() = nullptr;                    // row of the current menu's prompt
    // The print program's exit routine with a code and message (X command).
    void (*exit_print)(int code, const char* message) = nullptr;
    void (*free_print_tables)() = nullptr;
    void (*delete_work_files)() = nullptr;
    // The report saved with its stateline for the queue (queued), or again
    // with the stateline it was loaded with (not queued after all); 0 when
    // written, queue_save_skipped when it is held for editing and is not queued.
    int (*save_for_queue)(bool queued) = nullptr;
    // Ends the process after a chain hand-over (tests replace it).
    void (*end_process)(int code) = nullptr;
};
extern pak_run_hooks run_hooks;

constexpr const char* queue_pak_name = "2-4-Q.PAK";
constexpr int queue_save_skipped = -1;

// mode 0: load only; -1: load and run all blocks; -2: run the loaded table;
// n > 0: run block n (from 1) of the loaded table.
void propak(const std::string& file, int mode, int show, int row, int col);
void docommand(const std::string& command);
int check_stop_key();
// 1 when Esc has been typed (a wait ends on it); any other key typed stays
// for what follows.
int check_esc_key();
void find_label(const std::string& name);
int command_skipped();
void command_warning(const char* text);
void select_drive(char letter);
int read_key();
extern int in_queue_handoff;
