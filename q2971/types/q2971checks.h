// The check layer of the Q.2971 model: what every check procedure of the
// model is made of (the message handler's, the coordination's clause
// procedures, the call and party controls'). A check procedure takes the
// received message in its generic form (gen, a GENmsg), asks the
// test-purpose manager by remote procedure call whether an error is
// switched on at the message's Location, prepares the answer in the
// process's variable outgen and returns a CheckResultType.
//
// A check procedure is a procedure of the step engine (kernel/layer/
// steps.h) with one row: its steps are listed in the order of their symbol
// numbers, step i being symbol i + 1, and the walk begins with the step
// named as first (symbols numbered out of walk order are laid out as
// numbered and the walk jumps). Each symbol is counted, the monitor can
// stop before it and go on there, gen2Loc and every other procedure is a
// real call and a query waits for its reply in the kernel's wait state.
//
// Its frame begins with xQCheckFrame: the parameter gen, where the result
// goes, and the Location and the answer of the query being asked (no SDL
// variables). The member's own parameters and locals follow.
//
// The steps (xQStep, with targets as in steps.h: an index in the list,
// xStepNext):
//   xQLoc<Gen2Loc>(Next)          PROCEDURECALL: loc := Gen2Loc(gen), the
//                                 version of the instance's type when
//                                 Gen2Loc is virtual (an xQLocFrame)
//   xQAsk<Query>(Reply)           RPC: the query (an xTPQuery below) with
//                                 loc, to the instance that exports it;
//                                 then the reply step Reply
//   xQTake(Next)                  pREPLY INPUT: the answer is kept
//   xQIf<WhenTrue, WhenFalse>()   DECISION on a Boolean answer
//   xQOn(Decide)                  DECISION on a literal answer (write
//                                 Decide with C.Answer(C.Got(), Sort, {...}))
//   xQCopy(Next)                  TASK outgen := gen
//   xQCause<X>(Next), xQCause2<X>(Next), xQCs<X>(Next)
//                                 TASK the cause, cause2, cs of outgen := X
//   xQReturn<R>()                 RETURN R
//   xQCheck<Prd, &Frame::Var>(Next)  VALUECALL Var := Prd(gen) of another
//                                 check procedure whose frame is an
//                                 xQCheckFrame and nothing more
// and the engine's own makers for anything else (xStepTask, xStepDecide,
// xStepCall with a context of type xQContext).
//
// How to write a check procedure (a sketch: "ask Message_Too_Short; true
// -> Ignore, false -> copy gen with cause no96 and ClearCall"):
//
//   // The frame: the layer's head, then the procedure's own variables.
//   struct yVDef_MyCheck {
//     xQCheckFrame Super;
//   };
//   // The symbols, by number less one (0 START is the layer's).
//   enum : int16_t { yLoc, yAsk, yTake, yIs, yIgnore, yCopy, yCause, yClear };
//   constexpr xQStep ySteps_MyCheck[] = {
//       xQLoc<yPrdR_MyType_gen2loc>(),        // 1 PROCEDURECALL
//       xQAsk<xTP_Message_Too_Short>(yTake),  // 2 RPC
//       xQTake(),                             // 3 pREPLY INPUT
//       xQIf<yIgnore, yCopy>(),               // 4 DECISION
//       xQReturn<z_Q2971Interface_4J1_ignore>(),  // 5 RETURN
//       xQCopy(),                             // 6 TASK outgen := gen
//       xQCause<z_Q2971Interface_48O_no96>(),  // 7 TASK
//       xQReturn<z_Q2971Interface_4J4_clearcall>()};  // 8 RETURN
//   YQCHECK(MyType_mycheck, "myCheck", yPrsR_MyType, yVDef_MyCheck, ySteps_MyCheck,
//           yLoc, nullptr, &yMyTypeOutgen)
//
// YQCHECK defines the descriptor yPrdR_<Stem>, its body and its layout
// (made when the program starts); the procedure's parameters and locals
// are registered as usual (YPARAMETER on Super.gen, YINOUT on
// Super.Result named "ProcedureResult!", YVARIABLE for the locals). A
// caller fills a frame with xQFrameOf<Frame>(yPrdR_<Stem>, gen, &res) and
// calls it (XCALL, or xQCheck from another check procedure). Start, when
// not null, gives the locals their entry values at START; Outgen gives the
// address of the calling instance's outgen (null for a procedure that
// writes none).
#pragma once

