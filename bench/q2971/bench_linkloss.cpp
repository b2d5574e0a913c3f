// The loss of the signalling link of a trunk that carries many calls,
// through the system of the call-control subtypes' tests (the real
// coordination and call controls; doubles of the access point and the party
// controls), the textual trace off. The user originates N calls on trunkA,
// call reference 1 to N, each brought up as a call the user originates is:
// SETUP, CALL PROCEEDING, ALERTING and CONNECT from the access point, CONNECT
// ACKNOWLEDGE from the user. Then AAL_RELEASE_IND: the coordination tells
// every call (AAL_RELEASEind) and answers AAL_ESTABLISH_REQ; each call, its
// party active, asks for the link again.
//
// BM_CallsUp: the N calls brought up. BM_AALReleaseInd: with the N calls up,
// AAL_RELEASE_IND to its answer. After each run (not timed) the access point
// resets the calls, the link is confirmed again, and no call control and no
// party control may be left.
#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>
#include <vector>

#include "bench/kernel_bench.h"
#include "q2971/types/coord.h"
#include "tests/q2971/ccsubtypes/sub_system.h"
#include "tests/support/kernel_run.h"

namespace {

#define yI(Sig) ySigR_z_Q2971Interface_##Sig
using namespace subtest;
using yClock = std::chrono::steady_clock;

bool EnvEmpty() {
  xPrsNode Env = EnvInstance();
  return Env->InputPort.Suc == &Env->InputPort;
}

// The system run until nothing is ready; what the environment and the
// doubles received is dropped.
void Quiet() {
  while (!ReadyEmpty()) xSchedulerStep(xSysD.Now);
  while (!EnvEmpty()) {
    xSignalNode N = EnvInstance()->InputPort.Suc;
    xRemoveFromQueue(N);
    xReleaseSignal(&N);
  }
  TakeLog();
}

template <typename PDef, typename... P>
void Send(xSignalIdStruct &Sig, const SDL_PId &To, const SDL_PId &From, P &&...Params) {
  auto *S = xGetSignalOf<PDef>(&Sig, To, From);
  if constexpr (sizeof...(P) > 0) S->Param1 = {std::forward<P>(Params)...};
  xOutput(S);
  Quiet();
}

// The one coordination of the benchmarks: trunkA, started on first use.
xPrsNode Coord() {
  static xPrsNode C = [] {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2P_init_trunk_req>(
        &yI(2P_init_trunk_req), xSysD.NoReceiver, xSysD.EnvPId);
    S->Param1 = 0;
    S->Param2 = z_Q2971Interface_4K0_tb_ref_point;
    xOutput(S);
    Quiet();
    return NewestCoord();
  }();
  return C;
}

// Calls 1 to N up; false when one did not get its outgoing call control.
bool BringUp(SDL_Integer N) {
  const SDL_PId C = Coord()->Self, Env = xSysD.EnvPId, AP = AccessPoint()->Self;
  for (SDL_Integer Cr = 1; Cr <= N; ++Cr) {
    Send<yPDef_z_Q2971Interface_16_setup>(yI(16_setup), C, Env, Cr, 1, z_Q2971Interface_472_party2);
    const SDL_PId Occ = xDispatchOf(xVarsOf<yCoord>(Coord()), Cr);
    if (xIsNull(Occ)) return false;
    Send<yPDef_z_Q2971Interface_1Q_call_proceeding_req>(yI(1Q_call_proceeding_req), Occ, AP, Cr, 1);
    Send<yPDef_z_Q2971Interface_1R_alerting_req>(yI(1R_alerting_req), Occ, AP, Cr, 1);
    Send<yPDef_z_Q2971Interface_1S_connect_req>(yI(1S_connect_req), Occ, AP, Cr, 1);
    Send<yPDef_z_Q2971Interface_1A_connect_acknowledge>(yI(1A_connect_acknowledge), C, Env, Cr);
  }
  return true;
}

// The N calls are up, all of them active.
bool AllActive(SDL_Integer N) {
  std::vector<xPrsNode> Up = Calls(false);
  if (static_cast<SDL_Integer>(Up.size()) != N) return false;
  for (xPrsNode P : Up)
    if (P->State != z_Q2971Types_00022K_callcontrol_pt_ActiveState) return false;
  return true;
}

// The calls reset and the link confirmed (whatever its state); nothing may
// be left.
bool TornDown() {
  const SDL_PId C = Coord()->Self;
  Send<xSignalRecord<>>(yI(2U_reset_calls), C, AccessPoint()->Self);
  Send<xSignalRecord<>>(yI(14_aal_establish_cnf), C, xSysD.EnvPId);
  return Calls(false).empty() && Parties(false).empty();
}

void BM_CallsUp(benchmark::State &State) {
  const SDL_Integer N = static_cast<SDL_Integer>(State.range(0));
  Reset();
  PartyState = z_Q2971Interface_4A7_p7;
  for (auto _ : State) {
    const auto Start = yClock::now();
    const bool Up = BringUp(N);
    State.SetIterationTime(std::chrono::duration<double>(yClock::now() - Start).count());
    if (!Up || !AllActive(N)) {
      State.SkipWithError("the calls did not all come up");
      break;
    }
    if (!TornDown()) {
      State.SkipWithError("a call control or a party control is left");
      break;
    }
  }
  State.SetItemsProcessed(State.iterations() * N);
}

void BM_AALReleaseInd(benchmark::State &State) {
  const SDL_Integer N = static_cast<SDL_Integer>(State.range(0));
  Reset();
  PartyState = z_Q2971Interface_4A7_p7;
  for (auto _ : State) {
    if (!BringUp(N) || !AllActive(N)) {
      State.SkipWithError("the calls did not all come up");
      break;
    }
    // The coordination's transition, up to its answer.
    const auto Start = yClock::now();
    xOutput(xGetSignalOf<xSignalRecord<>>(&yI(15_aal_release_ind), Coord()->Self, xSysD.EnvPId));
    while (EnvEmpty() && !ReadyEmpty()) xSchedulerStep(xSysD.Now);
    State.SetIterationTime(std::chrono::duration<double>(yClock::now() - Start).count());
    const bool Answered =
        !EnvEmpty() && EnvInstance()->InputPort.Suc->NameNode == &yI(13_aal_establish_req);
    Quiet();
    if (!Answered) {
      State.SkipWithError("AAL_RELEASE_IND was not answered with AAL_ESTABLISH_REQ");
      break;
    }
    if (!AllActive(N)) {
      State.SkipWithError("a call did not stay up");
      break;
    }
    if (!TornDown()) {
      State.SkipWithError("a call control or a party control is left");
      break;
    }
  }
}

// One run each, five times; the medians tell.
#define yLINK_LOSS(B)    \
  BENCHMARK(B)           \
      ->ArgName("calls") \
      ->Arg(1000)        \
      ->Arg(4000)        \
      ->Arg(10000)       \
      ->Iterations(1)    \
      ->Repetitions(5)   \
      ->UseManualTime()  \
      ->Unit(benchmark::kMillisecond)
yLINK_LOSS(BM_CallsUp);
yLINK_LOSS(BM_AALReleaseInd);

#undef yI

} // namespace

int main(int argc, char **argv) { return xKernelBenchmarkMain(argc, argv, "bench_linkloss"); }
