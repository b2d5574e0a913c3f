// The simulator's link to the message broker: start-up and end of the
// connection, serving broker messages, remote calls and the requests built
// on them, environment signals as text, the co-simulation with a test suite,
// and the broker-link commands of the monitor.
//
// Peers are checked: monitor commands and stop requests are taken only from
// the user-interface tool the simulator is linked to (UIToolPid), and
// co-simulation replies only from the paired test suite (TestToolPid).
#pragma once

#include <cstdint>

#include "kernel/krnsdl.h"
#include "kernel/monlink.h"
#include "toolbus/postsysd.h"
#include "toolbus/sprevision.h"

// Whether this build of the link has the co-simulation with a test suite
// (test-tool mode): every revision of the client but the oldest, whose
// simulators (the Q.2971 ones) send their environment signals as broadcast
// texts only.
inline constexpr bool xPMCoSimulation = SPRevision != SP_REV_OLD;

// Tool types.
enum : int32_t {
  PMSimulatorTool = 26000,
  PMUITool = 18000,
  PMTestSuiteTool = 42000,
  PMEnvironmentTool = 27000,
  PMChartEditorTool = 7000,
  PMDiagramTool = 5000
};

// Results of PM_RPC besides the reply's own status.
enum : int {
  PMNoUsableReply = 10, // a reply without data or without a leading number
  PMSendFailed = 11,
  PMNoReply = 12 // the wait ended without a reply (read failure, peer gone)
};

// ---------------------------------------------------------------------------
// Connection and serving (krnpost.cpp).

// Start-up from the program arguments: connect as a simulator or run stand
// alone. A fatal start-up failure ends the program with status 1. What the
// monitor calls of the link (serving, leaving, the user-interface tool, the
// diagram tool, the chart editor and the link's commands) is declared in
// kernel/monlink.h.
void xInitPM(int argc, char **argv);
// Serves broker messages until the user-interface tool has delivered a
// command line (or is gone, or the connection is lost).
void xLoopForMessage();
// Dispatches one received message. Data is the message's bytes followed by
// a zero (or null); the caller keeps it.
void xHandleAllPMSigs(int32_t Sender, int32_t Kind, const char *Data, int32_t Length);
// A command text from a peer, added to the pending command line; a line
// from the linked user-interface tool is complete only with its newline.
void xHandleSimUIMessage(int SenderPid, const char *Text, int Length);

// Sends the text with its terminating zero (a null text as a message without
// data) to the pid, or to everyone for pid 0. 0 when sent, 1 when not.
int PMSend(int32_t Receiver, int32_t Kind, const char *Text);
int PMBroadcast(int32_t Kind, const char *Text);
// Appends a message to the deferred queue, which takes over the data.
void PMQueueMessage(int32_t Sender, int32_t Kind, char *Data, int32_t Length);
// The oldest deferred message, else the next one from the socket within the
// time-out (-1 waits without limit). 0 or the failure of SPRead; the caller
// releases the data with free.
int PMQueueRead(int Milliseconds, int32_t *Sender, int32_t *Kind, char **Data, int32_t *Length);
// Sends a request and waits for its reply (the kind + 100 from the same pid),
// keeping what else arrives for later. The result is the reply's leading
// number, or PMNoUsableReply, PMSendFailed, PMNoReply. When Reply is not null
// it receives the reply's text (caller frees), or null.
int PM_RPC(int32_t Receiver, int32_t Kind, const char *Text, char **Reply);

// Requests of the broker: start a tool (its pid or 0), the first pid of a
// tool type (or 0), whether a client is alive (nonzero when it is).
int32_t PMStartTool(int32_t ToolType);
int32_t PMGetToolPId(int32_t ToolType);
int32_t PMCheckAlive(int32_t Pid);
void PMStopTool(int32_t Pid);

// ---------------------------------------------------------------------------
// The user-interface tool, the diagram tool and the chart editor.

void StartSimUI();
void xInit_UI_sdlenv();
// A piece of monitor output, sent to the user-interface tool.
void xSendPrintString(const char *Text);
// The text with every double quote and backslash preceded by a backslash:
// the text itself when it holds neither, else a copy in Buffer, which must
// hold twice the text's length plus one.
const char *MSCFilter2(const char *Text, char *Buffer);

// ---------------------------------------------------------------------------
// Environment signals as text (krnenv.cpp).

enum { xPMPlainForm = 0, xPMTestToolForm = 1 };
// A whole signal text holds at most this many characters.
enum { xPMMaxSignalText = 4999 };

// Writes a signal to the environment as text and sends it: to the test suite
// in test-tool mode, else as a 26001 broadcast. The caller releases S.
void xOutPM(xSignalNode S, xIdNode Channel);
// Parses one signal text and outputs the signal into the system.
void xHandlePMInEnvSig(const char *Text, int Form);
// "%d %u": node and handle of the PId, in a buffer the next call overwrites.
char *xPM_Wri_SDL_PId(const SDL_PId *P);
// Reads node and handle as two tokens of the current scanner input: 1 with
// the PId, 0 when two numbers were not there or the handle names no record
// of this program.
int xPM_Read_SDL_PId(SDL_PId *P);
// The channel direction leaving the environment with that name, or null.
xChannelIdNode xEnvFindChannelId(const char *Name);
// The first signal of that name that a channel leaving the environment
// carries, or null.
xSignalIdNode xEnvFindSignalId(const char *Name);
// 1 when the texts are equal up to the case of the letters A to Z.
int xStrEq(const char *A, const char *B);

// ---------------------------------------------------------------------------
// Co-simulation with a test suite (krncosim.cpp).

// The next event time, its text, the schedule exchange and the fetching of
// the queued signals; the last step of xInPM in test-tool mode.
void xPMTestToolStep();
// The time the simulator tells the test suite: Now when an instance is
// ready, else the first timer's expiry, else MaxTime.
SDL_Time xPMNextEventTime();
// Sends one signal text to the test suite and waits for its acknowledgement.
void xPMSendToTestTool(const char *Text, const char *SignalName);
