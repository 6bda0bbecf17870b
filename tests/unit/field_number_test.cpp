#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "common/field_number.h"
#include "common/form.h"

namespace {

struct FieldNumber : ::testing::Test {
    void SetUp() override {
        bind_zero_texts(nullptr);
        number_style = number_style_flags{};
    }
    void TearDown() override { bind_zero_texts(nullptr); }
};

std::string fmt(double v, int width, int decimals, int style = 0) {
    char out[64];
    std::memset(out, '#', sizeof out);
    format_field_number(v, out, width, make_format(6, decimals), make_type(kind_number, style));
    EXPECT_EQ(out[std::strlen(out) + 1], '#') << "wrote past the terminator";
    EXPECT_LE(std::strlen(out), static_cast<size_t>(width));
    return out;
}

struct parse_case {
    const char* text;
    int width;
    double value;
    bool sign_given, thousands, no_pad, all_valid;
};

TEST_F(FieldNumber, ParseTable) {
    const parse_case cases[] = {
        {"12.5K", 10, 12500, false, true, false, true},
        {"12.5k", 10, 12500, false, true, false, true},
        {".5", 10, 0.5, false, false, false, true},
        {"-.5", 10, -0.5, true, false, false, true},
        {"+5", 10, 5, true, false, false, true},
        {"1,234.5", 10, 1234.5, false, false, false, false},
        {"12 ab", 10, 12, false, false, true, false},
        {"12 ab", 3, 12, false, false, false, false},
        {"", 10, 0, false, false, false, true},
        {"  42  ", 10, 42, false, false, false, true},
        {"$1500", 10, 1500, false, false, false, false},
        {"GLA   2400", 10, 2400, false, false, false, false},
        {"-2K", 10, -2000, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(parse_field_number(c.text, c.width), c.value);
        EXPECT_EQ(number_style.sign_given, c.sign_given);
        EXPECT_EQ(number_style.thousands, c.thousands);
        EXPECT_EQ(number_style.no_pad, c.no_pad);
        EXPECT_EQ(number_style.all_valid, c.all_valid);
    }
}

struct format_case {
    double value;
    int width, decimals;
    const char* text;
};

TEST_F(FieldNumber, FormatTable) {
    const format_case cases[] = {
        // the fit cascade: fewer decimals, then thousands, then asterisks
        {1234.56, 8, 2, " 1234.56"},
        {1234.56, 7, 2, "1234.56"},
        {1234.56, 6, 2, "1234.6"},
        {1234.56, 4, 2, "1235"},
        {1234.56, 3, 2, " 1K"},
        {1234.56, 2, 2, "1K"},
        {1234.56, 1, 2, "*"},
        {999, 2, 0, "**"},                // no thousands at 999
        {-1234.56, 3, 2, "-1K"},
        {-1234.56, 2, 2, "**"},
        // rounding to tens, hundreds and thousands
        {12345, 8, 10, "   12300"},
        {12345, 8, 9, "   12350"},
        {12345, 8, 11, "   12000"},
        // ties go away from zero in every decimals case
        {12250, 8, 10, "   12300"},
        {0.125, 4, 2, "0.13"},
        {-2.5, 2, 0, "-3"},
        {2.5, 1, 0, "3"},
        {-0.125, 5, 2, "-0.13"},
        {1.005, 4, 2, "1.01"},
        {-12250, 8, 10, "  -12300"},
        // zero never shows a minus sign
        {-0.001, 5, 2, " 0.00"},
        {-0.0, 4, 2, "0.00"},
        {0, 6, 2, "  0.00"},
        // nothing past the buffer for any width
        {123, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " w" + std::to_string(c.width) + " d" + std::to_string(c.decimals));
        EXPECT_EQ(fmt(c.value, c.width, c.decimals), c.text);
    }
}

TEST_F(FieldNumber, NotANumberFillsWithAsterisks) {
    EXPECT_EQ(fmt(std::numeric_limits<double>::infinity(), 5, 0), "*****");
    EXPECT_EQ(fmt(-std::numeric_limits<double>::infinity(), 5, 2), "*****");
    EXPECT_EQ(fmt(std::numeric_limits<double>::quiet_NaN(), 3, 0), "***");
    EXPECT_EQ(fmt(1e300, 6, 0), "******");
    EXPECT_EQ(fmt(1e307, 6, 2), "******");  // scaling for the decimals overflows
    EXPECT_EQ(fmt(-1e307, 8, 8), "********");
}

TEST_F(FieldNumber, NotationOfTheLastTextReadIsKept) {
    // K both ways: read as thousands, written as thousands
    EXPECT_DOUBLE_EQ(parse_field_number("12.5K", 6), 12500);
    EXPECT_EQ(fmt(12500, 6, 0), " 12.5K");
    EXPECT_DOUBLE_EQ(parse_field_number("250k", 6), 250000);
    EXPECT_EQ(fmt(250000, 6, 0), "  250K");
    // an explicit sign is written again, once
    parse_field_number("+5", 4);
    EXPECT_EQ(fmt(5, 4, 0), "  +5");
    EXPECT_EQ(fmt(5, 4, 0), "   5");
    // thousands and sign together
    parse_field_number("-3K", 5);
    EXPECT_EQ(fmt(-3000, 5, 0), "  -3K");
    // other text after the number: left-aligned, not padded
    parse_field_number("12 ab", 10);
    EXPECT_EQ(fmt(12, 10, 0), "12");
    // callers set the flags themselves
    number_style.sign_given = true;
    EXPECT_EQ(fmt(7, 4, 0), "  +7");
}

struct thousands_case {
    const char* typed;
    int width, decimals;
    const char* text;  // written back; it reads as the value the field keeps
};

TEST_F(FieldNumber, KTextReadsBackAsTheValueItStandsFor) {
    const thousands_case cases[] = {
        {"-1.5K", 7, 0, "  -1.5K"},
        {"12.5K", 7, 0, "  12.5K"},
        {"1.5K", 8, 0, "    1.5K"},
        {"1.25K", 6, 0, " 1.25K"},
        {"1.2345K", 8, 2, " 1.2345K"},  // 1234.5 needs four places in K
        {"250K", 6, 0, "  250K"},
        {"+2.5K", 6, 0, " +2.5K"},
        {"12.5K", 5, 0, "12.5K"},
        {"1.2345K", 5, 0, " 1235"},  // too wide as a K text: the plain number
        {"12.25K", 5, 0, "12250"},
        {"12.5K", 10, 10, "     12.5K"},  // a field rounding to hundreds keeps 12500
        {"12.55K", 10, 10, "     12.6K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " w" + std::to_string(c.width) + " d" + std::to_string(c.decimals));
        const double v = parse_field_number(c.typed, c.width);
        const std::string text = fmt(v, c.width, c.decimals);
        EXPECT_EQ(text, c.text);
        if (c.decimals <= 8) {
            const double scale = std::pow(10.0, c.decimals);
            EXPECT_DOUBLE_EQ(parse_field_number(text.c_str(), c.width), round_half_away(v * scale) / scale);
        }
    }
    // only where neither fits is the K text rounded
    EXPECT_DOUBLE_EQ(parse_field_number("123.5K", 4), 123500);
    EXPECT_EQ(fmt(123500, 4, 0), "124K");
}

TEST_F(FieldNumber, ExplicitSignDroppedOnlyWhenItIsAPlus) {
    number_style.sign_given = true;
    EXPECT_EQ(fmt(123, 3, 0), "123");  // "+123" one too wide: the '+' goes
    number_style.sign_given = true;
    EXPECT_EQ(fmt(-123, 3, 0), "***");  // the minus sign is never dropped
    number_style.sign_given = true;
    EXPECT_EQ(fmt(12.5, 4, 1), " +13");  // fewer decimals before the sign goes
}

TEST_F(FieldNumber, ZeroTextsOfTheDisplayStyle) {
    uint8_t rows[64] = {};
    std::memcpy(rows + 0, "0", 1);            // style 0: zero with the decimals
    std::memcpy(rows + 16, "        ", 8);    // style 1: blank, an empty field
    std::memcpy(rows + 32, "  NONE", 6);      // style 2: a word, right-aligned
    std::memcpy(rows + 48, "-0-xxxxx", 8);    // style 3: all 8 bytes, no NUL
    bind_zero_texts(rows);
    EXPECT_EQ(fmt(0, 6, 2, 0), "  0.00");
    EXPECT_EQ(fmt(0, 6, 0, 1), "");
    EXPECT_EQ(fmt(0, 6, 0, 2), "  NONE");
    EXPECT_EQ(fmt(0, 3, 0, 2), "***");
    EXPECT_EQ(fmt(0, 9, 0, 3), " -0-xxxxx");
    EXPECT_EQ(fmt(5, 6, 0, 1), "     5");
}

}  // namespace
