/*
 * Turns the dimensions typed for a site into an area text, and the area and view into a cell of
 * the sales grid. calculate_site_area picks a method, prompting for three or four sides, and gives
 * carry_forward_value both the new text and the one the old dimensions gave, so that a carried
 * value can be told from a typed one. When that returns true, carry_site_view rebuilds the grid
 * cell in the same way. One option decides whether that cell belongs to carry_site_view or
 * carry_site_dimensions. The hooks load their screens first and the current page last.
 */
#include "calc/site_area.h"

#include <strings.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "calc/expression.h"
#include "engine/field_values.h"
#include "calc/form_fields.h"
#include "engine/hook_dispatch.h"
#include "common/console.h"
#include "common/field_number.h"
#include "common/keyboard.h"
#include "common/screen_store.h"
#include "engine/entry_state.h"
#include "engine/page_driver.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"

namespace {

constexpr int site_1 = 9, site_2 = 10, sales_2 = 29, options_screen = 59;
// Each list names the screens whose fields its hook reads or writes, ended by 0; a hook that
// starts using a field of another screen needs that screen added here.
constexpr uint8_t area_screens[] = {site_1, options_screen, 0};
constexpr uint8_t view_screens[] = {site_1, site_2, sales_2, options_screen, 0};
constexpr uint8_t dimension_screens[] = {site_1, sales_2, options_screen, 0};

field_item& dimensions() { return form_field(site_1, 1); }
field_item& site_area() { return form_field(site_1, 2); }
field_item& view() { return form_field(site_2, 5); }
field_item& site_view_cell() { return form_field(sales_2, 3); }
field_item& acres_option() { return form_field(options_screen, 1); }
field_item& carry_dimensions_option() { return form_field(options_screen, 9); }

constexpr double square_feet_per_acre = 43560;
constexpr double radians_per_degree = 0.0174532925;
constexpr rect_tlbr whole_screen{0, 0, 24, 79};
// Width of the angle or diagonal answer: the blanks drawn, the editor's limit and the text parsed
// later all use it.
constexpr int answer_length = 7;

// Heron's formula; false when the sides cannot close a triangle.
bool triangle(double x, double y, double z, double& area) {
    // Sides 3, 4 and 10 give s = 8.5 and a factor s - z of -1.5, so p is negative and the root is
    // never taken. Sides that fall into one line give area 0 and true; site_area_text_in turns
    // that 0 into no area.
    const double s = (x + y + z) / 2.0;
    const double p = s * (s - x) * (s - y) * (s - z);
    if (p < 0) return false;
    area = std::sqrt(p);
    return true;
}

// The shared diagonal is passed once in each triple; a diagonal that fails to close either
// triangle fails the whole figure.
bool two_triangles(double a, double b, double c, double d, double e, double f, double& area) {
    double one = 0, two = 0;
    if (!triangle(a, b, c, one) || !triangle(d, e, f, two)) return false;
    area = one + two;
    return true;
}

// The area by a method; false when none results.
bool method_area(const char* dims, int method, const char* extra, double& value) {
    std::array<double, 4> s{};
    // Method 1 reads three numbers and methods 2 to 5 read four. The array starts at zero, so a
    // side missing from the text is not left undefined.
    if (method >= 1 && method <= 5) split_numbers(std::span(s).first(method == 1 ? 3 : 4), dims);
    const double a = s[0], b = s[1], c = s[2], d = s[3];
    switch (method) {
        case 0: value = evaluate_expression(dims); return true;
        case 1: return triangle(a, b, c, value);
        case 2: value = ((a + c) / 2.0) * ((b + d) / 2.0); return true;
        // The first and last sides form a right triangle whose hypotenuse closes the other two.
        // For 40 X 30 X 40 X 30 the hypotenuse of 40 and 30 is 50, and 600 + 600 gives 1200.
        case 3: {
            double rest = 0;
            if (!triangle(b, c, std::sqrt(a * a + d * d), rest)) return false;
            value = a * d * 0.5 + rest;
            return true;
        }
        // The law of cosines gives the diagonal opposite the typed angle, so it pairs the first
        // side with the last and the second with the third. Rounding can push e2 just below zero,
        // hence the test before the root.
        case 4: {
            const double t = parse_field_number(extra, answer_length);
            const double e2 = a * a + d * d - 2.0 * a * d * std::cos(t * radians_per_degree);
            if (e2 < 0) return false;
            const double e = std::sqrt(e2);
            return two_triangles(b, c, e, a, d, e, value);
        }
        // This diagonal starts at the corner where the first and last sides meet, so unlike method
        // 4 it pairs side one with two and three with four.
        case 5: {
            const double e = parse_field_number(extra, answer_length);
            return two_triangles(a, b, e, c, d, e, value);
        }
        default: return false;
    }
}

// A number left-aligned at width 8 in the style of a field.
std::string left_number(double value, int decimals, const field_item& style_of) {
    char out[21] = "";
    // number_style is shared state read by the formatter, so it is reset before the one flag is
    // set; a style left by earlier formatting would otherwise show in this text.
    number_style = number_style_flags{};
    number_style.no_pad = true;
    // The number of decimals goes in the high four bits: 2 becomes 0x20, the same value
    // ask_measure passes directly.
    format_field_number(value, out, 8, static_cast<uint8_t>(decimals << 4), style_of.type);
    return out;
}

std::string without_leading_zeros(std::string s) {
    // "0.17" becomes ".17", while "5.00" stays as it is. A text of zeros alone becomes empty,
    // since nothing else is found to stop at.
    s.erase(0, s.find_first_not_of('0') == std::string::npos ? s.size() : s.find_first_not_of('0'));
    return s;
}

std::string upper(std::string s) {
    for (char& ch : s) ch = static_cast<char>(to_upper(static_cast<unsigned char>(ch)));
    return s;
}

// Equal as the carry compares: leading blanks skipped, case ignored, over the width.
bool same_as_field(const field_item& f, const std::string& text) {
    const char* a = field_text(f);
    const char* b = text.c_str();
    while (*a == ' ' || *a == '\t' || *a == '\n') ++a;
    while (*b == ' ' || *b == '\t' || *b == '\n') ++b;
    // Only the field's length is compared, so a text longer than the field still matches the cut
    // form the field holds.
    return strncasecmp(a, b, f.length) == 0;
}

// What the site area holds when it still shows the program's own area of the
// old dimensions. The old dimensions are measured with the method chosen now;
// an area carried from them by another method or in the other unit (before
// the number of sides or the acres option changed) still counts as carried,
// so that it is replaced like any carried value and not kept as typed.
std::string previous_area(const char* old_dims, int method, const char* extra) {
    const bool acres = option_yes(acres_option());
    const std::string now = site_area_text_in(old_dims, method, extra, acres);
    // With an empty field or a match by the present method and unit there is nothing to search
    // for.
    if (text_empty(site_area().value) || same_as_field(site_area(), now)) return now;
    // The present unit is tried first. If the field holds "600 Sq.Ft. +/-" from 30 X 40 X 50 and
    // acres were just chosen, the first pass yields ".01 Acres +/-" and the second finds the
    // match. Methods 4 and 5 are tried only when chosen now, because they need the typed angle or
    // diagonal.
    for (const bool unit : {acres, !acres})
        for (const int m : {method, 0, 1, 2, 3, 6}) {
            const std::string t = site_area_text_in(old_dims, m, m == method ? extra : "", unit);
            if (!t.empty() && same_as_field(site_area(), t)) return t;
        }
    return now;
}

void frame(int left, int top, int right, int bottom) { draw_frame(left, top, right, bottom, "", 9); }

// put_char_run leaves the text position where it was, so the cursor is then set on the first
// underscore.
void answer_place(int row, int col, int n) {
    set_text_position(row, col);
    put_char_run(n, '_', 6);
    set_cursor(row, col);
}

// Y or N to the three-side question; true for yes.
bool ask_triangle() {
    frame(11, 11, 69, 13);
    put_text(12, 13, "Calculate 3-Dimension Site Area as Triangular (y/n):", 9);
    answer_place(12, 66, 1);
    // Other keys, Esc among them, are passed over, so the question can only be left with an
    // answer.
    for (;;) {
        const key_code k = get_key();
        if (k == 'Y' || k == 'y') return true;
        if (k == 'N' || k == 'n') return false;
    }
}

// The four-side menu: 1 to 5, or 0 when cancelled.
int ask_four_sides() {
    frame(8, 7, 72, 16);
    put_text(8, 10, "Calculate 4-Dimension Site Area as", 9);
    put_text(10, 10, "1. Opposite Side Averaging Method", 9);
    put_text(11, 10, "2. Assume First and Last Dimensions Specify a 90 Degree Angle", 9);
    put_text(12, 10, "3. Enter First and Last Dimension Angle", 9);
    put_text(13, 10, "4. Enter First and Last Dimension Intersecting Diagonal", 9);
    put_text(14, 10, "5. Irregular", 9);
    put_text(15, 34, "(1,2,3,4,5,N):", 9);
    answer_place(15, 49, 1);
    for (;;) {
        const key_code k = get_key();
        if (k >= '1' && k <= '5') return k - '0';
        if (k == 'n' || k == 'N' || k == key::esc || k == key::enter) return 0;
    }
}

// The angle (true) or diagonal: the answer as reformatted into `answer`,
// false when cancelled or zero.
bool ask_measure(bool angle, std::string& answer) {
    frame(8, 7, 72, 16);
    const int col = angle ? 51 : 54;
    if (angle) {
        put_text(11, 10, "Enter Angle of First and Last Dimension:", 9);
        put_text(11, 59, "Degrees", 9);
    } else {
        put_text(11, 10, "Enter Diagonal of First and Last Dimension:", 9);
        put_text(11, 62, "Feet", 9);
    }
    answer_place(11, col, answer_length);
    text_layout_row& layout = text_layout[0];
    // Row 0 of the shared layout table is rebuilt as a single line of seven characters at the
    // prompt before the editor starts on an empty text.
    layout = {};
    layout.length = answer_length;
    layout.row = 11;
    layout.column = static_cast<uint8_t>(col);
    layout.first_line_width = layout.split = layout.continuation_width = answer_length;
    SCREEN_CONVERT(layout);
    INIT_TEXT("");
    for (;;) {
        // Keys other than Esc and Enter come back here, and editing resumes at the caret's index
        // with the text kept.
        const std::string typed = edit_text(text_field.caret.index, 1);
        const key_code k = get_key();
        if (k == key::esc) return false;
        if (k != key::enter) continue;
        char text[answer_length + 1] = "";
        const std::string cut = typed.substr(0, answer_length);
        format_field_number(parse_field_number(cut.c_str(), answer_length), text, answer_length, 0x20, 0);
        // The zero test reads the text after formatting to two decimals, so 0.001 is refused just
        // like 0.
        if (parse_field_number(text, answer_length) == 0.0) return false;
        answer = text;
        return true;
    }
}

// The method for the dimensions, asking when three or four sides were typed;
// -1 when the appraiser cancels (or typed more sides than a method measures).
int choose_method(const char* dims, std::string& answer) {
    // The value is not used here; the call is made to fill expr_counts with the numbers and X
    // signs of the text.
    evaluate_expression(dims);
    const int n = expr_counts.number_count;
    // Sides must be joined by X throughout: 30 X 40 X 50 has three numbers and two X signs.
    // 100+20+5 has no X, so it stays a plain expression, as does 60 X 120 with only two numbers.
    if (n - 1 != expr_counts.x_count || n <= 2) return 0;
    if (n == 3) return ask_triangle() ? 1 : -1;
    if (n > 4) return -1;
    // Menu choices map to methods one higher, because method 1 is the triangle.
    switch (ask_four_sides()) {
        case 1: return 2;
        case 2: return 3;
        case 3: return ask_measure(true, answer) ? 4 : -1;
        case 4: return ask_measure(false, answer) ? 5 : -1;
        case 5: return 6;
        default: return -1;
    }
}

void cannot_calculate() {
    // The whole screen is saved because draw_frame also paints a shadow one row below and one
    // column right of the frame.
    save_window(whole_screen);
    frame(11, 10, 69, 14);
    put_text(12, 18, "Cannot calculate area from given dimensions.", 9);
    beep();
    get_key();
    restore_window(whole_screen);
}

}  // namespace

