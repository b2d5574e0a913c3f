// Test peers reached through the broker: qrv_uitool, a user-interface tool (tool type 18000), and
// qrv_stubsuite, a stub test suite (tool type 42000). One source; the build picks the defaults.
//
//   qrv_uitool | qrv_stubsuite [-post PID] [-type N] [-to PID] [-reply KIND TEXT]... [-send KIND
//   TEXT]...
//
// The peer registers with the broker (found as every client finds it: qrvtmp, qrvpostpid ...)
// and prints "ready <its broker pid>" on standard output, then one line per message it receives:
// "<kind> <sender pid> <text>", the text being the data up to its first zero byte, with a
// backslash written "\\" and a newline "\n". Output is flushed line by line.
//
// Requests are answered from scripts: each -reply KIND TEXT queues TEXT as the answer to the next
// request of KIND (sent back to the requester as KIND + 100, its terminating zero counted); the
// queued answers of one kind are used in order. With nothing queued, the defaults answer:
//   qrv_uitool     18102 -> "0", 18103 -> "0"
//   qrv_stubsuite  42101 -> "0 <the time it was sent> 0", 42102 -> "0 #NONE", 42103 -> "0"
//   both           3101  -> "" (the zero alone), after which the peer leaves the broker and ends
// Requests with neither are left unanswered.
//
// -send KIND TEXT sends TEXT (with its zero) after registering, to the target: -to PID, else the
// -post PID that the broker gives a tool it starts, else everyone (broadcast). The sends go out in
// order; after a request the next send waits until the target's reply has arrived.
//
// Exit status: 0 after a stop request (3101), 1 when no broker is reached or the connection ends.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>

#include "toolbus/postf.h"
#include "toolbus/spcomrot.h"

namespace {

#if defined(PEER_STUBSUITE)
constexpr int DefaultToolType = 42000;
#else
constexpr int DefaultToolType = 18000;
#endif
constexpr int StopRequest = 3101;

struct Send {
  int kind;
  std::string text;
};

std::string escaped(const char *text) {
  std::string out;
  for (const char *p = text; *p; ++p) {
    if (*p == '\\')
      out += "\\\\";
    else if (*p == '\n')
      out += "\\n";
    else
      out += *p;
  }
  return out;
}

// The default answer to a request, or false when there is none.
bool defaultReply(int kind, const std::string &request, std::string *reply) {
  if (kind == StopRequest) {
    *reply = "";
    return true;
  }
#if defined(PEER_STUBSUITE)
  if (kind == 42101) {
    char time[64] = "0";
    std::sscanf(request.c_str(), "%63s", time);
    *reply = std::string("0 ") + time + " 0";
    return true;
  }
  if (kind == 42102 || kind == 42103) {
    *reply = kind == 42102 ? "0 #NONE" : "0";
    return true;
  }
#else
  (void)request;
  if (kind == 18102 || kind == 18103) {
    *reply = "0";
    return true;
  }
#endif
  return false;
}

int sendText(int kind, const std::string &text, int to) {
  auto length = static_cast<int32_t>(text.size() + 1);
  return to > 0 ? SPSendMessage(kind, text.c_str(), length, to)
                : SPBroadcastMessage(kind, text.c_str(), length);
}

int usage() {
  std::fprintf(stderr,
               "usage: toolpeer [-post PID] [-type N] [-to PID] [-reply KIND TEXT]... [-send KIND "
               "TEXT]...\n");
  return 2;
}

} // namespace

int main(int argc, char **argv) {
  int toolType = DefaultToolType;
  int target = 0, postPid = 0;
  std::map<int, std::deque<std::string>> replies;
  std::deque<Send> sends;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if ((arg == "-post" || arg == "-type" || arg == "-to") && i + 1 < argc) {
      int value = std::atoi(argv[++i]);
      (arg == "-post" ? postPid : arg == "-type" ? toolType : target) = value;
    } else if ((arg == "-reply" || arg == "-send") && i + 2 < argc) {
      int kind = std::atoi(argv[i + 1]);
      if (arg == "-reply")
        replies[kind].emplace_back(argv[i + 2]);
      else
        sends.push_back({kind, argv[i + 2]});
      i += 2;
    } else {
      return usage();
    }
  }
  if (target == 0) target = postPid;

  int pid = SPInitConnection(0, toolType, argv[0]);
  if (pid <= 0) {
    std::fprintf(stderr, "toolpeer: no broker: %s\n", SPErrorString(sperrno));
    return 1;
  }
  std::printf("ready %d\n", pid);
  std::fflush(stdout);

  int awaiting = 0; // the request whose reply the next send waits for
  for (;;) {
    while (awaiting == 0 && !sends.empty()) {
      Send next = sends.front();
      sends.pop_front();
      if (sendText(next.kind, next.text, target) != 0) return 1;
      if (SPIsRequest(next.kind)) awaiting = next.kind;
    }
    SPMessRec message{};
    if (SPReadMessage(&message, -1) != 0) return 1;
    const char *text = message.data ? message.data->bytes : "";
    std::printf("%d %d %s\n", message.kind, message.sender, escaped(text).c_str());
    std::fflush(stdout);
    std::string request = text;
    SMFree(message.data);

    if (awaiting != 0 && SPIsReplyTo(message.kind, awaiting) &&
        (target <= 0 || message.sender == target))
      awaiting = 0;
    if (!SPIsRequest(message.kind)) continue;
    std::string reply;
    auto &queued = replies[message.kind];
    if (!queued.empty()) {
      reply = queued.front();
      queued.pop_front();
    } else if (!defaultReply(message.kind, request, &reply)) {
      continue;
    }
    if (message.sender > 0) sendText(message.kind + 100, reply, message.sender);
    if (message.kind == StopRequest) {
      SPExitConnection();
      return 0;
    }
  }
}
