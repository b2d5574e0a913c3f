// What differs between the revisions, built into one test program per revision library: discovery,
// the broker pid from the environment, TCP, the hello, the kind check and the state of a failed
// SPInit. Each test states what every revision does.
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "tests/toolbus/clientfixture.h"

namespace {

using testkit::encodeFrame;
using testkit::withZero;

// Runs the SP client calls against real brokers, a scripted fake one and no broker at all, and
// checks the outcome expected of the revision under test. The two constants here pick the expected
// value inside tests that all revisions share, while the tests of SPStartPostAndInit are compiled
// out for the oldest. Brokers are found through socket files in the fixture's directory, named
// after their pids. The calls return -1 on failure and put the reason in sperrno, and they keep
// their connection in globals such as spPostPid and thisTool, which the tests read directly.
constexpr bool Simulator = SPRevision == SP_REV_SIMULATOR;
constexpr bool Oldest = SPRevision == SP_REV_OLD;

// A socket file with nobody listening on it, as a broker that died leaves behind.
void leaveSocketFile(const std::string &path) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The struct starts zeroed and the last byte is never written, so the path stays terminated; a
  // longer one would be cut.
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
  // Closing a bound socket does not remove its file, and since listen was never called, a connect
  // to it is refused.
  close(fd);
}

// The socket file's name for a broker pid: 4711 gives ".qrv4711".
std::string name(pid_t pid) { return ".qrv" + std::to_string(pid); }

// The pid SPInit gives: the broker's number, or this process's own in the oldest revision.
void expectRegistered(int pid) {
  if (Oldest) {
    EXPECT_EQ(pid, getpid());
  } else {
    // The number is the broker's choice, so only its sign can be checked.
    EXPECT_GT(pid, 0);
  }
}

// Discovery tries the larger pids first. The made-up pid 99999999 is therefore met before both
// brokers, and the small dead one after them, which is what tells a search that stops at the first
// live broker from one that cleans up everything.
TEST_F(ClientTest, DiscoveryTakesTheNewestLiveBrokerAndRemovesOnlyOwnStaleSockets) {
  pid_t deadSmall =
      testkit::deadPid(); // ended before the brokers started: most likely a smaller pid
  testkit::BrokerProcess a(dir.path()), b(dir.path());
  ASSERT_TRUE(a.ready() && b.ready());
  const pid_t deadLarge = 99999999; // beyond any pid_max
  leaveSocketFile(dir.path() + "/" + name(deadSmall));
  leaveSocketFile(dir.path() + "/" + name(deadLarge));
  leaveSocketFile(dir.path() + "/" + name(deadLarge - 1));
  // Giving a file to another user needs root. Without it foreignFile is false and the check on
  // that file is skipped.
  bool foreignFile =
      geteuid() == 0 && chown((dir.path() + "/" + name(deadLarge - 1)).c_str(), 12345, 12345) == 0;
  {
    // A regular file with a broker's name, to show that the name alone does not get a file
    // removed.
    FILE *plain = std::fopen((dir.path() + "/" + name(deadLarge - 2)).c_str(), "w");
    ASSERT_NE(plain, nullptr);
    std::fclose(plain);
  }

  expectRegistered(SPInit(26000, "sim", nullptr));
  // Of two live brokers the one with the larger pid is chosen.
  EXPECT_EQ(spPostPid, std::max(a.pid(), b.pid()));
  EXPECT_FALSE(dir.exists(name(deadLarge)))
      << "a stale socket met before the live broker is removed";
  if (Simulator) {
    EXPECT_FALSE(dir.exists(name(deadSmall)))
        << "the simulator revision removes every stale socket";
  } else if (deadSmall < std::min(a.pid(), b.pid())) {
    EXPECT_TRUE(dir.exists(name(deadSmall)))
        << "stale sockets after the live broker are not reached";
  }
  if (foreignFile) {
    EXPECT_TRUE(dir.exists(name(deadLarge - 1))) << "another user's file stays";
  }
  EXPECT_TRUE(dir.exists(name(deadLarge - 2))) << "a file that is no socket stays";
}

