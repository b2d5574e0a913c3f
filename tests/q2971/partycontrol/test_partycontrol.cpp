// The party control: the state table as one table of (state, input)
// pairs, the release and status transitions, the drop-party transitions
// with the drop collision and the ADD PARTY REJECT of a pending drop, the
// party's checks through test purposes of the real manager, T398 through
// the clock seam, the decisions kept as given, the procedures, the package
// tree, the symbol tables and a stop before every symbol.
#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <map>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "monitor/monsysd.h"
#include "q2971/types/partycontrolchecks.h"
#include "tests/q2971/partycontrol/pc_system.h"
#include "tests/support/kernel_run.h"
#include "tests/support/symbol_walk.h"

namespace {

using namespace pctest;
using Log = std::vector<std::string>;
using Drop = z_Q2971Interface_45_drop_partymsg;
using DropAck = z_Q2971Interface_46_drop_party_acknowledgemsg;
using AddRej = z_Q2971Interface_44_add_party_rejectmsg;
using Rel = z_Q2971Interface_3P_releasemsg;
using Status = z_Q2971Interface_3U_statusmsg;
using StatusEnq = z_Q2971Interface_3X_status_enquirymsg;

// The states by number, 0 for a party that has stopped.
enum : int {
  Stopped = 0,
  API = 1,
  PAR = 2,
  PAD = 3,
  AS = 4,
  APR = 5,
  DPI = 6,
  DPR = 7,
  Null = 8,
  // No transition of the party ends here and no signal is taken in it, so a test can get a party
  // into this state just by writing State. EsOf has no entry for it.
  APD = 9
};
// The endpoint state of each state.
SDL_Integer EsOf(int State) {
  // Stopped and APD are missing on purpose of the lookup below: at() throws std::out_of_range for
  // them, so callers must pass one of the eight states listed. The code is not the state's own
  // number, for example PAR is state 2 but reports 4, and AS is state 4 but reports 7.
  static const std::map<int, SDL_Integer> Es = {{API, 1}, {PAR, 4}, {PAD, 3}, {AS, 7},
                                                {APR, 2}, {DPI, 5}, {DPR, 6}, {Null, 0}};
  return Es.at(State);
}
// Literals by their values.
constexpr SDL_Integer P0 = 0, P1 = 1, P5 = 5, P6 = 6, P7 = 7;
constexpr SDL_Integer UN3 = 3, UN4 = 4, UN10 = 10;
// Each value is the literal's position in its sort, not the number in its name: No18 is 3 and
// prints as no18, No31 is 8 and prints as no31. Passing a plain 18 where a cause is wanted would
// name another literal or none.
constexpr SDL_Integer No1 = 0, No18 = 3, No31 = 8, No96 = 24, No99 = 27, No100 = 28;
constexpr SDL_Integer DropId = 15, DropAckId = 16, AddRejId = 14;
constexpr SDL_Integer TrunkB = 1, UserProtocol = 0;
// The numbers of the test purposes, as the first field of a manager entry. They must agree with
// what the party's checks ask the manager for, or an entry is added that no check looks at and the
// result silently stays OK.
constexpr SDL_Integer MandatoryIEMissing = 15, MandatoryIEContentError = 1, IEInstruction = 2,
                      IEActionIndicator = 3, UnrecognizedIE = 10, ImplReturnStatus = 11,
                      OptionalIEContentError = 12;
constexpr SDL_Integer DiscardMsgAndReport = 0, DiscardMsg = 1, ProceedAndReport = 2,
                      IEClearCall = 4;
// The references that nearly every message here carries. They differ from each other, so a swapped
// pair shows in the expected text: the right order prints as (. 7, 5, no18 .).
constexpr SDL_Integer Cr = 7, Er = 5;

// A test purpose switched on for the messages of kind Sig on the user side.
Entry TP(SDL_Integer Ltp, SDL_Integer Sig, SDL_Integer IEAI = DiscardMsg) {
  // Both references are -1, yet the entry has to apply to messages that carry 7 and 5, so these
  // tests rely on -1 standing for any reference. Kind, side and trunk are given exactly, and the
  // trunk is the one CC creates the party with. IEAI matters for the IEActionIndicator entries,
  // whose value picks the result.
  return Entry{Ltp, Loc{-1, -1, UserProtocol, Sig, TrunkB}, SDL_True, IEAI, 0};
}
// Entries add up in the manager: nothing here removes those of an earlier call. A loop that runs
// several cases therefore calls Clear at the end of each, or the next case would be checked under
// both sets.
void SwitchOn(const std::vector<Entry> &Entries) {
  for (const Entry &E : Entries) AddTP(E);
}
// The test purposes that make checkMsg answer R for messages of kind Sig.
std::vector<Entry> Answers(SDL_Integer R, SDL_Integer Sig) {
  // The three results in the middle share their first two entries and differ only in the action
  // indicator: 0 gives StatusAndIgnore, 1 gives Ignore and 4 gives ClearCall. A result without a
  // case, such as 0 for OK, yields an empty list, because with nothing switched on the checks
  // pass.
  switch (R) {
    case z_Q2971Interface_4J3_statusandok: // an optional element's content, reported
      // Both entries are needed. With the content error alone the checks answer OK, as the row
      // "optional content error not reported" of the check table shows; ImplReturnStatus turns
      // that into a report.
      return {TP(OptionalIEContentError, Sig), TP(ImplReturnStatus, Sig)};
    case z_Q2971Interface_4J2_statusandignore: // the action indicator reports
      return {TP(MandatoryIEContentError, Sig), TP(IEInstruction, Sig),
              TP(IEActionIndicator, Sig, DiscardMsgAndReport)};
    case z_Q2971Interface_4J1_ignore:
      return {TP(MandatoryIEContentError, Sig), TP(IEInstruction, Sig),
              TP(IEActionIndicator, Sig, DiscardMsg)};
    case z_Q2971Interface_4J4_clearcall:
      return {TP(MandatoryIEContentError, Sig), TP(IEInstruction, Sig),
              TP(IEActionIndicator, Sig, IEClearCall)};
    case z_Q2971Interface_4J5_causesplitandok: // a mandatory element missing
      // This gives the split result for DROP PARTY only. For DROP PARTY ACKNOWLEDGE and ADD PARTY
      // REJECT the same entry makes the checks answer OK with the message's cause changed to no31,
      // so callers must not expect result 5 for those kinds.
      return {TP(MandatoryIEMissing, Sig)};
    default:
      return {};
  }
}

std::string Msg(SDL_Integer C, SDL_Integer E, const char *Cause) {
  // Builds the value notation of a record of call reference, endpoint reference and cause: Msg(7,
  // 5, "no18") gives (. 7, 5, no18 .). The cause is passed as its literal's name, so a wrong
  // literal in the party fails by name and not by number.
  return "(. " + std::to_string(C) + ", " + std::to_string(E) + ", " + Cause + " .)";
}
std::string LocText(SDL_Integer Sig) {
  // The same five fields, in the same order, that the test party's gen2Loc builds from a message
  // and the party's trunk. Printing goes through the sort, so Sig appears under its literal's
  // name.
  Loc L{Cr, Er, UserProtocol, Sig, TrunkB};
  return Text(&L, &ySrtR_z_Q2971Interface_4H_location);
}
std::string StatusReq(const char *Cause, const char *CS, const char *ES) {
  // The record holds the two references, the cause, the call state and the endpoint state, in that
  // order. StatusReq("no30", "UN4", "P7") gives Coord: STATUSreq((. 7, 5, no30, UN4, P7 .)).
  return "Coord: STATUSreq((. " + std::to_string(Cr) + ", " + std::to_string(Er) + ", " + Cause +
         ", " + CS + ", " + ES + " .))";
}

// The party's timers: "T398@<seconds from now>".
Log Timers() {
  Log T;
  // The queue is a ring closed by its head: the walk starts after the head and ends on reaching it
  // again, so an empty queue gives no rounds.
  for (xSignalNode S = xSysD.TimerQueue->Suc; S != xSysD.TimerQueue; S = S->Suc) {
    // The order of the tests matters. Without a party there is nothing to compare with, and a
    // timer whose receiver is the null PId must be passed over before LocalPId is followed.
    if (Party() != nullptr && !xEq_SDL_PId(&S->Receiver, &xSysD.NullPId) &&
        S->Receiver.LocalPId->PrsP == Party()) {
      // What is listed is the time left, not the time set: T398 set for 40000 and looked at 1000
      // later reads T398@39000. Tests use this to tell a timer that kept running from one that was
      // set again. Only the s part is printed, so a fraction of a second would not show.
      SDL_Duration D = xMinus_SDL_Duration(xTimer(S)->TimerTime, xSysD.Now);
      T.push_back(std::string(S->NameNode->Id.Name) + "@" + std::to_string(D.s));
    }
  }
  return T;
}
// A party that has stopped has no instance to read, so its state is reported as 0. Tests can thus
// compare the state after any transition without first asking whether the party still exists.
int StateNow() { return Party() != nullptr ? Party()->State : Stopped; }

// The signals of the table, each sent as CC sends it.
struct Input {
  const char *Name;
  // A plain function pointer, so a lambda in the table must capture nothing; the rows that need a
  // parameter name a constant such as P0 inside the lambda.
  void (*Send)();
};
// The cause no18 is neither the party's default no1 nor the no31 it puts in on its own when it
// clears the call. The cause in an expected line therefore tells which of them the party used.
const Drop ADrop{Cr, Er, No18};
const DropAck AnAck{Cr, Er, No18};
const AddRej AReject{Cr, Er, No18};
// Each of these senders only puts the signal in the party's port. The caller then runs the system,
// which lets a test queue several signals before the party sees the first.
void SendDropReq() { FromCC(ySigR_z_Q2971Interface_24_drop_party_req, ADrop); }
void SendDrop() { FromCC(ySigR_z_Q2971Types_00020Y_drop_partyind, ADrop); }
void SendDropAck() { FromCC(ySigR_z_Q2971Types_000210_drop_party_acknowledgeind, AnAck); }
void SendAddRej() { FromCC(ySigR_z_Q2971Types_00020W_add_party_rejectind, AReject); }
void SendDropAckReq() { FromCC(ySigR_z_Q2971Interface_25_drop_party_acknowledge_req, AnAck); }
void SendRelease() { FromCC(ySigR_z_Q2971Interface_1U_release_req, Rel{Cr, Er, No18}); }
void SendReleaseInd() { FromCC(ySigR_z_Q2971Types_00020B_releaseind, Rel{Cr, Er, No18}); }
void SendStatusEnq() { FromCC(ySigR_z_Q2971Types_00020H_status_enquiryind, StatusEnq{Cr, Er}); }
// Es is the endpoint state the other side claims for this party; the cause and the call state UN10
// are the same for each report, so a difference in outcome comes from Es.
void SendStatus(SDL_Integer Es) {
  FromCC(ySigR_z_Q2971Types_00020F_statusind, Status{Cr, Er, No18, UN10, Es});
}
void SendKill() { FromCC(ySigR_z_Q2971Types_000219_kill_party); }
// T398 as the clock sends it: set to expire now.
void SendT398() {
  // A duration of zero makes the timer due at the present time, so running until now is enough to
  // deliver it. In a state that does not take T398 this still puts the timer signal in the port,
  // which is how the table shows that it is discarded there.
  xSetTimer(xTimerOf<xTimerRecord<>>(Party(), ySigR_z_Q2971Types_00022I_t398),
            SDL_Duration_Lit(0, 0));
}

// The fixture builds no system of its own. The manager's entries, the doubles' answers, the clock
// and the record of what happened are shared by the whole program, so each test starts by
// resetting what it depends on and ends its party afterwards. The clock is never set back, and
// expectations are therefore written as time left or through After.
class PartyControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xSysD.ErrorPending = 0;
    // The defaults are an active call with other parties on it. A test that wants another answer
    // sets it after this, and since the doubles read the variables when they are asked, it may do
    // so while the party is already waiting for its timer.
    LinkState = UN10;
    OtherPartyActive = true;
    Clear();
  }
  void TearDown() override {
    End();
    Clear();
    // A party's timers go with it when it stops. A timer still queued here would fire during some
    // later test, so the check reports it in the test that left it.
    EXPECT_TRUE(TimersEmpty());
  }
  static void End() {
    if (Party() != nullptr) {
      // kill_party is taken in each state a party gets into by its transitions, so one signal is
      // enough. AddPartyDelivered takes nothing, and a party left there would survive this call.
      SendKill();
      RunReady();
    }
    // Done even when there was no party, since lines from the test purposes or from an ended party
    // may still be in the record.
    Take();
  }
  // A fresh party (the last one ended), placed in State with that state's
  // endpoint state, as its subtype's transitions would leave it; in
  // DropPartyInitiated by its own drop_party_req, so that T398 runs and
  // dropvar and dropmsg hold the DROP PARTY sent. The record is emptied.
  static void Bring(int State) {
    // The steps below use fatal assertions, and these return from Bring alone, not from the test
    // that called it. After a failure here the caller goes on, and its own failures are
    // consequences of the first one.
    End();
    if (State == Stopped) return;
    MakeParty(Er);
    ASSERT_NE(Party(), nullptr);
    ASSERT_EQ(StateNow(), Null);
    if (State == DPI) {
      // State and endpoint state have to be written as a pair, because the party reports es to the
      // other side while its inputs are chosen by State. From ActiveState with P7 the party then
      // takes its own drop request, which starts T398 at the present time with 40000 to go.
      Party()->State = AS;
      Record()->es = P7;
      SendDropReq();
      RunReady();
    } else {
      // Only the state and es are placed; the other variables keep their start values. A test that
      // needs a received message or a second cause in the party has to send it or write it itself.
      Party()->State = State;
      Record()->es = EsOf(State);
    }
    ASSERT_EQ(StateNow(), State);
    Take();
  }
  static Log Run(const std::function<void()> &Send) {
    Send();
    // Running up to the present time also delivers a timer that is due right now, as SendT398 sets
    // it, without moving the clock on to one that is due later.
    RunUntil(xSysD.Now);
    return Take();
  }
};

