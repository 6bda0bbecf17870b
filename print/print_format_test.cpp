// Field values dressed for print, code by code, and through the page image's
// order of codes for number fields.
#include <gtest/gtest.h>

#include "print/page_image.h"
#include "print/print_format.h"
#include "tests/unit/print_pages_fixture.h"

namespace {

// Lets a null result be compared as a string and told apart from an empty text, which is also a
// valid result.
constexpr const char* nothing = "<nothing>";

// Two ways into the code under test: dress calls format_print_value directly with one code, while
// mapped sends a stored value through map_field and reads the row back from the page image.
struct Format : pages_test::fixture {
    // The text a code gives for this value of field screen-item in a row of this width.
    std::string dress(int code, const char* text, int screen, int item, int width) {
        // The row starts at column 1, so its end column equals the wanted width. It is then
        // addressed as index 0 of page 7.
        layout({FFIELD{5, 1, static_cast<uint8_t>(width), static_cast<uint8_t>(code), static_cast<uint8_t>(screen),
                       static_cast<uint8_t>(item)}});
        const char* r = format_print_value(text, code, 7, 0);
        // The result is copied at once, because the next call reuses the shared buffer.
        return r ? std::string(r) : std::string(nothing);
    }
    // Row 5 of the page image after the field's row was mapped.
    std::string mapped(int code, int screen, int item, int width, const std::string& text) {
        value(screen, item, text);
        layout({FFIELD{5, 1, static_cast<uint8_t>(width), static_cast<uint8_t>(code), static_cast<uint8_t>(screen),
                       static_cast<uint8_t>(item)}});
        // The image is cleared before mapping, so characters from an earlier call cannot stay in
        // row 5.
        clear_page_image();
        map_field(rows.data(), 0);
        terminate_page_rows();
        return page_image_row(5);
    }
};

struct code_case {
    int code;
    const char* text;
    int screen, item, width;
    const char* want;
};

}  // namespace

TEST_F(Format, FirstStageCodes) {
    // The first argument is the zero text on the screen and the second the one for print. An empty
    // value thus counts as zero and prints as "0" with the field's decimals.
    zero("", "0");
    const code_case cases[] = {
        {10, "ab", 1, 2, 6, "  ab"},
        {10, "  ab  ", 1, 2, 7, "  ab"},
        {11, "X", 1, 15, 1, "v"},
        {11, "x", 1, 15, 1, "x"},
        {12, "1234567", 19, 23, 12, "   1,234,567"},
        {12, "-1234.50", 19, 23, 12, "   -1,234.50"},
        {12, "123", 19, 23, 12, "         123"},
        {12, "123456789", 19, 23, 9, "123456789"},
        {12, "0.00", 19, 2, 8, "0.00"},          // the print zero text gets no commas
        {13, "", 19, 2, 8, "    0.00"},          // screen zero "" prints as "0" with 2 decimals
        {13, "  5.00", 19, 2, 8, "  5.00"},
        {14, " 12", 19, 23, 3, "12%"},
        {14, "12 ", 19, 23, 3, "12%"},
        {14, "12", 19, 23, 3, "12%"},
        {14, "   ", 19, 23, 3, "   "},
        {14, "abc", 19, 23, 3, "abc"},
        {15, " 12", 19, 23, 3, "$12"},
        {15, "12", 19, 23, 3, "$12"},
        {15, "n/a", 19, 23, 3, "n/a"},
        {16, "   left", 1, 2, 10, "left"},
        {17, "ab  ", 1, 2, 6, "    ab"},
        {18, "a", 13, 3, 4, "Area"},
        {18, "A", 13, 3, 4, "Area"},
        {18, "2", 13, 3, 4, " 2"},
        {18, "   a", 13, 3, 4, "Area"},
        {19, "  1234567", 19, 23, 12, "1,234,567"},
        {19, "0.00", 19, 2, 8, "0.00"},
    };
    // The cases share one assertion, so the message names the code and the text to show which row
    // failed.
    for (const code_case& c : cases)
        EXPECT_EQ(dress(c.code, c.text, c.screen, c.item, c.width), c.want) << "code " << c.code << " on [" << c.text << "]";
    // Set only after the table, whose rows expect the mixed-case "Area".
    set_block_u8(lb::at(lb::upper_case), 1);
    EXPECT_EQ(dress(18, "a", 13, 3, 4), "AREA");
    // An empty text is handed back at once for every code but 13.
    EXPECT_EQ(dress(12, "", 19, 2, 8), "");
    zero("", "");
    // With an empty print zero text there is nothing to justify, so the result is empty and not
    // eight blanks.
    EXPECT_EQ(dress(13, "", 19, 2, 8), "");
}

