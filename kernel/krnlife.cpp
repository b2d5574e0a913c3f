// Instance life (create, stop, PIds), services, procedure frames, remote
// procedure waits, import and view.
#include <cstring>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kernel/hooks.h"
#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnsdl.h"
#include "kernel/quiet.h"
#include "kernel/settings.h"
#include "kernel/units.h"

// ---------------------------------------------------------------------------
// Local PId records and their handles.

// Handles are numbered as the kernel gives them out: one with each new
// instance record, for its first instance, and one at each stop, for the
// next instance on the record. Only the handles of live instances map back
// to their records, so that a handle of a stopped instance never reaches a
// later one on the same record.
static uint32_t xHandlesGiven = 0;
static std::unordered_map<uint32_t, xLocalPIdNode> &xLiveHandles =
    *new std::unordered_map<uint32_t, xLocalPIdNode>;

// PIds of other programs, as read from texts: one record per (node, handle),
// with no instance, so that equal texts give equal PIds.
struct xForeignPId {
  int32_t Node;
  uint32_t Handle;
  xLocalPIdNode Record;
};
static std::vector<xForeignPId> &xForeignRecords = *new std::vector<xForeignPId>;

// The chart numbers of stopped instances that the chart log numbered, by
// local record and instance number: their records pass to later instances.
static std::map<std::pair<xLocalPIdNode, int32_t>, int32_t> &xStoppedChartNumbers =
    *new std::map<std::pair<xLocalPIdNode, int32_t>, int32_t>;

static xLocalPIdNode xNewLocalRecord(xPrsNode P) {
  auto *L = static_cast<xLocalPIdNode>(xAlloc(sizeof(xLocalPIdStruct)));
  L->PrsP = P;
  L->Handle = ++xHandlesGiven;
  return L;
}

uint32_t xPIdHandle(const SDL_PId &P) {
  xLocalPIdNode L = P.LocalPId;
  if (L == nullptr) return 0;
  // A stopped instance has no handle: 0 maps back to none.
  if (P.GlobalNodeNr == xGlobalNodeNumber() && L->PrsP != nullptr && L->InstNr != P.InstNr)
    return 0;
  return L->Handle;
}

bool xPIdFromHandle(int32_t Node, uint32_t Handle, SDL_PId *Result) {
  if (Node == 0 && Handle == 0) {
    *Result = xSysD.NullPId;
    return true;
  }
  if (Node == xGlobalNodeNumber()) {
    auto Live = xLiveHandles.find(Handle);
    if (Live == xLiveHandles.end()) return false;
    *Result = xPIdOf(Node, Live->second);
    return true;
  }
  for (const xForeignPId &F : xForeignRecords) {
    if (F.Node == Node && F.Handle == Handle) {
      *Result = xPIdOf(Node, F.Record);
      return true;
    }
  }
  auto *L = static_cast<xLocalPIdNode>(xAlloc(sizeof(xLocalPIdStruct)));
  L->Handle = Handle;
  xForeignRecords.push_back(xForeignPId{Node, Handle, L});
  *Result = xPIdOf(Node, L);
  return true;
}

bool xPIdHandleStopped(int32_t Node, uint32_t Handle) {
  if (Node != xGlobalNodeNumber()) return false;
  return Handle == 0 || (Handle <= xHandlesGiven && xLiveHandles.count(Handle) == 0);
}

int32_t xChartNumberOf(const SDL_PId &P) {
  xLocalPIdNode L = P.LocalPId;
  if (L == nullptr) return 0;
  if (L->InstNr == P.InstNr) return L->GlobalInstanceId;
  auto Stopped = xStoppedChartNumbers.find({L, P.InstNr});
  return Stopped == xStoppedChartNumbers.end() ? 0 : Stopped->second;
}

SDL_Boolean xEq_SDL_PId(const SDL_PId *A, const SDL_PId *B) {
  return A->GlobalNodeNr == B->GlobalNodeNr && A->InstNr == B->InstNr && A->LocalPId == B->LocalPId;
}

SDL_Boolean xEq_SDL_PId_NULL(const SDL_PId *A) {
  return A->GlobalNodeNr == 0 && A->LocalPId == nullptr;
}

// ---------------------------------------------------------------------------
// What records own.

// Releases what a record owns through the descriptors of its unit and of
// the unit's super types: each variable and each parameter held by value
// whose sort owns storage is released and left zero.
// Whether a unit (or one of its super types) has a variable or parameter
// that owns storage, kept by unit until the symbol tree changes: most frames
// own nothing, and their release need not walk the descriptors.
namespace {
struct xMayOwnEntry {
  xIdNode Unit;
  uint32_t Generation;
  bool Owns;
};
xMayOwnEntry xMayOwnCache[128];
inline xMayOwnEntry &xMayOwnSlot(xIdNode Unit) {
  return xMayOwnCache[(reinterpret_cast<uintptr_t>(Unit) >> 4) % 128];
}
} // namespace

