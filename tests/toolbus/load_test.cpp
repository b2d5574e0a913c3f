// Load through the real broker over UNIX-domain sockets, each client in a process of its own:
// 20 library clients pass 10,000 messages each round a ring, every one arriving once and in
// order; and peers broadcast as fast as the broker takes their texts while clients attach and
// leave, each client getting every broadcast whose send began after its hello was written. The
// rates are printed and recorded, never asserted.
#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/toolbus/brokerfixture.h"

namespace {

constexpr int Clients = 20;
constexpr int Messages = 10000;

bool readInts(int fd, int32_t *into, size_t count, int timeoutMs) {
  auto *bytes = reinterpret_cast<char *>(into);
  size_t want = count * sizeof(int32_t), got = 0;
  while (got < want) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    ssize_t r = read(fd, bytes + got, want - got);
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  return true;
}

void writeInts(int fd, const int32_t *from, size_t count) {
  ssize_t ignored = write(fd, from, count * sizeof(int32_t));
  (void)ignored;
}

// A process of its own that runs body and ends with its status; it reports on a pipe, whose
// reading end is here.
struct Child {
  pid_t pid;
  int report;
};

Child forkChild(const std::function<int(int report)> &body) {
  int up[2];
  if (pipe(up) != 0) return {-1, -1};
  pid_t child = fork();
  if (child == 0) {
    close(up[0]);
    _exit(body(up[1]));
  }
  close(up[1]);
  return {child, up[0]};
}

// One ring member: registers, learns the ring, sends to its successor while taking what its
// predecessor sent, then reports {received, errors}.
int ringMember(int index, int toParent, int fromParent) {
  int32_t pid = SPInit(26000, "loadpeer", nullptr);
  writeInts(toParent, &pid, 1);
  if (pid <= 0) return 2;
  int32_t ring[Clients];
  if (!readInts(fromParent, ring, Clients, testkit::Deadline)) return 3;
  int32_t successor = ring[(index + 1) % Clients],
          predecessor = ring[(index + Clients - 1) % Clients];
  int32_t received = 0, errors = 0;
  auto take = [&](int timeoutMs) {
    int32_t sender, kind, length;
    char *data = nullptr;
    if (SPRead(timeoutMs, &sender, &kind, &data, &length) != 0) return false;
    int from = -1, seq = -1;
    if (kind != 26001 || sender != predecessor || !data ||
        std::sscanf(data, "%d %d", &from, &seq) != 2 || seq != received)
      ++errors;
    ++received;
    std::free(data);
    return true;
  };
  char text[32];
  for (int seq = 0; seq < Messages; ++seq) {
    int n = std::snprintf(text, sizeof text, "%d %d", index, seq);
    if (SPSendToPid(successor, 26001, text, n + 1) != 0) {
      ++errors;
      break;
    }
    while (take(0)) {
    }
  }
  while (received < Messages && take(testkit::Deadline)) {
  }
  int32_t report[2] = {received, errors};
  writeInts(toParent, report, 2);
  SPExit();
  return received == Messages && errors == 0 ? 0 : 1;
}

TEST_F(ClientTest, TwentyClientsTenThousandMessagesEachInOrder) {
  testkit::BrokerProcess broker(dir.path());
  ASSERT_TRUE(broker.ready());
  struct Member {
    pid_t pid;
    int fromChild, toChild;
  };
  std::vector<Member> members;
  for (int i = 0; i < Clients; ++i) {
    int down[2];
    ASSERT_EQ(pipe(down), 0);
    Child child = forkChild([&](int up) {
      close(down[1]);
      return ringMember(i, up, down[0]);
    });
    ASSERT_GE(child.pid, 0);
    close(down[0]);
    members.push_back({child.pid, child.report, down[1]});
  }
  int32_t ring[Clients];
  for (int i = 0; i < Clients; ++i) {
    ASSERT_TRUE(readInts(members[i].fromChild, &ring[i], 1, testkit::Deadline));
    ASSERT_GT(ring[i], 0) << "member " << i << " could not register";
  }
  auto start = std::chrono::steady_clock::now();
  for (const Member &m : members) writeInts(m.toChild, ring, Clients);
  int64_t delivered = 0;
  for (int i = 0; i < Clients; ++i) {
    int32_t report[2] = {0, 0};
    ASSERT_TRUE(readInts(members[i].fromChild, report, 2, 60000)) << "member " << i;
    EXPECT_EQ(report[0], Messages) << "member " << i;
    EXPECT_EQ(report[1], 0) << "member " << i << ": messages lost, doubled or out of order";
    delivered += report[0];
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const Member &m : members) {
    int status = 0;
    waitpid(m.pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(m.fromChild);
    close(m.toChild);
  }
  auto rate = static_cast<long>(static_cast<double>(delivered) / seconds);
  std::printf(
      "[ load     ] %d clients x %d messages: %lld delivered in %.3f s, %ld messages per second\n",
      Clients, Messages, static_cast<long long>(delivered), seconds, rate);
  RecordProperty("messages_per_second", std::to_string(rate));
}

// Broadcasts while clients come and go: Peers clients broadcast as fast as the broker takes their
// texts, and Churners clients attach, take some broadcasts and leave (with their goodbye, without
// it, or with it and waiting for the end), again and again, for LoadSeconds. Each broadcast
// carries its peer, its number, the moment its send began and that of the peer's broadcast before
// it (CLOCK_MONOTONIC, the same clock in every process). A client that wrote its hello before a
// broadcast's send began must get that broadcast, once: from each peer it gets an unbroken run of
// numbers, and the first of them is not preceded by one whose send began after the hello. The
// broker's log holds only its end: the clients leave in order, however the broadcasts meet them.
// The load runs for a fixed time; what is judged is every delivery, never a time.
constexpr int Peers = 4;
constexpr int Churners = 50;
constexpr int LoadSeconds = 20;
constexpr int32_t Broadcast = 26001;

int64_t monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Stamp {
  int32_t peer;
  int32_t seq;
  int64_t sendBegan;
  int64_t previousBegan; // 0 for the peer's first
};

int connectTo(const std::string &path) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
    return fd;
  if (fd >= 0) close(fd);
  return -1;
}

bool stopped(int stop) {
  pollfd p{stop, POLLIN, 0};
  return poll(&p, 1, 0) != 0;
}

// The frames that come on a connection, read in large chunks.
class FrameReader {
 public:
  explicit FrameReader(int fd) : fd_(fd) {}
  // The next frame within the deadline, or false at the end, an error, or the stop.
  bool next(testkit::Frame &frame, int stop) {
    for (;;) {
      if (buffer_.size() - at_ >= 20) {
        frame = decode();
        if (buffer_.size() - at_ >= 20 + static_cast<size_t>(frame.length)) {
          frame.data.assign(buffer_, at_ + 20, static_cast<size_t>(frame.length));
          at_ += 20 + static_cast<size_t>(frame.length);
          return true;
        }
      }
      pollfd p[2] = {{fd_, POLLIN, 0}, {stop, POLLIN, 0}};
      if (poll(p, 2, testkit::Deadline) <= 0 || p[1].revents) return false;
      char chunk[65536];
      ssize_t n = read(fd_, chunk, sizeof chunk);
      if (n <= 0) return false;
      buffer_.erase(0, at_);
      at_ = 0;
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }

 private:
  testkit::Frame decode() const {
    int32_t field[5];
    std::memcpy(field, buffer_.data() + at_, sizeof field);
    testkit::Frame frame;
    frame.kind = static_cast<int32_t>(ntohl(static_cast<uint32_t>(field[0])));
    frame.length = std::max(0, static_cast<int32_t>(ntohl(static_cast<uint32_t>(field[1]))));
    frame.sender = static_cast<int32_t>(ntohl(static_cast<uint32_t>(field[2])));
    return frame;
  }

  int fd_;
  std::string buffer_;
  size_t at_ = 0;
};

// A peer: says hello, then broadcasts stamped texts as fast as the broker takes them and
// discards what it gets, until the stop; reports how many it sent.
int broadcaster(const std::string &path, int index, int stop, int report) {
  int fd = connectTo(path);
  if (fd < 0 ||
      !testkit::writeAll(fd, testkit::encodeFrame(1111, 0, 0, testkit::withZero("27000 /peer"))))
    return 2;
  FrameReader reader(fd);
  testkit::Frame reply;
  if (!reader.next(reply, stop) || reply.kind != 1211) return 3;
  char ready = 1;
  if (write(report, &ready, 1) != 1) return 4;
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  Stamp stamp{index, 0, 0, 0};
  std::string frame;
  size_t written = 0;
  char sink[65536];
  while (!stopped(stop)) {
    if (written == frame.size()) {
      stamp.previousBegan = stamp.sendBegan;
      stamp.sendBegan = monotonicNs();
      frame = testkit::encodeFrame(
          Broadcast, 0, 0, std::string(reinterpret_cast<const char *>(&stamp), sizeof stamp));
      written = 0;
    }
    ssize_t n = send(fd, frame.data() + written, frame.size() - written, MSG_NOSIGNAL);
    if (n > 0) {
      written += static_cast<size_t>(n);
      if (written == frame.size()) ++stamp.seq;
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
      return 5;
    }
    while (read(fd, sink, sizeof sink) > 0) {
    }
    if (n < 0) {
      pollfd p[2] = {{fd, POLLIN | POLLOUT, 0}, {stop, POLLIN, 0}};
      poll(p, 2, testkit::Deadline);
    }
  }
  int32_t sent = stamp.seq;
  close(fd);
  return write(report, &sent, sizeof sent) == sizeof sent ? 0 : 6;
}

// What a client found over its sessions.
struct Tally {
  int64_t sessions = 0, received = 0, missed = 0, twice = 0, faults = 0;
};

// A client: attaches, takes a number of broadcasts, checks each, and leaves, again and again
// until the stop; reports its tally.
int churner(const std::string &path, int index, int stop, int report) {
  Tally tally;
  unsigned seed = static_cast<unsigned>(index) * 2654435761u + 1;
  while (!stopped(stop)) {
    int fd = connectTo(path);
    if (fd < 0 || !testkit::writeAll(
                      fd, testkit::encodeFrame(1111, 0, 0, testkit::withZero("27000 /churn")))) {
      ++tally.faults;
      break;
    }
    const int64_t helloWritten = monotonicNs();
    ++tally.sessions;
    FrameReader reader(fd);
    testkit::Frame frame;
    int32_t last[Peers];
    std::fill(std::begin(last), std::end(last), -1);
    seed = seed * 1103515245u + 12345u;
    const int wanted = 1 + static_cast<int>((seed >> 8) % 400);
    bool helloAnswered = false;
    for (int got = 0; got < wanted && reader.next(frame, stop);) {
      if (frame.kind == 1211 && !helloAnswered) {
        helloAnswered = true;
        continue;
      }
      Stamp stamp{};
      if (frame.kind != Broadcast || frame.data.size() != sizeof stamp) {
        ++tally.faults;
        break;
      }
      std::memcpy(&stamp, frame.data.data(), sizeof stamp);
      if (stamp.peer < 0 || stamp.peer >= Peers) {
        ++tally.faults;
        break;
      }
      int32_t &seen = last[stamp.peer];
      if (seen < 0 && stamp.previousBegan > helloWritten)
        ++tally.missed; // the peer's broadcast before this one began after the hello
      else if (seen >= 0 && stamp.seq > seen + 1)
        tally.missed += stamp.seq - seen - 1;
      else if (seen >= 0 && stamp.seq <= seen)
        ++tally.twice;
      seen = std::max(seen, stamp.seq);
      ++tally.received;
      ++got;
    }
    switch (tally.sessions % 3) {
      case 0: // goodbye, and gone at once
        testkit::writeAll(fd, testkit::encodeFrame(1003, 0, 0, ""));
        break;
      case 1: // gone without a goodbye
        break;
      case 2: // goodbye, and the end awaited
        testkit::writeAll(fd, testkit::encodeFrame(1003, 0, 0, ""));
        while (reader.next(frame, stop)) {
        }
        break;
    }
    close(fd);
  }
  return write(report, &tally, sizeof tally) == sizeof tally ? 0 : 6;
}

TEST_F(ClientTest, EveryClientGetsTheBroadcastsSentAfterItsHelloWhileClientsComeAndGo) {
  testkit::BrokerProcess broker(dir.path(), {}, true);
  ASSERT_TRUE(broker.ready());
  int stopPipe[2];
  ASSERT_EQ(pipe2(stopPipe, O_CLOEXEC), 0);
  std::vector<Child> peers, churners;
  auto start = [&](std::vector<Child> &into, int index, auto body) {
    Child child = forkChild([&](int up) {
      close(stopPipe[1]);
      return body(broker.socketPath(), index, stopPipe[0], up);
    });
    ASSERT_GE(child.pid, 0);
    into.push_back(child);
  };
  for (int i = 0; i < Peers; ++i) start(peers, i, broadcaster);
  for (const Child &peer : peers) {
    char ready = 0;
    pollfd p{peer.report, POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, testkit::Deadline), 1);
    ASSERT_EQ(read(peer.report, &ready, 1), 1) << "a peer did not say hello";
  }
  for (int i = 0; i < Churners; ++i) start(churners, i, churner);
  // The load's duration: the end of the stop pipe's writer is what every child waits for.
  pollfd none{-1, 0, 0};
  poll(&none, 1, LoadSeconds * 1000);
  close(stopPipe[1]);

