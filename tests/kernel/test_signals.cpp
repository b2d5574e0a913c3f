// Signals through the demonstration system: input, save, discard, priority
// input, enabling conditions, continuous signals and the environment port.
#include "tests/kernel/kernel_fixture.h"

namespace {

using Texts = std::vector<std::string>;

class Signals : public testing::Test {
 protected:
  void SetUp() override { ResetGame(); }
};

TEST_F(Signals, InputFromTheEnvironmentReachesGameAndAnswersPong) {
  EnvSend(&ySigR_Ping, 3);
  EnvSend(&ySigR_Ping, 4);
  RunReady();
  EXPECT_EQ(TakeEnvPort(), (Texts{"Pong(3)", "Pong(7)"}));
  EXPECT_EQ(Game()->Count, 7);
}

TEST_F(Signals, SignalForAReadyInstanceWaitsInItsPort) {
  EnvSend(&ySigR_Ping, 1);
  EnvSend(&ySigR_Ping, 2);
  // The first became Game's Signal; the second waits although Idle inputs it.
  EXPECT_EQ(GameInstance()->Signal->NameNode, &ySigR_Ping);
  EXPECT_EQ(PortOf(GameInstance()), (Texts{"Ping", "Ping"}));
  RunReady();
  EXPECT_EQ(TakeEnvPort(), (Texts{"Pong(1)", "Pong(3)"}));
}

TEST_F(Signals, PriorityInputOvertakesQueuedSignals) {
  // Ping(1) is chosen at once; Ping(2) and then Urgent wait behind it. When
  // the Ping(1) transition ends, the priority input Urgent is taken before
  // Ping(2): it disables Game, so Ping(2) is saved by the enabling condition.
  EnvSend(&ySigR_Ping, 1);
  EnvSend(&ySigR_Ping, 2);
  EnvSend(&ySigR_Urgent);
  RunReady();
  EXPECT_EQ(TakeEnvPort(), (Texts{"Pong(1)"}));
  EXPECT_FALSE(Game()->Enabled);
  EXPECT_EQ(PortOf(GameInstance()), (Texts{"Ping"}));
  // Idle has an enabling condition, so a Game that took nothing is watched.
  EXPECT_TRUE(OnList(xSysD.CheckList, GameInstance()));

  EnvSend(&ySigR_Urgent);
  RunReady();
  EXPECT_TRUE(Game()->Enabled);
  EXPECT_EQ(TakeEnvPort(), (Texts{"Pong(3)"}));
  EXPECT_EQ(PortOf(GameInstance()), Texts{});
}

TEST_F(Signals, EnablingConditionIsReevaluatedFromTheCheckList) {
  Game()->Enabled = SDL_False;
  EnvSend(&ySigR_Ping, 5);
  RunReady();
  ASSERT_TRUE(OnList(xSysD.CheckList, GameInstance()));
  EXPECT_EQ(TakeEnvPort(), Texts{});
  // The condition starts to hold (as after Assign-Value from the monitor):
  // the next pass of the scheduler finds it through the check list.
  Game()->Enabled = SDL_True;
  xSchedulerStep(xSysD.Now);
  EXPECT_TRUE(OnList(xSysD.ReadyQueue, GameInstance()));
  RunReady();
  EXPECT_EQ(TakeEnvPort(), (Texts{"Pong(5)"}));
}

TEST_F(Signals, ContinuousSignalFiresWhenItsConditionHolds) {
  EnvSend(&ySigR_Ping, 10);
  RunReady();
  // Count reached 10: Armed; its continuous signal holds at once.
  EXPECT_EQ(TakeEnvPort(), (Texts{"Pong(10)", "Report(-1)"}));
  EXPECT_EQ(GameInstance()->State, Game_Idle);
  EXPECT_EQ(Game()->Count, 0);
}

TEST_F(Signals, ContinuousSignalWaitsOnTheCheckList) {
  xPrsNode G = GameInstance();
  Game()->Enabled = SDL_False;
  G->State = Game_Armed;
  SDL_NextState(G, Game_Armed);
  EXPECT_TRUE(OnList(xSysD.CheckList, G));
  xSchedulerStep(xSysD.Now);
  EXPECT_TRUE(OnList(xSysD.CheckList, G)) << "still false: stays watched";
  Game()->Enabled = SDL_True;
  xSchedulerStep(xSysD.Now);
  ASSERT_TRUE(OnList(xSysD.ReadyQueue, G));
  EXPECT_EQ(G->Signal->NameNode, &xContSigIdRec);
  EXPECT_EQ(G->Signal->Prio, 1);
  RunReady();
  EXPECT_EQ(TakeEnvPort(), (Texts{"Report(-1)"}));
}

TEST_F(Signals, BusySavesPingAndDiscardsUrgent) {
  xPrsNode G = GameInstance();
  G->State = Game_Busy;
  EnvSend(&ySigR_Ping, 1);
  EnvSend(&ySigR_Urgent);
  // Ping is saved, Urgent (neither input nor saved in Busy) discarded.
  EXPECT_EQ(PortOf(G), (Texts{"Ping"}));
  EXPECT_EQ(G->Signal, nullptr);
  // Back in Idle the saved Ping is consumed.
  SDL_NextState(G, Game_Idle);
  RunReady();
  EXPECT_EQ(TakeEnvPort(), (Texts{"Pong(1)"}));
}

TEST_F(Signals, SavedSignalStaysFirstWhileALaterOneIsConsumed) {
  // In the procedure state WaitAck of a Worker, Job is saved and Ack input:
  // with Job first and Ack behind it, Ack is consumed and Job stays first.
  xPrsNode W = CreateWorker(100, true);
  RunReady(); // start transition: Working
  xSysD.MonitorOutputNoPath = 1;
  EnvSend(&ySigR_Job, 7, W->Self);
  RunReady(); // Job: AwaitAck waits in WaitAck
  EXPECT_EQ(xInnermostPrd(W)->State, AwaitAck_WaitAck);
  EnvSend(&ySigR_Job, 8, W->Self);
  EnvSend(&ySigR_Ack, 0, W->Self);
  xSysD.MonitorOutputNoPath = 0;
  EXPECT_EQ(PortOf(W), (Texts{"Job", "Ack"}));
  EXPECT_EQ(W->Signal->NameNode, &ySigR_Ack);
  SDL_Stop(W);
  RunReady();
}

TEST_F(Signals, EnvironmentPortKeepsTheLastTwenty) {
  // Pong(1) .. Pong(21) from Game to the environment: the first one goes.
  for (int I = 1; I <= 21; ++I) {
    auto *S =
        reinterpret_cast<yPDef_Int *>(xGetSignal(&ySigR_Pong, xSysD.EnvPId, GameInstance()->Self));
    S->Param1 = I;
    SDL_Output(&S->Head, nullptr);
  }
  RunReady();
  Texts Expected;
  for (int I = 2; I <= 21; ++I) Expected.push_back("Pong(" + std::to_string(I) + ")");
  EXPECT_EQ(TakeEnvPort(), Expected);
}

TEST_F(Signals, OutputToNullIsReportedWithTheSenderOnly) {
  testing::internal::CaptureStdout();
  EnvSend(&ySigR_Ping, 1, xSysD.NullPId);
  std::string Out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Out,
            "\n************************** WARNING *************************"
            "\nWarning in SDL Output of signal Ping\n"
            "Signal sent to NULL, signal discarded\n"
            "Sender: env:1\n"
            "TRANSITION\n"
            "  Process        : env:1\n");
  EXPECT_EQ(xSysD.ErrorPending, 1);
  xSysD.ErrorPending = 0;
}

TEST_F(Signals, NoPathIsReportedAndTheSignalDiscarded) {
  // Job from the environment straight to Game: no route carries it.
  testing::internal::CaptureStdout();
  EnvSend(&ySigR_Job, 1, GameInstance()->Self);
  std::string Out = testing::internal::GetCapturedStdout();
  EXPECT_NE(Out.find("Warning in SDL Output of signal Job\nNo path to receiver, signal discarded\n"
                     "Sender: env:1\nReceiver: Game:1\n"),
            std::string::npos)
      << Out;
  EXPECT_EQ(PortOf(GameInstance()), Texts{});
  xSysD.ErrorPending = 0;
}

} // namespace
