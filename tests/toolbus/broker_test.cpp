// End to end against the real qrvbroker: the library client, raw protocol clients and the test
// peers, each registered with a broker that runs in a private directory.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "tests/toolbus/brokerfixture.h"

namespace {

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

// Every connection the broker loses or closes, other than after a goodbye, is said in one line
// that names the client and why: the client closed it, it cannot be read, what is sent to it
// cannot be sent, the broker ends.
TEST_F(BrokerTest, EveryConnectionThatIsDroppedIsSaid) {
  startBroker({}, true);
  lib = SPInit(26000, "sim", nullptr);
  ASSERT_GT(lib, 0);
  auto said = [&] { return broker->process().readErrorLine().value_or("(nothing)"); };
  const std::string Client = "qrvbroker: client ";
  {
    // Leaves with its goodbye, said of nobody; then one that leaves without.
    RawClient polite = raw(27000), rude = raw(27000);
    ASSERT_TRUE(polite.send(1003, 0, ""));
    EXPECT_TRUE(testkit::sawEndOfStream(polite.fd()));
    const int32_t pid = rude.pid();
    { RawClient gone = std::move(rude); }
    EXPECT_EQ(said(), Client + std::to_string(pid) + " closed its connection without a goodbye");
  }
  {
    // Shut for reading: what the broker sends it cannot be sent.
    RawClient deaf = raw(27000);
    ASSERT_EQ(shutdown(deaf.fd(), SHUT_RD), 0);
    ASSERT_EQ(SPSendToPid(deaf.pid(), 26001, "x", 2), 0);
    EXPECT_EQ(said(), Client + std::to_string(deaf.pid()) +
                          ": its messages cannot be sent: Broken pipe; disconnected");
  }
  {
    // Closed with a message unread: the broker's read of it fails.
    RawClient unread = raw(27000);
    const int32_t pid = unread.pid();
    ASSERT_EQ(SPSendToPid(pid, 26001, "x", 2), 0);
    pollfd p{unread.fd(), POLLIN, 0};
    ASSERT_EQ(poll(&p, 1, testkit::Deadline), 1);
    { RawClient gone = std::move(unread); }
    EXPECT_EQ(said(),
              Client + std::to_string(pid) +
                  ": its connection cannot be read: Connection reset by peer; disconnected");
  }
  // The broker's own end names the clients it leaves.
  RawClient last = raw(18000);
  broker->process().signal(SIGTERM);
  EXPECT_EQ(said(), "qrvbroker: SIGTERM received; ending, which disconnects clients " +
                        std::to_string(lib) + ", " + std::to_string(last.pid()));
  EXPECT_EQ(broker->process().waitExit(), 0);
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
