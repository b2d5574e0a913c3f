// Scenarios of the restart process: messages from the user side arrive as
// octets through the package's decoder, messages it sends leave through
// the encoder and are decoded again, in simulated time.
#include <gtest/gtest.h>

#include "kernel/krnpid.h"
#include "monitor/trace.h"
#include "q2931/packages/q2931decodeoctets.h"
#include "q2931/packages/q2931octets.h"
#include "tests/q2931/packages/analyser.h"
#include "tests/q2931/packages/restart/restart_system.h"
#include "tests/support/kernel_run.h"

namespace {

using namespace restarttest;
using Msg = z_AppQ2931ss_1V_q2931ssmessage;

constexpr int cRestart = 0x46, cRestartAcknowledge = 0x4E, cStatus = 0x7D;
enum { NullState = 1, RestartRequest = 2, Restart = 3 };

// A message of the given type on the global call reference with the
// elements' octets; an element: identifier, instruction octet, contents.
Octets Message(int Type, std::initializer_list<std::vector<int>> Elements, int Flag = 0) {
  std::vector<int> Body;
  for (const std::vector<int> &E : Elements) {
    Body.insert(Body.end(), {E[0], E[1], 0, static_cast<int>(E.size() - 2)});
    Body.insert(Body.end(), E.begin() + 2, E.end());
  }
  Octets O = {0x09,
              0x03,
              static_cast<SDL_Octet>(Flag ? 0x80 : 0x00),
              0x00,
              0x00,
              static_cast<SDL_Octet>(Type),
              0x80,
              static_cast<SDL_Octet>(Body.size() >> 8),
              static_cast<SDL_Octet>(Body.size() & 0xFF)};
  O.reserve(O.size() + Body.size());
  for (int B : Body) O.push_back(static_cast<SDL_Octet>(B));
  return O;
}
const std::vector<int> AllVC = {0x79, 0x80, 0x82};
const std::vector<int> Connection = {0x5A, 0x80, 0x88, 0x00, 0x20, 0x00, 0x40};
// A called party number whose action indicator asks to discard the
// message and report.
const std::vector<int> CalledReport = {0x70, 0x96, 0x81, 0x31};
const std::vector<int> CallState61 = {0x14, 0x80, 61};
const std::vector<int> CallState0 = {0x14, 0x80, 0};
const std::vector<int> Cause16 = {0x08, 0x80, 0x82, 0x90};

// A decoded message, released at the end.
struct Decoded {
  Msg M{};
  z_IntQ2931ss_6_msgerror E{};
  explicit Decoded(const Octets &O) {
    yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
    yDef_z_IntQ2931ss_6_msgerror(&E);
    xQ2931DecodeMessage(xOctetView(O.data(), static_cast<int32_t>(O.size())), E, M);
  }
  ~Decoded() {
    yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
    yFree_z_IntQ2931ss_6_msgerror(&E);
  }
  std::string Type() const { return ValueText(&M.msgType, &ySrtR_z_AppQ2931ss_00_messagetype); }
  std::string CallState() const {
    return M.ies.callStatePresent ? ValueText(&M.ies.callState, &ySrtR_z_AppQ2931ss_0Y_callstate)
                                  : "absent";
  }
  int Cause() const {
    return M.ies.causesPresent ? yExtr_z_AppQ2931ss_1B_causes(M.ies.causes, 1).causeValue : -1;
  }
};

// A RESTART record as the access point hands it over.
struct RestartRecord {
  Msg M{};
  explicit RestartRecord(z_AppQ2931ss_1N_restartindicator Class = z_AppQ2931ss_1N2_allvc) {
    yDef_z_AppQ2931ss_1V_q2931ssmessage(&M);
    M.msgType = z_AppQ2931ss_0005_restartmsgid;
    M.callReference = z_AppQ2931ss_2Y_globalcallreferenceout;
    M.ies.restartIndicatorPresent = SDL_True;
    M.ies.restartIndicator = Class;
  }
  ~RestartRecord() { yFree_z_AppQ2931ss_1V_q2931ssmessage(&M); }
};

std::string CS(const SDL_PId &P) {
  yIORestart *R = RecordOf(P);
  return R != nullptr ? ValueText(&R->CS, &ySrtR_z_AppQ2931ss_0Y_callstate) : "stopped";
}

class RestartTest : public testing::Test {
 protected:
  void SetUp() override {
    Renew();
    In = RestartIn();
    Out = RestartOut();
    TakeLog();
    TakeSent();
  }
  void TearDown() override {
    for (const SDL_PId &P : {In, Out})
      if (Alive(P)) KillCall(P);
    RunReady();
    TakeLog();
    TakeSent();
  }
  // What the coordination was given to send, as "request type".
  static std::vector<std::string> SentTypes() {
    std::vector<std::string> R;
    for (const Sent &S : TakeSent()) R.push_back(S.Request + " " + Decoded(S.Bytes).Type());
    return R;
  }
  SDL_PId In, Out;
};

// ---------------------------------------------------------------------------
// The user side restarts.

TEST_F(RestartTest, RestartWithoutIndicatorInTheNullStateGetsAStatus) {
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In, Message(cRestart, {}));
  RunReady();
  std::vector<Sent> S = TakeSent();
  ASSERT_EQ(S.size(), 1u);
  EXPECT_EQ(S[0].Request, "STATUSreq");
  EXPECT_EQ(S[0].From, PIdText(In));
  Decoded D(S[0].Bytes);
  EXPECT_EQ(D.Type(), "statusMsgId");
  EXPECT_EQ(D.CallState(), "nullState");
  EXPECT_EQ(D.Cause(), 96);
  EXPECT_EQ(D.M.callReference.cRValue, 0);
  // Nothing for the access point; the process stays where it was.
  EXPECT_EQ(TakeLog(),
            std::vector<std::string>({"Coord:1 <- STATUSreq(statusMsgId) from " + PIdText(In)}));
  EXPECT_EQ(StateOf(In), NullState);
  EXPECT_EQ(CS(In), "nullState");
}

