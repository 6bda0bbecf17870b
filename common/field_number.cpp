#include "common/field_number.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

number_style_flags number_style;

namespace {

// Borrowed, not copied: the bound table must outlive every later formatting call.
const uint8_t* zero_rows = nullptr;

// The screen zero text of a display style, without its 8-byte field's padding.
std::string screen_zero_text(int style) {
    if (!zero_rows) return "0";
    // The mask keeps larger styles inside the four rows: style 5 reads row 1, at byte 16.
    const char* t = reinterpret_cast<const char*>(zero_rows + 16 * (style & 3));
    return std::string(t, strnlen(t, 8));
}

bool is_valid_number_char(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == ' ' || c == '.' || c == 'K' || c == 'k';
}

std::string printf_text(const char* format, int width, int decimals, double value) {
    // The first call measures; the second is given size + 1 because snprintf also writes the NUL.
    const int n = std::snprintf(nullptr, 0, format, width, decimals, value);
    std::string s(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) std::snprintf(s.data(), s.size() + 1, format, width, decimals, value);
    return s;
}

// The value rounded half away from zero to `decimals` places, as a double that
// printf shows exactly with those places; never a negative zero.
double rounded_to(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounding before printf settles the ties: 1.005 * 100 is 100.49999999999999 as a double,
    // which round_half_away still takes to 101, giving 1.01.
    const double r = round_half_away(value * scale) / scale;
    if (!std::isfinite(r)) return value;  // too large to scale: already a whole number
    return r == 0.0 ? 0.0 : r;
}

struct pass_state {
    bool sign_given;
    bool thousands;
    bool no_pad;
    bool plain_tried = false;  // the plain number was tried for a K text too wide
};

// The K text of a value: value / 1000 with `places` decimals, an explicit sign
// when one was given, right-aligned in `width` columns with the K.
std::string thousands_text(double value, int width, int places, bool sign_given) {
    return printf_text(sign_given ? "%+*.*fK" : "%*.*fK", width > 0 ? width - 1 : 0, places,
                       rounded_to(value / 1000, places));
}

// The fewest decimals with which value / 1000 still stands for the value as
// the field keeps it (to `decimals` places).
int thousands_places(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double target = round_half_away(value * scale);
    int places = 0;
    while (places < decimals + 3 &&
           round_half_away(rounded_to(value / 1000, places) * 1000 * scale) != target)
        ++places;
    return places;
}

// One formatting pass; returns false when the text did not fit (out untouched).
bool format_pass(double value, std::string& out, int width, int d, int style, pass_state& st) {
    int u = d;
    const int w = st.no_pad ? 0 : width;
    if (d > 8 && st.thousands) {
        // A K text in a field that rounds to tens or more: round to the
        // field's step, then write the K text of that value.
        const double step = std::pow(10.0, d - 8);
        const double r = round_half_away(value / step) * step;
        if (std::isfinite(r)) value = r;
        d = u = 0;
    }
    if (d > 8) {
        if (st.thousands) d = d >= 11 ? d - 3 : 0;
        for (int i = 8; i < d; ++i) value /= 10;
        u = 0;
    }
    std::string text;
    if (value == 0.0) {
        const std::string z = screen_zero_text(style);
        if (z == "0") {
            text = printf_text("%*.*f", w, u, 0.0);
        } else {
            const size_t b = z.find_first_not_of(' ');
            if (b != std::string::npos) {
                const std::string rest = z.substr(b);
                text = rest.size() < static_cast<size_t>(w) ? std::string(w - rest.size(), ' ') + rest : rest;
            }
        }
    } else {
        if (st.thousands) {
            // The K text keeps the decimals the value needs; when that is too
            // wide the plain number is written if it fits, and only then a K
            // text with fewer decimals.
            int places = thousands_places(value, u);
            text = thousands_text(value, w, places, st.sign_given);
            if (text.size() > static_cast<size_t>(width) && !st.plain_tried) {
                pass_state plain = st;
                plain.thousands = false;
                plain.plain_tried = true;
                if (format_pass(value, out, width, d, style, plain)) return true;
                st.plain_tried = true;
            }
            while (text.size() > static_cast<size_t>(width) && places > 0)
                text = thousands_text(value, w, --places, st.sign_given);
        } else if (st.sign_given) {
            text = printf_text("%+*.*f", w, u, rounded_to(value, u));
        } else {
            text = printf_text("%*.*f", w, u, rounded_to(value, u));
        }
        if (d > 8) {
            // Round to a multiple of 10^(d - 8): read the whole number back and
            // write it again with no decimals.
            double back = parse_field_number(text.c_str(), static_cast<int>(text.size()));
            pass_state again{number_style.sign_given, number_style.thousands, number_style.no_pad};
            for (int i = 8; i < d; ++i) back *= 10;
            return format_pass(back, out, width, 0, style, again);
        }
    }
    if (text.size() <= static_cast<size_t>(width)) {
        out = text;
        return true;
    }
    if (d >= 1 && d <= 8) return format_pass(value, out, width, d - 1, style, st);
    if (!st.thousands && (value > 999 || value < -999)) {
        pass_state k = st;
        k.thousands = true;
        return format_pass(value, out, width, d, style, k);
    }
    if (st.sign_given && text.size() == static_cast<size_t>(width) + 1 && text[0] == '+') {
        out = text.substr(1);
        return true;
    }
    return false;
}

}  // namespace

