// The monitor's side of the kernel's hooks (kernel/hooks.h): each event of
// the kernel and of the units becomes the textual trace, the chart log and
// the signal logs it asks for, and the symbol hook is the monitor's stop
// decision. The broker link's hooks are in toolbus/krnhooks.cpp.
#include "kernel/hooks.h"

#include "kernel/envlink.h"

#include "monitor/chart.h"
#include "monitor/monitor.h"
#include "monitor/siglog.h"
#include "monitor/symtab.h"
#include "monitor/trace.h"

// Neither a textual or graphical trace nor the chart log is on anywhere:
// the trace and chart writers would all return at once, so the hooks below
// do not call them.
static inline bool xUntraced() { return xMonD.NoTraceAnywhere == 1 && !xMonD.ChartLogOn; }

// ---------------------------------------------------------------------------
// Start-up, the main loop and the end.

void xHookInitMonitor() {
  xInitMonitorStepping();
  xMonD.KeyboardPolling = 1;
  xMonD.DefaultTraceLevel = 4;
  xMonD.DefaultGRTraceLevel = 0;
  xMonD.DefaultChartTraceLevel = 1;
}

void xHookSystemReady() { xInitMonitorSystem(); }

void xHookBetweenSteps() {
  xInPM();
  xCheckMonitors();
}

SDL_Time xHookNextStopTime() { return xNextMonTime(); }

void xHookIdle() { xMonitorIdle(); }

bool xHookHoldDueTimer() {
  if (xMonD.ProceedMode != 2) return false;
  xMonD.ProceedMode = 3;
  return true;
}

void xHookHalt() {
  xCloseAllMonitorFiles();
  xClosePM();
  if (const xEnvLinkStruct *Link = xEnvLink()) Link->Close();
}

// ---------------------------------------------------------------------------
// Instances and procedures.

void xHookCreate(SDL_PId NewPId, xSignalNode StartUp, bool ByInstance) {
  if (ByInstance) xTraceCreate(StartUp);
  xSysD.TraceSuppress++;
  xCHVWCreate(NewPId, StartUp);
  xSysD.TraceSuppress--;
}

void xHookCreateRefused(xPrsIdNode Prs, SDL_PId Creator) {
  xTraceUnsuccessfulCreate(Prs);
  xCHVWUnsuccessfulCreate(Prs, Creator);
}

void xHookStop(xPrsNode P) { xTraceStop(P); }
void xHookStopDiscard(xSignalNode S) { xCHVWNextstateDiscard(S); }
void xHookStopped(xPrsNode P) { xCHVWStop(P); }
void xHookServiceStart(xSrvNode Srv) { xTraceStartService(Srv); }

void xHookProcedureStart(xPrsNode P, xPrdNode Frame) {
  if (xUntraced()) return;
  xTraceProcedureStart(Frame);
  xCHVWProcedureStart(P, Frame);
}

void xHookProcedureReturn(xPrsNode P, xPrdNode Frame) {
  if (xUntraced()) return;
  xTraceProcedureReturn(Frame);
  xCHVWProcedureReturn(P, Frame);
}

// ---------------------------------------------------------------------------
// Transitions and the ready queue.

void xHookTransition(xPrsNode P) {
  if (!xUntraced())
    xTraceTransition(P);
  else if (!xCountOwnTransition(P))
    xCountTransition(P);
}

void xHookNextstate(xPrsNode P, int State) {
  if (xUntraced()) return;
  xTraceNextstate(P, State);
  if (xSysD.ChartSuppress == 0) xCHVWNextstate(P, State);
}

void xHookNextstateDiscard(xPrsNode P, xSignalNode S) {
  xTraceNextstateDiscard(P, S);
  if (xSysD.ChartSuppress == 0) xCHVWNextstateDiscard(S);
}

void xHookReadyChanged() { xSetUpCurrentSymbolRef(); }

// ---------------------------------------------------------------------------
// Signals.

void xHookOutput(xSignalNode S, xOutputOutcome Outcome, int PathResult, xIdNode *Path,
                 int PathLength) {
  if (xUntraced() && xMonD.SignalLogs == nullptr && xMonD.OutputBreakpoints == nullptr) {
    // Nothing shows, logs or stops at the output.
    if (Outcome == xOutputOutcome::Input) xSetUpCurrentSymbolRef();
    return;
  }
  bool Chart = xSysD.ChartSuppress == 0;
  if (Outcome == xOutputOutcome::NullReceiver) {
    if (Chart) xCHVWOutput(S, PathResult);
    return;
  }
  xMonitorSignalLog(S, PathResult, Path, PathLength);
  switch (Outcome) {
    case xOutputOutcome::NoPath:
    case xOutputOutcome::Stopped:
      if (Chart) xCHVWOutput(S, PathResult);
      break;
    case xOutputOutcome::Environment:
      if (Chart) {
        xCHVWOutput(S, PathResult);
        xCHVWEnvReceive(S);
      }
      xTraceOutput(S);
      break;
    case xOutputOutcome::Input:
      if (Chart) xCHVWOutput(S, PathResult);
      xTraceOutput(S);
      xSetUpCurrentSymbolRef();
      break;
    case xOutputOutcome::Saved:
      if (Chart) xCHVWOutput(S, PathResult);
      xTraceOutput(S);
      break;
    case xOutputOutcome::Discarded:
      if (Chart) {
        xCHVWOutput(S, PathResult);
        xCHVWOutputDiscard(S);
      }
      xTraceOutput(S);
      xTraceOutputDiscard(S);
      break;
    case xOutputOutcome::NullReceiver:
      break;
  }
}

