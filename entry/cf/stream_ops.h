// The operations by which one stream layer of the compressed files reaches the
// layer below it. Handles are small slot numbers of the layer; -1 is none.
#pragma once
#include <cstddef>

constexpr int cf_none = -1;

// Six operations: open gives a handle or -1; close 0 or -1; get_char 0..255 or
// -1; put_char the byte or -1; eof non-zero at the end; error non-zero after
// an error.
struct stream_ops {
    int (*open)(const char* name, const char* mode);
    int (*close)(int handle);
    int (*get_char)(int handle);
    int (*put_char)(int c, int handle);
    int (*eof)(int handle);
    int (*error)(int handle);
};

// The eight that the compressed-file layer offers its callers: the six and a
// read and a write of items (buffer, item size, item count, handle) giving the
// number of complete items.
struct stream_ops8 {
    int (*open)(const char* name, const char* mode);
    int (*close)(int handle);
    int (*get_char)(int handle);
    int (*put_char)(int c, int handle);
    size_t (*read)(void* buffer, size_t size, size_t count, int handle);
    size_t (*write)(const void* buffer, size_t size, size_t count, int handle);
    int (*eof)(int handle);
    int (*error)(int handle);
};
