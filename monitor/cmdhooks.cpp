// Stand-in bodies of the commands and services of facilities not yet in
// this build (see cmdhooks.h). Each facility replaces its functions here
// with the real ones.
#include "monitor/cmdhooks.h"

#include "kernel/krnio.h"
#include "monitor/monitor.h"

static void xNotAvailable(const char *Command) {
  xPrintf("%s is not available in this simulator\n", Command);
}

static bool xNoBrokerConnection() {
  if (xSysD.BrokerConnected) return false;
  xPrintString("No connection to QRV\n");
  return true;
}

void xGetHelp(int Help) {
  (void)Help;
  xPrintString("Sorry, the help file is not available\n");
}

void xShowVersions() { xNotAvailable("Show-Versions"); }
void xIncludeFile() { xNotAvailable("Include-File"); }
void xPrintCoverageTable() { xNotAvailable("Print-Coverage-Table"); }
void xClearCoverageTable() { xNotAvailable("Clear-Coverage-Table"); }

void xSetResetTrace(int Command) {
  switch (Command) {
  case 4: xNotAvailable("Set-Trace"); break;
  case 8: xNotAvailable("Reset-Trace"); break;
  case 58: xNotAvailable("Set-GR-Trace"); break;
  case 61: xNotAvailable("Reset-GR-Trace"); break;
  case 89: xNotAvailable("Set-MSC-Trace"); break;
  default: xNotAvailable("Reset-MSC-Trace"); break;
  }
}

void WriteTraces(xIdNode Node) {
  (void)Node;
  xNotAvailable("List-Trace-Values");
}
void WriteGRTraces(xIdNode Node) {
  (void)Node;
  xNotAvailable("List-GR-Trace-Values");
}
void WriteCHVWTraces(xIdNode Node) {
  (void)Node;
  xNotAvailable("List-MSC-Trace-Values");
}

void xStartInteractiveMSCLog() {
  if (xNoBrokerConnection()) return;
  xNotAvailable("Start-Interactive-MSC-Log");
}
void xStartBatchMSCLog() { xNotAvailable("Start-Batch-MSC-Log"); }
void xStopMSCLog() { xPrintString("No MSC-Log started\n"); }
void xListMSCLog() { xPrintString("No MSC-Log started\n"); }
void xPrintPaths() { xNotAvailable("Print-Paths"); }
void xSymbolTable(xIdNode Node, int Depth) {
  (void)Node;
  (void)Depth;
  xNotAvailable("SymbolTable");
}
void xSignalLogCommand() { xNotAvailable("Signal-Log"); }
void xCloseSignalLog() { xPrintString("No signal log defined\n"); }
void xListSignalLog() { xPrintString("No signal log defined\n"); }
void xLogOn(int Command) { xNotAvailable(Command == 28 ? "Log-On" : "Command-Log-On"); }
void xLogOff(int Command) {
  xPrintString(Command == 29 ? "Log is not active\n" : "Command Log is not active\n");
}

void xStartQRVEnv() {
  if (xNoBrokerConnection()) return;
  xNotAvailable("Start-QRV-Env");
}
void xStopQRVEnv() {
  if (xNoBrokerConnection()) return;
  xNotAvailable("Stop-QRV-Env");
}
void xCallQRVEnv() {
  if (xNoBrokerConnection()) return;
  xNotAvailable("Call-QRV-Env");
}
void xStartVORNCom() {
  if (xNoBrokerConnection()) return;
  xNotAvailable("Start-VORN-Com");
}
void xStartUI() {
  if (xNoBrokerConnection()) return;
  xNotAvailable("Start-UI");
}

void xCloseAllMonitorFiles() {}

void xSendUIChange() {}
void xSendCommandReply() {}
void xGRTraceSymbol(const char *Reference) { (void)Reference; }
int xIsGRTraced(xPrsNode P) {
  (void)P;
  return 0;
}
