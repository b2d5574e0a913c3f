// The test suite's side of the co-simulation with one SDL simulator over the broker:
// registration, finding the simulator, the time announcements, the signals the suite queues for
// the simulator to fetch, and the signals the simulator outputs.
//
// The suite pairs with the simulator that the broker names (1104/1204) and takes co-simulation
// messages from that simulator alone; a message from a sender it has not paired with arrives
// before the pairing (the simulator announces its time as soon as it runs), so it is held, the
// broker is asked, and the held messages of the chosen simulator are served in their order.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "suite-runtime/adaptor.h"
#include "toolbus/postf.h"

int32_t QRV_PID = 0;
int32_t VORN_PID = 0;

namespace {

enum : int32_t {
  KindStopRequest = 3101,
  KindToolStops = 3003,
  KindErrorNotice = 1004,
  KindToolPids = 1104,
  KindToolPidsReply = 1204,
  KindSchedule = 42101,
  KindFetch = 42102,
  KindSignal = 42103,
  KindScheduleReply = 42201,
  KindFetchReply = 42202,
  KindSignalReply = 42203,
  SimulatorTool = 26000,
  SuiteTool = 42000,
};

// The broker's own messages carry this sender; no client can send with it.
constexpr int32_t BrokerSender = 0;

struct Pco {
  int index;
  int32_t descriptor;
  std::string name;
};
std::vector<Pco> pcos;
std::deque<std::string> messages;

struct Held {
  int32_t sender;
  int32_t kind;
  std::string text;
};
std::deque<Held> held;
bool brokerDown = false;

// The questions for the simulators' pids (1104) sent and answered, in order; the answer numbered
// confirmAnswer is that of pm_confirm_simulator.
uint64_t pidQuestions = 0;
uint64_t pidAnswers = 0;
uint64_t confirmAnswer = 0;

bool isCoSimulation(int32_t kind) {
  return kind == KindSchedule || kind == KindFetch || kind == KindSignal;
}

void simulatorGone() {
  bool wasKnown = QRV_PID >= 1;
  QRV_PID = -1;
  PM_STATUS |= PmSimulatorGone;
  held.clear();
  if (wasKnown) ui_error("Lost contact with the QRV simulator");
}

void serveCoSimulation(int32_t kind, const std::string &text) {
  switch (kind) {
    case KindSchedule: {
      // Whole seconds only, as strtol reads them; beyond the clock's range is never.
      long seconds = std::strtol(text.c_str(), nullptr, 10);
      TimeSetQRVWakeup(seconds > TimeNever ? TimeNever : static_cast<int32_t>(seconds), 0);
      return;
    }
    case KindFetch:
      PMSendGetSignalReply();
      return;
    case KindSignal:
      SimReceiveMessage(text.c_str());
      PMSendSignalReply("0", nullptr);
      PM_STATUS |= PmSignalArrived;
      return;
    default:
      return;
  }
}

// The first word of the text from `at` (at most `limit` characters of it kept), and `at` behind it.
std::string word(const char *text, size_t &at, size_t limit = 255) {
  while (text[at] == ' ' || text[at] == '\t' || text[at] == '\n') ++at;
  size_t start = at;
  while (text[at] && text[at] != ' ' && text[at] != '\t' && text[at] != '\n') ++at;
  std::string w(text + start, at - start);
  if (w.size() > limit) w.resize(limit);
  return w;
}

} // namespace

int PCOInit() {
  pcos.clear();
  for (int i = 0; i < GciGetNoOfPCOs(); ++i) {
    int32_t d = GciGetPCO(i);
    const char *name = GciGetPCOName(d);
    pcos.push_back({i, d, name ? name : ""});
  }
  return 0;
}

int32_t PCODescriptor(const char *name) {
  for (const Pco &p : pcos)
    if (name && p.name == name) return p.descriptor;
  return -1;
}

const char *PCOName(int32_t descriptor) {
  for (const Pco &p : pcos)
    if (p.descriptor == descriptor) return p.name.c_str();
  return nullptr;
}

