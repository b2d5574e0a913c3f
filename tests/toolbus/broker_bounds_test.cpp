// What misbehaving clients can do to the real broker: stall in the middle of frames, never read,
// say no hello, send bad frames in bulk, take all its file descriptors. The broker holds each to
// its bounds and goes on serving the others. Every wait ends on an event (a line the broker
// writes on standard error, a reply, the end of a connection); the test kit's deadline is only
// the upper bound.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "tests/toolbus/brokerfixture.h"

namespace {

using testkit::Pump;
using testkit::RawClient;
using Clock = std::chrono::steady_clock;

constexpr int32_t LargestFrame = 1 << 20;

// The header of a frame of the largest size and the first half of its data.
std::string halfOfTheLargestFrame(int32_t receiver) {
  std::string frame = testkit::encodeFrame(26001, 0, receiver, std::string(LargestFrame, 'h'));
  frame.resize(20 + LargestFrame / 2);
  return frame;
}

TEST_F(BrokerTest, ServesAWellBehavedClientWhileStalledAndNonReadingClientsAreConnected) {
  // Long timeouts, so that no one is disconnected while the broker's memory is measured.
  startBroker({"-frame-timeout", "600000", "-unread-timeout", "600000"});
  lib = SPInit(26000, "sim", nullptr);
  ASSERT_GT(lib, 0);
  RawClient peer = raw(27000), flooder = raw(27000);
  // 200 clients that send half of a frame of the largest size and then nothing more.
  std::vector<RawClient> stalled;
  std::vector<std::pair<int, std::string>> halves;
  for (int i = 0; i < 200; ++i) {
    stalled.push_back(raw(27000));
    halves.emplace_back(stalled.back().fd(), halfOfTheLargestFrame(lib));
  }
  Pump pump(std::move(halves));
  // Five clients that never read, each sent nearly as much as the broker keeps for a client
  // before its senders have to wait (1 MiB).
  std::vector<RawClient> deaf;
  for (int i = 0; i < 5; ++i) deaf.push_back(raw(18000));
  std::string message(32 * 1024, 'n');
  for (RawClient &d : deaf)
    for (int k = 0; k < 31; ++k) ASSERT_TRUE(flooder.send(26001, d.pid(), message));
  // The broker has handled all of that when it answers the flooder's next request.
  flooder.sendText(1103, 0, std::to_string(deaf[0].pid()));
  EXPECT_EQ(next(flooder), "1203 0 0 1");

  // The well-behaved pair is served.
  for (int i = 0; i < 100; ++i) {
    expectPassed(peer, "ping " + std::to_string(i));
    ASSERT_EQ(SPSendToPid(peer.pid(), 26001, "pong", 5), 0);
    ASSERT_EQ(next(peer), "26001 " + std::to_string(lib) + " pong");
  }
  for (const RawClient *c : {&stalled.front(), &stalled.back(), &deaf.front(), &deaf.back()}) {
    peer.sendText(1103, 0, std::to_string(c->pid()));
    EXPECT_EQ(next(peer), "1203 0 0 1") << "all of them are still connected";
  }

  // The bound: what the broker lets clients hold — every connection its input reserve (64 KiB),
  // the pool for large frames in progress (16 MiB), every client that does not read the output
  // bound and one frame of the largest size (2 MiB) — and 8 MiB for the program itself.
  const long connections = static_cast<long>(stalled.size() + deaf.size()) + 3;
  const long boundKb =
      connections * 64 + 16 * 1024 + static_cast<long>(deaf.size()) * 2 * 1024 + 8 * 1024;
  long peakKb = testkit::statusKb(broker->pid(), "VmHWM");
  long nowKb = testkit::statusKb(broker->pid(), "VmRSS");
  std::printf("[ memory   ] broker resident %ld kB, at most %ld kB so far; bound %ld kB\n", nowKb,
              peakKb, boundKb);
  RecordProperty("broker_peak_rss_kb", std::to_string(peakKb));
  ASSERT_GT(peakKb, 0);
#ifdef QRV_SANITIZED
  std::printf(
      "[ memory   ] not compared with the bound: the sanitizer's own memory counts in this "
      "build\n");
#else
  EXPECT_LT(peakKb, boundKb);
#endif
}

// More large frames at once than the pool has room for: they are admitted in turn and every one
// arrives whole.
TEST_F(BrokerTest, LargeFramesFromManyClientsAtOnceAllArrive) {
  startWithSimulator();
  std::vector<RawClient> senders;
  std::vector<std::pair<int, std::string>> frames;
  for (int i = 0; i < 24; ++i) {
    senders.push_back(raw(27000));
    std::string data(LargestFrame, static_cast<char>('a' + i));
    frames.emplace_back(senders.back().fd(), testkit::encodeFrame(26001, 0, lib, data));
  }
  Pump pump(std::move(frames));
  std::vector<int> from;
  for (size_t i = 0; i < senders.size(); ++i) {
    Read r = read();
    ASSERT_EQ(r.result, 0) << "after " << i << " frames, " << SPErrorString(sperrno);
    ASSERT_EQ(r.length, LargestFrame);
    auto sender = std::find_if(senders.begin(), senders.end(),
                               [&](const RawClient &c) { return c.pid() == r.sender; });
    ASSERT_NE(sender, senders.end());
    char fill = static_cast<char>('a' + (sender - senders.begin()));
    EXPECT_EQ(mess.data->bytes[0], fill);
    EXPECT_EQ(mess.data->bytes[LargestFrame - 1], fill);
    from.push_back(r.sender);
  }
  std::sort(from.begin(), from.end());
  EXPECT_EQ(std::unique(from.begin(), from.end()), from.end()) << "one from each";
}

// The lines the broker writes on standard error until `count` of them contain one of the texts.
std::vector<std::string> linesWith(testkit::BrokerProcess &broker,
                                   const std::vector<std::string> &texts, size_t count) {
  std::vector<std::string> found;
  while (found.size() < count) {
    auto line = broker.process().readErrorLine();
    if (!line) break;
    for (const std::string &text : texts)
      if (line->find(text) != std::string::npos) found.push_back(text);
  }
  std::sort(found.begin(), found.end());
  return found;
}

TEST_F(BrokerTest, ConnectionsWithoutHelloOrWithAStalledFrameEndAfterTheFrameTimeout) {
  startBroker({"-frame-timeout", "200"}, true);
  lib = SPInit(26000, "sim", nullptr);
  ASSERT_GT(lib, 0);
  RawClient idle = raw(27000), small = raw(27000), large = raw(27000), deaf = raw(18000), silent;
  ASSERT_TRUE(silent.connectUnix(broker->socketPath()));
  // A client that says its goodbye with more sent to it than its socket takes, and reads none.
  std::string text(60 * 1024, 'd');
  for (int i = 0; i < 10; ++i)
    ASSERT_EQ(SPSendToPid(deaf.pid(), 26001, text.c_str(), static_cast<int>(text.size() + 1)), 0);
  ASSERT_TRUE(deaf.send(1003, 0, ""));
  ASSERT_TRUE(testkit::writeAll(small.fd(),
                                testkit::encodeFrame(26001, 0, lib, "0123456789").substr(0, 25)));
  ASSERT_TRUE(testkit::writeAll(large.fd(), halfOfTheLargestFrame(lib)));
  for (RawClient *gone : {&silent, &small, &large})
    EXPECT_TRUE(testkit::sawEndOfStream(gone->fd()));
  // One line each, naming the client, or the process whose connection said no hello.
  const std::string noHello = "qrvbroker: the connection of process " + std::to_string(getpid()) +
                              " said no hello within 200 ms; closed";
  auto stalled = [](const RawClient &client) {
    return "qrvbroker: client " + std::to_string(client.pid()) +
           " sent no complete frame within 200 ms; disconnected";
  };
  const std::string notTaken = "qrvbroker: client " + std::to_string(deaf.pid()) +
                               " did not take its last messages within 200 ms; closed";
  std::vector<std::string> lines{noHello, stalled(small), stalled(large), notTaken};
  EXPECT_EQ(linesWith(*broker, lines, 4), (std::sort(lines.begin(), lines.end()), lines));
  EXPECT_TRUE(testkit::sawEndOfStream(deaf.fd()));
  // Clients with nothing begun stay, however long they are idle; these two were idle for longer
  // than the timeout.
  expectPassed(idle, "still here");
  ASSERT_EQ(SPSendToPid(idle.pid(), 26001, "and you", 8), 0);
  EXPECT_EQ(next(idle), "26001 " + std::to_string(lib) + " and you");
}

// A client that stays over the output bound (1 MiB) for the unread timeout is disconnected:
// one that does not read what others send it, and one that does not read the replies to its own
// requests. Those that wait for it to read go on.
TEST_F(BrokerTest, ClientsThatDoNotReadTheirMessagesAreDisconnected) {
  const struct {
    const char *what;
    bool ownReplies;
  } cases[] = {{"messages from another client", false}, {"replies to its own requests", true}};
  for (const auto &c : cases) {
    startBroker({"-unread-timeout", "200"}, true);
    lib = SPInit(26000, "sim", nullptr);
    ASSERT_GT(lib, 0);
    RawClient sender = raw(27000), deaf = raw(18000), asker = raw(26000);
    std::string flood;
    if (c.ownReplies) {
      // 1.6 MiB of answers to "is the simulator alive?".
      for (int k = 0; k < 70000; ++k)
        flood += testkit::encodeFrame(1103, deaf.pid(), 0, testkit::withZero(std::to_string(lib)));
    } else {
      for (int k = 0; k < 48; ++k)
        flood += testkit::encodeFrame(26001, sender.pid(), deaf.pid(), std::string(32 * 1024, 'u'));
    }
    Pump pump({{c.ownReplies ? deaf.fd() : sender.fd(), flood}});
    EXPECT_TRUE(broker->errorLineWith("bytes unread for 200 ms; disconnected")) << c.what;
    EXPECT_TRUE(testkit::sawEndOfStream(deaf.fd())) << c.what;
    asker.sendText(1103, 0, std::to_string(deaf.pid()));
    EXPECT_EQ(next(asker), "1203 0 0 0") << c.what;
    ASSERT_TRUE(pump.finished()) << "the rest of the flood is taken once the receiver is gone";
    RawClient &other = c.ownReplies ? asker : sender;
    expectPassed(other, "the others are still served");
    SPExit();
    broker.reset();
  }
}

// Lines about bad frames are limited to ten per log interval; the count of those left out follows
// when the interval is over: many in several intervals, or the one beyond the ten (said in the
// singular), all sent at once.
TEST_F(BrokerTest, LinesAboutBadFramesAreRateLimited) {
  const struct { int frames, intervalMs; } cases[] = {{1000, 500}, {11, 2000}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.frames) + " frames");
    const std::string interval = std::to_string(c.intervalMs);
    startBroker({"-log-interval", interval}, true);
    RawClient early;
    ASSERT_TRUE(early.connectUnix(broker->socketPath()));
    std::string frames;
    for (int i = 0; i < c.frames; ++i)
      frames += testkit::encodeFrame(26001, 0, 0, testkit::withZero("x"));
    ASSERT_TRUE(testkit::writeAll(early.fd(), frames));
    for (int i = 0; i < c.frames; ++i)
      ASSERT_EQ(next(early), "1004 0 1010\n0\n0\n26001\n") << "every one is answered";
    // The log has a few of them and then the count of the others.
    const std::string notice = "qrvbroker: the connection of process " + std::to_string(getpid()) +
                               ": Tool is in unconnected mode in broker (26001)";
    long shown = 0, omitted = 0;
    std::vector<long> counts;
    while (shown + omitted < c.frames) {
      auto line = broker->process().readErrorLine();
      ASSERT_TRUE(line) << shown << " shown, " << omitted << " left out";
      long n = 0;
      if (*line == notice) {
        ++shown;
      } else if (std::sscanf(line->c_str(), "qrvbroker: %ld more such line", &n) == 1) {
        EXPECT_EQ(*line, "qrvbroker: " + std::to_string(n) + " more such line" +
                             (n == 1 ? "" : "s") + " not shown (in " + interval + " ms)");
        omitted += n;
        counts.push_back(n);
      } else {
        ADD_FAILURE() << *line;
      }
    }
    EXPECT_EQ(shown + omitted, c.frames);
    EXPECT_LE(shown, 20) << "ten in each interval";
    if (c.frames == 11) {
      EXPECT_EQ(counts, std::vector<long>{1});
    }
    broker.reset();
  }
}

