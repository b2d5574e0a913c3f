// Signals: records and free lists, output with receiver search and path
// check, input ports, the choice of the next signal, the end of a transition,
// and the pruning of the connection graph at start-up.
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/hooks.h"
#include "kernel/krnsdl.h"
#include "kernel/quiet.h"
#include "kernel/settings.h"
#include "kernel/units.h"

// ---------------------------------------------------------------------------
// Signal records.

// Free lists of descriptors that name no free-list cell of their own, so
// that their records are recycled like every other (and never freed while a
// caller may still look at a released record).
static xSignalNode *xUncelledFreeList(xSignalIdNode Sig) {
  static std::unordered_map<xSignalIdNode, xSignalNode> &Lists =
      *new std::unordered_map<xSignalIdNode, xSignalNode>;
  return &Lists[Sig];
}

xSignalNode *xFindFreeList(xSignalIdNode Sig) {
  xEntityClassType EC = Sig->Id.EC;
  xSignalNode *List;
  if ((EC == xSignalEC || EC == xRPCSignalEC) && Sig->SigSize == sizeof(xSignalStruct))
    List = &xSysD.FreeSignalList;
  else if (EC == xTimerEC && Sig->SigSize == sizeof(xTimerStruct))
    List = &xSysD.FreeTimerList;
  else
    List = Sig->AvailSignalList != nullptr ? Sig->AvailSignalList : xUncelledFreeList(Sig);
  Sig->FreeList = List;
  return List;
}

xSignalNode xNewSignal(xSignalIdNode Sig, SDL_PId Receiver, SDL_PId Sender) {
  size_t Size = Sig->SigSize;
  if (Size < sizeof(xSignalStruct)) Size = sizeof(xSignalStruct);
  return xAddressSignal(static_cast<xSignalNode>(xAlloc(Size)), Sig, Receiver, Sender);
}

xSignalNode xGetSignalAnew(xSignalIdNode Sig, SDL_PId Receiver, SDL_PId Sender) {
  xSignalNode *Free = xFreeListOf(Sig);
  xSignalNode S = *Free;
  if (S == nullptr) return xNewSignal(Sig, Receiver, Sender);
  *Free = S->Suc;
  return xAddressSignal(S, Sig, Receiver, Sender);
}

// Whether a parameter of the signal has a sort that owns storage: found
// once for each state of the symbol tree, since most signals carry numbers
// and PIds only.
static bool xParamsMayOwn(xSignalIdNode Sig) {
  if (Sig->ParamsOwn != 0 && Sig->ParamsGeneration == xSymbolTreeGeneration)
    return Sig->ParamsOwn == 1;
  bool Owns = false;
  for (xIdNode P = Sig->Id.First; P != nullptr && !Owns; P = P->Suc) {
    if (P->EC != xSignalParameterEC && P->EC != xFormalParameterEC) continue;
    xSortIdNode Sort = xDesc<xVarIdStruct>(P)->TypeNode;
    Owns = Sort != nullptr && Sort->FreeFunc != nullptr;
  }
  Sig->ParamsOwn = Owns ? 1 : 2;
  Sig->ParamsGeneration = xSymbolTreeGeneration;
  return Owns;
}

// A transition keeps a parameter by assigning it, which copies a held value.
void xReleaseParameters(xSignalNode S) {
  if (!xParamsMayOwn(S->NameNode)) return;
  for (xIdNode P = S->NameNode->Id.First; P != nullptr; P = P->Suc) {
    if (P->EC != xSignalParameterEC && P->EC != xFormalParameterEC) continue;
    auto *V = xDesc<xVarIdStruct>(P);
    xSortIdNode Sort = V->TypeNode;
    if (Sort == nullptr || Sort->FreeFunc == nullptr) continue;
    size_t Offset = P->EC == xFormalParameterEC ? V->Offset2 : V->Offset;
    if (Offset + Sort->SortSize > S->NameNode->SigSize) continue;
    char *Place = reinterpret_cast<char *>(S) + Offset;
    Sort->FreeFunc(Place);
    memset(Place, 0, Sort->SortSize);
  }
}

void xDefaultParameters(xSignalNode S) {
  xSignalIdNode Sig = S->NameNode;
  for (xIdNode P = Sig->Id.First; P != nullptr; P = P->Suc) {
    if (P->EC != xSignalParameterEC) continue;
    auto *V = xDesc<xVarIdStruct>(P);
    xSortIdNode Sort = V->TypeNode;
    if (Sort == nullptr || V->Offset + Sort->SortSize > Sig->SigSize) continue;
    // What a parameter owns was released with the record, so the place
    // holds no storage of its last use.
    char *Place = reinterpret_cast<char *>(S) + V->Offset;
    memset(Place, 0, Sort->SortSize);
    if (xUnitLayer.DefaultValue != nullptr) xUnitLayer.DefaultValue(Sort, Place);
  }
}

// The statistics keep the longest port of the process. A port longer than
// them after the insertion raises them by one, as a count of the port that
// stops one past them would: the start-up signal put back for the next
// service (xStart_Services, SDL_Stop) comes in without a count, so a port
// can be longer than that.
void xInsertIntoInputPortCounted(xPrsNode P, xSignalNode S) {
  xInsertAfter(S, P->InputPort.Pre);
  xPrsIdNode Stat = P->NameNode;
  while (Stat->Super != nullptr) Stat = Stat->Super;
  const int Max = Stat->MaxQueueLength;
  if (P->InputPortLength > Max) Stat->MaxQueueLength = Max + 1;
}

// ---------------------------------------------------------------------------
// Receiver search and path check.

static inline bool xLocal(const SDL_PId &P) {
  return P.LocalPId != nullptr && P.GlobalNodeNr == xGlobalNodeNumber() &&
         P.LocalPId->PrsP != nullptr;
}

// A live instance runs on the record under the PId's own instance number
// (a record on its free list has the number 0, which no PId of it has).
static inline bool xCurrent(const SDL_PId &P) {
  return xLocal(P) && P.LocalPId->InstNr == P.InstNr;
}

bool xPIdIsLocal(const SDL_PId &P) { return xLocal(P); }

bool xPIdIsCurrent(const SDL_PId &P) { return xCurrent(P); }

