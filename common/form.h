// The form's compiled-in screen tables: the screen table, field records and
// label records shared by both programs (the print program ignores prompts and
// labels).
#pragma once
#include <array>
#include <cstdint>

// Kinds: the low 4 bits of a field's type byte.
enum field_kind : uint8_t {
    kind_text = 0,        // typed text, one row or wrapped by its layout row
    kind_check = 1,       // check box: one character
    kind_choice = 2,      // choice head; layout = member count
    kind_rating = 3,      // rating head; layout = member count; last choice takes an "other" text
    kind_member = 4,      // member of the group whose head precedes it
    kind_number = 5,      // typed number
    kind_computed = 6,    // number the calculations fill; never entered
    kind_display = 7,     // text the calculations fill; never entered
    kind_pick = 8,        // pick-list head; layout = member count
    kind_adjustment = 9,  // signed number of a sales grid; display style 1
    kind_right = 13,      // text shown right-aligned
    kind_hidden = 15,     // stored and printed, never shown
};
constexpr uint8_t end_of_list = 0xFE;

constexpr uint8_t make_type(field_kind kind, int style = 0) {
    return static_cast<uint8_t>((style << 4) | kind);
}
constexpr uint8_t make_format(int colour, int decimals = 0) {
    return static_cast<uint8_t>((decimals << 4) | colour);
}

struct field_item {
    uint8_t prompt_row;
    uint8_t prompt_col;
    const char* prompt;   // null or empty for none
    uint8_t type;         // kind | display style << 4; 0xFE ends the list
    uint8_t value_row;
    uint8_t value_col;
    uint16_t length;      // the value buffer holds length + 1 bytes
    uint8_t format;       // colour index | decimals << 4
    uint8_t layout;       // text: text_layout row (0 one row); groups: member count
    char* value;          // the value buffer while the screen is resident

    constexpr field_kind kind() const { return static_cast<field_kind>(type & 15); }
    constexpr int style() const { return type >> 4; }
    constexpr int colour() const { return format & 15; }
    constexpr int decimals() const { return format >> 4; }
    constexpr bool is_end() const { return type == end_of_list; }
};

struct label_item {
    uint8_t row;
    uint8_t col;
    const char* text;
    uint8_t colour;       // 0xFE ends the list
    constexpr bool is_end() const { return colour == end_of_list; }
};

struct screen_entry {
    field_item* fields;        // null in the end entry
    label_item* labels;        // the screen's fixed texts (form entry program)
    uint8_t resident;          // 1 while the value buffers exist and hold the values
    uint32_t swap_slot;        // byte offset of the screen's slot in the swap file
    uint8_t group;             // expanded-memory group; 1 for every screen
    int16_t handle;            // expanded-memory handle, -1 none
    uint8_t* cache_slot;       // where the values lie in the page frame while mapped
    const uint8_t* needed;     // NUL-terminated list of 1-based screen numbers
};

// The box drawn around a page before its labels and fields: {top, left, bottom, right}.
struct page_frame {
    uint8_t top, left, bottom, right;
};

// What a screen block holds besides its `load_table` entry: the labels, the
// frame its pages are drawn in, and whether its rows are still stand-ins that
// only give the right item count (the check test skips such screens).
struct screen_layout {
    label_item* labels;
    field_item* fields;
    page_frame frame;
    bool placeholder;
};

constexpr int screen_count = 60;
constexpr int value_count = 1934;

// 60 entries and the end entry.
extern screen_entry load_table[screen_count + 1];
extern const uint8_t needed_list[1];   // the one empty list every screen points at

// Item n of screen s, both counted from 1 as the user sees them (AH-1-36 is
// form_field(19, 36)). The screen must be resident for its value.
inline field_item& form_field(int screen, int item) { return load_table[screen - 1].fields[item - 1]; }

// One row of the form-wide layout table of wrapped text fields. Row 0 is a
// scratch row that one-row fields and prompts fill in before they are laid out.
struct text_layout_row {
    int16_t length;               // characters the field holds (its length)
    uint8_t row;                  // screen row where the text begins
    uint8_t column;               // screen column where the text begins
    int16_t first_line_width;     // characters of the first line
    int16_t split;                // below first_line_width: cells of the first line on `row`
    uint8_t second_row;           // not used
    uint8_t continuation_column;  // screen column of every further row
    int16_t line_width;           // not used
    int16_t continuation_width;   // characters of every further row
};
constexpr int text_layout_rows = 28;
extern std::array<text_layout_row, text_layout_rows> text_layout;

// The help line shared by the gross building area fields of the sales grids in
// both menus; writable, so the adjustment factor in force can be written into
// the six places after "[GBA Adj. $".
extern char gba_help_text[];

// Labels, fields and frame of every screen, indexed by screen number - 1.
extern const screen_layout screen_layouts[screen_count];

// Items of screen n (1-based), counted up to the end marker.
int screen_item_count(int screen);
// Value number of item (0-based) of screen n (1-based).
int value_number(int screen, int item);
