// The step engine: a procedure written as a table of steps instead of a
// body with a switch over the restart address. The table is a list of
// rows, each a list of steps; every step is one symbol of the procedure,
// laid out in row order after the START symbol, so the table is also the
// symbol table:
//
//   0        START
//   1 ...    the steps of row 0, then those of row 1, ...
//
// The walk begins with the first step laid out, or with the step that the
// layout names as START's target: a procedure whose symbols are numbered
// out of walk order lays its steps out in symbol order and jumps. The
// engine walks the table like any body: it counts each symbol, lets the monitor stop before
// it and goes on there, makes each call a real procedure call (the monitor
// can step into it) and resumes after it, and waits for the reply of a
// remote procedure call in the kernel's wait state.
//
// Step kinds (the makers below):
//   xStepTask(F, Next)     TASK: F runs, then Next
//   xStepDecide(F)         DECISION: F answers the step to go on with
//                          (xStopped: the decision error stops the walk)
//   xStepCall(Kind, F, Next)  CALL (xsk_CALL) or VALUECALL (xsk_VALUECALL):
//                          F gives the callee's frame, which runs as a
//                          procedure called by this one; then Next
//   xStepRemote(F, Reply, Next)  RPC: F gives the call signal, which is
//                          output; the walk waits for Reply, then goes on
//                          with Next, which must be an xStepReply (the
//                          following step unless named)
//   xStepReply(F, Next)    pREPLY INPUT: F runs with the reply as the
//                          signal being consumed, then Next
//   xStepJoin(Next)        JOIN: on with Next
//   xStepReturn(F)         RETURN: F (if any) runs, the frame is released
// Every path ends in a RETURN; the last step laid out need not be one.
// A target is a step's index in its row, xStepNext (the following step;
// the next row after the row's last) or xRowEnd (the next row).
//
// A model gives its steps a context of its own (Context, which begins
// with xStepContext), and the walk a small adapter Model with:
//   using Context = ...;
//   Context At(int32_t Row);   the context of a step of Row
//   void Start();              the entry values of the frame (at START)
//   void Begin();              before the first step the walk runs (each
//                              time the frame is run)
// and, for the layout, a row list: Rows() and Row(R) (an xStepRow).
// xStepPrepare lays a procedure's symbols out once, when the program
// starts (with First, an xStepAt, the step START goes on with); xStepRun is the body that runs a
// frame from its restart address. tests/kernel/test_steps.cpp shows a small procedure of every
// kind.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "kernel/layer/layer.h"

// Step targets besides a step's index in its row.
enum : int16_t {
  xStepNext = -1, // the following step (the row's end after its last)
  xRowEnd = -2,   // the next row
  xStopped = -3   // a decision found no answer: the decision error stops the walk
};

template <class Context>
struct xStep {
  int32_t Kind;                     // xSymbolKind
  void (*Task)(Context &);          // TASK; the reply of a remote call; RETURN
  int (*Decide)(Context &);         // DECISION: the step to go on with
  xPrdNode (*Call)(Context &);      // CALL, VALUECALL: the callee's frame
  xSignalNode (*Remote)(Context &); // RPC: the call signal, to output
  xSignalIdNode Reply;              // RPC: the reply awaited
  int16_t Next;                     // after a TASK, CALL, reply or JOIN; an RPC's reply step
};

template <class Context>
constexpr xStep<Context> xStepTask(void (*Task)(Context &), int16_t Next = xStepNext) {
  return {xsk_TASK, Task, nullptr, nullptr, nullptr, nullptr, Next};
}
template <class Context>
constexpr xStep<Context> xStepDecide(int (*Decide)(Context &)) {
  return {xsk_DECISION, nullptr, Decide, nullptr, nullptr, nullptr, xStepNext};
}
template <class Context>
constexpr xStep<Context> xStepCall(int32_t Kind, xPrdNode (*Call)(Context &),
                                   int16_t Next = xStepNext) {
  return {Kind, nullptr, nullptr, Call, nullptr, nullptr, Next};
}
template <class Context>
constexpr xStep<Context> xStepRemote(xSignalNode (*Remote)(Context &), xSignalIdStruct &Reply,
                                     int16_t Next = xStepNext) {
  return {xsk_RPC, nullptr, nullptr, nullptr, Remote, &Reply, Next};
}
template <class Context>
constexpr xStep<Context> xStepReply(void (*Task)(Context &), int16_t Next = xStepNext) {
  return {xsk_PREPLY_INPUT, Task, nullptr, nullptr, nullptr, nullptr, Next};
}
template <class Context>
constexpr xStep<Context> xStepJoin(int16_t Next) {
  return {xsk_JOIN, nullptr, nullptr, nullptr, nullptr, nullptr, Next};
}
template <class Context>
constexpr xStep<Context> xStepReturn(void (*Task)(Context &) = nullptr) {
  return {xsk_RETURN, Task, nullptr, nullptr, nullptr, nullptr, xStepNext};
}

