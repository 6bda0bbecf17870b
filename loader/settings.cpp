/*
 * Turns a text file of name and value lines into a settings struct, and that struct into the bytes
 * of the loader block. read_settings and read_kept share parse_file, which splits the lines and
 * passes them to parser::entry; one parser object carries the line number, the names seen and the
 * messages of a single file. Problems are gathered instead of ending the reading at the first, and
 * the caller's settings change only when the list stays empty. fill_block relies on those checks
 * and makes none of its own, so it must follow a successful read_settings, with read_kept's values
 * laid over it first. write_kept goes the other way, from the block back to a file that read_kept
 * accepts.
 */
#include "loader/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "common/bytes.h"
#include "platform/dos.h"
#include "platform/office_file.h"

namespace zunder {

// The position of a row is also its index in settings::options, so entry and fill_block must see
// the same order. The minimum and maximum are the values a user may write; a row from -128 to 127
// is stored as a signed byte, so -1 becomes 255 in the block.
const std::array<option_setting, 17> option_settings = {{
    {"keep_backup", lb::at(lb::keep_backup), 0, 255},
    {"economic_life", lb::at(lb::economic_life), -128, 127},
    {"gross_limit", lb::at(lb::gross_limit), -128, 127},
    {"net_limit", lb::at(lb::net_limit), -128, 127},
    {"single_limit", lb::at(lb::single_limit), -128, 127},
    {"carry_forward", lb::at(lb::carry_forward), 0, 255},
    {"print_offsets", lb::at(lb::print_offsets), 0, 255},
    {"insert_mode", lb::at(lb::insert_mode), 0, 255},
    {"autosave", lb::at(lb::autosave), 0, 255},
    {"cursor_start", lb::at(lb::cursor_start), -128, 127},
    {"cursor_end", lb::at(lb::cursor_end), -128, 127},
    {"upper_case", lb::at(lb::upper_case), 0, 255},
    {"plus_sign", lb::at(lb::plus_sign), 0, 255},
    {"overflow_to_addendum", lb::at(lb::overflow_to_addendum), 0, 255},
    {"import_addendum", lb::at(lb::import_addendum), 0, 255},
    {"misc_size", 0, 212, 2200},
    {"misc_abort", 0, 0, 255},
}};
// The last two rows only give the ranges of the misc_data numbers.
constexpr size_t block_options = option_settings.size() - 2;

namespace {

// Names are compared after upper(), so a new one must be added here in capitals.
const char* const devices[] = {"PRN", "LPT1", "LPT2", "LPT3", "AUX", "COM1", "COM2", "CON"};

// Strips blanks and tabs only; a text of nothing else gives an empty one.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Splits at runs of white space, so a word is never empty and can never hold a blank.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// Changes a to z only, whatever the locale; other bytes, such as those of UTF-8 letters, stay as
// they are.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

// Reads a whole text as decimal or, after 0x, as hex: "31" and "0x1F" both give 31, "-0x10" gives
// -16. A number too large for int is refused. On false v may still have changed ("12a" leaves 12
// in it), so callers must not use it then.
bool parse_int(const std::string& text, int& v) {
    const char* b = text.data();
    const char* e = b + text.size();
    int base = 10;
    bool neg = false;
    if (b < e && *b == '-') {
        neg = true;
        ++b;
    }
    // More than two characters are needed here, so a bare "0x" is read as decimal, stops at the x
    // and is refused below for its leftover text.
    if (e - b > 2 && b[0] == '0' && (b[1] == 'x' || b[1] == 'X')) {
        base = 16;
        b += 2;
    }
    if (b == e) return false;
    auto r = std::from_chars(b, e, v, base);
    if (r.ec != std::errc() || r.ptr != e) return false;
    if (neg) v = -v;
    return true;
}

// "text" "text" ...: quoted texts without escapes.
bool parse_quoted(const std::string& value, std::vector<std::string>& out) {
    // Blanks between the texts are optional and a text may be empty. A value with nothing in it
    // succeeds with no texts, so callers must check the count as well as the result; on false,
    // texts read before the bad spot are already in out.
    size_t i = 0;
    while (true) {
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
        if (i == value.size()) return true;
        if (value[i] != '"') return false;
        size_t j = value.find('"', i + 1);
        if (j == std::string::npos) return false;
        out.push_back(value.substr(i + 1, j - i - 1));
        i = j + 1;
    }
}

// Values split by words() cannot contain an empty field, so a lone dash is how the file writes
// one.
std::string dash_empty(const std::string& w) { return w == "-" ? std::string() : w; }

// A message as the terminal may show it: control bytes (C0, DEL, C1 and bytes
// that are not UTF-8) written as \xNN, the rest as it is.
std::string shown_escaped(const std::string& text) {
    std::string out;
    auto escape = [&](unsigned char c) {
        char b[8];
        std::snprintf(b, sizeof b, "\\x%02x", c);
        out += b;
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += text[i++];
            continue;
        }
        // The length and the code point of a UTF-8 sequence starting here.
        size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        // The first byte gives its low bits and each following byte adds six: C3 A9 starts at 3
        // and becomes 3 * 64 + 0x29 = 0xE9, which is shown.
        uint32_t cp = n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (size_t k = 1; k < n; ++k) {
            const auto d = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            // A following byte must look like 10xxxxxx. The end of the text counts as 0 and fails
            // the same test, so a sequence cut short is escaped and not read past the end.
            if ((d & 0xC0) != 0x80) {
                n = 0;
                break;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        // Code points below 0xA0 are the C1 controls: C2 9B decodes to 0x9B and is escaped. The
        // other tests refuse values written in more bytes than they need and values above
        // 0x10FFFF.
        const bool shown = n && cp >= 0xA0 && !(n == 3 && cp < 0x800) && !(n == 4 && (cp < 0x10000 || cp > 0x10FFFF));
        if (shown) {
            out.append(text, i, n);
            i += n;
        } else {
            // Only one byte is escaped before decoding starts again at the next, so a valid
            // character right after a broken sequence is still shown.
            escape(c);
            ++i;
        }
    }
    return out;
}

// The state of reading one file. Use a new one for each file, since line, seen and errors are
// never reset.
struct parser {
    std::string file;
    std::vector<std::string> errors;
    // Holds names in the normalised form entry builds. read_settings looks required names up here,
    // so its spelling of them must match that form.
    std::set<std::string> seen;
    int line = 0;

    // The whole message is escaped, as it quotes names and values straight from the file.
    void fail(const std::string& what) {
        errors.push_back(shown_escaped(file + ":" + std::to_string(line) + ": " + what));
    }
    // A missing entry has no line to point at, so the message carries the file name alone.
    void missing(const std::string& key) { errors.push_back(shown_escaped(file + ": missing entry \"" + key + "\"")); }

    // Both limits are allowed values. out is set only on success.
    bool byte_value(const std::string& key, const std::string& v, int min, int max, int& out) {
        int n = 0;
        if (!parse_int(v, n) || n < min || n > max) {
            fail(key + ": \"" + v + "\" is not a number from " + std::to_string(min) + " to " + std::to_string(max));
            return false;
        }
        out = n;
        return true;
    }

    // Needs exactly sixteen bytes, parted by blanks and without 0x. On failure out may be partly
    // filled, so the caller must pass a table it can throw away.
    bool colour_list(const std::string& key, const std::string& v, std::array<uint8_t, 16>& out) {
        std::vector<std::string> w = words(v);
        if (w.size() != 16) {
            fail(key + ": 16 attribute bytes in hex are needed, found " + std::to_string(w.size()));
            return false;
        }
        for (size_t i = 0; i < 16; ++i) {
            int n = 0;
            // The length test refuses "007", whose value alone would pass. The test for below zero
            // catches "-5", which from_chars accepts behind the added 0x.
            if (!parse_int("0x" + w[i], n) || n < 0 || n > 255 || w[i].size() > 2) {
                fail(key + ": \"" + w[i] + "\" is not a hex byte");
                return false;
            }
            out[i] = static_cast<uint8_t>(n);
        }
        return true;
    }

    // A table in which no colour can be read (the foreground, bits 0-3, the
    // same as the background, bits 4-6, everywhere) would blank every screen.
    bool readable_colours(const std::string& key, const std::array<uint8_t, 16>& table) {
        // One readable colour is enough. 0x70 has foreground 0 on background 7 and passes the
        // table; 0x77 has 7 on 7 and does not count. Bit 7 is left out of the comparison.
        for (uint8_t a : table)
            if ((a & 0x0F) != ((a >> 4) & 0x07)) return true;
        fail(key + ": every colour's foreground is its background, so nothing could be read");
        return false;
    }

    // Takes the word after dash_empty, so empty means the user wrote a dash. Whether the letter is
    // in the drive map is checked by read_settings, as drive entries may come later in the file.
    bool dos_drive_field(const std::string& key, const std::string& w) {
        if (w.empty() || w == "0:") return true;
        if (w.size() != 2 || w[1] != ':' || !std::isalpha(static_cast<unsigned char>(w[0]))) {
            fail(key + ": \"" + w + "\" is not a drive such as C:, 0: or -");
            return false;
        }
        return true;
    }

    bool dos_dir_field(const std::string& key, const std::string& w) {
        if (w.empty() || w == "0:") return true;
        // A directory as long as the field is refused, which leaves at least one byte of the field
        // free after the text.
        if (w.size() >= lb::dir_width) {
            fail(key + ": the directory is longer than " + std::to_string(lb::dir_width - 1) + " characters");
            return false;
        }
        if (w.back() != '\\') {
            fail(key + ": the directory \"" + w + "\" must end in a backslash");
            return false;
        }
        // Characters are tested one at a time, so this checks which ones occur and not how long
        // each folder name is.
        for (char c : w)
            if (c != '\\' && c != '.' && !dos::is_dos_name(std::string(1, c))) {
                fail(key + ": \"" + w + "\" is not a DOS directory");
                return false;
            }
        return true;
    }

    void entry(settings& s, const std::string& raw_key, const std::string& v, bool kept_only);
};

// Checks one entry and stores it. Each branch for a known name returns, so the line at the end is
// reached only by a name, or a number of words in a name, that no branch takes.
void parser::entry(settings& s, const std::string& raw_key, const std::string& v, bool kept_only) {
    std::vector<std::string> kw = words(raw_key);
    if (kw.empty()) return fail("an entry without a name");
    std::string key = kw[0];
    // Blanks between the words of a name shrink to one, so messages and comparisons do not depend
    // on the spacing.
    for (size_t i = 1; i < kw.size(); ++i) key += " " + kw[i];
    // The first word keeps its case and the rest is put in capitals: "drive c" and "drive  C" both
    // become "drive C" and count as the same entry, while "drive c shared" becomes "drive C
    // SHARED".
    std::string id = kw.size() > 1 ? kw[0] + " " + upper(key.substr(kw[0].size() + 1)) : key;
    // The name is noted before its value is checked. An entry with a bad value therefore gets its
    // own message and is not reported as missing too.
    if (!seen.insert(id).second) return fail("\"" + key + "\" is given twice");
    if (kept_only && key != "insert_mode" && key != "colours" && key != "mono_colours")
        return fail("\"" + key + "\" cannot be kept");

    if (key == "colours" || key == "mono_colours") {
        // Filled aside, so a list that fails halfway leaves the settings' table as it was.
        std::array<uint8_t, 16> table{};
        if (colour_list(key, v, table) && readable_colours(key, table))
            (key == "colours" ? s.colours : s.mono_colours) = table;
        return;
    }
    for (size_t i = 0; i < option_settings.size(); ++i) {
        const option_setting& o = option_settings[i];
        if (key != o.key) continue;
        int n = 0;
        if (!byte_value(key, v, o.min, o.max, n)) return;
        // i doubles as the index into s.options; the two misc rows have fields of their own.
        if (i < block_options) s.options[i] = n;
        else if (key == "misc_size") s.misc_size = n;
        else s.misc_abort = n;
        return;
    }
    if (key == "marker" || key == "logon") {
        int n = 0;
        if (byte_value(key, v, 0, 255, n)) (key == "marker" ? s.marker : s.logon) = n;
        return;
    }
    if (key == "ems_pages" || key == "heap_budget") {
        bool ems = key == "ems_pages";
        // 2048 pages of 16 KB make 32 MB, the most that is accepted.
        long lo = ems ? 0 : heap_budget_minimum, hi = ems ? 2048 : heap_budget_maximum;
        long n = 0;
        // Decimal only, unlike the one-byte settings: 0x stops the reading at the x and the
        // leftover text is refused.
        auto r = std::from_chars(v.data(), v.data() + v.size(), n);
        if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size() || n < lo || n > hi)
            return fail(key + ": \"" + v + "\" is not a number from " + std::to_string(lo) + " to " + std::to_string(hi));
        (ems ? s.ems_pages : s.heap_budget) = n;
        return;
    }
    if (key == "file_type_code") {
        // The code is tested as the extension of a one-letter file name, because that is how
        // report names use it.
        if (v.empty() || v.size() > 3 || !dos::is_dos_name("X." + v))
            return fail("file_type_code: \"" + v + "\" is not one to three letters or digits");
        s.file_type_code = v;
        return;
    }
    if (key == "developer_code") {
        // A dash leaves the text empty, the same as leaving out this optional entry.
        if (v == "-") return;
        if (v.size() != 3 || !std::all_of(v.begin(), v.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            return fail("developer_code: \"" + v + "\" is not three letters");
        s.developer_code = v;
        return;
    }
    if (key == "developer_variable") {
        if (v == "-") return;
        if (v.empty() || v.size() > 64 ||
            !std::all_of(v.begin(), v.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }))
            return fail("developer_variable: \"" + v + "\" is not a variable name");
        s.developer_variable = v;
        return;
    }
    if (key == "developer_shell") {
        const std::string w = upper(v);
        if (w == "YES") s.developer_shell = true;
        else if (w == "NO") s.developer_shell = false;
        else fail("developer_shell: \"" + v + "\" is neither yes nor no");
        return;
    }
    if (key == "hand_back") {
        std::string w = upper(v);
        if (w == "ORVAN") s.hand_back = 1;
        else if (w == "SELKO") s.hand_back = 0;
        else fail("hand_back: \"" + v + "\" is neither orvan nor selko");
        return;
    }
    if (key == "temp") {
        // Only the start is checked here, a character, a colon and a backslash; read_settings
        // checks that the drive is mapped.
        if (v.size() < 3 || v[1] != ':' || v[2] != '\\') return fail("temp: \"" + v + "\" is not a full DOS path");
        s.temp = v;
        s.temp_line = line;
        return;
    }
    if (key == "misc_marker" || key == "misc_end") {
        const char* head = key == "misc_marker" ? ":TROV:" : ":END:";
        if (v.rfind(head, 0) != 0 || v.size() >= lb::misc_text_max)
            return fail(key + ": the text must begin with " + head + " and be shorter than 29 characters");
        (key == "misc_marker" ? s.misc_marker : s.misc_end) = v;
        return;
    }
    const std::string& kind = kw[0];
    if (kind == "drive" && (kw.size() == 2 || (kw.size() == 3 && kw[2] == "shared"))) {
        std::string letter = upper(kw[1]);
        if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') return fail(key + ": not a drive letter");
        // A drive is described by two entries, its host folder and its shared flag, in either
        // order. Whichever comes first adds the drive and the other finds it by letter.
        drive_setting* d = nullptr;
        for (auto& e : s.drives)
            if (e.letter == letter[0]) d = &e;
        if (!d) {
            s.drives.push_back({});
            d = &s.drives.back();
            d->letter = letter[0];
        }
        if (kw.size() == 2) {
            if (v.empty()) return fail(key + ": no host folder given");
            d->host = v;
            d->line = line;
        } else {
            std::string w = upper(v);
            if (w != "YES" && w != "NO") return fail(key + ": \"" + v + "\" is neither yes nor no");
            d->shared = w == "YES";
            // false is also the default of shared, so this flag is what tells a written "no" from
            // a missing entry.
            d->shared_given = true;
        }
        return;
    }
    if (kind == "path" && kw.size() == 2) {
        for (size_t r = 0; r < lb::path_rows; ++r) {
            if (upper(kw[1]) != path_row_names[r]) continue;
            // The value is split at blanks, so neither field can contain one: "c: -" gives the
            // drive "C:" and an empty directory.
            std::vector<std::string> w = words(v);
            if (w.size() != 2) return fail(key + ": a drive and a directory are needed (- for empty)");
            std::string d = dash_empty(w[0]), p = dash_empty(w[1]);
            if (dos_drive_field(key, d) && dos_dir_field(key, p)) {
                // Stored only when both fields pass. The drive is put in capitals and the
                // directory is kept as written.
                s.paths[r] = {upper(d), p};
                s.path_lines[r] = line;
            }
            return;
        }
        return fail(key + ": no such path row");
    }
    if (kind == "program" && kw.size() == 2) {
        int row = -1;
        if (!parse_int(kw[1], row) || row < 0 || row >= static_cast<int>(lb::program_rows))
            return fail(key + ": program rows are 0 to 3");
        std::vector<std::string> w = words(v);
        if (w.size() != 3) return fail(key + ": a drive, a directory and a program name are needed (- for empty)");
        std::string d = dash_empty(w[0]), p = dash_empty(w[1]), n = dash_empty(w[2]);
        if (!dos_drive_field(key, d) || !dos_dir_field(key, p)) return;
        // The name may be empty, written as a dash; is_dos_name is asked only about a name that is
        // there.
        if (n.size() >= lb::name_width || (!n.empty() && !dos::is_dos_name(n)))
            return fail(key + ": \"" + n + "\" is not a DOS program name");
        s.programs[static_cast<size_t>(row)] = {upper(d), p, n};
        return;
    }
    if (kind == "abbreviation" && kw.size() == 2) {
        int row = 0;
        if (!parse_int(kw[1], row) || row < 1 || row > static_cast<int>(lb::abbreviation_rows))
            return fail(key + ": abbreviation rows are 1 to 12");
        // Without a quote, find gives npos, and substr would throw for it. The size of the value
        // instead leaves an empty quoted part, which the count of texts below refuses.
        const size_t quote = std::min(v.find('"'), v.size());
        std::vector<std::string> w = words(v.substr(0, quote));
        std::vector<std::string> q;
        if (w.size() != 1 || w[0].size() != 1 || !parse_quoted(v.substr(quote), q) || q.size() != 1)
            return fail(key + ": a key letter and a quoted expansion are needed");
        if (q[0].size() > lb::abbreviation_width - 2) return fail(key + ": the expansion is longer than 13 characters");
        // The key letter and the expansion are stored as one text: the value X "Example" becomes
        // "XExample". The letter takes one byte of the field, which is why the limit above is the
        // width less two.
        s.abbreviations[static_cast<size_t>(row - 1)] = w[0] + q[0];
        return;
    }
    if (kind == "zero" && kw.size() == 2) {
        int row = -1;
        if (!parse_int(kw[1], row) || row < 0 || row >= static_cast<int>(lb::zero_rows))
            return fail(key + ": zero rows are 0 to 3");
        std::vector<std::string> q;
        if (!parse_quoted(v, q) || q.size() != 2) return fail(key + ": a quoted screen text and a quoted print text are needed");
        if (q[0].size() >= lb::zero_width || q[1].size() >= lb::zero_width)
            return fail(key + ": a zero text is longer than 7 characters");
        s.zeros[static_cast<size_t>(row)] = {q[0], q[1]};
        return;
    }
    if (kind == "printer" && kw.size() == 2) {
        std::string dev = upper(kw[1]);
        bool known = false;
        for (const char* d : devices) known = known || dev == d;
        if (!known) return fail(key + ": not a printer device (PRN, LPT1-3, AUX, COM1-2, CON)");
        std::vector<std::string> w = words(v);
        // "utf8" first: the device takes UTF-8 text.
        const bool utf8 = !w.empty() && w[0] == "utf8";
        // Cut from the value itself and not rebuilt from the words, so blanks inside the target
        // survive. "utf8 file OUT.TXT" leaves "file OUT.TXT" here and "OUT.TXT" as the target.
        std::string rest = utf8 ? trim(v.substr(v.find(w[0]) + w[0].size())) : v;
        if (utf8) w.erase(w.begin());
        if (w.size() < 2 || (w[0] != "file" && w[0] != "device" && w[0] != "command"))
            return fail(key + ": \"file NAME\", \"device NODE\" or \"command WORDS\" is needed");
        std::string target = trim(rest.substr(rest.find(w[0]) + w[0].size()));
        // printer_map_text parts its fields with tabs, so a tab in the target would shift them.
        if (target.find('\t') != std::string::npos) return fail(key + ": tabs are not allowed");
        s.printers.push_back({dev, w[0], target, utf8});
        return;
    }
    fail("\"" + key + "\" is not a setting");
}

std::vector<std::string> parse_file(const std::string& path, settings& s, bool kept_only, parser& p) {
    p.file = path;
    std::string text;
    // errno must be read before any other call can change it.
    if (!office_file::read_whole(path, text, office_file::largest::settings)) {
        // read_settings recognises this message by its beginning, so the words "cannot be read"
        // must stay the same in both places.
        p.errors.push_back(path + ": cannot be read (" + office_file::reason(errno) + ")");
        return p.errors;
    }
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        ++p.line;
        // getline leaves the carriage return of a DOS line end, and trim does not remove it; it
        // would become part of the value.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string t = trim(raw);
        // A # starts a comment only at the beginning of a line. Further on it belongs to the
        // value.
        if (t.empty() || t[0] == '#') continue;
        // The first equals sign parts name and value, so a value may contain more of them.
        size_t eq = t.find('=');
        if (eq == std::string::npos) {
            p.fail("\"" + t + "\" is not of the form \"name = value\"");
            continue;
        }
        p.entry(s, trim(t.substr(0, eq)), trim(t.substr(eq + 1)), kept_only);
    }
    return p.errors;
}

}  // namespace

std::string developer_text(const settings& s) {
    // The shell setting alone gives no text. With either of the others set, all three fields are
    // written, the unset one as nothing between its separators.
    if (s.developer_code.empty() && s.developer_variable.empty()) return {};
    return s.developer_code + "\t" + s.developer_variable + "\t" + (s.developer_shell ? "shell" : "noshell");
}

std::vector<std::string> read_settings(const std::string& path, settings& out) {
    // Everything is read into a local struct, so out keeps its old contents when there is any
    // problem.
    settings s;
    s.file = path;
    parser p;
    parse_file(path, s, false, p);
    // Stops here when the file could not be read; otherwise every required entry would be listed
    // as missing as well.
    if (!p.errors.empty() && p.errors.back().rfind(path + ": cannot be read", 0) == 0) return p.errors;
    // A printer that starts a command is one only when nobody but the user
    // can change the settings; else printing to it says why it does not run.
    for (printer_setting& printer : s.printers) {
        if (printer.kind != "command") continue;
        // The folder keeps its trailing slash, so "/zunder.cfg" gives "/" and not an empty name. A
        // path without a slash means the current folder.
        const size_t slash = path.find_last_of('/');
        const std::string why =
            office_file::command_file_refusal(path, slash == std::string::npos ? "." : path.substr(0, slash + 1));
        if (why.empty()) continue;
        printer.kind = "refused";
        printer.target = why;
    }
    // Needed names are looked up among those seen, not by their values. Abbreviations, printers
    // and the developer entries are not asked for, so they may be left out.
    auto need = [&](const std::string& key) {
        if (!p.seen.count(key)) p.missing(key);
    };
    for (const char* k : {"marker", "logon", "file_type_code", "hand_back", "temp", "colours", "mono_colours",
                          "misc_marker", "misc_end", "ems_pages", "heap_budget"})
        need(k);
    for (const option_setting& o : option_settings) need(o.key);
    for (size_t r = 0; r < lb::path_rows; ++r) need(std::string("path ") + path_row_names[r]);
    for (size_t r = 0; r < lb::program_rows; ++r) need("program " + std::to_string(r));
    for (size_t r = 0; r < lb::zero_rows; ++r) need("zero " + std::to_string(r));
    // A file without any drive is told about drive C, unless an entry for it was there and already
    // has its own message.
    if (s.drives.empty() && p.seen.count("drive C") == 0) p.missing("drive C");
    for (const drive_setting& d : s.drives) {
        std::string k = std::string("drive ") + d.letter;
        // Happens when only the shared entry was given, or when the host entry was refused.
        if (d.host.empty()) p.missing(k);
        if (!d.shared_given) p.missing(k + " shared");
    }
    // Every DOS drive a setting names must be in the drive map.
    auto mapped = [&](const std::string& dos_drive) {
        // An empty drive field and "0:" need no entry in the map and pass.
        if (dos_drive.size() != 2 || dos_drive[1] != ':' || dos_drive[0] == '0') return true;
        for (const drive_setting& d : s.drives)
            if (d.letter == std::toupper(static_cast<unsigned char>(dos_drive[0]))) return true;
        return false;
    };
    for (size_t r = 0; r < lb::path_rows; ++r)
        if (!mapped(s.paths[r][0])) p.errors.push_back(path + ": path " + path_row_names[r] + " names drive " + s.paths[r][0] + ", which no drive entry maps");
    for (size_t r = 0; r < lb::program_rows; ++r)
        if (!mapped(s.programs[r][0])) p.errors.push_back(path + ": program " + std::to_string(r) + " names drive " + s.programs[r][0] + ", which no drive entry maps");
    if (!s.temp.empty() && !mapped(s.temp.substr(0, 2)))
        p.errors.push_back(path + ": temp names drive " + s.temp.substr(0, 2) + ", which no drive entry maps");
    if (p.errors.empty()) out = s;
    return p.errors;
}

std::vector<std::string> read_kept(const std::string& path, settings& s) {
    // No kept file is normal, as on a first start, and gives no message.
    if (::access(path.c_str(), F_OK) != 0) return {};
    // Read into a copy: one bad line leaves out the whole kept file, so s never holds a mix of old
    // and new values.
    settings k = s;
    parser p;
    parse_file(path, k, true, p);
    if (p.errors.empty()) s = k;
    return p.errors;
}

std::string kept_settings_path() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base = data && *data ? data : std::string(home && *home ? home : ".") + "/.local/share";
    // The folders above ours are made as a desktop would make them.
    for (size_t at = 1; at <= base.size(); ++at)
        if (at == base.size() || base[at] == '/') ::mkdir(base.substr(0, at).c_str(), 0700);
    const std::string dir = base + "/rpt24";
    ::mkdir(dir.c_str(), 0700);
    return dir + "/zunder.kept";
}

