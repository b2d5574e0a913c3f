// The coordination's link and trunk transitions: T309 through the clock
// seam, the broadcasts and the dispatch table's bounds, the reset of the
// calls, the restart processes, the point-to-multipoint switch, and the
// requests of the call controls to the user side.
#include <algorithm>
#include <map>
#include <random>
#include <sstream>

#include "monitor/monitor.h"
#include "monitor/setting.h"
#include "monitor/trace.h"
#include "q2971/types/coordprocs.h"
#include "tests/q2971/coord/coord_fixture.h"

namespace {

using coordtest::Access;
using coordtest::LogName;
using coordtest::Record;
using coordtest::SendFrom;
using coordtest::TakeLog;
using Log = std::vector<std::string>;

class TrunkTest : public CoordTest {
 protected:
  // An incoming call control for Cr, asked by the access point.
  xPrsNode Incoming(xPrsNode Coord, SDL_Integer Cr) {
    Access(Coord, ySigR_z_Q2971Interface_2Z_create_icc_req, Cr);
    RunReady();
    TakeLog();
    return coordtest::Doubles("IncomingCallControl").back();
  }
  static int StateOf(xPrsNode P) { return P->State; }
  static bool T309Running(xPrsNode P) {
    return SDL_Active(&ySigR_z_Q2971Types_00022C_t309, P) != SDL_False;
  }
  static std::string Entry(xPrsNode P, const std::string &Rest) { return LogName(P) + " " + Rest; }
  // The lines of the textual trace at its fullest while Run runs that name
  // the walk: its assignments of index, its decisions, its procedure's end.
  template <class F>
  static Log WalkTrace(F Run) {
    *xDefaultTraceLevel(xTextTrace) = 6;
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
    xMonitorSettingsChanged();
    Output Out;
    Run();
    std::istringstream Printed(Out.Take());
    *xDefaultTraceLevel(xTextTrace) = 0;
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
    xMonitorSettingsChanged();
    Log Walk;
    for (std::string L; std::getline(Printed, L);)
      for (const char *Mark : {"ASSIGN  index", "DECISION", "PROCEDURE RETURN", "OUTPUT of reset"})
        if (L.find(Mark) != std::string::npos) Walk.push_back(Trimmed(L.substr(L.find(Mark))));
    return Walk;
  }
};

enum { Idle = 1, Established = 2, AwaitEstablish = 3, Unconnected = 4 };

TEST_F(TrunkTest, StartUpTakesTheTrunkFromTheController) {
  xPrsNode C = StartTrunk("trunkC", "sb_ref_point");
  EXPECT_EQ(StateOf(C), Established);
  EXPECT_EQ(Record(C)->trunknr, 2);
  EXPECT_EQ(Record(C)->rptype, 1);
  EXPECT_TRUE(xEq_SDL_PId(&Record(C)->UNI, &xSysD.EnvPId));
  EXPECT_TRUE(xEq_SDL_PId(&Record(C)->partner, &coordtest::AccessPoint()->Self));
  // The global call reference has an explicit entry that holds null.
  EXPECT_EQ(Answers(), Log{});
  xSysD.Asn1Notation = 0;
  EXPECT_STREQ(xWriteSort(&Record(C)->dispatchDict, &ySrtR_z_Q2971Types_00022C17_crtopid),
               "(: (others:null), (0:null) :)");
  // A second init_trunk_rsp is consumed: no second init_trunk_cnf.
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Interface_2R_init_trunk_rsp, C->Self,
                                        coordtest::AccessPoint()->Self));
  RunReady();
  EXPECT_EQ(Answers(), Log{});
}

