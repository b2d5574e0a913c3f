// The restart process: outgoing restarts (acknowledged, repeated on T316,
// given up), incoming restarts (accepted, refused, T317), the checks'
// answers through test purposes of the real manager, STATUS of the global
// call reference, reset_calls, whatRestartState in every state, the
// signals a state loses, the Location of the reports, the symbol tables,
// and a stop before every symbol of its own units.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "monitor/monsysd.h"
#include "tests/q2971/iorestart/ior_system.h"
#include "tests/support/kernel_run.h"
#include "tests/support/symbol_walk.h"

namespace {

using namespace iortest;
using Log = std::vector<std::string>;

// Literals by their values.
constexpr SDL_Integer NetworkProtocol = 4, UserProtocol = 0;
// The numbers are the stored words of the literals, so they can be put straight into locations and
// compared with the variables of the process.
constexpr SDL_Integer RestId = 9, RestAckId = 10, StatusId = 7;
constexpr SDL_Integer TrunkA = 0, TrunkB = 1, TrunkC = 2, TrunkD = 3;
constexpr SDL_Integer UN0 = 0, UN10 = 10, REST0 = 14, REST1 = 15, REST2 = 16;
// LocalTestPurpose, ieai_ie and msgai_ie.
constexpr SDL_Integer MandatoryIEMissing = 15, MandatoryIEContentError = 1, IEInstruction = 2,
                      IEActionIndicator = 3, UnrecognizedIE = 10, ImplReturnStatus = 11,
                      MSGInstruction = 17, MSGActionIndicator = 19, Cause97 = 18;
constexpr SDL_Integer DiscardMsg = 1, IEClearCall = 4;
constexpr SDL_Integer MsgDiscard = 1, MsgClearCall = 2;

// The unit is seconds. Both timers run equally long, so one constant and one default of Expire
// serve for both.
constexpr int32_t T316T317 = 300000;

// The values are compared directly with the State of the process. 0 is no state of it and stands
// for no process, in Bring as well as in Outcome.
enum { NoProcess = 0, NullState = 1, RestartRequest = 2, RESTART = 3 };

// A test purpose switched on for the messages of kind Sig on the network
// side, any call reference and trunk.
Entry TP(SDL_Integer Ltp, SDL_Integer Sig, SDL_Integer IEAI = DiscardMsg,
         SDL_Integer MsgAI = MsgDiscard, SDL_Integer Side = NetworkProtocol) {
  // The two -1 match any call reference. The trunk is written as A because the checks do not
  // compare it, which a test below shows with a process on trunk D.
  return Entry{Ltp, Loc{-1, -1, Side, Sig, TrunkA}, SDL_True, IEAI, MsgAI};
}
// The test purposes that make checkMsg answer R for messages of kind Sig.
std::vector<Entry> CheckAnswers(SDL_Integer R, SDL_Integer Sig) {
  // Each answer is provoked through the manager itself by switching on the entries that lead the
  // checks there; the answer is never injected directly.
  switch (R) {
    case z_Q2971Interface_4J3_statusandok: // an unrecognised element, reported
      return {TP(UnrecognizedIE, Sig), TP(ImplReturnStatus, Sig)};
    case z_Q2971Interface_4J2_statusandignore: // a mandatory element missing
      return {TP(MandatoryIEMissing, Sig)};
    case z_Q2971Interface_4J1_ignore: // a content error whose message is discarded
      // The three entries work together: an error, an instruction for it and the action it asks
      // for. The clearing case below differs only in that action, 4 in place of 1.
      return {TP(MandatoryIEContentError, Sig), TP(IEInstruction, Sig),
              TP(IEActionIndicator, Sig, DiscardMsg)};
    case z_Q2971Interface_4J4_clearcall: // a content error that clears
      return {TP(MandatoryIEContentError, Sig), TP(IEInstruction, Sig),
              TP(IEActionIndicator, Sig, IEClearCall)};
    default:
      // OK needs no entry at all, since a manager without test purposes lets each message pass.
      return {};
  }
}
void SwitchOn(const std::vector<Entry> &Entries) {
  // AddTP runs the system after each entry, so the whole list is in force when SwitchOn returns.
  // That also means a signal waiting in a port would be handled here.
  for (const Entry &E : Entries) AddTP(E);
}

std::string LocText(SDL_Integer Cr, SDL_Integer Sig, SDL_Integer Trunk) {
  // The second reference is 0 and the side is the network, as gen2Loc fills them in for a message
  // of this process.
  Loc L{Cr, 0, NetworkProtocol, Sig, Trunk};
  return Text(&L, &ySrtR_z_Q2971Interface_4H_location);
}
std::string Msg(SDL_Integer Cr) { return "(. " + std::to_string(Cr) + " .)"; }
// The STATUS that a check's answer is sent as: the checked message with the
// check's cause and the call state cs.
std::string StatusReq(SDL_Integer Cr, const char *Cause, const char *CS) {
  // StatusReq(7, "no96", "REST1") gives "STATUSreq((. 7, 0, no96, REST1, P0 .))".
  return "STATUSreq((. " + std::to_string(Cr) + ", 0, " + Cause + ", " + CS + ", P0 .))";
}

// The timers of the restart process: "T316@<seconds from now>".
std::vector<std::string> Timers() {
  std::vector<std::string> T;
  // The queue is a ring whose head is not a timer itself, so the walk starts behind the head and
  // ends on coming back to it.
  for (xSignalNode S = xSysD.TimerQueue->Suc; S != xSysD.TimerQueue; S = S->Suc) {
    // The order of the tests matters: a timer without a receiver is passed over before LocalPId is
    // followed.
    if (!xEq_SDL_PId(&S->Receiver, &xSysD.NullPId) && Restart() != nullptr &&
        S->Receiver.LocalPId->PrsP == Restart()) {
      SDL_Duration D = xMinus_SDL_Duration(xTimer(S)->TimerTime, xSysD.Now);
      // Only the whole seconds of the remaining time are shown.
      T.push_back(std::string(S->NameNode->Id.Name) + "@" + std::to_string(D.s));
    }
  }
  return T;
}

class IORestartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An error flagged during an earlier test must not carry over into this one.
    xSysD.ErrorPending = 0;
    Clear();
  }
  void TearDown() override {
    // The process is ended before the test purposes are cleared, and only then must the timer
    // queue be empty. A timer left over would go off in a later test, because the kernel and its
    // clock are shared by the tests.
    End();
    Clear();
    EXPECT_TRUE(TimersEmpty());
  }
  // The restart process, if it still runs, ends by reset_calls; the records
  // are emptied.
  static void End() {
    // reset_calls is accepted in each of the three states, so one signal is enough whatever the
    // test left behind.
    if (Restart() != nullptr) {
      FromCoordResetCalls();
      RunReady();
    }
    // All three records have to be taken, because emptying one of a double does not touch the
    // joint one.
    TakeCoord();
    TakeAP();
    TakeAll();
  }
  // A fresh restart process on Trunk (the last one ended), brought into
  // State: RestartRequest by restart_req(Cr), RESTART by RESTARTind(Cr); the
  // records emptied.
  static void Bring(int State, SDL_Integer Cr = 7, SDL_Integer Trunk = TrunkB) {
    End();
    if (State == NoProcess) return;
    // The new process reaches NullState by its start transition alone; only the two other states
    // need a signal on top.
    MakeRestart(Trunk);
    if (State == RestartRequest) FromAP(ySigR_z_Q2971Interface_1Y_restart_req, Cr);
    if (State == RESTART) FromCoord(ySigR_z_Q2971Types_00020J_restartind, Cr);
    RunReady();
    // This is fatal because the next line follows the pointer.
    ASSERT_NE(Restart(), nullptr);
    ASSERT_EQ(Restart()->State, State);
    // The signals of the way into State are thrown away, so a test sees only what its own step
    // causes.
    TakeCoord();
    TakeAP();
    TakeAll();
  }
  // The time counts from the present clock, so Expire(T316T317 - 1) followed by Expire(1) lands
  // exactly on the deadline.
  static void Expire(int32_t Seconds = T316T317) { RunUntil(After(Seconds)); }
};

