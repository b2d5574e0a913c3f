// Textual trace: the trace levels of instances, processes, blocks, the
// system and the defaults (textual, graphical and chart), the commands that
// set, reset and list them, and every trace line the kernel and the
// generated units report.
#include "monitor/trace.h"

#include <string>

#include "kernel/hooks.h"
#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/krnpid.h"
#include "kernel/krntext.h"
#include "kernel/krntime.h"
#include "monitor/cmdhooks.h"
#include "monitor/monitor.h"
#include "kernel/notation/scanner.h"
#include "monitor/symtab.h"
#include "kernel/notation/valnot.h"

// Turns kernel events into printed lines when the level governing the acting instance reaches the
// event's entry in this table, which is indexed by event number. The xTrace functions ask
// xShouldBeTraced, which gets the level from xLevelInForce, working outwards from the instance to
// the default; a negative level means unset and passes the question on. Level 1 works differently:
// ShouldOneTrace judges a signal by the boundary it crosses. On the command side, xGetUnit picks a
// unit, xSetResetTrace stores its level through a pointer into the same fields, and then
// recomputes xMonD.NoTraceAnywhere, the shared flag that lets the trace tests give up early.
const int xProcessTraceLimit[xTraceEventCount] = {3, 5, 6, 4, 6, 4, 3, 3, 6, 3, 6, 3, 5, 6, 5, 3, 5,
                                                  6, 2, 5, 6, 3, 5, 6, 3, 5, 6, 5, 6, 2, 6, 3, 1};

namespace {

// Trace events by number.
enum : int {
  // These numbers index xProcessTraceLimit, so the two must stay in step: evTimerOutput is 18, and
  // entry 18 of the table is 2, so timer outputs show from level 2 upwards.
  evOutput = 0,
  evOutputDiscard = 1,
  evOutputParams = 2,
  evTask = 3,
  evAssignValue = 4,
  evDecision = 5,
  evPrdStart = 6,
  evPrdReturn = 7,
  evPrdParams = 8,
  evCreate = 9,
  evCreateParams = 10,
  evSet = 11,
  evSetBeforeNow = 12,
  evSetParams = 13,
  evImplicitReset = 14,
  evReset = 15,
  evResetRemoved = 16,
  evResetParams = 17,
  evTimerOutput = 18,
  evTimerDiscard = 19,
  evTimerParams = 20,
  evNextstate = 21,
  evNullTransition = 22,
  evNullTransitionParams = 23,
  evStop = 24,
  evStopSignal = 25,
  evStopSignalParams = 26,
  evStopTimer = 27,
  evStopTimerParams = 28,
  evTransition = 29,
  evTransitionParams = 30,
  evExport = 31,
  evVisible = 32
};

xIdNode xRoot() { return xSymbolRoot(); }

xPrsNode xEnvInstance() { return xSysD.EnvPId.LocalPId->PrsP; }

bool xIsProcessNode(xIdNode N) { return N->EC == xProcessEC || N->EC == xProcessTypeEC; }

// The live instances of a process node, newest first.
xPrsNode xFirstInstance(xIdNode N) {
  xPrsNode *List = xDesc<xPrsIdStruct>(N)->ActivePrsList;
  // The field points at the list's head pointer, so a null field and an empty list both come out
  // as nullptr.
  return List != nullptr ? *List : nullptr;
}

// The signal's name as the trace writes it.
std::string xSignalName(xSignalNode S) { return xWriteEntity(&S->NameNode->Id); }

// Signal parameters, unless the signal is the continuous-signal pseudo
// signal.
void xTraceParams(xSignalNode S, const char *Prefix) {
  if (S->NameNode == &xContSigIdRec) return;
  xWriteSignalParameters(S, Prefix);
}

// The state an instance's number refers to: in the innermost procedure of
// the active service, the active service, the innermost procedure, or the
// process.
xStateIdNode xStateOf(xPrsNode P, int StateNumber) {
  xPrdNode Frame = xInnermostPrd(P);
  // The tables are tried from the innermost scope outwards, because the same state number can mean
  // different states in a procedure, a service and the process.
  xStateIdNode *Table = Frame != nullptr          ? Frame->NameNode->StateList
                        : P->ActiveSrv != nullptr ? P->ActiveSrv->NameNode->StateList
                                                  : P->NameNode->StateList;
  return xGetState(P, Frame, Table, StateNumber);
}

} // namespace

// ---------------------------------------------------------------------------
// Helpers of the monitor's writers.

xIdNode xSymbolRoot() { return &xSymbolTableIdRec.Id; }

// The ready queue is circular with a head node of its own, so a head that follows itself means an
// empty queue. Trace calls that pass no instance are judged by the levels of the instance found
// here.
xPrsNode xFirstReady() {
  xPrsNode Q = xSysD.ReadyQueue;
  return Q == nullptr || Q->Suc == Q ? nullptr : Q->Suc;
}

// The writer takes a non-const pointer, hence the copy. Returning a string gives each caller its
// own text, so xTraceOutput can hold the receiver and the sender at the same time.
std::string xPIdText(const SDL_PId &P) {
  SDL_PId Copy = P;
  return xWri_SDL_PId(&Copy);
}

// Clears the caller's pointer before anything can fail, so the file cannot be closed twice through
// it. A null file counts as success, and stdout is flushed but left open for later output.
bool xCloseMonitorFile(FILE **File) {
  FILE *F = *File;
  *File = nullptr;
  if (F == nullptr) return true;
  if (F == stdout) return fflush(stdout) == 0;
  // A write that failed before the last flush fails the close too.
  bool WriteFailed = ferror(F) != 0;
  // fclose stands first in the condition so that it runs even when an earlier write failed; the
  // other way round, the file would stay open.
  return fclose(F) == 0 && !WriteFailed;
}