// The same message while the partner works on a restart: the STATUS tells
// the restart state.
TEST_F(RestartTest, RestartWithoutIndicatorInTheRestartStateTellsTheRestartState) {
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In, Message(cRestart, {AllVC}));
  RunReady();
  TakeLog();
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In, Message(cRestart, {}));
  RunReady();
  std::vector<Sent> S = TakeSent();
  ASSERT_EQ(S.size(), 1u);
  Decoded D(S[0].Bytes);
  EXPECT_EQ(D.Type(), "statusMsgId");
  EXPECT_EQ(D.CallState(), "restartState");
  EXPECT_EQ(D.Cause(), 96);
  EXPECT_EQ(StateOf(In), Restart);
}

TEST_F(RestartTest, AnUnexpectedElementToReportGetsCause99) {
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In, Message(cRestart, {CalledReport, AllVC}));
  RunReady();
  std::vector<Sent> S = TakeSent();
  ASSERT_EQ(S.size(), 1u);
  Decoded D(S[0].Bytes);
  EXPECT_EQ(D.CallState(), "nullState");
  EXPECT_EQ(D.Cause(), 99);
  EXPECT_EQ(TakeLog().size(), 1u); // the coordination's line only
  EXPECT_EQ(StateOf(In), NullState);
}

// A RESTART that passes: restart_ind to the partner with the accepted
// elements, T317 running; the partner's answer goes out as RESTART
// ACKNOWLEDGE and stops T317.
TEST_F(RestartTest, TheUserSideRestartsAndThePartnerAcknowledges) {
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In,
             Message(cRestart, {Connection, {0x70, 0x91, 0x81, 0x31}, AllVC}));
  RunReady();
  EXPECT_EQ(TakeLog(),
            std::vector<std::string>(
                {"AP:1 <- restart_ind({ locside noLocation, trunkNumber 2 }, restartMsgId { "
                 "connectionIdentifier { vPAssociatedSignalling explicitVPCIIndication, "
                 "vCIChoice exclusiveVCI, vPCI 32, vCI 64 }, restartIndicator allVC }) from " +
                 PIdText(In)}));
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(StateOf(In), Restart);
  EXPECT_EQ(CS(In), "restartState");
  // A repeated RESTART is not indicated again.
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In, Message(cRestart, {AllVC}));
  RunReady();
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_TRUE(TakeSent().empty());

  Msg Ack{};
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&Ack);
  Ack.msgType = z_AppQ2931ss_0007_restartacknowledgemsgid;
  Ack.callReference = z_AppQ2931ss_2X_globalcallreferenceinc;
  Ack.ies.restartIndicatorPresent = SDL_True;
  Ack.ies.restartIndicator = z_AppQ2931ss_1N2_allvc;
  Request(ySigR_z_AppQ2931ssInterface_0Y_restart_acknowledge_req, In, Ack);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&Ack);
  RunReady();
  EXPECT_EQ(TakeLog().size(), 1u); // the coordination's line
  std::vector<Sent> S = TakeSent();
  ASSERT_EQ(S.size(), 1u);
  EXPECT_EQ(S[0].Request, "RESTART_ACKNOWLEDGEreq");
  Decoded D(S[0].Bytes);
  EXPECT_EQ(D.Type(), "restartAcknowledgeMsgId");
  EXPECT_EQ(D.M.callReference.cRValue, 0);
  EXPECT_TRUE(D.M.ies.restartIndicatorPresent);
  EXPECT_EQ(StateOf(In), NullState);
  EXPECT_EQ(CS(In), "nullState");
  // T317 was reset: nothing happens later.
  if (!TimersEmpty()) {
    xSignalNode T = xSysD.TimerQueue->Suc;
    ADD_FAILURE() << T->NameNode->Id.Name << " for " << PIdText(T->Receiver);
  }
  RunUntil(After(400000));
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(RestartTest, WithoutTheAnswerT317EndsTheRestartSilently) {
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In, Message(cRestart, {AllVC}));
  RunReady();
  TakeLog();
  RunUntil(After(299999));
  EXPECT_EQ(StateOf(In), Restart);
  RunUntil(After(1));
  EXPECT_EQ(StateOf(In), NullState);
  EXPECT_EQ(CS(In), "nullState");
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_TRUE(TakeSent().empty());
}

