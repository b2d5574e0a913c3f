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
#include "q2931/packages/q2931codes.h"
#include "q2931/packages/q2931decode.h"
#include "q2931/packages/q2931decodeoctets.h"
#include "q2931/packages/q2931decodeview.h"
#include "q2931/types/sortfamily.h"

// The frame of the running body.
#define YV (*yPrdVarP)

// ---------------------------------------------------------------------------
// Traces: every assignment under its variable's text ("i := ", "par... := "),
// every decision with its value, to the text trace and the chart log.

inline void yTraceAssign(const char *Text, void *Value, xSortIdNode Sort) {
  xTraceAssign(Text, Value, Sort);
  xCHVWAssign(Text, Value, Sort);
}
inline void ySetInteger(const char *Text, SDL_Integer &Var, SDL_Integer Value) {
  Var = Value;
  yTraceAssign(Text, &Var, &xSrtR_SDL_Integer);
}
inline SDL_Boolean yDecide(bool Value) {
  SDL_Boolean V = Value ? SDL_True : SDL_False;
  xTraceDecision(&V, &xSrtR_SDL_Boolean);
  xCHVWDecision(&V, &xSrtR_SDL_Boolean);
  return V;
}
inline SDL_Octet yDecideOctet(SDL_Octet Value) {
  xTraceDecision(&Value, &xSrtR_SDL_Octet);
  xCHVWDecision(&Value, &xSrtR_SDL_Octet);
  return Value;
}
// A decision on a value of an enumerated sort.
inline SDL_Integer yDecideLiteral(SDL_Integer Value, xSortIdNode Sort) {
  xTraceDecision(&Value, Sort);
  xCHVWDecision(&Value, Sort);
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
inline void yTracePar(void *Value, xSortIdNode Sort) { yTraceAssign("par... := ", Value, Sort); }
inline void yTraceWholePar(void *Value, xSortIdNode Sort) { yTraceAssign("par := ", Value, Sort); }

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
template <size_t N> struct ySymbolTable {
  std::array<xSymbolRefEntry, N - 1> Entries;
  constexpr ySymbolTable(const char (&Kinds)[N], int Line) : Entries{} {
    for (size_t K = 0; K + 1 < N; ++K) Entries[K] = xSymbolRefEntry{yKindOf(Kinds[K]), Line};
  }
  constexpr int count() const { return static_cast<int>(N - 1); }
  constexpr int count(char Kind, const char (&Kinds)[N]) const {
    int C = 0;
    for (size_t K = 0; K + 1 < N; ++K) C += Kinds[K] == Kind;
    return C;
  }
};

// A procedure's descriptor, its symbol table and its symbol-reference
// function. Kinds is the kind string (its length gives the count); Frame
// the frame's type.
#define YDECODE_DESCRIPTOR(Stem, Text, Owner, Frame, Kinds)                                        \
  static constexpr ySymbolTable yRefTable_##Stem{Kinds, __LINE__};                                 \
  const char *yRef_##Stem(int Symbol, int *Kind) {                                                 \
    return xTextSymbolRef(__FILE__, yRefTable_##Stem.Entries.data(), yRefTable_##Stem.count(),    \
                          Symbol, Kind);                                                           \
  }                                                                                                \
  static xPrdNode yAvail_##Stem = nullptr;                                                         \
  static int32_t yCov_##Stem[yRefTable_##Stem.count()];                                            \
  xPrdIdStruct yPrdR_##Stem = {.Id = {.EC = xProcedureEC, .Parent = Owner, .Name = Text},          \
                               .Assoc_Function = Stem,                                             \
                               .VarSize = sizeof(Frame),                                           \
                               .AvailPrdList = &yAvail_##Stem,                                     \
                               .yRef = yRef_##Stem,                                                \
                               .MaxSymbolNumber = yRefTable_##Stem.count() - 1,                    \
                               .CoverageArray = yCov_##Stem};
