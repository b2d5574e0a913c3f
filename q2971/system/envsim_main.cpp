// Entry of the Q.2971 simulator with the front-end link: the front end
// starts it with the descriptors of its two pipes, the one to read lines
// from and the one to write lines to.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "kernel/krnsdl.h"
#include "kernel/settings.h"
#include "q2971/frontend/frontend.h"

namespace {

[[noreturn]] void yUsage() {
  std::fputs("Usage: *_envsim rfilenum wfilenum\n", stderr);
  std::exit(1);
}

// A descriptor argument: a decimal number, and not that of standard input,
// output or error, which the monitor and its output own.
bool yDescriptor(const char *Text, int *Fd) {
  if (*Text < '0' || *Text > '9') return false;
  char *End = nullptr;
  errno = 0;
  long N = std::strtol(Text, &End, 10);
  if (*End != '\0' || errno == ERANGE || N > INT_MAX || N <= 2) return false;
  *Fd = static_cast<int>(N);
  return true;
}

} // namespace

int main(int argc, char **argv) {
  int ReadFd = 0, WriteFd = 0;
  if (argc < 3 || !yDescriptor(argv[1], &ReadFd) || !yDescriptor(argv[2], &WriteFd)) yUsage();
  xUseSettings(xSettingsEnvsim());
  xFrontEndUse(ReadFd, WriteFd);
  // The broker start-up sees no arguments: it registers as a simulator
  // started without any, or the program runs stand alone.
  char *Args[] = {argv[0], nullptr};
  xMainInit(1, Args);
  xMainLoop();
}
