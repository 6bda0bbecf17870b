// The values of a duplex report at a made-up address, with checked boxes,
// numbers of every size, zero values and the sales grid's adjustments: the
// report of the golden print duplex.prn.
#pragma once
#include <string>

namespace duplex_fixture {

// One field value of the report, keyed by screen number and item number, which together select the
// field. The text is kept as the field shows it, so numbers are strings with their leading blanks,
// commas and fixed decimals.
struct value_row {
    int screen, item;
    // Points at a string literal, so nothing has to be freed. It must not be null, because
    // duplex_value builds a std::string from it.
    const char* text;
};
// The values are stored, not calculated, yet many depend on each other, so a change to one usually
// means changing its partners. Two units of 940 make the 1880 in {19, 1}; 1880 x 135.00 gives
// 253800; 35 percent of 281300 is 98455, which leaves 182845. In the rents, 1100 + 1050 = 2150,
// 1150 + 1150 = 2300, and 50 more gives 2350. Likewise 2550 x 158.00 = 402900. Leading blanks are
// part of a value.
inline const value_row duplex[] = {
    {1, 1, "24-0117"}, {1, 2, "1418 Quarry Lane"}, {1, 3, "Millbrook Falls"}, {1, 4, "Alder"},
    {1, 5, "OR"}, {1, 6, "97999"}, {1, 7, "Lot 14, Block 3, Quarry Heights Addition"},
    {1, 8, "081-220-014"}, {1, 9, "2024"}, {1, 10, "3,412"}, {1, 11, "    412000"}, {1, 12, "04/12/24"},
    {1, 13, "0"}, {1, 14, "105.02"}, {1, 15, "X"}, {1, 19, "Pg 41 C-7"}, {1, 20, "Dana and Lee Okafor"},
    {1, 21, "Harriet Vossberg"}, {1, 22, "Tenants"}, {1, 23, "Cascadia Home Lending, 200 Pine St., Alder OR"},
    {1, 24, "M. Quill, Certified Residential Appraiser"},
    {2, 3, "Conventional"}, {2, 4, "  6.75"}, {2, 5, "30"}, {2, 6, "None noted"}, {2, 8, "MLS 55102, county records"},
    {3, 1, "X"}, {3, 4, "X"}, {3, 23, "Duplex"}, {3, 24, "2"}, {3, 25, "2"}, {3, 26, "45"}, {3, 27, "1100"},
    {3, 28, "1450"}, {3, 37, " 60"}, {3, 38, " 25"}, {3, 42, " 15"},
    {4, 13, "Good"}, {4, 14, "X"},
    {5, 1, "North by Birch Rd, south by the rail line, east by Quarry Creek and west by Hwy 9; a settled "
           "neighborhood of older one- to four-family homes close to schools, shopping and the commuter rail."},
    {8, 1, "Market rents for two-bedroom units range from $1,100 to $1,450 a month; vacancy is low."},
    {9, 1, "50 x 120"}, {9, 2, "6,000 Sq.Ft."}, {9, 5, "R-2 two-family"}, {9, 14, "X"}, {9, 16, "X"},
    {9, 18, "X"}, {9, 20, "X"}, {9, 24, "X"}, {9, 38, "X"},
    {10, 4, "X"}, {10, 8, "X"}, {10, 11, "X"}, {15, 14, "X"}, {15, 18, "X"}, {15, 38, "X"},
    {12, 1, "2"}, {12, 2, "2"}, {12, 3, "Det."}, {12, 4, "1"}, {12, 5, "Traditional"}, {12, 8, "1962"},
    {12, 9, "20"}, {12, 10, "Concrete"}, {12, 11, "Wood siding"}, {12, 12, "Comp. shingle"}, {12, 27, "1200"},
    {13, 1, "1"}, {13, 3, "1"}, {13, 4, "1"}, {13, 5, "1"}, {13, 6, "2"}, {13, 7, "1"}, {13, 8, "a"}, {13, 11, "X"},
    {13, 10, "940"}, {13, 15, "2"}, {13, 17, "1"}, {13, 18, "1"}, {13, 19, "1"}, {13, 20, "2"}, {13, 21, "1"},
    {13, 22, "A"}, {13, 25, "X"}, {13, 24, "940"},
    {19, 1, "1880"}, {19, 2, "  135.00"}, {19, 3, "      253800"}, {19, 23, "      281300"}, {19, 26, "X"},
    {19, 29, "35"}, {19, 30, "0"}, {19, 31, "0"}, {19, 32, "98455"}, {19, 33, "0"}, {19, 34, "0"},
    {19, 36, "      182845"}, {19, 38, "      120000"}, {19, 39, "      308000"},
    {20, 3, "Cost figures from a local builder's survey; depreciation by the age-life method."},
    {28, 1, "1418 Quarry Lane"}, {28, 3, "412000"}, {28, 10, "1502 Quarry Lane"}, {28, 15, "398500"},
    {29, 70, " -1500"}, {29, 71, "  4"}, {29, 72, "  -1"}, {29, 73, " 397000"}, {29, 74, "   2000"},
    {29, 75, "  3"}, {29, 76, "  1"}, {29, 77, " 420000"}, {29, 78, "      0"}, {29, 81, " 405000"},
    {26, 1, "1"}, {26, 2, "07/01/23"}, {26, 3, "06/30/24"}, {26, 5, "1100"}, {26, 7, "1100"}, {26, 8, "1150"},
    {26, 10, "1150"}, {26, 11, "1"}, {26, 12, "09/01/23"}, {26, 13, "08/31/24"}, {26, 15, "1050"},
    {26, 17, "1050"}, {26, 18, "1150"}, {26, 20, "1150"}, {26, 41, "2"}, {26, 43, "2150"}, {26, 44, "2300"},
    {26, 45, "Laundry"}, {26, 46, "50"}, {26, 47, "3"}, {26, 49, "5"}, {26, 50, "1380"}, {26, 51, "2350"},
    {26, 53, "X"}, {26, 54, "X"},
    {31, 1, "All three sales are duplexes within half a mile; sale 2 is given the most weight."},
    {33, 1, "      2550"}, {33, 2, "    158.00"}, {33, 3, "     402900"},
    {35, 1, "The sales comparison approach is given the most weight, supported by the income approach."},
    {35, 2, "Form 439/1004B"}, {35, 3, "6/93"}, {35, 4, "X"}, {35, 5, "04/12/24"}, {35, 7, "04/12/24"}, {35, 8, "405,000"},
    {36, 1, "M. Quill"}, {36, 5, "04/15/24"}, {36, 6, "CR-004417"}, {36, 7, "OR"},
    {59, 6, "y"},
};

// Looks a value up by screen and item, for example (1, 5) gives "OR". The result is a copy, so the
// caller may change it.
inline std::string duplex_value(int screen, int item) {
    // A scan from the top, because the rows are not in sorted order: screen 15 stands before 12,
    // and 29 before 26. If a key were entered twice, the earlier row would win.
    for (const value_row& v : duplex)
        if (v.screen == screen && v.item == item) return v.text;
    // A field without a row reads as empty, so a caller can't tell a mistyped screen or item
    // number from a field left blank.
    return "";
}

}  // namespace duplex_fixture
