// Screen 32 (AT-2): analysis of agreements and prior sales
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_32_frame = {1, 0, 23, 79};
const bool screen_32_placeholder = false;

label_item screen_32_labels[] = {
    L( 4,  2, "Analysis of any current agreement of sale, option or listing of the subject", 4),
    L( 5,  2, "property, and of any prior sales of the subject and the comparables within", 4),
    L( 6,  2, "one year of the date of the appraisal:", 4),
    END_LABELS,
};

field_item screen_32_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 9,  2, "Analysis:", TXT, 0,  9, 20, 192, ENTRY, 0, 1), // AT-2-1
    END_FIELDS,
};
