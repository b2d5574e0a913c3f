// The simulator's side of the co-simulation: the schedule exchange with the
// test suite, the fetching of its queued signals, and the failures of both.
// The suite is the stub suite program with scripted replies, or a raw peer.
#include <gmock/gmock.h>

#include <csignal>

#include "kernel/krnio.h"
#include "kernel/krntime.h"
#include "tests/toolbus/krnpost_fixture.h"
#include "toolbus/postsysd.h"

using testing::EndsWith;
using testkit::Frame;
using testkit::withZero;

namespace {

// Checks how xInPM works with a test suite while TestToolMode is 1. Each pass sends the time of
// the simulator's next event as message 42101; the reply "status time count" moves Now and says
// how many signals to fetch, one 42102 each. Fetched signals enter the ready queue, and outputs go
// to the suite as 42103. A failed exchange prints a text and keeps the mode, but when no suite can
// be found the mode drops to 0 and the simulator runs alone.
const std::string SchedulingError = "Error in VORN communication while scheduling\n";
const std::string NoContact = "\nNo contact with VORN.\nContinuing without VORN communication.\n";

// The stub suite program, registered with the test's broker; its replies are
// scripted with "-reply KIND TEXT" pairs.
class StubSuite {
 public:
  // Waits for the program's line "ready <pid>", so the suite is registered once the constructor
  // returns. Without that line Pid stays 0.
  StubSuite(const std::string &Dir, const std::vector<std::string> &Replies)
      : Program(QRV_STUBSUITE_PATH, Replies, {"qrvtmp=" + Dir}) {
    if (auto Line = Program.readLine()) sscanf(Line->c_str(), "ready %d", &Pid);
  }
  // The next message it received: "<kind> <sender> <text>".
  std::string next() { return Program.readLine().value_or("<nothing>"); }
  // Waits for the process to end, but not for the broker to notice; a test that needs that waits
  // for it separately.
  void kill() {
    Program.signal(SIGKILL);
    Program.waitExit();
  }
  int32_t Pid = 0;

 private:
  testkit::Process Program;
};

// Flattens the pairs into arguments: {"42101", "0 0.0000 0"} becomes -reply, 42101, "0 0.0000 0".
// Replies of the same kind are used up in the order given.
std::vector<std::string> Script(
    std::initializer_list<std::pair<const char *, const char *>> Replies) {
  std::vector<std::string> Args;
  for (auto [Kind, Text] : Replies) Args.insert(Args.end(), {"-reply", Kind, Text});
  return Args;
}

class CoSimTest : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    xSysD.Now = SDL_Time{0, 0};
    // An empty queue is a head that points at itself. A leftover timer would change the time sent
    // to the suite.
    ASSERT_EQ(xSysD.TimerQueue->Suc, xSysD.TimerQueue);
    xSysD.TestToolMode = 1;
  }
  void TearDown() override {
    // Takes back a T that a test armed and never let run out, before the link is torn down.
    SDL_SimpleReset(EchoInstance(), &ySigR_RT);
    LinkTest::TearDown();
    xSysD.Now = SDL_Time{0, 0};
  }
  // The middle of a line from the stub, between the kind and the text: the simulator's pid as the
  // sender.
  std::string From() const { return " " + std::to_string(xLinkD.OwnBrokerPid) + " "; }
};

TEST_F(CoSimTest, IdleTheSuiteIsAskedWithTheLargestTime) {
  StubSuite Suite(Dir.path(), Script({{"42101", "0 0.0000 0"}}));
  ASSERT_GT(Suite.Pid, 0);
  EXPECT_EQ(Printed(xInPM), "");
  // Nothing is ready and no timer runs, so the time sent is 2^31 - 1 seconds.
  EXPECT_EQ(Suite.next(), "42101" + From() + "2147483647.0000");
  EXPECT_EQ(xLinkD.TestToolPid, Suite.Pid) << "the suite was found and paired";
  EXPECT_EQ(xSysD.TestToolMode, 1);
}

TEST_F(CoSimTest, ATimerAtFortySecondsAndASignalAtTen) {
  StubSuite Suite(Dir.path(), Script({{"42101", "0 10.0000 1"}, {"42102", "0 L0 Ping 0 0 0 0 5"}}));
  EnvSendInt(&ySigR_RArm, 40);
  // Lets Echoer consume Arm and set T first; with Arm still waiting, the instance would be due now
  // and not at 40.
  RunReady();
  EXPECT_EQ(Printed(xInPM), "");
  EXPECT_EQ(Suite.next(), "42101" + From() + "40.0000");
  EXPECT_EQ(Suite.next(), "42102" + From());
  // The suite's 10 comes before the timer's 40, so Now stops at 10 and T stays active.
  EXPECT_TRUE(xEq_SDL_Duration(xSysD.Now, SDL_Time{10, 0}));
  EXPECT_NE(xSysD.ReadyQueue->Suc, xSysD.ReadyQueue) << "the signal was fed in";
  RunReady();
  EXPECT_EQ(Suite.next(), "42103" + From() + "L0 Pong 0 0 " + EchoPIdText() + " 6")
      << "the answer goes to the suite";
  EXPECT_TRUE(SDL_Active(&ySigR_RT, EchoInstance())) << "the timer is not due yet";
}

