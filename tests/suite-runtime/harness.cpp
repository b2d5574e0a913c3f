/*
 * Runs the test suite program as a child process beside a broker and plays the simulator towards
 * it. A Bench holds the directory and the broker, a Suite the process and its pipes, a
 * FakeSimulator a client of the same broker, and a Session ties them together. Commands go to
 * standard input as lines and results are cut from standard output at a closing tag, while signals
 * travel as numbered frames through the broker. Payloads are text of 0 and 1, which the Dss2
 * helpers wrap and FetchedSignal unwraps.
 */
#include "tests/suite-runtime/harness.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace suitetest {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0, because poll takes a negative timeout as waiting without end.
int msLeft(Clock::time_point deadline) {
  auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

const char *const BrokerVariables[] = {"POSTPID",  "qrvpostpid", "POSTPORT",
                                       "POSTHOST", "POSTDEBUG",  "qrvchildpid"};

} // namespace

// The comma expression clears the broker variables before broker_ is constructed. It also reads
// dir_, which therefore has to be declared ahead of broker_. Suites started later inherit qrvtmp
// through environ.
Bench::Bench()
    : qrvtmp_("qrvtmp", nullptr), broker_((testkit::clearBrokerEnvironment(), dir_.path())) {
  setenv("qrvtmp", dir_.path().c_str(), 1);
}

// Stops the broker while the directory still exists, as members are destroyed only after this
// body.
Bench::~Bench() { broker_.stop(); }

void Bench::write(const std::string &name, const std::string &content) const {
  std::ofstream(dir() + "/" + name) << content;
}

