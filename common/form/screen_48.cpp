// Screen 48 (BI-1: comments on sales comparison 4 to 6)
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_48_frame = {1, 0, 23, 79};
const bool screen_48_placeholder = false;

label_item screen_48_labels[] = {
    L( 3,  2, "COMMENTS ON SALES COMPARISON ANALYSIS 4 TO 6", 4),
    END_LABELS,
};

field_item screen_48_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 6,  2, "Comments on sales 4 to 6:", TXT, 0,  6, 30, 663, ENTRY, 0, 25), // BI-1-1
    END_FIELDS,
};
