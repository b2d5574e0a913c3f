// The GCI interface: the linked suite's data as the runtime reads it, starting test cases, test
// steps, groups and parallel components by name, the adaptor's queries, the delivery of
// received values and timer expiries, and the value wrappers under GCI names.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "suite-runtime/ic.h"
#include "suite-runtime/vc.h"

namespace {

// suite starts here and IcUseSuite(nullptr) comes back here, so suite is never null and the
// functions below dereference it without a check.
const IcSuite EmptySuite{};
// A single entry with a null Name, which is what ends the walk in IcUseSuite: a suite without a
// table gives no names and an entry count of 0.
const IcSymTabEntry EmptyTable[] = {{}};
const IcSuite *suite = &EmptySuite;
int entryCount = 0;
// The table indices under each name, in table order. One name may stand for entries of several
// kinds, so a lookup takes either the first index (IcSymTabFind) or the first of a wanted kind
// (findOfKind).
std::unordered_map<std::string, std::vector<int>> byName;
// The value cells of the GcTS_VarDclD and GcTC_VarDclD entries. VcSetVariableCells is given this
// vector's own storage, so whatever changes the vector has to make that call again, as IcUseSuite
// does.
std::vector<VcValue **> variableCells;

// The records hold copies of their names, which go with them.
struct PcoRecords : std::vector<VcPCOQueue> {
  // The vector would drop its records without freeing the strings in them. The strings must come
  // from malloc or strdup, and each has one owner: a copied record would have its strings freed
  // twice.
  ~PcoRecords() { clear(); }
  // Hides the vector's own clear, which is not virtual. Called through a reference to the base
  // vector, clear would skip the frees; erasing or shrinking skips them too.
  void clear() {
    for (VcPCOQueue &r : *this) {
      std::free(r.Name);
      std::free(r.Type);
    }
    std::vector<VcPCOQueue>::clear();
  }
};
struct TimerRecords : std::vector<VcTimerType> {
  ~TimerRecords() { clear(); }
  void clear() {
    for (VcTimerType &r : *this) std::free(r.Name);
    std::vector<VcTimerType>::clear();
  }
};
PcoRecords pcoRecords;
TimerRecords timerRecords;
std::vector<VcPTCType> ptcRecords;

const IcSymTabEntry *table() { return suite->IcSymTab ? suite->IcSymTab : EmptyTable; }

// PCOs and CPs share one unbroken range of descriptors, the PCOs first. With GcFirstPCOD 100,
// three PCOs and two CPs, 100 to 102 are PCOs, 103 and 104 are CPs, and 105 is neither.
bool isPCOOrCP(int32_t d) {
  return d >= suite->GcFirstPCOD && d < suite->GcFirstPCOD + suite->IcNoOfPCOs + suite->IcNoOfCPs;
}
bool isTimer(int32_t d) {
  return d >= suite->GcFirstTimerD && d < suite->GcFirstTimerD + suite->IcNoOfTimers;
}

bool kindIs(const IcSymTabEntry &e, std::initializer_list<int32_t> kinds) {
  for (int32_t k : kinds)
    if (e.Type == k) return true;
  return false;
}

// For a test case, step or group the entry's Val holds its selection expression, not a value to
// hand out. An entry without one is always selected.
bool selected(const IcSymTabEntry &e) { return !e.Val || GciGetBOOLEAN(*e.Val); }

// The first entry (in table order) of that name whose kind is one of those given, or -1.
int findOfKind(const char *name, std::initializer_list<int32_t> kinds) {
  // The lookup makes a std::string of the name, so it must not be null here; GciStartTestCase
  // turns a null name away first.
  auto it = byName.find(name);
  if (it == byName.end()) return -1;
  for (int i : it->second)
    if (kindIs(table()[i], kinds)) return i;
  return -1;
}

// The argument list of a behaviour call from the fields of a SEQUENCE.
int callTree(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb) {
  // An entry without a behaviour function acts as an empty tree: nothing runs, and the result is
  // the verdict reached so far.
  return e.Behav ? e.Behav(e, args, n, ecb) : IcGetVerdict();
}

// A test case stopped before its end (quit, the end of the input, cancel, its simulator absent
// or gone, a deadlock) did not reach a verdict: what it had was a preliminary one. It is
// inconclusive, or failed if it had failed already, and its log says why.
int stoppedBeforeItsEnd(const char *name, int soFar) {
  // Set before the text is made, because the text mentions the earlier verdict only where this
  // call has changed it.
  IcSetVerdict(GciInConc);
  std::string text = std::string(name) + " was stopped before its end";
  if (const char *cause = GciStopCause()) text += std::string(" (") + cause + ")";
  if (soFar != IcGetVerdict()) text += std::string("; its verdict so far: ") + IcVerdict2Str(soFar);
  IcFileLog(GciLogVerdict, text.c_str());
  return IcGetVerdict();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The linked suite.

void IcUseSuite(const IcSuite *s) {
  // Must come first: table() and all the record counts below are read through suite.
  suite = s ? s : &EmptySuite;
  byName.clear();
  variableCells.clear();
  entryCount = 0;
  // entryCount serves as the running index while the table is walked and is left as the number of
  // entries, the closing one with the null Name not counted.
  for (const IcSymTabEntry *e = table(); e->Name; ++e, ++entryCount) {
    byName[e->Name].push_back(entryCount);
    if ((e->Type == GcTS_VarDclD || e->Type == GcTC_VarDclD) && e->Val)
      variableCells.push_back(e->Val);
  }
  VcSetVariableCells(variableCells.data(), variableCells.size());
  pcoRecords.clear();
  // Cleared first, because resize alone would keep the old records with their names and queues.
  // Three PCOs and two CPs give six records; the range checks let descriptors reach only the first
  // five. Pointers obtained earlier from IcGetPCO or IcGetTimer do not survive this.
  pcoRecords.resize(static_cast<size_t>(suite->IcNoOfPCOs + suite->IcNoOfCPs + 1), VcPCOQueue{});
  timerRecords.clear();
  timerRecords.resize(static_cast<size_t>(suite->IcNoOfTimers + 1), VcTimerType{});
  ptcRecords.assign(static_cast<size_t>(suite->IcNoOfPTCs + 1), VcPTCType{});
}

const IcSuite &IcCurrentSuite() { return *suite; }
int IcSymTabCount() { return entryCount; }

// Undoes the numbering of GciGetTypeDescriptor: the entry at index 5 has the descriptor
// IcSymTabOffset + 5. A descriptor below the offset or past the last entry gives null.
const IcSymTabEntry *IcSymTabEntryOf(int32_t descriptor) {
  int32_t i = descriptor - IcSymTabOffset;
  return i >= 0 && i < entryCount ? &table()[i] : nullptr;
}

// With a name used more than once the first entry in table order wins, whatever its kind. Callers
// that need a certain kind use findOfKind.
int IcSymTabFind(const char *name) {
  if (!name) return -1;
  auto it = byName.find(name);
  return it == byName.end() ? -1 : it->second.front();
}

// The pointer goes into pcoRecords, so it may be kept only until the next IcUseSuite.
VcPCOQueue *IcGetPCO(int32_t d) {
  return isPCOOrCP(d) ? &pcoRecords[static_cast<size_t>(d - suite->GcFirstPCOD)] : nullptr;
}
VcTimerType *IcGetTimer(int32_t d) {
  return isTimer(d) ? &timerRecords[static_cast<size_t>(d - suite->GcFirstTimerD)] : nullptr;
}
VcPTCType *IcGetPTC(int32_t d) {
  int32_t i = d - suite->GcFirstPTCD;
  return i >= 0 && i < suite->IcNoOfPTCs ? &ptcRecords[static_cast<size_t>(i)] : nullptr;
}

// TypeRef is the address of a cell and is read afresh at each call, so a type made after the suite
// was linked is found; until the cell is filled the result is null.
VcType *IcSymTabStr2Type(const char *name) {
  int i = IcSymTabFind(name);
  if (i < 0 || !table()[i].TypeRef) return nullptr;
  return *table()[i].TypeRef;
}

// Base types are asked first, so a number known to both sides gets the base type's name.
const char *IcSymTabTag2Str(int tag) {
  if (const char *base = VcTag2Str(tag)) return base;
  const IcSymTabEntry *e = IcSymTabEntryOf(tag);
  return e ? e->Name : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Runtime entries called by the adaptor.

int GciInit() {
  // GciGetNoOfPCOs, GciGetPCO and GciGetPCOIndex count only PCOs that have a Type. Dropping the
  // types here makes a repeated GciInit start with none counted; the null also keeps the string
  // from being freed again by clear.
  for (VcPCOQueue &pco : pcoRecords) {
    std::free(pco.Type);
    pco.Type = nullptr;
  }
  // Only the first call sets up the memory; a repeated GciInit goes on with the context it finds.
  if (!context) VcInitMem();
  VcBaseTypes();
  // The base types have to exist by now: a type initialiser such as the engine's InitTypes takes
  // them as parents. Either initialiser ends the start with GciNotOk by returning 0.
  if (suite->IcInitTypes && !suite->IcInitTypes()) return GciNotOk;
  if (suite->IcInitDecls && !suite->IcInitDecls()) return GciNotOk;
  return GciOk;
}

// Runs one test case or step, or a whole group by calling itself for each member. A null or
// unknown name gives GciFail, a deselected entry GciNone. The global verdict is reset on every
// call, members included, so a group's outcome is gathered in result and not read from that
// verdict.
int GciStartTestCase(const char *name) {
  int result = GciNone;
  IcGlobalVerdict = GciNone;
  if (!name) return GciFail;
  // Restricted to these kinds so that a type or variable of the same name earlier in the table
  // does not get in the way.
  int i = findOfKind(name, {GcTestCaseD, GcTestStepD, GcTestGroupD});
  if (i < 0) return GciFail;
  const IcSymTabEntry &e = table()[i];
  if (e.Type == GcTestGroupD) {
    if (!selected(e)) return GciNone;
    GciLog(GciLogStartTC, e.Name);
    for (const char *const *m = e.tgList; m && *m; ++m) {
      int r = GciStartTestCase(*m);
      // The lowest number among the members' results becomes the group's. A deselected member
      // returns GciNone, the value result starts from, and so changes nothing.
      if (r < result) result = r;
    }
    GciLog(GciLogStopTC, e.Name);
    return result;
  }
  if (!selected(e)) return GciNone;
  // Nothing of an earlier test case reaches this one: its queued events, its components'
  // states and its tester timers are gone.
  IcClearQueues();
  for (VcPTCType &ptc : ptcRecords) ptc.Status = 0;
  GciResetTestCase();
  IcConfig(e.config);
  IcConcurrentInit();
  // Paired with VcReleaseWarnings below, as VcMkFrame is with VcFreeFrame. A return added in
  // between would leave the warnings held and the frame in place.
  VcHoldWarnings();
  GciLog(GciLogStartTC, e.Name);
  IcECB ecb{0};
  // The test case's own frame: what it makes before its first cycle (the start values of its
  // variables among them) goes when it ends, instead of piling up over a run.
  VcMkFrame();
  result = callTree(e, nullptr, 0, &ecb);
  VcFreeFrame();
  // Done before GciLogStopTC, so that the changed verdict and its cause are logged inside the test
  // case they belong to.
  if (IcGetEcbStatus(&ecb) == IcEcbStopped) result = stoppedBeforeItsEnd(e.Name, result);
  GciLog(GciLogStopTC, e.Name);
  // Nothing of this test case runs on after it: its components end and its tester timers go
  // with it, so that none of them expires between this test case and the next.
  IcConcurrentCleanup();
  GciResetTestCase();
  VcReleaseWarnings();
  return result;
}

const char *const *GciGetTestCaseList() {
  // Stands in for a missing list, so a caller can walk the result up to its null without testing
  // the pointer first.
  static const char *const None[] = {nullptr};
  return suite->IcTestCaseList ? suite->IcTestCaseList : None;
}

const char *const *GciGetTestCaseGroupList() {
  static const char *const None[] = {nullptr};
  return suite->IcTestGroupList ? suite->IcTestGroupList : None;
}

VcValue *GciGetValue(const char *name) {
  if (!name) return nullptr;
  auto it = byName.find(name);
  if (it == byName.end()) return nullptr;
  const IcSymTabEntry &e = table()[it->second.front()];
  // The Val of these three kinds is a selection expression (see selected), so it is not given out
  // as a value. Only the first entry of the name is considered.
  if (!e.Val || kindIs(e, {GcTestCaseD, GcTestStepD, GcTestGroupD})) return nullptr;
  return *e.Val;
}

// Appends the value to the queue of a PCO or CP, so events stay in the order in which they were
// delivered. The queue keeps the pointer it is given, so the value has to live until its event has
// been dealt with.
int GciReceive(int32_t descriptor, VcValue *value) {
  VcPCOQueue *pco = IcGetPCO(descriptor);
  if (!pco) {
    std::fprintf(stderr, "GciReceive: Illegal PCO Descriptor %d, operation is ignored.\n",
                 descriptor);
    return GciNotOk;
  }
  auto *entry = static_cast<VcPCOQueueObject *>(VcMalloc(sizeof(VcPCOQueueObject), ""));
  // The sender is whichever context is running now, so the call must be made in the sending
  // component's context.
  entry->sender = context;
  entry->First = value;
  entry->Next = nullptr;
  // tail points at the link to fill, not at an entry, so an empty queue needs no case of its own:
  // the link is then pco->Queue itself.
  VcPCOQueueObject **tail = &pco->Queue;
  while (*tail) tail = &(*tail)->Next;
  *tail = entry;
  return GciOk;
}

int GciTimeout(int32_t descriptor) {
  VcTimerType *timer = IcGetTimer(descriptor);
  if (!timer) {
    std::fprintf(stderr, "GciTimeout: Illegal timer descriptor %d. The operation is ignored.\n",
                 descriptor);
    return GciNotOk;
  }
  timer->Status = 2;
  GciLog(GciLogTimeout, timer->Name ? timer->Name : "");
  return GciOk;
}

// Runs a test step or local tree as a component, to its end, within this call. The fields of
// arguments become the tree's parameters, null meaning none, and the result is the verdict
// standing when the tree is finished or stopped.
int GciStartTestComponent(const char *tree, VcValue *arguments) {
  int i = -1;
  // Searched from the end, so the last matching entry wins, where findOfKind takes the first: with
  // matches at 4 and 9 this picks 9. A null tree matches nothing and is reported below.
  for (int k = entryCount - 1; k >= 0; --k) {
    const IcSymTabEntry &e = table()[k];
    if (tree && std::strcmp(e.Name, tree) == 0 && kindIs(e, {GcTestStepD, GcLocalTreeD})) {
      i = k;
      break;
    }
  }
  if (i < 0) {
    std::fprintf(stderr, "No such test component as %s!\n", tree ? tree : "");
    return GciFail;
  }
  const IcSymTabEntry &e = table()[i];
  GciLog(GciLogStartTC, tree);
  IcECB ecb{0};
  int n = arguments ? GciSeqSize(arguments) : 0;
  // The limit is the size of args below; the two have to change together.
  if (n > 8) {
    std::fprintf(stderr, "gci:%d: Sorry, too many parameters to PTC.\n", 1508);
    return GciFail;
  }
  VcValue *args[8] = {};
  // Fields are numbered from 1 and args from 0: field 1 goes to args[0], and with three arguments
  // field 3 goes to args[2].
  for (int k = 0; k < n; ++k) args[k] = GciGetField(arguments, k + 1);
  do {
    // The result is ignored, since the tree may not be finished yet. The same ecb is passed on
    // every round, so what the tree keeps in it carries over to the next call.
    callTree(e, args, n, &ecb);
    // A status of -2 asks for another round, which needs a new snapshot first. When IcSnapshot
    // returns 0 the status becomes IcEcbStopped, and that ends the loop.
    if (ecb.status == -2 && !IcSnapshot()) ecb.status = IcEcbStopped;
  } while (ecb.status == -2);
  GciLog(GciLogStopTC, tree);
  return IcGetVerdict();
}

int GciDone(int32_t descriptor) {
  // A descriptor that is no PTC's changes no record, yet IcSetAllReady is still called and the
  // result is still GciOk.
  if (VcPTCType *ptc = IcGetPTC(descriptor)) ptc->Status = 4;
  IcSetAllReady();
  return GciOk;
}

int GciSetVerdict(int verdict) {
  IcSetVerdict(verdict);
  return GciOk;
}

// Counts the PCOs that have a Type; the CPs, whose records follow in the same vector, are left
// out. The result bounds the index that GciGetPCO takes.
int GciGetNoOfPCOs() {
  int n = 0;
  for (int32_t i = 0; i < suite->IcNoOfPCOs; ++i)
    if (pcoRecords[static_cast<size_t>(i)].Type) ++n;
  return n;
}

// The index runs over the PCOs with a Type only. If the second of three has none, index 1 passes
// over it and gives GcFirstPCOD + 2, so an index is not an offset from the first descriptor.
int32_t GciGetPCO(int index) {
  if (index >= 0) {
    int seen = 0;
    for (int32_t i = 0; i < suite->IcNoOfPCOs; ++i) {
      if (!pcoRecords[static_cast<size_t>(i)].Type) continue;
      if (seen++ == index) return suite->GcFirstPCOD + i;
    }
  }
  std::fputs("GciGetPCO: Index out of borders!\n", stderr);
  return -1;
}

// The reverse of GciGetPCO for PCOs with a Type: it counts those standing before the descriptor.
// In the example there, GcFirstPCOD + 2 gives 1. A CP's descriptor is refused, though IcGetPCO
// accepts it.
int GciGetPCOIndex(int32_t descriptor) {
  if (descriptor < suite->GcFirstPCOD || descriptor >= suite->GcFirstPCOD + suite->IcNoOfPCOs) {
    std::fputs("GciGetPCOIndex: Not a PCO descriptor!\n", stderr);
    return -1;
  }
  int n = 0;
  for (int32_t i = 0; i < descriptor - suite->GcFirstPCOD; ++i)
    if (pcoRecords[static_cast<size_t>(i)].Type) ++n;
  return n;
}

const char *GciGetPCOName(int32_t descriptor) {
  VcPCOQueue *pco = IcGetPCO(descriptor);
  return pco ? pco->Name : nullptr;
}

int GciGetNoOfTimers() { return suite->IcNoOfTimers; }

// Timers are numbered without gaps, so index and descriptor differ by GcFirstTimerD alone, unlike
// the PCOs.
int32_t GciGetTimer(int index) {
  if (index < 0 || index >= suite->IcNoOfTimers) {
    std::fputs("GciGetTimer: Index out of borders!\n", stderr);
    return -1;
  }
  return suite->GcFirstTimerD + index;
}

int GciGetTimerIndex(int32_t descriptor) {
  if (!isTimer(descriptor)) {
    std::fputs("GciGetTimerIndex: Not a timer descriptor!\n", stderr);
    return -1;
  }
  return descriptor - suite->GcFirstTimerD;
}

const char *GciGetTimerName(int32_t descriptor) {
  VcTimerType *timer = IcGetTimer(descriptor);
  return timer ? timer->Name : nullptr;
}

int GciGetNoOfComponents(GciConf configuration) {
  // A configuration is an array of component pointers closed by a null one; a null configuration
  // counts as empty.
  int n = 0;
  while (configuration && configuration[n]) ++n;
  return n;
}

const IcComponent *GciGetComponent(GciConf configuration, int index) {
  if (index < 0 || index >= GciGetNoOfComponents(configuration)) {
    std::fputs("GciGetComponent: Incorrect component index!\n", stderr);
    return nullptr;
  }
  return configuration[index];
}

const char *GciGetComponentName(const IcComponent *c) {
  if (!c) {
    std::fputs("GciGetComponentName: NULL component received!\n", stderr);
    return nullptr;
  }
  return c->Name;
}

int32_t GciGetComponentDescriptor(const IcComponent *c) {
  if (!c) {
    std::fputs("GciGetComponentdescriptor: NULL component received!\n", stderr);
    return 0;
  }
  return c->Id;
}

const char *const *GciGetComponentPCOs(const IcComponent *c) {
  if (!c) {
    std::fputs("GciGetComponentPCOs: NULL component received!\n", stderr);
    return nullptr;
  }
  return c->UsedPCOs;
}

const char *const *GciGetComponentCPs(const IcComponent *c) {
  if (!c) {
    std::fputs("GciGetComponentCPs: NULL component received!\n", stderr);
    return nullptr;
  }
  return c->UsedCPs;
}

// The result is 0 when the component's name leads to a GcMTCD entry, 1 for an entry of another
// kind and -1 when the table lacks the name. A null component gives 0 as well, with a message.
int GciGetComponentType(const IcComponent *c) {
  if (!c) {
    std::fputs("GciGetComponentType: NULL component received!\n", stderr);
    return 0;
  }
  int i = IcSymTabFind(c->Name);
  if (i < 0) return -1;
  return table()[i].Type == GcMTCD ? 0 : 1;
}

int GciGetType(VcValue *value) {
  if (!VcGetType(value)) {
    std::fputs("GciGetType : Type for value is NULL!\n", stderr);
    return -1;
  }
  return VcGetName(VcGetType(value));
}

VcValue *GciSetType(int descriptor, VcValue *value) {
  VcType *type = VcTag2Type(descriptor);
  // A suite type is reached through its name. An unknown descriptor has a null name, which
  // IcSymTabFind answers with -1, so type stays null and the value is left as it was.
  if (!type) type = IcSymTabStr2Type(IcSymTabTag2Str(descriptor));
  if (!type) {
    std::fprintf(stderr, "GciSetType: Type %d not found! Returning NULL.\n", descriptor);
    return nullptr;
  }
  return VcSetType(type, value);
}

const char *GciGetTypeNameString(int descriptor) {
  const char *name = IcSymTabTag2Str(descriptor);
  return name ? name : "<Unknown Type>";
}

// Base types come before the suite's names. The table is searched by name alone, so an entry that
// is not a type also yields its descriptor. An unknown name gives -1.
int GciGetTypeDescriptor(const char *name) {
  if (VcType *base = VcStr2Type(name)) return VcGetName(base);
  int i = IcSymTabFind(name);
  return i < 0 ? -1 : i + IcSymTabOffset;
}

VcValue *GciTagType(int class_, int tag, int implicit, VcValue *value) {
  // A value without a type has nothing to tag and is returned unchanged.
  if (VcGetType(value)) VcTagType(class_, tag, implicit, value->type);
  return value;
}

namespace {
// Depth 0 is the value's own type, 1 its parent and so on. Going past the topmost type gives null,
// which the three queries below report as -1.
VcType *ancestor(VcValue *value, int depth) {
  VcType *t = VcGetType(value);
  for (int i = 0; t && i < depth; ++i) t = t->parent;
  return t;
}
} // namespace

int GciGetTag(VcValue *value, int depth) {
  VcType *t = ancestor(value, depth);
  return t ? VcGetTag(t) : -1;
}
int GciGetClass(VcValue *value, int depth) {
  VcType *t = ancestor(value, depth);
  return t ? VcGetClass(t) : -1;
}
int GciGetImplicit(VcValue *value, int depth) {
  VcType *t = ancestor(value, depth);
  return t ? VcGetImplicit(t) : -1;
}

// ---------------------------------------------------------------------------------------------
// Value wrappers.

VcValue *GciMkINTEGER(long v) { return VcMkINTEGER(v); }
long GciGetINTEGER(VcValue *v) { return VcGetINTEGER(v); }
VcValue *GciMkBOOLEAN(long v) { return VcMkBOOLEAN(v); }
long GciGetBOOLEAN(VcValue *v) { return VcGetBOOLEAN(v); }
VcValue *GciMkREAL(long m, long b, long e) { return VcMkREAL(m, b, e); }
VcReal *GciGetREAL(VcValue *v) { return VcGetREAL(v); }
VcValue *GciMkBIT_STRING(const char *t) { return VcMkBIT_STRING(t); }
const char *GciGetBIT_STRING(VcValue *v) { return VcGetBIT_STRING(v); }
VcValue *GciMkHEXSTRING(const char *t) { return VcMkHEXSTRING(t); }
const char *GciGetHEXSTRING(VcValue *v) { return VcGetHEXSTRING(v); }
VcValue *GciMkOCTET_STRING(const char *t) { return VcMkOCTET_STRING(t); }
const char *GciGetOCTET_STRING(VcValue *v) { return VcGetOCTET_STRING(v); }

namespace {
// All these string kinds are made as a CSTRING and differ only in the type set afterwards, which
// is why their getters below all read through VcGetCSTRING.
VcValue *characterString(const char *text, VcType *type) {
  return VcSetType(type, VcMkCSTRING(text));
}
} // namespace

VcValue *GciMkNumericString(const char *t) { return characterString(t, VcNumericString); }
VcValue *GciMkPrintableString(const char *t) { return characterString(t, VcPrintableString); }
VcValue *GciMkTeletexString(const char *t) { return characterString(t, VcTeletexString); }
VcValue *GciMkVideotexString(const char *t) { return characterString(t, VcVideotexString); }
VcValue *GciMkVisibleString(const char *t) { return characterString(t, VcVisibleString); }
VcValue *GciMkIA5String(const char *t) { return characterString(t, VcIA5String); }
VcValue *GciMkT61String(const char *t) { return characterString(t, VcT61String); }
VcValue *GciMkISO646String(const char *t) { return characterString(t, VcISO646String); }
VcValue *GciMkGraphicString(const char *t) { return characterString(t, VcGraphicString); }
VcValue *GciMkGeneralString(const char *t) { return characterString(t, VcGeneralString); }
const char *GciGetNumericString(VcValue *v) { return VcGetCSTRING(v); }
const char *GciGetPrintableString(VcValue *v) { return VcGetCSTRING(v); }
const char *GciGetTeletexString(VcValue *v) { return VcGetCSTRING(v); }
const char *GciGetVideotexString(VcValue *v) { return VcGetCSTRING(v); }
const char *GciGetVisibleString(VcValue *v) { return VcGetCSTRING(v); }
const char *GciGetIA5String(VcValue *v) { return VcGetCSTRING(v); }
const char *GciGetT61String(VcValue *v) { return VcGetCSTRING(v); }
const char *GciGetISO646String(VcValue *v) { return VcGetCSTRING(v); }
const char *GciGetGraphicString(VcValue *v) { return VcGetCSTRING(v); }
const char *GciGetGeneralString(VcValue *v) { return VcGetCSTRING(v); }
VcValue *GciMkGeneralizedTime(const char *t) { return VcMkGeneralizedTime(t); }
const char *GciGetGeneralizedTime(VcValue *v) { return VcGetCSTRING(v); }
VcValue *GciMkUTCTime(const char *t) { return VcMkUTCTime(t); }
const char *GciGetUTCTime(VcValue *v) { return VcGetCSTRING(v); }
VcValue *GciMkENUMERATED(long v) { return VcMkENUMERATED(v); }
long GciGetENUMERATED(VcValue *v) { return VcGetINTEGER(v); }
// The Gci calls name the container or the alternative first and the Vc calls the value first, so
// the arguments change places here and in GciSetField, GciGetField and GciAddElem.
VcValue *GciMkCHOICE(const char *name, VcValue *v) { return VcMkCHOICE(v, name); }
VcValue *GciGetCHOICE(VcValue *v) { return VcGetCHOICE(v); }
const char *GciGetCHOICEName(VcValue *v) { return VcGetCHOICEName(v); }
VcValue *GciMkOBJECT_IDENTIFIER(const char *t) { return VcMkOBJECT_IDENTIFIER(t); }
const char *GciGetOBJECT_IDENTIFIER(VcValue *v) { return VcGetOBJECT_IDENTIFIER(v); }
VcValue *GciMkObjectDescriptor(const char *t) { return VcMkObjectDescriptor(t); }
const char *GciGetObjectDescriptor(VcValue *v) { return VcGetObjectDescriptor(v); }
VcValue *GciMkNULL() { return VcMkNULL(); }
long GciGetNULL(VcValue *v) { return VcGetINTEGER(v); }
VcValue *GciMkANY(VcValue *v) { return VcMkANY(v); }
VcValue *GciGetANY(VcValue *v) { return VcGetANY(v); }
VcValue *GciMkR_TYPE(long v) { return VcMkR_TYPE(v); }
long GciGetR_TYPE(VcValue *v) { return VcGetINTEGER(v); }
VcValue *GciMkPDU(VcValue *v) { return VcMkPDU(v); }
VcValue *GciGetPDU(VcValue *v) { return VcGetPDU(v); }
VcValue *GciMkSEQUENCE(int n) { return VcMkSEQUENCE(n); }
VcValue *GciSetField(VcValue *sequence, int index, VcValue *field) {
  return VcSetField(field, index, sequence);
}
VcValue *GciGetField(VcValue *sequence, int index) { return VcGetField(index, sequence); }
int GciSeqSize(VcValue *sequence) { return VcSeqSize(sequence); }
VcValue *GciMkSEQUENCEOF() { return VcMkSEQUENCE_OF(VcUndefined); }
VcValue *GciAddElem(VcValue *list, VcValue *element) { return VcAddElemZ(element, list); }
// List elements are counted from 0 here but from 1 in VcGetField, so index 0 reads position 1.
// GciGetField passes its index on as it is and therefore counts from 1.
VcValue *GciGetElem(VcValue *list, int index) { return VcGetField(index + 1, list); }
int GciSeqOfSize(VcValue *list) { return VcSeqOfSize(list); }
