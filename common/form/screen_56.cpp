// Screen 56 (BM-1): extra photo page 1.
#include "common/form/photo_page.h"

using namespace form_rows;

const page_frame screen_56_frame = {1, 0, 23, 79};
const bool screen_56_placeholder = false;

// The macro stands for the whole initializer, so photo screens 56 to 58 share one set of labels.
label_item screen_56_labels[] = PHOTO_PAGE_LABELS;
field_item screen_56_fields[] = PHOTO_PAGE_FIELDS;
