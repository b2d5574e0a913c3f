// Coordination screening in process: the environment sends STATUS ENQUIRY
// messages on a call reference that no call control owns to one
// coordination of the test system CoordTest; each passes n_4_3, n_5_6 and
// n_5_6_3_2_e (four test-purpose queries by remote procedure call to the
// manager) and n_5_6_3_2_g, and is answered with STATUS to the
// environment.
#include <benchmark/benchmark.h>

#include "bench/kernel_bench.h"
#include "monitor/trace.h"
#include "tests/q2971/coord/coord_system.h"
#include "tests/support/kernel_run.h"

namespace {

// The messages of one round, sent in batches: a batch waits in the
// coordination's input port while the messages before it are checked (the
// whole round as one batch shows what a long port costs the waits for the
// replies).
constexpr int Messages = 10000;

// A coordination in Established: init_trunk_req from the environment.
xPrsNode StartTrunk() {
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2P_init_trunk_req>(
      &ySigR_z_Q2971Interface_2P_init_trunk_req, xSysD.NoReceiver, xSysD.EnvPId);
  S->Param1 = 0;
  S->Param2 = 0;
  xOutput(S);
  RunReady();
  return coordtest::Coords().back();
}

// The answers the environment received, released; their number.
int DrainEnvironment() {
  int N = 0;
  xPrsNode Env = EnvInstance();
  while (Env->InputPort.Suc != &Env->InputPort) {
    xSignalNode S = Env->InputPort.Suc;
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
    ++N;
  }
  return N;
}

void BM_StatusEnquiryOnUnknownCallReference(benchmark::State &State) {
  const int Batch = static_cast<int>(State.range(0));
  xPrsNode Coord = StartTrunk();
  DrainEnvironment();
  int Answered = 0;
  for (auto _ : State) {
    for (int Sent = 0; Sent < Messages; Sent += Batch) {
      for (int I = 0; I < Batch; ++I) {
        auto *S = xGetSignalOf<yPDef_z_Q2971Interface_1D_status_enquiry>(
            &ySigR_z_Q2971Interface_1D_status_enquiry, Coord->Self, xSysD.EnvPId);
        S->Param1 = {10, 3};
        xOutput(S);
      }
      // The environment's port keeps only its latest signals: the answers
      // are taken as they come.
      while (!ReadyEmpty()) {
        xSchedulerStep(xSysD.Now);
        Answered += DrainEnvironment();
      }
    }
  }
  if (Answered != State.iterations() * Messages) State.SkipWithError("a message went unanswered");
  State.SetItemsProcessed(State.iterations() * Messages);
}
BENCHMARK(BM_StatusEnquiryOnUnknownCallReference)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(Messages)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return xKernelBenchmarkMain(argc, argv, "bench_coordscreening"); }
