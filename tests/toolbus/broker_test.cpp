// End to end against the real qrvbroker: the library client, raw protocol clients and the test
// peers, each registered with a broker that runs in a private directory.
#include <algorithm>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "tests/support/refused.h"
#include "tests/toolbus/brokerfixture.h"

namespace {

using testkit::Pump;
using testkit::RawClient;

TEST_F(BrokerTest, RegistersClientsWithDistinctPids) {
  startWithSimulator();
  EXPECT_EQ(spPostPid, broker->pid());
  EXPECT_STRNE(spVersion, "");
  RawClient a = raw(18000), b = raw(18000);
  EXPECT_NE(a.pid(), lib);
  EXPECT_NE(a.pid(), b.pid());
  a.sendText(1104, 0, "18000");
  EXPECT_EQ(next(a), "1204 0 0 2 " + std::to_string(a.pid()) + " " + std::to_string(b.pid()));
  a.send(1104, 0, "26000"); // the query as SPSendToTool sends it, without a zero
  EXPECT_EQ(next(a), "1204 0 0 1 " + std::to_string(lib));
  a.sendText(1104, 0, "5000");
  EXPECT_EQ(next(a), "1204 0 0 0");
}

TEST_F(BrokerTest, AddressedMessagesArriveInOrderFromTheRealSender) {
  startWithSimulator();
  RawClient a = raw(27000);
  for (int i = 0; i < 200; ++i)
    ASSERT_TRUE(a.send(26001, lib, testkit::withZero("m" + std::to_string(i)), 4242));
  for (int i = 0; i < 200; ++i) {
    Read r = read();
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.sender, a.pid()) << "the broker sets the sender";
    EXPECT_EQ(r.kind, 26001);
    ASSERT_EQ(r.text, "m" + std::to_string(i));
  }
}

TEST_F(BrokerTest, BroadcastReachesEveryOtherClient) {
  startWithSimulator();
  RawClient a = raw(27000), b = raw(18000);
  ASSERT_EQ(SPBroadcast(26001, "Sig 0 0 1 2 5", 14), 0);
  for (RawClient *client : {&a, &b}) {
    auto frame = client->receive();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->kind, 26001);
    EXPECT_EQ(frame->sender, lib);
    EXPECT_EQ(frame->receiver, 0);
    EXPECT_EQ(frame->text(), "Sig 0 0 1 2 5");
  }
  // The sender does not get its own broadcast: the next thing it reads is a's marker.
  expectPassed(a, "marker");
}

// Stops the broker (SIGSTOP) while it waits for its next events, and returns once it is stopped;
// resume() lets it run on. What comes meanwhile is what it finds when it runs on, in the order it
// came (its wait has taken stock of everything before).
class Stopped {
 public:
  explicit Stopped(testkit::BrokerProcess &broker)
      : process_(broker.process()), pid_(broker.pid()) {
    if (!testkit::until([&] { return testkit::sleepsInEpollWait(pid_); })) return;
    process_.signal(SIGSTOP);
    siginfo_t info{};
    // WNOWAIT: an end is left for the fixture to collect.
    stopped_ = waitid(P_PID, static_cast<id_t>(pid_), &info, WSTOPPED | WEXITED | WNOWAIT) == 0 &&
               info.si_code == CLD_STOPPED;
  }
  ~Stopped() { resume(); }
  bool ok() const { return stopped_; }
  void resume() {
    if (running_) return;
    running_ = true;
    process_.signal(SIGCONT);
  }

 private:
  testkit::Process &process_;
  pid_t pid_;
  bool stopped_ = false;
  bool running_ = false;
};

// A client that connected and said hello before a registered peer broadcast gets the broadcast,
// in whatever order the broker learns of the two: the broker is stopped while the client says
// its hello (the oldest revision's, which awaits no reply, or the hello that is answered) and the
// peer broadcasts, and then let run. The client has connected meanwhile, or it began its hello
// before (the broker has its connection and the first bytes, and the peer's broadcast before the
// rest of the hello is what the broker learns of first).
TEST_F(BrokerTest, AClientThatSaidHelloBeforeABroadcastGetsIt) {
  startBroker();
  RawClient peer = raw(26000);
  const std::string alive = "1203 0 0 1";
  auto askAlive = [&](RawClient &client) {
    return client.sendText(1103, 0, std::to_string(peer.pid())) ? next(client) : "(not sent)";
  };
  const struct {
    const char *what;
    bool oldHello, begunBefore;
  } cases[] = {
      {"connects and says the oldest hello", true, false},
      {"connects and says hello", false, false},
      {"completes the oldest hello begun before", true, true},
      {"completes a hello begun before", false, true},
  };
  int32_t claimed = 70000; // the pids that the oldest hellos keep
  for (const auto &c : cases) {
    for (int round = 0; round < 10; ++round) {
      SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
      std::string hello =
          c.oldHello ? testkit::encodeFrame(1002, ++claimed, 0, testkit::withZero("27000 /arrival"))
                     : testkit::encodeFrame(1111, 0, 0, testkit::withZero("27000 /arrival"));
      const size_t begun = c.begunBefore ? 7 : 0;
      RawClient arrival;
      {
        std::unique_ptr<Stopped> stopped;
        if (!c.begunBefore) {
          // Stopped while it waits for its next events: the peer's request is answered.
          ASSERT_EQ(askAlive(peer), alive);
          stopped = std::make_unique<Stopped>(*broker);
          ASSERT_TRUE(stopped->ok());
        }
        ASSERT_TRUE(arrival.connectUnix(broker->socketPath()));
        if (c.begunBefore) {
          ASSERT_TRUE(testkit::writeAll(arrival.fd(), hello.substr(0, begun)));
          // Both were there before each request: once the broker has answered two, it has the
          // connection and has read its first bytes.
          for (int i = 0; i < 2; ++i) ASSERT_EQ(askAlive(peer), alive);
          stopped = std::make_unique<Stopped>(*broker);
          ASSERT_TRUE(stopped->ok());
          ASSERT_TRUE(peer.sendText(26001, 0, "before"));
        }
        ASSERT_TRUE(testkit::writeAll(arrival.fd(), hello.substr(begun)));
        ASSERT_TRUE(peer.sendText(26001, 0, "after"));
      }
      // Once the peer's request after its broadcast is answered, the broker has handled the
      // broadcast; the marker after it ends what the client gets.
      ASSERT_EQ(askAlive(peer), alive);
      ASSERT_TRUE(peer.sendText(26001, 0, "marker"));
      if (!c.oldHello) {
        EXPECT_EQ(next(arrival).substr(0, 9), "1211 0 0 ");
      }
      const std::string from = "26001 " + std::to_string(peer.pid()) + " ";
      std::vector<std::string> got;
      for (std::string frame = next(arrival); frame != "(nothing)"; frame = next(arrival)) {
        // The broadcast sent before its hello was complete may come too, or not.
        if (frame != from + "before") got.push_back(frame);
        if (frame == from + "marker") break;
      }
      ASSERT_EQ(got, (std::vector<std::string>{from + "after", from + "marker"}));
    }
  }
  // Two new clients say hello, one after the other, and then each broadcasts: each hello came
  // before both broadcasts, though the broker reads each client's hello and broadcast at once.
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("two new clients, round " + std::to_string(round));
    RawClient clients[2];
    int32_t pids[2] = {++claimed, ++claimed};
    {
      Stopped stopped(*broker);
      ASSERT_TRUE(stopped.ok());
      for (RawClient &client : clients) ASSERT_TRUE(client.connectUnix(broker->socketPath()));
      for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(testkit::writeAll(
            clients[i].fd(),
            testkit::encodeFrame(1002, pids[i], 0, testkit::withZero("27000 /test/new"))));
      for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(clients[i].send(26001, 0, testkit::withZero("from a new client"), pids[i]));
    }
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(next(clients[i]), "26001 " + std::to_string(pids[1 - i]) + " from a new client")
          << i;
  }
}