// ---------------------------------------------------------------------------
// Timers.

void xHookSet(SDL_Time Expiry, xSignalNode Timer) { xTraceSet(Expiry, Timer); }
void xHookSetQueued(SDL_Time Expiry, xSignalNode Timer) { xCHVWSet(Expiry, Timer); }
void xHookReset(xSignalNode Timer) { xTraceReset(Timer); }
void xHookResetAction(int Code, xSignalNode Timer) { xTraceResetAction(Code, Timer); }
void xHookTimerRemoved(xSignalNode Timer) { xCHVWReset(Timer); }

void xHookTimerOutput(xSignalNode Timer) {
  xTraceTimerOutput(Timer);
  xCHVWTimerOutput(Timer);
}

void xHookTimerDiscarded(xSignalNode Timer) {
  xTraceTimerOutputDiscard(Timer);
  xCHVWTimerOutputDiscard(Timer);
}

// ---------------------------------------------------------------------------
// Symbols of the units.

void xHookRefreshWatching() {
  // Every body entry asks: the tests are combined without branches.
  int W = xMonD.KeyboardPolling ? xWatchKeyboard : 0;
  const bool Traced = xMonD.NoTraceAnywhere != 1; // textual or graphical
  const int Stops = int{Traced} | int{xSysD.ErrorPending != 0} | int{xMonD.MonitorInterrupt != 0} |
                    int{xMonD.SymbolBreakpoints != nullptr} |
                    int{xMonD.VariableBreakpoints != nullptr} |
                    int{(xMonD.StepSymbolCount | xMonD.StepStatementCount | xMonD.NextSymbolCount |
                         xMonD.NextStatementCount | xMonD.FinishFlag) != 0};
  if (Stops != 0) W |= xWatchStops;
  if ((int{Traced} | int{xMonD.ChartLogOn != 0}) != 0) W |= xWatchTrace;
  xSysD.Watching = W;
  // An interrupt that came while the flag was made is not lost.
  if (xMonD.MonitorInterrupt) xSysD.Watching = W | xWatchStops;
}

// It only reads settings and writes the flags: the interrupt handler's
// write of MonitorInterrupt may run it.
void xMonitorSettingsChanged() {
  const bool Untraced = xUntraced();
  int Quiet = 0;
  // What xHookTransition, xHookNextstate, xHookOutput and xHookReadyChanged
  // do while nothing shows, logs or stops at an output.
  if (Untraced && xMonD.SignalLogs == nullptr && xMonD.OutputBreakpoints == nullptr)
    Quiet |= xQuietEvents;
  // What xHookRefreshWatching finds while no error is pending.
  if (Untraced && !xMonD.KeyboardPolling && !xMonD.MonitorInterrupt &&
      xMonD.SymbolBreakpoints == nullptr && xMonD.VariableBreakpoints == nullptr &&
      (xMonD.StepSymbolCount | xMonD.StepStatementCount | xMonD.NextSymbolCount |
       xMonD.NextStatementCount | xMonD.FinishFlag) == 0)
    Quiet |= xQuietSymbols;
  xSysD.HooksQuiet = Quiet;
  // An interrupt that came while the flags were made is not lost.
  if (xMonD.MonitorInterrupt) xSysD.HooksQuiet = Quiet & ~xQuietSymbols;
}

bool xHookSymbol(xPrsNode VarP, xIdNode Unit, int Symbol, int NewSymbol, int RestartAddress) {
  return xBreakBeforeAt(VarP, Unit, Symbol, NewSymbol, RestartAddress) != 0;
}

void xHookResume(xPrsNode VarP, xIdNode, int) { xCHVWTransition(VarP); }

void xHookAssign(const char *Text, void *Value, xSortIdNode Sort) {
  xTraceAssign(Text, Value, Sort);
  xCHVWAssign(Text, Value, Sort);
}

void xHookDecision(void *Value, xSortIdNode Sort) {
  xTraceDecision(Value, Sort);
  xCHVWDecision(Value, Sort);
}

void xHookTask(const char *Text) {
  xTraceTask(Text);
  xCHVWTask(Text);
}
