#include "addenda/addenda_file.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "addenda/line_store.h"
#include "common/bytes.h"
#include "common/console.h"
#include "common/host_file.h"
#include "common/report_file.h"
#include "platform/office_file.h"

static_assert(addendum_section_count == 22);

addenda_file_state addenda_files;

void reset_addenda_files() { addenda_files = addenda_file_state{}; }

namespace {

// Version 1 files lack the first and the last section.
constexpr upgrade_row addenda_upgrade_table[] = {{1, 0, 1}, {1, 20, 1}, {0, -1, -1}};

constexpr int addenda_record_max = 7 + addendum_text_max;   // the largest L
constexpr uint8_t default_marker = line_default_text | line_alt_m;

std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The whole file, or why not: a file that is not there (or not a file) is
// missing; one that is there but refuses its open or its read is unreadable,
// with the errno of the step in errno.
addenda_load_result read_whole(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    host_file::unique_fd fd = host_file::open_path(path, O_RDONLY);
    if (!fd) return errno == ENOENT || errno == ENOTDIR ? addenda_missing : addenda_unreadable;
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0) return addenda_unreadable;
    if (!S_ISREG(st.st_mode)) return addenda_missing;
    if (st.st_size > static_cast<off_t>(addenda_file_max)) return addenda_damaged;
    out.resize(static_cast<size_t>(st.st_size));
    const ssize_t got = host_file::read_at(fd.fd, out.data(), out.size(), 0);
    if (got < 0) {
        out.clear();
        return addenda_unreadable;
    }
    out.resize(static_cast<size_t>(got));
    return out.empty() ? addenda_missing : addenda_loaded;
}

std::string own_name() {
    return addenda_file_name(addenda_files.places.report_name, addenda_files.places.file_type_code);
}

// A file looked for in DEFPATH and, when it is not there, in ADDPATH; a file
// that is there but cannot be read ends the search unless fall_back.
addenda_load_result read_from_places(const std::string& name, std::vector<uint8_t>& out, std::string& where,
                                     bool fall_back) {
    const addenda_places& p = addenda_files.places;
    for (const std::string* dir : {&p.defaults_dir, &p.addenda_dir}) {
        where = join(*dir, name);
        const addenda_load_result r = read_whole(where, out);
        if (r != addenda_missing && (r != addenda_unreadable || !fall_back)) return r;
    }
    return addenda_missing;
}

bool is_ruler(const addendum_line& l) { return (l.flags & line_ruler) != 0; }

// The line gets the record's text; a ruler is always exactly 78 positions.
void copy_record(addendum_line& l, const addenda_record& r) {
    std::string text = r.text.substr(0, addendum_text_max);
    if (r.flags & line_ruler) text.resize(ruler_width, static_cast<char>(ruler_blank));
    std::memset(l.text, 0, sizeof l.text);
    std::memcpy(l.text, text.data(), text.size());
    l.flags = r.flags;
    l.reserved = r.reserved;
}

// Whether a section holds nothing that is text: only empty, dot and ruler lines.
bool without_text(int section) {
    for (int i = addenda_table[static_cast<size_t>(section)].first_line, n = 0; i != -1 && n < addendum_line_count;
         ++n) {
        const addendum_line* l = line_at(i);
        if (!l) break;
        if (l->text[0] && !is_dot_line(*l) && !is_ruler(*l)) return false;
        i = l->next;
    }
    return true;
}

int previous_of(int line) {
    const addendum_line* l = line_at(line);
    return l ? l->prev : -1;
}

// Append an empty line; the line that was last ends its paragraph.
void append_empty_line(int section) {
    const int last = last_section_line(section);
    const int i = alloc_addendum_line(section);
    if (i == -1) return;
    if (addendum_line* l = line_at(last)) l->flags |= line_paragraph_end;
    append_section_line(section, i);
}

void give_empty_sections_a_line() {
    for (int s = 0; s < addendum_section_count; ++s) {
        if (addenda_table[static_cast<size_t>(s)].first_line != -1) continue;
        if (!make_section_resident(s)) continue;
        if (addenda_table[static_cast<size_t>(s)].first_line == -1) append_section_line(s, alloc_addendum_line(s));
    }
}

