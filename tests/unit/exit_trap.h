// Tests register this exit routine: a fatal exit becomes an exception that
// carries the exit code and the message.
#pragma once
#include <stdexcept>

struct exit_called : std::runtime_error {
    int code;
    exit_called(int c, const char* t) : std::runtime_error(t), code(c) {}
};
inline void throwing_exit(int code, const char* text) { throw exit_called(code, text); }
