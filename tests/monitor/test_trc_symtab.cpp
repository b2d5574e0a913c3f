// Coverage counters of a small process of its own: which symbol kinds count,
// the sums of transitions and symbols, the table's lines, and clearing.
#include <cstdio>
#include <string>

#include "kernel/layer/body.h"
#include "monitor/symtab.h"
#include "tests/demo/demo_system.h"
#include "tests/monitor/monitor_fixture.h"
#include "monitor/monsysd.h"

namespace {

// Checks the coverage counts of a process put together from the symbol table's own structures.
// SmallProcess links process P, its state Idle, procedure Q and operator Op into a tree and points
// them at counter arrays that it owns. The tests pass P's node to the functions that sum, print or
// clear the counters, then compare the sums, the printed text and the arrays. Each of them makes
// its own SmallProcess, but the monitor's profile totals are global and have to be put back.
TEST(CoverageKinds, ExcludedKindsAreNeverListedOrCounted) {
  // Goes one past each end of 0 to 28, since kinds outside that range must be excluded too.
  for (int Kind = -1; Kind <= 29; ++Kind) {
    bool Excluded = Kind < 0 || Kind > 28 || Kind == 6 || Kind == 17 || Kind == 19 || Kind >= 24;
    EXPECT_EQ(xSymbolKindExcluded(Kind), Excluded) << Kind;
  }
}

// Process P: symbols 0 start, 1 input, 2 task (kind 6, not counted), 3 task,
// 4 procedure call (kind 17, not counted), 5 nextstate; state Idle takes
// Ping, saves Go and has a continuous signal. Procedure Q and operator Op
// are its children; they have no state tables, so their symbol lines begin
// at symbol 1.
xSymbolInfo PRefs[] = {{0, 10}, {1, 11}, {6, 12}, {4, 13}, {17, 14}, {20, 15}};
xSymbolInfo QRefs[] = {{0, 20}, {23, 21}};
xUnitSymbols PTable{.File = "p.cpp", .Count = 6, .Symbols = PRefs};
xUnitSymbols QTable{.File = "q.cpp", .Count = 2, .Symbols = QRefs};
// yRef is a plain function pointer with no room for a table, so each unit needs a function that
// names its own.
const char *PRef(int Symbol, int *Kind) { return xSymbolText(&PTable, Symbol, Kind); }
const char *QRef(int Symbol, int *Kind) { return xSymbolText(&QTable, Symbol, Kind); }
void NoContinuousSignal(xPrsNode, int *, xIdNode *, int *RestartAddress) { *RestartAddress = 0; }

// The members point at one another, so a copy would still refer to the original's counters and
// nodes.
struct SmallProcess {
  // Indexed by symbol number. The two 9s belong to kinds 6 and 17: if they were counted, P would
  // sum to 29 instead of 11.
  int32_t PCounters[6] = {2, 3, 9, 3, 9, 3};
  int32_t QCounters[2] = {1, 1};
  int32_t OpCounters[1] = {5};
  // Runs parallel to Signals: 3 for Ping, 0 for Go, and 7 in the place after the last signal,
  // which is printed as the continuous signal.
  int32_t IdleCounters[3] = {3, 0, 7};
  const unsigned char IdleActions[3] = {xActionInput, xActionSave, xActionDiscard};
  const int32_t IdleInputs[3] = {1, 0, 0};
  xSignalIdNode Signals[3] = {&ySigR_Ping, &ySigR_Go, nullptr};
  xStateIdStruct Idle{.Id = {.EC = xStateEC, .Name = "Idle"},
                      .StateNumber = 1,
                      .SignalHandlArray = IdleActions,
                      .InputRef = IdleInputs,
                      .ContSig = NoContinuousSignal,
                      .CoverageArray = IdleCounters};
  xStateIdNode States[2] = {&xStartStateIdRec, &Idle};
  xPrsIdStruct P{.Id = {.EC = xProcessEC, .Name = "P"},
                 .StateList = States,
                 .SignalSet = Signals,
                 .yRef = PRef,
                 .MaxSymbolNumber = 5,
                 .SignalSetLength = 2,
                 .CoverageArray = PCounters,
                 .NoOfStartTransitions = 2,
                 .MaxQueueLength = 4};
  xPrdIdStruct Q{.Id = {.EC = xProcedureEC, .Name = "Q"},
                 .yRef = QRef,
                 .MaxSymbolNumber = 1,
                 .CoverageArray = QCounters};
  xPrdIdStruct Op{.Id = {.EC = xOperatorEC, .Name = "Op"}, .CoverageArray = OpCounters};

