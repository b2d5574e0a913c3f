// A simulator program driven through its monitor by a user-interface tool in
// the test, over the real broker: environment signals as broker texts, and
// the co-simulation with a test suite that is also a client in the test.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "tests/toolbus/testkit.h"

using testkit::Frame;
using testkit::withZero;

namespace {

// A message a client in the test sends in answer.
struct Send {
  int32_t Kind;
  std::string Text;
};

// A client of the broker in the test that answers what it receives.
struct Client {
  Client(testkit::BrokerProcess &Broker, int ToolType) {
    EXPECT_TRUE(Raw.connectUnix(Broker.socketPath()));
    EXPECT_NE(Raw.hello(ToolType), 0);
  }
  testkit::RawClient Raw;
  bool Closed = false; // its connection has ended
  std::vector<Frame> Received;
  // The answer to a frame; by default every request gets the status "0".
  std::function<std::vector<Send>(const Frame &)> Answer = [](const Frame &F) {
    return (F.kind % 1000) / 100 == 1 ? std::vector<Send>{{F.kind + 100, "0"}}
                                      : std::vector<Send>{};
  };
  // The texts of the frames of a kind (from one sender, when given).
  std::vector<std::string> TextsOf(int32_t Kind, int32_t Sender = 0) const {
    std::vector<std::string> Out;
    for (const Frame &F : Received)
      if (F.kind == Kind && (Sender == 0 || F.sender == Sender)) Out.push_back(F.text());
    return Out;
  }
};

// The simulator started with "-post" for the user-interface client, and the
// clients that talk to it. Monitor output is collected from the 18103 texts.
class Session {
 public:
  Session(const std::string &Dir, const char *Program, int UIToolType = 18000)
      : Broker(Dir), UI(std::make_unique<Client>(Broker, UIToolType)) {
    EXPECT_TRUE(Broker.ready());
    Sim = std::make_unique<testkit::Process>(
        Program, std::vector<std::string>{"-post", std::to_string(UI->Raw.pid())},
        std::vector<std::string>{"qrvtmp=" + Dir});
    // The welcome, up to the first prompt and the state change after it.
    EXPECT_TRUE(Serve([&] { return !UI->TextsOf(18102).empty(); }));
  }
  Client &Add(int ToolType) {
    Others.push_back(std::make_unique<Client>(Broker, ToolType));
    return *Others.back();
  }
  // Runs a monitor command and serves until its answer is complete.
  std::string Command(const std::string &Line) {
    size_t Mark = Output.size();
    size_t Replies = UI->TextsOf(18201).size();
    UI->Raw.sendText(18101, SimPid, Line + "\n");
    EXPECT_TRUE(Serve([&] { return UI->TextsOf(18201).size() > Replies; })) << Line;
    return Output.substr(Mark);
  }
  // Serves every client until Done holds; false at the deadline.
  bool Serve(const std::function<bool()> &Done) {
    auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(testkit::Deadline);
    while (!Done()) {
      std::vector<Client *> All;
      for (Client *C : Clients())
        if (!C->Closed) All.push_back(C);
      std::vector<pollfd> Fds;
      for (Client *C : All) Fds.push_back({C->Raw.fd(), POLLIN, 0});
      auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
          Deadline - std::chrono::steady_clock::now());
      if (Left.count() <= 0 || poll(Fds.data(), Fds.size(), static_cast<int>(Left.count())) <= 0)
        return false;
      for (size_t I = 0; I < All.size(); ++I) {
        if (!(Fds[I].revents & (POLLIN | POLLHUP))) continue;
        std::optional<Frame> F = All[I]->Raw.receive();
        if (F)
          Take(*All[I], *F);
        else
          All[I]->Closed = true;
      }
    }
    return true;
  }
  bool Ended() { return Sim->waitExit() == 0; }

  testkit::BrokerProcess Broker;
  std::unique_ptr<Client> UI;
  std::vector<std::unique_ptr<Client>> Others;
  std::unique_ptr<testkit::Process> Sim;
  int32_t SimPid = 0; // the simulator's broker pid, from its first message
  std::string Output; // the monitor's output

 private:
  std::vector<Client *> Clients() {
    std::vector<Client *> All{UI.get()};
    for (auto &C : Others) All.push_back(C.get());
    return All;
  }
  void Take(Client &C, const Frame &F) {
    C.Received.push_back(F);
    if (&C == UI.get() && F.kind == 18103) Output += F.text();
    if (&C == UI.get() && SimPid == 0 && F.sender != 0) SimPid = F.sender;
    for (const Send &S : C.Answer(F)) C.Raw.sendText(S.Kind, F.sender, S.Text);
  }
};

// The simulator's standard output holds nothing of the monitor: it all went
// to the tool.
void ExpectStopped(Session &S) {
  S.UI->Raw.sendText(3101, S.SimPid, "1");
  EXPECT_TRUE(S.Serve([&] { return !S.UI->TextsOf(3003, S.SimPid).empty(); })) << S.Output;
  EXPECT_EQ(S.UI->TextsOf(3201), std::vector<std::string>{""});
  EXPECT_TRUE(S.Ended());
  EXPECT_EQ(S.Sim->readLine(), std::nullopt);
}

class MonitorSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { testkit::clearBrokerEnvironment(); }
  void TearDown() override { testkit::clearBrokerEnvironment(); }
  testkit::TempDir Dir;
};

TEST_F(MonitorSessionTest, EnvironmentSignalsAsBrokerTexts) {
  Session S(Dir.path(), RELAY_SIM_PATH);
  Client &Env = S.Add(27000);
  EXPECT_EQ(S.Command("Start-QRV-Env"), "Handling of SDL environment started\n\nCommand : ");
  // Sent by the tool before its command, so it is served first.
  S.UI->Raw.sendText(26001, 0, "Ping 0 0 0 0 5");
  S.Command("Go");
  auto FromSim = [&] { return Env.TextsOf(26001, S.SimPid); };
  ASSERT_EQ(FromSim().size(), 1u);
  std::smatch M;
  std::string Pong = FromSim()[0];
  ASSERT_TRUE(std::regex_match(Pong, M, std::regex("Pong 0 0 ([0-9]+) ([0-9]+) 6"))) << Pong;
  EXPECT_EQ(M[1], std::to_string(S.Sim->pid())) << "the node is the simulator's process id";
  const std::string Echoer = M[1].str() + " " + M[2].str();

  // A text of 4999 characters goes out; one of 5000 is refused.
  const size_t Prefix = ("Echo 0 0 " + Echoer + " ''").size();
  S.UI->Raw.sendText(26001, 0, "Text 0 0 0 0 '" + std::string(4999 - Prefix, 'a') + "'");
  S.Command("Go");
  ASSERT_EQ(FromSim().size(), 2u);
  EXPECT_EQ(FromSim()[1].size(), 4999u);
  S.UI->Raw.sendText(26001, 0, "Text 0 0 0 0 '" + std::string(5000 - Prefix, 'a') + "'");
  std::string Out = S.Command("Go");
  EXPECT_NE(
      Out.find(
          "Error while sending signal via QRV.\nToo long parameter list. Signal Echo not sent!\n"),
      std::string::npos)
      << Out;
  EXPECT_EQ(FromSim().size(), 2u);
  ExpectStopped(S);
}

TEST_F(MonitorSessionTest, CommandsOnlyFromTheLinkedTool) {
  Session S(Dir.path(), RELAY_SIM_PATH);
  Client &Stranger = S.Add(18000);
  Stranger.Raw.sendText(18101, S.SimPid, "Start-QRV-Env\n");
  Stranger.Raw.sendText(3101, S.SimPid, "1");
  // The tool's own command is answered; the stranger's were not taken.
  EXPECT_EQ(S.Command("Stop-QRV-Env"), "Handling of SDL environment already off\n\nCommand : ");
  ExpectStopped(S);
  // Whatever the simulator sent the stranger came before its goodbye.
  EXPECT_TRUE(S.Serve([&] { return !Stranger.TextsOf(3003, S.SimPid).empty(); }));
  EXPECT_TRUE(Stranger.TextsOf(3201).empty());
}

// In Go-Forever with nothing to run, the simulator linked to the tool waits
// for the broker without using the processor; the tool's next command stops
// the run at once and is run.
TEST_F(MonitorSessionTest, WithNothingToRunTheSimulatorWaitsForTheToolWithoutTheProcessor) {
  Session S(Dir.path(), RELAY_SIM_PATH);
  S.UI->Raw.sendText(18101, S.SimPid, "Go-Forever\n");
  ASSERT_TRUE(S.Serve([&] { return S.Output.find("*** NEXTSTATE  Idle") != std::string::npos; }))
      << S.Output;
  std::vector<double> Used = testkit::cpuSecondsInTwoSeconds({S.Sim->pid(), S.Broker.pid()});
  EXPECT_GE(Used[0], 0.0);
  EXPECT_LE(Used[0], 0.05) << "the simulator";
  EXPECT_LE(Used[1], 0.05) << "the broker";
  std::string Out = S.Command("Now");
  EXPECT_NE(Out.find("Execution interrupted by user"), std::string::npos) << Out;
  EXPECT_NE(Out.find("Now = 0.0000"), std::string::npos) << Out;
  ExpectStopped(S);
}

// A test suite in the test: it answers the schedule with the replies its
// policy gives and acknowledges every signal.
struct SuitePolicy {
  std::vector<std::string> Times;   // the next event times it was told
  std::vector<std::string> Fetched; // what it handed out for 42102
  std::vector<std::string> Signals; // the signal texts it received
  std::vector<std::string> Queue;   // signals to hand out
  std::function<std::optional<std::string>(const std::string &Time)> Schedule;
  std::vector<Send> operator()(const Frame &F) {
    switch (F.kind) {
      case 42101: {
        Times.push_back(F.text());
        std::optional<std::string> Reply = Schedule(F.text());
        if (!Reply) return {};
        return {{42201, *Reply}};
      }
      case 42102: {
        std::string Next = Queue.empty() ? "0 #NONE" : "0 " + Queue.front();
        if (!Queue.empty()) Queue.erase(Queue.begin());
        Fetched.push_back(Next);
        return {{42202, Next}};
      }
      case 42103:
        Signals.push_back(F.text());
        return {{42203, "0"}};
      default:
        return {};
    }
  }
};

