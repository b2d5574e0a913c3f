// Package Q2931ssTypes as the symbol tree shows it, the usage query of its
// block types, and its block-level sorts.
#include <algorithm>
#include <cstring>
#include <map>

#include "monitor/trace.h"
#include "q2931/packages/blocksorts.h"
#include "q2931/packages/callcontrolprocs.h"
#include "q2931/packages/gfpcoord.h"
#include "q2931/packages/incomingcallcontrol.h"
#include "q2931/packages/incomingpartycontrol.h"
#include "q2931/packages/outgoingcallcontrol.h"
#include "q2931/packages/outgoingpartycontrol.h"
#include "q2931/packages/partycontrol.h"
#include "q2931/packages/q2931decode.h"
#include "q2931/packages/q2931ssencode.h"
#include "q2931/packages/whatusage.h"
#include "tests/q2931/packages/pkg_fixture.h"
#include "monitor/monsysd.h"

namespace {

// Compares the package's symbol tree with hand-written child lists, level by level: package, block
// type, substructure, Q2931ss_BT, then a few process types and procedures. The vectors are
// compared position by position, so the order in which nodes are declared counts as much as their
// names. A declaration added, dropped or moved at one of these levels means editing the matching
// list here.
TEST_F(PackageTest, TreeOfThePackage) {
  xIdNode Package = &yPacR_z_Q2931ssTypes__q2931sstypes.Id;
  EXPECT_EQ(Package->Parent, &xSymbolTableIdRec.Id);
  // Fatal on mismatch, because the next statement follows Package->First and the rest of the test
  // walks down from that node.
  ASSERT_EQ(ChildNames(Package), std::vector<std::string>({"Q2931ssTypes_BT"}));
  xIdNode Top = Package->First;
  const std::vector<std::string> Procedures = {"createCause",
                                               "createStatus",
                                               "createSetupFromAddParty",
                                               "createReleaseComplete",
                                               "createCallProceeding",
                                               "createRelease",
                                               "createPartyAlerting",
                                               "createDropPartyAcknowledge",
                                               "createAlerting",
                                               "createDropParty",
                                               "createConnect",
                                               "createStatusEnquiry",
                                               "createAddPartyAcknowledge",
                                               "createAddPartyReject",
                                               "createConnectAcknowledge",
                                               "createRestart",
                                               "createRestartAcknowledge",
                                               "processGFPResult",
                                               "processGFPInvoke",
                                               "processGFPReject",
                                               "processGFPError",
                                               "processFacilityInd",
                                               "createFacility",
                                               "createGFPInvoke",
                                               "createGFPResult",
                                               "createGFPReject",
                                               "createGFPError"};
  // The expected list holds 1 substructure, 27 procedures and 5 remote procedures with two signals
  // each, so 1 + 27 + 15 = 43 names.
  std::vector<std::string> TopChildren = {"Q2931ssTypes_BT"}; // the substructure
  TopChildren.insert(TopChildren.end(), Procedures.begin(), Procedures.end());
  // The remote procedures, each followed by its call and reply signals.
  for (const char *Remote : {"whatRestartState", "whatLinkState", "otherPartyActive",
                             "whatPartyState", "whatPartyStateOfLink"}) {
    TopChildren.push_back(Remote);
    TopChildren.push_back(std::string("pCALL_") + Remote);
    TopChildren.push_back(std::string("pREPLY_") + Remote);
  }
  EXPECT_EQ(ChildNames(Top), TopChildren);
  // The block type and its first child share the name Q2931ssTypes_BT, so the name cannot tell
  // them apart; the entity class can.
  EXPECT_EQ(Top->First->EC, xSubstructureEC);
  EXPECT_EQ(ChildNames(Top->First),
            std::vector<std::string>({"NetAP_BT", "GFPAP_BT", "UserAP_BT", "Q2931ss_BT", "Q2932_BT",
                                      "Q2931ssNet_BT", "Q2931ssUser_BT", "Q2931ssNetSim_BT",
                                      "Q2931ssUserSim_BT", "Q2931ssNetVal_BT", "VALSAAL_BT",
                                      "SAAL_BT", "NEM_BT"}));
  // The child found here is kept as the starting point for the process type checks below and,
  // further down, as the super type that five block types must point to.
  xIdNode Q2931ss = Child(Top->First, "Q2931ss_BT");
  ASSERT_NE(Q2931ss, nullptr);
  // Q2931ss_BT's children: whatUsage, the 55 signals from SETUPreq to
  // kill_party, the two sorts, then each process type followed by its
  // start-up signal "-".
  const std::vector<std::string> Q2931ssChildren = ChildNames(Q2931ss);
  // The 78 children are 1 procedure, 55 signals, 2 sorts and 10 process types with a start-up
  // signal each: 1 + 55 + 2 + 20. The check is fatal because the fixed indexes and the begin() +
  // 56 below need a vector of that length. With whatUsage at 0, the signals fill 1 to 55, and the
  // tail starts at 56.
  ASSERT_EQ(Q2931ssChildren.size(), 78u);
  EXPECT_EQ(Q2931ssChildren[1], "SETUPreq");
  EXPECT_EQ(Q2931ssChildren[55], "kill_party");
  std::vector<std::string> Tail = {"ERToPId", "ERString"};
  for (const char *T :
       {"Coord_PT", "IncomingCallControl_PT", "CoordControl_PT", "IncomingPartyControl_PT",
        "MsgHandler_PT", "OutgoingCallControl_PT", "PartyControl_PT", "OutgoingPartyControl_PT",
        "CallControl_PT", "IORestart_PT"}) {
    Tail.push_back(T);
    Tail.push_back("-");
  }
  // Compares the last 22 names in one go: the two sorts at 56 and 57, then ten pairs of a process
  // type and "-" from 58 to 77.
  EXPECT_EQ(std::vector<std::string>(Q2931ssChildren.begin() + 56, Q2931ssChildren.end()), Tail);
  EXPECT_EQ(Q2931ssChildren[0], "whatUsage");
  // MsgHandler_PT: its start-up signal, then its nine procedures (17
  // formal parameters, 26 variables with the procedures' locals) and its
  // fifteen variables.
  xIdNode MsgHandler = Child(Q2931ss, "MsgHandler_PT");
  std::vector<xIdNode> Handler;
  CollectNodes(MsgHandler, Handler);
  int Prds = 0, Formals = 0, Variables = 0;
  // Each comparison yields 0 or 1, so adding it counts the nodes of that class. The walk covers
  // the whole subtree, which is why locals of the procedures are included in the variable total.
  for (xIdNode N : Handler) {
    Prds += N->EC == xProcedureEC;
    Formals += N->EC == xFormalParameterEC;
    Variables += N->EC == xVariableEC;
  }
  EXPECT_EQ(Prds, 9);
  EXPECT_EQ(Formals, 17);
  EXPECT_EQ(Variables, 26);
  EXPECT_EQ(ChildNames(Child(MsgHandler, "checkStatus")),
            std::vector<std::string>({"res", "i", "res1", "ries"}));
  xIdNode Coord = Child(Q2931ss, "Coord_PT");
  // Its formal parameters, its procedures (the encoder and decoder among
  // them), its sort, states ("*" the last), timer and variables.
  const std::vector<std::string> CoordChildren = ChildNames(Coord);
  // The sum is 41, in declaration order: 2 formal parameters, 19 procedures, 1 sort, 5 states, 1
  // timer and 13 variables. The slices below take their offsets from these groups, so a change in
  // one group moves the groups after it.
  ASSERT_EQ(CoordChildren.size(), 2u + 19u + 1u + 5u + 1u + 13u);
  // The first 13 names are the 2 formal parameters and the first 11 of the 19 procedures; the
  // other procedures are covered only by the count above.
  EXPECT_EQ(std::vector<std::string>(CoordChildren.begin(), CoordChildren.begin() + 13),
            std::vector<std::string>(
                {"uniPartner", "config", "createRestartProc", "createOCC", "sendAALReleaseInd",
                 "sendAALEstablishInd", "sendAALEstablishCnf", "sendAALEstablishError", "whatLoc",
                 "getMSGENoError", "Q2931ssEncode", "Q2931ssDecode", "n_5_6_3_2_a"}));
  // Index 21 is the first one after the 2 parameters and 19 procedures. The seven names from there
  // are the sort, the five states and the timer, which leaves 28 to 40 for the variables.
  EXPECT_EQ(std::vector<std::string>(CoordChildren.begin() + 21, CoordChildren.begin() + 28),
            std::vector<std::string>(
                {"CRToPId", "Idle", "Established", "AwaitEstablish", "Unconnected", "*", "T309"}));
  EXPECT_EQ(CoordChildren.back(), "resetsender");
  xIdNode Encode = Child(Coord, "Q2931ssEncode");
  ASSERT_NE(Encode, nullptr);
  // A procedure's children mix parameters, result, nested procedures and variables in one ordered
  // list. The nested procedures named here are looked up again below to check their own children.
  EXPECT_EQ(ChildNames(Encode),
            std::vector<std::string>({"msg", "ProcedureResult!", "osIA5Append", "errorOccured",
                                      "osConcat", "osAppend", "osIEAppend", "osERAppend",
                                      "osIEWriteLength", "data", "len", "pos", "oct1", "i",
                                      "isHDLC", "j"}));
  EXPECT_EQ(ChildNames(Child(Encode, "osIA5Append")),
            std::vector<std::string>({"dat", "str", "i"}));
  EXPECT_EQ(ChildNames(Child(Encode, "osERAppend")),
            std::vector<std::string>({"dat", "oct", "msgtype"}));
  EXPECT_EQ(ChildNames(Child(Encode, "osIEWriteLength")),
            std::vector<std::string>({"data", "pos", "len"}));
  EXPECT_EQ(ChildNames(Child(Top, "createStatus")),
            std::vector<std::string>({"cr", "cs", "cv", "msg", "defQ2931ssMessage", "cause"}));
  EXPECT_EQ(ChildNames(Child(Top, "createAddPartyReject")),
            std::vector<std::string>({"cr", "er", "cv", "msg", "defQ2931ssMessage", "cause"}));
  EXPECT_EQ(ChildNames(Child(Top, "processGFPInvoke")),
            std::vector<std::string>({"gfpinv", "ProcedureResult!", "msg", "apdu"}));
  EXPECT_EQ(ChildNames(Child(Top, "createFacility")),
            std::vector<std::string>({"fac", "msg", "defQ2931ssMessage"}));
  EXPECT_EQ(ChildNames(Child(Top, "processFacilityInd")),
            std::vector<std::string>({"msg", "gfppartner", "coord", "i", "parapdu", "apdu",
                                      "gFPIOPOperation", "gFPIOPError", "outmsg"}));
  EXPECT_EQ(ChildNames(Child(Top, "createGFPError")),
            std::vector<std::string>({"msg", "apdu", "ProcedureResult!", "gfp"}));
  // The virtual whatUsage has its result; the redefinitions have nothing.
  EXPECT_EQ(ChildNames(Q2931ss->First), std::vector<std::string>({"ProcedureResult!"}));
  for (const char *B : {"Q2931ssNet_BT", "Q2931ssUser_BT", "Q2931ssNetSim_BT", "Q2931ssUserSim_BT",
                        "Q2931ssNetVal_BT"}) {
    xIdNode Block = Child(Top->First, B);
    ASSERT_NE(Block, nullptr) << B;
    // The super type is compared as a node address, so the five types must refer to the very
    // Q2931ss_BT found above and not just to one of the same name.
    EXPECT_EQ(xDesc<xBlockIdStruct>(Block)->Super, Q2931ss);
    // Q2931ssNetVal_BT also holds the validation Coord_PT and its start-up
    // signal.
    const std::vector<std::string> Children =
        std::string(B) == "Q2931ssNetVal_BT"
            ? std::vector<std::string>({"whatUsage", "Coord_PT", "-"})
            : std::vector<std::string>({"whatUsage"});
    ASSERT_EQ(ChildNames(Block), Children) << B;
    // A redefinition carries no child nodes and instead points through Super to the virtual
    // whatUsage, which is the one that declares the result.
    EXPECT_EQ(Block->First->First, nullptr);
    EXPECT_EQ(xDesc<xPrdIdStruct>(Block->First)->Super, &yPrdR_z_Q2931ssTypes_00400_whatusage);
  }
  EXPECT_EQ(ChildNames(Child(Top->First, "Q2932_BT")),
            std::vector<std::string>({"Coord_PT", "-", "CoordControl_PT", "-"}));
  // Every procedure of the package lists a symbol table and a coverage
  // counter per symbol.
  std::vector<xIdNode> All;
  CollectNodes(Package, All);
  // Covers procedures at any depth, including those nested in process types and in other
  // procedures. The frame size has a lower bound because a procedure's frame begins with an
  // xPrdStruct head, before its parameters and variables.
  for (xIdNode N : All) {
    if (N->EC != xProcedureEC) continue;
    const auto *P = xDesc<xPrdIdStruct>(N);
    EXPECT_NE(P->yRef, nullptr) << N->Name;
    EXPECT_NE(P->CoverageArray, nullptr) << N->Name;
    EXPECT_NE(P->Assoc_Function, nullptr) << N->Name;
    EXPECT_GE(P->VarSize, sizeof(xPrdStruct)) << N->Name;
  }
}

// The state nodes in the subtrees of the process types of Q2931ss_BT
// (procedure states included), and the asterisk state "*": the last of the
// type's own states, numbered xAsteriskState and in no state list.
TEST_F(PackageTest, StateNodesOfTheProcessTypes) {
  // States counts the whole subtree, while Asterisk concerns only the type's direct children. For
  // Coord_PT the tree test lists five direct states, "*" included, so the 6 expected here means
  // one further state deeper down, inside a procedure.
  struct Case {
    const char *Type;
    int States;
    bool Asterisk;
  };
  const Case Cases[] = {{"Coord_PT", 6, true},         {"IncomingCallControl_PT", 12, true},
                        {"CoordControl_PT", 1, false}, {"IncomingPartyControl_PT", 9, true},
                        {"MsgHandler_PT", 0, false},   {"OutgoingCallControl_PT", 12, true},
                        {"PartyControl_PT", 10, true}, {"OutgoingPartyControl_PT", 9, true},
                        {"CallControl_PT", 13, true},  {"IORestart_PT", 4, true}};
  xIdNode Q2931ss = Child(yPacR_z_Q2931ssTypes__q2931sstypes.Id.First->First, "Q2931ss_BT");
  ASSERT_NE(Q2931ss, nullptr);
  for (const Case &C : Cases) {
    xIdNode Type = Child(Q2931ss, C.Type);
    ASSERT_NE(Type, nullptr) << C.Type;
    EXPECT_EQ(CountStates(Type), C.States) << C.Type;
    std::vector<xStateIdNode> Own;
    // Walks only the direct children along the Suc chain, so states that belong to procedures of
    // the type stay out of Own.
    for (xIdNode K = Type->First; K != nullptr; K = K->Suc)
      if (K->EC == xStateEC) Own.push_back(xDesc<xStateIdStruct>(K));
    const auto Star = std::find_if(Own.begin(), Own.end(),
                                   [](xStateIdNode S) { return std::string(S->Id.Name) == "*"; });
    if (!C.Asterisk) {
      EXPECT_EQ(Star, Own.end()) << C.Type;
      continue;
    }
    // find_if stops at the first match. If that match is also the last element, "*" both ends the
    // list and occurs in it just once.
    ASSERT_EQ(Star, Own.end() - 1) << C.Type;
    EXPECT_EQ((*Star)->StateNumber, xAsteriskState) << C.Type;
    // The state list is an array of pointers closed by a null entry. The asterisk state must be
    // missing from it although it is a node in the tree.
    for (xStateIdNode *L = xDesc<xPrsIdStruct>(Type)->StateList; *L != nullptr; ++L)
      EXPECT_NE(*L, *Star) << C.Type;
  }
}

// The GFP-only coordination's encoder and decoder are the coordination's,
// declared again: the same body and frame, and a subtree of their own with
// the same names and kinds in the same order; each procedure in it has
// symbols and coverage counters of its own.
TEST_F(PackageTest, TheGFPCodersHaveSubtreesOfTheirOwn) {
  const struct {
    xPrdIdStruct *Copy, *Original;
  } Cases[] = {
      {&yPrdR_z_Q2931ssTypes_005909_q2931ssencodegfp, &yPrdR_z_Q2931ssTypes_0042N14_q2931ssencode},
      {&yPrdR_z_Q2931ssTypes_00590A_q2931ssdecodegfp, &yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode}};
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Copy->Id.Name);
    EXPECT_EQ(C.Copy->Id.Parent, &yPrsR_z_Q2931ssTypes_0059_coord_pt.Id);
    // Copy and original run the same function, and that function works on the frame it is given,
    // so the frame sizes have to agree as well.
    EXPECT_EQ(C.Copy->Assoc_Function, C.Original->Assoc_Function);
    EXPECT_EQ(C.Copy->VarSize, C.Original->VarSize);
    std::vector<xIdNode> A, B;
    CollectNodes(&C.Copy->Id, A);
    CollectNodes(&C.Original->Id, B);
    // Fatal because the loop uses one index for both vectors and takes its bound from A alone.
    ASSERT_EQ(A.size(), B.size());
    // Starts at 1 because entry 0 is the procedure itself, whose descriptor was compared above.
    // Both walks use the same order, so equal positions are counterparts: different nodes with the
    // same name and class.
    for (size_t I = 1; I < A.size(); ++I) {
      EXPECT_NE(A[I], B[I]);
      EXPECT_STREQ(A[I]->Name, B[I]->Name);
      EXPECT_EQ(A[I]->EC, B[I]->EC);
      if (A[I]->EC == xProcedureEC) {
        const auto *P = xDesc<xPrdIdStruct>(A[I]), *Q = xDesc<xPrdIdStruct>(B[I]);
        // Separate counter arrays keep the coverage of a copy's procedure apart from that of its
        // original, even where the symbol counts are equal.
        EXPECT_NE(P->CoverageArray, Q->CoverageArray);
        EXPECT_EQ(xSymbolsOf(A[I])->Count, xSymbolsOf(B[I])->Count) << A[I]->Name;
      }
      // A variable of a sort of the subtree has the copy's sort.
      if (A[I]->EC == xVariableEC && xDesc<xVarIdStruct>(B[I])->TypeNode->Id.Parent == B[0]) {
        EXPECT_EQ(xDesc<xVarIdStruct>(A[I])->TypeNode->Id.Parent, A[0]) << A[I]->Name;
      }
    }
    // The loop skipped the two roots, so their symbol counts are compared here.
    EXPECT_EQ(xSymbolsOf(&C.Copy->Id)->Count, xSymbolsOf(&C.Original->Id)->Count);
  }
}

