// The incoming and outgoing party controls: the first party and an added
// party in both directions, the answers to the user's messages through test
// purposes of the real manager, T399 and T397 through the clock seam, the
// decisions kept or mended, the state table, the symbol tables and a stop
// before every symbol.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "monitor/monsysd.h"
#include "tests/q2971/pcsubtypes/pcs_system.h"
#include "tests/support/kernel_run.h"
#include "tests/support/symbol_walk.h"

namespace {

using namespace pcstest;
using Log = std::vector<std::string>;
using SetupMsg = z_Q2971Interface_3T_setupmsg;
using Alerting = z_Q2971Interface_3W_alertingmsg;
using Connect = z_Q2971Interface_3Y_connectmsg;
using AddParty = z_Q2971Interface_41_add_partymsg;
using PAlert = z_Q2971Interface_42_party_alertingmsg;
using AddAck = z_Q2971Interface_43_add_party_acknowledgemsg;
using AddRej = z_Q2971Interface_44_add_party_rejectmsg;
using Relc = z_Q2971Interface_3Q_release_completemsg;

enum : int { Stopped = 0, API = 1, PAR = 2, PAD = 3, AS = 4, APR = 5, DPI = 6, DPR = 7, Null = 8 };
constexpr SDL_Integer Cr = 7, Er = 5;

constexpr SDL_Integer TrunkB = 1, NoLocation = 8;
constexpr SDL_Integer AddId = 11, PAlertId = 12, AddAckId = 13, AddRejId = 14;
constexpr SDL_Integer MandatoryIEMissing = 15, MandatoryIEContentError = 1, IEInstruction = 2,
                      IEActionIndicator = 3, ImplReturnStatus = 11, OptionalIEContentError = 12;
constexpr SDL_Integer DiscardMsgAndReport = 0, DiscardMsg = 1, IEClearCall = 4;
constexpr SDL_Integer OK = z_Q2971Interface_4J0_ok, Ignore = z_Q2971Interface_4J1_ignore,
                      StatusAndIgnore = z_Q2971Interface_4J2_statusandignore,
                      StatusAndOK = z_Q2971Interface_4J3_statusandok,
                      ClearCall = z_Q2971Interface_4J4_clearcall,
                      ClearParty = z_Q2971Interface_4J8_clearparty;

// A test purpose switched on for the messages of kind Sig at every
// location.
Entry TP(SDL_Integer Ltp, SDL_Integer Sig, SDL_Integer IEAI = DiscardMsg) {
  return Entry{Ltp, Loc{-1, -1, NoLocation, Sig, TrunkB}, SDL_True, IEAI, 0};
}
// Switches on the test purposes that make checkMsg answer R for messages
// of kind Sig.
void Answer(SDL_Integer R, SDL_Integer Sig) {
  std::vector<Entry> E;
  switch (R) {
    case StatusAndOK: // an optional element's content, reported
      E = {TP(OptionalIEContentError, Sig), TP(ImplReturnStatus, Sig)};
      break;
    case StatusAndIgnore: // the action indicator reports
      E = {TP(MandatoryIEContentError, Sig), TP(IEInstruction, Sig),
           TP(IEActionIndicator, Sig, DiscardMsgAndReport)};
      break;
    case Ignore:
      E = {TP(MandatoryIEContentError, Sig), TP(IEInstruction, Sig),
           TP(IEActionIndicator, Sig, DiscardMsg)};
      break;
    case ClearCall:
      E = {TP(MandatoryIEContentError, Sig), TP(IEInstruction, Sig),
           TP(IEActionIndicator, Sig, IEClearCall)};
      break;
    case ClearParty: // a mandatory element missing in an ADD PARTY
      E = {TP(MandatoryIEMissing, Sig)};
      break;
    default:
      break;
  }
  for (const Entry &X : E) AddTP(X);
}

// "(. 7, 5, cause .)" and the Location of the party's messages.
std::string M3(const char *Cause) { return "(. 7, 5, " + std::string(Cause) + " .)"; }
std::string LocIn(const char *Sig) {
  return "(. 7, 5, Network_Protocol_Incoming, " + std::string(Sig) + ", trunkB .)";
}
std::string LocOut(const char *Sig) {
  return "(. 7, 5, Network_Protocol_Outgoing, " + std::string(Sig) + ", trunkB .)";
}

// The party's timers: "T399@<seconds from now>".
Log Timers() {
  Log T;
  for (xSignalNode S = xSysD.TimerQueue->Suc; S != xSysD.TimerQueue; S = S->Suc) {
    if (Party() != nullptr && !xEq_SDL_PId(&S->Receiver, &xSysD.NullPId) &&
        S->Receiver.LocalPId->PrsP == Party()) {
      SDL_Duration D = xMinus_SDL_Duration(xTimer(S)->TimerTime, xSysD.Now);
      T.push_back(std::string(S->NameNode->Id.Name) + "@" + std::to_string(D.s));
    }
  }
  return T;
}

int State() { return Party() != nullptr ? Party()->State : Stopped; }

template <class Msg>
Msg With(SDL_Integer C = Cr, SDL_Integer E = Er) {
  Msg M{};
  M.call_reference = C;
  M.endpoint_reference = E;
  return M;
}

class PartySubtypes : public testing::Test {
 protected:
  void SetUp() override {
    Clear();
    RunUntil(After(1000000));
    LinkState = z_Q2971Interface_49A_un10;
    OtherPartyActive = true;
    Take();
  }
  void TearDown() override {
    if (Party() != nullptr) {
      FromCC(ySigR_z_Q2971Types_000219_kill_party);
      RunReady();
    }
    RunUntil(After(1000000));
    Take();
  }
};

TEST_F(PartySubtypes, FirstPartyFollowsTheCallAndSendsNothing) {
  MakeParty(Er, false);
  FromCC(ySigR_z_Q2971Interface_1P_setup_req, With<SetupMsg>());
  RunReady();
  EXPECT_EQ(State(), API);
  FromCC(ySigR_z_Q2971Types_000205_alertingind, With<Alerting>());
  RunReady();
  EXPECT_EQ(State(), PAR);
  FromCC(ySigR_z_Q2971Types_000207_connectind, With<Connect>());
  RunReady();
  EXPECT_EQ(State(), AS);
  EXPECT_EQ(Record()->es, z_Q2971Interface_4A7_p7);
  EXPECT_EQ(Take(), Log{});
}

// An incoming party that the network adds, accepted with or without
// PARTY ALERTING first; an outgoing one that the user adds, the same.
TEST_F(PartySubtypes, AddedPartyReachesActiveStateInBothDirections) {
  struct Step {
    bool Outgoing;
    xSignalIdStruct *Signal;
    void (*Send)(xSignalIdStruct &);
    int State;
    Log Out;
  };
  auto Add = [](xSignalIdStruct &S) { FromCC(S, With<AddParty>()); };
  auto PAl = [](xSignalIdStruct &S) { FromCC(S, With<PAlert>()); };
  auto Ack = [](xSignalIdStruct &S) { FromCC(S, With<AddAck>()); };
  const std::vector<std::vector<Step>> Paths = {
      {{false,
        &ySigR_z_Q2971Interface_20_add_party_req,
        Add,
        API,
        {"Coord: ADD_PARTYreq((. 7, 5, party0 .))"}},
       {false,
        &ySigR_z_Q2971Types_00020P_party_alertingind,
        PAl,
        PAR,
        {"AP: party_alerting_ind((. 7, 5 .), " + LocIn("palertid") + ")"}},
       {false,
        &ySigR_z_Q2971Types_00020U_add_party_acknowledgeind,
        Ack,
        AS,
        {"AP: add_party_acknowledge_ind((. 7, 5 .), " + LocIn("addackid") + ")"}}},
      {{false,
        &ySigR_z_Q2971Interface_20_add_party_req,
        Add,
        API,
        {"Coord: ADD_PARTYreq((. 7, 5, party0 .))"}},
       {false,
        &ySigR_z_Q2971Types_00020U_add_party_acknowledgeind,
        Ack,
        AS,
        {"AP: add_party_acknowledge_ind((. 7, 5 .), " + LocIn("addackid") + ")"}}},
      {{true,
        &ySigR_z_Q2971Types_00020S_add_partyind,
        Add,
        APR,
        {"AP: add_party_ind((. 7, 5, party0 .), " + LocOut("addid") + ")"}},
       {true,
        &ySigR_z_Q2971Interface_23_party_alerting_req,
        PAl,
        PAD,
        {"Coord: PARTY_ALERTINGreq((. 7, 5 .))"}},
       {true,
        &ySigR_z_Q2971Interface_22_add_party_acknowledge_req,
        Ack,
        AS,
        {"Coord: ADD_PARTY_ACKNOWLEDGEreq((. 7, 5 .))"}}},
      {{true,
        &ySigR_z_Q2971Types_00020S_add_partyind,
        Add,
        APR,
        {"AP: add_party_ind((. 7, 5, party0 .), " + LocOut("addid") + ")"}},
       {true,
        &ySigR_z_Q2971Interface_22_add_party_acknowledge_req,
        Ack,
        AS,
        {"Coord: ADD_PARTY_ACKNOWLEDGEreq((. 7, 5 .))"}}}};
  for (size_t P = 0; P < Paths.size(); ++P) {
    MakeParty(Er, Paths[P][0].Outgoing);
    for (const Step &S : Paths[P]) {
      S.Send(*S.Signal);
      RunReady();
      EXPECT_EQ(State(), S.State) << P << " " << S.Signal->Id.Name;
      EXPECT_EQ(Take(), S.Out) << P << " " << S.Signal->Id.Name;
    }
    EXPECT_EQ(Record()->es, z_Q2971Interface_4A7_p7) << P;
    FromCC(ySigR_z_Q2971Types_000219_kill_party);
    RunReady();
  }
}

// The outgoing first party: SETUPind, alerting_req and connect_req move it
// to ActiveState and it sends nothing; release_complete_req in
// AddPartyReceived ends it with party_killed only.
TEST_F(PartySubtypes, OutgoingFirstPartyFollowsTheCall) {
  MakeParty(Er, true);
  FromCC(ySigR_z_Q2971Types_000201_setupind, With<SetupMsg>());
  RunReady();
  EXPECT_EQ(State(), APR);
  FromCC(ySigR_z_Q2971Interface_1R_alerting_req, With<Alerting>());
  RunReady();
  EXPECT_EQ(State(), PAD);
  FromCC(ySigR_z_Q2971Interface_1S_connect_req, With<Connect>());
  RunReady();
  EXPECT_EQ(State(), AS);
  EXPECT_EQ(Take(), Log{});
  FromCC(ySigR_z_Q2971Types_000219_kill_party);
  RunReady();
  MakeParty(Er, true);
  FromCC(ySigR_z_Q2971Types_000201_setupind, With<SetupMsg>());
  FromCC(ySigR_z_Q2971Interface_1V_release_complete_req, Relc{});
  RunReady();
  EXPECT_EQ(State(), Stopped);
  EXPECT_EQ(Take(), Log{"CC: party_killed(5)"});
}

// T399 and T397 through the clock seam: nothing a second before the
// expiry; at it a drop while the call keeps other parties, else the call
// released. T397 reports no19 to the access point and no102 to the user
// and the call control.
TEST_F(PartySubtypes, T399AndT397EndTheAddAttempt) {
  struct Case {
    bool Alerted; // T397 runs instead of T399
    bool Other;
    int State;
    Log Out;
  };
  const Case Cases[] = {
      {false,
       true,
       DPI,
       {"CC: asked otherPartyActive(5)",
        "AP: drop_party_acknowledge_ind(" + M3("no18") + ", " + LocIn("setupid") + ")",
        "Coord: DROP_PARTYreq(" + M3("no18") + ")"}},
      {false,
       false,
       Stopped,
       {"CC: asked otherPartyActive(5)",
        "AP: release_complete_ind((. 7, no31 .), " + LocIn("setupid") + ")", "CC: party_killed(5)",
        "CC: release_req(" + M3("no31") + ")"}},
      {true,
       true,
       DPI,
       {"CC: asked otherPartyActive(5)",
        "AP: drop_party_acknowledge_ind(" + M3("no19") + ", " + LocIn("setupid") + ")",
        "Coord: DROP_PARTYreq(" + M3("no102") + ")"}},
      {true,
       false,
       Stopped,
       {"CC: asked otherPartyActive(5)",
        "AP: release_complete_ind((. 7, no19 .), " + LocIn("setupid") + ")", "CC: party_killed(5)",
        "CC: release_req(" + M3("no102") + ")"}},
  };
  for (const Case &C : Cases) {
    OtherPartyActive = C.Other;
    MakeParty(Er, false);
    FromCC(ySigR_z_Q2971Interface_20_add_party_req, With<AddParty>());
    RunReady();
    if (C.Alerted) {
      RunUntil(After(1000));
      FromCC(ySigR_z_Q2971Types_00020P_party_alertingind, With<PAlert>());
      RunReady();
    }
    Take();
    const int32_t T = C.Alerted ? yPartyT397 : yPartyT399;
    RunUntil(After(T - 1));
    EXPECT_EQ(Take(), Log{}) << C.Alerted << C.Other;
    RunUntil(After(1));
    EXPECT_EQ(State(), C.State) << C.Alerted << C.Other;
    EXPECT_EQ(Take(), C.Out) << C.Alerted << C.Other;
    if (C.State == DPI) {
      // The drop sent is the one T398 works on, 40000 s later.
      EXPECT_EQ(Record()->dropmsg.cause,
                C.Alerted ? z_Q2971Interface_48U_no102 : z_Q2971Interface_483_no18);
      RunUntil(After(yPartyT398));
      EXPECT_EQ(State(), Stopped);
      Take();
    }
  }
}

std::string StatusReq(const char *Cause, const char *ES, const char *CS = "UN10") {
  return "Coord: STATUSreq((. 7, 5, " + std::string(Cause) + ", " + CS + ", " + ES + " .))";
}
const std::string AskedLink = "CC: asked whatLinkState",
                  AskedOther = "CC: asked otherPartyActive(5)", Killed = "CC: party_killed(5)";

// The user's ADD PARTY through each answer of its check: a STATUS first
// when the answer asks for one (with P2 ahead of the acceptance, P0 for a
// party that ends); a refused party ends with party_killed.
TEST_F(PartySubtypes, OutgoingAddPartyThroughEachCheckAnswer) {
  struct Case {
    SDL_Integer Result;
    int State;
    Log Out;
  };
  const std::string Ind = "AP: add_party_ind((. 7, 5, party0 .), " + LocOut("addid") + ")";
  const Case Cases[] = {
      {OK, APR, {Ind}},
      {StatusAndOK, APR, {AskedLink, StatusReq("no100", "P2"), Ind}},
      {ClearParty, Stopped, {"Coord: ADD_PARTY_REJECTreq(" + M3("no96") + ")", Killed}},
      {Ignore, Stopped, {Killed}},
      {StatusAndIgnore, Stopped, {AskedLink, StatusReq("no100", "P0"), Killed}},
      {ClearCall,
       Stopped,
       {"AP: release_complete_ind((. 7, no100 .), " + LocOut("addid") + ")", Killed,
        "CC: release_req(" + M3("no100") + ")"}},
  };
  for (const Case &C : Cases) {
    Clear();
    Answer(C.Result, AddId);
    MakeParty(Er, true);
    FromCC(ySigR_z_Q2971Types_00020S_add_partyind, With<AddParty>());
    RunReady();
    EXPECT_EQ(State(), C.State) << C.Result;
    EXPECT_EQ(Take(), C.Out) << C.Result;
    if (Party() != nullptr) {
      FromCC(ySigR_z_Q2971Types_000219_kill_party);
      RunReady();
    }
  }
}

// The user's PARTY ALERTING and ADD PARTY ACKNOWLEDGE of an added incoming
// party through each answer of the check: Ignore keeps the state, a STATUS
// shows the current state or the one about to be entered, ClearCall clears
// the call; the Location is the incoming side's.
TEST_F(PartySubtypes, IncomingAnswersThroughEachCheckAnswer) {
  struct Case {
    bool Ack; // ADD PARTY ACKNOWLEDGE, else PARTY ALERTING
    SDL_Integer Result;
    int State;
    Log Out;
    bool Alerted = false; // the ADD PARTY ACKNOWLEDGE comes after PARTY ALERTING
  };
  const std::string PInd = "AP: party_alerting_ind((. 7, 5 .), " + LocIn("palertid") + ")";
  const std::string AInd = "AP: add_party_acknowledge_ind((. 7, 5 .), " + LocIn("addackid") + ")";
  const Case Cases[] = {
      {false, Ignore, API, {}},
      {false, StatusAndIgnore, API, {AskedLink, StatusReq("no100", "P1")}},
      {false, StatusAndOK, PAR, {AskedLink, StatusReq("no100", "P4"), PInd}},
      {false,
       ClearCall,
       Stopped,
       {"AP: release_complete_ind((. 7, no100 .), " + LocIn("palertid") + ")", Killed,
        "CC: release_req(" + M3("no100") + ")"}},
      {true, Ignore, API, {}},
      {true, Ignore, PAR, {}, true},
      {true, StatusAndIgnore, PAR, {AskedLink, StatusReq("no100", "P4")}, true},
      {true, StatusAndIgnore, API, {AskedLink, StatusReq("no100", "P1")}},
      {true, StatusAndOK, AS, {AskedLink, StatusReq("no100", "P7"), AInd}},
      {true,
       ClearCall,
       Stopped,
       {"AP: release_complete_ind((. 7, no100 .), " + LocIn("addackid") + ")", Killed,
        "CC: release_req(" + M3("no100") + ")"}},
  };
  for (const Case &C : Cases) {
    Clear();
    MakeParty(Er, false);
    FromCC(ySigR_z_Q2971Interface_20_add_party_req, With<AddParty>());
    if (C.Alerted) FromCC(ySigR_z_Q2971Types_00020P_party_alertingind, With<PAlert>());
    RunReady();
    Take();
    Answer(C.Result, C.Ack ? AddAckId : PAlertId);
    if (C.Ack)
      FromCC(ySigR_z_Q2971Types_00020U_add_party_acknowledgeind, With<AddAck>());
    else
      FromCC(ySigR_z_Q2971Types_00020P_party_alertingind, With<PAlert>());
    RunReady();
    EXPECT_EQ(State(), C.State) << C.Ack << " " << C.Result;
    EXPECT_EQ(Take(), C.Out) << C.Ack << " " << C.Result;
    if (Party() != nullptr) {
      FromCC(ySigR_z_Q2971Types_000219_kill_party);
      RunReady();
    }
  }
}

// The user's ADD PARTY REJECT of an added incoming party: with other
// parties only this one ends (the STATUS owed shows P0 after the call
// control has answered); for the last party the call is released with
// no31, the STATUS owed showing UN12 without asking the call state. A
// mandatory element missing, the one fault that gives a DROP PARTY a
// second cause, gives the rejection no31 and no second cause: the
// decision's CauseSplitAndOK branch is never taken and stays as written.
TEST_F(PartySubtypes, IncomingAddPartyRejectEndsThePartyOrTheCall) {
  struct Case {
    std::vector<Entry> TPs;
    bool Other;
    Log Out;
  };
  const std::string RejInd =
      "AP: add_party_reject_ind(" + M3("no1") + ", " + LocIn("addrejid") + ")";
  // The release's Location is of outgen: the check's copy of the message
  // when it reported, else what outgen held before.
  const std::string RelInd = "AP: release_ind(" + M3("no31") + ", " + LocIn("setupid") + ")";
  const std::string RelIndChecked =
      "AP: release_ind(" + M3("no31") + ", " + LocIn("addrejid") + ")";
  const Case Cases[] = {
      {{}, true, {AskedOther, RejInd, Killed}},
      {{TP(OptionalIEContentError, AddRejId), TP(ImplReturnStatus, AddRejId)},
       true,
       {AskedOther, AskedLink, StatusReq("no100", "P0"), RejInd, Killed}},
      {{}, false, {AskedOther, RelInd, Killed, "CC: release_req(" + M3("no31") + ")"}},
      {{TP(OptionalIEContentError, AddRejId), TP(ImplReturnStatus, AddRejId)},
       false,
       {AskedOther, StatusReq("no100", "P0", "UN12"), RelIndChecked, Killed,
        "CC: release_req(" + M3("no31") + ")"}},
      {{TP(MandatoryIEMissing, AddRejId)},
       true,
       {AskedOther, "AP: add_party_reject_ind(" + M3("no31") + ", " + LocIn("addrejid") + ")",
        Killed}},
      {{TP(MandatoryIEMissing, AddRejId)},
       false,
       {AskedOther, RelInd, Killed, "CC: release_req(" + M3("no31") + ")"}},
  };
  for (size_t I = 0; I < std::size(Cases); ++I) {
    const Case &C = Cases[I];
    Clear();
    OtherPartyActive = C.Other;
    MakeParty(Er, false);
    FromCC(ySigR_z_Q2971Interface_20_add_party_req, With<AddParty>());
    RunReady();
    Take();
    for (const Entry &E : C.TPs) AddTP(E);
    FromCC(ySigR_z_Q2971Types_00020W_add_party_rejectind, With<AddRej>());
    RunReady();
    EXPECT_EQ(State(), Stopped) << I;
    EXPECT_EQ(Take(), C.Out) << I;
    // T399 went with the party.
    RunUntil(After(yPartyT399));
    EXPECT_EQ(Take(), Log{}) << I;
  }
}

// Mended: in PartyAlertingDelivered the outgoing party control takes a
// rejection and a refusal from the far side as it does in
// AddPartyReceived, so that the user learns the party is gone.
TEST_F(PartySubtypes, OutgoingRejectionAfterPartyAlertingReachesTheUser) {
  for (bool Alerted : {false, true}) {
    for (bool Other : {true, false}) {
      OtherPartyActive = Other;
      MakeParty(Er, true);
      FromCC(ySigR_z_Q2971Types_00020S_add_partyind, With<AddParty>());
      if (Alerted) FromCC(ySigR_z_Q2971Interface_23_party_alerting_req, With<PAlert>());
      RunReady();
      Take();
      AddRej R = With<AddRej>();
      R.cause = z_Q2971Interface_483_no18;
      FromCC(ySigR_z_Q2971Interface_21_add_party_reject_req, R);
      RunReady();
      Log Want = {"Coord: ADD_PARTY_REJECTreq(" + M3("no18") + ")", AskedOther, Killed};
      if (!Other) Want.push_back("CC: release_req(" + M3("no31") + ")");
      EXPECT_EQ(State(), Stopped) << Alerted << Other;
      EXPECT_EQ(Take(), Want) << Alerted << Other;
    }
    MakeParty(Er, true);
    FromCC(ySigR_z_Q2971Types_000201_setupind, With<SetupMsg>());
    if (Alerted) FromCC(ySigR_z_Q2971Interface_1R_alerting_req, With<Alerting>());
    FromCC(ySigR_z_Q2971Interface_1V_release_complete_req, Relc{});
    RunReady();
    EXPECT_EQ(State(), Stopped) << Alerted;
    EXPECT_EQ(Take(), Log{Killed}) << Alerted;
  }
}

// While a transition waits inside the party control's check for the
// manager's answer, the signals that arrive stay saved: the call
// control's whatPartyState and the party's own T399. An accepted PARTY
// ALERTING then resets T399, which takes it out of the port; an ignored
// one leaves it to be taken.
TEST_F(PartySubtypes, SignalsWaitWhileTheCheckRuns) {
  struct Case {
    SDL_Integer Result;
    int State;
    SDL_Integer Es; // the saved whatPartyState's answer
    Log Out;
  };
  const Case Cases[] = {
      {OK, PAR, 4, {"AP: party_alerting_ind((. 7, 5 .), " + LocIn("palertid") + ")"}},
      {Ignore,
       DPI,
       1,
       {AskedOther, "AP: drop_party_acknowledge_ind(" + M3("no18") + ", " + LocIn("setupid") + ")",
        "Coord: DROP_PARTYreq(" + M3("no18") + ")"}},
  };
  for (const Case &C : Cases) {
    Clear();
    Answer(C.Result, PAlertId);
    MakeParty(Er, false);
    FromCC(ySigR_z_Q2971Interface_20_add_party_req, With<AddParty>());
    RunReady();
    Take();
    RunUntil(After(yPartyT399 - 1));
    FromCC(ySigR_z_Q2971Types_00020P_party_alertingind, With<PAlert>());
    xSchedulerStep(xSysD.Now); // the party takes PARTY ALERTING and asks the manager
    ASSERT_NE(Party()->pREPLY_Waited_For, nullptr) << C.Result;
    PostAskPartyState();
    RunUntil(After(1)); // T399 expires while the check waits
    EXPECT_EQ(State(), C.State) << C.Result;
    EXPECT_EQ(LastPartyState(), C.Es) << C.Result;
    EXPECT_EQ(Take(), C.Out) << C.Result;
    FromCC(ySigR_z_Q2971Types_000219_kill_party);
    RunReady();
  }
}

// Inputs a state does not list are discarded: the far side's or the
// user's answers after PARTY ALERTING (T397 keeps running), timers
// outside their state, the other subtype's inputs.
TEST_F(PartySubtypes, InputsOutsideTheirStatesAreDiscarded) {
  MakeParty(Er, false);
  FromCC(ySigR_z_Q2971Interface_20_add_party_req, With<AddParty>());
  FromCC(ySigR_z_Q2971Types_00020P_party_alertingind, With<PAlert>());
  RunReady();
  Take();
  FromCC(ySigR_z_Q2971Types_00020W_add_party_rejectind, With<AddRej>());
  FromCC(ySigR_z_Q2971Types_00020P_party_alertingind, With<PAlert>());
  FromCC(ySigR_z_Q2971Types_00020S_add_partyind, With<AddParty>());
  FromCC(ySigR_z_Q2971Interface_21_add_party_reject_req, With<AddRej>());
  RunReady();
  EXPECT_EQ(State(), PAR);
  EXPECT_EQ(Take(), Log{});
  RunUntil(After(yPartyT397));
  EXPECT_EQ(State(), DPI); // T397 was still running
  FromCC(ySigR_z_Q2971Types_000219_kill_party);
  RunReady();
  Take();
  MakeParty(Er, true);
  FromCC(ySigR_z_Q2971Types_000201_setupind, With<SetupMsg>());
  FromCC(ySigR_z_Q2971Interface_1R_alerting_req, With<Alerting>());
  FromCC(ySigR_z_Q2971Interface_23_party_alerting_req, With<PAlert>());
  FromCC(ySigR_z_Q2971Interface_1P_setup_req, With<SetupMsg>());
  FromCC(ySigR_z_Q2971Types_00020U_add_party_acknowledgeind, With<AddAck>());
  RunReady();
  EXPECT_EQ(State(), PAD);
  EXPECT_EQ(Take(), Log{});
}

// The timers each step of an added incoming party leaves running, and
// the incoming party's resetTimers at a drop asked by the other side: it
// resets T397 and T399, whichever runs, and changes nothing when neither
// does; the drop's own T398 then runs alone.
TEST_F(PartySubtypes, IncomingTimersAndTheirResetAtADrop) {
  struct Case {
    const char *What;
    std::function<void()> Bring;
    Log Running;
  };
  const Case Cases[] = {
      {"first party, alerted",
       [] {
         FromCC(ySigR_z_Q2971Interface_1P_setup_req, With<SetupMsg>());
         FromCC(ySigR_z_Q2971Types_000205_alertingind, With<Alerting>());
       },
       {}},
      {"added",
       [] { FromCC(ySigR_z_Q2971Interface_20_add_party_req, With<AddParty>()); },
       {"T399@140000"}},
      {"added, alerted",
       [] {
         FromCC(ySigR_z_Q2971Interface_20_add_party_req, With<AddParty>());
         FromCC(ySigR_z_Q2971Types_00020P_party_alertingind, With<PAlert>());
       },
       {"T397@300000"}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    MakeParty(Er, false);
    C.Bring();
    RunReady();
    EXPECT_EQ(Timers(), C.Running);
    FromCC(ySigR_z_Q2971Interface_24_drop_party_req, With<z_Q2971Interface_45_drop_partymsg>());
    RunReady();
    EXPECT_EQ(State(), DPI);
    EXPECT_EQ(Timers(), Log{"T398@40000"});
    FromCC(ySigR_z_Q2971Types_000219_kill_party);
    RunReady();
    Take();
  }
}

// ---------------------------------------------------------------------------
// A stop before every symbol.

struct Outcome {
  Log All;
  int State;
  bool operator==(const Outcome &) const = default;
};
void PrintTo(const Outcome &O, std::ostream *Out) {
  *Out << "state " << O.State << ":";
  for (const std::string &L : O.All) *Out << " [" << L << "]";
}

// Runs what Send sent up to Seconds later, with a stop before every symbol
// when Stepping; the party's stops in its own body, "unit symbol".
Log Go(const std::function<void()> &Send, int32_t Seconds, bool Stepping) {
  Log Stops;
  const SDL_Time Until = After(Seconds);
  Send();
  xMonD.StepSymbolCount = Stepping ? 1 : 0;
  auto Due = [&] {
    return !TimersEmpty() && xLE_SDL_Time(xTimer(xSysD.TimerQueue->Suc)->TimerTime, Until);
  };
  for (int Steps = 0; Steps < 100000 && (!ReadyEmpty() || Due()); ++Steps) {
    xSchedulerStep(Until);
    xPrsNode P = Party();
    if (P == nullptr || !P->InTransition) continue;
    const std::string Stop =
        std::string(P->RestartPAD == yPAD_z_Q2971Types_00022D_incomingpartycontrol_pt ? "In "
                    : P->RestartPAD == yPAD_z_Q2971Types_00022H_outgoingpartycontrol_pt
                        ? "Out "
                        : "Super ") +
        std::to_string(P->RestartAddress);
    if (xInnermostPrd(P) == nullptr && (Stops.empty() || Stops.back() != Stop))
      Stops.push_back(Stop);
  }
  xMonD.StepSymbolCount = 0;
  xSysD.Now = Until;
  return Stops;
}

// The symbols of a body that ask the monitor: the lines that write
// XSYMBOL (not the entries, the waits or the points where a call resumes).
std::set<int> Asking(xPrsIdStruct &Type) {
  const xUnitSymbols *T = xSymbolsOf(&Type.Id);
  std::set<int> A;
  if (T == nullptr) return A;
  const std::vector<std::string> &Lines =
      symbolwalk::LinesOf(std::string(QRV_SOURCE_DIR) + "/" + T->File);
  for (int N = 1; N < T->Count; ++N) {
    const int Line = T->Symbols[N].Line;
    if (Line >= 1 && Line <= static_cast<int>(Lines.size()) &&
        Lines[Line - 1].find("XSYMBOL(") != std::string::npos)
      A.insert(N);
  }
  return A;
}

// The transitions of both subtypes, each from a fresh party brought to
// its state, with every answer the checks give the messages they check.
struct Case {
  std::string What;
  bool Outgoing;
  std::function<void()> Bring; // from NullState to the state of the case
  SDL_Integer Result;          // the check's answer for messages of kind Sig
  SDL_Integer Sig;
  bool Other;
  std::function<void()> Send;
  int32_t Seconds = 0;
};
std::vector<Case> Scenarios() {
  auto None = [] {};
  auto Added = [] {
    FromCC(ySigR_z_Q2971Interface_20_add_party_req, With<AddParty>());
    RunReady();
  };
  auto Alerted = [Added] {
    Added();
    FromCC(ySigR_z_Q2971Types_00020P_party_alertingind, With<PAlert>());
    RunReady();
  };
  auto UserAdded = [] {
    FromCC(ySigR_z_Q2971Types_00020S_add_partyind, With<AddParty>());
    RunReady();
  };
  auto First = [] {
    FromCC(ySigR_z_Q2971Types_000201_setupind, With<SetupMsg>());
    RunReady();
  };
  auto Send = [](xSignalIdStruct &S, auto M) { return [&S, M] { FromCC(S, M); }; };
  const auto PAl = Send(ySigR_z_Q2971Types_00020P_party_alertingind, With<PAlert>());
  const auto Ack = Send(ySigR_z_Q2971Types_00020U_add_party_acknowledgeind, With<AddAck>());
  const auto Rej = Send(ySigR_z_Q2971Types_00020W_add_party_rejectind, With<AddRej>());
  const auto Add = Send(ySigR_z_Q2971Types_00020S_add_partyind, With<AddParty>());
  std::vector<Case> Cases = {
      {"setup_req", false, None, OK, 0, true,
       Send(ySigR_z_Q2971Interface_1P_setup_req, With<SetupMsg>())},
      {"add_party_req", false, None, OK, 0, true,
       Send(ySigR_z_Q2971Interface_20_add_party_req, With<AddParty>())},
      {"ALERTINGind", false,
       [] {
         FromCC(ySigR_z_Q2971Interface_1P_setup_req, With<SetupMsg>());
         RunReady();
       },
       OK, 0, true, Send(ySigR_z_Q2971Types_000205_alertingind, With<Alerting>())},
      {"CONNECTind", false,
       [] {
         FromCC(ySigR_z_Q2971Interface_1P_setup_req, With<SetupMsg>());
         RunReady();
       },
       OK, 0, true, Send(ySigR_z_Q2971Types_000207_connectind, With<Connect>())},
      {"T399", false, Added, OK, 0, true, None, yPartyT399},
      {"T399, last", false, Added, OK, 0, false, None, yPartyT399},
      {"T397", false, Alerted, OK, 0, true, None, yPartyT397},
      {"T397, last", false, Alerted, OK, 0, false, None, yPartyT397},
      {"SETUPind", true, None, OK, 0, true,
       Send(ySigR_z_Q2971Types_000201_setupind, With<SetupMsg>())},
      {"alerting_req", true, First, OK, 0, true,
       Send(ySigR_z_Q2971Interface_1R_alerting_req, With<Alerting>())},
      {"connect_req", true, First, OK, 0, true,
       Send(ySigR_z_Q2971Interface_1S_connect_req, With<Connect>())},
      {"release_complete_req", true, First, OK, 0, true,
       Send(ySigR_z_Q2971Interface_1V_release_complete_req, Relc{})},
      {"party_alerting_req", true, UserAdded, OK, 0, true,
       Send(ySigR_z_Q2971Interface_23_party_alerting_req, With<PAlert>())},
      {"add_party_acknowledge_req", true, UserAdded, OK, 0, true,
       Send(ySigR_z_Q2971Interface_22_add_party_acknowledge_req, With<AddAck>())},
      {"add_party_reject_req", true, UserAdded, OK, 0, true,
       Send(ySigR_z_Q2971Interface_21_add_party_reject_req, With<AddRej>())},
      {"add_party_reject_req, last", true, UserAdded, OK, 0, false,
       Send(ySigR_z_Q2971Interface_21_add_party_reject_req, With<AddRej>())},
  };
  // A second cause kept (as a CauseSplitAndOK would keep it): the call's
  // release carries it.
  Cases.push_back({"T399, last, a second cause", false,
                   [Added] {
                     Added();
                     Record()->secondCauseSet = SDL_True;
                     Record()->secondCause = z_Q2971Interface_48U_no102;
                   },
                   OK, 0, false, None, yPartyT399});
  for (SDL_Integer R : {OK, Ignore, StatusAndIgnore, StatusAndOK, ClearCall}) {
    Cases.push_back({"PARTY ALERTING", false, Added, R, PAlertId, true, PAl});
    Cases.push_back({"ADD PARTY ACKNOWLEDGE", false, Added, R, AddAckId, true, Ack});
    Cases.push_back({"ADD PARTY ACKNOWLEDGE, alerted", false, Alerted, R, AddAckId, true, Ack});
    for (bool Other : {true, false})
      Cases.push_back({"ADD PARTY REJECT", false, Added, R, AddRejId, Other, Rej});
  }
  for (SDL_Integer R : {OK, Ignore, StatusAndIgnore, StatusAndOK, ClearCall, ClearParty})
    Cases.push_back({"ADD PARTY", true, None, R, AddId, true, Add});
  return Cases;
}

TEST_F(PartySubtypes, AStopBeforeEverySymbolResumesThereWithTheSameOutcome) {
  const std::vector<Case> Cases = Scenarios();
  std::set<int> ReachedIn, ReachedOut;
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What + ", result " + std::to_string(C.Result) + (C.Other ? "" : ", last"));
    Outcome Plain, Stepped;
    for (bool Stepping : {false, true}) {
      Clear();
      OtherPartyActive = C.Other;
      MakeParty(Er, C.Outgoing);
      C.Bring();
      Answer(C.Result, C.Sig);
      Take();
      const Log Stops = Go(C.Send, C.Seconds, Stepping);
      (Stepping ? Stepped : Plain) = Outcome{Take(), State()};
      for (const std::string &S : Stops) {
        if (S.rfind("In ", 0) == 0) ReachedIn.insert(std::stoi(S.substr(3)));
        if (S.rfind("Out ", 0) == 0) ReachedOut.insert(std::stoi(S.substr(4)));
      }
      if (!Stepping) {
        EXPECT_TRUE(Stops.empty());
      }
      if (Party() != nullptr) {
        FromCC(ySigR_z_Q2971Types_000219_kill_party);
        RunReady();
      }
      RunUntil(After(1000000));
      Take();
    }
    EXPECT_EQ(Stepped, Plain);
  }
  // Every symbol that asks the monitor is stopped at, but for the
  // CauseSplitAndOK branch of ADD PARTY REJECT (58), which the party checks
  // never answer for that message and which stays as the decision lists it.
  for (auto [Type, Reached, Unreached] :
       {std::tuple{&yPrsR_z_Q2971Types_00022D_incomingpartycontrol_pt, &ReachedIn,
                   std::set<int>{58}},
        std::tuple{&yPrsR_z_Q2971Types_00022H_outgoingpartycontrol_pt, &ReachedOut,
                   std::set<int>{}}}) {
    SCOPED_TRACE(Type->Id.Name);
    const std::set<int> A = Asking(*Type);
    ASSERT_FALSE(A.empty());
    std::string Missing;
    for (int N : A)
      if (!Reached->count(N) && !Unreached.count(N)) Missing += " " + std::to_string(N);
    EXPECT_EQ(Missing, "");
    for (int N : Unreached) EXPECT_FALSE(Reached->count(N)) << N;
  }
}

