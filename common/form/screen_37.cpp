// Screen 37 (BA-1): comparable listings 4 to 6; its subject column is a copy of screen 6's
#include "common/form/grid_columns.h"

using namespace form_rows;

const page_frame screen_37_frame = listings_frame;
const bool screen_37_placeholder = false;

label_item screen_37_labels[] = {
    LISTINGS_LABELS("COMPARABLE LISTINGS 4 TO 6", "The subject column is the one of menu A, comparables 1 to 3", 4, 5, 6),
    END_LABELS,
};

// subject 1-11, comparables 12-25, 26-39, 40-53
field_item screen_37_fields[] = {
    LISTINGS_FIELDS(DSP, DSP, FILLED),
    END_FIELDS,
};
