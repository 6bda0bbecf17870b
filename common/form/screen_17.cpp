// Screen 17 (AG-1): depreciation comments
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_17_frame = {1, 0, 23, 79};
const bool screen_17_placeholder = false;

label_item screen_17_labels[] = {
    L( 3,  2, "Depreciation: physical, functional and external inadequacies, repairs needed", 4),
    END_LABELS,
};

field_item screen_17_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 5,  2, "Depreciation comments:", TXT, 0,  5, 51, 636, ENTRY, 0, 15), // AG-1-1
    END_FIELDS,
};
