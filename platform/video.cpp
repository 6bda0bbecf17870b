/*
 * Keeps the emulated text screen in memory: character and attribute cells, cursor, mode and bell
 * count, all in one shared state object. Writing, scrolling and teletype output change only that
 * memory; refresh then hands the whole grid to the active renderer, and repaint first makes the
 * renderer forget what it has shown. The code page 437 and UTF-8 helpers turn cell bytes into text
 * for the dumps and for renderers.
 */
#include "platform/video.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace video {
namespace {

struct headless_renderer : renderer {
    void present(const cell*, int, int, bool) override {}
};

// active starts out pointing at this object's own headless member, so a copy would still point
// into the original; state() holds the one instance.
struct screen_state {
    std::array<cell, rows * cols> cells{};
    int row = 0, col = 0;
    int shape_start = 6, shape_end = 7;
    uint8_t border_attr = 0;
    int mode = 3;
    int bells = 0;
    headless_renderer headless;
    renderer* active = &headless;
    screen_state() { cells.fill(cell{' ', 7}); }
};

// Built on the first call, which is why session::begin touches the screen memory before it
// registers its exit handler.
screen_state& state() {
    static screen_state s;
    return s;
}

// Glyphs of code page 437.
constexpr char32_t cp437[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

}  // namespace

cell* memory() { return state().cells.data(); }
bool inside(int row, int col) { return row >= 0 && row < rows && col >= 0 && col < cols; }
// No range check: callers must pass a position for which inside is true. Cells lie row by row, so
// with 80 columns row 2, column 5 is cell 165.
cell& at(int row, int col) { return state().cells[static_cast<size_t>(row * cols + col)]; }

void poke(int row, int col, uint8_t ch, uint8_t attr) {
    if (inside(row, col)) at(row, col) = cell{ch, attr};
}

// Clamping keeps the cursor on the screen, which teletype relies on when it indexes the cells
// unchecked.
void set_cursor(int row, int col) {
    state().row = std::clamp(row, 0, rows - 1);
    state().col = std::clamp(col, 0, cols - 1);
}
int cursor_row() { return state().row; }
int cursor_col() { return state().col; }
void set_cursor_shape(int start, int end) {
    state().shape_start = start;
    state().shape_end = end;
}
int cursor_start() { return state().shape_start; }
int cursor_end() { return state().shape_end; }
bool cursor_visible() {
    // The BIOS hides the cursor when bit 5 of the start line is set; the
    // programs hide it with start 15 and end 0.
    const int s = state().shape_start, e = state().shape_end;
    if (s & 0x20) return false;
    // Start 15 with end 0 hides the cursor, while start 7 with end 0 leaves it visible because the
    // start is below 8.
    return !(s > e && s >= 8);
}

// Positive n moves the window's text up, negative n moves it down, and 0 or a count beyond the
// height blanks it all. For rows 5 to 10 and n = 2, rows 7 to 10 move to 5 to 8, and rows 9 and 10
// are blanked with attr.
void scroll(int top, int left, int bottom, int right, int n, uint8_t attr) {
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, rows - 1);
    right = std::min(right, cols - 1);
    if (top > bottom || left > right) return;
    const int height = bottom - top + 1;
    const int lines = n == 0 ? height : std::min(std::abs(n), height);
    auto copy_row = [&](int to, int from) {
        for (int c = left; c <= right; ++c) at(to, c) = at(from, c);
    };
    auto blank_row = [&](int r) {
        for (int c = left; c <= right; ++c) at(r, c) = cell{' ', attr};
    };
    // The copy runs in the direction that reads each source row before it is overwritten; the
    // opposite order would repeat the same rows down the window.
    if (n >= 0) {
        for (int r = top; r <= bottom - lines; ++r) copy_row(r, r + lines);
        for (int r = bottom - lines + 1; r <= bottom; ++r) blank_row(r);
    } else {
        for (int r = bottom; r >= top + lines; --r) copy_row(r, r - lines);
        for (int r = top; r < top + lines; ++r) blank_row(r);
    }
}

