// The message broker: registers the tools that connect to it and routes their framed messages.
//
// One thread, one epoll loop. Every client has an input buffer that collects whole frames and an
// output queue that is written as the socket takes it, so a slow reader never blocks the others
// and nothing a client sent is lost or reordered: messages from one sender reach each receiver in
// the order they arrived. What the broker answers itself: the hello 1111 (reply 1211
// "0 <pid> <version>"), the oldest revision's hello 1002 (no reply; the client keeps the pid it
// put in the header), the announcement 1005 and the goodbye 1003, and the requests 1101 (start a
// tool, reply 1201), 1103 (is a client alive, reply 1203) and 1104 (pids of a tool type, reply
// 1204). A message with receiver 0 of any other kind goes to every other registered client; a
// message with a receiver goes to that client. The sender field is always set to the sending
// client's pid, so no client can speak in another's name. Error notices 1004 carry
// "<code>\n0\n0\n<value>\n" (codes from the support library's error table) and are sent only when
// something really failed: a receiver that does not exist (1009, value = the receiver), a
// message before the hello (1010, value = its kind), a second hello (1002), a frame over 1 MiB
// (1017, value = the length; the connection is then closed, since the stream cannot be
// resynchronised).
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <sys/epoll.h>
#include <sys/types.h>
#include <vector>

struct BrokerOptions {
  int port = -1;                      // TCP port on the loopback interface; -1 none, 0 any free port
  std::map<int, std::string> tools;   // tool type -> program started for 1101
};

class Broker {
 public:
  explicit Broker(BrokerOptions options);
  ~Broker();
  // Serves until SIGTERM or SIGINT; the exit status (non-zero when start-up failed).
  int run();

 private:
  struct Client {
    int fd = -1;
    int32_t pid = 0;        // broker pid; 0 until the hello
    int32_t toolType = 0;
    pid_t processId = 0;    // the connecting process (UNIX-domain connections only)
    std::string in;
    size_t inStart = 0;
    std::string out;
    size_t outStart = 0;
    bool closing = false;   // read no more; close once the output is written
    bool dead = false;      // close at the end of this round, output dropped
    bool dirty = false;     // output queued in this round
    uint32_t watched = EPOLLIN;  // the events epoll reports for it
  };
  struct PendingStart {
    pid_t child;
    int32_t requester;
    std::chrono::steady_clock::time_point deadline;
  };

  bool setUp();
  void tearDown();
  bool handleSignals();
  void acceptFrom(int listenFd, bool unixDomain);
  void readFrom(Client& client);
  void handle(Client& client, int32_t kind, int32_t sender, int32_t receiver, int32_t stamp, const char* data,
              int32_t length);
  void hello(Client& client, const std::string& text, bool oldRevision, int32_t claimedPid);
  void startTool(Client& client, const std::string& text);
  void answerAlive(Client& client, const std::string& text);
  void answerToolPids(Client& client, const std::string& text);
  void queueFrame(Client& to, int32_t kind, int32_t sender, int32_t receiver, int32_t stamp, const char* data,
                  int32_t length);
  void reply(Client& to, int32_t kind, const std::string& text);
  void replyToPid(int32_t pid, int32_t kind, const std::string& text);
  void notice(Client& to, int code, long value);
  void registerClient(Client& client, int32_t pid, int32_t toolType);
  void unregister(Client& client);
  void markDirty(Client& client);
  void closeAfterOutput(Client& client);
  void flush(Client& client);
  void finishRound();
  void reapChildren();
  void expireStarts();
  int waitTimeoutMs() const;
  Client* clientByPid(int32_t pid);

  BrokerOptions options_;
  int epoll_ = -1;
  int signals_ = -1;
  int unixListen_ = -1;
  int tcpListen_ = -1;
  int tcpPort_ = 0;
  std::string socketPath_;
  bool stop_ = false;
  int32_t nextPid_ = 1;
  std::map<int, std::unique_ptr<Client>> byFd_;
  std::map<int32_t, Client*> byPid_;
  std::vector<Client*> registered_;   // in registration order: the order of 1204 replies
  std::vector<Client*> dirty_;
  std::vector<PendingStart> starts_;
};
