// Screen 36 (AV-3): appraiser and certification
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_36_frame = {1, 0, 23, 79};
const bool screen_36_placeholder = false;

label_item screen_36_labels[] = {
    L( 3,  2, "APPRAISER", 4),
    L(15, 32, "Did", 4),
    L(15, 40, "Did not inspect property", 4),
    END_LABELS,
};

field_item screen_36_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 5,  2, "Appraiser:",             TXT, 0,  5, 13,  65, ENTRY, 0, 0),  // AV-3-1
    F( 7,  2, "Certification:",         TXT, 0,  7, 16,  80, ENTRY, 0, 26), // AV-3-2
    F( 9,  2, "Review appraiser:",      TXT, 0,  9, 20,  58, ENTRY, 0, 0),  // AV-3-3
    F(11,  2, "Certification:",         TXT, 0, 11, 16,  80, ENTRY, 0, 27), // AV-3-4
    F(14,  2, "Date signed:",           RGT, 0, 14, 15,  10, ENTRY, 0, 0),  // AV-3-5
    F(14, 30, "State certification #:", RGT, 0, 14, 53,  15, ENTRY, 0, 0),  // AV-3-6
    F(15,  2, "State:",                 TXT, 0, 15,  9,   2, ENTRY, 0, 0),  // AV-3-7
    F( 0,  0, "",                       CHO, 0, 15, 30,   9, ENTRY, 0, 1),  // AV-3-8
    F( 0,  0, "",                       MEM, 0, 15, 38,   1, ENTRY, 0, 0),  // AV-3-9
    END_FIELDS,
};
