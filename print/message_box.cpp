/*
 * Shows messages in boxes over the text screen, asks what to do after a failed write, and holds
 * small helpers for keyed input, screen text, strings and file sizes. A message is formatted into
 * a bounded buffer, its wrapped rows are counted to size the box, and the box is drawn, answered
 * and taken away again, with the cursor put back. Errors then go on to the program's exit routine.
 * Write failures reach the retry panel only while the handler is installed; otherwise they count
 * as failed at once.
 */
#include "print/message_box.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/console.h"
#include "common/keyboard.h"
#include "common/memory.h"
#include "platform/dos.h"
#include "platform/keys.h"
#include "platform/session.h"
#include "platform/video.h"

namespace {

// What sets the three sorts of message apart. overflow is printed as plain text when a message
// does not fit, and keys lists the accepted characters, the first of which also serves when input
// has ended.
struct box_kind {
    const char* prefix;
    const char* title;
    const char* overflow;
    int colour;
    const char* keys;
};
constexpr box_kind warning_box{"WARNING: ", " Warning Message ", "warning() err_msgx overflow! Hit RETURN.", 9,
                               "\r\x16"};
constexpr box_kind error_box{"ERROR: ", " Error Message ", "error() err_msgx overflow! Hit RETURN.", 10,
                             "\r\x16"};
constexpr box_kind info_box{"INFORMATIONAL: ", " Informational Message ",
                            "info() err_msgx overflow! Hit RETURN.", 7, "\r"};
constexpr const char* footer = " Press RETURN to continue ";

// The run-time exit of a message that does not fit: no exit routine, no slot.
[[noreturn]] void overflow_exit(const box_kind& kind) {
    session::end();
    std::fputs("\n\a", stdout);
    std::fputs(kind.overflow, stdout);
    // The text has no line end, so without the flush it could stay in the buffer while the program
    // waits for a key.
    std::fflush(stdout);
    keys::read_key_word();
    std::exit(1);
}

void show_box(const box_kind& kind, const char* message) {
    // A copy is needed because controls_to_blanks changes its text in place.
    char text[message_max + 1];
    std::snprintf(text, sizeof text, "%s", message);
    controls_to_blanks(text);
    int row, col;
    read_cursor_pos(row, col);
    move_cursor_pos(10, 5);
    // The count must use the same left and right columns as the box. Its text rows are 11 to n +
    // 10, so the bottom border is row n + 11: two rows of text give a bottom of 13.
    const int n = wrapped_line_count(text, 5, 74);
    message_box(kind.title, text, footer, kind.colour, 10, n + 11, 5, 74, kind.keys);
    move_cursor_pos(row, col);
}

// Cuts the format, not the finished text, to its limit; long arguments can therefore still make
// the message too long, which ends the program.
void box_v(const box_kind& kind, const char* format, va_list ap) {
    const std::string used = cut_format(format);
    char message[message_max + 1];
    const int plen = std::snprintf(message, sizeof message, "%s", kind.prefix);
    va_list copy;
    va_copy(copy, ap);
    // vsnprintf returns the length the whole text would need and writes no more than the buffer
    // holds, so the sum below detects an overflow without one having happened. A message of
    // exactly message_max characters still fits.
    const int n = std::vsnprintf(message + plen, sizeof message - static_cast<size_t>(plen), used.c_str(), copy);
    va_end(copy);
    if (n < 0 || plen + n > message_max) overflow_exit(kind);
    show_box(kind, message);
}

// Where a row of a box ends: the count of characters written from text,
// cutting before a blank unless this is the last row.
int row_length(const char* text, int w, bool last_row) {
    const int rest = static_cast<int>(std::strlen(text));
    if (rest < w || last_row) return rest < w ? rest : w;
    // The search starts at index w, one past a full row, so a blank there lets all w characters
    // stand. It stops at 1, which keeps a leading blank from giving an empty row. A word longer
    // than the row is cut at w.
    for (int k = w; k >= 1; --k)
        if (text[k] == ' ') return k;
    return w;
}

// Tests c for zero before strchr, because strchr would find the closing zero byte of the list and
// accept it. Class 0 takes its characters from allowed; an unknown class accepts nothing.
bool in_class(int c, int char_class, const char* allowed) {
    static constexpr const char* class1 = "$&#%'()-@^{}~`!_";
    const bool base = is_letter(c) || is_digit(c) || (c && std::strchr(class1, c));
    switch (char_class) {
    case 0: return c && allowed && std::strchr(allowed, c);
    case 1: return base;
    case 2:
    case 4: return is_printable(c);
    case 3: return base || (c && std::strchr("\\:.*?", c));
    case 5: return base || (c && std::strchr("*?", c));
    case 6: return base || (c && std::strchr("\\:.", c));
    default: return false;
    }
}

bool handler_on = false;

// Adapts the panel to the DOS layer: a negative drive means the current one, and every answer but
// retry becomes fail. With an empty path the panel shows no folder.
int dos_write_failure(int err, int drive) {
    const int d = drive < 0 ? dos::get_drive() : drive;
    return write_failure(err, false, "", d) == critical_retry ? dos::critical_retry : dos::critical_fail;
}

}  // namespace

