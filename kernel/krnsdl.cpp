// The symbol tree, the kernel's own descriptors, the notes of where the
// running units are, start-up and the main loop.
#include "kernel/krnsdl.h"

#include <chrono>
#include <climits>
#include <cstring>

#include "kernel/envlink.h"
#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krntime.h"
#include "kernel/hooks.h"
#include "kernel/quiet.h"
#include "kernel/settings.h"
#include "kernel/units.h"

xSystemData xSysD;

const char *const xEntityString[30] = {"Remote variable",
                                       "Remote procedure",
                                       "Signalroute",
                                       "State",
                                       "Timer",
                                       "Formal parameter",
                                       "Literal",
                                       "Variable",
                                       "Substructure",
                                       "Package",
                                       "Procedure",
                                       "Operator",
                                       "Process",
                                       "Process type",
                                       "Gate",
                                       "Signal",
                                       "Signal parameter",
                                       "Startup signal",
                                       "RPC signal",
                                       "Type",
                                       "Type",
                                       "System",
                                       "System type",
                                       "Block",
                                       "Block type",
                                       "Channel",
                                       "Service",
                                       "Service type",
                                       "Synthesized variable",
                                       ""};

// ---------------------------------------------------------------------------
// Kernel-owned descriptors.

xSystemIdStruct xSymbolTableIdRec = {.Id = {.EC = xSystemEC, .Name = "SymbolTableRoot"}};

static xPrsNode yEnvActive = nullptr;
static xPrsNode yEnvAvail = nullptr;

// The environment: at most one instance, never scheduled (no activity
// function); its connections come from the system's table at start-up.
xPrsIdStruct yEnvR_env = {.Id = {.EC = xProcessEC, .Parent = &xSymbolTableIdRec.Id, .Name = "env"},
                          .MaxNoOfInst = 1,
                          .NoOfStaticInst = 1,
                          .ActivePrsList = &yEnvActive,
                          .VarSize = sizeof(xPrsStruct),
                          .AvailPrsList = &yEnvAvail};

static xSignalNode ySigAvail_Env = nullptr;
xSignalIdStruct ySigR_Env = {.Id = {.EC = xStartupSignalEC, .Parent = &yEnvR_env.Id, .Name = "env"},
                             .SigSize = sizeof(xSignalStruct),
                             .AvailSignalList = &ySigAvail_Env};

xStateIdStruct xStartStateIdRec = {.Id = {.EC = xStateEC, .Name = "start state"},
                                   .StateNumber = START_STATE};
xStateIdStruct ErrorStateId = {.Id = {.EC = xStateEC, .Name = "decision error state"},
                               .StateNumber = ERROR_STATE};
xStateIdStruct xRPCWaitStateIdRec = {.Id = {.EC = xStateEC, .Name = "pWAIT_rpc"},
                                     .StateNumber = RPC_WAIT_STATE};
xSignalIdStruct xContSigIdRec = {.Id = {.EC = xSignalEC, .Name = "cont signal"},
                                 .SigSize = sizeof(xSignalStruct)};
xSignalIdStruct xNoneSigIdRec = {.Id = {.EC = xSignalEC, .Name = "NONE"},
                                 .SigSize = sizeof(xSignalStruct)};
xPrsIdStruct xNullIdRec = {.Id = {.EC = xProcessEC, .Name = "null"}};

// ---------------------------------------------------------------------------
// Symbol tree.

static void xResetCounters(int32_t *Counters, int N) {
  if (Counters == nullptr) return;
  for (int I = 0; I < N; ++I) Counters[I] = 0;
}

uint32_t xSymbolTreeGeneration = 0;

constinit xUnitLayerCalls xUnitLayer = {};

namespace {
void xPrepareInserted(xIdNode Unit) {
  if (xUnitLayer.PrepareUnit != nullptr) xUnitLayer.PrepareUnit(Unit);
}
} // namespace

