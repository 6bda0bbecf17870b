// Screen 10 (AE-2): site, second page
#include "common/form/screens.h"

const page_frame screen_10_frame = {1, 0, 23, 79};
const bool screen_10_placeholder = false;

label_item screen_10_labels[] = {
    L( 2,  2, "SITE (continued)", 4),
    L(10, 25, "Public", 4),
    L(10, 35, "Private", 4),
    END_LABELS,
};

field_item screen_10_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 4,  2, "FEMA Map Date:",          TXT, 0,  4, 17,  10, ENTRY, 0, 0), // 1
    F( 4, 40, "FEMA Map No.:",           TXT, 0,  4, 54,  15, ENTRY, 0, 0), // 2
    F( 6,  2, "Special assessments:",    TXT, 0,  6, 23,  40, ENTRY, 0, 0), // 3
    F( 7,  2, "Encroachments:",          TXT, 0,  7, 17,  40, ENTRY, 0, 0), // 4
    F( 8,  2, "View:",                   TXT, 0,  8,  8,  20, ENTRY, 0, 0), // 5
    F( 9,  2, "Slide areas:",            TXT, 0,  9, 15,  40, ENTRY, 0, 0), // 6
    F(10,  2, "Street maintenance:",     CHO, 0, 10, 23,   1, ENTRY, 0, 1), // 7
    F( 0,  0, "",                        MEM, 0, 10, 33,   1, ENTRY, 0, 0), // 8
    F(11,  2, "Private road agreement:", TXT, 0, 11, 26,  20, ENTRY, 0, 0), // 9
    F(12,  2, "Utility easements:",      TXT, 0, 12, 21,  40, ENTRY, 0, 0), // 10
    F(13,  2, "Site improvements:",      TXT, 0, 13, 21,  50, ENTRY, 0, 0), // 11
    F(14,  2, "Environmental hazards:",  TXT, 0, 14, 25,  50, ENTRY, 0, 0), // 12
    F(15,  2, "Source of site data:",    TXT, 0, 15, 23,  40, ENTRY, 0, 0), // 13
    END_FIELDS,
};