// Every end of a party tells the call control first, and once: party_killed
// is the first signal the call control gets from an ending party, before
// the call's release.
TEST_F(PartySubtypes, EveryEndOfAPartyTellsTheCallControlFirst) {
  int Ends = 0;
  for (const Case &C : Scenarios()) {
    SCOPED_TRACE(C.What + ", result " + std::to_string(C.Result) + (C.Other ? "" : ", last"));
    Clear();
    OtherPartyActive = C.Other;
    MakeParty(Er, C.Outgoing);
    C.Bring();
    Answer(C.Result, C.Sig);
    Take();
    C.Send();
    RunUntil(After(C.Seconds));
    Log ToCC;
    for (const std::string &L : Take())
      if (L.rfind("CC: ", 0) == 0 && L.rfind("CC: asked", 0) != 0) ToCC.push_back(L);
    if (State() != Stopped) {
      EXPECT_EQ(ToCC, Log{});
      FromCC(ySigR_z_Q2971Types_000219_kill_party);
      RunReady();
      continue;
    }
    ++Ends;
    ASSERT_FALSE(ToCC.empty());
    EXPECT_EQ(ToCC[0], Killed);
    EXPECT_EQ(std::count(ToCC.begin(), ToCC.end(), Killed), 1);
  }
  EXPECT_GT(Ends, 0);
}