// The process (or service) descriptor that acts for a sender: the running
// service's descriptor, the instance's process, or the environment for a
// sender that is not an instance of this program.
static inline xIdNode xSenderNode(const SDL_PId &Sender) {
  if (!xLocal(Sender)) return xNode(xSysD.EnvProcess);
  xPrsNode P = Sender.LocalPId->PrsP;
  if (P->ActiveSrv != nullptr) return xNode(P->ActiveSrv->NameNode);
  return xNode(P->NameNode);
}

static inline bool xIsConnection(xIdNode N) {
  return N->EC == xChannelEC || N->EC == xSignalrouteEC || N->EC == xGateEC;
}

static inline bool xIsProcessNode(xIdNode N) {
  return N->EC == xProcessEC || N->EC == xProcessTypeEC;
}

static inline bool xIsServiceNode(xIdNode N) {
  return N->EC == xServiceEC || N->EC == xServiceTypeEC;
}

// A signal route, or a gate of a process: what arrives through it is for
// the process it leads to, whatever that process's signal list says.
static bool xLeadsIntoProcess(xIdNode N) {
  if (N->EC == xSignalrouteEC) return true;
  return N->EC == xGateEC && N->Parent != nullptr && xIsProcessNode(N->Parent);
}

static bool xCarries(xIdNode Connection, xSignalIdNode Sig) {
  return xInSignalList(Sig, xDesc<xChannelIdStruct>(Connection)->SignalSet);
}

static inline xSignalIdNode *xSignalListOf(xIdNode N) {
  if (xIsProcessNode(N)) return xDesc<xPrsIdStruct>(N)->SignalSet;
  if (xIsServiceNode(N)) return xDesc<xSrvIdStruct>(N)->SignalSet;
  if (N->EC == xProcedureEC || N->EC == xOperatorEC) return xDesc<xPrdIdStruct>(N)->SignalSet;
  return nullptr;
}

static xIdNode *xConnectionsOf(xIdNode N) {
  if (xIsProcessNode(N)) return xDesc<xPrsIdStruct>(N)->ToId;
  if (xIsServiceNode(N)) return xDesc<xSrvIdStruct>(N)->ToId;
  if (xIsConnection(N)) return xDesc<xChannelIdStruct>(N)->ToId;
  return nullptr;
}

namespace {

// Depth-first search over the connection graph from a start node. The
// first level's candidates are the start's connections or the via list; the
// deeper levels walk each entered connection's to-list.
struct xRouteSearch {
  xSignalIdNode Sig;
  xIdNode *Path;
  int PathLength = 0;
  // Decides about a node reached: 1 success, -1 failure (stop), 0 go on.
  virtual int Reached(xIdNode Node, xIdNode Previous) = 0;
  virtual ~xRouteSearch() = default;

  // Searches below the connection at Path[Depth]; returns 1, -1 or 0.
  int Below(int Depth) {
    xIdNode *To = xDesc<xChannelIdStruct>(Path[Depth])->ToId;
    for (int I = 0; To != nullptr && To[I] != nullptr; ++I) {
      int R = Visit(To[I], Depth);
      if (R != 0) return R;
    }
    return 0;
  }

  int Visit(xIdNode Node, int Depth) {
    if (xIsConnection(Node)) {
      if (!xCarries(Node, Sig) || Depth + 1 >= xMaxPathLength) return 0;
      Path[Depth + 1] = Node;
      int R = Below(Depth + 1);
      if (R == 1 && PathLength == 0) PathLength = Depth + 1;
      return R;
    }
    int R = Reached(Node, Path[Depth]);
    if (R == 1) PathLength = Depth;
    return R;
  }

  int Run(xIdNode Start, xIdNode *ViaList, bool ReverseVia) {
    Path[0] = Start;
    PathLength = 0;
    if (ViaList != nullptr) {
      for (int I = 0; ViaList[I] != nullptr; ++I) {
        xIdNode V = ViaList[I];
        auto *C = xDesc<xChannelIdStruct>(V);
        if (ReverseVia && C->ToId != nullptr && C->ToId[0] == Start && C->Reverse != nullptr)
          V = xNode(C->Reverse);
        if (!xCarries(V, Sig)) continue;
        int R = Visit(V, 0);
        if (R != 0) return R;
      }
      return 0;
    }
    xIdNode *Conn = xConnectionsOf(Start);
    for (int I = 0; Conn != nullptr && Conn[I] != nullptr; ++I) {
      if (!xIsConnection(Conn[I]) || !xCarries(Conn[I], Sig)) continue;
      int R = Visit(Conn[I], 0);
      if (R != 0) return R;
    }
    return 0;
  }
};

struct xReceiverSearch : xRouteSearch {
  xIdNode Destination = nullptr;
  int Reached(xIdNode Node, xIdNode Previous) override {
    if (xIsProcessNode(Node)) {
      if (Node == xNode(xSysD.EnvProcess) || xLeadsIntoProcess(Previous) ||
          xInSignalList(Sig, xSignalListOf(Node))) {
        Destination = Node;
        return 1;
      }
      return 0;
    }
    if (xIsServiceNode(Node) && xInSignalList(Sig, xSignalListOf(Node))) {
      Destination = Node;
      return 1;
    }
    return 0;
  }
};

struct xPathSearch : xRouteSearch {
  xIdNode Target = nullptr;
  int Reached(xIdNode Node, xIdNode Previous) override {
    xIdNode Env = xNode(xSysD.EnvProcess);
    if (Node == Target) {
      if (Target == Env || xLeadsIntoProcess(Previous)) return 1;
      return xInSignalList(Sig, xSignalListOf(Target)) ? 1 : -1;
    }
    if (Node == Env && xIsProcessNode(Target) &&
        xDesc<xPrsIdStruct>(Target)->PAD_Function == nullptr)
      return 1;
    if (xIsServiceNode(Node) && Node->Parent == Target && xInSignalList(Sig, xSignalListOf(Node)))
      return 1;
    return 0;
  }
};

} // namespace

