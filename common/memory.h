// Work buffers, the scratch pool, checked allocation and the one road by which a
// fatal condition ends a program.
#pragma once
#include <cstddef>

// The program's exit routine: shows the text, waits for Enter when the code is
// not 0, releases what was set up and ends the program with the code. Each
// program registers its own; tests may register one that throws.
using exit_routine_fn = void (*)(int code, const char* text);
void set_exit_routine(exit_routine_fn f);
[[noreturn]] void exit_with_message(int code, const char* text);

// The default exit routine: message on row 23, "Hit RETURN when ready" on row 24
// and a wait for Enter when the code is not 0, then exit.
void default_exit_routine(int code, const char* text);
