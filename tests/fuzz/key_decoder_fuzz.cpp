// Terminal bytes: the decoder never yields key 0 or the byte 255 as a character.
#include <cstddef>
#include <cstdint>

#include "platform/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    keys::key_decoder d;
    d.flavour = data[0] & 1 ? keys::terminal_flavour::linux_console : keys::terminal_flavour::xterm;
    for (size_t i = 1; i < size; ++i) {
        // 0xFE stands for the Esc delay passing between two bytes.
        if (data[i] == 0xFE) d.delay_passed();
        else d.feed(data[i]);
    }
    d.delay_passed();
    if (d.pending()) __builtin_trap();
    for (uint16_t w : d.out)
        if (w == 0 || (w & 0xFF) == 0xFF) __builtin_trap();
    return 0;
}
