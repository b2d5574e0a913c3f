// Events of the message sequence chart log, the chart trace levels that
// decide which instances and messages appear in it, and the commands of the
// batch log.
#pragma once

#include "kernel/krnsdl.h"
#include "monitor/monsysd.h"

void xCHVWInit();
void xCHVWStart(xIdNode Node);
void xCHVWClose();
void xCHVWOutput(xSignalNode S, int PathResult);
void xCHVWOutputDiscard(xSignalNode S);
void xCHVWEnvReceive(xSignalNode S);
void xCHVWTimerOutput(xSignalNode Timer);
void xCHVWTimerOutputDiscard(xSignalNode Timer);
void xCHVWCreate(SDL_PId NewPId, xSignalNode StartUp);
void xCHVWUnsuccessfulCreate(xPrsIdNode Prs, SDL_PId Creator);
void xCHVWSet(SDL_Time Expiry, xSignalNode Timer);
void xCHVWReset(xSignalNode Timer);
void xCHVWNextstate(xPrsNode P, int StateNumber);
void xCHVWNextstateDiscard(xSignalNode S);
void xCHVWStop(xPrsNode P);
void xCHVWProcedureStart(xPrsNode P, xPrdNode Frame);
void xCHVWProcedureReturn(xPrsNode P, xPrdNode Frame);
void xCHVWDecision(void *Value, xSortIdNode Sort);
void xCHVWTask(const char *Text);
void xCHVWAssign(const char *Text, void *Value, xSortIdNode Sort);
void xCHVWTransition(xPrsNode P);

// The chart editor's stop (xMSCEditorStopped) is declared in kernel/monlink.h.

// Reads the chart's level of detail into ChartLevel; 1 on success.
int xMSC_Level();

// Appends to a chart line; a line that would reach its size is cut to 9996
// characters followed by "...".
void xMSafeStrcat(char *Buffer, const char *Text);

// ---------------------------------------------------------------------------
// Chart trace levels.

// The chart level in force for a PId (the environment's for a PId of
// another program, the first ready instance's for the NULL PId).
int xCHVWTraceValue(const SDL_PId &P);
// 1 when a block stands for all instances inside it (block trace).
int xBlockIsBlockTraced(xIdNode Block);
// The traced block a PId lies in, or null.
xIdNode xCHVWBlockTraced(const SDL_PId &P);
// 1 when a process's chart level in force is above 0.
int xIsCHVWTracedIdNode(xPrsIdNode Prs);
// 1 when a message between its Sender and Receiver appears in the chart.
int xCHVWOutputTraced(xSignalNode S);
