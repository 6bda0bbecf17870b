/*
 * Turns the value text of a form field into the text that goes on paper. format_print_value finds
 * the layout row and its field, edits a copy as the code asks, then hands both the original and
 * the edited text to formatit, which keeps one of them, builds another or returns null so that
 * nothing prints. Edited texts pass through to_result into one static buffer, so a caller has to
 * use or copy a result before the next call. The text routines work on a std::string in place and
 * do not touch that buffer.
 */
#include "print/print_format.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "common/field_number.h"
#include "common/loader_block.h"
#include "print/export_files.h"
#include "print/page_image.h"
#include "print/page_layouts.h"
#include "print/print_state.h"

namespace {

// The extra byte holds the closing zero, so a text may fill all format_result_max characters.
char result_buffer[format_result_max + 1];

// Places the text into the result buffer, cut at its end.
const char* to_result(const std::string& s) {
    const size_t n = s.size() < format_result_max ? s.size() : format_result_max;
    std::memcpy(result_buffer, s.data(), n);
    result_buffer[n] = 0;
    return result_buffer;
}

// Returns a pointer into the argument, so the result lives no longer than the text passed in.
const char* skip_blanks_of(const char* t) {
    while (*t == ' ') ++t;
    return t;
}

std::string lower_trimmed(const char* t) {
    std::string s = skip_blanks_of(t);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The zero texts of a display style; styles beyond the table's four rows have none.
std::string screen_zero_of(int style) { return style < 4 ? screen_zero_text(style) : std::string("\x01"); }
// The text "\x01" marks a style without a zero text. An empty string could not serve as the mark,
// because an empty zero text is a real one that matches a blank value.
std::string print_zero_of(int style) { return style < 4 ? print_zero_text(style) : std::string("\x01"); }

// A missing text and an empty one both count as not filled in; a text of blanks counts as filled.
bool nonempty(int screen, int item) {
    const char* t = field_text(screen, item);
    return t && *t;
}

// The digits of a plain number text with commas between the groups of three;
// false when the text is not such a number.
bool with_commas(const std::string& in, std::string& out) {
    size_t b = in.find_first_not_of(' ');
    if (b == std::string::npos) return false;
    size_t e = in.find_last_not_of(' ');
    // Outer blanks are dropped here and not put back, so callers that need a column width justify
    // the result again.
    std::string t = in.substr(b, e - b + 1);
    std::string sign;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        sign = t.substr(0, 1);
        t.erase(0, 1);
    }
    std::string k;
    if (!t.empty() && (t.back() == 'K' || t.back() == 'k')) {
        k = t.substr(t.size() - 1);
        t.pop_back();
    }
    const size_t dot = t.find('.');
    // Without a point, dot is npos and substr takes the whole text. Only these digits are checked
    // here; the fraction has already passed reads_as_number in insert_thousands_commas.
    const std::string digits = t.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : t.substr(dot);
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: for 1234567 that
        // is at i = 1 (six left) and i = 4 (three left), giving 1,234,567. The test i > 0 keeps
        // 123456 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    out = sign + grouped + fraction + k;
    return true;
}

bool commas_in_place(std::string& text, int width) {
    if (static_cast<int>(text.size()) > width || width < 1 || width > 127) return false;
    std::string out;
    // On failure the text stays as it was: 123456789 would need eleven characters, so in a width
    // of 9 it keeps its plain form.
    if (!with_commas(text, out) || static_cast<int>(out.size()) > width) return false;
    text = out;
    return true;
}

}  // namespace

bool reads_as_number(const std::string& text) {
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    // Digits are counted on both sides of the point, so "5." and ".5" pass while "." and a lone
    // sign do not. A comma ends the scan, so a text already grouped is not a number here.
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'K' || text[i] == 'k')) ++i;
    while (i < text.size() && text[i] == ' ') ++i;
    return i == text.size();
}

std::string concrete_zero(const std::string& zero_text, int decimals) {
    // Only the exact text "0" is expanded: with 2 decimals it becomes "0.00", while "N/A" or an
    // empty text passes through.
    if (zero_text != "0") return zero_text;
    char buf[32];
    // Decimals of 9 and more round to tens and beyond: zero has no places then.
    std::snprintf(buf, sizeof buf, "%.*f", decimals < 9 ? decimals : 0, 0.0);
    return buf;
}

bool is_zero_text(const char* value, const std::string& zero) {
    if (zero == "\x01") return false;
    return lower_trimmed(value) == lower_trimmed(zero.c_str());
}