// A row as the layout sees it: its steps and the source line its symbols
// refer to.
template <class Context_>
struct xStepRow {
  using Context = Context_;
  const xStep<Context> *Steps;
  int16_t Count;
  int32_t Line;
};

// What every context begins with: the instance, and the decisions and
// remote calls a step makes.
struct xStepContext {
  xPrsNode VarP;

  // A traced decision on a Boolean: the step for true or for false.
  static int If(bool Value, int WhenTrue, int WhenFalse) {
    return xDecision(Value ? SDL_True : SDL_False) ? WhenTrue : WhenFalse;
  }
  // A traced decision on an enumeration value: the answer from Table by
  // the value's position, or xStopped (the decision error) for a value
  // outside the sort.
  template <size_t N>
  static int Answer(SDL_Integer Value, xSortIdNode Sort, const std::array<int16_t, N> &Table) {
    xDecisionOf(Value, Sort);
    if (Value < 0 || Value >= static_cast<SDL_Integer>(N)) {
      xDecisionError(Value, Sort);
      return xStopped;
    }
    return Table[Value];
  }
  // A remote call TO Receiver of the call signal Call (with record type
  // T, its parameters left as they are); the reply being consumed.
  template <class T>
  T *RemoteCall(const SDL_PId &Receiver, xSignalIdStruct &Call) const {
    return xRemoteCallTo<T>(VarP, Receiver, Call);
  }
  template <class T>
  T *Reply() const {
    return xSignalParams<T>(VarP);
  }
};

// ---------------------------------------------------------------------------
// The layout of a procedure's symbols.

// One symbol: its step, the symbol a TASK, CALL, reply or JOIN goes on
// with (an RPC: its reply's; START: the first step walked), its row and index in the row (16 bytes:
// the walk reads one per symbol).
struct xStepPlace {
  const void *Step; // the xStep<Context> of the procedure's rows
  int32_t Then;
  int16_t Row; // -1 for START
  int16_t Index;
};

// The mark of a context type: a layout holds the mark of the context its
// steps take, and a walk with another context is refused.
template <class Context>
inline const void *xStepMark() {
  static const char Mark = 0;
  return &Mark;
}

struct xStepLayout {
  const void *Mark = nullptr;     // xStepMark of the steps' context
  std::vector<xStepPlace> Places; // by symbol number
  std::vector<int32_t> Kinds;     // by symbol number
  std::vector<int32_t> RowBase;   // first symbol of each row; Places.size() after the last
  std::vector<int16_t> RowCount;  // steps of each row
  int32_t Count = 0;
};

// A step by its row and its index in the row: the first step a walk runs.
struct xStepAt {
  int32_t Row = 0;
  int16_t Index = 0;
};

// What xStepPrepare passes on for each step.
struct xStepShape {
  const void *Step;
  int32_t Row;
  int16_t Index;
  int16_t Next;
  int32_t Kind;
  int32_t Line;
};
// Lays out the steps (in row order, Rows rows) after a START at StartLine
// that goes on with First, checks them (a remote call goes on with a reply
// step, every reply step is a remote call's, there is a RETURN, no fixed
// target lies beyond the last step) and gives Procedure that symbol table
// and its coverage counters. A fault ends the program with a message that
// names the procedure.
xStepLayout *xStepLayoutOf(xPrdIdStruct &Procedure, const char *File, int32_t StartLine,
                           const std::vector<xStepShape> &Steps, int32_t Rows, const void *Mark,
                           xStepAt First = {});

