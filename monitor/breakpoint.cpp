// Breakpoints: on a symbol, on a pattern of transitions, on a pattern of
// outputs, and on the change of a variable's value text. Each may carry a
// monitor command that runs as soon as it fires.
#include <cstdlib>
#include <cstring>

#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnpid.h"
#include "kernel/krnsdl.h"
#include "monitor/cmdhooks.h"
#include "monitor/monitor.h"
#include "kernel/notation/scanner.h"
#include "kernel/notation/valnot.h"

struct xSymbolBreakpoint {
  char *Reference;
  xIdNode Unit;
  int SymbolNumber;
  char *Command;
  xSymbolBreakpoint *Next;
};

struct xVariableBreakpoint {
  xPrsNode Instance;
  xPrdNode Frame;
  xSrvNode Service;
  xPrdIdNode Procedure;
  int Incarnation;
  SDL_PId PId;
  xVarIdNode Variable;
  char *ValueText;
  char *Command;
  xVariableBreakpoint *Next;
};

// An open criterion is a null descriptor or the number 0.
struct xTransitionBreakpoint {
  xPrsIdNode Process;
  int InstanceNumber;
  xSrvIdNode Service;
  xStateIdNode State;
  xSignalIdNode Input;
  xPrsIdNode SenderProcess;
  int SenderInstance;
  int Remaining;
  int StopAfter;
  char *Command;
  xTransitionBreakpoint *Next;
};

struct xOutputBreakpoint {
  xSignalIdNode Signal;
  xPrsIdNode ReceiverProcess;
  int ReceiverInstance;
  xPrsIdNode SenderProcess;
  int SenderInstance;
  int Remaining;
  int StopAfter;
  char *Command;
  xOutputBreakpoint *Next;
};

