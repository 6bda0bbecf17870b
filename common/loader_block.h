// The loader block: the 4096 bytes that the loader zunder hands to every
// program (a private file named by ZUNDER_BLOCK, mapped shared), with the two
// command slots, the marker and logon bytes and the loader settings. Every
// field is reached through a named offset and a byte accessor; no structure is
// laid over the bytes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lb {

constexpr size_t block_size = 4096;

// Block offsets.
constexpr size_t slot_size = 126;
constexpr size_t max_command = slot_size - 2;   // the text, its NUL and a second NUL
constexpr size_t slot1 = 0;
constexpr size_t slot2 = slot1 + slot_size;
constexpr size_t marker = slot2 + slot_size;
constexpr size_t logon = marker + 1;
constexpr size_t settings = logon + 1;
static_assert(slot2 == 126 && marker == 252 && logon == 253 && settings == 254);
static_assert(settings == 2 * slot_size + 2);

// Settings offsets (from the start of the settings area).
constexpr size_t path_table = 1;
constexpr size_t path_entry_size = 67;
constexpr size_t path_rows = 11;
constexpr size_t drive_width = 3;
constexpr size_t dir_width = 64;
static_assert(drive_width + dir_width == path_entry_size);
constexpr size_t reserved_738 = path_table + path_rows * path_entry_size;
static_assert(reserved_738 == 738);
// The 80 reserved bytes carry the current drive and directory ("C:\DIR")
// from one program to the next through the loader; neither form program reads them.
constexpr size_t carried_dir = reserved_738;
constexpr size_t carried_dir_width = 80;
constexpr size_t hand_back = carried_dir + carried_dir_width;
static_assert(hand_back == 818);
constexpr size_t file_type_code = hand_back + 1;
constexpr size_t file_type_width = 4;
constexpr size_t program_table = file_type_code + file_type_width;
static_assert(program_table == 823);
constexpr size_t program_entry_size = 101;
constexpr size_t program_rows = 4;
constexpr size_t name_width = 34;
static_assert(drive_width + dir_width + name_width == program_entry_size);
constexpr size_t color_table = program_table + program_rows * program_entry_size;
static_assert(color_table == 1227);
constexpr size_t abbreviation_table = color_table + 16;
static_assert(abbreviation_table == 1243);
constexpr size_t abbreviation_rows = 12;
constexpr size_t abbreviation_width = 15;
constexpr size_t keep_backup = abbreviation_table + abbreviation_rows * abbreviation_width;
static_assert(keep_backup == 1423);
constexpr size_t economic_life = 1425;
constexpr size_t gross_limit = 1426;
constexpr size_t net_limit = 1427;
constexpr size_t single_limit = 1428;
constexpr size_t carry_forward = 1429;
constexpr size_t print_offsets = 1430;
constexpr size_t zero_texts = print_offsets + 1;
static_assert(zero_texts == 1431);
constexpr size_t zero_rows = 4;
constexpr size_t zero_width = 8;   // screen_zero, then print_zero
constexpr size_t insert_mode = zero_texts + zero_rows * 2 * zero_width;
static_assert(insert_mode == 1495);
constexpr size_t autosave = 1496;
constexpr size_t cursor_start = 1497;
constexpr size_t upper_case = 1499;
constexpr size_t plus_sign = 1500;
constexpr size_t overflow_to_addendum = 1510;
constexpr size_t import_addendum = 1511;
constexpr size_t cursor_end = 1512;
constexpr size_t misc_data = cursor_end + 1 + 23;
static_assert(misc_data == 1536);
constexpr size_t misc_text_max = 29;   // marker and end texts are shorter than this
constexpr size_t misc_min_size = 212;