std::string cut_format(const char* format) {
    std::string out;
    if (!format) return ".";
    const size_t len = std::strlen(format);
    size_t keep = len < format_max ? len : format_max;
    // Never cut inside a conversion: find the conversion that straddles the cut.
    for (size_t i = 0; i < keep; ++i) {
        if (format[i] != '%') continue;
        // Steps over flags, width, precision and length to the conversion's letter. With the % at
        // index 10, its letter at 14 and a cut at 12, keep falls back to 10; half a conversion
        // would otherwise swallow the added full stop and misread its argument.
        size_t j = i + 1;
        while (j < len && std::strchr("-+ #0", format[j])) ++j;
        while (j < len && (is_digit(format[j]) || format[j] == '*' || format[j] == '.')) ++j;
        while (j < len && std::strchr("hlLqjzt", format[j])) ++j;
        if (j >= len) {   // a conversion without its letter: drop it
            keep = i;
            break;
        }
        if (j + 1 > keep) {
            keep = i;
            break;
        }
        // Going on behind the letter also keeps the second % of "%%" from being taken for a new
        // conversion.
        i = j;
    }
    out.assign(format, keep);
    // The full stop is added to uncut formats too, so callers leave it off. The result can be one
    // character longer than format_max.
    out += '.';
    return out;
}

void warning(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    box_v(warning_box, format, ap);
    va_end(ap);
}

void info(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    box_v(info_box, format, ap);
    va_end(ap);
}

// The exit routine gets an empty message because the box has already shown the text.
void error(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    box_v(error_box, format, ap);
    va_end(ap);
    exit_with_message(0, "");
}

// For finished text: a percent sign in it is not read as a conversion, no full stop is added and
// the limit for formats does not apply. Null counts as empty.
void error_text(const char* text) {
    char message[message_max + 1];
    const int n = std::snprintf(message, sizeof message, "%s%s", error_box.prefix, text ? text : "");
    if (n < 0 || n > message_max) overflow_exit(error_box);
    show_box(error_box, message);
    exit_with_message(0, "");
}

void error_detail(const char* message, const std::string& detail) {
    // The first part is filled with blanks to the box's width, so that the
    // detail begins a row of its own.
    constexpr size_t width = 74 - 5 - 1;
    std::string text = std::string(error_box.prefix) + (message ? message : "") + ".";
    // A first part of 30 characters gets 38 blanks. row_length then looks back from index 68, cuts
    // at the blank at 67, and message_box skips that blank, so the detail starts the next row. A
    // first part of 68 or more gets just one blank.
    text.append(text.size() < width ? width - text.size() : 1, ' ');
    text += detail;
    // A long detail loses its end here instead of ending the program with the overflow text.
    if (text.size() > static_cast<size_t>(message_max)) text.resize(static_cast<size_t>(message_max));
    show_box(error_box, text.c_str());
    exit_with_message(0, "");
}

// Draws the box, waits for one of keys and returns it, with the screen underneath restored. The
// rows and columns given are those of the border, and keys must hold at least one character.
int message_box(const char* title, const char* text, const char* foot, int colour, int top, int bottom,
                int left, int right, const char* keys) {
    const rect_tlbr r{top, left, bottom, right};
    save_window(r);
    clear_window(colour, top, left, bottom, right);
    draw_box(r);
    put_text_centred(top, title, 0);
    put_text_centred(bottom, foot, 8);
    const int w = right - left - 1;
    const char* p = text ? text : "";
    // The last row is filled to the full width without looking for a blank; text that is left
    // after it is not shown.
    for (int row = top + 1; row <= bottom - 1 && *p; ++row) {
        const int n = row_length(p, w, row == bottom - 1);
        put_text_max(row, left + 1, p, colour, n);
        p += n;
        // One blank at the cut is dropped, since the new row takes its place; further blanks open
        // the next row.
        if (*p == ' ') ++p;
    }
    int key = 0;
    beep();
    for (;;) {
        video::refresh();
        const uint16_t word = keys::read_key_word();
        if (word == 0) {   // input has ended: take the first accepted key
            key = static_cast<uint8_t>(keys[0]);
            break;
        }
        // The low byte is the character and is zero for keys that have none. These must be sorted
        // out first, as strchr would match the zero byte that ends keys.
        const int c = word & 0xFF;
        if (c != 0 && std::strchr(keys, c)) {
            key = c;
            break;
        }
        beep();
    }
    restore_window(r);
    return key;
}

