// Remote calls under the two settings of the remote-call wait: an instance
// that waits for a reply serving the calls it may serve meanwhile, and the
// default reply for a call whose callee has stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/krnsdl.h"
#include "kernel/settings.h"
#include "tests/kernel/rpc/rpc_system.h"
#include "tests/support/kernel_run.h"

using namespace rpctest;

namespace {

// Every instance back in Idle with nothing waiting, queued or called.
void Settle(xPrsNode P, int Idle) {
  while (P->InputPort.Suc != &P->InputPort) {
    xSignalNode S = P->InputPort.Suc;
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
  while (P->ActivePrd != nullptr) xReleasePrd(P);
  P->pREPLY_Waited_For = nullptr;
  xRemoveFromQueue(P);
  SDL_NextState(P, Idle);
}

void Restart() {
  RunReady();
  TakeEnvPort();
  for (int I = 0; I < 2; ++I) Settle(AskerNr(I), Asker_Idle);
  Settle(Server(), Server_Idle);
}

class RemoteCalls : public testing::Test {
 protected:
  void SetUp() override {
    Restart();
    Kept = xKernelConfig;
  }
  void TearDown() override {
    xUseSettings(Kept);
    Restart();
  }
  static void Use(bool Serve, bool DefaultReply) {
    xKernelConfig.ServeCallsWhileWaiting = Serve;
    xKernelConfig.DefaultReplyFromStopped = DefaultReply;
  }
  xKernelSettings Kept{};
};

bool Waiting(xPrsNode P) { return P->pREPLY_Waited_For != nullptr; }

// The asker A after the callee of its peek has stopped: with the default
// reply it has ended its wait with Done(0); without it it waits on, with
// nothing got.
void ExpectCallerOfStopped(xPrsNode A, bool DefaultReply) {
  if (DefaultReply) {
    EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"Done(0)"}));
    EXPECT_FALSE(Waiting(A));
    EXPECT_TRUE(PortOf(A).empty());
  } else {
    EXPECT_TRUE(TakeEnvPort().empty());
    EXPECT_EQ(A->pREPLY_Waited_For, &ySigR_pREPLY_peek);
    EXPECT_EQ(AskerRecord(A)->Got, -1);
  }
}

std::string Captured(void (*Action)()) {
  testing::internal::CaptureStdout();
  Action();
  return testing::internal::GetCapturedStdout();
}

} // namespace

TEST(RemoteCallSettings, OnlyTheQ2971SimulatorsHaveThem) {
  const struct {
    const char *Name;
    xKernelSettings (*Preset)();
    bool On;
  } Cases[] = {{"q2931", xSettingsQ2931, false},
               {"envsim", xSettingsEnvsim, true},
               {"rtsim", xSettingsRtsim, true}};
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(C.Preset().ServeCallsWhileWaiting, C.On);
    EXPECT_EQ(C.Preset().DefaultReplyFromStopped, C.On);
  }
}

// The asker waits for the server, which asks the asker back: the asker
// serves the call in the middle of its wait, at the level of the process or
// inside the procedure that waits, and both calls complete.
TEST_F(RemoteCalls, CallBackServedWhileTheCallerWaits) {
  Use(true, false);
  const struct {
    const char *Name;
    void (*Send)(xPrsNode);
  } Cases[] = {{"wait in the transition", [](xPrsNode P) { SendAsk(P, 0); }},
               {"wait in a procedure", SendConsult}};
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Name);
    xPrsNode A = AskerNr(0);
    AskerRecord(A)->Level = 7;
    AskerRecord(A)->Target = A->Self;
    C.Send(A);
    RunReady();
    EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"Done(8)"}));
    for (xPrsNode P : {A, Server()}) {
      EXPECT_FALSE(Waiting(P));
      EXPECT_EQ(P->ActivePrd, nullptr);
      EXPECT_EQ(P->ServedWait, nullptr);
      EXPECT_TRUE(PortOf(P).empty());
      EXPECT_EQ(P->State, 1);
    }
  }
}

