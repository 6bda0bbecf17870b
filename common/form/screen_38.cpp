// Screen 38 (BA-2: comparison of listings 4 to 6)
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_38_frame = {1, 0, 23, 79};
const bool screen_38_placeholder = false;

label_item screen_38_labels[] = {
    L( 3,  2, "COMPARABLE LISTINGS 4 TO 6", 4),
    L( 4,  2, "Comparison of listings 4 to 6 to the subject property:", 4),
    END_LABELS,
};

field_item screen_38_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 7,  2, "Comments:", TXT, 0,  7, 15, 648, ENTRY, 0, 17), // BA-2-1
    END_FIELDS,
};
