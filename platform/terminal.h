// The real terminal: an ncursesw renderer of the screen memory and a key
// source that decodes the terminal's bytes into BIOS key words.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/keys.h"
#include "platform/video.h"

namespace terminal {

enum class colour_mode { colour16, colour8, mono };

// Start curses on the given output and input streams (normally stdout and
// stdin) in raw mode, so that Ctrl-C, Ctrl-S, Ctrl-Q and Ctrl-Z arrive as keys.
// term_type null means $TERM. False when the terminal cannot be used. A
// hang-up (SIGHUP) or SIGTERM then ends the keyboard input.
bool open(std::FILE* out, std::FILE* in, const char* term_type = nullptr);
bool is_open();
// Give the terminal back to the shell, or to a child program, and take it again.
void suspend();
void resume();
// Restore the terminal; safe when not open.
void close();

colour_mode mode();

// How a cell's attribute is shown: DOS colour numbers (blue 1, green 2, cyan 3,
// red 4, magenta 5, brown 6, white 7, + 8 bright) for fg and bg, and the
// terminal attributes. On 8 colours the bright foreground becomes bold; on a
// monochrome terminal the attribute is shown as a monochrome adapter would.
struct cell_look {
    int fg = 7, bg = 0;
    bool bold = false, blink = false, reverse = false, underline = false, hidden = false;
};
cell_look look_of(uint8_t attr, colour_mode m);
video::renderer& screen_renderer();
// Keys from the input stream given to open.
keys::source& key_source();

// Milliseconds after an Esc within which a further byte makes it Alt-key or a
// sequence: ESCDELAY in the environment (1 to 2000) overrides the default.
// Terminals send a key's sequence in one write, so the wait is short.
constexpr int default_escape_delay_ms = 25;
int escape_delay_ms();
// The delay a setting gives (null or unusable: the default).
int escape_delay_ms(const char* setting);

// Why a terminal of this type cannot show the screen (no type, or no way to
// place the cursor), or empty when it can or when the type is unknown (it is
// then tried as an xterm-like one), with a second line of advice; each line
// is short enough for an 80-column terminal after the program's name. Sends
// nothing to the terminal.
std::string cannot_use(const char* term_type);

// The loader keeps the terminal's alternate screen from its start to its end,
// so that the programs it runs one after another do not show the shell's
// screen between them. False when the terminal has no alternate screen.
bool hold_alternate_screen();
// Set to "1" in the environment of programs run while the screen is held: they
// neither enter nor leave the alternate screen themselves.
constexpr const char* screen_held_variable = "ZUNDER_SCREEN_HELD";

}  // namespace terminal
