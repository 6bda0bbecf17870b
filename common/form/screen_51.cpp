// Screen 51 (BI-4: comments on sales comparison 4 to 6, continued)
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_51_frame = {1, 0, 23, 79};
const bool screen_51_placeholder = false;

label_item screen_51_labels[] = {
    L( 3,  2, "COMMENTS ON SALES COMPARISON ANALYSIS 4 TO 6 (CONTINUED, PAGE 4)", 4),
    END_LABELS,
};

field_item screen_51_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 6,  2, "Continued:", TXT, 0,  6, 21, 672, ENTRY, 0, 24), // BI-4-1
    END_FIELDS,
};