TEST_F(ClientTest, BrokerPidFromTheEnvironment) {
  testkit::BrokerProcess a(dir.path()), b(dir.path());
  ASSERT_TRUE(a.ready() && b.ready());
  std::string pa = std::to_string(a.pid()), pb = std::to_string(b.pid());
  // The two variables name different live brokers, so spPostPid shows which one was read. With
  // both set, the simulator revision follows POSTPID; the others go by qrvpostpid.
  testkit::ScopedEnv postPid("POSTPID", pa.c_str()), qrvPostPid("qrvpostpid", pb.c_str());
  expectRegistered(SPInit(26000, "sim", nullptr));
  EXPECT_EQ(spPostPid, Simulator ? a.pid() : b.pid())
      << "only the simulator revision reads POSTPID";
}

TEST_F(ClientTest, TcpByPostHostAndPostPort) {
  // Port 0 lets the system pick a free port, which is read back below.
  testkit::BrokerProcess broker(dir.path(), {"-port", "0"});
  ASSERT_TRUE(broker.ready());
  std::string port = std::to_string(broker.port());
  testkit::ScopedEnv postPort("POSTPORT", port.c_str()), postHost("POSTHOST", "127.0.0.1");
  expectRegistered(SPInit(26000, "sim", nullptr));
  // Over TCP no socket file is involved and spPostPid stays 0. The oldest revision finds the same
  // broker through the directory, so it has the pid.
  EXPECT_EQ(spPostPid, Oldest ? broker.pid() : 0)
      << "the oldest revision uses UNIX-domain sockets only";
}

TEST_F(ClientTest, HelloOfTheRevision) {
  // In the reply "0 7 v2" the 7 becomes the result of SPInit, and the simulator revision stores
  // "v2" in spVersion. The oldest revision awaits no reply, so none is scripted for it.
  testkit::FakeBroker fake(dir.path(), getpid(),
                           Oldest ? "" : encodeFrame(1211, 0, 7, withZero("0 7 v2")));
  // Set for every revision: where the result is 7 nonetheless, the broker's reply was used and not
  // this variable.
  testkit::ScopedEnv childPid("qrvchildpid", "4242");
  int pid = SPInit(27000, "/opt/qrv/script", nullptr);
  int server = fake.takeServerEnd();
  ASSERT_TRUE(fake.hello());
  // A second frame follows the hello with the same data. Where the broker assigned a pid, this
  // frame already carries it as its sender.
  auto announce = testkit::readFrame(server);
  ASSERT_TRUE(announce);
  EXPECT_EQ(announce->kind, 1005);
  EXPECT_EQ(announce->data, withZero("27000 /opt/qrv/script"));
  EXPECT_EQ(fake.hello()->data, withZero("27000 /opt/qrv/script"));
  if (Oldest) {
    EXPECT_EQ(fake.hello()->kind, 1002) << "no reply is awaited";
    EXPECT_EQ(pid, 4242) << "qrvchildpid gives the pid";
    EXPECT_EQ(fake.hello()->sender, 4242);
  } else {
    EXPECT_EQ(fake.hello()->kind, 1111);
    EXPECT_EQ(pid, 7);
    EXPECT_EQ(announce->sender, 7);
    EXPECT_STREQ(spVersion, Simulator ? "v2" : "") << "only the simulator revision reads a version";
  }
}

TEST_F(ClientTest, StateAfterAFailedSPInit) {
  // Static because the oldest revision keeps the pointer itself, as the check of thisSPMList
  // shows, so the list must outlive the call. The entry with the empty text and 0 ends it.
  static const SPMListRec list[] = {{"start", 1101}, {"", 0}};
  EXPECT_EQ(SPInit(42000, "suite", list), -1);
  EXPECT_EQ(sperrno, 1004);
  if (Oldest) {
    EXPECT_EQ(thisTool, 42000) << "the oldest revision stores its state before it connects";
    EXPECT_EQ(thisSPMList, list);
    EXPECT_NE(hData, nullptr);
  } else {
    // Here the globals are still untouched after the failure.
    EXPECT_EQ(thisTool, 0);
    EXPECT_EQ(hData, nullptr);
  }
  int32_t sender, kind, length;
  char *data = nullptr;
  EXPECT_EQ(SPRead(0, &sender, &kind, &data, &length), -1);
  // The later calls fail in every revision, but with different numbers: 1001 where SPInit had
  // already stored its state, 1010 where hData is still null.
  EXPECT_EQ(sperrno, Oldest ? 1001 : 1010);
  EXPECT_EQ(SPSendToPid(5, 3003, nullptr, 0), -1);
  EXPECT_EQ(sperrno, Oldest ? 1001 : 1010);
}

