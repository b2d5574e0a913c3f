// The scope the monitor's commands act on, the commands that move it, and
// the read-only listings of the running system: ready queue, instances,
// input port, timers, and the examination of one instance, signal or timer.
#include <cstring>

#include "kernel/krnio.h"
#include "kernel/krnpid.h"
#include "kernel/krnsdl.h"
#include "kernel/krntext.h"
#include "kernel/krntime.h"
#include "kernel/layer/body.h"
#include "monitor/cmdhooks.h"
#include "monitor/monitor.h"
#include "kernel/notation/scanner.h"

// The queue is a ring closed through its head, so a head that is its own successor means empty.
// The walks over this queue and the timer queue end at the head, not at null.
static bool xReadyEmpty() { return xSysD.ReadyQueue->Suc == xSysD.ReadyQueue; }
static bool xTimersEmpty() { return xSysD.TimerQueue->Suc == xSysD.TimerQueue; }
// On an empty queue this gives the queue head, which is no timer, so test xTimersEmpty before
// reading timer data from the result.
static xSignalNode xFirstTimer() { return xSysD.TimerQueue->Suc; }

// Prints the message itself, so a command only has to return when this gives true. After a false
// result ScopeInstance can be used without a test.
bool xNoScope() {
  if (xMonD.ScopeInstance != nullptr) return false;
  xPrintString("No scope is set\n");
  return true;
}

// The instance that owns a timer.
static xPrsNode xTimerOwner(xSignalNode T) { return T->Receiver.LocalPId->PrsP; }

// Counts the frame itself and the callers further out that run the same procedure. With A calling
// B calling A, the inner A is 2, the outer A is 1 and B is 1.
int xPrdIncarnation(xPrdNode Frame) {
  int N = 1;
  for (xPrdNode F = Frame->DynamicFather; F != nullptr; F = F->DynamicFather)
    if (F->NameNode == Frame->NameNode) ++N;
  return N;
}

// ---------------------------------------------------------------------------
// The scope.

// Sets the scope to an instance at its active context.
static void xScopeAtActiveContext(xPrsNode P) {
  xMonD.ScopeInstance = P;
  // With an active service the procedure stack is the service's own, so ActivePrd is taken from
  // there and not from the process. A null ActivePrd puts the scope at the service or process
  // body.
  if (P->ActiveSrv != nullptr) {
    xMonD.ScopeService = P->ActiveSrv;
    xMonD.ScopeProcedure = P->ActiveSrv->ActivePrd;
  } else {
    xMonD.ScopeService = nullptr;
    xMonD.ScopeProcedure = P->ActivePrd;
  }
}

void xInitScope() {
  xMonD.ScopeService = nullptr;
  // Due includes equality: with MonitorNow at 10, a first timer set for 10 is due and one set for
  // 11 is not.
  bool TimerDue =
      !xTimersEmpty() && xLE_SDL_Time(xTimer(xFirstTimer())->TimerTime, xMonD.MonitorNow);
  // A due timer goes before the ready queue, and a timer that is not yet due counts only when
  // nothing is ready. In both cases the scope is the timer's owner at process level, with the
  // service left null.
  if (TimerDue || (xReadyEmpty() && !xTimersEmpty())) {
    xMonD.ScopeInstance = xTimerOwner(xFirstTimer());
    xMonD.ScopeProcedure = xMonD.ScopeInstance->ActivePrd;
  } else if (xReadyEmpty()) {
    xMonD.ScopeInstance = nullptr;
    xMonD.ScopeProcedure = nullptr;
  } else {
    xScopeAtActiveContext(xSysD.ReadyQueue->Suc);
  }
}

// Moves the scope to P only when P heads the ready queue and the scope is unset or still where
// xInitScope puts it for a waiting timer. A scope on another instance or another procedure stays,
// so a choice made by command is not overridden.
void xChangeScope(xPrsNode P) {
  if (xReadyEmpty() || xSysD.ReadyQueue->Suc != P) return;
  bool Change = xMonD.ScopeInstance == nullptr;
  if (!Change && !xTimersEmpty()) {
    xSignalNode T = xFirstTimer();
    // The timer must still lie ahead. With MonitorNow at 3, a timer at 8 lets the scope move,
    // while one at 3 is due and keeps its owner in scope.
    Change = xLT_SDL_Time(xMonD.MonitorNow, xTimer(T)->TimerTime) &&
             xMonD.ScopeInstance == xTimerOwner(T) &&
             xMonD.ScopeProcedure == xMonD.ScopeInstance->ActivePrd;
  }
  if (!Change) return;
  xScopeAtActiveContext(P);
  xPrintScope(1);
}

