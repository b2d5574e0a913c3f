// The tests of the system Types share one started system: the kernel's
// start-up runs once, stand alone, before the tests; the start transitions
// then run.
#include <gtest/gtest.h>

#include "kernel/krnsdl.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  char Name[] = "types_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  for (int Steps = 0; xSysD.ReadyQueue->Suc != xSysD.ReadyQueue && Steps < 100; ++Steps)
    xSchedulerStep(xSysD.Now);
  return RUN_ALL_TESTS();
}
