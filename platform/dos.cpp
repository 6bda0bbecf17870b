/*
 * Gives programs a DOS view of host files: drive letters stand for host folders, and results come
 * back as DOS error codes. Functions that take a path pass it to resolve, which needs a mapped
 * drive and yields either a device name or a host path with its upper-case DOS form; functions
 * that take a handle work on the host descriptor directly. One process-wide state holds the
 * drives, the current one and a directory for each, and changing drive or directory moves the host
 * working directory along and then tells the observer. That state can be written as text and taken
 * over again from an environment variable.
 */
#include "platform/dos.h"

#include "platform/office_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace dos {
namespace {

// Plain globals without a lock, used by nearly everything below, so concurrent calls would race.
state the_state;
cwd_observer observer = nullptr;

// Raises ASCII letters only, whatever the locale is. Bytes above 127 stay as they are, so accented
// letters in different case remain different names.
int upper(int c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }

bool iequal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(static_cast<unsigned char>(a[i])) != upper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Characters DOS never allows in a file name, besides the separators.
bool bad_path_char(unsigned char c) {
    // A colon counts as bad because resolve takes off the drive prefix before it checks; "C:A:B"
    // is refused for its second colon. Separators are not listed since they split the path.
    return c < 0x20 || std::strchr("*?\"<>|:;,=+[]", c) != nullptr;
}

bool dos_name_char(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // strchr also finds the zero that ends its list, so without the last test a zero byte would
    // pass as a valid character.
    return std::strchr("!#$%&'()-@^_`{}~", c) != nullptr && c != 0;
}

// Several host errors share one DOS code, and an unlisted one becomes access_denied. EEXIST needs
// its own code, because create_temp tries another name on file_exists and on nothing else.
int errno_to_dos(int e) {
    switch (e) {
    case ENOENT: return err::file_not_found;
    case ENOTDIR: return err::path_not_found;
    case EMFILE:
    case ENFILE: return err::too_many_open;
    case ENOMEM: return err::no_memory;
    case EEXIST: return err::file_exists;
    case EBADF: return err::invalid_handle;
    case EAGAIN:
    case EACCES: return err::access_denied;
    default: return err::access_denied;
    }
}

// Both kinds of separator split, and empty pieces are dropped: "\A\\B/" gives A and B.
std::vector<std::string> split_components(std::string_view p) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < p.size()) {
        while (i < p.size() && is_separator(p[i])) ++i;
        size_t j = i;
        while (j < p.size() && !is_separator(p[j])) ++j;
        if (j > i) out.emplace_back(p.substr(i, j - i));
        i = j;
    }
    return out;
}

// Apply "." and ".." to a component list; ".." at the root stays at the root.
void push_component(std::vector<std::string>& comps, const std::string& c) {
    // Works on the names alone, before the host is looked at, so the path resolve builds from the
    // list holds no dot components. "\A\..\..\B" comes out as just B.
    if (c == ".") return;
    if (c == "..") {
        if (!comps.empty()) comps.pop_back();
        return;
    }
    comps.push_back(c);
}

// The host name in dir that matches name without regard to case: the exact
// spelling when it exists, else the first match in sorted order.
bool find_in_dir(const std::string& dir, const std::string& name, std::string& actual) {
    struct stat st;
    // lstat does not follow links, so a link whose target is gone still counts as an existing
    // name.
    if (::lstat((dir + "/" + name).c_str(), &st) == 0) {
        actual = name;
        return true;
    }
    DIR* d = office_file::open_dir(dir);
    if (!d) return false;
    std::vector<std::string> hits;
    while (dirent* e = ::readdir(d)) {
        if (iequal(e->d_name, name)) hits.emplace_back(e->d_name);
    }
    ::closedir(d);
    if (hits.empty()) return false;
    // readdir gives no fixed order. Sorting makes the choice between "Foo" and "FOO" the same each
    // time; capitals come first, so FOO wins.
    std::sort(hits.begin(), hits.end());
    actual = hits.front();
    return true;
}