// The layout of the rows of M (Rows(), Row(R)), for Procedure; the walk
// begins with step First.
template <class Rows>
xStepLayout *xStepPrepare(xPrdIdStruct &Procedure, const char *File, int32_t StartLine,
                          const Rows &M, xStepAt First = {}) {
  std::vector<xStepShape> Steps;
  const int32_t N = M.Rows();
  using Context = typename std::remove_cvref_t<decltype(M.Row(0))>::Context;
  for (int32_t R = 0; R < N; ++R) {
    const auto Row = M.Row(R);
    for (int16_t S = 0; S < Row.Count; ++S)
      Steps.push_back(
          xStepShape{&Row.Steps[S], R, S, Row.Steps[S].Next, Row.Steps[S].Kind, Row.Line});
  }
  return xStepLayoutOf(Procedure, File, StartLine, Steps, N, xStepMark<Context>(), First);
}

// The symbol that step Index of Row goes on with at Target (a symbol past
// the last is Count).
inline int32_t xStepTarget(const xStepLayout &L, int32_t Row, int32_t Index, int32_t Target) {
  if (Target == xStepNext) Target = Index + 1;
  if (Target == xRowEnd || Target >= L.RowCount[Row]) return L.RowBase[Row + 1];
  return L.RowBase[Row] + Target;
}

// Where a frame goes on from its restart address: the symbol, with Asked
// set when the walk resumes at a symbol where the monitor stopped it, and
// Started when the frame begins (its entry values are due); -1 for an
// unknown restart address (reported).
int32_t xStepEntry(xPrsNode VarP, xPrdNode Frame, const xBodyUnit &U, const xStepLayout &L,
                   bool &Asked, bool &Started);
// A decision that leads past the last step, or a walk with a context other
// than its steps', ends the program.
[[noreturn]] void xStepOffTheEnd(const xPrdIdStruct &Procedure);
[[noreturn]] void xStepOtherContext(const xPrdIdStruct &Procedure);

// The body of a procedure made of steps: runs Frame from its restart
// address with the layout L of Procedure's steps and the model's adapter.
template <class Model>
int xStepRun(xPrsNode VarP, xPrdNode Frame, xPrdIdStruct &Procedure, const xStepLayout &L,
             Model &M) {
  using Context = typename Model::Context;
  if (xProbing()) return 1; // the symbols are the table's, not probed
  if (xInnermostPrd(VarP) != Frame && xResumePrd(VarP, Frame)) return 1;
  if (L.Mark != xStepMark<Context>()) xStepOtherContext(Procedure);
  const xBodyUnit U{&Procedure.Id, Procedure.CoverageArray};
  bool Asked = false, Started = false;
  int32_t Sym = xStepEntry(VarP, Frame, U, L, Asked, Started);
  if (Sym < 0) return 1;
  if (Started) M.Start();
  M.Begin();
  for (;;) {
    if (!Asked && xSymbol(VarP, U, Sym, 1, Sym)) return 1;
    Asked = false;
    const xStepPlace &P = L.Places[Sym];
    const auto &St = *static_cast<const xStep<Context> *>(P.Step);
    Context C = M.At(P.Row);
    switch (St.Kind) {
      case xsk_DECISION: {
        const int To = St.Decide(C);
        if (To == xStopped) return 1;
        Sym = xStepTarget(L, P.Row, P.Index, To);
        if (Sym >= L.Count) xStepOffTheEnd(Procedure);
        break;
      }
      case xsk_CALL:
      case xsk_VALUECALL: {
        xPrdNode Callee = St.Call(C);
        xAddPrdCall(Callee, VarP, -1, xReturnPoint(Sym));
        if (Callee->RestartPRD(VarP, Callee)) return 1;
        Sym = P.Then;
        break;
      }
      case xsk_RPC:
        SDL_Output(St.Remote(C), nullptr);
        SDL_RPC_WaitState(VarP, P.Then, St.Reply);
        return 1;
      case xsk_RETURN:
        if (St.Task != nullptr) St.Task(C);
        xReleasePrd(VarP);
        return 0;
      default: // TASK, JOIN and the reply of a remote call
        if (St.Task != nullptr) St.Task(C);
        Sym = P.Then;
        break;
    }
  }
}
