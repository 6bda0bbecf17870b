// The keyboard under the programs: 16-bit BIOS key words (scan code << 8 | ASCII)
// from a pluggable source (the terminal, a key script, or a test's queue).
#pragma once
#include <cstdint>
#include <deque>

namespace keys {

// A source of BIOS key words.
struct source {
    virtual ~source() = default;
    // A key is ready to be read without waiting.
    virtual bool key_waiting() = 0;
    // Wait for the next key word; false at the end of input (end of a script,
    // terminal closed or hung up).
    virtual bool read_key_word(uint16_t& word) = 0;
};

// A queue of key words, for tests. Ends when empty.
struct queue_source : source {
    std::deque<uint16_t> words;
    bool key_waiting() override { return !words.empty(); }
    bool read_key_word(uint16_t& word) override {
        if (words.empty()) return false;
        word = words.front();
        words.pop_front();
        return true;
    }
};

// The source in use; not owned. With none set, input has ended.
void set_source(source* s);
source* current_source();

// Called when a program waits for a key and the input has ended; it is expected
// to end the program through its exit routine. The default handler exits with code 1.
using end_handler = void (*)();
void set_end_of_input_handler(end_handler h);

// BIOS keyboard service 01h: a key is waiting.
bool key_waiting();
// BIOS keyboard service 00h: the next key word, waiting for it. At the end of
// input the end-of-input handler runs; if it returns, 0 is returned.
uint16_t read_key_word();

}  // namespace keys