void xInsertIdNode(xIdNode Node) {
  ++xSymbolTreeGeneration;
  Node->First = nullptr;
  Node->Suc = nullptr;
  if (Node->Parent != nullptr) {
    xIdNode *Link = &Node->Parent->First;
    while (*Link != nullptr) Link = &(*Link)->Suc;
    *Link = Node;
  }
  switch (Node->EC) {
    case xStateEC: {
      auto *S = xDesc<xStateIdStruct>(Node);
      int Signals = 0;
      if (Node->Parent != nullptr) {
        switch (Node->Parent->EC) {
          case xProcessEC:
          case xProcessTypeEC:
            Signals = xDesc<xPrsIdStruct>(Node->Parent)->SignalSetLength;
            break;
          case xProcedureEC:
          case xOperatorEC:
            Signals = xDesc<xPrdIdStruct>(Node->Parent)->SignalSetLength;
            break;
          case xServiceEC:
          case xServiceTypeEC:
            Signals = xDesc<xSrvIdStruct>(Node->Parent)->SignalSetLength;
            break;
          default:
            break;
        }
      }
      xResetCounters(S->CoverageArray, Signals + 1);
      break;
    }
    case xProcedureEC:
    case xOperatorEC: {
      auto *P = xDesc<xPrdIdStruct>(Node);
      xPrepareInserted(Node);
      xResetCounters(P->CoverageArray, P->MaxSymbolNumber + 1);
      break;
    }
    case xProcessTypeEC:
    case xProcessEC: {
      auto *P = xDesc<xPrsIdStruct>(Node);
      xPrepareInserted(Node);
      if (Node->EC == xProcessTypeEC || P->Super == nullptr) {
        xResetCounters(P->CoverageArray, P->MaxSymbolNumber + 1);
        P->NoOfStartTransitions = 0;
        P->MaxQueueLength = 0;
      }
      if (Node->EC == xProcessEC) P->NextNr = 1;
      break;
    }
    case xServiceTypeEC:
    case xServiceEC: {
      auto *S = xDesc<xSrvIdStruct>(Node);
      xPrepareInserted(Node);
      if (Node->EC == xServiceTypeEC || S->Super == nullptr) {
        xResetCounters(S->CoverageArray, S->MaxSymbolNumber + 1);
        S->NoOfStartTransitions = 0;
      }
      break;
    }
    default:
      break;
  }
}

// The signal of kind Prefix ("pCALL_", "pREPLY_") of a remote procedure:
// the remote-procedure signal declared beside it under that name.
static xSignalIdNode xSignalOfRemotePrd(xRemotePrdIdNode Prd, const char *Prefix) {
  xIdNode Scope = Prd->Id.Parent;
  const size_t Length = strlen(Prefix);
  for (xIdNode N = Scope != nullptr ? Scope->First : nullptr; N != nullptr; N = N->Suc) {
    if (N->EC != xRPCSignalEC || N->Name == nullptr || strncmp(N->Name, Prefix, Length) != 0)
      continue;
    if (strcmp(N->Name + Length, Prd->Id.Name) == 0) return xDesc<xSignalIdStruct>(N);
  }
  return nullptr;
}

void xInsertExportedPrd(xRemotePrdListStruct *Cell, xRemotePrdIdNode Prd) {
  Cell->Next = Prd->RemoteList;
  Prd->RemoteList = Cell;
  if (Prd->Call == nullptr) Prd->Call = xSignalOfRemotePrd(Prd, "pCALL_");
  if (Prd->Reply == nullptr) Prd->Reply = xSignalOfRemotePrd(Prd, "pREPLY_");
  if (Prd->Call != nullptr) Prd->Call->RemotePrd = Prd;
  if (Prd->Reply != nullptr) Prd->Reply->RemotePrd = Prd;
}

void xInsertExportedVar(xRemoteVarListStruct *Cell, xRemoteVarIdNode Var) {
  Cell->Next = Var->RemoteList;
  Var->RemoteList = Cell;
}

bool xInList(const void *Element, xIdNode *List) {
  if (List == nullptr) return false;
  for (; *List != nullptr; ++List)
    if (*List == Element) return true;
  return false;
}

bool xInSignalList(xSignalIdNode Signal, xSignalIdNode *List) {
  if (List == nullptr) return false;
  for (; *List != nullptr; ++List)
    if (*List == Signal) return true;
  return false;
}

// ---------------------------------------------------------------------------
// Notes of where the running units are.

const char xSymbolNoted[] = " ";

