#include "common/host_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <vector>

#include "platform/office_file.h"

namespace host_file {
namespace {

// A negative offset means the current file position, which write advances; pwrite leaves that
// position alone.
ssize_t real_write(int fd, const void* data, size_t n, off_t offset) {
    return offset < 0 ? ::write(fd, data, n) : ::pwrite(fd, data, n, offset);
}

bool real_space(const std::string& path, space& out) {
    struct statvfs s {};
    if (::statvfs(path.c_str(), &s) != 0) return false;
    // f_bavail counts the blocks open to ordinary users, leaving out any reserved for root. It is
    // in units of f_frsize, with f_bsize used when that is zero.
    out.clusters = s.f_bavail;
    out.cluster_size = s.f_frsize ? s.f_frsize : s.f_bsize;
    return true;
}

ssize_t real_read(int fd, void* data, size_t n, off_t offset) { return ::pread(fd, data, n, offset); }

write_fn writer = real_write;
read_fn reader = real_read;
space_fn space_source = real_space;

// Repeats until all bytes are written, as one call may take only part: if 4 of 10 bytes go in at
// offset 100, the next call gets 6 bytes at 104. An interrupted call is repeated unchanged.
bool write_loop(int fd, const void* data, size_t n, off_t offset) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (n > 0) {
        const ssize_t k = writer(fd, p, n, offset);
        if (k < 0 && errno == EINTR) continue;
        // A return of zero sets no errno, so one is set here for callers that report the reason.
        if (k == 0) errno = ENOSPC;   // nothing more goes in
        if (k <= 0) return false;
        p += k;
        n -= static_cast<size_t>(k);
        if (offset >= 0) offset += k;
    }
    return true;
}

}  // namespace

unique_fd& unique_fd::operator=(unique_fd&& o) noexcept {
    if (this != &o) {
        // The descriptor already held is closed first, or it would leak when fd is overwritten.
        close();
        fd = o.fd;
        o.fd = -1;
    }
    return *this;
}

unique_fd::~unique_fd() { close(); }

bool unique_fd::close() {
    if (fd < 0) return true;
    const int r = ::close(fd);
    // Cleared even when close reports an error, so the destructor cannot close the same number
    // again after it has been given to another file.
    fd = -1;
    return r == 0;
}

unique_fd open_path(const std::string& path, int flags, mode_t mode) {
    return unique_fd(office_file::open(path, flags, mode, office_file::largest::report));
}

unique_fd create_beside(const std::string& path, std::string& temp_path) {
    return unique_fd(office_file::create_beside(path, temp_path, O_WRONLY, 0600));
}

unique_fd create_locked(const std::string& path, int flags, mode_t mode) {
    return unique_fd(office_file::create_locked(path, flags, mode));
}

mode_t replacement_mode(const std::string& path) {
    struct stat st {};
    // Never the set-user-id or set-group-id bits of the old file.
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 01777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool write_all(int fd, const void* data, size_t n) { return write_loop(fd, data, n, -1); }
bool write_at(int fd, const void* data, size_t n, off_t offset) { return write_loop(fd, data, n, offset); }

ssize_t read_at(int fd, void* data, size_t n, off_t offset) {
    size_t got = 0;
    auto* p = static_cast<uint8_t*>(data);
    while (got < n) {
        const ssize_t k = reader(fd, p + got, n - got, offset + static_cast<off_t>(got));
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) return -1;
        if (k == 0) break;
        got += static_cast<size_t>(k);
    }
    return static_cast<ssize_t>(got);
}

void set_writer(write_fn f) { writer = f ? f : real_write; }
void set_reader(read_fn f) { reader = f ? f : real_read; }

bool free_space(const std::string& path, space& out) {
    // Cleared first, so a failed measurement leaves zeros and not an earlier result.
    out = space{};
    return space_source(path, out);
}
void set_space_source(space_fn f) { space_source = f ? f : real_space; }

