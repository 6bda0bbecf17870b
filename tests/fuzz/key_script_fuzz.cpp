// Key script text: parsed or refused with a message, never more.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyscript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<keys::script_step> steps;
    std::string error;
    const bool ok = keys::parse_key_script(std::string_view(reinterpret_cast<const char*>(data), size), "f", steps, error);
    if (!ok && error.empty()) __builtin_trap();
    for (const auto& s : steps)
        if (s.kind == keys::script_step::key && s.word == 0) __builtin_trap();
    return 0;
}
