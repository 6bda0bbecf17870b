// Drawing files: any bytes under the compressed-file layers must read to at
// most 30 dimension lines with codes of at most 14 printable characters, or
// to a refusal with no lines, and leave nothing open.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "entry/cf/cf.h"
#include "entry/cf/cf_state.h"
#include "entry/drawing_import.h"
#include "tests/support/memory_stream.h"
#include "tests/support/open_streams.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    memory_stream::reset();
    compressed_files.file_layer = &memory_stream::ops;
    cfInit();
    memory_stream::files["F"] = std::vector<uint8_t>(data, data + size);
    drawing_dimensions d;
    const int r = read_drawing_file("F", d);
    if (r != 0 && r != 1) std::abort();
    if (r == 0 && !d.lines.empty()) std::abort();
    if (d.lines.size() > static_cast<size_t>(drawing::lines)) std::abort();
    for (const drawing_line& l : d.lines) {
        if (l.code.size() > static_cast<size_t>(drawing::code_length)) std::abort();
        for (char c : l.code)
            if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7F) std::abort();
    }
    if (!nothing_open()) std::abort();
    compressed_files.file_layer = nullptr;
    return 0;
}