bool write_kept(const std::string& path, const settings& s, bool mono, std::span<const uint8_t> block) {
    // The block holds only the table in use. The other one is written back from s, so a session on
    // a monochrome screen does not lose the colour table, or the reverse.
    std::array<uint8_t, 16> colours = s.colours, mono_colours = s.mono_colours;
    std::array<uint8_t, 16>& in_use = mono ? mono_colours : colours;
    for (size_t i = 0; i < 16; ++i) in_use[i] = block[lb::at(lb::color_table) + i];
    auto hex = [](const std::array<uint8_t, 16>& t) {
        std::string out;
        char b[4];
        for (uint8_t v : t) {
            // Two digits without 0x, the form colour_list reads back.
            std::snprintf(b, sizeof b, "%02X", v);
            out += (out.empty() ? "" : " ") + std::string(b);
        }
        return out;
    };
    std::string text = "# Settings the programs changed; read after zunder.cfg.\n";
    // Only names that entry accepts with kept_only may be written here; any other would make
    // read_kept refuse the whole file.
    text += "insert_mode = " + std::to_string(block[lb::at(lb::insert_mode)]) + "\n";
    text += "colours = " + hex(colours) + "\n";
    text += "mono_colours = " + hex(mono_colours) + "\n";
    office_file::replacement out;
    if (!out.begin(path)) return false;
    if (std::fputs(text.c_str(), out.file) < 0) return false;
    // The new text takes the place of the old file only at this step, so a false return before it
    // must not skip to commit.
    return out.commit();
}

