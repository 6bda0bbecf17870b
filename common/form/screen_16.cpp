// Screen 16 (AF-6): comments on repairs and features
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_16_frame = {1, 0, 23, 79};
const bool screen_16_placeholder = false;

label_item screen_16_labels[] = {
    L( 3,  2, "Repairs needed, functional and physical inadequacies, modernization, etc.:", 4),
    END_LABELS,
};

field_item screen_16_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 5,  1, "Comments:", TXT, 0,  5, 11, 823, ENTRY, 0, 21), // AF-6-1
    END_FIELDS,
};
