// Test program for the terminal road: draws a framed window with a title, a
// shadow and code page 437 text through the session's renderer, writes the
// headless text dump of that screen to the first argument's file, then logs
// the code of every key read (four hex digits a line) to the second
// argument's file until 'q' is typed or the input ends. 's' stands for a child
// program taking the terminal: the session is suspended, the "child" clears
// the screen, the session resumes, and the dump is written again to the first
// argument's file with ".after" appended; 'c' puts the cursor on the status
// line. When the input ends (end of a key
// script, terminal closed or hung up) "END" is logged and the probe exits
// with code 3.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/console.h"
#include "common/keyboard.h"
#include "platform/keys.h"
#include "platform/session.h"
#include "platform/video.h"

namespace {

void draw_probe_screen() {
    clear_screen(11);
    draw_frame(10, 4, 69, 14, " Framed window ", 9);
    put_text(7, 14, "Caf\x82 na\x8Cve \x9C 12\xF8 \xAE\xAF \xE0\xE1 \xFB\xFD", 9);
    put_text(9, 14, "\xB0\xB0\xB1\xB1\xB2\xB2\xDB\xDB \xC9\xCD\xCB\xCD\xBB \xDA\xC4\xC2\xC4\xBF \x10\x11\x1E\x1F", 9);
    draw_divider({11, 10, 1, 59});
    put_text(12, 14, "Keys are logged until q is typed.", 4);
    put_text(24, 0, "\x01 status line", 9);
}

std::FILE* key_log = nullptr;

void log_end_of_input() {
    std::fputs("END\n", key_log);
    std::fclose(key_log);
    std::exit(3);
}

void write_dump(const std::string& path) {
    if (std::FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(video::dump_text().c_str(), f);
        std::fclose(f);
    }
}

// What a full-screen child program does to the terminal while it has it.
void run_child() {
    session::suspend();
    const char junk[] = "\033[?1049h\033[2J\033[Hchild program output\r\n";
    (void)!write(STDOUT_FILENO, junk, sizeof junk - 1);
    usleep(200 * 1000);
    const char back[] = "\033[2J\033[?1049l";
    (void)!write(STDOUT_FILENO, back, sizeof back - 1);
    session::resume();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: term_probe DUMP_FILE KEY_LOG\n");
        return 2;
    }
    session::begin();
    draw_probe_screen();
    video::refresh();
    write_dump(argv[1]);
    std::FILE* log = std::fopen(argv[2], "w");
    if (!log) return 1;
    key_log = log;
    keys::set_end_of_input_handler(log_end_of_input);
    for (;;) {
        const key_code k = get_key();
        std::fprintf(log, "%04X\n", k);
        std::fflush(log);
        screen_printf(13, 14, 5, "Last key: %04X", k);
        if (k == 'q') break;
        if (k == 'c') set_cursor(24, 14);
        if (k == 's') {
            run_child();
            write_dump(std::string(argv[1]) + ".after");
        }
    }
    std::fclose(log);
    session::end();
    return 0;
}
