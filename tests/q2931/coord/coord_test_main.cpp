// The coordination tests share one started system: the kernel's start-up
// runs once, stand alone, and creates the coordination controller.
#include <gtest/gtest.h>

#include "kernel/krnsdl.h"
#include "monitor/monsysd.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  char Name[] = "coord_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  xMonD.DefaultTraceLevel = 0;
  // The environment's signals are addressed to instances directly.
  xSysD.MonitorOutputNoPath = 1;
  for (int Steps = 0; xSysD.ReadyQueue->Suc != xSysD.ReadyQueue && Steps < 100; ++Steps)
    xSchedulerStep(xSysD.Now);
  return RUN_ALL_TESTS();
}
