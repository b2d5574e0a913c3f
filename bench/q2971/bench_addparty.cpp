// Add-party and drop-party cycles in process: on an active call that the
// user originated, through the coordination and the outgoing call control
// of the test system PartyScen, each cycle adds a party (ADD PARTY from the
// user, add_party_acknowledge_req from the access point: a new outgoing
// party control, ADD PARTY ACKNOWLEDGE to the user) and drops it again
// (DROP PARTY from the user, drop_party_acknowledge_req from the access
// point: DROP PARTY ACKNOWLEDGE to the user, the party control stopped).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/kernel_bench.h"
#include "tests/monitor/monitor_fixture.h"
#include "tests/q2971/partyscen/ps_system.h"
#include "tests/support/kernel_run.h"

namespace {

constexpr SDL_Integer Cr = 20;

// The value of the first parameter of Sig read from Text.
template <class PDef>
decltype(PDef::Param1) Read(xSignalIdStruct &Sig, const std::string &Text) {
  auto *S = xGetSignalOf<PDef>(&Sig, xSysD.NoReceiver, xSysD.EnvPId);
  {
    TextInput In(Text);
    xReadSort(&S->Param1, xDesc<xVarIdStruct>(Sig.Id.First)->TypeNode);
  }
  decltype(PDef::Param1) V = S->Param1;
  xSignalNode N = reinterpret_cast<xSignalNode>(S);
  xReleaseSignal(&N);
  return V;
}

template <class PDef>
void Send(xSignalIdStruct &Sig, SDL_PId To, SDL_PId From, const decltype(PDef::Param1) &V) {
  auto *S = xGetSignalOf<PDef>(&Sig, To, From);
  S->Param1 = V;
  xOutput(S);
}

// The signals the environment received, released; their number.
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

// Runs until nothing is ready, the environment's answers taken as they
// come (its port keeps only its latest signals); their number.
int Run() {
  int N = 0;
  while (!ReadyEmpty()) {
    xSchedulerStep(xSysD.Now);
    N += DrainEnvironment();
  }
  return N;
}

#define yI(Sig) ySigR_z_Q2971Interface_##Sig
#define yP(Sig) yPDef_z_Q2971Interface_##Sig

// The trunk started and the call of reference Cr active with party 1
// alone.
bool ActiveCall() {
  auto *T =
      xGetSignalOf<yP(2P_init_trunk_req)>(&yI(2P_init_trunk_req), xSysD.NoReceiver, xSysD.EnvPId);
  T->Param1 = z_Q2971Interface_4I1_trunkb;
  {
    TextInput In("tb_ref_point");
    xReadSort(&T->Param2, xDesc<xVarIdStruct>(yI(2P_init_trunk_req).Id.First->Suc)->TypeNode);
  }
  xOutput(T);
  Run();
  const SDL_PId Coord = partyscen::NewestCoord()->Self;
  Send<yP(16_setup)>(yI(16_setup), Coord, xSysD.EnvPId,
                     Read<yP(16_setup)>(yI(16_setup), "(. 20 1 party2 .)"));
  Run();
  xPrsNode Call = partyscen::CallFor(Cr);
  if (Call == nullptr) return false;
  const SDL_PId AP = partyscen::AccessPoint()->Self;
  Send<yP(1Q_call_proceeding_req)>(
      yI(1Q_call_proceeding_req), Call->Self, AP,
      Read<yP(1Q_call_proceeding_req)>(yI(1Q_call_proceeding_req), "(. 20 1 .)"));
  Send<yP(1S_connect_req)>(yI(1S_connect_req), Call->Self, AP,
                           Read<yP(1S_connect_req)>(yI(1S_connect_req), "(. 20 1 .)"));
  Run();
  Send<yP(1A_connect_acknowledge)>(
      yI(1A_connect_acknowledge), Coord, xSysD.EnvPId,
      Read<yP(1A_connect_acknowledge)>(yI(1A_connect_acknowledge), "(. 20 .)"));
  Run();
  partyscen::TakeLog();
  return partyscen::CallOf(Call).callcr == Cr && partyscen::Parties(false).size() == 1;
}

void BM_AddAndDropParty(benchmark::State &State) {
  // The benchmark runs this more than once: the call is made the first
  // time and kept.
  static const bool Active = ActiveCall();
  if (!Active) {
    State.SkipWithError("the call did not become active");
    return;
  }
  const SDL_PId Coord = partyscen::NewestCoord()->Self;
  const SDL_PId Call = partyscen::CallFor(Cr)->Self;
  const SDL_PId AP = partyscen::AccessPoint()->Self;
  const auto Add = Read<yP(1I_add_party)>(yI(1I_add_party), "(. 20 2 party3 .)");
  const auto Ack =
      Read<yP(22_add_party_acknowledge_req)>(yI(22_add_party_acknowledge_req), "(. 20 2 .)");
  const auto Drop = Read<yP(1M_drop_party)>(yI(1M_drop_party), "(. 20 2 no31 .)");
  const auto DropAck =
      Read<yP(25_drop_party_acknowledge_req)>(yI(25_drop_party_acknowledge_req), "(. 20 2 no31 .)");
  int64_t Answers = 0, Indications = 0;
  for (auto _ : State) {
    Send<yP(1I_add_party)>(yI(1I_add_party), Coord, xSysD.EnvPId, Add);
    Run();
    Send<yP(22_add_party_acknowledge_req)>(yI(22_add_party_acknowledge_req), Call, AP, Ack);
    Answers += Run();
    Send<yP(1M_drop_party)>(yI(1M_drop_party), Coord, xSysD.EnvPId, Drop);
    Run();
    Send<yP(25_drop_party_acknowledge_req)>(yI(25_drop_party_acknowledge_req), Call, AP, DropAck);
    Answers += Run();
    Indications += static_cast<int64_t>(partyscen::TakeLog().size());
  }
  // Each cycle: ADD PARTY ACKNOWLEDGE and DROP PARTY ACKNOWLEDGE to the user,
  // add_party_ind and drop_party_ind to the access point; party 1 alone.
  if (Answers != 2 * State.iterations() || Indications != 2 * State.iterations() ||
      partyscen::Parties(false).size() != 1)
    State.SkipWithError("a cycle went otherwise");
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_AddAndDropParty)->Unit(benchmark::kMicrosecond);

#undef yI
#undef yP

} // namespace

int main(int argc, char **argv) { return xKernelBenchmarkMain(argc, argv, "bench_addparty"); }
