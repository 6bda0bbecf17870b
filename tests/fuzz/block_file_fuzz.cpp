// Fuzzes the block file reader: any bytes as a block file. A file is taken or
// refused whole; what is taken is lines no wider than a line record holds
// after the reflow (77, the last one below 78), without control characters,
// never more than the line store holds.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "addenda/block_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<block_line> lines;
    const bool taken = parse_block_file(std::span<const uint8_t>(data, size), lines);
    if (!taken) return 0;
    if (lines.empty() || lines.size() > static_cast<size_t>(addendum_line_count)) std::abort();
    for (const block_line& l : lines) {
        if (l.text.size() > static_cast<size_t>(reflow_width)) std::abort();
        if (l.flags & ~line_paragraph_end) std::abort();
        for (char c : l.text)
            if (static_cast<uint8_t>(c) < 0x20) std::abort();
    }
    return 0;
}
