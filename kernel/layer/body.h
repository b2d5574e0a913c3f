// The bodies of the units: resumable functions with a switch over the
// restart address, the hook before every symbol and the actions that end,
// call, wait and resume. See kernel/layer/layer.h for the guide.
//
// A body's restart address is 0 for the start transition, the number of the
// INPUT (or other entry) symbol for a transition entered from a state
// table, the number of the symbol before which the monitor stopped it, or a
// further statement's or a call's own restart address. Each case label of
// the body is written by one macro, which also declares the symbol to the
// probe (kernel/layer/symbols.h): the body is its own symbol table.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "kernel/hooks.h"
#include "kernel/krnsdl.h"
#include "kernel/layer/symbols.h"
#include "kernel/units.h"

// Restart address of the point behind a call in symbol S: unique in the
// unit, and it still names S.
constexpr int xReturnPoint(int Symbol) { return Symbol + 0x7F * xStatementStride; }

// The unit whose body runs (the type in a chain of super types whose body
// it is) and its coverage counters: found once when the body is entered.
struct xBodyUnit {
  xIdNode Node;
  int32_t *Coverage;
};
xBodyUnit xUnitOfProcessBodySearch(xPrsNode VarP);
// A process without super types runs its own body.
inline xBodyUnit xUnitOfProcessBody(xPrsNode VarP) {
  xPrsIdNode Prs = VarP->NameNode;
  if (Prs->Super != nullptr || Prs->CoverageArray == nullptr || xProbing())
    return xUnitOfProcessBodySearch(VarP);
  xRefreshWatching();
  return xBodyUnit{&Prs->Id, Prs->CoverageArray};
}
xBodyUnit xUnitOfServiceBody(xPrsNode VarP);
xBodyUnit xUnitOfSuperProcedureBody(xPrdNode Frame);
// A procedure without super types runs its own body; called from a running
// body it finds the watch flag as its caller left it (xSysD.JustCalled).
inline xBodyUnit xUnitOfProcedureBody(xPrdNode Frame) {
  xPrdIdNode Prd = Frame->NameNode;
  if (Prd->Super != nullptr || Prd->CoverageArray == nullptr || xProbing())
    return xUnitOfSuperProcedureBody(Frame);
  if (xSysD.JustCalled != Frame) xRefreshWatching();
  xSysD.JustCalled = nullptr;
  return xBodyUnit{&Prd->Id, Prd->CoverageArray};
}

// The per-symbol calls of a body: xSymbol before each symbol, xResume where
// a transition starts or resumes, xCount for a symbol passed without a
// stop, xEndOfTransition. They are inline and the bodies reach them only
// through the macros below, so what they cost is decided here and in the
// hooks alone: each is handed the running instance, the unit whose body
// runs and its coverage counters (found once per entry into the body, in
// yU_), and the symbol number and restart address.
//
// While nothing watches (xSysD.Watching 0, see kernel/hooks.h) a symbol
// costs its coverage count, a note of where the unit is (xSysD.SymbolNow:
// the unit and the restart address, from which the reference text, file
// and line are made when someone reads them) and one test of the flag;
// the monitor's hooks are called only while it watches.

// A symbol passed: what was noted before it becomes the previous symbol.
inline void xNotePassed(xIdNode Unit, int Symbol, int RestartAddress) {
  xCopyNote(xSysD.SymbolBefore, xSysD.SymbolNow);
  xSysD.SymbolNow = xSymbolNote{Unit, RestartAddress};
  xSysD.CurrentSymbolNumber = Symbol;
}
// A symbol counted (Entered: a transition starts or resumes there, and
// what was noted before becomes the previous symbol).
inline void xNoteReached(xIdNode Unit, int Symbol, bool Entered) {
  xNoteKeepLine();
  if (Entered) xCopyNote(xSysD.SymbolBefore, xSysD.SymbolNow);
  xSysD.SymbolNow = xSymbolNote{Unit, -2 - Symbol};
  xSysD.CurrentSymbolNumber = Symbol;
  xSysD.CurrentSymbolRef = xSymbolNoted;
}

