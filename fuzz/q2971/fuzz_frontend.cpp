// Fuzz target of the front-end link's input. The first byte chooses the
// size of the pieces in which the rest is written into the link's pipe, the
// reader being called after each piece; the lines' signals go to the
// environment (numbered 0) or to the receiver the kernel finds, which here
// is none. Then the rest, up to its first NUL, is one line for the parser:
// a signal that has an output line must give the same line when that line
// is read again. The link's messages go to /dev/null, the sanitizers'
// reports to the real standard error.
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "kernel/krnos.h"
#include "kernel/krnsdl.h"
#include "kernel/sysd.h"
#include "monitor/monsysd.h"
#include "q2971/frontend/frontend.h"
#include "q2971/types/q2971types.h"

static xIdNode yNoEnvConnections[] = {nullptr};
xIdNode *xEnvConnections = yNoEnvConnections;

void yInit() { yInit_q2971types(0); }

namespace {

int In[2], Out[2];
int Stderr = -1, DevNull = -1;

void Require(bool Condition) {
  if (!Condition) __builtin_trap();
}

std::string Written() {
  std::string R;
  char B[4096];
  ssize_t N;
  while ((N = read(Out[0], B, sizeof B)) > 0) R.append(B, static_cast<size_t>(N));
  return R;
}

// The output line of the line's signal, "" for none (released either way).
std::string LineBack(const char *Line) {
  xSignalNode S = xFrontEndParse(Line);
  if (S == nullptr) return "";
  xOutEnv(&S);
  Require(S == nullptr);
  return Written();
}

void Drain() {
  xPrsNode Env = xSysD.EnvPId.LocalPId->PrsP;
  while (Env->InputPort.Suc != &Env->InputPort) {
    xSignalNode S = Env->InputPort.Suc;
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  if (freopen("/dev/null", "w", stdout) == nullptr) return 0;
  char Name[] = "frontend_fuzz";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  xMonD.KeyboardPolling = 0;
  if (pipe2(In, O_CLOEXEC) != 0 || pipe2(Out, O_CLOEXEC) != 0) __builtin_trap();
  fcntl(Out[0], F_SETFL, O_NONBLOCK);
  xFrontEndSetDescriptors(In[0], Out[1]);
  xInitEnv();
  Stderr = dup(2);
  DevNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  __sanitizer_set_report_fd(reinterpret_cast<void *>(static_cast<intptr_t>(Stderr)));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  if (Size == 0 || Size > 8192) return 0;
  dup2(DevNull, 2);
  xFrontEndForget();
  Require(getExtPId(xSysD.EnvPId) == 0);

  const size_t Piece = static_cast<size_t>(Data[0]) + 1;
  const char *Text = reinterpret_cast<const char *>(Data + 1);
  const size_t Length = Size - 1;
  for (size_t At = 0; At < Length; At += Piece) {
    const size_t N = Length - At < Piece ? Length - At : Piece;
    Require(write(In[1], Text + At, N) == static_cast<ssize_t>(N));
    xInEnv();
  }
  Require(xFrontEndReadFd() == In[0]);
  Drain();
  xSysD.ErrorPending = 0;

  const std::string Line(Text, strnlen(Text, Length));
  const std::string Back = LineBack(Line.c_str());
  if (!Back.empty()) Require(LineBack(Back.c_str()) == Back);
  Written();

  dup2(Stderr, 2);
  return 0;
}
