// Screen 2 (AA-2): subject, second page: sale and financing data
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_02_frame = {1, 0, 23, 79};
const bool screen_02_placeholder = false;

label_item screen_02_labels[] = {
    L( 2,  2, "SALE AND FINANCING", 4),
    END_LABELS,
};

field_item screen_02_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 4,  2, "Date of prior sale:",   TXT, 0,  4, 22,  10, ENTRY, 0, 0), // AA-2-1
    F( 4, 40, "Price of prior sale $", TXT, 0,  4, 62,  10, ENTRY, 0, 0), // AA-2-2
    F( 6,  2, "Type of financing:",    TXT, 0,  6, 21,  57, ENTRY, 0, 0), // AA-2-3
    F( 8,  2, "Interest rate %",       NUM, 0,  8, 18,   6, ENTRY, 3, 0), // AA-2-4
    F( 8, 30, "Term (yrs.):",          RGT, 0,  8, 43,   3, ENTRY, 0, 0), // AA-2-5
    F(10,  2, "Sales concessions:",    TXT, 0, 10, 21,  58, ENTRY, 0, 0), // AA-2-6
    F(12,  2, "Conditions of sale:",   TXT, 0, 12, 22,  57, ENTRY, 0, 0), // AA-2-7
    F(14,  2, "Data source:",          TXT, 0, 14, 15,  64, ENTRY, 0, 0), // AA-2-8
    END_FIELDS,
};
