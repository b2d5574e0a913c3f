// The simulator programs and the broker, end to end: how the program
// arguments choose the connection, monitor output routed to the
// user-interface tool, stop requests, and the ends of a program that the
// broker started. The user-interface tool is a raw client in the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tests/toolbus/testkit.h"

using testkit::Frame;
using testkit::withZero;

namespace {

// A raw client of the broker, registered as the tool type.
testkit::RawClient Connected(testkit::BrokerProcess &Broker, int ToolType) {
  testkit::RawClient C;
  EXPECT_TRUE(C.connectUnix(Broker.socketPath()));
  EXPECT_NE(C.hello(ToolType), 0);
  return C;
}

class SimulatorTest : public ::testing::Test {
 protected:
  void SetUp() override { testkit::clearBrokerEnvironment(); }
  void TearDown() override { testkit::clearBrokerEnvironment(); }
  std::vector<std::string> Env() const { return {"qrvtmp=" + Dir.path()}; }
  testkit::TempDir Dir;
};

TEST_F(SimulatorTest, ProgramArgumentsChooseTheConnection) {
  struct Case {
    const char *Name;
    std::vector<std::string> Args;
    bool WithBroker;
    const char *FirstLine;
    int Status;
  } Cases[] = {
      {"no arguments, no broker", {}, false, "No connection to QRV. Running stand alone.", 0},
      {"no arguments, a broker", {}, true, "Connected to QRV.", 0},
      {"-noqrv", {"-noqrv"}, true, "Running stand alone.", 0},
      {"-post without a broker", {"-post"}, false, "No connection to QRV. Aborting ...", 1},
      {"-post with a pid that is no number",
       {"-post", "x"},
       true,
       "Incorrect parameters when started using broker.",
       1},
      {"-post with a pid no client can have",
       {"-post", "-5"},
       true,
       "Incorrect parameters when started using broker.",
       1},
      {"another argument", {"-bogus"}, true, "Incorrect program parameters. Aborting ...", 1},
  };
  for (const Case &C : Cases) {
    std::optional<testkit::BrokerProcess> Broker;
    if (C.WithBroker) {
      Broker.emplace(Dir.path());
      ASSERT_TRUE(Broker->ready());
    }
    testkit::Process Sim(DEMO_SIM_PATH, C.Args, Env());
    EXPECT_EQ(Sim.readLine().value_or("<nothing>"), C.FirstLine) << C.Name;
    EXPECT_EQ(Sim.waitExit(), C.Status) << C.Name;
  }
}

// Connected to the broker without a user-interface tool, the simulator
// serves the broker while it waits for the keyboard; commands that came in
// one piece all run without more input, on a pipe that stays open.
TEST_F(SimulatorTest, CommandsThatCameTogetherAllRunWhileConnected) {
  testkit::BrokerProcess Broker(Dir.path());
  ASSERT_TRUE(Broker.ready());
  testkit::Process Sim(DEMO_SIM_PATH, {}, Env(), false, true);
  EXPECT_EQ(Sim.readLine().value_or("<nothing>"), "Connected to QRV.");
  ASSERT_TRUE(Sim.writeInput("Now\nSet-Trace 2\nQuit\n"));
  std::string Output;
  while (std::optional<std::string> Line = Sim.readLine()) Output += *Line + "\n";
  EXPECT_NE(Output.find("Command : Now = 0.0000\n"), std::string::npos) << Output;
  EXPECT_NE(Output.find("Command : Default trace set to 2\n"), std::string::npos) << Output;
  EXPECT_NE(Output.find("Command : Simulation terminated\n"), std::string::npos) << Output;
  EXPECT_EQ(Sim.waitExit(), 0);
}

TEST_F(SimulatorTest, AFailedStartLeavesTheBroker) {
  testkit::BrokerProcess Broker(Dir.path());
  ASSERT_TRUE(Broker.ready());
  testkit::RawClient Watcher = Connected(Broker, 9000);
  testkit::Process Sim(DEMO_SIM_PATH, {"-post", "x"}, Env());
  EXPECT_EQ(Sim.waitExit(), 1);
  // The simulator said that it stops before it left.
  std::optional<Frame> F = Watcher.receive();
  ASSERT_TRUE(F);
  EXPECT_EQ(F->kind, 3003);
  EXPECT_EQ(F->length, 0);
}

// Answers every request of the simulator with "0" until a message of the
// kind arrives from it; the frames received.
std::vector<Frame> ServeUntil(testkit::RawClient &UI, int32_t Kind) {
  std::vector<Frame> Got;
  while (std::optional<Frame> F = UI.receive()) {
    Got.push_back(*F);
    if ((F->kind % 1000) / 100 == 1) UI.sendText(F->kind + 100, F->sender, "0");
    if (F->kind == Kind) break;
  }
  return Got;
}

TEST_F(SimulatorTest, MonitorOutputGoesToTheUserInterfaceTool) {
  testkit::BrokerProcess Broker(Dir.path());
  ASSERT_TRUE(Broker.ready());
  testkit::RawClient UI = Connected(Broker, 18000);
  testkit::Process Sim(DEMO_SIM_PATH, {"-post", std::to_string(UI.pid())}, Env());
  std::vector<Frame> Got = ServeUntil(UI, 18103);
  ASSERT_FALSE(Got.empty());
  EXPECT_EQ(Got.back().kind, 18103) << "monitor output, answered with 18203";
  EXPECT_FALSE(Got.back().text().empty());
  int32_t SimPid = Got.back().sender;
  // Stop it (if it still runs), then it leaves.
  UI.sendText(3101, SimPid, "1");
  Got = ServeUntil(UI, 3003);
  ASSERT_FALSE(Got.empty());
  EXPECT_EQ(Got.back().sender, SimPid);
  EXPECT_EQ(Sim.waitExit(), 0);
  EXPECT_EQ(Sim.readLine(), std::nullopt) << "nothing on standard output";
}

// The relay simulator started with "-post" for a user-interface tool in
// the test, with a broker of its own and a second client that watches. The
// simulator is connected once its first output has reached the tool (it
// names the simulator's broker pid); that request is answered.
struct LinkedSimulator {
  explicit LinkedSimulator(const std::string &Dir)
      : Broker(Dir), UI(Connected(Broker, 18000)), Watcher(Connected(Broker, 9000)) {
    EXPECT_TRUE(Broker.ready());
    Sim = std::make_unique<testkit::Process>(
        RELAY_SIM_PATH, std::vector<std::string>{"-post", std::to_string(UI.pid())},
        std::vector<std::string>{"qrvtmp=" + Dir});
    std::optional<Frame> First = UI.receive();
    while (First && First->sender == 0) First = UI.receive();
    EXPECT_TRUE(First) << "no output from the simulator";
    if (!First) return;
    SimPid = First->sender;
    if ((First->kind % 1000) / 100 == 1) UI.sendText(First->kind + 100, SimPid, "0");
  }
  testkit::BrokerProcess Broker;
  testkit::RawClient UI, Watcher;
  std::unique_ptr<testkit::Process> Sim;
  int32_t SimPid = 0;
};

TEST_F(SimulatorTest, AStopRequestFromTheUserInterfaceToolEndsTheSimulator) {
  LinkedSimulator L(Dir.path());
  L.Watcher.sendText(3101, L.SimPid, "1");
  L.UI.sendText(3101, L.SimPid, "1");
  std::vector<Frame> Got = ServeUntil(L.UI, 3003);
  ASSERT_GE(Got.size(), 2u);
  const Frame &Reply = Got[Got.size() - 2];
  EXPECT_EQ(Reply.kind, 3201);
  EXPECT_EQ(Reply.sender, L.SimPid);
  EXPECT_EQ(Reply.data, std::string(1, '\0')) << "an empty text";
  EXPECT_EQ(Got.back().kind, 3003);
  EXPECT_EQ(Got.back().length, 0);
  EXPECT_EQ(L.Sim->waitExit(), 0);
  // The watcher's stop request was not answered: the simulator's goodbye is
  // the first thing it sent to the watcher.
  std::optional<Frame> F = L.Watcher.receive();
  ASSERT_TRUE(F);
  EXPECT_EQ(F->kind, 3003);
}

TEST_F(SimulatorTest, TheStopOfTheUserInterfaceToolEndsASimulatorItStarted) {
  LinkedSimulator L(Dir.path());
  L.UI.sendText(3003, 0, "");
  std::vector<Frame> Got = ServeUntil(L.UI, 3003);
  ASSERT_FALSE(Got.empty());
  EXPECT_EQ(Got.back().sender, L.SimPid);
  EXPECT_EQ(L.Sim->waitExit(), 0);
}

TEST_F(SimulatorTest, LosingTheBrokerEndsASimulatorItStarted) {
  // Its first output has come: the connection is made (registered alone is
  // not yet connected, and a broker lost in the hello is a failed start).
  LinkedSimulator L(Dir.path());
  ASSERT_GT(L.SimPid, 0);
  L.Broker.stop();
  EXPECT_EQ(L.Sim->waitExit(), 0);
}

} // namespace

