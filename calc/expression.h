// Arithmetic expressions typed by the appraiser (the calculator, site
// dimensions): sums, products, one leading minus per operand and parentheses,
// over numbers written as the form writes them (thousands commas, a K suffix).
// A text that does not evaluate gives 0.0; nothing is ever shown.
#pragma once
#include <string_view>

// What the last evaluation met, kept after it ends: the site area tells the
// dimension method from them.
struct expression_counts {
    int number_count = 0;   // number tokens scanned
    int x_count = 0;        // X signs (either case) scanned
};
extern expression_counts expr_counts;

// Longest text evaluated; a longer one gives 0.0 without being scanned.
constexpr size_t expression_max_length = 999;

// Resets the counts, evaluates the text (up to its first NUL) and returns the
// value, or 0.0 when it does not parse, divides by zero or nests too deeply.
// The caller's text is never changed.
double evaluate_expression(std::string_view text);

// The evaluation itself, adding to the counts without resetting them.
double expr_parse(std::string_view text);
