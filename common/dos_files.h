// Shared drives and the thin file operations on DOS handles: each operation
// fills an ok flag (1 when the service reported no error) and never ends the
// program. A file taken for changing on a shared drive carries a take mark:
// a record lock held on a companion lock file beside it, so the mark excludes
// other processes and stations for real, and vanishes with a holder that died.
#pragma once
#include <cstdint>

// Drive tests; the letter may be either case.
int is_shared_drive(int letter);
int is_remote_drive(int letter);
int drive_can_lock(int letter);
// Free bytes, saturated at 0x7FFFFFFF; -1 for a letter outside A..Z or a drive
// that cannot be asked.
int32_t free_bytes_on_drive(int letter);

// Take and free a shared file: 1 when the mark was set (cleared), 0 when another
// station has the file taken or open (after ten tries with a short pause), the
// file does not exist, or the mark cannot be set. Off a shared drive: 1 when
// the file exists.
int mark_file_taken(const char* path);
int mark_file_free(const char* path);
// The same mark on any drive, shared or not: two programs on one machine
// (a second window, a second user) exclude each other as two stations do.
int mark_file_taken_any_drive(const char* path);
int mark_file_free_any_drive(const char* path);
// Drop every take mark this program holds (its end).
void release_all_marks();

// Take a file for a whole session (a report while a program edits it or
// rewrites it): the same take mark, on every drive whatever its shared
// setting, without the exclusive open, so readers of the file are not kept
// out. take_done (also when this program holds it already), take_held when
// another program or station holds it, take_failed when no mark can be made
// there (a lock file planted as a link, another user's lock file, a file
// system without locks), take_unwritable when the folder cannot be written at
// all (so neither can the file be saved).
enum take_result { take_unwritable = -2, take_failed = -1, take_held = 0, take_done = 1 };
int take_for_session(const char* path);
// What made the last take fail (take_failed): the lock file and why.
const char* take_failure_reason();
// Let go of a session take (nothing when this program does not hold it).
void free_session_take(const char* path);

int file_create(int& ok, const char* path);
int file_open_rw(int& ok, const char* path);
void file_close(int& ok, int handle);
unsigned file_read(int& ok, int handle, void* buffer, unsigned count);
unsigned file_read_far(int& ok, int handle, void* buffer, unsigned count);
unsigned file_write(int& ok, int handle, const void* buffer, unsigned count);
unsigned file_write_far(int& ok, int handle, const void* buffer, unsigned count);
void file_truncate(int& ok, int handle, uint32_t offset);
int32_t file_seek(int& ok, int handle, int32_t offset, int origin);
// Find first and next with attributes 27h: the found name (at least 13 bytes)
// and 1, or an empty name and 0.
int find_first_file(const char* pattern, char* name);
int find_next_file(char* name);
