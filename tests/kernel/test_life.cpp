// Instance life, procedures with a state, remote procedures, free lists and
// the resumption of suspended transitions.
#include <cstring>

#include "kernel/krnpred.h"
#include "tests/kernel/kernel_fixture.h"
#include "monitor/monsysd.h"

namespace {

using Texts = std::vector<std::string>;

int LiveWorkers() { return xNoOfActivePrs(&yPrsR_Worker, 1); }

class Life : public testing::Test {
 protected:
  void SetUp() override { ResetGame(); }
  void TearDown() override {
    while (*yPrsR_Worker.ActivePrsList != nullptr) SDL_Stop(*yPrsR_Worker.ActivePrsList);
    xMonD.StepSymbolCount = 0;
    ResetGame();
  }
};

TEST_F(Life, GoRunsAWorkerThroughProcedureRemoteCallTimerAndStop) {
  EnvSend(&ySigR_Go, 5);
  RunReady();
  ASSERT_EQ(LiveWorkers(), 1);
  xPrsNode W = *yPrsR_Worker.ActivePrsList;
  auto *WV = reinterpret_cast<yVDef_Worker *>(W);
  // Job and Ack reached the worker before its start transition and waited;
  // the procedure consumed Ack in its own state; the remote call answered.
  EXPECT_EQ(W->State, Worker_Working);
  EXPECT_EQ(W->ActivePrd, nullptr);
  EXPECT_EQ(W->pREPLY_Waited_For, nullptr);
  EXPECT_EQ(WV->N, 5);
  EXPECT_EQ(WV->Count, 0) << "Game's count when it was asked";
  EXPECT_EQ(GameInstance()->State, Game_Busy);
  EXPECT_EQ(W->Parent.LocalPId, GameInstance()->Self.LocalPId);
  // T(2) was reset by parameter; T(1) remains.
  ASSERT_FALSE(TimersEmpty());
  EXPECT_EQ(reinterpret_cast<yPDef_T *>(xSysD.TimerQueue->Suc)->Param1, 1);
  EXPECT_EQ(xSysD.TimerQueue->Suc->Suc, xSysD.TimerQueue);

  EnvSend(&ySigR_Ping, 2); // saved while Game is Busy
  RunUntil(After(5));
  EXPECT_EQ(LiveWorkers(), 0);
  // Done(1 + 0) → Count 1, Report(1); then the saved Ping(2) → Pong(3).
  EXPECT_EQ(TakeEnvPort(), (Texts{"Report(1)", "Pong(3)"}));
  EXPECT_EQ(GameInstance()->State, Game_Idle);
}

TEST_F(Life, MaximumRefusesCreateAndAStoppedRecordIsReused) {
  xPrsNode G = GameInstance();
  auto Create = [&](int N) {
    CreateWorker(N);
    return G->Offspring;
  };
  SDL_PId First = Create(100);
  SDL_PId Second = Create(100);
  SDL_PId Third = Create(100);
  EXPECT_TRUE(xPIdIsCurrent(First));
  EXPECT_TRUE(xPIdIsCurrent(Second));
  EXPECT_TRUE(xEq_SDL_PId_NULL(&Third)) << "at most two workers";
  RunReady();
  const uint32_t FirstHandle = xPIdHandle(First);
  xPrsNode Record = First.LocalPId->PrsP;
  SDL_Stop(Record);
  EXPECT_FALSE(xPIdIsCurrent(First));
  SDL_PId Again = Create(100);
  RunReady();
  EXPECT_EQ(Again.LocalPId->PrsP, Record) << "the record comes from the free list";
  EXPECT_EQ(Again.LocalPId, First.LocalPId) << "and keeps its local record";
  EXPECT_GT(Again.InstNr, First.InstNr);
  EXPECT_TRUE(xPIdIsCurrent(Again));
  EXPECT_FALSE(xEq_SDL_PId(&First, &Again));
  // The old PId is still recognised as stale, although the record is reused:
  // a signal to it is discarded with the warning and never reaches the
  // instance that runs on the record now.
  // From the environment (no path check) and twice from Game along its
  // route to the workers: the second time the path is known, and the
  // output is the one that a waiting receiver takes at once.
  const std::vector<std::string> Before = PortOf(Record);
  const int StateBefore = Record->State;
  for (int Case = 0; Case < 3; ++Case) {
    const bool FromGame = Case > 0;
    SCOPED_TRACE(FromGame ? "from Game, " + std::to_string(Case) : "from the environment");
    testing::internal::CaptureStdout();
    if (FromGame) {
      // With the hooks quiet, as while nothing watches the system.
      const auto Quiet = xSysD.HooksQuiet;
      xSysD.HooksQuiet = xQuietEvents;
      auto *S = xGetSignalOf<yPDef_Int>(&ySigR_Job, First, G->Self);
      S->Param1 = 1;
      SDL_Output(&S->Head, nullptr);
      xSysD.HooksQuiet = Quiet;
    } else {
      xSysD.MonitorOutputNoPath = 1;
      EnvSend(&ySigR_Job, 1, First);
      xSysD.MonitorOutputNoPath = 0;
    }
    RunReady();
    std::string Out = testing::internal::GetCapturedStdout();
    EXPECT_NE(Out.find("Signal sent to stopped process instance. Signal discarded\n"),
              std::string::npos)
        << Out;
    EXPECT_NE(Out.find("Receiver: Worker:" + std::to_string(First.InstNr) + "+\n"),
              std::string::npos)
        << Out;
    EXPECT_EQ(PortOf(Record), Before);
    EXPECT_EQ(Record->State, StateBefore);
    xSysD.ErrorPending = 0;
  }
  // In texts: the stopped instance's handle maps back to nothing, the new
  // one's to the new instance.
  SDL_PId Read;
  EXPECT_FALSE(xPIdFromHandle(xGlobalNodeNumber(), FirstHandle, &Read));
  EXPECT_EQ(xPIdHandle(First), 0u);
  ASSERT_TRUE(xPIdFromHandle(xGlobalNodeNumber(), xPIdHandle(Again), &Read));
  EXPECT_TRUE(xEq_SDL_PId(&Read, &Again));
}

// Instances that come and go run on the same few records: the records and
// their local records are reused, not made anew.
TEST_F(Life, ManyInstancesInTurnReuseOneRecord) {
  xPrsNode First = CreateWorker(100);
  ASSERT_NE(First, nullptr);
  const xLocalPIdNode Identity = First->Self.LocalPId;
  SDL_Stop(First);
  SDL_PId Last = xSysD.NullPId;
  for (int I = 0; I < 1000; ++I) {
    xPrsNode W = CreateWorker(100);
    ASSERT_EQ(W, First);
    ASSERT_EQ(W->Self.LocalPId, Identity);
    ASSERT_FALSE(xPIdIsCurrent(Last));
    Last = W->Self;
    SDL_Stop(W);
  }
}

// The active list, newest first, as the monitor lists the instances.
std::vector<xPrsNode> ActiveWorkers() {
  std::vector<xPrsNode> List;
  for (xPrsNode P = *yPrsR_Worker.ActivePrsList; P != nullptr; P = P->NextPrs) List.push_back(P);
  return List;
}

TEST_F(Life, AStoppedInstanceLeavesTheActiveListWhereverItStands) {
  for (size_t Stopped = 0; Stopped < 3; ++Stopped) {
    SCOPED_TRACE("stopped at " + std::to_string(Stopped));
    for (int N = 0; N < 3; ++N) ASSERT_NE(CreateWorker(100, true), nullptr);
    std::vector<xPrsNode> Before = ActiveWorkers();
    ASSERT_EQ(Before.size(), 3u);
    SDL_Stop(Before[Stopped]);
    std::vector<xPrsNode> Others = Before;
    Others.erase(Others.begin() + static_cast<std::ptrdiff_t>(Stopped));
    EXPECT_EQ(ActiveWorkers(), Others);
    // A new instance (on the stopped one's record) comes first; the others stay.
    xPrsNode New = CreateWorker(100, true);
    EXPECT_EQ(New, Before[Stopped]);
    Others.insert(Others.begin(), New);
    EXPECT_EQ(ActiveWorkers(), Others);
    while (*yPrsR_Worker.ActivePrsList != nullptr) SDL_Stop(*yPrsR_Worker.ActivePrsList);
    EXPECT_TRUE(ActiveWorkers().empty());
  }
}

TEST_F(Life, StopDiscardsSavedSignalsAndRemovesTimers) {
  xPrsNode W = CreateWorker(50);
  RunReady();
  xSysD.MonitorOutputNoPath = 1;
  EnvSend(&ySigR_Ack, 0, W->Self); // saved in Working
  xSysD.MonitorOutputNoPath = 0;
  EXPECT_EQ(PortOf(W), (Texts{"Ack"}));
  EXPECT_FALSE(TimersEmpty());
  SDL_Stop(W);
  EXPECT_EQ(PortOf(W), Texts{});
  EXPECT_TRUE(TimersEmpty());
}

TEST_F(Life, SignalsQueueWhileARemoteReplyIsAwaited) {
  xPrsNode W = CreateWorker(30);
  xSysD.MonitorOutputNoPath = 1;
  EnvSend(&ySigR_Job, 1, W->Self);
  EnvSend(&ySigR_Ack, 0, W->Self);
  xSysD.MonitorOutputNoPath = 0;
  // Run until the worker has called getCount and waits for the reply.
  while (W->pREPLY_Waited_For == nullptr) xSchedulerStep(xSysD.Now);
  EXPECT_FALSE(OnList(xSysD.ReadyQueue, W));
  xSysD.MonitorOutputNoPath = 1;
  EnvSend(&ySigR_Job, 2, W->Self); // kept: only the reply is taken now
  xSysD.MonitorOutputNoPath = 0;
  EXPECT_EQ(W->Signal, nullptr);
  RunReady();
  // The reply's transition ended in Working; then the queued Job ran into
  // AwaitAck, which waits for an Ack.
  EXPECT_EQ(W->pREPLY_Waited_For, nullptr);
  ASSERT_NE(W->ActivePrd, nullptr);
  EXPECT_EQ(W->ActivePrd->State, AwaitAck_WaitAck);
}

TEST_F(Life, StaticLinksFollowTheNestingLevel) {
  xPrsNode L = *yPrsR_Left.ActivePrsList;
  xPrdNode F1 = xGetPrd(&yPrdR_AwaitAck);
  xPrdNode F2 = xGetPrd(&yPrdR_AwaitAck);
  xPrdNode F3 = xGetPrd(&yPrdR_AwaitAck);
  xPrdNode F4 = xGetPrd(&yPrdR_AwaitAck);
  int SavedRA = L->RestartAddress;
  xAddPrdCall(F1, L, 0, 11);
  EXPECT_EQ(F1->StaticFather, nullptr);
  EXPECT_EQ(L->RestartAddress, 11);
  xAddPrdCall(F2, L, 0, 12); // declared inside F1's procedure
  EXPECT_EQ(F2->StaticFather, F1);
  EXPECT_EQ(F1->RestartAddress, 12);
  xAddPrdCall(F3, L, 1, 13); // declared beside F2: F2's enclosing frame
  EXPECT_EQ(F3->StaticFather, F1);
  xAddPrdCall(F4, L, 2, 14); // two levels out from F3: the process
  EXPECT_EQ(F4->StaticFather, nullptr);
  EXPECT_EQ(F4->DynamicFather, F3);
  for (int I = 0; I < 4; ++I) xReleasePrd(L);
  EXPECT_EQ(L->ActivePrd, nullptr);
  L->RestartAddress = SavedRA;
  // Released frames are recycled, innermost first.
  EXPECT_EQ(xGetPrd(&yPrdR_AwaitAck), F1);
}

TEST_F(Life, SignalRecordsAreRecycled) {
  EnvSend(&ySigR_Ping, 1);
  RunReady();
  TakeEnvPort();
  xSignalNode Free = *ySigR_Ping.AvailSignalList;
  ASSERT_NE(Free, nullptr);
  xSignalNode Again = xGetSignal(&ySigR_Ping, xSysD.NullPId, xSysD.EnvPId);
  EXPECT_EQ(Again, Free);
  EXPECT_EQ(Again->Pre, nullptr);
  xReleaseSignal(&Again);
  EXPECT_EQ(Again, nullptr);
  // Parameterless signals share one list.
  xSignalNode U = xGetSignal(&ySigR_Urgent, xSysD.NullPId, xSysD.EnvPId);
  xReleaseSignal(&U);
  xSignalNode Head = xSysD.FreeSignalList;
  xSignalNode A = xGetSignal(&ySigR_Ack, xSysD.NullPId, xSysD.EnvPId);
  EXPECT_EQ(A, Head);
  xReleaseSignal(&A);
}

// A transition suspended before a symbol resumes at that symbol with
// everything intact, and completes exactly once.
TEST_F(Life, SuspendedTransitionResumesAtTheSymbol) {
  struct Case {
    int Steps;          // stop before the n-th symbol of the transition
    int ExpectedSymbol; // the symbol it stopped before
  } Cases[] = {{1, 4}, {2, 5}, {3, 6}, {4, 8}};
  for (const Case &C : Cases) {
    ResetGame();
    EnvSend(&ySigR_Ping, 2);
    xMonD.StepSymbolCount = C.Steps;
    xSchedulerStep(xSysD.Now);
    xPrsNode G = GameInstance();
    ASSERT_EQ(G->InTransition, 1) << C.Steps;
    EXPECT_EQ(G->RestartAddress, C.ExpectedSymbol);
    EXPECT_EQ(xSysD.ReadyQueue->Suc, G) << "stays first in the ready queue";
    EXPECT_EQ(G->Signal->Pre, nullptr) << "its signal is already taken from the port";
    xMonD.StepSymbolCount = 0;
    RunReady();
    EXPECT_EQ(G->InTransition, 0);
    EXPECT_EQ(Game()->Count, 2) << "the transition ran once";
    EXPECT_EQ(TakeEnvPort(), (Texts{"Pong(2)"}));
  }
}

TEST_F(Life, SuspensionInsideAProcedureResumesInTheFrame) {
  xPrsNode W = CreateWorker(30);
  RunReady();
  xSysD.MonitorOutputNoPath = 1;
  EnvSend(&ySigR_Job, 1, W->Self);
  RunReady(); // waits in AwaitAck
  EnvSend(&ySigR_Ack, 0, W->Self);
  xSysD.MonitorOutputNoPath = 0;
  xMonD.StepSymbolCount = 1;
  xSchedulerStep(xSysD.Now); // Ack transition stops before RETURN (3)
  ASSERT_NE(W->ActivePrd, nullptr);
  EXPECT_EQ(W->InTransition, 1);
  EXPECT_EQ(W->ActivePrd->RestartAddress, 3);
  xMonD.StepSymbolCount = 0;
  RunReady();
  EXPECT_EQ(W->ActivePrd, nullptr);
  EXPECT_EQ(W->State, Worker_Working);
}

} // namespace

