// The symbol table, the channel paths and the coverage table: printouts
// that walk the symbol tree, and the counters of transitions and inputs that
// the run keeps in the descriptors.
#include "monitor/symtab.h"

#include "kernel/krnio.h"
#include "kernel/krnpred.h"
#include "kernel/layer/body.h"
#include "monitor/cmdhooks.h"
#include "monitor/monitor.h"
#include "kernel/notation/scanner.h"
#include "monitor/trace.h"
#include "kernel/notation/valnot.h"

namespace {

// Walks the symbol tree through First and Suc to print the symbol table, the channel paths and the
// coverage report, and maintains the counters behind that report. The counters stay in the
// descriptors, and xCovUnit gives processes, services and procedures one common view of them.
// xCountTransition raises them, xAddAllCovearageInfo sums them and xClearCoverage sets them to
// zero. The report takes two passes over the tree: the first puts the overall sums in xMonD at the
// system node and then prints each unit's share of them, the second lists single inputs and
// symbols.
xIdNode xRoot() { return xSymbolRoot(); }

// These three classes share xChannelIdStruct, so a true result also permits reading the node as
// one.
bool xIsConnection(xIdNode N) {
  return N->EC == xChannelEC || N->EC == xSignalrouteEC || N->EC == xGateEC;
}

// The first record of a channel, route or gate pair is followed by the
// record of the opposite direction.
bool xIsSecondOfPair(xIdNode N) {
  // In a pair A, A' the successor of A is its own Reverse, so A is the first. The successor of A'
  // is something else, which marks it as the second.
  return xIsConnection(N) && N->Suc != xNode(xDesc<xChannelIdStruct>(N)->Reverse);
}

// Takes any descriptor, because the name is read through the xIdStruct it begins with. A missing
// node or name gives an empty text that can go straight to a %s.
const char *xNameOf(const void *Node) {
  if (Node == nullptr) return "";
  const char *Name = static_cast<const xIdStruct *>(Node)->Name;
  return Name != nullptr ? Name : "";
}

// What the coverage walks need of a process, service or procedure.
struct xCovUnit {
  // With -1, a loop up to and including MaxSymbol does not run, and MaxSymbol + 1 gives zero
  // symbols.
  int MaxSymbol = -1;
  // Points at the counters in the descriptor, so writing through a copy of this struct changes the
  // real counts.
  int32_t *Symbols = nullptr;
  xStateIdNode *States = nullptr;
  xSignalIdNode *Signals = nullptr;
  // Also the index of the counter for continuous signals: with 3 signals, counters 0 to 2 belong
  // to them and counter 3 to continuous signals.
  int SignalCount = 0;
  int32_t *Starts = nullptr; // start transitions (processes and services)
};

bool xIsProcess(xIdNode N) { return N->EC == xProcessEC || N->EC == xProcessTypeEC; }
bool xIsService(xIdNode N) { return N->EC == xServiceEC || N->EC == xServiceTypeEC; }
bool xIsProcedure(xIdNode N) { return N->EC == xProcedureEC || N->EC == xOperatorEC; }

// A node of any other class gets the default values, which the loops and xCounter treat as having
// nothing to count. Procedures have no start counter; their symbol 0 serves instead.
xCovUnit xCovUnitOf(xIdNode N) {
  xCovUnit U;
  if (xIsProcess(N)) {
    auto *D = xDesc<xPrsIdStruct>(N);
    U = {D->MaxSymbolNumber, D->CoverageArray,   D->StateList,
         D->SignalSet,       D->SignalSetLength, &D->NoOfStartTransitions};
  } else if (xIsService(N)) {
    auto *D = xDesc<xSrvIdStruct>(N);
    U = {D->MaxSymbolNumber, D->CoverageArray,   D->StateList,
         D->SignalSet,       D->SignalSetLength, &D->NoOfStartTransitions};
  } else if (xIsProcedure(N)) {
    auto *D = xDesc<xPrdIdStruct>(N);
    U = {D->MaxSymbolNumber, D->CoverageArray,   D->StateList,
         D->SignalSet,       D->SignalSetLength, nullptr};
  }
  return U;
}

// A unit without a counter array reads as zero everywhere.
long xCounter(const int32_t *Counters, int I) { return Counters != nullptr ? Counters[I] : 0; }

void xZero(int32_t *Counters, int N) {
  for (int I = 0; Counters != nullptr && I < N; ++I) Counters[I] = 0;
}

// The first entry of the state table tells whether the unit has a start transition of its own or
// must rely on a super type.
bool xHasStartState(const xCovUnit &U) {
  return U.States != nullptr && U.States[0] != nullptr && U.States[0]->StateNumber == START_STATE;
}

// The process (or service) that encloses a node, or null.
xIdNode xEnclosingProcess(xIdNode N) {
  // The search begins at the parent, so a process or service never gets itself as the answer.
  for (xIdNode P = N->Parent; P != nullptr; P = P->Parent)
    if (xIsProcess(P) || xIsService(P)) return P;
  return nullptr;
}

// A process or service that keeps counts of its own: a type, or one made
// without a type.
bool xKeepsCounts(xIdNode N) {
  if (N->EC == xProcessTypeEC || N->EC == xServiceTypeEC) return true;
  if (N->EC == xProcessEC) return xDesc<xPrsIdStruct>(N)->Super == nullptr;
  if (N->EC == xServiceEC) return xDesc<xSrvIdStruct>(N)->Super == nullptr;
  return false;
}

// SrvList ends with a null entry, so a list whose first entry is null means no services.
bool xMadeOfServices(xIdNode N) {
  if (!xIsProcess(N)) return false;
  xIdNode *List = xDesc<xPrsIdStruct>(N)->SrvList;
  return List != nullptr && List[0] != nullptr;
}

// Replaces an empty reference by a space, and passes the symbol's kind on to the caller.
const char *xRefText(xIdNode Unit, int Symbol, int *Kind) {
  const char *R = xSymbolRefOf(Unit, Symbol, Kind);
  return *R == '\0' ? " " : R;
}

} // namespace

