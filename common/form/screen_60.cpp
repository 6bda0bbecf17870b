// Screen 60 (BP-1): the custom screen. Twenty fields the office defines in its
// custom label file; until then hidden, 50 characters, without prompts.
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_60_frame = {1, 0, 23, 79};
const bool screen_60_placeholder = false;

label_item screen_60_labels[] = {
    L(2, 33, "*** CUSTOM ***", 4),
    END_LABELS,
};

field_item screen_60_fields[] = {
    // prompt     text kind st value    len colour dec layout
    F( 3, 2, "", HID, 0,  3, 28, 50, ENTRY, 0, 0),  // BP-1-1: custom field 1
    F( 4, 2, "", HID, 0,  4, 28, 50, ENTRY, 0, 0),  // BP-1-2: custom field 2
    F( 5, 2, "", HID, 0,  5, 28, 50, ENTRY, 0, 0),  // BP-1-3: custom field 3
    F( 6, 2, "", HID, 0,  6, 28, 50, ENTRY, 0, 0),  // BP-1-4: custom field 4
    F( 7, 2, "", HID, 0,  7, 28, 50, ENTRY, 0, 0),  // BP-1-5: custom field 5
    F( 8, 2, "", HID, 0,  8, 28, 50, ENTRY, 0, 0),  // BP-1-6: custom field 6
    F( 9, 2, "", HID, 0,  9, 28, 50, ENTRY, 0, 0),  // BP-1-7: custom field 7
    F(10, 2, "", HID, 0, 10, 28, 50, ENTRY, 0, 0),  // BP-1-8: custom field 8
    F(11, 2, "", HID, 0, 11, 28, 50, ENTRY, 0, 0),  // BP-1-9: custom field 9
    F(12, 2, "", HID, 0, 12, 28, 50, ENTRY, 0, 0),  // BP-1-10: custom field 10
    F(13, 2, "", HID, 0, 13, 28, 50, ENTRY, 0, 0),  // BP-1-11: custom field 11
    F(14, 2, "", HID, 0, 14, 28, 50, ENTRY, 0, 0),  // BP-1-12: custom field 12
    F(15, 2, "", HID, 0, 15, 28, 50, ENTRY, 0, 0),  // BP-1-13: custom field 13
    F(16, 2, "", HID, 0, 16, 28, 50, ENTRY, 0, 0),  // BP-1-14: custom field 14
    F(17, 2, "", HID, 0, 17, 28, 50, ENTRY, 0, 0),  // BP-1-15: custom field 15
    F(18, 2, "", HID, 0, 18, 28, 50, ENTRY, 0, 0),  // BP-1-16: custom field 16
    F(19, 2, "", HID, 0, 19, 28, 50, ENTRY, 0, 0),  // BP-1-17: custom field 17
    F(20, 2, "", HID, 0, 20, 28, 50, ENTRY, 0, 0),  // BP-1-18: custom field 18
    F(21, 2, "", HID, 0, 21, 28, 50, ENTRY, 0, 0),  // BP-1-19: custom field 19
    F(22, 2, "", HID, 0, 22, 28, 50, ENTRY, 0, 0),  // BP-1-20: custom field 20
    END_FIELDS,
};