SDL_PId xFindReceiver(xSignalIdNode Sig, SDL_PId Sender, xIdNode *ViaList, int *Found,
                      xIdNode *Path, int *PathLength) {
  *Found = 0;
  *PathLength = 0;
  bool Local = xPIdIsLocal(Sender);
  xIdNode Start = xSenderNode(Sender);
  if (Local && ViaList == nullptr && Start != xNode(xSysD.EnvProcess) &&
      xInSignalList(Sig, xSignalListOf(Start))) {
    *Found = 1;
    Path[0] = Start;
    return Sender;
  }
  xReceiverSearch Search;
  Search.Sig = Sig;
  Search.Path = Path;
  if (Search.Run(Start, ViaList, true) != 1) return xSysD.NullPId;
  *PathLength = Search.PathLength;
  xIdNode Dest = Search.Destination;
  if (xIsServiceNode(Dest)) Dest = Dest->Parent;
  xPrsNode P = xFindInst(xDesc<xPrsIdStruct>(Dest), &Sender);
  if (P == nullptr) return xSysD.NullPId;
  *Found = 1;
  return P->Self;
}

// The paths found without a via list, by signal, sender and receiver: the
// connection graph changes only while the system is built (a node inserted,
// a channel added to the environment, the pruning), and each change makes
// every entry stale.
namespace {
constexpr int xPathCacheSize = 64;
constexpr int xCachedPathLength = 8;
struct xPathCacheEntry {
  xSignalIdNode Sig;
  xIdNode From, To;
  uint32_t Generation;
  int Result, PathLength;
  xIdNode Path[xCachedPathLength];
};
xPathCacheEntry xPathCache[xPathCacheSize];
uint32_t xPathGeneration = 1; // 0 marks an unused entry

inline xPathCacheEntry &xPathCacheSlot(xSignalIdNode Sig, xIdNode From, xIdNode To) {
  const auto Bits = [](const void *P) { return reinterpret_cast<uintptr_t>(P); };
  const uintptr_t H = (Bits(Sig) >> 4) ^ (Bits(From) >> 3) ^ (Bits(To) >> 5);
  return xPathCache[H % xPathCacheSize];
}
} // namespace

static void xPathsChanged() { ++xPathGeneration; }

// The search behind xIsPath; the path found is kept in Entry (when given).
[[gnu::noinline]] static int xSearchPath(xSignalIdNode Sig, xIdNode From, xIdNode To,
                                         xIdNode *ViaList, xIdNode *Path, int *PathLength,
                                         xPathCacheEntry *Entry, uint32_t Generation) {
  xPathSearch Search;
  Search.Sig = Sig;
  Search.Path = Path;
  Search.Target = To;
  int R = Search.Run(From, ViaList, false) == 1 ? 1 : -1;
  if (R == 1) *PathLength = Search.PathLength;
  if (Entry != nullptr && (R != 1 || Search.PathLength < xCachedPathLength)) {
    *Entry = xPathCacheEntry{Sig, From, To, Generation, R, R == 1 ? Search.PathLength : 0, {}};
    if (R == 1)
      for (int I = 0; I <= Search.PathLength; ++I) Entry->Path[I] = Path[I];
  }
  return R;
}

// A path that needs neither search nor cache: from a unit to itself, or
// from a service to its process.
static inline bool xPathTrivial(xSignalIdNode Sig, xIdNode From, xIdNode To) {
  return From == To ||
         (xIsServiceNode(From) && From->Parent == To && xInSignalList(Sig, xSignalListOf(From)));
}

// The cache's entry of a path without a via list, when it holds one.
static inline xPathCacheEntry *xPathCached(xSignalIdNode Sig, xIdNode From, xIdNode To) {
  xPathCacheEntry &Entry = xPathCacheSlot(Sig, From, To);
  const bool Hit = Entry.Generation == xPathGeneration + xSymbolTreeGeneration &&
                   Entry.Sig == Sig && Entry.From == From && Entry.To == To;
  return Hit ? &Entry : nullptr;
}

// A path found in the cache is copied into Path only when NeedPath (its
// length is always given).
static inline int xPathCheck(xSignalIdNode Sig, xIdNode From, xIdNode To, xIdNode *ViaList,
                             xIdNode *Path, int *PathLength, bool NeedPath = true) {
  if (xPathTrivial(Sig, From, To)) return 1;
  if (ViaList == nullptr) {
    if (const xPathCacheEntry *Entry = xPathCached(Sig, From, To)) {
      if (Entry->Result != 1) {
        Path[0] = From; // as the search leaves it
        return Entry->Result;
      }
      if (NeedPath) std::memcpy(Path, Entry->Path, sizeof Entry->Path);
      *PathLength = Entry->PathLength;
      return 1;
    }
  }
  const uint32_t Generation = xPathGeneration + xSymbolTreeGeneration;
  xPathCacheEntry *Slot = ViaList == nullptr ? &xPathCacheSlot(Sig, From, To) : nullptr;
  return xSearchPath(Sig, From, To, ViaList, Path, PathLength, Slot, Generation);
}

int xIsPath(xSignalIdNode Sig, xIdNode From, xIdNode To, xIdNode *ViaList, xIdNode *Path,
            int *PathLength) {
  return xPathCheck(Sig, From, To, ViaList, Path, PathLength);
}

// ---------------------------------------------------------------------------
// Output.

// Set by SDL_Output: whether the last signal reached an input port.
static bool xLastOutputQueued = false;

bool xLastOutputWasQueued() { return xLastOutputQueued; }

static inline bool xIsEnvReceiver(const SDL_PId &R) {
  return R.GlobalNodeNr != xGlobalNodeNumber() || R.LocalPId == xSysD.EnvPId.LocalPId;
}

// xFindInputAction outside a priority pass, its commonest case decided
// inline: an instance without services, procedures or an awaited reply, in
// a state of its own process whose table inputs, saves or discards the
// signal; -1 for anything else, before any change.
// The input found depends only on the instance's type, its state and the
// signal, so the instance keeps the last one.
static inline int xOwnStateAction(xSignalIdNode Sig, xPrsNode P) {
  if (P->SrvList == nullptr && P->pREPLY_Waited_For == nullptr && P->ActivePrd == nullptr) {
    if (Sig == P->InputSig && P->State == P->InputState) {
      P->RestartAddress = P->InputRestart;
      P->RestartPAD = P->NameNode->PAD_Function;
      return xActionInput;
    }
    if (P->State <= 0 || Sig == &xNoneSigIdRec) return -1;
    xPrsIdNode Prs = P->NameNode;
    xStateIdNode State = Prs->StateList != nullptr ? Prs->StateList[P->State] : nullptr;
    if (State != nullptr && State->Id.Parent == &Prs->Id && State->SignalHandlArray != nullptr &&
        xIsProcessNode(&Prs->Id)) {
      const int I = xSignalIndex(Sig, Prs->SignalSet);
      const int Code = State->SignalHandlArray[I];
      if (Code == xActionInput) {
        P->RestartAddress = State->InputRef[I];
        P->RestartPAD = Prs->PAD_Function;
        P->InputSig = Sig;
        P->InputState = P->State;
        P->InputRestart = P->RestartAddress;
        return Code;
      }
      if (Code == xActionSave || Code == xActionDiscard) return Code;
    }
  }
  return -1;
}