// The reference that shows a context in the diagram editor: its state when
// it waits for a signal, else the symbol where it will go on.
static const char *xContextReference(xIdNode Unit, xStateIdNode State, bool Waiting,
                                     int RestartAddress) {
  // A state without a reference text falls through to the restart symbol, just as a context that
  // is not waiting does.
  if (Waiting && State != nullptr && State->RefText != nullptr) return State->RefText;
  int Kind;
  return xSymbolRefOf(Unit, xSymbolOfRestart(RestartAddress), &Kind);
}

static void xShowScopeGraphically(int Print) {
  xPrsNode P = xMonD.ScopeInstance;
  if (xIsGRTraced(P) <= 0) return;
  // Without printing, a first timer that is due, or that waits while nothing is ready, is shown in
  // place of the scope. The return stands outside the test of Ref, so a timer without a reference
  // shows nothing and does not fall back to the scope.
  if (!Print && !xTimersEmpty() &&
      (xReadyEmpty() || xLE_SDL_Time(xTimer(xFirstTimer())->TimerTime, xMonD.MonitorNow))) {
    const char *Ref = xFirstTimer()->NameNode->RefText;
    if (Ref != nullptr) xGRTraceSymbol(Ref);
    return;
  }
  xPrdNode Frame = xMonD.ScopeProcedure;
  xSrvNode Srv = xMonD.ScopeService;
  // The innermost frame at the level of the scope, service or process. Comparing it with Frame
  // tells whether the scope is where execution goes on or in a caller further out.
  xPrdNode Active = Srv != nullptr ? Srv->ActivePrd : P->ActivePrd;
  bool InTransition = Srv != nullptr ? Srv->InTransition : P->InTransition;
  // A signal already held in P->Signal means the instance is about to go on, so it no longer
  // counts as waiting in its state, even before the transition begins.
  bool Waiting = !InTransition && P->Signal == nullptr;
  int Kind;
  // A frame that is not the innermost is held up in a call, so its place is the call symbol at
  // CallAddress. The service and process branches below use their own CallAddress for the same
  // reason.
  if (Frame != nullptr && Frame != Active) {
    xGRTraceSymbol(xSymbolRefOf(&Frame->NameNode->Id, Frame->CallAddress, &Kind));
  } else if (Frame != nullptr) {
    xGRTraceSymbol(xContextReference(&Frame->NameNode->Id,
                                     xGetState(P, Frame, Frame->NameNode->StateList, Frame->State),
                                     Waiting, Frame->RestartAddress));
  } else if (Srv != nullptr) {
    if (Srv->ActivePrd != nullptr)
      xGRTraceSymbol(xSymbolRefOf(&Srv->NameNode->Id, Srv->CallAddress, &Kind));
    else
      xGRTraceSymbol(xContextReference(&Srv->NameNode->Id,
                                       xGetState(P, nullptr, Srv->NameNode->StateList, Srv->State),
                                       Waiting, Srv->RestartAddress));
  } else if (P->ActivePrd != nullptr) {
    xGRTraceSymbol(xSymbolRefOf(&P->NameNode->Id, P->CallAddress, &Kind));
  } else if (P->ActiveSrv != nullptr) {
    // The process itself has no point of execution while a service is active, so its own reference
    // text is shown, if it has one.
    if (P->NameNode->RefText != nullptr) xGRTraceSymbol(P->NameNode->RefText);
  } else {
    xGRTraceSymbol(xContextReference(&P->NameNode->Id,
                                     xGetState(P, nullptr, P->NameNode->StateList, P->State),
                                     Waiting, P->RestartAddress));
  }
}