  int64_t sent = 0;
  for (const Child &peer : peers) {
    int32_t count = 0;
    EXPECT_TRUE(readInts(peer.report, &count, 1, testkit::Deadline)) << "a peer did not report";
    sent += count;
  }
  Tally total;
  for (const Child &c : churners) {
    Tally tally;
    pollfd p{c.report, POLLIN, 0};
    if (poll(&p, 1, testkit::Deadline) != 1 ||
        read(c.report, &tally, sizeof tally) != sizeof tally) {
      ADD_FAILURE() << "a client did not report";
      continue;
    }
    total.sessions += tally.sessions;
    total.received += tally.received;
    total.missed += tally.missed;
    total.twice += tally.twice;
    total.faults += tally.faults;
  }
  for (const std::vector<Child> *children : {&peers, &churners})
    for (const Child &c : *children) {
      EXPECT_EQ(testkit::waitForExit(c.pid), 0);
      close(c.report);
    }
  close(stopPipe[0]);
  std::printf(
      "[ load     ] %d peers, %d clients coming and going for %d s: %lld broadcasts sent, "
      "%lld sessions, %lld broadcasts received and checked, %lld missed, %lld twice\n",
      Peers, Churners, LoadSeconds, static_cast<long long>(sent),
      static_cast<long long>(total.sessions), static_cast<long long>(total.received),
      static_cast<long long>(total.missed), static_cast<long long>(total.twice));
  RecordProperty("broadcasts_sent", std::to_string(sent));
  RecordProperty("broadcasts_checked", std::to_string(total.received));
  EXPECT_EQ(total.missed, 0) << "broadcasts missed by clients whose hello came before them";
  EXPECT_EQ(total.twice, 0) << "broadcasts delivered twice";
  EXPECT_EQ(total.faults, 0) << "clients that got a frame they should not, or could not attach";
  EXPECT_GT(total.received, 0);
  // The clients left in order: the log holds the broker's end and nothing else.
  EXPECT_EQ(faultsBeforeTheEnd(broker), std::vector<std::string>{});
}

} // namespace
