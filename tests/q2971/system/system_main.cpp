// The tests of the system ProtocolTest share one started system: the
// kernel's start-up with the settings of xchrig_envsim, stand alone, and
// nothing run yet; the textual trace is off.
#include <gtest/gtest.h>

#include "kernel/krnsdl.h"
#include "kernel/settings.h"
#include "monitor/trace.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  xUseSettings(xSettingsEnvsim());
  char Name[] = "q2971_system_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  *xDefaultTraceLevel(xTextTrace) = 0;
  return RUN_ALL_TESTS();
}
