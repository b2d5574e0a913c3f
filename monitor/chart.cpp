// Message sequence chart log: nothing is written until a log is started.
#include "monitor/chart.h"

void xCHVWInit() {}
void xCHVWStart(xIdNode Node) { (void)Node; }
void xCHVWClose() {}
void xCHVWOutput(xSignalNode S, int PathResult) { (void)S; (void)PathResult; }
void xCHVWOutputDiscard(xSignalNode S) { (void)S; }
void xCHVWEnvReceive(xSignalNode S) { (void)S; }
void xCHVWTimerOutput(xSignalNode Timer) { (void)Timer; }
void xCHVWTimerOutputDiscard(xSignalNode Timer) { (void)Timer; }
void xCHVWCreate(SDL_PId NewPId, xSignalNode StartUp) { (void)NewPId; (void)StartUp; }
void xCHVWUnsuccessfulCreate(xPrsIdNode Prs, SDL_PId Creator) { (void)Prs; (void)Creator; }
void xCHVWSet(SDL_Time Expiry, xSignalNode Timer) { (void)Expiry; (void)Timer; }
void xCHVWReset(xSignalNode Timer) { (void)Timer; }
void xCHVWNextstate(xPrsNode P, int StateNumber) { (void)P; (void)StateNumber; }
void xCHVWNextstateDiscard(xSignalNode S) { (void)S; }
void xCHVWStop(xPrsNode P) { (void)P; }
void xCHVWProcedureStart(xPrsNode P, xPrdNode Frame) { (void)P; (void)Frame; }
void xCHVWProcedureReturn(xPrsNode P, xPrdNode Frame) { (void)P; (void)Frame; }
void xCHVWDecision(void *Value, xSortIdNode Sort) { (void)Value; (void)Sort; }
void xCHVWTask(const char *Text) { (void)Text; }
void xCHVWAssign(const char *Text, void *Value, xSortIdNode Sort) { (void)Text; (void)Value; (void)Sort; }
void xCHVWTransition(xPrsNode P) { (void)P; }
