// Screen 3 (AB-1): neighborhood: location, built-up, growth and trend choices
#include "common/form/screens.h"

using namespace form_rows;

// The border sits on rows 4 and 19, which holds the content to rows 5 to 18. The tables use that
// whole span, from the location choices on row 5 to the second trend group on row 18, so another
// line at either end needs the frame moved as well.
const page_frame screen_03_frame = {4, 0, 19, 79};
const bool screen_03_placeholder = false;

// Only position ties a choice word to its mark. On rows 5 to 10 the marks at 18, 32 and 46 go with
// words at 20, 34 and 48; on rows 16 and 18 the marks at 3, 16 and 26 go with words at 5, 18 and
// 28. Other entries are units or headings: "yrs." at column 31 follows the age cells 27 to 29, "%"
// at 24 follows the vacancy cells 20 to 22, and "Predominant occupancy:" heads the group of
// AB-1-19, which has no prompt of its own.
label_item screen_03_labels[] = {
    L( 5, 20, "Urban", 4),
    L( 5, 34, "Suburban", 4),
    L( 5, 48, "Rural", 4),
    L( 6, 20, "Over 75%", 4),
    L( 6, 34, "25-75%", 4),
    L( 6, 48, "Under 25%", 4),
    L( 7, 20, "Rapid", 4),
    L( 7, 34, "Stable", 4),
    L( 7, 48, "Slow", 4),
    L( 8, 20, "Increasing", 4),
    L( 8, 34, "Stable", 4),
    L( 8, 48, "Declining", 4),
    L( 9, 20, "Shortage", 4),
    L( 9, 34, "In balance", 4),
    L( 9, 48, "Over supply", 4),
    L(10, 20, "Under 3 mos.", 4),
    L(10, 34, "3-6 mos.", 4),
    L(10, 48, "Over 6 mos.", 4),
    L( 5, 62, "Predominant", 4),
    L( 6, 62, "occupancy:", 4),
    L( 7, 64, "Owner", 4),
    L( 8, 64, "Tenant", 4),
    L( 9, 64, "Vacant (0-5%)", 4),
    L(10, 64, "Vacant (>5%)", 4),
    L(12,  2, "Typical 2-4 family bldg.", 4),
    L(14, 31, "yrs.", 4),
    L(16,  5, "Increasing", 4),
    L(16, 18, "Stable", 4),
    L(16, 28, "Declining", 4),
    L(17, 24, "%", 4),
    L(18,  5, "Increasing", 4),
    L(18, 18, "Stable", 4),
    L(18, 28, "Declining", 4),
    L(12, 42, "Present land use %", 4),
    L(12, 62, "Land use change", 4),
    L(13, 64, "Not likely", 4),
    L(14, 64, "Likely", 4),
    L(15, 64, "In process", 4),
    END_LABELS,
};