TEST_F(CoSimTest, AReadyInstanceIsDueNow) {
  StubSuite Suite(Dir.path(), Script({{"42101", "0 3.5000 0"}}));
  // 3 s and 500000000 ns are sent as "3.5000", with four decimals.
  xSysD.Now = SDL_Time{3, 500000000};
  EnvSendInt(&ySigR_RPing, 1);
  EXPECT_EQ(Printed(xInPM), "");
  EXPECT_EQ(Suite.next(), "42101" + From() + "3.5000");
}

TEST_F(CoSimTest, TheSecondOfTwoFetchesFails) {
  StubSuite Suite(
      Dir.path(),
      Script({{"42101", "0 0.0000 2"}, {"42102", "0 L0 Ping 0 0 0 0 5"}, {"42102", "4"}}));
  // The count of 2 leads to two fetches, and the second reply has the status 4 instead of 0.
  EXPECT_EQ(Printed(xInPM), "Error in VORN communication while receiving signals\n");
  EXPECT_NE(xSysD.ReadyQueue->Suc, xSysD.ReadyQueue) << "the first signal was fed in";
  // With the mode off, Pong(6) goes to the environment port and not to the suite.
  xSysD.TestToolMode = 0;
  RunReady();
  EXPECT_EQ(TakeEnvPort(), std::vector<std::string>{"Pong(6)"});
}

TEST_F(CoSimTest, FetchedTextsThatNameNoChannelOrNoSignalFeedNothing) {
  StubSuite Suite(Dir.path(), Script({{"42101", "0 0.0000 3"},
                                      {"42102", "0 X9 Ping 0 0 0 0 5"},
                                      {"42102", "0 L0 Pong 0 0 0 0 5"},
                                      {"42102", "0 #NONE"}}));
  // X9 is no channel, Pong is not in L0's inward set and #NONE names no signal; none of them
  // counts as an error.
  EXPECT_EQ(Printed(xInPM), "");
  EXPECT_EQ(xSysD.ReadyQueue->Suc, xSysD.ReadyQueue);
}

TEST_F(CoSimTest, AScheduleReplyWithoutTheStatusZeroFailsTheExchange) {
  const char *Bad[] = {"", "3 10.0000 1", "nonsense"};
  std::vector<std::string> Args;
  for (const char *B : Bad) Args.insert(Args.end(), {"-reply", "42101", B});
  // One good reply after the three bad ones shows that the exchange recovers by itself.
  Args.insert(Args.end(), {"-reply", "42101", "0 0.0000 0"});
  StubSuite Suite(Dir.path(), Args);
  for (const char *B : Bad) {
    EXPECT_EQ(Printed(xInPM), SchedulingError) << B;
    EXPECT_EQ(Suite.next().rfind("42101", 0), 0u) << B << ": nothing was fetched";
    EXPECT_TRUE(xEq_SDL_Duration(xSysD.Now, SDL_Time{0, 0})) << B;
    EXPECT_EQ(xSysD.TestToolMode, 1) << B << ": the next pass asks again";
  }
  EXPECT_EQ(Printed(xInPM), "");
  EXPECT_EQ(Suite.next().rfind("42101", 0), 0u);
}

// Of a reply with the status 0 the values that can be read are taken: a
// time that cannot be read leaves Now, a count that is missing is the
// status read before it.
TEST_F(CoSimTest, AScheduleReplyTakesTheValuesThatCanBeRead) {
  struct Case {
    const char *Reply;
    SDL_Time Now;
    int Fetches;
    const char *Printed;
  } Cases[] = {
      {"0 30.0000", {30, 0}, 0, ""},
      {"0 10.0000 -1", {10, 0}, 0, ""},
      {"0 x 1", {0, 0}, 1, "Illegal syntax\n"},
  };
  std::vector<std::string> Args;
  for (const Case &C : Cases) Args.insert(Args.end(), {"-reply", "42101", C.Reply});
  StubSuite Suite(Dir.path(), Args);
  for (const Case &C : Cases) {
    // Now never moves back, so without this the 10 of the second case would be ignored after the
    // 30 of the first.
    xSysD.Now = SDL_Time{0, 0};
    EXPECT_EQ(Printed(xInPM), C.Printed) << C.Reply;
    EXPECT_TRUE(xEq_SDL_Duration(xSysD.Now, C.Now)) << C.Reply;
    EXPECT_EQ(Suite.next().rfind("42101", 0), 0u) << C.Reply;
    for (int I = 0; I < C.Fetches; ++I) EXPECT_EQ(Suite.next().rfind("42102", 0), 0u) << C.Reply;
  }
  xSysD.Now = SDL_Time{0, 0};
  // One more pass: had an earlier one fetched too much, its 42102 would be read here before the
  // new 42101.
  xInPM();
  EXPECT_EQ(Suite.next().rfind("42101", 0), 0u) << "nothing else was fetched";
}

