#include "common/memory.h"

#include <cstdlib>

#include "common/console.h"
#include "common/keyboard.h"
#include "platform/keys.h"
#include "platform/video.h"

namespace {
exit_routine_fn routine = default_exit_routine;
// A program waiting for a key when the keyboard input ends (end of a key
// script, terminal closed or hung up) ends through its exit routine.
void end_of_input() { exit_with_message(1, "Keyboard input ended."); }
}

void set_exit_routine(exit_routine_fn f) {
    routine = f ? f : default_exit_routine;
    keys::set_end_of_input_handler(end_of_input);
}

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