// Before a symbol: counted, then the monitor may stop the transition there.
inline bool xSymbol(xPrsNode VarP, const xBodyUnit &U, int Symbol, int NewSymbol,
                    int RestartAddress) {
  ++U.Coverage[Symbol];
  xNotePassed(U.Node, Symbol, RestartAddress);
  if (__builtin_expect(xSysD.Watching != 0, 0)) {
    if (xSysD.Watching == xWatchKeyboard && xSysD.KeyboardSkip > 0) {
      --xSysD.KeyboardSkip;
      return false;
    }
    ++xSysD.RunSerial;
    return xHookSymbol(VarP, U.Node, Symbol, NewSymbol, RestartAddress);
  }
  return false;
}
// A loop's rounds passed in bulk, as xSymbol would pass their symbols one
// by one without a stop: possible while nothing but the keyboard watches.
// xRoundsAtOnce says how many of Wanted rounds of Symbols symbols each may
// pass before the keyboard's next poll (all while it is not polled) and
// takes their symbols off the keyboard's skip; the caller counts each of
// their symbols and notes the last two (xRoundsPassed). The round in which
// the keyboard is polled runs symbol by symbol through xSymbol.
inline bool xRoundsMayPassAtOnce() { return (xSysD.Watching & ~xWatchKeyboard) == 0; }
// How many rounds of Symbols symbols each xRoundsAtOnce would let pass now,
// without taking them off: for a loop that first looks how many of its
// next rounds are alike.
inline int xRoundsAllowed(int Symbols) {
  return xSysD.Watching == 0 ? INT32_MAX : xSysD.KeyboardSkip / Symbols;
}
inline int xRoundsAtOnce(int Symbols, int Wanted) {
  if (xSysD.Watching == 0) return Wanted;
  const int Allowed = xRoundsAllowed(Symbols);
  const int Rounds = Wanted < Allowed ? Wanted : Allowed;
  xSysD.KeyboardSkip -= Rounds * Symbols;
  return Rounds;
}
inline void xRoundsPassed(const xBodyUnit &U, int Before, int Last) {
  xNotePassed(U.Node, Before, Before);
  xNotePassed(U.Node, Last, Last);
}
// Rounds passed at once, each of them the symbols Symbols (two or more, in
// the order a round passes them): each counted Rounds times, the last two
// noted.
inline void xRoundsCounted(const xBodyUnit &U, std::initializer_list<int> Symbols, int Rounds) {
  for (const int S : Symbols) U.Coverage[S] += Rounds;
  const int *Last = Symbols.end() - 1;
  xRoundsPassed(U, Last[-1], Last[0]);
}
// The shape of the rounds of one loop that pass at once: the symbols that a
// round over an entry it steps over passes, each once (ascending), and the
// last two notes the round leaves (their restart addresses, and the
// symbol of the last). No unit types it: each loop keeps one
// (xStringPassRounds, kernel/layer/sortfamily.h) and learns it from the
// first such round that runs one symbol at a time undisturbed. Before the
// round xRoundShapeNote notes the unit's coverage counts; when the loop is
// back at its test, xRoundShapeLearn takes the symbols whose counts rose
// as the round's when
// - the index moved on by exactly one entry (a loop that steps by more, or
//   goes back, has rounds that are not one entry's);
// - the run serial (xSysD.RunSerial) is the same: no other body started or
//   resumed in between (a procedure the round calls passes symbols of its
//   own unit, which the counts do not show), no transition, no stand-in,
//   no symbol asked the monitor (a poll of the keyboard, a stop and its
//   resumption);
// - no count rose by more than one (a round with a loop of its own).
// A round that fails one teaches nothing; the next one is watched, and a
// loop whose every round fails runs one by one. What watches needs no
// check of its own: it does not change which symbols a round passes, and
// whatever changes it in the middle of a round (a monitor command, an
// error reported, an interrupt) has the monitor asked at the round's next
// symbol, or keeps the loop from passing rounds at once until it is.
struct xRoundShape {
  bool Known = false;
  std::vector<int> Symbols;
  int32_t BeforeRestart = 0, LastRestart = 0, LastSymbol = 0;
  // The round being watched (Unit null: none).
  xIdNode Unit = nullptr;
  const SDL_Integer *Index = nullptr;
  SDL_Integer From = 0;
  uint64_t Serial = 0;
  std::vector<int32_t> Counts;
};
void xRoundShapeNote(xRoundShape &Shape, const xBodyUnit &U, const SDL_Integer *Index);
// True when the shape is known (learned now or before).
bool xRoundShapeLearn(xRoundShape &Shape, const xBodyUnit &U, const SDL_Integer *Index);
// Every loop's shape unknown again, to be learned anew (for tests).
void xForgetRoundShapes();
// Rounds of Shape passed at once: as xRoundsCounted counts and notes them.
inline void xRoundsCountedAs(const xBodyUnit &U, const xRoundShape &Shape, int Rounds) {
  for (const int S : Shape.Symbols) U.Coverage[S] += Rounds;
  xNotePassed(U.Node, Shape.LastSymbol, Shape.BeforeRestart);
  xNotePassed(U.Node, Shape.LastSymbol, Shape.LastRestart);
}
// Where a transition starts or resumes at a symbol, or a procedure's body
// starts: the symbols from here on are another body's than before.
inline void xResume(xPrsNode VarP, const xBodyUnit &U, int Symbol) {
  ++xSysD.RunSerial;
  ++U.Coverage[Symbol];
  xNoteReached(U.Node, Symbol, true);
  if (__builtin_expect((xSysD.Watching & xWatchTrace) != 0, 0)) xHookResume(VarP, U.Node, Symbol);
}
// A symbol passed without a stop (a call that resumes at its own number).
inline void xCount(xPrsNode, const xBodyUnit &U, int Symbol) {
  ++U.Coverage[Symbol];
  xNoteReached(U.Node, Symbol, false);
}
// Just before the transition ends (nextstate, stop).
inline void xEndOfTransition(xPrsNode, const xBodyUnit &) {
  xNoteKeepLine();
  xSysD.SymbolBetween = 1;
  xCopyNote(xSysD.SymbolBefore, xSysD.SymbolNow);
  xSysD.SymbolNow = xSymbolNote{" ", -1};
  xSysD.CurrentSymbolRef = xSymbolNoted;
}
// The start transition of a process: the formal parameters are taken from
// the start-up signal into the instance (its copies are handed over).
void xStartTransition(xPrsNode VarP, const xBodyUnit &U);