// A redefined whatLoc names no parameter of its own: the trace of its
// parameters shows its super type's result once.
TEST_F(PackageTest, RedefinedWhatLocTracesOneParameter) {
  for (xPrdIdStruct *P :
       {&yPrdR_z_Q2931ssTypes_0042O8_whatloc, &yPrdR_z_Q2931ssTypes_0042S9_whatloc,
        &yPrdR_z_Q2931ssTypes_0042Q4_whatloc, &yPrdR_z_Q2931ssTypes_0042U3_whatloc}) {
    SCOPED_TRACE(P->Id.Parent->Name);
    // The redefinition has no nodes of its own, so the traced result can only come from the
    // parameter declared by its super type.
    EXPECT_EQ(P->Id.First, nullptr);
    ASSERT_NE(P->Super, nullptr);
    z_AppQ2931ss_1W_location Loc{};
    Loc.trunkNumber = 7;
    xPrdNode F = xGetPrd(P);
    // Both frames hold the result's address right after the head.
    *reinterpret_cast<z_AppQ2931ss_1W_location **>(reinterpret_cast<char *>(F) +
                                                   sizeof(xPrdStruct)) = &Loc;
    testing::internal::CaptureStdout();
    int First = 1;
    xWritePrdParameters(P, F, &First);
    const std::string Out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Out.rfind("*      Parameter(s) : ", 0), 0u) << Out;
    // Equal first and last positions mean there is at most one comma in the text. A second copy of
    // the two-field record, or a separator between two values, would add another and make the
    // positions differ.
    EXPECT_EQ(Out.find(','), Out.rfind(',')) << Out; // one value: the record's own comma
    EXPECT_NE(Out.find('7'), std::string::npos) << Out;
    xFreeOf(&F);
  }
}

