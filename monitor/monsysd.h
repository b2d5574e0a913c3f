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

  // Input scanner. While the scanner reads a text that the kernel gave it
  // (a broker message, a test-suite reply), ScanText is that text and
  // LinePos the position in it; SavedInput holds what was read before (the
  // monitor line and its position, or an outer text), innermost first.
  const char *ScanText;
  int32_t ScanTextLength;
  struct xSavedInputCell *SavedInput;
  // Characters the last name or string token spanned in the input (its
  // copy in the caller's buffer may have been cut).
  int32_t LastTokenLength;
  // Written by xWriteEntity and xGetQualifier; each call overwrites it.
  char EntityNameBuffer[5000];

  // Value notation: one 5000-byte text buffer per nesting depth of the
  // writer (allocated on first use), the addresses already written and
  // read in REF value notation (zero-terminated arrays), and the reader's
  // nesting.
  char *WriteBuffers[20];
  int32_t WriteDepth;
  void **LoopRefWriteList;
  void **RefReadList;
  int32_t ReadSortLevel;

  // Breakpoint lists, each in definition order.
  struct xSymbolBreakpoint *SymbolBreakpoints;
  struct xVariableBreakpoint *VariableBreakpoints;
  struct xTransitionBreakpoint *TransitionBreakpoints;
  struct xOutputBreakpoint *OutputBreakpoints;

  // The scope the commands act on: an instance, one of its services and
  // one of its procedure frames (none: the level above).
  xPrsNode ScopeInstance;
  xPrdNode ScopeProcedure;
  xSrvNode ScopeService;

  // Name of the system, kept when the welcome is printed for the logs.
  const char *SystemName;
};