// Makes the host working directory follow the current drive and its DOS directory.
void sync_host_cwd() {
    const drive_entry& d = the_state.drives[the_state.current];
    if (d.host.empty()) return;
    resolved r;
    // The stored directory is in upper case, so it goes through resolve to find the spelling on
    // the host. "C:" and "\DATA" are joined to "C:\DATA", a full path that does not depend on the
    // current directory.
    if (resolve(std::string(1, static_cast<char>('A' + the_state.current)) + ":" + d.cwd, r) == 0 &&
        !r.host.empty()) {
        if (::chdir(r.host.c_str()) != 0) {
            // A vanished directory leaves the host directory where it was.
        }
    }
}

void notify() {
    // The host directory moves first, so the observer already runs in the new one.
    sync_host_cwd();
    if (observer) observer();
}

// Follows links, and gives false for a name that does not exist.
bool is_directory(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// Hands out the state itself: a change made through this reference neither moves the host
// directory nor calls the observer.
state& current_state() { return the_state; }

// Forgets the drives, their directories and the observer. The critical-error handler stays set,
// and the host working directory is not moved back.
void reset() {
    the_state = state{};
    observer = nullptr;
}

bool map_drive(char letter, std::string_view host, bool shared) {
    int d = upper(static_cast<unsigned char>(letter)) - 'A';
    if (d < 0 || d >= 26 || host.empty()) return false;
    // A newline would break the line format of export_state, and a zero byte would cut the path
    // short in host calls.
    if (host.find('\n') != std::string_view::npos || host.find('\0') != std::string_view::npos) return false;
    std::string h(host);
    while (h.size() > 1 && h.back() == '/') h.pop_back();
    // Trailing slashes are gone by now, except that "/" alone is kept.
    the_state.drives[d].host = h;
    the_state.drives[d].shared = shared;
    // A newly mapped folder need not contain the old directory, so the drive starts at its root.
    // Nothing is notified here; the host directory follows at the next set_drive, change_dir on
    // the current drive, or init_from_environment.
    the_state.drives[d].cwd = "\\";
    return true;
}

bool drive_mapped(int drive) { return drive >= 0 && drive < 26 && !the_state.drives[drive].host.empty(); }
bool drive_shared(int drive) { return drive_mapped(drive) && the_state.drives[drive].shared; }
const std::string& drive_host(int drive) {
    // Gives callers a lasting empty string to refer to when the drive is not mapped.
    static const std::string none;
    return drive_mapped(drive) ? the_state.drives[drive].host : none;
}

// Writes the current drive and then one line for each mapped drive, in the form import_state
// reads: "current C", then "drive C 0 \DATA /home/office", where 0 means not shared.
std::string export_state() {
    std::string out = "current ";
    out += static_cast<char>('A' + the_state.current);
    out += '\n';
    for (int d = 0; d < 26; ++d) {
        const drive_entry& e = the_state.drives[d];
        if (e.host.empty()) continue;
        out += "drive ";
        out += static_cast<char>('A' + d);
        out += e.shared ? " 1 " : " 0 ";
        out += e.cwd + " " + e.host + "\n";
    }
    return out;
}

bool import_state(std::string_view text) {
    // Everything is collected here first and replaces the real state only at the end, so a bad
    // line leaves the old drives in force.
    state s;
    bool any = false;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        // Without a newline, nl is npos and substr takes the whole rest, so the last line need not
        // be ended.
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (line.empty()) continue;
        if (line.substr(0, 8) == "current " && line.size() == 9) {
            int d = upper(static_cast<unsigned char>(line[8])) - 'A';
            if (d < 0 || d >= 26) return false;
            s.current = d;
        } else if (line.substr(0, 6) == "drive " && line.size() > 12) {
            int d = upper(static_cast<unsigned char>(line[6])) - 'A';
            // The length test above makes these fixed positions readable and leaves at least three
            // characters behind them, enough for a directory, a space and a host folder.
            if (d < 0 || d >= 26 || line[7] != ' ' || (line[8] != '0' && line[8] != '1') || line[9] != ' ')
                return false;
            std::string_view rest = line.substr(10);
            // Splits at the first space, so the host folder, which stands last, may contain spaces
            // itself.
            size_t sp = rest.find(' ');
            if (sp == std::string_view::npos || sp == 0 || sp + 1 >= rest.size()) return false;
            s.drives[d].shared = line[8] == '1';
            s.drives[d].cwd = std::string(rest.substr(0, sp));
            s.drives[d].host = std::string(rest.substr(sp + 1));
            if (s.drives[d].cwd[0] != '\\') return false;
            any = true;
        } else {
            return false;
        }
    }
    // A text that maps no drive is refused, even if it names a current one.
    if (!any) return false;
    the_state = s;
    return true;
}

