// Any exchange file, in any split into read chunks, gives at most eight lines
// of at most 999 characters, the same lines whatever the split, and at most
// five areas, each above 0 with its own code in order.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "entry/draw_menu.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    exchange_lines whole;
    whole.feed(text);
    whole.finish();
    exchange_lines split;
    const size_t cut = size ? data[0] % (size + 1) : 0;
    split.feed(text.substr(0, cut));
    split.feed(text.substr(cut));
    split.finish();
    if (whole.lines != split.lines) std::abort();
    if (whole.lines.size() > exchange_lines::wanted) std::abort();
    for (const std::string& l : whole.lines)
        if (l.size() > exchange_lines::line_max) std::abort();
    const std::vector<sketch_area> areas = exchange_areas(whole.lines);
    if (areas.size() > 5) std::abort();
    const char* codes = "FSOBG";
    for (const sketch_area& a : areas) {
        if (!(a.length > 0)) std::abort();
        const char* at = std::strchr(codes, a.code);
        if (!at || !a.code) std::abort();
        codes = at + 1;
    }
    return 0;
}
