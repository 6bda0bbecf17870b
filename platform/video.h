// The text screen as memory: 25 rows of 80 cells of (CP437 character, attribute),
// the cursor, BIOS-style scrolling and a pluggable renderer that shows the cells.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace video {

constexpr int rows = 25;
constexpr int cols = 80;

struct cell {
    uint8_t ch;
    uint8_t attr;
};

// Shows the screen memory somewhere. The headless renderer shows nothing.
struct renderer {
    virtual ~renderer() = default;
    // Bring the display in line with the cells; only changed cells need be sent.
    virtual void present(const cell* cells, int cursor_row, int cursor_col, bool cursor_visible) = 0;
    // Forget what the display is known to show, so the next present sends every cell.
    virtual void invalidate() {}
    // Sound the bell (character 7 written to the console).
    virtual void bell() {}
};

// Screen memory, rows x cols cells, row-major.
cell* memory();
cell& at(int row, int col);       // caller keeps row and col inside the screen
bool inside(int row, int col);
// Write one cell; outside the screen nothing happens.
void poke(int row, int col, uint8_t ch, uint8_t attr);

void set_cursor(int row, int col);
int cursor_row();
int cursor_col();
void set_cursor_shape(int start, int end);
int cursor_start();
int cursor_end();
bool cursor_visible();   // a start line above 7 or above the end line hides it

// BIOS services 06h/07h: scroll the rectangle up by n lines (n > 0), down by -n
// (n < 0), or clear it (n == 0); new lines take the attribute. Clipped to the screen.
void scroll(int top, int left, int bottom, int right, int n, uint8_t attr);
void set_border(uint8_t attr);
uint8_t border();

// BIOS video mode byte: 7 on a monochrome screen (the programs then use the
// monochrome colour table and screen segment), 3 on a colour one.
void set_mode(int mode);
int mode();

// Bells sounded since start (teletype output of character 7).
int bell_count();

// Teletype output of a control character (CR, LF, bell, backspace) at the cursor,
// as the BIOS would handle it: it moves the cursor and never reaches a terminal raw.
void teletype(uint8_t ch);

// Renderer in use (headless by default). Not owned.
void set_renderer(renderer* r);
renderer* current_renderer();
// Present the cells through the renderer.
void refresh();
// After a child program has had the terminal: send everything again.
void repaint();

// Text dump of the screen, one line per row, CP437 bytes as UTF-8 glyphs,
// trailing blanks kept so columns line up.
std::string dump_text();
// Attribute plane, two hex digits per cell.
std::string dump_attrs();
// Clear every cell to blank with attribute 7 and home the cursor.
void reset();

// CP437 byte -> Unicode code point of its glyph (0 shows as a blank).
char32_t cp437_to_unicode(uint8_t ch);
// Unicode code point -> CP437 byte, or -1 when CP437 has no such glyph.
int unicode_to_cp437(char32_t cp);
// Append the UTF-8 form of a code point.
void append_utf8(std::string& out, char32_t cp);
// Decode the UTF-8 character at s[i] and move i past it; -1 when malformed.
long next_utf8(std::string_view s, size_t& i);

}  // namespace video
