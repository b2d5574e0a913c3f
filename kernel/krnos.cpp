// Allocation, node number, keyboard poll and the program's end.
#include "kernel/krnos.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "kernel/hooks.h"
#include "kernel/krnio.h"

void *xAlloc(size_t Size) {
  if (Size == 0) return nullptr;
  void *P = calloc(1, Size);
  if (P == nullptr) {
    fputs("Out of memory, terminating ...\n", stderr);
    exit(1);
  }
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

void xFree_SDL_Charstring(void **Text) {
  if (*Text != nullptr) xFree(Text);
}

void xFree_SDL_Bit_String(void **Value) {
  auto *B = static_cast<SDL_Bit_String *>(static_cast<void *>(Value));
  if (B->Length > 0) {
    free(B->Bits);
    B->Bits = nullptr;
  }
}

int32_t xGlobalNodeNumber() {
  static int32_t Node = 0;
  if (Node == 0) Node = static_cast<int32_t>(getpid());
  return Node;
}

int xCheckForKeyboardInput(long TimeoutMicroseconds) {
  if (xStdinBuffered()) return 1;
  pollfd Fd{0, POLLIN, 0};
  int R = poll(&Fd, 1, static_cast<int>(TimeoutMicroseconds / 1000));
  return R > 0 && (Fd.revents & (POLLIN | POLLHUP)) ? 1 : 0;
}

void xHalt() {
  fflush(stdout);
  exit(0);
}

void SDL_Halt() {
  xHookHalt();
  xHalt();
}
