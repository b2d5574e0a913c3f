// Monitor line input and output: every text for the user goes through
// xPrintString, every command line comes through xNextLine.
#pragma once

#include <cstdio>

void xInitReadAndWrite();
void xPrintString(const char *Text);
// xPrintString of a printf-style text.
void xPrintf(const char *Format, ...) __attribute__((format(printf, 1, 2)));
void xLoopForInput();
void xNextLine();
// Puts a command file on top of the current input (the current one is
// suspended and resumes when the new one ends).
void xPushIncludeFile(FILE *File);
// Closes the current command file and every suspended one.
void xCloseAllIncludeFiles();