// ---------------------------------------------------------------------------
// The state table.

TEST_F(PartyControlTest, AFreshPartyIsInNullStateWithTheDefaults) {
  MakeParty(Er);
  ASSERT_NE(Party(), nullptr);
  EXPECT_EQ(StateNow(), Null);
  yPartyControl *V = Record();
  EXPECT_EQ(V->es, P0);
  EXPECT_EQ(V->myer, Er);
  EXPECT_EQ(V->trunknr, TrunkB);
  EXPECT_FALSE(V->sendStatus);
  EXPECT_FALSE(V->secondCauseSet);
  // The flag and the cause are separate: no1 here is just the first literal, and a second cause
  // counts only once secondCauseSet is true.
  EXPECT_EQ(V->secondCause, No1);
  EXPECT_EQ(Text(&V->dropvar, &ySrtR_z_Q2971Interface_45_drop_partymsg), "(. 0, 0, no1 .)");
  // The fields are the message kind, the two references, the call state, the endpoint state, the
  // party state, the cause and the second cause. The check table below prints the same record, and
  // there the last two fields carry the results of a split.
  EXPECT_EQ(Text(&V->outgen, &ySrtR_z_Q2971Interface_3N_genmsg),
            "(. setupid, 0, 0, UN0, P0, party0, no1, no1 .)");
  EXPECT_TRUE(Timers().empty());
}