// Whether the cache knows that a unit owns nothing.
static inline bool xKnownToOwnNothing(xIdNode Unit) {
  const xMayOwnEntry &E = xMayOwnSlot(Unit);
  return E.Unit == Unit && E.Generation == xSymbolTreeGeneration && !E.Owns;
}

static inline bool xMayOwn(xIdNode Unit) {
  xMayOwnEntry &E = xMayOwnSlot(Unit);
  if (E.Unit == Unit && E.Generation == xSymbolTreeGeneration) return E.Owns;
  bool Owns = false;
  for (xIdNode T = Unit; T != nullptr && !Owns; T = xSuperOf(T)) {
    for (xIdNode C = T->First; C != nullptr && !Owns; C = C->Suc) {
      if (C->EC != xVariableEC && C->EC != xFormalParameterEC) continue;
      auto *V = xDesc<xVarIdStruct>(C);
      Owns = !V->IsAddress && V->TypeNode != nullptr && V->TypeNode->FreeFunc != nullptr;
    }
  }
  E = xMayOwnEntry{Unit, xSymbolTreeGeneration, Owns};
  return Owns;
}

[[gnu::noinline]] static void xReleaseOwnedWalk(xIdNode Unit, void *Record) {
  for (xIdNode T = Unit; T != nullptr; T = xSuperOf(T)) {
    for (xIdNode C = T->First; C != nullptr; C = C->Suc) {
      if (C->EC != xVariableEC && C->EC != xFormalParameterEC) continue;
      auto *V = xDesc<xVarIdStruct>(C);
      xSortIdNode Sort = V->TypeNode;
      if (V->IsAddress || Sort == nullptr || Sort->FreeFunc == nullptr) continue;
      char *Place = static_cast<char *>(Record) + V->Offset;
      Sort->FreeFunc(Place);
      memset(Place, 0, Sort->SortSize);
    }
  }
}

static inline void xReleaseOwned(xIdNode Unit, void *Record) {
  if (xMayOwn(Unit)) xReleaseOwnedWalk(Unit, Record);
}

// Clears the part of a recycled record that follows its kernel record.
static void xClearRecord(void *Record, size_t Head, size_t Size) {
  if (Size > Head) memset(static_cast<char *>(Record) + Head, 0, Size - Head);
}

// A released frame: what it owns released, then onto its free list.
[[gnu::noinline]] static void xRecycleAnyFrame(xPrdNode Frame) {
  xReleaseOwned(&Frame->NameNode->Id, Frame);
  xPrdIdNode D = Frame->NameNode;
  if (D->AvailPrdList != nullptr) {
    Frame->DynamicFather = *D->AvailPrdList;
    *D->AvailPrdList = Frame;
  } else {
    xFreeOf(&Frame);
  }
}
// The commonest case inline and without a call: a frame known to own
// nothing goes onto its free list.
static inline void xRecycleFrame(xPrdNode Frame) {
  xPrdIdNode D = Frame->NameNode;
  if (D->AvailPrdList == nullptr || !xKnownToOwnNothing(&D->Id)) return xRecycleAnyFrame(Frame);
  Frame->DynamicFather = *D->AvailPrdList;
  *D->AvailPrdList = Frame;
}

// ---------------------------------------------------------------------------
// Instances.

SDL_PId xGetPId(xPrsIdNode Prs, SDL_PId *Parent) {
  xPrsNode P;
  xPrepareIfUnprobed(&Prs->Id, Prs->Symbols);
  if (Prs->AvailPrsList != nullptr && *Prs->AvailPrsList != nullptr) {
    P = *Prs->AvailPrsList;
    *Prs->AvailPrsList = P->NextPrs;
    xClearRecord(P, sizeof(xPrsStruct), Prs->VarSize);
  } else {
    size_t Size = Prs->VarSize < sizeof(xPrsStruct) ? sizeof(xPrsStruct) : Prs->VarSize;
    P = static_cast<xPrsNode>(xAlloc(Size));
    P->Self = xPIdOf(xGlobalNodeNumber(), xNewLocalRecord(P));
    P->NameNode = Prs;
    xInitInputPort(P);
    P->ActivePrd = nullptr;
  }
  xLocalPIdNode L = P->Self.LocalPId;
  L->InstNr = Prs->NextNr++;
  L->GlobalInstanceId = 0;
  P->Self = xPIdOf(xGlobalNodeNumber(), L);
  xLiveHandles[L->Handle] = L;
  P->State = START_STATE;
  P->RestartAddress = 0;
  P->Signal = nullptr;
  P->RestartPAD = Prs->PAD_Function;
  P->Offspring = xSysD.NullPId;
  P->Sender = xSysD.NullPId;
  P->Parent = *Parent;
  if (xPIdIsCurrent(*Parent)) Parent->LocalPId->PrsP->Offspring = P->Self;
  P->pREPLY_Waited_For = nullptr;
  P->ServedWait = nullptr;
  P->Trace_Default = -1;
  P->GRTrace = -1;
  P->MSCETrace = -1;
  P->InTransition = 0;
  P->CountedSig = nullptr;
  P->InputSig = nullptr;
  P->DescribedState = 0;
  P->ActiveSrv = nullptr;
  P->SrvList = nullptr;
  P->BlockInstNumber = 1;
  if (Prs->ActivePrsList != nullptr) {
    P->PrevPrs = nullptr;
    P->NextPrs = *Prs->ActivePrsList;
    if (P->NextPrs != nullptr) P->NextPrs->PrevPrs = P;
    *Prs->ActivePrsList = P;
  }
  return P->Self;
}

