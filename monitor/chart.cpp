// The message sequence chart log: which instances and messages appear in it,
// the names given to instances, every chart line, and the commands that
// start, stop and list the batch log. A batch log is a chart text in a file;
// the interactive log hands the same lines to the chart editor.
#include "monitor/chart.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "kernel/krnio.h"
#include "kernel/krntext.h"
#include "kernel/krntime.h"
#include "monitor/cmdhooks.h"
#include "monitor/monitor.h"
#include "kernel/notation/scanner.h"
#include "monitor/trace.h"
#include "kernel/notation/valnot.h"

// Appends to a chart line of xChartLineSize bytes, terminator included. Text that does not fit is
// cut and the line ends in "...": with a size of 100, 96 characters are kept, followed by three
// dots and the terminator. A line already 96 or longer is left as it is.
void xMSafeStrcat(char *Buffer, const char *Text) {
  size_t Have = strlen(Buffer), Add = strlen(Text);
  if (Have + Add < xChartLineSize) {
    memcpy(Buffer + Have, Text, Add + 1);
    return;
  }
  constexpr size_t Cut = xChartLineSize - 4;
  if (Have >= Cut) return;
  memcpy(Buffer + Have, Text, Cut - Have);
  memcpy(Buffer + Cut, "...", 4);
}