// The initialiser runs once: a second call inserts and sets nothing.
TEST_F(PackageTest, InitialiserRunsOnce) {
  const int Before = CountNodes(&xSymbolTableIdRec.Id);
  const SDL_Octet Setup =
      yCodes_z_Q2931ssTypes_0042N.Octet[static_cast<int>(xQ2931CodePoint::csetupmsgid)];
  yCodes_z_Q2931ssTypes_0042N.Octet[static_cast<int>(xQ2931CodePoint::csetupmsgid)] = 0x77;
  yInit_q2931sstypes();
  EXPECT_EQ(CountNodes(&xSymbolTableIdRec.Id), Before);
  EXPECT_EQ(yCodes_z_Q2931ssTypes_0042N.Octet[static_cast<int>(xQ2931CodePoint::csetupmsgid)],
            0x77);
  // The code table is global, so the saved octet is put back for later tests in the same process.
  // The checks above are non-fatal, so this line is reached even when one of them fails.
  yCodes_z_Q2931ssTypes_0042N.Octet[static_cast<int>(xQ2931CodePoint::csetupmsgid)] = Setup;
}

// ---------------------------------------------------------------------------
// whatUsage.

class UsageTest : public ProcedureTest {
 protected:
  // A process of a system block that is an instance of Type.
  void InBlockOf(xBlockIdStruct &Type, xPrdIdNode *Virtual) {
    // Links instance to process, process to block through Parent, and block to its type through
    // Super, which is the path from a running process to its block type. The redefinitions to be
    // used come with the block in VirtPrdList. Assigning a whole struct also clears whatever an
    // earlier case left in the other fields.
    Block = xBlockIdStruct{
        .Id = {.EC = xBlockEC, .Name = "Q2931ss"}, .Super = &Type.Id, .VirtPrdList = Virtual};
    Process.Id.Parent = &Block.Id;
    Instance.NameNode = &Process;
  }
  // Runs whatUsage to its end and returns its answer, with the number of interruptions in Stops.
  // The procedure writes its result through the address of Answer, which starts at -1 so that an
  // unwritten result is recognisable. Stops must point to an int, since it is reset
  // unconditionally.
  z_IntQ2931ss_B_usagetype Ask(bool Stepping, int *Stops) {
    z_IntQ2931ss_B_usagetype Answer = -1;
    Push(yFrame_z_Q2931ssTypes_00400_whatusage(&Instance, &Answer));
    xMonD.StepSymbolCount = Stepping ? 1 : 0;
    *Stops = 0;
    // A non-zero return from Run means the procedure stopped at a symbol and has to be resumed;
    // zero ends the loop. At such a stop the answer is still unset and the frame holds restart
    // address 1, from which the next Run goes on.
    while (Run() != 0) {
      ++*Stops;
      EXPECT_EQ(Answer, -1); // unchanged until resumed
      EXPECT_EQ(Instance.ActivePrd->RestartAddress, 1);
    }
    // The step count belongs to the global monitor data, so it is cleared to keep later runs from
    // stopping.
    xMonD.StepSymbolCount = 0;
    return Answer;
  }
  // Block and Process are members because the instance keeps pointers into them after InBlockOf
  // has returned.
  xBlockIdStruct Block{};
  xPrsIdStruct Process{.Id = {.EC = xProcessEC, .Name = "Coord"}};
};