void xReleasePId(SDL_PId *Self) {
  xPrsNode P = Self->LocalPId->PrsP;
  xPrsIdNode Prs = P->NameNode;
  // Out of the active list without a walk of it (a system of many calls has
  // hundreds of instances of one type): through the link that points at it,
  // when it is in the list.
  if (xPrsNode *Head = Prs->ActivePrsList; Head != nullptr) {
    xPrsNode *Link = P->PrevPrs != nullptr && P->PrevPrs->NextPrs == P ? &P->PrevPrs->NextPrs
                     : *Head == P                                      ? Head
                                                                       : nullptr;
    if (Link != nullptr) {
      *Link = P->NextPrs;
      if (P->NextPrs != nullptr) P->NextPrs->PrevPrs = P->PrevPrs;
    }
  }
  if (Prs->AvailPrsList != nullptr) {
    P->NextPrs = *Prs->AvailPrsList;
    *Prs->AvailPrsList = P;
  }
  // The record keeps its local record, whose instance number 0 makes every
  // PId of the stopped instance stale (its own Self included); the next
  // instance on the record gets a number of its own.
  xLocalPIdNode L = P->Self.LocalPId;
  xLiveHandles.erase(L->Handle);
  if (L->GlobalInstanceId != 0) xStoppedChartNumbers[{L, L->InstNr}] = L->GlobalInstanceId;
  L->InstNr = 0;
  L->GlobalInstanceId = 0;
  L->Handle = ++xHandlesGiven;
}

void SDL_Create(xSignalNode StartUp, xPrsIdNode Prs, int BlockInstNumber) {
  bool HasCreator = xPIdIsLocal(StartUp->Sender);
  if (Prs->MaxNoOfInst != -1 && !xSysD.CreateBeyondMax &&
      xNoOfActivePrs(Prs, BlockInstNumber) >= Prs->MaxNoOfInst) {
    if (HasCreator) {
      xHookCreateRefused(Prs, StartUp->Sender);
      StartUp->Sender.LocalPId->PrsP->Offspring = xSysD.NullPId;
    } else {
      xSDLCreateError(Prs);
    }
    xReleaseSignal(&StartUp);
    return;
  }
  SDL_PId New = xGetPId(Prs, &StartUp->Sender);
  StartUp->Receiver = New;
  New.LocalPId->PrsP->BlockInstNumber = BlockInstNumber;
  xHookCreate(New, StartUp, HasCreator);
  xSysD.TraceSuppress++;
  StartUp->Sender = xSysD.NullPId;
  if (Prs->PAD_Function == nullptr)
    xReleaseSignal(&StartUp);
  else
    SDL_Output(StartUp, nullptr);
  xSysD.TraceSuppress--;
}

// ---------------------------------------------------------------------------
// Services.

xSrvNode xGetService(xSrvIdNode Srv, xPrsNode P) {
  xSrvNode S;
  xPrepareIfUnprobed(&Srv->Id, Srv->Symbols);
  if (Srv->AvailSrvList != nullptr && *Srv->AvailSrvList != nullptr) {
    S = *Srv->AvailSrvList;
    *Srv->AvailSrvList = S->NextSrv;
    xClearRecord(S, sizeof(xSrvStruct), Srv->VarSize);
  } else {
    size_t Size = Srv->VarSize < sizeof(xSrvStruct) ? sizeof(xSrvStruct) : Srv->VarSize;
    S = static_cast<xSrvNode>(xAlloc(Size));
  }
  S->ContainerPrs = P;
  S->NameNode = Srv;
  S->RestartAddress = 0;
  S->ActivePrd = nullptr;
  S->RestartPAD = Srv->PAD_Function;
  S->CallAddress = 0;
  S->State = START_STATE;
  S->pREPLY_Waited_For = nullptr;
  S->InTransition = 0;
  S->NextSrv = P->SrvList;
  P->SrvList = S;
  P->ActiveSrv = S;
  return S;
}

