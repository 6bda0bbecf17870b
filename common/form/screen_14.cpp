// Screen 14 (AF-4): improvements: surfaces and equipment
#include "common/form/screens.h"

using namespace form_rows;

// Lays out surfaces, kitchen equipment, heating, cooling, attic and car storage on one dense page.
// Prompts name the written items, while the kitchen and attic check marks take their names from
// the label table. The frame starts at 4 where the neighbouring pages have 1, and no label or
// field here lies above row 5. Field order goes block by block: heating and cooling at column 46
// come before the kitchen marks at column 31, so the order cannot be read off the screen from left
// to right.
const page_frame screen_14_frame = {4, 0, 23, 79};
const bool screen_14_placeholder = false;

// Kitchen and attic names start two columns to the right of their marks, at 33 for marks at 31 and
// at 70 for marks at 68. The two adequacy ratings have their words on the row below instead: row
// 14 for the marks on row 13, and row 21 for those on row 20. A label moved to the wrong row would
// name another mark.
label_item screen_14_labels[] = {
    L( 5, 46, "HEATING", 4),
    L(10, 46, "COOLING", 4),
    L(14, 55, "Adeq", 4),
    L(14, 61, "Inad", 4),
    L( 5, 31, "KITCHEN", 4),
    L( 6, 33, "Refrig.", 4),
    L( 7, 33, "Range/oven", 4),
    L( 8, 33, "Disposal", 4),
    L( 9, 33, "Dishwasher", 4),
    L(10, 33, "Fan/hood", 4),
    L(11, 33, "Compactor", 4),
    L(12, 33, "Wash/dryer", 4),
    L(13, 33, "Microwave", 4),
    L(14, 33, "Intercom", 4),
    L( 5, 68, "ATTIC", 4),
    L( 6, 70, "None", 4),
    L( 7, 70, "Stairs", 4),
    L( 8, 70, "Drop-st.", 4),
    L( 9, 70, "Scuttle", 4),
    L(10, 70, "Floor", 4),
    L(11, 70, "Heated", 4),
    L(12, 70, "Finished", 4),
    L(13, 70, "Fan", 4),
    L(18,  2, "CAR STORAGE", 4),
    L(19, 18, "Garage", 4),
    L(19, 30, "Carport", 4),
    L(19, 42, "Attached", 4),
    L(19, 54, "Detached", 4),
    L(21, 16, "Adeq.", 4),
    L(21, 25, "Inadeq.", 4),
    END_LABELS,
};

