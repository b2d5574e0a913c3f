// The message broker: registers the tools that connect to it and routes their framed messages.
//
// One thread, one epoll loop. Every client has an input buffer that collects whole frames and an
// output queue that is written as the socket takes it, so a slow reader never blocks the others
// and nothing a client sent is lost or reordered: messages from one sender reach each receiver in
// the order they arrived. What the broker answers itself: the hello 1111 (reply 1211
// "0 <pid> <version>"), the oldest revision's hello 1002 (no reply; the client keeps the pid it
// put in the header), the announcement 1005 and the goodbye 1003, the secret 1110 (reply 1210),
// and the requests 1101 (start a tool, reply 1201), 1103 (is a client alive, reply 1203) and 1104
// (pids of a tool type, reply 1204). A message with receiver 0 of any other kind goes to every
// other registered client; a message with a receiver goes to that client. The sender field is
// always set to the sending client's pid, so no client can speak in another's name. Error notices
// 1004 carry "<code>\n0\n0\n<value>\n" (codes from the support library's error table) and are
// sent only when something really failed: a receiver that does not exist (1009, value = the
// receiver), a message before the hello (1010, value = its kind), a second hello (1002), a frame
// over 1 MiB, or over 8 KiB before the hello (1017, value = the length; the connection is then
// closed, since the stream cannot be resynchronised), a TCP client that did not show the secret
// (1008, value = the kind it sent instead; then closed).
//
// What one client can make the broker hold is bounded (see Limits in broker.cpp): input up to a
// reserve per client plus a share of one pool for large frames in progress, unsent output up to
// the output bound and one more frame: a client whose next frame would go to a client over the
// bound (itself included, for replies) is not read until that one has read its messages down. A
// connection that has not completed a frame (or its hello) within the frame timeout, and a client
// that stays over the output bound for the unread timeout, are disconnected; the others go on
// being served. Out of file descriptors the broker stops
// accepting for a while instead of retrying at once.
//
// A client that said hello before another client's broadcast was sent gets that broadcast
// (over TCP: a hello that the broker has received): before a broadcast that a read brought is
// delivered, every arrival the kernel holds is taken, the connections that wait accepted and the
// hellos of the connections that have input read (see greetBefore). The complete frames that a
// client sent before its end are handled before its end.
//
// Standard error says faults only, one line each, naming the client by its pid or a connection
// without hello by the process or TCP address it came from: a frame cut by the end of its
// connection, a read or send error of a client that has not ended, each timeout, a refused
// connection or hello, the error notices, a tool started for 1101 that ends or says no hello
// within the start timeout (naming who asked), and the broker's end by a signal (once, the first
// delivered) with the clients it leaves. An end between frames is orderly and not said, with or
// without the goodbye, whatever the socket reports (a reset when the client left messages
// unread, a broken pipe while its end waits to be read); so is a message to a client that ended
// in order a moment ago (its sender still gets the notice). Lines about clients are
// rate-limited.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <sys/epoll.h>
#include <sys/types.h>
#include <utility>
#include <vector>

// The broker's timeouts in milliseconds; the command line can set each.
struct BrokerTimeouts {
  int frame = 10000;        // a frame (or the hello) begun must be complete within this
  int unread = 30000;       // a client may leave more than the output bound unread this long
  int acceptBackoff = 1000; // out of file descriptors: no accept attempt for this long
  int logInterval = 10000;  // a few lines about misbehaving clients per interval, then a count
  int start = 10000;        // a tool started for 1101 must say hello within this
};

struct BrokerOptions {
  int port = -1;                    // TCP port on the loopback interface; -1 none, 0 any free port
  std::map<int, std::string> tools; // tool type -> program started for 1101
  BrokerTimeouts timeouts;
};

using BrokerClock = std::chrono::steady_clock;

// Lines on standard error about one kind of event, at most `burst` per interval; the others are
// counted, and when the interval is over one line says how many were left out.
class LogLimiter {
 public:
  LogLimiter(int burst, int intervalMs)
      : burst_(burst), interval_(std::chrono::milliseconds(intervalMs)) {}
  void print(BrokerClock::time_point now, const char *format, ...)
      __attribute__((format(printf, 3, 4)));
  // When the count of left-out lines is due; time_point::max() when none were left out.
  BrokerClock::time_point due() const;
  // Prints the count once it is due.
  void flush(BrokerClock::time_point now) {
    if (omitted_ != 0) sayOmitted(now);
  }

 private:
  void sayOmitted(BrokerClock::time_point now);

  int burst_;
  BrokerClock::duration interval_;
  BrokerClock::time_point start_{};
  bool open_ = false;
  int shown_ = 0;
  long omitted_ = 0;
};

class Broker {
 public:
  explicit Broker(BrokerOptions options);
  ~Broker();
  // Serves until SIGTERM, SIGINT or SIGHUP; the exit status (non-zero when start-up failed).
  int run();

 private:
  using Clock = BrokerClock;
  static constexpr Clock::time_point Never = Clock::time_point::max();

