// What the bodies of the decoder procedures share besides the decoding's
// own helpers (q2931decodeoctets.h): the traces of assignments and decisions,
// the view of a frame's message copy, the start and return of an element
// decoder and the answers of a multi-way decision.
#pragma once

#include <array>
#include <cstddef>

#include "kernel/krnpred.h"
#include "kernel/krnstr.h"
#include "kernel/layer/layer.h"
#include "q2931/packages/q2931codes.h"
#include "q2931/packages/q2931decode.h"
#include "q2931/packages/q2931decodeoctets.h"
#include "q2931/packages/q2931decodeview.h"

// The frame of the running body.
#define YV (*yPrdVarP)

// ---------------------------------------------------------------------------
// Traces (besides those of the layer): an Integer assignment, a decision
// on an octet, a decision on an octet whose answers are a field's literals.

inline void ySetInteger(const char *Text, SDL_Integer &Var, SDL_Integer Value) {
  Var = Value;
  xAssigned(Text, &Var, &xSrtR_SDL_Integer);
}
inline SDL_Octet yDecideOctet(SDL_Octet Value) { return xDecisionOf(Value, &xSrtR_SDL_Octet); }
// A decision on an octet whose answers are the literals of Field: traces the
// octet and gives the literal's position, -1 for the answer else.
inline SDL_Integer yDecideField(xQ2931Field Field, SDL_Octet Value) {
  return yLiteralOf(Field, yDecideOctet(Value));
}

// Answer Position of the multi-way decision whose answer is in YV.yAnswer:
// the task symbol Symbol that the answer leads to. Chained after an if.
#define YANSWER(Position, Symbol)      \
  else if (YV.yAnswer == (Position)) { \
    XSYMBOL(Symbol, FIRSTSTATEMENT)    \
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

// Sets a component of the working record (an optional one with its Present
// flag first) and traces it.
#define YPAR(Field, Sort, Value)        \
  do {                                  \
    YV.par->Field = (Value);            \
    yTracePar(&YV.par->Field, &(Sort)); \
  } while (0)
#define YPAROPT(Field, Sort, Value)    \
  do {                                 \
    YV.par->Field##Present = SDL_True; \
    YPAR(Field, Sort, Value);          \
  } while (0)
#define YLENGTH_TO_END() ySetInteger("length := ", YV.length, YV.length + YV.i)
#define YADVANCE(N) ySetInteger("i := ", YV.i, YV.i + (N))

// Entry of an element decoder, before its first symbol: the element's end,
// a clear overrun mark and, for a decoder with a working record, that
// record cleared (nothing of an earlier element of the message stays).
template <class Frame>
void yStartDecoder(Frame *F, xSortIdNode Sort) {
  F->yEnd = F->i + F->length;
  F->yOverrun = SDL_False;
  F->yAnswer = 0;
  if (Sort != nullptr) yClearValue(Sort, F->par);
}
// The result (false when a read overran the element); the frame's copy of
// the message is released with the frame.
template <class Frame>
void yEndDecoder(Frame *F, bool Value) {
  *F->Result = Value && !F->yOverrun ? SDL_True : SDL_False;
}
#define YRETURN(Value)              \
  do {                              \
    yEndDecoder(yPrdVarP, (Value)); \
    XRETURN;                        \
  } while (0)

// A component of the working record assigned, and traced as "par... := ".
inline void yTracePar(void *Value, xSortIdNode Sort) { xAssigned("par... := ", Value, Sort); }
inline void yTraceWholePar(void *Value, xSortIdNode Sort) { xAssigned("par := ", Value, Sort); }
