// The print program's state: the print state flags, the selected item, copies
// and printer, where a PAK run stands, the single page menu states and the
// start-up values of the current report. One object, so tests can reset it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "common/report_file.h"

constexpr int pak_rows = 105;        // rows of the PAK block table
constexpr int pak_command_slots = 36;
constexpr int max_printers = 5;      // rows of the printer table
constexpr int menu_item_count = 10;  // rows 0..8 are items A..I, row 9 stays empty
constexpr int stateline_max = 74;

// Marks in menu_item::printer.
constexpr int no_printer_match = -902;
constexpr int single_page_item = -901;

// The five state flags; a lower-case letter is locked by the printer
// configuration file.
struct state_flags {
    uint16_t stage_f = 'F';   // 'D' draft, 'F' final
    uint16_t copies_f = 'N';  // 'N' copies may change, 'L' locked
    uint16_t queue_f = 'F';   // 'N' queue on, 'F' off
    uint16_t order_f = 'N';   // 'A' order number, 'I' inverse, 'N' as written
    uint16_t spawn_f = 'F';   // 'N' W and Z run directly, 'F' they chain
    uint16_t menu = 1;        // 1 main, 2 single page, 3 configuration menu
};

// One single page menu: the pages of item A's PAK (instance 0) or item C's (1).
struct spage_state {
    std::array<uint8_t, pak_rows + 1> shown{};     // letter the block is listed under, 0 none
    std::array<uint8_t, pak_rows + 1> shownpg{};   // menu screen (from 1) it is listed on
    std::array<uint8_t, pak_rows + 1> selected{};
    std::array<uint8_t, pak_rows + 1> block{};     // printed by a single page run
    int menuend = 0;
    int last_block = 0;
    int num_shown = 0;
    int page = 1;
    int ablock = 0;
    int maxpage = 0;
};

// The current printer's block of the printer configuration file: slot 1 the
// name, 2 the output, 3 to 13 the command texts with their type letter in front.
struct printer_block_state {
    std::array<std::string, 14> slot;   // index 0 unused
    int check_char = 0;
    int left_margin = 0;
    int block_kind = 0;
    int fourth = 0;
};

struct menu_item {
    int present = 0;
    std::string pak_file;   // empty: none
    std::string title;
    int printer = no_printer_match;
};

struct print_state {
    state_flags st;
    char current_item = 'A';
    char copies_key = '1';
    int copies_count = 1;
    char copies_setting = '1';
    char endless_copies = 'F';
    char auto_printer = 'N';
    int current_printer = 1;
    int prtline = 0;
    int carried_value = 0;
    char copy_in_progress = '1';
    char spage_key = '1';
    int spage_block = 0;
    int spage_menu = 0;
    int debug_mode = 0;
    int trace_mode = 0;
    int resume_flag = 0;
    char saved_order = 'N';
    int order_from_printer = 0;   // the page order was last set from the printer's block
    std::array<spage_state, 2> spage{};
    std::array<char, 27> page_bitmap{};   // the kept bitmap of a parsed stateline
    std::string stateline;

    // Where a PAK run stands.
    int align_pending = 0;
    int current_block = 0;
    int current_command = 0;
    int stop_flag = 0;
    std::string output_override;
    int override_block = 255;
    int override_command = 255;
    int saved_loop_flag = 0;
    int saved_loop_count = 0;
    int saved_copies_left = 1;
    int saved_block = 0;

    printer_block_state printer;
    int printer_count = 0;

    // The current report.
    std::string report_name;
    std::string report_path;
    std::string report_base;
    std::string queue_name;
    std::string return_command;
    int delete_print_data = 1;
    std::array<uint16_t, ::document_numbers> document_numbers{};   // RVWR1, RVWR2, CLIENT, APPR, RAPPR
    int32_t report_file_size = -1;
    int32_t addenda_file_size = -1;
    int top_lines = 0;
    int margin_add = 0;
    std::array<menu_item, menu_item_count> menu_items{};
    bool p_init_done = false;
    bool block_checked = false;   // the loader block passed its start-up check

    // From the loader settings: the report files' extension and the full
    // names (with closing backslash) of the data and defaults directories.
    std::string file_type_code = "XYZ";
    std::string data_dir;
    std::string defaults_dir;
    std::string pak_dir;
    std::string addenda_dir;
    // Block offset of the misc_data bytes behind the size word (byte 0 is the
    // abort flag); 0 until p_init has checked them.
    size_t misc_data_bytes = 0;
};

// The report header's document numbers, indexed as the report file keeps them.
using document_index = document_number;

extern print_state pstate;
void reset_print_state();

// Calls into parts of the print program built elsewhere; null ones do nothing.
struct print_hooks {
    // The main print menu's key loop, run after the command line's stateline is
    // taken over; returns when the user leaves the menus.
    void (*main_menu)(int argc, char** argv) = nullptr;
    // Redraw the status line of the print screens.
    void (*draw_status_line)() = nullptr;
    // Load the current printer's block of the printer configuration file.
    void (*load_printer_block)(int printer) = nullptr;
    // Per-report tables: the page layouts and PAK names, the printer
    // configuration, and a PAK's head (title and matching printer; false when
    // it cannot be opened).
    void (*init_form_tables)() = nullptr;
    void (*load_paper)() = nullptr;
    bool (*read_pak_head)(const std::string& path, std::string& title, int& printer) = nullptr;
    void (*free_tables)() = nullptr;
    // The screen store: make the listed 1-based screens (0-ended) resident, and
    // write every resident screen out.
    void (*load_screens)(const uint8_t* list) = nullptr;
    void (*unload_all_screens)() = nullptr;
    // A DOS file name as the host path to open; null: the name as it stands.
    std::string (*host_path)(const std::string& dos_name) = nullptr;
};
extern print_hooks phooks;
