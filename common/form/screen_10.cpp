// Screen 10 (AE-2): site, second page
#include "common/form/screens.h"

using namespace form_rows;

// Lays out the second site page as static tables: a frame, fixed label texts and the fields to
// fill in. Fields run down the page, and a question with two answers takes two of them, a CHO row
// for the first mark and a MEM row for the second. The answer words come from the label table, so
// marks and labels must be moved together.
const page_frame screen_10_frame = {1, 0, 23, 79};
const bool screen_10_placeholder = false;

label_item screen_10_labels[] = {
    L( 2,  2, "SITE (continued)", 4),
    L( 6, 27, "Yes", 4),
    L( 6, 34, "No", 4),
    L(10, 27, "Public", 4),
    L(10, 37, "Private", 4),
    L(12, 27, "Yes", 4),
    L(12, 34, "No", 4),
    L(13, 27, "Yes", 4),
    L(13, 34, "No", 4),
    L(15,  2, "Describe easements, encroachments and assessments in the site comments.", 4),
    END_LABELS,
};

// A CHO length reaches from its own mark to the mark of its MEM row: column 25 with length 11 ends
// at 25 + 11 - 1 = 35, where AE-2-8 sits.
field_item screen_10_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 4,  2, "FEMA Map Date:",          RGT, 0,  4, 17,  10, ENTRY, 0, 0), // AE-2-1
    F( 4, 40, "FEMA Map No.:",           RGT, 0,  4, 54,  24, ENTRY, 0, 0), // AE-2-2
    F( 6,  2, "Special assessments:",    CHO, 0,  6, 25,   8, ENTRY, 0, 1), // AE-2-3
    F( 0,  0, "",                        MEM, 0,  6, 32,   1, ENTRY, 0, 0), // AE-2-4
    F( 8,  2, "View:",                   TXT, 0,  8,  8,  70, ENTRY, 0, 0), // AE-2-5
    F( 9,  2, "Slide areas:",            CHK, 0,  9, 25,   1, ENTRY, 0, 0), // AE-2-6
    F(10,  2, "Street maintenance:",     CHO, 0, 10, 25,  11, ENTRY, 0, 1), // AE-2-7
    F( 0,  0, "",                        MEM, 0, 10, 35,   1, ENTRY, 0, 0), // AE-2-8
    F(11,  2, "Private road agreement:", CHK, 0, 11, 27,   1, ENTRY, 0, 0), // AE-2-9
    F(12,  2, "Utility easements:",      CHO, 0, 12, 25,   8, ENTRY, 0, 1), // AE-2-10
    F( 0,  0, "",                        MEM, 0, 12, 32,   1, ENTRY, 0, 0), // AE-2-11
    F(13,  2, "Encroachments:",          CHO, 0, 13, 25,   8, ENTRY, 0, 1), // AE-2-12
    F( 0,  0, "",                        MEM, 0, 13, 32,   1, ENTRY, 0, 0), // AE-2-13
    END_FIELDS,
};
