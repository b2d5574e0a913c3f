// Signal logs: the Signal-Log, Close-Signal-Log and List-Signal-Log
// commands, and one record per output that touches a log's unit.
#include "monitor/siglog.h"

#include <string>

#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnpid.h"
#include "kernel/krntext.h"
#include "monitor/cmdhooks.h"
#include "monitor/monitor.h"
#include "kernel/notation/scanner.h"
#include "monitor/trace.h"
#include "kernel/notation/valnot.h"

namespace {

xIdNode xRoot() { return xSymbolRoot(); }

// These classes match the cases of xTouchesUnit; a class added here alone would give a log that
// records nothing, since the default there is false.
bool xLoggableUnit(xIdNode N) {
  switch (N->EC) {
    case xSystemEC:
    case xBlockEC:
    case xProcessEC:
    case xProcessTypeEC:
    case xChannelEC:
    case xSignalrouteEC:
      return true;
    default:
      return false;
  }
}

// The process a PId belongs to; the environment for one of another program.
xIdNode xProcessOf(const SDL_PId &P) {
  // A local PId whose PrsP is null also falls through to the environment process.
  if (xPIdOfThisProgram(P) && P.LocalPId->PrsP != nullptr) return xNode(P.LocalPId->PrsP->NameNode);
  return xNode(xSysD.EnvProcess);
}

// The walk starts at Node itself, so a unit encloses itself, and it ends at the null parent above
// the root.
bool xEncloses(xIdNode Ancestor, xIdNode Node) {
  for (xIdNode N = Node; N != nullptr; N = N->Parent)
    if (N == Ancestor) return true;
  return false;
}

// Decides by the class of the log's unit: a block matches when either end lies in it, a process
// only when it is itself an end, and a channel or route when the signal's path passes it.
bool xTouchesUnit(const xSignalLogRec *Log, xSignalNode S, xIdNode *Path, int PathLength) {
  xIdNode Unit = Log->Unit;
  xIdNode From = xProcessOf(S->Sender), To = xProcessOf(S->Receiver);
  switch (Unit->EC) {
    case xSystemEC:
      return true;
    case xBlockEC:
      return xEncloses(Unit, From) || xEncloses(Unit, To);
    case xProcessEC:
    case xProcessTypeEC:
      return Unit == From || Unit == To;
    case xChannelEC:
    case xSignalrouteEC: {
      xIdNode Computed[xMaxPathLength];
      // Without a path from the caller, one is worked out between the two processes. Path and
      // PathLength are by-value parameters, so redirecting them here does not touch the caller's;
      // a signal for which xIsPath finds no path is not logged.
      if (PathLength <= 0) {
        PathLength = 0;
        Path = Computed;
        if (xIsPath(S->NameNode, From, To, nullptr, Path, &PathLength) != 1) return false;
      }
      xIdNode Reverse = xNode(xDesc<xChannelIdStruct>(Unit)->Reverse);
      // Entry 0 is not compared: with PathLength 3, entries 1 to 3 are looked at. The second bound
      // keeps the index inside an array of xMaxPathLength. Matching Reverse too logs traffic in
      // both directions.
      for (int I = 1; I <= PathLength && I < xMaxPathLength; ++I)
        if (Path[I] == Unit || Path[I] == Reverse) return true;
      return false;
    }
    default:
      return false;
  }
}

void xMonitorOneSignalLog(xSignalLogRec *Log, xSignalNode S, xIdNode *Path, int PathLength) {
  if (Log->Unit != nullptr && !xTouchesUnit(Log, S, Path, PathLength)) return;
  // The comparison uses the PId copied when the log was defined; the Instance pointer only tells
  // that the log is limited to one instance and is not followed.
  if (Log->Instance != nullptr && !xEq_SDL_PId(&S->Sender, &Log->InstancePId) &&
      !xEq_SDL_PId(&S->Receiver, &Log->InstancePId))
    return;
  // While the monitor has control, the record carries the time it keeps for the stop, which
  // Proceed-To-Timer may have moved forward.
  SDL_Time T = xMonD.InMonitor ? xMonD.MonitorNow : SDL_Now();
  FILE *F = Log->File;
  fprintf(F, "%s %s", xWriteSDL_Time(&T, 4), S->NameNode->Id.Name);
  fprintf(F, " from %s", xPIdText(S->Sender).c_str());
  fprintf(F, " to %s\n", xPIdText(S->Receiver).c_str());
  // First selects the heading or the comma and also tells whether a line was begun: two parameters
  // give "Parameter(s) : a, b", and none gives no second line.
  bool First = true;
  for (xIdNode C = S->NameNode->Id.First; C != nullptr; C = C->Suc) {
    if (C->EC != xSignalParameterEC) continue;
    auto *Par = xDesc<xVarIdStruct>(C);
    fputs(First ? "Parameter(s) : " : ", ", F);
    // The parameter's value lies inside the signal record, Offset bytes from its start.
    fputs(xWriteSort(reinterpret_cast<char *>(S) + Par->Offset, Par->TypeNode), F);
    First = false;
  }
  if (!First) fputs("\n", F);
}

int xCountLogs() {
  int N = 0;
  for (xSignalLogRec *L = xMonD.SignalLogs; L != nullptr; L = L->Next) ++N;
  return N;
}

} // namespace