bool init_from_environment() {
    const char* v = std::getenv("ZUNDER_DRIVES");
    if (!v || !*v) return false;
    // On failure the existing state is kept. On success the host directory is moved at once, but
    // no observer is called.
    if (!import_state(v)) return false;
    sync_host_cwd();
    return true;
}

int get_drive() { return the_state.current; }

bool set_drive(int drive) {
    // An unmapped drive is refused, and the current one stays.
    if (!drive_mapped(drive)) return false;
    the_state.current = drive;
    notify();
    return true;
}

std::string get_cwd(int drive) {
    if (drive < 0 || drive >= 26) return "\\";
    return the_state.drives[drive].cwd;
}

int change_dir(std::string_view path) {
    resolved r;
    int e = resolve(path, r);
    if (e) return e;
    // A device has no directory, and its host path is empty, so it is ruled out before the host is
    // asked.
    if (!r.device.empty() || !is_directory(r.host)) return err::path_not_found;
    // r.dos is "X:\A\B" (or "X:\" at the root).
    std::string dir = r.dos.substr(2);
    // What is left has lost its drive: "C:\DATA" gives "\DATA". The root stays a single backslash,
    // so a stored directory always begins with one.
    if (dir.size() > 1 && dir.back() == '\\') dir.pop_back();
    // Each drive keeps its own directory, so "D:\X" can be entered while C stays current.
    the_state.drives[r.drive].cwd = dir;
    // The host directory moves only if the current drive is meant; the observer hears of either
    // case.
    if (r.drive == the_state.current) notify();
    else if (observer) observer();
    return 0;
}

void set_cwd_observer(cwd_observer f) { observer = f; }

// Looks at the last component without its extension, in any case, so "C:\DATA\prn.txt" is the
// printer PRN and not a file. The result points to one of the fixed names and stays valid after
// path is gone; an empty one means no device.
std::string_view device_name(std::string_view path) {
    static const char* const names[] = {"CON", "PRN", "AUX", "LPT1", "LPT2", "LPT3", "COM1", "COM2"};
    size_t cut = path.find_last_of("\\/:");
    std::string_view last = cut == std::string_view::npos ? path : path.substr(cut + 1);
    size_t dot = last.find('.');
    if (dot != std::string_view::npos) last = last.substr(0, dot);
    for (const char* n : names)
        if (iequal(last, n)) return n;
    return {};
}

bool printer_device_target(std::string_view device, printer_target& out) {
    // One line for each device, with tabs between its fields. "LPT2", "command" and "lp -o raw"
    // give that kind and target with utf8 false; a fourth field "utf8" sets the flag.
    const char* v = std::getenv("ZUNDER_PRINTERS");
    std::string_view text = v ? v : "";
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        size_t t1 = line.find('\t');
        size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
        // A line with fewer than two tabs is passed over, and the first line for the device wins.
        // If none fits, out is left as it was.
        if (t2 == std::string_view::npos || !iequal(line.substr(0, t1), device)) continue;
        out.kind = std::string(line.substr(t1 + 1, t2 - t1 - 1));
        const size_t t3 = line.find('\t', t2 + 1);
        // Without a third tab the count is npos and the target runs to the end of the line, spaces
        // included.
        out.target = std::string(line.substr(t2 + 1, t3 == std::string_view::npos ? t3 : t3 - t2 - 1));
        out.utf8 = t3 != std::string_view::npos && line.substr(t3 + 1) == "utf8";
        return true;
    }
    return false;
}

