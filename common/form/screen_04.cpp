// Screen 4 (AB-2): neighborhood: housing ranges and land use, rating groups
#include "common/form/screens.h"

using namespace form_rows;

// The border lies on rows 3 and 22, leaving rows 4 to 21 for content, and both ends are taken:
// column heads on row 4, the second line of the note on row 21. To the right, column 78 is the
// last one inside. "Poor" already ends there, and the first line of the note ends at 77, so it has
// one column left.
const page_frame screen_04_frame = {3, 0, 22, 79};
// A const at namespace scope is local to its own file unless an earlier declaration makes it
// extern, so the frame and this flag can be linked from elsewhere only if such a declaration comes
// before them.
const bool screen_04_placeholder = false;

// The four rating heads touch one another: "Good" fills columns 63 to 66, "Avg." 67 to 70, "Fair"
// 71 to 74 and "Poor" 75 to 78. Labels are drawn in table order, so a longer word would lose its
// end to the next one. The marks below stand at 64, 68, 71 and 75, each under its own head but not
// at the same offset. "Low", "High" and "Pred" appear twice because rows 5 and 6 and rows 8 and 9
// form separate blocks with the same columns, 15, 20 and 25.
label_item screen_04_labels[] = {
    L( 4,  2, "One family", 4),
    L( 4, 15, "Low", 4),
    L( 4, 20, "High", 4),
    L( 4, 25, "Pred", 4),
    L( 7,  2, "2-4 family", 4),
    L( 7, 15, "Low", 4),
    L( 7, 20, "High", 4),
    L( 7, 25, "Pred", 4),
    L( 4, 63, "Good", 4),
    L( 4, 67, "Avg.", 4),
    L( 4, 71, "Fair", 4),
    L( 4, 75, "Poor", 4),
    L(13,  2, "Rent controls", 4),
    L(14,  4, "Yes", 4),
    L(15,  4, "No", 4),
    L(16,  4, "Likely", 4),
    L(20,  2, "Note: Race and the racial composition of the neighborhood are not considered", 4),
    L(21,  2, "reliable appraisal factors.", 4),
    END_LABELS,
};

