// The monitor as the kernel and the generated units see it: the stop
// decision between transitions and before symbols, and symbol references.
#pragma once

#include "kernel/krnsdl.h"

void xInitMonitorSystem();
void xCheckMonitors();
SDL_Time xNextMonTime();
int xMonBreakAtSymbol(int SymbolNumber, int NewSymbol);
int xBreakBefore(xPrsNode VarP, const char *File, int Line, int Symbol, int NewSymbol);
void xGRSetSymbol(int SymbolNumber);
void xSetupGRCov(xPrsNode VarP, int SymbolNumber);
void xSetUpCurrentSymbolRef();
// Initial values of the stepping and symbol-reference fields.
void xInitMonitorStepping();
void xCloseAllMonitorFiles();
void xCheckBreakpointOutput(xSignalNode S);
