// Suite_Exchange as a program: start-up with the reference parameter file and the controller's
// listings, test cases run in co-simulation with a scripted network over the real broker (their
// controller output and trace file against golden transcripts), parallel components created, run
// and joined, selection, and bad input that gets an error block while the suite goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/suite-runtime/harness.h"
#include "tests/suites/programs.h"

namespace suitetest {
namespace {

const char *const AddParty = "10000000";
const char *const StatusEnquiry = "01110101";

// The network as L3MN_14_01 expects it: an ADD PARTY on a call that does not exist is answered
// with RELEASE COMPLETE, cause 81; the STATUS ENQUIRY with STATUS, cause 30, call state N0.
Network CallReferenceUnknown(Session &s) {
  return [&s](const std::string &pco, const std::string &bits) {
    std::vector<std::string> out;
    if (pco != "L0") return out;
    if (Pdu::messageType(bits) == AddParty)
      out.push_back(
          Dss2SignalBits("L0", Pdu::reply(bits, "5A", "08 80 00 02 80 D1"), s.simulator->pid()));
    if (Pdu::messageType(bits) == StatusEnquiry)
      out.push_back(Dss2SignalBits("L0", Pdu::reply(bits, "7D", "08 80 00 02 80 9E 14 80 00 01 00"),
                                   s.simulator->pid()));
    return out;
  };
}

TEST(SuiteExchange, StartsWithTheReferenceParameterFileAndListsItsParts) {
  ExpectStartAndListingsAsGolden();
}

// The golden files are written only for the exact value 1 of the update setting.
TEST(SuiteExchange, OnlyTheValueOneOfTheUpdateSettingWritesTheGoldenFiles) {
  struct Case {
    const char *Value; // null: not set
    bool Writes;
  } Cases[] = {{"1", true},  {"10", false}, {"1x", false},
               {"0", false}, {"", false},   {nullptr, false}};
  // The setting this run was given is put back after.
  const char *Given = std::getenv("QRV_UPDATE_GOLDEN");
  const std::optional<std::string> Saved =
      Given != nullptr ? std::optional<std::string>(Given) : std::nullopt;
  for (const Case &C : Cases) {
    if (C.Value != nullptr)
      setenv("QRV_UPDATE_GOLDEN", C.Value, 1);
    else
      unsetenv("QRV_UPDATE_GOLDEN");
    EXPECT_EQ(GoldenUpdateRequested(), C.Writes) << (C.Value != nullptr ? C.Value : "not set");
  }
  if (Saved)
    setenv("QRV_UPDATE_GOLDEN", Saved->c_str(), 1);
  else
    unsetenv("QRV_UPDATE_GOLDEN");
}

TEST(SuiteExchange, ACaseInTheMainComponentAloneAgainstAScriptedNetwork) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start);
  std::vector<std::string> fetched;
  std::string tc = s.runCoSimulated("L3MN_14_01", CallReferenceUnknown(s), &fetched);
  EXPECT_EQ(VerdictOf(tc), "PASS") << tc;
  ExpectGolden("L3MN_14_01.controller.txt", tc);
  ExpectGolden("L3MN_14_01.trace.txt", TreeRecords(s.bench.read("L3.log")));
  // The ADD PARTY and the STATUS ENQUIRY, nothing else.
  ASSERT_EQ(fetched.size(), 2u);
  EXPECT_EQ(Pdu::messageType(FetchedSignal(fetched[0]).second), AddParty);
  EXPECT_EQ(Pdu::messageType(FetchedSignal(fetched[1]).second), StatusEnquiry);
  EXPECT_EQ(s.quit(), 0);
  EXPECT_EQ(s.bench.read("stderr"), "");
}

TEST(SuiteExchange, TwoRunsOfTheProgramDrawTheSameCallReference) {
  std::string first[2];
  for (std::string &f : first) {
    Session s(Pixit{ReferencePixit()});
    std::vector<std::string> fetched;
    s.runCoSimulated("L3MN_14_01", CallReferenceUnknown(s), &fetched);
    ASSERT_FALSE(fetched.empty());
    f = Pdu::callReference(FetchedSignal(fetched[0]).second);
    EXPECT_EQ(s.quit(), 0);
  }
  EXPECT_EQ(first[0], first[1]);
}

TEST(ParallelComponents, SuiteExchangeCreatesRunsAndJoinsItsComponent) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start);
  // Against a silent network: PTC1 gives up waiting for its SETUP and ends; the main
  // component's T303 fails the case, the postamble releases the call and waits for PTC1.
  for (int round = 0; round < 2; ++round) {
    std::string tc = s.runCoSimulated("L3MN_01_01", Silent);
    EXPECT_EQ(VerdictOf(tc), "FAIL") << tc;
    size_t created = tc.find("[StartTC]      Start Test Case:              PTC1_OUT\n");
    size_t ended = tc.find("[StopTC]       Test Case ended:              PTC1_OUT\n");
    size_t done = tc.find("BEHAVIOUR:25: ?DONE(PTC1) CANCEL TWAIT\n");
    size_t caseEnded = tc.find("[StopTC]       Test Case ended:              L3MN_01_01\n");
    ASSERT_NE(created, std::string::npos) << tc;
    ASSERT_NE(ended, std::string::npos) << tc;
    ASSERT_NE(done, std::string::npos) << tc;
    EXPECT_LT(created, ended);
    EXPECT_LT(ended, done);
    EXPECT_LT(done, caseEnded);
    std::string trace = s.bench.read("L3.log");
    EXPECT_NE(trace.find("[StartTC]\tStart Test Case:\t:117: [1] PTC1_PR\t\tTab: PTC1_OUT\n"),
              std::string::npos);
    EXPECT_NE(
        trace.find("[StartTC]\tStart Test Case:\t:117: [2] PTC1_OUT_MAINTREE\t\tTab: PTC1_OUT\n"),
        std::string::npos);
    EXPECT_NE(trace.find("Unknown:104: \t\tTab: END_PTC1\n"), std::string::npos);
  }
  EXPECT_EQ(s.quit(), 0);
  EXPECT_EQ(s.bench.read("stderr").find("ThreadSanitizer"), std::string::npos)
      << s.bench.read("stderr");
}

