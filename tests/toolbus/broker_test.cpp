// End to end against the real qrvbroker: the library client, raw protocol clients and the test
// peers, each registered with a broker that runs in a private directory.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "tests/toolbus/clientfixture.h"

namespace {

using testkit::RawClient;

class BrokerTest : public ClientTest {
 protected:
  void startBroker(const std::vector<std::string>& args = {}) {
    broker = std::make_unique<testkit::BrokerProcess>(dir.path(), args);
    ASSERT_TRUE(broker->ready());
  }
  // The broker, with this test program registered as the simulator (pid in `lib`).
  void startWithSimulator(const std::vector<std::string>& args = {}) {
    startBroker(args);
    lib = SPInit(26000, "sim", nullptr);
    ASSERT_GT(lib, 0);
  }
  RawClient raw(int toolType) {
    RawClient client;
    EXPECT_TRUE(client.connectUnix(broker->socketPath()));
    EXPECT_GT(client.hello(toolType), 0);
    return client;
  }
  // The next message for the library client, within the deadline.
  struct Read {
    int result;
    int32_t sender, kind, length;
    std::string text;
  };
  Read read() {
    Read r{};
    char* data = nullptr;
    r.result = SPRead(testkit::Deadline, &r.sender, &r.kind, &data, &r.length);
    if (data) r.text = data;
    std::free(data);
    return r;
  }
  // A message from the raw client reaches the library client next.
  void expectPassed(RawClient& from, const std::string& text) {
    ASSERT_TRUE(from.sendText(26001, lib, text));
    Read r = read();
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.text, text);
    EXPECT_EQ(r.sender, from.pid());
  }
  // The raw client's next message, as "kind sender text".
  static std::string next(RawClient& client) {
    auto frame = client.receive();
    if (!frame) return "(nothing)";
    return std::to_string(frame->kind) + " " + std::to_string(frame->sender) + " " + frame->text();
  }

  std::unique_ptr<testkit::BrokerProcess> broker;
  int lib = 0;
};

TEST_F(BrokerTest, RegistersClientsWithDistinctPids) {
  startWithSimulator();
  EXPECT_EQ(spPostPid, broker->pid());
  EXPECT_STRNE(spVersion, "");
  RawClient a = raw(18000), b = raw(18000);
  EXPECT_NE(a.pid(), lib);
  EXPECT_NE(a.pid(), b.pid());
  a.sendText(1104, 0, "18000");
  EXPECT_EQ(next(a), "1204 0 0 2 " + std::to_string(a.pid()) + " " + std::to_string(b.pid()));
  a.send(1104, 0, "26000");  // the query as SPSendToTool sends it, without a zero
  EXPECT_EQ(next(a), "1204 0 0 1 " + std::to_string(lib));
  a.sendText(1104, 0, "5000");
  EXPECT_EQ(next(a), "1204 0 0 0");
}