// ---------------------------------------------------------------------------
// Levels.

int32_t *xNodeTraceLevel(xIdNode Node, xTraceFamily Family) {
  // The root has no level field of its own: its levels are the defaults in xMonD, reached through
  // xDefaultTraceLevel. Callers must handle the null returned here and for kinds of nodes without
  // levels.
  if (Node == nullptr || Node == xRoot()) return nullptr;
  switch (Node->EC) {
    case xSystemEC: {
      auto *S = xDesc<xSystemIdStruct>(Node);
      return Family == xTextTrace ? &S->Trace_Default
             : Family == xGRTrace ? &S->GRTrace
                                  : &S->MSCETrace;
    }
    case xBlockEC: {
      auto *B = xDesc<xBlockIdStruct>(Node);
      return Family == xTextTrace ? &B->Trace_Default
             : Family == xGRTrace ? &B->GRTrace
                                  : &B->MSCETrace;
    }
    case xProcessEC:
    case xProcessTypeEC: {
      auto *P = xDesc<xPrsIdStruct>(Node);
      return Family == xTextTrace ? &P->Trace_Default
             : Family == xGRTrace ? &P->GRTrace
                                  : &P->MSCETrace;
    }
    default:
      return nullptr;
  }
}

// Returns the address rather than the value, so that the same function serves the tests, the
// listings and the Set and Reset commands. Any family other than text and GR is taken as the chart
// family.
int32_t *xInstanceTraceLevel(xPrsNode P, xTraceFamily Family) {
  return Family == xTextTrace ? &P->Trace_Default
         : Family == xGRTrace ? &P->GRTrace
                              : &P->MSCETrace;
}

int32_t *xDefaultTraceLevel(xTraceFamily Family) {
  return Family == xTextTrace ? &xMonD.DefaultTraceLevel
         : Family == xGRTrace ? &xMonD.DefaultGRTraceLevel
                              : &xMonD.DefaultChartTraceLevel;
}

// The innermost level that is not negative wins, and 0 counts as set. With the instance at -1, its
// process at 0 and the block at 4, the result is 0: the process stays silent inside a traced
// block.
int xLevelInForce(xPrsNode P, xTraceFamily Family) {
  if (*xInstanceTraceLevel(P, Family) >= 0) return *xInstanceTraceLevel(P, Family);
  xIdNode Prs = xNode(P->NameNode);
  if (*xNodeTraceLevel(Prs, Family) >= 0) return *xNodeTraceLevel(Prs, Family);
  // Blocks on the way up, then the system; the root holds no levels.
  for (xIdNode N = Prs->Parent; N != nullptr && N != xRoot(); N = N->Parent) {
    // Substructures and other holders between the blocks have no level, and xNodeTraceLevel would
    // return null for them, so they must be skipped before the dereference below.
    if (N->EC != xBlockEC && N->EC != xSystemEC) continue;
    int32_t Level = *xNodeTraceLevel(N, Family);
    if (Level >= 0) return Level;
    if (N->EC == xSystemEC) break;
  }
  return *xDefaultTraceLevel(Family);
}

// A PId with a local part may still come from another program; the node number decides. LocalPId
// must not be followed to an instance before this has returned true.
bool xPIdOfThisProgram(const SDL_PId &P) {
  return P.LocalPId != nullptr && P.GlobalNodeNr == xGlobalNodeNumber();
}

// Maps a PId to the instance whose levels apply. A null PId gives nullptr, while a PId of another
// program, or one with no instance behind it, is represented by the environment's instance.
xPrsNode xLevelInstance(const SDL_PId &P) {
  if (xEq_SDL_PId_NULL(&P)) return nullptr;
  if (xPIdOfThisProgram(P) && P.LocalPId->PrsP != nullptr) return P.LocalPId->PrsP;
  return xEnvInstance();
}

// Compares the level in force with the event's limit. At level 4, evTask (limit 4) is printed but
// evAssignValue (limit 6) is not. An unset default of -1 stays below every limit, since the
// smallest is 1.
int xShouldBeTraced(int Event, xPrsNode P) {
  if (xMonD.NoTraceAnywhere == 1 || xSysD.TraceSuppress > 0) return 0;
  if (Event < 0 || Event >= xTraceEventCount) return 0;
  // Without an instance the first ready one is judged, and with an empty ready queue only the
  // default level is left to ask.
  if (P == nullptr) P = xFirstReady();
  int Level = P == nullptr ? xMonD.DefaultTraceLevel : xLevelInForce(P, xTextTrace);
  return Level >= xProcessTraceLimit[Event] ? 1 : 0;
}

// The walk starts at the node itself, so a block also encloses itself.
static bool xEncloses(xIdNode Block, xIdNode Node) {
  for (xIdNode N = Node; N != nullptr; N = N->Parent)
    if (N == Block) return true;
  return false;
}

