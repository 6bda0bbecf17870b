// Help sources through the compiler, and any bytes as a help file through the
// viewer (paged up and down, then left).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/help.h"
#include "common/keyboard.h"
#include "platform/keys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> pages;
    int count = 0;
    std::string error;
    const bool ok =
        compile_help_source(std::string_view(reinterpret_cast<const char*>(data), size), "f", pages, count, error);
    if (ok && pages.size() != static_cast<size_t>(count) * help_page_size) __builtin_trap();

    static const std::string path = "/tmp/help_fuzz." + std::to_string(getpid()) + ".HLP";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    keys::queue_source keyboard;
    keyboard.words = {key::down, key::pgdn, key::up, key::down, keys::word_esc};
    keys::set_source(&keyboard);
    show_help(path.c_str(), size ? data[0] : 0);
    keys::set_source(nullptr);
    std::remove(path.c_str());
    return 0;
}