// Print also steers the graphical part: with 0 the text is left out, a missing scope is passed
// over in silence, and a timer may be shown instead of the scope.
void xPrintScope(int Print) {
  if (xMonD.ScopeInstance == nullptr) {
    if (Print) xPrintString("No scope is set\n");
    return;
  }
  if (Print) {
    xPrintf("Process scope : %s\n", xWri_SDL_PId(&xMonD.ScopeInstance->Self));
    if (xMonD.ScopeService != nullptr)
      xPrintf("Service scope : %s\n", xMonD.ScopeService->NameNode->Id.Name);
    if (xMonD.ScopeProcedure != nullptr)
      xPrintf("Procedure scope : %s\n", xPrdInstance(xMonD.ScopeProcedure));
  }
  xShowScopeGraphically(Print);
}

void xCmdScope() { xPrintScope(1); }

void xCmdSetScope() {
  xIdNode Node = nullptr;
  xPrsNode P = xReadProcess("Process : ", &Node, nullptr);
  if (P == nullptr) return;
  // The scope is changed only after an instance was read, so a failed read leaves the old one
  // whole. Service and procedure must be replaced along with it, since they belong to the previous
  // instance.
  xMonD.ScopeInstance = P;
  xMonD.ScopeService = nullptr;
  if (P->SrvList == nullptr) {
    xMonD.ScopeProcedure = P->ActivePrd;
  } else {
    // Cleared before the service is asked for: if none is read, the scope rests at the process
    // itself and keeps no frame of the old scope.
    xMonD.ScopeProcedure = nullptr;
    xIdNode SrvNode = nullptr;
    xSrvNode Srv = xReadService("Service : ", &SrvNode, P, nullptr);
    if (Srv != nullptr) {
      xMonD.ScopeService = Srv;
      xMonD.ScopeProcedure = Srv->ActivePrd;
    }
  }
  xPrintScope(1);
}

static const char *xStateText(xStateIdNode S) { return S != nullptr ? S->Id.Name : "-"; }

// The frames of a procedure stack, innermost first.
static void xPrintFrames(xPrsNode P, xPrdNode Active, bool ContextInTransition,
                         const char *Indent) {
  for (xPrdNode F = Active; F != nullptr; F = F->DynamicFather) {
    // The star marks a context that is not resting in its state. Callers get it in every case
    // because they are inside a call. If A has called B and B waits for a signal, B has a blank
    // and A a star.
    char Mark = F == Active && !ContextInTransition ? ' ' : '*';
    xPrintf("%sProcedure %-*s in state %s%c\n", Indent, 27, xPrdInstance(F),
            xStateText(xGetState(P, F, F->NameNode->StateList, F->State)), Mark);
  }
}

static const char *xProcessStateText(xPrsNode P) {
  return xStateText(xGetState(P, nullptr, P->NameNode->StateList, P->State));
}

static void xPrintProcessStack(xPrsNode P) {
  xPrintFrames(P, P->ActivePrd, P->InTransition != 0, "");
  char Mark = P->InTransition || P->ActivePrd != nullptr ? '*' : ' ';
  xPrintf("PId       %-*s in state %s%c\n", 27, xWri_SDL_PId(&P->Self), xProcessStateText(P), Mark);
}

void xCmdStack() {
  if (xNoScope()) return;
  xPrsNode P = xMonD.ScopeInstance;
  // A scope at process level still shows the active service's stack. The plain process stack is
  // printed only when neither service is there.
  xSrvNode Srv = xMonD.ScopeService != nullptr ? xMonD.ScopeService : P->ActiveSrv;
  if (Srv == nullptr) {
    xPrintProcessStack(P);
    return;
  }
  xPrintFrames(P, Srv->ActivePrd, Srv->InTransition != 0, "");
  xPrintf("Service   %-*s in state %s%c\n", 27, Srv->NameNode->Id.Name,
          xStateText(xGetState(P, nullptr, Srv->NameNode->StateList, Srv->State)),
          Srv->InTransition ? '*' : ' ');
  xPrintf("PId       %-*s\n", 27, xWri_SDL_PId(&P->Self));
}

// Climbs one level at a time: through the callers, then to the service, then to the process. For
// service S where A called B, the steps from B are A, S and the process, and one more prints the
// message. The outermost frame has a null DynamicFather, which is what puts the scope at the body.
void xCmdUp() {
  if (xNoScope()) return;
  if (xMonD.ScopeService != nullptr && xMonD.ScopeProcedure == nullptr)
    xMonD.ScopeService = nullptr;
  else if (xMonD.ScopeProcedure == nullptr)
    xPrintString("At top of stack\n");
  else
    xMonD.ScopeProcedure = xMonD.ScopeProcedure->DynamicFather;
  xPrintScope(1);
}