TEST_F(BrokerTest, AddressedMessagesArriveInOrderFromTheRealSender) {
  startWithSimulator();
  RawClient a = raw(27000);
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(a.send(26001, lib, testkit::withZero("m" + std::to_string(i)), 4242));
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
  for (RawClient* client : {&a, &b}) {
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

TEST_F(BrokerTest, SendToToolReachesEveryClientOfTheType) {
  startWithSimulator();
  RawClient a = raw(18000), other = raw(7000), b = raw(18000);
  ASSERT_EQ(SPSendToTool(18000, 18102, "0", 2), 0);
  EXPECT_EQ(next(a), "18102 " + std::to_string(myPid) + " 0");
  EXPECT_EQ(next(b), "18102 " + std::to_string(myPid) + " 0");
  EXPECT_EQ(SPSendToTool(5000, 5104, "\"x\" 0", 6), -1);
  EXPECT_EQ(sperrno, 1200);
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
  other.send(1003, 0, "");  // goodbye: the broker closes the connection
  ASSERT_TRUE(testkit::sawEndOfStream(other.fd()));
  asker.sendText(1103, 0, std::to_string(other.pid()));
  EXPECT_EQ(next(asker), "1203 0 0 0");
}

TEST_F(BrokerTest, StartToolStartsTheConfiguredProgram) {
  startBroker({"-tool", "18000=" QRV_UITOOL_PATH, "-tool", "7000=/nonexistent/editor", "-tool", "7001=/bin/true"});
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

TEST_F(BrokerTest, TcpWhenAsked) {
  startBroker({"-port", "0"});
  ASSERT_GT(broker->port(), 0);
  std::string port = std::to_string(broker->port());
  {
    testkit::ScopedEnv postPort("POSTPORT", port.c_str());
    EXPECT_EQ(SPInit(26000, "sim", nullptr), -1) << "no POSTHOST";
    EXPECT_EQ(sperrno, 1004);
    testkit::ScopedEnv postHost("POSTHOST", "127.0.0.1");
    lib = SPInit(26000, "sim", nullptr);
    ASSERT_GT(lib, 0);
    EXPECT_EQ(spPostPid, 0);
    RawClient a;
    ASSERT_TRUE(a.connectTcp(broker->port()));
    ASSERT_GT(a.hello(18000), 0);
    expectPassed(a, "over TCP");
  }
}

TEST_F(BrokerTest, PostpidThatIsNoPidFallsBackToDiscovery) {
  startBroker();
  std::string dead = std::to_string(testkit::deadPid());
  for (const char* postPid : {"0", "abc", "-5"}) {
    testkit::ScopedEnv a("POSTPID", postPid), b("qrvpostpid", dead.c_str());
    ASSERT_GT(SPInit(26000, "sim", nullptr), 0) << postPid;
    EXPECT_EQ(spPostPid, broker->pid());
    SPExit();
  }
}

TEST_F(BrokerTest, SigtermEndsTheBrokerAndRemovesItsSocket) {
  startWithSimulator();
  std::string socketName = broker->socketPath().substr(dir.path().size() + 1);
  EXPECT_TRUE(dir.exists(socketName));
  EXPECT_EQ(broker->stop(), 0);
  EXPECT_FALSE(dir.exists(socketName));
  Read r = read();
  EXPECT_EQ(r.result, -1);
  EXPECT_EQ(sperrno, 1003);
}

TEST_F(BrokerTest, SocketIsForItsOwnerOnly) {
  startBroker();
  struct stat st{};
  ASSERT_EQ(lstat(broker->socketPath().c_str(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 077, 0u);
  EXPECT_EQ(st.st_uid, geteuid());
}

TEST_F(BrokerTest, StubSuiteAnswersTheCosimulationRequests) {
  startWithSimulator();
  testkit::Process suite(QRV_STUBSUITE_PATH,
                         {"-reply", "42101", "0 10.0000 1", "-reply", "42102", "0 L0 DSS2_PDU 0 0 4711 3 5"});
  auto ready = suite.readLine();
  ASSERT_TRUE(ready);
  int pid = std::atoi(ready->substr(6).c_str());
  ASSERT_GT(pid, 0);
  const struct {
    int kind;
    const char* text;
    const char* reply;
  } exchange[] = {
      {42101, "40.0000", "0 10.0000 1"},
      {42102, nullptr, "0 L0 DSS2_PDU 0 0 4711 3 5"},
      {42102, nullptr, "0 #NONE"},
      {42101, "2147483647.0000", "0 2147483647.0000 0"},
      {42103, "L0 DSS2_PDU 1 2 0 0 (. 'L0', '01' .)", "0"},
      {3101, "1", ""},
  };
  for (const auto& step : exchange) {
    int length = step.text ? static_cast<int>(std::strlen(step.text) + 1) : 0;
    ASSERT_EQ(SPSendToPid(pid, step.kind, step.text, length), 0);
    Read r = read();
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.kind, step.kind + 100);
    EXPECT_EQ(r.sender, pid);
    EXPECT_EQ(r.text, step.reply);
    EXPECT_EQ(suite.readLine(), std::to_string(step.kind) + " " + std::to_string(lib) + " " + (step.text ? step.text : ""));
  }
  EXPECT_EQ(suite.waitExit(), 0) << "a stop request ends it";
}

TEST_F(BrokerTest, UserInterfaceToolAnswersAndSendsItsCommandsInTurn) {
  startWithSimulator();
  std::string target = std::to_string(lib);
  testkit::Process ui(QRV_UITOOL_PATH, {"-to", target.c_str(), "-send", "18101", "Go\n", "-send", "18101", "Quit\n"});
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

}  // namespace
