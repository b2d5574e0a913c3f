// The test suite with nothing to do, over the real broker with a scripted fake simulator: idle
// between test cases, in a test case that waits for its simulator, and halted at a breakpoint
// waiting for its controller. In each it waits for its inputs without using the processor, and
// when its broker goes away it ends, with status 1.
#include <gtest/gtest.h>

#include "tests/suite-runtime/harness.h"

namespace suitetest {
namespace {

const std::string Never = "2147483647.0000";

TEST(Idle, AWaitingSuiteUsesNoProcessorAndEndsWithItsBroker) {
  enum class Waiting { BetweenTestCases, ForTheSimulator, AtABreakpoint };
  struct Case {
    const char *Name;
    Waiting In;
  } Cases[] = {
      {"between test cases", Waiting::BetweenTestCases},
      {"in a test case, for the simulator", Waiting::ForTheSimulator},
      {"halted at a breakpoint, for the controller", Waiting::AtABreakpoint},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    Session s;
    ASSERT_TRUE(s.start);
    s.announce(Never);
    switch (C.In) {
      case Waiting::BetweenTestCases:
        // The suite takes the announcement: it has nothing to answer before a test case runs.
        s.suite->send("pcos\n");
        ASSERT_TRUE(s.suite->readUntil("</PCOS>"));
        break;
      case Waiting::ForTheSimulator:
        // TC_WAIT sends its RELEASE and waits for the answer, with no timer running.
        s.suite->send("run TC_WAIT\n");
        ASSERT_EQ(s.schedule(), "0 0.0000 1");
        ASSERT_TRUE(s.fetch());
        break;
      case Waiting::AtABreakpoint:
        s.suite->send("breakpoint TC_OTHERWISE 1\n");
        ASSERT_TRUE(s.suite->readUntil("</MESSAGE UI::BREAKPOINT>"));
        s.suite->send("run TC_OTHERWISE\n");
        ASSERT_TRUE(s.suite->readUntil("</STATUS>"));
        break;
    }
    std::vector<double> used =
        testkit::cpuSecondsInTwoSeconds({s.suite->pid(), s.bench.broker().pid()});
    EXPECT_GE(used[0], 0.0);
    EXPECT_LE(used[0], 0.05) << "the suite";
    EXPECT_LE(used[1], 0.05) << "the broker";
    s.bench.broker().stop();
    std::optional<std::string> rest = s.suite->readUntil("</ETS>");
    ASSERT_TRUE(rest);
    EXPECT_NE(rest->find("<ERROR>\nLost contact with the broker (1003)\n"), std::string::npos)
        << *rest;
    if (C.In != Waiting::BetweenTestCases) {
      EXPECT_NE(rest->find("</TC>"), std::string::npos) << *rest;
      EXPECT_NE(rest->find("<VERDICT>\nINCONC\n</VERDICT>"), std::string::npos) << *rest;
    }
    EXPECT_EQ(s.suite->waitExit(), 1);
  }
}

} // namespace
} // namespace suitetest
