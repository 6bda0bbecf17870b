// The real terminal: an ncursesw renderer of the screen memory and a key
// source that decodes the terminal's bytes into BIOS key words.
#pragma once
#include <cstdint>
#include <cstdio>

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
// sequence (ESCDELAY in the environment overrides the default of 50).
int escape_delay_ms();

}  // namespace terminal
