#include "common/documents_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/bytes.h"
#include "common/console.h"
#include "common/dos_files.h"
#include "common/host_file.h"
#include "common/loader_block.h"
#include "common/report_file.h"
#include "platform/dos.h"

document_reader doc_reader;

namespace {

const char bad_version_text[] = "Error...Bad Document Version Number.";
const char damaged_text[] = "Error...Damaged Document File.";

// The files whose take mark this program holds: host path and DOS path.
struct held_file {
    std::string host, dos;
};
std::vector<held_file> held_files;

bool resolve_host(const char* path, dos::resolved& r) {
    return path && dos::resolve(path, r) == 0 && r.device.empty() && !r.host.empty();
}

mode_t current_umask() {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

std::vector<held_file>::iterator find_held(const std::string& host) {
    return std::find_if(held_files.begin(), held_files.end(), [&](const held_file& h) { return h.host == host; });
}
bool is_held(const std::string& host) { return find_held(host) != held_files.end(); }

// The DOS error of a failed open of a file on the host.
int dos_error_of(int e, const std::string& host) {
    switch (e) {
    case ENOENT: {
        struct stat st {};
        return ::stat(host_file::directory_of(host).c_str(), &st) == 0 ? dos::err::file_not_found
                                                                        : dos::err::path_not_found;
    }
    case ENOTDIR: return dos::err::path_not_found;
    case EMFILE: case ENFILE: return dos::err::too_many_open;
    default: return dos::err::access_denied;
    }
}

// Header of an open file: the count, or -1 (short), -2 (another version),
// -3 (a count outside the format), -4 (the read failed; errno says why).
int read_header(int fd) {
    uint8_t h[4];
    const ssize_t got = host_file::read_at(fd, h, 4, 0);
    if (got < 0) return -4;
    if (got != 4) return -1;
    if (bytes::get_i16(h, 0) != document_version) return -2;
    const int count = bytes::get_i16(h, 2);
    return count < 0 || count > document_max_count ? -3 : count;
}

// "Documents file AA-1-3.XYD: Input/output error: C:\DOCS" on row 24: the
// folder as this program names it, which fits the row.
void show_file_failure(const char* dos_path, int error) {
    const std::string_view p(dos_path);
    const size_t cut = p.find_last_of("\\:");
    const std::string name(cut == std::string_view::npos ? p : p.substr(cut + 1));
    const std::string folder(cut == std::string_view::npos ? std::string_view() : p.substr(0, p[cut] == ':' ? cut + 1 : cut));
    const std::string text = "Documents file " + name + ": " + failure_reason(error, folder);
    show_status_message(text.c_str());
}

void show_header_problem(int result, const char* dos_path) {
    const int error = errno;
    if (result == -2) show_status_message(bad_version_text);
    if (result == -3) show_status_message(damaged_text);
    if (result == -4) show_file_failure(dos_path, error);
}

void put_header(std::vector<uint8_t>& out, int count) {
    uint8_t h[4];
    bytes::put_u16(h, 0, static_cast<uint16_t>(document_version));
    bytes::put_u16(h, 2, static_cast<uint16_t>(count));
    out.insert(out.end(), h, h + 4);
}

// One document's bytes: at most ten strings, each cut to the longest text a
// field takes, a 0x1A inside becoming a blank; then the end byte.
void put_document(std::vector<uint8_t>& out, std::span<const std::string> strings) {
    const size_t n = std::min(strings.size(), static_cast<size_t>(document_max_strings));
    for (size_t i = 0; i < n; ++i) {
        const std::string& s = strings[i];
        const size_t len = std::min(strnlen(s.c_str(), s.size()), document_string_max);
        for (size_t k = 0; k < len; ++k) out.push_back(s[k] == static_cast<char>(document_end) ? ' ' : static_cast<uint8_t>(s[k]));
        out.push_back(0);
    }
    out.push_back(document_end);
}

// Copy the bytes [from, to) of one file to the end of another, a buffer at a time.
bool copy_range(int src, int dst, int64_t from, int64_t to) {
    std::array<uint8_t, document_buffer_size> chunk;
    while (from < to) {
        const size_t n = static_cast<size_t>(std::min<int64_t>(to - from, static_cast<int64_t>(chunk.size())));
        if (host_file::read_at(src, chunk.data(), n, from) != static_cast<ssize_t>(n)) return false;
        if (!host_file::write_all(dst, chunk.data(), n)) return false;
        from += static_cast<int64_t>(n);
    }
    return true;
}

// A new file beside `host` is filled by `fill` and then takes its place.
template <typename Fill>
bool write_beside(const std::string& host, const std::string& temp_host, Fill fill) {
    // errno keeps why a write failed.
    std::string temp = temp_host;
    host_file::unique_fd fd;
    if (temp.empty()) {
        fd = host_file::create_beside(host, temp);
    } else {
        ::unlink(temp.c_str());
        fd = host_file::open_path(temp, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (!fd) return false;
    const bool ok = fill(fd.fd) && ::fchmod(fd.fd, host_file::replacement_mode(host)) == 0 && ::fsync(fd.fd) == 0 &&
                    fd.close() && ::rename(temp.c_str(), host.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error;
    }
    return ok;
}

// The take mark for one write: held already, taken for this write only, or
// refused because another station or program has the file. Taken on every
// drive: two programs on one machine rewrite the file as two stations do.
struct write_hold {
    std::string path;
    bool temporary = false;
    bool ok = true;
    write_hold(const char* p, const dos::resolved& r) : path(p) {
        if (is_held(r.host)) return;
        ok = mark_file_taken_any_drive(p) == 1;
        if (ok) {
            held_files.push_back({r.host, p});
            temporary = true;
        }
    }
    ~write_hold() {
        if (temporary) release_documents_file(path.c_str());
    }
    write_hold(const write_hold&) = delete;
    write_hold& operator=(const write_hold&) = delete;
};

// A missing file is made with an empty header, complete from the moment it
// has its name (a new file linked to it), never over one that another
// station made meanwhile; the new file starts out taken.
bool create_empty_file(const char* path, const dos::resolved& r, int& error) {
    std::vector<uint8_t> h;
    put_header(h, 0);
    std::string temp;
    host_file::unique_fd fd = host_file::create_beside(r.host, temp);
    if (!fd) {
        error = dos_error_of(errno, r.host);
        return false;
    }
    bool made = host_file::write_all(fd.fd, h.data(), h.size()) && ::fchmod(fd.fd, 0666 & ~current_umask()) == 0 &&
                fd.close();
    int link_errno = 0;
    if (made && ::link(temp.c_str(), r.host.c_str()) != 0) link_errno = errno;
    ::unlink(temp.c_str());
    if (made && link_errno != 0 && link_errno != EEXIST) {
        // A file system without links: an exclusive create instead.
        host_file::unique_fd f = host_file::open_path(r.host, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (f) made = host_file::write_all(f.fd, h.data(), h.size()) && f.close();
        else made = errno == EEXIST;
    }
    if (!made) {
        error = dos::err::access_denied;
        return false;
    }
    if (link_errno == 0 && !is_held(r.host) && mark_file_taken_any_drive(path) == 1)
        held_files.push_back({r.host, path});
    return true;
}

void start_reader(int64_t offset) {
    doc_reader.valid = doc_reader.pos = 0;
    doc_reader.base = offset;
    doc_reader.damaged = false;
}

// Every document of an open file read through: exactly `count` documents of
// at most ten bounded strings, ending where the file ends.
bool sound_file(int fd, int count, int64_t length) {
    document_reader& d = doc_reader;
    start_reader(4);
    for (int k = 0; k < count; ++k) {
        for (int strings = 0;; ) {
            const int len = next_doc_string();
            if (len == -2) {
                // A string must end with its NUL before the document ends.
                if (d.buffer[d.pos] != document_end) return false;
                ++d.pos;
                break;
            }
            if (len == -1) {
                if (d.damaged || refill_doc_buffer(fd) == 0) return false;
                continue;
            }
            if (++strings > document_max_strings) return false;
            d.pos += static_cast<size_t>(len) + 1;
        }
    }
    if (d.pos == d.valid) refill_doc_buffer(fd);
    return d.pos == d.valid && d.base + static_cast<int64_t>(d.pos) == length;
}

}  // namespace

std::string document_file_name(std::string_view field_id, std::string_view type_code) {
    if (field_id.empty() || field_id.size() > 8) return {};
    for (char c : field_id)
        if (c == '\\' || c == '/' || c == ':' || c == '.' || static_cast<unsigned char>(c) <= ' ') return {};
    std::string out(field_id);
    out += '.';
    out.append(type_code.substr(0, 3));
    if (out.back() == '.') out += 'D';
    out.back() = 'D';
    return out;
}

std::string scraps_file_name(std::string_view type_code) { return document_file_name("SCRAP", type_code); }

std::string docpath_file(const std::string& name) {
    char out[96];
    if (name.empty() || !build_row_path(out, DOCPATH, name.c_str())) return {};
    return out;
}

// ---- the reader

size_t refill_doc_buffer(int fd) {
    document_reader& d = doc_reader;
    if (d.pos > 0) {
        std::memmove(d.buffer.data(), d.buffer.data() + d.pos, d.valid - d.pos);
        d.base += static_cast<int64_t>(d.pos);
        d.valid -= d.pos;
        d.pos = 0;
    }
    if (d.valid >= d.buffer.size()) return 0;
    const ssize_t n = host_file::read_at(fd, d.buffer.data() + d.valid, d.buffer.size() - d.valid,
                                         static_cast<off_t>(d.base + static_cast<int64_t>(d.valid)));
    if (n <= 0) return 0;
    d.valid += static_cast<size_t>(n);
    return static_cast<size_t>(n);
}

int64_t seek_doc(int fd, int index) {
    document_reader& d = doc_reader;
    start_reader(4);
    for (int found = 0; found < index;) {
        const uint8_t* from = d.buffer.data() + d.pos;
        const void* end = std::memchr(from, document_end, d.valid - d.pos);
        if (end) {
            d.pos = static_cast<size_t>(static_cast<const uint8_t*>(end) - d.buffer.data()) + 1;
            ++found;
            continue;
        }
        d.pos = d.valid;
        if (refill_doc_buffer(fd) == 0) return -1;
    }
    if (d.pos == d.valid) refill_doc_buffer(fd);
    return d.base + static_cast<int64_t>(d.pos);
}

int64_t current_doc_size(int fd) {
    document_reader& d = doc_reader;
    int64_t size = 0;
    for (;;) {
        const uint8_t* from = d.buffer.data() + d.pos;
        const void* end = std::memchr(from, document_end, d.valid - d.pos);
        if (end) {
            const size_t n = static_cast<size_t>(static_cast<const uint8_t*>(end) - from) + 1;
            d.pos += n;
            return size + static_cast<int64_t>(n);
        }
        size += static_cast<int64_t>(d.valid - d.pos);
        d.pos = d.valid;
        if (refill_doc_buffer(fd) == 0) return 0;
    }
}

int next_doc_string() {
    document_reader& d = doc_reader;
    for (size_t i = d.pos; i < d.valid; ++i) {
        if (d.buffer[i] == document_end) return -2;
        if (d.buffer[i] == 0) {
            const size_t len = i - d.pos;
            if (len > document_string_max) break;
            return static_cast<int>(len);
        }
    }
    if (d.valid - d.pos > document_string_max) d.damaged = true;
    return -1;
}

size_t doc_strings_size(std::span<const std::string> strings) {
    size_t n = 0;
    const size_t count = std::min(strings.size(), static_cast<size_t>(document_max_strings));
    for (size_t i = 0; i < count; ++i)
        n += std::min(strnlen(strings[i].c_str(), strings[i].size()), document_string_max) + 1;
    return n;
}

// ---- documents

std::optional<document> read_doc(const char* path, int n) {
    dos::resolved r;
    if (n < 1 || !resolve_host(path, r)) return std::nullopt;
    host_file::unique_fd fd = host_file::open_path(r.host, O_RDONLY | O_CLOEXEC);
    if (!fd) {
        if (errno != ENOENT) show_file_failure(path, errno);
        return std::nullopt;
    }
    const int count = read_header(fd.fd);
    if (count < 0) {
        show_header_problem(count, path);
        return std::nullopt;
    }
    if (n > count) return std::nullopt;
    // The header counts a document that the file does not hold.
    if (seek_doc(fd.fd, n - 1) < 0 || doc_reader.pos >= doc_reader.valid) {
        show_status_message(damaged_text);
        return std::nullopt;
    }
    document doc;
    document_reader& d = doc_reader;
    while (doc.size() < static_cast<size_t>(document_max_strings)) {
        const int len = next_doc_string();
        if (len == -2) break;
        if (len == -1) {
            if (d.damaged) {
                show_status_message(damaged_text);
                return std::nullopt;
            }
            if (refill_doc_buffer(fd.fd) == 0) break;   // the file ends inside the document
            continue;
        }
        doc.emplace_back(reinterpret_cast<const char*>(d.buffer.data() + d.pos), static_cast<size_t>(len));
        d.pos += static_cast<size_t>(len) + 1;
    }
    return doc;
}

int document_count(const char* path) {
    dos::resolved r;
    if (!resolve_host(path, r)) return 0;
    host_file::unique_fd fd = host_file::open_path(r.host, O_RDONLY | O_CLOEXEC);
    if (!fd) return 0;
    return std::max(read_header(fd.fd), 0);
}

int write_doc(const char* path, std::span<const std::string> strings, int n) {
    dos::resolved r;
    if (!resolve_host(path, r)) {
        show_status_message("write_doc - ERROR #3");
        return -2;
    }
    host_file::unique_fd fd = host_file::open_path(r.host, O_RDONLY | O_CLOEXEC);
    if (!fd) {
        const int open_errno = errno;
        int error = dos_error_of(open_errno, r.host);
        if (error != dos::err::file_not_found) {
            show_file_failure(path, open_errno);
            return -2;
        }
        if (!create_empty_file(path, r, error)) {
            show_file_failure(path, errno);
            return -2;
        }
        fd = host_file::open_path(r.host, O_RDONLY | O_CLOEXEC);
        if (!fd) {
            show_file_failure(path, errno);
            return -2;
        }
    }
    int attr_error = 0;
    const int attributes = dos::get_attributes(path, attr_error);
    if (attributes >= 0 && (attributes & dos::attr::read_only)) {
        show_file_failure(path, EROFS);
        return -2;
    }
    write_hold hold(path, r);
    if (!hold.ok) return -1;
    // Read the file as it is now that it is held: another station may have
    // replaced it since it was first opened.
    fd = host_file::open_path(r.host, O_RDONLY | O_CLOEXEC);
    if (!fd) {
        show_file_failure(path, errno);
        return -2;
    }
    const int count = read_header(fd.fd);
    if (count < 0) {
        show_header_problem(count, path);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0) return -2;
    const int64_t length = st.st_size;

    if (!sound_file(fd.fd, count, length)) {
        show_status_message(damaged_text);
        return -1;
    }
    int i = n - 1;
    if (i < 0 || i >= count) i = -1;
    std::vector<uint8_t> head, fresh;
    put_document(fresh, strings);
    int64_t keep_to = 0, resume_at = 0;   // old bytes kept before and after the new document
    if (i == -1) {
        if (count >= document_max_count) return -1;
        put_header(head, count + 1);
        keep_to = resume_at = length;
    } else {
        const int64_t at = seek_doc(fd.fd, i);
        const int64_t size = at < 0 ? 0 : current_doc_size(fd.fd);
        if (size <= 0) {
            show_status_message(damaged_text);
            return -1;
        }
        put_header(head, count);
        keep_to = at;
        resume_at = at + size;
    }
    const int src = fd.fd;
    const bool ok = write_beside(r.host, {}, [&](int dst) {
        return host_file::write_all(dst, head.data(), head.size()) && copy_range(src, dst, 4, keep_to) &&
               host_file::write_all(dst, fresh.data(), fresh.size()) && copy_range(src, dst, resume_at, length);
    });
    if (!ok) {
        show_file_failure(path, errno);
        return -2;
    }
    return i == -1 ? count : i;
}

// ---- whole files

bool is_empty_document(const document& d) {
    return std::all_of(d.begin(), d.end(), [](const std::string& s) { return s.empty(); });
}

std::vector<uint8_t> documents_image(std::span<const document> docs) {
    std::vector<uint8_t> out;
    const size_t n = std::min(docs.size(), static_cast<size_t>(document_max_count));
    put_header(out, static_cast<int>(n));
    for (size_t k = 0; k < n; ++k) put_document(out, docs[k]);
    return out;
}

bool parse_documents(std::span<const uint8_t> image, std::vector<document>& out) {
    out.clear();
    if (image.size() < 4 || bytes::get_i16(image, 0) != document_version) return false;
    const int count = bytes::get_i16(image, 2);
    if (count < 0 || count > document_max_count) return false;
    size_t at = 4;
    for (int k = 0; k < count; ++k) {
        document doc;
        for (;;) {
            if (at >= image.size()) return false;
            if (image[at] == document_end) {
                ++at;
                break;
            }
            size_t len = 0;
            while (at + len < image.size() && image[at + len] != 0 && image[at + len] != document_end) ++len;
            if (at + len >= image.size() || image[at + len] != 0 || len > document_string_max) return false;
            if (doc.size() >= static_cast<size_t>(document_max_strings)) return false;
            doc.emplace_back(reinterpret_cast<const char*>(image.data() + at), len);
            at += len + 1;
        }
        out.push_back(std::move(doc));
    }
    return at == image.size();
}

std::optional<std::string> block_file_text(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4 || bytes.size() > block_text_limit + 4 || bytes::get_i16(bytes, 0) != block_file_marker ||
        bytes::get_i16(bytes, 2) != 1)
        return std::nullopt;
    const auto text = bytes.subspan(4);
    const auto end = std::find_if(text.begin(), text.end(), [](uint8_t c) { return c == 0x00 || c == document_end; });
    // The text, NUL and the end mark, and nothing after them.
    if (text.end() - end != 2 || end[0] != 0x00 || end[1] != document_end) return std::nullopt;
    return std::string(text.begin(), end);
}

int documents_file_error(const char* path) {
    dos::resolved r;
    if (!resolve_host(path, r)) return 0;
    host_file::unique_fd fd = host_file::open_path(r.host, O_RDWR | O_CLOEXEC);
    if (!fd) return errno == ENOENT ? 0 : errno;
    uint8_t b = 0;
    return host_file::read_at(fd.fd, &b, 1, 0) < 0 ? errno : 0;
}

void show_documents_failure(const char* path, int error) {
    dos::resolved r;
    if (resolve_host(path, r)) show_file_failure(path, error);
}

int read_all_documents(const char* path, std::vector<document>& out) {
    out.clear();
    dos::resolved r;
    if (!resolve_host(path, r)) return 4;
    host_file::unique_fd fd = host_file::open_path(r.host, O_RDONLY | O_CLOEXEC);
    if (!fd) return errno == ENOENT ? 0 : 4;
    const int count = read_header(fd.fd);
    if (count == -1) return 3;
    if (count < 0) return 2;
    struct stat st {};
    const int64_t most = 4 + static_cast<int64_t>(document_max_count) *
                                 (document_max_strings * static_cast<int64_t>(document_string_max + 1) + 1);
    if (::fstat(fd.fd, &st) != 0 || st.st_size > most) return 2;
    std::vector<uint8_t> image(static_cast<size_t>(st.st_size));
    if (host_file::read_at(fd.fd, image.data(), image.size(), 0) != static_cast<ssize_t>(image.size())) return 2;
    return parse_documents(image, out) ? 0 : 2;
}

bool replace_documents(const char* path, const char* temp, std::span<const document> docs) {
    dos::resolved r, t;
    if (!resolve_host(path, r) || !resolve_host(temp, t)) return false;
    write_hold hold(path, r);
    if (!hold.ok) return false;
    if (docs.empty()) {
        ::unlink(t.host.c_str());
        // The mark goes first: a mark on a file that is gone cannot be freed.
        release_documents_file(path);
        return ::unlink(r.host.c_str()) == 0 || errno == ENOENT;
    }
    const std::vector<uint8_t> image = documents_image(docs);
    return write_beside(r.host, t.host, [&](int dst) { return host_file::write_all(dst, image.data(), image.size()); });
}

// ---- take marks

int take_documents_file(const char* path) {
    dos::resolved r;
    if (!resolve_host(path, r)) return 0;
    if (is_held(r.host)) return dos::exists(path) ? 1 : 0;
    const int taken = mark_file_taken_any_drive(path);
    if (taken == 1) held_files.push_back({r.host, path});
    return taken;
}

int holds_documents_file(const char* path) {
    dos::resolved r;
    return resolve_host(path, r) && is_held(r.host) ? 1 : 0;
}

void release_documents_file(const char* path) {
    dos::resolved r;
    if (!resolve_host(path, r)) return;
    auto it = find_held(r.host);
    if (it == held_files.end()) return;
    const std::string dos_path = it->dos;
    held_files.erase(it);
    mark_file_free_any_drive(dos_path.c_str());
}

void release_all_documents_files() {
    while (!held_files.empty()) {
        const std::string dos_path = held_files.back().dos;
        held_files.pop_back();
        mark_file_free_any_drive(dos_path.c_str());
    }
}
