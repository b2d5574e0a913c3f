// The symbol-reference tables of the demonstration system point at the
// source lines of their symbols.
#include <fstream>
#include <regex>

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
  std::regex Form(R"(#QRVREF\(TEXT,demo_system\.cpp,(\d+)\))");
  for (const Unit &U : Units) {
    for (int S = 0; S <= U.Max; ++S) {
      int Kind = -1;
      std::string Text = U.Ref(S, &Kind);
      std::smatch M;
      ASSERT_TRUE(std::regex_match(Text, M, Form)) << Text;
      size_t Line = std::stoul(M[1]);
      ASSERT_LE(Line, Lines.size());
      const std::string &Src = Lines[Line - 1];
      std::string Expected = S == 0 ? "BEGIN(" : "(" + std::to_string(S) + ")";
      EXPECT_NE(Src.find(Expected), std::string::npos) << "symbol " << S << " line " << Line << ": " << Src;
    }
    int Kind = 0;
    EXPECT_STREQ(U.Ref(U.Max + 1, &Kind), "");
    EXPECT_EQ(Kind, 29);
  }
}

} // namespace
