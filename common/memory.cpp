#include "common/memory.h"

#include <cstdlib>

#include "common/console.h"
#include "common/keyboard.h"
#include "platform/video.h"

namespace {
exit_routine_fn routine = default_exit_routine;
}

void set_exit_routine(exit_routine_fn f) { routine = f ? f : default_exit_routine; }

void exit_with_message(int code, const char* text) {
    routine(code, text);
    // An exit routine that returns (a misbehaving one) still ends the program.
    std::exit(code);
}

void default_exit_routine(int code, const char* text) {
    put_text(23, 0, text, 9);
    if (code != 0) {
        put_text(24, 0, "Hit RETURN when ready", 9);
        while (get_key() != key::enter) {
        }
    }
    video::refresh();
    std::exit(code);
}
