// Verdicts of the running test case and its components, and the suite's timers as the trees see
// them: running, expired, consumed. The real clock runs in the adaptor.
#include <cstdio>
#include <cstring>
#include <string>

#include "suite-runtime/ic.h"
#include "suite-runtime/vc.h"

// Tracks the test verdict as a number where lower is worse, and each timer as a Status of 0 idle,
// 1 running or 2 expired. IcSetVerdict merges a new verdict into both the context's verdict and
// this global one, which the word conversions and the verdict log lines then read. Starting or
// cancelling a timer updates its record, writes a log line through IcFileLog and passes the
// request on to the adaptor; IcTimeout later consumes the expiry. A timer's default duration must
// be set before a start that relies on it.
int IcGlobalVerdict = GciNone;

namespace {

// Indexed by verdict number, so the order must match the numeric ranking that IcSetVerdict
// compares.
const char *const VerdictWords[] = {"FAIL", "INCONC", "PASS", "None"};

std::string bounded255(const std::string &text) {
  return text.size() > 255 ? text.substr(0, 255) : text;
}

} // namespace

// A verdict can only get worse here: after FAIL (0), a PASS (2) changes nothing. The two
// comparisons are separate because the context's verdict and the global one can differ.
int IcSetVerdict(int verdict) {
  if (verdict == 4) return 1;
  if (verdict < VcContextGetVerdict()) VcContextSetVerdict(verdict);
  if (verdict < IcGlobalVerdict) IcGlobalVerdict = verdict;
  return 1;
}

int IcGetVerdict() { return IcGlobalVerdict; }

const char *IcVerdict2Str(int verdict) {
  // 4 stands for the current global verdict, the counterpart of "R" in IcStr2Verdict.
  if (verdict == 4) verdict = IcGlobalVerdict;
  return verdict >= 0 && verdict <= 3 ? VerdictWords[verdict] : "";
}

int IcStr2Verdict(const char *text) {
  if (!text) return -1;
  for (int v = 0; v <= 3; ++v)
    if (std::strcmp(text, VerdictWords[v]) == 0) return v;
  if (std::strcmp(text, "R") == 0) return IcGlobalVerdict;
  return -1;
}

int IcFileLog(int kind, const char *text) {
  if (kind == GciLogVerdict || kind == GciLogPVerdict) {
    std::string prefixed =
        bounded255(std::string(IcVerdict2Str(IcGlobalVerdict)) + " " + (text ? text : ""));
    return GciLog(kind, prefixed.c_str());
  }
  return GciLog(kind, text ? text : "");
}

int IcInitTimers() {
  const IcSuite &s = IcCurrentSuite();
  for (int32_t d = s.GcFirstTimerD; d < s.GcFirstTimerD + s.IcNoOfTimers; ++d)
    IcGetTimer(d)->Status = 0;
  return 1;
}

int IcStartTimer(int32_t timer, VcValue *duration, int line, const char *timerText,
                 const char *durationText) {
  VcTimerType *record = IcGetTimer(timer);
  if (!duration || VcGetBaseType(duration->type) != VcINTEGERD) {
    std::fputs("Value for timer must be an INTEGER!\n", stderr);
    return 0;
  }
  long d = duration->value.integer;
  // A negative duration asks for the timer's default: -1 with a default of 5 starts it with 5.
  // Zero is taken as given.
  if (d < 0 && record && record->Duration) d = VcGetINTEGER(record->Duration);
  if (d < 0 || !record) {
    std::fputs("Tried to start timer without default duration!\n", stderr);
    return 0;
  }
  record->Status = 1;
  int result = GciStartTimer(timer, d, record->Unit);
  char text[512];
  std::snprintf(text, sizeof text, "[%d] %s %s", line, timerText ? timerText : "",
                durationText ? durationText : "");
  IcFileLog(GciLogStartT, text);
  return result;
}

int IcCancelTimer(int32_t timer, int line, const char *text) {
  const IcSuite &s = IcCurrentSuite();
  if (timer == -1) {
    for (int32_t d = s.GcFirstTimerD; d < s.GcFirstTimerD + s.IcNoOfTimers; ++d)
      IcGetTimer(d)->Status = 0;
  } else if (VcTimerType *record = IcGetTimer(timer)) {
    record->Status = 0;
  }
  char log[512];
  std::snprintf(log, sizeof log, "[%d] %s", line, text ? text : "");
  IcFileLog(GciLogCancelT, bounded255(log).c_str());
  // The adaptor is called even for a timer without a record, and gets -1 unchanged when all are
  // cancelled.
  return GciCancelTimer(timer);
}

VcValue *IcReadTimer(int32_t timer) { return VcMkINTEGER(GciReadTimer(timer)); }

// Reports an expiry once, since reading it resets Status to 0. With -1, one call consumes every
// expired timer: if two have expired, the first call returns 1 and the next 0.
int IcTimeout(int32_t timer) {
  const IcSuite &s = IcCurrentSuite();
  if (timer == -1) {
    int any = 0;
    for (int32_t d = s.GcFirstTimerD; d < s.GcFirstTimerD + s.IcNoOfTimers; ++d) {
      VcTimerType *record = IcGetTimer(d);
      if (record->Status == 2) {
        record->Status = 0;
        any = 1;
      }
    }
    return any;
  }
  VcTimerType *record = IcGetTimer(timer);
  if (!record || record->Status != 2) return 0;
  record->Status = 0;
  return 1;
}

int IcSetTimerName(int32_t timer, const char *text) {
  VcTimerType *record = IcGetTimer(timer);
  if (!record) return 0;
  // The record owns its name, a heap copy, so the old one is freed before it is replaced.
  std::free(record->Name);
  record->Name = strdup(text ? text : "");
  return 1;
}

int IcSetTimerDuration(int32_t timer, VcValue *value) {
  VcTimerType *record = IcGetTimer(timer);
  if (!record) return 0;
  // Keeps the pointer itself, so the value must live as long as the record may use it.
  record->Duration = value;
  return 1;
}

VcValue *IcGetTimerDuration(int32_t timer) {
  VcTimerType *record = IcGetTimer(timer);
  return record ? record->Duration : nullptr;
}

int IcSetTimerUnit(int32_t timer, int32_t unit) {
  VcTimerType *record = IcGetTimer(timer);
  if (!record) return 0;
  record->Unit = unit;
  return 1;
}

int32_t IcGetTimerUnit(int32_t timer) {
  VcTimerType *record = IcGetTimer(timer);
  return record ? record->Unit : 0;
}