int insert_thousands_commas(std::string& text, int width, uint8_t format, uint8_t type) {
    if (!reads_as_number(text)) return 0;
    (void)parse_field_number(text.c_str(), static_cast<int>(text.size()));
    // The parse above is made for what it leaves in number_style. For 12.5K the flag is set, the
    // value is written again as 12500 with the flag cleared, and the commas then give 12,500.
    if (number_style.thousands) {
        const double value = parse_field_number(text.c_str(), static_cast<int>(text.size()));
        // Again in the field's own form, without the K where it fits.
        number_style.thousands = false;
        char buf[128] = {};
        format_field_number(value, buf, width < 127 ? width : 127, format, type);
        std::string again = buf;
        // If the new form still has a K, is no number or is too wide, the original text gets the
        // commas instead and keeps its K.
        if (again.find_first_of("Kk") == std::string::npos && reads_as_number(again)) {
            const size_t b = again.find_first_not_of(' ');
            if (b != std::string::npos && static_cast<int>(again.size() - b) <= width) {
                // The result is not tested: when the commas do not fit, the text is still replaced
                // by the form without K, and 1 is returned.
                commas_in_place(again, width);
                text = again;
                return 1;
            }
        }
    }
    return commas_in_place(text, width) ? 1 : 0;
}

void prefix_dollar(std::string& text, size_t limit) {
    if (text.empty() || !reads_as_number(text)) return;
    // A leading blank is overwritten instead of shifting the text, so the number keeps its column:
    // "  12" becomes " $12". Without a blank the text grows by one, and only below the limit.
    if (text[0] == ' ') {
        if (text.size() > limit) return;
        const size_t b = text.find_first_not_of(' ');
        text[b - 1] = '$';
    } else if (text.size() < limit) {
        text.insert(0, 1, '$');
    }
}

void suffix_percent(std::string& text, size_t limit) {
    if (text.empty() || !reads_as_number(text)) return;
    const size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos) return;
    // Room is sought first behind the number, then by dropping a leading blank, and only then by
    // growing. Both "12 " and " 12" become "12%" at an unchanged length.
    if (text.back() == ' ' && text.size() <= limit) {
        text[last + 1] = '%';
    } else if (text[0] == ' ' && text.size() <= limit) {
        text.erase(0, 1);
        text += '%';
    } else if (text.size() < limit) {
        text += '%';
    }
}

void center_in_width(std::string& text, int width) {
    if (width > 100) return;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    const size_t b = text.find_first_not_of(' ');
    if (b == std::string::npos) return;
    text.erase(0, b);
    // A text wider than its row stays as it is; placing it cuts it.
    if (static_cast<int>(text.size()) >= width) return;
    // Only the left side is padded, and half a blank is rounded down: "abc" in a width of 6 gets
    // (6 - 3) / 2 = 1 blank.
    text.insert(0, static_cast<size_t>((width - static_cast<int>(text.size())) / 2), ' ');
}

void right_justify(std::string& text, int width) {
    // An empty text stays empty instead of becoming a row of blanks. Trailing blanks count as text
    // here, which is why fmt_right strips them first.
    if (text.empty() || static_cast<int>(text.size()) >= width) return;
    text.insert(0, static_cast<size_t>(width - static_cast<int>(text.size())), ' ');
}

