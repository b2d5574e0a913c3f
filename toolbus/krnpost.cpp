// The simulator's link to the message broker: start-up, serving messages,
// remote calls, and the requests of the broker, the user-interface tool, the
// diagram tool and the chart editor; the broker-link commands of the
// monitor.
//
// The link is compiled once per revision of the client library it is linked
// with (toolbus/CMakeLists.txt). The oldest revision, that of the Q.2971
// simulators, has no co-simulation with a test suite, tells the
// user-interface tool of a change without waiting for an answer, and sends
// symbol references and chart lines to the editors as they are.
#include "toolbus/krnpost.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "toolbus/sp.h"
#include "toolbus/spcomrot.h"

namespace {

enum : int32_t {
  KindToolStops = 3003,
  KindStopRequest = 3101,
  KindUICommand = 18101,
  // The oldest revision's notice of a change, which is no request.
  KindUIStateChanged = SPRevision == SP_REV_OLD ? 18002 : 18102,
  KindUIOutput = 18103,
  KindUICommandReply = 18201,
  KindEnvSignal = 26001,
  KindSchedule = 42101,
  KindScheduleReply = 42201,
  KindShowSource = 5104,
  KindChartCreate = 7103,
  KindChartShow = 4105,
  KindChartInsert = 4106,
  KindChartShowObject = 4111,
  NoSuchReceiver = 1009 // code of the broker's error notice for an unknown receiver
};

// A fatal start-up failure: the text on standard output, the broker left,
// a non-zero exit.
[[noreturn]] void xPMStartUpFailure(const char *Text) {
  fputs(Text, stdout);
  xClosePM();
  fflush(stdout);
  exit(1);
}

// The pid of the user-interface tool as "%d" reads it. A negative number
// would leave the monitor waiting for commands that no client can send.
bool xPMToolPidArgument(const char *Text, int32_t *Value) {
  int V = 0;
  if (sscanf(Text, "%d", &V) != 1 || V < 0) return false;
  *Value = V;
  return true;
}

bool xPMConnect(const char *ProgramPath) {
  int Pid = SPInit(PMSimulatorTool, ProgramPath, nullptr);
  if (Pid <= 0) return false;
  xLinkD.OwnBrokerPid = Pid;
  xLinkD.BrokerConnected = 1;
  return true;
}

// The pid that a broker error notice names as an unknown receiver, or 0.
int32_t xPMUnknownReceiver(int32_t Sender, int32_t Kind, const char *Data) {
  if (Kind != SPKindErrorNotice || Sender != 0 || Data == nullptr) return 0;
  long Code = 0, Value = 0;
  short Second = 0, Third = 0;
  if (sscanf(Data, "%ld\n%hd\n%hd\n%ld\n", &Code, &Second, &Third, &Value) != 4) return 0;
  if (Code != NoSuchReceiver || Value <= 0 || Value > INT32_MAX) return 0;
  return static_cast<int32_t>(Value);
}

// Whether a message says that the peer Pid has gone: its stop notice, or the
// broker's notice that no client has that pid.
bool xPMPeerGoneBy(int32_t Pid, int32_t Sender, int32_t Kind, const char *Data) {
  if (Pid <= 0) return false;
  if (Kind == KindToolStops) return Sender == Pid;
  return xPMUnknownReceiver(Sender, Kind, Data) == Pid;
}

// A tool that stopped (or that the broker no longer knows).
void xPMToolGone(int32_t Pid) {
  if (Pid <= 0) return;
  if (Pid == xLinkD.ChartEditorPid) {
    xLinkD.ChartEditorPid = 0;
    xMSCEditorStopped();
  }
  // A later exchange looks the suite up again instead of failing forever.
  if (Pid == xLinkD.TestToolPid) {
    xLinkD.TestToolPid = 0;
    xLinkD.StoppedTestToolPid = Pid;
  }
  if (Pid == xLinkD.UIToolPid) {
    if (xLinkD.StartedByBroker) SDL_Halt();
    xLinkD.UIToolPid = 0;
  }
}

// The connection broke: a program started by the broker ends, and so does
// one that nobody can drive any more (its standard input has ended); any
// other runs on alone.
void xPMLostContact() {
  if (xLinkD.StartedByBroker) SDL_Halt();
  // Output would otherwise keep going to a tool that can no longer be reached.
  xLinkD.UIToolPid = 0;
  if (xStdinEnded()) {
    xPrintString("\nLost contact with QRV. Terminating ...\n");
    SDL_Halt();
  }
  xLinkD.BrokerConnected = 0;
  xPrintString("\nLost contact with QRV. Running stand alone.\n");
}

bool xPMConnectionLost() { return sperrno == 1003 || sperrno == 1001; }

// Copies of texts that the broker link keeps.
char *xPMCopy(const char *Data, int32_t Length) {
  auto *Copy = static_cast<char *>(xAlloc(static_cast<size_t>(Length) + 1));
  if (Data != nullptr && Length > 0) memcpy(Copy, Data, static_cast<size_t>(Length));
  Copy[Length] = '\0';
  return Copy;
}

// The status at the start of a reply text, or PMNoUsableReply.
int xPMReplyStatus(const char *Text) {
  int Status = 0;
  if (Text == nullptr || sscanf(Text, "%d", &Status) != 1) return PMNoUsableReply;
  return Status;
}

// A remote call whose reply text is read for numbers: result, and the reply
// released.
struct xPMCall {
  int Result;
  std::string Reply;
};
xPMCall xPMCallText(int32_t Receiver, int32_t Kind, const char *Text) {
  char *Reply = nullptr;
  xPMCall Call;
  Call.Result = PM_RPC(Receiver, Kind, Text, &Reply);
  if (Reply != nullptr) Call.Reply = Reply;
  free(Reply);
  return Call;
}

std::string xPMNumberText(long Value) { return std::to_string(Value); }

} // namespace