// ---------------------------------------------------------------------------
// The network side restarts.

TEST_F(RestartTest, RestartReqSendsRestartAgainAfterT316ThenSilence) {
  RestartRecord R;
  Request(ySigR_z_AppQ2931ssInterface_0X_restart_req, Out, R.M);
  RunReady();
  EXPECT_EQ(SentTypes(), std::vector<std::string>({"RESTARTreq restartMsgId"}));
  EXPECT_EQ(StateOf(Out), RestartRequest);
  EXPECT_EQ(CS(Out), "restartRequest");
  // A STATUS with the same call state changes msg but not the RESTART to
  // repeat, nor the state.
  Indication(ySigR_z_Q2931ssTypes_0040G_statusind, Out,
             Message(cStatus, {CallState61, Cause16}, 1));
  RunReady();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(StateOf(Out), RestartRequest);
  EXPECT_EQ(RecordOf(Out)->Super.msg.msgType, z_AppQ2931ss_000C_statusmsgid);

  RunUntil(After(299999));
  EXPECT_TRUE(TakeSent().empty());
  RunUntil(After(1));
  std::vector<Sent> S = TakeSent();
  ASSERT_EQ(S.size(), 1u);
  EXPECT_EQ(S[0].Request, "RESTARTreq");
  Decoded D(S[0].Bytes);
  EXPECT_EQ(D.Type(), "restartMsgId");
  EXPECT_EQ(ValueText(&D.M.ies.restartIndicator, &ySrtR_z_AppQ2931ss_1N_restartindicator), "allVC");
  EXPECT_EQ(RecordOf(Out)->restartTimes, 2);
  // The second expiry ends the procedure without a word; no third RESTART.
  RunUntil(After(300000));
  EXPECT_EQ(StateOf(Out), NullState);
  EXPECT_EQ(CS(Out), "nullState");
  RunUntil(After(3000000));
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(TimersEmpty());
}

