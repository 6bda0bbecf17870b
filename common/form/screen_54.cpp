// Screen 54 (BK-1): invoice (26 shown fields and nine hidden 80-character lines)
#include "common/form/screens.h"

using namespace form_rows;

const page_frame screen_54_frame = {1, 0, 23, 79};
const bool screen_54_placeholder = false;

label_item screen_54_labels[] = {
    L( 2,  2, "INVOICE", 4),
    L( 6,  5, "Detail item description", 4),
    L( 6, 58, "Amount", 4),
    L(13, 51, "%", 4),
    L(15, 40, "Amount Due:", 4),
    END_LABELS,
};

field_item screen_54_fields[] = {
    // prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
    F( 3,  2, "Invoice date:",         TXT, 0,  3, 16,  10, ENTRY,  0, 0), // BK-1-1
    F( 3, 30, "Invoice No.:",          TXT, 0,  3, 43,  10, ENTRY,  0, 0), // BK-1-2
    F( 3, 56, "Order date:",           TXT, 0,  3, 68,  10, ENTRY,  0, 0), // BK-1-3
    F( 4,  2, "Client ref./case No.:", TXT, 0,  4, 24,  20, ENTRY,  0, 0), // BK-1-4
    F( 4, 46, "Client P.O. No.:",      TXT, 0,  4, 63,  15, ENTRY,  0, 0), // BK-1-5
    F( 5,  2, "Report description:",   TXT, 0,  5, 22,  56, ENTRY,  0, 0), // BK-1-6
    F( 7,  2, "1.",                    TXT, 0,  7,  5,  45, ENTRY,  0, 0), // BK-1-7
    F( 7, 56, "$",                     NUM, 0,  7, 58,  10, ENTRY,  2, 0), // BK-1-8
    F( 8,  2, "2.",                    TXT, 0,  8,  5,  45, ENTRY,  0, 0), // BK-1-9
    F( 8, 56, "$",                     NUM, 0,  8, 58,  10, ENTRY,  2, 0), // BK-1-10
    F( 9,  2, "3.",                    TXT, 0,  9,  5,  45, ENTRY,  0, 0), // BK-1-11
    F( 9, 56, "$",                     NUM, 0,  9, 58,  10, ENTRY,  2, 0), // BK-1-12
    F(10,  2, "4.",                    TXT, 0, 10,  5,  45, ENTRY,  0, 0), // BK-1-13
    F(10, 56, "$",                     NUM, 0, 10, 58,  10, ENTRY,  2, 0), // BK-1-14
    F(11,  2, "5.",                    TXT, 0, 11,  5,  45, ENTRY,  0, 0), // BK-1-15
    F(11, 56, "$",                     NUM, 0, 11, 58,  10, ENTRY,  2, 0), // BK-1-16
    F(12, 40, "Invoice Total:",        NUM, 0, 12, 58,  10, ENTRY,  2, 0), // BK-1-17
    F(13, 40, "Tax@",                  TXT, 0, 13, 45,   5, ENTRY,  3, 0), // BK-1-18
    F( 0,  0, "",                      NUM, 0, 13, 58,  10, FILLED, 2, 0), // BK-1-19
    F(14, 40, "Less Amount Paid:",     NUM, 0, 14, 58,  10, ENTRY,  2, 0), // BK-1-20
    F( 0,  0, "",                      CMP, 0, 15, 58,  10, FILLED, 2, 0), // BK-1-21
    F(17,  2, "Federal ID:",           TXT, 0, 17, 14,  15, ENTRY,  0, 0), // BK-1-22
    F(18,  2, "Terms:",                TXT, 0, 18,  9,  69, ENTRY,  0, 0), // BK-1-23
    F(19,  2, "Remarks:",              TXT, 0, 19, 11,  67, ENTRY,  0, 0), // BK-1-24
    F( 0,  0, "",                      TXT, 0, 20, 11,  67, ENTRY,  0, 0), // BK-1-25
    F(21,  2, "Borrower:",             TXT, 0, 21, 12,  66, ENTRY,  0, 0), // BK-1-26
    F( 0,  0, "",                      HID, 0, 22,  0,  80, ENTRY,  0, 0), // BK-1-27: invoice line 1
    F( 0,  0, "",                      HID, 0, 22,  0,  80, ENTRY,  0, 0), // BK-1-28: invoice line 2
    F( 0,  0, "",                      HID, 0, 22,  0,  80, ENTRY,  0, 0), // BK-1-29: invoice line 3
    F( 0,  0, "",                      HID, 0, 22,  0,  80, ENTRY,  0, 0), // BK-1-30: invoice line 4
    F( 0,  0, "",                      HID, 0, 22,  0,  80, ENTRY,  0, 0), // BK-1-31: invoice line 5
    F( 0,  0, "",                      HID, 0, 22,  0,  80, ENTRY,  0, 0), // BK-1-32: invoice line 6
    F( 0,  0, "",                      HID, 0, 22,  0,  80, ENTRY,  0, 0), // BK-1-33: invoice line 7
    F( 0,  0, "",                      HID, 0, 22,  0,  80, ENTRY,  0, 0), // BK-1-34: invoice line 8
    F( 0,  0, "",                      HID, 0, 22,  0,  80, ENTRY,  0, 0), // BK-1-35: invoice line 9
    END_FIELDS,
};
