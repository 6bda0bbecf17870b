// Screen 59 (BO-1): options (nine shown settings and sixteen hidden one-character items)
#include "common/form/screens.h"

using namespace form_rows;

// A const at namespace scope is local to its file unless an earlier declaration says extern. The
// extern lines in screens.h give this frame and the mark below their external linkage, so the
// include must stay for other files to link to them.
const page_frame screen_59_frame = {1, 0, 23, 79};
const bool screen_59_placeholder = false;

// Each heading sits on the row above its group: SITE on 4 for the field on 5, COST APPROACH on 7
// for 8 to 10, SALES COMPARISON on 12 for 13 to 16, INCOME APPROACH on 18 for 19. Moving a field
// to another group means checking these rows too.
label_item screen_59_labels[] = {
    L( 2, 33, "OPTIONS", 4),
    L( 4,  4, "SITE", 4),
    L( 7,  4, "COST APPROACH", 4),
    L(12,  4, "SALES COMPARISON", 4),
    L(18,  4, "INCOME APPROACH", 4),
    END_LABELS,
};

// The list follows the BO-1 numbers, not the screen rows: item 7 is drawn on row 10, between items
// 3 and 4, and item 9 on row 16. Sorting the rows by place would break that numbering. Values
// start at column 56 because the longest prompt, 44 characters from column 8, ends at column 51.
// Other files see this array without a size, so END_FIELDS has to stay last to mark where it
// stops.
field_item screen_59_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 5,  8, "Calculate Site Area as ACRES (y/n):",          CHK, 0,  5, 56,   1, ENTRY, 0, 0), // BO-1-1
    F( 8,  8, "Cost Approach Rounding:",                      NUM, 0,  8, 56,   6, ENTRY, 0, 0), // BO-1-2
    F( 9,  8, "Age/Life Depreciation Method (y/n):",          CHK, 0,  9, 56,   1, ENTRY, 0, 0), // BO-1-3
    F(13,  8, "GBA Adjustment Factor:",                       NUM, 0, 13, 56,   6, ENTRY, 2, 0), // BO-1-4
    F(14,  8, "Auto Adjustment Rounding:",                    NUM, 0, 14, 56,   6, ENTRY, 0, 0), // BO-1-5
    F(15,  8, "Print Adjustment Percentages (y/n):",          CHK, 0, 15, 56,   1, ENTRY, 0, 0), // BO-1-6
    F(10,  8, "Calculate Functional % after Physical (y/n):", CHK, 0, 10, 56,   1, ENTRY, 0, 0), // BO-1-7
    F(19,  8, "Income Approach Rounding:",                    NUM, 0, 19, 56,   6, ENTRY, 0, 0), // BO-1-8
    F(16,  8, "Carry Forward Site Dimensions (y/n):",         CHK, 0, 16, 56,   1, ENTRY, 0, 0), // BO-1-9
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-10: not shown
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-11
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-12
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-13
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-14
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-15
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-16
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-17
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-18
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-19
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-20
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-21
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-22
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-23
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-24
    F( 0,  0, "",                                             HID, 0, 22,  0,   1, ENTRY, 0, 0), // BO-1-25
    END_FIELDS,
};
