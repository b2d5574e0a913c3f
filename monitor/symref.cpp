// Symbol references: the monitor hook before every symbol, coverage, the
// reference of the symbol that runs next, the parsing and finding of typed
// references, the transition identification block, and the decisions that
// generated code lets the user take.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "kernel/krnio.h"
#include "kernel/krnpid.h"
#include "kernel/krnsdl.h"
#include "kernel/krntext.h"
#include "kernel/layer/body.h"
#include "monitor/chart.h"
#include "monitor/cmdhooks.h"
#include "monitor/monitor.h"
#include "kernel/notation/scanner.h"
#include "kernel/notation/valnot.h"

// Decides whether execution must halt before the next symbol, and works out which symbol that is.
// Positions are kept as notes while transitions run; xSettleSymbolRefs copies them into xMonD, so
// it must be called before the previous symbol or the C position is read there. When
// xBreakBeforeAt halts a transition, it leaves the restart address in the active procedure,
// service or process, and xSetUpSymbolRefOf derives the next symbol from that place. xFindQRVRef
// compares a parsed reference with the parsed text of each symbol. The strings below are indexed
// by symbol kind, 0 to 28, so their order matters.
const char *const xSymbolTypeStr[29] = {"START",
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
                                        "pREPLY INPUT"};

// ---------------------------------------------------------------------------
// Units.

namespace {
// The fields that process types, procedures and service types share.
struct xUnitFields {
  // Both pointers stay null for a node that is not a process, service, procedure or operator, so
  // test them before indexing.
  xStateIdNode *States = nullptr;
  xSignalIdNode *Signals = nullptr;
};

// Fits all three descriptor types because each names these members StateList and SignalSet. The
// result points at the descriptor's own tables and copies nothing.
template <class D>
xUnitFields xFieldsOf(D *Desc) {
  return xUnitFields{Desc->StateList, Desc->SignalSet};
}

xUnitFields xUnitOf(xIdNode Unit) {
  if (Unit == nullptr) return xUnitFields{};
  // The class decides which descriptor type the node is read as, so it has to be matched before
  // xDesc is applied.
  switch (Unit->EC) {
    case xProcessEC:
    case xProcessTypeEC:
      return xFieldsOf(xDesc<xPrsIdStruct>(Unit));
    case xProcedureEC:
    case xOperatorEC:
      return xFieldsOf(xDesc<xPrdIdStruct>(Unit));
    case xServiceEC:
    case xServiceTypeEC:
      return xFieldsOf(xDesc<xSrvIdStruct>(Unit));
    default:
      return xUnitFields{};
  }
}
} // namespace

// ---------------------------------------------------------------------------
// The hooks of generated code.

void xSettleSymbolRefs() {
  // SymbolBefore holds only a note; its text is produced here, when somebody needs it, and not at
  // every symbol.
  xMonD.PreviousSymbolRef = xNoteText(xSysD.SymbolBefore);
  const char *File;
  int Line, Between;
  xNoteLine(&File, &Line, &Between);
  xMonD.CurrentSourceFile = File;
  xMonD.CurrentSourceLine = Line;
  xMonD.BetweenTransitions = Between;
}