// The arrivals of a stopped round whose hellos came before the round's broadcasts get them all:
// 300 new clients, a third over TCP (the secret and the hello written at once, and held by the
// kernel before the broadcast is sent), the others over the socket with the hello that is
// answered or the oldest one; and a new client behind a full list of events, 100 clients that
// broadcast. The broadcasters' connections have input before the arrivals come (an announcement,
// which the broker takes without a word), so the broker finds them first in its round.
TEST_F(BrokerTest, TheArrivalsOfARoundGetItsBroadcastsWhenTheirHellosCameFirst) {
  const struct {
    const char *what;
    int arrivals, broadcasters;
    bool tcp; // a third of the arrivals
  } cases[] = {
      {"300 new clients, a third over TCP", 300, 1, true},
      {"a new client behind a full list of events", 1, 100, false},
  };
  int32_t claimed = 80000; // the pids that the oldest hellos keep
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    startBroker({"-port", "0"}, true);
    const std::string secret = testkit::brokerSecret(dir.path(), broker->port());
    std::vector<RawClient> broadcasters;
    for (int i = 0; i < c.broadcasters; ++i) broadcasters.push_back(raw(26000));
    std::vector<RawClient> arrivals(static_cast<size_t>(c.arrivals));
    auto overTcp = [&](size_t i) { return c.tcp && i % 3 == 2; };
    auto oldHello = [&](size_t i) { return !overTcp(i) && i % 2 == 1; };
    std::vector<std::string> expected;
    {
      Stopped stopped(*broker);
      ASSERT_TRUE(stopped.ok());
      for (RawClient &b : broadcasters) ASSERT_TRUE(b.sendText(1005, 0, "26000 /test/raw"));
      std::map<int, long> tcpSent; // the bytes written on each TCP arrival, by its port
      for (size_t i = 0; i < arrivals.size(); ++i) {
        RawClient &a = arrivals[i];
        std::string bytes =
            oldHello(i) ? testkit::encodeFrame(1002, ++claimed, 0, testkit::withZero("27000 /new"))
                        : testkit::encodeFrame(1111, 0, 0, testkit::withZero("27000 /new"));
        if (overTcp(i)) {
          ASSERT_TRUE(a.connectTcp(broker->port()));
          bytes = testkit::encodeFrame(1110, 0, 0, testkit::withZero(secret)) + bytes;
          sockaddr_in local{};
          socklen_t length = sizeof local;
          ASSERT_EQ(getsockname(a.fd(), reinterpret_cast<sockaddr *>(&local), &length), 0);
          tcpSent[ntohs(local.sin_port)] = static_cast<long>(bytes.size());
        } else {
          ASSERT_TRUE(a.connectUnix(broker->socketPath()));
        }
        ASSERT_TRUE(testkit::writeAll(a.fd(), bytes));
      }
      // A write on the socket is in the broker's end once it returns; over TCP the kernel passes
      // the bytes on in its own time: the broadcasts are sent once it holds every TCP hello in
      // the broker's end (all of them seen in one look at its table).
      std::string missing;
      ASSERT_TRUE(testkit::until([&] {
        std::map<int, long> held = testkit::tcpUnreadBytes(broker->port());
        missing.clear();
        for (const auto &[port, sent] : tcpSent) {
          auto at = held.find(port);
          if (at == held.end() || at->second != sent)
            missing += " " + std::to_string(port) + " (" +
                       (at == held.end() ? "no connection" : std::to_string(at->second)) + " of " +
                       std::to_string(sent) + " bytes)";
        }
        return missing.empty();
      })) << "the kernel did not hold the hellos of the TCP arrivals from the ports"
          << missing;
      for (RawClient &b : broadcasters) {
        ASSERT_TRUE(b.sendText(26001, 0, "from " + std::to_string(b.pid())));
        expected.push_back("26001 " + std::to_string(b.pid()) + " from " + std::to_string(b.pid()));
      }
    }
    std::sort(expected.begin(), expected.end());
    for (size_t i = 0; i < arrivals.size(); ++i) {
      if (overTcp(i)) {
        ASSERT_EQ(next(arrivals[i]), "1210 0 0") << i;
      }
      if (!oldHello(i)) {
        ASSERT_EQ(next(arrivals[i]).substr(0, 9), "1211 0 0 ") << i;
      }
      std::vector<std::string> got;
      for (std::string frame; got.size() < expected.size() && frame != "(nothing)";)
        got.push_back(frame = next(arrivals[i]));
      std::sort(got.begin(), got.end());
      ASSERT_EQ(got, expected) << "arrival " << i;
    }
    EXPECT_EQ(faultsBeforeTheEnd(*broker), std::vector<std::string>{});
  }
}

// Connections that end in a stopped round, more than a list of events holds (64): the broker
// takes each once and serves on. They come in the round (accepted with the others that wait) or
// were taken before it (the broker answered a request sent after they connected); behind them an
// arrival says hello before a peer's broadcast, which it gets. Then the broker waits for its next
// events again (it does not go round its arrivals for ever), a later hello is answered, and
// nothing is said: each ended between frames, as a look whether a broker is there does.
TEST_F(BrokerTest, ConnectionsThatEndInARoundHoldUpNeitherTheBrokerNorTheArrivalsBehindThem) {
  const struct {
    const char *what;
    bool takenBefore;
  } cases[] = {
      {"100 connections come and end in the round", false},
      {"100 connections taken before end in the round", true},
  };
  for (const auto &c : cases) {
    for (int round = 0; round < 5; ++round) {
      SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
      startBroker({}, true);
      RawClient peer = raw(26000);
      std::vector<RawClient> ending(100);
      auto connectAll = [&] {
        for (RawClient &e : ending) ASSERT_TRUE(e.connectUnix(broker->socketPath()));
      };
      if (c.takenBefore) {
        connectAll();
        // Once the broker has answered a request sent after they connected, it has taken them.
        ASSERT_TRUE(peer.sendText(1103, 0, std::to_string(peer.pid())));
        ASSERT_EQ(next(peer), "1203 0 0 1");
      }
      RawClient arrival;
      {
        Stopped stopped(*broker);
        ASSERT_TRUE(stopped.ok());
        // The peer's connection has input before the others: the broker reads it first.
        ASSERT_TRUE(peer.sendText(1005, 0, "26000 /test/raw"));
        if (!c.takenBefore) connectAll();
        ending.clear();
        ASSERT_TRUE(arrival.connectUnix(broker->socketPath()));
        ASSERT_TRUE(testkit::writeAll(
            arrival.fd(), testkit::encodeFrame(1111, 0, 0, testkit::withZero("27000 /arrival"))));
        ASSERT_TRUE(peer.sendText(26001, 0, "after the hello"));
      }
      ASSERT_EQ(next(arrival).substr(0, 9), "1211 0 0 ");
      EXPECT_EQ(next(arrival), "26001 " + std::to_string(peer.pid()) + " after the hello");
      RawClient later;
      ASSERT_TRUE(later.connectUnix(broker->socketPath()));
      ASSERT_GT(later.hello(27000), 0) << "a hello after the round is not answered";
      EXPECT_TRUE(testkit::until([&] { return testkit::sleepsInEpollWait(broker->pid()); }))
          << "the broker does not wait for its next events";
      EXPECT_EQ(faultsBeforeTheEnd(*broker), std::vector<std::string>{});
    }
  }
}

// One arrival's hello with frames behind it, more than the broker reads at once (64 KiB), and a
// second arrival's hello, written before those frames: both come in a stopped round, the first
// connected first. The second gets every one of the first's broadcasts, in order: the first is
// read up to its hello, the second greeted, and only then are the first's frames handled. The
// frames are many small ones or two larger than a read each; the socket takes what it holds
// while the broker is stopped (more than a read), the rest as the broker reads.
TEST_F(BrokerTest, AnArrivalsFramesBeyondAReadReachTheArrivalWhoseHelloCameBeforeThem) {
  startBroker({}, true);
  const struct {
    const char *what;
    int frames;
    size_t size;
  } cases[] = {
      {"40 frames of 3,000 bytes", 40, 3000},
      {"2 frames of 100,000 bytes", 2, 100000},
  };
  int32_t claimed = 85000; // the pids that the oldest hellos keep
  for (const auto &c : cases) {
    for (int round = 0; round < 5; ++round) {
      SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
      const int32_t pid = ++claimed;
      std::string bytes = testkit::encodeFrame(1002, pid, 0, testkit::withZero("27000 /burst"));
      const size_t hello = bytes.size();
      std::vector<std::string> texts;
      for (int k = 0; k < c.frames; ++k) {
        texts.push_back(std::to_string(k) + std::string(c.size, 'b'));
        bytes += testkit::encodeFrame(26001, pid, 0, testkit::withZero(texts.back()));
      }
      RawClient first, second;
      std::optional<Pump> rest;
      {
        Stopped stopped(*broker);
        ASSERT_TRUE(stopped.ok());
        ASSERT_TRUE(first.connectUnix(broker->socketPath()));
        ASSERT_TRUE(second.connectUnix(broker->socketPath()));
        ASSERT_TRUE(testkit::writeAll(
            second.fd(), testkit::encodeFrame(1111, 0, 0, testkit::withZero("27000 /second"))));
        size_t written = 0;
        while (written < bytes.size()) {
          ssize_t n = send(first.fd(), bytes.data() + written, bytes.size() - written,
                           MSG_DONTWAIT | MSG_NOSIGNAL);
          if (n <= 0) break;
          written += static_cast<size_t>(n);
        }
        ASSERT_GT(written, hello + 64 * 1024)
            << "the socket took less than a read behind the hello";
        rest.emplace(std::vector<std::pair<int, std::string>>{{first.fd(), bytes.substr(written)}});
      }
      ASSERT_TRUE(rest->finished());
      ASSERT_EQ(next(second).substr(0, 9), "1211 0 0 ");
      for (const std::string &text : texts) {
        auto frame = second.receive();
        ASSERT_TRUE(frame) << "a broadcast did not come";
        ASSERT_EQ(frame->kind, 26001);
        ASSERT_EQ(frame->sender, pid);
        ASSERT_EQ(frame->text(), text);
      }
    }
  }
  EXPECT_EQ(faultsBeforeTheEnd(*broker), std::vector<std::string>{});
}

