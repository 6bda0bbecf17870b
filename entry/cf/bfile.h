// The file under the LZW streams: a DOS file read or written in blocks, byte by
// byte, without text translation. Mode "r" or "w", optionally followed by 'b'.
#pragma once
#include "entry/cf/stream_ops.h"

int bfileOpen(const char* name, const char* mode);
int bfileClose(int handle);
int bfileGetChar(int handle);
int bfilePutChar(int c, int handle);
int bfileEof(int handle);
int bfileError(int handle);

extern const stream_ops bfile_ops;

// Release every slot (closing its handle, writing nothing) and mark it free.
void bfileReset();