// Tells which symbols stay out of sums and listings. The range tests also protect xSymbolTypeStr,
// which has entries 0 to 28 and is indexed by kinds that got past this test.
bool xSymbolKindExcluded(int Kind) {
  return Kind < 0 || Kind > 28 || Kind == 6 || Kind == 17 || Kind == 19 || Kind >= 24;
}

// ---------------------------------------------------------------------------
// Symbol table.

static const char *xSortKindLine(xSortIdNode Sort) {
  // The cast allows plain numbers as cases beside the named kinds. A null result means that the
  // line needs more than the name, and xPrintSort then builds it.
  switch (static_cast<int>(Sort->SortType)) {
    case 0:
      return "Sort %s xPredef\n";
    case 1:
      return "Sort %s xUserdef\n";
    case xEnum:
      return "Sort %s xEnum\n";
    case xStruct:
      return "Sort %s xStruct\n";
    case xChoice:
      return "Sort %s xChoice\n";
    case xUnion:
      return "Sort %s xUnion\n";
    case 15:
      return "Sort %s xUnionC\n";
    default:
      return nullptr;
  }
}

// A syntype's bound in its father sort's notation.
static const char *xBoundText(long Bound, xSortIdNode Father) {
  // xWriteSort reads the value through a pointer, so the long must first be converted to a
  // variable of the father sort's own type. Every father sort with the size of a character is
  // written as one.
  if (Father->SortSize == sizeof(SDL_Character)) {
    SDL_Character C = static_cast<SDL_Character>(Bound);
    return xWriteSort(&C, Father);
  }
  if (Father == &xSrtR_SDL_Real) {
    SDL_Real R = static_cast<SDL_Real>(Bound);
    return xWriteSort(&R, Father);
  }
  // All remaining father sorts are written from an integer variable.
  SDL_Integer I = static_cast<SDL_Integer>(Bound);
  return xWriteSort(&I, Father);
}

static void xPrintSort(xSortIdNode Sort) {
  const char *Name = Sort->Id.Name;
  if (const char *Line = xSortKindLine(Sort)) {
    xPrintf(Line, Name);
    return;
  }
  xSortIdNode Comp = Sort->CompOrFatherSort;
  // The component or father sort ends the line when there is one.
  auto Tail = [Comp](const char *Format) {
    // Formats given to Tail end the line themselves, so a line break of its own is needed only
    // when there is no sort to name.
    if (Comp != nullptr)
      xPrintf(Format, xNameOf(Comp));
    else
      xPrintString("\n");
  };
  switch (static_cast<int>(Sort->SortType)) {
    case xArray:
    case xGArray:
    case xCArray:
      xPrintf("Sort %s Array", Name);
      // The parenthesis opened here is closed by the text from Tail: index sort Integer and
      // component sort Real give "Array (Integer, Real)".
      if (Sort->IndexSort != nullptr) xPrintf(" (%s,", xNameOf(Sort->IndexSort));
      Tail(" %s)\n");
      return;
    case xString:
      xPrintf("Sort %s String", Name);
      Tail(" (%s, ...)\n");
      return;
    case xPowerSet:
    case 10:
      xPrintf("Sort %s PowerSet", Name);
      Tail(" (%s)\n");
      return;
    case xInherits:
      xPrintf("Sort %s xInherits", Name);
      Tail(" FatherSort: %s\n");
      return;
    case xSyntype:
      xPrintf("Sort %s Syntype", Name);
      if (Comp != nullptr)
        xPrintf(" = %s", xNameOf(Comp));
      else
        xPrintString(" FatherSort: 0");
      // Two zero bounds are taken as no range. Bounds 0 and 5 are printed as "0:5", because one of
      // them differs from zero.
      if (Comp != nullptr && (Sort->LowValueInSubrange != 0 || Sort->HighValueInSubrange != 0)) {
        xPrintf(" %s:", xBoundText(Sort->LowValueInSubrange, Comp));
        xPrintf("%s\n", xBoundText(Sort->HighValueInSubrange, Comp));
      } else {
        xPrintString("\n");
      }
      return;
    default:
      xPrintf("Sort %s\n", Name);
      return;
  }
}