// Returns 0 to let the transition run on. A result of 1 means it must stop, and by then the place
// to resume has been stored.
int xBreakBeforeAt(xPrsNode VarP, xIdNode, int Symbol, int NewSymbol, int RestartAddress) {
  // This cheap branch is taken when no watch bit other than the keyboard bit is set, so break
  // tests and graphical trace are skipped for the symbol.
  if ((xSysD.Watching & ~xWatchKeyboard) == 0) {
    // Only the keyboard is polled: nothing else can stop the transition
    // here, and no graphical trace shows the symbol.
    if (!xMonD.KeyboardPolling || !xCheckForInputAfterSkip()) {
      // Nothing typed: the next symbols do not ask again.
      xSysD.KeyboardSkip = xKeyboardSkipStride;
      return 0;
    }
    // Typed input ends the transition like a break does, through the common code below.
    xMonD.MonitorInterrupt = 1;
  } else {
    // The break test comes before the trace because trace level 1 depends on its result.
    int Stop = xMonBreakAtSymbol(VarP, Symbol, NewSymbol);
    int Graphical = xIsGRTraced(VarP);
    // Level 2 shows the symbol whether or not execution stops; level 1 shows it only at a stop.
    if (Graphical == 2 || (Graphical == 1 && Stop)) xGRTraceSymbol(xCurrentSymbolRef());
    if (!Stop) return 0;
  }
  // Has to happen before returning 1, so that xMonD describes the position of this stop and not an
  // earlier one.
  xSettleSymbolRefs();
  // The restart address goes to the innermost level that is running, a procedure before its
  // service or process. InTransition is kept on the service or process even when a procedure holds
  // the address.
  if (VarP->ActiveSrv != nullptr) {
    xSrvNode Srv = VarP->ActiveSrv;
    Srv->InTransition = 1;
    if (Srv->ActivePrd != nullptr)
      Srv->ActivePrd->RestartAddress = RestartAddress;
    else
      Srv->RestartAddress = RestartAddress;
  } else {
    VarP->InTransition = 1;
    if (VarP->ActivePrd != nullptr)
      VarP->ActivePrd->RestartAddress = RestartAddress;
    else
      VarP->RestartAddress = RestartAddress;
  }
  return 1;
}

// Translates a state index into its descriptor for one level of P: Frame for a procedure, or null
// for the service or process itself. The result can be null if the table holds a null entry.
xStateIdNode xGetState(xPrsNode P, xPrdNode Frame, xStateIdNode *Table, int StateIndex) {
  xPrdNode Innermost = xInnermostPrd(P);
  // With a service active, the awaited reply is recorded in the service and not in the process.
  xSignalIdNode Awaited =
      P->ActiveSrv != nullptr ? P->ActiveSrv->pREPLY_Waited_For : P->pREPLY_Waited_For;
  // Only the innermost level waits for the reply. If a procedure is waiting, a call with its Frame
  // gives the wait state, while a call with a null Frame still gives the state of the process or
  // service below it.
  if (Awaited != nullptr && (Frame == nullptr ? Innermost == nullptr : Frame == Innermost))
    return &xRPCWaitStateIdRec;
  // The special state values are recognised before the table is used, as they select fixed
  // descriptors and not table entries.
  if (StateIndex == RPC_WAIT_STATE) return &xRPCWaitStateIdRec;
  if (StateIndex == ERROR_STATE) return &ErrorStateId;
  if (StateIndex == START_STATE) return &xStartStateIdRec;
  // A missing table or a negative index ends as the error state. An index that gets past this test
  // must lie within the table.
  if (Table == nullptr || StateIndex < 0) return &ErrorStateId;
  return Table[StateIndex];
}

// Tries the sources in order of certainty: a stored restart address, the start state, and last the
// input symbol for the current signal and state.
void xSetUpSymbolRefOf(xPrsNode P) {
  // A note with number -1 carries a text. Symbols are coded as -2 minus their number together with
  // the unit, so symbol 0 becomes -2 and symbol 5 becomes -7, and neither can be mistaken for a
  // text.
  const xSymbolNote None{" ", -1};
  // ReadyQueue is the head of the list and no process; getting it here means that nothing is
  // ready.
  if (P == xSysD.ReadyQueue) {
    xNoteSymbol(None);
    return;
  }
  xIdNode Unit = xRunningUnitOf(P);
  xPrdNode Frame = xInnermostPrd(P);
  int RA, State;
  // The same order as in xBreakBeforeAt, so the address is read from where it was stored.
  if (Frame != nullptr) {
    RA = Frame->RestartAddress;
    State = Frame->State;
  } else if (P->ActiveSrv != nullptr) {
    RA = P->ActiveSrv->RestartAddress;
    State = P->ActiveSrv->State;
  } else {
    RA = P->RestartAddress;
    State = P->State;
  }
  // A nonzero address means that the transition was halted midway and resumes there, whatever the
  // state says.
  if (RA != 0) {
    xNoteSymbol(xSymbolNote{Unit, -2 - xSymbolOfRestart(RA)});
    return;
  }
  // A start transition that has not begun starts at symbol 0, coded as -2.
  if (State == START_STATE) {
    xNoteSymbol(xSymbolNote{Unit, -2});
    return;
  }
  // Without a signal, or with a continuous signal, there is no input symbol to look up.
  if (P->Signal == nullptr || P->Signal->NameNode == &xContSigIdRec) {
    xNoteSymbol(None);
    return;
  }
  xUnitFields U = xUnitOf(Unit);
  xStateIdNode S = State > 0 && U.States != nullptr ? U.States[State] : nullptr;
  int I = xSignalIndex(P->Signal->NameNode, U.Signals);
  // InputRef is indexed by the signal's position in the unit's signal set. Zero stands for no
  // symbol and turns into the empty note.
  int Symbol = S != nullptr && S->InputRef != nullptr ? S->InputRef[I] : 0;
  xNoteSymbol(Symbol == 0 ? None : xSymbolNote{Unit, -2 - Symbol});
}