// In the check lists the number follows from the row: kitchen is row + 13 (Dishwasher, row 9, is
// AF-4-22) and attic is row + 22 (Floor, row 10, is AF-4-32). An item added to the kitchen list
// would shift all later numbers. Car storage asks two separate questions on row 19, each a CHO
// with its own MEM: garage or carport at 16 and 28, attached or detached at 40 and 52. The length
// of 25 in AF-4-42 ends at column 40, just before the Driveway prompt at 42.
field_item screen_14_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 5,  2, "Floors:",              TXT, 0,  5, 16,  12, ENTRY, 0, 0), // AF-4-1
    F( 6,  2, "Walls:",               TXT, 0,  6, 16,  12, ENTRY, 0, 0), // AF-4-2
    F( 7,  2, "Trim/finish:",         TXT, 0,  7, 16,  12, ENTRY, 0, 0), // AF-4-3
    F( 8,  2, "Bath floor:",          TXT, 0,  8, 16,  12, ENTRY, 0, 0), // AF-4-4
    F( 9,  2, "Bath wainscot:",       TXT, 0,  9, 16,  12, ENTRY, 0, 0), // AF-4-5
    F(10,  2, "Doors:",               TXT, 0, 10, 16,  12, ENTRY, 0, 0), // AF-4-6
    F(11,  2, "Fireplace(s):",        CHK, 0, 11, 16,   1, ENTRY, 0, 0), // AF-4-7
    F(12,  2, "Closets:",             TXT, 0, 12, 16,  12, ENTRY, 0, 0), // AF-4-8
    F(13,  2, "Stairs:",              CHK, 0, 13, 16,   1, ENTRY, 0, 0), // AF-4-9
    F(14,  2, "Kitchen cab.:",        TXT, 0, 14, 16,  12, ENTRY, 0, 0), // AF-4-10
    F( 6, 46, "Type:",                TXT, 0,  6, 58,   7, ENTRY, 0, 0), // AF-4-11
    F( 7, 46, "Fuel:",                TXT, 0,  7, 58,   7, ENTRY, 0, 0), // AF-4-12
    F( 8, 46, "Cond.:",               TXT, 0,  8, 58,   7, ENTRY, 0, 0), // AF-4-13
    F( 9, 46, "Adeq.:",               TXT, 0,  9, 58,   7, ENTRY, 0, 0), // AF-4-14
    F(11, 46, "Central:",             TXT, 0, 11, 58,   7, ENTRY, 0, 0), // AF-4-15
    F(12, 46, "Other:",               TXT, 0, 12, 58,   7, ENTRY, 0, 0), // AF-4-16
    F(13, 46, "Adequacy:",            RAT, 0, 13, 56,   7, ENTRY, 0, 1), // AF-4-17
    F( 0,  0, "",                     MEM, 0, 13, 62,   1, ENTRY, 0, 0), // AF-4-18
    F( 0,  0, "",                     CHK, 0,  6, 31,   1, ENTRY, 0, 0), // AF-4-19
    F( 0,  0, "",                     CHK, 0,  7, 31,   1, ENTRY, 0, 0), // AF-4-20
    F( 0,  0, "",                     CHK, 0,  8, 31,   1, ENTRY, 0, 0), // AF-4-21
    F( 0,  0, "",                     CHK, 0,  9, 31,   1, ENTRY, 0, 0), // AF-4-22
    F( 0,  0, "",                     CHK, 0, 10, 31,   1, ENTRY, 0, 0), // AF-4-23
    F( 0,  0, "",                     CHK, 0, 11, 31,   1, ENTRY, 0, 0), // AF-4-24
    F( 0,  0, "",                     CHK, 0, 12, 31,   1, ENTRY, 0, 0), // AF-4-25
    F( 0,  0, "",                     CHK, 0, 13, 31,   1, ENTRY, 0, 0), // AF-4-26
    F( 0,  0, "",                     CHK, 0, 14, 31,   1, ENTRY, 0, 0), // AF-4-27
    F( 0,  0, "",                     CHK, 0,  6, 68,   1, ENTRY, 0, 0), // AF-4-28
    F( 0,  0, "",                     CHK, 0,  7, 68,   1, ENTRY, 0, 0), // AF-4-29
    F( 0,  0, "",                     CHK, 0,  8, 68,   1, ENTRY, 0, 0), // AF-4-30
    F( 0,  0, "",                     CHK, 0,  9, 68,   1, ENTRY, 0, 0), // AF-4-31
    F( 0,  0, "",                     CHK, 0, 10, 68,   1, ENTRY, 0, 0), // AF-4-32
    F( 0,  0, "",                     CHK, 0, 11, 68,   1, ENTRY, 0, 0), // AF-4-33
    F( 0,  0, "",                     CHK, 0, 12, 68,   1, ENTRY, 0, 0), // AF-4-34
    F( 0,  0, "",                     CHK, 0, 13, 68,   1, ENTRY, 0, 0), // AF-4-35
    F(16,  2, "Additional features:", TXT, 0, 16, 23,  55, ENTRY, 0, 0), // AF-4-36
    F(19,  2, "No. cars:",            RGT, 0, 19, 12,   2, ENTRY, 0, 0), // AF-4-37
    F( 0,  0, "",                     CHO, 0, 19, 16,  13, ENTRY, 0, 1), // AF-4-38
    F( 0,  0, "",                     MEM, 0, 19, 28,   1, ENTRY, 0, 0), // AF-4-39
    F( 0,  0, "",                     CHO, 0, 19, 40,  13, ENTRY, 0, 1), // AF-4-40
    F( 0,  0, "",                     MEM, 0, 19, 52,   1, ENTRY, 0, 0), // AF-4-41
    F(20,  2, "Adequacy:",            RAT, 0, 20, 16,  25, ENTRY, 0, 1), // AF-4-42
    F( 0,  0, "",                     MEM, 0, 20, 25,   1, ENTRY, 0, 0), // AF-4-43
    F(20, 42, "Driveway:",            CHK, 0, 20, 52,   1, ENTRY, 0, 0), // AF-4-44
    F(22,  2, "Condition:",           TXT, 0, 22, 13,  65, ENTRY, 0, 0), // AF-4-45
    END_FIELDS,
};
