// Where two texts (a golden file and what a test made) differ, row by row, for
// a failure message that shows the difference instead of both texts whole.
#pragma once
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace text_difference_detail {

inline std::vector<std::string> rows_of(const std::string& text) {
    std::vector<std::string> rows;
    std::string row;
    for (char c : text) {
        if (c == '\n') {
            rows.push_back(row);
            row.clear();
        } else {
            row += c;
        }
    }
    if (!row.empty()) rows.push_back(row);
    return rows;
}

// Control bytes written out (\f, \r, \x1b ...) so that a print's rows can be read.
inline std::string shown(const std::string& row) {
    std::string out;
    for (unsigned char c : row) {
        if (c == '\f') {
            out += "\\f";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace text_difference_detail

// Empty when the texts are equal. Otherwise the row number (from 1) of the
// first difference, then the rows around it: `context` equal rows before,
// "- " the golden row and "+ " the new one for each row that differs, up to
// `shown_rows` rows and `context` equal rows after the last difference shown,
// and how many rows differ in all.
inline std::string text_difference(const std::string& golden, const std::string& made, int context = 3,
                                   int shown_rows = 12) {
    using namespace text_difference_detail;
    if (golden == made) return "";
    const std::vector<std::string> want = rows_of(golden), got = rows_of(made);
    const size_t rows = std::max(want.size(), got.size());
    const auto differs = [&](size_t r) {
        return r >= want.size() || r >= got.size() || want[r] != got[r];
    };
    size_t first = 0;
    while (first < rows && !differs(first)) ++first;
    size_t count = 0;
    for (size_t r = first; r < rows; ++r) count += differs(r);
    if (first == rows) return "the texts differ only in their last line's ending\n";

    std::string out = "first difference at row " + std::to_string(first + 1) + " (- golden, + made), " +
                      std::to_string(count) + (count == 1 ? " row differs:\n" : " rows differ:\n");
    const size_t from = first > static_cast<size_t>(context) ? first - context : 0;
    size_t to = std::min(rows, first + static_cast<size_t>(shown_rows));
    size_t last = first;
    for (size_t r = first; r < to; ++r)
        if (differs(r)) last = r;
    to = std::min(to, last + 1 + static_cast<size_t>(context));
    for (size_t r = from; r < to; ++r) {
        const std::string at = std::to_string(r + 1) + ": ";
        if (!differs(r)) {
            out += "  " + at + shown(want[r]) + "\n";
            continue;
        }
        out += r < want.size() ? "- " + at + shown(want[r]) + "\n" : "- " + at + "(no such row)\n";
        out += r < got.size() ? "+ " + at + shown(got[r]) + "\n" : "+ " + at + "(no such row)\n";
    }
    if (to < rows) out += "  ... " + std::to_string(rows - to) + " more rows\n";
    return out;
}
