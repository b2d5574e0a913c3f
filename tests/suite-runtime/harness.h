// The test suite program under test, driven over pipes like a controller drives it, and a
// scripted fake simulator: a broker client registered as a simulator (tool 26000) that speaks
// the co-simulation protocol by hand through the real qrvbroker.
//
// Every wait has a deadline on a real event; nothing waits for time to pass.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "tests/toolbus/testkit.h"

namespace suitetest {

inline const int Deadline = testkit::Deadline;

// A private directory with a broker of its own; programs started from here find that broker.
class Bench {
 public:
  Bench();
  ~Bench();
  const std::string &dir() const { return dir_.path(); }
  testkit::BrokerProcess &broker() { return broker_; }
  // Writes a file into the directory.
  void write(const std::string &name, const std::string &content) const;
  std::string read(const std::string &name) const;

 private:
  testkit::TempDir dir_;
  testkit::ScopedEnv qrvtmp_;
  testkit::BrokerProcess broker_;
};

// The lines of "pixit.ttp" that the test suite's parameters need.
std::string StandardPixit();

// The test suite program in the bench's directory, its standard input and output pipes to us,
// its standard error into a file "stderr" there, its trace file "L3.log" there.
class Suite {
 public:
  explicit Suite(const Bench &bench, const std::vector<std::string> &extraEnv = {});
  ~Suite();
  Suite(const Suite &) = delete;
  Suite &operator=(const Suite &) = delete;
  void send(const std::string &text);
  void closeInput();
  // The output up to and including the first line equal to `line` (searched from where the last
  // read stopped); nullopt when it does not come within the deadline.
  std::optional<std::string> readUntil(const std::string &line, int timeoutMs = Deadline);
  // What has arrived so far without waiting.
  std::string available();
  // Reads what arrives within the time into the buffer; false when nothing came.
  bool readSome(int timeoutMs) { return fill(timeoutMs); }
  // The buffered output up to and including the first line equal to `line`, without waiting.
  std::optional<std::string> takeUntil(const std::string &line);
  int outputFd() const { return out_; }
  int waitExit(int timeoutMs = Deadline);
  pid_t pid() const { return pid_; }
  void signal(int signo);
  // The suite's pid on the broker (asked of the broker with 1104).
  int32_t brokerPid(testkit::RawClient &asker);

 private:
  bool fill(int timeoutMs);
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffered_;
  bool reaped_ = false;
};

// A scripted simulator on the bench's broker.
class FakeSimulator {
 public:
  explicit FakeSimulator(const Bench &bench);
  int32_t pid() const { return client_.pid(); }
  // Sends a text (with its zero) to the pid.
  bool send(int32_t to, int32_t kind, const std::string &text);
  bool broadcast(int32_t kind, const std::string &text);
  // The next frame, or nullopt at the deadline.
  std::optional<testkit::Frame> receive(int timeoutMs = Deadline);
  // The next frame that is not a broker notice of the given kinds is expected to be of `kind`;
  // its text, or nullopt.
  std::optional<std::string> expect(int32_t kind, int timeoutMs = Deadline);
  // True when no frame has arrived (checked without waiting).
  bool quiet();
  testkit::RawClient &client() { return client_; }

 private:
  testkit::RawClient client_;
};

// The text of a parameter file of one's own.
struct Pixit {
  std::string text;
};

// What the scripted network answers to a signal the suite sent: the PCO and the bit text of
// the PDU (as the suite queued them), the signals it outputs in return (their 42103 texts).
using Network =
    std::function<std::vector<std::string>(const std::string &pco, const std::string &bits)>;

// A bench with the test suite running in it (after its "<ETS>"), and a fake simulator unless
// told otherwise; the co-simulation exchanges as the simulator makes them.
struct Session {
  explicit Session(bool withSimulator = true, bool withPixit = true);
  explicit Session(const Pixit &pixit, bool withSimulator = true);
  // Quits the program: its exit status.
  int quit();
  void announce(const std::string &time);                          // 42101
  std::optional<std::string> schedule();                           // the 42201 that answers
  std::optional<std::string> fetch();                              // 42102, the 42202 answer
  std::optional<std::string> output(const std::string &hexOctets); // 42103 on L0, its 42203
  // The 42202 text of a DSS2 PDU on L0 that the suite has queued.
  std::string queued(const std::string &hexOctets) const;
  // Runs a test case or group: the output up to its "</TC>".
  std::string run(const std::string &name);
  // Runs a test case in co-simulation with a scripted network: the simulator announces that it
  // has nothing to do (so time goes to the suite's next timer), fetches every signal the suite
  // queues, answers each as `network` says, and announces again. The output up to "</TC>";
  // what the simulator fetched, in order, goes to `fetched` when given.
  std::string runCoSimulated(const std::string &name, const Network &network,
                             std::vector<std::string> *fetched = nullptr);

  Bench bench;
  std::unique_ptr<FakeSimulator> simulator;
  // An announcement (42101) the suite has not answered yet.
  bool announced = false;
  std::unique_ptr<Suite> suite;
  std::optional<std::string> start; // the output up to "<ETS>"
  int32_t suitePid = 0;
};

// The verdict word of a run's output.
std::string VerdictOf(const std::string &tc);

// The '0'/'1' text of octets given in hexadecimal, eight characters an octet, the most
// significant bit first: the simulator's converter writes a message's octets so.
std::string BitText(const std::string &hex);
// A signal text as the simulator sends it: "L0 DSS2_PDU 0 0 <node> 1 (. 'L0', '<bits>' .)".
std::string Dss2Signal(const std::string &pco, const std::string &hexOctets, int32_t node);
// The same with the PDU given as its bit text.
std::string Dss2SignalBits(const std::string &pco, const std::string &bits, int32_t node);
// The bit text of a DSS2 PDU: protocol discriminator, a call reference of 3 octets (its flag and
// its 23 bits), the message type (hex), the second message-type octet '80'H, the length in
// octets and the information elements (bit text).
std::string Dss2Pdu(const std::string &flag, const std::string &callReference,
                    const std::string &typeHex, const std::string &ies);
// The PCO and the bit text of a signal the suite queued (a 42202 text); empty for "#NONE".
std::pair<std::string, std::string> FetchedSignal(const std::string &text);

} // namespace suitetest
