// The system ProtocolTest as the kernel sees it after start-up (stand
// alone, before any transition): the symbol tree's order, the connection
// lists, the environment's channels and the sets they carry after the
// start-up pruning, the exporters of the remote procedures and the four
// initial instances.
#include <algorithm>
#include <string>
#include <vector>

#include "q2931/packages/remoteprocedures.h"
#include "q2931/system/protocoltest.h"
#include "q2931/system/q2931sstest.h"
#include "tests/q2931/system/system_tree.h"
#include "tests/support/trace_look.h"

namespace {

using namespace systree;

TEST(ProtocolTestTree, TheSystemComesFirstThenThePackagesInTheirOrder) {
  const Names Root = ChildrenOf(&xSymbolTableIdRec.Id);
  const Names Expected = {"ProtocolTest",
                          "Q2931ssTest",
                          "QRVCoding",
                          "AppQ2931ss",
                          "AdmQ2931ss",
                          "GFPAPDU",
                          "AdmGFPInterface",
                          "AdmAppQ2931ssInterface",
                          "Q2931ssTypes",
                          "IntQ2931ss",
                          "AdmSAALInterface",
                          "AdmQ2931ssInterface",
                          "SAAL",
                          "SAALInterface",
                          "Q2931ssInterface",
                          "Q2931ss",
                          "AppQ2931ssInterface"};
  // The kernel's own nodes (predefined sorts) may come before.
  auto First = std::find(Root.begin(), Root.end(), "ProtocolTest");
  ASSERT_NE(First, Root.end());
  EXPECT_EQ(Names(First, Root.end()), Expected);
  // A second registration of the package changes nothing.
  yInit_q2931sstest();
  EXPECT_EQ(ChildrenOf(&xSymbolTableIdRec.Id), Root);
  EXPECT_EQ(ChildrenOf(&yPacR_z_Q2931ssTest__q2931sstest.Id),
            (Names{"Q2931ssProtocolTest_ST", "Q2931ssTermrig_ST", "Q2931ssNetVal_ST"}));
}

TEST(ProtocolTestTree, BlocksHoldTheirGatesConnectionsAndSetsInInsertionOrder) {
  EXPECT_EQ(ChildrenOf(&ySysR_ProtocolTest.Id),
            (Names{"L0", "L0", "L1", "L1", "L2", "L2", "O", "O", "Q2931ssProtocolTest"}));
  EXPECT_EQ(ChildrenOf(&yBlkR_SAAL.Id),
            (Names{"SAALL0",      "SAALL0",      "Q2931ss",  "Q2931ss",  "SAALL1",   "SAALL1",
                   "SAALL2",      "SAALL2",      "AdmSAAL",  "AdmSAAL",  "L0_route", "L0_route",
                   "prot0_route", "prot0_route", "L1_route", "L1_route", "L2_route", "L2_route",
                   "NEM_route",   "NEM_route",   "Converter"}));
  Names Sets;
  for (const std::string &N : ChildrenOf(&yBlkR_Q2931ss.Id))
    if (N.find("_Route") == std::string::npos && N != "Q2931ss" && N != "AppQ2931ss" &&
        N != "AdmQ2931ss")
      Sets.push_back(N);
  EXPECT_EQ(Sets, (Names{"IncomingPartyControl", "IncomingCallControl", "OutgoingCallControl",
                         "OutgoingPartyControl", "Coord", "IORestart", "CoordControl"}));
  // The connection lists: channels or routes, instance sets, gates.
  EXPECT_EQ(Length(ySysR_ProtocolTest.ToId), 4u);
  EXPECT_EQ(Length(yBlkR_Q2931ssProtocolTest.ToId), 13u);
  EXPECT_EQ(Length(yBlkR_NEM.ToId), 9u);
  EXPECT_EQ(Length(yBlkR_NetAP.ToId), 7u);
  EXPECT_EQ(Length(yBlkR_Q2931ss.ToId), 26u);
  EXPECT_EQ(Length(yBlkR_SAAL.ToId), 11u);
  EXPECT_EQ(Length(yPrsR_Converter.ToId), 5u);
  EXPECT_EQ(Length(yPrsR_Coord.ToId), 6u);
  EXPECT_EQ(Length(yPrsR_IncomingPartyControl.ToId), 6u);
}

// The environment's list names the directions toward the system of L0, L1,
// L2 and O; the start-up pruning leaves every set whole (22 signals from
// the tester, 13 operator commands), since all of them reach the converter
// or the access point.
TEST(ProtocolTestTree, TheEnvironmentsChannelsKeepTheirSetsAfterThePruning) {
  xIdNode *Env = xSysD.EnvProcess->ToId;
  ASSERT_EQ(Length(Env), 4u);
  for (size_t I = 0; I < 4; ++I) EXPECT_EQ(Env[I]->Name, (Names{"L0", "L1", "L2", "O"})[I]);
  for (size_t I = 0; I < 3; ++I) EXPECT_EQ(SetSize(Env[I]), 22u) << Env[I]->Name;
  EXPECT_EQ(SetSize(Env[3]), 13u);
  // Toward the tester: 24 signals.
  EXPECT_EQ(SetSize(&xDesc<xChannelIdStruct>(Env[0])->Reverse->Id), 24u);
}

TEST(ProtocolTestTree, ExportersAreListedNewestFirst) {
  auto Exporters = [](xRemotePrdIdStruct &R) {
    Names N;
    for (xRemotePrdListStruct *E = R.RemoteList; E != nullptr; E = E->Next)
      N.push_back(E->Exporter->Id.Name);
    return N;
  };
  EXPECT_EQ(Exporters(yRPCR_z_Q2931ssTypes_0V_whatpartystate),
            (Names{"OutgoingPartyControl", "IncomingPartyControl"}));
  for (xRemotePrdIdStruct *R :
       {&yRPCR_z_Q2931ssTypes_0W_whatpartystateoflink, &yRPCR_z_Q2931ssTypes_0T_whatlinkstate,
        &yRPCR_z_Q2931ssTypes_0U_otherpartyactive})
    EXPECT_EQ(Exporters(*R), (Names{"OutgoingCallControl", "IncomingCallControl"})) << R->Id.Name;
  EXPECT_EQ(Exporters(yRPCR_z_Q2931ssTypes_0S_whatrestartstate), (Names{"IORestart"}));
}

TEST(ProtocolTestTree, FourInstancesAreReadyInCreationOrder) {
  EXPECT_EQ(ReadySets(), (Names{"NEM", "NetAP", "CoordControl", "Converter"}));
}

TEST(ProtocolTestTree, TheLookForATraceLevelSeesEveryLevelOfTheTree) {
  // The system, its blocks, the process types of its packages and their instances.
  EXPECT_GT(tracelook::CheckTraceSeesEveryLevel(), 20u);
}

} // namespace

int main(int argc, char **argv) {
  return systree::RunAfterStartUp(argc, argv, "xchrig_tree_tests");
}
