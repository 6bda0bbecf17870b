// The printer devices of DOS on the host: PRN, LPT1-3, AUX, COM1-2 and CON go
// where the loader's device map sends them: appended to a file (the default,
// in the office's output folder), written to a device node, or fed through a
// pipe to a spooler command started with an argument vector (never a shell).
#pragma once
#include <string>
#include <string_view>
#include <sys/types.h>
#include <termios.h>

namespace printer_devices {

// One of the eight device names, compared without regard to case.
bool is_device_name(std::string_view name);

// Where a device goes: "file" with a DOS name, "device" with a host node, or
// "command" with the spooler's words.
struct route {
    std::string kind;
    std::string target;
    bool utf8 = false;   // the device takes UTF-8 text
};
// The route of a device: the map's entry, else the file OUTPUT\<NAME>.TXT on
// drive C (the office's output folder).
route route_of(std::string_view device);

// An open device.
struct sink {
    int fd = -1;
    pid_t spooler = -1;   // the spooler's process while it runs
    bool tty = false;
    bool raw = false;
    termios cooked{};     // the terminal's mode before raw mode
    std::string shown;    // host path or command, for messages
    bool utf8 = false;    // code page 437 bytes from 0x80 up go out as UTF-8
    off_t job_start = -1; // a file's size when it was opened
    int said_fd = -1;     // where a spooler's output and errors go
    std::string said;     // what it wrote there, on one line, after close
};

// The host path of a DOS file name taken as a plain file, even when its name
// looks like a device ("LPT1.TXT"): the folder resolved, the last name matched
// without regard to case or kept as it is spelled. False when the folder is not there.
bool file_host_path(std::string_view dos_name, std::string& host);

// Opens the device; false with errno-style err when it cannot be.
bool open(std::string_view device, sink& s, int& err);
// Writes every byte (for a UTF-8 device, bytes from 0x80 up as the UTF-8 of
// their code page 437 glyph; printer controls below 0x80 as they are); false
// with err on a failure (a spooler that went away gives EPIPE).
bool write_all(sink& s, const void* data, size_t n, int& err);
// Closes it; for a spooler, waits for it and keeps the start of what it
// wrote (its standard output and error, never shown on the terminal) in said:
// false when it ended with an error.
bool close(sink& s, int& err);
// Takes a file back to its size when it was opened, so that a job that could
// not be finished leaves nothing behind; other targets: nothing.
void cut_job(sink& s);
// Raw and cooked mode of a terminal device; other targets need none (true).
bool set_raw(sink& s, bool raw);

}  // namespace printer_devices