static bool xParentSortIs(xIdNode N, bool (*Kind)(xSortKind)) {
  // The parent must be known to be a sort before it is read as one.
  return N->Parent != nullptr && N->Parent->EC == xSortEC &&
         Kind(xDesc<xSortIdStruct>(N->Parent)->SortType);
}

// One node's line of the symbol table.
static void xPrintSymbolLine(xIdNode N) {
  const char *Name = xNameOf(N);
  switch (N->EC) {
    case xStateEC:
      // States with number -1 print nothing. xSymbolTable uses the same test to leave out their
      // indentation, so the two must be changed together.
      if (xDesc<xStateIdStruct>(N)->StateNumber != -1) xPrintf("State %s\n", Name);
      return;
    case xTimerEC:
      xPrintf("Timer %s\n", Name);
      return;
    case xFormalParameterEC:
      xPrintf("FPAR %s %s\n", Name, xNameOf(xDesc<xVarIdStruct>(N)->TypeNode));
      return;
    case xLiteralEC:
      xPrintf("Literal %s\n", Name);
      return;
    case xVariableEC: {
      // A variable directly below a struct, choice or union sort is a field of that sort; anywhere
      // else it is a declared variable.
      bool Component = xParentSortIs(N, [](xSortKind K) {
        return K == xStruct || K == xChoice || K == xUnion || static_cast<int>(K) == 15;
      });
      xPrintf(Component ? "Component %s %s\n" : "DCL %s %s\n", Name,
              xNameOf(xDesc<xVarIdStruct>(N)->TypeNode));
      return;
    }
    case xSynthesizedVariableEC: {
      bool Component = xParentSortIs(N, [](xSortKind K) { return K == xStruct; });
      xPrintf(Component ? "Synt component %s %s\n" : "Synt variable %s %s\n", Name,
              xNameOf(xDesc<xVarIdStruct>(N)->TypeNode));
      return;
    }
    case xSubstructureEC:
      xPrintf("Substructure %s\n", Name);
      return;
    case xProcedureEC:
      xPrintf("Procedure %s\n", Name);
      return;
    case xOperatorEC:
      xPrintf("Operator %s\n", Name);
      return;
    case xPackageEC:
      xPrintf("Package %s\n", Name);
      return;
    case xProcessEC:
    case xProcessTypeEC:
    case xServiceEC:
    case xServiceTypeEC:
    case xBlockEC:
    case xBlockTypeEC:
    case xSystemTypeEC: {
      // Holds both wordings for a class, one for a node alone and one for a node with a type or
      // super type.
      struct Words {
        const char *Plain, *WithSuper;
      };
      static const Words Process{"Process %s\n", "Process %s instance of %s\n"},
          ProcessType{"Process type %s\n", "Process type %s inherits %s\n"},
          Service{"Service %s\n", "Service %s instance of %s\n"},
          ServiceType{"Service type %s\n", "Service type %s inherits %s\n"},
          Block{"Block %s\n", "Block %s instance of %s\n"},
          BlockType{"Block type %s\n", "Block type %s inherits %s\n"},
          SystemType{"System type %s\n", "System type %s\n"};
      // The case labels admit seven classes, so whatever is left at the end of the chain is a
      // system type.
      const Words &W = N->EC == xProcessEC       ? Process
                       : N->EC == xProcessTypeEC ? ProcessType
                       : N->EC == xServiceEC     ? Service
                       : N->EC == xServiceTypeEC ? ServiceType
                       : N->EC == xBlockEC       ? Block
                       : N->EC == xBlockTypeEC   ? BlockType
                                                 : SystemType;
      // Super types are not looked up for a system type, which is therefore always printed in its
      // plain form.
      xIdNode Super = N->EC == xSystemTypeEC ? nullptr : xSuperOf(N);
      if (Super != nullptr)
        xPrintf(W.WithSuper, Name, xNameOf(Super));
      else
        xPrintf(W.Plain, Name);
      return;
    }
    case xSignalEC:
    case xRPCSignalEC:
      xPrintf("Signal %s\n", Name);
      return;
    // Prints nothing, which agrees with the Silent test in xSymbolTable.
    case xStartupSignalEC:
      return;
    case xSignalParameterEC:
      xPrintf("SignalParameter (%s)\n", xNameOf(xDesc<xVarIdStruct>(N)->TypeNode));
      return;
    case xSortEC:
      xPrintSort(xDesc<xSortIdStruct>(N));
      return;
    case xSyntypeEC:
      xPrintf("xSyntypeEC - %s\n", Name);
      return;
    case xSystemEC:
      // The root can have the system class as well, and must not appear as a second system.
      if (N != xRoot()) xPrintf("System %s\n", Name);
      return;
    case xChannelEC:
      xPrintf("Channel %s\n", Name);
      return;
    case xSignalrouteEC:
      xPrintf("Signalroute %s\n", Name);
      return;
    case xGateEC:
      xPrintf("Gate %s\n", Name);
      return;
    case xRemoteVariableEC:
      xPrintf("Remote variable %s\n", Name);
      return;
    case xRemoteProcedureEC:
      xPrintf("Remote procedure %s\n", Name);
      return;
    default:
      xPrintString("QUE?\n");
      return;
  }
}

