// Costs of the test-suite runtime per message and per test case:
//   - a received SETUP converted from its bit text to the structured message and matched
//     against a receive constraint, as IcReceive does at every try, with its trace records;
//   - whole test cases run by the test suite program against a scripted simulator over the
//     broker (a send, the time answer, the fetch, the answer and its acknowledgement, the
//     verdict), as the controller runs them one after another.
#include <benchmark/benchmark.h>

#include <fstream>

#include "suite-runtime/adaptor.h"
#include "tests/suite-runtime/harness.h"
#include "tests/suite-runtime/testsuite/testsuite.h"

namespace {

// A SETUP with a traffic descriptor, a bearer capability, a called party number, QoS, a
// connection identifier and an endpoint reference.
const char *const Setup =
    "09 03 00 00 04 05 80 00 42 "
    "59 80 00 10 82 00 01 2C 83 00 01 2C 84 00 01 2C 85 00 01 2C "
    "5E 80 00 03 10 85 A1 "
    "70 80 00 05 81 31 32 33 34 "
    "5C 80 00 02 00 00 "
    "5A 80 00 05 88 00 00 00 21 "
    "54 80 00 03 00 80 01";

struct InProcess {
  testkit::TempDir dir;
  InProcess() {
    if (chdir(dir.path().c_str()) != 0) return;
    std::ofstream(dir.path() + "/pixit.ttp") << suitetest::StandardPixit();
    NFSetLogFileName((dir.path() + "/L3.log").c_str());
    encode = sdl_encode;
    decode = sdl_decode;
    IcUseSuite(&TestSuite());
    GciInit(); // the parameter file is there: nothing is written
  }
};

VcValue *setupSignal() {
  VcValue *content = VcMkSEQUENCE(2);
  VcSetField(VcMkCSTRING("L0"), 1, content);
  VcSetField(VcMkCSTRING(suitetest::BitText(Setup).c_str()), 2, content);
  VcValue *s = VcMkSEQUENCE(1);
  VcSetField(content, 1, s);
  return VcSetType(IcSymTabStr2Type("DSS2_PDU"), s);
}

void BM_ReceivedSetupDecodedAndMatched(benchmark::State &state) {
  static InProcess setUp;
  VcSetPermAlloc();
  VcValue *signal = setupSignal();
  for (auto _ : state) {
    VcMkFrame();
    VcValue *message = NFSig2PDU(signal);
    int match = VcMatch(TsReceived("00000101"), message);
    benchmark::DoNotOptimize(match);
    VcFreeFrame();
  }
  VcRmValue(signal);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReceivedSetupDecodedAndMatched);

void BM_TestCaseAgainstTheSimulator(benchmark::State &state) {
  suitetest::Bench bench;
  bench.write("pixit.ttp", suitetest::StandardPixit());
  suitetest::FakeSimulator simulator(bench);
  suitetest::Suite suite(bench);
  suite.readUntil("<ETS>");
  int32_t pid = suite.brokerPid(simulator.client());
  const std::string answer =
      suitetest::Dss2Signal("L0", "09 03 80 00 04 5A 80 00 00", simulator.pid());
  for (auto _ : state) {
    simulator.send(pid, 42101, "2147483647.0000");
    suite.send("run TC_PDU\n");
    simulator.expect(42201);
    simulator.send(pid, 42102, "");
    simulator.expect(42202);
    simulator.send(pid, 42103, answer);
    simulator.expect(42203);
    if (!suite.readUntil("</TC>")) state.SkipWithError("no end of the test case");
  }
  suite.send("quit\n");
  suite.readUntil("</ETS>");
  suite.waitExit();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TestCaseAgainstTheSimulator)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
