// Screen 56 (BM-1): extra photo page 1
#include "common/form/screens.h"

const page_frame screen_56_frame = {1, 0, 23, 79};
const bool screen_56_placeholder = false;

label_item screen_56_labels[] = {
    L( 4, 18, "One photo", 4),
    L( 4, 32, "Two photos", 4),
    L( 4, 47, "Three photos", 4),
    L( 4, 64, "Stationery", 4),
    L( 6, 18, "3.5 x 5.0 inches", 4),
    L( 6, 39, "4.0 x 6.0 inches", 4),
    L( 9,  9, "Photo 1", 4),
    L( 9, 36, "Photo 2", 4),
    L( 9, 63, "Photo 3", 4),
    END_LABELS,
};

field_item screen_56_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 2,  2, "Page title:",  TXT, 0,  2, 14,  60, ENTRY, 0, 0), // 1
    F( 4,  2, "Page Layout:", PCK, 0,  4, 16,   1, ENTRY, 0, 3), // 2
    F( 0,  0, "",             MEM, 0,  4, 30,   1, ENTRY, 0, 0), // 3
    F( 0,  0, "",             MEM, 0,  4, 45,   1, ENTRY, 0, 0), // 4
    F( 0,  0, "",             MEM, 0,  4, 62,   1, ENTRY, 0, 0), // 5
    F( 6,  2, "Photo Size:",  PCK, 0,  6, 16,   1, ENTRY, 0, 1), // 6
    F( 0,  0, "",             MEM, 0,  6, 37,   1, ENTRY, 0, 0), // 7
    F( 0,  0, "",             TXT, 0, 10,  1,  24, ENTRY, 0, 0), // 8 photo 1 caption
    F( 0,  0, "",             TXT, 0, 11,  1,  24, ENTRY, 0, 0), // 9
    F( 0,  0, "",             TXT, 0, 12,  1,  24, ENTRY, 0, 0), // 10
    F( 0,  0, "",             TXT, 0, 13,  1,  24, ENTRY, 0, 0), // 11
    F( 0,  0, "",             TXT, 0, 14,  1,  24, ENTRY, 0, 0), // 12
    F( 0,  0, "",             TXT, 0, 15,  1,  24, ENTRY, 0, 0), // 13
    F( 0,  0, "",             TXT, 0, 16,  1,  24, ENTRY, 0, 0), // 14
    F( 0,  0, "",             TXT, 0, 17,  1,  24, ENTRY, 0, 0), // 15
    F( 0,  0, "",             TXT, 0, 18,  1,  24, ENTRY, 0, 0), // 16
    F( 0,  0, "",             TXT, 0, 19,  1,  24, ENTRY, 0, 0), // 17
    F( 0,  0, "",             TXT, 0, 20,  1,  24, ENTRY, 0, 0), // 18
    F( 0,  0, "",             TXT, 0, 21,  1,  24, ENTRY, 0, 0), // 19
    F( 0,  0, "",             TXT, 0, 10, 28,  24, ENTRY, 0, 0), // 20 photo 2 caption
    F( 0,  0, "",             TXT, 0, 11, 28,  24, ENTRY, 0, 0), // 21
    F( 0,  0, "",             TXT, 0, 12, 28,  24, ENTRY, 0, 0), // 22
    F( 0,  0, "",             TXT, 0, 13, 28,  24, ENTRY, 0, 0), // 23
    F( 0,  0, "",             TXT, 0, 14, 28,  24, ENTRY, 0, 0), // 24
    F( 0,  0, "",             TXT, 0, 15, 28,  24, ENTRY, 0, 0), // 25
    F( 0,  0, "",             TXT, 0, 16, 28,  24, ENTRY, 0, 0), // 26
    F( 0,  0, "",             TXT, 0, 17, 28,  24, ENTRY, 0, 0), // 27
    F( 0,  0, "",             TXT, 0, 18, 28,  24, ENTRY, 0, 0), // 28
    F( 0,  0, "",             TXT, 0, 19, 28,  24, ENTRY, 0, 0), // 29
    F( 0,  0, "",             TXT, 0, 20, 28,  24, ENTRY, 0, 0), // 30
    F( 0,  0, "",             TXT, 0, 21, 28,  24, ENTRY, 0, 0), // 31
    F( 0,  0, "",             TXT, 0, 10, 55,  24, ENTRY, 0, 0), // 32 photo 3 caption
    F( 0,  0, "",             TXT, 0, 11, 55,  24, ENTRY, 0, 0), // 33
    F( 0,  0, "",             TXT, 0, 12, 55,  24, ENTRY, 0, 0), // 34
    F( 0,  0, "",             TXT, 0, 13, 55,  24, ENTRY, 0, 0), // 35
    F( 0,  0, "",             TXT, 0, 14, 55,  24, ENTRY, 0, 0), // 36
    F( 0,  0, "",             TXT, 0, 15, 55,  24, ENTRY, 0, 0), // 37
    F( 0,  0, "",             TXT, 0, 16, 55,  24, ENTRY, 0, 0), // 38
    F( 0,  0, "",             TXT, 0, 17, 55,  24, ENTRY, 0, 0), // 39
    F( 0,  0, "",             TXT, 0, 18, 55,  24, ENTRY, 0, 0), // 40
    F( 0,  0, "",             TXT, 0, 19, 55,  24, ENTRY, 0, 0), // 41
    F( 0,  0, "",             TXT, 0, 20, 55,  24, ENTRY, 0, 0), // 42
    F( 0,  0, "",             TXT, 0, 21, 55,  24, ENTRY, 0, 0), // 43
    END_FIELDS,
};