// Prints Node and its later siblings, each followed by its children one level deeper.
void xSymbolTable(xIdNode Node, int Depth) {
  for (xIdNode N = Node; N != nullptr; N = N->Suc) {
    // A node without a line must not be indented either, or its blanks would end up in front of
    // the next line. Its children are still visited.
    bool Silent = N->EC == xStartupSignalEC ||
                  (N->EC == xStateEC && xDesc<xStateIdStruct>(N)->StateNumber == -1);
    // Prints one blank padded to the width, so depth 3 gives 6 blanks. Depth 0 is excluded because
    // a width of 0 would still print one.
    if (Depth > 0 && !Silent) xPrintf("%*c", 2 * Depth, ' ');
    xPrintSymbolLine(N);
    xSymbolTable(N->First, Depth + 1);
    // The record of the opposite direction is the same channel.
    if (xIsConnection(N) && N->Suc == xNode(xDesc<xChannelIdStruct>(N)->Reverse)) N = N->Suc;
  }
}

// ---------------------------------------------------------------------------
// Channel paths.

void xPrintChannelLevel(xIdNode Node, int Depth) {
  // Begins a new line and leaves it open, so that the caller can add connections and signals to
  // it.
  xPrintf("\n%d ", Depth);
  if (Depth > 0) xPrintf("%*c", 2 * Depth, ' ');
  xPrintString(xNameOf(Node));
  // The apostrophe tells the two directions of a connection apart, as in C and C'.
  if (xIsSecondOfPair(Node)) xPrintString("'");
  switch (Node->EC) {
    case xProcessEC:
    case xProcessTypeEC:
      xPrintString(" Process");
      break;
    case xServiceEC:
    case xServiceTypeEC:
      xPrintString(" Service");
      break;
    case xSystemEC:
      xPrintString(" System");
      break;
    case xBlockEC:
      xPrintString(" Block");
      break;
    case xChannelEC:
      xPrintString(" Channel");
      break;
    case xSignalrouteEC:
      xPrintString(" Signalroute");
      break;
    case xGateEC:
      xPrintString(" Gate");
      break;
    default:
      break;
  }
}

// The entries of a connection list, and a list of signals.
static void xPrintConnections(xIdNode *List) {
  // The list ends with a null entry; a missing list prints nothing.
  for (int I = 0; List != nullptr && List[I] != nullptr; ++I) {
    xIdNode E = List[I];
    // A gate is printed together with the node it belongs to, as in B:G.
    if (E->EC == xGateEC)
      xPrintf(" %s:%s", xNameOf(E->Parent), xNameOf(E));
    else
      xPrintf(" %s", xNameOf(E));
    if (xIsSecondOfPair(E)) xPrintString("'");
  }
}

static void xPrintSignals(const char *Heading, xSignalIdNode *Signals) {
  xPrintString(Heading);
  for (int I = 0; Signals != nullptr && Signals[I] != nullptr; ++I)
    xPrintf(" %s", xNameOf(Signals[I]));
}