// ---------------------------------------------------------------------------
// The procedures, the tree and the symbol tables.

TEST_F(PartySubtypes, EachSetRunsItsVersionOfTheVirtualProcedures) {
  MakeParty(Er, false);
  EXPECT_EQ(xVirtualPrd(Party(), &yPrdR_z_Q2971Types_00022I0Q_resettimers),
            &yPrdR_z_Q2971Types_00022D9_resettimers);
  EXPECT_EQ(xVirtualPrd(Party(), &yPrdR_z_Q2971Types_00022I0R_gen2loc),
            &yPrdR_z_Q2971Types_00022DA_gen2loc);
  FromCC(ySigR_z_Q2971Types_000219_kill_party);
  RunReady();
  MakeParty(Er, true);
  EXPECT_EQ(xVirtualPrd(Party(), &yPrdR_z_Q2971Types_00022I0Q_resettimers),
            &yPrdR_z_Q2971Types_00022I0Q_resettimers);
  EXPECT_EQ(xVirtualPrd(Party(), &yPrdR_z_Q2971Types_00022I0R_gen2loc),
            &yPrdR_z_Q2971Types_00022H5_gen2loc);
}

TEST_F(PartySubtypes, TheProcessTypesInThePackageTree) {
  auto Names = [](xPrsIdStruct &P) {
    std::vector<std::string> N;
    for (xIdNode K = P.Id.First; K != nullptr; K = K->Suc) N.push_back(K->Name);
    return N;
  };
  const std::vector<std::string> States = {
      "AddPartyInitiated", "PartyAlertingReceived", "PartyAlertingDelivered", "ActiveState",
      "AddPartyReceived",  "DropPartyInitiated",    "DropPartyReceived",      "*",
      "NullState",         "AddPartyDelivered"};
  std::vector<std::string> In = {"resetTimers", "gen2Loc"};
  In.insert(In.end(), States.begin(), States.end());
  In.insert(In.end(), {"T399", "T397"});
  std::vector<std::string> Out = {"gen2Loc"};
  Out.insert(Out.end(), States.begin(), States.end());
  EXPECT_EQ(Names(yPrsR_z_Q2971Types_00022D_incomingpartycontrol_pt), In);
  EXPECT_EQ(Names(yPrsR_z_Q2971Types_00022H_outgoingpartycontrol_pt), Out);
  for (xPrsIdStruct *P : {&yPrsR_z_Q2971Types_00022D_incomingpartycontrol_pt,
                          &yPrsR_z_Q2971Types_00022H_outgoingpartycontrol_pt})
    EXPECT_EQ(P->Super, &yPrsR_z_Q2971Types_00022I_partycontrol_pt);
  // The incoming party's timers stand before T398 in its input set.
  auto &InSet = yPrsR_z_Q2971Types_00022D_incomingpartycontrol_pt;
  ASSERT_EQ(InSet.SignalSetLength, 28);
  EXPECT_EQ(yPrsR_z_Q2971Types_00022H_outgoingpartycontrol_pt.SignalSetLength, 26);
  std::vector<std::string> Tail;
  for (int I = 23; I < 28; ++I) Tail.push_back(InSet.SignalSet[I]->Id.Name);
  EXPECT_EQ(Tail, (std::vector<std::string>{"ADD_PARTY_REJECTind", "T399", "T397", "T398",
                                            "pCALL_whatPartyState"}));
}

