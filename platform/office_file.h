// Writing files in a folder that other people can write to (the office). A
// file is written only when it is a regular file or is created new: a symbolic
// link or a device planted under its name is refused, never followed. A file
// that is replaced is written beside it under a new name and renamed over it.
#pragma once
#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace office_file {

// errno of a refusal: the name is a symbolic link, or not a regular file.
constexpr int refused_link = ELOOP;
constexpr int refused_kind = EINVAL;
// Whether an errno is one of the refusals above.
bool is_refusal(int err);

// Opens a file for appending (created with mode when missing). -1 with errno
// on failure.
int open_append(const std::string& path, mode_t mode = 0666);
// The same as a stdio stream ("ab"); null with errno.
std::FILE* fopen_append(const std::string& path);
// Opens an existing regular file for reading and writing in place ("r+b");
// null with errno.
std::FILE* fopen_update(const std::string& path);

// Work files that a clean-up of dead programs must never take for a dead
// program's: each is locked (an open-file-description lock, held for as long
// as its descriptor or a duplicate of it is open) before it carries its name.
// hold_lock locks an open file; false when the file system cannot lock or
// someone else holds it.
bool hold_lock(int fd);
// Creates path exclusively (flags: the access mode) with its lock already
// held: made and locked under a passing name, then renamed to path. -1 with
// errno on failure (EEXIST when path exists).
int create_locked(const std::string& path, int flags, mode_t mode = 0600);
// A new locked file beside path under a name nobody has,
// "<path>.<pid>-<n>~", its name in temp_path; -1 with errno on failure.
int create_beside(const std::string& path, std::string& temp_path, int flags, mode_t mode = 0600);

// A file being replaced: begin() makes the new file beside the old one,
// commit() renames it over the old one once every byte is written; a
// replacement neither committed nor begun again is removed.
struct replacement {
    std::string path;   // the file replaced
    std::string temp;   // the new file while it is written
    std::FILE* file = nullptr;

    replacement() = default;
    replacement(const replacement&) = delete;
    replacement& operator=(const replacement&) = delete;
    ~replacement() { abandon(); }

    // False with errno: a refusal, or the new file could not be made.
    bool begin(const std::string& target);
    // Flushes, closes and renames; false with errno (the old file is left as it was).
    bool commit();
    void abandon();
};

}  // namespace office_file
