// The addenda file: the text of a report's 22 addendum sections between runs.
// A version byte (2), then one run of line records per section in table order;
// a run ends with the record whose next link is -1. A record is
//   L (text length + 7), prev i16, next i16, text, NUL, flags, reserved
// and a section without text is the one record 07 FF FF FF FF 00 00 00.
// Version 1 files lack the first and the last section.
//
// The file is written through a new file beside it that replaces the old one
// only once every byte is on disk. Reading stops at a record whose length or
// links fall outside the format, or at a run longer than the store: the file
// is damaged. Another report's file then gives nothing; the report's own file
// gives every section read before the damage, and an untouched copy of it is
// kept under a name no earlier copy has. A file cut short is damage too: the
// sections before the cut are read (and the lines of the cut section that
// are whole), and the untouched file is kept the same way. A file that is
// there but cannot be read (refused, an I/O error) is told and left alone:
// no save writes over it or removes it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

constexpr uint8_t addenda_version = 2;
constexpr size_t addenda_record_fixed = 8;   // L, prev, next, NUL, flags, reserved
constexpr size_t addenda_file_max = 1 << 20;  // far beyond what 760 lines take

// Where the files lie: host directories for ADDPATH and DEFPATH, and the
// report's name and file-type code.
struct addenda_places {
    std::string report_name;      // an extension is cut off
    std::string file_type_code;   // the report extension, for example "XYZ"
    std::string addenda_dir;      // ADDPATH
    std::string defaults_dir;     // DEFPATH
};

struct addenda_file_state {
    addenda_places places;
    // The report's own file was found damaged when loaded: it is kept, under
    // its name with ".bad" added, when a save first replaces it.
    std::string damaged_path;
    // What the last load of the report's own file has to tell the user (a
    // damaged file, or a section longer than the store holds), empty when
    // nothing; the name of the copy kept of it.
    std::string load_notice;
    std::string kept_copy;
    // The report's own file was there but could not be read (the errno of the
    // open or the read): no save touches it.
    std::string unreadable_path;
    int unreadable_error = 0;
    // Why the last save failed (an errno value) and the file it wrote.
    int save_error = 0;
    std::string save_path;
};
extern addenda_file_state addenda_files;
void reset_addenda_files();

enum addenda_load_result {
    addenda_loaded = 0,    // read in full
    addenda_missing = 1,   // no file, or not even its version byte
    addenda_damaged = 2,   // outside the format: read up to the damage (own file only)
    addenda_short = 3,     // cut short: read as far as it goes (own file: kept as damaged)
    addenda_unreadable = 4,   // there, but refused or failing to read: nothing read
};

// "SMITH" and "XYZ" give "SMITH.XYA"; empty when the name is not a plain file
// name (a path, or nothing before the extension).
std::string addenda_file_name(const std::string& report_name, const std::string& code);
// A report name whose first 8 characters are DEFAULTS in any case.
bool is_defaults_report(const std::string& report_name);

// One file read into line records, one run per section position (current
// numbering). The links are what the writer had; only next = -1 ends a run.
struct addenda_record {
    int16_t prev = -1, next = -1;
    std::string text;
    uint8_t flags = 0, reserved = 0;
};
struct addenda_image {
    uint8_t version = addenda_version;
    std::array<bool, 22> has_run{};   // false for a section the file's version lacks
    std::array<std::vector<addenda_record>, 22> runs;
    int damaged_section = -1;   // the section the damage lies in; it and the later ones have no run
    int cut_section = -1;       // the section the file ends in, before its run ends
};
addenda_load_result parse_addenda(std::span<const uint8_t> file, addenda_image& out);

// Write the report's addenda file from the line store: 0 when written (or, with
// no section holding text, when the file was removed, or left as it was when
// it could not be read), 1 when it could not be written, or when text was
// typed for a file that could not be read; the file on disk is then the one
// there was before.
int save_addenda();

// mode 0, section -1, no path: the report's own file into every section (whole
// for a report created in this run). mode 1 with a section and a path: that
// section from another report's file. mode 1 without a path: default text
// from the DEFAULTS file into a section or, with -1, every section.
addenda_load_result load_addenda(int mode, int section, const char* path, int whole);
