// Stand-in bodies of the commands and services of facilities not yet in
// this build (see cmdhooks.h). They are weak definitions: the facility that
// defines a function of the same name replaces its stand-in at link time.
#include "monitor/cmdhooks.h"

#include "kernel/krnio.h"
#include "monitor/monitor.h"

#define xStandIn __attribute__((weak))

static void xNotAvailable(const char *Command) {
  xPrintf("%s is not available in this simulator\n", Command);
}

static bool xNoBrokerConnection() {
  if (xSysD.BrokerConnected) return false;
  xPrintString("No connection to QRV\n");
  return true;
}

xStandIn void xStartQRVEnv() {
  if (xNoBrokerConnection()) return;
  xNotAvailable("Start-QRV-Env");
}
xStandIn void xStopQRVEnv() {
  if (xNoBrokerConnection()) return;
  xNotAvailable("Stop-QRV-Env");
}
xStandIn void xCallQRVEnv() {
  if (xNoBrokerConnection()) return;
  xNotAvailable("Call-QRV-Env");
}
xStandIn void xStartVORNCom() {
  if (xNoBrokerConnection()) return;
  xNotAvailable("Start-VORN-Com");
}
xStandIn void xStartUI() {
  if (xNoBrokerConnection()) return;
  xNotAvailable("Start-UI");
}

xStandIn void xSendUIChange() {}
xStandIn void xSendCommandReply() {}
xStandIn void xGRTraceSymbol(const char *Reference) { (void)Reference; }
