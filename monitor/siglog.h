// Signal logs: chosen signals written to files as they are output.
#pragma once

#include "kernel/krnsdl.h"

void xMonitorSignalLog(xSignalNode S, int Result, xIdNode *Path, int PathLength);
