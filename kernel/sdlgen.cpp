// Support of the shared layer for generated units.
#include "kernel/sdlgen.h"

#include <map>
#include <string>
#include <vector>

const char *xTextSymbolRef(const char *File, const xSymbolRefEntry *Table, int Count, int Symbol,
                           int *Kind) {
  // Texts are made once per unit and kept: the monitor holds on to them.
  static std::map<const xSymbolRefEntry *, std::vector<std::string>> Texts;
  if (Symbol < 0 || Symbol >= Count || Table[Symbol].Kind == 29) {
    *Kind = 29;
    return "";
  }
  std::vector<std::string> &T = Texts[Table];
  if (T.empty()) {
    T.resize(static_cast<size_t>(Count));
    for (int I = 0; I < Count; ++I)
      T[static_cast<size_t>(I)] =
          "#QRVREF(TEXT," + std::string(File) + "," + std::to_string(Table[I].Line) + ")";
  }
  *Kind = Table[Symbol].Kind;
  return T[static_cast<size_t>(Symbol)].c_str();
}
