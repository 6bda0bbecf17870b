// Test program for the terminal road: draws a framed window with a title, a
// shadow and code page 437 text through the session's renderer, writes the
// headless text dump of that screen to the first argument's file, then logs
// the code of every key read (four hex digits a line) to the second
// argument's file until 'q' is typed or the input ends.
#include <cstdio>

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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: term_probe DUMP_FILE KEY_LOG\n");
        return 2;
    }
    session::begin();
    draw_probe_screen();
    video::refresh();
    if (std::FILE* f = std::fopen(argv[1], "w")) {
        std::fputs(video::dump_text().c_str(), f);
        std::fclose(f);
    }
    std::FILE* log = std::fopen(argv[2], "w");
    if (!log) return 1;
    for (;;) {
        const key_code k = get_key();
        if (keys::input_ended()) break;
        std::fprintf(log, "%04X\n", k);
        std::fflush(log);
        screen_printf(13, 14, 5, "Last key: %04X", k);
        if (k == 'q') break;
    }
    std::fclose(log);
    session::end();
    return 0;
}
