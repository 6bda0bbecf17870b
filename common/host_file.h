// Files of the report store on the host: one place that opens a host path, a
// writer and a reader that tests can make fail, the free space of a path's file system and
// private directories for temporary files.
#pragma once
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace host_file {

// An owned file descriptor, closed when it goes out of scope.
struct unique_fd {
    int fd = -1;
    unique_fd() = default;
    explicit unique_fd(int f) : fd(f) {}
    unique_fd(const unique_fd&) = delete;
    unique_fd& operator=(const unique_fd&) = delete;
    unique_fd(unique_fd&& o) noexcept : fd(o.fd) { o.fd = -1; }
    unique_fd& operator=(unique_fd&& o) noexcept;
    ~unique_fd();
    explicit operator bool() const { return fd >= 0; }
    // Close now; false when the close reports an error.
    bool close();
};

// Open a host path (open(2) flags; never follows a final symbolic link when
// creating). Every file of the report store is opened here.
unique_fd open_path(const std::string& path, int flags, mode_t mode = 0600);

// Create a new file beside path (same directory, a name nobody has,
// "<path>.<pid>-<n>~"), mode 0600, for writing; its path goes to temp_path.
// The file is locked for as long as its descriptor, or a duplicate of it, is
// open, so that it is known for a work file of a live program.
unique_fd create_beside(const std::string& path, std::string& temp_path);
// Create path exclusively (flags: the access mode) with its lock already held:
// the file is made and locked under a passing name and only then renamed to
// path, so that a clean-up never finds it unlocked and takes it for a dead
// program's.
unique_fd create_locked(const std::string& path, int flags, mode_t mode = 0600);

// Lock an open file for as long as its open file description lives (between
// processes and, on a network folder, between machines); false when the file
// system cannot lock or someone else holds it.
bool hold_lock(int fd);
// Remove from dir what programs that no longer run left there: the copies
// beside a file (create_beside) and the private directories (make_private_dir,
// or another kind named by prefix and its lock file) whose lock nobody holds;
// the passing names of create_locked whose lock nobody holds (taken while
// this lock is held), the private directories without their lock file once
// they are past the moment of their making; and a
// claimed file (claim_work_file) whose claim is dead and which nobody has
// written since. Files and folders of a live program, here or on another
// machine, stay.
void remove_dead_work_files(const std::string& dir);
void remove_dead_folders(const std::string& parent, std::string_view prefix, std::string_view lock_name);

// A file that stands at its own name while a program uses it as a work file
// (other programs read it while the program runs) is claimed: beside it a
// locked file ("<path>.run.<pid>-<n>~") records which file it is. Released,
// the claim goes and the file stays; a claim left by a killed program takes
// the file with it in the next clean-up, unless the file was written since.
struct work_claim {
    unique_fd fd;
    std::string path;
};
bool claim_work_file(const std::string& path, work_claim& claim);
void release_work_claim(work_claim& claim);

// The mode of a file that takes the place of path: the old file's, else what
// a newly created file gets.
mode_t replacement_mode(const std::string& path);

// Write every byte at the current offset (or at an offset for write_at);
// false on any error or short write.
bool write_all(int fd, const void* data, size_t n);
bool write_at(int fd, const void* data, size_t n, off_t offset);
// Read up to n bytes at an offset; the count read, -1 on error.
ssize_t read_at(int fd, void* data, size_t n, off_t offset);

// Tests: every write of the report store goes through this function.
using write_fn = ssize_t (*)(int fd, const void* data, size_t n, off_t offset);
void set_writer(write_fn f);   // null: the real pwrite
// Tests: every read_at goes through this function.
using read_fn = ssize_t (*)(int fd, void* data, size_t n, off_t offset);
void set_reader(read_fn f);   // null: the real pread

// Free space of the file system holding a path: available clusters and the
// cluster size in bytes. False when it cannot be measured.
struct space {
    uint64_t clusters = 0;
    uint64_t cluster_size = 0;
    uint64_t bytes() const { return clusters * cluster_size; }
};
using space_fn = bool (*)(const std::string& path, space& out);
bool free_space(const std::string& path, space& out);
void set_space_source(space_fn f);   // null: statvfs

// The directory part of a path ("." when it has none) and its last component.
std::string directory_of(std::string_view path);
std::string_view name_of(std::string_view path);

// A directory that only a private subdirectory may be made in: a directory
// owned by us or by root that nobody else can write to, or that has the
// sticky bit so nobody can rename what we made in it.
bool safe_parent(const std::string& dir);
// Make a new directory inside parent, mode 0700, with a name nobody had
// before ("rpt-XXXXXX"), holding the locked file "owner" while this program
// runs; empty on failure. remove_private_dir removes it with what it holds.
std::string make_private_dir(const std::string& parent);
void remove_private_dir(const std::string& dir);

}  // namespace host_file
