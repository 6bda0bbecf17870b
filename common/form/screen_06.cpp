// Screen 6 (AC-1): comparable listings, subject and comparables 1 to 3
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_06_frame = listings_frame;
const bool screen_06_placeholder = false;

label_item screen_06_labels[] = {
    LISTINGS_LABELS("COMPARABLE LISTINGS 1 TO 3", "Current listings that compete with the subject property", 1, 2, 3),
    END_LABELS,
};

// subject 1-11, comparables 12-25, 26-39, 40-53
field_item screen_06_fields[] = {
    LISTINGS_FIELDS(TXT, NUM, ENTRY),
    END_FIELDS,
};