// T309 runs from the first AAL_ESTABLISHreq in AwaitEstablish for 100000
// seconds; a second request keeps its time; its expiry tells every call
// control and leaves the link Unconnected.
TEST_F(TrunkTest, T309BoundsTheReestablishment) {
  xPrsNode C = StartTrunk();
  xPrsNode Icc = Incoming(C, 1);
  EXPECT_EQ(Line("AAL_RELEASE_IND 0 0 0 0"), Log{"AAL_ESTABLISH_REQ 0 0 " + NodeText() + " 0"});
  EXPECT_EQ(TakeLog(), Log{Entry(Icc, "AAL_RELEASEind")});
  EXPECT_EQ(StateOf(C), AwaitEstablish);
  EXPECT_FALSE(T309Running(C));
  const SDL_Time Start = xSysD.Now;
  SendFrom(Icc, C, ySigR_z_Q2971Types_000211_aal_establishreq);
  RunReady();
  EXPECT_TRUE(T309Running(C));
  RunUntil(xPlus_SDL_Duration(Start, SDL_Duration_Lit(50000, 0)));
  SendFrom(Icc, C, ySigR_z_Q2971Types_000211_aal_establishreq);
  RunUntil(xPlus_SDL_Duration(Start, SDL_Duration_Lit(99999, 0)));
  EXPECT_EQ(StateOf(C), AwaitEstablish);
  EXPECT_EQ(TakeLog(), Log{});
  RunUntil(xPlus_SDL_Duration(Start, SDL_Duration_Lit(100000, 0)));
  EXPECT_EQ(StateOf(C), Unconnected);
  EXPECT_EQ(TakeLog(), Log{Entry(Icc, "AAL_ESTABLISH_ERROR")});
  // Unconnected: a late confirmation is consumed; the user side's
  // AAL_ESTABLISH_IND brings the link up without telling the calls.
  Line("AAL_ESTABLISH_CNF 0 0 0 0");
  EXPECT_EQ(StateOf(C), Unconnected);
  Line("AAL_ESTABLISH_IND 0 0 0 0");
  EXPECT_EQ(StateOf(C), Established);
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_EQ(Answers(), Log{});
}

TEST_F(TrunkTest, ConfirmationStopsT309AndTellsTheCalls) {
  xPrsNode C = StartTrunk();
  xPrsNode Icc = Incoming(C, 2);
  Line("AAL_RELEASE_IND 0 0 0 0");
  SendFrom(Icc, C, ySigR_z_Q2971Types_000211_aal_establishreq);
  RunReady();
  TakeLog();
  EXPECT_EQ(Line("AAL_ESTABLISH_CNF 0 0 0 0"), Log{});
  EXPECT_FALSE(T309Running(C));
  EXPECT_EQ(StateOf(C), Established);
  EXPECT_EQ(TakeLog(), Log{Entry(Icc, "AAL_ESTABLISHcnf")});
  // Established: the user side's re-establishment is told to every call.
  Line("AAL_ESTABLISH_IND 0 0 0 0");
  EXPECT_EQ(TakeLog(), Log{Entry(Icc, "AAL_ESTABLISHind")});
}

// AAL_RELEASE_IND in AwaitEstablish leaves T309 running: when the link is
// lost again before it expires, its expiry ends that period at once.
TEST_F(TrunkTest, T309IsNotResetWhenTheLinkFailsAgain) {
  xPrsNode C = StartTrunk();
  xPrsNode Icc = Incoming(C, 1);
  const SDL_Time Start = xSysD.Now;
  Line("AAL_RELEASE_IND 0 0 0 0");
  SendFrom(Icc, C, ySigR_z_Q2971Types_000211_aal_establishreq);
  RunReady();
  Line("AAL_RELEASE_IND 0 0 0 0");
  EXPECT_EQ(StateOf(C), Unconnected);
  EXPECT_TRUE(T309Running(C));
  Line("AAL_ESTABLISH_IND 0 0 0 0");
  Line("AAL_RELEASE_IND 0 0 0 0");
  EXPECT_EQ(StateOf(C), AwaitEstablish);
  TakeLog();
  RunUntil(xPlus_SDL_Duration(Start, SDL_Duration_Lit(100000, 0)));
  EXPECT_EQ(StateOf(C), Unconnected);
  EXPECT_EQ(TakeLog(), Log{Entry(Icc, "AAL_ESTABLISH_ERROR")});
}

