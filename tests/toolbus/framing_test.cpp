// The transport: header layout, time stamps, the hello, reading and sending frames, the size cap.
// The broker here is a scripted stand-in whose server end the test drives directly.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include "tests/toolbus/clientfixture.h"

namespace {

using testkit::encodeFrame;
using testkit::withZero;

// SPMakeFixedMess takes kind, length, sender, receiver and stamp, and puts them on the wire in
// that order, four bytes each, high byte first. The values make a swapped word or byte show: -1
// must come out as ff ff ff ff, and 90503042 as 05 64 f7 82.
TEST(SPFixedMess, IsFiveBigEndianWords) {
  unsigned char header[SPHeaderSize];
  SPMakeFixedMess(header, 0x01020304, 5, -1, 0x7fffffff, 90503042);
  const unsigned char expected[SPHeaderSize] = {0x01, 0x02, 0x03, 0x04, 0,    0,    0,
                                                5,    0xff, 0xff, 0xff, 0xff, 0x7f, 0xff,
                                                0xff, 0xff, 0x05, 0x64, 0xf7, 0x82};
  EXPECT_EQ(std::memcmp(header, expected, SPHeaderSize), 0);
  // Ties the test kit's encodeFrame to the client's own layout, since the later tests feed the
  // client frames made by it. Its argument order differs (kind, sender, receiver, data, stamp),
  // and it derives the length, here 5 from "abcde".
  EXPECT_EQ(std::string(reinterpret_cast<char *>(header), SPHeaderSize),
            encodeFrame(0x01020304, -1, 0x7fffffff, "abcde", 90503042).substr(0, SPHeaderSize));

  int32_t kind, length, sender, receiver, stamp;
  SPGetFixedMess(header, &kind, &length, &sender, &receiver, &stamp);
  EXPECT_EQ(kind, 0x01020304);
  EXPECT_EQ(length, 5);
  EXPECT_EQ(sender, -1);
  EXPECT_EQ(receiver, 0x7fffffff);
  EXPECT_EQ(stamp, 90503042);
}

// The clock function has no parameter through which a test could hand it values, so the time it
// reports is kept in these two variables.
int64_t clockSeconds = 0;
int32_t clockMicroseconds = 0;
void testClock(int64_t *seconds, int32_t *microseconds) {
  *seconds = clockSeconds;
  *microseconds = clockMicroseconds;
}

// The stamp is hours * 10000000 + minutes * 100000 + seconds * 1000 + milliseconds. For
// 09:05:03.042 that is 90000000 + 500000 + 3000 + 42 = 90503042.
TEST(SPCGetSysTime, IsTheTimeOfDayAsHHMMSSmmm) {
  const struct {
    int64_t seconds;
    int32_t microseconds;
    int32_t stamp;
  } cases[] = {
      {9 * 3600 + 5 * 60 + 3, 42000, 90503042}, // before 10:00 the stamp has eight digits
      {0, 0, 0},
      {0, 999, 0}, // microseconds are cut to milliseconds
      {86399, 999999, 235959999},
      {20000LL * 86400 + 12 * 3600 + 34 * 60 + 56, 789123,
       123456789}, // only the time of day counts
  };
  for (const auto &c : cases) {
    clockSeconds = c.seconds;
    clockMicroseconds = c.microseconds;
    SPSetClock(testClock);
    EXPECT_EQ(SPCGetSysTime(), c.stamp) << c.seconds << "." << c.microseconds;
  }
  // A plain TEST has no TearDown from ClientTest to reset the clock; without this line the tests
  // after it in the same process would go on with the last fixed time.
  SPSetClock(nullptr);
}

// A connection to a stand-in broker that answered the hello with "0 7 v1".
class TransportTest : public ClientTest {
 protected:
  void connect(const std::string &helloReply = encodeFrame(1211, 0, 7, withZero("0 7 v1"))) {
    fake = std::make_unique<testkit::FakeBroker>(dir.path(), getpid(), helloReply);
    result = SPInitConnection(0, 26000, "prog");
    server = fake->takeServerEnd();
  }
  // The next frame the client wrote after its hello and announcement.
  std::optional<testkit::Frame> nextFrame() { return testkit::readFrame(server); }

