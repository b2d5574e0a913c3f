// The shared layer on which every SDL process type, procedure and operator
// of the system is written.
//
// A unit's body is resumable: it is one function with a switch over the
// restart address. The restart address is 0 for the start transition, the
// number of the INPUT symbol for an input transition, and the number of the
// symbol before which the monitor suspended the transition. The monitor is
// asked before every symbol (xBreakBefore); when it answers 1 the body
// returns at once and the kernel later calls it again with the restart
// address of that symbol, which jumps straight behind the question.
//
// Procedure frames chain from the instance (innermost frame in ActivePrd,
// callers through DynamicFather). A body that finds a deeper frame active
// first resumes that frame's body; only when that procedure has returned does
// it continue at its own restart address, which xAddPrdCall set to the point
// after the call. A procedure body returns 0 when the procedure returned and
// 1 when the transition ended or was suspended inside it; a caller whose
// callee returned 1 returns at once (1 again, from a procedure body).
//
// Layout of a process type's activity function:
//
//   YPAD_FUNCTION(yPAD_Pinger) {
//     YPAD_BEGIN(yVDef_Pinger)          // start transition follows (symbol 0)
//       XSYMBOL(1) ...                  // one line per symbol
//       XNEXTSTATE(1)
//     XINPUT(5)                         // transition entered at INPUT symbol 5
//       XSYMBOL(6) ...
//       XSTOP
//     YPAD_END
//   }
//
// Inside the body, yVarP is the instance record of the unit's own type and
// VarP the kernel record. A procedure body has the same shape with
// YPRD_FUNCTION / YPRD_BEGIN / YPRD_END, yPrdVarP for its frame, and XRETURN.
#pragma once

#include "kernel/hooks.h"
#include "kernel/krnos.h"
#include "kernel/krnsdl.h"

// A second or later statement inside one task symbol restarts at the symbol
// number plus a multiple of this stride, so every restart point is unique
// while the symbol number stays recoverable (restart address % stride).
enum { xStatementStride = 0x10000 };
inline int xSymbolOfRestart(int RestartAddress) { return RestartAddress % xStatementStride; }

// Restart address of the point behind a procedure call or a remote
// procedure call in symbol S: unique in the unit, and it still names S.
constexpr int xReturnPoint(int Symbol) { return Symbol + 0x7F * xStatementStride; }

// Symbol references of a hand-written unit: for each symbol number its kind
// and the source line where it stands, written as "#QRVREF(TEXT,file,line)".
struct xSymbolRefEntry {
  int Kind;
  int Line;
};
// Gives the reference text (stable for the whole run) and kind of Symbol,
// or "" and kind 29 for a number without a symbol.
const char *xTextSymbolRef(const char *File, const xSymbolRefEntry *Table, int Count, int Symbol,
                           int *Kind);

// Runs the body of the frame that the given caller frame (null: the instance
// itself) called. Returns what the body returns.
int xResumePrd(xPrsNode VarP, xPrdNode Caller);
// Reports a restart address that the unit's switch does not know (a fault in
// the unit) and leaves the instance in the decision error state.
void xUnknownRestartAddress(xPrsNode VarP);

#define YPAD_FUNCTION(Name) void Name(xPrsNode VarP)
#define YPRD_FUNCTION(Name) int Name(xPrsNode VarP, xPrdNode Frame)

#define YPAD_BEGIN(VDef)                                                                     \
  VDef *yVarP = reinterpret_cast<VDef *>(VarP);                                              \
  (void)yVarP;                                                                               \
  if (VarP->ActivePrd != nullptr && xResumePrd(VarP, nullptr)) return;                        \
  switch (VarP->RestartAddress) {                                                            \
  case 0:                                                                                    \
    xHookResume(VarP, 0);

#define YPAD_END                                                                             \
  default:                                                                                   \
    xUnknownRestartAddress(VarP);                                                            \
    }                                                                                        \
  yl_suspend:                                                                                \
    return;