// Groups come in two shapes. Across a row, the head's length reaches the last mark: for AB-1-1, 18
// + 29 - 1 = 46. The filled preview writes its identifier in columns 18 to 23, underscores from 24
// to 46, and skips both members. Down a column, AB-1-19 and AB-1-43 have length 1, so the value is
// cut to one character and the member rows draw their own. Table order is not screen order:
// AB-1-36 stands on row 12 yet follows the group on row 18, and moving it to match the screen
// would change its identifier.
field_item screen_03_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 5,  2, "Location",          CHO, 0,  5, 18,  29, ENTRY, 0, 2), // AB-1-1
    F( 0,  0, "",                  MEM, 0,  5, 32,   1, ENTRY, 0, 0), // AB-1-2
    F( 0,  0, "",                  MEM, 0,  5, 46,   1, ENTRY, 0, 0), // AB-1-3
    F( 6,  2, "Built up",          CHO, 0,  6, 18,  29, ENTRY, 0, 2), // AB-1-4
    F( 0,  0, "",                  MEM, 0,  6, 32,   1, ENTRY, 0, 0), // AB-1-5
    F( 0,  0, "",                  MEM, 0,  6, 46,   1, ENTRY, 0, 0), // AB-1-6
    F( 7,  2, "Growth rate",       CHO, 0,  7, 18,  29, ENTRY, 0, 2), // AB-1-7
    F( 0,  0, "",                  MEM, 0,  7, 32,   1, ENTRY, 0, 0), // AB-1-8
    F( 0,  0, "",                  MEM, 0,  7, 46,   1, ENTRY, 0, 0), // AB-1-9
    F( 8,  2, "Property values",   CHO, 0,  8, 18,  29, ENTRY, 0, 2), // AB-1-10
    F( 0,  0, "",                  MEM, 0,  8, 32,   1, ENTRY, 0, 0), // AB-1-11
    F( 0,  0, "",                  MEM, 0,  8, 46,   1, ENTRY, 0, 0), // AB-1-12
    F( 9,  2, "Demand/supply",     CHO, 0,  9, 18,  29, ENTRY, 0, 2), // AB-1-13
    F( 0,  0, "",                  MEM, 0,  9, 32,   1, ENTRY, 0, 0), // AB-1-14
    F( 0,  0, "",                  MEM, 0,  9, 46,   1, ENTRY, 0, 0), // AB-1-15
    F(10,  2, "Marketing time",    CHO, 0, 10, 18,  29, ENTRY, 0, 2), // AB-1-16
    F( 0,  0, "",                  MEM, 0, 10, 32,   1, ENTRY, 0, 0), // AB-1-17
    F( 0,  0, "",                  MEM, 0, 10, 46,   1, ENTRY, 0, 0), // AB-1-18
    F( 0,  0, "",                  CHO, 0,  7, 62,   1, ENTRY, 0, 3), // AB-1-19
    F( 0,  0, "",                  MEM, 0,  8, 62,   1, ENTRY, 0, 0), // AB-1-20
    F( 0,  0, "",                  MEM, 0,  9, 62,   1, ENTRY, 0, 0), // AB-1-21
    F( 0,  0, "",                  MEM, 0, 10, 62,   1, ENTRY, 0, 0), // AB-1-22
    F(13,  2, "Type:",             TXT, 0, 13,  8,  12, ENTRY, 0, 0), // AB-1-23
    F(13, 22, "No. stories:",      RGT, 0, 13, 35,   2, ENTRY, 0, 0), // AB-1-24
    F(14,  2, "No. units:",        RGT, 0, 14, 13,   2, ENTRY, 0, 0), // AB-1-25
    F(14, 22, "Age:",              RGT, 0, 14, 27,   3, ENTRY, 0, 0), // AB-1-26
    F(15,  2, "Typical rents $",   RGT, 0, 15, 18,   6, ENTRY, 0, 0), // AB-1-27
    F(15, 26, "to $",              RGT, 0, 15, 31,   6, ENTRY, 0, 0), // AB-1-28
    F( 0,  0, "",                  CHO, 0, 16,  3,  24, ENTRY, 0, 2), // AB-1-29
    F( 0,  0, "",                  MEM, 0, 16, 16,   1, ENTRY, 0, 0), // AB-1-30
    F( 0,  0, "",                  MEM, 0, 16, 26,   1, ENTRY, 0, 0), // AB-1-31
    F(17,  2, "Est. apt. vacancy", RGT, 0, 17, 20,   3, ENTRY, 0, 0), // AB-1-32
    F( 0,  0, "",                  CHO, 0, 18,  3,  24, ENTRY, 0, 2), // AB-1-33
    F( 0,  0, "",                  MEM, 0, 18, 16,   1, ENTRY, 0, 0), // AB-1-34
    F( 0,  0, "",                  MEM, 0, 18, 26,   1, ENTRY, 0, 0), // AB-1-35
    F(12, 28, "Cond.:",            TXT, 0, 12, 35,   5, ENTRY, 0, 0), // AB-1-36
    F(13, 42, "One family",        NUM, 0, 13, 55,   3, ENTRY, 0, 0), // AB-1-37
    F(14, 42, "2-4 family",        NUM, 0, 14, 55,   3, ENTRY, 0, 0), // AB-1-38
    F(15, 42, "Multi-family",      NUM, 0, 15, 55,   3, ENTRY, 0, 0), // AB-1-39
    F(16, 42, "Commercial",        NUM, 0, 16, 55,   3, ENTRY, 0, 0), // AB-1-40
    F(17, 42, "Industrial",        NUM, 0, 17, 55,   3, ENTRY, 0, 0), // AB-1-41
    F(18, 42, "Vacant",            NUM, 0, 18, 55,   3, ENTRY, 0, 0), // AB-1-42
    F( 0,  0, "",                  CHO, 0, 13, 62,   1, ENTRY, 0, 2), // AB-1-43
    F( 0,  0, "",                  MEM, 0, 14, 62,   1, ENTRY, 0, 0), // AB-1-44
    F( 0,  0, "",                  MEM, 0, 15, 62,   1, ENTRY, 0, 0), // AB-1-45
    F(16, 62, "To:",               TXT, 0, 16, 66,  12, ENTRY, 0, 0), // AB-1-46
    F(17, 62, "To:",               TXT, 0, 17, 66,  12, ENTRY, 0, 0), // AB-1-47
    END_FIELDS,
};