static inline int xInputAction(xSignalIdNode Sig, xPrsNode P) {
  const int Code = xOwnStateAction(Sig, P);
  return Code >= 0 ? Code : xFindInputAction(Sig, P, 0);
}

// The commonest output decided at once: a signal from an instance (outside
// a service) to a current instance of this program, without a via list,
// while the hooks are quiet, along a path known without a search, which
// the receiver's own state inputs now. False for anything else, with
// nothing changed: SDL_Output decides it then. When true the signal is the
// receiver's and the receiver is handed back in *Receiver; the caller
// appends the signal to its port and schedules it (SDL_Output itself, or
// xInputToWaitingCounted).
static inline bool xOutputToWaitingInstance(xSignalNode S, xIdNode *ViaList, xPrsNode *Receiver) {
  xSignalIdNode Sig = S->NameNode;
  if (ViaList != nullptr || Sig->Id.EC != xSignalEC || xSysD.MonitorOutputNoPath || !xEventsQuiet())
    return false;
  // (Before the node number is first asked for, the general case finds it.)
  const int32_t Node = xNodeNumber;
  xLocalPIdNode To = S->Receiver.LocalPId, From = S->Sender.LocalPId;
  if (Node == 0 || S->Receiver.GlobalNodeNr != Node || To == nullptr ||
      To == xSysD.EnvPId.LocalPId || S->Sender.GlobalNodeNr != Node || From == nullptr)
    return false;
  // The receiver is live while its record runs the PId's instance (see
  // xCurrent).
  xPrsNode R = To->PrsP, P = From->PrsP;
  if (R == nullptr || R->Signal != nullptr || P == nullptr || P->ActiveSrv != nullptr ||
      To->InstNr != S->Receiver.InstNr)
    return false;
  // The sender runs no service here, so its path starts at its process:
  // the path is trivial only to itself.
  // The sender's type keeps the last such path it found in the cache.
  xPrsIdNode Sender = P->NameNode;
  xIdNode PathTo = xNode(R->NameNode);
  if (xNode(Sender) != PathTo) {
    const uint32_t Generation = xPathGeneration + xSymbolTreeGeneration;
    if (Sender->PathSig != Sig || Sender->PathTo != PathTo ||
        Sender->PathGeneration != Generation) {
      const xPathCacheEntry *Entry = xPathCached(Sig, xNode(Sender), PathTo);
      if (Entry == nullptr || Entry->Result != 1) return false;
      Sender->PathSig = Sig;
      Sender->PathTo = PathTo;
      Sender->PathGeneration = Generation;
    }
  }
  if (xOwnStateAction(Sig, R) != xActionInput) return false;
  *Receiver = R;
  return true;
}

// The signal S taken by the waiting instance R: appended to its port, R
// scheduled and the output reported. Apart, for a port that holds signals
// already or whose length the statistics have yet to count.
[[gnu::noinline]] static void xInputToWaitingCounted(xPrsNode R, xSignalNode S) {
  xInsertIntoInputPort(R, S);
  R->Signal = S;
  xSchedule(R);
  xReportOutput(S, xOutputOutcome::Input, 1, nullptr, 0); // quiet: no path is read
  xLastOutputQueued = true;
}

// Every other output: the receiver found or checked, the path checked, and
// the signal queued, given to the environment or discarded.
[[gnu::noinline]] static void xOutputAnyCase(xSignalNode S, xIdNode *ViaList) {
  xSignalIdNode Sig = S->NameNode;
  xLastOutputQueued = false;
  if (S->Receiver.GlobalNodeNr == 0 && S->Receiver.LocalPId == nullptr) {
    xSDLOutputError(4, S, 0);
    xReportOutput(S, xOutputOutcome::NullReceiver, -100, nullptr, 0);
    xReleaseSignal(&S);
    return;
  }
  int Result = 1;
  xIdNode Path[xMaxPathLength];
  int PathLength = 0;
  Path[0] = nullptr;
  bool ToEnv;
  if (S->Receiver.GlobalNodeNr == -1 && S->Receiver.LocalPId == nullptr) {
    int Found = 0;
    S->Receiver = xFindReceiver(Sig, S->Sender, ViaList, &Found, Path, &PathLength);
    Result = Found;
    ToEnv = xIsEnvReceiver(S->Receiver);
  } else {
    ToEnv = xIsEnvReceiver(S->Receiver);
    if (!xSysD.MonitorOutputNoPath && Sig->Id.EC == xSignalEC) {
      xIdNode From = xSenderNode(S->Sender);
      xIdNode To = xNode(xSysD.EnvProcess);
      if (!ToEnv && S->Receiver.LocalPId->PrsP != nullptr)
        To = xNode(S->Receiver.LocalPId->PrsP->NameNode);
      // The path is read by the hooks and for the channel to the environment.
      Result = xPathCheck(Sig, From, To, ViaList, Path, &PathLength, ToEnv || !xEventsQuiet());
    }
  }
  if (Result < 1) {
    xReportOutput(S, xOutputOutcome::NoPath, Result, Path, PathLength);
    xSDLOutputError(1, S, Result);
    xReleaseSignal(&S);
    return;
  }
  if (ToEnv) {
    xReportOutput(S, xOutputOutcome::Environment, Result, Path, PathLength);
    if (!xHookEnvironmentSignal(S, PathLength >= 1 ? Path[PathLength] : nullptr)) {
      xPrsNode Env = xSysD.EnvPId.LocalPId->PrsP;
      xInsertIntoInputPort(Env, S);
      if (Env->InputPortLength > 20) {
        xSignalNode Oldest = Env->InputPort.Suc;
        xRemoveFromQueue(Oldest);
        xReleaseSignal(&Oldest);
      }
      xLastOutputQueued = true;
    } else {
      xReleaseSignal(&S);
    }
    return;
  }
  if (!xCurrent(S->Receiver)) {
    xReportOutput(S, xOutputOutcome::Stopped, Result, Path, PathLength);
    xSDLOutputError(3, S, 0);
    if (Sig->Id.EC == xRPCSignalEC && xKernelConfig.DefaultReplyFromStopped)
      xReplyForStoppedCallee(S);
    xReleaseSignal(&S);
    return;
  }
  xPrsNode R = S->Receiver.LocalPId->PrsP;
  int Code = R->Signal == nullptr ? xInputAction(Sig, R) : xActionSave;
  bool ToItself = Sig->Id.EC == xSignalEC && S->Sender.LocalPId == S->Receiver.LocalPId;
  if (Code == xActionInput || Code == xActionPriority) {
    xInsertIntoInputPort(R, S);
    R->Signal = S;
    xSchedule(R);
    xReportOutput(S, xOutputOutcome::Input, Result, Path, PathLength);
    xLastOutputQueued = true;
  } else if (Code == xActionSave || ToItself) {
    xInsertIntoInputPort(R, S);
    xReportOutput(S, xOutputOutcome::Saved, Result, Path, PathLength);
    xLastOutputQueued = true;
  } else {
    xReportOutput(S, xOutputOutcome::Discarded, Result, Path, PathLength);
    xReleaseSignal(&S);
  }
}