// Each (state, input) pair reaches the transition the table names, told by
// what the doubles receive and the state it ends in; every other pair is
// discarded: nothing is received and the state stays. The checks pass,
// another party is active and the call is active.
TEST_F(PartyControlTest, EachStateAndInputReachesItsTransition) {
  // What each transition does here, and where it ends (-1: the same state).
  struct Transition {
    Log Does;
    // Kept apart from the real numbers by -1, since 0 already means that the party has stopped.
    int EndsIn;
  };
  const std::string OPA = "CC: asked otherPartyActive(" + std::to_string(Er) + ")";
  const std::string Killed = "CC: party_killed(" + std::to_string(Er) + ")";
  const std::string DropAckInd =
      "AP: drop_party_acknowledge_ind(" + Msg(Cr, Er, "no18") + ", " + LocText(DropAckId) + ")";
  // The keys are the restart addresses of the party's transitions, and 0 stands for no transition
  // at all. The order inside each list is part of the expectation: in transition 6 the access
  // point hears of the drop before CC gets party_killed, in transition 31 after it. The STATUS of
  // transition 29 is a placeholder, because its text depends on the state.
  const std::map<int, Transition> Transitions = {
      {0, {{}, -1}},
      {1, {{"Party: resetTimers", "Coord: DROP_PARTYreq(" + Msg(Cr, Er, "no18") + ")"}, DPI}},
      {2,
       {{"Party: resetTimers", OPA,
         "AP: drop_party_ind(" + Msg(Cr, Er, "no18") + ", " + LocText(DropId) + ")"},
        DPR}},
      {6, {{OPA, DropAckInd, Killed}, Stopped}},
      {10, {{"Party: resetTimers", OPA, DropAckInd, Killed}, Stopped}},
      {14, {{OPA, DropAckInd, Killed}, Stopped}},
      {18,
       {{OPA, "Coord: DROP_PARTY_ACKNOWLEDGEreq(" + Msg(Cr, Er, "no18") + ")", DropAckInd, Killed},
        Stopped}},
      {20, {{OPA, DropAckInd, Killed}, Stopped}},
      {24, {{"Coord: DROP_PARTY_ACKNOWLEDGEreq(" + Msg(Cr, Er, "no18") + ")", Killed}, Stopped}},
      {25, {{Killed, "CC: release_cnf"}, Stopped}},
      {26,
       {{"CC: asked whatLinkState", "Coord: ADD_PARTY_REJECTreq(" + Msg(Cr, Er, "no18") + ")",
         Killed, "CC: release_cnf"},
        Stopped}},
      {28, {{Killed}, Stopped}},
      {29, {{"CC: asked whatLinkState", "STATUS"}, -1}},
      {31,
       {{OPA, Killed,
         "AP: drop_party_acknowledge_ind(" + Msg(Cr, Er, "no31") + ", " + LocText(DropAckId) + ")"},
        Stopped}},
      {33, {{}, Stopped}},
  };
  const std::vector<int> States = {API, PAR, PAD, AS, APR, DPI, DPR, Null};
  struct Row {
    Input In;
    std::vector<int> To; // the transition in each state of States
  };
  // Read a row by position. DROP_PARTYind is 2 in the first five states, 6 in DropPartyInitiated,
  // where the two drops collide, and 0 in DropPartyReceived and NullState, where it is discarded.
  // SETUPind and connect_req are rows of zeros: signals the party knows but takes in none of these
  // states.
  const Row Table[] = {
      {{"drop_party_req", SendDropReq}, {1, 1, 1, 1, 0, 0, 0, 0}},
      {{"DROP_PARTYind", SendDrop}, {2, 2, 2, 2, 2, 6, 0, 0}},
      {{"DROP_PARTY_ACKNOWLEDGEind", SendDropAck}, {10, 10, 10, 10, 10, 14, 0, 0}},
      {{"T398", SendT398}, {0, 0, 0, 0, 0, 18, 0, 0}},
      {{"ADD_PARTY_REJECTind", SendAddRej}, {0, 0, 0, 0, 0, 20, 0, 0}},
      {{"drop_party_acknowledge_req", SendDropAckReq}, {0, 0, 0, 0, 0, 0, 24, 0}},
      {{"release_req", SendRelease}, {25, 25, 25, 25, 26, 25, 25, 25}},
      {{"RELEASEind", SendReleaseInd}, {28, 28, 28, 28, 28, 28, 28, 28}},
      {{"STATUS_ENQUIRYind", SendStatusEnq}, {29, 29, 29, 29, 29, 29, 29, 29}},
      {{"STATUSind P0", [] { SendStatus(P0); }}, {31, 31, 31, 31, 31, 31, 31, 0}},
      {{"kill_party", SendKill}, {33, 33, 33, 33, 33, 33, 33, 33}},
      {{"SETUPind",
        [] {
          FromCC(ySigR_z_Q2971Types_000201_setupind, z_Q2971Interface_3T_setupmsg{Cr, Er, 0});
        }},
       {0, 0, 0, 0, 0, 0, 0, 0}},
      {{"connect_req",
        [] {
          FromCC(ySigR_z_Q2971Interface_1S_connect_req, z_Q2971Interface_3Y_connectmsg{Cr, Er});
        }},
       {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Row &R : Table) {
    for (size_t I = 0; I < States.size(); ++I) {
      const int State = States[I];
      SCOPED_TRACE(std::string(R.In.Name) + " in state " + std::to_string(State));
      // Each pair gets a party of its own, so a transition that ends the party or changes its
      // variables cannot influence the next column.
      Bring(State);
      Log Got = Run(R.In.Send);
      // The STATUS of a STATUS ENQUIRY carries the state's own code.
      for (std::string &L : Got)
        if (L.rfind("Coord: STATUSreq", 0) == 0) L = "STATUS";
      // A number in the table without an entry in Transitions throws here instead of passing
      // unnoticed.
      const Transition &T = Transitions.at(R.To[I]);
      EXPECT_EQ(Got, T.Does);
      EXPECT_EQ(StateNow(), T.EndsIn == -1 ? State : T.EndsIn);
    }
  }
  // STATUSind in NullState reports P0, the party's own: nothing happens.
}

TEST_F(PartyControlTest, AddPartyDeliveredIsDeclaredWithNoInput) {
  EXPECT_STREQ(yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyDelivered.Id.Name,
               "AddPartyDelivered");
  EXPECT_EQ(yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyDelivered.StateNumber, APD);
  Bring(Null);
  // No signal leads here, so the state is written by hand. es stays P0, which does not matter
  // because nothing is answered in this state.
  Party()->State = APD;
  for (auto Send : {SendDropReq, SendDrop, SendRelease, SendReleaseInd, SendStatusEnq, SendKill})
    EXPECT_EQ(Run(Send), Log{});
  EXPECT_EQ(StateNow(), APD);
  // Needed for the clean-up: the loop above has just shown that kill_party is discarded in
  // AddPartyDelivered, so without this line the party would outlive the test and TearDown could
  // not end it.
  Party()->State = Null;
}

// ---------------------------------------------------------------------------
// Release and status.

TEST_F(PartyControlTest, ReleaseReqInDropPartyInitiatedEndsThePartyAndItsTimer) {
  Bring(DPI);
  EXPECT_EQ(Timers(), Log{"T398@40000"});
  EXPECT_EQ(Run(SendRelease), (Log{"CC: party_killed(5)", "CC: release_cnf"}));
  EXPECT_EQ(StateNow(), Stopped);
  // Runs 10000 past the time T398 would have fired. Silence shows that the timer went with the
  // party and was not left to reach nobody.
  RunUntil(After(50000));
  EXPECT_EQ(Take(), Log{});
}

TEST_F(PartyControlTest, ReleaseReqInAddPartyReceivedRejectsThePartyOnlyWhileTheCallStands) {
  const struct {
    // The answer CC gives to whatLinkState. The party rejects the pending add for UN10 and UN4 but
    // not for UN3 or 0; in all four cases it is killed and the release is confirmed.
    SDL_Integer CS;
    bool Rejects;
  } Cases[] = {{UN10, true}, {UN4, true}, {UN3, false}, {0, false}};
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.CS);
    Bring(APR);
    LinkState = C.CS;
    // The RELEASE names another endpoint: the reject carries the party's.
    Log Got = Run([] { FromCC(ySigR_z_Q2971Interface_1U_release_req, Rel{Cr, 9, No18}); });
    // The call state is asked for in each case, so this line is expected even when no reject
    // follows. The reject then sits between the question and party_killed, and release_cnf comes
    // last.
    Log Want = {"CC: asked whatLinkState"};
    if (C.Rejects) Want.push_back("Coord: ADD_PARTY_REJECTreq(" + Msg(Cr, Er, "no18") + ")");
    Want.insert(Want.end(), {"CC: party_killed(5)", "CC: release_cnf"});
    EXPECT_EQ(Got, Want);
    EXPECT_EQ(StateNow(), Stopped);
  }
}

TEST_F(PartyControlTest, StatusEnquiryIsAnsweredWithTheCallStateAndThePartysState) {
  for (int State : {API, PAR, PAD, AS, APR, DPI, DPR, Null}) {
    SCOPED_TRACE(State);
    Bring(State);
    // Not the default UN10, so that the STATUS is seen to carry the answer of whatLinkState. With
    // ActiveState the expected text holds UN4 and P7.
    LinkState = UN4;
    // In DropPartyInitiated this is T398@40000 and in the other states it is empty. Comparing
    // before and after shows that answering an enquiry neither stops nor restarts the pending
    // drop.
    const Log Timers0 = Timers();
    const std::string Es = "P" + std::to_string(EsOf(State));
    EXPECT_EQ(Run(SendStatusEnq),
              (Log{"CC: asked whatLinkState", StatusReq("no30", "UN4", Es.c_str())}));
    EXPECT_EQ(StateNow(), State);
    EXPECT_EQ(Timers(), Timers0);
  }
}

TEST_F(PartyControlTest, StatusIsComparedWithThePartysOwnState) {
  const std::string DropAckNo31 =
      "AP: drop_party_acknowledge_ind(" + Msg(Cr, Er, "no31") + ", " + LocText(DropAckId) + ")";
  // Only a report of P0 has any effect: the other side no longer knows the party, so it ends. A
  // mismatch such as P7 reported to a party in P4 changes nothing, not even while a drop is
  // pending. When P0 hits the last party the call is cleared as well, and the location then names
  // the STATUS message, not the acknowledgement.
  const struct {
    const char *What;
    int State;
    SDL_Integer Reported;
    bool Other;
    Log Want;
    int EndsIn;
  } Cases[] = {
      {"the party's own state", AS, P7, true, {}, AS},
      {"another state", PAR, P7, true, {}, PAR},
      {"another state while dropping", DPI, P1, true, {}, DPI},
      {"another state while dropped", DPR, P7, true, {}, DPR},
      {"P0, others active",
       AS,
       P0,
       true,
       {"CC: asked otherPartyActive(5)", "CC: party_killed(5)", DropAckNo31},
       Stopped},
      {"P0, the last party",
       PAD,
       P0,
       false,
       {"CC: asked otherPartyActive(5)", "CC: party_killed(5)",
        "AP: release_complete_ind((. 7, no31 .), " + LocText(z_Q2971Interface_4E7_statusid) + ")",
        "CC: release_req(" + Msg(Cr, Er, "no31") + ")"},
       Stopped},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.What);
    Bring(C.State);
    OtherPartyActive = C.Other;
    EXPECT_EQ(Run([&] { SendStatus(C.Reported); }), C.Want);
    EXPECT_EQ(StateNow(), C.EndsIn);
  }
}

TEST_F(PartyControlTest, ReleaseIndAndKillEndThePartyInEveryState) {
  for (int State : {API, PAR, PAD, AS, APR, DPI, DPR, Null}) {
    SCOPED_TRACE(State);
    Bring(State);
    // The two ends differ in what CC hears: a RELEASE of the other side is reported with
    // party_killed, while kill_party, which comes from CC itself, ends the party without a word.
    EXPECT_EQ(Run(SendReleaseInd), Log{"CC: party_killed(5)"});
    EXPECT_EQ(StateNow(), Stopped);
    Bring(State);
    EXPECT_EQ(Run(SendKill), Log{});
    EXPECT_EQ(StateNow(), Stopped);
  }
}

