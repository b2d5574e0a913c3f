// Test-purpose queries per second in process: the caller of the test system
// TPMTest asks Message_Too_Short in a loop, each a remote procedure call to
// the manager (call signal, the query with TPDBEntryFind and LocEqual, reply
// signal), with an empty database and with entries that do not match.
#include <benchmark/benchmark.h>

#include "bench/kernel_bench.h"
#include "monitor/trace.h"
#include "tests/q2971/tpmanager/tpm_system.h"
#include "tests/support/kernel_run.h"

namespace {

using namespace tpmtest;

constexpr int Calls = 10000;
constexpr int MessageTooShortRow = 5;
constexpr SDL_Integer MessageTooShortTP = 5;
const Loc Asked = {12, 0, 5, 0, 0}; // Network_Protocol_Incoming, setupid, trunkA

void RunCalls(benchmark::State &State) {
  for (auto _ : State) {
    PostAsk(MessageTooShortRow, Asked, Calls);
    while (!ReadyEmpty()) xSchedulerStep(xSysD.Now);
    benchmark::DoNotOptimize(TakeAnswers());
  }
  State.SetItemsProcessed(State.iterations() * Calls);
}

void BM_MessageTooShortEmptyDatabase(benchmark::State &State) {
  Clear();
  RunCalls(State);
}
BENCHMARK(BM_MessageTooShortEmptyDatabase)->Unit(benchmark::kMillisecond);

// Entries that the query scans to the end: half of them for its own test
// purpose at other call references, half for another test purpose at the
// asked location.
void BM_MessageTooShortEntriesNotMatching(benchmark::State &State) {
  Clear();
  for (int I = 0; I < State.range(0); ++I) {
    const bool Own = I % 2 == 0;
    AddTP(Entry{Own ? MessageTooShortTP : MessageTooShortTP + 1,
                Own ? Loc{1000 + I, 0, 5, 0, 0} : Asked, SDL_True, 0, 0});
  }
  RunCalls(State);
  Clear();
}
BENCHMARK(BM_MessageTooShortEntriesNotMatching)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return xKernelBenchmarkMain(argc, argv, "bench_tpqueries"); }