void xCmdDown() {
  if (xNoScope()) return;
  xPrsNode P = xMonD.ScopeInstance;
  if (P->ActiveSrv != nullptr && xMonD.ScopeService == nullptr) {
    xIdNode SrvNode = nullptr;
    xSrvNode Srv = xReadService("Service : ", &SrvNode, P, nullptr);
    // Both results null selects the active service. A null instance with SrvNode set leaves the
    // scope unchanged.
    if (Srv == nullptr && SrvNode == nullptr) Srv = P->ActiveSrv;
    if (Srv == nullptr) return;
    xMonD.ScopeService = Srv;
    xMonD.ScopeProcedure = nullptr;
  } else {
    xPrdNode Bottom = xMonD.ScopeService != nullptr ? xMonD.ScopeService->ActivePrd : P->ActivePrd;
    // Also true when both are null, that is at a body with no procedure active, so the search
    // below starts from a real frame.
    if (xMonD.ScopeProcedure == Bottom) {
      xPrintString("At bottom of stack\n");
    } else {
      // Frames link only outwards, so the next one in is found by searching from the innermost. If
      // A called B, a null scope leads to A, and A leads to B. ScopeProcedure must be null or a
      // frame of this same stack, or the walk would run off its end.
      xPrdNode F = Bottom;
      while (F->DynamicFather != xMonD.ScopeProcedure) F = F->DynamicFather;
      xMonD.ScopeProcedure = F;
    }
  }
  xPrintScope(1);
}

// ---------------------------------------------------------------------------
// The instance table.

int SignalsInPort(xPrsNode P) {
  // The start-up signal is left out here, in xInputPortEntry and in xCmdListInputPort. All three
  // must skip the same signals, or the numbers listed would not match the entries picked.
  int N = 0;
  for (xSignalNode S = P->InputPort.Suc; S != &P->InputPort; S = S->Suc)
    if (S->NameNode->Id.EC != xStartupSignalEC) ++N;
  return N;
}

// N counts from 1, and skipped signals do not use up a number: with the start-up signal first,
// entry 1 is the signal after it. A number above the count gives null.
xSignalNode xInputPortEntry(xPrsNode P, int N) {
  for (xSignalNode S = P->InputPort.Suc; S != &P->InputPort; S = S->Suc)
    if (S->NameNode->Id.EC != xStartupSignalEC && --N == 0) return S;
  return nullptr;
}

void xWriteProcessHeading() {
  // The column widths 27, 21 and 9 must agree with those of the first line in WriteProcessInfo.
  xPrintf("%-*s %-*s%-9sSignal instance\n", 27, "PId", 21, "State", "Signals");
}

// A signal's name as listings show it: a continuous signal with its
// priority.
static void xPrintSignalName(xSignalNode S, int Width) {
  char Name[600];
  // A continuous signal is known by the address of its shared name node. The texts are cut to the
  // buffer if too long, and a Width of 0 prints without padding.
  if (S->NameNode == &xContSigIdRec)
    snprintf(Name, sizeof Name, "%s Prio %d", S->NameNode->Id.Name, S->Prio);
  else
    snprintf(Name, sizeof Name, "%s", S->NameNode->Id.Name);
  xPrintf("%-*s", Width, Name);
}

