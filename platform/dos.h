// DOS file names over host directories: the drive map (drive letter -> host
// folder, with a per-drive shared flag), the current drive and the current
// directory of each drive, resolution of DOS names to host paths, handles,
// attributes, find first/next with 8.3 wildcards, free space, record locks and
// unique temporary files. Errors are DOS error codes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// DOS error codes returned by the operations below.
namespace err {
constexpr int none = 0, invalid_function = 1, file_not_found = 2, path_not_found = 3,
              too_many_open = 4, access_denied = 5, invalid_handle = 6, no_memory = 8,
              invalid_drive = 15, no_more_files = 18, sharing_violation = 32,
              lock_violation = 33, file_exists = 80;
}

// File attribute bits.
namespace attr {
constexpr int read_only = 0x01, hidden = 0x02, system = 0x04, volume = 0x08,
              directory = 0x10, archive = 0x20;
}

struct drive_entry {
    std::string host;          // host folder of the drive's root; empty: not mapped
    bool shared = false;       // a network folder that several stations use
    std::string cwd = "\\";    // current directory on the drive, "\" or "\DIR\SUB"
};

// The whole DOS view of one program: 26 drives and the current drive.
struct state {
    drive_entry drives[26];
    int current = 2;   // 0 = A
};
state& current_state();
// Forget every mapping (tests).
void reset();

// Map a drive (letter either case) onto a host folder.
bool map_drive(char letter, std::string_view host, bool shared);
bool drive_mapped(int drive);
bool drive_shared(int drive);
const std::string& drive_host(int drive);

// The drive map and current directories as one text, for the environment of a
// child program (ZUNDER_DRIVES), and back.
std::string export_state();
bool import_state(std::string_view text);
// Take the state from ZUNDER_DRIVES when the variable is set; returns whether it was.
bool init_from_environment();

// Current drive (0 = A) and per-drive current directory (DOS services 19h,
// 0Eh, 47h, 3Bh).
int get_drive();
bool set_drive(int drive);
// Current directory of a drive as "\DIR\SUB" ("\" at the root).
std::string get_cwd(int drive);
int change_dir(std::string_view path);   // error code
// Called after the current drive or a current directory changed.
using cwd_observer = void (*)();
void set_cwd_observer(cwd_observer f);

// Device names that DOS recognises in any directory and with any extension.
// Returns the device's name ("PRN", "LPT1", ...) or an empty view.
std::string_view device_name(std::string_view path);

// Where the loader's printer device map sends a device (ZUNDER_PRINTERS, one
// line per device "NAME<TAB>kind<TAB>target", then "<TAB>utf8" for a device
// that takes UTF-8 text): kind "file" (a DOS file name, appended to), "device"
// (a host device node) or "command" (a spooler's argument vector, split on
// blanks). False when the device is not mapped.
struct printer_target {
    std::string kind;
    std::string target;
    bool utf8 = false;   // code page 437 bytes go out as UTF-8
};
bool printer_device_target(std::string_view device, printer_target& out);

// A DOS name resolved onto the host.
struct resolved {
    int drive = -1;
    std::string dos;      // "C:\DIR\FILE.EXT", as far as it was given
    std::string host;     // host path
    std::string device;   // set when the name is a device; host is then empty
};
// Resolve a DOS name: '\' or '/' separators, "X:" prefix or the current drive,
// relative to the drive's current directory, "." and ".." (never above the
// root), each existing component matched without regard to case, new names kept
// as spelled. Returns an error code.
int resolve(std::string_view path, resolved& out);
// The DOS path of the current directory of the current drive, "C:\DIR\".
std::string current_dos_dir();

// Handles (host file descriptors). Opening a device name is refused with
// access_denied: devices belong to the printer layer.
namespace open_mode { constexpr int read = 0, write = 1, read_write = 2; }
int open(std::string_view path, int mode, int& error);   // -1 on failure
// Why the last open or create failed when the file was refused (a link of
// somebody else's, not a regular file, too large: an office_file refusal, for
// office_file::reason); 0 when it was not refused.
int open_refusal();
int create(std::string_view path, int& error);          // create or truncate
int create_new(std::string_view path, int& error);      // fails when it exists
bool close(int handle, int& error);
long read(int handle, void* buffer, size_t count, int& error);
long write(int handle, const void* buffer, size_t count, int& error);
// DOS critical errors: a write that fails for a reason of the device itself
// (write-protected, not ready, write fault) asks the installed handler, as
// DOS asked its critical-error handler; it answers retry (the write is tried
// again) or fail (the error goes back to the caller). Without one it fails.
constexpr int critical_retry = 1, critical_fail = 3;
using critical_handler = int (*)(int host_errno, int drive);   // drive 0 = A, -1 unknown
void set_critical_handler(critical_handler h);
critical_handler get_critical_handler();
bool is_critical_errno(int host_errno);
// origin 0 start, 1 current, 2 end; returns the new position or -1.
int64_t seek(int handle, int64_t offset, int origin, int& error);
bool truncate(int handle, int64_t length, int& error);
bool remove(std::string_view path, int& error);
bool rename(std::string_view from, std::string_view to, int& error);
bool exists(std::string_view path);       // a file
bool exists_dir(std::string_view path);   // a directory
// Attributes: read-only, directory, archive. -1 on failure.
int get_attributes(std::string_view path, int& error);
bool set_read_only(std::string_view path, bool on, int& error);

// Record locks (service 5Ch) on open file descriptions: they hold between
// processes and, on a network file system, between machines.
bool lock_region(int handle, int64_t offset, int64_t length, bool exclusive, int& error);
bool unlock_region(int handle, int64_t offset, int64_t length, int& error);

// A uniquely named new file in a directory (service 5Ah); the name is returned
// as a DOS path.
int create_temp(std::string_view dir, std::string& dos_name, int& error);

// Free space (service 36h) in 64 bits, and the same saturated for 32-bit fields.
struct disk_space {
    uint64_t free_bytes = 0;
    uint64_t cluster_bytes = 0;
    uint64_t free_clusters = 0;
};
bool get_disk_space(int drive, disk_space& out, int& error);
inline uint32_t saturate32(uint64_t v) { return v > 0x7FFFFFFFu ? 0x7FFFFFFFu : static_cast<uint32_t>(v); }

// DOS 8.3 names: an 11-byte FCB form ("NAME    EXT") for names and patterns.
bool to_fcb_name(std::string_view name, char out[11], bool pattern);
bool is_dos_name(std::string_view name);
bool wildcard_match(std::string_view pattern, std::string_view name);

// Find first/next (services 4Eh/4Fh): entries of one directory whose names are
// valid 8.3 names matching the pattern, upper case, sorted; directories only
// when the attribute mask asks for them.
struct find_entry {
    std::string name;
    int attributes = 0;
    int64_t size = 0;
};
struct find_state {
    std::vector<find_entry> entries;
    size_t next = 0;
};
int find_first(std::string_view pattern, int attribute_mask, find_state& s, find_entry& found);
int find_next(find_state& s, find_entry& found);

}  // namespace dos
