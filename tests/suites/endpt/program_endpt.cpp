// Suite_Endpt as a program: start-up with the reference parameter file and the controller's
// listings, test cases run in co-simulation with a scripted terminal over the real broker (their
// controller output and trace file against golden transcripts), selection, and every test case
// of the suite run to a verdict.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/suite-runtime/harness.h"
#include "tests/suites/programs.h"

namespace suitetest {
namespace {

const char *const CallProceeding = "00000010";
const char *const StatusEnquiry = "01110101";
const char *const Release = "01001101";

// The terminal, as the user-side model answers in the cases run here. The operator command
// SETUP_PARTY1 on O makes it send a SETUP on call reference 1 with endpoint reference 1, both
// allocated by the terminal (flags 0); the call is then in U1 and the party in P1. A CALL
// PROCEEDING from the tester moves the call to U3 and is not answered. A STATUS ENQUIRY is
// answered with STATUS: cause 30, the call state, the terminal's endpoint reference and the
// party state. A RELEASE is answered with RELEASE COMPLETE, cause 16.
class Terminal {
 public:
  explicit Terminal(Session &s) : s_(s) {}

  std::vector<std::string> operator()(const std::string &pco, const std::string &bits) {
    std::vector<std::string> out;
    if (pco == "O") {
      commands.push_back(bits);
      if (bits == "SETUP_PARTY1") {
        callState_ = "01";
        out.push_back(
            signal(Dss2Pdu("0", std::string(22, '0') + "1", "05", BitText(SetupElements))));
      }
      return out;
    }
    if (pco != "L0") return out;
    std::string type = Pdu::messageType(bits);
    if (type == CallProceeding) callState_ = "03";
    if (type == StatusEnquiry)
      out.push_back(signal(Pdu::reply(bits, "7D",
                                      "08 80 00 02 80 9E  14 80 00 01 " + callState_ +
                                          "  54 80 00 03 00 00 01  55 80 00 01 01")));
    if (type == Release) out.push_back(signal(Pdu::reply(bits, "5A", "08 80 00 02 80 90")));
    return out;
  }

  // The texts of the operator commands received, in order.
  std::vector<std::string> commands;

  // The elements of its SETUP: ATM traffic descriptor (peak cell rates of 300 cells a second),
  // broadband bearer capability, connection identifier (VPCI 37, VCI 37), QoS parameter and
  // endpoint reference.
  static constexpr const char *SetupElements =
      "59 80 00 10 82 00 01 2C 83 00 00 00 84 00 01 2C 85 00 00 00  5E 80 00 02 83 81"
      "  5A 80 00 05 88 00 25 00 25  5C 80 00 02 00 00  54 81 00 03 00 00 01";

