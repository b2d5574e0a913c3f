// The user side's network element manager (NEM_PT of UserNEM_BT): it builds
// the stack of trunk 3 alone and announces nothing; in Established the base
// type's transitions run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q2931/interfaces/admq2931ssinterface.h"
#include "q2931/system/q2931sstest.h"
#include "tests/q2931/packages/stack/doubles.h"
#include "tests/q2931/packages/stack/stack_system.h"
#include "tests/support/kernel_run.h"

using namespace stacktest;
using Lines = std::vector<std::string>;

namespace {

// Needs a build in which main leaves the start transitions to the tests; otherwise main would
// already have taken the log lines expected below.
TEST(UserSideManager, BuildsTrunkThreeAloneAndAnnouncesNothing) {
  xPrsNode NEM = Instance(yPrsR_NEM);
  xPrsNode NetAP = Instance(yPrsR_NetAP);
  ASSERT_NE(NEM, nullptr);
  // Confirms that the NEM set really is built on the user side's redefinition and not on the base
  // type.
  EXPECT_EQ(NEM->NameNode->Super, &yPrsR_z_Q2931ssTest_130B0_nem_pt);
  RunReady();
  EXPECT_EQ(NEM->State, z_Q2931ssTest_130B0_nem_pt_Established);
  EXPECT_EQ(xInnermostPrd(NEM), nullptr);
  const std::string Config = "(. 3, tbRefPoint, q2971Supported .)";
  // Trunk 3 is handled by Coord:1 because instances are numbered by creation, and this is the
  // first.
  EXPECT_EQ(TakeLog(),
            (Lines{"CoordControl:1 <- init_Q2931ss_req(" + Config + ", Converter:1) from NEM:1",
                   "NetAP:1 <- init_AppQ2931ss_req(" + Config + ", Coord:1) from NEM:1",
                   "Coord:1 <- init_AppQ2931ss_notify(NetAP:1, null) from NEM:1"}));
  // No init_trunks_done: the access point stays where it waits for it.
  EXPECT_EQ(NetAP->State, NetAP_PreIdle);
  // An empty port is a ring whose head points to itself. As PreIdle saves what it does not take,
  // an add_party_to_trunk would still be waiting here, so emptiness shows that none was sent.
  EXPECT_EQ(NetAP->InputPort.Suc, &NetAP->InputPort);
  EXPECT_EQ(CoordOfTrunk(1), nullptr);
  EXPECT_EQ(CoordOfTrunk(2), nullptr);
  ASSERT_NE(CoordOfTrunk(3), nullptr);

  // Sent straight to NEM in the name of the trunk's Coord.
  auto *T = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp>(
      &ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp, NEM->Self, CoordOfTrunk(3)->Self);
  T->Param1 = 3;
  xOutput(T);
  RunReady();
  EXPECT_EQ(reinterpret_cast<yVDef_z_Q2931ssTypes_00D9_nem_pt *>(NEM)->atrunk, 3);
  EXPECT_EQ(NEM->State, z_Q2931ssTest_130B0_nem_pt_Established);

  const xUnitSymbols *S = xSymbolsOf(&yPrsR_z_Q2931ssTest_130B0_nem_pt.Id);
  ASSERT_NE(S, nullptr);
  ASSERT_EQ(S->Count, 3);
  const int Kinds[] = {0, 20, 16};
  for (int N = 0; N < 3; ++N) {
    // Starts at -1, so a kind that is never filled in fails the comparison.
    int Kind = -1;
    xSymbolText(S, N, &Kind);
    EXPECT_EQ(Kind, Kinds[N]) << N;
  }
}

} // namespace
