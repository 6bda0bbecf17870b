// Screen 45 (BF-1 to BH-1): sales comparison 4 to 6, page 1; its subject column is a copy of screen 28's
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_45_frame = sales_1_frame;
const bool screen_45_placeholder = false;

label_item screen_45_labels[] = {
    SALES_1_LABELS("SALES COMPARISON ANALYSIS 4 TO 6", "Comparable sales 4 to 6", 4, 5, 6),
    END_LABELS,
};

// subject 1-9, comparables 10-21, 22-33, 34-45
field_item screen_45_fields[] = {
    SALES_1_FIELDS(DSP, DSP, FILLED),
    END_FIELDS,
};
