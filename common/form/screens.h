// The form's screen blocks: per screen its label list, field list, page frame
// and placeholder mark, and the helpers that keep each table readable as one
// row per field.
#pragma once
#include "common/form.h"

// The builders of the table rows, used by the table files only.
namespace form_rows {

// One field row: prompt place and text, kind and display style, value place,
// length, colour index, decimals, and the layout byte (text_layout row of a
// wrapped text, member count of a group head, 0 otherwise).
constexpr field_item F(int prompt_row, int prompt_col, const char* prompt, field_kind kind, int style,
                       int value_row, int value_col, int length, int colour, int decimals, int layout) {
    return field_item{static_cast<uint8_t>(prompt_row), static_cast<uint8_t>(prompt_col), prompt,
                      make_type(kind, style),           static_cast<uint8_t>(value_row),
                      static_cast<uint8_t>(value_col),  static_cast<uint16_t>(length),
                      make_format(colour, decimals),    static_cast<uint8_t>(layout),
                      nullptr};
}
// The item that ends a field list.
constexpr field_item END_FIELDS{0, 0, nullptr, end_of_list, 0, 0, 0, 0, 0, nullptr};

// One label row: place, text, colour index.
constexpr label_item L(int row, int col, const char* text, int colour) {
    return label_item{static_cast<uint8_t>(row), static_cast<uint8_t>(col), text, static_cast<uint8_t>(colour)};
}
// The item that ends a label list.
constexpr label_item END_LABELS{0, 0, nullptr, end_of_list};

// Short names for the kinds in the tables.
constexpr field_kind TXT = kind_text, CHK = kind_check, CHO = kind_choice, RAT = kind_rating,
                     MEM = kind_member, NUM = kind_number, CMP = kind_computed, DSP = kind_display,
                     PCK = kind_pick, ADJ = kind_adjustment, RGT = kind_right, HID = kind_hidden;

// Colour indexes of values: entry fields and filled (computed, display) fields.
constexpr int ENTRY = 6, FILLED = 8;

}  // namespace form_rows

#define SCREEN_BLOCK(nn)                      \
    extern field_item screen_##nn##_fields[]; \
    extern label_item screen_##nn##_labels[]; \
    extern const page_frame screen_##nn##_frame; \
    extern const bool screen_##nn##_placeholder;

SCREEN_BLOCK(01) SCREEN_BLOCK(02) SCREEN_BLOCK(03) SCREEN_BLOCK(04) SCREEN_BLOCK(05)
SCREEN_BLOCK(06) SCREEN_BLOCK(07) SCREEN_BLOCK(08) SCREEN_BLOCK(09) SCREEN_BLOCK(10)
SCREEN_BLOCK(11) SCREEN_BLOCK(12) SCREEN_BLOCK(13) SCREEN_BLOCK(14) SCREEN_BLOCK(15)
SCREEN_BLOCK(16) SCREEN_BLOCK(17) SCREEN_BLOCK(18) SCREEN_BLOCK(19) SCREEN_BLOCK(20)
SCREEN_BLOCK(21) SCREEN_BLOCK(22) SCREEN_BLOCK(23) SCREEN_BLOCK(24) SCREEN_BLOCK(25)
SCREEN_BLOCK(26) SCREEN_BLOCK(27) SCREEN_BLOCK(28) SCREEN_BLOCK(29) SCREEN_BLOCK(30)
SCREEN_BLOCK(31) SCREEN_BLOCK(32) SCREEN_BLOCK(33) SCREEN_BLOCK(34) SCREEN_BLOCK(35)
SCREEN_BLOCK(36) SCREEN_BLOCK(37) SCREEN_BLOCK(38) SCREEN_BLOCK(39) SCREEN_BLOCK(40)
SCREEN_BLOCK(41) SCREEN_BLOCK(42) SCREEN_BLOCK(43) SCREEN_BLOCK(44) SCREEN_BLOCK(45)
SCREEN_BLOCK(46) SCREEN_BLOCK(47) SCREEN_BLOCK(48) SCREEN_BLOCK(49) SCREEN_BLOCK(50)
SCREEN_BLOCK(51) SCREEN_BLOCK(52) SCREEN_BLOCK(53) SCREEN_BLOCK(54) SCREEN_BLOCK(55)
SCREEN_BLOCK(56) SCREEN_BLOCK(57) SCREEN_BLOCK(58) SCREEN_BLOCK(59) SCREEN_BLOCK(60)

#undef SCREEN_BLOCK
