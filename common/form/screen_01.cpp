// Screen 1 (AA-1): subject: file number, address, legal description, taxes, sale, rights appraised, borrower, lender/client, appraiser
#include "common/form/screens.h"

using namespace form_rows;

// The border runs on rows 1 and 23 and columns 0 and 79, so entries belong in rows 2 to 22 and
// columns 1 to 78. AA-1-2 starts at column 19 with length 60 and ends at 78, the last column
// inside.
const page_frame screen_01_frame = {1, 0, 23, 79};
const bool screen_01_placeholder = false;

// The words on row 10 start two columns after their marks: marks at 29, 42, 54 and 68 (AA-1-15 to
// AA-1-18) go with words at 31, 44, 56 and 70. Move a mark and its word together.
label_item screen_01_labels[] = {
    L( 2,  2, "SUBJECT", 4),
    L(10, 31, "Fee Simple", 4),
    L(10, 44, "Leasehold", 4),
    L(10, 56, "Condominium", 4),
    L(10, 70, "PUD", 4),
    END_LABELS,
};

field_item screen_01_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 2, 56, "File No.:",                           TXT, 0,  2, 66,  12, ENTRY, 0, 0), // AA-1-1
    F( 3,  2, "Property address:",                   TXT, 0,  3, 19,  60, ENTRY, 0, 0), // AA-1-2
    F( 4,  2, "City:",                               TXT, 0,  4,  8,  23, ENTRY, 0, 0), // AA-1-3
    F( 4, 33, "County:",                             TXT, 0,  4, 41,  37, ENTRY, 0, 0), // AA-1-4
    F( 5,  2, "St.:",                                TXT, 0,  5,  7,   2, ENTRY, 0, 0), // AA-1-5
    F( 5, 11, "Zip:",                                TXT, 0,  5, 16,  10, ENTRY, 0, 0), // AA-1-6
    F( 6,  2, "Legal descr.:",                       TXT, 0,  6, 16,  62, ENTRY, 0, 0), // AA-1-7
    F( 7,  2, "Assessor's Parcel No.:",              TXT, 0,  7, 25,  25, ENTRY, 0, 0), // AA-1-8
    F( 7, 52, "Tax Year:",                           RGT, 0,  7, 62,   4, ENTRY, 0, 0), // AA-1-9
    F( 8,  2, "R.E. Taxes $",                        TXT, 0,  8, 15,   9, ENTRY, 0, 0), // AA-1-10
    F( 8, 27, "Sale Price $",                        NUM, 0,  8, 40,  11, ENTRY, 0, 0), // AA-1-11
    F( 8, 53, "Date of sale:",                       TXT, 0,  8, 67,  10, ENTRY, 0, 0), // AA-1-12
    F( 9,  2, "Loan charges to be paid by seller $", TXT, 0,  9, 38,   9, ENTRY, 0, 0), // AA-1-13
    F( 9, 50, "Census Tract:",                       RGT, 0,  9, 64,  10, ENTRY, 0, 0), // AA-1-14
    F(10,  2, "Property rights appraised:",          CHO, 0, 10, 29,  40, ENTRY, 0, 3), // AA-1-15
    F( 0,  0, "",                                    MEM, 0, 10, 42,   1, ENTRY, 0, 0), // AA-1-16
    F( 0,  0, "",                                    MEM, 0, 10, 54,   1, ENTRY, 0, 0), // AA-1-17
    F( 0,  0, "",                                    MEM, 0, 10, 68,   1, ENTRY, 0, 0), // AA-1-18
    F(11,  2, "Map Reference:",                      RGT, 0, 11, 17,  15, ENTRY, 0, 0), // AA-1-19
    F(12,  2, "Borrower:",                           TXT, 0, 12, 12,  66, ENTRY, 0, 0), // AA-1-20
    F(13,  2, "Current Owner:",                      TXT, 0, 13, 17,  61, ENTRY, 0, 0), // AA-1-21
    F(14,  2, "Occupant:",                           TXT, 0, 14, 12,  66, ENTRY, 0, 0), // AA-1-22
    F(15,  2, "Lender/client:",                      TXT, 0, 15, 17,  62, ENTRY, 0, 0), // AA-1-23
    F(16,  2, "Appraiser:",                          TXT, 0, 16, 13,  65, ENTRY, 0, 0), // AA-1-24
    END_FIELDS,
};
