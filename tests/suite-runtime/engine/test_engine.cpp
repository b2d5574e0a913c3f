// The tree engine on a small suite of its own, against a fake runtime that records every call
// in order: the rules of the tree form (passes, alternatives, the default, attachments, REPEAT,
// DONE, stops, the verdict arithmetic in every order), the generic constraint builder and the
// start-up errors of malformed lines.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <fstream>
#include <map>
#include <unistd.h>

#include "suite-runtime/adaptor.h"
#include "suite-runtime/engine/engine.h"
#include "tests/suite-runtime/engine/fake_runtime.h"
#include "tests/toolbus/testkit.h"

namespace enginetest {
namespace {

using Files = std::map<std::string, std::string>;

// A small suite: one PCO carrying a message of one text field, two timers, a parallel
// component, a default that takes anything unexpected and goes back (RETURN), and one test case
// for each rule under test.
const Files Mini = {
    {"types.txt",
     "type Flag BIT STRING SIZE 1\n"
     "type Word IA5String\n"
     "type Msg SEQUENCE\n"
     "  field 1 Word name word\n"
     "  field 2 Flag OPTIONAL anon name flag\n"
     "  category ttcn-cm\n"
     "type Prim SEQUENCE\n"
     "  category ttcn-asp\n"},
    {"declarations.txt",
     "operation NOT_EVEN\n"
     "parameter PX_ON BOOLEAN \"PIXIT 1\"\n"
     "parameter PX_T INTEGER \"PIXIT 2\"\n"
     "selection ON PX_ON\n"
     "constant F0 Flag '0'B\n"
     "constant F1 Flag '1'B\n"
     "variable END_FLAG BOOLEAN FALSE\n"
     "variable SECOND BOOLEAN FALSE\n"
     "variable SEEN Word \"none\"\n"
     "pcotype SAP\n"
     "pco P SAP 1\n"
     "timer T PX_T ms\n"
     "timer T2 - ms\n"
     "component MTC mtc\n"
     "component PTC1 ptc\n"
     "config C0\n"
     "  component MTC pcos P\n"
     "steps\n"
     "  WAIT_STEP NO_DEFAULT_ROOT LOOP_STEP PTC_TREE\n"
     "defaults\n"
     "  DEF\n"
     "localtrees\n"
     "  LOOP_STEP_BODY\n"
     "suite S\n"
     "  member S_G\n"
     "group S_G\n"
     "  case TC_DEFAULT C0\n"
     "  case TC_ATTACH C0\n"
     "  case TC_ROOT C0\n"
     "  case TC_REPEAT C0\n"
     "  case TC_DONE C0\n"
     "  case TC_SELECTED C0 select ON\n"
     "  case TC_LOGGED C0\n"},
    {"constraints.txt",
     "constraint M(TEXT) : Msg\n"
     "  {TEXT}\n"
     "constraint M_FLAG(TEXT, FLAG) : Msg\n"
     "  {TEXT, FLAG IF_PRESENT}\n"
     "constraint M_ANY : Msg\n"
     "  {?, *}\n"},
    {"trees.txt",
     "tree default DEF\n"
     "  | 1 | 0 | \"P?OTHERWISE\" |  | \"(I)\" | \"unexpected\" |\n"
     "  | 2 | 1 | RETURN |  |  |  |\n"
     "tree step WAIT_STEP\n"
     "  | 1 | 0 | \"P?Msg\" | \"M(\\\"pong\\\")\" | \"(P)\" |  |\n"
     "tree step NO_DEFAULT_ROOT\n"
     "  | 1 | 0 | +WAIT_STEP |  |  |  |\n"
     "tree step LOOP_STEP\n"
     "  | 1 | 0 | REPEAT LOOP_STEP_BODY UNTIL [END_FLAG] (END_FLAG := FALSE) |  |  |  |\n"
     "  local BODY\n"
     "  | 2 | 0 | \"(END_FLAG := SECOND, SECOND := TRUE)\" |  |  |  |\n"
     "tree step PTC_TREE\n"
     "  | 1 | 0 | \"(END_FLAG := TRUE)\" |  |  |  |\n"
     "tree testcase TC_DEFAULT\n"
     "  default DEF\n"
     "  | 1 | 0 | \"P!Msg START T\" | \"M(\\\"ping\\\")\" |  | \"(1)\" |\n"
     "  | 2 | 1 | \"P?Msg (SEEN := Msg.word) CANCEL T\" | \"M(\\\"pong\\\")\" | \"(P)\" | \"(2)\" "
     "|\n"
     "  | 3 | 1 | \"?TIMEOUT T\" |  | \"F\" | \"no response\" |\n"
     "tree testcase TC_ATTACH\n"
     "  default DEF\n"
     "  | 1 | 0 | +WAIT_STEP |  |  |  |\n"
     "tree testcase TC_ROOT\n"
     "  default DEF\n"
     "  | 1 | 0 | +NO_DEFAULT_ROOT |  |  |  |\n"
     "tree testcase TC_REPEAT\n"
     "  default DEF\n"
     "  | 1 | 0 | +LOOP_STEP |  |  |  |\n"
     "tree testcase TC_DONE\n"
     "  default DEF\n"
     "  | 1 | 0 | \"CREATE(PTC1:PTC_TREE)\" |  |  |  |\n"
     "  | 2 | 1 | \"?DONE(PTC1)\" |  |  | \"(1)\" |\n"
     "  | 3 | 2 | \"?DONE(PTC1) CANCEL T\" |  | \"R\" | \"(2)\" |\n"
     "tree testcase TC_LOGGED\n"
     "  logging adaptor\n"
     "  | 1 | 0 | \"[TRUE]\" |  | \"(P)\" |  |\n"
     "tree testcase TC_SELECTED\n"
     "  | 1 | 0 | \"START T2(PX_T) , START T, CANCEL\" |  | \"P\" |  |\n"},
};

// The verdict arithmetic through the engine: test cases V_<letters>, one a line, each line
// "[TRUE]" giving the verdict of its letter as the verdict column writes it (p, i, f the
// preliminary "(P)", "(I)", "(F)", n none; P, I, F, R a final verdict), in every order of
// distinct preliminary verdicts and after each preliminary verdict every final one.
struct VerdictCase {
  // One letter for each line of the test case, in line order. A capital stands only at the end,
  // because a line with a final verdict has to be a leaf.
  std::string letters;
  // The lowest verdict among the letters: for "fp" it is FAIL, since the later PASS cannot raise
  // it.
  int expected;
};

// Builds 80 cases: the recursion gives the orderings of one to four distinct letters, 4 + 12 + 24
// + 24 = 64, and the loop after it adds 16 pairs of a preliminary and a final letter. The expected
// verdict is worked out here without the engine. withVerdictCases writes the suite text from this
// list and the verdict test walks the same list, so names and expectations stay together.
std::vector<VerdictCase> verdictCases() {
  const std::string preliminary = "pifn";
  // Starts at none and moves only to a smaller number, so it relies on GciFail < GciInConc <
  // GciPass < GciNone. The letters n and R map to GciNone and change nothing: "pR" gives PASS and
  // "nR" gives none.
  auto lowest = [](const std::string &letters) {
    int v = GciNone;
    for (char c : letters) {
      int w = (c == 'p' || c == 'P')   ? GciPass
              : (c == 'i' || c == 'I') ? GciInConc
              : (c == 'f' || c == 'F') ? GciFail
                                       : GciNone;
      if (w < v) v = w;
    }
    return v;
  };
  std::vector<VerdictCase> cases;
  // A std::function, because the lambda has to call itself by name.
  std::function<void(std::string)> orders = [&](std::string taken) {
    if (!taken.empty()) cases.push_back({taken, lowest(taken)});
    // Each call appends one letter not yet taken, so the recursion ends at four letters: "p" leads
    // to "pi", "pf" and "pn", and "pi" goes on to "pif" and "pin".
    for (char c : preliminary)
      if (taken.find(c) == std::string::npos) orders(taken + c);
  };
  orders("");
  for (char p : preliminary)
    for (char f : std::string("PIFR")) cases.push_back({std::string(1, p) + f, lowest({p, f})});
  return cases;
}

// Takes the files by value, so Mini itself stays without the V_ cases. The case lines are appended
// to declarations.txt and fall into group S_G only because that group is the last section there; a
// section added to Mini after it would catch them instead.
Files withVerdictCases(Files files) {
  std::string trees;
  for (const VerdictCase &c : verdictCases()) {
    files["declarations.txt"] += "  case V_" + c.letters + " C0\n";
    trees += "tree testcase V_" + c.letters + "\n";
    for (size_t k = 0; k < c.letters.size(); ++k) {
      char l = c.letters[k];
      // Lower-case letters are written in brackets as preliminary verdicts; 32 is the ASCII
      // distance to the capital, from 'p' (112) to 'P' (80). The letter n leaves the cell empty,
      // without quotes.
      std::string verdict = l == 'n'          ? ""
                            : std::islower(l) ? std::string("(") + char(l - 32) + ")"
                                              : std::string(1, l);
      trees += "  | " + std::to_string(k + 1) + " | " + std::to_string(k) + " | \"[TRUE]\" |  | " +
               (verdict.empty() ? "" : "\"" + verdict + "\"") + " |  |\n";
    }
  }
  files["verdicts.txt"] = trees;
  return files;
}

// No tree of the suite calls this. It is here because NOT_EVEN is declared, and a declared
// operation without a function fails the install, as the end of the start-up test shows.
VcValue *notEven(VcValue *const *, int) { return VcMkBOOLEAN(0); }
const engine::OperationEntry Operations[] = {{"NOT_EVEN", notEven}};

// The map hands the files over in the order of their names, so constraints.txt comes before the
// types.txt it refers to, and the install has to accept that order.
std::vector<suitedata::SourceFile> sources(const Files &files) {
  std::vector<suitedata::SourceFile> v;
  for (const auto &[name, text] : files) v.push_back({name, text});
  return v;
}

// The errors vector is passed on as it is and not cleared here, so a caller that uses it again
// clears it first.
bool install(const Files &files, std::vector<std::string> &errors) {
  std::vector<suitedata::SourceFile> v = sources(files);
  engine::Program p;
  p.data = v;
  p.operations = Operations;
  return engine::Install(p, errors);
}

// The small suite installed and initialised once, in a directory of its own with its parameter
// file and trace file.
class Installed : public ::testing::Environment {
 public:
  // The order matters: the directory is entered and the parameter file written before the install
  // and GciInit, so that PX_T is 250 and PX_ON is false when the tests run.
  void SetUp() override {
    dir = std::make_unique<testkit::TempDir>();
    ASSERT_EQ(chdir(dir->path().c_str()), 0);
    std::ofstream("pixit.ttp") << "PX_ON BOOLEAN false\nPX_T INTEGER 250\n";
    NFSetLogFileName((dir->path() + "/L3.log").c_str());
    encode = sdl_encode;
    decode = sdl_decode;
    std::vector<std::string> errors;
    // The streamed errors.front() is evaluated only when the assertion fails, so the empty list of
    // a good install is not touched.
    ASSERT_TRUE(install(withVerdictCases(Mini), errors)) << errors.front();
    ASSERT_EQ(GciInit(), GciOk);
  }
  // A member, so that the directory lasts as long as the environment and the tests can work in it
  // throughout.
  std::unique_ptr<testkit::TempDir> dir;
};
// Registered during static initialisation, before the tests are run. googletest takes ownership of
// the pointer and calls SetUp ahead of the first test.
const auto *const environment = ::testing::AddGlobalTestEnvironment(new Installed);

// A test case run on its own execution control block: its verdict.
int run(const char *name, IcECB &ecb) {
  // Calls the behaviour function of the entry directly and not through GciStartTestCase, so no
  // selection is applied: TC_SELECTED runs this way although ON is false. The verdict is returned,
  // while ecb.status tells how the tree ended: 1 normally, 2 after a final verdict, -5 after a
  // stop.
  const IcSymTabEntry *e = IcSymTabEntryOf(engine::Descriptor(name));
  return e->Behav(*e, nullptr, 0, &ecb);
}

// Builds M with its one parameter, which leaves the optional flag out. "pong" satisfies the
// receive lines of WAIT_STEP and TC_DEFAULT; another text is left to the OTHERWISE line of DEF.
VcValue *message(const char *text) {
  VcValue *t = VcMkCSTRING(text);
  return engine::Build("M", {t});
}

class Trees : public ::testing::Test {
 protected:
  void SetUp() override { VcMkFrame(); }
  void TearDown() override { VcFreeFrame(); }
  // In the recorded calls 106 is a line taken, 107 a line that failed, 117 an attachment, 102 and
  // 103 the default entered and left, 105 a preliminary verdict and 104 a final one. A status call
  // gives the status and then the line number.
  FakeRuntime rt;
  IcECB ecb{0};
};

using Calls = std::vector<std::string>;

// TC_DEFAULT goes through its second set three times: with an empty queue, with "other" and with
// "pong". The (I) that the default gives in the second pass outlasts the (P) of the third, so the
// verdict is INCONC.
TEST_F(Trees, ASetWithADefaultCallsItThenWaitsAndTriesTheSetAgainFromItsFirstAlternative) {
  // n counts the snapshots from 1. Returning 1 lets the run go on; 0 would stop it.
  rt.onSnapshot = [](int n) {
    FakeRuntime::Queue("P", message(n == 1 ? "other" : "pong"));
    return 1;
  };
  EXPECT_EQ(run("TC_DEFAULT", ecb), GciInConc);
  EXPECT_EQ(
      rt.calls,
      (Calls{"init timers",
             // the send line: the step hook first, then the send and its timer
             "hook TC_DEFAULT 1", "send P Msg 1", "start T -1  1", "106 1\\t\\tTab: TC_DEFAULT",
             // the set: both alternatives fail, the default finds nothing either
             "receive P", "107 2\\t\\tTab: TC_DEFAULT", "timeout T", "107 3\\t\\tTab: TC_DEFAULT",
             "status -1 3", "102 [3] DEF\\t\\tTab: TC_DEFAULT", "otherwise P",
             "107 1\\t\\tTab: DEF", "status -2 1", "103 [3] DEF\\t\\tTab: TC_DEFAULT", "snapshot",
             // an unexpected message: the default takes it and goes back at once
             "receive P", "107 2\\t\\tTab: TC_DEFAULT", "timeout T", "107 3\\t\\tTab: TC_DEFAULT",
             "status -1 3", "102 [3] DEF\\t\\tTab: TC_DEFAULT", "otherwise P", "hook DEF 1",
             "remove P OTHERWISE 1", "verdict 1", "105 \\t\\tTab: DEF", "106 1\\t\\tTab: DEF",
             "103 [3] DEF\\t\\tTab: TC_DEFAULT", "snapshot",
             // the answer: the step hook, the assignment, the timer, the receive event
             "receive P", "hook TC_DEFAULT 2", "cancel T 2", "remove P Msg 2", "verdict 2",
             "105 \\t\\tTab: TC_DEFAULT", "106 2\\t\\tTab: TC_DEFAULT", "status 1 2"}));
  EXPECT_STREQ(VcGetCSTRING(engine::Value("SEEN")), "pong");
}

TEST_F(Trees, AnAttachedTreeThatFindsNothingIsAttachedAgainAfterTheDefaultAndASnapshot) {
  rt.onSnapshot = [](int) {
    FakeRuntime::Queue("P", message("pong"));
    return 1;
  };
  run("TC_ATTACH", ecb);
  EXPECT_EQ(rt.calls, (Calls{"init timers",
                             "117 [1] WAIT_STEP\\t\\tTab: TC_ATTACH",
                             "receive P",
                             "107 1\\t\\tTab: WAIT_STEP",
                             "status -2 1",
                             "107 1\\t\\tTab: TC_ATTACH",
                             "102 [1] DEF\\t\\tTab: TC_ATTACH",
                             "otherwise P",
                             "107 1\\t\\tTab: DEF",
                             "status -2 1",
                             "103 [1] DEF\\t\\tTab: TC_ATTACH",
                             "snapshot",
                             "117 [1] WAIT_STEP\\t\\tTab: TC_ATTACH",
                             "receive P",
                             "hook WAIT_STEP 1",
                             "remove P Msg 1",
                             "verdict 2",
                             "105 \\t\\tTab: WAIT_STEP",
                             "106 1\\t\\tTab: WAIT_STEP",
                             "status 1 1",
                             "106 1\\t\\tTab: TC_ATTACH"}));
  // The leaf gave only a preliminary verdict, so this is the normal end and not 2.
  EXPECT_EQ(ecb.status, 1);
}

// The root line of NO_DEFAULT_ROOT is an attachment, where that of WAIT_STEP is an event. While
// the step waits, TC_ROOT does not get control back, so its DEF is not called and the list has no
// 102 record.
TEST_F(Trees, AtTheRootOfATreeWithoutDefaultAnAttachmentThatFindsNothingWaitsForTheNextSnapshot) {
  rt.onSnapshot = [](int) {
    FakeRuntime::Queue("P", message("pong"));
    return 1;
  };
  run("TC_ROOT", ecb);
  // The step without default does not hand -2 up: it waits and attaches again itself.
  EXPECT_EQ(rt.calls,
            (Calls{"init timers", "117 [1] NO_DEFAULT_ROOT\\t\\tTab: TC_ROOT",
                   "117 [1] WAIT_STEP\\t\\tTab: NO_DEFAULT_ROOT", "receive P",
                   "107 1\\t\\tTab: WAIT_STEP", "status -2 1", "107 1\\t\\tTab: NO_DEFAULT_ROOT",
                   "snapshot", "117 [1] WAIT_STEP\\t\\tTab: NO_DEFAULT_ROOT", "receive P",
                   "hook WAIT_STEP 1", "remove P Msg 1", "verdict 2", "105 \\t\\tTab: WAIT_STEP",
                   "106 1\\t\\tTab: WAIT_STEP", "status 1 1", "106 1\\t\\tTab: NO_DEFAULT_ROOT",
                   "106 1\\t\\tTab: TC_ROOT"}));
}

// SECOND starts as FALSE, so round one sets END_FLAG to FALSE and SECOND to TRUE, and round two
// sets END_FLAG to TRUE, which ends the loop. This needs the assignments to run from left to
// right; the other way one round would do.
TEST_F(Trees, ARepeatAttachesItsTreeAgainInTheSamePassUntilItsConditionHolds) {
  run("TC_REPEAT", ecb);
  // No snapshot stands between the two rounds. The body is named LOOP_STEP_BODY in the 117
  // records, but its own records carry the name of its owner, LOOP_STEP, and the line number 2 it
  // has there.
  EXPECT_EQ(rt.calls, (Calls{"init timers", "117 [1] LOOP_STEP\\t\\tTab: TC_REPEAT",
                             "117 [1] LOOP_STEP_BODY\\t\\tTab: LOOP_STEP", "hook LOOP_STEP 2",
                             "106 2\\t\\tTab: LOOP_STEP", "status 1 2",
                             "117 [1] LOOP_STEP_BODY\\t\\tTab: LOOP_STEP", "hook LOOP_STEP 2",
                             "106 2\\t\\tTab: LOOP_STEP", "status 1 2", "106 1\\t\\tTab: LOOP_STEP",
                             "status 1 1", "106 1\\t\\tTab: TC_REPEAT"}));
  // The repetition's own assignment when it ends.
  EXPECT_FALSE(VcGetBOOLEAN(engine::Value("END_FLAG")));
  EXPECT_TRUE(VcGetBOOLEAN(engine::Value("SECOND")));
}

TEST_F(Trees, ADoneLineGoesOnInTheSamePassAndOneWithAVerdictGivesItBeforeItsStepHook) {
  // PTC1 counts as done from the first snapshot on, so the first ?DONE fails and the set goes
  // through the default. The CREATE is only recorded: no call from PTC_TREE appears in the list.
  rt.onSnapshot = [this](int) {
    rt.done.insert("PTC1");
    return 1;
  };
  EXPECT_EQ(run("TC_DONE", ecb), GciNone);
  EXPECT_EQ(rt.calls, (Calls{"init timers",
                             "hook TC_DONE 1",
                             "create PTC1 PTC_TREE",
                             "106 1\\t\\tTab: TC_DONE",
                             "done PTC1",
                             "107 2\\t\\tTab: TC_DONE",
                             "status -1 2",
                             "102 [2] DEF\\t\\tTab: TC_DONE",
                             "otherwise P",
                             "107 1\\t\\tTab: DEF",
                             "status -2 1",
                             "103 [2] DEF\\t\\tTab: TC_DONE",
                             "snapshot",
                             "done PTC1",
                             "hook TC_DONE 2",
                             "106 2\\t\\tTab: TC_DONE",
                             "done PTC1",
                             "verdict 4",
                             "104 \\t\\tTab: TC_DONE",
                             "hook TC_DONE 3",
                             "cancel T 3",
                             "106 3\\t\\tTab: TC_DONE",
                             "status 2 3"}));
}

TEST_F(Trees, AStepHookThatRefusesStopsEveryTreeUpToTheTestCase) {
  // Returning 0 refuses the line. The first line numbered 2 to be reached is that of the loop
  // body, so the stop happens two trees below the test case.
  rt.onStep = [](const std::string &, const std::string &line) { return line == "2" ? 0 : 1; };
  EXPECT_EQ(run("TC_REPEAT", ecb), GciNone);
  // After the refused hook the line does nothing more, so there is no 106 record, and the one
  // status call stands for all three nested trees.
  EXPECT_EQ(rt.calls, (Calls{"init timers", "117 [1] LOOP_STEP\\t\\tTab: TC_REPEAT",
                             "117 [1] LOOP_STEP_BODY\\t\\tTab: LOOP_STEP", "hook LOOP_STEP 2",
                             "status -5 2"}));
  EXPECT_EQ(ecb.status, -5);
}

TEST_F(Trees, ARefusedSnapshotStopsTheTestCaseWithLineZero) {
  // The stop falls between two passes and not on an alternative, which is why the line is 0.
  rt.onSnapshot = [](int) { return 0; };
  run("TC_ATTACH", ecb);
  // With fewer than two calls the index size() - 2 below would wrap round.
  ASSERT_GE(rt.calls.size(), 2u);
  EXPECT_EQ(rt.calls[rt.calls.size() - 2], "snapshot");
  EXPECT_EQ(rt.calls.back(), "status -5 0");
}

// T2 is declared without a duration and takes the 250 of PX_T from pixit.ttp, with the parameter
// named in the call. T keeps its declared duration, shown as -1 and an empty name. CANCEL without
// a name stops every timer.
TEST_F(Trees, TimerOperationsInTheirOrderWithTheDeclaredDurationOrANamedOne) {
  run("TC_SELECTED", ecb);
  EXPECT_EQ(rt.calls,
            (Calls{"init timers", "hook TC_SELECTED 1", "start T2 250 GcPX_T 1", "start T -1  1",
                   "cancel every timer 1", "verdict 2", "104 \\t\\tTab: TC_SELECTED",
                   "106 1\\t\\tTab: TC_SELECTED", "status 2 1"}));
}

// With "logging adaptor" in the tree, the step hook is the adaptor's and the 105 and 106 records
// go to the file, while the verdict and status calls stay the same.
TEST_F(Trees, ATreeThatLogsThroughTheAdaptorWritesItsRecordsToTheControllersLog) {
  run("TC_LOGGED", ecb);
  EXPECT_EQ(rt.calls, (Calls{"init timers", "adaptor hook TC_LOGGED 1", "verdict 2",
                             "file 105 \\t\\tTab: TC_LOGGED", "file 106 1\\t\\tTab: TC_LOGGED",
                             "status 1 1"}));
}

// GciStartTestCase applies the selection, which run does not. PX_ON is false in pixit.ttp, so not
// even the timers are initialised.
TEST_F(Trees, ATestCaseWhoseSelectionIsFalseIsNotRunAndGivesNone) {
  EXPECT_EQ(GciStartTestCase("TC_SELECTED"), GciNone);
  EXPECT_TRUE(rt.calls.empty());
}

// A verdict can only get lower: FAIL below INCONC below PASS below none, whatever the order in
// which the lines give them, preliminary or final (R keeps the preliminary one).
TEST_F(Trees, EveryOrderOfVerdictsEndsWithTheLowest) {
  for (const VerdictCase &c : verdictCases()) {
    FakeRuntime fresh;
    // A control block of its own for each case, so that the verdict and status of one do not carry
    // over into the next.
    IcECB own{0};
    EXPECT_EQ(run(("V_" + c.letters).c_str(), own), c.expected) << c.letters;
    // A final verdict ends the test case there and then.
    EXPECT_EQ(own.status, std::isupper(c.letters.back()) ? 2 : 1) << c.letters;
  }
}

TEST_F(Trees, TheBuilderTypesTheValuesByTheirPlaces) {
  VcValue *m = engine::Build("M_FLAG", {VcMkCSTRING("x"), engine::Value("F1")});
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(VcGetType(m), engine::Type("Msg"));
  EXPECT_EQ(VcGetType(VcGetField(1, m)), engine::Type("Word"));
  // The suite value itself, marked IF_PRESENT; its component type is OPTIONAL, so it keeps
  // its own type.
  EXPECT_EQ(VcGetField(2, m), engine::Value("F1"));
  EXPECT_EQ(VcValueAttribute(VcGetField(2, m)), VcIfPresent);
  EXPECT_EQ(VcGetType(VcGetField(2, m)), engine::Type("Flag"));
  // The build marked the suite's own F1 and not a copy, as the pointer comparison above shows. The
  // mark is taken off again, or later users of F1 would meet an IF_PRESENT value.
  VcSetValueAttribute(VcPlainValue, engine::Value("F1"));
  // Matching symbols take the types of their places.
  VcValue *any = engine::Build("M_ANY", {});
  EXPECT_EQ(VcValueAttribute(VcGetField(1, any)), VcAnyValue);
  EXPECT_EQ(VcGetType(VcGetField(1, any)), engine::Type("Word"));
  EXPECT_EQ(VcValueAttribute(VcGetField(2, any)), VcAnyOrOmit);
  EXPECT_EQ(VcGetType(VcGetField(2, any)), engine::Type("Flag"));
  // M("anything") has no second field, so the match needs both symbols: ? accepts the text and *
  // accepts the omitted flag.
  EXPECT_TRUE(VcMatch(any, engine::Build("M", {VcMkCSTRING("anything")})));
  EXPECT_EQ(engine::Build("NO_SUCH", {}), nullptr);
}

// --- start-up errors -----------------------------------------------------------------------

struct Fault {
  const char *what;
  // Looked for in the trees.txt of Mini, where the first occurrence is replaced; a text that
  // occurs more than once needs enough context to hit the intended line.
  const char *from;
  const char *to;
  // Part of the message wanted. All errors are joined before the search, so a fault may cause
  // further errors without failing its row.
  const char *error;
};

TEST(StartUp, AMalformedLineIsAnErrorNamingItsTreeAndLine) {
  static const Fault Cases[] = {
      {"no type after the PCO", "\"P!Msg START T\"", "\"P!\"",
       "trees.txt:16: tree TC_DEFAULT line 1: malformed behaviour \"P!\": expected a name at "
       "column 3"},
      {"unknown PCO", "\"P!Msg START T\"", "\"Q!Msg START T\"",
       "trees.txt:16: tree TC_DEFAULT line 1: Q is no PCO or coordination point"},
      {"unknown timer", "\"?TIMEOUT T\"", "\"?TIMEOUT TX\"",
       "trees.txt:18: tree TC_DEFAULT line 3: TX is no timer"},
      {"START without a timer", "\"P!Msg START T\"", "\"P!Msg START\"",
       "tree TC_DEFAULT line 1: malformed behaviour \"P!Msg START\": expected a blank and a timer "
       "at column 12"},
      {"text after the timers", "\"P!Msg START T\"", "\"P!Msg START T junk\"",
       "tree TC_DEFAULT line 1: malformed behaviour \"P!Msg START T junk\": expected START or "
       "CANCEL at column 15"},
      {"assignment to a constant",
       "(END_FLAG := TRUE)\" |  |  |  |\n"
       "tree testcase",
       "(F0 := TRUE)\" |  |  |  |\ntree testcase",
       "trees.txt:13: tree PTC_TREE line 1: F0 is no test-case variable"},
      {"unknown name in an assignment", "(END_FLAG := SECOND,", "(END_FLAG := NOPE,",
       "trees.txt:11: tree LOOP_STEP_BODY line 2: unknown name NOPE"},
      {"a field the type has not", "Msg.word", "Msg.nope",
       "tree TC_DEFAULT line 2: Msg has no field nope"},
      {"a message without constraint", "\"M(\\\"ping\\\")\"", "",
       "tree TC_DEFAULT line 1: a Msg is sent or received without a constraint"},
      {"a constraint on a timeout", "\"?TIMEOUT T\" |  |", "\"?TIMEOUT T\" | \"M_ANY\" |",
       "tree TC_DEFAULT line 3: a constraint where the line sends and receives nothing"},
      {"CREATE of no tree", "CREATE(PTC1:PTC_TREE)", "CREATE(PTC1:NO_TREE)",
       "tree TC_DONE line 1: NO_TREE is no test step or local tree to run in a component"},
      {"DONE of no component", "\"?DONE(PTC1)\" |", "\"?DONE(P)\" |",
       "tree TC_DONE line 2: P is no parallel test component"},
      {"RETURN outside a default", "| 1 | 0 | \"(END_FLAG := TRUE)\" |  |  |  |\n",
       "| 1 | 0 | \"(END_FLAG := TRUE)\" |  |  |  |\n  | 2 | 1 | RETURN |  |  |  |\n",
       "tree PTC_TREE line 2: RETURN stands only in a default"},
      {"a final verdict above a line", "\"?DONE(PTC1)\" |  |  |", "\"?DONE(PTC1)\" |  | \"P\" |",
       "tree TC_DONE line 2: a final verdict on a line that is no leaf"},
      {"an unclosed qualifier", "\"(END_FLAG := TRUE)\" |  |  |  |\ntree testcase",
       "\"[END_FLAG\" |  |  |  |\ntree testcase",
       "tree PTC_TREE line 1: malformed behaviour \"[END_FLAG\": no closing bracket for '[' at "
       "column 10"},
  };
  for (const Fault &c : Cases) {
    SCOPED_TRACE(c.what);
    // A new copy for each row, so that the faults do not add up.
    Files f = Mini;
    std::string &text = f["trees.txt"];
    size_t at = text.find(c.from);
    // Stops here when an edit of Mini has removed the text; replace would otherwise throw for a
    // position of npos.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::strlen(c.from), c.to);
    std::vector<std::string> errors;
    EXPECT_FALSE(install(f, errors));
    std::string all;
    for (const std::string &e : errors) all += e + "\n";
    EXPECT_NE(all.find(c.error), std::string::npos) << "wanted: " << c.error << "\ngot:\n" << all;
  }
  // An operation the program has no function for.
  Files f = Mini;
  f["declarations.txt"] += "operation NO_FUNCTION\n";
  std::vector<std::string> errors;
  EXPECT_FALSE(install(f, errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(),
            "declarations.txt:34: operation NO_FUNCTION: the suite program has no function for it");
  // The installed suite is the one of the first install of this program.
  errors.clear();
  // Mini goes in here without the V_ cases, and GciInit has to succeed for a second time in the
  // same process.
  ASSERT_TRUE(install(Mini, errors));
  ASSERT_EQ(GciInit(), GciOk);
}

} // namespace
} // namespace enginetest