// Every call below is the last thing done, so that the commonest case
// saves no registers for calls it does not make.
void SDL_Output(xSignalNode S, xIdNode *ViaList) {
  xPrsNode R;
  if (!xOutputToWaitingInstance(S, ViaList, &R)) return xOutputAnyCase(S, ViaList);
  xPrsIdNode Prs = R->NameNode;
  if (R->InputPort.Suc != &R->InputPort || Prs->Super != nullptr || Prs->MaxQueueLength < 1)
    return xInputToWaitingCounted(R, S);
  // The port's first signal, R scheduled; what xInputToWaitingCounted does.
  xInsertAfter(S, R->InputPort.Pre);
  R->Signal = S;
  xLastOutputQueued = true;
  xSchedule(R);
  if (!xNoteReadyHeadOwnBody()) return xHookReadyChanged();
}

// ---------------------------------------------------------------------------
// Choice of action.

// Where the transition of an owner starts: the restart address and the
// function that runs it, for a process (type), procedure or service.
static inline void xSetTransitionOf(xPrsNode P, xIdNode Owner, int RestartAddress) {
  if (xIsProcessNode(Owner)) {
    P->RestartAddress = RestartAddress;
    P->RestartPAD = xDesc<xPrsIdStruct>(Owner)->PAD_Function;
    return;
  }
  if (Owner->EC == xProcedureEC || Owner->EC == xOperatorEC) {
    xPrdNode Frame = xInnermostPrd(P);
    if (Frame != nullptr) {
      Frame->RestartAddress = RestartAddress;
      Frame->RestartPRD = xDesc<xPrdIdStruct>(Owner)->Assoc_Function;
    }
    return;
  }
  if (xIsServiceNode(Owner) && P->ActiveSrv != nullptr) {
    P->ActiveSrv->RestartAddress = RestartAddress;
    P->ActiveSrv->RestartPAD = xDesc<xSrvIdStruct>(Owner)->PAD_Function;
  }
}

static xStateIdNode *xStateTableOf(xIdNode Owner) {
  if (xIsProcessNode(Owner)) return xDesc<xPrsIdStruct>(Owner)->StateList;
  if (Owner->EC == xProcedureEC || Owner->EC == xOperatorEC)
    return xDesc<xPrdIdStruct>(Owner)->StateList;
  if (xIsServiceNode(Owner)) return xDesc<xSrvIdStruct>(Owner)->StateList;
  return nullptr;
}

// The state that governs an instance: its state number and the unit (the
// innermost procedure, the active service or the process) that owns it.
static inline void xGoverningState(xPrsNode P, int *StateNumber, xIdNode *Owner) {
  if (P->ActiveSrv != nullptr) {
    xSrvNode Srv = P->ActiveSrv;
    if (Srv->ActivePrd != nullptr) {
      *StateNumber = Srv->ActivePrd->State;
      *Owner = xNode(Srv->ActivePrd->NameNode);
    } else {
      *StateNumber = Srv->State;
      *Owner = xNode(Srv->NameNode);
    }
    return;
  }
  if (P->ActivePrd != nullptr) {
    *StateNumber = P->ActivePrd->State;
    *Owner = xNode(P->ActivePrd->NameNode);
    return;
  }
  *StateNumber = P->State;
  *Owner = xNode(P->NameNode);
}

static inline xStateIdNode xStateDescriptor(xIdNode Owner, int StateNumber) {
  if (StateNumber <= 0) return nullptr;
  xStateIdNode *Table = xStateTableOf(Owner);
  return Table == nullptr ? nullptr : Table[StateNumber];
}

// The descriptor of the state that governs an instance (null for the
// start, error and wait states): for an instance that runs neither a
// service nor a procedure, read from its process's table at once.
static inline xStateIdNode xGoverningStateDescriptor(xPrsNode P) {
  if (P->ActiveSrv == nullptr && P->ActivePrd == nullptr) {
    xPrsIdNode Prs = P->NameNode;
    if (P->State <= 0 || !xIsProcessNode(&Prs->Id) || Prs->StateList == nullptr) return nullptr;
    return Prs->StateList[P->State];
  }
  int N;
  xIdNode Owner;
  xGoverningState(P, &N, &Owner);
  return xStateDescriptor(Owner, N);
}

