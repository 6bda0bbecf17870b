// Key scripts: a text file of key names and quoted texts that stands in for
// the keyboard in tests and demonstrations (syntax in tests/KEYSCRIPT.md).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace keys {

struct script_step {
    enum kind_t : uint8_t { key, dump, wait } kind;
    uint16_t word;
};

// The BIOS word of a key name ("F6", "Shift-F6", "Alt-P", "Ctrl-PgUp", "Enter",
// a single character), or 0 when the name is unknown.
uint16_t key_name_word(std::string_view name);

// Parse a script. On a fault, false with a message naming the file and line.
bool parse_key_script(std::string_view text, std::string_view file_name, std::vector<script_step>& steps,
                      std::string& error);

// Plays a parsed script. A key is typed only when the program waits for one,
// so key_waiting() stays false and a timed wait runs its full time. A dump
// step calls the dump function when the program next reads a key.
struct script_source : source {
    std::vector<script_step> steps;
    size_t next = 0;
    void (*on_dump)() = nullptr;
    std::string position_file;   // when set, the position is kept there after every step

    bool key_waiting() override { return false; }
    // The next key, past the dumps before it (they are taken when it is read)
    // and past the waits: the program asks for it while its screen is shown.
    bool next_typed(uint16_t& word) override {
        size_t i = next;
        while (i < steps.size() && steps[i].kind != script_step::key) ++i;
        if (i >= steps.size() || steps[i].kind != script_step::key) return false;
        word = steps[i].word;
        return true;
    }
    // No key is left to type (a dump at the end types none).
    bool gone() override {
        size_t end = steps.size();
        while (end > next && steps[end - 1].kind != script_step::key) --end;
        return end <= next;
    }
    int wait_key(int timeout_ms) override;
    bool read_key_word(uint16_t& word) override;
    // The keys before the next wait or dump step count as typed ahead.
    int drop_typed_ahead() override;
};

// Load a script file into a source. On a fault, false with the message.
bool load_key_script(const char* path, script_source& out, std::string& error);

// Share the script's position with the programs that run after this one: it
// starts where the position file says (the start when there is none) and
// writes its position back after every step it takes.
void share_script_position(script_source& s, const char* position_file);

}  // namespace keys
