// Faults the end-to-end tests load into the programs (LD_PRELOAD):
// - while the file that RPT_FAULT_EIO names exists, fsync and fdatasync of a
//   work copy (a file whose name ends in "~") fail with EIO, as a failing
//   disk does;
// - with RPT_FAULT_KILL_AT=N, the form entry program kills itself (SIGKILL)
//   just before the Nth file call (open, write, sync, rename, link, unlink,
//   their forms relative to a folder, mode change, close...) counted from the making of its first work copy of
//   a report or addenda file (NAME.XYZ, NAME.XYA), so
//   that a test can stop a save at each of its steps.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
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

template <typename F>
F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

long kill_at() {
    static const long at = [] {
        const char* v = std::getenv("RPT_FAULT_KILL_AT");
        char exe[4096];
        const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        exe[n > 0 ? n : 0] = 0;
        const char* slash = std::strrchr(exe, '/');
        return v && *v && std::strcmp(slash ? slash + 1 : exe, "rptentry") == 0 ? std::atol(v) : 0L;
    }();
    return at;
}

bool counting = false;
long calls = 0;

// One file call: counted once the first work copy is being made.
void step(const char* path = nullptr, int flags = 0) {
    if (kill_at() <= 0) return;
    if (!counting && path && (flags & O_CREAT)) {
        const size_t n = std::strlen(path);
        counting = n > 4 && std::strcmp(path + n - 4, ".new") == 0 && std::strstr(path, "~.") &&
                   (std::strstr(path, ".XYZ.") || std::strstr(path, ".XYA."));
    }
    if (counting && ++calls >= kill_at()) ::kill(::getpid(), SIGKILL);
}

int synced(int fd, const char* name) {
    step();
    const auto f = real<int (*)(int)>(name);
    if (failing(fd) || !f) {
        errno = EIO;
        return -1;
    }
    return f(fd);
}

mode_t mode_of(int flags, va_list ap) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(ap, mode_t) : 0;
}

// Only calls that can change what the disk holds are kill points: a kill
// before a read-only open (the opener's walk through the folders of a path)
// or its close leaves the disk as a kill before the next change does.
bool changes(int flags) { return (flags & (O_CREAT | O_WRONLY | O_RDWR | O_TRUNC)) != 0; }
bool writable_fd[4096];
int remember(int fd, int flags) {
    if (fd >= 0 && fd < 4096) writable_fd[fd] = changes(flags);
    return fd;
}

int opened(const char* name, const char* path, int flags, mode_t mode) {
    if (changes(flags)) step(path, flags);
    return remember(real<int (*)(const char*, int, ...)>(name)(path, flags, mode), flags);
}

}  // namespace

extern "C" {

int fsync(int fd) { return synced(fd, "fsync"); }
int fdatasync(int fd) { return synced(fd, "fdatasync"); }

int open(const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = mode_of(flags, ap);
    va_end(ap);
    return opened("open", path, flags, mode);
}
// The office opener and writers reach a file from its folder's descriptor.
int openat(int dir, const char* path, int flags, ...) {
    va_list ap;
    va_start(ap, flags);
    const mode_t mode = mode_of(flags, ap);
    va_end(ap);
    if (changes(flags)) step(path, flags);
    return remember(real<int (*)(int, const char*, int, ...)>("openat")(dir, path, flags, mode), flags);
}
int openat64(int dir, const char* path, int flags, ...) __attribute__((alias("openat")));
int renameat(int from_dir, const char* from, int to_dir, const char* to) {
    step();
    return real<int (*)(int, const char*, int, const char*)>("renameat")(from_dir, from, to_dir, to);
}
int linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
    step();
    return real<int (*)(int, const char*, int, const char*, int)>("linkat")(from_dir, from, to_dir, to, flags);
}
int unlinkat(int dir, const char* path, int flags) {
    step();
    return real<int (*)(int, const char*, int)>("unlinkat")(dir, path, flags);
}
ssize_t write(int fd, const void* data, size_t n) {
    step();
    return real<ssize_t (*)(int, const void*, size_t)>("write")(fd, data, n);
}
ssize_t pwrite(int fd, const void* data, size_t n, off_t at) {
    step();
    return real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(fd, data, n, at);
}
ssize_t pwrite64(int fd, const void* data, size_t n, off_t at) {
    step();
    return real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64")(fd, data, n, at);
}
int rename(const char* from, const char* to) {
    step();
    return real<int (*)(const char*, const char*)>("rename")(from, to);
}
int link(const char* from, const char* to) {
    step();
    return real<int (*)(const char*, const char*)>("link")(from, to);
}
int unlink(const char* path) {
    step();
    return real<int (*)(const char*)>("unlink")(path);
}
int fchmod(int fd, mode_t mode) {
    step();
    return real<int (*)(int, mode_t)>("fchmod")(fd, mode);
}
int ftruncate(int fd, off_t size) {
    step();
    return real<int (*)(int, off_t)>("ftruncate")(fd, size);
}
int close(int fd) {
    if (fd >= 0 && fd < 4096 && writable_fd[fd]) {
        writable_fd[fd] = false;
        step();
    }
    return real<int (*)(int)>("close")(fd);
}

}  // extern "C"
