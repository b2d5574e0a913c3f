// A program's link to an environment other than the broker: a front end
// that exchanges the environment's signals as lines over two pipes. The link
// registers its functions here before xMainInit; the kernel, the monitor and
// the broker link's hooks call them, and nothing below the link includes it.
// Without a registered link every environment signal goes where the hooks
// send it (the broker as texts, or the environment's port).
#pragma once

#include "kernel/krnsdl.h"

// What the monitor tells the link (xEnvLinkStruct::Monitor).
enum class xMonitorEvent {
  Stopped,         // the monitor has stopped the run and reads commands
  StoppedOnReport, // the same, stopped by a report of the kernel (a warning, an error)
  Waiting,         // it waits for a line of standard input, none being read ahead
  Resumed          // it has given the run back
};

struct xEnvLinkStruct {
  // Opens the link at start-up, right after the broker start-up and before
  // the system is built; it ends the program itself when it cannot open.
  void (*Init)();
  // Takes a signal that reached the environment: writes its line (or
  // reports it). The kernel releases the signal afterwards.
  void (*Output)(xSignalNode S);
  // Reads what the front end has written: each complete line becomes a
  // signal from the environment; returns without waiting for more.
  void (*Poll)();
  // Closes the link at the end of the program.
  void (*Close)();
  // The descriptor that a wait watches while polling is on; -1 for none,
  // which also tells that the link gives no more input (its pipe ended).
  int (*ReadFd)();
  // What the monitor does, for a front end that must know whether the
  // system runs or stands at the monitor (null: the link does not care).
  void (*Monitor)(xMonitorEvent Event);
};

// Tells the link of this program what the monitor does (nothing without one).
void xEnvLinkMonitor(xMonitorEvent Event);

// The link of this program (nullptr: none, the default).
void xRegisterEnvLink(const xEnvLinkStruct *Link);
const xEnvLinkStruct *xEnvLink();

// Whether the main loop and the monitor's waits poll the link: off at
// start-up, switched by the monitor's commands.
bool xEnvLinkPolling();
void xSetEnvLinkPolling(bool On);
// The switch itself, with or without a link.
bool xEnvLinkSwitch();
