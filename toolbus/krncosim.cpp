// The simulator's side of the co-simulation with a test suite, which is the
// master of time: the simulator tells the suite its next event time, takes
// the time to continue at and the signals the suite has queued, and hands
// every signal to the environment to the suite.
#include <cstdlib>
#include <string>

#include "kernel/krnio.h"
#include "kernel/krnpred.h"
#include "kernel/krntext.h"
#include "kernel/krntime.h"
#include "kernel/notation/scanner.h"
#include "kernel/notation/valnot.h"
#include "toolbus/krnpost.h"

namespace {

enum : int32_t { KindSchedule = 42101, KindFetch = 42102, KindSignal = 42103 };

// Finds the suite when none is paired yet; without one the co-simulation
// ends and the simulator runs on alone.
bool xPMHaveTestTool() {
  if (xLinkD.TestToolPid == 0) {
    int32_t Found = PMGetToolPId(PMTestSuiteTool);
    if (Found != xLinkD.StoppedTestToolPid) xLinkD.TestToolPid = Found;
  }
  if (xLinkD.TestToolPid != 0) return true;
  xPrintString("\nNo contact with VORN.\n");
  xPrintString("Continuing without VORN communication.\n");
  xSysD.TestToolMode = 0;
  return false;
}

// Reads a value of the sort when the reply goes on; false when it has ended
// or the value cannot be read (the reader says why).
bool xPMReadIfThere(void *Value, xSortIdNode Sort) {
  char Token[xTokenBufferSize];
  int Next = xScanToken(Token);
  xUngetToken(Next, Token);
  return Next != xxEoF && xReadSort(Value, Sort) != 0;
}

// The values of a schedule reply that can be read are taken: the status,
// the time to continue at (else Time is left as it is) and the number of
// queued signals; a count that cannot be read is the status read before it.
void xPMReadScheduleReply(const char *Text, SDL_Time *Time, SDL_Integer *Count) {
  xBeginTextInput(Text);
  SDL_Integer Status = 0;
  xPMReadIfThere(&Status, &xSrtR_SDL_Integer);
  SDL_Time Read;
  if (xPMReadIfThere(&Read, &xSrtR_SDL_Time)) *Time = Read;
  SDL_Integer N = 0;
  *Count = xPMReadIfThere(&N, &xSrtR_SDL_Integer) ? N : Status;
  xEndTextInput();
}

} // namespace

SDL_Time xPMNextEventTime() {
  if (xSysD.ReadyQueue->Suc != xSysD.ReadyQueue) return xSysD.Now;
  if (xSysD.TimerQueue->Suc != xSysD.TimerQueue) return xTimer(xSysD.TimerQueue->Suc)->TimerTime;
  return xSysD.MaxTime;
}

void xPMTestToolStep() {
  SDL_Time Next = xPMNextEventTime();
  std::string TimeText = xWriteSDL_Time(&Next, 4);
  if (!xPMHaveTestTool()) return;
  char *Reply = nullptr;
  int Result = PM_RPC(xLinkD.TestToolPid, KindSchedule, TimeText.c_str(), &Reply);
  if (Result != 0) {
    free(Reply);
    xPrintString("Error in VORN communication while scheduling\n");
    return;
  }
  SDL_Time Time = xSysD.Now;
  SDL_Integer Count = 0;
  xPMReadScheduleReply(Reply, &Time, &Count);
  free(Reply);
  // Simulated time does not go backwards; a suite behind the simulator
  // leaves Now where it is.
  if (xLT_SDL_Time(xSysD.Now, Time)) xSysD.Now = Time;
  for (SDL_Integer I = 0; I < Count; ++I) {
    char *Signal = nullptr;
    if (xLinkD.TestToolPid == 0 || PM_RPC(xLinkD.TestToolPid, KindFetch, nullptr, &Signal) != 0) {
      free(Signal);
      xPrintString("Error in VORN communication while receiving signals\n");
      return;
    }
    xHandlePMInEnvSig(Signal, xPMTestToolForm);
    free(Signal);
  }
}

void xPMSendToTestTool(const char *Text, const char *SignalName) {
  if (!xPMHaveTestTool()) return;
  if (PM_RPC(xLinkD.TestToolPid, KindSignal, Text, nullptr) != 0) {
    xPrintString("Error while sending signal to VORN.\n");
    xPrintf("Error in connection with VORN for SDL signal %s.\n", SignalName);
  }
}
