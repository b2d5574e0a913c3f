// Helpers of the in-process tests of the kernel's broker link: the test
// program is a simulator of the system Relay, connected to a real broker in a
// private directory; its peers are raw broker clients answering on threads of
// their own, or the test peer programs.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kernel/krnsdl.h"
#include "tests/toolbus/relay_system.h"
#include "tests/toolbus/testkit.h"
#include "toolbus/krnpost.h"

// A message a peer sends: the data go out as they are (withZero for a text).
struct Outgoing {
  int32_t kind;
  int32_t receiver;
  std::string data;
};

// The reply to a request: the kind + 100 back to its sender, with a text.
inline Outgoing ReplyTo(const testkit::Frame &F, const std::string &Text) {
  return {F.kind + 100, F.sender, testkit::withZero(Text)};
}

// A raw client of the broker on a thread of its own: it records every frame
// it receives and sends what its handler answers. The default handler
// answers every request with the status text "0".
class Peer {
 public:
  using Handler = std::function<std::vector<Outgoing>(const testkit::Frame &)>;
  Peer(const std::string &Socket, int ToolType, Handler Answer = {});
  ~Peer();
  Peer(const Peer &) = delete;
  Peer &operator=(const Peer &) = delete;
  int32_t pid() const { return Pid; }
  // The frames received so far, once at least N have arrived (or at the
  // deadline).
  std::vector<testkit::Frame> waitFrames(size_t N);
  std::vector<testkit::Frame> frames();
  bool send(int32_t Kind, int32_t Receiver, const std::string &Data);
  // Leaves the broker (the connection closes without a goodbye).
  void leave();

 private:
  void run();
  testkit::RawClient Client;
  int32_t Pid = 0;
  Handler Answer;
  std::mutex Lock;
  std::condition_variable Arrived;
  std::vector<testkit::Frame> Received;
  std::thread Thread;
  bool Left = false;
};

// Kind and data of each frame, for comparing what a peer received.
using KindData = std::pair<int32_t, std::string>;
std::vector<KindData> KindsAndData(const std::vector<testkit::Frame> &Frames);

// The default answer of a peer.
std::vector<Outgoing> AnswerRequests(const testkit::Frame &F);

// A test with a broker of its own, to which the test program is connected
// as a simulator.
class LinkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Connects with no arguments; the start-up text.
  std::string Connect();
  // Leaves the broker and puts the broker link's state back.
  void Disconnect();
  const std::string &socket() const { return Broker->socketPath(); }
  // Waits until the simulator's broker socket holds a message.
  bool MessageWaiting();

  testkit::TempDir Dir;
  std::unique_ptr<testkit::BrokerProcess> Broker;
};

// Waits until the broker has forgotten a client that left (each question is
// a round trip through the broker).
bool Forgotten(int32_t Pid);

// Kernel helpers.
void RunReady();
// What the environment's input port holds, as "Name(param)" texts; emptied.
std::vector<std::string> TakeEnvPort();
SDL_PId EchoPId();
uint32_t EchoHandle();
// "node handle" of the Echoer instance.
std::string EchoPIdText();
int32_t OwnNode();
// Sends a signal from the environment to the system, found by routing.
void EnvSendInt(xSignalIdNode Sig, SDL_Integer Value);
void EnvSendText(const std::string &Text);
// Runs F with standard output captured; what it printed.
std::string Printed(const std::function<void()> &F);