// What State (and its super-states) does with Sig.
static inline int xInputActionIn(xStateIdNode State, xSignalIdNode Sig, xPrsNode P,
                                 int PriorityPass) {
  while (State != nullptr) {
    xIdNode StateOwner = State->Id.Parent;
    xSignalIdNode *Signals = xSignalListOf(StateOwner);
    if (!PriorityPass && Sig == &xNoneSigIdRec &&
        (State->StateProperties & xStateHasSpontaneous) != 0) {
      xSetTransitionOf(P, StateOwner, State->InputRef[xSignalIndex(nullptr, Signals)]);
      return 1;
    }
    int I = xSignalIndex(Sig, Signals);
    int Code = State->SignalHandlArray != nullptr ? State->SignalHandlArray[I] : 0;
    if (Code == xActionEnabling)
      Code = State->EnablCond != nullptr ? State->EnablCond(Sig, P) : xActionDiscard;
    if (Code == xActionSuper) {
      State = State->SuperState;
      continue;
    }
    if ((Code == xActionInput && !PriorityPass) || Code == xActionPriority)
      xSetTransitionOf(P, StateOwner, State->InputRef[I]);
    return Code;
  }
  return 3;
}

int xFindInputAction(xSignalIdNode Sig, xPrsNode P, int PriorityPass) {
  if (P->SrvList == nullptr) {
    if (xSignalIdNode Waited = P->pREPLY_Waited_For; Waited != nullptr) {
      if (Sig == Waited) return 1;
      return PriorityPass ? 2 : xInputWhileWaiting(Sig, P);
    }
    if (P->ActivePrd == nullptr) {
      // The instance's own state governs.
      const int N = P->State;
      if (N == START_STATE || N == ERROR_STATE) return Sig->Id.EC == xStartupSignalEC ? 1 : 2;
      xPrsIdNode Prs = P->NameNode;
      if (N <= 0 || !xIsProcessNode(&Prs->Id) || Prs->StateList == nullptr) return 3;
      xStateIdNode State = Prs->StateList[N];
      if (State == nullptr) return 3;
      if (State->Id.Parent != &Prs->Id || Sig == &xNoneSigIdRec)
        return xInputActionIn(State, Sig, P, PriorityPass);
      // A state of the process itself: its table by the process's signals.
      const int I = xSignalIndex(Sig, Prs->SignalSet);
      int Code = State->SignalHandlArray != nullptr ? State->SignalHandlArray[I] : 0;
      if (Code == xActionEnabling)
        Code = State->EnablCond != nullptr ? State->EnablCond(Sig, P) : xActionDiscard;
      if (Code == xActionSuper) return xInputActionIn(State->SuperState, Sig, P, PriorityPass);
      if ((Code == xActionInput && !PriorityPass) || Code == xActionPriority) {
        P->RestartAddress = State->InputRef[I];
        P->RestartPAD = Prs->PAD_Function;
      }
      return Code;
    }
  } else if (Sig != &xNoneSigIdRec) {
    xSrvNode Chosen = nullptr;
    for (xSrvNode Srv = P->SrvList; Srv != nullptr; Srv = Srv->NextSrv) {
      if (Srv->pREPLY_Waited_For == Sig) {
        P->ActiveSrv = Srv;
        return 1;
      }
      if (Chosen == nullptr && xInSignalList(Sig, Srv->NameNode->SignalSet)) Chosen = Srv;
    }
    if (Chosen == nullptr) {
      P->ActiveSrv = P->SrvList;
      return 3;
    }
    P->ActiveSrv = Chosen;
    if (Chosen->pREPLY_Waited_For != nullptr) return 2;
  }
  int StateNumber;
  xIdNode Owner;
  xGoverningState(P, &StateNumber, &Owner);
  if (StateNumber == START_STATE || StateNumber == ERROR_STATE)
    return Sig->Id.EC == xStartupSignalEC ? 1 : 2;
  xStateIdNode State = xStateDescriptor(Owner, StateNumber);
  if (State == nullptr) return 3;
  return xInputActionIn(State, Sig, P, PriorityPass);
}

// ---------------------------------------------------------------------------
// End of a transition.

static xSignalNode xMakeContinuousSignal(xPrsNode P, int Prio, xIdNode Owner, int RestartAddress) {
  xSetTransitionOf(P, Owner, RestartAddress);
  xSignalNode S = xGetSignal(&xContSigIdRec, P->Self, P->Self);
  S->Prio = Prio;
  xInsertIntoInputPort(P, S);
  P->Signal = S;
  return S;
}

// Continuous signals of the present state (of every service with services).
static bool xChooseContinuousSignal(xPrsNode P, xStateIdNode State) {
  if (P->SrvList == nullptr) {
    if (State == nullptr || State->ContSig == nullptr) return false;
    int Prio = 0, RA = 0;
    xIdNode Owner = nullptr;
    State->ContSig(P, &Prio, &Owner, &RA);
    if (RA < 1) return false;
    xMakeContinuousSignal(P, Prio, Owner, RA);
    return true;
  }
  xSrvNode Keep = P->ActiveSrv, Best = nullptr;
  int BestPrio = 0, BestRA = 0;
  xIdNode BestOwner = nullptr;
  for (xSrvNode Srv = P->SrvList; Srv != nullptr; Srv = Srv->NextSrv) {
    P->ActiveSrv = Srv;
    xStateIdNode St;
    if (Srv->pREPLY_Waited_For != nullptr) {
      St = &xRPCWaitStateIdRec;
    } else {
      int N;
      xIdNode Owner;
      xGoverningState(P, &N, &Owner);
      St = xStateDescriptor(Owner, N);
    }
    if (St == nullptr || St->ContSig == nullptr) continue;
    int Prio = 0, RA = 0;
    xIdNode Owner = nullptr;
    St->ContSig(P, &Prio, &Owner, &RA);
    if (RA >= 1 && (Best == nullptr || Prio < BestPrio)) {
      Best = Srv;
      BestPrio = Prio;
      BestRA = RA;
      BestOwner = Owner;
    }
  }
  if (Best == nullptr) {
    P->ActiveSrv = Keep;
    return false;
  }
  P->ActiveSrv = Best;
  xMakeContinuousSignal(P, BestPrio, BestOwner, BestRA);
  return true;
}

static bool xAnyServiceWatched(xPrsNode P) {
  xSrvNode Keep = P->ActiveSrv;
  bool Any = false;
  for (xSrvNode Srv = P->SrvList; Srv != nullptr && !Any; Srv = Srv->NextSrv) {
    P->ActiveSrv = Srv;
    int N;
    xIdNode Owner;
    xGoverningState(P, &N, &Owner);
    xStateIdNode St = xStateDescriptor(Owner, N);
    Any = St != nullptr && (St->StateProperties & xStateHasEnablOrCont) != 0;
  }
  P->ActiveSrv = Keep;
  return Any;
}