TEST_F(CoSimTest, TimeDoesNotGoBackwards) {
  StubSuite Suite(Dir.path(), Script({{"42101", "0 10.0000 0"}, {"42101", "0 25.0000 0"}}));
  xSysD.Now = SDL_Time{20, 0};
  xInPM();
  EXPECT_TRUE(xEq_SDL_Duration(xSysD.Now, SDL_Time{20, 0})) << "a suite behind leaves Now";
  xInPM();
  EXPECT_TRUE(xEq_SDL_Duration(xSysD.Now, SDL_Time{25, 0}));
}

TEST_F(CoSimTest, NoSuiteRegistered) {
  EXPECT_EQ(Printed(xInPM), NoContact);
  EXPECT_EQ(xSysD.TestToolMode, 0);
  EXPECT_EQ(Printed(xInPM), "") << "the simulator runs on alone";
}

TEST_F(CoSimTest, ASuiteThatStopsIsNotPairedAgain) {
  // It says that it stops but is still registered, as a suite is for a
  // moment while it leaves.
  Peer Stopping(socket(), 42000, [](const Frame &F) {
    // Answers the schedule with the stop message 3003 in place of a reply.
    return F.kind == 42101 ? std::vector<Outgoing>{{3003, 0, ""}} : AnswerRequests(F);
  });
  EXPECT_EQ(Printed(xInPM), SchedulingError) << "the stop ends the wait";
  EXPECT_EQ(xLinkD.TestToolPid, 0);
  EXPECT_EQ(Printed(xInPM), NoContact);
  EXPECT_EQ(xSysD.TestToolMode, 0);
  EXPECT_EQ(Stopping.frames().size(), 1u) << "no second schedule went to it";
}

TEST_F(CoSimTest, ASuiteThatVanishesWithoutNotice) {
  StubSuite Suite(Dir.path(), Script({{"42101", "0 0.0000 0"}}));
  xInPM();
  ASSERT_EQ(xLinkD.TestToolPid, Suite.Pid);
  Suite.kill();
  // The broker must have dropped the suite first, so that its notice is there to end the next
  // wait.
  ASSERT_TRUE(Forgotten(Suite.Pid));
  EXPECT_EQ(Printed(xInPM), SchedulingError);
  EXPECT_EQ(xLinkD.TestToolPid, 0) << "the broker's notice counts as the suite's stop";
  EXPECT_EQ(Printed(xInPM), NoContact);
}

TEST_F(CoSimTest, OnlyThePairedSuiteAnswersTheSchedule) {
  Peer Stranger(socket(), 9000);
  int32_t Own = xLinkD.OwnBrokerPid;
  Peer Suite(socket(), 42000, [&](const Frame &F) {
    if (F.kind != 42101) return AnswerRequests(F);
    // Sent before the suite's own reply, so the wait has to pass over the stranger's 5 and take
    // the 7.
    Stranger.send(42201, Own, withZero("0 5.0000 0"));
    return std::vector<Outgoing>{ReplyTo(F, "0 7.0000 0")};
  });
  xInPM();
  EXPECT_TRUE(xEq_SDL_Duration(xSysD.Now, SDL_Time{7, 0}));
  xSysD.TestToolMode = 0;
  xInPM();
  EXPECT_TRUE(xEq_SDL_Duration(xSysD.Now, SDL_Time{7, 0})) << "the stranger's reply is ignored";
}

TEST_F(CoSimTest, AScheduleReplyDuringTheMonitorsOutputIsKeptForTheScheduleWait) {
  // One peer as the user-interface tool and the suite: it answers the
  // monitor's output only after it has sent the schedule reply.
  int32_t Own = xLinkD.OwnBrokerPid;
  Peer Both(socket(), 42000, [&](const Frame &F) -> std::vector<Outgoing> {
    if (F.kind != 18103) return AnswerRequests(F);
    // The order matters: the schedule reply arrives while xPrintString still waits for the answer
    // to its output.
    return {{42201, Own, withZero("0 9.0000 0")}, ReplyTo(F, "0")};
  });
  // Set by hand to stand as if a schedule had already been sent to this peer, which is also the
  // user-interface tool.
  xLinkD.UIToolPid = Both.pid();
  xLinkD.WaitingForScheduleFrom = Both.pid();
  xPrintString("output of the monitor\n");
  EXPECT_EQ(xLinkD.SavedScheduleReply, 1);
  EXPECT_STREQ(xLinkD.SavedScheduleReplyData, "0 9.0000 0");
  EXPECT_EQ(xLinkD.SignalQueue, nullptr) << "not left in the queue";
}

} // namespace
