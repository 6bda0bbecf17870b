// Screen 22 (AI-2 to AL-2): comparable rental data, page 2
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_22_frame = rental_2_frame;
const bool screen_22_placeholder = false;

label_item screen_22_labels[] = {
    RENTAL_2_LABELS("COMPARABLE RENTAL DATA", 1, 2, 3),
    END_LABELS,
};

// subject 1-25, comparables 26-55, 56-85, 86-115
field_item screen_22_fields[] = {
    RENTAL_2_FIELDS(TXT, NUM, ENTRY),
    END_FIELDS,
};
