// The client interface: error texts, the kind check, SPSendToTool, the send buffer and SPRead.
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "tests/toolbus/clientfixture.h"

namespace {

using testkit::encodeFrame;
using testkit::withZero;

TEST(SPErrorString, TextsOfTheCodes) {
  const struct {
    int code;
    const char *text;
  } cases[] = {
      {1001, "not yet connected"},
      {1002, "already connected"},
      {1003, "lost contact to broker"},
      {1004, "no broker to connect to"},
      {1005, "no message when reading"},
      {1006, "timeout when connecting"},
      {1009, "erroroneous pid value"},
      {1010, "connection failed"},
      {1013, "no memory left"},
      {1014, "buffert full"},
      {1200, "server not connected to broker"},
      {1201, "invalid message"},
      {1007, "Unknown error code"},
      {1100, "Unknown error code"},
      {0, "Unknown error code"},
      {-1, "Unknown error code"},
  };
  for (const auto &c : cases) EXPECT_STREQ(SPErrorString(c.code), c.text) << c.code;
}

// Covers the outcomes of a lookup: 1101 and 1104 are requests, 42201 is not, and the row behind
// the 0 must stay out of reach for ValidMessageToSend and SPConvert alike.
const SPMListRec startAndPids[] = {
    {"start", 1101}, {"getpid", 1104}, {"reply", 42201}, {"", 0}, {"after", 1103}};

// 0 means the kind may be sent, -1 that it is refused. The kinds called requests have 1 as their
// hundreds digit: 42101 % 1000 / 100 is 1, while 42201 gives 2.
TEST_F(ClientTest, ValidMessageToSendRules) {
  const struct {
    int tool;
    const SPMListRec *list;
    int kind;
    int valid;
  } cases[] = {
      {42000, nullptr, 3003, 0}, // always valid
      {42000, nullptr, 26001, 0},
      {42000, nullptr, 18103, 0},
      {42000, nullptr, 18102, 0},
      {42000, nullptr, 42101, -1}, // a request, but no list
      {42000, nullptr, 42201, -1}, // not a request
      {42000, nullptr, 100001, 0}, // above 100000
      {42000, nullptr, 100000, -1},
      {42000, startAndPids, 1101, 0}, // a request in the list
      {42000, startAndPids, 1104, 0},
      {42000, startAndPids, 1102, -1},  // a request not in the list
      {42000, startAndPids, 1103, -1},  // the search stops at the row numbered 0
      {42000, startAndPids, 42201, -1}, // listed, but not a request
      {26000, nullptr, 42201, 0},       // a simulator may send every kind
      {25000, nullptr, 7, 0},
      {32000, nullptr, 42101, 0},
      {18000, nullptr, 18202, -1},
  };
  // The check depends on the tool type and the list held in globals, so setting both by hand takes
  // the place of SPInit.
  for (const auto &c : cases) {
    thisTool = c.tool;
    thisSPMList = c.list;
    EXPECT_EQ(ValidMessageToSend(c.kind), c.valid) << "tool " << c.tool << " kind " << c.kind;
  }
}

// 42101 and 42201 are kinds the table above sees refused for tool 42000 without a list, so their
// passing here comes from logMode. thisTool is set after the failed SPInit, so the check does not
// depend on what that call left there.
TEST_F(ClientTest, PostdebugLetsEveryKindBeSentFromSPInitOn) {
  // logMode is never switched off, so the check runs in a child process of its own.
  EXPECT_EXIT(
      {
        setenv("POSTDEBUG", "", 1);
        bool failed = SPInit(42000, "p", nullptr) == -1; // no broker: logMode is on all the same
        thisTool = 42000;
        std::exit(failed && logMode == 1 && ValidMessageToSend(42101) == 0 &&
                          ValidMessageToSend(42201) == 0
                      ? 0
                      : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ClientTest, SPConvertFindsTheFirstRowByExactName) {
  EXPECT_EQ(SPConvert("start"), -1); // no list yet
  thisSPMList = startAndPids;
  EXPECT_EQ(SPConvert("start"), 1101);
  EXPECT_EQ(SPConvert("getpid"), 1104);
  EXPECT_EQ(SPConvert("Start"), -1);
  EXPECT_EQ(SPConvert("after"), -1);
}

TEST_F(ClientTest, NothingWorksBeforeSPInit) {
  int32_t sender, kind, length;
  char *data = nullptr;
  EXPECT_EQ(SPSendToPid(5, 3003, nullptr, 0), -1);
  EXPECT_EQ(sperrno, 1010);
  EXPECT_EQ(SPBroadcast(3003, nullptr, 0), -1);
  EXPECT_EQ(sperrno, 1010);
  EXPECT_EQ(SPSendToTool(18000, 3003, nullptr, 0), -1);
  EXPECT_EQ(sperrno, 1010);
  EXPECT_EQ(SPRead(0, &sender, &kind, &data, &length), -1);
  EXPECT_EQ(sperrno, 1010);
}

// A client registered as a test-suite-like tool with a stand-in broker.
class InterfaceTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    fake = std::make_unique<testkit::FakeBroker>(dir.path(), getpid(),
                                                 encodeFrame(1211, 0, 7, withZero("0 7 v")));
    ASSERT_EQ(SPInit(42000, "suite", nullptr), 7);
    server = fake->takeServerEnd();
    // Taking the announcement off the connection here lets a test's first readFrame return the
    // frame its own call wrote.
    auto announce = testkit::readFrame(server);
    ASSERT_TRUE(announce);
    ASSERT_EQ(announce->kind, 1005);
  }
  // Tests queue the broker's messages before the call that reads them, since nothing could answer
  // during the call. A failed write ends only this helper, not the test, because ASSERT_TRUE
  // returns from the function it stands in.
  void brokerSends(int32_t kind, int32_t sender, const std::string &data) {
    ASSERT_TRUE(testkit::writeAll(server, encodeFrame(kind, sender, 7, data)));
  }

  std::unique_ptr<testkit::FakeBroker> fake;
  int server = -1;
};

TEST_F(InterfaceTest, SendToToolQueriesThePidsAndSendsToEach) {
  // Status 0, a count of 2, then the pids 11 and 12; the loop below expects one 3003 frame for
  // each, in this order.
  brokerSends(1204, 0, withZero("0 2 11 12"));
  ASSERT_EQ(SPSendToTool(18000, 3003, "bye", 4), 0);
  auto query = testkit::readFrame(server);
  ASSERT_TRUE(query);
  EXPECT_EQ(query->kind, 1104);
  EXPECT_EQ(query->receiver, 0);
  EXPECT_EQ(query->data, "18000") << "the query is sent without its zero";
  for (int pid : {11, 12}) {
    auto sent = testkit::readFrame(server);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->kind, 3003);
    EXPECT_EQ(sent->receiver, pid);
    EXPECT_EQ(sent->data, withZero("bye"));
  }
}

TEST_F(InterfaceTest, SendToToolRefusals) {
  const struct {
    std::string reply;
    int error;
  } cases[] = {
      {withZero("0 0"), 1200}, // no client of that type
      {withZero("3 1"), 1201}, // the broker refused the query
      {"", 1201},              // a reply without a status
  };
  for (const auto &c : cases) {
    brokerSends(1204, 0, c.reply);
    EXPECT_EQ(SPSendToTool(26000, 26001, "x", 2), -1);
    EXPECT_EQ(sperrno, c.error) << c.reply;
    ASSERT_TRUE(testkit::readFrame(server)); // the query
  }
}

// The three messages are already waiting when SPSendToTool starts. It must pass over the first two
// to reach the reply of sender 0, and SPRead must then hand them out in their order of arrival.
TEST_F(InterfaceTest, SendToToolKeepsWhatArrivesMeanwhileForSPRead) {
  brokerSends(26001, 9, withZero("signal"));
  brokerSends(1204, 5, withZero("0 1 66")); // not from the broker: an ordinary message
  brokerSends(1204, 0, withZero("0 1 12"));
  ASSERT_EQ(SPSendToTool(18000, 18103, "out", 4), 0);
  int32_t sender, kind, length;
  char *data = nullptr;
  ASSERT_EQ(SPRead(0, &sender, &kind, &data, &length), 0);
  EXPECT_EQ(kind, 26001);
  EXPECT_EQ(sender, 9);
  EXPECT_STREQ(data, "signal");
  std::free(data);
  ASSERT_EQ(SPRead(0, &sender, &kind, &data, &length), 0);
  EXPECT_EQ(kind, 1204);
  EXPECT_EQ(sender, 5);
  std::free(data);
  EXPECT_EQ(SPRead(0, &sender, &kind, &data, &length), -1);
  EXPECT_EQ(sperrno, 1005);
}

TEST_F(InterfaceTest, SendToToolGivesUpOnASilentBroker) {
  // No reply is queued, so the call runs into this limit; 50 ms keeps the test short.
  spBrokerReplyTimeoutMs = 50;
  EXPECT_EQ(SPSendToTool(18000, 18103, "out", 4), -1);
  EXPECT_EQ(sperrno, 1005);
}

// A connection keeps the order of writes, so anything a refused call had written would be read
// before the 3003 frame. That includes the 1104 query: SPSendToTool must check the kind before it
// asks for pids.
TEST_F(InterfaceTest, KindThatMayNotBeSentIsNeverWritten) {
  EXPECT_EQ(SPSendToPid(12, 42101, "1.0000", 7), -1);
  EXPECT_EQ(sperrno, 1201);
  EXPECT_EQ(SPSendToTool(26000, 42101, "1.0000", 7), -1);
  EXPECT_EQ(sperrno, 1201);
  ASSERT_EQ(SPSendToPid(12, 3003, nullptr, 0), 0);
  auto next = testkit::readFrame(server);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->kind, 3003) << "nothing was written before it";
}

