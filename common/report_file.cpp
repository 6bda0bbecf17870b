#include "common/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "common/bytes.h"
#include "common/console.h"
#include "common/host_file.h"
#include "common/keyboard.h"
#include "common/screen_store.h"
#include "platform/office_file.h"

// For a version 3 file these rows become insertions of 1 value at 1042, 1 at 1044, 154 at 1760 and
// 20 at 1914. A version 4 file gets the last of these alone.
const upgrade_row report_upgrade_table[5] = {
    {3, 1042, 1}, {3, 1043, 1}, {3, 1758, 154}, {4, 1914, 20}, {0, -1, -1},
};

report_state report;

namespace {

constexpr size_t stream_buffer = 4096;

// The bound is tested before the row is read, so callers may ask about the row after the last.
// Rows of the current version or later do not count.
bool row_in_table(std::span<const upgrade_row> t, size_t j, int current) {
    return j < t.size() && t[j].version != 0 && t[j].version < current;
}

// Buffered reading of the report file.
struct reader {
    int fd;
    std::array<uint8_t, stream_buffer> buf{};
    // The unread bytes are buf[pos] up to buf[end - 1]; pos equal to end means a new read is due.
    size_t pos = 0, end = 0;
    // Set at the end of the file as well as on a read error, and it stays set, so no further read
    // is tried.
    bool failed = false;
    // Make sure some bytes are buffered; false at the end of the file.
    bool fill() {
        if (pos < end) return true;
        if (failed) return false;
        ssize_t k;
        // A signal can interrupt a read before any byte arrives; that is no end of file, so the
        // read is repeated.
        do {
            k = ::read(fd, buf.data(), buf.size());
        } while (k < 0 && errno == EINTR);
        if (k <= 0) {
            failed = true;
            return false;
        }
        pos = 0;
        end = static_cast<size_t>(k);
        return true;
    }
    int get() { return fill() ? buf[pos++] : -1; }
};

// Buffered writing of the report file; the first error sticks.
struct writer {
    int fd;
    std::array<uint8_t, stream_buffer> buf{};
    size_t n = 0;
    bool ok = true;
    uint8_t acc = 0;
    void flush() {
        if (ok && n > 0) ok = host_file::write_all(fd, buf.data(), n);
        // Emptied even after an error: put would otherwise find the buffer full with no room to
        // copy into, and loop for ever.
        n = 0;
    }
    void put(const void* data, size_t len) {
        const auto* p = static_cast<const uint8_t*>(data);
        while (len > 0) {
            // A full buffer is written when the next byte needs room, so the last bytes wait here
            // until save_report calls flush.
            if (n == buf.size()) flush();
            const size_t k = len < buf.size() - n ? len : buf.size() - n;
            std::memcpy(buf.data() + n, p, k);
            n += k;
            p += k;
            len -= k;
        }
    }
    // A value and its NUL, counted in the checksum; a 0xFF byte, which
    // would end the file for its reader, is written as a blank.
    void value(std::string_view v) {
        const std::string text = without_end_marks(v);
        // The NUL is left out of the loop because it would add 0 % 8 = 0. A byte 'A' (65) adds 1;
        // a byte 0xE9, taken as -23, adds -7.
        for (char c : text) acc = checksum_add(acc, static_cast<uint8_t>(c));
        put(text.data(), text.size());
        put("", 1);
    }
};

// Read one value up to its NUL; false when the file ends or a 0xFF byte comes
// first. Every byte counts in the checksum; bytes past the value buffer are
// dropped.
bool read_value(reader& r, uint8_t& acc, std::string& out) {
    out.clear();
    // A value may run over the end of the buffer; each pass takes the piece that is buffered and
    // the loop goes on until its NUL turns up.
    while (r.fill()) {
        const uint8_t* start = r.buf.data() + r.pos;
        const size_t avail = r.end - r.pos;
        const auto* nul = static_cast<const uint8_t*>(std::memchr(start, 0, avail));
        const size_t n = nul ? static_cast<size_t>(nul - start) : avail;
        // The search stops at this value's NUL, so a 0xFF further on is left for the value it
        // belongs to.
        if (std::memchr(start, 0xFF, n)) return false;
        for (size_t i = 0; i < n; ++i) acc = checksum_add(acc, start[i]);
        // Cannot fall below zero, since out is never grown past value_buffer_size - 1.
        const size_t room = value_buffer_size - 1 - out.size();
        out.append(reinterpret_cast<const char*>(start), n < room ? n : room);
        // Moves past the whole piece, dropped bytes included, so the next value starts in the
        // right place.
        r.pos += nul ? n + 1 : n;
        if (nul) return true;
    }
    return false;
}

bool read_screen_values(reader& r, int screen, insertion_list& ins, int& running, uint8_t& acc,
                        std::vector<std::string>& values) {
    values.clear();
    std::string v;
    for (const field_item* f = screen_store.table[screen].fields; !f->is_end(); ++f) {
        // An inserted value takes no byte from the file and adds nothing to the checksum, but it
        // does use up a running number. That number goes on across screens, because the insertion
        // offsets count from the first value of the first screen.
        if (take_insertion(ins, running)) {
            v.clear();
        } else if (!read_value(r, acc, v)) {
            return false;
        }
        values.push_back(v);
        ++running;
    }
    return true;
}

int clear_documents_and_fail() {
    // Numbers from an earlier report must not be written into the next header after a failed load.
    report.documents.fill(0);
    return load_damaged;
}

// A second name for path renamed over backup, so that at every moment the
// backup name holds either the old backup or the previous report. The passing
// name is a copy's name ("<backup>.<pid>-<n>~"), which a clean-up takes when
// a kill leaves it (it is only another name of the report). False when the
// file system has no hard links or the name cannot be made.
bool link_backup(const std::string& path, const std::string& backup) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string passing =
            backup + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "~";
        if (::link(path.c_str(), passing.c_str()) != 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        if (::rename(passing.c_str(), backup.c_str()) == 0) {
            // Both names of one file already: rename leaves the passing name.
            ::unlink(passing.c_str());
            return true;
        }
        const int error = errno;
        ::unlink(passing.c_str());
        // Taken by another station's clean-up meanwhile: made again.
        if (error != ENOENT) {
            errno = error;
            return false;
        }
    }
    return false;
}