TEST_F(MonitorSessionTest, CoSimulationWithATestSuite) {
  Session S(Dir.path(), DEMO_SIM_PATH);
  Client &Suite = S.Add(42000);
  auto Policy = std::make_shared<SuitePolicy>();
  bool Stalled = false;
  Policy->Schedule = [&, P = Policy.get()](const std::string &Time) -> std::optional<std::string> {
    if (Time == "2147483647.0000" && P->Fetched.empty()) {
      P->Queue.push_back("C Go 0 0 0 0 40");
      return "0 0.0000 1";
    }
    if (Time == "40.0000" && P->Signals.empty()) {
      P->Queue.push_back("C Serve 0 0 0 0 0");
      return "0 10.0000 1";
    }
    if (!P->Signals.empty()) {
      Stalled = true;
      return std::nullopt;
    }
    return "0 " + Time + " 0";
  };
  Suite.Answer = [Policy](const Frame &F) { return (*Policy)(F); };
  EXPECT_EQ(S.Command("Start-VORN-Com"), "Handling of VORN communication started\n\nCommand : ");
  S.UI->Raw.sendText(18101, S.SimPid, "Go\n");
  ASSERT_TRUE(S.Serve([&] { return Stalled; }));
  // Idle, the simulator offers the largest time; with Worker's timer at 40
  // it offers 40; the suite continues at 10 with one signal, so the timer
  // is not due when the answer comes back, and 40 is offered again.
  const std::vector<std::string> &T = Policy->Times;
  ASSERT_GE(T.size(), 3u);
  EXPECT_EQ(T[0], "0.0000");
  auto Idle = std::find(T.begin(), T.end(), "2147483647.0000");
  ASSERT_NE(Idle, T.end());
  auto Forty = std::find(Idle, T.end(), "40.0000");
  ASSERT_NE(Forty, T.end());
  EXPECT_EQ(T.back(), "40.0000");
  EXPECT_EQ(Policy->Fetched, (std::vector<std::string>{"0 C Go 0 0 0 0 40", "0 C Serve 0 0 0 0 0"}))
      << "signals are fetched one by one";
  ASSERT_EQ(Policy->Signals.size(), 1u);
  EXPECT_TRUE(std::regex_match(Policy->Signals[0], std::regex("C Pong 0 0 [0-9]+ [0-9]+ 0")))
      << Policy->Signals[0];
  ExpectStopped(S);
}

TEST_F(MonitorSessionTest, ASuiteThatVanishesDuringTheSchedule) {
  Session S(Dir.path(), DEMO_SIM_PATH);
  Client &Suite = S.Add(42000);
  Suite.Answer = [&](const Frame &F) -> std::vector<Send> {
    if (F.kind != 42101) return {};
    // It says that it stops, and leaves.
    Suite.Raw.sendText(3003, 0, "");
    shutdown(Suite.Raw.fd(), SHUT_RDWR);
    Suite.Closed = true;
    return {};
  };
  S.Command("Start-VORN-Com");
  std::string Out = S.Command("Go");
  size_t Error = Out.find("Error in VORN communication while scheduling\n");
  ASSERT_NE(Error, std::string::npos) << Out;
  EXPECT_NE(Out.find("\nNo contact with VORN.\nContinuing without VORN communication.\n", Error),
            std::string::npos)
      << Out;
  ExpectStopped(S);
}

TEST_F(MonitorSessionTest, TheMonitorRunsInsideTheScheduleWait) {
  // One client is both the user-interface tool and the test suite, so that
  // the order of what it sends is the order in which the simulator gets it.
  Session S(Dir.path(), DEMO_SIM_PATH, 42000);
  Client &Both = *S.UI;
  int Schedules = 0;
  auto Answer = Both.Answer;
  Both.Answer = [&](const Frame &F) -> std::vector<Send> {
    if (F.kind == 42101) {
      ++Schedules;
      return {};
    }
    if (F.kind == 42102) return {{42202, "0 C Serve 0 0 0 0 0"}};
    return Answer(F);
  };
  S.Command("Start-VORN-Com");
  Both.Raw.sendText(18101, S.SimPid, "Go\n");
  ASSERT_TRUE(S.Serve([&] { return Schedules == 1; })) << "the simulator waits for the schedule";
  // A command during the wait runs the monitor there.
  std::string Out = S.Command("Now");
  EXPECT_NE(Out.find("Now = 0.0000"), std::string::npos) << Out;
  // The reply comes while the monitor still runs, then execution resumes:
  // the kept reply ends the wait and no second schedule is asked for.
  Both.Raw.sendText(42201, S.SimPid, "0 0.0000 1");
  Both.Raw.sendText(18101, S.SimPid, "Go\n");
  ASSERT_TRUE(S.Serve([&] { return !Both.TextsOf(42102).empty(); }));
  EXPECT_EQ(Schedules, 1);
  ExpectStopped(S);
}

} // namespace
