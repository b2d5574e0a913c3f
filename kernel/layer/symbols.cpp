// The probe of the units' bodies, their symbol tables and the checks of
// their declarations at start-up.
#include "kernel/layer/symbols.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kernel/krnos.h"
#include "kernel/layer/body.h"
#include "kernel/layer/declare.h"
#include "kernel/layer/sortfamily.h"

xProbeState *xActiveProbe = nullptr;
xUnitSymbols xUnprobed;

// The layer registers its calls with the kernel (kernel/units.h) when the
// program starts, before any unit is inserted or run: every unit declared
// with the layer starts with xUnprobed, so a program that holds one links
// this file and its registration.
namespace {
[[maybe_unused]] const bool xLayerRegistered = [] {
  xUnitLayer = xUnitLayerCalls{&xUnprobed, xPrepareUnit, xSymbolRefText, xDefValue};
  return true;
}();
} // namespace

struct xProbeState {
  bool Hit = false; // a symbol or statement label answered
  bool End = false; // the default label answered
  int Number = -1;
  int K = 0; // 0 a symbol, >= 1 a further statement of Number
  int Kind = xsk_NONE;
  int Stop = xStopAsked;
  int Line = 0;
  const char *File = nullptr;
  int Count = -1;
  xIdNode StartsIn = nullptr; // the label of XSTART_SUPER answered
};

void xProbeSymbol(int Number, int Kind, int Stop, int Line, const char *File, int) {
  xActiveProbe->Hit = true;
  xActiveProbe->Number = Number;
  xActiveProbe->K = 0;
  xActiveProbe->Kind = Kind;
  xActiveProbe->Stop = Stop;
  xActiveProbe->Line = Line;
  xActiveProbe->File = File;
}

void xProbeStatement(int Number, int K, int Line, const char *File, int Counter) {
  xProbeSymbol(Number, xsk_NONE, xStopAsked, Line, File, Counter);
  xActiveProbe->K = K;
}

void xProbeStartInSuper(xIdNode Super) {
  xActiveProbe->Hit = true;
  xActiveProbe->StartsIn = Super;
}

void xProbeEnd(int Count) {
  xActiveProbe->End = true;
  xActiveProbe->Count = Count;
}

// ---------------------------------------------------------------------------
// Texts.

const char *xSymbolText(const xUnitSymbols *Table, int Symbol, int *Kind) {
  *Kind = xsk_NONE;
  if (Table == nullptr || Symbol < 0 || Symbol >= Table->Count) return "";
  const xSymbolInfo &S = Table->Symbols[Symbol];
  if (S.Kind == xsk_NONE) return "";
  *Kind = S.Kind;
  if (Table->Texts == nullptr) {
    auto *T = const_cast<xUnitSymbols *>(Table);
    T->Texts = static_cast<const char **>(xAlloc(sizeof(const char *) * Table->Count));
  }
  const char *&Text = Table->Texts[Symbol];
  if (Text == nullptr) {
    const char *File = xRefFileOf(Table);
    std::string R = "#QRVREF(TEXT," + std::string(File != nullptr ? File : "") + "," +
                    std::to_string(S.Line) + ")";
    char *Kept = static_cast<char *>(xAlloc(R.size() + 1));
    R.copy(Kept, R.size());
    Text = Kept;
  }
  return Text;
}

const char *xRefFileOf(const xUnitSymbols *Table) {
  if (Table == nullptr) return nullptr;
  return Table->RefFile != nullptr ? Table->RefFile : Table->File;
}