TEST_F(PartyControlTest, SignalsQueuedBehindAnEndAreDiscardedUnanswered) {
  Bring(AS);
  SendKill();
  // Both signals are in the port before anything runs. The party stops on the first, and the
  // second is lost with its port: had it been taken, the record would show the question
  // whatLinkState.
  SendStatusEnq();
  RunReady();
  EXPECT_EQ(Take(), Log{});
  EXPECT_EQ(StateNow(), Stopped);
}

TEST_F(PartyControlTest, WhatPartyStateAnswersTheCurrentEndpointState) {
  for (int State : {API, PAR, PAD, AS, APR, DPI, DPR, Null}) {
    SCOPED_TRACE(State);
    Bring(State);
    const Log Timers0 = Timers();
    EXPECT_EQ(AskPartyState(), EsOf(State));
    EXPECT_EQ(StateNow(), State);
    EXPECT_EQ(Timers(), Timers0);
    // The question and its reply are not written to the record, so an empty record means the query
    // made the party send nothing to the doubles.
    EXPECT_EQ(Take(), Log{});
  }
}

// ---------------------------------------------------------------------------
// The drop-party transitions.

TEST_F(PartyControlTest, DropReqSetsT398OnceAndASecondIsDiscarded) {
  Bring(AS);
  EXPECT_EQ(Run(SendDropReq),
            (Log{"Party: resetTimers", "Coord: DROP_PARTYreq(" + Msg(Cr, Er, "no18") + ")"}));
  EXPECT_EQ(Record()->es, P5);
  // Lets 1000 pass between the two requests. A second request that set the timer again would show
  // as T398@40000 below instead of T398@39000.
  RunUntil(After(1000));
  EXPECT_EQ(Timers(), Log{"T398@39000"});
  EXPECT_EQ(Run(SendDropReq), Log{});
  EXPECT_EQ(Timers(), Log{"T398@39000"});
}

TEST_F(PartyControlTest, T398EndsThePendingDrop) {
  const std::string Acked = Msg(Cr, Er, "no18");
  // Another party active: the party acknowledges its own DROP PARTY.
  Bring(DPI);
  // One short of the full time, and nothing may happen yet. The step of 1 that follows reaches
  // 40000 exactly, so the pair fixes the timer's length from both sides.
  RunUntil(After(39999));
  EXPECT_EQ(Take(), Log{});
  RunUntil(After(1));
  EXPECT_EQ(Take(),
            (Log{"CC: asked otherPartyActive(5)", "Coord: DROP_PARTY_ACKNOWLEDGEreq(" + Acked + ")",
                 "AP: drop_party_acknowledge_ind(" + Acked + ", " + LocText(DropAckId) + ")",
                 "CC: party_killed(5)"}));
  EXPECT_EQ(StateNow(), Stopped);
  // The last party: the call is cleared with the DROP PARTY's own cause.
  Bring(DPI);
  // Set after the drop was sent: the party asks otherPartyActive when the timer fires, not when
  // the drop starts, so this late answer is the one that counts.
  OtherPartyActive = false;
  RunUntil(After(40000));
  // The cause is no18, taken from the DROP PARTY the party sent, where the clearing after a
  // received message uses no31. The location names DROP PARTY too, since no other message is
  // involved.
  EXPECT_EQ(Take(), (Log{"CC: asked otherPartyActive(5)", "CC: party_killed(5)",
                         "AP: release_complete_ind((. 7, no18 .), " + LocText(DropId) + ")",
                         "CC: release_req(" + Msg(Cr, Er, "no18") + ")"}));
  EXPECT_EQ(StateNow(), Stopped);
}

TEST_F(PartyControlTest, DropFromTheUserWaitsForTheOtherSidesAcknowledgement) {
  Bring(AS);
  Run(SendDrop);
  EXPECT_EQ(StateNow(), DPR);
  EXPECT_EQ(Record()->es, P6);
  // In contrast to its own drop, the party sets no timer here. It stays in DropPartyReceived until
  // the access point's side acknowledges or the party is ended in some other way.
  EXPECT_TRUE(Timers().empty());
  // The acknowledgement carries no31 while the drop carried no18, so the line sent to the
  // coordination shows that the cause comes from the acknowledgement.
  EXPECT_EQ(Run([] {
              FromCC(ySigR_z_Q2971Interface_25_drop_party_acknowledge_req, DropAck{Cr, Er, No31});
            }),
            (Log{"Coord: DROP_PARTY_ACKNOWLEDGEreq(" + Msg(Cr, Er, "no31") + ")",
                 "CC: party_killed(5)"}));
  EXPECT_EQ(StateNow(), Stopped);
}

// Every end of a party tells the call control first; in the clearing
// sequence party_killed comes before release_req.
TEST_F(PartyControlTest, TheLastPartyDroppedClearsTheCall) {
  const struct {
    const char *What;
    int State;
    std::function<void()> Send;
    // The kind of the message that caused the clearing; the location in the RELEASE COMPLETE names
    // it, so it changes from case to case while the rest of the sequence stays the same.
    SDL_Integer Sig;
    const char *Cause; // of the RELEASE COMPLETE and the RELEASE
  } Cases[] = {
      {"DROP PARTY", AS, SendDrop, DropId, "no31"},
      {"DROP PARTY ACKNOWLEDGE", PAR, SendDropAck, DropAckId, "no31"},
      {"the collision", DPI, SendDrop, DropId, "no31"},
      {"DROP PARTY ACKNOWLEDGE of the pending drop", DPI, SendDropAck, DropAckId, "no31"},
      {"ADD PARTY REJECT of the pending drop", DPI, SendAddRej, AddRejId, "no31"},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.What);
    Bring(C.State);
    OtherPartyActive = false;
    Log Got = Run(C.Send);
    ASSERT_GE(Got.size(), 3u);
    // Cuts off the lines before the clearing sequence: resetTimers and the question to CC from
    // states without a pending drop, but the question alone in DropPartyInitiated, whose
    // transitions do not write resetTimers. The size is asserted first because Got[0] and the
    // erase need those lines to exist.
    Got.erase(Got.begin(), Got.begin() + (Got[0] == "Party: resetTimers" ? 2 : 1));
    EXPECT_EQ(Got, (Log{"CC: party_killed(5)",
                        "AP: release_complete_ind((. 7, " + std::string(C.Cause) + " .), " +
                            LocText(C.Sig) + ")",
                        "CC: release_req(" + Msg(Cr, Er, C.Cause) + ")"}));
    EXPECT_EQ(StateNow(), Stopped);
  }
}

TEST_F(PartyControlTest, TheCollisionAcknowledgesTheReceivedDropToThePartnerOnly) {
  Bring(DPI);
  // The received drop carries no31 and the party's own no18. The acknowledgement shows no31, so it
  // answers the drop that came in. Nothing goes to the coordination, since the other side's drop
  // already crossed the party's own.
  EXPECT_EQ(Run([] {
              FromCC(ySigR_z_Q2971Types_00020Y_drop_partyind, Drop{Cr, Er, No31});
            }),
            (Log{"CC: asked otherPartyActive(5)",
                 "AP: drop_party_acknowledge_ind(" + Msg(Cr, Er, "no31") + ", " +
                     LocText(DropAckId) + ")",
                 "CC: party_killed(5)"}));
  EXPECT_EQ(StateNow(), Stopped);
}

TEST_F(PartyControlTest, AnAddPartyRejectOfAPendingDropAcknowledgesTheDropInHand) {
  Bring(DPI);
  // The reject's cause no96 must not appear anywhere. The acknowledgement carries no18, the cause
  // of the drop this party sent, because it is that drop which is being finished.
  EXPECT_EQ(Run([] {
              FromCC(ySigR_z_Q2971Types_00020W_add_party_rejectind, AddRej{Cr, Er, No96});
            }),
            (Log{"CC: asked otherPartyActive(5)",
                 "AP: drop_party_acknowledge_ind(" + Msg(Cr, Er, "no18") + ", " +
                     LocText(DropAckId) + ")",
                 "CC: party_killed(5)"}));
  // Ignored, the drop stays pending under its timer.
  Bring(DPI);
  // Switched on after Bring, so the entries cannot disturb the way the party got to its pending
  // drop.
  SwitchOn(Answers(z_Q2971Interface_4J1_ignore, AddRejId));
  EXPECT_EQ(Run(SendAddRej), Log{});
  EXPECT_EQ(StateNow(), DPI);
  EXPECT_EQ(Timers(), Log{"T398@40000"});
}

