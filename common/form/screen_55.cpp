// Screen 55 (BL-1): letter of transmittal
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_55_frame = {1, 0, 23, 79};
const bool screen_55_placeholder = false;

label_item screen_55_labels[] = {
    L(14,  2, "APPRAISER'S FIRM", 4),
    END_LABELS,
};

field_item screen_55_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 2,  2, "Date:",                 TXT, 0,  2,  8,  12, ENTRY, 0, 0), // BL-1-1
    F( 3,  2, "Attention:",            TXT, 0,  3, 13,  65, ENTRY, 0, 0), // BL-1-2
    F( 4,  2, "Client Name:",          TXT, 0,  4, 15,  62, ENTRY, 0, 0), // BL-1-3
    F( 5,  2, "Address:",              TXT, 0,  5, 11,  67, ENTRY, 0, 0), // BL-1-4
    F( 0,  0, "",                      TXT, 0,  6, 11,  67, ENTRY, 0, 0), // BL-1-5
    F( 7,  2, "City, State, Zip:",     TXT, 0,  7, 20,  58, ENTRY, 0, 0), // BL-1-6
    F( 8,  2, "Salutation:",           TXT, 0,  8, 14,  64, ENTRY, 0, 0), // BL-1-7
    F( 9,  2, "Closing:",              TXT, 0,  9, 11,  67, ENTRY, 0, 0), // BL-1-8
    F(10,  2, "Signature:",            TXT, 0, 10, 13,  65, ENTRY, 0, 0), // BL-1-9
    F(11,  2, "Initials:",             TXT, 0, 11, 12,   6, ENTRY, 0, 0), // BL-1-10
    F(12,  2, "Property description:", TXT, 0, 12, 24,  54, ENTRY, 0, 0), // BL-1-11
    F(16,  2, "Firm name:",            TXT, 0, 16, 13,  65, ENTRY, 0, 0), // BL-1-12
    F(17,  2, "Firm type:",            TXT, 0, 17, 13,  65, ENTRY, 0, 0), // BL-1-13
    F(18,  2, "Address:",              TXT, 0, 18, 11,  67, ENTRY, 0, 0), // BL-1-14
    F( 0,  0, "",                      TXT, 0, 19, 11,  67, ENTRY, 0, 0), // BL-1-15
    F(20,  2, "City, State, Zip:",     TXT, 0, 20, 20,  58, ENTRY, 0, 0), // BL-1-16
    F(21,  2, "Phone:",                TXT, 0, 21,  9,  20, ENTRY, 0, 0), // BL-1-17
    END_FIELDS,
};
