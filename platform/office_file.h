// Writing files in a folder that other people can write to (the office). A
// file is written only when it is a regular file or is created new: a symbolic
// link or a device planted under its name is refused, never followed. A file
// that is replaced is written beside it under a new name and renamed over it.
#pragma once
#include <dirent.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace office_file {

// errno of a refusal: the name is a symbolic link (or one owned by somebody
// else than the user or root), not a regular file, or larger than its kind of
// file may be.
constexpr int refused_link = ELOOP;
constexpr int refused_kind = EINVAL;
constexpr int refused_size = EOVERFLOW;
// Whether an errno is one of the refusals above.
bool is_refusal(int err);
// The reason of a refusal for a message ("a link owned by another user" ...);
// strerror's text for any other errno.
const char* reason(int err);

// The largest file of each kind the programs read.
namespace largest {
constexpr off_t settings = off_t(1) << 20;    // zunder.cfg and the like
constexpr off_t table = off_t(16) << 20;      // print packages, maps, queues, help
constexpr off_t report = off_t(64) << 20;     // reports, addenda, documents, scraps, blocks
constexpr off_t any = off_t(256) << 20;       // what is not named above
}  // namespace largest

// The one opener of every file in the office, to read or to write (open(2)
// flags). A symbolic link, in a folder's place or as the last name, is
// followed only when the user or root owns it; O_CREAT or O_NOFOLLOW in flags:
// a link as the last name is never followed. What is opened is a regular file
// (a FIFO, a device or a folder is refused without waiting on it) of at most
// max_size bytes (0: no bound). -1 with errno (a refusal above) on failure.
int open(const std::string& path, int flags, mode_t mode = 0666, off_t max_size = largest::any);
// The same as a read-only stdio stream ("rb"); null with errno.
std::FILE* fopen_read(const std::string& path, off_t max_size);
// The files open() refused since the last call, each once a run (a
// program tells the user of them: a reader that finds no file otherwise
// goes on as if there were none).
std::vector<std::string> take_refusals();
// Drops the kept refusal of path: a message of the program has told it.
void forget_refusal(const std::string& path);

// The whole of a file opened as open() does, into text; false with errno.
bool read_whole(const std::string& path, std::string& text, off_t max_size);
// Its first bytes (at most n) of a file of at most max_size bytes, into
// text; false with errno.
bool read_start(const std::string& path, std::string& text, size_t n, off_t max_size);
// Whether the commands a file holds may be run: empty when the file, and each
// folder above it up to office (the office folder), can be changed by nobody
// but the user, root or the office folder's owner (owned by one of them, no
// write bit for others, none for the group unless the user is its only
// member); a folder that only its owner can enter keeps what lies below it
// private, and a sticky folder lets nobody else replace what is in it. Else what lets somebody else change it and how to mend that.
std::string command_file_refusal(const std::string& file, const std::string& office);
// Removes a file's name, in its folder reached as open() reaches it (never
// through another user's link); -1 with errno.
int remove(const std::string& path);
// A folder's listing (opendir), the folder reached as open() reaches it;
// null with errno (a refusal is kept for the user as open()'s are).
DIR* open_dir(const std::string& dir);
// Gives a file a new name that nobody has (never over an existing file): a
// hard link and the old name removed, else (folders, file systems without
// hard links) a rename after a look; both folders reached as open() reaches
// them. -1 with errno (EEXIST: the new name is taken).
int rename_new(const std::string& from, const std::string& to);
// The folder path leads to (not followed through a link that somebody else
// owns), opened O_PATH for the *at calls; -1 with errno.
int open_folder(const std::string& dir);

// Opens a file for appending (created with mode when missing). -1 with errno
// on failure.
int open_append(const std::string& path, mode_t mode = 0666);
// The same for a file every user of the office appends to (a printer's output
// file): one made new is readable and writable by its group whatever the
// umask (others as the umask says), so that colleagues print into it too.
int open_append_shared(const std::string& path);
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
