// Screen 41 (BB-2 to BD-2): comparable rental data 4 to 6, page 2; its subject column is a copy of screen 22's
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_41_frame = rental_2_frame;
const bool screen_41_placeholder = false;

label_item screen_41_labels[] = {
    RENTAL_2_LABELS("COMPARABLE RENTAL DATA 4 TO 6", 4, 5, 6),
    END_LABELS,
};

// subject 1-25, comparables 26-55, 56-85, 86-115
field_item screen_41_fields[] = {
    RENTAL_2_FIELDS(DSP, DSP, FILLED),
    END_FIELDS,
};
