// The kernel's single global record, xSysD. Each subsystem owns one section
// (a plain struct in its own folder); the record inherits them all so that
// every field is reached as xSysD.<Field>.
#pragma once

#include <cstdio>

#include "monitor/monsysd.h"
#include "monitor/trcsysd.h"
#include "toolbus/postsysd.h"

// Fields of the scheduler, signals, timers and dynamic errors.
struct xKernelData {
  int32_t EnvChannelCount;
  xPrsNode ReadyQueue;
  xSignalNode TimerQueue;
  xStateIdNode ErrorState;
  SDL_PId EnvPId;
  xPrsIdNode EnvProcess;
  SDL_PId NullPId;
  SDL_PId NoReceiver;
  int32_t MaxInteger;
  SDL_Time MaxTime;
  xPrsNode CheckList;
  xSignalNode FreeSignalList;
  xSignalNode FreeTimerList;
  int32_t CreateBeyondMax;
  int32_t MonitorOutputNoPath;
  int32_t ErrorPending;
  int32_t TraceSuppress;
  SDL_Time Now;
  int32_t ChartSuppress;
};

enum { xLineBufferSize = 5001, xUICommandBufferSize = 5000, xMaxLineLength = 4999 };

struct xIncludeFileCell {
  FILE *File;
  xIncludeFileCell *Next;
};

// Monitor line input and output.
struct xIOData {
  char LineBuffer[xLineBufferSize + 1]; // at most 4999 characters, newline, NUL
  int32_t LinePos;                      // scan position, advanced by the scanner
  int32_t LogOn;
  FILE *LogFile;
  int32_t CommandLogOn;
  FILE *CommandLogFile;
  FILE *IncludeFile;                    // current command file, null = standard input
  xIncludeFileCell *IncludeStack;       // suspended command files
  int32_t IncludeDepth;
  char UICommand[xUICommandBufferSize];
  int32_t UICommandPending;
  int32_t ToolInput;
  int32_t WaitForInput;
};

// Notation switches of the value texts.
struct xNotationData {
  int32_t Asn1Notation;
  int32_t RefValueNotation;
  int32_t BrokerTextMode;
};

struct xSystemData : xKernelData, xIOData, xNotationData, xMonitorData, xTraceData, xPostData {};

extern xSystemData xSysD;