// The runs of a parsed file stored into the sections (the reading steps);
// true when a run did not fit into the store and lost lines.
bool store_runs(const addenda_image& image, int mode, int section, const char* path, int whole) {
    bool cut = false;
    const bool defaults = mode == 1 && !path;
    const bool own = mode == 0;
    for (int i = 0; i < addendum_section_count; ++i) {
        bool taken = section == -1 || section == i;
        uint8_t marker = defaults ? default_marker : 0;
        if (taken) {
            if (!make_section_resident(i)) {
                taken = false;   // the store said why; the section keeps what it has
            } else if (!(defaults && section != -1 && !whole)) {
                clear_section(i);
            }
        }
        if (!image.has_run[static_cast<size_t>(i)]) {
            if (!defaults && taken) load_addenda(1, i, nullptr, whole);
            continue;
        }
        bool full = false;
        for (const addenda_record& r : image.runs[static_cast<size_t>(i)]) {
            const bool dot = !r.text.empty() && r.text[0] == '.';
            if (!taken || full) continue;
            if (defaults && !whole && marker == 0) continue;
            if (marker != 0 && dot) continue;
            const int at = alloc_addendum_line(i);
            if (at == -1) {
                full = true;   // the rest of the run is dropped
                cut = true;
                continue;
            }
            addendum_line& l = *line_at(at);
            copy_record(l, r);
            if (defaults) {
                if (r.next == -1) l.flags |= line_paragraph_end;
                if (marker != 0 && !is_ruler(l)) {
                    l.flags |= marker;
                    if (l.flags & line_paragraph_end) marker = 0;
                }
            }
            append_section_line(i, at);
        }
        if (!taken || !make_section_resident(i)) continue;
        if (own && without_text(i) && !is_defaults_report(addenda_files.places.report_name))
            load_addenda(1, i, nullptr, whole);
        const int last = last_section_line(i);
        const addendum_line* l = line_at(last);
        const addendum_line* before = line_at(previous_of(last));
        if (!l) {
            append_empty_line(i);
        } else if (l->flags & line_default_text) {
            append_empty_line(i);
            append_empty_line(i);
        } else if (whole && !l->text[0] && before && (before->flags & line_default_text)) {
            append_empty_line(i);
        }
    }
    return cut;
}

// One record of the file: L, prev, next, text, NUL, flags, reserved.
void put_record(std::vector<uint8_t>& out, int16_t prev, int16_t next, const char* text, size_t n, uint8_t flags,
                uint8_t reserved) {
    const size_t at = out.size();
    out.resize(at + addenda_record_fixed + n);
    const std::span<uint8_t> b(out);
    bytes::put_u8(b, at, static_cast<uint8_t>(n + 7));
    bytes::put_u16(b, at + 1, static_cast<uint16_t>(prev));
    bytes::put_u16(b, at + 3, static_cast<uint16_t>(next));
    std::memcpy(out.data() + at + 5, text, n);
    bytes::put_u8(b, at + 5 + n, 0);
    bytes::put_u8(b, at + 6 + n, flags);
    bytes::put_u8(b, at + 7 + n, reserved);
}

// A section's run: all its lines when it has user text, the lines before its
// default paragraph when something stands there, else the empty record.
// False when the section's lines cannot be reached.
bool put_section(std::vector<uint8_t>& out, int s, bool& wrote_lines) {
    if (!make_section_resident(s)) return false;
    const int user = first_user_line(s);
    const int def = default_text_start(s);
    int stop = -1;   // the first line not written
    if (user == -1) {
        if (def == -1 || previous_of(def) == -1) {
            put_record(out, -1, -1, "", 0, 0, 0);
            return true;
        }
        stop = def;
    }
    const int first = addenda_table[static_cast<size_t>(s)].first_line;
    if (addendum_line* l = line_at(first)) l->flags &= static_cast<uint8_t>(~line_comment_first);
    for (int i = first, n = 0; i != -1 && i != stop && n < addendum_line_count; ++n) {
        const addendum_line& l = *line_at(i);
        int next = l.next;
        if (!line_at(next) || next == stop) next = -1;
        put_record(out, l.prev, static_cast<int16_t>(next), l.text, strnlen(l.text, addendum_text_max), l.flags,
                   l.reserved);
        i = next;
    }
    wrote_lines = true;
    return true;
}

