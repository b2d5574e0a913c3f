// Costs of the tree engine per behaviour line, and of a whole test case of Suite_Exchange:
//   - in process on Suite_Exchange's data, with the runtime calls that would wait or write (the
//     step hook, the trace records, the snapshot, the sends and timers) answered at once and
//     only counted: the N0 preamble (qualifiers, assignments that call operations, a repeated
//     local tree) and the N3 preamble up to a CALL PROCEEDING already queued (the SETUP and the
//     receive constraints built, the queued PDU decoded from its bit text and matched);
//   - suite_exchange as a program running L3MN_14_01 against a scripted network over the broker
//     (the figure that tells how long a run of all test cases takes).
// A line is a line that ran: one that reached the step hook or an attachment.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

#include "suite-runtime/adaptor.h"
#include "suites/exchange/operations.h"
#include "tests/suite-runtime/engine/fake_runtime.h"
#include "tests/suite-runtime/harness.h"

namespace {

long lines = 0;

int countLine(const char *, const char *, const char *) {
  ++lines;
  return 1;
}
int record(int kind, const char *) {
  if (kind == GciLogAttach) ++lines;
  return 1;
}
int sent(int32_t, VcValue *, int, const char *, const char *) { return 1; }
int timer(int32_t, VcValue *, int, const char *, const char *) { return 1; }
int cancelled(int32_t, int, const char *) { return 1; }
int snapshot() { return 1; }
int otherwise(int32_t pco) {
  VcPCOQueue *q = IcGetPCO(pco);
  return q && q->Queue ? 1 : 0;
}

// The runtime writes its controller log of the trees' events (a receive event for every PDU
// taken) on standard output, where the benchmark's table goes. While a benchmark runs the trees
// in process, standard output is /dev/null: the log is written all the same, so the work timed is
// the same, and the table stays readable.
class LogToNull {
 public:
  LogToNull() {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      close(null);
    }
  }
  ~LogToNull() {
    std::fflush(stdout);
    if (saved_ < 0) return;
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
  }
  LogToNull(const LogToNull &) = delete;
  LogToNull &operator=(const LogToNull &) = delete;

 private:
  int saved_ = -1;
};

struct InProcess {
  testkit::TempDir dir;
  InProcess() {
    if (chdir(dir.path().c_str()) != 0) return;
    std::ifstream in(PIXIT_FILE);
    std::ofstream("pixit.ttp") << in.rdbuf();
    NFSetLogFileName((dir.path() + "/L3.log").c_str());
    encode = sdl_encode;
    decode = sdl_decode;
    std::vector<std::string> errors;
    engine::Install(exchange::Program(), errors);
    GciInit();
    engine::Runtime &r = engine::Calls();
    r.step = countLine;
    r.adaptorStep = countLine;
    r.log = record;
    r.fileLog = record;
    r.send = sent;
    r.startTimer = timer;
    r.cancelTimer = cancelled;
    r.snapshot = snapshot;
    r.otherwise = otherwise;
  }
};

int runStep(const char *name) {
  const IcSymTabEntry *e = IcSymTabEntryOf(engine::Descriptor(name));
  IcECB ecb{0};
  return e->Behav(*e, nullptr, 0, &ecb);
}

void queueCallProceeding() {
  std::string cref(VcGetBIT_STRING(engine::Value("CREF")));
  std::string eref(VcGetBIT_STRING(engine::Value("EREF1")));
  std::string ies = suitetest::BitText("5A 80 00 05 88 00 11 00 11 54 80 00 03 00") + "1" + eref;
  enginetest::FakeRuntime::QueueBits("L0", suitetest::Dss2Pdu("1", cref, "02", ies));
}

// Lines per second, and the lines one iteration runs.
void perLine(benchmark::State &state) {
  state.SetItemsProcessed(lines);
  state.counters["lines"] =
      benchmark::Counter(static_cast<double>(lines) / static_cast<double>(state.iterations()));
}

void BM_PreambleN0(benchmark::State &state) {
  LogToNull quiet;
  static InProcess setUp;
  lines = 0;
  for (auto _ : state) {
    VcMkFrame();
    benchmark::DoNotOptimize(runStep("L3MN_PR_N0"));
    VcFreeFrame();
  }
  perLine(state);
}
BENCHMARK(BM_PreambleN0);

void BM_PreambleN3UpToCallProceeding(benchmark::State &state) {
  LogToNull quiet;
  static InProcess setUp;
  lines = 0;
  // The CALL PROCEEDING must carry the call reference N0 draws: it is queued once the N0
  // preamble of the same iteration has run, which the first snapshot of N3 marks.
  engine::Runtime &r = engine::Calls();
  r.snapshot = [] {
    queueCallProceeding();
    return 1;
  };
  for (auto _ : state) {
    VcMkFrame();
    benchmark::DoNotOptimize(runStep("L3MN_PR_N3"));
    VcFreeFrame();
  }
  r.snapshot = snapshot;
  perLine(state);
}
BENCHMARK(BM_PreambleN3UpToCallProceeding);

void BM_TestCaseAgainstAScriptedNetwork(benchmark::State &state) {
  suitetest::Session s(suitetest::Pixit{[] {
    std::ifstream in(PIXIT_FILE);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }()});
  auto network = [&s](const std::string &pco, const std::string &bits) {
    std::vector<std::string> out;
    if (pco != "L0") return out;
    std::string type = bits.substr(40, 8);
    auto reply = [&](const char *typeHex, const char *iesHex) {
      return suitetest::Dss2SignalBits(
          "L0", suitetest::Dss2Pdu("1", bits.substr(17, 23), typeHex, suitetest::BitText(iesHex)),
          s.simulator->pid());
    };
    if (type == "10000000") out.push_back(reply("5A", "08 80 00 02 80 D1"));
    if (type == "01110101") out.push_back(reply("7D", "08 80 00 02 80 9E 14 80 00 01 00"));
    return out;
  };
  for (auto _ : state) {
    std::string tc = s.runCoSimulated("L3MN_14_01", network);
    if (suitetest::VerdictOf(tc) != "PASS") {
      std::fputs(tc.c_str(), stderr);
      state.SkipWithError("the test case did not pass");
      break;
    }
  }
  s.quit();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TestCaseAgainstAScriptedNetwork)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
