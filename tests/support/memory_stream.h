// A file layer over named byte vectors, to put under the compressed-file
// layers in tests: every read stays inside its vector, closes and writes can
// be made to fail, and each close is counted.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "entry/cf/stream_ops.h"

namespace memory_stream {

struct handle {
    bool open = false;
    bool reading = false;
    std::string name;
    size_t pos = 0;
    bool end = false;
    bool error = false;
};

inline std::map<std::string, std::vector<uint8_t>> files;
inline std::array<handle, 32> handles;
inline int closes = 0;        // closes of open handles
inline int bad_closes = 0;    // closes of handles that were not open
inline int failing_closes = 0;   // the next this many closes report failure
inline long writes_left = -1;    // bytes that may still be written; -1 no limit

inline void reset() {
    files.clear();
    handles = {};
    closes = bad_closes = failing_closes = 0;
    writes_left = -1;
}

inline handle* at(int h) {
    if (h < 0 || h >= static_cast<int>(handles.size()) || !handles[static_cast<size_t>(h)].open) return nullptr;
    return &handles[static_cast<size_t>(h)];
}

inline int open(const char* name, const char* mode) {
    const bool reading = mode[0] == 'r';
    if (reading && !files.count(name)) return cf_none;
    for (size_t i = 0; i < handles.size(); ++i)
        if (!handles[i].open) {
            handles[i] = handle{true, reading, name, 0, false, false};
            if (!reading) files[name].clear();
            return static_cast<int>(i);
        }
    return cf_none;
}

inline int close(int h) {
    handle* f = at(h);
    if (!f) {
        ++bad_closes;
        return -1;
    }
    f->open = false;
    ++closes;
    if (failing_closes > 0) {
        --failing_closes;
        return -1;
    }
    return 0;
}

inline int get_char(int h) {
    handle* f = at(h);
    if (!f || !f->reading) return -1;
    const std::vector<uint8_t>& data = files[f->name];
    if (f->pos >= data.size()) {
        f->end = true;
        return -1;
    }
    return data[f->pos++];
}

inline int put_char(int c, int h) {
    handle* f = at(h);
    if (!f || f->reading) return -1;
    if (writes_left == 0) {
        f->error = true;
        return -1;
    }
    if (writes_left > 0) --writes_left;
    files[f->name].push_back(static_cast<uint8_t>(c));
    return c & 0xFF;
}

inline int eof(int h) {
    handle* f = at(h);
    return f ? f->end : 1;
}

inline int error(int h) {
    handle* f = at(h);
    return f ? f->error : 1;
}

inline const stream_ops ops = {open, close, get_char, put_char, eof, error};

}  // namespace memory_stream
