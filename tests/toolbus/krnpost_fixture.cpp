/*
 * Connects the test program, as a simulator, to a broker process of its own and gives it peers to
 * talk to. A Peer says hello on the test's thread, then receives, records and answers on a thread
 * of its own, with one lock guarding its record and its sends. The broker link and the kernel keep
 * their state in globals, so Disconnect must put it back before the next test connects.
 */
#include "tests/toolbus/krnpost_fixture.h"

#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "kernel/krnos.h"
#include "kernel/krnstr.h"
#include "toolbus/postf.h"
#include "toolbus/postsysd.h"

using testkit::Frame;

std::vector<KindData> KindsAndData(const std::vector<Frame> &Frames) {
  std::vector<KindData> Out;
  for (const Frame &F : Frames) Out.emplace_back(F.kind, F.data);
  return Out;
}

// Only kinds with 1 as their hundreds digit are answered: 42101 % 1000 / 100 is 1 and gets 42201.
// That reply gives 2, so two peers cannot keep answering each other.
std::vector<Outgoing> AnswerRequests(const Frame &F) {
  if ((F.kind % 1000) / 100 != 1) return {};
  return {ReplyTo(F, "0")};
}

Peer::Peer(const std::string &Socket, int ToolType, Handler Answer)
    : Answer(Answer ? std::move(Answer) : Handler(AnswerRequests)) {
  if (!Client.connectUnix(Socket)) return;
  Pid = Client.hello(ToolType);
  if (Pid != 0) Thread = std::thread([this] { run(); });
}

Peer::~Peer() { leave(); }

void Peer::run() {
  for (;;) {
    std::optional<Frame> F = Client.receive(testkit::Deadline);
    if (!F) return;
    // The handler runs without the lock, so it may call frames() or send() on this peer.
    std::vector<Outgoing> Out = Answer(*F);
    {
      std::lock_guard<std::mutex> G(Lock);
      Received.push_back(*F);
      for (const Outgoing &O : Out) Client.send(O.kind, O.receiver, O.data);
    }
    Arrived.notify_all();
  }
}

std::vector<Frame> Peer::waitFrames(size_t N) {
  std::unique_lock<std::mutex> G(Lock);
  // At the deadline fewer than N frames may come back. N counts from the first frame recorded, not
  // from the last call.
  Arrived.wait_for(G, std::chrono::milliseconds(testkit::Deadline),
                   [&] { return Received.size() >= N; });
  return Received;
}

std::vector<Frame> Peer::frames() {
  std::lock_guard<std::mutex> G(Lock);
  return Received;
}

bool Peer::send(int32_t Kind, int32_t Receiver, const std::string &Data) {
  std::lock_guard<std::mutex> G(Lock);
  return Client.send(Kind, Receiver, Data);
}

void Peer::leave() {
  if (Left) return;
  Left = true;
  // Ends a receive the thread is blocked in; joining first would wait for it to time out. A
  // handler must not call leave(), as the thread would then join itself.
  if (Client.fd() >= 0) shutdown(Client.fd(), SHUT_RDWR);
  if (Thread.joinable()) Thread.join();
}

void LinkTest::SetUp() {
  testkit::clearBrokerEnvironment();
  setenv("qrvtmp", Dir.path().c_str(), 1);
  Broker = std::make_unique<testkit::BrokerProcess>(Dir.path());
  ASSERT_TRUE(Broker->ready());
  ASSERT_EQ(Connect(), "Connected to QRV.\n");
  ASSERT_EQ(xLinkD.BrokerConnected, 1);
}

void LinkTest::TearDown() {
  Disconnect();
  Broker->stop();
  testkit::clearBrokerEnvironment();
}

std::string LinkTest::Connect() {
  char Name[] = "krnpost_tests";
  char *Args[] = {Name, nullptr};
  return Printed([&] { xInitPM(1, Args); });
}

void LinkTest::Disconnect() {
  xClosePM();
  while (PMQueueEntry *E = xLinkD.SignalQueue) {
    xLinkD.SignalQueue = E->Next;
    free(E->Data);
    xFreeOf(&E);
  }
  xLinkD.SignalQueueLast = nullptr;
  xFreeOf(&xLinkD.SavedScheduleReplyData);
  xLinkD.SavedScheduleReply = 0;
  xLinkD.SavedScheduleReplyLength = 0;
  xLinkD.WaitingForScheduleFrom = 0;
  xSysD.TestToolMode = 0;
  xLinkD.TestToolPid = 0;
  xLinkD.StoppedTestToolPid = 0;
  xLinkD.EnvTextMode = 0;
  xLinkD.UIToolPid = 0;
  xLinkD.StartedByBroker = 0;
  xLinkD.ChartEditorPid = 0;
  xSysD.Asn1Notation = 0;
  // The system first handles the signals still queued, and only then is the environment's port
  // emptied of what they produced.
  RunReady();
  TakeEnvPort();
}

bool LinkTest::MessageWaiting() {
  pollfd P{mySock, POLLIN, 0};
  return poll(&P, 1, testkit::Deadline) == 1;
}

bool Forgotten(int32_t Pid) {
  for (int I = 0; I < 1000; ++I)
    if (PMCheckAlive(Pid) == 0) return true;
  return false;
}

// The queue is a ring whose head points to itself when empty; the step limit keeps a system that
// never goes idle from hanging the test.
void RunReady() {
  for (int Steps = 0; Steps < 100000 && xSysD.ReadyQueue->Suc != xSysD.ReadyQueue; ++Steps)
    xSchedulerStep(xSysD.Now);
}

std::vector<std::string> TakeEnvPort() {
  std::vector<std::string> Out;
  xPrsNode Env = xSysD.EnvPId.LocalPId->PrsP;
  while (Env->InputPort.Suc != &Env->InputPort) {
    xSignalNode S = Env->InputPort.Suc;
    std::string T = S->NameNode->Id.Name;
    if (S->NameNode == &ySigR_RPong)
      T += "(" + std::to_string(reinterpret_cast<yPDef_RInt *>(S)->Param1) + ")";
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
    Out.push_back(T);
  }
  return Out;
}

SDL_PId EchoPId() { return EchoInstance()->Self; }
uint32_t EchoHandle() { return xPIdHandle(EchoPId()); }
int32_t OwnNode() { return xGlobalNodeNumber(); }
std::string EchoPIdText() { return std::to_string(OwnNode()) + " " + std::to_string(EchoHandle()); }

void EnvSendInt(xSignalIdNode Sig, SDL_Integer Value) {
  auto *S = reinterpret_cast<yPDef_RInt *>(xGetSignal(Sig, xSysD.NoReceiver, xSysD.EnvPId));
  S->Param1 = Value;
  SDL_Output(&S->Head, nullptr);
}

void EnvSendText(const std::string &Text) {
  auto *S =
      reinterpret_cast<yPDef_RStr *>(xGetSignal(&ySigR_RText, xSysD.NoReceiver, xSysD.EnvPId));
  auto *Value = static_cast<char *>(xAlloc(Text.size() + 2));
  Value[0] = 'V';
  memcpy(Value + 1, Text.c_str(), Text.size() + 1);
  S->Param1 = Value;
  SDL_Output(&S->Head, nullptr);
}

std::string Printed(const std::function<void()> &F) {
  // Flushing first keeps earlier output out of the capture. Captures cannot nest, so F must not
  // call Connect or Printed.
  fflush(stdout);
  testing::internal::CaptureStdout();
  F();
  fflush(stdout);
  return testing::internal::GetCapturedStdout();
}
