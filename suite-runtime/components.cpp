// Test components: the readiness table through which a snapshot is taken only when every
// component waits for one, CREATE, the body of a parallel component's task, and the calls of
// the adaptor's task hooks.
#include <cstdio>
#include <cstring>
#include <vector>

#include "suite-runtime/ic.h"
#include "suite-runtime/vc.h"

// Keeps one status entry per test component and uses it to decide when GciSnapshot may run.
// IcStatusCreate fills the table, and the running component finds its own entry through the
// current context, so that context must be right before a state is read or set. IcSnapshot marks
// its caller as waiting and gives way through the task hooks until no component is ready; the one
// that sees this takes the snapshot and makes the waiting ones ready again. The hooks may stay
// null, and a null TaskInit makes IcConfig build a table with a single entry.
void (*TaskInit)() = nullptr;
void (*TaskCreate)(IcTaskFunction, IcArguments *) = nullptr;
void (*TaskDelete)() = nullptr;
void (*TaskReschedule)() = nullptr;
void (*TaskCleanup)() = nullptr;

namespace {

struct IcComponentStatus {
  // PCO descriptors, that is, symbol table index plus IcSymTabOffset when they come from a
  // configuration.
  std::vector<int32_t> pcos;
  // IcStatusNone stands for a component that has not started or has finished: it neither holds up
  // a snapshot nor is made ready by one.
  int state;
  int32_t component;
};

std::vector<IcComponentStatus> componentStatus;
// Shared because one component calls GciSnapshot and the others return what it got.
int snapshotResult = 1;
bool stopping = false;
VcContext *mainContext = nullptr;

// The pointer goes into the vector, so it must not be kept across IcStatusCreate.
IcComponentStatus *running() {
  int i = IcStatusIndex();
  return i < 0 ? nullptr : &componentStatus[static_cast<size_t>(i)];
}

} // namespace

bool IcStopping() { return stopping; }
int IcInternalConcurrency() { return TaskInit != nullptr; }

int IcConfig(GciConf configuration) {
  IcStatusCreate(IcInternalConcurrency() ? configuration : nullptr);
  return configuration ? GciConfig(configuration) : 1;
}

void IcStatusCreate(GciConf configuration) {
  componentStatus.clear();
  if (!configuration) {
    IcComponentStatus entry{{}, IcReady, 0};
    for (int i = 0; i < GciGetNoOfPCOs(); ++i) entry.pcos.push_back(GciGetPCO(i));
    componentStatus.push_back(std::move(entry));
    VcContextCreateMTC(0);
    return;
  }
  for (int c = 0; configuration[c]; ++c) {
    const IcComponent *component = configuration[c];
    IcComponentStatus entry{{}, IcStatusNone, component->Id};
    // The list may be null and ends with a null name; names that the symbol table lacks are left
    // out.
    for (const char *const *p = component->UsedPCOs; p && *p; ++p) {
      int i = IcSymTabFind(*p);
      if (i >= 0) entry.pcos.push_back(i + IcSymTabOffset);
    }
    // The other components stay at IcStatusNone until their task reaches IcSetReady in
    // IcConcurrencyCreate.
    if (GciGetComponentType(component) == 0) {
      entry.state = IcReady;
      VcContextCreateMTC(component->Id);
    }
    componentStatus.push_back(std::move(entry));
  }
}

int IcStatusIndex() {
  int32_t me = VcContextGetComponent();
  for (size_t i = 0; i < componentStatus.size(); ++i)
    if (componentStatus[i].component == me) return static_cast<int>(i);
  std::fputs("Error: failed to find VcContext in IcStatus\n", stderr);
  return -1;
}

int IcStatusGetPCOCount() {
  IcComponentStatus *s = running();
  return s ? static_cast<int>(s->pcos.size()) : 0;
}

int32_t IcStatusGetPCO(int index) {
  IcComponentStatus *s = running();
  if (!s || index < 0 || static_cast<size_t>(index) >= s->pcos.size()) return 0;
  return s->pcos[static_cast<size_t>(index)];
}

int IcIsReady() {
  IcComponentStatus *s = running();
  return s && s->state == IcReady;
}

