// Screen 23 (AI-3 to AL-3): comparable rental data, page 3
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_23_frame = rental_3_frame;
const bool screen_23_placeholder = false;

label_item screen_23_labels[] = {
    RENTAL_3_LABELS("COMPARABLE RENTAL DATA", 1, 2, 3),
    END_LABELS,
};

// subject 1-12, comparables 13-24, 25-36, 37-48
field_item screen_23_fields[] = {
    RENTAL_3_FIELDS(TXT, ENTRY),
    END_FIELDS,
};
