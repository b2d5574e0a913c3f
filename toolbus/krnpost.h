// The simulator's link to the message broker.
#pragma once

#include "kernel/krnsdl.h"

void xInitPM(int argc, char **argv);
void xInPM();
void xClosePM();
void xOutPM(xSignalNode S, xIdNode Channel);
void xSendPrintString(const char *Text);
void xLoopForMessage();
