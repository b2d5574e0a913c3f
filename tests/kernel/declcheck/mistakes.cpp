// Declarations with one mistake each, selected by MISTAKE: the tests of
// CMakeLists.txt compile this file for each and expect the compiler's
// message to name the mistake. MISTAKE 0 is the same declarations without
// a mistake, which must compile.
#include "kernel/layer/layer.h"

xSystemIdStruct ySysR_M = {.Id = {.EC = xSystemEC, .Name = "M"}};
YSIGNAL(A, xSignalEC, "A", ySysR_M, xSignalRecord<SDL_Integer>, xSrtR_SDL_Integer)
YSIGNAL(B, xSignalEC, "B", ySysR_M, xSignalRecord<>)

#if MISTAKE == 4
// A signal set that names a signal twice.
YUNIT(Prs, M, ySigR_A, ySigR_A)
#else
YUNIT(Prs, M, ySigR_A)
#endif

enum { M_S = 1 };
enum { M_A = 1 };
static bool yCond(xPrsNode) { return true; }

#if MISTAKE == 1
// An input of a signal that is not in the unit's signal set.
YSTATE(M, S, xInput(ySigR_B, M_A))
#elif MISTAKE == 2
// A state that names a signal twice.
YSTATE(M, S, xInput(ySigR_A, M_A), xSave(ySigR_A))
#elif MISTAKE == 3
// An entry that is no symbol number.
YSTATE(M, S, xInput(ySigR_A, 0))
#elif MISTAKE == 6
// A continuous signal without its condition.
YSTATE(M, S, xInput(ySigR_A, M_A), xContinuous(1, nullptr, 2))
#else
YSTATE(M, S, xInput(ySigR_A, M_A), xContinuous(1, yCond, 2))
#endif

#if MISTAKE == 7
// A signal whose sorts do not match the parameters of its record (a record
// type with several parameters is named first: a macro argument cannot
// hold its comma).
using yPDef_Two = xSignalRecord<SDL_Integer, SDL_Integer>;
YSIGNAL(C, xSignalEC, "C", ySysR_M, yPDef_Two, xSrtR_SDL_Integer)
#endif

#if MISTAKE == 9
// An instance record that does not begin with the kernel's record.
struct yVDef_M {
  SDL_Integer X;
  xPrsStruct Head;
};
#else
struct yVDef_M {
  xPrsStruct Head;
  SDL_Integer X;
};
#endif

static YPAD_FUNCTION(yPAD_M);
YPROCESS(M, "M", ySysR_M, yVDef_M, yPAD_M, YSTATES(yStaR_M_S), {.IsType = true})

static YPAD_FUNCTION(yPAD_M) {
  YPAD_BEGIN(yVDef_M)
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(M_S);
  XINPUT(M_A)
#if MISTAKE == 8
  // A symbol number written twice.
  XSYMBOL(3, NEXTSTATE)
#else
  XSYMBOL(4, NEXTSTATE)
#endif
  XNEXTSTATE(M_S);
  XENTRY(2, CONTINUOUSSIGNAL)
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(M_S);
  YPAD_END
}

// A unit whose states take their inputs from a state table.
YUNIT(Prs, Tab, ySigR_A, ySigR_B)
enum { Tab_Idle = 1, Tab_Busy = 2 };
enum { Tab_A = 1, Tab_B = 2 };
#if MISTAKE == 10
// A column list whose states are not in the order of the state list.
YSTATE_COLUMNS(Tab, Busy, Idle)
#elif MISTAKE == 12
// A column list without one of the states.
YSTATE_COLUMNS(Tab, Idle)
#else
YSTATE_COLUMNS(Tab, Idle, Busy)
#endif
constexpr yStateRow_Tab yTable[] = {
#if MISTAKE == 11
    // A row with a cell too few.
    {&ySigR_A, {Tab_A}},
    {&ySigR_B, {0, Tab_B}},
#elif MISTAKE == 12
    {&ySigR_A, {Tab_A}},
    {&ySigR_B, {0}},
#else
    {&ySigR_A, {Tab_A, 0}},
    {&ySigR_B, {0, Tab_B}},
#endif
};
YSTATE(Tab, Idle, xInputsFrom<yTable>)
#if MISTAKE == 13
// A state that does not take its inputs from its unit's table.
YSTATE(Tab, Busy, xInput(ySigR_B, Tab_B))
#else
YSTATE(Tab, Busy, xInputsFrom<yTable>)
#endif

static YPAD_FUNCTION(yPAD_Tab);
YPROCESS(Tab, "Tab", ySysR_M, xPrsStruct, yPAD_Tab, YSTATES(yStaR_Tab_Idle, yStaR_Tab_Busy),
         {.IsType = true})

static YPAD_FUNCTION(yPAD_Tab) {
  YPAD_BEGIN(xPrsStruct)
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(Tab_Idle);
  XINPUT(Tab_A)
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(Tab_Busy);
  XINPUT(Tab_B)
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(Tab_Idle);
  YPAD_END
}
