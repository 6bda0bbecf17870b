// Fuzzes the documents file readers: any bytes as a documents file. The whole
// file parser must agree with the buffered reader on every document; a file it
// accepts must be what writing its documents gives back; a write into a file
// that is not sound must leave it byte for byte as it was, and a write into a
// sound one must give a sound file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/documents_file.h"
#include "common/memory.h"
#include "platform/dos.h"
#include "platform/keys.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

struct program_exit : std::runtime_error {
    using std::runtime_error::runtime_error;
};
void throwing_exit(int, const char* text) { throw program_exit(text); }

struct setting {
    std::string dir;
    keys::queue_source keys;
    setting() {
        char pattern[] = "/tmp/rpt-documents-fuzz-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        dir = pattern;
        dos::reset();
        dos::map_drive('C', dir, false);
        dos::set_drive(2);
        set_exit_routine(throwing_exit);
        keys::set_source(&keys);
    }
    ~setting() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string host() const { return dir + "/AA-1-3.XYD"; }
};

std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static setting s;
    const char* path = "C:\\AA-1-3.XYD";
    // Messages wait for a key.
    s.keys.words.assign(64, 13);
    {
        std::ofstream f(s.host(), std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::vector<uint8_t> input(data, data + size);
    std::vector<document> docs;
    const bool sound = parse_documents(input, docs);
    if (sound) {
        check(documents_image(docs) == input);
        check(document_count(path) == static_cast<int>(docs.size()));
        for (size_t k = 0; k < docs.size(); ++k) {
            const std::optional<document> d = read_doc(path, static_cast<int>(k + 1));
            check(d && *d == docs[k]);
        }
    }
    const int count = document_count(path);
    check(count >= 0 && count <= document_max_count);
    // Reading any number never crashes or hangs.
    for (int n = 0; n <= count + 1 && n < 40; ++n) (void)read_doc(path, n);

    const int n = size > 0 ? data[0] % 8 : 0;
    const int written = write_doc(path, std::vector<std::string>{"fuzz", ""}, n);
    const std::vector<uint8_t> after = read_file(s.host());
    if (!sound) check(written < 0 && after == input);
    if (written >= 0) {
        std::vector<document> now;
        check(parse_documents(after, now));
        check(now.at(static_cast<size_t>(written)) == (document{"fuzz", ""}));
    }
    return 0;
}
