// The walks from entry to entry over dispatch tables of the sort CRToPId
// (xGArrayNextIndex), one step of each table after the other: one table
// walked alone against two and three walked in turn, each of 16,000
// entries entered in no order. A step of a walk whose table's order is
// kept costs the same however many tables are walked in turn; a step whose
// order was pushed out by another table's searches the whole table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "bench/kernel_bench.h"
#include "kernel/layer/sortfamily.h"
#include "q2971/types/coord.h"

namespace {

using Table = z_Q2971Types_00022C17_crtopid;
constexpr int Entries = 16000;

// A held table of Entries entries at the call references From, From +
// Step, ..., entered in a shuffled order.
struct Held {
  Table V{};
  Held(SDL_Integer From, SDL_Integer Step, std::mt19937 &Random) {
    yDef_z_Q2971Types_00022C17_crtopid(&V);
    yAss_z_Q2971Types_00022C17_crtopid(&V, yMake_z_Q2971Types_00022C17_crtopid(xSysD.NullPId), 0);
    std::vector<SDL_Integer> Crs(Entries);
    for (int I = 0; I < Entries; ++I) Crs[I] = From + I * Step;
    std::shuffle(Crs.begin(), Crs.end(), Random);
    for (SDL_Integer Cr : Crs) *yAddr_z_Q2971Types_00022C17_crtopid(&V, Cr) = xSysD.EnvPId;
  }
  ~Held() { yFree_z_Q2971Types_00022C17_crtopid(&V); }
  Held(const Held &) = delete;
  Held &operator=(const Held &) = delete;
};

// Arg: the tables walked in turn. An iteration walks each from its start
// to its end; the items are the steps.
void BM_TablesWalkedInTurn(benchmark::State &State) {
  const auto Count = static_cast<size_t>(State.range(0));
  std::mt19937 Random(58);
  std::vector<std::unique_ptr<Held>> Tables;
  for (size_t T = 0; T < Count; ++T)
    Tables.push_back(std::make_unique<Held>(static_cast<SDL_Integer>(T + 1),
                                            static_cast<SDL_Integer>(Count), Random));
  xSortFamily &Family = *ySrtR_z_Q2971Types_00022C17_crtopid.Family;
  const uint64_t Passes = Family.WalkPasses;
  int64_t Steps = 0;
  std::vector<SDL_Integer> At(Count);
  for (auto _ : State) {
    std::fill(At.begin(), At.end(), 0);
    for (size_t Walking = Count; Walking > 0;) {
      Walking = 0;
      for (size_t T = 0; T < Count; ++T) {
        SDL_Integer Next = 0;
        if (At[T] < 0) continue;
        if (xGArrayNextIndex(&ySrtR_z_Q2971Types_00022C17_crtopid, &Tables[T]->V, At[T], 2147483647,
                             &Next)) {
          At[T] = Next;
          ++Steps;
          ++Walking;
        } else {
          At[T] = -1;
        }
      }
    }
    benchmark::DoNotOptimize(At.data());
  }
  State.SetItemsProcessed(Steps);
  // The passes over a whole table that the walks made in the run: two a
  // table (its first walk's first two steps) while the orders are kept.
  State.counters["passes"] = static_cast<double>(Family.WalkPasses - Passes);
}
BENCHMARK(BM_TablesWalkedInTurn)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return xKernelBenchmarkMain(argc, argv, "bench_walkorders"); }
