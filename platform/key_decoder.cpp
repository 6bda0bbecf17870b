#include "platform/key_decoder.h"

#include <array>
#include <string_view>

#include "platform/keys.h"
#include "platform/video.h"

namespace keys {
namespace {

// Scan codes of the US keyboard for the ASCII characters 32..126.
constexpr std::array<uint8_t, 95> ascii_scan = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  //  !"#$%&'()*+,-./
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x27, 0x27, 0x33, 0x0D, 0x34, 0x35,  // 0-9:;<=>?
    0x03, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // @A-O
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x07, 0x0C,  // P-Z[\]^_
    0x29, 0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,  // `a-o
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C, 0x1A, 0x2B, 0x1B, 0x29,        // p-z{|}~
};

uint16_t word(uint8_t scan, uint8_t ch) { return static_cast<uint16_t>(scan << 8 | ch); }

struct pad_codes {
    uint8_t plain, ctrl, alt;
};
constexpr std::array<pad_codes, 10> pad_table = {{
    {0x48, 0x8D, 0x98},  // up
    {0x50, 0x91, 0xA0},  // down
    {0x4B, 0x73, 0x9B},  // left
    {0x4D, 0x74, 0x9D},  // right
    {0x47, 0x77, 0x97},  // home
    {0x4F, 0x75, 0x9F},  // end
    {0x49, 0x84, 0x99},  // pgup
    {0x51, 0x76, 0xA1},  // pgdn
    {0x52, 0x92, 0xA2},  // ins
    {0x53, 0x93, 0xA3},  // del
}};

// What a sequence is: not finished yet, finished but unknown, or a key.
enum class parsed { incomplete, unknown, key };

struct modifiers {
    bool shift = false, ctrl = false, alt = false;
};

// xterm's modifier parameter: 1 + (shift 1 | alt 2 | ctrl 4 | meta 8).
modifiers xterm_modifiers(int m, bool alt) {
    modifiers mod;
    mod.alt = alt;
    if (m >= 2) {
        const int bits = m - 1;
        mod.shift = bits & 1;
        mod.alt = mod.alt || (bits & 2) || (bits & 8);
        mod.ctrl = bits & 4;
    }
    return mod;
}

// The key of a "CSI n ~" sequence (and rxvt's ^, $, @ forms).
parsed tilde_key(int n, modifiers mod, terminal_flavour flavour, uint16_t& w) {
    auto pad = [&](pad_key k) {
        w = pad_key_word(k, mod.shift, mod.ctrl, mod.alt);
        return parsed::key;
    };
    auto fkey = [&](int f, bool shifted) {
        w = function_key_word(f, mod.shift || shifted, mod.ctrl, mod.alt);
        return parsed::key;
    };
    switch (n) {
    case 1: case 7: return pad(pad_key::home);
    case 2: return pad(pad_key::ins);
    case 3: return pad(pad_key::del);
    case 4: case 8: return pad(pad_key::end);
    case 5: return pad(pad_key::pgup);
    case 6: return pad(pad_key::pgdn);
    case 11: case 12: case 13: case 14: case 15: return fkey(n - 10, false);
    case 17: case 18: case 19: case 20: case 21: return fkey(n - 11, false);
    case 23: case 24:
        return flavour == terminal_flavour::linux_console ? fkey(n - 22, true) : fkey(n - 12, false);
    case 25: case 26: return fkey(n - 22, true);   // Shift-F3, Shift-F4
    case 28: case 29: return fkey(n - 23, true);   // Shift-F5, Shift-F6
    case 31: case 32: case 33: case 34: return fkey(n - 24, true);   // Shift-F7..F10
    default: return parsed::unknown;
    }
}

// A letter-final key (arrows, Home, End, F1..F4 in their CSI and SS3 forms).
parsed letter_key(char final, modifiers mod, uint16_t& w) {
    auto pad = [&](pad_key k) {
        w = pad_key_word(k, mod.shift, mod.ctrl, mod.alt);
        return parsed::key;
    };
    switch (final) {
    case 'A': return pad(pad_key::up);
    case 'B': return pad(pad_key::down);
    case 'C': return pad(pad_key::right);
    case 'D': return pad(pad_key::left);
    case 'H': return pad(pad_key::home);
    case 'F': return pad(pad_key::end);
    case 'P': case 'Q': case 'R': case 'S':
        w = function_key_word(final - 'P' + 1, mod.shift, mod.ctrl, mod.alt);
        return parsed::key;
    case 'M': w = mod.alt ? word(0x1C, 0) : word_enter; return parsed::key;   // keypad Enter
    default: return parsed::unknown;
    }
}


// Parses an escape sequence body (the bytes after ESC). alt: an extra ESC came first.
parsed parse_escape(std::string_view body, bool alt, terminal_flavour flavour, uint16_t& w) {
    if (body.empty()) return parsed::incomplete;
    const char intro = body[0];
    if (intro == 'O') {   // SS3: ESC O [modifier digit] final
        size_t i = 1;
        int m = 0;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') m = m * 10 + (body[i++] - '0');
        if (i >= body.size()) return body.size() > 4 ? parsed::unknown : parsed::incomplete;
        return letter_key(body[i], xterm_modifiers(m, alt), w);
    }
    if (intro != '[') return parsed::unknown;
    if (body.size() >= 2 && body[1] == '[') {   // Linux console F1..F5: ESC [ [ A..E
        if (body.size() < 3) return parsed::incomplete;
        if (body[2] < 'A' || body[2] > 'E') return parsed::unknown;
        w = function_key_word(body[2] - 'A' + 1, false, false, alt);
        return parsed::key;
    }
    int params[2] = {0, 0};
    int count = 0;
    bool any_digit = false;
    bool other = false;
    for (size_t i = 1; i < body.size(); ++i) {
        const char c = body[i];
        if (c >= '0' && c <= '9') {
            if (count < 2 && params[count] < 1000) params[count] = params[count] * 10 + (c - '0');
            any_digit = true;
            continue;
        }
        if (c == ';') {
            ++count;
            continue;
        }
        if (c >= 0x20 && c <= 0x3F && c != '$') {   // other parameter bytes: unknown keys
            other = true;
            continue;
        }
        if (i + 1 != body.size()) return parsed::unknown;
        if (other) return parsed::unknown;
        // c is the final byte.
        const int n = params[0];
        modifiers mod = xterm_modifiers(count >= 1 ? params[1] : 0, alt);
        switch (c) {
        case '~': return tilde_key(n, mod, flavour, w);
        case '^': mod.ctrl = true; return tilde_key(n, mod, flavour, w);
        case '$': mod.shift = true; return tilde_key(n, mod, flavour, w);
        case '@': mod.ctrl = true; mod.shift = true; return tilde_key(n, mod, flavour, w);
        case 'Z': w = alt ? word(0xA5, 0) : word(0x0F, 0); return parsed::key;   // Shift-Tab
        case 'a': case 'b': case 'c': case 'd':   // rxvt Shift-arrows
            return letter_key(static_cast<char>(c - 'a' + 'A'), mod, w);
        default:
            if (!any_digit || n == 1) return letter_key(c, mod, w);
            return parsed::unknown;
        }
    }
    return body.size() > 12 ? parsed::unknown : parsed::incomplete;
}

bool utf8_lead(uint8_t b) { return b >= 0xC2 && b <= 0xF4; }
size_t utf8_length(uint8_t lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2; }

}  // namespace