namespace {

constexpr uint32_t xInputMask = xECBit(xSignalEC) | xECBit(xTimerEC) | xECBit(xRPCSignalEC);

char *xCopyText(const char *Text) {
  char *C = xAlloc_SDL_Charstring(strlen(Text) + 1);
  strcpy(C, Text);
  return C;
}

void xFreeText(char **Text) {
  if (*Text != nullptr) xFreeOf(Text);
}

template <class T>
void xAppend(T **List, T *Record) {
  while (*List != nullptr) List = &(*List)->Next;
  *List = Record;
}

template <class T>
int xCount(T *List) {
  int N = 0;
  for (; List != nullptr; List = List->Next) ++N;
  return N;
}

template <class T>
void xFreeRecord(T *R) {
  xFreeText(&R->Command);
  xFreeOf(&R);
}

void xFreeRecord(xSymbolBreakpoint *R) {
  xFreeText(&R->Reference);
  xFreeText(&R->Command);
  xFreeOf(&R);
}

void xFreeRecord(xVariableBreakpoint *R) {
  xFreeText(&R->ValueText);
  xFreeText(&R->Command);
  xFreeOf(&R);
}

// Unlinks the N-th record (from 1) of a list; true when it was there.
template <class T>
bool xRemoveNth(T **List, int N) {
  for (; *List != nullptr; List = &(*List)->Next) {
    if (--N == 0) {
      T *R = *List;
      *List = R->Next;
      xFreeRecord(R);
      return true;
    }
  }
  return false;
}

// The same for a list whose head is a setting (monitor/setting.h): the
// head is written back, so that the kernel learns whether the list is empty.
template <class T>
void xAppend(xSetting<T *> *List, T *Record) {
  T *Head = *List;
  xAppend(&Head, Record);
  *List = Head;
}

template <class T>
int xCount(const xSetting<T *> &List) {
  return xCount(static_cast<T *>(List));
}

template <class T>
bool xRemoveNth(xSetting<T *> *List, int N) {
  T *Head = *List;
  const bool Removed = xRemoveNth(&Head, N);
  *List = Head;
  return Removed;
}

// A fired breakpoint's command becomes the monitor's current input line.
void xInstallCommand(const char *Command) {
  if (Command == nullptr) return;
  size_t N = strlen(Command);
  if (N > xMaxLineLength) N = xMaxLineLength;
  memcpy(xSysD.LineBuffer, Command, N);
  xSysD.LineBuffer[N] = '\n';
  xSysD.LineBuffer[N + 1] = '\0';
  xSysD.LinePos = 0;
}

// The process and instance number a PId stands for in patterns: a PId of
// another program counts as the environment.
void xPatternOf(const SDL_PId &P, xPrsIdNode *Process, int *Instance) {
  SDL_PId Q = xPIdIsLocal(P) ? P : xSysD.EnvPId;
  *Process = Q.LocalPId->PrsP->NameNode;
  *Instance = Q.InstNr;
}

bool xMatchesPId(xPrsIdNode Process, int Instance, const SDL_PId &P) {
  xPrsIdNode Actual;
  int Number;
  xPatternOf(P, &Actual, &Number);
  return (Process == nullptr || Process == Actual) && (Instance == 0 || Instance == Number);
}

// The count rule: fires at every StopAfter-th match.
bool xCountMatch(int *Remaining, int StopAfter) {
  if (--*Remaining >= 1) return false;
  *Remaining = StopAfter;
  return true;
}

// The kind word of a symbol of a unit.
const char *xKindWord(xIdNode Unit, int Symbol) {
  int Kind;
  xSymbolRefOf(Unit, Symbol, &Kind);
  return Kind >= 0 && Kind < 29 ? xSymbolTypeStr[Kind] : "";
}

// Reads the breakpoint's command: 0 when the answer cancels the
// breakpoint, 1 otherwise (Command null when there is none).
int xGetBreakpointCommand(char **Command) {
  char Buffer[xTokenBufferSize];
  *Command = nullptr;
  int Token = xPromptQuestionMark("Breakpoint command : ", nullptr, Buffer);
  if (Token == xxLBracket) {
    xSkipLine();
    return 0;
  }
  if (Token == xxEoln || Token == xxMinus || Token == xxEoF) return 1;
  xUngetToken(Token, Buffer);
  const char *Start = xSysD.LineBuffer + xSysD.LinePos;
  size_t N = strcspn(Start, "\n");
  char *C = xAlloc_SDL_Charstring(N + 1);
  memcpy(C, Start, N);
  C[N] = '\0';
  *Command = C;
  xSkipLine();
  return 1;
}

// An entity answer that may be left open: false when the answer failed.
bool xReadOpen(const char *Prompt, uint32_t Mask, xIdNode Scope, xIdNode *Node) {
  int Nothing = 0;
  *Node = xGetIdNodeInECSet(Prompt, Mask, Scope, &Nothing, 1, nullptr);
  return *Node != nullptr || Nothing;
}

bool xReadOpenNumber(const char *Prompt, int *Number) {
  int None = 0;
  *Number = 0;
  if (!xReadInstanceNumber(Prompt, Number, &None)) return false;
  if (None) *Number = 0;
  return true;
}

void xPrintAny(const char *Label, const char *Name) {
  if (Name != nullptr)
    xPrintf("%s: %s\n", Label, Name);
  else
    xPrintf("%s: any\n", Label);
}

void xPrintAnyNumber(const char *Label, int N) {
  if (N != 0)
    xPrintf("%s: %d\n", Label, N);
  else
    xPrintf("%s: any\n", Label);
}

const char *xNameOf(const void *Descriptor) {
  return Descriptor != nullptr ? static_cast<const xIdStruct *>(Descriptor)->Name : nullptr;
}

void xPrintCount(const char *Label, int StopAfter, int Remaining) {
  if (StopAfter < 2) {
    xPrintString("Stop each time\n");
    return;
  }
  xPrintf("%s: %d", Label, StopAfter);
  xPrintf(" (remains %d)\n", Remaining);
}

void xPrintCommand(const char *Label, const char *Command) {
  if (Command != nullptr) xPrintf("%s: %s\n", Label, Command);
}

// ---------------------------------------------------------------------------
// Listing one record of each kind.

void xListOneBreakpointAt(xSymbolBreakpoint *B, int N) {
  xPrintf("\n%d\n", N);
  xPrintf("QRV reference   : %s\n", B->Reference);
  xPrintf("Object          : %s %s\nSymbol type     : %s\n", xEntityString[B->Unit->EC],
          xWriteEntity(B->Unit), xKindWord(B->Unit, B->SymbolNumber));
  xPrintCommand("Command         ", B->Command);
}

void xListOneBreakpointVariable(xVariableBreakpoint *B, int N) {
  xPrintf("\n%d\n", N);
  xPrintf("Variable       : %s\n", B->Variable->Id.Name);
  if (B->Frame != nullptr)
    xPrintf("Procedure      : %s:%d\n", B->Procedure->Id.Name, B->Incarnation);
  xPrintf("PId            : %s\n", xWri_SDL_PId(&B->PId));
  xPrintf("Current value  : %s\n", B->ValueText);
  xPrintCommand("Command        ", B->Command);
}

void xListOneBreakpoint(xTransitionBreakpoint *B, int N) {
  xPrintf("\n%d\n", N);
  xPrintAny("Process name    ", xNameOf(B->Process));
  xPrintAnyNumber("Instance        ", B->InstanceNumber);
  xPrintAny("Service name    ", xNameOf(B->Service));
  xPrintAny("State           ", xNameOf(B->State));
  xPrintAny("Input           ", xNameOf(B->Input));
  xPrintAny("Sender name     ", xNameOf(B->SenderProcess));
  xPrintAnyNumber("Sender instance ", B->SenderInstance);
  xPrintCount("Stop after      ", B->StopAfter, B->Remaining);
  xPrintCommand("Command         ", B->Command);
}

void xListOneBreakpointOutput(xOutputBreakpoint *B, int N) {
  xPrintf("\n%d\n", N);
  xPrintAny("Signal name       ", xNameOf(B->Signal));
  xPrintAny("Receiver name     ", xNameOf(B->ReceiverProcess));
  xPrintAnyNumber("Receiver instance ", B->ReceiverInstance);
  xPrintAny("Sender name       ", xNameOf(B->SenderProcess));
  xPrintAnyNumber("Sender instance   ", B->SenderInstance);
  xPrintCount("Stop after        ", B->StopAfter, B->Remaining);
  xPrintCommand("Command           ", B->Command);
}

int xTotalBreakpoints() {
  return xCount(xMonD.SymbolBreakpoints) + xCount(xMonD.VariableBreakpoints) +
         xCount(xMonD.TransitionBreakpoints) + xCount(xMonD.OutputBreakpoints);
}

// ---------------------------------------------------------------------------
// Variable breakpoints.

void *xVariableAddress(xVariableBreakpoint *B) {
  return xScopeVariableAddress(B->Variable, B->Frame, B->Service, B->Instance);
}

void xPrintVariableLine(xVariableBreakpoint *B) {
  if (B->Frame != nullptr)
    xPrintPrdVariable(B->Variable, B->Frame);
  else if (B->Service != nullptr)
    xPrintPrsVariable(B->Variable, B->Service);
  else
    xPrintPrsVariable(B->Variable, B->Instance);
}

bool xFrameAlive(xVariableBreakpoint *B) {
  xPrsNode P = B->Instance;
  auto OnChain = [B](xPrdNode F) {
    for (; F != nullptr; F = F->DynamicFather)
      if (F == B->Frame) return F->NameNode == B->Procedure && xPrdIncarnation(F) == B->Incarnation;
    return false;
  };
  if (OnChain(P->ActivePrd)) return true;
  for (xSrvNode S = P->SrvList; S != nullptr; S = S->NextSrv)
    if (OnChain(S->ActivePrd)) return true;
  return false;
}

bool xServiceAlive(xVariableBreakpoint *B) {
  for (xSrvNode S = B->Instance->SrvList; S != nullptr; S = S->NextSrv)
    if (S == B->Service) return true;
  return false;
}

// Reports a breakpoint whose variable no longer exists; true when it died.
bool xDeadBreakpointVariable(xVariableBreakpoint *B) {
  const char *Name = B->Variable->Id.Name;
  if (!xPIdIsCurrent(B->PId)) {
    xPrintf("\nBreakpoint variable %s %s no longer exists\n", xWri_SDL_PId(&B->PId), Name);
  } else if (B->Frame != nullptr && !xFrameAlive(B)) {
    xPrintf("\nBreakpoint variable %s", xWri_SDL_PId(&B->PId));
    xPrintf(" %s in procedure %s:%d no longer exists\n", Name, B->Procedure->Id.Name,
            B->Incarnation);
  } else if (B->Frame == nullptr && B->Service != nullptr && !xServiceAlive(B)) {
    xPrintf("\nBreakpoint variable %s", xWri_SDL_PId(&B->PId));
    xPrintf(" %s in service %s no longer exists\n", Name, B->Service->NameNode->Id.Name);
  } else {
    return false;
  }
  xPrintString("Breakpoint removed\n");
  if (B->Command != nullptr) {
    xPrintf("Breakpoint command: \"%s\"\n", B->Command);
    xInstallCommand(B->Command);
  }
  return true;
}

// Reports a change of the variable's text; true when it changed.
bool xCheckOneBreakpointVariable(xVariableBreakpoint *B) {
  const char *Now = xWriteSort(xVariableAddress(B), B->Variable->TypeNode);
  if (strcmp(Now, B->ValueText) == 0) return false;
  xPrintString("\nBreakpoint matched by variable change.\nOld value = ");
  xPrintString(B->ValueText);
  xPrintString("\nNew value ");
  xFreeText(&B->ValueText);
  B->ValueText = xCopyText(Now);
  xPrintVariableLine(B);
  xInstallCommand(B->Command);
  return true;
}

} // namespace

