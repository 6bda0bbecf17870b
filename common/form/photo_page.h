// The extra photo pages (screens 56 to 58) are alike: a page title, the page
// layout and photo size pick lists (items 2-5 and 6-7), and twelve caption
// lines for each of the three photos (items 8-19, 20-31, 32-43). Each screen
// keeps its own lists built from these rows.
#pragma once
#include "common/form/screens.h"

// prompt row, column, text; kind, style; value row, column; length, colour, decimals, layout
#define PHOTO_PAGE_FIELDS                                                                        \
    {                                                                                            \
    F( 2,  2, "Page title:",  TXT, 0,  2, 14,  60, ENTRY, 0, 0), /* BM-1-1, BM-2-1, BM-3-1 */    \
    F( 4,  2, "Page Layout:", PCK, 0,  4, 16,  47, ENTRY, 0, 3), /* BM-1-2, BM-2-2, BM-3-2 */    \
    F( 0,  0, "",             MEM, 0,  4, 30,   1, ENTRY, 0, 0), /* BM-1-3, BM-2-3, BM-3-3 */    \
    F( 0,  0, "",             MEM, 0,  4, 45,   1, ENTRY, 0, 0), /* BM-1-4, BM-2-4, BM-3-4 */    \
    F( 0,  0, "",             MEM, 0,  4, 62,   1, ENTRY, 0, 0), /* BM-1-5, BM-2-5, BM-3-5 */    \
    F( 6,  2, "Photo Size:",  PCK, 0,  6, 16,  22, ENTRY, 0, 1), /* BM-1-6, BM-2-6, BM-3-6 */    \
    F( 0,  0, "",             MEM, 0,  6, 37,   1, ENTRY, 0, 0), /* BM-1-7, BM-2-7, BM-3-7 */    \
    F( 0,  0, "",             TXT, 0, 10,  1,  25, ENTRY, 0, 0), /* BM-1-8, BM-2-8, BM-3-8 */    \
    F( 0,  0, "",             TXT, 0, 11,  1,  25, ENTRY, 0, 0), /* BM-1-9, BM-2-9, BM-3-9 */    \
    F( 0,  0, "",             TXT, 0, 12,  1,  25, ENTRY, 0, 0), /* BM-1-10, BM-2-10, BM-3-10 */ \
    F( 0,  0, "",             TXT, 0, 13,  1,  25, ENTRY, 0, 0), /* BM-1-11, BM-2-11, BM-3-11 */ \
    F( 0,  0, "",             TXT, 0, 14,  1,  25, ENTRY, 0, 0), /* BM-1-12, BM-2-12, BM-3-12 */ \
    F( 0,  0, "",             TXT, 0, 15,  1,  25, ENTRY, 0, 0), /* BM-1-13, BM-2-13, BM-3-13 */ \
    F( 0,  0, "",             TXT, 0, 16,  1,  25, ENTRY, 0, 0), /* BM-1-14, BM-2-14, BM-3-14 */ \
    F( 0,  0, "",             TXT, 0, 17,  1,  25, ENTRY, 0, 0), /* BM-1-15, BM-2-15, BM-3-15 */ \
    F( 0,  0, "",             TXT, 0, 18,  1,  25, ENTRY, 0, 0), /* BM-1-16, BM-2-16, BM-3-16 */ \
    F( 0,  0, "",             TXT, 0, 19,  1,  25, ENTRY, 0, 0), /* BM-1-17, BM-2-17, BM-3-17 */ \
    F( 0,  0, "",             TXT, 0, 20,  1,  25, ENTRY, 0, 0), /* BM-1-18, BM-2-18, BM-3-18 */ \
    F( 0,  0, "",             TXT, 0, 21,  1,  25, ENTRY, 0, 0), /* BM-1-19, BM-2-19, BM-3-19 */ \
    F( 0,  0, "",             TXT, 0, 10, 27,  26, ENTRY, 0, 0), /* BM-1-20, BM-2-20, BM-3-20 */ \
    F( 0,  0, "",             TXT, 0, 11, 27,  26, ENTRY, 0, 0), /* BM-1-21, BM-2-21, BM-3-21 */ \
    F( 0,  0, "",             TXT, 0, 12, 27,  26, ENTRY, 0, 0), /* BM-1-22, BM-2-22, BM-3-22 */ \
    F( 0,  0, "",             TXT, 0, 13, 27,  26, ENTRY, 0, 0), /* BM-1-23, BM-2-23, BM-3-23 */ \
    F( 0,  0, "",             TXT, 0, 14, 27,  26, ENTRY, 0, 0), /* BM-1-24, BM-2-24, BM-3-24 */ \
    F( 0,  0, "",             TXT, 0, 15, 27,  26, ENTRY, 0, 0), /* BM-1-25, BM-2-25, BM-3-25 */ \
    F( 0,  0, "",             TXT, 0, 16, 27,  26, ENTRY, 0, 0), /* BM-1-26, BM-2-26, BM-3-26 */ \
    F( 0,  0, "",             TXT, 0, 17, 27,  26, ENTRY, 0, 0), /* BM-1-27, BM-2-27, BM-3-27 */ \
    F( 0,  0, "",             TXT, 0, 18, 27,  26, ENTRY, 0, 0), /* BM-1-28, BM-2-28, BM-3-28 */ \
    F( 0,  0, "",             TXT, 0, 19, 27,  26, ENTRY, 0, 0), /* BM-1-29, BM-2-29, BM-3-29 */ \
    F( 0,  0, "",             TXT, 0, 20, 27,  26, ENTRY, 0, 0), /* BM-1-30, BM-2-30, BM-3-30 */ \
    F( 0,  0, "",             TXT, 0, 21, 27,  26, ENTRY, 0, 0), /* BM-1-31, BM-2-31, BM-3-31 */ \
    F( 0,  0, "",             TXT, 0, 10, 54,  25, ENTRY, 0, 0), /* BM-1-32, BM-2-32, BM-3-32 */ \
    F( 0,  0, "",             TXT, 0, 11, 54,  25, ENTRY, 0, 0), /* BM-1-33, BM-2-33, BM-3-33 */ \
    F( 0,  0, "",             TXT, 0, 12, 54,  25, ENTRY, 0, 0), /* BM-1-34, BM-2-34, BM-3-34 */ \
    F( 0,  0, "",             TXT, 0, 13, 54,  25, ENTRY, 0, 0), /* BM-1-35, BM-2-35, BM-3-35 */ \
    F( 0,  0, "",             TXT, 0, 14, 54,  25, ENTRY, 0, 0), /* BM-1-36, BM-2-36, BM-3-36 */ \
    F( 0,  0, "",             TXT, 0, 15, 54,  25, ENTRY, 0, 0), /* BM-1-37, BM-2-37, BM-3-37 */ \
    F( 0,  0, "",             TXT, 0, 16, 54,  25, ENTRY, 0, 0), /* BM-1-38, BM-2-38, BM-3-38 */ \
    F( 0,  0, "",             TXT, 0, 17, 54,  25, ENTRY, 0, 0), /* BM-1-39, BM-2-39, BM-3-39 */ \
    F( 0,  0, "",             TXT, 0, 18, 54,  25, ENTRY, 0, 0), /* BM-1-40, BM-2-40, BM-3-40 */ \
    F( 0,  0, "",             TXT, 0, 19, 54,  25, ENTRY, 0, 0), /* BM-1-41, BM-2-41, BM-3-41 */ \
    F( 0,  0, "",             TXT, 0, 20, 54,  25, ENTRY, 0, 0), /* BM-1-42, BM-2-42, BM-3-42 */ \
    F( 0,  0, "",             TXT, 0, 21, 54,  25, ENTRY, 0, 0), /* BM-1-43, BM-2-43, BM-3-43 */ \
    END_FIELDS,                                                                                  \
    }

#define PHOTO_PAGE_LABELS             \
    {                                 \
    L( 4, 18, "One photo", 4),        \
    L( 4, 32, "Two photos", 4),       \
    L( 4, 47, "Three photos", 4),     \
    L( 4, 64, "Stationery", 4),       \
    L( 6, 18, "3.5 x 5.0 inches", 4), \
    L( 6, 39, "4.0 x 6.0 inches", 4), \
    L( 9, 10, "Photo 1", 4),          \
    L( 9, 36, "Photo 2", 4),          \
    L( 9, 63, "Photo 3", 4),          \
    END_LABELS,                       \
    }