// Items 13 to 60 are twelve rating groups of four rows, one group for each screen row from 5 to
// 16. The head on row r is item 13 + 4 * (r - 5), so row 16 gives 57. Layout must equal the number
// of MEM rows, or the run ends at the column of a wrong row. It ends at the last mark, not at the
// length, so lengths 12 and 15 look alike: AB-2-13 fills 64 to 70, underscores 71 to 75. Prompts
// have columns 31 to 63, and "Adequacy of public transportation" uses all 33. AB-2-61 heads a
// vertical group, hence length 1.
field_item screen_04_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 5,  2, "Price $(000)",                      TXT, 0,  5, 15,   4, ENTRY, 0, 0), // AB-2-1
    F( 0,  0, "",                                  TXT, 0,  5, 20,   4, ENTRY, 0, 0), // AB-2-2
    F( 0,  0, "",                                  TXT, 0,  5, 25,   4, ENTRY, 0, 0), // AB-2-3
    F( 6,  2, "Age (yrs.)",                        TXT, 0,  6, 15,   3, ENTRY, 0, 0), // AB-2-4
    F( 0,  0, "",                                  TXT, 0,  6, 20,   3, ENTRY, 0, 0), // AB-2-5
    F( 0,  0, "",                                  TXT, 0,  6, 25,   3, ENTRY, 0, 0), // AB-2-6
    F( 8,  2, "Price $(000)",                      TXT, 0,  8, 15,   4, ENTRY, 0, 0), // AB-2-7
    F( 0,  0, "",                                  TXT, 0,  8, 20,   4, ENTRY, 0, 0), // AB-2-8
    F( 0,  0, "",                                  TXT, 0,  8, 25,   4, ENTRY, 0, 0), // AB-2-9
    F( 9,  2, "Age (yrs.)",                        TXT, 0,  9, 15,   3, ENTRY, 0, 0), // AB-2-10
    F( 0,  0, "",                                  TXT, 0,  9, 20,   3, ENTRY, 0, 0), // AB-2-11
    F( 0,  0, "",                                  TXT, 0,  9, 25,   3, ENTRY, 0, 0), // AB-2-12
    F( 5, 31, "Employment stability",              RAT, 0,  5, 64,  12, ENTRY, 0, 3), // AB-2-13
    F( 0,  0, "",                                  MEM, 0,  5, 68,   1, ENTRY, 0, 0), // AB-2-14
    F( 0,  0, "",                                  MEM, 0,  5, 71,   1, ENTRY, 0, 0), // AB-2-15
    F( 0,  0, "",                                  MEM, 0,  5, 75,   1, ENTRY, 0, 0), // AB-2-16
    F( 6, 31, "Convenience to employment",         RAT, 0,  6, 64,  15, ENTRY, 0, 3), // AB-2-17
    F( 0,  0, "",                                  MEM, 0,  6, 68,   1, ENTRY, 0, 0), // AB-2-18
    F( 0,  0, "",                                  MEM, 0,  6, 71,   1, ENTRY, 0, 0), // AB-2-19
    F( 0,  0, "",                                  MEM, 0,  6, 75,   1, ENTRY, 0, 0), // AB-2-20
    F( 7, 31, "Convenience to shopping",           RAT, 0,  7, 64,  15, ENTRY, 0, 3), // AB-2-21
    F( 0,  0, "",                                  MEM, 0,  7, 68,   1, ENTRY, 0, 0), // AB-2-22
    F( 0,  0, "",                                  MEM, 0,  7, 71,   1, ENTRY, 0, 0), // AB-2-23
    F( 0,  0, "",                                  MEM, 0,  7, 75,   1, ENTRY, 0, 0), // AB-2-24
    F( 8, 31, "Convenience to schools",            RAT, 0,  8, 64,  15, ENTRY, 0, 3), // AB-2-25
    F( 0,  0, "",                                  MEM, 0,  8, 68,   1, ENTRY, 0, 0), // AB-2-26
    F( 0,  0, "",                                  MEM, 0,  8, 71,   1, ENTRY, 0, 0), // AB-2-27
    F( 0,  0, "",                                  MEM, 0,  8, 75,   1, ENTRY, 0, 0), // AB-2-28
    F( 9, 31, "Adequacy of public transportation", RAT, 0,  9, 64,  15, ENTRY, 0, 3), // AB-2-29
    F( 0,  0, "",                                  MEM, 0,  9, 68,   1, ENTRY, 0, 0), // AB-2-30
    F( 0,  0, "",                                  MEM, 0,  9, 71,   1, ENTRY, 0, 0), // AB-2-31
    F( 0,  0, "",                                  MEM, 0,  9, 75,   1, ENTRY, 0, 0), // AB-2-32
    F(10, 31, "Recreational facilities",           RAT, 0, 10, 64,  15, ENTRY, 0, 3), // AB-2-33
    F( 0,  0, "",                                  MEM, 0, 10, 68,   1, ENTRY, 0, 0), // AB-2-34
    F( 0,  0, "",                                  MEM, 0, 10, 71,   1, ENTRY, 0, 0), // AB-2-35
    F( 0,  0, "",                                  MEM, 0, 10, 75,   1, ENTRY, 0, 0), // AB-2-36
    F(11, 31, "Adequacy of utilities",             RAT, 0, 11, 64,  15, ENTRY, 0, 3), // AB-2-37
    F( 0,  0, "",                                  MEM, 0, 11, 68,   1, ENTRY, 0, 0), // AB-2-38
    F( 0,  0, "",                                  MEM, 0, 11, 71,   1, ENTRY, 0, 0), // AB-2-39
    F( 0,  0, "",                                  MEM, 0, 11, 75,   1, ENTRY, 0, 0), // AB-2-40
    F(12, 31, "Property compatibility",            RAT, 0, 12, 64,  15, ENTRY, 0, 3), // AB-2-41
    F( 0,  0, "",                                  MEM, 0, 12, 68,   1, ENTRY, 0, 0), // AB-2-42
    F( 0,  0, "",                                  MEM, 0, 12, 71,   1, ENTRY, 0, 0), // AB-2-43
    F( 0,  0, "",                                  MEM, 0, 12, 75,   1, ENTRY, 0, 0), // AB-2-44
    F(13, 31, "Protection from detrimental cond.", RAT, 0, 13, 64,  15, ENTRY, 0, 3), // AB-2-45
    F( 0,  0, "",                                  MEM, 0, 13, 68,   1, ENTRY, 0, 0), // AB-2-46
    F( 0,  0, "",                                  MEM, 0, 13, 71,   1, ENTRY, 0, 0), // AB-2-47
    F( 0,  0, "",                                  MEM, 0, 13, 75,   1, ENTRY, 0, 0), // AB-2-48
    F(14, 31, "Police and fire protection",        RAT, 0, 14, 64,  15, ENTRY, 0, 3), // AB-2-49
    F( 0,  0, "",                                  MEM, 0, 14, 68,   1, ENTRY, 0, 0), // AB-2-50
    F( 0,  0, "",                                  MEM, 0, 14, 71,   1, ENTRY, 0, 0), // AB-2-51
    F( 0,  0, "",                                  MEM, 0, 14, 75,   1, ENTRY, 0, 0), // AB-2-52
    F(15, 31, "General appearance of properties",  RAT, 0, 15, 64,  15, ENTRY, 0, 3), // AB-2-53
    F( 0,  0, "",                                  MEM, 0, 15, 68,   1, ENTRY, 0, 0), // AB-2-54
    F( 0,  0, "",                                  MEM, 0, 15, 71,   1, ENTRY, 0, 0), // AB-2-55
    F( 0,  0, "",                                  MEM, 0, 15, 75,   1, ENTRY, 0, 0), // AB-2-56
    F(16, 31, "Appeal to market",                  RAT, 0, 16, 64,  15, ENTRY, 0, 3), // AB-2-57
    F( 0,  0, "",                                  MEM, 0, 16, 68,   1, ENTRY, 0, 0), // AB-2-58
    F( 0,  0, "",                                  MEM, 0, 16, 71,   1, ENTRY, 0, 0), // AB-2-59
    F( 0,  0, "",                                  MEM, 0, 16, 75,   1, ENTRY, 0, 0), // AB-2-60
    F( 0,  0, "",                                  CHO, 0, 14,  2,   1, ENTRY, 0, 2), // AB-2-61
    F( 0,  0, "",                                  MEM, 0, 15,  2,   1, ENTRY, 0, 0), // AB-2-62
    F( 0,  0, "",                                  MEM, 0, 16,  2,   1, ENTRY, 0, 0), // AB-2-63
    END_FIELDS,
};
