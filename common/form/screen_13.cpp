// Screen 13 (AF-3): improvements: unit breakdown table
#include "common/form/screens.h"

using namespace form_rows;

// Lays out a table of four unit lines with fourteen columns each, followed by a short summary of
// rooms, bedrooms, baths and gross building area. The column headings are labels on row 4, so the
// 56 table cells carry no prompts and depend on their column positions to be understood. Cells are
// listed line by line, left to right, and the four summary fields come last with prompts of their
// own. The rows hold only position and format; no sum from the unit lines to the Total column or
// to the summary is set up here.
const page_frame screen_13_frame = {1, 0, 23, 79};
// A const at namespace scope is private to its own file in C++ unless an earlier declaration says
// extern. Other files can therefore link to this flag and to the frame only if screens.h, included
// first, declares them extern. The label and field arrays are not const, so they have external
// linkage by themselves and can be written to at run time.
const bool screen_13_placeholder = false;

// Headings on row 4 start at most one column away from the cells below them: Lvl at 5 over cells
// at 6, Liv at 15 over cells at 15, Other at 52 over cells at 51. Some headings have no spare
// column between them. Unts fills columns 1 to 4 and Lvl begins at 5; Fam fills 31 to 33 and Bdrms
// begins at 34. A longer text there would run into its neighbour, and a shifted cell column needs
// its heading shifted too.
label_item screen_13_labels[] = {
    L( 2,  2, "UNIT BREAKDOWN", 4),
    L( 4,  1, "Unts", 4),
    L( 4,  5, "Lvl", 4),
    L( 4,  9, "Foyer", 4),
    L( 4, 15, "Liv", 4),
    L( 4, 19, "Din", 4),
    L( 4, 23, "Kit", 4),
    L( 4, 27, "Den", 4),
    L( 4, 31, "Fam", 4),
    L( 4, 34, "Bdrms", 4),
    L( 4, 40, "Baths", 4),
    L( 4, 46, "Lndry", 4),
    L( 4, 52, "Other", 4),
    L( 4, 58, "SqFt/Un", 4),
    L( 4, 67, "Total", 4),
    L(12,  2, "Improvements contain:", 4),
    END_LABELS,
};

