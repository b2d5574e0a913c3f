// Suite_Exchange as a program: start-up with the reference parameter file and the controller's
// listings, test cases run in co-simulation with a scripted network over the real broker (their
// controller output and trace file against golden transcripts), parallel components created, run
// and joined, selection, a faulty parameter file that stops the suite, and bad input that gets
// an error block while the suite goes on.
#include <gtest/gtest.h>

#include <algorithm>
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

// The reference parameter file against the runtime's built-in values of the parameters: the
// same parameters, and beside every value that differs, the reason the simulator needs it.
TEST(SuiteExchange, TheReferenceParametersSayWhyTheyDifferFromTheBuiltInOnes) {
  ExpectAReasonBesideEveryValueThatDiffers({
      {"PC_T301MAX", "3"},
      {"PC_T303MAX", "4200"},
      {"PC_T308MAX", "31500"},
      {"PC_T310MAX", "11000"},
      {"PC_T316MAX", "126000"},
      {"PC_T322MAX", "4200"},
      {"PC_T397MIN", "160000"},
      {"PC_T397MAX", "200000"},
      {"PC_T398MIN", "3800"},
      {"PC_T398MAX", "4200"},
      {"PC_T399MIN", "14300"},
      {"PC_T399MAX", "15700"},
      {"PX_Tb", "true"},
      {"PX_L2_RELEASE_N00", "true"},
      {"PX_DROP_ALL_ROOT", "true"},
      {"PX_DROP_ALL_Tb", "true"},
      {"PX_NOTIFY_OF_LEAF", "true"},
      {"PX_T313MAX", "4200"},
      {"PX_T399MAX", "4200"},
      {"PX_TAC", "4200"},
      {"PX_TNOAC", "4200"},
      {"PX_TWAIT", "4"},
      {"PX_AALP_LENGTH", "'0000000000000001'B"},
      {"PX_AALP_VALUE", "'00'O"},
      {"PX_BBC_LENGTH", "'0000000000000010'B"},
      {"PX_BBC_VALUE", "'8181'O"},
      {"PX_LLC_LENGTH", "'0000000000000001'B"},
      {"PX_LLC_VALUE", "'C2'O"},
      {"PX_CDPN_TON", "'001'B"},
      {"PX_CDPN_ANPI", "'0001'B"},
      {"PX_LCDPN_PTC1", "'0000000000000010'B"},
      {"PX_CPN_PTC1", "'2'"},
      {"PX_LCDPN_PTC2", "'0000000000000010'B"},
      {"PX_CPN_PTC2", "'3'"},
      {"PX_LCDPN_MTC1", "'0000000000000010'B"},
      {"PX_CPN_MTC1", "'0'"},
      {"PX_LCDPN_MTC2", "'0000000000000010'B"},
      {"PX_CPN_MTC2", "'1'"},
      {"PX_CPN_INVALID_EXISTS", "true"},
      {"PX_LCDPN_INVALID", "'0000000000000010'B"},
      {"PX_CPN_INVALID", "'9'"},
      {"PX_FCR_CLP0", "'000000000000000000000001'B"},
      {"PX_FCR_CLP1", "'000000000000000000000001'B"},
      {"PX_NI_LENGTH", "'0000000000000010'B"},
      {"PX_NI_VALUE", "'FFFF'O"},
      {"PX_NI_INVALID_EXISTS", "true"},
      {"PX_NI_LENGTH_INVALID", "'0000000000000011'B"},
      {"PX_NI_VALUE_INVALID", "'FFFFFF'O"},
      {"PX_VPCI", "'0000000000100101'B"},
      {"PX_VCI", "'0000000000000110'B"},
      {"PX_UNRECOGNISED_MT", "'00000100'B"},
      {"PX_UNRECOGNISED_ID", "'01000111'B"},
  });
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
// with a verdict of its own (no error block, nothing on standard error) and none passes; the
// reference parameter file selects every test case.
TEST(SuiteExchange, EveryTestCaseEndsWithAVerdictAgainstASilentNetwork) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start);
  std::vector<std::string> cases = ListedCases(s, "L3MN_");
  ASSERT_EQ(cases.size(), 810u);
  auto [tally, none] = RunEachAgainstSilence(s, cases);
  EXPECT_EQ(tally["PASS"], 0);
  EXPECT_EQ(none, std::vector<std::string>{});
  EXPECT_EQ(tally["FAIL"] + tally["INCONC"], 810);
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