// Keep the previous report under the backup name, then put the new file in place.
bool replace_file(const std::string& temp, const std::string& path, const std::string& backup) {
    bool moved = false;
    if (!backup.empty() && ::access(path.c_str(), F_OK) == 0) {
        if (!link_backup(path, backup)) {
            // A file system without hard links: the old file moves to the backup name.
            if (::rename(path.c_str(), backup.c_str()) != 0) return false;
            moved = true;
        }
    }
    if (::rename(temp.c_str(), path.c_str()) == 0) return true;
    if (moved) ::rename(backup.c_str(), path.c_str());
    return false;
}

bool disk_full_prompt(const std::string& folder, uint64_t free_bytes, uint32_t needed) {
    char figures[80];
    std::snprintf(figures, sizeof figures, " (%llu bytes free, %lu needed)", static_cast<unsigned long long>(free_bytes),
                  static_cast<unsigned long>(needed));
    // Inside the frame's bottom row, which is put back after the answer: the
    // figures only when the reason with its folder leaves room for them.
    constexpr size_t room_width = 74;
    std::string room = failure_reason(ENOSPC, folder);
    if (room.size() + std::strlen(figures) <= room_width) room += figures;
    const kept_row frame = keep_row(23);
    put_text(23, 4, fit_width(room, room_width).c_str(), 9);
    put_text(24, 0, "Disk Full!: A=Abort/R=Retry ", 9);
    set_cursor(24, 27);
    beep();
    const int k = wait_key_in("AR\r", 1);
    // Only the prompt's own cells: the rest of the status row stays as it was.
    for (int c = 0; c < 28; ++c) put_char_at(24, c, ' ', 11);
    put_back(frame);
    // No key source left counts as Abort.
    return k == 'R' || k == '\r';
}

}  // namespace

