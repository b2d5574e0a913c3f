// Monitor line input and output: every text for the user goes through
// xPrintString, every command line comes through xNextLine.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kernel/krnsdl.h"

void xInitReadAndWrite();
// A number for a new input of the scanner (a monitor line, a kernel text),
// different from every earlier one.
uint32_t xNewInputSerial();
void xPrintString(const char *Text);
// Prints a line (with its newline) that is no answer to a command, such as
// a link's note, on a line of its own among the monitor's output: begun on
// a new line when that output ends inside one (a prompt, say). Said on the
// monitor's stream, it comes in order with what the monitor printed before
// it, however the stream is read.
void xPrintLine(const char *Line);
// xPrintString of a printf-style text.
void xPrintf(const char *Format, ...) __attribute__((format(printf, 1, 2)));
void xLoopForInput();
void xNextLine();
// The monitor's command loop reads a command at its prompt (true) or has
// read it (false): a line that xNextLine refuses for its length meanwhile
// reads as an empty line, so that the prompt comes again.
void xReadingCommand(bool AtPrompt);
// How deep a command file included now would nest, less one: the level of
// the file the current line came from, or the number of open command files
// when more are open (several includes on one line).
int32_t xIncludeNesting();
// Puts a command file on top of the current input (the current one is
// suspended and resumes when the new one ends).
void xPushIncludeFile(FILE *File);
// Closes the current command file and every suspended one.
void xCloseAllIncludeFiles();

// Standard input, which the kernel reads ahead of the lines taken; of a
// line longer than any line it keeps only what the line's refusal needs, and
// reads on behind it.
// xStdinRunStarts: the system is set running; whatever standard input holds
// now was typed ahead of the run. xStdinTakeReturn: the keyboard interrupt,
// waiting up to the timeout for input: 1 when an empty line (Return) is the
// next one waiting, or, typed while the system runs, stands behind lines
// typed ahead; the Return is taken, the lines before it stay to be read as
// commands. xStdinLineWaiting: 1 when a whole line (or the end of input) is
// waiting, after waiting up to the timeout for one. xStdinBuffered: read
// ahead and not yet taken. xDiscardStandardInput: forgets what was read
// ahead, for a program that gives itself a new standard input.
void xStdinRunStarts();
int xStdinTakeReturn(long TimeoutMicroseconds);
int xStdinLineWaiting(long TimeoutMicroseconds);
int xStdinBuffered();
void xDiscardStandardInput();
// The lines of standard input taken so far: read by the monitor, refused for
// their length, or a Return taken by the keyboard poll.
uint64_t xStdinLinesTaken();
// The one wait of the program for its inputs: standard input, when
// WatchStdin (not after its end), the descriptor Other, when it is not
// negative, and the environment link's descriptor while the link is polled
// (kernel/envlink.h); what standard input has is read ahead. It blocks
// without a time limit, or up to the deadline that an xWaitDeadline in force
// gives (a time of Now: a timer's expiry). A signal ends the wait, and so
// does Interrupted (when not null) true before it: a handler's note is
// never missed between the look and the wait. With WatchStdin, a Return
// read ahead already (one xStdinTakeReturn takes) ends it at once. Which of
// them woke it: xWokeByStdin (also for its end), xWokeByOther, xWokeByEnv,
// or 0 (also for the deadline).
enum { xWokeByStdin = 1, xWokeByOther = 2, xWokeByEnv = 4 };
int xStdinWait(bool WatchStdin, int Other, bool (*Interrupted)());
// While it lives, the waits of xStdinWait end at Now = Until at the latest
// (never: no limit).
class xWaitDeadline {
 public:
  explicit xWaitDeadline(SDL_Time Until);
  ~xWaitDeadline();
  xWaitDeadline(const xWaitDeadline &) = delete;
  xWaitDeadline &operator=(const xWaitDeadline &) = delete;

 private:
  SDL_Time Before_;
};
// 1 when standard input has ended (read ahead without waiting; what it
// holds before its end stays to be read), or is not open.
int xStdinEnded();
// 1 when nothing more comes from standard input while the system runs: it
// has ended (xStdinEnded), it is a file, into which nothing is typed (what
// it holds, however much, waits for the monitor to read it), or what is read
// ahead is full of lines that wait for the monitor.
int xStdinSilent();
