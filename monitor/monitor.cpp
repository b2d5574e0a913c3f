// The monitor's start-up, its stop decision between transitions and before
// symbols, the command loop, the execution-control commands and the
// handlers of the interrupt and fault signals.
#include "monitor/monitor.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "kernel/hooks.h"
#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnsdl.h"
#include "kernel/krntext.h"
#include "kernel/krntime.h"
#include "kernel/settings.h"
#include "kernel/envlink.h"
#include "monitor/cmdhooks.h"
#include "monitor/moncmd.h"
#include "kernel/notation/scanner.h"

xMonitorSystemData xMonD;

// ---------------------------------------------------------------------------
// Signal handlers. They only set flags; the next check of the monitor acts
// on them.

static void Quit(int) {
  xMonD.MonitorInterrupt = 1;
  xSysD.Watching = xWatchKeyboard | xWatchStops | xWatchTrace;
}

// A fault is never returned into: the faulting instruction would only fault
// again. The text is written straight to the descriptor, since stdio may be
// what faulted.
static void xFatalFault(const char *Text) {
  xMonD.FaultSeen = 1;
  ssize_t Written = write(STDOUT_FILENO, Text, strlen(Text));
  (void)Written;
  _exit(1);
}

static void SegmentationFault(int) { xFatalFault("\n**** Segmentation fault ****\n"); }

static void BusError(int) { xFatalFault("\n**** Bus error ****\n"); }

static void xInstallHandler(int Signal, void (*Handler)(int)) {
  struct sigaction Action = {};
  Action.sa_handler = Handler;
  sigemptyset(&Action.sa_mask);
  // Interrupted reads and polls resume; the handler stays installed.
  Action.sa_flags = SA_RESTART;
  sigaction(Signal, &Action, nullptr);
}

// ---------------------------------------------------------------------------
// Start-up.

void xInitMonitorSystem() {
  xMonD.MonitorInterrupt = 0;
  xMonD.FaultSeen = 0;
  xClearStepping();
  xMonD.MonitorStop = 1;
  xMonD.InMonitor = 0;
  xMonD.ReportStop = 0;
  xMonD.WelcomeState = 0;
  xSysD.CreateBeyondMax = 0;
  xSysD.MonitorOutputNoPath = 0;
  xSysD.ErrorPending = 0;
  xInstallHandler(SIGQUIT, Quit);
  xInstallHandler(SIGSEGV, SegmentationFault);
  xInstallHandler(SIGBUS, BusError);
  xInitBreakpoints();
  xMonD.ScopeInstance = nullptr;
  xMonD.ScopeProcedure = nullptr;
  xMonD.ScopeService = nullptr;
  xMonD.MonitorTime = xSysD.MaxTime;
  xInitMonitorCommands();
}

SDL_Time xNextMonTime() { return xMonD.MonitorTime; }

void xClearStepping() {
  xMonD.ProceedMode = 0;
  xMonD.GoForever = 0;
  xMonD.StepSymbolCount = 0;
  xMonD.StepStatementCount = 0;
  xMonD.NextSymbolCount = 0;
  xMonD.NextStatementCount = 0;
  xMonD.FinishFlag = 0;
  xMonD.StepLevel = 0;
  xMonD.NextVisibleTransition = 0;
}

// ---------------------------------------------------------------------------
// Small readers and queries.

static bool xSimulatedClock() { return xKernelConfig.Clock == xClockKind::Simulated; }
static bool xReadyEmpty() { return xSysD.ReadyQueue->Suc == xSysD.ReadyQueue; }
static bool xTimersEmpty() { return xSysD.TimerQueue->Suc == xSysD.TimerQueue; }

// Time of the last poll of standard input that found no interrupt; zero
// makes the next check poll. While nothing is typed the keyboard is polled
// at most once a millisecond: an interrupt still stops the run at once for
// a user, and the simulation does not pay a system call per check. Nor does
// every check read the clock: a check between transitions or before a
// watched symbol looks at the time only every xQuietStride-th time after a
// quiet poll; the check made after xKeyboardSkipStride symbols passed
// unasked (monitor.h) is rare enough to look at it every time.
static int64_t xQuietSince = 0;
enum { xQuietStride = 64 };
static int32_t xQuietChecks = 0;

// The next check polls, also before a symbol.
static void xPollNext() {
  xQuietSince = 0;
  xSysD.KeyboardSkip = 0;
}

static int64_t xMonotonicMicroseconds() {
  timespec T;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &T);
  return static_cast<int64_t>(T.tv_sec) * 1000000 + T.tv_nsec / 1000;
}

