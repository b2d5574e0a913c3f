// What the kernel and the units written on its layer tell the layers above
// them: the monitor (traces, the chart log, signal logs, symbol stops) and
// the broker link. The kernel declares these hooks and calls them; the
// monitor and the link implement them (monitor/kernelhooks.cpp). A program
// without a monitor links the null implementation (kernel/nohooks/), in
// which nothing is traced, logged or stopped and environment signals stay
// in the environment's port.
#pragma once

#include "kernel/krnsdl.h"

// ---------------------------------------------------------------------------
// Start-up, the main loop and the end of the program.

// Start-up step 1: the program arguments decide between the broker link and
// stand-alone operation.
void xHookConnect(int argc, char **argv);
// Start-up step 2: the monitor's stepping, polling and trace defaults.
void xHookInitMonitor();
// Start-up step 10, the system being built: the monitor stops before the
// first transition.
void xHookSystemReady();
// Between two steps of the main loop: serve the broker, let the monitor
// stop and read commands.
void xHookBetweenSteps();
// The time up to which the scheduler may advance Now in the next step.
SDL_Time xHookNextStopTime();
// Nothing is ready, no timer is queued and the next stop time is never:
// nothing in the system can happen before some input comes. The layer above
// waits for it (standard input, the broker) without using the processor and
// returns when something may have arrived; the main loop then goes on. With
// a clock that moves by itself it is also called while a timer or the next
// stop time is pending, with the wait's deadline in force (xWaitDeadline,
// kernel/krnio.h): the wait then ends at that time at the latest.
void xHookIdle();
// The first timer is due with a clock that moves by itself: true when the
// monitor, proceeding to the next timer, stops before it is output (it stays
// queued and the next step outputs it).
bool xHookHoldDueTimer();
// The program ends: the monitor's files are closed, the broker is left,
// then the environment link is closed.
void xHookHalt();

// ---------------------------------------------------------------------------
// Line input and output.

// Monitor output: true when the layer above took the text (to the
// user-interface tool); otherwise the kernel writes it to standard output.
bool xHookPrint(const char *Text);
// Whether monitor input comes from a tool (xSysD.ToolInput at start-up).
bool xHookToolInput();
// Waits until a command line can be read (a broker connection delivers it).
void xHookWaitForInput();

// ---------------------------------------------------------------------------
// Instances and procedures.

// A create: by an instance (traced and logged) or at start-up (logged).
void xHookCreate(SDL_PId NewPId, xSignalNode StartUp, bool ByInstance);
// A create refused because the process has its maximum of instances.
void xHookCreateRefused(xPrsIdNode Prs, SDL_PId Creator);
void xHookStop(xPrsNode P);           // the stop begins
void xHookStopDiscard(xSignalNode S); // a signal of the port of a stopping instance
void xHookStopped(xPrsNode P);        // the instance is gone from the queues
void xHookServiceStart(xSrvNode Srv);
void xHookProcedureStart(xPrsNode P, xPrdNode Frame);
void xHookProcedureReturn(xPrsNode P, xPrdNode Frame);

// ---------------------------------------------------------------------------
// Transitions and the ready queue.

// A transition starts by consuming the instance's Signal.
void xHookTransition(xPrsNode P);
// The end of a transition (nextstate, RPC wait) in state number State.
void xHookNextstate(xPrsNode P, int State);
// A signal of the port discarded by the nextstate.
void xHookNextstateDiscard(xPrsNode P, xSignalNode S);
// The ready queue (or what its first instance runs next) has changed.
void xHookReadyChanged();

// ---------------------------------------------------------------------------
// Signals.

// What became of an output; each output is reported exactly once.
enum class xOutputOutcome {
  NullReceiver, // sent to NULL: reported as an error, discarded
  NoPath,       // no path or no receiver: reported as an error, discarded
  Environment,  // reached the environment
  Stopped,      // sent to a stopped instance: reported as an error, discarded
  Input,        // queued, and the receiver consumes it next
  Saved,        // queued in the receiver's port
  Discarded     // the receiver's state discards it
};
// PathResult is the routing's result, Path[0..PathLength] the path taken.
void xHookOutput(xSignalNode S, xOutputOutcome Outcome, int PathResult, xIdNode *Path,
                 int PathLength);