// Writes one table line, then as needed lines for the qualifier, the active service and the active
// procedure. Prefix goes before the added lines only: the ready queue listing has already printed
// its entry number before the first, and passes six blanks to line up the rest.
void WriteProcessInfo(xPrsNode P, const char *Prefix) {
  char State[600];
  // With services the state belongs to each service, so the process column has a dash and the
  // active service gets a line of its own below.
  if (P->SrvList != nullptr)
    strcpy(State, "-");
  else
    snprintf(State, sizeof State, "%s%s", xProcessStateText(P),
             P->InTransition || P->ActivePrd != nullptr ? "*" : "");
  xPrintf("%-*s %-*s%-9d", 27, xWri_SDL_PId_No_Qua(&P->Self), 21, State, SignalsInPort(P));
  if (P->Signal == nullptr)
    xPrintString("-");
  else
    xPrintSignalName(P->Signal, 0);
  xPrintString("\n");
  if (xNeedsQualifier(&P->NameNode->Id))
    xPrintf("%s   %s\n", Prefix, xGetQualifier(&P->NameNode->Id, P->BlockInstNumber - 1));
  if (P->SrvList == nullptr) {
    if (P->ActivePrd != nullptr)
      xPrintf("%s   %-*s %s%c\n", Prefix, 24, xPrdInstance(P->ActivePrd),
              xStateText(xGetState(P, P->ActivePrd, P->ActivePrd->NameNode->StateList,
                                   P->ActivePrd->State)),
              P->InTransition ? '*' : ' ');
    return;
  }
  xSrvNode Srv = P->ActiveSrv;
  if (Srv == nullptr) return;
  snprintf(State, sizeof State, "%s%s",
           xStateText(xGetState(P, nullptr, Srv->NameNode->StateList, Srv->State)),
           Srv->InTransition || Srv->ActivePrd != nullptr ? "*" : "");
  xPrintf("%s   %-*s %s\n", Prefix, 24, Srv->NameNode->Id.Name, State);
  if (Srv->ActivePrd != nullptr)
    xPrintf("%s     %-*s %s%c\n", Prefix, 24, xPrdInstance(Srv->ActivePrd),
            xStateText(xGetState(P, Srv->ActivePrd, Srv->ActivePrd->NameNode->StateList,
                                 Srv->ActivePrd->State)),
            Srv->InTransition ? '*' : ' ');
}

static void xListInstancesOf(xIdNode Node) {
  auto *Prs = xDesc<xPrsIdStruct>(Node);
  if (Prs->ActivePrsList == nullptr) return;
  // Follows NextPrs, the links of the instance list. Suc links the ready queue and would miss
  // instances that are not ready.
  for (xPrsNode P = *Prs->ActivePrsList; P != nullptr; P = P->NextPrs) WriteProcessInfo(P, "");
}

void xListAllPId(xIdNode Node) {
  // Two passes, so that the processes directly in a unit come before those in nested units. The
  // second enters children of every kind, and a unit without children ends the recursion.
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc)
    if (C->EC == xProcessEC) xListInstancesOf(C);
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc) xListAllPId(C);
}

void xCmdListReadyQueue() {
  if (xReadyEmpty()) {
    xPrintString("The ready queue is empty\n");
    return;
  }
  xPrintString("Entry ");
  xWriteProcessHeading();
  int N = 1;
  for (xPrsNode P = xSysD.ReadyQueue->Suc; P != xSysD.ReadyQueue; P = P->Suc) {
    // Six columns, the width of the "Entry " heading and of the blanks passed as prefix.
    xPrintf("%-6d", N++);
    WriteProcessInfo(P, "      ");
  }
}

void xCmdListProcess() {
  int Nothing = 0;
  xIdNode Node = xGetIdNodeInECSet("Process name : ", xECBit(xProcessEC), &xSymbolTableIdRec.Id,
                                   &Nothing, 1, nullptr);
  if (Node == nullptr) {
    // A null node has two meanings: with Nothing set the whole system is listed, otherwise the
    // command ends without output.
    if (!Nothing) return;
    xIdNode System = xGetSystemIdNode(nullptr);
    xWriteProcessHeading();
    if (System != nullptr) xListAllPId(System);
    return;
  }
  auto *Prs = xDesc<xPrsIdStruct>(Node);
  // ActivePrsList points to the list head, so a missing head and an empty list are tested
  // separately, in that order.
  if (Prs->ActivePrsList == nullptr || *Prs->ActivePrsList == nullptr) {
    xPrintString("No active instance\n");
    return;
  }
  xWriteProcessHeading();
  xListInstancesOf(Node);
}

void xCmdListInputPort() {
  if (xNoScope()) return;
  xPrsNode P = xMonD.ScopeInstance;
  xPrintf("Input port of %s\n", xWri_SDL_PId(&P->Self));
  int N = 0;
  for (xSignalNode S = P->InputPort.Suc; S != &P->InputPort; S = S->Suc) {
    if (S->NameNode->Id.EC == xStartupSignalEC) continue;
    // The heading waits for the first signal shown, so a port holding only the start-up signal
    // gives just the empty message. N is raised here and is therefore already 1 for the first
    // entry.
    if (N++ == 0) xPrintf("%-8s%-*sSender\n", "Entry", 21, "Signal name");
    // The star marks the signal that the instance currently holds in P->Signal.
    xPrintf("%c%-7d", S == P->Signal ? '*' : ' ', N);
    xPrintSignalName(S, 21);
    xPrintf("%s\n", xWri_SDL_PId(&S->Sender));
  }
  if (N == 0) xPrintString("The input port is empty\n");
}