// A RESTART ACKNOWLEDGE that passes ends the procedure with
// restart_acknowledge_ind; T316 still runs and its expiry in NullState is
// discarded.
TEST_F(RestartTest, TheUserAcknowledgesTheNetworkSideRestart) {
  RestartRecord R;
  Request(ySigR_z_AppQ2931ssInterface_0X_restart_req, Out, R.M);
  RunReady();
  TakeSent();
  TakeLog();
  Indication(ySigR_z_Q2931ssTypes_0040M_restart_acknowledgeind, Out,
             Message(cRestartAcknowledge, {AllVC}, 1));
  RunReady();
  EXPECT_EQ(TakeLog(), std::vector<std::string>(
                           {"AP:1 <- restart_acknowledge_ind({ locside noLocation, trunkNumber 2 "
                            "}, restartAcknowledgeMsgId { restartIndicator allVC }) from " +
                            PIdText(Out)}));
  EXPECT_EQ(StateOf(Out), NullState);
  EXPECT_FALSE(TimersEmpty());
  RunUntil(After(300000));
  EXPECT_TRUE(TimersEmpty());
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(StateOf(Out), NullState);
}

// A RESTART ACKNOWLEDGE without restart indicator: a STATUS with the
// restart request state, and the procedure goes on.
TEST_F(RestartTest, AnAcknowledgeWithoutIndicatorGetsAStatus) {
  RestartRecord R;
  Request(ySigR_z_AppQ2931ssInterface_0X_restart_req, Out, R.M);
  RunReady();
  TakeSent();
  Indication(ySigR_z_Q2931ssTypes_0040M_restart_acknowledgeind, Out,
             Message(cRestartAcknowledge, {}, 1));
  RunReady();
  std::vector<Sent> S = TakeSent();
  ASSERT_EQ(S.size(), 1u);
  Decoded D(S[0].Bytes);
  EXPECT_EQ(D.Type(), "statusMsgId");
  EXPECT_EQ(D.CallState(), "restartRequest");
  EXPECT_EQ(D.Cause(), 96);
  EXPECT_EQ(StateOf(Out), RestartRequest);
}

// ---------------------------------------------------------------------------
// What a state does not take is discarded.

TEST_F(RestartTest, SignalsAStateDoesNotTakeAreDiscarded) {
  RestartRecord R;
  // RESTART ACKNOWLEDGE in NullState.
  Indication(ySigR_z_Q2931ssTypes_0040M_restart_acknowledgeind, Out,
             Message(cRestartAcknowledge, {AllVC}, 1));
  RunReady();
  EXPECT_EQ(StateOf(Out), NullState);
  // In RestartRequest: RESTART and restart_req.
  Request(ySigR_z_AppQ2931ssInterface_0X_restart_req, Out, R.M);
  RunReady();
  TakeSent();
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, Out, Message(cRestart, {AllVC}));
  Request(ySigR_z_AppQ2931ssInterface_0X_restart_req, Out, R.M);
  RunReady();
  EXPECT_EQ(StateOf(Out), RestartRequest);
  EXPECT_EQ(RecordOf(Out)->restartTimes, 1);
  // In Restart: RESTART ACKNOWLEDGE and restart_req.
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In, Message(cRestart, {AllVC}));
  RunReady();
  TakeLog();
  Indication(ySigR_z_Q2931ssTypes_0040M_restart_acknowledgeind, In,
             Message(cRestartAcknowledge, {AllVC}, 1));
  Request(ySigR_z_AppQ2931ssInterface_0X_restart_req, In, R.M);
  RunReady();
  EXPECT_EQ(StateOf(In), Restart);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(PortOf(In.LocalPId->PrsP).empty());
  EXPECT_TRUE(PortOf(Out.LocalPId->PrsP).empty());
}

// ---------------------------------------------------------------------------
// STATUS, whatRestartState and kill_call in every state.

