/*
 * Packs repeated bytes into groups of escape, count and byte, and unpacks them, over the layer its
 * caller passes in. A five-byte header, read or written inside rleOpen, fixes the escape byte and
 * the form of the counts. A writer keeps its newest run in run_left and run_byte until a different
 * byte, a full run or rleClose sends it through flush_run. A reader uses the same two fields for
 * the copies it still has to return.
 */
#include "entry/cf/rle.h"

#include <cstdint>

#include "entry/cf/cf_state.h"
#include "entry/cf/lzwc.h"

namespace {

constexpr int highest_version = 0x10;
constexpr int longest_run = 255;
constexpr char hex_digits[] = "0123456789abcdef";

int open_over_lzwc(const char* name, const char* mode) { return rleOpen(name, mode, &lzwc_ops); }

rle_stream* stream_of(int handle) {
    if (handle < 0 || handle >= rle_stream_count) return nullptr;
    rle_stream& s = compressed_files.rle[static_cast<size_t>(handle)];
    return s.below != cf_none ? &s : nullptr;
}

int hex_value(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A byte from below; at its end or error the stream notes which.
int get_below(rle_stream& s) {
    const int c = s.ops->get_char(s.below);
    if (c < 0) {
        if (s.ops->eof(s.below))
            s.end = true;
        else
            s.error = true;
    }
    return c;
}

// Two hex digits, high first; -1 when one is missing or not a hex digit.
int get_hex_pair(rle_stream& s) {
    const int hi = get_below(s);
    if (hi < 0) return -1;
    const int lo = get_below(s);
    if (lo < 0) return -1;
    if (hex_value(hi) < 0 || hex_value(lo) < 0) {
        s.error = true;
        return -1;
    }
    return hex_value(hi) << 4 | hex_value(lo);
}

bool read_header(rle_stream& s) {
    // The header 10ffT means version 0x10, escape 0xFF and single-byte counts; an F in the last
    // place means counts of two hex digits.
    s.version = get_hex_pair(s);
    if (s.version < 0 || s.version > highest_version) return false;
    s.escape = get_hex_pair(s);
    if (s.escape < 0) return false;
    const int kind = get_below(s);
    if (kind != 'T' && kind != 'F') return false;
    s.byte_counts = kind == 'T';
    s.end = s.error = false;
    return true;
}

bool put_below(rle_stream& s, int c) {
    if (s.ops->put_char(c, s.below) < 0) {
        s.error = true;
        return false;
    }
    return true;
}

bool put_hex_pair(rle_stream& s, int v) { return put_below(s, hex_digits[v >> 4 & 0xF]) && put_below(s, hex_digits[v & 0xF]); }

bool write_header(rle_stream& s) {
    return put_hex_pair(s, highest_version) && put_hex_pair(s, s.escape) && put_below(s, s.hex_counts ? 'F' : 'T');
}

// Write out the run kept back: short runs of a plain byte as they are, every
// other run (and every escape byte) as escape, count, byte.
bool flush_run(rle_stream& s) {
    const int n = s.run_left;
    // Cleared before any write, so a later call does not put out a failed run again.
    s.run_left = 0;
    if (n == 0) return true;
    // A packed run costs four bytes with hex counts and three with byte counts, so packing starts
    // at 5 and 4, the first lengths that save a byte. Even a single escape byte is packed, as FF
    // 01 FF with byte counts, because the reader would take a bare one for the start of a run.
    const int shortest = s.hex_counts ? 5 : 4;
    if (s.run_byte != s.escape && n < shortest) {
        for (int i = 0; i < n; ++i)
            if (!put_below(s, s.run_byte)) return false;
        return true;
    }
    if (!put_below(s, s.escape)) return false;
    if (!(s.hex_counts ? put_hex_pair(s, n) : put_below(s, n))) return false;
    return put_below(s, s.run_byte);
}

}  // namespace

const stream_ops8 rle_ops = {open_over_lzwc, rleClose, rleGetChar, rlePutChar,
                             rleRead,        rleWrite, rleEof,     rleError};

int rleOpen(const char* name, const char* mode, const stream_ops* below) {
    if (!name || !mode || !below) return cf_none;
    if (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a') return cf_none;
    bool hex = true;   // counts a writer puts out when the mode does not say
    // The second letter picks the count form for writing; a reader takes it from the header
    // instead. The whole mode also goes to the layer below, and an LZW stream refuses 'a' in
    // either place, so over it only r, rb, w and wb can open.
    if (mode[1] == 'a' || mode[1] == 'b') {
        hex = mode[1] == 'a';
        if (mode[2]) return cf_none;
    } else if (mode[1]) {
        return cf_none;
    }
    int handle = 0;
    while (handle < rle_stream_count && compressed_files.rle[static_cast<size_t>(handle)].below != cf_none) ++handle;
    if (handle == rle_stream_count) return cf_none;
    const int h = below->open(name, mode);
    if (h == cf_none) return cf_none;
    // Filled in locally and stored only once the header has gone through, so a failed open leaves
    // the slot free.
    rle_stream s;
    s.below = h;
    s.ops = below;
    s.reading = mode[0] == 'r';
    s.writing = mode[0] == 'w';
    s.appending = mode[0] == 'a';
    s.hex_counts = hex;
    s.byte_counts = !hex;
    s.version = highest_version;
    s.escape = 0xFF;
    // An appending stream neither reads nor writes a header and keeps the values set above.
    const bool ok = s.reading ? read_header(s) : s.writing ? write_header(s) : true;
    if (!ok) {
        below->close(h);
        return cf_none;
    }
    compressed_files.rle[static_cast<size_t>(handle)] = s;
    return handle;
}

int rleClose(int handle) {
    rle_stream* s = stream_of(handle);
    if (!s) return -1;
    bool ok = s->reading || flush_run(*s);
    ok = s->ops->close(s->below) == 0 && ok;
    // The layer below has let go of its handle either way.
    *s = rle_stream{};
    return ok ? 0 : -1;
}

int rleGetChar(int handle) {
    rle_stream* s = stream_of(handle);
    // A damaged run leaves the stream at its error: nothing after it is trusted.
    if (!s || !s->reading || s->error) return -1;
    if (s->run_left > 0) {
        --s->run_left;
        return s->run_byte;
    }
    const int c = get_below(*s);
    if (c < 0 || c != s->escape) return c;
    // With byte counts, FF 05 41 returns 0x41 now and leaves run_left at 4 for the next four
    // calls.
    const int count = s->byte_counts ? get_below(*s) : get_hex_pair(*s);
    if (count < 0) return -1;
    const int b = get_below(*s);
    if (b < 0) return -1;
    // A count of 0 stands for one copy, like a count of 1.
    s->run_left = count > 0 ? count - 1 : 0;
    s->run_byte = b;
    return b;
}

int rlePutChar(int c, int handle) {
    rle_stream* s = stream_of(handle);
    if (!s || s->reading || s->error) return -1;
    c &= 0xFF;
    // A count must fit one byte or two hex digits, so 300 equal bytes become a run of 255 and one
    // of 45. Returning c means only that the byte joined the run; its write can still fail in a
    // later call or in rleClose.
    if (s->run_left > 0 && (c != s->run_byte || s->run_left == longest_run) && !flush_run(*s)) return -1;
    if (s->run_left == 0) s->run_byte = c;
    ++s->run_left;
    return c;
}

size_t rleRead(void* buffer, size_t size, size_t count, int handle) {
    if (!buffer || size == 0 || !stream_of(handle)) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    size_t items = 0;
    for (; items < count; ++items)
        for (size_t i = 0; i < size; ++i) {
            const int c = rleGetChar(handle);
            // An item cut short is not counted, though its first bytes are already in the buffer.
            if (c < 0) return items;
            *out++ = static_cast<uint8_t>(c);
        }
    return items;
}

size_t rleWrite(const void* buffer, size_t size, size_t count, int handle) {
    if (!buffer || size == 0 || !stream_of(handle)) return 0;
    const auto* in = static_cast<const uint8_t*>(buffer);
    size_t items = 0;
    for (; items < count; ++items)
        for (size_t i = 0; i < size; ++i)
            if (rlePutChar(*in++, handle) < 0) return items;
    return items;
}

int rleEof(int handle) {
    rle_stream* s = stream_of(handle);
    if (!s) return 1;
    // Only a reader's run_left stands for bytes to come; a writer's counts bytes held back and
    // says nothing about the end.
    if (s->run_left > 0 && s->reading) return 0;
    if (s->end) return 1;
    return s->ops->eof(s->below);
}

int rleError(int handle) {
    rle_stream* s = stream_of(handle);
    if (!s) return 1;
    return s->error || s->ops->error(s->below) ? 1 : 0;
}

void rleCloseAll() {
    for (int h = 0; h < rle_stream_count; ++h)
        if (stream_of(h)) rleClose(h);
}

// The streams below stay open here; in cfInit the lzwcReset that follows closes their files.
void rleReset() {
    for (auto& s : compressed_files.rle) s = rle_stream{};
}