// Prints the node if it takes part in the paths, and then everything below it. Other classes get
// no line but still add a level, so the printed depths can skip numbers.
void xPrintChannel(xIdNode Node, int Depth) {
  if (Node->EC == xSystemEC && Node != xRoot()) {
    xPrintChannelLevel(Node, Depth);
  } else if (Node->EC == xBlockEC) {
    xPrintChannelLevel(Node, Depth);
  } else if (xIsProcess(Node) || xIsService(Node)) {
    xPrintChannelLevel(Node, Depth);
    xPrintString(" :");
    bool Process = xIsProcess(Node);
    // Processes and services keep these members in different descriptor types, so the class must
    // choose the type here and again for the signal set.
    xPrintConnections(Process ? xDesc<xPrsIdStruct>(Node)->ToId : xDesc<xSrvIdStruct>(Node)->ToId);
    xPrintSignals("   SIGNALSET :", Process ? xDesc<xPrsIdStruct>(Node)->SignalSet
                                            : xDesc<xSrvIdStruct>(Node)->SignalSet);
  } else if (xIsConnection(Node)) {
    xPrintChannelLevel(Node, Depth);
    xPrintString(" :");
    xPrintConnections(xDesc<xChannelIdStruct>(Node)->ToId);
    xPrintSignals("   WITH :", xDesc<xChannelIdStruct>(Node)->SignalSet);
  }
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc) xPrintChannel(C, Depth + 1);
}

void xPrintPaths() {
  // The root prints no line of its own; starting at -1 gives its children depth 0.
  xPrintChannel(xRoot(), -1);
  xPrintString("\n");
}

// ---------------------------------------------------------------------------
// Coverage counting.

// The state table and the signal list of a unit node.
static xStateIdNode *xStatesOf(xIdNode Unit) { return xCovUnitOf(Unit).States; }

// The type whose start transition counts: the unit itself when it has no
// super type, else the first super type whose state table begins with the
// start state.
static int32_t *xStartCounter(xIdNode Unit) {
  // Returns a pointer to the counter for the caller to raise. Null means that no super type has a
  // start transition, and nothing is counted.
  if (xSuperOf(Unit) == nullptr) return xCovUnitOf(Unit).Starts;
  for (xIdNode T = xSuperOf(Unit); T != nullptr; T = xSuperOf(T))
    if (xHasStartState(xCovUnitOf(T))) return xCovUnitOf(T).Starts;
  return nullptr;
}

// Counts the transition that the current signal of P triggers. It does nothing without a signal,
// or when xCountOwnTransition returns true.
void xCountTransition(xPrsNode P) {
  xSignalNode S = P->Signal;
  if (S == nullptr || xCountOwnTransition(P)) return;
  xPrdNode Frame = xInnermostPrd(P);
  xSrvNode Srv = P->ActiveSrv;
  // Takes the state of the innermost level: procedure, then service, then process.
  int State = Frame != nullptr ? Frame->State : Srv != nullptr ? Srv->State : P->State;
  if (State == START_STATE) {
    // The start of a procedure has no counter here; the report takes it from the counter of the
    // procedure's symbol 0.
    if (Frame != nullptr) return;
    int32_t *Count = nullptr;
    if (Srv != nullptr)
      Count = xStartCounter(xNode(Srv->NameNode));
    else if (P->SrvList == nullptr)
      Count = xStartCounter(xNode(P->NameNode));
    // The count stays null for a process that has a service list but no active service.
    if (Count != nullptr) ++*Count;
    return;
  }
  // The declared unit owns the state table that State indexes, while the running unit is the type
  // whose body executes. With inheritance they can differ.
  xIdNode Declared = Frame != nullptr ? xNode(Frame->NameNode)
                     : Srv != nullptr ? xNode(Srv->NameNode)
                                      : xNode(P->NameNode);
  xIdNode Running = xRunningUnitOf(P);
  xStateIdNode St = xGetState(P, Frame, xStatesOf(Declared), State);
  // Takes one SuperState step for each type between the declared and the running one. If C
  // inherits B and B inherits A, a body running in A takes two steps, so that the count goes to
  // A's state.
  for (xIdNode U = Declared; U != nullptr && U != Running && St != nullptr; U = xSuperOf(U))
    St = St->SuperState;
  if (St == nullptr || St->CoverageArray == nullptr) return;
  xCovUnit U = xCovUnitOf(Running);
  if (S->NameNode == &xContSigIdRec) {
    // The counter behind those of the signals is reserved for continuous signals.
    St->CoverageArray[U.SignalCount]++;
    return;
  }
  int I = xSignalIndex(S->NameNode, U.Signals);
  // A signal outside the set must not be counted, since index SignalCount would add to the
  // continuous signals.
  if (I < U.SignalCount) St->CoverageArray[I]++;
}

// ---------------------------------------------------------------------------
// Coverage sums, clearing and statistics.

static long xSymbolSum(xIdNode Unit, const xCovUnit &U) {
  long Sum = 0;
  for (int S = 0; S <= U.MaxSymbol; ++S) {
    int Kind;
    // Called only for the kind; the reference text is not used.
    xSymbolRefOf(Unit, S, &Kind);
    if (!xSymbolKindExcluded(Kind)) Sum += xCounter(U.Symbols, S);
  }
  return Sum;
}