// ---------------------------------------------------------------------------
// Showing references.

void xGetSymbolRef(int SymbolNumber) {
  // The number is looked up in the unit that the first ready process is running. If the head
  // follows itself, the queue is empty and nothing is shown.
  xPrsNode P = xSysD.ReadyQueue->Suc;
  if (P == xSysD.ReadyQueue) return;
  int Kind;
  const char *Ref = xSymbolRefOf(xRunningUnitOf(P), SymbolNumber, &Kind);
  if (xLinkBrokerConnected())
    xGRTraceSymbol(Ref);
  else
    xPrintf("QRV reference: %s\n", Ref);
}

// A text of one character or less counts as no reference, which covers the single space of an
// empty note. The result tells the caller whether anything was shown.
static int xShowInEditor(const char *Ref) {
  if (Ref == nullptr || strlen(Ref) <= 1) return 0;
  xGRTraceSymbol(Ref);
  return 1;
}

int xGRShowNextSymbol() { return xShowInEditor(xCurrentSymbolRef()); }
int xGRShowPreviousSymbol() {
  xSettleSymbolRefs();
  return xShowInEditor(xMonD.PreviousSymbolRef);
}

// Show is called only with a link broker connected. A one-space text passes the first test, is
// refused by Show, and so leads to NoneText.
static void xShowSymbol(const char *Ref, int (*Show)(), const char *NoneText) {
  if (Ref == nullptr || *Ref == '\0') {
    xPrintString("No symbol reference\n");
  } else if (!xLinkBrokerConnected()) {
    xPrintf("%s\n", Ref);
  } else if (!Show()) {
    xPrintString(NoneText);
  }
}

void xShowNextSymbol() { xShowSymbol(xCurrentSymbolRef(), xGRShowNextSymbol, "No next symbol\n"); }

void xShowPreviousSymbol() {
  // Needed here as well as in xGRShowPreviousSymbol, because the argument on the next line is read
  // before that function is called.
  xSettleSymbolRefs();
  xShowSymbol(xMonD.PreviousSymbolRef, xGRShowPreviousSymbol, "No previous symbol\n");
}

void xShowCLineNumber() {
  xSettleSymbolRefs();
  // The file stays null until a first position has been noted.
  if (xMonD.CurrentSourceFile == nullptr) {
    xPrintString("No transition started\n");
    return;
  }
  if (xMonD.BetweenTransitions)
    xPrintString(
        "Between transitions.\n"
        "Last operation was Nextstate or Stop that follows after position:\n");
  xPrintf("C-File: %s, Line: %ld\n", xMonD.CurrentSourceFile,
          static_cast<long>(xMonD.CurrentSourceLine));
  // Large enough for the longest result: 13 characters of opening text, 1000 of file name, a
  // comma, up to 20 for the number, the parenthesis and the final null make 1036.
  char Ref[1100];
  snprintf(Ref, sizeof Ref, "#QRVREF(TEXT,%.1000s,%ld)", xMonD.CurrentSourceFile,
           static_cast<long>(xMonD.CurrentSourceLine));
  xGRTraceSymbol(Ref);
}

// ---------------------------------------------------------------------------
// Parsing and finding references.

