// The kernel's global record, xSysD: the scheduler, signals, timers,
// dynamic errors, the line input and output, and the scanner and value
// notation that the kernel and the layers above it share. The monitor and
// the broker link keep their own records (xMonD, xLinkD).
#pragma once

#include <csignal>
#include <cstdint>
#include <cstdio>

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
  int32_t ChartExplicitReset; // set while an explicit RESET runs
  // The symbol last recorded before a symbol of a transition, and its
  // reference text (" " for none); error reports name them. The text is
  // made when it is read (xCurrentSymbolRef, kernel/units.h) from
  // the notes below: while the field holds xSymbolNoted the notes hold it,
  // any other text is the reference.
  int32_t CurrentSymbolNumber;
  const char *CurrentSymbolRef;
  // Where the running units are, noted by the bodies at every symbol
  // (kernel/layer/body.h): the symbol last passed, entered or counted, or
  // a text; what that was before the last symbol passed or entered or the
  // last end of a transition; the last symbol passed when SymbolNow is
  // another note (its source line is the current one); and whether a
  // transition has ended since it was passed.
  xSymbolNote SymbolNow;
  xSymbolNote SymbolBefore;
  xSymbolNote SymbolLine;
  int32_t SymbolBetween;
  // What watches the symbols of the units (xWatch... bits, kernel/hooks.h):
  // with 0 a symbol costs its coverage count and its note and no call.
  // Set again from the monitor's settings whenever a body is entered, and
  // raised at once by what starts watching while a body runs (a dynamic
  // error, an interrupt).
  volatile sig_atomic_t Watching;
  // What the layer above tells the kernel its hooks would do now (xQuiet...
  // bits, kernel/hooks.h): with a bit set the kernel does the little that
  // hook does in the quiet case itself and calls nothing. 0 (the start, a
  // program without monitor): every hook is called.
  volatile sig_atomic_t HooksQuiet;
  // While only the keyboard watches: symbols still to pass before the next
  // one asks the monitor to poll (it sets the count after a quiet poll and
  // clears it when the first check should poll).
  int32_t KeyboardSkip;
  // The frame a call has just linked (xAddPrdCall): its body, entered next,
  // finds Watching as the call left it and need not ask the monitor again.
  xPrdNode JustCalled;
  // The instance whose transition or procedure runs (null between them):
  // the first of the ready queue, or a stand-in for a procedure called from
  // outside any process.
  xPrsNode Running;
  // A new number whenever the symbols that run may stop or be another
  // unit's or instance's: each transition or call the scheduler or a
  // stand-in runs, each body that starts or resumes (a procedure called, a
  // transition entered, a stop gone on from) and each symbol the monitor's
  // hook is asked about. A loop that watches one of its rounds to learn
  // its shape (kernel/layer/body.h) finds it unchanged when the round ran
  // undisturbed and passed only its own unit's symbols.
  uint64_t RunSerial;
  // A new number at every Assign-Value of the monitor, whatever it
  // changes: a unit that keeps between its transitions what it knows of its
  // own variables (the entries of a table that hold its default) knows it
  // no longer once the number has changed.
  uint64_t AssignSerial;
  // Set by the nextstate that ends the running instance's transition when it
  // noted the first instance of the ready queue inline, with a note that a
  // second one would leave as it is (the scheduler clears it before the
  // transition and, finding it set after it, need not note again).
  xPrsNode EndNoted;
  // The line naming the code generator and its version, registered by the
  // system's initialiser and shown by the monitor (null: none).
  const char *GeneratorVersion;
};

enum { xLineBufferSize = 5001, xUICommandBufferSize = 5000, xMaxLineLength = 4999 };

struct xIncludeFileCell {
  FILE *File;
  int32_t Level; // its nesting level (see IncludeLevel)
  xIncludeFileCell *Next;
};

// Monitor line input and output.
struct xIOData {
  char LineBuffer[xLineBufferSize + 1]; // at most 4999 characters, newline, NUL
  int32_t LinePos;                      // scan position, advanced by the scanner
  uint32_t LineSerial;                  // a new number for every new input (xNewInputSerial)
  int32_t LogOn;
  FILE *LogFile;
  int32_t CommandLogOn;
  FILE *CommandLogFile;
  FILE *IncludeFile;              // current command file, null = standard input
  xIncludeFileCell *IncludeStack; // suspended command files
  int32_t IncludeDepth;           // command files open, the current one included
  // Nesting level of the current command file (1 for one included from the
  // terminal, 1 more for each command file that includes it) and of the
  // file the current line came from. A file's last line is read after the
  // file has been closed, so only the line's own level tells how deep an
  // include on that line nests.
  int32_t IncludeLevel;
  int32_t LineIncludeLevel;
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
  int32_t TestToolMode; // co-simulation with a test suite: its text forms
};

// The input scanner and the value notation.
struct xScanData {
  // Input scanner. While the scanner reads a text that the kernel gave it
  // (a broker message, a test-suite reply), ScanText is that text and
  // LinePos the position in it; SavedInput holds what was read before (the
  // monitor line and its position, or an outer text), innermost first.
  const char *ScanText;
  int32_t ScanTextLength;
  struct xSavedInputCell *SavedInput;
  // Characters the last name or string token spanned in the input (its
  // copy in the caller's buffer may have been cut).
  int32_t LastTokenLength;
  // Written by xWriteEntity and xGetQualifier; each call overwrites it.
  char EntityNameBuffer[5000];

  // Value notation: one 5000-byte text buffer per nesting depth of the
  // writer (allocated on first use), the addresses already written and
  // read in REF value notation (zero-terminated arrays), and the reader's
  // nesting.
  char *WriteBuffers[20];
  int32_t WriteDepth;
  void **LoopRefWriteList;
  void **RefReadList;
  int32_t ReadSortLevel;
};

struct xSystemData : xKernelData, xIOData, xNotationData, xScanData {};

extern xSystemData xSysD;
