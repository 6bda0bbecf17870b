// The columns of the comparable grids: listings, rental data and sales
// comparison, each in menu A (comparables 1 to 3) and menu B (4 to 6).
//
// A grid page's field list is its subject column followed by three comparable
// columns of the same make. The same page of both menus is built from the same
// column macros, so that a comparable's values can be swapped and copied with
// any other comparable's item by item. A comparable column is placed by `c`, the
// first screen column of its region between the grid's dividers; the subject
// column stands at the left (its address lines above the grid). The subject
// column takes its kinds as arguments: the entry kinds in menu A, the display
// kind in menu B, whose subject column is a copy of menu A's and never entered.
//
// On a grid page the prompts are help lines, shown centred on row 23 only while
// their field is edited; the columns carry no row titles of their own.
//
// Each row names in a comment the fields it makes in both menus. The sections
// of a grid share its screens, so an item is named by the section that edits
// its column (comparable 1 of the sales grid by section Q); an item outside the
// columns, or in menu B's subject column, by the first page of its screen.
#pragma once
#include <string_view>

#include "common/form/screens.h"

namespace form_rows {

constexpr int help_row = 23;

constexpr int centred(const char* text) { return (80 - static_cast<int>(std::string_view(text).size())) / 2; }

// A grid field whose prompt is the help line `help`.
constexpr field_item G(const char* help, field_kind kind, int row, int col, int length, int colour = ENTRY,
                       int decimals = 0, int layout = 0) {
    return F(help_row, centred(help), help, kind, kind == ADJ ? 1 : 0, row, col, length, colour, decimals, layout);
}
// A field without a prompt: a group member or a total the calculations fill.
constexpr field_item Q(field_kind kind, int row, int col, int length, int colour) {
    return F(0, 0, "", kind, 0, row, col, length, colour, 0, 0);
}
// A grid label, and one centred on its row.
constexpr label_item GL(int row, int col, const char* text) { return L(row, col, text, 4); }
constexpr label_item GT(int row, const char* text) { return L(row, centred(text), text, 4); }

#define COMP_HEADER(row, col, n) GL(row, col, "COMPARABLE NO. " #n)

// The help line shared by the gross building area fields of the sales grid's
// second page (gba_help_text, form.h): its starting text and its place.
#define GBA_HELP_TEXT "*** Gross Building Area (Sq.Ft.) [GBA Adj. $______/SF] ***"
constexpr int gba_help_col = (80 - static_cast<int>(sizeof(GBA_HELP_TEXT) - 1)) / 2;
constexpr field_item GBA_FIELD(field_kind kind, int row, int col, int length, int colour) {
    return F(help_row, gba_help_col, gba_help_text, kind, kind == ADJ ? 1 : 0, row, col, length, colour, 0, 0);
}

// ---------------------------------------------------------------------------
// Comparable listings (screens 6 and 37): subject in columns 1-15 (its bath
// cell holds the room list's longest bath total, six characters), comparables
// at 17, 38 and 59, 20 columns each; grid box rows 8-20.

constexpr page_frame listings_frame = {1, 0, 20, 79};

#define LISTINGS_COMP_LABELS(c) GL(14, (c), "U"), GL(14, (c) + 3, "F"), GL(14, (c) + 6, "$")

#define LISTINGS_LABELS(title, subtitle, a, b, c)                                                             \
    GT(2, title), GT(3, subtitle), GL(4, 2, "Subject property:"), GL(9, 5, "SUBJECT"), COMP_HEADER(9, 19, a), \
        COMP_HEADER(9, 40, b), COMP_HEADER(9, 61, c), GL(11, 1, "Address"), GL(13, 1, "Proximity"),           \
        GL(14, 1, "$"), LISTINGS_COMP_LABELS(17), LISTINGS_COMP_LABELS(38), LISTINGS_COMP_LABELS(59)

// items 1-11
#define LISTINGS_SUBJECT(T, N, C)                                                           \
    G("*** Subject address ***", T, 5, 2, 25, C), /* AC-1-1, BA-1-1 */                      \
    G("*** Subject city ***", T, 6, 2, 20, C), /* AC-1-2, BA-1-2 */                         \
    G("*** Subject listing price (when listed) ***", N, 14, 2, 10, C), /* AC-1-3, BA-1-3 */ \
    G("*** Approximate gross building area ***", T, 15, 1, 12, C), /* AC-1-4, BA-1-4 */     \
    G("*** Data source ***", T, 16, 1, 12, C), /* AC-1-5, BA-1-5 */                         \
    G("*** Unit breakdown: total units ***", N, 17, 1, 2, C), /* AC-1-6, BA-1-6 */          \
    G("*** Unit breakdown: total rooms ***", N, 17, 4, 2, C), /* AC-1-7, BA-1-7 */          \
    G("*** Unit breakdown: bedrooms ***", N, 17, 7, 2, C), /* AC-1-8, BA-1-8 */             \
    G("*** Unit breakdown: baths ***", T, 17, 10, 6, C), /* AC-1-9, BA-1-9 */               \
    G("*** Approximate year built ***", T, 18, 1, 4, C), /* AC-1-10, BA-1-10 */             \
    G("*** Days on market ***", N, 19, 1, 4, C) /* AC-1-11, BA-1-11 */

// 14 items: rows 0 to 13 of a comparable
#define LISTINGS_COMP(c) \
    G("*** Address ***", TXT, 11, (c), 20), /* AC-1-12, AC-1-26, AC-1-40, BA-1-12, BA-1-26, BA-1-40 */ \
    G("*** City ***", TXT, 12, (c), 20), /* AC-1-13, AC-1-27, AC-1-41, BA-1-13, BA-1-27, BA-1-41 */ \
    G("*** Proximity to subject ***", TXT, 13, (c), 20), /* AC-1-14, AC-1-28, AC-1-42, BA-1-14, BA-1-28, BA-1-42 */ \
    G("*** Unfurnished (U) or furnished (F) ***", CHO, 14, (c) + 1, 1, ENTRY, 0, 1), /* AC-1-15, AC-1-29, AC-1-43, BA-1-15, BA-1-29, BA-1-43 */ \
    Q(MEM, 14, (c) + 4, 1, ENTRY), /* AC-1-16, AC-1-30, AC-1-44, BA-1-16, BA-1-30, BA-1-44 */ \
    G("*** Listing price ***", NUM, 14, (c) + 7, 10), /* AC-1-17, AC-1-31, AC-1-45, BA-1-17, BA-1-31, BA-1-45 */ \
    G("*** Approximate gross building area ***", TXT, 15, (c), 12), /* AC-1-18, AC-1-32, AC-1-46, BA-1-18, BA-1-32, BA-1-46 */ \
    G("*** Data source ***", TXT, 16, (c), 20), /* AC-1-19, AC-1-33, AC-1-47, BA-1-19, BA-1-33, BA-1-47 */ \
    G("*** Unit breakdown: total units ***", NUM, 17, (c), 2), /* AC-1-20, AC-1-34, AC-1-48, BA-1-20, BA-1-34, BA-1-48 */ \
    G("*** Unit breakdown: total rooms ***", NUM, 17, (c) + 3, 2), /* AC-1-21, AC-1-35, AC-1-49, BA-1-21, BA-1-35, BA-1-49 */ \
    G("*** Unit breakdown: bedrooms ***", NUM, 17, (c) + 6, 2), /* AC-1-22, AC-1-36, AC-1-50, BA-1-22, BA-1-36, BA-1-50 */ \
    G("*** Unit breakdown: baths ***", TXT, 17, (c) + 9, 3), /* AC-1-23, AC-1-37, AC-1-51, BA-1-23, BA-1-37, BA-1-51 */ \
    G("*** Approximate year built ***", TXT, 18, (c), 4), /* AC-1-24, AC-1-38, AC-1-52, BA-1-24, BA-1-38, BA-1-52 */ \
    G("*** Days on market ***", NUM, 19, (c), 4) /* AC-1-25, AC-1-39, AC-1-53, BA-1-25, BA-1-39, BA-1-53 */

#define LISTINGS_FIELDS(T, N, C) LISTINGS_SUBJECT(T, N, C), LISTINGS_COMP(17), LISTINGS_COMP(38), LISTINGS_COMP(59)

// ---------------------------------------------------------------------------
// Rental data and sales comparison: subject in columns 1-14, comparables at
// 16, 37 and 58, 20 columns each.

#define GRID_HEADERS(row, a, b, c) \
    GL(row, 4, "SUBJECT"), COMP_HEADER(row, 18, a), COMP_HEADER(row, 39, b), COMP_HEADER(row, 60, c)

// Rental data, page 1 (screens 21 and 40): grid rows 9-20.
constexpr page_frame rental_1_frame = {1, 0, 20, 78};

#define RENTAL_1_LABELS(title, subtitle, a, b, c)                                            \
    GT(2, title), GT(3, subtitle), GL(4, 2, "Subject property:"), GRID_HEADERS(10, a, b, c), \
        GL(12, 1, "Address"), GL(14, 1, "Proximity"), GL(15, 1, "Survey date")

// items 1-6
#define RENTAL_1_SUBJECT(T, C)                                                     \
    G("*** Subject address ***", T, 6, 2, 24, C), /* AI-1-1, BB-1-1 */             \
    G("*** Subject city ***", T, 7, 2, 24, C), /* AI-1-2, BB-1-2 */                \
    G("*** Lease dates (if available) ***", T, 16, 1, 14, C), /* AI-1-3, BB-1-3 */ \
    G("*** Data source ***", T, 17, 1, 14, C), /* AI-1-4, BB-1-4 */                \
    G("*** Rent concessions ***", T, 18, 1, 14, C), /* AI-1-5, BB-1-5 */           \
    G("*** Type of property: units, stories, style ***", T, 19, 1, 14, C) /* AI-1-6, BB-1-6 */

// 8 items
#define RENTAL_1_COMP(c) \
    G("*** Address ***", TXT, 12, (c), 20), /* AJ-1-7, AK-1-15, AL-1-23, BB-1-7, BC-1-15, BD-1-23 */ \
    G("*** City ***", TXT, 13, (c), 20), /* AJ-1-8, AK-1-16, AL-1-24, BB-1-8, BC-1-16, BD-1-24 */ \
    G("*** Proximity to subject ***", TXT, 14, (c), 20), /* AJ-1-9, AK-1-17, AL-1-25, BB-1-9, BC-1-17, BD-1-25 */ \
    G("*** Rent survey date ***", TXT, 15, (c), 10), /* AJ-1-10, AK-1-18, AL-1-26, BB-1-10, BC-1-18, BD-1-26 */ \
    G("*** Lease dates (if available) ***", TXT, 16, (c), 20), /* AJ-1-11, AK-1-19, AL-1-27, BB-1-11, BC-1-19, BD-1-27 */ \
    G("*** Data source ***", TXT, 17, (c), 20), /* AJ-1-12, AK-1-20, AL-1-28, BB-1-12, BC-1-20, BD-1-28 */ \
    G("*** Rent concessions ***", TXT, 18, (c), 20), /* AJ-1-13, AK-1-21, AL-1-29, BB-1-13, BC-1-21, BD-1-29 */ \
    G("*** Type of property: units, stories, style ***", TXT, 19, (c), 20) /* AJ-1-14, AK-1-22, AL-1-30, BB-1-14, BC-1-22, BD-1-30 */

#define RENTAL_1_FIELDS(T, C) RENTAL_1_SUBJECT(T, C), RENTAL_1_COMP(16), RENTAL_1_COMP(37), RENTAL_1_COMP(58)

// Rental data, page 2 (screens 22 and 41): grid rows 4-19.
constexpr page_frame rental_2_frame = {1, 0, 19, 78};

#define RENTAL_2_COMP_LABELS(c)                                                                         \
    GL(7, (c), "Un"), GL(7, (c) + 5, "Vac"), GL(7, (c) + 11, "Blt"), GL(10, (c), "$"),                  \
        GL(12, (c) + 7, "Sq.Ft."), GL(15, (c) + 14, "$"), GL(16, (c) + 14, "$"), GL(17, (c) + 14, "$"), \
        GL(18, (c) + 14, "$")

#define RENTAL_2_LABELS(title, a, b, c)                                                                   \
    GT(2, title), GT(3, "Description of the properties and unit breakdown"), GRID_HEADERS(5, a, b, c),    \
        GL(10, 1, "Total rent"), GL(12, 8, "Sq.Ft."), RENTAL_2_COMP_LABELS(16), RENTAL_2_COMP_LABELS(37), \
        RENTAL_2_COMP_LABELS(58)

#define RENTAL_2_SUBJECT_UNIT(k, T, N, C) \
    G("*** Unit " #k ": total rooms ***", N, 14 + (k), 1, 2, C), /* AI-2-10, AI-2-14, AI-2-18, AI-2-22, BB-2-10, BB-2-14, BB-2-18, BB-2-22 */ \
    G("*** Unit " #k ": bedrooms ***", N, 14 + (k), 4, 1, C), /* AI-2-11, AI-2-15, AI-2-19, AI-2-23, BB-2-11, BB-2-15, BB-2-19, BB-2-23 */ \
    G("*** Unit " #k ": baths ***", T, 14 + (k), 6, 3, C), /* AI-2-12, AI-2-16, AI-2-20, AI-2-24, BB-2-12, BB-2-16, BB-2-20, BB-2-24 */ \
    G("*** Unit " #k ": size (Sq.Ft.) ***", N, 14 + (k), 10, 5, C) /* AI-2-13, AI-2-17, AI-2-21, AI-2-25, BB-2-13, BB-2-17, BB-2-21, BB-2-25 */

// items 1-25
#define RENTAL_2_SUBJECT(T, N, C)                                                   \
    G("*** Number of units ***", N, 7, 1, 2, C), /* AI-2-1, BB-2-1 */               \
    G("*** Number of vacant units ***", N, 7, 4, 2, C), /* AI-2-2, BB-2-2 */        \
    G("*** Year built ***", T, 7, 7, 4, C), /* AI-2-3, BB-2-3 */                    \
    G("*** Location ***", T, 8, 1, 14, C), /* AI-2-4, BB-2-4 */                     \
    G("*** Design and appeal ***", T, 9, 1, 14, C), /* AI-2-5, BB-2-5 */            \
    G("*** Age/condition ***", T, 11, 1, 14, C), /* AI-2-6, BB-2-6 */               \
    G("*** Gross building area (Sq.Ft.) ***", N, 12, 1, 6, C), /* AI-2-7, BB-2-7 */ \
    G("*** Basement ***", T, 13, 1, 14, C), /* AI-2-8, BB-2-8 */                    \
    G("*** Parking ***", T, 14, 1, 14, C), /* AI-2-9, BB-2-9 */                     \
    RENTAL_2_SUBJECT_UNIT(1, T, N, C), RENTAL_2_SUBJECT_UNIT(2, T, N, C),           \
    RENTAL_2_SUBJECT_UNIT(3, T, N, C), RENTAL_2_SUBJECT_UNIT(4, T, N, C)

#define RENTAL_2_COMP_UNIT(k, c) \
    G("*** Unit " #k ": total rooms ***", NUM, 14 + (k), (c), 2), /* AJ-2-36, AJ-2-41, AJ-2-46, AJ-2-51, AK-2-66, AK-2-71, AK-2-76, AK-2-81, AL-2-96, AL-2-101, AL-2-106, AL-2-111, BB-2-36, BB-2-41, BB-2-46, BB-2-51, BC-2-66, BC-2-71, BC-2-76, BC-2-81, BD-2-96, BD-2-101, BD-2-106, BD-2-111 */ \
    G("*** Unit " #k ": bedrooms ***", NUM, 14 + (k), (c) + 3, 1), /* AJ-2-37, AJ-2-42, AJ-2-47, AJ-2-52, AK-2-67, AK-2-72, AK-2-77, AK-2-82, AL-2-97, AL-2-102, AL-2-107, AL-2-112, BB-2-37, BB-2-42, BB-2-47, BB-2-52, BC-2-67, BC-2-72, BC-2-77, BC-2-82, BD-2-97, BD-2-102, BD-2-107, BD-2-112 */ \
    G("*** Unit " #k ": baths ***", TXT, 14 + (k), (c) + 5, 3), /* AJ-2-38, AJ-2-43, AJ-2-48, AJ-2-53, AK-2-68, AK-2-73, AK-2-78, AK-2-83, AL-2-98, AL-2-103, AL-2-108, AL-2-113, BB-2-38, BB-2-43, BB-2-48, BB-2-53, BC-2-68, BC-2-73, BC-2-78, BC-2-83, BD-2-98, BD-2-103, BD-2-108, BD-2-113 */ \
    G("*** Unit " #k ": size (Sq.Ft.) ***", NUM, 14 + (k), (c) + 9, 5), /* AJ-2-39, AJ-2-44, AJ-2-49, AJ-2-54, AK-2-69, AK-2-74, AK-2-79, AK-2-84, AL-2-99, AL-2-104, AL-2-109, AL-2-114, BB-2-39, BB-2-44, BB-2-49, BB-2-54, BC-2-69, BC-2-74, BC-2-79, BC-2-84, BD-2-99, BD-2-104, BD-2-109, BD-2-114 */ \
    G("*** Unit " #k ": monthly rent ***", NUM, 14 + (k), (c) + 15, 5) /* AJ-2-40, AJ-2-45, AJ-2-50, AJ-2-55, AK-2-70, AK-2-75, AK-2-80, AK-2-85, AL-2-100, AL-2-105, AL-2-110, AL-2-115, BB-2-40, BB-2-45, BB-2-50, BB-2-55, BC-2-70, BC-2-75, BC-2-80, BC-2-85, BD-2-100, BD-2-105, BD-2-110, BD-2-115 */

// 30 items
#define RENTAL_2_COMP(c) \
    G("*** Number of units ***", NUM, 7, (c) + 2, 2), /* AJ-2-26, AK-2-56, AL-2-86, BB-2-26, BC-2-56, BD-2-86 */ \
    G("*** Number of vacant units ***", NUM, 7, (c) + 8, 2), /* AJ-2-27, AK-2-57, AL-2-87, BB-2-27, BC-2-57, BD-2-87 */ \
    G("*** Year built ***", TXT, 7, (c) + 15, 4), /* AJ-2-28, AK-2-58, AL-2-88, BB-2-28, BC-2-58, BD-2-88 */ \
    G("*** Location ***", TXT, 8, (c), 20), /* AJ-2-29, AK-2-59, AL-2-89, BB-2-29, BC-2-59, BD-2-89 */ \
    G("*** Design and appeal ***", TXT, 9, (c), 20), /* AJ-2-30, AK-2-60, AL-2-90, BB-2-30, BC-2-60, BD-2-90 */ \
    G("*** Total monthly rent ***", NUM, 10, (c) + 1, 8), /* AJ-2-31, AK-2-61, AL-2-91, BB-2-31, BC-2-61, BD-2-91 */ \
    G("*** Age/condition ***", TXT, 11, (c), 20), /* AJ-2-32, AK-2-62, AL-2-92, BB-2-32, BC-2-62, BD-2-92 */ \
    G("*** Gross building area (Sq.Ft.) ***", NUM, 12, (c), 6), /* AJ-2-33, AK-2-63, AL-2-93, BB-2-33, BC-2-63, BD-2-93 */ \
    G("*** Basement ***", TXT, 13, (c), 20), /* AJ-2-34, AK-2-64, AL-2-94, BB-2-34, BC-2-64, BD-2-94 */ \
    G("*** Parking ***", TXT, 14, (c), 20), /* AJ-2-35, AK-2-65, AL-2-95, BB-2-35, BC-2-65, BD-2-95 */ \
    RENTAL_2_COMP_UNIT(1, c), RENTAL_2_COMP_UNIT(2, c), RENTAL_2_COMP_UNIT(3, c), RENTAL_2_COMP_UNIT(4, c)

#define RENTAL_2_FIELDS(T, N, C) RENTAL_2_SUBJECT(T, N, C), RENTAL_2_COMP(16), RENTAL_2_COMP(37), RENTAL_2_COMP(58)

// Rental data, page 3 (screens 23 and 42): grid rows 4-19, one line per row.
constexpr page_frame rental_3_frame = {1, 0, 19, 78};

#define RENTAL_3_LABELS(title, a, b, c)                                                         \
    GT(2, title), GT(3, "What the rent includes and how the rental compares with the subject"), \
        GRID_HEADERS(5, a, b, c)

// the rows both columns share: rows 0 to 6
#define RENTAL_3_INCLUDED(kind, col, length, colour) \
    G("*** Utilities included in rent ***", kind, 7, col, length, colour), /* AI-3-1, AJ-3-13, AK-3-25, AL-3-37, BB-3-1, BB-3-13, BC-3-25, BD-3-37 */ \
    G("*** Furniture included ***", kind, 8, col, length, colour), /* AI-3-2, AJ-3-14, AK-3-26, AL-3-38, BB-3-2, BB-3-14, BC-3-26, BD-3-38 */ \
    G("*** Appliances ***", kind, 9, col, length, colour), /* AI-3-3, AJ-3-15, AK-3-27, AL-3-39, BB-3-3, BB-3-15, BC-3-27, BD-3-39 */ \
    G("*** Heating/cooling ***", kind, 10, col, length, colour), /* AI-3-4, AJ-3-16, AK-3-28, AL-3-40, BB-3-4, BB-3-16, BC-3-28, BD-3-40 */ \
    G("*** Laundry ***", kind, 11, col, length, colour), /* AI-3-5, AJ-3-17, AK-3-29, AL-3-41, BB-3-5, BB-3-17, BC-3-29, BD-3-41 */ \
    G("*** Recreation and amenities ***", kind, 12, col, length, colour), /* AI-3-6, AJ-3-18, AK-3-30, AL-3-42, BB-3-6, BB-3-18, BC-3-30, BD-3-42 */ \
    G("*** Other ***", kind, 13, col, length, colour) /* AI-3-7, AJ-3-19, AK-3-31, AL-3-43, BB-3-7, BB-3-19, BC-3-31, BD-3-43 */

// items 1-12
#define RENTAL_3_SUBJECT(T, C)                                            \
    RENTAL_3_INCLUDED(T, 1, 14, C),                                       \
    G("*** Remarks, line 1 ***", T, 14, 1, 14, C), /* AI-3-8, BB-3-8 */   \
    G("*** Remarks, line 2 ***", T, 15, 1, 14, C), /* AI-3-9, BB-3-9 */   \
    G("*** Remarks, line 3 ***", T, 16, 1, 14, C), /* AI-3-10, BB-3-10 */ \
    G("*** Remarks, line 4 ***", T, 17, 1, 14, C), /* AI-3-11, BB-3-11 */ \
    G("*** Remarks, line 5 ***", T, 18, 1, 14, C) /* AI-3-12, BB-3-12 */

// 12 items
#define RENTAL_3_COMP(c) \
    RENTAL_3_INCLUDED(TXT, (c), 20, ENTRY), \
    G("*** Comparison to subject, line 1 ***", TXT, 14, (c), 20), /* AJ-3-20, AK-3-32, AL-3-44, BB-3-20, BC-3-32, BD-3-44 */ \
    G("*** Comparison to subject, line 2 ***", TXT, 15, (c), 20), /* AJ-3-21, AK-3-33, AL-3-45, BB-3-21, BC-3-33, BD-3-45 */ \
    G("*** Comparison to subject, line 3 ***", TXT, 16, (c), 20), /* AJ-3-22, AK-3-34, AL-3-46, BB-3-22, BC-3-34, BD-3-46 */ \
    G("*** Comparison to subject, line 4 ***", TXT, 17, (c), 20), /* AJ-3-23, AK-3-35, AL-3-47, BB-3-23, BC-3-35, BD-3-47 */ \
    G("*** Comparison to subject, line 5 ***", TXT, 18, (c), 20) /* AJ-3-24, AK-3-36, AL-3-48, BB-3-24, BC-3-36, BD-3-48 */

#define RENTAL_3_FIELDS(T, C) RENTAL_3_SUBJECT(T, C), RENTAL_3_COMP(16), RENTAL_3_COMP(37), RENTAL_3_COMP(58)

// ---------------------------------------------------------------------------
// Sales comparison. The totals of a comparable (net adjustment, gross and net
// adjustment in percent, adjusted sales price) stand on two rows below the
// grid of pages 2 and 3; page 1 has their labels only, two rows lower than on
// page 2, where the adjustment calculation draws the totals of page 2.

#define SALES_TOTAL_COMP_LABELS(r, c)                                                        \
    GL(r, (c), "Net"), GL(r, (c) + 12, "Gr"), GL(r, (c) + 18, "%"), GL((r) + 1, (c), "Adj"), \
        GL((r) + 1, (c) + 12, "Nt"), GL((r) + 1, (c) + 18, "%")
#define SALES_TOTAL_LABELS(r)                                                                \
    GL(r, 2, "Sales price"), SALES_TOTAL_COMP_LABELS(r, 16), SALES_TOTAL_COMP_LABELS(r, 37), \
        SALES_TOTAL_COMP_LABELS(r, 58)

#define SALES_COMP_TOTALS(r, c) \
    Q(CMP, r, (c) + 4, 7, FILLED), /* AP-2-70, AP-2-74, AP-2-78, AP-3-143, AP-3-147, AP-3-151, BF-2-70, BF-2-74, BF-2-78, BF-3-143, BF-3-147, BF-3-151: net adjustment $ */ \
    Q(CMP, r, (c) + 14, 4, FILLED), /* AP-2-71, AP-2-75, AP-2-79, AP-3-144, AP-3-148, AP-3-152, BF-2-71, BF-2-75, BF-2-79, BF-3-144, BF-3-148, BF-3-152: gross adjustment % */ \
    Q(CMP, (r) + 1, (c) + 14, 4, FILLED), /* AP-2-72, AP-2-76, AP-2-80, AP-3-145, AP-3-149, AP-3-153, BF-2-72, BF-2-76, BF-2-80, BF-3-145, BF-3-149, BF-3-153: net adjustment % */ \
    Q(CMP, (r) + 1, (c) + 4, 7, FILLED) /* AP-2-73, AP-2-77, AP-2-81, AP-3-146, AP-3-150, AP-3-154, BF-2-73, BF-2-77, BF-2-81, BF-3-146, BF-3-150, BF-3-154: adjusted sales price */
// the subject price box (a copy of the subject's sales price), then each comparable's totals
#define SALES_TOTALS(r) \
    Q(CMP, (r) + 1, 2, 12, FILLED), SALES_COMP_TOTALS(r, 16), SALES_COMP_TOTALS(r, 37), SALES_COMP_TOTALS(r, 58) /* AP-2-69, AP-3-142, BF-2-69, BF-3-142 */

// Sales comparison, page 1 (screens 28 and 45): grid rows 6-22.
constexpr page_frame sales_1_frame = {1, 0, 22, 78};

#define SALES_1_COMP_LABELS(c)                                                                        \
    GL(12, (c), "U"), GL(12, (c) + 3, "F"), GL(12, (c) + 7, "$"), GL(13, (c), "$"), GL(14, (c), "$"), \
        GL(16, (c), "$"), GL(17, (c), "$")

#define SALES_1_LABELS(title, subtitle, a, b, c)                                                       \
    GL(2, 33, title), GL(3, 33, subtitle), GL(4, 33, "<- Subject property"), GRID_HEADERS(7, a, b, c), \
        GL(9, 1, "Address"), GL(11, 1, "Proximity"), GL(12, 1, "$"), GL(13, 1, "$"), GL(14, 1, "$"),   \
        GL(16, 1, "$"), GL(17, 1, "$"), SALES_1_COMP_LABELS(16), SALES_1_COMP_LABELS(37),              \
        SALES_1_COMP_LABELS(58), SALES_TOTAL_LABELS(20)

// items 1-9
#define SALES_1_SUBJECT(T, N, C)                                                              \
    G("*** Subject address ***", T, 3, 2, 26, C), /* AP-1-1, BF-1-1 */                        \
    G("*** Subject city ***", T, 4, 2, 21, C), /* AP-1-2, BF-1-2 */                           \
    G("*** Sales price ***", N, 12, 2, 11, C), /* AP-1-3, BF-1-3 */                           \
    G("*** Sales price per gross building area ***", N, 13, 2, 8, C, 2), /* AP-1-4, BF-1-4 */ \
    G("*** Gross monthly rent ***", N, 14, 2, 9, C), /* AP-1-5, BF-1-5 */                     \
    G("*** Gross rent multiplier ***", N, 15, 2, 7, C, 2), /* AP-1-6, BF-1-6 */               \
    G("*** Sales price per unit ***", N, 16, 2, 10, C), /* AP-1-7, BF-1-7 */                  \
    G("*** Sales price per room ***", N, 17, 2, 10, C), /* AP-1-8, BF-1-8 */                  \
    G("*** Data source ***", T, 18, 1, 14, C) /* AP-1-9, BF-1-9 */

// 12 items
#define SALES_1_COMP(c) \
    G("*** Address ***", TXT, 9, (c), 20), /* AQ-1-10, AR-1-22, AS-1-34, BF-1-10, BG-1-22, BH-1-34 */ \
    G("*** City ***", TXT, 10, (c), 20), /* AQ-1-11, AR-1-23, AS-1-35, BF-1-11, BG-1-23, BH-1-35 */ \
    G("*** Proximity to subject ***", TXT, 11, (c), 20), /* AQ-1-12, AR-1-24, AS-1-36, BF-1-12, BG-1-24, BH-1-36 */ \
    G("*** Unfurnished (U) or furnished (F) ***", CHO, 12, (c) + 1, 1, ENTRY, 0, 1), /* AQ-1-13, AR-1-25, AS-1-37, BF-1-13, BG-1-25, BH-1-37 */ \
    Q(MEM, 12, (c) + 4, 1, ENTRY), /* AQ-1-14, AR-1-26, AS-1-38, BF-1-14, BG-1-26, BH-1-38 */ \
    G("*** Sales price ***", NUM, 12, (c) + 8, 11), /* AQ-1-15, AR-1-27, AS-1-39, BF-1-15, BG-1-27, BH-1-39 */ \
    G("*** Sales price per gross building area ***", NUM, 13, (c) + 1, 8, ENTRY, 2), /* AQ-1-16, AR-1-28, AS-1-40, BF-1-16, BG-1-28, BH-1-40 */ \
    G("*** Gross monthly rent ***", NUM, 14, (c) + 1, 9), /* AQ-1-17, AR-1-29, AS-1-41, BF-1-17, BG-1-29, BH-1-41 */ \
    G("*** Gross rent multiplier ***", NUM, 15, (c) + 1, 7, ENTRY, 2), /* AQ-1-18, AR-1-30, AS-1-42, BF-1-18, BG-1-30, BH-1-42 */ \
    G("*** Sales price per unit ***", NUM, 16, (c) + 1, 10), /* AQ-1-19, AR-1-31, AS-1-43, BF-1-19, BG-1-31, BH-1-43 */ \
    G("*** Sales price per room ***", NUM, 17, (c) + 1, 10), /* AQ-1-20, AR-1-32, AS-1-44, BF-1-20, BG-1-32, BH-1-44 */ \
    G("*** Data source ***", TXT, 18, (c), 20) /* AQ-1-21, AR-1-33, AS-1-45, BF-1-21, BG-1-33, BH-1-45 */

#define SALES_1_FIELDS(T, N, C) SALES_1_SUBJECT(T, N, C), SALES_1_COMP(16), SALES_1_COMP(37), SALES_1_COMP(58)

// Sales comparison, page 2 (screens 29 and 46): grid rows 4-20. A description
// and its adjustment share a row; the subject has descriptions only.
constexpr page_frame sales_2_frame = {1, 0, 20, 78};

#define SALES_2_LABELS(title, a, b, c)                                                                      \
    GT(2, title), GT(3, "Description of each sale and its adjustments (+ or -)"), GRID_HEADERS(5, a, b, c), \
        GL(7, 1, "Sales or fin."), GL(8, 1, "concessions"), GL(16, 11, "SF"), GL(16, 25, "SF"),             \
        GL(16, 46, "SF"), GL(16, 67, "SF"), SALES_TOTAL_LABELS(18)

// items 1-8
#define SALES_2_SUBJECT(T, N, C)                                                \
    G("*** Date of sale/time ***", T, 9, 2, 12, C), /* AP-2-1, BF-2-1 */        \
    G("*** Location ***", T, 10, 2, 12, C), /* AP-2-2, BF-2-2 */                \
    G("*** Site/View ***", T, 11, 2, 12, C), /* AP-2-3, BF-2-3 */               \
    G("*** Design and appeal ***", T, 12, 2, 12, C), /* AP-2-4, BF-2-4 */       \
    G("*** Quality of construction ***", T, 13, 2, 12, C), /* AP-2-5, BF-2-5 */ \
    G("*** Year built ***", T, 14, 2, 12, C), /* AP-2-6, BF-2-6 */              \
    G("*** Condition ***", T, 15, 2, 12, C), /* AP-2-7, BF-2-7 */               \
    GBA_FIELD(N, 16, 2, 8, C) /* AP-2-8, BF-2-8 */

#define SALES_PAIR(row, c, description, what) \
    G("*** " description " ***", TXT, row, (c), 12), G("*** Adjustment for " what ": $ or % (+ or -) ***", ADJ, row, (c) + 13, 6)

// 20 items
#define SALES_2_COMP(c) \
    SALES_PAIR(7, c, "Sales or financing concessions, line 1", "sales or financing concessions"), /* AQ-2-9, AQ-2-10, AR-2-29, AR-2-30, AS-2-49, AS-2-50, BF-2-9, BF-2-10, BG-2-29, BG-2-30, BH-2-49, BH-2-50 */ \
    SALES_PAIR(8, c, "Sales or financing concessions, line 2", "sales or financing concessions"), /* AQ-2-11, AQ-2-12, AR-2-31, AR-2-32, AS-2-51, AS-2-52, BF-2-11, BF-2-12, BG-2-31, BG-2-32, BH-2-51, BH-2-52 */ \
    SALES_PAIR(9, c, "Date of sale/time", "date of sale/time"), /* AQ-2-13, AQ-2-14, AR-2-33, AR-2-34, AS-2-53, AS-2-54, BF-2-13, BF-2-14, BG-2-33, BG-2-34, BH-2-53, BH-2-54 */ \
    SALES_PAIR(10, c, "Location", "location"), /* AQ-2-15, AQ-2-16, AR-2-35, AR-2-36, AS-2-55, AS-2-56, BF-2-15, BF-2-16, BG-2-35, BG-2-36, BH-2-55, BH-2-56 */ \
    SALES_PAIR(11, c, "Site/View", "site/view"), /* AQ-2-17, AQ-2-18, AR-2-37, AR-2-38, AS-2-57, AS-2-58, BF-2-17, BF-2-18, BG-2-37, BG-2-38, BH-2-57, BH-2-58 */ \
    SALES_PAIR(12, c, "Design and appeal", "design and appeal"), /* AQ-2-19, AQ-2-20, AR-2-39, AR-2-40, AS-2-59, AS-2-60, BF-2-19, BF-2-20, BG-2-39, BG-2-40, BH-2-59, BH-2-60 */ \
    SALES_PAIR(13, c, "Quality of construction", "quality of construction"), /* AQ-2-21, AQ-2-22, AR-2-41, AR-2-42, AS-2-61, AS-2-62, BF-2-21, BF-2-22, BG-2-41, BG-2-42, BH-2-61, BH-2-62 */ \
    SALES_PAIR(14, c, "Year built", "year built"), /* AQ-2-23, AQ-2-24, AR-2-43, AR-2-44, AS-2-63, AS-2-64, BF-2-23, BF-2-24, BG-2-43, BG-2-44, BH-2-63, BH-2-64 */ \
    SALES_PAIR(15, c, "Condition", "condition"), /* AQ-2-25, AQ-2-26, AR-2-45, AR-2-46, AS-2-65, AS-2-66, BF-2-25, BF-2-26, BG-2-45, BG-2-46, BH-2-65, BH-2-66 */ \
    GBA_FIELD(NUM, 16, (c), 8, ENTRY), GBA_FIELD(ADJ, 16, (c) + 13, 6, ENTRY) /* AQ-2-27, AQ-2-28, AR-2-47, AR-2-48, AS-2-67, AS-2-68, BF-2-27, BF-2-28, BG-2-47, BG-2-48, BH-2-67, BH-2-68 */

// items 1-68 are the grid, 69-81 the totals
#define SALES_2_FIELDS(T, N, C) \
    SALES_2_SUBJECT(T, N, C), SALES_2_COMP(16), SALES_2_COMP(37), SALES_2_COMP(58), SALES_TOTALS(18)

// Sales comparison, page 3 (screens 30 and 47): grid rows 4-21; a unit line of
// the subject has five fields, a comparable's six (the sixth its adjustment).
constexpr page_frame sales_3_frame = {1, 0, 21, 78};

#define SALES_3_LABELS(title, a, b, c)                                                                              \
    GT(2, title), GT(3, "Unit breakdown, further adjustments and adjusted sales prices"), GRID_HEADERS(5, a, b, c), \
        SALES_TOTAL_LABELS(19)

#define SALES_3_SUBJECT_UNIT(k, T, N, C) \
    G("*** Unit " #k ": number of units ***", N, 6 + (k), 2, 1, C), /* AP-3-1, AP-3-6, AP-3-11, AP-3-16, BF-3-1, BF-3-6, BF-3-11, BF-3-16 */ \
    G("*** Unit " #k ": total rooms ***", N, 6 + (k), 4, 2, C), /* AP-3-2, AP-3-7, AP-3-12, AP-3-17, BF-3-2, BF-3-7, BF-3-12, BF-3-17 */ \
    G("*** Unit " #k ": bedrooms ***", N, 6 + (k), 7, 1, C), /* AP-3-3, AP-3-8, AP-3-13, AP-3-18, BF-3-3, BF-3-8, BF-3-13, BF-3-18 */ \
    G("*** Unit " #k ": baths ***", T, 6 + (k), 9, 3, C), /* AP-3-4, AP-3-9, AP-3-14, AP-3-19, BF-3-4, BF-3-9, BF-3-14, BF-3-19 */ \
    G("*** Unit " #k ": vacant units ***", N, 6 + (k), 13, 1, C) /* AP-3-5, AP-3-10, AP-3-15, AP-3-20, BF-3-5, BF-3-10, BF-3-15, BF-3-20 */

// items 1-27
#define SALES_3_SUBJECT(T, N, C)                                                            \
    SALES_3_SUBJECT_UNIT(1, T, N, C), SALES_3_SUBJECT_UNIT(2, T, N, C),                     \
    SALES_3_SUBJECT_UNIT(3, T, N, C), SALES_3_SUBJECT_UNIT(4, T, N, C),                     \
    G("*** Basement description ***", T, 11, 2, 12, C), /* AP-3-21, BF-3-21 */              \
    G("*** Functional utility ***", T, 12, 2, 12, C), /* AP-3-22, BF-3-22 */                \
    G("*** Heating/cooling ***", T, 13, 2, 12, C), /* AP-3-23, BF-3-23 */                   \
    G("*** Parking ***", T, 14, 2, 12, C), /* AP-3-24, BF-3-24 */                           \
    G("*** Project amenities and fee, line 1 ***", T, 15, 2, 12, C), /* AP-3-25, BF-3-25 */ \
    G("*** Project amenities and fee, line 2 ***", T, 16, 2, 12, C), /* AP-3-26, BF-3-26 */ \
    G("*** Other ***", T, 17, 2, 12, C) /* AP-3-27, BF-3-27 */

#define SALES_3_COMP_UNIT(k, c) \
    G("*** Unit " #k ": number of units ***", NUM, 6 + (k), (c), 1), /* AQ-3-28, AQ-3-34, AQ-3-40, AQ-3-46, AR-3-66, AR-3-72, AR-3-78, AR-3-84, AS-3-104, AS-3-110, AS-3-116, AS-3-122, BF-3-28, BF-3-34, BF-3-40, BF-3-46, BG-3-66, BG-3-72, BG-3-78, BG-3-84, BH-3-104, BH-3-110, BH-3-116, BH-3-122 */ \
    G("*** Unit " #k ": total rooms ***", NUM, 6 + (k), (c) + 2, 2), /* AQ-3-29, AQ-3-35, AQ-3-41, AQ-3-47, AR-3-67, AR-3-73, AR-3-79, AR-3-85, AS-3-105, AS-3-111, AS-3-117, AS-3-123, BF-3-29, BF-3-35, BF-3-41, BF-3-47, BG-3-67, BG-3-73, BG-3-79, BG-3-85, BH-3-105, BH-3-111, BH-3-117, BH-3-123 */ \
    G("*** Unit " #k ": bedrooms ***", NUM, 6 + (k), (c) + 5, 1), /* AQ-3-30, AQ-3-36, AQ-3-42, AQ-3-48, AR-3-68, AR-3-74, AR-3-80, AR-3-86, AS-3-106, AS-3-112, AS-3-118, AS-3-124, BF-3-30, BF-3-36, BF-3-42, BF-3-48, BG-3-68, BG-3-74, BG-3-80, BG-3-86, BH-3-106, BH-3-112, BH-3-118, BH-3-124 */ \
    G("*** Unit " #k ": baths ***", TXT, 6 + (k), (c) + 7, 3), /* AQ-3-31, AQ-3-37, AQ-3-43, AQ-3-49, AR-3-69, AR-3-75, AR-3-81, AR-3-87, AS-3-107, AS-3-113, AS-3-119, AS-3-125, BF-3-31, BF-3-37, BF-3-43, BF-3-49, BG-3-69, BG-3-75, BG-3-81, BG-3-87, BH-3-107, BH-3-113, BH-3-119, BH-3-125 */ \
    G("*** Unit " #k ": vacant units ***", NUM, 6 + (k), (c) + 11, 1), /* AQ-3-32, AQ-3-38, AQ-3-44, AQ-3-50, AR-3-70, AR-3-76, AR-3-82, AR-3-88, AS-3-108, AS-3-114, AS-3-120, AS-3-126, BF-3-32, BF-3-38, BF-3-44, BF-3-50, BG-3-70, BG-3-76, BG-3-82, BG-3-88, BH-3-108, BH-3-114, BH-3-120, BH-3-126 */ \
    G("*** Adjustment for unit " #k ": $ or % (+ or -) ***", ADJ, 6 + (k), (c) + 13, 6) /* AQ-3-33, AQ-3-39, AQ-3-45, AQ-3-51, AR-3-71, AR-3-77, AR-3-83, AR-3-89, AS-3-109, AS-3-115, AS-3-121, AS-3-127, BF-3-33, BF-3-39, BF-3-45, BF-3-51, BG-3-71, BG-3-77, BG-3-83, BG-3-89, BH-3-109, BH-3-115, BH-3-121, BH-3-127 */

// 38 items
#define SALES_3_COMP(c) \
    SALES_3_COMP_UNIT(1, c), SALES_3_COMP_UNIT(2, c), SALES_3_COMP_UNIT(3, c), SALES_3_COMP_UNIT(4, c), \
    SALES_PAIR(11, c, "Basement description", "basement"), /* AQ-3-52, AQ-3-53, AR-3-90, AR-3-91, AS-3-128, AS-3-129, BF-3-52, BF-3-53, BG-3-90, BG-3-91, BH-3-128, BH-3-129 */ \
    SALES_PAIR(12, c, "Functional utility", "functional utility"), /* AQ-3-54, AQ-3-55, AR-3-92, AR-3-93, AS-3-130, AS-3-131, BF-3-54, BF-3-55, BG-3-92, BG-3-93, BH-3-130, BH-3-131 */ \
    SALES_PAIR(13, c, "Heating/cooling", "heating/cooling"), /* AQ-3-56, AQ-3-57, AR-3-94, AR-3-95, AS-3-132, AS-3-133, BF-3-56, BF-3-57, BG-3-94, BG-3-95, BH-3-132, BH-3-133 */ \
    SALES_PAIR(14, c, "Parking", "parking"), /* AQ-3-58, AQ-3-59, AR-3-96, AR-3-97, AS-3-134, AS-3-135, BF-3-58, BF-3-59, BG-3-96, BG-3-97, BH-3-134, BH-3-135 */ \
    SALES_PAIR(15, c, "Project amenities and fee, line 1", "project amenities and fee"), /* AQ-3-60, AQ-3-61, AR-3-98, AR-3-99, AS-3-136, AS-3-137, BF-3-60, BF-3-61, BG-3-98, BG-3-99, BH-3-136, BH-3-137 */ \
    SALES_PAIR(16, c, "Project amenities and fee, line 2", "project amenities and fee"), /* AQ-3-62, AQ-3-63, AR-3-100, AR-3-101, AS-3-138, AS-3-139, BF-3-62, BF-3-63, BG-3-100, BG-3-101, BH-3-138, BH-3-139 */ \
    SALES_PAIR(17, c, "Other", "other items") /* AQ-3-64, AQ-3-65, AR-3-102, AR-3-103, AS-3-140, AS-3-141, BF-3-64, BF-3-65, BG-3-102, BG-3-103, BH-3-140, BH-3-141 */

// items 1-141 are the grid, 142-154 the totals
#define SALES_3_FIELDS(T, N, C) \
    SALES_3_SUBJECT(T, N, C), SALES_3_COMP(16), SALES_3_COMP(37), SALES_3_COMP(58), SALES_TOTALS(19)

}  // namespace form_rows