// "a/b" gives "a", "/b" gives "/" and "b" gives ".", so the result is never empty for these forms.
std::string directory_of(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

std::string_view name_of(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// stat follows a symbolic link, so the checks apply to the directory it leads to. Group or other
// write permission is accepted only together with the sticky bit.
bool safe_parent(const std::string& dir) {
    struct stat st {};
    if (dir.empty() || ::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    if (st.st_uid != ::geteuid() && st.st_uid != 0) return false;
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0) return true;
    return (st.st_mode & S_ISVTX) != 0;
}

namespace {

constexpr char owner_name[] = "owner";
// The owner files of this program's private directories, kept open (locked).
std::map<std::string, int> owners;

// Tests a lock by taking it. The file must be a regular one owned by this user, and a path that
// cannot be opened counts as not free. The lock ends with fd on return, so the answer describes
// that moment only.
bool lock_is_free(const std::string& path) {
    unique_fd fd = open_path(path, O_RDWR | O_NOFOLLOW);
    struct stat st {};
    if (!fd || ::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
    return hold_lock(fd.fd);
}

// "<name>.<digits>-<digits><suffix>": with "~" a copy that create_beside
// made, with ".new" the passing name create_locked makes it under; the
// length of <name> goes to base (0 when the name is not one).
bool has_work_suffix(std::string_view name, std::string_view suffix, size_t* base = nullptr) {
    if (name.size() < suffix.size() + 4 || name.substr(name.size() - suffix.size()) != suffix) return false;
    name.remove_suffix(suffix.size());
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view tail = name.substr(dot + 1);
    const size_t dash = tail.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (i != dash && (tail[i] < '0' || tail[i] > '9')) return false;
    if (base) *base = dot;
    return true;
}

bool is_beside_copy(std::string_view name, size_t* base = nullptr) { return has_work_suffix(name, "~", base); }
bool is_passing_name(std::string_view name) { return has_work_suffix(name, ".new"); }

// A passing name or a private folder is without its lock only for the moment
// between making it and locking it (or making its lock file); one that has
// been so for this long belongs to a program that was killed in that moment.
constexpr time_t passing_moment_seconds = 60;
bool old_enough(const struct stat& st) { return ::time(nullptr) - st.st_mtime >= passing_moment_seconds; }

// The name a claim on path is made beside (claim_work_file).
constexpr char claim_suffix[] = ".run";

std::vector<std::string> names_in(const std::string& dir) {
    std::vector<std::string> out;
    DIR* d = office_file::open_dir(dir);
    if (!d) return out;
    while (const dirent* e = ::readdir(d)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") out.push_back(n);
    }
    ::closedir(d);
    return out;
}

std::string joined(const std::string& dir, const std::string& name) {
    return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace

bool hold_lock(int fd) { return office_file::hold_lock(fd); }

namespace {

// A passing name of a program that is gone: this user's, a plain file, past
// the moment of its making and not locked.
bool dead_passing_name(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && old_enough(st) &&
           lock_is_free(path);
}

// A passing name of a program that is gone: this user's empty plain file
// whose lock nobody holds. It is removed while this lock is held, so a maker
// that had not locked it yet finds it locked and makes another; one that had
// locked it keeps it.
void remove_dead_passing_name(const std::string& path) {
    unique_fd fd = open_path(path, O_RDWR | O_NOFOLLOW);
    struct stat st {};
    if (!fd || ::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_size != 0)
        return;
    if (hold_lock(fd.fd)) ::unlink(path.c_str());
}

// What a claim records of the file it is on: device, inode, size and time.
std::string identity_of(const struct stat& st) {
    char text[96];
    std::snprintf(text, sizeof text, "%llu %llu %lld %lld.%09ld\n", static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino), static_cast<long long>(st.st_size),
                  static_cast<long long>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec);
    return text;
}

// A dead claim's file goes with it when it is still the file the claim was
// made on: nobody has written it since.
void remove_claimed(const std::string& dir, const std::string& claim, std::string_view name) {
    std::string recorded(128, '\0');
    {
        unique_fd fd = open_path(claim, O_RDONLY | O_NOFOLLOW);
        const ssize_t n = fd ? read_at(fd.fd, recorded.data(), recorded.size(), 0) : -1;
        recorded.resize(n > 0 ? static_cast<size_t>(n) : 0);
    }
    const std::string file = joined(dir, std::string(name));
    struct stat st {};
    if (!recorded.empty() && ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        identity_of(st) == recorded)
        ::unlink(file.c_str());
}

}  // namespace

void remove_dead_folders(const std::string& parent, std::string_view prefix, std::string_view lock_name) {
    for (const std::string& n : names_in(parent)) {
        if (n.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string dir = joined(parent, n);
        struct stat st {};
        if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        const std::string lock = joined(dir, std::string(lock_name));
        struct stat lock_st {};
        if (::lstat(lock.c_str(), &lock_st) != 0) {
            // Without its lock file the folder may be being made; one that is
            // past that moment and holds nothing but its lock file's passing
            // names was left by a program killed while making it.
            if (!old_enough(st)) continue;
            bool left = true;
            for (const std::string& f : names_in(dir))
                left = left && f.compare(0, lock_name.size(), lock_name) == 0 && is_passing_name(f) &&
                       f.size() > lock_name.size() && f[lock_name.size()] == '.' && dead_passing_name(joined(dir, f));
            if (!left) continue;
        } else if (!lock_is_free(lock)) {
            continue;
        }
        for (const std::string& f : names_in(dir)) ::unlink(joined(dir, f).c_str());
        ::rmdir(dir.c_str());
    }
}

void remove_dead_work_files(const std::string& dir) {
    if (dir.empty()) return;
    for (const std::string& n : names_in(dir)) {
        const std::string path = joined(dir, n);
        size_t base = 0;
        if (is_beside_copy(n, &base) && lock_is_free(path)) {
            const std::string_view claimed(n.data(), base);
            if (claimed.size() > sizeof claim_suffix - 1 &&
                claimed.substr(claimed.size() - (sizeof claim_suffix - 1)) == claim_suffix)
                remove_claimed(dir, path, claimed.substr(0, claimed.size() - (sizeof claim_suffix - 1)));
            ::unlink(path.c_str());
        } else if (is_passing_name(n)) {
            remove_dead_passing_name(path);
        }
    }
    remove_dead_folders(dir, "rpt-", owner_name);
}

bool claim_work_file(const std::string& path, work_claim& claim) {
    release_work_claim(claim);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    unique_fd fd = create_beside(path + claim_suffix, claim.path);
    if (!fd) return false;
    const std::string identity = identity_of(st);
    if (!write_all(fd.fd, identity.data(), identity.size())) {
        ::unlink(claim.path.c_str());
        claim.path.clear();
        return false;
    }
    claim.fd = std::move(fd);
    return true;
}

void release_work_claim(work_claim& claim) {
    if (!claim.path.empty()) ::unlink(claim.path.c_str());
    claim.path.clear();
    claim.fd.close();
}

std::string make_private_dir(const std::string& parent) {
    std::string pattern = parent;
    if (pattern.empty() || pattern.back() != '/') pattern += '/';
    pattern += "rpt-XXXXXX";
    // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer with a
    // closing zero.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back(0);
    // mkdtemp makes the directory exclusively, mode 0700.
    if (!::mkdtemp(buf.data())) return {};
    const std::string dir(buf.data());
    // Where the file system cannot lock, the folder is never taken for a dead one.
    unique_fd owner = create_locked(joined(dir, owner_name), O_RDWR, 0600);
    if (!owner) {
        ::rmdir(dir.c_str());
        return {};
    }
    // The descriptor moves to the map, and clearing owner.fd stops the destructor from closing it,
    // which would release the lock and make the folder look dead.
    owners[dir] = owner.fd;
    owner.fd = -1;
    return dir;
}

void remove_private_dir(const std::string& dir) {
    // The owner file goes last and its descriptor is closed after that, so the folder stays locked
    // while its contents are being deleted.
    for (const std::string& f : names_in(dir))
        if (f != owner_name) ::unlink(joined(dir, f).c_str());
    ::unlink(joined(dir, owner_name).c_str());
    if (auto it = owners.find(dir); it != owners.end()) {
        ::close(it->second);
        owners.erase(it);
    }
    ::rmdir(dir.c_str());
}

}  // namespace host_file