// The broadcasts and the reset visit the call references 0 to maxcr in
// ascending order; maxcr only grows, and a negative call reference is
// entered but never visited.
TEST_F(TrunkTest, CallReferencesUpToMaxcrAreVisitedInOrder) {
  xPrsNode C = StartTrunk();
  struct Step {
    SDL_Integer Cr;
    SDL_Integer Maxcr;
  };
  const Step Steps[] = {{3, 3}, {1, 3}, {5, 5}, {2, 5}, {-4, 5}, {5, 5}};
  std::vector<xPrsNode> Icc;
  for (const Step &S : Steps) {
    Access(C, ySigR_z_Q2971Interface_2Z_create_icc_req, S.Cr);
    RunReady();
    Icc.push_back(coordtest::Doubles("IncomingCallControl").back());
    EXPECT_EQ(TakeLog(), Log{"NetAP:1 create_icc_cnf IncomingCallControl"}) << S.Cr;
    EXPECT_EQ(Record(C)->maxcr, S.Maxcr) << S.Cr;
    SDL_PId Entry = xDispatchOf(Record(C), S.Cr);
    EXPECT_TRUE(xEq_SDL_PId(&Entry, &Icc.back()->Self)) << S.Cr;
  }
  // The second control for 5 took the entry over from the first.
  Line("AAL_RELEASE_IND 0 0 0 0");
  EXPECT_EQ(TakeLog(), (Log{Entry(Icc[1], "AAL_RELEASEind"), Entry(Icc[3], "AAL_RELEASEind"),
                            Entry(Icc[0], "AAL_RELEASEind"), Entry(Icc[5], "AAL_RELEASEind")}));
}

// create_icc_req is served in every state as in Established: the access
// point waits for create_icc_cnf, so a trunk whose link is down (or not yet
// answered) must not leave it waiting. The call control is entered, maxcr
// raised, and the state stays; the entry is visited by later broadcasts.
TEST_F(TrunkTest, IncomingCallControlsAreCreatedInEveryState) {
  struct Case {
    const char *Name;
    int Losses; // AAL_RELEASE_IND after the trunk's start
    int State;
  };
  const Case Cases[] = {{"AwaitEstablish", 1, AwaitEstablish}, {"Unconnected", 2, Unconnected}};
  for (const Case &K : Cases) {
    SCOPED_TRACE(K.Name);
    xPrsNode C = StartTrunk();
    // The lines name the newest coordination by its number.
    const std::string To = " 0 " + std::to_string(coordtest::Coords().size() - 1) + " 0 0";
    for (int I = 0; I < K.Losses; ++I) Line("AAL_RELEASE_IND" + To);
    ASSERT_EQ(StateOf(C), K.State);
    TakeLog();
    Access(C, ySigR_z_Q2971Interface_2Z_create_icc_req, 9);
    RunReady();
    EXPECT_EQ(TakeLog(), Log{"NetAP:1 create_icc_cnf IncomingCallControl"});
    ASSERT_FALSE(coordtest::Doubles("IncomingCallControl").empty());
    xPrsNode Icc = coordtest::Doubles("IncomingCallControl").back();
    EXPECT_EQ(StateOf(C), K.State);
    EXPECT_EQ(Record(C)->maxcr, 9);
    SDL_PId Entry9 = xDispatchOf(Record(C), 9);
    EXPECT_TRUE(xEq_SDL_PId(&Entry9, &Icc->Self));
    // The link comes back (the confirmation, or the user side's
    // establishment, which tells no call), and the call is reset with the
    // others.
    Line((K.State == AwaitEstablish ? "AAL_ESTABLISH_CNF" : "AAL_ESTABLISH_IND") + To);
    EXPECT_EQ(StateOf(C), Established);
    EXPECT_EQ(TakeLog(), K.State == AwaitEstablish ? Log{Entry(Icc, "AAL_ESTABLISHcnf")} : Log{});
    Access(C, ySigR_z_Q2971Interface_2U_reset_calls);
    RunReady();
    EXPECT_EQ(TakeLog(), Log{Entry(Icc, "reset_calls")});
  }
  // Idle: the request comes before the access point's init_trunk_rsp.
  Write("init_trunk_req 0 0 0 0 trunkB tb_ref_point\n");
  xInEnv();
  xSchedulerStep(xSysD.Now); // the controller creates the coordination
  xPrsNode C = NewestCoord();
  Access(C, ySigR_z_Q2971Interface_2Z_create_icc_req, 4);
  xSchedulerStep(xSysD.Now); // the coordination's start: Idle
  ASSERT_EQ(StateOf(C), Idle);
  RunReady();
  EXPECT_EQ(TakeLog(),
            (Log{"NetAP:1 init_trunk_ind 1", "NetAP:1 create_icc_cnf IncomingCallControl"}));
  xPrsNode Icc = coordtest::Doubles("IncomingCallControl").back();
  EXPECT_EQ(Answers(), Log{"init_trunk_cnf 0 0 " + NodeText() + " " +
                           std::to_string(coordtest::Coords().size() - 1)});
  EXPECT_EQ(StateOf(C), Established);
  SDL_PId Entry4 = xDispatchOf(Record(C), 4);
  EXPECT_TRUE(xEq_SDL_PId(&Entry4, &Icc->Self));
}