const char *xNoteText(const xSymbolNote &Note) {
  if (Note.Restart == -1) return static_cast<const char *>(Note.Where);
  if (xUnitLayer.SymbolRefText == nullptr) return " ";
  xIdNode Unit = static_cast<xIdNode>(const_cast<void *>(Note.Where));
  return xUnitLayer.SymbolRefText(
      Unit, Note.Restart >= 0 ? Note.Restart % xStatementStride : -2 - Note.Restart);
}

const char *xCurrentSymbolRef() {
  if (xSysD.CurrentSymbolRef != xSymbolNoted) return xSysD.CurrentSymbolRef;
  return xNoteText(xSysD.SymbolNow);
}

void xResetSymbolNotes() {
  xSysD.SymbolNow = xSymbolNote{" ", -1};
  xSysD.SymbolBefore = xSymbolNote{"", -1};
  xSysD.SymbolLine = xSymbolNote{nullptr, -1};
  xSysD.SymbolBetween = 0;
  xSysD.CurrentSymbolNumber = 0;
  xSysD.CurrentSymbolRef = xSymbolNoted;
}

// ---------------------------------------------------------------------------
// Queues (the ready queue and the check list are kept by krnsdl.h's
// inline helpers).

int xNoOfActivePrs(xPrsIdNode Prs, int BlockInstNumber) {
  int N = 0;
  for (xPrsNode P = *Prs->ActivePrsList; P != nullptr; P = P->NextPrs)
    if (P->BlockInstNumber == BlockInstNumber) ++N;
  return N;
}

xPrsNode xFindInst(xPrsIdNode Prs, const SDL_PId *Sender) {
  if (Prs->BlockInstKey != nullptr && Sender != nullptr && xPIdIsLocal(*Sender) &&
      Sender->LocalPId->PrsP != nullptr) {
    xPrsNode S = Sender->LocalPId->PrsP;
    if (S->NameNode != nullptr && S->NameNode->BlockInstKey == Prs->BlockInstKey) {
      for (xPrsNode P = *Prs->ActivePrsList; P != nullptr; P = P->NextPrs)
        if (P->BlockInstNumber == S->BlockInstNumber) return P;
      return nullptr;
    }
  }
  return *Prs->ActivePrsList;
}

xIdNode xSuperOf(xIdNode N) {
  switch (N->EC) {
    case xSystemEC:
      return xDesc<xSystemIdStruct>(N)->SystemType;
    case xBlockEC:
    case xBlockTypeEC:
      return xDesc<xBlockIdStruct>(N)->Super;
    case xProcessEC:
    case xProcessTypeEC:
      return xNode(xDesc<xPrsIdStruct>(N)->Super);
    case xServiceEC:
    case xServiceTypeEC:
      return xNode(xDesc<xSrvIdStruct>(N)->Super);
    case xProcedureEC:
    case xOperatorEC:
      return xNode(xDesc<xPrdIdStruct>(N)->Super);
    default:
      return nullptr;
  }
}

template <class D, class F>
static D *xTypeOfBodyIn(D *Unit, F Body, F D::*Field) {
  D *T = Unit;
  while (T->*Field != Body && T->Super != nullptr) T = T->Super;
  if (T->*Field != Body) return Unit;
  while (T->Super != nullptr && T->Super->*Field == Body) T = T->Super;
  return T;
}
xPrsIdNode xTypeOfBodySearch(xPrsIdNode Unit, xPAD Body) {
  return xTypeOfBodyIn(Unit, Body, &xPrsIdStruct::PAD_Function);
}
xSrvIdNode xTypeOfBodySearch(xSrvIdNode Unit, xPAD Body) {
  return xTypeOfBodyIn(Unit, Body, &xSrvIdStruct::PAD_Function);
}
xPrdIdNode xTypeOfBodySearch(xPrdIdNode Unit, xPRD Body) {
  return xTypeOfBodyIn(Unit, Body, &xPrdIdStruct::Assoc_Function);
}