// A name for a kept copy of path that no earlier copy has: path.bad,
// path.bad2, ... The copy is a second link to the file where the file
// system has links, else a copy of its bytes; empty when neither works.
std::string keep_copy(const std::string& path, const std::vector<uint8_t>& bytes) {
    for (int n = 1; n < 1000; ++n) {
        const std::string name = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        if (::link(path.c_str(), name.c_str()) == 0) return name;
        if (errno == EEXIST) continue;
        host_file::unique_fd fd = host_file::open_path(name, O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (!fd) {
            if (errno == EEXIST) continue;
            return {};
        }
        if (host_file::write_all(fd.fd, bytes.data(), bytes.size()) && ::fsync(fd.fd) == 0 && fd.close()) return name;
        ::unlink(name.c_str());
        return {};
    }
    return {};
}

// A damaged file the report was loaded from, of which no copy could be made
// then, is moved aside before anything takes its place.
bool keep_damaged(const std::string& path) {
    if (addenda_files.damaged_path != path) return true;
    std::vector<uint8_t> bytes;
    if (read_whole(path, bytes) != addenda_missing) {
        const std::string kept = keep_copy(path, bytes);
        if (kept.empty()) return false;
        addenda_files.kept_copy = kept;
    }
    addenda_files.damaged_path.clear();
    return true;
}

bool write_replacing(const std::string& path, const std::vector<uint8_t>& data) {
    std::string temp;
    host_file::unique_fd fd = host_file::create_beside(path, temp);
    if (!fd) return false;
    // The copy stays locked (a live program's) until it is renamed or removed.
    const host_file::unique_fd hold(::dup(fd.fd));
    const bool ok = host_file::write_all(fd.fd, data.data(), data.size()) && ::fchmod(fd.fd, host_file::replacement_mode(path)) == 0 &&
                    ::fsync(fd.fd) == 0 && fd.close() && keep_damaged(path) && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error;
    }
    return ok;
}

// The report's own file was damaged, cut short or did not fit: an untouched
// copy is kept (or, failing that, the file is moved aside by the first save)
// and the user is told.
void keep_for_notice(const std::string& where, const std::vector<uint8_t>& file, addenda_load_result result,
                     const addenda_image& image) {
    addenda_files.kept_copy = keep_copy(where, file);
    if (addenda_files.kept_copy.empty()) addenda_files.damaged_path = where;
    const std::string name(host_file::name_of(where));
    char text[200];
    if (result == addenda_short)
        std::snprintf(text, sizeof text, "Addenda file %s is cut short in section %d; the rest is not read.",
                      name.c_str(), image.cut_section + 1);
    else if (result == addenda_damaged && image.damaged_section >= 0)
        std::snprintf(text, sizeof text, "Addenda file %s is damaged: sections from %d on could not be read.",
                      name.c_str(), image.damaged_section + 1);
    else if (result == addenda_damaged)
        std::snprintf(text, sizeof text, "Addenda file %s is damaged.", name.c_str());
    else
        std::snprintf(text, sizeof text, "Addenda file %s holds more lines than fit: the last lines are not shown.",
                      name.c_str());
    addenda_files.load_notice = text;
}

// The report's own file is there but cannot be read: the user is told why,
// and no save touches the file.
void note_unreadable(const std::string& where, int error) {
    addenda_files.unreadable_path = where;
    addenda_files.unreadable_error = error ? error : EIO;
    office_file::forget_refusal(where);
    addenda_files.load_notice = "Addenda file " + std::string(host_file::name_of(where)) +
                                " cannot be read: " + office_file::reason(addenda_files.unreadable_error);
}

}  // namespace

std::string addenda_file_name(const std::string& report_name, const std::string& code) {
    const std::string base = report_base_name(report_name);
    if (base.empty()) return {};
    std::string ext = code.substr(0, 3);
    if (ext.empty()) ext = "A";
    ext.back() = 'A';
    return base + "." + ext;
}

bool is_defaults_report(const std::string& report_name) {
    return report_name.size() >= 8 && ::strncasecmp(report_name.c_str(), "DEFAULTS", 8) == 0;
}

addenda_load_result parse_addenda(std::span<const uint8_t> file, addenda_image& out) {
    out = addenda_image{};
    if (file.empty()) return addenda_missing;
    out.version = file[0];
    // Any version byte but 1 is read as the current version.
    const int version = out.version == 1 ? 1 : addenda_version;
    insertion_list inserted = upgrade_insertions(version, addenda_version, addenda_upgrade_table);
    size_t at = 1;
    bool ended = false;
    // The section i is damaged: it and every later one are left without a run.
    const auto damaged = [&out](int i) {
        out.damaged_section = i;
        for (int k = i; k < addendum_section_count; ++k) {
            out.has_run[static_cast<size_t>(k)] = false;
            out.runs[static_cast<size_t>(k)].clear();
        }
        return addenda_damaged;
    };
    for (int i = 0; i < addendum_section_count; ++i) {
        const bool has = version == addenda_version || !take_insertion(inserted, i);
        out.has_run[static_cast<size_t>(i)] = has;
        if (!has) continue;
        std::vector<addenda_record>& run = out.runs[static_cast<size_t>(i)];
        while (!ended) {
            if (at >= file.size()) {
                ended = true;
                out.cut_section = i;
                break;
            }
            const int length = file[at];
            if (length < 7 || length > addenda_record_max) return damaged(i);
            if (at + 1 + static_cast<size_t>(length) > file.size()) {
                ended = true;   // a record cut off by the end of the file
                out.cut_section = i;
                break;
            }
            const size_t n = static_cast<size_t>(length) - 7;
            addenda_record r;
            r.prev = bytes::get_i16(file, at + 1);
            r.next = bytes::get_i16(file, at + 3);
            r.text = bytes::get_text(file, at + 5, n + 1);
            r.flags = file[at + 6 + n];
            r.reserved = file[at + 7 + n];
            if (file[at + 5 + n] != 0) return damaged(i);
            for (int link : {r.prev, r.next})
                if (link < -1 || link >= addendum_line_count) return damaged(i);
            at += static_cast<size_t>(length) + 1;
            // The empty record of a section without text ends the run.
            if (r.text.empty() && r.prev == -1 && r.next == -1) break;
            run.push_back(std::move(r));
            if (run.size() > static_cast<size_t>(addendum_line_count)) return damaged(i);
            if (run.back().next == -1) break;
        }
    }
    return ended ? addenda_short : addenda_loaded;
}