namespace {
// The units whose tables begin at one place (a source file and the line of
// their START symbol), in the order they claimed it.
struct xPlaceUnit {
  xIdNode Unit;
  xUnitSymbols *Table;
};
std::map<std::pair<std::string, int>, std::vector<xPlaceUnit>> &xPlaces() {
  static auto &Places = *new std::map<std::pair<std::string, int>, std::vector<xPlaceUnit>>;
  return Places;
}
// The texts a table had before its references named its unit: kept for
// the whole run, as every reference text is.
std::vector<const char **> &xRetiredTexts() {
  static auto &Retired = *new std::vector<const char **>;
  return Retired;
}

// What follows the file in the references of Unit, one of the units of
// Others: its name, or, where another of them has the same name, its
// name after those of its scopes (Block.Process.name) until none has.
std::string xPlaceQualifier(xIdNode Unit, const std::vector<xPlaceUnit> &Others) {
  std::string Q = Unit->Name;
  xIdNode Scope = Unit->Parent;
  auto Taken = [&](const std::string &Text) {
    for (const xPlaceUnit &O : Others)
      if (O.Unit != Unit && O.Table->RefFile != nullptr &&
          std::string(O.Table->RefFile).substr(std::string(O.Table->File).size() + 1) == Text)
        return true;
    return false;
  };
  while (Taken(Q) && Scope != nullptr && Scope->Name != nullptr) {
    Q = std::string(Scope->Name) + "." + Q;
    Scope = Scope->Parent;
  }
  return Q;
}

// The table's references from now on name the unit; texts made before
// are made again when next asked for (those handed out stay valid).
void xQualify(xIdNode Unit, xUnitSymbols *Table, const std::vector<xPlaceUnit> &Others) {
  if (Table->RefFile != nullptr) return;
  std::string R = std::string(Table->File) + ":" + xPlaceQualifier(Unit, Others);
  char *Kept = static_cast<char *>(xAlloc(R.size() + 1));
  R.copy(Kept, R.size());
  Table->RefFile = Kept;
  if (Table->Texts != nullptr) {
    xRetiredTexts().push_back(Table->Texts);
    Table->Texts = nullptr;
  }
}
} // namespace

void xClaimPlace(xIdNode Unit, xUnitSymbols *Table) {
  if (Unit == nullptr || Table == nullptr || Table->File == nullptr || Table->Count < 1) return;
  std::vector<xPlaceUnit> &Here = xPlaces()[{Table->File, Table->Symbols[0].Line}];
  bool Replaced = false;
  for (xPlaceUnit &P : Here)
    if (P.Unit == Unit) {
      P.Table = Table;
      Replaced = true;
    }
  if (!Replaced) Here.push_back(xPlaceUnit{Unit, Table});
  if (Here.size() < 2) return;
  for (const xPlaceUnit &P : Here) xQualify(P.Unit, P.Table, Here);
}

namespace {
// Whether a process set under N runs Body from its start: its own body, or
// the one of the type it is a set of.
bool xSetRunsBody(xIdNode N, xPAD Body) {
  for (; N != nullptr; N = N->Suc) {
    if (N->EC == xProcessEC && xDesc<xPrsIdStruct>(N)->PAD_Function == Body) return true;
    if (N->First != nullptr && xSetRunsBody(N->First, Body)) return true;
  }
  return false;
}
// Whether the start transition of a process set under N comes to Type's
// body: the set's own type's start transition, and each that it goes on in
// up the chain of super types (XSTART_SUPER).
bool xSetStartsIn(xIdNode N, xIdNode Type) {
  for (; N != nullptr; N = N->Suc) {
    if (N->EC == xProcessEC) {
      // A set of a type runs the type's body; the chain is no longer than
      // the tree is deep.
      auto *Set = xDesc<xPrsIdStruct>(N);
      xIdNode At = Set->Super != nullptr && Set->Super->PAD_Function == Set->PAD_Function
                       ? &Set->Super->Id
                       : N;
      for (int Steps = 0; At != nullptr && Steps < 64; ++Steps) {
        if (At == Type) return true;
        const xUnitSymbols *T = xSymbolsOf(At);
        At = T != nullptr ? T->StartsIn : nullptr;
      }
    }
    if (N->First != nullptr && xSetStartsIn(N->First, Type)) return true;
  }
  return false;
}
// Whether a process set under N starts a service that runs Body in a
// transition of its own: the last of a set's services starts inside the
// set's start transition, the others in turn after it (xStart_Services).
bool xServiceStartsAlone(xIdNode N, xPAD Body) {
  for (; N != nullptr; N = N->Suc) {
    if (N->EC == xProcessEC)
      for (xIdNode *S = xDesc<xPrsIdStruct>(N)->SrvList; S != nullptr && *S != nullptr; ++S)
        if (S[1] != nullptr && xDesc<xSrvIdStruct>(*S)->PAD_Function == Body) return true;
    if (N->First != nullptr && xServiceStartsAlone(N->First, Body)) return true;
  }
  return false;
}
} // namespace

