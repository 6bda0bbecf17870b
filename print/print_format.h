// Field values dressed for paper: zero texts, thousands commas, right and
// centred alignment, check characters, signs and the fields printed or
// suppressed by other fields. Stored values are never changed.
#pragma once
#include <cstdint>
#include <string>

constexpr int format_result_max = 103;

// The text to place for the value text of row index (from 0) of page's layout
// dressed with code; null when the field prints nothing. The result lives in
// one shared buffer until the next call, or is text itself or a part of it.
const char* format_print_value(const char* text, int code, int page, int index);

// The second stage: codes 14, 51 to 53, 59, 60 and 61.
const char* formatit(const char* text, int code, int page, int index, char* result, int width,
                     const char* current, const char* result_end);

// Text routines, in place.
int insert_thousands_commas(std::string& text, int width, uint8_t format, uint8_t type);
void prefix_dollar(std::string& text, size_t limit);
void suffix_percent(std::string& text, size_t limit);
void center_in_width(std::string& text, int width);
void right_justify(std::string& text, int width);

// The zero text of a display style made concrete: "0" is zero with the
// decimals; styles without a zero text give nothing.
std::string concrete_zero(const std::string& zero_text, int decimals);
// Equal from the first non-blank characters, without regard to case.
bool is_zero_text(const char* value, const std::string& zero);
// The text reads as a number: an optional sign, digits with an optional
// decimal part, an optional K, blanks around.
bool reads_as_number(const std::string& text);