namespace {

// One pass over a reference text; every error prints the whole text and
// then the reason.
struct xRefParser {
  // The whole text is kept for error messages while P moves through it.
  const char *Text;
  const char *P;
  // Set when the texts of symbols are searched, where one that does not parse is simply passed
  // over.
  bool Quiet;

  // Returns 0 so that a parsing method can report and fail in one return statement. Char is given
  // when Reason contains a %c.
  int Fail(const char *Reason, int Char = 0) {
    if (Quiet) return 0;
    xPrintf("Illegal QRV reference: %s\n", Text);
    if (Char != 0)
      xPrintf(Reason, Char);
    else
      xPrintString(Reason);
    return 0;
  }
  static bool Delimiter(char C) { return C == ',' || C == '(' || C == ')'; }
  // Copies the text up to the next delimiter or the end.
  void Field(char *Out, size_t Size) {
    // At most Size - 1 characters are stored, but P still moves to the delimiter. A name that is
    // too long is cut without upsetting the parsing of what follows.
    size_t N = 0;
    while (*P != '\0' && !Delimiter(*P)) {
      if (N + 1 < Size) Out[N++] = *P;
      ++P;
    }
    if (Size > 0) Out[N] = '\0';
  }
  // Decimal digits; a number too large for an int is held at its limit.
  int Digits() {
    // N is held at the limit after each digit, so the next multiplication by ten always fits in a
    // long long. Without any digit the result is 0 and P stays put, which lets the caller's test
    // of the next character catch it.
    long long N = 0;
    while (isdigit(static_cast<unsigned char>(*P))) {
      N = N * 10 + (*P - '0');
      if (N > INT32_MAX) N = INT32_MAX;
      ++P;
    }
    return static_cast<int>(N);
  }

  // Accepts a bare symbol number or a full #QRVREF( text, and returns 1 on success. A bare number
  // leaves File empty, which xFindQRVRef takes as a match for any file.
  int Parse(char *File, size_t FileSize, int *Number) {
    *Number = 0;
    if (FileSize > 0) File[0] = '\0';
    if (Text == nullptr || *Text == '\0') return 0;
    P = Text;
    // Only a hyphen or the end may follow: "12-3" gives 12, while "12a" is an error.
    if (isdigit(static_cast<unsigned char>(*P))) {
      *Number = Digits();
      if (*P != '-' && *P != '\0') return Fail("Illegal character '%c' in symbol number\n", *P);
      return 1;
    }
    // The prefix has 8 characters and is compared without regard to case; once it matches, Text +
    // 8 is still inside the string.
    if (strlen(Text) <= 7 || strncasecmp(Text, "#QRVREF(", 8) != 0)
      return Fail("QRV reference should start with #QRVREF(\n");
    P = Text + 8;
    char Type[64];
    Field(Type, sizeof Type);
    if (strcasecmp(Type, "SDL") == 0) return ParseSdl(File, FileSize, Number);
    if (strcasecmp(Type, "TEXT") == 0) return ParseText(File, FileSize, Number);
    if (Quiet) return 0;
    xPrintf("Illegal QRV reference: %s\n", Text);
    xPrintf("Reference type: %s  not recognized\n", Type);
    return 0;
  }

  // For "#QRVREF(SDL,a(1),23)" the file is "a", the group "(1)" is skipped unread, and the number
  // is 23. The group may be left out.
  int ParseSdl(char *File, size_t FileSize, int *Number) {
    if (*P == ',') ++P;
    Field(File, FileSize);
    if (*P == ')' || *P == '\0')
      return Fail("Ending ) or end of string found before symbol number was found\n");
    if (*P == '(') {
      while (*P != '\0' && *P != ')') ++P;
      if (*P == '\0') return Fail("End of string found before symbol number was found\n");
      ++P;
    }
    if (*P == ',') ++P;
    if (Delimiter(*P)) return Fail("Symbol number not found\n");
    *Number = Digits();
    // A delimiter must close the number, so a text that ends right after its digits is rejected
    // too.
    if (*P == '\0') return Fail("End of string found before symbol number was complete\n");
    if (!Delimiter(*P)) return Fail("Illegal character '%c' in symbol number\n", *P);
    return 1;
  }

