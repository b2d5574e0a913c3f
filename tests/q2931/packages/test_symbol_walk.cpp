// Every unit of the Q.2931 packages (the data packages, the encoder, the
// decoder, the constructors and supplementary-service procedures, the
// enumeration operators): their symbol tables as the walk of
// tests/support/symbol_walk.h checks them, references looked up by the
// monitor. Among them the decoder's main procedure, whose symbols all
// have their own lines: a breakpoint by reference reaches each of them.
#include "monitor/monitor.h"
#include "tests/q2931/packages/pkg_fixture.h"
#include "tests/support/symbol_walk.h"

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode;

TEST_F(PackageTest, SymbolWalkOverEveryUnit) {
  symbolwalk::Result R = symbolwalk::Walk(xFindQRVRef, QRV_SOURCE_DIR);
  EXPECT_EQ(R.Mistakes, "");
  EXPECT_GT(R.Units, 50);
  // Symbol 300 of Q2931ssDecode, found by its reference.
  xIdNode Decode = &yPrdR_z_Q2931ssTypes_0042N15_q2931ssdecode.Id;
  const xUnitSymbols *T = xSymbolsOf(Decode);
  ASSERT_NE(T, nullptr);
  ASSERT_GT(T->Count, 300);
  xIdNode Unit = nullptr;
  int Symbol = -1;
  ASSERT_TRUE(
      xFindQRVRef(xSymbolTableIdRec.Id.First, xRefFileOf(T), T->Symbols[300].Line, &Unit, &Symbol));
  EXPECT_EQ(Unit, Decode);
  EXPECT_EQ(Symbol, 300);
}