xSymbolStop xStopOf(xIdNode Unit, int Symbol) {
  if (const xUnitSymbols *T = Unit != nullptr ? xSymbolsOf(Unit) : nullptr) {
    if (Symbol < 0 || Symbol >= T->Count) return xStopAsked;
    // A process type's START is asked where an instance that runs its body
    // starts: a type that only its subtypes run is entered past it, when a
    // subtype's start transition goes on in the type's body (XSTART_SUPER),
    // and never reached when none does (a subtype of its own start).
    // A service's, where its start transition begins as one of its own.
    xIdNode Root = xSymbolTableIdRec.Id.First;
    if (Symbol == 0 && Unit->EC == xProcessTypeEC &&
        !xSetRunsBody(Root, xDesc<xPrsIdStruct>(Unit)->PAD_Function))
      return xSetStartsIn(Root, Unit) ? xStopNeverAtStart : xStopNeverStarted;
    if (Symbol == 0 && (Unit->EC == xServiceEC || Unit->EC == xServiceTypeEC) &&
        !xServiceStartsAlone(Root, xDesc<xSrvIdStruct>(Unit)->PAD_Function))
      return xStopNeverAtStart;
    return static_cast<xSymbolStop>(T->Symbols[Symbol].Stop);
  }
  const bool Procedure = Unit != nullptr && (Unit->EC == xProcedureEC || Unit->EC == xOperatorEC);
  return Procedure && Symbol == 0 ? xStopNeverAtStart : xStopAsked;
}

int xSymbolLine(const xUnitSymbols *Table, int RestartAddress) {
  if (Table == nullptr) return 0;
  if (RestartAddress >= 0 && RestartAddress < Table->Count &&
      Table->Symbols[RestartAddress].Kind != xsk_NONE)
    return Table->Symbols[RestartAddress].Line;
  for (int I = 0; I < Table->StatementCount; ++I)
    if (Table->Statements[I].Restart == RestartAddress) return Table->Statements[I].Line;
  return 0;
}

// The reference function and highest symbol number of a unit.
xRefFunc xRefFuncOf(xIdNode Unit, int *MaxSymbol) {
  *MaxSymbol = -1;
  if (Unit == nullptr) return nullptr;
  switch (Unit->EC) {
    case xProcessEC:
    case xProcessTypeEC:
      *MaxSymbol = xDesc<xPrsIdStruct>(Unit)->MaxSymbolNumber;
      return xDesc<xPrsIdStruct>(Unit)->yRef;
    case xProcedureEC:
    case xOperatorEC:
      *MaxSymbol = xDesc<xPrdIdStruct>(Unit)->MaxSymbolNumber;
      return xDesc<xPrdIdStruct>(Unit)->yRef;
    case xServiceEC:
    case xServiceTypeEC:
      *MaxSymbol = xDesc<xSrvIdStruct>(Unit)->MaxSymbolNumber;
      return xDesc<xSrvIdStruct>(Unit)->yRef;
    default:
      return nullptr;
  }
}

const char *xSymbolRefOf(xIdNode Unit, int Symbol, int *Kind) {
  *Kind = 29;
  // A unit with a table of the layer's is its own reference function: a
  // copy of a unit's descriptor keeps the original's function, and its
  // table its own references.
  if (const xUnitSymbols *T = Unit != nullptr ? xSymbolsOf(Unit) : nullptr) {
    int Max;
    xRefFuncOf(Unit, &Max);
    return Symbol <= Max ? xSymbolText(T, Symbol, Kind) : "";
  }
  int Max;
  xRefFunc Ref = xRefFuncOf(Unit, &Max);
  if (Ref == nullptr || Symbol < 0 || Symbol > Max) return "";
  const char *R = Ref(Symbol, Kind);
  return R == nullptr ? "" : R;
}

const char *xSymbolRefText(xIdNode Unit, int Symbol) {
  const xUnitSymbols *Table = xSymbolsOf(Unit);
  if (Table != nullptr && Table->Texts != nullptr && Symbol >= 0 && Symbol < Table->Count &&
      Table->Texts[Symbol] != nullptr)
    return Table->Texts[Symbol];
  int Kind;
  const char *R = xSymbolRefOf(Unit, Symbol, &Kind);
  return *R == '\0' ? " " : R;
}

// ---------------------------------------------------------------------------
// Notes of where the running units are.