  // Unlike ParseSdl this form has no group after the file name; an opening parenthesis there is
  // reported as a missing line number.
  int ParseText(char *File, size_t FileSize, int *Number) {
    if (*P == ',') ++P;
    Field(File, FileSize);
    if (*P == ')' || *P == '\0')
      return Fail("Ending ) or end of string found before line number was found\n");
    if (*P == ',') ++P;
    if (Delimiter(*P)) return Fail("Line number not found\n");
    *Number = Digits();
    if (*P == '\0') return Fail("End of string found before line number was complete\n");
    if (!Delimiter(*P)) return Fail("Illegal character '%c' in line number\n", *P);
    return 1;
  }
};

// A process or service based on a type is left out, because the type is visited as a unit of its
// own.
bool xIsSymbolUnit(xIdNode N) {
  switch (N->EC) {
    case xProcessTypeEC:
    case xServiceTypeEC:
    case xProcedureEC:
    case xOperatorEC:
      return true;
    case xProcessEC:
      return xDesc<xPrsIdStruct>(N)->Super == nullptr;
    case xServiceEC:
      return xDesc<xSrvIdStruct>(N)->Super == nullptr;
    default:
      return false;
  }
}

} // namespace

int xUnparseQRVRef(const char *Ref, char *File, size_t FileSize, int *Number) {
  xRefParser Parser{Ref, Ref, false};
  return Parser.Parse(File, FileSize, Number);
}