namespace {

// Reads lines of the simulator's output until one that holds the text.
bool ReadUntil(testkit::Process &Sim, const std::string &Text) {
  while (std::optional<std::string> Line = Sim.readLine())
    if (Line->find(Text) != std::string::npos) return true;
  return false;
}

// The relay simulator connected without a user-interface tool, with nothing
// to do: at the monitor's prompt, in Go-Forever with nothing to run, and in
// Go-Forever in co-simulation with a test suite that has not answered its
// schedule. In each it waits for what can come without using the processor
// and takes it at once. When its broker goes away it ends if its standard
// input has ended (nobody can drive it any more), and runs on alone while it
// is open.
TEST_F(SimulatorTest, AnIdleSimulatorUsesNoProcessorAndOutlivesItsBrokerOnlyWhileItsInputIsOpen) {
  enum class Waiting { AtThePrompt, InGoForever, ForTheSuite };
  struct Case {
    const char *Name;
    Waiting In;
    bool InputEnds;
  } Cases[] = {
      {"at the prompt", Waiting::AtThePrompt, false},
      {"in Go-Forever, its input ended", Waiting::InGoForever, true},
      {"in Go-Forever, its input open", Waiting::InGoForever, false},
      {"waiting for the suite, its input ended", Waiting::ForTheSuite, true},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    testkit::BrokerProcess Broker(Dir.path());
    ASSERT_TRUE(Broker.ready());
    // A test suite that never answers, and an environment tool that sees the
    // simulator's environment signals.
    testkit::RawClient Suite = Connected(Broker, 42000), EnvTool = Connected(Broker, 27000);
    testkit::Process Sim(RELAY_SIM_PATH, {}, Env(), false, true);
    ASSERT_EQ(Sim.readLine().value_or("<nothing>"), "Connected to QRV.");
    switch (C.In) {
      case Waiting::AtThePrompt:
        ASSERT_TRUE(ReadUntil(Sim, "Welcome to QRV SIMULATOR."));
        break;
      case Waiting::InGoForever:
        ASSERT_TRUE(Sim.writeInput("Start-QRV-Env\nGo-Forever\n"));
        ASSERT_TRUE(ReadUntil(Sim, "*** NEXTSTATE  Idle"));
        break;
      case Waiting::ForTheSuite: {
        ASSERT_TRUE(Sim.writeInput("Start-VORN-Com\nGo-Forever\n"));
        std::optional<Frame> F = Suite.receive();
        while (F && F->kind != 42101) F = Suite.receive();
        ASSERT_TRUE(F) << "no schedule from the simulator";
        break;
      }
    }
    if (C.InputEnds) Sim.closeInput();
    std::vector<double> Used = testkit::cpuSecondsInTwoSeconds({Sim.pid(), Broker.pid()});
    EXPECT_GE(Used[0], 0.0);
    EXPECT_LE(Used[0], 0.05) << "the simulator";
    EXPECT_LE(Used[1], 0.05) << "the broker";
    if (C.In == Waiting::InGoForever && !C.InputEnds) {
      // A signal from the environment tool is served at once, and a Return
      // stops the run.
      EnvTool.sendText(26001, 0, "Ping 0 0 0 0 5");
      std::optional<Frame> F = EnvTool.receive();
      while (F && F->kind != 26001) F = EnvTool.receive();
      ASSERT_TRUE(F);
      EXPECT_EQ(F->text().rfind("Pong 0 0 ", 0), 0u) << F->text();
      ASSERT_TRUE(Sim.writeInput("\n"));
      ASSERT_TRUE(ReadUntil(Sim, "Execution interrupted by user"));
    }
    Broker.stop();
    if (C.InputEnds) {
      EXPECT_TRUE(ReadUntil(Sim, "Lost contact with QRV. Terminating ..."));
      EXPECT_EQ(Sim.waitExit(), 0);
      continue;
    }
    EXPECT_TRUE(ReadUntil(Sim, "Lost contact with QRV. Running stand alone."));
    ASSERT_TRUE(Sim.writeInput("Now\nQuit\n"));
    EXPECT_TRUE(ReadUntil(Sim, "Now = 0.0000"));
    EXPECT_EQ(Sim.waitExit(), 0);
  }
}

} // namespace