void xNoteLine(const char **File, int *Line, int *Between) {
  const xSymbolNote &L = xSysD.SymbolNow.Restart >= 0 ? xSysD.SymbolNow : xSysD.SymbolLine;
  *Between = xSysD.SymbolNow.Restart >= 0 ? 0 : xSysD.SymbolBetween;
  if (L.Where == nullptr || L.Restart < 0) {
    *File = nullptr;
    *Line = 0;
    return;
  }
  const xUnitSymbols *Table = xSymbolsOf(static_cast<xIdNode>(const_cast<void *>(L.Where)));
  *File = Table != nullptr ? Table->File : "";
  *Line = xSymbolLine(Table, L.Restart);
}

// ---------------------------------------------------------------------------
// The units' fields.

namespace {

struct xUnitView {
  xUnitSymbols **Symbols = nullptr;
  int32_t *MaxSymbolNumber = nullptr;
  int32_t **Coverage = nullptr;
  xStateIdNode *States = nullptr;
  size_t VarSize = 0;
};

xUnitView xViewOf(xIdNode Unit) {
  xUnitView V;
  if (Unit == nullptr) return V;
  switch (Unit->EC) {
    case xProcessEC:
    case xProcessTypeEC: {
      auto *P = xDesc<xPrsIdStruct>(Unit);
      V = {&P->Symbols, &P->MaxSymbolNumber, &P->CoverageArray, P->StateList, P->VarSize};
      break;
    }
    case xProcedureEC:
    case xOperatorEC: {
      auto *P = xDesc<xPrdIdStruct>(Unit);
      V = {&P->Symbols, &P->MaxSymbolNumber, &P->CoverageArray, P->StateList, P->VarSize};
      break;
    }
    case xServiceEC:
    case xServiceTypeEC: {
      auto *S = xDesc<xSrvIdStruct>(Unit);
      V = {&S->Symbols, &S->MaxSymbolNumber, &S->CoverageArray, S->StateList, S->VarSize};
      break;
    }
    default:
      break;
  }
  return V;
}

// Zero-filled memory for a probe's stand-in records.
struct xProbeMemory {
  void *Block;
  explicit xProbeMemory(size_t Size) : Block(xAlloc(Size < 64 ? 64 : Size)) {}
  ~xProbeMemory() { xFree(&Block); }
  template <class T>
  T *As() {
    return static_cast<T *>(Block);
  }
};

// Whether the unit has a body of the layer's form to probe.
bool xHasBody(xIdNode Unit) {
  switch (Unit->EC) {
    case xProcessEC:
    case xProcessTypeEC: {
      auto *P = xDesc<xPrsIdStruct>(Unit);
      return P->PAD_Function != nullptr && P->SrvList == nullptr;
    }
    case xProcedureEC:
    case xOperatorEC:
      return xDesc<xPrdIdStruct>(Unit)->Assoc_Function != nullptr;
    case xServiceEC:
    case xServiceTypeEC:
      return xDesc<xSrvIdStruct>(Unit)->PAD_Function != nullptr;
    default:
      return false;
  }
}

// Runs the unit's body once at RestartAddress with the probe set.
void xProbeCall(xIdNode Unit, int RestartAddress, xProbeState &State) {
  State = xProbeState{};
  xActiveProbe = &State;
  switch (Unit->EC) {
    case xProcessEC:
    case xProcessTypeEC: {
      auto *Prs = xDesc<xPrsIdStruct>(Unit);
      xProbeMemory M(Prs->VarSize > sizeof(xPrsStruct) ? Prs->VarSize : sizeof(xPrsStruct));
      xPrsNode P = M.As<xPrsStruct>();
      P->NameNode = Prs;
      P->RestartPAD = Prs->PAD_Function;
      P->RestartAddress = RestartAddress;
      Prs->PAD_Function(P);
      break;
    }
    case xProcedureEC:
    case xOperatorEC: {
      auto *Prd = xDesc<xPrdIdStruct>(Unit);
      xProbeMemory I(sizeof(xPrsStruct));
      xProbeMemory F(Prd->VarSize > sizeof(xPrdStruct) ? Prd->VarSize : sizeof(xPrdStruct));
      xPrsNode P = I.As<xPrsStruct>();
      xPrdNode Frame = F.As<xPrdStruct>();
      Frame->NameNode = Prd;
      Frame->RestartPRD = Prd->Assoc_Function;
      Frame->RestartAddress = RestartAddress;
      P->ActivePrd = Frame;
      Prd->Assoc_Function(P, Frame);
      break;
    }
    case xServiceEC:
    case xServiceTypeEC: {
      auto *Srv = xDesc<xSrvIdStruct>(Unit);
      xProbeMemory I(sizeof(xPrsStruct));
      xProbeMemory S(Srv->VarSize > sizeof(xSrvStruct) ? Srv->VarSize : sizeof(xSrvStruct));
      xPrsNode P = I.As<xPrsStruct>();
      xSrvNode R = S.As<xSrvStruct>();
      R->NameNode = Srv;
      R->ContainerPrs = P;
      R->RestartPAD = Srv->PAD_Function;
      R->RestartAddress = RestartAddress;
      P->ActiveSrv = R;
      Srv->PAD_Function(P);
      break;
    }
    default:
      break;
  }
  xActiveProbe = nullptr;
}

const char *xKindWord(int Kind) {
  static const char *const Words[30] = {"START",
                                        "INPUT",
                                        "PRIORITYINPUT",
                                        "CONTINUOUSSIGNAL",
                                        "TASK",
                                        "TASK",
                                        "TASK",
                                        "OUTPUT",
                                        "CREATE",
                                        "DECISION",
                                        "DECISION",
                                        "DECISION",
                                        "TRANSITIONOPTION",
                                        "SET",
                                        "RESET",
                                        "EXPORT",
                                        "PROCEDURECALL",
                                        "PROCEDURECALL",
                                        "RPC",
                                        "RPC",
                                        "NEXTSTATE",
                                        "JOIN",
                                        "STOP",
                                        "RETURN",
                                        "pCALL INPUT",
                                        "pCALL CALL",
                                        "pREPLY OUTPUT",
                                        "pCALL NEXTSTATE",
                                        "pREPLY INPUT",
                                        "no symbol"};
  return Kind >= 0 && Kind < 30 ? Words[Kind] : "?";
}

// Probes the body into a table; Mistakes gets a line per fault.
xUnitSymbols *xProbeBody(xIdNode Unit, std::string &Mistakes) {
  xProbeState S;
  xProbeCall(Unit, -1, S);
  if (!S.End) return nullptr; // not a body of the layer's form
  const int Count = S.Count;
  std::vector<xSymbolInfo> Symbols;
  std::vector<xStatementInfo> Statements;
  const char *File = nullptr;
  int Found = 0;
  bool Gap = false;
  // Numbers beyond a gap are still looked for, so that the table is whole
  // but for the gap; a body cannot have more numbers than symbols.
  for (int N = 0; Found < Count && N < Count + 1024; ++N) {
    xProbeCall(Unit, N, S);
    if (!S.Hit || S.Number != N || S.K != 0) {
      if (!Gap)
        Mistakes += "symbol numbers are not dense: the body writes " + std::to_string(Count) +
                    " symbols and statements, but no symbol " + std::to_string(N) + "\n";
      Gap = true;
      Symbols.push_back(xSymbolInfo{xsk_NONE, 0, xStopAsked});
      continue;
    }
    if (File == nullptr) File = S.File;
    Symbols.push_back(xSymbolInfo{S.Kind, S.Line, S.Stop});
    ++Found;
    // Its further statements, at the symbol number plus multiples of the
    // stride (below the return points of calls).
    for (int K = 1; K < 0x7F && Found < Count; ++K) {
      xProbeCall(Unit, N + K * xStatementStride, S);
      if (!S.Hit || S.Number != N || S.K != K) break;
      Statements.push_back(xStatementInfo{N + K * xStatementStride, S.Line});
      ++Found;
    }
  }
  auto *T = static_cast<xUnitSymbols *>(xAlloc(sizeof(xUnitSymbols)));
  *T = xUnitSymbols{};
  T->File = File;
  T->FromBody = true;
  T->Count = static_cast<int32_t>(Symbols.size());
  T->Symbols = static_cast<xSymbolInfo *>(xAlloc(sizeof(xSymbolInfo) * (Symbols.size() + 1)));
  for (size_t I = 0; I < Symbols.size(); ++I) T->Symbols[I] = Symbols[I];
  T->StatementCount = static_cast<int32_t>(Statements.size());
  if (!Statements.empty()) {
    T->Statements =
        static_cast<xStatementInfo *>(xAlloc(sizeof(xStatementInfo) * Statements.size()));
    for (size_t I = 0; I < Statements.size(); ++I) T->Statements[I] = Statements[I];
  }
  if (Unit->EC == xProcessEC || Unit->EC == xProcessTypeEC) {
    xProbeCall(Unit, xStartInSuperProbe, S);
    T->StartsIn = S.StartsIn;
  }
  return T;
}

// The kinds an entry of a state's input may have.
bool xEntryKindFits(const xStateItem &Item, int Kind) {
  switch (Item.Kind) {
    case xStateItem::Input:
      return Kind == xsk_INPUT || Kind == xsk_PCALL_INPUT;
    case xStateItem::Priority:
      return Kind == xsk_PRIORITYINPUT;
    case xStateItem::Provided:
      return Kind == xsk_INPUT;
    case xStateItem::Continuous:
      return Kind == xsk_CONTINUOUSSIGNAL;
    case xStateItem::Spontaneous:
      return Kind == xsk_INPUT;
    default:
      return true;
  }
}

const char *xItemWord(const xStateItem &Item) {
  switch (Item.Kind) {
    case xStateItem::Input:
      return "input";
    case xStateItem::Priority:
      return "priority input";
    case xStateItem::Provided:
      return "input with an enabling condition";
    case xStateItem::Continuous:
      return "continuous signal";
    case xStateItem::Spontaneous:
      return "spontaneous transition";
    default:
      return "save";
  }
}

// The unit's signal set, null-terminated.
xSignalIdNode *xSignalSetOf(xIdNode Unit) {
  switch (Unit->EC) {
    case xProcessEC:
    case xProcessTypeEC:
      return xDesc<xPrsIdStruct>(Unit)->SignalSet;
    case xProcedureEC:
    case xOperatorEC:
      return xDesc<xPrdIdStruct>(Unit)->SignalSet;
    case xServiceEC:
    case xServiceTypeEC:
      return xDesc<xSrvIdStruct>(Unit)->SignalSet;
    default:
      return nullptr;
  }
}

bool xInSet(const xSignalIdNode *Set, xSignalIdNode Signal) {
  for (int I = 0; Set != nullptr && Set[I] != nullptr; ++I)
    if (Set[I] == Signal) return true;
  return false;
}

// The checks of a signal set and of a state's items that the compiler
// makes where it can (declare.h), made again: a build that cannot decide
// them while compiling finds the mistakes here.
void xCheckSignalSetOf(xIdNode Unit, std::string &Mistakes) {
  const xSignalIdNode *Set = xSignalSetOf(Unit);
  for (int I = 0; Set != nullptr && Set[I] != nullptr; ++I)
    for (int J = 0; J < I; ++J)
      if (Set[J] == Set[I])
        Mistakes += std::string("the signal set names ") + Set[I]->Id.Name + " twice\n";
}

void xCheckItems(xIdNode Unit, const xStateDecl &Decl, const std::string &Where,
                 std::string &Mistakes) {
  const xSignalIdNode *Set = xSignalSetOf(Unit);
  for (int K = 0; K < Decl.Count; ++K) {
    const xStateItem &Item = Decl.Items[K];
    if (Item.HasSignal()) {
      if (!xInSet(Set, Item.Signal))
        Mistakes += Where + "it names " + Item.Signal->Id.Name +
                    ", which is not in the unit's signal set\n";
      for (int J = 0; J < K; ++J)
        if (Decl.Items[J].HasSignal() && Decl.Items[J].Signal == Item.Signal)
          Mistakes += Where + "it names " + Item.Signal->Id.Name + " twice\n";
    }
    if ((Item.Kind == xStateItem::Provided || Item.Kind == xStateItem::Continuous) &&
        Item.Condition == nullptr)
      Mistakes += Where + "its " + xItemWord(Item) + " has no condition\n";
  }
}

// A subtype's state list: at the place of each state of its super type the
// same state or a redefinition of it (the super type's body names its
// states by number, and the instance's list resolves them).
void xCheckSuperStates(xIdNode Unit, const xUnitView &V, std::string &Mistakes) {
  xIdNode Super = xSuperOf(Unit);
  xStateIdNode *SL = Super != nullptr ? xViewOf(Super).States : nullptr;
  if (SL == nullptr) return;
  int Count = 0;
  while (V.States[Count] != nullptr) ++Count;
  for (int I = 1; SL[I] != nullptr; ++I) {
    std::string Where = std::string("state ") + std::to_string(I) + ": ";
    if (I >= Count) {
      Mistakes += Where + "the list ends before the super type's state " + SL[I]->Id.Name + "\n";
      break;
    }
    if (V.States[I] != SL[I] && V.States[I]->SuperState != SL[I])
      Mistakes += Where + V.States[I]->Id.Name + " is neither the super type's state " +
                  SL[I]->Id.Name + " nor redefines it\n";
  }
}

void xCheckStates(xIdNode Unit, const xUnitView &V, const xUnitSymbols *T, std::string &Mistakes) {
  if (V.States == nullptr) return;
  if (V.States[0] != &xStartStateIdRec) Mistakes += "state 0 is not the start state\n";
  xCheckSuperStates(Unit, V, Mistakes);
  for (int I = 1; V.States[I] != nullptr; ++I) {
    xStateIdNode St = V.States[I];
    std::string Where = std::string("state ") + St->Id.Name + ": ";
    if (St->StateNumber != I)
      Mistakes += Where + "its number is " + std::to_string(St->StateNumber) +
                  " but it stands at position " + std::to_string(I) + " of the state list\n";
    if (St->SuperState != nullptr && St->SuperState->StateNumber != St->StateNumber)
      Mistakes += Where + "it redefines " + St->SuperState->Id.Name + ", whose number is " +
                  std::to_string(St->SuperState->StateNumber) + "\n";
    // A state of the unit, or one it inherits unchanged from a super type
    // (or, for a set of a type, the type's): its entries are in its owner's
    // body.
    xIdNode Owner = St->Id.Parent;
    bool Inherited = false;
    for (xIdNode U = xSuperOf(Unit); U != nullptr && !Inherited; U = xSuperOf(U))
      Inherited = Owner == U;
    if (Owner != Unit && !Inherited) {
      Mistakes += Where + "it belongs to another unit\n";
      continue;
    }
    if (Owner == Unit && St->Decl != nullptr) xCheckItems(Unit, *St->Decl, Where, Mistakes);
    const xUnitSymbols *OT = Owner == Unit ? T : xSymbolsOf(Owner);
    if (St->Decl == nullptr || OT == nullptr) continue;
    for (int K = 0; K < St->Decl->Count; ++K) {
      const xStateItem &Item = St->Decl->Items[K];
      if (!Item.HasEntry()) continue;
      std::string What = std::string(xItemWord(Item)) +
                         (Item.Signal != nullptr ? std::string(" ") + Item.Signal->Id.Name : "");
      int E = Item.Entry;
      if (E <= 0 || E >= OT->Count || OT->Symbols[E].Kind == xsk_NONE) {
        Mistakes +=
            Where + What + " names entry " + std::to_string(E) + ", which the body does not have\n";
      } else if (!xEntryKindFits(Item, OT->Symbols[E].Kind)) {
        Mistakes += Where + What + " names entry " + std::to_string(E) +
                    ", which the body has as " + xKindWord(OT->Symbols[E].Kind) + "\n";
      }
    }
  }
}

// The super type whose body a set of a type runs (null for every other
// unit): the set shares the type's table and counters.
xIdNode xBodySharedWith(xIdNode Unit) {
  if (Unit->EC == xProcessEC) {
    auto *P = xDesc<xPrsIdStruct>(Unit);
    if (P->Super != nullptr && P->PAD_Function != nullptr &&
        P->Super->PAD_Function == P->PAD_Function)
      return &P->Super->Id;
  } else if (Unit->EC == xServiceEC) {
    auto *S = xDesc<xSrvIdStruct>(Unit);
    if (S->Super != nullptr && S->PAD_Function != nullptr &&
        S->Super->PAD_Function == S->PAD_Function)
      return &S->Super->Id;
  }
  return nullptr;
}

std::string xPrepare(xIdNode Unit, bool HasLayerBody) {
  std::string Mistakes;
  xUnitView V = xViewOf(Unit);
  if (V.Symbols == nullptr) return Mistakes;
  if (xIdNode Type = xBodySharedWith(Unit)) {
    xUnitView TV = xViewOf(Type);
    *V.Symbols = xSymbolsOf(Type);
    *V.MaxSymbolNumber = *TV.MaxSymbolNumber;
    *V.Coverage = *TV.Coverage;
    xCheckStates(Unit, V, nullptr, Mistakes);
    return Mistakes;
  }
  xUnitSymbols *T = *V.Symbols;
  if ((T == &xUnprobed || (T == nullptr && HasLayerBody)) && xHasBody(Unit)) {
    T = xProbeBody(Unit, Mistakes);
    *V.Symbols = T;
    xClaimPlace(Unit, T);
  } else if (T == &xUnprobed) {
    T = nullptr;
    *V.Symbols = nullptr;
  }
  xCheckSignalSetOf(Unit, Mistakes);
  if (T != nullptr && *V.Coverage == nullptr) {
    *V.MaxSymbolNumber = T->Count - 1;
    *V.Coverage = static_cast<int32_t *>(xAlloc(sizeof(int32_t) * (T->Count + 1)));
  }
  xCheckStates(Unit, V, T, Mistakes);
  return Mistakes;
}

} // namespace

