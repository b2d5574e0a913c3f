// The kernel's hooks (kernel/hooks.h) for a program without monitor and
// broker link: nothing is traced, logged or stopped, the scheduler never
// waits for a monitor, output goes to standard output and environment
// signals stay in the environment's port.
#include "kernel/hooks.h"

#include "kernel/envlink.h"
#include "kernel/krnio.h"

void xHookConnect(int, char **) {}
void xHookInitMonitor() {}
void xHookSystemReady() {}
void xHookBetweenSteps() {}
SDL_Time xHookNextStopTime() { return xSysD.MaxTime; }
// No input is read: only a signal (or the deadline of a moving clock) can
// end the wait.
void xHookIdle() { xStdinWait(false, -1, nullptr); }
bool xHookHoldDueTimer() { return false; }
void xHookHalt() {
  if (const xEnvLinkStruct *Link = xEnvLink()) Link->Close();
}

bool xHookPrint(const char *) { return false; }
bool xHookToolInput() { return false; }
void xHookWaitForInput() {}

void xHookCreate(SDL_PId, xSignalNode, bool) {}
void xHookCreateRefused(xPrsIdNode, SDL_PId) {}
void xHookStop(xPrsNode) {}
void xHookStopDiscard(xSignalNode) {}
void xHookStopped(xPrsNode) {}
void xHookServiceStart(xSrvNode) {}
void xHookProcedureStart(xPrsNode, xPrdNode) {}
void xHookProcedureReturn(xPrsNode, xPrdNode) {}

void xHookTransition(xPrsNode) {}
void xHookNextstate(xPrsNode, int) {}
void xHookNextstateDiscard(xPrsNode, xSignalNode) {}
void xHookReadyChanged() {}

void xHookOutput(xSignalNode, xOutputOutcome, int, xIdNode *, int) {}
bool xHookEnvironmentSignal(xSignalNode, xIdNode) { return false; }

void xHookSet(SDL_Time, xSignalNode) {}
void xHookSetQueued(SDL_Time, xSignalNode) {}
void xHookReset(xSignalNode) {}
void xHookResetAction(int, xSignalNode) {}
void xHookTimerRemoved(xSignalNode) {}
void xHookTimerOutput(xSignalNode) {}
void xHookTimerDiscarded(xSignalNode) {}

void xHookRefreshWatching() { xSysD.Watching = 0; }
bool xHookSymbol(xPrsNode, xIdNode, int, int, int) { return false; }
void xHookResume(xPrsNode, xIdNode, int) {}
void xHookAssign(const char *, void *, xSortIdNode) {}
void xHookDecision(void *, xSortIdNode) {}
void xHookTask(const char *) {}
