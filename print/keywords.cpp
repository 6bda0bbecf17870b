/*
 * Expands &NAME& keywords in command and path texts, in two passes. replace fills in names,
 * numbers and directories and hands its result to hard_replace, which fills in answers read from
 * form screens and turns "&&" into a single '&'. When the text is meant for the command
 * interpreter, each pass follows the quoting with its own shell_place from the first character on,
 * and append_value quotes every value for the spot where it lands. Only replace_changed leaves a
 * text in dest; with the other results dest is empty.
 */
#include "print/keywords.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/form.h"
#include "common/loader_block.h"
#include "common/screen_store.h"
#include "platform/dos.h"
#include "print/export_files.h"
#include "print/message_box.h"
#include "print/print_state.h"

namespace {

// Where the command interpreter stands at the end of a text that has been read
// so far: outside quotes, inside single or double quotes, or in a place where
// no quoting of a value holds (after a backslash or a '$', inside $'...', a
// comment, or a command, parameter or arithmetic substitution).
struct shell_place {
    enum quote_kind { none, single, twin, ansi };
    enum frame_kind { top, command, backquote, parameter };
    struct frame {
        frame_kind kind;
        quote_kind quote;
    };
    // One entry for each substitution that is open, each with its own quoting. The bottom entry
    // has kind top, which no closing character matches, so the stack is never empty.
    std::vector<frame> frames{{top, none}};
    bool escaped = false;      // the last character was a backslash that escapes the next
    bool dollar = false;       // the last character was an unquoted or double-quoted '$'
    bool word_start = true;    // outside quotes, the next character begins a word
    bool comment = false;      // the rest of the line is a comment

