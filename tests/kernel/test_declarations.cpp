// The checks of the unit layer's declarations, one mistake per row: those
// the compiler decides (tested as constant expressions here, and as
// compile errors by tests/kernel/declcheck), and those the start-up checks
// find by probing a body (an entry that a state names but the body lacks or
// has as another kind, symbol numbers with a gap, states out of order or of
// another unit, a subtype whose states do not match its super type's, a
// field whose size disagrees with its sort). A mistake found at start-up
// ends the program with a message that names the unit and the mistake.
#include <gtest/gtest.h>

#include <string>

#include "kernel/layer/layer.h"
#include "tests/demo/demo_system.h"

// ---------------------------------------------------------------------------
// Mistakes the compiler decides.

namespace {
bool yTrue(xPrsNode) { return true; }

constexpr auto ySetPG = xSignals(ySigR_Ping, ySigR_Go);
constexpr auto ySetPP = xSignals(ySigR_Ping, ySigR_Ping);
// Sets made of a set and signals: the set's signals in place, in order.
constexpr auto ySetPGD = xSignals(ySetPG, ySigR_Done);
constexpr auto ySetPGP = xSignals(ySigR_Ping, ySetPG);
static_assert(ySetPGD.size() == 3 && ySetPGD[0] == &ySigR_Ping && ySetPGD[1] == &ySigR_Go &&
              ySetPGD[2] == &ySigR_Done);
// A subtype's own signals before the super type's signal at a position, or
// at the end for a position past the super type's last.
constexpr auto ySetPDG = xSignalsExtendingAt(ySetPG, 1, ySigR_Done);
static_assert(ySetPDG.size() == 3 && ySetPDG[0] == &ySigR_Ping && ySetPDG[1] == &ySigR_Done &&
              ySetPDG[2] == &ySigR_Go);
constexpr auto ySetPGD2 = xSignalsExtendingAt(xSignals(ySigR_Ping), 5, ySetPG);
static_assert(ySetPGD2.size() == 3 && ySetPGD2[0] == &ySigR_Ping && ySetPGD2[1] == &ySigR_Ping &&
              ySetPGD2[2] == &ySigR_Go);

struct yStateCase {
  xDeclError Expected;
  xDeclError Found;
};
template <size_t N, size_t M>
constexpr xDeclError yCheck(const xSignalSet<N> &Set, const std::array<xStateItem, M> &Items) {
  return xCheckState(Set, Items);
}
// (Evaluated while compiling where the compiler can; the compile errors
// themselves are the tests of tests/kernel/declcheck.)
const yStateCase yStateCases[] = {
    {xDeclError::None, yCheck(ySetPG, xItems(xInput(ySigR_Ping, 1), xSave(ySigR_Go)))},
    {xDeclError::None, yCheck(ySetPG, xItems(xProvided(ySigR_Ping, yTrue, 1),
                                             xPriority(ySigR_Go, 2), xContinuous(1, yTrue, 3)))},
    {xDeclError::SignalNotInSignalSet, yCheck(ySetPG, xItems(xInput(ySigR_Urgent, 1)))},
    {xDeclError::SignalNotInSignalSet, yCheck(ySetPG, xItems(xSave(ySigR_Done)))},
    {xDeclError::SignalTwiceInState,
     yCheck(ySetPG, xItems(xInput(ySigR_Ping, 1), xSave(ySigR_Ping)))},
    {xDeclError::SignalTwiceInState,
     yCheck(ySetPG, xItems(xInput(ySigR_Go, 1), xPriority(ySigR_Go, 2)))},
    {xDeclError::EntryNotASymbolNumber, yCheck(ySetPG, xItems(xInput(ySigR_Ping, 0)))},
    {xDeclError::EntryNotASymbolNumber, yCheck(ySetPG, xItems(xContinuous(1, yTrue, -3)))},
    {xDeclError::SignalTwiceInSignalSet, yCheck(ySetPP, xItems(xInput(ySigR_Ping, 1)))},
    {xDeclError::SignalTwiceInSignalSet, yCheck(ySetPGP, xItems(xInput(ySigR_Go, 1)))},
    // One input symbol for every signal of a set.
    {xDeclError::None, yCheck(ySetPGD, xItems(xInputs(ySetPG, 1), xSave(ySigR_Done)))},
    {xDeclError::SignalTwiceInState, yCheck(ySetPGD, xItems(xInputs(ySetPG, 1), xSave(ySigR_Go)))},
    {xDeclError::SignalNotInSignalSet, yCheck(ySetPG, xItems(xInputs(ySetPGD, 1)))},
    {xDeclError::ContinuousSignalWithoutCondition,
     yCheck(ySetPG, xItems(xContinuous(1, nullptr, 3)))},
    {xDeclError::ContinuousSignalWithoutCondition,
     yCheck(ySetPG, xItems(xProvided(ySigR_Ping, nullptr, 1)))},
};
} // namespace

