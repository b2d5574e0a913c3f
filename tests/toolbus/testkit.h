// Helpers for the tool bus tests: private broker directories, the real broker and the test peers
// as child processes, raw protocol clients and a scripted stand-in broker.
//
// The frame codec here is written separately from the library's, so the tests check the wire
// format against an independent reading of it. Every wait has a deadline on a real event (poll);
// nothing waits for time to pass.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/deadline.h"

namespace testkit {

// Milliseconds; the tests' one setting (tests/support/deadline.h): only a hung peer reaches it.
inline const int Deadline = qrvtest::DeadlineMs();

struct Frame {
  int32_t kind = 0;
  int32_t length = 0;
  int32_t sender = 0;
  int32_t receiver = 0;
  int32_t stamp = 0;
  std::string data;
  std::string text() const { return std::string(data.c_str()); }
};

std::string encodeFrame(int32_t kind, int32_t sender, int32_t receiver, const std::string &data,
                        int32_t stamp = 0);
// A header that announces 1 MiB + 1 data bytes, one more than anyone accepts.
std::string oversizedHeader(int32_t kind, int32_t sender, int32_t receiver);
// A text with its terminating zero.
inline std::string withZero(const std::string &text) { return text + std::string(1, '\0'); }
bool writeAll(int fd, const std::string &bytes);
// Reads one frame within the deadline; nullopt on time-out or end of stream.
std::optional<Frame> readFrame(int fd, int timeoutMs = Deadline);
// True when the peer has closed its end (read gives 0) within the deadline.
bool sawEndOfStream(int fd, int timeoutMs = Deadline);
// True when the descriptor is readable within the time (0: without waiting).
bool readableWithin(int fd, int timeoutMs);
// The exit status of a child process, or -1 when it has not exited in time (it is then killed);
// the child is reaped either way.
int waitForExit(pid_t pid, int timeoutMs = Deadline);

// A private directory from mkdtemp, removed with its files at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string &path() const { return path_; }
  std::vector<std::string> entries() const;
  bool exists(const std::string &name) const;

 private:
  std::string path_;
};

// Sets (or unsets, for null) an environment variable for the lifetime of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char *name, const char *value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv &) = delete;
  ScopedEnv &operator=(const ScopedEnv &) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Unsets every variable through which a client finds its broker.
void clearBrokerEnvironment();

// A child process whose standard output (and, when asked, its standard error) is a pipe to us.
class Process {
 public:
  // Standard input is /dev/null, or with pipeInput a pipe that writeInput fills.
  Process(const std::string &program, const std::vector<std::string> &args,
          const std::vector<std::string> &extraEnv = {}, bool captureStderr = false,
          bool pipeInput = false);
  ~Process();
  Process(const Process &) = delete;
  Process &operator=(const Process &) = delete;
  pid_t pid() const { return pid_; }
  bool started() const { return pid_ > 0; }
  // The next line of its output, without the newline; nullopt at the deadline or end of output.
  std::optional<std::string> readLine(int timeoutMs = Deadline);
  // The same for its standard error, when captured.
  std::optional<std::string> readErrorLine(int timeoutMs = Deadline);
  // Writes the text to its standard input in one write (pipeInput only).
  bool writeInput(const std::string &text);
  // Closes our end of its standard input: it reads the end of its input (pipeInput only).
  void closeInput();
  void signal(int signo);
  // The exit status, or -1 when it has not exited within the deadline (it is then killed).
  int waitExit(int timeoutMs = Deadline);

 private:
  static std::optional<std::string> lineFrom(int fd, std::string &buffered, int timeoutMs);

  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
  int in_ = -1;
  std::string buffered_;
  std::string errBuffered_;
  bool reaped_ = false;
};

// The real broker program, running in a directory of its own ($qrvtmp), optionally with its
// standard error captured.
class BrokerProcess {
 public:
  explicit BrokerProcess(const std::string &directory, const std::vector<std::string> &args = {},
                         bool captureStderr = false);
  pid_t pid() const { return pid_; }
  int port() const { return port_; }
  const std::string &socketPath() const { return socketPath_; }
  bool ready() const { return pid_ > 0; }
  Process &process() { return process_; }
  // The next line it writes on standard error that contains `text`, skipping the others.
  std::optional<std::string> errorLineWith(const std::string &text, int timeoutMs = Deadline);
  // SIGTERM, then the exit status.
  int stop();
  // Once it has ended: the lines it wrote on standard error that have not been read (captured).
  std::vector<std::string> restOfErrors();

