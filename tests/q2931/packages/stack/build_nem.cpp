// The stack while the network element manager builds it: signals that are
// not the answer the manager waits for wait in its input port until the
// build is over, and a message for a trunk not built yet is reported and
// dropped while the build goes on.
#include <gtest/gtest.h>

#include <string>

#include "q2931/interfaces/admq2931ssinterface.h"
#include "tests/q2931/packages/stack/doubles.h"
#include "tests/q2931/packages/stack/stack_system.h"
#include "tests/support/kernel_run.h"

using namespace stacktest;

namespace {
// Steps the scheduler until Done holds (or nothing is ready).
template <class F>
bool StepUntil(F &&Done) {
  for (int Steps = 0; Steps < 10000 && !ReadyEmpty(); ++Steps) {
    if (Done()) return true;
    xSchedulerStep(xSysD.Now);
  }
  return Done();
}
} // namespace

TEST(BuildInProgress, EarlyInputIsReportedOrWaitsAndTheBuildGoesOn) {
  xPrsNode NEM = Instance(yPrsR_NEM);
  ASSERT_NE(NEM, nullptr);
  // Before anything has run, the tester sends a message on L2: the
  // converter takes it before trunk 2 exists.
  PDUFromTester(yPrsR_L2, "L2", "00001001");
  testing::internal::CaptureStdout();
  // Into trunk 2's build, waiting for its coordination.
  const bool Reached = StepUntil([&] {
    xPrdNode F = xInnermostPrd(NEM);
    return F != nullptr && CoordOfTrunk(1) != nullptr &&
           F->State == z_Q2931ssTypes_00D90_buildstack_expectQ2931ssAnswer &&
           reinterpret_cast<yVDef_z_Q2931ssTypes_00D90_buildstack *>(F)->trunknr == 2;
  });
  const std::string Printed = testing::internal::GetCapturedStdout();
  xSysD.ErrorPending = 0; // what the monitor clears when it stops
  ASSERT_TRUE(Reached);
  EXPECT_NE(Printed.find("Warning in SDL Output of signal AAL_DATA_IND"), std::string::npos)
      << Printed;
  EXPECT_NE(Printed.find("Signal sent to NULL, signal discarded"), std::string::npos);
  auto *S = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp>(
      &ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp, NEM->Self, CoordOfTrunk(1)->Self);
  S->Param1 = 2;
  xOutput(S);
  // Through the rest of the build it stays in the port, ahead of the
  // answers that came after it.
  ASSERT_TRUE(StepUntil([&] {
    xPrdNode F = xInnermostPrd(NEM);
    return F != nullptr && F->State == z_Q2931ssTypes_00D90_buildstack_expectAppAnswer &&
           reinterpret_cast<yVDef_z_Q2931ssTypes_00D90_buildstack *>(F)->trunknr == 3;
  }));
  ASSERT_NE(NEM->InputPort.Suc, &NEM->InputPort);
  EXPECT_STREQ(NEM->InputPort.Suc->NameNode->Id.Name, "trunk_understands_no_ptmp");
  EXPECT_EQ(reinterpret_cast<yVDef_z_Q2931ssTypes_00D9_nem_pt *>(NEM)->atrunk, 0);
  RunReady();
  EXPECT_EQ(NEM->State, z_Q2931ssTypes_00D9_nem_pt_Established);
  EXPECT_EQ(reinterpret_cast<yVDef_z_Q2931ssTypes_00D9_nem_pt *>(NEM)->atrunk, 2);
  EXPECT_EQ(NEM->InputPort.Suc, &NEM->InputPort);
  EXPECT_EQ(Instance(yPrsR_NetAP)->State, NetAP_Idle);
  EXPECT_EQ(TakeLog().back(), "NetAP:1 <- init_trunks_done() from NEM:1");
}
