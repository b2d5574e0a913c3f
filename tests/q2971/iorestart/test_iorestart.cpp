#include <gtest/gtest.h>

#include "tests/q2971/iorestart/ior_system.h"
#include "tests/support/kernel_run.h"

using namespace iortest;

TEST(Probe, Print) {
  MakeRestart(1);
  ASSERT_NE(Restart(), nullptr);
  printf("state %d\n", Restart()->State);
  FromAP(ySigR_z_Q2971Interface_1Y_restart_req, 0);
  RunReady();
  printf("ask %d\n", AskState());
  FromCoord(ySigR_z_Q2971Types_00020L_restart_acknowledgeind, 0);
  RunReady();
  for (auto &S : TakeCoord()) printf("C %s\n", S.c_str());
  for (auto &S : TakeAP()) printf("A %s\n", S.c_str());
  printf("alive %d\n", Restart() != nullptr);
}
