// The monitor tests share one started demonstration system: the kernel's
// start-up runs once, stand alone, before the tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "kernel/krnsdl.h"

static bool TestsFinished = false;

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  // A test that reads past the input it was given ends the program through
  // the end-of-input halt, with status 0; make that a failure.
  std::atexit([] {
    if (!TestsFinished) {
      fputs("monitor_tests: the program ended inside a test\n", stderr);
      _exit(1);
    }
  });
  char Name[] = "monitor_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  int Result = RUN_ALL_TESTS();
  TestsFinished = true;
  return Result;
}