TEST_F(InterfaceTest, SendBufferGrowsToTheDataLengthAndASlack) {
  ASSERT_NE(hData, nullptr);
  EXPECT_EQ(hData->size, 100);
  // 300 bytes of data and a slack of 100 make 400. The 3 bytes broadcast next fit, and the buffer
  // keeps its size instead of shrinking.
  std::string data(300, 'd');
  ASSERT_EQ(SPSendToPid(12, 26001, data.data(), 300), 0);
  EXPECT_EQ(hData->size, 400);
  auto sent = testkit::readFrame(server);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->data, data);
  ASSERT_EQ(SPBroadcast(26001, "ab", 3), 0);
  EXPECT_EQ(hData->size, 400);
  sent = testkit::readFrame(server);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->receiver, 0);
  EXPECT_EQ(sent->data, withZero("ab"));
}

TEST_F(InterfaceTest, SendRefusesMoreThanOneMebibyte) {
  // One byte above the limit; since the size stays 100, the length must be checked before the
  // buffer grows.
  std::string big(SPMaxMessageLength + 1, 'b');
  EXPECT_EQ(SPSendToPid(12, 26001, big.data(), static_cast<int32_t>(big.size())), -1);
  EXPECT_EQ(sperrno, 1014);
  EXPECT_EQ(hData->size, 100) << "the buffer did not grow for it";
}

