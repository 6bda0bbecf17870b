/*
 * Decides once per run where keys come from and where the screen goes: a key script with a
 * headless screen, the real terminal, or a headless screen without a key source. The choice is
 * kept in one file-local state, and its terminal flag decides whether the later calls touch the
 * terminal at all. begin registers end as an exit handler, so a normal exit restores the terminal
 * even if nobody calls it.
 */
#include "platform/session.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/keyscript.h"
#include "platform/terminal.h"
#include "platform/video.h"

namespace session {
namespace {

struct session_state {
    bool begun = false;
    bool terminal = false;
    keys::script_source script;
};
session_state current;

void end_at_exit() { end(); }

// A terminal type the system does not know is most likely an xterm-like one.
bool open_terminal() {
    return terminal::open(stdout, stdin) || terminal::open(stdout, stdin, "xterm");
}

}  // namespace

void begin() {
    // begun is never cleared, so a begin after end does nothing and the terminal is not reopened.
    if (current.begun) return;
    current.begun = true;
    // The screen and terminal objects must outlive the exit handler that
    // restores the terminal: construct them before it is registered.
    video::memory();
    terminal::screen_renderer();
    terminal::key_source();
    std::atexit(end_at_exit);
    if (const char* path = std::getenv("RPT_KEYSCRIPT"); path && *path) {
        std::string error;
        if (!keys::load_key_script(path, current.script, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(2);
        }
        current.script.on_dump = dump_screen;
        keys::share_script_position(current.script, std::getenv("RPT_KEYSCRIPT_POSITION"));
        keys::set_source(&current.script);
        // The terminal flag stays false on this path, so hold_screen, suspend and end do nothing
        // in a scripted run.
        video::set_renderer(nullptr);
        return;
    }
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        // Refused before anything is drawn: a terminal that cannot show the screen.
        if (const std::string why = terminal::cannot_use(std::getenv("TERM")); !why.empty()) {
            std::fprintf(stderr, "%s: %s.\n", program_invocation_short_name, why.c_str());
            std::exit(1);
        }
    }
    // A terminal that fails to open both ways is no error here: the run goes on headless below.
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) && open_terminal()) {
        current.terminal = true;
        video::set_renderer(&terminal::screen_renderer());
        keys::set_source(&terminal::key_source());
        video::repaint();
        return;
    }
    video::set_renderer(nullptr);
    keys::set_source(nullptr);
}

void hold_screen() {
    // process::run copies the environment at each start, so only children started after this call
    // see the variable.
    if (current.terminal && terminal::hold_alternate_screen()) ::setenv(terminal::screen_held_variable, "1", 1);
}

void suspend() {
    if (current.terminal) terminal::suspend();
}

void resume() {
    if (current.terminal) terminal::resume();
    else video::repaint();
}

void end() {
    // Clearing the flag makes the exit handler's later call return at once. The renderer is
    // switched before the terminal closes, so later refreshes go to the headless one.
    if (!current.terminal) return;
    current.terminal = false;
    video::set_renderer(nullptr);
    terminal::close();
}

bool on_terminal() { return current.terminal; }

void dump_screen() {
    const char* path = std::getenv("RPT_SCREENDUMP");
    if (!path || !*path) return;
    // Appending lets several dumps collect in one file; a file that cannot be opened is skipped
    // silently.
    std::FILE* f = std::fopen(path, "a");
    if (!f) return;
    std::fputs("=== screen\n", f);
    std::fputs(video::dump_text().c_str(), f);
    const char* attrs = std::getenv("RPT_SCREENDUMP_ATTRS");
    if (attrs && attrs[0] == '1') std::fputs(video::dump_attrs().c_str(), f);
    std::fclose(f);
}

}  // namespace session
