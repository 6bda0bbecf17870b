// A small demonstration of the screen layer: a framed window on the headless
// screen, dumped as text.
#include <cstdio>

#include "common/console.h"
#include "platform/video.h"

int main() {
    clear_screen(11);
    draw_frame(10, 5, 69, 15, "2-4 SMALL RESIDENTIAL INCOME PROPERTY", 9);
    put_text(8, 14, "The terminal screen arrives with the foundation work.", 9);
    std::fputs(video::dump_text().c_str(), stdout);
    return 0;
}
