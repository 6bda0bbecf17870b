// Screen 44 (BE-2: reconciliation of rental data 4 to 6, continued)
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_44_frame = {1, 0, 23, 79};
const bool screen_44_placeholder = false;

label_item screen_44_labels[] = {
    L( 3,  2, "COMMENTS ON COMPARABLE RENTAL DATA 4 TO 6 (CONTINUED)", 4),
    END_LABELS,
};

field_item screen_44_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 7,  2, "Continued:", TXT, 0,  7, 15, 384, ENTRY, 0,  9), // BE-2-1
    END_FIELDS,
};