TEST(DeclarationChecks, CompilerFindsEachMistakeOfAState) {
  for (size_t I = 0; I < std::size(yStateCases); ++I) {
    SCOPED_TRACE("row " + std::to_string(I));
    EXPECT_EQ(yStateCases[I].Found, yStateCases[I].Expected);
  }
}

TEST(DeclarationChecks, TablesFollowTheDeclaration) {
  // Game's Idle: Ping with an enabling condition, Urgent a priority input,
  // Go an input, pCALL_getCount the remote call; Done is discarded.
  const xStateIdStruct &S = *yPrsR_Game.StateList[Game_Idle];
  const int Ping = 0, Urgent = 1, Go = 2, Done = 3, Call = 4, Other = 5;
  EXPECT_EQ(S.SignalHandlArray[Ping], xActionEnabling);
  EXPECT_EQ(S.SignalHandlArray[Urgent], xActionPriority);
  EXPECT_EQ(S.SignalHandlArray[Go], xActionInput);
  EXPECT_EQ(S.SignalHandlArray[Done], xActionDiscard);
  EXPECT_EQ(S.SignalHandlArray[Call], xActionInput);
  EXPECT_EQ(S.SignalHandlArray[Other], xActionDiscard);
  EXPECT_EQ(S.InputRef[Ping], Game_Ping);
  EXPECT_EQ(S.InputRef[Urgent], Game_Urgent);
  EXPECT_EQ(S.InputRef[Go], Game_Go);
  EXPECT_EQ(S.InputRef[Call], Game_getCount);
  EXPECT_EQ(S.StateProperties, xStateHasEnablOrCont | xStateHasPriorityInput);
  EXPECT_EQ(yPrsR_Game.SignalSetLength, 5);
  EXPECT_EQ(yPrsR_Game.VarSize, sizeof(yVDef_Game));
  EXPECT_EQ(yPrsR_Game.MaxSymbolNumber, 27);
  EXPECT_EQ(yPrsR_Game.StateList[Game_Armed]->SignalHandlArray[Ping], xActionSave);
  EXPECT_NE(yPrsR_Game.StateList[Game_Armed]->ContSig, nullptr);
  EXPECT_EQ(ySigR_Ping.SigSize, sizeof(yPDef_Int));
  EXPECT_EQ(ySigR_Urgent.SigSize, sizeof(xSignalStruct));
}

// ---------------------------------------------------------------------------
// Mistakes the start-up checks find. The units below are complete
// declarations with one mistake each; they are not registered.

