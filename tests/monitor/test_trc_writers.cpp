// The trace lines and chart-log lines of single events, written for a
// stand-in instance that is the only one ready, so that the levels and the
// running instance are the test's own.
#include <cstdio>
#include <string>
#include <vector>

#include "kernel/krnos.h"
#include "kernel/krnpred.h"
#include "kernel/krntext.h"
#include "monitor/chart.h"
#include "monitor/cmdhooks.h"
#include "monitor/monitor.h"
#include "monitor/trace.h"
#include "tests/demo/demo_system.h"
#include "tests/monitor/monitor_fixture.h"
#include "toolbus/postsysd.h"

namespace {

// Writes one trace or chart event at a time and compares the text with the expected lines,
// character for character. Writers puts a StandIn alone in the ready queue, so that it counts as
// the running instance, and fixes both clocks at 3. At sets the default level, Printed catches
// what a writer prints, and ChartLines adds a temporary file as the chart log, which Lines reads
// and empties. Levels, clocks and queue are global, so SetUp saves them before changing them and
// TearDown puts them back.
xPrsNode Instance(xPrsIdStruct &Prs) { return *Prs.ActivePrsList; }

std::string PIdText(SDL_PId P) { return xWri_SDL_PId(&P); }

// An instance of a process of the demonstration system that is not in its
// lists: number InstNr, chart number ChartNr, levels not set.
struct StandIn {
  // Inst.Self refers to Local and Local.PrsP points back to Inst, so a StandIn must stay where it
  // was made and must not be copied.
  xPrsStruct Inst{};
  xLocalPIdStruct Local{};
  // InstNr shows in trace lines and ChartNr in chart lines as well: 9 and 5 for Left give Left:9
  // and Left_9_5.
  StandIn(xPrsIdStruct &Prs, int InstNr, int ChartNr) {
    Local.PrsP = &Inst;
    Local.InstNr = InstNr;
    Local.GlobalInstanceId = ChartNr;
    Inst.Self = xPIdOf(xGlobalNodeNumber(), &Local);
    Inst.NameNode = &Prs;
    Inst.State = 1;
    // -1 passes the question upwards, so the default set by At decides as long as the process,
    // block and system are unset too.
    Inst.Trace_Default = Inst.GRTrace = Inst.MSCETrace = -1;
    // The port has to be a valid empty list, because xTraceStop counts what is in it and a test
    // links signals into it.
    xInitInputPort(&Inst);
  }
};

// The stand-in is the first (only) instance of the ready queue while the
// test runs; the system's levels and monitor fields are put back after it.
class Writers : public testing::Test {
 protected:
  StandIn Running{yPrsR_Left, 9, 5};
  xPrsStruct Queue{};
  xPrsNode SavedQueue = nullptr;
  struct Saved {
    int32_t *Field;
    int32_t Value;
  };
  std::vector<Saved> Saved_;
  // These fields have the type xSetting<int32_t>, which an int32_t pointer cannot refer to, so
  // they need a list of their own.
  struct SavedSetting {
    xSetting<int32_t> *Field;
    int32_t Value;
  };
  std::vector<SavedSetting> SavedSettings_;
  SDL_Time SavedNow{}, SavedMonitorNow{};
  const char *SavedRef = nullptr;

  void SetUp() override {
    // Covers levels and also counters such as ChartEventCounter, which the writers advance
    // themselves. A field that a test changes must be listed here or put back by the test, or it
    // leaks into later tests.
    for (int32_t *F :
         {&xMonD.DefaultTraceLevel, &xMonD.DefaultChartTraceLevel, &xSysD.TraceSuppress,
          &xMonD.MonitorStop, &xMonD.NextVisibleTransition, &xMonD.InMonitor,
          &xMonD.ChartLogInteractive, &xMonD.ChartLevel, &xMonD.ChartEventCounter,
          &xMonD.ChartStartEvent, &xMonD.ChartInstanceCounter, &xMonD.VoidInstanceNumber,
          &Instance(yPrsR_Left)->Trace_Default, &Instance(yPrsR_Right)->Trace_Default,
          &yPrsR_Left.MSCETrace, &yPrsR_Worker.NoOfStartTransitions})
      Saved_.push_back({F, *F});
    for (xSetting<int32_t> *F :
         {&xMonD.NoTraceAnywhere, &xMonD.StepStatementCount, &xMonD.ChartLogOn})
      SavedSettings_.push_back({F, *F});
    SavedNow = xSysD.Now;
    SavedMonitorNow = xMonD.MonitorNow;
    SavedRef = xSysD.CurrentSymbolRef;
    xMonD.NoTraceAnywhere = 0;
    xSysD.TraceSuppress = 0;
    xMonD.NextVisibleTransition = 0;
    xMonD.InMonitor = 1;
    // Both clocks get the same time, so a line shows 3.0000 whichever one its writer reads.
    xMonD.MonitorNow = SDL_Time{3, 0};
    xSysD.Now = SDL_Time{3, 0};
    xMonD.DefaultChartTraceLevel = 1;
    // The head must be initialised before anything is linked to it, and the finished queue is
    // swapped in last.
    xInitSentinel(&Queue);
    xInsertAfter(&Running.Inst, &Queue);
    SavedQueue = xSysD.ReadyQueue;
    xSysD.ReadyQueue = &Queue;
  }
  void TearDown() override {
    // The system must not keep pointing at Queue, which ends with the fixture.
    xSysD.ReadyQueue = SavedQueue;
    for (const Saved &S : Saved_) *S.Field = S.Value;
    for (const SavedSetting &S : SavedSettings_) *S.Field = S.Value;
    xSysD.Now = SavedNow;
    xMonD.MonitorNow = SavedMonitorNow;
    xSysD.CurrentSymbolRef = SavedRef;
  }