    void read(char c) {
        // This reference points into the vector, so it must not be used after a push or a pop
        // below.
        frame& f = frames.back();
        // Both flags describe the character just before c. They are kept here and cleared, so that
        // each branch sets only what holds for the next character.
        const bool after_dollar = dollar, at_word_start = word_start;
        dollar = false;
        word_start = false;
        if (comment) {
            comment = c != '\n';
            word_start = !comment;
            return;
        }
        if (escaped) {
            escaped = false;
            return;
        }
        // Inside single quotes a backslash, '$' or backquote is plain text, so this test has to
        // come before theirs.
        if (f.quote == single || f.quote == ansi) {
            if (c == '\'') f.quote = none;
            else if (c == '\\' && f.quote == ansi) escaped = true;
            return;
        }
        if (c == '\\') {
            escaped = true;
            return;
        }
        // Also reached inside double quotes, where a substitution starts afresh without quoting;
        // the outer double quotes are still in the entry below when it closes.
        if (after_dollar && (c == '(' || c == '{')) {
            frames.push_back({c == '(' ? command : parameter, none});
            word_start = true;
            return;
        }
        if (c == '$') {
            dollar = true;
            return;
        }
        if (c == '`') {
            // A backquote closes only a backquote substitution whose own quotes are closed;
            // elsewhere it opens a new one.
            if (f.kind == backquote && f.quote == none) frames.pop_back();
            else frames.push_back({backquote, none});
            word_start = true;
            return;
        }
        if (f.quote == twin) {
            if (c == '"') f.quote = none;
            return;
        }
        // In $'...' a backslash can escape the quote, so the end is found differently from plain
        // single quotes.
        if (c == '\'') f.quote = after_dollar ? ansi : single;
        else if (c == '"') f.quote = twin;
        else if (c == '#' && at_word_start) comment = true;
        else if (c == '(' && f.kind == command) frames.push_back({command, none});
        else if ((c == ')' && f.kind == command) || (c == '}' && f.kind == parameter)) frames.pop_back();
        // strchr also finds the terminating zero, so a zero character is ruled out first. A '#'
        // within a word, as in "a#b", thus starts no comment.
        word_start = c && std::strchr(" \t\n;&|()<>", c) != nullptr;
    }
    void read(std::string_view text) {
        for (char c : text) read(c);
    }
    // A value right after '$' is turned away because its opening quote would make the pair $' and
    // change how the value is read.
    bool safe() const { return !escaped && !dollar && !comment && frames.size() == 1 && quote() != ansi; }
    quote_kind quote() const { return frames.back().quote; }
};

// A value quoted for the place it goes to: single quotes outside quotes (a
// quote inside closes, escapes and reopens them), only its own quotes escaped
// inside single quotes, a backslash before \ $ ` " inside double quotes.
std::string shell_quoted(std::string_view v, shell_place::quote_kind place) {
    std::string q = place == shell_place::none ? "'" : "";
    for (char c : v) {
        if (place != shell_place::twin && c == '\'') q += "'\\''";
        else if (place == shell_place::twin && c && std::strchr("\\$`\"", c)) q += std::string("\\") + c;
        else q += c;
    }
    return place == shell_place::none ? q + "'" : q;
}

// Empty when no settings are loaded or the path cannot be built.
std::string row_directory(int row) {
    char out[80];
    if (!loader_block.settings || !build_row_path(out, row, "")) return {};
    return out;
}

// Compares the first eight characters without regard to case, so "defaults.xyz" counts.
bool is_defaults_report() {
    std::string n = pstate.report_name.substr(0, 8);
    for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return n == "DEFAULTS";
}

std::string report_base() {
    const size_t dot = pstate.report_name.find('.');
    return pstate.report_name.substr(0, dot);
}

// Zero stands for no number and gives an empty value here, while the print-data file writes it as
// 0.
std::string document_number(int which) {
    const unsigned n = pstate.document_numbers[static_cast<size_t>(which)];
    return n ? std::to_string(n) : std::string();
}

// DEFPATH's directory when the DEFAULTS file with the code's last letter
// replaced exists there, else the row's own directory.
std::string defaults_file_directory(int row, char last_letter) {
    std::string code = file_type_code();
    if (!code.empty()) code.back() = last_letter;
    const std::string defdir = row_directory(DEFPATH);
    if (dos::exists(defdir + "DEFAULTS." + code)) return defdir;
    return row_directory(row);
}

// First-pass keywords, tried in this order; `follows_file` is whether the
// source goes on with exactly "&FILE&" after the keyword.
bool first_pass_value(std::string_view name, bool follows_file, std::string& value, bool& failed) {
    const bool defaults_file = follows_file && is_defaults_report();
    if (name == "OUTDEV&") value = pstate.output_override.empty() ? pstate.printer.slot[2] : pstate.output_override;
    else if (name == "FILE&") {
        value = report_base();
        // A report name reaches a command only as a plain DOS file name.
        if (!dos::is_dos_name(pstate.report_name)) failed = true;
    }
    else if (name == "APPR&") value = document_number(doc_appr);
    else if (name == "RAPPR&") value = document_number(doc_rappr);
    else if (name == "CLIENT&") value = document_number(doc_client);
    else if (name == "RVWR1&") value = document_number(doc_rvwr1);
    else if (name == "RVWR2&") value = document_number(doc_rvwr2);
    else if (name == "MASPATH&") value = row_directory(MASPATH);
    else if (name == "DATPATH&") value = row_directory(defaults_file ? DEFPATH : DATPATH);
    else if (name == "DEFPATH&") value = row_directory(DEFPATH);
    else if (name == "DOCPATH&") value = row_directory(DOCPATH);
    else if (name == "PIMPATH&") value = defaults_file ? defaults_file_directory(PIMPATH, 'P') : row_directory(PIMPATH);
    else if (name == "ADDPATH&") value = defaults_file ? defaults_file_directory(ADDPATH, 'A') : row_directory(ADDPATH);
    else if (name == "TEXTPATH&") value = row_directory(TEXTPATH);
    else if (name == "PAKPATH&") value = row_directory(PAKPATH);
    else if (name == "COMPATH&") value = row_directory(COMPATH);
    else if (name == "COPYPATH&") value = row_directory(COPYPATH);
    else if (name == "ARCPATH&") value = row_directory(ARCPATH);
    else if (name == "ORDER&") value = std::string(1, static_cast<char>(std::toupper(pstate.st.order_f & 0xFF)));
    else if (name == "TEMP&") {
        const char* t = std::getenv("TEMP");
        value = t ? t : "";
    }
    else if (name == "LTYPE&") value = pstate.printer.slot[10].empty() ? "" : pstate.printer.slot[10].substr(1);
    else if (name == "INA&") value = pstate.printer.slot[11].size() > 1 ? pstate.printer.slot[11].substr(1, 1) : "";
    else if (name == "PRTLINE&") value = std::to_string(pstate.prtline);
    // The office's report file type, and its print queue's (last letter Q).
    else if (name == "FTYPE&") value = file_type_code();
    else if (name == "QTYPE&") {
        value = file_type_code();
        if (!value.empty()) value.back() = 'Q';
    }
    else return false;
    return true;
}

// Has to agree with the tests in first_pass_value: a name listed here without a branch there would
// expand to nothing, as the caller does not look at the result. The closing '&' keeps one name
// from being the beginning of another.
constexpr const char* first_pass_names[] = {
    "OUTDEV&", "FILE&", "APPR&", "RAPPR&", "CLIENT&", "RVWR1&", "RVWR2&", "MASPATH&", "DATPATH&",
    "DEFPATH&", "DOCPATH&", "PIMPATH&", "ADDPATH&", "TEXTPATH&", "PAKPATH&", "COMPATH&", "COPYPATH&",
    "ARCPATH&", "ORDER&", "TEMP&", "LTYPE&", "INA&", "PRTLINE&", "FTYPE&", "QTYPE&",
};

// The position is the number second_pass_value switches on, so the order is fixed: 0 to 5 have
// their own cases, then come three groups of three, one name for each photo page.
constexpr const char* second_pass_names[] = {
    "PIC&", "APIC&", "PHANTOM1&", "PHANTOM1A&", "PHANTOM1B&", "PHANTOM2&", "PHOTO1&", "PHOTO2&",
    "PHOTO3&", "PHOTOBG1&", "PHOTOBG2&", "PHOTOBG3&", "PHOTOFG1&", "PHOTOFG2&", "PHOTOFG3&",
};

bool filled(int screen, int item) {
    const char* t = field_text(screen, item);
    return t && *t;
}

bool any_filled(int screen, std::initializer_list<int> items) {
    for (int i : items)
        if (filled(screen, i)) return true;
    return false;
}

// The list needs a closing zero, so at most seven screens fit.
void make_resident(std::initializer_list<uint8_t> screens) {
    uint8_t list[8] = {};
    size_t n = 0;
    for (uint8_t s : screens) list[n++] = s;
    load_screens(list);
}

std::string photo_background(int screen) {
    if (filled(screen, 5)) return "100";
    return filled(screen, 6) ? "101" : "102";
}

// Item 5 wins over everything. Otherwise item 6 or 7 picks the set and the first filled one of
// items 2 to 4 the layout: items 7 and 3 give 101 + 1 + 3 = 105. The numbers run from 101 to 106,
// and the result is empty when either choice is missing.
std::string photo_foreground(int screen) {
    if (filled(screen, 5)) return "100";
    int set;
    if (filled(screen, 6)) set = 0;
    else if (filled(screen, 7)) set = 1;
    else return "";
    for (int layout = 0; layout < 3; ++layout)
        if (filled(screen, 2 + layout)) return std::to_string(101 + layout + 3 * set);
    return "";
}

// Has a side effect: a page that is in use and has a foreground is written to the photo file, and
// TRUE means that this worked. Expanding the keyword for another page replaces that file.
std::string photo_rule(int screen) {
    bool in_use = filled(screen, 1);
    for (int i = 8; i <= 43 && !in_use; ++i) in_use = filled(screen, i);
    if (!in_use || photo_foreground(screen).empty()) return "FALSE";
    return write_photo_file(load_table[screen - 1].fields) ? "TRUE" : "FALSE";
}

// The screens are made resident before any item is looked at, since a field without a stored value
// reads as not filled.
std::string second_pass_value(int which) {
    const char* truth[] = {"FALSE", "TRUE"};
    switch (which) {
    case 0: make_resident({20}); return filled(20, 1) ? "1" : "N";
    case 1: make_resident({20}); return filled(20, 2) ? "2" : "N";
    case 2:
        make_resident({37, 40});
        return truth[any_filled(37, {12, 26, 40}) || any_filled(40, {7, 15, 23})];
    case 3: make_resident({40, 37, 45}); return truth[any_filled(40, {7, 15, 23})];
    case 4: make_resident({40, 37, 45}); return truth[any_filled(37, {12, 26, 40})];
    case 5: make_resident({40, 37, 45}); return truth[any_filled(45, {10, 22, 34})];
    default: break;
    }
    // For PHOTOBG2&, number 10, the page is (10 - 6) % 3 = 1 and the screen 57; being below 12 it
    // goes to the background.
    const int page = (which - 6) % 3;
    const int screen = 56 + page;
    make_resident({static_cast<uint8_t>(screen)});
    if (which < 9) return photo_rule(screen);
    if (which < 12) return photo_background(screen);
    return photo_foreground(screen);
}

void warn_failed(const char* pass, const char* src) {
    warning("%s() block %d, com %d <%.35s>", pass, pstate.current_block, pstate.current_command, src);
}

// Appends a value; for the command interpreter quoted for the place it goes to,
// false (nothing appended) where no quoting holds.
bool append_value(std::string& out, const std::string& value, shell_place* shell, bool escape_ampersands) {
    if (shell && !shell->safe()) return false;
    const std::string v = shell ? shell_quoted(value, shell->quote()) : value;
    // The place moves on over the quoted text, so that whatever follows the value is judged from
    // where its quotes leave off. This happens before the doubling below, which the second pass
    // undoes.
    if (shell) shell->read(v);
    for (char c : v) {
        out += c;
        // The second pass turns "&&" back into one '&', so a value's own '&'
        // is never read as a keyword.
        if (escape_ampersands && c == '&') out += '&';
    }
    return true;
}

}  // namespace

