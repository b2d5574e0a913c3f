// The suite's declarations made from its loaded data: the value cells of its parameters,
// selections, constants and test-case variables, the records of its PCOs, coordination points
// and timers, its test-component configurations, and its symbol table with the counts and
// descriptor bases the runtime reads.
#include <cstring>

#include "suite-runtime/adaptor.h"
#include "suite-runtime/engine/internal.h"

namespace engine::detail {

namespace {

using suitedata::Expr;

// A literal of the notation as a value, typed with the cell of its type (if any).
VcValue *literal(const Expr &e, VcType **type) {
  // Makes the value in whatever allocation mode is set, so a caller that wants to keep it must
  // choose the mode first. An expression that is no literal gives null.
  VcValue *v = nullptr;
  switch (e.kind) {
    case Expr::Kind::Bits:
      v = VcMkBIT_STRING(e.text.c_str());
      break;
    case Expr::Kind::Octets:
      v = VcMkOCTET_STRING(e.text.c_str());
      break;
    case Expr::Kind::Chars:
      v = VcMkCSTRING(e.text.c_str());
      break;
    case Expr::Kind::Integer:
      v = VcMkINTEGER(std::strtol(e.text.c_str(), nullptr, 10));
      break;
    case Expr::Kind::Boolean:
      v = VcMkBOOLEAN(e.text == "TRUE" ? 1 : 0);
      break;
    default:
      return nullptr;
  }
  return type ? VcSetType(*type, v) : v;
}

// A selection's expression over parameters, evaluated once.
bool selected(Installed &s, const Expr &e) {
  switch (e.kind) {
    case Expr::Kind::Name: {
      auto it = s.cellOf.find(e.text);
      // A name counts as false when it is unknown or its cell is still empty. The cells of
      // parameters and constants must therefore be filled before selections are evaluated, as
      // InitDecls does.
      return it != s.cellOf.end() && *it->second && VcGetBOOLEAN(*it->second);
    }
    case Expr::Kind::Boolean:
      return e.text == "TRUE";
    case Expr::Kind::Not:
      return !selected(s, e.items[0]);
    case Expr::Kind::And:
      return selected(s, e.items[0]) && selected(s, e.items[1]);
    case Expr::Kind::Or:
      return selected(s, e.items[0]) || selected(s, e.items[1]);
    // Comparisons and all other forms count as not selected.
    default:
      return false;
  }
}

// Gives the address of the cell, or null for a name that has none. Callers going through the
// declared parameters, constants, variables and selections use the result unchecked, because
// MakeDeclarationCells has made a cell for each.
VcValue **cellNamed(Installed &s, const std::string &name) {
  auto it = s.cellOf.find(name);
  return it == s.cellOf.end() ? nullptr : it->second;
}

int32_t descriptorOf(Installed &s, const std::string &name) { return s.data->descriptor(name); }

const char *const *nameList(Installed &s, const std::vector<std::string> &names) {
  // The array lives in s.nameLists and its entries point into the given strings, so both must
  // outlast the table that uses them. The pointer is taken after the last element is added, since
  // growing the vector would move it.
  std::vector<const char *> &list = s.nameLists.emplace_back();
  for (const std::string &n : names) list.push_back(n.c_str());
  list.push_back(nullptr);
  return list.data();
}

// The one function behind every tree in the symbol table; BehavData tells which tree to run.
// Without a tree it returns the current verdict unchanged.
int behaviour(const IcSymTabEntry &e, VcValue *const *args, int n, IcECB *ecb) {
  const auto *tree = static_cast<const TreeCode *>(e.BehavData);
  if (!tree) return IcGetVerdict();
  VcValue *params[MaxParams] = {};
  // Only the tree's own parameters come from outside, placed behind the owner's. With three
  // visible parameters, two of them the owner's, args[0] goes to params[2] and the first two stay
  // null. The Compiler reports trees with more than MaxParams parameters, which this array could
  // not hold.
  size_t own = tree->visibleParams - tree->ownerParams;
  for (size_t i = 0; i < own && static_cast<int>(i) < n; ++i)
    params[tree->ownerParams + i] = args[i];
  return Run(*tree, params, ecb);
}

int32_t kindOf(const suitedata::Symbol &sym, const suitedata::Suite &d) {
  using K = suitedata::SymbolKind;
  switch (sym.kind) {
    case K::Type: {
      const suitedata::TypeDesc *t = d.type(sym.name);
      // A type symbol without a description is treated like a plain ASN.1 type.
      switch (t ? t->category : suitedata::TypeCategory::Asn1) {
        case suitedata::TypeCategory::Asn1:
          return GcASN1_TypeDefD;
        case suitedata::TypeCategory::TtcnAsp:
          return GcTTCN_ASP_TypeDefD;
        case suitedata::TypeCategory::TtcnPdu:
          return GcTTCN_PDU_TypeDefD;
        case suitedata::TypeCategory::Asn1Pdu:
          return GcASN1_PDU_TypeDefD;
        case suitedata::TypeCategory::TtcnCm:
          return GcTTCN_CM_TypeDefD;
      }
      return GcASN1_TypeDefD;
    }
    case K::Operation:
      // An operation may carry a kind code of its own; zero means that it has none and gets the
      // general one.
      return sym.code ? sym.code : GcTS_OpDefD;
    case K::Parameter:
      return GcTS_ParDclD;
    case K::Selection:
      return GcSelectExprDefD;
    case K::Constant:
      return GcTS_ConstDclD;
    case K::Variable:
      return GcTC_VarDclD;
    case K::PcoType:
      return 379; // the PCO type's kind: no kind constant carries it
    case K::Pco:
      return GcPCO_DclD;
    case K::Cp:
      return GcCP_DclD;
    case K::Timer:
      return GcTimerDclD;
    case K::MainComponent:
      return GcMTCD;
    case K::ParallelComponent:
      return GcPTCD;
    case K::Config:
      return GcTCompConfigDclD;
    case K::TypeConstraint:
      return GcASN1_TypeConstraintD;
    case K::TtcnPduConstraint:
      return GcTTCN_PDU_ConstraintD;
    case K::Asn1PduConstraint:
      return GcASN1_PDU_ConstraintD;
    case K::CmConstraint:
      return GcTTCN_CM_ConstraintD;
    case K::TestCase:
      return GcTestCaseD;
    case K::Step:
      return GcTestStepD;
    case K::Default:
      return GcDefaultCaseD;
    case K::LocalTree:
      return GcLocalTreeD;
    case K::Group:
      return GcTestGroupD;
  }
  return 0;
}

} // namespace

void MakeDeclarationCells(Installed &s) {
  const suitedata::Declarations &d = s.data->decls;
  // The cells start empty and InitDecls fills them later. Compiled nodes and the symbol table keep
  // their addresses, so s.cells must not move its elements, and this has to run before names are
  // resolved.
  auto add = [&](const std::string &name) { s.cellOf[name] = &s.cells.emplace_back(nullptr); };
  for (const auto &p : d.parameters) add(p.name);
  for (const auto &x : d.selections) add(x.name);
  for (const auto &c : d.constants) add(c.name);
  for (const auto &v : d.variables) add(v.name);
}

// Builds the table and lists the runtime reads, all as plain pointers into Installed and the suite
// data, which must stay in place from then on. Trees are found through s.treeOf, so it has to run
// after Compile. The configurations come first because the test-case entries point to them.
void MakeSymbolTable(Installed &s) {
  const suitedata::Suite &d = *s.data;
  const suitedata::Declarations &decls = d.decls;

  for (const suitedata::Config &c : decls.configs) {
    std::vector<IcComponent> &records = s.componentRecords.emplace_back();
    for (const suitedata::ConfigEntry &e : c.entries)
      records.push_back({e.component.c_str(), descriptorOf(s, e.component), nameList(s, e.pcos),
                         nameList(s, e.cps)});
    std::vector<const IcComponent *> &list = s.configurations.emplace_back();
    // Done in a loop of its own, after all records are added: adding one may move the others and
    // would spoil addresses taken earlier.
    for (const IcComponent &r : records) list.push_back(&r);
    list.push_back(nullptr);
    s.configOf[c.name] = list.data();
  }

  s.table.clear();
  // One entry for each symbol, in the order of the suite, so that an entry's place matches its
  // descriptor less the first one.
  for (const suitedata::Symbol &sym : d.symbols) {
    IcSymTabEntry e{};
    e.Name = sym.name.c_str();
    e.Type = kindOf(sym, d);
    using K = suitedata::SymbolKind;
    switch (sym.kind) {
      case K::Type:
        e.TypeRef = TypeCell(s, sym.name);
        break;
      case K::Parameter:
      case K::Selection:
      case K::Constant:
      case K::Variable:
        // The entry refers to the cell, so it shows whatever value the cell holds at the time of
        // reading, although no value is there yet.
        e.Val = cellNamed(s, sym.name);
        break;
      case K::TestCase: {
        const suitedata::CaseEntry *c = d.testCase(sym.name);
        // A test case or group points to the cell of its selection; without one Val stays null.
        if (c && !c->selection.empty()) e.Val = cellNamed(s, c->selection);
        if (c && !c->config.empty()) e.config = s.configOf[c->config];
        // A test case gets its behaviour in the same way as a step or local tree. Defaults are not
        // among these and get none.
        [[fallthrough]];
      }
      case K::Step:
      case K::LocalTree: {
        auto it = s.treeOf.find(sym.name);
        if (it != s.treeOf.end()) {
          e.Behav = behaviour;
          e.BehavData = it->second;
        }
        break;
      }
      case K::Group: {
        const suitedata::Group *g = d.group(sym.name);
        if (g) {
          e.tgList = nameList(s, g->members);
          if (!g->guard.empty()) e.Val = cellNamed(s, g->guard);
        }
        break;
      }
      default:
        break;
    }
    s.table.push_back(e);
  }
  // The table ends with an entry of zeros, as the name lists below end with a null pointer.
  s.table.push_back(IcSymTabEntry{});

  s.caseNames.clear();
  for (const suitedata::CaseEntry &c : decls.cases) s.caseNames.push_back(c.name.c_str());
  s.caseNames.push_back(nullptr);
  s.groupNames.clear();
  for (const suitedata::Group &g : decls.groups) s.groupNames.push_back(g.name.c_str());
  s.groupNames.push_back(nullptr);

  IcSuite &suite = s.suite;
  // The addresses handed over here are taken only after the last element has been added to each
  // vector.
  suite.IcSymTab = s.table.data();
  // The runtime gets each group of symbols as a first descriptor and a count, so symbols of one
  // kind must stand together in the suite. Without PCOs the base is -1.
  suite.GcFirstPCOD = decls.pcos.empty() ? -1 : descriptorOf(s, decls.pcos.front().name);
  suite.IcNoOfPCOs = static_cast<int32_t>(decls.pcos.size());
  suite.IcNoOfCPs = static_cast<int32_t>(decls.cps.size());
  suite.GcFirstTimerD = decls.timers.empty() ? -1 : descriptorOf(s, decls.timers.front().name);
  suite.IcNoOfTimers = static_cast<int32_t>(decls.timers.size());
  // Without components the base is the first descriptor after the timers.
  suite.GcFirstPTCD = decls.components.empty() ? suite.GcFirstTimerD + suite.IcNoOfTimers
                                               : descriptorOf(s, decls.components.front().name);
  suite.IcNoOfPTCs = static_cast<int32_t>(decls.components.size());
  suite.IcTestCaseList = s.caseNames.data();
  suite.IcTestGroupList = s.groupNames.data();
  suite.IcInitTypes = InitTypes;
  suite.IcInitDecls = InitDecls;
  suite.IcNoOfBitTextPCOs = s.program.bitTextPCOs;
  suite.IcOperatorPCO = s.program.operatorPCO ? descriptorOf(s, s.program.operatorPCO) : -1;
  suite.IcSendLogLimit = s.program.sendLogLimit;
}

int InitDecls() {
  Installed &s = State();
  const suitedata::Declarations &d = s.data->decls;
  // What is made from here on must outlive single test cases, so it goes into permanent memory.
  // Both ways out switch back to temporary allocation.
  VcSetPermAlloc();
  for (const auto &p : d.parameters) {
    VcValue **cell = cellNamed(s, p.name);
    *cell = IcReadTSPar(("Gc" + p.name).c_str(), p.reference.c_str());
    VcType **type = TypeCell(s, p.type);
    // A parameter without a value, or with one of another type than the declared one, stops the
    // declarations: the reader has noted the fault, on which the program stops.
    if (*cell && type && VcGetType(*cell) != *type)
      SimParameterTypeFault(p.name.c_str(), p.type.c_str());
    // Also stops on a fault noted earlier by the reader, even if this parameter has a value. The
    // declarations after it are then not made, and the result is 0.
    if (!*cell || !SimParameterFault().empty()) {
      VcSetTempAlloc();
      return 0;
    }
  }
  for (const auto &c : d.constants) {
    VcType **type = TypeCell(s, c.type);
    // The cell gets a copy and the literal is released. The type is then set on the copy itself,
    // as that is the value that stays.
    VcValue *made = literal(c.value, type);
    VcValue **cell = cellNamed(s, c.name);
    *cell = VcCopy(made);
    VcRmValue(made);
    if (type) VcSetType(*type, *cell);
  }
  IcInitTC_VarDclList();
  // Evaluated after parameters and constants, whose cells selected() reads. A selection sees only
  // those earlier in the list; the cell of a later one is still empty and counts as false.
  for (const auto &x : d.selections) {
    VcValue **cell = cellNamed(s, x.name);
    if (!x.parameter.empty()) {
      VcValue **parameter = cellNamed(s, x.parameter);
      *cell = parameter ? *parameter : nullptr;
    } else {
      *cell = VcMkBOOLEAN(selected(s, x.value) ? 1 : 0);
    }
  }
  for (const auto &p : d.pcos) {
    int32_t desc = descriptorOf(s, p.name);
    IcSetPCOName(desc, p.name.c_str());
    IcSetPCOType(desc, p.type.c_str());
    IcSetPCORole(desc, static_cast<char>(p.role));
  }
  // Coordination points get only a name, as no type or role is set for them.
  for (const auto &c : d.cps) IcSetPCOName(descriptorOf(s, c.name), c.name.c_str());
  for (const auto &t : d.timers) {
    int32_t desc = descriptorOf(s, t.name);
    IcSetTimerName(desc, t.name.c_str());
    VcValue *duration = nullptr;
    // A timer declared without a duration gets -1. Otherwise the text names a cell, whose value is
    // copied so that the timer has one of its own.
    if (t.duration.empty()) {
      duration = VcMkINTEGER(-1);
    } else {
      VcValue **parameter = cellNamed(s, t.duration);
      duration = VcCopy(parameter ? *parameter : nullptr);
    }
    // Kept in `s` as well, so that the values handed to the runtime can still be reached from
    // here.
    s.timerDurations.push_back(duration);
    IcSetTimerDuration(desc, duration);
    IcSetTimerUnit(desc, t.unit == suitedata::Timer::Unit::Seconds ? 0 : -3);
  }
  VcSetTempAlloc();
  return 1;
}

} // namespace engine::detail