void xReleaseService(xSrvNode *Srv) {
  xSrvNode S = *Srv;
  xPrsNode P = S->ContainerPrs;
  for (xSrvNode *Link = &P->SrvList; *Link != nullptr; Link = &(*Link)->NextSrv) {
    if (*Link == S) {
      *Link = S->NextSrv;
      break;
    }
  }
  if (P->ActiveSrv == S) P->ActiveSrv = nullptr;
  while (S->ActivePrd != nullptr) {
    xPrdNode Frame = S->ActivePrd;
    S->ActivePrd = Frame->DynamicFather;
    xRecycleFrame(Frame);
  }
  xReleaseOwned(&S->NameNode->Id, S);
  xSrvIdNode D = S->NameNode;
  if (D->AvailSrvList != nullptr) {
    S->NextSrv = *D->AvailSrvList;
    *D->AvailSrvList = S;
  }
  *Srv = nullptr;
}

void xStart_Services(xPrsNode P) {
  xIdNode *List = P->NameNode->SrvList;
  xSrvNode Last = nullptr;
  // Created in the order of the descriptor's list, each pushed at the front
  // of the instance's list: the last one created is the first and active
  // one, and the others start in turn after it (SDL_NextState).
  for (int I = 0; List != nullptr && List[I] != nullptr; ++I) {
    Last = xGetService(xDesc<xSrvIdStruct>(List[I]), P);
    xHookServiceStart(Last);
  }
  P->ActiveSrv = Last;
  if (P->Signal != nullptr && P->Signal->Pre == nullptr) xInsertAfter(P->Signal, &P->InputPort);
  xReportReadyChanged();
}

// ---------------------------------------------------------------------------
// Stop.

void SDL_Stop(xPrsNode P) {
  if (P->ServedWait != nullptr) xDropServedWait(P);
  xHookStop(P);
  if (P->ActiveSrv != nullptr) {
    xSrvNode Srv = P->ActiveSrv;
    xSrvNode Next = Srv->NextSrv;
    xReleaseService(&Srv);
    if (Next != nullptr && Next->State == START_STATE && Next->ActivePrd == nullptr &&
        Next->pREPLY_Waited_For == nullptr) {
      P->ActiveSrv = Next;
      if (P->Signal != nullptr && P->Signal->Pre == nullptr) xInsertAfter(P->Signal, &P->InputPort);
      xReportReadyChanged();
      return;
    }
    if (P->SrvList != nullptr) {
      xSrvNode First = P->SrvList;
      P->ActiveSrv = First;
      int N = First->pREPLY_Waited_For != nullptr
                  ? RPC_WAIT_STATE
                  : (First->ActivePrd != nullptr ? First->ActivePrd->State : First->State);
      xSysD.TraceSuppress++;
      xSysD.ChartSuppress++;
      SDL_NextState(P, N);
      xSysD.TraceSuppress--;
      xSysD.ChartSuppress--;
      if (P->Suc != nullptr && P->Signal == nullptr) xRemoveFromQueue(P);
      xReportReadyChanged();
      return;
    }
  }
  if (P->Signal != nullptr && P->Signal->Pre == nullptr) {
    xSignalNode S = P->Signal;
    xReleaseSignal(&S);
  }
  P->Signal = nullptr;
  // A remote call still in the port was never taken: with the setting, its
  // caller (another instance) gets the default reply, as for a call output
  // after the stop; otherwise it would wait for ever for an instance that
  // is gone.
  while (P->InputPort.Suc != &P->InputPort) {
    xSignalNode S = P->InputPort.Suc;
    xRemoveFromQueue(S);
    xHookStopDiscard(S);
    if (S->NameNode->Id.EC == xRPCSignalEC && xKernelConfig.DefaultReplyFromStopped &&
        !xEq_SDL_PId(&S->Sender, &P->Self))
      xReplyForStoppedCallee(S);
    xReleaseSignal(&S);
  }
  xRemoveTimer(nullptr, P);
  xHookStopped(P);
  xRemoveFromQueue(P);
  while (P->ActivePrd != nullptr) {
    // A stop inside a procedure ends every frame of the instance.
    xPrdNode Frame = P->ActivePrd;
    P->ActivePrd = Frame->DynamicFather;
    xRecycleFrame(Frame);
  }
  xReleaseOwned(&P->NameNode->Id, P);
  xReleasePId(&P->Self);
  xReportReadyChanged();
}

// ---------------------------------------------------------------------------
// Procedure frames.

static xPrdNode *xPrdChainOf(xPrsNode P) {
  return P->ActiveSrv != nullptr ? &P->ActiveSrv->ActivePrd : &P->ActivePrd;
}

