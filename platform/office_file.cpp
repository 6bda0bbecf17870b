/*
 * Opens, locks, creates and replaces files without following a link that stands under the file's
 * own name. Appending and updating go through one checked open; new work files are made under a
 * passing name, locked and then renamed. A replacement builds on these: begin makes the new file,
 * the caller writes to its stream, and commit syncs it and renames it over the target. Errors
 * travel in errno, so it is saved across clean-up calls.
 */
#include "platform/office_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace office_file {
namespace {

// Whether what lies under a name may be written: nothing, or a regular file.
// Sets errno to the refusal.
bool writable_kind(const std::string& path, struct stat& st, bool& exists) {
    // lstat looks at the link itself, so a link to a regular file is refused too.
    exists = ::lstat(path.c_str(), &st) == 0;
    if (!exists) return true;
    if (S_ISREG(st.st_mode)) return true;
    errno = S_ISLNK(st.st_mode) ? refused_link : refused_kind;
    return false;
}

mode_t created_mode() {
    // umask tells the old mask only while setting a new one, so it is put back at once. A mask of
    // 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Opens a regular file with these flags: non-blocking so that a planted FIFO
// cannot hold the open, never through a link (ELOOP).
int open_regular(const std::string& path, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENXIO || errno == EISDIR) errno = refused_kind;   // a FIFO nobody reads, a folder
        return -1;
    }
    struct stat st {};
    // Asked of the descriptor, not the name, so the answer is about the very file that was opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = refused_kind;
        return -1;
    }
    const int now = ::fcntl(fd, F_GETFL);
    // Non-blocking mode was wanted for the open alone; the caller gets a descriptor without it.
    if (now >= 0) ::fcntl(fd, F_SETFL, now & ~O_NONBLOCK);
    return fd;
}

std::FILE* stream_of(int fd, const char* mode) {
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

bool is_refusal(int err) { return err == refused_link || err == refused_kind; }

int open_append(const std::string& path, mode_t mode) {
    return open_regular(path, O_WRONLY | O_APPEND | O_CREAT, mode);
}

std::FILE* fopen_append(const std::string& path) { return stream_of(open_append(path), "ab"); }

std::FILE* fopen_update(const std::string& path) { return stream_of(open_regular(path, O_RDWR, 0), "r+b"); }

bool hold_lock(int fd) {
    struct flock fl {};
    // The zeroed start and length cover the whole file however it grows. A write lock needs a
    // descriptor open for writing, and F_OFD_SETLK does not wait: a lock held elsewhere gives
    // false at once.
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

int create_locked(const std::string& path, int flags, mode_t mode) {
    static unsigned counter = 0;
    struct stat st {};
    // A rename replaces an existing file without complaint, so a taken name is looked for first.
    // create_beside relies on this EEXIST to try another name.
    if (::lstat(path.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    // The passing name ends in neither "~" nor a lock file's name, so no
    // clean-up ever takes it.
    const std::string passing =
        path + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".new";
    int fd;
    do {
        fd = ::open(passing.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    hold_lock(fd);
    // The lock belongs to the open file, not to its name, and so survives the rename.
    if (::rename(passing.c_str(), path.c_str()) != 0) {
        const int e = errno;
        ::close(fd);
        ::unlink(passing.c_str());
        errno = e;
        return -1;
    }
    return fd;
}

int create_beside(const std::string& path, std::string& temp_path, int flags, mode_t mode) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp_path = path + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + "~";
        const int fd = create_locked(temp_path, flags, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    temp_path.clear();
    return -1;
}

bool replacement::begin(const std::string& target) {
    abandon();
    path = target;
    struct stat st {};
    bool exists = false;
    if (!writable_kind(path, st, exists)) return false;
    // A replaced file hands its permission bits on to the new one, which create_beside makes with
    // 0600.
    const mode_t mode = exists ? (st.st_mode & 07777) : created_mode();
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
    bool ok = std::fflush(file) == 0 && !std::ferror(file);
    int e = errno;
    // Synced before the rename, so that the name does not come to stand for data still unwritten.
    // EINVAL means the file cannot be synced and is let pass.
    if (ok && ::fsync(::fileno(file)) != 0 && errno != EINVAL) {
        ok = false;
        e = errno;
    }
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
        } else if (::rename(temp.c_str(), path.c_str()) != 0) {
            ok = false;
            e = errno;
        }
    }
    if (!ok) ::unlink(temp.c_str());
    // The name is gone by now, through the rename or the unlink; clearing it keeps abandon() from
    // unlinking it again.
    temp.clear();
    errno = ok ? 0 : e;
    return ok;
}

void replacement::abandon() {
    if (file) std::fclose(file);
    file = nullptr;
    if (!temp.empty()) ::unlink(temp.c_str());
    temp.clear();
}

}  // namespace office_file
