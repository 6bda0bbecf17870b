// Screen 33 (AU-1): income approach
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_33_frame = {1, 0, 23, 79};
const bool screen_33_placeholder = false;

label_item screen_33_labels[] = {
    L( 2,  2, "INCOME APPROACH", 4),
    L( 6,  2, "Value by income approach", 4),
    L( 7,  2, "Comments on the income approach, including expense ratios if appropriate:", 4),
    END_LABELS,
};

field_item screen_33_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 4,  2, "Total gross monthly market rent $", NUM, 0,  4, 36,  10, ENTRY, 0, 0), // AU-1-1
    F( 5, 27, "x (GRM)",                           NUM, 0,  5, 36,  10, ENTRY, 2, 0), // AU-1-2
    F( 6, 32, "= $",                               NUM, 0,  6, 36,  11, ENTRY, 0, 0), // AU-1-3
    F( 8,  2, "Comments:",                         TXT, 0,  8, 16, 329, ENTRY, 0, 6), // AU-1-4
    END_FIELDS,
};
