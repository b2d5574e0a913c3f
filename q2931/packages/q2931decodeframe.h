// What the bodies of the decoder procedures share besides the decoding's
// own helpers (q2931decodeoctets.h): the traces of assignments and decisions, the view of a
// frame's message copy, the start and return of an element decoder, the
// answers of a multi-way decision and the symbol-kind tables.
#pragma once

#include <array>
#include <cstddef>

#include "kernel/krnpred.h"
#include "kernel/krnstr.h"
#include "kernel/sdlgen.h"
#include "q2931/packages/prdsupport.h"
#include "q2931/packages/q2931codes.h"
#include "q2931/packages/q2931decode.h"
#include "q2931/packages/q2931decodeoctets.h"
#include "q2931/packages/q2931decodeview.h"
#include "q2931/types/sortfamily.h"

// The frame of the running body.
#define YV (*yPrdVarP)

// ---------------------------------------------------------------------------
// Traces (besides those of prdsupport.h): an Integer assignment, a decision
// on an octet, a decision on an octet whose answers are a field's literals.

inline void ySetInteger(const char *Text, SDL_Integer &Var, SDL_Integer Value) {
  Var = Value;
  yAssigned(Text, &Var, &xSrtR_SDL_Integer);
}
inline SDL_Octet yDecideOctet(SDL_Octet Value) {
  xHookDecision(&Value, &xSrtR_SDL_Octet);
  return Value;
}
// A decision on an octet whose answers are the literals of Field: traces the
// octet and gives the literal's position, -1 for the answer else.
inline SDL_Integer yDecideField(xQ2931Field Field, SDL_Octet Value) {
  return yLiteralOf(Field, yDecideOctet(Value));
}

// Answer Position of the multi-way decision whose answer is in YV.yAnswer:
// the task symbol Symbol that the answer leads to. Chained after an if.
#define YANSWER(Position, Symbol)                                                                  \
  else if (YV.yAnswer == (Position)) {                                                             \
    XSYMBOL(Symbol)                                                                                \
  }

// A decision whose answers are the N literals of a field, Answer giving the
// literal's position (-1 for else): the decision symbol D, the answers'
// symbols D+1 to D+N in the literals' order, then the else symbol D+N+1,
// which refuses the element.
#define YDECIDE(D, N, Answer)                                                                      \
  XSYMBOL(D)                                                                                       \
  YV.yAnswer = (Answer);                                                                           \
  if (YV.yAnswer < 0) {                                                                            \
    XSYMBOL((D) + (N) + 1)                                                                         \
    YRETURN(false);                                                                                \
  }                                                                                                \
  YANSWERS_##N(D)
#define YANSWERS_1(D) YANSWER(0, (D) + 1)
#define YANSWERS_2(D) YANSWERS_1(D) YANSWER(1, (D) + 2)
#define YANSWERS_3(D) YANSWERS_2(D) YANSWER(2, (D) + 3)
#define YANSWERS_4(D) YANSWERS_3(D) YANSWER(3, (D) + 4)
#define YANSWERS_5(D) YANSWERS_4(D) YANSWER(4, (D) + 5)
#define YANSWERS_6(D) YANSWERS_5(D) YANSWER(5, (D) + 6)
#define YANSWERS_7(D) YANSWERS_6(D) YANSWER(6, (D) + 7)
#define YANSWERS_8(D) YANSWERS_7(D) YANSWER(7, (D) + 8)
#define YANSWERS_9(D) YANSWERS_8(D) YANSWER(8, (D) + 9)
#define YANSWERS_10(D) YANSWERS_9(D) YANSWER(9, (D) + 10)
#define YANSWERS_11(D) YANSWERS_10(D) YANSWER(10, (D) + 11)
#define YANSWERS_12(D) YANSWERS_11(D) YANSWER(11, (D) + 12)
#define YANSWERS_13(D) YANSWERS_12(D) YANSWER(12, (D) + 13)
#define YANSWERS_14(D) YANSWERS_13(D) YANSWER(13, (D) + 14)
#define YANSWERS_15(D) YANSWERS_14(D) YANSWER(14, (D) + 15)

// ---------------------------------------------------------------------------
// Values the frames own.

// A held copy of an octet string in a frame whose old contents are garbage.
void yCopyInto(SDL_Octet_String *Target, const SDL_Octet_String &Source);
void yReleaseOctets(SDL_Octet_String *S);

// ---------------------------------------------------------------------------
// Element decoders.

// The message copy of a decoder frame, read no further than the element's
// end; a read beyond marks the frame's overrun.
#define YDATA xOctetView(YV.data, &YV.yOverrun).endingAt(YV.yEnd)
// The first test of the family, the second half: the message ends before
// the announced contents do.
#define YSHORT (!xOctetView(YV.data).holds(YV.i, YV.length))

