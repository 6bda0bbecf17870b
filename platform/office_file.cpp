/*
 * Opens, creates, replaces and removes files by first walking to the folder that holds the name,
 * then acting on that name relative to the folder's descriptor. walk_to_folder does the walk and
 * applies the rule about whose links are followed; open() adds the checks on kind and size and
 * notes refusals in process-wide lists for take_refusals. New files get their lock before their
 * final name in create_locked. A replacement builds on that: begin makes a locked copy beside the
 * target, the caller writes to its stream, and commit renames it into place or abandon drops it.
 */
#include "platform/office_file.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <deque>
#include <vector>

namespace office_file {
namespace {

// Whether what lies under a name may be written: nothing, or a regular file.
// Sets errno to the refusal.
bool writable_kind(const std::string& path, struct stat& st, bool& exists) {
    // lstat looks at the name itself, so a link is seen as a link and refused even when it points
    // to a regular file.
    exists = ::lstat(path.c_str(), &st) == 0;
    if (!exists) return true;
    if (S_ISREG(st.st_mode)) return true;
    errno = S_ISLNK(st.st_mode) ? refused_link : refused_kind;
    return false;
}

mode_t created_mode() {
    // The mask can be read only by setting it, so it is set to 0 and put back at once. A mask of
    // 022 gives the mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool trusted_owner(uid_t uid) { return uid == 0 || uid == ::geteuid() || uid == ::getuid(); }

void close_keep_errno(int fd) {
    // close may overwrite errno, while the callers still have to report the failure that came
    // before it.
    const int e = errno;
    if (fd >= 0) ::close(fd);
    errno = e;
}

// Splits a path into its names; an empty name stands for nothing.
void push_names(std::deque<std::string>& names, const std::string& path, bool front) {
    // "a//b/" gives a and b. The names are collected first and inserted as a block, so that a
    // link's target keeps its order in front of the rest: target x/y with z still to walk becomes
    // x, y, z.
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= path.size()) {
        const size_t slash = path.find('/', at);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > at) parts.push_back(path.substr(at, end - at));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    if (front) names.insert(names.begin(), parts.begin(), parts.end());
    else names.insert(names.end(), parts.begin(), parts.end());
}

// Reads the target of the link open (O_PATH) in fd, when its owner may be
// trusted; false with errno.
bool trusted_target(int fd, const struct stat& st, std::string& target) {
    if (!trusted_owner(st.st_uid)) {
        errno = refused_link;
        return false;
    }
    char buf[4096];
    // With an empty name readlinkat reads the link that fd itself refers to, the one whose owner
    // was just checked, without looking its name up again. A result that fills the whole buffer
    // may have been cut off and counts as too long.
    const ssize_t n = ::readlinkat(fd, "", buf, sizeof buf);
    if (n < 0 || static_cast<size_t>(n) >= sizeof buf) {
        if (n >= 0) errno = ENAMETOOLONG;
        return false;
    }
    target.assign(buf, static_cast<size_t>(n));
    return true;
}

// Walks the folders of path one name at a time, following a link only when
// its owner is the user or root: the folder that holds the last name, opened
// O_PATH, and that name in last ("." when the path ends in a folder). A link
// as the last name is followed the same way when follow_last. -1 with errno.
int walk_to_folder(const std::string& path, bool follow_last, std::string& last) {
    std::deque<std::string> names;
    push_names(names, path, false);
    // O_PATH asks for no read permission on the folder; the descriptor serves just as the base for
    // the calls relative to it.
    int folder = ::open(!path.empty() && path[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return -1;
    // Bounds links that lead back to themselves. The count is lowered before the test, so 39 links
    // are followed and the 40th ends the walk with ELOOP.
    int links_left = 40;
    last = ".";
    while (!names.empty()) {
        const std::string name = names.front();
        names.pop_front();
        if (names.empty()) {
            struct stat st {};
            // A last name that does not exist also takes the else branch and is returned, which
            // lets the caller create it or report it missing.
            if (follow_last && ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
                // Followed below like a link in a folder's place.
            } else {
                last = name;
                return folder;
            }
        }
        // O_NOFOLLOW with O_PATH opens a link itself. The kind, the owner and the target are then
        // all read from this one object, even if its name is given to something else meanwhile.
        const int fd = ::openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            close_keep_errno(folder);
            return -1;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            close_keep_errno(fd);
            close_keep_errno(folder);
            return -1;
        }
        if (S_ISLNK(st.st_mode)) {
            std::string target;
            const bool ok = --links_left > 0 && trusted_target(fd, st, target);
            if (links_left <= 0) errno = ELOOP;
            close_keep_errno(fd);
            if (!ok) {
                close_keep_errno(folder);
                return -1;
            }
            if (target.empty()) target = ".";
            // An absolute target starts again from the root. A relative one goes on from the
            // folder that holds the link, which is still open.
            if (target[0] == '/') {
                ::close(folder);
                folder = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
                if (folder < 0) return -1;
            }
            const bool was_last = names.empty();
            push_names(names, target, true);
            // A last link that points to "/" adds no names; the "." gives the loop a last name to
            // return.
            if (was_last && names.empty()) names.push_back(".");
            continue;
        }
        if (!S_ISDIR(st.st_mode)) {
            ::close(fd);
            ::close(folder);
            errno = ENOTDIR;
            return -1;
        }
        ::close(folder);
        folder = fd;
    }
    // Reached when the path holds no names at all, as "/" or an empty path; last is still "."
    // then.
    return folder;
}

// Opens a regular file with these flags: non-blocking so that a planted FIFO
// cannot hold the open, never through a link (ELOOP) as the last name.
int open_regular(const std::string& path, int flags, mode_t mode) { return open(path, flags | O_NOFOLLOW, mode, 0); }

// Renames from over to within their folder, reached as open() reaches it;
// false with errno.
bool rename_in_folder(const std::string& from, const std::string& to) {
    const size_t slash = to.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : to.substr(0, slash);
    const size_t from_slash = from.rfind('/');
    // Both names are looked up in the folder of to, and the folder part of from is dropped, so
    // callers must pass two names from the same folder.
    const int folder = open_folder(dir);
    if (folder < 0) return false;
    const bool ok = ::renameat(folder, from.c_str() + (from_slash == std::string::npos ? 0 : from_slash + 1), folder,
                               to.c_str() + (slash == std::string::npos ? 0 : slash + 1)) == 0;
    close_keep_errno(folder);
    return ok;
}

std::FILE* stream_of(int fd, const char* mode) {
    // Takes over fd: it belongs to the stream on success and is closed on failure. A negative fd
    // passes through as a null stream with errno as the opener left it.
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, mode);
    if (!f) {
        const int e = errno;
        ::close(fd);
        errno = e;
    }
    return f;
}

}  // namespace

bool is_refusal(int err) { return err == refused_link || err == refused_kind || err == refused_size; }

const char* reason(int err) {
    switch (err) {
    case refused_link: return "a link that is not followed";
    case refused_kind: return "not a regular file";
    case refused_size: return "too large for its kind of file";
    default: return std::strerror(err);
    }
}

namespace {

struct refusal {
    std::string path, text;
};
std::vector<refusal> refusals;
// Outlives refusals: neither take_refusals nor forget_refusal removes a path from here, so a path
// that is refused repeatedly is put before the user at most once in a run.
std::vector<std::string> told_paths;

// Keeps a refusal for the user: the file's folder and name, and why.
int refused(const std::string& path) {
    const int e = errno;
    if (std::find(told_paths.begin(), told_paths.end(), path) == told_paths.end()) {
        told_paths.push_back(path);
        const size_t last = path.rfind('/');
        // Finds the slash before the folder's name, so "/srv/office/a/b.txt" is shown as
        // "a/b.txt". A path with fewer parts is shown whole.
        const size_t folder = last == std::string::npos || last == 0 ? std::string::npos : path.rfind('/', last - 1);
        refusals.push_back({path, (folder == std::string::npos ? path : path.substr(folder + 1)) + ": " + reason(e)});
    }
    errno = e;
    return -1;
}

}  // namespace

std::vector<std::string> take_refusals() {
    std::vector<std::string> out;
    for (const refusal& r : refusals) out.push_back(r.text);
    refusals.clear();
    return out;
}

void forget_refusal(const std::string& path) {
    refusals.erase(std::remove_if(refusals.begin(), refusals.end(), [&](const refusal& r) { return r.path == path; }),
                   refusals.end());
}

int open(const std::string& path, int flags, mode_t mode, off_t max_size) {
    // A link as the last name is followed just for plain opens of existing files. A call that may
    // create the file, or that asks for O_NOFOLLOW, gets a refusal instead.
    const bool follow_last = (flags & (O_CREAT | O_NOFOLLOW)) == 0;
    flags &= ~O_NOFOLLOW;
    for (int attempt = 0;; ++attempt) {
        std::string last;
        const int folder = walk_to_folder(path, follow_last, last);
        if (folder < 0) return is_refusal(errno) ? refused(path) : -1;
        int fd;
        do {
            // O_NOFOLLOW is put back in every case because the walk has already resolved the links
            // it accepts. O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOCTTY keeps a
            // terminal from becoming the controlling one.
            fd = ::openat(folder, last.c_str(), flags | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        close_keep_errno(folder);
        if (fd < 0) {
            // A name that became a link since it was looked at is looked at again.
            if (errno == ELOOP && follow_last && attempt < 3) continue;
            if (errno == ENXIO || errno == EISDIR) errno = refused_kind;   // a FIFO nobody reads, a folder
            // Here ELOOP means that the last name is a link. Too many links on the way there made
            // the walk itself fail above, and that ELOOP goes to the caller unchanged.
            if (errno == ELOOP) errno = refused_link;
            return is_refusal(errno) ? refused(path) : -1;
        }
        struct stat st {};
        // The check is made on the opened descriptor, not on the name, so it speaks of the very
        // file the caller will use.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            errno = refused_kind;
            return refused(path);
        }
        // A limit of 0 means none. With O_TRUNC the old size no longer matters, as the file has
        // just been emptied.
        if (max_size > 0 && st.st_size > max_size && (flags & O_TRUNC) == 0) {
            ::close(fd);
            errno = refused_size;
            return refused(path);
        }
        // Not blocking was wanted for the open alone; the caller gets a descriptor with ordinary
        // blocking reads and writes.
        const int now = ::fcntl(fd, F_GETFL);
        if (now >= 0) ::fcntl(fd, F_SETFL, now & ~O_NONBLOCK);
        return fd;
    }
}

std::FILE* fopen_read(const std::string& path, off_t max_size) {
    return stream_of(open(path, O_RDONLY, 0, max_size), "rb");
}

namespace {
// Closes fd on success and on failure alike, so callers must not use it afterwards. A read error
// leaves in text what was read up to then.
bool read_fd(int fd, std::string& text, size_t n) {
    text.clear();
    char buf[65536];
    while (text.size() < n) {
        // Asks for no more than is still wanted: with n = 100000 the first read asks for 65536
        // bytes and, if it gets them, the second for 34464. A short read just goes round again.
        const ssize_t got = ::read(fd, buf, std::min(sizeof buf, n - text.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            close_keep_errno(fd);
            return false;
        }
        if (got == 0) break;
        text.append(buf, static_cast<size_t>(got));
    }
    ::close(fd);
    return true;
}
}  // namespace

bool read_whole(const std::string& path, std::string& text, off_t max_size) {
    const int fd = open(path, O_RDONLY, 0, max_size);
    if (fd < 0) return false;
    // The limit applies to the reading as well, so a file that grows after its size was checked is
    // cut off at max_size.
    return read_fd(fd, text, max_size > 0 ? static_cast<size_t>(max_size) : SIZE_MAX);
}

bool read_start(const std::string& path, std::string& text, size_t n, off_t max_size) {
    // Cleared before the open, so a failed open leaves text empty here, whereas read_whole leaves
    // the caller's old text in place.
    text.clear();
    const int fd = open(path, O_RDONLY, 0, max_size);
    if (fd < 0) return false;
    return read_fd(fd, text, n);
}

namespace {

// Whether the user is the only member of a group (a user private group).
bool group_of_user_only(gid_t gid) {
    const uid_t me = ::getuid();
    const struct passwd* pw = ::getpwuid(me);
    // The name and group are copied out because getpwuid may return storage that the later
    // password calls reuse.
    const std::string my_name = pw ? pw->pw_name : "";
    const gid_t my_gid = pw ? pw->pw_gid : ::getgid();
    const struct group* gr = ::getgrgid(gid);
    if (!gr) return false;
    // gr_mem lists just the additional members. Users who have the group as their own are not in
    // it, hence the pass over all the accounts further down.
    for (char** m = gr->gr_mem; *m; ++m)
        if (my_name != *m) return false;
    // A group that is not the user's own must name the user as a member. After the loop above any
    // entry is the user, so looking at the first is enough; an empty list fails.
    if (gid != my_gid && !(gr->gr_mem[0] && my_name == gr->gr_mem[0])) return false;
    // Nobody else has it as their own group.
    bool alone = true;
    ::setpwent();
    while (const struct passwd* other = ::getpwent())
        if (other->pw_gid == gid && other->pw_uid != me) {
            alone = false;
            break;
        }
    ::endpwent();
    return alone;
}

std::string parent_of(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

// Checks the file and then each folder above it up to the office folder, and returns the first
// problem that still stands, or an empty string. Links are resolved beforehand, so the climb goes
// through the real folders; a path that cannot be resolved is used as given.
std::string command_file_refusal(const std::string& file, const std::string& office) {
    char* real_office = ::realpath(office.c_str(), nullptr);
    char* real_file = ::realpath(file.c_str(), nullptr);
    const std::string top = real_office ? real_office : office;
    std::string at = real_file ? real_file : file;
    std::free(real_office);
    std::free(real_file);
    struct stat office_st {};
    // The owner of the office is accepted besides root and the user. If the folder cannot be
    // looked at, 0 stands in, which adds nobody new.
    const uid_t office_owner = ::stat(top.c_str(), &office_st) == 0 ? office_st.st_uid : 0;
    auto trusted = [&](uid_t uid) { return trusted_owner(uid) || uid == office_owner; };
    // Names inside the office are shown from the office folder down.
    auto shown = [&](const std::string& path) {
        if (path == top) return std::string("the office folder");
        // The added slash keeps "/office2/x" from passing as inside "/office"; "/office/bin/x" is
        // shown as "bin/x".
        if (path.rfind(top + "/", 0) == 0) return path.substr(top.size() + 1);
        return path;
    };
    std::string problem;
    for (;;) {
        struct stat st {};
        if (::stat(at.c_str(), &st) != 0) return shown(at) + ": " + std::strerror(errno);
        const bool folder = S_ISDIR(st.st_mode);
        // 0011 are the search bits of group and others. A folder of mode 0700 cancels what was
        // found below it, since others cannot reach that. Otherwise the problem nearest the file
        // is kept, and folders further up can add one only while none is pending.
        if (folder && trusted(st.st_uid) && (st.st_mode & 0011) == 0) {
            problem.clear();   // nobody else gets into it
        } else if (problem.empty() && !(folder && (st.st_mode & S_ISVTX))) {
            // (In a sticky folder nobody but its owner or a file's owner
            // replaces the file.)
            if (!trusted(st.st_uid))
                problem = shown(at) + " belongs to another user (make it yours or remove it)";
            else if (st.st_mode & S_IWOTH)
                problem = shown(at) + " can be changed by every user (mend: chmod o-w)";
            else if ((st.st_mode & S_IWGRP) && !group_of_user_only(st.st_gid))
                problem = shown(at) + " can be changed by its group (mend: chmod g-w)";
        }
        // A file outside the office never meets top, so the climb ends at the root, or at "." for
        // an unresolved relative path.
        if (at == top || at == "/" || at == ".") break;
        at = parent_of(at);
    }
    return problem;
}

int remove(const std::string& path) {
    const size_t slash = path.rfind('/');
    const int folder = open_folder(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
    if (folder < 0) return -1;
    // Without AT_REMOVEDIR this does not remove folders, and a link under the last name is removed
    // itself, not its target.
    const int r = ::unlinkat(folder, path.c_str() + (slash == std::string::npos ? 0 : slash + 1), 0);
    close_keep_errno(folder);
    return r;
}

DIR* open_dir(const std::string& dir) {
    const int folder = open_folder(dir);
    if (folder < 0) {
        if (is_refusal(errno)) refused(dir);
        return nullptr;
    }
    // An O_PATH descriptor cannot be listed, so the same folder is opened again for reading
    // through its own ".". On success the stream returned owns the new descriptor.
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close_keep_errno(folder);
    if (fd < 0) return nullptr;
    DIR* d = ::fdopendir(fd);
    if (!d) close_keep_errno(fd);
    return d;
}

int rename_new(const std::string& from, const std::string& to) {
    auto split = [](const std::string& p, std::string& name) {
        const size_t slash = p.rfind('/');
        name = slash == std::string::npos ? p : p.substr(slash + 1);
        return open_folder(slash == std::string::npos ? "." : slash == 0 ? "/" : p.substr(0, slash));
    };
    std::string from_name, to_name;
    const int a = split(from, from_name);
    const int b = a < 0 ? -1 : split(to, to_name);
    int r = -1;
    if (a >= 0 && b >= 0) {
        struct stat st {};
        // linkat fails when the new name is taken, so test and naming are one step and an existing
        // file is not replaced. The old name goes once the new one stands.
        if (::linkat(a, from_name.c_str(), b, to_name.c_str(), 0) == 0) {
            ::unlinkat(a, from_name.c_str(), 0);
            r = 0;
        } else if (errno != EEXIST) {
            // For places where a hard link cannot be made. renameat would replace an existing
            // file, so the name is looked at first and reported as EEXIST when taken.
            if (::fstatat(b, to_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) errno = EEXIST;
            else r = ::renameat(a, from_name.c_str(), b, to_name.c_str());
        }
    }
    if (b >= 0) close_keep_errno(b);
    if (a >= 0) close_keep_errno(a);
    return r;
}

int open_folder(const std::string& dir) {
    std::string last;
    // The added "/." makes the folder's own name an inner name of the walk, so it is opened and,
    // if a link, followed under the same owner rule. "a/b" is walked as a, b and ".", and the
    // descriptor returned is that of b.
    const int folder = walk_to_folder(dir.empty() ? std::string(".") : dir + "/.", true, last);
    if (folder < 0) return -1;
    struct stat st {};
    if (::fstat(folder, &st) != 0 || !S_ISDIR(st.st_mode)) {
        ::close(folder);
        errno = ENOTDIR;
        return -1;
    }
    return folder;
}

int open_append(const std::string& path, mode_t mode) {
    return open_regular(path, O_WRONLY | O_APPEND | O_CREAT, mode);
}

int open_append_shared(const std::string& path) {
    // If another program creates the file between the two opens, O_EXCL fails with EEXIST and the
    // next round opens that file.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = open_regular(path, O_WRONLY | O_APPEND, 0);
        if (fd >= 0 || errno != ENOENT) return fd;
        // O_EXCL ensures that only the creator sets the mode. The fchmod is not cut by the umask,
        // so the group can write whatever the mask says: 022 gives 0660 | 0004 = 0664, and 077
        // gives 0660.
        const int made = open_regular(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, 0600);
        if (made >= 0) {
            ::fchmod(made, 0660 | (created_mode() & 0006));
            return made;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

std::FILE* fopen_append(const std::string& path) { return stream_of(open_append(path), "ab"); }

std::FILE* fopen_update(const std::string& path) { return stream_of(open_regular(path, O_RDWR, 0), "r+b"); }

bool hold_lock(int fd) {
    struct flock fl {};
    // A write lock on the whole file, since l_start and l_len stay 0; fd must be open for writing.
    // An F_OFD lock belongs to the open file description, not to the process, so a duplicate of fd
    // keeps it alive until the last one is closed. The call does not wait for another holder.
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

int create_locked(const std::string& path, int flags, mode_t mode) {
    static unsigned counter = 0;
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const int folder = open_folder(dir);
    if (folder < 0) return -1;
    struct stat st {};
    // EEXIST tells create_beside to try its next number; other errors end its attempts.
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        ::close(folder);
        errno = EEXIST;
        return -1;
    }
    // The file is made under a passing name, locked, then given its own. A
    // clean-up removes a passing name only while it holds its lock, so one
    // found locked here is being taken for a dead program's: make another.
    std::string passing;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        passing = name + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".new";
        do {
            fd = ::openat(folder, passing.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) break;
        // Just these two errors mean that another program holds the lock. On any other, as from a
        // file system without locks, the file is kept and used unlocked.
        if (!hold_lock(fd) && (errno == EAGAIN || errno == EACCES)) {
            ::close(fd);
            ::unlinkat(folder, passing.c_str(), 0);
            fd = -1;
            errno = EAGAIN;
        }
    }
    if (fd < 0) {
        close_keep_errno(folder);
        return -1;
    }
    // The descriptor and its lock stay with the file through the rename. The lock lasts as long as
    // the caller keeps the returned descriptor open.
    if (::renameat(folder, passing.c_str(), folder, name.c_str()) != 0) {
        const int e = errno;
        ::close(fd);
        ::unlinkat(folder, passing.c_str(), 0);
        ::close(folder);
        errno = e;
        return -1;
    }
    ::close(folder);
    return fd;
}

int create_beside(const std::string& path, std::string& temp_path, int flags, mode_t mode) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For "a.txt" in process 1234 the first name is "a.txt.1234-1~". Lying in the target's
        // folder, the copy can later take the target's name by a plain rename.
        temp_path = path + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "~";
        const int fd = create_locked(temp_path, flags, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    temp_path.clear();
    return -1;
}

bool replacement::begin(const std::string& target) {
    // Drops the unfinished copy of an earlier begin, so one object can serve several files in
    // turn.
    abandon();
    path = target;
    struct stat st {};
    bool exists = false;
    if (!writable_kind(path, st, exists)) return false;
    // The old file's mode without its set-user-id and set-group-id bits.
    const mode_t mode = exists ? (st.st_mode & 01777) : created_mode();
    // The umask cuts the mode given at creation, so the wanted mode is set by fchmod afterwards:
    // an old file of 0664 keeps 0664 under a mask of 022.
    const int fd = create_beside(path, temp, O_WRONLY);
    if (fd < 0) {
        temp.clear();
        return false;
    }
    ::fchmod(fd, mode);
    file = ::fdopen(fd, "wb");
    if (!file) {
        const int e = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        temp.clear();
        errno = e;
        return false;
    }
    return true;
}

bool replacement::commit() {
    if (!file) {
        errno = EBADF;
        return false;
    }
    // The data is flushed and synced before the rename, so the target's name does not pass to a
    // copy whose contents failed to reach the disk. EINVAL from fsync means that the file does not
    // support syncing and is no failure.
    bool ok = std::fflush(file) == 0 && !std::ferror(file);
    int e = errno;
    if (ok && ::fsync(::fileno(file)) != 0 && errno != EINVAL) {
        ok = false;
        e = errno;
    }
    // The copy stays locked until it has its name: a clean-up at another
    // program's start takes an unlocked copy for a dead program's.
    const int held = ::fcntl(::fileno(file), F_DUPFD_CLOEXEC, 0);
    // The stream is gone whether or not fclose succeeds, so file is reset either way. Its error
    // counts only if nothing failed before, which keeps the first cause for errno.
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        e = errno;
    }
    file = nullptr;
    if (ok) {
        // What lies under the name may have changed since begin(): a rename
        // replaces a link itself, never what it points to.
        struct stat st {};
        bool exists = false;
        if (!writable_kind(path, st, exists)) {
            ok = false;
            e = errno;
        } else if (!rename_in_folder(temp, path)) {
            ok = false;
            e = errno;
        }
    }
    // On any failure the copy is removed and the file under the target name stays as it was.
    if (!ok) ::unlink(temp.c_str());
    if (held >= 0) ::close(held);
    temp.clear();
    errno = ok ? 0 : e;
    return ok;
}

void replacement::abandon() {
    // Does nothing when no copy is pending: commit and a failed begin leave file null and temp
    // empty. The target itself is not touched.
    if (file) std::fclose(file);
    file = nullptr;
    if (!temp.empty()) ::unlink(temp.c_str());
    temp.clear();
}

}  // namespace office_file
