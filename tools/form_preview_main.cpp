// Writes the text picture of every page of both menus, one file per page, into
// the given folder (the golden files under tests/golden/form by default).
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/form/page_preview.h"

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "tests/golden/form";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int written = 0;
    for (const form_page& p : form_pages()) {
        const std::filesystem::path file = dir / (page_name(p) + ".txt");
        std::ofstream out(file, std::ios::binary);
        out << preview_text(p);
        if (!out) {
            std::fprintf(stderr, "form_preview: cannot write %s\n", file.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("form_preview: %d pages written to %s\n", written, dir.c_str());
    return 0;
}
