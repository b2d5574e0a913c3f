// Writes the example of the layer's guide (kernel/layer/layer.h, between
// its markers) as a source file, with a #line directive so that compiler
// messages and the symbols' references name the header's own lines.
//   extract_example <header> <path as the references give it> <output>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char **argv) {
  if (argc != 4) {
    std::cerr << "usage: extract_example <header> <reference path> <output>\n";
    return 2;
  }
  std::ifstream In(argv[1]);
  const std::string Begin = "// ---- The example", End = "// ---- End of the example";
  std::string Out = "// Made from " + std::string(argv[2]) + " by extract_example.\n";
  int LineNo = 0;
  bool Inside = false, Found = false;
  for (std::string L; std::getline(In, L);) {
    ++LineNo;
    if (!Inside) {
      if (L.rfind(Begin, 0) == 0) {
        Inside = Found = true;
        Out += "#line " + std::to_string(LineNo + 1) + " \"" + argv[2] + "\"\n";
      }
      continue;
    }
    if (L.rfind(End, 0) == 0) break;
    if (L.rfind("// ", 0) == 0)
      Out += L.substr(3) + "\n";
    else if (L == "//")
      Out += "\n";
    else {
      std::cerr << argv[1] << ":" << LineNo << ": a line of the example not written as \"// \"\n";
      return 1;
    }
  }
  if (!Found) {
    std::cerr << argv[1] << ": no example found\n";
    return 1;
  }
  std::ofstream(argv[3]) << Out;
  return 0;
}
