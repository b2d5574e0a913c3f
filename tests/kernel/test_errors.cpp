// Dynamic error reports: exact texts, the context of the running
// transition, and the one-report-per-stop rule of operator errors.
#include "tests/kernel/kernel_fixture.h"

namespace {

// The banner ends without a newline because every report body expected below starts with one; the
// closing line carries its own newline at its end.
const std::string ErrorBanner = "\n*************************** ERROR **************************";
const std::string ClosingLine = "************************************************************\n";

// Makes Game the running instance: first in the ready queue with Ping as
// its signal, as the main loop leaves it while the transition runs.
xPrsNode GameRunning() {
  // The reset comes first so that the ready queue is empty when Ping is sent and Game lands at its
  // head. Nothing runs the scheduler here, so the transition has not started when the caller
  // provokes its error.
  ResetGame();
  EnvSend(&ySigR_Ping, 1);
  return GameInstance();
}

// A template, so that both capturing lambdas and the plain function pointers of the case table
// fit. Calls must not nest: GoogleTest allows one stdout capture at a time.
template <class F>
std::string Captured(F Action) {
  testing::internal::CaptureStdout();
  Action();
  return testing::internal::GetCapturedStdout();
}

class Errors : public testing::Test {
 protected:
  // ErrorPending and CurrentSymbolRef are global and outlive a test. A flag left at 1 would
  // silence the next operator error and fail a test that has nothing wrong with it.
  void TearDown() override {
    xSysD.ErrorPending = 0;
    xSysD.CurrentSymbolRef = " ";
    ResetGame();
  }
};

TEST_F(Errors, OperatorErrorReportsContextAndTraceBack) {
  GameRunning();
  xSysD.CurrentSymbolRef = "#QRVREF(TEXT,tests/demo/demo_system.cpp,190)";
  std::string Out =
      Captured([] { xSDLOpError("Division in sort Integer", "Integer division with 0"); });
  // The whole text is compared, so a changed blank or an extra line fails. The instance number
  // appears under TRANSITION (Game:1) but not under TRACE BACK (Game).
  EXPECT_EQ(Out,
            ErrorBanner +
                "\nError in SDL Operator:\n  Division in sort Integer\n  Integer division with 0\n"
                "TRANSITION\n"
                "  Process        : Game:1\n"
                "  State          : Idle\n"
                "  Input          : Ping\n"
                "  Symbol         : #QRVREF(TEXT,tests/demo/demo_system.cpp,190)\n"
                "TRACE BACK\n"
                "  Process        : Game\n"
                "  Block          : B\n"
                "  System         : Demo\n" +
                ClosingLine);
  EXPECT_EQ(xSysD.ErrorPending, 1);
}

TEST_F(Errors, OneOperatorReportUntilTheMonitorStopsButEveryIndexError) {
  GameRunning();
  xSysD.CurrentSymbolRef = " ";
  // Only the class and the name are filled in, the other fields being zero; the name "Arr" is what
  // the index report prints.
  xSortIdStruct Sort{.Id = {.EC = xSortEC, .Name = "Arr"}};
  struct Step {
    const char *What;
    bool Reported;
  } Steps[] = {{"op", true},    {"op", false},    {"subrange", false}, {"index", true},
               {"index", true}, {"clear", false}, {"op", true}};
  // Traced through the steps: the first "op" reports and raises the flag, so the second "op" and
  // "subrange" stay silent. Both "index" steps print although the flag is up, and after "clear"
  // the last "op" reports again.
  for (const Step &S : Steps) {
    std::string What = S.What;
    if (What == "clear") {
      xSysD.ErrorPending = 0; // what the monitor does when it stops
      continue;
    }
    std::string Out = Captured([&] {
      if (What == "op") xSDLOpError("Rem in sort Integer", "Second operand is 0");
      if (What == "subrange") xErrorSubrange(&Sort, "-1");
      if (What == "index") xErrorIndex(&Sort, "7");
    });
    EXPECT_EQ(!Out.empty(), S.Reported) << What;
    if (What == "index") {
      EXPECT_NE(Out.find("\nError in SDL array index in sort Arr:\n  7 out of range\n"),
                std::string::npos);
    }
  }
}

TEST_F(Errors, WithoutARunningTransitionOnlyTheFirstLinesOfTheContext) {
  ResetGame();
  ASSERT_TRUE(ReadyEmpty());
  // With no instance ready, the context ends after "Process : null": no state, no input, no trace
  // back and no closing line.
  std::string Out = Captured([] { xAssertError("x > 0"); });
  EXPECT_EQ(Out,
            "\n************************* ASSERTION ************************"
            "\nAssertion is false:\nx > 0\nTRANSITION\n  Process        : null\n");
}

TEST_F(Errors, ReporterTexts) {
  GameRunning();
  xSysD.CurrentSymbolRef = " ";
  struct Case {
    const char *Name;
    void (*Report)();
    const char *Text;
  } Cases[] = {
      {"decision", [] { xErrorDecision("5"); },
       "\nError in SDL Decision: Value is 5:\n\nEntering decision error state\n"},
      {"optional", [] { xOptionalError("diagnostics"); },
       "\nError when accessing component diagnostics. Component is not Present.\n"},
      {"choice", [] { xChoiceError("aal5", "aal1"); },
       "\nComponent aal5 is not active.\nPresent is aal1\n"},
      {"union", [] { xUnionTagError("u", "3", 1); },
       "\nIllegal #UNION tag value for assignment to component u.\nTag value is 3\n"},
      {"error expression", [] { SDL_Error(4); },
       "\nUser specified error: SDL error expression found\n\n"},
  };
  for (const Case &C : Cases) {
    // Set up anew for each case because a report can change the instance: the decision error takes
    // Game out of the ready queue, and the next case would then lack its context.
    GameRunning();
    std::string Out = Captured(C.Report);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the context that follows is checked just for its trace back.
    EXPECT_EQ(Out.rfind(ErrorBanner + C.Text, 0), 0u) << C.Name << "\n" << Out;
    EXPECT_NE(Out.find("TRACE BACK\n"), std::string::npos) << C.Name;
    xSysD.ErrorPending = 0;
  }
}

TEST_F(Errors, DecisionErrorLeavesTheInstanceThereForGood) {
  xPrsNode G = GameRunning();
  Captured([] { xErrorDecision("5"); });
  EXPECT_EQ(G->State, ERROR_STATE);
  EXPECT_FALSE(OnList(xSysD.ReadyQueue, G));
  EnvSend(&ySigR_Ping, 1);
  EnvSend(&ySigR_Urgent);
  RunReady();
  // Only the two signals sent after the error are in the port. The Ping whose transition failed is
  // gone, and RunReady took neither of the new ones.
  EXPECT_EQ(PortOf(G), (std::vector<std::string>{"Ping", "Urgent"}));
  EXPECT_EQ(TakeEnvPort(), std::vector<std::string>{});
}

TEST_F(Errors, CreateBeyondTheMaximumAtStartUp) {
  ResetGame();
  std::string Out = Captured(
      [] { SDL_Create(xGetSignal(&ySigR_Worker, xSysD.NullPId, xSysD.NullPId), &yPrsR_Game, 1); });
  // Game already has its one instance, so the create is refused and the count stays 1. This report
  // has no context or closing line, and it leaves ErrorPending at 0, so it does not silence a
  // later operator error.
  EXPECT_EQ(Out, ErrorBanner +
                     "\nError in SDL Create: Process Game\n"
                     "More static instances then maximum number of instances.\n");
  EXPECT_EQ(xSysD.ErrorPending, 0);
  EXPECT_EQ(xNoOfActivePrs(&yPrsR_Game, 1), 1);
}

TEST_F(Errors, ProcedureContextLines) {
  ResetGame();
  xPrsNode W = CreateWorker(30);
  RunReady();
  xSysD.MonitorOutputNoPath = 1;
  // Job takes the worker from Working into the procedure AwaitAck, where it waits in WaitAck. The
  // Ack sent next is left unconsumed, so that the report finds it as the current input.
  EnvSend(&ySigR_Job, 1, W->Self);
  RunReady();
  EnvSend(&ySigR_Ack, 0, W->Self); // W is ready with Ack, inside AwaitAck
  xSysD.MonitorOutputNoPath = 0;
  xSysD.CurrentSymbolRef = " ";
  // The context printer is called directly, so the text starts at TRANSITION without a banner.
  // State is the process's own; the procedure state is that of the active frame.
  std::string Out = Captured([&] { xSDLDynamicErrorInfo(W); });
  EXPECT_EQ(Out,
            "TRANSITION\n"
            "  Process        : Worker:" +
                std::to_string(W->Self.LocalPId->InstNr) +
                "\n"
                "  Procedure      : AwaitAck\n"
                "  State          : Working\n"
                "  Procedure state: WaitAck\n"
                "  Input          : Ack\n"
                "TRACE BACK\n"
                "  Process        : Worker\n"
                "  Block          : B\n"
                "  System         : Demo\n" +
                ClosingLine);
  // TearDown names no workers, so the test stops its own; one left alive would count against the
  // worker maximum.
  SDL_Stop(W);
}

} // namespace