// Block offset of a settings offset.
constexpr size_t at(size_t settings_offset) { return settings + settings_offset; }
constexpr size_t path_drive(size_t row) { return at(path_table + row * path_entry_size); }
constexpr size_t path_dir(size_t row) { return path_drive(row) + drive_width; }
constexpr size_t program_drive(size_t row) { return at(program_table + row * program_entry_size); }
constexpr size_t program_dir(size_t row) { return program_drive(row) + drive_width; }
constexpr size_t program_name(size_t row) { return program_dir(row) + dir_width; }
constexpr size_t abbreviation(size_t row) { return at(abbreviation_table + row * abbreviation_width); }
constexpr size_t screen_zero(size_t row) { return at(zero_texts + row * 2 * zero_width); }
constexpr size_t print_zero(size_t row) { return screen_zero(row) + zero_width; }
static_assert(path_drive(0) == 255 && path_dir(10) == 928 && program_name(3) == 1447);
static_assert(at(misc_data) == 1790);

// The fixed handshake values; the loader writes the same.
constexpr uint8_t marker_value = 0xB7;
constexpr uint8_t logon_value = 0x4C;

}  // namespace lb

// path_table rows.
enum path_row {
    MASPATH, DATPATH, DEFPATH, DOCPATH, PIMPATH, ADDPATH, TEXTPATH, PAKPATH, COMPATH, COPYPATH, ARCPATH
};
extern const char* const path_row_names[lb::path_rows];

// The program's view of the block.
struct loader_block_state {
    uint8_t* block = nullptr;   // null: no block
    size_t length = 0;
    bool mapped = false;
    uint8_t* settings = nullptr;   // set by check_loader_block
};
extern loader_block_state loader_block;

// Map the block file read-write and shared: it must be a regular file of at
// least 4096 bytes, owned by this user and private to them, not a link.
// Returns an empty text or what is wrong.
std::string map_loader_block(const char* path);
// Use a block in memory (tests, the loader's own image).
void attach_loader_block(std::span<uint8_t> bytes);
void detach_loader_block();
std::span<uint8_t> block_bytes();   // empty without a block

// Byte accessors by block offset; reads of a missing block give 0 or "".
uint8_t block_u8(size_t off);
int8_t block_s8(size_t off);
void set_block_u8(size_t off, uint8_t v);
// A NUL-terminated text in a fixed-width field, read no further than the width.
std::string block_text(size_t off, size_t width);
// A text cut to width - 1 and NUL-padded.
void set_block_text(size_t off, size_t width, std::string_view text);
// Pointer to a block byte (far pointer of the settings tables); null without a block.
uint8_t* block_ptr(size_t off);

// Named settings.
inline std::string file_type_code() { return block_text(lb::at(lb::file_type_code), lb::file_type_width); }
inline uint8_t hand_back_selector() { return block_u8(lb::at(lb::hand_back)); }
inline uint8_t keep_backup() { return block_u8(lb::at(lb::keep_backup)); }
inline int economic_life() { return block_s8(lb::at(lb::economic_life)); }
inline int gross_limit() { return block_s8(lb::at(lb::gross_limit)); }
inline int net_limit() { return block_s8(lb::at(lb::net_limit)); }
inline int single_limit() { return block_s8(lb::at(lb::single_limit)); }
inline uint8_t carry_forward_mode() { return block_u8(lb::at(lb::carry_forward)); }
inline uint8_t print_offsets() { return block_u8(lb::at(lb::print_offsets)); }
inline uint8_t insert_mode_setting() { return block_u8(lb::at(lb::insert_mode)); }
inline void set_insert_mode_setting(uint8_t v) { set_block_u8(lb::at(lb::insert_mode), v); }
inline uint8_t autosave_pages() { return block_u8(lb::at(lb::autosave)); }
inline int cursor_start_line() { return block_s8(lb::at(lb::cursor_start)); }
inline int cursor_end_line() { return block_s8(lb::at(lb::cursor_end)); }
inline uint8_t upper_case_option() { return block_u8(lb::at(lb::upper_case)); }
inline uint8_t plus_sign_option() { return block_u8(lb::at(lb::plus_sign)); }
inline uint8_t overflow_to_addendum() { return block_u8(lb::at(lb::overflow_to_addendum)); }
inline uint8_t import_addendum_option() { return block_u8(lb::at(lb::import_addendum)); }
inline std::string path_drive_text(int row) { return block_text(lb::path_drive(static_cast<size_t>(row)), lb::drive_width); }
inline std::string path_dir_text(int row) { return block_text(lb::path_dir(static_cast<size_t>(row)), lb::dir_width); }
inline std::string program_drive_text(int row) { return block_text(lb::program_drive(static_cast<size_t>(row)), lb::drive_width); }
inline std::string program_dir_text(int row) { return block_text(lb::program_dir(static_cast<size_t>(row)), lb::dir_width); }
inline std::string program_name_text(int row) { return block_text(lb::program_name(static_cast<size_t>(row)), lb::name_width); }
inline std::string screen_zero_text(int row) { return block_text(lb::screen_zero(static_cast<size_t>(row)), lb::zero_width); }
inline std::string print_zero_text(int row) { return block_text(lb::print_zero(static_cast<size_t>(row)), lb::zero_width); }
inline uint8_t abbreviation_key(int row) { return block_u8(lb::abbreviation(static_cast<size_t>(row))); }
inline std::string abbreviation_text(int row) {
    return block_text(lb::abbreviation(static_cast<size_t>(row)) + 1, lb::abbreviation_width - 1);
}
inline uint8_t* settings_ptr() { return loader_block.settings; }

