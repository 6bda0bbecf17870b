// Screen 23: stand-in rows until the screen is laid out (form-b).
#include "common/form/screens.h"

const page_frame screen_23_frame = {1, 0, 23, 79};
const bool screen_23_placeholder = true;

label_item screen_23_labels[] = {
    END_LABELS,
};

field_item screen_23_fields[] = {
    //  prompt    text  kind  st  value    len  colour  dec  layout
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    F(1, 0, "", TXT, 0, 1, 0, 1, ENTRY, 0, 0),
    END_FIELDS,
};
