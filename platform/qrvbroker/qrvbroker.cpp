// qrvbroker: the message broker of the tool bus (see broker.h for what it does).
//
//   qrvbroker [-port N] [-tool TYPE=PROGRAM]...
//
// It listens on the UNIX-domain socket ".qrv<its pid>" in the broker directory ($qrvtmp, else
// /tmp, else ./), created so that only its own user can connect, and with -port also on TCP
// port N of the loopback interface (0 picks a free port). When it is ready it prints one line on
// standard output, "ready <pid> <tcp port or 0> <socket path>". SIGTERM or SIGINT ends it with
// status 0 and removes the socket file; a start-up failure ends it with status 1.
//
// -tool TYPE=PROGRAM names the program that a 1101 request for TYPE starts. The program is
// started directly (no shell, no PATH search) as "PROGRAM -post <pid of the requester>", with
// standard input from /dev/null, standard output and error inherited, and qrvtmp, qrvpostpid and
// POSTPID set so that it connects to this broker. The 1201 reply "0 <pid>" goes out when the
// started process says hello; "1104 0" when it ends first or has not said hello within 10
// seconds, "1103 0" for a type without a program.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/qrvbroker/broker.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: qrvbroker [-port N] [-tool TYPE=PROGRAM]...\n");
  return 2;
}

bool parseInt(const char* text, int* value) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v < 0 || v > 65535 * 1000) return false;
  *value = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  BrokerOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-port" && i + 1 < argc) {
      if (!parseInt(argv[++i], &options.port) || options.port > 65535) return usage();
    } else if (arg == "-tool" && i + 1 < argc) {
      std::string toolArg = argv[++i];
      auto eq = toolArg.find('=');
      int type = 0;
      if (eq == std::string::npos || eq + 1 == toolArg.size() || !parseInt(toolArg.substr(0, eq).c_str(), &type))
        return usage();
      options.tools[type] = toolArg.substr(eq + 1);
    } else {
      return usage();
    }
  }
  Broker broker(std::move(options));
  return broker.run();
}