  std::unique_ptr<testkit::FakeBroker> fake;
  int result = 0;
  // The broker's end of the connection: what a test writes here the client reads, and closing it
  // plays the broker's end. It is -1 until connect() has run.
  int server = -1;
};

TEST_F(TransportTest, HelloCarriesToolTypeAndAbsolutePathAndIsAnnounced) {
  connect();
  ASSERT_EQ(result, 7);
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  const std::string text = "26000 " + std::string(cwd) + "/prog";
  ASSERT_TRUE(fake->hello());
  EXPECT_EQ(fake->hello()->kind, 1111);
  EXPECT_EQ(fake->hello()->receiver, 0);
  EXPECT_EQ(fake->hello()->data, withZero(text));
  auto announce = nextFrame();
  ASSERT_TRUE(announce);
  EXPECT_EQ(announce->kind, 1005);
  EXPECT_EQ(announce->sender, 7);
  EXPECT_EQ(announce->data, withZero(text));
  EXPECT_EQ(isASession, 1);
  EXPECT_EQ(spPortNO, mySock);
  EXPECT_STREQ(spVersion, "v1");
  EXPECT_EQ(spPostPid, getpid());
}

// A bare name gets the working directory put in front, and "./prog" does too, without being
// tidied. With an empty or null path the text is the tool type alone, with no blank after it.
TEST_F(TransportTest, HelloTextForEachKindOfProgramPath) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  const struct {
    const char *path;
    std::string text;
  } cases[] = {
      {"prog", "42000 " + std::string(cwd) + "/prog"},
      {"./prog", "42000 " + std::string(cwd) + "/./prog"},
      {"/opt/qrv/prog", "42000 /opt/qrv/prog"},
      {"bin/prog", "42000 bin/prog"}, // a path with a directory part goes unchanged
      {"", "42000"},
      {nullptr, "42000"},
  };
  for (const auto &c : cases) {
    testkit::FakeBroker broker(dir.path(), getpid(), encodeFrame(1211, 0, 3, withZero("0 3 v")));
    ASSERT_EQ(SPInitConnection(0, 42000, c.path), 3);
    ASSERT_TRUE(broker.hello());
    EXPECT_EQ(broker.hello()->data, withZero(c.text)) << (c.path ? c.path : "(null)");
    SPClientExitConnection();
  }
}

// The first number of the reply is the status. With 0 the second number is the pid, which
// SPInitConnection returns; otherwise the call gives -1 and the second number becomes sperrno, so
// "3 1004 v" ends with 1004. A reply without data counts as connected with pid 0, so a caller must
// compare the result with -1 and not with 0.
TEST_F(TransportTest, HelloReplyForms) {
  const struct {
    std::string reply; // data of the reply frame; empty: a reply without data
    int result;
    int error;
    const char *version;
  } cases[] = {
      {withZero("0 7"), 7, 0, ""}, // no version word: connected, empty version
      {withZero("0 8 2.1"), 8, 0, "2.1"},
      {"0 9 v", 9, 0, "v"},                 // the broker did not count the zero
      {"", 0, 0, ""},                       // no data: status 0 and pid 0
      {withZero("3 1004 v"), -1, 1004, ""}, // refused: the second number is the code
  };
  for (const auto &c : cases) {
    // Cleared so that a code left by an earlier call cannot pass for the one this round expects.
    sperrno = 0;
    testkit::FakeBroker broker(dir.path(), getpid(), encodeFrame(1211, 0, 0, c.reply));
    EXPECT_EQ(SPInitConnection(0, 26000, "p"), c.result) << c.reply;
    int serverEnd = broker.takeServerEnd();
    if (c.result == -1) {
      EXPECT_EQ(sperrno, c.error);
      EXPECT_EQ(isASession, 0);
      EXPECT_EQ(mySock, -1);
      // A refused hello leaves nothing behind: no session, no socket and no header buffer.
      EXPECT_EQ(hBuf, nullptr);
      EXPECT_TRUE(testkit::sawEndOfStream(serverEnd)) << "the client's socket is closed";
    } else {
      EXPECT_STREQ(spVersion, c.version);
      EXPECT_EQ(myPid, c.result);
      SPClientExitConnection();
    }
  }
}

