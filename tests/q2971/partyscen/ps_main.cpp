// The tests of the call-control subtypes share one started system: the
// kernel's start-up runs once, stand alone, and the start transitions run
// before the tests; the textual trace is off.
#include <gtest/gtest.h>

#include "monitor/trace.h"
#include "tests/q2971/partyscen/ps_system.h"
#include "tests/support/kernel_run.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  char Name[] = "q2971_partyscen_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  *xDefaultTraceLevel(xTextTrace) = 0;
  RunReady();
  return RUN_ALL_TESTS();
}
