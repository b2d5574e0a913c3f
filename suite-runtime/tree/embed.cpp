// Build tool: writes a C++ source that holds data files as string constants
// and a function returning them, so that a program needs no data files at
// run time.
//   suitedata_embed FUNCTION OUTBASE ROOT FILE...
// writes OUTBASE.cpp and OUTBASE.h; each FILE is a path relative to ROOT and
// keeps that path as its name, or NAME=PATH: the file at PATH under NAME.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One C string literal per line of the file, so the generated source stays
// readable and no literal grows too long.
void literal(std::ostream &O, const std::string &Text) {
  O << "    \"";
  for (size_t I = 0; I < Text.size(); ++I) {
    unsigned char C = static_cast<unsigned char>(Text[I]);
    if (C == '\n') {
      O << "\\n\"";
      if (I + 1 < Text.size())
        O << "\n    \"";
      else
        return;
      continue;
    }
    if (C == '"' || C == '\\')
      O << '\\' << C;
    else if (C == '?')
      O << "\\?"; // no trigraphs
    else if (C < 0x20 || C >= 0x7f) {
      char B[8];
      std::snprintf(B, sizeof B, "\\%03o", C);
      O << B;
    } else
      O << C;
  }
  O << "\"";
}

bool writeIfChanged(const std::string &Path, const std::string &Text) {
  std::ifstream In(Path, std::ios::binary);
  if (In) {
    std::stringstream Old;
    Old << In.rdbuf();
    if (Old.str() == Text) return true;
  }
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out << Text;
  return static_cast<bool>(Out);
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s FUNCTION OUTBASE ROOT FILE...\n", argv[0]);
    return 2;
  }
  std::string Function = argv[1], Base = argv[2], Root = argv[3];
  std::ostringstream Cpp;
  Cpp << "// Generated from the suite's data files; do not edit.\n"
      << "#include \"" << Base.substr(Base.find_last_of('/') + 1) << ".h\"\n\n"
      << "namespace {\n\n";
  std::vector<std::string> Names;
  for (int I = 4; I < argc; ++I) {
    std::string Name = argv[I], Path = Root + "/" + Name;
    if (size_t Eq = Name.find('='); Eq != std::string::npos) {
      Path = Name.substr(Eq + 1);
      Name.resize(Eq);
    }
    std::ifstream In(Path, std::ios::binary);
    if (!In) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], Path.c_str());
      return 1;
    }
    std::stringstream Text;
    Text << In.rdbuf();
    Cpp << "const char File" << Names.size() << "[] =\n";
    if (Text.str().empty())
      Cpp << "    \"\"";
    else
      literal(Cpp, Text.str());
    Cpp << ";\n\n";
    Names.push_back(Name);
  }
  Cpp << "const suitedata::SourceFile Files[] = {\n";
  for (size_t I = 0; I < Names.size(); ++I)
    Cpp << "    {\"" << Names[I] << "\", {File" << I << ", sizeof File" << I << " - 1}},\n";
  Cpp << "};\n\n} // namespace\n\n"
      << "std::span<const suitedata::SourceFile> " << Function << "() { return Files; }\n";
  std::ostringstream H;
  H << "// Generated: the suite's data files, embedded.\n#pragma once\n\n#include <span>\n\n"
    << "#include \"suite-runtime/tree/suitedata.h\"\n\n"
    << "std::span<const suitedata::SourceFile> " << Function << "();\n";
  if (!writeIfChanged(Base + ".cpp", Cpp.str()) || !writeIfChanged(Base + ".h", H.str())) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], Base.c_str());
    return 1;
  }
  return 0;
}