TEST_F(TransportTest, SilentBrokerFailsTheHelloInsteadOfHanging) {
  // Shortens the wait for the reply to 50 ms; TearDown puts the 10000 back.
  spBrokerReplyTimeoutMs = 50;
  // The empty string here means that no frame comes at all, unlike the empty row in
  // HelloReplyForms, where a frame without data is sent.
  connect("");
  EXPECT_EQ(result, -1);
  EXPECT_EQ(sperrno, 1005);
  EXPECT_EQ(mySock, -1);
}

TEST_F(TransportTest, NoBrokerDirectoryEntryGives1004) {
  EXPECT_EQ(SPInitConnection(0, 26000, "p"), -1);
  EXPECT_EQ(sperrno, 1004);
  EXPECT_EQ(hBuf, nullptr);
}

TEST_F(TransportTest, SecondConnectIsRefused) {
  connect();
  ASSERT_EQ(result, 7);
  EXPECT_EQ(SPInitConnection(0, 26000, "p"), -1);
  EXPECT_EQ(sperrno, 1002);
  // The refusal touches only the second attempt; the first session goes on.
  EXPECT_EQ(isASession, 1);
}

TEST_F(TransportTest, ReadsATextAndTerminatesIt) {
  connect();
  ASSERT_TRUE(testkit::writeAll(server, encodeFrame(26001, 4, 7, "hello", 123)));
  SPMessRec record{};
  ASSERT_EQ(SPReadMessage(&record, testkit::Deadline), 0);
  EXPECT_EQ(record.kind, 26001);
  EXPECT_EQ(record.sender, 4);
  EXPECT_EQ(record.timeStamp, 123);
  ASSERT_EQ(record.length, 5);
  ASSERT_NE(record.data, nullptr);
  // The five bytes came without a zero. The client makes the buffer one byte larger than the
  // length and ends it with a zero itself, so the text can be used as a C string while `length`
  // still gives what was sent.
  EXPECT_EQ(record.data->size, 6);
  EXPECT_EQ(std::string(record.data->bytes, 6), withZero("hello"));
  SMFree(record.data);
}

TEST_F(TransportTest, MessageWithoutDataHasNoBuffer) {
  connect();
  ASSERT_TRUE(testkit::writeAll(server, encodeFrame(3003, 4, 7, "")));
  SPMessRec record{};
  ASSERT_EQ(SPReadMessage(&record, testkit::Deadline), 0);
  EXPECT_EQ(record.kind, 3003);
  EXPECT_EQ(record.length, 0);
  // An empty message is a success with a null buffer, so a reader must look at `data` before using
  // it.
  EXPECT_EQ(record.data, nullptr);
}

TEST_F(TransportTest, NegativeLengthReadsAsNoData) {
  connect();
  std::string frame = encodeFrame(3003, 4, 7, "");
  // Bytes 4 to 7 are the length word, the second of the header; four times ff makes it -1. The
  // frame sent behind it shows that no further bytes were taken for data.
  frame[4] = frame[5] = frame[6] = frame[7] = '\xff';
  ASSERT_TRUE(testkit::writeAll(server, frame + encodeFrame(26001, 4, 7, "x")));
  SPMessRec record{};
  ASSERT_EQ(SPReadMessage(&record, testkit::Deadline), 0);
  EXPECT_EQ(record.data, nullptr);
  ASSERT_EQ(SPReadMessage(&record, testkit::Deadline), 0);
  EXPECT_EQ(record.kind, 26001);
  SMFree(record.data);
}

TEST_F(TransportTest, TimeOutLeavesTheConnectionUsable) {
  connect();
  SPMessRec record{};
  // A time-out of 0 does not wait for a message to begin. Nothing had arrived, so nothing was
  // taken from the stream and the session can stay, unlike a time-out after half a header.
  EXPECT_EQ(SPReadMessage(&record, 0), -1);
  EXPECT_EQ(sperrno, 1005);
  EXPECT_EQ(isASession, 1);
  ASSERT_TRUE(testkit::writeAll(server, encodeFrame(26001, 4, 7, withZero("late"))));
  ASSERT_EQ(SPReadMessage(&record, testkit::Deadline), 0);
  EXPECT_STREQ(record.data->bytes, "late");
  SMFree(record.data);
}

