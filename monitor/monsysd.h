// Monitor section of xSysD: execution control, stepping and symbol references.
#pragma once

#include <cstdint>

struct xMonitorData {
  int32_t MonitorInterrupt;
  int32_t FaultSeen;
  int32_t ProceedMode;
  int32_t GoForever;
  int32_t MonitorStop;
  int32_t InMonitor;
  int32_t StepSymbolCount;
  int32_t StepStatementCount;
  int32_t NextSymbolCount;
  int32_t NextStatementCount;
  int32_t FinishFlag;
  int32_t StepLevel;
  int32_t NextVisibleTransition;
  int32_t WelcomeState;
  SDL_Time MonitorNow;
  xIdNode CommandRoot;
  SDL_Time MonitorTime;
  int32_t KeyboardPolling;

  // Symbol references.
  const char *CurrentSymbolRef;
  const char *PreviousSymbolRef;
  int32_t CurrentSymbolNumber;
  const char *CurrentSourceFile;
  int32_t CurrentSourceLine;
  int32_t BetweenTransitions;
};
