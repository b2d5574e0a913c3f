// The tests of the Q.2931 data packages share one started kernel: the
// start-up runs once, stand alone, and registers the packages in the order
// in which the test package's initialiser calls their initialisers (the
// protocol package, which registers IntQ2931ss, stands in by that call).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "tests/q2931/q2931_fixture.h"

static xIdNode yNoEnvConnections[] = {nullptr};
xIdNode *xEnvConnections = yNoEnvConnections;

void yInit() {
  yInit_qrvcoding();
  yInit_admgfpinterface();
  yInit_gfpapdu();
  yInit_intq2931ss();
  yInit_admsaalinterface();
  yInit_admq2931ssinterface();
  yInit_admq2931ss();
  yInit_admappq2931ssinterface();
  yInit_saal();
  yInit_saalinterface();
  yInit_q2931ss();
  yInit_q2931ssinterface();
  yInit_appq2931ss();
  yInit_appq2931ssinterface();
}

static bool TestsFinished = false;

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  // A test that reads past the input it was given ends the program through
  // the end-of-input halt, with status 0; make that a failure.
  std::atexit([] {
    if (!TestsFinished) {
      fputs("q2931 tests: the program ended inside a test\n", stderr);
      _exit(1);
    }
  });
  char Name[] = "q2931_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  int Result = RUN_ALL_TESTS();
  TestsFinished = true;
  return Result;
}
