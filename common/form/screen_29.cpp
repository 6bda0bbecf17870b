// Screen 29 (AP-2 to AS-2): sales comparison, page 2: adjustments
#include "common/form/grid_columns.h"

using namespace form_rows;

// The help line of the gross building area fields; the adjustment factor is
// written into it while the program runs.
char gba_help_text[] = GBA_HELP_TEXT;

const page_frame screen_29_frame = sales_2_frame;
const bool screen_29_placeholder = false;

label_item screen_29_labels[] = {
    SALES_2_LABELS("SALES COMPARISON ANALYSIS", 1, 2, 3),
    END_LABELS,
};

// subject 1-8, comparables 9-28, 29-48, 49-68, totals 69-81
field_item screen_29_fields[] = {
    SALES_2_FIELDS(TXT, NUM, ENTRY),
    END_FIELDS,
};
