// Print packages (PAK files): the line reader shared with the printer
// configuration file, the block table, the loader, the head reader of the main
// menu, the block ordering and the writer of custom PAKs.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "print/print_state.h"

constexpr int pak_eof_type = 26;          // the type read_pak_line gives at the end of a file
constexpr int pak_block_commands = 34;    // command lines a block may hold before its '*'
constexpr int pak_line_max = 120;         // characters of a line, its line end included
constexpr int pak_numbers_max = 10;

struct pak_block {
    std::optional<std::string> name;   // none marks the end of the table
    int16_t hidden = 0;
    int16_t ord = 0;
    int16_t rep = 0;
    int16_t pagetype = 0;
    int16_t draft_ptype = 0;
    int16_t final_ptype = 0;
    // Each command as its type letter followed by its data; the slot after the
    // last command is empty.
    std::array<std::string, pak_command_slots> commands;
    std::array<uint8_t, pak_command_slots> kind_mask{};   // 0 = always
    std::array<uint8_t, pak_command_slots> feed_mask{};   // 0 = always
};

extern std::array<pak_block, pak_rows + 1> pak_table;

// The reader's shared state: the line counter and file name the messages
// show, the numbers of the last N line, the modifier of the last line.
struct pak_reader_state {
    int line_counter = 0;
    std::string file_name;
    std::array<int16_t, pak_numbers_max> numbers{};
    bool modifier = false;
    uint8_t kind_mask = 0;
    uint8_t feed_mask = 0;
    // Sizes of the printer-kind and feed lists that modifier digits must stay below.
    int kind_count = 0;
    int feed_count = 0;
    // The printer configuration file is read before its own lists are known;
    // its modifiers are not range-checked.
    bool check_modifier_range = true;
    // The text of the last fatal reader message, as the error box shows it.
    std::string last_error;
    // The file being read, closed when a fatal message ends the reading.
    std::FILE* open_file = nullptr;
};
extern pak_reader_state pak_io;

// Entry 0 is the print version; entries 1 on are the accepted file versions.
extern const char* const pak_versions[8];

struct pak_line {
    int type = 0;        // the type letter, or pak_eof_type
    std::string data;    // with the type letter in front when asked for
    int count = 0;       // N lines: the count of numbers (values in pak_io.numbers)
};

// Fatal reader errors: "%s. {L%d [%s]}" and "%s. {B%d C%d [%s]}" through the error box.
[[noreturn]] void errmsg(int code, const std::string& file);
[[noreturn]] void pak_errmsg(int code, const std::string& file);
const char* errmsg_text(int code);

// Open a PAK or configuration file by its DOS name for reading; null when it
// cannot be opened.
std::FILE* open_pak_file(const std::string& dos_name);
void closefile(std::FILE* f, const std::string& name);

void check_file_version(std::FILE* f, const std::string& name);
// The next line with a known type; false (type pak_eof_type) at the end of the file.
bool read_pak_line(std::FILE* f, pak_line& out, const std::string& name, bool with_letter);
// The type letter of the next typed line, 0 at the end of the file.
int next_line_type(std::FILE* f, const std::string& name);
// Read on to just after the n-th '*' line: 0 there, 1 at the end of the file.
int skip_blocks(int n, std::FILE* f, const std::string& name);

enum pak_token { token_none = 0, token_number = 1, token_char = 2, token_string = 3 };
// The next token of text (advanced past it): its kind, with the number's value
// or the token's text.
int pak_next_token(const char*& text, const std::string& name, int16_t& number, std::string& token);
// Take the modifier after the type letter into pak_io and blank it out.
void read_line_modifiers(std::string& line, const std::string& name);

void loadpak(const std::string& name);
// The PAK's title and the first printer row whose paper is the first block's
// final paper (no_printer_match when none); nothing when the file cannot be opened.
std::optional<std::string> read_pak_head(const std::string& name, int& printer);
void set_pakorder();
void swap_pak_blocks(int a, int b);
void free_pak_blocks(int row);
void clear_pak_table();
// Rows before the first row without a name.
int pak_block_count();

// The title of a custom PAK: "[CUSTOM m-d-yy] " and the typed title; the year
// (in full, 2026) is shown by its last two digits.
std::string custom_pak_title(int month, int day, int year, const std::string& title);

// The custom PAK of the single page menu: the selected blocks (selected[i] for
// row i) and every hidden block, in table order or reversed. False with the
// reason when a line would not fit the reader or the file cannot be written.
bool write_custom_pak(const std::string& dos_name, const std::string& title,
                      const std::array<uint8_t, pak_rows + 1>& selected, bool reverse,
                      int month, int day, int year, std::string& problem);