void xInitBreakpoints() {
  xMonD.SymbolBreakpoints = nullptr;
  xMonD.VariableBreakpoints = nullptr;
  xMonD.TransitionBreakpoints = nullptr;
  xMonD.OutputBreakpoints = nullptr;
}

int xCheckBreakpointVariable() {
  int Fired = 0;
  xVariableBreakpoint *Head = xMonD.VariableBreakpoints;
  for (xVariableBreakpoint **L = &Head; *L != nullptr;) {
    xVariableBreakpoint *B = *L;
    if (xDeadBreakpointVariable(B)) {
      *L = B->Next;
      xFreeRecord(B);
      Fired = 1;
      continue;
    }
    if (xCheckOneBreakpointVariable(B)) Fired = 1;
    L = &B->Next;
  }
  if (Head != xMonD.VariableBreakpoints) xMonD.VariableBreakpoints = Head;
  return Fired;
}

void xSetBreakpointVariable() {
  char Buffer[xTokenBufferSize];
  if (xNoScope()) return;
  int Default;
  if (xReadVariable("Variable name : ", Buffer, &Default, 0) != xxId) {
    xPrintString("No variable name found\n");
    return;
  }
  xVarIdNode Var;
  void *Address;
  if (!xVariableInProcess(Buffer, &Var, &Address)) return;
  auto *B = static_cast<xVariableBreakpoint *>(xAlloc(sizeof(xVariableBreakpoint)));
  B->Instance = xMonD.ScopeInstance;
  B->Frame = xMonD.ScopeProcedure;
  B->Service = xMonD.ScopeService;
  B->Procedure = B->Frame != nullptr ? B->Frame->NameNode : nullptr;
  B->Incarnation = B->Frame != nullptr ? xPrdIncarnation(B->Frame) : 0;
  B->PId = B->Instance->Self;
  B->Variable = Var;
  B->ValueText = xCopyText(xWriteSort(Address, Var->TypeNode));
  if (!xGetBreakpointCommand(&B->Command)) {
    xFreeRecord(B);
    return;
  }
  xAppend(&xMonD.VariableBreakpoints, B);
  xPrintString("New breakpoint on variable ");
  xPrintVariableLine(B);
}

