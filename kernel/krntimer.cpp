// Timers: the ordered timer queue, SET, RESET, ACTIVE and expiry.
#include "kernel/krnsdl.h"
#include "kernel/krntime.h"
#include "kernel/hooks.h"

static bool xOwnedBy(xSignalNode Timer, xPrsNode Owner) {
  return Timer->Sender.LocalPId == Owner->Self.LocalPId;
}

// Same timer: same descriptor and, for a timer with parameters, equal
// parameters. The owner is compared by the caller.
static bool xSameTimer(xSignalNode A, xSignalNode B) {
  if (A->NameNode != B->NameNode) return false;
  xTimerEqFunc Eq = A->NameNode->Equal_Timer;
  return Eq == nullptr || Eq(A, B);
}

// The owner's list of its timers in the queue: a timer set by SDL_Set is
// on it from its insertion into the queue until it leaves the queue.
// A record put into the queue otherwise (by a test) is on no list.
static void xLinkToOwner(xTimerNode T, xPrsNode Owner) {
  // Among the owner's timers the new one goes where it goes in the queue:
  // after the last one that expires no later.
  xTimerNode Before = nullptr;
  for (xTimerNode O = Owner->Timers; O != nullptr && xLE_SDL_Time(O->TimerTime, T->TimerTime);
       O = O->OwnerSuc)
    Before = O;
  T->Owner = Owner;
  T->OwnerPre = Before;
  T->OwnerSuc = Before != nullptr ? Before->OwnerSuc : Owner->Timers;
  if (T->OwnerSuc != nullptr) T->OwnerSuc->OwnerPre = T;
  if (Before != nullptr)
    Before->OwnerSuc = T;
  else
    Owner->Timers = T;
}

static void xUnlinkFromOwner(xTimerNode T) {
  if (T->Owner == nullptr) return;
  if (T->OwnerPre != nullptr)
    T->OwnerPre->OwnerSuc = T->OwnerSuc;
  else
    T->Owner->Timers = T->OwnerSuc;
  if (T->OwnerSuc != nullptr) T->OwnerSuc->OwnerPre = T->OwnerPre;
  T->Owner = nullptr;
  T->OwnerPre = nullptr;
  T->OwnerSuc = nullptr;
}

// Takes a timer out of the queue (and off its owner's list).
static void xTakeFromQueue(xSignalNode T) {
  xUnlinkFromOwner(xTimer(T));
  xRemoveFromQueue(T);
}

int xRemoveTimer(xSignalNode Timer, xPrsNode Owner) {
  int Removed = 0;
  for (xTimerNode O = Owner->Timers; O != nullptr;) {
    xTimerNode Next = O->OwnerSuc;
    xSignalNode T = &O->Sig;
    if (xOwnedBy(T, Owner) && (Timer == nullptr || xSameTimer(Timer, T))) {
      xHookTimerRemoved(T);
      xTakeFromQueue(T);
      xReleaseSignal(&T);
      ++Removed;
      if (Timer != nullptr) return 1;
    }
    O = Next;
  }
  return Removed;
}

// The state number that governs the owner now.
static int xStateNow(xPrsNode P) {
  if (P->ActiveSrv != nullptr)
    return P->ActiveSrv->ActivePrd != nullptr ? P->ActiveSrv->ActivePrd->State
                                              : P->ActiveSrv->State;
  return P->ActivePrd != nullptr ? P->ActivePrd->State : P->State;
}

int xRemoveTimerSignal(xSignalNode Timer, xPrsNode Owner) {
  xSignalNode Port = &Owner->InputPort;
  for (xSignalNode S = Port->Suc; S != Port; S = S->Suc) {
    if (!xSameTimer(Timer, S)) continue;
    xHookTimerRemoved(S);
    xRemoveFromQueue(S);
    if (S == Owner->Signal)
      SDL_NextState(Owner, xStateNow(Owner));
    else
      xReleaseSignal(&S);
    return 1;
  }
  return 0;
}

void SDL_Set(SDL_Time *Expiry, xSignalNode Timer) {
  xHookSet(*Expiry, Timer);
  if (SDL_Time Now = SDL_Now(); xLT_SDL_Time(*Expiry, Now)) *Expiry = Now;
  xPrsNode Owner = Timer->Sender.LocalPId->PrsP;
  if (xRemoveTimer(Timer, Owner))
    xHookResetAction(3, Timer);
  else if (xRemoveTimerSignal(Timer, Owner))
    xHookResetAction(4, Timer);
  xHookSetQueued(*Expiry, Timer);
  xTimer(Timer)->TimerTime = *Expiry;
  // After the last timer that expires no later: at the end when none
  // expires later (the commonest case), else found from the front.
  xSignalNode Q = xSysD.TimerQueue;
  xSignalNode T = Q;
  if (Q->Pre == Q || !xLE_SDL_Time(xTimer(Q->Pre)->TimerTime, *Expiry)) {
    T = Q->Suc;
    while (T != Q && xLE_SDL_Time(xTimer(T)->TimerTime, *Expiry)) T = T->Suc;
  }
  xInsertAfter(Timer, T->Pre);
  xLinkToOwner(xTimer(Timer), Owner);
}

// RESET of the timer a record describes, owned by Owner.
static void xResetTimer(xSignalNode Record, xPrsNode Owner) {
  xHookReset(Record);
  xSysD.ChartExplicitReset = 1;
  if (xRemoveTimer(Record, Owner))
    xHookResetAction(0, Record);
  else if (xRemoveTimerSignal(Record, Owner))
    xHookResetAction(1, Record);
  else
    xHookResetAction(2, Record);
  xSysD.ChartExplicitReset = 0;
}

void SDL_SimpleReset(xPrsNode P, xSignalIdNode Timer) {
  xSignalNode Record = xGetSignal(Timer, xSysD.NullPId, xSysD.NullPId);
  xResetTimer(Record, P);
  xReleaseSignal(&Record);
}

void SDL_Reset(xSignalNode *Timer) {
  xPrsNode Owner = (*Timer)->Sender.LocalPId->PrsP;
  xResetTimer(*Timer, Owner);
  xReleaseSignal(Timer);
}

SDL_Boolean SDL_Active(xSignalIdNode Timer, xPrsNode P) {
  for (xTimerNode O = P->Timers; O != nullptr; O = O->OwnerSuc)
    if (O->Sig.NameNode == Timer && xOwnedBy(&O->Sig, P)) return SDL_True;
  for (xSignalNode S = P->InputPort.Suc; S != &P->InputPort; S = S->Suc)
    if (S->NameNode == Timer) return SDL_True;
  return SDL_False;
}

void SDL_OutputTimerSignal(xSignalNode Timer) {
  xTakeFromQueue(Timer);
  xHookTimerOutput(Timer);
  xSysD.TraceSuppress++;
  xSysD.ChartSuppress++;
  SDL_Output(Timer, nullptr);
  xSysD.TraceSuppress--;
  bool Discarded = !xLastOutputWasQueued();
  // A discarded record is back on its free list, untouched until reused.
  xSysD.ChartSuppress--;
  if (Discarded) xHookTimerDiscarded(Timer);
}
