/*
 * Turns key script text into a flat list of steps and plays them back as a keyboard source.
 * load_key_script reads the file and parse_key_script splits each line into tokens, with
 * key_name_word and typed_word supplying the BIOS words, where 0 means no such key. Playback moves
 * the index next through the steps. When a position file is set, that index is written out as it
 * moves, so that a following program can go on from it through share_script_position.
 */
#include "platform/keyscript.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/key_decoder.h"
#include "platform/line_reader.h"
#include "platform/video.h"

namespace keys {
namespace {

// The casts matter for bytes above 0x7F: tolower does not accept the negative values a signed char
// would give.
bool same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

struct named_pad {
    std::string_view name;
    pad_key key;
};
constexpr std::array<named_pad, 14> pad_names = {{
    {"Up", pad_key::up}, {"Down", pad_key::down}, {"Left", pad_key::left}, {"Right", pad_key::right},
    {"Home", pad_key::home}, {"End", pad_key::end}, {"PgUp", pad_key::pgup}, {"PageUp", pad_key::pgup},
    {"PgDn", pad_key::pgdn}, {"PageDown", pad_key::pgdn}, {"Ins", pad_key::ins}, {"Insert", pad_key::ins},
    {"Del", pad_key::del}, {"Delete", pad_key::del},
}};

struct named_char {
    std::string_view name;
    uint8_t ch;
};
constexpr std::array<named_char, 7> char_names = {{
    {"Enter", 13}, {"Esc", 27}, {"Escape", 27}, {"Tab", 9}, {"Backspace", 8}, {"BS", 8}, {"Space", ' '},
}};

// The key word of one typed character given as a code point, 0 if none.
uint16_t typed_word(long cp) {
    if (cp >= 0x20 && cp < 0x7F) return ascii_key_word(static_cast<uint8_t>(cp));
    const int ch = video::unicode_to_cp437(static_cast<char32_t>(cp));
    // These words carry no scan code, just the code page byte: é is 0x82 there and gives 0x0082.
    return ch >= 128 && ch < 255 ? static_cast<uint16_t>(ch) : 0;
}

}  // namespace

uint16_t key_name_word(std::string_view name) {
    bool shift = false, ctrl = false, alt = false;
    for (;;) {
        const size_t dash = name.find('-');
        // A dash at the front or the end is a key, not a separator. "Alt--" loses "Alt-" in the
        // first pass, and the "-" left over ends the loop as the key name.
        if (dash == std::string_view::npos || dash == 0 || dash + 1 >= name.size()) break;
        const std::string_view mod = name.substr(0, dash);
        if (same(mod, "Shift")) shift = true;
        else if (same(mod, "Ctrl")) ctrl = true;
        else if (same(mod, "Alt")) alt = true;
        else return 0;
        name.remove_prefix(dash + 1);
    }
    const bool modified = shift || ctrl || alt;
    for (const auto& p : pad_names)
        if (same(name, p.name)) return pad_key_word(p.key, shift, ctrl, alt);
    // The length test leaves a lone "F" to be typed as a letter. The whole rest must be a number
    // from 1 to 12, so "F13" and "F1x" fall through and end as unknown.
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        const auto r = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (r.ec == std::errc() && r.ptr == name.data() + name.size() && n >= 1 && n <= 12)
            return function_key_word(n, shift, ctrl, alt);
    }
    for (const auto& c : char_names) {
        if (!same(name, c.name)) continue;
        if (!modified) return ascii_key_word(c.ch);
        if (c.ch == 9 && shift && !ctrl && !alt) return 0x0F00;   // Shift-Tab
        if (alt && !ctrl) return alt_key_word(c.ch);
        return 0;
    }
    if (name.size() == 1) {
        const auto c = static_cast<uint8_t>(name[0]);
        if (c <= 32 || c >= 127) return 0;
        if (alt) return alt_key_word(c);
        if (ctrl) {
            // Control codes count from the letter: Ctrl-C gives 'c' - 'a' + 1 = 3, whichever case
            // the script uses.
            if (std::isalpha(c)) return ascii_key_word(static_cast<uint8_t>(std::tolower(c) - 'a' + 1));
            return 0;
        }
        // A shifted character is written as itself in a script: "A", not "Shift-a".
        if (shift) return 0;
        return ascii_key_word(c);
    }
    return 0;
}