TEST_F(ClientTest, KindsThatAreAlwaysValid) {
  // Set by hand, since the check of a kind needs the tool's number but no connection.
  thisTool = 42000;
  // These two kinds trade places: 18102 is refused only by the oldest revision, 18002 is accepted
  // only by it.
  EXPECT_EQ(ValidMessageToSend(18102), Oldest ? -1 : 0);
  EXPECT_EQ(ValidMessageToSend(18002), Oldest ? 0 : -1);
  for (int kind : {26001, 18103, 3003}) EXPECT_EQ(ValidMessageToSend(kind), 0) << kind;
}

TEST_F(ClientTest, RegistersWithTheRealBrokerAndReceives) {
  testkit::BrokerProcess broker(dir.path());
  ASSERT_TRUE(broker.ready());
  int pid = SPInit(27000, "script", nullptr);
  expectRegistered(pid);
  struct sigaction pipeAction {};
  sigaction(SIGPIPE, nullptr, &pipeAction);
  // With SIGPIPE ignored, writing to a broker that has gone returns an error instead of ending the
  // process.
  EXPECT_EQ(pipeAction.sa_handler, SIG_IGN);

  testkit::RawClient sim;
  ASSERT_TRUE(sim.connectUnix(broker.socketPath()));
  ASSERT_GT(sim.hello(26000), 0);
  // Asks for the clients registered as tool 27000. The answer "0 1 <pid>" holds a status, a count
  // and that many pids.
  sim.sendText(1104, 0, "27000");
  auto pids = sim.receive();
  ASSERT_TRUE(pids);
  EXPECT_EQ(pids->text(), "0 1 " + std::to_string(pid));
  sim.sendText(26001, pid, "Sig 0 0 1 2");
  int32_t sender, kind, length;
  char *data = nullptr;
  ASSERT_EQ(SPRead(testkit::Deadline, &sender, &kind, &data, &length), 0);
  EXPECT_EQ(sender, sim.pid());
  EXPECT_STREQ(data, "Sig 0 0 1 2");
  // SPRead hands over a buffer from malloc, which the caller frees.
  std::free(data);
  ASSERT_EQ(SPSendToPid(sim.pid(), 3003, nullptr, 0), 0);
  auto stop = sim.receive();
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->kind, 3003);
  EXPECT_EQ(stop->sender, pid);
}

