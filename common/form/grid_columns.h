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

#define LISTINGS_LABELS(title, subtitle, a, b, c)                                                          \
    GT(2, title), GT(3, subtitle), GL(4, 2, "Subject property:"), GL(9, 5, "SUBJECT"), COMP_HEADER(9, 19, a), \
        COMP_HEADER(9, 40, b), COMP_HEADER(9, 61, c), GL(11, 1, "Address"), GL(13, 1, "Proximity"),          \
        GL(14, 1, "$"), LISTINGS_COMP_LABELS(17), LISTINGS_COMP_LABELS(38), LISTINGS_COMP_LABELS(59)

// items 1-11
#define LISTINGS_SUBJECT(T, N, C)                                         \
    G("*** Subject address ***", T, 5, 2, 25, C),                         \
    G("*** Subject city ***", T, 6, 2, 20, C),                            \
    G("*** Subject listing price (when listed) ***", N, 14, 2, 10, C),    \
    G("*** Approximate gross building area ***", T, 15, 1, 12, C),        \
    G("*** Data source ***", T, 16, 1, 12, C),                            \
    G("*** Unit breakdown: total units ***", N, 17, 1, 2, C),             \
    G("*** Unit breakdown: total rooms ***", N, 17, 4, 2, C),             \
    G("*** Unit breakdown: bedrooms ***", N, 17, 7, 2, C),                \
    G("*** Unit breakdown: baths ***", T, 17, 10, 6, C),                  \
    G("*** Approximate year built ***", T, 18, 1, 4, C),                  \
    G("*** Days on market ***", N, 19, 1, 4, C)

// 14 items: rows 0 to 13 of a comparable
#define LISTINGS_COMP(c)                                                           \
    G("*** Address ***", TXT, 11, (c), 20),                                         \
    G("*** City ***", TXT, 12, (c), 20),                                            \
    G("*** Proximity to subject ***", TXT, 13, (c), 20),                            \
    G("*** Unfurnished (U) or furnished (F) ***", CHO, 14, (c) + 1, 1, ENTRY, 0, 1), \
    Q(MEM, 14, (c) + 4, 1, ENTRY),                                                  \
    G("*** Listing price ***", NUM, 14, (c) + 7, 10),                               \
    G("*** Approximate gross building area ***", TXT, 15, (c), 12),                 \
    G("*** Data source ***", TXT, 16, (c), 20),                                     \
    G("*** Unit breakdown: total units ***", NUM, 17, (c), 2),                      \
    G("*** Unit breakdown: total rooms ***", NUM, 17, (c) + 3, 2),                  \
    G("*** Unit breakdown: bedrooms ***", NUM, 17, (c) + 6, 2),                     \
    G("*** Unit breakdown: baths ***", TXT, 17, (c) + 9, 3),                        \
    G("*** Approximate year built ***", TXT, 18, (c), 4),                           \
    G("*** Days on market ***", NUM, 19, (c), 4)

#define LISTINGS_FIELDS(T, N, C) LISTINGS_SUBJECT(T, N, C), LISTINGS_COMP(17), LISTINGS_COMP(38), LISTINGS_COMP(59)

// ---------------------------------------------------------------------------
// Rental data and sales comparison: subject in columns 1-14, comparables at
// 16, 37 and 58, 20 columns each.

#define GRID_HEADERS(row, a, b, c) \
    GL(row, 4, "SUBJECT"), COMP_HEADER(row, 18, a), COMP_HEADER(row, 39, b), COMP_HEADER(row, 60, c)

// Rental data, page 1 (screens 21 and 40): grid rows 9-20.
constexpr page_frame rental_1_frame = {1, 0, 20, 78};

#define RENTAL_1_LABELS(title, subtitle, a, b, c)                                             \
    GT(2, title), GT(3, subtitle), GL(4, 2, "Subject property:"), GRID_HEADERS(10, a, b, c), \
        GL(12, 1, "Address"), GL(14, 1, "Proximity"), GL(15, 1, "Survey date")

