// Any field text read and written back in any width, format and type: the
// output never passes its buffer and never exceeds the width.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/field_number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const int width = data[0] % 40;
    const uint8_t format = data[1];
    const uint8_t type = data[2];
    const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
    const double v = parse_field_number(text.c_str(), width);
    char out[64];
    std::memset(out, 'x', sizeof out);
    format_field_number(v, out, width, format, type);
    const size_t n = strnlen(out, sizeof out);
    if (n > static_cast<size_t>(width) || n == sizeof out) std::abort();
    return 0;
}
