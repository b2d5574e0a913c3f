// The broker link's global record, xLinkD.
#pragma once

#include <cstdint>

// A broker message taken out of the socket while a remote call waited for
// its reply, kept to be served later in arrival order.
struct PMQueueEntry {
  int32_t Sender;
  int32_t Kind;
  char *Data; // the message's bytes and a terminating zero, or null
  int32_t Length;
  PMQueueEntry *Next;
};

struct xPostData {
  // xInitPM clears the fields from BrokerConnected to ChartId.
  int32_t BrokerConnected; // 1 while the simulator holds a broker connection
  int32_t OwnBrokerPid;    // this simulator's broker pid
  int32_t StartedByBroker; // started with "-post": losing the broker or the tool ends the program
  int32_t TestToolPid;     // the paired test suite, 0 until found
  int32_t EnvTextMode;     // environment signals go out as broker texts (26001)
  int32_t EnvToolPid;      // the environment tool started by Start-UI
  int32_t UIToolPid;       // the user-interface tool; while set, monitor output goes to it
  int32_t ChartEditorPid;  // the chart editor that draws the interactive chart log
  int32_t ChartId;         // the chart's id in that editor

  // Deferred broker messages, oldest first.
  PMQueueEntry *SignalQueue;
  PMQueueEntry *SignalQueueLast;

  // The schedule exchange while the monitor runs inside its wait.
  int32_t WaitingForScheduleFrom; // the suite's pid while the monitor runs in the wait, else 0
  int32_t SavedScheduleReply;     // a schedule reply arrived meanwhile
  int32_t SavedScheduleReplyLength;
  char *SavedScheduleReplyData; // its bytes and a terminating zero
  // The last suite that said it stopped; the broker may still list it for a
  // moment, and a request sent to it then would never be answered.
  int32_t StoppedTestToolPid;
};

extern xPostData xLinkD;
