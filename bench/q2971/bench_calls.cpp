// Complete calls in process through the system of the call-control subtypes'
// tests (the real coordination, coordination controller, test-purpose
// manager and call controls; doubles of the access point and the party
// controls), the textual trace off. A call offered to the user: the access
// point asks for an incoming call control and gives it the SETUP, the user
// proceeds, alerts and connects, the access point acknowledges, the user
// releases and the access point completes. A call the user originates: the
// user's SETUP makes an outgoing call control, the access point proceeds,
// alerts and connects, the user acknowledges, the access point releases and
// the user completes. Each call ends with no call control and no party
// control left; a run where one is left fails.
#include <benchmark/benchmark.h>

#include <utility>

#include "bench/kernel_bench.h"
#include "tests/q2971/ccsubtypes/sub_system.h"
#include "tests/support/kernel_run.h"

namespace {

#define yI(Sig) ySigR_z_Q2971Interface_##Sig
using namespace subtest;

// What one call gave: the messages to the user and the entries of the
// doubles' log.
struct Counts {
  int ToUser = 0, Logged = 0;
};
Counts Got;

// The system run until nothing is ready, the environment's signals and the
// doubles' log dropped and counted.
void Settle() {
  RunReady();
  xPrsNode Env = EnvInstance();
  while (Env->InputPort.Suc != &Env->InputPort) {
    xSignalNode N = Env->InputPort.Suc;
    xRemoveFromQueue(N);
    xReleaseSignal(&N);
    ++Got.ToUser;
  }
  Got.Logged += static_cast<int>(TakeLog().size());
}

// The signal Sig from From to To with the parameters Params, then Settle.
template <typename PDef, typename... P>
void Send(xSignalIdStruct &Sig, const SDL_PId &To, const SDL_PId &From, P &&...Params) {
  auto *S = xGetSignalOf<PDef>(&Sig, To, From);
  if constexpr (sizeof...(P) > 0) S->Param1 = {std::forward<P>(Params)...};
  xOutput(S);
  Settle();
}

// The one coordination of the benchmarks: trunkA, started on first use.
xPrsNode Coord() {
  static xPrsNode C = [] {
    auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2P_init_trunk_req>(
        &yI(2P_init_trunk_req), xSysD.NoReceiver, xSysD.EnvPId);
    S->Param1 = 0;
    S->Param2 = z_Q2971Interface_4K0_tb_ref_point;
    xOutput(S);
    Settle();
    return NewestCoord();
  }();
  return C;
}

// Whether the call just run went to its end: no call control and no party
// control of its direction left, and as many messages to the user and
// entries in the doubles' log as its transcript shows (the run fails
// otherwise). The counts start again for the next call.
bool Ended(benchmark::State &State, bool Incoming, Counts Want) {
  const Counts Had = std::exchange(Got, Counts{});
  const char *Error = nullptr;
  if (!Calls(Incoming).empty())
    Error = "a call control is left after the call";
  else if (!Parties(Incoming).empty())
    Error = "a party control is left after the call";
  else if (Had.ToUser != Want.ToUser)
    Error = "the user got another number of messages";
  else if (Had.Logged != Want.Logged)
    Error = "the doubles got another number of signals";
  if (Error != nullptr) State.SkipWithError(Error);
  return Error == nullptr;
}

constexpr SDL_Integer Offered = 5, Originated = 20;

void BM_CallOffered(benchmark::State &State) {
  const SDL_PId C = Coord()->Self, Env = xSysD.EnvPId, AP = AccessPoint()->Self;
  Got = {};
  for (auto _ : State) {
    Send<yPDef_z_Q2971Interface_2Z_create_icc_req>(yI(2Z_create_icc_req), C, AP, Offered);
    xPrsNode Cc = CallFor(Offered);
    if (Cc == nullptr) {
      State.SkipWithError("no incoming call control made");
      break;
    }
    const SDL_PId Icc = Cc->Self;
    Send<yPDef_z_Q2971Interface_1P_setup_req>(yI(1P_setup_req), Icc, AP, Offered, 1,
                                              z_Q2971Interface_471_party1);
    Send<yPDef_z_Q2971Interface_17_call_proceeding>(yI(17_call_proceeding), C, Env, Offered, 1);
    Send<yPDef_z_Q2971Interface_18_alerting>(yI(18_alerting), C, Env, Offered, 1);
    Send<yPDef_z_Q2971Interface_19_connec>(yI(19_connec), C, Env, Offered, 1);
    Send<yPDef_z_Q2971Interface_1T_connect_acknowledge_req>(yI(1T_connect_acknowledge_req), Icc, AP,
                                                            Offered);
    Send<yPDef_z_Q2971Interface_1B_release>(yI(1B_release), C, Env, Offered, 1,
                                            z_Q2971Interface_488_no31);
    Send<yPDef_z_Q2971Interface_1V_release_complete_req>(yI(1V_release_complete_req), Icc, AP,
                                                         Offered, z_Q2971Interface_488_no31);
    // SETUP, CONNECT ACKNOWLEDGE, RELEASE COMPLETE; create_icc_cnf, the
    // party's five and the access point's five.
    if (!Ended(State, true, {.ToUser = 3, .Logged = 11})) break;
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_CallOffered);

void BM_CallOriginated(benchmark::State &State) {
  const SDL_PId C = Coord()->Self, Env = xSysD.EnvPId, AP = AccessPoint()->Self;
  Got = {};
  for (auto _ : State) {
    Send<yPDef_z_Q2971Interface_16_setup>(yI(16_setup), C, Env, Originated, 1,
                                          z_Q2971Interface_472_party2);
    xPrsNode Cc = CallFor(Originated);
    if (Cc == nullptr) {
      State.SkipWithError("no outgoing call control made");
      break;
    }
    const SDL_PId Occ = Cc->Self;
    Send<yPDef_z_Q2971Interface_1Q_call_proceeding_req>(yI(1Q_call_proceeding_req), Occ, AP,
                                                        Originated, 1);
    Send<yPDef_z_Q2971Interface_1R_alerting_req>(yI(1R_alerting_req), Occ, AP, Originated, 1);
    Send<yPDef_z_Q2971Interface_1S_connect_req>(yI(1S_connect_req), Occ, AP, Originated, 1);
    Send<yPDef_z_Q2971Interface_1A_connect_acknowledge>(yI(1A_connect_acknowledge), C, Env,
                                                        Originated);
    Send<yPDef_z_Q2971Interface_1U_release_req>(yI(1U_release_req), Occ, AP, Originated, 1,
                                                z_Q2971Interface_488_no31);
    Send<yPDef_z_Q2971Interface_1C_release_complete>(yI(1C_release_complete), C, Env, Originated,
                                                     z_Q2971Interface_488_no31);
    // CALL PROCEEDING, ALERTING, CONNECT, RELEASE; the party's five and the
    // access point's four.
    if (!Ended(State, false, {.ToUser = 4, .Logged = 9})) break;
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_CallOriginated);

#undef yI

} // namespace

int main(int argc, char **argv) { return xKernelBenchmarkMain(argc, argv, "bench_calls"); }
