// The monitor's global record, xMonD: execution control, stepping, symbol
// references, breakpoints, the scope, and (trcsysd.h) the trace levels and
// logs. The kernel's own record is xSysD (kernel/sysd.h).
#pragma once

#include <csignal>
#include <cstdint>

#include "kernel/krnsdl.h"
#include "monitor/setting.h"
#include "monitor/trcsysd.h"

struct xMonitorData {
  // Set by the interrupt handler: the run stops at the next check. The
  // settings written xSetting decide whether the kernel's hooks are quiet
  // (monitor/setting.h).
  xSetting<sig_atomic_t, volatile sig_atomic_t> MonitorInterrupt;
  int32_t FaultSeen;
  int32_t ProceedMode;
  int32_t GoForever;
  int32_t MonitorStop;
  int32_t InMonitor;
  // The stop to come is that of a report of the kernel (an error pending).
  int32_t ReportStop;
  xSetting<int32_t> StepSymbolCount;
  xSetting<int32_t> StepStatementCount;
  xSetting<int32_t> NextSymbolCount;
  xSetting<int32_t> NextStatementCount;
  xSetting<int32_t> FinishFlag;
  int32_t StepLevel;
  int32_t NextVisibleTransition;
  int32_t WelcomeState;
  SDL_Time MonitorNow;
  xIdNode CommandRoot;
  SDL_Time MonitorTime;
  xSetting<int32_t> KeyboardPolling;

  // Symbol references.
  const char *PreviousSymbolRef;
  const char *CurrentSourceFile;
  int32_t CurrentSourceLine;
  int32_t BetweenTransitions;

  // Breakpoint lists, each in definition order.
  xSetting<struct xSymbolBreakpoint *> SymbolBreakpoints;
  xSetting<struct xVariableBreakpoint *> VariableBreakpoints;
  struct xTransitionBreakpoint *TransitionBreakpoints;
  xSetting<struct xOutputBreakpoint *> OutputBreakpoints;

  // The scope the commands act on: an instance, one of its services and
  // one of its procedure frames (none: the level above).
  xPrsNode ScopeInstance;
  xPrdNode ScopeProcedure;
  xSrvNode ScopeService;

  // Name of the system, kept when the welcome is printed for the logs.
  const char *SystemName;
};

struct xMonitorSystemData : xMonitorData, xTraceData {};

extern xMonitorSystemData xMonD;