TEST_F(RestartTest, AStatusWithAnotherCallStateEndsTheRestart) {
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In, Message(cRestart, {AllVC}));
  RunReady();
  TakeLog();
  // The same call state: nothing changes.
  Indication(ySigR_z_Q2931ssTypes_0040G_statusind, In,
             Message(cStatus, {{0x14, 0x80, 62}, Cause16}, 1));
  RunReady();
  EXPECT_EQ(StateOf(In), Restart);
  Indication(ySigR_z_Q2931ssTypes_0040G_statusind, In, Message(cStatus, {CallState0, Cause16}, 1));
  RunReady();
  EXPECT_EQ(StateOf(In), NullState);
  EXPECT_EQ(CS(In), "nullState");
  EXPECT_TRUE(TakeSent().empty());
  // The partner's answer now finds NullState, which discards it: the user
  // side never gets its RESTART ACKNOWLEDGE.
  RestartRecord Ack;
  Ack.M.msgType = z_AppQ2931ss_0007_restartacknowledgemsgid;
  Request(ySigR_z_AppQ2931ssInterface_0Y_restart_acknowledge_req, In, Ack.M);
  RunReady();
  EXPECT_TRUE(TakeSent().empty());
  // T317 keeps running and is discarded in NullState.
  RunUntil(After(300000));
  EXPECT_EQ(StateOf(In), NullState);
  EXPECT_TRUE(TakeLog().empty());
}

// A STATUS without cause: the answer STATUS tells the process's call state.
TEST_F(RestartTest, AFaultyStatusIsAnsweredWithTheRestartCallState) {
  RestartRecord R;
  Request(ySigR_z_AppQ2931ssInterface_0X_restart_req, Out, R.M);
  RunReady();
  TakeSent();
  Indication(ySigR_z_Q2931ssTypes_0040G_statusind, Out, Message(cStatus, {CallState61}, 1));
  RunReady();
  std::vector<Sent> S = TakeSent();
  ASSERT_EQ(S.size(), 1u);
  Decoded D(S[0].Bytes);
  EXPECT_EQ(D.CallState(), "restartRequest");
  EXPECT_EQ(D.Cause(), 96);
  EXPECT_EQ(StateOf(Out), RestartRequest);
}

TEST_F(RestartTest, WhatRestartStateAnswersInEveryState) {
  RestartRecord R;
  Ask(Out);
  RunReady();
  Request(ySigR_z_AppQ2931ssInterface_0X_restart_req, Out, R.M);
  RunReady();
  Ask(Out);
  RunReady();
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In, Message(cRestart, {AllVC}));
  RunReady();
  Ask(In);
  RunReady();
  const std::string O = PIdText(Out), I = PIdText(In);
  std::vector<std::string> Lines;
  for (const std::string &L : TakeLog())
    if (L.find("pREPLY") != std::string::npos) Lines.push_back(L);
  EXPECT_EQ(Lines, std::vector<std::string>({
                       "Coord:1 <- pREPLY_whatRestartState(nullState) from " + O,
                       "Coord:1 <- pREPLY_whatRestartState(restartRequest) from " + O,
                       "Coord:1 <- pREPLY_whatRestartState(restartState) from " + I,
                   }));
  EXPECT_EQ(StateOf(Out), RestartRequest);
  EXPECT_EQ(StateOf(In), Restart);
}

// kill_call stops the instance in any state, with its timers and what waits
// in its port.
TEST_F(RestartTest, KillCallStopsTheInstanceWithItsTimers) {
  RestartRecord R;
  Request(ySigR_z_AppQ2931ssInterface_0X_restart_req, Out, R.M);
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In, Message(cRestart, {AllVC}));
  RunReady();
  TakeSent();
  TakeLog();
  ASSERT_FALSE(TimersEmpty());
  KillCall(Out);
  Indication(ySigR_z_Q2931ssTypes_0040M_restart_acknowledgeind, Out,
             Message(cRestartAcknowledge, {AllVC}, 1));
  KillCall(In);
  RunReady();
  EXPECT_FALSE(Alive(Out));
  EXPECT_FALSE(Alive(In));
  EXPECT_TRUE(TimersEmpty());
  RunUntil(After(1000000));
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(TakeLog().empty());
}