// ---------------------------------------------------------------------------
// Symbol breakpoints.

// Where the monitor never stops and where it stops instead, as
// Breakpoint-At says them.
struct xNeverStops {
  const char *Where, *Instead;
};
static xNeverStops xNeverStopsAt(xSymbolStop Never) {
  switch (Never) {
    case xStopNeverAtStart:
      return {"at its START symbol", "the symbol after it"};
    case xStopNeverAtConnector:
      return {"at a connector", "the symbol after it"};
    case xStopNeverAtReturn:
      return {"where a call returns", "the symbol that makes the call"};
    default:
      return {"", ""};
  }
}

// The line (for a typed reference, the number) that a symbol's reference
// names, the number behind its last comma; -1 for a symbol without one.
static int xRefLineOf(xIdNode Unit, int Symbol) {
  int Kind;
  const char *Reference = xSymbolRefOf(Unit, Symbol, &Kind);
  const char *Comma = strrchr(Reference, ',');
  return Comma != nullptr ? atoi(Comma + 1) : -1;
}

// Where the monitor stops in place of Symbol of Unit, which it never stops
// at: after a START or a connector, the symbol of the unit that comes next
// in its source and at which the monitor is asked (the code runs on into
// it); where a call returns, the nearest such symbol before it, the one
// that makes the call (a call that returns into another call goes back to
// the symbol that made the first). -1 when there is none.
static int xStoppingSymbolInstead(xIdNode Unit, int Symbol, xSymbolStop Never) {
  const int Line = xRefLineOf(Unit, Symbol);
  const bool Before = Never == xStopNeverAtReturn;
  int Max;
  xRefFuncOf(Unit, &Max);
  int Best = -1, BestLine = 0;
  for (int S = 0; Line >= 0 && S <= Max; ++S) {
    const int At = xRefLineOf(Unit, S);
    if (S == Symbol || At < 0 || xStopOf(Unit, S) != xStopAsked) continue;
    if (Before ? At >= Line || (Best >= 0 && At <= BestLine)
               : At <= Line || (Best >= 0 && At >= BestLine))
      continue;
    Best = S;
    BestLine = At;
  }
  return Best;
}