// What a peer asks about the clients, and a message it addresses to an arrival, read in a stopped
// round after the arrival's hello (the oldest one, which keeps the pid it names): the arrival is
// known. The peer's connection has input before the arrival comes (an announcement), so the
// broker reads the peer first and must greet the arrival before it answers or delivers.
TEST_F(BrokerTest, RequestsAndMessagesAfterAnArrivalsHelloInItsRoundFindTheArrival) {
  startBroker({}, true);
  RawClient peer = raw(26000);
  const std::string alive = "1203 0 0 1";
  const struct {
    const char *what;
    std::function<bool(int32_t pid, int type)> send; // the peer's frames about the arrival
    std::function<std::string(int32_t pid)> answer;  // what the peer gets next
    bool delivered;                                  // the arrival gets the peer's message
  } cases[] = {
      {"1103: is it alive",
       [&](int32_t pid, int) { return peer.sendText(1103, 0, std::to_string(pid)); },
       [&](int32_t) { return alive; }, false},
      {"1104: the pids of its type",
       [&](int32_t, int type) { return peer.sendText(1104, 0, std::to_string(type)); },
       [&](int32_t pid) { return "1204 0 0 1 " + std::to_string(pid); }, false},
      // The request after the message shows whether the message met a notice instead.
      {"a message addressed to it",
       [&](int32_t pid, int) {
         return peer.sendText(26001, pid, "to the arrival") &&
                peer.sendText(1103, 0, std::to_string(pid));
       },
       [&](int32_t) { return alive; }, true},
  };
  int32_t claimed = 87000; // the pids that the oldest hellos keep
  int type = 30000;        // a tool type of its own for each arrival
  for (const auto &c : cases) {
    for (int round = 0; round < 10; ++round) {
      SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
      const int32_t pid = ++claimed;
      ++type;
      RawClient arrival;
      {
        Stopped stopped(*broker);
        ASSERT_TRUE(stopped.ok());
        ASSERT_TRUE(peer.sendText(1005, 0, "26000 /test/raw"));
        ASSERT_TRUE(arrival.connectUnix(broker->socketPath()));
        ASSERT_TRUE(testkit::writeAll(
            arrival.fd(),
            testkit::encodeFrame(1002, pid, 0, testkit::withZero(std::to_string(type) + " /new"))));
        ASSERT_TRUE(c.send(pid, type));
      }
      ASSERT_EQ(next(peer), c.answer(pid));
      if (c.delivered) {
        EXPECT_EQ(next(arrival), "26001 " + std::to_string(peer.pid()) + " to the arrival");
      }
    }
  }
  EXPECT_EQ(faultsBeforeTheEnd(*broker), std::vector<std::string>{});
}

// Holds the broker as its tracer, stopped, from construction to destruction, and lets it run on
// to a point of its system calls; it runs on freely once this is gone.
class Traced {
 public:
  explicit Traced(pid_t pid) : pid_(pid) {
    if (ptrace(PTRACE_SEIZE, pid, nullptr, reinterpret_cast<void *>(long{PTRACE_O_TRACESYSGOOD})) !=
        0) {
      refused_ = errno == EPERM;
      return;
    }
    seized_ = true;
    int status = 0;
    stopped_ = ptrace(PTRACE_INTERRUPT, pid, nullptr, nullptr) == 0 &&
               waitpid(pid, &status, 0) == pid && WIFSTOPPED(status);
  }
  ~Traced() {
    if (!seized_) return;
    int status = 0;
    if (!stopped_ && ptrace(PTRACE_INTERRUPT, pid_, nullptr, nullptr) == 0)
      waitpid(pid_, &status, 0);
    ptrace(PTRACE_DETACH, pid_, nullptr, nullptr);
  }
  bool ok() const { return stopped_; }
  // The machine's policy refuses a tracer here (a container's seccomp profile, Yama).
  bool refused() const { return refused_; }
  // Lets it run until a call of epoll_wait without a timeout (a greeting's look at its arrivals)
  // returns ready ones, and holds it there; false at the deadline.
  bool untilAGreetingFindsArrivals() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(testkit::Deadline);
    long number = -1;
    unsigned long long timeout = 1;
    long signal = 0; // a signal that stopped it, passed on
    while (std::chrono::steady_clock::now() < deadline) {
      stopped_ = false;
      if (ptrace(PTRACE_SYSCALL, pid_, nullptr, reinterpret_cast<void *>(signal)) != 0)
        return false;
      int status = 0;
      if (waitpid(pid_, &status, 0) != pid_ || !WIFSTOPPED(status)) return false;
      stopped_ = true;
      signal = 0;
      if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
        if (status >> 16 == 0) signal = WSTOPSIG(status);
        continue;
      }
      __ptrace_syscall_info info{};
      if (ptrace(PTRACE_GET_SYSCALL_INFO, pid_, reinterpret_cast<void *>(sizeof info), &info) <= 0)
        return false;
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
        number = static_cast<long>(info.entry.nr);
        timeout = info.entry.args[3];
      } else if (info.op == PTRACE_SYSCALL_INFO_EXIT &&
                 (number == SYS_epoll_wait || number == SYS_epoll_pwait) && timeout == 0 &&
                 info.exit.rval > 0) {
        return true;
      }
    }
    return false;
  }

 private:
  pid_t pid_;
  bool seized_ = false;
  bool stopped_ = false;
  bool refused_ = false;
};

// A hello that comes while the broker greets, before a broadcast that the greeting reads behind
// another arrival's hello: the broadcast reaches it too. A tracer holds the broker where a
// greeting has found the first arrival's hello ready and not read it yet; then the second says
// its hello and the first broadcasts, and the broker goes on. It reads the first's hello and
// broadcast at once; the second was not among the ready ones that greeting found, and is greeted
// before the broadcast is delivered. Both connected before (the broker has taken them).
TEST_F(BrokerTest, AHelloThatComesWhileTheBrokerGreetsGetsTheBroadcastThatGreetingReads) {
  startBroker({}, true);
  RawClient peer = raw(26000);
  auto hello = [](int32_t pid) {
    return testkit::encodeFrame(1002, pid, 0, testkit::withZero("27000 /greeted"));
  };
  int32_t claimed = 89000; // the pids that the oldest hellos keep
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    RawClient first, second;
    ASSERT_TRUE(first.connectUnix(broker->socketPath()));
    ASSERT_TRUE(second.connectUnix(broker->socketPath()));
    // Once the broker has answered a request sent after they connected, it has taken them.
    ASSERT_TRUE(peer.sendText(1103, 0, std::to_string(peer.pid())));
    ASSERT_EQ(next(peer), "1203 0 0 1");
    const int32_t firstPid = ++claimed, secondPid = ++claimed;
    {
      Traced traced(broker->pid());
      if (traced.refused()) GTEST_SKIP() << qrvtest::Refused << "ptrace: " << std::strerror(EPERM);
      ASSERT_TRUE(traced.ok());
      ASSERT_TRUE(testkit::writeAll(first.fd(), hello(firstPid)));
      ASSERT_TRUE(traced.untilAGreetingFindsArrivals());
      ASSERT_TRUE(testkit::writeAll(second.fd(), hello(secondPid)));
      ASSERT_TRUE(first.send(26001, 0, testkit::withZero("while greeting"), firstPid));
    }
    const std::string broadcast = "26001 " + std::to_string(firstPid) + " while greeting";
    EXPECT_EQ(next(peer), broadcast);
    EXPECT_EQ(next(second), broadcast);
  }
  EXPECT_EQ(faultsBeforeTheEnd(*broker), std::vector<std::string>{});
}

