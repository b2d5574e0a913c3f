// Signal logs: the signals sent in one part of the system, written to files
// as they are output.
#pragma once

#include <cstdio>

#include "kernel/krnsdl.h"
#include "monitor/trcsysd.h"

// One open log.
struct xSignalLogRec {
  xIdNode Unit; // root, system, block, process, channel or route; the process of an instance log
  xPrsNode Instance;               // the instance of an instance log, else null
  SDL_PId InstancePId;             // its PId when the log was opened
  char FileName[xLogFileNameSize]; // as typed ("stdout": standard output)
  FILE *File;
  xSignalLogRec *Next;
};

// Offers an output to every open log (called by SDL_Output after the
// receiver search or path check, with its result and path).
void xMonitorSignalLog(xSignalNode S, int Result, xIdNode *Path, int PathLength);
// Closes every log's file and forgets the logs.
void xCloseAllSignalLogs();
