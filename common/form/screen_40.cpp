// Screen 40 (BB-1 to BD-1): comparable rental data 4 to 6, page 1; its subject column is a copy of screen 21's
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_40_frame = rental_1_frame;
const bool screen_40_placeholder = false;

label_item screen_40_labels[] = {
    RENTAL_1_LABELS("COMPARABLE RENTAL DATA 4 TO 6", "Rentals of comparables 4 to 6", 4, 5, 6),
    END_LABELS,
};

// subject 1-6, comparables 7-14, 15-22, 23-30
field_item screen_40_fields[] = {
    RENTAL_1_FIELDS(DSP, FILLED),
    END_FIELDS,
};