// A message of the user that the checks refuse while the party's own drop
// is pending leaves the drop pending under its timer: ignored, or reported
// with a STATUS of the pending state.
TEST_F(PartyControlTest, ARefusedMessageKeepsTheDropPending) {
  const struct {
    const char *What;
    SDL_Integer Sig;
    std::function<void()> Send;
  } Messages[] = {{"DROP PARTY", DropId, SendDrop},
                  {"DROP PARTY ACKNOWLEDGE", DropAckId, SendDropAck},
                  {"ADD PARTY REJECT", AddRejId, SendAddRej}};
  for (const auto &M : Messages) {
    for (SDL_Integer R : {z_Q2971Interface_4J1_ignore, z_Q2971Interface_4J2_statusandignore}) {
      SCOPED_TRACE(std::string(M.What) + " " + std::to_string(R));
      Bring(DPI);
      // Moves the clock away from the moment T398 was set. A refused message that restarted the
      // timer would then read 40000 instead of the 39900 expected below.
      RunUntil(After(100));
      SwitchOn(Answers(R, M.Sig));
      // An ignored message leaves no trace at all. A reported one is answered with cause no100,
      // for the content error that was switched on, and with P5, so the report shows that the
      // party is still dropping.
      const Log Want = R == z_Q2971Interface_4J1_ignore
                           ? Log{}
                           : Log{"CC: asked whatLinkState", StatusReq("no100", "UN10", "P5")};
      EXPECT_EQ(Run(M.Send), Want);
      EXPECT_EQ(StateNow(), DPI);
      EXPECT_EQ(Timers(), Log{"T398@39900"});
      Clear();
    }
  }
}

// A release_req that arrives while the drop waits for otherPartyActive is
// taken after the drop has ended: the party has stopped, so it is lost.
TEST_F(PartyControlTest, SignalsDuringARemoteCallWaitForTheTransitionsEnd) {
  Bring(AS);
  OtherPartyActive = false;
  // Both signals are queued before the system runs, so the release is already waiting, or arrives,
  // while the party is held in its question to CC.
  SendDrop();
  SendRelease();
  RunReady();
  Log Got = Take();
  // The last line is the party's own release_req to CC, the end of the clearing sequence. The
  // release_req queued to the party would have been answered with release_cnf, and the count of 0
  // below shows that it never was.
  EXPECT_EQ(Got.back(), "CC: release_req(" + Msg(Cr, Er, "no31") + ")");
  EXPECT_EQ(std::count(Got.begin(), Got.end(), "CC: release_cnf"), 0);
  // A release_req queued behind a STATUS ENQUIRY's wait is taken after
  // the STATUS has gone out.
  Bring(AS);
  SendStatusEnq();
  SendRelease();
  RunReady();
  EXPECT_EQ(Take(), (Log{"CC: asked whatLinkState", StatusReq("no30", "UN10", "P7"),
                         "CC: party_killed(5)", "CC: release_cnf"}));
}

// ---------------------------------------------------------------------------
// The checks' answers as the drop-party transitions act on them.

TEST_F(PartyControlTest, TheCheckResultsOfADropParty) {
  const std::string Ind =
      "AP: drop_party_ind(" + Msg(Cr, Er, "no18") + ", " + LocText(DropId) + ")";
  // When the result is StatusAndOK, the STATUS already shows what the drop leads to. With others
  // active it asks for the call state and reports P6, the state being entered; for the last party
  // it reports UN12 and P0 without asking, since the call is being cleared. ClearCall clears the
  // call even with others active, and in AddPartyReceived the pending add is rejected first.
  const struct {
    const char *What;
    int State;
    std::vector<Entry> TPs;
    bool Other;
    Log Want; // after resetTimers and otherPartyActive when they come
    int EndsIn;
  } Cases[] = {
      {"nothing switched on", PAD, {}, true, {Ind}, DPR},
      {"StatusAndOK, others active",
       AS,
       Answers(z_Q2971Interface_4J3_statusandok, DropId),
       true,
       {"CC: asked whatLinkState", StatusReq("no100", "UN10", "P6"), Ind},
       DPR},
      {"StatusAndOK, the last party",
       AS,
       Answers(z_Q2971Interface_4J3_statusandok, DropId),
       false,
       {StatusReq("no100", "UN12", "P0"), "CC: party_killed(5)",
        "AP: release_complete_ind((. 7, no31 .), " + LocText(DropId) + ")",
        "CC: release_req(" + Msg(Cr, Er, "no31") + ")"},
       Stopped},
      {"Ignore", PAD, Answers(z_Q2971Interface_4J1_ignore, DropId), true, {}, PAD},
      {"StatusAndIgnore",
       API,
       Answers(z_Q2971Interface_4J2_statusandignore, DropId),
       true,
       {"CC: asked whatLinkState", StatusReq("no100", "UN10", "P1")},
       API},
      {"ClearCall in AddPartyReceived",
       APR,
       Answers(z_Q2971Interface_4J4_clearcall, DropId),
       true,
       {"Coord: ADD_PARTY_REJECTreq(" + Msg(Cr, Er, "no100") + ")", "CC: party_killed(5)",
        "AP: release_complete_ind((. 7, no100 .), " + LocText(DropId) + ")",
        "CC: release_req(" + Msg(Cr, Er, "no100") + ")"},
       Stopped},
      {"ClearCall in ActiveState",
       AS,
       Answers(z_Q2971Interface_4J4_clearcall, DropId),
       true,
       {"CC: party_killed(5)", "AP: release_complete_ind((. 7, no100 .), " + LocText(DropId) + ")",
        "CC: release_req(" + Msg(Cr, Er, "no100") + ")"},
       Stopped},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.What);
    Bring(C.State);
    SwitchOn(C.TPs);
    OtherPartyActive = C.Other;
    Log Got = Run(SendDrop);
    // Once a drop passes the checks, the party writes resetTimers and asks otherPartyActive. These
    // two lines are taken off so that each Want holds just what the check result changes. The
    // assertion comes before the erase, so the second line is dropped only if it is the expected
    // question.
    if (!Got.empty() && Got[0] == "Party: resetTimers") {
      ASSERT_EQ(Got[1], "CC: asked otherPartyActive(5)");
      Got.erase(Got.begin(), Got.begin() + 2);
    }
    EXPECT_EQ(Got, C.Want);
    EXPECT_EQ(StateNow(), C.EndsIn);
    if (StateNow() == PAD) {
      // Still takes what the state takes.
      EXPECT_EQ(Run(SendReleaseInd), Log{"CC: party_killed(5)"});
    }
    Clear();
  }
}

// The second cause of a DROP PARTY with a missing mandatory element: the
// RELEASE to cc carries it for the last party, the later acknowledgement
// of the other side carries it when others stay. secondCauseSet is never
// cleared.
TEST_F(PartyControlTest, TheSecondCauseOfADropPartyIsKept) {
  Bring(AS);
  SwitchOn(Answers(z_Q2971Interface_4J5_causesplitandok, DropId));
  OtherPartyActive = false;
  // The two causes part here: the access point is told no31, while the RELEASE to CC carries no96,
  // the second cause for the missing element.
  EXPECT_EQ(Run(SendDrop),
            (Log{"Party: resetTimers", "CC: asked otherPartyActive(5)", "CC: party_killed(5)",
                 "AP: release_complete_ind((. 7, no31 .), " + LocText(DropId) + ")",
                 "CC: release_req(" + Msg(Cr, Er, "no96") + ")"}));
  // Bring replaces the party but leaves the manager as it is, so the missing element is still
  // switched on and this party's drop is split as well.
  Bring(AS);
  OtherPartyActive = true;
  Run(SendDrop);
  EXPECT_TRUE(Record()->secondCauseSet);
  EXPECT_EQ(Record()->secondCause, No96);
  EXPECT_EQ(Record()->dropvar.cause, No31);
  // The request itself carries no18. The acknowledgement goes out with no96, so a second cause
  // that was set takes the place of the cause in the request.
  EXPECT_EQ(Run(SendDropAckReq),
            (Log{"Coord: DROP_PARTY_ACKNOWLEDGEreq(" + Msg(Cr, Er, "no96") + ")",
                 "CC: party_killed(5)"}));
  // Kept as given: nothing clears it, so a STATUS reporting P0 for the
  // last party later releases the call with the second cause.
  Bring(AS);
  Run(SendDrop); // the checks still split: DropPartyReceived, the cause saved
  ASSERT_EQ(StateNow(), DPR);
  Clear();
  OtherPartyActive = false;
  // The manager has been cleared, so the STATUS itself causes no split. The no96 in the RELEASE
  // can only come from the drop taken earlier, while the RELEASE COMPLETE keeps the no31 of the
  // STATUS transition.
  EXPECT_EQ(Run([] { SendStatus(P0); }),
            (Log{"CC: asked otherPartyActive(5)", "CC: party_killed(5)",
                 "AP: release_complete_ind((. 7, no31 .), " +
                     LocText(z_Q2971Interface_4E7_statusid) + ")",
                 "CC: release_req(" + Msg(Cr, Er, "no96") + ")"}));
}

