// Fuzzes the document printer's reading of a file: any bytes as a block or
// documents file. What is printed is lines of at most the print width, ended
// by "\r\n", without control bytes, and the text ends with a form feed.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "loader/document_printer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string out;
    if (!document_printer::print_text(std::span<const uint8_t>(data, size), out)) {
        if (!out.empty()) std::abort();
        return 0;
    }
    if (out.empty() || out.back() != '\f') std::abort();
    size_t line = 0;
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c == '\r') {
            if (out[i + 1] != '\n') std::abort();
            continue;
        }
        if (c == '\n') {
            line = 0;
            continue;
        }
        if (c < 0x20 || c == 0x7F) std::abort();
        if (++line > static_cast<size_t>(document_printer::print_width)) std::abort();
    }
    return 0;
}