// Counted: the check looks at the clock only every xQuietStride-th time.
static int xCheckForInputCounted(bool Counted) {
  if (xSysD.UICommandPending) return 1;
  if (xLinkUIToolLinked()) return 0;
  if (xQuietSince != 0) {
    if (Counted && --xQuietChecks > 0) return 0;
    xQuietChecks = xQuietStride;
    if (xMonotonicMicroseconds() - xQuietSince < 1000) return 0;
  }
  // Only a Return interrupts; a line typed ahead is the next command.
  if (xStdinTakeReturn(0)) {
    xPollNext();
    return 1;
  }
  xQuietSince = xMonotonicMicroseconds();
  return 0;
}

int xCheckForInput() { return xCheckForInputCounted(true); }

int xCheckForInputAfterSkip() { return xCheckForInputCounted(false); }

// Nothing can ever give the system work again: no instance is ready or
// waits on the check list, no timer and no proceed time is set, no broker
// peer can send, the environment link is not read or its input has ended,
// and standard input, from which an interrupt or a command could come, has
// ended, is a file, or holds as many lines as are read ahead, behind which
// nothing is read until the monitor takes them (what it holds still is
// read by the monitor).
static bool xNothingCanHappen() {
  if (!xIdle(xMonD.MonitorTime) || xMonD.MonitorInterrupt) return false;
  if (xLinkBrokerConnected()) return false;
  if (xEnvLinkPolling() && xEnvLink()->ReadFd() >= 0) return false;
  return xStdinSilent() != 0;
}

void xMonitorIdle() {
  // In co-simulation the suite is the master of time: the next schedule
  // exchange with it is the wait.
  if (xSysD.TestToolMode && xLinkBrokerConnected()) return;
  // A run that nothing can wake (after Go-Forever, say, with its input at
  // an end, or with more lines given ahead than are read ahead) would wait
  // for ever: the monitor stops instead, reads what is left of its input,
  // and at the end of it ends the program as at any other end of input.
  if (xNothingCanHappen()) {
    xMonD.MonitorStop = 1;
    return;
  }
  // A Return interrupts only while the keyboard is polled, and not while
  // the commands come from the user-interface tool; SIGQUIT ends the wait.
  bool Keyboard = xMonD.KeyboardPolling && !xLinkUIToolLinked();
  // What woke the wait is looked at by the next check at once.
  if (xLinkWaitForInput(Keyboard, [] { return xMonD.MonitorInterrupt != 0; })) xPollNext();
}

int xVerify(const char *Question) {
  char Buffer[xTokenBufferSize];
  int Token = xPromptQuestionMark(
      Question, "Yes if first nonblank character is 'y' or 'Y', otherwise No : ", Buffer);
  return Token == xxId && (Buffer[0] == 'y' || Buffer[0] == 'Y');
}

int xReadNumberOfSteps() {
  char Buffer[xTokenBufferSize];
  int N;
  if (xScanToken(Buffer) == xxId && sscanf(Buffer, "%d", &N) == 1) return N;
  return 1;
}

int xReadTime(const char *Prompt, SDL_Time *Time) {
  char Buffer[xTokenBufferSize];
  int Token = xPromptQuestionMark(Prompt, " time value >= Now : ", Buffer);
  if (Token == xxEoln || Token == xxEoF) return 0;
  xUngetToken(Token, Buffer);
  return xReadSDL_Time(Time);
}

int xPrdLevelOf(xPrsNode P) {
  int N = 0;
  for (xPrdNode F = xInnermostPrd(P); F != nullptr; F = F->DynamicFather) ++N;
  return N;
}

int xGetPrdLevel() { return xReadyEmpty() ? 0 : xPrdLevelOf(xSysD.ReadyQueue->Suc); }

// The first ready instance is suspended inside a transition.
static bool xInsideTransition(xPrsNode P) {
  return P->ActiveSrv != nullptr ? P->ActiveSrv->InTransition != 0 : P->InTransition != 0;
}

// ---------------------------------------------------------------------------
// The stop test before a symbol.

