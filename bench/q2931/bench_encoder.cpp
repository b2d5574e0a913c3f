// Messages encoded per second for a typical SETUP: by the encoder procedure
// Q2931ssEncode as the model runs it (a frame per call of each local
// procedure, the monitor asked before every symbol, an octet string
// rebuilt at every append), with the monitor's keyboard polling on (as the
// simulator starts: an interrupt typed is seen at the next symbol) and off
// (its monitor command), and by the plain octet coding.
#include <benchmark/benchmark.h>

#include <cstring>

#include "kernel/krnos.h"
#include "kernel/krnsdl.h"
#include "monitor/trace.h"
#include "q2931/packages/q2931octets.h"
#include "q2931/packages/q2931ssencode.h"
#include "q2931/packages/q2931sstypesinit.h"

// Times two ways of turning one and the same SETUP message into octets. main starts the kernel and
// quiets its trace, then hands over to the benchmark library, which runs the two registered
// functions. Each builds the message with TypicalSetup before its timed loop and frees it
// afterwards, so the loop holds little but the encoding. The procedure variant runs a kernel frame
// on the hand-made Instance, while the plain one fills a buffer that it keeps between passes. The
// monitor record xMonD is shared by both, so a changed setting has to be put back.
static xIdNode yNoEnvConnections[] = {nullptr};
xIdNode *xEnvConnections = yNoEnvConnections;

void yInit() { yInit_q2931sstypes(); }