// Alike in every revision: a peek gives the next message as a read would and leaves it in the
// socket, where a poller still sees it.
TEST_F(ClientTest, PeekingLeavesTheNextMessageInPlace) {
  testkit::BrokerProcess broker(dir.path());
  ASSERT_TRUE(broker.ready());
  int pid = SPInit(27000, "script", nullptr);
  expectRegistered(pid);
  SPMessRec record{};
  // With no message waiting and a timeout of 0 the result is -1 with 1005. That means nothing to
  // read, not a lost connection: isASession stays 1.
  EXPECT_EQ(SPPeekMessage(&record, 0), -1);
  EXPECT_EQ(sperrno, 1005);
  EXPECT_EQ(SPMessIsOfType(), -1);
  EXPECT_EQ(sperrno, 1005);
  EXPECT_EQ(isASession, 1);

  testkit::RawClient sim;
  ASSERT_TRUE(sim.connectUnix(broker.socketPath()));
  ASSERT_GT(sim.hello(26000), 0);
  ASSERT_TRUE(sim.sendText(26001, pid, "first"));
  // An empty message comes second, for the case of a record without a buffer.
  ASSERT_TRUE(sim.send(3003, pid, ""));
  for (int look = 0; look < 2; ++look) {
    ASSERT_EQ(SPPeekMessage(&record, testkit::Deadline), 0) << look;
    EXPECT_EQ(record.kind, 26001);
    EXPECT_EQ(record.sender, sim.pid());
    // Five letters and the zero sent with them make 6. The buffer has one more zero behind that,
    // hence the comparison of 7 bytes.
    ASSERT_EQ(record.length, 6);
    EXPECT_EQ(std::string(record.data->bytes, 7), std::string("first\0\0", 7))
        << "the text as sent, and a zero after it";
    // Every peek allocates its own buffer, so each look has to free one even though the message
    // stays.
    SMFree(record.data);
  }
  EXPECT_TRUE(testkit::readableWithin(spPortNO, 0)) << "still in the socket";
  EXPECT_EQ(SPMessIsOfType(), 26001);
  ASSERT_EQ(SPReadMessage(&record, testkit::Deadline), 0);
  EXPECT_STREQ(record.data->bytes, "first");
  SMFree(record.data);
  ASSERT_EQ(SPPeekMessage(&record, testkit::Deadline), 0);
  EXPECT_EQ(record.kind, 3003);
  EXPECT_EQ(record.length, 0);
  // For length 0 there is no buffer, so nothing is freed.
  EXPECT_EQ(record.data, nullptr);
  EXPECT_EQ(SPMessIsOfType(), 3003);
  // Drops the message without reading it, after which the socket is empty again.
  EXPECT_EQ(SPSkipMessage(), 0);
  EXPECT_EQ(SPMessIsOfType(), -1);
  EXPECT_EQ(sperrno, 1005);
}

#if QRV_TOOLBUS_REVISION != SP_REV_OLD
// An installation root ($qrvhome) whose bin/qrvbroker is the given program.
class InstallRoot {
 public:
  // The checks here are EXPECT because ASSERT returns from the function, which a constructor does
  // not allow.
  explicit InstallRoot(const std::string &program) : bin_(root_.path() + "/bin") {
    EXPECT_EQ(mkdir(bin_.c_str(), 0700), 0);
    EXPECT_EQ(symlink(program.c_str(), (bin_ + "/qrvbroker").c_str()), 0);
  }
  // Runs before the members are destroyed, so bin/ is gone by the time root_ ends. Only the link
  // is removed, not the program it points to.
  ~InstallRoot() {
    unlink((bin_ + "/qrvbroker").c_str());
    rmdir(bin_.c_str());
  }
  const std::string &path() const { return root_.path(); }

 private:
  // Must stay before bin_, whose initialiser calls root_.path().
  testkit::TempDir root_;
  std::string bin_;
};

// The children of this process (of its main thread, which the tests run on).
std::string children() {
  // An unreadable file gives "?", which cannot be mistaken for the empty text of a process without
  // children. A child that has ended but was not waited for is still listed.
  return testkit::readFile("/proc/self/task/" + std::to_string(getpid()) + "/children")
      .value_or("?");
}

// The file a descriptor of a process is open on.
std::string openOn(pid_t pid, int fd) {
  char target[4096];
  std::string link = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd);
  ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
  // readlink writes no closing zero, so the string is built from the length it returned.
  return n > 0 ? std::string(target, static_cast<size_t>(n)) : "";
}