// Steps through the text as message_box does, so the two must change together. Empty text counts
// as one row, and counting stops at 99.
int wrapped_line_count(const char* text, int left, int right) {
    const int w = right - left - 1;
    const char* p = text ? text : "";
    int rows = 0;
    do {
        const int n = row_length(p, w, false);
        p += n;
        if (*p == ' ') ++p;
        ++rows;
    } while (*p && rows < 99);
    return rows;
}

const char* critical_error_name(int code) {
    static constexpr const char* names[] = {
        "WRITE-PROTECTED",   "UNKNOWN UNIT",       "DEVICE NOT READY", "UNKNOWN COMMAND",
        "(CRC) ERROR IN DATA", "BAD REQUEST STRUCTURE LENGTH", "SEEK ERROR", "UNKNOWN MEDIA TYPE",
        "SECTOR NOT FOUND",  "PRINTER OUT OF PAPER", "WRITE FAULT",   "READ FAULT",
        "GENERAL FAILURE",   "INVALID DISK CHANGE"};
    return code >= 0 && code <= 13 ? names[code] : "DOS ERROR";
}

critical_answer critical_error_screen(const critical_error_info& e) {
    static constexpr const char* texts[17] = {
        " The following error has occurred:     ", "                                       ",
        "                                       ", " Device name.............              ",
        " DOS critical error......              ", " Device attribute word...              ",
        " Extended error..........              ", " Error class.............              ",
        " Action..................              ", " Locus...................              ",
        "                                       ", " Please correct problem and press [R], ",
        " or press [F] if problem cannot be     ", " fixed, or press [Q] to abort program. ",
        " NOTE: Pressing [Q] may leave any work ", " in an unknown state.                  ",
        "        (R)etry (F)ail (Q)uit?         "};
    int row, col;
    read_cursor_pos(row, col);
    const rect_tlbr whole{0, 0, 24, 79};
    save_window(whole);
    // Holds one panel line: 39 characters, a border at each end and the closing zero byte.
    char line[42];
    line[0] = static_cast<char>(218);
    std::memset(line + 1, 196, 39);
    line[40] = static_cast<char>(191);
    line[41] = 0;
    put_text(3, 18, line, 9);
    line[0] = static_cast<char>(192);
    line[40] = static_cast<char>(217);
    put_text(21, 18, line, 9);
    // Text r - 4 belongs to row r. The values written over the panel below rely on these rows, so
    // moving a text means moving its value.
    for (int r = 4; r <= 20; ++r) {
        std::snprintf(line, sizeof line, "%c%s%c", 179, texts[r - 4], 179);
        put_text(r, 18, line, 9);
    }
    char buf[40];
    put_text(5, 23, critical_error_name(e.error_code & 0xFF), 8);
    // The system's reason and the folder, each cut to the panel's width; a
    // long folder keeps its end, which names it.
    constexpr size_t inside = 36;
    if (!e.reason.empty()) put_text(6, 20, e.reason.substr(0, inside).c_str(), 8);
    if (!e.folder.empty()) {
        // A folder of 50 characters is shown as three dots and its last 33, which makes 36.
        const std::string f =
            e.folder.size() <= inside ? e.folder : "..." + e.folder.substr(e.folder.size() - (inside - 3));
        put_text(14, 20, f.c_str(), 8);
    }
    // The top bit of device_error marks a character device, shown by name. Otherwise the low byte
    // is the drive, counted from 0 for A, and the remainder keeps it within the letters.
    if (e.device_error & 0x8000) std::snprintf(buf, sizeof buf, "%-.8s", e.device_name);
    else std::snprintf(buf, sizeof buf, "Drive %c:", 'A' + (e.device_error & 0xFF) % 26);
    put_text(7, 44, buf, 8);
    // In the order of the panel's labels in rows 8 to 13; the attribute word, at index 1, is shown
    // in hexadecimal.
    const unsigned values[] = {e.error_code, e.device_attr, e.extended_error, e.error_class, e.action, e.locus};
    for (int i = 0; i < 6; ++i) {
        std::snprintf(buf, sizeof buf, i == 1 ? "0x%x" : "%u", values[i]);
        put_text(8 + i, 44, buf, 8);
    }
    beep();
    move_cursor_pos(20, 50);
    cursor_on();
    for (;;) {
        video::refresh();
        const uint16_t word = keys::read_key_word();
        const int c = to_upper(word & 0xFF);
        // A word of 0 means that input has ended and is answered as fail, so the loop cannot run
        // on without a user.
        if (word == 0 || c == 'F' || c == 'R' || c == 'Q') {
            restore_window(whole);
            move_cursor_pos(row, col);
            // The program ends through its exit routine, so the return command
            // is still handed back and the work files go.
            if (c == 'Q') exit_with_message(1, "");
            return c == 'R' ? critical_retry : critical_fail;
        }
        beep();
    }
}