namespace {
void xReport(xIdNode Unit, const std::string &Mistakes) {
  if (Mistakes.empty()) return;
  fprintf(stderr, "Error in the declaration of %s %s:\n%s", xEntityString[Unit->EC], Unit->Name,
          Mistakes.c_str());
  fflush(stdout);
  exit(1);
}
} // namespace

namespace {
// The unit's table field alone (the hooks ask for it before every symbol).
xUnitSymbols **xSymbolsField(xIdNode Unit) {
  switch (Unit->EC) {
    case xProcessEC:
    case xProcessTypeEC:
      return &xDesc<xPrsIdStruct>(Unit)->Symbols;
    case xProcedureEC:
    case xOperatorEC:
      return &xDesc<xPrdIdStruct>(Unit)->Symbols;
    case xServiceEC:
    case xServiceTypeEC:
      return &xDesc<xSrvIdStruct>(Unit)->Symbols;
    default:
      return nullptr;
  }
}
} // namespace

xUnitSymbols *xSymbolsOf(xIdNode Unit) {
  xUnitSymbols **F = xSymbolsField(Unit);
  if (F == nullptr) return nullptr;
  if (*F == &xUnprobed) xPrepareUnit(Unit);
  return *F;
}

xUnitSymbols *xSymbolsOfBody(xIdNode Unit) {
  xUnitView V = xViewOf(Unit);
  if (V.Symbols == nullptr) return nullptr;
  if (*V.Symbols == &xUnprobed || *V.Symbols == nullptr) xReport(Unit, xPrepare(Unit, true));
  return *V.Symbols;
}

