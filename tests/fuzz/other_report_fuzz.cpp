// Fuzzes the reader of another report: any bytes as a report file, opened at
// a value given by the first two bytes and read to its end. A value never
// passes its buffer, every value read lies in the file, and the reader always
// closes the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "entry/extraction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int n = (data[0] | data[1] << 8) & 0x7FF;
    static const std::string path = "/tmp/other_report_fuzz." + std::to_string(getpid());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data + 2, 1, size - 2, f);
    std::fclose(f);
    report_reader r;
    if (open_report_at_value(r, path, n)) {
        char buf[64];
        size_t values = 0;
        while (read_report_value(r, buf, sizeof buf)) {
            if (std::strlen(buf) >= sizeof buf) std::abort();
            if (++values > size) std::abort();
        }
        if (r) std::abort();
    } else if (r) {
        std::abort();
    }
    free_insertions(extraction.insertions);
    return 0;
}