// The walks go from call to call, not from number to number: the largest
// call reference is visited like any other, a large maxcr costs nothing,
// and the order stays ascending whatever the order of the entries.
TEST_F(TrunkTest, WalksVisitTheCallsThatExistWhateverMaxcr) {
  xPrsNode C = StartTrunk();
  const std::string To = " 0 " + std::to_string(coordtest::Coords().size() - 1) + " 0 0";
  xPrsNode Top = Incoming(C, 2147483647);
  xPrsNode Large = Incoming(C, 100000000);
  xPrsNode Small = Incoming(C, 7);
  EXPECT_EQ(Record(C)->maxcr, 2147483647);
  auto Each = [&](const std::string &Signal) {
    return Log{Entry(Small, Signal), Entry(Large, Signal), Entry(Top, Signal)};
  };
  // The trace shows the walk from call to call: index is assigned the call
  // references that have entries (0 the global one's, which holds null),
  // and the test after the last call ends the walk. Output is the signal's
  // trace line when the walk's outputs are traced, else empty.
  auto Walk = [&](const std::string &Output) {
    Log W = {"ASSIGN  index := 0", "DECISION  Value: true", "DECISION  Value: true"};
    for (auto [Cr, Cc] : {std::pair{"7", Small}, {"100000000", Large}, {"2147483647", Top}}) {
      W.insert(W.end(), {std::string("ASSIGN  index := ") + Cr, "DECISION  Value: true",
                         "DECISION  Value: false"});
      if (!Output.empty()) W.push_back(Output + xWriteSort(&Cc->Self, &xSrtR_SDL_PId));
    }
    W.push_back("DECISION  Value: false");
    return W;
  };
  Log Released = Walk("");
  Released.push_back("PROCEDURE RETURN sendAALReleaseInd");
  EXPECT_EQ(WalkTrace([&] { Line("AAL_RELEASE_IND" + To); }), Released);
  EXPECT_EQ(TakeLog(), Each("AAL_RELEASEind"));
  Line("AAL_ESTABLISH_CNF" + To);
  EXPECT_EQ(TakeLog(), Each("AAL_ESTABLISHcnf"));
  Line("AAL_ESTABLISH_IND" + To);
  EXPECT_EQ(TakeLog(), Each("AAL_ESTABLISHind"));
  Line("AAL_RELEASE_IND" + To);
  Line("AAL_RELEASE_IND" + To);
  Log Lost = Each("AAL_RELEASEind"), Failed = Each("AAL_ESTABLISH_ERROR");
  Lost.insert(Lost.end(), Failed.begin(), Failed.end());
  EXPECT_EQ(TakeLog(), Lost);
  Access(C, ySigR_z_Q2971Interface_2U_reset_calls);
  // reset_calls: the two restart slots are empty, then the walk.
  Log Reset = {"DECISION  Value: true", "DECISION  Value: true"};
  for (const std::string &L : Walk("OUTPUT of reset_calls to ")) Reset.push_back(L);
  EXPECT_EQ(WalkTrace([&] { RunReady(); }), Reset);
  EXPECT_EQ(TakeLog(), Each("reset_calls"));
  xSysD.Asn1Notation = 0;
  EXPECT_STREQ(xWriteSort(&Record(C)->dispatchDict, &ySrtR_z_Q2971Types_00022C17_crtopid),
               "(: (others:null) :)");
  Access(C, ySigR_z_Q2971Interface_2U_reset_calls);
  RunReady();
  EXPECT_EQ(TakeLog(), Log{});
  EXPECT_EQ(Record(C)->maxcr, 2147483647);
}