void xSetSymbols(xIdNode Unit, xUnitSymbols *Table) {
  xUnitView V = xViewOf(Unit);
  if (V.Symbols != nullptr) *V.Symbols = Table;
}

std::string xCheckUnit(xIdNode Unit) {
  std::string Mistakes = xPrepare(Unit, false);
  for (xIdNode C = Unit->First; C != nullptr; C = C->Suc) Mistakes += xCheckField(C);
  return Mistakes;
}

std::string xCheckField(xIdNode Node) {
  switch (Node->EC) {
    case xVariableEC:
    case xFormalParameterEC:
    case xSignalParameterEC:
    case xSynthesizedVariableEC:
      break;
    default:
      return "";
  }
  auto *V = xDesc<xVarIdStruct>(Node);
  if (V->FieldSize == 0 || V->TypeNode == nullptr) return "";
  size_t Want = V->IsAddress ? sizeof(void *) : V->TypeNode->SortSize;
  if (Want == V->FieldSize) return "";
  return std::string(xEntityString[Node->EC]) + " " + Node->Name + ": its field has " +
         std::to_string(V->FieldSize) + " bytes, its sort " + V->TypeNode->Id.Name + " " +
         std::to_string(Want) + "\n";
}

void xPrepareField(xIdNode Node) {
  std::string Mistake = xCheckField(Node);
  if (Mistake.empty()) return;
  xIdNode Owner = Node->Parent;
  fprintf(stderr, "Error in the declaration of %s %s:\n%s",
          Owner != nullptr ? xEntityString[Owner->EC] : "", Owner != nullptr ? Owner->Name : "",
          Mistake.c_str());
  fflush(stdout);
  exit(1);
}

void xPrepareUnit(xIdNode Unit) { xReport(Unit, xPrepare(Unit, false)); }