namespace {

// A released signal record gives back what its parameters own.
TEST(SignalRecords, ReleaseFreesOwnedParameters) {
  struct Rec {
    xSignalStruct Head;
    SDL_Integer Number;
    SDL_Charstring Text;
  };
  static xSignalNode Avail = nullptr;
  static xSignalIdStruct Sig = {
      .Id = {.EC = xSignalEC, .Name = "Note"}, .SigSize = sizeof(Rec), .AvailSignalList = &Avail};
  static xVarIdStruct P1 = {.Id = {.EC = xSignalParameterEC, .Parent = &Sig.Id, .Name = "Param1"},
                            .TypeNode = &xSrtR_SDL_Integer,
                            .Offset = offsetof(Rec, Number)};
  static xVarIdStruct P2 = {.Id = {.EC = xSignalParameterEC, .Parent = &Sig.Id, .Name = "Param2"},
                            .TypeNode = &xSrtR_SDL_Charstring,
                            .Offset = offsetof(Rec, Text)};
  static bool Inserted = false;
  if (!Inserted) {
    xInsertIdNode(&Sig.Id);
    xInsertIdNode(&P1.Id);
    xInsertIdNode(&P2.Id);
    Inserted = true;
  }
  auto *R = reinterpret_cast<Rec *>(xGetSignal(&Sig, xSysD.NullPId, xSysD.EnvPId));
  R->Number = 7;
  R->Text = xAlloc_SDL_Charstring(4);
  strcpy(R->Text, "Vab");
  xSignalNode S = &R->Head;
  xReleaseSignal(&S);
  EXPECT_EQ(Avail, &R->Head);
  EXPECT_EQ(R->Text, nullptr) << "the text went back with the record";
  EXPECT_EQ(R->Number, 7) << "plain parameters keep their contents";
}

} // namespace