// A signal that interrupts a wait without limit goes to the client's hook, which ends the read
// (1005, the connection usable) or lets the wait go on.
std::atomic<int> interruptHookCalls{0};
// The interrupter threads do not touch the answer; they poll the counter, which is why that one is
// atomic.
int interruptHookAnswer = 0;
int interruptHook() {
  ++interruptHookCalls;
  return interruptHookAnswer;
}
// The handler has to exist although it does nothing: SIGUSR1 would end the process by default, and
// an ignored signal would not interrupt the wait.
void ignoreSignal(int) {}

TEST_F(TransportTest, ASignalInAWaitWithoutLimitGoesToTheInterruptHook) {
  connect();
  struct sigaction action {
  }, old{};
  action.sa_handler = ignoreSignal; // without SA_RESTART, so that the wait sees the signal
  ASSERT_EQ(sigaction(SIGUSR1, &action, &old), 0);
  spWaitInterruptHook = interruptHook;
  const pthread_t reader = pthread_self();
  const struct {
    int answer;
    int16_t result;
    const char *text; // of the message read, or null
  } cases[] = {{1, -1, nullptr}, {0, 0, "after"}};
  for (const auto &c : cases) {
    interruptHookCalls = 0;
    interruptHookAnswer = c.answer;
    // Signals go to the reader until one has interrupted its wait; a message follows when the
    // wait goes on (or when no signal reached the hook by the deadline).
    std::thread interrupter([&] {
      auto deadline =
          std::chrono::steady_clock::now() + std::chrono::milliseconds(testkit::Deadline);
      // A signal that arrives before the reader has begun to wait has no effect on the wait, so
      // one is not enough; they are repeated until the hook has been called.
      while (interruptHookCalls == 0 && std::chrono::steady_clock::now() < deadline) {
        pthread_kill(reader, SIGUSR1);
        std::this_thread::yield();
      }
      // The second condition keeps a failure from hanging the test: the read below has no limit,
      // so if the hook was not reached a message must still come to end it.
      if (c.answer == 0 || interruptHookCalls == 0)
        testkit::writeAll(server, encodeFrame(26001, 4, 7, withZero("after")));
    });
    SPMessRec record{};
    int16_t result = SPReadMessage(&record, -1);
    interrupter.join();
    EXPECT_GT(interruptHookCalls, 0) << c.answer;
    EXPECT_EQ(result, c.result) << c.answer;
    if (c.text) {
      ASSERT_NE(record.data, nullptr);
      EXPECT_STREQ(record.data->bytes, c.text);
    } else {
      EXPECT_EQ(sperrno, 1005);
    }
    EXPECT_EQ(isASession, 1) << "the connection stays usable";
    SMFree(record.data);
  }
  spWaitInterruptHook = nullptr;
  // Signal actions belong to the whole process and TearDown does not restore them, so the test
  // does.
  sigaction(SIGUSR1, &old, nullptr);
  ASSERT_TRUE(testkit::writeAll(server, encodeFrame(26001, 4, 7, withZero("late"))));
  SPMessRec record{};
  ASSERT_EQ(SPReadMessage(&record, testkit::Deadline), 0);
  EXPECT_STREQ(record.data->bytes, "late") << "the stream is in step";
  SMFree(record.data);
}

// The hook is given only a time-out, so the socket and the bytes still to be sent reach it through
// these variables, and the time-out it saw goes back through the third.
int splitServer = -1;
std::string splitRest;
int continuationTimeout = 0;
// Plays a broker whose message arrives in two parts: it writes the second part at the moment the
// client turns to waiting for it. The rest is cleared so that a second call would not send the
// same bytes again.
void sendRestOfHeader(int timeoutMs) {
  continuationTimeout = timeoutMs;
  testkit::writeAll(splitServer, splitRest);
  splitRest.clear();
}

TEST_F(TransportTest, HeaderSplitOverTwoReadsIsReadWholeWithTimeOutZero) {
  connect();
  std::string frame = encodeFrame(42201, 9, 7, withZero("0 10.0000 1"));
  ASSERT_TRUE(testkit::writeAll(server, frame.substr(0, 10)));
  splitServer = server;
  splitRest = frame.substr(10);
  spReadContinueHook = sendRestOfHeader; // the rest comes only once the client waits for it
  SPMessRec record{};
  ASSERT_EQ(SPReadMessage(&record, 0), 0);
  // The caller's time-out of 0 governs the start of a message only. Once the first ten bytes are
  // there, the client allows 2000 ms for the rest.
  EXPECT_EQ(continuationTimeout, 2000);
  EXPECT_EQ(record.kind, 42201);
  EXPECT_EQ(record.sender, 9);
  EXPECT_STREQ(record.data->bytes, "0 10.0000 1");
  SMFree(record.data);
}