// A later symbol of Unit with the reference of Symbol at which the monitor
// may stop; -1 when there is none.
static int xStoppingSymbolLike(xIdNode Unit, int Symbol) {
  int Max;
  xRefFuncOf(Unit, &Max);
  int Kind;
  const char *Reference = xSymbolRefOf(Unit, Symbol, &Kind);
  for (int S = Symbol + 1; S <= Max; ++S)
    if (xStopOf(Unit, S) == xStopAsked && strcmp(xSymbolRefOf(Unit, S, &Kind), Reference) == 0)
      return S;
  return -1;
}

// Whether a process set under N is of Type or of a subtype of it: a set of
// a type has that type as its super type, and a subtype its own super
// type, up the chain (no longer than the tree is deep).
static bool xSetOfTypeUnder(xIdNode N, xIdNode Type) {
  for (; N != nullptr; N = N->Suc) {
    if (N->EC == xProcessEC) {
      int Steps = 0;
      for (xPrsIdNode At = xDesc<xPrsIdStruct>(N); At != nullptr && Steps < 64;
           At = At->Super, ++Steps)
        if (&At->Id == Type) return true;
    }
    if (N->First != nullptr && xSetOfTypeUnder(N->First, Type)) return true;
  }
  return false;
}

// The process type that Unit is or is declared in (a procedure or service
// of it) when no process of the program runs it: no process set is of it or
// of a subtype of it, so that nothing of its body, nor of the procedures and
// services declared in it, ever runs. Null for every other unit.
static xIdNode xTypeNoProcessRuns(xIdNode Unit) {
  xIdNode Type = Unit;
  while (Type != nullptr && Type->EC != xProcessTypeEC && Type->EC != xProcessEC)
    Type = Type->Parent;
  if (Type == nullptr || Type->EC != xProcessTypeEC) return nullptr;
  return xSetOfTypeUnder(xSymbolTableIdRec.Id.First, Type) ? nullptr : Type;
}

int xCheckBreakpointAt(xPrsNode P, int SymbolNumber) {
  if (xMonD.SymbolBreakpoints == nullptr) return 0;
  xIdNode Unit = xRunningUnitOf(P);
  for (xSymbolBreakpoint *B = xMonD.SymbolBreakpoints; B != nullptr; B = B->Next) {
    if (B->SymbolNumber != SymbolNumber || B->Unit != Unit) continue;
    xPrintf("\nBreakpoint matched at %s\n", B->Reference);
    xInstallCommand(B->Command);
    return 1;
  }
  return 0;
}

