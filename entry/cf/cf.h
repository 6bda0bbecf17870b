// Compressed files: what the drawing program saves, read (and written) through
// a run-length stream over an LZW stream over the file. Three files may be
// open at once; a slot of -1 is none.
#pragma once
#include <cstddef>

#include "entry/cf/stream_ops.h"

// Marks every slot of every layer free (closing what an earlier use left open).
void cfInit();
// Opens a compressed file ("rb" to read it); the slot, or -1.
int cfOpen(const char* name, const char* mode);
// 0, or -1 when the slot is not open or closing failed; the slot is free after.
int cfClose(int slot);
int cfGetChar(int slot);
int cfPutChar(int c, int slot);
// Items of size bytes, up to count of them, into buffer (size * count bytes);
// the number of complete items. 0 when the slot is not open.
size_t cfRead(void* buffer, size_t size, size_t count, int slot);
size_t cfWrite(const void* buffer, size_t size, size_t count, int slot);
int cfEof(int slot);
int cfError(int slot);
// Closes every open file; a failure ends the program.
void cfTerm();
