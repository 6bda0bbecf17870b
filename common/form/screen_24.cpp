// Screen 24 (AM-1): reconciliation of rental data
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_24_frame = {1, 0, 23, 79};
const bool screen_24_placeholder = false;

label_item screen_24_labels[] = {
    L( 3,  2, "COMMENTS ON COMPARABLE RENTAL DATA", 4),
    L( 4,  2, "Analysis of the rental data and support for the market rents of the subject:", 4),
    END_LABELS,
};

field_item screen_24_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 6,  2, "Comments:", TXT, 0,  6, 17, 672, ENTRY, 0, 20), // AM-1-1
    END_FIELDS,
};
