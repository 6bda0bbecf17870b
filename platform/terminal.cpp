#include "platform/terminal.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
#include <string>

#include "platform/key_decoder.h"

// term.h names every capability as a macro; the ones used below are read
// through tigetstr instead, and these would clash with our own names.
#undef bell
#undef lines
#undef columns

namespace terminal {
namespace {

volatile sig_atomic_t resized = 0;
volatile sig_atomic_t hung_up = 0;
void on_winch(int) { resized = 1; }
void on_hangup(int) { hung_up = 1; }

// DOS colour number (blue 1, green 2, cyan 3, red 4, magenta 5, brown 6) to curses.
constexpr std::array<short, 8> dos_colour = {COLOR_BLACK, COLOR_BLUE, COLOR_GREEN, COLOR_CYAN,
                                             COLOR_RED, COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

struct curses_renderer : video::renderer {
    std::array<video::cell, video::rows * video::cols> shown{};
    bool valid = false;
    int shown_cursor = -1;   // curs_set state last sent
    bool too_small = false;  // the notice is shown instead of the screen
    std::array<short, 256> pair_of{};   // (fg 0..15) * 16 + bg: pair number + 1, 0 not yet made
    short next_pair = 1;

    void present(const video::cell* cells, int row, int col, bool visible) override;
    void invalidate() override {
        valid = false;
        shown_cursor = -1;
        clearok(curscr, TRUE);
    }
    void bell() override { beep(); }
    void draw_cell(int r, int c, video::cell cell);
    short pair(short fg, short bg);
};

struct tty_source : keys::source {
    int fd = 0;
    keys::key_decoder decoder;
    std::chrono::steady_clock::time_point last_byte{};
    bool at_end = false;

    bool key_waiting() override {
        pump(0);
        settle_escape();
        refuse_under_notice();
        return !decoder.out.empty();
    }
    int wait_key(int timeout_ms) override;
    bool gone() override {
        pump(0);
        return hung_up || at_end;
    }
    bool read_key_word(uint16_t& word) override {
        if (wait_key(-1) <= 0) return false;
        word = decoder.out.front();
        decoder.out.pop_front();
        return true;
    }
    // Read what the terminal has sent, waiting at most timeout_ms (-1 for ever).
    void pump(int timeout_ms);
    void settle_escape();
    // While the terminal is too small for the screen only a notice shows:
    // the keys typed then act on nothing and are refused with a beep.
    void refuse_under_notice();
};

struct terminal_state {
    SCREEN* screen = nullptr;
    colour_mode colours = colour_mode::mono;
    std::FILE* out = nullptr;
    curses_renderer renderer;
    tty_source source;
    bool suspended = false;
    // Held across the programs of a chain: the terminal's alternate screen is
    // left only when the holder closes it, with this string.
    std::string held_exit;
};
terminal_state term;

void check_resize() {
    if (!resized || !term.screen) return;
    resized = 0;
    winsize ws{};
    if (ioctl(fileno(term.out), TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resize_term(ws.ws_row, ws.ws_col);
    video::repaint();
}

short curses_renderer::pair(short fg, short bg) {
    auto& slot = pair_of[static_cast<size_t>(fg * 16 + bg)];
    if (slot == 0) {
        if (fg == COLOR_WHITE && bg == COLOR_BLACK) {
            slot = 1;   // pair 0, the assumed default colours
        } else if (next_pair < COLOR_PAIRS) {
            init_pair(next_pair, fg, bg);
            slot = static_cast<short>(next_pair + 1);
            ++next_pair;
        } else {
            slot = 1;
        }
    }
    return static_cast<short>(slot - 1);
}

void curses_renderer::draw_cell(int r, int c, video::cell cell) {
    const cell_look look = look_of(cell.attr, term.colours);
    attr_t a = A_NORMAL;
    if (look.bold) a |= A_BOLD;
    if (look.blink) a |= A_BLINK;
    if (look.reverse) a |= A_REVERSE;
    if (look.underline) a |= A_UNDERLINE;
    short p = 0;
    if (term.colours != colour_mode::mono) {
        const short fg = static_cast<short>(dos_colour[static_cast<size_t>(look.fg & 7)] + (look.fg & 8));
        p = pair(fg, dos_colour[static_cast<size_t>(look.bg & 7)]);
    }
    const char32_t glyph = look.hidden ? U' ' : video::cp437_to_unicode(cell.ch);
    const wchar_t text[2] = {static_cast<wchar_t>(glyph), 0};
    cchar_t cc;
    setcchar(&cc, text, a, p, nullptr);
    mvwadd_wchnstr(stdscr, r, c, &cc, 1);
}

void curses_renderer::present(const video::cell* cells, int row, int col, bool visible) {
    if (!term.screen || term.suspended) return;
    // A terminal smaller than the screen shows one line saying so, until it
    // is made large enough; then everything is drawn again.
    if (LINES < video::rows || COLS < video::cols) {
        too_small = true;
        valid = false;
        erase();
        const std::string notice = "This program needs 80 columns and 25 rows; the terminal has " +
                                   std::to_string(COLS) + "x" + std::to_string(LINES) + ".";
        mvaddnstr(0, 0, notice.c_str(), COLS);
        curs_set(0);
        shown_cursor = 0;
        wnoutrefresh(stdscr);
        doupdate();
        return;
    }
    if (too_small) {
        too_small = false;
        erase();
        clearok(curscr, TRUE);
    }
    for (int i = 0; i < video::rows * video::cols; ++i) {
        const video::cell c = cells[i];
        auto& s = shown[static_cast<size_t>(i)];
        if (valid && s.ch == c.ch && s.attr == c.attr) continue;
        draw_cell(i / video::cols, i % video::cols, c);
        s = c;
    }
    valid = true;
    // A cursor of half the cell's scan lines or more shows as a block.
    const int want = !visible ? 0 : video::cursor_end() - video::cursor_start() >= 3 ? 2 : 1;
    if (want != shown_cursor) {
        curs_set(want);
        shown_cursor = want;
    }
    wmove(stdscr, row, col);
    wnoutrefresh(stdscr);
    doupdate();
}

void tty_source::pump(int timeout_ms) {
    if (at_end) return;
    pollfd p{fd, POLLIN, 0};
    const int n = poll(&p, 1, timeout_ms);
    if (n < 0) {
        if (errno != EINTR) at_end = true;
        return;
    }
    if (n == 0) return;
    if (p.revents & POLLIN) {
        std::array<uint8_t, 256> buf;
        const ssize_t got = read(fd, buf.data(), buf.size());
        if (got > 0) {
            for (ssize_t i = 0; i < got; ++i) decoder.feed(buf[static_cast<size_t>(i)]);
            last_byte = std::chrono::steady_clock::now();
            return;
        }
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
        at_end = true;   // end of input, or the terminal went away
        return;
    }
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) at_end = true;
}

void tty_source::settle_escape() {
    if (!decoder.pending()) return;
    const auto waited = std::chrono::steady_clock::now() - last_byte;
    if (waited >= std::chrono::milliseconds(escape_delay_ms())) decoder.delay_passed();
}

bool screen_too_small() { return term.screen && (LINES < video::rows || COLS < video::cols); }

void tty_source::refuse_under_notice() {
    if (!screen_too_small()) return;
    while (!decoder.out.empty()) {
        decoder.out.pop_front();
        ::beep();
    }
}

int tty_source::wait_key(int timeout_ms) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
    for (;;) {
        check_resize();
        settle_escape();
        refuse_under_notice();
        if (!decoder.out.empty()) return 1;
        if (hung_up) at_end = true;
        if (at_end) {
            decoder.delay_passed();   // a lone Esc typed just before the end still counts
            return decoder.out.empty() ? -1 : 1;
        }
        const auto now = steady_clock::now();
        int wait = -1;
        if (timeout_ms >= 0) {
            wait = static_cast<int>(duration_cast<milliseconds>(deadline - now).count());
            if (wait <= 0 && !decoder.pending()) return 0;
            if (wait < 0) wait = 0;
        }
        if (decoder.pending()) {
            const auto left = escape_delay_ms() - duration_cast<milliseconds>(now - last_byte).count();
            const int esc_wait = left > 0 ? static_cast<int>(left) : 0;
            if (wait < 0 || esc_wait < wait) wait = esc_wait;
        }
        pump(wait);
    }
}

// Empty a string capability of the current terminal in place, so curses sends
// nothing for it; returns what it was.
std::string blank_capability(const char* name) {
    char* v = tigetstr(name);
    if (!v || v == reinterpret_cast<char*>(-1)) return "";
    std::string was = v;
    v[0] = '\0';
    return was;
}

std::FILE* tputs_target = nullptr;
int put_to_target(int c) { return std::fputc(c, tputs_target); }

// Wide glyphs need a UTF-8 locale; fall back to C.UTF-8 when the
// environment's locale is not one.
void choose_utf8_locale() {
    std::setlocale(LC_ALL, "");
    const char* cs = nl_langinfo(CODESET);
    if (cs && std::strcmp(cs, "UTF-8") == 0) return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

}  // namespace

cell_look look_of(uint8_t attr, colour_mode m) {
    cell_look look;
    const int fg = attr & 15, bg = (attr >> 4) & 7;
    look.blink = attr & 0x80;
    switch (m) {
    case colour_mode::colour16:
        look.fg = fg;
        look.bg = bg;
        break;
    case colour_mode::colour8:
        look.fg = fg & 7;
        look.bg = bg;
        look.bold = fg & 8;
        break;
    case colour_mode::mono:
        // 0x70 reverse, 0x01 underline, 0x00 and 0x08 on black nothing
        // visible, bit 3 bright.
        look.fg = 7;
        look.bg = 0;
        if ((fg & 7) == 0 && bg == 7) look.reverse = true;
        else if ((fg & 7) == 0 && bg == 0) look.hidden = true;
        else if ((fg & 7) == 1) look.underline = true;
        look.bold = fg & 8;
        if (look.hidden) look.bold = false;
        break;
    }
    return look;
}

int escape_delay_ms(const char* setting) {
    if (!setting || !*setting) return default_escape_delay_ms;
    char* end = nullptr;
    const long v = std::strtol(setting, &end, 10);
    return *end == '\0' && v > 0 && v <= 2000 ? static_cast<int>(v) : default_escape_delay_ms;
}

int escape_delay_ms() {
    static const int delay = escape_delay_ms(std::getenv("ESCDELAY"));
    return delay;
}

std::string cannot_use(const char* term_type) {
    // On a line of its own: the message fits an 80-column terminal.
    const std::string advice = ".\nUse a terminal that can place the cursor, such as xterm or the Linux console";
    if (!term_type || !*term_type) return "TERM is not set" + advice;
    if (term.screen) return "";   // in use, so usable
    int err = 0;
    if (setupterm(term_type, STDOUT_FILENO, &err) != OK) {
        // An unknown type is tried as an xterm-like one; a hard-copy one is not.
        return err == 1 ? "the terminal type \"" + std::string(term_type) + "\" is a printing one" + advice : "";
    }
    char* cup = tigetstr("cup");
    const bool addressable = cup && cup != reinterpret_cast<char*>(-1) && *cup;
    del_curterm(cur_term);
    if (!addressable) return "the terminal type \"" + std::string(term_type) + "\" cannot place the cursor" + advice;
    return "";
}

bool open(std::FILE* out, std::FILE* in, const char* term_type) {
    if (term.screen) return true;
    choose_utf8_locale();
    SCREEN* s = newterm(term_type, out, in);
    if (!s) return false;
    term.screen = s;
    term.out = out;
    set_term(s);
    // Inside a chain whose loader holds the alternate screen, neither enter
    // nor leave it (entering it again, as starting curses did, changes nothing).
    if (const char* held = std::getenv(screen_held_variable); held && std::strcmp(held, "1") == 0) {
        blank_capability("smcup");
        blank_capability("rmcup");
    }
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    term.colours = colour_mode::mono;
    if (has_colors() && start_color() == OK) {
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
        term.colours = (COLORS >= 16 && COLOR_PAIRS >= 129) ? colour_mode::colour16 : colour_mode::colour8;
    }
    video::set_mode(term.colours == colour_mode::mono ? 7 : 3);
    term.renderer = curses_renderer{};
    term.source.fd = fileno(in);
    term.source.at_end = false;
    term.source.decoder = keys::key_decoder{};
    const char* name = termname();
    term.source.decoder.flavour = (name && std::strncmp(name, "linux", 5) == 0)
                                      ? keys::terminal_flavour::linux_console
                                      : keys::terminal_flavour::xterm;
    struct sigaction sa{};
    sa.sa_handler = on_winch;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGWINCH, &sa, nullptr);
    // A hang-up, or a request to terminate, ends the keyboard input: the
    // program waiting for a key ends through its exit routine.
    sa.sa_handler = on_hangup;
    sigaction(SIGHUP, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    term.renderer.invalidate();
    return true;
}

bool is_open() { return term.screen != nullptr; }

void suspend() {
    if (!term.screen || term.suspended) return;
    endwin();
    term.suspended = true;
}

void resume() {
    if (!term.screen || !term.suspended) return;
    term.suspended = false;
    reset_prog_mode();
    term.renderer.invalidate();
    video::repaint();
}

bool hold_alternate_screen() {
    if (!term.screen) return false;
    if (term.held_exit.empty()) {
        blank_capability("smcup");
        term.held_exit = blank_capability("rmcup");
    }
    return !term.held_exit.empty();
}

void close() {
    if (!term.screen) return;
    endwin();
    if (!term.held_exit.empty()) {
        tputs_target = term.out;
        tputs(term.held_exit.c_str(), 1, put_to_target);
        std::fflush(term.out);
        term.held_exit.clear();
    }
    delscreen(term.screen);
    term.screen = nullptr;
    term.suspended = false;
}

colour_mode mode() { return term.colours; }
video::renderer& screen_renderer() { return term.renderer; }
keys::source& key_source() { return term.source; }

}  // namespace terminal