xPrdNode xGetPrd(xPrdIdNode Prd) {
  xPrdNode F;
  xPrepareIfUnprobed(&Prd->Id, Prd->Symbols);
  if (Prd->AvailPrdList != nullptr && *Prd->AvailPrdList != nullptr) {
    F = *Prd->AvailPrdList;
    *Prd->AvailPrdList = F->DynamicFather;
    xClearRecord(F, sizeof(xPrdStruct), Prd->VarSize);
  } else {
    size_t Size = Prd->VarSize < sizeof(xPrdStruct) ? sizeof(xPrdStruct) : Prd->VarSize;
    F = static_cast<xPrdNode>(xAlloc(Size));
  }
  F->NameNode = Prd;
  F->DynamicFather = nullptr;
  F->StaticFather = nullptr;
  F->RestartAddress = 0;
  F->CallAddress = 0;
  F->State = START_STATE;
  F->RestartPRD = Prd->Assoc_Function;
  return F;
}

// The procedure hooks only trace and log: they are called while a trace or
// the chart log watches. A call from a body finds the flag as that body
// found it; a first call (from a process or from outside) takes it from the
// monitor's settings first.
[[gnu::noinline]] static void xAddAnyPrdCall(xPrdNode Frame, xPrsNode P, int NestingLevel,
                                             int ReturnAddress);

// The commonest call decided without a call of its own: from a running
// procedure, while no trace watches.
void xAddPrdCall(xPrdNode Frame, xPrsNode P, int NestingLevel, int ReturnAddress) {
  xPrdNode *Chain = xPrdChainOf(P);
  xPrdNode Caller = *Chain;
  if (Caller == nullptr || (xSysD.Watching & xWatchTrace) != 0 || NestingLevel < 0)
    return xAddAnyPrdCall(Frame, P, NestingLevel, ReturnAddress);
  Frame->DynamicFather = Caller;
  xPrdNode S = Caller;
  for (int I = 0; I < NestingLevel && S != nullptr; ++I) S = S->StaticFather;
  Frame->StaticFather = S;
  Caller->RestartAddress = ReturnAddress;
  Caller->CallAddress = xSysD.CurrentSymbolNumber;
  *Chain = Frame;
  xSysD.JustCalled = Frame;
}

static void xAddAnyPrdCall(xPrdNode Frame, xPrsNode P, int NestingLevel, int ReturnAddress) {
  xPrdNode *Chain = xPrdChainOf(P);
  xPrdNode Caller = *Chain;
  if (Caller == nullptr) xRefreshWatching();
  if ((xSysD.Watching & xWatchTrace) != 0) xHookProcedureStart(P, Frame);
  if (Caller == nullptr) {
    Frame->DynamicFather = nullptr;
    Frame->StaticFather = nullptr;
    if (P->ActiveSrv != nullptr) {
      P->ActiveSrv->RestartAddress = ReturnAddress;
      P->ActiveSrv->CallAddress = xSysD.CurrentSymbolNumber;
    } else {
      P->RestartAddress = ReturnAddress;
      P->CallAddress = xSysD.CurrentSymbolNumber;
    }
  } else {
    Frame->DynamicFather = Caller;
    if (NestingLevel == 0) {
      Frame->StaticFather = Caller;
    } else if (NestingLevel > 0) {
      xPrdNode S = Caller;
      for (int I = 0; I < NestingLevel && S != nullptr; ++I) S = S->StaticFather;
      Frame->StaticFather = S;
    }
    Caller->RestartAddress = ReturnAddress;
    Caller->CallAddress = xSysD.CurrentSymbolNumber;
  }
  *Chain = Frame;
  // Called from a running body: the callee's body need not ask again. A
  // first call asks at its entry, settings may be set between.
  xSysD.JustCalled = Caller != nullptr ? Frame : nullptr;
}

[[gnu::noinline]] static void xReleaseTracedPrd(xPrsNode P, xPrdNode *Chain, xPrdNode Frame) {
  xHookProcedureReturn(P, Frame);
  *Chain = Frame->DynamicFather;
  xRecycleFrame(Frame);
}

void xReleasePrd(xPrsNode P) {
  xPrdNode *Chain = xPrdChainOf(P);
  xPrdNode Frame = *Chain;
  if (Frame == nullptr) return;
  if ((xSysD.Watching & xWatchTrace) != 0) return xReleaseTracedPrd(P, Chain, Frame);
  *Chain = Frame->DynamicFather;
  xRecycleFrame(Frame);
}

int xResumePrd(xPrsNode VarP, xPrdNode Caller) {
  xPrdNode F = xInnermostPrd(VarP);
  while (F != nullptr && F->DynamicFather != Caller) F = F->DynamicFather;
  if (F == nullptr) return 0;
  return F->RestartPRD(VarP, F);
}