// Only outputs with Result 1 and with both sender and receiver set are offered to the logs, each
// of which then applies its own unit and instance filters.
void xMonitorSignalLog(xSignalNode S, int Result, xIdNode *Path, int PathLength) {
  if (xMonD.SignalLogs == nullptr || Result != 1) return;
  if (xEq_SDL_PId_NULL(&S->Receiver) || xEq_SDL_PId_NULL(&S->Sender)) return;
  for (xSignalLogRec *L = xMonD.SignalLogs; L != nullptr; L = L->Next)
    xMonitorOneSignalLog(L, S, Path, PathLength);
}

void xSignalLogCommand() {
  xIdNode Unit;
  xPrsNode Instance;
  xGetUnit(1, &Unit, &Instance);
  if (Unit == nullptr) return;
  if (Unit != xRoot() && !xLoggableUnit(Unit)) {
    xPrintf("Not possible to set signallog on %s\n", xEntityString[Unit->EC]);
    return;
  }
  std::string UnitName = xWriteEntity(Unit);
  const char *Word = xEntityString[Unit->EC];
  xPrintf("%s %s\n", Word, UnitName.c_str());
  std::string InstanceText = Instance != nullptr ? xPIdText(Instance->Self) : "";
  if (Instance != nullptr) xPrintf("PId %s\n", InstanceText.c_str());
  FILE *File;
  char Name[xTokenBufferSize];
  // Nothing has been allocated or linked yet, so giving up here leaves the list as it was.
  if (!xGetAndOpenFile(&File, 0, Name, "log")) return;
  fprintf(File, "Signal log for system %s with unit ",
          xMonD.SystemName != nullptr ? xMonD.SystemName : "");
  fprintf(File, "%s %s", Word, UnitName.c_str());
  if (Instance != nullptr) fprintf(File, "PId %s", InstanceText.c_str());
  fprintf(File, " on file %s\n", Name);
  auto *Log = static_cast<xSignalLogRec *>(xAlloc(sizeof(xSignalLogRec)));
  Log->Unit = Unit;
  Log->Instance = Instance;
  Log->InstancePId = Instance != nullptr ? Instance->Self : xSysD.NullPId;
  xKeepFileName(Log->FileName, Name);
  Log->File = File;
  Log->Next = nullptr;
  // Appending at the tail keeps the entry numbers of existing logs. The walk uses a local copy of
  // the head, so an empty list needs no special case, and the head is then written back by
  // assignment, the kind of write on which monitor/setting.h relies to remake the quiet flags.
  xSignalLogRec *Head = xMonD.SignalLogs;
  xSignalLogRec **Link = &Head;
  while (*Link != nullptr) Link = &(*Link)->Next;
  *Link = Log;
  xMonD.SignalLogs = Head;
  xPrintString("New signal log was defined\n");
}

void xCloseSignalLog() {
  int Count = xCountLogs();
  if (Count == 0) {
    xPrintString("No signal log defined\n");
    return;
  }
  int N;
  if (!xReadEntryNumber("Signal log entry : ", &N, Count)) return;
  xSignalLogRec *Head = xMonD.SignalLogs;
  xSignalLogRec **Link = &Head;
  // N must lie in 1 to Count. Entry 1 leaves Link at Head; entry 3 takes two steps and ends at the
  // Next field of the second log, so one assignment unlinks either.
  for (int I = 1; I < N; ++I) Link = &(*Link)->Next;
  xSignalLogRec *Log = *Link;
  *Link = Log->Next;
  xMonD.SignalLogs = Head;
  // The log is already out of the list, and a failed close is only reported: the record is freed
  // all the same.
  if (!xCloseMonitorFile(&Log->File)) xPrintString("Error closing signal log file\n");
  xFreeOf(&Log);
  xPrintString("Signal log was closed\n");
}

void xListSignalLog() {
  if (xMonD.SignalLogs == nullptr) {
    xPrintString("No signal log defined\n");
    return;
  }
  int N = 1;
  // The numbers follow list order and are those Close-Signal-Log takes; closing entry 1 turns
  // entry 2 into entry 1.
  for (xSignalLogRec *L = xMonD.SignalLogs; L != nullptr; L = L->Next, ++N) {
    xPrintf("\n%d\n", N);
    if (L->Instance != nullptr)
      xPrintf("Unit name : PId %s\n", xPIdText(L->InstancePId).c_str());
    else
      xPrintf("Unit name : %s %s\n", xEntityString[L->Unit->EC], xWriteEntity(L->Unit));
    xPrintf("File name : %s\n", L->FileName);
  }
}

void xCloseAllSignalLogs() {
  while (xMonD.SignalLogs != nullptr) {
    xSignalLogRec *Log = xMonD.SignalLogs;
    // The head moves on before the record is freed, because Next is read from that record.
    xMonD.SignalLogs = Log->Next;
    if (!xCloseMonitorFile(&Log->File)) xPrintString("Error closing SignalLog file\n");
    xFreeOf(&Log);
  }
}
