// Screen 26 (AO-1): rent schedule
#include "common/form/screens.h"

using namespace form_rows;

// Lays out the rent schedule page as data only: a frame, a placeholder flag, a table of fixed
// texts and a table of fields. The two tables meet only through screen coordinates, since most
// fields have an empty prompt and take their caption from a label placed above or beside them.
// Moving a field therefore means moving its label too. From top to bottom come four unit lines, a
// totals line, other income and vacancy, the gross rent, the utility check boxes and a comment. No
// arithmetic is done here. The frame starts with 2, where the neighbouring comment screens 25 and
// 27 have 1.
const page_frame screen_26_frame = {2, 0, 23, 79};
const bool screen_26_placeholder = false;

label_item screen_26_labels[] = {
    L( 3,  1, "Unt", 4),
    L( 3,  5, "Lease dates", 4),
    L( 3, 27, "Vac", 4),
    L( 3, 31, "Actual rents", 4),
    L( 3, 56, "Estimated rents", 4),
    L( 4,  5, "Begin", 4),
    L( 4, 16, "End", 4),
    L( 4, 27, "No.", 4),
    L( 4, 31, "Unfurn", 4),
    L( 4, 39, "Furn", 4),
    L( 4, 47, "Total", 4),
    L( 4, 56, "Unfurn", 4),
    L( 4, 64, "Furn", 4),
    L( 4, 72, "Total", 4),
    L(10,  5, "Totals", 4),
    L(13,  2, "Vacancy:", 4),
    L(13, 32, "%", 4),
    L(13, 50, "%", 4),
    L(14, 26, "%", 4),
    L(16,  2, "Utilities included in estimated rents:", 4),
    L(17,  4, "Electric", 4),
    L(17, 16, "Water", 4),
    L(17, 25, "Sewer", 4),
    L(17, 34, "Natural gas", 4),
    L(17, 49, "Oil", 4),
    L(17, 56, "Cable", 4),
    L(17, 65, "Other", 4),
    L(19,  2, "Comments on actual or estimated rents, lease terms, concessions:", 4),
    END_LABELS,
};