void xSetBreakpointAt() {
  char Buffer[xTokenBufferSize];
  int Token = xPromptQuestionMark("QRV reference : ", "QRV reference : ", Buffer);
  if (Token == xxLBracket || Token == xxEoln || Token == xxEoF) return;
  xUngetToken(Token, Buffer);
  char Reference[xLineBufferSize];
  size_t N = 0;
  int Depth = 0;
  int LastPos = xSysD.LinePos;
  const char *Line = xSysD.LineBuffer;
  int Pos = xSysD.LinePos;
  for (; Line[Pos] != '\0' && Line[Pos] != '\n'; ++Pos) {
    char C = Line[Pos];
    if (C == ' ' || C == '\t') continue;
    if (C == '(') ++Depth;
    if (C == ')') --Depth;
    Reference[N++] = C;
    LastPos = Pos;
    if (C == ')' && Depth == 0) {
      ++Pos;
      break;
    }
  }
  Reference[N] = '\0';
  xSysD.LinePos = Pos;
  if (Depth != 0) {
    xPrintString("Mismatch of parentheses in QRV reference\n");
    return;
  }
  if (N > 0 && Reference[N - 1] == '-') {
    Reference[--N] = '\0';
    xSysD.LinePos = LastPos;
  }
  char File[xLineBufferSize];
  int Number;
  if (!xUnparseQRVRef(Reference, File, sizeof File, &Number)) return;
  xIdNode Unit;
  int Symbol;
  if (!xFindQRVRef(&xSymbolTableIdRec.Id, File, Number, &Unit, &Symbol)) {
    xPrintString("No symbol with given QRV reference was found\n");
    return;
  }
  // A symbol the monitor is never asked about (xStopOf) would hold a
  // breakpoint that never fires: a procedure's START, as it starts inside
  // the transition that calls it, or the START of a process type that only
  // its subtypes run or that no start transition comes to; a connector;
  // the point where a call returns. Where
  // others of the unit's symbols share the reference, the first that the
  // monitor stops at takes the breakpoint; with none, it is refused with
  // the reason and where to set it instead.
  if (const xSymbolStop Never = xStopOf(Unit, Symbol); Never != xStopAsked) {
    // Where no start transition comes to a type, the symbols after its
    // START are never reached either: there is no place to name instead.
    if (Never == xStopNeverStarted) {
      xPrintf(
          "No breakpoint set: %s %s never stops at its START symbol; no process of this "
          "program runs its start transition\n",
          xEntityString[Unit->EC], xWriteEntity(Unit));
      return;
    }
    const int Alternative = xStoppingSymbolLike(Unit, Symbol);
    if (Alternative < 0) {
      const xNeverStops Why = xNeverStopsAt(Never);
      xPrintf("No breakpoint set: %s %s never stops %s; ", xEntityString[Unit->EC],
              xWriteEntity(Unit), Why.Where);
      // In a process type that no process runs, the place after a
      // connector or before a return is never reached either, nor any of
      // the procedures and services it declares: there is none to name.
      if (const xIdNode Type = xTypeNoProcessRuns(Unit); Type == Unit) {
        xPrintString("no process of this program runs its start transition\n");
        return;
      } else if (Type != nullptr) {
        xPrintf("no process of this program runs the start transition of %s %s\n",
                xEntityString[Type->EC], xWriteEntity(Type));
        return;
      }
      // The place to set it instead is named by its reference too, which
      // Breakpoint-At takes as it is: it may be far from the refused one in
      // the coverage table, or not in it (a value-returning call).
      xPrintf("set the breakpoint on %s", Why.Instead);
      int Kind;
      if (const int Instead = xStoppingSymbolInstead(Unit, Symbol, Never); Instead >= 0)
        xPrintf(": %s", xSymbolRefOf(Unit, Instead, &Kind));
      xPrintString("\n");
      return;
    }
    Symbol = Alternative;
  }
  char *Command;
  if (!xGetBreakpointCommand(&Command)) return;
  auto *B = static_cast<xSymbolBreakpoint *>(xAlloc(sizeof(xSymbolBreakpoint)));
  B->Reference = xCopyText(Reference);
  B->Unit = Unit;
  B->SymbolNumber = Symbol;
  B->Command = Command;
  xAppend(&xMonD.SymbolBreakpoints, B);
  xPrintf("\nNew breakpoint at : %s\n", B->Reference);
  xPrintf("Object            : %s %s\nSymbol type       : %s\n", xEntityString[Unit->EC],
          xWriteEntity(Unit), xKindWord(Unit, Symbol));
}

// ---------------------------------------------------------------------------
// Transition and output breakpoints.

// The state of the running context of an instance.
static xStateIdNode xRunningState(xPrsNode P) {
  xSrvNode Srv = P->ActiveSrv;
  xPrdNode F = xInnermostPrd(P);
  if (F != nullptr) return xGetState(P, F, F->NameNode->StateList, F->State);
  if (Srv != nullptr) return xGetState(P, nullptr, Srv->NameNode->StateList, Srv->State);
  return xGetState(P, nullptr, P->NameNode->StateList, P->State);
}