// ---------------------------------------------------------------------------
// Outgoing restart.

TEST_F(IORestartTest, OutgoingRestartAcknowledged) {
  MakeRestart(TrunkC);
  EXPECT_EQ(Restart()->State, NullState);
  // cs carries the call state that whatRestartState reports and that goes into a STATUS; it moves
  // from REST0 to REST1 with the request.
  EXPECT_EQ(Record()->cs, REST0);
  FromAP(ySigR_z_Q2971Interface_1Y_restart_req, 5);
  RunReady();
  EXPECT_EQ(TakeCoord(), Log{"RESTARTreq(" + Msg(5) + ")"});
  EXPECT_EQ(Timers(), (std::vector<std::string>{"T316@300000"}));
  // The first sending counts already, which makes restartTimes the number of RESTARTs sent and not
  // of the repeats.
  EXPECT_EQ(Record()->restartTimes, 1);
  EXPECT_EQ(AskState(), REST1);
  FromCoord(ySigR_z_Q2971Types_00020L_restart_acknowledgeind, 5);
  RunReady();
  // The indication carries the message and a location made from it: reference 5, the kind of the
  // acknowledgement and the trunk the process was created with.
  EXPECT_EQ(TakeAP(),
            Log{"restart_acknowledge_ind(" + Msg(5) + ", " + LocText(5, RestAckId, TrunkC) + ")"});
  EXPECT_EQ(TakeCoord(), Log{"delete_restart_req"});
  EXPECT_EQ(Restart(), nullptr); // stopped, its T316 with it
  EXPECT_TRUE(TimersEmpty());
}

TEST_F(IORestartTest, UnacknowledgedOutgoingRestartIsRepeatedUpToTheMaximumThenGivenUp) {
  // restartTimesMax as the monitor may assign it before the first expiry;
  // 2 is the initial value.
  for (SDL_Integer Max : {2, 1, 3}) {
    SCOPED_TRACE(Max);
    Bring(NullState);
    EXPECT_EQ(Record()->restartTimesMax, 2);
    // The limit is written straight into the variables of the process, before the request, so that
    // it applies from the first expiry on.
    Record()->restartTimesMax = Max;
    FromAP(ySigR_z_Q2971Interface_1Y_restart_req, 3);
    RunReady();
    EXPECT_EQ(TakeCoord(), Log{"RESTARTreq(" + Msg(3) + ")"});
    // One RESTART went out before the loop, so a limit of 1 gives no turn, 2 gives one repeat and
    // 3 gives two.
    for (SDL_Integer Sent = 1; Sent < Max; ++Sent) {
      // One second before the deadline nothing may have been sent; the next second must bring the
      // repeat.
      Expire(T316T317 - 1);
      EXPECT_TRUE(TakeCoord().empty()) << "early";
      Expire(1);
      EXPECT_EQ(TakeCoord(), Log{"RESTARTreq(" + Msg(3) + ")"});
      EXPECT_EQ(Record()->restartTimes, Sent + 1);
      // The timer is set afresh with each repeat and runs its full length again.
      EXPECT_EQ(Timers(), (std::vector<std::string>{"T316@300000"}));
      EXPECT_EQ(AskState(), REST1);
    }
    // Now restartTimes has reached the limit, so this expiry ends the process instead of sending
    // again.
    Expire();
    // The access point is not told: the restart simply ends.
    EXPECT_EQ(TakeCoord(), Log{"delete_restart_req"});
    EXPECT_TRUE(TakeAP().empty());
    EXPECT_EQ(Restart(), nullptr);
  }
}

