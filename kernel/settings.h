// The settings of the one kernel: what differs between the programs built on
// it (the Q.2931 simulators, the front-end and the real-time Q.2971
// simulators). A program's main chooses a preset with xUseSettings before
// xMainInit; the kernel, the monitor and the broker link's hooks read the
// record at the few places that differ. The default is the Q.2931 preset.
#pragma once

#include "kernel/krnsdl.h"

// What Now is.
enum class xClockKind {
  Simulated,     // the kernel's own clock, advanced to the next event when idle
  WallClock,     // the operating system's clock in whole seconds since the epoch
  RunningSeconds // whole seconds since start-up, without the monitor's pauses
};

// Who builds the environment and the predefined sorts at start-up.
enum class xStartUpOrder {
  KernelBuildsEnvironment, // xMainInit, before the system initialiser
  SystemBuildsEnvironment  // the system initialiser calls xInitEnvironment
                           // and yInit_Predefined itself
};

struct xKernelSettings {
  xClockKind Clock;
  xStartUpOrder StartUp;
  // The package node, then the sorts and literals of the predefined package
  // in the order they are inserted; null-terminated.
  const xIdNode *PredefinedSorts;
  // Charstrings are read and written in single quotes only, whatever the
  // value notation.
  bool SingleQuoteCharstrings;
  // Reals are written "%.4f" in every notation and read without the
  // mantissa form.
  bool PlainReals;
  // The readers of Character, Charstring, Integer, Real and Time refuse
  // their input without a message of their own (the Character reader and a
  // bad control-character name in a charstring keep theirs), and Character
  // takes no double quotes.
  bool SilentReaders;
  // The monitor has "Start-Env", "Stop-Env" and "Call-Env".
  bool EnvCommands;
  // The monitor has "Start-VORN-Com", the way into test-tool mode.
  bool TestToolCommand;
  // The kernel's line of "Show-Versions".
  const char *KernelVersion;
  // An instance that waits for the reply of a remote call serves, in the
  // meantime, the calls of the procedures that its set exports as served
  // while waiting (xRemotePrdListStruct::ServedWhileWaiting) and that the
  // state it waits in takes; every other signal stays saved. Two instances
  // that ask each other such a procedure both get their replies. Without
  // it every signal but the reply stays saved.
  bool ServeCallsWhileWaiting;
  // A remote call to an instance that has stopped: after the warning for
  // the stopped receiver, the caller gets the reply with the default values
  // of its parameters and goes on; so does a call that was still in the
  // port of an instance when it stopped. Without it the call is discarded
  // and the caller waits on.
  bool DefaultReplyFromStopped;
};

xKernelSettings xSettingsQ2931();
xKernelSettings xSettingsEnvsim();
xKernelSettings xSettingsRtsim();

void xUseSettings(const xKernelSettings &Settings);

// The settings in force; read directly where it costs one load.
extern xKernelSettings xKernelConfig;

// ---------------------------------------------------------------------------
// The clock.

// The operating system's clock in whole seconds, or the test seam's.
SDL_Time SDL_Clock();
// Start-up: the running seconds count from here, without pauses.
void xStartClock();
// The monitor stops and resumes execution: with running seconds, Now stands
// still at the stop time until the monitor resumes, and the pause is added
// to the offset that keeps it out of Now.
void xClockPause();
void xClockResume();

// Test seam: Clock replaces the operating system's clock (nullptr restores
// it). Its reading may have a fraction of a second, as the operating
// system's has; SDL_Clock takes its whole seconds. With Waited also given, a
// wait that would block until a time does not block: Waited is called with
// the reading of Clock at which it would have ended, and typically moves the
// test's clock there.
void xSetClockSource(SDL_Time (*Clock)());
void xSetClockWaiter(void (*Waited)(SDL_Time ClockReading));

// For the one wait primitive (kernel/krnio.cpp): milliseconds until Now
// reaches Until (-1 for never; 0 with the test seam's waiter), and the
// seam's report of a wait that ran out.
int xClockWaitMilliseconds(SDL_Time Until);
void xClockWaitRanOut(SDL_Time Until);
