// Messages decoded per second for a typical SETUP: by the procedure
// Q2931ssDecode as the coordination runs it (frames from the free lists,
// the monitor's hook before every symbol, a copy of the message per element
// decoder), with and without the monitor's keyboard polling, and by the
// plain decoding, the floor.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "kernel/krnsdl.h"
#include "monitor/trace.h"
#include "q2931/packages/q2931codes.h"
#include "q2931/packages/q2931decode.h"
#include "q2931/packages/q2931sstypesinit.h"
#include "q2931/packages/q2931decodeoctets.h"

static xIdNode yNoEnvConnections[] = {nullptr};
xIdNode *xEnvConnections = yNoEnvConnections;

// The whole package tree: the frames release what they own through the
// variable descriptors registered under their procedures.
void yInit() { yInit_q2931sstypes(); }

namespace {

void Append(std::vector<unsigned char> &M, int Id, const std::vector<unsigned char> &Contents,
            int Octet2 = 0x86) {
  M.push_back(static_cast<unsigned char>(Id));
  M.push_back(static_cast<unsigned char>(Octet2));
  M.push_back(static_cast<unsigned char>(Contents.size() >> 8));
  M.push_back(static_cast<unsigned char>(Contents.size() & 0xFF));
  for (unsigned char O : Contents) M.push_back(O);
}

// A SETUP of a point-to-multipoint call: AAL 5, traffic descriptor, bearer
// capability, called and calling party number, QoS, endpoint reference.
std::vector<unsigned char> TypicalSetup() {
  std::vector<unsigned char> M = {0x09, 0x03, 0x00, 0x00, 0x2A, 0x05, 0x82, 0x00, 0x00};
  Append(M, 0x58, {0x05, 0x8C, 0x23, 0xE4, 0x81, 0x23, 0xE4, 0x84, 0x00});
  Append(M, 0x59, {0x84, 0x00, 0x01, 0x2C, 0x85, 0x00, 0x01, 0x2C});
  Append(M, 0x5E, {0x10, 0x85, 0xA1});
  Append(M, 0x70, {0x91, 0x34, 0x39, 0x38, 0x39, 0x31, 0x32, 0x33, 0x34});
  Append(M, 0x6C, {0x11, 0x80, 0x34, 0x39, 0x38, 0x39, 0x35, 0x36});
  Append(M, 0x5C, {0x00, 0x00});
  Append(M, 0x54, {0x00, 0x80, 0x01}, 0x91);
  const size_t Length = M.size() - 9;
  M[7] = static_cast<unsigned char>(Length >> 8);
  M[8] = static_cast<unsigned char>(Length & 0xFF);
  return M;
}

void Start() {
  static bool Started = false;
  if (Started) return;
  Started = true;
  char Name[] = "bench_decode";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  // The decoding is measured, not the printing of its trace.
  xMonD.DefaultTraceLevel = 0;
  xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
  xQ2931SetCodePoints(yCodes_z_Q2931ssTypes_0042N);
}

// Arg 1: the monitor polls the keyboard before every symbol, as it does
// by default; arg 0: polling off (the monitor's "@" command, or a
// user-interface tool attached).
void BM_DecodeSetupProcedure(benchmark::State &State) {
  Start();
  xMonD.KeyboardPolling = static_cast<int>(State.range(0));
  const std::vector<unsigned char> M = TypicalSetup();
  z_IntQ2931ss_6_msgerror Msge{};
  z_AppQ2931ss_1V_q2931ssmessage Msg{};
  yDef_z_IntQ2931ss_6_msgerror(&Msge);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
  for (auto _ : State) {
    xdDecodeMessage(M.data(), M.size(), &Msge, &Msg);
    benchmark::DoNotOptimize(Msg.ies.calledPartyNumberPresent);
  }
  if (Msge.msgErrorDescr != z_IntQ2931ss_10_nomsgerror || !Msg.ies.endpointReferencePresent)
    State.SkipWithError("the SETUP did not decode");
  yFree_z_IntQ2931ss_6_msgerror(&Msge);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
  State.SetItemsProcessed(State.iterations());
  xMonD.KeyboardPolling = 1;
}
BENCHMARK(BM_DecodeSetupProcedure)->ArgName("polling")->Arg(1)->Arg(0);

void BM_DecodeSetupPlain(benchmark::State &State) {
  Start();
  const std::vector<unsigned char> M = TypicalSetup();
  const xOctetView Data(M.data(), static_cast<int32_t>(M.size()));
  z_IntQ2931ss_6_msgerror Msge{};
  z_AppQ2931ss_1V_q2931ssmessage Msg{};
  for (auto _ : State) {
    xQ2931DecodeMessage(Data, Msge, Msg);
    benchmark::DoNotOptimize(Msg.ies.calledPartyNumberPresent);
  }
  yFree_z_IntQ2931ss_6_msgerror(&Msge);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_DecodeSetupPlain);

} // namespace

BENCHMARK_MAIN();
