// Where the simulator monitor (monitor/) and the kernel's broker link
// (toolbus/krn*.cpp) meet: what each of them calls of the other. Both sit
// above the kernel and include neither the other's headers nor its records;
// the link defines the first part, the monitor the second.
#pragma once

// ---------------------------------------------------------------------------
// The broker link, for the monitor (toolbus/krnpost.cpp).

// The simulator holds a broker connection.
bool xLinkBrokerConnected();
// A user-interface tool is linked: monitor output goes to it and its
// commands are the monitor's input.
bool xLinkUIToolLinked();

// Serves every waiting broker message; in test-tool mode then runs one
// co-simulation step. Does nothing when not connected.
void xInPM();
// Waits without a time limit until the broker (when connected) or, with
// Keyboard, standard input has something to read, or a signal arrives, or
// Interrupted (when not null) holds; at once when a message is queued
// already or a command line is pending. Our output is flushed first. 1 when
// standard input ended it.
int xLinkWaitForInput(bool Keyboard, bool (*Interrupted)());
// Tells the broker that this tool stops and leaves it.
void xClosePM();

// Tells the user-interface tool that its command has been handled.
void xSendCommandReply();
// Tells the user-interface tool that the simulator's state changed.
void xSendUIChange();
// Shows a symbol reference in the diagram tool.
void xGRTraceSymbol(const char *Reference);
// Finds or starts the chart editor and opens a chart in it: 1 when ready.
int xStartMSC();
// Draws one line of the interactive chart log.
void xMPrintString(const char *Line);

// The monitor's broker-link commands: each prints the monitor's answer.
void xStartQRVEnv();  // Start-QRV-Env: environment signals go out as 26001 texts
void xStopQRVEnv();   // Stop-QRV-Env
void xCallQRVEnv();   // Call-QRV-Env: serve the waiting broker messages once
void xStartVORNCom(); // Start-VORN-Com: co-simulation with a test suite
void xStartUI();      // Start-UI: start the environment tool

// ---------------------------------------------------------------------------
// The monitor, for the broker link (monitor/).

// The monitor's check between two steps: an interrupt or a command line
// waiting stops execution and the monitor reads commands. The link runs it
// inside a schedule wait when the user-interface tool has sent a command.
void xCheckMonitors();
// The chart editor has stopped: an interactive log running into it ends.
void xMSCEditorStopped();