// A remote call to a restart instance that kill_call has stopped is never
// answered: the remote call has no time limit, and the caller waits for
// the reply for ever.
TEST_F(RestartTest, AQuestionToAStoppedInstanceIsNeverAnswered) {
  KillCall(Out);
  RunReady();
  ASSERT_FALSE(Alive(Out));
  testing::internal::CaptureStdout();
  Ask(Out);
  RunReady();
  const std::string Printed = testing::internal::GetCapturedStdout();
  RunUntil(After(1000000));
  EXPECT_NE(Printed.find("Signal sent to stopped process instance. Signal discarded"),
            std::string::npos);
  EXPECT_NE(Coord()->pREPLY_Waited_For, nullptr);
  EXPECT_TRUE(TakeLog().empty());
  // It holds back what comes meanwhile, so it no longer sends anything.
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In, Message(cRestart, {}));
  RunReady();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(PortOf(Coord()), std::vector<std::string>({"STATUSreq"}));
  // The tests go on with a coordination that answers: its reply by hand.
  auto *Reply = xGetSignalOf<yPDef_pREPLY_z_Q2931ssTypes_0S_whatrestartstate>(
      &ySigR_pREPLY_z_Q2931ssTypes_0S_whatrestartstate, Coord()->Self, In);
  Reply->Param1 = z_AppQ2931ss_0Y0_nullstate;
  xOutput(Reply);
  RunReady();
  EXPECT_EQ(Coord()->pREPLY_Waited_For, nullptr);
  TakeSent();
  TakeLog();
}

// ---------------------------------------------------------------------------
// The instances as the coordination creates them, and their symbols.

TEST_F(RestartTest, TheCoordinationsInstancesAndTheirSymbols) {
  for (const SDL_PId &P : {In, Out}) {
    yIORestart *R = RecordOf(P);
    ASSERT_NE(R, nullptr);
    EXPECT_EQ(PIdText(R->partner), PIdText(AP()->Self));
    EXPECT_EQ(PIdText(R->coord), PIdText(Coord()->Self));
    EXPECT_EQ(R->config.trunkNumber, 2);
    EXPECT_EQ(R->restartTimes, 0);
    EXPECT_EQ(R->restartTimesMax, 2);
    EXPECT_EQ(CS(P), "nullState");
    EXPECT_EQ(StateOf(P), NullState);
  }
  struct Unit {
    xIdNode Node;
    int Count;
  };
  const Unit Units[] = {{&yPrsR_z_Q2931ssTypes_0042W_iorestart_pt.Id, 84},
                        {&yPrdR_z_Q2931ssTypes_0042WA_whatrestartstate.Id, 2},
                        {&yPrdR_z_Q2931ssTypes_0042WB_whatloc.Id, 4},
                        {&yPrdR_z_Q2931ssTypes_0042WC_checkrestartacknowledge.Id, 148},
                        {&yPrdR_z_Q2931ssTypes_0042WD_checkrestart.Id, 148}};
  for (const Unit &U : Units) {
    const xUnitSymbols *T = xSymbolsOf(U.Node);
    ASSERT_NE(T, nullptr) << U.Node->Name;
    EXPECT_EQ(T->Count, U.Count) << U.Node->Name;
  }
  int Kind = -1;
  EXPECT_STREQ(yPrsR_z_Q2931ssTypes_0042W_iorestart_pt.yRef(84, &Kind), "");
  EXPECT_EQ(Kind, 29);
  yPrsR_z_Q2931ssTypes_0042W_iorestart_pt.yRef(80, &Kind);
  EXPECT_EQ(Kind, xsk_PCALL_INPUT);
  // The type's subtree: 4 procedures, 7 formal parameters, 10 variables,
  // 4 states (the asterisk state among them) and 2 timers.
  int Counts[5] = {};
  std::vector<xIdNode> Stack = {yPrsR_z_Q2931ssTypes_0042W_iorestart_pt.Id.First};
  while (!Stack.empty()) {
    xIdNode N = Stack.back();
    Stack.pop_back();
    if (N == nullptr) continue;
    Stack.push_back(N->Suc);
    Stack.push_back(N->First);
    Counts[0] += N->EC == xProcedureEC;
    Counts[1] += N->EC == xFormalParameterEC;
    Counts[2] += N->EC == xVariableEC;
    Counts[3] += N->EC == xStateEC;
    Counts[4] += N->EC == xTimerEC;
  }
  EXPECT_EQ(std::vector<int>(Counts, Counts + 5), std::vector<int>({4, 7, 10, 4, 2}));
}