std::string site_area_text_in(const char* dims, int method, const char* extra, bool acres) {
    dims = dims ? dims : "";
    extra = extra ? extra : "";
    if (method == 6) return "Irregular";
    double value = 0;
    // Zero counts as no area, so "0 X 10" gives an empty text. The test comes before rounding, so
    // a small site in acres still gets a text.
    if (method < 0 || method > 5 || !method_area(dims, method, extra, value) || value == 0.0) return "";
    // For 60 X 120, 7200 / 43560 is 0.165, written ".17 Acres +/-".
    if (acres) return without_leading_zeros(left_number(value / square_feet_per_acre, 2, site_area())) + " Acres +/-";
    return left_number(value, 0, site_area()) + " Sq.Ft. +/-";
}

std::string site_area_text(const char* dims, int method, const char* extra) {
    return site_area_text_in(dims, method, extra, option_yes(acres_option()));
}

std::string site_view_text(const char* area, const char* view_text) {
    area = area ? area : "";
    const double value = parse_field_number(area, static_cast<int>(std::strlen(area)));
    std::string out;
    if (value == 0.0) {
        // An area without a number, such as "Irregular", contributes its first word; without a
        // blank the whole text is taken.
        out = std::string(area).substr(0, std::string(area).find(' '));
    } else if (upper(area).find("AC") != std::string::npos) {
        out = without_leading_zeros(left_number(value, 2, site_view_cell()));
    } else {
        out = left_number(value, 0, site_view_cell());
    }
    out.erase(out.find_last_not_of(" \t\n") + 1);
    if (!text_empty(view_text)) {
        if (!out.empty()) out += "/";
        // One place goes to the slash already added and another stays free: in a cell of 12,
        // "12345/" leaves room for 5 letters of the view. A negative room appends the whole view,
        // and the last line cuts the result to the cell.
        const int room = static_cast<int>(site_view_cell().length) - static_cast<int>(out.size()) - 1;
        out += room < 0 ? std::string(view_text) : std::string(view_text).substr(0, static_cast<size_t>(room));
    }
    return out.substr(0, site_view_cell().length);
}

