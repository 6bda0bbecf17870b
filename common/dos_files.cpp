#include "common/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "platform/dos.h"
#include "platform/office_file.h"

namespace {

// Ten tries with 50000 microseconds after each failed one: a busy file is given up after about
// half a second.
constexpr int open_tries = 10;
constexpr useconds_t try_pause_us = 50000;

// Gives a zero-based drive number: 'c' (99) becomes 'C' (67) and returns 2, while '5' returns -1.
int drive_of_letter(int letter) {
    if (letter >= 'a' && letter <= 'z') letter -= 32;
    return (letter >= 'A' && letter <= 'Z') ? letter - 'A' : -1;
}

// A path without a drive prefix belongs to the current drive; a prefix that is no letter, as in
// "5:X", gives -1 instead.
int drive_of_path(const char* path) {
    if (path && path[0] && path[1] == ':') return drive_of_letter(static_cast<unsigned char>(path[0]));
    return dos::get_drive();
}

// Take marks this program holds: host lock file -> descriptor with the lock.
std::map<std::string, int> held_marks;

// "/net/DOCS/A.XYD" gives "/net/DOCS/.A.XYD.lck". Without a slash rfind returns npos, and npos + 1
// wraps to 0, so the whole name is still used.
std::string lock_file_of(const std::string& host) {
    size_t slash = host.rfind('/');
    return host.substr(0, slash + 1) + "." + host.substr(slash + 1) + ".lck";
}

// Why the last take failed (take_failed), for the message.
std::string take_failure;

// Opens a file to be locked, for reading and writing when the user may write
// it, else for reading only (writable false): another user's file of the
// office under a umask of 022. -1 with errno.
int open_for_lock(const std::string& host, bool& writable) {
    writable = true;
    int fd = office_file::open(host, O_RDWR | O_NOFOLLOW, 0, 0);
    if (fd >= 0 || errno != EACCES) return fd;
    writable = false;
    return office_file::open(host, O_RDONLY | O_NOFOLLOW, 0, 0);
}

// Whether somebody else (another open of it) holds a lock on the whole file or
// on its first byte; works on a file open for reading only.
bool locked_elsewhere(int fd, off_t length) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_len = length;
    return ::fcntl(fd, F_OFD_GETLK, &fl) != 0 || fl.l_type != F_UNLCK;
}

// Exclusive open: 1 when nobody else has the file open (and it exists), 0 when
// it is missing or stays busy through every try.
int exclusive_open(const dos::resolved& r) {
    for (int attempt = 0; attempt < open_tries; ++attempt) {
        bool writable = true;
        int fd = open_for_lock(r.host, writable);
        if (fd < 0) return 0;
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        bool got = writable ? ::fcntl(fd, F_OFD_SETLK, &fl) == 0 : !locked_elsewhere(fd, 0);
        ::close(fd);
        if (got) return 1;
        ::usleep(try_pause_us);
    }
    return 0;
}

// Set the take mark: lock byte 0 of the companion lock file and keep it.
// take_done, take_held (another holder has it, or this program already does)
// or take_failed (no lock file can be made or locked there).
// The lock file holds no data: it is never written, so a hard link planted
// under its name changes nothing, and a new one is made readable and writable
// by every user of the office whatever the umask, so that each can take it.
int take_mark_at(const std::string& host) {
    std::string lf = lock_file_of(host);
    if (held_marks.count(lf)) return take_held;
    const std::string shown = lf.substr(lf.rfind('/') + 1);
    auto failed = [&](const std::string& why) {
        take_failure = "lock file " + shown + ": " + why;
        return take_failed;
    };
    int fd = office_file::open(lf, O_RDWR | O_CREAT | O_EXCL, 0666, 0);
    bool writable = true;
    if (fd >= 0) {
        ::fchmod(fd, 0666);
    } else if (errno == EEXIST) {
        fd = open_for_lock(lf, writable);
    }
    if (fd < 0) {
        const int e = errno;
        failed(office_file::reason(e));
        return e == EROFS || e == EACCES ? take_unwritable : take_failed;
    }
    if (!writable) {
        // Another user's lock file that only they may write: held, or one
        // that nobody can take until it is removed.
        const bool held = locked_elsewhere(fd, 1);
        ::close(fd);
        return held ? take_held : failed("made by another user and not open to yours (remove it)");
    }
    int err = 0;
    if (!dos::lock_region(fd, 0, 1, true, err)) {
        const int e = errno;
        ::close(fd);
        return err == dos::err::lock_violation ? take_held : failed(std::strerror(e));
    }
    held_marks[lf] = fd;
    return take_done;
}