int IcAllWaiting() {
  for (const IcComponentStatus &s : componentStatus)
    if (s.state == IcReady) return 0;
  return 1;
}

void IcSetWaiting() {
  if (IcComponentStatus *s = running()) s->state = IcWaiting;
}
void IcSetReady() {
  if (IcComponentStatus *s = running()) s->state = IcReady;
}
void IcSetNone() {
  if (IcComponentStatus *s = running()) s->state = IcStatusNone;
}

void IcSetAllReady() {
  for (IcComponentStatus &s : componentStatus)
    if (s.state != IcStatusNone) s.state = IcReady;
}

void IcConcurrentInit() {
  mainContext = context;
  if (TaskInit) TaskInit();
}

void IcConcurrentCleanup() {
  // Components that have not finished are waiting for the run token at a snapshot; with the
  // stop flag set they leave it with a stop as soon as they get the token, so that the clean-up
  // hook can let each of them unwind and then join its thread.
  stopping = true;
  if (TaskCleanup) TaskCleanup();
  stopping = false;
  VcContextSwitch(mainContext);
}

void IcTaskCreate(IcTaskFunction task, IcArguments *arguments) {
  if (TaskCreate) TaskCreate(task, arguments);
}
void IcTaskDelete() {
  if (TaskDelete) TaskDelete();
}
void IcTaskReschedule() {
  if (TaskReschedule) TaskReschedule();
}

int IcSnapshot() {
  if (stopping) return 0;
  // Other tasks change the global context while they run, so the caller's own is noted here and
  // put back after each reschedule.
  VcContext *noted = context;
  IcSetWaiting();
  // With A and B ready, A marks itself waiting and gives way; B does the same, finds all waiting,
  // takes the snapshot and sets both ready. A then returns, finds itself ready and leaves with the
  // shared result.
  while (!IcAllWaiting()) {
    if (IcIsReady()) break;
    if (!TaskReschedule) break; // no other component can ever move
    IcTaskReschedule();
    VcContextSwitch(noted);
    if (stopping) return 0;
  }
  if (IcAllWaiting()) {
    snapshotResult = GciSnapshot();
    IcSetAllReady();
  }
  return snapshotResult == IcEcbStopped ? 0 : snapshotResult;
}

int IcCreate(int32_t ptc, const char *tree, VcValue *arguments, const char *name) {
  int result = GciCreate();
  VcContext *noted = context;
  if (VcPTCType *record = IcGetPTC(ptc)) record->Status = 3;
  // The record is on the heap because the new task deletes it after copying it.
  IcTaskCreate(IcConcurrencyCreate, new IcArguments{ptc, tree, arguments, name});
  VcContextSwitch(noted);
  return result;
}

int IcConcurrencyCreate(IcArguments *start) {
  IcArguments a = *start;
  delete start;
  VcContext *own = VcContextCreatePTC(a.component, a.name);
  // The copy is made under permanent allocation and the former mode is put back at once; VcRmValue
  // releases the copy after the tree has run.
  int mode = VcGetAlloc();
  VcSetPermAlloc();
  VcValue *arguments = a.arguments ? VcCopy(a.arguments) : VcMkSEQUENCE(0);
  VcSetMalloc(mode);
  IcSetReady();
  GciStartTestComponent(a.tree, arguments);
  // Must come before IcSetNone, which finds the entry through the current context; for the same
  // reason VcContextDelete comes later.
  VcContextSwitch(own);
  IcSetNone();
  VcRmValue(arguments);
  GciDone(a.component);
  VcContextDelete();
  IcTaskDelete();
  return 0;
}

// IcCreate sets Status to 3, so a component just created is not done; neither is a number without
// a record.
int IcDone(int32_t ptc) {
  VcPTCType *record = IcGetPTC(ptc);
  return record && record->Status == 4;
}

const char *IcGetComponentName() { return VcContextGetComponentName(); }

VcValue *IcReadTSPar(const char *name, const char *reference) {
  return GciReadTSPar(name, reference);
}

const char *nfbreak(const char *text) {
  std::fprintf(stderr, "NFError: %s.\n", text ? text : "");
  return text;
}