namespace {
xBlockIdStruct yBlkR_Decl = {.Id = {.EC = xBlockEC, .Name = "Decl"}};
enum {
  DOk_S = 1,
  DMissing_S = 1,
  DKind_S = 1,
  DPrio_S = 1,
  DGap_S = 1,
  DOrder_A = 1,
  DOrder_B = 2,
  DOther_S = 1
};

// A unit without a mistake.
YUNIT(Prs, DOk, ySigR_Ping, ySigR_Go)
YSTATE(DOk, S, xInput(ySigR_Ping, 2), xPriority(ySigR_Go, 4))
YPAD_FUNCTION(yPAD_DOk) {
  YPAD_BEGIN(xPrsStruct)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(DOk_S);
  XINPUT(2)
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(DOk_S);
  XENTRY(4, PRIORITYINPUT)
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(DOk_S);
  YPAD_END
}
YPROCESS(DOk, "DOk", yBlkR_Decl, xPrsStruct, yPAD_DOk, YSTATES(yStaR_DOk_S), {.IsType = true})

// A state names entry 7, which the body does not have.
YUNIT(Prs, DMissing, ySigR_Ping)
YSTATE(DMissing, S, xInput(ySigR_Ping, 7))
YPROCESS(DMissing, "DMissing", yBlkR_Decl, xPrsStruct, yPAD_DOk, YSTATES(yStaR_DMissing_S),
         {.IsType = true})

// An input names the NEXTSTATE symbol 3.
YUNIT(Prs, DKind, ySigR_Ping)
YSTATE(DKind, S, xInput(ySigR_Ping, 3))
YPROCESS(DKind, "DKind", yBlkR_Decl, xPrsStruct, yPAD_DOk, YSTATES(yStaR_DKind_S), {.IsType = true})

// A priority input names an INPUT symbol.
YUNIT(Prs, DPrio, ySigR_Ping)
YSTATE(DPrio, S, xPriority(ySigR_Ping, 2))
YPROCESS(DPrio, "DPrio", yBlkR_Decl, xPrsStruct, yPAD_DOk, YSTATES(yStaR_DPrio_S), {.IsType = true})

// A body whose symbols skip number 2.
YUNIT(Prs, DGap, ySigR_Ping)
YSTATE(DGap, S, xInput(ySigR_Ping, 3))
YPAD_FUNCTION(yPAD_DGap) {
  YPAD_BEGIN(xPrsStruct)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(DGap_S);
  XINPUT(3)
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(DGap_S);
  YPAD_END
}
YPROCESS(DGap, "DGap", yBlkR_Decl, xPrsStruct, yPAD_DGap, YSTATES(yStaR_DGap_S), {.IsType = true})

// States listed out of their numbers' order.
YUNIT(Prs, DOrder, ySigR_Ping)
YSTATE(DOrder, A, xInput(ySigR_Ping, 2))
YSTATE(DOrder, B, xSave(ySigR_Ping))
YPROCESS(DOrder, "DOrder", yBlkR_Decl, xPrsStruct, yPAD_DOk,
         YSTATES(yStaR_DOrder_B, yStaR_DOrder_A), {.IsType = true})

// A state of another unit.
YUNIT(Prs, DOther, ySigR_Ping)
YPROCESS(DOther, "DOther", yBlkR_Decl, xPrsStruct, yPAD_DOk, YSTATES(yStaR_DOk_S), {.IsType = true})

// A subtype of DOk whose state 1 is neither DOk's S nor a redefinition of
// it, and whose redefinition of S has another number than S.
YUNIT_EXTENDS(Prs, DSub, DOk)
enum { DSub_X = 1, DSub_S = 2 };
YSTATE(DSub, X, xSave(ySigR_Ping))
YSTATE_REDEFINED(DSub, DOk, S, xInput(ySigR_Ping, 2))
YPAD_FUNCTION(yPAD_DSub) {
  YPAD_BEGIN(xPrsStruct)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(DSub_X);
  XINPUT(2)
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(DSub_S);
  YPAD_END
}
YPROCESS(DSub, "DSub", yBlkR_Decl, xPrsStruct, yPAD_DSub, YSTATES(yStaR_DSub_X, yStaR_DSub_S),
         {.Super = &yPrsR_DOk, .IsType = true})

// A state written by hand, past the compiler's checks: the start-up makes
// them again (a build that cannot decide them while compiling relies on
// that).
enum { DHand_S = 1 };
extern xPrsIdStruct yPrsR_DHand;
xSignalIdNode yHandSet[] = {&ySigR_Ping, &ySigR_Go, &ySigR_Go, nullptr};
const xStateItem yHandItems[] = {xInput(ySigR_Urgent, 2), xInput(ySigR_Ping, 2), xSave(ySigR_Ping),
                                 xContinuous(1, nullptr, 4)};
const xStateDecl yHandDecl = {yHandItems, 4};
xStateIdStruct yStaR_DHand_S = {.Id = {.EC = xStateEC, .Parent = &yPrsR_DHand.Id, .Name = "S"},
                                .StateNumber = DHand_S,
                                .Decl = &yHandDecl};
xPrsIdStruct yPrsR_DHand = [] {
  xPrsIdStruct P = yPrsR_DOk;
  P.Id.Name = "DHand";
  P.StateList = YSTATES(yStaR_DHand_S);
  P.SignalSet = yHandSet;
  P.Symbols = &xUnprobed;
  return P;
}();

// A variable whose field is not of its sort's size.
struct yVDef_DField {
  xPrsStruct Head;
  SDL_Charstring Text;
};
xVarIdStruct yVarR_DField = YVARIABLE(yPrsR_DOk, "Text", yVDef_DField, Text, xSrtR_SDL_Integer);

struct yUnitCase {
  xIdNode Unit;
  std::string Expected;
};
} // namespace

