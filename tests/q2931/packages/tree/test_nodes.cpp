// The whole node tree of package Q2931ssTypes as its initialiser builds it:
// the count of every kind, the subtree of every process type and the order
// of every child list. A program of its own, so that no other test's nodes
// are in the tree.
#include <algorithm>
#include <cstring>
#include <map>

#include "q2931/packages/callcontrolprocs.h"
#include "tests/q2931/packages/pkg_fixture.h"

namespace {

// The package's nodes by kind, and the subtree of each process type: its
// descendants by kind, and its start-up signal "-" right behind it in its
// block type's list.
TEST_F(PackageTest, NodeCountsOfThePackage) {
  std::vector<xIdNode> All;
  CollectNodes(&yPacR_z_Q2931ssTypes__q2931sstypes.Id, All);
  EXPECT_EQ(All.size(), 1723u);
  std::map<int, int> Kinds;
  for (xIdNode N : All) ++Kinds[N->EC];
  EXPECT_EQ(Kinds, (std::map<int, int>{{xPackageEC, 1},
                                       {xBlockTypeEC, 14},
                                       {xSubstructureEC, 1},
                                       {xProcessTypeEC, 20},
                                       {xStartupSignalEC, 20},
                                       {xProcedureEC, 228},
                                       {xRemoteProcedureEC, 5},
                                       {xRPCSignalEC, 10},
                                       {xSignalEC, 57},
                                       {xTimerEC, 13},
                                       {xSignalParameterEC, 92},
                                       {xStateEC, 106},
                                       {xSortEC, 18},
                                       {xLiteralEC, 14},
                                       {xFormalParameterEC, 617},
                                       {xVariableEC, 507}}));
  int Results = 0;
  for (xIdNode N : All)
    Results += N->EC == xFormalParameterEC && std::strcmp(N->Name, "ProcedureResult!") == 0;
  EXPECT_EQ(Results, 125);

  struct Case {
    const char *Block, *Type;
    int Size, Procedures, Formals, Variables, States, Sorts, Literals, Timers;
  };
  const Case Cases[] = {
      {"NetAP_BT", "NetAP_PT", 241, 28, 102, 98, 4, 9, 0, 0},
      {"GFPAP_BT", "GFPAP_PT", 5, 0, 0, 3, 2, 0, 0, 0},
      {"UserAP_BT", "UserAP_PT", 50, 6, 11, 31, 2, 0, 0, 0},
      {"Q2931ss_BT", "Coord_PT", 317, 52, 174, 74, 6, 3, 7, 1},
      {"Q2931ss_BT", "IncomingCallControl_PT", 59, 10, 11, 23, 12, 0, 0, 3},
      {"Q2931ss_BT", "CoordControl_PT", 3, 0, 0, 2, 1, 0, 0, 0},
      {"Q2931ss_BT", "IncomingPartyControl_PT", 24, 4, 2, 7, 9, 0, 0, 2},
      {"Q2931ss_BT", "MsgHandler_PT", 52, 9, 17, 26, 0, 0, 0, 0},
      {"Q2931ss_BT", "OutgoingCallControl_PT", 28, 6, 3, 7, 12, 0, 0, 0},
      {"Q2931ss_BT", "PartyControl_PT", 46, 8, 11, 16, 10, 0, 0, 1},
      {"Q2931ss_BT", "OutgoingPartyControl_PT", 15, 2, 1, 3, 9, 0, 0, 0},
      {"Q2931ss_BT", "CallControl_PT", 135, 22, 31, 66, 13, 0, 0, 3},
      {"Q2931ss_BT", "IORestart_PT", 27, 4, 7, 10, 4, 0, 0, 2},
      {"Q2932_BT", "Coord_PT", 289, 41, 163, 71, 4, 2, 7, 1},
      {"Q2932_BT", "CoordControl_PT", 3, 0, 0, 2, 1, 0, 0, 0},
      {"Q2931ssNetVal_BT", "Coord_PT", 5, 0, 0, 0, 5, 0, 0, 0},
      {"VALSAAL_BT", "VALConvCoord_PT", 11, 0, 0, 7, 4, 0, 0, 0},
      {"VALSAAL_BT", "VALConv_PT", 4, 0, 0, 2, 2, 0, 0, 0},
      {"SAAL_BT", "Converter_BT", 23, 2, 4, 13, 2, 2, 0, 0},
      {"NEM_BT", "NEM_PT", 12, 1, 1, 6, 4, 0, 0, 0},
  };
  xIdNode Blocks = yPacR_z_Q2931ssTypes__q2931sstypes.Id.First->First;
  for (const Case &C : Cases) {
    SCOPED_TRACE(std::string(C.Block) + "/" + C.Type);
    xIdNode Block = Child(Blocks, C.Block);
    ASSERT_NE(Block, nullptr);
    xIdNode Type = Child(Block, C.Type);
    ASSERT_NE(Type, nullptr);
    EXPECT_EQ(Type->EC, xProcessTypeEC);
    ASSERT_NE(Type->Suc, nullptr);
    EXPECT_EQ(Type->Suc->EC, xStartupSignalEC);
    EXPECT_STREQ(Type->Suc->Name, "-");
    EXPECT_EQ(Type->Suc->Parent, Block);
    std::vector<xIdNode> Sub;
    CollectNodes(Type, Sub);
    std::map<int, int> K;
    for (size_t I = 1; I < Sub.size(); ++I) ++K[Sub[I]->EC];
    EXPECT_EQ(static_cast<int>(Sub.size()) - 1, C.Size);
    EXPECT_EQ(K[xProcedureEC], C.Procedures);
    EXPECT_EQ(K[xFormalParameterEC], C.Formals);
    EXPECT_EQ(K[xVariableEC], C.Variables);
    EXPECT_EQ(K[xStateEC], C.States);
    EXPECT_EQ(K[xSortEC], C.Sorts);
    EXPECT_EQ(K[xLiteralEC], C.Literals);
    EXPECT_EQ(K[xTimerEC], C.Timers);
  }
}

// Under every parent the children come grouped by kind in the order of the
// package's declarations: in a block type (the top one aside) procedures,
// signals, sorts, process types each with its start-up signal; in a
// process type formal parameters, procedures, sorts, states, timers,
// variables; in a procedure formal parameters, the result, procedures,
// sorts, states, variables.
TEST_F(PackageTest, ChildrenComeInTheOrderOfTheirKinds) {
  auto Rank = [](xIdNode Parent, xIdNode C) {
    const std::vector<int> Block = {xProcedureEC, xSignalEC, xSortEC, xProcessTypeEC};
    const std::vector<int> Type = {xFormalParameterEC, xProcedureEC, xSortEC,
                                   xStateEC,           xTimerEC,     xVariableEC};
    const std::vector<int> Prd = {xFormalParameterEC, -1,         xProcedureEC, xSortEC,
                                  xStateEC,           xVariableEC};
    int EC = C->EC;
    const std::vector<int> *Order = &Prd;
    if (Parent->EC == xBlockTypeEC) {
      Order = &Block;
      if (EC == xStartupSignalEC) EC = xProcessTypeEC;
    } else if (Parent->EC == xProcessTypeEC) {
      Order = &Type;
    } else if (EC == xFormalParameterEC && std::strcmp(C->Name, "ProcedureResult!") == 0) {
      EC = -1;
    }
    const auto At = std::find(Order->begin(), Order->end(), EC);
    return At == Order->end() ? -100 : static_cast<int>(At - Order->begin());
  };
  xIdNode Top = yPacR_z_Q2931ssTypes__q2931sstypes.Id.First;
  std::vector<xIdNode> All;
  CollectNodes(Top, All);
  int Parents = 0;
  for (xIdNode P : All) {
    if (P->EC != xBlockTypeEC && P->EC != xProcessTypeEC && P->EC != xProcedureEC) continue;
    if (P == Top) continue; // its list: TreeOfThePackage
    ++Parents;
    int Last = 0;
    for (xIdNode C = P->First; C != nullptr; C = C->Suc) {
      const int R = Rank(P, C);
      EXPECT_GE(R, Last) << P->Name << ": " << C->Name;
      Last = std::max(Last, R);
    }
  }
  EXPECT_EQ(Parents, 13 + 20 + 228);
  // A procedure's result follows its last formal parameter.
  EXPECT_EQ(ChildNames(&yPrdR_z_Q2931ssTypes_0042V18_truecs.Id),
            std::vector<std::string>({"cs", "ProcedureResult!", "usage"}));
  // The fields of ActiveCall in their order.
  xIdNode NetAP = Child(Child(Top->First, "NetAP_BT"), "NetAP_PT");
  ASSERT_NE(NetAP, nullptr);
  EXPECT_EQ(ChildNames(Child(NetAP, "ActiveCall")),
            std::vector<std::string>({"inpid", "outpid", "incr", "iner", "outcr", "outer",
                                      "outtrunk", "intrunk", "ptmpAllowed", "msg"}));
  // The last nodes: the remote procedure whatPartyStateOfLink with its call
  // and reply signals and their parameters.
  std::vector<xIdNode> Tail;
  CollectNodes(Top, Tail);
  std::vector<std::string> Last;
  for (size_t I = Tail.size() - 6; I < Tail.size(); ++I) Last.push_back(Tail[I]->Name);
  EXPECT_EQ(Last, std::vector<std::string>({"whatPartyStateOfLink", "pCALL_whatPartyStateOfLink",
                                            " ", " ", "pREPLY_whatPartyStateOfLink", " "}));
}

} // namespace
