// The tests of the Q.2971 data packages share one started kernel: the
// start-up runs once, stand alone, and registers the packages as the
// system's initialiser does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "tests/q2971/q2971_fixture.h"

static xIdNode yNoEnvConnections[] = {nullptr};
xIdNode *xEnvConnections = yNoEnvConnections;

void yInit() { yInit_q2971types(0); }

static bool TestsFinished = false;

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  // A test that reads past the input it was given ends the program through
  // the end-of-input halt, with status 0; make that a failure.
  std::atexit([] {
    if (!TestsFinished) {
      fputs("q2971 tests: the program ended inside a test\n", stderr);
      _exit(1);
    }
  });
  char Name[] = "q2971_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  int Result = RUN_ALL_TESTS();
  TestsFinished = true;
  return Result;
}
