// The test suite co-simulating with a scripted fake simulator over the real broker: pairing,
// the time protocol, signals both ways, tester timers against the simulator's wake-up, test
// cases that cannot run their behaviour, and what ends with a test case or is reset before the
// next.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>

#include "tests/suite-runtime/harness.h"

namespace suitetest {
namespace {

const char *const Release16 = "09 03 00 00 04 4D 80 00 06 08 80 00 02 80 90";
const char *const Release16Cref8 = "09 03 00 00 08 4D 80 00 06 08 80 00 02 80 90";
const char *const ReleaseComplete = "09 03 80 00 04 5A 80 00 00";
const char *const Alerting = "09 03 80 00 04 01 80 00 00";
const std::string Never = "2147483647.0000";

// A session that quits cleanly at the end.
struct CoSimulation : Session {
  using Session::Session;
  ~CoSimulation() { EXPECT_EQ(quit(), 0); }
  // The clock moved to 10 by an announcement answered while idle, then the next announcement,
  // then the run.
  void runFromTen(const std::string &next, const std::string &name) {
    announce("10.0000");
    EXPECT_EQ(schedule(), "0 10.0000 0");
    // The run starts before the next announcement: announced to an idle suite, the time would
    // be granted at once, before the test case has started its timers.
    suite->send("run " + name + "\n");
    announce(next);
  }
  // Runs TC_OTHERWISE up to a breakpoint at START T_FAST, whose expiry passes it.
  void haltAtTheFastTimer() {
    suite->send("breakpoint TC_OTHERWISE 1\n");
    ASSERT_TRUE(suite->readUntil("</MESSAGE UI::BREAKPOINT>"));
    suite->send("run TC_OTHERWISE\n");
    ASSERT_TRUE(suite->readUntil("</STATUS>"));
  }
  // Continues the halted TC_OTHERWISE, whose simulator has gone: it ends inconclusive, and the
  // timer does not expire into a PASS.
  void continueIntoLostContact() {
    suite->send("run\n");
    endInLostContact();
  }
  void endInLostContact() {
    auto tc = suite->readUntil("</TC>");
    ASSERT_TRUE(tc);
    EXPECT_NE(tc->find("<ERROR>\nLost contact with the QRV simulator\n</ERROR>\n"),
              std::string::npos)
        << *tc;
    EXPECT_EQ(tc->find("Timed out Timer"), std::string::npos) << *tc;
    EXPECT_EQ(VerdictOf(*tc), "INCONC");
  }
};

TEST(CoSimulation, PairingTheTimeProtocolAndSignalsBothWays) {
  CoSimulation c;
  // Before any run the simulator announces; the suite pairs with it and answers while idle,
  // with whole seconds only.
  c.announce("10.5000");
  EXPECT_EQ(c.schedule(), "0 10.0000 0");
  c.announce(Never);
  c.suite->send("run TC_PDU\n");
  // The queued send is announced with the unchanged time and fetched.
  EXPECT_EQ(c.schedule(), "0 10.0000 1");
  EXPECT_EQ(c.fetch(), c.queued(Release16));
  EXPECT_EQ(c.fetch(), "0 #NONE");
  EXPECT_EQ(c.output(ReleaseComplete), "0");
  auto tc = c.suite->readUntil("</TC>");
  ASSERT_TRUE(tc);
  EXPECT_EQ(VerdictOf(*tc), "PASS") << *tc;
  EXPECT_NE(tc->find("[SendE]        Send event:              Row: [1] L0 ! DSS2_PDU\n"),
            std::string::npos);
  EXPECT_NE(tc->find("[RecE]         Receive event:           Row: [2] L0 ? DSS2_PDU\n"),
            std::string::npos);
  EXPECT_NE(tc->find("[CancelT]      CancelTimer:             Row: [2] TWAIT\n"),
            std::string::npos);
  EXPECT_NE(
      c.bench.read("L3.log").find("Message:2: Received on L0: " + BitText(ReleaseComplete) + "\n"),
      std::string::npos);
}

TEST(CoSimulation, QueuedSignalsAreFetchedOldestFirst) {
  CoSimulation c;
  c.announce(Never);
  c.suite->send("run TC_TWOSENDS\n");
  EXPECT_EQ(c.schedule(), "0 0.0000 2");
  EXPECT_EQ(c.fetch(), c.queued(Release16));
  EXPECT_EQ(c.fetch(), c.queued(Release16Cref8));
  EXPECT_EQ(c.fetch(), "0 #NONE");
  EXPECT_EQ(c.output(ReleaseComplete), "0");
  auto tc = c.suite->readUntil("</TC>");
  ASSERT_TRUE(tc);
  EXPECT_EQ(VerdictOf(*tc), "PASS") << *tc;
}

TEST(CoSimulation, OnlyThePairedSimulatorIsHeard) {
  CoSimulation c;
  testkit::RawClient stranger;
  ASSERT_TRUE(stranger.connectUnix(c.bench.broker().socketPath()));
  ASSERT_NE(stranger.hello(18000, "/test/stranger"), 0);
  c.announce(Never);
  c.suite->send("run TC_PDU\n");
  EXPECT_EQ(c.schedule(), "0 0.0000 1");
  EXPECT_EQ(c.fetch(), c.queued(Release16));
  // A stranger's output, which the suite would take on L0 as an unexpected ALERTING ...
  ASSERT_TRUE(stranger.sendText(42103, c.suitePid, Dss2Signal("L0", Alerting, stranger.pid())));
  // ... and its time announcement; the broker has passed both on once it answers this.
  ASSERT_TRUE(stranger.sendText(1103, 0, std::to_string(c.suitePid)));
  for (auto f = stranger.receive(); f && f->kind != 1203; f = stranger.receive()) {
  }
  EXPECT_EQ(c.output(ReleaseComplete), "0");
  auto tc = c.suite->readUntil("</TC>");
  ASSERT_TRUE(tc);
  EXPECT_EQ(VerdictOf(*tc), "PASS") << *tc;
  EXPECT_FALSE(stranger.receive(0)) << "the stranger was answered";
  EXPECT_NE(c.bench.read("stderr").find("Co-simulation message 42103 from " +
                                        std::to_string(stranger.pid()) + " ignored"),
            std::string::npos);
}

TEST(CoSimulation, ATimerExpiryHoldsTheTimeAnswerBackUntilTheTestCaseHasReacted) {
  CoSimulation c;
  c.runFromTen(Never, "TC_TIMER_FAST");
  // T_FAST (2500 ms) started at 10.0000 expires at 12.5000; the answer comes after the test
  // case has sent its reaction.
  EXPECT_EQ(c.schedule(), "0 12.5000 1");
  std::string before = c.suite->available();
  size_t status =
      before.find("NAME:T_FAST                         ELAPSED: 0      TIMEOUT:2500   ms\n");
  size_t expired = before.find("<TIME>\n12.5000\n</TIME>\n");
  size_t timeout = before.find("[Timeout]      Timed out Timer:              T_FAST\n");
  size_t reaction = before.find("[SendE]        Send event:              Row: [3] L0 ! DSS2_PDU\n");
  EXPECT_NE(status, std::string::npos) << before;
  EXPECT_NE(expired, std::string::npos) << before;
  EXPECT_NE(timeout, std::string::npos) << before;
  ASSERT_NE(reaction, std::string::npos) << before;
  EXPECT_LT(timeout, reaction);
  EXPECT_EQ(c.fetch(), c.queued(Release16));
  EXPECT_EQ(c.output(ReleaseComplete), "0");
  auto tc = c.suite->readUntil("</TC>");
  ASSERT_TRUE(tc);
  EXPECT_EQ(VerdictOf(before + *tc), "PASS");
}

TEST(CoSimulation, ATimerAndTheWakeUpAtTheSameTimeTheTimerFirst) {
  CoSimulation c;
  c.runFromTen("40.0000", "TC_TIMER_SLOW");
  // T_SLOW (30 s) from 10 expires at 40, the simulator's wake-up: the timer first, and the
  // simulator's answer waits for the reaction.
  EXPECT_EQ(c.schedule(), "0 40.0000 1");
  std::string before = c.suite->available();
  size_t timeout = before.find("[Timeout]      Timed out Timer:              T_SLOW\n");
  size_t reaction = before.find("Row: [3] L0 ! DSS2_PDU");
  ASSERT_NE(timeout, std::string::npos);
  ASSERT_NE(reaction, std::string::npos);
  EXPECT_LT(timeout, reaction);
  EXPECT_EQ(c.fetch(), c.queued(Release16));
  EXPECT_EQ(c.output(ReleaseComplete), "0");
  auto tc = c.suite->readUntil("</TC>");
  ASSERT_TRUE(tc);
  EXPECT_EQ(VerdictOf(before + *tc), "PASS");
}

TEST(CoSimulation, WithoutASimulatorARunIsInconclusiveNotPassed) {
  CoSimulation c(false);
  std::string tc = c.run("TC_PDU");
  // The first line has already given a preliminary PASS when the run finds no simulator.
  EXPECT_NE(c.bench.read("L3.log").find("Unknown:105: \t\tTab: TC_PDU\n"), std::string::npos);
  EXPECT_NE(tc.find("<ERROR>\nNo QRV simulator present\n</ERROR>\n"), std::string::npos);
  EXPECT_EQ(VerdictOf(tc), "INCONC");
}

TEST(CoSimulation, ASimulatorThatStopsEndsTheRunInconclusive) {
  CoSimulation c;
  c.announce(Never);
  c.suite->send("run TC_PDU\n");
  EXPECT_EQ(c.schedule(), "0 0.0000 1");
  EXPECT_EQ(c.fetch(), c.queued(Release16));
  c.simulator->broadcast(3003, "");
  auto tc = c.suite->readUntil("</TC>");
  ASSERT_TRUE(tc);
  EXPECT_NE(tc->find("<ERROR>\nLost contact with the QRV simulator\n</ERROR>\n"),
            std::string::npos);
  EXPECT_EQ(VerdictOf(*tc), "INCONC");
}

// The state letter of a process in /proc/PID/stat ('T' stopped by a signal); 0 when unreadable.
char StateOf(pid_t pid) {
  std::string stat = testkit::readFile("/proc/" + std::to_string(pid) + "/stat").value_or("");
  size_t close = stat.rfind(") ");
  return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

TEST(CoSimulation, AStopNoticeBehindTheLastAnnouncementEndsTheRunBeforeTimeMovesOn) {
  CoSimulation c;
  ASSERT_NO_FATAL_FAILURE(c.haltAtTheFastTimer());
  // The simulator has nothing to do and stops, and the halted test case is continued: the suite
  // finds all three waiting when it goes on. It is held meanwhile, since a halted suite serves the
  // broker too: a stop notice read before the continue ends the test case there, still halted, and
  // the next run halts before its first line. The broker has passed the announcement and the
  // notice on to the suite once it answers the simulator's 1103. The timer must not expire into a
  // PASS.
  c.suite->signal(SIGSTOP);
  ASSERT_TRUE(testkit::until([&] { return StateOf(c.suite->pid()) == 'T'; }));
  c.announce(Never);
  c.simulator->broadcast(3003, "");
  ASSERT_TRUE(c.simulator->client().sendText(1103, 0, std::to_string(c.suitePid)));
  ASSERT_TRUE(c.simulator->expect(1203));
  c.suite->send("run\n");
  c.suite->signal(SIGCONT);
  c.endInLostContact();
  // Nothing of the stopped simulator is left over for the next run.
  std::string next = c.run("TC_PASS");
  EXPECT_EQ(next.find("Lost contact"), std::string::npos) << next;
  EXPECT_EQ(VerdictOf(next), "PASS") << next;
}

// The number of simulators (tool 26000) the broker has connected, asked by a client of the test's.
int SimulatorsOnTheBroker(testkit::RawClient &asker) {
  if (!asker.sendText(1104, 0, "26000")) return -1;
  for (auto reply = asker.receive(); reply; reply = asker.receive()) {
    int status = 0, count = 0;
    if (reply->kind == 1204 && std::sscanf(reply->data.c_str(), "%d %d", &status, &count) == 2)
      return count;
  }
  return -1;
}

// The simulator leaves the broker without a word, as one that is killed does, and the broker has
// seen it go.
void VanishWithoutAWord(Session &s) {
  s.simulator.reset();
  testkit::RawClient asker;
  ASSERT_TRUE(asker.connectUnix(s.bench.broker().socketPath()));
  ASSERT_NE(asker.hello(18000, "/test/asker"), 0);
  int simulators = SimulatorsOnTheBroker(asker);
  while (simulators > 0) simulators = SimulatorsOnTheBroker(asker);
  ASSERT_EQ(simulators, 0);
}

TEST(CoSimulation, ASimulatorGoneBeforeATimerWouldExpireEndsTheRunInconclusive) {
  CoSimulation c;
  c.announce("10.0000");
  EXPECT_EQ(c.schedule(), "0 10.0000 0"); // paired
  ASSERT_NO_FATAL_FAILURE(c.haltAtTheFastTimer());
  // The simulator announces that it has nothing to do and leaves the broker without a notice;
  // the suite goes on only once the broker has seen it go. Nothing the suite has read says so:
  // the timer must not expire into a PASS on the word of a simulator that is no longer there.
  c.announce(Never);
  ASSERT_NO_FATAL_FAILURE(VanishWithoutAWord(c));
  c.continueIntoLostContact();
}

TEST(CoSimulation, ASimulatorThatVanishedIsFoundGoneAndLookedForAgain) {
  CoSimulation c;
  c.announce("10.0000");
  EXPECT_EQ(c.schedule(), "0 10.0000 0"); // paired
  c.announce(Never);
  c.simulator.reset(); // gone without a word; the broker reports the suite's next message to it
  std::string first = c.run("TC_PDU");
  EXPECT_NE(first.find("<ERROR>\nLost contact with the QRV simulator\n</ERROR>\n"),
            std::string::npos)
      << first;
  EXPECT_EQ(VerdictOf(first), "INCONC");
  std::string second = c.run("TC_PDU");
  EXPECT_NE(second.find("<ERROR>\nNo QRV simulator present\n</ERROR>\n"), std::string::npos)
      << second;
  EXPECT_EQ(VerdictOf(second), "INCONC");
}

TEST(CoSimulation, ADeadlockEndsTheRunInconclusive) {
  CoSimulation c;
  c.announce(Never);
  c.suite->send("run TC_WAIT\n");
  EXPECT_EQ(c.schedule(), "0 0.0000 1");
  EXPECT_EQ(c.fetch(), c.queued(Release16));
  c.announce(Never); // and nothing comes back
  auto tc = c.suite->readUntil("</TC>");
  ASSERT_TRUE(tc);
  EXPECT_NE(tc->find("<ERROR>\nDeadlock: None of the simulators have anything to do\n</ERROR>\n"),
            std::string::npos);
  EXPECT_EQ(VerdictOf(*tc), "INCONC");
}

// A test case stopped before its end while it waits for a simulator that does not answer: from
// outside (the controller's quit, cancel or the end of its input, a signal that tells the
// program to quit), by a deadlock, or by its simulator absent or gone. It has not reached its
// end, so its preliminary verdict does not stand: PASS so far makes it inconclusive, a FAIL so far
// stays. Inside its "<TC>", before the verdict, the suite's log says what stopped it, so that the
// one who reads the log can tell such an end from a test case that ran to its verdict.
TEST(CoSimulation, ACaseStoppedBeforeItsEndIsInconclusiveOrFailedAndSaysWhy) {
  struct Case {
    const char *what;
    const char *testCase; // TC_PDU and TC_WAIT give PASS so far, TC_FAILED_WAIT FAIL
    std::function<void(Session &)> stop;
    std::string told; // the blocks that tell of the stop
    const char *cause;
    bool programEnds;
    const char *verdict = "INCONC";
    const char *soFar = "PASS"; // said when it differs from the verdict
    bool simulator = true;      // without one, the run finds none and stops at once
  };
  const std::string quitting = "<MESSAGE UI::QUIT>\nQuiting...\n</MESSAGE UI::QUIT>\n";
  const std::string cancelled =
      "<MESSAGE UI::CANCEL>\nEnding execution of test case...\n</MESSAGE UI::CANCEL>\n";
  const char *const gone = "the simulator absent or gone";
  const auto none = [](Session &) {};
  const Case cases[] = {
      {"quit", "TC_PDU", [](Session &s) { s.suite->send("quit\n"); }, quitting, "quit", true},
      {"the end of the input", "TC_PDU", [](Session &s) { s.suite->closeInput(); }, quitting,
       "the end of the input", true},
      {"cancel", "TC_PDU", [](Session &s) { s.suite->send("cancel\n"); }, cancelled, "cancel",
       false},
      {"SIGTERM", "TC_PDU", [](Session &s) { s.suite->signal(SIGTERM); },
       "<ERROR>\nSIGNAL: Sofware termination signal\n</ERROR>\n" + quitting, "quit", true},
      {"SIGINT", "TC_PDU", [](Session &s) { s.suite->signal(SIGINT); },
       "<ERROR>\nSIGNAL: Interrupt character\n</ERROR>\n" + quitting, "quit", true},
      // A simulator that ends without a word while the test case waits for its answer sends no
      // stop notice, and the waiting suite asks the broker nothing: the test case waits on until
      // it is stopped, here by quit.
      {"quit after the simulator has gone without a word", "TC_PDU",
       [](Session &s) {
         VanishWithoutAWord(s);
         s.suite->send("quit\n");
       },
       quitting, "quit", true},
      // The simulator has nothing to do, and no timer runs.
      {"a deadlock", "TC_WAIT", [](Session &s) { s.announce(Never); },
       "<ERROR>\nDeadlock: None of the simulators have anything to do\n</ERROR>\n", "deadlock",
       false},
      {"the simulator's stop notice", "TC_PDU",
       [](Session &s) { s.simulator->broadcast(3003, ""); },
       "<ERROR>\nLost contact with the QRV simulator\n</ERROR>\n", gone, false},
      {"no simulator", "TC_PDU", none, "<ERROR>\nNo QRV simulator present\n</ERROR>\n", gone, false,
       "INCONC", "PASS", false},
      // A case that had failed is not made inconclusive by its stop.
      {"cancel after a FAIL", "TC_FAILED_WAIT", [](Session &s) { s.suite->send("cancel\n"); },
       cancelled, "cancel", false, "FAIL", ""},
      {"a deadlock after a FAIL", "TC_FAILED_WAIT", [](Session &s) { s.announce(Never); },
       "<ERROR>\nDeadlock: None of the simulators have anything to do\n</ERROR>\n", "deadlock",
       false, "FAIL", ""},
  };
  for (const Case &c : cases) {
    Session s(c.simulator);
    if (c.simulator) {
      s.announce(Never);
      s.suite->send(std::string("run ") + c.testCase + "\n");
      ASSERT_EQ(s.schedule(), "0 0.0000 1") << c.what;
      ASSERT_EQ(s.fetch(), s.queued(Release16)) << c.what;
      // The suite waits for the simulator's answer, which never comes.
    } else {
      s.suite->send(std::string("run ") + c.testCase + "\n");
    }
    c.stop(s);
    auto tc = s.suite->readUntil("</TC>");
    ASSERT_TRUE(tc) << c.what;
    size_t told = tc->find(c.told), verdict = tc->find("<VERDICT>\n");
    ASSERT_NE(told, std::string::npos) << c.what << "\n" << *tc;
    EXPECT_LT(told, verdict) << c.what;
    std::string why = std::string("[Verdict]      Final verdict:                ") + c.verdict +
                      " " + c.testCase + " was stopped before its end (" + c.cause + ")";
    if (*c.soFar) why += std::string("; its verdict so far: ") + c.soFar;
    size_t said = tc->find(why + "\n");
    EXPECT_NE(said, std::string::npos) << c.what << "\n" << *tc;
    if (said != std::string::npos) {
      EXPECT_LT(said, verdict) << c.what;
    }
    EXPECT_EQ(VerdictOf(*tc), c.verdict) << c.what;
    if (c.programEnds) {
      EXPECT_TRUE(s.suite->readUntil("</ETS>")) << c.what;
      EXPECT_EQ(s.suite->waitExit(), 0) << c.what;
    } else {
      EXPECT_EQ(s.quit(), 0);
    }
  }
}

// A timer still running when its test case ends goes with it, before "</TC>": time that
// passes after the test case (the simulator's next wake-up lies past the timer's expiry) expires
// nothing and writes no timeout between two test cases.
TEST(CoSimulation, ATimerLeftRunningEndsWithItsTestCase) {
  CoSimulation c;
  c.announce("10.0000");
  EXPECT_EQ(c.schedule(), "0 10.0000 0");
  std::string kept = c.run("TC_KEEP_TIMER");
  EXPECT_NE(kept.find("NAME:T_SLOW"), std::string::npos) << kept;
  // T_SLOW (30 s) started at 10 would expire at 40.
  c.announce("100.0000");
  EXPECT_EQ(c.schedule(), "0 100.0000 0");
  auto between = c.suite->readUntil("</TIME>");
  ASSERT_TRUE(between);
  EXPECT_EQ(*between, "<TIME>\n100.0000\n</TIME>\n");
  c.suite->send("timers\n");
  ASSERT_TRUE(c.suite->readUntil("</TIMERS>"));
  EXPECT_EQ(c.suite->available().find("Timed out"), std::string::npos);
}

TEST(CoSimulation, NothingOfAnEarlierTestCaseReachesTheNext) {
  CoSimulation c;
  // Timers: one left running by a test case is not running in the next (no announcement is
  // pending, so it cannot expire in between).
  std::string kept = c.run("TC_KEEP_TIMER");
  EXPECT_NE(kept.find("NAME:T_SLOW"), std::string::npos);
  c.suite->send("run TC_TIMER_FAST\n");
  auto status = c.suite->readUntil("</TIMERSTATUS>");
  ASSERT_TRUE(status);
  EXPECT_NE(status->find("NAME:T_FAST"), std::string::npos);
  EXPECT_EQ(status->find("NAME:T_SLOW"), std::string::npos) << *status;
  c.announce(Never);
  EXPECT_EQ(c.schedule(), "0 2.5000 1");
  EXPECT_EQ(c.fetch(), c.queued(Release16));
  EXPECT_EQ(c.output(ReleaseComplete), "0");
  auto timed = c.suite->readUntil("</TC>");
  ASSERT_TRUE(timed);
  EXPECT_EQ(VerdictOf(*timed), "PASS");

  // Queues: two answers to a test case, of which it takes one.
  c.announce(Never);
  c.suite->send("run TC_PDU\n");
  EXPECT_EQ(c.schedule(), "0 2.5000 1");
  EXPECT_EQ(c.fetch(), c.queued(Release16));
  EXPECT_EQ(c.output(ReleaseComplete), "0");
  EXPECT_EQ(c.output(ReleaseComplete), "0");
  ASSERT_TRUE(c.suite->readUntil("</TC>"));
  c.announce(Never);
  EXPECT_EQ(VerdictOf(c.run("TC_OTHERWISE")), "PASS"); // its OTHERWISE sees nothing left over

  // Components: a parallel component done in one test case is not done in the next.
  EXPECT_EQ(VerdictOf(c.run("TC_PTC")), "PASS");
  EXPECT_EQ(VerdictOf(c.run("TC_DONE_CHECK")), "PASS");
}

} // namespace
} // namespace suitetest
