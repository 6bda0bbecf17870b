#include "loader/document_printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "common/documents_file.h"
#include "common/host_file.h"
#include "platform/dos.h"
#include "platform/printer_devices.h"

namespace document_printer {

namespace {

// A file larger than the fullest documents file is not one.
constexpr int64_t largest_file =
    4 + static_cast<int64_t>(document_max_count) * (document_max_strings * static_cast<int64_t>(document_string_max + 1) + 1);

// One text as printed lines: '\r' ends a line, '\n' is passed over, other
// control bytes are blanks; a line longer than the width breaks after its
// last blank within the width (or at the width when it has none).
void put_text_lines(const std::string& text, const std::string& first_prefix, std::string& out) {
    const std::string indent(first_prefix.size(), ' ');
    const size_t width = static_cast<size_t>(print_width) - first_prefix.size();
    std::vector<std::string> paragraphs(1);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\r') paragraphs.emplace_back();
        else if (c != '\n') paragraphs.back() += c < 0x20 || c == 0x7F ? ' ' : ch;
    }
    if (paragraphs.size() > 1 && paragraphs.back().empty()) paragraphs.pop_back();
    bool first = true;
    for (std::string rest : paragraphs) {
        do {
            size_t cut = rest.size();
            if (cut > width) {
                const size_t blank = rest.rfind(' ', width);
                cut = blank == std::string::npos || blank == 0 ? width : blank;
            }
            std::string line = rest.substr(0, cut);
            rest.erase(0, cut);
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            out += (first ? first_prefix : indent) + line;
            while (!out.empty() && out.back() == ' ') out.pop_back();
            out += "\r\n";
            first = false;
        } while (!rest.empty());
    }
}

void message(const char* what, const char* path) { std::fprintf(stderr, "talven: %s: %s\n", what, path); }

bool read_file(const char* dos_path, std::vector<uint8_t>& bytes) {
    dos::resolved r;
    if (dos::resolve(dos_path, r) != 0 || !r.device.empty() || r.host.empty()) return false;
    host_file::unique_fd fd = host_file::open_path(r.host, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    struct stat st {};
    if (!fd || ::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > largest_file) return false;
    bytes.resize(static_cast<size_t>(st.st_size));
    return host_file::read_at(fd.fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
}

}  // namespace

bool print_text(std::span<const uint8_t> bytes, std::string& out) {
    out.clear();
    std::vector<document> docs;
    if (!parse_documents(bytes, docs)) {
        // A block longer than a documents file's string is a block file still.
        const std::optional<std::string> block = block_file_text(bytes);
        if (!block) return false;
        put_text_lines(*block, std::string(), out);
        out += '\f';
        return true;
    }
    // A block file, or a file of one document of one string, prints as its text.
    const bool numbered = docs.size() > 1 || (docs.size() == 1 && docs[0].size() > 1);
    for (size_t k = 0; k < docs.size(); ++k) {
        if (is_empty_document(docs[k])) continue;
        char number[32];
        std::snprintf(number, sizeof number, "%3zu: ", k + 1);
        bool first = true;
        for (const std::string& s : docs[k]) {
            put_text_lines(s, numbered ? (first ? std::string(number) : std::string(5, ' ')) : std::string(), out);
            first = false;
        }
        if (numbered) out += "\r\n";
    }
    out += '\f';
    return true;
}

int run(int argc, char** argv) {
    if (argc < 2 || !argv[1][0]) {
        std::fprintf(stderr, "usage: talven DOS-PATH\n");
        return 1;
    }
    dos::init_from_environment();
    const char* path = argv[1];
    std::vector<uint8_t> bytes;
    if (!read_file(path, bytes)) {
        message("cannot read", path);
        return 2;
    }
    std::string text;
    if (!print_text(bytes, text)) {
        message("not a block or documents file", path);
        return 2;
    }
    printer_devices::sink sink;
    int err = 0;
    bool ok = printer_devices::open("PRN", sink, err);
    if (ok) ok = printer_devices::write_all(sink, text.data(), text.size(), err);
    int close_err = 0;
    if (!printer_devices::close(sink, close_err) && ok) {
        ok = false;
        err = close_err;
    }
    if (!ok) {
        message(std::strerror(err), "PRN");
        return 3;
    }
    return 0;
}

}  // namespace document_printer
