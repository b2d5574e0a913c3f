// What the generated procedures of package Q2931ssTypes share beyond the
// kernel's layer (kernel/sdlgen.h): a procedure call whose resume point is
// the number of the symbol that follows it, the traces of assignments and
// decisions, the checked reads of optional components and choice
// alternatives, and fresh frames.
#pragma once

#include <cstddef>
#include <cstring>
#include <iterator>

#include "kernel/krnpred.h"
#include "kernel/sdlgen.h"
#include "kernel/notation/valnot.h"

// A call of a procedure in symbol Symbol, for the procedures whose symbol
// after a call carries the call's resume number (the encoder and its local
// procedures). Their resumption after a callee that was suspended comes back
// right behind the call, at the restart address xReturnPoint(Symbol), which
// still names the call, so that the next symbol's monitor hook runs as after
// any call; XSYMBOL's own label behind that hook is where a stop at that
// symbol resumes. (Several calls that go on at one symbol each have a
// restart address of their own.)
#define YCALL_AT(FrameExpr, Level, Symbol) XCALL(FrameExpr, Level, xReturnPoint(Symbol));

// A frame of Prd whose parameters and locals are zero (a recycled frame
// keeps what its last call left). A frame's copy of an in parameter is
// assigned into the zero frame with kind 0: a copy of a held value that the
// frame holds (kind 2 would leave copied texts marked temporary, and the
// first operation that releases temporaries would release them out of the
// frame).
template <class T> inline T *yNewFrame(xPrdIdStruct &Prd) {
  T *F = xGetPrdOf<T>(&Prd);
  std::memset(reinterpret_cast<char *>(F) + sizeof(xPrdStruct), 0, sizeof(T) - sizeof(xPrdStruct));
  return F;
}

// An assignment, traced with its text ("oct1 := ", "msg... := ").
inline void yAssigned(const char *Text, void *Value, xSortIdNode Sort) {
  xHookAssign(Text, Value, Sort);
}

// A decision, traced with its value; gives the value.
inline SDL_Boolean yDecision(SDL_Boolean Value) {
  xHookDecision(&Value, &xSrtR_SDL_Boolean);
  return Value;
}
inline SDL_Integer yDecisionOf(SDL_Integer Value, xSortIdNode Sort) {
  xHookDecision(&Value, Sort);
  return Value;
}
// A decision that no answer matches: the decision error, after which the
// body returns 1 without finishing.
inline void yDecisionError(SDL_Integer Value, xSortIdNode Sort) {
  xErrorDecision(xWriteSort(&Value, Sort));
}

// A read of an optional component, reported when it is absent; the read
// goes on with the stored value.
template <class T>
inline const T &yOptional(const T &Value, SDL_Boolean Present, const char *Name) {
  if (!Present)
    xOptionalError(Name);
  return Value;
}
// Target := Source of an optional component: the target marked present,
// the source read under its own flag, the value assigned (kind 0) by Assign.
template <class T, class Assignment>
inline void yAssignOptional(T *Target, SDL_Boolean *TargetPresent, const T &Source,
                            SDL_Boolean SourcePresent, const char *Name, Assignment Assign) {
  *TargetPresent = SDL_True;
  Assign(Target, yOptional(Source, SourcePresent, Name), 0);
}
// The assignment of a value without storage of its own.
template <class T> inline T *yAssignPlain(T *Target, T Source, int) {
  *Target = Source;
  return Target;
}

// A read of a choice alternative, reported when another one is present.
template <class T>
inline const T &yAlternative(const T &Value, SDL_Integer Tag, SDL_Integer Wanted, const char *Name,
                             xSortIdNode TagSort) {
  if (Tag != Wanted)
    xChoiceError(Name, xWriteSort(&Tag, TagSort));
  return Value;
}

// Before statement N that continues the task symbol of the statement before
// it: the monitor hook with N and the flag 0 (a further statement of one
// task symbol has a number of its own in these procedures).
#define YSTATEMENT(N)                                                                              \
  if (xHookSymbol(VarP, N, 0, N, __FILE__, __LINE__))                                             \
    goto yl_suspend;                                                                               \
  if (0) {                                                                                         \
  case N:                                                                                          \
    xHookResume(VarP, N);                                                                          \
  }

// The end of a body that answers 0 at once for a restart symbol outside
// its numbering (instead of the shared layer's fault report).
#define YPRD_END_QUIET                                                                             \
  default:                                                                                         \
    return 0;                                                                                      \
    }                                                                                              \
  yl_suspend:                                                                                      \
    return 1;

// The symbol-reference function of a table of {kind, line}.
template <size_t N>
inline const char *yRefOfTable(const char *File, const xSymbolRefEntry (&Table)[N], int Symbol,
                               int *Kind) {
  return xTextSymbolRef(File, Table, static_cast<int>(N), Symbol, Kind);
}

// A procedure descriptor: Text is its name, Frame its frame, Table its
// symbol table (the highest symbol is the last entry).
#define YPRD_DESCRIPTOR(Stem, Text, ParentNode, Frame, Table)                                      \
  static xPrdNode yAvail_##Stem = nullptr;                                                         \
  static int32_t yCov_##Stem[std::size(Table)];                                                    \
  xPrdIdStruct yPrdR_##Stem = {.Id = {.EC = xProcedureEC, .Parent = (ParentNode), .Name = Text},   \
                               .Assoc_Function = Stem,                                             \
                               .VarSize = sizeof(Frame),                                           \
                               .AvailPrdList = &yAvail_##Stem,                                     \
                               .yRef = yRef_##Stem,                                                \
                               .MaxSymbolNumber = static_cast<int32_t>(std::size(Table)) - 1,      \
                               .CoverageArray = yCov_##Stem};

// A formal parameter (by value; by address for an in/out parameter and a
// result) and a variable of a frame.
#define YPRD_PARAM(Prd, Text, Sort, Frame, Field, Address)                                         \
  xVarIdStruct {                                                                                   \
    .Id = {.EC = xFormalParameterEC, .Parent = &(Prd).Id, .Name = Text}, .TypeNode = &(Sort),      \
    .Offset = offsetof(Frame, Field), .IsAddress = Address                                         \
  }
#define YPRD_VAR(Prd, Text, Sort, Frame, Field)                                                    \
  xVarIdStruct {                                                                                   \
    .Id = {.EC = xVariableEC, .Parent = &(Prd).Id, .Name = Text}, .TypeNode = &(Sort),             \
    .Offset = offsetof(Frame, Field)                                                               \
  }
