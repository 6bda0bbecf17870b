// Screen 52: stand-in rows until the screen is laid out (form-b).
#include "common/form/screens.h"

const page_frame screen_52_frame = {1, 0, 23, 79};
const bool screen_52_placeholder = true;

label_item screen_52_labels[] = {
    END_LABELS,
};

field_item screen_52_fields[] = {
    //  prompt    text  kind  st  value    len  colour  dec  layout
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    END_FIELDS,
};
