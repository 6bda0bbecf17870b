// Screen 58 (BM-3): extra photo page 3.
#include "common/form/photo_page.h"

using namespace form_rows;

const page_frame screen_58_frame = {1, 0, 23, 79};
const bool screen_58_placeholder = false;

label_item screen_58_labels[] = PHOTO_PAGE_LABELS;
// The array is not const and belongs to this screen alone, so changing it leaves screens 56 and 57
// untouched.
field_item screen_58_fields[] = PHOTO_PAGE_FIELDS;
