// Decisions that generated code lets the user take: choosing a path of an
// informal decision or of a decision with ANY.
#include "monitor/monitor.h"
#include "tests/monitor/monitor_fixture.h"

namespace {

// Puts the first answer in the monitor's line and later ones on standard input, because xReadPath
// prompts again after a refused answer or a question. With three paths, "0" is refused and the
// following "3" is chosen. The second test covers a command after the path number, the third the
// functions that print the paths and record them in the caller's arrays.
TEST(ReadPath, ChoosesAPathAndRefusesWhatIsNotOne) {
  const char *Answers[] = {"'yes", "'no", "'maybe"};
  const int Symbols[] = {1, 2, 4};
  struct Case {
    const char *Line;
    const char *Next; // later lines on standard input
    int Informal;
    int Chosen;
    const char *Printed;
  } Cases[] = {
      {"2\n", "", 0, 2, "Enter path : "},
      {"0\n", "3\n", 0, 3, "Enter path : Error in value, must be in range 1..3\nEnter path : "},
      {"x\n", "1\n", 0, 1, "Enter path : Error in value\nEnter path : "},
      {"(\n", "1\n", 0, 1, "Enter path : Illegal value, must be in range 1..3\nEnter path : "},
      {"?\n", "2\n", 0, 2, "Enter path : 1 2 3 : "},
      {"?\n", "2\n", 1, 2, "Enter path : 1 /* \"yes\" */ \n2 /* \"no\" */ \n3 /* \"maybe\" */ : "},
      {"1 ?\n", "1\n", 0, 1,
       "Enter path : QRV reference: #QRVREF(TEXT,tests/demo/demo_system.cpp,183)\nEnter path : "},
  };
  for (const Case &C : Cases) {
    FeedMonitorInput(C.Next);
    SetMonitorLine(C.Line);
    int Chosen = 0;
    Output Out;
    EXPECT_EQ(xReadPath(&Chosen, 3, Symbols, Answers, C.Informal), 1) << C.Line;
    EXPECT_EQ(Out.Take(), C.Printed) << C.Line;
    EXPECT_EQ(Chosen, C.Chosen) << C.Line;
  }
}

TEST(ReadPath, BreakAfterThePathInterrupts) {
  const int Symbols[] = {1, 2};
  SetMonitorLine("2 BREAK\n");
  int Chosen = 0;
  // BREAK sets this global flag, so the old value is put back for the tests that follow.
  int32_t Saved = xMonD.MonitorInterrupt;
  Output Out;
  xReadPath(&Chosen, 2, Symbols, nullptr, 0);
  EXPECT_EQ(Out.Take(), "Enter path : ");
  EXPECT_EQ(Chosen, 2);
  EXPECT_EQ(xMonD.MonitorInterrupt, 1);
  xMonD.MonitorInterrupt = Saved;
}

TEST(Decisions, OfferThePaths) {
  int Values[2] = {};
  const char *Texts[2] = {};
  Output Out;
  xInformalDecision("'Is it late?");
  xInformalPath(1, "'yes", 10, Values, Texts);
  xAnyDecision();
  xAnyPath(2, 20, Values);
  EXPECT_EQ(Out.Take(),
            "Informal decision: 'Is it late?'\n'yes'  1\nDecision with ANY\n2   go\n2 ? show\n");
  // Path numbers start at 1 and the arrays at 0: path 1 lands in Values[0] and path 2 in
  // Values[1]. Only the informal path records a text.
  EXPECT_EQ(Values[0], 10);
  EXPECT_EQ(Values[1], 20);
  EXPECT_STREQ(Texts[0], "'yes");
}

} // namespace