// The block must be zeroed and large enough for all the offsets used. Settings still at their
// default of -1 would be stored as 255.
void fill_block(const settings& s, bool mono, std::span<uint8_t> b) {
    b[lb::marker] = static_cast<uint8_t>(s.marker);
    b[lb::logon] = static_cast<uint8_t>(s.logon);
    for (size_t r = 0; r < lb::path_rows; ++r) {
        bytes::put_text(b, lb::path_drive(r), lb::drive_width, s.paths[r][0]);
        bytes::put_text(b, lb::path_dir(r), lb::dir_width, s.paths[r][1]);
    }
    b[lb::at(lb::hand_back)] = static_cast<uint8_t>(s.hand_back);
    bytes::put_text(b, lb::at(lb::file_type_code), lb::file_type_width, s.file_type_code);
    for (size_t r = 0; r < lb::program_rows; ++r) {
        bytes::put_text(b, lb::program_drive(r), lb::drive_width, s.programs[r][0]);
        bytes::put_text(b, lb::program_dir(r), lb::dir_width, s.programs[r][1]);
        bytes::put_text(b, lb::program_name(r), lb::name_width, s.programs[r][2]);
    }
    const std::array<uint8_t, 16>& colours = mono ? s.mono_colours : s.colours;
    for (size_t i = 0; i < 16; ++i) b[lb::at(lb::color_table) + i] = colours[i];
    for (size_t r = 0; r < lb::abbreviation_rows; ++r)
        bytes::put_text(b, lb::abbreviation(r), lb::abbreviation_width, s.abbreviations[r]);
    for (size_t r = 0; r < lb::zero_rows; ++r) {
        bytes::put_text(b, lb::screen_zero(r), lb::zero_width, s.zeros[r][0]);
        bytes::put_text(b, lb::print_zero(r), lb::zero_width, s.zeros[r][1]);
    }
    // Stops before the two misc rows. Their offset is 0, so writing them here would overwrite the
    // first byte of the block.
    for (size_t i = 0; i < block_options; ++i)
        b[option_settings[i].offset] = static_cast<uint8_t>(s.options[i]);
    // misc_data: marker text, 16-bit size, the data (byte 0 the abort flag), end text.
    size_t off = lb::at(lb::misc_data);
    bytes::put_text(b, off, s.misc_marker.size() + 1, s.misc_marker);
    // Each text is followed by one more byte. With a marker of exactly ":TROV:" the size stands 7
    // bytes in, the data 9 bytes in and, for a size of 212, the end text 221 bytes in.
    off += s.misc_marker.size() + 1;
    bytes::put_u16(b, off, static_cast<uint16_t>(s.misc_size));
    off += 2;
    b[off] = static_cast<uint8_t>(s.misc_abort);
    // The abort flag is the first of the misc_size data bytes, so the step is the whole size from
    // the flag itself, not from the byte after it.
    off += static_cast<size_t>(s.misc_size);
    bytes::put_text(b, off, s.misc_end.size() + 1, s.misc_end);
}

std::string printer_map_text(const settings& s) {
    // Printers keep the order of the settings file. One that read_settings turned down is listed
    // too, with "refused" as its kind and the reason in place of the target.
    std::string out;
    for (const printer_setting& p : s.printers)
        out += p.device + "\t" + p.kind + "\t" + p.target + (p.utf8 ? "\tutf8" : "") + "\n";
    return out;
}

}  // namespace zunder
