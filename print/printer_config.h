// The printer configuration file "trov.pcd" in PAKPATH: the printer table, the
// start values of the print state flags, the printer blocks and the name lists.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/print_state.h"

constexpr int printer_blocks_max = 10;
constexpr int kind_names_max = 14;
constexpr int feed_names_max = 14;
constexpr int paper_names_max = 99;
constexpr int printer_command_lines = 11;
extern const char* const paper_file_name;   // "trov.pcd"

struct pconfig_row {
    int16_t block = 0;   // printer block number in the file, 0 = row not in use
    int16_t feed = 0;
    int16_t paper = 0;
    int16_t kind = 0;    // 0 RETURN, 1 file media, 2 printer, 3 LASER printer
    std::string name;
    std::string output;
};

struct paper_tables {
    std::array<pconfig_row, max_printers + 1> pconfig{};   // rows 1 to 5
    int printer_count = 0;
    std::vector<std::string> kind_names;
    std::vector<std::string> second_names;
    std::vector<std::string> feed_names;
    std::vector<std::string> paper_names;
};
extern paper_tables paper;

// What the printer output layer does for a change of printer; null ones do nothing.
struct printer_output_hooks {
    bool (*is_open)() = nullptr;
    void (*start_job)() = nullptr;
    void (*end_job)() = nullptr;
    bool (*open)() = nullptr;
    void (*close)() = nullptr;
    void (*refresh_header)() = nullptr;
};
extern printer_output_hooks output_hooks;

// The DOS name of the configuration file.
std::string paper_file_path();

void loadpaper();
void loadpt(int block);
// One printer block at the file position into pstate.printer; 1 when the file
// ends before the name line.
int read_printer_block(std::FILE* f, const std::string& name);
void check_printer_command(int type, const std::string& name);
// The first character after the first word of a text.
char char_after_token(const std::string& text, const std::string& name);
void free_paper_tables();
void clear_paper_tables();
void free_printer_block();
void clear_printer_block();
void config_ok(int row);
void select_printer_for_type(int paper_index);
// The first printer row (1 on) whose paper is the given index, else no_printer_match.
int printer_row_for_paper(int paper_index);
// The start-up hooks of the print program that this module answers.
void install_paper_hooks();