// A peek waits for the rest of a message that has begun, wherever it is cut, and leaves the whole
// message for the read.
TEST_F(TransportTest, PeekWaitsForTheRestOfAMessageAndLeavesItInPlace) {
  connect();
  const std::string frame = encodeFrame(42201, 9, 7, withZero("0 10.0000 1"));
  // The header has 20 bytes, so a cut at 10 falls in its middle and a cut at 25 leaves five bytes
  // of data behind it.
  for (size_t cut : {size_t{10}, size_t{25}}) { // in the header, in the data
    SCOPED_TRACE(cut);
    ASSERT_TRUE(testkit::writeAll(server, frame.substr(0, cut)));
    splitServer = server;
    splitRest = frame.substr(cut);
    continuationTimeout = 0;
    spReadContinueHook = sendRestOfHeader;
    SPMessRec record{};
    ASSERT_EQ(SPPeekMessage(&record, 0), 0);
    spReadContinueHook = nullptr;
    EXPECT_EQ(continuationTimeout, 2000);
    EXPECT_EQ(record.kind, 42201);
    EXPECT_EQ(record.sender, 9);
    ASSERT_EQ(record.length, 12);
    // The text has 11 characters and was sent with its zero, hence length 12; the thirteenth byte
    // is the zero the client adds.
    EXPECT_EQ(std::string(record.data->bytes, 13), std::string("0 10.0000 1\0\0", 13));
    EXPECT_GE(hBuf->size, 12 + SPHeaderSize) << "the whole message went through hBuf";
    SMFree(record.data);
    // Time-out 0 is enough, because the peek waited for the whole message and took none of it.
    ASSERT_EQ(SPReadMessage(&record, 0), 0);
    EXPECT_STREQ(record.data->bytes, "0 10.0000 1");
    SMFree(record.data);
  }
}

TEST_F(TransportTest, PeekTimeOutInsideAMessageLeavesTheStreamInStep) {
  connect();
  const std::string frame = encodeFrame(26001, 4, 7, withZero("later"));
  ASSERT_TRUE(testkit::writeAll(server, frame.substr(0, 10)));
  SPMessRec record{};
  // No hook supplies the rest here. The result is 1005 and not the 1003 a read gives in the same
  // state, because the ten bytes are still in the socket and a later read starts at the header.
  EXPECT_EQ(SPPeekMessage(&record, 0), -1);
  EXPECT_EQ(sperrno, 1005);
  EXPECT_EQ(isASession, 1) << "nothing was taken from the stream";
  ASSERT_TRUE(testkit::writeAll(server, frame.substr(10)));
  ASSERT_EQ(SPReadMessage(&record, testkit::Deadline), 0);
  EXPECT_STREQ(record.data->bytes, "later");
  SMFree(record.data);
}

TEST_F(TransportTest, PeekAtAMessageCutByTheBrokersEndIsLostContact) {
  connect();
  // 22 bytes are the whole header and two of the three data bytes; after the close the third
  // cannot come.
  ASSERT_TRUE(testkit::writeAll(server, encodeFrame(26001, 4, 7, "abc").substr(0, 22)));
  close(server);
  SPMessRec record{};
  EXPECT_EQ(SPPeekMessage(&record, testkit::Deadline), -1);
  EXPECT_EQ(sperrno, 1003);
  EXPECT_EQ(isASession, 0);
  // The first call to notice the end reports 1003 and ends the session; calls after it find no
  // session and give 1001.
  EXPECT_EQ(SPMessIsOfType(), -1);
  EXPECT_EQ(sperrno, 1001);
}

