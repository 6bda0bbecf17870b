// Loaded with LD_PRELOAD by end-to-end tests: every read of a file whose name
// is RPT_FAIL_READ fails with EIO (or with the errno number RPT_FAIL_ERRNO),
// as a failing disk would, while every other file reads as usual.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool failing(int fd) {
    const char* name = std::getenv("RPT_FAIL_READ");
    if (!name || !*name) return false;
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = 0;
    const char* base = std::strrchr(target, '/');
    return std::strcmp(base ? base + 1 : target, name) == 0;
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