xPostData xLinkD;

// ---------------------------------------------------------------------------
// Start-up and end.

void xInitPM(int argc, char **argv) {
  xLinkD.BrokerConnected = 0;
  xLinkD.OwnBrokerPid = 0;
  xLinkD.StartedByBroker = 0;
  xSysD.TestToolMode = 0;
  xLinkD.TestToolPid = 0;
  xLinkD.EnvTextMode = 0;
  xLinkD.EnvToolPid = 0;
  xLinkD.UIToolPid = 0;
  xLinkD.ChartEditorPid = 0;
  xLinkD.ChartId = 0;
  const char *Program = argc > 0 ? argv[0] : "";
  if (argc < 2) {
    if (xPMConnect(Program))
      fputs("Connected to QRV.\n", stdout);
    else
      fputs("No connection to QRV. Running stand alone.\n", stdout);
  } else if (strcmp(argv[1], "-noqrv") == 0) {
    fputs("Running stand alone.\n", stdout);
  } else if (strcmp(argv[1], "-post") == 0) {
    if (!xPMConnect(Program)) xPMStartUpFailure("No connection to QRV. Aborting ...\n");
    xLinkD.StartedByBroker = 1;
    if (argc > 2) {
      int32_t Pid = 0;
      if (!xPMToolPidArgument(argv[2], &Pid))
        xPMStartUpFailure("Incorrect parameters when started using broker.\n");
      xLinkD.UIToolPid = Pid;
    }
  } else {
    xPMStartUpFailure("Incorrect program parameters. Aborting ...\n");
  }
  fflush(stdout);
}

void xClosePM() {
  if (!xLinkD.BrokerConnected) return;
  PMBroadcast(KindToolStops, nullptr);
  SPExit();
  xLinkD.BrokerConnected = 0;
}

bool xLinkBrokerConnected() { return xLinkD.BrokerConnected != 0; }

// ---------------------------------------------------------------------------
// Sending, the deferred queue and reading.

int PMSend(int32_t Receiver, int32_t Kind, const char *Text) {
  int32_t Length = Text == nullptr ? 0 : static_cast<int32_t>(strlen(Text) + 1);
  int R =
      Receiver == 0 ? SPBroadcast(Kind, Text, Length) : SPSendToPid(Receiver, Kind, Text, Length);
  return R == 0 ? 0 : 1;
}

int PMBroadcast(int32_t Kind, const char *Text) { return PMSend(0, Kind, Text); }

