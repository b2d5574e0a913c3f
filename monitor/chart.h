// Events of the message sequence chart log.
#pragma once

#include "kernel/krnsdl.h"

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