// Returns replace_unchanged with an empty dest when the text has no '&', so the caller goes on
// with src. An '&' that begins neither "&&" nor a name of this pass empties the result.
replace_result hard_replace(const char* src, char* dest, int size, bool shell_quote) {
    dest[0] = 0;
    if (!src || !*src) return replace_unchanged;
    std::string out;
    bool keywords = false;
    const std::string_view s(src);
    shell_place place;
    shell_place* shell = shell_quote ? &place : nullptr;
    auto fail = [&](replace_result why = replace_emptied) {
        warn_failed("hard_replace", src);
        dest[0] = 0;
        return why;
    };
    for (size_t i = 0; i < s.size();) {
        if (s[i] != '&') {
            place.read(s[i]);
            out += s[i++];
            // Text read so far must stay below size - 2: with a size of 80, 77 characters pass and
            // the 78th fails.
            if (static_cast<int>(out.size()) >= size - 2) return fail();
            continue;
        }
        keywords = true;
        if (i + 1 < s.size() && s[i + 1] == '&') {
            out += '&';
            i += 2;
            if (static_cast<int>(out.size()) >= size - 2) return fail();
            continue;
        }
        const std::string_view rest = s.substr(i + 1);
        int which = -1;
        for (int k = 0; k < static_cast<int>(std::size(second_pass_names)); ++k)
            if (rest.starts_with(second_pass_names[k])) {
                which = k;
                break;
            }
        if (which < 0) return fail();
        std::string value;
        if (!append_value(value, second_pass_value(which), shell, false)) return fail(replace_refused);
        if (static_cast<int>(out.size() + value.size()) >= size - 2) return fail();
        out += value;
        // Steps over the leading '&' and the name, whose length includes the closing '&'.
        i += 1 + std::strlen(second_pass_names[which]);
    }
    if (!keywords) return replace_unchanged;
    std::memcpy(dest, out.c_str(), out.size() + 1);
    return replace_changed;
}