void install_critical_error_handler(bool on) {
    // write_failure tests this flag for its direct callers, while the DOS layer is switched by the
    // pointer below, so both are set together.
    handler_on = on;
    // Write failures of DOS files come here too.
    dos::set_critical_handler(on ? dos_write_failure : nullptr);
}
bool critical_error_handler_installed() { return handler_on; }

critical_answer write_failure(int err, bool character_device, const char* device, int drive,
                              const std::string& file_behind) {
    if (!handler_on) return critical_fail;
    critical_error_info e;
    // Turns the system's error into an index for critical_error_name: EBUSY gives 2, "DEVICE NOT
    // READY", and with it the extended error 21.
    switch (err) {
    case EROFS: e.error_code = 0; break;
    case ENXIO:
    case ENODEV:
    case EBUSY:
    case EAGAIN: e.error_code = 2; break;
    case EIO: e.error_code = 10; break;
    default: e.error_code = 12; break;
    }
    e.extended_error = static_cast<uint16_t>(e.error_code + 19);   // DOS numbers them from 19
    if (err) e.reason = std::strerror(err);
    if (character_device) {
        e.device_error = 0x8000;
        e.device_attr = 0x8000;
        std::snprintf(e.device_name, sizeof e.device_name, "%-.8s", device ? device : "");
    } else {
        e.device_error = static_cast<uint16_t>(drive & 0xFF);
    }
    // For a file, device holds its path; for a character device the path comes from file_behind.
    const std::string_view path = !character_device && device ? std::string_view(device) : file_behind;
    const size_t slash = path.rfind('/');
    // "/mnt/out.prn" gives "/mnt". A slash at index 0 is kept, so a file in the root gives "/" and
    // not an empty folder.
    if (slash != std::string_view::npos) e.folder = std::string(path.substr(0, slash ? slash : 1));
    return critical_error_screen(e);
}

// Returns the number of characters read. Esc returns 1 with character 27 in buf, so a caller must
// look at buf[0] to tell it from one typed character. buf needs max + 1 bytes and no fewer than
// two.
int input_line(char* buf, int max, int upper, int char_class, int echo_style, const char* allowed) {
    int n = 0;
    for (;;) {
        key_code k = get_key();
        if (upper && k < 128) k = static_cast<key_code>(to_upper(k));
        if (k == key::enter) break;
        if (k == key::esc) {
            buf[0] = 27;
            buf[1] = 0;
            return 1;
        }
        if (k == key::backspace && char_class != 4) {
            if (n > 0) {
                --n;
                // Steps back, overwrites the character and steps back again, so the cursor ends on
                // the freed cell. Echo style 1 puts the underline of the input field back.
                video::teletype('\b');
                video::teletype(echo_style == 1 ? '_' : ' ');
                video::teletype('\b');
            } else {
                beep();
            }
            continue;
        }
        // A full buffer is treated like a character outside the class: it beeps and the loop goes
        // on until RETURN or Esc.
        if (k < 256 && n < max && in_class(k, char_class, allowed)) {
            buf[n++] = static_cast<char>(k);
            if (char_class != 4) video::teletype(static_cast<uint8_t>(k));
            continue;
        }
        beep();
    }
    buf[n] = 0;
    return n;
}