// A client whose hello, frames and end the broker finds in one round (a script's attach, send and
// detach at once): its frames reach the others, in order, and its end is orderly. It connected in
// that round, or before it with the first bytes of its hello read (the rest comes in the round);
// its frames are one broadcast, or a burst of them larger than the broker reads at once.
TEST_F(BrokerTest, AClientsFramesBeforeItsEndArriveWhenHelloFramesAndEndComeInOneRound) {
  startBroker({}, true);
  RawClient peer = raw(18000);
  const std::string alive = "1203 0 0 1";
  auto askAlive = [&] {
    return peer.sendText(1103, 0, std::to_string(peer.pid())) ? next(peer) : "(not sent)";
  };
  const struct {
    const char *what;
    bool begunBefore, oldHello;
    int frames;
    size_t size;
  } cases[] = {
      {"connected in the round, hello", false, false, 1, 8},
      {"connected in the round, the oldest hello", false, true, 1, 8},
      {"its hello begun before, hello", true, false, 1, 8},
      {"its hello begun before, the oldest hello", true, true, 1, 8},
      {"connected in the round, a burst larger than a read", false, false, 100, 3000},
  };
  int32_t claimed = 90000;
  for (const auto &c : cases) {
    for (int round = 0; round < 5; ++round) {
      SCOPED_TRACE(std::string(c.what) + ", round " + std::to_string(round));
      const int32_t pid = c.oldHello ? ++claimed : 0;
      std::string bytes = c.oldHello
                              ? testkit::encodeFrame(1002, pid, 0, testkit::withZero("27000 /once"))
                              : testkit::encodeFrame(1111, 0, 0, testkit::withZero("27000 /once"));
      std::vector<std::string> texts;
      for (int k = 0; k < c.frames; ++k) {
        texts.push_back(std::to_string(k) + std::string(c.size, 'b'));
        bytes += testkit::encodeFrame(26001, pid, 0, testkit::withZero(texts.back()));
      }
      const size_t begun = c.begunBefore ? 7 : 0;
      {
        // The client ends (its end of the block) before the broker runs on.
        std::unique_ptr<Stopped> stopped;
        RawClient client;
        if (!c.begunBefore) {
          stopped = std::make_unique<Stopped>(*broker);
          ASSERT_TRUE(stopped->ok());
        }
        ASSERT_TRUE(client.connectUnix(broker->socketPath()));
        if (c.begunBefore) {
          ASSERT_TRUE(testkit::writeAll(client.fd(), bytes.substr(0, begun)));
          // Once the broker has answered a question asked after them, it has taken the
          // connection and read its first bytes.
          ASSERT_EQ(askAlive(), alive);
          stopped = std::make_unique<Stopped>(*broker);
          ASSERT_TRUE(stopped->ok());
        }
        if (c.frames == 1) {
          // All of it, and the end, while the broker is stopped.
          ASSERT_TRUE(testkit::writeAll(client.fd(), bytes.substr(begun)));
        } else {
          // As much as the socket takes while the broker is stopped, the rest as it reads.
          Pump pump({{client.fd(), bytes.substr(begun)}});
          stopped.reset();
          ASSERT_TRUE(pump.finished());
        }
      }
      std::string from;
      for (const std::string &text : texts) {
        auto frame = peer.receive();
        ASSERT_TRUE(frame);
        ASSERT_EQ(frame->kind, 26001);
        ASSERT_EQ(frame->text(), text);
        if (from.empty()) from = std::to_string(frame->sender);
        ASSERT_EQ(std::to_string(frame->sender), from);
      }
      // Once the broker no longer lists it, its end has been taken; nothing more came from it.
      ASSERT_TRUE(testkit::until([&] {
        return peer.sendText(1104, 0, "27000") && next(peer) == "1204 0 0 0";
      })) << "the client is still there, or something else came";
    }
  }
  EXPECT_EQ(faultsBeforeTheEnd(*broker), std::vector<std::string>{});
}

TEST_F(BrokerTest, SendToToolReachesEveryClientOfTheType) {
  startWithSimulator();
  RawClient a = raw(18000), other = raw(7000), b = raw(18000);
  ASSERT_EQ(SPSendToTool(18000, 18102, "0", 2), 0);
  EXPECT_EQ(next(a), "18102 " + std::to_string(myPid) + " 0");
  EXPECT_EQ(next(b), "18102 " + std::to_string(myPid) + " 0");
  EXPECT_EQ(SPSendToTool(5000, 5104, "\"x\" 0", 6), -1);
  EXPECT_EQ(sperrno, 1200);
}

// A tool that is no simulator may send the requests of the library's message list, and no other.
TEST_F(BrokerTest, TheLibrarysMessageListLetsAToolSendItsRequests) {
  startBroker();
  lib = SPInit(42000, "suite", spMList);
  ASSERT_GT(lib, 0);
  RawClient editor = raw(7000);
  ASSERT_EQ(SPSendToTool(7000, 7103, "0", 2), 0) << "msccreate";
  EXPECT_EQ(next(editor), "7103 " + std::to_string(lib) + " 0");
  ASSERT_EQ(SPSendToPid(editor.pid(), 4105, "1 \"\"", 5), 0) << "show";
  EXPECT_EQ(next(editor), "4105 " + std::to_string(lib) + " 1 \"\"");
  EXPECT_EQ(SPSendToPid(editor.pid(), 42101, "0", 2), -1) << "a request not in the list";
  EXPECT_EQ(sperrno, 1201);
  const struct {
    const char *name;
    int number;
  } names[] = {{"simulator", 26000},
               {"environment", 27000},
               {"msceditor", 7000},
               {"start", 1101},
               {"stop", 3101},
               {"gettool", 1103},
               {"getpid", 1104},
               {"showsource", 5104},
               {"show", 4105},
               {"msccreate", 7103},
               {"mscinsertobject", 4106},
               {"showobject", 4111},
               {"", 18101},
               {"MSCcreate", -1},
               {"msc", -1}};
  for (const auto &n : names) EXPECT_EQ(SPConvert(n.name), n.number) << n.name;
  int rows = 0;
  while (spMList[rows].number != 0) ++rows;
  EXPECT_EQ(rows, 14);
  EXPECT_EQ(spMList[rows - 1].number, 25101) << "the last row, without a name";
}

TEST_F(BrokerTest, IsAliveKnowsRegisteredClients) {
  startBroker();
  RawClient asker = raw(26000), other = raw(18000);
  asker.sendText(1103, 0, std::to_string(other.pid()));
  EXPECT_EQ(next(asker), "1203 0 0 1");
  asker.sendText(1103, 0, "999999");
  EXPECT_EQ(next(asker), "1203 0 0 0");
  asker.sendText(1103, 0, "nonsense");
  EXPECT_EQ(next(asker), "1203 0 1100 0");
  other.send(1003, 0, ""); // goodbye: the broker closes the connection
  ASSERT_TRUE(testkit::sawEndOfStream(other.fd()));
  asker.sendText(1103, 0, std::to_string(other.pid()));
  EXPECT_EQ(next(asker), "1203 0 0 0");
}

TEST_F(BrokerTest, StartToolStartsTheConfiguredProgram) {
  startBroker({"-tool", "18000=" QRV_UITOOL_PATH, "-tool", "7000=/nonexistent/editor", "-tool",
               "7001=/bin/true"});
  RawClient sim = raw(26000);
  sim.sendText(1101, 0, "18000");
  auto reply = sim.receive();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->kind, 1201);
  EXPECT_EQ(reply->sender, 0);
  int status = -1, pid = 0;
  ASSERT_EQ(std::sscanf(reply->data.c_str(), "%d %d", &status, &pid), 2);
  EXPECT_EQ(status, 0);
  sim.sendText(18102, pid, "0");
  EXPECT_EQ(next(sim), "18202 " + std::to_string(pid) + " 0");
  sim.sendText(3101, pid, "1");
  EXPECT_EQ(next(sim), "3201 " + std::to_string(pid) + " ");

  sim.sendText(1101, 0, "9999");
  EXPECT_EQ(next(sim), "1201 0 1103 0") << "no program for the type";
  sim.sendText(1101, 0, "7000");
  EXPECT_EQ(next(sim), "1201 0 1104 0") << "the program cannot be started";
  sim.sendText(1101, 0, "7001");
  EXPECT_EQ(next(sim), "1201 0 1104 0") << "the program ended without a hello";
}

