// The symbol tables of the two call-control subtypes and their procedures,
// and the scenarios run with a stop before every symbol.
#include <map>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "tests/q2971/ccsubtypes/sub_fixture.h"
#include "tests/support/symbol_walk.h"

namespace {

using SymbolTest = SubTest;

int KindOf(xRefFunc Ref, int Symbol) {
  int Kind = -1;
  Ref(Symbol, &Kind);
  return Kind;
}
// The number of symbols of a table: the first number without a kind.
int CountOf(xRefFunc Ref) {
  int N = 0;
  while (KindOf(Ref, N) != xsk_NONE) ++N;
  return N;
}

// Every unit's references lead to its lines; the two types number their
// inputs first (the incoming call control's 14 transitions, the outgoing
// one's 11), then the rest of their bodies.
TEST_F(SymbolTest, TablesPassTheWalkAndNumberTheInputsFirst) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
  struct Case {
    xPrsIdStruct *Type;
    int Inputs;
    int Symbols;
  };
  const Case Cases[] = {{&yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt, 14, 233},
                        {&yPrsR_z_Q2971Types_00022F_outgoingcallcontrol_pt, 11, 112}};
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Type->Id.Name);
    for (int S = 1; S <= C.Inputs; ++S) EXPECT_EQ(KindOf(C.Type->yRef, S), xsk_INPUT) << S;
    EXPECT_NE(KindOf(C.Type->yRef, C.Inputs + 1), xsk_INPUT);
    EXPECT_EQ(CountOf(C.Type->yRef), C.Symbols);
  }
}

// A stop before every symbol changes nothing: each transcript run symbol by
// symbol answers as written.
class SteppedTranscriptTest : public SubTest, public testing::WithParamInterface<const char *> {};

TEST_P(SteppedTranscriptTest, AnswersAsWritten) {
  std::string Want, Got;
  xMonD.StepSymbolCount = 1;
  RunTranscript(GetParam(), &Want, &Got);
  xMonD.StepSymbolCount = 0;
  EXPECT_EQ(Got, Want);
}

INSTANTIATE_TEST_SUITE_P(CallControls, SteppedTranscriptTest,
                         testing::Values("offered.txt", "originated.txt", "timers.txt", "edges.txt",
                                         "clearing.txt"),
                         [](const testing::TestParamInfo<const char *> &I) {
                           std::string N = I.param;
                           return N.substr(0, N.find('.'));
                         });

} // namespace
