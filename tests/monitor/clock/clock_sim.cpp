// The demonstration system under a kernel preset chosen by the first
// argument (q2931, envsim, rtsim), for the tests of the clock settings, the
// start-up order and the environment link's commands. Further arguments:
//   --test-clock S  the clock is the test seam's, reading S at start; a wait
//                   that would block until a reading moves the clock there
//                   at once and says so ("clock: waited to R")
//   --fake-link     an environment link that reports its calls
//   --link-fd N     the fake link reads descriptor N (and says what it read)
// The rest goes to the broker start-up.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/envlink.h"
#include "kernel/krnpred.h"
#include "kernel/krnsdl.h"
#include "kernel/settings.h"

void yInit_Demo(); // the demonstration system's initialiser, renamed

void yInit() {
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_Demo();
}

namespace {

int32_t TestClock = 0;

SDL_Time ReadTestClock() { return SDL_Time{TestClock, 0}; }

void TestClockWaited(SDL_Time Reading) {
  TestClock = Reading.s;
  printf("clock: waited to %d\n", static_cast<int>(Reading.s));
}

void FakeInit() { puts("link: Init"); }
void FakeOutput(xSignalNode S) { printf("link: Output %s\n", S->NameNode->Id.Name); }
int LinkFd = -1;

void FakePoll() {
  if (LinkFd < 0) {
    puts("link: Poll");
    return;
  }
  char Buf[256];
  ssize_t N = read(LinkFd, Buf, sizeof Buf - 1);
  if (N == 0) LinkFd = -1; // its end: no longer watched
  if (N <= 0) return;
  Buf[N] = '\0';
  printf("link: Poll read %s", Buf);
  fflush(stdout);
}
void FakeClose() {
  puts("link: Close");
  fflush(stdout);
}
int FakeReadFd() { return LinkFd; }

const xEnvLinkStruct FakeLink = {FakeInit, FakeOutput, FakePoll, FakeClose, FakeReadFd, nullptr};

} // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    fputs("usage: clock_sim q2931|envsim|rtsim [--test-clock S] [--fake-link] ...\n", stderr);
    return 1;
  }
  if (strcmp(argv[1], "envsim") == 0)
    xUseSettings(xSettingsEnvsim());
  else if (strcmp(argv[1], "rtsim") == 0)
    xUseSettings(xSettingsRtsim());
  else
    xUseSettings(xSettingsQ2931());
  std::vector<char *> Rest = {argv[0]};
  for (int I = 2; I < argc; ++I) {
    if (strcmp(argv[I], "--test-clock") == 0 && I + 1 < argc) {
      TestClock = atoi(argv[++I]);
      xSetClockSource(ReadTestClock);
      xSetClockWaiter(TestClockWaited);
    } else if (strcmp(argv[I], "--link-fd") == 0 && I + 1 < argc) {
      LinkFd = atoi(argv[++I]);
      fcntl(LinkFd, F_SETFL, fcntl(LinkFd, F_GETFL) | O_NONBLOCK);
    } else if (strcmp(argv[I], "--fake-link") == 0) {
      xRegisterEnvLink(&FakeLink);
    } else {
      Rest.push_back(argv[I]);
    }
  }
  Rest.push_back(nullptr);
  xMainInit(static_cast<int>(Rest.size()) - 1, Rest.data());
  xMainLoop();
}
