// Trace levels: the limit of every trace event, the resolution of the level
// in force (instance, process, block, system, default) for the textual,
// chart and graphical families, the "signals to environment" rule, and the
// test for no trace anywhere.
#include <vector>

#include "kernel/krnos.h"
#include "monitor/chart.h"
#include "monitor/trace.h"
#include "tests/demo/demo_system.h"
#include "tests/monitor/monitor_fixture.h"

namespace {

// Compares the trace predicates with fixed tables that say which level decides: that of the
// instance, its process, block or system, or the default. The fixture records a pointer and a
// value for the level fields, sets them to -1 (not set) and then gives the defaults real values.
// The tests write those fields, directly or through the same pointers, and call the predicates.
// The fields belong to the global demonstration system, so TearDown has to put them back before
// another test runs. Instance reads the head of a process's list of active instances, so that
// process must have one.
xPrsNode Instance(xPrsIdStruct &Prs) { return *Prs.ActivePrsList; }

// Every level of the units of the demonstration system is put back after a
// test.
class TraceLevels : public testing::Test {
 protected:
  struct Saved {
    int32_t *Field;
    int32_t Value;
  };
  std::vector<Saved> Saved_;
  int32_t SavedNoTrace = 0, SavedSuppress = 0;

  void SetUp() override {
    SavedNoTrace = xMonD.NoTraceAnywhere;
    SavedSuppress = xSysD.TraceSuppress;
    // Both switches silence events whatever the levels say, so they must be off before a level can
    // show its effect.
    xMonD.NoTraceAnywhere = 0;
    xSysD.TraceSuppress = 0;
    for (xTraceFamily F : {xTextTrace, xGRTrace, xChartTrace}) {
      Keep(xDefaultTraceLevel(F));
      for (xIdNode N : {&ySysR_Demo.Id, &yBlkR_B.Id, &yPrsR_Game.Id, &yPrsR_Left.Id,
                        &yPrsR_Right.Id, &yPrsR_Worker.Id})
        Keep(xNodeTraceLevel(N, F));
      // Worker is kept at process level alone; these three are running, so their instances' own
      // levels are kept as well.
      for (xPrsIdStruct *Prs : {&yPrsR_Game, &yPrsR_Left, &yPrsR_Right})
        Keep(xInstanceTraceLevel(Instance(*Prs), F));
      Keep(xInstanceTraceLevel(xSysD.EnvPId.LocalPId->PrsP, F));
    }
    // Start from nothing set anywhere.
    for (Saved &S : Saved_) *S.Field = -1;
    // The loop above wrote -1 into the defaults too, but the walk ends at them and needs a real
    // value there.
    xMonD.DefaultTraceLevel = 4;
    xMonD.DefaultGRTraceLevel = 0;
    xMonD.DefaultChartTraceLevel = 1;
  }
  void TearDown() override {
    for (Saved &S : Saved_) *S.Field = S.Value;
    xMonD.NoTraceAnywhere = SavedNoTrace;
    xSysD.TraceSuppress = SavedSuppress;
  }
  // Reads the value at the time of the call, so it must run before the field is changed.
  void Keep(int32_t *Field) { Saved_.push_back({Field, *Field}); }
};

TEST_F(TraceLevels, EventLimitsAreTheTableOfTheTrace) {
  // The index is the event number and the entry the lowest level that prints it: 21 has 3, 22 has
  // 5 and 32 has 1, on which later tests rely. If xTraceEventCount grows, the entries left out
  // here are 0 and fail unless the new limit is 0 too.
  const int Expected[xTraceEventCount] = {3, 5, 6, 4, 6, 4, 3, 3, 6, 3, 6, 3, 5, 6, 5, 3, 5,
                                          6, 2, 5, 6, 3, 5, 6, 3, 5, 6, 5, 6, 2, 6, 3, 1};
  for (int E = 0; E < xTraceEventCount; ++E) EXPECT_EQ(xProcessTraceLimit[E], Expected[E]) << E;
}

TEST_F(TraceLevels, AnEventIsPrintedFromItsLimitUpwards) {
  xPrsNode Left = Instance(yPrsR_Left);
  // The limits run from 1 to 6, so levels 0 to 7 reach both sides of each one.
  for (int Level = 0; Level <= 7; ++Level) {
    Left->Trace_Default = Level;
    for (int E = 0; E < xTraceEventCount; ++E)
      EXPECT_EQ(xShouldBeTraced(E, Left), Level >= xProcessTraceLimit[E] ? 1 : 0)
          << "event " << E << " at level " << Level;
  }
  // Left is still at level 7, so the 0 comes from the event number lying outside the table, not
  // from the level.
  EXPECT_EQ(xShouldBeTraced(-1, Left), 0);
  EXPECT_EQ(xShouldBeTraced(xTraceEventCount, Left), 0);
}

TEST_F(TraceLevels, TheFirstLevelSetOnTheWayUpIsInForce) {
  // -1 passes the question upwards, while 0 is a level and ends the walk. In {-1, 5, 0, 2, 4} the
  // instance passes, the process answers 5, and the block's 0 no longer matters.
  struct Case {
    int Instance, Process, Block, System, Default;
    int Expected;
  } Cases[] = {
      {-1, -1, -1, -1, 4, 4}, // the default
      {-1, -1, -1, 2, 4, 2},  // the system
      {-1, -1, 0, 2, 4, 0},   // the block, also when it is 0
      {-1, 5, 0, 2, 4, 5},    // the process
      {1, 5, 0, 2, 4, 1},     // the instance
      {0, 5, 0, 2, 4, 0},     // an instance's 0 hides everything above
      {-1, -1, -1, -1, 9, 9}, // any default
      {-1, -1, -1, 0, 6, 0},  // a system's 0 hides the default
  };
  xPrsNode Left = Instance(yPrsR_Left);
  // The graphical family has its own table below, because there a system's 0 does not hide the
  // default.
  for (xTraceFamily F : {xTextTrace, xChartTrace}) {
    for (const Case &C : Cases) {
      *xInstanceTraceLevel(Left, F) = C.Instance;
      *xNodeTraceLevel(&yPrsR_Left.Id, F) = C.Process;
      *xNodeTraceLevel(&yBlkR_B.Id, F) = C.Block;
      *xNodeTraceLevel(&ySysR_Demo.Id, F) = C.System;
      *xDefaultTraceLevel(F) = C.Default;
      EXPECT_EQ(xLevelInForce(Left, F), C.Expected)
          << "family " << F << ": " << C.Instance << " " << C.Process << " " << C.Block << " "
          << C.System << " " << C.Default;
    }
  }
}

TEST_F(TraceLevels, TheEnvironmentTakesTheDefault) {
  xMonD.DefaultTraceLevel = 3;
  ySysR_Demo.Trace_Default = 6;
  xPrsNode Env = xSysD.EnvPId.LocalPId->PrsP;
  // The system's 6 is passed over: the environment goes straight to the default.
  EXPECT_EQ(xLevelInForce(Env, xTextTrace), 3);
  // A PId of another program stands for the environment.
  static xLocalPIdStruct Elsewhere{.InstNr = 1};
  SDL_PId Foreign = xPIdOf(xGlobalNodeNumber() + 1, &Elsewhere);
  EXPECT_EQ(xLevelInstance(Foreign), Env);
  EXPECT_EQ(xLevelInstance(xSysD.NullPId), nullptr);
}

TEST_F(TraceLevels, WithoutARunningInstanceTheDefaultDecides) {
  xPrsStruct Empty{};
  // A sentinel with nothing linked to it is an empty ready queue, so there is no running instance
  // to fall back on.
  xInitSentinel(&Empty);
  xPrsNode Ready = xSysD.ReadyQueue;
  xSysD.ReadyQueue = &Empty;
  xMonD.DefaultTraceLevel = 3;
  // Event 21 has limit 3 and event 22 limit 5, so a default of 3 prints the first and not the
  // second.
  EXPECT_EQ(xShouldBeTraced(21, nullptr), 1);
  EXPECT_EQ(xShouldBeTraced(22, nullptr), 0);
  EXPECT_EQ(xIsGRTraced(nullptr), 0);
  EXPECT_EQ(xCHVWTraceValue(xSysD.NullPId), xMonD.DefaultChartTraceLevel);
  // Empty is a local, so the real queue must be back before the function returns.
  xSysD.ReadyQueue = Ready;
}

TEST_F(TraceLevels, SuppressionAndNoTraceAnywhereSilenceEveryEvent) {
  xPrsNode Left = Instance(yPrsR_Left);
  Left->Trace_Default = 6;
  xSysD.TraceSuppress = 1;
  // Event 32 has the lowest limit, 1, and Left is at 6, so the 0 can only come from the switch.
  EXPECT_EQ(xShouldBeTraced(32, Left), 0);
  EXPECT_EQ(ShouldOneTrace(Left->Self, xSysD.EnvPId), 0);
  xSysD.TraceSuppress = 0;
  xMonD.NoTraceAnywhere = 1;
  EXPECT_EQ(xShouldBeTraced(32, Left), 0);
  Left->GRTrace = 2;
  EXPECT_EQ(xIsGRTraced(Left), 0);
  xMonD.NoTraceAnywhere = 0;
  EXPECT_EQ(xIsGRTraced(Left), 2);
}

TEST_F(TraceLevels, GraphicalLevelsWalkOnlyToTheNearestBlock) {
  // Up to the block the walk is that of the textual family, and a block's 0 counts. The system
  // differs: its 1 is taken before a default of 2, but its 0 gives way to the default.
  struct Case {
    int Instance, Process, Block, System, Default;
    int Expected;
  } Cases[] = {
      {-1, -1, -1, -1, 0, 0}, {-1, -1, -1, -1, 2, 2}, {-1, -1, -1, 1, 2, 1},
      {-1, -1, -1, 0, 2, 2}, // a system's 0 does not hide the default
      {-1, -1, 0, 1, 2, 0},   {-1, 2, 0, 1, 2, 2},    {1, 2, 0, 1, 2, 1},
  };
  xPrsNode Right = Instance(yPrsR_Right);
  for (const Case &C : Cases) {
    Right->GRTrace = C.Instance;
    yPrsR_Right.GRTrace = C.Process;
    yBlkR_B.GRTrace = C.Block;
    ySysR_Demo.GRTrace = C.System;
    xMonD.DefaultGRTraceLevel = C.Default;
    EXPECT_EQ(xIsGRTraced(Right), C.Expected)
        << C.Instance << " " << C.Process << " " << C.Block << " " << C.System << " " << C.Default;
  }
}

TEST_F(TraceLevels, SignalsToTheEnvironmentRule) {
  SDL_PId Game = Instance(yPrsR_Game)->Self, Left = Instance(yPrsR_Left)->Self;
  SDL_PId Right = Instance(yPrsR_Right)->Self, Env = xSysD.EnvPId;
  struct Level {
    int32_t *Field;
    int Value;
  };
  // A unit at exactly 1 asks for signals that cross its edge. With block B at 1, Left and Env give
  // 1, while Left and Right are both inside and give 0. For the default the order of A and B
  // matters: Env, Left gives 1 and Left, Env gives 0.
  struct Case {
    const char *What;
    std::vector<Level> Levels;
    SDL_PId A, B;
    int Expected;
  } Cases[] = {
      {"nothing at 1", {}, Left, Env, 0},
      {"default 1, from the environment", {{&xMonD.DefaultTraceLevel, 1}}, Env, Left, 1},
      {"default 1, to the environment", {{&xMonD.DefaultTraceLevel, 1}}, Left, Env, 0},
      {"system 1, from the environment", {{&ySysR_Demo.Trace_Default, 1}}, Env, Game, 1},
      {"instance 1, to another", {{&Instance(yPrsR_Left)->Trace_Default, 1}}, Left, Right, 1},
      {"instance 1, to itself", {{&Instance(yPrsR_Left)->Trace_Default, 1}}, Left, Left, 0},
      {"process 1, to another process", {{&yPrsR_Left.Trace_Default, 1}}, Left, Right, 1},
      {"process 1, within the process", {{&yPrsR_Left.Trace_Default, 1}}, Left, Left, 0},
      {"block 1, out of the block", {{&yBlkR_B.Trace_Default, 1}}, Left, Env, 1},
      {"block 1, within the block", {{&yBlkR_B.Trace_Default, 1}}, Left, Right, 0},
      {"level 2 is not the rule", {{&yPrsR_Left.Trace_Default, 2}}, Left, Right, 0},
      {"from the NULL PId", {{&xMonD.DefaultTraceLevel, 1}}, xSysD.NullPId, Left, 0},
  };
  for (const Case &C : Cases) {
    // Put back after each case so that the next starts from the fixture's levels. Values return in
    // the order they were taken, so a case must name a field at most once.
    std::vector<Saved> Before;
    for (const Level &L : C.Levels) {
      Before.push_back({L.Field, *L.Field});
      *L.Field = L.Value;
    }
    EXPECT_EQ(ShouldOneTrace(C.A, C.B), C.Expected) << C.What;
    for (const Saved &S : Before) *S.Field = S.Value;
  }
}

TEST_F(TraceLevels, NoTraceAnywhereOnlyWhenNoTextOrGraphicalLevelIsAboveZero) {
  xIdNode Root = &xSymbolTableIdRec.Id;
  struct Case {
    const char *What;
    int32_t *Field;
    int Value;
    int Expected;
  } Cases[] = {
      {"default 4", &xMonD.DefaultTraceLevel, 4, 0},
      {"all zero", &xMonD.DefaultTraceLevel, 0, 1},
      {"graphical default", &xMonD.DefaultGRTraceLevel, 1, 0},
      {"system", &ySysR_Demo.Trace_Default, 1, 0},
      {"block graphical", &yBlkR_B.GRTrace, 2, 0},
      {"process", &yPrsR_Right.Trace_Default, 3, 0},
      {"instance", &Instance(yPrsR_Game)->Trace_Default, 1, 0},
      {"chart levels do not count", &yPrsR_Game.MSCETrace, 2, 1},
      {"zero levels do not count", &yPrsR_Game.Trace_Default, 0, 1},
  };
  for (const Case &C : Cases) {
    xMonD.DefaultTraceLevel = 0;
    xMonD.DefaultGRTraceLevel = 0;
    // Read after the defaults are cleared, so in the rows on a default it holds 0 and not the
    // fixture's value.
    int32_t Before = *C.Field;
    *C.Field = C.Value;
    EXPECT_EQ(xCheckTrace(Root), C.Expected) << C.What;
    *C.Field = Before;
  }
}

TEST_F(TraceLevels, ChartLevelsOfBlocksAndMessages) {
  xSignalNode S = xGetSignal(&ySigR_Ball, Instance(yPrsR_Right)->Self, Instance(yPrsR_Left)->Self);
  // A signal is logged when both ends are traced or one of them is at 2. Level 3 draws block B as
  // one, so a signal inside it is not logged. A block's own 1 wins over a default of 3.
  struct Case {
    const char *What;
    int Left, Right, Block, Default;
    bool BlockTraced, Logged;
  } Cases[] = {
      {"both traced", -1, -1, -1, 1, false, true},
      {"sender untraced", 0, -1, -1, 1, false, false},
      {"unconditional sender", 2, 0, -1, 1, false, true},
      {"unconditional receiver", 0, 2, -1, 1, false, true},
      {"nothing traced", 0, 0, -1, 1, false, false},
      {"one block", -1, -1, 3, 1, true, false},
      {"default block trace", -1, -1, -1, 3, true, false},
      {"a block level below 3 decides", -1, -1, 1, 3, false, true},
  };
  for (const Case &C : Cases) {
    yPrsR_Left.MSCETrace = C.Left;
    yPrsR_Right.MSCETrace = C.Right;
    yBlkR_B.MSCETrace = C.Block;
    xMonD.DefaultChartTraceLevel = C.Default;
    EXPECT_EQ(xBlockIsBlockTraced(&yBlkR_B.Id) != 0, C.BlockTraced) << C.What;
    EXPECT_EQ(xCHVWBlockTraced(S->Sender) == &yBlkR_B.Id, C.BlockTraced && C.Left < 0) << C.What;
    EXPECT_EQ(xCHVWOutputTraced(S) != 0, C.Logged) << C.What;
  }
  // A level of its own takes the process out of its block.
  yBlkR_B.MSCETrace = 3;
  yPrsR_Left.MSCETrace = 1;
  EXPECT_EQ(xCHVWBlockTraced(S->Sender), nullptr);
  EXPECT_EQ(xIsCHVWTracedIdNode(&yPrsR_Left), 1);
  yPrsR_Left.MSCETrace = -1;
  yBlkR_B.MSCETrace = 0;
  EXPECT_EQ(xIsCHVWTracedIdNode(&yPrsR_Left), 0);
  // The signal was never sent, so the test still owns it and must give it back.
  xReleaseSignal(&S);
}

} // namespace
