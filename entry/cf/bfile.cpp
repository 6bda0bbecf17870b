/*
 * Reads and writes DOS files in blocks while callers see single bytes. Handles are indexes into
 * the shared compressed_files.files, and a slot is taken while its fd is not negative. A reading
 * slot refills its buffer when pos has caught up with len; a writing slot fills it up to len and
 * flush empties it, so the last bytes reach the file only through bfileClose.
 */
#include "entry/cf/bfile.h"

#include <new>

#include "entry/cf/cf_state.h"
#include "platform/dos.h"

const stream_ops bfile_ops = {bfileOpen, bfileClose, bfileGetChar, bfilePutChar, bfileEof, bfileError};

namespace {

constexpr size_t block_size = 4096;

bfile_slot* slot_of(int handle) {
    if (handle < 0 || handle >= bfile_slot_count) return nullptr;
    bfile_slot& f = compressed_files.files[static_cast<size_t>(handle)];
    return f.fd >= 0 ? &f : nullptr;
}

// A write that takes fewer bytes than offered is continued: if 1000 of 4096 are taken, the next
// call offers the 3096 from offset 1000. A result of 0 counts as failure, since the loop would
// otherwise not end.
bool flush(bfile_slot& f) {
    size_t done = 0;
    while (done < f.len) {
        int err = 0;
        const long n = dos::write(f.fd, f.buffer.data() + done, f.len - done, err);
        if (n <= 0) {
            f.error = true;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    f.len = 0;
    return true;
}

void release(bfile_slot& f) {
    int err = 0;
    if (f.fd >= 0) dos::close(f.fd, err);
    f = bfile_slot{};
}

}  // namespace

int bfileOpen(const char* name, const char* mode) {
    if (!name || !mode) return cf_none;
    const bool reading = mode[0] == 'r';
    if (!reading && mode[0] != 'w') return cf_none;
    const char* rest = mode + 1;
    if (*rest == 'b') ++rest;
    if (*rest) return cf_none;
    int handle = 0;
    while (handle < bfile_slot_count && compressed_files.files[static_cast<size_t>(handle)].fd >= 0) ++handle;
    if (handle == bfile_slot_count) return cf_none;
    bfile_slot& f = compressed_files.files[static_cast<size_t>(handle)];
    // Allocated before the file is opened, so running out of memory leaves no handle to close.
    std::vector<uint8_t> buffer;
    try {
        buffer.resize(block_size);
    } catch (const std::bad_alloc&) {
        return cf_none;
    }
    int err = 0;
    const int fd = reading ? dos::open(name, dos::open_mode::read, err) : dos::create(name, err);
    if (fd < 0) return cf_none;
    f = bfile_slot{};
    f.fd = fd;
    f.reading = reading;
    f.writing = !reading;
    f.buffer = std::move(buffer);
    return handle;
}

int bfileClose(int handle) {
    bfile_slot* f = slot_of(handle);
    if (!f) return -1;
    bool ok = !f->writing || flush(*f);
    int err = 0;
    // The close stands left of && so that it runs even after a failed flush.
    ok = dos::close(f->fd, err) && ok;
    f->fd = -1;   // the handle is gone whatever close said
    release(*f);
    return ok ? 0 : -1;
}

int bfileGetChar(int handle) {
    bfile_slot* f = slot_of(handle);
    if (!f || !f->reading || f->error) return -1;
    if (f->pos == f->len) {
        if (f->end) return -1;
        int err = 0;
        const long n = dos::read(f->fd, f->buffer.data(), f->buffer.size(), err);
        if (n < 0) {
            f->error = true;
            return -1;
        }
        if (n == 0) {
            f->end = true;
            return -1;
        }
        f->pos = 0;
        f->len = static_cast<size_t>(n);
    }
    return f->buffer[f->pos++];
}

int bfilePutChar(int c, int handle) {
    bfile_slot* f = slot_of(handle);
    if (!f || !f->writing || f->error) return -1;
    // A full buffer is written only when another byte arrives: the 4097th put causes the first
    // write.
    if (f->len == f->buffer.size() && !flush(*f)) return -1;
    f->buffer[f->len++] = static_cast<uint8_t>(c);
    return c & 0xFF;
}

// Only a read that returns 0 sets end, so after the last byte this still gives 0 until one more
// bfileGetChar fails.
int bfileEof(int handle) {
    bfile_slot* f = slot_of(handle);
    return f ? (f->end ? 1 : 0) : 1;
}

int bfileError(int handle) {
    bfile_slot* f = slot_of(handle);
    return f ? (f->error ? 1 : 0) : 1;
}

void bfileReset() {
    for (auto& f : compressed_files.files) release(f);
}
