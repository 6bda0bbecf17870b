// Screen 31 (AT-1): sales comparison comments and indicated value
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_31_frame = {1, 0, 23, 79};
const bool screen_31_placeholder = false;

label_item screen_31_labels[] = {
    L( 3,  2, "COMMENTS ON SALES COMPARISON ANALYSIS", 4),
    L(15, 48, "$", 4),
    END_LABELS,
};

field_item screen_31_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 5,  2, "Sales comparison comments:",                   TXT, 0,  5, 30, 424, ENTRY, 0, 10), // AT-1-1
    F(15,  2, "INDICATED VALUE BY SALES COMPARISON APPROACH", NUM, 0, 15, 50,  12, ENTRY, 0, 0),  // AT-1-2
    END_FIELDS,
};
