// The symbol tables of the coordination and its procedures: the kinds of
// the 534 symbols of Coord_PT by range and in total, each procedure's
// symbols by number, and the walk over every unit.
#include <map>
#include <string>
#include <vector>

#include "monitor/monitor.h"
#include "q2971/types/coordprocs.h"
#include "tests/q2971/coord/coord_fixture.h"
#include "tests/support/symbol_walk.h"

namespace {

using SymbolTest = CoordTest;

int KindOf(xRefFunc Ref, int Symbol) {
  int Kind = -1;
  Ref(Symbol, &Kind);
  return Kind;
}

TEST_F(SymbolTest, CoordinationHas534SymbolsInTheirRanges) {
  xRefFunc Ref = yPrsR_z_Q2971Types_00022C_coord_pt.yRef;
  std::map<int, int> Count;
  for (int S = 0; S < 534; ++S) ++Count[KindOf(Ref, S)];
  const std::map<int, int> Want = {{xsk_START, 1},       {xsk_INPUT, 51},    {xsk_TASK, 35},
                                   {xsk_OUTPUT, 79},     {xsk_CREATE, 1},    {xsk_DECISION, 85},
                                   {xsk_SET, 1},         {xsk_RESET, 1},     {xsk_CALL, 5},
                                   {xsk_VALUECALL, 184}, {xsk_NEXTSTATE, 91}};
  EXPECT_EQ(Count, Want);
  EXPECT_EQ(KindOf(Ref, 534), xsk_NONE);
  EXPECT_EQ(KindOf(Ref, 0), xsk_START);
  // 1 to 51 the inputs, 52 to 240 the calls, then the rest.
  for (int S = 1; S <= 51; ++S) EXPECT_EQ(KindOf(Ref, S), xsk_INPUT) << S;
  for (int S = 52; S <= 240; ++S) {
    int K = KindOf(Ref, S);
    EXPECT_TRUE(K == xsk_CALL || K == xsk_VALUECALL) << S;
  }
  for (int S = 241; S < 534; ++S) {
    int K = KindOf(Ref, S);
    EXPECT_TRUE(K != xsk_CALL && K != xsk_VALUECALL && K != xsk_INPUT && K != xsk_START) << S;
  }
  // The five call statements: the four broadcasts and SwitchRPTypeNoPTMP.
  for (int S : {52, 53, 54, 55, 240}) EXPECT_EQ(KindOf(Ref, S), xsk_CALL) << S;
}

// The symbols of the transitions whose flow has no call to share out: the
// start and transitions 1 to 7 (241 to 255), the requests (an output and a
// nextstate each), 45 to 51 (502 to 533).
TEST_F(SymbolTest, LinkTrunkAndRequestTransitionsHoldTheirNumbers) {
  xRefFunc Ref = yPrsR_z_Q2971Types_00022C_coord_pt.yRef;
  const std::map<char, int> Kinds = {{'T', xsk_TASK},      {'D', xsk_DECISION}, {'O', xsk_OUTPUT},
                                     {'N', xsk_NEXTSTATE}, {'C', xsk_CREATE},   {'S', xsk_SET},
                                     {'R', xsk_RESET}};
  struct Range {
    int First;
    const char *Symbols;
  };
  const Range Ranges[] = {
      {241, "NTTONONNDSNRNNN"},       // start, 1 to 7
      {502, "CTDTONOTNOTNDTTNTONON"}, // 45 to 50 (239 and 240 are calls)
      {523, "DODOTDDOTTN"},           // 51
  };
  for (const Range &R : Ranges)
    for (int I = 0; R.Symbols[I] != '\0'; ++I)
      EXPECT_EQ(KindOf(Ref, R.First + I), Kinds.at(R.Symbols[I])) << R.First + I;
  for (int First :
       {280, 282, 295, 319, 321, 356, 358, 360, 373, 397, 399, 422, 424, 451, 453, 466, 487, 489}) {
    EXPECT_EQ(KindOf(Ref, First), xsk_OUTPUT) << First;
    EXPECT_EQ(KindOf(Ref, First + 1), xsk_NEXTSTATE) << First + 1;
  }
}

// Each procedure's symbols by number, one letter a kind: S start, T task,
// D decision, R return, O output, I input, N nextstate, C create, L the
// call of gen2Loc, P the call of a remote procedure, Y its reply.
TEST_F(SymbolTest, ProceduresNumberTheirSymbolsAsGiven) {
  const std::map<char, int> Kinds = {
      {'S', xsk_START},  {'T', xsk_TASK},  {'D', xsk_DECISION},    {'R', xsk_RETURN},
      {'O', xsk_OUTPUT}, {'I', xsk_INPUT}, {'N', xsk_NEXTSTATE},   {'C', xsk_CREATE},
      {'L', xsk_CALL},   {'P', xsk_RPC},   {'Y', xsk_PREPLY_INPUT}};
  struct Case {
    xPrdIdStruct *Procedure;
    const char *Symbols;
  };
  const Case Cases[] = {
      {&yPrdR_z_Q2971Types_00022C0P_sendaalreleaseind, "STDRDOT"},
      {&yPrdR_z_Q2971Types_00022C0Q_sendaalestablishind, "STDRDOT"},
      {&yPrdR_z_Q2971Types_00022C0R_sendaalestablishcnf, "STDRDOT"},
      {&yPrdR_z_Q2971Types_00022C0S_sendaalestablisherror, "STDRDOT"},
      {&yPrdR_z_Q2971Types_00022C0T_gen2loc, "STTTTTR"},
      {&yPrdR_z_Q2971Types_00022C0U_createrestart, "SDDCTRRDCTRR"},
      {&yPrdR_z_Q2971Types_00022C0V_createocc, "SIONCTDTR"},
      {&yPrdR_z_Q2971Types_00022C0W_n_4_3, "SYPDLRR"},
      {&yPrdR_z_Q2971Types_00022C0X_n_5_6, "SYYYPDPDPDLLLRR"},
      {&yPrdR_z_Q2971Types_00022C0Y_n_5_6_3_2_a, "SDTTRR"},
      {&yPrdR_z_Q2971Types_00022C0Z_n_5_6_3_2_b, "SDRR"},
      {&yPrdR_z_Q2971Types_00022C10_n_5_6_3_2_c, "SYPDLRR"},
      {&yPrdR_z_Q2971Types_00022C11_n_5_6_3_2_d, "SDRR"},
      {&yPrdR_z_Q2971Types_00022C12_n_5_6_3_2_e, "SYTDRTTDDTRTPRT"},
      {&yPrdR_z_Q2971Types_00022C13_n_5_6_3_2_f, "SDDRTTRR"},
      {&yPrdR_z_Q2971Types_00022C14_n_5_6_3_2_g, "SDTTTRR"},
      {&yPrdR_z_Q2971Types_00022C15_n_5_6_3_2_h, "SYYYPLPDTLRTTDDTRTPRT"},
      {&yPrdR_z_Q2971Types_00022C16_pn_9_5_3_1, "SDTTRR"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Procedure->Id.Name);
    std::string Want = C.Symbols;
    for (size_t S = 0; S < Want.size(); ++S)
      EXPECT_EQ(KindOf(C.Procedure->yRef, static_cast<int>(S)), Kinds.at(Want[S])) << S;
    EXPECT_EQ(KindOf(C.Procedure->yRef, static_cast<int>(Want.size())), xsk_NONE);
  }
}

TEST_F(SymbolTest, SymbolTablesPassTheWalk) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
}

} // namespace
