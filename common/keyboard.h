// Keys of both programs: get_key serves a 51-entry push-back stack first, then
// the keyboard. A key code is the BIOS character code when it is not 0, else the
// whole BIOS key word (scan code in the high byte).
#pragma once
#include <cstdint>

using key_code = uint16_t;

namespace key {
constexpr key_code enter = 13, esc = 27, tab = 9, backspace = 8;
constexpr key_code f1 = 0x3B00, f2 = 0x3C00, f3 = 0x3D00, f4 = 0x3E00, f5 = 0x3F00,
                   f6 = 0x4000, f7 = 0x4100, f8 = 0x4200, f9 = 0x4300, f10 = 0x4400;
constexpr key_code shift_f1 = 0x5400, shift_f6 = 0x5900, ctrl_f1 = 0x5E00, alt_f1 = 0x6800, alt_f6 = 0x6D00;
constexpr key_code home = 0x4700, up = 0x4800, pgup = 0x4900, left = 0x4B00, right = 0x4D00,
                   end = 0x4F00, down = 0x5000, pgdn = 0x5100, ins = 0x5200, del = 0x5300;
constexpr key_code ctrl_left = 0x7300, ctrl_right = 0x7400, ctrl_end = 0x7500, ctrl_pgdn = 0x7600,
                   ctrl_home = 0x7700, ctrl_pgup = 0x8400;
constexpr key_code shift_tab = 0x0F00;
constexpr key_code alt_a = 0x1E00, alt_d = 0x2000, alt_h = 0x2300, alt_m = 0x3200, alt_p = 0x1900;
}  // namespace key

constexpr int key_stack_size = 51;

key_code get_key();
int push_key(key_code k);            // 1 when full (nothing stored), else 0
// Keep a key read from the keyboard for later: it comes back after the keys
// pushed back, as a key typed after them. 1 when full (nothing stored), else 0.
int keep_typed_key(key_code k);
key_code peek_pushed_key();          // 0 when empty
void clear_pushed_keys();
// Push a text so that it comes back in text order; returns the new top index.
// A text that does not fit is not pushed at all.
int push_key_string(const char* text);
int pushed_key_top();                // top index, -1 when empty
int key_waiting();
// A question whose answer overwrites data takes only a key pressed while it is
// shown: the keys typed before it opened are dropped, with a beep when there
// were any. Returns how many were dropped.
int drop_typed_ahead();
uint16_t read_key_word();
// The key code of a BIOS key word (see get_key).
key_code key_of_word(uint16_t word);
// Wait for a key of the NUL-terminated set (keys above 128 compared as
// (key >> 8) | 0x80); 0 when the keyboard input has ended.
int wait_key_in(const char* set, int upper);
// Wait the given seconds or until a key is pressed, then discard the keys
// waiting in the keyboard (keys pushed back by the program stay).
void wait_seconds(double seconds);
// The clock of wait_seconds in whole seconds; tests may replace it (null
// restores the real clock).
using seconds_clock_fn = long (*)();
void set_seconds_clock(seconds_clock_fn f);

// Called while get_key waits for the keyboard: at the first empty poll and then
// after every ten further ones (a poll waits one clock tick, 55 ms).
using idle_hook_fn = void (*)();
void set_idle_hook(idle_hook_fn f);