xIdNode xContentsInstNode(xIdNode Node, xIdNode Container) {
  for (xIdNode Candidate = Node; Candidate != nullptr; Candidate = Candidate->Parent) {
    for (xIdNode T = Candidate; T != nullptr; T = xSuperOf(T))
      if (T == Container) return Candidate;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Start-up and the main loop.

void xInitEnvironment() {
  xSysD.ErrorState = &ErrorStateId;
  xSysD.EnvProcess = &yEnvR_env;
  yEnvR_env.ToId = xEnvConnections;
  xInsertIdNode(&yEnvR_env.Id);
  SDL_PId Parent = xSysD.NullPId;
  xSysD.EnvPId = xGetPId(&yEnvR_env, &Parent);
  xPrsNode Env = xSysD.EnvPId.LocalPId->PrsP;
  Env->BlockInstNumber = 1;
  Env->Self = xSysD.EnvPId;
  yEnvActive = Env;
  xInsertIdNode(&ySigR_Env.Id);
}

void xMainInit(int argc, char **argv) {
  // 1. Broker link or stand-alone operation, as the arguments say.
  xHookConnect(argc, argv);
  // The environment link opens right after the broker (it ends the program
  // itself when it cannot).
  if (const xEnvLinkStruct *Link = xEnvLink()) Link->Init();
  // 2. Counters and the monitor's stepping fields.
  xSysD.EnvChannelCount = 0;
  xSysD.ChartSuppress = 0;
  xHookInitMonitor();
  // 3. Constants.
  xSysD.MaxInteger = INT32_MAX;
  xSysD.MaxTime = SDL_Time{INT32_MAX, 0};
  xSysD.NullPId = SDL_PId{0, 0, nullptr};
  xSysD.NoReceiver = SDL_PId{-1, 0, nullptr};
  // 4. Queues.
  xSysD.ReadyQueue = static_cast<xPrsNode>(xAlloc(sizeof(xPrsStruct)));
  xInitSentinel(xSysD.ReadyQueue);
  xSysD.CheckList = static_cast<xPrsNode>(xAlloc(sizeof(xPrsStruct)));
  xInitSentinel(xSysD.CheckList);
  auto *TimerSentinel = static_cast<xTimerNode>(xAlloc(sizeof(xTimerStruct)));
  TimerSentinel->TimerTime = xSysD.MaxTime;
  xSysD.TimerQueue = &TimerSentinel->Sig;
  xInitSentinel(xSysD.TimerQueue);
  xSysD.FreeSignalList = nullptr;
  xSysD.FreeTimerList = nullptr;
  // 5. Time.
  xSysD.Now = SDL_Duration_Lit(0, 0);
  xStartClock();
  // 6. Monitor input and output.
  xInitReadAndWrite();
  // 7, 8. The environment and the predefined sorts, unless the system
  // initialiser builds them; 9. the system with its initial instances.
  if (xKernelConfig.StartUp == xStartUpOrder::KernelBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit();
  // 10. The monitor stops before the first transition.
  xHookSystemReady();
  // 11. Prune the connection graph.
  xOptPartition();
}

// Time of the first timer in the queue (MaxTime when it is empty).
static SDL_Time xFirstTimerTime() { return xTimer(xSysD.TimerQueue->Suc)->TimerTime; }

void xSchedulerStep(SDL_Time MonitorTime) {
  xPrsNode Ready = xSysD.ReadyQueue;
  // Only the simulated clock jumps to the next event; the others move by
  // themselves.
  if (Ready->Suc == Ready && xKernelConfig.Clock == xClockKind::Simulated) {
    SDL_Time First = xFirstTimerTime();
    if (xLT_SDL_Time(xSysD.Now, First) && xLT_SDL_Time(xSysD.Now, MonitorTime)) {
      SDL_Time T = xLT_SDL_Time(First, MonitorTime) ? First : MonitorTime;
      if (xLT_SDL_Time(T, xSysD.MaxTime)) xSysD.Now = T;
    }
  }
  bool Noted = false;
  if (xSysD.TimerQueue->Suc != xSysD.TimerQueue && xLE_SDL_Time(xFirstTimerTime(), SDL_Now())) {
    // Proceeding to the next timer, the monitor stops before a due timer
    // of a clock that moves by itself; it is output in the next step.
    if (xKernelConfig.Clock == xClockKind::Simulated || !xHookHoldDueTimer())
      SDL_OutputTimerSignal(xSysD.TimerQueue->Suc);
  } else if (Ready->Suc != Ready) {
    xPrsNode P = Ready->Suc;
    xSignalNode S = P->Signal;
    if (S != nullptr && S->Pre != nullptr) {
      xReportTransition(P);
      xRemoveFromQueue(S);
    }
    if (S != nullptr) P->Sender = S->Sender;
    xSysD.Running = P;
    ++xSysD.RunSerial;
    xSysD.EndNoted = nullptr;
    P->RestartPAD(P);
    Noted = xSysD.EndNoted == P;
    xSysD.Running = nullptr;
  }
  xPrsNode List = xSysD.CheckList, First = List->Suc;
  if (First == List) return;
  if (First->Suc == List && xFindsNothingInOwnState(First)) {
    // The pass over a list of one instance that finds nothing, at once; the
    // note it makes is there already when the transition's nextstate made
    // it last.
    First->InTransition = 0;
    if (!Noted) xReportReadyChanged();
    return;
  }
  xCheckCheckList();
}

bool xIdle(SDL_Time MonitorTime) {
  return xSysD.ReadyQueue->Suc == xSysD.ReadyQueue && xSysD.TimerQueue->Suc == xSysD.TimerQueue &&
         xSysD.CheckList->Suc == xSysD.CheckList && !xLT_SDL_Time(MonitorTime, xSysD.MaxTime);
}

// Whether this pass reads the environment link. A read that finds the pipe
// empty costs a system call, and one call through a model takes a few
// hundred steps: the link is read in every pass that finds nothing ready
// (which is where input can next make a difference, and always before the
// loop waits), and while instances are ready once a millisecond of running
// time at most, so that a model kept busy still takes its input in.
static bool xEnvLinkDue() {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point LastRead;
  if (xSysD.ReadyQueue->Suc != xSysD.ReadyQueue) {
    const Clock::time_point Now = Clock::now();
    if (Now - LastRead < std::chrono::milliseconds(1)) return false;
    LastRead = Now;
    return true;
  }
  LastRead = Clock::now();
  return true;
}

// The main loop of a clock that moves by itself. A pass: the environment
// link (while polled, and due), the broker and the monitor, then the wait
// for the next timer or the monitor's next time when nothing is ready (with
// running seconds at most a second; without either only input ends it),
// then one step.
[[noreturn]] static void xRealTimeLoop() {
  for (;;) {
    if (xEnvLinkPolling() && xEnvLinkDue()) xEnvLink()->Poll();
    xHookBetweenSteps();
    SDL_Time MonitorTime = xHookNextStopTime();
    // Instances waiting on the check list change only when something else
    // happens: they do not keep the loop from waiting.
    if (xSysD.ReadyQueue->Suc == xSysD.ReadyQueue) {
      SDL_Time First = xFirstTimerTime();
      SDL_Time Now = SDL_Now();
      if (xLT_SDL_Time(Now, First) && xLT_SDL_Time(Now, MonitorTime)) {
        // The monitor may have stopped and resumed the run since the link
        // was read above: the link is read again right before the wait, so
        // that what came meanwhile is taken and a front end learns at once
        // that the resumed run has nothing to do. What it sets off (an
        // instance made ready, or a report that stops the run) is looked at
        // by the monitor before the loop waits or steps.
        if (xEnvLinkPolling()) {
          xEnvLink()->Poll();
          if (xSysD.ReadyQueue->Suc != xSysD.ReadyQueue || xSysD.ErrorPending) continue;
        }
        SDL_Time Until = xLT_SDL_Time(First, MonitorTime) ? First : MonitorTime;
        if (xKernelConfig.Clock == xClockKind::RunningSeconds) {
          SDL_Time Second = xPlus_SDL_Duration(Now, SDL_Duration_Lit(1, 0));
          if (xLT_SDL_Time(Second, Until)) Until = Second;
        }
        xWaitDeadline Deadline(Until);
        xHookIdle();
      }
    }
    xSchedulerStep(MonitorTime);
  }
}

void xMainLoop() {
  xReportReadyChanged();
  if (xKernelConfig.Clock != xClockKind::Simulated) xRealTimeLoop();
  for (;;) {
    xHookBetweenSteps();
    SDL_Time MonitorTime = xHookNextStopTime();
    // The monitor has had its say on the state as it is (it stops when a
    // run has nothing left to do); a step would do nothing.
    if (xIdle(MonitorTime))
      xHookIdle();
    else
      xSchedulerStep(MonitorTime);
  }
}
