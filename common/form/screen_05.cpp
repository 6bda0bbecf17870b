// Screen 5 (AB-3): neighborhood boundaries and marketability texts
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_05_frame = {1, 0, 23, 79};
const bool screen_05_placeholder = false;

label_item screen_05_labels[] = {
    L( 3,  2, "Neighborhood boundaries and characteristics", 4),
    L(11,  2, "Factors that affect the marketability of the properties in the neighborhood", 4),
    END_LABELS,
};

field_item screen_05_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 5,  2, "Boundaries:", TXT, 0,  5, 16, 265, ENTRY, 0, 3),  // AB-3-1
    F(13,  2, "Factors:",    TXT, 0, 13, 16, 480, ENTRY, 0, 11), // AB-3-2
    END_FIELDS,
};