void bind_zero_texts(const uint8_t* rows) { zero_rows = rows; }

double round_half_away(double value) {
    if (!std::isfinite(value)) return value;
    // The fixed slack rules up to about 1.1 million; beyond that the relative part is larger and
    // grows with the spacing of doubles.
    const double slack = std::fmax(1e-9, std::fabs(value) * 4 * DBL_EPSILON);
    return std::trunc(value + std::copysign(0.5 + slack, value));
}

// The text must end in a NUL: width limits the look at what follows the number, not the digits
// read.
double parse_field_number(const char* text, int width) {
    number_style.sign_given = number_style.thousands = number_style.no_pad = false;
    number_style.all_valid = true;
    if (!text) return 0;
    // A comma fails this test although the digit loop skips it: "1,234" gives 1234 with all_valid
    // false.
    for (const char* p = text; *p; ++p)
        if (!is_valid_number_char(*p)) {
            number_style.all_valid = false;
            break;
        }
    const char* p = text;
    while (*p && !((*p >= '0' && *p <= '9') || *p == '+' || *p == '-')) ++p;
    // For ".5" the search stopped at the 5; step back so that the fraction branch sees the point.
    if (*p && p > text && p[-1] == '.') --p;
    double sign = 1;
    if (*p == '+' || *p == '-') {
        sign = *p == '-' ? -1 : 1;
        number_style.sign_given = true;
        ++p;
    }
    double value = 0, divisor = 1;
    for (; (*p >= '0' && *p <= '9') || *p == ','; ++p)
        if (*p != ',') value = value * 10 + (*p - '0');
    if (*p == '.') {
        ++p;
        for (; *p >= '0' && *p <= '9'; ++p) {
            // Digits stay whole until one final division: "12.5K" gives 125, divisor 10 and factor
            // 1000, hence 12500.
            value = value * 10 + (*p - '0');
            divisor *= 10;
        }
    }
    if (*p == 'K' || *p == 'k') {
        ++p;
        number_style.thousands = true;
        sign *= 1000;
    }
    while (*p == ' ' && p - text < width) ++p;
    if (*p && p - text < width) {
        number_style.no_pad = true;
        number_style.all_valid = false;
    }
    return sign * value / divisor;
}

void format_field_number(double value, char* out, int width, uint8_t format, uint8_t type) {
    if (!out) return;
    if (width < 0) width = 0;
    // After "+5" was read, 7 in width 4 is therefore written as two spaces and "+7".
    pass_state st{number_style.sign_given, number_style.thousands, number_style.no_pad};
    std::string text;
    if (!std::isfinite(value) || !format_pass(value, text, width, format >> 4, type >> 4, st))
        text.assign(static_cast<size_t>(width), '*');
    const size_t n = text.size() < static_cast<size_t>(width) ? text.size() : static_cast<size_t>(width);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    number_style.sign_given = number_style.thousands = number_style.no_pad = false;
}