 private:
  Process process_;
  pid_t pid_ = -1;
  int port_ = 0;
  std::string socketPath_;
};

// One connection to a broker that speaks the protocol by hand; many of them fit in one test.
class RawClient {
 public:
  RawClient() = default;
  ~RawClient();
  RawClient(RawClient &&other) noexcept;
  RawClient(const RawClient &) = delete;
  RawClient &operator=(const RawClient &) = delete;
  bool connectUnix(const std::string &path);
  bool connectTcp(int port);
  // Says hello as the tool type and returns the pid from the reply, or 0.
  int32_t hello(int toolType, const std::string &path = "/test/raw");
  bool send(int32_t kind, int32_t receiver, const std::string &data, int32_t sender = 0);
  bool sendText(int32_t kind, int32_t receiver, const std::string &text) {
    return send(kind, receiver, withZero(text));
  }
  // Shows a TCP secret (kind 1110); the broker's reply text, or nullopt.
  std::optional<std::string> showSecret(const std::string &secret);
  std::optional<Frame> receive(int timeoutMs = Deadline) { return readFrame(fd_, timeoutMs); }
  int fd() const { return fd_; }
  int32_t pid() const { return pid_; }

 private:
  int fd_ = -1;
  int32_t pid_ = 0;
};

// Writes bytes to connections as each takes them, in a thread of its own, until all is written
// or the pump is destroyed. A connection the broker does not read just keeps the rest.
class Pump {
 public:
  explicit Pump(std::vector<std::pair<int, std::string>> work);
  ~Pump();
  Pump(const Pump &) = delete;
  Pump &operator=(const Pump &) = delete;
  // True once everything is written (or could not be), within the deadline.
  bool finished();

 private:
  void run();

  std::vector<std::pair<int, std::string>> work_;
  int stop_[2] = {-1, -1};
  int done_[2] = {-1, -1};
  std::thread thread_;
};

// Looks at a state that only the kernel can tell (a field of /proc) until it holds, pausing for
// LookInterval between looks; false when it has not within the deadline.
inline constexpr std::chrono::milliseconds LookInterval{2};
bool until(const std::function<bool()> &holds);
// Whether the process sleeps in epoll_wait, as /proc/PID/syscall shows it: a broker that waits
// for its next events, with everything before them taken.
bool sleepsInEpollWait(pid_t pid);

// A stand-in broker for the client's side of the protocol: listens on <dir>/.qrv<pid>, accepts
// one client and answers its first message with scripted bytes. The test then holds the server
// end of the connection and drives it directly.
class FakeBroker {
 public:
  FakeBroker(const std::string &directory, pid_t pid, std::string helloReply);
  ~FakeBroker();
  // The accepted connection (after the client's SPInit returned); -1 if none came.
  int takeServerEnd();
  // The first frame the client sent (its hello).
  const std::optional<Frame> &hello() const { return hello_; }
  const std::string &socketPath() const { return path_; }

 private:
  std::string path_;
  int listen_ = -1;
  int server_ = -1;
  std::string helloReply_;
  std::optional<Frame> hello_;
  std::thread acceptor_;
};

// A pid that belonged to a process that has ended (a reaped child).
pid_t deadPid();

// The contents of a file, or nullopt.
std::optional<std::string> readFile(const std::string &path);
// The TCP secret that the broker on `port` wrote into `directory`, without its newline.
std::string brokerSecret(const std::string &directory, int port);

// What /proc tells about a process: a field of its status file in kB (VmRSS, VmHWM ...), its
// CPU time so far in clock ticks, its open descriptors, and the inodes of the sockets among them.
long statusKb(pid_t pid, const std::string &field);
long cpuTicks(pid_t pid);
// The processor time in seconds that each process uses in the same two seconds of wall time, for
// the check that a program with nothing to do waits without using the processor; -1 for one
// whose time cannot be read. The two seconds are the measurement itself, never a wait for
// something to happen.
std::vector<double> cpuSecondsInTwoSeconds(const std::vector<pid_t> &pids);
std::vector<int> openDescriptors(pid_t pid);
std::vector<unsigned long> socketInodes(pid_t pid);
// The inodes of the TCP sockets of this network namespace (IPv4 and IPv6) that listen.
std::vector<unsigned long> listeningTcpInodes();
// The IPv4 TCP sockets of the local port that are connected (also those that wait to be
// accepted), by their remote port: the bytes that the kernel holds unread for each. A connection
// that has ended (reset, or closed at both ends) is not among them.
std::map<int, long> tcpUnreadBytes(int localPort);

} // namespace testkit