uint16_t ascii_key_word(uint8_t c) {
    switch (c) {
    case 0: return word(0x03, 0);
    case 8: case 127: return word_backspace;
    case 9: return word_tab;
    case 10: return word(0x1C, 10);   // Ctrl-Enter
    case 13: return word_enter;
    case 27: return word_esc;
    case 28: return word(0x2B, 28);
    case 29: return word(0x1B, 29);
    case 30: return word(0x07, 30);
    case 31: return word(0x0C, 31);
    default: break;
    }
    if (c >= 1 && c <= 26) return word(ascii_scan[static_cast<size_t>('a' + c - 1 - 32)], c);
    if (c >= 32 && c < 127) return word(ascii_scan[static_cast<size_t>(c - 32)], c);
    return c;   // code page 437 characters: scan code 0, as typed on the keypad
}

uint16_t alt_key_word(uint8_t c) {
    if (c >= '1' && c <= '9') return word(static_cast<uint8_t>(0x78 + c - '1'), 0);
    switch (c) {
    case '0': return word(0x81, 0);
    case '-': return word(0x82, 0);
    case '=': return word(0x83, 0);
    case 13: return word(0x1C, 0);
    case 8: case 127: return word(0x0E, 0);
    case 9: return word(0xA5, 0);
    default: break;
    }
    if (c > 32 && c < 127) return word(ascii_scan[static_cast<size_t>(c - 32)], 0);
    return 0;
}