// A tool started on request that ends before its hello, or says none within the start timeout,
// is said in one line that names the program, who asked and its process; the one who asked gets
// "1104 0". The tool that says no hello waits on a pipe that the test holds open.
TEST_F(BrokerTest, AToolStartedOnRequestWithoutAHelloIsSaid) {
  const std::string hold = dir.path() + "/hold", waiter = dir.path() + "/waiter";
  ASSERT_EQ(mkfifo(hold.c_str(), 0600), 0);
  const std::string script = "#!/bin/sh\nexec cat " + hold + "\n";
  int fd = open(waiter.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, script.data(), script.size()), static_cast<ssize_t>(script.size()));
  close(fd);
  const struct {
    const char *what;
    std::vector<std::string> args;
    std::string program, end;
  } cases[] = {
      {"ends before its hello",
       {"-tool", "7001=/bin/true"},
       "/bin/true",
       "ended before its hello (status 0)"},
      {"says no hello within the start timeout",
       {"-tool", "7001=" + waiter, "-start-timeout", "200"},
       waiter,
       "said no hello within 200 ms"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The tool's read of the pipe ends once this is closed (also when the test fails).
    struct Held {
      int fd;
      void release() {
        if (fd >= 0) close(fd);
        fd = -1;
      }
      ~Held() { release(); }
    } holding{open(hold.c_str(), O_RDWR | O_CLOEXEC)};
    ASSERT_GE(holding.fd, 0);
    startBroker(c.args, true);
    RawClient asker = raw(26000);
    ASSERT_TRUE(asker.sendText(1101, 0, "7001"));
    EXPECT_EQ(next(asker), "1201 0 1104 0");
    auto line = broker->process().readErrorLine();
    ASSERT_TRUE(line);
    int process = 0;
    const std::string start =
        "qrvbroker: " + c.program + ", started for client " + std::to_string(asker.pid());
    ASSERT_EQ(line->substr(0, start.size()), start) << *line;
    ASSERT_EQ(std::sscanf(line->c_str() + start.size(), " (process %d), ", &process), 1) << *line;
    EXPECT_EQ(*line, start + " (process " + std::to_string(process) + "), " + c.end);
    // The tool shares the broker's standard error, which ends with both. It is the broker's
    // child: here only its end is seen (it is killed should it not end).
    holding.release();
    EXPECT_EQ(testkit::waitForExit(process), 0);
    EXPECT_EQ(faultsBeforeTheEnd(*broker), std::vector<std::string>{});
  }
}

TEST_F(BrokerTest, ErrorNoticesOnRealFailures) {
  startWithSimulator();
  ASSERT_EQ(SPSendToPid(999999, 26001, "x", 2), 0);
  Read r = read();
  ASSERT_EQ(r.result, 0);
  EXPECT_EQ(r.kind, 1004);
  EXPECT_EQ(r.sender, 0);
  long code = 0, value = 0;
  short a = -1, b = -1;
  ASSERT_EQ(SPDecodeErrorMessage(&mess, &code, &a, &b, &value), 0);
  EXPECT_EQ(code, 1009);
  EXPECT_EQ(value, 999999);

  RawClient early;
  ASSERT_TRUE(early.connectUnix(broker->socketPath()));
  early.sendText(26001, 0, "before hello");
  EXPECT_EQ(next(early), "1004 0 1010\n0\n0\n26001\n");
}

TEST_F(BrokerTest, OversizedFrameClosesOnlyThatConnection) {
  startWithSimulator();
  RawClient bad = raw(27000), good = raw(27000);
  ASSERT_TRUE(testkit::writeAll(bad.fd(), testkit::oversizedHeader(26001, bad.pid(), lib)));
  auto notice = bad.receive();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->kind, 1004);
  EXPECT_EQ(notice->text(), "1017\n0\n0\n1048577\n");
  EXPECT_TRUE(testkit::sawEndOfStream(bad.fd()));
  expectPassed(good, "still here");
}

TEST_F(BrokerTest, NoTcpUnlessAsked) {
  startBroker();
  EXPECT_EQ(broker->port(), 0);
  auto listening = testkit::listeningTcpInodes();
  for (unsigned long inode : testkit::socketInodes(broker->pid()))
    EXPECT_EQ(std::count(listening.begin(), listening.end(), inode), 0) << "a TCP listener";
  for (const std::string &name : dir.entries())
    EXPECT_EQ(name.rfind(".qrvsecret", 0), std::string::npos) << name;
}