// Every tree of the suite runs: against a network that answers nothing, each test case ends
// with a verdict of its own (no error block, nothing on standard error), none passes, and only
// the cases whose selection the reference parameter file makes false give NONE.
TEST(SuiteExchange, EveryTestCaseEndsWithAVerdictAgainstASilentNetwork) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start);
  std::vector<std::string> cases = ListedCases(s, "L3MN_");
  ASSERT_EQ(cases.size(), 810u);
  auto [tally, none] = RunEachAgainstSilence(s, cases);
  EXPECT_EQ(tally["PASS"], 0);
  EXPECT_EQ(none, (std::vector<std::string>{"L3MN_12_01", "L3MN_12_02", "L3MN_12_03", "L3MN_12_04",
                                            "L3MN_12_05", "L3MN_38_01", "L3MN_38_02", "L3MN_38_03",
                                            "L3MN_38_04", "L3MN_38_05"}));
  EXPECT_EQ(tally["FAIL"] + tally["INCONC"], 800);
  EXPECT_EQ(s.quit(), 0);
  EXPECT_EQ(s.bench.read("stderr"), "");
}

TEST(SuiteExchange, ACaseWhoseSelectionIsFalseGivesNoneAndRunsNoLine) {
  Session s(Pixit{PixitWith("PX_CPN_INVALID_EXISTS", "PX_CPN_INVALID_EXISTS BOOLEAN false")});
  ASSERT_TRUE(s.start);
  std::string tc = s.run("L3MN_03_01");
  EXPECT_EQ(VerdictOf(tc), "NONE");
  EXPECT_EQ(tc.find("LINE:"), std::string::npos) << tc;
  EXPECT_EQ(s.bench.read("L3.log").find("Tab:"), std::string::npos);
  EXPECT_TRUE(s.simulator->quiet());
  EXPECT_EQ(s.quit(), 0);
  // A guarded group likewise.
  Session tb(Pixit{PixitWith("PX_Tb", "PX_Tb BOOLEAN false")});
  std::string group = tb.run("Suite_Exchange_Tb");
  EXPECT_EQ(VerdictOf(group), "NONE");
  EXPECT_EQ(group.find("LINE:"), std::string::npos) << group;
  EXPECT_EQ(tb.quit(), 0);
}

TEST(SuiteExchange, BadInputGetsAnErrorBlockAndTheSuiteGoesOn) {
  // A malformed value in the parameter file: the error blocks at start-up, then the suite runs.
  Session s(Pixit{PixitWith("PX_TWAIT", "PX_TWAIT INTEGER .) 3")});
  ASSERT_TRUE(s.start);
  EXPECT_NE(s.start->find("<ERROR>\nDECODER: Malformed value text: .) 3\n</ERROR>\n"),
            std::string::npos)
      << *s.start;
  EXPECT_NE(s.start->find("<ERROR>\nPIXIT: Couldn't find the variable \"PX_TWAIT\"\n       in "
                          "pixit file \"pixit.ttp\"\n"
                          "</ERROR>\n"),
            std::string::npos)
      << *s.start;
  // An unknown test case or group.
  s.suite->send("run L3MN_99_01\n");
  auto unknown = s.suite->readUntil("</ERROR>");
  ASSERT_TRUE(unknown);
  EXPECT_NE(unknown->find("<ERROR>\nUnknown testcase/testgroup - \"L3MN_99_01\"\n</ERROR>\n"),
            std::string::npos);
  s.suite->send("run Suite_Exchange_Nothing\n");
  unknown = s.suite->readUntil("</ERROR>");
  ASSERT_TRUE(unknown);
  EXPECT_NE(unknown->find("Unknown testcase/testgroup - \"Suite_Exchange_Nothing\""),
            std::string::npos);
  // The suite goes on: a case runs to its verdict.
  std::string tc = s.runCoSimulated("L3MN_14_01", CallReferenceUnknown(s));
  EXPECT_EQ(VerdictOf(tc), "PASS") << tc;
  EXPECT_EQ(s.quit(), 0);
}

TEST(SuiteExchange, ASimulatorThatStopsMidCaseGivesInconclusiveNotPass) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start);
  s.announce("2147483647.0000");
  s.suite->send("run L3MN_14_01\n");
  // The ADD PARTY, after the N0 preamble's preliminary PASS; then the simulator stops.
  ASSERT_TRUE(s.schedule());
  auto signal = s.fetch();
  ASSERT_TRUE(signal);
  EXPECT_EQ(Pdu::messageType(FetchedSignal(*signal).second), AddParty);
  s.simulator->broadcast(3003, "");
  auto tc = s.suite->readUntil("</TC>");
  ASSERT_TRUE(tc);
  EXPECT_NE(tc->find("<ERROR>\nLost contact with the QRV simulator\n</ERROR>\n"), std::string::npos)
      << *tc;
  EXPECT_EQ(VerdictOf(*tc), "INCONC");
  EXPECT_EQ(s.quit(), 0);
}

} // namespace
} // namespace suitetest
