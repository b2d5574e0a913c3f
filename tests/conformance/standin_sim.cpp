// A stand-in for the network-side simulator in the tests of the conformance run: a broker client
// registered as the simulator (tool 26000) that co-simulates with the test suite by hand and
// answers the PDUs the suite sends on L0 from a small rule table. It finds the broker as every
// client does and says "Connected to QRV." as the simulators' broker link does. Like a simulator
// that has run its command file and runs on, it reads its standard input but does not end with it
// (the run closes it once the command file is written), and answers only a trace level set there
// before the command that runs it on; SIGTERM ends it.
//
//   conformance_standin_sim [--silent HEX] [--hang HEX] [--vanish HEX] [--ignore-term]
//                           [--kill-broker HEX] [--kill-broker-on-term]
//                           [--stop-broker HEX] [--stop-broker-on-term]
//
// HEX is a message type ("83" for DROP PARTY). --silent: such a PDU gets no answer. --hang: once
// such a PDU has been fetched, nothing more is answered, and the simulator stays. --vanish: once
// fetched, the simulator exits at once without a word to anyone. --ignore-term: once it hangs,
// SIGTERM is ignored; only SIGKILL ends it. --kill-broker: once such a PDU has been fetched, the
// broker (qrvpostpid) is killed, and nothing more is answered. --kill-broker-on-term: SIGTERM kills
// the broker, then ends the simulator. --stop-broker and --stop-broker-on-term do the same with
// SIGSTOP: the broker stays, and answers no one. Every other PDU is answered as a network answers a
// message on a call it does not know: RELEASE COMPLETE with cause 81; a STATUS ENQUIRY with STATUS,
// cause 30, call state null.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "tests/suite-runtime/harness.h"
#include "tests/support/deadline.h"
#include "toolbus/postf.h"

