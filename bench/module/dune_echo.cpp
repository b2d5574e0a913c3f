// dune_echo: a broker client that sends every signal text (26001) back to its sender unchanged,
// as a simulator answers an environment signal; the far end of bench/module/dune_rate.py.
//
//   dune_echo
//
// It finds the broker as every client does (qrvtmp ...), prints "ready <its broker pid>" and
// echoes until its connection ends (status 0) or no broker is reached (status 1).
#include <cstdio>

#include "toolbus/postf.h"
#include "toolbus/spcomrot.h"

int main(int, char **argv) {
  constexpr int32_t SignalText = 26001;
  int pid = SPInitConnection(0, 26000, argv[0]);
  if (pid <= 0) {
    std::fprintf(stderr, "dune_echo: no broker: %s\n", SPErrorString(sperrno));
    return 1;
  }
  std::printf("ready %d\n", pid);
  std::fflush(stdout);
  for (;;) {
    SPMessRec message{};
    if (SPReadMessage(&message, -1) != 0) return 0;
    if (message.kind == SignalText && message.sender > 0) {
      const char *data = message.data ? message.data->bytes : nullptr;
      if (SPSendMessage(SignalText, data, message.length, message.sender) != 0) return 0;
    }
    SMFree(message.data);
  }
}