TEST_F(PartySubtypes, SymbolTablesPassTheWalk) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
  // The counts the bodies reach.
  EXPECT_EQ(yPrsR_z_Q2971Types_00022D_incomingpartycontrol_pt.MaxSymbolNumber + 1, 137);
  EXPECT_EQ(yPrsR_z_Q2971Types_00022H_outgoingpartycontrol_pt.MaxSymbolNumber + 1, 57);
}

// ---------------------------------------------------------------------------
// The state table of the family.

// Each (state, input) pair of the family's table, for an instance of each
// subtype: the transition it reaches (the subtype's own entry N as N, the
// super type's as -N) or 0 where the input is discarded. AddPartyDelivered
// takes nothing; each subtype discards the other's inputs everywhere.
TEST_F(PartySubtypes, EachStateAndInputReachesItsTransition) {
  struct Row {
    xSignalIdStruct *Signal;
    std::vector<int> In, Out; // API PAR PAD AS APR DPI DPR Null APD
  };
  const std::vector<int> Never(9, 0);
  const Row Table[] = {
      // What both take from the super type.
      {&ySigR_z_Q2971Types_00020B_releaseind,
       {-28, -28, -28, -28, -28, -28, -28, -28, 0},
       {-28, -28, -28, -28, -28, -28, -28, -28, 0}},
      {&ySigR_z_Q2971Types_00020Y_drop_partyind,
       {-2, -2, -2, -2, -2, -6, 0, 0, 0},
       {-2, -2, -2, -2, -2, -6, 0, 0, 0}},
      {&ySigR_z_Q2971Interface_24_drop_party_req,
       {-1, -1, -1, -1, 0, 0, 0, 0, 0},
       {-1, -1, -1, -1, 0, 0, 0, 0, 0}},
      {&ySigR_z_Q2971Interface_25_drop_party_acknowledge_req,
       {0, 0, 0, 0, 0, 0, -24, 0, 0},
       {0, 0, 0, 0, 0, 0, -24, 0, 0}},
      {&ySigR_z_Q2971Types_000219_kill_party,
       {-33, -33, -33, -33, -33, -33, -33, -33, 0},
       {-33, -33, -33, -33, -33, -33, -33, -33, 0}},
      {&ySigR_z_Q2971Interface_1U_release_req,
       {-25, -25, -25, -25, -26, -25, -25, -25, 0},
       {-25, -25, -25, -25, -26, -25, -25, -25, 0}},
      {&ySigR_z_Q2971Types_00020H_status_enquiryind,
       {-29, -29, -29, -29, -29, -29, -29, -29, 0},
       {-29, -29, -29, -29, -29, -29, -29, -29, 0}},
      {&ySigR_z_Q2971Types_00020F_statusind,
       {-31, -31, -31, -31, -31, -31, -31, -31, 0},
       {-31, -31, -31, -31, -31, -31, -31, -31, 0}},
      {&ySigR_z_Q2971Types_000210_drop_party_acknowledgeind,
       {-10, -10, -10, -10, -10, -14, 0, 0, 0},
       {-10, -10, -10, -10, -10, -14, 0, 0, 0}},
      {&ySigR_z_Q2971Types_00022I_t398,
       {0, 0, 0, 0, 0, -18, 0, 0, 0},
       {0, 0, 0, 0, 0, -18, 0, 0, 0}},
      {&ySigR_pCALL_z_Q2971Types_00022M_whatpartystate,
       {-34, -34, -34, -34, -34, -34, -34, -34, 0},
       {-34, -34, -34, -34, -34, -34, -34, -34, 0}},
      // ADD PARTY REJECT: the incoming party's own while adding, the
      // super type's for a pending drop.
      {&ySigR_z_Q2971Types_00020W_add_party_rejectind,
       {8, 0, 0, 0, 0, -20, 0, 0, 0},
       {0, 0, 0, 0, 0, -20, 0, 0, 0}},
      // The incoming party's own.
      {&ySigR_z_Q2971Interface_1P_setup_req, {0, 0, 0, 0, 0, 0, 0, 1, 0}, Never},
      {&ySigR_z_Q2971Interface_20_add_party_req, {0, 0, 0, 0, 0, 0, 0, 2, 0}, Never},
      {&ySigR_z_Q2971Types_000205_alertingind, {3, 0, 0, 0, 0, 0, 0, 0, 0}, Never},
      {&ySigR_z_Q2971Types_00020P_party_alertingind, {4, 0, 0, 0, 0, 0, 0, 0, 0}, Never},
      {&ySigR_z_Q2971Types_00022D_t399, {6, 0, 0, 0, 0, 0, 0, 0, 0}, Never},
      {&ySigR_z_Q2971Types_000207_connectind, {12, 12, 0, 0, 0, 0, 0, 0, 0}, Never},
      {&ySigR_z_Q2971Types_00020U_add_party_acknowledgeind, {13, 13, 0, 0, 0, 0, 0, 0, 0}, Never},
      {&ySigR_z_Q2971Types_00022D_t397, {0, 15, 0, 0, 0, 0, 0, 0, 0}, Never},
      // The outgoing party's own; in PartyAlertingDelivered it also takes
      // the rejection and the refusal.
      {&ySigR_z_Q2971Types_000201_setupind, Never, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {&ySigR_z_Q2971Types_00020S_add_partyind, Never, {0, 0, 0, 0, 0, 0, 0, 2, 0}},
      {&ySigR_z_Q2971Interface_1R_alerting_req, Never, {0, 0, 0, 0, 4, 0, 0, 0, 0}},
      {&ySigR_z_Q2971Interface_23_party_alerting_req, Never, {0, 0, 0, 0, 5, 0, 0, 0, 0}},
      {&ySigR_z_Q2971Interface_1V_release_complete_req, Never, {0, 0, 6, 0, 6, 0, 0, 0, 0}},
      {&ySigR_z_Q2971Interface_21_add_party_reject_req, Never, {0, 0, 7, 0, 7, 0, 0, 0, 0}},
      {&ySigR_z_Q2971Interface_1S_connect_req, Never, {0, 0, 9, 0, 9, 0, 0, 0, 0}},
      {&ySigR_z_Q2971Interface_22_add_party_acknowledge_req, Never, {0, 0, 10, 0, 10, 0, 0, 0, 0}},
  };
  for (bool Outgoing : {false, true}) {
    MakeParty(Er, Outgoing);
    xPrsNode P = Party();
    ASSERT_NE(P, nullptr);
    const xPAD Own = Outgoing ? yPAD_z_Q2971Types_00022H_outgoingpartycontrol_pt
                              : yPAD_z_Q2971Types_00022D_incomingpartycontrol_pt;
    const int Saved = P->State;
    for (const Row &R : Table) {
      for (int State = 1; State <= 9; ++State) {
        SCOPED_TRACE(std::string(R.Signal->Id.Name) + " in state " + std::to_string(State) +
                     (Outgoing ? ", outgoing" : ", incoming"));
        P->State = State;
        P->RestartAddress = -1;
        P->RestartPAD = nullptr;
        const int Code = xFindInputAction(R.Signal, P, 0);
        int Got = 0;
        if (Code == xActionInput)
          Got = P->RestartPAD == Own ? P->RestartAddress : -P->RestartAddress;
        else
          EXPECT_EQ(Code, xActionDiscard);
        EXPECT_EQ(Got, (Outgoing ? R.Out : R.In)[State - 1]);
      }
    }
    P->State = Saved;
    FromCC(ySigR_z_Q2971Types_000219_kill_party);
    RunReady();
  }
}

} // namespace