static bool xServiceNotStarted(xSrvNode Srv) {
  return Srv->State == START_STATE && Srv->ActivePrd == nullptr &&
         Srv->pREPLY_Waited_For == nullptr;
}

// Puts the start-up signal back into the port so that the next service's
// start transition runs.
static void xStartNextService(xPrsNode P, xSrvNode Next) {
  P->ActiveSrv = Next;
  if (P->Signal != nullptr && P->Signal->Pre == nullptr) {
    xSignalNode S = P->Signal;
    xInsertAfter(S, &P->InputPort);
  }
  xReportReadyChanged();
}

static inline bool xFindsNothing(xPrsNode P) {
  if (P->SrvList != nullptr || P->pREPLY_Waited_For != nullptr || P->Signal != nullptr ||
      P->InputPort.Suc != &P->InputPort)
    return false;
  xStateIdNode State = xGoverningStateDescriptor(P);
  return State != nullptr && State->ContSig == nullptr &&
         (State->StateProperties & xStateHasEnablOrCont) != 0;
}

bool xCheckFindsNothing(xPrsNode P) { return xFindsNothing(P); }

// The state number that governs an instance now: its innermost procedure's,
// its active service's, or its own.
static int xPresentStateNumber(xPrsNode P) {
  if (P->ActiveSrv != nullptr) {
    if (P->ActiveSrv->ActivePrd != nullptr) return P->ActiveSrv->ActivePrd->State;
    return P->ActiveSrv->State;
  }
  if (P->ActivePrd != nullptr) return P->ActivePrd->State;
  return P->State;
}

void xCheckCheckList() {
  xPrsNode List = xSysD.CheckList;
  if (List->Suc->Suc == List && xFindsNothing(List->Suc)) {
    // One instance, and it finds nothing: what the pass below does then
    // (nothing is traced or charted on the way).
    List->Suc->InTransition = 0;
    xReportReadyChanged();
    return;
  }
  xSysD.TraceSuppress++;
  xSysD.ChartSuppress++;
  xPrsNode Last = List->Pre;
  xPrsNode P = List->Suc;
  bool Unchanged = false;
  while (P != List) {
    xPrsNode Next = P->Suc;
    bool WasLast = P == Last;
    if (xFindsNothing(P)) {
      // What the nextstate would do: the instance leaves its transition
      // and moves to the front of the list.
      P->InTransition = 0;
      if (List->Suc != P) xInsertPrsIntoQueue(P, List);
      Unchanged = true;
    } else {
      SDL_NextState(P, xPresentStateNumber(P));
      Unchanged = false;
    }
    if (WasLast) break;
    P = Next;
  }
  if (Unchanged) xReportReadyChanged();
  xSysD.TraceSuppress--;
  xSysD.ChartSuppress--;
}

// The commonest nextstate decided at once: an instance without services,
// procedures or priority inputs goes to a state of its own process with
// nothing left in its port, while the hooks are quiet. False for anything
// else, with nothing changed: SDL_NextState decides it then. When true
// *Found is the new state's descriptor (null when the process has none for
// it).
static inline bool xNextStateWithEmptyPort(xPrsNode P, int StateNumber, xStateIdNode *Found) {
  if (StateNumber <= 0 || P->ActiveSrv != nullptr || P->SrvList != nullptr ||
      P->ActivePrd != nullptr || P->ServedWait != nullptr || !xEventsQuiet())
    return false;
  xSignalNode S = P->Signal;
  if ((S != nullptr && S->Pre != nullptr) || P->InputPort.Suc != &P->InputPort) return false;
  xStateIdNode State;
  if (!xOwnStateDescriptor(P, StateNumber, &State)) return false;
  if (State != nullptr &&
      ((State->StateProperties & xStateHasPriorityInput) != 0 || State->ContSig != nullptr))
    return false;
  *Found = State;
  return true;
}

// The rest of that nextstate: the instance leaves its transition and the
// ready queue, and waits on the check list when its state says so.
static inline void xLeaveTransition(xPrsNode P, int StateNumber, xStateIdNode State) {
  P->pREPLY_Waited_For = nullptr;
  P->InTransition = 0;
  P->State = StateNumber;
  if (xSignalNode S = P->Signal; S != nullptr) {
    P->Signal = nullptr;
    xReleaseSignal(&S);
  }
  xRemoveFromQueue(P);
  if (State != nullptr && (State->StateProperties & xStateHasEnablOrCont) != 0)
    xInsertPrsIntoQueue(P, xSysD.CheckList);
}

// The ready queue's new head noted, and whether the body of the transition
// that ends here returns at once.
static inline void xNoteAfterNextState(xPrsNode P) {
  if (!xNoteReadyHeadOwnBody())
    xHookReadyChanged();
  else if (P == xSysD.Running && xSysD.SymbolNow.Restart < 0)
    xSysD.EndNoted = P;
}

// The same apart, for a signal whose release calls out.
[[gnu::noinline]] static void xNextStateReleasing(xPrsNode P, int StateNumber, xStateIdNode State) {
  xLeaveTransition(P, StateNumber, State);
  xNoteAfterNextState(P);
}