void xCmdListTimer() {
  if (xTimersEmpty()) {
    xPrintString("The timer queue is empty\n");
    return;
  }
  xPrintf("%-8s%-*s%-*sTime\n", "Entry", 21, "Timer name", 26, "PId");
  int N = 1;
  for (xSignalNode T = xFirstTimer(); T != xSysD.TimerQueue; T = T->Suc) {
    xPrintf("%-8d%-*s%-*s", N++, 21, T->NameNode->Id.Name, 26, xWri_SDL_PId(&T->Receiver));
    xPrintf("%s\n", xWriteSDL_Time(&xTimer(T)->TimerTime, 4));
  }
}

void xCmdExaminePId() {
  if (xNoScope()) return;
  xPrsNode P = xMonD.ScopeInstance;
  xPrsIdNode Type = P->NameNode->Super;
  if (Type != nullptr) {
    xPrintf("Instance of process type : %s\n", Type->Id.Name);
    for (xPrsIdNode T = Type->Super; T != nullptr; T = T->Super)
      xPrintf("Which inherits type      : %s\n", T->Id.Name);
    xPrintString("\n");
  }
  xPrintf("Parent    : %s\n", xWri_SDL_PId(&P->Parent));
  xPrintf("Offspring : %s\n", xWri_SDL_PId(&P->Offspring));
  xPrintf("Sender    : %s\n\n", xWri_SDL_PId(&P->Sender));
  if (P->SrvList == nullptr) {
    xPrintProcessStack(P);
    return;
  }
  // Goes through all services of the instance, not only the active one, each with its own
  // procedure stack indented below it.
  for (xSrvNode Srv = P->SrvList; Srv != nullptr; Srv = Srv->NextSrv) {
    xPrintf("Service %-*s in state %s%c\n", 27, Srv->NameNode->Id.Name,
            xStateText(xGetState(P, nullptr, Srv->NameNode->StateList, Srv->State)),
            Srv->InTransition || Srv->ActivePrd != nullptr ? '*' : ' ');
    xPrintFrames(P, Srv->ActivePrd, Srv->InTransition != 0, "  ");
  }
}

// Null stands for an empty port as well as for a number that was not read, so callers just stop on
// it. The message for the empty port is already printed.
xSignalNode xReadInputPortEntry(xPrsNode P) {
  int Count = SignalsInPort(P);
  if (Count == 0) {
    xPrintString("The input port is empty\n");
    return nullptr;
  }
  int N;
  if (!xReadEntryNumber("Input port entry : ", &N, Count)) return nullptr;
  return xInputPortEntry(P, N);
}

void xCmdExamineSignalInstance() {
  if (xNoScope()) return;
  xSignalNode S = xReadInputPortEntry(xMonD.ScopeInstance);
  if (S == nullptr) return;
  // Leaves before the parameters are written: for a continuous signal only the priority is shown.
  if (S->NameNode == &xContSigIdRec) {
    xPrintf("Continuous signal, priority %d\n", S->Prio);
    return;
  }
  xPrintf("Signal name : %s\n", S->NameNode->Id.Name);
  xWriteSignalParameters(S, "");
}

void xCmdExamineTimerInstance() {
  if (xTimersEmpty()) {
    xPrintString("The timer queue is empty\n");
    return;
  }
  // The queue keeps no length here, so the timers are counted first to give the prompt its upper
  // bound.
  int Count = 0;
  for (xSignalNode T = xFirstTimer(); T != xSysD.TimerQueue; T = T->Suc) ++Count;
  int N;
  if (!xReadEntryNumber("Timer queue entry : ", &N, Count)) return;
  // Entry 1 is the first timer, so the walk takes N - 1 steps: entry 3 moves on twice. The bound
  // on N keeps it from reaching the queue head.
  xSignalNode T = xFirstTimer();
  while (--N > 0) T = T->Suc;
  xPrintf("Timer name : %s\n", T->NameNode->Id.Name);
  xWriteSignalParameters(T, "");
}