// Asks each block type twice, first straight through with no stop and then stepping with exactly
// one, and expects the same answer both ways. Answers are not unique to a type: Q2931ss_BT shares
// the net usage with Q2931ssNet_BT, and Q2931ssNetVal_BT shares the net simulation usage with
// Q2931ssNetSim_BT.
TEST_F(UsageTest, EachBlockTypeAnswersItsUsage) {
  struct Case {
    xBlockIdStruct *Type;
    xPrdIdNode *Virtual;
    z_IntQ2931ss_B_usagetype Answer;
  };
  const Case Cases[] = {
      {&yBloR_z_Q2931ssTypes_004_q2931ss_bt, yVirt_z_Q2931ssTypes_004_q2931ss_bt,
       z_IntQ2931ss_B0_netusage},
      {&yBloR_z_Q2931ssTypes_006_q2931ssnet_bt, yVirt_z_Q2931ssTypes_006_q2931ssnet_bt,
       z_IntQ2931ss_B0_netusage},
      {&yBloR_z_Q2931ssTypes_007_q2931ssuser_bt, yVirt_z_Q2931ssTypes_007_q2931ssuser_bt,
       z_IntQ2931ss_B1_userusage},
      {&yBloR_z_Q2931ssTypes_008_q2931ssnetsim_bt, yVirt_z_Q2931ssTypes_008_q2931ssnetsim_bt,
       z_IntQ2931ss_B2_netsimusage},
      {&yBloR_z_Q2931ssTypes_009_q2931ssusersim_bt, yVirt_z_Q2931ssTypes_009_q2931ssusersim_bt,
       z_IntQ2931ss_B3_usersimusage},
      {&yBloR_z_Q2931ssTypes_00A_q2931ssnetval_bt, yVirt_z_Q2931ssTypes_00A_q2931ssnetval_bt,
       z_IntQ2931ss_B2_netsimusage},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Type->Id.Name);
    InBlockOf(*C.Type, C.Virtual);
    int Stops = -1;
    EXPECT_EQ(Ask(false, &Stops), C.Answer);
    EXPECT_EQ(Stops, 0);
    EXPECT_EQ(Ask(true, &Stops), C.Answer);
    EXPECT_EQ(Stops, 1);
  }
  // A process outside every block of those types gets the virtual version.
  Instance.NameNode = &Type;
  int Stops;
  EXPECT_EQ(Ask(false, &Stops), z_IntQ2931ss_B0_netusage);
  // yRef takes a symbol number and reports the symbol's kind through its second argument. Kind is
  // reused, and since -1, 0, 23 and 29 all differ, a call that left it unchanged would fail the
  // next check.
  int Kind = -1;
  yPrdR_z_Q2931ssTypes_0080_whatusage.yRef(0, &Kind);
  EXPECT_EQ(Kind, 0);
  yPrdR_z_Q2931ssTypes_0080_whatusage.yRef(1, &Kind);
  EXPECT_EQ(Kind, 23);
  yPrdR_z_Q2931ssTypes_0080_whatusage.yRef(2, &Kind);
  EXPECT_EQ(Kind, 29);
}

