// The symbol-reference tables of the demonstration system point at the
// source lines of their symbols.
#include <fstream>

#include "tests/kernel/kernel_fixture.h"

namespace {

TEST(SymbolRefs, EveryReferenceNamesTheLineOfItsSymbol) {
  std::ifstream In(DEMO_SOURCE);
  ASSERT_TRUE(In.good());
  std::vector<std::string> Lines;
  for (std::string L; std::getline(In, L);) Lines.push_back(L);
  struct Unit {
    xRefFunc Ref;
    int Max;
  } Units[] = {{yPrsR_Game.yRef, yPrsR_Game.MaxSymbolNumber},
               {yPrsR_Worker.yRef, yPrsR_Worker.MaxSymbolNumber},
               {yPrdR_AwaitAck.yRef, yPrdR_AwaitAck.MaxSymbolNumber},
               {yPrsR_Left.yRef, yPrsR_Left.MaxSymbolNumber},
               {yPrsR_Right.yRef, yPrsR_Right.MaxSymbolNumber}};
  const std::string Prefix = "#QRVREF(TEXT,tests/demo/demo_system.cpp,";
  for (const Unit &U : Units) {
    for (int S = 0; S <= U.Max; ++S) {
      int Kind = -1;
      std::string Text = U.Ref(S, &Kind);
      ASSERT_EQ(Text.rfind(Prefix, 0), 0u) << Text;
      ASSERT_EQ(Text.back(), ')') << Text;
      size_t Line = std::stoul(Text.substr(Prefix.size()));
      ASSERT_LE(Line, Lines.size());
      const std::string &Src = Lines[Line - 1];
      // The line writes the symbol: the body's beginning, XSYMBOL with the
      // number, or an entry (named by a constant of the state tables).
      bool Writes = S == 0 ? Src.find("BEGIN(") != std::string::npos
                           : Src.find("XSYMBOL(" + std::to_string(S) + ",") != std::string::npos ||
                                 Src.find("XINPUT(") != std::string::npos ||
                                 Src.find("XENTRY(") != std::string::npos ||
                                 Src.find("XRPC_WAIT(") != std::string::npos;
      EXPECT_TRUE(Writes) << "symbol " << S << " line " << Line << ": " << Src;
    }
    int Kind = 0;
    EXPECT_STREQ(U.Ref(U.Max + 1, &Kind), "");
    EXPECT_EQ(Kind, 29);
  }
}

} // namespace
