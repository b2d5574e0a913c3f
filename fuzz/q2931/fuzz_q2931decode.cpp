// Fuzz target of the message decoder. Every input is decoded twice as a
// received message, by the procedure Q2931ssDecode (frames, monitor hooks,
// the element decoders as procedures) and by the plain decoding, and the
// two pairs of records must be equal; the input is also handed, after its
// first octet, as the contents of one element to that octet's element
// decoder, by both again. Everything decoded is written in value notation
// and released.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "kernel/krnos.h"
#include "kernel/krnsdl.h"
#include "kernel/notation/valnot.h"
#include "q2931/packages/q2931codes.h"
#include "q2931/packages/q2931decode.h"
#include "q2931/packages/q2931decodeoctets.h"
#include "q2931/packages/q2931sstypesinit.h"
#include "q2931/interfaces/intq2931ss.h"
#include "q2931/types/appq2931ss.h"
#include "kernel/layer/sortfamily.h"
#include "monitor/monsysd.h"

static xIdNode yNoEnvConnections[] = {nullptr};
xIdNode *xEnvConnections = yNoEnvConnections;

// The whole package tree: the frames release what they own through the
// variable descriptors registered under their procedures.
void yInit() { yInit_q2931sstypes(); }

namespace {

void Require(bool Condition) {
  if (!Condition) __builtin_trap();
}

// The texts of both notations, for the writers' sake.
void Write(void *Value, xSortIdNode Sort) {
  for (int Asn1 = 0; Asn1 < 2; ++Asn1) {
    xSysD.Asn1Notation = Asn1;
    Require(xWriteSort(Value, Sort) != nullptr);
  }
  xSysD.Asn1Notation = 0;
}

void DecodeMessage(const uint8_t *Data, size_t Size) {
  z_IntQ2931ss_6_msgerror Msge{}, PlainMsge{};
  z_AppQ2931ss_1V_q2931ssmessage Msg{}, PlainMsg{};
  yDef_z_IntQ2931ss_6_msgerror(&Msge);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
  xdDecodeMessage(Data, Size, &Msge, &Msg);
  xQ2931DecodeMessage(xOctetView(Data, static_cast<int32_t>(Size)), PlainMsge, PlainMsg);
  Require(yEq_z_IntQ2931ss_6_msgerror(Msge, PlainMsge) != SDL_False);
  Require(yEq_z_AppQ2931ss_1V_q2931ssmessage(Msg, PlainMsg) != SDL_False);
  Require(xSysD.ErrorPending == 0);
  Write(&Msge, &ySrtR_z_IntQ2931ss_6_msgerror);
  Write(&Msg, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
  yFree_z_IntQ2931ss_6_msgerror(&Msge);
  yFree_z_IntQ2931ss_6_msgerror(&PlainMsge);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&Msg);
  yFree_z_AppQ2931ss_1V_q2931ssmessage(&PlainMsg);
}

void DecodeElement(const uint8_t *Data, size_t Size) {
  if (Size == 0) return;
  const int Row = Data[0] % (xdDispatchRowCount - 1);
  const xdDispatchRow &R = xdDispatch[Row];
  const SDL_Octet_String Octets{static_cast<int32_t>(Size), 1, const_cast<uint8_t *>(Data)};
  alignas(std::max_align_t) unsigned char Par[sizeof(z_AppQ2931ss_1U_informationelements)] = {};
  alignas(std::max_align_t) unsigned char PlainPar[sizeof Par] = {};
  if (R.Sort != nullptr) {
    xDefValue(R.Sort, Par);
    xDefValue(R.Sort, PlainPar);
  }
  const SDL_Integer Length = static_cast<SDL_Integer>(Size) - 1;
  const bool Verdict = xdDecodeElement(Row, Octets, 1, Length, Par) != SDL_False;
  const bool PlainVerdict = xQ2931ElementDecoders[Row](xOctetView(Octets), 1, Length, PlainPar);
  Require(Verdict == PlainVerdict);
  if (R.Sort != nullptr) {
    Require(xEqValue(R.Sort, Par, PlainPar) != SDL_False);
    Write(Par, R.Sort);
    xFreeValue(R.Sort, Par);
    xFreeValue(R.Sort, PlainPar);
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  if (freopen("/dev/null", "w", stdout) == nullptr) return 0;
  char Name[] = "q2931decode_fuzz";
  char NoBroker[] = "-noqrv";
  char *Args[] = {Name, NoBroker, nullptr};
  xMainInit(2, Args);
  // No one types at a fuzzer: the monitor need not poll before each symbol.
  xMonD.KeyboardPolling = 0;
  xQ2931SetCodePoints(yCodes_z_Q2931ssTypes_0042N);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  if (Size > 65535 + 9) return 0;
  DecodeMessage(Data, Size);
  DecodeElement(Data, Size);
  return 0;
}
