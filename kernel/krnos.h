// The kernel's contact with the operating system: zero-filled allocation,
// the program's node number, the keyboard poll and the program's end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel/krnsdl.h"

void *xAlloc(size_t Size);
void xFree(void **P);
template <class T> inline void xFreeOf(T **P) { xFree(reinterpret_cast<void **>(P)); }
char *xAlloc_SDL_Charstring(size_t Size);
unsigned char *xAlloc_SDL_Bit_String(size_t Size);
void xFree_SDL_Charstring(void **Text);
void xFree_SDL_Bit_String(void **Value);

int32_t xGlobalNodeNumber();
int xCheckForKeyboardInput(long TimeoutMicroseconds);
[[noreturn]] void xHalt();
[[noreturn]] void SDL_Halt();
