#include "common/keyboard.h"

#include <array>
#include <chrono>
#include <cstring>
#include <thread>

#include "common/console.h"
#include "platform/keys.h"
#include "platform/video.h"

namespace {
std::array<key_code, key_stack_size> key_stack{};
int top = -1;
idle_hook_fn idle = nullptr;

void pause_briefly() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }
}  // namespace

void set_idle_hook(idle_hook_fn f) { idle = f; }

int key_waiting() { return keys::key_waiting() ? 1 : 0; }

uint16_t read_key_word() {
    video::refresh();
    return keys::read_key_word();
}

key_code get_key() {
    if (top >= 0) return key_stack[static_cast<size_t>(top--)];
    video::refresh();
    if (!key_waiting() && idle) idle();
    const uint16_t word = keys::read_key_word();
    return (word & 0xFF) ? static_cast<key_code>(word & 0xFF) : word;
}

int push_key(key_code k) {
    if (top >= key_stack_size - 1) return 1;
    key_stack[static_cast<size_t>(++top)] = k;
    return 0;
}

key_code peek_pushed_key() { return top >= 0 ? key_stack[static_cast<size_t>(top)] : 0; }
void clear_pushed_keys() { top = -1; }
int pushed_key_top() { return top; }

int push_key_string(const char* text) {
    if (!text) return top;
    for (size_t i = std::strlen(text); i > 0; --i)
        if (push_key(static_cast<uint8_t>(text[i - 1]))) break;
    return top;
}

int wait_key_in(const char* set, int upper) {
    for (;;) {
        key_code k = get_key();
        if (k == 0) {
            if (!keys::current_source()) return 0;
            continue;
        }
        unsigned v = k;
        if (upper && v < 128) v = static_cast<unsigned>(to_upper(static_cast<int>(v)));
        if (v > 128) v = (v >> 8) | 0x80;
        if (v != 0 && set && std::strchr(set, static_cast<int>(v))) return static_cast<int>(v);
        beep();
    }
}

void wait_seconds(double seconds) {
    using clock = std::chrono::system_clock;
    const auto start = std::chrono::duration_cast<std::chrono::seconds>(clock::now().time_since_epoch()).count();
    for (;;) {
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(clock::now().time_since_epoch()).count();
        if (static_cast<double>(now - start) >= seconds || key_waiting()) break;
        pause_briefly();
    }
    while (key_waiting()) get_key();
}
