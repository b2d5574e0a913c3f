// Textual trace: no output until trace levels exist.
#include "monitor/trace.h"

void xTraceTransition(xPrsNode P) { (void)P; }
void xTraceOutput(xSignalNode S) { (void)S; }
void xTraceOutputDiscard(xSignalNode S) { (void)S; }
void xTraceTimerOutput(xSignalNode Timer) { (void)Timer; }
void xTraceTimerOutputDiscard(xSignalNode Timer) { (void)Timer; }
void xTraceCreate(xSignalNode StartUp) { (void)StartUp; }
void xTraceUnsuccessfulCreate(xPrsIdNode Prs) { (void)Prs; }
void xTraceSet(SDL_Time Expiry, xSignalNode Timer) { (void)Expiry; (void)Timer; }
void xTraceReset(xSignalNode Timer) { (void)Timer; }
void xTraceResetAction(int Code, xSignalNode Timer) { (void)Code; (void)Timer; }
void xTraceNextstate(xPrsNode P, int StateNumber) { (void)P; (void)StateNumber; }
void xTraceNextstateDiscard(xPrsNode P, xSignalNode S) { (void)P; (void)S; }
void xTraceTask(const char *Text) { (void)Text; }
void xTraceAssign(const char *Text, void *Value, xSortIdNode Sort) { (void)Text; (void)Value; (void)Sort; }
void xTraceDecision(void *Value, xSortIdNode Sort) { (void)Value; (void)Sort; }
void xTraceStop(xPrsNode P) { (void)P; }
void xTraceStartService(xSrvNode Srv) { (void)Srv; }
void xTraceProcedureStart(xPrdNode Frame) { (void)Frame; }
void xTraceProcedureReturn(xPrdNode Frame) { (void)Frame; }
void xTraceExport(const char *Text) { (void)Text; }
