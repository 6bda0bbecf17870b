// Screen 9 (AE-1): site: dimensions, site area, zoning, utilities
#include "common/form/screens.h"

using namespace form_rows;

// The border rows are 1 and 20, so content may use rows 2 to 19. The tables stop at row 18, which
// leaves one free line above the bottom edge.
const page_frame screen_09_frame = {1, 0, 20, 79};
const bool screen_09_placeholder = false;

// "public" is repeated because each copy belongs to one mark of AE-1-24 to AE-1-28: marks at
// column 55 on rows 8 to 12, words at 57. The Yes and No pairs keep the same offset of two: marks
// 64 and 71 with words at 66 and 73 on row 3, marks 66 and 73 with words at 68 and 75 on row 15.
// "Adeq." and "Inadeq." are column heads instead, on row 16 above the marks at 16 and 23.
label_item screen_09_labels[] = {
    L( 3, 66, "Yes", 4),
    L( 3, 73, "No", 4),
    L( 5, 24, "Legal", 4),
    L( 5, 33, "Legal nonconforming", 4),
    L( 5, 55, "Illegal", 4),
    L( 5, 65, "No zoning", 4),
    L( 6, 36, "Present use", 4),
    L( 6, 50, "Other use", 4),
    L( 7,  2, "Utilities", 4),
    L( 7, 15, "Public", 4),
    L( 7, 22, "Other", 4),
    L( 8, 57, "public", 4),
    L( 9, 57, "public", 4),
    L(10, 57, "public", 4),
    L(11, 57, "public", 4),
    L(12, 57, "public", 4),
    L(16, 15, "Adeq.", 4),
    L(16, 22, "Inadeq.", 4),
    L(14, 55, "(see comments)", 4),
    L(15, 68, "Yes", 4),
    L(15, 75, "No", 4),
    END_LABELS,
};

field_item screen_09_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 2,  2, "Dimensions:",                     TXT, 0,  2, 14,  54, ENTRY, 0, 0), // AE-1-1
    F( 3,  2, "Site area:",                      TXT, 0,  3, 13,  38, ENTRY, 0, 0), // AE-1-2
    F( 3, 52, "Corner lot:",                     CHO, 0,  3, 64,   8, ENTRY, 0, 1), // AE-1-3
    F( 0,  0, "",                                MEM, 0,  3, 71,   1, ENTRY, 0, 0), // AE-1-4
    F( 4,  2, "Zoning classification:",          TXT, 0,  4, 25,  16, ENTRY, 0, 0), // AE-1-5
    F( 5,  2, "Zoning compliance:",              CHO, 0,  5, 22,  32, ENTRY, 0, 2), // AE-1-6
    F( 0,  0, "",                                MEM, 0,  5, 31,   1, ENTRY, 0, 0), // AE-1-7
    F( 0,  0, "",                                MEM, 0,  5, 53,   1, ENTRY, 0, 0), // AE-1-8
    F( 0,  0, "",                                CHK, 0,  5, 63,   1, ENTRY, 0, 0), // AE-1-9
    F( 6,  2, "Highest & best use as improved:", CHO, 0,  6, 34,  15, ENTRY, 0, 1), // AE-1-10
    F( 0,  0, "",                                MEM, 0,  6, 48,   1, ENTRY, 0, 0), // AE-1-11
    F( 0,  0, "",                                TXT, 0,  6, 60,  18, ENTRY, 0, 0), // AE-1-12
    F( 0,  0, "",                                TXT, 0,  7, 36,  42, ENTRY, 0, 0), // AE-1-13
    F( 8,  2, "Electricity",                     CHK, 0,  8, 17,   1, ENTRY, 0, 0), // AE-1-14
    F( 0,  0, "",                                TXT, 0,  8, 21,  17, ENTRY, 0, 0), // AE-1-15
    F( 9,  2, "Gas",                             CHK, 0,  9, 17,   1, ENTRY, 0, 0), // AE-1-16
    F( 0,  0, "",                                TXT, 0,  9, 21,  17, ENTRY, 0, 0), // AE-1-17
    F(10,  2, "Water",                           CHK, 0, 10, 17,   1, ENTRY, 0, 0), // AE-1-18
    F( 0,  0, "",                                TXT, 0, 10, 21,  17, ENTRY, 0, 0), // AE-1-19
    F(11,  2, "Sanitary sewer",                  CHK, 0, 11, 17,   1, ENTRY, 0, 0), // AE-1-20
    F( 0,  0, "",                                TXT, 0, 11, 21,  17, ENTRY, 0, 0), // AE-1-21
    F(12,  2, "Storm sewer",                     CHK, 0, 12, 17,   1, ENTRY, 0, 0), // AE-1-22
    F( 0,  0, "",                                TXT, 0, 12, 21,  17, ENTRY, 0, 0), // AE-1-23
    F( 8, 40, "Street",                          CHK, 0,  8, 55,   1, ENTRY, 0, 0), // AE-1-24
    F( 9, 40, "Curb/gutter",                     CHK, 0,  9, 55,   1, ENTRY, 0, 0), // AE-1-25
    F(10, 40, "Sidewalk",                        CHK, 0, 10, 55,   1, ENTRY, 0, 0), // AE-1-26
    F(11, 40, "Street lights",                   CHK, 0, 11, 55,   1, ENTRY, 0, 0), // AE-1-27
    F(12, 40, "Alley",                           CHK, 0, 12, 55,   1, ENTRY, 0, 0), // AE-1-28
    F(14,  2, "Topography:",                     TXT, 0, 14, 15,  14, ENTRY, 0, 0), // AE-1-29
    F(15,  2, "Size/shape:",                     TXT, 0, 15, 15,  14, ENTRY, 0, 0), // AE-1-30
    F(17,  2, "Drainage:",                       RAT, 0, 17, 16,  14, ENTRY, 0, 1), // AE-1-31
    F( 0,  0, "",                                MEM, 0, 17, 23,   1, ENTRY, 0, 0), // AE-1-32
    F(18,  2, "Landscaping:",                    RAT, 0, 18, 16,  14, ENTRY, 0, 1), // AE-1-33
    F( 0,  0, "",                                MEM, 0, 18, 23,   1, ENTRY, 0, 0), // AE-1-34
    F(14, 33, "Apparent easements:",             CHK, 0, 14, 53,   1, ENTRY, 0, 0), // AE-1-35
    F(15, 33, "FEMA Special Flood Hazard Area:", CHO, 0, 15, 66,   8, ENTRY, 0, 1), // AE-1-36
    F( 0,  0, "",                                MEM, 0, 15, 73,   1, ENTRY, 0, 0), // AE-1-37
    F(16, 33, "FEMA Zone:",                      TXT, 0, 16, 44,   6, ENTRY, 0, 0), // AE-1-38
    END_FIELDS,
};
