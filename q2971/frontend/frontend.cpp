// The front-end link: the table of line forms, the engine that writes the
// output line of a signal, the engine that reads an input line into its
// signal, the numbering of instances, and the reader of the pipe.
#include "q2971/frontend/frontend.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "kernel/envlink.h"
#include "kernel/krnio.h"
#include "kernel/krnos.h"
#include "kernel/settings.h"
#include "kernel/sysd.h"
#include "q2971/frontend/lineforms.h"
#include "q2971/frontend/literals.h"
#include "q2971/interface/q2971interface.h"

namespace {

// ---------------------------------------------------------------------------
// The line forms (lineforms.h). A form is the signal's parameters as a row
// of items: the brackets "(." and ".)" and the fields, each a number or a
// word of one of the word tables, at its place in the signal's record. The
// same row is written for an output line and read for an input line.

#define YLOPEN \
  { xItem::Open, 0, "(." }
#define YLCLOSE \
  { xItem::Close, 0, ".)" }
// A parameter of its own, named here; a field of the record in Param1,
// named by its member.
#define YLP(Item, Record, Param, Name) \
  { xItem::Item, static_cast<uint16_t>(offsetof(Record, Param)), Name }
#define YLF(Item, Record, Member) \
  { xItem::Item, static_cast<uint16_t>(offsetof(Record, Param1.Member)), #Member }
#define YLCR(R) YLOPEN, YLF(Number, R, call_reference), YLCLOSE
#define YLCR_ER(R) \
  YLOPEN, YLF(Number, R, call_reference), YLF(Number, R, endpoint_reference), YLCLOSE
#define YLCR_ER_W(R, Item, Member)                                            \
  YLOPEN, YLF(Number, R, call_reference), YLF(Number, R, endpoint_reference), \
      YLF(Item, R, Member), YLCLOSE

using yTrunkReq = yPDef_z_Q2971Interface_2P_init_trunk_req;
using yPartyToTrunk = yPDef_z_Q2971Interface_36_add_party_to_trunk;
using ySetup = yPDef_z_Q2971Interface_16_setup;
using yAddParty = yPDef_z_Q2971Interface_1I_add_party;
using yRelease = yPDef_z_Q2971Interface_1B_release;
using yAddPartyReject = yPDef_z_Q2971Interface_1J_add_party_reject;
using yDropParty = yPDef_z_Q2971Interface_1M_drop_party;
using yDropPartyAck = yPDef_z_Q2971Interface_1N_drop_party_acknowledge;
using yReleaseComplete = yPDef_z_Q2971Interface_1C_release_complete;
using yStatus = yPDef_z_Q2971Interface_1E_status;
using yTpmAddTp = yPDef_z_Q2971Interface_2V_tpm_add_tp;
using yRestartReq = yPDef_z_Q2971Interface_37_netapp_restart_req;

constexpr xField TrunkReqFields[] = {YLP(Trunk, yTrunkReq, Param1, "trunk"),
                                     YLP(RPT, yTrunkReq, Param2, "reference_point")};
constexpr xField PartyToTrunkFields[] = {YLP(Party, yPartyToTrunk, Param1, "party"),
                                         YLP(Trunk, yPartyToTrunk, Param2, "trunk")};
constexpr xField RestartReqFields[] = {YLP(Trunk, yRestartReq, Param1, "trunk")};
constexpr xField SetupFields[] = {YLCR_ER_W(ySetup, Party, cdpn)};
constexpr xField AddPartyFields[] = {YLCR_ER_W(yAddParty, Party, cdpn)};
constexpr xField ConnectAckFields[] = {YLCR(yPDef_z_Q2971Interface_1A_connect_acknowledge)};
constexpr xField RestartFields[] = {YLCR(yPDef_z_Q2971Interface_1F_restart)};
constexpr xField RestartAckFields[] = {YLCR(yPDef_z_Q2971Interface_1G_restart_acknowledge)};
constexpr xField UnknownFields[] = {YLCR_ER(yPDef_z_Q2971Interface_1H_unknown)};
constexpr xField NotifyFields[] = {YLCR_ER(yPDef_z_Q2971Interface_1O_notify)};
constexpr xField ProceedingFields[] = {YLCR_ER(yPDef_z_Q2971Interface_17_call_proceeding)};
constexpr xField AlertingFields[] = {YLCR_ER(yPDef_z_Q2971Interface_18_alerting)};
constexpr xField EnquiryFields[] = {YLCR_ER(yPDef_z_Q2971Interface_1D_status_enquiry)};
constexpr xField ConnectFields[] = {YLCR_ER(yPDef_z_Q2971Interface_19_connec)};
constexpr xField PartyAlertingFields[] = {YLCR_ER(yPDef_z_Q2971Interface_1L_party_alerting)};
constexpr xField AddPartyAckFields[] = {YLCR_ER(yPDef_z_Q2971Interface_1K_add_party_acknowledge)};
constexpr xField ReleaseFields[] = {YLCR_ER_W(yRelease, Cause, cause)};
constexpr xField AddPartyRejectFields[] = {YLCR_ER_W(yAddPartyReject, Cause, cause)};
constexpr xField DropPartyFields[] = {YLCR_ER_W(yDropParty, Cause, cause)};
constexpr xField DropPartyAckFields[] = {YLCR_ER_W(yDropPartyAck, Cause, cause)};
constexpr xField ReleaseCompleteFields[] = {YLOPEN, YLF(Number, yReleaseComplete, call_reference),
                                            YLF(Cause, yReleaseComplete, cause), YLCLOSE};
constexpr xField StatusFields[] = {YLOPEN,
                                   YLF(Number, yStatus, call_reference),
                                   YLF(Number, yStatus, endpoint_reference),
                                   YLF(Cause, yStatus, cause),
                                   YLF(CS, yStatus, cs),
                                   YLF(ES, yStatus, es),
                                   YLCLOSE};
constexpr xField TpmAddTpFields[] = {YLOPEN,
                                     YLF(LTP, yTpmAddTp, ltp),
                                     YLOPEN,
                                     YLF(Number, yTpmAddTp, loc.cr),
                                     YLF(Number, yTpmAddTp, loc.er),
                                     YLF(LocationSide, yTpmAddTp, loc.locside),
                                     YLF(SignalTypeId, yTpmAddTp, loc.sigid),
                                     YLF(Trunk, yTpmAddTp, loc.trunknr),
                                     YLCLOSE,
                                     YLP(Boolean, yTpmAddTp, Param1.bool_, "bool"),
                                     YLF(IEAI, yTpmAddTp, ieai_ie),
                                     YLF(MSGAI, yTpmAddTp, msgai_ie),
                                     YLCLOSE};

// clang-format off
#define YLFORM(Sig, Way, To, Fields) {&ySigR_z_Q2971Interface_##Sig, xWay::Way, xTo::To, Fields, sizeof Fields / sizeof(xField)}
#define YLBARE(Sig, Way, To)         {&ySigR_z_Q2971Interface_##Sig, xWay::Way, xTo::To, nullptr, 0}
constexpr xLineForm Forms[] = {
    YLBARE(2S_init_trunk_cnf,          Out,  Found),
    YLFORM(2P_init_trunk_req,          In,   Found,    TrunkReqFields),
    YLFORM(36_add_party_to_trunk,      In,   Found,    PartyToTrunkFields),
    YLFORM(16_setup,                   Both, Numbered, SetupFields),
    YLFORM(1A_connect_acknowledge,     Both, Numbered, ConnectAckFields),
    YLFORM(1H_unknown,                 Both, Numbered, UnknownFields),
    YLFORM(1O_notify,                  Both, Numbered, NotifyFields),
    YLFORM(17_call_proceeding,         Both, Numbered, ProceedingFields),
    YLFORM(18_alerting,                Both, Numbered, AlertingFields),
    YLFORM(1D_status_enquiry,          Both, Numbered, EnquiryFields),
    YLFORM(19_connec,                  Both, Numbered, ConnectFields),
    YLFORM(1F_restart,                 Both, Numbered, RestartFields),
    YLFORM(1G_restart_acknowledge,     Both, Numbered, RestartAckFields),
    YLFORM(1L_party_alerting,          Both, Numbered, PartyAlertingFields),
    YLFORM(1K_add_party_acknowledge,   Both, Numbered, AddPartyAckFields),
    YLFORM(1B_release,                 Both, Numbered, ReleaseFields),
    YLFORM(1C_release_complete,        Both, Numbered, ReleaseCompleteFields),
    YLFORM(1E_status,                  Both, Numbered, StatusFields),
    YLFORM(1I_add_party,               Both, Numbered, AddPartyFields),
    YLFORM(1J_add_party_reject,        Both, Numbered, AddPartyRejectFields),
    YLFORM(1M_drop_party,              Both, Numbered, DropPartyFields),
    YLFORM(1N_drop_party_acknowledge,  Both, Numbered, DropPartyAckFields),
    YLBARE(12_aal_establish_ind,       Both, Numbered),
    YLBARE(13_aal_establish_req,       Both, Numbered),
    YLBARE(14_aal_establish_cnf,       Both, Numbered),
    YLBARE(15_aal_release_ind,         Both, Numbered),
    YLBARE(2W_tpm_clear,               In,   Found),
    YLBARE(38_netapp_reset_calls,      In,   Found),
    YLFORM(2V_tpm_add_tp,              In,   Found,    TpmAddTpFields),
    YLFORM(37_netapp_restart_req,      None, Found,    RestartReqFields),
};
// clang-format on
#undef YLFORM
#undef YLBARE
#undef YLCR_ER_W
#undef YLCR_ER
#undef YLCR
#undef YLF
#undef YLP
#undef YLCLOSE
#undef YLOPEN

// The longest form: what a line's words are read into before its signal.
constexpr uint8_t xMaxFields = [] {
  uint8_t Most = 0;
  for (const xLineForm &F : Forms) Most = F.Count > Most ? F.Count : Most;
  return Most;
}();

} // namespace

std::span<const xLineForm> xFrontEndForms() { return Forms; }

const xWordTable *xWordsOf(xItem Item) {
  switch (Item) {
    case xItem::Trunk:
      return &xTrunkNumberWords;
    case xItem::RPT:
      return &xRPTWords;
    case xItem::Party:
      return &xPartyWords;
    case xItem::Cause:
      return &xCauseWords;
    case xItem::CS:
      return &xCSWords;
    case xItem::ES:
      return &xESWords;
    case xItem::LTP:
      return &xLTPWords;
    case xItem::LocationSide:
      return &xLocationSideWords;
    case xItem::SignalTypeId:
      return &xSignalTypeIdWords;
    case xItem::Boolean:
      return &xBooleanWords;
    case xItem::IEAI:
      return &xIEAIWords;
    case xItem::MSGAI:
      return &xMSGAIWords;
    case xItem::Open:
    case xItem::Close:
    case xItem::Number:
      break;
  }
  return nullptr;
}

namespace {

const xLineForm *OutputForm(xSignalIdNode Sig) {
  for (const xLineForm &F : Forms)
    if (F.Signal == Sig && (F.Way == xWay::Both || F.Way == xWay::Out)) return &F;
  return nullptr;
}

const xLineForm *InputForm(const char *Kind) {
  for (const xLineForm &F : Forms)
    if ((F.Way == xWay::Both || F.Way == xWay::In) && strcmp(F.Signal->Id.Name, Kind) == 0)
      return &F;
  return nullptr;
}

int32_t FieldOf(const xSignalNode S, const xField &F) {
  int32_t V;
  memcpy(&V, reinterpret_cast<const char *>(S) + F.Offset, sizeof V);
  return V;
}

// ---------------------------------------------------------------------------
// The descriptors, the numbering and the reader's state.

int ReadFd = -1;
int WriteFd = -1;

SDL_PId PIdArray[xFrontEndMaxPIds];
int NextPId = 0;

char Pending[xFrontEndMaxLine + 2]; // the line so far, its newline, a NUL
size_t PendingLength = 0;
bool Skipping = false; // inside a line refused for its length
bool AtEnd = false;    // the pipe has ended

int ReadyFd = -1;
bool ReadyOwed = true; // a line was taken since the last byte, or none was written

// The model has nothing to do until input comes: no instance is ready and
// no timer is due (the simulated clock jumps to any timer queued).
bool NothingToDo() {
  if (xSysD.ReadyQueue->Suc != xSysD.ReadyQueue) return false;
  if (xSysD.TimerQueue->Suc == xSysD.TimerQueue) return true;
  if (xKernelConfig.Clock == xClockKind::Simulated) return false;
  return xLT_SDL_Time(SDL_Now(), xTimer(xSysD.TimerQueue->Suc)->TimerTime) != 0;
}

// A record on the ready descriptor, in one write. A front end that has
// gone loses nothing by a record not written; one that is alive reads them
// as they come.
void TellFrontEnd(const char *Record) {
  if (ReadyFd < 0) return;
  ssize_t Written;
  do {
    Written = write(ReadyFd, Record, strlen(Record));
  } while (Written < 0 && errno == EINTR);
}

// The empty record on the ready descriptor, when one is due and the model
// has nothing to do.
void TellReady() {
  if (ReadyFd < 0 || !ReadyOwed || !NothingToDo()) return;
  ReadyOwed = false;
  TellFrontEnd("\n");
}

// What the monitor does, as records on the ready descriptor: "S" it has
// stopped the run, "E" a report of the kernel has stopped it, "W<n>" it
// waits for a line of its input with n lines taken, "R" it has resumed
// the run and the pipe is read, "r" it has resumed it and the pipe is not
// read. Its output goes first, so that a front end that has the record
// finds the text before it (the report of a stop) in the monitor's pipe.
void xFrontEndMonitor(xMonitorEvent Event) {
  if (ReadyFd < 0) return;
  fflush(stdout);
  char Record[32];
  switch (Event) {
    case xMonitorEvent::Stopped:
      TellFrontEnd("S\n");
      break;
    case xMonitorEvent::StoppedOnReport:
      TellFrontEnd("E\n");
      break;
    case xMonitorEvent::Waiting:
      snprintf(Record, sizeof Record, "W%llu\n",
               static_cast<unsigned long long>(xStdinLinesTaken()));
      TellFrontEnd(Record);
      break;
    case xMonitorEvent::Resumed:
      // The front end learns afresh when the model has nothing to do.
      ReadyOwed = true;
      TellFrontEnd(xEnvLinkPolling() && !AtEnd ? "R\n" : "r\n");
      break;
  }
}

// The ready descriptor named in the environment: a decimal number above 2
// of a descriptor open for writing, else the program ends.
void TakeReadyFdFromEnvironment() {
  const char *Text = getenv("QRV_FRONTEND_READY_FD");
  if (Text == nullptr) return;
  int32_t Fd = -1;
  const char *P = Text;
  const bool Number =
      *P >= '0' && *P <= '9' && xReadDecimal(&P, &Fd) == xNumber::Read && *P == '\0' && Fd > 2;
  const int Flags = Number ? fcntl(Fd, F_GETFL) : -1;
  if (Flags == -1 || (Flags & O_ACCMODE) == O_RDONLY ||
      fcntl(Fd, F_SETFL, Flags | O_NONBLOCK) == -1 || fcntl(Fd, F_SETFD, FD_CLOEXEC) == -1) {
    fprintf(stderr,
            "QRV_FRONTEND_READY_FD=%s is not a descriptor above 2 open for writing, "
            "exiting.\n",
            Text);
    SDL_HaltStatus(1);
  }
  unsetenv("QRV_FRONTEND_READY_FD");
  ReadyFd = Fd;
}

bool SamePId(const SDL_PId &A, const SDL_PId &B) {
  return A.GlobalNodeNr == B.GlobalNodeNr && A.InstNr == B.InstNr && A.LocalPId == B.LocalPId;
}

// ---------------------------------------------------------------------------
// The scan of an input line, as a scanf format reads it: a blank of the
// form takes any run of white space, a word is the characters up to the
// next white space, a number a sign and digits. The first item that does
// not match ends the scan; the fields behind it are read as missing.

struct xScan {
  const char *P;
  bool Failed = false;
  bool TooLong = false;