int take_mark(const std::string& host) { return take_mark_at(host) == take_done ? 1 : 0; }

int clear_mark(const std::string& host) {
    std::string lf = lock_file_of(host);
    auto it = held_marks.find(lf);
    if (it != held_marks.end()) {
        ::close(it->second);
        held_marks.erase(it);
        return 1;
    }
    // Not ours: clear only when no live holder has it.
    bool writable = true;
    int fd = open_for_lock(lf, writable);
    if (fd < 0) return 1;
    const bool free_now = !locked_elsewhere(fd, 1);
    ::close(fd);
    return free_now ? 1 : 0;
}

// Devices are refused. The exclusive open comes before freeing as well as taking, so a file still
// held open under a lock cannot be freed either.
int mark(const char* path, bool take, bool any_drive = false) {
    dos::resolved r;
    if (dos::resolve(path, r) != 0 || !r.device.empty()) return 0;
    if (!any_drive && !is_shared_drive('A' + r.drive)) return dos::exists(path) ? 1 : 0;
    if (!exclusive_open(r)) return 0;
    return take ? take_mark(r.host) : clear_mark(r.host);
}

// One search at a time: a new find_first_file replaces the state of the listing before it.
dos::find_state find_search;

int found_name(int error, const dos::find_entry& e, char* name) {
    // Twelve characters are an 8.3 name with its dot; with the closing zero that fills the 13
    // bytes a caller must supply.
    if (error || e.name.size() > 12) {
        name[0] = 0;
        return 0;
    }
    std::memcpy(name, e.name.c_str(), e.name.size() + 1);
    return 1;
}

}  // namespace

int is_remote_drive(int letter) {
    int d = drive_of_letter(letter);
    // An unknown drive counts as remote, so that the lock test decides.
    if (d < 0 || !dos::drive_mapped(d)) return 1;
    return dos::drive_shared(d) ? 1 : 0;
}

// Finds out by trying: makes a temporary file on the drive, locks its first byte, then unlocks,
// closes and removes it. Where creation is denied no trial is possible, and the drive counts as
// able to lock.
int drive_can_lock(int letter) {
    int d = drive_of_letter(letter);
    if (d < 0) return 0;
    std::string dir = std::string(1, static_cast<char>('A' + d)) + ":";
    std::string name;
    int err = 0;
    int fd = dos::create_temp(dir, name, err);
    if (fd < 0) return err == dos::err::access_denied ? 1 : 0;
    bool locked = dos::lock_region(fd, 0, 1, true, err);
    if (locked) dos::unlock_region(fd, 0, 1, err);
    dos::close(fd, err);
    dos::remove(name, err);
    return locked ? 1 : 0;
}

// The remote test comes first, so a local drive never gets the temporary file of the lock test.
int is_shared_drive(int letter) { return is_remote_drive(letter) && drive_can_lock(letter) ? 1 : 0; }

int32_t free_bytes_on_drive(int letter) {
    int d = drive_of_letter(letter);
    if (d < 0) return -1;
    dos::disk_space ds;
    int err = 0;
    if (!dos::get_disk_space(d, ds, err)) return -1;
    // Saturation keeps the value within int32_t, so a negative result can only mean failure.
    return static_cast<int32_t>(dos::saturate32(ds.free_bytes));
}

int mark_file_taken(const char* path) { return mark(path, true); }

const char* take_failure_reason() { return take_failure.c_str(); }