// Many calls, entered in no order: each is told once, in ascending order of
// call reference.
TEST_F(TrunkTest, WalksTellManyCallsInAscendingOrderWhateverTheOrderTheyCameIn) {
  xPrsNode C = StartTrunk();
  const std::string To = " 0 " + std::to_string(coordtest::Coords().size() - 1) + " 0 0";
  std::vector<SDL_Integer> Crs;
  for (SDL_Integer Cr = 1; Cr <= 1500; ++Cr) Crs.push_back(Cr * 7);
  std::shuffle(Crs.begin(), Crs.end(), std::mt19937(2971));
  std::map<SDL_Integer, xPrsNode> ByCr;
  for (SDL_Integer Cr : Crs) ByCr[Cr] = Incoming(C, Cr);
  Log Told;
  for (const auto &[Cr, Cc] : ByCr) Told.push_back(Entry(Cc, "AAL_RELEASEind"));
  Line("AAL_RELEASE_IND" + To);
  EXPECT_EQ(TakeLog(), Told);
}

// A table whose others value is not null (only the monitor can make one)
// holds a call control under every call reference: the walk then visits
// every number from 0 to maxcr, as a walk over the numbers would.
TEST_F(TrunkTest, WalksVisitEveryNumberWhenTheOthersValueIsACallControl) {
  xPrsNode C = StartTrunk();
  const std::string To = " 0 " + std::to_string(coordtest::Coords().size() - 1) + " 0 0";
  xPrsNode Icc = Incoming(C, 2);
  Record(C)->dispatchDict.Data = Icc->Self;
  Line("AAL_RELEASE_IND" + To);
  Record(C)->dispatchDict.Data = xSysD.NullPId;
  // 0 holds its explicit null, 1 the others value, 2 the entry.
  EXPECT_EQ(TakeLog(), (Log{Entry(Icc, "AAL_RELEASEind"), Entry(Icc, "AAL_RELEASEind")}));
}

// reset_calls: the restart processes first (in, then out), then every call
// control in ascending call reference, whose entries it empties; the
// restart processes stay registered.
TEST_F(TrunkTest, ResetTellsRestartsThenCallsAndEmptiesTheTable) {
  xPrsNode C = StartTrunk();
  xPrsNode Icc4 = Incoming(C, 4);
  xPrsNode Icc2 = Incoming(C, 2);
  Line("STATUS 0 0 0 0 (. 0 0 no31 UN0 NoES .)"); // restartInPId
  Access(C, ySigR_z_Q2971Interface_33_create_restart_req);
  RunReady();
  std::vector<xPrsNode> Restarts = coordtest::Doubles("IORestart");
  ASSERT_GE(Restarts.size(), 2u);
  xPrsNode In = Restarts[Restarts.size() - 2], Out = Restarts.back();
  EXPECT_EQ(TakeLog(), (Log{Entry(In, "STATUSind 0"), "NetAP:1 create_restart_cnf IORestart"}));
  Access(C, ySigR_z_Q2971Interface_2U_reset_calls);
  RunReady();
  EXPECT_EQ(TakeLog(), (Log{Entry(In, "reset_calls"), Entry(Out, "reset_calls"),
                            Entry(Icc2, "reset_calls"), Entry(Icc4, "reset_calls")}));
  EXPECT_TRUE(xIsNull(xDispatchOf(Record(C), 4)));
  EXPECT_EQ(Record(C)->maxcr, 4);
  Access(C, ySigR_z_Q2971Interface_2U_reset_calls);
  RunReady();
  EXPECT_EQ(TakeLog(), (Log{Entry(In, "reset_calls"), Entry(Out, "reset_calls")}));
}

