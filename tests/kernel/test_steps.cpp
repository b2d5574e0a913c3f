// The step engine on a procedure of every step kind, run in a stand-in
// instance: the symbols its table gets, the path it walks with and without
// a stop before every symbol, the call of another step procedure, the
// remote call that waits for its reply, a procedure whose symbols are
// numbered out of walk order, and the faults of a table.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kernel/layer/steps.h"
#include "monitor/monsysd.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

xPrsIdStruct yPrsR_StepHost{.Id = {.EC = xProcessEC, .Name = "StepHost"}};
YPRD_FUNCTION(yPRD_Bump);
YPRD_FUNCTION(yPRD_Tally);
YPRD_FUNCTION(yPRD_Ask);

// Bump: *Target := *Target + 100. Symbols: 0 START, 1 TASK, 2 RETURN.
struct yVDef_Bump {
  xPrdStruct Head;
  SDL_Integer *Target;
};
struct BumpContext : xStepContext {
  yVDef_Bump &F;
};
YPROCEDURE(Bump, "Bump", yPrsR_StepHost, yVDef_Bump, yPRD_Bump, {})
constexpr xStep<BumpContext> yBumpSteps[] = {
    xStepTask<BumpContext>([](BumpContext &C) { *C.F.Target += 100; }), xStepReturn<BumpContext>()};

// Tally(In): N := In when In > 0, else -1; Bump(N); N := N + the answer of
// getCount, asked of the environment. Symbols:
//   0 START (N := 0)   1 DECISION In > 0?   2 TASK N := In   3 JOIN
//   4 TASK N := -1     5 CALL Bump          6 RPC getCount
//   7 pREPLY INPUT N := N + answer          8 RETURN
struct yVDef_Tally {
  xPrdStruct Head;
  SDL_Integer In;
  SDL_Integer N;
};
struct TallyContext : xStepContext {
  yVDef_Tally &F;
};
YPROCEDURE(Tally, "Tally", yPrsR_StepHost, yVDef_Tally, yPRD_Tally, {})
using TallyStep = xStep<TallyContext>;
constexpr TallyStep yTallyChoice[] = {
    xStepDecide<TallyContext>([](TallyContext &C) { return C.If(C.F.In > 0, 1, 3); }),
    xStepTask<TallyContext>([](TallyContext &C) { C.F.N = C.F.In; }),
    xStepJoin<TallyContext>(xRowEnd), xStepTask<TallyContext>([](TallyContext &C) { C.F.N = -1; })};
constexpr TallyStep yTallyAsk[] = {
    xStepCall<TallyContext>(xsk_CALL,
                            [](TallyContext &C) {
                              auto *B = xGetPrdOf<yVDef_Bump>(&yPrdR_Bump);
                              B->Target = &C.F.N;
                              return &B->Head;
                            }),
    xStepRemote<TallyContext>(
        [](TallyContext &C) {
          return xGetSignal(&ySigR_pCALL_getCount, xSysD.EnvPId, C.VarP->Self);
        },
        ySigR_pREPLY_getCount),
    xStepReply<TallyContext>([](TallyContext &C) { C.F.N += C.Reply<yPDef_Int>()->Param1; }),
    xStepReturn<TallyContext>()};

// The rows and the walk's adapter of each procedure.
struct TallyRows {
  int32_t Rows() const { return 2; }
  xStepRow<TallyContext> Row(int32_t R) const {
    if (R == 0) return {yTallyChoice, static_cast<int16_t>(std::size(yTallyChoice)), 40};
    return {yTallyAsk, static_cast<int16_t>(std::size(yTallyAsk)), 50};
  }
};
struct TallyWalk {
  using Context = TallyContext;
  xPrsNode VarP;
  yVDef_Tally &F;
  void Start() { F.N = 0; }
  void Begin() {}
  Context At(int32_t) const { return {{VarP}, F}; }
};
struct BumpRows {
  int32_t Rows() const { return 1; }
  xStepRow<BumpContext> Row(int32_t) const {
    return {yBumpSteps, static_cast<int16_t>(std::size(yBumpSteps)), 20};
  }
};
struct BumpWalk {
  using Context = BumpContext;
  xPrsNode VarP;
  yVDef_Bump &F;
  void Start() {}
  void Begin() {}
  Context At(int32_t) const { return {{VarP}, F}; }
};