// Find the block, check the marker ("MUST RUN WITH ZUNDER") and the logon byte
// ("Improper Logon"), both exit code 1; keep the settings pointer, bind the
// colour table and cursor lines to the console, take the DOS drives and current
// directory the loader passed, then read the release version.
void check_loader_block(uint8_t logon);

// The command slots. A writer returns 1 when it wrote the slot; 0 when there
// is no block or the text is longer than 124 characters (nothing is written).
int set_next_command(const char* text);
int set_return_command(const char* text);
// Copies slot 2 into buf (at least 126 bytes); nothing without a block.
void get_return_command(char* buf);
std::string next_command();
std::string return_command();
// Writes the logon byte when the block is there and its marker is right.
void set_logon_byte(uint8_t value);

// Ctrl-C and Ctrl-Break have no effect: the handler only installs itself again.
void ignore_break();

// Current DOS drive (0 = A) and making a drive current.
int get_drive();
void set_drive(int drive);

// The full name of a file in a path_table or program_table row, from pointers
// to the row's drive (3 bytes) and dir (64 bytes) fields. "0:" stands for the
// MASPATH row's field, an empty drive for the current drive, an empty dir for
// the current directory of that drive. Returns 1, or 0 (and an empty text) when
// the name would not fit in 80 bytes.
int build_path(char* out, const uint8_t* drive, const uint8_t* dir, const char* name);
// The same for a path_table row.
int build_row_path(char* out, int row, const char* name);
// The DOS name of one of the office's own files (help pages, form map) in the
// home directory (MASPATH), whatever directory is current; the name as given
// before the block is checked or when it does not fit.
std::string home_file(const char* name);
// Make the home directory the current drive and directory.
void go_home();
// DEFPATH for a report name that begins with DEFAULTS (any case), else DATPATH.
int report_path_row(const char* report_name);

// What the loader hands over beside the block, through the environment: the
// expanded memory to install (ZUNDER_EMS_PAGES, 16 KB pages, default none) and
// the heap budget (ZUNDER_HEAP, bytes, default fallback).
long loader_ems_pages();
long loader_heap_budget(long fallback);
// The smallest heap budget the form runs in on every page of both menus
// (the largest page's screens with the work buffers, and some room).
constexpr long heap_budget_minimum = 40960;
constexpr long heap_budget_maximum = 16 * 1024 * 1024;

// The release version shown on the menus, and the build stamp before it.
extern char release_version[16];
extern const char build_stamp[13];
inline const char* compile_version() { return build_stamp + 6; }
// Replace the release version from the form map file ("XYZ_MAP.FMI", in the
// current directory); a missing or malformed file keeps "1.63.??".
void read_release_version();