// A file that cannot be opened reads as "", the same as an empty one.
std::string Bench::read(const std::string &name) const {
  std::ifstream in(dir() + "/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string StandardPixit() {
  return "PX_TWAIT INTEGER 4\n"
         "  PX_Tb BOOLEAN true\n"
         "PX_NOTSEL BOOLEAN false\n"
         "PX_CPN IA5String '2'\n"
         "PX_VCI BIT_STRING '0000000000100001'B\n";
}

// Starts the program in the bench directory with its input and output on pipes. Both pipes are
// close-on-exec, so the child keeps only the copies made as 0 and 1; if it also held the write end
// of its own input, closeInput would not give it an end of file.
Suite::Suite(const Bench &bench, const std::vector<std::string> &extraEnv) {
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
  std::vector<std::string> envStore;
  // The '=' test keeps a name from matching a longer one that begins with it.
  auto named = [](const char *entry, const std::string &name) {
    return std::strncmp(entry, name.c_str(), name.size()) == 0 && entry[name.size()] == '=';
  };
  for (char **e = environ; *e; ++e) {
    bool drop = false;
    for (const char *v : BrokerVariables) drop = drop || named(*e, v);
    // An inherited variable gives way to the entry of the same name in extraEnv, so the child does
    // not see two values for it.
    for (const std::string &extra : extraEnv)
      drop = drop || named(*e, extra.substr(0, extra.find('=')));
    if (!drop) envStore.emplace_back(*e);
  }
  envStore.push_back("QRV_L3LOG=" + bench.dir() + "/L3.log");
  envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
  // These pointers refer into envStore, which must not change until the spawn is done.
  std::vector<char *> envp;
  for (std::string &e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = TESTSUITE_PATH;
  char *argv[] = {program.data(), nullptr};
  std::string errors = bench.dir() + "/stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  // Appending keeps the error output of earlier suites on the same bench.
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0600);
  posix_spawn_file_actions_addchdir_np(&actions, bench.dir().c_str());
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // The parent gives up the child's ends; with out[1] still open here, reading would not report
  // the end of output after the child exits.
  close(in[0]);
  close(out[1]);
  in_ = in[1];
  out_ = out[0];
}

// Once waitExit has been called the pid is left alone, since the system may have given it to
// another process.
Suite::~Suite() {
  if (pid_ > 0 && !reaped_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (in_ >= 0) close(in_);
  if (out_ >= 0) close(out_);
}

// Writes on after partial writes and interruptions; on another error the rest is dropped without a
// report.
void Suite::send(const std::string &text) {
  size_t done = 0;
  while (in_ >= 0 && done < text.size()) {
    ssize_t w = write(in_, text.data() + done, text.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    done += static_cast<size_t>(w);
  }
}

void Suite::closeInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

// Adds at most 4096 bytes to the buffer. False stands alike for a timeout, the end of output and
// an error.
bool Suite::fill(int timeoutMs) {
  if (out_ < 0 || !testkit::readableWithin(out_, timeoutMs)) return false;
  char chunk[4096];
  ssize_t r = read(out_, chunk, sizeof chunk);
  if (r <= 0) return false;
  buffered_.append(chunk, static_cast<size_t>(r));
  return true;
}

// Compares whole lines only. With "a\n</TC>\nb" buffered, "</TC>" returns "a\n</TC>\n" and leaves
// "b". On failure the buffered text stays for the next call.
std::optional<std::string> Suite::readUntil(const std::string &line, int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    size_t at = 0;
    for (;;) {
      size_t end = buffered_.find('\n', at);
      if (end == std::string::npos) break;
      if (buffered_.compare(at, end - at, line) == 0) {
        std::string text = buffered_.substr(0, end + 1);
        buffered_.erase(0, end + 1);
        return text;
      }
      at = end + 1;
    }
    if (!fill(msLeft(deadline))) return std::nullopt;
  }
}

std::string Suite::available() {
  while (fill(0)) {
  }
  std::string text;
  text.swap(buffered_);
  return text;
}

// reaped_ is set before the wait, so a second call gives -1 whatever the first one returned.
int Suite::waitExit(int timeoutMs) {
  if (pid_ <= 0 || reaped_) return -1;
  reaped_ = true;
  return testkit::waitForExit(pid_, timeoutMs);
}

void Suite::signal(int signo) {
  if (pid_ > 0 && !reaped_) kill(pid_, signo);
}

// Asks the broker and skips frames of other kinds, which are lost to the asker. The pid is the
// third number, so "0 1 57" gives 57; 0 means failure.
int32_t Suite::brokerPid(testkit::RawClient &asker) {
  if (!asker.sendText(1104, 0, "42000")) return 0;
  for (;;) {
    auto reply = asker.receive();
    if (!reply) return 0;
    if (reply->kind != 1204) continue;
    int status = 0, count = 0, pid = 0;
    if (std::sscanf(reply->data.c_str(), "%d %d %d", &status, &count, &pid) != 3) return 0;
    return pid;
  }
}

FakeSimulator::FakeSimulator(const Bench &bench) {
  if (client_.connectUnix(const_cast<Bench &>(bench).broker().socketPath()))
    client_.hello(26000, "/test/fakesim");
}

// The client takes the kind before the receiver, the reverse of the order here.
bool FakeSimulator::send(int32_t to, int32_t kind, const std::string &text) {
  return client_.sendText(kind, to, text);
}
bool FakeSimulator::broadcast(int32_t kind, const std::string &text) {
  return client_.sendText(kind, 0, text);
}

std::optional<testkit::Frame> FakeSimulator::receive(int timeoutMs) {
  return client_.receive(timeoutMs);
}

// Takes exactly one frame; one of another kind is consumed and gives nullopt.
std::optional<std::string> FakeSimulator::expect(int32_t kind, int timeoutMs) {
  auto frame = client_.receive(timeoutMs);
  if (!frame || frame->kind != kind) return std::nullopt;
  return frame->text();
}

bool FakeSimulator::quiet() { return !testkit::readableWithin(client_.fd(), 0); }

// Blanks are skipped and a last odd digit is dropped: "09 03" gives "0000100100000011".
std::string BitText(const std::string &hex) {
  std::string digits;
  for (char c : hex)
    if (c != ' ') digits += c;
  std::string bits;
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    int v = std::stoi(digits.substr(i, 2), nullptr, 16);
    for (int b = 7; b >= 0; --b) bits += ((v >> b) & 1) ? '1' : '0';
  }
  return bits;
}

std::string Dss2Signal(const std::string &pco, const std::string &hexOctets, int32_t node) {
  return Dss2SignalBits(pco, BitText(hexOctets), node);
}

std::string Dss2SignalBits(const std::string &pco, const std::string &bits, int32_t node) {
  return pco + " DSS2_PDU 0 0 " + std::to_string(node) + " 1 (. '" + pco + "', '" + bits + "' .)";
}

// The flag and the call reference come as bits, the type as hex. The length is the number of whole
// octets in ies on 16 bits: 40 bits give 5, "0000000000000101".
std::string Dss2Pdu(const std::string &flag, const std::string &callReference,
                    const std::string &typeHex, const std::string &ies) {
  std::string length;
  for (int b = 15; b >= 0; --b) length += ((ies.size() / 8) >> b) & 1 ? '1' : '0';
  return BitText("09 03") + flag + callReference + BitText(typeHex) + BitText("80") + length + ies;
}

// Takes the last quoted text, so "0 L0 DSS2_PDU 0 0 57 0  (. 'L0' '0101' .)" gives L0 and 0101.
// #NONE gives two empty strings.
std::pair<std::string, std::string> FetchedSignal(const std::string &text) {
  // "0 PCO TYPE 0 0 PID 0  (. 'PCO' 'BITS' .)"
  std::istringstream words(text);
  std::string status, pco;
  words >> status >> pco;
  if (pco.empty() || pco == "#NONE") return {};
  size_t close = text.rfind('\'');
  size_t open =
      close == std::string::npos || close == 0 ? std::string::npos : text.rfind('\'', close - 1);
  if (open == std::string::npos) return {pco, ""};
  return {pco, text.substr(open + 1, close - open - 1)};
}

// Like readUntil, but looks only at what is buffered, for a caller that polls by itself.
std::optional<std::string> Suite::takeUntil(const std::string &line) {
  size_t at = 0;
  for (;;) {
    size_t end = buffered_.find('\n', at);
    if (end == std::string::npos) return std::nullopt;
    if (buffered_.compare(at, end - at, line) == 0) {
      std::string text = buffered_.substr(0, end + 1);
      buffered_.erase(0, end + 1);
      return text;
    }
    at = end + 1;
  }
}

} // namespace suitetest

