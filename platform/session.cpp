#include "platform/session.h"

#include <cstdio>
#include <cstdlib>

#include "platform/video.h"

namespace session {

void begin() {}
void suspend() {}
void resume() { video::repaint(); }
void end() {}

void dump_screen() {
    const char* path = std::getenv("RPT_SCREENDUMP");
    if (!path || !*path) return;
    std::FILE* f = std::fopen(path, "a");
    if (!f) return;
    std::fputs("=== screen\n", f);
    std::fputs(video::dump_text().c_str(), f);
    const char* attrs = std::getenv("RPT_SCREENDUMP_ATTRS");
    if (attrs && attrs[0] == '1') std::fputs(video::dump_attrs().c_str(), f);
    std::fclose(f);
}

}  // namespace session
