// Numbers as field texts: reading a field's text into a value and writing a
// value back in a field's width, decimals and display style.
#pragma once
#include <cstdint>

// How the last text read wrote its number; formatting follows these flags and
// clears sign_given, thousands and no_pad before it returns.
struct number_style_flags {
    bool sign_given = false;  // an explicit '+' or '-'
    bool thousands = false;   // the number ended in 'K' or 'k'
    bool no_pad = false;      // other text followed the number: do not pad to the width
    bool all_valid = true;    // only "1234567890+-" and " .Kk", nothing after the number
};
extern number_style_flags number_style;

// The zero texts the form shows for a zero value, one per display style: four
// rows of 16 bytes, the first 8 of each the screen text (not necessarily
// NUL-terminated). Without a binding every style shows "0".
void bind_zero_texts(const uint8_t* rows);

double parse_field_number(const char* text, int width);
// Writes at most width characters and a NUL into out (width + 1 bytes).
void format_field_number(double value, char* out, int width, uint8_t format, uint8_t type);

// Rounds half away from zero to a whole number, treating a value within a few
// units of the last place of a half as the half it stands for (0.125 * 100).
double round_half_away(double value);