  xSignalNode IntSignal(xSignalIdNode Sig, SDL_PId To, SDL_PId From, int Value) {
    xSignalNode S = xGetSignal(Sig, To, From);
    // A signal without parameters, such as Ack, is too small to hold Param1, and the write would
    // run past its end.
    if (Sig->SigSize >= sizeof(yPDef_Int)) reinterpret_cast<yPDef_Int *>(S)->Param1 = Value;
    return S;
  }
  // The owner is both receiver and sender. The result is the header inside the larger timer
  // record, and the caller has to release it.
  xSignalNode Timer(SDL_PId Owner, int Value) {
    auto *T = reinterpret_cast<yPDef_T *>(xGetSignal(&ySigR_T, Owner, Owner));
    T->Param1 = Value;
    return &T->Head.Sig;
  }
  // What a writer prints, and what it prints at a default level.
  template <class F>
  std::string Printed(F Write) {
    Output Out;
    Write();
    return Out.Take();
  }
  template <class F>
  std::string At(int Level, F Write) {
    // The level stays after the call, so a later Printed in the same test still runs at it.
    xMonD.DefaultTraceLevel = Level;
    return Printed(Write);
  }
};

TEST_F(Writers, OutputLinesByLevelAndDirection) {
  SDL_PId Left = Instance(yPrsR_Left)->Self, Right = Instance(yPrsR_Right)->Self;
  SDL_PId Game = Instance(yPrsR_Game)->Self, Env = xSysD.EnvPId;
  static xLocalPIdStruct Elsewhere{.InstNr = 4};
  SDL_PId Foreign = xPIdOf(xGlobalNodeNumber() + 1, &Elsewhere);
  std::string F = PIdText(Foreign);
  // Between instances two kinds of line appear. The ordinary one needs level 3 at the sender and
  // shows parameters from 6; the one that also names the sender belongs to the rule for level 1
  // and shows them at once. With Left at 1 and a default of 3, Left sending to Right gives just
  // the second kind, while Right sending to Left gives both, since Right itself is at 3.
  struct Case {
    const char *What;
    int Default, LeftOwn;
    xSignalIdNode Sig;
    SDL_PId To, From;
    std::string Expected;
  } Cases[] = {
      {"between instances", 4, -1, &ySigR_Ball, Right, Left, "*   OUTPUT of Ball to Right:1\n"},
      {"with parameters", 6, -1, &ySigR_Ball, Right, Left,
       "*   OUTPUT of Ball to Right:1\n*      Parameter(s) : 5\n"},
      {"level 2", 2, -1, &ySigR_Ball, Right, Left, ""},
      {"default 1 between instances", 1, -1, &ySigR_Ball, Right, Left, ""},
      {"default 1 to the environment", 1, -1, &ySigR_Pong, Env, Left,
       "*   OUTPUT of Pong to env:1 from Left:1\n*      Parameter(s) : 5\n"},
      {"sender at 1 under 3", 3, 1, &ySigR_Ball, Right, Left,
       "*   OUTPUT of Ball to Right:1 from Left:1\n*      Parameter(s) : 5\n"},
      {"receiver at 1 under 3", 3, 1, &ySigR_Ball, Left, Right,
       "*   OUTPUT of Ball to Left:1 from Right:1\n*      Parameter(s) : 5\n"
       "*   OUTPUT of Ball to Left:1\n"},
      {"from another program", 4, -1, &ySigR_Ping, Game, Foreign,
       "\n*** OUTPUT of Ping to Game:1 from " + F + "\n"},
      {"from another program at 6", 6, -1, &ySigR_Ping, Game, Foreign,
       "\n*** OUTPUT of Ping to Game:1 from " + F + "\n***    Parameter(s) : 5\n"},
      {"to another program", 4, -1, &ySigR_Pong, Foreign, Left,
       "*   OUTPUT of Pong to " + F + " from Left:1\n"},
      {"no parameters", 6, -1, &ySigR_Ack, Right, Left, "*   OUTPUT of Ack to Right:1\n"},
      {"from the NULL PId", 6, -1, &ySigR_Ball, Right, xSysD.NullPId, ""},
  };
  for (const Case &C : Cases) {
    Instance(yPrsR_Left)->Trace_Default = C.LeftOwn;
    xSignalNode S = IntSignal(C.Sig, C.To, C.From, 5);
    EXPECT_EQ(At(C.Default, [&] { xTraceOutput(S); }), C.Expected) << C.What;
    // xTraceOutput only prints and the signal is never sent, so the test still has to release it.
    xReleaseSignal(&S);
  }
}

TEST_F(Writers, AnOutputBreakpointStopsAtTheNextStatement) {
  // Ball is the signal to match. The line must be in place before the command below, which takes
  // its arguments from it.
  SetMonitorLine("Ball - - - - - -\n");
  {
    // The inner block ends this capture before At opens one of its own.
    Output Out;
    xSetBreakpointOutput();
    Out.Take();
  }
  SDL_PId Left = Instance(yPrsR_Left)->Self, Right = Instance(yPrsR_Right)->Self;
  struct Case {
    const char *What;
    SDL_PId From;
    int Suppress;
    bool Stops;
  } Cases[] = {{"traced output", Left, 0, true},
               {"NULL sender", xSysD.NullPId, 0, false},
               {"while suppressed", Left, 1, false}};
  for (const Case &C : Cases) {
    // A hit sets both fields to 1, and left alone they would make the next case look like a hit.
    xMonD.MonitorStop = 0;
    xMonD.StepStatementCount = 0;
    xSysD.TraceSuppress = C.Suppress;
    xSignalNode S = IntSignal(&ySigR_Ball, Right, C.From, 1);
    // Level 0 keeps the ordinary OUTPUT line away, so any text here is the breakpoint's message.
    std::string Text = At(0, [&] { xTraceOutput(S); });
    EXPECT_EQ(xMonD.MonitorStop == 1 && xMonD.StepStatementCount == 1, C.Stops) << C.What;
    EXPECT_EQ(Text, C.Stops ? "\nBreakpoint matched by output of Ball\n" : "") << C.What;
    xReleaseSignal(&S);
  }
  xSysD.TraceSuppress = 0;
  // The monitor keeps the breakpoint, not the fixture, so without its removal it would go on
  // matching Ball in later tests.
  SetMonitorLine("1\n");
  Output Out;
  xRemoveBreakpoint();
  Out.Take();
}

TEST_F(Writers, TimerSignalAndDiscards) {
  SDL_PId Self = Running.Inst.Self;
  xSignalNode T = Timer(Self, 7);
  EXPECT_EQ(At(1, [&] { xTraceTimerOutput(T); }), "");
  EXPECT_EQ(At(2, [&] { xTraceTimerOutput(T); }),
            "\n*** TIMER signal was sent\n*   Timer    : T\n*   Receiver : Left:9\n"
            "*** Now      : 3.0000\n");
  EXPECT_EQ(At(6, [&] { xTraceTimerOutput(T); }),
            "\n*** TIMER signal was sent\n*   Timer    : T\n*   Receiver : Left:9\n"
            "*** Now      : 3.0000\n*      Parameter(s) : 7\n");
  EXPECT_EQ(At(4, [&] { xTraceTimerOutputDiscard(T); }), "");
  EXPECT_EQ(At(5, [&] { xTraceTimerOutputDiscard(T); }),
            "*      The signal caused an immediate null transition\n");
  xSignalNode S = IntSignal(&ySigR_Ball, Instance(yPrsR_Right)->Self, Self, 1);
  EXPECT_EQ(At(5, [&] { xTraceOutputDiscard(S); }),
            "*      The signal caused an immediate null transition\n");
  S->Sender = xSysD.EnvPId;
  EXPECT_EQ(At(4, [&] { xTraceOutputDiscard(S); }), "");
  xReleaseSignal(&S);
  xReleaseSignal(&T);
}

TEST_F(Writers, TimerActions) {
  xSignalNode T = Timer(Running.Inst.Self, 2);
  // Now is 3, so -1 lies in the past and brings the extra line at level 5. The SET line still
  // prints the time as given.
  SDL_Time Later{10, 0}, Earlier{-1, 0};
  EXPECT_EQ(At(2, [&] { xTraceSet(Later, T); }), "");
  EXPECT_EQ(At(3, [&] { xTraceSet(Later, T); }), "*   SET on timer T at 10.0000\n");
  EXPECT_EQ(At(5, [&] { xTraceSet(Earlier, T); }),
            "*   SET on timer T at -1.0000\n"
            "*     Time value given in SET less than Now. Replaced by Now\n");
  EXPECT_EQ(At(6, [&] { xTraceSet(Later, T); }),
            "*   SET on timer T at 10.0000\n*      Parameter(s) : 2\n");
  EXPECT_EQ(At(3, [&] { xTraceReset(T); }), "*   RESET on timer T\n");
  EXPECT_EQ(At(6, [&] { xTraceReset(T); }), "*   RESET on timer T\n*      Parameter(s) : 2\n");
  // Codes 0 and 3 share a text, as do 1 and 4. The last two rows lie outside 0 to 4 and print
  // nothing even at level 6.
  struct Case {
    int Code, Level;
    const char *Expected;
  } Actions[] = {{0, 5, "*   Timer of type T was removed\n"},
                 {1, 5, "*   Timer signal of type T was removed\n"},
                 {2, 5, "*   No timer was removed\n"},
                 {3, 5, "*   Timer of type T was removed\n"},
                 {4, 5, "*   Timer signal of type T was removed\n"},
                 {0, 4, ""},
                 {3, 4, ""},
                 {5, 6, ""},
                 {-1, 6, ""}};
  for (const Case &C : Actions)
    EXPECT_EQ(At(C.Level, [&] { xTraceResetAction(C.Code, T); }), C.Expected)
        << C.Code << " at " << C.Level;
  xReleaseSignal(&T);
}

TEST_F(Writers, CreateNextstateAndActions) {
  StandIn New(yPrsR_Worker, 3, 0);
  // The CREATE line takes the new instance from the receiver of this signal, giving Worker:3, and
  // its parameters from the signal's contents.
  xSignalNode StartUp = IntSignal(&ySigR_Worker, New.Inst.Self, Running.Inst.Self, 7);
  EXPECT_EQ(At(2, [&] { xTraceCreate(StartUp); }), "");
  EXPECT_EQ(At(3, [&] { xTraceCreate(StartUp); }), "*   CREATE Worker:3\n");
  EXPECT_EQ(At(6, [&] { xTraceCreate(StartUp); }),
            "*   CREATE Worker:3\n*      Parameter(s) : 7\n");
  // A failed create leaves no instance to name, so the process itself is passed.
  EXPECT_EQ(At(3, [&] { xTraceUnsuccessfulCreate(&yPrsR_Worker); }),
            "*   Attempt to CREATE Worker was unsuccessful\n");
  EXPECT_EQ(At(3, [&] { xTraceNextstate(&Running.Inst, 1); }), "*** NEXTSTATE  Ready\n");
  EXPECT_EQ(At(2, [&] { xTraceNextstate(&Running.Inst, 1); }), "");
  SDL_Integer Value = 42;
  EXPECT_EQ(At(3, [&] { xTraceAssign("Rallies := ", &Value, &xSrtR_SDL_Integer); }), "");
  // The line appears from level 4 but the value waits for 6, so at 4 the text ends after the
  // assignment sign.
  EXPECT_EQ(At(4, [&] { xTraceAssign("Rallies := ", &Value, &xSrtR_SDL_Integer); }),
            "*   ASSIGN  Rallies := \n");
  EXPECT_EQ(At(6, [&] { xTraceAssign("Rallies := ", &Value, &xSrtR_SDL_Integer); }),
            "*   ASSIGN  Rallies := 42\n");
  // Without a type node the value cannot be written, so it is left out even at 6.
  EXPECT_EQ(At(6, [&] { xTraceAssign("Rallies := ", &Value, nullptr); }),
            "*   ASSIGN  Rallies := \n");
  // Unlike an assignment, a decision shows its value already at 4.
  EXPECT_EQ(At(4, [&] { xTraceDecision(&Value, &xSrtR_SDL_Integer); }),
            "*   DECISION  Value: 42\n");
  EXPECT_EQ(At(3, [&] { xTraceDecision(&Value, &xSrtR_SDL_Integer); }), "");
  EXPECT_EQ(At(4, [&] { xTraceTask("x := 1"); }), "*   TASK  x := 1\n");
  EXPECT_EQ(At(3, [&] { xTraceExport("x"); }), "*   EXPORT : x\n");
  xReleaseSignal(&StartUp);
}

TEST_F(Writers, NextVisibleTransitionStopsAtATracedNextstateOrStop) {
  // Level 1 is too low to print a NEXTSTATE line, which needs 3, yet it is enough to stop the
  // monitor. The first row asks for the stop but is at level 0; the last is at 4 but does not ask
  // for it.
  struct Case {
    int Default, Visible;
    bool Stops;
  } Cases[] = {{0, 1, false}, {1, 1, true}, {4, 0, false}};
  for (const Case &C : Cases) {
    for (bool Stop : {false, true}) {
      // MonitorStop stays at 1 once it is set, so it is cleared before each call.
      xMonD.MonitorStop = 0;
      xMonD.NextVisibleTransition = C.Visible;
      At(C.Default, [&] {
        if (Stop)
          xTraceStop(&Running.Inst);
        else
          xTraceNextstate(&Running.Inst, 1);
      });
      EXPECT_EQ(xMonD.MonitorStop == 1, C.Stops) << C.Default << " " << C.Visible << " " << Stop;
    }
  }
}

TEST_F(Writers, StopCountsAndListsWhatIsDiscarded) {
  SDL_PId Self = Running.Inst.Self;
  std::vector<xSignalNode> Port;
  // Fills the port up to N signals in all, so Count(2) after Count(1) adds one. Each value is the
  // signal's position, which gives the parameters 0 and 1 below.
  auto Count = [&](int N) {
    while (static_cast<int>(Port.size()) < N) {
      xSignalNode S = IntSignal(&ySigR_Ball, Self, xSysD.EnvPId, static_cast<int>(Port.size()));
      // Pre of the list head is the last signal, so inserting after it appends and keeps the order
      // of arrival.
      xInsertAfter(S, Running.Inst.InputPort.Pre);
      Port.push_back(S);
    }
  };
  EXPECT_EQ(At(3, [&] { xTraceStop(&Running.Inst); }), "*** STOP   (no signals were discarded)\n");
  Count(1);
  EXPECT_EQ(At(3, [&] { xTraceStop(&Running.Inst); }), "*** STOP   (1 signal was discarded)\n");
  Count(2);
  EXPECT_EQ(At(2, [&] { xTraceStop(&Running.Inst); }), "");
  // xTraceStop reports the signals without removing them, so the same two are counted again at
  // each level.
  EXPECT_EQ(At(4, [&] { xTraceStop(&Running.Inst); }), "*** STOP   (2 signals were discarded)\n");
  xSignalNode T = Timer(Self, 8);
  // The timer goes into the system's own queue, where the stop finds it as one that belongs to
  // this instance.
  xInsertAfter(T, xSysD.TimerQueue);
  EXPECT_EQ(At(5, [&] { xTraceStop(&Running.Inst); }),
            "*** STOP   (2 signals were discarded)\n"
            "*   Discarded: Ball from env:1\n*   Discarded: Ball from env:1\n"
            "*   Timer of type T was removed\n");
  EXPECT_EQ(At(6, [&] { xTraceStop(&Running.Inst); }),
            "*** STOP   (2 signals were discarded)\n"
            "*   Discarded: Ball from env:1\n*      Parameter(s) : 0\n"
            "*   Discarded: Ball from env:1\n*      Parameter(s) : 1\n"
            "*   Timer of type T was removed\n*      Parameter(s) : 8\n");
  // Unlinked before its release; otherwise the system's timer queue would keep a pointer to a
  // released signal.
  xRemoveFromQueue(T);
  xReleaseSignal(&T);
  for (xSignalNode S : Port) {
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
}

// An operator Plus (A, B) -> result, and a procedure Bump (in/out X).
struct yPDef_Plus {
  // Head comes first, so its address is also that of the frame, from which the parameters' offsets
  // are measured.
  xPrdStruct Head;
  SDL_Integer A;
  SDL_Integer B;
  SDL_Integer *Result;
};
struct yPDef_Bump {
  xPrdStruct Head;
  SDL_Integer *X;
};

TEST_F(Writers, ProcedureAndOperatorParameters) {
  xPrdIdStruct Plus{.Id = {.EC = xOperatorEC, .Name = "Plus"}};
  xVarIdStruct A{.Id = {.EC = xFormalParameterEC, .Name = "A"},
                 .TypeNode = &xSrtR_SDL_Integer,
                 .Offset = offsetof(yPDef_Plus, A)};
  xVarIdStruct B{.Id = {.EC = xFormalParameterEC, .Name = "B"},
                 .TypeNode = &xSrtR_SDL_Integer,
                 .Offset = offsetof(yPDef_Plus, B)};
  // IsAddress says that the field at Offset holds a pointer to follow. For the operator, R is the
  // result: the start line leaves it out and shows 2, 3, and the return line at level 6 prints the
  // 5 it points to.
  xVarIdStruct R{.Id = {.EC = xFormalParameterEC, .Name = "R"},
                 .TypeNode = &xSrtR_SDL_Integer,
                 .Offset = offsetof(yPDef_Plus, Result),
                 .IsAddress = 1};
  Plus.Id.First = &A.Id;
  A.Id.Suc = &B.Id;
  B.Id.Suc = &R.Id;
  SDL_Integer Sum = 5;
  yPDef_Plus Frame{};
  Frame.Head.NameNode = &Plus;
  Frame.A = 2;
  Frame.B = 3;
  Frame.Result = &Sum;
  EXPECT_EQ(At(3, [&] { xTraceProcedureStart(&Frame.Head); }), "*   OPERATOR START Plus\n");
  EXPECT_EQ(At(6, [&] { xTraceProcedureStart(&Frame.Head); }),
            "*   OPERATOR START Plus\n*      Parameter(s) : 2, 3\n");
  EXPECT_EQ(At(5, [&] { xTraceProcedureReturn(&Frame.Head); }), "*   OPERATOR RETURN Plus\n");
  EXPECT_EQ(At(6, [&] { xTraceProcedureReturn(&Frame.Head); }), "*   OPERATOR RETURN Plus : 5\n");

  xPrdIdStruct Bump{.Id = {.EC = xProcedureEC, .Name = "Bump"}};
  // X is held by address as well, but in a procedure it is still a parameter: the start line shows
  // 11 and the return line has no value.
  xVarIdStruct X{.Id = {.EC = xFormalParameterEC, .Name = "X"},
                 .TypeNode = &xSrtR_SDL_Integer,
                 .Offset = offsetof(yPDef_Bump, X),
                 .IsAddress = 1};
  Bump.Id.First = &X.Id;
  SDL_Integer Held = 11;
  yPDef_Bump Call{};
  Call.Head.NameNode = &Bump;
  Call.X = &Held;
  EXPECT_EQ(At(2, [&] { xTraceProcedureStart(&Call.Head); }), "");
  EXPECT_EQ(At(6, [&] { xTraceProcedureStart(&Call.Head); }),
            "*   PROCEDURE START Bump\n*      Parameter(s) : 11\n");
  EXPECT_EQ(At(6, [&] { xTraceProcedureReturn(&Call.Head); }), "*   PROCEDURE RETURN Bump\n");
}

TEST_F(Writers, TransitionStartWithTheStartUpParameters) {
  StandIn New(yPrsR_Worker, 3, 0);
  New.Inst.State = START_STATE;
  xSignalNode StartUp = IntSignal(&ySigR_Worker, New.Inst.Self, xSysD.NullPId, 7);
  // The start-up parameters are read from the signal the instance holds, so it has to be hung here
  // before the call.
  New.Inst.Signal = StartUp;
  EXPECT_EQ(At(1, [&] { xTraceTransition(&New.Inst); }), "");
  EXPECT_EQ(At(6, [&] { xTraceTransition(&New.Inst); }),
            "\n*** TRANSITION START\n*      PId    : Worker:3\n*      State  : start state \n"
            "*      Now    : 3.0000\n*      Parameter(s) : 7\n");
  xReleaseSignal(&StartUp);
}

// ---------------------------------------------------------------------------
// Chart lines.

class ChartLines : public Writers {
 protected:
  FILE *File = nullptr;
  void SetUp() override {
    // The base saves the chart fields, so it must run before they are changed here.
    Writers::SetUp();
    File = tmpfile();
    // If this fails the test body is skipped but TearDown still runs, which is why it checks File
    // for null.
    ASSERT_NE(File, nullptr);
    xMonD.ChartLogFile = File;
    xMonD.ChartLogOn = 1;
    xMonD.ChartLogInteractive = 0;
    // At 2 actions are drawn. Tests below lower it to 1, which leaves actions out, and to 0, where
    // a nextstate is not drawn either.
    xMonD.ChartLevel = 2;
    xMonD.ChartStartEvent = 0;
    xMonD.ChartEventCounter = 0;
  }
  void TearDown() override {
    // A test may have pointed the log elsewhere or closed it. The field is cleared while it still
    // names this file, because the next line closes the file.
    if (xMonD.ChartLogFile == File) xMonD.ChartLogFile = nullptr;
    if (File != nullptr) fclose(File);
    Writers::TearDown();
  }
  // The lines written since the last call.
  std::string Lines() {
    fflush(File);
    std::string Text;
    rewind(File);
    int C;
    while ((C = getc(File)) != EOF) Text += static_cast<char>(C);
    // Back to the start before the file is emptied: a write at the old position would leave a gap
    // of zero bytes in front of the next line.
    rewind(File);
    if (ftruncate(fileno(File), 0) != 0) ADD_FAILURE() << "cannot empty the log";
    return Text;
  }
};

TEST_F(ChartLines, ALineIsCutBeforeItsSize) {
  // A line holds at most 9999 characters. With 9990 present, 9 more just fit, while 10 would make
  // 10000, so the text is cut to end in dots. At 9996 just three places are left and nothing is
  // added, not even dots.
  struct Case {
    size_t Have, Add, Length;
    bool Dots;
  } Cases[] = {{0, 9999, 9999, false},
               {9990, 9, 9999, false},
               {9990, 10, 9999, true},
               {0, 20000, 9999, true},
               {9996, 50, 9996, false}};
  for (const Case &C : Cases) {
    std::string Buffer(xChartLineSize, '\0');
    std::fill_n(Buffer.begin(), C.Have, 'a');
    std::string Text(C.Add, 'b');
    xMSafeStrcat(Buffer.data(), Text.c_str());
    std::string Line = Buffer.c_str();
    EXPECT_EQ(Line.size(), C.Length) << C.Have << " + " << C.Add;
    // The size is tested first because size() - 3 would wrap round on a shorter line.
    EXPECT_EQ(Line.size() >= 3 && Line.compare(Line.size() - 3, 3, "...") == 0, C.Dots)
        << C.Have << " + " << C.Add;
  }
}

TEST_F(ChartLines, ActionsUpToFiftyCharactersAndApostrophes) {
  std::string Fifty(48, 'x'), FiftyOne(49, 'x');
  // An apostrophe in the text is doubled. A text of more than 50 characters is replaced whole by
  // dots, not cut to fit.
  struct Case {
    std::string Text;
    std::string Expected;
  } Tasks[] = {
      {"a'b", "Left_9_5 : action 'task\na''b'; /* #QRVNOW(3.0000) */\n"},
      {std::string(50, 't'),
       "Left_9_5 : action 'task\n" + std::string(50, 't') + "'; /* #QRVNOW(3.0000) */\n"},
      {std::string(51, 't'), "Left_9_5 : action 'task\n...'; /* #QRVNOW(3.0000) */\n"},
  };
  for (const Case &C : Tasks) {
    xCHVWTask(C.Text.c_str());
    EXPECT_EQ(Lines(), C.Expected + "\n") << C.Text.size();
  }
  // A Charstring value is written with its quotes: 48 characters make 50.
  // Its first character is the kernel's marker of a held value.
  for (const std::string *S : {&Fifty, &FiftyOne}) {
    std::string Held = "V" + *S;
    SDL_Charstring Value = Held.data();
    // The value's own quotes are doubled in the log, so 48 characters show as 52, but the limit
    // applies to the 50 before doubling.
    std::string Shown = "''" + *S + "''";
    xCHVWDecision(&Value, &xSrtR_SDL_Charstring);
    EXPECT_EQ(Lines(), S == &Fifty
                           ? "Left_9_5 : action 'decision " + Shown + "'; /* #QRVNOW(3.0000) */\n\n"
                           : "Left_9_5 : action 'decision ...'; /* #QRVNOW(3.0000) */\n\n");
  }
  SDL_Integer N = 4;
  xCHVWAssign("Rallies := ", &N, &xSrtR_SDL_Integer);
  EXPECT_EQ(Lines(), "Left_9_5 : action 'task\nRallies := 4'; /* #QRVNOW(3.0000) */\n\n");
  // Without a type node dots take the place of the value, where the trace line just leaves it out.
  xCHVWAssign("Rallies := ", &N, nullptr);
  EXPECT_EQ(Lines(), "Left_9_5 : action 'task\nRallies :=  ...'; /* #QRVNOW(3.0000) */\n\n");
  // Actions are drawn only at the level of detail with actions.
  xMonD.ChartLevel = 1;
  xCHVWTask("x");
  xCHVWDecision(&N, &xSrtR_SDL_Integer);
  EXPECT_EQ(Lines(), "");
}

TEST_F(ChartLines, TimersConditionsAndLostOutputs) {
  SDL_PId Self = Running.Inst.Self;
  xSignalNode T = Timer(Self, 6);
  // Now is 3, so an expiry at 33 is drawn as the 30 still to run.
  SDL_Time Expiry{33, 0};
  xCHVWSet(Expiry, T);
  EXPECT_EQ(Lines(), "Left_9_5 : set T,1 (30.0000); /* #QRVMSCPAR(6) #QRVNOW(3.0000) */\n\n");
  // Chooses between a plain reset and one marked IMPLICIT_RESET. The fixture does not save it, so
  // the test sets it back to 0 itself.
  xSysD.ChartExplicitReset = 1;
  xCHVWReset(T);
  xSysD.ChartExplicitReset = 0;
  xCHVWReset(T);
  EXPECT_EQ(Lines(),
            "Left_9_5 : reset T,1; /* #QRVMSCPAR(6) #QRVNOW(3.0000) */\n\n"
            "Left_9_5 : reset T,1; /* #QRVSTATUS(IMPLICIT_RESET) #QRVMSCPAR(6) "
            "#QRVNOW(3.0000) */\n\n");
  // A timer set before the log started is not drawn.
  xMonD.ChartStartEvent = 1;
  // The set gave the timer number 1. While the start was 0 it was drawn; with the start at 1 it
  // counts as older, and a note goes to the monitor's output instead of the log.
  EXPECT_EQ(Printed([&] { xCHVWReset(T); }),
            "\nTimer T is set before MSC trace started,\n  not displayed in CHVW.\n");
  EXPECT_EQ(Lines(), "");
  xCHVWNextstate(&Running.Inst, 1);
  xCHVWStop(&Running.Inst);
  EXPECT_EQ(Lines(),
            "Left_9_5 : condition Ready; /* #QRVNOW(3.0000) */\n\n"
            "Left_9_5 : stop; /* #QRVNOW(3.0000) */\n\n");
  xMonD.ChartLevel = 0;
  xCHVWNextstate(&Running.Inst, 1);
  EXPECT_EQ(Lines(), "");
  // Outside the monitor the symbol reference follows the time.
  xMonD.InMonitor = 0;
  xSysD.CurrentSymbolRef = "#QRVREF(TEXT,x,1)";
  // With no receiver, the line names the sender itself after "to". Ball gets number 2 because the
  // timer took 1; the 2 in brackets is the parameter.
  xSignalNode S = IntSignal(&ySigR_Ball, xSysD.NullPId, Self, 2);
  xCHVWOutput(S, -100);
  EXPECT_EQ(Lines(),
            "Left_9_5 : out Ball,2 (2) to Left_9_5; /* #QRVSTATUS(LOST) #QRVNOW(3.0000) "
            "#QRVREF(TEXT,x,1) */\n");
  // Numbered once: a second call draws nothing.
  xCHVWOutput(S, -100);
  EXPECT_EQ(Lines(), "");
  xReleaseSignal(&S);
  xReleaseSignal(&T);
}

TEST_F(ChartLines, TheEndOfABatchLogAndTheChartEditorStopping) {
  // The interactive log depends on the connected chart editor, so it is switched off when that
  // editor stops.
  xMonD.ChartLogInteractive = 1;
  EXPECT_EQ(Printed(xMSCEditorStopped),
            "\nMSC-Log stopped since the connected CHVW has stopped.\n");
  EXPECT_EQ(xMonD.ChartLogOn, 0);
  // A batch log goes on when a chart editor stops.
  xMonD.ChartLogOn = 1;
  xMonD.ChartLogInteractive = 0;
  EXPECT_EQ(Printed(xMSCEditorStopped), "");
  EXPECT_EQ(xMonD.ChartLogOn, 1);
  // Closing a batch log writes its end and closes its file (here standard
  // output, which stays open).
  xMonD.ChartLogFile = stdout;
  // With standard output as the log, Printed can catch the closing line, and File is left for
  // TearDown to close.
  EXPECT_EQ(Printed(xCHVWClose), "endmsc;\n");
  EXPECT_EQ(xMonD.ChartLogFile, nullptr);
  // The first close cleared the file pointer, so a second one has no log to end and writes
  // nothing.
  EXPECT_EQ(Printed(xCHVWClose), "");
}

TEST_F(ChartLines, TheInteractiveLogNeedsTheBrokerAndNoRunningLog) {
  // The fixture does not save this field, so the test puts it back at its end.
  int32_t Connected = xLinkD.BrokerConnected;
  // The fixture left the log on, and that alone refuses the start. It is switched off next so that
  // the check of the broker is reached.
  EXPECT_EQ(Printed(xStartInteractiveMSCLog), "MSC-Log already started\n");
  xMonD.ChartLogOn = 0;
  xLinkD.BrokerConnected = 0;
  EXPECT_EQ(Printed(xStartInteractiveMSCLog), "No connection to QRV\n");
  EXPECT_EQ(xMonD.ChartLogOn, 0);
  xLinkD.BrokerConnected = Connected;
}

} // namespace
