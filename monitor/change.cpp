// Changing the system from the monitor: sending signals, spontaneous
// transitions, creating and stopping instances, forcing a state, setting
// and resetting timers, and editing input ports and the ready queue. Every
// change goes through the kernel's own SDL actions, with the textual trace
// suppressed while the monitor performs them.
#include <cstdio>

#include "kernel/krnio.h"
#include "kernel/krnpid.h"
#include "kernel/krnsdl.h"
#include "monitor/monitor.h"
#include "kernel/notation/scanner.h"

// Set by SDL_Output: whether the last signal reached an input port.

namespace {

// The kinds of name xReadSignal accepts. A timer can be sent like an ordinary signal, and a remote
// procedure is accepted because xReadSignal replaces it with its call signal.
constexpr uint32_t xSignalMask =
    xECBit(xSignalEC) | xECBit(xTimerEC) | xECBit(xRPCSignalEC) | xECBit(xRemoteProcedureEC);

// Runs a kernel action as the monitor's own: not traced, and (for the
// output commands) without the path check.
struct xMonitorAction {
  // Remembers the constructor's choice, so that the destructor clears the path flag only when this
  // object set it.
  bool NoPath;
  explicit xMonitorAction(bool WithoutPath) : NoPath(WithoutPath) {
    // Trace suppression is a count, so actions may nest and tracing resumes when the outermost one
    // ends. MonitorOutputNoPath is a plain flag: an inner action built with true would clear it
    // for an outer one, so do not nest those.
    xSysD.TraceSuppress++;
    if (NoPath) xSysD.MonitorOutputNoPath = 1;
  }
  ~xMonitorAction() {
    if (NoPath) xSysD.MonitorOutputNoPath = 0;
    xSysD.TraceSuppress--;
  }
  // Copying is ruled out because a copy's destructor would lower the suppression count a second
  // time.
  xMonitorAction(const xMonitorAction &) = delete;
  xMonitorAction &operator=(const xMonitorAction &) = delete;
};

// The environment as a process instance. Outputs made on behalf of the environment take their
// sender from its Self.
xPrsNode xEnvInstance() { return xSysD.EnvPId.LocalPId->PrsP; }

// Reads a signal name and its parameters into a new record; false after
// releasing the record.
bool xReadSignal(xSignalIdNode *Sig, xSignalNode *S, xIdNode SendingProcess) {
  int Nothing = 0;
  *S = nullptr;
  // SendingProcess is the process the signal is to come from, or null when the user will name any
  // sender later. On every path that returns false the caller has no record left to release.
  xIdNode Node = xGetIdNodeInECSet("Signal name : ", xSignalMask, &xSymbolTableIdRec.Id, &Nothing,
                                   0, SendingProcess);
  if (Node == nullptr) return false;
  // A remote procedure stands for its call signal, the descriptor after it.
  if (Node->EC == xRemoteProcedureEC) Node = Node->Suc;
  if (Node == nullptr) return false;
  *Sig = xDesc<xSignalIdStruct>(Node);
  if (!xReadSignalParameters(*Sig, S, xSysD.NullPId)) {
    xReleaseSignal(S);
    return false;
  }
  return true;
}

// The record itself may be gone after the output: the descriptor names it.
void xReportOutput(xSignalIdNode Sig, const SDL_PId &Receiver, const SDL_PId &Sender, bool Queued,
                   bool ReportDiscard) {
  // The name comes from the descriptor and the two PIds are the caller's copies, so nothing here
  // reads the signal record after the kernel has had it.
  const char *Name = Sig->Id.Name;
  if (Queued || ReportDiscard) {
    xPrintf("Signal %s", Name);
    xPrintf(" was sent to %s", xWri_SDL_PId(const_cast<SDL_PId *>(&Receiver)));
    xPrintf(" from %s\n", xWri_SDL_PId(const_cast<SDL_PId *>(&Sender)));
  }
  // A signal that was not queued gets this line even when ReportDiscard is false. With
  // ReportDiscard true both texts appear, first the sending and then the null transition.
  if (!Queued) xPrintf("Signal %s caused an immediate null-transition\n", Name);
}

// Reads an instance, or the keyword null (for which Null is set).
xPrsNode xReadInstanceOrNull(const char *Prompt, bool *Null) {
  xIdNode Node = nullptr;
  // Two different outcomes give a null P: the keyword null, recognised by Node pointing at
  // xNullIdRec, and a failed or abandoned read. Callers must test Null to tell them apart, and
  // give up on the second.
  xPrsNode P = xReadProcess(Prompt, &Node, nullptr);
  *Null = P == nullptr && Node == &xNullIdRec.Id;
  return P;
}

// The state that governs a context, walking from it to its super states.
bool xHasSpontaneousTransition(xStateIdNode S) {
  // A spontaneous transition declared in a super state also counts for the states that inherit
  // from it, so the walk ends only when the chain does.
  for (; S != nullptr; S = S->SuperState)
    if (S->StateProperties & xStateHasSpontaneous) return true;
  return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Outputs.

void xOutputTo(int CommandNumber) {
  // Command 25 sends from an instance the user names, or from the NULL PId, and needs no path. Any
  // other number sends from the environment, and the signal must then have a path to the receiver.
  // Until SDL_Output takes the record, each early return has to release it.
  bool Internal = CommandNumber == 25;
  xSignalIdNode Sig;
  xSignalNode S;
  if (!xReadSignal(&Sig, &S, Internal ? nullptr : &xSysD.EnvProcess->Id)) return;
  xIdNode Node = nullptr;
  xPrsNode To = xReadProcess("To Process : ", &Node, nullptr);
  if (To == nullptr) {
    xReleaseSignal(&S);
    return;
  }
  S->Receiver = To->Self;
  if (Internal) {
    // With no path check, the receiver's signal set is what keeps out a signal that the process
    // does not declare as input.
    if (!xInSignalList(Sig, To->NameNode->SignalSet)) {
      xPrintf("Signal %s", Sig->Id.Name);
      xPrintf(" is not in valid input signal set of process %s\n", To->NameNode->Id.Name);
      xReleaseSignal(&S);
      return;
    }
    bool Null;
    xPrsNode From = xReadInstanceOrNull("From Process : ", &Null);
    if (From == nullptr && !Null) {
      xReleaseSignal(&S);
      return;
    }
    S->Sender = Null ? xSysD.NullPId : From->Self;
  } else {
    xIdNode Path[xMaxPathLength];
    int Length = 0;
    // Only a result of exactly 1 is accepted as a path; the path found and its length are not used
    // afterwards.
    if (xIsPath(Sig, &xSysD.EnvProcess->Id, &To->NameNode->Id, nullptr, Path, &Length) != 1) {
      xPrintString("No path to receiver\n");
      xReleaseSignal(&S);
      return;
    }
    S->Sender = xEnvInstance()->Self;
  }
  // The PIds are copied out now because S belongs to the kernel once SDL_Output has it, while the
  // report still needs both.
  SDL_PId Receiver = S->Receiver;
  SDL_PId Sender = S->Sender;
  {
    // The path check is switched off for the internal variant alone. The environment variant
    // leaves it on in the kernel, in addition to the test above. The enclosing block ends the
    // suppression before the result is reported.
    xMonitorAction Action(Internal);
    SDL_Output(S, nullptr);
  }
  bool Queued = xLastOutputWasQueued();
  xReportOutput(Sig, Receiver, Sender, Queued, false);
  if (Queued) xChangeScope(To);
}

// Sends from the environment without naming a receiver: the kernel's xFindReceiver picks one,
// optionally limited to a channel or signal route. No answer at the channel prompt means any
// route, whereas a null Channel without Nothing set is a failed read and cancels the command.
void xOutputVia() {
  xSignalIdNode Sig;
  xSignalNode S;
  if (!xReadSignal(&Sig, &S, &xSysD.EnvProcess->Id)) return;
  int Nothing = 0;
  xIdNode Channel =
      xGetIdNodeInECSet("Channel name : ", xECBit(xChannelEC) | xECBit(xSignalrouteEC),
                        &xSymbolTableIdRec.Id, &Nothing, 1, &Sig->Id);
  if (Channel == nullptr && !Nothing) {
    xReleaseSignal(&S);
    return;
  }
  // A list of one channel closed by a null pointer, the form in which both xFindReceiver and
  // SDL_Output receive it.
  xIdNode Via[2] = {nullptr, nullptr};
  if (Channel != nullptr) {
    auto *C = xDesc<xChannelIdStruct>(Channel);
    // The user may name a channel by the direction that leads to the environment. The signal
    // travels the other way, so the reverse direction is used when there is one.
    if (C->ToId != nullptr && C->ToId[0] == &xSysD.EnvProcess->Id && C->Reverse != nullptr)
      C = C->Reverse;
    Via[0] = &C->Id;
  }
  xIdNode Path[xMaxPathLength];
  int Length = 0;
  int Found = 0;
  SDL_PId Sender = xEnvInstance()->Self;
  SDL_PId Receiver =
      xFindReceiver(Sig, Sender, Channel != nullptr ? Via : nullptr, &Found, Path, &Length);
  if (!Found) {
    xPrintString("No possible receiver\n");
    xReleaseSignal(&S);
    return;
  }
  S->Receiver = Receiver;
  S->Sender = Sender;
  {
    // The receiver has already been found along the requested route, so the kernel need not check
    // the path again.
    xMonitorAction Action(true);
    SDL_Output(S, Channel != nullptr ? Via : nullptr);
  }
  bool Queued = xLastOutputWasQueued();
  xReportOutput(Sig, Receiver, Sender, Queued, true);
  // The receiver was chosen by the kernel, not read from the user, so its instance is looked up
  // only after checking that the PId is still current.
  if (Queued && xPIdIsCurrent(Receiver)) xChangeScope(Receiver.LocalPId->PrsP);
}

// Triggers a spontaneous transition by sending the predefined none signal from the instance to
// itself. This is refused unless the current state, or one of its super states, has such a
// transition.
void xOutputNone() {
  xIdNode Node = nullptr;
  xPrsNode P = xReadProcess("Process name : ", &Node, nullptr);
  if (P == nullptr) return;
  xStateIdNode State;
  if (P->SrvList != nullptr) {
    xIdNode SrvNode = nullptr;
    xSrvNode Srv = xReadService("Service : ", &SrvNode, P, nullptr);
    if (Srv == nullptr) return;
    P->ActiveSrv = Srv;
    // While a procedure is active, its state governs and not that of the service or process which
    // called it, so the state is looked up in the procedure's own table.
    xPrdNode F = Srv->ActivePrd;
    State = F != nullptr ? xGetState(P, F, F->NameNode->StateList, F->State)
                         : xGetState(P, nullptr, Srv->NameNode->StateList, Srv->State);
  } else {
    xPrdNode F = P->ActivePrd;
    State = F != nullptr ? xGetState(P, F, F->NameNode->StateList, F->State)
                         : xGetState(P, nullptr, P->NameNode->StateList, P->State);
  }
  if (!xHasSpontaneousTransition(State)) {
    xPrintString("No spontaneous transition in current state\n");
    return;
  }
  xSignalNode S = xGetSignal(&xNoneSigIdRec, P->Self, P->Self);
  {
    xMonitorAction Action(true);
    SDL_Output(S, nullptr);
  }
  bool Queued = xLastOutputWasQueued();
  xPrintf("Signal 'none' sent to %s\n", P->NameNode->Id.Name);
  if (Queued) xChangeScope(P);
}

// ---------------------------------------------------------------------------
// Instances.

void xCmdCreate() {
  // Creates an instance with a parent the user names, or null for no parent. The start-up signal
  // carries the actual parameters and, as its sender, the parent.
  int Nothing = 0;
  xIdNode Node = xGetIdNodeInECSet("Process name : ", xECBit(xProcessEC), &xSymbolTableIdRec.Id,
                                   &Nothing, 0, nullptr);
  if (Node == nullptr || Node == &xNullIdRec.Id) return;
  auto *Prs = xDesc<xPrsIdStruct>(Node);
  bool NoParent;
  xPrsNode Parent = xReadInstanceOrNull("Parent process name : ", &NoParent);
  if (Parent == nullptr && !NoParent) return;
  // The new instance goes into the parent's block instance; without a parent, block instance 1 is
  // used.
  int Block = Parent != nullptr ? Parent->BlockInstNumber : 1;
  // A maximum of -1 means no limit, so nothing is asked. Otherwise the active instances of that
  // one block instance are counted: with a maximum of 3 and 3 active, the user must confirm the
  // fourth.
  if (Prs->MaxNoOfInst != -1 && xNoOfActivePrs(Prs, Block) >= Prs->MaxNoOfInst &&
      !xVerify("Attempt to create more than the max number of concurrent instances.\n"
               "Do you still want to create the instance : ")) {
    xPrintString("No process created\n");
    return;
  }
  // The start-up signal of the super type is preferred, and the process's own is used only when
  // the super type has none.
  xSignalIdNode StartUp = xStartupSignalOf(Prs->Super != nullptr ? Prs->Super : Prs);
  if (StartUp == nullptr) StartUp = xStartupSignalOf(Prs);
  if (StartUp == nullptr) return;
  xSignalNode S;
  if (!xReadSignalParameters(StartUp, &S, xSysD.NullPId)) {
    xReleaseSignal(&S);
    return;
  }
  S->Receiver = xSysD.NullPId;
  S->Sender = Parent != nullptr ? Parent->Self : xSysD.NullPId;
  {
    xMonitorAction Action(false);
    // CreateBeyondMax is raised just around this call, since the user has already confirmed going
    // over the maximum; other creations keep the normal limit.
    xSysD.CreateBeyondMax = 1;
    SDL_Create(S, Prs, Block);
    xSysD.CreateBeyondMax = 0;
  }
  // The head of the active list is taken as the instance just created, so this must run before
  // anything else can add to the list.
  xPrsNode New = *Prs->ActivePrsList;
  xPrintf("Process instance %s created\n", xWri_SDL_PId(&New->Self));
  xChangeScope(New);
}

// The state number that governs the scope's context now.
static int xContextStateNumber(xPrsNode P, xSrvNode Srv) {
  // An active procedure holds the current state, so its number is returned ahead of that of the
  // service or process below it.
  if (Srv != nullptr) return Srv->ActivePrd != nullptr ? Srv->ActivePrd->State : Srv->State;
  return P->ActivePrd != nullptr ? P->ActivePrd->State : P->State;
}

// Forces the scope's process, service or innermost procedure into a state. Contexts in the middle
// of a transition are refused, as are services that have not started. An empty answer keeps the
// current state number, so the same state is entered again.
void xCmdNextstate() {
  if (xNoScope()) return;
  xPrsNode P = xMonD.ScopeInstance;
  xSrvNode Srv = xMonD.ScopeService;
  if (Srv == nullptr && P->InTransition) {
    xPrintString("Nextstate command on the executing process may not be used\n");
    return;
  }
  if (Srv != nullptr && Srv->InTransition) {
    xPrintString("Nextstate command on the executing service may not be used\n");
    return;
  }
  if (Srv != nullptr && Srv->State == START_STATE) {
    xPrintString("Nextstate command on service in START state may not be used\n");
    return;
  }
  xPrdNode Frame = Srv != nullptr ? Srv->ActivePrd : P->ActivePrd;
  // The unit whose states may be chosen: the active procedure if there is one, else the service,
  // else the process. Table below follows the same order, and the two must agree or the number
  // would index another unit's states.
  xIdNode Unit = Frame != nullptr ? &Frame->NameNode->Id
                 : Srv != nullptr ? &Srv->NameNode->Id
                                  : &P->NameNode->Id;
  int Nothing = 0;
  xIdNode Node = xGetIdNodeInECSet("State name : ", xECBit(xStateEC), Unit, &Nothing, 1, nullptr);
  if (Node == nullptr && !Nothing) return;
  int StateNumber = xContextStateNumber(P, Srv);
  if (Node != nullptr) {
    bool Owned = Node->Parent == Unit;
    // A process may also use the states of its direct super type, which are declared under that
    // type and not under the process itself.
    if (!Owned && (Unit->EC == xProcessEC) && P->NameNode->Super != nullptr)
      Owned = Node->Parent == &P->NameNode->Super->Id;
    if (!Owned) {
      xPrintString("Only states in active procedure/process may be used\n");
      return;
    }
    StateNumber = xDesc<xStateIdStruct>(Node)->StateNumber;
  }
  xStateIdNode *Table = Frame != nullptr ? Frame->NameNode->StateList
                        : Srv != nullptr ? Srv->NameNode->StateList
                                         : P->NameNode->StateList;
  const char *StateName = xGetState(P, Frame, Table, StateNumber)->Id.Name;
  // The continuous-signal record is taken out of the queue and released. For any other signal only
  // P->Signal is cleared, and the record itself is left where it is.
  if (P->Signal != nullptr && P->Signal->NameNode == &xContSigIdRec) {
    xSignalNode S = P->Signal;
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
  P->Signal = nullptr;
  {
    xMonitorAction Action(false);
    // SDL_NextState is given the process alone, so it serves when the scope is the process or its
    // active service. For another service the number is stored directly, in its active procedure
    // first if it has one.
    if (Srv == nullptr || Srv == P->ActiveSrv)
      SDL_NextState(P, StateNumber);
    else if (Srv->ActivePrd != nullptr)
      Srv->ActivePrd->State = StateNumber;
    else
      Srv->State = StateNumber;
  }
  if (Srv == nullptr)
    xPrintf("Nextstate %s for process %s\n", StateName, xWri_SDL_PId(&P->Self));
  else
    xPrintf("Nextstate %s for service %s in process %s\n", StateName, Srv->NameNode->Id.Name,
            xWri_SDL_PId(&P->Self));
}

// A service has not started yet (and waits for no reply).
static bool xServiceInStart(xSrvNode Srv) {
  return Srv->State == START_STATE && Srv->pREPLY_Waited_For == nullptr;
}

static bool xServiceExecuting(xSrvNode Srv) {
  // A service inside a procedure counts as executing even if the procedure is only waiting in a
  // state, so it cannot be stopped from here.
  return Srv->InTransition || Srv->ActivePrd != nullptr;
}

// Stops a process without services, one chosen service, or a process with all its services. All
// the refusals come first, so that a stop is either rejected whole or carried out.
void xCmdStop() {
  xIdNode Node = nullptr;
  xPrsNode P = xReadProcess("Process name : ", &Node, nullptr);
  if (P == nullptr) {
    xPrintString("No process\n");
    return;
  }
  xSrvNode Only = nullptr;
  if (P->SrvList == nullptr) {
    if (P->InTransition || P->ActivePrd != nullptr) {
      xPrintString("Stop command on the executing process may not be used\n");
      return;
    }
  } else {
    xIdNode SrvNode = nullptr;
    Only = xReadService("Service : ", &SrvNode, P, nullptr);
    if (Only == nullptr && SrvNode != nullptr) return; // a stopped service
    // One service still in its start state blocks the command, even when the user picked a
    // different service.
    for (xSrvNode S = P->SrvList; S != nullptr; S = S->NextSrv)
      if (xServiceInStart(S)) {
        xPrintString("Cannot stop a service if any service in the process is in start state\n");
        return;
      }
    if (Only != nullptr && xServiceExecuting(Only)) {
      xPrintString("Stop command on the executing service may not be used\n");
      return;
    }
    // Stopping the whole process needs each of its services to be idle; the first busy one is
    // named in the refusal.
    if (Only == nullptr)
      for (xSrvNode S = P->SrvList; S != nullptr; S = S->NextSrv)
        if (xServiceExecuting(S)) {
          xPrintf("Stop command on process may not be used as service %s is currently executing\n",
                  S->NameNode->Id.Name);
          return;
        }
  }
  if (Only == nullptr && P->Signal != nullptr) xRemoveFromQueue(P->Signal);
  // Compared before the stop, while P still denotes the instance.
  bool WasScope = P == xMonD.ScopeInstance;
  {
    xMonitorAction Action(false);
    if (Only != nullptr) xPrintf("Service %s in process ", Only->NameNode->Id.Name);
    // Printed ahead of SDL_Stop because the instance and its service are still there to be named.
    xPrintf("%s stopped\n", xWri_SDL_PId(&P->Self));
    if (Only != nullptr) {
      P->ActiveSrv = Only;
      SDL_Stop(P);
    } else if (P->SrvList != nullptr) {
      // The kernel stops the instance with its last service.
      while (P->SrvList != nullptr && xPIdIsCurrent(P->Self)) {
        // SDL_Stop acts on the active service, so each round makes the first remaining one active
        // before stopping it.
        P->ActiveSrv = P->SrvList;
        SDL_Stop(P);
      }
    } else {
      SDL_Stop(P);
    }
    if (WasScope) {
      xInitScope();
      xPrintScope(1);
    }
  }
}

// ---------------------------------------------------------------------------
// Timers.

// Reads a timer of the scope and its parameters; null after releasing.
static xSignalNode xReadScopeTimer() {
  // Timers are looked up in the service when the scope has one, otherwise in the process. The
  // scope's instance is passed along as the owner for the new record.
  xIdNode Unit = xMonD.ScopeService != nullptr ? &xMonD.ScopeService->NameNode->Id
                                               : &xMonD.ScopeInstance->NameNode->Id;
  int Nothing = 0;
  xIdNode Node = xGetIdNodeInECSet("Timer name : ", xECBit(xTimerEC), Unit, &Nothing, 0, nullptr);
  if (Node == nullptr) return nullptr;
  xSignalNode S;
  if (!xReadSignalParameters(xDesc<xSignalIdStruct>(Node), &S, xMonD.ScopeInstance->Self)) {
    xReleaseSignal(&S);
    return nullptr;
  }
  return S;
}

// Sets a timer on behalf of the scope. If the time cannot be read, the timer record already built
// must be released here, because SDL_Set never receives it.
void xCmdSetTimer() {
  if (xNoScope()) return;
  xSignalNode S = xReadScopeTimer();
  if (S == nullptr) return;
  SDL_Time T;
  if (!xReadTime("Time : ", &T)) {
    xReleaseSignal(&S);
    return;
  }
  // Fetched before SDL_Set takes over the record, which must not be read afterwards.
  const char *Name = S->NameNode->Id.Name;
  {
    xMonitorAction Action(false);
    SDL_Set(&T, S);
  }
  xPrintf("Set action performed for timer %s\n", Name);
}

// Builds a timer record with the given parameters so that SDL_Reset can find the matching timer.
// As with setting, the name is saved before the record is handed over.
void xCmdResetTimer() {
  if (xNoScope()) return;
  xSignalNode S = xReadScopeTimer();
  if (S == nullptr) return;
  const char *Name = S->NameNode->Id.Name;
  {
    xMonitorAction Action(false);
    SDL_Reset(&S);
  }
  xPrintf("Reset action performed for timer %s\n", Name);
}

// ---------------------------------------------------------------------------
// Input ports and the ready queue.

void xCmdRemoveSignalInstance() {
  if (xNoScope()) return;
  xPrsNode P = xMonD.ScopeInstance;
  xSignalNode S = xReadInputPortEntry(P);
  if (S == nullptr) return;
  xRemoveFromQueue(S);
  // If the removed signal was the one selected for the next transition, the selection is dropped
  // and the current state is entered again, which lets the kernel choose from the signals that
  // remain.
  if (S == P->Signal) {
    P->Signal = nullptr;
    xMonitorAction Action(false);
    SDL_NextState(P, xContextStateNumber(P, P->ActiveSrv));
  }
  // The record is already out of the queue but still owned here, so it can be named before its
  // release.
  xPrintf("Signal %s removed\n", S->NameNode->Id.Name);
  xReleaseSignal(&S);
}

// Reads the entry to move and its new position; false when nothing moves.
static bool xReadRearrangement(int Count, const char *What, const char *Prompt,
                               const char *NewPrompt, int *From, int *To) {
  if (Count == 0) {
    xPrintf("The %s is empty\n", What);
    return false;
  }
  if (Count == 1) {
    xPrintf("Only one entry in the %s\n", What);
    return false;
  }
  // Both numbers are read with Count as their limit. The entry lookups made by the callers rely on
  // this, as the ready queue walk has no end test of its own.
  if (!xReadEntryNumber(Prompt, From, Count) || !xReadEntryNumber(NewPrompt, To, Count))
    return false;
  if (*From == *To) {
    xPrintString("Entries equal. No rearrangement\n");
    return false;
  }
  return true;
}

// Moves Entry so that it takes the place of Target: before it when moving
// toward the front, after it otherwise.
template <class T>
static void xMoveEntry(T *Entry, T *Target, bool TowardFront) {
  // Target must be found before Entry is unlinked, as positions refer to the old order. With A B
  // C, moving 1 to 3 puts A after C, giving B C A; moving 3 to 1 puts C after A's predecessor,
  // giving C A B. Either way the entry ends at the number asked for.
  xRemoveFromQueue(Entry);
  xInsertAfter(Entry, TowardFront ? Target->Pre : Target);
}

void xCmdRearrangeInputPort() {
  if (xNoScope()) return;
  xPrsNode P = xMonD.ScopeInstance;
  int From, To;
  if (!xReadRearrangement(SignalsInPort(P), "input port",
                          "Input port entry : ", "New input port entry : ", &From, &To))
    return;
  xMoveEntry(xInputPortEntry(P, From), xInputPortEntry(P, To), To < From);
  xPrintString("Rearranged!\n");
}

void xCmdRearrangeReadyQueue() {
  int Count = 0;
  // The queue is a ring closed by the ReadyQueue record itself, which is not an entry and so ends
  // the count.
  for (xPrsNode P = xSysD.ReadyQueue->Suc; P != xSysD.ReadyQueue; P = P->Suc) ++Count;
  int From, To;
  if (!xReadRearrangement(Count, "ready queue",
                          "Event queue entry : ", "New event queue entry : ", &From, &To))
    return;
  auto Entry = [](int N) {
    xPrsNode P = xSysD.ReadyQueue->Suc;
    while (--N > 0) P = P->Suc;
    return P;
  };
  xMoveEntry(Entry(From), Entry(To), To < From);
  // The front of the queue may now be another instance, so the symbol reference and the scope are
  // set up afresh.
  xSetUpCurrentSymbolRef();
  xPrintString("Rearranged!\n");
  xInitScope();
  xPrintScope(1);
}
