// The screen store: keeps only the screens in use resident. A resident screen
// has a heap buffer of length + 1 bytes for each field; every other screen's
// values lie packed in its expanded-memory slot (cached) or in its record of
// the screen swap file (swapped). When the heap budget runs short the store
// writes other screens out, round-robin from the rover.
//
// Screen numbers in lists are 1-based and a list ends with 0; screen indexes
// are 0-based.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/form.h"
#include "common/memory.h"

struct screen_store_state {
    screen_entry* table = nullptr;   // the screen table, ended by an entry without fields
    int count = 0;                   // screens in the table
    int rover = 0;                   // where the last search for a screen to write out ended
    // The swap files: a private directory made for this run, the report's
    // directory (the fallback parent) and the report base name.
    std::string swap_dir;
    std::string report_dir;
    std::string report_base;
    uint32_t swap_size = 0;          // bytes of the screen swap file
    bool swap_file = false;          // the screen swap file exists
    // The addendum swap file of the form entry program, set before
    // create_swap_files: its size for the space check, and how to create it in
    // the directory chosen for the swap files (null: no such file).
    uint32_t addenda_swap_size = 0;
    bool (*create_addenda_file)(const std::string& dir, const std::string& report_name) = nullptr;
    // Index of the current page's screen, -1 when there is none (the print
    // program, or between pages).
    int (*current_screen)() = nullptr;
};
extern screen_store_state screen_store;

// Use this table (the form's load_table, or a test's); forgets every buffer of
// the table used before without writing it anywhere.
void bind_screen_table(screen_entry* table);
// Free every value buffer and forget the swap files (removing them); hooks are
// cleared as well.
void reset_screen_store();

// The values of the field list.
int alloc_field_buffers(field_item* fields);   // all buffers or none: 1 or 0
void free_field_buffers(field_item* fields);
size_t sum_value_lengths(const field_item* fields);          // over a resident screen
size_t sum_field_sizes(const field_item* fields, int extra);  // sum of length + extra + 1
int field_count(const field_item* fields);

// A value never holds the byte 0xFF (the report reader's end mark): wherever
// text enters a value it becomes a blank.
constexpr char value_char(char c) { return c == '\xFF' ? ' ' : c; }
std::string without_end_marks(std::string_view text);

// Put a value into a field's buffer: at most length characters; a number,
// computed or adjustment text that is too long loses its leading blanks, tabs
// and line feeds, and becomes a row of '*' when it still does not fit.
void fit_value(field_item& f, std::string_view text);
// The same fitting into a string (what the buffer would hold).
std::string fitted_value(const field_item& f, std::string_view text);

int read_screen(int index);     // 1 resident (also already), 0 buffers not allocated
int unload_screen(int index);   // 1 written out (also not resident), 0 storage unavailable
void unload_all_screens();
// Make every listed screen resident; the listed screens are protected meanwhile.
void load_screens(const uint8_t* list);
// Write out one resident screen that is neither keep nor in the protected list,
// or as a last resort every such screen. Ends the program (after the emergency
// save of a report being edited) when nothing can be written out or keep
// cannot be made resident.
void make_room(const uint8_t* protected_list, int keep);
// A block of n bytes from the heap budget for other code (give it back with
// heap::release); writes screens out while the budget cannot hold it, never
// the current page's screen or the screens it needs.
void* alloc_or_unload(size_t n);

void blank_screen(int index);
void blank_all_screens();

// Values of a screen wherever they lie (resident, cached or swapped); false when
// its storage cannot be read.
bool screen_values(int index, std::vector<std::string>& out);
// Give a screen these values (fitted): into fresh buffers when the heap allows,
// else into its cache slot or swap record. A swap file that cannot be written
// ends the program with the message.
void place_screen_values(int index, const std::vector<std::string>& values, const char* failure);

// Lay out and create the swap files in a private directory: under TEMP when it
// is set and safe, else under a per-user temporary folder, else under the
// report's directory; check the disk room. space_check is 1 in the form entry
// program (room to rewrite the report and addenda), 0 in the print program.
void create_swap_files(int space_check, std::string_view report_path, std::string_view temp);
// The path of a swap file ("<dir>/<base><extension>"), extension ".S$$" or ".A$$".
std::string swap_file_path(std::string_view extension);
// Delete both swap files and their private directory; missing ones are ignored.
void remove_swap_files();
