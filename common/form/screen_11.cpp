// Screen 11 (AE-3): site comments
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_11_frame = {1, 0, 23, 79};
const bool screen_11_placeholder = false;

label_item screen_11_labels[] = {
    L( 4,  2, "Site comments: adverse easements, encroachments, special assessments, etc.", 4),
    END_LABELS,
};

field_item screen_11_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 6,  2, "Comments:", TXT, 0,  6, 16, 312, ENTRY, 0, 5), // AE-3-1
    END_FIELDS,
};
