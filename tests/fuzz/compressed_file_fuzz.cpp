// Compressed files. First byte even: the rest is a file to read, which must
// end cleanly, read nothing outside its bytes and leave nothing open. First
// byte odd: the rest is content written and read back (bit 1: hex counts),
// which must come back unchanged.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "entry/cf/cf.h"
#include "entry/cf/cf_state.h"
#include "tests/support/memory_stream.h"
#include "tests/support/open_streams.h"

namespace {

constexpr size_t read_limit = 1 << 20;

// Reads up to read_limit bytes, by single bytes and by runs of one-byte items
// in turn (a short run is the end).
std::vector<uint8_t> read_all(int slot, uint8_t pattern) {
    std::vector<uint8_t> out;
    uint8_t item[97];
    for (int turn = 0; out.size() < read_limit; ++turn) {
        const size_t size = 1 + (pattern + turn) % sizeof item;
        if (turn % 2) {
            const int c = cfGetChar(slot);
            if (c < 0) break;
            out.push_back(static_cast<uint8_t>(c));
        } else {
            const size_t n = cfRead(item, 1, size, slot);
            out.insert(out.end(), item, item + n);
            if (n < size) break;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    memory_stream::reset();
    compressed_files.file_layer = &memory_stream::ops;
    cfInit();
    const uint8_t how = data[0];
    const std::vector<uint8_t> rest(data + 1, data + size);
    if (how % 2 == 0) {
        memory_stream::files["F"] = rest;
        const int slot = cfOpen("F", "rb");
        if (slot != cf_none) {
            read_all(slot, how);
            cfError(slot);
            cfEof(slot);
            cfClose(slot);
        }
    } else {
        const int w = cfOpen("F", how & 2 ? "w" : "wb");
        if (w == cf_none) std::abort();
        if (cfWrite(rest.data(), 1, rest.size(), w) != rest.size() || cfClose(w) != 0) std::abort();
        const int r = cfOpen("F", "rb");
        if (r == cf_none) std::abort();
        if (read_all(r, how) != rest || cfError(r)) std::abort();
        cfClose(r);
    }
    cfTerm();
    if (!nothing_open() || memory_stream::bad_closes) std::abort();
    return 0;
}
