// Screen 19 (AH-1): cost approach
#include "common/form/screens.h"

using namespace form_rows;

// Lays out the cost approach as a worksheet that is read downwards: areas times rates, extras,
// total cost new, depreciation, site items and the indicated value. The money amounts share one
// column at 53, so the steps line up under each other. Prompts such as "@ $" and "= $" show the
// arithmetic to the reader, but the tables hold no formula, only places and formats. Entries
// follow the screen row by row, which keeps a line's inputs ahead of its amount.
const page_frame screen_19_frame = {1, 0, 23, 79};
const bool screen_19_placeholder = false;

// Sq.Ft. and Per Sq.Ft. head the area and rate columns at 18 and 40. The signs on row 14 belong to
// two separate choices: $ and % at 11 and 15 for Enter, then $, % and Both at 29, 33 and 37 for
// Print, each two columns after its mark. Row 15 heads both depreciation rows below it.
label_item screen_19_labels[] = {
    L( 2,  2, "COST APPROACH", 4),
    L( 2, 18, "Estimated reproduction cost-new of improvements", 4),
    L( 3, 18, "Sq.Ft.", 4),
    L( 3, 40, "Per Sq.Ft.", 4),
    L(14, 11, "$", 4),
    L(14, 15, "%", 4),
    L(14, 29, "$", 4),
    L(14, 33, "%", 4),
    L(14, 37, "Both", 4),
    L(15, 22, "Physical", 4),
    L(15, 32, "Functional", 4),
    L(15, 43, "External", 4),
    END_LABELS,
};

// Style 2 is given to exactly the amounts at column 53, and 2 decimals to exactly the four rates.
// Area lines take three entries each, so row 6 starts at 3 * (6 - 4) + 1 = 7. The item texts on
// rows 8 to 12 all end at column 47; a longer prompt moves the start and shortens the length, as
// in 34 + 14 - 1. Print has three answers, hence layout 2 and two MEM rows. Depreciation
// percentages are 29 to 31 and the dollar fields 32 to 34, so each dollar field is its
// percentage's number plus 3.
field_item screen_19_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 4,  2, "Living area",                                       NUM, 0,  4, 18,  10, ENTRY, 0, 0), // AH-1-1
    F( 4, 36, "@ $",                                               NUM, 0,  4, 40,   8, ENTRY, 2, 0), // AH-1-2
    F( 4, 49, "= $",                                               NUM, 2,  4, 53,  12, ENTRY, 0, 0), // AH-1-3
    F( 5,  2, "Basement",                                          NUM, 0,  5, 18,  10, ENTRY, 0, 0), // AH-1-4
    F( 5, 36, "@ $",                                               NUM, 0,  5, 40,   8, ENTRY, 2, 0), // AH-1-5
    F( 5, 49, "= $",                                               NUM, 2,  5, 53,  12, ENTRY, 0, 0), // AH-1-6
    F( 6,  2, "Garage/carport",                                    NUM, 0,  6, 18,  10, ENTRY, 0, 0), // AH-1-7
    F( 6, 36, "@ $",                                               NUM, 0,  6, 40,   8, ENTRY, 2, 0), // AH-1-8
    F( 6, 49, "= $",                                               NUM, 2,  6, 53,  12, ENTRY, 0, 0), // AH-1-9
    F( 7,  2, "Other area",                                        NUM, 0,  7, 18,  10, ENTRY, 0, 0), // AH-1-10
    F( 7, 36, "@ $",                                               NUM, 0,  7, 40,   8, ENTRY, 2, 0), // AH-1-11
    F( 7, 49, "= $",                                               NUM, 2,  7, 53,  12, ENTRY, 0, 0), // AH-1-12
    F( 8,  2, "Extras:",                                           TXT, 0,  8, 18,  30, ENTRY, 0, 0), // AH-1-13
    F( 8, 50, "$",                                                 NUM, 2,  8, 53,  12, ENTRY, 0, 0), // AH-1-14
    F( 9,  2, "",                                                  TXT, 0,  9, 18,  30, ENTRY, 0, 0), // AH-1-15
    F( 9, 50, "$",                                                 NUM, 2,  9, 53,  12, ENTRY, 0, 0), // AH-1-16
    F(10,  2, "",                                                  TXT, 0, 10, 18,  30, ENTRY, 0, 0), // AH-1-17
    F(10, 50, "$",                                                 NUM, 2, 10, 53,  12, ENTRY, 0, 0), // AH-1-18
    F(11,  2, "Special Energy Efficient Items:",                   TXT, 0, 11, 34,  14, ENTRY, 0, 0), // AH-1-19
    F(11, 50, "$",                                                 NUM, 2, 11, 53,  12, ENTRY, 0, 0), // AH-1-20
    F(12,  2, "Porches, Patios, etc.:",                            TXT, 0, 12, 25,  23, ENTRY, 0, 0), // AH-1-21
    F(12, 50, "$",                                                 NUM, 2, 12, 53,  12, ENTRY, 0, 0), // AH-1-22
    F(13,  2, "Total Estimated Cost New",                          NUM, 2, 13, 53,  12, ENTRY, 0, 0), // AH-1-23
    F(14,  2, "Enter:",                                            CHO, 0, 14,  9,   5, ENTRY, 0, 1), // AH-1-24
    F( 0,  0, "",                                                  MEM, 0, 14, 13,   1, ENTRY, 0, 0), // AH-1-25
    F(14, 20, "Print:",                                            CHO, 0, 14, 27,   9, ENTRY, 0, 2), // AH-1-26
    F( 0,  0, "",                                                  MEM, 0, 14, 31,   1, ENTRY, 0, 0), // AH-1-27
    F( 0,  0, "",                                                  MEM, 0, 14, 35,   1, ENTRY, 0, 0), // AH-1-28
    F(16,  2, "Less depreciation %",                               NUM, 0, 16, 22,   6, ENTRY, 0, 0), // AH-1-29
    F( 0,  0, "",                                                  NUM, 0, 16, 32,   6, ENTRY, 0, 0), // AH-1-30
    F( 0,  0, "",                                                  NUM, 0, 16, 43,   6, ENTRY, 0, 0), // AH-1-31
    F(17,  2, "Less depreciation $",                               NUM, 0, 17, 22,   6, ENTRY, 0, 0), // AH-1-32
    F( 0,  0, "",                                                  NUM, 0, 17, 32,   6, ENTRY, 0, 0), // AH-1-33
    F( 0,  0, "",                                                  NUM, 0, 17, 43,   6, ENTRY, 0, 0), // AH-1-34
    F(17, 51, "=",                                                 NUM, 2, 17, 53,  12, ENTRY, 0, 0), // AH-1-35
    F(18,  2, "Depreciated Value of Improvements:",                NUM, 2, 18, 53,  12, ENTRY, 0, 0), // AH-1-36
    F(19,  2, "Site Imp. \"as is\" (driveway, landscaping, etc.)", NUM, 2, 19, 53,  12, ENTRY, 0, 0), // AH-1-37
    F(20,  2, "ESTIMATED SITE VALUE:",                             NUM, 2, 20, 53,  12, ENTRY, 0, 0), // AH-1-38
    F(21,  2, "INDICATED VALUE BY COST APPROACH",                  NUM, 2, 21, 53,  12, ENTRY, 0, 0), // AH-1-39
    END_FIELDS,
};