int calculate_site_area(int next_field, int key) {
    // This return comes before load_screens, so there is no page to bring back.
    if (field_unchanged(field_text(dimensions()), key)) return next_field;
    load_screens(area_screens);
    const char* dims = field_text(dimensions());
    std::string answer;
    // No dimensions measure nothing and ask nothing; sides that no method
    // measures, or a method not chosen, give no area either.
    int method = -1;
    if (!text_empty(dims)) {
        save_window(whole_screen);
        method = choose_method(dims, answer);
        restore_window(whole_screen);
    }
    // Copied into a string of its own because set_edit_copy below replaces the edit copy.
    const std::string old_dims = edit_copy();
    const std::string previous = previous_area(old_dims.c_str(), method, answer.c_str());
    const std::string area = method >= 0 ? site_area_text(dims, method, answer.c_str()) : "";
    // The user hears of an area that could not be worked out, and the area of
    // the old dimensions goes like any carried value.
    if (area.empty() && !text_empty(dims)) cannot_calculate();
    // carry_site_view, when called with the recalculate key, takes the edit copy for the old area,
    // so the area must be put there before the new one overwrites it.
    set_edit_copy(field_text(site_area()));
    if (carry_forward_value(site_area(), area.c_str(), previous.c_str(), "AE-1-2", "*** Site ***",
                            site_area().prompt))
        carry_site_view(next_field, hook_key::recalculate);
    load_current_page();
    return next_field;
}

