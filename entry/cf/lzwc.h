// The LZW stream: 12-bit codes packed two to three bytes, whose numbers are the
// slots of a hashed dictionary of 4096 entries, over a file layer. Mode "r" or
// "w", optionally followed by 'b'.
#pragma once
#include "entry/cf/stream_ops.h"

// Opens a stream over a file layer (its six operations).
int lzwcOpen(const char* name, const char* mode, const stream_ops* file);
int lzwcClose(int handle);
int lzwcGetChar(int handle);
int lzwcPutChar(int c, int handle);
int lzwcEof(int handle);
int lzwcError(int handle);
// Closes every open stream; a failure ends the program.
void lzwcTerm();

// The six operations of this layer; their open goes over the file layer of
// compressed_files (the buffered DOS file unless a test put another there).
extern const stream_ops lzwc_ops;

// The dictionary entry that the hash puts (prefix, byte) at, before probing.
unsigned lzwcHash(int prefix, int c);
// Release every stream (its file, its dictionary) and mark it free.
void lzwcReset();
