// Commands and services of facilities that are not part of this build yet:
// help and news, command files and monitor logs, trace levels, coverage and
// symbol-table printouts, chart logs, signal logs, and the broker link's
// user-interface, diagram-editor and environment services. The command
// table dispatches to these functions; until a facility provides its own
// body, each gives the answer the monitor gives when the facility is off,
// or says that the command is not available.
#pragma once

#include "kernel/krnsdl.h"

// Help (Help true) and News.
void xGetHelp(int Help);
void xShowVersions();
void xIncludeFile();
void xPrintCoverageTable();
void xClearCoverageTable();
// Set-Trace 4, Reset-Trace 8, Set-GR-Trace 58, Reset-GR-Trace 61,
// Set-MSC-Trace 89, Reset-MSC-Trace 90.
void xSetResetTrace(int Command);
void WriteTraces(xIdNode Node);
void WriteGRTraces(xIdNode Node);
void WriteCHVWTraces(xIdNode Node);
void xStartInteractiveMSCLog();
void xStartBatchMSCLog();
void xStopMSCLog();
void xListMSCLog();
void xPrintPaths();
void xSymbolTable(xIdNode Node, int Depth);
void xSignalLogCommand();
void xCloseSignalLog();
void xListSignalLog();
// Log-On 28 and Command-Log-On 83; Log-Off 29 and Command-Log-Off 84.
void xLogOn(int Command);
void xLogOff(int Command);
void xStartQRVEnv();
void xStopQRVEnv();
void xCallQRVEnv();
void xStartVORNCom();
void xStartUI();

// Broker-link services the monitor calls.
void xSendUIChange();
void xSendCommandReply();
// Shows a symbol reference in the diagram editor.
void xGRTraceSymbol(const char *Reference);
// Graphical trace level in force for an instance (null: the first ready).
int xIsGRTraced(xPrsNode P);
