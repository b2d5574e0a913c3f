// The stop test before every symbol: stepping by symbol and by statement,
// stepping at a procedure level, Finish, pending errors and interrupts.
#include <vector>

#include "monitor/monitor.h"
#include "tests/demo/demo_system.h"
#include "tests/monitor/monitor_fixture.h"

namespace {

// A ready queue of its own holding one instance whose procedure depth the
// test sets; the monitor's stepping fields are restored afterwards.
class SteppingTest : public testing::Test {
 protected:
  void SetUp() override {
    Saved_ = Fields{xSysD.ReadyQueue,         xMonD.KeyboardPolling, xMonD.MonitorInterrupt,
                    xSysD.ErrorPending,       xMonD.MonitorStop,     xMonD.StepSymbolCount,
                    xMonD.StepStatementCount, xMonD.NextSymbolCount, xMonD.NextStatementCount,
                    xMonD.FinishFlag,         xMonD.StepLevel};
    xInitSentinel(&Queue_);
    Instance_.NameNode = &yPrsR_Worker;
    xSysD.ReadyQueue = &Queue_;
    xInsertAfter(&Instance_, &Queue_);
    for (auto &F : Frames_) F.NameNode = &yPrdR_AwaitAck;
    Reset();
  }
  void TearDown() override {
    xSysD.ReadyQueue = Saved_.ReadyQueue;
    xMonD.KeyboardPolling = Saved_.KeyboardPolling;
    xMonD.MonitorInterrupt = Saved_.MonitorInterrupt;
    xSysD.ErrorPending = Saved_.ErrorPending;
    xMonD.MonitorStop = Saved_.MonitorStop;
    xMonD.StepSymbolCount = Saved_.StepSymbolCount;
    xMonD.StepStatementCount = Saved_.StepStatementCount;
    xMonD.NextSymbolCount = Saved_.NextSymbolCount;
    xMonD.NextStatementCount = Saved_.NextStatementCount;
    xMonD.FinishFlag = Saved_.FinishFlag;
    xMonD.StepLevel = Saved_.StepLevel;
  }
  // No stepping mode, no interrupt, no error.
  void Reset() {
    xMonD.KeyboardPolling = 0;
    xMonD.MonitorInterrupt = 0;
    xSysD.ErrorPending = 0;
    xMonD.StepSymbolCount = xMonD.StepStatementCount = 0;
    xMonD.NextSymbolCount = xMonD.NextStatementCount = 0;
    xMonD.FinishFlag = xMonD.StepLevel = 0;
  }
  void SetDepth(int Depth) {
    Instance_.ActivePrd = nullptr;
    for (int I = 0; I < Depth; ++I) {
      Frames_[I].DynamicFather = Instance_.ActivePrd;
      Instance_.ActivePrd = &Frames_[I];
    }
  }
  struct Step {
    int Depth;
    int NewSymbol;
  };
  // The index of the step before which the monitor stops, or -1.
  int FirstStop(const std::vector<Step> &Steps) {
    for (size_t I = 0; I < Steps.size(); ++I) {
      SetDepth(Steps[I].Depth);
      if (xMonBreakAtSymbol(&Instance_, static_cast<int>(I) + 1, Steps[I].NewSymbol))
        return static_cast<int>(I);
    }
    return -1;
  }

  struct Fields {
    xPrsNode ReadyQueue;
    int32_t KeyboardPolling, MonitorInterrupt, ErrorPending, MonitorStop, StepSymbolCount,
        StepStatementCount, NextSymbolCount, NextStatementCount, FinishFlag, StepLevel;
  } Saved_{};
  xPrsStruct Queue_{};
  xPrsStruct Instance_{};
  xPrdStruct Frames_[3]{};
};

TEST_F(SteppingTest, CountsStopBeforeTheNthSymbolOrStatement) {
  struct Case {
    const char *Name;
    xSetting<int32_t> xMonitorData::*Counter;
    int Count;
    int Level;
    int Finish;
    std::vector<Step> Steps;
    int Expected;
  } Cases[] = {
      {"Step-Symbol 3",
       &xMonitorData::StepSymbolCount,
       3,
       0,
       0,
       {{0, 1}, {0, 0}, {0, 1}, {0, 0}, {0, 1}},
       4},
      {"Step-Symbol 1", &xMonitorData::StepSymbolCount, 1, 0, 0, {{0, 0}, {0, 1}}, 1},
      {"Step-Symbol 2, deeper symbols count",
       &xMonitorData::StepSymbolCount,
       2,
       0,
       0,
       {{0, 1}, {2, 1}},
       1},
      {"Step-Statement 3", &xMonitorData::StepStatementCount, 3, 0, 0, {{0, 1}, {0, 0}, {0, 1}}, 2},
      {"Next-Symbol 2 at level 1",
       &xMonitorData::NextSymbolCount,
       2,
       1,
       0,
       {{1, 1}, {2, 1}, {2, 0}, {1, 0}, {1, 1}},
       4},
      {"Next-Statement 2 at level 1",
       &xMonitorData::NextStatementCount,
       2,
       1,
       0,
       {{1, 0}, {2, 0}, {2, 1}, {1, 1}},
       3},
      {"Next-Symbol 1 after a return",
       &xMonitorData::NextSymbolCount,
       1,
       2,
       0,
       {{3, 1}, {1, 1}},
       1},
      {"Finish at level 1",
       &xMonitorData::FinishFlag,
       1,
       1,
       1,
       {{1, 1}, {2, 1}, {1, 1}, {0, 1}},
       3},
      {"Finish never leaving the level",
       &xMonitorData::FinishFlag,
       1,
       1,
       1,
       {{1, 1}, {2, 1}, {1, 0}},
       -1},
      {"nothing set", &xMonitorData::StepSymbolCount, 0, 0, 0, {{0, 1}, {1, 0}, {0, 1}}, -1},
  };
  for (const Case &C : Cases) {
    Reset();
    xMonD.*C.Counter = C.Count;
    xMonD.StepLevel = C.Level;
    xMonD.FinishFlag = C.Finish;
    EXPECT_EQ(FirstStop(C.Steps), C.Expected) << C.Name;
  }
}

TEST_F(SteppingTest, APendingErrorStopsAndIsCleared) {
  xSysD.ErrorPending = 1;
  xMonD.MonitorStop = 0;
  EXPECT_EQ(xMonBreakAtSymbol(&Instance_, 5, 0), 1);
  EXPECT_EQ(xSysD.ErrorPending, 0);
  EXPECT_EQ(xMonD.MonitorStop, 1);
  EXPECT_EQ(xMonBreakAtSymbol(&Instance_, 6, 1), 0);
}

TEST_F(SteppingTest, AnInterruptStopsBeforeTheNextStatement) {
  xMonD.MonitorInterrupt = 1;
  EXPECT_EQ(xMonBreakAtSymbol(&Instance_, 5, 0), 1);
  EXPECT_EQ(xMonD.MonitorInterrupt, 1); // the check between transitions clears it
}

TEST_F(SteppingTest, TheProcedureLevelIsTheDepthOfTheFirstReadyInstance) {
  for (int Depth = 0; Depth <= 3; ++Depth) {
    SetDepth(Depth);
    EXPECT_EQ(xGetPrdLevel(), Depth);
  }
  xRemoveFromQueue(&Instance_);
  EXPECT_EQ(xGetPrdLevel(), 0);
}

} // namespace