void xUnknownRestartAddress(xPrsNode VarP) {
  xPrintf("\nInternal error: no transition at restart address %d of %s\n", VarP->RestartAddress,
          VarP->NameNode->Id.Name);
  xSysD.TraceSuppress++;
  xSysD.ChartSuppress++;
  SDL_NextState(VarP, ERROR_STATE);
  xSysD.TraceSuppress--;
  xSysD.ChartSuppress--;
}

void SDL_RPC_WaitState(xPrsNode P, int RestartAddress, xSignalIdNode Reply) {
  if (P->ActiveSrv != nullptr) {
    xSrvNode Srv = P->ActiveSrv;
    if (Srv->ActivePrd != nullptr)
      Srv->ActivePrd->RestartAddress = RestartAddress;
    else
      Srv->RestartAddress = RestartAddress;
    Srv->pREPLY_Waited_For = Reply;
    SDL_NextState(P, RPC_WAIT_STATE);
    return;
  }
  P->InTransition = 0;
  int State;
  if (P->ActivePrd != nullptr) {
    P->ActivePrd->RestartAddress = RestartAddress;
    State = P->ActivePrd->State;
  } else {
    P->RestartAddress = RestartAddress;
    State = P->State;
  }
  P->pREPLY_Waited_For = Reply;
  xReportNextstate(P, State);
  if (P->Signal != nullptr) {
    xSignalNode S = P->Signal;
    if (S->Pre != nullptr) xRemoveFromQueue(S);
    P->Signal = nullptr;
    xReleaseSignal(&S);
  }
  // The settings that answer a wait from what came before it: a default
  // reply, or a call the instance may serve, can stand in the port already.
  if (P->InputPort.Suc != &P->InputPort &&
      (xKernelConfig.ServeCallsWhileWaiting || xKernelConfig.DefaultReplyFromStopped))
    return xTakeWhileWaiting(P);
  xRemoveFromQueue(P);
  xReportReadyChanged();
}

// ---------------------------------------------------------------------------
// Calls served in the middle of a wait.

// The wait of an instance that serves a call: the reply it waits for, its
// frames (the innermost one, and the one whose state it waits in, or null
// for the process's state), and where the unit of that state goes on when
// the wait goes on (its restart address and body).
struct xServedWait {
  xSignalIdNode Reply;
  xPrdNode Innermost;
  xPrdNode Governing;
  int32_t RestartAddress;
  xPRD RestartPRD;
  xPAD RestartPAD;
};

// Whether Sig is the call signal of a procedure that the set of P (or a
// type the set is of) exports as served while waiting.
static bool xServedWhileWaiting(xSignalIdNode Sig, xPrsNode P) {
  xRemotePrdIdNode Prd = Sig->RemotePrd;
  if (Prd == nullptr || Prd->Call != Sig) return false;
  for (xRemotePrdListStruct *C = Prd->RemoteList; C != nullptr; C = C->Next) {
    if (!C->ServedWhileWaiting) continue;
    for (xPrsIdNode T = P->NameNode; T != nullptr; T = T->Super)
      if (T == C->Exporter) return true;
  }
  return false;
}

// The instance waits again as it did before the served call.
static void xRestoreWait(xPrsNode P) {
  xServedWait *W = P->ServedWait;
  if (W->Governing != nullptr) {
    W->Governing->RestartAddress = W->RestartAddress;
    W->Governing->RestartPRD = W->RestartPRD;
  } else {
    P->RestartAddress = W->RestartAddress;
    P->RestartPAD = W->RestartPAD;
  }
  P->ActivePrd = W->Innermost;
  P->pREPLY_Waited_For = W->Reply;
  P->ServedWait = nullptr;
  delete W;
}

// The wait is given up: the frames that waited inside the one whose state
// governs end.
static void xGiveUpWait(xPrsNode P) {
  xServedWait *W = P->ServedWait;
  for (xPrdNode F = W->Innermost; F != nullptr && F != W->Governing;) {
    xPrdNode Caller = F->DynamicFather;
    xRecycleFrame(F);
    F = Caller;
  }
  P->ServedWait = nullptr;
  delete W;
}