static int xCheckOneBreakpoint(xPrsNode P, const SDL_PId &Sender, xTransitionBreakpoint *B) {
  if (B->Process != nullptr && B->Process != P->NameNode) return 0;
  if (B->InstanceNumber != 0 && B->InstanceNumber != P->Self.LocalPId->InstNr) return 0;
  if (B->Service != nullptr && (P->ActiveSrv == nullptr || P->ActiveSrv->NameNode != B->Service))
    return 0;
  if (B->State != nullptr && B->State != xRunningState(P)) return 0;
  if (B->Input != nullptr && (P->Signal == nullptr || P->Signal->NameNode != B->Input)) return 0;
  if (!xEq_SDL_PId_NULL(&Sender) && !xMatchesPId(B->SenderProcess, B->SenderInstance, Sender))
    return 0;
  return xCountMatch(&B->Remaining, B->StopAfter) ? 1 : 0;
}

int xCheckBreakpoint(xPrsNode P) {
  if (xMonD.TransitionBreakpoints == nullptr) return 0;
  SDL_PId Sender = P->Signal != nullptr ? P->Signal->Sender : xSysD.NullPId;
  for (xTransitionBreakpoint *B = xMonD.TransitionBreakpoints; B != nullptr; B = B->Next) {
    if (!xCheckOneBreakpoint(P, Sender, B)) continue;
    xPrintString("\nBreakpoint matched by transition\n");
    xInstallCommand(B->Command);
    return 1;
  }
  return 0;
}

static int xCheckOneBreakpointOutput(xSignalNode S, xOutputBreakpoint *B) {
  if (B->Signal != nullptr && B->Signal != S->NameNode) return 0;
  if ((B->ReceiverProcess != nullptr || B->ReceiverInstance != 0) &&
      (S->Receiver.LocalPId == nullptr ||
       !xMatchesPId(B->ReceiverProcess, B->ReceiverInstance, S->Receiver)))
    return 0;
  if (!xEq_SDL_PId_NULL(&S->Sender) && !xMatchesPId(B->SenderProcess, B->SenderInstance, S->Sender))
    return 0;
  return xCountMatch(&B->Remaining, B->StopAfter) ? 1 : 0;
}

int xCheckBreakpointOutput(xSignalNode S) {
  for (xOutputBreakpoint *B = xMonD.OutputBreakpoints; B != nullptr; B = B->Next) {
    if (!xCheckOneBreakpointOutput(S, B)) continue;
    xPrintf("\nBreakpoint matched by output of %s\n", S->NameNode->Id.Name);
    xInstallCommand(B->Command);
    return 1;
  }
  return 0;
}

static xPrsIdNode xProcessOf(xIdNode N) { return N != nullptr ? xDesc<xPrsIdStruct>(N) : nullptr; }

// The questions that end both patterns: the sender and the count.
static bool xReadSenderAndCount(xIdNode *Sender, int *SenderInstance, int *StopAfter) {
  return xReadOpen("Sender process name : ", xECBit(xProcessEC), &xSymbolTableIdRec.Id, Sender) &&
         xReadOpenNumber("Sender instance number : ", SenderInstance) &&
         xReadOpenNumber("Stop at N:th time : ", StopAfter);
}

// Reads the command of a transition or output breakpoint and keeps it.
template <class T, class List>
static void xKeepCountedBreakpoint(List *Breakpoints, const T &Pattern, int StopAfter) {
  char *Command;
  if (!xGetBreakpointCommand(&Command)) return;
  auto *B = static_cast<T *>(xAlloc(sizeof(T)));
  *B = Pattern;
  B->Remaining = StopAfter;
  B->StopAfter = StopAfter;
  B->Command = Command;
  xAppend(Breakpoints, B);
  xPrintString("New breakpoint defined\n");
}

