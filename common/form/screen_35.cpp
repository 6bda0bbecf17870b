// Screen 35 (AV-2): final reconciliation
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_35_frame = {1, 0, 23, 79};
const bool screen_35_placeholder = false;

label_item screen_35_labels[] = {
    L(14,  2, "Based on the requirements, certification and limiting conditions of:", 4),
    L(18,  2, "I (WE) ESTIMATE THE MARKET VALUE, AS DEFINED, OF THE SUBJECT PROPERTY", 4),
    END_LABELS,
};

field_item screen_35_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 5,  2, "Final Reconciliation:",       TXT, 0,  5, 24, 373, ENTRY, 0, 7), // AV-2-1
    F(15,  2, "Certification form:",         TXT, 0, 15, 22,  20, ENTRY, 0, 0), // AV-2-2
    F(16,  2, "Revised:",                    RGT, 0, 16, 11,  10, ENTRY, 0, 0), // AV-2-3
    F(16, 30, "Special instructions apply:", CHK, 0, 16, 58,   1, ENTRY, 0, 0), // AV-2-4
    F(17,  2, "Date of inspection:",         TXT, 0, 17, 22,  10, ENTRY, 0, 0), // AV-2-5
    F(17, 36, "Exposure time:",              RGT, 0, 17, 51,  12, ENTRY, 0, 0), // AV-2-6
    F(19,  2, "AS OF",                       TXT, 0, 19,  8,  10, ENTRY, 0, 0), // AV-2-7
    F(19, 22, "TO BE $",                     TXT, 0, 19, 30,  12, ENTRY, 0, 0), // AV-2-8
    END_FIELDS,
};
