// Loaded into the programs by the end-to-end tests (LD_PRELOAD): while the
// file that RPT_FAULT_EIO names exists, fsync and fdatasync of a work copy
// (a file whose name ends in "~") fail with EIO, as a failing disk does.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool failing(int fd) {
    const char* marker = std::getenv("RPT_FAULT_EIO");
    if (!marker || !*marker || ::access(marker, F_OK) != 0) return false;
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 && target[n - 1] == '~';
}

// The real call, or EIO for a work copy while the marker exists.
int synced(int fd, const char* name) {
    using sync_fn = int (*)(int);
    const auto real = reinterpret_cast<sync_fn>(::dlsym(RTLD_NEXT, name));
    if (failing(fd) || !real) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

}  // namespace

extern "C" int fsync(int fd) { return synced(fd, "fsync"); }
extern "C" int fdatasync(int fd) { return synced(fd, "fdatasync"); }