 private:
  std::string signal(const std::string &pdu) {
    return Dss2SignalBits("L0", pdu, s_.simulator->pid());
  }
  Session &s_;
  std::string callState_ = "00";
};

// The scripted terminal as the co-simulation's peer (it stays owned by the test).
Network Peer(Terminal &t) {
  return [&t](const std::string &pco, const std::string &bits) { return t(pco, bits); };
}

// The message types of the DSS2 PDUs fetched, the operator commands as "O <text>".
std::vector<std::string> Fetched(const std::vector<std::string> &signals) {
  std::vector<std::string> out;
  for (const std::string &f : signals) {
    auto [pco, text] = FetchedSignal(f);
    out.push_back(pco == "O" ? "O " + text : Pdu::messageType(text));
  }
  return out;
}

// The reference parameter file against the runtime's built-in values of the parameters: the
// same parameters, and beside every value that differs, the reason the simulator needs it.
TEST(SuiteEndpt, TheReferenceParametersSayWhyTheyDifferFromTheBuiltInOnes) {
  ExpectAReasonBesideEveryValueThatDiffers({
      {"PC_T303MAX", "4200"},
      {"PC_T308MAX", "31500"},
      {"PC_T316MAX", "126000"},
      {"PC_T322MAX", "4200"},
      {"PC_T397MIN", "160000"},
      {"PC_T397MAX", "200000"},
      {"PC_T398MIN", "3800"},
      {"PC_T398MAX", "4200"},
      {"PC_T399MIN", "14300"},
      {"PC_T399MAX", "15700"},
      {"PX_Tb", "true"},
      {"PX_L2_RELEASE_U00", "true"},
      {"PX_STABLE_U7_P3", "true"},
      {"PX_DROP_ALL_ROOT", "false"},
      {"PX_DROP_ALL_Tb", "true"},
      {"PX_NOTIFY_ATM_ENDPOINT", "true"},
      {"PX_T310MAX", "4200"},
      {"PX_T399MAX", "4200"},
      {"PX_TAC", "4200"},
      {"PX_TNOAC", "4200"},
      {"PX_TWAIT", "4"},
      {"PX_BBC_LENGTH", "'0000000000000010'B"},
      {"PX_BBC_VALUE", "'8181'O"},
      {"PX_CDPN_TON", "'001'B"},
      {"PX_CDPN_ANPI", "'0001'B"},
      {"PX_LCDPN1", "'0000000000000010'B"},
      {"PX_CPN1", "'2'"},
      {"PX_LCDPN2", "'0000000000000010'B"},
      {"PX_CPN2", "'3'"},
      {"PX_FCR_CLP0", "'000000000000000000000001'B"},
      {"PX_FCR_CLP1", "'000000000000000000000001'B"},
      {"PX_CUMTD_UNACC_EXISTS", "true"},
      {"PX_CUM_TD_UNACCEPTABLE", "'0000000000000000'B"},
      {"PX_NI_LENGTH", "'0000000000000000'B"},
      {"PX_NI_VALUE", "''O"},
      {"PX_NI_INVALID_EXISTS", "true"},
      {"PX_NI_LENGTH_INVALID", "'0000000000000011'B"},
      {"PX_NI_VALUE_INVALID", "'FFFFFF'O"},
      {"PX_VPCI", "'0000000000100101'B"},
      {"PX_VCI", "'0000000000100101'B"},
      {"PX_UNRECOGNISED_MT", "'00000100'B"},
      {"PX_UNRECOGNISED_ID", "'01000111'B"},
  });
}

TEST(SuiteEndpt, StartsWithTheReferenceParameterFileAndListsItsParts) {
  ExpectStartAndListingsAsGolden();
}

// L3MU_01_01: the operator command on O, the SETUP from the terminal, the STATUS ENQUIRY
// answered, the call released.
TEST(SuiteEndpt, AnOperatorCommandThenTheTerminalsSetupAgainstAScriptedTerminal) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start);
  Terminal terminal(s);
  std::vector<std::string> fetched;
  std::string tc = s.runCoSimulated("L3MU_01_01", Peer(terminal), &fetched);
  EXPECT_EQ(VerdictOf(tc), "PASS") << tc;
  ExpectGolden("L3MU_01_01.controller.txt", tc);
  ExpectGolden("L3MU_01_01.trace.txt", TreeRecords(s.bench.read("L3.log")));
  EXPECT_EQ(Fetched(fetched), (std::vector<std::string>{"O SETUP_PARTY1", StatusEnquiry, Release}));
  EXPECT_EQ(terminal.commands, std::vector<std::string>{"SETUP_PARTY1"});
  // The command is shown on standard error as the runtime hands it on; nothing else is.
  EXPECT_EQ(s.bench.read("stderr"), "Try to output SETUP_PARTY1\n");
  // The tester's messages go on the terminal's call reference with the tester's flag.
  for (size_t i = 1; i < fetched.size(); ++i) {
    std::string bits = FetchedSignal(fetched[i]).second;
    EXPECT_EQ(Pdu::flag(bits), "1");
    EXPECT_EQ(Pdu::callReference(bits), std::string(22, '0') + "1");
  }
  EXPECT_EQ(s.quit(), 0);
}