insertion_list upgrade_insertions(int version, int current, std::span<const upgrade_row> table) {
    insertion_list list;
    size_t first = 0;
    while (first < table.size() && table[first].version != 0 && table[first].version < version) ++first;
    // No row for this version means an empty list. load_report takes that as normal for the
    // current version and as damage for another one.
    if (first >= table.size() || table[first].version != version) return list;
    for (size_t r = first; row_in_table(table, r, current); ++r) {
        int p = table[r].position;
        int total = 0;
        size_t group = r;
        while (group > first && table[group - 1].version == table[r].version) --group;
        // Turns a position in the old version's numbering into the current one. Rows of the same
        // version that lie lower push it up together, then each later version's rows are compared
        // with the result. For {3, 1758, 154}, the rows at 1042 and 1043 add 1 each, giving 1760;
        // the version 4 row at 1914 is not below that, so 1760 stands.
        for (size_t j = group; row_in_table(table, j, current); ++j) {
            if (table[j].position < p) total += table[j].count;
            // The sum is added when a version's group ends, not row by row, because positions
            // within a group are all counted before any of its insertions.
            if (!row_in_table(table, j + 1, current) || table[j + 1].version != table[j].version) {
                p += total;
                total = 0;
            }
        }
        // The range is tested before the casts to 16 bits, which would wrap. One bad row empties
        // the whole list, so an old file is refused rather than read with values shifted.
        if (p < 0 || p > 0xFFFF || table[r].count <= 0 ||
            !add_insertion(list, {static_cast<uint16_t>(p), static_cast<uint16_t>(table[r].count)})) {
            free_insertions(list);
            return list;
        }
    }
    return list;
}

int add_insertion(insertion_list& list, insertion_node node) {
    // A node with an equal offset goes in front of the one already there.
    size_t at = 0;
    while (at < list.size() && list[at].offset < node.offset) ++at;
    try {
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), node);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

// Swapping with a temporary gives the memory back, which clear() need not do.
void free_insertions(insertion_list& list) { insertion_list().swap(list); }

bool take_insertion(insertion_list& list, int n) {
    // Testing "at or past the offset" is enough, as the count says how many to take. With 154 at
    // 1760, numbers 1760 to 1913 are taken and the node is erased, which lets the next one at 1914
    // follow directly.
    if (list.empty() || n < list.front().offset) return false;
    if (--list.front().count == 0) list.erase(list.begin());
    return true;
}

void reset_report_state() { report = report_state{}; }

bool loaded_signature_ok() {
    // Five bytes are compared, so the NUL after "2-4:" has to match too.
    return report.header_read && std::memcmp(report.loaded_header.data(), report_signature, 5) == 0;
}

int loaded_version() { return report.loaded_header[header_at::version]; }

bool loaded_checksum_matches() {
    // save_report also sets report.checksum, so this speaks of the load only until the next save.
    return report.header_read && report.loaded_header[header_at::checksum] == report.checksum;
}