bool parse_key_script(std::string_view text, std::string_view file_name, std::vector<script_step>& steps,
                      std::string& error) {
    // Steps are appended to what the caller passes in, and those parsed before a fault stay there.
    line_reader reader{text, file_name};
    auto fail = [&](const std::string& what) { return reader.fail(error, what); };
    std::string_view line;
    while (reader.next(line)) {
        size_t i = 0;
        while (i < line.size()) {
            const char c = line[i];
            if (c == ' ' || c == '\t') {
                ++i;
                continue;
            }
            // A comment starts only where a token could start; in "a#b" or inside quotes the # is
            // an ordinary character.
            if (c == '#') break;
            if (c == '"') {   // typed text
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    if (line[i] == '"') {
                        closed = true;
                        ++i;
                        break;
                    }
                    // A backslash is dropped only before a quote or another backslash, and the
                    // character after it is then typed without being taken for the closing quote.
                    // Elsewhere the backslash itself is typed.
                    if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
                    const long cp = video::next_utf8(line, i);
                    const uint16_t w = cp < 0 ? 0 : typed_word(cp);
                    if (!w) return fail("a character in the text cannot be typed");
                    steps.push_back({script_step::key, w});
                }
                if (!closed) return fail("the quoted text has no closing quote");
                continue;
            }
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
            std::string_view token = line.substr(i, end - i);
            i = end;
            int repeat = 1;
            // "Down*3" gives three steps. The last star counts and must not come first, so "*"
            // alone is the star key and "**2" types it twice.
            if (const size_t star = token.rfind('*'); star != std::string_view::npos && star > 0) {
                const std::string_view count = token.substr(star + 1);
                const auto r = std::from_chars(count.data(), count.data() + count.size(), repeat);
                if (r.ec != std::errc() || r.ptr != count.data() + count.size() || repeat < 1 || repeat > 10000)
                    return fail("bad repeat count in \"" + std::string(token) + "\"");
                token = token.substr(0, star);
            }
            script_step step{script_step::key, 0};
            if (same(token, "dump")) {
                step.kind = script_step::dump;
            } else if (same(token, "wait")) {
                step.kind = script_step::wait;
            } else if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
                // A raw word such as 0x1C0D is taken as it stands. Zero is refused because it
                // stands for no key.
                unsigned v = 0;
                const auto r = std::from_chars(token.data() + 2, token.data() + token.size(), v, 16);
                if (r.ec != std::errc() || r.ptr != token.data() + token.size() || v == 0 || v > 0xFFFF)
                    return fail("bad key word \"" + std::string(token) + "\"");
                step.word = static_cast<uint16_t>(v);
            } else {
                step.word = key_name_word(token);
                if (!step.word) return fail("unknown key name \"" + std::string(token) + "\"");
            }
            for (int k = 0; k < repeat; ++k) steps.push_back(step);
        }
    }
    return true;
}

int script_source::wait_key(int timeout_ms) {
    if (next >= steps.size()) return -1;
    // A zero timeout is a mere poll and finds nothing, in step with key_waiting().
    return timeout_ms == 0 ? 0 : 1;
}

namespace {

void write_position(const std::string& file, size_t position) {
    if (file.empty()) return;
    if (std::FILE* f = std::fopen(file.c_str(), "w")) {
        std::fprintf(f, "%zu\n", position);
        std::fclose(f);
    }
}

}  // namespace

bool script_source::read_key_word(uint16_t& word) {
    while (next < steps.size()) {
        // The index moves on and is saved before the step acts, so a program that ends inside the
        // dump function does not leave the same dump to the next one.
        const script_step s = steps[next++];
        write_position(position_file, next);
        if (s.kind == script_step::key) {
            word = s.word;
            return true;
        }
        if (s.kind == script_step::dump && on_dump) on_dump();
    }
    return false;
}

int script_source::drop_typed_ahead() {
    int n = 0;
    // Stops at the first dump or wait. With the steps a, b, wait, c this drops two keys and leaves
    // next on the wait, so c is still typed later.
    while (next < steps.size() && steps[next].kind == script_step::key) {
        ++next;
        ++n;
    }
    if (n) write_position(position_file, next);
    return n;
}

void share_script_position(script_source& s, const char* position_file) {
    s.position_file = position_file ? position_file : "";
    if (s.position_file.empty()) return;
    if (std::FILE* f = std::fopen(position_file, "r")) {
        size_t at = 0;
        // A position equal to the number of steps is valid and means that the script is used up. A
        // larger or unreadable one leaves next as it was.
        if (std::fscanf(f, "%zu", &at) == 1 && at <= s.steps.size()) s.next = at;
        std::fclose(f);
    }
}

bool load_key_script(const char* path, script_source& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::string(path) + ": cannot read the key script";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    out.steps.clear();
    out.next = 0;
    return parse_key_script(text.str(), path, out.steps, error);
}

}  // namespace keys
