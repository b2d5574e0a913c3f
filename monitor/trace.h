// Textual trace events that the kernel and the generated units report.
#pragma once

#include "kernel/krnsdl.h"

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