int load_report(const std::string& path) {
    report.loaded_header.fill(0);
    report.header_read = false;
    report.checksum = 0;
    host_file::unique_fd fd = host_file::open_path(path, O_RDONLY);
    // Other open errors, such as a refused permission, count as damage: a file may well be there,
    // and the caller must not take it for a new report.
    if (!fd) return errno == ENOENT || errno == ENOTDIR ? load_missing : clear_documents_and_fail();
    reader r{fd.fd};
    for (size_t i = 0; i < report_header_size; ++i) {
        const int c = r.get();
        if (c < 0) return clear_documents_and_fail();
        report.loaded_header[i] = static_cast<uint8_t>(c);
    }
    report.header_read = true;
    if (!loaded_signature_ok()) return clear_documents_and_fail();
    insertion_list ins = upgrade_insertions(loaded_version(), report_version, report_upgrade_table);
    // Refuses versions the table cannot bring up to date, newer ones included.
    if (loaded_version() != report_version && ins.empty()) return clear_documents_and_fail();
    if (r.get() != report_body_mark) return clear_documents_and_fail();

    // A value area with no byte at all is a new report's; one that ends or
    // breaks anywhere, the first screen included, is damage.
    const bool empty_area = !r.fill();
    uint8_t acc = 0;
    int running = 0;
    int failed = -1;
    std::vector<std::string> values;
    for (int i = 0; i < screen_store.count; ++i) {
        screen_printf(12, 54, 9, "%3d", i);
        if (!read_screen_values(r, i, ins, running, acc, values)) {
            failed = i;
            break;
        }
        // Values go into the store as they are read, so after a later failure the screens before
        // it already hold this file's values.
        place_screen_values(i, values, "Cannot Write Screen File\n");
    }
    report.checksum = checksum_final(acc);
    // No bytes at all after the mark makes the first screen fail, and that one case becomes a
    // blank report instead of damage.
    if (failed == 0 && empty_area) {
        blank_all_screens();
    } else if (failed >= 0) {
        unload_all_screens();
        return clear_documents_and_fail();
    }
    // A wrong sum does not fail the load. The values stay and the result is load_ok; just the
    // document numbers are dropped, and the caller can ask this same question afterwards.
    if (loaded_checksum_matches()) {
        for (size_t k = 0; k < document_numbers; ++k)
            report.documents[k] = bytes::get_u16(report.loaded_header, header_at::documents + 2 * k);
    } else {
        report.documents.fill(0);
    }
    return load_ok;
}

void build_report_header() {
    auto& h = report.header;
    // What is not set below stays zero, including the checksum byte, which save_report writes
    // straight into the file.
    h.fill(0);
    std::memcpy(h.data() + header_at::signature, report_signature, 5);
    h[header_at::version] = report_version;
    for (size_t k = 0; k < document_numbers; ++k)
        bytes::put_u16(h, header_at::documents + 2 * k, report.documents[k]);
    h[header_at::menu] = report.position_menu;
    // Section and page belong to the menu in use; for a different saved menu they would point to
    // the wrong place and stay 0.
    if (report.position_menu == report.current_menu) {
        h[header_at::section] = report.current_section;
        h[header_at::page] = report.current_page;
    }
    // A text of 75 or more characters is left out whole, since the field ends at 33 + 75 = 108,
    // where the carried text begins.
    if (report.stateline.size() < stateline_width)
        bytes::put_text(h, header_at::stateline, stateline_width, report.stateline);
    // Carried over from the loaded header: its text up to the NUL, and its value.
    const std::string carried = bytes::get_text(report.loaded_header, header_at::carried_text, carried_text_width);
    std::memcpy(h.data() + header_at::carried_text, carried.data(), carried.size());
    // Copied as two raw bytes, so their order does not matter here.
    h[header_at::carried_value] = report.loaded_header[header_at::carried_value];
    h[header_at::carried_value + 1] = report.loaded_header[header_at::carried_value + 1];
}

void keep_loaded_place() {
    // Making both menus equal is what lets build_report_header write the section and page as well.
    report.position_menu = report.current_menu = report.loaded_header[header_at::menu];
    report.current_section = report.loaded_header[header_at::section];
    report.current_page = report.loaded_header[header_at::page];
}

uint32_t report_size() {
    uint32_t n = report_header_size + 1;
    std::vector<std::string> values;
    for (int i = 0; i < screen_store.count; ++i) {
        // A screen that cannot be read counts as nothing here; save_report meets it again and
        // gives up there.
        if (!screen_values(i, values)) continue;
        for (const std::string& v : values) n += static_cast<uint32_t>(v.size() + 1);
    }
    return n;
}

