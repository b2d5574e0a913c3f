// Monitor line input and output.
#include "kernel/krnio.h"

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kernel/krnos.h"
#include "kernel/krnsdl.h"
#include "kernel/envlink.h"
#include "kernel/hooks.h"
#include "kernel/settings.h"

void xInitReadAndWrite() {
  xSysD.LineBuffer[0] = '\0';
  xSysD.LinePos = 0;
  xSysD.LineSerial = xNewInputSerial();
  xSysD.LogOn = 0;
  xSysD.LogFile = nullptr;
  xSysD.CommandLogOn = 0;
  xSysD.CommandLogFile = nullptr;
  xSysD.IncludeFile = nullptr;
  xSysD.IncludeStack = nullptr;
  xSysD.IncludeDepth = 0;
  xSysD.IncludeLevel = 0;
  xSysD.LineIncludeLevel = 0;
  xSysD.UICommandPending = 0;
  xSysD.UICommand[0] = '\0';
  xSysD.ToolInput = xHookToolInput() ? 1 : 0;
  xSysD.WaitForInput = 1;
  xSysD.TraceSuppress = 0;
}

uint32_t xNewInputSerial() {
  static uint32_t Serial = 0;
  return ++Serial;
}

namespace {
// Whether what the monitor has printed so far ends with a whole line; a
// line read from standard input after a prompt ends that line too (a
// terminal shows it there, and the answers in a piped session follow the
// prompt).
bool OutputAtLineStart = true;
} // namespace

void xPrintString(const char *Text) {
  if (!xHookPrint(Text)) fputs(Text, stdout);
  if (xSysD.LogOn && xSysD.LogFile != nullptr) fputs(Text, xSysD.LogFile);
  if (const size_t N = strlen(Text); N > 0) OutputAtLineStart = Text[N - 1] == '\n';
}

