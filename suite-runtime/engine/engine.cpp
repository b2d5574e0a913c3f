// Installing a suite, the lookups the suite's own code uses, the handles of trace texts and the
// table of runtime calls.
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "suite-runtime/adaptor.h"
#include "suite-runtime/engine/internal.h"

namespace engine {

namespace detail {

namespace {
// Every suite installed stays for the life of the program: the runtime points into it to the
// very end, also into one that a later install replaced.
std::vector<Installed *> &installs() {
  static auto *all = new std::vector<Installed *>{new Installed};
  return *all;
}
} // namespace

Installed &State() { return *installs().back(); }

} // namespace detail

namespace {

const Runtime RealCalls{
    NFAdStep,           AdStep,         NFIcLog,      IcFileLog,  IcSend,   IcReceive,
    IcGetReceiveObject, IcRemoveObject, IcOtherwise,  IcTimeout,  IcDone,   IcStartTimer,
    IcCancelTimer,      IcSetVerdict,   IcGetVerdict, IcSnapshot, IcCreate, IcSetEcbStatus,
    IcInitTimers};

Runtime calls = RealCalls;

// The PCOs and the coordination points after them must be one run of descriptors, as the
// runtime's records are.
void checkRuns(const suitedata::Suite &d, std::vector<std::string> &errors) {
  const suitedata::Declarations &decls = d.decls;
  int32_t next = decls.pcos.empty() ? -1 : d.descriptor(decls.pcos.front().name);
  for (const suitedata::Pco &p : decls.pcos)
    if (d.descriptor(p.name) != next++)
      errors.push_back("the PCOs are not declared one after the other");
  for (const suitedata::Pco &c : decls.cps)
    if (d.descriptor(c.name) != next++)
      errors.push_back("the coordination points do not follow the PCOs");
}

} // namespace

Runtime &Calls() { return calls; }
void RestoreCalls() { calls = RealCalls; }

bool Install(const Program &program, std::vector<std::string> &errors) {
  suitedata::LoadResult loaded = suitedata::load(program.data);
  if (!loaded.ok()) {
    for (const suitedata::Diagnostic &d : loaded.errors) errors.push_back(d.text());
    return false;
  }
  if (detail::State().data) detail::installs().push_back(new detail::Installed);
  detail::Installed &s = detail::State();
  s.data = std::move(loaded.suite);
  s.program = program;
  size_t before = errors.size();
  checkRuns(*s.data, errors);
  detail::MakeTypeCells(s);
  detail::MakeDeclarationCells(s);
  detail::Compile(s, errors);
  if (errors.size() != before) {
    // The suite installed before, if any, stays the one in use.
    if (detail::installs().size() > 1) {
      delete detail::installs().back();
      detail::installs().pop_back();
    }
    return false;
  }
  detail::MakeSymbolTable(s);
  IcUseSuite(&s.suite);
  return true;
}

int Main(const Program &program, const char *name) {
  std::vector<std::string> errors;
  if (!Install(program, errors)) {
    for (const std::string &e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::fprintf(stderr, "%s: %zu faults in the suite's data; the suite does not start\n", name,
                 errors.size());
    return 1;
  }
  return SimMain();
}

const suitedata::Suite &Data() { return *detail::State().data; }

VcValue *Build(const char *constraint, std::initializer_list<VcValue *> args) {
  detail::Installed &s = detail::State();
  auto it = s.builderOf.find(constraint ? constraint : "");
  if (it == s.builderOf.end() || it->second->params != args.size()) {
    ui_error((std::string("No constraint ") + (constraint ? constraint : "") + " with " +
              std::to_string(args.size()) + " parameters")
                 .c_str());
    return nullptr;
  }
  VcValue *a[detail::MaxParams] = {};
  size_t k = 0;
  for (VcValue *v : args) a[k++] = v;
  return detail::BuildWith(*it->second, a);
}

VcValue *Value(const char *name) {
  detail::Installed &s = detail::State();
  auto it = s.cellOf.find(name ? name : "");
  return it == s.cellOf.end() ? nullptr : *it->second;
}

VcType *Type(const char *name) {
  detail::Installed &s = detail::State();
  if (!s.data) return nullptr;
  VcType **cell = detail::TypeCell(s, name ? name : "");
  return cell ? *cell : nullptr;
}

int32_t Descriptor(const char *name) {
  detail::Installed &s = detail::State();
  return s.data ? s.data->descriptor(name ? name : "") : -1;
}

int Handle(const void *value) {
  // Only the holder of the run token calls this, so the table needs no lock.
  static std::unordered_map<const void *, int> handles;
  auto [it, added] = handles.emplace(value, static_cast<int>(handles.size()) + 1);
  return it->second;
}

} // namespace engine
