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

xStandIn void xGetHelp(int Help) {
  (void)Help;
  xPrintString("Sorry, the help file is not available\n");
}

xStandIn void xShowVersions() { xNotAvailable("Show-Versions"); }
xStandIn void xIncludeFile() { xNotAvailable("Include-File"); }
xStandIn void xPrintCoverageTable() { xNotAvailable("Print-Coverage-Table"); }
xStandIn void xClearCoverageTable() { xNotAvailable("Clear-Coverage-Table"); }

xStandIn void xSetResetTrace(int Command) {
  switch (Command) {
  case 4: xNotAvailable("Set-Trace"); break;
  case 8: xNotAvailable("Reset-Trace"); break;
  case 58: xNotAvailable("Set-GR-Trace"); break;
  case 61: xNotAvailable("Reset-GR-Trace"); break;
  case 89: xNotAvailable("Set-MSC-Trace"); break;
  default: xNotAvailable("Reset-MSC-Trace"); break;
  }
}

xStandIn void WriteTraces(xIdNode Node) {
  (void)Node;
  xNotAvailable("List-Trace-Values");
}
xStandIn void WriteGRTraces(xIdNode Node) {
  (void)Node;
  xNotAvailable("List-GR-Trace-Values");
}
xStandIn void WriteCHVWTraces(xIdNode Node) {
  (void)Node;
  xNotAvailable("List-MSC-Trace-Values");
}

xStandIn void xStartInteractiveMSCLog() {
  if (xNoBrokerConnection()) return;
  xNotAvailable("Start-Interactive-MSC-Log");
}
xStandIn void xStartBatchMSCLog() { xNotAvailable("Start-Batch-MSC-Log"); }
xStandIn void xStopMSCLog() { xPrintString("No MSC-Log started\n"); }
xStandIn void xListMSCLog() { xPrintString("No MSC-Log started\n"); }
xStandIn void xPrintPaths() { xNotAvailable("Print-Paths"); }
xStandIn void xSymbolTable(xIdNode Node, int Depth) {
  (void)Node;
  (void)Depth;
  xNotAvailable("SymbolTable");
}
xStandIn void xSignalLogCommand() { xNotAvailable("Signal-Log"); }
xStandIn void xCloseSignalLog() { xPrintString("No signal log defined\n"); }
xStandIn void xListSignalLog() { xPrintString("No signal log defined\n"); }
xStandIn void xLogOn(int Command) { xNotAvailable(Command == 28 ? "Log-On" : "Command-Log-On"); }
xStandIn void xLogOff(int Command) {
  xPrintString(Command == 29 ? "Log is not active\n" : "Command Log is not active\n");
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

xStandIn void xCloseAllMonitorFiles() {}

xStandIn void xSendUIChange() {}
xStandIn void xSendCommandReply() {}
xStandIn void xGRTraceSymbol(const char *Reference) { (void)Reference; }
xStandIn int xIsGRTraced(xPrsNode P) {
  (void)P;
  return 0;
}