  void Blanks() {
    while (isspace(static_cast<unsigned char>(*P))) ++P;
  }
  // A word into Word (at most xFrontEndMaxWord characters); false at the end
  // of the line or for a word too long.
  bool ReadWord(char (&Word)[xFrontEndMaxWord + 1]) {
    Word[0] = '\0';
    if (Failed) return false;
    Blanks();
    size_t N = 0;
    while (*P != '\0' && !isspace(static_cast<unsigned char>(*P))) {
      if (N == xFrontEndMaxWord) {
        TooLong = Failed = true;
        return false;
      }
      Word[N++] = *P++;
    }
    Word[N] = '\0';
    if (N == 0) Failed = true;
    return !Failed;
  }
  // A number; *InRange false for one beyond the 32-bit range (its digits
  // are read all the same).
  bool ReadNumber(int32_t *Value, bool *InRange) {
    *Value = 0;
    *InRange = false;
    if (Failed) return false;
    Blanks();
    switch (xReadDecimal(&P, Value)) {
      case xNumber::Read:
        *InRange = true;
        return true;
      case xNumber::OutOfRange:
        return true;
      case xNumber::None:
        break;
    }
    Failed = true;
    return false;
  }
  void Expect(const char *Literal) {
    if (Failed) return;
    Blanks();
    const size_t N = strlen(Literal);
    if (strncmp(P, Literal, N) != 0) {
      Failed = true;
      return;
    }
    P += N;
  }
};

// ---------------------------------------------------------------------------
// The report of an input line the link cannot take as it stands: one line
// on standard error, whatever the trace level, that quotes the line and
// says what was wrong and what was taken instead:
//   Line "<the line>": <problem>; <problem> ...
// A word in no row of its table is told first, as its converter tells it
// ("Invalid CDPN_IE: party9"), one line for each such word.

// Control characters as \xNN, so that a report stays one line.
std::string Shown(const std::string &Text) {
  std::string Shown;
  for (const char Char : Text) {
    const unsigned char C = static_cast<unsigned char>(Char);
    if (C == '\t' || (C >= ' ' && C != 0x7F)) {
      Shown += Char;
    } else {
      char Escape[8];
      snprintf(Escape, sizeof Escape, "\\x%02X", C);
      Shown += Escape;
    }
  }
  return Shown;
}

void Report(const char *Line, const std::string &Problems) {
  size_t N = strlen(Line);
  while (N > 0 && (Line[N - 1] == '\n' || Line[N - 1] == '\r')) --N;
  fprintf(stderr, "Line \"%s\": %s\n", Shown(std::string(Line, N)).c_str(),
          Shown(Problems).c_str());
}

// The text at P up to the end of the line, quoted for a report; cut after
// 32 characters.
std::string TextAt(const char *P) {
  const size_t Most = 32;
  size_t N = 0;
  while (P[N] != '\0' && P[N] != '\n' && P[N] != '\r') ++N;
  return "\"" + (N > Most ? std::string(P, Most) + "..." : std::string(P, N)) + "\"";
}

// The word at P, for a report.
std::string WordAt(const char *P) {
  size_t N = 0;
  while (P[N] != '\0' && !isspace(static_cast<unsigned char>(P[N]))) ++N;
  return std::string(P, N);
}

void WordTooLong(const char *Line) {
  Report(Line,
         "a word is longer than " + std::to_string(xFrontEndMaxWord) + " characters; line skipped");
}

// A first word that is no input kind: what it is, if the link knows it.
void NoKind(const char *Line, const char *Word) {
  const std::string W = Word;
  for (const xLineForm &F : Forms) {
    if (strcmp(F.Signal->Id.Name, Word) != 0) continue;
    if (F.Way == xWay::Out)
      Report(Line, W + " is a line of the simulator only; line ignored");
    else
      Report(Line, W + " has no line: give it through the broker or with the monitor's "
                       "Output-Via; line ignored");
    return;
  }
  // A kind that the word spells with other case or with up to two more
  // characters at its end (CONNECT for CONNEC).
  const char *Near = nullptr;
  const size_t Length = W.size();
  for (const xLineForm &F : Forms) {
    if (F.Way != xWay::Both && F.Way != xWay::In) continue;
    const char *Kind = F.Signal->Id.Name;
    const size_t K = strlen(Kind);
    if (Length >= K && Length <= K + 2 && strncasecmp(Word, Kind, K) == 0 &&
        (Near == nullptr || K > strlen(Near)))
      Near = Kind;
  }
  Report(Line, W + " is no line kind" +
                   (Near != nullptr ? std::string(" (did you mean ") + Near + "?)" : "") +
                   "; line ignored");
}

} // namespace

// ---------------------------------------------------------------------------
// The output line.

void cToDune(xSignalNode S, const char *Params) {
  char Line[512];
  const int Sender = getExtPId(S->Sender);
  int N = snprintf(Line, sizeof Line, "%s 0 0 %d %d %s\n", S->NameNode->Id.Name,
                   static_cast<int>(xGlobalNodeNumber()), Sender, Params);
  if (N < 0) return;
  if (static_cast<size_t>(N) >= sizeof Line) { // cut, still one line
    N = sizeof Line - 1;
    Line[N - 1] = '\n';
  }
  ssize_t Written;
  do {
    Written = write(WriteFd, Line, static_cast<size_t>(N));
  } while (Written < 0 && errno == EINTR);
  if (Written != N) fprintf(stderr, "Could not send complete: %s\n", Line);
}

void xFrontEndOutput(xSignalNode S) {
  const xLineForm *Form = OutputForm(S->NameNode);
  if (Form == nullptr) {
    fputs("Unknown signal received.\n", stderr);
    return;
  }
  char Params[512];
  size_t Length = 0;
  Params[0] = '\0';
  for (uint8_t I = 0; I < Form->Count; ++I) {
    const xField &F = Form->Fields[I];
    char Number[16];
    const char *Text;
    switch (F.Item) {
      case xItem::Open:
        Text = "(.";
        break;
      case xItem::Close:
        Text = ".)";
        break;
      case xItem::Number:
        snprintf(Number, sizeof Number, "%d", static_cast<int>(FieldOf(S, F)));
        Text = Number;
        break;
      default:
        Text = xWordOf(*xWordsOf(F.Item), FieldOf(S, F));
        break;
    }
    const int N = snprintf(Params + Length, sizeof Params - Length, I == 0 ? "%s" : " %s", Text);
    if (N < 0 || static_cast<size_t>(N) >= sizeof Params - Length) break;
    Length += static_cast<size_t>(N);
  }
  cToDune(S, Params);
}

void xOutEnv(xSignalNode *S) {
  xFrontEndOutput(*S);
  xReleaseSignal(S);
}

// ---------------------------------------------------------------------------
// The input line.

xSignalNode xFrontEndParse(const char *Line) {
  xScan Scan{Line};
  char Word[xFrontEndMaxWord + 1];
  if (!Scan.ReadWord(Word)) {
    if (Scan.TooLong)
      WordTooLong(Line);
    else
      fprintf(stderr, "Dont know what to do with: %s\n", Line);
    return nullptr;
  }
  const xLineForm *Form = InputForm(Word);
  if (Form == nullptr) {
    NoKind(Line, Word);
    return nullptr;
  }

  // What is wrong with the line, in the order of the line; and where the
  // scan stopped: the text there and what it could not read there.
  std::string Problems;
  const auto Add = [&Problems](const std::string &Problem) {
    if (!Problems.empty()) Problems += "; ";
    Problems += Problem;
  };
  const char *Stop = nullptr;
  std::string StopItem;
  bool StopAtNumber = false;

  // The four numbers in the places of the two PIds; the receiver's small
  // number is the second.
  static const char *const PIdNumbers[] = {"the receiver's node", "the receiver's number",
                                           "the sender's node", "the sender's number"};
  int32_t Receiver = -1;
  bool ReceiverRead = false;
  for (int I = 0; I < 4; ++I) {
    int32_t V;
    bool InRange;
    const bool Before = Scan.Failed;
    Scan.Blanks();
    const char *At = Scan.P;
    const bool Read = Scan.ReadNumber(&V, &InRange);
    if (Read && !InRange)
      Add(std::string(PIdNumbers[I]) + " " + std::string(At, Scan.P) +
          " is beyond the 32-bit range" +
          (I == 1 && Form->To == xTo::Numbered ? ", the kernel finds the receiver" : ""));
    if (!Before && Scan.Failed) {
      Stop = At;
      StopItem = PIdNumbers[I];
      StopAtNumber = true;
    }
    if (I == 1 && Read && InRange) {
      Receiver = V;
      ReceiverRead = true;
    }
  }

  // The fields are read in full before the signal is taken, so that a line
  // refused for a long word leaves nothing behind, not even the messages of
  // its words in no row. A field the line lacks takes 0 or its table's
  // default, without a message.
  int32_t Values[xMaxFields];
  std::string Missing;
  std::vector<std::pair<const xWordTable *, std::string>> NoValues; // words in no row
  for (uint8_t I = 0; I < Form->Count; ++I) {
    const xField &F = Form->Fields[I];
    const bool Before = Scan.Failed;
    Scan.Blanks();
    const char *At = Scan.P;
    char Text[xFrontEndMaxWord + 1];
    if (F.Item == xItem::Open)
      Scan.Expect("(.");
    else if (F.Item == xItem::Close)
      Scan.Expect(".)");
    else
      Scan.ReadWord(Text);
    if (Scan.TooLong) {
      WordTooLong(Line);
      return nullptr;
    }
    if (!Before && Scan.Failed) {
      Stop = At;
      StopItem = F.Item == xItem::Open || F.Item == xItem::Close ? std::string("\"") + F.Name + "\""
                                                                 : std::string(F.Name);
    }
    if (F.Item == xItem::Open || F.Item == xItem::Close) continue;
    const xWordTable *Words = xWordsOf(F.Item);
    if (Scan.Failed) {
      Values[I] = Words != nullptr ? Words->Default : 0;
      Missing += (Missing.empty() ? "" : ", ") + std::string(F.Name) + " " +
                 (Words != nullptr ? Words->Texts[Words->Default] : "0");
    } else if (Words == nullptr) {
      const char *P = Text;
      int32_t V = 0;
      switch (xReadDecimal(&P, &V)) {
        case xNumber::Read:
          if (*P != '\0')
            Add(std::string(F.Name) + " " + Text + " has text behind its number, " +
                std::to_string(V) + " taken");
          break;
        case xNumber::None:
          Add(std::string(F.Name) + " " + Text + " is no number, 0 taken");
          break;
        case xNumber::OutOfRange:
          Add(std::string(F.Name) + " " + Text + " is beyond the 32-bit range, 0 taken");
          V = 0;
          break;
      }
      Values[I] = V;
    } else if (!xFindValue(*Words, Text, &Values[I])) {
      NoValues.emplace_back(Words, Text);
      Add(std::string(F.Name) + " " + Text + " is no word of " + Words->Sort + ", " +
          Words->Texts[Words->Default] + " taken");
    }
  }
  // The line is taken: its words in no row are told as their converters
  // tell them, before the line's report.
  for (const auto &[Words, Word] : NoValues) xTellNoValue(*Words, Word.c_str());
  if (Stop != nullptr) {
    std::string Problem;
    if (*Stop == '\0')
      Problem = "the line ends before " + StopItem;
    else if (StopAtNumber)
      Problem = StopItem + " " + WordAt(Stop) + " is no number";
    else
      Problem = StopItem + " expected before " + TextAt(Stop);
    Add(Missing.empty() ? Problem : Problem + ": " + Missing + " taken");
  } else {
    Scan.Blanks();
    if (*Scan.P != '\0') Add("text behind the parameters ignored: " + TextAt(Scan.P));
  }
  if (!Problems.empty()) Report(Line, Problems);

  const SDL_PId To =
      Form->To == xTo::Numbered && ReceiverRead ? getIntPId(Receiver) : xSysD.NoReceiver;
  xSignalNode S = xGetSignal(Form->Signal, To, xSysD.EnvPId);
  for (uint8_t I = 0; I < Form->Count; ++I) {
    const xField &F = Form->Fields[I];
    if (F.Item == xItem::Open || F.Item == xItem::Close) continue;
    memcpy(reinterpret_cast<char *>(S) + F.Offset, &Values[I], sizeof Values[I]);
  }
  return S;
}

void cFromDune(const char *Line) {
  if (xSignalNode S = xFrontEndParse(Line)) SDL_Output(S, nullptr);
}

// ---------------------------------------------------------------------------
// The numbering.

int getExtPId(SDL_PId P) {
  for (int I = 0; I < NextPId; ++I)
    if (SamePId(PIdArray[I], P)) return I;
  PIdArray[NextPId] = P;
  const int Number = NextPId++;
  if (NextPId < xFrontEndMaxPIds) return Number;
  fputs("Running out of PId values, increase MAXSDLPID and recompile.\n", stderr);
  SDL_HaltStatus(1);
}

SDL_PId getIntPId(int N) {
  if (N >= 0 && N < NextPId) return PIdArray[N];
  return xSysD.NoReceiver;
}

// ---------------------------------------------------------------------------
// The descriptors and the reader.

void xFrontEndSetDescriptors(int R, int W) {
  ReadFd = R;
  WriteFd = W;
}

void xFrontEndSetReadyFd(int Fd) { ReadyFd = Fd; }

void xInitEnv() {
  const int Flags = fcntl(ReadFd, F_GETFL);
  if (Flags == -1 || fcntl(ReadFd, F_SETFL, Flags | O_NONBLOCK) == -1 ||
      fcntl(WriteFd, F_GETFL) == -1) {
    fputs("Error in 1.fcntl, exiting.\n", stderr);
    SDL_HaltStatus(1);
  }
  TakeReadyFdFromEnvironment();
  signal(SIGPIPE, SIG_IGN);
}

void xCloseEnv() {
  if (WriteFd >= 0) close(WriteFd);
  if (ReadFd >= 0 && ReadFd != WriteFd) close(ReadFd);
  if (ReadyFd >= 0) close(ReadyFd);
  ReadFd = WriteFd = ReadyFd = -1;
}

int xFrontEndReadFd() { return AtEnd ? -1 : ReadFd; }

void xInEnv() {
  char Chunk[4096];
  while (ReadFd >= 0 && !AtEnd) {
    const ssize_t Got = read(ReadFd, Chunk, sizeof Chunk);
    if (Got < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        TellReady();
        return;
      }
      fprintf(stderr, "Could not read from the front end: %s\n", strerror(errno));
      AtEnd = true;
      return;
    }
    if (Got == 0) {
      // On the monitor's output, which the front end copies: written to
      // standard error beside it, it could land inside a line of it.
      xPrintLine("End of input from the front end.\n");
      AtEnd = true;
      return;
    }
    const char *P = Chunk;
    size_t Left = static_cast<size_t>(Got);
    while (Left > 0) {
      const char *Newline = static_cast<const char *>(memchr(P, '\n', Left));
      const size_t Part = Newline != nullptr ? static_cast<size_t>(Newline - P) + 1 : Left;
      if (!Skipping) {
        const size_t Characters = PendingLength + Part - (Newline != nullptr ? 1 : 0);
        if (Characters > static_cast<size_t>(xFrontEndMaxLine)) {
          fprintf(stderr, "A line from the front end is longer than %d characters; skipped.\n",
                  static_cast<int>(xFrontEndMaxLine));
          Skipping = true;
          PendingLength = 0;
        } else {
          memcpy(Pending + PendingLength, P, Part);
          PendingLength += Part;
        }
      }
      P += Part;
      Left -= Part;
      if (Newline == nullptr) continue;
      ReadyOwed = true;
      if (Skipping) {
        Skipping = false;
        continue;
      }
      // The line is handed over from a copy: what its signal sets off may
      // come back here.
      char Line[sizeof Pending];
      memcpy(Line, Pending, PendingLength);
      Line[PendingLength] = '\0';
      PendingLength = 0;
      cFromDune(Line);
    }
  }
}

void xFrontEndForget() {
  NextPId = 0;
  for (SDL_PId &P : PIdArray) P = SDL_PId{0, 0, nullptr};
  PendingLength = 0;
  Skipping = false;
  AtEnd = false;
  ReadyFd = -1;
  ReadyOwed = true;
}

// ---------------------------------------------------------------------------
// The registration.

namespace {
const xEnvLinkStruct FrontEndLink = {xInitEnv,  xFrontEndOutput, xInEnv,
                                     xCloseEnv, xFrontEndReadFd, xFrontEndMonitor};
} // namespace

void xFrontEndUse(int R, int W) {
  xFrontEndSetDescriptors(R, W);
  xRegisterEnvLink(&FrontEndLink);
}
