// Screen 8 (AD-1): neighborhood reconciliation
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_08_frame = {1, 0, 23, 79};
const bool screen_08_placeholder = false;

label_item screen_08_labels[] = {
    L( 3,  2, "NEIGHBORHOOD RECONCILIATION", 4),
    L( 4,  2, "Comments on the neighborhood, including supply, demand and marketability", 4),
    END_LABELS,
};

field_item screen_08_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 6,  2, "Comments:", TXT, 0,  6, 25, 615, ENTRY, 0, 14), // AD-1-1
    END_FIELDS,
};
