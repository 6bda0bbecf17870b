#include "common/host_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/office_file.h"

namespace host_file {
namespace {

ssize_t real_write(int fd, const void* data, size_t n, off_t offset) {
    return offset < 0 ? ::write(fd, data, n) : ::pwrite(fd, data, n, offset);
}

bool real_space(const std::string& path, space& out) {
    struct statvfs s {};
    if (::statvfs(path.c_str(), &s) != 0) return false;
    out.clusters = s.f_bavail;
    out.cluster_size = s.f_frsize ? s.f_frsize : s.f_bsize;
    return true;
}

write_fn writer = real_write;
space_fn space_source = real_space;

bool write_loop(int fd, const void* data, size_t n, off_t offset) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (n > 0) {
        const ssize_t k = writer(fd, p, n, offset);
        if (k < 0 && errno == EINTR) continue;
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
        const ssize_t k = ::pread(fd, p + got, n - got, offset + static_cast<off_t>(got));
        if (k < 0 && errno == EINTR) continue;
        if (k < 0) return -1;
        if (k == 0) break;
        got += static_cast<size_t>(k);
    }
    return static_cast<ssize_t>(got);
}

void set_writer(write_fn f) { writer = f ? f : real_write; }

bool free_space(const std::string& path, space& out) {
    out = space{};
    return space_source(path, out);
}
void set_space_source(space_fn f) { space_source = f ? f : real_space; }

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

bool lock_is_free(const std::string& path) {
    unique_fd fd = open_path(path, O_RDWR | O_NOFOLLOW);
    struct stat st {};
    if (!fd || ::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
    return hold_lock(fd.fd);
}

// "<name>.<digits>-<digits>~": a copy that create_beside made.
bool is_beside_copy(std::string_view name) {
    if (name.size() < 5 || name.back() != '~') return false;
    name.remove_suffix(1);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view tail = name.substr(dot + 1);
    const size_t dash = tail.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (i != dash && (tail[i] < '0' || tail[i] > '9')) return false;
    return true;
}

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

void remove_dead_folders(const std::string& parent, std::string_view prefix, std::string_view lock_name) {
    for (const std::string& n : names_in(parent)) {
        if (n.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string dir = joined(parent, n);
        struct stat st {};
        if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
        // A folder without its lock file is left: it may be being made.
        if (!lock_is_free(joined(dir, std::string(lock_name)))) continue;
        for (const std::string& f : names_in(dir)) ::unlink(joined(dir, f).c_str());
        ::rmdir(dir.c_str());
    }
}

void remove_dead_work_files(const std::string& dir) {
    if (dir.empty()) return;
    for (const std::string& n : names_in(dir))
        if (is_beside_copy(n) && lock_is_free(joined(dir, n))) ::unlink(joined(dir, n).c_str());
    remove_dead_folders(dir, "rpt-", owner_name);
}

std::string make_private_dir(const std::string& parent) {
    std::string pattern = parent;
    if (pattern.empty() || pattern.back() != '/') pattern += '/';
    pattern += "rpt-XXXXXX";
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
    owners[dir] = owner.fd;
    owner.fd = -1;
    return dir;
}

void remove_private_dir(const std::string& dir) {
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
