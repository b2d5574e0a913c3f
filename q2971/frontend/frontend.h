// The link of the Q.2971 simulator to its graphical front end: two pipes
// whose descriptors the program is given, one line of text per signal of
// the environment. Every signal the model sends to the environment becomes
// a line on the write pipe; every line the front end writes becomes a
// signal from the environment. The front end names process instances by
// small numbers that the link hands out to the senders of its lines.
//
// Output line: "<signal> 0 0 <node> <sender's number> <parameters>\n".
// Input line:  "<kind> <n> <receiver's number> <n> <n> <parameters>\n".
// The parameters of a message are "(. <field> ... .)", its fields in
// declaration order, numbers in decimal and enumeration values as the
// words of q2971/frontend/literals.h.
#pragma once

#include "kernel/krnsdl.h"

// The bounds of the link: a line holds at most 1022 characters and its
// newline, a word of a line 255 characters, and 1024 instances can be
// numbered (the one that would take the last number ends the program).
enum : int {
  xFrontEndMaxLine = 1022,
  xFrontEndMaxWord = 255,
  xFrontEndMaxPIds = 1024,
};

// For the program's main: takes the descriptor to read from and the one to
// write to, and registers the link with the kernel (kernel/envlink.h).
void xFrontEndUse(int ReadFd, int WriteFd);
// The descriptors alone, without the registration.
void xFrontEndSetDescriptors(int ReadFd, int WriteFd);

// The ready descriptor, on which the link tells a front end that wants to
// know when its lines have been answered, and whether the system runs or
// stands at its monitor, in records of a line each:
// - "" (a newline alone) each time the link finds the pipe empty and the
//   model with nothing to do (no instance ready, no timer due) after it has
//   taken a line (a newline) since the last one, and once at the first such
//   moment after the monitor has resumed the run: a front end that writes
//   its next line only after it sees every line answered before the next
//   one is read;
// - "S" the monitor has stopped the run and reads its commands, "E" the
//   same on a report of the kernel (its text is in the monitor's output by
//   then);
// - "W<n>" the monitor waits for a line of its standard input, having taken
//   n lines of it (read, refused for their length, or a Return);
// - "R" the monitor has resumed the run and the pipe is read, "r" it has
//   resumed it and the pipe is not read (polling off, or the pipe ended).
// The front end names it in the environment, QRV_FRONTEND_READY_FD=N;
// without it the link writes no record. -1: none.
void xFrontEndSetReadyFd(int Fd);

// Opens the link at start-up: the read side becomes non-blocking and a
// front end that goes away no longer kills the program (SIGPIPE ignored);
// the ready descriptor named in the environment is taken (and the name
// removed, so that no program started from here sees it). A descriptor
// that is not open, or a ready descriptor that is not a number above 2 of
// one open for writing, ends the program with status 1.
void xInitEnv();
// Closes the write descriptor, then the read descriptor, then the ready
// descriptor.
void xCloseEnv();

// Writes the line of a signal that reached the environment, or reports a
// signal that has no line form; the caller keeps the signal.
void xFrontEndOutput(xSignalNode S);
// The same, and releases the signal.
void xOutEnv(xSignalNode *S);
// Composes the line of S with the parameter text Params and writes it with
// one write; a short or failed write is reported and not retried.
void cToDune(xSignalNode S, const char *Params);

// Reads what the front end has written and hands every complete line to
// cFromDune; returns when nothing more is waiting, after the byte on the
// ready descriptor when one is due. A partial line waits for the next call.
// The end of the pipe is said once, in a line of its own on the monitor's
// output, and from then on nothing is read.
void xInEnv();
// The descriptor to watch for input: the read descriptor, or -1 once the
// pipe has ended (or before the link has one).
int xFrontEndReadFd();

// Turns one line into its signal and sends it with SDL_Output. A line that
// gives no signal, and one whose signal takes what the line does not give
// as it stands (a default for a word in no table or a field it lacks, 0 for
// a number it cannot read), is reported in one line on standard error that
// quotes it (q2971/frontend/LINES.md).
void cFromDune(const char *Line);
// The signal of one line, sender the environment, receiver the numbered
// instance or xSysD.NoReceiver; null for a line that gives none (reported
// as by cFromDune). The caller sends or releases the signal.
xSignalNode xFrontEndParse(const char *Line);

// The small number of a PId, a new one for a PId not seen before; the
// 1024th distinct PId ends the program with status 1.
int getExtPId(SDL_PId P);
// The PId of a small number handed out, else xSysD.NoReceiver.
SDL_PId getIntPId(int N);

// The link as at start-up: no numbers handed out, no partial line, the end
// of the pipe not seen, no ready descriptor and its first byte still due.
// For tests.
void xFrontEndForget();
