// A small demonstration of the screen layer: a framed window on the terminal
// (any key ends it), or the screen's text dump when not run on a terminal.
#include <cstdio>

#include "common/console.h"
#include "common/keyboard.h"
#include "platform/session.h"
#include "platform/video.h"

int main() {
    session::begin();
    clear_screen(11);
    draw_frame(10, 5, 69, 15, "2-4 SMALL RESIDENTIAL INCOME PROPERTY", 9);
    put_text(8, 14, "The screen layer of the form entry and print programs.", 9);
    put_text(10, 14, "\xDA\xC4\xC4\xBF \xB0\xB1\xB2\xDB  Caf\x82  12\xF8  \xAE\xAF", 9);
    put_text(12, 14, "Press any key to leave.", 4);
    hide_cursor();
    if (session::on_terminal()) {
        get_key();
        session::end();
    } else {
        std::fputs(video::dump_text().c_str(), stdout);
    }
    return 0;
}
