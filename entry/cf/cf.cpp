/*
 * Gives callers three numbered slots for compressed files and passes each call to the operations
 * recorded in the slot. Written bytes go down from the run-length stream to the LZW stream to the
 * buffered file, and reads come back up the same way. A call on a free or out-of-range slot
 * reaches no layer and returns its failure value.
 */
#include "entry/cf/cf.h"

#include "common/memory.h"
#include "entry/cf/bfile.h"
#include "entry/cf/cf_state.h"
#include "entry/cf/lzwc.h"
#include "entry/cf/rle.h"

cf_state compressed_files;

namespace {

cf_slot* slot_of(int slot) {
    if (slot < 0 || slot >= cf_slot_count) return nullptr;
    cf_slot& s = compressed_files.cf[static_cast<size_t>(slot)];
    return s.handle != cf_none ? &s : nullptr;
}

}  // namespace

// The upper layers forget their handles before the files are closed, so a run or code still held
// back is dropped, not written. bfileReset comes last because lzwcReset still closes files through
// their operations.
void cfInit() {
    for (auto& s : compressed_files.cf) s = cf_slot{};
    rleReset();
    lzwcReset();
    bfileReset();
}

int cfOpen(const char* name, const char* mode) {
    // The free slot is sought first, so a full table opens no file.
    int slot = 0;
    while (slot < cf_slot_count && compressed_files.cf[static_cast<size_t>(slot)].handle != cf_none) ++slot;
    if (slot == cf_slot_count) return cf_none;
    const int h = rleOpen(name, mode, &lzwc_ops);
    if (h == cf_none) return cf_none;
    compressed_files.cf[static_cast<size_t>(slot)] = cf_slot{h, &rle_ops};
    return slot;
}

int cfClose(int slot) {
    cf_slot* s = slot_of(slot);
    if (!s) return -1;
    // Closing a writer pushes out its last run, code and buffered block, so a write error may
    // first show up here.
    const int r = s->ops->close(s->handle);
    *s = cf_slot{};
    return r == 0 ? 0 : -1;
}

int cfGetChar(int slot) {
    cf_slot* s = slot_of(slot);
    return s ? s->ops->get_char(s->handle) : -1;
}

int cfPutChar(int c, int slot) {
    cf_slot* s = slot_of(slot);
    return s ? s->ops->put_char(c, s->handle) : -1;
}

size_t cfRead(void* buffer, size_t size, size_t count, int slot) {
    cf_slot* s = slot_of(slot);
    return s ? s->ops->read(buffer, size, count, s->handle) : 0;
}

size_t cfWrite(const void* buffer, size_t size, size_t count, int slot) {
    cf_slot* s = slot_of(slot);
    return s ? s->ops->write(buffer, size, count, s->handle) : 0;
}

int cfEof(int slot) {
    cf_slot* s = slot_of(slot);
    return s ? s->ops->eof(s->handle) : 1;
}

int cfError(int slot) {
    cf_slot* s = slot_of(slot);
    return s ? s->ops->error(s->handle) : 1;
}

void cfTerm() {
    bool failed = false;
    for (int slot = 0; slot < cf_slot_count; ++slot)
        if (slot_of(slot) && cfClose(slot) != 0) failed = true;
    if (failed) exit_with_message(1, "Unable to close files in cf:cfTerm()");
    // Streams opened without a slot: top layer first, so no layer closes a
    // handle that the layer under it has already let go.
    rleCloseAll();
    lzwcTerm();
}
