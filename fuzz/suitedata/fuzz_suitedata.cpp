// Fuzz target of the suite data loader: the input, split at form feeds,
// is a set of data files; loading must end with a suite or with messages,
// never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "suite-runtime/tree/suitedata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  std::string In(reinterpret_cast<const char *>(Data), Size);
  std::vector<std::string> Texts;
  size_t B = 0;
  for (;;) {
    size_t E = In.find('\f', B);
    Texts.push_back(In.substr(B, E == std::string::npos ? std::string::npos : E - B));
    if (E == std::string::npos) break;
    B = E + 1;
  }
  std::vector<std::string> Names;
  for (size_t I = 0; I < Texts.size(); ++I) Names.push_back("f" + std::to_string(I) + ".txt");
  std::vector<suitedata::SourceFile> Files;
  for (size_t I = 0; I < Texts.size(); ++I) Files.push_back({Names[I], Texts[I]});
  suitedata::LoadResult R = suitedata::load(Files);
  if (R.ok() && R.suite->symbols.empty() && !R.suite->decls.cases.empty())
    __builtin_trap(); // a loaded suite with test cases has symbols
  for (const std::string &T : Texts) {
    suitedata::Diagnostics Out;
    suitedata::parseExpr(T, {"e.txt", 1}, Out);
  }
  return 0;
}
