// Load: 20 library clients, each in a process of its own, pass 10,000 messages each round a ring
// through the real broker over UNIX-domain sockets. Every message must arrive exactly once and in
// order. The rate is printed and recorded, never asserted.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/toolbus/clientfixture.h"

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
    int up[2], down[2];
    ASSERT_EQ(pipe(up), 0);
    ASSERT_EQ(pipe(down), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(up[0]);
      close(down[1]);
      _exit(ringMember(i, up[1], down[0]));
    }
    close(up[1]);
    close(down[0]);
    members.push_back({child, up[0], down[1]});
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

} // namespace
