#include "platform/heap.h"

#include <cstdint>
#include <cstdlib>

namespace heap {
namespace {
size_t limit = default_budget;
size_t in_use = 0;
// Each block carries its size in front of it so release can give it back.
constexpr size_t header = alignof(std::max_align_t);
}  // namespace

void set_budget(size_t bytes) { limit = bytes; }
size_t budget() { return limit; }
size_t used() { return in_use; }

void* alloc(size_t n) {
    if (n > limit || in_use > limit - n) return nullptr;
    auto* raw = static_cast<unsigned char*>(std::malloc(n + header));
    if (!raw) return nullptr;
    *reinterpret_cast<size_t*>(raw) = n;
    in_use += n;
    return raw + header;
}

void release(void* p) {
    if (!p) return;
    auto* raw = static_cast<unsigned char*>(p) - header;
    in_use -= *reinterpret_cast<size_t*>(raw);
    std::free(raw);
}

}  // namespace heap