TEST_F(BrokerTest, OutOfDescriptorsTheBrokerBacksOffAndKeepsServing) {
  constexpr int BackoffMs = 20, IntervalMs = 500;
  startBroker(
      {"-accept-backoff", std::to_string(BackoffMs), "-log-interval", std::to_string(IntervalMs)},
      true);
  pid_t pid = broker->pid();
  // Room for three more connections above the highest descriptor, and any free below it.
  std::vector<int> fds = testkit::openDescriptors(pid);
  int highest = *std::max_element(fds.begin(), fds.end());
  rlimit limit{static_cast<rlim_t>(highest + 1 + 3), static_cast<rlim_t>(highest + 1 + 3)};
  ASSERT_EQ(prlimit(pid, RLIMIT_NOFILE, &limit, nullptr), 0);
  size_t room = 3 + static_cast<size_t>(highest + 1) - fds.size();
  std::vector<RawClient> served;
  for (size_t i = 0; i < room; ++i) served.push_back(raw(27000));
  ASSERT_GE(served.size(), 2u);
  RawClient waiting[2];
  for (RawClient &w : waiting) {
    ASSERT_TRUE(w.connectUnix(broker->socketPath()));
    ASSERT_TRUE(w.sendText(1111, 0, "27000 /test/waiting"));
  }
  auto first = broker->errorLineWith("cannot accept a client");
  ASSERT_TRUE(first);
  EXPECT_NE(first->find("Too many open files"), std::string::npos) << *first;
  auto start = Clock::now();
  long startTicks = testkit::cpuTicks(pid);

  // The clients it has are served meanwhile.
  ASSERT_TRUE(served[0].sendText(26001, served[1].pid(), "meanwhile"));
  EXPECT_EQ(next(served[1]), "26001 " + std::to_string(served[0].pid()) + " meanwhile");

  // It tries again once a back-off time has passed, not at once: the count of the lines left out
  // in one log interval is the count of its attempts.
  auto summary = broker->errorLineWith("more such lines not shown");
  ASSERT_TRUE(summary);
  double elapsedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  double cpuMs = static_cast<double>(testkit::cpuTicks(pid) - startTicks) * 1000.0 /
                 static_cast<double>(sysconf(_SC_CLK_TCK));
  long attempts = 0;
  ASSERT_EQ(std::sscanf(summary->c_str(), "qrvbroker: %ld", &attempts), 1) << *summary;
  EXPECT_GE(attempts, 1) << "it tries again";
  EXPECT_LE(attempts, IntervalMs / BackoffMs + 1) << "it tries again at once";
  EXPECT_LT(cpuMs, elapsedMs / 2) << "it spins: " << cpuMs << " ms of CPU in " << elapsedMs
                                  << " ms";

  // A client that leaves frees a descriptor, and a waiting client is let in.
  served.pop_back();
  pollfd p[2] = {{waiting[0].fd(), POLLIN, 0}, {waiting[1].fd(), POLLIN, 0}};
  ASSERT_EQ(poll(p, 2, testkit::Deadline), 1);
  auto reply = (p[0].revents ? waiting[0] : waiting[1]).receive();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->kind, 1211);
  EXPECT_EQ(reply->text().rfind("0 ", 0), 0u) << reply->text();
}

} // namespace
