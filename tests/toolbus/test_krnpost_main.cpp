// The in-process tests of the kernel's broker link share one started system
// Relay: the kernel starts once, stand alone, before the tests; each test
// then connects to a broker of its own.
#include <gtest/gtest.h>

#include "tests/toolbus/krnpost_fixture.h"
#include "monitor/monsysd.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  char Name[] = "krnpost_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  // These tests look at what the link sends and prints, not at the trace.
  xMonD.DefaultTraceLevel = 0;
  RunReady();
  return RUN_ALL_TESTS();
}