// Ask: its symbols numbered out of walk order, laid out in symbol order in
// one row; START goes on with symbol 4 and the walk jumps:
//   0 START (N := 0)   4 CALL Bump   2 RPC getCount
//   1 pREPLY INPUT Answer := answer   3 DECISION Answer > 0?
//   true: 6 TASK N := N + Answer, then 5 RETURN; false: 5 RETURN
// (RETURN gives N to *Out).
struct yVDef_Ask {
  xPrdStruct Head;
  SDL_Integer *Out;
  SDL_Integer N;
  SDL_Integer Answer;
};
struct AskContext : xStepContext {
  yVDef_Ask &F;
};
YPROCEDURE(Ask, "Ask", yPrsR_StepHost, yVDef_Ask, yPRD_Ask, {})
enum : int16_t { yAskReply, yAskRemote, yAskDecide, yAskBump, yAskReturn, yAskAdd };
constexpr xStep<AskContext> yAskSteps[] = {
    xStepReply<AskContext>([](AskContext &C) { C.F.Answer = C.Reply<yPDef_Int>()->Param1; },
                           yAskDecide),
    xStepRemote<AskContext>(
        [](AskContext &C) { return xGetSignal(&ySigR_pCALL_getCount, xSysD.EnvPId, C.VarP->Self); },
        ySigR_pREPLY_getCount, yAskReply),
    xStepDecide<AskContext>(
        [](AskContext &C) { return C.If(C.F.Answer > 0, yAskAdd, yAskReturn); }),
    xStepCall<AskContext>(
        xsk_CALL,
        [](AskContext &C) {
          auto *B = xGetPrdOf<yVDef_Bump>(&yPrdR_Bump);
          B->Target = &C.F.N;
          return &B->Head;
        },
        yAskRemote),
    xStepReturn<AskContext>([](AskContext &C) { *C.F.Out = C.F.N; }),
    xStepTask<AskContext>([](AskContext &C) { C.F.N += C.F.Answer; }, yAskReturn)};
struct AskRows {
  int32_t Rows() const { return 1; }
  xStepRow<AskContext> Row(int32_t) const {
    return {yAskSteps, static_cast<int16_t>(std::size(yAskSteps)), 60};
  }
};
struct AskWalk {
  using Context = AskContext;
  xPrsNode VarP;
  yVDef_Ask &F;
  void Start() { F.N = 0; }
  void Begin() {}
  Context At(int32_t) const { return {{VarP}, F}; }
};

xStepLayout *yTallyLayout = nullptr;
xStepLayout *yBumpLayout = nullptr;
xStepLayout *yAskLayout = nullptr;

YPRD_FUNCTION(yPRD_Bump) {
  BumpWalk W{VarP, *reinterpret_cast<yVDef_Bump *>(Frame)};
  return xStepRun(VarP, Frame, yPrdR_Bump, *yBumpLayout, W);
}
YPRD_FUNCTION(yPRD_Tally) {
  TallyWalk W{VarP, *reinterpret_cast<yVDef_Tally *>(Frame)};
  return xStepRun(VarP, Frame, yPrdR_Tally, *yTallyLayout, W);
}
YPRD_FUNCTION(yPRD_Ask) {
  AskWalk W{VarP, *reinterpret_cast<yVDef_Ask *>(Frame)};
  return xStepRun(VarP, Frame, yPrdR_Ask, *yAskLayout, W);
}

