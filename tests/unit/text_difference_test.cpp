/*
 * Compares the complete message that text_difference builds from a golden text and a made one, so
 * a change to its wording, spacing or row numbering fails here. A table covers short texts with
 * the default limits, and a second test passes explicit limits for a long one.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/text_difference.h"

namespace {

TEST(TextDifference, ShowsTheRowsAroundTheFirstDifference) {
    // With the default limits, three equal rows frame a difference: a change in row 1 of 8 shows
    // rows 2 to 4, then counts the other 4.
    const struct {
        const char* what;
        // The literals split "\x1b" from "E" because E is a hex digit and would otherwise join the
        // escape.
        std::string golden, made;
        // Empty when the texts are equal.
        std::string shown;   // the whole message
    } cases[] = {
        {"equal", "a\nb\n", "a\nb\n", ""},
        {"one row, with the rows before it",
         "1\n2\n3\n4\n5\n6\n", "1\n2\n3\n4\nX\n6\n",
         "first difference at row 5 (- golden, + made), 1 row differs:\n"
         "  2: 2\n  3: 3\n  4: 4\n- 5: 5\n+ 5: X\n  6: 6\n"},
        {"the equal rows after the last difference cut short",
         "a\nb\nc\nd\ne\nf\ng\nh\n", "X\nb\nc\nd\ne\nf\ng\nh\n",
         "first difference at row 1 (- golden, + made), 1 row differs:\n"
         "- 1: a\n+ 1: X\n  2: b\n  3: c\n  4: d\n  ... 4 more rows\n"},
        {"a row more", "a\n", "a\nb\n",
         "first difference at row 2 (- golden, + made), 1 row differs:\n"
         "  1: a\n- 2: (no such row)\n+ 2: b\n"},
        {"control bytes written out", "\x1b" "E\fx\n", "\x1b" "E\fy\r\n",
         "first difference at row 1 (- golden, + made), 1 row differs:\n"
         "- 1: \\x1bE\\fx\n+ 1: \\x1bE\\fy\\r\n"},
        {"only the last line's ending", "a\nb", "a\nb\n", "the texts differ only in their last line's ending\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(text_difference(c.golden, c.made), c.shown) << c.what;
}

TEST(TextDifference, AFarDifferenceIsShownWithoutTheWholeText) {
    std::string golden, made;
    for (int r = 1; r <= 200; ++r) {
        golden += "row " + std::to_string(r) + "\n";
        // Rows 100 to 200 differ, which makes 101.
        made += (r >= 100 ? "new " : "row ") + std::to_string(r) + "\n";
    }
    // The 2 keeps equal rows 98 and 99 as lead-in; the 4 stops after differing row 103, leaving
    // 200 - 103 = 97 rows to count.
    const std::string shown = text_difference(golden, made, 2, 4);
    EXPECT_EQ(shown,
              "first difference at row 100 (- golden, + made), 101 rows differ:\n"
              "  98: row 98\n  99: row 99\n"
              "- 100: row 100\n+ 100: new 100\n- 101: row 101\n+ 101: new 101\n"
              "- 102: row 102\n+ 102: new 102\n- 103: row 103\n+ 103: new 103\n"
              "  ... 97 more rows\n");
}

}  // namespace