// items 1-6
#define RENTAL_1_SUBJECT(T, C)                                                 \
    G("*** Subject address ***", T, 6, 2, 24, C),                              \
    G("*** Subject city ***", T, 7, 2, 24, C),                                 \
    G("*** Lease dates (if available) ***", T, 16, 1, 14, C),                  \
    G("*** Data source ***", T, 17, 1, 14, C),                                 \
    G("*** Rent concessions ***", T, 18, 1, 14, C),                            \
    G("*** Type of property: units, stories, style ***", T, 19, 1, 14, C)

// 8 items
#define RENTAL_1_COMP(c)                                                       \
    G("*** Address ***", TXT, 12, (c), 20),                                    \
    G("*** City ***", TXT, 13, (c), 20),                                       \
    G("*** Proximity to subject ***", TXT, 14, (c), 20),                       \
    G("*** Rent survey date ***", TXT, 15, (c), 10),                           \
    G("*** Lease dates (if available) ***", TXT, 16, (c), 20),                 \
    G("*** Data source ***", TXT, 17, (c), 20),                                \
    G("*** Rent concessions ***", TXT, 18, (c), 20),                           \
    G("*** Type of property: units, stories, style ***", TXT, 19, (c), 20)

#define RENTAL_1_FIELDS(T, C) RENTAL_1_SUBJECT(T, C), RENTAL_1_COMP(16), RENTAL_1_COMP(37), RENTAL_1_COMP(58)

// Rental data, page 2 (screens 22 and 41): grid rows 4-19.
constexpr page_frame rental_2_frame = {1, 0, 19, 78};

#define RENTAL_2_COMP_LABELS(c)                                                                        \
    GL(7, (c), "Un"), GL(7, (c) + 5, "Vac"), GL(7, (c) + 11, "Blt"), GL(10, (c), "$"),                \
        GL(12, (c) + 7, "Sq.Ft."), GL(15, (c) + 14, "$"), GL(16, (c) + 14, "$"), GL(17, (c) + 14, "$"), \
        GL(18, (c) + 14, "$")

#define RENTAL_2_LABELS(title, a, b, c)                                                                  \
    GT(2, title), GT(3, "Description of the properties and unit breakdown"), GRID_HEADERS(5, a, b, c), \
        GL(10, 1, "Total rent"), GL(12, 8, "Sq.Ft."), RENTAL_2_COMP_LABELS(16), RENTAL_2_COMP_LABELS(37), \
        RENTAL_2_COMP_LABELS(58)

