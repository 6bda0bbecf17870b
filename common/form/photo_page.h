// The extra photo pages (screens 56 to 58) are alike: a page title, the page
// layout and photo size pick lists (items 2-5 and 6-7), and twelve caption
// lines for each of the three photos (items 8-19, 20-31, 32-43). Each screen
// keeps its own lists built from these rows.
#pragma once
#include "common/form/screens.h"

// prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
#define PHOTO_PAGE_FIELDS \
    {                                                            \
    F( 2,  2, "Page title:",  TXT, 0,  2, 14,  60, ENTRY, 0, 0), \
    F( 4,  2, "Page Layout:", PCK, 0,  4, 16,  47, ENTRY, 0, 3), \
    F( 0,  0, "",             MEM, 0,  4, 30,   1, ENTRY, 0, 0), \
    F( 0,  0, "",             MEM, 0,  4, 45,   1, ENTRY, 0, 0), \
    F( 0,  0, "",             MEM, 0,  4, 62,   1, ENTRY, 0, 0), \
    F( 6,  2, "Photo Size:",  PCK, 0,  6, 16,  22, ENTRY, 0, 1), \
    F( 0,  0, "",             MEM, 0,  6, 37,   1, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 10,  1,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 11,  1,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 12,  1,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 13,  1,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 14,  1,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 15,  1,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 16,  1,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 17,  1,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 18,  1,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 19,  1,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 20,  1,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 21,  1,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 10, 27,  26, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 11, 27,  26, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 12, 27,  26, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 13, 27,  26, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 14, 27,  26, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 15, 27,  26, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 16, 27,  26, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 17, 27,  26, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 18, 27,  26, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 19, 27,  26, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 20, 27,  26, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 21, 27,  26, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 10, 54,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 11, 54,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 12, 54,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 13, 54,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 14, 54,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 15, 54,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 16, 54,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 17, 54,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 18, 54,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 19, 54,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 20, 54,  25, ENTRY, 0, 0), \
    F( 0,  0, "",             TXT, 0, 21, 54,  25, ENTRY, 0, 0), \
    END_FIELDS,                                                  \
    }

#define PHOTO_PAGE_LABELS \
    {                                 \
    L( 4, 18, "One photo", 4),        \
    L( 4, 32, "Two photos", 4),       \
    L( 4, 47, "Three photos", 4),     \
    L( 4, 64, "Stationery", 4),       \
    L( 6, 18, "3.5 x 5.0 inches", 4), \
    L( 6, 39, "4.0 x 6.0 inches", 4), \
    L( 9, 10, "Photo 1", 4),          \
    L( 9, 36, "Photo 2", 4),          \
    L( 9, 63, "Photo 3", 4),          \
    END_LABELS,                       \
    }