void PMQueueMessage(int32_t Sender, int32_t Kind, char *Data, int32_t Length) {
  auto *E = static_cast<PMQueueEntry *>(xAlloc(sizeof(PMQueueEntry)));
  E->Sender = Sender;
  E->Kind = Kind;
  E->Data = Data;
  E->Length = Length;
  E->Next = nullptr;
  if (xLinkD.SignalQueueLast == nullptr)
    xLinkD.SignalQueue = E;
  else
    xLinkD.SignalQueueLast->Next = E;
  xLinkD.SignalQueueLast = E;
}

int PMQueueRead(int Milliseconds, int32_t *Sender, int32_t *Kind, char **Data, int32_t *Length) {
  if (PMQueueEntry *E = xLinkD.SignalQueue) {
    xLinkD.SignalQueue = E->Next;
    if (xLinkD.SignalQueue == nullptr) xLinkD.SignalQueueLast = nullptr;
    *Sender = E->Sender;
    *Kind = E->Kind;
    *Data = E->Data;
    *Length = E->Length;
    xFreeOf(&E);
    return 0;
  }
  // Whoever reads our output must see it before we wait.
  if (Milliseconds != 0) fflush(stdout);
  return SPRead(Milliseconds, Sender, Kind, Data, Length);
}

// ---------------------------------------------------------------------------
// Serving.

void xHandleAllPMSigs(int32_t Sender, int32_t Kind, const char *Data, int32_t Length) {
  const bool FromUITool = xLinkD.UIToolPid != 0 && Sender == xLinkD.UIToolPid;
  switch (Kind) {
    case KindToolStops:
      xPMToolGone(Sender);
      return;
    case KindStopRequest:
      // Only the user-interface tool the simulator is linked to may stop it.
      if (!FromUITool) return;
      PMSend(Sender, KindStopRequest + 100, "");
      SDL_Halt();
    case KindUICommand:
    case KindUIOutput:
      // Monitor commands come only from the linked user-interface tool.
      if (FromUITool) xHandleSimUIMessage(Sender, Data != nullptr ? Data : "", Length);
      return;
    case KindEnvSignal:
      if (Data != nullptr) xHandlePMInEnvSig(Data, xPMPlainForm);
      return;
    default:
      break;
  }
  if (int32_t Gone = xPMUnknownReceiver(Sender, Kind, Data)) {
    xPMToolGone(Gone);
    return;
  }
  if (Kind == KindScheduleReply && xLinkD.WaitingForScheduleFrom != 0 &&
      Sender == xLinkD.WaitingForScheduleFrom) {
    // Kept for the schedule wait that the monitor interrupted.
    xFreeOf(&xLinkD.SavedScheduleReplyData);
    xLinkD.SavedScheduleReply = 1;
    xLinkD.SavedScheduleReplyLength = Length;
    xLinkD.SavedScheduleReplyData = xPMCopy(Data, Data != nullptr ? Length : 0);
  }
}

void xInPM() {
  if (!xLinkD.BrokerConnected) return;
  for (;;) {
    int32_t Sender = 0, Kind = 0, Length = 0;
    char *Data = nullptr;
    if (PMQueueRead(0, &Sender, &Kind, &Data, &Length) != 0) break;
    xHandleAllPMSigs(Sender, Kind, Data, Length);
    free(Data);
    if (!xLinkD.BrokerConnected) return;
  }
  if (xPMConnectionLost()) {
    xPMLostContact();
    return;
  }
  if (xPMCoSimulation && xSysD.TestToolMode && xLinkD.WaitingForScheduleFrom == 0)
    xPMTestToolStep();
}

void xLoopForMessage() {
  // A tool that has gone delivers no command; the monitor then reads on
  // from standard input.
  while (!xSysD.UICommandPending && xLinkD.BrokerConnected && xLinkD.UIToolPid != 0) {
    int32_t Sender = 0, Kind = 0, Length = 0;
    char *Data = nullptr;
    if (PMQueueRead(-1, &Sender, &Kind, &Data, &Length) != 0) {
      if (xPMConnectionLost()) xPMLostContact();
      return;
    }
    xHandleAllPMSigs(Sender, Kind, Data, Length);
    free(Data);
  }
}