#define RENTAL_2_SUBJECT_UNIT(k, T, N, C)                                  \
    G("*** Unit " #k ": total rooms ***", N, 14 + (k), 1, 2, C),           \
    G("*** Unit " #k ": bedrooms ***", N, 14 + (k), 4, 1, C),              \
    G("*** Unit " #k ": baths ***", T, 14 + (k), 6, 3, C),                 \
    G("*** Unit " #k ": size (Sq.Ft.) ***", N, 14 + (k), 10, 5, C)

// items 1-25
#define RENTAL_2_SUBJECT(T, N, C)                                                       \
    G("*** Number of units ***", N, 7, 1, 2, C),                                        \
    G("*** Number of vacant units ***", N, 7, 4, 2, C),                                 \
    G("*** Year built ***", T, 7, 7, 4, C),                                             \
    G("*** Location ***", T, 8, 1, 14, C),                                              \
    G("*** Design and appeal ***", T, 9, 1, 14, C),                                     \
    G("*** Age/condition ***", T, 11, 1, 14, C),                                        \
    G("*** Gross building area (Sq.Ft.) ***", N, 12, 1, 6, C),                          \
    G("*** Basement ***", T, 13, 1, 14, C),                                             \
    G("*** Parking ***", T, 14, 1, 14, C),                                              \
    RENTAL_2_SUBJECT_UNIT(1, T, N, C), RENTAL_2_SUBJECT_UNIT(2, T, N, C),               \
    RENTAL_2_SUBJECT_UNIT(3, T, N, C), RENTAL_2_SUBJECT_UNIT(4, T, N, C)

#define RENTAL_2_COMP_UNIT(k, c)                                           \
    G("*** Unit " #k ": total rooms ***", NUM, 14 + (k), (c), 2),          \
    G("*** Unit " #k ": bedrooms ***", NUM, 14 + (k), (c) + 3, 1),         \
    G("*** Unit " #k ": baths ***", TXT, 14 + (k), (c) + 5, 3),            \
    G("*** Unit " #k ": size (Sq.Ft.) ***", NUM, 14 + (k), (c) + 9, 5),    \
    G("*** Unit " #k ": monthly rent ***", NUM, 14 + (k), (c) + 15, 5)

// 30 items
#define RENTAL_2_COMP(c)                                                        \
    G("*** Number of units ***", NUM, 7, (c) + 2, 2),                           \
    G("*** Number of vacant units ***", NUM, 7, (c) + 8, 2),                    \
    G("*** Year built ***", TXT, 7, (c) + 15, 4),                               \
    G("*** Location ***", TXT, 8, (c), 20),                                     \
    G("*** Design and appeal ***", TXT, 9, (c), 20),                            \
    G("*** Total monthly rent ***", NUM, 10, (c) + 1, 8),                       \
    G("*** Age/condition ***", TXT, 11, (c), 20),                               \
    G("*** Gross building area (Sq.Ft.) ***", NUM, 12, (c), 6),                 \
    G("*** Basement ***", TXT, 13, (c), 20),                                    \
    G("*** Parking ***", TXT, 14, (c), 20),                                     \
    RENTAL_2_COMP_UNIT(1, c), RENTAL_2_COMP_UNIT(2, c), RENTAL_2_COMP_UNIT(3, c), RENTAL_2_COMP_UNIT(4, c)

#define RENTAL_2_FIELDS(T, N, C) RENTAL_2_SUBJECT(T, N, C), RENTAL_2_COMP(16), RENTAL_2_COMP(37), RENTAL_2_COMP(58)

// Rental data, page 3 (screens 23 and 42): grid rows 4-19, one line per row.
constexpr page_frame rental_3_frame = {1, 0, 19, 78};

#define RENTAL_3_LABELS(title, a, b, c)                                                                      \
    GT(2, title), GT(3, "What the rent includes and how the rental compares with the subject"), \
        GRID_HEADERS(5, a, b, c)

// the rows both columns share: rows 0 to 6
#define RENTAL_3_INCLUDED(kind, col, length, colour)                                  \
    G("*** Utilities included in rent ***", kind, 7, col, length, colour),            \
    G("*** Furniture included ***", kind, 8, col, length, colour),                    \
    G("*** Appliances ***", kind, 9, col, length, colour),                            \
    G("*** Heating/cooling ***", kind, 10, col, length, colour),                      \
    G("*** Laundry ***", kind, 11, col, length, colour),                              \
    G("*** Recreation and amenities ***", kind, 12, col, length, colour),             \
    G("*** Other ***", kind, 13, col, length, colour)

// items 1-12
#define RENTAL_3_SUBJECT(T, C)                                  \
    RENTAL_3_INCLUDED(T, 1, 14, C),                             \
    G("*** Remarks, line 1 ***", T, 14, 1, 14, C),              \
    G("*** Remarks, line 2 ***", T, 15, 1, 14, C),              \
    G("*** Remarks, line 3 ***", T, 16, 1, 14, C),              \
    G("*** Remarks, line 4 ***", T, 17, 1, 14, C),              \
    G("*** Remarks, line 5 ***", T, 18, 1, 14, C)

// 12 items
#define RENTAL_3_COMP(c)                                                 \
    RENTAL_3_INCLUDED(TXT, (c), 20, ENTRY),                              \
    G("*** Comparison to subject, line 1 ***", TXT, 14, (c), 20),        \
    G("*** Comparison to subject, line 2 ***", TXT, 15, (c), 20),        \
    G("*** Comparison to subject, line 3 ***", TXT, 16, (c), 20),        \
    G("*** Comparison to subject, line 4 ***", TXT, 17, (c), 20),        \
    G("*** Comparison to subject, line 5 ***", TXT, 18, (c), 20)

#define RENTAL_3_FIELDS(T, C) RENTAL_3_SUBJECT(T, C), RENTAL_3_COMP(16), RENTAL_3_COMP(37), RENTAL_3_COMP(58)

// ---------------------------------------------------------------------------
// Sales comparison. The totals of a comparable (net adjustment, gross and net
// adjustment in percent, adjusted sales price) stand on two rows below the
// grid of pages 2 and 3; page 1 has their labels only, two rows lower than on
// page 2, where the adjustment calculation draws the totals of page 2.

#define SALES_TOTAL_COMP_LABELS(r, c)                                                             \
    GL(r, (c), "Net"), GL(r, (c) + 12, "Gr"), GL(r, (c) + 18, "%"), GL((r) + 1, (c), "Adj"),     \
        GL((r) + 1, (c) + 12, "Nt"), GL((r) + 1, (c) + 18, "%")
#define SALES_TOTAL_LABELS(r)                                                                     \
    GL(r, 2, "Sales price"), SALES_TOTAL_COMP_LABELS(r, 16), SALES_TOTAL_COMP_LABELS(r, 37),     \
        SALES_TOTAL_COMP_LABELS(r, 58)

#define SALES_COMP_TOTALS(r, c)                                                                    \
    Q(CMP, r, (c) + 4, 7, FILLED),          /* net adjustment $ */                               \
    Q(CMP, r, (c) + 14, 4, FILLED),         /* gross adjustment % */                             \
    Q(CMP, (r) + 1, (c) + 14, 4, FILLED),   /* net adjustment % */                               \
    Q(CMP, (r) + 1, (c) + 4, 7, FILLED)     /* adjusted sales price */
// the subject price box (a copy of the subject's sales price), then each comparable's totals
#define SALES_TOTALS(r) \
    Q(CMP, (r) + 1, 2, 12, FILLED), SALES_COMP_TOTALS(r, 16), SALES_COMP_TOTALS(r, 37), SALES_COMP_TOTALS(r, 58)

// Sales comparison, page 1 (screens 28 and 45): grid rows 6-22.
constexpr page_frame sales_1_frame = {1, 0, 22, 78};

#define SALES_1_COMP_LABELS(c)                                                                        \
    GL(12, (c), "U"), GL(12, (c) + 3, "F"), GL(12, (c) + 7, "$"), GL(13, (c), "$"), GL(14, (c), "$"), \
        GL(16, (c), "$"), GL(17, (c), "$")

#define SALES_1_LABELS(title, subtitle, a, b, c)                                                           \
    GL(2, 33, title), GL(3, 33, subtitle), GL(4, 33, "<- Subject property"), GRID_HEADERS(7, a, b, c),    \
        GL(9, 1, "Address"), GL(11, 1, "Proximity"), GL(12, 1, "$"), GL(13, 1, "$"), GL(14, 1, "$"),      \
        GL(16, 1, "$"), GL(17, 1, "$"), SALES_1_COMP_LABELS(16), SALES_1_COMP_LABELS(37),                 \
        SALES_1_COMP_LABELS(58), SALES_TOTAL_LABELS(20)

// items 1-9
#define SALES_1_SUBJECT(T, N, C)                                                     \
    G("*** Subject address ***", T, 3, 2, 26, C),                                    \
    G("*** Subject city ***", T, 4, 2, 21, C),                                       \
    G("*** Sales price ***", N, 12, 2, 11, C),                                       \
    G("*** Sales price per gross building area ***", N, 13, 2, 8, C, 2),             \
    G("*** Gross monthly rent ***", N, 14, 2, 9, C),                                 \
    G("*** Gross rent multiplier ***", N, 15, 2, 7, C, 2),                           \
    G("*** Sales price per unit ***", N, 16, 2, 10, C),                              \
    G("*** Sales price per room ***", N, 17, 2, 10, C),                              \
    G("*** Data source ***", T, 18, 1, 14, C)

// 12 items
#define SALES_1_COMP(c)                                                                  \
    G("*** Address ***", TXT, 9, (c), 20),                                               \
    G("*** City ***", TXT, 10, (c), 20),                                                 \
    G("*** Proximity to subject ***", TXT, 11, (c), 20),                                 \
    G("*** Unfurnished (U) or furnished (F) ***", CHO, 12, (c) + 1, 1, ENTRY, 0, 1),     \
    Q(MEM, 12, (c) + 4, 1, ENTRY),                                                       \
    G("*** Sales price ***", NUM, 12, (c) + 8, 11),                                      \
    G("*** Sales price per gross building area ***", NUM, 13, (c) + 1, 8, ENTRY, 2),     \
    G("*** Gross monthly rent ***", NUM, 14, (c) + 1, 9),                                \
    G("*** Gross rent multiplier ***", NUM, 15, (c) + 1, 7, ENTRY, 2),                   \
    G("*** Sales price per unit ***", NUM, 16, (c) + 1, 10),                             \
    G("*** Sales price per room ***", NUM, 17, (c) + 1, 10),                             \
    G("*** Data source ***", TXT, 18, (c), 20)

#define SALES_1_FIELDS(T, N, C) SALES_1_SUBJECT(T, N, C), SALES_1_COMP(16), SALES_1_COMP(37), SALES_1_COMP(58)

// Sales comparison, page 2 (screens 29 and 46): grid rows 4-20. A description
// and its adjustment share a row; the subject has descriptions only.
constexpr page_frame sales_2_frame = {1, 0, 20, 78};

#define SALES_2_LABELS(title, a, b, c)                                                                       \
    GT(2, title), GT(3, "Description of each sale and its adjustments (+ or -)"), GRID_HEADERS(5, a, b, c), \
        GL(7, 1, "Sales or fin."), GL(8, 1, "concessions"), GL(16, 11, "SF"), GL(16, 25, "SF"),             \
        GL(16, 46, "SF"), GL(16, 67, "SF"), SALES_TOTAL_LABELS(18)

// items 1-8
#define SALES_2_SUBJECT(T, N, C)                                  \
    G("*** Date of sale/time ***", T, 9, 2, 12, C),               \
    G("*** Location ***", T, 10, 2, 12, C),                       \
    G("*** Site/View ***", T, 11, 2, 12, C),                      \
    G("*** Design and appeal ***", T, 12, 2, 12, C),              \
    G("*** Quality of construction ***", T, 13, 2, 12, C),        \
    G("*** Year built ***", T, 14, 2, 12, C),                     \
    G("*** Condition ***", T, 15, 2, 12, C),                      \
    GBA_FIELD(N, 16, 2, 8, C)

#define SALES_PAIR(row, c, description, what) \
    G("*** " description " ***", TXT, row, (c), 12), G("*** Adjustment for " what ": $ or % (+ or -) ***", ADJ, row, (c) + 13, 6)

// 20 items
#define SALES_2_COMP(c)                                                                                     \
    SALES_PAIR(7, c, "Sales or financing concessions, line 1", "sales or financing concessions"),          \
    SALES_PAIR(8, c, "Sales or financing concessions, line 2", "sales or financing concessions"),          \
    SALES_PAIR(9, c, "Date of sale/time", "date of sale/time"),                                             \
    SALES_PAIR(10, c, "Location", "location"),                                                              \
    SALES_PAIR(11, c, "Site/View", "site/view"),                                                            \
    SALES_PAIR(12, c, "Design and appeal", "design and appeal"),                                            \
    SALES_PAIR(13, c, "Quality of construction", "quality of construction"),                                \
    SALES_PAIR(14, c, "Year built", "year built"),                                                          \
    SALES_PAIR(15, c, "Condition", "condition"),                                                            \
    GBA_FIELD(NUM, 16, (c), 8, ENTRY), GBA_FIELD(ADJ, 16, (c) + 13, 6, ENTRY)

// items 1-68 are the grid, 69-81 the totals
#define SALES_2_FIELDS(T, N, C) \
    SALES_2_SUBJECT(T, N, C), SALES_2_COMP(16), SALES_2_COMP(37), SALES_2_COMP(58), SALES_TOTALS(18)

// Sales comparison, page 3 (screens 30 and 47): grid rows 4-21; a unit line of
// the subject has five fields, a comparable's six (the sixth its adjustment).
constexpr page_frame sales_3_frame = {1, 0, 21, 78};

#define SALES_3_LABELS(title, a, b, c)                                                                          \
    GT(2, title), GT(3, "Unit breakdown, further adjustments and adjusted sales prices"), GRID_HEADERS(5, a, b, c), \
        SALES_TOTAL_LABELS(19)

#define SALES_3_SUBJECT_UNIT(k, T, N, C)                                  \
    G("*** Unit " #k ": number of units ***", N, 6 + (k), 2, 1, C),       \
    G("*** Unit " #k ": total rooms ***", N, 6 + (k), 4, 2, C),           \
    G("*** Unit " #k ": bedrooms ***", N, 6 + (k), 7, 1, C),              \
    G("*** Unit " #k ": baths ***", T, 6 + (k), 9, 3, C),                 \
    G("*** Unit " #k ": vacant units ***", N, 6 + (k), 13, 1, C)

// items 1-27
#define SALES_3_SUBJECT(T, N, C)                                                          \
    SALES_3_SUBJECT_UNIT(1, T, N, C), SALES_3_SUBJECT_UNIT(2, T, N, C),                   \
    SALES_3_SUBJECT_UNIT(3, T, N, C), SALES_3_SUBJECT_UNIT(4, T, N, C),                   \
    G("*** Basement description ***", T, 11, 2, 12, C),                                   \
    G("*** Functional utility ***", T, 12, 2, 12, C),                                     \
    G("*** Heating/cooling ***", T, 13, 2, 12, C),                                        \
    G("*** Parking ***", T, 14, 2, 12, C),                                                \
    G("*** Project amenities and fee, line 1 ***", T, 15, 2, 12, C),                      \
    G("*** Project amenities and fee, line 2 ***", T, 16, 2, 12, C),                      \
    G("*** Other ***", T, 17, 2, 12, C)

#define SALES_3_COMP_UNIT(k, c)                                                      \
    G("*** Unit " #k ": number of units ***", NUM, 6 + (k), (c), 1),                 \
    G("*** Unit " #k ": total rooms ***", NUM, 6 + (k), (c) + 2, 2),                 \
    G("*** Unit " #k ": bedrooms ***", NUM, 6 + (k), (c) + 5, 1),                    \
    G("*** Unit " #k ": baths ***", TXT, 6 + (k), (c) + 7, 3),                       \
    G("*** Unit " #k ": vacant units ***", NUM, 6 + (k), (c) + 11, 1),               \
    G("*** Adjustment for unit " #k ": $ or % (+ or -) ***", ADJ, 6 + (k), (c) + 13, 6)

// 38 items
#define SALES_3_COMP(c)                                                                          \
    SALES_3_COMP_UNIT(1, c), SALES_3_COMP_UNIT(2, c), SALES_3_COMP_UNIT(3, c), SALES_3_COMP_UNIT(4, c), \
    SALES_PAIR(11, c, "Basement description", "basement"),                                      \
    SALES_PAIR(12, c, "Functional utility", "functional utility"),                               \
    SALES_PAIR(13, c, "Heating/cooling", "heating/cooling"),                                     \
    SALES_PAIR(14, c, "Parking", "parking"),                                                     \
    SALES_PAIR(15, c, "Project amenities and fee, line 1", "project amenities and fee"),         \
    SALES_PAIR(16, c, "Project amenities and fee, line 2", "project amenities and fee"),         \
    SALES_PAIR(17, c, "Other", "other items")

// items 1-141 are the grid, 142-154 the totals
#define SALES_3_FIELDS(T, N, C) \
    SALES_3_SUBJECT(T, N, C), SALES_3_COMP(16), SALES_3_COMP(37), SALES_3_COMP(58), SALES_TOTALS(19)

}  // namespace form_rows