int xMonBreakAtSymbol(xPrsNode P, int SymbolNumber, int NewSymbol) {
  if (xSysD.ErrorPending) {
    xSysD.ErrorPending = 0;
    xMonD.MonitorStop = 1;
    xMonD.ReportStop = 1;
    return 1;
  }
  if (xMonD.MonitorInterrupt) return 1;
  if (xMonD.KeyboardPolling && xCheckForInput()) {
    xMonD.MonitorInterrupt = 1;
    return 1;
  }
  if (xCheckBreakpointVariable()) {
    xMonD.MonitorStop = 1;
    return 1;
  }
  if (xCheckBreakpointAt(P, SymbolNumber)) {
    xMonD.MonitorStop = 1;
    return 1;
  }
  if (NewSymbol) {
    if (xMonD.StepSymbolCount == 1) return 1;
    if (xMonD.StepSymbolCount > 1) xMonD.StepSymbolCount--;
  }
  if (xMonD.StepStatementCount == 1) return 1;
  if (xMonD.StepStatementCount > 1) xMonD.StepStatementCount--;
  int Depth = xPrdLevelOf(P);
  if (Depth <= xMonD.StepLevel) {
    if (NewSymbol) {
      if (xMonD.NextSymbolCount == 1) return 1;
      if (xMonD.NextSymbolCount > 1) xMonD.NextSymbolCount--;
    }
    if (xMonD.NextStatementCount == 1) return 1;
    if (xMonD.NextStatementCount > 1) xMonD.NextStatementCount--;
    if (Depth < xMonD.StepLevel && xMonD.FinishFlag == 1) return 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// The command loop.

// Nothing but blanks before the end of the current line.
static bool xRestOfLineEmpty() {
  const char *C = xSysD.LineBuffer + xSysD.LinePos;
  while (*C == ' ' || *C == '\t') ++C;
  return *C == '\n' || *C == '\0';
}

// Skips the rest of a command: up to and including the next ";" of the
// line, or to its end. Tokens are skipped, so a ";" in a string does not
// count; the scan never runs past the current line.
static void xSkipCommandRest() {
  char Buffer[xTokenBufferSize];
  for (;;) {
    const char *C = xSysD.LineBuffer + xSysD.LinePos;
    while (*C == ' ' || *C == '\t') ++C;
    if (*C == '\0') return;
    int Token = xScanToken(Buffer);
    if (Token == xxSemicolon || Token == xxEoln || Token == xxEoF) return;
  }
}

// Lists every command name for "?".
static void xListCommands() {
  for (xIdNode C = xMonD.CommandRoot->First; C != nullptr; C = C->Suc)
    if (C->EC == xMonitorCommandEC) xPrintf("%s ", C->Name);
  xPrintString(": ");
}

// Reads a command token; "?" asks for a command, "? ?" lists them.
static int xReadCommandToken(char *Buffer) {
  int Token = xScanToken(Buffer);
  if (Token != xxQuestionMark) return Token;
  Token = xScanToken(Buffer);
  if (Token == xxQuestionMark) xSkipLine();
  if (Token != xxQuestionMark && Token != xxEoln) return Token;
  xPrintString("Enter a command : ");
  Token = xScanToken(Buffer);
  while (Token == xxQuestionMark) {
    xSkipLine();
    xListCommands();
    Token = xScanToken(Buffer);
  }
  return Token;
}

static void xPrintPrompt(bool AfterInterrupt) {
  if (!xLinkUIToolLinked()) {
    xPrintString("\nCommand : ");
  } else if (!AfterInterrupt) {
    xPrintString("\nCommand :");
    xPrintString(" ");
  }
  if (xSysD.IncludeFile != nullptr) return;
  if (xMonD.WelcomeState == 1) {
    if (xLinkUIToolLinked()) xSendUIChange();
    xMonD.WelcomeState = 2;
  } else if (!AfterInterrupt && xLinkBrokerConnected() && xLinkUIToolLinked()) {
    xSendCommandReply();
    xSendUIChange();
  }
}

static void xCommandLoop(bool BeganWithInterrupt) {
  char Buffer[xTokenBufferSize];
  bool AfterInterrupt = BeganWithInterrupt;
  for (;;) {
    const bool Prompted = xRestOfLineEmpty();
    if (Prompted) {
      xPrintPrompt(AfterInterrupt);
      AfterInterrupt = false;
      // A reader on the other end of a pipe must see the prompt before it
      // answers.
      fflush(stdout);
      if (xSysD.IncludeFile == nullptr && xSysD.WaitForInput) xLoopForInput();
    }
    // A line refused for its length at the prompt is an empty command.
    xReadingCommand(Prompted);
    int Token = xReadCommandToken(Buffer);
    xReadingCommand(false);
    if (Token == xxEoln) continue;
    xCommandIdNode Command = xGetCommand(Buffer, Token, xMonD.CommandRoot);
    if (Command == nullptr) {
      if (Token != xxEoF) xSkipLine();
      continue;
    }
    int Resumed = xExecuteCommand(Command->CommandNumber, Buffer);
    xSkipCommandRest();
    if (Resumed) break;
  }
  xMonD.InMonitor = 0;
  xPollNext(); // the first check after resuming polls
  if (!xLinkUIToolLinked()) xStdinRunStarts();
  xHookRefreshWatching();
}

// ---------------------------------------------------------------------------
// The stop decision between transitions.

void xCheckMonitors() {
  bool Interrupted = false;
  if (!xMonD.MonitorInterrupt && xMonD.KeyboardPolling && xCheckForInput())
    xMonD.MonitorInterrupt = 1;
  if (xMonD.MonitorInterrupt) {
    xMonD.MonitorStop = 1;
    xMonD.MonitorInterrupt = 0;
    Interrupted = true;
    xPrintString("\nExecution interrupted by user\n");
    xCloseAllIncludeFiles();
    if (!xReadyEmpty()) xIdentifyTransition(xSysD.ReadyQueue->Suc, "");
  }
  if (xMonD.ProceedMode == 0 && !xMonD.GoForever && xReadyEmpty() && xTimersEmpty())
    xMonD.MonitorStop = 1;
  if (xMonD.ProceedMode == 1 && xLE_SDL_Time(xMonD.MonitorTime, SDL_Now())) {
    xMonD.MonitorStop = 1;
    xMonD.MonitorTime = xSysD.MaxTime;
    xMonD.ProceedMode = 0;
  }
  if (xMonD.ProceedMode == 2 && xReadyEmpty() && !xTimersEmpty() && xSimulatedClock()) {
    xSysD.Now = xTimer(xSysD.TimerQueue->Suc)->TimerTime;
    xMonD.MonitorStop = 1;
    xMonD.ProceedMode = 0;
  }
  // A clock that moves by itself has reached the timer: the monitor stops
  // before it is output (xHookHoldDueTimer).
  if (xMonD.ProceedMode == 3) {
    xMonD.MonitorStop = 1;
    xMonD.ProceedMode = 0;
  }
  // Proceeding to a timer when the last transition left nothing ready and
  // set none: there is no timer to proceed to, and the monitor stops with
  // what the commands that resume say then (after "Go-Forever" it waits, as
  // "Go" does).
  if (xMonD.ProceedMode == 2 && !xMonD.GoForever && xReadyEmpty() && xTimersEmpty()) {
    xPrintString("No process instance scheduled for a transition\n");
    xMonD.MonitorStop = 1;
    xMonD.ProceedMode = 0;
  }
  if (xSysD.ErrorPending) {
    xSysD.ErrorPending = 0;
    xMonD.MonitorStop = 1;
    xMonD.ReportStop = 1;
  }
  if (!xReadyEmpty() && !xInsideTransition(xSysD.ReadyQueue->Suc)) {
    xPrsNode First = xSysD.ReadyQueue->Suc;
    if (xCheckBreakpoint(First)) {
      xMonD.MonitorStop = 1;
      xIdentifyTransition(First, "");
    }
    int RestartAddress =
        First->ActiveSrv != nullptr ? First->ActiveSrv->RestartAddress : First->RestartAddress;
    if (xInnermostPrd(First) != nullptr) RestartAddress = xInnermostPrd(First)->RestartAddress;
    if (xCheckBreakpointAt(First, RestartAddress)) xMonD.MonitorStop = 1;
  }
  if (xMonD.MonitorStop != 1) return;

  // The monitor stops.
  if (xMonD.WelcomeState == 0) {
    xIdNode System = xGetSystemIdNode(nullptr);
    xMonD.SystemName = System != nullptr ? System->Name : "";
    xPrintf("\nWelcome to QRV SIMULATOR. Simulating system %s.\n", xMonD.SystemName);
    xMonD.WelcomeState = 1;
    if (xMonD.CommandRoot == nullptr) xInitMonitorCommands();
  }
  // With running seconds Now stands still from here until execution
  // resumes: the pause is not counted.
  xClockPause();
  xMonD.MonitorNow = SDL_Now();
  xMonD.MonitorTime = xSysD.MaxTime;
  xClearStepping();
  xMonD.InMonitor = 1;
  xInitScope();
  xPrintScope(0);
  // A Return that came with the report stops the run for the user.
  xEnvLinkMonitor(xMonD.ReportStop && !Interrupted ? xMonitorEvent::StoppedOnReport
                                                   : xMonitorEvent::Stopped);
  xMonD.ReportStop = 0;
  xCommandLoop(Interrupted);
  xClockResume();
  xEnvLinkMonitor(xMonitorEvent::Resumed);
}

// ---------------------------------------------------------------------------
// Execution-control commands.

// The common check of the stepping commands: 1 when something can run.
static bool xSomethingScheduled() {
  if (!xReadyEmpty() || !xTimersEmpty()) return true;
  xPrintString("No process instance scheduled for a transition\n");
  return false;
}

int xCmdGo(const char *) {
  if (!xSomethingScheduled()) return 0;
  xMonD.MonitorStop = 0;
  return 1;
}

int xCmdGoForever(const char *) {
  xMonD.MonitorStop = 0;
  xMonD.GoForever = 1;
  return 1;
}

int xCmdNextTransition(const char *) { return xSomethingScheduled() ? 1 : 0; }

int xCmdNextVisibleTransition(const char *) {
  if (!xSomethingScheduled()) return 0;
  xMonD.NextVisibleTransition = 1;
  xMonD.MonitorStop = 0;
  return 1;
}

int xCmdProceedUntil(const char *) {
  SDL_Time T;
  if (!xReadTime("Time : ", &T)) return 0;
  if (xLT_SDL_Time(T, xMonD.MonitorNow)) {
    xPrintString("Time value less than now\n");
    return 0;
  }
  xMonD.MonitorTime = T;
  xMonD.ProceedMode = 1;
  xMonD.MonitorStop = 0;
  return 1;
}

int xCmdProceedToTimer(const char *) {
  if (!xSomethingScheduled()) return 0;
  // Only the simulated clock jumps to the timer; another runs up to it.
  if (xReadyEmpty() && xSimulatedClock()) {
    xSysD.Now = xTimer(xSysD.TimerQueue->Suc)->TimerTime;
    xMonD.MonitorNow = xSysD.Now;
    xPrintf("Now = %s\n", xWriteSDL_Time(&xSysD.Now, 4));
    return 0;
  }
  xMonD.ProceedMode = 2;
  xMonD.MonitorStop = 0;
  return 1;
}

int xCmdStepSymbol(const char *) {
  if (!xSomethingScheduled()) return 0;
  xMonD.StepSymbolCount = xReadNumberOfSteps();
  return 1;
}

int xCmdStepStatement(const char *) {
  if (!xSomethingScheduled()) return 0;
  xMonD.StepStatementCount = xReadNumberOfSteps();
  return 1;
}

int xCmdNextSymbol(const char *) {
  if (!xSomethingScheduled()) return 0;
  xMonD.StepLevel = xGetPrdLevel();
  xMonD.NextSymbolCount = xReadNumberOfSteps();
  return 1;
}

int xCmdNextStatement(const char *) {
  if (!xSomethingScheduled()) return 0;
  xMonD.StepLevel = xGetPrdLevel();
  xMonD.NextStatementCount = xReadNumberOfSteps();
  return 1;
}

int xCmdFinish(const char *) {
  if (!xSomethingScheduled()) return 0;
  xMonD.StepLevel = xGetPrdLevel();
  xMonD.FinishFlag = 1;
  return 1;
}

// Quit and Exit: an abbreviated name asks first.
static int xEndProgram(const char *Typed, const char *FullName) {
  if (xfEqualIdString(Typed, FullName) != 2 && !xVerify("Do you really want to exit program : "))
    return 0;
  xPrintString("Simulation terminated\n");
  if (xLinkUIToolLinked()) xSendCommandReply();
  SDL_Halt();
}

int xCmdQuit(const char *Typed) { return xEndProgram(Typed, "Quit"); }

int xCmdExit(const char *Typed) { return xEndProgram(Typed, "Exit"); }

int xCmdToggleKeyboardPolling(const char *) {
  xMonD.KeyboardPolling = !xMonD.KeyboardPolling;
  xPrintString(xMonD.KeyboardPolling ? "Keyboard polling is now on\n"
                                     : "Keyboard polling is now off\n");
  return 0;
}

int xCmdNow(const char *) {
  xPrintf("Now = %s\n", xWriteSDL_Time(&xMonD.MonitorNow, 4));
  return 0;
}

// ---------------------------------------------------------------------------
// The environment link's commands.

int xCmdStartEnv(const char *) {
  if (xEnvLinkSwitch()) {
    xPrintString("InEnv polling is already on\n");
  } else {
    xPrintString("InEnv polling is now on\n");
    xSetEnvLinkPolling(true);
  }
  return 0;
}

int xCmdStopEnv(const char *) {
  if (xEnvLinkSwitch()) {
    xPrintString("InEnv polling is now off\n");
    xSetEnvLinkPolling(false);
  } else {
    xPrintString("InEnv polling is already off\n");
  }
  return 0;
}

int xCmdCallEnv(const char *) {
  // The rest of the line is not read; the link is polled once, whether
  // polling is on or not.
  xSkipLine();
  if (const xEnvLinkStruct *Link = xEnvLink()) Link->Poll();
  return 0;
}