int xInputWhileWaiting(xSignalIdNode Sig, xPrsNode P) {
  if (Sig->Id.EC != xRPCSignalEC || !xKernelConfig.ServeCallsWhileWaiting ||
      P->ServedWait != nullptr || P->SrvList != nullptr || !xServedWhileWaiting(Sig, P))
    return xActionSave;
  // The state that the instance waits in is that of its innermost frame in
  // a state of its procedure, else the process's: its table decides, as if
  // the frames inside that one and the wait were not there.
  xPrdNode Governing = P->ActivePrd;
  while (Governing != nullptr && Governing->State <= 0) Governing = Governing->DynamicFather;
  auto *W = new xServedWait{P->pREPLY_Waited_For, P->ActivePrd, Governing, 0, nullptr, nullptr};
  if (Governing != nullptr) {
    W->RestartAddress = Governing->RestartAddress;
    W->RestartPRD = Governing->RestartPRD;
  } else {
    W->RestartAddress = P->RestartAddress;
    W->RestartPAD = P->RestartPAD;
  }
  P->ServedWait = W;
  P->pREPLY_Waited_For = nullptr;
  P->ActivePrd = Governing;
  const int Code = xFindInputAction(Sig, P, 0);
  if (Code == xActionInput || Code == xActionPriority) return xActionInput;
  xRestoreWait(P);
  return xActionSave;
}

void xTakeWhileWaiting(xPrsNode P) {
  xRemoveFromQueue(P);
  for (xSignalNode S = P->InputPort.Suc; S != &P->InputPort; S = S->Suc) {
    if (xFindInputAction(S->NameNode, P, 0) == xActionInput) {
      P->Signal = S;
      xSchedule(P);
      xReportReadyChanged();
      return;
    }
  }
  xReportReadyChanged();
}

void xEndServedWait(xPrsNode P, int StateNumber) {
  xServedWait *W = P->ServedWait;
  if (P->ActivePrd != W->Governing) {
    // A procedure that the served transition called waits in a state of
    // its own: the served transition has not ended yet.
    P->ServedWait = nullptr;
    SDL_NextState(P, StateNumber);
    P->ServedWait = W;
    return;
  }
  xReportNextstate(P, StateNumber);
  P->InTransition = 0;
  if (P->ActivePrd != nullptr)
    P->ActivePrd->State = StateNumber;
  else
    P->State = StateNumber;
  if (xSignalNode S = P->Signal; S != nullptr) {
    if (S->Pre != nullptr) xRemoveFromQueue(S);
    P->Signal = nullptr;
    xReleaseSignal(&S);
  }
  if (StateNumber == ERROR_STATE) {
    xGiveUpWait(P);
    xRemoveFromQueue(P);
    xReportReadyChanged();
    return;
  }
  xRestoreWait(P);
  xTakeWhileWaiting(P);
}

void xDropServedWait(xPrsNode P) {
  xGiveUpWait(P);
  P->pREPLY_Waited_For = nullptr;
}

void xReplyForStoppedCallee(xSignalNode S) {
  xSignalIdNode Call = S->NameNode;
  xRemotePrdIdNode Prd = Call->RemotePrd;
  if (Prd == nullptr || Prd->Call != Call || Prd->Reply == nullptr || !xPIdIsCurrent(S->Sender))
    return;
  xPrsNode Caller = S->Sender.LocalPId->PrsP;
  xSignalIdNode Reply = Prd->Reply;
  // From the stopped callee, with the parameters' default values.
  xSignalNode R = xGetSignal(Reply, S->Sender, S->Receiver);
  xDefaultParameters(R);
  xInsertIntoInputPort(Caller, R);
  // The caller waits for it already when the call was output outside its
  // transition.
  if (Caller->Signal == nullptr && xFindInputAction(Reply, Caller, 0) == xActionInput) {
    Caller->Signal = R;
    xSchedule(Caller);
    xReportReadyChanged();
  }
}

// ---------------------------------------------------------------------------
// Remote procedures, import and view.

// The scope a remote entity is declared in, looking through a substructure.
static xIdNode xDeclaringScope(xIdNode Node) {
  xIdNode Scope = Node->Parent;
  if (Scope != nullptr && Scope->EC == xSubstructureEC) Scope = Scope->Parent;
  return Scope;
}

static bool xScopeIsType(xIdNode Scope) {
  return Scope != nullptr && (Scope->EC == xBlockTypeEC || Scope->EC == xProcessTypeEC);
}

// The nearest block around a process whose chain of super types holds Scope.
static xIdNode xBlockInstanceOf(xIdNode Scope, xPrsIdNode Prs) {
  for (xIdNode N = Prs->Id.Parent; N != nullptr; N = N->Parent) {
    if (N->EC != xBlockEC && N->EC != xBlockTypeEC) continue;
    for (xIdNode T = N; T != nullptr; T = xDesc<xBlockIdStruct>(T)->Super)
      if (T == Scope) return N;
  }
  return nullptr;
}

bool xIsInSameInstance(xIdNode Scope, xPrsIdNode A, xPrsIdNode B) {
  if (Scope->EC == xProcessTypeEC) return A == B;
  return xBlockInstanceOf(Scope, A) == xBlockInstanceOf(Scope, B);
}