  // P's children start at First and are chained by Suc; a break in the chain would hide the units
  // after it.
  SmallProcess() {
    P.Id.First = &Idle.Id;
    Idle.Id.Parent = Q.Id.Parent = Op.Id.Parent = &P.Id;
    Idle.Id.Suc = &Q.Id;
    Q.Id.Suc = &Op.Id;
  }
};

std::string Table(xIdNode Node, int Part) {
  FILE *F = tmpfile();
  xPrintCoverageArray(Node, 4, Part, F);
  std::string Text;
  // A stream must be repositioned between writing and reading.
  rewind(F);
  int C;
  while ((C = getc(F)) != EOF) Text += static_cast<char>(C);
  fclose(F);
  return Text;
}

TEST(Coverage, SumsCountStartsInputsAndCountedSymbols) {
  SmallProcess S;
  long T = 0, Sym = 0;
  xAddAllCovearageInfo(&S.P.Id, &T, &Sym);
  EXPECT_EQ(T, 2 + 3 + 0 + 7);
  EXPECT_EQ(Sym, 2 + 3 + 3 + 3 + 1 + 1); // P without kinds 6 and 17, then Q
  // Unlike the sum above, this expects all six symbols of P, those of kinds 6 and 17 included, and
  // the two of Q.
  long Covered = 0, Symbols = 0;
  xCoverageStatistics(&S.P.Id, &Covered, &Symbols);
  // Operators are not among the units counted.
  EXPECT_EQ(Symbols, 6 + 2);
  EXPECT_EQ(Covered, 6 + 2);
}

TEST(Coverage, TheTableOfAProcess) {
  SmallProcess S;
  long SavedT = xMonD.ProfileTransitions, SavedS = xMonD.ProfileSymbols;
  xMonD.ProfileTransitions = 0;
  xMonD.ProfileSymbols = 0;
  EXPECT_EQ(Table(&S.P.Id, 1), "\n4  Process P : Transitions = 12, Symbols = 13, MaxQ = 4\n");
  // 12 of 24 gives 50% and 13 of 52 gives 25%; with totals of 0, as above, the percentages are
  // left out.
  xMonD.ProfileTransitions = 24;
  xMonD.ProfileSymbols = 52;
  EXPECT_EQ(Table(&S.P.Id, 1),
            "\n4  Process P : Transitions = 12 (50%), Symbols = 13 (25%), MaxQ = 4\n");
  // Transitions stand above the dashes and symbols below. Go's count of 0 gets no line.
  EXPECT_EQ(Table(&S.P.Id, 2),
            "\n4  Process P\n"
            "    2 : Start  #QRVREF(TEXT,p.cpp,10)\n"
            "    3 : Idle  Ping  #QRVREF(TEXT,p.cpp,11)\n"
            "    7 : Idle  Continuous signal\n"
            "    --------------------\n"
            "    2 START : #QRVREF(TEXT,p.cpp,10)\n"
            "    3 INPUT : #QRVREF(TEXT,p.cpp,11)\n"
            "    3 TASK : #QRVREF(TEXT,p.cpp,13)\n"
            "    3 NEXTSTATE : #QRVREF(TEXT,p.cpp,15)\n"
            "\n5  Procedure Q\n"
            "    1 : Start  #QRVREF(TEXT,q.cpp,20)\n"
            "    --------------------\n"
            "    1 RETURN : #QRVREF(TEXT,q.cpp,21)\n"
            "\n5  Operator Op\n"
            "    5 : Start   \n"
            "    --------------------\n");
  xMonD.ProfileTransitions = SavedT;
  xMonD.ProfileSymbols = SavedS;
}

TEST(Coverage, ClearingKeepsQueueLengthsAndOperatorCounts) {
  SmallProcess S;
  xClearCoverage(&S.P.Id);
  long T = 0, Sym = 0;
  xAddAllCovearageInfo(&S.P.Id, &T, &Sym);
  EXPECT_EQ(T, 0);
  EXPECT_EQ(Sym, 0);
  EXPECT_EQ(S.P.MaxQueueLength, 4);
  EXPECT_EQ(S.OpCounters[0], 5);
  for (int32_t C : S.IdleCounters) EXPECT_EQ(C, 0);
}

} // namespace