// Without shell quoting a failure in this pass returns replace_unchanged, and the caller still has
// the source; with it the result is replace_refused. Failures of the second pass are returned as
// they come.
replace_result replace(const char* src, char* dest, int size, bool shell_quote) {
    dest[0] = 0;
    if (!src || !*src) return replace_unchanged;
    std::string out;
    bool changed = false;
    const std::string_view s(src);
    shell_place place;
    shell_place* shell = shell_quote ? &place : nullptr;
    // The source goes on unchanged; the command interpreter never gets one
    // with its keywords left in.
    auto overflow = [&]() {
        warn_failed("replace", src);
        dest[0] = 0;
        return shell_quote ? replace_refused : replace_unchanged;
    };
    for (size_t i = 0; i < s.size();) {
        if (s[i] != '&') {
            if (static_cast<int>(out.size()) + 1 >= size - 2) return overflow();
            place.read(s[i]);
            out += s[i++];
            continue;
        }
        changed = true;
        if (i + 1 < s.size() && s[i + 1] == '&') {
            if (static_cast<int>(out.size()) + 1 >= size - 2) return overflow();
            out += "&&";   // one '&' once the second pass has read it
            i += 2;
            continue;
        }
        const std::string_view rest = s.substr(i + 1);
        const char* matched = nullptr;
        for (const char* name : first_pass_names)
            if (rest.starts_with(name)) {
                matched = name;
                break;
            }
        if (!matched) {
            // Not a keyword of this pass: passed through, closing '&' included.
            const size_t close = rest.find('&');
            if (close == std::string_view::npos) return overflow();
            // The word runs from one '&' to the next: for "&PIC&" close is 3 and the length 5.
            // Without a closing '&' the whole text is given up.
            const std::string_view word = s.substr(i, close + 2);
            if (static_cast<int>(out.size() + word.size()) >= size - 2) return overflow();
            place.read(word);
            out += word;
            i += word.size();
            continue;
        }
        const size_t after = i + 1 + std::strlen(matched);
        const bool follows_file = s.substr(after).starts_with("&FILE&");
        std::string value;
        bool failed = false;
        first_pass_value(matched, follows_file, value, failed);
        // Reached when the report's name is not a plain DOS name; the value already filled in is
        // dropped.
        if (failed) return overflow();
        std::string appended;
        if (!append_value(appended, value, shell, true)) {
            warn_failed("replace", src);
            dest[0] = 0;
            return replace_refused;
        }
        // The doubled ampersands count towards the limit, although the second pass shortens them
        // again.
        if (static_cast<int>(out.size() + appended.size()) > size - 1) return overflow();
        out += appended;
        i = after;
    }
    // Size has to stay below 128: from there on error() is called once the first pass is through,
    // however short the text is.
    if (size >= 128) error("replace() hstr[] to small");
    const std::string hstr = changed ? out : std::string(src);
    // Doubled ampersands only mean something to the second pass; a text that
    // the first pass changed always goes through it.
    const replace_result second = hard_replace(hstr.c_str(), dest, size, shell_quote);
    if (second == replace_emptied || second == replace_refused) return second;
    if (second == replace_unchanged) {
        if (!changed) return replace_unchanged;
        // The first pass left no '&', as when "&FTYPE&" became XYZ, so the second had nothing to
        // do and left dest empty. The limits above make the text and its closing zero fit.
        std::memcpy(dest, hstr.c_str(), hstr.size() + 1);
    }
    return replace_changed;
}
