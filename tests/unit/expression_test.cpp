#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "calc/expression.h"

namespace {

struct expression_case {
    const char* text;
    double value;
    int numbers;
    int xs;
};

TEST(Expression, Table) {
    const expression_case cases[] = {
        // Dimensions: the X multiplies and is counted, '*' is not.
        {"60 x 120", 7200, 2, 1},
        {"60*120", 7200, 2, 0},
        {"60X120", 7200, 2, 1},
        {"12 ft x 20 ft", 240, 2, 1},
        // Numbers as the form writes them.
        {"1,200 + 1.5K", 2700, 2, 0},
        {"1.5k", 1500, 1, 0},
        {"1.5K x 2", 3000, 2, 1},
        {"5.", 5, 1, 0},
        {".5*4", 2, 2, 0},
        {"$1,500", 1500, 1, 0},
        {"000000000000000000000000000000000000000000000000000000000000000000000000000000000000000042", 42, 1, 0},
        // Precedence and associativity.
        {"2+3*4", 14, 3, 0},
        {"(2+3)*4", 20, 3, 0},
        {"10-4-3", 3, 3, 0},
        {"100/8/5", 2.5, 3, 0},
        {"((120+150)/2)x200", 27000, 4, 1},
        {"2*(3+4)-1", 13, 4, 0},
        // One leading minus per operand.
        {"-2*3", -6, 2, 0},
        {"3*-2", -6, 2, 0},
        {"3--2", 5, 2, 0},
        {"-(-(-(1)))", -1, 1, 0},
        {"-(2+3)", -5, 2, 0},
        {"--2", 0, 0, 0},
        {"3---2", 0, 1, 0},
        // Failures give 0.0; the counts keep what was scanned.
        {"", 0, 0, 0},
        {"   ", 0, 0, 0},
        {"abc def", 0, 0, 0},
        {"5/0", 0, 2, 0},
        {"5/(2-2)", 0, 3, 0},
        {"1.2.3", 0, 2, 0},
        {".", 0, 0, 0},
        {"12+", 0, 1, 0},
        {"2 3", 0, 2, 0},
        {"2(3)", 0, 1, 0},
        {"(3)(4)", 0, 1, 0},
        {"(2+3", 0, 2, 0},
        {"2+3)", 0, 2, 0},
        {"()", 0, 0, 0},
        {"+2", 0, 0, 0},
        {"*2", 0, 0, 0},
        // Every x in a word multiplies: a trailing word with an x spoils the text.
        {"10 x 12 ext", 0, 2, 2},
        {"60 x 120 approx", 0, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(evaluate_expression(c.text), c.value);
        EXPECT_EQ(expr_counts.number_count, c.numbers);
        EXPECT_EQ(expr_counts.x_count, c.xs);
    }
}

std::string nested(int depth, const std::string& open, const std::string& inner) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += ")";
    return s;
}

TEST(Expression, StackHoldsTwentyEntries) {
    EXPECT_DOUBLE_EQ(evaluate_expression(nested(17, "(", "7")), 7);
    EXPECT_DOUBLE_EQ(evaluate_expression(nested(18, "(", "7")), 0);
    EXPECT_EQ(expr_counts.number_count, 1);
    // A minus before each parenthesis takes a second entry per level.
    EXPECT_DOUBLE_EQ(evaluate_expression(nested(8, "-(", "7")), 7);
    EXPECT_DOUBLE_EQ(evaluate_expression(nested(9, "-(", "7")), 0);
}

TEST(Expression, CallersTextUnchanged) {
    char text[] = "12 ft x 20 ft";
    EXPECT_DOUBLE_EQ(evaluate_expression(text), 240);
    EXPECT_STREQ(text, "12 ft x 20 ft");
}

TEST(Expression, CountsResetOnlyByEvaluate) {
    evaluate_expression("1x2");
    EXPECT_DOUBLE_EQ(expr_parse("3x4"), 12);
    EXPECT_EQ(expr_counts.number_count, 4);
    EXPECT_EQ(expr_counts.x_count, 2);
    evaluate_expression("5");
    EXPECT_EQ(expr_counts.number_count, 1);
    EXPECT_EQ(expr_counts.x_count, 0);
}

TEST(Expression, LengthAndEndOfText) {
    // 999 characters evaluate; a longer text is refused unscanned.
    std::string ok(997, ' ');
    ok += "42";
    EXPECT_DOUBLE_EQ(evaluate_expression(ok), 42);
    std::string too_long(998, ' ');
    too_long += "42";
    EXPECT_DOUBLE_EQ(evaluate_expression(too_long), 0);
    EXPECT_EQ(expr_counts.number_count, 0);
    // The text ends at its first NUL, as the C strings it comes in do.
    const char with_nul[] = "2+3\0*100";
    EXPECT_DOUBLE_EQ(evaluate_expression(std::string_view(with_nul, sizeof with_nul - 1)), 5);
}

TEST(Expression, NumbersBeyondADoubleGiveZero) {
    std::string huge(400, '9');
    EXPECT_DOUBLE_EQ(evaluate_expression(huge), 0);
    EXPECT_DOUBLE_EQ(evaluate_expression(huge + "-" + huge), 0);
    EXPECT_DOUBLE_EQ(evaluate_expression("1e5"), 0);   // 'E' is skipped: two numbers in a row
}

}  // namespace
