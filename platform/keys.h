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
    // Wait up to timeout_ms for a key: 1 one is ready, 0 none came in time,
    // -1 input has ended. A source that never waits (a queue) has a key ready
    // or has ended.
    virtual int wait_key(int timeout_ms) {
        (void)timeout_ms;
        return key_waiting() ? 1 : -1;
    }
    // The input has gone away, as far as can be told without waiting: the
    // terminal hung up or the program was asked to end, or a script has no
    // keys left.
    virtual bool gone() { return false; }
    // A source that types its keys one at a time (a key script) tells the key
    // it types next without typing it; the others say nothing.
    virtual bool next_typed(uint16_t& word) {
        (void)word;
        return false;
    }
    // Drop the keys typed ahead (those waiting now); how many were dropped.
    virtual int drop_typed_ahead() {
        int n = 0;
        uint16_t word = 0;
        while (key_waiting() && read_key_word(word)) ++n;
        return n;
    }
};

// In a queue, the keys after this word are not waiting until the program
// reads a key: they are typed once it waits, never ahead.
constexpr uint16_t word_wait = 0xFFFF;

// A queue of key words, for tests. Ends when empty.
struct queue_source : source {
    std::deque<uint16_t> words;
    bool key_waiting() override { return !words.empty() && words.front() != word_wait; }
    int wait_key(int) override { return words.empty() ? -1 : 1; }
    bool read_key_word(uint16_t& word) override {
        while (!words.empty() && words.front() == word_wait) words.pop_front();
        if (words.empty()) return false;
        word = words.front();
        words.pop_front();
        return true;
    }
};

// The source in use; not owned. With none set, input has ended. Setting a
// source clears the ended state.
void set_source(source* s);
source* current_source();

// Called when a program waits for a key and the input has ended; it is expected
// to end the program through its exit routine. Without a handler the program
// exits with code 1.
using end_handler = void (*)();
void set_end_of_input_handler(end_handler h);
end_handler end_of_input_handler();

// BIOS keyboard service 01h: a key is waiting.
bool key_waiting();
// Wait up to timeout_ms for a key (see source::wait_key).
int wait_key(int timeout_ms);
// BIOS keyboard service 00h: the next key word, waiting for it. At the end of
// input the end-of-input handler runs once. A read while it runs (its exit
// routine waiting for Enter) or after it returned gets Enter, so that no wait
// lasts for ever; after many such reads the program exits with code 1.
uint16_t read_key_word();
// Input has ended (the source reported its end, or none is set).
bool input_ended();
// The source in use says, without a read, that its input has gone away:
// nobody is left to answer, so work that runs until a key stops it stops.
// False while no source is set (the program never had input) and for a queue.
bool input_gone();
// The key the source types next, without typing it (see source::next_typed).
bool next_typed(uint16_t& word);
// Drop the keys typed ahead of a question that must be answered by a key
// pressed while it is shown; how many were dropped.
int drop_typed_ahead();

// Well-known BIOS words of the keys a terminal or a script produces.
constexpr uint16_t word_enter = 0x1C0D, word_esc = 0x011B, word_tab = 0x0F09, word_backspace = 0x0E08;

}  // namespace keys
