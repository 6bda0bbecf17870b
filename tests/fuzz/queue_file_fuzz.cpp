// The queue file reader and its done marks over arbitrary bytes: every line
// is read, marked and cleared again, and the file selector's test for a queue
// to offer agrees with it; the file must come back unchanged except
// for the marks, and nothing may be read or written outside it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "loader/selector.h"
#include "print/print_startup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::FILE* f = std::tmpfile();
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::rewind(f);
    queue_line line;
    int lines = 0;
    bool to_print = false;
    while (read_queue_line(f, line)) {
        to_print = to_print || (!line.done && !line.name.empty());
        if (!line.done && !mark_queue_line(f, line, true)) std::abort();
        if (line.too_long != (line.name.size() > static_cast<size_t>(queue_name_max))) std::abort();
        if (++lines > static_cast<int>(size) + 1) std::abort();   // the reader always moves on
    }
    // The file selector offers the queue exactly when the queue run would print a line.
    if (selector::queue_holds_names(std::string_view(reinterpret_cast<const char*>(data), size)) != to_print)
        std::abort();
    std::rewind(f);
    while (read_queue_line(f, line))
        if (!mark_queue_line(f, line, false)) std::abort();
    // Only the first byte of each line may differ, by bit 7 alone.
    std::rewind(f);
    std::string back(size, '\0');
    if (std::fread(back.data(), 1, size, f) != size) std::abort();
    bool line_start = true;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t was = data[i], now = static_cast<uint8_t>(back[i]);
        if (was != now && !(line_start && (was & 0x7F) == now && now > 32)) std::abort();
        line_start = was == '\n';
    }
    std::fclose(f);
    return 0;
}