std::string pm_error_string() {
  const char *format = nullptr;
  switch (sperrno) {
    case 32:
      format = "Max number of this kind of tool already connected (%i)";
      break;
    case 1001:
      format = "Failed to connect to the broker successfully (%i)";
      break;
    case 1002:
      format = "Already connected to the broker (%i)";
      break;
    case 1003:
      format = "Lost contact with the broker (%i)";
      break;
    case 1004:
      format = "No broker is active (%i)";
      break;
    case 1005:
      format = "No message available (%i)";
      break;
    case 1006:
      format = "Timeout on connection to broker (%i)";
      break;
    case 1009:
      format = "Send to pid with a value less than 0 (%i)";
      break;
    case 1013:
      format = "Can't allocate more dynamic memory (%i)";
      break;
    case 1100:
      format = "Message sent with NULL parameter and non-zero length (%i)";
      break;
    default:
      format = "BROKER: Unknown error (%i)";
      break;
  }
  char text[128];
  std::snprintf(text, sizeof text, format, static_cast<int>(sperrno));
  return text;
}

int pm_init_connection() {
  int pid = SPInitConnection(0, SuiteTool, "vorntimemgr");
  if (pid > 0) {
    VORN_PID = pid;
  } else if (sperrno != 1002) {
    ui_error((pm_error_string() + "\n").c_str());
    return -1;
  }
  brokerDown = false;
  ui_debug("PM", "Initiated Communication with Broker");
  return 0;
}

void pm_init() {
  messages.clear();
  pm_check_connection();
}

void pm_check_connection() {
  if (QRV_PID < 1) pm_query_for_pid();
}

int pm_query_for_pid() {
  char data[32] = "26000";
  if (SPBroadcastMessage(KindToolPids, data, sizeof data) != 0) {
    ui_error(pm_error_string().c_str());
    return -1;
  }
  ++pidQuestions;
  return 0;
}

int pm_confirm_simulator() {
  if (brokerDown || QRV_PID < 1) return -1;
  if (pm_query_for_pid() != 0) return -1;
  confirmAnswer = pidQuestions;
  return 0;
}

bool pm_confirm_pending() { return !brokerDown && QRV_PID >= 1 && pidAnswers < confirmAnswer; }

namespace {
// The broker's answer to a question for the simulators' pids: a status, a count and the pids.
// `listed` is false when the status is not 0 or the count is not positive; the pids stop where the
// text does.
struct PidAnswer {
  bool listed = false;
  std::vector<long> pids;
};

PidAnswer pidsAnswered(const char *text) {
  PidAnswer answer;
  char *end = nullptr;
  long status = std::strtol(text, &end, 10);
  long count = std::strtol(end, &end, 10);
  answer.listed = status == 0 && count > 0;
  for (long i = 0; answer.listed && i < count; ++i) {
    char *before = end;
    long pid = std::strtol(before, &end, 10);
    if (end == before) break;
    answer.pids.push_back(pid);
  }
  return answer;
}

// The answer to pm_confirm_simulator: the paired simulator is among the pids, or it has gone.
void confirmAnswered(const char *text) {
  for (long pid : pidsAnswered(text).pids)
    if (pid == QRV_PID) return;
  simulatorGone();
}
} // namespace

int pm_extract_pid(const char *text) {
  int32_t kept = QRV_PID;
  PidAnswer answer = pidsAnswered(text);
  if (!answer.listed) {
    QRV_PID = -1;
    kept = -1;
  }
  for (long pid : answer.pids)
    if (pid > QRV_PID && pid <= INT32_MAX) QRV_PID = static_cast<int32_t>(pid);
  if (kept >= 1 || QRV_PID >= 1) {
    std::deque<Held> waiting;
    waiting.swap(held);
    for (const Held &h : waiting) {
      if (h.kind == KindToolStops) {
        // Another tool's stop is none of the suite's business; the simulator's ends the pairing.
        if (h.sender != QRV_PID) continue;
        simulatorGone();
        break;
      }
      if (h.sender == QRV_PID)
        serveCoSimulation(h.kind, h.text);
      else
        std::fprintf(stderr, "Co-simulation message %d from %d dropped: the simulator is %d.\n",
                     h.kind, h.sender, QRV_PID);
    }
    return 0;
  }
  held.clear();
  if (SIM_STATUS & SimRunning) ui_cancel_cmd("");
  ui_error("No QRV simulator present");
  PM_STATUS |= PmSimulatorGone;
  return 0;
}