namespace {

enum : int32_t {
  KindToolPids = 1104,
  KindToolPidsReply = 1204,
  KindSchedule = 42101,
  KindFetch = 42102,
  KindSignal = 42103,
  KindScheduleReply = 42201,
  KindFetchReply = 42202,
  KindSignalReply = 42203,
};

const char *const Never = "2147483647.0000";

struct Rules {
  std::set<std::string> silent;
  std::string hang;
  std::string vanish;
  bool ignoreTerm = false;
  std::string killBroker;
  bool killBrokerOnTerm = false;
  std::string stopBroker;
  bool stopBrokerOnTerm = false;
};

pid_t brokerPid = 0;
// How long the broker may take to end once killed; read before the handler that waits for it.
int brokerEndMs = 0;

// The broker is killed and seen gone (its pidfd readable) before the simulator ends, so that the
// run finds it gone before its next test case.
void killBrokerAndEnd(int) {
  if (brokerPid > 0) {
    int fd = static_cast<int>(syscall(SYS_pidfd_open, brokerPid, 0));
    kill(brokerPid, SIGKILL);
    if (fd >= 0) {
      pollfd gone{fd, POLLIN, 0};
      poll(&gone, 1, brokerEndMs);
    }
  }
  _exit(0);
}

void stopBrokerAndEnd(int) {
  if (brokerPid > 0) kill(brokerPid, SIGSTOP);
  _exit(0);
}

int32_t ownPid = 0;
int32_t suitePid = 0;
bool hanging = false;
bool inputOpen = true;

// Bits 17 to 39 of a PDU's bit text are its call reference value, 40 to 47 its message type.
std::string callReference(const std::string &bits) {
  return bits.size() >= 40 ? bits.substr(17, 23) : "";
}
std::string messageType(const std::string &bits) {
  return bits.size() >= 48 ? bits.substr(40, 8) : "";
}

std::string typeBits(const std::string &hex) { return suitetest::BitText(hex); }

bool send(int32_t kind, const std::string &text, int32_t to) {
  return SPSendMessage(kind, text.c_str(), static_cast<int32_t>(text.size() + 1), to) == 0;
}

// Reads what standard input holds and passes over it, but for a line "Set-Trace N", which it
// answers as the monitor does ("Default trace set to N"), as long as no "Go-Forever" has come
// before it: from there on the monitor runs and takes no command until it stops, which the
// stand-in never does. At its end, stops watching it.
void checkInput() {
  static std::string line;
  static bool running = false;
  char chunk[4096];
  const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
  if (n <= 0) {
    inputOpen = false;
    return;
  }
  for (ssize_t i = 0; i < n; ++i) {
    if (chunk[i] != '\n') {
      if (line.size() < 256) line += chunk[i];
      continue;
    }
    const std::string command = "Set-Trace ";
    if (line == "Go-Forever") running = true;
    if (!running && line.compare(0, command.size(), command) == 0) {
      std::printf("Default trace set to %s\n", line.c_str() + command.size());
      std::fflush(stdout);
    }
    line.clear();
  }
}

// Waits for standard input and the broker; the next message from the broker, or nullopt when
// the broker is gone.
std::optional<SPMessRec> next() {
  for (;;) {
    pollfd fds[2] = {{inputOpen ? STDIN_FILENO : -1, POLLIN, 0}, {spPortNO, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (fds[0].revents) checkInput();
    if (!fds[1].revents) continue;
    SPMessRec message{};
    if (SPReadMessage(&message, -1) != 0) return std::nullopt;
    return message;
  }
}

std::string textOf(const SPMessRec &message) {
  return message.data ? std::string(message.data->bytes) : "";
}

// The next message of the kind from the suite; others are passed over.
std::optional<std::string> await(int32_t kind) {
  for (;;) {
    auto message = next();
    if (!message) return std::nullopt;
    std::string text = textOf(*message);
    SMFree(message->data);
    if (message->kind == kind) return text;
  }
}

std::string answer(const std::string &bits, const std::string &typeHex, const std::string &iesHex) {
  return suitetest::Dss2SignalBits(
      "L0", suitetest::Dss2Pdu("1", callReference(bits), typeHex, suitetest::BitText(iesHex)),
      ownPid);
}

// A fetched signal: the answer the rules give, or none.
std::optional<std::string> react(const Rules &rules, const std::string &pco,
                                 const std::string &bits) {
  std::string type = messageType(bits);
  if (pco != "L0" || type.empty()) return std::nullopt;
  if (type == typeBits(rules.vanish)) _exit(3);
  if (type == typeBits(rules.hang)) {
    if (rules.ignoreTerm) std::signal(SIGTERM, SIG_IGN);
    std::printf("standin: fetched message type %s; answering nothing more\n", rules.hang.c_str());
    std::fflush(stdout);
    hanging = true;
    return std::nullopt;
  }
  if (!rules.killBroker.empty() && type == typeBits(rules.killBroker)) {
    std::printf("standin: fetched message type %s; killing the broker\n", rules.killBroker.c_str());
    std::fflush(stdout);
    if (brokerPid > 0) kill(brokerPid, SIGKILL);
    hanging = true;
    return std::nullopt;
  }
  if (!rules.stopBroker.empty() && type == typeBits(rules.stopBroker)) {
    std::printf("standin: fetched message type %s; stopping the broker\n",
                rules.stopBroker.c_str());
    std::fflush(stdout);
    if (brokerPid > 0) kill(brokerPid, SIGSTOP);
    hanging = true;
    return std::nullopt;
  }
  for (const std::string &s : rules.silent)
    if (type == typeBits(s)) return std::nullopt;
  if (type == typeBits("75")) return answer(bits, "7D", "08 80 00 02 80 9E 14 80 00 01 00");
  return answer(bits, "5A", "08 80 00 02 80 D1");
}

// One exchange after the suite's time answer: fetch what it queued, answer it, announce again.
bool exchange(const Rules &rules) {
  std::vector<std::string> answers;
  for (;;) {
    if (!send(KindFetch, "", suitePid)) return false;
    auto signal = await(KindFetchReply);
    if (!signal) return false;
    auto [pco, bits] = suitetest::FetchedSignal(*signal);
    if (pco.empty()) break;
    if (auto a = react(rules, pco, bits)) answers.push_back(*a);
    if (hanging) return true;
  }
  for (const std::string &a : answers) {
    if (!send(KindSignal, a, suitePid) || !await(KindSignalReply)) return false;
  }
  return send(KindSchedule, Never, suitePid);
}

int failed(const char *doing) {
  std::fprintf(stderr, "conformance_standin_sim: failed %s (broker error %d)\n", doing,
               static_cast<int>(sperrno));
  return 1;
}

} // namespace

int main(int argc, char **argv) {
  Rules rules;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool valued = a == "--silent" || a == "--hang" || a == "--vanish" || a == "--kill-broker" ||
                  a == "--stop-broker";
    if (valued && i + 1 < argc) {
      std::string v = argv[++i];
      if (a == "--silent") rules.silent.insert(v);
      if (a == "--hang") rules.hang = v;
      if (a == "--vanish") rules.vanish = v;
      if (a == "--kill-broker") rules.killBroker = v;
      if (a == "--stop-broker") rules.stopBroker = v;
    } else if (a == "--ignore-term") {
      rules.ignoreTerm = true;
    } else if (a == "--kill-broker-on-term") {
      rules.killBrokerOnTerm = true;
    } else if (a == "--stop-broker-on-term") {
      rules.stopBrokerOnTerm = true;
    } else {
      std::fprintf(stderr, "conformance_standin_sim: unknown argument %s\n", a.c_str());
      return 2;
    }
  }
  if (const char *broker = std::getenv("qrvpostpid")) brokerPid = std::atoi(broker);
  brokerEndMs = qrvtest::DeadlineMs();
  if (rules.killBrokerOnTerm) std::signal(SIGTERM, killBrokerAndEnd);
  if (rules.stopBrokerOnTerm) std::signal(SIGTERM, stopBrokerAndEnd);
  ownPid = SPInitConnection(0, 26000, argv[0]);
  if (ownPid <= 0) {
    std::puts("No connection to QRV. Running stand alone.");
    return 1;
  }
  std::puts("Connected to QRV.");
  std::fflush(stdout);
  const char query[] = "42000";
  if (SPBroadcastMessage(KindToolPids, query, sizeof query) != 0)
    return failed("asking for the suite");
  for (;;) {
    auto message = next();
    if (!message) return failed("reading from the broker");
    std::string text = textOf(*message);
    int32_t kind = message->kind;
    SMFree(message->data);
    if (hanging) continue;
    if (kind == KindToolPidsReply && suitePid == 0) {
      int status = -1, count = 0, pid = 0;
      if (std::sscanf(text.c_str(), "%d %d %d", &status, &count, &pid) != 3 || status != 0 ||
          count < 1) {
        std::puts("No contact with VORN.");
        return 1;
      }
      suitePid = pid;
      if (!send(KindSchedule, Never, suitePid)) return failed("announcing");
    } else if (kind == KindScheduleReply) {
      if (!exchange(rules)) return failed("exchanging signals");
    }
  }
}