// Chooses the children that the sum descends into. A process or service based on a type is left
// out because the counts are kept in the type, and the environment process is left out altogether.
// States are handled by the caller.
static bool xSummedChild(xIdNode C) {
  switch (C->EC) {
    case xSystemEC:
    case xSystemTypeEC:
    case xPackageEC:
    case xBlockEC:
    case xBlockTypeEC:
    case xSubstructureEC:
    case xProcessTypeEC:
    case xServiceTypeEC:
    case xProcedureEC:
    case xOperatorEC:
      return true;
    case xProcessEC:
    case xServiceEC:
      return xKeepsCounts(C) && C != xNode(xSysD.EnvProcess);
    default:
      return false;
  }
}

// Adds to the caller's totals without clearing them, so both must be set to zero before the first
// call.
void xAddAllCovearageInfo(xIdNode Node, long *Transitions, long *Symbols) {
  if (xIsProcess(Node) || xIsService(Node)) {
    xCovUnit U = xCovUnitOf(Node);
    *Symbols += xSymbolSum(Node, U);
    *Transitions += xCounter(U.Starts, 0);
  } else if (Node->EC == xProcedureEC) {
    *Symbols += xSymbolSum(Node, xCovUnitOf(Node));
  }
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc) {
    if (C->EC == xStateEC) {
      // The counters of a state follow the signal list of the enclosing process or service, even
      // when the state belongs to a procedure.
      xIdNode Owner = xEnclosingProcess(C);
      auto *St = xDesc<xStateIdStruct>(C);
      // Without an enclosing unit the length of the counter array is unknown, so the state is
      // skipped.
      if (Owner == nullptr) continue;
      int Count = xCovUnitOf(Owner).SignalCount;
      // Runs up to and including Count to take in the continuous signals.
      for (int I = 0; I <= Count; ++I) *Transitions += xCounter(St->CoverageArray, I);
    } else if (xSummedChild(C)) {
      xAddAllCovearageInfo(C, Transitions, Symbols);
    }
  }
}

// The input counters of the states below a unit: the owner's signals and one
// for continuous signals.
static void xClearStates(xIdNode Unit, int SignalCount) {
  for (xIdNode C = Unit->First; C != nullptr; C = C->Suc)
    if (C->EC == xStateEC) xZero(xDesc<xStateIdStruct>(C)->CoverageArray, SignalCount + 1);
}

void xClearCoverage(xIdNode Node) {
  // Clears the stored totals along with the counters. Profile prints no percentage while they are
  // zero.
  if (Node->EC == xSystemEC) {
    xMonD.ProfileTransitions = 0;
    xMonD.ProfileSymbols = 0;
  } else if (xIsProcess(Node) || xIsService(Node)) {
    xCovUnit U = xCovUnitOf(Node);
    if (U.Starts != nullptr) *U.Starts = 0;
    if (U.MaxSymbol > 0) xZero(U.Symbols, U.MaxSymbol + 1);
    xClearStates(Node, U.SignalCount);
  } else if (Node->EC == xProcedureEC) {
    xCovUnit U = xCovUnitOf(Node);
    if (U.MaxSymbol > 0) xZero(U.Symbols, U.MaxSymbol + 1);
    xIdNode Owner = xEnclosingProcess(Node);
    if (Owner != nullptr && xIsProcess(Owner)) xClearStates(Node, xCovUnitOf(Owner).SignalCount);
  }
  // Goes through all children, so one call at the root reaches the whole tree.
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc) xClearCoverage(C);
}

// Adds to both totals: Symbols gets the number of symbols, Covered those that ran at least once.
// The environment process is skipped with everything below it.
void xCoverageStatistics(xIdNode Node, long *Covered, long *Symbols) {
  if (Node == xNode(xSysD.EnvProcess)) return;
  if (xIsProcess(Node) || xIsService(Node) || Node->EC == xProcedureEC) {
    xCovUnit U = xCovUnitOf(Node);
    // A highest number of 4 means 5 symbols, and a unit without symbols has -1 and adds none.
    int Count = U.MaxSymbol + 1; // symbols 0 to the highest number
    *Symbols += Count;
    for (int S = 0; S < Count; ++S)
      if (xCounter(U.Symbols, S) > 0) ++*Covered;
  }
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc) xCoverageStatistics(C, Covered, Symbols);
}

// ---------------------------------------------------------------------------
// The coverage table.

namespace {

// Writes the lines of a single node and does not descend; xPrintCoverageArray makes a writer for
// each node it visits. Depth is printed as a number in front of each heading.
struct xCoverageWriter {
  FILE *F;
  int Depth;