[[maybe_unused]] const bool yReady =
    (yBumpLayout = xStepPrepare(yPrdR_Bump, "tests/kernel/test_steps.cpp", 10, BumpRows{}),
     yTallyLayout = xStepPrepare(yPrdR_Tally, "tests/kernel/test_steps.cpp", 30, TallyRows{}),
     yAskLayout = xStepPrepare(yPrdR_Ask, "tests/kernel/test_steps.cpp", 55, AskRows{},
                               xStepAt{0, yAskBump}),
     true);

using Stop = std::pair<std::string, int>; // the frame's procedure, the symbol

class Steps : public testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    std::memset(static_cast<void *>(&Rec), 0, sizeof Rec);
    P = &Rec;
    P->NameNode = &yPrsR_StepHost;
    P->Self = SDL_PId{1, 0, nullptr};
  }
  void TearDown() override {
    while (P->ActivePrd != nullptr) xReleasePrd(P);
    xMonD.StepSymbolCount = 0;
    ResetGame();
  }

  // Tally(In) called in the instance.
  void Call(int In) {
    auto *F = xGetPrdOf<yVDef_Tally>(&yPrdR_Tally);
    F->In = In;
    F->N = 12345;
    Frame = F;
    xAddPrdCall(&F->Head, P, -1, 0);
  }
  // Runs the instance's frames until the call returns or waits for a
  // reply, with a stop before every symbol when Stepping; true when it
  // returned. Each stop is recorded.
  bool Run(bool Stepping) {
    xMonD.StepSymbolCount = Stepping ? 1 : 0;
    for (;;) {
      xPrdNode F = P->ActivePrd;
      while (F->DynamicFather != nullptr) F = F->DynamicFather;
      if (F->RestartPRD(P, F) == 0) break;
      if (P->pREPLY_Waited_For != nullptr) break;
      Stops.emplace_back(P->ActivePrd->NameNode->Id.Name, P->ActivePrd->RestartAddress);
      if (Stops.size() > 100) break;
    }
    xMonD.StepSymbolCount = 0;
    return P->ActivePrd == nullptr;
  }
  // The reply of getCount with Answer, as the signal being consumed.
  void Reply(int Answer) {
    auto *R = xGetSignalOf<yPDef_Int>(&ySigR_pREPLY_getCount, P->Self, xSysD.EnvPId);
    R->Param1 = Answer;
    P->Signal = &R->Head;
    P->pREPLY_Waited_For = nullptr;
  }

  xPrsStruct Rec;
  xPrsNode P = nullptr;
  yVDef_Tally *Frame = nullptr;
  std::vector<Stop> Stops;
};

TEST_F(Steps, TheTableIsTheSymbolTable) {
  const xUnitSymbols *T = xSymbolsOf(&yPrdR_Tally.Id);
  ASSERT_NE(T, nullptr);
  const std::vector<std::pair<int, int>> Want = {
      {xsk_START, 30}, {xsk_DECISION, 40}, {xsk_TASK, 40},         {xsk_JOIN, 40},  {xsk_TASK, 40},
      {xsk_CALL, 50},  {xsk_RPC, 50},      {xsk_PREPLY_INPUT, 50}, {xsk_RETURN, 50}};
  ASSERT_EQ(T->Count, static_cast<int>(Want.size()));
  for (int S = 0; S < T->Count; ++S) {
    EXPECT_EQ(T->Symbols[S].Kind, Want[S].first) << S;
    EXPECT_EQ(T->Symbols[S].Line, Want[S].second) << S;
  }
  EXPECT_EQ(yTallyLayout->Count, T->Count);
}