namespace suitetest {

Session::Session(bool withSimulator, bool withPixit)
    : Session(withPixit ? Pixit{StandardPixit()} : Pixit{}, withSimulator) {}

// The parameter file has to be there before the suite starts, and the broker is asked for the
// suite's pid only after <ETS> has been awaited.
Session::Session(const Pixit &pixit, bool withSimulator) {
  if (!pixit.text.empty()) bench.write("pixit.ttp", pixit.text);
  if (withSimulator) simulator = std::make_unique<FakeSimulator>(bench);
  suite = std::make_unique<Suite>(bench);
  start = suite->readUntil("<ETS>");
  if (withSimulator) suitePid = suite->brokerPid(simulator->client());
}

int Session::quit() {
  suite->send("quit\n");
  suite->readUntil("</ETS>");
  return suite->waitExit();
}

void Session::announce(const std::string &time) {
  simulator->send(suitePid, 42101, time);
  // Stays set until a 42201 answer is taken, so that runCoSimulated does not announce twice.
  announced = true;
}

std::optional<std::string> Session::schedule() {
  auto answer = simulator->expect(42201);
  if (answer) announced = false;
  return answer;
}

// Expects the very next frame to be the answer; take an outstanding time answer with schedule
// first.
std::optional<std::string> Session::fetch() {
  simulator->send(suitePid, 42102, "");
  return simulator->expect(42202);
}

std::optional<std::string> Session::output(const std::string &hex) {
  simulator->send(suitePid, 42103, Dss2Signal("L0", hex, simulator->pid()));
  return simulator->expect(42203);
}

std::string Session::queued(const std::string &hex) const {
  return "0 L0 DSS2_PDU 0 0 " + std::to_string(suitePid) + " 0  (. 'L0' '" + BitText(hex) + "' .)";
}

std::string Session::run(const std::string &name) {
  suite->send("run " + name + "\n");
  auto out = suite->readUntil("</TC>");
  return out ? *out : "";
}

// Serves the suite's output and the simulator's frames in turn until </TC> appears. Each 42201
// answer starts one exchange: fetch until #NONE, send the replies of network, announce again. When
// time runs out, the output so far is returned.
std::string Session::runCoSimulated(const std::string &name, const Network &network,
                                    std::vector<std::string> *fetchedSignals) {
  const std::string Never = "2147483647.0000";
  // The frame of the kind wanted; a time answer that crossed the last announcement is passed
  // over (the announcement that follows every exchange is answered again).
  auto await = [this](int32_t kind) -> std::optional<std::string> {
    for (;;) {
      auto frame = simulator->receive();
      if (!frame) return std::nullopt;
      if (frame->kind == kind) return frame->text();
      if (frame->kind != 42201) return std::nullopt;
    }
  };
  if (!announced) announce(Never);
  suite->send("run " + name + "\n");
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * Deadline);
  for (;;) {
    if (auto tc = suite->takeUntil("</TC>")) return *tc;
    int left = msLeft(deadline);
    if (left == 0) return suite->available();
    pollfd fds[2] = {{suite->outputFd(), POLLIN, 0}, {simulator->client().fd(), POLLIN, 0}};
    // A timeout or an interruption goes back to the top, where the deadline is checked again.
    if (::poll(fds, 2, left) <= 0) continue;
    if (fds[0].revents) suite->readSome(0);
    if (!fds[1].revents) continue;
    auto frame = simulator->receive(0);
    if (!frame || frame->kind != 42201) continue;
    announced = false;
    // The suite's time answer: fetch what it queued, answer it, announce again.
    std::vector<std::pair<std::string, std::string>> queued;
    for (;;) {
      simulator->send(suitePid, 42102, "");
      auto signal = await(42202);
      if (!signal || signal->rfind("0 #NONE", 0) == 0) break;
      if (fetchedSignals) fetchedSignals->push_back(*signal);
      queued.push_back(FetchedSignal(*signal));
    }
    // Replies are sent only after the queue has been emptied, so signals they cause are fetched in
    // a later exchange.
    for (const auto &[pco, bits] : queued)
      for (const std::string &reply : network(pco, bits)) {
        simulator->send(suitePid, 42103, reply);
        await(42203);
      }
    announce(Never);
  }
}

// The tag and its newline are 10 characters, so "<VERDICT>\nPASS\n" gives "PASS". Without the tag
// the result is empty.
std::string VerdictOf(const std::string &tc) {
  size_t at = tc.find("<VERDICT>\n");
  return at == std::string::npos ? "" : tc.substr(at + 10, tc.find('\n', at + 10) - at - 10);
}

} // namespace suitetest