TEST(DeclarationChecks, StartUpFindsEachMistakeOfAUnit) {
  const yUnitCase Cases[] = {
      {&yPrsR_DOk.Id, ""},
      {&yPrsR_DMissing.Id, "state S: input Ping names entry 7, which the body does not have\n"},
      {&yPrsR_DKind.Id, "state S: input Ping names entry 3, which the body has as NEXTSTATE\n"},
      {&yPrsR_DPrio.Id,
       "state S: priority input Ping names entry 2, which the body has as INPUT\n"},
      {&yPrsR_DGap.Id,
       "symbol numbers are not dense: the body writes 4 symbols and statements, "
       "but no symbol 2\n"},
      {&yPrsR_DOrder.Id,
       "state B: its number is 2 but it stands at position 1 of the state "
       "list\nstate A: its number is 1 but it stands at position 2 of the "
       "state list\n"},
      {&yPrsR_DOther.Id, "state S: it belongs to another unit\n"},
      {&yPrsR_DSub.Id,
       "state 1: X is neither the super type's state S nor redefines it\n"
       "state S: it redefines S, whose number is 1\n"},
      {&yPrsR_DHand.Id,
       "the signal set names Go twice\n"
       "state S: it names Urgent, which is not in the unit's signal set\n"
       "state S: it names Ping twice\n"
       "state S: its continuous signal has no condition\n"
       "state S: continuous signal names entry 4, which the body has as "
       "PRIORITYINPUT\n"},
  };
  for (const yUnitCase &C : Cases) {
    SCOPED_TRACE(C.Unit->Name);
    EXPECT_EQ(xCheckUnit(C.Unit), C.Expected);
  }
  EXPECT_EQ(xCheckField(&yVarR_DField.Id),
            "Variable Text: its field has 8 bytes, its sort integer 4\n");
}

TEST(DeclarationChecksDeathTest, AMistakeStopsTheStartUpWithItsMessage) {
  EXPECT_EXIT(xPrepareUnit(&yPrsR_DMissing.Id), testing::ExitedWithCode(1),
              "Error in the declaration of Process type DMissing:\nstate S: input Ping names "
              "entry 7, which the body does not have");
  EXPECT_EXIT(xPrepareField(&yVarR_DField.Id), testing::ExitedWithCode(1),
              "Error in the declaration of Process type DOk:\nVariable Text: its field has 8 "
              "bytes, its sort integer 4");
}

// ---------------------------------------------------------------------------
// A state table: each state takes the inputs of its own column. (Its
// columns stand outside an unnamed namespace.)