// Each path of the decision, straight through and with a stop before
// every symbol: the stops, the remote call that waits, the result.
TEST_F(Steps, AWalkStopsBeforeEverySymbolAndWaitsForTheReply) {
  struct Case {
    int In;
    std::vector<Stop> Before; // the stops before the remote call waits
    int N;                    // N after Tally returned
  } Cases[] = {
      {5,
       {{"Tally", 1},
        {"Tally", 2},
        {"Tally", 3},
        {"Tally", 5},
        {"Bump", 1},
        {"Bump", 2},
        {"Tally", 6}},
       5 + 100 + 7},
      {0,
       {{"Tally", 1}, {"Tally", 4}, {"Tally", 5}, {"Bump", 1}, {"Bump", 2}, {"Tally", 6}},
       -1 + 100 + 7},
  };
  for (const Case &C : Cases) {
    for (bool Stepping : {false, true}) {
      SCOPED_TRACE(testing::Message() << "In " << C.In << (Stepping ? ", stepping" : ""));
      Stops.clear();
      TakeEnvPort();
      Call(C.In);
      ASSERT_FALSE(Run(Stepping)) << "waits for the reply";
      EXPECT_EQ(Stops, Stepping ? C.Before : std::vector<Stop>{});
      EXPECT_EQ(P->pREPLY_Waited_For, &ySigR_pREPLY_getCount);
      EXPECT_EQ(Frame->Head.RestartAddress, 7) << "resumes at the reply";
      EXPECT_EQ(Frame->N, C.N - 7) << "Bump has run";
      EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"pCALL_getCount"}));
      // The reply: no stop before it (the wait was the stop), one before
      // RETURN when stepping.
      Stops.clear();
      Reply(7);
      const int N = Frame->N + 7;
      ASSERT_TRUE(Run(Stepping));
      const std::vector<Stop> AtReturn = {{"Tally", 8}};
      EXPECT_EQ(Stops, Stepping ? AtReturn : std::vector<Stop>{});
      EXPECT_EQ(N, C.N);
      xReleaseSignal(&P->Signal);
    }
  }
}

// A procedure whose symbols are numbered out of walk order: START jumps to
// its first step, the remote call names its reply step, and a stop before
// every symbol comes in walk order, not in symbol order.
TEST_F(Steps, AWalkOutOfSymbolOrderJumps) {
  const xUnitSymbols *T = xSymbolsOf(&yPrdR_Ask.Id);
  ASSERT_NE(T, nullptr);
  const std::vector<int> Kinds = {xsk_START, xsk_PREPLY_INPUT, xsk_RPC, xsk_DECISION,
                                  xsk_CALL,  xsk_RETURN,       xsk_TASK};
  ASSERT_EQ(T->Count, static_cast<int>(Kinds.size()));
  for (int S = 0; S < T->Count; ++S) EXPECT_EQ(T->Symbols[S].Kind, Kinds[S]) << S;
  struct Case {
    int Answer;
    std::vector<Stop> AfterReply; // the stops once the reply is in
    int N;
  } Cases[] = {{7, {{"Ask", 3}, {"Ask", 6}, {"Ask", 5}}, 100 + 7},
               {0, {{"Ask", 3}, {"Ask", 5}}, 100}};
  const std::vector<Stop> Before = {{"Ask", 4}, {"Bump", 1}, {"Bump", 2}, {"Ask", 2}};
  for (const Case &C : Cases) {
    for (bool Stepping : {false, true}) {
      SCOPED_TRACE(testing::Message() << "Answer " << C.Answer << (Stepping ? ", stepping" : ""));
      Stops.clear();
      TakeEnvPort();
      SDL_Integer Out = 0;
      auto *F = xGetPrdOf<yVDef_Ask>(&yPrdR_Ask);
      F->Out = &Out;
      F->N = 12345;
      xAddPrdCall(&F->Head, P, -1, 0);
      ASSERT_FALSE(Run(Stepping)) << "waits for the reply";
      EXPECT_EQ(Stops, Stepping ? Before : std::vector<Stop>{});
      EXPECT_EQ(P->pREPLY_Waited_For, &ySigR_pREPLY_getCount);
      EXPECT_EQ(F->Head.RestartAddress, 1) << "resumes at the reply, symbol 1";
      EXPECT_EQ(F->N, 100) << "START gave N 0, Bump has run";
      EXPECT_EQ(TakeEnvPort(), (std::vector<std::string>{"pCALL_getCount"}));
      Stops.clear();
      Reply(C.Answer);
      ASSERT_TRUE(Run(Stepping));
      EXPECT_EQ(Stops, Stepping ? C.AfterReply : std::vector<Stop>{});
      EXPECT_EQ(Out, C.N);
      xReleaseSignal(&P->Signal);
    }
  }
}

