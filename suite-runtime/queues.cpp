// PCO and coordination-point queues: send, receive, OTHERWISE, taking and removing the matched
// event, and the execution control block of a behaviour tree.
#include <cstdio>
#include <cstring>
#include <string>

#include "suite-runtime/ic.h"
#include "suite-runtime/vc.h"

VcValue *IcObject = nullptr;

namespace {

// A text formatted into at most `limit` characters.
template <class... A>
std::string bounded(size_t limit, const char *format, A... args) {
  int n = std::snprintf(nullptr, 0, format, args...);
  std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  std::snprintf(text.data(), text.size() + 1, format, args...);
  if (text.size() > limit) text.resize(limit);
  return text;
}

bool withTasks(int32_t descriptor) { return IcIsCP(descriptor) && IcInternalConcurrency(); }

// The first event that the running component may take: on a coordination point between
// components that run as tasks, the first one it did not send itself; else the head.
VcPCOQueueObject **firstEligible(int32_t descriptor) {
  VcPCOQueue *pco = IcGetPCO(descriptor);
  if (!pco) return nullptr;
  VcPCOQueueObject **at = &pco->Queue;
  if (withTasks(descriptor))
    while (*at && (*at)->sender == context) at = &(*at)->Next;
  return *at ? at : nullptr;
}

// The PCOs that carry DSS2 PDUs as bit text: their number from the first PCO, else -1.
int bitTextNumber(int32_t descriptor) {
  const IcSuite &s = IcCurrentSuite();
  int n = descriptor - s.GcFirstPCOD;
  return n >= 0 && n < s.IcNoOfBitTextPCOs ? n : -1;
}

VcValue *converted(int32_t descriptor, VcValue *signal) {
  return bitTextNumber(descriptor) >= 0 ? NFSig2PDU(signal) : signal;
}

} // namespace

int IcIsCP(int32_t d) {
  const IcSuite &s = IcCurrentSuite();
  return d >= s.GcFirstPCOD + s.IcNoOfPCOs && d < s.GcFirstPCOD + s.IcNoOfPCOs + s.IcNoOfCPs;
}

int IcIsLegalCP(int32_t d) { return IcIsCP(d); }

int32_t IcIsLegalPCO(int32_t d) {
  for (int i = 0; i < IcStatusGetPCOCount(); ++i)
    if (IcStatusGetPCO(i) == d) return d;
  return 0;
}

int IcSend(int32_t descriptor, VcValue *value, int line, const char *pco, const char *constraint) {
  int result;
  if (withTasks(descriptor)) {
    IcSetAllReady();
    int mode = VcGetAlloc();
    VcSetPermAlloc();
    result = GciReceive(descriptor, VcCopy(value));
    VcSetMalloc(mode);
  } else {
    result = GciSend(descriptor, NFPDU2Sig(value, descriptor));
  }
  // The suite says how much of the text it logs; without a limit of its own, all of it.
  int limit = IcCurrentSuite().IcSendLogLimit;
  size_t kept = limit > 0 ? static_cast<size_t>(limit) : std::string::npos;
  GciLog(GciLogSendE,
         bounded(kept, "[%d] %s ! %s", line, pco ? pco : "", constraint ? constraint : "").c_str());
  return result;
}

int IcImplicitSend() { return GciImplicitSend(); }

int IcReceive(int32_t descriptor, VcValue *constraint) {
  VcPCOQueueObject **at = firstEligible(descriptor);
  if (!at) return 0;
  VcValue *signal = (*at)->First;
  int n = bitTextNumber(descriptor);
  if (n >= 0) {
    // The whole bit text, however long: a message of up to 9 999 characters.
    std::string text = "Received on L" + std::to_string(n) + ": " + NFSignalBitText(signal);
    NFIcLog(IcLogMessage, text.c_str());
  }
  return VcMatch(constraint, converted(descriptor, signal));
}

VcValue *IcGetReceiveObject(int32_t descriptor) {
  VcPCOQueueObject **at = firstEligible(descriptor);
  return at ? converted(descriptor, (*at)->First) : nullptr;
}

int IcRemoveObject(int32_t descriptor, int line, const char *pco, const char *constraint) {
  VcPCOQueueObject **at = firstEligible(descriptor);
  if (!at) return 0;
  VcPCOQueueObject *entry = *at;
  *at = entry->Next;
  VcRmValue(entry->First);
  VcFree(entry, sizeof *entry, "");
  bool otherwise = constraint && std::strcmp(constraint, "OTHERWISE") == 0;
  GciLog(otherwise ? GciLogOtherE : GciLogRecE,
         bounded(255, "[%d] %s ? %s", line, pco ? pco : "", constraint ? constraint : "").c_str());
  return 1;
}

int IcOtherwise(int32_t descriptor) {
  VcPCOQueue *pco = IcGetPCO(descriptor);
  return IcIsLegalPCO(descriptor) && pco && pco->Queue ? 1 : 0;
}

int IcGetEcbStatus(IcECB *ecb) { return ecb ? ecb->status : 0; }

int IcSetEcbStatus(IcECB *ecb, int status, int line) {
  if (ecb) ecb->status = status;
  if (line == -1) GciLog(GciLogNOMatch, "-1");
  return 1;
}

namespace {
int setText(char **field, const char *text) {
  std::free(*field);
  *field = strdup(text ? text : "");
  return 1;
}
} // namespace

int IcSetPCOName(int32_t d, const char *text) {
  VcPCOQueue *pco = IcGetPCO(d);
  return pco ? setText(&pco->Name, text) : 0;
}

int IcSetPCOType(int32_t d, const char *text) {
  VcPCOQueue *pco = IcGetPCO(d);
  return pco ? setText(&pco->Type, text) : 0;
}

int IcSetPCORole(int32_t d, char role) {
  VcPCOQueue *pco = IcGetPCO(d);
  if (!pco) return 0;
  pco->Role = role;
  return 1;
}

void IcClearQueues() {
  const IcSuite &s = IcCurrentSuite();
  for (int32_t d = s.GcFirstPCOD; d < s.GcFirstPCOD + s.IcNoOfPCOs + s.IcNoOfCPs; ++d) {
    VcPCOQueue *pco = IcGetPCO(d);
    while (VcPCOQueueObject *entry = pco->Queue) {
      pco->Queue = entry->Next;
      VcRmValue(entry->First);
      VcFree(entry, sizeof *entry, "");
    }
  }
}