void pm_handle_command() {
  if (brokerDown) return;
  SPMessRec message{};
  if (SPReadMessage(&message, -1) != 0) {
    ui_error((pm_error_string() + "\n").c_str());
    if (sperrno == 1003 || sperrno == 1001) {
      // Without the broker the simulator cannot be reached; its socket is watched no more, and
      // the suite ends: no test case can run.
      brokerDown = true;
      simulatorGone();
      SimBrokerLost();
    }
    return;
  }
  int32_t sender = message.sender;
  std::string text = message.data ? std::string(message.data->bytes) : std::string();
  SMFree(message.data);
  switch (message.kind) {
    case KindStopRequest:
      UI_STATUS |= UiQuit;
      return;
    case KindErrorNotice:
      if (sender == BrokerSender) simulatorGone();
      return;
    case KindToolStops:
      if (QRV_PID >= 1) {
        if (sender == QRV_PID) simulatorGone();
      } else if (pidAnswers < pidQuestions) {
        // The broker's answer naming the simulator may come after the simulator's own stop
        // notice: the notice waits with the held messages until the answer says whose it was.
        held.push_back({sender, message.kind, text});
      }
      return;
    case KindToolPidsReply:
      if (sender != BrokerSender) return;
      if (++pidAnswers == confirmAnswer && QRV_PID >= 1)
        confirmAnswered(text.c_str());
      else
        pm_extract_pid(text.c_str());
      return;
    default:
      break;
  }
  if (!isCoSimulation(message.kind)) return;
  if (QRV_PID >= 1 && sender == QRV_PID) {
    serveCoSimulation(message.kind, text);
  } else if (QRV_PID < 1) {
    if (held.empty()) pm_query_for_pid();
    held.push_back({sender, message.kind, text});
  } else {
    std::fprintf(stderr, "Co-simulation message %d from %d ignored: the simulator is %d.\n",
                 message.kind, sender, QRV_PID);
  }
}

bool pm_broker_watched() { return !brokerDown; }

int PMSendMessageToQRV(int32_t kind, const char *text) {
  if (SPSendMessage(kind, text, static_cast<int32_t>(std::strlen(text) + 1), QRV_PID) != 0) {
    ui_error((pm_error_string() + "\n").c_str());
    return -1;
  }
  return 0;
}

int PMSendSignalReply(const char *text, const char *second) {
  std::string reply = text ? text : "";
  if (second) reply += std::string(" ") + second;
  return PMSendMessageToQRV(KindSignalReply, reply.c_str());
}

int PMSendGetSignalReply() {
  if (messages.empty()) return PMSendMessageToQRV(KindFetchReply, "0 #NONE");
  std::string queued = std::move(messages.front());
  messages.pop_front();
  size_t at = 0;
  std::string pco = word(queued.c_str(), at);
  std::string type = word(queued.c_str(), at);
  std::string reply =
      "0 " + pco + " " + type + " 0 0 " + std::to_string(VORN_PID) + " 0 " + queued.substr(at);
  return PMSendMessageToQRV(KindFetchReply, reply.c_str());
}

int pm_wakeup() {
  TimeSetQRVWakeup(-1, 0);
  int32_t seconds = 0, nanoseconds = 0;
  TimeGetNow(&seconds, &nanoseconds);
  std::string reply =
      "0 " + TimeText({seconds, nanoseconds}) + " " + std::to_string(pm_outgoing_messages());
  return PMSendMessageToQRV(KindScheduleReply, reply.c_str());
}

int pm_outgoing_messages() { return static_cast<int>(messages.size()); }

int pm_send_message(std::string text) {
  messages.push_back(std::move(text));
  return 0;
}

int SimSendMessage(int32_t descriptor, VcValue *value) {
  return pm_send_message(encode(PCOName(descriptor), value));
}

int SimReceiveMessage(const char *text) {
  size_t at = 0;
  std::string pco = word(text, at);
  std::string signal = word(text, at);
  for (int i = 0; i < 4; ++i) word(text, at);
  VcValue *value = decode(signal.c_str(), text + at);
  if (!value) {
    ui_error(("PM: Couldn't read the signal " + signal + " on " + pco).c_str());
    return 0;
  }
  if (GciReceive(PCODescriptor(pco.c_str()), value) != GciOk) VcRmValue(value);
  return 0;
}
