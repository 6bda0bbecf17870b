// Screen 39 (BA-3: comparison of listings 4 to 6, continued)
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_39_frame = {1, 0, 23, 79};
const bool screen_39_placeholder = false;

label_item screen_39_labels[] = {
    L( 3,  2, "COMPARABLE LISTINGS 4 TO 6 (CONTINUED)", 4),
    L( 4,  2, "Comparison of listings 4 to 6 to the subject property, continued:", 4),
    END_LABELS,
};

field_item screen_39_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 7,  2, "Continued:", TXT, 0,  7, 15, 384, ENTRY, 0,  9), // BA-3-1
    END_FIELDS,
};
