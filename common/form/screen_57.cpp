// Screen 57 (BM-2): extra photo page 2.
#include "common/form/photo_page.h"

using namespace form_rows;

const page_frame screen_57_frame = {1, 0, 23, 79};
const bool screen_57_placeholder = false;

label_item screen_57_labels[] = PHOTO_PAGE_LABELS;
// The rows come from the macro screens 56 and 58 also use, yet this array is separate.
field_item screen_57_fields[] = PHOTO_PAGE_FIELDS;