uint64_t report_values_digest() {
    uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](uint8_t b) { h = (h ^ b) * 1099511628211ull; };
    std::vector<std::string> values;
    for (int i = 0; i < screen_store.count; ++i) {
        if (!screen_values(i, values)) continue;
        for (const std::string& v : values) {
            for (char c : v) mix(static_cast<uint8_t>(c));
            mix(0);
        }
    }
    return h;
}

bool file_holds_values(const std::string& path) {
    host_file::unique_fd fd = host_file::open_path(path, O_RDONLY);
    if (!fd) return false;
    reader r{fd.fd};
    std::array<uint8_t, report_header_size> header{};
    for (uint8_t& b : header) {
        const int c = r.get();
        if (c < 0) return false;
        b = static_cast<uint8_t>(c);
    }
    if (std::memcmp(header.data(), report_signature, sizeof report_signature) != 0 || r.get() != report_body_mark)
        return false;
    for (int c = r.get(); c >= 0; c = r.get())
        if (c != 0) return true;
    return false;
}

std::string failure_reason(int error, const std::string& folder) {
    // A file the office opener refused (a link, a folder or FIFO, too large) says so.
    std::string text = office_file::reason(error ? error : EIO);
    if (!folder.empty()) text += ": " + folder;
    return text;
}

void put_prompt(int row, int col, const char* text, int colour) {
    std::string t = text;
    const bool back = !t.empty() && t.back() == '\b';
    if (back) t.pop_back();
    put_text(row, col, t.c_str(), colour);
    // For "Retry \b" at column 0, six characters are drawn and the cursor goes to column 5, the
    // blank.
    if (back && !t.empty()) set_cursor(row, col + static_cast<int>(t.size()) - 1);
}

int save_report(const std::string& path, int release, const std::string& backup) {
    report.save_folder = host_file::directory_of(path);
    report.save_error = 0;
    // Every failure below keeps the errno of the step that failed.
    const auto failed = [](int error) {
        report.save_error = error ? error : EIO;
        return save_failed;
    };
    for (;;) {
        host_file::space sp;
        const uint32_t needed = report_size();
        if (!host_file::free_space(report.save_folder, sp) || sp.bytes() >= needed) break;
        if (!disk_full_prompt(report.save_folder, sp.bytes(), needed)) {
            report.save_error = ENOSPC;
            return save_not_saved;
        }
    }
    for (int c = 0; c < 22; ++c) put_char_at(24, c, ' ', 11);
    put_text(24, 1, "Saving...(   )", 5);

    std::string temp;
    host_file::unique_fd fd = host_file::create_beside(path, temp);
    if (!fd) return failed(errno);
    // The copy stays locked (a live program's) until it is renamed or removed.
    const host_file::unique_fd hold(::dup(fd.fd));
    const auto give_up = [&] {
        const int error = errno;
        fd.close();
        ::unlink(temp.c_str());
        return failed(error);
    };

    build_report_header();
    writer w{fd.fd};
    w.put(report.header.data(), report.header.size());
    const uint8_t mark = report_body_mark;
    w.put(&mark, 1);
    std::vector<std::string> values;
    for (int i = 0; i < screen_store.count && w.ok; ++i) {
        screen_printf(24, 11, 5, "%3d", i);
        if (!screen_values(i, values)) return give_up();
        for (const std::string& v : values) w.value(v);
    }
    w.flush();
    report.checksum = checksum_final(w.acc);
    const uint8_t sum = report.checksum;
    if (!w.ok || !host_file::write_at(fd.fd, &sum, 1, header_at::checksum)) return give_up();
    if (::fchmod(fd.fd, host_file::replacement_mode(path)) != 0 || ::fsync(fd.fd) != 0 || !fd.close()) return give_up();
    if (!replace_file(temp, path, backup)) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failed(error);
    }
    if (release) release_report_values();
    return save_ok;
}

void release_report_values() {
    for (int i = 0; i < screen_store.count; ++i) {
        free_field_buffers(screen_store.table[i].fields);
        screen_store.table[i].resident = 0;
    }
}
