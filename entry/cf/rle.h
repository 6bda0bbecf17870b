// The run-length stream: a 5-byte header (version and escape byte as two hex
// digits each, then 'T' for single-byte run counts or 'F' for two hex digits),
// then bytes that stand for themselves and runs of escape, count, byte.
// Mode: 'r', 'w' or 'a', then optionally 'a' (hex counts) or 'b' (single-byte
// counts) for writing, and nothing more.
#pragma once
#include <cstddef>

#include "entry/cf/stream_ops.h"

// Opens a stream over the layer below (its six operations).
int rleOpen(const char* name, const char* mode, const stream_ops* below);
int rleClose(int handle);
int rleGetChar(int handle);
int rlePutChar(int c, int handle);
size_t rleRead(void* buffer, size_t size, size_t count, int handle);
size_t rleWrite(const void* buffer, size_t size, size_t count, int handle);
int rleEof(int handle);
int rleError(int handle);

// The eight operations of this layer; their open goes over the LZW layer.
extern const stream_ops8 rle_ops;

// Close every open stream (and through it the layers below).
void rleCloseAll();
// Mark every stream free without touching the layers below.
void rleReset();
