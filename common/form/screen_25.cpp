// Screen 25 (AM-2): reconciliation of rental data, continued
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_25_frame = {1, 0, 23, 79};
const bool screen_25_placeholder = false;

label_item screen_25_labels[] = {
    L( 3,  2, "COMMENTS ON COMPARABLE RENTAL DATA (continued)", 4),
    END_LABELS,
};

field_item screen_25_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 5,  2, "Comments:", TXT, 0,  5, 17, 576, ENTRY, 0, 12), // AM-2-1
    END_FIELDS,
};