  struct Client {
    int fd = -1;
    int32_t pid = 0; // broker pid; 0 until the hello
    int32_t toolType = 0;
    pid_t processId = 0;      // the connecting process (UNIX-domain connections only)
    std::string peer;         // the address and port it came from (TCP connections only)
    bool needsSecret = false; // a TCP connection that has not shown the secret yet
    std::vector<char> in;     // unread input: at most one partial frame between rounds
    size_t inStart = 0;
    size_t poolShare = 0;  // bytes of the shared input pool this client's input holds
    bool paused = false;   // not read until the pool has room again
    std::vector<char> out; // unsent output from outStart on
    size_t outStart = 0;
    bool closing = false;          // read no more; close once the output is written
    bool dead = false;             // close at the end of this round, output dropped
    bool dirty = false;            // output queued in this round
    bool hungUp = false;           // the peer closed while it was not being read
    bool gone = false;             // it ended with output unsent: read to its end, sent nothing
    uint64_t greeted = 0;          // the greeting in which it was last read (before its hello)
    Client *waitsFor = nullptr;    // its next frame goes to this client, which is over the bound
    std::vector<Client *> waiters; // the clients that wait for this one to read
    uint32_t watched = 0;          // the events epoll reports for it; 0: not in the epoll set
    Clock::time_point frameDeadline = Never;  // the frame in progress (or the hello) is due
    Clock::time_point outputDeadline = Never; // the output must be back under the bound
    Clock::time_point timerKey = Never;       // its entry in timers_
  };
  struct PendingStart {
    pid_t child;
    int32_t requester;
    Clock::time_point deadline;
    std::string program;
  };

  bool setUp();
  bool listenTcp();
  bool writeSecret();
  void tearDown();
  void takeSignals();
  void sayEnd(int signalNumber);
  void serve(Client &client, uint32_t ready);
  // Greets the arrivals before a frame whose effect depends on who is registered (the rule, and
  // why it may skip a greeting, in broker.cpp).
  void greetBefore(int32_t kind, int32_t receiver);
  void greetArrivals();
  void takeArrivals(epoll_event *events, int n);
  bool acceptFrom(int listenFd, bool unixDomain, int &budget);
  void stopAccepting(int error);
  void resumeAccepting();
  void readFrom(Client &client);
  void admit(Client &client);
  void pause(Client &client);
  void resumePaused();
  Client *fullReceiver(Client &client, int32_t kind, int32_t receiver);
  void waitFor(Client &client, Client &receiver);
  void releaseWaiters(Client &receiver);
  void resumeReady();
  void releaseInput(Client &client);
  void appendInput(Client &client, const char *bytes, size_t n);
  // Handles the complete frames at the start of the input; untilHello: up to the hello.
  bool processFrames(Client &client, bool untilHello = false);
  void settleInput(Client &client, bool completed);
  void handle(Client &client, int32_t kind, int32_t sender, int32_t receiver, int32_t stamp,
              const char *data, int32_t length);
  void checkSecret(Client &client, int32_t kind, const char *data, int32_t length);
  void hello(Client &client, const std::string &text, bool oldRevision, int32_t claimedPid);
  void startTool(Client &client, const std::string &text);
  void answerAlive(Client &client, const std::string &text);
  void answerToolPids(Client &client, const std::string &text);
  void queueFrame(Client &to, int32_t kind, int32_t sender, int32_t receiver, int32_t stamp,
                  const char *data, int32_t length);
  void reply(Client &to, int32_t kind, const std::string &text);
  void replyToPid(int32_t pid, int32_t kind, const std::string &text);
  // The error notice to the client, said in a line; `then` tells what follows (its end).
  void notice(Client &to, int code, long value, const char *then = nullptr);
  void sayCut(const Client &client);
  std::string nameOf(const Client &client) const;
  static const char *droppedWord(const Client &client);
  void registerClient(Client &client, int32_t pid, int32_t toolType);
  void unregister(Client &client);
  void leftInOrder(const Client &client);
  bool endedLately(int32_t pid);
  void disconnect(Client &client);
  void markDirty(Client &client);
  void closeAfterOutput(Client &client);
  void flush(Client &client);
  void watch(Client &client);
  void rearm(Client &client);
  void expireTimers(Clock::time_point now);
  void finishRound();
  void forget(Client &client);
  void reapChildren();
  void expireStarts(Clock::time_point now);
  int waitTimeoutMs() const;
  Client *clientByPid(int32_t pid);

  BrokerOptions options_;
  int epoll_ = -1;
  int arrivals_ = -1; // the listeners and the connections without hello
  int wake_ = -1;     // the signal handlers' pipe: its reading end (its writing end: wakeUp)
  int unixListen_ = -1;
  int tcpListen_ = -1;
  int tcpPort_ = 0;
  std::string socketPath_;
  std::string secretPath_;
  std::string secret_;
  bool stop_ = false;
  int32_t nextPid_ = 1;
  std::map<int, std::unique_ptr<Client>> byFd_;
  std::map<int32_t, Client *> byPid_;
  std::vector<Client *> registered_; // in registration order: the order of 1204 replies
  std::vector<Client *> dirty_;
  std::deque<Client *> paused_; // waiting for room in the input pool, in the order they asked
  std::vector<Client *> ready_; // no longer waiting for a receiver; their frames are next
  std::set<std::pair<Clock::time_point, int>> timers_; // (deadline, fd) of clients with one
  std::vector<PendingStart> starts_;
  size_t poolHeld_ = 0;        // bytes of the shared input pool in use
  uint64_t reads_ = 0;         // reads that brought input
  uint64_t greetingBegan_ = 0; // reads_ when the last greeting began
  uint64_t greetings_ = 0;     // greetings begun
  bool greeting_ = false;
  // The pids of the clients that ended in order lately, oldest first, with when.
  std::deque<std::pair<Clock::time_point, int32_t>> endedOrder_;
  std::map<int32_t, Clock::time_point> endedAt_;
  bool accepting_ = true;
  Clock::time_point acceptAgain_ = Never;
  LogLimiter clientLog_; // misbehaving clients
  LogLimiter acceptLog_; // failing accepts
};