// Border and mode are only remembered: setting them neither clears cells nor calls the renderer.
void set_border(uint8_t attr) { state().border_attr = attr; }
uint8_t border() { return state().border_attr; }
void set_mode(int mode) { state().mode = mode; }
int mode() { return state().mode; }
int bell_count() { return state().bells; }

void teletype(uint8_t ch) {
    auto& s = state();
    switch (ch) {
    case '\r': s.col = 0; break;
    case '\n':
        if (s.row < rows - 1) ++s.row;
        else scroll(0, 0, rows - 1, cols - 1, 1, at(rows - 1, s.col).attr);
        break;
    // Backspace only moves the cursor, stopping at column 0; the character stays.
    case '\b': if (s.col > 0) --s.col; break;
    case 7:
        ++s.bells;
        s.active->bell();
        break;
    default:
        // Only the character changes; the cell keeps its attribute.
        at(s.row, s.col).ch = ch;
        // The wrap happens as soon as the last column is filled, so a character in the bottom
        // right cell scrolls the screen at once.
        if (++s.col >= cols) {
            s.col = 0;
            teletype('\n');
        }
        break;
    }
}

// The renderer is borrowed, not owned, and must live until it is replaced; null selects the
// headless one. Invalidating makes the next refresh draw in full, since the screen may have
// changed while another renderer was active.
void set_renderer(renderer* r) {
    state().active = r ? r : &state().headless;
    state().active->invalidate();
}
renderer* current_renderer() { return state().active; }

void refresh() {
    auto& s = state();
    s.active->present(s.cells.data(), s.row, s.col, cursor_visible());
}

void repaint() {
    state().active->invalidate();
    refresh();
}

char32_t cp437_to_unicode(uint8_t ch) { return cp437[ch]; }

// Plain ASCII maps to itself, so a space gives 32 although code 0 has the same glyph. Other glyphs
// are searched in the upper half, then among the low codes: U+00E9 gives 130. Control characters
// have no glyph and give -1.
int unicode_to_cp437(char32_t cp) {
    if (cp >= 0x20 && cp < 0x7F) return static_cast<int>(cp);
    for (int i = 128; i < 256; ++i)
        if (cp437[i] == cp) return i;
    for (int i = 1; i < 32; ++i)
        if (cp437[i] == cp) return i;
    if (cp == cp437[127]) return 127;
    return -1;
}

// U+2588 takes the three-byte branch and becomes E2 96 88.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The caller must ensure i is inside s. On bad input the result is -1 with i past the lead byte
// and any good continuation bytes, so a loop always advances and the offending byte is read next
// as a new start.
long next_utf8(std::string_view s, size_t& i) {
    const auto b = static_cast<uint8_t>(s[i++]);
    if (b < 0x80) return b;
    const int extra = b >= 0xF5 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : -1;
    if (extra < 0) return -1;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes. C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
    long cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
    }
    return cp;
}

// Rows keep their trailing blanks, and control codes appear as their glyphs, so a line break only
// ever marks the end of a row.
std::string dump_text() {
    std::string out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) append_utf8(out, cp437_to_unicode(at(r, c).ch));
        out += '\n';
    }
    return out;
}

// Two hex digits per cell, high half first: attribute 0x1F is written as 1F, so a cell's column is
// doubled here.
std::string dump_attrs() {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const uint8_t a = at(r, c).attr;
            out += hex[a >> 4];
            out += hex[a & 15];
        }
        out += '\n';
    }
    return out;
}

// Mode, border, bell count and renderer are left alone, and nothing is redrawn until the next
// refresh.
void reset() {
    state().cells.fill(cell{' ', 7});
    state().row = state().col = 0;
    state().shape_start = 6;
    state().shape_end = 7;
}

}  // namespace video
