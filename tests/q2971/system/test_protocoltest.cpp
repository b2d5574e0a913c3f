// The system ProtocolTest after the start-up of xchrig_envsim: the initial
// instances, the nodes the system initialiser inserts, the exported
// procedures, the receiver of the environment's trunk start-up, and the
// symbol walk over every unit of the model.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "monitor/monitor.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/system/protocoltest.h"
#include "tests/support/kernel_run.h"
#include "tests/support/symbol_walk.h"
#include "tests/support/trace_look.h"

namespace {

int Count(xIdNode N) {
  int C = 1;
  for (xIdNode K = N->First; K != nullptr; K = K->Suc) C += Count(K);
  return C;
}

std::vector<std::string> Names(xIdNode Parent) {
  std::vector<std::string> R;
  for (xIdNode K = Parent->First; K != nullptr; K = K->Suc) R.push_back(K->Name);
  return R;
}

// Every remote procedure of the tree, with its exporters' names, the last
// to register first (as the kernel keeps them).
void Exporters(xIdNode N, std::map<std::string, std::vector<std::string>> &Out) {
  if (N->EC == xRemoteProcedureEC) {
    auto *R = reinterpret_cast<xRemotePrdIdNode>(N);
    for (xRemotePrdListStruct *L = R->RemoteList; L != nullptr; L = L->Next)
      Out[N->Name].push_back(L->Exporter->Id.Name);
  }
  for (xIdNode K = N->First; K != nullptr; K = K->Suc) Exporters(K, Out);
}

// The start-up runs first: the three initial instances wait in the order of
// creation and nothing else exists.
TEST(ProtocolTest, InitialInstancesWaitInOrder) {
  std::vector<std::string> Ready;
  for (xPrsNode P = xSysD.ReadyQueue->Suc; P != xSysD.ReadyQueue; P = P->Suc)
    Ready.push_back(P->NameNode->Id.Name);
  EXPECT_EQ(Ready, (std::vector<std::string>{"TPManager", "NetAP", "CoordControl"}));
  for (xPrsIdStruct *Set : {&yPrsR_Coord, &yPrsR_IORestart})
    EXPECT_EQ(*Set->ActivePrsList, nullptr) << Set->Id.Name;
  RunReady();
}

TEST(ProtocolTest, SystemLevelNodes) {
  xIdNode Root = &xSymbolTableIdRec.Id;
  // The root, the system's subtree, the environment and its start-up
  // signal.
  int Env = 0;
  for (xIdNode K = Root->First; K != nullptr; K = K->Suc)
    if (K->EC == xProcessEC || K->EC == xStartupSignalEC) Env += Count(K);
  EXPECT_EQ(1 + Count(&ySysR_ProtocolTest.Id) + Env, 157);
  EXPECT_EQ(Names(Root), (std::vector<std::string>{"ProtocolTest", "env", "Predefined", "Q2971Test",
                                                   "Q2971Types", "Q2971Interface"}));
  // The package initialiser runs once.
  const int Before = Count(Root);
  yInit_q2971test();
  EXPECT_EQ(Count(Root), Before);
}

TEST(ProtocolTest, ExportedProcedures) {
  std::map<std::string, std::vector<std::string>> E;
  Exporters(&xSymbolTableIdRec.Id, E);
  int All = 0;
  for (auto &[Name, Sets] : E) All += static_cast<int>(Sets.size());
  EXPECT_EQ(All, 45);
  const std::vector<std::string> Parties = {"OutgoingPartyControl", "IncomingPartyControl"};
  EXPECT_EQ(E["whatPartyState"], Parties);
  const std::vector<std::string> Calls = {"OutgoingCallControl", "IncomingCallControl"};
  EXPECT_EQ(E["otherPartyActive"], Calls);
  EXPECT_EQ(E["whatLinkState"], Calls);
  EXPECT_EQ(E["whatPartyStateOfLink"], Calls);
  EXPECT_EQ(E["whatRestartState"], (std::vector<std::string>{"IORestart"}));
  for (const char *Query : {"Bearer_Capability_Not_Presently_Available", "Message_Too_Short",
                            "Backward_Cell_Rate_Not_Zero"})
    EXPECT_EQ(E[Query], (std::vector<std::string>{"TPManager"})) << Query;
}

// init_trunk_req from the environment without a receiver reaches the
// coordination controller, and nothing else.
TEST(ProtocolTest, TrunkStartUpReachesCoordControl) {
  RunReady();
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2P_init_trunk_req>(
      &ySigR_z_Q2971Interface_2P_init_trunk_req, xSysD.NoReceiver, xSysD.EnvPId);
  S->Param1 = z_Q2971Interface_4I2_trunkc;
  S->Param2 = z_Q2971Interface_4K0_tb_ref_point;
  xOutput(S);
  xPrsNode CC = *yPrsR_CoordControl.ActivePrsList;
  ASSERT_NE(CC->InputPort.Suc, &CC->InputPort);
  EXPECT_EQ(CC->InputPort.Suc->NameNode, &ySigR_z_Q2971Interface_2P_init_trunk_req);
  RunReady();
  ASSERT_NE(*yPrsR_Coord.ActivePrsList, nullptr);
  EXPECT_EQ((*yPrsR_Coord.ActivePrsList)->NameNode, &yPrsR_Coord);
}

TEST(ProtocolTest, SymbolTablesPassTheWalk) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
}

TEST(ProtocolTest, TheLookForATraceLevelSeesEveryLevelOfTheTree) {
  // The system, its blocks, the process types of its packages and their instances.
  EXPECT_GT(tracelook::CheckTraceSeesEveryLevel(), 20u);
}

} // namespace
