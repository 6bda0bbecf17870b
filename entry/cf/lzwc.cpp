/*
 * Compresses and expands a byte stream with LZW, where a string's code is the dictionary slot its
 * entry landed in. When writing, lzwcPutChar lengthens the current string until the table lacks
 * it, then emits the known part and adds the longer string. When reading, GetIndex fetches a code,
 * adds that same string one code later and lines up the bytes for lzwcGetChar. Both sides must
 * insert the same strings in the same order by the same hashing and probing, or the codes stop
 * matching.
 */
#include "entry/cf/lzwc.h"

#include <new>

#include "common/memory.h"
#include "entry/cf/bfile.h"
#include "entry/cf/cf_state.h"

namespace {

int open_over_file_layer(const char* name, const char* mode) {
    const stream_ops* file = compressed_files.file_layer ? compressed_files.file_layer : &bfile_ops;
    return lzwcOpen(name, mode, file);
}

lzwc_stream* stream_of(int handle) {
    if (handle < 0 || handle >= lzwc_stream_count) return nullptr;
    lzwc_stream& s = compressed_files.lzwc[static_cast<size_t>(handle)];
    return s.file != cf_none ? &s : nullptr;
}

bool is_empty(const lzwc_entry& e) { return e.suffix == -1; }

// The entry holding (prefix, c), or -1.
int Find(const lzwc_stream& s, int prefix, int c) {
    // A colliding entry takes a free slot elsewhere, so chains of different hashes can run
    // together. That is why both fields are compared and the links followed to the end.
    int e = static_cast<int>(lzwcHash(prefix, c));
    for (int steps = 0; steps < s.size; ++steps) {
        const lzwc_entry& x = s.dictionary[static_cast<size_t>(e)];
        if (is_empty(x)) return -1;
        if (x.prefix == prefix && x.suffix == c) return e;
        if (x.link == -1) return -1;
        e = x.link;
    }
    return -1;
}

// Insert (prefix, c); the new string's code is the entry that receives it.
void AddToTable(lzwc_stream& s, int prefix, int c) {
    // A full dictionary is frozen, not cleared: strings met later get no code. The test also
    // guarantees a free slot for the probe below.
    if (s.used >= s.size) return;
    int e = static_cast<int>(lzwcHash(prefix, c));
    for (int steps = 0;; ++steps) {
        const lzwc_entry& x = s.dictionary[static_cast<size_t>(e)];
        if (is_empty(x) || x.link == -1) break;
        if (x.prefix == prefix && x.suffix == c) return;
        if (steps >= s.size) exit_with_message(1, "Unable to find available element in lzwc:AddToTable()");
        e = x.link;
    }
    lzwc_entry* x = &s.dictionary[static_cast<size_t>(e)];
    if (!is_empty(*x)) {
        if (x->prefix == prefix && x->suffix == c) return;
        // The entry goes into the next free slot after the chain's tail, wrapping from 4095 to 0,
        // and the tail is linked to it. The slot number is the string's code, so another search
        // order would make existing files unreadable.
        const int tail = e;
        do {
            e = (e + 1) % s.size;
            if (e == tail) exit_with_message(1, "Unable to find available element in lzwc:AddToTable()");
        } while (!is_empty(s.dictionary[static_cast<size_t>(e)]));
        x->link = static_cast<int16_t>(e);
        x = &s.dictionary[static_cast<size_t>(e)];
    }
    x->prefix = static_cast<int16_t>(prefix);
    x->suffix = static_cast<int16_t>(c);
    x->link = -1;
    x->first = prefix == -1 ? static_cast<uint8_t>(c) : s.dictionary[static_cast<size_t>(prefix)].first;
    ++s.used;
}

// The end of the file's bytes: an end, or an error when the file says so.
void stop_reading(lzwc_stream& s) {
    s.end = true;
    if (s.ops->error(s.file)) s.error = true;
}

// The next code, with its string made ready to return; -1 when there is none.
int GetIndex(lzwc_stream& s) {
    if (s.returning) exit_with_message(1, "Invalid call to lzwc:GetIndex()");
    int code;
    if (s.waiting) {
        s.waiting = false;
        code = s.waiting_code;
    } else {
        if (s.end || s.error) return -1;
        const int b0 = s.ops->get_char(s.file);
        const int b1 = b0 < 0 ? -1 : s.ops->get_char(s.file);
        if (b1 < 0) {
            stop_reading(s);
            return -1;
        }
        // Bytes 0x23 0x14 0x56 hold the codes 0x123 and 0x456: the middle byte carries the high
        // four bits of both, the first code's on top.
        code = b0 | (b1 >> 4) << 8;
        const int b2 = s.ops->get_char(s.file);
        if (b2 < 0) {
            stop_reading(s);
            // An end without an error here means an odd number of codes; the one already complete
            // is still returned.
            if (s.error) return -1;
        } else {
            s.waiting_code = b2 | (b1 & 0x0F) << 8;
            s.waiting = true;
        }
    }
    lzwc_entry* d = s.dictionary.get();
    if (s.previous != -1) {
        // An empty entry is the string about to be made: the previous string
        // followed by its own first byte.
        const int first = is_empty(d[code]) ? d[s.previous].first : d[code].first;
        // For "aaa" the writer sends the code of "a" and then that of "aa", which the reader lacks
        // until this call builds it from "a" and its first byte.
        AddToTable(s, s.previous, first);
    }
    s.previous = code;
    int e = code;
    int after = -1;
    // Prefixes lead from the last byte back to the first, so each entry's out is pointed at the
    // one visited before it. For "abc" the walk goes c, b, a and leaves a leading to b and b to c,
    // where -1 ends the string. An entry still empty after the insertion above is an error, and
    // the step limit stops a walk that runs in a circle.
    for (int steps = 0;; ++steps) {
        if (is_empty(d[e]) || steps >= s.size) {
            s.error = true;
            return -1;
        }
        d[e].out = static_cast<int16_t>(after);
        if (d[e].prefix == -1) break;
        after = e;
        e = d[e].prefix;
    }
    s.next_out = e;
    s.returning = true;
    return code;
}

bool put_file_byte(lzwc_stream& s, int b) {
    if (s.ops->put_char(b, s.file) < 0) {
        s.error = true;
        return false;
    }
    return true;
}

// Codes go out in pairs of three bytes; the first of a pair waits for the second.
bool emit(lzwc_stream& s, int code) {
    if (!s.waiting) {
        s.waiting = true;
        s.waiting_code = code;
        return true;
    }
    s.waiting = false;
    const int first = s.waiting_code;
    return put_file_byte(s, first & 0xFF) && put_file_byte(s, (first >> 8) << 4 | code >> 8) &&
           put_file_byte(s, code & 0xFF);
}

// The last string's code, and a lone code of a pair as two bytes.
bool finish_writing(lzwc_stream& s) {
    if (s.error) return false;
    if (s.current != -1 && !emit(s, s.current)) return false;
    s.current = -1;
    if (!s.waiting) return true;
    // A lone code 0x123 ends the file as 0x23 0x10; the absent third byte tells the reader that no
    // second code follows.
    s.waiting = false;
    return put_file_byte(s, s.waiting_code & 0xFF) && put_file_byte(s, (s.waiting_code >> 8) << 4);
}

}  // namespace