  // The start symbol is symbol 0 of the unit.
  void Start(long Count, xIdNode Unit) {
    int Kind;
    fprintf(F, "    %ld : Start  %s\n", Count, xRefText(Unit, 0, &Kind));
  }

  // The inputs of the states below Owner, from the signal list of the
  // process or service that receives them.
  void Inputs(xIdNode Owner, xIdNode Unit, xSignalIdNode *Signals, int Count) {
    for (xIdNode C = Owner->First; C != nullptr; C = C->Suc) {
      if (C->EC != xStateEC) continue;
      auto *St = xDesc<xStateIdStruct>(C);
      // The array holds one action code for each signal of the receiving unit, in the order of
      // Signals. A state without it has no signal inputs to list.
      for (int J = 0; J < Count && St->SignalHandlArray != nullptr; ++J) {
        unsigned char Code = St->SignalHandlArray[J];
        // Only these three actions lead to an input line; signals that the state treats otherwise
        // are left out.
        if (Code != xActionInput && Code != xActionPriority && Code != xActionEnabling) continue;
        int Symbol = St->InputRef != nullptr ? xSymbolOfRestart(St->InputRef[J]) : 0;
        int Kind;
        fprintf(F, "    %ld : ", xCounter(St->CoverageArray, J));
        fprintf(F, "%s  %s  %s\n", xNameOf(St), xNameOf(Signals[J]), xRefText(Unit, Symbol, &Kind));
      }
      if (St->ContSig != nullptr) {
        // Index Count is the place behind the last signal, where xCountTransition counts
        // continuous signals.
        fprintf(F, "    %ld : ", xCounter(St->CoverageArray, Count));
        fprintf(F, "%s  Continuous signal\n", xNameOf(St));
      }
    }
  }

  void Symbols(xIdNode Unit, const xCovUnit &U) {
    fputs("    --------------------\n", F);
    // Symbol 0 is the start symbol and is listed only if the unit has a start transition of its
    // own.
    for (int S = xHasStartState(U) ? 0 : 1; S <= U.MaxSymbol; ++S) {
      int Kind;
      const char *Ref = xRefText(Unit, S, &Kind);
      // Has to come before the line below, which uses Kind as an index into xSymbolTypeStr.
      if (xSymbolKindExcluded(Kind)) continue;
      fprintf(F, "    %ld %s : %s\n", xCounter(U.Symbols, S), xSymbolTypeStr[Kind], Ref);
    }
  }

  // Whole must not be zero, which both callers test first. The division cuts off the fraction, so
  // 2 of 3 gives 66.
  long Percent(long Part, long Whole) { return Part * 100 / Whole; }

  void Profile(long T, long S) {
    fprintf(F, "Transitions = %ld", T);
    if (xMonD.ProfileTransitions > 0) fprintf(F, " (%ld%%)", Percent(T, xMonD.ProfileTransitions));
    fprintf(F, ", Symbols = %ld", S);
    if (xMonD.ProfileSymbols > 0) fprintf(F, " (%ld%%)", Percent(S, xMonD.ProfileSymbols));
  }

  // Part 1 writes a summary line with totals, and any other part the detailed list of inputs and
  // symbols.
  void ProcessOrService(xIdNode N, int Part) {
    bool Process = xIsProcess(N);
    bool Type = N->EC == xProcessTypeEC || N->EC == xServiceTypeEC;
    const char *Word =
        Process ? (Type ? "Process type" : "Process") : (Type ? "Service type" : "Service");
    xCovUnit U = xCovUnitOf(N);
    if (Part == 1) {
      long T = 0, S = 0;
      if (Process) {
        fprintf(F, "\n%d  %s %s : ", Depth, Word, xNameOf(N));
        // A process made of services shows only its queue length, as the services have summary
        // lines of their own.
        if (!xMadeOfServices(N)) {
          xAddAllCovearageInfo(N, &T, &S);
          Profile(T, S);
          fputs(", ", F);
        }
        fprintf(F, "MaxQ = %ld\n", static_cast<long>(xDesc<xPrsIdStruct>(N)->MaxQueueLength));
      } else {
        xAddAllCovearageInfo(N, &T, &S);
        fprintf(F, "\n%d  %s %s : ", Depth, Word, xNameOf(N));
        Profile(T, S);
        fputs("\n", F);
      }
      return;
    }
    fprintf(F, "\n%d  %s %s\n", Depth, Word, xNameOf(N));
    // Transitions and symbols are listed with the services, so the heading is enough here.
    if (xMadeOfServices(N)) return;
    if (xHasStartState(U)) Start(xCounter(U.Starts, 0), N);
    Inputs(N, N, U.Signals, U.SignalCount);
    Symbols(N, U);
  }