TEST_F(Format, ZeroTextsCompareFromTheFirstNonBlankWithoutCase) {
    zero("N/A", "--");
    EXPECT_EQ(dress(13, "  n/a", 19, 23, 6), "    --");
    // The whole text has to match; a zero text at its beginning is not enough.
    EXPECT_EQ(dress(13, "n/ab", 19, 23, 6), "n/ab");
    zero("0", "nil");
    EXPECT_EQ(dress(13, " 0", 19, 23, 6), "   nil");
    EXPECT_EQ(dress(13, "0.00", 19, 2, 6), "   nil");   // "0" stands for zero with the field's decimals
    // The zero text was expanded to "0.00" for this field, so the bare "0" is no match and comes
    // back unpadded.
    EXPECT_EQ(dress(13, "0", 19, 2, 6), "0");
}

TEST_F(Format, NumberFieldsTakeCodesThirteenAndTwelveInTheImage) {
    zero("", "0");
    EXPECT_EQ(mapped(0, 19, 2, 8, ""), "    0.00");
    EXPECT_EQ(mapped(0, 19, 23, 12, "1234567"), "   1,234,567");
    // The sign counts toward the width: ten characters in a row of twelve leave two blanks.
    EXPECT_EQ(mapped(0, 19, 23, 12, "-1234567"), "  -1,234,567");
    // Too wide with its commas: printed without them, right-justified.
    EXPECT_EQ(mapped(0, 19, 23, 10, "1234567890"), "1234567890");
    // The K is expanded before grouping, so 1500K takes nine characters and three blanks.
    EXPECT_EQ(mapped(0, 19, 23, 12, "1500K"), "   1,500,000");
    zero("-", "nil");
    // A lone "-" is no number, yet it equals the screen zero text and is replaced. The comma step
    // then finds the print zero text and leaves it alone.
    EXPECT_EQ(mapped(0, 19, 23, 12, "-"), "         nil");
    zero("", "");
    EXPECT_EQ(mapped(0, 19, 2, 8, ""), "");
    // A text field is placed as it stands.
    EXPECT_EQ(mapped(0, 1, 2, 20, "1234567"), "1234567");
}

TEST_F(Format, DepreciationRowsFollowThePrintGroup) {
    struct { const char* dollar; const char* both; const char* percent; bool percents, amounts; } cases[] = {
        {"", "", "", false, false},
        {"X", "", "", false, true},
        {"", "", "X", true, false},
        {"", "X", "", true, true},
    };
    for (const auto& c : cases) {
        // Items 26, 27 and 28 are the amount, percentage and combined choices. The struct lists
        // the combined one second, so the assignments do not follow its order.
        value(19, 26, c.dollar);
        value(19, 27, c.percent);
        value(19, 28, c.both);
        EXPECT_EQ(dress(14, "10", 19, 29, 6), c.percents ? "10%" : nothing);
        // The amount comes back with its leading blanks, since this code returns the text
        // untouched.
        EXPECT_EQ(dress(59, "  1,500", 19, 32, 6), c.amounts ? "  1,500" : nothing);
    }
    // Code 14 on another field always stands; 59 on another field never prints.
    EXPECT_EQ(dress(14, "10", 19, 23, 6), "10%");
    value(19, 26, "X");
    EXPECT_EQ(dress(59, "10", 19, 23, 6), nothing);
}