TEST_F(BrokerTest, TcpClientsMustShowTheSecretFirst) {
  startBroker({"-port", "0"});
  ASSERT_GT(broker->port(), 0);
  std::string secretFile = ".qrvsecret" + std::to_string(broker->port());
  struct stat st {};
  ASSERT_EQ(lstat((dir.path() + "/" + secretFile).c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_uid, geteuid());
  std::string secret = testkit::brokerSecret(dir.path(), broker->port());
  ASSERT_EQ(secret.size(), 64u);
  lib = SPInit(26000, "sim", nullptr);
  ASSERT_GT(lib, 0);

  // What a TCP connection gets for each first message: a refusal and the end of the connection,
  // or with the right secret its "0" and then the service of any client.
  std::string wrong = secret;
  wrong[0] = wrong[0] == '0' ? '1' : '0';
  const struct {
    const char *what;
    std::string frame;
    const char *answer;
  } cases[] = {
      {"hello without a secret",
       testkit::encodeFrame(1111, 0, 0, testkit::withZero("18000 /test/raw")), "1211 0 1 1008 1.0"},
      {"wrong secret", testkit::encodeFrame(1110, 0, 0, testkit::withZero(wrong)), "1210 0 1 1008"},
      {"secret cut short",
       testkit::encodeFrame(1110, 0, 0, testkit::withZero(secret.substr(0, 63))), "1210 0 1 1008"},
      {"another message", testkit::encodeFrame(26001, 0, lib, testkit::withZero("hi")),
       "1004 0 1008\n0\n0\n26001\n"},
      {"a long frame", testkit::encodeFrame(1110, 0, 0, std::string(9000, 'x')),
       "1004 0 1017\n0\n0\n9000\n"},
      {"right secret", testkit::encodeFrame(1110, 0, 0, testkit::withZero(secret)), "1210 0 0"},
  };
  for (const auto &c : cases) {
    RawClient client;
    ASSERT_TRUE(client.connectTcp(broker->port())) << c.what;
    ASSERT_TRUE(testkit::writeAll(client.fd(), c.frame)) << c.what;
    EXPECT_EQ(next(client), c.answer) << c.what;
    if (std::string(c.what) != "right secret") {
      EXPECT_TRUE(testkit::sawEndOfStream(client.fd())) << c.what;
      continue;
    }
    ASSERT_GT(client.hello(18000), 0);
    expectPassed(client, "over TCP");
  }
}

TEST_F(BrokerTest, LibraryClientShowsTheSecretOverTcp) {
  startBroker({"-port", "0"});
  std::string port = std::to_string(broker->port());
  std::string secretPath = dir.path() + "/.qrvsecret" + port;
  std::string secret = testkit::brokerSecret(dir.path(), broker->port());
  testkit::ScopedEnv postPort("POSTPORT", port.c_str());
  EXPECT_EQ(SPInit(26000, "sim", nullptr), -1) << "no POSTHOST";
  EXPECT_EQ(sperrno, 1004);
  testkit::ScopedEnv postHost("POSTHOST", "127.0.0.1");
  lib = SPInit(26000, "sim", nullptr);
  ASSERT_GT(lib, 0);
  EXPECT_EQ(spPostPid, 0);
  RawClient a = raw(18000);
  expectPassed(a, "to the TCP client");
  SPExit();

  auto rewrite = [&](const std::string &text, mode_t mode) {
    unlink(secretPath.c_str());
    int fd = open(secretPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    fchmod(fd, mode);
    close(fd);
  };
  std::string wrong(64, 'a');
  if (wrong == secret) wrong[0] = 'b';
  const struct {
    const char *what;
    std::string contents;
    mode_t mode;
    int code; // 0: connects
  } cases[] = {
      {"wrong secret", wrong + "\n", 0600, 1008},
      {"readable by others", secret + "\n", 0644, 1004},
      {"no secret in it", "not a secret\n", 0600, 1004},
      {"the broker's own", secret + "\n", 0600, 0},
  };
  for (const auto &c : cases) {
    rewrite(c.contents, c.mode);
    int pid = SPInit(26000, "sim", nullptr);
    if (c.code == 0) {
      EXPECT_GT(pid, 0) << c.what;
    } else {
      EXPECT_EQ(pid, -1) << c.what;
      EXPECT_EQ(sperrno, c.code) << c.what;
    }
    SPExit();
  }
  unlink(secretPath.c_str());
  EXPECT_EQ(SPInit(26000, "sim", nullptr), -1) << "no secret file";
  EXPECT_EQ(sperrno, 1004);
}

TEST_F(BrokerTest, PostpidThatIsNoPidFallsBackToDiscovery) {
  startBroker();
  std::string dead = std::to_string(testkit::deadPid());
  for (const char *postPid : {"0", "abc", "-5"}) {
    testkit::ScopedEnv a("POSTPID", postPid), b("qrvpostpid", dead.c_str());
    ASSERT_GT(SPInit(26000, "sim", nullptr), 0) << postPid;
    EXPECT_EQ(spPostPid, broker->pid());
    SPExit();
  }
}

TEST_F(BrokerTest, SigtermSigintAndSighupEndTheBrokerAndRemoveItsFiles) {
  for (int signo : {SIGTERM, SIGINT, SIGHUP}) {
    startBroker({"-port", "0"});
    lib = SPInit(26000, "sim", nullptr);
    ASSERT_GT(lib, 0);
    std::string socketName = broker->socketPath().substr(dir.path().size() + 1);
    std::string secretName = ".qrvsecret" + std::to_string(broker->port());
    EXPECT_TRUE(dir.exists(socketName));
    EXPECT_TRUE(dir.exists(secretName));
    broker->process().signal(signo);
    EXPECT_EQ(broker->process().waitExit(), 0) << strsignal(signo);
    EXPECT_FALSE(dir.exists(socketName)) << strsignal(signo);
    EXPECT_FALSE(dir.exists(secretName)) << strsignal(signo);
    Read r = read();
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(sperrno, 1003);
    SPExit();
  }
}

// The broker's log says faults only, one line each that names the client (by its pid on the
// broker) or the connection that never said hello (by the process or the TCP address it came
// from): a message cut by the end of its connection (also after a whole header), a send error of
// a client that has not ended, a refused hello or connection, a frame too long, a message before
// the hello or to a client that never was, and the broker's own end. A client that leaves between
// frames, with its goodbye or without, whatever the socket says of it (reset with messages
// unread, its goodbye unread when a message to it fails), a message that crosses a client's
// orderly end, and a look whether a broker is there, are not said. Each case waits until the
// broker has handled it; a line said where none is due shows in place of a later one, or after
// the end. Lines about clients are limited to ten in an interval (10 s): a broker serves ten
// lines of the table, then the next one takes over.
TEST_F(BrokerTest, TheLogSaysFaultsOnly) {
  const std::string said = "qrvbroker: ";
  std::optional<RawClient> watcher;
  auto begin = [&] {
    startBroker({"-port", "0"}, true);
    lib = SPInit(26000, "sim", nullptr);
    ASSERT_GT(lib, 0);
    watcher.emplace(raw(18000));
  };
  // The broker's own end names the clients it leaves, and then nothing more is said.
  auto end = [&] {
    broker->process().signal(SIGTERM);
    EXPECT_EQ(broker->process().readErrorLine(),
              said + "SIGTERM received; ending, which disconnects clients " + std::to_string(lib) +
                  ", " + std::to_string(watcher->pid()));
    EXPECT_EQ(broker->process().readErrorLine(), std::nullopt);
    EXPECT_EQ(broker->process().waitExit(), 0);
    watcher.reset();
    SPExit();
  };
  // Until the broker no longer knows the client: it has then handled everything it sent.
  auto gone = [&](int32_t pid) {
    for (;;) {
      if (!watcher->sendText(1103, 0, std::to_string(pid))) return false;
      std::string answer = next(*watcher);
      if (answer != "1203 0 0 1") return answer == "1203 0 0 0";
    }
  };
  auto connected = [&](RawClient &client) {
    EXPECT_TRUE(client.connectUnix(broker->socketPath()));
  };
  // A registered client that act() uses and that then closes its connection: its pid, once the
  // broker no longer knows it.
  auto leaves = [&](const std::function<void(RawClient &)> &act) {
    int32_t pid = 0;
    {
      RawClient client = raw(27000);
      pid = client.pid();
      act(client);
    }
    EXPECT_TRUE(gone(pid));
    return pid;
  };
  const std::string process = "the connection of process " + std::to_string(getpid());
  const std::string hello = testkit::encodeFrame(1111, 0, 0, testkit::withZero("27000 /test/raw"));
  auto tcpName = [](const RawClient &client) {
    sockaddr_in local{};
    socklen_t length = sizeof local;
    EXPECT_EQ(getsockname(client.fd(), reinterpret_cast<sockaddr *>(&local), &length), 0);
    return "the TCP connection from 127.0.0.1:" + std::to_string(ntohs(local.sin_port));
  };
  const struct {
    const char *what;
    std::function<std::string()> act; // what the broker says of it; "" nothing
  } cases[] = {
      {"a client leaves with its goodbye",
       [&]() -> std::string {
         RawClient client = raw(27000);
         EXPECT_TRUE(client.send(1003, 0, ""));
         EXPECT_TRUE(testkit::sawEndOfStream(client.fd()));
         return "";
       }},
      {"a client ends its connection between frames",
       [&]() -> std::string {
         leaves([&](RawClient &client) { EXPECT_TRUE(client.sendText(26001, lib, "last")); });
         EXPECT_EQ(read().text, "last");
         return "";
       }},
      {"a look whether a broker is there",
       [&]() -> std::string {
         RawClient client;
         connected(client);
         return "";
       }},
      {"a client ends its connection in the middle of a message",
       [&]() -> std::string {
         int32_t pid = leaves([&](RawClient &client) {
           EXPECT_TRUE(testkit::writeAll(
               client.fd(),
               testkit::encodeFrame(26001, client.pid(), lib, "0123456789").substr(0, 25)));
         });
         return said + "client " + std::to_string(pid) +
                " ended in the middle of a message of kind 26001 (25 of 30 bytes); it is lost";
       }},
      {"a connection ends after the header of its hello",
       [&]() -> std::string {
         RawClient client;
         connected(client);
         EXPECT_TRUE(testkit::writeAll(client.fd(), hello.substr(0, 20)));
         return said + process + " ended in the middle of a message of kind 1111 (20 of " +
                std::to_string(hello.size()) + " bytes); it is lost";
       }},
      {"a connection ends in the middle of its hello",
       [&]() -> std::string {
         RawClient client;
         connected(client);
         EXPECT_TRUE(testkit::writeAll(client.fd(), hello.substr(0, 5)));
         return said + process +
                " ended in the middle of a message (5 of the 20 bytes of its header); it is lost";
       }},
      {"a message before the hello",
       [&]() -> std::string {
         RawClient client;
         connected(client);
         EXPECT_TRUE(client.sendText(26001, 0, "early"));
         EXPECT_EQ(next(client), "1004 0 1010\n0\n0\n26001\n");
         return said + process + ": Tool is in unconnected mode in broker (26001)";
       }},
      {"a hello without a tool type",
       [&]() -> std::string {
         RawClient client;
         connected(client);
         EXPECT_TRUE(client.sendText(1111, 0, "none"));
         EXPECT_EQ(next(client), "1211 0 1 1100 1.0");
         EXPECT_TRUE(testkit::sawEndOfStream(client.fd()));
         return said + process + " is refused: its hello names no tool type; closed";
       }},
      {"the oldest hello with pid 0",
       [&]() -> std::string {
         RawClient client;
         connected(client);
         EXPECT_TRUE(client.send(1002, 0, testkit::withZero("27000 /test/raw"), 0));
         EXPECT_EQ(next(client), "1004 0 1009\n0\n0\n0\n");
         EXPECT_TRUE(testkit::sawEndOfStream(client.fd()));
         return said + process + " is refused: its hello claims pid 0, which is no pid; closed";
       }},
      {"the oldest hello with a pid that another client has",
       [&]() -> std::string {
         RawClient client;
         connected(client);
         EXPECT_TRUE(client.send(1002, 0, testkit::withZero("27000 /test/raw"), lib));
         EXPECT_EQ(next(client), "1004 0 1009\n0\n0\n" + std::to_string(lib) + "\n");
         EXPECT_TRUE(testkit::sawEndOfStream(client.fd()));
         return said + process + " is refused: its hello claims pid " + std::to_string(lib) +
                ", which another client has; closed";
       }},
      {"a TCP connection that shows no secret",
       [&]() -> std::string {
         RawClient client;
         EXPECT_TRUE(client.connectTcp(broker->port()));
         EXPECT_TRUE(testkit::writeAll(client.fd(), hello));
         EXPECT_EQ(next(client), "1211 0 1 1008 1.0");
         EXPECT_TRUE(testkit::sawEndOfStream(client.fd()));
         return said + tcpName(client) + " is refused: no secret shown; closed";
       }},
      {"a TCP connection that shows a wrong secret",
       [&]() -> std::string {
         RawClient client;
         EXPECT_TRUE(client.connectTcp(broker->port()));
         std::string wrong = testkit::brokerSecret(dir.path(), broker->port());
         wrong[0] = wrong[0] == '0' ? '1' : '0';
         EXPECT_EQ(client.showSecret(wrong), "1 1008");
         EXPECT_TRUE(testkit::sawEndOfStream(client.fd()));
         return said + tcpName(client) + " is refused: wrong secret; closed";
       }},
      {"a TCP connection reset in its hello before the broker takes it",
       [&]() -> std::string {
         std::string name;
         {
           Stopped stopped(*broker);
           EXPECT_TRUE(stopped.ok());
           // Reset as it closes, before the broker runs on.
           RawClient client;
           EXPECT_TRUE(client.connectTcp(broker->port()));
           name = tcpName(client);
           EXPECT_TRUE(testkit::writeAll(client.fd(), hello.substr(0, 5)));
           linger reset{1, 0};
           EXPECT_EQ(setsockopt(client.fd(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset), 0);
         }
         return said + name +
                " ended in the middle of a message (5 of the 20 bytes of its header); it is lost";
       }},
      {"a frame too long",
       [&]() -> std::string {
         RawClient client = raw(27000);
         EXPECT_TRUE(
             testkit::writeAll(client.fd(), testkit::oversizedHeader(26001, client.pid(), lib)));
         EXPECT_EQ(next(client), "1004 0 1017\n0\n0\n1048577\n");
         EXPECT_TRUE(testkit::sawEndOfStream(client.fd()));
         return said + "client " + std::to_string(client.pid()) +
                ": Too large broker message (1048577); disconnected";
       }},
      {"a client whose messages cannot be sent (shut for reading)",
       [&]() -> std::string {
         RawClient client = raw(27000);
         EXPECT_EQ(shutdown(client.fd(), SHUT_RD), 0);
         EXPECT_EQ(SPSendToPid(client.pid(), 26001, "x", 2), 0);
         EXPECT_TRUE(gone(client.pid()));
         return said + "messages to client " + std::to_string(client.pid()) +
                " cannot be sent: Broken pipe; disconnected";
       }},
      {"a client that ends with a message unread (its connection is reset)",
       [&]() -> std::string {
         leaves([&](RawClient &client) {
           EXPECT_EQ(SPSendToPid(client.pid(), 26001, "x", 2), 0);
           EXPECT_TRUE(testkit::readableWithin(client.fd(), testkit::Deadline));
         });
         return "";
       }},
      {"a client that leaves with its goodbye while messages to it wait to be sent",
       [&]() -> std::string {
         leaves([&](RawClient &client) {
           // More than its socket takes, so that the broker keeps the rest.
           std::string text(64 * 1024, 'w');
           for (int i = 0; i < 16; ++i)
             EXPECT_EQ(
                 SPSendToPid(client.pid(), 26001, text.c_str(), static_cast<int>(text.size() + 1)),
                 0);
           // The broker has taken them once it has answered a question asked after them.
           EXPECT_TRUE(watcher->sendText(1103, 0, std::to_string(client.pid())));
           EXPECT_EQ(next(*watcher), "1203 0 0 1");
           EXPECT_TRUE(client.send(1003, 0, ""));
         });
         return "";
       }},
      {"a message to a client that has just left in order",
       [&]() -> std::string {
         int32_t pid = leaves([](RawClient &) {});
         EXPECT_EQ(SPSendToPid(pid, 26001, "late", 5), 0);
         Read r = read();
         EXPECT_EQ(r.kind, 1004);
         EXPECT_EQ(r.text, "1009\n0\n0\n" + std::to_string(pid) + "\n");
         return "";
       }},
      {"a message to a client that has just left with its goodbye",
       [&]() -> std::string {
         int32_t pid = leaves([&](RawClient &client) {
           EXPECT_TRUE(client.send(1003, 0, ""));
           EXPECT_TRUE(testkit::sawEndOfStream(client.fd()));
         });
         EXPECT_EQ(SPSendToPid(pid, 26001, "late", 5), 0);
         Read r = read();
         EXPECT_EQ(r.kind, 1004);
         EXPECT_EQ(r.text, "1009\n0\n0\n" + std::to_string(pid) + "\n");
         return "";
       }},
      {"messages to the first of 100 clients that left in order, every other with its goodbye",
       [&]() -> std::string {
         std::vector<int32_t> pids;
         {
           std::vector<RawClient> clients;
           for (int i = 0; i < 100; ++i) {
             clients.push_back(raw(27001));
             pids.push_back(clients.back().pid());
             if (i % 2 == 0) {
               EXPECT_TRUE(clients.back().send(1003, 0, ""));
             }
           }
         }
         // Until the broker lists none of them: it has then taken every end.
         for (std::string answer; answer != "1204 0 0 0";) {
           EXPECT_TRUE(watcher->sendText(1104, 0, "27001"));
           answer = next(*watcher);
           if (answer.rfind("1204 0 0 ", 0) != 0) return "the pids of type 27001: " + answer;
         }
         for (int i = 0; i < 10; ++i) {
           EXPECT_EQ(SPSendToPid(pids[i], 26001, "late", 5), 0);
           Read r = read();
           EXPECT_EQ(r.kind, 1004);
           EXPECT_EQ(r.text, "1009\n0\n0\n" + std::to_string(pids[i]) + "\n");
         }
         return "";
       }},
      {"a TCP client that ends with a message unread while another is sent to it",
       [&]() -> std::string {
         // Over TCP the end of a client that leaves a message unread is a reset, which the next
         // send to it reports as "connection reset" (over the UNIX socket as "broken pipe").
         // The broker sends to it before it reads its end: the message for it is read first in
         // a round whose list of events (64) is full before the client's end.
         std::optional<RawClient> client(std::in_place);
         EXPECT_TRUE(client->connectTcp(broker->port()));
         EXPECT_EQ(client->showSecret(testkit::brokerSecret(dir.path(), broker->port())), "0");
         int32_t pid = client->hello(27000);
         EXPECT_GT(pid, 0);
         sockaddr_in local{};
         socklen_t length = sizeof local;
         EXPECT_EQ(getsockname(client->fd(), reinterpret_cast<sockaddr *>(&local), &length), 0);
         const int port = ntohs(local.sin_port);
         EXPECT_EQ(SPSendToPid(pid, 26001, "unread", 7), 0);
         EXPECT_TRUE(testkit::readableWithin(client->fd(), testkit::Deadline));
         std::vector<RawClient> others;
         for (int i = 0; i < 64; ++i) others.push_back(raw(27002));
         {
           Stopped stopped(*broker);
           EXPECT_TRUE(stopped.ok());
           EXPECT_EQ(SPSendToPid(pid, 26001, "after its end", 14), 0);
           for (RawClient &other : others) EXPECT_TRUE(other.sendText(1005, 0, "27002 /test/raw"));
           client.reset();
           // The broker's end of the connection is reset once it is no longer connected.
           EXPECT_TRUE(testkit::until([&] {
             return testkit::tcpUnreadBytes(broker->port()).count(port) == 0;
           })) << "the connection was not reset";
         }
         EXPECT_TRUE(gone(pid));
         return "";
       }},
      {"a message to a client that never was",
       [&]() -> std::string {
         EXPECT_EQ(SPSendToPid(999999, 26001, "lost", 5), 0);
         Read r = read();
         EXPECT_EQ(r.kind, 1004);
         EXPECT_EQ(r.text, "1009\n0\n0\n999999\n");
         return said + "client " + std::to_string(lib) + ": Broker has no such client pid (999999)";
       }},
  };
  begin();
  int lines = 0;
  for (const auto &c : cases) {
    std::string expected = c.act();
    if (expected.empty()) continue;
    EXPECT_EQ(broker->process().readErrorLine(), expected) << c.what;
    if (++lines % 10 == 0) {
      end();
      begin();
    }
  }
  end();
}

// A message to a client that left in order a second ago, by the broker's own clock, is no fault
// either: its sender gets the notice, and nothing is said. The second is over when the broker
// closes a connection made after the client's end for saying no hello within its frame timeout,
// here a second; that line is the only one.
TEST_F(BrokerTest, AMessageToAClientThatLeftInOrderASecondAgoIsNoFault) {
  startBroker({"-frame-timeout", "1000"}, true);
  lib = SPInit(26000, "sim", nullptr);
  ASSERT_GT(lib, 0);
  int32_t pid = 0;
  {
    RawClient client = raw(27000);
    pid = client.pid();
    ASSERT_TRUE(client.send(1003, 0, ""));
    // The broker closes the connection once it has taken the goodbye.
    ASSERT_TRUE(testkit::sawEndOfStream(client.fd()));
  }
  RawClient silent;
  ASSERT_TRUE(silent.connectUnix(broker->socketPath()));
  ASSERT_EQ(broker->process().readErrorLine(), "qrvbroker: the connection of process " +
                                                   std::to_string(getpid()) +
                                                   " said no hello within 1000 ms; closed");
  ASSERT_EQ(SPSendToPid(pid, 26001, "late", 5), 0);
  Read r = read();
  EXPECT_EQ(r.kind, 1004);
  EXPECT_EQ(r.text, "1009\n0\n0\n" + std::to_string(pid) + "\n");
  SPExit();
  EXPECT_EQ(faultsBeforeTheEnd(*broker), std::vector<std::string>{});
}

// The broker's end is said once, also when two of its signals come together (both wait while it
// is stopped), and names the clients it leaves: none, one client, two clients.
TEST_F(BrokerTest, TheEndIsSaidOnceWithTheClientsItLeaves) {
  const struct {
    int clients;
    std::vector<int> signals;
    const char *line; // the pids of the clients follow
  } cases[] = {
      {0, {SIGTERM}, "SIGTERM received; ending"},
      {1, {SIGINT}, "SIGINT received; ending, which disconnects client "},
      {2, {SIGHUP}, "SIGHUP received; ending, which disconnects clients "},
      // Signals that wait together are delivered lowest number first, and the first delivered
      // is named.
      {1, {SIGTERM, SIGINT}, "SIGINT received; ending, which disconnects client "},
      {0, {SIGINT, SIGHUP}, "SIGHUP received; ending"},
      {2, {SIGHUP, SIGTERM}, "SIGHUP received; ending, which disconnects clients "},
      {1, {SIGTERM, SIGINT, SIGHUP}, "SIGHUP received; ending, which disconnects client "},
  };
  for (const auto &c : cases) {
    std::string what = std::to_string(c.clients) + " clients, " + std::to_string(c.signals.size()) +
                       " signals, " + c.line;
    startBroker({}, true);
    std::vector<RawClient> clients;
    std::string pids;
    for (int i = 0; i < c.clients; ++i) {
      clients.push_back(raw(27000));
      pids += (pids.empty() ? "" : ", ") + std::to_string(clients.back().pid());
    }
    {
      Stopped stopped(*broker);
      ASSERT_TRUE(stopped.ok()) << what;
      for (int signo : c.signals) broker->process().signal(signo);
    }
    EXPECT_EQ(broker->process().readErrorLine(), "qrvbroker: " + std::string(c.line) + pids)
        << what;
    EXPECT_EQ(broker->process().readErrorLine(), std::nullopt) << what << ": said once";
    EXPECT_EQ(broker->process().waitExit(), 0) << what;
  }
}

// Two ending signals, the second sent while the first is being delivered (a tracer holds the
// broker at the first's delivery, then lets it go on): the first delivered is named, whatever
// their numbers.
TEST_F(BrokerTest, OfTwoEndingSignalsTheFirstDeliveredIsNamed) {
  const struct {
    int first, second;
    const char *line;
  } cases[] = {
      {SIGINT, SIGHUP, "SIGINT received; ending"},
      {SIGTERM, SIGINT, "SIGTERM received; ending"},
      {SIGHUP, SIGTERM, "SIGHUP received; ending"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    startBroker({}, true);
    const pid_t pid = broker->pid();
    if (ptrace(PTRACE_SEIZE, pid, nullptr, nullptr) != 0) {
      const int error = errno;
      if (error == EPERM) GTEST_SKIP() << qrvtest::Refused << "ptrace: " << std::strerror(error);
      FAIL() << "ptrace: " << std::strerror(error);
    }
    auto stoppedAt = [&](int signo) {
      int status = 0;
      return waitpid(pid, &status, 0) == pid && WIFSTOPPED(status) && WSTOPSIG(status) == signo;
    };
    ASSERT_EQ(kill(pid, c.first), 0);
    ASSERT_TRUE(stoppedAt(c.first)) << "the first was not delivered";
    ASSERT_EQ(kill(pid, c.second), 0);
    ASSERT_EQ(ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void *>(long{c.first})), 0);
    ASSERT_TRUE(stoppedAt(c.second)) << "the second was not delivered after the first";
    ASSERT_EQ(ptrace(PTRACE_DETACH, pid, nullptr, reinterpret_cast<void *>(long{c.second})), 0);
    EXPECT_EQ(broker->process().readErrorLine(), "qrvbroker: " + std::string(c.line));
    EXPECT_EQ(broker->process().readErrorLine(), std::nullopt) << "said once";
    EXPECT_EQ(broker->process().waitExit(), 0);
  }
}

TEST_F(BrokerTest, SecondBrokerSaysAnotherLiveBrokerIsThere) {
  startBroker({}, true);
  testkit::BrokerProcess second(dir.path(), {}, true);
  ASSERT_TRUE(second.ready()) << "it starts all the same";
  EXPECT_EQ(second.errorLineWith("another live broker"), "qrvbroker: another live broker (pid " +
                                                             std::to_string(broker->pid()) +
                                                             ") is there in " + dir.path());
  EXPECT_EQ(second.stop(), 0);
  // The first one, alone when it started, said nothing of the kind.
  EXPECT_EQ(broker->stop(), 0);
  EXPECT_EQ(broker->errorLineWith("another live broker"), std::nullopt);
}

// A qrvtmp that names a missing directory: broker and clients alike use the working directory.
TEST_F(BrokerTest, MissingQrvtmpMeansTheWorkingDirectory) {
  char *cwd = getcwd(nullptr, 0);
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  std::string missing = dir.path() + "/missing";
  testkit::BrokerProcess there(missing);
  testkit::ScopedEnv qrvtmp("qrvtmp", missing.c_str());
  int pid = SPInit(26000, "sim", nullptr);
  int back = chdir(cwd);
  std::free(cwd);
  ASSERT_EQ(back, 0);
  ASSERT_TRUE(there.ready());
  EXPECT_EQ(there.socketPath(), ".//.qrv" + std::to_string(there.pid()))
      << "directory, \"/\", \".qrv\", pid";
  EXPECT_TRUE(dir.exists(".qrv" + std::to_string(there.pid())));
  EXPECT_GT(pid, 0);
  EXPECT_EQ(spPostPid, there.pid());
}

TEST_F(BrokerTest, SocketIsForItsOwnerOnly) {
  startBroker();
  struct stat st {};
  ASSERT_EQ(lstat(broker->socketPath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 077, 0u);
  EXPECT_EQ(st.st_uid, geteuid());
}

TEST_F(BrokerTest, StubSuiteAnswersTheCosimulationRequests) {
  startWithSimulator();
  testkit::Process suite(QRV_STUBSUITE_PATH, {"-reply", "42101", "0 10.0000 1", "-reply", "42102",
                                              "0 L0 DSS2_PDU 0 0 4711 3 5"});
  auto ready = suite.readLine();
  ASSERT_TRUE(ready);
  int pid = std::atoi(ready->substr(6).c_str());
  ASSERT_GT(pid, 0);
  const struct {
    int kind;
    const char *text;
    const char *reply;
  } exchange[] = {
      {42101, "40.0000", "0 10.0000 1"},
      {42102, nullptr, "0 L0 DSS2_PDU 0 0 4711 3 5"},
      {42102, nullptr, "0 #NONE"},
      {42101, "2147483647.0000", "0 2147483647.0000 0"},
      {42103, "L0 DSS2_PDU 1 2 0 0 (. 'L0', '01' .)", "0"},
      {3101, "1", ""},
  };
  for (const auto &step : exchange) {
    int length = step.text ? static_cast<int>(std::strlen(step.text) + 1) : 0;
    ASSERT_EQ(SPSendToPid(pid, step.kind, step.text, length), 0);
    Read r = read();
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.kind, step.kind + 100);
    EXPECT_EQ(r.sender, pid);
    EXPECT_EQ(r.text, step.reply);
    EXPECT_EQ(suite.readLine(), std::to_string(step.kind) + " " + std::to_string(lib) + " " +
                                    (step.text ? step.text : ""));
  }
  EXPECT_EQ(suite.waitExit(), 0) << "a stop request ends it";
}

TEST_F(BrokerTest, UserInterfaceToolAnswersAndSendsItsCommandsInTurn) {
  startWithSimulator();
  std::string target = std::to_string(lib);
  testkit::Process ui(QRV_UITOOL_PATH, {"-to", target.c_str(), "-send", "18101", "Go\n", "-send",
                                        "18101", "Quit\n"});
  auto ready = ui.readLine();
  ASSERT_TRUE(ready);
  int pid = std::atoi(ready->substr(6).c_str());

  Read r = read();
  EXPECT_EQ(r.kind, 18101);
  EXPECT_EQ(r.sender, pid);
  EXPECT_EQ(r.text, "Go\n");
  // Until the command is answered the tool only answers: the 18203 comes before any next command.
  ASSERT_EQ(SPSendToPid(pid, 18103, "output\n", 8), 0);
  r = read();
  EXPECT_EQ(r.kind, 18203);
  EXPECT_EQ(r.text, "0");
  ASSERT_EQ(SPSendToPid(pid, 18102, "0", 2), 0);
  r = read();
  EXPECT_EQ(r.kind, 18202);
  ASSERT_EQ(SPSendToPid(pid, 18201, "0", 2), 0);
  r = read();
  EXPECT_EQ(r.kind, 18101);
  EXPECT_EQ(r.text, "Quit\n");
  EXPECT_EQ(ui.readLine(), "18103 " + target + " output\\n");
  EXPECT_EQ(ui.readLine(), "18102 " + target + " 0");
  EXPECT_EQ(ui.readLine(), "18201 " + target + " 0");
  ui.signal(SIGTERM);
  ui.waitExit();
}

} // namespace
