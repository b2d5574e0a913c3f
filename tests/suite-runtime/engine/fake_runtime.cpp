/*
 * Puts recording functions into the engine's table of runtime calls for as long as a FakeRuntime
 * lives. They add a line of text to calls and then answer from the test's settings, pass the call
 * on to the real runtime, as receive and setVerdict do, or give a fixed result. The queues and the
 * global verdict outlive the object, so the constructor resets both, and the destructor restores
 * the table and clears the queues again.
 */
#include "tests/suite-runtime/engine/fake_runtime.h"

#include <cstring>

namespace enginetest {

namespace {

// The functions in the table get no object argument, so they reach the test's fake through this
// pointer. A second FakeRuntime would take it over, so just one may live at a time.
FakeRuntime *current = nullptr;

std::string nameOf(int32_t descriptor) {
  const IcSymTabEntry *e = IcSymTabEntryOf(descriptor);
  return e && e->Name ? e->Name : "?" + std::to_string(descriptor);
}

std::string shown(const char *text) {
  std::string out;
  for (const char *p = text ? text : ""; *p; ++p) {
    if (*p == '\t')
      out += "\\t";
    else if (*p == '\n')
      out += "\\n";
    else
      out += *p;
  }
  return out;
}

void add(const std::string &call) { current->calls.push_back(call); }

int step(const char *line, const char *tree, const char *) {
  add(std::string("hook ") + tree + " " + line);
  return current->onStep ? current->onStep(tree, line) : 1;
}
int adaptorStep(const char *line, const char *tree, const char *) {
  add(std::string("adaptor hook ") + tree + " " + line);
  return current->onStep ? current->onStep(tree, line) : 1;
}
int log(int kind, const char *text) {
  add(std::to_string(kind) + " " + shown(text));
  return kind;
}
int fileLog(int kind, const char *text) {
  add("file " + std::to_string(kind) + " " + shown(text));
  return 1;
}
int send(int32_t pco, VcValue *value, int line, const char *name, const char *type) {
  add(std::string("send ") + name + " " + type + " " + std::to_string(line));
  // The bit-text PCOs have the first descriptors from GcFirstPCOD on: with a first of 10 and a
  // count of 2, 11 gives offset 1 and is encoded, 12 gives offset 2 and is not.
  if (pco - IcCurrentSuite().GcFirstPCOD < IcCurrentSuite().IcNoOfBitTextPCOs) {
    std::string bits;
    NFEncode(bits, value, 0);
    current->sentBits.push_back(bits);
  }
  return 1;
}
int receive(int32_t pco, VcValue *constraint) {
  add("receive " + nameOf(pco));
  return IcReceive(pco, constraint);
}
int removeObject(int32_t pco, int line, const char *name, const char *type) {
  add(std::string("remove ") + name + " " + type + " " + std::to_string(line));
  return IcRemoveObject(pco, line, name, type);
}
int otherwise(int32_t pco) {
  add("otherwise " + nameOf(pco));
  VcPCOQueue *q = IcGetPCO(pco);
  // Matches when something is queued on the PCO, whatever its value, and does not take it off the
  // queue.
  return q && q->Queue ? 1 : 0;
}
int timeout(int32_t timer) {
  std::string name = nameOf(timer);
  add("timeout " + name);
  // erase gives the number removed, so an expiry answers 1 once and is then used up, while a name
  // in done keeps answering 1.
  return current->expired.erase(name) ? 1 : 0;
}
int done(int32_t component) {
  std::string name = nameOf(component);
  add("done " + name);
  return current->done.count(name) ? 1 : 0;
}
int startTimer(int32_t timer, VcValue *duration, int line, const char *name,
               const char *durationName) {
  add(std::string("start ") + name + " " + std::to_string(duration ? VcGetINTEGER(duration) : 0) +
      " " + durationName + " " + std::to_string(line));
  (void)timer;
  return 1;
}
int cancelTimer(int32_t timer, int line, const char *name) {
  add(std::string("cancel ") + (timer == -1 ? "every timer" : name) + " " + std::to_string(line));
  return 1;
}
int setVerdict(int verdict) {
  add("verdict " + std::to_string(verdict));
  return IcSetVerdict(verdict);
}
int snapshot() {
  add("snapshot");
  ++current->snapshots;
  return current->onSnapshot ? current->onSnapshot(current->snapshots) : 1;
}
int create(int32_t component, const char *tree, VcValue *arguments, const char *name) {
  add(std::string("create ") + name + " " + tree + (arguments ? " with arguments" : ""));
  (void)component;
  return 1;
}
int setStatus(IcECB *ecb, int status, int line) {
  add("status " + std::to_string(status) + " " + std::to_string(line));
  if (ecb) ecb->status = status;
  return 1;
}
int initTimers() {
  add("init timers");
  return 1;
}

} // namespace

FakeRuntime::FakeRuntime() {
  current = this;
  engine::Runtime &r = engine::Calls();
  r.step = step;
  r.adaptorStep = adaptorStep;
  r.log = log;
  r.fileLog = fileLog;
  r.send = send;
  r.receive = receive;
  // This entry and getVerdict go straight to the runtime, so they leave no line in calls.
  r.receiveObject = IcGetReceiveObject;
  r.removeObject = removeObject;
  r.otherwise = otherwise;
  r.timeout = timeout;
  // Qualified because plain done would mean the member set inside the constructor.
  r.done = enginetest::done;
  r.startTimer = startTimer;
  r.cancelTimer = cancelTimer;
  r.setVerdict = setVerdict;
  r.getVerdict = IcGetVerdict;
  r.snapshot = snapshot;
  r.create = create;
  r.setStatus = setStatus;
  r.initTimers = initTimers;
  IcGlobalVerdict = GciNone;
  IcClearQueues();
}

FakeRuntime::~FakeRuntime() {
  engine::RestoreCalls();
  IcClearQueues();
  current = nullptr;
}

std::vector<std::string> FakeRuntime::since(size_t from) const {
  // The position is cut to the size of calls, so one past the end gives an empty list instead of
  // an invalid range.
  return std::vector<std::string>(calls.begin() + static_cast<long>(std::min(from, calls.size())),
                                  calls.end());
}

void FakeRuntime::Queue(const char *pco, VcValue *value) {
  // The caller's allocation mode is saved and put back, so that just the queued copy is made in
  // permanent memory and not the values the test builds afterwards.
  int mode = VcGetAlloc();
  VcSetPermAlloc();
  GciReceive(engine::Descriptor(pco), VcCopy(value));
  VcSetMalloc(mode);
}

VcValue *FakeRuntime::Signal(const char *pco, const std::string &bits) {
  // The value has two levels: an outer sequence with one field, which holds a sequence of the PCO
  // name and the bit text.
  VcValue *content = VcMkSEQUENCE(2);
  VcSetField(VcMkCSTRING(pco), 1, content);
  VcSetField(VcMkCSTRING(bits.c_str()), 2, content);
  VcValue *signal = VcMkSEQUENCE(1);
  VcSetField(content, 1, signal);
  return VcSetType(engine::Type("DSS2_PDU"), signal);
}

void FakeRuntime::QueueBits(const char *pco, const std::string &bits) {
  int mode = VcGetAlloc();
  VcSetPermAlloc();
  // Signal builds the value while permanent allocation is on, so it is queued without the VcCopy
  // that Queue needs.
  GciReceive(engine::Descriptor(pco), Signal(pco, bits));
  VcSetMalloc(mode);
}

} // namespace enginetest
