// The kernel's quiet flags: each facility of the monitor that the kernel's
// hooks serve clears them while it is on and they come back when it is off;
// the facilities still act after a quiet run; and the quiet path the kernel
// takes on its own leaves the coverage counts and the symbol notes exactly
// as the hooks leave them.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "kernel/hooks.h"
#include "kernel/layer/actions.h"
#include "kernel/quiet.h"
#include "monitor/monitor.h"
#include "monitor/siglog.h"
#include "monitor/symtab.h"
#include "monitor/trace.h"
#include "tests/demo/demo_system.h"
#include "tests/monitor/monitor_fixture.h"
#include "tests/support/kernel_run.h"

namespace {

constexpr int Both = xQuietEvents | xQuietSymbols;

// The settings put into the quiet state (no trace, no polling) for one
// test, and back after it.
class QuietFlags : public testing::Test {
 protected:
  void SetUp() override {
    SavedPolling = xMonD.KeyboardPolling;
    SavedNoTrace = xMonD.NoTraceAnywhere;
    SavedLevel = xMonD.DefaultTraceLevel;
    SavedChartLevel = xMonD.DefaultChartTraceLevel;
    xMonD.KeyboardPolling = 0;
    xMonD.DefaultTraceLevel = 0;
    xMonD.DefaultChartTraceLevel = 0;
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
    // What a test before left ready (the start transitions, in a process of
    // its own) runs first.
    RunReady();
    ClearEnvPort();
  }
  void TearDown() override {
    xMonD.DefaultTraceLevel = SavedLevel;
    xMonD.DefaultChartTraceLevel = SavedChartLevel;
    xMonD.NoTraceAnywhere = SavedNoTrace;
    xMonD.KeyboardPolling = SavedPolling;
    ClearEnvPort();
  }
  static void ClearEnvPort() {
    xPrsNode Env = xSysD.EnvPId.LocalPId->PrsP;
    while (Env->InputPort.Suc != &Env->InputPort) {
      xSignalNode S = Env->InputPort.Suc;
      xRemoveFromQueue(S);
      xReleaseSignal(&S);
    }
  }
  // Left is served Rallies balls; the pair plays them out.
  static void Serve(int Rallies) {
    auto *S = xGetSignalOf<yPDef_Int>(&ySigR_Serve, xSysD.NoReceiver, xSysD.EnvPId);
    S->Param1 = Rallies;
    SDL_Output(&S->Head, nullptr);
  }
  int32_t SavedPolling = 0, SavedNoTrace = 0, SavedLevel = 0, SavedChartLevel = 0;
};

TEST_F(QuietFlags, EveryFacilityClearsTheFlagsItNeeds) {
  static xSignalLogRec Log{};
  static char Record[64];
  auto *AnyRecord = reinterpret_cast<void *>(Record);
  struct Case {
    const char *Facility;
    std::function<void()> On, Off;
    int WhileOn;
  } Cases[] = {
      {"textual or graphical trace", [] { xMonD.NoTraceAnywhere = 0; },
       [] { xMonD.NoTraceAnywhere = 1; }, 0},
      {"chart log", [] { xMonD.ChartLogOn = 1; }, [] { xMonD.ChartLogOn = 0; }, 0},
      {"signal log", [] { xMonD.SignalLogs = &Log; }, [] { xMonD.SignalLogs = nullptr; },
       xQuietSymbols},
      {"output breakpoint",
       [&] { xMonD.OutputBreakpoints = static_cast<xOutputBreakpoint *>(AnyRecord); },
       [] { xMonD.OutputBreakpoints = nullptr; }, xQuietSymbols},
      {"symbol breakpoint",
       [&] { xMonD.SymbolBreakpoints = static_cast<xSymbolBreakpoint *>(AnyRecord); },
       [] { xMonD.SymbolBreakpoints = nullptr; }, xQuietEvents},
      {"variable breakpoint",
       [&] { xMonD.VariableBreakpoints = static_cast<xVariableBreakpoint *>(AnyRecord); },
       [] { xMonD.VariableBreakpoints = nullptr; }, xQuietEvents},
      {"Step-Symbol", [] { xMonD.StepSymbolCount = 2; },
       [] {
         --xMonD.StepSymbolCount;
         xMonD.StepSymbolCount--;
       },
       xQuietEvents},
      {"Step-Statement", [] { xMonD.StepStatementCount = 1; }, [] { xMonD.StepStatementCount--; },
       xQuietEvents},
      {"Next-Symbol", [] { xMonD.NextSymbolCount = 1; }, [] { xMonD.NextSymbolCount = 0; },
       xQuietEvents},
      {"Next-Statement", [] { xMonD.NextStatementCount = 3; },
       [] { xMonD.NextStatementCount -= 3; }, xQuietEvents},
      {"Finish", [] { xMonD.FinishFlag = 1; }, [] { xMonD.FinishFlag = 0; }, xQuietEvents},
      {"keyboard polling", [] { xMonD.KeyboardPolling = 1; }, [] { xMonD.KeyboardPolling = 0; },
       xQuietEvents},
      {"interrupt", [] { xMonD.MonitorInterrupt = 1; }, [] { xMonD.MonitorInterrupt = 0; },
       xQuietEvents},
  };
  ASSERT_EQ(xSysD.HooksQuiet, Both);
  for (const Case &C : Cases) {
    C.On();
    EXPECT_EQ(xSysD.HooksQuiet, C.WhileOn) << C.Facility;
    C.Off();
    EXPECT_EQ(xSysD.HooksQuiet, Both) << C.Facility;
  }
}

// A quiet run first, so that the kernel has taken its own path; then each
// facility is switched on and acts on the next run.
TEST_F(QuietFlags, FacilitiesActAfterAQuietRun) {
  Serve(1);
  RunReady();
  ASSERT_EQ(xSysD.Watching, 0);

  {
    xMonD.DefaultTraceLevel = 6;
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
    Output Out;
    Serve(0);
    RunReady();
    std::string Text = Out.Take();
    EXPECT_NE(Text.find("Left"), std::string::npos) << Text;
    EXPECT_NE(Text.find("Ball"), std::string::npos) << Text;
    xMonD.DefaultTraceLevel = 0;
    xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
  }
  {
    char Name[] = "/tmp/quiet_signal_log_XXXXXX";
    int Fd = mkstemp(Name);
    ASSERT_GE(Fd, 0);
    FILE *File = fdopen(Fd, "w+");
    xSignalLogRec Log{};
    Log.Unit = &xSymbolTableIdRec.Id;
    Log.File = File;
    xMonD.SignalLogs = &Log;
    Serve(0);
    RunReady();
    xMonD.SignalLogs = nullptr;
    EXPECT_GT(ftell(File), 0);
    fclose(File);
    unlink(Name);
  }
  // The output breakpoint fires at the output of Serve; it is removed, and
  // the stop it asks for cancelled, before the pair runs.
  {
    SetMonitorLine("Serve - - - - - -\n");
    {
      Output Out;
      xSetBreakpointOutput();
      EXPECT_EQ(Out.Take(), "New breakpoint defined\n");
    }
    std::string Text;
    {
      Output Out;
      Serve(0);
      Text = Out.Take();
    }
    EXPECT_NE(Text.find("Breakpoint matched by output of Serve"), std::string::npos) << Text;
    SetMonitorLine("1\n");
    Output Removed;
    xRemoveBreakpoint();
    Removed.Take();
    xMonD.MonitorStop = 0;
    xMonD.StepStatementCount = 0;
    xSysD.LineBuffer[0] = '\0';
    xSysD.LinePos = 0;
    RunReady();
  }
  // A symbol breakpoint in Game, where the pair never stops: the pair's
  // bodies watch their symbols while it is there.
  {
    SetMonitorLine("#QRVREF(TEXT,tests/demo/demo_system.cpp,204) -\n");
    {
      Output Out;
      xSetBreakpointAt();
      Out.Take();
    }
    ASSERT_NE(xMonD.SymbolBreakpoints, nullptr);
    Serve(0);
    RunReady();
    EXPECT_NE(xSysD.Watching & xWatchStops, 0);
    SetMonitorLine("1\n");
    Output Removed;
    xRemoveBreakpoint();
    Removed.Take();
  }
  EXPECT_EQ(xSysD.HooksQuiet, Both);
  Serve(0);
  RunReady();
  EXPECT_EQ(xSysD.Watching, 0);
}

// An output on the quiet path takes the path its sender's type remembers
// only while the paths are as they were: when a change takes the signal off
// the route, the next output finds no path.
TEST_F(QuietFlags, ARememberedPathFollowsAChangeOfThePaths) {
  Serve(1);
  RunReady();
  ASSERT_EQ(yPrsR_Right.PathSig, &ySigR_Ball) << "Right's Ball went back along the quiet path";
  auto *Route = xDesc<xChannelIdStruct>(yPrsR_Right.ToId[0]);
  xSignalIdNode *Carried = Route->SignalSet;
  xSignalIdNode Nothing[] = {nullptr};
  Route->SignalSet = Nothing;
  ++xSymbolTreeGeneration; // a change of the tree: every path is looked at anew
  std::string Text;
  {
    Output Out;
    Serve(1);
    RunReady();
    Text = Out.Take();
  }
  Route->SignalSet = Carried;
  ++xSymbolTreeGeneration;
  EXPECT_NE(Text.find("No path to receiver, signal discarded"), std::string::npos) << Text;
  xMonD.MonitorStop = 0;
  Output Again;
  Serve(1);
  RunReady();
  EXPECT_EQ(Again.Take().find("No path"), std::string::npos);
  EXPECT_EQ(yPrsR_Right.PathSig, &ySigR_Ball);
}

// A signal for an instance that waits with a saved signal in its port: on
// the quiet path it is queued behind it, the instance scheduled and the
// longest port kept, and the run from there (a Worker created, its timer,
// its Done, a nextstate that keeps the saved Ping) ends as it ends with
// every hook called.
TEST_F(QuietFlags, AnInputBehindASavedSignal) {
  xPrsNode G = *yPrsR_Game.ActivePrsList;
  auto *Vars = reinterpret_cast<yVDef_Game *>(G);
  auto Send = [G](xSignalIdNode Sig, int N) {
    auto *S = xGetSignalOf<yPDef_Int>(Sig, G->Self, xSysD.EnvPId);
    S->Param1 = N;
    SDL_Output(&S->Head, nullptr);
  };
  auto Reset = [G, Vars](SDL_Boolean Enabled) {
    while (G->InputPort.Suc != &G->InputPort) {
      xSignalNode S = G->InputPort.Suc;
      xRemoveFromQueue(S);
      xReleaseSignal(&S);
    }
    Vars->Count = 0;
    Vars->Enabled = Enabled;
    SDL_NextState(G, Game_Idle);
  };
  using Texts = std::vector<std::string>;
  Texts Ends[2];
  for (int Hooks = 0; Hooks < 2; ++Hooks) {
    // The first round finds the path from the environment; the second takes
    // it from the cache.
    for (int Round = 0; Round < 2; ++Round) {
      if (Hooks == 1) xSysD.HooksQuiet = 0;
      // Ping waits: Game's enabling condition is false.
      Reset(SDL_False);
      Send(&ySigR_Ping, 2);
      ASSERT_EQ(PortOf(G), Texts{"Ping"});
      yPrsR_Game.MaxQueueLength = 1;
      Send(&ySigR_Go, 0);
      EXPECT_EQ(PortOf(G), (Texts{"Ping", "Go"}));
      ASSERT_NE(G->Signal, nullptr);
      EXPECT_STREQ(G->Signal->NameNode->Id.Name, "Go");
      EXPECT_EQ(xSysD.ReadyQueue->Suc, G);
      EXPECT_EQ(yPrsR_Game.MaxQueueLength, 2);
      for (int Steps = 0; Steps < 1000; ++Steps) {
        if (Hooks == 1) xSysD.HooksQuiet = 0;
        const SDL_Time Until = After(5);
        bool Due = !TimersEmpty() && xLE_SDL_Time(xTimer(xSysD.TimerQueue->Suc)->TimerTime, Until);
        if (ReadyEmpty() && !Due) break;
        xSchedulerStep(Until);
      }
      Ends[Hooks].push_back("state " + std::to_string(G->State) + ", count " +
                            std::to_string(Vars->Count));
      for (const std::string &T : PortOf(G)) Ends[Hooks].push_back("port " + T);
      for (const std::string &T : TakeEnvPort()) Ends[Hooks].push_back("env " + T);
      xMonitorSettingsChanged();
    }
  }
  EXPECT_EQ(Ends[0], Ends[1]);
  EXPECT_EQ(Ends[0][0], "state 1, count 1");
  EXPECT_EQ(Ends[0][1], "port Ping");
  Reset(SDL_True);
  RunReady();
  TakeEnvPort();
}

// The environment's port keeps the 20 newest signals: the oldest goes when a
// 21st comes, counted from what the port holds, so signals taken out of it
// in between make room for as many.
TEST_F(QuietFlags, TheEnvironmentsPortKeepsTheTwentyNewest) {
  xPrsNode G = *yPrsR_Game.ActivePrsList;
  auto Pong = [G](int N) {
    auto *S = xGetSignalOf<yPDef_Int>(&ySigR_Pong, xSysD.NoReceiver, G->Self);
    S->Param1 = N;
    SDL_Output(&S->Head, nullptr);
  };
  xPrsNode Env = xSysD.EnvPId.LocalPId->PrsP;
  for (int N = 1; N <= 15; ++N) Pong(N);
  for (int N = 1; N <= 5; ++N) {
    xSignalNode S = Env->InputPort.Suc;
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
  for (int N = 16; N <= 27; ++N) Pong(N);
  std::vector<std::string> Want;
  for (int N = 8; N <= 27; ++N) Want.push_back("Pong(" + std::to_string(N) + ")");
  EXPECT_EQ(TakeEnvPort(), Want);
}

// The counter of a transition counted on the quiet path is the one of the
// instance's state and signal each time, though the instance keeps the
// last one it found.
TEST_F(QuietFlags, ATransitionCountsInItsStateAndSignal) {
  xPrsNode G = *yPrsR_Game.ActivePrsList;
  const int Saved = G->State;
  auto Counter = [](int State, xSignalIdNode Sig) {
    return &yPrsR_Game.StateList[State]->CoverageArray[xSignalIndex(Sig, yPrsR_Game.SignalSet)];
  };
  struct Step {
    int State;
    xSignalIdNode Sig;
  } Steps[] = {{Game_Idle, &ySigR_Ping}, {Game_Idle, &ySigR_Ping}, {Game_Busy, &ySigR_Ping},
               {Game_Idle, &ySigR_Go},   {Game_Busy, &ySigR_Go},   {Game_Busy, &ySigR_Done},
               {Game_Idle, &ySigR_Ping}};
  auto Counters = [&Counter](const Step *Plus) {
    std::vector<int32_t> Out;
    for (int St : {Game_Idle, Game_Busy})
      for (xSignalIdNode Sig : {&ySigR_Ping, &ySigR_Go, &ySigR_Done})
        Out.push_back(*Counter(St, Sig) +
                      (Plus != nullptr && St == Plus->State && Sig == Plus->Sig ? 1 : 0));
    return Out;
  };
  ASSERT_EQ(G->Signal, nullptr);
  for (const Step &T : Steps) {
    xSignalNode S = xGetSignal(T.Sig, G->Self, xSysD.EnvPId);
    G->Signal = S;
    G->State = T.State;
    const std::vector<int32_t> Wanted = Counters(&T);
    ASSERT_TRUE(xCountOwnTransition(G));
    EXPECT_EQ(Counters(nullptr), Wanted) << T.Sig->Id.Name << " in state " << T.State;
    G->Signal = nullptr;
    xReleaseSignal(&S);
  }
  G->State = Saved;
}

// Where an instance goes at a nextstate and what it makes of a signal
// follow its state each time on the quiet path, though it keeps the last
// state descriptor and the last input it found.
TEST_F(QuietFlags, NextstatesAndInputsFollowTheStateEachTime) {
  xPrsNode G = *yPrsR_Game.ActivePrsList;
  auto *Vars = reinterpret_cast<yVDef_Game *>(G);
  auto Clear = [G]() {
    while (G->InputPort.Suc != &G->InputPort) {
      xSignalNode S = G->InputPort.Suc;
      xRemoveFromQueue(S);
      xReleaseSignal(&S);
    }
    G->Signal = nullptr;
    xRemoveFromQueue(G);
  };
  auto OnList = [](xPrsNode List, xPrsNode P) {
    for (xPrsNode Q = List->Suc; Q != List; Q = Q->Suc)
      if (Q == P) return true;
    return false;
  };
  auto Where = [G, &OnList]() -> std::string {
    if (OnList(xSysD.ReadyQueue, G))
      return std::string("ready with ") +
             (G->Signal != nullptr ? G->Signal->NameNode->Id.Name : "-");
    if (OnList(xSysD.CheckList, G)) return "checked";
    return G->InputPort.Suc != &G->InputPort ? "waiting, port " + PortOf(G)[0] : "waiting";
  };
  struct Case {
    int State;
    xSignalIdNode Sig; // null: the nextstate alone
    const char *Wanted;
  } Cases[] = {
      {Game_Busy, nullptr, "waiting"},
      {Game_Idle, nullptr, "checked"},
      {Game_Busy, nullptr, "waiting"},
      {Game_Armed, nullptr, "ready with -"},
      {Game_Idle, &ySigR_Go, "ready with Go"},
      {Game_Busy, &ySigR_Go, "waiting, port Go"},
      {Game_Idle, &ySigR_Go, "ready with Go"},
      {Game_Armed, &ySigR_Go, "ready with -"},
      {Game_Idle, &ySigR_Urgent, "ready with Urgent"},
      {Game_Busy, &ySigR_Urgent, "waiting"},
      {Game_Busy, &ySigR_Go, "waiting, port Go"},
      {Game_Idle, &ySigR_Go, "ready with Go"},
  };
  Vars->Enabled = SDL_True;
  for (const Case &C : Cases) {
    Clear();
    SDL_NextState(G, C.State);
    if (C.Sig != nullptr) {
      xSignalNode S = xGetSignal(C.Sig, G->Self, xSysD.EnvPId);
      if (C.Sig->SigSize >= sizeof(yPDef_Int)) reinterpret_cast<yPDef_Int *>(S)->Param1 = 0;
      SDL_Output(S, nullptr);
    }
    std::string Got = Where();
    // In Armed the continuous signal is chosen; the record it stands on is
    // not a signal of the table.
    if (C.State == Game_Armed && G->Signal != nullptr && G->Signal->NameNode == &xContSigIdRec)
      Got = "ready with -";
    EXPECT_EQ(Got, C.Wanted) << (C.Sig != nullptr ? C.Sig->Id.Name : "nextstate") << " in state "
                             << C.State;
  }
  Clear();
  SDL_NextState(G, Game_Idle);
  RunReady();
  TakeEnvPort();
}

// What the kernel's quiet path and the hooks leave after each step: the
// coverage counts of the pair and the notes that the monitor's references
// and the error reports are made from.
struct After {
  std::vector<int32_t> Counts;
  std::string Now, Before, Current;
  int32_t Symbol, NowRestart, BeforeRestart, LineRestart, Between;
  const void *NowWhere, *BeforeWhere, *LineWhere;
  xPrsNode Head;
  bool operator==(const After &) const = default;
};

void AddCounts(std::vector<int32_t> &Counts, xPrsIdStruct &Prs) {
  for (int I = 0; I <= Prs.MaxSymbolNumber; ++I) Counts.push_back(Prs.CoverageArray[I]);
  for (xStateIdNode *St = Prs.StateList; St != nullptr && *St != nullptr; ++St)
    if ((*St)->CoverageArray != nullptr)
      for (int I = 0; I <= Prs.SignalSetLength; ++I) Counts.push_back((*St)->CoverageArray[I]);
}

After Look() {
  After A{};
  AddCounts(A.Counts, yPrsR_Left);
  AddCounts(A.Counts, yPrsR_Right);
  A.Now = xNoteText(xSysD.SymbolNow);
  A.Before = xNoteText(xSysD.SymbolBefore);
  A.Current = xCurrentSymbolRef();
  A.Symbol = xSysD.CurrentSymbolNumber;
  A.NowWhere = xSysD.SymbolNow.Where;
  A.NowRestart = xSysD.SymbolNow.Restart;
  A.BeforeWhere = xSysD.SymbolBefore.Where;
  A.BeforeRestart = xSysD.SymbolBefore.Restart;
  A.LineWhere = xSysD.SymbolLine.Where;
  A.LineRestart = xSysD.SymbolLine.Restart;
  A.Between = xSysD.SymbolBetween;
  A.Head = xSysD.ReadyQueue->Suc;
  return A;
}

TEST_F(QuietFlags, TheKernelsQuietPathLeavesWhatTheHooksLeave) {
  // Played out at once, and stepped symbol by symbol: then transitions stop
  // at symbols, and the pass over the check list after a stop notes anew.
  for (int Stepping = 0; Stepping < 2; ++Stepping) {
    std::vector<After> Runs[2];
    for (int Hooks = 0; Hooks < 2; ++Hooks) {
      xClearCoverage(&xSymbolTableIdRec.Id);
      xResetSymbolNotes();
      xMonD.StepSymbolCount = Stepping;
      Serve(3);
      // An instance waits on the check list: the pass over it after each
      // step is compared too.
      EXPECT_NE(xSysD.CheckList->Suc, xSysD.CheckList);
      Runs[Hooks].push_back(Look());
      while (!ReadyEmpty()) {
        // Without the flags the kernel calls every hook, which finds nothing
        // on and does the quiet work itself.
        if (Hooks == 1) xSysD.HooksQuiet = 0;
        xSchedulerStep(xSysD.Now);
        Runs[Hooks].push_back(Look());
      }
      xMonD.StepSymbolCount = 0;
      xMonitorSettingsChanged();
      ClearEnvPort();
    }
    ASSERT_EQ(Runs[0].size(), Runs[1].size()) << "stepping " << Stepping;
    EXPECT_GT(Runs[0].size(), 8u);
    for (size_t I = 0; I < Runs[0].size(); ++I)
      EXPECT_TRUE(Runs[0][I] == Runs[1][I]) << "stepping " << Stepping << ", after step " << I;
    // The run did count and note.
    EXPECT_NE(Runs[0].back().Counts, Runs[0].front().Counts);
    EXPECT_NE(Runs[0][1].Now, " ");
  }
}

} // namespace
