// Build tool: compiles help sources into a help file.
//   helpc -o FORM.HLP page-sources...
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/help.h"

int main(int argc, char** argv) {
    // Four arguments is the smallest valid call: program name, -o, the output and one source,
    // which is why the loop below starts at index 3.
    if (argc < 4 || std::string(argv[1]) != "-o") {
        std::fprintf(stderr, "usage: helpc -o OUTPUT SOURCE...\n");
        return 2;
    }
    std::vector<uint8_t> out;
    int pages = 0;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        // The same out and pages go into each call, in command-line order; one failing source ends
        // the run before any output file is opened.
        if (!compile_help_source(text.str(), argv[i], out, pages, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    // Writing beside the target and renaming last keeps an existing output intact if the write
    // fails.
    const std::string tmp = std::string(argv[2]) + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "%s: cannot be written\n", tmp.c_str());
        return 1;
    }
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first because buffered bytes may only fail on flushing; the rename runs only if
    // both close and write succeeded.
    if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), argv[2]) != 0) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        std::remove(tmp.c_str());
        return 1;
    }
    return 0;
}
