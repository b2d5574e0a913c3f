// The network element manager's start-up: the stack of trunks 1, 2 and 3
// built in turn, each by the same exchange, then init_trunks_done.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "q2931/interfaces/admq2931ssinterface.h"
#include "tests/q2931/packages/stack/doubles.h"
#include "tests/q2931/packages/stack/stack_system.h"
#include "tests/support/kernel_run.h"

using namespace stacktest;
using Lines = std::vector<std::string>;

namespace {

// The outputs the start-up trace shows, as "signal to receiver".
Lines Outputs(const std::string &Trace) {
  Lines Out;
  std::istringstream In(Trace);
  std::string Line;
  const std::regex Output(R"(^\*   OUTPUT of (\S+) to (\S+))");
  std::smatch M;
  while (std::getline(In, Line))
    if (std::regex_search(Line, M, Output)) Out.push_back(M[1].str() + " to " + M[2].str());
  return Out;
}

} // namespace

TEST(StartUp, TheInitialInstancesAreReadyInTheSystemsOrder) {
  ASSERT_GE(StartUpReadyOrder.size(), 4u);
  EXPECT_EQ(Lines(StartUpReadyOrder.begin(), StartUpReadyOrder.begin() + 4),
            (Lines{"NEM", "NetAP", "CoordControl", "Converter"}));
}

TEST(StartUp, TheManagerBuildsTrunks123InTurnThenReleasesTheAccessPoint) {
  Lines Expected;
  for (int Trunk = 1; Trunk <= 3; ++Trunk) {
    const std::string Coord = "Coord:" + std::to_string(Trunk);
    Lines One = {"init_SAAL_req to Converter:1",       "init_SAAL_cnf to NEM:1",
                 "init_Q2931ss_req to CoordControl:1", "init_Q2931ss_cnf to NEM:1",
                 "init_Q2931ss_notify to Converter:1", "init_AppQ2931ss_req to NetAP:1",
                 "init_AppQ2931ss_cnf to NEM:1",       "init_AppQ2931ss_notify to " + Coord};
    Expected.insert(Expected.end(), One.begin(), One.end());
  }
  Expected.push_back("init_trunks_done to NetAP:1");
  EXPECT_EQ(Outputs(StartUpTrace), Expected);
}

// What the partners received: every configuration is at the T_B reference
// point with point-to-multipoint support, each coordination has the
// converter as its AAL partner, and its supplementary-services partner is
// NULL.
TEST(StartUp, EveryTrunkHasTheSameConfigurationAndItsPartners) {
  for (int Trunk = 1; Trunk <= 3; ++Trunk) {
    xPrsNode C = CoordOfTrunk(Trunk);
    ASSERT_NE(C, nullptr) << "trunk " << Trunk;
    auto *V = reinterpret_cast<yVDef_Coord *>(C);
    EXPECT_EQ(ValueText(&V->config, &ySrtR_z_AdmQ2931ss_2_inittrunkconfig),
              "(. " + std::to_string(Trunk) + ", tbRefPoint, q2971Supported .)");
    EXPECT_EQ(PIdText(V->uniPartner), PIdText(Instance(yPrsR_Converter)->Self));
    EXPECT_EQ(PIdText(V->appPartner), PIdText(Instance(yPrsR_NetAP)->Self));
    EXPECT_EQ(PIdText(V->gfpPartner), "null");
    EXPECT_EQ(C->State, Coord_Established);
  }
  EXPECT_EQ(Instance(yPrsR_NetAP)->State, NetAP_Idle);
  EXPECT_EQ(Instance(yPrsR_NEM)->State, z_Q2931ssTypes_00D9_nem_pt_Established);
}

// The requests as the partners received them.
TEST(StartUp, EveryRequestCarriesTheTrunksConfiguration) {
  Lines Expected;
  for (int Trunk = 1; Trunk <= 3; ++Trunk) {
    const std::string Config = "(. " + std::to_string(Trunk) + ", tbRefPoint, q2971Supported .)";
    const std::string Coord = "Coord:" + std::to_string(Trunk);
    Expected.push_back("CoordControl:1 <- init_Q2931ss_req(" + Config +
                       ", Converter:1) from NEM:1");
    Expected.push_back("NetAP:1 <- init_AppQ2931ss_req(" + Config + ", " + Coord + ") from NEM:1");
    Expected.push_back(Coord + " <- init_AppQ2931ss_notify(NetAP:1, null) from NEM:1");
  }
  Expected.push_back("NetAP:1 <- init_trunks_done() from NEM:1");
  EXPECT_EQ(StartUpLog, Expected);
}

// In Established the manager takes trunk_understands_no_ptmp into atrunk
// and sends nothing; everything else there is discarded.
TEST(StartUp, TrunkUnderstandsNoPtmpIsRecordedSilently) {
  TakeLog();
  xPrsNode NEM = Instance(yPrsR_NEM);
  auto *S = xGetSignalOf<yPDef_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp>(
      &ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp, NEM->Self, CoordOfTrunk(2)->Self);
  S->Param1 = 2;
  xOutput(S);
  for (xSignalIdNode Other : {&ySigR_z_AdmQ2931ssInterface_5_reset_q2931ss_cnf,
                              &ySigR_z_AdmQ2931ssInterface_7_reset_call_cnf})
    xOutput(xGetSignal(Other, NEM->Self, CoordOfTrunk(1)->Self));
  RunReady();
  EXPECT_EQ(reinterpret_cast<yVDef_z_Q2931ssTypes_00D9_nem_pt *>(NEM)->atrunk, 2);
  EXPECT_EQ(NEM->State, z_Q2931ssTypes_00D9_nem_pt_Established);
  EXPECT_EQ(NEM->InputPort.Suc, &NEM->InputPort);
  EXPECT_EQ(TakeLog(), Lines{});
}