// ---------------------------------------------------------------------------
// ERToPId and ERString.

using ERToPId = z_Q2931ssTypes_0042A_ertopid;
using ER = z_AppQ2931ss_1F_endpointreference;

// Shorthand for the index values and string elements below. Flag and number both belong to the
// identity of a reference, so (false, 5) and (true, 5) are two different indexes.
ER Ref(bool Flag, int V) { return yMake_z_AppQ2931ss_1F_endpointreference(Flag, V); }

// Checks the sort's description first and then its behaviour as an array: a default for indexes
// not stored, and separate components for the stored ones. The node numbers 1 and 2 serve only to
// tell the two PIds apart.
TEST_F(PackageTest, ERToPIdMapsEndpointReferencesToPIds) {
  const xSortIdStruct &S = ySrtR_z_Q2931ssTypes_0042A_ertopid;
  EXPECT_STREQ(S.Id.Name, "ERToPId");
  EXPECT_EQ(S.Id.Parent, &yBloR_z_Q2931ssTypes_004_q2931ss_bt.Id);
  EXPECT_EQ(S.SortType, xGArray);
  EXPECT_EQ(S.CompOrFatherSort, &xSrtR_SDL_PId);
  EXPECT_EQ(S.IndexSort, &ySrtR_z_AppQ2931ss_1F_endpointreference);
  using Entry = xGArrayEntryOf<ER, SDL_PId>;
  // For this array sort the two range fields carry the layout of an entry: the offset of its
  // component and its total size. They must match the C++ entry type, or code working from the
  // description would reach the wrong bytes.
  EXPECT_EQ(S.LowValueInSubrange, static_cast<long>(offsetof(Entry, Data)));
  EXPECT_EQ(S.HighValueInSubrange, static_cast<long>(sizeof(Entry)));

  const SDL_PId P1{1, 0, nullptr}, P2{2, 0, nullptr};
  ERToPId D{};
  yDef_z_Q2931ssTypes_0042A_ertopid(&D);
  // Gives the array the null PId as the value of indexes without an entry. The two stores that
  // follow go through yAddr, which returns the address of a component and makes room for an index
  // that is not there yet.
  yAss_z_Q2931ssTypes_0042A_ertopid(&D, yMake_z_Q2931ssTypes_0042A_ertopid(xSysD.NullPId), 0);
  *yAddr_z_Q2931ssTypes_0042A_ertopid(&D, Ref(false, 5)) = P1;
  *yAddr_z_Q2931ssTypes_0042A_ertopid(&D, Ref(true, 5)) = P2;
  EXPECT_EQ(yExtr_z_Q2931ssTypes_0042A_ertopid(D, Ref(false, 5)).GlobalNodeNr, 1);
  EXPECT_EQ(yExtr_z_Q2931ssTypes_0042A_ertopid(D, Ref(true, 5)).GlobalNodeNr, 2);
  // Index (false, 6) was never stored, so the extraction falls back to the default, the null PId.
  EXPECT_EQ(yExtr_z_Q2931ssTypes_0042A_ertopid(D, Ref(false, 6)).GlobalNodeNr,
            xSysD.NullPId.GlobalNodeNr);
  // The same index again gives the same component.
  EXPECT_EQ(yAddr_z_Q2931ssTypes_0042A_ertopid(&D, Ref(false, 5)),
            yAddr_z_Q2931ssTypes_0042A_ertopid(&D, Ref(false, 5)));
  // The written form starts with the default, introduced by "others", so a prefix test is enough
  // and does not depend on how the entries are printed.
  EXPECT_EQ(std::string(yWri_z_Q2931ssTypes_0042A_ertopid(&D)).rfind("(: (others:", 0), 0u);
  yFree_z_Q2931ssTypes_0042A_ertopid(&D);
}

