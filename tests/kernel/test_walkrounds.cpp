// A walk over a string passes the rounds over the entries it steps over at
// once while nothing watches its symbols, with the symbols it learned from
// one such round run one symbol at a time. Only a round over one entry that
// ran undisturbed and passed each symbol once teaches it: a walk that steps
// by two entries, one whose rounds loop within themselves and one whose
// rounds call a procedure run one by one. Each walk gives the same result,
// calls its procedure as often and counts every symbol as often, traced or
// not.
#include <ostream>
#include <vector>

#include "kernel/layer/layer.h"
#include "kernel/layer/sortfamily.h"
#include "tests/support/symbols_passed.h"

xPackageIdStruct yPacR_WalkRounds = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "WalkRounds"},
    .ModuleName = "WalkRounds"};
#define YPACKAGE yPacR_WalkRounds

YSTRING_TYPES(yWalkInts, SDL_Integer)
YSTRING_DECL(yWalkInts, SDL_Integer)
YSTRING(yWalkInts, "WalkInts", xSrtR_SDL_Integer)
YSTRING_FUNCS(yWalkInts, SDL_Integer)

namespace {

xPrsIdStruct yPrsR_WalkHost{.Id = {.EC = xProcessEC, .Name = "WalkHost"}};

// The list the walks go over, the hits a walk returned with, the calls of
// Bump, and the runs of the walks' task at symbol 6, whose code a round
// passed at once does not run.
yWalkInts yList;
SDL_Integer yHits = 0;
int yBumps = 0, yTasksRun = 0;

// Bump: one more call counted. Symbols: 0 START, 1 TASK, 2 RETURN.
struct yVDef_Bump {
  xPrdStruct Head;
};
YPRD_FUNCTION(yPRD_Bump) {
  YPRD_BEGIN(yVDef_Bump)
  XSYMBOL(1, TASK)
  ++yBumps;
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}
YPROCEDURE(Bump, "Bump", yPrsR_WalkHost, yVDef_Bump, yPRD_Bump, {})

// How a walk's rounds go on to the next entry.
enum class yRounds {
  Plain,  // index := index + 1
  Pairs,  // index := index + 2: a round is two entries'
  Inner,  // first a loop of two rounds of its own
  Calling // first a call of Bump
};

// The walks: hits counts the entries equal to Key. Symbols:
//   0 START   1 TASK index := 1   2 DECISION index <= Length(list)?
//   false: 3 RETURN (hits to yHits); true: 4 DECISION list(index) = Key?
//   true: 5 TASK hits := hits + 1; then the walk's own (Inner: 8 TASK
//   j := 1, 9 DECISION j <= 2? true: 10 TASK j := j + 1, 11 JOIN back to
//   9; Calling: 12 CALL Bump); 6 TASK index := index + 1 (or 2), 7 JOIN
//   back to 2.
struct yVDef_Walk {
  xPrdStruct Head;
  SDL_Integer Key;
  SDL_Integer index;
  SDL_Integer hits;
  SDL_Integer j;
};
template <yRounds K>
int yWalkBody(xPrsNode VarP, xPrdNode Frame) {
  // The walk's decision on an entry (symbol 4).
  const auto IsKey = [](const yVDef_Walk *P, const SDL_Integer &E) { return E == P->Key; };
  YPRD_BEGIN(yVDef_Walk)
  XSYMBOL(1, TASK)
  yPrdVarP->index = 1;
yl_walk:
  xStringPassRounds(yU_, &ySrtR_yWalkInts, yList, &yPrdVarP->index, yPrdVarP, IsKey);
  XSYMBOL(2, DECISION)
  if (!xDecision(yPrdVarP->index <= yLength_yWalkInts(yList))) {
    XSYMBOL(3, RETURN)
    yHits = yPrdVarP->hits;
    XRETURN;
  }
  XSYMBOL(4, DECISION)
  if (xDecision(IsKey(yPrdVarP, yExtr_yWalkInts(yList, yPrdVarP->index)))) {
    XSYMBOL(5, TASK)
    ++yPrdVarP->hits;
  }
  if (K == yRounds::Inner) {
    XSYMBOL(8, TASK)
    yPrdVarP->j = 1;
  yl_inner:
    XSYMBOL(9, DECISION)
    if (xDecision(yPrdVarP->j <= 2)) {
      XSYMBOL(10, TASK)
      ++yPrdVarP->j;
      XJOIN(11, yl_inner)
    }
  }
  if (K == yRounds::Calling) {
    XSYMBOL(12, CALL)
    XCALL(xGetPrdOf<yVDef_Bump>(&yPrdR_Bump), -1, 12)
  }
  XSYMBOL(6, TASK)
  ++yTasksRun;
  yPrdVarP->index += K == yRounds::Pairs ? 2 : 1;
  XJOIN(7, yl_walk)
  YPRD_END
}
YPROCEDURE(PlainWalk, "PlainWalk", yPrsR_WalkHost, yVDef_Walk, yWalkBody<yRounds::Plain>, {})
YPROCEDURE(PairsWalk, "PairsWalk", yPrsR_WalkHost, yVDef_Walk, yWalkBody<yRounds::Pairs>, {})
YPROCEDURE(InnerWalk, "InnerWalk", yPrsR_WalkHost, yVDef_Walk, yWalkBody<yRounds::Inner>, {})
YPROCEDURE(CallingWalk, "CallingWalk", yPrsR_WalkHost, yVDef_Walk, yWalkBody<yRounds::Calling>, {})

struct Outcome {
  SDL_Integer Hits;
  int Bumps;
  std::vector<int32_t> Walk, Bump; // each symbol's count, by the run
  bool operator==(const Outcome &) const = default;
};
void PrintTo(const Outcome &O, std::ostream *Out) {
  *Out << O.Hits << " hits, " << O.Bumps << " bumps; walk";
  for (int32_t C : O.Walk) *Out << " " << C;
  *Out << "; bump";
  for (int32_t C : O.Bump) *Out << " " << C;
}

class WalkRounds : public testing::Test {
 protected:
  void SetUp() override {
    for (xPrdIdStruct *U :
         {&yPrdR_Bump, &yPrdR_PlainWalk, &yPrdR_PairsWalk, &yPrdR_InnerWalk, &yPrdR_CallingWalk})
      xSymbolsOfBody(&U->Id); // probed, with its counters
    xForgetRoundShapes();
    yDef_yWalkInts(&yList);
    // Sixteen entries, 7 at the fifth and the twelfth.
    for (SDL_Integer I = 1; I <= 16; ++I)
      yConcatInto_yWalkInts(&yList, yMkString_yWalkInts(I == 5 || I == 12 ? 7 : 0));
  }
  void TearDown() override { yFree_yWalkInts(&yList); }

