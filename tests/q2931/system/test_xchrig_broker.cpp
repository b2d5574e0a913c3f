// xchrig_sim on the real broker in co-simulation with a stub test suite
// (qrv_stubsuite): the signals the suite hands over as texts are read as the
// signals of the model's environment channels, shown in the textual trace.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/toolbus/testkit.h"

namespace {

// The value indication's message without information elements.
const std::string NoIEs = "(. , , , , , , , , , , , , , , , , , , , , , ,  .)";

// Reads lines of the simulator's output until one that holds the text; that
// line, or nullopt at the end of its output or the deadline.
std::optional<std::string> LineWith(testkit::Process &Sim, const std::string &Text) {
  while (std::optional<std::string> Line = Sim.readLine())
    if (Line->find(Text) != std::string::npos) return Line;
  return std::nullopt;
}

class XchrigBroker : public ::testing::Test {
 protected:
  void SetUp() override { testkit::clearBrokerEnvironment(); }
  void TearDown() override { testkit::clearBrokerEnvironment(); }
  testkit::TempDir Dir;
};

// Each text is fetched once the signal before it has been consumed, so the
// record it is read into is that signal's record again: a field the text
// leaves out takes its default, never the earlier signal's value, and a
// field that cannot be read discards the signal.
TEST_F(XchrigBroker, FieldsASuiteTextLeavesOutTakeTheirDefaults) {
  const struct {
    const char *Message; // the parameter of STATUS_ENQUIRY_val_ind in the suite's text
    std::string Read;    // as the trace shows it; empty: discarded
  } Cases[] = {
      {"(. statusEnquiryMsgId, (. true, 5 .) .)",
       "(. statusEnquiryMsgId, (. true, 5 .), " + NoIEs + " .)"},
      {"(. statusEnquiryMsgId .)", "(. statusEnquiryMsgId, (. false, 0 .), " + NoIEs + " .)"},
      {"(. statusEnquiryMsgId, (. true, 5 .) .)",
       "(. statusEnquiryMsgId, (. true, 5 .), " + NoIEs + " .)"},
      {"(. statusEnquiryMsgId, (. maybe, 6 .) .)", ""},
      {"(. statusEnquiryMsgId, (. true .) .)",
       "(. statusEnquiryMsgId, (. true, 0 .), " + NoIEs + " .)"},
  };
  // The suite's answers: for each text, the schedule with one signal queued
  // and the signal on L1.
  std::vector<std::string> Script;
  for (const auto &C : Cases)
    Script.insert(Script.end(), {"-reply", "42101", "0 0.0000 1", "-reply", "42102",
                                 std::string("0 L1 STATUS_ENQUIRY_val_ind 0 0 0 0 ") + C.Message});
  testkit::BrokerProcess Broker(Dir.path());
  ASSERT_TRUE(Broker.ready());
  const std::vector<std::string> Env = {"qrvtmp=" + Dir.path()};
  testkit::Process Suite(QRV_STUBSUITE_PATH, Script, Env);
  ASSERT_EQ(Suite.readLine().value_or("").rfind("ready ", 0), 0u);
  testkit::Process Sim(XCHRIG_SIM, {}, Env, false, true);
  ASSERT_EQ(Sim.readLine().value_or("<nothing>"), "Connected to QRV.");
  // The start-up without a trace, then the co-simulation traced.
  ASSERT_TRUE(Sim.writeInput("Set-Trace 0\nGo\nSet-Trace 6\nStart-VORN-Com\nGo-Forever\n"));
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Message);
    if (C.Read.empty()) {
      ASSERT_TRUE(LineWith(Sim, "Error in signal parameter while receiving signal from QRV"));
      EXPECT_EQ(Sim.readLine(), "Signal STATUS_ENQUIRY_val_ind discarded");
      continue;
    }
    ASSERT_TRUE(LineWith(Sim, "OUTPUT of STATUS_ENQUIRY_val_ind to Converter:1"));
    EXPECT_EQ(Sim.readLine(), "*      Parameter(s) : " + C.Read);
  }
  Sim.closeInput();
  Broker.stop();
  EXPECT_TRUE(LineWith(Sim, "Lost contact with QRV. Terminating ..."));
  EXPECT_EQ(Sim.waitExit(), 0);
}

} // namespace
