// What the statements of the units' bodies share: signals and timers made
// and sent, remote procedure calls, procedure frames (virtual ones
// included), procedures run outside a process, traced assignments and
// decisions, and checked reads of optional components and choice
// alternatives. See kernel/layer/layer.h for the guide.
#pragma once

#include <cstring>

#include "kernel/hooks.h"
#include "kernel/krnpred.h"
#include "kernel/krnsdl.h"
#include "kernel/notation/valnot.h"

// ---------------------------------------------------------------------------
// Signals and timers.

// A signal record of type T (the signal's record, xSignalRecord<...>) to
// Receiver (xSysD.NoReceiver: found by routing) from Sender (an instance's
// Self).
template <class T>
inline T *xGetSignalOf(xSignalIdNode Sig, const SDL_PId &Receiver, const SDL_PId &Sender) {
  return reinterpret_cast<T *>(xGetSignal(Sig, Receiver, Sender));
}
// Outputs a signal record (via the null-terminated list Via, or null).
template <class T>
inline void xOutput(T *Record, xIdNode *Via = nullptr) {
  SDL_Output(reinterpret_cast<xSignalNode>(Record), Via);
}
// Outputs a signal record via the gate named Gate of the sending instance's
// process: the output may take only the path through that gate (its
// connections list holds the outward record of each of its gates). A gate
// the process does not have leaves no path, which the kernel reports.
xIdNode xGateOf(xPrsNode VarP, const char *Gate);
template <class T>
inline void xOutputVia(T *Record, xPrsNode VarP, const char *Gate) {
  xIdNode Via[2] = {xGateOf(VarP, Gate), nullptr};
  SDL_Output(reinterpret_cast<xSignalNode>(Record), Via);
}
// The parameters of the signal being consumed, as the signal's own record.
// What they own is released with the record when the transition ends: a
// transition keeps a parameter by assigning it (a held value is copied).
template <class T>
inline T *xSignalParams(xPrsNode VarP) {
  return reinterpret_cast<T *>(VarP->Signal);
}

// A timer record of type T of the instance (its parameters to be set).
template <class T>
inline T *xTimerOf(xPrsNode VarP, xSignalIdStruct &Timer) {
  return reinterpret_cast<T *>(xGetSignal(&Timer, VarP->Self, VarP->Self));
}
// SET of a timer record to Now + Delay.
template <class T>
inline void xSetTimer(T *Timer, SDL_Duration Delay) {
  SDL_Time Expiry = xPlus_SDL_Duration(SDL_Now(), Delay);
  SDL_Set(&Expiry, reinterpret_cast<xSignalNode>(Timer));
}
// RESET of the timer a record describes (the record is released).
template <class T>
inline void xResetTimer(T *Timer) {
  xSignalNode R = reinterpret_cast<xSignalNode>(Timer);
  SDL_Reset(&R);
}

// The call signal of a remote procedure, addressed to the instance that
// exports it; the caller outputs it and waits with XRPC_WAIT.
template <class T>
inline T *xRemoteCall(xPrsNode VarP, xRemotePrdIdStruct &Prd, xSignalIdStruct &Call) {
  return xGetSignalOf<T>(&Call, xGetExportingPrs(&Prd, VarP), VarP->Self);
}
// The reply signal of a served remote procedure call, to its caller.
template <class T>
inline T *xRemoteReply(xPrsNode VarP, xSignalIdStruct &Reply) {
  return xGetSignalOf<T>(&Reply, VarP->Sender, VarP->Self);
}

// The call signal of a remote procedure to a receiver the caller names (a
// PId it holds, as a call TO pid); it outputs it and waits with XRPC_WAIT.
template <class T>
inline T *xRemoteCallTo(xPrsNode VarP, const SDL_PId &Receiver, xSignalIdStruct &Call) {
  return xGetSignalOf<T>(&Call, Receiver, VarP->Self);
}

// ---------------------------------------------------------------------------
// Creating instances of a process set named in the creator's block.

// The process set named Name (letter case as declared) among the children
// of the block that holds the running instance's set, or null: a create
// names the set of its own block instance, whatever process type the set
// is of.
xPrsIdNode xProcessSetIn(xPrsNode VarP, const char *Name);
// The start-up signal registered under a process set, else that of its
// process type (the one following the type), or null.
xSignalIdNode xStartUpSignalOf(xPrsIdNode Set);
// A start-up signal record of type T for a create of Set by VarP, its
// formal parameters to be filled; null when Set is null or has no
// registered start-up signal.
template <class T>
inline T *xStartUpOf(xPrsNode VarP, xPrsIdNode Set) {
  xSignalIdNode S = Set != nullptr ? xStartUpSignalOf(Set) : nullptr;
  if (S == nullptr) return nullptr;
  return xGetSignalOf<T>(S, xSysD.NullPId, VarP->Self);
}
// CREATE of Set with the start-up record StartUp (from xStartUpOf) in the
// creator's block instance; a set that was not found (StartUp null) is a
// create that failed: OFFSPRING becomes NULL.
template <class T>
inline void xCreate(xPrsNode VarP, xPrsIdNode Set, T *StartUp) {
  if (StartUp == nullptr) {
    VarP->Offspring = xSysD.NullPId;
    return;
  }
  SDL_Create(reinterpret_cast<xSignalNode>(StartUp), Set, VarP->BlockInstNumber);
}

