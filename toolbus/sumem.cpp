/*
 * Allocates, resizes and frees buffers that carry their size, with one extra byte beyond it.
 */
#include "toolbus/sumem.h"

#include <cstdlib>
#include <cstring>

SMBuffer *SMAlloc(int32_t size) {
  if (size < 0) return nullptr;
  auto *buffer = static_cast<SMBuffer *>(std::malloc(sizeof(SMBuffer)));
  if (!buffer) return nullptr;
  // calloc(0) may give null; one spare byte keeps a zero-size buffer valid.
  buffer->bytes = static_cast<char *>(std::calloc(static_cast<size_t>(size) + 1, 1));
  if (!buffer->bytes) {
    std::free(buffer);
    return nullptr;
  }
  buffer->size = size;
  return buffer;
}

SMBuffer *SMReAlloc(SMBuffer *buffer, int32_t size) {
  if (!buffer) return nullptr;
  if (size < 0) {
    SMFree(buffer);
    return nullptr;
  }
  // A null result leaves the old block allocated, so SMFree can still release it with its header.
  auto *bytes = static_cast<char *>(std::realloc(buffer->bytes, static_cast<size_t>(size) + 1));
  if (!bytes) {
    SMFree(buffer);
    return nullptr;
  }
  // Growing from 100 to 200 clears 101 bytes, 100 to 200, the spare one included.
  if (size > buffer->size)
    std::memset(bytes + buffer->size, 0, static_cast<size_t>(size - buffer->size) + 1);
  buffer->bytes = bytes;
  buffer->size = size;
  return buffer;
}

void SMFree(SMBuffer *buffer) {
  if (!buffer) return;
  std::free(buffer->bytes);
  std::free(buffer);
}
