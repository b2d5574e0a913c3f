// Examining and assigning variables of the scope, down to struct fields,
// choice alternatives, array elements and ranges, with the messages of every
// refusal. The variables are fixture descriptors hung under Right for the
// test; they lie over Right's own storage (St and H) and use a small
// integer sort with its own reader, so that only the monitor is tested.
#include <cstring>

#include "kernel/krnpred.h"
#include "monitor/monitor.h"
#include "tests/demo/demo_system.h"
#include "tests/monitor/monitor_fixture.h"

namespace {

// Runs the examine and assign commands on descriptors made here and compares the printed text,
// then often the memory itself. The descriptors hold byte offsets into Right's record and overlap
// on purpose: znum, zpair's A and zeither's tag are one integer, and zsmall, zpair's B and
// zeither's alternatives another. SetUp clears that storage and makes Right the scope; TearDown
// puts both back. What one step assigns stays for the next, so the order of steps in a table
// matters.
int ReadNumber(void *Value) {
  char Buffer[xTokenBufferSize];
  int N;
  // The scanner delivers a number as an xxId token. Value is written only after the conversion has
  // succeeded, so a refused text leaves it untouched.
  if (xScanToken(Buffer) == xxId && sscanf(Buffer, "%d", &N) == 1) {
    *static_cast<int32_t *>(Value) = N;
    return 1;
  }
  xPrintString("Not a number\n");
  return 0;
}
char *WriteNumber(void *Value) {
  // Static so that the returned pointer outlives the call. The next call overwrites the text, so a
  // caller has to use or copy it first.
  static char Text[32];
  snprintf(Text, sizeof Text, "%d", *static_cast<int32_t *>(Value));
  return Text;
}
// Accepts the same bounds, 0 to 9, that Small declares for its subrange. A 12 gives 0 here, which
// is what leads to the question before an assignment.
int BelowTen(void *Value) {
  int32_t V = *static_cast<int32_t *>(Value);
  return V >= 0 && V <= 9;
}

xSortIdStruct Num{.Id = {.EC = xSortEC, .Name = "num"},
                  .ReadFunc = ReadNumber,
                  .WriteFunc = WriteNumber,
                  .SortSize = 4,
                  .SortType = xPredef};
// Unlike Range below, this syntype has a TestFunc, so a value outside it is questioned on
// assignment.
xSortIdStruct Small{.Id = {.EC = xSyntypeEC, .Name = "small"},
                    .ReadFunc = ReadNumber,
                    .WriteFunc = WriteNumber,
                    .TestFunc = BelowTen,
                    .SortSize = 4,
                    .SortType = xSyntype,
                    .CompOrFatherSort = &Num,
                    .IndexSort = &Num,
                    .LowValueInSubrange = 0,
                    .HighValueInSubrange = 9};
// Serves as the index sort of Ranked, whose valid indexes therefore run from 1 to 3 while the
// storage still starts at H[0].
xSortIdStruct Range{.Id = {.EC = xSyntypeEC, .Name = "range"},
                    .ReadFunc = ReadNumber,
                    .WriteFunc = WriteNumber,
                    .SortSize = 4,
                    .SortType = xSyntype,
                    .CompOrFatherSort = &Num,
                    .IndexSort = &Num,
                    .LowValueInSubrange = 1,
                    .HighValueInSubrange = 3};
// struct { A num; B num optional } laid over St.
xSortIdStruct Pair{.Id = {.EC = xSortEC, .Name = "pair"}, .SortSize = 12, .SortType = xStruct};
xVarIdStruct PairA{
    .Id = {.EC = xVariableEC, .Parent = &Pair.Id, .Name = "A"}, .TypeNode = &Num, .Offset = 0};
xVarIdStruct PairB{
    .Id = {.EC = xVariableEC, .Parent = &Pair.Id, .Name = "B"}, .TypeNode = &Num, .Offset = 4};
// Presence flag of B, marked as synthesized and not as an ordinary variable. Its offset of 8 puts
// it on St.LastPresent, which the first test reads after assigning B.
xVarIdStruct PairBPresent{
    .Id = {.EC = xSynthesizedVariableEC, .Parent = &Pair.Id, .Name = "BPresent"},
    .TypeNode = &xSrtR_SDL_Boolean,
    .Offset = 8};
// Arrays laid over H: indexed 0 to 2, and over the syntype 1 to 3.
xSortIdStruct Row{.Id = {.EC = xSortEC, .Name = "row"},
                  .SortSize = 12,
                  .SortType = xCArray,
                  .CompOrFatherSort = &Num,
                  .IndexSort = &Num,
                  .HighValueInSubrange = 2};
// Has no upper bound of its own, unlike Row: the bounds come from the index sort. Index 1 is the
// first element, so zranked(1) and zrow(0) are the same integer.
xSortIdStruct Ranked{.Id = {.EC = xSortEC, .Name = "ranked"},
                     .SortSize = 12,
                     .SortType = xArray,
                     .CompOrFatherSort = &Num,
                     .IndexSort = &Range};
// choice { a num, b num } laid over St: the tag, then the alternative.
xSortIdStruct Tag{.Id = {.EC = xSortEC, .Name = "tag"}, .SortSize = 4, .SortType = xEnum};
xLiteralIdStruct TagA{.Id = {.EC = xLiteralEC, .Parent = &Tag.Id, .Name = "a"}};
xLiteralIdStruct TagB{.Id = {.EC = xLiteralEC, .Parent = &Tag.Id, .Name = "b"}};
xSortIdStruct Either{.Id = {.EC = xSortEC, .Name = "either"}, .SortSize = 8, .SortType = xChoice};
xVarIdStruct EitherTag{.Id = {.EC = xVariableEC, .Parent = &Either.Id, .Name = "Present"},
                       .TypeNode = &Tag,
                       .Offset = 0};
xVarIdStruct EitherA{
    .Id = {.EC = xVariableEC, .Parent = &Either.Id, .Name = "a"}, .TypeNode = &Num, .Offset = 4};
// Same offset as alternative a, as only one of them exists at a time. The tag at offset 0 decides
// which name may be used.
xVarIdStruct EitherB{
    .Id = {.EC = xVariableEC, .Parent = &Either.Id, .Name = "b"}, .TypeNode = &Num, .Offset = 4};

// Offsets count from the start of yVDef_Right, so they hold only for an instance of Right. The
// macro ends in a semicolon, which is why its uses have none.
#define VAR(Var, Text, Sort, Field)                                                    \
  xVarIdStruct Var{.Id = {.EC = xVariableEC, .Parent = &yPrsR_Right.Id, .Name = Text}, \
                   .TypeNode = &Sort,                                                  \
                   .Offset = offsetof(yVDef_Right, Field)};
VAR(VNum, "znum", Num, St.Hits)
VAR(VSmall, "zsmall", Small, St.Last)
VAR(VPair, "zpair", Pair, St)
VAR(VRow, "zrow", Row, H)
VAR(VRanked, "zranked", Ranked, H)
VAR(VEither, "zeither", Either, St)
#undef VAR

class ExamineTest : public testing::Test {
 protected:
  void SetUp() override {
    for (xIdNode N :
         {&PairA.Id, &PairB.Id, &PairBPresent.Id, &TagA.Id, &TagB.Id, &EitherTag.Id, &EitherA.Id,
          &EitherB.Id, &VNum.Id, &VSmall.Id, &VPair.Id, &VRow.Id, &VRanked.Id, &VEither.Id})
      Graft_.Hang(N);
    // The instance pointer addresses the common head at the start of Right's own record, so the
    // cast gives access to its variables.
    Right_ = reinterpret_cast<yVDef_Right *>(*yPrsR_Right.ActivePrsList);
    // The old contents must be copied before the clearing below, or TearDown would have nothing to
    // restore. The demo instance is shared with other tests.
    SavedSt_ = Right_->St;
    memcpy(SavedH_, Right_->H, sizeof SavedH_);
    Right_->St = yStats{};
    memset(Right_->H, 0, sizeof Right_->H);
    SavedScope_ = xMonD.ScopeInstance;
    SavedFrame_ = xMonD.ScopeProcedure;
    SavedService_ = xMonD.ScopeService;
    xMonD.ScopeInstance = &Right_->Head;
    // With no procedure or service selected, names are looked up from the process instance itself.
    xMonD.ScopeProcedure = nullptr;
    xMonD.ScopeService = nullptr;
  }
  void TearDown() override {
    Right_->St = SavedSt_;
    memcpy(Right_->H, SavedH_, sizeof SavedH_);
    xMonD.ScopeInstance = SavedScope_;
    xMonD.ScopeProcedure = SavedFrame_;
    xMonD.ScopeService = SavedService_;
  }
  // What a command prints for the line of its answers.
  std::string Run(void (*Command)(), const char *Line) {
    SetMonitorLine(Line);
    Output Out;
    Command();
    return Out.Take();
  }

