// Screen 20 (AH-2): floor plan choice and cost approach comments
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_20_frame = {1, 0, 23, 79};
const bool screen_20_placeholder = false;

label_item screen_20_labels[] = {
    L( 3, 18, "Cost Approach Comments", 4),
    L( 3, 44, "Addendum", 4),
    END_LABELS,
};

field_item screen_20_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 3,  2, "Floorplan On:", CHK, 0,  3, 16,   1, ENTRY, 0, 0),  // AH-2-1
    F( 0,  0, "",              CHK, 0,  3, 42,   1, ENTRY, 0, 0),  // AH-2-2
    F( 5,  2, "Comments:",     TXT, 0,  5, 13, 936, ENTRY, 0, 22), // AH-2-3
    END_FIELDS,
};
