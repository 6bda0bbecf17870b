// Screen 18 (AG-2): environmental conditions
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_18_frame = {1, 0, 23, 79};
const bool screen_18_placeholder = false;

label_item screen_18_labels[] = {
    L( 3,  2, "Environmental conditions in the improvements, on the site or in the vicinity", 4),
    END_LABELS,
};

field_item screen_18_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 5,  2, "Adverse environmental conditions:", TXT, 0,  5, 57, 636, ENTRY, 0, 16), // AG-2-1
    END_FIELDS,
};