// Turns a DOS path into host terms. A name that does not exist is no error, because create and
// rename need the path of something that is not there yet; callers find out by using r.host. For a
// device only the name is filled in and host stays empty, so callers test device first.
int resolve(std::string_view path, resolved& out) {
    // Cleared first, so a failed call leaves nothing from an earlier one.
    out = resolved{};
    if (path.empty()) return err::file_not_found;
    int d = the_state.current;
    if (path.size() >= 2 && path[1] == ':') {
        int c = upper(static_cast<unsigned char>(path[0]));
        if (c < 'A' || c > 'Z') return err::invalid_drive;
        d = c - 'A';
        path.remove_prefix(2);
    }
    if (!drive_mapped(d)) return err::invalid_drive;
    out.drive = d;
    for (char c : path)
        if (bad_path_char(static_cast<unsigned char>(c))) return err::path_not_found;
    // Comes before any look at the host, so a file that happens to be called PRN cannot be
    // reached.
    if (!device_name(path).empty()) {
        out.device = std::string(device_name(path));
        out.dos = out.device;
        return 0;
    }
    std::vector<std::string> comps;
    // Without a leading separator the path starts from that drive's own directory: with C in
    // \DATA, both "X" on drive C and "C:X" mean "C:\DATA\X".
    if (path.empty() || !is_separator(path[0]))
        for (const std::string& c : split_components(the_state.drives[d].cwd)) push_component(comps, c);
    for (const std::string& c : split_components(path)) push_component(comps, c);

    std::string host = the_state.drives[d].host;
    std::string dosp = std::string(1, static_cast<char>('A' + d)) + ":\\";
    bool missing = false;
    for (size_t i = 0; i < comps.size(); ++i) {
        std::string actual = comps[i];
        // After the first name that is not found, the rest is taken as typed without searching.
        // With a host folder Data, "c:\data\new.xyz" gives ".../Data/new.xyz" for the host and
        // "C:\DATA\NEW.XYZ" for DOS.
        if (!missing && !find_in_dir(host, comps[i], actual)) missing = true;
        host += "/" + actual;
        for (char c : comps[i]) dosp += static_cast<char>(upper(static_cast<unsigned char>(c)));
        if (i + 1 < comps.size()) dosp += '\\';
    }
    out.host = host;
    out.dos = dosp;
    return 0;
}

std::string current_dos_dir() {
    std::string s = std::string(1, static_cast<char>('A' + the_state.current)) + ":" + get_cwd(the_state.current);
    // The root already ends in a backslash; other directories are stored without one.
    if (s.back() != '\\') s += '\\';
    return s;
}

namespace {

critical_handler on_critical = nullptr;
// The errno of the latest failed host open, cleared at the start of each open or create and read
// by open_refusal.
int last_refusal = 0;
// The drive each open handle lies on, for the critical-error handler.
std::array<int8_t, 4096> handle_drive = [] {
    std::array<int8_t, 4096> a{};
    // -1 stands for no known drive. The zeros the array starts with would mean drive A.
    a.fill(-1);
    return a;
}();

// The way in for open, create and create_new. Gives a handle with error 0, or -1 with a DOS error
// code.
int open_host(std::string_view path, int flags, int& error) {
    last_refusal = 0;
    resolved r;
    error = resolve(path, r);
    if (error) return -1;
    // Device names are not opened here.
    if (!r.device.empty()) {
        error = err::access_denied;
        return -1;
    }
    // A file that is written is never reached through a link planted under its
    // name; what is opened is a regular file reached through no link of
    // somebody else's.
    const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
    if (writes) flags |= O_NOFOLLOW;
    int fd = office_file::open(r.host, flags, 0666, office_file::largest::report);
    if (fd < 0) {
        last_refusal = errno;
        error = errno_to_dos(errno);
        // The host reports ENOENT for a missing file and for a missing folder alike, while DOS
        // tells them apart, so the parent folder is looked at.
        if (errno == ENOENT) {
            size_t slash = r.host.rfind('/');
            if (slash != std::string::npos && !is_directory(r.host.substr(0, slash)))
                error = err::path_not_found;
        }
        return -1;
    }
    struct stat st;
    // The host lets a directory be opened for reading, which DOS refuses. The descriptor is closed
    // again so that it does not leak.
    if (::fstat(fd, &st) == 0 && (S_ISDIR(st.st_mode) || (writes && !S_ISREG(st.st_mode)))) {
        ::close(fd);
        error = err::access_denied;
        return -1;
    }
    // A file written anew keeps no set-user-id or set-group-id bit.
    if ((flags & O_TRUNC) && (st.st_mode & (S_ISUID | S_ISGID))) ::fchmod(fd, st.st_mode & 01777);
    // The host reuses descriptor numbers, and this overwrites the entry of an earlier file, so
    // close need not clear it. Handles beyond the table are not recorded, and write then reports
    // drive -1.
    if (static_cast<size_t>(fd) < handle_drive.size()) handle_drive[static_cast<size_t>(fd)] = static_cast<int8_t>(r.drive);
    error = 0;
    return fd;
}

}  // namespace