// A restart process of each direction at most; delete_restart_req clears
// the slot of its sender, or the outgoing one for any other sender.
TEST_F(TrunkTest, RestartProcessesOnePerDirection) {
  xPrsNode C = StartTrunk();
  Access(C, ySigR_z_Q2971Interface_33_create_restart_req);
  RunReady();
  xPrsNode Out = coordtest::Doubles("IORestart").back();
  Access(C, ySigR_z_Q2971Interface_33_create_restart_req);
  RunReady();
  EXPECT_EQ(TakeLog(),
            (Log{"NetAP:1 create_restart_cnf IORestart", "NetAP:1 create_restart_cnf null"}));
  EXPECT_TRUE(xEq_SDL_PId(&Record(C)->restartOutPId, &Out->Self));
  // The restart's partner is the access point, its coordination this one.
  xPrsNode Icc = Incoming(C, 1);
  SendFrom(Icc, C, ySigR_z_Q2971Interface_34_delete_restart_req);
  RunReady();
  EXPECT_TRUE(xIsNull(Record(C)->restartOutPId));
  Line("RESTART 0 0 0 0 (. 0 .)");
  xPrsNode In = coordtest::Doubles("IORestart").back();
  EXPECT_EQ(TakeLog(), Log{Entry(In, "RESTARTind 0")});
  SendFrom(In, C, ySigR_z_Q2971Interface_34_delete_restart_req);
  RunReady();
  EXPECT_TRUE(xIsNull(Record(C)->restartInPId));
  Access(C, ySigR_z_Q2971Interface_33_create_restart_req);
  RunReady();
  EXPECT_EQ(TakeLog(), Log{"NetAP:1 create_restart_cnf IORestart"});
}

TEST_F(TrunkTest, NoPointToMultipointSwitchesTheTrunkOnce) {
  xPrsNode C = StartTrunk("trunkB", "sb_ref_point");
  xPrsNode Icc = Incoming(C, 1);
  SendFrom(Icc, C, ySigR_z_Q2971Types_000216_party_understands_no_ptmp);
  RunReady();
  EXPECT_EQ(Record(C)->rptype, 3); // sb_ref_point_no_ptmp
  SendFrom(Icc, C, ySigR_z_Q2971Types_000216_party_understands_no_ptmp);
  RunReady();
  EXPECT_EQ(Record(C)->rptype, 3);
  EXPECT_EQ(TakeLog(),
            (Log{"NetAP:1 trunk_understands_no_ptmp 1", "NetAP:1 trunk_understands_no_ptmp 1"}));
}

// A call control that ends is forwarded to the access point and its entry
// set back to null, which lets the entry go: the table keeps the live calls
// only, however many calls the trunk has carried; maxcr stays.
TEST_F(TrunkTest, DeletedCallsAreForwardedAndCleared) {
  xPrsNode C = StartTrunk();
  xPrsNode Icc = Incoming(C, 6);
  {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_31_delete_icc_req>(
        &ySigR_z_Q2971Interface_31_delete_icc_req, C->Self, Icc->Self);
    S->Param1 = 6;
    S->Param2 = 0;
    xOutput(S);
  }
  {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_32_delete_occ_req>(
        &ySigR_z_Q2971Interface_32_delete_occ_req, C->Self, Icc->Self);
    S->Param1 = 9; // no call control: forwarded all the same
    xOutput(S);
  }
  RunReady();
  EXPECT_EQ(TakeLog(), (Log{"NetAP:1 delete_icc_req 6", "NetAP:1 delete_occ_req 9"}));
  EXPECT_TRUE(xIsNull(xDispatchOf(Record(C), 6)));
  xSysD.Asn1Notation = 0;
  EXPECT_STREQ(xWriteSort(&Record(C)->dispatchDict, &ySrtR_z_Q2971Types_00022C17_crtopid),
               "(: (others:null) :)");
  EXPECT_EQ(Record(C)->maxcr, 6);
  EXPECT_EQ(Line("CALL_PROCEEDING 0 0 0 0 (. 6 0 .)"),
            Log{"RELEASE_COMPLETE 0 0 " + NodeText() + " 0 (. 6 no81 .)"});
}