// A parameter missing or not one value of its type stops the suite at start-up, before its
// first test case: one line on standard error that names the file, the line and the parameter,
// status 2; on standard output only the parameter's error block.
TEST(SuiteExchange, AFaultyParameterFileStopsTheSuiteBeforeItsFirstTestCase) {
  const std::string reference = ReferencePixit();
  auto lineOf = [&](const std::string &name) {
    size_t at = reference.find("\n" + name + " ");
    return std::to_string(1 + std::count(reference.begin(), reference.begin() + at + 1, '\n'));
  };
  auto without = [&](const std::string &name) {
    std::string text = reference;
    size_t at = text.find("\n" + name + " ") + 1;
    return text.erase(at, text.find('\n', at) + 1 - at);
  };
  auto notFound = [](const std::string &key) {
    return "<ERROR>\nPIXIT: Couldn't find the variable \"" + key +
           "\"\n       in pixit file \"pixit.ttp\"\n</ERROR>\n";
  };
  struct Case {
    std::string file;
    std::string line;
    std::string out;
  };
  const Case cases[] = {
      {PixitWith("PC_T303MAX", "PC_T303MAX INTEGER forty-one"),
       "pixit.ttp:" + lineOf("PC_T303MAX") + ": PC_T303MAX: \"forty-one\" is not an INTEGER",
       notFound("PC_T303MAX")},
      {PixitWith("PC_T310MAX", "PC_T310MAX INTEGER 11000abc"),
       "pixit.ttp:" + lineOf("PC_T310MAX") +
           ": PC_T310MAX: \"11000abc\" is not an INTEGER: \"abc\" follows its value",
       notFound("PC_T310MAX")},
      {PixitWith("PC_T303MAX", std::string("PC_T303MAX INTEGER 41\0"
                                           "000",
                                           25)),
       "pixit.ttp:" + lineOf("PC_T303MAX") +
           ": PC_T303MAX: the line holds the control character 0x00",
       notFound("PC_T303MAX")},
      {without("PC_T303MAX"), "pixit.ttp: PC_T303MAX: missing", notFound("PC_T303MAX")},
      {without("PX_Tb"), "pixit.ttp: PX_Tb: missing", notFound("PX_Tb")},
      {PixitWith("PX_TWAIT", "PX_TWAIT INTEGER .) 3"),
       "pixit.ttp:" + lineOf("PX_TWAIT") + ": PX_TWAIT: \".) 3\" is not an INTEGER",
       "<ERROR>\nDECODER: Malformed value text: .) 3\n</ERROR>\n" + notFound("PX_TWAIT")},
      {PixitWith("PX_VPCI", "PX_VPCI VCI_VPCI_value '100101'B"),
       "pixit.ttp:" + lineOf("PX_VPCI") + ": PX_VPCI: \"'100101'B\" is not a VCI_VPCI_value",
       notFound("PX_VPCI")},
      // A line that names another type than the declaration's.
      {PixitWith("PX_TWAIT", "PX_TWAIT BOOLEAN true"),
       "pixit.ttp:" + lineOf("PX_TWAIT") +
           ": PX_TWAIT: BOOLEAN is not the parameter's type INTEGER",
       ""},
  };
  for (const Case &c : cases) {
    Bench bench;
    bench.write("pixit.ttp", c.file);
    Suite suite(bench);
    EXPECT_EQ(suite.waitExit(), 2) << c.line;
    EXPECT_EQ(suite.available(), c.out) << c.line;
    EXPECT_EQ(bench.read("stderr"), c.line + "\n");
  }
}

TEST(SuiteExchange, BadInputGetsAnErrorBlockAndTheSuiteGoesOn) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start);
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