field_item screen_26_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 0,  0, "",                                    RGT, 0,  5,  1,   3, ENTRY, 0, 0),  // AO-1-1: unit line 1: units
    F( 0,  0, "",                                    RGT, 0,  5,  5,  10, ENTRY, 0, 0),  // AO-1-2
    F( 0,  0, "",                                    RGT, 0,  5, 16,  10, ENTRY, 0, 0),  // AO-1-3
    F( 0,  0, "",                                    NUM, 0,  5, 27,   3, ENTRY, 0, 0),  // AO-1-4
    F( 0,  0, "",                                    NUM, 0,  5, 31,   7, ENTRY, 0, 0),  // AO-1-5
    F( 0,  0, "",                                    NUM, 0,  5, 39,   7, ENTRY, 0, 0),  // AO-1-6
    F( 0,  0, "",                                    NUM, 0,  5, 47,   8, ENTRY, 0, 0),  // AO-1-7
    F( 0,  0, "",                                    NUM, 0,  5, 56,   7, ENTRY, 0, 0),  // AO-1-8
    F( 0,  0, "",                                    NUM, 0,  5, 64,   7, ENTRY, 0, 0),  // AO-1-9
    F( 0,  0, "",                                    NUM, 0,  5, 72,   7, ENTRY, 0, 0),  // AO-1-10
    F( 0,  0, "",                                    RGT, 0,  6,  1,   3, ENTRY, 0, 0),  // AO-1-11: unit line 2: units
    F( 0,  0, "",                                    RGT, 0,  6,  5,  10, ENTRY, 0, 0),  // AO-1-12
    F( 0,  0, "",                                    RGT, 0,  6, 16,  10, ENTRY, 0, 0),  // AO-1-13
    F( 0,  0, "",                                    NUM, 0,  6, 27,   3, ENTRY, 0, 0),  // AO-1-14
    F( 0,  0, "",                                    NUM, 0,  6, 31,   7, ENTRY, 0, 0),  // AO-1-15
    F( 0,  0, "",                                    NUM, 0,  6, 39,   7, ENTRY, 0, 0),  // AO-1-16
    F( 0,  0, "",                                    NUM, 0,  6, 47,   8, ENTRY, 0, 0),  // AO-1-17
    F( 0,  0, "",                                    NUM, 0,  6, 56,   7, ENTRY, 0, 0),  // AO-1-18
    F( 0,  0, "",                                    NUM, 0,  6, 64,   7, ENTRY, 0, 0),  // AO-1-19
    F( 0,  0, "",                                    NUM, 0,  6, 72,   7, ENTRY, 0, 0),  // AO-1-20
    F( 0,  0, "",                                    RGT, 0,  7,  1,   3, ENTRY, 0, 0),  // AO-1-21: unit line 3: units
    F( 0,  0, "",                                    RGT, 0,  7,  5,  10, ENTRY, 0, 0),  // AO-1-22
    F( 0,  0, "",                                    RGT, 0,  7, 16,  10, ENTRY, 0, 0),  // AO-1-23
    F( 0,  0, "",                                    NUM, 0,  7, 27,   3, ENTRY, 0, 0),  // AO-1-24
    F( 0,  0, "",                                    NUM, 0,  7, 31,   7, ENTRY, 0, 0),  // AO-1-25
    F( 0,  0, "",                                    NUM, 0,  7, 39,   7, ENTRY, 0, 0),  // AO-1-26
    F( 0,  0, "",                                    NUM, 0,  7, 47,   8, ENTRY, 0, 0),  // AO-1-27
    F( 0,  0, "",                                    NUM, 0,  7, 56,   7, ENTRY, 0, 0),  // AO-1-28
    F( 0,  0, "",                                    NUM, 0,  7, 64,   7, ENTRY, 0, 0),  // AO-1-29
    F( 0,  0, "",                                    NUM, 0,  7, 72,   7, ENTRY, 0, 0),  // AO-1-30
    F( 0,  0, "",                                    RGT, 0,  8,  1,   3, ENTRY, 0, 0),  // AO-1-31: unit line 4: units
    F( 0,  0, "",                                    RGT, 0,  8,  5,  10, ENTRY, 0, 0),  // AO-1-32
    F( 0,  0, "",                                    RGT, 0,  8, 16,  10, ENTRY, 0, 0),  // AO-1-33
    F( 0,  0, "",                                    NUM, 0,  8, 27,   3, ENTRY, 0, 0),  // AO-1-34
    F( 0,  0, "",                                    NUM, 0,  8, 31,   7, ENTRY, 0, 0),  // AO-1-35
    F( 0,  0, "",                                    NUM, 0,  8, 39,   7, ENTRY, 0, 0),  // AO-1-36
    F( 0,  0, "",                                    NUM, 0,  8, 47,   8, ENTRY, 0, 0),  // AO-1-37
    F( 0,  0, "",                                    NUM, 0,  8, 56,   7, ENTRY, 0, 0),  // AO-1-38
    F( 0,  0, "",                                    NUM, 0,  8, 64,   7, ENTRY, 0, 0),  // AO-1-39
    F( 0,  0, "",                                    NUM, 0,  8, 72,   7, ENTRY, 0, 0),  // AO-1-40
    F( 0,  0, "",                                    TXT, 0, 10,  1,   3, ENTRY, 0, 0),  // AO-1-41: units
    F( 0,  0, "",                                    TXT, 0, 10, 27,   3, ENTRY, 0, 0),  // AO-1-42: vacant
    F( 0,  0, "",                                    NUM, 0, 10, 46,   9, ENTRY, 0, 0),  // AO-1-43: actual rents
    F( 0,  0, "",                                    NUM, 0, 10, 71,   8, ENTRY, 0, 0),  // AO-1-44: estimated rents
    F(12,  2, "Other monthly income (itemize):",     TXT, 0, 12, 34,  30, ENTRY, 0, 0),  // AO-1-45
    F(12, 66, "$",                                   NUM, 0, 12, 68,   9, ENTRY, 0, 0),  // AO-1-46
    F(13, 11, "Actual last yr.:",                    NUM, 0, 13, 28,   4, ENTRY, 0, 0),  // AO-1-47
    F(13, 35, "Prev. yr.:",                          NUM, 0, 13, 46,   4, ENTRY, 0, 0),  // AO-1-48
    F(14, 11, "Estimated:",                          NUM, 0, 14, 22,   4, ENTRY, 0, 0),  // AO-1-49
    F(14, 30, "$",                                   NUM, 0, 14, 32,  10, ENTRY, 0, 0),  // AO-1-50
    F(15,  2, "Total gross monthly estimated rent:", NUM, 0, 15, 38,   9, ENTRY, 0, 0),  // AO-1-51
    F( 0,  0, "",                                    CHK, 0, 17,  2,   1, ENTRY, 0, 0),  // AO-1-52
    F( 0,  0, "",                                    CHK, 0, 17, 14,   1, ENTRY, 0, 0),  // AO-1-53
    F( 0,  0, "",                                    CHK, 0, 17, 23,   1, ENTRY, 0, 0),  // AO-1-54
    F( 0,  0, "",                                    CHK, 0, 17, 32,   1, ENTRY, 0, 0),  // AO-1-55
    F( 0,  0, "",                                    CHK, 0, 17, 47,   1, ENTRY, 0, 0),  // AO-1-56
    F( 0,  0, "",                                    CHK, 0, 17, 54,   1, ENTRY, 0, 0),  // AO-1-57
    F( 0,  0, "",                                    CHK, 0, 17, 63,   1, ENTRY, 0, 0),  // AO-1-58
    F( 0,  0, "",                                    TXT, 0, 17, 71,   7, ENTRY, 0, 0),  // AO-1-59
    F(21,  2, "Comments:",                           TXT, 0, 21, 17,  96, ENTRY, 0, 23), // AO-1-60
    END_FIELDS,
};