void xPrintLine(const char *Line) {
  if (!OutputAtLineStart) xPrintString("\n");
  xPrintString(Line);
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

int32_t xIncludeNesting() { return std::max(xSysD.LineIncludeLevel, xSysD.IncludeDepth); }

void xPushIncludeFile(FILE *File) {
  int32_t Level = xIncludeNesting() + 1;
  if (xSysD.IncludeFile != nullptr) {
    auto *Cell = static_cast<xIncludeFileCell *>(xAlloc(sizeof(xIncludeFileCell)));
    Cell->File = xSysD.IncludeFile;
    Cell->Level = xSysD.IncludeLevel;
    Cell->Next = xSysD.IncludeStack;
    xSysD.IncludeStack = Cell;
  }
  xSysD.IncludeFile = File;
  xSysD.IncludeLevel = Level;
  xSysD.IncludeDepth++;
}

// Closes the current command file and resumes the one suspended last.
static void xPopIncludeFile() {
  if (xSysD.IncludeFile == nullptr) return;
  fclose(xSysD.IncludeFile);
  xSysD.IncludeFile = nullptr;
  xSysD.IncludeLevel = 0;
  xSysD.IncludeDepth--;
  if (xSysD.IncludeStack != nullptr) {
    xIncludeFileCell *Cell = xSysD.IncludeStack;
    xSysD.IncludeFile = Cell->File;
    xSysD.IncludeLevel = Cell->Level;
    xSysD.IncludeStack = Cell->Next;
    xFreeOf(&Cell);
  }
}

void xCloseAllIncludeFiles() {
  while (xSysD.IncludeFile != nullptr) xPopIncludeFile();
  xSysD.IncludeDepth = 0;
}

// ---------------------------------------------------------------------------
// Standard input. The kernel reads the descriptor itself and keeps what it
// has read and no line has taken yet, so that the keyboard poll between
// transitions can look at lines typed ahead without taking them, and a wait
// for input knows about a line that is already here.

namespace {

struct xStdinBuffer {
  // What is read ahead grows from the first size, by doubling, up to the
  // most: a Return typed behind that many characters of lines given ahead
  // still interrupts the run. Once the most is full of whole lines,
  // standard input is read on only as the monitor takes lines.
  static constexpr size_t FirstCapacity = size_t{1} << 16;
  static constexpr size_t MostCapacity = size_t{1} << 22;
  std::vector<char> Data;
  size_t Begin = 0;   // the first character no line has taken
  size_t End = 0;     // behind the last character read
  size_t Scanned = 0; // lines before this hold no Return that interrupts
  // Characters from here on arrived after the system was last set running
  // (SIZE_MAX: not yet running, or standard input is a file, into which
  // nothing is typed).
  size_t RunMark = SIZE_MAX;
  bool Ended = false;    // the descriptor reported the end of input
  bool Skipping = false; // inside an overlong line that is being skipped
  uint64_t Taken = 0;    // lines taken: read, refused for their length, or a Return
  // The last line read is overlong and keeps only what the reader needs to
  // refuse it; what follows of it is dropped as it is read, up to its
  // newline.
  bool Cut = false;
};

xStdinBuffer xStdin;

// Makes room to read into, when there can be: false while the buffer is
// full of lines that wait for a reader.
bool xStdinMakeRoom() {
  xStdinBuffer &B = xStdin;
  // Taken characters make room once they are half the buffer, not at every
  // poll (a command file fills the whole buffer, and the rest would move
  // each time); what is left before then is longer than any line, so a
  // reader always finds a line's end or an overlong line in it. The offsets
  // move with the rest.
  static_assert(xStdinBuffer::FirstCapacity / 2 > xMaxLineLength);
  if (B.Data.empty()) B.Data.resize(B.FirstCapacity);
  if (B.Begin >= B.Data.size() / 2) {
    memmove(B.Data.data(), B.Data.data() + B.Begin, B.End - B.Begin);
    auto Shift = [&](size_t &Offset) {
      if (Offset != SIZE_MAX) Offset = Offset > B.Begin ? Offset - B.Begin : 0;
    };
    Shift(B.Scanned);
    Shift(B.RunMark);
    B.End -= B.Begin;
    B.Begin = 0;
  }
  if (B.End < B.Data.size()) return true;
  // Full, with a last line that is longer than any line and has not ended:
  // a reader refuses it whole, so it keeps only one character more than the
  // longest line, and the rest of it is dropped as it comes. Input keeps
  // being read behind it, for a Return or the end of input, while nothing
  // takes lines.
  const void *Newline = memrchr(B.Data.data() + B.Begin, '\n', B.End - B.Begin);
  size_t Last = Newline != nullptr
                    ? static_cast<size_t>(static_cast<const char *>(Newline) - B.Data.data()) + 1
                    : B.Begin;
  const size_t Kept = xMaxLineLength + 1;
  if (B.End - Last > Kept) {
    B.End = Last + Kept;
    if (B.RunMark != SIZE_MAX) B.RunMark = std::min(B.RunMark, B.End);
    B.Cut = true;
    return true;
  }
  // Full of lines that wait for a reader: more room, up to the most.
  if (B.Data.size() == B.MostCapacity) return false;
  B.Data.resize(std::min(2 * B.Data.size(), B.MostCapacity));
  return true;
}

// Reads what the descriptor has, waiting up to TimeoutMs for it (-1: until
// something comes or the input ends). True when characters were read (also
// when they were the dropped rest of a cut line).
bool xStdinFill(int TimeoutMs) {
  xStdinBuffer &B = xStdin;
  if (B.Ended) return false;
  if (!xStdinMakeRoom()) return false;
  for (;;) {
    if (TimeoutMs >= 0) {
      pollfd Fd{STDIN_FILENO, POLLIN, 0};
      int R = poll(&Fd, 1, TimeoutMs);
      if (R < 0 && errno == EINTR) return false;
      if (R <= 0) return false;
    }
    char *Into = B.Data.data() + B.End;
    ssize_t N = read(STDIN_FILENO, Into, B.Data.size() - B.End);
    if (N > 0) {
      size_t Kept = static_cast<size_t>(N);
      if (B.Cut) {
        // The newline of the cut line is kept, with what follows it.
        const char *Newline = static_cast<const char *>(memchr(Into, '\n', Kept));
        B.Cut = Newline == nullptr;
        size_t Dropped = B.Cut ? Kept : static_cast<size_t>(Newline - Into);
        memmove(Into, Into + Dropped, Kept - Dropped);
        Kept -= Dropped;
      }
      B.End += Kept;
      return true;
    }
    if (N < 0 && errno == EINTR) {
      if (TimeoutMs >= 0) return false;
      continue;
    }
    B.Ended = true;
    return false;
  }
}

const char *xNewlineIn(size_t From) {
  if (From >= xStdin.End) return nullptr;
  return static_cast<const char *>(memchr(xStdin.Data.data() + From, '\n', xStdin.End - From));
}

// Where the Return stands that the keyboard interrupt takes: the next line,
// when it is empty, or a Return typed while the system runs, behind lines
// typed ahead; SIZE_MAX when there is none.
size_t xStdinReturnAt() {
  xStdinBuffer &B = xStdin;
  if (B.Skipping) return SIZE_MAX;
  if (B.Begin < B.End && B.Data[B.Begin] == '\n') return B.Begin;
  size_t Line = std::max(B.Begin, B.Scanned);
  while (const char *Newline = xNewlineIn(Line)) {
    size_t At = static_cast<size_t>(Newline - B.Data.data());
    if (At == Line && Line >= B.RunMark) return At;
    Line = At + 1;
    B.Scanned = Line;
  }
  return SIZE_MAX;
}

// What a read of a line of standard input gave.
enum class xStdinLine { Read, Refused, Ended };

// The next line of standard input into Buf, without its newline. A line
// longer than the line buffer is refused whole (a cut line would run its
// rest as a command of its own): its refusal is printed, the line is read
// to its end and counted among the lines taken, and the read says Refused.
xStdinLine xReadStdinLine(char *Buf) {
  xStdinBuffer &B = xStdin;
  for (;;) {
    const char *Newline = xNewlineIn(B.Begin);
    size_t Length =
        (Newline != nullptr ? static_cast<size_t>(Newline - B.Data.data()) : B.End) - B.Begin;
    if (B.Skipping) {
      B.Begin += Newline != nullptr ? Length + 1 : Length;
      // The end of input ends the line too.
      B.Skipping = Newline == nullptr && !B.Ended;
      if (!B.Skipping) {
        B.Taken++;
        return xStdinLine::Refused;
      }
    } else if (Length > xMaxLineLength) {
      xPrintf("******* Line too long, maximum is %d characters: skipped\n", xMaxLineLength);
      B.Skipping = true;
      continue;
    } else if (Newline != nullptr || (B.Ended && Length > 0)) {
      // A last line without its newline still ends there.
      memcpy(Buf, B.Data.data() + B.Begin, Length);
      Buf[Length] = '\0';
      B.Begin += Newline != nullptr ? Length + 1 : Length;
      B.Taken++;
      return xStdinLine::Read;
    }
    if (B.Ended) return xStdinLine::Ended;
    // What the monitor printed (the refusal) is shown while the rest of the
    // line is waited for.
    fflush(stdout);
    xStdinFill(-1);
  }
}

} // namespace

// Standard input is a file, into which nothing is typed.
static bool xStdinIsFile() {
  struct stat St;
  return fstat(STDIN_FILENO, &St) == 0 && S_ISREG(St.st_mode);
}

void xStdinRunStarts() {
  bool File = xStdinIsFile();
  while (!File && xStdinFill(0)) {
  }
  xStdin.RunMark = File ? SIZE_MAX : xStdin.End;
}

int xStdinTakeReturn(long TimeoutMicroseconds) {
  xStdinBuffer &B = xStdin;
  xStdinFill(static_cast<int>(TimeoutMicroseconds / 1000));
  size_t At = xStdinReturnAt();
  if (At == SIZE_MAX) return 0;
  if (At == B.Begin) {
    B.Begin++;
    B.Taken++;
    return 1;
  }
  // A Return typed while the system runs, behind lines typed ahead: it is
  // taken out, and the lines before it stay to be read as commands.
  memmove(B.Data.data() + At, B.Data.data() + At + 1, B.End - At - 1);
  B.End--;
  B.Taken++;
  return 1;
}

int xStdinLineWaiting(long TimeoutMicroseconds) {
  auto Waiting = [] {
    const xStdinBuffer &B = xStdin;
    return B.Ended || B.End - B.Begin > xMaxLineLength || xNewlineIn(B.Begin) != nullptr;
  };
  if (Waiting()) return 1;
  xStdinFill(static_cast<int>(TimeoutMicroseconds / 1000));
  return Waiting() ? 1 : 0;
}

int xStdinBuffered() { return xStdin.Begin < xStdin.End ? 1 : 0; }

uint64_t xStdinLinesTaken() { return xStdin.Taken; }

// The monitor is about to wait for a line of standard input: the
// environment link learns it, unless a whole line (or the end) is here.
static void xTellWaiting() {
  if (!xSysD.ToolInput && !xStdinLineWaiting(0)) xEnvLinkMonitor(xMonitorEvent::Waiting);
}

void xLoopForInput() {
  xTellWaiting();
  xHookWaitForInput();
}

namespace {
SDL_Time WaitDeadline = {INT32_MAX, 0};
} // namespace

xWaitDeadline::xWaitDeadline(SDL_Time Until) : Before_(WaitDeadline) { WaitDeadline = Until; }
xWaitDeadline::~xWaitDeadline() { WaitDeadline = Before_; }

int xStdinWait(bool WatchStdin, int Other, bool (*Interrupted)()) {
  xStdinBuffer &B = xStdin;
  // Standard input is not watched once it has ended, nor while the buffer
  // is full of lines that wait for a reader: it would be readable for ever,
  // and the wait would spin.
  bool Stdin = WatchStdin && !B.Ended && xStdinMakeRoom();
  // A Return already read ahead (by a look for the end of input, say) ends
  // the wait at once, as one that comes during it would.
  if (WatchStdin && xStdinReturnAt() != SIZE_MAX) return xWokeByStdin;
  int Env = xEnvLinkPolling() ? xEnvLink()->ReadFd() : -1;
  pollfd Fds[3];
  nfds_t N = 0;
  if (Stdin) Fds[N++] = {STDIN_FILENO, POLLIN, 0};
  nfds_t OtherAt = N;
  if (Other >= 0) Fds[N++] = {Other, POLLIN, 0};
  nfds_t EnvAt = N;
  if (Env >= 0) Fds[N++] = {Env, POLLIN, 0};
  const SDL_Time Until = WaitDeadline;
  int Ms = xClockWaitMilliseconds(Until);
  timespec Timeout{Ms / 1000, (Ms % 1000) * 1000000L};
  // The signals stay blocked from the look at Interrupted until the wait
  // has begun, so that a handler that runs in between ends the wait instead
  // of being missed by it. With nothing to watch and no deadline only a
  // signal ends it.
  sigset_t All, Before;
  sigfillset(&All);
  sigprocmask(SIG_BLOCK, &All, &Before);
  int R = 0;
  bool Waited = false;
  if (Interrupted == nullptr || !Interrupted()) {
    R = ppoll(N > 0 ? Fds : nullptr, N, Ms >= 0 ? &Timeout : nullptr, &Before);
    Waited = true;
  }
  sigprocmask(SIG_SETMASK, &Before, nullptr);
  if (R == 0 && Waited) xClockWaitRanOut(Until);
  if (R <= 0) return 0;
  int Woke = 0;
  if (Stdin && Fds[0].revents != 0) {
    xStdinFill(0);
    Woke |= xWokeByStdin;
  }
  if (Other >= 0 && Fds[OtherAt].revents != 0) Woke |= xWokeByOther;
  if (Env >= 0 && Fds[EnvAt].revents != 0) Woke |= xWokeByEnv;
  return Woke;
}

int xStdinEnded() {
  struct stat St;
  if (fstat(STDIN_FILENO, &St) != 0) return 1;
  // What is there is read ahead, without waiting, up to the end if it has come.
  while (xStdinFill(0)) {
  }
  return xStdin.Ended ? 1 : 0;
}

int xStdinSilent() {
  if (xStdinIsFile() || xStdinEnded()) return 1;
  // Full of lines that wait for the monitor: nothing more is read, and so
  // no Return can come, until the monitor takes some of them.
  return xStdinMakeRoom() ? 0 : 1;
}

void xDiscardStandardInput() { xStdin = xStdinBuffer{}; }

static bool xOnlyBlanks(const char *Line) {
  for (; *Line; ++Line)
    if (*Line != ' ' && *Line != '\t' && *Line != '\n') return false;
  return true;
}

static void xToCommandLog(const char *Line) {
  if (xSysD.CommandLogOn && xSysD.CommandLogFile != nullptr) fputs(Line, xSysD.CommandLogFile);
}

enum class xLineEnd { Eof, NewLine, Overlong, EofAfterText };

// Reads one line of at most 4999 characters into Buf (NUL-terminated,
// without the newline) and says how it ended. A longer line is read to its
// end and refused whole (Overlong): a cut line would run its rest as a
// command of its own, as it would from standard input.
static xLineEnd xReadLine(FILE *F, char *Buf) {
  size_t N = 0;
  for (;;) {
    int C = getc(F);
    if (C == EOF) {
      Buf[N] = '\0';
      return N == 0 ? xLineEnd::Eof : xLineEnd::EofAfterText;
    }
    if (C == '\n') {
      Buf[N] = '\0';
      return xLineEnd::NewLine;
    }
    if (N == xMaxLineLength) {
      // A carriage return before the newline is no character of the line.
      if (C == '\r') {
        int Next = getc(F);
        if (Next == '\n' || Next == EOF) {
          Buf[N] = '\0';
          return Next == EOF ? xLineEnd::EofAfterText : xLineEnd::NewLine;
        }
        C = Next;
      }
      while (C != '\n' && C != EOF) C = getc(F);
      Buf[0] = '\0';
      return xLineEnd::Overlong;
    }
    Buf[N++] = static_cast<char>(C);
  }
}

namespace {
bool AtCommandPrompt = false;
} // namespace

void xReadingCommand(bool AtPrompt) { AtCommandPrompt = AtPrompt; }

void xNextLine() {
  char *Buf = xSysD.LineBuffer;
  // A line refused for its length at the command prompt reads as an empty
  // line, so that the prompt comes again, as after any other command;
  // elsewhere (the answer to a command's question) the next line is read.
  auto RefusedAtPrompt = [Buf] {
    if (!AtCommandPrompt) return false;
    strcpy(Buf, "\n");
    xSysD.LinePos = 0;
    xSysD.LineSerial = xNewInputSerial();
    return true;
  };
  for (;;) {
    if (xSysD.IncludeFile != nullptr) {
      xSysD.LineIncludeLevel = xSysD.IncludeLevel;
      xLineEnd End = xReadLine(xSysD.IncludeFile, Buf);
      if (End == xLineEnd::Overlong) {
        xPrintf("******* Line too long, maximum is %d characters: skipped\n", xMaxLineLength);
        int C = getc(xSysD.IncludeFile);
        if (C == EOF)
          xPopIncludeFile();
        else
          ungetc(C, xSysD.IncludeFile);
        if (RefusedAtPrompt()) return;
        continue;
      }
      size_t N = strlen(Buf);
      if (End == xLineEnd::NewLine && N > 0 && Buf[N - 1] == '\r') Buf[--N] = '\0';
      Buf[N++] = '\n';
      Buf[N] = '\0';
      if (End == xLineEnd::NewLine) {
        xPrintString(Buf);
        xSysD.LinePos = 0;
        xSysD.LineSerial = xNewInputSerial();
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
      xSysD.LineSerial = xNewInputSerial();
      return;
    }
    if (xSysD.UICommandPending) {
      strcpy(Buf, xSysD.UICommand);
      xSysD.UICommandPending = 0;
      xSysD.UICommand[0] = '\0';
      xSysD.ToolInput = 1;
      xSysD.LineIncludeLevel = 0;
      if (xSysD.LogOn && xSysD.LogFile != nullptr) fputs(Buf, xSysD.LogFile);
      xSysD.LinePos = 0;
      xSysD.LineSerial = xNewInputSerial();
      xToCommandLog(Buf);
      return;
    }
    if (xSysD.ToolInput) {
      if (xSysD.WaitForInput) xLoopForInput();
      if (!xSysD.UICommandPending) xSysD.ToolInput = 0;
      continue;
    }
    fflush(stdout);
    xTellWaiting();
    const xStdinLine Read = xReadStdinLine(Buf);
    if (Read == xStdinLine::Ended) {
      xPrintString("End-Of-File found, terminating ...\n\n");
      SDL_Halt();
    }
    xSysD.LineIncludeLevel = 0;
    OutputAtLineStart = true;
    if (Read == xStdinLine::Refused) {
      if (RefusedAtPrompt()) return;
      continue;
    }
    size_t N = strlen(Buf);
    Buf[N++] = '\n';
    Buf[N] = '\0';
    if (xSysD.LogOn && xSysD.LogFile != nullptr) fputs(Buf, xSysD.LogFile);
    xSysD.LinePos = 0;
    xSysD.LineSerial = xNewInputSerial();
    xToCommandLog(Buf);
    return;
  }
}
