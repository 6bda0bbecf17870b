// The slots of every compressed-file layer, kept as one object: the caller's
// compressed-file slots, the run-length streams, the LZW streams and the
// buffered files under them. cfInit empties it.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "entry/cf/stream_ops.h"

constexpr int cf_slot_count = 3;
constexpr int rle_stream_count = 20;
constexpr int lzwc_stream_count = 5;
constexpr int bfile_slot_count = 5;
constexpr int lzwc_dictionary_size = 4096;

// One open compressed file: its run-length stream and that layer's operations.
struct cf_slot {
    int handle = cf_none;
    const stream_ops8* ops = nullptr;
};

struct rle_stream {
    int below = cf_none;                // the LZW stream (none: the slot is free)
    const stream_ops* ops = nullptr;    // the layer below
    int version = 0;
    int escape = 0xFF;
    int run_left = 0;        // reading: bytes of the run still to return; writing: length of the run kept back
    int run_byte = 0;
    bool end = false;        // the layer below reported its end
    bool error = false;
    bool byte_counts = false;   // run counts are single bytes (header 'T')
    bool reading = false, writing = false, appending = false;
    bool hex_counts = false;    // writing: counts as two hex digits (header 'F')
};

struct lzwc_entry {
    int16_t prefix = -1;   // -1: a single byte
    int16_t link = -1;     // next entry of the same hash chain
    int16_t suffix = -1;   // the last byte; -1: empty entry
    uint8_t first = 0;     // first byte of the entry's string
    int16_t out = -1;      // next entry while the string is returned
};

struct lzwc_stream {
    int file = cf_none;                 // the file below (none: the slot is free)
    const stream_ops* ops = nullptr;    // the file's operations
    bool end = false;
    bool error = false;
    bool reading = false, writing = false;
    int used = 0;                       // dictionary entries in use
    int size = lzwc_dictionary_size;
    std::unique_ptr<lzwc_entry[]> dictionary;
    // Decoder.
    bool returning = false;   // a string is being returned
    int next_out = -1;        // its entry of the next byte
    int previous = -1;        // previous code
    bool waiting = false;     // the second code of a pair is waiting (writing: a first code)
    int waiting_code = 0;
    // Encoder: the code of the string read so far.
    int current = -1;
};

// A buffered file without text translation, on a DOS handle.
struct bfile_slot {
    int fd = -1;   // -1: the slot is free
    bool reading = false, writing = false;
    bool end = false, error = false;
    std::vector<uint8_t> buffer;
    size_t pos = 0, len = 0;
};

struct cf_state {
    std::array<cf_slot, cf_slot_count> cf{};
    std::array<rle_stream, rle_stream_count> rle{};
    std::array<lzwc_stream, lzwc_stream_count> lzwc{};
    std::array<bfile_slot, bfile_slot_count> files{};
    // The file layer that new LZW streams read through (tests put their own here).
    const stream_ops* file_layer = nullptr;
};
extern cf_state compressed_files;