// The checks as tables: for each message kind and the switched-on test
// purposes, the result, what outgen holds after (from a known value) and
// the cause of the message variable of the kind.
TEST_F(PartyControlTest, TheChecksFollowTheirTables) {
  struct Case {
    const char *What;
    xPrdIdNode Check;
    SDL_Integer Sig;
    std::vector<Entry> TPs;
    SDL_Integer Result;
    const char *Outgen;
    // The cause afterwards of the variable that belongs to the kind Sig. It starts as no18, so
    // no31 here means that the check replaced it.
    SDL_Integer VarCause;
    bool Conterr = false;
  };
  const xPrdIdNode CheckMsg = &yPrdR_z_Q2971Types_00022I0G_checkmsg;
  const xPrdIdNode N572 = &yPrdR_z_Q2971Types_00022I0N_n_5_7_2;
  // The value outgen is given before each run, with no field at its default. A row that expects it
  // back therefore says that the check wrote nothing there, not that it wrote the defaults.
  const char *Before = "(. statusid, 1, 2, UN3, P3, party1, no3, no13 .)";
  const SDL_Integer OK = 0, Ignore = 1, StatusAndIgnore = 2, StatusAndOK = 3, ClearCall = 4,
                    Split = 5, ClearParty = 8;
  const SDL_Integer PAlert = z_Q2971Interface_4EC_palertid, Add = z_Q2971Interface_4EB_addid;
  // The cause written tells the kind of error: no96 for a missing element, no100 for a content
  // error and no99 for an unrecognised one. DROP PARTY is the kind that splits, with its first
  // cause in the seventh field and the error's cause in the eighth. When n_5_7_2 splits, it writes
  // the eighth field alone: no13 becomes no99 and the rest of the record stays.
  const Case Cases[] = {
      {"nothing switched on", CheckMsg, DropId, {}, OK, Before, No18},
      {"missing, DROP PARTY ACKNOWLEDGE",
       CheckMsg,
       DropAckId,
       {TP(MandatoryIEMissing, DropAckId)},
       OK,
       Before,
       No31},
      {"missing, ADD PARTY REJECT",
       CheckMsg,
       AddRejId,
       {TP(MandatoryIEMissing, AddRejId)},
       OK,
       Before,
       No31},
      {"missing, ADD PARTY",
       CheckMsg,
       Add,
       {TP(MandatoryIEMissing, Add)},
       ClearParty,
       "(. addid, 7, 5, UN0, P0, party0, no96, no1 .)",
       No18},
      {"missing, DROP PARTY",
       CheckMsg,
       DropId,
       {TP(MandatoryIEMissing, DropId)},
       Split,
       "(. dropid, 7, 5, UN0, P0, party0, no31, no96 .)",
       No31},
      {"missing, PARTY ALERTING",
       CheckMsg,
       PAlert,
       {TP(MandatoryIEMissing, PAlert)},
       StatusAndIgnore,
       "(. palertid, 7, 5, UN0, P0, party0, no96, no1 .)",
       No18},
      {"content error, DROP PARTY",
       CheckMsg,
       DropId,
       {TP(MandatoryIEContentError, DropId)},
       Split,
       "(. dropid, 7, 5, UN0, P0, party0, no31, no100 .)",
       No31},
      {"content error, ADD PARTY",
       CheckMsg,
       Add,
       {TP(MandatoryIEContentError, Add)},
       ClearParty,
       "(. addid, 7, 5, UN0, P0, party0, no100, no1 .)",
       No18},
      {"content error, DROP PARTY ACKNOWLEDGE",
       CheckMsg,
       DropAckId,
       {TP(MandatoryIEContentError, DropAckId)},
       OK,
       Before,
       No31},
      {"content error, PARTY ALERTING",
       CheckMsg,
       PAlert,
       {TP(MandatoryIEContentError, PAlert)},
       StatusAndIgnore,
       "(. palertid, 7, 5, UN0, P0, party0, no100, no1 .)",
       No18},
      {"content error, instruction significant, no indicator entry",
       CheckMsg,
       DropAckId,
       {TP(MandatoryIEContentError, DropAckId), TP(IEInstruction, DropAckId)},
       ClearCall,
       "(. dropackid, 7, 5, UN0, P0, party0, no96, no1 .)",
       No18},
      {"unrecognised, DROP PARTY",
       CheckMsg,
       DropId,
       {TP(UnrecognizedIE, DropId)},
       Split,
       "(. dropid, 7, 5, UN0, P0, party0, no18, no99 .)",
       No18},
      {"unrecognised, ADD PARTY REJECT",
       CheckMsg,
       AddRejId,
       {TP(UnrecognizedIE, AddRejId), TP(ImplReturnStatus, AddRejId)},
       OK,
       Before,
       No18},
      {"unrecognised, PARTY ALERTING, reported",
       CheckMsg,
       PAlert,
       {TP(UnrecognizedIE, PAlert), TP(ImplReturnStatus, PAlert)},
       StatusAndOK,
       "(. palertid, 7, 5, UN0, P0, party0, no99, no1 .)",
       No18},
      {"unrecognised, PARTY ALERTING, not reported",
       CheckMsg,
       PAlert,
       {TP(UnrecognizedIE, PAlert)},
       OK,
       Before,
       No18},
      {"optional content error reported",
       CheckMsg,
       DropAckId,
       {TP(OptionalIEContentError, DropAckId), TP(ImplReturnStatus, DropAckId)},
       StatusAndOK,
       "(. dropackid, 7, 5, UN0, P0, party0, no100, no1 .)",
       No18},
      {"optional content error not reported",
       CheckMsg,
       DropAckId,
       {TP(OptionalIEContentError, DropAckId)},
       OK,
       Before,
       No18},
      {"indicator proceed and report, DROP PARTY",
       N572,
       DropId,
       {TP(IEActionIndicator, DropId, ProceedAndReport)},
       Split,
       "(. statusid, 1, 2, UN3, P3, party1, no3, no99 .)",
       No18,
       true},
      {"indicator proceed and report, content error",
       N572,
       PAlert,
       {TP(IEActionIndicator, PAlert, ProceedAndReport)},
       StatusAndOK,
       "(. palertid, 7, 5, UN0, P0, party0, no100, no1 .)",
       No18,
       true},
      {"indicator proceed and report, unrecognised",
       N572,
       PAlert,
       {TP(IEActionIndicator, PAlert, ProceedAndReport)},
       StatusAndOK,
       "(. palertid, 7, 5, UN0, P0, party0, no99, no1 .)",
       No18,
       false},
      {"indicator proceed and report, ADD PARTY REJECT",
       N572,
       AddRejId,
       {TP(IEActionIndicator, AddRejId, ProceedAndReport)},
       OK,
       Before,
       No18,
       true},
      {"indicator proceed and report, mandatory content error, SETUP",
       N572,
       z_Q2971Interface_4E0_setupid,
       {TP(IEActionIndicator, z_Q2971Interface_4E0_setupid, ProceedAndReport),
        TP(MandatoryIEContentError, z_Q2971Interface_4E0_setupid)},
       ClearCall,
       "(. setupid, 7, 5, UN0, P0, party0, no100, no1 .)",
       No18,
       true},
      {"indicator discard and report",
       N572,
       DropAckId,
       {TP(IEActionIndicator, DropAckId, DiscardMsgAndReport)},
       StatusAndIgnore,
       "(. dropackid, 7, 5, UN0, P0, party0, no99, no1 .)",
       No18,
       false},
      {"indicator discard",
       N572,
       DropId,
       {TP(IEActionIndicator, DropId, DiscardMsg)},
       Ignore,
       Before,
       No18,
       true},
      {"indicator clear call",
       N572,
       DropId,
       {TP(IEActionIndicator, DropId, IEClearCall)},
       ClearCall,
       "(. dropid, 7, 5, UN0, P0, party0, no100, no1 .)",
       No18,
       true},
      {"no indicator entry", N572, DropId, {}, OK, Before, No18, true},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    SwitchOn(C.TPs);
    // The Checker is not created anew for each case, so its record still holds what the last check
    // left. The four assignments below put it back to known values.
    yPartyControl *V = CheckerRecord();
    // The last two values, 1 and 2, print as no3 and no13. The text must stay equal to Before;
    // change one and the other has to follow.
    V->outgen = Gen{z_Q2971Interface_4E7_statusid, 1, 2, UN3, 3, 1, 1, 2};
    V->dropvar = Drop{Cr, Er, No18};
    V->dropackvar = DropAck{Cr, Er, No18};
    V->addrejvar = AddRej{Cr, Er, No18};
    const Gen G{C.Sig, Cr, Er, 0, 0, 0, No18, 0};
    EXPECT_EQ(RunCheck(C.Check, G, C.Conterr), C.Result);
    EXPECT_EQ(Text(&V->outgen, &ySrtR_z_Q2971Interface_3N_genmsg), C.Outgen);
    // Kinds without a variable of their own among these three, such as ADD PARTY or PARTY
    // ALERTING, fall through to dropvar. Their rows expect no18, which then shows that the check
    // left the DROP PARTY variable alone.
    const SDL_Integer VarCause = C.Sig == DropAckId  ? V->dropackvar.cause
                                 : C.Sig == AddRejId ? V->addrejvar.cause
                                                     : V->dropvar.cause;
    EXPECT_EQ(VarCause, C.VarCause);
    Clear();
  }
}

// ---------------------------------------------------------------------------
// The ends of a party.