void xSetBreakpoint() {
  xIdNode Process, Service, State, Input, Sender;
  int Instance, SenderInstance, StopAfter;
  xIdNode Root = &xSymbolTableIdRec.Id;
  if (!xReadOpen("Process name : ", xECBit(xProcessEC), Root, &Process)) return;
  if (!xReadOpenNumber("Instance number : ", &Instance)) return;
  xIdNode ServiceScope = Process != nullptr ? Process : Root;
  if (!xReadOpen("Service name : ", xECBit(xServiceEC), ServiceScope, &Service)) return;
  xIdNode StateScope = Service != nullptr ? Service : ServiceScope;
  if (!xReadOpen("State name : ", xECBit(xStateEC), StateScope, &State)) return;
  if (!xReadOpen("Input name : ", xInputMask, Root, &Input)) return;
  if (!xReadSenderAndCount(&Sender, &SenderInstance, &StopAfter)) return;
  xTransitionBreakpoint B{};
  B.Process = xProcessOf(Process);
  B.InstanceNumber = Instance;
  B.Service = Service != nullptr ? xDesc<xSrvIdStruct>(Service) : nullptr;
  B.State = State != nullptr ? xDesc<xStateIdStruct>(State) : nullptr;
  B.Input = Input != nullptr ? xDesc<xSignalIdStruct>(Input) : nullptr;
  B.SenderProcess = xProcessOf(Sender);
  B.SenderInstance = SenderInstance;
  xKeepCountedBreakpoint(&xMonD.TransitionBreakpoints, B, StopAfter);
}

void xSetBreakpointOutput() {
  xIdNode Signal, Receiver, Sender;
  int ReceiverInstance, SenderInstance, StopAfter;
  xIdNode Root = &xSymbolTableIdRec.Id;
  if (!xReadOpen("Signal name : ", xInputMask, Root, &Signal)) return;
  if (!xReadOpen("Receiver process name : ", xECBit(xProcessEC), Root, &Receiver)) return;
  if (!xReadOpenNumber("Receiver instance number : ", &ReceiverInstance)) return;
  if (!xReadSenderAndCount(&Sender, &SenderInstance, &StopAfter)) return;
  xOutputBreakpoint B{};
  B.Signal = Signal != nullptr ? xDesc<xSignalIdStruct>(Signal) : nullptr;
  B.ReceiverProcess = xProcessOf(Receiver);
  B.ReceiverInstance = ReceiverInstance;
  B.SenderProcess = xProcessOf(Sender);
  B.SenderInstance = SenderInstance;
  xKeepCountedBreakpoint(&xMonD.OutputBreakpoints, B, StopAfter);
}

// ---------------------------------------------------------------------------
// Removing and listing.

void xRemoveBreakpoint() {
  int Total = xTotalBreakpoints();
  if (Total == 0) {
    xPrintString("No breakpoint defined\n");
    return;
  }
  int N;
  if (!xReadEntryNumber("Breakpoint entry : ", &N, Total)) return;
  int Symbols = xCount(xMonD.SymbolBreakpoints);
  int Variables = xCount(xMonD.VariableBreakpoints);
  int Transitions = xCount(xMonD.TransitionBreakpoints);
  if (N <= Symbols)
    xRemoveNth(&xMonD.SymbolBreakpoints, N);
  else if ((N -= Symbols) <= Variables)
    xRemoveNth(&xMonD.VariableBreakpoints, N);
  else if ((N -= Variables) <= Transitions)
    xRemoveNth(&xMonD.TransitionBreakpoints, N);
  else
    xRemoveNth(&xMonD.OutputBreakpoints, N - Transitions);
  xPrintString("Breakpoint was removed\n");
}

void xListBreakpoints() {
  if (xTotalBreakpoints() == 0) {
    xPrintString("No breakpoints defined\n");
    return;
  }
  int N = 0;
  for (xSymbolBreakpoint *B = xMonD.SymbolBreakpoints; B != nullptr; B = B->Next)
    xListOneBreakpointAt(B, ++N);
  for (xVariableBreakpoint *B = xMonD.VariableBreakpoints; B != nullptr; B = B->Next)
    xListOneBreakpointVariable(B, ++N);
  for (xTransitionBreakpoint *B = xMonD.TransitionBreakpoints; B != nullptr; B = B->Next)
    xListOneBreakpoint(B, ++N);
  for (xOutputBreakpoint *B = xMonD.OutputBreakpoints; B != nullptr; B = B->Next)
    xListOneBreakpointOutput(B, ++N);
}

void xShowBreakpoint() {
  int Count = xCount(xMonD.SymbolBreakpoints);
  if (Count == 0) {
    xPrintString("No graphical breakpoint defined\n");
    return;
  }
  int N;
  if (!xReadEntryNumber("Breakpoint entry : ", &N, Count)) return;
  xSymbolBreakpoint *B = xMonD.SymbolBreakpoints;
  for (int I = 1; I < N; ++I) B = B->Next;
  xListOneBreakpointAt(B, N);
  xGRTraceSymbol(B->Reference);
}
