/*
 * Serves keys from two sources: a push-back stack held in kb and the keyboard behind the keys
 * functions. get_key empties the stack first and only then polls the keyboard, running the idle
 * hook between polls; wait_key_in builds on it. key_waiting, read_key_word, drop_typed_ahead and
 * wait_seconds go straight to the keyboard, so they neither see nor disturb pushed keys.
 */
#include "common/keyboard.h"

#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>
#include <thread>

#include "common/console.h"
#include "platform/keys.h"
#include "platform/office_file.h"
#include "platform/video.h"

namespace {

struct keyboard_state {
    std::array<key_code, key_stack_size> key_stack{};
    // Index of the key get_key returns next; -1 when empty, 50 when full.
    int top = -1;
    idle_hook_fn idle = nullptr;
    seconds_clock_fn clock = nullptr;
};
keyboard_state kb;

constexpr int tick_ms = 55;   // one BIOS clock tick

long real_seconds() {
    using namespace std::chrono;
    return static_cast<long>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}
long now_seconds() { return kb.clock ? kb.clock() : real_seconds(); }

}  // namespace

void set_idle_hook(idle_hook_fn f) { kb.idle = f; }
void set_seconds_clock(seconds_clock_fn f) { kb.clock = f; }

int key_waiting() { return keys::key_waiting() ? 1 : 0; }

int drop_typed_ahead() {
    const int n = keys::drop_typed_ahead();
    if (n > 0) beep();
    return n;
}

uint16_t read_key_word() {
    video::refresh();
    return keys::read_key_word();
}

// The files the office opener refused since the last key, on the bottom row
// until the next key (which goes to the program as always).
bool show_refusals() {
    const std::vector<std::string> refused = office_file::take_refusals();
    if (refused.empty()) return false;
    std::string text = "Not opened: " + refused.front();
    if (refused.size() > 1) text += " (and " + std::to_string(refused.size() - 1) + " more)";
    if (text.size() > 79) text.resize(79);
    save_window(rect_tlbr{24, 0, 24, 79});
    put_text(24, 0, std::string(80, ' ').c_str(), 9);
    put_text(24, 0, text.c_str(), 9);
    return true;
}

key_code get_key() {
    if (kb.top >= 0) return kb.key_stack[static_cast<size_t>(kb.top--)];
    const bool told = show_refusals();
    video::refresh();
    for (int empty_polls = 0;; ++empty_polls) {
        // The first poll does not wait, so a key already typed is returned without running the
        // idle hook.
        const int r = keys::wait_key(empty_polls == 0 ? 0 : tick_ms);
        if (r != 0) break;   // a key, or the end of input (read_key_word reports it)
        if (empty_polls % 10 == 0 && kb.idle) kb.idle();
    }
    const uint16_t word = keys::read_key_word();
    // The caller gets its own bottom row back before it acts on the key.
    if (told) restore_window(rect_tlbr{24, 0, 24, 79});
    return key_of_word(word);
}

key_code key_of_word(uint16_t word) { return (word & 0xFF) ? static_cast<key_code>(word & 0xFF) : word; }

int push_key(key_code k) {
    if (kb.top >= key_stack_size - 1) return 1;
    kb.key_stack[static_cast<size_t>(++kb.top)] = k;
    return 0;
}

int keep_typed_key(key_code k) {
    if (kb.top >= key_stack_size - 1) return 1;
    // Entries move up one place to free index 0, the last to be popped: with x above y, keeping z
    // gives x, y, z.
    for (int i = ++kb.top; i > 0; --i) kb.key_stack[static_cast<size_t>(i)] = kb.key_stack[static_cast<size_t>(i - 1)];
    kb.key_stack[0] = k;
    return 0;
}

key_code peek_pushed_key() { return kb.top >= 0 ? kb.key_stack[static_cast<size_t>(kb.top)] : 0; }
void clear_pushed_keys() { kb.top = -1; }
int pushed_key_top() { return kb.top; }

int push_key_string(const char* text) {
    if (!text) return kb.top;
    const size_t n = std::strlen(text);
    // Checked up front so that the pushes below cannot stop halfway; an empty stack has 51 - 1 -
    // (-1) = 51 places.
    if (n > static_cast<size_t>(key_stack_size - 1 - kb.top)) return kb.top;
    // Last character first: for "ab", b goes in before a, so a is popped first.
    for (size_t i = n; i > 0; --i) push_key(static_cast<uint8_t>(text[i - 1]));
    return kb.top;
}

int wait_key_in(const char* set, int upper) {
    for (;;) {
        // Noted before get_key pops the stack: the end of the keyboard input must not cut off keys
        // still pushed.
        const bool pushed = kb.top >= 0;
        const key_code k = get_key();
        unsigned v = k;
        if (upper && v < 128) v = static_cast<unsigned>(to_upper(static_cast<int>(v)));
        if (v > 128) v = (v >> 8) | 0x80;
        // strchr also matches the terminating NUL, so v = 0 is ruled out first. F1 (0x3B00) is
        // looked up as 0x3B | 0x80 = 0xBB.
        const bool in_set = v != 0 && set && std::strchr(set, static_cast<int>(v));
        if (!pushed && keys::input_ended()) return in_set ? static_cast<int>(v) : 0;   // nothing more will come
        if (k == 0) continue;
        if (in_set) return static_cast<int>(v);
        beep();
    }
}

void wait_seconds(double seconds) {
    video::refresh();
    const long start = now_seconds();
    while (static_cast<double>(now_seconds() - start) < seconds && !key_waiting()) {
        const int r = keys::wait_key(tick_ms);
        // At the end of input no key can come, so the wait stops before its time is up.
        if (r < 0) break;
        // A source that types only on a read (a key script) does not end the wait.
        if (r > 0 && !key_waiting()) std::this_thread::sleep_for(std::chrono::milliseconds(tick_ms));
    }
    while (key_waiting()) keys::read_key_word();
}