  // Walk run on a stand-in, traced or with nothing watching; the tasks at
  // symbol 6 whose code ran in TasksRun.
  static Outcome Run(xPrdIdStruct &Walk, bool Traced, int *TasksRun) {
    yHits = -1;
    yBumps = yTasksRun = 0;
    Outcome O{};
    const int32_t *Bump = yPrdR_Bump.CoverageArray;
    const std::vector<int32_t> Before(Bump, Bump + yPrdR_Bump.MaxSymbolNumber + 1);
    O.Walk = SymbolsPassed(Walk, Traced, [&] {
      auto *F = xGetPrdOf<yVDef_Walk>(&Walk);
      F->Key = 7;
      xRunToEnd(&F->Head);
    });
    for (size_t S = 0; S < Before.size(); ++S) O.Bump.push_back(Bump[S] - Before[S]);
    O.Hits = yHits;
    O.Bumps = yBumps;
    *TasksRun = yTasksRun;
    return O;
  }
};

TEST_F(WalkRounds, OnlyARoundOverOneEntryUndisturbedTeachesTheWalk) {
  struct Case {
    xPrdIdStruct &Walk;
    SDL_Integer Hits;
    int Bumps;
    bool PassesAtOnce;
  };
  const Case Cases[] = {{yPrdR_PlainWalk, 2, 0, true},
                        {yPrdR_PairsWalk, 1, 0, false},
                        {yPrdR_InnerWalk, 2, 0, false},
                        {yPrdR_CallingWalk, 2, 16, false}};
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Walk.Id.Name);
    int OneByOne = 0, Untraced = 0;
    const Outcome Traced = Run(C.Walk, true, &OneByOne);
    EXPECT_EQ(Traced.Hits, C.Hits);
    EXPECT_EQ(Traced.Bumps, C.Bumps);
    EXPECT_EQ(Run(C.Walk, false, &Untraced), Traced);
    // The rounds passed at once ran none of their tasks' code.
    if (C.PassesAtOnce)
      EXPECT_LT(Untraced, OneByOne);
    else
      EXPECT_EQ(Untraced, OneByOne);
  }
}

} // namespace
