// Prints the bytes the terminal renderer sends for a full-screen change and for
// a one-field change, against the cells that changed, for a 16-colour, an
// 8-colour and a monochrome terminal type. Output goes to a scratch file in
// place of a terminal.
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/console.h"
#include "platform/terminal.h"
#include "platform/video.h"

namespace {

std::array<video::cell, video::rows * video::cols> snapshot() {
    std::array<video::cell, video::rows * video::cols> s{};
    std::memcpy(s.data(), video::memory(), sizeof s);
    return s;
}

int changed_since(const std::array<video::cell, video::rows * video::cols>& before) {
    int n = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const video::cell c = video::memory()[i];
        n += (c.ch != before[i].ch || c.attr != before[i].attr) ? 1 : 0;
    }
    return n;
}

long written(std::FILE* out) {
    std::fflush(out);
    struct stat st{};
    return fstat(fileno(out), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

// A form-like screen; the two variants differ everywhere but the frame lines.
void form_screen(int variant) {
    clear_screen(variant ? 12 : 11);
    draw_frame(0, 0, 79, 23, "SMALL RESIDENTIAL INCOME PROPERTY APPRAISAL REPORT", variant ? 10 : 9);
    for (int r = 3; r < 22; ++r) {
        screen_printf(r, 2, 1, "Label %02d %c", r, 'A' + variant);
        put_text(r, 14, "________________________", 6);
        screen_printf(r, 40, variant % 2 ? 7 : 8, "%-30s", variant % 2 ? "Entered value" : "Computed 1,234,567");
    }
    put_text(24, 0, "F1 Menu  F3 Exit  Alt-H Help", 4);
}

void measure(const char* term_type) {
    std::FILE* out = std::tmpfile();
    std::FILE* in = std::fopen("/dev/null", "r");
    if (!out || !in || !terminal::open(out, in, term_type)) {
        std::printf("%-16s cannot be opened (no terminfo entry?)\n", term_type);
        if (out) std::fclose(out);
        if (in) std::fclose(in);
        return;
    }
    video::reset();
    video::set_renderer(&terminal::screen_renderer());
    const char* mode = terminal::mode() == terminal::colour_mode::colour16 ? "16 colours"
                       : terminal::mode() == terminal::colour_mode::colour8 ? "8 colours"
                                                                            : "monochrome";
    video::refresh();
    auto report = [&](const char* what, auto change) {
        const auto before = snapshot();
        change();
        const int cells = changed_since(before);
        const long start = written(out);
        video::refresh();
        const long bytes = written(out) - start;
        std::printf("%-16s %-10s %-24s %5d cells  %6ld bytes  %6.1f bytes/cell\n", term_type, mode, what, cells,
                    bytes, cells ? static_cast<double>(bytes) / cells : 0.0);
    };
    report("first screen", [] { form_screen(0); });
    report("full-screen change", [] { form_screen(1); });
    report("one-field change", [] { put_text(10, 14, "SMITH JOHN", 7); });
    report("nothing changed", [] {});
    {
        const long start = written(out);
        video::repaint();
        std::printf("%-16s %-10s %-24s %5d cells  %6ld bytes\n", term_type, mode, "full repaint", video::rows * video::cols,
                    written(out) - start);
    }
    video::set_renderer(nullptr);
    terminal::close();
    std::fclose(out);
    std::fclose(in);
}

}  // namespace

int main() {
    // Terminal types give no size when the output is a file.
    setenv("LINES", "25", 1);
    setenv("COLUMNS", "80", 1);
    for (const char* t : {"xterm-256color", "linux", "vt100"}) measure(t);
    return 0;
}