uint16_t pad_key_word(pad_key k, bool shift, bool ctrl, bool alt) {
    (void)shift;   // the BIOS gives shifted cursor keys their plain words
    const pad_codes& p = pad_table[static_cast<size_t>(k)];
    return word(alt ? p.alt : ctrl ? p.ctrl : p.plain, 0);
}

uint16_t function_key_word(int n, bool shift, bool ctrl, bool alt) {
    if (n >= 11) {
        const int i = n - 11;   // F11, F12
        return word(static_cast<uint8_t>((alt ? 0x8B : ctrl ? 0x89 : shift ? 0x87 : 0x85) + i), 0);
    }
    const int base = alt ? 0x68 : ctrl ? 0x5E : shift ? 0x54 : 0x3B;
    return word(static_cast<uint8_t>(base + n - 1), 0);
}

void key_decoder::feed(uint8_t b) {
    if (seq.empty()) {
        if (b == 0x1B || utf8_lead(b)) {
            seq.assign(1, static_cast<char>(b));
            return;
        }
        if (b < 0x80) out.push_back(ascii_key_word(b));
        return;   // a stray continuation or invalid byte
    }
    const uint8_t first = static_cast<uint8_t>(seq[0]);
    if (first != 0x1B) {   // inside a UTF-8 character
        if ((b & 0xC0) != 0x80) {
            seq.clear();
            feed(b);
            return;
        }
        seq += static_cast<char>(b);
        if (seq.size() < utf8_length(first)) return;
        char32_t cp = first & (first >= 0xF0 ? 0x07 : first >= 0xE0 ? 0x0F : 0x1F);
        for (size_t i = 1; i < seq.size(); ++i) cp = (cp << 6) | (static_cast<uint8_t>(seq[i]) & 0x3F);
        seq.clear();
        const int ch = video::unicode_to_cp437(cp);
        // A no-break space is typed as a blank: byte 255 ends a report file's
        // values. Glyphs of the control codes never become control keys.
        if (cp == 0xA0) out.push_back(ascii_key_word(' '));
        else if (ch >= 128 && ch < 255) out.push_back(static_cast<uint16_t>(ch));
        return;
    }
    seq += static_cast<char>(b);
    finish_escape();
}

void key_decoder::finish_escape() {
    // seq starts with ESC and holds at least one more byte.
    const uint8_t second = static_cast<uint8_t>(seq[1]);
    if (seq.size() == 2) {
        if (second == '[' || second == 'O' || second == 0x1B) return;   // wait for more
        seq.clear();
        if (const uint16_t w = alt_key_word(second)) {
            out.push_back(w);
            return;
        }
        out.push_back(word_esc);   // Esc, then the byte as itself
        feed(second);
        return;
    }
    const bool alt = second == 0x1B;
    std::string_view body(seq);
    body.remove_prefix(alt ? 2 : 1);
    if (alt && body[0] != '[' && body[0] != 'O') {
        // Esc Esc then something else: the first Esc stands alone.
        const std::string rest = seq.substr(1);
        seq.clear();
        out.push_back(word_esc);
        for (char c : rest) feed(static_cast<uint8_t>(c));
        return;
    }
    uint16_t w = 0;
    switch (parse_escape(body, alt, flavour, w)) {
    case parsed::incomplete: return;
    case parsed::unknown: seq.clear(); return;
    case parsed::key: seq.clear(); out.push_back(w); return;
    }
}

void key_decoder::delay_passed() {
    if (seq.empty()) return;
    const std::string s = seq;
    seq.clear();
    if (static_cast<uint8_t>(s[0]) != 0x1B) return;   // an unfinished UTF-8 character
    // Esc alone, Esc Esc, Esc [ or Esc O: keys typed by hand; anything longer
    // is an unfinished sequence and is dropped.
    size_t i = 0;
    if (s.size() >= 2 && static_cast<uint8_t>(s[1]) == 0x1B) {
        out.push_back(word_esc);
        i = 1;
    }
    const std::string_view rest = std::string_view(s).substr(i);
    if (rest.size() == 1) out.push_back(word_esc);
    else if (rest.size() == 2) out.push_back(alt_key_word(static_cast<uint8_t>(rest[1])));
}

}  // namespace keys