// Searches Node, its later siblings and everything below them, depth first, and stops at the first
// match. Unit and SymbolNumber are set only when the result is 1.
int xFindQRVRef(xIdNode Node, const char *File, int Number, xIdNode *Unit, int *SymbolNumber) {
  for (xIdNode N = Node; N != nullptr; N = N->Suc) {
    if (xIsSymbolUnit(N)) {
      int Max;
      xRefFunc Ref = xRefFuncOf(N, &Max);
      // Max is the highest symbol number and is included. Without a reference function the loop
      // ends before Max is read.
      for (int S = 0; Ref != nullptr && S <= Max; ++S) {
        int Kind;
        const char *Text = xSymbolRefOf(N, S, &Kind);
        if (Text == nullptr || strlen(Text) <= 1) continue;
        char UnitFile[512];
        int UnitNumber;
        xRefParser Parser{Text, Text, true};
        if (!Parser.Parse(UnitFile, sizeof UnitFile, &UnitNumber)) continue;
        // The number written in the reference is compared, not the index S; S is what the caller
        // gets back.
        if (UnitNumber == Number && (*File == '\0' || strcmp(UnitFile, File) == 0)) {
          *Unit = N;
          *SymbolNumber = S;
          return 1;
        }
      }
    }
    if (N->First != nullptr && xFindQRVRef(N->First, File, Number, Unit, SymbolNumber)) return 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// The transition identification block.

xIdNode xGetSystemIdNode(xIdNode Node) {
  // A null node or one without a parent starts at the root. The climb ends at a system or at the
  // top; if that is the root, the system is looked for among its children, and null means there is
  // none.
  if (Node == nullptr || Node->Parent == nullptr) Node = &xSymbolTableIdRec.Id;
  while (Node->EC != xSystemEC && Node->Parent != nullptr) Node = Node->Parent;
  if (Node != &xSymbolTableIdRec.Id) return Node;
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc)
    if (C->EC == xSystemEC) return C;
  return nullptr;
}

static const char *xStateName(xStateIdNode S) { return S != nullptr ? S->Id.Name : "?"; }

// The "In type" line: the type in a chain of super types whose body runs.
static void xPrintInType(const char *Prefix, xIdNode Declared, xIdNode Running) {
  if (Running != Declared) xPrintf("%sIn type: %s\n", Prefix, Running->Name);
}

void xIdentifyTransition(xPrsNode P, const char *Prefix) {
  xPrintf("%sPId    : %s\n", Prefix, xWri_SDL_PId(&P->Self));
  xPrsIdNode Prs = P->NameNode;
  xSrvNode Srv = P->ActiveSrv;
  // The type line is useful only where the type itself inherits, as only then can the running body
  // come from more than one type. An active procedure prints its own type line further down.
  if (Srv == nullptr && Prs->Super != nullptr && Prs->Super->Super != nullptr &&
      P->ActivePrd == nullptr)
    xPrintInType(Prefix, &xTypeOfBody(Prs, Prs->PAD_Function)->Id, xRunningUnitOf(P));
  int InTransition = Srv != nullptr ? Srv->InTransition : P->InTransition;
  char Mark = InTransition ? '*' : ' ';
  xPrdNode Frame = xInnermostPrd(P);
  // Holds the state of the service or process even while a procedure runs, because the input test
  // below depends on it.
  int ContextState;
  const char *ContextName;
  if (Srv != nullptr) {
    xPrintf("%sService: %s\n", Prefix, Srv->NameNode->Id.Name);
    if (Frame == nullptr && Srv->NameNode->Super != nullptr)
      xPrintInType(Prefix, &xTypeOfBody(Srv->NameNode, Srv->NameNode->PAD_Function)->Id,
                   xRunningUnitOf(P));
    ContextState = Srv->State;
    ContextName = xStateName(xGetState(P, nullptr, Srv->NameNode->StateList, Srv->State));
  } else {
    ContextState = P->State;
    ContextName = xStateName(xGetState(P, nullptr, Prs->StateList, P->State));
  }
  if (Frame == nullptr) {
    xPrintf("%sState  : %s%c\n", Prefix, ContextName, Mark);
  } else {
    xPrintf("%sPrd    : %s\n", Prefix, xPrdInstance(Frame));
    xPrintInType(Prefix, &Frame->NameNode->Id, xRunningUnitOf(P));
    // The outer state always gets a star here, since its transition is held up by the call. Idle
    // outside and Wait inside give "Idle*, Wait*" during a transition.
    xPrintf("%sState  : %s*, %s%c\n", Prefix, ContextName,
            xStateName(xGetState(P, Frame, Frame->NameNode->StateList, Frame->State)), Mark);
  }
  xSignalIdNode Awaited = Srv != nullptr ? Srv->pREPLY_Waited_For : P->pREPLY_Waited_For;
  // In the start state the signal is printed only if a reply is awaited.
  if ((ContextState != START_STATE || Awaited != nullptr) && P->Signal != nullptr) {
    xPrintf("%sInput  : %s", Prefix, P->Signal->NameNode->Id.Name);
    if (P->Signal->NameNode == &xContSigIdRec) {
      xPrintf(" Prio %d\n", P->Signal->Prio);
    } else {
      xPrintString("\n");
      xPrintf("%sSender : %s\n", Prefix, xWri_SDL_PId(&P->Signal->Sender));
    }
  }
  SDL_Time Now = SDL_Now();
  xPrintf("%sNow    : %s\n", Prefix, xWriteSDL_Time(&Now, 4));
}

// ---------------------------------------------------------------------------
// Signal parameters.

// The descriptors of the values a signal carries: its own parameters, or
// for a start-up signal the formal parameters of its process.
static bool xIsParameterOf(xIdNode Child, xSignalIdNode Sig) {
  if (Sig->Id.EC == xStartupSignalEC) return Child->EC == xFormalParameterEC;
  return Child->EC == xSignalParameterEC;
}

void xWriteSignalParameters(xSignalNode S, const char *Prefix) {
  xSignalIdNode Sig = S->NameNode;
  bool First = true;
  for (xIdNode C = Sig->Id.First; C != nullptr; C = C->Suc) {
    if (!xIsParameterOf(C, Sig)) continue;
    auto *Var = xDesc<xVarIdStruct>(C);
    // A formal parameter has two offsets, and Offset2 is the one that applies inside the start-up
    // signal.
    size_t Offset = C->EC == xFormalParameterEC ? Var->Offset2 : Var->Offset;
    xPrintf(First ? "%sParameter(s) : " : ", ", Prefix);
    xPrintString(xWriteSort(reinterpret_cast<char *>(S) + Offset, Var->TypeNode));
    First = false;
  }
  if (!First) xPrintString("\n");
}

// ---------------------------------------------------------------------------
// Informal decisions and decisions with ANY.

void xInformalDecision(const char *Question) {
  // The first character of the text is not shown. An empty text is passed as it is, so that the
  // pointer does not move beyond its end.
  xPrintf("Informal decision: '%s'\n", Question[0] != '\0' ? Question + 1 : Question);
  if (xIsGRTraced(nullptr) >= 1) xGRTraceSymbol(xCurrentSymbolRef());
}

// Paths count from 1 and the tables from 0, so path 3 fills element 2. The answer is stored with
// its first character, which xListPaths drops again when printing.
void xInformalPath(int Index, const char *Answer, int Value, int *ValueTable,
                   const char **TextTable) {
  xPrintf("'%s'  %d\n", Answer[0] != '\0' ? Answer + 1 : Answer, Index);
  ValueTable[Index - 1] = Value;
  TextTable[Index - 1] = Answer;
}

void xAnyDecision() {
  xPrintString("Decision with ANY\n");
  if (xIsGRTraced(nullptr) >= 1) xGRTraceSymbol(xCurrentSymbolRef());
}

void xAnyPath(int Index, int Value, int *ValueTable) {
  // The two lines show the two replies that xReadPath takes: the number alone, or the number and a
  // question mark.
  xPrintf("%d   go\n", Index);
  xPrintf("%d ? show\n", Index);
  ValueTable[Index - 1] = Value;
}

static void xListPaths(int Paths, const char **Answers, int Informal) {
  if (!Informal) {
    for (int I = 1; I <= Paths; ++I) xPrintf("%d ", I);
  } else {
    for (int I = 1; I <= Paths; ++I) {
      const char *A = Answers[I - 1] != nullptr ? Answers[I - 1] : "";
      xPrintf("%d /* \"%s\" */ ", I, A[0] != '\0' ? A + 1 : A);
      // No line break after the last answer, so that the closing colon stands on the same line.
      if (I < Paths) xPrintString("\n");
    }
  }
  xPrintString(": ");
}

// Asks until a valid path is given, then stores it in Chosen and returns 1. SymbolNumbers must
// have an entry for each path.
int xReadPath(int *Chosen, int Paths, const int *SymbolNumbers, const char **Answers,
              int Informal) {
  char Buffer[xTokenBufferSize];
  for (;;) {
    if (xSysD.IncludeFile != nullptr) {
      xPrintString("Enter path :");
      xPrintString(" ");
    } else {
      xPrintString("Enter path : ");
    }
    int Token = xScanToken(Buffer);
    while (Token == xxQuestionMark || Token == xxEoln) {
      xListPaths(Paths, Answers, Informal);
      // The rest of a line is skipped only if its end has not been read yet; otherwise the next
      // line of input would be lost.
      if (Token != xxEoln) xSkipLine();
      Token = xScanToken(Buffer);
    }
    if (Token != xxId) {
      xPrintf("Illegal value, must be in range 1..%d\n", Paths);
      if (Token != xxEoln) xSkipLine();
      continue;
    }
    int N;
    if (sscanf(Buffer, "%d", &N) != 1) {
      xPrintString("Error in value\n");
      xSkipLine();
      continue;
    }
    // This range is also what keeps the index N - 1 below within SymbolNumbers.
    if (N < 1 || N > Paths) {
      xPrintf("Error in value, must be in range 1..%d\n", Paths);
      xSkipLine();
      continue;
    }
    Token = xScanToken(Buffer);
    // "2 ?" shows the symbol of path 2 and asks again without choosing it.
    if (Token == xxQuestionMark) {
      xGetSymbolRef(SymbolNumbers[N - 1]);
      xSkipLine();
      continue;
    }
    *Chosen = N;
    // "2 break" chooses path 2 and also requests a stop. The added watch bits belong to the value
    // that xBreakBeforeAt tests first.
    if (Token == xxId && strcasecmp(Buffer, "break") == 0) {
      xMonD.MonitorInterrupt = 1;
      xSysD.Watching = xSysD.Watching | xWatchStops;
    }
    if (Token != xxEoln) xSkipLine();
    return 1;
  }
}

void xInitMonitorStepping() {
  // The notes are reset first, so that settling copies the cleared values into xMonD and not those
  // of an earlier run.
  xResetSymbolNotes();
  xSettleSymbolRefs();
  xClearStepping();
}
