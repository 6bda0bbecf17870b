// Compiles readable help sources into help file pages (format in help.h).
#include <array>
#include <charconv>

#include "common/help.h"
#include "platform/line_reader.h"
#include "platform/video.h"

namespace {

// Holds the one page being built, already in the file's byte layout, so finishing a page is a
// plain copy of bytes.
struct page_builder {
    std::array<uint8_t, help_page_size> bytes{};
    int colour = 0;
    int rows = 0;

    void start(int default_colour) {
        bytes.fill(0);
        colour = default_colour;
        rows = 0;
        // Blanking each cell first is what fills short rows and missing rows; the text lines only
        // overwrite the cells they reach.
        for (size_t i = help_page_header; i < help_page_size; i += 2) {
            bytes[i] = ' ';
            bytes[i + 1] = static_cast<uint8_t>(colour);
        }
    }
    // There is no range check here: the caller must keep row and col inside the screen.
    void put(int row, int col, uint8_t ch, int cell_colour) {
        const size_t at = help_page_header + static_cast<size_t>(row * video::cols + col) * 2;
        bytes[at] = ch;
        bytes[at + 1] = static_cast<uint8_t>(cell_colour);
    }
};

// The whole of s must be a number, so "" and "7x" both fail. A minus sign is accepted, which is
// why callers check the range themselves.
bool parse_int(std::string_view s, int& v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Takes the next word off the front of s and shortens s past it. With only spaces left it returns
// an empty view, which callers use to detect a missing or surplus word.
std::string_view next_word(std::string_view& s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    const size_t end = s.find(' ');
    const std::string_view w = s.substr(0, end);
    s.remove_prefix(end == std::string_view::npos ? s.size() : end);
    return w;
}

}  // namespace

// Pages go to out as they are completed, so after a fault out and pages still hold those finished
// before it.
bool compile_help_source(std::string_view text, std::string_view file_name, std::vector<uint8_t>& out, int& pages,
                         std::string& error) {
    line_reader reader{text, file_name};
    auto fail = [&](const std::string& what) { return reader.fail(error, what); };
    page_builder page;
    bool open = false;
    auto finish = [&] {
        // Nothing is open at the first "@page" or at the end of an empty source, so no page is
        // added then.
        if (!open) return;
        out.insert(out.end(), page.bytes.begin(), page.bytes.end());
        ++pages;
        open = false;
    };
    std::string_view line;
    while (reader.next(line)) {
        if (line.starts_with("@#")) continue;
        if (line.starts_with("@page")) {
            // The previous page must be counted before the number is checked: with page 0 open,
            // pages becomes 1 here and "@page 1" then matches.
            finish();
            std::string_view rest = line.substr(5);
            int number = -1, colour = -1;
            // The three declarations are evaluated from left to right, so each call continues
            // where the one before stopped.
            const std::string_view n = next_word(rest), kw = next_word(rest), c = next_word(rest);
            if (!parse_int(n, number) || kw != "colour" || !parse_int(c, colour) || !next_word(rest).empty())
                return fail("a page starts with \"@page N colour C\"");
            if (number != pages) return fail("page " + std::to_string(number) + " should be page " + std::to_string(pages));
            if (colour < 0 || colour > 15) return fail("a colour index is 0 to 15");
            page.start(colour);
            open = true;
            continue;
        }
        if (!open) {
            // Blank lines are allowed before the first page; inside a page a blank line uses up a
            // row.
            if (line.find_first_not_of(' ') == std::string_view::npos) continue;
            return fail("text before the first \"@page\"");
        }
        if (page.rows >= video::rows) return fail("a page has at most 25 rows");
        const int row = page.rows++;
        // A colour switch lasts to the end of its row at most, since each row starts again in the
        // page's colour.
        int col = 0, colour = page.colour;
        for (size_t i = 0; i < line.size();) {
            if (line[i] == '{') {
                if (i + 1 < line.size() && line[i + 1] == '{') {
                    // Only the first brace is skipped; the second is drawn as an ordinary
                    // character below, so "{{7}" shows as "{7}".
                    i += 1;   // "{{": a '{' in the text
                } else {
                    const size_t close = line.find('}', i);
                    if (close == std::string_view::npos) return fail("a colour switch has no closing '}'");
                    const std::string_view index = line.substr(i + 1, close - i - 1);
                    i = close + 1;
                    if (index.empty()) {
                        colour = page.colour;
                    } else if (!parse_int(index, colour) || colour < 0 || colour > 15) {
                        return fail("a colour index is 0 to 15");
                    }
                    continue;
                }
            }
            // next_utf8 moves i past the character it decodes; the loop has no other step for
            // ordinary text.
            const long cp = video::next_utf8(line, i);
            const int ch = cp < 0 ? -1 : cp == ' ' ? ' ' : video::unicode_to_cp437(static_cast<char32_t>(cp));
            if (ch < 0) return fail("a character that code page 437 does not have");
            // Checked before put, because column 80 would land in the first cell of the next row.
            if (col >= video::cols) return fail("a row has at most 80 characters");
            page.put(row, col++, static_cast<uint8_t>(ch), colour);
        }
    }
    // The last page has no "@page" after it to close it.
    finish();
    return true;
}