// Lets a caller learn why the host refused when the DOS code is too coarse. Zero means the latest
// open did not fail for such a reason.
int open_refusal() { return office_file::is_refusal(last_refusal) ? last_refusal : 0; }

int open(std::string_view path, int mode, int& error) {
    // A mode that is neither read nor write opens for both. The file is not created when it is
    // missing.
    int flags = mode == open_mode::read ? O_RDONLY : mode == open_mode::write ? O_WRONLY : O_RDWR;
    return open_host(path, flags, error);
}

int create(std::string_view path, int& error) { return open_host(path, O_RDWR | O_CREAT | O_TRUNC, error); }

// Fails with file_exists if the name is taken. As resolve finds other spellings too, "new.txt" is
// refused where NEW.TXT exists.
int create_new(std::string_view path, int& error) { return open_host(path, O_RDWR | O_CREAT | O_EXCL, error); }

bool close(int handle, int& error) {
    if (handle < 0 || ::close(handle) != 0) {
        error = err::invalid_handle;
        return false;
    }
    error = 0;
    return true;
}

// A result of 0 is the end of the file. A short count is passed on as it is; only an interrupted
// call is repeated.
long read(int handle, void* buffer, size_t count, int& error) {
    ssize_t n;
    do n = ::read(handle, buffer, count);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        error = errno_to_dos(errno);
        return -1;
    }
    error = 0;
    return static_cast<long>(n);
}

void set_critical_handler(critical_handler h) { on_critical = h; }
critical_handler get_critical_handler() { return on_critical; }

// Errors that concern the medium or device rather than the single file. The handler is asked about
// these alone.
bool is_critical_errno(int host_errno) {
    return host_errno == EROFS || host_errno == EIO || host_errno == ENXIO || host_errno == ENODEV;
}

long write(int handle, const void* buffer, size_t count, int& error) {
    // Counts what the host has taken so far. Each round goes on from there, so a repeat after an
    // interruption or through the handler writes no byte twice.
    size_t done = 0;
    const auto* p = static_cast<const char*>(buffer);
    while (done < count) {
        ssize_t n = ::write(handle, p + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && on_critical && is_critical_errno(errno)) {
            const int drive = handle >= 0 && static_cast<size_t>(handle) < handle_drive.size()
                                  ? handle_drive[static_cast<size_t>(handle)]
                                  : -1;
            // An answer other than retry falls through to the failure below.
            if (on_critical(errno, drive) == critical_retry) continue;
        }
        // A result of 0 counts as a failure too, or the loop could run for ever.
        if (n <= 0) {
            error = n < 0 ? errno_to_dos(errno) : err::access_denied;
            // If part was written, that count is returned with error set, so a caller has to
            // compare it with what was asked. -1 means that nothing was written.
            return done ? static_cast<long>(done) : -1;
        }
        done += static_cast<size_t>(n);
    }
    error = 0;
    return static_cast<long>(done);
}