const char* formatit(const char* text, int code, int page_no, int index, char* result, int width,
                     const char* current, const char* result_end) {
    (void)result;
    (void)width;
    (void)result_end;
    // The page number and index are used unchecked, so a direct caller must first make the tests
    // that format_print_value makes.
    const FFIELD& row = page[static_cast<size_t>(page_no)].fields[index];
    const int s = row.screen, i = row.item;
    switch (code) {
    case fmt_percent:
        // Items 29 to 31 of screen 19 print only when item 27 or 28 is filled in; the code leaves
        // other fields as the first stage made them.
        if (s == 19 && i >= 29 && i <= 31) return nonempty(19, 27) || nonempty(19, 28) ? current : nullptr;
        return current;
    case fmt_dep_amount:
        // Returns text and not current, because the first stage has no case for this code and
        // current is still the emptied buffer.
        if (s == 19 && i >= 32 && i <= 34 && (nonempty(19, 26) || nonempty(19, 28))) return text;
        return nullptr;
    case fmt_net_mark_1:
    case fmt_net_mark_2:
    case fmt_net_mark_3: {
        const double v = parse_field_number(text, static_cast<int>(std::strlen(text)));
        // A zero amount gets neither mark, and its characters in the image stay as they are.
        if (v == 0.0) return nullptr;
        static const int plus_col[] = {29, 52, 75}, minus_col[] = {36, 59, 82}, blank_from[] = {41, 64, 87};
        // The column tables are indexed by the distance from the first code, so the three codes
        // must stay consecutive.
        const int k = code - fmt_net_mark_1;
        const bool negative = std::strchr(text, '-') != nullptr;
        page_image_put(41, negative ? minus_col[k] : plus_col[k], static_cast<char>(pstate.printer.check_char));
        // The amount must already be in the image, since its minus is erased there: "-1,500" from
        // column 41 gets its mark at column 36 and reads 1,500 from column 42.
        if (negative)
            for (int c = blank_from[k]; c <= blank_from[k] + 8; ++c)
                if (page_image_at(41, c) == '-') page_image_put(41, c, ' ');
        return nullptr;
    }
    case fmt_gross_pct:
    case fmt_net_pct: {
        const char* option = field_text(59, 6);
        if (!option || (option[0] != 'Y' && option[0] != 'y')) return nullptr;
        const field_item* f = ffield_item(row);
        // No percentage computed: no "Gross:%" either.
        if (!f || !f->value || lower_trimmed(f->value).empty()) return nullptr;
        std::string out = code == fmt_gross_pct ? "Gross:" : "Net:  ";
        // The stored value is used and not text, so padding in the text passed in does not get
        // between the label and the number.
        out += f->value;
        out += '%';
        return to_result(out);
    }
    default: return current;
    }
}

const char* format_print_value(const char* text, int code, int page_no, int index) {
    result_buffer[0] = 0;
    if (!text) return nullptr;
    // Only fmt_zero goes on with an empty text, because empty can itself be the screen's zero text
    // and then prints as the print zero text.
    if (!*text && code != fmt_zero) return text;
    if (!page_defined(page_no) || index < 0) return text;
    const FFIELD& row = page[static_cast<size_t>(page_no)].fields[index];
    const field_item* f = ffield_item(row);
    if (!f) return text;
    const int width = row.width();
    const int style = f->style();
    const int decimals = f->decimals();
    const char* current = result_buffer;
    std::string copy = text;
    switch (code) {
    case fmt_center:
        center_in_width(copy, width);
        current = to_result(copy);
        break;
    case fmt_check:
        if (std::strcmp(text, "X") != 0) return text;
        copy.assign(1, static_cast<char>(pstate.printer.check_char));
        current = to_result(copy);
        break;
    case fmt_commas_right:
    case fmt_commas_left:
        // A print zero text gets neither commas nor justification. One placed by fmt_zero has
        // already been padded to the row's width.
        if (!is_zero_text(text, concrete_zero(print_zero_of(style), decimals))) {
            insert_thousands_commas(copy, width, f->format, f->type);
            if (code == fmt_commas_right) right_justify(copy, width);
            else copy.erase(0, copy.find_first_not_of(' ') == std::string::npos ? 0 : copy.find_first_not_of(' '));
        }
        current = to_result(copy);
        break;
    case fmt_zero:
        // The screen zero is made concrete before comparing: with "0" and 2 decimals the value
        // "0.00" matches, but a bare "0" does not.
        if (is_zero_text(text, concrete_zero(screen_zero_of(style), decimals))) {
            copy = style < 4 ? concrete_zero(print_zero_of(style), decimals) : std::string();
            right_justify(copy, width);
            current = to_result(copy);
        } else {
            current = text;
        }
        break;
    case fmt_percent:
        suffix_percent(copy, format_result_max);
        current = to_result(copy);
        break;
    case fmt_dollar:
        prefix_dollar(copy, format_result_max);
        current = to_result(copy);
        break;
    case fmt_left: current = skip_blanks_of(text); break;
    case fmt_right:
        while (!copy.empty() && copy.back() == ' ') copy.pop_back();
        right_justify(copy, width);
        current = to_result(copy);
        break;
    case fmt_area:
        // Compared from the first non-blank: a right text arrives right-justified.
        if (lower_trimmed(text) == "a") copy = upper_case_option() ? "AREA" : "Area";
        center_in_width(copy, width);
        current = to_result(copy);
        break;
    default: break;
    }
    return formatit(text, code, page_no, index, result_buffer, width, current, result_buffer + format_result_max);
}
