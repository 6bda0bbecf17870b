// The addendum line store: the free text of a report's 22 addendum sections as
// chains of fixed 86-byte line records. The sections form two groups; one
// group's lines are held in the 380-record line buffer at a time and the other
// lies in its image, a 32768-byte slot of the addendum swap file "%s.A$$" or its
// own two pages of expanded memory.
//
// Every operation on a section's lines first makes the section resident. When a
// group cannot be switched (the swap file cannot be read or written, or a swap
// image read back is damaged), the group in the buffer stays as it was, a
// message is shown on row 24, and the operation reports that it could not act:
// make_section_resident gives false, the queries give -1 or 0 and
// alloc_addendum_line gives -1, which every caller already takes as "give up
// this step".
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int addendum_line_count = 380;
constexpr int addendum_section_count = 22;
constexpr int addendum_group_count = 2;
constexpr size_t addendum_line_size = 86;
constexpr size_t addendum_text_size = 80;    // text and its NUL
constexpr int addendum_text_max = 79;        // the widest text a record holds
constexpr int ruler_width = 78;
constexpr size_t addendum_image_size = 32768;
constexpr uint8_t ruler_blank = 249;         // ruler position without a stop

// Flag bits of a line.
constexpr uint8_t line_paragraph_end = 0x01;
constexpr uint8_t line_alt_m = 0x02;
constexpr uint8_t line_comment_first = 0x04;
constexpr uint8_t line_default_text = 0x08;
constexpr uint8_t line_ruler = 0x10;
constexpr uint8_t line_alt_c = 0x20;

// One line record; its layout is that of the group image.
struct addendum_line {
    int16_t prev;                    // previous line of the section, -1 for the first
    int16_t next;                    // next line, -1 for the last
    char text[addendum_text_size];   // NUL-terminated
    uint8_t flags;
    uint8_t reserved;                // always 0
};
static_assert(sizeof(addendum_line) == addendum_line_size);

// One row of the table of sections; the row number is the section index.
struct addenda_row {
    const char* field_id;   // the attached text field ("%c%c-%d-%d"), or "1" / "2"
    int16_t first_line;     // -1 when the section has no lines
    uint8_t active;         // 1 while the section's group is held in the buffer
    uint8_t group;          // 1 or 2
    uint32_t swap_slot;     // byte offset of the group's image in the swap file
    int16_t ems_handle;     // -1 when the group has no expanded memory
};

// 22 sections and a closing row whose field identifier is null.
extern std::array<addenda_row, addendum_section_count + 1> addenda_table;

struct line_store_state {
    uint8_t* block = nullptr;   // the 32768-byte line buffer (none with expanded memory)
    std::array<addendum_line*, addendum_line_count> line_pointers{};
    int free_count = addendum_line_count;   // "Remaining Lines"
    int rover = addendum_line_count;        // the last record handed out
    int resident_group = 0;                 // group the line pointers address, 0 none
    std::string swap_path;                  // the addendum swap file, empty until known
};
extern line_store_state line_store;

// Back to the state before start-up: the line buffer freed, every section
// without lines and inactive, no swap file known.
void reset_line_store();

// The record at a line index, or null for an index outside the store.
addendum_line* line_at(int index);
// True for a line whose text begins with '.': a print control line.
bool is_dot_line(const addendum_line& line);
// True when the groups live in expanded memory.
bool sections_in_ems();

// Start-up and exit.
void alloc_line_buffer();    // a fatal exit (code 8) when the heap cannot hold it
void free_line_buffer();
void reset_line_buffer();

// The addendum swap file "<dir>/<base>.A$$" for a report base name (the name
// up to its first '.'), every group slot holding the image of an empty
// buffer. The screen store calls it when it makes the swap files; nothing is
// made while the groups have expanded memory. False when the name is not a
// plain file name or the file cannot be made and written in full.
// The first section after `after` (-1: from the first) whose field identifier
// is field_id; -1 when there is none.
int field_section(const char* field_id, int after);

// A report name up to its first '.'; empty when that is nothing or not a plain
// file name (it holds a slash or a backslash).
std::string report_base_name(const std::string& report_name);
constexpr uint32_t addenda_swap_size = addendum_group_count * addendum_image_size;
bool create_addenda_swap_file(const std::string& dir, const std::string& report_name);

// The line store's start-up step (the form entry program's work-buffer set-up,
// after expanded memory and before the swap files): the line buffer, and the
// addendum swap file for the screen store to make unless the groups have
// expanded memory.
void init_addendum_store();

// Register the sections with the expanded-memory cache, so that its start-up
// gives the groups pages (the form entry program, before the work buffers).
void bind_section_cache();

// Lines.
int alloc_addendum_line(int section);   // the line index, or -1
void free_addendum_line(int index);

// Groups. The three give false when the group could not be switched or mapped;
// the group that was in the buffer is then kept whole.
bool make_section_resident(int section);
bool swap_out_group();
bool swap_in_group(int section);

// Queries; each makes the section resident first.
int last_section_line(int section);
int first_user_line(int section);
int default_text_start(int section);
int count_print_lines(int section);
int count_free_lines(int section);

// Give every line of a resident section back; its first line becomes -1.
void clear_section(int section);
// Link a line taken for the section after its last line.
void append_section_line(int section, int index);
