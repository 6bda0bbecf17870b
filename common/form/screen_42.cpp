// Screen 42 (BB-3 to BD-3): comparable rental data 4 to 6, page 3; its subject column is a copy of screen 23's
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_42_frame = rental_3_frame;
const bool screen_42_placeholder = false;

label_item screen_42_labels[] = {
    RENTAL_3_LABELS("COMPARABLE RENTAL DATA 4 TO 6", 4, 5, 6),
    END_LABELS,
};

// subject 1-12, comparables 13-24, 25-36, 37-48
field_item screen_42_fields[] = {
    RENTAL_3_FIELDS(DSP, FILLED),
    END_FIELDS,
};
