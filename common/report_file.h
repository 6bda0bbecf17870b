// The report file: a 128-byte header, the byte 0x1A, then every value of every
// screen in screen-table order as NUL-terminated text. Older versions are
// brought to the current layout by inserting empty values (the upgrade table,
// which the addenda file uses too).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

constexpr size_t report_header_size = 128;
constexpr uint8_t report_version = 5;
constexpr uint8_t report_body_mark = 0x1A;
constexpr size_t stateline_width = 75;   // at most 74 characters and a NUL

// Byte offsets in the report header.
namespace header_at {
constexpr size_t signature = 0;   // "2-4:" and NUL
constexpr size_t version = 6;
constexpr size_t documents = 8;   // five 16-bit numbers: RVWR1, RVWR2, CLIENT, APPR, RAPPR
constexpr size_t menu = 18;
constexpr size_t section = 19;
constexpr size_t page = 20;
constexpr size_t stateline = 33;
constexpr size_t carried_text = 108;   // 17 bytes
constexpr size_t carried_value = 125;  // 16-bit
constexpr size_t checksum = 127;
}  // namespace header_at
constexpr size_t carried_text_width = 17;
constexpr char report_signature[] = "2-4:";

enum document_number { doc_rvwr1, doc_rvwr2, doc_client, doc_appr, doc_rappr, document_numbers };

// The checksum over the value area: each byte taken as signed, its remainder
// by 8 (with the byte's sign) added into an 8-bit accumulator; the stored sum
// is the accumulator modulo 255.
constexpr uint8_t checksum_add(uint8_t acc, uint8_t byte) {
    return static_cast<uint8_t>(acc + static_cast<int8_t>(byte) % 8);
}
constexpr uint8_t checksum_final(uint8_t acc) { return static_cast<uint8_t>(acc % 255); }

// Upgrade rows {version, position, count}: a file of this version lacks count
// values that the next version has, inserted at position (counted in that
// version's numbering). Ascending by version, ended by version 0.
struct upgrade_row {
    int16_t version;
    int16_t position;
    int16_t count;
};
extern const upgrade_row report_upgrade_table[5];

// count empty values at offset, in the current numbering; kept sorted by offset.
struct insertion_node {
    uint16_t offset;
    uint16_t count;
};
using insertion_list = std::vector<insertion_node>;

// The insertions that bring a file of this version to the current one; empty
// when the table has no row for the version.
insertion_list upgrade_insertions(int version, int current, std::span<const upgrade_row> table);
int add_insertion(insertion_list& list, insertion_node node);   // 1, or 0 without memory
void free_insertions(insertion_list& list);
// Whether value number n (current numbering, taken in order) is an inserted
// empty value; consumes it from the list.
bool take_insertion(insertion_list& list, int n);

enum load_result {
    load_ok = 0,
    load_missing = 1,   // no such file: a new report may be opened
    load_damaged = 2,   // the file exists but cannot be read as a report; never overwrite it unasked
};
enum save_result {
    save_ok = 0,
    save_failed = 1,      // could not be written; the previous file is unchanged
    save_not_saved = 2,   // the user chose Abort at "Disk Full!"; nothing was written
};

// The report's header state, one object per program.
struct report_state {
    // The header as last loaded; zero before each load and for a new report.
    std::array<uint8_t, report_header_size> loaded_header{};
    bool header_read = false;      // the last load read a whole header
    uint8_t checksum = 0;          // the last load's or save's sum (modulo 255)
    // Document numbers written into the header; a load whose checksum matches
    // takes them over from the file, any other load clears them.
    std::array<uint16_t, document_numbers> documents{};
    // The saved position: its menu (0 A, 1 B), the menu in use, the section
    // letter and the page index (set by the form entry program before a save).
    uint8_t position_menu = 0;
    uint8_t current_menu = 0;
    uint8_t current_section = 0;
    uint8_t current_page = 0;
    // The stateline (empty in the form entry program).
    std::string stateline;
    // The header save_report writes, filled by build_report_header.
    std::array<uint8_t, report_header_size> header{};
    // Why the last save failed (an errno value, ENOSPC after Abort at "Disk
    // Full!") and the host folder it wrote into.
    int save_error = 0;
    std::string save_folder;
};
extern report_state report;

void reset_report_state();

// Read a report file into the screen store.
int load_report(const std::string& path);
// The last load's body sum equals the header's checksum byte.
bool loaded_checksum_matches();
// The loaded header's version, signature test.
bool loaded_signature_ok();
int loaded_version();

// Write the report file through a new file beside it that replaces the old one
// only when every byte is written. With release, the value buffers are freed
// once the file is saved (the program ends right after). With a backup path,
// the previous file is kept under that name.
int save_report(const std::string& path, int release, const std::string& backup = {});
// Free every screen's value buffers (the program ends right after): only once
// everything the program must keep is saved.
void release_report_values();
void build_report_header();
// The saved place of the header as loaded becomes the place the next save
// writes (a program that rewrites a report without moving in it).
void keep_loaded_place();
// Bytes the report file needs: 129 plus the sum of (value length + 1).
uint32_t report_size();
// A digest of every value in the store, to tell whether any was changed.
uint64_t report_values_digest();
// Whether a file is a report (its signature and the body mark) with at least
// one value that is not empty.
bool file_holds_values(const std::string& path);

// The prompt the callers repeat a failed save under (with the path for %s);
// its last character moves the cursor back onto the blank before it.
constexpr char write_error_prompt[] = "Error writing %s:  A=Abort/R=Retry \b";
// What a failure says about itself: the system's reason and the folder,
// "No space left on device: /office/DATA".
std::string failure_reason(int error, const std::string& folder);
// Show a prompt on a row; a final backspace puts the cursor back one cell
// instead of being drawn.
void put_prompt(int row, int col, const char* text, int colour);