TEST_F(InterfaceTest, ReadHandsOutATerminatedCopy) {
  // Sent without a zero, so the terminator that EXPECT_STREQ needs comes from SPRead, and length
  // counts the 5 bytes without it.
  brokerSends(26001, 9, "abcde");
  brokerSends(3003, 9, "");
  int32_t sender = 0, kind = 0, length = 0;
  char *data = nullptr;
  ASSERT_EQ(SPRead(testkit::Deadline, &sender, &kind, &data, &length), 0);
  EXPECT_EQ(length, 5);
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(data, "abcde");
  EXPECT_NE(data, mess.data->bytes) << "the caller owns a copy";
  std::free(data);
  // data still holds the freed pointer here, so the null at the end shows that SPRead sets it for
  // an empty message too.
  ASSERT_EQ(SPRead(testkit::Deadline, &sender, &kind, &data, &length), 0);
  EXPECT_EQ(kind, 3003);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(data, nullptr);
}

TEST_F(InterfaceTest, ExitReleasesTheInterface) {
  EXPECT_EQ(SPExit(), 0);
  EXPECT_EQ(hData, nullptr);
  EXPECT_EQ(SPSendToPid(12, 3003, nullptr, 0), -1);
  EXPECT_EQ(sperrno, 1010);
}

} // namespace
