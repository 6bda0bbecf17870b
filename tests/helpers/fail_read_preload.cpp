// Loaded with LD_PRELOAD by end-to-end tests: every read of a file whose name
// is RPT_FAIL_READ, and every open of one whose name is RPT_FAIL_OPEN, fails
// with EIO (or with the errno number RPT_FAIL_ERRNO), as a failing disk would,
// while every other file opens and reads as usual.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool named(const char* path, const char* variable) {
    const char* name = std::getenv(variable);
    if (!name || !*name || !path) return false;
    const char* base = std::strrchr(path, '/');
    return std::strcmp(base ? base + 1 : path, name) == 0;
}

bool failing(int fd) {
    const char* name = std::getenv("RPT_FAIL_READ");
    if (!name || !*name) return false;
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = 0;
    return named(target, "RPT_FAIL_READ");
}

ssize_t fail() {
    const char* e = std::getenv("RPT_FAIL_ERRNO");
    errno = e && *e ? std::atoi(e) : EIO;
    return -1;
}

template <typename F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    static auto real = next<int (*)(const char*, int, ...)>("open");
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(ap, mode_t) : 0;
    va_end(ap);
    return named(path, "RPT_FAIL_OPEN") ? static_cast<int>(fail()) : real(path, flags, mode);
}

// On 64-bit systems the two opens are one call.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));

// The office opener walks a path a name at a time, opening each in its folder.
int openat(int dir, const char* path, int flags, ...) {
    static auto real = next<int (*)(int, const char*, int, ...)>("openat");
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(ap, mode_t) : 0;
    va_end(ap);
    return named(path, "RPT_FAIL_OPEN") ? static_cast<int>(fail()) : real(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) __attribute__((alias("openat")));

ssize_t read(int fd, void* buf, size_t n) {
    static auto real = next<ssize_t (*)(int, void*, size_t)>("read");
    return failing(fd) ? fail() : real(fd, buf, n);
}

ssize_t pread(int fd, void* buf, size_t n, off_t offset) {
    static auto real = next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return failing(fd) ? fail() : real(fd, buf, n, offset);
}

ssize_t pread64(int fd, void* buf, size_t n, off_t offset) {
    static auto real = next<ssize_t (*)(int, void*, size_t, off_t)>("pread64");
    return failing(fd) ? fail() : real(fd, buf, n, offset);
}

}
