// The tests of the access point share one started system: the kernel's
// start-up runs once, stand alone, under the settings of xchrig_envsim, and
// the start transitions run before the tests; the textual trace is off.
#include <gtest/gtest.h>

#include "kernel/settings.h"
#include "monitor/trace.h"
#include "tests/q2971/netap/nap_system.h"
#include "tests/support/kernel_run.h"

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  xUseSettings(xSettingsEnvsim());
  char Name[] = "q2971_netap_tests";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  *xDefaultTraceLevel(xTextTrace) = 0;
  RunReady();
  return RUN_ALL_TESTS();
}
