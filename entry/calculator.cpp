/*
 * Runs a calculator window over a page's text field and hands its total back to that field. The
 * input line is edited through the same global text_field that holds the field's text, so the
 * popup copies the buffer and caret first and puts them back before a total is inserted. Each pass
 * of its loop evaluates the line and redraws the total before acting on the last key. The page
 * engine reaches the popup through the hook set in use_calculator.
 */
#include "entry/calculator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "calc/expression.h"
#include "common/console.h"
#include "common/field_number.h"
#include "common/keyboard.h"
#include "engine/page_engine.h"
#include "engine/text_editor.h"
#include "engine/text_layout.h"

namespace {

// Reaches one row and one column past the frame drawn to row 18, column 66; a larger frame needs a
// larger area here.
constexpr rect_tlbr calculator_area{6, 13, 19, 67};
constexpr int input_row = 9, input_col = 15, input_length = 50;
constexpr int total_row = 10, total_col = 25, total_width = 10;
constexpr int max_decimals = 8;   // above 8 the format byte means rounding to tens

struct fixed_text {
    int row, col;
    const char* text;
};
constexpr std::array<fixed_text, 8> texts{{
    {10, 15, "TOTAL ="},
    {12, 15, "+ : Add"},
    {13, 15, "- : Subtract"},
    {14, 15, "x : Multiply"},
    {15, 15, "/ : Divide"},
    {12, 33, "(): Order of Calculation"},
    {14, 33, "Example: ((120+150)/2)x200"},
    {17, 15, "RETURN to TOTAL,  ESC return,  F3 return with value"},
}};

void draw_window() {
    draw_frame(13, 6, 66, 18, "ZEL CALCULATOR", 11);
    set_text_position(input_row, input_col);
    put_underscores(input_length);
    for (const fixed_text& t : texts) put_text(t.row, t.col, t.text, 1);
}

void show_total(const char* input, char (&total)[total_width + 1]) {
    const double value = evaluate_expression(input);
    // With the most decimals, 8, a zero prints as "0.00000000", which exactly fills the ten
    // places.
    const int decimals = calculator_decimals(input);
    number_style.sign_given = number_style.thousands = number_style.no_pad = false;
    // A total of 0 shows 0, never the office's zero text for fields.
    if (value == 0.0) std::snprintf(total, sizeof total, "%*.*f", total_width, decimals, 0.0);
    else format_field_number(value, total, total_width, static_cast<uint8_t>(decimals << 4), 0);
    put_text(total_row, total_col, "__________", 8);
    put_text(total_row, total_col, total, 8);
}

// A total that did not fit its ten places is all asterisks: no number to use.
bool is_overflow(const char* total) {
    const char* t = skip_blanks(total);
    return *t == '*';
}

}  // namespace

// In "10.5+2.25" the runs are 1 and 2 digits long, so the result is 2.
int calculator_decimals(const char* text) {
    int decimals = 0;
    for (const char* p = text; *p;) {
        if (*p++ != '.') continue;
        int n = 0;
        while (is_digit(*p)) {
            ++n;
            ++p;
        }
        decimals = std::max(decimals, n);
        // The character after the digits is passed over, never the end of the text.
        if (n > 0 && *p) ++p;
    }
    return std::min(decimals, max_decimals);
}

int calculator_popup(int& caret) {
    save_window(calculator_area);
    const text_caret kept_caret = text_field.caret;
    const std::array<char, text_buffer_size> kept_text = text_field.text_buffer;
    text_field.text_buffer.fill(0);

    draw_window();
    char total[total_width + 1] = {};
    SCREEN_CONVERT(one_row_layout(input_length, input_row, input_col));
    INIT_TEXT("");
    // No key yet, so the first pass only shows the total of the empty line.
    key_code last = 0;
    for (;;) {
        show_total(text_field.text_buffer.data(), total);
        if (last == key::esc) break;
        if (last == key::f3) {
            if (!is_overflow(total)) break;
            beep();
        }
        edit_text(text_field.caret.index, 1);
        last = get_key();
    }

    // The total survives in its local array while the field's own text returns to the buffer.
    restore_window(calculator_area);
    text_field.text_buffer = kept_text;
    text_field.caret = kept_caret;
    if (last != key::f3) return 0;

    const char* r = skip_blanks(total);
    const int add = static_cast<int>(std::strlen(r));
    char* text = text_field.text_buffer.data();
    const int at = text_field.caret.index;
    if (at != 0) {
        const int len = static_cast<int>(strnlen(text, text_buffer_size - 1));
        // A total that would not fit whole goes in not at all.
        if (at > len || len + add > text_limit) {
            beep();
            return 0;
        }
        // Moves the tail with its terminating zero: "27000" into "abcdef" at 3 shifts four bytes
        // from 3 to 8, and the caret ends at 8.
        std::memmove(text + at + add, text + at, static_cast<size_t>(len - at + 1));
        std::memcpy(text + at, r, static_cast<size_t>(add));
        text_field.caret.index = at + add;
    } else {
        // At index 0 the total replaces the text; the extra byte copied is the terminator that
        // cuts off the old text.
        std::memcpy(text, r, static_cast<size_t>(add) + 1);
        text_field.caret.index = add;
    }
    caret = text_field.caret.index;
    return 1;
}

void use_calculator() {
    page_steps.calculator_popup = [](int caret, const char** result) {
        // The popup advances this local copy of caret; on 0 neither entry_caret nor *result is
        // touched.
        if (!calculator_popup(caret)) return 0;
        // The field is entered again with the editor after the total.
        page_state.entry_caret = caret;
        *result = text_field.text_buffer.data();
        return 1;
    };
}