int64_t seek(int handle, int64_t offset, int origin, int& error) {
    // The DOS origins are 0 for the start, 1 for the current position and 2 for the end; another
    // value is refused before the file is touched.
    int whence = origin == 0 ? SEEK_SET : origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : -1;
    if (whence < 0) {
        error = err::invalid_function;
        return -1;
    }
    off_t r = ::lseek(handle, static_cast<off_t>(offset), whence);
    if (r < 0) {
        error = errno == EBADF ? err::invalid_handle : err::invalid_function;
        return -1;
    }
    error = 0;
    return r;
}

bool truncate(int handle, int64_t length, int& error) {
    // The length is tested first, so a negative one never reaches the host. A length beyond the
    // end extends the file with zeros.
    if (length < 0 || ::ftruncate(handle, static_cast<off_t>(length)) != 0) {
        error = length < 0 ? err::invalid_function : errno_to_dos(errno);
        return false;
    }
    error = 0;
    return true;
}

bool remove(std::string_view path, int& error) {
    resolved r;
    error = resolve(path, r);
    if (error) return false;
    // Directories are not removed here; they give access_denied, as devices do.
    if (!r.device.empty() || is_directory(r.host)) {
        error = err::access_denied;
        return false;
    }
    if (office_file::remove(r.host) != 0) {
        error = errno_to_dos(errno);
        return false;
    }
    return true;
}

bool rename(std::string_view from, std::string_view to, int& error) {
    resolved a, b;
    error = resolve(from, a);
    // The second path is resolved only if the first was good, so error keeps the first fault.
    if (!error) error = resolve(to, b);
    if (error) return false;
    if (!a.device.empty() || !b.device.empty()) {
        error = err::access_denied;
        return false;
    }
    struct stat st;
    // Does not follow links, so a link with no target can still be renamed.
    if (::lstat(a.host.c_str(), &st) != 0) {
        error = err::file_not_found;
        return false;
    }
    // DOS never renames over an existing file.
    if (office_file::rename_new(a.host, b.host) != 0) {
        // A taken target is reported as access_denied here, while create_new reports file_exists
        // for the same host error.
        error = errno == EEXIST ? err::access_denied : errno_to_dos(errno);
        return false;
    }
    return true;
}

