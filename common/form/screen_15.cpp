// Screen 15 (AF-5): improvement analysis ratings
#include "common/form/screens.h"

using namespace form_rows;

// Lays out a rating grid of ten qualities against four grades, with the remaining economic life
// below it. The grades are labels on row 3, and each quality is a prompt on the RAT row that also
// holds the first mark. Three MEM rows without prompts follow it for the other marks, so four
// neighbouring entries form one rating and must stay together in this order.
const page_frame screen_15_frame = {1, 0, 23, 79};
const bool screen_15_placeholder = false;

// The grade words are four columns apart, at 35, 39, 43 and 47, but the marks below stand at 36,
// 40, 43 and 47. Good and Avg. thus begin one column before their marks, while Fair and Poor begin
// on theirs. The yrs. label follows the life field, which ends at 37 + 11 - 1 = 47.
label_item screen_15_labels[] = {
    L( 2,  2, "IMPROVEMENT ANALYSIS", 4),
    L( 3, 35, "Good", 4),
    L( 3, 39, "Avg.", 4),
    L( 3, 43, "Fair", 4),
    L( 3, 47, "Poor", 4),
    L(15, 49, "yrs.", 4),
    END_LABELS,
};

// The layout value 3 equals the number of MEM rows after each RAT, just as pairs elsewhere have 1.
// Mark m on screen row r is number 4 * (r - 4) + m: Fair, m = 3, for plumbing on row 9 is 20 + 3 =
// 23. A new quality thus needs four entries and moves the life field on from 41. The length of 42
// runs to column 77, well past the last mark at 47. Prompts must stay short: the longest, for
// kitchen cabinets, ends at column 34, and the first mark is at 36.
field_item screen_15_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 4,  2, "Quality of construction",            RAT, 0,  4, 36,  42, ENTRY, 0, 3), // AF-5-1
    F( 0,  0, "",                                   MEM, 0,  4, 40,   1, ENTRY, 0, 0), // AF-5-2
    F( 0,  0, "",                                   MEM, 0,  4, 43,   1, ENTRY, 0, 0), // AF-5-3
    F( 0,  0, "",                                   MEM, 0,  4, 47,   1, ENTRY, 0, 0), // AF-5-4
    F( 5,  2, "Condition of improvements",          RAT, 0,  5, 36,  42, ENTRY, 0, 3), // AF-5-5
    F( 0,  0, "",                                   MEM, 0,  5, 40,   1, ENTRY, 0, 0), // AF-5-6
    F( 0,  0, "",                                   MEM, 0,  5, 43,   1, ENTRY, 0, 0), // AF-5-7
    F( 0,  0, "",                                   MEM, 0,  5, 47,   1, ENTRY, 0, 0), // AF-5-8
    F( 6,  2, "Room sizes/layout",                  RAT, 0,  6, 36,  42, ENTRY, 0, 3), // AF-5-9
    F( 0,  0, "",                                   MEM, 0,  6, 40,   1, ENTRY, 0, 0), // AF-5-10
    F( 0,  0, "",                                   MEM, 0,  6, 43,   1, ENTRY, 0, 0), // AF-5-11
    F( 0,  0, "",                                   MEM, 0,  6, 47,   1, ENTRY, 0, 0), // AF-5-12
    F( 7,  2, "Closets and storage",                RAT, 0,  7, 36,  42, ENTRY, 0, 3), // AF-5-13
    F( 0,  0, "",                                   MEM, 0,  7, 40,   1, ENTRY, 0, 0), // AF-5-14
    F( 0,  0, "",                                   MEM, 0,  7, 43,   1, ENTRY, 0, 0), // AF-5-15
    F( 0,  0, "",                                   MEM, 0,  7, 47,   1, ENTRY, 0, 0), // AF-5-16
    F( 8,  2, "Energy efficiency",                  RAT, 0,  8, 36,  42, ENTRY, 0, 3), // AF-5-17
    F( 0,  0, "",                                   MEM, 0,  8, 40,   1, ENTRY, 0, 0), // AF-5-18
    F( 0,  0, "",                                   MEM, 0,  8, 43,   1, ENTRY, 0, 0), // AF-5-19
    F( 0,  0, "",                                   MEM, 0,  8, 47,   1, ENTRY, 0, 0), // AF-5-20
    F( 9,  2, "Plumbing-adequacy & condition",      RAT, 0,  9, 36,  42, ENTRY, 0, 3), // AF-5-21
    F( 0,  0, "",                                   MEM, 0,  9, 40,   1, ENTRY, 0, 0), // AF-5-22
    F( 0,  0, "",                                   MEM, 0,  9, 43,   1, ENTRY, 0, 0), // AF-5-23
    F( 0,  0, "",                                   MEM, 0,  9, 47,   1, ENTRY, 0, 0), // AF-5-24
    F(10,  2, "Electrical-adequacy & condition",    RAT, 0, 10, 36,  42, ENTRY, 0, 3), // AF-5-25
    F( 0,  0, "",                                   MEM, 0, 10, 40,   1, ENTRY, 0, 0), // AF-5-26
    F( 0,  0, "",                                   MEM, 0, 10, 43,   1, ENTRY, 0, 0), // AF-5-27
    F( 0,  0, "",                                   MEM, 0, 10, 47,   1, ENTRY, 0, 0), // AF-5-28
    F(11,  2, "Kitchen cabinets-adequacy & cond.",  RAT, 0, 11, 36,  42, ENTRY, 0, 3), // AF-5-29
    F( 0,  0, "",                                   MEM, 0, 11, 40,   1, ENTRY, 0, 0), // AF-5-30
    F( 0,  0, "",                                   MEM, 0, 11, 43,   1, ENTRY, 0, 0), // AF-5-31
    F( 0,  0, "",                                   MEM, 0, 11, 47,   1, ENTRY, 0, 0), // AF-5-32
    F(12,  2, "Compatibility to neighborhood",      RAT, 0, 12, 36,  42, ENTRY, 0, 3), // AF-5-33
    F( 0,  0, "",                                   MEM, 0, 12, 40,   1, ENTRY, 0, 0), // AF-5-34
    F( 0,  0, "",                                   MEM, 0, 12, 43,   1, ENTRY, 0, 0), // AF-5-35
    F( 0,  0, "",                                   MEM, 0, 12, 47,   1, ENTRY, 0, 0), // AF-5-36
    F(13,  2, "Appeal & marketability",             RAT, 0, 13, 36,  42, ENTRY, 0, 3), // AF-5-37
    F( 0,  0, "",                                   MEM, 0, 13, 40,   1, ENTRY, 0, 0), // AF-5-38
    F( 0,  0, "",                                   MEM, 0, 13, 43,   1, ENTRY, 0, 0), // AF-5-39
    F( 0,  0, "",                                   MEM, 0, 13, 47,   1, ENTRY, 0, 0), // AF-5-40
    F(15,  2, "Estimated remaining economic life:", RGT, 0, 15, 37,  11, ENTRY, 0, 0), // AF-5-41
    END_FIELDS,
};