field_item screen_13_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 0,  0, "",                                          TXT, 0,  5,  2,   1, ENTRY, 0, 0), // AF-3-1: unit line 1
    F( 0,  0, "",                                          RGT, 0,  5,  6,   1, ENTRY, 0, 0), // AF-3-2
    F( 0,  0, "",                                          RGT, 0,  5, 10,   1, ENTRY, 0, 0), // AF-3-3
    F( 0,  0, "",                                          RGT, 0,  5, 15,   1, ENTRY, 0, 0), // AF-3-4
    F( 0,  0, "",                                          RGT, 0,  5, 19,   1, ENTRY, 0, 0), // AF-3-5
    F( 0,  0, "",                                          RGT, 0,  5, 23,   1, ENTRY, 0, 0), // AF-3-6
    F( 0,  0, "",                                          RGT, 0,  5, 27,   1, ENTRY, 0, 0), // AF-3-7
    F( 0,  0, "",                                          RGT, 0,  5, 31,   1, ENTRY, 0, 0), // AF-3-8
    F( 0,  0, "",                                          TXT, 0,  5, 35,   1, ENTRY, 0, 0), // AF-3-9
    F( 0,  0, "",                                          RGT, 0,  5, 40,   5, ENTRY, 0, 0), // AF-3-10
    F( 0,  0, "",                                          CHK, 0,  5, 47,   1, ENTRY, 0, 0), // AF-3-11
    F( 0,  0, "",                                          RGT, 0,  5, 51,   5, ENTRY, 0, 0), // AF-3-12
    F( 0,  0, "",                                          TXT, 0,  5, 58,   7, ENTRY, 0, 0), // AF-3-13
    F( 0,  0, "",                                          TXT, 0,  5, 67,   7, ENTRY, 0, 0), // AF-3-14
    F( 0,  0, "",                                          TXT, 0,  6,  2,   1, ENTRY, 0, 0), // AF-3-15: unit line 2
    F( 0,  0, "",                                          RGT, 0,  6,  6,   1, ENTRY, 0, 0), // AF-3-16
    F( 0,  0, "",                                          RGT, 0,  6, 10,   1, ENTRY, 0, 0), // AF-3-17
    F( 0,  0, "",                                          RGT, 0,  6, 15,   1, ENTRY, 0, 0), // AF-3-18
    F( 0,  0, "",                                          RGT, 0,  6, 19,   1, ENTRY, 0, 0), // AF-3-19
    F( 0,  0, "",                                          RGT, 0,  6, 23,   1, ENTRY, 0, 0), // AF-3-20
    F( 0,  0, "",                                          RGT, 0,  6, 27,   1, ENTRY, 0, 0), // AF-3-21
    F( 0,  0, "",                                          RGT, 0,  6, 31,   1, ENTRY, 0, 0), // AF-3-22
    F( 0,  0, "",                                          TXT, 0,  6, 35,   1, ENTRY, 0, 0), // AF-3-23
    F( 0,  0, "",                                          RGT, 0,  6, 40,   5, ENTRY, 0, 0), // AF-3-24
    F( 0,  0, "",                                          CHK, 0,  6, 47,   1, ENTRY, 0, 0), // AF-3-25
    F( 0,  0, "",                                          RGT, 0,  6, 51,   5, ENTRY, 0, 0), // AF-3-26
    F( 0,  0, "",                                          TXT, 0,  6, 58,   7, ENTRY, 0, 0), // AF-3-27
    F( 0,  0, "",                                          TXT, 0,  6, 67,   7, ENTRY, 0, 0), // AF-3-28
    F( 0,  0, "",                                          TXT, 0,  7,  2,   1, ENTRY, 0, 0), // AF-3-29: unit line 3
    F( 0,  0, "",                                          RGT, 0,  7,  6,   1, ENTRY, 0, 0), // AF-3-30
    F( 0,  0, "",                                          RGT, 0,  7, 10,   1, ENTRY, 0, 0), // AF-3-31
    F( 0,  0, "",                                          RGT, 0,  7, 15,   1, ENTRY, 0, 0), // AF-3-32
    F( 0,  0, "",                                          RGT, 0,  7, 19,   1, ENTRY, 0, 0), // AF-3-33
    F( 0,  0, "",                                          RGT, 0,  7, 23,   1, ENTRY, 0, 0), // AF-3-34
    F( 0,  0, "",                                          RGT, 0,  7, 27,   1, ENTRY, 0, 0), // AF-3-35
    F( 0,  0, "",                                          RGT, 0,  7, 31,   1, ENTRY, 0, 0), // AF-3-36
    F( 0,  0, "",                                          TXT, 0,  7, 35,   1, ENTRY, 0, 0), // AF-3-37
    F( 0,  0, "",                                          RGT, 0,  7, 40,   5, ENTRY, 0, 0), // AF-3-38
    F( 0,  0, "",                                          CHK, 0,  7, 47,   1, ENTRY, 0, 0), // AF-3-39
    F( 0,  0, "",                                          RGT, 0,  7, 51,   5, ENTRY, 0, 0), // AF-3-40
    F( 0,  0, "",                                          TXT, 0,  7, 58,   7, ENTRY, 0, 0), // AF-3-41
    F( 0,  0, "",                                          TXT, 0,  7, 67,   7, ENTRY, 0, 0), // AF-3-42
    F( 0,  0, "",                                          TXT, 0,  8,  2,   1, ENTRY, 0, 0), // AF-3-43: unit line 4
    F( 0,  0, "",                                          RGT, 0,  8,  6,   1, ENTRY, 0, 0), // AF-3-44
    F( 0,  0, "",                                          RGT, 0,  8, 10,   1, ENTRY, 0, 0), // AF-3-45
    F( 0,  0, "",                                          RGT, 0,  8, 15,   1, ENTRY, 0, 0), // AF-3-46
    F( 0,  0, "",                                          RGT, 0,  8, 19,   1, ENTRY, 0, 0), // AF-3-47
    F( 0,  0, "",                                          RGT, 0,  8, 23,   1, ENTRY, 0, 0), // AF-3-48
    F( 0,  0, "",                                          RGT, 0,  8, 27,   1, ENTRY, 0, 0), // AF-3-49
    F( 0,  0, "",                                          RGT, 0,  8, 31,   1, ENTRY, 0, 0), // AF-3-50
    F( 0,  0, "",                                          TXT, 0,  8, 35,   1, ENTRY, 0, 0), // AF-3-51
    F( 0,  0, "",                                          RGT, 0,  8, 40,   5, ENTRY, 0, 0), // AF-3-52
    F( 0,  0, "",                                          CHK, 0,  8, 47,   1, ENTRY, 0, 0), // AF-3-53
    F( 0,  0, "",                                          RGT, 0,  8, 51,   5, ENTRY, 0, 0), // AF-3-54
    F( 0,  0, "",                                          TXT, 0,  8, 58,   7, ENTRY, 0, 0), // AF-3-55
    F( 0,  0, "",                                          TXT, 0,  8, 67,   7, ENTRY, 0, 0), // AF-3-56
    F(13,  2, "Rooms:",                                    TXT, 0, 13,  9,   3, ENTRY, 0, 0), // AF-3-57
    F(13, 14, "Bedroom(s):",                               TXT, 0, 13, 26,   3, ENTRY, 0, 0), // AF-3-58
    F(13, 31, "Bath(s):",                                  RGT, 0, 13, 40,   6, ENTRY, 0, 0), // AF-3-59
    F(14,  2, "Square feet of gross building area (GBA):", TXT, 0, 14, 44,   6, ENTRY, 0, 0), // AF-3-60
    END_FIELDS,
};
