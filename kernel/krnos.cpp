// Allocation, node number, keyboard poll and the program's end.
#include "kernel/krnos.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/hooks.h"
#include "kernel/krnio.h"

// Hands out zero-filled storage, ending the program when memory runs out, and keeps a side table
// from the address of growable byte storage to its capacity, used length and number of holders.
// The table lets the string routines tell from a bare address whether storage is shared: xOwnBits
// copies before a change in place, and xFree_SDL_Bit_String frees only for the last holder. Its
// functions share xRooms, xRoomSize, xRoomCount and the one-slot cache xLastRoomSlot. The rest
// finds the process id, polls standard input and exits.
static void *xCheckedAlloc(size_t Size) {
  void *P = malloc(Size);
  if (P == nullptr) {
    fputs("Out of memory, terminating ...\n", stderr);
    exit(1);
  }
  return P;
}

// malloc and a clear rather than calloc: the allocator's per-thread cache
// serves small blocks of malloc only.
void *xAlloc(size_t Size) {
  if (Size == 0) return nullptr;
  void *P = xCheckedAlloc(Size);
  memset(P, 0, Size);
  return P;
}

void xFree(void **P) {
  free(*P);
  *P = nullptr;
}

char *xAlloc_SDL_Charstring(size_t Size) { return static_cast<char *>(xAlloc(Size)); }

unsigned char *xAlloc_SDL_Bit_String(size_t Size) {
  return static_cast<unsigned char *>(xAlloc(Size));
}

// ---------------------------------------------------------------------------
// Storage with room: a table from the storage's address to its room, open
// addressing with linear probing, at most half full.

// The slot found last; adding (the table may grow) and removing (slots
// move) forget it.
xBitsRoomSlot *xLastRoomSlot = nullptr;

namespace {
using xRoomSlot = xBitsRoomSlot;
xRoomSlot *xRooms = nullptr;
size_t xRoomSize = 0; // a power of two, or 0
size_t xRoomCount = 0;

// Needs a table: the mask works only for a power of two, such as 63 for 64 slots.
size_t xRoomHome(const unsigned char *Bits) {
  const uint64_t H =
      static_cast<uint64_t>(reinterpret_cast<uintptr_t>(Bits)) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(H >> 32) & (xRoomSize - 1);
}

// A null address marks an empty slot, so it must not be searched for. The slot returned holds only
// until the next add or remove.
xRoomSlot *xRoomSlotOf(const unsigned char *Bits) {
  if (xRoomCount == 0 || Bits == nullptr) return nullptr;
  if (xLastRoomSlot != nullptr && xLastRoomSlot->Bits == Bits) return xLastRoomSlot;
  for (size_t I = xRoomHome(Bits);; I = (I + 1) & (xRoomSize - 1)) {
    if (xRooms[I].Bits == Bits) return xLastRoomSlot = &xRooms[I];
    if (xRooms[I].Bits == nullptr) return nullptr;
  }
}

void xPlaceRoom(const unsigned char *Bits, const xBitsRoom &Room) {
  size_t I = xRoomHome(Bits);
  while (xRooms[I].Bits != nullptr) I = (I + 1) & (xRoomSize - 1);
  xRooms[I] = xRoomSlot{Bits, Room};
}

void xAddRoom(const unsigned char *Bits, const xBitsRoom &Room) {
  xLastRoomSlot = nullptr;
  // The first entry makes 64 slots; the 33rd gives 2 * 33 = 66 > 64 and doubles them to 128. The
  // free slots are what ends each probe loop.
  if (2 * (xRoomCount + 1) > xRoomSize) {
    xRoomSlot *Old = xRooms;
    const size_t OldSize = xRoomSize;
    xRoomSize = OldSize == 0 ? 64 : 2 * OldSize;
    xRooms = static_cast<xRoomSlot *>(xAlloc(sizeof(xRoomSlot) * xRoomSize));
    // Homes depend on xRoomSize, so the entries are placed anew after it has changed.
    for (size_t I = 0; I < OldSize; ++I)
      if (Old[I].Bits != nullptr) xPlaceRoom(Old[I].Bits, Old[I].Room);
    free(Old);
  }
  xPlaceRoom(Bits, Room);
  ++xRoomCount;
}

// Removes a slot; the slots behind it in its run move up where they may.
void xRemoveRoom(xRoomSlot *Slot) {
  xLastRoomSlot = nullptr;
  size_t I = static_cast<size_t>(Slot - xRooms);
  xRooms[I].Bits = nullptr;
  --xRoomCount;
  for (size_t J = (I + 1) & (xRoomSize - 1); xRooms[J].Bits != nullptr;
       J = (J + 1) & (xRoomSize - 1)) {
    // With the hole at 5, an entry at 6 whose home is 6 stays, while one whose home is 5 moves
    // down and leaves the hole at 6. Otherwise a lookup would stop at the hole and miss it.
    const size_t Home = xRoomHome(xRooms[J].Bits);
    // J's entry may fill the hole at I when its home is not in (I, J].
    const bool Stays = I <= J ? (I < Home && Home <= J) : (I < Home || Home <= J);
    if (Stays) continue;
    xRooms[I] = xRooms[J];
    xRooms[J].Bits = nullptr;
    I = J;
  }
}
} // namespace

