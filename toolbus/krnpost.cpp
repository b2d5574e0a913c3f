// The simulator's link to the message broker. Until the broker client is
// linked in, every simulator runs stand alone.
#include "toolbus/krnpost.h"

#include <cstdio>

#include "kernel/krnio.h"

void xInitPM(int argc, char **argv) {
  (void)argc;
  (void)argv;
  xSysD.BrokerConnected = 0;
}

void xInPM() {}

void xClosePM() {}

void xOutPM(xSignalNode S, xIdNode Channel) {
  (void)S;
  (void)Channel;
}

void xSendPrintString(const char *Text) { fputs(Text, stdout); }

void xLoopForMessage() {}
