// The information screen of the print menu (Alt-T) and the developer tools of
// developer mode: colour sets, test toggles, the data dump, the heap listing
// and a shell when the office's settings allow one.
#pragma once
#include <array>
#include <cstdint>

// The three colour sets of Alt-1, Alt-2 and Alt-3.
extern const std::array<std::array<uint8_t, 16>, 3> colour_sets;

void show_print_info();
// 0 at once when developer mode is off; else 1 for a key it handled.
int debug_keys(int key);
int heapdump();
void data_dump();
// Text on the console at the cursor, as a teletype prints it.
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
