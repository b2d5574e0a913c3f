// Parallel test components: threads under one run token, exchanging on a coordination point,
// each ending with its verdict; every thread joined at the end of its test case, also one that
// has not finished. The same program is also built and run under ThreadSanitizer.
#include <gtest/gtest.h>

#include "tests/suite-runtime/harness.h"

namespace suitetest {
namespace {

size_t count(const std::string &text, const std::string &what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(ParallelComponents, TwoComponentsExchangeOnACoordinationPointAndEndWithTheirVerdicts) {
  Session session;
  Suite &suite = *session.suite;
  Bench &bench = session.bench;
  ASSERT_TRUE(session.start);
  // Run twice: the run token and the threads are made afresh for each test case.
  for (int round = 0; round < 2; ++round) {
    suite.send("run TC_PTC\n");
    auto tc = suite.readUntil("</TC>");
    ASSERT_TRUE(tc);
    EXPECT_EQ(VerdictOf(*tc), "PASS") << *tc;
    EXPECT_EQ(count(*tc, "[StartTC]      Start Test Case:              PTC_PING\n"), 1u);
    EXPECT_EQ(count(*tc, "[StopTC]       Test Case ended:              PTC_PING\n"), 1u);
    EXPECT_EQ(count(*tc, "[StopTC]       Test Case ended:              PTC_PONG\n"), 1u);
    EXPECT_EQ(count(*tc, "Row: [1] CPA1 ! CP_M\n"), 1u); // ping
    EXPECT_EQ(count(*tc, "Row: [2] CPA1 ! CP_M\n"), 1u); // pong
    EXPECT_EQ(count(*tc, "Row: [1] CPA1 ? CP_M\n"), 1u); // ping taken by PTC2
    EXPECT_EQ(count(*tc, "Row: [2] CPA1 ? CP_M\n"), 1u); // pong taken by PTC1
    // Both components ended with their own PASS; the main component's final R keeps it.
    std::string trace = bench.read("L3.log");
    EXPECT_NE(trace.find("Unknown:104: \t\tTab: PTC_PING\n"), std::string::npos);
    EXPECT_NE(trace.find("Unknown:104: \t\tTab: PTC_PONG\n"), std::string::npos);
  }
  // A component still waiting when its test case ends is stopped and joined.
  suite.send("run TC_STRANDED\n");
  auto stranded = suite.readUntil("</TC>");
  ASSERT_TRUE(stranded);
  EXPECT_EQ(VerdictOf(*stranded), "PASS");
  EXPECT_NE(stranded->find("[StopTC]       Test Case ended:              PTC_PING\n"),
            std::string::npos);
  suite.send("run TC_PTC\n");
  auto after = suite.readUntil("</TC>");
  ASSERT_TRUE(after);
  EXPECT_EQ(VerdictOf(*after), "PASS");
  EXPECT_EQ(session.quit(), 0);
  EXPECT_EQ(bench.read("stderr").find("ThreadSanitizer"), std::string::npos)
      << bench.read("stderr");
}

} // namespace
} // namespace suitetest
