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
#include "monitor/chart.h"
#include "monitor/monitor.h"
#include "monitor/trace.h"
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
  xTraceDecision(&Value, &xSrtR_SDL_Octet);
  xCHVWDecision(&Value, &xSrtR_SDL_Octet);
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