// Tells whether a signal between A and B crosses a boundary whose level is exactly 1, looking from
// A's side only. Callers therefore ask twice with the arguments swapped. With a block at level 1,
// a signal from inside it to another block gives 1, and one between two of its own processes gives
// 0.
int ShouldOneTrace(SDL_PId A, SDL_PId B) {
  if (xMonD.NoTraceAnywhere != 0 || xSysD.TraceSuppress != 0) return 0;
  xPrsNode IA = xLevelInstance(A);
  if (IA == nullptr) return 0;
  xPrsNode IB = xLevelInstance(B);
  xIdNode PA = xNode(IA->NameNode);
  xIdNode PB = IB != nullptr ? xNode(IB->NameNode) : nullptr;
  xIdNode System = xGetSystemIdNode(PA);
  int32_t SystemLevel = System != nullptr ? *xNodeTraceLevel(System, xTextTrace) : -1;
  // At default or system level 1 the boundary is that of the system, so the result is 1 when A
  // belongs to the environment process.
  if ((xMonD.DefaultTraceLevel == 1 || SystemLevel == 1) && IA->NameNode == xSysD.EnvProcess)
    return 1;
  // For an instance the boundary is the instance itself, so a signal it sends to itself does not
  // count.
  if (IA->Trace_Default == 1 && !xEq_SDL_PId(&A, &B)) return 1;
  // For a process the boundary is the whole set of its instances: two instances of the same
  // process can exchange signals without a line.
  if (IA->NameNode->Trace_Default == 1 && PB != PA) return 1;
  // Every enclosing block is tried, not just the nearest, because a signal can stay inside an
  // inner block's parent while leaving the inner block, or leave several at once. A B without an
  // instance counts as outside.
  for (xIdNode N = PA->Parent; N != nullptr; N = N->Parent)
    if (N->EC == xBlockEC && xDesc<xBlockIdStruct>(N)->Trace_Default == 1 &&
        (PB == nullptr || !xEncloses(N, PB)))
      return 1;
  return 0;
}

// Returns the GR level itself, not just yes or no. The order is the instance, its process, the
// nearest enclosing block, the system and the default; a process whose parents include neither
// block nor system goes straight to the default.
int xIsGRTraced(xPrsNode P) {
  if (xMonD.NoTraceAnywhere == 1) return 0;
  if (P == nullptr) P = xFirstReady();
  if (P == nullptr) return 0;
  if (P->GRTrace >= 0) return P->GRTrace;
  if (P->NameNode->GRTrace >= 0) return P->NameNode->GRTrace;
  xIdNode N = P->NameNode->Id.Parent;
  while (N != nullptr && N != xRoot() && N->EC != xBlockEC && N->EC != xSystemEC) N = N->Parent;
  if (N != nullptr && N->EC == xBlockEC) {
    if (xDesc<xBlockIdStruct>(N)->GRTrace >= 0) return xDesc<xBlockIdStruct>(N)->GRTrace;
    while (N != nullptr && N != xRoot() && N->EC != xSystemEC) N = N->Parent;
  }
  if (N != nullptr && N != xRoot() && xDesc<xSystemIdStruct>(N)->GRTrace > 0)
    return xDesc<xSystemIdStruct>(N)->GRTrace;
  return xMonD.DefaultGRTraceLevel > 0 ? xMonD.DefaultGRTraceLevel : 0;
}

// Accepts null so that xCheckTrace can pass on the result of xNodeTraceLevel for holders, which
// have no level.
static bool xAboveZero(const int32_t *Level) { return Level != nullptr && *Level > 0; }

// What a node of the symbol tree can have to do with trace levels: its own
// (a system, a block, a process), or nodes below it that have them.
enum class xTraceUnit { None, Leveled, Holder };

static xTraceUnit xTraceUnitOf(xIdNode Node) {
  switch (Node->EC) {
    case xSystemEC:
    case xBlockEC:
    case xProcessEC:
    case xProcessTypeEC:
      return xTraceUnit::Leveled;
    case xPackageEC:
    case xSubstructureEC:
    case xSystemTypeEC:
    case xBlockTypeEC:
      return xTraceUnit::Holder;
    default:
      return xTraceUnit::None;
  }
}

