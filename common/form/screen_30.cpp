// Screen 30 (AP-3 to AS-3): sales comparison, page 3: unit breakdown, adjustments, adjusted prices
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_30_frame = sales_3_frame;
const bool screen_30_placeholder = false;

label_item screen_30_labels[] = {
    SALES_3_LABELS("SALES COMPARISON ANALYSIS", 1, 2, 3),
    END_LABELS,
};

// subject 1-27, comparables 28-65, 66-103, 104-141, totals 142-154
field_item screen_30_fields[] = {
    SALES_3_FIELDS(TXT, NUM, ENTRY),
    END_FIELDS,
};
