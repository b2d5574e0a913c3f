// The walk over every unit of a program's symbol tree that checks the
// symbol tables the layer makes from the bodies: each unit with a body has
// a table; its numbers are dense from 0 (the start symbol) to its highest;
// every kind is a kind of the list; each symbol's reference names a line of
// the unit's own source, relative to the source root, that exists and
// writes a symbol; lines are unique in the unit; no two units share a
// reference (but the operators of an enumeration, whose symbols all refer to
// the sort's declaration); looking a reference up finds the same symbol;
// the declarations pass the start-up checks and every field has its sort's
// size. Each program's tests run it after registering the program's units.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kernel/layer/layer.h"

namespace symbolwalk {

// Finds the unit and symbol that a reference (file, line) names: the
// monitor's xFindQRVRef, or, in a program without the monitor, Scan.
using Lookup = int (*)(xIdNode Root, const char *File, int Line, xIdNode *Unit, int *Symbol);

inline bool IsUnit(xIdNode N) {
  switch (N->EC) {
    case xProcessEC:
    case xProcessTypeEC:
    case xProcedureEC:
    case xOperatorEC:
    case xServiceEC:
    case xServiceTypeEC:
      return true;
    default:
      return false;
  }
}

inline bool HasBody(xIdNode N) {
  switch (N->EC) {
    case xProcessEC:
    case xProcessTypeEC: {
      auto *P = xDesc<xPrsIdStruct>(N);
      return P->PAD_Function != nullptr && P->PAD_Function != xServicesPAD;
    }
    case xProcedureEC:
    case xOperatorEC:
      return xDesc<xPrdIdStruct>(N)->Assoc_Function != nullptr;
    default:
      return xDesc<xSrvIdStruct>(N)->PAD_Function != nullptr;
  }
}

// The unit that owns a set's table: a process set of a type shares it.
inline bool SharesTypesBody(xIdNode N) {
  if (N->EC == xProcessEC) {
    auto *P = xDesc<xPrsIdStruct>(N);
    return P->Super != nullptr && P->Super->PAD_Function == P->PAD_Function;
  }
  if (N->EC == xServiceEC) {
    auto *S = xDesc<xSrvIdStruct>(N);
    return S->Super != nullptr && S->Super->PAD_Function == S->PAD_Function;
  }
  return false;
}

inline void Units(xIdNode N, std::vector<xIdNode> &Out) {
  for (; N != nullptr; N = N->Suc) {
    if (IsUnit(N)) Out.push_back(N);
    Units(N->First, Out);
  }
}

inline void Fields(xIdNode N, std::vector<xIdNode> &Out) {
  for (; N != nullptr; N = N->Suc) {
    if (N->EC == xVariableEC || N->EC == xFormalParameterEC || N->EC == xSignalParameterEC ||
        N->EC == xSynthesizedVariableEC)
      Out.push_back(N);
    Fields(N->First, Out);
  }
}

// A lookup over the units' tables, for programs without the monitor.
inline int Scan(xIdNode Root, const char *File, int Line, xIdNode *Unit, int *Symbol) {
  std::vector<xIdNode> All;
  Units(Root, All);
  for (xIdNode U : All) {
    if (SharesTypesBody(U)) continue;
    const xUnitSymbols *T = xSymbolsOf(U);
    const char *RefFile = xRefFileOf(T);
    if (RefFile == nullptr || strcmp(RefFile, File) != 0) continue;
    for (int S = 0; S < T->Count; ++S)
      if (T->Symbols[S].Kind != xsk_NONE && T->Symbols[S].Line == Line) {
        *Unit = U;
        *Symbol = S;
        return 1;
      }
  }
  return 0;
}

inline bool ValidKind(int Kind) {
  switch (Kind) {
    case xsk_START:
    case xsk_INPUT:
    case xsk_PRIORITYINPUT:
    case xsk_CONTINUOUSSIGNAL:
    case xsk_TASK:
    case xsk_FIRSTSTATEMENT:
    case xsk_STATEMENT:
    case xsk_OUTPUT:
    case xsk_CREATE:
    case xsk_DECISION:
    case xsk_TRANSITIONOPTION:
    case xsk_SET:
    case xsk_RESET:
    case xsk_EXPORT:
    case xsk_CALL:
    case xsk_VALUECALL:
    case xsk_RPC:
    case xsk_NEXTSTATE:
    case xsk_JOIN:
    case xsk_STOP:
    case xsk_RETURN:
    case xsk_PCALL_INPUT:
    case xsk_PCALL_CALL:
    case xsk_PREPLY_OUTPUT:
    case xsk_PCALL_NEXTSTATE:
    case xsk_PREPLY_INPUT:
      return true;
    default:
      return false;
  }
}

// The lines of a source file, read once.
inline const std::vector<std::string> &LinesOf(const std::string &Path) {
  static std::map<std::string, std::vector<std::string>> Files;
  auto It = Files.find(Path);
  if (It != Files.end()) return It->second;
  std::vector<std::string> &L = Files[Path];
  std::ifstream In(Path);
  for (std::string Line; std::getline(In, Line);) L.push_back(Line);
  return L;
}

// Whether a source line writes symbol Number: one of the body macros, or a
// macro of the unit's own source that wraps them and is given the number
// (yAPPEND(212, ...), a decision's YANSWER(..., 103)).
inline bool WritesSymbol(const std::string &Line, int Number) {
  static const char *const Marks[] = {"XSYMBOL(",  "XSTATEMENT", "XLABEL(", "XINPUT(", "XENTRY(",
                                      "XCALL_TO(", "XRPC_WAIT(", "XJOIN(",  "_BEGIN("};
  for (const char *M : Marks)
    if (Line.find(M) != std::string::npos) return true;
  bool Wrapper = false;
  for (size_t I = 0; I + 2 < Line.size() && !Wrapper; ++I)
    Wrapper = (Line[I] == 'y' || Line[I] == 'Y') && (I == 0 || !isalnum(Line[I - 1])) &&
              isupper(static_cast<unsigned char>(Line[I + 1]));
  if (!Wrapper) return false;
  const std::string N = std::to_string(Number);
  for (size_t At = Line.find(N); At != std::string::npos; At = Line.find(N, At + 1)) {
    bool Before = At == 0 || !isalnum(static_cast<unsigned char>(Line[At - 1]));
    size_t End = At + N.size();
    bool After = End >= Line.size() || !isalnum(static_cast<unsigned char>(Line[End]));
    if (Before && After) return true;
  }
  return false;
}

struct Result {
  std::string Mistakes; // one line each
  int Units = 0;        // units with a table of their own
  int Symbols = 0;
};

// Walks every unit under the root of the symbol tree. SourceDir is the
// source root that the references are relative to.
inline Result Walk(Lookup Find, const std::string &SourceDir) {
  Result R;
  std::vector<xIdNode> All;
  Units(xSymbolTableIdRec.Id.First, All);
  std::map<std::string, xIdNode> Owners; // each reference text, by the first unit that has it
  for (xIdNode U : All) {
    std::string Name = std::string(xEntityString[U->EC]) + " " + U->Name;
    auto Fault = [&](const std::string &What) { R.Mistakes += Name + ": " + What + "\n"; };
    std::string Checks = xCheckUnit(U);
    if (!Checks.empty()) Fault("declaration: " + Checks);
    const xUnitSymbols *T = xSymbolsOf(U);
    if (SharesTypesBody(U)) {
      if (T != xSymbolsOf(xSuperOf(U))) Fault("does not share its type's table");
      continue;
    }
    if (!HasBody(U)) {
      if (T != nullptr) Fault("has a table but no body");
      continue;
    }
    if (T == nullptr) {
      Fault("has a body but no table");
      continue;
    }
    ++R.Units;
    R.Symbols += T->Count;
    int Max = -2;
    switch (U->EC) {
      case xProcessEC:
      case xProcessTypeEC:
        Max = xDesc<xPrsIdStruct>(U)->MaxSymbolNumber;
        break;
      case xProcedureEC:
      case xOperatorEC:
        Max = xDesc<xPrdIdStruct>(U)->MaxSymbolNumber;
        break;
      default:
        Max = xDesc<xSrvIdStruct>(U)->MaxSymbolNumber;
        break;
    }
    if (Max != T->Count - 1)
      Fault("MaxSymbolNumber " + std::to_string(Max) + " for a table of " +
            std::to_string(T->Count));
    if (T->File == nullptr || T->File[0] == '/' || T->File[0] == '\0') {
      Fault(std::string("source path not relative to the source root: ") +
            (T->File != nullptr ? T->File : "(none)"));
      continue;
    }
    // A table given from outside (an engine over a sort's table) refers to
    // the sort's declaration for every symbol: only its kinds are checked.
    const bool FromBody = T->FromBody;
    const std::vector<std::string> &Lines = LinesOf(SourceDir + "/" + T->File);
    if (Lines.empty()) Fault(std::string("source file not found: ") + T->File);
    std::set<int> Seen;
    for (int S = 0; S < T->Count; ++S) {
      const xSymbolInfo &I = T->Symbols[S];
      std::string Sym = "symbol " + std::to_string(S) + ": ";
      if (I.Kind == xsk_NONE) {
        Fault(Sym + "missing (numbers not dense)");
        continue;
      }
      if (!ValidKind(I.Kind)) Fault(Sym + "kind " + std::to_string(I.Kind) + " is no kind");
      if ((S == 0) != (I.Kind == xsk_START)) Fault(Sym + "START is the kind of symbol 0 alone");
      int Kind = -1;
      std::string Text = xSymbolText(T, S, &Kind);
      const char *RefFile = xRefFileOf(T);
      std::string Want =
          "#QRVREF(TEXT," + std::string(RefFile) + "," + std::to_string(I.Line) + ")";
      if (Text != Want || Kind != I.Kind) Fault(Sym + "reference text " + Text);
      if (U->EC != xOperatorEC || FromBody) {
        const auto Owner = Owners.emplace(Text, U);
        if (Owner.first->second != U)
          Fault(Sym + "its reference " + Text + " is " + Owner.first->second->Name + "'s too");
      }
      if (!FromBody) continue;
      if (!Seen.insert(I.Line).second)
        Fault(Sym + "line " + std::to_string(I.Line) + " is not unique in the unit");
      if (!Lines.empty() && (I.Line < 1 || I.Line > static_cast<int>(Lines.size()) ||
                             !WritesSymbol(Lines[I.Line - 1], S)))
        Fault(Sym + "line " + std::to_string(I.Line) + " writes no symbol");
      xIdNode FoundUnit = nullptr;
      int FoundSymbol = -1;
      if (!Find(xSymbolTableIdRec.Id.First, RefFile, I.Line, &FoundUnit, &FoundSymbol)) {
        Fault(Sym + "its reference is not found");
        continue;
      }
      if (FoundUnit != U || FoundSymbol != S)
        Fault(Sym + "its reference finds symbol " + std::to_string(FoundSymbol) + " of " +
              (FoundUnit != nullptr ? FoundUnit->Name : "nothing"));
    }
    for (int K = 0; FromBody && K < T->StatementCount; ++K)
      if (!Seen.insert(T->Statements[K].Line).second)
        Fault("statement " + std::to_string(T->Statements[K].Restart) + ": line " +
              std::to_string(T->Statements[K].Line) + " is not unique in the unit");
  }
  std::vector<xIdNode> AllFields;
  Fields(xSymbolTableIdRec.Id.First, AllFields);
  for (xIdNode F : AllFields) {
    std::string M = xCheckField(F);
    if (!M.empty())
      R.Mistakes += std::string(F->Parent != nullptr ? F->Parent->Name : "?") + ": " + M;
  }
  return R;
}

} // namespace symbolwalk