SDL_PId xGetExportingPrs(xRemotePrdIdNode Prd, xPrsNode Caller) {
  xIdNode Scope = xDeclaringScope(&Prd->Id);
  for (xRemotePrdListStruct *C = Prd->RemoteList; C != nullptr; C = C->Next) {
    xPrsNode P = xFindInst(C->Exporter, &Caller->Self);
    if (P == nullptr) continue;
    if (xScopeIsType(Scope) && !xIsInSameInstance(Scope, C->Exporter, Caller->NameNode)) continue;
    return P->Self;
  }
  return xSysD.NullPId;
}

// Zero-filled stand-in value of a failed import or view.
static void *xFailedValue(size_t Size) {
  static unsigned char Small[8];
  if (Size <= sizeof Small) {
    for (unsigned char &B : Small) B = 0;
    return Small;
  }
  return xAlloc(Size);
}

static void *xServiceAddress(xPrsNode P, xSrvIdNode Srv, size_t Offset) {
  for (xSrvNode S = P->SrvList; S != nullptr; S = S->NextSrv)
    if (S->NameNode == Srv) return reinterpret_cast<char *>(S) + Offset;
  return nullptr;
}

void *xGetExportAddr(xRemoteVarIdNode Var, SDL_PId *From, int FromGiven, xPrsNode Importer) {
  const char *Error = nullptr;
  void *Address = nullptr;
  if (FromGiven) {
    if (xEq_SDL_PId_NULL(From))
      Error = "Attempt to import from NULL";
    else if (!xPIdIsLocal(*From) || From->LocalPId == xSysD.EnvPId.LocalPId)
      Error = "Attempt to import from the environment";
    else if (!xPIdIsCurrent(*From))
      Error = "Attempt to import from stopped process instance";
  }
  if (Error == nullptr) {
    xIdNode Scope = xDeclaringScope(&Var->Id);
    xRemoteVarListStruct *Found = nullptr;
    xPrsNode P = nullptr;
    for (xRemoteVarListStruct *C = Var->RemoteList; C != nullptr && Found == nullptr; C = C->Next) {
      if (FromGiven) {
        if (C->Exporter == From->LocalPId->PrsP->NameNode) {
          Found = C;
          P = From->LocalPId->PrsP;
        }
      } else {
        xPrsNode E = xFindInst(C->Exporter, &Importer->Self);
        if (E != nullptr &&
            (!xScopeIsType(Scope) || xIsInSameInstance(Scope, C->Exporter, Importer->NameNode))) {
          Found = C;
          P = E;
        }
      }
    }
    if (Found == nullptr) {
      Error = FromGiven ? "The specified process does not export this variable"
                        : "No process exports this variable";
    } else if (Found->ExporterSrv != nullptr) {
      Address = xServiceAddress(P, Found->ExporterSrv, Found->Offset);
      if (Address == nullptr) Error = "Attempt to import from stopped service";
    } else {
      Address = reinterpret_cast<char *>(P) + Found->Offset;
    }
  }
  if (Error != nullptr) {
    xSDLExportError(Error, FromGiven ? From : &xSysD.NullPId, Var);
    return xFailedValue(Var->SortSize);
  }
  return Address;
}

void *SDL_View(xViewListRec *RevealList, SDL_PId *From, int FromGiven, xPrsNode Viewer,
               const char *VarName, size_t Size) {
  const char *Error = nullptr;
  void *Address = nullptr;
  if (FromGiven) {
    if (xEq_SDL_PId_NULL(From))
      Error = "Attempt to view from NULL";
    else if (!xPIdIsLocal(*From) || From->LocalPId == xSysD.EnvPId.LocalPId)
      Error = "Attempt to view from the environment";
    else if (!xPIdIsCurrent(*From))
      Error = "Attempt to view from stopped process instance";
  }
  if (Error == nullptr) {
    xViewListRec *Found = nullptr;
    xPrsNode P = nullptr;
    for (xViewListRec *R = RevealList; R != nullptr && R->Prs != nullptr && Found == nullptr; ++R) {
      if (FromGiven) {
        if (R->Prs == From->LocalPId->PrsP->NameNode) {
          Found = R;
          P = From->LocalPId->PrsP;
        }
      } else {
        xPrsNode E = xFindInst(R->Prs, &Viewer->Self);
        if (E != nullptr) {
          Found = R;
          P = E;
        }
      }
    }
    if (Found == nullptr) {
      Error = FromGiven ? "The specified process does not reveal this variable"
                        : "No process reveals this variable";
    } else if (Found->Srv != nullptr) {
      Address = xServiceAddress(P, Found->Srv, Found->Offset);
      if (Address == nullptr) Error = "Attempt to view from stopped service";
    } else {
      Address = reinterpret_cast<char *>(P) + Found->Offset;
    }
  }
  if (Error != nullptr) {
    xSDLViewError(Error, FromGiven ? From : &xSysD.NullPId, VarName);
    return xFailedValue(Size);
  }
  return Address;
}