// Every other nextstate.
[[gnu::noinline]] static void xNextStateAnyCase(xPrsNode P, int StateNumber) {
  if (P->ServedWait != nullptr) return xEndServedWait(P, StateNumber);
  xSrvNode Srv = P->ActiveSrv;
  if (StateNumber != RPC_WAIT_STATE) {
    if (Srv != nullptr)
      Srv->pREPLY_Waited_For = nullptr;
    else
      P->pREPLY_Waited_For = nullptr;
  }
  xReportNextstate(P, StateNumber);
  if (Srv == nullptr) {
    P->InTransition = 0;
    if (P->ActivePrd != nullptr)
      P->ActivePrd->State = StateNumber;
    else
      P->State = StateNumber;
  } else {
    Srv->InTransition = 0;
    if (StateNumber != RPC_WAIT_STATE) {
      if (Srv->ActivePrd != nullptr)
        Srv->ActivePrd->State = StateNumber;
      else
        Srv->State = StateNumber;
    }
    if (Srv->NextSrv != nullptr && xServiceNotStarted(Srv->NextSrv)) {
      xStartNextService(P, Srv->NextSrv);
      return;
    }
  }
  if (P->Signal != nullptr) {
    xSignalNode S = P->Signal;
    if (S->Pre != nullptr) xRemoveFromQueue(S);
    P->Signal = nullptr;
    xReleaseSignal(&S);
  }
  xRemoveFromQueue(P);
  if (StateNumber == ERROR_STATE) return;

  // Without services the governing state stays the same below: choosing
  // an input changes only where the transition starts.
  xStateIdNode State = xGoverningStateDescriptor(P);
  xSignalNode Port = &P->InputPort;
  if (P->SrvList != nullptr ||
      (State != nullptr && (State->StateProperties & xStateHasPriorityInput) != 0)) {
    for (xSignalNode S = Port->Suc; S != Port; S = S->Suc) {
      if (xFindInputAction(S->NameNode, P, 1) == xActionPriority) {
        P->Signal = S;
        break;
      }
    }
  }
  if (P->Signal == nullptr) {
    xSignalNode S = Port->Suc;
    while (S != Port) {
      xSignalNode Next = S->Suc;
      int Code = xInputAction(S->NameNode, P);
      if (Code == xActionInput) {
        P->Signal = S;
        break;
      }
      if (Code != xActionSave) {
        xHookNextstateDiscard(P, S);
        xRemoveFromQueue(S);
        xReleaseSignal(&S);
      }
      S = Next;
    }
  }
  if (P->Signal == nullptr) {
    if (P->SrvList != nullptr) State = xGoverningStateDescriptor(P);
    xChooseContinuousSignal(P, State);
  }
  if (P->Signal != nullptr) {
    xSchedule(P);
  } else {
    bool Watched = P->SrvList != nullptr
                       ? xAnyServiceWatched(P)
                       : State != nullptr && (State->StateProperties & xStateHasEnablOrCont) != 0;
    if (Watched) xInsertPrsIntoQueue(P, xSysD.CheckList);
  }
  xReportReadyChanged();
}

// Every call below is the last thing done, so that the commonest case
// saves no registers for calls it does not make.
void SDL_NextState(xPrsNode P, int StateNumber) {
  xStateIdNode State;
  if (!xNextStateWithEmptyPort(P, StateNumber, &State)) return xNextStateAnyCase(P, StateNumber);
  if (xSignalNode S = P->Signal; S != nullptr && !xReleasedAtOnce(S))
    return xNextStateReleasing(P, StateNumber, State);
  xLeaveTransition(P, StateNumber, State);
  xNoteAfterNextState(P);
}

// ---------------------------------------------------------------------------
// The environment's connections and the pruning of the connection graph.

static int xEnvListLength() {
  int N = 0;
  xIdNode *L = xSysD.EnvProcess->ToId;
  while (L != nullptr && L[N] != nullptr) ++N;
  return N;
}

void xAddToEnv(xChannelIdNode Channel) {
  xPathsChanged();
  if (xSysD.EnvChannelCount >= 30 || xSysD.EnvProcess->ToId == nullptr) {
    xPrintString("Too many channels added to Env, terminating ...\n");
    fflush(stdout);
    exit(1);
  }
  xIdNode *L = xSysD.EnvProcess->ToId;
  int N = xEnvListLength();
  L[N] = xNode(Channel);
  L[N + 1] = nullptr;
  xSysD.EnvChannelCount++;
}

// Removes entry I of a null-terminated list; later entries move down.
static void xRemoveEntry(xIdNode *List, int I) {
  for (; List[I] != nullptr; ++I) List[I] = List[I + 1];
}

static void xRemoveFromEnvList(xIdNode Node) {
  xIdNode *L = xSysD.EnvProcess->ToId;
  for (int I = 0; L != nullptr && L[I] != nullptr; ++I) {
    if (L[I] == Node) {
      xRemoveEntry(L, I);
      return;
    }
  }
}

static bool xAccepts(xIdNode Entry, xSignalIdNode Sig) {
  if (xIsConnection(Entry)) return xCarries(Entry, Sig);
  return xInSignalList(Sig, xSignalListOf(Entry));
}

static void xPartitionAt(xChannelIdNode D, int Depth) {
  xIdNode *To = D->ToId;
  if (To == nullptr) return;
  for (int I = 0; To[I] != nullptr;) {
    xIdNode E = To[I];
    if (E == xNode(xSysD.EnvProcess)) {
      To[0] = nullptr;
      if (D->Reverse != nullptr) xRemoveFromEnvList(xNode(D->Reverse));
      return;
    }
    if (xIsConnection(E) && Depth < xMaxPathLength) {
      auto *C = xDesc<xChannelIdStruct>(E);
      xPartitionAt(C, Depth + 1);
      if (C->ToId == nullptr || C->ToId[0] == nullptr) {
        xRemoveEntry(To, I);
        continue;
      }
    }
    ++I;
  }
  xSignalIdNode *Set = D->SignalSet;
  for (int I = 0; Set != nullptr && Set[I] != nullptr;) {
    bool Accepted = false;
    for (int J = 0; To[J] != nullptr && !Accepted; ++J) Accepted = xAccepts(To[J], Set[I]);
    if (!Accepted) {
      for (int K = I; Set[K] != nullptr; ++K) Set[K] = Set[K + 1];
      continue;
    }
    ++I;
  }
}

void xPartition(xChannelIdNode D) {
  xPathsChanged();
  xPartitionAt(D, 0);
}

void xOptPartition() {
  xPathsChanged();
  xIdNode *L = xSysD.EnvProcess->ToId;
  for (int I = 0; L != nullptr && L[I] != nullptr;) {
    auto *D = xDesc<xChannelIdStruct>(L[I]);
    xPartition(D);
    if (D->ToId == nullptr || D->ToId[0] == nullptr) {
      xRemoveEntry(L, I);
      if (D->Reverse != nullptr && D->Reverse->ToId != nullptr) D->Reverse->ToId[0] = nullptr;
      continue;
    }
    ++I;
  }
}