namespace {

xIdNode xRoot() { return xSymbolRoot(); }

// A block's chart instance number is kept in the field after its chart
// level.
int32_t &xBlockChartNumber(xIdNode Block) { return xDesc<xBlockIdStruct>(Block)->Reserved2; }

// The instance whose chart level a PId takes: the first ready one for the
// NULL PId (none when the ready queue is empty).
xPrsNode xChartInstance(const SDL_PId &P) {
  if (xEq_SDL_PId_NULL(&P)) return xFirstReady();
  return xLevelInstance(P);
}

// Level 0 means the instance is not drawn; any higher level draws it in some form.
bool xIsCHVWTraced(const SDL_PId &P) { return xCHVWTraceValue(P) > 0; }

bool xIsNoPId(const SDL_PId &P) {
  return xEq_SDL_PId_NULL(&P) || (P.GlobalNodeNr == xSysD.NoReceiver.GlobalNodeNr &&
                                  P.LocalPId == xSysD.NoReceiver.LocalPId);
}

// Instance writers log only instances that are traced and stand for
// themselves (not for a traced block).
bool xInstanceLogged(const SDL_PId &P) {
  // An instance inside a block drawn as a whole has no line of its own in the chart, so writing
  // its private actions, timers or states would refer to an instance without a head.
  return xIsCHVWTraced(P) && xCHVWBlockTraced(P) == nullptr;
}

int32_t xChartLevelOf(xIdNode Node) {
  // A negative result means that no level is set here and the caller must look further up; nodes
  // that cannot hold a level are treated the same way.
  const int32_t *L = xNodeTraceLevel(Node, xChartTrace);
  return L != nullptr ? *L : -1;
}

// The nearest system above a node; null when only the root is above it.
xIdNode xSystemAbove(xIdNode Node) {
  for (xIdNode N = Node->Parent; N != nullptr && N != xRoot(); N = N->Parent)
    if (N->EC == xSystemEC) return N;
  return nullptr;
}

// ---------------------------------------------------------------------------
// Building a line.

void xLineStart() { xMonD.ChartLine[0] = '\0'; }

void xAdd(const char *Text) { xMSafeStrcat(xMonD.ChartLine, Text); }
void xAdd(const std::string &Text) { xAdd(Text.c_str()); }

// Formats twice, first to learn the length and then into a string of that size, so the only limit
// on the text is the one xMSafeStrcat applies to the line. The argument list is restarted because
// the first pass uses it up.
__attribute__((format(printf, 1, 2))) void xAddf(const char *Format, ...) {
  va_list Args;
  va_start(Args, Format);
  int N = vsnprintf(nullptr, 0, Format, Args);
  va_end(Args);
  if (N < 0) return;
  std::string Text(static_cast<size_t>(N), '\0');
  va_start(Args, Format);
  vsnprintf(Text.data(), Text.size() + 1, Format, Args);
  va_end(Args);
  xAdd(Text);
}

// Writes the line: to the chart editor for the interactive log, else as a
// line of the batch file.
void MPrintString(const char *Line) {
  // A line is dropped without notice when there is neither an interactive log with a connection
  // nor an open batch file.
  if (xLinkBrokerConnected() && xMonD.ChartLogInteractive) {
    xMPrintString(Line);
  } else if (xMonD.ChartLogFile != nullptr) {
    fputs(Line, xMonD.ChartLogFile);
    fputs("\n", xMonD.ChartLogFile);
  }
}

void xLineEnd() { MPrintString(xMonD.ChartLine); }

// Adds the chart name of an instance. The order of the tests matters: the block name must win over
// the instance's own, and an untraced instance becomes the shared Void. Otherwise process Game,
// instance 2, chart number 5, gives Game_2_5.
void MCATInstName(const SDL_PId &P) {
  if (xIsNoPId(P)) {
    xAdd("NULL");
  } else if (xIdNode Block = xCHVWBlockTraced(P)) {
    xAddf("%s_%d", Block->Name, xBlockChartNumber(Block));
  } else if (xCHVWTraceValue(P) <= 0) {
    xAddf("Void_%d", xMonD.VoidInstanceNumber);
  } else if (xEq_SDL_PId(&P, &xSysD.EnvPId) || !xPIdOfThisProgram(P) ||
             P.LocalPId->PrsP == nullptr) {
    xAdd("env_0");
  } else {
    xAddf("%s_%d_%d", P.LocalPId->PrsP->NameNode->Id.Name, P.InstNr, xChartNumberOf(P));
  }
}

// The values of a signal's parameters joined by ", ", or false when it has
// none.
bool xParameterList(xSignalNode S, char *List) {
  List[0] = '\0';
  bool Any = false;
  // The descriptor's children describe the record: each parameter lies at its Offset from the
  // start of S. Children of other kinds are skipped and get no comma.
  for (xIdNode C = S->NameNode->Id.First; C != nullptr; C = C->Suc) {
    if (C->EC != xSignalParameterEC) continue;
    auto *Par = xDesc<xVarIdStruct>(C);
    if (Any) xSafeStrcat(List, ", ");
    xSafeStrcat(List, xWriteSort(reinterpret_cast<char *>(S) + Par->Offset, Par->TypeNode));
    Any = true;
  }
  return Any;
}

void xAddParameterList(const char *List) {
  // A list that reaches xMaxValueText is replaced whole by (...), so no partly written value
  // appears in the chart.
  if (strlen(List) >= xMaxValueText) {
    xAdd("(...)");
  } else {
    xAdd("(");
    xAdd(List);
    xAdd(")");
  }
}

void MCATSignalParams(xSignalNode S) {
  char List[xValueBufferSize];
  if (xParameterList(S, List)) xAddParameterList(List);
}

// Timer parameters are put inside the line's comment behind a marker, so the caller must have
// opened the comment. A timer without parameters adds nothing, not even the marker.
void MCATTimerParams(xSignalNode Timer) {
  char List[xValueBufferSize];
  if (!xParameterList(Timer, List)) return;
  xAdd(" #QRVMSCPAR");
  xAddParameterList(List);
}

// Collects the actual values of formal parameters from the start-up signal, where they lie at
// Offset2. Super types are visited first, so inherited parameters lead the list. Any is shared
// across the recursion to place the commas correctly.
void MCATFPars(xPrsIdNode Prs, xSignalNode StartUp, char *List, bool *Any) {
  if (Prs->Super != nullptr) MCATFPars(Prs->Super, StartUp, List, Any);
  for (xIdNode C = Prs->Id.First; C != nullptr; C = C->Suc) {
    if (C->EC != xFormalParameterEC) continue;
    auto *Par = xDesc<xVarIdStruct>(C);
    if (*Any) xSafeStrcat(List, ", ");
    xSafeStrcat(List, xWriteSort(reinterpret_cast<char *>(StartUp) + Par->Offset2, Par->TypeNode));
    *Any = true;
  }
}

// Reads the parameter descriptors from the new instance's process, so the instance must already
// exist when this is called.
void MCATCreateParams(const SDL_PId &New, xSignalNode StartUp) {
  char List[xValueBufferSize] = "";
  bool Any = false;
  MCATFPars(New.LocalPId->PrsP->NameNode, StartUp, List, &Any);
  if (strlen(List) >= xMaxValueText) {
    xAdd(" (...)");
  } else if (Any) {
    xAdd(" (");
    xAdd(List);
    xAdd(")");
  }
}

// Inside the monitor the time is the one recorded in MonitorNow, so lines logged by monitor
// commands do not read the running clock.
SDL_Time xChartNow() { return xMonD.InMonitor ? xMonD.MonitorNow : SDL_Now(); }

void xAddNow() {
  SDL_Time T = xChartNow();
  xAddf(" #QRVNOW(%s)", xWriteSDL_Time(&T, 4));
}

// A symbol reference is added only while the program runs; a line caused by a monitor command
// comes from no symbol and carries the time alone.
void xAddNowAnd(const char *Reference) {
  xAddNow();
  if (!xMonD.InMonitor) {
    xAdd(" ");
    xAdd(Reference != nullptr ? Reference : "");
  }
}

void MCATNowAndSymbolRef() { xAddNowAnd(xCurrentSymbolRef()); }
void MCATNowAndPrevSymbolRef() {
  // The references are settled before PreviousSymbolRef is read. Next state and stop lines use
  // this form; the other lines with a reference use the current symbol.
  xSettleSymbolRefs();
  xAddNowAnd(xMonD.PreviousSymbolRef);
}

// The end of a line whose comment closes with the time and a reference.
void xLineEndWith(void (*Comment)()) {
  Comment();
  xAdd(" */\n");
  xLineEnd();
}

// Every apostrophe doubled, as a quoted chart name needs.
std::string MSCFilter(const char *Text) {
  std::string Out;
  for (const char *C = Text; *C != '\0'; ++C) {
    if (*C == '\'') Out += '\'';
    Out += *C;
  }
  return Out;
}

bool xIsTimer(xSignalNode S) { return S->NameNode->Id.EC == xTimerEC; }

// Messages numbered before the running log started are not drawn; the
// monitor says so instead.
bool xFromBeforeLog(xSignalNode S, const char *Notice) {
  // If the counter stood at 40 when the log started, messages 1 to 40 are refused and 41 is the
  // first one drawn. A record never given a number holds 0 and is refused too.
  if (S->MSCEventNr > xMonD.ChartStartEvent) return false;
  xPrintf(Notice, S->NameNode->Id.Name);
  return true;
}

const char *const xTimerBeforeLog =
    "\nTimer %s is set before MSC trace started,\n  not displayed in CHVW.\n";
const char *const xSignalBeforeLog =
    "\nSignal %s is sent before MSC trace started,\n  not displayed in CHVW.\n";

// The "timeout ... LOST" line of a timer signal that is thrown away.
void xLostTimeoutLine(xSignalNode Timer) {
  xLineStart();
  MCATInstName(Timer->Receiver);
  xAddf(" : timeout %s,%d", Timer->NameNode->Id.Name, Timer->MSCEventNr);
  xAdd("; /* #QRVSTATUS(LOST)");
  MCATTimerParams(Timer);
  xAddNow();
  xAdd(" */\n");
  xLineEnd();
}

// Numbers an output and starts its "out" line, up to the name of the
// instance drawn as its receiver.
void xOutLineStart(xSignalNode S, const SDL_PId &DrawnReceiver) {
  // Counting up before use makes 1 the first number, so a value above 0 shows that the signal has
  // been numbered. The later input, timeout or discard line repeats the number, which ties the two
  // ends together.
  S->MSCEventNr = ++xMonD.ChartEventCounter;
  xLineStart();
  MCATInstName(S->Sender);
  xAddf(" : out %s,%d ", S->NameNode->Id.Name, S->MSCEventNr);
  MCATSignalParams(S);
  xAdd(" to ");
  MCATInstName(DrawnReceiver);
}

// The start of an "in" line: the receiver, the signal and its parameters.
void xInLineStart(const SDL_PId &Receiver, xSignalNode S) {
  xLineStart();
  // The receiver is passed in separately because a transition names the instance that runs, while
  // a discard uses the one in the record. The line is left open after "from" for the caller to add
  // the sender.
  MCATInstName(Receiver);
  xAddf(" : in %s,%d", S->NameNode->Id.Name, S->MSCEventNr);
  MCATSignalParams(S);
  xAdd(" from ");
}

// An action line of the instance: its name, the text, the reference.
void xActionLine(const SDL_PId &P, const std::string &Action) {
  xLineStart();
  MCATInstName(P);
  xAdd(Action);
  xLineEndWith(MCATNowAndSymbolRef);
}

// The instance of decisions, tasks and assignments: the running one, when
// it is logged at the detail of actions.
xPrsNode xActionInstance() {
  // Decisions, tasks and assignments are drawn only at level 2, the most detailed. A null result
  // tells the caller to draw nothing.
  if (!xMonD.ChartLogOn || xMonD.ChartLevel < 2) return nullptr;
  xPrsNode P = xFirstReady();
  return P != nullptr && xInstanceLogged(P->Self) ? P : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Chart levels.

int xCHVWTraceValue(const SDL_PId &P) {
  // With no instance to ask, as for the NULL PId when the ready queue is empty, the default level
  // applies.
  xPrsNode I = xChartInstance(P);
  return I != nullptr ? xLevelInForce(I, xChartTrace) : xMonD.DefaultChartTraceLevel;
}

// Level 3 draws a block as one instance. The block's own level decides if set, then the system's,
// then the default. Enclosing blocks are not consulted here.
int xBlockIsBlockTraced(xIdNode Block) {
  int32_t Own = xChartLevelOf(Block);
  if (Own >= 0) return Own == 3;
  xIdNode System = xSystemAbove(Block);
  if (System != nullptr && xChartLevelOf(System) >= 0) return xChartLevelOf(System) == 3;
  return xMonD.DefaultChartTraceLevel == 3;
}

// The nearest enclosing block drawn as a whole, or null. A level set on the instance or its
// process takes precedence over the block, so such an instance keeps its own line. The search does
// not go beyond the system.
xIdNode xCHVWBlockTraced(const SDL_PId &P) {
  xPrsNode I = xChartInstance(P);
  if (I == nullptr || I->MSCETrace >= 0 || I->NameNode->MSCETrace >= 0) return nullptr;
  for (xIdNode N = I->NameNode->Id.Parent; N != nullptr && N != xRoot(); N = N->Parent) {
    if (N->EC == xBlockEC && xBlockIsBlockTraced(N)) return N;
    if (N->EC == xSystemEC) break;
  }
  return nullptr;
}

// Tells whether a process is traced when there is no instance to ask, as after a failed create.
// The first level set wins, in the order process, nearest block, system, default.
int xIsCHVWTracedIdNode(xPrsIdNode Prs) {
  int32_t Level = Prs->MSCETrace;
  if (Level < 0) {
    xIdNode N = Prs->Id.Parent;
    while (N != nullptr && N != xRoot() && N->EC != xBlockEC && N->EC != xSystemEC) N = N->Parent;
    if (N != nullptr && N->EC == xBlockEC) Level = xChartLevelOf(N);
  }
  if (Level < 0) {
    xIdNode System = xSystemAbove(&Prs->Id);
    if (System != nullptr) Level = xChartLevelOf(System);
  }
  if (Level < 0) Level = xMonD.DefaultChartTraceLevel;
  return Level > 0;
}

// Two ends inside the same whole-drawn block exchange an internal message, which is not shown. If
// both ends are traced the message is shown. With one end untraced it is shown only if the other
// has level 2: levels 2 and 0 give an arrow to Void, 1 and 0 give none.
int xCHVWOutputTraced(xSignalNode S) {
  int C = xCHVWTraceValue(S->Sender), D = xCHVWTraceValue(S->Receiver);
  if (C == 3 && D == 3) return xCHVWBlockTraced(S->Sender) != xCHVWBlockTraced(S->Receiver);
  return (C >= 1 && D >= 1) || (C == 2 && D <= 0) || (C <= 0 && D == 2);
}

// ---------------------------------------------------------------------------
// Start and end.

void xCHVWInit() {
  // Opens a new log and draws the instances that exist. Keeping the current event number is what
  // lets xFromBeforeLog recognise older messages, and clearing the Void number makes this log
  // write its own Void head. ChartLogOn and the destination must be set beforehand, or the heads
  // are not written.
  xMonD.ChartStartEvent = xMonD.ChartEventCounter;
  xMonD.VoidInstanceNumber = 0;
  if (!xMonD.ChartLogInteractive) {
    xLineStart();
    xAddf("msc %sTrace; /* #QRVMSCTRACE(2.0) */",
          xMonD.SystemName != nullptr ? xMonD.SystemName : "");
    xLineEnd();
  }
  MPrintString("text 'Simulation trace\ngenerated by\nQRV Simulator 2.11';");
  xCHVWStart(xRoot());
}

void xCHVWStart(xIdNode Node) {
  // Writes the heads for the instances and whole-drawn blocks directly under a node, then does the
  // same for each child, so the heads of one level come before those nested deeper.
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc) {
    if (C->EC == xProcessEC || C->EC == xProcessTypeEC) {
      xPrsNode *List = xDesc<xPrsIdStruct>(C)->ActivePrsList;
      for (xPrsNode P = List != nullptr ? *List : nullptr; P != nullptr; P = P->NextPrs)
        xCHVWCreate(P->Self, nullptr);
    } else if (C->EC == xBlockEC && xBlockIsBlockTraced(C)) {
      // The number is stored in the block because MCATInstName reads it for each later line of an
      // instance in that block.
      xBlockChartNumber(C) = ++xMonD.ChartInstanceCounter;
      xLineStart();
      xAddf("%s_%d : instancehead Block %s;", C->Name, xBlockChartNumber(C), C->Name);
      xLineEnd();
    }
  }
  for (xIdNode C = Node->First; C != nullptr; C = C->Suc) xCHVWStart(C);
}

void xCHVWClose() {
  // Acts only on a running batch log, so ChartLogOn must still be set when this is called.
  if (!xMonD.ChartLogOn || xMonD.ChartLogInteractive || xMonD.ChartLogFile == nullptr) return;
  MPrintString("endmsc;");
  if (!xCloseMonitorFile(&xMonD.ChartLogFile)) xPrintString("Error closing MSC-Log file\n");
}

void xMSCEditorStopped() {
  // Only an interactive log runs into the chart editor; a batch log goes on.
  if (!xMonD.ChartLogOn || !xMonD.ChartLogInteractive) return;
  xMonD.ChartLogOn = 0;
  xMonD.ChartLogInteractive = 0;
  xPrintString("\nMSC-Log stopped since the connected CHVW has stopped.\n");
}

// ---------------------------------------------------------------------------
// Messages.

void xCHVWOutput(xSignalNode S, int PathResult) {
  // Draws the sending of a signal. The NULL PId as sender draws nothing, and neither does a signal
  // already numbered, whose output has been logged before.
  if (!xMonD.ChartLogOn) return;
  const SDL_PId &Sender = S->Sender, &Receiver = S->Receiver;
  if (xEq_SDL_PId_NULL(&Sender) || S->MSCEventNr > 0) return;
  // A signal is lost if no path was found or if its receiver belongs to this program and has
  // stopped. It is drawn as going back to its sender, because there is no receiver with a line in
  // the chart.
  bool Lost = PathResult <= 0 || (xPIdOfThisProgram(Receiver) && !xPIdIsCurrent(Receiver));
  if (Lost) {
    if (!xIsCHVWTraced(Sender)) return;
    xOutLineStart(S, Sender);
    xAdd("; /* #QRVSTATUS(LOST)");
    MCATNowAndSymbolRef();
    xAdd(" */");
    xLineEnd();
    return;
  }
  if (!xCHVWOutputTraced(S)) return;
  int C = xCHVWTraceValue(Sender), D = xCHVWTraceValue(Receiver);
  // Void stands for all untraced partners and gets its head when the first message needs it. This
  // has to happen before the message line starts, as both use the same buffer and the line
  // contains the Void number.
  if (((C == 2 && D <= 0) || (C <= 0 && D == 2)) && xMonD.VoidInstanceNumber == 0) {
    xMonD.VoidInstanceNumber = ++xMonD.ChartInstanceCounter;
    xLineStart();
    xAddf("Void_%d : instancehead;", xMonD.VoidInstanceNumber);
    xLineEnd();
  }
  xOutLineStart(S, Receiver);
  xAdd("; /*");
  xLineEndWith(MCATNowAndSymbolRef);
}

void xCHVWOutputDiscard(xSignalNode S) {
  // No time is added here. The message number is the one that xCHVWOutput gave the signal.
  if (!xMonD.ChartLogOn || !xCHVWOutputTraced(S)) return;
  xInLineStart(S->Receiver, S);
  MCATInstName(S->Sender);
  xAdd("; /* #QRVSTATUS(LOST) */\n");
  xLineEnd();
}

// Input by the environment, which runs no transition of its own to draw it. Timers become a
// timeout line without a sender, and other signals an ordinary input line.
void xCHVWEnvReceive(xSignalNode S) {
  if (!xMonD.ChartLogOn || !xCHVWOutputTraced(S)) return;
  if (xIsTimer(S)) {
    xLineStart();
    MCATInstName(S->Receiver);
    xAddf(" : timeout %s,%d; /*", S->NameNode->Id.Name, S->MSCEventNr);
    MCATTimerParams(S);
    xAdd(" */\n");
    xLineEnd();
    return;
  }
  xInLineStart(S->Receiver, S);
  MCATInstName(S->Sender);
  xAdd("; /*");
  xAddNow();
  xAdd(" */\n");
  xLineEnd();
}

// Nothing is drawn when a timer's signal is output. Its timeout line is written when the signal is
// consumed or discarded.
void xCHVWTimerOutput(xSignalNode Timer) { (void)Timer; }

void xCHVWTimerOutputDiscard(xSignalNode Timer) {
  if (!xMonD.ChartLogOn || !xCHVWOutputTraced(Timer)) return;
  if (xFromBeforeLog(Timer, xTimerBeforeLog)) return;
  xLostTimeoutLine(Timer);
}

void xCHVWNextstateDiscard(xSignalNode S) {
  if (!xMonD.ChartLogOn || !xCHVWOutputTraced(S)) return;
  // Checked after the trace test, so the notice about an older message is printed only for one
  // that would otherwise be drawn.
  if (xFromBeforeLog(S, xSignalBeforeLog)) return;
  if (xIsTimer(S)) {
    xLostTimeoutLine(S);
    return;
  }
  xInLineStart(S->Receiver, S);
  // A sender of this program that has stopped has no head any more.
  bool SenderGone = xPIdOfThisProgram(S->Sender) && !xPIdIsCurrent(S->Sender);
  MCATInstName(SenderGone ? S->Receiver : S->Sender);
  xAdd("; /* #QRVSTATUS(LOST)");
  xAddNow();
  xAdd(" */\n");
  xLineEnd();
}

// Draws the input that starts a transition. It returns early where a transition has no message to
// show: one being resumed, the start of a procedure, and the start-up, continuous and none
// signals.
void xCHVWTransition(xPrsNode P) {
  if (!xMonD.ChartLogOn) return;
  xSrvNode Srv = P->ActiveSrv;
  // A transition resumed after the monitor stopped inside it has had its
  // input drawn when it started.
  if (Srv != nullptr ? Srv->InTransition : P->InTransition) return;
  auto InProcedureStart = [](xPrdNode Frame, xSignalIdNode Awaited) {
    // A procedure in its start state that awaits no reply is just beginning, so the signal held by
    // the process was not consumed by this transition.
    return Frame != nullptr && Frame->State == START_STATE && Awaited == nullptr;
  };
  if (InProcedureStart(P->ActivePrd, P->pREPLY_Waited_For)) return;
  if (Srv != nullptr && InProcedureStart(Srv->ActivePrd, Srv->pREPLY_Waited_For)) return;
  xSignalNode S = P->Signal;
  if (S == nullptr) return;
  xSignalIdNode Sig = S->NameNode;
  if (Sig->Id.EC == xStartupSignalEC || Sig == &xContSigIdRec || Sig == &xNoneSigIdRec) return;
  xSignalIdNode &Awaited = Srv != nullptr ? Srv->pREPLY_Waited_For : P->pREPLY_Waited_For;
  if (Awaited == Sig) Awaited = nullptr;
  if (!xCHVWOutputTraced(S) || xFromBeforeLog(S, xSignalBeforeLog)) return;
  if (xIsTimer(S)) {
    xLineStart();
    MCATInstName(P->Self);
    xAddf(" : timeout %s,%d; /*", Sig->Id.Name, S->MSCEventNr);
    MCATTimerParams(S);
  } else {
    xInLineStart(P->Self, S);
    MCATInstName(S->Sender);
    xAdd("; /*");
  }
  xLineEndWith(MCATNowAndSymbolRef);
}

// ---------------------------------------------------------------------------
// Instances.

void xCHVWCreate(SDL_PId NewPId, xSignalNode StartUp) {
  // Writes the head of an instance and, if it was created while the log runs, the creator's create
  // line. The head comes first so that the create line refers to an instance already introduced.
  if (!xMonD.ChartLogOn || !xInstanceLogged(NewPId)) return;
  xPrsNode New = NewPId.LocalPId->PrsP;
  xLineStart();
  // The environment gets a plain head with its fixed name and takes no number from the counter.
  if (New->NameNode == xSysD.EnvProcess) {
    MCATInstName(xSysD.EnvPId);
    xAdd(" : instancehead;\n");
    xLineEnd();
    return;
  }
  // The number comes from the counter that blocks and Void also use. It is assigned before the
  // name is written, since the name ends with the instance's chart number.
  NewPId.LocalPId->GlobalInstanceId = ++xMonD.ChartInstanceCounter;
  MCATInstName(NewPId);
  xAddf(" : instancehead Process %s;", New->NameNode->Id.Name);
  if (StartUp != nullptr) xAdd(" /* #QRVSTATUS(DYNAMIC) */");
  xAdd("\n");
  xLineEnd();
  if (StartUp == nullptr) return;
  const SDL_PId &Creator = StartUp->Sender;
  // The NULL PId is tested explicitly because its trace level would otherwise be taken from the
  // first ready instance, which did not create this one.
  if (xEq_SDL_PId_NULL(&Creator) || !xIsCHVWTraced(Creator)) return;
  xLineStart();
  MCATInstName(Creator);
  xAdd(" : create ");
  MCATInstName(NewPId);
  MCATCreateParams(NewPId, StartUp);
  xAdd("; /*");
  xLineEndWith(MCATNowAndSymbolRef);
}

void xCHVWUnsuccessfulCreate(xPrsIdNode Prs, SDL_PId Creator) {
  // No instance came into being, so the trace level is asked of the process itself, and the
  // failure is shown as an action of the creator.
  if (!xMonD.ChartLogOn || !xInstanceLogged(Creator) || !xIsCHVWTracedIdNode(Prs)) return;
  xActionLine(Creator, std::string(" : action 'Create ") + Prs->Id.Name + " failed'; /*");
}

void xCHVWSet(SDL_Time Expiry, xSignalNode Timer) {
  if (!xMonD.ChartLogOn || !xInstanceLogged(Timer->Sender)) return;
  // Each setting gets a fresh number, which the matching reset or timeout line repeats.
  Timer->MSCEventNr = ++xMonD.ChartEventCounter;
  // The chart shows the time left and not the moment of expiry: a timer due at 12 and set at 10 is
  // written with 2.
  SDL_Duration Left = xMinus_SDL_Duration(Expiry, xChartNow());
  xLineStart();
  MCATInstName(Timer->Sender);
  xAddf(" : set %s,%d", Timer->NameNode->Id.Name, Timer->MSCEventNr);
  xAddf(" (%s)", xWriteSDL_Time(&Left, 4));
  xAdd("; /*");
  MCATTimerParams(Timer);
  xLineEndWith(MCATNowAndSymbolRef);
}

void xCHVWReset(xSignalNode Timer) {
  if (!xMonD.ChartLogOn || !xInstanceLogged(Timer->Sender)) return;
  if (xFromBeforeLog(Timer, xTimerBeforeLog)) return;
  xLineStart();
  MCATInstName(Timer->Sender);
  xAddf(" : reset %s,%d", Timer->NameNode->Id.Name, Timer->MSCEventNr);
  xAdd("; /*");
  // A reset counts as implicit unless the kernel has set ChartExplicitReset to exactly 1 around
  // it.
  if (xSysD.ChartExplicitReset != 1) xAdd(" #QRVSTATUS(IMPLICIT_RESET)");
  MCATTimerParams(Timer);
  xLineEndWith(MCATNowAndSymbolRef);
}

void xCHVWNextstate(xPrsNode P, int StateNumber) {
  // States are drawn from level 1 upward, unlike messages, which do not depend on ChartLevel.
  if (!xMonD.ChartLogOn || xMonD.ChartLevel < 1 || !xInstanceLogged(P->Self)) return;
  xSrvNode Srv = P->ActiveSrv;
  xPrdNode Frame = xInnermostPrd(P);
  // The state number has a meaning only in the table of its own unit, so the innermost procedure
  // is preferred, then the service, then the process. The same order picks the remark added to the
  // condition.
  xStateIdNode *Table = Frame != nullptr ? Frame->NameNode->StateList
                        : Srv != nullptr ? Srv->NameNode->StateList
                                         : P->NameNode->StateList;
  xStateIdNode State = xGetState(P, Frame, Table, StateNumber);
  xLineStart();
  MCATInstName(P->Self);
  xAdd(" : condition ");
  xAdd(State != nullptr ? State->Id.Name : "?");
  if (Frame != nullptr)
    xAddf(" comment 'in procedure %s'", Frame->NameNode->Id.Name);
  else if (Srv != nullptr)
    xAddf(" comment 'in service %s'", Srv->NameNode->Id.Name);
  xAdd("; /*");
  xLineEndWith(MCATNowAndPrevSymbolRef);
}

// Uses the previous symbol reference, as the next state line does.
void xCHVWStop(xPrsNode P) {
  if (!xMonD.ChartLogOn || !xInstanceLogged(P->Self)) return;
  xLineStart();
  MCATInstName(P->Self);
  xAdd(" : stop; /*");
  xLineEndWith(MCATNowAndPrevSymbolRef);
}

void xCHVWProcedureStart(xPrsNode P, xPrdNode Frame) {
  // Procedure calls count as actions and so need level 2.
  if (!xMonD.ChartLogOn || xMonD.ChartLevel < 2 || !xInstanceLogged(P->Self)) return;
  xActionLine(P->Self,
              std::string(" : action 'procedure start ") + Frame->NameNode->Id.Name + "'; /*");
}

void xCHVWProcedureReturn(xPrsNode P, xPrdNode Frame) {
  if (!xMonD.ChartLogOn || xMonD.ChartLevel < 2 || !xInstanceLogged(P->Self)) return;
  xActionLine(P->Self, std::string(" : action 'return from ") + Frame->NameNode->Id.Name + "'; /*");
}

// Texts of actions longer than this are not drawn.
static constexpr size_t xMaxActionText = 50;

void xCHVWDecision(void *Value, xSortIdNode Sort) {
  xPrsNode P = xActionInstance();
  if (P == nullptr) return;
  const char *V = xWriteSort(Value, Sort);
  // The limit applies to the text before apostrophes are doubled: a value of 50 characters is
  // drawn, one of 51 becomes "...".
  xActionLine(P->Self, strlen(V) > xMaxActionText
                           ? " : action 'decision ...'; /*"
                           : " : action 'decision " + MSCFilter(V) + "'; /*");
}

void xCHVWTask(const char *Text) {
  xPrsNode P = xActionInstance();
  if (P == nullptr) return;
  xActionLine(P->Self, strlen(Text) > xMaxActionText
                           ? " : action 'task\n...'; /*"
                           : " : action 'task\n" + MSCFilter(Text) + "'; /*");
}

void xCHVWAssign(const char *Text, void *Value, xSortIdNode Sort) {
  xPrsNode P = xActionInstance();
  if (P == nullptr) return;
  std::string Action = std::string(" : action 'task\n") + Text;
  // Without a sort the value cannot be written as text, so it is shown as "...", just like one
  // that is too long.
  const char *V = Sort != nullptr ? xWriteSort(Value, Sort) : nullptr;
  if (V != nullptr && strlen(V) <= xMaxActionText)
    Action += MSCFilter(V) + "'; /*";
  else
    Action += " ...'; /*";
  xActionLine(P->Self, Action);
}

// ---------------------------------------------------------------------------
// Commands.

int xMSC_Level() {
  char Text[xTokenBufferSize];
  int Token = xPromptQuestionMark("MSC symbols : ",
                                  "0 /* Basic MSC */\n1 /* MSC with states */\n"
                                  "2 /* MSC with states and actions */\n: ",
                                  Text);
  int32_t Level;
  // ChartLevel changes only after the answer has passed as a number from 0 to 2. On 0 the callers
  // give up before starting anything.
  if (Token != xxId || !xScanDecimal(Text, &Level) || Level < 0 || Level > 2) {
    xPrintString("Illegal value\n");
    return 0;
  }
  xMonD.ChartLevel = Level;
  return 1;
}

void xStartInteractiveMSCLog() {
  if (xMonD.ChartLogOn) {
    xPrintString("MSC-Log already started\n");
    return;
  }
  if (!xLinkBrokerConnected()) {
    xPrintString("No connection to QRV\n");
    return;
  }
  if (!xMSC_Level()) return;
  xPrintString("Starting MSC...\n");
  // The flags are set only after the editor has started, so a failure leaves the log off. Both
  // must be set before xCHVWInit, which writes through them.
  if (!xStartMSC()) return;
  xMonD.ChartLogInteractive = 1;
  xMonD.ChartLogOn = 1;
  xCHVWInit();
}

void xStartBatchMSCLog() {
  if (xMonD.ChartLogOn) {
    xPrintString("MSC-Log already started\n");
    return;
  }
  if (!xMSC_Level()) return;
  FILE *File;
  char Name[xTokenBufferSize];
  // The level is asked first, so a rejected answer creates no file. The file and the flags are in
  // place before xCHVWInit, because its first lines go straight into the file.
  if (!xGetAndOpenFile(&File, 0, Name, "mpr")) return;
  xPrintf("Batch-MSC-Log started on file %s\n", Name);
  xMonD.ChartLogFile = File;
  xKeepFileName(xMonD.ChartLogFileName, Name);
  xMonD.ChartLogInteractive = 0;
  xMonD.ChartLogOn = 1;
  xCHVWInit();
}

void xListMSCLog() {
  if (!xMonD.ChartLogOn)
    xPrintString("No MSC-Log started\n");
  else if (xMonD.ChartLogInteractive)
    xPrintString("Interactive-MSC-Log started\n");
  else
    xPrintf("Batch-MSC-Log on file %s\n", xMonD.ChartLogFileName);
}

void xStopMSCLog() {
  if (!xMonD.ChartLogOn) {
    xPrintString("No MSC-Log started\n");
    return;
  }
  if (xMonD.ChartLogInteractive)
    xMonD.ChartLogInteractive = 0;
  else
    xCHVWClose();
  xMonD.ChartLogOn = 0;
}
