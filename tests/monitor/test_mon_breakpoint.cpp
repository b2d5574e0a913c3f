// Matching of output and transition breakpoints: every criterion, the
// environment standing for senders of other programs, the NULL sender, the
// count rule, and only the first matching breakpoint firing.
#include <vector>

#include "kernel/krnos.h"
#include "monitor/monitor.h"
#include "tests/demo/demo_system.h"
#include "tests/monitor/monitor_fixture.h"

namespace {

// Each test feeds a breakpoint command its answers as one monitor line, then calls the check
// function directly with a signal or process instance set up for it, and compares the return value
// and the printed text. The tests never run the scheduler; the demo processes only lend their PIds
// and Game its current signal, so each needs an instance at the head of its active list. The
// breakpoint lists in xMonD are shared between tests and have to be emptied in between, because
// the first match hides later ones.
xPrsNode Instance(xPrsIdStruct &Prs) { return *Prs.ActivePrsList; }

// Defines breakpoints with their commands' answers on one line each and
// removes every breakpoint again at the end.
class BreakpointTest : public testing::Test {
 protected:
  // Checking the reply here means that a refused line of answers shows up at the definition,
  // together with the line, and not later as a breakpoint that fails to match.
  void Define(void (*Command)(), const char *Answers) {
    SetMonitorLine(Answers);
    Output Out;
    Command();
    EXPECT_EQ(Out.Take(), "New breakpoint defined\n") << Answers;
  }
  void TearDown() override {
    Output Out;
    // Number 1 is the first breakpoint still listed, so answering 1 each round works through the
    // lists. The bound of 20 ends the loop even if a removal has no effect.
    for (int I = 0;
         I < 20 && (xMonD.SymbolBreakpoints != nullptr || xMonD.VariableBreakpoints != nullptr ||
                    xMonD.TransitionBreakpoints != nullptr || xMonD.OutputBreakpoints != nullptr);
         ++I) {
      SetMonitorLine("1\n");
      xRemoveBreakpoint();
    }
  }
  // A PId of another program: another node number.
  SDL_PId Foreign() {
    // Static because the PId carries the address of this record, which must still exist after the
    // call has returned.
    static xLocalPIdStruct Record{.InstNr = 7};
    return xPIdOf(xGlobalNodeNumber() + 1, &Record);
  }
};

struct Sent {
  xSignalIdNode Signal;
  SDL_PId Receiver;
  SDL_PId Sender;
  // Expected result for this output. The order within a case matters, since earlier matches use up
  // the count.
  bool Fires;
};

TEST_F(BreakpointTest, OutputCriteriaAndTheCountRule) {
  SDL_PId Game = Instance(yPrsR_Game)->Self;
  SDL_PId Left = Instance(yPrsR_Left)->Self;
  SDL_PId Right = Instance(yPrsR_Right)->Self;
  SDL_PId Env = xSysD.EnvPId;
  SDL_PId Null = xSysD.NullPId;
  struct Case {
    const char *Answers;
    std::vector<Sent> Outputs;
  } Cases[] = {
      {"Pong - - - - - -\n", {{&ySigR_Pong, Env, Game, true}, {&ySigR_Report, Env, Game, false}}},
      {"- Game - - - - -\n", {{&ySigR_Ping, Game, Env, true}, {&ySigR_Ping, Left, Env, false}}},
      {"- - 2 - - - -\n", {{&ySigR_Ping, Game, Env, false}}},
      {"- - - Left - - -\n",
       {{&ySigR_Ball, Right, Left, true},
        {&ySigR_Ball, Left, Right, false},
        {&ySigR_Ball, Right, Null, true}}},
      {"- - - env - - -\n",
       {{&ySigR_Ping, Game, Foreign(), true}, {&ySigR_Ping, Game, Left, false}}},
      {"Ping - - - - 2 -\n",
       {{&ySigR_Ping, Game, Env, false},
        {&ySigR_Ping, Game, Env, true},
        {&ySigR_Pong, Env, Game, false},
        {&ySigR_Ping, Game, Env, false},
        {&ySigR_Ping, Game, Env, true}}},
  };
  // In the last case the count is 2: the first Ping only counts, the second fires, Pong matches
  // nothing and leaves the count alone, and the next two Pings count and fire again.
  for (const Case &C : Cases) {
    Define(xSetBreakpointOutput, C.Answers);
    for (const Sent &O : C.Outputs) {
      xSignalNode S = xGetSignal(O.Signal, O.Receiver, O.Sender);
      Output Out;
      EXPECT_EQ(xCheckBreakpointOutput(S), O.Fires ? 1 : 0) << C.Answers << O.Signal->Id.Name;
      EXPECT_EQ(Out.Take(), O.Fires ? std::string("\nBreakpoint matched by output of ") +
                                          O.Signal->Id.Name + "\n"
                                    : "");
      xReleaseSignal(&S);
    }
    // Clears the breakpoint before the next case defines its own. The framework calls this again
    // after the test and then finds the lists empty.
    TearDown();
  }
}

TEST_F(BreakpointTest, OnlyTheFirstMatchingOutputBreakpointFiresAndCounts) {
  Define(xSetBreakpointOutput, "Ping - - - - - -\n");
  Define(xSetBreakpointOutput, "- - - - - 2 -\n");
  xSignalNode S = xGetSignal(&ySigR_Ping, Instance(yPrsR_Game)->Self, xSysD.EnvPId);
  // Ping satisfies both breakpoints. Had the second one counted these three outputs, it would have
  // fired once and stood at 1 remaining, not at 2.
  for (int I = 0; I < 3; ++I) {
    Output Out;
    EXPECT_EQ(xCheckBreakpointOutput(S), 1);
  }
  xReleaseSignal(&S);
  Output Out;
  xListBreakpoints();
  EXPECT_NE(Out.Take().find("Stop after        : 2 (remains 2)\n"), std::string::npos);
}

TEST_F(BreakpointTest, AFiredCommandBecomesTheInputLine) {
  Define(xSetBreakpointOutput, "Pong - - - - - Examine-PId\n");
  xSignalNode S = xGetSignal(&ySigR_Pong, xSysD.EnvPId, Instance(yPrsR_Game)->Self);
  // Put in after Define has used the line, so the check below shows that the command replaces what
  // was waiting there.
  SetMonitorLine("Go\n");
  {
    Output Out;
    EXPECT_EQ(xCheckBreakpointOutput(S), 1);
  }
  EXPECT_STREQ(xSysD.LineBuffer, "Examine-PId\n");
  EXPECT_EQ(xSysD.LinePos, 0);
  xReleaseSignal(&S);
}

TEST_F(BreakpointTest, TransitionSenderOfAnotherProgramCountsAsTheEnvironment) {
  xPrsNode Game = Instance(yPrsR_Game);
  // xCheckBreakpoint takes the signal from the instance, so each case puts its own there. The one
  // Game had is kept and put back at the end.
  xSignalNode Chosen = Game->Signal;
  Define(xSetBreakpoint, "Game - - - Ping env - - -\n");
  struct Case {
    SDL_PId Sender;
    xSignalIdNode Signal;
    bool Fires;
  } Cases[] = {{Foreign(), &ySigR_Ping, true},
               {xSysD.EnvPId, &ySigR_Ping, true},
               {Instance(yPrsR_Left)->Self, &ySigR_Ping, false},
               {xSysD.NullPId, &ySigR_Ping, true},
               {xSysD.EnvPId, &ySigR_Go, false}};
  for (const Case &C : Cases) {
    Game->Signal = xGetSignal(C.Signal, Game->Self, C.Sender);
    Output Out;
    EXPECT_EQ(xCheckBreakpoint(Game), C.Fires ? 1 : 0);
    EXPECT_EQ(Out.Take(), C.Fires ? "\nBreakpoint matched by transition\n" : "");
    xReleaseSignal(&Game->Signal);
  }
  Game->Signal = Chosen;
}

TEST_F(BreakpointTest, RemoveNumbersSymbolVariableTransitionOutput) {
  Define(xSetBreakpointOutput, "Pong - - - - - -\n");
  Define(xSetBreakpoint, "Game - - - - - - - -\n");
  {
    SetMonitorLine("#QRVREF(TEXT,tests/demo/demo_system.cpp,204) -\n");
    Output Out;
    xSetBreakpointAt();
  }
  Output Out;
  // Defined in the order output, transition, symbol, they are numbered symbol 1, transition 2,
  // output 3. Removing 2 moves the output breakpoint from 3 to 2.
  SetMonitorLine("2\n");
  xRemoveBreakpoint(); // the transition breakpoint: the symbol one is 1
  xListBreakpoints();
  std::string Listed = Out.Take();
  EXPECT_EQ(Listed.find("Process name"), std::string::npos) << Listed;
  EXPECT_NE(Listed.find("\n1\nQRV reference   : #QRVREF(TEXT,tests/demo/demo_system.cpp,204)\n"),
            std::string::npos)
      << Listed;
  EXPECT_NE(Listed.find("\n2\nSignal name       : Pong\n"), std::string::npos) << Listed;
}

} // namespace