bool exists(std::string_view path) {
    resolved r;
    if (resolve(path, r) || !r.device.empty()) return false;
    struct stat st;
    // Links are followed, and only a regular file counts; for directories there is exists_dir.
    return ::stat(r.host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool exists_dir(std::string_view path) {
    resolved r;
    return resolve(path, r) == 0 && r.device.empty() && is_directory(r.host);
}

int get_attributes(std::string_view path, int& error) {
    resolved r;
    error = resolve(path, r);
    if (error) return -1;
    if (!r.device.empty()) {
        error = err::file_not_found;
        return -1;
    }
    struct stat st;
    if (::stat(r.host.c_str(), &st) != 0) {
        error = errno_to_dos(errno);
        return -1;
    }
    // The host keeps no archive bit, so whatever is not a directory shows it.
    int a = S_ISDIR(st.st_mode) ? attr::directory : attr::archive;
    // Goes by the owner's write bit alone, not by whether this process may write.
    if (!(st.st_mode & S_IWUSR)) a |= attr::read_only;
    return a;
}

bool set_read_only(std::string_view path, bool on, int& error) {
    resolved r;
    error = resolve(path, r);
    if (error) return false;
    struct stat st;
    if (!r.device.empty() || ::stat(r.host.c_str(), &st) != 0) {
        error = err::file_not_found;
        return false;
    }
    mode_t m = st.st_mode & 07777;
    // Setting takes the write bit from everyone; clearing returns it to the owner only. Mode 0664
    // becomes 0444 and then 0644, so the group's right does not come back.
    m = on ? (m & ~static_cast<mode_t>(0222)) : (m | S_IWUSR);
    if (::chmod(r.host.c_str(), m) != 0) {
        error = errno_to_dos(errno);
        return false;
    }
    return true;
}

// Does not wait: a region held by another gives lock_violation at once. A length of 0 reaches to
// the end of the file, however far it grows.
bool lock_region(int handle, int64_t offset, int64_t length, bool exclusive, int& error) {
    struct flock fl {};
    fl.l_type = exclusive ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(offset);
    fl.l_len = static_cast<off_t>(length);
    // These locks belong to the open file, not to the process. Two opens of one file in the same
    // program therefore conflict, and closing one does not drop the locks of the other. They need
    // l_pid to be 0, which the empty braces above provide.
    if (::fcntl(handle, F_OFD_SETLK, &fl) != 0) {
        error = (errno == EAGAIN || errno == EACCES) ? err::lock_violation : errno_to_dos(errno);
        return false;
    }
    error = 0;
    return true;
}

bool unlock_region(int handle, int64_t offset, int64_t length, int& error) {
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(offset);
    fl.l_len = static_cast<off_t>(length);
    if (::fcntl(handle, F_OFD_SETLK, &fl) != 0) {
        error = errno_to_dos(errno);
        return false;
    }
    error = 0;
    return true;
}

int create_temp(std::string_view dir, std::string& dos_name, int& error) {
    std::string base(dir);
    if (base.empty()) base = current_dos_dir();
    // A bare "C:" is left alone, so the name is placed in that drive's current directory and not
    // in its root.
    if (base.back() != '\\' && base.back() != '/' && base.back() != ':') base += '\\';
    resolved r;
    // A trial name finds a bad drive or character before the loop. Whether the folder exists comes
    // out at the first create_new.
    error = resolve(base + "X", r);
    if (error) return -1;
    std::random_device rd;
    std::mt19937 gen(rd());
    for (int tries = 0; tries < 100; ++tries) {
        // Eight hex digits and the ending zero, which fills a DOS base name exactly.
        char name[9];
        std::snprintf(name, sizeof name, "%08X", static_cast<unsigned>(gen()));
        // Testing for the name and creating it are one step, so two programs drawing the same
        // number cannot both get the file.
        int fd = create_new(base + name, error);
        if (fd >= 0) {
            resolved got;
            resolve(base + name, got);
            dos_name = got.dos;
            return fd;
        }
        // Only a name that is taken is worth another draw; other errors would come back each time.
        if (error != err::file_exists) return -1;
    }
    error = err::access_denied;
    return -1;
}

bool get_disk_space(int drive, disk_space& out, int& error) {
    if (!drive_mapped(drive)) {
        error = err::invalid_drive;
        return false;
    }
    struct statvfs sv;
    if (::statvfs(the_state.drives[drive].host.c_str(), &sv) != 0) {
        error = err::invalid_drive;
        return false;
    }
    // The free count is in units of f_frsize; f_bsize steps in where that is reported as 0.
    out.cluster_bytes = sv.f_frsize ? sv.f_frsize : sv.f_bsize;
    out.free_clusters = sv.f_bavail;
    // Widened before multiplying, so large disks do not overflow.
    out.free_bytes = static_cast<uint64_t>(sv.f_bavail) * out.cluster_bytes;
    error = 0;
    return true;
}

// Writes the name as 8 base and 3 extension characters in capitals, padded with blanks and without
// a dot or ending zero: "smith.xyz" becomes "SMITH   XYZ". Gives false for what DOS could not
// hold, and out may then be partly filled.
bool to_fcb_name(std::string_view name, char out[11], bool pattern) {
    std::memset(out, ' ', 11);
    if (name.empty() || name == "." || name == "..") return false;
    size_t dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
    // A second dot is refused, so "a.b.c" is no DOS name.
    if (ext.find('.') != std::string_view::npos) return false;
    auto fill = [&](std::string_view part, char* to, size_t width) {
        size_t n = 0;
        for (char c : part) {
            auto u = static_cast<unsigned char>(c);
            // A star fills the rest of its field with question marks and ends it, so "A*B" means
            // the same as "A*".
            if (pattern && c == '*') {
                while (n < width) to[n++] = '?';
                return true;
            }
            if (!(dos_name_char(u) || (pattern && c == '?'))) return false;
            // Too long a part is refused, not cut, so two long names cannot fall together.
            if (n == width) return false;
            to[n++] = static_cast<char>(upper(u));
        }
        return true;
    };
    if (base.empty() && !pattern) return false;
    return fill(base, out, 8) && fill(ext, out + 8, 3) && (pattern || out[0] != ' ');
}

bool is_dos_name(std::string_view name) {
    char f[11];
    return to_fcb_name(name, f, false);
}

bool wildcard_match(std::string_view pattern, std::string_view name) {
    char p[11], n[11];
    // Both sides are brought to the same 11 places first. A host name that is no DOS name matches
    // nothing, not even "*.*", and so stays out of listings.
    if (!to_fcb_name(pattern, p, true) || !to_fcb_name(name, n, false)) return false;
    for (int i = 0; i < 11; ++i)
        if (p[i] != '?' && p[i] != n[i]) return false;
    return true;
}

int find_first(std::string_view pattern, int attribute_mask, find_state& s, find_entry& found) {
    s = find_state{};
    found = find_entry{};
    // Cuts behind the last separator or colon, so "C:*.XYZ" splits into "C:" and "*.XYZ".
    size_t cut = pattern.find_last_of("\\/:");
    std::string dir = cut == std::string_view::npos ? std::string() : std::string(pattern.substr(0, cut + 1));
    std::string_view pat = cut == std::string_view::npos ? pattern : pattern.substr(cut + 1);
    char fcb[11];
    if (!to_fcb_name(pat, fcb, true)) return err::no_more_files;
    resolved r;
    // The added dot keeps the path from being empty and is dropped again by resolve, so a pattern
    // without a folder searches the current directory.
    int e = resolve(dir + ".", r);
    if (e) return e;
    if (!r.device.empty() || !is_directory(r.host)) return err::path_not_found;
    DIR* d = office_file::open_dir(r.host);
    if (!d) return err::path_not_found;
    while (dirent* ent = ::readdir(d)) {
        std::string_view nm = ent->d_name;
        // The host's "." and ".." entries fall out here too, as to_fcb_name refuses them.
        if (!wildcard_match(pat, nm)) continue;
        struct stat st;
        // Skips a link without a target and a file that vanished since the directory was read.
        if (::stat((r.host + "/" + ent->d_name).c_str(), &st) != 0) continue;
        find_entry fe;
        for (char c : nm) fe.name += static_cast<char>(upper(static_cast<unsigned char>(c)));
        if (S_ISDIR(st.st_mode)) {
            // Directories show only if the mask asks for them, while regular files show whatever
            // the mask is.
            if (!(attribute_mask & attr::directory)) continue;
            fe.attributes = attr::directory;
        } else if (S_ISREG(st.st_mode)) {
            fe.attributes = attr::archive;
            fe.size = st.st_size;
        } else {
            continue;
        }
        if (!(st.st_mode & S_IWUSR)) fe.attributes |= attr::read_only;
        s.entries.push_back(fe);
    }
    ::closedir(d);
    std::sort(s.entries.begin(), s.entries.end(),
              [](const find_entry& a, const find_entry& b) { return a.name < b.name; });
    // Two host spellings of one DOS name show once.
    s.entries.erase(std::unique(s.entries.begin(), s.entries.end(),
                                [](const find_entry& a, const find_entry& b) { return a.name == b.name; }),
                    s.entries.end());
    // The whole listing is gathered and sorted by now, so files created or deleted during the walk
    // do not disturb it.
    return find_next(s, found);
}

int find_next(find_state& s, find_entry& found) {
    // Further calls after the end give the same answer, with found emptied each time.
    if (s.next >= s.entries.size()) {
        found = find_entry{};
        return err::no_more_files;
    }
    found = s.entries[s.next++];
    return 0;
}

}  // namespace dos
