// Monitor line input and output.
#include "kernel/krnio.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kernel/krnos.h"
#include "kernel/krnsdl.h"
#include "kernel/hooks.h"

void xInitReadAndWrite() {
  xSysD.LineBuffer[0] = '\0';
  xSysD.LinePos = 0;
  xSysD.LogOn = 0;
  xSysD.LogFile = nullptr;
  xSysD.CommandLogOn = 0;
  xSysD.CommandLogFile = nullptr;
  xSysD.IncludeFile = nullptr;
  xSysD.IncludeStack = nullptr;
  xSysD.IncludeDepth = 0;
  xSysD.UICommandPending = 0;
  xSysD.UICommand[0] = '\0';
  xSysD.ToolInput = xHookToolInput() ? 1 : 0;
  xSysD.WaitForInput = 1;
  xSysD.TraceSuppress = 0;
}

void xPrintString(const char *Text) {
  if (!xHookPrint(Text)) fputs(Text, stdout);
  if (xSysD.LogOn && xSysD.LogFile != nullptr) fputs(Text, xSysD.LogFile);
}

void xPrintf(const char *Format, ...) {
  char Small[1024];
  va_list Args;
  va_start(Args, Format);
  int N = vsnprintf(Small, sizeof Small, Format, Args);
  va_end(Args);
  if (N < 0) return;
  if (static_cast<size_t>(N) < sizeof Small) {
    xPrintString(Small);
    return;
  }
  char *Big = static_cast<char *>(xAlloc(static_cast<size_t>(N) + 1));
  va_start(Args, Format);
  vsnprintf(Big, static_cast<size_t>(N) + 1, Format, Args);
  va_end(Args);
  xPrintString(Big);
  xFreeOf(&Big);
}

void xLoopForInput() { xHookWaitForInput(); }

void xPushIncludeFile(FILE *File) {
  if (xSysD.IncludeFile != nullptr) {
    auto *Cell = static_cast<xIncludeFileCell *>(xAlloc(sizeof(xIncludeFileCell)));
    Cell->File = xSysD.IncludeFile;
    Cell->Next = xSysD.IncludeStack;
    xSysD.IncludeStack = Cell;
  }
  xSysD.IncludeFile = File;
  xSysD.IncludeDepth++;
}

// Closes the current command file and resumes the one suspended last.
static void xPopIncludeFile() {
  if (xSysD.IncludeFile == nullptr) return;
  fclose(xSysD.IncludeFile);
  xSysD.IncludeFile = nullptr;
  xSysD.IncludeDepth--;
  if (xSysD.IncludeStack != nullptr) {
    xIncludeFileCell *Cell = xSysD.IncludeStack;
    xSysD.IncludeFile = Cell->File;
    xSysD.IncludeStack = Cell->Next;
    xFreeOf(&Cell);
  }
}

void xCloseAllIncludeFiles() {
  while (xSysD.IncludeFile != nullptr) xPopIncludeFile();
  xSysD.IncludeDepth = 0;
}

static bool xOnlyBlanks(const char *Line) {
  for (; *Line; ++Line)
    if (*Line != ' ' && *Line != '\t' && *Line != '\n') return false;
  return true;
}

static void xToCommandLog(const char *Line) {
  if (xSysD.CommandLogOn && xSysD.CommandLogFile != nullptr) fputs(Line, xSysD.CommandLogFile);
}

enum class xLineEnd { Eof, NewLine, Cut, EofAfterText };

// Reads one line of at most 4999 characters into Buf (NUL-terminated,
// without the newline) and says how it ended.
static xLineEnd xReadLine(FILE *F, char *Buf) {
  size_t N = 0;
  for (;;) {
    if (N == xMaxLineLength) {
      Buf[N] = '\0';
      return xLineEnd::Cut;
    }
    int C = getc(F);
    if (C == EOF) {
      Buf[N] = '\0';
      return N == 0 ? xLineEnd::Eof : xLineEnd::EofAfterText;
    }
    if (C == '\n') {
      Buf[N] = '\0';
      return xLineEnd::NewLine;
    }
    Buf[N++] = static_cast<char>(C);
  }
}

void xNextLine() {
  char *Buf = xSysD.LineBuffer;
  for (;;) {
    if (xSysD.IncludeFile != nullptr) {
      xLineEnd End = xReadLine(xSysD.IncludeFile, Buf);
      size_t N = strlen(Buf);
      if (End == xLineEnd::NewLine && N > 0 && Buf[N - 1] == '\r') Buf[--N] = '\0';
      Buf[N++] = '\n';
      Buf[N] = '\0';
      if (End == xLineEnd::NewLine || End == xLineEnd::Cut) {
        xPrintString(Buf);
        xSysD.LinePos = 0;
        xToCommandLog(Buf);
        int C = getc(xSysD.IncludeFile);
        if (C == EOF) {
          xPopIncludeFile();
          if (xOnlyBlanks(Buf)) strcpy(Buf, "-\n");
        } else {
          ungetc(C, xSysD.IncludeFile);
        }
        return;
      }
      // The file ended without a final newline.
      xPopIncludeFile();
      xPrintString(Buf);
      xToCommandLog(Buf);
      if (xOnlyBlanks(Buf)) strcpy(Buf, "-\n");
      xSysD.LinePos = 0;
      return;
    }
    if (xSysD.UICommandPending) {
      strcpy(Buf, xSysD.UICommand);
      xSysD.UICommandPending = 0;
      xSysD.UICommand[0] = '\0';
      xSysD.ToolInput = 1;
      if (xSysD.LogOn && xSysD.LogFile != nullptr) fputs(Buf, xSysD.LogFile);
      xSysD.LinePos = 0;
      xToCommandLog(Buf);
      return;
    }
    if (xSysD.ToolInput) {
      if (xSysD.WaitForInput) xLoopForInput();
      if (!xSysD.UICommandPending) xSysD.ToolInput = 0;
      continue;
    }
    fflush(stdout);
    xLineEnd End = xReadLine(stdin, Buf);
    if (End == xLineEnd::Eof) {
      xPrintString("End-Of-File found, terminating ...\n\n");
      SDL_Halt();
    }
    // A last line without its newline still ends there: the command runs,
    // and the next read finds the end of input.
    size_t N = strlen(Buf);
    Buf[N++] = '\n';
    Buf[N] = '\0';
    if (xSysD.LogOn && xSysD.LogFile != nullptr) fputs(Buf, xSysD.LogFile);
    xSysD.LinePos = 0;
    xToCommandLog(Buf);
    return;
  }
}
