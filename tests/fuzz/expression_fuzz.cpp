// Any text evaluates without fault: the result is finite, the counts never pass
// the number of characters, and a second evaluation gives the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/expression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string before = text;
    const double v = evaluate_expression(text);
    const expression_counts counts = expr_counts;
    if (!std::isfinite(v)) std::abort();
    if (counts.number_count < 0 || counts.x_count < 0) std::abort();
    if (static_cast<size_t>(counts.number_count + counts.x_count) > size) std::abort();
    if (text != before) std::abort();
    const double again = evaluate_expression(text);
    if (std::memcmp(&again, &v, sizeof v) != 0) std::abort();
    return 0;
}
