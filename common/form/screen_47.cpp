// Screen 47 (BF-3 to BH-3): sales comparison 4 to 6, page 3; its subject column is a copy of screen 30's
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_47_frame = sales_3_frame;
const bool screen_47_placeholder = false;

label_item screen_47_labels[] = {
    SALES_3_LABELS("SALES COMPARISON ANALYSIS 4 TO 6", 4, 5, 6),
    END_LABELS,
};

// subject 1-27, comparables 28-65, 66-103, 104-141, totals 142-154
field_item screen_47_fields[] = {
    SALES_3_FIELDS(DSP, DSP, FILLED),
    END_FIELDS,
};
