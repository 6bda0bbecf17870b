// Screen 21 (AI-1 to AL-1): comparable rental data, page 1
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_21_frame = rental_1_frame;
const bool screen_21_placeholder = false;

label_item screen_21_labels[] = {
    RENTAL_1_LABELS("COMPARABLE RENTAL DATA", "Subject and comparable rentals 1 to 3", 1, 2, 3),
    END_LABELS,
};

// subject 1-6, comparables 7-14, 15-22, 23-30
field_item screen_21_fields[] = {
    RENTAL_1_FIELDS(TXT, ENTRY),
    END_FIELDS,
};