const stream_ops lzwc_ops = {open_over_file_layer, lzwcClose, lzwcGetChar, lzwcPutChar, lzwcEof, lzwcError};

unsigned lzwcHash(int prefix, int c) {
    // For prefix -1 and byte 0, t becomes 0xFFFE and then 0xFFFF, and bits 4 to 15 of the product
    // are 0x61C. Twelve bits always fit the 4096 entries.
    uint32_t t = (static_cast<uint32_t>(static_cast<uint16_t>(prefix)) * 2u) & 0xFFFFu;
    if (t & 0x1000u) t |= 1u;
    t ^= static_cast<uint32_t>(c) & 0xFFu;
    return ((t * 0x9E37u) >> 4) & 0xFFFu;
}

int lzwcOpen(const char* name, const char* mode, const stream_ops* file) {
    if (!name || !mode || !file) return cf_none;
    if (mode[0] != 'r' && mode[0] != 'w') return cf_none;
    if (mode[1] && (mode[1] != 'b' || mode[2])) return cf_none;
    int handle = 0;
    while (handle < lzwc_stream_count && compressed_files.lzwc[static_cast<size_t>(handle)].file != cf_none) ++handle;
    if (handle == lzwc_stream_count) return cf_none;
    // Made before the file is opened, so a failed allocation leaves nothing to close.
    std::unique_ptr<lzwc_entry[]> dictionary(new (std::nothrow) lzwc_entry[lzwc_dictionary_size]);
    if (!dictionary) return cf_none;
    const int f = file->open(name, mode);
    if (f == cf_none) return cf_none;
    lzwc_stream& s = compressed_files.lzwc[static_cast<size_t>(handle)];
    s = lzwc_stream{};
    s.file = f;
    s.ops = file;
    s.reading = mode[0] == 'r';
    s.writing = !s.reading;
    s.dictionary = std::move(dictionary);
    // Reader and writer both start from the 256 single bytes, added in this order. They also
    // ensure that lzwcPutChar finds an entry whenever it restarts with one byte.
    for (int c = 0; c < 256; ++c) AddToTable(s, -1, c);
    return handle;
}