namespace {

// The string carries a 'V' before its text, so N + 2 leaves room for that and a closing null:
// "30987654" has 8 digits and takes 10 bytes. The copy brings no null, so the terminator has to
// come from the allocation.
SDL_IA5String Digits(const char *D) {
  const size_t N = std::strlen(D);
  SDL_IA5String S = xAlloc_SDL_Charstring(N + 2);
  S[0] = 'V';
  std::memcpy(S + 1, D, N);
  return S;
}

// A SETUP of a point-to-multipoint CBR call: AAL 5, traffic descriptor,
// bearer capability, low layer information, called and calling numbers,
// QoS, transit delay and the endpoint reference (108 octets).
void TypicalSetup(z_AppQ2931ss_1V_q2931ssmessage *M) {
  // Both callers pass an uninitialised local, so the memory is cleared before the defaults are
  // laid over it.
  std::memset(static_cast<void *>(M), 0, sizeof *M);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(M);
  auto &E = M->ies;
  M->msgType = z_AppQ2931ss_0002_setupmsgid;
  M->callReference = yMake_z_AppQ2931ss_01_callreference(SDL_False, 4711);
  E.aTMAdaptionLayerParametersPresent = SDL_True;
  // Present names the member of U that is in use and must agree with the one filled next.
  E.aTMAdaptionLayerParameters.Present = z_AppQ2931ss_1Y4_aaltype5parametervalues;
  auto &A = E.aTMAdaptionLayerParameters.U.aALType5ParameterValues;
  A.fwdMaxCPCSSDUSize = A.bwdMaxCPCSSDUSize = 9188;
  A.fwdMaxCPCSSDUSizePresent = A.bwdMaxCPCSSDUSizePresent = SDL_True;
  E.aTMTrafficDescriptorPresent = SDL_True;
  E.aTMTrafficDescriptor = yMake_z_AppQ2931ss_0C_atmtrafficdescriptor(353207, 353207);
  E.broadbandBearerCapabilityPresent = SDL_True;
  // The assignment replaces the whole struct, so the optional fields and their Present flags can
  // only be set after it.
  E.broadbandBearerCapability = yMake_z_AppQ2931ss_0I_broadbandbearercapability(
      z_AppQ2931ss_0D2_bcobx, z_AppQ2931ss_0G0_issusceptibletoclipping,
      z_AppQ2931ss_0H1_pointtomultipoint);
  E.broadbandBearerCapability.trafficType = z_AppQ2931ss_0E1_constantbitrate;
  E.broadbandBearerCapability.timingRequirements = z_AppQ2931ss_0F1_endtoendtimingrequirements;
  E.broadbandBearerCapability.trafficTypePresent = SDL_True;
  E.broadbandBearerCapability.timingRequirementsPresent = SDL_True;
  z_AppQ2931ss_0W_broadbandlowlayerinformation L;
  std::memset(static_cast<void *>(&L), 0, sizeof L);
  yDef_z_AppQ2931ss_0W_broadbandlowlayerinformation(&L);
  L.userInformationLayer2ProtocolPresent = SDL_True;
  L.userInformationLayer2Protocol.Present = z_AppQ2931ss_1Z0_standardizeduil2p;
  L.userInformationLayer2Protocol.U.standardizedUIL2P.uIL2ProtocolId =
      z_AppQ2931ss_0L8_lanlogicallinkcontrol;
  E.broadbandLowLayerInformationsPresent = SDL_True;
  // The list grows by a string of one element made from L.
  yAppend_z_AppQ2931ss_0X_broadbandlowlayerinformations(
      &E.broadbandLowLayerInformations, yMkString_z_AppQ2931ss_0X_broadbandlowlayerinformations(L));
  E.calledPartyNumberPresent = SDL_True;
  E.calledPartyNumber.typeOfNumber = z_AppQ2931ss_0Z1_internationalnumber;
  E.calledPartyNumber.numberingPlanIdentification = z_AppQ2931ss_101_isdnnumberingplane164;
  E.calledPartyNumber.contents.Present = z_AppQ2931ss_210_numberdigits;
  E.calledPartyNumber.contents.U.numberDigits = Digits("4930123456789");
  E.callingPartyNumberPresent = SDL_True;
  E.callingPartyNumber.typeOfNumber = z_AppQ2931ss_0Z2_nationalnumber;
  E.callingPartyNumber.numberingPlanIdentification = z_AppQ2931ss_101_isdnnumberingplane164;
  E.callingPartyNumber.contents.Present = z_AppQ2931ss_210_numberdigits;
  E.callingPartyNumber.contents.U.numberDigits = Digits("30987654");
  E.callingPartyNumber.presentationScreeningPresent = SDL_True;
  E.callingPartyNumber.presentationScreening = yMake_z_AppQ2931ss_17_presentationscreening(
      z_AppQ2931ss_150_presentationallowed, z_AppQ2931ss_163_networkprovided);
  // Only the flag is set: the parameter itself keeps the values left by the clearing and yDef.
  E.qualityOfServiceParameterPresent = SDL_True;
  E.endToEndTransitDelayPresent = SDL_True;
  E.endToEndTransitDelay = yMake_z_AppQ2931ss_1H_endtoendtransitdelay(300);
  E.endToEndTransitDelay.maximumEndToEndTransitDelay = 1000;
  E.endToEndTransitDelay.maximumEndToEndTransitDelayPresent = SDL_True;
  E.endpointReferencePresent = SDL_True;
  E.endpointReference = yMake_z_AppQ2931ss_1F_endpointreference(SDL_False, 0);
}

// A process instance filled by hand, there only to own the procedure call; its NameNode is set
// before the first call.
xPrsStruct Instance{};
xPrsIdStruct Type{.Id = {.EC = xProcessEC, .Name = "Coordination"}};

void BM_EncoderProcedure(benchmark::State &State) {
  const int32_t Polling = xMonD.KeyboardPolling;
  xMonD.KeyboardPolling = static_cast<int32_t>(State.range(0));
  z_AppQ2931ss_1V_q2931ssmessage M;
  TypicalSetup(&M);
  Instance.NameNode = &Type;
  SDL_Octet_String Result{0, 1, nullptr};
  int64_t Octets = 0;
  for (auto _ : State) {
    // A new frame is needed for each pass. It is linked to Instance first, then RestartPRD is
    // called directly, with no scheduler step; a result other than 0 counts as unfinished.
    xPrdNode F = yFrame_z_Q2931ssTypes_0042N14_q2931ssencode(M, &Result);
    xAddPrdCall(F, &Instance, -1, 0);
    if (F->RestartPRD(&Instance, F) != 0) State.SkipWithError("the encoder did not finish");
    Octets += Result.Length;
  }
  State.SetItemsProcessed(State.iterations());
  State.SetBytesProcessed(Octets);
  State.counters["octets"] = static_cast<double>(Result.Length);
  // Result is reused by every pass and its Length is read for the counter above, so it is released
  // only here.
  xFree_SDL_Bit_String(reinterpret_cast<void **>(&Result));
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
  // Puts back the caller's setting, so that the argument of this run does not carry over to the
  // next benchmark.
  xMonD.KeyboardPolling = Polling;
}
BENCHMARK(BM_EncoderProcedure)->ArgName("keyboard_polling")->Arg(1)->Arg(0);

void BM_PlainCoding(benchmark::State &State) {
  z_AppQ2931ss_1V_q2931ssmessage M;
  TypicalSetup(&M);
  xQ2931Coding C;
  // 256 octets hold the 108 of this message, and clear keeps the capacity, so the buffer need not
  // grow inside the loop.
  C.Octets.reserve(256);
  for (auto _ : State) {
    C.Octets.clear();
    xQ2931EncodeMessage(C, M);
    benchmark::DoNotOptimize(C.Octets.data());
  }
  State.SetItemsProcessed(State.iterations());
  // The message never changes, so the last size stands for every pass: 1000 passes of 108 octets
  // give 108000 bytes.
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(C.Octets.size()));
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&M);
}
BENCHMARK(BM_PlainCoding);

} // namespace

int main(int argc, char **argv) {
  char Name[] = "bench_q2931_encoder";
  char NoBroker[] = "-noqrv";
  // The kernel gets its own argument list, so the command line goes to the benchmark library
  // alone; the closing null is not in the count of 2.
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  // The encoding is measured, not the printing of its trace.
  xMonD.DefaultTraceLevel = 0;
  // Asked after the default level is set to 0, so the check is made with that level in place.
  xMonD.NoTraceAnywhere = xCheckTrace(&xSymbolTableIdRec.Id);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