TEST_F(IORestartTest, TheChecksOfTheRestartAcknowledge) {
  struct Case {
    const char *What;
    SDL_Integer Result;
    Log All; // what the doubles received, in order
    bool Ends;
  };
  // The reference 7 and trunk B are the defaults of Bring.
  const std::string Ind =
      "AP: restart_acknowledge_ind(" + Msg(7) + ", " + LocText(7, RestAckId, TrunkB) + ")";
  const Case Cases[] = {
      {"OK", z_Q2971Interface_4J0_ok, {Ind, "Coord: delete_restart_req"}, true},
      {"StatusAndOK: STATUS with REST0 first",
       z_Q2971Interface_4J3_statusandok,
       {"Coord: " + StatusReq(7, "no99", "REST0"), Ind, "Coord: delete_restart_req"},
       true},
      {"StatusAndIgnore: STATUS with REST1, still waiting",
       z_Q2971Interface_4J2_statusandignore,
       {"Coord: " + StatusReq(7, "no96", "REST1")},
       false},
      {"Ignore", z_Q2971Interface_4J1_ignore, {}, false},
      {"ClearCall", z_Q2971Interface_4J4_clearcall, {}, false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Bring(RestartRequest);
    // The entries come after Bring, so they act on the acknowledgement under test and not on the
    // way there.
    SwitchOn(CheckAnswers(C.Result, RestAckId));
    FromCoord(ySigR_z_Q2971Types_00020L_restart_acknowledgeind, 7);
    RunReady();
    // The joint record is compared, because the order between the doubles counts: STATUS, then the
    // indication, then the deletion.
    EXPECT_EQ(TakeAll(), C.All);
    EXPECT_EQ(Restart() == nullptr, C.Ends);
    if (!C.Ends) {
      EXPECT_EQ(Restart()->State, RestartRequest);
      // An acknowledgement that is not accepted leaves T316 as it was, so the repeating goes on as
      // if nothing had come.
      EXPECT_EQ(Timers(), (std::vector<std::string>{"T316@300000"}));
    }
    // The entries would otherwise stay switched on and change the answer in the next case.
    Clear();
  }
}

TEST_F(IORestartTest, ATestPurposeOfAnotherPlaceLeavesTheChecksQuiet) {
  // Another message kind, another side: the acknowledgement passes.
  for (const Entry &E : {TP(MandatoryIEMissing, RestId), TP(MandatoryIEMissing, StatusId),
                         TP(MandatoryIEMissing, RestAckId, DiscardMsg, MsgDiscard, UserProtocol)}) {
    Bring(RestartRequest);
    AddTP(E);
    FromCoord(ySigR_z_Q2971Types_00020L_restart_acknowledgeind, 7);
    RunReady();
    // No STATUS stands before the deletion, so the checks found nothing to report.
    EXPECT_EQ(TakeCoord(), Log{"delete_restart_req"});
    EXPECT_EQ(TakeAP().size(), 1u);
    Clear();
  }
  // The trunk is never compared: a test purpose of trunk A acts on trunk D.
  Bring(RestartRequest, 7, TrunkD);
  // TP writes trunk A into the entry while the process runs on trunk D; the STATUS below shows
  // that the entry acted all the same.
  AddTP(TP(MandatoryIEMissing, RestAckId));
  FromCoord(ySigR_z_Q2971Types_00020L_restart_acknowledgeind, 7);
  RunReady();
  EXPECT_EQ(TakeCoord(), Log{StatusReq(7, "no96", "REST1")});
}

// ---------------------------------------------------------------------------
// Incoming restart.

TEST_F(IORestartTest, IncomingRestartAcceptedAndAcknowledged) {
  for (SDL_Integer Trunk : {TrunkA, TrunkB, TrunkC, TrunkD}) {
    SCOPED_TRACE(Trunk);
    MakeRestart(Trunk);
    FromCoord(ySigR_z_Q2971Types_00020J_restartind, 9);
    RunReady();
    // The location names the trunk of this process, which is why the test runs through all four.
    EXPECT_EQ(TakeAP(), Log{"restart_ind(" + Msg(9) + ", " + LocText(9, RestId, Trunk) + ")"});
    EXPECT_TRUE(TakeCoord().empty());
    EXPECT_EQ(Restart()->State, RESTART);
    EXPECT_EQ(Timers(), (std::vector<std::string>{"T317@300000"}));
    EXPECT_EQ(AskState(), REST2);
    // The answer comes in the last second before T317 would end the process, which is still in
    // time.
    Expire(T316T317 - 1);
    // The access point answers with reference 4 although the RESTART had 9. The acknowledgement
    // sent on carries 4, so it is taken from the answer and not from the stored message.
    FromAP(ySigR_z_Q2971Interface_1Z_restart_acknowledge_req, 4);
    RunReady();
    EXPECT_EQ(TakeCoord(), (Log{"RESTART_ACKNOWLEDGEreq(" + Msg(4) + ")", "delete_restart_req"}));
    EXPECT_EQ(Restart(), nullptr);
    EXPECT_TRUE(TimersEmpty()); // T317 reset
  }
}

TEST_F(IORestartTest, IncomingRestartWithoutTheAccessPointsAnswerEndsSilentlyOnT317) {
  Bring(RESTART);
  // One second short of the deadline the process must still be there; the second after it ends it.
  Expire(T316T317 - 1);
  EXPECT_NE(Restart(), nullptr);
  Expire(1);
  EXPECT_EQ(TakeCoord(), Log{"delete_restart_req"});
  EXPECT_TRUE(TakeAP().empty());
  EXPECT_EQ(Restart(), nullptr);
}

TEST_F(IORestartTest, TheChecksOfTheIncomingRestart) {
  struct Case {
    const char *What;
    SDL_Integer Result;
    Log Coord;
    bool Reported; // restart_ind to the access point, and RESTART
  };
  const Case Cases[] = {
      {"OK", z_Q2971Interface_4J0_ok, {}, true},
      {"StatusAndOK", z_Q2971Interface_4J3_statusandok, {StatusReq(6, "no99", "REST0")}, true},
      {"StatusAndIgnore refuses it",
       z_Q2971Interface_4J2_statusandignore,
       {StatusReq(6, "no96", "REST0"), "delete_restart_req"},
       false},
      {"Ignore refuses it", z_Q2971Interface_4J1_ignore, {"delete_restart_req"}, false},
      {"ClearCall refuses it", z_Q2971Interface_4J4_clearcall, {"delete_restart_req"}, false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    // The check takes place on the way out of NullState, so Bring stops before the RESTART and the
    // test sends it itself.
    Bring(NullState);
    SwitchOn(CheckAnswers(C.Result, RestId));
    FromCoord(ySigR_z_Q2971Types_00020J_restartind, 6);
    RunReady();
    EXPECT_EQ(TakeCoord(), C.Coord);
    // The number of indications is enough here; their contents are compared in the test of the
    // accepted restart.
    EXPECT_EQ(TakeAP().size(), C.Reported ? 1u : 0u);
    // An accepted restart leaves a running process, which is ended by hand. A refused one has
    // ended itself, so the check for no process after this block holds for both.
    if (C.Reported) {
      EXPECT_EQ(Restart()->State, RESTART);
      FromCoordResetCalls();
      RunReady();
      TakeCoord();
    }
    EXPECT_EQ(Restart(), nullptr);
    Clear();
  }
}

TEST_F(IORestartTest, AFurtherRestartDuringTheIncomingRestartIsCheckedAsUnknown) {
  struct Case {
    const char *What;
    std::vector<Entry> TPs;
    Log Coord;
  };
  const Case Cases[] = {
      {"nothing switched on: STATUS no101 with REST2", {}, {StatusReq(8, "no101", "REST2")}},
      {"cause 97 instead of 101", {TP(Cause97, RestId)}, {StatusReq(8, "no97", "REST2")}},
      {"the action indicator discards it",
       {TP(MSGInstruction, RestId), TP(MSGActionIndicator, RestId, DiscardMsg, MsgDiscard)},
       {}},
      {"the action indicator clears",
       {TP(MSGInstruction, RestId), TP(MSGActionIndicator, RestId, DiscardMsg, MsgClearCall)},
       {}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Bring(RESTART, 7);
    // The clock moves on by 1000 seconds so that a T317 set anew, at 300000, can be told from the
    // old one, at 299000.
    Expire(1000);
    SwitchOn(C.TPs);
    FromCoord(ySigR_z_Q2971Types_00020J_restartind, 8);
    RunReady();
    EXPECT_EQ(TakeCoord(), C.Coord);
    EXPECT_TRUE(TakeAP().empty());
    EXPECT_EQ(Restart()->State, RESTART);
    // The later message replaces the stored one, 8 for the 7 of Bring, even though it is not
    // accepted as a restart.
    EXPECT_EQ(Record()->restvar.call_reference, 8);
    // T317 runs on from the first RESTART.
    EXPECT_EQ(Timers(), (std::vector<std::string>{"T317@" + std::to_string(T316T317 - 1000)}));
    FromCoordResetCalls();
    RunReady();
    TakeCoord();
    Clear();
  }
}

// ---------------------------------------------------------------------------
// Every state.

TEST_F(IORestartTest, StatusOfTheGlobalCallReferenceInEveryState) {
  struct Case {
    int State;
    SDL_Integer Result;
    SDL_Integer StatusCS; // the call state of the received STATUS
    Log Coord;
    bool Ends;
  };
  // In NullState a STATUS ends the process whatever the check answers. In the two other states the
  // process stays, and only the STATUS sent back depends on the answer.
  const Case Cases[] = {
      {NullState, z_Q2971Interface_4J0_ok, REST0, {"delete_restart_req"}, true},
      {NullState, z_Q2971Interface_4J0_ok, UN10, {"delete_restart_req"}, true},
      {NullState,
       z_Q2971Interface_4J3_statusandok,
       REST0,
       {StatusReq(0, "no99", "REST0"), "delete_restart_req"},
       true},
      {NullState,
       z_Q2971Interface_4J2_statusandignore,
       REST0,
       {StatusReq(0, "no96", "REST0"), "delete_restart_req"},
       true},
      {NullState, z_Q2971Interface_4J1_ignore, REST0, {"delete_restart_req"}, true},
      {RestartRequest, z_Q2971Interface_4J0_ok, REST1, {}, false},
      {RestartRequest, z_Q2971Interface_4J0_ok, UN0, {}, false},
      {RestartRequest,
       z_Q2971Interface_4J3_statusandok,
       REST1,
       {StatusReq(0, "no99", "REST1")},
       false},
      {RestartRequest,
       z_Q2971Interface_4J2_statusandignore,
       REST1,
       {StatusReq(0, "no96", "REST1")},
       false},
      {RESTART, z_Q2971Interface_4J0_ok, REST2, {}, false},
      {RESTART, z_Q2971Interface_4J3_statusandok, REST2, {StatusReq(0, "no99", "REST2")}, false},
      {RESTART,
       z_Q2971Interface_4J2_statusandignore,
       REST2,
       {StatusReq(0, "no96", "REST2")},
       false},
      {RESTART, z_Q2971Interface_4J4_clearcall, REST2, {}, false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE("state " + std::to_string(C.State) + ", result " + std::to_string(C.Result) +
                 ", cs " + std::to_string(C.StatusCS));
    Bring(C.State);
    // The remaining times are noted before the STATUS, because a timer that is set again would
    // differ from them only if time had passed; in NullState the list is empty.
    const std::vector<std::string> TimersBefore = Timers();
    SwitchOn(CheckAnswers(C.Result, StatusId));
    // Reference 0 is the global one, and it returns in the expected STATUSreq texts.
    FromCoordStatus(Status{0, 0, z_Q2971Interface_487_no30, C.StatusCS, 0});
    RunReady();
    EXPECT_EQ(TakeCoord(), C.Coord);
    EXPECT_TRUE(TakeAP().empty());
    EXPECT_EQ(Restart() == nullptr, C.Ends);
    if (!C.Ends) {
      EXPECT_EQ(Restart()->State, C.State);
      // The received STATUS is stored whatever the check said of it, as long as the process goes
      // on.
      EXPECT_EQ(Record()->statusvar.cs, C.StatusCS);
      EXPECT_EQ(Timers(), TimersBefore);
    }
    Clear();
  }
}

TEST_F(IORestartTest, ResetCallsEndsTheProcessWithItsTimersInEveryState) {
  for (int State : {NullState, RestartRequest, RESTART}) {
    SCOPED_TRACE(State);
    Bring(State);
    FromCoordResetCalls();
    RunReady();
    EXPECT_EQ(TakeCoord(), Log{"delete_restart_req"});
    EXPECT_TRUE(TakeAP().empty());
    EXPECT_EQ(Restart(), nullptr);
    // T316 in RestartRequest and T317 in RESTART must go with the process, although nothing
    // expired.
    EXPECT_TRUE(TimersEmpty());
  }
}

TEST_F(IORestartTest, WhatRestartStateAnswersInEveryStateAndChangesNothing) {
  struct Case {
    int State;
    SDL_Integer Answer;
  };
  for (const Case &C :
       {Case{NullState, REST0}, Case{RestartRequest, REST1}, Case{RESTART, REST2}}) {
    SCOPED_TRACE(C.State);
    Bring(C.State);
    // The variables are copied as raw bytes, so that later any change in them shows and not just
    // one in the fields a test thinks of.
    yIORestart Before;
    std::memcpy(&Before, Record(), sizeof Before);
    const std::vector<std::string> TimersBefore = Timers();
    EXPECT_EQ(AskState(), C.Answer);
    // The second question shows that the first left nothing behind that would disturb another
    // call.
    EXPECT_EQ(AskState(), C.Answer);
    EXPECT_EQ(Restart()->State, C.State);
    // The exported procedure must have returned completely: no frame of it is left, and no reply
    // is still being held.
    EXPECT_EQ(Restart()->ActivePrd, nullptr);
    EXPECT_EQ(Record()->yReply, nullptr);
    // The variables from cs to statusvar are untouched.
    EXPECT_EQ(std::memcmp(&Before.cs, &Record()->cs,
                          offsetof(yIORestart, yGen) - offsetof(yIORestart, cs)),
              0);
    EXPECT_EQ(Timers(), TimersBefore);
    EXPECT_TRUE(TakeCoord().empty());
    EXPECT_TRUE(TakeAP().empty());
  }
}

TEST_F(IORestartTest, SignalsAStateDoesNotListAreLost) {
  struct Case {
    const char *What;
    int State;
    // Each case sends its signal through a function, since the senders differ in double and
    // message; it must run only after Bring has made the process it addresses.
    std::function<void()> Send;
  };
  const Case Cases[] = {
      {"a second restart_req", RestartRequest,
       [] { FromAP(ySigR_z_Q2971Interface_1Y_restart_req, 2); }},
      {"RESTART ACKNOWLEDGE in NullState", NullState,
       [] { FromCoord(ySigR_z_Q2971Types_00020L_restart_acknowledgeind, 2); }},
      {"RESTART ACKNOWLEDGE in RESTART", RESTART,
       [] { FromCoord(ySigR_z_Q2971Types_00020L_restart_acknowledgeind, 2); }},
      {"restart_acknowledge_req in NullState", NullState,
       [] { FromAP(ySigR_z_Q2971Interface_1Z_restart_acknowledge_req, 2); }},
      {"restart_acknowledge_req in RestartRequest", RestartRequest,
       [] { FromAP(ySigR_z_Q2971Interface_1Z_restart_acknowledge_req, 2); }},
      {"RESTART during an outgoing restart", RestartRequest,
       [] { FromCoord(ySigR_z_Q2971Types_00020J_restartind, 2); }},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Bring(C.State);
    // The count is noted beforehand, since it is already 1 in RestartRequest; a second restart_req
    // must not raise it.
    const SDL_Integer Times = Record()->restartTimes;
    C.Send();
    RunReady();
    EXPECT_TRUE(TakeCoord().empty());
    EXPECT_TRUE(TakeAP().empty());
    ASSERT_NE(Restart(), nullptr);
    EXPECT_EQ(Restart()->State, C.State);
    EXPECT_EQ(Record()->restartTimes, Times);
    // The port is a ring too, and a head that points to itself is an empty one. So the signal was
    // taken out and dropped, not saved for a later state.
    EXPECT_EQ(Restart()->InputPort.Suc, &Restart()->InputPort);
    FromCoordResetCalls();
    RunReady();
    TakeCoord();
  }
}

TEST_F(IORestartTest, TheAcknowledgementBeforeTheForwardedResetCallsWins) {
  // The access point answers restart_ind with reset_calls to the
  // coordination and restart_acknowledge_req to the process: the process
  // takes the acknowledgement first, and the forwarded reset_calls goes with
  // the stop.
  Bring(RESTART, 5);
  // Both signals are put in the port before anything runs, so their order there decides. The other
  // way round the process would end without a RESTART_ACKNOWLEDGEreq.
  FromAP(ySigR_z_Q2971Interface_1Z_restart_acknowledge_req, 5);
  FromCoordResetCalls();
  RunReady();
  // A single delete_restart_req shows that the process ended once and did not handle the second
  // signal.
  EXPECT_EQ(TakeCoord(), (Log{"RESTART_ACKNOWLEDGEreq(" + Msg(5) + ")", "delete_restart_req"}));
  EXPECT_EQ(Restart(), nullptr);
}

// ---------------------------------------------------------------------------
// Symbols.

std::vector<int> KindsOf(xIdNode Unit, int Count) {
  // Symbols 0 to Count are asked for, so the result has Count + 1 entries; callers pass one number
  // too many on purpose, to see that the table ends there.
  std::vector<int> K;
  for (int S = 0; S <= Count; ++S) {
    // Kind is set to -1 for each symbol, so that a lookup which does not write it cannot pass on
    // the kind of the symbol before.
    int Kind = -1;
    xSymbolRefOf(Unit, S, &Kind);
    K.push_back(Kind);
  }
  return K;
}

TEST_F(IORestartTest, TheNinetySymbolsAndThoseOfTheProcedures) {
  // The short names are for the table below: Destroy marks the calls of destroySelf, and Call the
  // calls that give a value, such as the checks and gen2Loc.
  constexpr int Task = xsk_FIRSTSTATEMENT, Output = xsk_OUTPUT, Decision = xsk_DECISION,
                Set = xsk_SET, Reset = xsk_RESET, Destroy = xsk_CALL, Call = xsk_VALUECALL,
                Next = xsk_NEXTSTATE, Stop = xsk_STOP;
  // There are 91 places for the numbers 0 to 90: the body has 0 to 89, and the last place must
  // stay without a kind.
  std::vector<int> Want(91, xsk_NONE);
  Want[0] = xsk_START;
  // The inputs come first, and the call of whatRestartState follows them as number 10; the other
  // symbols start at 11.
  for (int T = 1; T <= 9; ++T) Want[T] = xsk_INPUT;
  Want[10] = xsk_PCALL_INPUT;
  const std::vector<std::pair<int, int>> Numbered = {{11, Call},
                                                     {12, Decision},
                                                     {13, Call},
                                                     {14, Output},
                                                     {15, Stop},
                                                     {16, Output},
                                                     {17, Output},
                                                     {18, Stop},
                                                     {19, Call},
                                                     {20, Decision},
                                                     {21, Call},
                                                     {22, Output},
                                                     {23, Output},
                                                     {24, Output},
                                                     {25, Stop},
                                                     {26, Stop},
                                                     {27, Stop},
                                                     {28, Task},
                                                     {29, Decision},
                                                     {30, Output},
                                                     {31, Call},
                                                     {32, Decision},
                                                     {33, Stop},
                                                     {34, Output},
                                                     {35, Output},
                                                     {36, Stop},
                                                     {37, xsk_PREPLY_OUTPUT},
                                                     {38, Task},
                                                     {39, Next},
                                                     {40, Task},
                                                     {41, Set},
                                                     {42, Task},
                                                     {43, Next},
                                                     {44, Call},
                                                     {45, Call},
                                                     {46, Destroy},
                                                     {47, Task},
                                                     {48, Call},
                                                     {49, Task},
                                                     {50, Call},
                                                     {51, Next},
                                                     {52, Decision},
                                                     {53, Task},
                                                     {54, Output},
                                                     {55, Set},
                                                     {56, Next},
                                                     {57, Destroy},
                                                     {58, Call},
                                                     {59, Call},
                                                     {60, Set},
                                                     {61, Task},
                                                     {62, Next},
                                                     {63, Task},
                                                     {64, Call},
                                                     {65, Task},
                                                     {66, Call},
                                                     {67, Destroy},
                                                     {68, Reset},
                                                     {69, Output},
                                                     {70, Destroy},
                                                     {71, Destroy},
                                                     {72, Call},
                                                     {73, Call},
                                                     {74, Task},
                                                     {75, Call},
                                                     {76, Next},
                                                     {77, Call},
                                                     {78, Decision},
                                                     {79, Task},
                                                     {80, Decision},
                                                     {81, Destroy},
                                                     {82, Next},
                                                     {83, Task},
                                                     {84, Call},
                                                     {85, Task},
                                                     {86, Call},
                                                     {87, Destroy},
                                                     {88, xsk_PCALL_CALL},
                                                     {89, xsk_PCALL_NEXTSTATE}};
  for (auto [N, K] : Numbered) Want[N] = K;
  EXPECT_EQ(KindsOf(&yPrsR_z_Q2971Types_00022J_iorestart_pt.Id, 90), Want);
  EXPECT_EQ(yPrsR_z_Q2971Types_00022J_iorestart_pt.MaxSymbolNumber, 89);
  // The trailing xsk_NONE here and in the two lists below is the number just after the last symbol
  // of the procedure.
  EXPECT_EQ(KindsOf(&yPrdR_z_Q2971Types_00022J9_destroyself.Id, 3),
            (std::vector<int>{xsk_START, Output, xsk_RETURN, xsk_NONE}));
  EXPECT_EQ(KindsOf(&yPrdR_z_Q2971Types_00022JA_whatrestartstate.Id, 2),
            (std::vector<int>{xsk_START, xsk_RETURN, xsk_NONE}));
  EXPECT_EQ(KindsOf(&yPrdR_z_Q2971Types_00022JB_gen2loc.Id, 6),
            (std::vector<int>{xsk_START, Task, Task, Task, Task, xsk_RETURN, xsk_NONE}));
}

TEST_F(IORestartTest, SymbolTablesPassTheWalk) {
  // The walk looks up the symbols through xFindQRVRef against the sources in QRV_SOURCE_DIR and
  // gathers its findings as text, so a failure prints them all.
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
}

TEST_F(IORestartTest, TheProcessTypeInThePackageTree) {
  std::vector<std::string> Names;
  for (xIdNode K = yPrsR_z_Q2971Types_00022J_iorestart_pt.Id.First; K != nullptr; K = K->Suc)
    Names.push_back(K->Name);
  // The order is part of the test: parameters, procedures, states, timers and then variables. The
  // names are listed as the children hang in the tree.
  EXPECT_EQ(Names, (std::vector<std::string>{
                       "partner", "Coord", "trunknr", "destroySelf", "whatRestartState", "gen2Loc",
                       "NullState", "RestartRequest", "RESTART", "*", "T316", "T317", "cs",
                       "restartTimes", "restartTimesMax", "restvar", "restackvar", "statusvar"}));
  EXPECT_EQ(yPrsR_z_Q2971Types_00022J_iorestart_pt.Super, &yPrsR_z_Q2971Types_00022G_msghandler_pt);
  // gen2Loc is redefined for this process, and its own version must still point to the one of the
  // type it inherits from.
  EXPECT_EQ(yPrdR_z_Q2971Types_00022JB_gen2loc.Super, &yPrdR_z_Q2971Types_00022G0_gen2loc);
}

// ---------------------------------------------------------------------------
// A stop before every symbol.

// What a run leaves: the doubles' records in order, and the process's state
// (0 when it has stopped).
struct Outcome {
  Log All;
  int State;
  bool operator==(const Outcome &) const = default;
};
// Taking the outcome empties the joint record, so it can be read only once for each run.
Outcome Now() { return Outcome{TakeAll(), Restart() != nullptr ? Restart()->State : 0}; }
// GoogleTest finds this function by its name and uses it to print the two outcomes when they
// differ.
void PrintTo(const Outcome &O, std::ostream *Out) {
  *Out << "state " << O.State << ":";
  for (const std::string &L : O.All) *Out << " [" << L << "]";
}

// Runs what Run sent and the clock Advance seconds on, with a stop before
// every symbol when Stepping. The stops of the restart process in its own
// units (the process body, destroySelf, whatRestartState, and gen2Loc where
// the body calls it), "unit symbol", each resumed where it stopped.
Log Go(const std::function<void()> &Run, int32_t Advance, bool Stepping) {
  Log Stops;
  // The end time is fixed before Run, so that both ways of running are measured from the same
  // starting point.
  const SDL_Time Until = After(Advance);
  Run();
  // A count of 1 makes the kernel stop before the next symbol each time; 0 lets the transitions
  // run through.
  xMonD.StepSymbolCount = Stepping ? 1 : 0;
  auto Due = [&] {
    // Only the first timer is looked at, which relies on the queue being in order of time.
    // Emptiness is asked first, because behind the head of an empty queue there is no timer.
    return !TimersEmpty() && xLE_SDL_Time(xTimer(xSysD.TimerQueue->Suc)->TimerTime, Until);
  };
  // The limit of steps turns a system that never comes to rest into a failed comparison instead of
  // a test that hangs.
  for (int Steps = 0; Steps < 10000 && (!ReadyEmpty() || Due()); ++Steps) {
    xSchedulerStep(Until);
    xPrsNode R = Restart();
    // After a step the process counts as stopped only if it still is in a transition; between
    // transitions, or after its end, there is nothing to note.
    if (R == nullptr || !R->InTransition) continue;
    bool Own = true;
    // The frames are followed from the innermost outwards, and each must belong to the restart
    // process type. One foreign frame, as inside a check, rules the stop out, even for a gen2Loc
    // called from there. Without any frame the loop is skipped and the body itself counts.
    for (xPrdNode F = xInnermostPrd(R); F != nullptr; F = F->DynamicFather)
      Own = Own && F->NameNode->Id.Parent == &yPrsR_z_Q2971Types_00022J_iorestart_pt.Id;
    if (!Own) continue;
    xPrdNode F = xInnermostPrd(R);
    // Inside a procedure the position is kept in its frame, otherwise in the process, giving texts
    // such as "gen2Loc 3" or "IORestart 44".
    std::string Stop =
        F != nullptr ? std::string(F->NameNode->Id.Name) + " " + std::to_string(F->RestartAddress)
                     : "IORestart " + std::to_string(R->RestartAddress);
    // A step may go to another process while this one stays where it is; the same stop seen again
    // is noted only once.
    if (Stops.empty() || Stops.back() != Stop) Stops.push_back(Stop);
  }
  // The stepping is switched off again, or the cleaning up of the test would stop at symbols as
  // well.
  xMonD.StepSymbolCount = 0;
  // If nothing was due up to the end time, the clock is moved there by hand, so both runs end at
  // the same moment.
  if (xLT_SDL_Time(xSysD.Now, Until)) xSysD.Now = Until;
  return Stops;
}

TEST_F(IORestartTest, AStopBeforeEverySymbolResumesThereWithTheSameOutcome) {
  struct Case {
    const char *What;
    int State;
    std::vector<Entry> TPs;
    std::function<void()> Run;
    int32_t Advance;
    Log Stops;
  };
  // The first four are the assignments of the location and the fifth is the return, which asks the
  // monitor like any other symbol.
  const Log Loc = {"gen2Loc 1", "gen2Loc 2", "gen2Loc 3", "gen2Loc 4", "gen2Loc 5"};
  // Symbol 1 sends delete_restart_req and 2 is the return; the stop of the process itself follows
  // without a stop of its own in the lists.
  const Log Destroy = {"destroySelf 1", "destroySelf 2"};
  // The expected lists are put together from parts in the order of running, so a call appears as
  // the stops of its procedure between two numbers of the body.
  auto Cat = [](std::initializer_list<Log> Parts) {
    Log L;
    for (const Log &P : Parts) L.insert(L.end(), P.begin(), P.end());
    return L;
  };
  auto Ack = [] { FromCoord(ySigR_z_Q2971Types_00020L_restart_acknowledgeind, 7); };
  auto Rst = [] { FromCoord(ySigR_z_Q2971Types_00020J_restartind, 7); };
  auto Nothing = [] {};
  // Run only puts signals in ports or changes a variable and lets nothing run itself. That is why
  // the Post functions are used here: MakeRestart and AskState would finish the transition before
  // the stepping could see it.
  const Case Cases[] = {
      {"start",
       NoProcess,
       {},
       [] { PostMakeRestart(TrunkB); },
       0,
       {"IORestart 38", "IORestart 39"}},
      {"restart_req",
       NullState,
       {},
       [] { FromAP(ySigR_z_Q2971Interface_1Y_restart_req, 7); },
       0,
       {"IORestart 40", "IORestart 41", "IORestart 42", "IORestart 43"}},
      {"acknowledged",
       RestartRequest,
       {},
       Ack,
       0,
       Cat({{"IORestart 44", "IORestart 45"}, Loc, {"IORestart 46"}, Destroy})},
      {"acknowledged, StatusAndOK", RestartRequest,
       CheckAnswers(z_Q2971Interface_4J3_statusandok, RestAckId), Ack, 0,
       Cat({{"IORestart 44", "IORestart 47", "IORestart 48", "IORestart 45"},
            Loc,
            {"IORestart 46"},
            Destroy})},
      {"acknowledged, StatusAndIgnore",
       RestartRequest,
       CheckAnswers(z_Q2971Interface_4J2_statusandignore, RestAckId),
       Ack,
       0,
       {"IORestart 44", "IORestart 49", "IORestart 50", "IORestart 51"}},
      {"acknowledged, Ignore",
       RestartRequest,
       CheckAnswers(z_Q2971Interface_4J1_ignore, RestAckId),
       Ack,
       0,
       {"IORestart 44", "IORestart 51"}},
      {"T316 repeats",
       RestartRequest,
       {},
       Nothing,
       T316T317,
       {"IORestart 52", "IORestart 53", "IORestart 54", "IORestart 55", "IORestart 56"}},
      {"T316 gives up",
       RestartRequest,
       {},
       [] { Record()->restartTimesMax = 1; },
       T316T317,
       Cat({{"IORestart 52", "IORestart 57"}, Destroy})},
      {"RESTART",
       NullState,
       {},
       Rst,
       0,
       Cat({{"IORestart 58", "IORestart 59"},
            Loc,
            {"IORestart 60", "IORestart 61", "IORestart 62"}})},
      {"RESTART, StatusAndOK", NullState, CheckAnswers(z_Q2971Interface_4J3_statusandok, RestId),
       Rst, 0,
       Cat({{"IORestart 58", "IORestart 63", "IORestart 64", "IORestart 59"},
            Loc,
            {"IORestart 60", "IORestart 61", "IORestart 62"}})},
      {"RESTART refused", NullState, CheckAnswers(z_Q2971Interface_4J2_statusandignore, RestId),
       Rst, 0, Cat({{"IORestart 58", "IORestart 65", "IORestart 66", "IORestart 67"}, Destroy})},
      {"restart_acknowledge_req",
       RESTART,
       {},
       [] { FromAP(ySigR_z_Q2971Interface_1Z_restart_acknowledge_req, 7); },
       0,
       Cat({{"IORestart 68", "IORestart 69", "IORestart 70"}, Destroy})},
      {"T317", RESTART, {}, Nothing, T316T317, Cat({{"IORestart 71"}, Destroy})},
      {"a further RESTART",
       RESTART,
       {},
       Rst,
       0,
       {"IORestart 72", "IORestart 73", "IORestart 74", "IORestart 75", "IORestart 76"}},
      {"STATUS in NullState",
       NullState,
       {},
       [] {
         // The call state REST0 leads from the decision at 80 to the call of destroySelf at 81.
         // The first branch through 79 belongs to NullState.
         FromCoordStatus(Status{0, 0, 0, REST0, 0});
       },
       0,
       Cat({{"IORestart 77", "IORestart 78", "IORestart 79", "IORestart 80", "IORestart 81"},
            Destroy})},
      {"STATUS, StatusAndOK",
       RESTART,
       CheckAnswers(z_Q2971Interface_4J3_statusandok, StatusId),
       [] {
         // Here the check reports the STATUS through 83 and 84 and then joins the normal path at
         // 78. In RESTART that path goes on to 80 directly and ends at 82.
         FromCoordStatus(Status{0, 0, 0, UN0, 0});
       },
       0,
       {"IORestart 77", "IORestart 83", "IORestart 84", "IORestart 78", "IORestart 80",
        "IORestart 82"}},
      {"STATUS, StatusAndIgnore",
       RestartRequest,
       CheckAnswers(z_Q2971Interface_4J2_statusandignore, StatusId),
       [] {
         // After the report through 85 and 86 the decision at 78 is left out, and the process
         // keeps its state at 82.
         FromCoordStatus(Status{0, 0, 0, REST1, 0});
       },
       0,
       {"IORestart 77", "IORestart 85", "IORestart 86", "IORestart 80", "IORestart 82"}},
      {"reset_calls",
       RestartRequest,
       {},
       [] { FromCoordResetCalls(); },
       0,
       Cat({{"IORestart 87"}, Destroy})},
      {"whatRestartState",
       RESTART,
       {},
       [] { PostAskState(); },
       0,
       {"IORestart 88", "whatRestartState 1", "IORestart 89"}},
  };
  // The numbers are gathered over all cases, since no single one comes near the whole body.
  std::set<int> Reached;
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Outcome Plain, Stepped;
    for (bool Stepping : {false, true}) {
      // Each run gets a process of its own, so the stepped run cannot profit from what the plain
      // one left.
      Bring(C.State);
      SwitchOn(C.TPs);
      // Switching on the entries runs the system, so the joint record is emptied once more right
      // before the run that is compared.
      TakeAll();
      const Log Stops = Go(C.Run, C.Advance, Stepping);
      (Stepping ? Stepped : Plain) = Now();
      if (Stepping) {
        EXPECT_EQ(Stops, C.Stops);
        // Only stops of the body count towards the coverage. The prefix "IORestart " has ten
        // characters, so "IORestart 44" gives 44.
        for (const std::string &S : Stops)
          if (S.rfind("IORestart ", 0) == 0) Reached.insert(std::stoi(S.substr(10)));
      } else {
        // Without stepping no transition is ever found interrupted, which shows that the stops
        // come from the stepping alone.
        EXPECT_TRUE(Stops.empty());
      }
      Clear();
    }
    // Stopping and resuming must change neither the signals sent, nor their order, nor the final
    // state.
    EXPECT_EQ(Stepped, Plain);
  }
  // Every symbol of the body that asks the monitor: all but the start, the
  // entries and the points where a call resumes (0 to 37).
  std::set<int> All;
  // A symbol added to the body needs a case that passes it and a new upper end here, or the
  // comparison fails.
  for (int N = 38; N <= 89; ++N) All.insert(N);
  EXPECT_EQ(Reached, All);
}

} // namespace
