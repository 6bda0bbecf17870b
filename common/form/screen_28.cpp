// Screen 28 (AP-1 to AS-1): sales comparison, page 1
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_28_frame = sales_1_frame;
const bool screen_28_placeholder = false;

label_item screen_28_labels[] = {
    SALES_1_LABELS("SALES COMPARISON ANALYSIS", "Subject and comparable sales 1 to 3", 1, 2, 3),
    END_LABELS,
};

// subject 1-9, comparables 10-21, 22-33, 34-45
field_item screen_28_fields[] = {
    SALES_1_FIELDS(TXT, NUM, ENTRY),
    END_FIELDS,
};
