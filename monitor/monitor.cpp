// The monitor's stop decision. Until the command loop exists, a simulator
// runs its transitions and ends when nothing is left to run.
#include "monitor/monitor.h"

#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnsdl.h"

void xInitMonitorSystem() {
  xSysD.MonitorInterrupt = 0;
  xSysD.FaultSeen = 0;
  xSysD.ProceedMode = 0;
  xSysD.GoForever = 0;
  xSysD.MonitorStop = 1;
  xSysD.InMonitor = 0;
  xSysD.WelcomeState = 0;
  xSysD.CreateBeyondMax = 0;
  xSysD.MonitorOutputNoPath = 0;
  xSysD.ErrorPending = 0;
  xSysD.MonitorTime = xSysD.MaxTime;
}

void xCheckMonitors() {
  xSysD.ErrorPending = 0;
  if (xSysD.ReadyQueue->Suc == xSysD.ReadyQueue && xSysD.TimerQueue->Suc == xSysD.TimerQueue) {
    xPrintString("No process instance scheduled for a transition\n");
    SDL_Halt();
  }
}

SDL_Time xNextMonTime() { return xSysD.MonitorTime; }

int xMonBreakAtSymbol(int SymbolNumber, int NewSymbol) {
  (void)SymbolNumber;
  if (xSysD.ErrorPending) {
    xSysD.ErrorPending = 0;
    xSysD.MonitorStop = 1;
    return 1;
  }
  if (xSysD.MonitorInterrupt) return 1;
  if (NewSymbol) {
    if (xSysD.StepSymbolCount == 1) return 1;
    if (xSysD.StepSymbolCount > 1) xSysD.StepSymbolCount--;
  }
  if (xSysD.StepStatementCount == 1) return 1;
  if (xSysD.StepStatementCount > 1) xSysD.StepStatementCount--;
  return 0;
}

void xCloseAllMonitorFiles() {}

void xCheckBreakpointOutput(xSignalNode S) { (void)S; }