// Returns 1 when no text or GR level above 0 is found, the value kept in NoTraceAnywhere. Chart
// levels are not looked at, so chart trace alone leaves the flag at 1.
int xCheckTrace(xIdNode Node) {
  // The defaults belong to the root, so they are tested only on the outermost call and not again
  // for each unit on the way down.
  if (Node == xRoot() && (xMonD.DefaultTraceLevel > 0 || xMonD.DefaultGRTraceLevel > 0)) return 0;
  // Only systems, blocks and processes carry levels: the walk goes down only
  // where they can be, past the sorts, signals and procedures, which are
  // most of the tree (every Set-Trace walks it).
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc) {
    const xTraceUnit Unit = xTraceUnitOf(C);
    if (Unit == xTraceUnit::None) continue;
    if (xAboveZero(xNodeTraceLevel(C, xTextTrace)) || xAboveZero(xNodeTraceLevel(C, xGRTrace)))
      return 0;
    if (xIsProcessNode(C)) {
      // An instance can have a level of its own while its process has none, so the live instances
      // must be looked at too.
      for (xPrsNode P = xFirstInstance(C); P != nullptr; P = P->NextPrs)
        if (P->Trace_Default > 0 || P->GRTrace > 0) return 0;
    } else if (!xCheckTrace(C)) {
      return 0;
    }
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Parameter writers.

void xWriteFPars(xPrsIdNode Prs, xSignalNode StartUp, int *First) {
  // Inherited parameters come first, so the values appear from the outermost parent type down.
  // First is shared through the recursion: the heading is printed once, as in "Parameter(s) : 1,
  // 2", and the caller sees from it whether a line was begun and needs its newline.
  if (Prs->Super != nullptr) xWriteFPars(Prs->Super, StartUp, First);
  for (xIdNode C = Prs->Id.First; C != nullptr; C = C->Suc) {
    if (C->EC != xFormalParameterEC) continue;
    auto *Par = xDesc<xVarIdStruct>(C);
    xPrintString(*First ? "*      Parameter(s) :" : ",");
    *First = 0;
    xPrintString(" ");
    // Offset2 is the parameter's place in the start-up signal, where the value is read; the
    // procedure writers below use Offset, its place in the frame.
    xPrintString(xWriteSort(reinterpret_cast<char *>(StartUp) + Par->Offset2, Par->TypeNode));
  }
}

void xWritePrdParameters(xPrdIdNode Prd, xPrdNode Frame, int *First) {
  if (Prd->Super != nullptr) xWritePrdParameters(Prd->Super, Frame, First);
  bool Operator = Prd->Id.EC == xOperatorEC;
  for (xIdNode C = Prd->Id.First; C != nullptr; C = C->Suc) {
    if (C->EC != xFormalParameterEC) continue;
    auto *Par = xDesc<xVarIdStruct>(C);
    if (Operator && Par->IsAddress) continue; // the result
    char *Slot = reinterpret_cast<char *>(Frame) + Par->Offset;
    // For a parameter held by address the frame slot contains a pointer, which must be followed
    // once; otherwise the slot is the value.
    void *Value = Par->IsAddress ? *reinterpret_cast<void **>(Slot) : Slot;
    xPrintString(*First ? "*      Parameter(s) :" : ",");
    *First = 0;
    xPrintString(" ");
    xPrintString(xWriteSort(Value, Par->TypeNode));
  }
}

// Looks for the one formal parameter held by address, which xWritePrdParameters leaves out for
// operators, and writes what it points to. An operator without one prints nothing.
void xWriteOpResult(xPrdIdNode Prd, xPrdNode Frame) {
  for (xIdNode C = Prd->Id.First; C != nullptr; C = C->Suc) {
    if (C->EC != xFormalParameterEC || !xDesc<xVarIdStruct>(C)->IsAddress) continue;
    auto *Par = xDesc<xVarIdStruct>(C);
    void *Value = *reinterpret_cast<void **>(reinterpret_cast<char *>(Frame) + Par->Offset);
    xPrintf(" : %s", xWriteSort(Value, Par->TypeNode));
    return;
  }
}

// ---------------------------------------------------------------------------
// Trace writers.

// The output breakpoints, checked by every traced output and timer output.
static void xCheckOutputBreakpoints(xSignalNode S) {
  // The breakpoint test is skipped while trace is suppressed. A hit sets the stop flag and the
  // step count, and adds xWatchStops to the Watching bits with an or, so that bits set by others
  // survive.
  if (xSysD.TraceSuppress == 0 && xCheckBreakpointOutput(S)) {
    xMonD.MonitorStop = 1;
    xMonD.StepStatementCount = 1;
    xSysD.Watching = xSysD.Watching | xWatchStops;
  }
}

void xTraceOutput(xSignalNode S) {
  const SDL_PId Sender = S->Sender, Receiver = S->Receiver;
  // A signal with a null sender ends here, so it is neither printed nor checked against the output
  // breakpoints.
  if (xEq_SDL_PId_NULL(&Sender)) return;
  const SDL_PId Env = xSysD.EnvPId;
  // The texts are made only when a line is printed: this runs at every output.
  std::string Name, To, From;
  auto Texts = [&] {
    // The name doubles as the mark that the texts exist, so a signal that gets both a level-1 and
    // a level-3 line has them made once.
    if (Name.empty()) {
      Name = xSignalName(S);
      To = xPIdText(Receiver);
      From = xPIdText(Sender);
    }
  };
  auto LineFrom = [&](const char *Format) {
    Texts();
    xPrintf(Format, Name.c_str(), To.c_str(), From.c_str());
  };
  if (!xPIdOfThisProgram(Sender)) {
    // A signal from outside the program.
    xPrsNode EnvP = xEnvInstance();
    // Both directions are asked because ShouldOneTrace looks only from its first argument: the
    // level of 1 may belong to either end.
    if (ShouldOneTrace(Env, Receiver) || ShouldOneTrace(Receiver, Env)) {
      LineFrom("\n*** OUTPUT of %s to %s from %s\n");
      xTraceParams(S, "***    ");
    }
    if (xShouldBeTraced(evOutput, EnvP)) LineFrom("\n*** OUTPUT of %s to %s from %s\n");
    if (xShouldBeTraced(evOutputParams, EnvP)) xTraceParams(S, "***    ");
  } else {
    xPrsNode SenderP = xLevelInstance(Sender);
    // To another program the level-3 line names the sender; between two
    // instances of this program it does not.
    bool Outside = !xPIdOfThisProgram(Receiver);
    // A receiver in another program has no levels here, so the environment's PId stands in for it
    // in the boundary test.
    SDL_PId Other = Outside ? Env : Receiver;
    if (ShouldOneTrace(Sender, Other) || ShouldOneTrace(Other, Sender)) {
      LineFrom("*   OUTPUT of %s to %s from %s\n");
      xTraceParams(S, "*      ");
    }
    if (xShouldBeTraced(evOutput, SenderP)) {
      LineFrom(Outside ? "*   OUTPUT of %s to %s from %s\n" : "*   OUTPUT of %s to %s\n");
    }
    if (xShouldBeTraced(evOutputParams, SenderP)) xTraceParams(S, "*      ");
  }
  // Stands outside the level tests, so a breakpoint on an output works even when no line was
  // printed.
  xCheckOutputBreakpoints(S);
}

void xTraceOutputDiscard(xSignalNode S) {
  if (xPIdOfThisProgram(S->Sender) && xShouldBeTraced(evOutputDiscard, xLevelInstance(S->Sender)))
    xPrintString("*      The signal caused an immediate null transition\n");
  else if (xShouldBeTraced(evOutputDiscard, xEnvInstance()))
    xPrintString("***    The signal caused an immediate null transition\n");
}

void xTraceTimerOutput(xSignalNode Timer) {
  // A timer signal goes to the instance that owns the timer, so the receiver's levels decide, not
  // those of the instance that happens to be ready first.
  xPrsNode Owner = xLevelInstance(Timer->Receiver);
  if (xShouldBeTraced(evTimerOutput, Owner)) {
    xPrintString("\n*** TIMER signal was sent\n");
    xPrintf("*   Timer    : %s\n", Timer->NameNode->Id.Name);
    xPrintf("*   Receiver : %s\n", xPIdText(Timer->Receiver).c_str());
    SDL_Time Now = SDL_Now();
    xPrintf("*** Now      : %s\n", xWriteSDL_Time(&Now, 4));
  }
  if (xShouldBeTraced(evTimerParams, Owner)) xTraceParams(Timer, "*      ");
  xCheckOutputBreakpoints(Timer);
}

void xTraceTimerOutputDiscard(xSignalNode Timer) {
  if (xShouldBeTraced(evTimerDiscard, xLevelInstance(Timer->Receiver)))
    xPrintString("*      The signal caused an immediate null transition\n");
}

void xTraceCreate(xSignalNode StartUp) {
  if (xShouldBeTraced(evCreate, nullptr))
    xPrintf("*   CREATE %s\n", xPIdText(StartUp->Receiver).c_str());
  // Parameters are written with the help of the new instance's process, so the receiver must be
  // local and already have its instance when this is called.
  if (xShouldBeTraced(evCreateParams, nullptr) && xPIdOfThisProgram(StartUp->Receiver)) {
    int First = 1;
    xWriteFPars(StartUp->Receiver.LocalPId->PrsP->NameNode, StartUp, &First);
    if (!First) xPrintString("\n");
  }
}

void xTraceUnsuccessfulCreate(xPrsIdNode Prs) {
  if (xShouldBeTraced(evCreate, nullptr))
    xPrintf("*   Attempt to CREATE %s was unsuccessful\n", Prs->Id.Name);
}

void xTraceSet(SDL_Time Expiry, xSignalNode Timer) {
  if (xShouldBeTraced(evSet, nullptr))
    xPrintf("*   SET on timer %s at %s\n", Timer->NameNode->Id.Name, xWriteSDL_Time(&Expiry, 4));
  if (xShouldBeTraced(evSetParams, nullptr)) xTraceParams(Timer, "*      ");
  // The comparison needs the expiry time as the SET gave it; a caller that had already replaced it
  // by Now would never get this line.
  if (xLT_SDL_Time(Expiry, SDL_Now()) && xShouldBeTraced(evSetBeforeNow, nullptr))
    xPrintString("*     Time value given in SET less than Now. Replaced by Now\n");
}

void xTraceReset(xSignalNode Timer) {
  if (xShouldBeTraced(evReset, nullptr))
    xPrintf("*   RESET on timer %s\n", Timer->NameNode->Id.Name);
  if (xShouldBeTraced(evResetParams, nullptr)) xTraceParams(Timer, "*      ");
}

void xTraceResetAction(int Code, xSignalNode Timer) {
  struct Action {
    int Event;
    const char *Format;
  };
  // The index is the caller's code: 0 to 2 for an explicit reset and 3 to 4 for an implicit one.
  // Both events have limit 5, so these lines first appear at level 5.
  static const Action Actions[] = {{evResetRemoved, "*   Timer of type %s was removed\n"},
                                   {evResetRemoved, "*   Timer signal of type %s was removed\n"},
                                   {evResetRemoved, "*   No timer was removed\n"},
                                   {evImplicitReset, "*   Timer of type %s was removed\n"},
                                   {evImplicitReset, "*   Timer signal of type %s was removed\n"}};
  if (Code < 0 || Code > 4 || !xShouldBeTraced(Actions[Code].Event, nullptr)) return;
  // The text for code 2 has no place for a name, so it is printed as it is and Timer is not
  // touched.
  if (Code == 2)
    xPrintString(Actions[Code].Format);
  else
    xPrintf(Actions[Code].Format, Timer->NameNode->Id.Name);
}

void xTraceNextstate(xPrsNode P, int StateNumber) {
  // evVisible has limit 1, so any text level above 0 makes the transition count as visible and
  // stops the run in the monitor. This comes before the evNextstate test because it must also work
  // at levels 1 and 2, where no line is printed.
  if (xMonD.NextVisibleTransition && xShouldBeTraced(evVisible, nullptr)) xMonD.MonitorStop = 1;
  if (!xShouldBeTraced(evNextstate, nullptr)) return;
  xStateIdNode State = xStateOf(P, StateNumber);
  xPrintf("*** NEXTSTATE  %s\n", State != nullptr ? State->Id.Name : "?");
}

void xTraceNextstateDiscard(xPrsNode P, xSignalNode S) {
  if (xShouldBeTraced(evNullTransition, P))
    xPrintf("*   Null transition : %s\n", S->NameNode->Id.Name);
  if (xShouldBeTraced(evNullTransitionParams, P)) xTraceParams(S, "*      ");
}

void xTraceTask(const char *Text) {
  if (xShouldBeTraced(evTask, nullptr)) xPrintf("*   TASK  %s\n", Text);
}

void xTraceAssign(const char *Text, void *Value, xSortIdNode Sort) {
  // The line has two thresholds: at levels 4 and 5 it ends after the text, and at 6 the value
  // follows. A null sort means the value cannot be written and is left out.
  if (!xShouldBeTraced(evTask, nullptr)) return;
  xPrintf("*   ASSIGN  %s", Text);
  if (Sort != nullptr && xShouldBeTraced(evAssignValue, nullptr))
    xPrintString(xWriteSort(Value, Sort));
  xPrintString("\n");
}

void xTraceDecision(void *Value, xSortIdNode Sort) {
  if (xShouldBeTraced(evDecision, nullptr))
    xPrintf("*   DECISION  Value: %s\n", xWriteSort(Value, Sort));
}

void xTraceExport(const char *Text) {
  if (xShouldBeTraced(evExport, nullptr)) xPrintf("*   EXPORT : %s\n", Text);
}

void xTraceStop(xPrsNode P) {
  if (xMonD.NextVisibleTransition && xShouldBeTraced(evVisible, P)) xMonD.MonitorStop = 1;
  if (xShouldBeTraced(evStop, P)) {
    if (P->ActiveSrv != nullptr) {
      xPrintString("*** Service STOP\n");
      // Another service goes on: the process does not stop.
      if (P->SrvList != nullptr && P->SrvList->NextSrv != nullptr) return;
    }
    int N = 0;
    // The input port is a circular list whose head is embedded in the instance, so the walk ends
    // at the head's address and not at null. The signals must still be in the port when this is
    // called.
    for (xSignalNode S = P->InputPort.Suc; S != &P->InputPort; S = S->Suc) ++N;
    if (N == 0)
      xPrintString("*** STOP   (no signals were discarded)\n");
    else if (N == 1)
      xPrintString("*** STOP   (1 signal was discarded)\n");
    else
      xPrintf("*** STOP   (%d signals were discarded)\n", N);
  }
  bool Names = xShouldBeTraced(evStopSignal, P), Params = xShouldBeTraced(evStopSignalParams, P);
  // The flags are part of the loop condition so that the port is not walked when neither names nor
  // parameters are wanted.
  for (xSignalNode S = P->InputPort.Suc; (Names || Params) && S != &P->InputPort; S = S->Suc) {
    if (Names) {
      xPrintf("*   Discarded: %s", S->NameNode->Id.Name);
      xPrintf(" from %s\n", xPIdText(S->Sender).c_str());
    }
    if (Params) xTraceParams(S, "*      ");
  }
  Names = xShouldBeTraced(evStopTimer, P);
  Params = xShouldBeTraced(evStopTimerParams, P);
  xSignalNode Q = xSysD.TimerQueue;
  for (xSignalNode T = Q->Suc; (Names || Params) && T != Q; T = T->Suc) {
    // The timer queue is shared by all instances; a timer belongs to this one when its sender is
    // the instance itself.
    if (T->Sender.LocalPId != P->Self.LocalPId) continue;
    if (Names) xPrintf("*   Timer of type %s was removed\n", T->NameNode->Id.Name);
    if (Params) xTraceParams(T, "*      ");
  }
}

void xTraceTransition(xPrsNode P) {
  // Counting comes before the level tests, so the coverage figures do not depend on what is
  // traced.
  xCountTransition(P);
  if (xShouldBeTraced(evTransition, P)) {
    xPrintString("\n*** TRANSITION START\n");
    xIdentifyTransition(P, "*      ");
  }
  if (!xShouldBeTraced(evTransitionParams, P) || P->Signal == nullptr) return;
  // A start-up signal holds the formal parameters of the process, so it is written through the
  // process description; other signals go through the ordinary parameter writer. Without a
  // consumed signal the function has already returned.
  if (P->Signal->NameNode->Id.EC == xStartupSignalEC) {
    int First = 1;
    xWriteFPars(P->NameNode, P->Signal, &First);
    if (!First) xPrintString("\n");
  } else {
    xTraceParams(P->Signal, "*      ");
  }
}

void xTraceStartService(xSrvNode Srv) {
  if (xShouldBeTraced(evTransition, Srv->ContainerPrs))
    xPrintf("*   Start service %s\n", Srv->NameNode->Id.Name);
}

void xTraceProcedureStart(xPrdNode Frame) {
  xPrdIdNode Prd = Frame->NameNode;
  bool Operator = Prd->Id.EC == xOperatorEC;
  // The frame in hand names the procedure or operator, but the level asked for is that of the
  // first ready instance.
  if (xShouldBeTraced(evPrdStart, nullptr))
    xPrintf(Operator ? "*   OPERATOR START %s\n" : "*   PROCEDURE START %s\n", Prd->Id.Name);
  if (xShouldBeTraced(evPrdParams, nullptr)) {
    int First = 1;
    xWritePrdParameters(Prd, Frame, &First);
    if (!First) xPrintString("\n");
  }
}

void xTraceProcedureReturn(xPrdNode Frame) {
  xPrdIdNode Prd = Frame->NameNode;
  if (!xShouldBeTraced(evPrdReturn, nullptr)) return;
  if (Prd->Id.EC != xOperatorEC) {
    xPrintf("*   PROCEDURE RETURN %s\n", Prd->Id.Name);
    return;
  }
  xPrintf("*   OPERATOR RETURN %s", Prd->Id.Name);
  // The result is shown at level 6 only, on the same line as the name; at levels 3 to 5 the line
  // ends after the name.
  if (xShouldBeTraced(evPrdParams, nullptr)) xWriteOpResult(Prd, Frame);
  xPrintString("\n");
}

// ---------------------------------------------------------------------------
// Reading the unit of a command.

void xMonitorPrompt(const char *Prompt) {
  // Prompts are for typed input: while commands come from an include file or from a text held by
  // the kernel they would only clutter the output.
  if (xSysD.IncludeFile == nullptr && !xReadingKernelText()) xPrintString(Prompt);
}

static bool xIsNumberToken(int Token, const char *Text) {
  // The scanner hands numbers over as xxId, so the first character has to tell a number from a
  // name.
  return Token == xxId && Text[0] >= '0' && Text[0] <= '9';
}

// Reads a unit from the command line. Node stays null when the input ends or something is wrong,
// the root stands for the defaults, and Instance is set only when a process was followed by a
// colon and an instance was found. Callers must give up on a null Node.
void xGetUnit(int ChannelsAllowed, xIdNode *Node, xPrsNode *Instance) {
  char Text[xTokenBufferSize];
  *Node = nullptr;
  *Instance = nullptr;
  uint32_t Units =
      xECBit(xSystemEC) | xECBit(xBlockEC) | xECBit(xProcessEC) | xECBit(xProcessTypeEC);
  uint32_t Connections = xECBit(xChannelEC) | xECBit(xSignalrouteEC);
  uint32_t Mask = ChannelsAllowed ? Units | Connections : Units;
  int Token = xScanToken(Text);
  if (Token == xxEoF) return;
  if (Token == xxEoln) {
    // A command held in a text has nobody to answer a prompt, so a missing unit ends the reading
    // with Node still null.
    if (xReadingKernelText()) return;
    xMonitorPrompt("Unit name : ");
    Token = xScanToken(Text);
  }
  while (Token == xxQuestionMark || Token == xxEoln) {
    xMonListIdNodeECSet(Mask, xRoot(), nullptr, 0);
    xPrintString(": ");
    // After a question mark the rest of that line is dropped; after an empty line there is nothing
    // left to drop.
    if (Token == xxQuestionMark) xSkipLine();
    Token = xScanToken(Text);
  }
  if (Token == xxEoF) return;
  if (Token == xxMinus || xIsNumberToken(Token, Text)) {
    // The defaults; a number is the command's value.
    if (Token != xxMinus) xUngetToken(Token, Text);
    *Node = xRoot();
    return;
  }
  // A leading keyword narrows the search to one kind of unit, which settles a name shared by, say,
  // a block and a process. A mask of 0 marks that there was no keyword and that the token is
  // already the name.
  switch (Token) {
    case xxSystem:
      Mask = xECBit(xSystemEC);
      break;
    case xxBlock:
      Mask = xECBit(xBlockEC);
      break;
    case xxProcess:
      Mask = xECBit(xProcessEC) | xECBit(xProcessTypeEC);
      break;
    case xxChannel:
      Mask = xECBit(xChannelEC);
      break;
    case xxSignalroute:
      Mask = xECBit(xSignalrouteEC);
      break;
    default:
      Mask = 0;
      break;
  }
  if (Mask != 0)
    Token = xScanToken(Text);
  else
    Mask = ChannelsAllowed ? Units | Connections : Units;
  xIdNode Found = xReadIdNodeInECSet(Token, Text, Mask, xRoot(), nullptr);
  if (Found == nullptr) return;
  if (!xIsProcessNode(Found)) {
    *Node = Found;
    return;
  }
  Token = xScanToken(Text);
  if (Token != xxColon) {
    // The token after the process belongs to the command, usually its value, and must be put back.
    xUngetToken(Token, Text);
    *Node = Found;
    return;
  }
  int Number = 0, None = 0;
  if (!xReadInstanceNumber("Instance number : ", &Number, &None)) return;
  xPrsNode First = xFirstInstance(Found);
  xPrsNode Chosen = nullptr;
  if (None) {
    // Leaving out the number after the colon is accepted only when the process has exactly one
    // live instance; with none or several the choice would not be clear.
    if (First == nullptr || First->NextPrs != nullptr) {
      xPrintString("Instance number missing\n");
      return;
    }
    Chosen = First;
  } else {
    // Instances are matched by the number in their PId and not by their place in the list, which
    // changes as instances come and go.
    for (xPrsNode P = First; P != nullptr && Chosen == nullptr; P = P->NextPrs)
      if (P->Self.LocalPId->InstNr == Number) Chosen = P;
    if (Chosen == nullptr) {
      xPrintString("Instance with specified number is not active\n");
      return;
    }
  }
  *Node = Found;
  *Instance = Chosen;
}

// ---------------------------------------------------------------------------
// Set and Reset commands.

namespace {

// What each family's levels mean, for the listings, and the menu of the
// Set commands.
const char *const xTextHelp[] = {" = No trace",
                                 " = Signals to environment",
                                 " = Transition start and timer outputs",
                                 " = Important SDL actions",
                                 " = All SDL actions",
                                 " = All SDL actions + Result",
                                 " = All SDL actions + Result + Parameters"};
const char *const xGRHelp[] = {" = GR trace off", " = Show next symbol when entering monitor",
                               " = Show all symbols"};
const char *const xChartHelp[] = {" = No MSC trace", " = Conditional MSC trace",
                                  " = Unconditional MSC trace", " = Block trace"};

// One entry per trace family, holding everything that differs between the families in the menus
// and listings. HelpCount must equal the length of Help, because xLevelHelp relies on it as the
// bound.
struct xFamilyText {
  const char *const *Help;
  int HelpCount;
  const char *Menu;
  // Listing lines: default, system, block, process, instance.
  const char *Default, *System, *Block, *Process, *PId;
};

// Indexed by xTraceFamily, so the entries must stand in the order text, GR, chart. The chart menu
// leaves out level 3, which xReadLevel adds when the unit allows it.
const xFamilyText xFamilyTexts[] = {
    {xTextHelp, 7,
     "0 /* No trace */\n1 /* Signals to environment */\n"
     "2 /* Transition start and timer outputs */\n3 /* Important SDL actions */\n"
     "4 /* All SDL actions */\n5 /* All SDL actions + Result */\n"
     "6 /* All SDL actions + Result + Parameters */\n",
     "Default     : %d%s\n", "System  %s  : %d%s\n", "Block   %s  : %d%s\n", "Process %s  : %d%s\n",
     "PId     %s  : %d%s\n"},
    {xGRHelp, 3,
     "0 /* GR trace off */\n1 /* Show next symbol when entering monitor */\n"
     "2 /* Show all symbols */\n",
     "Default    %d%s\n", "System  %s %d%s\n", "Block   %s %d%s\n", "Process %s %d%s\n",
     "PId     %s %d%s\n"},
    {xChartHelp, 4,
     "0 /* No MSC trace */\n1 /* Conditional MSC trace */\n2 /* Unconditional MSC trace */\n",
     "Default        %d%s\n", "System  %-10s %d%s\n", "Block   %-10s %d%s\n",
     "Process %-10s %d%s\n", "PId     %-10s %d%s\n"}};

// Set accepts numbers beyond the known levels, so a level of 9 is listed with an empty text
// instead of reading past the array.
const char *xLevelHelp(const xFamilyText &F, int Level) {
  return Level >= 0 && Level < F.HelpCount ? F.Help[Level] : "";
}

xTraceFamily xFamilyOfCommand(int Command) {
  switch (Command) {
    case 4:
    case 8:
      return xTextTrace;
    case 58:
    case 61:
      return xGRTrace;
    default:
      return xChartTrace;
  }
}

// Reads the value of a Set command; false after "Illegal value".
bool xReadLevel(xTraceFamily Family, bool BlockLevelAllowed, int32_t *Value) {
  std::string Menu = xFamilyTexts[Family].Menu;
  // This affects only the menu. A 3 typed for a process is still read, and xSetResetTrace refuses
  // it afterwards.
  if (Family == xChartTrace && BlockLevelAllowed) Menu += "3 /* Block trace */\n";
  Menu += ": ";
  char Text[xTokenBufferSize];
  int Token = xPromptQuestionMark("Trace value : ", Menu.c_str(), Text);
  if (Token != xxId || !xScanDecimal(Text, Value)) {
    xPrintString("Illegal value\n");
    return false;
  }
  return true;
}

} // namespace

// Serves the Set and Reset commands of all three families. The checks come before the store, so a
// refused command leaves the level as it was.
void xSetResetTrace(int Command) {
  xTraceFamily Family = xFamilyOfCommand(Command);
  // Commands 4, 58 and 89 set a level; the others reset it and read no value.
  bool Set = Command == 4 || Command == 58 || Command == 89;
  if (Family == xChartTrace && xMonD.ChartLogOn) {
    xPrintString("Cannot change MSC trace when MSC-Log started\n");
    return;
  }
  xIdNode Node;
  xPrsNode P;
  xGetUnit(0, &Node, &P);
  if (Node == nullptr) return;
  bool Root = Node == xRoot();
  // A unit can be found and still have no level, for example a channel named with its keyword; the
  // null pointer must be caught before anything is stored.
  if (!Root && xNodeTraceLevel(Node, Family) == nullptr) {
    xPrintf("Trace cannot be assigned to %s\n", xEntityString[Node->EC]);
    return;
  }
  bool ProcessUnit = xIsProcessNode(Node);
  // The value used by a reset. A unit goes back to -1, so that the next level outwards applies
  // again, while the default has nothing outside it and becomes 0.
  int32_t Value = Root && P == nullptr ? 0 : -1;
  if (Set && !xReadLevel(Family, !ProcessUnit, &Value)) return;
  bool BlockLevel = Family == xChartTrace && Value == 3;
  if (P != nullptr) {
    if (BlockLevel) {
      xPrintString("MSC trace on block level cannot be assigned to a PId\n");
      return;
    }
    *xInstanceTraceLevel(P, Family) = Value;
    std::string Text = xPIdText(P->Self);
    if (Set)
      xPrintf("Trace for PId %s set to %d\n", Text.c_str(), Value);
    else
      xPrintf("Trace reset for PId %s\n", Text.c_str());
  } else if (Root) {
    *xDefaultTraceLevel(Family) = Value;
    xPrintf("Default trace set to %d\n", Value);
  } else {
    if (BlockLevel && ProcessUnit) {
      xPrintString("MSC trace on block level cannot be assigned to a Process\n");
      return;
    }
    *xNodeTraceLevel(Node, Family) = Value;
    if (Set)
      xPrintf("Trace for %s %s set to %d\n", xEntityString[Node->EC], Node->Name, Value);
    else
      xPrintf("Trace reset for %s %s\n", xEntityString[Node->EC], Node->Name);
  }
  // The flag is a stored summary of all the levels and has to be worked out again after each
  // change. If it stayed at 1 after the first level was set, xShouldBeTraced would go on answering
  // 0.
  xMonD.NoTraceAnywhere = xCheckTrace(xRoot());
}

// ---------------------------------------------------------------------------
// Listings.

static void xWriteLevels(xIdNode Node, xTraceFamily Family) {
  const xFamilyText &F = xFamilyTexts[Family];
  // The default is printed only for the root. For any other node the listing starts with its
  // children, so the node's own level is not shown.
  if (Node == xRoot()) {
    int32_t Level = *xDefaultTraceLevel(Family);
    xPrintf(F.Default, Level, xLevelHelp(F, Level));
  }
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc) {
    const int32_t *Level = xNodeTraceLevel(C, Family);
    // Negative levels are left out, so the listing shows just the units that have a level of their
    // own, including those set to 0.
    if (Level != nullptr && *Level >= 0) {
      const char *Format = C->EC == xSystemEC ? F.System : C->EC == xBlockEC ? F.Block : F.Process;
      xPrintf(Format, C->Name, *Level, xLevelHelp(F, *Level));
    }
    if (!xIsProcessNode(C)) continue;
    for (xPrsNode P = xFirstInstance(C); P != nullptr; P = P->NextPrs) {
      int32_t Own = *xInstanceTraceLevel(P, Family);
      if (Own >= 0) xPrintf(F.PId, xPIdText(P->Self).c_str(), Own, xLevelHelp(F, Own));
    }
  }
  // The second pass goes down only after all children have been listed, so the units directly
  // below a node stand together, ahead of what lies inside them.
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc) xWriteLevels(C, Family);
}

void WriteTraces(xIdNode Node) { xWriteLevels(Node, xTextTrace); }
void WriteGRTraces(xIdNode Node) { xWriteLevels(Node, xGRTrace); }
void WriteCHVWTraces(xIdNode Node) { xWriteLevels(Node, xChartTrace); }