// What stays a cross wait: every call without the setting, and with it a
// call of a procedure exported without the promise of no remote call, or
// one that the state the instance waits in saves.
TEST_F(RemoteCalls, OtherCallsStaySavedAndTheCrossWaitStays) {
  const struct {
    const char *Name;
    bool Serve;
    bool Busy;
    SDL_Integer Kind;
    const char *Saved;
    xSignalIdNode ServerWaitsFor;
  } Cases[] = {{"setting off", false, false, 0, "pCALL_peek", &ySigR_pREPLY_peek},
               {"not served while waiting", true, false, 1, "pCALL_poke", &ySigR_pREPLY_poke},
               {"saved by the state", true, true, 0, "pCALL_peek", &ySigR_pREPLY_peek}};
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Name);
    Restart();
    Use(C.Serve, false);
    xPrsNode A = AskerNr(0);
    AskerRecord(A)->Target = A->Self;
    if (C.Busy) SendHold(A);
    SendAsk(A, C.Kind);
    RunReady();
    EXPECT_TRUE(TakeEnvPort().empty());
    EXPECT_EQ(A->State, C.Busy ? Asker_Busy : Asker_Idle);
    EXPECT_EQ(A->pREPLY_Waited_For, &ySigR_pREPLY_ask);
    EXPECT_EQ(PortOf(A), (std::vector<std::string>{C.Saved}));
    EXPECT_EQ(Server()->pREPLY_Waited_For, C.ServerWaitsFor);
    // A signal the waiting state would take stays saved behind it.
    SendPeek(A);
    RunReady();
    EXPECT_EQ(PortOf(A), (std::vector<std::string>{C.Saved, "Peek"}));
  }
}

// Two askers ask the server at once, each naming the other: the server
// serves the first and asks the second, which waits for the server and
// serves it meanwhile; then the server serves the second.
TEST_F(RemoteCalls, TwoCallersAskOneServerAtOnce) {
  for (bool Serve : {true, false}) {
    SCOPED_TRACE(Serve ? "served while waiting" : "setting off");
    Restart();
    Use(Serve, false);
    xPrsNode A = AskerNr(0), B = AskerNr(1);
    AskerRecord(A)->Level = 3;
    AskerRecord(A)->Target = B->Self;
    AskerRecord(B)->Level = 5;
    AskerRecord(B)->Target = A->Self;
    SendAsk(A, 0);
    SendAsk(B, 0);
    RunReady();
    if (Serve) {
      EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"Done(6)", "Done(4)"}));
      EXPECT_FALSE(Waiting(A) || Waiting(B) || Waiting(Server()));
    } else {
      EXPECT_TRUE(TakeEnvPort().empty());
      EXPECT_EQ(PortOf(B), (std::vector<std::string>{"pCALL_peek"}));
      EXPECT_EQ(PortOf(Server()), (std::vector<std::string>{"pCALL_ask"}));
    }
  }
}

// A call that reached the port before the instance began to wait is served
// once the wait begins.
TEST_F(RemoteCalls, CallQueuedBeforeTheWaitIsServedWhenItBegins) {
  Use(true, false);
  xPrsNode A = AskerNr(0);
  AskerRecord(A)->Level = 4;
  AskerRecord(A)->Target = A->Self;
  SendAsk(A, 0);
  // From the environment, behind the Ask that starts the transition.
  xOutput(xGetSignalOf<xSignalRecord<SDL_Integer>>(&ySigR_pCALL_peek, A->Self, xSysD.EnvPId));
  RunReady();
  EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"pREPLY_peek(4)", "Done(5)"}));
  EXPECT_FALSE(Waiting(A));
}