// The kernel resumes a frame's body (xResumePrd) and reports a restart
// address that the unit's switch does not know (xUnknownRestartAddress,
// kernel/krnsdl.h).

// ---------------------------------------------------------------------------
// Begin and end of a body.

#define YPAD_FUNCTION(Name) void Name(xPrsNode VarP)
#define YPRD_FUNCTION(Name) int Name(xPrsNode VarP, xPrdNode Frame)

// The probe's answer at a case label: the symbol, its kind, whether the
// monitor is asked before it (Stop, xStop... without its prefix) and its
// line.
#define YPROBE_(N, Kind, Stop)                                                 \
  if (xProbing()) {                                                            \
    xProbeSymbol(N, xsk_##Kind, xStop##Stop, __LINE__, __FILE__, __COUNTER__); \
    goto yl_suspend;                                                           \
  }

// A process (or process type) body. yVarP is the instance record of the
// unit's own type, VarP the kernel record. The monitor is asked at its
// START before the start transition begins (restart address 0).
#define YPAD_BEGIN(VDef)                                               \
  VDef *yVarP = reinterpret_cast<VDef *>(VarP);                        \
  (void)yVarP;                                                         \
  enum { yCounterBase_ = __COUNTER__ };                                \
  if (VarP->ActivePrd != nullptr && xResumePrd(VarP, nullptr)) return; \
  const xBodyUnit yU_ = xUnitOfProcessBody(VarP);                      \
  switch (VarP->RestartAddress) {                                      \
    case 0:                                                            \
      YPROBE_(0, START, Asked) xStartTransition(VarP, yU_);

// A service body: yVarP is the service record.
#define YSRV_BEGIN(VDef)                                                          \
  VDef *yVarP = reinterpret_cast<VDef *>(VarP->ActiveSrv);                        \
  (void)yVarP;                                                                    \
  enum { yCounterBase_ = __COUNTER__ };                                           \
  if (VarP->ActiveSrv->ActivePrd != nullptr && xResumePrd(VarP, nullptr)) return; \
  const xBodyUnit yU_ = xUnitOfServiceBody(VarP);                                 \
  switch (VarP->ActiveSrv->RestartAddress) {                                      \
    case 0:                                                                       \
      YPROBE_(0, START, Asked) xResume(VarP, yU_, 0);

// The end of a body: the default label answers the probe with the count
// of the body's symbols and statements and reports any other restart
// address; where a transition ends or stops the body returns the argument
// (nothing for a process or service, 1 for a procedure).
#define YBODY_END_(...)                           \
  default:                                        \
    if (xProbing()) {                             \
      xProbeEnd(__COUNTER__ - yCounterBase_ - 1); \
      goto yl_suspend;                            \
    }                                             \
    xUnknownRestartAddress(VarP);                 \
    }                                             \
  yl_suspend:                                     \
    return __VA_ARGS__;

// The end of a process or service body.
#define YPAD_END YBODY_END_()
#define YSRV_END YPAD_END

// A procedure or operator body. yPrdVarP is the frame of the unit's own
// type. The body returns 0 when the procedure has returned and 1 when the
// transition ended or stopped inside it. Its START is never a stop: the
// procedure starts inside the transition that calls it.
#define YPRD_BEGIN(VDef)                                                 \
  VDef *yPrdVarP = reinterpret_cast<VDef *>(Frame);                      \
  (void)yPrdVarP;                                                        \
  enum { yCounterBase_ = __COUNTER__ };                                  \
  if (xInnermostPrd(VarP) != Frame && xResumePrd(VarP, Frame)) return 1; \
  const xBodyUnit yU_ = xUnitOfProcedureBody(Frame);                     \
  switch (Frame->RestartAddress) {                                       \
    case 0:                                                              \
      YPROBE_(0, START, NeverAtStart)                                    \
      xResume(VarP, yU_, 0);

#define YPRD_END YBODY_END_(1)

// ---------------------------------------------------------------------------
// Symbols.

// Symbol N of kind Kind (TASK, OUTPUT, DECISION, CREATE, SET, RESET, CALL,
// RPC, NEXTSTATE, STOP, RETURN, JOIN, PREPLY_OUTPUT, ... : xSymbolKind
// without its prefix): the monitor is asked before it; a stop there
// resumes right behind the question.
#define XSYMBOL(N, Kind)                             \
  if (xSymbol(VarP, yU_, N, 1, N)) goto yl_suspend;  \
  if (0) {                                           \
    case N:                                          \
      YPROBE_(N, Kind, Asked) xResume(VarP, yU_, N); \
  }

// Symbol N whose kind is the value of KindExpr (an xSymbolKind) when the
// unit registers: a symbol that a setting of the system, made before its
// packages register, makes a stop in one build and a nextstate in another.
#define XSYMBOL_OF_KIND(N, KindExpr)                                            \
  if (xSymbol(VarP, yU_, N, 1, N)) goto yl_suspend;                             \
  if (0) {                                                                      \
    case N:                                                                     \
      if (xProbing()) {                                                         \
        xProbeSymbol(N, KindExpr, xStopAsked, __LINE__, __FILE__, __COUNTER__); \
        goto yl_suspend;                                                        \
      }                                                                         \
      xResume(VarP, yU_, N);                                                    \
  }

// Symbol N of kind Kind that continues the task symbol before it (a further
// statement with a number of its own): symbol stepping passes over it,
// statement stepping stops there.
#define XSTATEMENT(N, Kind)                          \
  if (xSymbol(VarP, yU_, N, 0, N)) goto yl_suspend;  \
  if (0) {                                           \
    case N:                                          \
      YPROBE_(N, Kind, Asked) xResume(VarP, yU_, N); \
  }

// The K-th (K >= 1) further statement of symbol N where it has no number of
// its own: a restart address of its own (N + K * xStatementStride), passed
// over by symbol stepping.
#define XSTATEMENT_NEXT(N, K)                                                \
  if (xSymbol(VarP, yU_, N, 0, (N) + (K)*xStatementStride)) goto yl_suspend; \
  if (0) {                                                                   \
    case (N) + (K)*xStatementStride:                                         \
      if (xProbing()) {                                                      \
        xProbeStatement(N, K, __LINE__, __FILE__, __COUNTER__);              \
        goto yl_suspend;                                                     \
      }                                                                      \
      xResume(VarP, yU_, N);                                                 \
  }

// A connector (join point) that the diagram numbers N, of the kind of the
// symbol that follows it: declared where its label stands, with no question
// of its own (the symbol after it asks). Written right behind the C++ label
// that the joins go to.
#define XLABEL(N, Kind)                  \
  if (0) {                               \
    case N:                              \
      YPROBE_(N, Kind, NeverAtConnector) \
  }

// Where a transition is entered from a state table: the INPUT symbol N, or
// an entry of another kind (PRIORITYINPUT, CONTINUOUSSIGNAL, PCALL_INPUT,
// TASK for a connector). The monitor is asked there before the transition
// starts (its restart address is N), as at a remote call's reply.
#define XINPUT(N) XENTRY(N, INPUT)
#define XENTRY(N, Kind) \
  case N:               \
    YPROBE_(N, Kind, Asked) xResume(VarP, yU_, N);

// ---------------------------------------------------------------------------
// Actions that end, call and wait. Each follows the XSYMBOL of its symbol.

#define XNEXTSTATE(S)            \
  do {                           \
    xEndOfTransition(VarP, yU_); \
    SDL_NextState(VarP, S);      \
    goto yl_suspend;             \
  } while (0)

#define XSTOP                    \
  do {                           \
    xEndOfTransition(VarP, yU_); \
    SDL_Stop(VarP);              \
    goto yl_suspend;             \
  } while (0)

// The end of a subtype's start transition: the start transition of its
// super type Super (the super type's descriptor) runs on in the super
// type's body, which ends it. A subtype's start transition gives its own
// variables their values first and then writes this. Its label tells the
// probe where the start transition goes on (once in a body).
#define XSTART_SUPER(Super)                  \
  do {                                       \
    if (0) {                                 \
      case xStartInSuperProbe:               \
        if (xProbing()) {                    \
          xProbeStartInSuper(&(Super).Id);   \
          goto yl_suspend;                   \
        }                                    \
    }                                        \
    VarP->RestartPAD = (Super).PAD_Function; \
    VarP->RestartAddress = 0;                \
    VarP->RestartPAD(VarP);                  \
    goto yl_suspend;                         \
  } while (0)

// The kernel record of a frame: the frame itself, or the Head of a frame
// record of the layer (xGetPrdOf<Frame>).
inline xPrdNode xFrameNode(xPrdNode Frame) { return Frame; }
template <class T>
inline xPrdNode xFrameNode(T *Frame) {
  return &Frame->Head;
}

// A call of the procedure whose frame FrameExpr gives (its parameters
// assigned) in symbol Symbol; the caller goes on right behind it, at the
// restart address xReturnPoint(Symbol), also when the callee stopped and
// returned later. Level is the static nesting (0: the callee is declared in
// the caller; -1: outside any procedure).
#define XCALL(FrameExpr, Level, Symbol)                            \
  do {                                                             \
    xPrdNode yCallFrame = xFrameNode(FrameExpr);                   \
    xAddPrdCall(yCallFrame, VarP, Level, xReturnPoint(Symbol));    \
    if (yCallFrame->RestartPRD(VarP, yCallFrame)) goto yl_suspend; \
  } while (0);                                                     \
  [[fallthrough]];                                                 \
  case xReturnPoint(Symbol):                                       \
    if (xProbing()) goto yl_suspend;

// A call after which the caller goes on at the numbered symbol N of kind
// Kind (where the diagram has the call resume), counted as passed without
// asking the monitor; N is also the restart address while the callee runs.
#define XCALL_TO(FrameExpr, Level, N, Kind)                        \
  do {                                                             \
    xPrdNode yCallFrame = xFrameNode(FrameExpr);                   \
    xAddPrdCall(yCallFrame, VarP, Level, N);                       \
    if (yCallFrame->RestartPRD(VarP, yCallFrame)) goto yl_suspend; \
  } while (0);                                                     \
  [[fallthrough]];                                                 \
  case N:                                                          \
    YPROBE_(N, Kind, NeverAtReturn) xCount(VarP, yU_, N);

// The procedure returns: what its frame owns is released with the frame.
#define XRETURN        \
  do {                 \
    xReleasePrd(VarP); \
    return 0;          \
  } while (0)

// A remote procedure call whose call signal has been output: the transition
// waits for the reply signal Reply and goes on at symbol N (kind
// PREPLY_INPUT) with the reply as VarP->Signal.
#define XRPC_WAIT(Reply, N)            \
  do {                                 \
    SDL_RPC_WaitState(VarP, N, Reply); \
    goto yl_suspend;                   \
  } while (0);                         \
  case N:                              \
    YPROBE_(N, PREPLY_INPUT, Asked) xResume(VarP, yU_, N);

// A join: the JOIN symbol N, then on at the C++ label Label (a connector,
// written as the label in front of its symbol).
#define XJOIN(N, Label) \
  XSYMBOL(N, JOIN)      \
  goto Label;
