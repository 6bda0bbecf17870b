// Turns the bytes a terminal sends into BIOS key words: printable characters
// (UTF-8 mapped to code page 437), control keys, and the escape sequences of
// xterm-style terminals and of the Linux console for cursor and function keys
// with their Shift, Ctrl and Alt forms. Esc followed by a key within a short
// delay is that key with Alt.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

namespace keys {

enum class terminal_flavour {
    xterm,           // ESC[23~ and ESC[24~ are F11 and F12
    linux_console,   // ESC[23~ and ESC[24~ are Shift-F1 and Shift-F2
};

struct key_decoder {
    terminal_flavour flavour = terminal_flavour::xterm;
    std::deque<uint16_t> out;   // decoded key words, oldest first

    // One byte from the terminal.
    void feed(uint8_t b);
    // The Esc delay passed without a further byte: settle what is pending.
    void delay_passed();
    // Bytes of an unfinished sequence wait for more input or for the timeout.
    bool pending() const { return !seq.empty(); }
    // An Esc is pending, so the caller should settle it after the delay.
    bool escape_pending() const { return !seq.empty() && static_cast<uint8_t>(seq[0]) == 0x1B; }

private:
    std::string seq;   // unfinished escape sequence or UTF-8 character
    void finish_escape();
};

// The BIOS word of an ASCII character typed without Alt (control codes included).
uint16_t ascii_key_word(uint8_t c);
// The BIOS word of Alt with an ASCII character, or 0 when the BIOS has none.
uint16_t alt_key_word(uint8_t c);

// Cursor and function keys with their modifiers.
enum class pad_key { up, down, left, right, home, end, pgup, pgdn, ins, del };
uint16_t pad_key_word(pad_key k, bool shift, bool ctrl, bool alt);
// n from 1 to 12.
uint16_t function_key_word(int n, bool shift, bool ctrl, bool alt);

}  // namespace keys