  struct Step {
    void (*Command)();
    const char *Line;
    const char *Printed;
  };
  // Uses EXPECT, so the remaining steps still run after a mismatch. A failed assignment can then
  // make later steps fail too, and the first failure is the one to look at.
  void RunSteps(const std::vector<Step> &Steps) {
    for (const Step &S : Steps) EXPECT_EQ(Run(S.Command, S.Line), S.Printed) << S.Line;
  }

  TreeGraft Graft_;
  yVDef_Right *Right_ = nullptr;
  yStats SavedSt_{};
  SDL_Integer SavedH_[3]{};
  xPrsNode SavedScope_ = nullptr;
  xPrdNode SavedFrame_ = nullptr;
  xSrvNode SavedService_ = nullptr;
};

TEST_F(ExamineTest, WholeValuesAndFields) {
  std::vector<Step> Steps = {
      {xAssignValue, "znum 7\n", "Value assigned\nznum (num) = 7\n"},
      {xAssignValue, "znum ?? 3\n", " (num) = 7 : Value assigned\nznum (num) = 3\n"},
      {xExamineVariable, "znum\n", "znum (num) = 3\n"},
      {xExamineVariable, "zpair A\n", "zpair!A (num) = 3\n"},
      {xExamineVariable, "zpair!B\n", "zpair!B (num) = 0\n"},
      {xAssignValue, "zpair B 4\n", "Value assigned\nzpair!B (num) = 4\n"},
      {xAssignValue, "zpair A x\n", "Not a number\nValue not assigned\n"},
      {xExamineVariable, "zpair C\n", "Name was not found: C\n"},
  };
  RunSteps(Steps);
  // Assigning a field sets the Present flag of an optional one.
  EXPECT_EQ(Right_->St.LastPresent, 1);
  EXPECT_EQ(Right_->St.Last, 4);
}

TEST_F(ExamineTest, RangeTestAsksBeforeAssigning) {
  // The answer on the same line is taken without the question.
  EXPECT_EQ(Run(xAssignValue, "zsmall 12 n\n"), "Value not assigned\n");
  // The refusal has to leave the storage alone, not merely print its message: Last keeps the 0
  // from SetUp.
  EXPECT_EQ(Right_->St.Last, 0);
  EXPECT_EQ(Run(xAssignValue, "zsmall 12 yes\n"), "Value assigned\nzsmall (small) = 12\n");
  EXPECT_EQ(Right_->St.Last, 12);
  // At the end of the line the question is asked and answered on the next.
  FeedMonitorInput("no\n");
  EXPECT_EQ(Run(xAssignValue, "zsmall 13\n"),
            "Value out of range, do you still want to assign value : Value not assigned\n");
  EXPECT_EQ(Right_->St.Last, 12);
  // 5 passes BelowTen, so it is assigned without any question and no further input is needed.
  EXPECT_EQ(Run(xAssignValue, "zsmall 5\n"), "Value assigned\nzsmall (small) = 5\n");
}

TEST_F(ExamineTest, ArrayElementsAndRanges) {
  std::vector<Step> Steps = {
      {xAssignValue, "zrow 1 5\n", "Value assigned\nzrow(1) (num) = 5\n"},
      {xAssignValue, "zrow(2) 6\n", "Value assigned\nzrow(2) (num) = 6\n"},
      {xExamineVariable, "zrow\n", "zrow (row) = (: 0, 5, 6 :)\n"},
      {xExamineVariable, "zrow 0:2\n", "zrow(0:2) = (: 0, 5, 6 :)\n"},
      {xExamineVariable, "zrow(1:2)\n", "zrow(1:2) = (: 5, 6 :)\n"},
      {xAssignValue, "zrow 0:1 (: 8, 9 :)\n", "zrow(0:1) = (: 8, 9 :)\n"},
      {xExamineVariable, "zrow 2:1\n", "Higher index less than lower index\n"},
      {xExamineVariable, "zrow 3\n", "Array index out of range\n"},
      {xAssignValue, "zrow 0:1 8\n", "Array value should start with (:\nValue not assigned\n"},
      {xExamineVariable, "zranked 1\n", "zranked(1) (num) = 8\n"},
      {xExamineVariable, "zranked 3\n", "zranked(3) (num) = 6\n"},
      {xExamineVariable, "zranked 0\n", "Array index out of range\n"},
      {xExamineVariable, "zranked 4\n", "Array index out of range\n"},
  };
  // The range assignment writes 8 and 9 to H[0] and H[1] and leaves the 6 in H[2]. Hence zranked 1
  // reads 8 and zranked 3 reads 6, while 0 and 4 fall outside 1 to 3.
  RunSteps(Steps);
  // The later "zrow 0:1 8" was refused for its missing bracket, so the elements must still hold
  // the values of the range assignment before it.
  EXPECT_EQ(Right_->H[0], 8);
  EXPECT_EQ(Right_->H[1], 9);
}

TEST_F(ExamineTest, OnlyTheActiveAlternativeOfAChoice) {
  Right_->St.Hits = 0; // the tag: alternative a
  // Lies at offset 4, where both alternatives are stored. It can be read as a but not as b while
  // the tag is 0.
  Right_->St.Last = 11;
  std::vector<Step> Steps = {
      {xExamineVariable, "zeither a\n", "zeither!a (num) = 11\n"},
      {xExamineVariable, "zeither b\n", "Selected component (b) is not active\n"},
      {xExamineVariable, "zeither Present\n", "zeither!Present (tag) = a\n"},
      {xAssignValue, "zeither Present b\n",
       "It is not allowed to change the value of only the Present component\nValue not assigned\n"},
      {xAssignValue, "zeither a 12\n", "Value assigned\nzeither!a (num) = 12\n"},
      {xAssignValue, "zeither b 1\n", "Selected component (b) is not active\nValue not assigned\n"},
  };
  // The tag cannot be assigned alone, since the stored value would then be taken for the other
  // alternative. As that step is refused, a stays active and can still be assigned in the next
  // one.
  RunSteps(Steps);
}

TEST_F(ExamineTest, KeywordsAndNames) {
  std::vector<Step> Steps = {
      {xExamineVariable, "self\n", "Self (pid) = Right:1\n"},
      {xExamineVariable, "offspring\n", "Offspring (pid) = null\n"},
      {xAssignValue, "self\n", "Illegal variable name\n"},
      {xAssignValue, "-\n", "Default name not allowed\n"},
      {xExamineVariable, "'x'\n", "Illegal variable name\n"},
      {xExamineVariable, "zr\n",
       "Name was ambiguous: zr, it might be an abbreviation of :\nzrow zranked \n"},
      {xExamineVariable, "nothing\n", "Name was not found: nothing\n"},
  };
  // Self can be examined but not assigned. A prefix is accepted as a name only if it is unique: zr
  // fits both zrow and zranked, so the candidates are listed and no value is shown.
  RunSteps(Steps);
}

TEST_F(ExamineTest, AParenthesisedInstanceIsTheScopeForOneCommand) {
  EXPECT_EQ(Run(xExamineVariable, "(Left) Rallies\n"), "Rallies (integer) = 0\n");
  EXPECT_EQ(xMonD.ScopeInstance, &Right_->Head);
  EXPECT_EQ(Run(xExamineVariable, "(Left) nothing\n"), "Name was not found: nothing\n");
  // The second command fails to find its name, and the scope must return to Right on that path as
  // well as after a success.
  EXPECT_EQ(xMonD.ScopeInstance, &Right_->Head);
}

TEST_F(ExamineTest, NoScope) {
  // Only the instance needs clearing for the commands to refuse. TearDown restores the scope that
  // SetUp saved, so the null does not reach later tests.
  xMonD.ScopeInstance = nullptr;
  EXPECT_EQ(Run(xExamineVariable, "znum\n"), "No scope is set\n");
  EXPECT_EQ(Run(xAssignValue, "znum 1\n"), "No scope is set\n");
}

} // namespace