int carry_site_view(int next_field, int key) {
    load_screens(view_screens);
    if (option_yes(carry_dimensions_option())) {
        load_current_page();
        return next_field;
    }
    const std::string copy0 = edit_copy();
    std::string previous, text;
    // The edit copy holds the old text of the field that changed: the area on page 0 or on a
    // recalculation, the view otherwise. Pairing it with the present text of the other field gives
    // what the cell held before, such as "12345/Mount" when Mountains becomes Lake.
    if (key == hook_key::recalculate || entry.current_page == 0) {
        if (key != hook_key::recalculate && copy0 == field_text(site_area())) {
            load_current_page();
            return next_field;
        }
        previous = site_view_text(copy0.c_str(), field_text(view()));
    } else {
        if (copy0 == field_text(view())) {
            load_current_page();
            return next_field;
        }
        previous = site_view_text(field_text(site_area()), copy0.c_str());
    }
    text = site_view_text(field_text(site_area()), field_text(view()));
    carry_forward_value(site_view_cell(), text.c_str(), previous.c_str(), "AP-2-3",
                        "*** Sales Comparison Analysis ***", site_view_cell().prompt);
    load_current_page();
    return next_field;
}

int carry_site_dimensions(int next_field, int key) {
    load_screens(dimension_screens);
    // The option is tested the opposite way to carry_site_view, so the two never both write the
    // cell.
    if (option_yes(carry_dimensions_option()) && !field_unchanged(field_text(dimensions()), key)) {
        // The string keeps the old dimensions alive while the pointer from skip_blanks is in use.
        const std::string copy0 = edit_copy();
        carry_forward_value(site_view_cell(), skip_blanks(field_text(dimensions())), skip_blanks(copy0.c_str()),
                            "AP-2-3", "*** Sales Comparison Analysis ***", site_view_cell().prompt);
    }
    load_current_page();
    return next_field;
}