// A frame whose restart address names no symbol, or a return point that is
// not a call's, is reported and not run.
TEST_F(Steps, AnUnknownRestartAddressIsReported) {
  for (int RA : {9, -1, xReturnPoint(2), xReturnPoint(9)}) {
    SCOPED_TRACE(RA);
    Call(1);
    Frame->Head.RestartAddress = RA;
    xSysD.ErrorPending = 0;
    EXPECT_EQ(Frame->Head.RestartPRD(P, &Frame->Head), 1);
    EXPECT_EQ(Frame->N, 12345) << "nothing ran";
    xReleasePrd(P);
  }
}

// A walk whose context is not the one the layout's steps take is refused.
TEST_F(Steps, AWalkWithAnotherContextEndsTheProgram) {
  auto *B = xGetPrdOf<yVDef_Bump>(&yPrdR_Bump);
  xAddPrdCall(&B->Head, P, -1, 0);
  BumpWalk W{P, *B};
  EXPECT_EXIT(xStepRun(P, &B->Head, yPrdR_Bump, *yTallyLayout, W), testing::ExitedWithCode(1),
              "the walk's context is not the one its steps take");
}

// A table the engine cannot walk ends the program when it is laid out.
TEST(StepTables, FaultsEndTheProgram) {
  using S = xStep<TallyContext>;
  static constexpr S NoReply[] = {
      xStepRemote<TallyContext>([](TallyContext &) -> xSignalNode { return nullptr; },
                                ySigR_pREPLY_getCount),
      xStepReturn<TallyContext>()};
  static constexpr S NoReturn[] = {xStepJoin<TallyContext>(xStepNext)};
  static constexpr S PastTheEnd[] = {xStepReturn<TallyContext>(), xStepJoin<TallyContext>(5),
                                     xStepReturn<TallyContext>()};
  // The remote call names a TASK as its reply; a reply no remote call names.
  static constexpr S NotAReply[] = {
      xStepRemote<TallyContext>([](TallyContext &) -> xSignalNode { return nullptr; },
                                ySigR_pREPLY_getCount, 2),
      xStepReply<TallyContext>(nullptr), xStepTask<TallyContext>(nullptr),
      xStepReturn<TallyContext>()};
  static constexpr S Orphan[] = {xStepReply<TallyContext>(nullptr), xStepReturn<TallyContext>()};
  struct OneRow {
    const S *Steps;
    int16_t Count;
    int32_t Rows() const { return 1; }
    xStepRow<TallyContext> Row(int32_t) const { return {Steps, Count, 1}; }
  };
  static constexpr S Fine[] = {xStepReturn<TallyContext>()};
  const struct {
    OneRow Table;
    const char *Message;
    xStepAt First = {};
  } Cases[] = {{{NoReply, 2}, "a remote call step does not go on with a reply step"},
               {{NotAReply, 4}, "a remote call step does not go on with a reply step"},
               {{Orphan, 2}, "a reply step is no remote call's"},
               {{NoReturn, 1}, "no step is a RETURN"},
               {{PastTheEnd, 3}, "a step goes on past the last step"},
               {{Fine, 1}, "the first step is not one of its steps", {0, 1}},
               {{Fine, 1}, "the first step is not one of its steps", {1, 0}}};
  for (const auto &C : Cases)
    EXPECT_EXIT(xStepPrepare(yPrdR_Tally, "t.cpp", 1, C.Table, C.First), testing::ExitedWithCode(1),
                C.Message);
}

} // namespace