  void Procedure(xIdNode N) {
    bool Operator = N->EC == xOperatorEC;
    fprintf(F, Operator ? "\n%d  Operator %s\n" : "\n%d  Procedure %s\n", Depth, xNameOf(N));
    xCovUnit U = xCovUnitOf(N);
    xIdNode Owner = xEnclosingProcess(N);
    bool InProcess = Owner != nullptr && xIsProcess(Owner);
    // The start count comes from the counter of symbol 0, because procedures and operators have no
    // separate start counter.
    if (Operator || InProcess) Start(xCounter(U.Symbols, 0), N);
    if (!Operator && InProcess) {
      // A procedure receives the signals of its process, so the process supplies the signal list
      // and its length.
      xCovUnit O = xCovUnitOf(Owner);
      Inputs(N, N, O.Signals, O.SignalCount);
    }
    Symbols(N, U);
  }

  void Node(xIdNode N, int Part) {
    if (N == xRoot()) return;
    switch (N->EC) {
      case xSystemEC:
        if (Part == 1) {
          fputs("******************* PROFILING INFORMATION ******************\n", F);
          // The sum adds to its arguments, so the old totals must go first. A parent is visited
          // before its children, hence the new totals are ready when the units below the system
          // print their percentages.
          xMonD.ProfileTransitions = 0;
          xMonD.ProfileSymbols = 0;
          // Summing from the root, and not from the system, takes in packages beside it.
          xAddAllCovearageInfo(xRoot(), &xMonD.ProfileTransitions, &xMonD.ProfileSymbols);
          fprintf(F, "\n%d  System %s : Transitions = %ld", Depth, xNameOf(N),
                  xMonD.ProfileTransitions);
          fprintf(F, ", Symbols = %ld\n", xMonD.ProfileSymbols);
        } else {
          fputs("\n\n****************** COVERAGE TABLE DETAILS ******************\n", F);
          fprintf(F, "\n%d  System %s\n", Depth, xNameOf(N));
        }
        return;
      case xSystemTypeEC:
        fprintf(F, "\n%d  System type %s\n", Depth, xNameOf(N));
        return;
      case xPackageEC:
        fprintf(F, "\n%d  Package %s\n", Depth, xNameOf(N));
        return;
      case xBlockEC:
        fprintf(F, "\n%d  Block %s\n", Depth, xNameOf(N));
        return;
      case xBlockTypeEC:
        fprintf(F, "\n%d  Block type %s\n", Depth, xNameOf(N));
        return;
      case xSubstructureEC:
        fprintf(F, "\n%d  Substructure %s\n", Depth, xNameOf(N));
        return;
      case xSortEC:
        if (Part != 2) return;
        // A sort gets a heading only if it has an operator, and the return after the first one
        // found keeps it to a single heading.
        for (xIdNode C = N->First; C != nullptr; C = C->Suc) {
          if (C->EC != xOperatorEC) continue;
          fprintf(F, "\n%d  Sort %s\n", Depth, xNameOf(N));
          return;
        }
        return;
      case xProcedureEC:
      case xOperatorEC:
        if (Part == 2) Procedure(N);
        return;
      default:
        // Processes and services based on a type are skipped, since their counts appear under the
        // type.
        if ((xIsProcess(N) || xIsService(N)) && xKeepsCounts(N)) ProcessOrService(N, Part);
        return;
    }
  }
};

} // namespace

void xPrintCoverageArray(xIdNode Node, int Depth, int Part, FILE *File) {
  xCoverageWriter{File, Depth}.Node(Node, Part);
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc) {
    // The environment process and the predefined package are left out with everything below them.
    if (C == xNode(xSysD.EnvProcess) || C == xNode(&yPacR_Predefined)) continue;
    xPrintCoverageArray(C, Depth + 1, Part, File);
  }
}

void xPrintCoverageTable() {
  FILE *File;
  char Name[xTokenBufferSize];
  // Without an open file nothing is written. Name receives the file name for the message at the
  // end.
  if (!xGetAndOpenFile(&File, 0, Name, "cov")) return;
  // The root prints nothing but counts as depth 1, so its children are shown with depth 2.
  xPrintCoverageArray(xRoot(), 1, 1, File);
  xPrintCoverageArray(xRoot(), 1, 2, File);
  // A table that could not be written whole is not reported as printed.
  if (!xCloseMonitorFile(&File)) {
    xPrintString("Error closing Test coverage file\n");
    return;
  }
  xPrintf("Test coverage table printed on file %s\n", Name);
}

void xClearCoverageTable() {
  xClearCoverage(xRoot());
  xPrintString("Coverage table cleared\n");
}