// L3MU_01_11: a valid CALL PROCEEDING that the terminal must not answer; TNOAC runs out, and
// the call is found in U3.
TEST(SuiteEndpt, ACaseThatWaitsForNoAnswerAgainstAScriptedTerminal) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start);
  Terminal terminal(s);
  std::vector<std::string> fetched;
  std::string tc = s.runCoSimulated("L3MU_01_11", Peer(terminal), &fetched);
  EXPECT_EQ(VerdictOf(tc), "PASS") << tc;
  EXPECT_EQ(Fetched(fetched),
            (std::vector<std::string>{"O SETUP_PARTY1", CallProceeding, StatusEnquiry, Release}));
  EXPECT_NE(tc.find("[Timeout]      Timed out Timer:              TNOAC\n"), std::string::npos)
      << tc;
  EXPECT_NE(tc.find("<TIME>\n3.0000\n</TIME>\n"), std::string::npos) << tc;
  EXPECT_EQ(s.quit(), 0);
}

TEST(SuiteEndpt, ATerminalThatDoesNotActOnTheCommandGivesInconclusive) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start);
  std::string tc = s.runCoSimulated("L3MU_01_01", Silent);
  EXPECT_EQ(VerdictOf(tc), "INCONC") << tc;
  EXPECT_NE(tc.find("BEHAVIOUR:15: ?TIMEOUT TWAIT\n"), std::string::npos) << tc;
  // TWAIT is in seconds: the case ends after 3 s of co-simulation time.
  EXPECT_NE(tc.find("<TIME>\n3.0000\n</TIME>\n"), std::string::npos) << tc;
  EXPECT_EQ(s.quit(), 0) << s.bench.read("stderr");
}

TEST(SuiteEndpt, ACaseOrGroupWhoseSelectionIsFalseGivesNoneAndRunsNoLine) {
  // L3MU_06_03 is selected at the coincident reference point only.
  Session s(Pixit{ReferencePixit()});
  std::string tc = s.run("L3MU_06_03");
  EXPECT_EQ(VerdictOf(tc), "NONE");
  EXPECT_EQ(tc.find("LINE:"), std::string::npos) << tc;
  EXPECT_TRUE(s.simulator->quiet());
  EXPECT_EQ(s.quit(), 0);
  // The guarded group of the T_B reference point with PX_Tb false.
  Session sb(Pixit{PixitWith("PX_Tb", "PX_Tb BOOLEAN false")});
  std::string group = sb.run("Suite_Endpt_Tb");
  EXPECT_EQ(VerdictOf(group), "NONE");
  EXPECT_EQ(group.find("LINE:"), std::string::npos) << group;
  EXPECT_EQ(sb.bench.read("L3.log").find("Tab:"), std::string::npos);
  EXPECT_EQ(sb.quit(), 0);
}

// Every tree of the suite runs: against a terminal that answers nothing, each test case ends
// with a verdict of its own (no error block, nothing on standard error but the operator
// commands), none passes, and only the cases whose selection the reference parameter file
// makes false give NONE.
TEST(SuiteEndpt, EveryTestCaseEndsWithAVerdictAgainstASilentTerminal) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start);
  std::vector<std::string> cases = ListedCases(s, "L3MU_");
  ASSERT_EQ(cases.size(), 712u);
  auto [tally, none] = RunEachAgainstSilence(s, cases);
  EXPECT_EQ(tally["PASS"], 0);
  EXPECT_EQ(none, (std::vector<std::string>{"L3MU_06_03", "L3MU_06_04", "L3MU_06_05", "L3MU_06_06",
                                            "L3MU_06_07", "L3MU_06_08", "L3MU_06_09", "L3MU_06_10",
                                            "L3MU_29_06"}));
  EXPECT_EQ(tally["FAIL"] + tally["INCONC"], 703);
  EXPECT_EQ(s.quit(), 0);
  std::istringstream err(s.bench.read("stderr"));
  for (std::string line; std::getline(err, line);)
    EXPECT_EQ(line.rfind("Try to output ", 0), 0u) << line;
}

} // namespace
} // namespace suitetest