// Every end of a party but kill_party tells cc with one party_killed, the
// first of the signals cc gets from the ending (release_cnf and the
// clearing sequence's release_req come after it).
TEST_F(PartyControlTest, EveryEndOfAPartyTellsTheCallControlFirst) {
  const struct {
    const char *What;
    int State;
    std::vector<Entry> TPs;
    bool Other;
    // For T398 this function moves the clock itself. The lines written meanwhile stay in the
    // record until Run takes them, so they are still counted.
    std::function<void()> Send;
  } Cases[] = {
      {"DROP PARTY ACKNOWLEDGE", AS, {}, true, SendDropAck},
      {"DROP PARTY ACKNOWLEDGE, last", AS, {}, false, SendDropAck},
      {"DROP PARTY, last", PAR, {}, false, SendDrop},
      {"DROP PARTY, ClearCall", APR, Answers(z_Q2971Interface_4J4_clearcall, DropId), true,
       SendDrop},
      {"collision", DPI, {}, true, SendDrop},
      {"collision, last", DPI, {}, false, SendDrop},
      {"acknowledged drop", DPI, {}, true, SendDropAck},
      {"ADD PARTY REJECT", DPI, {}, true, SendAddRej},
      {"ADD PARTY REJECT, ClearCall", DPI, Answers(z_Q2971Interface_4J4_clearcall, AddRejId), true,
       SendAddRej},
      {"T398", DPI, {}, true, [] { RunUntil(After(40000)); }},
      {"T398, last", DPI, {}, false, [] { RunUntil(After(40000)); }},
      {"drop_party_acknowledge_req", DPR, {}, true, SendDropAckReq},
      {"release_req", PAD, {}, true, SendRelease},
      {"release_req while adding", APR, {}, true, SendRelease},
      {"RELEASEind", API, {}, true, SendReleaseInd},
      {"STATUS P0", AS, {}, true, [] { SendStatus(P0); }},
      {"STATUS P0, last", AS, {}, false, [] { SendStatus(P0); }},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.What);
    Bring(C.State);
    SwitchOn(C.TPs);
    OtherPartyActive = C.Other;
    // Keeps the signals CC received and leaves out the questions it answered. otherPartyActive is
    // asked before party_killed in several of these ends and would otherwise stand first.
    Log ToCC;
    for (const std::string &L : Run(C.Send))
      if (L.rfind("CC: ", 0) == 0 && L.rfind("CC: asked", 0) != 0) ToCC.push_back(L);
    EXPECT_EQ(StateNow(), Stopped);
    // Must be fatal, because the next line reads the first element.
    ASSERT_FALSE(ToCC.empty());
    EXPECT_EQ(ToCC[0], "CC: party_killed(5)");
    EXPECT_EQ(std::count(ToCC.begin(), ToCC.end(), "CC: party_killed(5)"), 1);
    Clear();
  }
}

// ---------------------------------------------------------------------------
// A stop before every symbol.

struct Outcome {
  Log All;
  int State;
  // Needs C++20. Log lines and state are compared together, so two runs agree only if the doubles
  // saw the same signals in the same order and the party ended in the same state.
  bool operator==(const Outcome &) const = default;
};
// GoogleTest finds this function by its name and argument type and prints both outcomes readably
// when they differ.
void PrintTo(const Outcome &O, std::ostream *Out) {
  *Out << "state " << O.State << ":";
  for (const std::string &L : O.All) *Out << " [" << L << "]";
}

// Runs what Send sent, with a stop before every symbol when Stepping: the
// party's stops in its own body and procedures, "unit symbol", each
// resumed where it stopped.
Log Go(const std::function<void()> &Send, bool Stepping) {
  Log Stops;
  // Taken before anything is sent and kept for the whole run. Timers due later, such as the T398
  // that a drop request sets 40000 ahead, stay in the queue and do not keep the loop going.
  const SDL_Time Until = xSysD.Now;
  Send();
  xMonD.StepSymbolCount = Stepping ? 1 : 0;
  // Looks at the first timer in the queue alone. A timer set to expire now is not in the ready
  // queue yet, so without this the loop would end before T398 is delivered.
  auto Due = [&] {
    return !TimersEmpty() && xLE_SDL_Time(xTimer(xSysD.TimerQueue->Suc)->TimerTime, Until);
  };
  // The bound keeps a party that never gets past a stop from hanging the program. Such a run ends
  // with an unfinished outcome, and the comparison with the plain run then fails.
  for (int Steps = 0; Steps < 100000 && (!ReadyEmpty() || Due()); ++Steps) {
    xSchedulerStep(Until);
    xPrsNode P = Party();
    // No stop to note if the party does not exist yet, has ended, or is between transitions. In a
    // run without stepping each transition finishes inside its step, so this is taken each time
    // and the list stays empty.
    if (P == nullptr || !P->InTransition) continue;
    xPrdNode F = xInnermostPrd(P);
    // Inside a procedure the innermost frame tells where the party stands, for example checkMsg
    // with its address; in the body it is "Party " and the address. The caller relies on that
    // exact prefix to pick out the body's stops.
    const std::string Stop =
        F != nullptr ? std::string(F->NameNode->Id.Name) + " " + std::to_string(F->RestartAddress)
                     : "Party " + std::to_string(P->RestartAddress);
    // While another process takes a step the party stands where it was, so the same place would be
    // seen again; only a change of place is noted.
    if (Stops.empty() || Stops.back() != Stop) Stops.push_back(Stop);
  }
  // Stepping is a setting of the monitor, not of this run. Left on, it would also stop the party
  // in the next Bring and in TearDown.
  xMonD.StepSymbolCount = 0;
  return Stops;
}

TEST_F(PartyControlTest, AStopBeforeEverySymbolResumesThereWithTheSameOutcome) {
  struct Case {
    std::string What;
    int State;
    std::vector<Entry> TPs;
    bool Other;
    std::function<void()> Send;
  };
  std::vector<Case> Cases;
  // The five transitions that check a message, with every result the
  // checks give them, for the last party and with others active.
  const struct {
    const char *What;
    int State;
    SDL_Integer Sig;
    std::function<void()> Send;
  } Checked[] = {{"DROP PARTY", AS, DropId, SendDrop},
                 {"DROP PARTY while adding", APR, DropId, SendDrop},
                 {"collision", DPI, DropId, SendDrop},
                 {"DROP PARTY ACKNOWLEDGE", AS, DropAckId, SendDropAck},
                 {"DROP PARTY ACKNOWLEDGE while adding", APR, DropAckId, SendDropAck},
                 {"acknowledged drop", DPI, DropAckId, SendDropAck},
                 {"ADD PARTY REJECT", DPI, AddRejId, SendAddRej}};
  // A second cause saved before: the clearing sequence's RELEASE carries it.
  auto WithSecondCause = [](std::function<void()> Send) {
    // Send is captured by value because the parameter is gone when the returned function runs. The
    // record is fetched at that time too, after Bring has made the party, since the instance does
    // not exist while the table is built.
    return [Send] {
      Record()->secondCauseSet = SDL_True;
      Record()->secondCause = No96;
      Send();
    };
  };
  for (const auto &M : Checked)
    for (SDL_Integer R : {0, 1, 2, 3, 4, 5}) {
      // Skipped for the other kinds because the missing element gives them the result OK, not a
      // split. That leaves 3 drop rows with 6 results and 4 other rows with 5, each with and
      // without other parties: 36 + 40 = 76 cases.
      if (R == z_Q2971Interface_4J5_causesplitandok && M.Sig != DropId) continue;
      for (bool Other : {true, false})
        Cases.push_back({std::string(M.What) + ", result " + std::to_string(R) +
                             (Other ? "" : ", last, a second cause"),
                         M.State, Answers(R, M.Sig), Other,
                         Other ? M.Send : WithSecondCause(M.Send)});
    }
  // The transitions without a message check, one or two cases for each branch. "start" begins
  // without a party and only queues the request at CC, so that the start transition itself is run
  // step by step.
  const Case Others[] = {
      {"start", Stopped, {}, true, [] { PostMakeParty(Er); }},
      {"drop_party_req", AS, {}, true, SendDropReq},
      {"T398", DPI, {}, true, SendT398},
      {"T398, last, a second cause", DPI, {}, false, WithSecondCause(SendT398)},
      {"drop_party_acknowledge_req", DPR, {}, true, SendDropAckReq},
      {"drop_party_acknowledge_req, a second cause",
       DPR,
       {},
       true,
       WithSecondCause(SendDropAckReq)},
      {"release_req", AS, {}, true, SendRelease},
      {"release_req while adding", APR, {}, true, SendRelease},
      {"release_req while adding, the call not active",
       APR,
       {},
       true,
       [] {
         // Set inside Send because the loop below puts LinkState back to UN10 for each run just
         // before it.
         LinkState = UN3;
         SendRelease();
       }},
      {"RELEASEind", AS, {}, true, SendReleaseInd},
      {"STATUS ENQUIRY", PAD, {}, true, SendStatusEnq},
      {"STATUS, the same", AS, {}, true, [] { SendStatus(P7); }},
      {"STATUS, another", AS, {}, true, [] { SendStatus(P1); }},
      {"STATUS P0", AS, {}, true, [] { SendStatus(P0); }},
      {"STATUS P0, last, a second cause", AS, {}, false, WithSecondCause([] { SendStatus(P0); })},
      {"kill_party", AS, {}, true, SendKill},
      {"whatPartyState", AS, {}, true, PostAskPartyState},
  };
  Cases.insert(Cases.end(), std::begin(Others), std::end(Others));
  std::set<int> Reached;
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Outcome Plain, Stepped;
    // The plain run comes first and is the reference. Both start from a party freshly made by
    // Bring with the same entries and answers, so a difference can only come from stopping and
    // resuming.
    for (bool Stepping : {false, true}) {
      Bring(C.State);
      SwitchOn(C.TPs);
      OtherPartyActive = C.Other;
      LinkState = UN10;
      Take();
      const Log Stops = Go(C.Send, Stepping);
      (Stepping ? Stepped : Plain) = Outcome{Take(), StateNow()};
      if (Stepping) {
        EXPECT_FALSE(Stops.empty());
        // Collects the body's addresses over all cases; "Party 25" gives 25, as the prefix is six
        // characters long. Stops inside procedures are left out, since the table read below is
        // that of the body.
        for (const std::string &S : Stops)
          if (S.rfind("Party ", 0) == 0) Reached.insert(std::stoi(S.substr(6)));
      } else {
        EXPECT_TRUE(Stops.empty());
      }
      Clear();
    }
    EXPECT_EQ(Stepped, Plain);
  }
  // Every symbol of the body that asks the monitor (the lines that write
  // XSYMBOL; not the entries, the waits or the points where a call
  // resumes) is stopped at.
  const xUnitSymbols *T = xSymbolsOf(&yPrsR_z_Q2971Types_00022I_partycontrol_pt.Id);
  ASSERT_NE(T, nullptr);
  // The source text itself is read, from the file the symbol table names, so the test needs the
  // source tree at QRV_SOURCE_DIR when it runs.
  const std::vector<std::string> &Lines =
      symbolwalk::LinesOf(std::string(QRV_SOURCE_DIR) + "/" + T->File);
  std::set<int> Asking;
  // Symbols are looked up by number and then by the line they are written on. Line numbers count
  // from 1 and the vector from 0, hence Line - 1, and a symbol with no usable line is passed over.
  for (int N = 1; N < T->Count; ++N) {
    const int Line = T->Symbols[N].Line;
    if (Line >= 1 && Line <= static_cast<int>(Lines.size()) &&
        Lines[Line - 1].find("XSYMBOL(") != std::string::npos)
      Asking.insert(N);
  }
  // Collects the numbers before comparing, so one failure lists each symbol that no case stopped
  // at. A new branch in the party's body shows up here until a case is added that runs it.
  std::string Missing;
  for (int N : Asking)
    if (!Reached.count(N)) Missing += " " + std::to_string(N);
  EXPECT_EQ(Missing, "");
  // The other direction: a stop at an address that does not ask the monitor would mean the party
  // halted where it has no symbol to halt at.
  for (int N : Reached) EXPECT_TRUE(Asking.count(N)) << N;
}

