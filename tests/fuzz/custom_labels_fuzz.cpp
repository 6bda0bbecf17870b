// Custom label files of any content: the custom screen's fields stay inside
// their buffers and keep lengths of 1 to 50.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/custom_labels.h"
#include "common/form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static field_item original[21];
    static bool saved = false;
    field_item* fields = load_table[custom_screen - 1].fields;
    if (!saved) {
        std::memcpy(original, fields, sizeof original);
        saved = true;
    }
    std::memcpy(fields, original, sizeof original);
    std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!f) return 0;
    apply_custom_labels(f);
    std::fclose(f);
    for (int i = 0; i < 20; ++i) {
        if (fields[i].length < 1 || fields[i].length > 50) std::abort();
        if (fields[i].prompt && std::strlen(fields[i].prompt) > custom_prompt_chars) std::abort();
    }
    return 0;
}