// ---------------------------------------------------------------------------
// What leaves for the user side, read back by tshark.

TEST_F(RestartTest, TheAnalyserReadsTheStatusAndTheRestartSent) {
  analyser::Analyser Tools;
  if (!Tools.Ready()) GTEST_SKIP() << "tshark or text2pcap not found";
  ASSERT_TRUE(Tools.HasDir());
  Indication(ySigR_z_Q2931ssTypes_0040K_restartind, In, Message(cRestart, {}));
  RestartRecord R;
  Request(ySigR_z_AppQ2931ssInterface_0X_restart_req, Out, R.M);
  RunReady();
  std::vector<Sent> S = TakeSent();
  ASSERT_EQ(S.size(), 2u);
  const std::vector<const char *> Fields = {"q2931.message_type", "q2931.call_ref",
                                            "q2931.call_state", "q2931.cause.value",
                                            "q2931.restart_indicator"};
  const analyser::FieldValues Expected[] = {// STATUS: the null call state, cause 96.
                                            {{"q2931.message_type", "0x7d"},
                                             {"q2931.call_ref", "000000"},
                                             {"q2931.call_state", "0x00"},
                                             {"q2931.cause.value", "0x60"}},
                                            // RESTART of all virtual channels of the interface.
                                            {{"q2931.message_type", "0x46"},
                                             {"q2931.call_ref", "000000"},
                                             {"q2931.restart_indicator", "0x02"}}};
  for (size_t K = 0; K < S.size(); ++K) {
    int Status = -1;
    analyser::FieldValues Found =
        Tools.Analyse(std::vector<int>(S[K].Bytes.begin(), S[K].Bytes.end()), Fields, &Status);
    EXPECT_EQ(Status, 0);
    EXPECT_EQ(Found, Expected[K]) << S[K].Request;
  }
}

// The textual trace of the network side's restart: every assignment,
// decision, timer and output of the restart process, and after the second
// expiry of T316 nothing but the return to the null state.
TEST_F(RestartTest, TheTraceShowsTheNetworkSideRestart) {
  int32_t &Level = *xDefaultTraceLevel(xTextTrace);
  Level = 6;
  testing::internal::CaptureStdout();
  RestartRecord R;
  Request(ySigR_z_AppQ2931ssInterface_0X_restart_req, Out, R.M);
  RunReady();
  RunUntil(After(600000));
  const std::string T = testing::internal::GetCapturedStdout();
  Level = 0;
  const std::string ToCoord = PIdText(Coord()->Self);
  const std::vector<std::string> Lines = {"*      Input  : restart_req",
                                          "*   ASSIGN  msg := (. restartMsgId,",
                                          "*   ASSIGN  restartTimes := 1",
                                          "*   ASSIGN  restartmsg := (. restartMsgId,",
                                          "*   SET on timer T316 at ",
                                          "*   OUTPUT of RESTARTreq to " + ToCoord,
                                          "*   ASSIGN  CS := restartRequest",
                                          "*** NEXTSTATE  RestartRequest",
                                          "*      Input  : T316",
                                          "*   DECISION  Value: true",
                                          "*   ASSIGN  restartTimes := 2",
                                          "*   OUTPUT of RESTARTreq to " + ToCoord,
                                          "*   SET on timer T316 at ",
                                          "*      Input  : T316",
                                          "*   DECISION  Value: false",
                                          "*   ASSIGN  CS := nullState",
                                          "*** NEXTSTATE  NullState"};
  size_t At = 0;
  for (const std::string &L : Lines) {
    At = T.find(L, At);
    ASSERT_NE(At, std::string::npos) << "no line \"" << L << "\" (in this order) in\n" << T;
  }
  EXPECT_EQ(T.find("OUTPUT", At), std::string::npos);
  TakeSent();
}

} // namespace
