// The validation system's network element manager (NEM_PT of ValNEM_BT):
// it builds trunks 1, 2 and 3 as the base type does, then gives the access
// point four called party numbers, each signal with its own copy of the one
// variable, and then init_trunks_done; in Established only
// trunk_understands_no_ptmp has an effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "q2931/interfaces/admappq2931ssinterface.h"
#include "q2931/interfaces/admq2931ssinterface.h"
#include "q2931/system/q2931sstest.h"
#include "tests/q2931/packages/stack/doubles.h"
#include "tests/q2931/packages/stack/stack_system.h"
#include "tests/support/kernel_run.h"

using namespace stacktest;
using Lines = std::vector<std::string>;

namespace {

using yNEM = yVDef_z_Q2931ssTypes_00D9_nem_pt;
using yAddParty = yPDef_z_AdmAppQ2931ssInterface_2_add_party_to_trunk;

// The signals waiting in an instance's input port, as "name(parameters)".
Lines Port(xPrsNode P) {
  Lines R;
  for (xSignalNode S = P->InputPort.Suc; S != &P->InputPort; S = S->Suc) {
    std::string Line = S->NameNode->Id.Name;
    if (S->NameNode == &ySigR_z_AdmAppQ2931ssInterface_2_add_party_to_trunk) {
      auto *A = reinterpret_cast<yAddParty *>(S);
      Line += "(" + ValueText(&A->Param1, &ySrtR_z_AppQ2931ss_12_calledpartynumber) + ", " +
              std::to_string(A->Param2) + ")";
    }
    R.push_back(Line);
  }
  return R;
}

TEST(ValidationManager, BuildsThreeTrunksThenRoutesFourNumbersAndAnnouncesTheEnd) {
  xPrsNode NEM = Instance(yPrsR_NEM);
  xPrsNode NetAP = Instance(yPrsR_NetAP);
  ASSERT_NE(NEM, nullptr);
  ASSERT_NE(NetAP, nullptr);
  EXPECT_EQ(NEM->NameNode->Super, &yPrsR_z_Q2931ssTest_240C0_nem_pt);
  // Run until the manager's start transition is over, before the access
  // point takes what it sent.
  for (int Steps = 0; Steps < 10000 && !ReadyEmpty(); ++Steps) {
    if (NEM->State == z_Q2931ssTest_240C0_nem_pt_Established && xInnermostPrd(NEM) == nullptr)
      break;
    xSchedulerStep(xSysD.Now);
  }
  ASSERT_EQ(NEM->State, z_Q2931ssTest_240C0_nem_pt_Established);
  Lines Built;
  for (int Trunk = 1; Trunk <= 3; ++Trunk) {
    const std::string Config = "(. " + std::to_string(Trunk) + ", tbRefPoint, q2971Supported .)";
    const std::string Coord = "Coord:" + std::to_string(Trunk);
    Built.push_back("CoordControl:1 <- init_Q2931ss_req(" + Config + ", Converter:1) from NEM:1");
    Built.push_back("NetAP:1 <- init_AppQ2931ss_req(" + Config + ", " + Coord + ") from NEM:1");
    Built.push_back(Coord + " <- init_AppQ2931ss_notify(NetAP:1, null) from NEM:1");
  }
  // The last coordination takes its notification after the manager's
  // transition.
  Built.pop_back();
  EXPECT_EQ(TakeLog(), Built);
  const std::string Number = "(. internationalNumber, iSDNNumberingPlanE164, numberDigits : ";
  EXPECT_EQ(Port(NetAP),
            (Lines{"add_party_to_trunk(" + Number + "'L2' .), 1)",
                   "add_party_to_trunk(" + Number + "'L3' .), 2)",
                   "add_party_to_trunk(" + Number + "'L1' .), 3)",
                   "add_party_to_trunk(" + Number + "'L0' .), 3)", "init_trunks_done"}));
  RunReady();
  EXPECT_EQ(NetAP->State, NetAP_Idle);
  EXPECT_EQ(TakeLog(), (Lines{"Coord:3 <- init_AppQ2931ss_notify(NetAP:1, null) from NEM:1",
                              "NetAP:1 <- init_trunks_done() from NEM:1"}));

  // Established: the base type's transitions.
  auto *V = reinterpret_cast<yNEM *>(NEM);
  EXPECT_EQ(V->atrunk, 0);
  auto *T = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp>(
      &ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp, NEM->Self, CoordOfTrunk(2)->Self);
  T->Param1 = 2;
  xOutput(T);
  auto *N = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_8_no_aal_connection>(
      &ySigR_z_AdmQ2931ssInterface_8_no_aal_connection, NEM->Self, CoordOfTrunk(3)->Self);
  N->Param1 = 3;
  xOutput(N);
  RunReady();
  EXPECT_EQ(V->atrunk, 2);
  EXPECT_EQ(NEM->State, z_Q2931ssTest_240C0_nem_pt_Established);
  EXPECT_EQ(NEM->InputPort.Suc, &NEM->InputPort);
  EXPECT_EQ(TakeLog(), Lines{});
}

TEST(ValidationManager, ItsSymbolsAreTheStartTransitionsSixteen) {
  const xUnitSymbols *T = xSymbolsOf(&yPrsR_z_Q2931ssTest_240C0_nem_pt.Id);
  ASSERT_NE(T, nullptr);
  ASSERT_EQ(T->Count, 16);
  const int Kinds[] = {0, 16, 16, 5, 16, 6, 6, 7, 5, 7, 5, 7, 5, 7, 7, 20};
  for (int S = 0; S < 16; ++S) {
    int Kind = -1;
    xSymbolText(T, S, &Kind);
    EXPECT_EQ(Kind, Kinds[S]) << S;
  }
}

} // namespace