// DTab: Idle takes Ping (2) and Go (4), Busy takes Go (4) and saves Ping
// beside the table, Done is discarded in both. Its subtype DTabSub
// redefines Idle's Go (2 of its own body) and takes Busy over: Busy's column
// is empty, and every signal goes to the super type's state.
YUNIT(Prs, DTab, ySigR_Ping, ySigR_Go, ySigR_Done)
enum { DTab_Idle = 1, DTab_Busy = 2 };
YSTATE_COLUMNS(DTab, Idle, Busy)
constexpr yStateRow_DTab yDTabTable[] = {
    {&ySigR_Ping, {2, 0}},
    {&ySigR_Go, {4, 4}},
};
YSTATE(DTab, Idle, xInputsFrom<yDTabTable>)
YSTATE(DTab, Busy, xInputsFrom<yDTabTable>, xSave(ySigR_Ping))
YPAD_FUNCTION(yPAD_DTab) {
  YPAD_BEGIN(xPrsStruct)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(DTab_Idle);
  XINPUT(2)
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(DTab_Busy);
  XINPUT(4)
  XSYMBOL(5, NEXTSTATE)
  XNEXTSTATE(DTab_Idle);
  YPAD_END
}
YPROCESS(DTab, "DTab", yBlkR_Decl, xPrsStruct, yPAD_DTab, YSTATES(yStaR_DTab_Idle, yStaR_DTab_Busy),
         {.IsType = true})

YUNIT_EXTENDS(Prs, DTabSub, DTab)
enum { DTabSub_Idle = DTab_Idle, DTabSub_Busy = DTab_Busy };
YSTATE_COLUMNS(DTabSub, Idle, Busy)
constexpr yStateRow_DTabSub yDTabSubTable[] = {
    {&ySigR_Go, {2, 0}},
};
YSTATE_REDEFINED(DTabSub, DTab, Idle, xInputsFrom<yDTabSubTable>)
YSTATE_REDEFINED(DTabSub, DTab, Busy, xInputsFrom<yDTabSubTable>)
YPAD_FUNCTION(yPAD_DTabSub) {
  YPAD_BEGIN(xPrsStruct)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(DTabSub_Idle);
  XINPUT(2)
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(DTabSub_Busy);
  YPAD_END
}
YPROCESS(DTabSub, "DTabSub", yBlkR_Decl, xPrsStruct, yPAD_DTabSub,
         YSTATES(yStaR_DTabSub_Idle, yStaR_DTabSub_Busy), {.Super = &yPrsR_DTab, .IsType = true})

TEST(DeclarationChecks, StatesTakeTheInputsOfTheirColumns) {
  const int Ping = 0, Go = 1, Done = 2, Other = 3;
  struct Case {
    const xStateIdStruct *State;
    unsigned char Actions[4];
    int32_t Restarts[4];
  };
  const Case Cases[] = {
      {&yStaR_DTab_Idle,
       {xActionInput, xActionInput, xActionDiscard, xActionDiscard},
       {2, 4, 0, 0}},
      {&yStaR_DTab_Busy, {xActionSave, xActionInput, xActionDiscard, xActionDiscard}, {0, 4, 0, 0}},
      {&yStaR_DTabSub_Idle,
       {xActionSuper, xActionInput, xActionSuper, xActionDiscard},
       {0, 2, 0, 0}},
      {&yStaR_DTabSub_Busy,
       {xActionSuper, xActionSuper, xActionSuper, xActionDiscard},
       {0, 0, 0, 0}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(std::string(C.State->Id.Parent->Name) + " " + C.State->Id.Name);
    for (int I : {Ping, Go, Done, Other}) {
      EXPECT_EQ(C.State->SignalHandlArray[I], C.Actions[I]) << "signal " << I;
      EXPECT_EQ(C.State->InputRef[I], C.Restarts[I]) << "signal " << I;
    }
  }
  // The body has the entries the table names.
  EXPECT_EQ(xCheckUnit(&yPrsR_DTab.Id), "");
  EXPECT_EQ(xCheckUnit(&yPrsR_DTabSub.Id), "");
}