// Sets a component of the working record (an optional one with its Present
// flag first) and traces it.
#define YPAR(Field, Sort, Value)                                                                   \
  do {                                                                                             \
    YV.par->Field = (Value);                                                                       \
    yTracePar(&YV.par->Field, &(Sort));                                                            \
  } while (0)
#define YPAROPT(Field, Sort, Value)                                                                \
  do {                                                                                             \
    YV.par->Field##Present = SDL_True;                                                             \
    YPAR(Field, Sort, Value);                                                                      \
  } while (0)
#define YLENGTH_TO_END() ySetInteger("length := ", YV.length, YV.length + YV.i)
#define YADVANCE(N) ySetInteger("i := ", YV.i, YV.i + (N))

// The first test of an element decoder, from symbol S: the element is
// refused when Refused or when the message ends before the announced
// contents; then (S + 2) the length is made the index of the element's end.
#define YCONTENTS(S, Refused)                                                                      \
  XSYMBOL(S)                                                                                       \
  if (yDecision((Refused) || YSHORT)) {                                                            \
    XSYMBOL((S) + 1)                                                                               \
    YRETURN(false);                                                                                \
  }                                                                                                \
  XSYMBOL((S) + 2)                                                                                 \
  YLENGTH_TO_END();
// From symbol N: the octet at i must end its group (extension bit 1), or
// the element is refused.
#define YGROUP_END(N)                                                                              \
  XSYMBOL(N)                                                                                       \
  if (yDecision(!yExt(YDATA.at(YV.i)))) {                                                          \
    XSYMBOL((N) + 1)                                                                               \
    YRETURN(false);                                                                                \
  }

// Entry of an element decoder, before its first symbol: the element's end,
// a clear overrun mark and, for a decoder with a working record, that
// record cleared (nothing of an earlier element of the message stays).
template <class Frame> void yStartDecoder(Frame *F, xSortIdNode Sort) {
  F->yEnd = F->i + F->length;
  F->yOverrun = SDL_False;
  F->yAnswer = 0;
  if (Sort != nullptr) yClearValue(Sort, F->par);
}
// The result (false when a read overran the element), then the frame's copy
// of the message released.
template <class Frame> void yEndDecoder(Frame *F, bool Value) {
  *F->Result = Value && !F->yOverrun ? SDL_True : SDL_False;
  yReleaseOctets(&F->data);
}
#define YRETURN(Value)                                                                             \
  do {                                                                                             \
    yEndDecoder(yPrdVarP, (Value));                                                                \
    XRETURN;                                                                                       \
  } while (0)

// A component of the working record assigned, and traced as "par... := ".
inline void yTracePar(void *Value, xSortIdNode Sort) { yAssigned("par... := ", Value, Sort); }
inline void yTraceWholePar(void *Value, xSortIdNode Sort) { yAssigned("par := ", Value, Sort); }

// ---------------------------------------------------------------------------
// Symbol-kind tables, one character per symbol number: S start, T task,
// t a task the monitor's symbol stepping passes over, J the entry of a join
// point, L a label in front of a decision, D decision, C procedure call,
// R return.

constexpr int yKindOf(char C) {
  switch (C) {
  case 'S': return 0;
  case 'J': return 4;
  case 'T': return 5;
  case 't': return 6;
  case 'L':
  case 'D': return 9;
  case 'C': return 16;
  case 'R': return 23;
  default: return 29;
  }
}
template <size_t N>
constexpr std::array<xSymbolRefEntry, N - 1> yKindTable(const char (&Kinds)[N], int Line) {
  std::array<xSymbolRefEntry, N - 1> T{};
  for (size_t K = 0; K + 1 < N; ++K) T[K] = xSymbolRefEntry{yKindOf(Kinds[K]), Line};
  return T;
}

// A procedure's symbol table from its kind string, its symbol-reference
// function and its descriptor; Frame is the frame's type.
#define YDECODE_DESCRIPTOR(Stem, Text, Owner, Frame, Kinds)                                        \
  static constexpr auto yRefTable_##Stem = yKindTable(Kinds, __LINE__);                            \
  const char *yRef_##Stem(int Symbol, int *Kind) {                                                 \
    return xTextSymbolRef(__FILE__, yRefTable_##Stem.data(),                                       \
                          static_cast<int>(yRefTable_##Stem.size()), Symbol, Kind);                \
  }                                                                                                \
  YPRD_DESCRIPTOR(Stem, Text, Owner, Frame, yRefTable_##Stem)
