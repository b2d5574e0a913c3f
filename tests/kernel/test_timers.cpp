// Timers: queue order, implicit and explicit reset, expiry and time.
#include "tests/kernel/kernel_fixture.h"

namespace {

xPrsNode LeftInstance() { return *yPrsR_Left.ActivePrsList; }

xSignalNode NewT(xPrsNode Owner, int Param) {
  auto *T = xGetSignalOf<yPDef_T>(&ySigR_T, Owner->Self, Owner->Self);
  T->Param1 = Param;
  return &T->Head.Sig;
}

void SetT(xPrsNode Owner, int Param, int Seconds) {
  SDL_Time E = After(Seconds);
  SDL_Set(&E, NewT(Owner, Param));
}

// Parameters of the timers in the queue, in order.
std::vector<int> QueueParams() {
  std::vector<int> Out;
  for (xSignalNode T = xSysD.TimerQueue->Suc; T != xSysD.TimerQueue; T = T->Suc)
    Out.push_back(reinterpret_cast<yPDef_T *>(T)->Param1);
  return Out;
}

void ClearTimers() {
  xRemoveTimer(nullptr, LeftInstance());
  RunReady();
}

class Timers : public testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    ClearTimers();
  }
  void TearDown() override { ClearTimers(); }
};

TEST_F(Timers, QueueOrdersByExpiryThenBySetOrder) {
  xPrsNode L = LeftInstance();
  SetT(L, 1, 5);
  SetT(L, 2, 3);
  SetT(L, 3, 5);
  SetT(L, 4, 3);
  EXPECT_EQ(QueueParams(), (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(Timers, SetAgainMovesAndResetUsesParameterEquality) {
  xPrsNode L = LeftInstance();
  SetT(L, 1, 5);
  SetT(L, 2, 7);
  SetT(L, 1, 9); // same descriptor, owner and parameter: the old one goes
  EXPECT_EQ(QueueParams(), (std::vector<int>{2, 1}));
  xSignalNode R = NewT(L, 2);
  SDL_Reset(&R);
  EXPECT_EQ(R, nullptr);
  EXPECT_EQ(QueueParams(), (std::vector<int>{1}));
  // Reset of a timer that is neither queued nor waiting changes nothing.
  R = NewT(L, 42);
  SDL_Reset(&R);
  EXPECT_EQ(QueueParams(), (std::vector<int>{1}));
  EXPECT_TRUE(SDL_Active(&ySigR_T, L));
  SDL_SimpleReset(L, &ySigR_T); // no parameters compared: not the same timer
  EXPECT_EQ(QueueParams(), (std::vector<int>{1}));
}

TEST_F(Timers, PastExpiryBecomesNowAndTiesTakeOnePassEach) {
  xPrsNode L = LeftInstance();
  SDL_Time Past = SDL_Time{0, 0};
  SDL_Set(&Past, NewT(L, 1));
  EXPECT_TRUE(xEq_SDL_Duration(xTimer(xSysD.TimerQueue->Suc)->TimerTime, xSysD.Now));
  SDL_Time Now = xSysD.Now;
  SDL_Set(&Now, NewT(L, 2));
  xSchedulerStep(xSysD.MaxTime);
  EXPECT_EQ(QueueParams(), (std::vector<int>{2})) << "one timer per pass";
  xSchedulerStep(xSysD.MaxTime);
  EXPECT_EQ(QueueParams(), std::vector<int>{});
}

TEST_F(Timers, TimeAdvancesToTheFirstTimerAndItFiresInThatPass) {
  xPrsNode L = LeftInstance();
  SDL_Time Expected = After(4);
  SetT(L, 1, 4);
  xSchedulerStep(xSysD.MaxTime);
  EXPECT_TRUE(xEq_SDL_Duration(xSysD.Now, Expected));
  EXPECT_TRUE(TimersEmpty());
}

TEST_F(Timers, MonitorTimeEqualToTheTimerStillFiresIt) {
  xPrsNode L = LeftInstance();
  SDL_Time T = After(2);
  SetT(L, 1, 2);
  xSchedulerStep(T);
  EXPECT_TRUE(xEq_SDL_Duration(xSysD.Now, T));
  EXPECT_TRUE(TimersEmpty());
}

TEST_F(Timers, TimerAtMaxTimeNeverExpires) {
  xPrsNode L = LeftInstance();
  SDL_Time Never = xSysD.MaxTime;
  SDL_Set(&Never, NewT(L, 9));
  SDL_Time Before = xSysD.Now;
  xSchedulerStep(xSysD.MaxTime);
  EXPECT_TRUE(xEq_SDL_Duration(xSysD.Now, Before));
  EXPECT_EQ(QueueParams(), (std::vector<int>{9}));
}

TEST_F(Timers, ExpiredTimerWaitingInThePortIsActiveAndSetRemovesIt) {
  // Worker inputs T: give one a long job so that its T waits in the port.
  xPrsNode W = CreateWorker(1, true);
  RunReady();
  // T(1) due at +1, T(2) at +2. Let T(1) expire into the port without
  // running the worker: output it directly.
  xSignalNode First = xSysD.TimerQueue->Suc;
  xSysD.Now = xTimer(First)->TimerTime;
  SDL_OutputTimerSignal(First);
  ASSERT_EQ(PortOf(W), (std::vector<std::string>{"T"}));
  EXPECT_TRUE(SDL_Active(&ySigR_T, W));
  // Setting T(1) again removes the waiting expiry first.
  SDL_Time E = After(10);
  SDL_Set(&E, NewT(W, 1));
  EXPECT_EQ(PortOf(W), std::vector<std::string>{});
  EXPECT_EQ(W->Signal, nullptr);
  SDL_Stop(W);
  EXPECT_TRUE(TimersEmpty()) << "stop removes the instance's timers";
}

TEST_F(Timers, OwnersKeepTheirTimersApartInOneQueue) {
  xPrsNode L = LeftInstance();
  xPrsNode W = CreateWorker(1, true);
  RunReady();     // the worker sets T(1) at +1 and T(2) at +2
  SetT(L, 7, 2);  // after the worker's T(2), which expires as late
  SetT(L, 8, 1);  // between the worker's two
  SetT(L, 9, 30); // last of all
  EXPECT_EQ(QueueParams(), (std::vector<int>{1, 8, 2, 7, 9}));
  SetT(L, 8, 40); // again: the earlier T(8) goes, the new one is last
  EXPECT_EQ(QueueParams(), (std::vector<int>{1, 2, 7, 9, 8}));
  xSignalNode R = NewT(L, 2); // the worker's parameter, but Left's timer
  SDL_Reset(&R);
  EXPECT_EQ(QueueParams(), (std::vector<int>{1, 2, 7, 9, 8}));
  SDL_Stop(W);
  EXPECT_EQ(QueueParams(), (std::vector<int>{7, 9, 8})) << "only the worker's timers go";
  R = NewT(L, 9);
  SDL_Reset(&R);
  EXPECT_EQ(QueueParams(), (std::vector<int>{7, 8}));
  EXPECT_TRUE(SDL_Active(&ySigR_T, L));
  xSysD.Now = After(2);
  SDL_OutputTimerSignal(xSysD.TimerQueue->Suc); // T(7) expires
  EXPECT_EQ(QueueParams(), (std::vector<int>{8}));
  SetT(L, 7, 5);
  EXPECT_EQ(QueueParams(), (std::vector<int>{7, 8}));
}

} // namespace