// ---------------------------------------------------------------------------
// The procedures and the tree.

TEST_F(PartyControlTest, TheVirtualProceduresRunTheSetsVersions) {
  // SetUp leaves no party, so the comma expression makes one first and then yields it. The name is
  // the same for the type's procedure and the set's version, which is why the next check compares
  // the nodes themselves.
  EXPECT_EQ(xVirtualPrd(Party() != nullptr ? Party() : (MakeParty(Er), Party()),
                        &yPrdR_z_Q2971Types_00022I0R_gen2loc)
                ->Id.Name,
            std::string("gen2Loc"));
  EXPECT_NE(xVirtualPrd(Party(), &yPrdR_z_Q2971Types_00022I0R_gen2loc),
            &yPrdR_z_Q2971Types_00022I0R_gen2loc);
  EXPECT_NE(xVirtualPrd(Party(), &yPrdR_z_Q2971Types_00022I0Q_resettimers),
            &yPrdR_z_Q2971Types_00022I0Q_resettimers);
  // The type's own table: resetTimers in slot 0, gen2Loc in slot 1.
  ASSERT_NE(yPrsR_z_Q2971Types_00022I_partycontrol_pt.VirtPrdList, nullptr);
  // A version is found by its slot in this table, so the order is fixed: a subtype's table has to
  // use the same two positions.
  EXPECT_EQ(yPrsR_z_Q2971Types_00022I_partycontrol_pt.VirtPrdList[0],
            &yPrdR_z_Q2971Types_00022I0Q_resettimers);
  EXPECT_EQ(yPrsR_z_Q2971Types_00022I_partycontrol_pt.VirtPrdList[1],
            &yPrdR_z_Q2971Types_00022I0R_gen2loc);
}

// The type's own gen2Loc, which each subtype redefines, reads nothing of
// gen: the Location default for every message.
TEST_F(PartyControlTest, TheDefaultGen2LocIsTheLocationDefault) {
  for (SDL_Integer Sig : {DropId, DropAckId, AddRejId}) {
    SCOPED_TRACE(Sig);
    // Chosen so that each field differs from the default. A field the procedure failed to write
    // would keep its value and show in the text.
    Loc L{1, 2, 3, 4, 3};
    // The procedure is run by hand, without a party: its frame is taken, the parameter filled in
    // and the result pointed at L, which has to live until the run has ended.
    auto *F = xGetPrdOf<xQLocFrame>(&yPrdR_z_Q2971Types_00022I0R_gen2loc);
    F->gen = Gen{Sig, Cr, Er, UN10, P7, 1, No31, No96};
    F->Result = &L;
    xRunToEnd(&F->Head);
    EXPECT_EQ(Text(&L, &ySrtR_z_Q2971Interface_4H_location),
              "(. 0, 0, User_Protocol, setupid, trunkA .)");
  }
}

TEST_F(PartyControlTest, TheProcessTypeInThePackageTree) {
  std::vector<std::string> Names;
  // Follows the names in the order they hang under the type. The expected list is therefore
  // sensitive to order as well as to names: parameters and procedures come first, then the states,
  // the timer and the variables.
  for (xIdNode K = yPrsR_z_Q2971Types_00022I_partycontrol_pt.Id.First; K != nullptr; K = K->Suc)
    Names.push_back(K->Name);
  EXPECT_EQ(Names, (std::vector<std::string>{"trunknr",
                                             "partner",
                                             "Coord",
                                             "cc",
                                             "myer",
                                             "whatPartyState",
                                             "checkMsg",
                                             "pn_9_5_7",
                                             "pn_9_5_7_1",
                                             "pn_9_5_7_2",
                                             "pn_9_5_8",
                                             "pn_9_5_8_1",
                                             "pn_9_5_8_2",
                                             "n_5_7_2",
                                             "destroySelf",
                                             "pn_9_5",
                                             "resetTimers",
                                             "gen2Loc",
                                             "AddPartyInitiated",
                                             "PartyAlertingReceived",
                                             "PartyAlertingDelivered",
                                             "ActiveState",
                                             "AddPartyReceived",
                                             "DropPartyInitiated",
                                             "DropPartyReceived",
                                             "*",
                                             "NullState",
                                             "AddPartyDelivered",
                                             "T398",
                                             "es",
                                             "mycr",
                                             "secondCauseSet",
                                             "secondCause",
                                             "setupvar",
                                             "alertvar",
                                             "relvar",
                                             "relcvar",
                                             "convar",
                                             "addvar",
                                             "dropvar",
                                             "palertvar",
                                             "addackvar",
                                             "addrejvar",
                                             "dropackvar",
                                             "statusvar",
                                             "statusenqvar",
                                             "outgen",
                                             "dropmsg",
                                             "sendStatus"}));
  EXPECT_EQ(yPrsR_z_Q2971Types_00022I_partycontrol_pt.Super, nullptr);
  EXPECT_EQ(yPrsR_z_Q2971Types_00022I_partycontrol_pt.SignalSetLength, 26);
}

// The restart addresses: each transition's entry, then the places where
// its remote calls resume, 1 to 34; the release and status transitions at
// 25, 26, 28, 29, 31, 33 and 34, their waits at 27, 30 and 32.
TEST_F(PartyControlTest, TheRestartAddressesOfTheTransitionsAndTheirWaits) {
  // The addresses where the party goes on after the reply to a remote call. With these 19 and
  // address 34, the query whatPartyState, taken away from 34, there remain 14 inputs, the same
  // numbers that serve as keys in the table of transitions.
  const std::set<int> Waits = {3,  4,  5,  7,  8,  9,  11, 12, 13, 15,
                               16, 17, 19, 21, 22, 23, 27, 30, 32};
  for (int N = 1; N <= 34; ++N) {
    SCOPED_TRACE(N);
    // Starts at a value that is no symbol kind, so an address for which the lookup sets nothing
    // fails the comparison.
    int Kind = -1;
    xSymbolRefOf(&yPrsR_z_Q2971Types_00022I_partycontrol_pt.Id, N, &Kind);
    EXPECT_EQ(Kind, Waits.count(N) ? xsk_PREPLY_INPUT : N == 34 ? xsk_PCALL_INPUT : xsk_INPUT);
  }
}

TEST_F(PartyControlTest, SymbolTablesPassTheWalk) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
  // The count the body reaches (the diagram's count is 310).
  EXPECT_EQ(yPrsR_z_Q2971Types_00022I_partycontrol_pt.MaxSymbolNumber + 1, 381);
}

} // namespace
