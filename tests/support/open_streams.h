// Whether every slot of the compressed-file layers, and every memory file
// under them, has been let go.
#pragma once
#include "entry/cf/cf_state.h"
#include "tests/support/memory_stream.h"

inline bool nothing_open() {
    for (const auto& s : compressed_files.cf)
        if (s.handle != cf_none) return false;
    for (const auto& s : compressed_files.rle)
        if (s.below != cf_none) return false;
    for (const auto& s : compressed_files.lzwc)
        if (s.file != cf_none || s.dictionary) return false;
    for (const auto& h : memory_stream::handles)
        if (h.open) return false;
    return true;
}
