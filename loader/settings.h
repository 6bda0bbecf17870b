// The office's loader settings file (zunder.cfg) and the settings the
// programs write back (zunder.kept): a text file of "key = value" lines, read
// into plain data, checked entry by entry, and written into the loader block.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/loader_block.h"

namespace zunder {

struct drive_setting {
    char letter = 0;
    std::string host;   // as written; relative to the office folder
    bool shared = false;
    bool shared_given = false;
    int line = 0;
};

struct printer_setting {
    std::string device;   // PRN, LPT1..3, AUX, COM1..2, CON
    std::string kind;     // file, device, command
    std::string target;   // DOS file name, host device node, or command words
    bool utf8 = false;    // the device takes UTF-8 text instead of code page 437
};

// One-byte option settings and where they go in the block.
struct option_setting {
    const char* key;
    size_t offset;   // block offset
    int min, max;
};
extern const std::array<option_setting, 17> option_settings;

struct settings {
    int marker = -1, logon = -1;
    std::string file_type_code;
    int hand_back = -1;   // 1 orvan, 0 selko
    std::vector<drive_setting> drives;
    std::string temp;
    std::array<std::array<std::string, 2>, lb::path_rows> paths{};     // drive, dir
    std::array<int, lb::path_rows> path_lines{};
    std::array<std::array<std::string, 3>, lb::program_rows> programs{};   // drive, dir, name
    std::array<uint8_t, 16> colours{}, mono_colours{};
    std::array<std::string, lb::abbreviation_rows> abbreviations{};   // key letter + expansion
    std::array<std::array<std::string, 2>, lb::zero_rows> zeros{};    // screen, print
    std::array<int, option_settings.size()> options{};
    std::string misc_marker, misc_end;
    int misc_size = -1, misc_abort = -1;
    std::vector<printer_setting> printers;
    long ems_pages = -1;     // expanded memory in 16 KB pages, 0 = none
    long heap_budget = -1;   // bytes of the programs' small heap
    // The print program's developer mode (optional entries): the three letters
    // of its key sequence, the environment variable that turns it on, and
    // whether it may start a shell. Empty / false: none.
    std::string developer_code, developer_variable;
    bool developer_shell = false;
    std::string file;        // the settings file read
    int temp_line = 0;
};

// Read a settings file. Every problem is one message "FILE:LINE: what is
// wrong" (or "FILE: ..." for a missing entry); an empty list means the
// settings are complete and sound.
std::vector<std::string> read_settings(const std::string& path, settings& out);

// Where a user's kept settings live: the user's own data folder
// ($XDG_DATA_HOME, else ~/.local/share), rpt24/zunder.kept; the folder is made
// (0700) when it is missing.
std::string kept_settings_path();
// The kept settings (insert mode and colour tables) over the settings read;
// a damaged kept file is reported and left out.
std::vector<std::string> read_kept(const std::string& path, settings& s);
// Write the kept settings from the block: insert mode and the colour table in
// use (mono or colour). Written through a temporary file and a rename.
bool write_kept(const std::string& path, const settings& s, bool mono, std::span<const uint8_t> block);

// The developer settings as the print program gets them in ZUNDER_DEVELOPER:
// "CODE<TAB>VARIABLE<TAB>shell" (or "noshell"); empty when none is set.
std::string developer_text(const settings& s);

// Fill a zeroed 4096-byte block from the settings.
void fill_block(const settings& s, bool mono, std::span<uint8_t> block);

// The printer device map as the text the programs get in ZUNDER_PRINTERS:
// one line per device "NAME<TAB>kind<TAB>target", with "<TAB>utf8" after it
// for a device that takes UTF-8 text.
std::string printer_map_text(const settings& s);

}  // namespace zunder