// Gives the test-case variables their starting values, first from InitDecls and again whenever it
// is called later. An empty cell gets the variable's first value, a `fresh` variable a newly made
// start value, and any other has the start value assigned to the value it already holds. Without a
// loaded suite there is nothing to do, and that counts as success.
int IcInitTC_VarDclList() {
  using namespace engine::detail;
  Installed &s = State();
  if (!s.data) return 1;
  for (const suitedata::Variable &v : s.data->decls.variables) {
    VcValue **cell = cellNamed(s, v.name);
    VcType **type = TypeCell(s, v.type);
    if (!*cell) {
      // The caller's allocation mode is noted and put back afterwards, because this may be called
      // in the middle of temporary allocation while the value has to be permanent.
      int mode = VcGetAlloc();
      VcSetPermAlloc();
      VcValue *made = literal(v.first, type);
      *cell = VcCopy(made);
      VcRmValue(made);
      VcSetMalloc(mode);
    } else if (v.fresh) {
      int mode = VcGetAlloc();
      VcSetPermAlloc();
      VcValue *replaced = *cell;
      VcValue *made = literal(v.start, type);
      *cell = made;
      // The value replaced and the one made at the previous start are nobody's now (what a test
      // case built from them went with its frames), unless the running component's context holds
      // them: a switch back to that context puts its values into the cells again.
      VcValue *&previous = s.freshValues[v.name];
      // If the variable was not changed since the last start, both pointers are the same value,
      // and the null keeps it from being released twice. If it was changed, the two differ and
      // both are looked at. At the first fresh start there is no previous value.
      for (VcValue *old : {replaced, previous == replaced ? nullptr : previous})
        if (old && !VcContextHolds(old)) VcRmValue(old);
      previous = made;
      VcSetMalloc(mode);
    } else {
      // The value object in the cell is kept and assigned to in static memory, so no permanent
      // allocation is switched on here.
      VcAssign(*cell, VcCopy(literal(v.start, type)), VcStaticMemory, ("Gc" + v.name).c_str());
    }
    if (type) VcSetType(*type, *cell);
    // The program's hook is optional. It runs for each variable at every start, after value and
    // type are set, so it sees the finished state.
    if (s.program.afterVariableInit) s.program.afterVariableInit(v.name.c_str(), *cell);
  }
  return 1;
}