// A call to an asker that has stopped: the kernel's warning, then the reply
// with the result's default (0, whatever an earlier reply record held) and
// the caller goes on; without the setting the caller waits on.
TEST_F(RemoteCalls, CallToAStoppedCallee) {
  for (bool DefaultReply : {true, false}) {
    SCOPED_TRACE(DefaultReply ? "default reply" : "setting off");
    Restart();
    Use(true, DefaultReply);
    xPrsNode A = AskerNr(0), B = AskerNr(1);
    AskerRecord(B)->Level = 9;
    AskerRecord(A)->Target = B->Self;
    SendPeek(A);
    RunReady();
    ASSERT_EQ(TakeEnvPort(), (std::vector<std::string>{"Done(9)"}));

    xPrsNode C = CreateAsker();
    RunReady();
    const SDL_PId Stopped = C->Self;
    SendHalt(C);
    RunReady();
    ASSERT_FALSE(xPIdIsCurrent(Stopped));
    AskerRecord(A)->Target = Stopped;
    AskerRecord(A)->Got = -1;
    static xPrsNode Caller;
    Caller = A;
    const std::string Out = Captured([] {
      SendPeek(Caller);
      RunReady();
    });
    EXPECT_NE(Out.find("Warning in SDL Output of signal pCALL_peek"), std::string::npos) << Out;
    EXPECT_NE(Out.find("Signal sent to stopped process instance. Signal discarded"),
              std::string::npos);
    ExpectCallerOfStopped(A, DefaultReply);
  }
}

// A call still in the port of an instance that stops (it takes the call to
// quit, queued ahead): with the setting the caller gets the default reply
// and goes on; without it the call goes with the port and the caller waits
// on.
TEST_F(RemoteCalls, CallLeftInThePortOfACalleeThatStops) {
  for (bool DefaultReply : {true, false}) {
    SCOPED_TRACE(DefaultReply ? "default reply" : "setting off");
    Restart();
    Use(true, DefaultReply);
    xPrsNode A = AskerNr(0);
    xPrsNode C = CreateAsker();
    RunReady();
    const SDL_PId Quitting = C->Self;
    AskerRecord(C)->Level = 7;
    AskerRecord(A)->Target = Quitting;
    AskerRecord(A)->Got = -1;
    // A asks first, so its call reaches C behind the call to quit.
    SendPeek(A);
    xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_pCALL_quit, Quitting, xSysD.EnvPId));
    RunReady();
    EXPECT_FALSE(xPIdIsCurrent(Quitting));
    ExpectCallerOfStopped(A, DefaultReply);
  }
}

// A served call whose transition stops the instance in the middle of its
// wait, here inside the procedure that waits: the stop ends the instance
// with the frames of the wait; its set's record is taken by the next asker.
TEST_F(RemoteCalls, ServedCallThatStopsTheWaitingInstance) {
  Use(true, false);
  xPrsNode C = CreateAsker();
  RunReady();
  AskerRecord(C)->Target = C->Self;
  AskerRecord(C)->Kind = 1; // poke: not served, so the wait stays
  SendConsult(C);
  RunReady();
  ASSERT_EQ(C->pREPLY_Waited_For, &ySigR_pREPLY_ask);
  ASSERT_NE(C->ActivePrd, nullptr);
  const SDL_PId Quitting = C->Self;
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_pCALL_quit, C->Self, xSysD.EnvPId));
  RunReady();
  EXPECT_FALSE(xPIdIsCurrent(Quitting));
  EXPECT_EQ(C->ActivePrd, nullptr);
  EXPECT_EQ(C->ServedWait, nullptr);
  EXPECT_TRUE(TakeEnvPort().empty());
  // The server still waits for the poke that no one will answer.
  EXPECT_EQ(Server()->pREPLY_Waited_For, &ySigR_pREPLY_poke);

  xPrsNode Next = CreateAsker();
  RunReady();
  EXPECT_EQ(Next, C);
  EXPECT_EQ(Next->State, Asker_Idle);
  EXPECT_FALSE(Waiting(Next));
  SendHalt(Next);
  RunReady();
}