TEST_F(Format, AdjustmentPercentagesByTheOptionsScreen) {
    value(29, 71, "12.5");
    value(29, 72, "-3");
    // Only the first letter of the option counts, in either case.
    for (const char* yes : {"y", "Yes"}) {
        value(59, 6, yes);
        EXPECT_EQ(dress(60, "12.5", 29, 71, 11), "Gross:12.5%");
        // The text passed in has a leading blank but the stored value has none, and the stored one
        // is printed.
        EXPECT_EQ(dress(61, " -3", 29, 72, 11), "Net:  -3%");
    }
    value(29, 71, "");
    // The option still says yes here; the empty stored value alone suppresses the field, although
    // "0" was passed in.
    EXPECT_EQ(dress(60, "0", 29, 71, 11), nothing);
    value(29, 71, "12.5");
    for (const char* no : {"n", ""}) {
        value(59, 6, no);
        EXPECT_EQ(dress(60, "12.5", 29, 71, 11), nothing);
        EXPECT_EQ(dress(61, "-3", 29, 72, 11), nothing);
    }
}

TEST_F(Format, NetAdjustmentMarksOnRowFortyOne) {
    struct { int code; const char* amount; int amount_col; int mark_col; std::string row_after; } cases[] = {
        {51, "-1,500", 41, 36, std::string(35, ' ') + "v" + std::string(5, ' ') + "1,500"},
        {51, "2,000", 41, 29, std::string(28, ' ') + "v" + std::string(11, ' ') + "2,000"},
        {52, "-7", 64, 59, std::string(58, ' ') + "v" + std::string(5, ' ') + "7"},
        {53, "+30", 87, 75, std::string(74, ' ') + "v" + std::string(11, ' ') + "+30"},
        {51, "0", 41, 0, std::string(40, ' ') + "0"},
    };
    for (const auto& c : cases) {
        value(29, 70, c.amount);
        // The end column is eight past the start, so the row covers the nine columns searched for
        // a minus.
        layout({FFIELD{41, static_cast<uint8_t>(c.amount_col), static_cast<uint8_t>(c.amount_col + 8),
                       static_cast<uint8_t>(c.code), 29, 70}});
        clear_page_image();
        // The amount is placed first because the code only adds a mark and erases a minus in what
        // is already there. For "-1,500" the five blanks after the mark are columns 37 to 40 and
        // the erased minus in 41.
        mapstring(41, c.amount_col, c.amount, 9);
        // Null is expected even where a mark was set: the mark goes directly into the image and
        // there is no text left to place.
        EXPECT_EQ(format_print_value(c.amount, c.code, 7, 0), nullptr);
        terminate_page_rows();
        EXPECT_EQ(page_image_row(41), c.row_after) << c.amount;
    }
}

TEST(TextRoutines, InPlaceEditsAndTheirLimits) {
    struct { std::string in; int width; std::string centred, justified; } cases[] = {
        {"ab", 6, "  ab", "    ab"},
        {"abc", 6, " abc", "   abc"},
        {"abcdef", 4, "abcdef", "abcdef"},
        {"", 4, "", ""},
        {"   ", 4, "", "    "},
    };
    for (const auto& c : cases) {
        std::string t = c.in;
        center_in_width(t, c.width);
        EXPECT_EQ(t, c.centred) << "[" << c.in << "]";
        // Reset to the input, because centring has already edited the string.
        t = c.in;
        right_justify(t, c.width);
        EXPECT_EQ(t, c.justified) << "[" << c.in << "]";
    }
    std::string wide = "ab";
    // 101 is just past the widest row that centring accepts, so the text is not even trimmed.
    center_in_width(wide, 101);
    EXPECT_EQ(wide, "ab");
    std::string full = "12345";
    // The text fills its limit and has no blank to give up, so neither sign can be added.
    prefix_dollar(full, 5);
    EXPECT_EQ(full, "12345");
    suffix_percent(full, 5);
    EXPECT_EQ(full, "12345");
    std::string s = "1234567";
    EXPECT_EQ(insert_thousands_commas(s, 12, 0, 0), 1);
    EXPECT_EQ(s, "1,234,567");
    s = "123456789";
    EXPECT_EQ(insert_thousands_commas(s, 9, 0, 0), 0);
    EXPECT_EQ(s, "123456789");
    s = "12.5K";   // read again without its K
    EXPECT_EQ(insert_thousands_commas(s, 12, 0, 0), 1);
    EXPECT_EQ(s, "12,500");
    s = "123";
    // The width of 128 causes the 0 here; 127 is the widest accepted.
    EXPECT_EQ(insert_thousands_commas(s, 128, 0, 0), 0);
    s = "abc";
    EXPECT_EQ(insert_thousands_commas(s, 12, 0, 0), 0);
}