// Every request of a call control, party control or restart process goes
// to the user side unchanged, in Established only.
TEST_F(TrunkTest, RequestsGoToTheUserSideUnchanged) {
  xPrsNode C = StartTrunk();
  xPrsNode Icc = Incoming(C, 1);
  struct Case {
    xSignalIdStruct *Request;
    Words Params;
    std::string Line; // behind "<node> <coordination's number> "
  };
  const Case Cases[] = {
      {&ySigR_z_Q2971Types_000200_setupreq, {12, 0, 3}, "SETUP (. 12 0 party3 .)"},
      {&ySigR_z_Q2971Types_00020R_add_partyreq, {12, 4, 4}, "ADD_PARTY (. 12 4 party4 .)"},
      {&ySigR_z_Q2971Types_000202_call_proceedingreq, {3, 4}, "CALL_PROCEEDING (. 3 4 .)"},
      {&ySigR_z_Q2971Types_000204_alertingreq, {5, 6}, "ALERTING (. 5 6 .)"},
      {&ySigR_z_Q2971Types_00020Q_party_alertingreq, {11, 12}, "PARTY_ALERTING (. 11 12 .)"},
      {&ySigR_z_Q2971Types_000206_connectreq, {9, 10}, "CONNEC (. 9 10 .)"},
      {&ySigR_z_Q2971Types_000208_connect_acknowledgereq, {-3}, "CONNECT_ACKNOWLEDGE (. -3 .)"},
      {&ySigR_z_Q2971Types_00020T_add_party_acknowledgereq,
       {13, 14},
       "ADD_PARTY_ACKNOWLEDGE (. 13 14 .)"},
      {&ySigR_z_Q2971Types_00020V_add_party_rejectreq,
       {5, 1, 31},
       "ADD_PARTY_REJECT (. 5 1 no111 .)"},
      {&ySigR_z_Q2971Types_00020A_releasereq, {5, 0, 8}, "RELEASE (. 5 0 no31 .)"},
      {&ySigR_z_Q2971Types_00020X_drop_partyreq, {5, 2, 20}, "DROP_PARTY (. 5 2 no73 .)"},
      {&ySigR_z_Q2971Types_00020C_release_completereq, {6, 20}, "RELEASE_COMPLETE (. 6 no73 .)"},
      {&ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq,
       {5, 3, 0},
       "DROP_PARTY_ACKNOWLEDGE (. 5 3 no1 .)"},
      {&ySigR_z_Q2971Types_00020E_statusreq, {1, 2, 9, 15, 8}, "STATUS (. 1 2 no35 REST1 NoES .)"},
      {&ySigR_z_Q2971Types_00020G_status_enquiryreq, {7, 8}, "STATUS_ENQUIRY (. 7 8 .)"},
      {&ySigR_z_Q2971Types_00020M_notifyreq, {1, -1}, "NOTIFY (. 1 -1 .)"},
      {&ySigR_z_Q2971Types_00020I_restartreq, {0}, "RESTART (. 0 .)"},
      {&ySigR_z_Q2971Types_00020K_restart_acknowledgereq,
       {2147483647},
       "RESTART_ACKNOWLEDGE (. 2147483647 .)"},
  };
  auto Send = [&](const Case &K) {
    xSignalNode S = xGetSignal(K.Request, C->Self, Icc->Self);
    SetParamWords(S, K.Params);
    SDL_Output(S, nullptr);
    RunReady();
  };
  for (const Case &K : Cases) {
    SCOPED_TRACE(K.Request->Id.Name);
    Send(K);
    std::string Head = K.Line.substr(0, K.Line.find(' '));
    EXPECT_EQ(Answers(), Log{Head + " 0 0 " + NodeText() + " 0" + K.Line.substr(Head.size())});
  }
  // The request does not touch the dispatch table.
  EXPECT_EQ(Record(C)->maxcr, 1);
  // While the link is down the requests are lost, also after it is back.
  Line("AAL_RELEASE_IND 0 0 0 0");
  for (const Case &K : Cases) Send(K);
  Line("AAL_ESTABLISH_CNF 0 0 0 0");
  EXPECT_EQ(Answers(), Log{});
  EXPECT_EQ(StateOf(C), Established);
}

} // namespace