// A message longer than a peek takes is left for the read; the kind is told all the same.
TEST_F(TransportTest, PeekLeavesALongMessageToTheRead) {
  connect();
  FreeLocalMessBuffer();
  const std::string fits(SPMaxPeekLength, 'p'), longer(SPMaxPeekLength + 1, 'q');
  ASSERT_TRUE(testkit::writeAll(server, encodeFrame(26001, 4, 7, fits)));
  SPMessRec record{};
  ASSERT_EQ(SPPeekMessage(&record, testkit::Deadline), 0);
  ASSERT_NE(hBuf, nullptr) << "a released hBuf is made again";
  // The buffer grows to hold the longest message a peek takes together with its header.
  EXPECT_EQ(hBuf->size, SPMaxPeekLength + SPHeaderSize);
  EXPECT_EQ(std::string(record.data->bytes, SPMaxPeekLength), fits);
  SMFree(record.data);
  // The peek left the message at the front of the stream; it has to be dropped before the next one
  // can be looked at.
  EXPECT_EQ(SPSkipMessage(), 0);
  // Written from a second thread, since a message this long may not fit into the socket's buffers
  // and the write would then wait for the client to read.
  std::thread writer([&] { testkit::writeAll(server, encodeFrame(3003, 5, 7, longer)); });
  ASSERT_TRUE(testkit::readableWithin(mySock, testkit::Deadline));
  EXPECT_EQ(SPMessIsOfType(), 3003);
  EXPECT_EQ(SPPeekMessage(&record, testkit::Deadline), -1);
  EXPECT_EQ(sperrno, 1014);
  // The peek fails with 1014 but still fills in kind and sender, so a caller can tell what is
  // waiting before it decides to read or skip it.
  EXPECT_EQ(record.kind, 3003);
  EXPECT_EQ(record.sender, 5);
  EXPECT_EQ(record.data, nullptr);
  EXPECT_EQ(isASession, 1);
  ASSERT_EQ(SPReadMessage(&record, testkit::Deadline), 0);
  writer.join();
  EXPECT_EQ(std::string(record.data->bytes, record.length), longer);
  SMFree(record.data);
}

TEST_F(TransportTest, TimeOutInsideAMessageCountsAsLostConnection) {
  connect();
  // Half a header and then nothing: the stream cannot be resumed in step.
  ASSERT_TRUE(testkit::writeAll(server, encodeFrame(26001, 4, 7, "x").substr(0, 10)));
  SPMessRec record{};
  EXPECT_EQ(SPReadMessage(&record, 0), -1);
  EXPECT_EQ(sperrno, 1003);
  EXPECT_EQ(isASession, 0);
}

TEST_F(TransportTest, ClosedBrokerIsLostContactAndLaterCallsAreNotConnected) {
  connect();
  close(server);
  SPMessRec record{};
  EXPECT_EQ(SPReadMessage(&record, testkit::Deadline), -1);
  EXPECT_EQ(sperrno, 1003);
  EXPECT_EQ(isASession, 0);
  EXPECT_GE(mySock, 0) << "the socket stays until the program connects or leaves again";
  EXPECT_EQ(SPSendMessage(26001, "x", 1, 5), -1);
  EXPECT_EQ(sperrno, 1001);
  // Leaving after a lost connection reports 1001, as there is no session to end, but it still
  // closes the socket that was kept until now.
  EXPECT_EQ(SPExitConnection(), -1);
  EXPECT_EQ(sperrno, 1001);
  EXPECT_EQ(mySock, -1);
}

TEST_F(TransportTest, ReadRefusesMoreThanOneMebibyte) {
  connect();
  ASSERT_TRUE(testkit::writeAll(server, testkit::oversizedHeader(26001, 4, 7)));
  SPMessRec record{};
  EXPECT_EQ(SPReadMessage(&record, testkit::Deadline), -1);
  EXPECT_EQ(sperrno, 1003);
  EXPECT_EQ(isASession, 0);
  EXPECT_EQ(record.data, nullptr);
}

TEST_F(TransportTest, ReadTakesExactlyOneMebibyte) {
  connect();
  std::string data(SPMaxMessageLength, 'm');
  std::thread writer([&] { testkit::writeAll(server, encodeFrame(26001, 4, 7, data)); });
  SPMessRec record{};
  // EXPECT and not ASSERT: an ASSERT would leave the function before the join, and destroying a
  // thread that is not joined ends the program.
  EXPECT_EQ(SPReadMessage(&record, testkit::Deadline), 0);
  writer.join();
  ASSERT_EQ(record.length, SPMaxMessageLength);
  EXPECT_EQ(record.data->bytes[SPMaxMessageLength], '\0');
  EXPECT_EQ(std::string(record.data->bytes, SPMaxMessageLength), data);
  SMFree(record.data);
}

