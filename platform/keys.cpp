#include "platform/keys.h"

#include <cstdlib>

namespace keys {
namespace {
source* active = nullptr;
void default_end() { std::exit(1); }
end_handler on_end = default_end;
}  // namespace

void set_source(source* s) { active = s; }
source* current_source() { return active; }
void set_end_of_input_handler(end_handler h) { on_end = h ? h : default_end; }

bool key_waiting() { return active && active->key_waiting(); }

uint16_t read_key_word() {
    uint16_t word = 0;
    if (active && active->read_key_word(word)) return word;
    on_end();
    return 0;
}

}  // namespace keys