xBitsRoom *xBitsRoomLookup(const unsigned char *Bits) {
  xRoomSlot *Slot = xRoomSlotOf(Bits);
  return Slot != nullptr ? &Slot->Room : nullptr;
}

unsigned char *xAllocBitsRoom(int32_t Used, int32_t Capacity) {
  auto *Bits = static_cast<unsigned char *>(xCheckedAlloc(static_cast<size_t>(Capacity)));
  xAddRoom(Bits, xBitsRoom{Capacity, Used, 1});
  return Bits;
}

namespace {
struct xSingles {
  unsigned char V[256];
  constexpr xSingles() : V() {
    for (int I = 0; I < 256; ++I) V[I] = static_cast<unsigned char>(I);
  }
};
} // namespace
unsigned char xSingleElements[256] = {};
// The flag exists only to run this copy during static initialisation; until then the elements are
// all 0.
[[maybe_unused]] static const bool xSinglesMade = [] {
  constexpr xSingles S;
  memcpy(xSingleElements, S.V, sizeof S.V);
  return true;
}();

void xOwnBits(SDL_Bit_String *S) {
  if (xIsSingleElement(S->Bits)) {
    if (S->Length <= 0) return;
    unsigned char *Own = xAlloc_SDL_Bit_String(static_cast<size_t>(S->Length));
    memcpy(Own, S->Bits, static_cast<size_t>(S->Length));
    S->Bits = Own;
    return;
  }
  xRoomSlot *Slot = xRoomSlotOf(S->Bits);
  if (Slot == nullptr || Slot->Room.Holders <= 1 || S->Length <= 0) return;
  // This string gives up its share and goes on with a plain copy that has no entry in the table.
  --Slot->Room.Holders;
  unsigned char *Own = xAlloc_SDL_Bit_String(static_cast<size_t>(S->Length));
  memcpy(Own, S->Bits, static_cast<size_t>(S->Length));
  S->Bits = Own;
}

void xFree_SDL_Charstring(void **Text) {
  if (*Text != nullptr) xFree(Text);
}

void xFree_SDL_Bit_String(void **Value) {
  auto *B = static_cast<SDL_Bit_String *>(static_cast<void *>(Value));
  if (B->Length > 0) {
    if (xIsSingleElement(B->Bits)) {
      B->Bits = nullptr;
      return;
    }
    if (xRoomSlot *Slot = xRoomSlotOf(B->Bits)) {
      if (--Slot->Room.Holders > 0) {
        B->Bits = nullptr;
        return;
      }
      // The entry goes before the storage: malloc may hand out the same address again, and a left
      // entry would then describe foreign storage.
      xRemoveRoom(Slot);
    }
    free(B->Bits);
    B->Bits = nullptr;
  }
}

int32_t xNodeNumber = 0;

int32_t xFindNodeNumber() {
  xNodeNumber = static_cast<int32_t>(getpid());
  return xNodeNumber;
}

int xCheckForKeyboardInput(long TimeoutMicroseconds) {
  // Input already read into the buffer is invisible to poll, so it is asked for first.
  if (xStdinBuffered()) return 1;
  pollfd Fd{0, POLLIN, 0};
  // Whole milliseconds only: 1500 waits 1 ms, 999 does not wait.
  int R = poll(&Fd, 1, static_cast<int>(TimeoutMicroseconds / 1000));
  return R > 0 && (Fd.revents & (POLLIN | POLLHUP)) ? 1 : 0;
}

void xHalt() {
  fflush(stdout);
  exit(0);
}

void SDL_Halt() { SDL_HaltStatus(0); }

void SDL_HaltStatus(int Status) {
  // Runs before the flush, so that what the hook prints to stdout is written too.
  xHookHalt();
  fflush(stdout);
  exit(Status);
}
