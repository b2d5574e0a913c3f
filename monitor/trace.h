// Textual trace events that the kernel and the generated units report, and
// the trace levels (textual, graphical, chart) that decide what is shown.
#pragma once

#include <cstdio>
#include <string>

#include "kernel/krnsdl.h"
#include "monitor/monsysd.h"

void xTraceTransition(xPrsNode P);
void xTraceOutput(xSignalNode S);
void xTraceOutputDiscard(xSignalNode S);
void xTraceTimerOutput(xSignalNode Timer);
void xTraceTimerOutputDiscard(xSignalNode Timer);
void xTraceCreate(xSignalNode StartUp);
void xTraceUnsuccessfulCreate(xPrsIdNode Prs);
void xTraceSet(SDL_Time Expiry, xSignalNode Timer);
void xTraceReset(xSignalNode Timer);
void xTraceResetAction(int Code, xSignalNode Timer);
void xTraceNextstate(xPrsNode P, int StateNumber);
void xTraceNextstateDiscard(xPrsNode P, xSignalNode S);
void xTraceTask(const char *Text);
void xTraceAssign(const char *Text, void *Value, xSortIdNode Sort);
void xTraceDecision(void *Value, xSortIdNode Sort);
void xTraceStop(xPrsNode P);
void xTraceStartService(xSrvNode Srv);
void xTraceProcedureStart(xPrdNode Frame);
void xTraceProcedureReturn(xPrdNode Frame);
void xTraceExport(const char *Text);

// ---------------------------------------------------------------------------
// Helpers of the monitor's writers.

// The root of the symbol tree, and the first instance of the ready queue
// (null when none is ready).
xIdNode xSymbolRoot();
xPrsNode xFirstReady();
// The text of a PId, kept (the kernel's PId writer reuses its buffer).
std::string xPIdText(const SDL_PId &P);
// Closes a file the monitor wrote; standard output stays open and is only
// flushed. False when that failed.
bool xCloseMonitorFile(FILE **File);

// ---------------------------------------------------------------------------
// Trace levels.

// The three families of levels; each unit keeps one level per family.
enum xTraceFamily { xTextTrace, xGRTrace, xChartTrace };

// Number of trace events and the level each needs to be printed.
enum { xTraceEventCount = 33 };
extern const int xProcessTraceLimit[xTraceEventCount];

// The level a system, block or process node keeps for the family (null for
// a node of any other class), that of an instance, and the default.
int32_t *xNodeTraceLevel(xIdNode Node, xTraceFamily Family);
int32_t *xInstanceTraceLevel(xPrsNode P, xTraceFamily Family);
int32_t *xDefaultTraceLevel(xTraceFamily Family);

// The textual or chart level in force for an instance: its own, its
// process's, each enclosing block's, the system's, else the default; the
// first that is 0 or more.
int xLevelInForce(xPrsNode P, xTraceFamily Family);
// The instance a PId stands for in level decisions: its own for a PId of
// this program, the environment's for one of another program; null for the
// NULL PId.
xPrsNode xLevelInstance(const SDL_PId &P);
// 1 when this program's node number is the PId's.
bool xPIdOfThisProgram(const SDL_PId &P);

// 1 when trace event Event is printed for the instance (null: the first of
// the ready queue, or the default alone when it is empty).
int xShouldBeTraced(int Event, xPrsNode P);
// The "signals to environment" rule (level 1) for one direction of an
// output between A and B.
int ShouldOneTrace(SDL_PId A, SDL_PId B);
// Graphical level in force (null: the first of the ready queue).
int xIsGRTraced(xPrsNode P);
// 1 when no textual or graphical level above 0 exists in the subtree (and,
// for the root, in the defaults).
int xCheckTrace(xIdNode Node);

// Prints a prompt unless commands come from a command file or the scanner
// reads a kernel text.
void xMonitorPrompt(const char *Prompt);

// Reads the unit of a trace or signal-log command: Node is the root for the
// defaults ("-" or a number, which is left for the command to read), a
// system, block or process (with ChannelsAllowed also a channel or signal
// route), and Instance an instance when ":" and a number follow. Both are
// null when nothing usable was read.
void xGetUnit(int ChannelsAllowed, xIdNode *Node, xPrsNode *Instance);

// Parameter writers of the trace: formal parameters of a process from its
// start-up signal, procedure parameters from a frame, an operator's result.
// First is set until the first parameter has been written.
void xWriteFPars(xPrsIdNode Prs, xSignalNode StartUp, int *First);
void xWritePrdParameters(xPrdIdNode Prd, xPrdNode Frame, int *First);
void xWriteOpResult(xPrdIdNode Prd, xPrdNode Frame);
