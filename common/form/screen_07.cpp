// Screen 7 (AC-2: comparison of listings to the subject)
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_07_frame = {1, 0, 23, 79};
const bool screen_07_placeholder = false;

label_item screen_07_labels[] = {
    L( 3,  2, "COMPARABLE LISTINGS", 4),
    L( 4,  2, "Comparison of the listings to the subject property:", 4),
    END_LABELS,
};

field_item screen_07_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 7,  2, "Comments:", TXT, 0,  7, 15, 264, ENTRY, 0,  2), // AC-2-1
    END_FIELDS,
};
