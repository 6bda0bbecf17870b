/*
 * Reads PAK text files into pak_table and writes chosen blocks of that table back out as a new
 * PAK. A line passes from raw text through blank trimming and modifier removal to the data form of
 * its type in read_pak_line, on which the loader, the title reader and the version check all
 * build. They share pak_io: the line counter for messages, the open file, and the numbers and
 * modifier masks of the line read last, which must be used before the next such line is read. A
 * file has to give its version line, a title, then blocks of name, numbers, commands and a closing
 * star. Errors go through errmsg, and the callers count on it not returning.
 */
#include "print/pak_reader.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "common/console.h"
#include "platform/dos.h"
#include "platform/office_file.h"
#include "platform/video.h"
#include "print/message_box.h"
#include "print/printer_config.h"

// Loaded blocks fill the rows from 0 without gaps. The loader stops at pak_rows blocks, so the
// extra last row stays without a name.
std::array<pak_block, pak_rows + 1> pak_table;
pak_reader_state pak_io;

// Entry 0 is the version shown as the program's own. A file is checked against entries 1 to 7
// only, so entry 0 has to be repeated there to be accepted.
const char* const pak_versions[8] = {"120188", "??????", "071387", "091687", "092687",
                                     "100787", "110787", "120188"};

namespace {

// A line with another first letter followed by a blank is skipped without a message.
constexpr std::string_view type_letters = "*:ABCDEGHIJKLNOPRSTVWXZ{";
constexpr std::string_view modifier_types = "ABCDEKOPRSWZ{";
// The letters allowed between a block's N line and its star; '*', H, N, T and V are line types but
// not commands.
constexpr std::string_view command_types = ":ABCDEGIJKLOPRSWXZ{";
constexpr char string_separator = 0x7F;

bool is_type(int c) { return c != 0 && type_letters.find(static_cast<char>(c)) != std::string_view::npos; }
bool allows_modifier(int c) {
    return c != 0 && modifier_types.find(static_cast<char>(c)) != std::string_view::npos;
}

// One raw line as DOS text mode gave it: carriage returns dropped, 0x1A ends
// the file, at most 126 characters with the line end.
bool read_raw_line(std::FILE* f, std::string& line) {
    line.clear();
    int c;
    bool any = false;
    // The line feed counts towards the 126, dropped carriage returns do not. The rest of a longer
    // line comes back from the next call as a line of its own.
    while (line.size() < 126 && (c = std::fgetc(f)) != EOF) {
        if (c == 0x1A) {
            // Nothing after the end-of-file byte is read again.
            std::fseek(f, 0, SEEK_END);
            // Text before the end byte is still returned as a line; only the following call
            // reports the end.
            break;
        }
        any = true;
        if (c == '\r') continue;
        line += static_cast<char>(c);
        if (c == '\n') break;
    }
    return any;
}

// Tabs turn into blanks here, even inside quotes, so a line that begins with a tab counts as
// indented and is skipped by read_pak_line.
void blank_controls_and_trim(std::string& line) {
    for (char& ch : line)
        if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

size_t skip_spaces(const std::string& s, size_t pos) {
    while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
    return pos;
}

std::string first_word(const std::string& s) {
    size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t') ++end;
    return s.substr(0, end);
}

// Takes upper-case hex digits only; the caller has already turned any X into 0. Only the low 16
// bits are kept, so 12345 gives 2345 hex.
int hex_value(std::string_view digits) {
    unsigned v = 0;
    for (char c : digits) {
        const int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : c - 'A' + 10;
        v = ((v << 4) | static_cast<unsigned>(d)) & 0xFFFFu;
    }
    return static_cast<int>(v);
}

// Byte data of A, C, P and X lines.
std::string byte_data(const std::string& text, int type, const std::string& name) {
    // Numbers keep their low byte and zero bytes are dropped, so C 65 0 66 is stored as the two
    // bytes AB. A leading 0 on an X line is a real exit code and is kept as 255, which
    // command_line turns back into 0.
    std::string out;
    const char* p = text.c_str();
    int16_t number = 0;
    std::string token;
    bool first = true;
    for (int kind; (kind = pak_next_token(p, name, number, token)) != token_none; first = false) {
        if (kind == token_number) {
            const auto b = static_cast<uint8_t>(number & 0xFF);
            if (b != 0) out += static_cast<char>(b);
            else if (first && type == 'X') out += static_cast<char>(255);
        } else {
            for (char ch : token)
                if (ch != 0) out += ch;
        }
    }
    return out;
}

// Accepts quoted strings only. An empty string still keeps its place between two separators, so
// the fields after it do not move up.
std::string string_data(const std::string& text, const std::string& name) {
    std::string out;
    const char* p = text.c_str();
    int16_t number = 0;
    std::string token;
    bool first = true;
    for (int kind; (kind = pak_next_token(p, name, number, token)) != token_none; first = false) {
        if (kind != token_string) errmsg(5, name);
        if (!first) out += string_separator;
        out += token;
    }
    return out;
}

// Clears the shared numbers first, so values the line does not give read as 0. Reading stops at
// the first token that is not a number, without a message, and the count returned lets the caller
// insist on an exact number of values.
int number_data(const std::string& text, const std::string& name) {
    pak_io.numbers.fill(0);
    const char* p = text.c_str();
    int16_t number = 0;
    std::string token;
    int count = 0;
    while (pak_next_token(p, name, number, token) == token_number) {
        // Tested before storing, so that a line with one number too many cannot write past the
        // array.
        if (count == pak_numbers_max) errmsg(16, name);
        pak_io.numbers[static_cast<size_t>(count++)] = number;
    }
    return count;
}

// The version line may be written with a lower-case letter.
bool expecting_version = false;

// A line feed alone would only move the cursor down, so each one is sent with a carriage return
// before it.
void print_to_screen(const std::string& text) {
    for (char c : text) {
        if (c == '\n') {
            video::teletype('\r');
            video::teletype('\n');
        } else {
            video::teletype(static_cast<uint8_t>(c));
        }
    }
}

}  // namespace

namespace {
// A fatal message ends the reading: the file is not left open behind it.
void close_open_file() {
    if (pak_io.open_file) std::fclose(pak_io.open_file);
    pak_io.open_file = nullptr;
}
}  // namespace

// The code is the index into the table, with entry 0 unused. The upper limit tested below has to
// grow with the table.
const char* errmsg_text(int code) {
    static const char* const texts[] = {
        nullptr,
        "Premature end of file",
        "Wrong line type",
        "Line to long",
        "Syntax bad",
        "Token type conflict with line type",
        "Premature end of line",
        "Replace %? dest string full",
        "Replace %? pair unknown",
        "Expected end of data block",
        "PAK copies out of range",
        "Too many PAK blocks",
        "Too many commands in PAK block",
        "PAK print page number out of range",
        "PAK Type A line # of agrs wrong",
        "Number value out of range",
        "Too many number tokens",
        "Wrong number of number tokens",
        "Need version line",
        "Wrong file version",
        "No find ?0.PAK or ?-A.PAK",
        "To many printers defined",
        "Modifier on invalid line type",
        "Line type modifier out of range",
    };
    if (code < 1 || code > 23) return nullptr;
    return texts[code];
}

// Keeps the message in last_error and closes the file before error() takes control, since nothing
// after that call is expected to run. A long file name is cut to fit message_max.
void errmsg(int code, const std::string& file) {
    const char* text = errmsg_text(code);
    if (!text) {
        pak_io.last_error = "errmsg()";
        close_open_file();
        error("errmsg()");
    }
    char buf[message_max + 1];
    std::snprintf(buf, sizeof buf, "%s. {L%d [%s]}", text, pak_io.line_counter, file.c_str());
    pak_io.last_error = buf;
    close_open_file();
    // The text goes in as an argument and not as the format, because some messages contain a
    // percent sign themselves.
    error("%s", buf);
}

// Used for faults in a loaded table, where there is no line number any more; the place is given by
// the current block and command from pstate.
void pak_errmsg(int code, const std::string& file) {
    static const char* const texts[] = {nullptr, "Bad I line", "propak() Wrong line type", "Label missing",
                                        "Bad J line"};
    if (code < 1 || code > 4) {
        pak_io.last_error = "pak_errmsg()";
        error("pak_errmsg()");
    }
    char buf[message_max + 1];
    std::snprintf(buf, sizeof buf, "%s. {B%d C%d [%s]}", texts[code], pstate.current_block,
                  pstate.current_command, file.c_str());
    pak_io.last_error = buf;
    error("%s", buf);
}

// Returns null for a name that does not resolve, for a device and for a file that cannot be
// opened. The handle is also kept in pak_io so that errmsg can close it, and a file still open
// from before is closed first, so one PAK at most is open.
std::FILE* open_pak_file(const std::string& dos_name) {
    dos::resolved r;
    if (dos::resolve(dos_name, r) != 0 || !r.device.empty() || r.host.empty()) return nullptr;
    if (pak_io.open_file) std::fclose(pak_io.open_file);
    pak_io.open_file = office_file::fopen_read(r.host, office_file::largest::table);
    return pak_io.open_file;
}

void closefile(std::FILE* f, const std::string& name) {
    // Forgotten before it is closed, so that a later errmsg or open_pak_file does not close the
    // same handle twice.
    if (f == pak_io.open_file) pak_io.open_file = nullptr;
    if (f && std::fclose(f) != 0) warning("closefile() error [%s]\n", name.c_str());
}


// Takes the digits after the letter into bit masks and blanks them out. C3/1 "x" gives kind mask 8
// (bit 3) and feed mask 2 (bit 1) and leaves C followed by blanks and "x". The masks are reset for
// every line, so a line without digits leaves both at 0.
void read_line_modifiers(std::string& line, const std::string& name) {
    pak_io.modifier = false;
    pak_io.kind_mask = 0;
    pak_io.feed_mask = 0;
    if (line.size() < 2 || line[0] == ' ' || line[1] == ' ') return;
    // Types such as ':' and 'G' need a blank after the letter: ":TOP" ends here with error 22, ":
    // TOP" is read.
    if (!allows_modifier(static_cast<unsigned char>(line[0]))) errmsg(22, name);
    pak_io.modifier = true;
    size_t pos = 1;
    auto group = [&](uint8_t& mask, int limit) {
        while (pos < line.size() && line[pos] >= '0' && line[pos] <= '7') {
            const int d = line[pos] - '0';
            if (pak_io.check_modifier_range && d >= limit) errmsg(23, name);
            mask = static_cast<uint8_t>(mask | (1u << d));
            ++pos;
        }
    };
    group(pak_io.kind_mask, pak_io.kind_count);
    if (pos < line.size() && line[pos] != ' ') ++pos;   // the character that ends group 1
    group(pak_io.feed_mask, pak_io.feed_count);
    // Everything up to the first blank is wiped, so data has to be set apart from the letter and
    // its modifier by a blank.
    for (size_t i = 1; i < line.size() && line[i] != ' '; ++i) line[i] = ' ';
}

// Reads one token and moves text past it, returning its kind, or token_none at the end. number is
// set for numbers and quoted characters only; after a string it still holds its earlier value.
int pak_next_token(const char*& text, const std::string& name, int16_t& number, std::string& token) {
    token.clear();
    while (*text == ' ' || *text == '\t') ++text;
    if (*text == 0) return token_none;
    const char c = *text;
    // A number has to begin with a digit, so a hex value that starts with a letter needs a leading
    // zero, as in 0FFH. It runs to the next blank: "5,6" is one token and fails with error 4.
    if (c >= '0' && c <= '9') {
        std::string t;
        while (*text && *text != ' ' && *text != '\t')
            t += static_cast<char>(std::toupper(static_cast<unsigned char>(*text++)));
        for (char ch : t)
            if (!std::isxdigit(static_cast<unsigned char>(ch)) && ch != 'X' && ch != 'H') errmsg(4, name);
        int v = 0;
        // 1BH, 0X1B and 27 all give 27. For the X form the X becomes a 0, so 0X1B is read as 001B.
        if (const size_t h = t.find('H'); h != std::string::npos) {
            std::string digits = t.substr(0, h);
            for (char& ch : digits)
                if (ch == 'X') ch = '0';
            v = hex_value(digits);
        } else if (t.find('X') != std::string::npos) {
            for (char& ch : t)
                if (ch == 'X') ch = '0';
            v = hex_value(t);
        } else {
            unsigned d = 0;
            // Without H or X the value ends at the first letter, so 12A gives 12. Large values
            // wrap at 16 bits.
            for (size_t i = 0; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
                d = (d * 10 + static_cast<unsigned>(t[i] - '0')) & 0xFFFFu;
            v = static_cast<int>(d);
        }
        // Values above 32767 come out negative: 65535 gives -1.
        number = static_cast<int16_t>(static_cast<uint16_t>(v));
        token = t;
        return token_number;
    }
    // Exactly one character between single quotes, which may be a quote itself. The kind differs
    // from a number, so such a token ends the list of an N line.
    if (c == '\'') {
        ++text;
        if (*text == 0) errmsg(6, name);
        token = std::string(1, *text++);
        if (*text != '\'') errmsg(4, name);
        ++text;
        number = static_cast<int16_t>(static_cast<unsigned char>(token[0]));
        return token_char;
    }
    if (c == '"') {
        ++text;
        for (;;) {
            if (*text == 0) errmsg(6, name);
            if (*text == '"') {
                // A doubled quote stands for one quote inside the string: "a""b" gives a"b.
                if (text[1] == '"') {
                    token += '"';
                    text += 2;
                    continue;
                }
                ++text;
                break;
            }
            token += *text++;
        }
        return token_string;
    }
    errmsg(4, name);
}

// Returns the next line that carries data, passing over blank, indented and unknown ones, and
// false at the end of the file. With with_letter the type letter is put in front of the data, the
// form in which commands are stored in pak_table.
bool read_pak_line(std::FILE* f, pak_line& out, const std::string& name, bool with_letter) {
    std::string line;
    for (;;) {
        if (!read_raw_line(f, line)) {
            out = pak_line{pak_eof_type, {}, 0};
            return false;
        }
        // Skipped lines count too, so that the number in a message leads to the place in the file.
        ++pak_io.line_counter;
        // Measured before trimming, so trailing blanks and the line feed count towards the limit.
        if (line.size() > pak_line_max) errmsg(3, name);
        blank_controls_and_trim(line);
        if (expecting_version && !line.empty() && line[0] == 'v') line[0] = 'V';
        if (line.empty() || line[0] == ' ') continue;
        // Modifiers are taken off before the type is tested, so an unknown letter with text
        // directly after it is an error, while the same letter followed by a blank is skipped.
        read_line_modifiers(line, name);
        if (!is_type(static_cast<unsigned char>(line[0]))) continue;
        break;
    }
    const int type = static_cast<unsigned char>(line[0]);
    const std::string rest = line.substr(skip_spaces(line, 1));
    out.type = type;
    out.count = 0;
    switch (type) {
    case '*': out.data = "*"; return true;
    case ':':
    case 'G':
    case 'L': out.data = first_word(rest); break;
    case 'A':
    case 'C':
    case 'P':
    case 'X': out.data = byte_data(rest, type, name); break;
    case 'I':
    case 'J': out.data = string_data(rest, name); break;
    case 'N':
        out.count = number_data(rest, name);
        out.data.clear();
        break;
    case 'D':
        out.data = rest;
        // One closing colon is dropped, so LPT1: and LPT1 name the same output. A D line without a
        // name keeps empty data.
        if (!out.data.empty() && out.data.back() == ':') out.data.pop_back();
        break;
    default: out.data = rest; break;
    }
    // The letter also keeps a command without data, such as a bare D, from being empty, since an
    // empty entry marks the end of a block's commands.
    if (with_letter) out.data.insert(out.data.begin(), static_cast<char>(type));
    return true;
}

// The line is used up and its data lost; callers use it where only the type matters. 0 means the
// end of the file.
int next_line_type(std::FILE* f, const std::string& name) {
    pak_line l;
    return read_pak_line(f, l, name, false) ? l.type : 0;
}

// Reads past n closing stars and returns 1 if the file ends before that. With n of 0 or less
// nothing is read.
int skip_blocks(int n, std::FILE* f, const std::string& name) {
    pak_line l;
    for (int stars = 0; stars < n;) {
        if (!read_pak_line(f, l, name, false)) return 1;
        if (l.type == '*') ++stars;
    }
    return 0;
}

// The first line that is not skipped has to be the V line. Lower-case v is accepted only during
// this one read; a file with no such line at all gives error 2.
void check_file_version(std::FILE* f, const std::string& name) {
    pak_line l;
    expecting_version = true;
    const bool got = read_pak_line(f, l, name, false);
    expecting_version = false;
    if (!got) errmsg(2, name);
    if (l.type != 'V') errmsg(18, name);
    std::string v = l.data;
    for (char& c : v) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 1; i < 8; ++i)
        if (v == pak_versions[i]) return;
    // No entry matched: the accepted versions are listed on the screen before the error is raised.
    clear_screen(11);
    std::string text = std::string("Print version: ") + pak_versions[0] +
                       "\n\nPAK/PCD files. Version numbers that will work:\n";
    for (int i = 1; i < 8; ++i) text += std::string("    ") + pak_versions[i] + "\n";
    print_to_screen(text);
    errmsg(19, name);
}

// Both the names and the repeat counts have to go, because pak_block_count finds the end of the
// table by the name and set_pakorder by rep.
void clear_pak_table() {
    for (auto& b : pak_table) {
        b.name.reset();
        b.hidden = 0;
        b.rep = b.pagetype = b.draft_ptype = b.final_ptype = 0;
        for (auto& c : b.commands) c.clear();
        b.kind_mask.fill(0);
        b.feed_mask.fill(0);
    }
}

// A row of 0 or more loses its name and commands but keeps its numbers; one beyond the table is
// ignored. A negative row clears the whole table.
void free_pak_blocks(int row) {
    if (row >= 0) {
        if (row <= pak_rows) {
            pak_table[static_cast<size_t>(row)].name.reset();
            for (auto& c : pak_table[static_cast<size_t>(row)].commands) c.clear();
        }
        return;
    }
    clear_pak_table();
}

int pak_block_count() {
    int n = 0;
    while (n < pak_rows && pak_table[static_cast<size_t>(n)].name) ++n;
    return n;
}

void swap_pak_blocks(int a, int b) {
    if (a == b || a < 0 || b < 0 || a > pak_rows || b > pak_rows) return;
    std::swap(pak_table[static_cast<size_t>(a)], pak_table[static_cast<size_t>(b)]);
}

void set_pakorder() {
    const int order = std::toupper(pstate.st.order_f & 0xFF);
    int count = 0;
    while (count < pak_rows && pak_table[static_cast<size_t>(count)].rep != 0) ++count;
    switch (order) {
    case 'N': return;
    case 'I':
        for (int i = 0, j = count - 1; i < j; ++i, --j) swap_pak_blocks(i, j);
        return;
    case 'A': {
        const int last = count - 1;
        // Each place i takes the block whose ord is i + 1. Ords 3 1 2 become 1 3 2 after the first
        // swap and 1 2 3 after the second. If no later block has the number wanted, the one in
        // place stays.
        for (int i = 0; i < last; ++i) {
            if (pak_table[static_cast<size_t>(i)].ord == i + 1) continue;
            for (int j = i + 1; j <= last; ++j)
                if (pak_table[static_cast<size_t>(j)].ord == i + 1) {
                    swap_pak_blocks(i, j);
                    break;
                }
        }
        // Blocks numbered 0 are left out in this order. They are freed after the sorting, when
        // blocks numbered 1, 2, 3 and so on have moved in front of them; a freed row in between
        // would end pak_block_count early.
        for (int i = 0; i <= last; ++i)
            if (pak_table[static_cast<size_t>(i)].ord == 0) free_pak_blocks(i);
        return;
    }
    default: error("set_pakorder()");
    }
}

// The old table is dropped before the file is opened, so a load that fails does not leave the
// earlier PAK in place.
void loadpak(const std::string& name) {
    free_pak_blocks(-1);
    pak_io.line_counter = 0;
    pak_io.file_name = name;
    std::FILE* f = open_pak_file(name);
    if (!f && office_file::is_refusal(errno)) error("loadpak() PAK file [%s]: %s", name.c_str(), office_file::reason(errno));
    if (!f) error("loadpak() PAK file [%s] not found", name.c_str());
    check_file_version(f, name);
    const int t = next_line_type(f, name);
    if (t == 0) errmsg(1, name);
    if (t != 'T') errmsg(2, name);
    pak_line l;
    for (int i = 0;; ++i) {
        if (!read_pak_line(f, l, name, false)) break;
        // Tested after a further line was found, so a file with exactly pak_rows blocks still
        // loads.
        if (i > pak_rows - 1) errmsg(11, name);
        if (l.type != 'T' && l.type != 'H') errmsg(2, name);
        auto& b = pak_table[static_cast<size_t>(i)];
        b.name = l.data;
        b.hidden = l.type == 'H';
        if (!read_pak_line(f, l, name, false)) errmsg(1, name);
        if (l.type != 'N') errmsg(2, name);
        if (l.count != 5) errmsg(17, name);
        b.ord = pak_io.numbers[0];
        b.rep = pak_io.numbers[1];
        b.pagetype = pak_io.numbers[2];
        b.draft_ptype = pak_io.numbers[3];
        b.final_ptype = pak_io.numbers[4];
        // The stateline carries the copies left in two hex digits.
        if (b.rep <= 0 || b.rep > 255) errmsg(10, name);
        for (int c = 0;; ++c) {
            if (!read_pak_line(f, l, name, true)) errmsg(1, name);
            if (l.type == '*') break;
            // The star was tested before this, so a block may fill all its command places and
            // still be closed.
            if (c == pak_block_commands) errmsg(12, name);
            // The 1 is the type letter in front. Zero bytes were dropped by byte_data and do not
            // count towards the seven.
            if (l.type == 'A' && l.data.size() < 1 + 7) errmsg(14, name);
            if (command_types.find(static_cast<char>(l.type)) == std::string_view::npos) errmsg(2, name);
            b.commands[static_cast<size_t>(c)] = l.data;
            // Without a modifier the masks keep the zeros that clearing the table gave them.
            if (pak_io.modifier) {
                b.kind_mask[static_cast<size_t>(c)] = pak_io.kind_mask;
                b.feed_mask[static_cast<size_t>(c)] = pak_io.feed_mask;
            }
        }
    }
    closefile(f, name);
    set_pakorder();
}

// Reads just the title and the first block's numbers, leaving pak_table as it is. A file that
// cannot be opened gives no value, while a malformed one ends in errmsg.
std::optional<std::string> read_pak_head(const std::string& name, int& printer) {
    printer = no_printer_match;
    pak_io.line_counter = 0;
    std::FILE* f = open_pak_file(name);
    if (!f) return std::nullopt;
    check_file_version(f, name);
    pak_line l;
    if (!read_pak_line(f, l, name, false)) errmsg(1, name);
    if (l.type != 'T') errmsg(2, name);
    std::string title = l.data;
    // A PAK without blocks is still offered, with no printer to match.
    const int t = next_line_type(f, name);
    if (t != 0) {
        if (t != 'T' && t != 'H') errmsg(2, name);
        if (!read_pak_line(f, l, name, false)) errmsg(1, name);
        if (l.type != 'N') errmsg(2, name);
        // The fifth number is the one loadpak stores as final_ptype. If the N line is shorter it
        // reads as 0, since number_data clears the array first.
        printer = printer_row_for_paper(pak_io.numbers[4]);
    }
    closefile(f, name);
    return title;
}

namespace {

// A command's modifier as the reader takes it: kind digits, then '/' and feed digits.
std::string modifier_text(uint8_t kinds, uint8_t feeds) {
    // Kind mask 8 with feed mask 2 gives 3/1, and feed mask 2 alone gives /1; read_line_modifiers
    // turns both back into the same masks.
    std::string m;
    for (int d = 0; d < 8; ++d)
        if (kinds & (1u << d)) m += static_cast<char>('0' + d);
    if (feeds) {
        m += '/';
        for (int d = 0; d < 8; ++d)
            if (feeds & (1u << d)) m += static_cast<char>('0' + d);
    }
    return m;
}

// Quotes inside are doubled, which pak_next_token undoes.
std::string quoted(std::string_view s) {
    std::string q = "\"";
    for (char c : s) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

// Bytes as tokens: runs of printable characters as one string, others as numbers.
std::string byte_tokens(std::string_view bytes) {
    std::string out;
    size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        size_t j = i;
        while (j < bytes.size() && static_cast<unsigned char>(bytes[j]) >= 32 &&
               static_cast<unsigned char>(bytes[j]) < 127)
            ++j;
        // Runs shorter than three are written as decimal numbers, so AB becomes 65 66 and ABC
        // becomes a quoted string. Both read back to the same bytes.
        if (j - i >= 3) {
            out += quoted(bytes.substr(i, j - i)) + " ";
            i = j;
        } else {
            out += std::to_string(b) + " ";
            ++i;
        }
    }
    return out;
}

// A command line of a custom PAK. It keeps the command's modifier, so that a
// command meant for one kind of printer or one feed runs only there, as in the
// PAK the pages were chosen from.
std::string command_line(const std::string& cmd, uint8_t kinds, uint8_t feeds) {
    // The command must not be empty; its first character is the type letter that read_pak_line put
    // there.
    const char type = cmd[0];
    const std::string_view data = std::string_view(cmd).substr(1);
    std::string line(1, type);
    line += modifier_text(kinds, feeds);
    line += ' ';
    // A byte that is not stored is written as 0. P 4 becomes P 4 0, and reading that drops the
    // zero and gives the single byte again.
    auto byte_at = [&](size_t i) { return i < data.size() ? static_cast<unsigned char>(data[i]) : 0u; };
    switch (type) {
    case 'C': line += byte_tokens(data); break;
    case 'X': {
        const unsigned first = byte_at(0);
        // 255 stands for a leading 0 in stored X data, so the code is written as 0 again.
        line += std::to_string(first == 255 ? 0 : first) + " ";
        if (data.size() > 1) line += byte_tokens(data.substr(1));
        break;
    }
    case 'P': line += std::to_string(byte_at(0)) + " " + std::to_string(byte_at(1)); break;
    case 'A':
        // Eight numbers are written even if only seven bytes are stored; the eighth is then 0, is
        // dropped on reading, and the line still passes the loader's minimum of seven.
        for (size_t i = 0; i < 8; ++i) line += std::to_string(byte_at(i)) + " ";
        break;
    case 'I':
    case 'J': {
        size_t start = 0;
        // The piece after the last separator is written too, and empty pieces become "", so the
        // number of strings stays the same.
        for (;;) {
            const size_t sep = data.find(string_separator, start);
            line += quoted(data.substr(start, sep == std::string_view::npos ? sep : sep - start));
            if (sep == std::string_view::npos) break;
            line += ' ';
            start = sep + 1;
        }
        break;
    }
    default: line += data; break;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace

std::string custom_pak_title(int month, int day, int year, const std::string& title) {
    char head[40];
    // The remainder is shifted to stay within 0 to 99 even for a negative year: 1987 gives 87 and
    // -1 gives 99.
    std::snprintf(head, sizeof head, "[CUSTOM %d-%d-%02d] ", month, day, ((year % 100) + 100) % 100);
    return head + title;
}

// Builds all lines in memory, checks them and only then opens the file. On failure it returns
// false with the reason in problem; on success problem is left as it was.
bool write_custom_pak(const std::string& dos_name, const std::string& title,
                      const std::array<uint8_t, pak_rows + 1>& selected, bool reverse, int month, int day,
                      int year, std::string& problem) {
    // The version has to come first for check_file_version, and the remark is indented so that the
    // reader skips it.
    std::vector<std::string> lines = {"V 071387", "", "  THIS CUSTOM PAK MADE BY BUILD-PAK FROM PRINT.", ""};
    lines.emplace_back("T " + custom_pak_title(month, day, year, title));
    lines.emplace_back("");
    const int count = pak_block_count();
    for (int k = 0; k < count; ++k) {
        const int i = reverse ? count - 1 - k : k;
        const auto& b = pak_table[static_cast<size_t>(i)];
        // Hidden blocks are written even when not selected, and keep their H line so that they are
        // hidden in the new PAK as well.
        if (!selected[static_cast<size_t>(i)] && !b.hidden) continue;
        lines.push_back(std::string(b.hidden ? "H" : "T") + " " + *b.name);
        char nums[80];
        std::snprintf(nums, sizeof nums, "N %d %d %d %d %d", b.ord, b.rep, b.pagetype, b.draft_ptype,
                      b.final_ptype);
        lines.emplace_back(nums);
        // The first empty entry ends the block's commands.
        for (size_t c = 0; c < b.commands.size() && !b.commands[c].empty(); ++c)
            lines.push_back(command_line(b.commands[c], b.kind_mask[c], b.feed_mask[c]));
        lines.emplace_back("*");
        lines.emplace_back("");
    }
    // The added 1 is the line feed, which the reader counts towards its limit; the carriage return
    // is dropped before it measures.
    for (const auto& l : lines)
        if (l.size() + 1 > pak_line_max) {
            problem = "line too long for a PAK file: " + l.substr(0, 40);
            return false;
        }
    dos::resolved r;
    if (dos::resolve(dos_name, r) != 0 || !r.device.empty() || r.host.empty()) {
        problem = "cannot write " + dos_name;
        return false;
    }
    office_file::replacement out;
    if (!out.begin(r.host)) {
        problem = (office_file::is_refusal(errno) ? "not a plain file: " : "cannot write ") + dos_name;
        return false;
    }
    bool ok = true;
    // After the first failed write no further line is tried.
    for (const auto& l : lines) ok = ok && std::fprintf(out.file, "%s\r\n", l.c_str()) >= 0;
    // commit() runs only when every line was written, so a partial file is not committed.
    if (!ok || !out.commit()) {
        problem = "cannot write " + dos_name;
        return false;
    }
    return true;
}
