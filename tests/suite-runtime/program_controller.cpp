// The test suite program driven over pipes: start-up, the controller's commands and their
// blocks, breakpoints and stepping, the ways the program ends.
#include <gtest/gtest.h>

#include <csignal>
#include <optional>

#include "tests/suite-runtime/harness.h"

namespace suitetest {
namespace {

// The whole of standard output when "pixit.ttp" does not exist; the tests compare it exactly, so
// every space and newline counts.
const std::string NoPixit =
    "<ERROR>\nPIXIT: Couldn't find the pixit file.\n       Expected to find "
    "\"pixit.ttp\".\n</ERROR>\n";
// Fits both a parameter that is missing and one whose value is not of its type: standard output
// does not tell the two apart, only the line on standard error does.
std::string VariableNotFound(const std::string &key) {
  return "<ERROR>\nPIXIT: Couldn't find the variable \"" + key +
         "\"\n       in pixit file \"pixit.ttp\"\n</ERROR>\n";
}
// Everything the program writes from its start up to and including "<ETS>", when it has found its
// parameters and its broker.
const std::string Registered =
    "<DEBUG PM>\nInitiated Communication with Broker\n</DEBUG PM>\n<ETS>\n";

// A command and the whole answer up to the line it ends with.
struct Exchange {
  // Sent as it stands, so it carries its own newline, and it may hold several command lines when
  // the first of them answer nothing.
  std::string command;
  // Must equal a whole output line, without its newline; a part of a line does not end the read.
  std::string last;
  std::string answer;
};

// Each answer is compared from where the last read stopped, so stray output of one command turns
// up at the head of the next answer and fails there. A failed ASSERT leaves only this function;
// the calling test goes on.
void converse(Suite &suite, const std::vector<Exchange> &exchanges) {
  for (const Exchange &e : exchanges) {
    suite.send(e.command);
    auto got = suite.readUntil(e.last);
    ASSERT_TRUE(got) << e.command;
    EXPECT_EQ(*got, e.answer) << e.command;
  }
}

// A parameter file that does not give every parameter one value of its type stops the program
// before its first test case, before it even reaches the broker: one line on standard error
// that names the file, the line and the parameter, and status 2. On standard output, the error
// block of the parameter that could not be read.
TEST(Controller, AFaultOfTheParameterFileStopsTheProgramBeforeItsFirstTestCase) {
  const std::string pixit = StandardPixit();
  // Cuts out the whole line that holds the first occurrence of the name, its newline included. On
  // the first line rfind finds no newline, and npos + 1 wraps to 0, the start of the text. The
  // name has to occur in the text.
  auto without = [&](const std::string &name) {
    size_t at = pixit.find(name);
    size_t begin = pixit.rfind('\n', at) + 1, end = pixit.find('\n', at) + 1;
    return std::string(pixit).erase(begin, end - begin);
  };
  // Changes the first occurrence only. A text that does not occur makes replace throw
  // std::out_of_range, so a changed StandardPixit cannot quietly turn a faulty file into a good
  // one.
  auto replaced = [&](const std::string &from, const std::string &to) {
    std::string text = pixit;
    return text.replace(text.find(from), from.size(), to);
  };
  struct Case {
    // Without a value no file is written at all, which is a different case from an empty file.
    std::optional<std::string> file;
    std::string line;
    std::string out;
  };
  // A fault within a line is reported with its line number, as in "pixit.ttp:4:"; a missing file
  // or parameter has no line to point to, so the number is left out. The "4abc" case shows that a
  // valid beginning is not enough: the value must take up the whole text.
  const Case cases[] = {
      {std::nullopt, "pixit.ttp: PX_TWAIT: the file cannot be opened: No such file or directory",
       NoPixit},
      {without("PX_Tb"), "pixit.ttp: PX_Tb: missing", VariableNotFound("PX_Tb")},
      {replaced("INTEGER 4", "INTEGER forty-one"),
       "pixit.ttp:1: PX_TWAIT: \"forty-one\" is not an INTEGER", VariableNotFound("PX_TWAIT")},
      {replaced("INTEGER 4", "INTEGER 4abc"),
       "pixit.ttp:1: PX_TWAIT: \"4abc\" is not an INTEGER: \"abc\" follows its value",
       VariableNotFound("PX_TWAIT")},
      {replaced("PX_CPN IA5String '2'", "PX_CPN IA5String 2"),
       "pixit.ttp:4: PX_CPN: \"2\" is not an IA5String", VariableNotFound("PX_CPN")},
  };
  for (const Case &c : cases) {
    // Every case gets a fresh directory and broker, so no parameter file is left over from the
    // case before.
    Bench bench;
    if (c.file) bench.write("pixit.ttp", *c.file);
    Suite suite(bench);
    // The exit is awaited before anything is read: available() does not wait, and only after the
    // exit are the output and the "stderr" file complete.
    EXPECT_EQ(suite.waitExit(), 2) << c.line;
    // Equality also shows that the program stopped before the broker: the "Initiated
    // Communication" block would otherwise be in the output.
    EXPECT_EQ(suite.available(), c.out) << c.line;
    EXPECT_EQ(bench.read("stderr"), c.line + "\n");
  }
}

TEST(Controller, StartUpAndTheListings) {
  Session session(false);
  Suite &suite = *session.suite;
  auto start = session.start;
  ASSERT_TRUE(start);
  EXPECT_EQ(*start, Registered);
  // The unknown word "runs" is echoed as ignored and not taken for "run", while "RUN" is accepted
  // in capitals; the name after it is not, since TC_PDU exists but "tc_pdu" is unknown. Commands
  // that answer nothing are followed by cps in the same send, which gives the read a line to end
  // on and proves that nothing came before it.
  converse(
      suite,
      {
          {"pcos\n", "</PCOS>",
           "<MESSAGE UI::PCOS>\nListing available pcos...\n</MESSAGE "
           "UI::PCOS>\n<PCOS>\nL0\nL1\nO\n</PCOS>\n"},
          {"cps\n", "</CPS>",
           "<MESSAGE UI::CPS>\nListing available coordination points...\n</MESSAGE "
           "UI::CPS>\n<CPS>\n</CPS>\n"},
          {"runs X\n", "</DEBUG UI>", "<DEBUG UI>\n<<UI: runs \"X\" (IGNORED)\n</DEBUG UI>\n"},
          {"RUN tc_pdu\n", "</ERROR>",
           "<ERROR>\nUnknown testcase/testgroup - \"tc_pdu\"\n</ERROR>\n"},
          // s selects seti, which answers nothing; a blank line runs nothing.
          {"s\n   \n\ncps\n", "</CPS>",
           "<MESSAGE UI::CPS>\nListing available coordination points...\n</MESSAGE "
           "UI::CPS>\n<CPS>\n</CPS>\n"},
          {"timers\n", "</TIMERS>",
           "<MESSAGE UI::TIMERS>\nListing available timers...\n</MESSAGE "
           "UI::TIMERS>\n<TIMERS>\nTWAIT\nT_MIN\nT_FAST\nT_SLOW\n</TIMERS>\n"},
          {"glist\n", "</GLIST>",
           "<MESSAGE UI::GLIST>\nListing test-groups/s...\n</MESSAGE UI::GLIST>\n"
           "<GLIST>\nG_VERDICTS\nG_PASSNONE\nG_UNKNOWN\nG_INCONC\nG_NOTSELECTED\n</GLIST>\n"},
          {"cancel\n", "</MESSAGE UI::CANCEL>",
           "<MESSAGE UI::CANCEL>\nExecution already ended...\n</MESSAGE UI::CANCEL>\n"},
          // stop outside a run writes nothing.
          {"stop\ncps\n", "</CPS>",
           "<MESSAGE UI::CPS>\nListing available coordination points...\n</MESSAGE "
           "UI::CPS>\n<CPS>\n</CPS>\n"},
          {"quit\n", "</ETS>", "<MESSAGE UI::QUIT>\nQuiting...\n</MESSAGE UI::QUIT>\n</ETS>\n"},
      });
  EXPECT_EQ(suite.waitExit(), 0);
}

TEST(Controller, ValuesRunsAndTheSevenFieldsOfAStepText) {
  Session session; // with a simulator, so that a run finds one; these runs never wait for it
  Suite &suite = *session.suite;
  ASSERT_EQ(session.start, Registered);
  // The number after a field's name is the length of its text plus one: "S_SETUP" has 7 characters
  // and gives CONSTRAINT:8, an empty label gives LABEL:1. LINE is written differently, with the
  // line's number last. The dashes fill a status line to 80 columns: "----- TC_STEPTEXT " takes 18
  // and 62 follow, "----- PASS " takes 11 and 69 follow. CREF reads 2 before the run and 4 after
  // it.
  converse(
      suite,
      {
          {"gett PX_TWAIT\n", "</VALUE>", "<VALUE>\nINTEGER 4 \n</VALUE>\n"},
          {"gett\n", "</ERROR>", "<ERROR>\nUI: Missing value name\n</ERROR>\n"},
          {"gett TC_PDU\n", "</ERROR>", "<ERROR>\nCouldn't find the value \"TC_PDU\"\n</ERROR>\n"},
          {"gett CREF\n", "</VALUE>", "<VALUE>\nCr_value '00000000000000000000010'B \n</VALUE>\n"},
          {"run TC_STEPTEXT\n", "</TC>",
           "<MESSAGE UI::RUN>\nRunning TC_STEPTEXT\n</MESSAGE "
           "UI::RUN>\n<TC>\n<TIME>\n0.0000\n</TIME>\n"
           "<STATUS>\n----- TC_STEPTEXT " +
               std::string(62, '-') +
               "\n</STATUS>\n"
               "<LOG>\n[StartTC]      Start Test Case:              TC_STEPTEXT\n</LOG>\n"
               "<STATUS>\nLINE:1:1\nLABEL:1: \nINDENTATION:2: 0\nBEHAVIOUR:20: (END_FLAG := "
               "FALSE)\nCONSTRAINT:1: \n"
               "VERDICT:1: \nCOMMENT:2:  \n</STATUS>\n"
               "<STATUS>\nLINE:1:2\nLABEL:1: \nINDENTATION:2: 1\nBEHAVIOUR:22: CPA1!CP_M START "
               "TWAIT\nCONSTRAINT:8: S_SETUP\n"
               "VERDICT:1: \nCOMMENT:5: (1) \n</STATUS>\n"
               "<LOG>\n[StopTC]       Test Case ended:              TC_STEPTEXT\n</LOG>\n"
               "<STATUS>\n----- PASS " +
               std::string(69, '-') + "\n</STATUS>\n<VERDICT>\nPASS\n</VERDICT>\n</TC>\n"},
          // The test case's variables start again at every test case.
          {"gett CREF\n", "</VALUE>", "<VALUE>\nCr_value '00000000000000000000100'B \n</VALUE>\n"},
      });
  // A group: one <TC> for all its members, the lowest verdict.
  suite.send("run G_VERDICTS\n");
  auto group = suite.readUntil("</TC>");
  ASSERT_TRUE(group);
  EXPECT_NE(group->find("[StartTC]      Start Test Case:              G_VERDICTS\n"),
            std::string::npos);
  // The closing log line names a test case, not the group that the opening line named.
  EXPECT_NE(group->find("[StopTC]       Test Case ended:              TC_NONE\n"),
            std::string::npos);
  // The match runs from the verdict to "</TC>", so nothing may stand between them.
  EXPECT_NE(group->find("<VERDICT>\nFAIL\n</VERDICT>\n</TC>\n"), std::string::npos);
  suite.send("run G_NOTSELECTED\n");
  auto notSelected = suite.readUntil("</TC>");
  ASSERT_TRUE(notSelected);
  // No test case is started, yet the run still gets its "<TC>" block, with the verdict NONE, so a
  // controller waiting for "</TC>" is not left hanging.
  EXPECT_EQ(notSelected->find("[StartTC]"), std::string::npos);
  EXPECT_NE(notSelected->find("<VERDICT>\nNONE\n</VERDICT>\n"), std::string::npos);
  // The end of the input ends the program as quit does, with "</ETS>" and status 0.
  suite.closeInput();
  ASSERT_TRUE(suite.readUntil("</ETS>"));
  EXPECT_EQ(suite.waitExit(), 0);
}

TEST(Controller, ALineSplitBetweenTwoReadsIsOneCommand) {
  Session session(false);
  Suite &suite = *session.suite;
  ASSERT_TRUE(session.start);
  // The first write ends inside a command line; the cps before it shows it has been read.
  suite.send("cps\ngett PX_");
  ASSERT_TRUE(suite.readUntil("</CPS>"));
  suite.send("TWAIT\n");
  auto value = suite.readUntil("</VALUE>");
  ASSERT_TRUE(value);
  // Had the first half been run as a command of its own, its answer would stand before this block
  // and break the equality.
  EXPECT_EQ(*value, "<VALUE>\nINTEGER 4 \n</VALUE>\n");
  // A last line without its newline still runs when the input ends.
  suite.send("cps");
  suite.closeInput();
  auto end = suite.readUntil("</ETS>");
  ASSERT_TRUE(end);
  EXPECT_EQ(*end,
            "<MESSAGE UI::CPS>\nListing available coordination points...\n</MESSAGE "
            "UI::CPS>\n<CPS>\n</CPS>\n"
            "<MESSAGE UI::QUIT>\nQuiting...\n</MESSAGE UI::QUIT>\n</ETS>\n");
  EXPECT_EQ(suite.waitExit(), 0);
}

TEST(Controller, BreakpointsHaltARunUntilItIsContinued) {
  Session session;
  Suite &suite = *session.suite;
  ASSERT_TRUE(session.start);
  const std::string set =
      "<MESSAGE UI::BREAKPOINT>\nSetting breakpoint...\n</MESSAGE UI::BREAKPOINT>\n";
  // The same breakpoint set twice, once through the short form "b", is listed once. The -1 given
  // for TC_PASS is acknowledged but no longer listed after the 1. The list does not follow the
  // order of setting: TC_STEPTEXT was set first and comes last.
  converse(suite,
           {
               {"breakpoint TC_STEPTEXT 2\n", "</MESSAGE UI::BREAKPOINT>", set},
               {"b TC_STEPTEXT 2\n", "</MESSAGE UI::BREAKPOINT>", set},
               {"breakpoint TC_PASS -1\n", "</MESSAGE UI::BREAKPOINT>", set},
               {"breakpoint TC_PASS 1\n", "</MESSAGE UI::BREAKPOINT>", set},
               {"breakpoints\n", "</BREAKPOINTS>",
                "<MESSAGE UI::BREAKPOINTS>\nListing breakpoints...\n</MESSAGE UI::BREAKPOINTS>\n"
                "<BREAKPOINTS>\nTC_PASS 1\nTC_STEPTEXT 2\n</BREAKPOINTS>\n"},
           });
  suite.send("run TC_STEPTEXT\n");
  auto halted = suite.readUntil("COMMENT:5: (1) ");
  ASSERT_TRUE(halted);
  // Takes the closing tag out of the buffer; the exact comparison that follows would otherwise
  // begin with it.
  suite.readUntil("</STATUS>");
  // Halted: the controller is served, the test case waits.
  converse(suite, {{"pcos\n", "</PCOS>",
                    "<MESSAGE UI::PCOS>\nListing available pcos...\n</MESSAGE "
                    "UI::PCOS>\n<PCOS>\nL0\nL1\nO\n</PCOS>\n"}});
  // Without a name, run continues the halted test case instead of starting one.
  suite.send("run\n");
  auto rest = suite.readUntil("</TC>");
  ASSERT_TRUE(rest);
  // rfind with position 0 tests for a prefix: the "Continuing..." block must be the first output
  // after the pcos answer, so the test case wrote nothing while it was halted.
  EXPECT_EQ(rest->rfind("<MESSAGE UI::RUN>\nContinuing...\n</MESSAGE UI::RUN>\n", 0), 0u);
  EXPECT_NE(rest->find("<VERDICT>\nPASS\n</VERDICT>"), std::string::npos);
  // With a name, delete removes the breakpoints of that test case only; the one on TC_PASS stays.
  converse(suite, {
                      {"delete TC_STEPTEXT\n", "</MESSAGE UI::DELETE>",
                       "<MESSAGE UI::DELETE>\nDeleting breakpoint/s...\n</MESSAGE UI::DELETE>\n"},
                      {"breakpoints\n", "</BREAKPOINTS>",
                       "<MESSAGE UI::BREAKPOINTS>\nListing breakpoints...\n</MESSAGE "
                       "UI::BREAKPOINTS>\n<BREAKPOINTS>\nTC_PASS 1\n</BREAKPOINTS>\n"},
                  });
  // step halts before the first line; cancel while halted stops the test case before it has a
  // verdict: it is inconclusive.
  suite.send("step TC_STEPTEXT\n");
  ASSERT_TRUE(suite.readUntil("BEHAVIOUR:20: (END_FLAG := FALSE)"));
  suite.readUntil("</STATUS>");
  suite.send("step\n");
  ASSERT_TRUE(suite.readUntil("</MESSAGE UI::STEP>"));
  ASSERT_TRUE(suite.readUntil("COMMENT:5: (1) "));
  suite.send("cancel\n");
  auto cancelled = suite.readUntil("</TC>");
  ASSERT_TRUE(cancelled);
  EXPECT_NE(cancelled->find("Ending execution of test case..."), std::string::npos);
  EXPECT_NE(cancelled->find("INCONC TC_STEPTEXT was stopped before its end (cancel); its verdict "
                            "so far: None\n"),
            std::string::npos)
      << *cancelled;
  EXPECT_NE(cancelled->find("<VERDICT>\nINCONC\n</VERDICT>"), std::string::npos);
  // Without a name, delete removes all breakpoints. Its answer is read together with the list, so
  // the list is searched for and not compared as a whole.
  suite.send("delete\nbreakpoints\n");
  auto none = suite.readUntil("</BREAKPOINTS>");
  ASSERT_TRUE(none);
  EXPECT_NE(none->find("<BREAKPOINTS>\n</BREAKPOINTS>\n"), std::string::npos);
  suite.send("quit\n");
  EXPECT_TRUE(suite.readUntil("</ETS>"));
  EXPECT_EQ(suite.waitExit(), 0);
}

TEST(Controller, ProcessSignalsEndTheProgramThroughQuit) {
  struct Case {
    int signo;
    const char *text;
  };
  const Case cases[] = {{SIGUSR1, "SIGNAL: Unknown signal caught"},
                        {SIGTERM, "SIGNAL: Sofware termination signal"},
                        {SIGHUP, "SIGNAL: Hangup"}};
  for (const Case &c : cases) {
    Session session(false);
    Suite &suite = *session.suite;
    ASSERT_TRUE(session.start);
    // Sent only once the start-up output has been read, so that the comparison below begins with
    // the signal's own error block.
    suite.signal(c.signo);
    auto end = suite.readUntil("</ETS>");
    ASSERT_TRUE(end) << c.text << "\n" << suite.available() << "\n" << session.bench.read("stderr");
    EXPECT_EQ(*end,
              std::string("<ERROR>\n") + c.text +
                  "\n</ERROR>\n<MESSAGE UI::QUIT>\nQuiting...\n</MESSAGE UI::QUIT>\n</ETS>\n");
    // Status 0 shows that the program ended by its own quit and was not killed by the signal.
    EXPECT_EQ(suite.waitExit(), 0);
  }
}

TEST(Controller, WithoutABrokerThereIsNoEts) {
  Bench bench;
  // The parameters are checked before the broker is looked for, so without a good file the program
  // would stop there with status 2.
  bench.write("pixit.ttp", StandardPixit());
  testkit::TempDir empty;
  // Points the program to an empty directory, so it does not find the bench's broker although that
  // one is there.
  Suite suite(bench, {"qrvtmp=" + empty.path()});
  auto out = suite.readUntil("Unable to initialize VORN simulator");
  ASSERT_TRUE(out);
  EXPECT_NE(out->find("<ERROR>\nNo broker is active (1004)\n\n</ERROR>\n"), std::string::npos);
  suite.readUntil("</ERROR>");
  // Status 1 tells a missing broker from a fault of the parameter file, which gives 2.
  EXPECT_EQ(suite.waitExit(), 1);
  EXPECT_EQ(suite.available().find("<ETS>"), std::string::npos);
}

} // namespace
} // namespace suitetest
