// Commands and services that the monitor's command table dispatches to and
// that other facilities of the monitor define: help and news, command files
// and monitor logs, trace levels, coverage and symbol-table printouts, chart
// logs and signal logs. The broker link's commands and services are in
// kernel/monlink.h.
#pragma once

#include "kernel/krnsdl.h"
#include "kernel/monlink.h"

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
// Graphical trace level in force for an instance (null: the first ready).
int xIsGRTraced(xPrsNode P);