// Writes straight into the screen cells and leaves the cursor at the start of the text, where
// put_text_cursor leaves it behind the end.
void put_text_direct(int row, int col, const char* text, int colour) {
    const uint8_t attr = color_attr(colour & 15);
    for (int i = 0; text && text[i]; ++i) video::poke(row, col + i, static_cast<uint8_t>(text[i]), attr);
    move_cursor_pos(row, col);
}

void put_text_cursor(int row, int col, const char* text, int colour) {
    put_text(row, col, text, colour);
    const int end = col + static_cast<int>(far_strlen(text));
    // Text that reaches the right edge does not move the cursor: 10 characters from column 70
    // would end at 80, outside the screen.
    if (end < 80) move_cursor_pos(row, end);
}

// buf needs n + 1 bytes; an n of zero or less gives an empty string.
char* fill_string(char* buf, char ch, int n) {
    int i = 0;
    for (; i < n; ++i) buf[i] = ch;
    buf[i] = 0;
    return buf;
}

const char* find_text(const char* text, const char* pattern, int exact) {
    if (!text || !pattern) return nullptr;
    const size_t m = std::strlen(pattern);
    for (const char* p = text; *p; ++p) {
        size_t i = 0;
        // The casts keep characters above 127 from reaching to_upper as negative numbers where
        // char is signed. The test of p[i] stops the comparison at the end of the text.
        while (i < m && p[i] &&
               (exact ? p[i] == pattern[i] : to_upper(static_cast<uint8_t>(p[i])) == to_upper(static_cast<uint8_t>(pattern[i]))))
            ++i;
        if (i == m) return p;
    }
    // Reached with an empty pattern only when text is empty too; otherwise the first step of the
    // loop has already returned text.
    return m == 0 ? text : nullptr;
}

int ask_stop() {
    int row, col;
    read_cursor_pos(row, col);
    put_text(24, 0, "Do you want to stop. Y/N <Y> _", 5);
    // Column 29 is the underline at the end of the question.
    move_cursor_pos(24, 29);
    // Only keys typed ahead are dropped; keys pushed back by the program stay.
    while (keys::key_waiting()) keys::read_key_word();
    int answer;
    for (;;) {
        const key_code k = get_key();
        // RETURN takes the offered answer, yes, and F3 counts as yes too.
        if (k == key::enter || k == 'Y' || k == 'y' || k == key::f3) {
            answer = 1;
            break;
        }
        if (k == 'N' || k == 'n') {
            answer = 0;
            break;
        }
        beep();
    }
    clear_window(11, 24, 0, 24, 79);
    move_cursor_pos(row, col);
    return answer;
}

// Numbers outside 0 to 15 give no bit at all; 3 gives 8.
unsigned bit_mask(int n) { return n >= 0 && n <= 15 ? 1u << n : 0u; }

char* controls_to_blanks(char* text) {
    for (char* p = text; *p; ++p)
        if (*p == '\t' || *p == '\r' || *p == '\n') *p = ' ';
    // Runs after the replacement, so line ends at the end of the text go too: "Done.\r\n" becomes
    // "Done.". Text of blanks alone becomes empty.
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') text[--n] = 0;
    return text;
}

// Occurrences count from 1 and the result is an index from 0: the second dot of "a.b.c" is at 3. n
// goes down only on a match, because the character is compared first.
int nth_occurrence(const char* text, char ch, int n) {
    if (!text || n < 1) return -1;
    for (int i = 0; text[i]; ++i)
        if (text[i] == ch && --n == 0) return i;
    return -1;
}

void cursor_on() { show_cursor(); }

// Gives -1 for a folder or device as well as for a missing file, and holds larger sizes at
// INT32_MAX instead of letting them wrap.
int32_t file_size(const std::string& path) {
    struct stat sb;
    if (::stat(path.c_str(), &sb) != 0 || !S_ISREG(sb.st_mode)) return -1;
    return sb.st_size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sb.st_size);
}

int64_t drive_free_bytes(const std::string& path) {
    struct statvfs vs;
    if (::statvfs(path.c_str(), &vs) != 0) return -1;
    // f_bavail is what ordinary users may still take and counts in units of f_frsize. Both are
    // widened first, so the product is formed in 64 bits.
    return static_cast<int64_t>(vs.f_bavail) * static_cast<int64_t>(vs.f_frsize);
}

void read_cursor_pos(int& row, int& col) {
    row = video::cursor_row();
    col = video::cursor_col();
}

void move_cursor_pos(int row, int col) { set_cursor(row, col); }