#include <cstdint>

#include "kernel/layer/layer.h"
#include "kernel/layer/steps.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/tpqueries.h"

using xQGen = z_Q2971Interface_3N_genmsg;
using xQLocation = z_Q2971Interface_4H_location;
using xQResult = z_Q2971Interface_4J_checkresulttype;

// The frame every check procedure begins with.
struct xQCheckFrame {
  xPrdStruct Head;
  xQGen gen;        // the message under check (a parameter, by value)
  xQResult *Result; // the caller's variable that the result goes to
  xQLocation yLoc;  // the Location of the query being asked
  SDL_Integer yGot; // the answer of the last query (Boolean or a literal's position)
};

// A frame of check procedure Prd (frame type Frame) for gen, whose result
// goes to *Result.
template <class Frame>
inline Frame *xQFrameOf(xPrdIdStruct &Prd, const xQGen &Gen, xQResult *Result) {
  auto *F = xGetPrdOf<Frame>(&Prd);
  auto *C = reinterpret_cast<xQCheckFrame *>(F);
  C->gen = Gen;
  C->Result = Result;
  return F;
}

// The frame of a gen2Loc: (gen) returning Location, with the local loc.
struct xQLocFrame {
  xPrdStruct Head;
  xQGen gen;
  xQLocation *Result;
  xQLocation loc;
};

// A test-purpose query: its remote procedure, call and reply signals.
struct xTPQuery {
  xRemotePrdIdStruct &Prd;
  xSignalIdStruct &Call;
  xSignalIdStruct &Reply;
};
#define YTP_QUERY_DESC_(Sid, lower, Text, ResultSort)                            \
  inline constexpr xTPQuery xTP_##Text{yRPCR_z_Q2971Types_##Sid##_##lower,       \
                                       ySigR_pCALL_z_Q2971Types_##Sid##_##lower, \
                                       ySigR_pREPLY_z_Q2971Types_##Sid##_##lower};
YTP_REMOTES(YTP_QUERY_DESC_)
#undef YTP_QUERY_DESC_

// The context of a step: the instance, the frame, and where the instance
// keeps outgen.
struct xQContext : xStepContext {
  xQCheckFrame &F;
  xQGen *Outgen;

  template <class Frame>
  Frame &As() const {
    return *reinterpret_cast<Frame *>(&F);
  }
  // The answer of the last query.
  SDL_Integer Got() const { return F.yGot; }
  // Traced assignments: outgen := gen; a field of outgen := Value.
  void CopyToOutgen() const;
  void SetOutgenCause(SDL_Integer Value) const;
  void SetOutgenCause2(SDL_Integer Value) const;
  void SetOutgenCs(SDL_Integer Value) const;
  // The result given back, *Result := R.
  void Return(xQResult R) const { *F.Result = R; }
  // The call signal of Query with loc, to the instance that exports it.
  xSignalNode Ask(const xTPQuery &Query) const;
  // The answer of the reply being consumed, kept in the frame.
  void Take() const;
  // A frame of gen2Loc procedure Gen2Loc (the instance's version) for gen,
  // whose result goes to loc.
  xPrdNode LocOf(xPrdIdStruct &Gen2Loc) const;
};

using xQStep = xStep<xQContext>;

// The class of a pointer to member (the frame of Var in xQCheck).
template <class T>
struct xMemberClassOf;
template <class M, class C>
struct xMemberClassOf<M C::*> {
  using Type = C;
};
template <class T>
using xMemberClass = typename xMemberClassOf<T>::Type;

