// The tests of the system Rpc share one started system: the kernel's
// start-up runs once, stand alone, and the start transitions run before the
// tests.
#include <gtest/gtest.h>

#include "kernel/krnsdl.h"
#include "tests/support/kernel_run.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  char Name[] = "rpc_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  RunReady();
  return RUN_ALL_TESTS();
}
