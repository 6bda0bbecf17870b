// Screen 43 (BE-1: reconciliation of rental data 4 to 6)
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_43_frame = {1, 0, 23, 79};
const bool screen_43_placeholder = false;

label_item screen_43_labels[] = {
    L( 3,  2, "COMMENTS ON COMPARABLE RENTAL DATA 4 TO 6", 4),
    L( 4,  2, "Reconciliation of the rental data of comparables 4 to 6:", 4),
    END_LABELS,
};

field_item screen_43_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 6,  2, "Comments:", TXT, 0,  6, 17, 672, ENTRY, 0, 20), // BE-1-1
    END_FIELDS,
};