#define YPRD_BEGIN(VDef)                                                                     \
  VDef *yPrdVarP = reinterpret_cast<VDef *>(Frame);                                          \
  (void)yPrdVarP;                                                                            \
  if (xInnermostPrd(VarP) != Frame && xResumePrd(VarP, Frame)) return 1;                     \
  switch (Frame->RestartAddress) {                                                           \
  case 0:                                                                                    \
    xHookResume(VarP, 0);

#define YPRD_END                                                                             \
  default:                                                                                   \
    xUnknownRestartAddress(VarP);                                                            \
    }                                                                                        \
  yl_suspend:                                                                                \
    return 1;

// Where a transition is entered by its INPUT (or priority input, continuous
// signal, spontaneous transition) symbol N.
#define XINPUT(N)                                                                            \
  case N:                                                                                    \
    xHookResume(VarP, N);

// Before symbol N: the monitor may suspend the transition here.
#define XSYMBOL(N)                                                                           \
  if (xHookSymbol(VarP, N, 1, N, __FILE__, __LINE__)) goto yl_suspend;                      \
  if (0) {                                                                                   \
  case N:                                                                                    \
    xHookResume(VarP, N);                                                                    \
  }

// Before the K-th further statement (K >= 1) of the task symbol N.
#define XSTATEMENT(N, K)                                                                     \
  if (xHookSymbol(VarP, N, 0, (N) + (K)*xStatementStride, __FILE__, __LINE__))              \
    goto yl_suspend;                                                                         \
  if (0) {                                                                                   \
  case (N) + (K)*xStatementStride:                                                           \
    xHookResume(VarP, N);                                                                    \
  }

#define XNEXTSTATE(S)                                                                        \
  do {                                                                                       \
    xHookResume(VarP, -1);                                                                   \
    SDL_NextState(VarP, S);                                                                  \
    goto yl_suspend;                                                                         \
  } while (0)

#define XSTOP                                                                                \
  do {                                                                                       \
    xHookResume(VarP, -1);                                                                   \
    SDL_Stop(VarP);                                                                          \
    goto yl_suspend;                                                                         \
  } while (0)

// Procedure call: Frame from xGetPrd with its parameters assigned; RA is the
// restart address after the call (unique in the unit, not a symbol number).
#define XCALL(FrameExpr, Level, RA)                                                          \
  do {                                                                                       \
    xPrdNode yCallFrame = (FrameExpr);                                                       \
    xAddPrdCall(yCallFrame, VarP, Level, RA);                                                \
    if (yCallFrame->RestartPRD(VarP, yCallFrame)) goto yl_suspend;                           \
  } while (0);                                                                               \
  [[fallthrough]];                                                                           \
  case RA:

#define XRETURN                                                                              \
  do {                                                                                       \
    xReleasePrd(VarP);                                                                       \
    return 0;                                                                                \
  } while (0)

// Remote procedure call: the call signal has been output; wait for the reply
// signal descriptor Reply and continue at RA with the reply as VarP->Signal.
#define XRPC_WAIT(Reply, RA)                                                                 \
  do {                                                                                       \
    SDL_RPC_WaitState(VarP, RA, Reply);                                                      \
    goto yl_suspend;                                                                         \
  } while (0);                                                                               \
  case RA:                                                                                   \
    xHookResume(VarP, xSymbolOfRestart(RA));

// Typed signal allocation for records that extend xSignalStruct.
template <class T>
inline T *xGetSignalOf(xSignalIdNode Sig, const SDL_PId &Receiver, const SDL_PId &Sender) {
  return reinterpret_cast<T *>(xGetSignal(Sig, Receiver, Sender));
}
template <class T> inline T *xGetPrdOf(xPrdIdNode Prd) {
  return reinterpret_cast<T *>(xGetPrd(Prd));
}

// The parameters of the signal being consumed, as the signal's own record.
// What they own is released with the record when the transition ends: a
// transition keeps a parameter by assigning it (a held value is copied).
template <class T> inline T *xSignalParams(xPrsNode VarP) {
  return reinterpret_cast<T *>(VarP->Signal);
}