template <xPrdIdStruct &Gen2Loc>
constexpr xQStep xQLoc(int16_t Next = xStepNext) {
  return xStepCall<xQContext>(
      xsk_CALL, [](xQContext &C) { return C.LocOf(Gen2Loc); }, Next);
}
template <const xTPQuery &Query>
constexpr xQStep xQAsk(int16_t Reply = xStepNext) {
  return xStepRemote<xQContext>([](xQContext &C) { return C.Ask(Query); }, Query.Reply, Reply);
}
constexpr xQStep xQTake(int16_t Next = xStepNext) {
  return xStepReply<xQContext>([](xQContext &C) { C.Take(); }, Next);
}
template <int16_t WhenTrue, int16_t WhenFalse>
constexpr xQStep xQIf() {
  return xStepDecide<xQContext>(
      [](xQContext &C) { return C.If(C.Got() != 0, WhenTrue, WhenFalse); });
}
constexpr xQStep xQOn(int (*Decide)(xQContext &)) { return xStepDecide<xQContext>(Decide); }
constexpr xQStep xQCopy(int16_t Next = xStepNext) {
  return xStepTask<xQContext>([](xQContext &C) { C.CopyToOutgen(); }, Next);
}
template <SDL_Integer X>
constexpr xQStep xQCause(int16_t Next = xStepNext) {
  return xStepTask<xQContext>([](xQContext &C) { C.SetOutgenCause(X); }, Next);
}
template <SDL_Integer X>
constexpr xQStep xQCause2(int16_t Next = xStepNext) {
  return xStepTask<xQContext>([](xQContext &C) { C.SetOutgenCause2(X); }, Next);
}
template <SDL_Integer X>
constexpr xQStep xQCs(int16_t Next = xStepNext) {
  return xStepTask<xQContext>([](xQContext &C) { C.SetOutgenCs(X); }, Next);
}
template <xQResult R>
constexpr xQStep xQReturn() {
  return xStepReturn<xQContext>([](xQContext &C) { C.Return(R); });
}
template <xPrdIdStruct &Prd, auto Var>
constexpr xQStep xQCheck(int16_t Next = xStepNext) {
  return xStepCall<xQContext>(
      xsk_VALUECALL,
      [](xQContext &C) -> xPrdNode {
        using Frame = xMemberClass<decltype(Var)>;
        return &xQFrameOf<xQCheckFrame>(Prd, C.F.gen, &(C.As<Frame>().*Var))->Head;
      },
      Next);
}

// ---------------------------------------------------------------------------
// A check procedure: its steps, the first walked, its entry values and its
// instance's outgen.

struct xQCheckProc {
  xPrdIdStruct *Procedure;
  const xQStep *Steps;
  int16_t Count;
  int16_t First;
  void (*Start)(xQContext &); // the locals' entry values, or null
  xQGen *(*Outgen)(xPrsNode); // the instance's outgen, or null
  const char *File;
  int32_t Line;
  xStepLayout *Layout; // made by xQPrepare
};

// Lays the procedure's symbols out (once, when the program starts).
bool xQPrepare(xQCheckProc &P);
// The body of every check procedure.
int xQRun(xPrsNode VarP, xPrdNode Frame, xQCheckProc &P);

#define YQCHECK(Stem, Text, Parent, FrameType, Steps, First, Start, Outgen)                      \
  extern xQCheckProc yQCheck_##Stem;                                                             \
  YPRD_FUNCTION(Stem) { return xQRun(VarP, Frame, yQCheck_##Stem); }                             \
  YPROCEDURE(Stem, Text, Parent, FrameType, Stem, {})                                            \
  xQCheckProc yQCheck_##Stem = {&yPrdR_##Stem, (Steps),  static_cast<int16_t>(std::size(Steps)), \
                                (First),       (Start),  (Outgen),                               \
                                __FILE__,      __LINE__, nullptr};                               \
  [[maybe_unused]] static const bool yQCheckReady_##Stem = xQPrepare(yQCheck_##Stem);
