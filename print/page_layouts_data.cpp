// The six page layouts of the printed form, laid out on its pages at the page
// image's 104 columns and 85 rows. One row per layout row: page-image row,
// first and last column, format code, screen and item of the field.
#include "print/page_layouts.h"

namespace {

#define R(row, scol, ecol, code, screen, item) FFIELD{row, scol, ecol, code, screen, item}
#define END_ROWS FFIELD{0, 0, 0, fmt_end, 0, 0}

// Page 1: subject, neighborhood, comparable listings 1 to 3, neighborhood reconciliation, site.
const uint8_t page_1_need[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};
const FPAGE page_1_fpage = {page_1_need, 0, 0, 0, 0, 0, nullptr};
const FFIELD page_1_fields[] = {
    //  row scol ecol code scr item
    R(  1,  85,  96,   0,   1,   1),  // 1-1 File No.:
    R(  2,   1,  60,  16,   1,   2),  // 1-2 Property address:
    R(  2,  62,  84,  16,   1,   3),  // 1-3 City:
    R(  3,   1,  37,   0,   1,   4),  // 1-4 County:
    R(  3,  39,  40,   0,   1,   5),  // 1-5 St.:
    R(  3,  42,  51,   0,   1,   6),  // 1-6 Zip:
    R(  4,   1,  62,   0,   1,   7),  // 1-7 Legal descr.:
    R(  4,  64,  88,   0,   1,   8),  // 1-8 Assessor's Parcel No.:
    R(  4,  90,  93,  17,   1,   9),  // 1-9 Tax Year:
    R(  5,   1,   9,   0,   1,  10),  // 1-10 R.E. Taxes $
    R(  5,  11,  21,   0,   1,  11),  // 1-11 Sale Price $
    R(  5,  23,  32,   0,   1,  12),  // 1-12 Date of sale:
    R(  5,  34,  42,   0,   1,  13),  // 1-13 Loan charges to be paid by seller $
    R(  5,  44,  53,  17,   1,  14),  // 1-14 Census Tract:
    R(  8,  17,  17,  11,   1,  15),  // 1-15 Property rights appraised:
    R(  8,  27,  27,  11,   1,  16),  // 1-16
    R(  8,  39,  39,  11,   1,  17),  // 1-17
    R(  8,  51,  51,  11,   1,  18),  // 1-18
    R(  5,  55,  69,  17,   1,  19),  // 1-19 Map Reference:
    R(  6,   1,  66,   0,   1,  20),  // 1-20 Borrower:
    R(  7,   1,  61,   0,   1,  21),  // 1-21 Current Owner:
    R(  9,   1,  66,   0,   1,  22),  // 1-22 Occupant:
    R( 10,   1,  62,   0,   1,  23),  // 1-23 Lender/client:
    R( 11,   1,  65,   0,   1,  24),  // 1-24 Appraiser:
    R(  9,  68,  77,   0,   2,   1),  // 2-1 Date of prior sale:
    R(  9,  79,  88,   0,   2,   2),  // 2-2 Price of prior sale $
    R( 12,   1,  57,   0,   2,   3),  // 2-3 Type of financing:
    R( 12,  59,  64,   0,   2,   4),  // 2-4 Interest rate %
    R( 12,  66,  68,  17,   2,   5),  // 2-5 Term (yrs.):
    R( 13,   1,  58,   0,   2,   6),  // 2-6 Sales concessions:
    R( 14,   1,  57,   0,   2,   7),  // 2-7 Conditions of sale:
    R( 15,   1,  64,   0,   2,   8),  // 2-8 Data source:
    R( 13,  60,  60,  11,   3,   1),  // 3-1 Location
    R( 13,  62,  62,  11,   3,   2),  // 3-2
    R( 13,  64,  64,  11,   3,   3),  // 3-3
    R( 13,  66,  66,  11,   3,   4),  // 3-4 Built up
    R( 13,  68,  68,  11,   3,   5),  // 3-5
    R( 13,  70,  70,  11,   3,   6),  // 3-6
    R( 13,  72,  72,  11,   3,   7),  // 3-7 Growth rate
    R( 13,  74,  74,  11,   3,   8),  // 3-8
    R( 13,  76,  76,  11,   3,   9),  // 3-9
    R( 13,  78,  78,  11,   3,  10),  // 3-10 Property values
    R( 13,  80,  80,  11,   3,  11),  // 3-11
    R( 13,  82,  82,  11,   3,  12),  // 3-12
    R( 13,  84,  84,  11,   3,  13),  // 3-13 Demand/supply
    R( 13,  86,  86,  11,   3,  14),  // 3-14
    R( 13,  88,  88,  11,   3,  15),  // 3-15
    R( 13,  90,  90,  11,   3,  16),  // 3-16 Marketing time
    R( 13,  92,  92,  11,   3,  17),  // 3-17
    R( 13,  94,  94,  11,   3,  18),  // 3-18
    R( 13,  96,  96,  11,   3,  19),  // 3-19
    R( 14,  59,  59,  11,   3,  20),  // 3-20
    R( 14,  61,  61,  11,   3,  21),  // 3-21
    R( 14,  63,  63,  11,   3,  22),  // 3-22
    R( 14,  65,  76,   0,   3,  23),  // 3-23 Type:
    R( 14,  78,  79,   0,   3,  24),  // 3-24 No. stories:
    R( 14,  81,  82,   0,   3,  25),  // 3-25 No. units:
    R( 14,  84,  86,   0,   3,  26),  // 3-26 Age:
    R( 14,  88,  93,   0,   3,  27),  // 3-27 Typical rents $
    R( 15,  66,  71,   0,   3,  28),  // 3-28 to $
    R( 15,  73,  73,  11,   3,  29),  // 3-29
    R( 15,  75,  75,  11,   3,  30),  // 3-30
    R( 15,  77,  77,  11,   3,  31),  // 3-31
    R( 15,  79,  81,   0,   3,  32),  // 3-32 Est. apt. vacancy
    R( 16,   1,   1,  11,   3,  33),  // 3-33
    R( 16,   3,   3,  11,   3,  34),  // 3-34
    R( 16,   5,   5,  11,   3,  35),  // 3-35
    R( 16,   7,  11,   0,   3,  36),  // 3-36 Cond.:
    R( 16,  13,  15,   0,   3,  37),  // 3-37 One family
    R( 16,  17,  19,   0,   3,  38),  // 3-38 2-4 family
    R( 16,  21,  23,   0,   3,  39),  // 3-39 Multi-family
    R( 16,  25,  27,   0,   3,  40),  // 3-40 Commercial
    R( 16,  29,  31,   0,   3,  41),  // 3-41 Industrial
    R( 16,  33,  35,   0,   3,  42),  // 3-42 Vacant
    R( 16,  37,  37,  11,   3,  43),  // 3-43
    R( 16,  39,  39,  11,   3,  44),  // 3-44
    R( 16,  41,  41,  11,   3,  45),  // 3-45
    R( 16,  43,  54,   0,   3,  46),  // 3-46 To:
    R( 16,  56,  67,   0,   3,  47),  // 3-47 To:
    R( 20,   1,   4,   0,   4,   1),  // 4-1 Price $(000)
    R( 20,   6,   9,   0,   4,   2),  // 4-2
    R( 20,  11,  14,   0,   4,   3),  // 4-3
    R( 20,  16,  18,   0,   4,   4),  // 4-4 Age (yrs.)
    R( 20,  20,  22,   0,   4,   5),  // 4-5
    R( 20,  24,  26,   0,   4,   6),  // 4-6
    R( 20,  28,  31,   0,   4,   7),  // 4-7 Price $(000)
    R( 20,  33,  36,   0,   4,   8),  // 4-8
    R( 20,  38,  41,   0,   4,   9),  // 4-9
    R( 20,  43,  45,   0,   4,  10),  // 4-10 Age (yrs.)
    R( 20,  47,  49,   0,   4,  11),  // 4-11
    R( 20,  51,  53,   0,   4,  12),  // 4-12
    R( 15,  83,  94,  11,   4,  13),  // 4-13 Employment stability
    R( 15,  87,  87,  11,   4,  14),  // 4-14
    R( 15,  90,  90,  11,   4,  15),  // 4-15
    R( 15,  94,  94,  11,   4,  16),  // 4-16
    R( 17,  18,  32,  11,   4,  17),  // 4-17 Convenience to employment
    R( 17,  34,  34,  11,   4,  18),  // 4-18
    R( 17,  36,  36,  11,   4,  19),  // 4-19
    R( 17,  38,  38,  11,   4,  20),  // 4-20
    R( 17,  40,  54,  11,   4,  21),  // 4-21 Convenience to shopping
    R( 17,  56,  56,  11,   4,  22),  // 4-22
    R( 17,  58,  58,  11,   4,  23),  // 4-23
    R( 17,  60,  60,  11,   4,  24),  // 4-24
    R( 17,  62,  76,  11,   4,  25),  // 4-25 Convenience to schools
    R( 17,  78,  78,  11,   4,  26),  // 4-26
    R( 17,  80,  80,  11,   4,  27),  // 4-27
    R( 17,  82,  82,  11,   4,  28),  // 4-28
    R( 18,   1,  15,  11,   4,  29),  // 4-29 Adequacy of public transportation
    R( 18,  17,  17,  11,   4,  30),  // 4-30
    R( 18,  19,  19,  11,   4,  31),  // 4-31
    R( 18,  21,  21,  11,   4,  32),  // 4-32
    R( 18,  23,  37,  11,   4,  33),  // 4-33 Recreational facilities
    R( 18,  39,  39,  11,   4,  34),  // 4-34
    R( 18,  41,  41,  11,   4,  35),  // 4-35
    R( 18,  43,  43,  11,   4,  36),  // 4-36
    R( 18,  45,  59,  11,   4,  37),  // 4-37 Adequacy of utilities
    R( 18,  61,  61,  11,   4,  38),  // 4-38
    R( 18,  63,  63,  11,   4,  39),  // 4-39
    R( 18,  65,  65,  11,   4,  40),  // 4-40
    R( 18,  67,  81,  11,   4,  41),  // 4-41 Property compatibility
    R( 18,  83,  83,  11,   4,  42),  // 4-42
    R( 18,  85,  85,  11,   4,  43),  // 4-43
    R( 18,  87,  87,  11,   4,  44),  // 4-44
    R( 19,   1,  15,  11,   4,  45),  // 4-45 Protection from detrimental cond.
    R( 19,  17,  17,  11,   4,  46),  // 4-46
    R( 19,  19,  19,  11,   4,  47),  // 4-47
    R( 19,  21,  21,  11,   4,  48),  // 4-48
    R( 19,  23,  37,  11,   4,  49),  // 4-49 Police and fire protection
    R( 19,  39,  39,  11,   4,  50),  // 4-50
    R( 19,  41,  41,  11,   4,  51),  // 4-51
    R( 19,  43,  43,  11,   4,  52),  // 4-52
    R( 19,  45,  59,  11,   4,  53),  // 4-53 General appearance of properties
    R( 19,  61,  61,  11,   4,  54),  // 4-54
    R( 19,  63,  63,  11,   4,  55),  // 4-55
    R( 19,  65,  65,  11,   4,  56),  // 4-56
    R( 19,  67,  81,  11,   4,  57),  // 4-57 Appeal to market
    R( 19,  83,  83,  11,   4,  58),  // 4-58
    R( 19,  85,  85,  11,   4,  59),  // 4-59
    R( 19,  87,  87,  11,   4,  60),  // 4-60
    R( 19,  89,  89,  11,   4,  61),  // 4-61
    R( 19,  91,  91,  11,   4,  62),  // 4-62
    R( 19,  93,  93,  11,   4,  63),  // 4-63
    R( 28,  24,  96,   0,   5,   1),  // 5-1 Boundaries:
    R( 29,   1,  96,   2,   5,   1),  // 5-1 Boundaries:  (continued)
    R( 30,   1,  96,   2,   5,   1),  // 5-1 Boundaries:  (continued)
    R( 31,   1,  96,   0,   5,   2),  // 5-2 Factors:
    R( 32,   1,  96,   2,   5,   2),  // 5-2 Factors:  (continued)
    R( 33,   1,  96,   2,   5,   2),  // 5-2 Factors:  (continued)
    R( 34,   1,  96,   2,   5,   2),  // 5-2 Factors:  (continued)
    R( 35,   1,  96,   2,   5,   2),  // 5-2 Factors:  (continued)
    R( 36,   3,  27,   0,   6,   1),  // 6-1 Subject address
    R( 37,   3,  22,   0,   6,   2),  // 6-2 Subject city
    R( 41,   3,  12,   0,   6,   3),  // 6-3 Subject listing price (when listed)
    R( 42,   2,  13,   0,   6,   4),  // 6-4 Approximate gross building area
    R( 43,   2,  13,   0,   6,   5),  // 6-5 Data source
    R( 44,   2,   3,   0,   6,   6),  // 6-6 Unit breakdown: total units
    R( 44,   5,   6,   0,   6,   7),  // 6-7 Unit breakdown: total rooms
    R( 44,   8,   9,   0,   6,   8),  // 6-8 Unit breakdown: bedrooms
    R( 44,  11,  16,   0,   6,   9),  // 6-9 Unit breakdown: baths
    R( 45,   2,   5,   0,   6,  10),  // 6-10 Approximate year built
    R( 46,   2,   5,   0,   6,  11),  // 6-11 Days on market
    R( 38,  17,  36,   0,   6,  12),  // 6-12 Address
    R( 39,  17,  36,   0,   6,  13),  // 6-13 City
    R( 40,  17,  36,   0,   6,  14),  // 6-14 Proximity to subject
    R( 41,  19,  19,  11,   6,  15),  // 6-15 Unfurnished (U) or furnished (F)
    R( 41,  22,  22,  11,   6,  16),  // 6-16
    R( 41,  26,  35,   0,   6,  17),  // 6-17 Listing price
    R( 42,  17,  28,   0,   6,  18),  // 6-18 Approximate gross building area
    R( 43,  17,  36,   0,   6,  19),  // 6-19 Data source
    R( 44,  18,  19,   0,   6,  20),  // 6-20 Unit breakdown: total units
    R( 44,  21,  22,   0,   6,  21),  // 6-21 Unit breakdown: total rooms
    R( 44,  25,  26,   0,   6,  22),  // 6-22 Unit breakdown: bedrooms
    R( 44,  28,  30,   0,   6,  23),  // 6-23 Unit breakdown: baths
    R( 45,  17,  20,   0,   6,  24),  // 6-24 Approximate year built
    R( 46,  17,  20,   0,   6,  25),  // 6-25 Days on market
    R( 38,  44,  63,   0,   6,  26),  // 6-26 Address
    R( 39,  44,  63,   0,   6,  27),  // 6-27 City
    R( 40,  44,  63,   0,   6,  28),  // 6-28 Proximity to subject
    R( 41,  45,  45,  11,   6,  29),  // 6-29 Unfurnished (U) or furnished (F)
    R( 41,  49,  49,  11,   6,  30),  // 6-30
    R( 41,  52,  61,   0,   6,  31),  // 6-31 Listing price
    R( 42,  44,  55,   0,   6,  32),  // 6-32 Approximate gross building area
    R( 43,  44,  63,   0,   6,  33),  // 6-33 Data source
    R( 44,  44,  45,   0,   6,  34),  // 6-34 Unit breakdown: total units
    R( 44,  47,  48,   0,   6,  35),  // 6-35 Unit breakdown: total rooms
    R( 44,  51,  52,   0,   6,  36),  // 6-36 Unit breakdown: bedrooms
    R( 44,  55,  57,   0,   6,  37),  // 6-37 Unit breakdown: baths
    R( 45,  44,  47,   0,   6,  38),  // 6-38 Approximate year built
    R( 46,  44,  47,   0,   6,  39),  // 6-39 Days on market
    R( 38,  70,  89,   0,   6,  40),  // 6-40 Address
    R( 39,  70,  89,   0,   6,  41),  // 6-41 City
    R( 40,  70,  89,   0,   6,  42),  // 6-42 Proximity to subject
    R( 41,  71,  71,  11,   6,  43),  // 6-43 Unfurnished (U) or furnished (F)
    R( 41,  75,  75,  11,   6,  44),  // 6-44
    R( 41,  79,  88,   0,   6,  45),  // 6-45 Listing price
    R( 42,  70,  81,   0,   6,  46),  // 6-46 Approximate gross building area
    R( 43,  70,  89,   0,   6,  47),  // 6-47 Data source
    R( 44,  70,  71,   0,   6,  48),  // 6-48 Unit breakdown: total units
    R( 44,  74,  75,   0,   6,  49),  // 6-49 Unit breakdown: total rooms
    R( 44,  77,  78,   0,   6,  50),  // 6-50 Unit breakdown: bedrooms
    R( 44,  81,  83,   0,   6,  51),  // 6-51 Unit breakdown: baths
    R( 45,  70,  73,   0,   6,  52),  // 6-52 Approximate year built
    R( 46,  70,  73,   0,   6,  53),  // 6-53 Days on market
    R( 52,   1,  96,   0,   7,   1),  // 7-1 Comments:
    R( 53,   1,  96,   2,   7,   1),  // 7-1 Comments:  (continued)
    R( 54,   1,  72,   2,   7,   1),  // 7-1 Comments:  (continued)
    R( 55,   1,  96,   0,   8,   1),  // 8-1 Comments:
    R( 56,   1,  96,   2,   8,   1),  // 8-1 Comments:  (continued)
    R( 57,   1,  96,   2,   8,   1),  // 8-1 Comments:  (continued)
    R( 58,   1,  96,   2,   8,   1),  // 8-1 Comments:  (continued)
    R( 59,   1,  96,   2,   8,   1),  // 8-1 Comments:  (continued)
    R( 60,   1,  96,   2,   8,   1),  // 8-1 Comments:  (continued)
    R( 61,   1,  39,   2,   8,   1),  // 8-1 Comments:  (continued)
    R( 62,   1,  54,   0,   9,   1),  // 9-1 Dimensions:
    R( 62,  56,  93,   0,   9,   2),  // 9-2 Site area:
    R( 62,  95,  95,  11,   9,   3),  // 9-3 Corner lot:
    R( 63,   1,   1,  11,   9,   4),  // 9-4
    R( 63,   3,  18,   0,   9,   5),  // 9-5 Zoning classification:
    R( 63,  20,  20,  11,   9,   6),  // 9-6 Zoning compliance:
    R( 63,  22,  22,  11,   9,   7),  // 9-7
    R( 63,  24,  24,  11,   9,   8),  // 9-8
    R( 63,  26,  26,  11,   9,   9),  // 9-9
    R( 63,  28,  28,  11,   9,  10),  // 9-10 Highest & best use as improved:
    R( 63,  30,  30,  11,   9,  11),  // 9-11
    R( 63,  32,  49,   0,   9,  12),  // 9-12
    R( 63,  51,  92,   0,   9,  13),  // 9-13
    R( 63,  94,  94,  11,   9,  14),  // 9-14 Electricity
    R( 64,   1,  17,   0,   9,  15),  // 9-15
    R( 64,  19,  19,  11,   9,  16),  // 9-16 Gas
    R( 64,  21,  37,   0,   9,  17),  // 9-17
    R( 64,  39,  39,  11,   9,  18),  // 9-18 Water
    R( 64,  41,  57,   0,   9,  19),  // 9-19
    R( 64,  59,  59,  11,   9,  20),  // 9-20 Sanitary sewer
    R( 64,  61,  77,   0,   9,  21),  // 9-21
    R( 64,  79,  79,  11,   9,  22),  // 9-22 Storm sewer
    R( 65,   1,  17,   0,   9,  23),  // 9-23
    R( 65,  19,  19,  11,   9,  24),  // 9-24 Street
    R( 65,  21,  21,  11,   9,  25),  // 9-25 Curb/gutter
    R( 65,  23,  23,  11,   9,  26),  // 9-26 Sidewalk
    R( 65,  25,  25,  11,   9,  27),  // 9-27 Street lights
    R( 65,  27,  27,  11,   9,  28),  // 9-28 Alley
    R( 65,  29,  42,   0,   9,  29),  // 9-29 Topography:
    R( 65,  44,  57,   0,   9,  30),  // 9-30 Size/shape:
    R( 65,  59,  72,  11,   9,  31),  // 9-31 Drainage:
    R( 65,  74,  74,  11,   9,  32),  // 9-32
    R( 65,  76,  89,  11,   9,  33),  // 9-33 Landscaping:
    R( 65,  91,  91,  11,   9,  34),  // 9-34
    R( 65,  93,  93,  11,   9,  35),  // 9-35 Apparent easements:
    R( 65,  95,  95,  11,   9,  36),  // 9-36 FEMA Special Flood Hazard Area:
    R( 66,   1,   1,  11,   9,  37),  // 9-37
    R( 66,   3,   8,   0,   9,  38),  // 9-38 FEMA Zone:
    R( 72,   1,  10,   0,  10,   1),  // 10-1 FEMA Map Date:
    R( 72,  12,  35,   0,  10,   2),  // 10-2 FEMA Map No.:
    R( 72,  37,  37,  11,  10,   3),  // 10-3 Special assessments:
    R( 72,  39,  39,  11,  10,   4),  // 10-4
    R( 73,   1,  70,   0,  10,   5),  // 10-5 View:
    R( 73,  72,  72,  11,  10,   6),  // 10-6 Slide areas:
    R( 73,  74,  74,  11,  10,   7),  // 10-7 Street maintenance:
    R( 73,  76,  76,  11,  10,   8),  // 10-8
    R( 73,  78,  78,  11,  10,   9),  // 10-9 Private road agreement:
    R( 73,  80,  80,  11,  10,  10),  // 10-10 Utility easements:
    R( 73,  82,  82,  11,  10,  11),  // 10-11
    R( 73,  84,  84,  11,  10,  12),  // 10-12 Encroachments:
    R( 73,  86,  86,  11,  10,  13),  // 10-13
    R( 75,   1,  96,   0,  11,   1),  // 11-1 Comments:
    R( 76,   1,  96,   2,  11,   1),  // 11-1 Comments:  (continued)
    R( 77,   1,  96,   2,  11,   1),  // 11-1 Comments:  (continued)
    R( 78,   1,  24,   2,  11,   1),  // 11-1 Comments:  (continued)
    END_ROWS,
};

// Page 2: description of improvements with the unit breakdown, comments, cost approach.
const uint8_t page_2_need[] = {1, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0};
const FPAGE page_2_fpage = {page_2_need, 0, 0, 0, 0, 0, nullptr};
const FFIELD page_2_fields[] = {
    //  row scol ecol code scr item
    R(  1,  85,  96,   0,   1,   1),  // 1-1 File No.:
    R(  2,   1,   2,   0,  12,   1),  // 12-1 No. of units:
    R(  2,   4,   5,   0,  12,   2),  // 12-2 No. of stories:
    R(  2,   7,  16,   0,  12,   3),  // 12-3 Type (det./att.):
    R(  2,  18,  19,   0,  12,   4),  // 12-4 No. of buildings:
    R(  2,  21,  34,   0,  12,   5),  // 12-5 Design (style):
    R(  2,  36,  36,  11,  12,   6),  // 12-6
    R(  2,  38,  38,  11,  12,   7),  // 12-7
    R(  2,  40,  53,   0,  12,   8),  // 12-8 Year Built:
    R(  2,  55,  68,   0,  12,   9),  // 12-9 Effective age (yrs.)
    R(  2,  70,  89,   0,  12,  10),  // 12-10 Foundation:
    R(  3,   1,  20,   0,  12,  11),  // 12-11 Exterior walls:
    R(  3,  22,  41,   0,  12,  12),  // 12-12 Roof surface:
    R(  3,  43,  62,   0,  12,  13),  // 12-13 Gutters & dwnspts.:
    R(  3,  64,  83,   0,  12,  14),  // 12-14 Window type:
    R(  3,  85,  85,  11,  12,  15),  // 12-15 Storm sash:
    R(  3,  87,  87,  11,  12,  16),  // 12-16 Screens:
    R(  3,  89,  89,  11,  12,  17),  // 12-17 Manufactured housing:
    R(  3,  91,  91,  11,  12,  18),  // 12-18
    R(  3,  93,  93,  11,  12,  19),  // 12-19 Slab:
    R(  3,  95,  95,  11,  12,  20),  // 12-20 Crawl space:
    R(  4,   1,   1,  11,  12,  21),  // 12-21 Sump pump:
    R(  4,   3,   3,  11,  12,  22),  // 12-22 Dampness:
    R(  4,   5,   5,  11,  12,  23),  // 12-23 Settlement:
    R(  4,   7,   7,  11,  12,  24),  // 12-24 Infestation:
    R(  4,   9,  12,   0,  12,  25),  // 12-25 Basement %:
    R(  4,  14,  27,   0,  12,  26),  // 12-26 Basement finish:
    R(  4,  29,  33,   0,  12,  27),  // 12-27 Area Sq.Ft.:
    R(  4,  35,  35,  11,  12,  28),  // 12-28 Ceiling:
    R(  4,  37,  37,  11,  12,  29),  // 12-29 Walls:
    R(  4,  39,  39,  11,  12,  30),  // 12-30 Floor:
    R(  4,  41,  41,  11,  12,  31),  // 12-31 Outside entry:
    R(  4,  43,  43,  11,  12,  32),  // 12-32 Roof
    R(  4,  45,  45,  11,  12,  33),  // 12-33 Ceiling
    R(  4,  47,  47,  11,  12,  34),  // 12-34 Walls
    R(  4,  49,  49,  11,  12,  35),  // 12-35 Floor
    R(  4,  51,  51,  11,  12,  36),  // 12-36 None
    R(  4,  53,  61,   0,  12,  37),  // 12-37 Adequacy:
    R(  4,  63,  78,   0,  12,  38),  // 12-38 Energy efficient items:
    R(  5,   1,  40,   0,  12,  39),  // 12-39
    R(  5,  42,  59,  11,  12,  40),  // 12-40 Condition (good/fair):
    R(  5,  61,  61,  11,  12,  41),  // 12-41
    R( 12,   1,   1,   0,  13,   1),  // 13-1
    R( 12,   3,   3,   0,  13,   2),  // 13-2
    R( 14,  14,  17,  18,  13,   3),  // 13-3
    R( 14,  21,  24,  18,  13,   4),  // 13-4
    R( 14,  27,  30,  18,  13,   5),  // 13-5
    R( 14,  33,  36,  18,  13,   6),  // 13-6
    R( 14,  40,  43,  18,  13,   7),  // 13-7
    R( 14,  46,  49,  18,  13,   8),  // 13-8
    R( 12,   5,   5,   0,  13,   9),  // 13-9
    R( 12,   7,  11,   0,  13,  10),  // 13-10
    R( 14,  69,  69,  11,  13,  11),  // 13-11
    R( 12,  13,  17,   0,  13,  12),  // 13-12
    R( 12,  19,  25,   0,  13,  13),  // 13-13
    R( 12,  27,  33,   0,  13,  14),  // 13-14
    R( 12,  35,  35,   0,  13,  15),  // 13-15
    R( 12,  37,  37,   0,  13,  16),  // 13-16
    R( 15,  14,  17,  18,  13,  17),  // 13-17
    R( 15,  21,  24,  18,  13,  18),  // 13-18
    R( 15,  27,  30,  18,  13,  19),  // 13-19
    R( 15,  33,  36,  18,  13,  20),  // 13-20
    R( 15,  40,  43,  18,  13,  21),  // 13-21
    R( 15,  46,  49,  18,  13,  22),  // 13-22
    R( 12,  39,  39,   0,  13,  23),  // 13-23
    R( 12,  41,  45,   0,  13,  24),  // 13-24
    R( 15,  69,  69,  11,  13,  25),  // 13-25
    R( 12,  47,  51,   0,  13,  26),  // 13-26
    R( 12,  53,  59,   0,  13,  27),  // 13-27
    R( 12,  61,  67,   0,  13,  28),  // 13-28
    R( 12,  69,  69,   0,  13,  29),  // 13-29
    R( 12,  71,  71,   0,  13,  30),  // 13-30
    R( 16,  14,  17,  18,  13,  31),  // 13-31
    R( 16,  21,  24,  18,  13,  32),  // 13-32
    R( 16,  27,  30,  18,  13,  33),  // 13-33
    R( 16,  33,  36,  18,  13,  34),  // 13-34
    R( 16,  40,  43,  18,  13,  35),  // 13-35
    R( 16,  46,  49,  18,  13,  36),  // 13-36
    R( 12,  73,  73,   0,  13,  37),  // 13-37
    R( 12,  75,  79,   0,  13,  38),  // 13-38
    R( 16,  69,  69,  11,  13,  39),  // 13-39
    R( 12,  81,  85,   0,  13,  40),  // 13-40
    R( 12,  87,  93,   0,  13,  41),  // 13-41
    R( 13,   1,   7,   0,  13,  42),  // 13-42
    R( 13,   9,   9,   0,  13,  43),  // 13-43
    R( 13,  11,  11,   0,  13,  44),  // 13-44
    R( 17,  14,  17,  18,  13,  45),  // 13-45
    R( 17,  21,  24,  18,  13,  46),  // 13-46
    R( 17,  27,  30,  18,  13,  47),  // 13-47
    R( 17,  33,  36,  18,  13,  48),  // 13-48
    R( 17,  40,  43,  18,  13,  49),  // 13-49
    R( 17,  46,  49,  18,  13,  50),  // 13-50
    R( 13,  13,  13,   0,  13,  51),  // 13-51
    R( 13,  15,  19,   0,  13,  52),  // 13-52
    R( 17,  69,  69,  11,  13,  53),  // 13-53
    R( 13,  21,  25,   0,  13,  54),  // 13-54
    R( 13,  27,  33,   0,  13,  55),  // 13-55
    R( 13,  35,  41,   0,  13,  56),  // 13-56
    R( 13,  43,  45,   0,  13,  57),  // 13-57 Rooms:
    R( 13,  47,  49,   0,  13,  58),  // 13-58 Bedroom(s):
    R( 13,  51,  56,   0,  13,  59),  // 13-59 Bath(s):
    R( 13,  58,  63,   0,  13,  60),  // 13-60 Square feet of gross building area (GBA)
    R( 21,   1,  12,   0,  14,   1),  // 14-1 Floors:
    R( 21,  14,  25,   0,  14,   2),  // 14-2 Walls:
    R( 21,  27,  38,   0,  14,   3),  // 14-3 Trim/finish:
    R( 21,  40,  51,   0,  14,   4),  // 14-4 Bath floor:
    R( 21,  53,  64,   0,  14,   5),  // 14-5 Bath wainscot:
    R( 21,  66,  77,   0,  14,   6),  // 14-6 Doors:
    R( 21,  79,  79,  11,  14,   7),  // 14-7 Fireplace(s):
    R( 21,  81,  92,   0,  14,   8),  // 14-8 Closets:
    R( 21,  94,  94,  11,  14,   9),  // 14-9 Stairs:
    R( 22,   1,  12,   0,  14,  10),  // 14-10 Kitchen cab.:
    R( 22,  14,  20,   0,  14,  11),  // 14-11 Type:
    R( 22,  22,  28,   0,  14,  12),  // 14-12 Fuel:
    R( 22,  30,  36,   0,  14,  13),  // 14-13 Cond.:
    R( 22,  38,  44,   0,  14,  14),  // 14-14 Adeq.:
    R( 22,  46,  52,   0,  14,  15),  // 14-15 Central:
    R( 22,  54,  60,   0,  14,  16),  // 14-16 Other:
    R( 22,  62,  68,  11,  14,  17),  // 14-17 Adequacy:
    R( 22,  70,  70,  11,  14,  18),  // 14-18
    R( 22,  72,  72,  11,  14,  19),  // 14-19
    R( 22,  74,  74,  11,  14,  20),  // 14-20
    R( 22,  76,  76,  11,  14,  21),  // 14-21
    R( 22,  78,  78,  11,  14,  22),  // 14-22
    R( 22,  80,  80,  11,  14,  23),  // 14-23
    R( 22,  82,  82,  11,  14,  24),  // 14-24
    R( 22,  84,  84,  11,  14,  25),  // 14-25
    R( 22,  86,  86,  11,  14,  26),  // 14-26
    R( 22,  88,  88,  11,  14,  27),  // 14-27
    R( 22,  90,  90,  11,  14,  28),  // 14-28
    R( 22,  92,  92,  11,  14,  29),  // 14-29
    R( 22,  94,  94,  11,  14,  30),  // 14-30
    R( 22,  96,  96,  11,  14,  31),  // 14-31
    R( 23,   1,   1,  11,  14,  32),  // 14-32
    R( 23,   3,   3,  11,  14,  33),  // 14-33
    R( 23,   5,   5,  11,  14,  34),  // 14-34
    R( 23,   7,   7,  11,  14,  35),  // 14-35
    R( 23,   9,  63,   0,  14,  36),  // 14-36 Additional features:
    R( 23,  65,  66,   0,  14,  37),  // 14-37 No. cars:
    R( 23,  68,  68,  11,  14,  38),  // 14-38
    R( 23,  70,  70,  11,  14,  39),  // 14-39
    R( 23,  72,  72,  11,  14,  40),  // 14-40
    R( 23,  74,  74,  11,  14,  41),  // 14-41
    R( 24,   1,  25,  11,  14,  42),  // 14-42 Adequacy:
    R( 24,  27,  27,  11,  14,  43),  // 14-43
    R( 24,  29,  29,  11,  14,  44),  // 14-44 Driveway:
    R( 24,  31,  95,   0,  14,  45),  // 14-45 Condition:
    R( 31,   1,  42,  11,  15,   1),  // 15-1 Quality of construction
    R( 31,  44,  44,  11,  15,   2),  // 15-2
    R( 31,  46,  46,  11,  15,   3),  // 15-3
    R( 31,  48,  48,  11,  15,   4),  // 15-4
    R( 31,  50,  91,  11,  15,   5),  // 15-5 Condition of improvements
    R( 31,  93,  93,  11,  15,   6),  // 15-6
    R( 31,  95,  95,  11,  15,   7),  // 15-7
    R( 32,   1,   1,  11,  15,   8),  // 15-8
    R( 32,   3,  44,  11,  15,   9),  // 15-9 Room sizes/layout
    R( 32,  46,  46,  11,  15,  10),  // 15-10
    R( 32,  48,  48,  11,  15,  11),  // 15-11
    R( 32,  50,  50,  11,  15,  12),  // 15-12
    R( 32,  52,  93,  11,  15,  13),  // 15-13 Closets and storage
    R( 32,  95,  95,  11,  15,  14),  // 15-14
    R( 33,   1,   1,  11,  15,  15),  // 15-15
    R( 33,   3,   3,  11,  15,  16),  // 15-16
    R( 33,   5,  46,  11,  15,  17),  // 15-17 Energy efficiency
    R( 33,  48,  48,  11,  15,  18),  // 15-18
    R( 33,  50,  50,  11,  15,  19),  // 15-19
    R( 33,  52,  52,  11,  15,  20),  // 15-20
    R( 33,  54,  95,  11,  15,  21),  // 15-21 Plumbing-adequacy & condition
    R( 34,   1,   1,  11,  15,  22),  // 15-22
    R( 34,   3,   3,  11,  15,  23),  // 15-23
    R( 34,   5,   5,  11,  15,  24),  // 15-24
    R( 34,   7,  48,  11,  15,  25),  // 15-25 Electrical-adequacy & condition
    R( 34,  50,  50,  11,  15,  26),  // 15-26
    R( 34,  52,  52,  11,  15,  27),  // 15-27
    R( 34,  54,  54,  11,  15,  28),  // 15-28
    R( 35,   1,  42,  11,  15,  29),  // 15-29 Kitchen cabinets-adequacy & cond.
    R( 35,  44,  44,  11,  15,  30),  // 15-30
    R( 35,  46,  46,  11,  15,  31),  // 15-31
    R( 35,  48,  48,  11,  15,  32),  // 15-32
    R( 35,  50,  91,  11,  15,  33),  // 15-33 Compatibility to neighborhood
    R( 35,  93,  93,  11,  15,  34),  // 15-34
    R( 35,  95,  95,  11,  15,  35),  // 15-35
    R( 36,   1,   1,  11,  15,  36),  // 15-36
    R( 36,   3,  44,  11,  15,  37),  // 15-37 Appeal & marketability
    R( 36,  46,  46,  11,  15,  38),  // 15-38
    R( 36,  48,  48,  11,  15,  39),  // 15-39
    R( 36,  50,  50,  11,  15,  40),  // 15-40
    R( 36,  52,  62,   0,  15,  41),  // 15-41 Estimated remaining economic life:
    R( 38,   1,  96,   0,  16,   1),  // 16-1 Comments:
    R( 39,   1,  96,   2,  16,   1),  // 16-1 Comments:  (continued)
    R( 40,   1,  96,   2,  16,   1),  // 16-1 Comments:  (continued)
    R( 41,   1,  96,   2,  16,   1),  // 16-1 Comments:  (continued)
    R( 42,   1,  96,   2,  16,   1),  // 16-1 Comments:  (continued)
    R( 43,   1,  96,   2,  16,   1),  // 16-1 Comments:  (continued)
    R( 44,   1,  96,   2,  16,   1),  // 16-1 Comments:  (continued)
    R( 45,   1,  96,   2,  16,   1),  // 16-1 Comments:  (continued)
    R( 46,   1,  55,   2,  16,   1),  // 16-1 Comments:  (continued)
    R( 47,   1,  96,   0,  17,   1),  // 17-1 Depreciation comments:
    R( 48,   1,  96,   2,  17,   1),  // 17-1 Depreciation comments:  (continued)
    R( 49,   1,  96,   2,  17,   1),  // 17-1 Depreciation comments:  (continued)
    R( 50,   1,  96,   2,  17,   1),  // 17-1 Depreciation comments:  (continued)
    R( 51,   1,  96,   2,  17,   1),  // 17-1 Depreciation comments:  (continued)
    R( 52,   1,  96,   2,  17,   1),  // 17-1 Depreciation comments:  (continued)
    R( 53,   1,  60,   2,  17,   1),  // 17-1 Depreciation comments:  (continued)
    R( 54,   1,  96,   0,  18,   1),  // 18-1 Adverse environmental conditions:
    R( 55,   1,  96,   2,  18,   1),  // 18-1 Adverse environmental conditions:  (continued)
    R( 56,   1,  96,   2,  18,   1),  // 18-1 Adverse environmental conditions:  (continued)
    R( 57,   1,  96,   2,  18,   1),  // 18-1 Adverse environmental conditions:  (continued)
    R( 58,   1,  96,   2,  18,   1),  // 18-1 Adverse environmental conditions:  (continued)
    R( 59,   1,  96,   2,  18,   1),  // 18-1 Adverse environmental conditions:  (continued)
    R( 60,   1,  60,   2,  18,   1),  // 18-1 Adverse environmental conditions:  (continued)
    R( 61,  54,  63,   0,  19,   1),  // 19-1 Living area
    R( 61,  65,  72,   0,  19,   2),  // 19-2 @ $
    R( 61,  74,  85,   0,  19,   3),  // 19-3 = $
    R( 61,  87,  96,   0,  19,   4),  // 19-4 Basement
    R( 62,  54,  61,   0,  19,   5),  // 19-5 @ $
    R( 62,  63,  74,   0,  19,   6),  // 19-6 = $
    R( 62,  76,  85,   0,  19,   7),  // 19-7 Garage/carport
    R( 62,  87,  94,   0,  19,   8),  // 19-8 @ $
    R( 63,  54,  65,   0,  19,   9),  // 19-9 = $
    R( 63,  67,  76,   0,  19,  10),  // 19-10 Other area
    R( 63,  78,  85,   0,  19,  11),  // 19-11 @ $
    R( 64,  54,  65,   0,  19,  12),  // 19-12 = $
    R( 64,  67,  96,   0,  19,  13),  // 19-13 Extras:
    R( 65,  54,  65,   0,  19,  14),  // 19-14 $
    R( 65,  67,  96,   0,  19,  15),  // 19-15
    R( 66,  54,  65,   0,  19,  16),  // 19-16 $
    R( 66,  67,  96,   0,  19,  17),  // 19-17
    R( 67,  54,  65,   0,  19,  18),  // 19-18 $
    R( 67,  67,  80,   0,  19,  19),  // 19-19 Special Energy Efficient Items:
    R( 67,  82,  93,   0,  19,  20),  // 19-20 $
    R( 68,  54,  76,   0,  19,  21),  // 19-21 Porches, Patios, etc.:
    R( 68,  78,  89,   0,  19,  22),  // 19-22 $
    R( 69,  54,  65,   0,  19,  23),  // 19-23 Total Estimated Cost New
    R( 74,  55,  55,   1,  19,  24),  // 19-24 Enter:
    R( 74,  57,  57,   1,  19,  25),  // 19-25
    R( 74,  59,  59,   1,  19,  26),  // 19-26 Print:
    R( 74,  61,  61,   1,  19,  27),  // 19-27
    R( 74,  63,  63,   1,  19,  28),  // 19-28
    R( 72,  60,  66,  14,  19,  29),  // 19-29 Less depreciation %
    R( 72,  68,  74,  14,  19,  30),  // 19-30
    R( 72,  76,  82,  14,  19,  31),  // 19-31
    R( 73,  60,  66,  59,  19,  32),  // 19-32 Less depreciation $
    R( 73,  68,  74,  59,  19,  33),  // 19-33
    R( 73,  76,  82,  59,  19,  34),  // 19-34
    R( 69,  67,  78,   0,  19,  35),  // 19-35 =
    R( 69,  80,  91,   0,  19,  36),  // 19-36 Depreciated Value of Improvements:
    R( 70,  54,  65,   0,  19,  37),  // 19-37 Site Imp. "as is" (driveway, landscaping
    R( 70,  67,  78,   0,  19,  38),  // 19-38 ESTIMATED SITE VALUE:
    R( 70,  80,  91,   0,  19,  39),  // 19-39 INDICATED VALUE BY COST APPROACH
    R( 61,   1,  52,   0,  20,   3),  // 20-3 Comments:
    R( 62,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 63,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 64,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 65,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 66,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 67,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 68,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 69,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 70,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 71,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 72,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 73,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 74,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 75,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 76,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 77,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    R( 78,   1,  52,   2,  20,   3),  // 20-3 Comments:  (continued)
    END_ROWS,
};

// Page 3: comparable rental data, its comments, rent schedule.
const uint8_t page_3_need[] = {1, 21, 22, 23, 24, 25, 26, 27, 0};
const FPAGE page_3_fpage = {page_3_need, 0, 0, 0, 0, 0, nullptr};
const FFIELD page_3_fields[] = {
    //  row scol ecol code scr item
    R(  1,  85,  96,   0,   1,   1),  // 1-1 File No.:
    R(  2,   3,  26,   0,  21,   1),  // 21-1 Subject address
    R(  3,   3,  26,   0,  21,   2),  // 21-2 Subject city
    R(  8,   2,  15,   0,  21,   3),  // 21-3 Lease dates (if available)
    R(  9,   2,  15,   0,  21,   4),  // 21-4 Data source
    R( 10,   2,  15,   0,  21,   5),  // 21-5 Rent concessions
    R( 11,   2,  15,   0,  21,   6),  // 21-6 Type of property: units, stories, style
    R(  4,  20,  39,   0,  21,   7),  // 21-7 Address
    R(  5,  20,  39,   0,  21,   8),  // 21-8 City
    R(  6,  20,  39,   0,  21,   9),  // 21-9 Proximity to subject
    R(  7,  20,  29,   0,  21,  10),  // 21-10 Rent survey date
    R(  8,  20,  39,   0,  21,  11),  // 21-11 Lease dates (if available)
    R(  9,  20,  39,   0,  21,  12),  // 21-12 Data source
    R( 10,  20,  39,   0,  21,  13),  // 21-13 Rent concessions
    R( 11,  20,  39,   0,  21,  14),  // 21-14 Type of property: units, stories, style
    R(  4,  45,  64,   0,  21,  15),  // 21-15 Address
    R(  5,  45,  64,   0,  21,  16),  // 21-16 City
    R(  6,  45,  64,   0,  21,  17),  // 21-17 Proximity to subject
    R(  7,  45,  54,   0,  21,  18),  // 21-18 Rent survey date
    R(  8,  45,  64,   0,  21,  19),  // 21-19 Lease dates (if available)
    R(  9,  45,  64,   0,  21,  20),  // 21-20 Data source
    R( 10,  45,  64,   0,  21,  21),  // 21-21 Rent concessions
    R( 11,  45,  64,   0,  21,  22),  // 21-22 Type of property: units, stories, style
    R(  4,  70,  89,   0,  21,  23),  // 21-23 Address
    R(  5,  70,  89,   0,  21,  24),  // 21-24 City
    R(  6,  70,  89,   0,  21,  25),  // 21-25 Proximity to subject
    R(  7,  70,  79,   0,  21,  26),  // 21-26 Rent survey date
    R(  8,  70,  89,   0,  21,  27),  // 21-27 Lease dates (if available)
    R(  9,  70,  89,   0,  21,  28),  // 21-28 Data source
    R( 10,  70,  89,   0,  21,  29),  // 21-29 Rent concessions
    R( 11,  70,  89,   0,  21,  30),  // 21-30 Type of property: units, stories, style
    R( 14,   2,   3,  17,  22,   1),  // 22-1 Number of units
    R( 14,   5,   6,  17,  22,   2),  // 22-2 Number of vacant units
    R( 14,   9,  12,   0,  22,   3),  // 22-3 Year built
    R( 15,   2,  15,   0,  22,   4),  // 22-4 Location
    R( 16,   2,  15,   0,  22,   5),  // 22-5 Design and appeal
    R( 18,   2,  15,   0,  22,   6),  // 22-6 Age/condition
    R( 19,   2,   7,   0,  22,   7),  // 22-7 Gross building area (Sq.Ft.)
    R( 20,   2,  15,   0,  22,   8),  // 22-8 Basement
    R( 21,   2,  15,   0,  22,   9),  // 22-9 Parking
    R( 22,   2,   3,   0,  22,  10),  // 22-10 Unit 1: total rooms
    R( 22,   5,   5,   0,  22,  11),  // 22-11 Unit 1: bedrooms
    R( 22,   8,  10,   0,  22,  12),  // 22-12 Unit 1: baths
    R( 22,  13,  17,   0,  22,  13),  // 22-13 Unit 1: size (Sq.Ft.)
    R( 23,   2,   3,   0,  22,  14),  // 22-14 Unit 2: total rooms
    R( 23,   5,   5,   0,  22,  15),  // 22-15 Unit 2: bedrooms
    R( 23,   8,  10,   0,  22,  16),  // 22-16 Unit 2: baths
    R( 23,  13,  17,   0,  22,  17),  // 22-17 Unit 2: size (Sq.Ft.)
    R( 24,   2,   3,   0,  22,  18),  // 22-18 Unit 3: total rooms
    R( 24,   5,   5,   0,  22,  19),  // 22-19 Unit 3: bedrooms
    R( 24,   8,  10,   0,  22,  20),  // 22-20 Unit 3: baths
    R( 24,  13,  17,   0,  22,  21),  // 22-21 Unit 3: size (Sq.Ft.)
    R( 25,   2,   3,   0,  22,  22),  // 22-22 Unit 4: total rooms
    R( 25,   5,   5,   0,  22,  23),  // 22-23 Unit 4: bedrooms
    R( 25,   8,  10,   0,  22,  24),  // 22-24 Unit 4: baths
    R( 25,  13,  17,   0,  22,  25),  // 22-25 Unit 4: size (Sq.Ft.)
    R( 14,  22,  23,  17,  22,  26),  // 22-26 Number of units
    R( 14,  29,  30,  17,  22,  27),  // 22-27 Number of vacant units
    R( 14,  38,  41,   0,  22,  28),  // 22-28 Year built
    R( 15,  20,  39,   0,  22,  29),  // 22-29 Location
    R( 16,  20,  39,   0,  22,  30),  // 22-30 Design and appeal
    R( 17,  21,  28,   0,  22,  31),  // 22-31 Total monthly rent
    R( 18,  20,  39,   0,  22,  32),  // 22-32 Age/condition
    R( 19,  20,  25,   0,  22,  33),  // 22-33 Gross building area (Sq.Ft.)
    R( 20,  20,  39,   0,  22,  34),  // 22-34 Basement
    R( 21,  20,  39,   0,  22,  35),  // 22-35 Parking
    R( 22,  20,  21,   0,  22,  36),  // 22-36 Unit 1: total rooms
    R( 22,  23,  23,   0,  22,  37),  // 22-37 Unit 1: bedrooms
    R( 22,  26,  28,   0,  22,  38),  // 22-38 Unit 1: baths
    R( 22,  31,  35,   0,  22,  39),  // 22-39 Unit 1: size (Sq.Ft.)
    R( 22,  38,  42,   0,  22,  40),  // 22-40 Unit 1: monthly rent
    R( 23,  20,  21,   0,  22,  41),  // 22-41 Unit 2: total rooms
    R( 23,  23,  23,   0,  22,  42),  // 22-42 Unit 2: bedrooms
    R( 23,  26,  28,   0,  22,  43),  // 22-43 Unit 2: baths
    R( 23,  31,  35,   0,  22,  44),  // 22-44 Unit 2: size (Sq.Ft.)
    R( 23,  38,  42,   0,  22,  45),  // 22-45 Unit 2: monthly rent
    R( 24,  20,  21,   0,  22,  46),  // 22-46 Unit 3: total rooms
    R( 24,  23,  23,   0,  22,  47),  // 22-47 Unit 3: bedrooms
    R( 24,  26,  28,   0,  22,  48),  // 22-48 Unit 3: baths
    R( 24,  31,  35,   0,  22,  49),  // 22-49 Unit 3: size (Sq.Ft.)
    R( 24,  38,  42,   0,  22,  50),  // 22-50 Unit 3: monthly rent
    R( 25,  20,  21,   0,  22,  51),  // 22-51 Unit 4: total rooms
    R( 25,  23,  23,   0,  22,  52),  // 22-52 Unit 4: bedrooms
    R( 25,  26,  28,   0,  22,  53),  // 22-53 Unit 4: baths
    R( 25,  31,  35,   0,  22,  54),  // 22-54 Unit 4: size (Sq.Ft.)
    R( 25,  38,  42,   0,  22,  55),  // 22-55 Unit 4: monthly rent
    R( 14,  47,  48,  17,  22,  56),  // 22-56 Number of units
    R( 14,  55,  56,  17,  22,  57),  // 22-57 Number of vacant units
    R( 14,  63,  66,   0,  22,  58),  // 22-58 Year built
    R( 15,  45,  64,   0,  22,  59),  // 22-59 Location
    R( 16,  45,  64,   0,  22,  60),  // 22-60 Design and appeal
    R( 17,  46,  53,   0,  22,  61),  // 22-61 Total monthly rent
    R( 18,  45,  64,   0,  22,  62),  // 22-62 Age/condition
    R( 19,  45,  50,   0,  22,  63),  // 22-63 Gross building area (Sq.Ft.)
    R( 20,  45,  64,   0,  22,  64),  // 22-64 Basement
    R( 21,  45,  64,   0,  22,  65),  // 22-65 Parking
    R( 22,  45,  46,   0,  22,  66),  // 22-66 Unit 1: total rooms
    R( 22,  49,  49,   0,  22,  67),  // 22-67 Unit 1: bedrooms
    R( 22,  51,  53,   0,  22,  68),  // 22-68 Unit 1: baths
    R( 22,  56,  60,   0,  22,  69),  // 22-69 Unit 1: size (Sq.Ft.)
    R( 22,  63,  67,   0,  22,  70),  // 22-70 Unit 1: monthly rent
    R( 23,  45,  46,   0,  22,  71),  // 22-71 Unit 2: total rooms
    R( 23,  49,  49,   0,  22,  72),  // 22-72 Unit 2: bedrooms
    R( 23,  51,  53,   0,  22,  73),  // 22-73 Unit 2: baths
    R( 23,  56,  60,   0,  22,  74),  // 22-74 Unit 2: size (Sq.Ft.)
    R( 23,  63,  67,   0,  22,  75),  // 22-75 Unit 2: monthly rent
    R( 24,  45,  46,   0,  22,  76),  // 22-76 Unit 3: total rooms
    R( 24,  49,  49,   0,  22,  77),  // 22-77 Unit 3: bedrooms
    R( 24,  51,  53,   0,  22,  78),  // 22-78 Unit 3: baths
    R( 24,  56,  60,   0,  22,  79),  // 22-79 Unit 3: size (Sq.Ft.)
    R( 24,  63,  67,   0,  22,  80),  // 22-80 Unit 3: monthly rent
    R( 25,  45,  46,   0,  22,  81),  // 22-81 Unit 4: total rooms
    R( 25,  49,  49,   0,  22,  82),  // 22-82 Unit 4: bedrooms
    R( 25,  51,  53,   0,  22,  83),  // 22-83 Unit 4: baths
    R( 25,  56,  60,   0,  22,  84),  // 22-84 Unit 4: size (Sq.Ft.)
    R( 25,  63,  67,   0,  22,  85),  // 22-85 Unit 4: monthly rent
    R( 14,  73,  74,  17,  22,  86),  // 22-86 Number of units
    R( 14,  80,  81,  17,  22,  87),  // 22-87 Number of vacant units
    R( 14,  88,  91,   0,  22,  88),  // 22-88 Year built
    R( 15,  70,  89,   0,  22,  89),  // 22-89 Location
    R( 16,  70,  89,   0,  22,  90),  // 22-90 Design and appeal
    R( 17,  71,  78,   0,  22,  91),  // 22-91 Total monthly rent
    R( 18,  70,  89,   0,  22,  92),  // 22-92 Age/condition
    R( 19,  70,  75,   0,  22,  93),  // 22-93 Gross building area (Sq.Ft.)
    R( 20,  70,  89,   0,  22,  94),  // 22-94 Basement
    R( 21,  70,  89,   0,  22,  95),  // 22-95 Parking
    R( 22,  70,  71,   0,  22,  96),  // 22-96 Unit 1: total rooms
    R( 22,  74,  74,   0,  22,  97),  // 22-97 Unit 1: bedrooms
    R( 22,  76,  78,   0,  22,  98),  // 22-98 Unit 1: baths
    R( 22,  81,  85,   0,  22,  99),  // 22-99 Unit 1: size (Sq.Ft.)
    R( 22,  88,  92,   0,  22, 100),  // 22-100 Unit 1: monthly rent
    R( 23,  70,  71,   0,  22, 101),  // 22-101 Unit 2: total rooms
    R( 23,  74,  74,   0,  22, 102),  // 22-102 Unit 2: bedrooms
    R( 23,  76,  78,   0,  22, 103),  // 22-103 Unit 2: baths
    R( 23,  81,  85,   0,  22, 104),  // 22-104 Unit 2: size (Sq.Ft.)
    R( 23,  88,  92,   0,  22, 105),  // 22-105 Unit 2: monthly rent
    R( 24,  70,  71,   0,  22, 106),  // 22-106 Unit 3: total rooms
    R( 24,  74,  74,   0,  22, 107),  // 22-107 Unit 3: bedrooms
    R( 24,  76,  78,   0,  22, 108),  // 22-108 Unit 3: baths
    R( 24,  81,  85,   0,  22, 109),  // 22-109 Unit 3: size (Sq.Ft.)
    R( 24,  88,  92,   0,  22, 110),  // 22-110 Unit 3: monthly rent
    R( 25,  70,  71,   0,  22, 111),  // 22-111 Unit 4: total rooms
    R( 25,  74,  74,   0,  22, 112),  // 22-112 Unit 4: bedrooms
    R( 25,  76,  78,   0,  22, 113),  // 22-113 Unit 4: baths
    R( 25,  81,  85,   0,  22, 114),  // 22-114 Unit 4: size (Sq.Ft.)
    R( 25,  88,  92,   0,  22, 115),  // 22-115 Unit 4: monthly rent
    R( 38,   1,  14,   0,  23,   1),  // 23-1 Utilities included in rent
    R( 38,  16,  29,   0,  23,   2),  // 23-2 Furniture included
    R( 38,  31,  44,   0,  23,   3),  // 23-3 Appliances
    R( 38,  46,  59,   0,  23,   4),  // 23-4 Heating/cooling
    R( 38,  61,  74,   0,  23,   5),  // 23-5 Laundry
    R( 38,  76,  89,   0,  23,   6),  // 23-6 Recreation and amenities
    R( 39,   1,  14,   0,  23,   7),  // 23-7 Other
    R( 39,  16,  29,   0,  23,   8),  // 23-8 Remarks, line 1
    R( 39,  31,  44,   0,  23,   9),  // 23-9 Remarks, line 2
    R( 39,  46,  59,   0,  23,  10),  // 23-10 Remarks, line 3
    R( 39,  61,  74,   0,  23,  11),  // 23-11 Remarks, line 4
    R( 39,  76,  89,   0,  23,  12),  // 23-12 Remarks, line 5
    R( 40,   1,  20,   0,  23,  13),  // 23-13 Utilities included in rent
    R( 40,  22,  41,   0,  23,  14),  // 23-14 Furniture included
    R( 40,  43,  62,   0,  23,  15),  // 23-15 Appliances
    R( 40,  64,  83,   0,  23,  16),  // 23-16 Heating/cooling
    R( 41,   1,  20,   0,  23,  17),  // 23-17 Laundry
    R( 41,  22,  41,   0,  23,  18),  // 23-18 Recreation and amenities
    R( 41,  43,  62,   0,  23,  19),  // 23-19 Other
    R( 41,  64,  83,   0,  23,  20),  // 23-20 Comparison to subject, line 1
    R( 42,   1,  20,   0,  23,  21),  // 23-21 Comparison to subject, line 2
    R( 42,  22,  41,   0,  23,  22),  // 23-22 Comparison to subject, line 3
    R( 42,  43,  62,   0,  23,  23),  // 23-23 Comparison to subject, line 4
    R( 42,  64,  83,   0,  23,  24),  // 23-24 Comparison to subject, line 5
    R( 43,   1,  20,   0,  23,  25),  // 23-25 Utilities included in rent
    R( 43,  22,  41,   0,  23,  26),  // 23-26 Furniture included
    R( 43,  43,  62,   0,  23,  27),  // 23-27 Appliances
    R( 43,  64,  83,   0,  23,  28),  // 23-28 Heating/cooling
    R( 44,   1,  20,   0,  23,  29),  // 23-29 Laundry
    R( 44,  22,  41,   0,  23,  30),  // 23-30 Recreation and amenities
    R( 44,  43,  62,   0,  23,  31),  // 23-31 Other
    R( 44,  64,  83,   0,  23,  32),  // 23-32 Comparison to subject, line 1
    R( 45,   1,  20,   0,  23,  33),  // 23-33 Comparison to subject, line 2
    R( 45,  22,  41,   0,  23,  34),  // 23-34 Comparison to subject, line 3
    R( 45,  43,  62,   0,  23,  35),  // 23-35 Comparison to subject, line 4
    R( 45,  64,  83,   0,  23,  36),  // 23-36 Comparison to subject, line 5
    R( 46,   1,  20,   0,  23,  37),  // 23-37 Utilities included in rent
    R( 46,  22,  41,   0,  23,  38),  // 23-38 Furniture included
    R( 46,  43,  62,   0,  23,  39),  // 23-39 Appliances
    R( 46,  64,  83,   0,  23,  40),  // 23-40 Heating/cooling
    R( 47,   1,  20,   0,  23,  41),  // 23-41 Laundry
    R( 47,  22,  41,   0,  23,  42),  // 23-42 Recreation and amenities
    R( 47,  43,  62,   0,  23,  43),  // 23-43 Other
    R( 47,  64,  83,   0,  23,  44),  // 23-44 Comparison to subject, line 1
    R( 48,   1,  20,   0,  23,  45),  // 23-45 Comparison to subject, line 2
    R( 48,  22,  41,   0,  23,  46),  // 23-46 Comparison to subject, line 3
    R( 48,  43,  62,   0,  23,  47),  // 23-47 Comparison to subject, line 4
    R( 48,  64,  83,   0,  23,  48),  // 23-48 Comparison to subject, line 5
    R( 53,   1,  96,   0,  24,   1),  // 24-1 Comments:
    R( 54,   1,  96,   2,  24,   1),  // 24-1 Comments:  (continued)
    R( 55,   1,  96,   2,  24,   1),  // 24-1 Comments:  (continued)
    R( 56,   1,  96,   2,  24,   1),  // 24-1 Comments:  (continued)
    R( 57,   1,  96,   2,  24,   1),  // 24-1 Comments:  (continued)
    R( 58,   1,  96,   2,  24,   1),  // 24-1 Comments:  (continued)
    R( 59,   1,  96,   2,  24,   1),  // 24-1 Comments:  (continued)
    R( 60,   1,  96,   0,  25,   1),  // 25-1 Comments:
    R( 61,   1,  96,   2,  25,   1),  // 25-1 Comments:  (continued)
    R( 62,   1,  96,   2,  25,   1),  // 25-1 Comments:  (continued)
    R( 63,   1,  96,   2,  25,   1),  // 25-1 Comments:  (continued)
    R( 64,   1,  96,   2,  25,   1),  // 25-1 Comments:  (continued)
    R( 65,   1,  96,   2,  25,   1),  // 25-1 Comments:  (continued)
    R( 66,   1,   3,  17,  26,   1),  // 26-1
    R( 66,   6,  15,  17,  26,   2),  // 26-2
    R( 66,  17,  26,  17,  26,   3),  // 26-3
    R( 66,  29,  31,   0,  26,   4),  // 26-4
    R( 66,  34,  40,   0,  26,   5),  // 26-5
    R( 66,  42,  48,   0,  26,   6),  // 26-6
    R( 66,  50,  58,   0,  26,   7),  // 26-7
    R( 66,  61,  68,   0,  26,   8),  // 26-8
    R( 66,  70,  77,   0,  26,   9),  // 26-9
    R( 66,  79,  86,   0,  26,  10),  // 26-10
    R( 67,   1,   3,  17,  26,  11),  // 26-11
    R( 67,   6,  15,  17,  26,  12),  // 26-12
    R( 67,  17,  26,  17,  26,  13),  // 26-13
    R( 67,  29,  31,   0,  26,  14),  // 26-14
    R( 67,  34,  40,   0,  26,  15),  // 26-15
    R( 67,  42,  48,   0,  26,  16),  // 26-16
    R( 67,  50,  58,   0,  26,  17),  // 26-17
    R( 67,  61,  68,   0,  26,  18),  // 26-18
    R( 67,  70,  77,   0,  26,  19),  // 26-19
    R( 67,  79,  86,   0,  26,  20),  // 26-20
    R( 68,   1,   3,  17,  26,  21),  // 26-21
    R( 68,   6,  15,  17,  26,  22),  // 26-22
    R( 68,  17,  26,  17,  26,  23),  // 26-23
    R( 68,  29,  31,   0,  26,  24),  // 26-24
    R( 68,  34,  40,   0,  26,  25),  // 26-25
    R( 68,  42,  48,   0,  26,  26),  // 26-26
    R( 68,  50,  58,   0,  26,  27),  // 26-27
    R( 68,  61,  68,   0,  26,  28),  // 26-28
    R( 68,  70,  77,   0,  26,  29),  // 26-29
    R( 68,  79,  86,   0,  26,  30),  // 26-30
    R( 69,   1,   3,  17,  26,  31),  // 26-31
    R( 69,   6,  15,  17,  26,  32),  // 26-32
    R( 69,  17,  26,  17,  26,  33),  // 26-33
    R( 69,  29,  31,   0,  26,  34),  // 26-34
    R( 69,  34,  40,   0,  26,  35),  // 26-35
    R( 69,  42,  48,   0,  26,  36),  // 26-36
    R( 69,  50,  58,   0,  26,  37),  // 26-37
    R( 69,  61,  68,   0,  26,  38),  // 26-38
    R( 69,  70,  77,   0,  26,  39),  // 26-39
    R( 69,  79,  86,   0,  26,  40),  // 26-40
    R( 70,   1,   3,  17,  26,  41),  // 26-41
    R( 70,  29,  31,  17,  26,  42),  // 26-42
    R( 70,  50,  58,   0,  26,  43),  // 26-43
    R( 70,  79,  86,   0,  26,  44),  // 26-44
    R( 71,   1,  30,   0,  26,  45),  // 26-45 Other monthly income (itemize):
    R( 71,  32,  40,   0,  26,  46),  // 26-46 $
    R( 71,  42,  45,   0,  26,  47),  // 26-47 Actual last yr.:
    R( 71,  47,  50,   0,  26,  48),  // 26-48 Prev. yr.:
    R( 71,  52,  55,   0,  26,  49),  // 26-49 Estimated:
    R( 71,  57,  66,   0,  26,  50),  // 26-50 $
    R( 70,  88,  96,   0,  26,  51),  // 26-51 Total gross monthly estimated rent:
    R( 71,  68,  68,  11,  26,  52),  // 26-52
    R( 71,  70,  70,  11,  26,  53),  // 26-53
    R( 71,  72,  72,  11,  26,  54),  // 26-54
    R( 71,  74,  74,  11,  26,  55),  // 26-55
    R( 71,  76,  76,  11,  26,  56),  // 26-56
    R( 71,  78,  78,  11,  26,  57),  // 26-57
    R( 71,  80,  80,  11,  26,  58),  // 26-58
    R( 71,  82,  88,   0,  26,  59),  // 26-59
    R( 72,   1,  96,   0,  26,  60),  // 26-60 Comments:
    R( 73,   1,  96,   0,  27,   1),  // 27-1 Comments:
    R( 74,   1,  96,   2,  27,   1),  // 27-1 Comments:  (continued)
    R( 75,   1,  96,   2,  27,   1),  // 27-1 Comments:  (continued)
    R( 76,   1,  96,   2,  27,   1),  // 27-1 Comments:  (continued)
    R( 77,   1,  96,   2,  27,   1),  // 27-1 Comments:  (continued)
    R( 78,   1,  96,   2,  27,   1),  // 27-1 Comments:  (continued)
    R( 79,   1,  18,   2,  27,   1),  // 27-1 Comments:  (continued)
    END_ROWS,
};

// Page 4: sales comparison analysis, its comments, income approach, reconciliation.
const uint8_t page_4_need[] = {1, 28, 29, 30, 31, 32, 33, 34, 35, 36, 59, 0};
const FPAGE page_4_fpage = {page_4_need, 0, 0, 0, 0, 0, nullptr};
const FFIELD page_4_fields[] = {
    //  row scol ecol code scr item
    R(  1,  85,  96,   0,   1,   1),  // 1-1 File No.:
    R(  2,   3,  28,  11,  28,   1),  // 28-1 Subject address
    R(  3,   3,  23,  11,  28,   2),  // 28-2 Subject city
    R(  7,   3,  13,  17,  28,   3),  // 28-3 Sales price
    R(  8,   3,  10,  17,  28,   4),  // 28-4 Sales price per gross building area
    R(  9,   3,  11,  17,  28,   5),  // 28-5 Gross monthly rent
    R( 10,   3,   9,  17,  28,   6),  // 28-6 Gross rent multiplier
    R( 11,   3,  12,   0,  28,   7),  // 28-7 Sales price per unit
    R( 12,   3,  12,   0,  28,   8),  // 28-8 Sales price per room
    R( 13,   2,  15,   0,  28,   9),  // 28-9 Data source
    R(  4,  20,  39,   0,  28,  10),  // 28-10 Address
    R(  5,  20,  39,   0,  28,  11),  // 28-11 City
    R(  6,  20,  39,   0,  28,  12),  // 28-12 Proximity to subject
    R(  7,  21,  21,  11,  28,  13),  // 28-13 Unfurnished (U) or furnished (F)
    R(  7,  25,  25,  11,  28,  14),  // 28-14
    R(  7,  29,  39,  17,  28,  15),  // 28-15 Sales price
    R(  8,  21,  28,  17,  28,  16),  // 28-16 Sales price per gross building area
    R(  9,  21,  29,  17,  28,  17),  // 28-17 Gross monthly rent
    R( 10,  21,  27,  17,  28,  18),  // 28-18 Gross rent multiplier
    R( 11,  21,  30,   0,  28,  19),  // 28-19 Sales price per unit
    R( 12,  21,  30,   0,  28,  20),  // 28-20 Sales price per room
    R( 13,  20,  39,   0,  28,  21),  // 28-21 Data source
    R(  4,  45,  64,   0,  28,  22),  // 28-22 Address
    R(  5,  45,  64,   0,  28,  23),  // 28-23 City
    R(  6,  45,  64,   0,  28,  24),  // 28-24 Proximity to subject
    R(  7,  46,  46,  11,  28,  25),  // 28-25 Unfurnished (U) or furnished (F)
    R(  7,  50,  50,  11,  28,  26),  // 28-26
    R(  7,  55,  65,  17,  28,  27),  // 28-27 Sales price
    R(  8,  46,  53,  17,  28,  28),  // 28-28 Sales price per gross building area
    R(  9,  46,  54,  17,  28,  29),  // 28-29 Gross monthly rent
    R( 10,  46,  52,  17,  28,  30),  // 28-30 Gross rent multiplier
    R( 11,  46,  55,   0,  28,  31),  // 28-31 Sales price per unit
    R( 12,  46,  55,   0,  28,  32),  // 28-32 Sales price per room
    R( 13,  45,  64,   0,  28,  33),  // 28-33 Data source
    R(  4,  70,  89,   0,  28,  34),  // 28-34 Address
    R(  5,  70,  89,   0,  28,  35),  // 28-35 City
    R(  6,  70,  89,   0,  28,  36),  // 28-36 Proximity to subject
    R(  7,  71,  71,  11,  28,  37),  // 28-37 Unfurnished (U) or furnished (F)
    R(  7,  75,  75,  11,  28,  38),  // 28-38
    R(  7,  80,  90,  17,  28,  39),  // 28-39 Sales price
    R(  8,  71,  78,  17,  28,  40),  // 28-40 Sales price per gross building area
    R(  9,  71,  79,  17,  28,  41),  // 28-41 Gross monthly rent
    R( 10,  71,  77,   0,  28,  42),  // 28-42 Gross rent multiplier
    R( 11,  71,  80,   0,  28,  43),  // 28-43 Sales price per unit
    R( 12,  71,  80,   0,  28,  44),  // 28-44 Sales price per room
    R( 13,  70,  89,   0,  28,  45),  // 28-45 Data source
    R( 19,   3,  14,   0,  29,   1),  // 29-1 Date of sale/time
    R( 20,   3,  14,   0,  29,   2),  // 29-2 Location
    R( 21,   3,  14,   0,  29,   3),  // 29-3 Site/View
    R( 22,   3,  14,   0,  29,   4),  // 29-4 Design and appeal
    R( 23,   3,  14,   0,  29,   5),  // 29-5 Quality of construction
    R( 24,   3,  14,   0,  29,   6),  // 29-6 Year built
    R( 25,   3,  14,   0,  29,   7),  // 29-7 Condition
    R( 26,   3,  10,   0,  29,   8),  // 29-8 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R( 17,  20,  31,   0,  29,   9),  // 29-9 Sales or financing concessions, line 1
    R( 17,  35,  40,   0,  29,  10),  // 29-10 Adjustment for sales or financing conces
    R( 18,  20,  31,   0,  29,  11),  // 29-11 Sales or financing concessions, line 2
    R( 18,  35,  40,   0,  29,  12),  // 29-12 Adjustment for sales or financing conces
    R( 19,  20,  31,   0,  29,  13),  // 29-13 Date of sale/time
    R( 19,  35,  40,   0,  29,  14),  // 29-14 Adjustment for date of sale/time: $ or %
    R( 20,  20,  31,   0,  29,  15),  // 29-15 Location
    R( 20,  35,  40,   0,  29,  16),  // 29-16 Adjustment for location: $ or % (+ or -)
    R( 21,  20,  31,   0,  29,  17),  // 29-17 Site/View
    R( 21,  35,  40,   0,  29,  18),  // 29-18 Adjustment for site/view: $ or % (+ or -
    R( 22,  20,  31,   0,  29,  19),  // 29-19 Design and appeal
    R( 22,  35,  40,   0,  29,  20),  // 29-20 Adjustment for design and appeal: $ or %
    R( 23,  20,  31,   0,  29,  21),  // 29-21 Quality of construction
    R( 23,  35,  40,   0,  29,  22),  // 29-22 Adjustment for quality of construction:
    R( 24,  20,  31,   0,  29,  23),  // 29-23 Year built
    R( 24,  35,  40,   0,  29,  24),  // 29-24 Adjustment for year built: $ or % (+ or
    R( 25,  20,  31,   0,  29,  25),  // 29-25 Condition
    R( 25,  35,  40,   0,  29,  26),  // 29-26 Adjustment for condition: $ or % (+ or -
    R( 26,  20,  27,   0,  29,  27),  // 29-27 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R( 26,  35,  40,   0,  29,  28),  // 29-28 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R( 17,  45,  56,   0,  29,  29),  // 29-29 Sales or financing concessions, line 1
    R( 17,  61,  66,   0,  29,  30),  // 29-30 Adjustment for sales or financing conces
    R( 18,  45,  56,   0,  29,  31),  // 29-31 Sales or financing concessions, line 2
    R( 18,  61,  66,   0,  29,  32),  // 29-32 Adjustment for sales or financing conces
    R( 19,  45,  56,   0,  29,  33),  // 29-33 Date of sale/time
    R( 19,  61,  66,   0,  29,  34),  // 29-34 Adjustment for date of sale/time: $ or %
    R( 20,  45,  56,   0,  29,  35),  // 29-35 Location
    R( 20,  61,  66,   0,  29,  36),  // 29-36 Adjustment for location: $ or % (+ or -)
    R( 21,  45,  56,   0,  29,  37),  // 29-37 Site/View
    R( 21,  61,  66,   0,  29,  38),  // 29-38 Adjustment for site/view: $ or % (+ or -
    R( 22,  45,  56,   0,  29,  39),  // 29-39 Design and appeal
    R( 22,  61,  66,   0,  29,  40),  // 29-40 Adjustment for design and appeal: $ or %
    R( 23,  45,  56,   0,  29,  41),  // 29-41 Quality of construction
    R( 23,  61,  66,   0,  29,  42),  // 29-42 Adjustment for quality of construction:
    R( 24,  45,  56,   0,  29,  43),  // 29-43 Year built
    R( 24,  61,  66,   0,  29,  44),  // 29-44 Adjustment for year built: $ or % (+ or
    R( 25,  45,  56,   0,  29,  45),  // 29-45 Condition
    R( 25,  61,  66,   0,  29,  46),  // 29-46 Adjustment for condition: $ or % (+ or -
    R( 26,  45,  52,   0,  29,  47),  // 29-47 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R( 26,  61,  66,   0,  29,  48),  // 29-48 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R( 17,  70,  81,   0,  29,  49),  // 29-49 Sales or financing concessions, line 1
    R( 17,  86,  91,   0,  29,  50),  // 29-50 Adjustment for sales or financing conces
    R( 18,  70,  81,   0,  29,  51),  // 29-51 Sales or financing concessions, line 2
    R( 18,  86,  91,   0,  29,  52),  // 29-52 Adjustment for sales or financing conces
    R( 19,  70,  81,   0,  29,  53),  // 29-53 Date of sale/time
    R( 19,  86,  91,   0,  29,  54),  // 29-54 Adjustment for date of sale/time: $ or %
    R( 20,  70,  81,   0,  29,  55),  // 29-55 Location
    R( 20,  86,  91,   0,  29,  56),  // 29-56 Adjustment for location: $ or % (+ or -)
    R( 21,  70,  81,   0,  29,  57),  // 29-57 Site/View
    R( 21,  86,  91,   0,  29,  58),  // 29-58 Adjustment for site/view: $ or % (+ or -
    R( 22,  70,  81,   0,  29,  59),  // 29-59 Design and appeal
    R( 22,  86,  91,   0,  29,  60),  // 29-60 Adjustment for design and appeal: $ or %
    R( 23,  70,  81,   0,  29,  61),  // 29-61 Quality of construction
    R( 23,  86,  91,   0,  29,  62),  // 29-62 Adjustment for quality of construction:
    R( 24,  70,  81,   0,  29,  63),  // 29-63 Year built
    R( 24,  86,  91,   0,  29,  64),  // 29-64 Adjustment for year built: $ or % (+ or
    R( 25,  70,  81,   0,  29,  65),  // 29-65 Condition
    R( 25,  86,  91,   0,  29,  66),  // 29-66 Adjustment for condition: $ or % (+ or -
    R( 26,  70,  77,   0,  29,  67),  // 29-67 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R( 26,  86,  91,   0,  29,  68),  // 29-68 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R(  0,   0,   0,   1,  29,  69),  // 29-69
    R( 41,  41,  49,   0,  29,  70),  // 29-70
    R( 42,  28,  38,  60,  29,  71),  // 29-71
    R( 43,  28,  38,  61,  29,  72),  // 29-72
    R( 27,  25,  31,   0,  29,  73),  // 29-73
    R( 41,  64,  72,   0,  29,  74),  // 29-74
    R( 42,  51,  61,  60,  29,  75),  // 29-75
    R( 43,  51,  61,  61,  29,  76),  // 29-76
    R( 27,  50,  56,   0,  29,  77),  // 29-77
    R( 41,  87,  95,   0,  29,  78),  // 29-78
    R( 42,  74,  84,  60,  29,  79),  // 29-79
    R( 43,  74,  84,  61,  29,  80),  // 29-80
    R( 27,  75,  81,   0,  29,  81),  // 29-81
    R( 41,  42,  49,  51,  29,  70),  // 29-70
    R( 41,  65,  72,  52,  29,  74),  // 29-74
    R( 41,  88,  95,  53,  29,  78),  // 29-78
    R( 28,   3,   3,   0,  30,   1),  // 30-1 Unit 1: number of units
    R( 28,   5,   6,   0,  30,   2),  // 30-2 Unit 1: total rooms
    R( 28,   8,   8,   0,  30,   3),  // 30-3 Unit 1: bedrooms
    R( 28,  10,  12,   0,  30,   4),  // 30-4 Unit 1: baths
    R( 28,  14,  14,   0,  30,   5),  // 30-5 Unit 1: vacant units
    R( 29,   3,   3,   0,  30,   6),  // 30-6 Unit 2: number of units
    R( 29,   5,   6,   0,  30,   7),  // 30-7 Unit 2: total rooms
    R( 29,   8,   8,   0,  30,   8),  // 30-8 Unit 2: bedrooms
    R( 29,  10,  12,   0,  30,   9),  // 30-9 Unit 2: baths
    R( 29,  14,  14,   0,  30,  10),  // 30-10 Unit 2: vacant units
    R( 30,   3,   3,   0,  30,  11),  // 30-11 Unit 3: number of units
    R( 30,   5,   6,   0,  30,  12),  // 30-12 Unit 3: total rooms
    R( 30,   8,   8,   0,  30,  13),  // 30-13 Unit 3: bedrooms
    R( 30,  10,  12,   0,  30,  14),  // 30-14 Unit 3: baths
    R( 30,  14,  14,   0,  30,  15),  // 30-15 Unit 3: vacant units
    R( 31,   3,   3,   0,  30,  16),  // 30-16 Unit 4: number of units
    R( 31,   5,   6,   0,  30,  17),  // 30-17 Unit 4: total rooms
    R( 31,   8,   8,   0,  30,  18),  // 30-18 Unit 4: bedrooms
    R( 31,  10,  12,   0,  30,  19),  // 30-19 Unit 4: baths
    R( 31,  14,  14,   0,  30,  20),  // 30-20 Unit 4: vacant units
    R( 32,   3,  14,   0,  30,  21),  // 30-21 Basement description
    R( 33,   3,  14,   0,  30,  22),  // 30-22 Functional utility
    R( 34,   3,  14,   0,  30,  23),  // 30-23 Heating/cooling
    R( 35,   3,  14,   0,  30,  24),  // 30-24 Parking
    R( 36,   3,  14,   0,  30,  25),  // 30-25 Project amenities and fee, line 1
    R( 37,   3,  14,   0,  30,  26),  // 30-26 Project amenities and fee, line 2
    R( 38,   3,  14,   0,  30,  27),  // 30-27 Other
    R( 28,  20,  20,   0,  30,  28),  // 30-28 Unit 1: number of units
    R( 28,  22,  23,   0,  30,  29),  // 30-29 Unit 1: total rooms
    R( 28,  25,  25,   0,  30,  30),  // 30-30 Unit 1: bedrooms
    R( 28,  27,  29,   0,  30,  31),  // 30-31 Unit 1: baths
    R( 28,  31,  31,   0,  30,  32),  // 30-32 Unit 1: vacant units
    R( 28,  35,  40,   0,  30,  33),  // 30-33 Adjustment for unit 1: $ or % (+ or -)
    R( 29,  20,  20,   0,  30,  34),  // 30-34 Unit 2: number of units
    R( 29,  22,  23,   0,  30,  35),  // 30-35 Unit 2: total rooms
    R( 29,  25,  25,   0,  30,  36),  // 30-36 Unit 2: bedrooms
    R( 29,  27,  29,   0,  30,  37),  // 30-37 Unit 2: baths
    R( 29,  31,  31,   0,  30,  38),  // 30-38 Unit 2: vacant units
    R( 29,  35,  40,   0,  30,  39),  // 30-39 Adjustment for unit 2: $ or % (+ or -)
    R( 30,  20,  20,   0,  30,  40),  // 30-40 Unit 3: number of units
    R( 30,  22,  23,   0,  30,  41),  // 30-41 Unit 3: total rooms
    R( 30,  25,  25,   0,  30,  42),  // 30-42 Unit 3: bedrooms
    R( 30,  27,  29,   0,  30,  43),  // 30-43 Unit 3: baths
    R( 30,  31,  31,   0,  30,  44),  // 30-44 Unit 3: vacant units
    R( 30,  35,  40,   0,  30,  45),  // 30-45 Adjustment for unit 3: $ or % (+ or -)
    R( 31,  20,  20,   0,  30,  46),  // 30-46 Unit 4: number of units
    R( 31,  22,  23,   0,  30,  47),  // 30-47 Unit 4: total rooms
    R( 31,  25,  25,   0,  30,  48),  // 30-48 Unit 4: bedrooms
    R( 31,  27,  29,   0,  30,  49),  // 30-49 Unit 4: baths
    R( 31,  31,  31,   0,  30,  50),  // 30-50 Unit 4: vacant units
    R( 31,  35,  40,   0,  30,  51),  // 30-51 Adjustment for unit 4: $ or % (+ or -)
    R( 32,  20,  31,   0,  30,  52),  // 30-52 Basement description
    R( 32,  35,  40,   0,  30,  53),  // 30-53 Adjustment for basement: $ or % (+ or -)
    R( 33,  20,  31,   0,  30,  54),  // 30-54 Functional utility
    R( 33,  35,  40,   0,  30,  55),  // 30-55 Adjustment for functional utility: $ or
    R( 34,  20,  31,   0,  30,  56),  // 30-56 Heating/cooling
    R( 34,  35,  40,   0,  30,  57),  // 30-57 Adjustment for heating/cooling: $ or % (
    R( 35,  20,  31,   0,  30,  58),  // 30-58 Parking
    R( 35,  35,  40,   0,  30,  59),  // 30-59 Adjustment for parking: $ or % (+ or -)
    R( 36,  20,  31,   0,  30,  60),  // 30-60 Project amenities and fee, line 1
    R( 36,  35,  40,   0,  30,  61),  // 30-61 Adjustment for project amenities and fee
    R( 37,  20,  31,   0,  30,  62),  // 30-62 Project amenities and fee, line 2
    R( 37,  35,  40,   0,  30,  63),  // 30-63 Adjustment for project amenities and fee
    R( 38,  20,  31,   0,  30,  64),  // 30-64 Other
    R( 38,  35,  40,   0,  30,  65),  // 30-65 Adjustment for other items: $ or % (+ or
    R( 28,  45,  45,   0,  30,  66),  // 30-66 Unit 1: number of units
    R( 28,  47,  48,   0,  30,  67),  // 30-67 Unit 1: total rooms
    R( 28,  50,  50,   0,  30,  68),  // 30-68 Unit 1: bedrooms
    R( 28,  52,  54,   0,  30,  69),  // 30-69 Unit 1: baths
    R( 28,  56,  56,   0,  30,  70),  // 30-70 Unit 1: vacant units
    R( 28,  61,  66,   0,  30,  71),  // 30-71 Adjustment for unit 1: $ or % (+ or -)
    R( 29,  45,  45,   0,  30,  72),  // 30-72 Unit 2: number of units
    R( 29,  47,  48,   0,  30,  73),  // 30-73 Unit 2: total rooms
    R( 29,  50,  50,   0,  30,  74),  // 30-74 Unit 2: bedrooms
    R( 29,  52,  54,   0,  30,  75),  // 30-75 Unit 2: baths
    R( 29,  56,  56,   0,  30,  76),  // 30-76 Unit 2: vacant units
    R( 29,  61,  66,   0,  30,  77),  // 30-77 Adjustment for unit 2: $ or % (+ or -)
    R( 30,  45,  45,   0,  30,  78),  // 30-78 Unit 3: number of units
    R( 30,  47,  48,   0,  30,  79),  // 30-79 Unit 3: total rooms
    R( 30,  50,  50,   0,  30,  80),  // 30-80 Unit 3: bedrooms
    R( 30,  52,  54,   0,  30,  81),  // 30-81 Unit 3: baths
    R( 30,  56,  56,   0,  30,  82),  // 30-82 Unit 3: vacant units
    R( 30,  61,  66,   0,  30,  83),  // 30-83 Adjustment for unit 3: $ or % (+ or -)
    R( 31,  45,  45,   0,  30,  84),  // 30-84 Unit 4: number of units
    R( 31,  47,  48,   0,  30,  85),  // 30-85 Unit 4: total rooms
    R( 31,  50,  50,   0,  30,  86),  // 30-86 Unit 4: bedrooms
    R( 31,  52,  54,   0,  30,  87),  // 30-87 Unit 4: baths
    R( 31,  56,  56,   0,  30,  88),  // 30-88 Unit 4: vacant units
    R( 31,  61,  66,   0,  30,  89),  // 30-89 Adjustment for unit 4: $ or % (+ or -)
    R( 32,  45,  56,   0,  30,  90),  // 30-90 Basement description
    R( 32,  61,  66,   0,  30,  91),  // 30-91 Adjustment for basement: $ or % (+ or -)
    R( 33,  45,  56,   0,  30,  92),  // 30-92 Functional utility
    R( 33,  61,  66,   0,  30,  93),  // 30-93 Adjustment for functional utility: $ or
    R( 34,  45,  56,   0,  30,  94),  // 30-94 Heating/cooling
    R( 34,  61,  66,   0,  30,  95),  // 30-95 Adjustment for heating/cooling: $ or % (
    R( 35,  45,  56,   0,  30,  96),  // 30-96 Parking
    R( 35,  61,  66,   0,  30,  97),  // 30-97 Adjustment for parking: $ or % (+ or -)
    R( 36,  45,  56,   0,  30,  98),  // 30-98 Project amenities and fee, line 1
    R( 36,  61,  66,   0,  30,  99),  // 30-99 Adjustment for project amenities and fee
    R( 37,  45,  56,   0,  30, 100),  // 30-100 Project amenities and fee, line 2
    R( 37,  61,  66,   0,  30, 101),  // 30-101 Adjustment for project amenities and fee
    R( 38,  45,  56,   0,  30, 102),  // 30-102 Other
    R( 38,  61,  66,   0,  30, 103),  // 30-103 Adjustment for other items: $ or % (+ or
    R( 28,  70,  70,   0,  30, 104),  // 30-104 Unit 1: number of units
    R( 28,  72,  73,   0,  30, 105),  // 30-105 Unit 1: total rooms
    R( 28,  75,  75,   0,  30, 106),  // 30-106 Unit 1: bedrooms
    R( 28,  77,  79,   0,  30, 107),  // 30-107 Unit 1: baths
    R( 28,  81,  81,   0,  30, 108),  // 30-108 Unit 1: vacant units
    R( 28,  86,  91,   0,  30, 109),  // 30-109 Adjustment for unit 1: $ or % (+ or -)
    R( 29,  70,  70,   0,  30, 110),  // 30-110 Unit 2: number of units
    R( 29,  72,  73,   0,  30, 111),  // 30-111 Unit 2: total rooms
    R( 29,  75,  75,   0,  30, 112),  // 30-112 Unit 2: bedrooms
    R( 29,  77,  79,   0,  30, 113),  // 30-113 Unit 2: baths
    R( 29,  81,  81,   0,  30, 114),  // 30-114 Unit 2: vacant units
    R( 29,  86,  91,   0,  30, 115),  // 30-115 Adjustment for unit 2: $ or % (+ or -)
    R( 30,  70,  70,   0,  30, 116),  // 30-116 Unit 3: number of units
    R( 30,  72,  73,   0,  30, 117),  // 30-117 Unit 3: total rooms
    R( 30,  75,  75,   0,  30, 118),  // 30-118 Unit 3: bedrooms
    R( 30,  77,  79,   0,  30, 119),  // 30-119 Unit 3: baths
    R( 30,  81,  81,   0,  30, 120),  // 30-120 Unit 3: vacant units
    R( 30,  86,  91,   0,  30, 121),  // 30-121 Adjustment for unit 3: $ or % (+ or -)
    R( 31,  70,  70,   0,  30, 122),  // 30-122 Unit 4: number of units
    R( 31,  72,  73,   0,  30, 123),  // 30-123 Unit 4: total rooms
    R( 31,  75,  75,   0,  30, 124),  // 30-124 Unit 4: bedrooms
    R( 31,  77,  79,   0,  30, 125),  // 30-125 Unit 4: baths
    R( 31,  81,  81,   0,  30, 126),  // 30-126 Unit 4: vacant units
    R( 31,  86,  91,   0,  30, 127),  // 30-127 Adjustment for unit 4: $ or % (+ or -)
    R( 32,  70,  81,   0,  30, 128),  // 30-128 Basement description
    R( 32,  86,  91,   0,  30, 129),  // 30-129 Adjustment for basement: $ or % (+ or -)
    R( 33,  70,  81,   0,  30, 130),  // 30-130 Functional utility
    R( 33,  86,  91,   0,  30, 131),  // 30-131 Adjustment for functional utility: $ or
    R( 34,  70,  81,   0,  30, 132),  // 30-132 Heating/cooling
    R( 34,  86,  91,   0,  30, 133),  // 30-133 Adjustment for heating/cooling: $ or % (
    R( 35,  70,  81,   0,  30, 134),  // 30-134 Parking
    R( 35,  86,  91,   0,  30, 135),  // 30-135 Adjustment for parking: $ or % (+ or -)
    R( 36,  70,  81,   0,  30, 136),  // 30-136 Project amenities and fee, line 1
    R( 36,  86,  91,   0,  30, 137),  // 30-137 Adjustment for project amenities and fee
    R( 37,  70,  81,   0,  30, 138),  // 30-138 Project amenities and fee, line 2
    R( 37,  86,  91,   0,  30, 139),  // 30-139 Adjustment for project amenities and fee
    R( 38,  70,  81,   0,  30, 140),  // 30-140 Other
    R( 38,  86,  91,   0,  30, 141),  // 30-141 Adjustment for other items: $ or % (+ or
    R(  0,   0,   0,   1,  30, 142),  // 30-142
    R(  0,   0,   0,   1,  30, 143),  // 30-143
    R(  0,   0,   0,   1,  30, 144),  // 30-144
    R(  0,   0,   0,   1,  30, 145),  // 30-145
    R(  0,   0,   0,   1,  30, 146),  // 30-146
    R(  0,   0,   0,   1,  30, 147),  // 30-147
    R(  0,   0,   0,   1,  30, 148),  // 30-148
    R(  0,   0,   0,   1,  30, 149),  // 30-149
    R(  0,   0,   0,   1,  30, 150),  // 30-150
    R(  0,   0,   0,   1,  30, 151),  // 30-151
    R(  0,   0,   0,   1,  30, 152),  // 30-152
    R(  0,   0,   0,   1,  30, 153),  // 30-153
    R(  0,   0,   0,   1,  30, 154),  // 30-154
    R( 54,   1,  96,   0,  31,   1),  // 31-1 Sales comparison comments:
    R( 55,   1,  96,   2,  31,   1),  // 31-1 Sales comparison comments:  (continued)
    R( 56,   1,  96,   2,  31,   1),  // 31-1 Sales comparison comments:  (continued)
    R( 57,   1,  96,   2,  31,   1),  // 31-1 Sales comparison comments:  (continued)
    R( 58,   1,  40,   2,  31,   1),  // 31-1 Sales comparison comments:  (continued)
    R( 58,  42,  53,   0,  31,   2),  // 31-2 INDICATED VALUE BY SALES COMPARISON APPR
    R( 59,   1,  96,   0,  32,   1),  // 32-1 Analysis:
    R( 60,   1,  96,   2,  32,   1),  // 32-1 Analysis:  (continued)
    R( 61,   1,  10,   0,  33,   1),  // 33-1 Total gross monthly market rent $
    R( 61,  12,  21,   0,  33,   2),  // 33-2 x (GRM)
    R( 61,  23,  33,   0,  33,   3),  // 33-3 = $
    R( 62,   1,  96,   0,  33,   4),  // 33-4 Comments:
    R( 63,   1,  96,   2,  33,   4),  // 33-4 Comments:  (continued)
    R( 64,   1,  96,   2,  33,   4),  // 33-4 Comments:  (continued)
    R( 65,   1,  41,   2,  33,   4),  // 33-4 Comments:  (continued)
    R( 66,   1,  10,   0,  34,   1),  // 34-1 INDICATED VALUE BY SALES COMPARISON APPR
    R( 66,  12,  21,   0,  34,   2),  // 34-2 INDICATED VALUE BY INCOME APPROACH:
    R( 66,  23,  32,   0,  34,   3),  // 34-3 INDICATED VALUE BY COST APPROACH:
    R( 66,  34,  34,  11,  34,   4),  // 34-4
    R( 66,  36,  36,  11,  34,   5),  // 34-5
    R( 66,  38,  38,  11,  34,   6),  // 34-6
    R( 67,   1,  96,   0,  34,   7),  // 34-7 Comments and Conditions of Appraisal:
    R( 68,   1,  96,   2,  34,   7),  // 34-7 Comments and Conditions of Appraisal:  (continued)
    R( 69,   1,  72,   2,  34,   7),  // 34-7 Comments and Conditions of Appraisal:  (continued)
    R( 70,   1,  96,   0,  35,   1),  // 35-1 Final Reconciliation:
    R( 71,   1,  96,   2,  35,   1),  // 35-1 Final Reconciliation:  (continued)
    R( 72,   1,  96,   2,  35,   1),  // 35-1 Final Reconciliation:  (continued)
    R( 73,   1,  85,   2,  35,   1),  // 35-1 Final Reconciliation:  (continued)
    R( 74,  49,  68,   0,  35,   2),  // 35-2 Certification form:
    R( 74,  70,  79,   0,  35,   3),  // 35-3 Revised:
    R( 73,  87,  87,  11,  35,   4),  // 35-4 Special instructions apply:
    R( 74,   1,  10,   0,  35,   5),  // 35-5 Date of inspection:
    R( 74,  12,  23,  17,  35,   6),  // 35-6 Exposure time:
    R( 74,  25,  34,   0,  35,   7),  // 35-7 AS OF
    R( 74,  36,  47,   0,  35,   8),  // 35-8 TO BE $
    R( 75,   1,  65,   0,  36,   1),  // 36-1 Appraiser:
    R( 76,   1,  80,   0,  36,   2),  // 36-2 Certification:
    R( 77,   1,  58,   0,  36,   3),  // 36-3 Review appraiser:
    R( 78,   1,  80,   0,  36,   4),  // 36-4 Certification:
    R( 75,  67,  76,   0,  36,   5),  // 36-5 Date signed:
    R( 75,  78,  92,   0,  36,   6),  // 36-6 State certification #:
    R( 75,  94,  95,   0,  36,   7),  // 36-7 State:
    R( 78,  82,  82,  11,  36,   8),  // 36-8
    R( 78,  84,  84,  11,  36,   9),  // 36-9
    END_ROWS,
};

// Page 5: comparable listings 4 to 6 and comparable rental data 4 to 6 with their comments.
// The subject columns print menu A's subject (screens 6 and 21 to 23), which
// menu B only shows a copy of.
const uint8_t page_5_need[] = {1, 6, 21, 22, 23, 37, 38, 39, 40, 41, 42, 43, 44, 0};
const FPAGE page_5_fpage = {page_5_need, 0, 0, 0, 0, 0, nullptr};
const FFIELD page_5_fields[] = {
    //  row scol ecol code scr item
    R(  1,  85,  96,   0,   1,   1),  // 1-1 File No.:
    R(  2,   3,  27,   0,   6,   1),  // 6-1 Subject address
    R(  3,   3,  22,   0,   6,   2),  // 6-2 Subject city
    R(  7,   3,  12,   0,   6,   3),  // 6-3 Subject listing price (when listed)
    R(  8,   2,  13,   0,   6,   4),  // 6-4 Approximate gross building area
    R(  9,   2,  13,   0,   6,   5),  // 6-5 Data source
    R( 10,   2,   3,   0,   6,   6),  // 6-6 Unit breakdown: total units
    R( 10,   5,   6,   0,   6,   7),  // 6-7 Unit breakdown: total rooms
    R( 10,   8,   9,   0,   6,   8),  // 6-8 Unit breakdown: bedrooms
    R( 10,  11,  16,   0,   6,   9),  // 6-9 Unit breakdown: baths
    R( 11,   2,   5,   0,   6,  10),  // 6-10 Approximate year built
    R( 12,   2,   5,   0,   6,  11),  // 6-11 Days on market
    R(  4,  17,  36,   0,  37,  12),  // 37-12 Address
    R(  5,  17,  36,   0,  37,  13),  // 37-13 City
    R(  6,  17,  36,   0,  37,  14),  // 37-14 Proximity to subject
    R(  7,  19,  19,  11,  37,  15),  // 37-15 Unfurnished (U) or furnished (F)
    R(  7,  22,  22,  11,  37,  16),  // 37-16
    R(  7,  26,  35,  17,  37,  17),  // 37-17 Listing price
    R(  8,  17,  28,   0,  37,  18),  // 37-18 Approximate gross building area
    R(  9,  17,  36,   0,  37,  19),  // 37-19 Data source
    R( 10,  18,  19,  17,  37,  20),  // 37-20 Unit breakdown: total units
    R( 10,  21,  22,  17,  37,  21),  // 37-21 Unit breakdown: total rooms
    R( 10,  25,  26,  17,  37,  22),  // 37-22 Unit breakdown: bedrooms
    R( 10,  28,  30,   0,  37,  23),  // 37-23 Unit breakdown: baths
    R( 11,  17,  20,   0,  37,  24),  // 37-24 Approximate year built
    R( 12,  17,  20,  17,  37,  25),  // 37-25 Days on market
    R(  4,  44,  63,   0,  37,  26),  // 37-26 Address
    R(  5,  44,  63,   0,  37,  27),  // 37-27 City
    R(  6,  44,  63,   0,  37,  28),  // 37-28 Proximity to subject
    R(  7,  45,  45,  11,  37,  29),  // 37-29 Unfurnished (U) or furnished (F)
    R(  7,  49,  49,  11,  37,  30),  // 37-30
    R(  7,  52,  61,  17,  37,  31),  // 37-31 Listing price
    R(  8,  44,  55,   0,  37,  32),  // 37-32 Approximate gross building area
    R(  9,  44,  63,   0,  37,  33),  // 37-33 Data source
    R( 10,  44,  45,  17,  37,  34),  // 37-34 Unit breakdown: total units
    R( 10,  47,  48,  17,  37,  35),  // 37-35 Unit breakdown: total rooms
    R( 10,  51,  52,  17,  37,  36),  // 37-36 Unit breakdown: bedrooms
    R( 10,  55,  57,   0,  37,  37),  // 37-37 Unit breakdown: baths
    R( 11,  44,  47,   0,  37,  38),  // 37-38 Approximate year built
    R( 12,  44,  47,  17,  37,  39),  // 37-39 Days on market
    R(  4,  70,  89,   0,  37,  40),  // 37-40 Address
    R(  5,  70,  89,   0,  37,  41),  // 37-41 City
    R(  6,  70,  89,   0,  37,  42),  // 37-42 Proximity to subject
    R(  7,  71,  71,  11,  37,  43),  // 37-43 Unfurnished (U) or furnished (F)
    R(  7,  75,  75,  11,  37,  44),  // 37-44
    R(  7,  79,  88,  17,  37,  45),  // 37-45 Listing price
    R(  8,  70,  81,   0,  37,  46),  // 37-46 Approximate gross building area
    R(  9,  70,  89,   0,  37,  47),  // 37-47 Data source
    R( 10,  70,  71,  17,  37,  48),  // 37-48 Unit breakdown: total units
    R( 10,  74,  75,  17,  37,  49),  // 37-49 Unit breakdown: total rooms
    R( 10,  77,  78,  17,  37,  50),  // 37-50 Unit breakdown: bedrooms
    R( 10,  81,  83,   0,  37,  51),  // 37-51 Unit breakdown: baths
    R( 11,  70,  73,   0,  37,  52),  // 37-52 Approximate year built
    R( 12,  70,  73,  17,  37,  53),  // 37-53 Days on market
    R( 13,   1,  96,   0,  38,   1),  // 38-1 Comments:
    R( 14,   1,  96,   2,  38,   1),  // 38-1 Comments:  (continued)
    R( 15,   1,  96,   2,  38,   1),  // 38-1 Comments:  (continued)
    R( 16,   1,  96,   2,  38,   1),  // 38-1 Comments:  (continued)
    R( 17,   1,  96,   2,  38,   1),  // 38-1 Comments:  (continued)
    R( 18,   1,  96,   2,  38,   1),  // 38-1 Comments:  (continued)
    R( 19,   1,  72,   2,  38,   1),  // 38-1 Comments:  (continued)
    R( 20,   1,  96,   0,  39,   1),  // 39-1 Continued:
    R( 21,   1,  96,   2,  39,   1),  // 39-1 Continued:  (continued)
    R( 22,   1,  96,   2,  39,   1),  // 39-1 Continued:  (continued)
    R( 23,   1,  96,   2,  39,   1),  // 39-1 Continued:  (continued)
    R( 24,   3,  26,   0,   21,   1),  // 21-1 Subject address
    R( 25,   3,  26,   0,   21,   2),  // 21-2 Subject city
    R( 30,   2,  15,   0,   21,   3),  // 21-3 Lease dates (if available)
    R( 31,   2,  15,   0,   21,   4),  // 21-4 Data source
    R( 32,   2,  15,   0,   21,   5),  // 21-5 Rent concessions
    R( 33,   2,  15,   0,   21,   6),  // 21-6 Type of property: units, stories, style
    R( 26,  20,  39,   0,  40,   7),  // 40-7 Address
    R( 27,  20,  39,   0,  40,   8),  // 40-8 City
    R( 28,  20,  39,   0,  40,   9),  // 40-9 Proximity to subject
    R( 29,  20,  29,   0,  40,  10),  // 40-10 Rent survey date
    R( 30,  20,  39,   0,  40,  11),  // 40-11 Lease dates (if available)
    R( 31,  20,  39,   0,  40,  12),  // 40-12 Data source
    R( 32,  20,  39,   0,  40,  13),  // 40-13 Rent concessions
    R( 33,  20,  39,   0,  40,  14),  // 40-14 Type of property: units, stories, style
    R( 26,  45,  64,   0,  40,  15),  // 40-15 Address
    R( 27,  45,  64,   0,  40,  16),  // 40-16 City
    R( 28,  45,  64,   0,  40,  17),  // 40-17 Proximity to subject
    R( 29,  45,  54,   0,  40,  18),  // 40-18 Rent survey date
    R( 30,  45,  64,   0,  40,  19),  // 40-19 Lease dates (if available)
    R( 31,  45,  64,   0,  40,  20),  // 40-20 Data source
    R( 32,  45,  64,   0,  40,  21),  // 40-21 Rent concessions
    R( 33,  45,  64,   0,  40,  22),  // 40-22 Type of property: units, stories, style
    R( 26,  70,  89,   0,  40,  23),  // 40-23 Address
    R( 27,  70,  89,   0,  40,  24),  // 40-24 City
    R( 28,  70,  89,   0,  40,  25),  // 40-25 Proximity to subject
    R( 29,  70,  79,   0,  40,  26),  // 40-26 Rent survey date
    R( 30,  70,  89,   0,  40,  27),  // 40-27 Lease dates (if available)
    R( 31,  70,  89,   0,  40,  28),  // 40-28 Data source
    R( 32,  70,  89,   0,  40,  29),  // 40-29 Rent concessions
    R( 33,  70,  89,   0,  40,  30),  // 40-30 Type of property: units, stories, style
    R( 35,   2,   3,   0,   22,   1),  // 22-1 Number of units
    R( 35,   5,   6,   0,   22,   2),  // 22-2 Number of vacant units
    R( 35,   9,  12,   0,   22,   3),  // 22-3 Year built
    R( 36,   2,  15,   0,   22,   4),  // 22-4 Location
    R( 37,   2,  15,   0,   22,   5),  // 22-5 Design and appeal
    R( 39,   2,  15,   0,   22,   6),  // 22-6 Age/condition
    R( 40,   2,   7,   0,   22,   7),  // 22-7 Gross building area (Sq.Ft.)
    R( 41,   2,  15,   0,   22,   8),  // 22-8 Basement
    R( 42,   2,  15,   0,   22,   9),  // 22-9 Parking
    R( 43,   2,   3,   0,   22,  10),  // 22-10 Unit 1: total rooms
    R( 43,   5,   5,   0,   22,  11),  // 22-11 Unit 1: bedrooms
    R( 43,   8,  10,   0,   22,  12),  // 22-12 Unit 1: baths
    R( 43,  13,  17,   0,   22,  13),  // 22-13 Unit 1: size (Sq.Ft.)
    R( 44,   2,   3,   0,   22,  14),  // 22-14 Unit 2: total rooms
    R( 44,   5,   5,   0,   22,  15),  // 22-15 Unit 2: bedrooms
    R( 44,   8,  10,   0,   22,  16),  // 22-16 Unit 2: baths
    R( 44,  13,  17,   0,   22,  17),  // 22-17 Unit 2: size (Sq.Ft.)
    R( 45,   2,   3,   0,   22,  18),  // 22-18 Unit 3: total rooms
    R( 45,   5,   5,   0,   22,  19),  // 22-19 Unit 3: bedrooms
    R( 45,   8,  10,   0,   22,  20),  // 22-20 Unit 3: baths
    R( 45,  13,  17,   0,   22,  21),  // 22-21 Unit 3: size (Sq.Ft.)
    R( 46,   2,   3,   0,   22,  22),  // 22-22 Unit 4: total rooms
    R( 46,   5,   5,   0,   22,  23),  // 22-23 Unit 4: bedrooms
    R( 46,   8,  10,   0,   22,  24),  // 22-24 Unit 4: baths
    R( 46,  13,  17,   0,   22,  25),  // 22-25 Unit 4: size (Sq.Ft.)
    R( 35,  22,  23,  17,  41,  26),  // 41-26 Number of units
    R( 35,  29,  30,  17,  41,  27),  // 41-27 Number of vacant units
    R( 35,  38,  41,   0,  41,  28),  // 41-28 Year built
    R( 36,  20,  39,   0,  41,  29),  // 41-29 Location
    R( 37,  20,  39,   0,  41,  30),  // 41-30 Design and appeal
    R( 38,  21,  28,   0,  41,  31),  // 41-31 Total monthly rent
    R( 39,  20,  39,   0,  41,  32),  // 41-32 Age/condition
    R( 40,  20,  25,   0,  41,  33),  // 41-33 Gross building area (Sq.Ft.)
    R( 41,  20,  39,   0,  41,  34),  // 41-34 Basement
    R( 42,  20,  39,   0,  41,  35),  // 41-35 Parking
    R( 43,  20,  21,   0,  41,  36),  // 41-36 Unit 1: total rooms
    R( 43,  23,  23,   0,  41,  37),  // 41-37 Unit 1: bedrooms
    R( 43,  26,  28,   0,  41,  38),  // 41-38 Unit 1: baths
    R( 43,  31,  35,   0,  41,  39),  // 41-39 Unit 1: size (Sq.Ft.)
    R( 43,  38,  42,   0,  41,  40),  // 41-40 Unit 1: monthly rent
    R( 44,  20,  21,   0,  41,  41),  // 41-41 Unit 2: total rooms
    R( 44,  23,  23,   0,  41,  42),  // 41-42 Unit 2: bedrooms
    R( 44,  26,  28,   0,  41,  43),  // 41-43 Unit 2: baths
    R( 44,  31,  35,   0,  41,  44),  // 41-44 Unit 2: size (Sq.Ft.)
    R( 44,  38,  42,   0,  41,  45),  // 41-45 Unit 2: monthly rent
    R( 45,  20,  21,   0,  41,  46),  // 41-46 Unit 3: total rooms
    R( 45,  23,  23,   0,  41,  47),  // 41-47 Unit 3: bedrooms
    R( 45,  26,  28,   0,  41,  48),  // 41-48 Unit 3: baths
    R( 45,  31,  35,   0,  41,  49),  // 41-49 Unit 3: size (Sq.Ft.)
    R( 45,  38,  42,   0,  41,  50),  // 41-50 Unit 3: monthly rent
    R( 46,  20,  21,   0,  41,  51),  // 41-51 Unit 4: total rooms
    R( 46,  23,  23,   0,  41,  52),  // 41-52 Unit 4: bedrooms
    R( 46,  26,  28,   0,  41,  53),  // 41-53 Unit 4: baths
    R( 46,  31,  35,   0,  41,  54),  // 41-54 Unit 4: size (Sq.Ft.)
    R( 46,  38,  42,   0,  41,  55),  // 41-55 Unit 4: monthly rent
    R( 35,  47,  48,  17,  41,  56),  // 41-56 Number of units
    R( 35,  55,  56,  17,  41,  57),  // 41-57 Number of vacant units
    R( 35,  63,  66,   0,  41,  58),  // 41-58 Year built
    R( 36,  45,  64,   0,  41,  59),  // 41-59 Location
    R( 37,  45,  64,   0,  41,  60),  // 41-60 Design and appeal
    R( 38,  46,  53,   0,  41,  61),  // 41-61 Total monthly rent
    R( 39,  45,  64,   0,  41,  62),  // 41-62 Age/condition
    R( 40,  45,  50,   0,  41,  63),  // 41-63 Gross building area (Sq.Ft.)
    R( 41,  45,  64,   0,  41,  64),  // 41-64 Basement
    R( 42,  45,  64,   0,  41,  65),  // 41-65 Parking
    R( 43,  45,  46,   0,  41,  66),  // 41-66 Unit 1: total rooms
    R( 43,  49,  49,   0,  41,  67),  // 41-67 Unit 1: bedrooms
    R( 43,  51,  53,   0,  41,  68),  // 41-68 Unit 1: baths
    R( 43,  56,  60,   0,  41,  69),  // 41-69 Unit 1: size (Sq.Ft.)
    R( 43,  63,  67,   0,  41,  70),  // 41-70 Unit 1: monthly rent
    R( 44,  45,  46,   0,  41,  71),  // 41-71 Unit 2: total rooms
    R( 44,  49,  49,   0,  41,  72),  // 41-72 Unit 2: bedrooms
    R( 44,  51,  53,   0,  41,  73),  // 41-73 Unit 2: baths
    R( 44,  56,  60,   0,  41,  74),  // 41-74 Unit 2: size (Sq.Ft.)
    R( 44,  63,  67,   0,  41,  75),  // 41-75 Unit 2: monthly rent
    R( 45,  45,  46,   0,  41,  76),  // 41-76 Unit 3: total rooms
    R( 45,  49,  49,   0,  41,  77),  // 41-77 Unit 3: bedrooms
    R( 45,  51,  53,   0,  41,  78),  // 41-78 Unit 3: baths
    R( 45,  56,  60,   0,  41,  79),  // 41-79 Unit 3: size (Sq.Ft.)
    R( 45,  63,  67,   0,  41,  80),  // 41-80 Unit 3: monthly rent
    R( 46,  45,  46,   0,  41,  81),  // 41-81 Unit 4: total rooms
    R( 46,  49,  49,   0,  41,  82),  // 41-82 Unit 4: bedrooms
    R( 46,  51,  53,   0,  41,  83),  // 41-83 Unit 4: baths
    R( 46,  56,  60,   0,  41,  84),  // 41-84 Unit 4: size (Sq.Ft.)
    R( 46,  63,  67,   0,  41,  85),  // 41-85 Unit 4: monthly rent
    R( 35,  73,  74,  17,  41,  86),  // 41-86 Number of units
    R( 35,  80,  81,   0,  41,  87),  // 41-87 Number of vacant units
    R( 35,  88,  91,   0,  41,  88),  // 41-88 Year built
    R( 36,  70,  89,   0,  41,  89),  // 41-89 Location
    R( 37,  70,  89,   0,  41,  90),  // 41-90 Design and appeal
    R( 38,  71,  78,   0,  41,  91),  // 41-91 Total monthly rent
    R( 39,  70,  89,   0,  41,  92),  // 41-92 Age/condition
    R( 40,  70,  75,   0,  41,  93),  // 41-93 Gross building area (Sq.Ft.)
    R( 41,  70,  89,   0,  41,  94),  // 41-94 Basement
    R( 42,  70,  89,   0,  41,  95),  // 41-95 Parking
    R( 43,  70,  71,   0,  41,  96),  // 41-96 Unit 1: total rooms
    R( 43,  74,  74,   0,  41,  97),  // 41-97 Unit 1: bedrooms
    R( 43,  76,  78,   0,  41,  98),  // 41-98 Unit 1: baths
    R( 43,  81,  85,   0,  41,  99),  // 41-99 Unit 1: size (Sq.Ft.)
    R( 43,  88,  92,   0,  41, 100),  // 41-100 Unit 1: monthly rent
    R( 44,  70,  71,   0,  41, 101),  // 41-101 Unit 2: total rooms
    R( 44,  74,  74,   0,  41, 102),  // 41-102 Unit 2: bedrooms
    R( 44,  76,  78,   0,  41, 103),  // 41-103 Unit 2: baths
    R( 44,  81,  85,   0,  41, 104),  // 41-104 Unit 2: size (Sq.Ft.)
    R( 44,  88,  92,   0,  41, 105),  // 41-105 Unit 2: monthly rent
    R( 45,  70,  71,   0,  41, 106),  // 41-106 Unit 3: total rooms
    R( 45,  74,  74,   0,  41, 107),  // 41-107 Unit 3: bedrooms
    R( 45,  76,  78,   0,  41, 108),  // 41-108 Unit 3: baths
    R( 45,  81,  85,   0,  41, 109),  // 41-109 Unit 3: size (Sq.Ft.)
    R( 45,  88,  92,   0,  41, 110),  // 41-110 Unit 3: monthly rent
    R( 46,  70,  71,   0,  41, 111),  // 41-111 Unit 4: total rooms
    R( 46,  74,  74,   0,  41, 112),  // 41-112 Unit 4: bedrooms
    R( 46,  76,  78,   0,  41, 113),  // 41-113 Unit 4: baths
    R( 46,  81,  85,   0,  41, 114),  // 41-114 Unit 4: size (Sq.Ft.)
    R( 46,  88,  92,   0,  41, 115),  // 41-115 Unit 4: monthly rent
    R( 49,   1,  14,   0,   23,   1),  // 23-1 Utilities included in rent
    R( 49,  16,  29,   0,   23,   2),  // 23-2 Furniture included
    R( 49,  31,  44,   0,   23,   3),  // 23-3 Appliances
    R( 49,  46,  59,   0,   23,   4),  // 23-4 Heating/cooling
    R( 49,  61,  74,   0,   23,   5),  // 23-5 Laundry
    R( 49,  76,  89,   0,   23,   6),  // 23-6 Recreation and amenities
    R( 50,   1,  14,   0,   23,   7),  // 23-7 Other
    R( 50,  16,  29,   0,   23,   8),  // 23-8 Remarks, line 1
    R( 50,  31,  44,   0,   23,   9),  // 23-9 Remarks, line 2
    R( 50,  46,  59,   0,   23,  10),  // 23-10 Remarks, line 3
    R( 50,  61,  74,   0,   23,  11),  // 23-11 Remarks, line 4
    R( 50,  76,  89,   0,   23,  12),  // 23-12 Remarks, line 5
    R( 51,   1,  20,   0,  42,  13),  // 42-13 Utilities included in rent
    R( 51,  22,  41,   0,  42,  14),  // 42-14 Furniture included
    R( 51,  43,  62,   0,  42,  15),  // 42-15 Appliances
    R( 51,  64,  83,   0,  42,  16),  // 42-16 Heating/cooling
    R( 52,   1,  20,   0,  42,  17),  // 42-17 Laundry
    R( 52,  22,  41,   0,  42,  18),  // 42-18 Recreation and amenities
    R( 52,  43,  62,   0,  42,  19),  // 42-19 Other
    R( 52,  64,  83,   0,  42,  20),  // 42-20 Comparison to subject, line 1
    R( 53,   1,  20,   0,  42,  21),  // 42-21 Comparison to subject, line 2
    R( 53,  22,  41,   0,  42,  22),  // 42-22 Comparison to subject, line 3
    R( 53,  43,  62,   0,  42,  23),  // 42-23 Comparison to subject, line 4
    R( 53,  64,  83,   0,  42,  24),  // 42-24 Comparison to subject, line 5
    R( 54,   1,  20,   0,  42,  25),  // 42-25 Utilities included in rent
    R( 54,  22,  41,   0,  42,  26),  // 42-26 Furniture included
    R( 54,  43,  62,   0,  42,  27),  // 42-27 Appliances
    R( 54,  64,  83,   0,  42,  28),  // 42-28 Heating/cooling
    R( 55,   1,  20,   0,  42,  29),  // 42-29 Laundry
    R( 55,  22,  41,   0,  42,  30),  // 42-30 Recreation and amenities
    R( 55,  43,  62,   0,  42,  31),  // 42-31 Other
    R( 55,  64,  83,   0,  42,  32),  // 42-32 Comparison to subject, line 1
    R( 56,   1,  20,   0,  42,  33),  // 42-33 Comparison to subject, line 2
    R( 56,  22,  41,   0,  42,  34),  // 42-34 Comparison to subject, line 3
    R( 56,  43,  62,   0,  42,  35),  // 42-35 Comparison to subject, line 4
    R( 56,  64,  83,   0,  42,  36),  // 42-36 Comparison to subject, line 5
    R( 57,   1,  20,   0,  42,  37),  // 42-37 Utilities included in rent
    R( 57,  22,  41,   0,  42,  38),  // 42-38 Furniture included
    R( 57,  43,  62,   0,  42,  39),  // 42-39 Appliances
    R( 57,  64,  83,   0,  42,  40),  // 42-40 Heating/cooling
    R( 58,   1,  20,   0,  42,  41),  // 42-41 Laundry
    R( 58,  22,  41,   0,  42,  42),  // 42-42 Recreation and amenities
    R( 58,  43,  62,   0,  42,  43),  // 42-43 Other
    R( 58,  64,  83,   0,  42,  44),  // 42-44 Comparison to subject, line 1
    R( 59,   1,  20,   0,  42,  45),  // 42-45 Comparison to subject, line 2
    R( 59,  22,  41,   0,  42,  46),  // 42-46 Comparison to subject, line 3
    R( 59,  43,  62,   0,  42,  47),  // 42-47 Comparison to subject, line 4
    R( 59,  64,  83,   0,  42,  48),  // 42-48 Comparison to subject, line 5
    R( 67,   1,  96,   0,  43,   1),  // 43-1 Comments:
    R( 68,   1,  96,   2,  43,   1),  // 43-1 Comments:  (continued)
    R( 69,   1,  96,   2,  43,   1),  // 43-1 Comments:  (continued)
    R( 70,   1,  96,   2,  43,   1),  // 43-1 Comments:  (continued)
    R( 71,   1,  96,   2,  43,   1),  // 43-1 Comments:  (continued)
    R( 72,   1,  96,   2,  43,   1),  // 43-1 Comments:  (continued)
    R( 73,   1,  96,   2,  43,   1),  // 43-1 Comments:  (continued)
    R( 75,   1,  96,   0,  44,   1),  // 44-1 Continued:
    R( 76,   1,  96,   2,  44,   1),  // 44-1 Continued:  (continued)
    R( 77,   1,  96,   2,  44,   1),  // 44-1 Continued:  (continued)
    R( 78,   1,  96,   2,  44,   1),  // 44-1 Continued:  (continued)
    END_ROWS,
};

// Page 6: sales comparison analysis 4 to 6 with its comments. The subject
// column prints menu A's subject (screens 28 to 30).
const uint8_t page_6_need[] = {1, 28, 29, 30, 45, 46, 47, 48, 49, 50, 51, 52, 59, 0};
const FPAGE page_6_fpage = {page_6_need, 0, 0, 0, 0, 0, nullptr};
const FFIELD page_6_fields[] = {
    //  row scol ecol code scr item
    R(  1,  85,  96,   0,   1,   1),  // 1-1 File No.:
    R(  2,   3,  28,   0,   28,   1),  // 28-1 Subject address
    R(  3,   3,  23,   0,   28,   2),  // 28-2 Subject city
    R(  7,   3,  13,   0,   28,   3),  // 28-3 Sales price
    R(  8,   3,  10,   0,   28,   4),  // 28-4 Sales price per gross building area
    R(  9,   3,  11,   0,   28,   5),  // 28-5 Gross monthly rent
    R( 10,   3,   9,   0,   28,   6),  // 28-6 Gross rent multiplier
    R( 11,   3,  12,   0,   28,   7),  // 28-7 Sales price per unit
    R( 12,   3,  12,   0,   28,   8),  // 28-8 Sales price per room
    R( 13,   2,  15,   0,   28,   9),  // 28-9 Data source
    R(  4,  20,  39,   0,  45,  10),  // 45-10 Address
    R(  5,  20,  39,   0,  45,  11),  // 45-11 City
    R(  6,  20,  39,   0,  45,  12),  // 45-12 Proximity to subject
    R(  7,  21,  21,  11,  45,  13),  // 45-13 Unfurnished (U) or furnished (F)
    R(  7,  25,  25,  11,  45,  14),  // 45-14
    R(  7,  29,  39,  17,  45,  15),  // 45-15 Sales price
    R(  8,  21,  28,  17,  45,  16),  // 45-16 Sales price per gross building area
    R(  9,  21,  29,  17,  45,  17),  // 45-17 Gross monthly rent
    R( 10,  21,  27,  17,  45,  18),  // 45-18 Gross rent multiplier
    R( 11,  21,  30,  17,  45,  19),  // 45-19 Sales price per unit
    R( 12,  21,  30,  17,  45,  20),  // 45-20 Sales price per room
    R( 13,  20,  39,   0,  45,  21),  // 45-21 Data source
    R(  4,  45,  64,   0,  45,  22),  // 45-22 Address
    R(  5,  45,  64,   0,  45,  23),  // 45-23 City
    R(  6,  45,  64,   0,  45,  24),  // 45-24 Proximity to subject
    R(  7,  46,  46,  11,  45,  25),  // 45-25 Unfurnished (U) or furnished (F)
    R(  7,  50,  50,  11,  45,  26),  // 45-26
    R(  7,  55,  65,  17,  45,  27),  // 45-27 Sales price
    R(  8,  46,  53,  17,  45,  28),  // 45-28 Sales price per gross building area
    R(  9,  46,  54,  17,  45,  29),  // 45-29 Gross monthly rent
    R( 10,  46,  52,  17,  45,  30),  // 45-30 Gross rent multiplier
    R( 11,  46,  55,  17,  45,  31),  // 45-31 Sales price per unit
    R( 12,  46,  55,   0,  45,  32),  // 45-32 Sales price per room
    R( 13,  45,  64,   0,  45,  33),  // 45-33 Data source
    R(  4,  70,  89,   0,  45,  34),  // 45-34 Address
    R(  5,  70,  89,   0,  45,  35),  // 45-35 City
    R(  6,  70,  89,   0,  45,  36),  // 45-36 Proximity to subject
    R(  7,  71,  71,  11,  45,  37),  // 45-37 Unfurnished (U) or furnished (F)
    R(  7,  75,  75,  11,  45,  38),  // 45-38
    R(  7,  80,  90,  17,  45,  39),  // 45-39 Sales price
    R(  8,  71,  78,  17,  45,  40),  // 45-40 Sales price per gross building area
    R(  9,  71,  79,  17,  45,  41),  // 45-41 Gross monthly rent
    R( 10,  71,  77,  17,  45,  42),  // 45-42 Gross rent multiplier
    R( 11,  71,  80,  17,  45,  43),  // 45-43 Sales price per unit
    R( 12,  71,  80,   0,  45,  44),  // 45-44 Sales price per room
    R( 13,  70,  89,   0,  45,  45),  // 45-45 Data source
    R( 16,   3,  14,   0,   29,   1),  // 29-1 Date of sale/time
    R( 17,   3,  14,   0,   29,   2),  // 29-2 Location
    R( 18,   3,  14,   0,   29,   3),  // 29-3 Site/View
    R( 19,   3,  14,   0,   29,   4),  // 29-4 Design and appeal
    R( 20,   3,  14,   0,   29,   5),  // 29-5 Quality of construction
    R( 21,   3,  14,   0,   29,   6),  // 29-6 Year built
    R( 22,   3,  14,   0,   29,   7),  // 29-7 Condition
    R( 23,   3,  10,   0,   29,   8),  // 29-8 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R( 14,  20,  31,   0,  46,   9),  // 46-9 Sales or financing concessions, line 1
    R( 14,  35,  40,   0,  46,  10),  // 46-10 Adjustment for sales or financing conces
    R( 15,  20,  31,   0,  46,  11),  // 46-11 Sales or financing concessions, line 2
    R( 15,  35,  40,   0,  46,  12),  // 46-12 Adjustment for sales or financing conces
    R( 16,  20,  31,   0,  46,  13),  // 46-13 Date of sale/time
    R( 16,  35,  40,   0,  46,  14),  // 46-14 Adjustment for date of sale/time: $ or %
    R( 17,  20,  31,   0,  46,  15),  // 46-15 Location
    R( 17,  35,  40,   0,  46,  16),  // 46-16 Adjustment for location: $ or % (+ or -)
    R( 18,  20,  31,   0,  46,  17),  // 46-17 Site/View
    R( 18,  35,  40,   0,  46,  18),  // 46-18 Adjustment for site/view: $ or % (+ or -
    R( 19,  20,  31,   0,  46,  19),  // 46-19 Design and appeal
    R( 19,  35,  40,   0,  46,  20),  // 46-20 Adjustment for design and appeal: $ or %
    R( 20,  20,  31,   0,  46,  21),  // 46-21 Quality of construction
    R( 20,  35,  40,   0,  46,  22),  // 46-22 Adjustment for quality of construction:
    R( 21,  20,  31,   0,  46,  23),  // 46-23 Year built
    R( 21,  35,  40,   0,  46,  24),  // 46-24 Adjustment for year built: $ or % (+ or
    R( 22,  20,  31,   0,  46,  25),  // 46-25 Condition
    R( 22,  35,  40,   0,  46,  26),  // 46-26 Adjustment for condition: $ or % (+ or -
    R( 23,  20,  27,   0,  46,  27),  // 46-27 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R( 23,  35,  40,   0,  46,  28),  // 46-28 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R( 14,  45,  56,   0,  46,  29),  // 46-29 Sales or financing concessions, line 1
    R( 14,  61,  66,   0,  46,  30),  // 46-30 Adjustment for sales or financing conces
    R( 15,  45,  56,   0,  46,  31),  // 46-31 Sales or financing concessions, line 2
    R( 15,  61,  66,   0,  46,  32),  // 46-32 Adjustment for sales or financing conces
    R( 16,  45,  56,   0,  46,  33),  // 46-33 Date of sale/time
    R( 16,  61,  66,   0,  46,  34),  // 46-34 Adjustment for date of sale/time: $ or %
    R( 17,  45,  56,   0,  46,  35),  // 46-35 Location
    R( 17,  61,  66,   0,  46,  36),  // 46-36 Adjustment for location: $ or % (+ or -)
    R( 18,  45,  56,   0,  46,  37),  // 46-37 Site/View
    R( 18,  61,  66,   0,  46,  38),  // 46-38 Adjustment for site/view: $ or % (+ or -
    R( 19,  45,  56,   0,  46,  39),  // 46-39 Design and appeal
    R( 19,  61,  66,   0,  46,  40),  // 46-40 Adjustment for design and appeal: $ or %
    R( 20,  45,  56,   0,  46,  41),  // 46-41 Quality of construction
    R( 20,  61,  66,   0,  46,  42),  // 46-42 Adjustment for quality of construction:
    R( 21,  45,  56,   0,  46,  43),  // 46-43 Year built
    R( 21,  61,  66,   0,  46,  44),  // 46-44 Adjustment for year built: $ or % (+ or
    R( 22,  45,  56,   0,  46,  45),  // 46-45 Condition
    R( 22,  61,  66,   0,  46,  46),  // 46-46 Adjustment for condition: $ or % (+ or -
    R( 23,  45,  52,   0,  46,  47),  // 46-47 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R( 23,  61,  66,   0,  46,  48),  // 46-48 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R( 14,  70,  81,   0,  46,  49),  // 46-49 Sales or financing concessions, line 1
    R( 14,  86,  91,   0,  46,  50),  // 46-50 Adjustment for sales or financing conces
    R( 15,  70,  81,   0,  46,  51),  // 46-51 Sales or financing concessions, line 2
    R( 15,  86,  91,   0,  46,  52),  // 46-52 Adjustment for sales or financing conces
    R( 16,  70,  81,   0,  46,  53),  // 46-53 Date of sale/time
    R( 16,  86,  91,   0,  46,  54),  // 46-54 Adjustment for date of sale/time: $ or %
    R( 17,  70,  81,   0,  46,  55),  // 46-55 Location
    R( 17,  86,  91,   0,  46,  56),  // 46-56 Adjustment for location: $ or % (+ or -)
    R( 18,  70,  81,   0,  46,  57),  // 46-57 Site/View
    R( 18,  86,  91,   0,  46,  58),  // 46-58 Adjustment for site/view: $ or % (+ or -
    R( 19,  70,  81,   0,  46,  59),  // 46-59 Design and appeal
    R( 19,  86,  91,   0,  46,  60),  // 46-60 Adjustment for design and appeal: $ or %
    R( 20,  70,  81,   0,  46,  61),  // 46-61 Quality of construction
    R( 20,  86,  91,   0,  46,  62),  // 46-62 Adjustment for quality of construction:
    R( 21,  70,  81,   0,  46,  63),  // 46-63 Year built
    R( 21,  86,  91,   0,  46,  64),  // 46-64 Adjustment for year built: $ or % (+ or
    R( 22,  70,  81,   0,  46,  65),  // 46-65 Condition
    R( 22,  86,  91,   0,  46,  66),  // 46-66 Adjustment for condition: $ or % (+ or -
    R( 23,  70,  77,   0,  46,  67),  // 46-67 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R( 23,  86,  91,   0,  46,  68),  // 46-68 Gross Building Area (Sq.Ft.) [GBA Adj. $
    R(  0,   0,   0,   1,  46,  69),  // 46-69
    R( 41,  41,  49,   0,  46,  70),  // 46-70
    R( 42,  28,  38,  60,  46,  71),  // 46-71
    R( 43,  28,  38,  61,  46,  72),  // 46-72
    R( 24,  25,  31,   0,  46,  73),  // 46-73
    R( 41,  64,  72,   0,  46,  74),  // 46-74
    R( 42,  51,  61,  60,  46,  75),  // 46-75
    R( 43,  51,  61,  61,  46,  76),  // 46-76
    R( 24,  50,  56,   0,  46,  77),  // 46-77
    R( 41,  87,  95,   0,  46,  78),  // 46-78
    R( 42,  74,  84,  60,  46,  79),  // 46-79
    R( 43,  74,  84,  61,  46,  80),  // 46-80
    R( 24,  75,  81,   0,  46,  81),  // 46-81
    R( 41,  42,  49,  51,  46,  70),  // 46-70
    R( 41,  65,  72,  52,  46,  74),  // 46-74
    R( 41,  88,  95,  53,  46,  78),  // 46-78
    R( 25,   3,   3,   0,   30,   1),  // 30-1 Unit 1: number of units
    R( 25,   5,   6,   0,   30,   2),  // 30-2 Unit 1: total rooms
    R( 25,   8,   8,   0,   30,   3),  // 30-3 Unit 1: bedrooms
    R( 25,  10,  12,   0,   30,   4),  // 30-4 Unit 1: baths
    R( 25,  14,  14,   0,   30,   5),  // 30-5 Unit 1: vacant units
    R( 26,   3,   3,   0,   30,   6),  // 30-6 Unit 2: number of units
    R( 26,   5,   6,   0,   30,   7),  // 30-7 Unit 2: total rooms
    R( 26,   8,   8,   0,   30,   8),  // 30-8 Unit 2: bedrooms
    R( 26,  10,  12,   0,   30,   9),  // 30-9 Unit 2: baths
    R( 26,  14,  14,   0,   30,  10),  // 30-10 Unit 2: vacant units
    R( 27,   3,   3,   0,   30,  11),  // 30-11 Unit 3: number of units
    R( 27,   5,   6,   0,   30,  12),  // 30-12 Unit 3: total rooms
    R( 27,   8,   8,   0,   30,  13),  // 30-13 Unit 3: bedrooms
    R( 27,  10,  12,   0,   30,  14),  // 30-14 Unit 3: baths
    R( 27,  14,  14,   0,   30,  15),  // 30-15 Unit 3: vacant units
    R( 28,   3,   3,   0,   30,  16),  // 30-16 Unit 4: number of units
    R( 28,   5,   6,   0,   30,  17),  // 30-17 Unit 4: total rooms
    R( 28,   8,   8,   0,   30,  18),  // 30-18 Unit 4: bedrooms
    R( 28,  10,  12,   0,   30,  19),  // 30-19 Unit 4: baths
    R( 28,  14,  14,   0,   30,  20),  // 30-20 Unit 4: vacant units
    R( 29,   3,  14,   0,   30,  21),  // 30-21 Basement description
    R( 30,   3,  14,   0,   30,  22),  // 30-22 Functional utility
    R( 31,   3,  14,   0,   30,  23),  // 30-23 Heating/cooling
    R( 32,   3,  14,   0,   30,  24),  // 30-24 Parking
    R( 33,   3,  14,   0,   30,  25),  // 30-25 Project amenities and fee, line 1
    R( 34,   3,  14,   0,   30,  26),  // 30-26 Project amenities and fee, line 2
    R( 35,   3,  14,   0,   30,  27),  // 30-27 Other
    R( 25,  20,  20,   0,  47,  28),  // 47-28 Unit 1: number of units
    R( 25,  22,  23,   0,  47,  29),  // 47-29 Unit 1: total rooms
    R( 25,  25,  25,   0,  47,  30),  // 47-30 Unit 1: bedrooms
    R( 25,  27,  29,   0,  47,  31),  // 47-31 Unit 1: baths
    R( 25,  31,  31,   0,  47,  32),  // 47-32 Unit 1: vacant units
    R( 25,  35,  40,   0,  47,  33),  // 47-33 Adjustment for unit 1: $ or % (+ or -)
    R( 26,  20,  20,   0,  47,  34),  // 47-34 Unit 2: number of units
    R( 26,  22,  23,   0,  47,  35),  // 47-35 Unit 2: total rooms
    R( 26,  25,  25,   0,  47,  36),  // 47-36 Unit 2: bedrooms
    R( 26,  27,  29,   0,  47,  37),  // 47-37 Unit 2: baths
    R( 26,  31,  31,   0,  47,  38),  // 47-38 Unit 2: vacant units
    R( 26,  35,  40,   0,  47,  39),  // 47-39 Adjustment for unit 2: $ or % (+ or -)
    R( 27,  20,  20,   0,  47,  40),  // 47-40 Unit 3: number of units
    R( 27,  22,  23,   0,  47,  41),  // 47-41 Unit 3: total rooms
    R( 27,  25,  25,   0,  47,  42),  // 47-42 Unit 3: bedrooms
    R( 27,  27,  29,   0,  47,  43),  // 47-43 Unit 3: baths
    R( 27,  31,  31,   0,  47,  44),  // 47-44 Unit 3: vacant units
    R( 27,  35,  40,   0,  47,  45),  // 47-45 Adjustment for unit 3: $ or % (+ or -)
    R( 28,  20,  20,   0,  47,  46),  // 47-46 Unit 4: number of units
    R( 28,  22,  23,   0,  47,  47),  // 47-47 Unit 4: total rooms
    R( 28,  25,  25,   0,  47,  48),  // 47-48 Unit 4: bedrooms
    R( 28,  27,  29,   0,  47,  49),  // 47-49 Unit 4: baths
    R( 28,  31,  31,   0,  47,  50),  // 47-50 Unit 4: vacant units
    R( 28,  35,  40,   0,  47,  51),  // 47-51 Adjustment for unit 4: $ or % (+ or -)
    R( 29,  20,  31,   0,  47,  52),  // 47-52 Basement description
    R( 29,  35,  40,   0,  47,  53),  // 47-53 Adjustment for basement: $ or % (+ or -)
    R( 30,  20,  31,   0,  47,  54),  // 47-54 Functional utility
    R( 30,  35,  40,   0,  47,  55),  // 47-55 Adjustment for functional utility: $ or
    R( 31,  20,  31,   0,  47,  56),  // 47-56 Heating/cooling
    R( 31,  35,  40,   0,  47,  57),  // 47-57 Adjustment for heating/cooling: $ or % (
    R( 32,  20,  31,   0,  47,  58),  // 47-58 Parking
    R( 32,  35,  40,   0,  47,  59),  // 47-59 Adjustment for parking: $ or % (+ or -)
    R( 33,  20,  31,   0,  47,  60),  // 47-60 Project amenities and fee, line 1
    R( 33,  35,  40,   0,  47,  61),  // 47-61 Adjustment for project amenities and fee
    R( 34,  20,  31,   0,  47,  62),  // 47-62 Project amenities and fee, line 2
    R( 34,  35,  40,   0,  47,  63),  // 47-63 Adjustment for project amenities and fee
    R( 35,  20,  31,   0,  47,  64),  // 47-64 Other
    R( 35,  35,  40,   0,  47,  65),  // 47-65 Adjustment for other items: $ or % (+ or
    R( 25,  45,  45,   0,  47,  66),  // 47-66 Unit 1: number of units
    R( 25,  47,  48,   0,  47,  67),  // 47-67 Unit 1: total rooms
    R( 25,  50,  50,   0,  47,  68),  // 47-68 Unit 1: bedrooms
    R( 25,  52,  54,   0,  47,  69),  // 47-69 Unit 1: baths
    R( 25,  56,  56,   0,  47,  70),  // 47-70 Unit 1: vacant units
    R( 25,  61,  66,   0,  47,  71),  // 47-71 Adjustment for unit 1: $ or % (+ or -)
    R( 26,  45,  45,   0,  47,  72),  // 47-72 Unit 2: number of units
    R( 26,  47,  48,   0,  47,  73),  // 47-73 Unit 2: total rooms
    R( 26,  50,  50,   0,  47,  74),  // 47-74 Unit 2: bedrooms
    R( 26,  52,  54,   0,  47,  75),  // 47-75 Unit 2: baths
    R( 26,  56,  56,   0,  47,  76),  // 47-76 Unit 2: vacant units
    R( 26,  61,  66,   0,  47,  77),  // 47-77 Adjustment for unit 2: $ or % (+ or -)
    R( 27,  45,  45,   0,  47,  78),  // 47-78 Unit 3: number of units
    R( 27,  47,  48,   0,  47,  79),  // 47-79 Unit 3: total rooms
    R( 27,  50,  50,   0,  47,  80),  // 47-80 Unit 3: bedrooms
    R( 27,  52,  54,   0,  47,  81),  // 47-81 Unit 3: baths
    R( 27,  56,  56,   0,  47,  82),  // 47-82 Unit 3: vacant units
    R( 27,  61,  66,   0,  47,  83),  // 47-83 Adjustment for unit 3: $ or % (+ or -)
    R( 28,  45,  45,   0,  47,  84),  // 47-84 Unit 4: number of units
    R( 28,  47,  48,   0,  47,  85),  // 47-85 Unit 4: total rooms
    R( 28,  50,  50,   0,  47,  86),  // 47-86 Unit 4: bedrooms
    R( 28,  52,  54,   0,  47,  87),  // 47-87 Unit 4: baths
    R( 28,  56,  56,   0,  47,  88),  // 47-88 Unit 4: vacant units
    R( 28,  61,  66,   0,  47,  89),  // 47-89 Adjustment for unit 4: $ or % (+ or -)
    R( 29,  45,  56,   0,  47,  90),  // 47-90 Basement description
    R( 29,  61,  66,   0,  47,  91),  // 47-91 Adjustment for basement: $ or % (+ or -)
    R( 30,  45,  56,   0,  47,  92),  // 47-92 Functional utility
    R( 30,  61,  66,   0,  47,  93),  // 47-93 Adjustment for functional utility: $ or
    R( 31,  45,  56,   0,  47,  94),  // 47-94 Heating/cooling
    R( 31,  61,  66,   0,  47,  95),  // 47-95 Adjustment for heating/cooling: $ or % (
    R( 32,  45,  56,   0,  47,  96),  // 47-96 Parking
    R( 32,  61,  66,   0,  47,  97),  // 47-97 Adjustment for parking: $ or % (+ or -)
    R( 33,  45,  56,   0,  47,  98),  // 47-98 Project amenities and fee, line 1
    R( 33,  61,  66,   0,  47,  99),  // 47-99 Adjustment for project amenities and fee
    R( 34,  45,  56,   0,  47, 100),  // 47-100 Project amenities and fee, line 2
    R( 34,  61,  66,   0,  47, 101),  // 47-101 Adjustment for project amenities and fee
    R( 35,  45,  56,   0,  47, 102),  // 47-102 Other
    R( 35,  61,  66,   0,  47, 103),  // 47-103 Adjustment for other items: $ or % (+ or
    R( 25,  70,  70,   0,  47, 104),  // 47-104 Unit 1: number of units
    R( 25,  72,  73,   0,  47, 105),  // 47-105 Unit 1: total rooms
    R( 25,  75,  75,   0,  47, 106),  // 47-106 Unit 1: bedrooms
    R( 25,  77,  79,   0,  47, 107),  // 47-107 Unit 1: baths
    R( 25,  81,  81,   0,  47, 108),  // 47-108 Unit 1: vacant units
    R( 25,  86,  91,   0,  47, 109),  // 47-109 Adjustment for unit 1: $ or % (+ or -)
    R( 26,  70,  70,   0,  47, 110),  // 47-110 Unit 2: number of units
    R( 26,  72,  73,   0,  47, 111),  // 47-111 Unit 2: total rooms
    R( 26,  75,  75,   0,  47, 112),  // 47-112 Unit 2: bedrooms
    R( 26,  77,  79,   0,  47, 113),  // 47-113 Unit 2: baths
    R( 26,  81,  81,   0,  47, 114),  // 47-114 Unit 2: vacant units
    R( 26,  86,  91,   0,  47, 115),  // 47-115 Adjustment for unit 2: $ or % (+ or -)
    R( 27,  70,  70,   0,  47, 116),  // 47-116 Unit 3: number of units
    R( 27,  72,  73,   0,  47, 117),  // 47-117 Unit 3: total rooms
    R( 27,  75,  75,   0,  47, 118),  // 47-118 Unit 3: bedrooms
    R( 27,  77,  79,   0,  47, 119),  // 47-119 Unit 3: baths
    R( 27,  81,  81,   0,  47, 120),  // 47-120 Unit 3: vacant units
    R( 27,  86,  91,   0,  47, 121),  // 47-121 Adjustment for unit 3: $ or % (+ or -)
    R( 28,  70,  70,   0,  47, 122),  // 47-122 Unit 4: number of units
    R( 28,  72,  73,   0,  47, 123),  // 47-123 Unit 4: total rooms
    R( 28,  75,  75,   0,  47, 124),  // 47-124 Unit 4: bedrooms
    R( 28,  77,  79,   0,  47, 125),  // 47-125 Unit 4: baths
    R( 28,  81,  81,   0,  47, 126),  // 47-126 Unit 4: vacant units
    R( 28,  86,  91,   0,  47, 127),  // 47-127 Adjustment for unit 4: $ or % (+ or -)
    R( 29,  70,  81,   0,  47, 128),  // 47-128 Basement description
    R( 29,  86,  91,   0,  47, 129),  // 47-129 Adjustment for basement: $ or % (+ or -)
    R( 30,  70,  81,   0,  47, 130),  // 47-130 Functional utility
    R( 30,  86,  91,   0,  47, 131),  // 47-131 Adjustment for functional utility: $ or
    R( 31,  70,  81,   0,  47, 132),  // 47-132 Heating/cooling
    R( 31,  86,  91,   0,  47, 133),  // 47-133 Adjustment for heating/cooling: $ or % (
    R( 32,  70,  81,   0,  47, 134),  // 47-134 Parking
    R( 32,  86,  91,   0,  47, 135),  // 47-135 Adjustment for parking: $ or % (+ or -)
    R( 33,  70,  81,   0,  47, 136),  // 47-136 Project amenities and fee, line 1
    R( 33,  86,  91,   0,  47, 137),  // 47-137 Adjustment for project amenities and fee
    R( 34,  70,  81,   0,  47, 138),  // 47-138 Project amenities and fee, line 2
    R( 34,  86,  91,   0,  47, 139),  // 47-139 Adjustment for project amenities and fee
    R( 35,  70,  81,   0,  47, 140),  // 47-140 Other
    R( 35,  86,  91,   0,  47, 141),  // 47-141 Adjustment for other items: $ or % (+ or
    R(  0,   0,   0,   1,  47, 142),  // 47-142
    R(  0,   0,   0,   1,  47, 143),  // 47-143
    R(  0,   0,   0,   1,  47, 144),  // 47-144
    R(  0,   0,   0,   1,  47, 145),  // 47-145
    R(  0,   0,   0,   1,  47, 146),  // 47-146
    R(  0,   0,   0,   1,  47, 147),  // 47-147
    R(  0,   0,   0,   1,  47, 148),  // 47-148
    R(  0,   0,   0,   1,  47, 149),  // 47-149
    R(  0,   0,   0,   1,  47, 150),  // 47-150
    R(  0,   0,   0,   1,  47, 151),  // 47-151
    R(  0,   0,   0,   1,  47, 152),  // 47-152
    R(  0,   0,   0,   1,  47, 153),  // 47-153
    R(  0,   0,   0,   1,  47, 154),  // 47-154
    R( 45,   1,  96,   0,  48,   1),  // 48-1 Comments on sales 4 to 6:
    R( 46,   1,  96,   2,  48,   1),  // 48-1 Comments on sales 4 to 6:  (continued)
    R( 47,   1,  96,   2,  48,   1),  // 48-1 Comments on sales 4 to 6:  (continued)
    R( 48,   1,  96,   2,  48,   1),  // 48-1 Comments on sales 4 to 6:  (continued)
    R( 49,   1,  96,   2,  48,   1),  // 48-1 Comments on sales 4 to 6:  (continued)
    R( 50,   1,  96,   2,  48,   1),  // 48-1 Comments on sales 4 to 6:  (continued)
    R( 51,   1,  87,   2,  48,   1),  // 48-1 Comments on sales 4 to 6:  (continued)
    R( 52,   1,  96,   0,  49,   1),  // 49-1 Continued:
    R( 53,   1,  96,   2,  49,   1),  // 49-1 Continued:  (continued)
    R( 54,   1,  96,   2,  49,   1),  // 49-1 Continued:  (continued)
    R( 55,   1,  96,   2,  49,   1),  // 49-1 Continued:  (continued)
    R( 56,   1,  96,   2,  49,   1),  // 49-1 Continued:  (continued)
    R( 57,   1,  96,   2,  49,   1),  // 49-1 Continued:  (continued)
    R( 58,   1,  96,   2,  49,   1),  // 49-1 Continued:  (continued)
    R( 59,   1,  96,   0,  50,   1),  // 50-1 Continued:
    R( 60,   1,  96,   2,  50,   1),  // 50-1 Continued:  (continued)
    R( 61,   1,  96,   2,  50,   1),  // 50-1 Continued:  (continued)
    R( 62,   1,  96,   2,  50,   1),  // 50-1 Continued:  (continued)
    R( 63,   1,  96,   2,  50,   1),  // 50-1 Continued:  (continued)
    R( 64,   1,  96,   2,  50,   1),  // 50-1 Continued:  (continued)
    R( 65,   1,  96,   2,  50,   1),  // 50-1 Continued:  (continued)
    R( 66,   1,  96,   0,  51,   1),  // 51-1 Continued:
    R( 67,   1,  96,   2,  51,   1),  // 51-1 Continued:  (continued)
    R( 68,   1,  96,   2,  51,   1),  // 51-1 Continued:  (continued)
    R( 69,   1,  96,   2,  51,   1),  // 51-1 Continued:  (continued)
    R( 70,   1,  96,   2,  51,   1),  // 51-1 Continued:  (continued)
    R( 71,   1,  96,   2,  51,   1),  // 51-1 Continued:  (continued)
    R( 72,   1,  96,   2,  51,   1),  // 51-1 Continued:  (continued)
    R( 73,   1,  96,   0,  52,   1),  // 52-1 Continued:
    R( 74,   1,  96,   2,  52,   1),  // 52-1 Continued:  (continued)
    R( 75,   1,  96,   2,  52,   1),  // 52-1 Continued:  (continued)
    R( 76,   1,  96,   2,  52,   1),  // 52-1 Continued:  (continued)
    R( 77,   1,  96,   2,  52,   1),  // 52-1 Continued:  (continued)
    R( 78,   1,  96,   2,  52,   1),  // 52-1 Continued:  (continued)
    R( 79,   1,  96,   2,  52,   1),  // 52-1 Continued:  (continued)
    END_ROWS,
};

}  // namespace

const FFIELD* const layout_fields[printed_pages] = {page_1_fields, page_2_fields, page_3_fields,
                                                   page_4_fields, page_5_fields, page_6_fields};
const FPAGE* const layout_pages[printed_pages] = {&page_1_fpage, &page_2_fpage, &page_3_fpage,
                                                 &page_4_fpage, &page_5_fpage, &page_6_fpage};

// Right-text fields that hold identifiers, dates, years or codes rather than
// amounts: they print as typed, without thousands commas.
const field_ref as_typed_fields[as_typed_field_count] = {
    {1, 9},    // Tax Year
    {1, 14},   // Census Tract
    {1, 19},   // Map Reference
    {10, 1},   // FEMA Map Date
    {10, 2},   // FEMA Map No.
    {35, 3},   // Revised (a date)
    {36, 5},   // Date signed
    {36, 6},   // State certification #
};