int lzwcClose(int handle) {
    lzwc_stream* s = stream_of(handle);
    if (!s) return -1;
    bool ok = !s->writing || finish_writing(*s);
    ok = s->ops->close(s->file) == 0 && ok;
    // The file is closed either way: the slot never keeps a dead handle.
    *s = lzwc_stream{};
    return ok ? 0 : -1;
}

int lzwcGetChar(int handle) {
    lzwc_stream* s = stream_of(handle);
    if (!s || !s->reading || s->error) return -1;
    if (!s->returning && GetIndex(*s) < 0) return -1;
    lzwc_entry& e = s->dictionary[static_cast<size_t>(s->next_out)];
    if (is_empty(e)) {
        s->error = true;
        s->returning = false;
        return -1;
    }
    const int c = e.suffix;
    s->next_out = e.out;
    if (s->next_out == -1) s->returning = false;
    return c;
}

int lzwcPutChar(int c, int handle) {
    lzwc_stream* s = stream_of(handle);
    if (!s || !s->writing || s->error) return -1;
    c &= 0xFF;
    // While set, current names a string that is in the table but whose code has not been emitted
    // yet.
    if (s->current != -1) {
        const int longer = Find(*s, s->current, c);
        if (longer != -1) {
            s->current = longer;
            return c;
        }
        if (!emit(*s, s->current)) return -1;
        AddToTable(*s, s->current, c);
    }
    s->current = Find(*s, -1, c);
    return c;
}

int lzwcEof(int handle) {
    lzwc_stream* s = stream_of(handle);
    if (!s) return 1;
    // Decoded bytes or a second code may remain after the file has ended, so they are checked
    // before end.
    if (s->returning || s->waiting) return 0;
    if (s->end) return 1;
    return s->ops->eof(s->file);
}

int lzwcError(int handle) {
    lzwc_stream* s = stream_of(handle);
    if (!s) return 1;
    return s->error || s->ops->error(s->file) ? 1 : 0;
}

void lzwcTerm() {
    bool failed = false;
    for (int h = 0; h < lzwc_stream_count; ++h)
        if (stream_of(h) && lzwcClose(h) != 0) failed = true;
    if (failed) exit_with_message(1, "Unable to close all files in lzwcTerm()");
}

void lzwcReset() {
    // Unlike lzwcClose this skips finish_writing, so a writer's pending codes are lost.
    for (auto& s : compressed_files.lzwc) {
        if (s.file != cf_none && s.ops) s.ops->close(s.file);
        s = lzwc_stream{};
    }
}
