// The kernel's contact with the operating system: zero-filled allocation,
// the program's node number, the keyboard poll and the program's end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel/krnsdl.h"

// QRV_ASAN is 1 when the program is built with AddressSanitizer (GCC
// tells it by __SANITIZE_ADDRESS__, clang by
// __has_feature(address_sanitizer)): storage otherwise made in blocks (the
// nodes of the list sorts) is then made a piece at a time, so that an
// access beyond a piece is found. The build defines QRV_ASAN_REQUESTED
// where it asks for AddressSanitizer, and a compiler that does not tell it
// stops here.
#if defined(__SANITIZE_ADDRESS__)
#define QRV_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QRV_ASAN 1
#endif
#endif
#ifndef QRV_ASAN
#define QRV_ASAN 0
#endif
#if defined(QRV_ASAN_REQUESTED) && !QRV_ASAN
#error "the build asks for AddressSanitizer, but the compiler does not tell that it is on"
#endif

void *xAlloc(size_t Size);
void xFree(void **P);
template <class T>
inline void xFreeOf(T **P) {
  xFree(reinterpret_cast<void **>(P));
}
char *xAlloc_SDL_Charstring(size_t Size);
unsigned char *xAlloc_SDL_Bit_String(size_t Size);
void xFree_SDL_Charstring(void **Text);
// Releases the storage of a Bit_String or Octet_String (the record's
// address): its holder's share of storage that grows (below).
void xFree_SDL_Bit_String(void **Value);

// Storage of a Bit_String or Octet_String made to grow: Concat gives its
// result room, so that a string appended to again and again (s := s //
// MkString(o)) is extended in place, amortised constant time an element.
// Several values may hold one such storage, each reading a prefix of what
// is used; an append writes behind the used part only, and a value about to
// be changed in place gets storage of its own first (xOwnBits). The
// storage goes when its last holder releases it.
struct xBitsRoom {
  int32_t Capacity; // elements the storage has
  int32_t Used;     // elements some holder reads
  int32_t Holders;
};
// The room of Bits, or null for storage that was not made to grow. The
// storage asked for last is looked at first: an append asks two or three
// times for the same one.
struct xBitsRoomSlot {
  const unsigned char *Bits;
  xBitsRoom Room;
};
extern xBitsRoomSlot *xLastRoomSlot;
xBitsRoom *xBitsRoomLookup(const unsigned char *Bits);
inline xBitsRoom *xBitsRoomOf(const unsigned char *Bits) {
  xBitsRoomSlot *Last = xLastRoomSlot;
  if (Last != nullptr && Last->Bits == Bits && Bits != nullptr) return &Last->Room;
  return xBitsRoomLookup(Bits);
}
// Storage of Capacity elements with room, Used of them used, held once.
// It is not cleared: the caller writes the Used elements at once, and an
// element of the room is written before Used takes it in.
unsigned char *xAllocBitsRoom(int32_t Used, int32_t Capacity);
// One more holder of the storage of Bits (which has room).
inline void xHoldBits(xBitsRoom *Room) { ++Room->Holders; }
// The string's storage is its own, copied when others hold it too (or
// when it is a shared one-element storage, below).
void xOwnBits(SDL_Bit_String *S);

// Shared read-only storage of every one-element string (element value V at
// index V): MkString hands it to its temporary instead of allocating one
// byte. It is never freed, an assignment to a variable copies it, and a
// change in place gets storage of its own first (xOwnBits).
extern unsigned char xSingleElements[256];
inline bool xIsSingleElement(const unsigned char *Bits) {
  return Bits >= xSingleElements && Bits < xSingleElements + 256;
}

// The node number of this program (its process id), found once.
extern int32_t xNodeNumber;
int32_t xFindNodeNumber();
inline int32_t xGlobalNodeNumber() { return xNodeNumber != 0 ? xNodeNumber : xFindNodeNumber(); }
int xCheckForKeyboardInput(long TimeoutMicroseconds);
[[noreturn]] void xHalt();
[[noreturn]] void SDL_Halt();
// The same end of the program with the exit status Status (SDL_Halt: 0).
[[noreturn]] void SDL_HaltStatus(int Status);