// A signal for the environment: true when the broker link took it over as a
// text (it is released by the kernel then); false keeps it in the
// environment's port. Channel is the channel it left the system by.
bool xHookEnvironmentSignal(xSignalNode S, xIdNode Channel);

// ---------------------------------------------------------------------------
// Timers.

// SET of Timer with the Expiry as written (before it is raised to Now).
void xHookSet(SDL_Time Expiry, xSignalNode Timer);
// The timer now stands in the queue with Expiry.
void xHookSetQueued(SDL_Time Expiry, xSignalNode Timer);
// A RESET begins.
void xHookReset(xSignalNode Timer);
// What a SET (3 removed from the queue, 4 from the port) or RESET (0 from
// the queue, 1 from the port, 2 not active) did with the earlier timer.
void xHookResetAction(int Code, xSignalNode Timer);
// An active timer record is taken out of the queue or the port.
void xHookTimerRemoved(xSignalNode Timer);
// A timer expires; Discarded when its receiver's state discarded it.
void xHookTimerOutput(xSignalNode Timer);
void xHookTimerDiscarded(xSignalNode Timer);

// ---------------------------------------------------------------------------
// Symbols of the units (kernel/layer): the hook before every symbol and the
// traced actions.

// What watches the symbols of the units (xSysD.Watching): the keyboard is
// polled before every symbol; something may stop a transition at a symbol
// (an error or interrupt pending, a symbol or variable breakpoint,
// stepping, a graphical trace); a textual trace or the chart log shows
// traced statements and where transitions start.
enum : int { xWatchKeyboard = 1, xWatchStops = 2, xWatchTrace = 4 };
// Sets xSysD.Watching from the monitor's settings (every body does when it
// is entered).
void xHookRefreshWatching();

// The quiet flags (xSysD.HooksQuiet), kept by the layer above whenever one
// of its settings changes:
// - xQuietEvents: the hooks of transitions, nextstates, outputs and the
//   ready queue would only count the transition and note where the first
//   instance of the ready queue goes on (no trace, chart log, signal log or
//   output breakpoint): the kernel does that itself (kernel/quiet.h);
// - xQuietSymbols: nothing of the layer above watches the symbols
//   (xHookRefreshWatching would find 0 while no error is pending). An
//   interrupt clears it.
enum : int { xQuietEvents = 1, xQuietSymbols = 2 };

// xHookRefreshWatching, without the call while the symbols are quiet.
inline void xRefreshWatching() {
  if ((xSysD.HooksQuiet & xQuietSymbols) != 0 && xSysD.ErrorPending == 0) {
    xSysD.Watching = 0;
    // An interrupt that came since the test clears the flag: it is not lost.
    if ((xSysD.HooksQuiet & xQuietSymbols) != 0) return;
  }
  xHookRefreshWatching();
}

// Before symbol Symbol of Unit in the running instance VarP (NewSymbol 0
// for a further statement of the same task symbol), RestartAddress being
// where the transition resumes when it stops here: true when it stops.
// Called only while something watches (xSysD.Watching); the symbol has
// been noted (xSysD.SymbolNow) and counted by the layer. The unit's symbol
// table (kernel/layer/symbols.h) gives the symbol's kind, reference and
// source line.
bool xHookSymbol(xPrsNode VarP, xIdNode Unit, int Symbol, int NewSymbol, int RestartAddress);
// A transition of VarP has started or resumed at symbol Symbol of Unit
// (noted already); called only while a trace or the chart log watches.
void xHookResume(xPrsNode VarP, xIdNode Unit, int Symbol);
// Traced statements; called only while a trace or the chart log watches.
void xHookAssign(const char *Text, void *Value, xSortIdNode Sort);
void xHookDecision(void *Value, xSortIdNode Sort);
void xHookTask(const char *Text);