TEST_F(TransportTest, SendRefusesMoreThanOneMebibyteAndWritesNothing) {
  connect();
  // Taken away first, so that the next frame on the server end can only come from the sends below.
  // That it is the one of full size shows that the refused message wrote nothing.
  ASSERT_TRUE(nextFrame()); // the announcement
  std::string big(SPMaxMessageLength + 1, 'b');
  EXPECT_EQ(SPSendMessage(26001, big.data(), static_cast<int32_t>(big.size()), 5), -1);
  EXPECT_EQ(sperrno, 1014);
  EXPECT_EQ(isASession, 1);
  std::optional<testkit::Frame> received;
  std::thread reader([&] { received = nextFrame(); });
  EXPECT_EQ(SPSendMessage(26001, big.data(), SPMaxMessageLength, 5), 0);
  reader.join();
  ASSERT_TRUE(received);
  EXPECT_EQ(received->length, SPMaxMessageLength);
  EXPECT_EQ(received->receiver, 5);
  EXPECT_EQ(received->sender, 7);
}

TEST_F(TransportTest, SendRules) {
  connect();
  ASSERT_TRUE(nextFrame());
  // A send needs a receiver above 0. Receiver 0 is what a broadcast carries on the wire, so it
  // must go through SPBroadcastMessage.
  EXPECT_EQ(SPSendMessage(26001, "x", 2, 0), -1);
  EXPECT_EQ(sperrno, 1009);
  EXPECT_EQ(SPSendMessage(26001, "x", 2, -4), -1);
  EXPECT_EQ(sperrno, 1009);
  ASSERT_EQ(SPBroadcastMessage(3003, nullptr, 0), 0);
  auto frame = nextFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->kind, 3003);
  EXPECT_EQ(frame->length, 0);
  EXPECT_EQ(frame->receiver, 0);
}

TEST_F(TransportTest, GoodbyeThenClose) {
  connect();
  ASSERT_TRUE(nextFrame());
  EXPECT_EQ(SPExitConnection(), 0);
  auto goodbye = nextFrame();
  ASSERT_TRUE(goodbye);
  // This 1003 is the message kind of the goodbye, not the sperrno value 1003 for lost contact.
  EXPECT_EQ(goodbye->kind, 1003);
  EXPECT_EQ(goodbye->length, 0);
  EXPECT_TRUE(testkit::sawEndOfStream(server));
  EXPECT_EQ(isASession, 0);
  EXPECT_EQ(SPExitConnection(), -1);
  EXPECT_EQ(sperrno, 1001);
}

TEST_F(TransportTest, ReleasedHeaderBufferDoesNotBreakTheConnection) {
  connect();
  ASSERT_TRUE(nextFrame());
  FreeLocalMessBuffer();
  EXPECT_EQ(hBuf, nullptr);
  // Both directions are tried after the release, since sending and reading must each manage
  // without the old buffer.
  ASSERT_EQ(SPSendMessage(26001, "x", 2, 5), 0);
  EXPECT_TRUE(nextFrame());
  ASSERT_TRUE(testkit::writeAll(server, encodeFrame(26001, 4, 7, withZero("y"))));
  SPMessRec record{};
  ASSERT_EQ(SPReadMessage(&record, testkit::Deadline), 0);
  EXPECT_STREQ(record.data->bytes, "y");
  SMFree(record.data);
}

TEST_F(TransportTest, SigpipeIsIgnoredOnceConnected) {
  connect();
  struct sigaction current {};
  sigaction(SIGPIPE, nullptr, &current);
  // By default, writing to a socket whose other end is closed would end the whole program through
  // SIGPIPE; when ignored, the write fails with an error instead.
  EXPECT_EQ(current.sa_handler, SIG_IGN);
}

