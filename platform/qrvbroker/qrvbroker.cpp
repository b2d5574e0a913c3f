// qrvbroker: the message broker of the tool bus (see broker.h for what it does).
//
//   qrvbroker [-port N] [-tool TYPE=PROGRAM]... [-frame-timeout MS] [-unread-timeout MS]
//             [-accept-backoff MS] [-log-interval MS] [-start-timeout MS]
//
// It listens on the UNIX-domain socket ".qrv<its pid>" in the broker directory ($qrvtmp, else
// /tmp; when that directory cannot be both read and written, the working directory), created so
// that only its own user can connect. When another live broker has its socket there, it says so
// on standard error and starts all the same. When it is ready it prints one line on standard
// output, "ready <pid> <tcp port or 0> <socket path>". SIGTERM, SIGINT or SIGHUP ends it with
// status 0 and removes the socket file; a start-up failure ends it with status 1.
//
// TCP is off unless -port is given: then it also listens on TCP port N of the loopback interface
// (0 picks a free port) and writes a random secret into ".qrvsecret<port>" in the broker
// directory, a file of mode 0600 removed again at the end. Any local user can reach the port, so
// the first message on a TCP connection must be 1110 with that secret; the client library reads
// the file and shows it. A connection that shows none, or a wrong one, is refused and closed.
//
// -tool TYPE=PROGRAM names the program that a 1101 request for TYPE starts. The program is
// started directly (no shell, no PATH search) as "PROGRAM -post <pid of the requester>", with
// standard input from /dev/null, standard output and error inherited, and qrvtmp, qrvpostpid and
// POSTPID set so that it connects to this broker. The 1201 reply "0 <pid>" goes out when the
// started process says hello; "1104 0" when it ends first or has not said hello within the start
// timeout, "1103 0" for a type without a program.
//
// The timeouts, in milliseconds (defaults in broker.h): -frame-timeout, within which a frame that
// has begun (and the hello, from the connection on) must be complete; -unread-timeout, for which
// a client may leave more than 1 MiB of its messages unread (those sending to it wait meanwhile);
// -accept-backoff, the pause in
// accepting after running out of file descriptors; -log-interval, in which at most a few lines
// about misbehaving clients are written before the rest are only counted; -start-timeout, within
// which a started tool must say hello.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "platform/qrvbroker/broker.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: qrvbroker [-port N] [-tool TYPE=PROGRAM]... [-frame-timeout MS] "
               "[-unread-timeout MS]\n"
               "                 [-accept-backoff MS] [-log-interval MS] [-start-timeout MS]\n");
  return 2;
}

bool parseInt(const char *text, int *value) {
  char *end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 0 || v > 86400000) return false;
  *value = static_cast<int>(v);
  return true;
}

// A timeout from 1 ms to a day.
bool parseTimeout(const char *text, int *value) {
  return parseInt(text, value) && *value >= 1 && *value <= 86400000;
}

} // namespace

int main(int argc, char **argv) {
  BrokerOptions options;
  BrokerTimeouts &t = options.timeouts;
  const std::pair<const char *, int *> timeouts[] = {{"-frame-timeout", &t.frame},
                                                     {"-unread-timeout", &t.unread},
                                                     {"-accept-backoff", &t.acceptBackoff},
                                                     {"-log-interval", &t.logInterval},
                                                     {"-start-timeout", &t.start}};
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto timeout = std::find_if(std::begin(timeouts), std::end(timeouts),
                                [&](const auto &o) { return arg == o.first; });
    if (timeout != std::end(timeouts) && i + 1 < argc) {
      if (!parseTimeout(argv[++i], timeout->second)) return usage();
    } else if (arg == "-port" && i + 1 < argc) {
      if (!parseInt(argv[++i], &options.port) || options.port > 65535) return usage();
    } else if (arg == "-tool" && i + 1 < argc) {
      std::string toolArg = argv[++i];
      auto eq = toolArg.find('=');
      int type = 0;
      if (eq == std::string::npos || eq + 1 == toolArg.size() ||
          !parseInt(toolArg.substr(0, eq).c_str(), &type))
        return usage();
      options.tools[type] = toolArg.substr(eq + 1);
    } else {
      return usage();
    }
  }
  Broker broker(std::move(options));
  return broker.run();
}