// Appends two one-element strings and reads them back by position to show that the order of
// appending is kept.
TEST_F(PackageTest, ERStringListsEndpointReferences) {
  const xSortIdStruct &S = ySrtR_z_Q2931ssTypes_0042B_erstring;
  EXPECT_STREQ(S.Id.Name, "ERString");
  EXPECT_EQ(S.Id.Parent, &yBloR_z_Q2931ssTypes_004_q2931ss_bt.Id);
  EXPECT_EQ(S.SortType, xString);
  EXPECT_EQ(S.CompOrFatherSort, &ySrtR_z_AppQ2931ss_1F_endpointreference);
  z_Q2931ssTypes_0042B_erstring Q{};
  yDef_z_Q2931ssTypes_0042B_erstring(&Q);
  yAppend_z_Q2931ssTypes_0042B_erstring(&Q, yMkString_z_Q2931ssTypes_0042B_erstring(Ref(true, 1)));
  yAppend_z_Q2931ssTypes_0042B_erstring(&Q, yMkString_z_Q2931ssTypes_0042B_erstring(Ref(false, 2)));
  EXPECT_EQ(yLength_z_Q2931ssTypes_0042B_erstring(Q), 2);
  // Positions count from 1: index 2 is the reference appended last, with value 2, while the first
  // element is the one whose flag is true.
  EXPECT_EQ(yExtr_z_Q2931ssTypes_0042B_erstring(Q, 2).eRValue, 2);
  EXPECT_EQ(yFirst_z_Q2931ssTypes_0042B_erstring(Q).eRFlag, SDL_True);
  yFree_z_Q2931ssTypes_0042B_erstring(&Q);
}

} // namespace