TEST_F(ClientTest, StartPostAndInitStartsItsOwnBrokerAndConnects) {
  InstallRoot home(QRVBROKER_PATH);
  testkit::ScopedEnv qrvhome("qrvhome", home.path().c_str());
  // A descriptor that would survive an exec, which the broker must not get.
  testkit::TempDir other;
  const std::string marker = other.path() + "/marker";
  // Opened without O_CLOEXEC, so an exec alone would pass it on.
  int fd = open(marker.c_str(), O_CREAT | O_WRONLY, 0600);
  // Numbers below 3 are the standard streams, which would prove nothing about inherited files.
  ASSERT_GE(fd, 3);
  int pid = SPStartPostAndInit(0, 26000, "sim");
  close(fd);
  // The call publishes the pid of the broker it started in this variable.
  const char *postPid = std::getenv("qrvpostpid");
  ASSERT_NE(postPid, nullptr);
  const pid_t started = std::atoi(postPid);
  ASSERT_GT(started, 0);
  ASSERT_GT(pid, 0) << sperrno;
  EXPECT_EQ(spPostPid, started);
  EXPECT_TRUE(dir.exists(name(started))) << "its socket is in the broker directory";
  // Compares the open files and not the numbers, since the broker may use the same number for a
  // file of its own.
  for (int d : testkit::openDescriptors(started)) EXPECT_NE(openOn(started, d), marker) << d;
  EXPECT_EQ(openOn(started, 1), "/dev/null") << "its ready line is not our output";

  // Connected to it: a message from another of its clients arrives.
  testkit::RawClient peer;
  ASSERT_TRUE(peer.connectUnix(dir.path() + "/" + name(started)));
  ASSERT_GT(peer.hello(42000), 0);
  ASSERT_TRUE(peer.sendText(26001, pid, "hello"));
  SPMessRec record{};
  ASSERT_EQ(SPReadMessage(&record, testkit::Deadline), 0);
  EXPECT_EQ(record.sender, peer.pid());
  EXPECT_STREQ(record.data->bytes, "hello");
  SMFree(record.data);

  EXPECT_EQ(SPExitConnection(), 0);
  // The broker is our child: the test ends it, and waiting for it leaves no process behind.
  kill(started, SIGTERM);
  EXPECT_EQ(testkit::waitForExit(started), 0);
}

// What SPStartPostAndInit refuses or cannot reach: each time nothing stays running and
// "qrvpostpid" is as it was.
TEST_F(ClientTest, StartPostAndInitFailures) {
  testkit::TempDir scripts;
  // A program that runs on and never opens a socket.
  const std::string silent = scripts.path() + "/silent";
  {
    FILE *f = std::fopen(silent.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // With exec the shell turns into sleep under the same pid, so ending that one process leaves
    // nothing running.
    std::fputs("#!/bin/sh\nexec sleep 600\n", f);
    std::fclose(f);
    ASSERT_EQ(chmod(silent.c_str(), 0700), 0);
  }
  const struct {
    const char *name;
    const char *program; // bin/qrvbroker; null: no "qrvhome"
    const char *startTimeout;
    int error;
  } cases[] = {
      {"no installation root", nullptr, nullptr, 1010},
      {"a broker that ends at once", "/bin/false", nullptr, 1004},
      {"a broker that never listens", silent.c_str(), "1", 1006},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the variables, so the environment is restored before the directory it names
    // goes away.
    std::unique_ptr<InstallRoot> home;
    if (c.program) home = std::make_unique<InstallRoot>(c.program);
    testkit::ScopedEnv qrvhome("qrvhome", home ? home->path().c_str() : nullptr);
    testkit::ScopedEnv timeout("STARTTIMEOUT", c.startTimeout);
    // A value no broker here has set, to show that a failed start leaves the variable alone.
    testkit::ScopedEnv postPid("qrvpostpid", "77");
    EXPECT_EQ(SPStartPostAndInit(0, 26000, "sim"), -1);
    EXPECT_EQ(sperrno, c.error);
    EXPECT_EQ(isASession, 0);
    EXPECT_STREQ(std::getenv("qrvpostpid"), "77");
    // Even the script that was still sleeping at the timeout has been ended and waited for.
    EXPECT_EQ(children(), "");
  }
  // Connected already: refused before anything is started.
  testkit::BrokerProcess broker(dir.path());
  ASSERT_TRUE(broker.ready());
  ASSERT_GT(SPInitConnection(0, 26000, "sim"), 0);
  const std::string running = children();
  // A working installation, so the refusal can only come from the existing connection.
  InstallRoot home(QRVBROKER_PATH);
  testkit::ScopedEnv qrvhome("qrvhome", home.path().c_str());
  EXPECT_EQ(SPStartPostAndInit(0, 26000, "sim"), -1);
  EXPECT_EQ(sperrno, 1002);
  EXPECT_EQ(children(), running) << "no second broker";
  EXPECT_EQ(isASession, 1);
}
#endif

} // namespace
