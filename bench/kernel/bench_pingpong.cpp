// Signals per second through output, input, transition and nextstate for
// the ping-pong pair Left/Right of the demonstration system, beside the same
// exchange done by a bare loop over a std::deque and a switch (the floor).
#include <benchmark/benchmark.h>

#include <deque>

#include "bench/kernel_bench.h"
#include "monitor/trace.h"
#include "tests/demo/demo_system.h"

namespace {

constexpr int Rallies = 10000;

void RunReady() {
  while (xSysD.ReadyQueue->Suc != xSysD.ReadyQueue) xSchedulerStep(xSysD.Now);
}

void ClearEnvPort() {
  xPrsNode Env = xSysD.EnvPId.LocalPId->PrsP;
  while (Env->InputPort.Suc != &Env->InputPort) {
    xSignalNode S = Env->InputPort.Suc;
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
}

void BM_KernelPingPong(benchmark::State &State) {
  for (auto _ : State) {
    auto *S = xGetSignalOf<yPDef_Int>(&ySigR_Serve, xSysD.NoReceiver, xSysD.EnvPId);
    S->Param1 = Rallies;
    SDL_Output(&S->Head, nullptr);
    RunReady();
    ClearEnvPort();
  }
  // Serve, Rallies + 1 balls each way, and the final Pong.
  State.SetItemsProcessed(State.iterations() * (2 * static_cast<int64_t>(Rallies) + 4));
}
BENCHMARK(BM_KernelPingPong)->Unit(benchmark::kMillisecond);

// The same with the monitor polling the keyboard before every symbol, as a
// simulator does by default.
void BM_KernelPingPongKeyboardPolling(benchmark::State &State) {
  xMonD.KeyboardPolling = 1;
  BM_KernelPingPong(State);
  xMonD.KeyboardPolling = 0;
}
BENCHMARK(BM_KernelPingPongKeyboardPolling)->Unit(benchmark::kMillisecond);

// The floor: the same messages through a queue and a switch, no kernel.
void BM_DequeSwitchFloor(benchmark::State &State) {
  struct Msg {
    int Kind;
    int To;
    int Param;
  };
  enum { Serve, BallToRight, BallToLeft, Pong };
  std::deque<Msg> Q;
  int Rallied = 0;
  for (auto _ : State) {
    Q.push_back({Serve, 0, Rallies});
    while (!Q.empty()) {
      Msg M = Q.front();
      Q.pop_front();
      switch (M.Kind) {
        case Serve:
          Q.push_back({BallToRight, 1, M.Param});
          break;
        case BallToRight:
          Q.push_back({BallToLeft, 0, M.Param});
          break;
        case BallToLeft:
          if (M.Param > 0) {
            ++Rallied;
            Q.push_back({BallToRight, 1, M.Param - 1});
          } else {
            Q.push_back({Pong, 2, Rallied});
          }
          break;
        default:
          benchmark::DoNotOptimize(M);
          break;
      }
    }
  }
  State.SetItemsProcessed(State.iterations() * (2 * static_cast<int64_t>(Rallies) + 4));
}
BENCHMARK(BM_DequeSwitchFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return xKernelBenchmarkMain(argc, argv, "bench_pingpong"); }