// ---------------------------------------------------------------------------
// Procedure frames.

// A frame of procedure Prd whose parameters and locals are zero (a
// recycled frame is cleared when it is handed out). Parameters are assigned
// into it before the call; what the frame then owns is released with it.
template <class T>
inline T *xGetPrdOf(xPrdIdNode Prd) {
  return reinterpret_cast<T *>(xGetPrd(Prd));
}
// The version of virtual procedure Virtual that a call from the instance
// runs: the redefinition in force for the instance's process type (its own
// or a super type's), else for the block around it; Virtual itself when
// none redefines it.
xPrdIdNode xVirtualPrd(xPrsNode VarP, xPrdIdNode Virtual);
template <class T>
inline T *xGetVirtualPrdOf(xPrsNode VarP, xPrdIdNode Virtual) {
  return xGetPrdOf<T>(xVirtualPrd(VarP, Virtual));
}

// ---------------------------------------------------------------------------
// Procedures run outside a process: on a stand-in instance of their own, so
// that breakpoints, stepping depth and dynamic errors belong to it.

// A stand-in instance for procedures called from outside any process; it
// is the running instance while they run. The release gives it back (it
// must hold no frame by then).
xPrsNode xGetStandIn();
void xReleaseStandIn(xPrsNode P);
// Calls Frame (its parameters assigned) as the outermost procedure of
// Host and runs it once: 0 when it has returned, 1 when it stopped.
int xCallOn(xPrsNode Host, xPrdNode Frame);
// Resumes the outermost frame of Host: 0 when it has returned, 1 when it
// stopped again.
int xResumeOn(xPrsNode Host);
// Runs Frame on a stand-in until it returns, resuming after every stop.
void xRunToEnd(xPrdNode Frame);

// ---------------------------------------------------------------------------
// Traced statements.

// Traced statements reach the monitor only while a trace or the chart log
// watches (xSysD.Watching).
inline bool xStatementsTraced() { return __builtin_expect((xSysD.Watching & xWatchTrace) != 0, 0); }
// An assignment, traced with its text ("oct1 := ", "msg... := ").
inline void xAssigned(const char *Text, void *Value, xSortIdNode Sort) {
  if (xStatementsTraced()) xHookAssign(Text, Value, Sort);
}
// A decision, traced with its value; gives the value.
inline SDL_Boolean xDecision(SDL_Boolean Value) {
  if (xStatementsTraced()) xHookDecision(&Value, &xSrtR_SDL_Boolean);
  return Value;
}
template <class T>
inline T xDecisionOf(T Value, xSortIdNode Sort) {
  if (xStatementsTraced()) xHookDecision(&Value, Sort);
  return Value;
}
// A decision that no answer matches: the decision error (the instance goes
// to the decision error state; the body returns without finishing).
void xDecisionError(SDL_Integer Value, xSortIdNode Sort);

// A read of an optional component, reported when it is absent; the read
// goes on with the stored value.
template <class T>
inline const T &xOptional(const T &Value, SDL_Boolean Present, const char *Name) {
  if (!Present) xOptionalError(Name);
  return Value;
}
// Target := Source of an optional component: the target marked present,
// the source read under its own flag, the value assigned (kind 0) by
// Assign (the sort's yAss, or xAssignPlain for a value without storage).
template <class T, class Assignment>
inline void xAssignOptional(T *Target, SDL_Boolean *TargetPresent, const T &Source,
                            SDL_Boolean SourcePresent, const char *Name, Assignment Assign) {
  *TargetPresent = SDL_True;
  Assign(Target, xOptional(Source, SourcePresent, Name), 0);
}
template <class T>
inline T *xAssignPlain(T *Target, T Source, int) {
  *Target = Source;
  return Target;
}

// A read of a choice alternative, reported when another one is present.
template <class T>
inline const T &xAlternative(const T &Value, SDL_Integer Tag, SDL_Integer Wanted, const char *Name,
                             xSortIdNode TagSort) {
  if (Tag != Wanted) xChoiceError(Name, xWriteSort(&Tag, TagSort));
  return Value;
}
