// The heap budget: the value buffers of the screen store and the addendum line
// store draw from a budget the size of the small DOS heap, so that running out
// of memory, unloading screens and swapping really happen.
#pragma once
#include <cstddef>

namespace heap {

constexpr size_t default_budget = 48 * 1024;

void set_budget(size_t bytes);   // takes effect for later allocations
size_t budget();
size_t used();
// A block of n bytes, or null when the budget cannot hold it.
void* alloc(size_t n);
// Give a block back; null is ignored.
void release(void* p);

}  // namespace heap
