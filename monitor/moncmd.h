// The execution-control commands of the command loop. Each takes the
// command name as typed and returns 1 when it resumed execution.
#pragma once

int xCmdGo(const char *Typed);
int xCmdGoForever(const char *Typed);
int xCmdNextTransition(const char *Typed);
int xCmdNextVisibleTransition(const char *Typed);
int xCmdProceedUntil(const char *Typed);
int xCmdProceedToTimer(const char *Typed);
int xCmdStepSymbol(const char *Typed);
int xCmdStepStatement(const char *Typed);
int xCmdNextSymbol(const char *Typed);
int xCmdNextStatement(const char *Typed);
int xCmdFinish(const char *Typed);
int xCmdQuit(const char *Typed);
int xCmdExit(const char *Typed);
int xCmdToggleKeyboardPolling(const char *Typed);
int xCmdNow(const char *Typed);
// Polling of the environment link (kernel/envlink.h): on, off, and once.
int xCmdStartEnv(const char *Typed);
int xCmdStopEnv(const char *Typed);
int xCmdCallEnv(const char *Typed);