// A signal that interrupts a send waiting for room goes to the send hook, which lets the send go
// on or ends it: with 1005 and the connection usable when none of the message had gone, with
// 1003 and the connection shut down when part of it had.
TEST_F(TransportTest, ASignalInASendThatWaitsGoesToTheSendHook) {
  connect();
  ASSERT_TRUE(nextFrame()); // the announcement
  struct sigaction action {
  }, old{};
  action.sa_handler = ignoreSignal; // without SA_RESTART, so that the send sees the signal
  ASSERT_EQ(sigaction(SIGUSR1, &action, &old), 0);
  spSendInterruptHook = interruptHook;
  const pthread_t sender = pthread_self();
  const std::string small(100, 'x'), big(SPMaxMessageLength, 'z');
  const struct {
    int answer;
    bool full; // the socket already full of small frames: none of the message goes
    int16_t result, code, session;
  } cases[] = {{0, false, 0, 0, 1}, {1, true, -1, 1005, 1}, {1, false, -1, 1003, 0}};
  // The cases need this order, as the last one ends the connection. A big message with nobody
  // reading stops partway: answer 0 lets it finish once the server reads, answer 1 gives 1003.
  // With the socket filled beforehand, not one byte of the small message goes, so answer 1 gives
  // 1005 and the session stays.
  for (const auto &c : cases) {
    interruptHookCalls = 0;
    interruptHookAnswer = c.answer;
    int queued = 0;
    // These frames go to the socket directly, past the client, with MSG_DONTWAIT so that the
    // filling stops when there is no room. `queued` counts them, because the server must read them
    // away later.
    const std::string frame = encodeFrame(26001, 7, 0, small);
    while (c.full && send(mySock, frame.data(), frame.size(), MSG_DONTWAIT) > 0) ++queued;
    // Signals go to the sender until one has reached the hook; the server reads the message
    // when the send goes on (or when no signal reached the hook by the deadline).
    std::optional<testkit::Frame> read;
    std::thread interrupter([&] {
      auto deadline =
          std::chrono::steady_clock::now() + std::chrono::milliseconds(testkit::Deadline);
      while (interruptHookCalls == 0 && std::chrono::steady_clock::now() < deadline) {
        pthread_kill(sender, SIGUSR1);
        std::this_thread::yield();
      }
      // For answer 1 the server reads nothing, so the send stays blocked until the hook ends it.
      // If the hook was not reached, reading lets the send finish and the test fail instead of
      // hanging.
      if (c.answer == 0 || interruptHookCalls == 0) read = nextFrame();
    });
    int16_t result = SPBroadcastMessage(26001, c.full ? small.data() : big.data(),
                                        static_cast<int32_t>(c.full ? small.size() : big.size()));
    interrupter.join();
    EXPECT_GT(interruptHookCalls, 0) << c.answer;
    EXPECT_EQ(result, c.result) << c.answer;
    EXPECT_EQ(isASession, c.session) << c.answer;
    if (c.result == 0) {
      ASSERT_TRUE(read);
      EXPECT_EQ(read->data, big) << "the message went whole";
      continue;
    }
    EXPECT_EQ(sperrno, c.code) << c.answer;
    if (c.session == 1) {
      // After the queued frames the very next one must be "after"; a byte of the interrupted
      // message in between would put the frames out of step.
      for (int i = 0; i < queued; ++i) ASSERT_TRUE(nextFrame());
      ASSERT_EQ(SPBroadcastMessage(26001, "after", 6), 0);
      auto after = nextFrame();
      ASSERT_TRUE(after);
      EXPECT_EQ(after->data, withZero("after")) << "the stream is in step";
    } else {
      EXPECT_TRUE(testkit::sawEndOfStream(server)) << "the broker sees the end";
    }
  }
  spSendInterruptHook = nullptr;
  sigaction(SIGUSR1, &old, nullptr);
}

TEST(SPDecodeErrorMessage, ReadsFourValues) {
  SMBuffer *data = SMAlloc(32);
  std::strcpy(data->bytes, "1009\n0\n0\n77\n");
  SPMessRec notice{1004, data, 13, 0, 0};
  // The start values differ from the expected ones, so a result that was not written shows.
  long first = 0, fourth = 0;
  short second = 1, third = 1;
  EXPECT_EQ(SPDecodeErrorMessage(&notice, &first, &second, &third, &fourth), 0);
  EXPECT_EQ(first, 1009);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(third, 0);
  EXPECT_EQ(fourth, 77);
  // Now the fourth value is missing. The length in `notice` is still 13 and a "7" of the old text
  // stands behind the new zero, so decoding must end at the zero to give -1 and 1100.
  std::strcpy(data->bytes, "1009\n0\n0\n");
  EXPECT_EQ(SPDecodeErrorMessage(&notice, &first, &second, &third, &fourth), -1);
  EXPECT_EQ(sperrno, 1100);
  SMFree(data);
}

} // namespace
