// Screen 46 (BF-2 to BH-2): sales comparison 4 to 6, page 2; its subject column is a copy of screen 29's
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_46_frame = sales_2_frame;
const bool screen_46_placeholder = false;

label_item screen_46_labels[] = {
    SALES_2_LABELS("SALES COMPARISON ANALYSIS 4 TO 6", 4, 5, 6),
    END_LABELS,
};

// subject 1-8, comparables 9-28, 29-48, 49-68, totals 69-81
field_item screen_46_fields[] = {
    SALES_2_FIELDS(DSP, DSP, FILLED),
    END_FIELDS,
};
