// Counted byte buffers: the message buffers of the broker client.
#pragma once

#include <cstdint>

struct SMBuffer {
  int32_t size;
  char *bytes;
};

// A buffer of `size` zero bytes, or null (also for a negative size).
SMBuffer *SMAlloc(int32_t size);
// Resizes the byte part; bytes beyond the old size are zero. On failure the buffer is released
// and the result is null.
SMBuffer *SMReAlloc(SMBuffer *buffer, int32_t size);
void SMFree(SMBuffer *buffer);
