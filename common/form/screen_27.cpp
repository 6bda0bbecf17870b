// Screen 27 (AO-2): rent schedule comments
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_27_frame = {1, 0, 23, 79};
const bool screen_27_placeholder = false;

label_item screen_27_labels[] = {
    L( 3,  2, "RENT SCHEDULE COMMENTS", 4),
    L( 4,  2, "Rent concessions, lease terms and other comments on the rent schedule:", 4),
    END_LABELS,
};

field_item screen_27_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 6,  2, "Comments:", TXT, 0,  6, 16, 594, ENTRY, 0, 13), // AO-2-1
    END_FIELDS,
};
