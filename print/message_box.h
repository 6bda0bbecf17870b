// The print program's message boxes (warning, error, informational), the
// critical-error screen that write failures of the printer output and file
// layers ask, line input, and small text and screen routines.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int message_max = 300;   // prefix and formatted message
constexpr int format_max = 200;    // the format is cut to this before use

// Boxes with a printf-style format. Outside text (names, file contents, PAK
// texts) is always passed as an argument ("%s"), never as the format.
void warning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void info(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Ends the program through its exit routine with code 0 and no message.
[[noreturn]] void error(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The error box with a plain text: controls become blanks, no formatting.
[[noreturn]] void error_text(const char* text);

// The error box with the message (a full stop added) and, from the start of
// the box's next row, a plain detail such as a file and the system's reason.
[[noreturn]] void error_detail(const char* message, const std::string& detail);

// The format as it is used: cut to 200 characters (never inside a conversion)
// and a full stop added.
std::string cut_format(const char* format);

// A framed box; returns the key (from the accepted string) that closed it.
int message_box(const char* title, const char* text, const char* footer, int colour, int top,
                int bottom, int left, int right, const char* keys);
// Rows (1 to 99) the text takes in a box with these columns.
int wrapped_line_count(const char* text, int left, int right);

// Critical errors: what failed and how.
struct critical_error_info {
    uint16_t device_error = 0;   // bit 15: character device; else low byte = drive (0 = A)
    uint16_t error_code = 0;     // low byte: 0 write-protected ... 13 invalid disk change
    char device_name[9] = {};    // character device name, up to 8 characters
    uint16_t device_attr = 0;
    uint16_t extended_error = 0, error_class = 0, action = 0, locus = 0;
    // What the system said ("No space left on device") and the folder of the
    // file being written, shown under the error's name; empty when unknown.
    std::string reason, folder;
};
enum critical_answer { critical_retry = 1, critical_fail = 3 };

// The full-screen panel "(R)etry (F)ail (Q)uit?"; R and F restore the screen
// and return their answer, Q ends the program through the exit routine.
critical_answer critical_error_screen(const critical_error_info& e);
// Installed by the print menus; until then a write failure fails at once.
void install_critical_error_handler(bool on);
bool critical_error_handler_installed();
// Called by the printer output and file layers when a write fails with errno
// err: asks the critical-error screen when it is installed, else answers fail.
// device is a character device name ("LPT1") or a host path of a file; the
// screen names the folder of that file, or of file_behind, the host file a
// character device writes into (empty for a printer or a spooler).
critical_answer write_failure(int err, bool character_device, const char* device, int drive,
                              const std::string& file_behind = {});
// The name shown for an error code.
const char* critical_error_name(int code);

// Line input. Returns the number of characters typed, or 1 with buf holding
// the single character Esc. buf holds max + 1 bytes.
int input_line(char* buf, int max, int upper, int char_class, int echo_style, const char* allowed);

// Small routines.
void put_text_direct(int row, int col, const char* text, int colour);
void put_text_cursor(int row, int col, const char* text, int colour);
char* fill_string(char* buf, char ch, int n);
// First place of pattern in text (without regard to case unless exact), or null.
const char* find_text(const char* text, const char* pattern, int exact);
int ask_stop();
unsigned bit_mask(int n);
char* controls_to_blanks(char* text);
// Place of the n-th (from 1) occurrence of ch, or -1.
int nth_occurrence(const char* text, char ch, int n);
void cursor_on();
// Size of a host file, -1 when there is none.
int32_t file_size(const std::string& path);
// Free bytes of the file system holding a host path, -1 on error.
int64_t drive_free_bytes(const std::string& path);
void read_cursor_pos(int& row, int& col);
void move_cursor_pos(int row, int col);
