// Screen 12 (AF-1): description of improvements: general description
#include "common/form/screens.h"

using namespace form_rows;

// Lays out the general description page in blocks: unit data and exterior side by side at the top,
// with foundation, basement and insulation below. Headings and answer words are labels, while most
// item names are prompts inside the field rows. Field order follows the blocks and not the screen
// rows: AF-1-9 on row 11 is followed by AF-1-10 back on row 3. Moving a block therefore means
// changing its labels and its fields alike.
const page_frame screen_12_frame = {1, 0, 23, 79};
const bool screen_12_placeholder = false;

// BASEMENT stands here twice: at row 20, column 2 it heads the percentage and the finish, and at
// row 13, column 38 it heads the area, ceiling, walls, floor and outside entry. Yes and No on row
// 10 start two columns to the right of the marks at 60 and 68.
label_item screen_12_labels[] = {
    L( 2,  2, "GENERAL DESCRIPTION", 4),
    L( 8,  4, "Existing", 4),
    L( 8, 16, "Proposed", 4),
    L( 2, 38, "EXTERIOR DESCRIPTION", 4),
    L(10, 62, "Yes", 4),
    L(10, 70, "No", 4),
    L(13,  2, "FOUNDATION", 4),
    L(20,  2, "BASEMENT", 4),
    L(13, 38, "BASEMENT", 4),
    L(13, 59, "INSULATION", 4),
    END_LABELS,
};

// Text values in the right-hand block end at column 77: 58 + 20 - 1, or 62 + 16 - 1 for AF-1-38.
// AF-1-39 has no prompt because it gives the energy items a second line, 40 wide, on row 21.
// AF-1-40 also reaches 77 through its length of 18, yet its MEM mark stands at column 63, so on
// this RAT row the length does not give the column of the last mark as it does on the CHO rows (2
// + 13 - 1 = 14).
field_item screen_12_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 3,  2, "No. of units:",           RGT, 0,  3, 21,   2, ENTRY, 0, 0), // AF-1-1
    F( 4,  2, "No. of stories:",         RGT, 0,  4, 21,   2, ENTRY, 0, 0), // AF-1-2
    F( 5,  2, "Type (det./att.):",       TXT, 0,  5, 21,  10, ENTRY, 0, 0), // AF-1-3
    F( 6,  2, "No. of buildings:",       RGT, 0,  6, 21,   2, ENTRY, 0, 0), // AF-1-4
    F( 7,  2, "Design (style):",         TXT, 0,  7, 21,  14, ENTRY, 0, 0), // AF-1-5
    F( 0,  0, "",                        CHO, 0,  8,  2,  13, ENTRY, 0, 1), // AF-1-6
    F( 0,  0, "",                        MEM, 0,  8, 14,   1, ENTRY, 0, 0), // AF-1-7
    F(10,  2, "Year Built:",             TXT, 0, 10, 21,  14, ENTRY, 0, 0), // AF-1-8
    F(11,  2, "Effective age (yrs.)",    TXT, 0, 11, 22,  14, ENTRY, 0, 0), // AF-1-9
    F( 3, 38, "Foundation:",             TXT, 0,  3, 58,  20, ENTRY, 0, 0), // AF-1-10
    F( 4, 38, "Exterior walls:",         TXT, 0,  4, 58,  20, ENTRY, 0, 0), // AF-1-11
    F( 5, 38, "Roof surface:",           TXT, 0,  5, 58,  20, ENTRY, 0, 0), // AF-1-12
    F( 6, 38, "Gutters & dwnspts.:",     TXT, 0,  6, 58,  20, ENTRY, 0, 0), // AF-1-13
    F( 7, 38, "Window type:",            TXT, 0,  7, 58,  20, ENTRY, 0, 0), // AF-1-14
    F( 8, 38, "Storm sash:",             CHK, 0,  8, 58,   1, ENTRY, 0, 0), // AF-1-15
    F( 9, 38, "Screens:",                CHK, 0,  9, 58,   1, ENTRY, 0, 0), // AF-1-16
    F(10, 38, "Manufactured housing:",   CHO, 0, 10, 60,   9, ENTRY, 0, 1), // AF-1-17
    F( 0,  0, "",                        MEM, 0, 10, 68,   1, ENTRY, 0, 0), // AF-1-18
    F(14,  2, "Slab:",                   CHK, 0, 14, 21,   1, ENTRY, 0, 0), // AF-1-19
    F(15,  2, "Crawl space:",            CHK, 0, 15, 21,   1, ENTRY, 0, 0), // AF-1-20
    F(16,  2, "Sump pump:",              CHK, 0, 16, 21,   1, ENTRY, 0, 0), // AF-1-21
    F(17,  2, "Dampness:",               CHK, 0, 17, 21,   1, ENTRY, 0, 0), // AF-1-22
    F(18,  2, "Settlement:",             CHK, 0, 18, 21,   1, ENTRY, 0, 0), // AF-1-23
    F(19,  2, "Infestation:",            CHK, 0, 19, 21,   1, ENTRY, 0, 0), // AF-1-24
    F(21,  2, "Basement %:",             TXT, 0, 21, 21,   4, ENTRY, 0, 0), // AF-1-25
    F(22,  2, "Basement finish:",        TXT, 0, 22, 21,  14, ENTRY, 0, 0), // AF-1-26
    F(14, 38, "Area Sq.Ft.:",            RGT, 0, 14, 52,   5, ENTRY, 0, 0), // AF-1-27
    F(15, 38, "Ceiling:",                CHK, 0, 15, 52,   1, ENTRY, 0, 0), // AF-1-28
    F(16, 38, "Walls:",                  CHK, 0, 16, 52,   1, ENTRY, 0, 0), // AF-1-29
    F(17, 38, "Floor:",                  CHK, 0, 17, 52,   1, ENTRY, 0, 0), // AF-1-30
    F(18, 38, "Outside entry:",          CHK, 0, 18, 52,   1, ENTRY, 0, 0), // AF-1-31
    F(14, 59, "Roof",                    CHK, 0, 14, 68,   1, ENTRY, 0, 0), // AF-1-32
    F(15, 59, "Ceiling",                 CHK, 0, 15, 68,   1, ENTRY, 0, 0), // AF-1-33
    F(16, 59, "Walls",                   CHK, 0, 16, 68,   1, ENTRY, 0, 0), // AF-1-34
    F(17, 59, "Floor",                   CHK, 0, 17, 68,   1, ENTRY, 0, 0), // AF-1-35
    F(18, 59, "None",                    CHK, 0, 18, 68,   1, ENTRY, 0, 0), // AF-1-36
    F(19, 59, "Adequacy:",               TXT, 0, 19, 69,   9, ENTRY, 0, 0), // AF-1-37
    F(20, 38, "Energy efficient items:", TXT, 0, 20, 62,  16, ENTRY, 0, 0), // AF-1-38
    F( 0,  0, "",                        TXT, 0, 21, 38,  40, ENTRY, 0, 0), // AF-1-39
    F(22, 38, "Condition (good/fair):",  RAT, 0, 22, 60,  18, ENTRY, 0, 1), // AF-1-40
    F( 0,  0, "",                        MEM, 0, 22, 63,   1, ENTRY, 0, 0), // AF-1-41
    END_FIELDS,
};