int xLinkWaitForInput(bool Keyboard, bool (*Interrupted)()) {
  if (xSysD.UICommandPending || xLinkD.SignalQueue != nullptr) return 0;
  fflush(stdout);
  int Broker = xLinkD.BrokerConnected ? mySock : -1;
  return (xStdinWait(Keyboard, Broker, Interrupted) & xWokeByStdin) != 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Remote calls.

int PM_RPC(int32_t Receiver, int32_t Kind, const char *Text, char **Reply) {
  if (Reply != nullptr) *Reply = nullptr;
  if (PMSend(Receiver, Kind, Text) != 0) return PMSendFailed;
  fflush(stdout);
  for (;;) {
    int32_t Sender = 0, MKind = 0, Length = 0;
    char *Data = nullptr;
    if (SPRead(-1, &Sender, &MKind, &Data, &Length) != 0) return PMNoReply;
    if (Sender == Receiver && SPIsReplyTo(MKind, Kind)) {
      if (Data == nullptr) return PMNoUsableReply;
      int Status = xPMReplyStatus(Data);
      if (Reply != nullptr)
        *Reply = Data;
      else
        free(Data);
      return Status;
    }
    if (Kind != KindSchedule) {
      // The schedule reply that the monitor, running inside the schedule
      // wait, is waiting for is kept for that wait at once: in the queue it
      // would be out of the wait's reach when the monitor returns.
      if (MKind == KindScheduleReply && xLinkD.WaitingForScheduleFrom != 0 &&
          Sender == xLinkD.WaitingForScheduleFrom) {
        xHandleAllPMSigs(Sender, MKind, Data, Length);
        free(Data);
        continue;
      }
      // Served later, in arrival order, by xInPM or xLoopForMessage. A peer
      // that has gone will not answer: the wait ends.
      bool Gone = Receiver != 0 && xPMPeerGoneBy(Receiver, Sender, MKind, Data);
      PMQueueMessage(Sender, MKind, Data, Length);
      if (Gone) return PMNoReply;
      continue;
    }
    // The schedule wait serves everything at once and may run the monitor.
    bool Gone = xPMPeerGoneBy(Receiver, Sender, MKind, Data);
    bool Command = MKind == KindUICommand && xLinkD.UIToolPid != 0 && Sender == xLinkD.UIToolPid;
    xHandleAllPMSigs(Sender, MKind, Data, Length);
    free(Data);
    if (Gone) return PMNoReply;
    if (Command) {
      xLinkD.WaitingForScheduleFrom = Receiver;
      xCheckMonitors();
      xLinkD.WaitingForScheduleFrom = 0;
      if (xLinkD.SavedScheduleReply) {
        char *Saved = xLinkD.SavedScheduleReplyData;
        int32_t SavedLength = xLinkD.SavedScheduleReplyLength;
        xLinkD.SavedScheduleReply = 0;
        xLinkD.SavedScheduleReplyLength = 0;
        xLinkD.SavedScheduleReplyData = nullptr;
        if (SavedLength <= 0) {
          xFreeOf(&Saved);
          return PMNoUsableReply;
        }
        int Status = xPMReplyStatus(Saved);
        if (Reply != nullptr) {
          // The caller frees the reply with free.
          *Reply = static_cast<char *>(malloc(strlen(Saved) + 1));
          if (*Reply != nullptr) strcpy(*Reply, Saved);
        }
        xFreeOf(&Saved);
        return Status;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Requests of the broker.

int32_t PMStartTool(int32_t ToolType) {
  xPMCall Call = xPMCallText(0, SPKindStartTool, xPMNumberText(ToolType).c_str());
  int Status = 0, Pid = 0;
  if (Call.Result != 0 || sscanf(Call.Reply.c_str(), "%d %d", &Status, &Pid) != 2) return 0;
  return Pid;
}

int32_t PMGetToolPId(int32_t ToolType) {
  xPMCall Call = xPMCallText(0, SPKindToolPids, xPMNumberText(ToolType).c_str());
  int Status = 0, Count = 0, Pid = 0;
  if (Call.Result != 0 || sscanf(Call.Reply.c_str(), "%d %d %d", &Status, &Count, &Pid) != 3)
    return 0;
  return Pid;
}

int32_t PMCheckAlive(int32_t Pid) {
  xPMCall Call = xPMCallText(0, SPKindIsAlive, xPMNumberText(Pid).c_str());
  int Status = 0, Alive = 0;
  if (Call.Reply.empty() || sscanf(Call.Reply.c_str(), "%d %d", &Status, &Alive) != 2) return 0;
  return Alive;
}

void PMStopTool(int32_t Pid) { PM_RPC(Pid, KindStopRequest, "1", nullptr); }

// ---------------------------------------------------------------------------
// The user-interface tool.

void StartSimUI() {
  if (xLinkD.BrokerConnected) xLinkD.UIToolPid = PMStartTool(PMUITool);
}

void xInit_UI_sdlenv() {
  if (xLinkD.BrokerConnected) xLinkD.EnvToolPid = PMStartTool(PMEnvironmentTool);
}

void xSendPrintString(const char *Text) {
  // Output that cannot be sent to the tool is not lost: it goes to standard
  // output instead.
  if (PM_RPC(xLinkD.UIToolPid, KindUIOutput, Text, nullptr) == PMSendFailed) fputs(Text, stdout);
}

void xSendCommandReply() { PMSend(xLinkD.UIToolPid, KindUICommandReply, "0"); }

void xSendUIChange() {
  if constexpr (SPRevision == SP_REV_OLD)
    PMSend(xLinkD.UIToolPid, KindUIStateChanged, "0");
  else
    PM_RPC(xLinkD.UIToolPid, KindUIStateChanged, "0", nullptr);
}

bool xLinkUIToolLinked() { return xLinkD.UIToolPid != 0; }

// ---------------------------------------------------------------------------
// The diagram tool and the chart editor.

const char *MSCFilter2(const char *Text, char *Buffer) {
  if (strpbrk(Text, "\"\\") == nullptr) return Text;
  char *Out = Buffer;
  for (const char *P = Text; *P != '\0'; ++P) {
    if (*P == '"' || *P == '\\') *Out++ = '\\';
    *Out++ = *P;
  }
  *Out = '\0';
  return Buffer;
}

namespace {

// The text between two double quotes, escaped.
std::string xPMQuoted(const char *Text) {
  std::vector<char> Buffer(2 * strlen(Text) + 1);
  return std::string("\"") + MSCFilter2(Text, Buffer.data()) + "\"";
}

} // namespace

void xGRTraceSymbol(const char *Reference) {
  if (Reference == nullptr || strlen(Reference) <= 1 || !xLinkD.BrokerConnected) return;
  int32_t Pid = PMGetToolPId(PMDiagramTool);
  if (Pid == 0) return;
  std::string Text =
      SPRevision == SP_REV_OLD ? std::string("0 ") + Reference : xPMQuoted(Reference) + " 0";
  PM_RPC(Pid, KindShowSource, Text.c_str(), nullptr);
}

int xStartMSC() {
  if (xLinkD.ChartEditorPid == 0 || PMCheckAlive(xLinkD.ChartEditorPid) == 0) {
    xLinkD.ChartEditorPid = PMGetToolPId(PMChartEditorTool);
    if (xLinkD.ChartEditorPid == 0) {
      xLinkD.ChartEditorPid = PMStartTool(PMChartEditorTool);
      xLinkD.ChartId = 0;
    }
    if (xLinkD.ChartEditorPid == 0) {
      xPrintString("\nCould not start MSC editor.\n");
      return 0;
    }
  }
  xPMCall Create = xPMCallText(xLinkD.ChartEditorPid, KindChartCreate, "16 SimulatorTrace \"\"");
  int Chart = 0;
  if (Create.Result != 0 || sscanf(Create.Reply.c_str(), "%*d %d", &Chart) != 1) {
    xPrintString("\nCould not create an MSC diagram.\n");
    xLinkD.ChartEditorPid = 0;
    return 0;
  }
  xLinkD.ChartId = Chart;
  PM_RPC(xLinkD.ChartEditorPid, KindChartShow, (xPMNumberText(Chart) + " \"\"").c_str(), nullptr);
  return 1;
}

void xMPrintString(const char *Line) {
  if (Line == nullptr) Line = "";
  std::string Text = xPMNumberText(xLinkD.ChartId) + " 0 " +
                     (SPRevision == SP_REV_OLD ? std::string(Line) : xPMQuoted(Line));
  xPMCall Insert = xPMCallText(xLinkD.ChartEditorPid, KindChartInsert, Text.c_str());
  if (Insert.Result != 0) {
    xPrintString("Error while drawing MSC event\n");
    return;
  }
  int Status = 0, Object = 0;
  const bool HasObject = sscanf(Insert.Reply.c_str(), "%d %d", &Status, &Object) == 2;
  // The oldest revision shows no event of the object -1, which stands for
  // none (as does a reply without an object).
  if (!HasObject || (SPRevision == SP_REV_OLD && Object == -1)) return;
  std::string Show = xPMNumberText(xLinkD.ChartId) + " " + xPMNumberText(Object) + " 0 0 0";
  if (PM_RPC(xLinkD.ChartEditorPid, KindChartShowObject, Show.c_str(), nullptr) != 0)
    xPrintString("Error while showing MSC event\n");
}

// ---------------------------------------------------------------------------
// The monitor commands that switch the broker environment, the co-simulation
// and the environment tool; at most one of the two environment links is on.

namespace {

bool xPMNotConnected() {
  if (xLinkD.BrokerConnected) return false;
  xPrintString("No connection to QRV\n");
  return true;
}

void xPMBothLinksRefused() {
  xPrintString("You cannot have both VORN communication and communicating\n");
  xPrintString("simulation at the same time\n");
}

} // namespace

void xStartQRVEnv() {
  if (xPMNotConnected()) return;
  if (xLinkD.EnvTextMode) {
    xPrintString("Handling of SDL environment already on\n");
  } else if (xSysD.TestToolMode) {
    xPMBothLinksRefused();
  } else {
    xLinkD.EnvTextMode = 1;
    xPrintString("Handling of SDL environment started\n");
  }
}

void xStopQRVEnv() {
  if (xPMNotConnected()) return;
  if (!xLinkD.EnvTextMode) {
    xPrintString("Handling of SDL environment already off\n");
  } else {
    xLinkD.EnvTextMode = 0;
    xPrintString("Handling of SDL environment stopped\n");
  }
}

void xCallQRVEnv() {
  if (xPMNotConnected()) return;
  xPrintString("Checking for incoming signals from the QRV communication mechanism\n");
  xInPM();
}

void xStartVORNCom() {
  if (xPMNotConnected()) return;
  if (!xPMCoSimulation) {
    xPrintString("This simulator has no VORN communication\n");
  } else if (xSysD.TestToolMode) {
    xPrintString("Handling of VORN communication already on\n");
  } else if (xLinkD.EnvTextMode) {
    xPMBothLinksRefused();
  } else {
    xSysD.TestToolMode = 1;
    xPrintString("Handling of VORN communication started\n");
  }
}

void xStartUI() {
  if (xPMNotConnected()) return;
  xPrintString("Starting UI...\n");
  xInit_UI_sdlenv();
  xPrintString(xLinkD.EnvToolPid != 0 ? "UI is started\n" : "Error during start up of UI\n");
}

// ---------------------------------------------------------------------------
// A piece of a command line from the user-interface tool (or another peer).

void xHandleSimUIMessage(int SenderPid, const char *Text, int Length) {
  (void)Length;
  if (xSysD.UICommandPending) {
    xPrintString("******* Previous command is lost:\n");
    xPrintString(xSysD.UICommand);
    xSysD.UICommand[0] = '\0';
    xSysD.UICommandPending = 0;
  }
  size_t Used = strlen(xSysD.UICommand);
  if (Used > 0 && Used + 1 < xUICommandBufferSize) {
    xSysD.UICommand[Used++] = ' ';
    xSysD.UICommand[Used] = '\0';
  }
  size_t Add = strlen(Text);
  if (Used + Add + 1 > xUICommandBufferSize - 1) {
    xPrintString("******* Command too long\n");
    xPrintString(Text);
    Add = xUICommandBufferSize - 1 - Used;
  }
  memcpy(xSysD.UICommand + Used, Text, Add);
  Used += Add;
  xSysD.UICommand[Used] = '\0';
  bool FromUI = SenderPid == xLinkD.UIToolPid;
  bool EndsLine = Used > 0 && xSysD.UICommand[Used - 1] == '\n';
  if (FromUI && !EndsLine) return;
  if (!EndsLine) {
    if (Used + 1 < xUICommandBufferSize) {
      xSysD.UICommand[Used++] = '\n';
      xSysD.UICommand[Used] = '\0';
    } else {
      xSysD.UICommand[Used - 1] = '\n';
    }
  }
  xSysD.UICommandPending = 1;
}
