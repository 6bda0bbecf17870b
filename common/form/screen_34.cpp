// Screen 34 (AV-1): reconciliation: indicated values
#include "common/form/screens.h"

using namespace form_rows;

// Presents the three indicated values, the basis on which the appraisal is made, and a comment on
// its conditions. Labels and fields are tied together by position alone: the dollar signs at
// column 48 precede the values at 50, and the texts at column 4 explain the marks at column 2.
const page_frame screen_34_frame = {1, 0, 23, 79};
const bool screen_34_placeholder = false;

label_item screen_34_labels[] = {
    L( 2,  2, "RECONCILIATION", 4),
    L( 4, 48, "$", 4),
    L( 5, 48, "$", 4),
    L( 6, 48, "$", 4),
    L( 8,  2, "This appraisal is made", 4),
    L( 9,  4, "\"as is\"", 4),
    L(10,  4, "subject to the repairs, alterations, inspections or conditions below", 4),
    L(11,  4, "subject to completion per plans and specifications", 4),
    END_LABELS,
};

// The CHO row and the MEM rows directly after it form one group, so they must stay adjacent; its
// layout number 2 matches the two MEM rows, as 1 does for the single one on screen 36.
field_item screen_34_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 4,  2, "INDICATED VALUE BY SALES COMPARISON APPROACH", NUM, 0,  4, 50,  10, ENTRY, 0, 0), // AV-1-1
    F( 5,  2, "INDICATED VALUE BY INCOME APPROACH:",          NUM, 0,  5, 50,  10, ENTRY, 0, 0), // AV-1-2
    F( 6,  2, "INDICATED VALUE BY COST APPROACH:",            NUM, 0,  6, 50,  10, ENTRY, 0, 0), // AV-1-3
    F( 0,  0, "",                                             CHO, 0,  9,  2,   1, ENTRY, 0, 2), // AV-1-4
    F( 0,  0, "",                                             MEM, 0, 10,  2,   1, ENTRY, 0, 0), // AV-1-5
    F( 0,  0, "",                                             MEM, 0, 11,  2,   1, ENTRY, 0, 0), // AV-1-6
    F(13,  2, "Comments and Conditions of Appraisal:",        TXT, 0, 13, 43, 264, ENTRY, 0, 4), // AV-1-7
    END_FIELDS,
};
