/*
 * Passes keyboard requests to one active source and decides what a program gets once its input has
 * run out. The functions share the single record kb. Its ended flag latches when a wait or a read
 * reports the end, and later calls then leave the source alone until set_source clears it.
 * read_key_word also runs the end handler.
 */
#include "platform/keys.h"

#include <cstdlib>

namespace keys {
namespace {

struct keyboard_state {
    source* active = nullptr;
    end_handler on_end = nullptr;
    bool ended = false;
    bool in_handler = false;
    bool handler_ran = false;
    int reads_after_end = 0;
};
keyboard_state kb;

// Reads answered with Enter after the end of input before the program is ended
// regardless: a prompt that refuses Enter must not keep the program alive.
constexpr int max_reads_after_end = 200;

struct handler_guard {
    handler_guard() { kb.in_handler = true; }
    ~handler_guard() { kb.in_handler = false; }
};

}  // namespace

void set_source(source* s) {
    kb.active = s;
    kb.ended = false;
    kb.handler_ran = false;
    kb.reads_after_end = 0;
}
source* current_source() { return kb.active; }
void set_end_of_input_handler(end_handler h) { kb.on_end = h; }
end_handler end_of_input_handler() { return kb.on_end; }

bool input_ended() { return kb.ended || !kb.active; }

bool input_gone() { return kb.active && kb.active->gone(); }
bool next_typed(uint16_t& word) { return !kb.ended && kb.active && kb.active->next_typed(word); }

bool key_waiting() { return !kb.ended && kb.active && kb.active->key_waiting(); }

int drop_typed_ahead() { return input_ended() ? 0 : kb.active->drop_typed_ahead(); }

int wait_key(int timeout_ms) {
    if (input_ended()) return -1;
    const int r = kb.active->wait_key(timeout_ms);
    if (r < 0) kb.ended = true;
    return r;
}

uint16_t read_key_word() {
    uint16_t word = 0;
    if (!input_ended() && kb.active->read_key_word(word)) return word;
    kb.ended = true;
    // handler_ran is set before the call, so a handler that reads keys itself skips this block and
    // gets Enter instead of starting the handler again.
    if (!kb.in_handler && !kb.handler_ran) {
        kb.handler_ran = true;
        if (!kb.on_end) std::exit(1);
        handler_guard guard;
        kb.on_end();
    }
    // Reads in the handler count too: 200 get Enter, the 201st exits.
    if (++kb.reads_after_end > max_reads_after_end) std::exit(1);
    return word_enter;
}

}  // namespace keys