int take_for_session(const char* path) {
    dos::resolved r;
    if (dos::resolve(path, r) != 0 || !r.device.empty() || r.host.empty()) {
        take_failure = std::string(path) + ": no such file or folder";
        return take_failed;
    }
    const std::string lf = lock_file_of(r.host);
    if (held_marks.count(lf)) return take_done;
    return take_mark_at(r.host);
}

void free_session_take(const char* path) {
    dos::resolved r;
    if (dos::resolve(path, r) != 0 || r.host.empty()) return;
    auto it = held_marks.find(lock_file_of(r.host));
    if (it == held_marks.end()) return;
    ::close(it->second);
    held_marks.erase(it);
}
int mark_file_free(const char* path) { return mark(path, false); }
int mark_file_taken_any_drive(const char* path) { return mark(path, true, true); }
int mark_file_free_any_drive(const char* path) { return mark(path, false, true); }

void release_all_marks() {
    for (auto& [lf, fd] : held_marks) ::close(fd);
    held_marks.clear();
}

int file_create(int& ok, const char* path) {
    int err = 0;
    int h = dos::create(path, err);
    ok = h >= 0;
    if (ok && is_shared_drive('A' + drive_of_path(path))) {
        // A new shared file starts out taken.
        dos::resolved r;
        if (dos::resolve(path, r) == 0) take_mark(r.host);
        // This lock stays with the handle, so close the file before calling mark_file_free on it.
        dos::lock_region(h, 0, 0, false, err);
    }
    return h;
}

int file_open_rw(int& ok, const char* path) {
    int err = 0;
    int h = dos::open(path, dos::open_mode::read_write, err);
    ok = h >= 0;
    // On a shared drive an open handle keeps other stations' exclusive opens out.
    if (ok && dos::drive_shared(drive_of_path(path))) dos::lock_region(h, 0, 0, false, err);
    return h;
}

void file_close(int& ok, int handle) {
    int err = 0;
    ok = dos::close(handle, err);
}

// At the end of the file this returns 0 with ok 1; an error also returns 0 but with ok 0, so
// callers must look at ok.
unsigned file_read(int& ok, int handle, void* buffer, unsigned count) {
    int err = 0;
    long n = dos::read(handle, buffer, count, err);
    ok = n >= 0;
    return n > 0 ? static_cast<unsigned>(n) : 0;
}

unsigned file_read_far(int& ok, int handle, void* buffer, unsigned count) {
    return file_read(ok, handle, buffer, count);
}

unsigned file_write(int& ok, int handle, const void* buffer, unsigned count) {
    if (count == 0) {
        // DOS would cut the file at this point; here nothing is written.
        ok = 1;
        return 0;
    }
    int err = 0;
    long n = dos::write(handle, buffer, count, err);
    // A short write is a failure, yet the count is still returned: 6 of 10 bytes written gives 6
    // with ok 0.
    ok = n >= 0 && static_cast<unsigned long>(n) == count;
    return n > 0 ? static_cast<unsigned>(n) : 0;
}

unsigned file_write_far(int& ok, int handle, const void* buffer, unsigned count) {
    return file_write(ok, handle, buffer, count);
}

void file_truncate(int& ok, int handle, uint32_t offset) {
    int err = 0;
    // A failed seek skips the truncation, leaving the length as it was.
    ok = dos::seek(handle, offset, 0, err) >= 0 && dos::truncate(handle, offset, err);
}

int32_t file_seek(int& ok, int handle, int32_t offset, int origin) {
    int err = 0;
    int64_t pos = dos::seek(handle, offset, origin, err);
    // A position beyond 0x7FFFFFFF does not fit the result and is reported as a failure, although
    // the seek itself has been done.
    ok = pos >= 0 && pos <= 0x7FFFFFFF;
    return ok ? static_cast<int32_t>(pos) : -1;
}

int find_first_file(const char* pattern, char* name) {
    dos::find_entry e;
    int error = dos::find_first(pattern, 0x27, find_search, e);
    return found_name(error, e, name);
}

int find_next_file(char* name) {
    dos::find_entry e;
    int error = dos::find_next(find_search, e);
    return found_name(error, e, name);
}