int save_addenda() {
    for (int c = 0; c < 22; ++c) put_char_at(24, c, ' ', 11);
    put_text(24, 1, "Saving...(   )", 5);
    int noted = 0;
    for (int s = addendum_section_count - 1; s >= 0; --s)
        if (addenda_table[static_cast<size_t>(s)].active) noted = s;

    const addenda_places& p = addenda_files.places;
    const std::string name = own_name();
    bool ok = true;
    const std::string path = join(is_defaults_report(p.report_name) ? p.defaults_dir : p.addenda_dir, name);
    addenda_files.save_path = path;
    addenda_files.save_error = 0;
    errno = 0;
    std::vector<uint8_t> out{addenda_version};
    bool wrote_lines = false;
    for (int s = 0; s < addendum_section_count && (ok || name.empty()); ++s) {
        screen_printf(24, 11, 5, "%3d", s);
        ok = put_section(out, s, wrote_lines);
    }
    if (name.empty()) {
        // No file name to write under: a failure only when there is text to keep.
        ok = !wrote_lines;
    } else if (ok && path == addenda_files.unreadable_path) {
        // A file that could not be read is left as it is; text typed for it
        // cannot be saved, and the save says why.
        ok = !wrote_lines;
        errno = addenda_files.unreadable_error;
    } else if (ok) {
        if (wrote_lines) {
            ok = write_replacing(path, out);
        } else {
            // Nothing but default text: the file goes, and the next load takes
            // the default text from the DEFAULTS file again.
            ok = keep_damaged(path) && (office_file::remove(path) == 0 || errno == ENOENT);
        }
    }
    if (!ok) addenda_files.save_error = errno ? errno : EIO;
    make_section_resident(noted);
    return ok ? 0 : 1;
}

addenda_load_result load_addenda(int mode, int section, const char* path, int whole) {
    // Default text is filled in by calls from inside a load; the sections
    // still without lines get theirs once, when the outermost call ends.
    static int depth = 0;
    struct nesting {
        nesting() { ++depth; }
        ~nesting() { --depth; }
    } nested;
    const bool defaults = mode == 1 && !path;
    const bool own = mode == 0;
    std::vector<uint8_t> file;
    std::string where;
    addenda_load_result result;
    if (defaults) {
        result = read_from_places(addenda_file_name("DEFAULTS", addenda_files.places.file_type_code), file, where,
                                  true);
        if (result == addenda_unreadable) result = addenda_missing;
    } else if (!own) {
        where = path;
        result = read_whole(where, file);
    } else if (own_name().empty()) {
        result = addenda_missing;
    } else if (is_defaults_report(addenda_files.places.report_name)) {
        result = read_from_places(own_name(), file, where, false);
    } else {
        where = join(addenda_files.places.addenda_dir, own_name());
        result = read_whole(where, file);
    }
    const int read_error = errno;
    addenda_image image;
    if (own) {
        addenda_files.load_notice.clear();
        addenda_files.unreadable_path.clear();
    }
    if (result == addenda_loaded) result = parse_addenda(file, image);
    if (result == addenda_unreadable) {
        // Taken for none in the sections, but kept on disk as it is.
        if (own) {
            note_unreadable(where, read_error);
            load_addenda(1, -1, nullptr, whole);
        }
    } else if (result == addenda_missing) {
        // Another report without addenda leaves the section as it is.
        if (own) load_addenda(1, -1, nullptr, whole);
    } else if (result == addenda_damaged && !own) {
        // Nothing is taken from another report's damaged file.
    } else {
        const bool cut = store_runs(image, mode, section, path, whole);
        if (own && (result != addenda_loaded || cut)) keep_for_notice(where, file, result, image);
    }
    if (depth == 1) give_empty_sections_a_line();
    return result;
}
