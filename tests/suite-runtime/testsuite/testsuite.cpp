// The test suite's data: its symbol table, types, declarations and the PDU builders.
#include "tests/suite-runtime/testsuite/testsuite.h"

#include <cstring>
#include <string>
#include <vector>

#include "tests/suite-runtime/testsuite/trees.h"

namespace {

// Picks the built-in type that initTypes makes the parent of a row's type. Choice is what its
// conditional falls through to, so a new enumerator needs its own branch there.
enum class Base { Bit, Octet, Seq, Set, Choice };
// One type of the suite. The restriction decides which later fields count: VcResSize reads only a,
// VcResSizeRange reads a and b as lowest and highest size, VcResSingleValues reads only single,
// and 0 reads none of them.
struct TypeRow {
  const char *name;
  Base base;
  unsigned restriction; // 0, VcResSize, VcResSizeRange or VcResSingleValues
  long a;
  long b;
  const char *single;
};

// A row's position is part of its meaning: initTypes numbers type i as i + IcSymTabOffset, and
// build puts the same row at index i of the symbol table. Both loops run over this array, so a row
// may be added anywhere, but that shifts the descriptors of all later symbols.
const TypeRow Types[] = {
    {"Flag", Base::Bit, VcResSize, 1, 0, nullptr},
    {"Cr_value", Base::Bit, VcResSize, 23, 0, nullptr},
    {"MessageIdentifier", Base::Bit, VcResSize, 8, 0, nullptr},
    {"MSGAI_value", Base::Bit, VcResSize, 2, 0, nullptr},
    {"MessageLength", Base::Bit, VcResSize, 16, 0, nullptr},
    {"ProtocolDiscriminator", Base::Bit, VcResSingleValues, 0, 0, "00001001"},
    {"IEIdentifier", Base::Bit, VcResSize, 8, 0, nullptr},
    {"IEAI_value", Base::Bit, VcResSize, 3, 0, nullptr},
    {"IELength", Base::Bit, VcResSize, 16, 0, nullptr},
    {"Cause_value", Base::Bit, VcResSize, 7, 0, nullptr},
    {"State_value", Base::Bit, VcResSize, 6, 0, nullptr},
    {"Er_value", Base::Bit, VcResSize, 15, 0, nullptr},
    {"FCR_value", Base::Bit, VcResSize, 24, 0, nullptr},
    {"VPAS_value", Base::Bit, VcResSize, 2, 0, nullptr},
    {"VCI_VPCI_value", Base::Bit, VcResSize, 16, 0, nullptr},
    {"AAL_contents", Base::Octet, VcResSizeRange, 0, 17, nullptr},
    {"BBC_contents", Base::Octet, VcResSizeRange, 0, 3, nullptr},
    {"LLC_contents", Base::Octet, VcResSizeRange, 0, 13, nullptr},
    {"NI_contents", Base::Octet, 0, 0, 0, nullptr},
    {"IEs_INVALID", Base::Octet, 0, 0, 0, nullptr},
    {"MessageHeader", Base::Seq, 0, 0, 0, nullptr},
    {"CallReference", Base::Seq, 0, 0, 0, nullptr},
    {"MessageType", Base::Seq, 0, 0, 0, nullptr},
    {"InformationElements", Base::Choice, 0, 0, 0, nullptr},
    {"IEHeader", Base::Seq, 0, 0, 0, nullptr},
    {"ATMAdaptionLayerParameters", Base::Seq, 0, 0, 0, nullptr},
    {"ATMTrafficDescriptor", Base::Seq, 0, 0, 0, nullptr},
    {"BroadbandBearerCapability", Base::Seq, 0, 0, 0, nullptr},
    {"BroadbandHighLayerInformation", Base::Seq, 0, 0, 0, nullptr},
    {"BroadbandLowLayerInformations", Base::Choice, 0, 0, 0, nullptr},
    {"BroadbandLowLayerInformation", Base::Seq, 0, 0, 0, nullptr},
    {"CallState", Base::Seq, 0, 0, 0, nullptr},
    {"CalledPartyNumber", Base::Seq, 0, 0, 0, nullptr},
    {"CalledPartySubaddress", Base::Seq, 0, 0, 0, nullptr},
    {"CallingPartyNumber", Base::Seq, 0, 0, 0, nullptr},
    {"CallingPartySubaddress", Base::Seq, 0, 0, 0, nullptr},
    {"Causes", Base::Seq, 0, 0, 0, nullptr},
    {"Cause", Base::Seq, 0, 0, 0, nullptr},
    {"ConnectionIdentifier", Base::Seq, 0, 0, 0, nullptr},
    {"EndToEndTransitDelay", Base::Seq, 0, 0, 0, nullptr},
    {"QualityOfServiceParameter", Base::Seq, 0, 0, 0, nullptr},
    {"RestartIndicator", Base::Seq, 0, 0, 0, nullptr},
    {"BroadbandSendingComplete", Base::Seq, 0, 0, 0, nullptr},
    {"TransitNetworkSelection", Base::Seq, 0, 0, 0, nullptr},
    {"NotificationIndicator", Base::Seq, 0, 0, 0, nullptr},
    {"OAMTrafficDescriptor", Base::Seq, 0, 0, 0, nullptr},
    {"EndPointReference", Base::Seq, 0, 0, 0, nullptr},
    {"EndPointState", Base::Seq, 0, 0, 0, nullptr},
    {"IEs_ALERTING", Base::Set, 0, 0, 0, nullptr},
    {"IEs_CALL_PROCEEDING", Base::Set, 0, 0, 0, nullptr},
    {"IEs_CONNECT", Base::Set, 0, 0, 0, nullptr},
    {"IEs_CONNECT_ACKNOWLEDGE", Base::Set, 0, 0, 0, nullptr},
    {"IEs_NOTIFY", Base::Set, 0, 0, 0, nullptr},
    {"IEs_RELEASE", Base::Set, 0, 0, 0, nullptr},
    {"IEs_RESTART", Base::Set, 0, 0, 0, nullptr},
    {"IEs_RESTART_ACKNOWLEDGE", Base::Set, 0, 0, 0, nullptr},
    {"IEs_RELEASE_COMPLETE", Base::Set, 0, 0, 0, nullptr},
    {"IEs_SETUP", Base::Set, 0, 0, 0, nullptr},
    {"IEs_STATUS", Base::Set, 0, 0, 0, nullptr},
    {"IEs_STATUS_ENQUIRY", Base::Set, 0, 0, 0, nullptr},
    {"IEs_ADD_PARTY", Base::Set, 0, 0, 0, nullptr},
    {"IEs_ADD_PARTY_ACKNOWLEDGE", Base::Set, 0, 0, 0, nullptr},
    {"IEs_PARTY_ALERTING", Base::Set, 0, 0, 0, nullptr},
    {"IEs_ADD_PARTY_REJECT", Base::Set, 0, 0, 0, nullptr},
    {"IEs_DROP_PARTY", Base::Set, 0, 0, 0, nullptr},
    {"IEs_DROP_PARTY_ACKNOWLEDGE", Base::Set, 0, 0, 0, nullptr},
    {"AAL_EST_RQ", Base::Seq, 0, 0, 0, nullptr},
    {"AAL_EST_IN", Base::Seq, 0, 0, 0, nullptr},
    {"AAL_EST_CO", Base::Seq, 0, 0, 0, nullptr},
    {"AAL_REL_RQ", Base::Seq, 0, 0, 0, nullptr},
    {"AAL_REL_IN", Base::Seq, 0, 0, 0, nullptr},
    {"AAL_REL_CO", Base::Seq, 0, 0, 0, nullptr},
    {"DISPLAY", Base::Seq, 0, 0, 0, nullptr},
    {"DSS2_PDU", Base::Seq, 0, 0, 0, nullptr},
    {"CP_M", Base::Seq, 0, 0, 0, nullptr},
};
constexpr size_t TypeCount = sizeof Types / sizeof Types[0];
// Filled by initTypes. The symbol table holds the addresses of these cells, not the types, so it
// can be built while they are still null; the other cell arrays that the table points to work the
// same way.
VcType *typeCells[TypeCount];

// Parameters, with the type named in the parameter file and their reference texts.
struct Parameter {
  // The bare symbol name. The runtime is asked for it with "Gc" in front, so PX_TWAIT is read as
  // GcPX_TWAIT.
  const char *name;
  const char *reference;
};
// The order matters for PX_VCI, which initDecls reaches by index 4 to give it its type.
const Parameter Parameters[] = {
    {"PX_TWAIT", "PIXIT 1"}, {"PX_Tb", "PIXIT 2"},  {"PX_NOTSEL", "PIXIT 3"},
    {"PX_CPN", "PIXIT 4"},   {"PX_VCI", "PIXIT 5"},
};
constexpr size_t ParameterCount = sizeof Parameters / sizeof Parameters[0];
VcValue *parameterCells[ParameterCount];

// A selection expression that is simply the value of one parameter.
struct Selection {
  const char *name;
  const char *parameter;
};
const Selection Selections[] = {{"SEL_Tb", "PX_Tb"}, {"SEL_NOT", "PX_NOTSEL"}};
// Each cell takes the parameter's own value pointer, not a copy, so SEL_Tb and PX_Tb lead to one
// value.
VcValue *selectionCells[2];

// A constant is either a typed bit string or a plain INTEGER. With a type, bits is used and
// integer ignored; without one it is the other way round.
struct Constant {
  const char *name;
  const char *type; // null: an INTEGER
  const char *bits;
  long integer;
};
// FAST_MS and SLOW_S are also looked up by name in initDecls as timer defaults, so renaming them
// here means renaming them there.
const Constant Constants[] = {
    {"Q2931", "ProtocolDiscriminator", "00001001", 0},
    {"RL", "MessageIdentifier", "01001101", 0},
    {"RC", "MessageIdentifier", "01011010", 0},
    {"AL", "MessageIdentifier", "00000001", 0},
    {"F0", "Flag", "0", 0},
    {"F1", "Flag", "1", 0},
    {"C16", "Cause_value", "0010000", 0},
    {"FAST_MS", nullptr, nullptr, 2500},
    {"SLOW_S", nullptr, nullptr, 30},
};
constexpr size_t ConstantCount = sizeof Constants / sizeof Constants[0];
VcValue *constantCells[ConstantCount];

// A null first cell also tells TsInitTestCaseVariables that the variables have not been made yet.
VcValue *variableCells[2]; // CREF, END_FLAG

// Index 2, the operator's O, is given another role than the two before it in initDecls. The names
// are added to the symbol table one after the other, since the suite describes them by a first
// descriptor and a count.
const char *const PcoNames[] = {"L0", "L1", "O"};
// The descriptors as INTEGER values: the three PCOs in the order of PcoNames, then the
// coordination point CPA1.
VcValue *pcoCells[4];
// Runs in parallel with the defaults and units arrays in initDecls: the three must keep the same
// order and length.
const char *const TimerNames[] = {"TWAIT", "T_MIN", "T_FAST", "T_SLOW"};
VcValue *timerCells[4];
VcValue *timerDefaults[4];

// Configurations.
const char *const Mtc0Pcos[] = {"L0", "O", nullptr};
const char *const NoCps[] = {nullptr};
const char *const Cpa1[] = {"CPA1", nullptr};
const char *const L1Only[] = {"L1", nullptr};
const char *const NoPcos[] = {nullptr};
// The Id is 0 in these four because descriptors exist only once the symbol table is built. They
// serve as patterns for the arrays below, whose copies get the real Ids in initDecls.
const IcComponent Config0Mtc{"MTCA", 0, Mtc0Pcos, NoCps};
const IcComponent Config2Mtc{"MTCA", 0, Mtc0Pcos, Cpa1};
const IcComponent Config2Ptc1{"PTC1", 0, L1Only, Cpa1};
const IcComponent Config2Ptc2{"PTC2", 0, NoPcos, Cpa1};
IcComponent config2[3] = {Config2Mtc, Config2Ptc1, Config2Ptc2};
IcComponent config0[1] = {Config0Mtc};
// The lists point into the arrays, so the Ids written later by initDecls are seen through them.
// Pointing at the const patterns instead would leave every Id at 0.
const IcComponent *config0List[] = {&config0[0], nullptr};
const IcComponent *config2List[] = {&config2[0], &config2[1], &config2[2], nullptr};

// A row for one test case, used only while build runs. The strings and lists it points to have
// static lifetime, so the symbol table may keep the pointers.
struct Case {
  const char *name;
  IcBehaviour tree;
  const char *selection; // the selection expression, or null
  GciConf config;
};

// An entry's index plus IcSymTabOffset is its descriptor. The suite keeps the pointer from data(),
// so nothing may be added once build has finished; an empty table means that build has not run.
std::vector<IcSymTabEntry> table;
std::vector<const char *> caseNames;
std::vector<const char *> groupNames;
IcSuite suite;

const char *const GroupVerdicts[] = {"TC_PASS", "TC_FAIL", "TC_NONE", nullptr};
const char *const GroupPassNone[] = {"TC_PASS", "TC_NONE", nullptr};
// NO_SUCH_CASE has no entry in the symbol table, so this group has a member that cannot be
// resolved.
const char *const GroupUnknown[] = {"TC_PASS", "NO_SUCH_CASE", nullptr};
const char *const GroupInconc[] = {"TC_PASS", "TC_INCONC", "TC_NONE", nullptr};
// TC_PASS carries no selection of its own; it is the group G_NOTSELECTED that is tied to SEL_NOT.
const char *const GroupNotSelected[] = {"TC_PASS", nullptr};

// Appends one entry, and by doing so fixes its descriptor. Callers pass addresses of static cells,
// never of table elements, so growth of the vector leaves them valid.
void add(const char *name, int32_t kind, VcType **type = nullptr, VcValue **val = nullptr,
         IcBehaviour behav = nullptr, const char *const *members = nullptr,
         GciConf config = nullptr, const void *data = nullptr) {
  table.push_back({name, kind, type, val, behav, members, config, data});
}

// Gives the address of a symbol's value cell. Null means either an unknown name or a symbol
// without a value, such as L0. During build it finds only what has been added so far, and the cell
// it returns may still hold null until initDecls has run.
VcValue **cellOf(const char *name) {
  for (IcSymTabEntry &e : table)
    if (e.Name && std::strcmp(e.Name, name) == 0) return e.Val;
  return nullptr;
}

VcType *type(const char *name) { return IcSymTabStr2Type(name); }

// Makes each type from its row: number, parent, then an optional restriction.
int initTypes() {
  for (size_t i = 0; i < TypeCount; ++i) {
    const TypeRow &row = Types[i];
    // This number equals TsDescriptor(row.name) only because build adds the types before anything
    // else.
    VcType *t = VcMkType(static_cast<int>(i) + IcSymTabOffset);
    VcType *base = row.base == Base::Bit     ? VcBIT_STRING
                   : row.base == Base::Octet ? VcOCTET_STRING
                   : row.base == Base::Seq   ? VcSEQUENCE
                   : row.base == Base::Set   ? VcSET
                                             : VcCHOICE;
    VcSetParent(base, t);
    if (row.restriction) {
      VcRestriction *r = VcMkRes(row.restriction);
      // The three kinds differ in their elements: ProtocolDiscriminator gets the one permitted
      // value 00001001, Cr_value the one size 23, and AAL_contents the two bounds 0 and 17.
      if (row.restriction == VcResSingleValues) {
        VcResAddElem(VcMkBIT_STRING(row.single), r);
      } else {
        VcResAddElem(VcMkINTEGER(row.a), r);
        if (row.restriction == VcResSizeRange) VcResAddElem(VcMkINTEGER(row.b), r);
      }
      VcAddRes(r, t);
    }
    typeCells[i] = t;
  }
  return 1;
}

// Makes the values behind the symbol table's cells, in permanent memory, and switches back to
// temporary memory on both ways out. The order is needed: selections and timer defaults read cells
// filled by the parameter and constant loops. Returns 0 at the first parameter without a value,
// leaving the later declarations unmade, and 1 when all are done.
int initDecls() {
  VcSetPermAlloc();
  for (size_t i = 0; i < ParameterCount; ++i) {
    std::string symbol = std::string("Gc") + Parameters[i].name;
    parameterCells[i] = IcReadTSPar(symbol.c_str(), Parameters[i].reference);
    // A parameter without a value stops the declarations, as in the suites: the program stops.
    if (!parameterCells[i]) {
      VcSetTempAlloc();
      return 0;
    }
  }
  // Index 4 is PX_VCI, which thereby becomes a 16-bit VCI_VPCI_value.
  VcSetType(type("VCI_VPCI_value"), parameterCells[4]);
  for (size_t i = 0; i < 2; ++i) selectionCells[i] = *cellOf(Selections[i].parameter);
  for (size_t i = 0; i < ConstantCount; ++i) {
    const Constant &c = Constants[i];
    VcValue *literal =
        c.type ? VcSetType(type(c.type), VcMkBIT_STRING(c.bits)) : VcMkINTEGER(c.integer);
    // The cell keeps a copy of its own, so the literal can be removed at once.
    constantCells[i] = VcCopy(literal);
    VcRmValue(literal);
  }
  // On the first run this makes the variables. It restores the allocation mode it found, so the
  // declarations below are still made in permanent memory.
  TsInitTestCaseVariables();
  for (size_t i = 0; i < 3; ++i) {
    int32_t d = TsDescriptor(PcoNames[i]);
    IcSetPCOName(d, PcoNames[i]);
    IcSetPCOType(d, "SAP");
    IcSetPCORole(d, i == 2 ? 2 : 1);
    pcoCells[i] = VcMkINTEGER(d);
  }
  // The coordination point is named through the same call as the PCOs, but gets no type or role.
  IcSetPCOName(TsDescriptor("CPA1"), "CPA1");
  pcoCells[3] = VcMkINTEGER(TsDescriptor("CPA1"));
  // Null stands for a timer without a default, which gets the INTEGER -1; here that is T_MIN.
  // T_FAST takes 2500 from FAST_MS with unit -3, and T_SLOW takes 30 from SLOW_S with unit 0.
  const char *defaults[] = {"PX_TWAIT", nullptr, "FAST_MS", "SLOW_S"};
  const int32_t units[] = {0, -3, -3, 0};
  for (size_t i = 0; i < 4; ++i) {
    int32_t d = TsDescriptor(TimerNames[i]);
    IcSetTimerName(d, TimerNames[i]);
    // A copy, so that the timer's default is a value separate from the parameter or constant it
    // came from.
    timerDefaults[i] = defaults[i] ? VcCopy(*cellOf(defaults[i])) : VcMkINTEGER(-1);
    IcSetTimerDuration(d, timerDefaults[i]);
    IcSetTimerUnit(d, units[i]);
    timerCells[i] = VcMkINTEGER(d);
  }
  // The component descriptors can be looked up now that the table is complete; config0List and
  // config2List see them through their pointers.
  config0[0].Id = TsDescriptor("MTCA");
  config2[0].Id = TsDescriptor("MTCA");
  config2[1].Id = TsDescriptor("PTC1");
  config2[2].Id = TsDescriptor("PTC2");
  VcSetTempAlloc();
  return 1;
}

// Fills the symbol table once, then describes it in suite. The order of the add calls sets the
// descriptors: types come first to agree with initTypes, PCOs, timers and components each stay
// together because the suite gives only their first descriptor and number, and selections precede
// the cases and groups that look them up.
void build() {
  for (size_t i = 0; i < TypeCount; ++i) add(Types[i].name, GcASN1_TypeDefD, &typeCells[i]);
  for (size_t i = 0; i < ParameterCount; ++i)
    add(Parameters[i].name, GcTS_ParDclD, nullptr, &parameterCells[i]);
  for (size_t i = 0; i < 2; ++i)
    add(Selections[i].name, GcSelectExprDefD, nullptr, &selectionCells[i]);
  for (size_t i = 0; i < ConstantCount; ++i)
    add(Constants[i].name, GcTS_ConstDclD, nullptr, &constantCells[i]);
  add("CREF", GcTC_VarDclD, nullptr, &variableCells[0]);
  add("END_FLAG", GcTC_VarDclD, nullptr, &variableCells[1]);
  add("SAP", 379);
  for (size_t i = 0; i < 3; ++i) add(PcoNames[i], GcPCO_DclD);
  add("CPA1", GcCP_DclD);
  for (const char *t : TimerNames) add(t, GcTimerDclD);
  // MTCA leads the components: the suite gives its descriptor as the first of three, so PTC1 and
  // PTC2 have to follow directly.
  add("MTCA", GcMTCD);
  add("PTC1", GcPTCD);
  add("PTC2", GcPTCD);
  add("CONFIG0", GcTCompConfigDclD);
  add("CONFIG2", GcTCompConfigDclD);
  // Several cases share one tree. TsVerdictCase serves five of them, and the table gives it
  // nothing but the entry itself to tell them apart; only the two timer cases carry data.
  const Case cases[] = {
      {"TC_STEPTEXT", TsStepText, nullptr, config0List},
      {"TC_PASS", TsVerdictCase, nullptr, config0List},
      {"TC_FAIL", TsVerdictCase, nullptr, config0List},
      {"TC_INCONC", TsVerdictCase, nullptr, config0List},
      {"TC_NONE", TsVerdictCase, nullptr, config0List},
      {"TC_NOTSELECTED", TsVerdictCase, "SEL_NOT", config0List},
      {"TC_PDU", TsPduCase, "SEL_Tb", config0List},
      {"TC_WAIT", TsWaitCase, nullptr, config0List},
      {"TC_FAILED_WAIT", TsWaitCase, nullptr, config0List},
      {"TC_TWOSENDS", TsTwoSendsCase, nullptr, config0List},
      {"TC_TIMER_FAST", TsTimerCase, nullptr, config0List},
      {"TC_TIMER_SLOW", TsTimerCase, nullptr, config0List},
      {"TC_KEEP_TIMER", TsKeepTimerCase, nullptr, config0List},
      {"TC_OTHERWISE", TsOtherwiseCase, nullptr, config0List},
      {"TC_PTC", TsPtcCase, nullptr, config2List},
      {"TC_DONE_CHECK", TsDoneCheckCase, nullptr, config2List},
      {"TC_STRANDED", TsStrandedCase, nullptr, config2List},
  };
  for (const Case &c : cases) {
    caseNames.push_back(c.name);
    const void *data = nullptr;
    // Tells the shared TsTimerCase which timer to use; the string must be the name of a declared
    // timer.
    if (std::strcmp(c.name, "TC_TIMER_FAST") == 0) data = "T_FAST";
    if (std::strcmp(c.name, "TC_TIMER_SLOW") == 0) data = "T_SLOW";
    // The entry gets the address of the selection's cell. The cell is still null here and is
    // filled by initDecls, so the case sees the parameter's value as read at start.
    add(c.name, GcTestCaseD, nullptr, c.selection ? cellOf(c.selection) : nullptr, c.tree, nullptr,
        c.config, data);
  }
  add("PTC_PING", GcLocalTreeD, nullptr, nullptr, TsPingTree);
  add("PTC_PONG", GcLocalTreeD, nullptr, nullptr, TsPongTree);
  struct Group {
    const char *name;
    const char *const *members;
    const char *selection;
  };
  const Group groups[] = {
      {"G_VERDICTS", GroupVerdicts, nullptr},         {"G_PASSNONE", GroupPassNone, nullptr},
      {"G_UNKNOWN", GroupUnknown, nullptr},           {"G_INCONC", GroupInconc, nullptr},
      {"G_NOTSELECTED", GroupNotSelected, "SEL_NOT"},
  };
  for (const Group &g : groups) {
    groupNames.push_back(g.name);
    add(g.name, GcTestGroupD, nullptr, g.selection ? cellOf(g.selection) : nullptr, nullptr,
        g.members);
  }
  // An entry with a null name ends the table, and a null pointer ends each name list. TsDescriptor
  // and cellOf test for the null name before comparing.
  add(nullptr, 0);
  caseNames.push_back(nullptr);
  groupNames.push_back(nullptr);

  // The data() pointers are taken only after the last push_back, since an earlier one could be
  // left dangling when a vector grows.
  suite.IcSymTab = table.data();
  suite.GcFirstPCOD = TsDescriptor("L0");
  // The counts here and below are written by hand: they must follow PcoNames, TimerNames and the
  // components when those change.
  suite.IcNoOfPCOs = 3;
  suite.IcNoOfCPs = 1;
  suite.GcFirstTimerD = TsDescriptor("TWAIT");
  suite.IcNoOfTimers = 4;
  suite.GcFirstPTCD = TsDescriptor("MTCA");
  suite.IcNoOfPTCs = 3;
  suite.IcTestCaseList = caseNames.data();
  suite.IcTestGroupList = groupNames.data();
  suite.IcInitTypes = initTypes;
  suite.IcInitDecls = initDecls;
  suite.IcNoOfBitTextPCOs = 2;
  suite.IcOperatorPCO = TsDescriptor("O");
  suite.IcSendLogLimit = 3999;
}

} // namespace

// Builds the tables on the first call and afterwards returns the same object. The program's main
// makes that first call before it enters SimMain, so the tables exist before the runtime starts.
const IcSuite &TestSuite() {
  if (table.empty()) build();
  return suite;
}

// The descriptor is the position in the table plus IcSymTabOffset: Flag, the first entry, gives
// IcSymTabOffset itself, and Cr_value one more. An unknown name gives -1, as does any name before
// the table is built.
int32_t TsDescriptor(const char *name) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].Name && std::strcmp(table[i].Name, name) == 0)
      return static_cast<int32_t>(i) + IcSymTabOffset;
  return -1;
}

// Hands out the cell rather than the value, so the caller can read what it holds at the time of
// use. Null for an unknown name or a symbol without a value.
VcValue **TsCell(const char *name) { return cellOf(name); }

// The first values in permanent memory; the start values of later test cases are made in the
// current (the test case's temporary) memory and assigned into the variables.
void TsInitTestCaseVariables() {
  if (!variableCells[0]) {
    // The caller's mode is saved because this may be called under either one: initDecls calls it
    // in permanent mode and goes on allocating afterwards.
    int mode = VcGetAlloc();
    VcSetPermAlloc();
    // CREF starts at 2 the first time and at 4 on later calls; the latter is the call reference
    // that TsRelease16 sends.
    variableCells[0] = VcSetType(type("Cr_value"), VcMkBIT_STRING("00000000000000000000010"));
    variableCells[1] = VcMkBOOLEAN(0);
    VcSetMalloc(mode);
    return;
  }
  VcAssign(variableCells[0], VcSetType(type("Cr_value"), VcMkBIT_STRING("00000000000000000000100")),
           1, "GcCREF");
  VcAssign(variableCells[1], VcMkBOOLEAN(0), 1, "GcEND_FLAG");
}

// ---------------------------------------------------------------------------------------------
// PDU builders, each a fresh value in the current memory.

namespace {
// Makes a bit string and gives it the named type; with a null name the type passed on is null.
VcValue *typedBits(const char *bits, const char *typeName) {
  return VcSetType(typeName ? type(typeName) : nullptr, VcMkBIT_STRING(bits));
}
// Builds a SEQUENCE, or a SET when asked, with exactly as many fields as the list has. Fields are
// numbered from 1 in list order, so an optional field that is absent must still be passed, as an
// omit value, to keep the ones after it in place.
VcValue *sequence(std::initializer_list<VcValue *> fields, const char *typeName, bool set = false) {
  VcValue *s = set ? VcMkSET(static_cast<int>(fields.size()))
                   : VcMkSEQUENCE(static_cast<int>(fields.size()));
  int i = 1;
  for (VcValue *f : fields) VcSetField(f, i++, s);
  return VcSetType(type(typeName), s);
}
} // namespace

// Assembles header, length and information elements. The length is not computed: the caller passes
// 16 bits that must fit the elements it passes. The call reference is 4 + 4 + 1 + 23 = 32 bits and
// the message type 8 + 1 + 2 + 1 + 2 + 2 = 16, so cref needs 23 digits and msgType 8 to keep whole
// octets.
VcValue *TsMessage(const char *msgType, const char *flag, const char *cref, const char *length,
                   VcValue *ies) {
  VcValue *cr = sequence({VcMkBIT_STRING("0000"), VcMkBIT_STRING("0011"), typedBits(flag, "Flag"),
                          typedBits(cref, "Cr_value")},
                         "CallReference");
  VcValue *mt =
      sequence({typedBits(msgType, "MessageIdentifier"), VcMkBIT_STRING("1"), VcMkBIT_STRING("00"),
                typedBits("0", "Flag"), VcMkBIT_STRING("00"), typedBits("00", "MSGAI_value")},
               "MessageType");
  VcValue *header =
      sequence({typedBits("00001001", "ProtocolDiscriminator"), cr, mt}, "MessageHeader");
  return sequence({header, typedBits(length, "MessageLength"), ies}, "DSS2_PDU");
}

// Makes the first two octets of an information element: 8 + 1 + 2 + 1 + 1 + 3 = 16 bits. The
// length that follows them is the caller's to add.
VcValue *TsIeHeader(const char *id) {
  return sequence({typedBits(id, "IEIdentifier"), VcMkBIT_STRING("1"), VcMkBIT_STRING("00"),
                   typedBits("0", "Flag"), VcMkBIT_STRING("0"), typedBits("000", "IEAI_value")},
                  "IEHeader");
}

// The element length is fixed at 2, the octets after the length field: 1 + 3 + 4 bits, then 1 + 7
// bits with the value. The omitted last field adds nothing; giving it a value would require a
// larger length here and in the message. The value must have 7 digits.
VcValue *TsCause(const char *value) {
  return sequence({TsIeHeader("00001000"), typedBits("0000000000000010", "IELength"),
                   VcMkBIT_STRING("1"), VcMkBIT_STRING("000"), VcMkBIT_STRING("0000"),
                   VcMkBIT_STRING("1"), typedBits(value, "Cause_value"), VcMkOmit(nullptr)},
                  "Cause");
}

// Wraps one cause as the IEs_RELEASE alternative of InformationElements. The second field of the
// set is omitted, not left out, so the set keeps its two fields.
VcValue *TsReleaseIes(VcValue *cause) {
  VcValue *causes = sequence({cause}, "Causes");
  VcValue *set = sequence({causes, VcMkOmit(nullptr)}, "IEs_RELEASE", true);
  return VcSetType(type("InformationElements"), VcMkCHOICE(set, "GciEs_RELEASE"));
}

VcValue *TsCpM(const char *text) { return sequence({VcMkCSTRING(text)}, "CP_M"); }

// A RELEASE with cause 0010000, which is 16. Its length of 6 is that of the single Cause element:
// 2 octets of header, 2 of length and 2 of contents.
VcValue *TsRelease16() {
  return TsMessage("01001101", "0", "00000000000000000000100", "0000000000000110",
                   TsReleaseIes(TsCause("0010000")));
}

// Makes a pattern for matching a received message, not one to send. Only the protocol
// discriminator and the message identifier are fixed; call reference, flags and length may have
// any value.
VcValue *TsReceived(const char *msgType) {
  VcValue *any = VcMkAnyOne(VcBIT_STRING);
  VcValue *mt = sequence(
      {typedBits(msgType, "MessageIdentifier"), any, VcMkAnyOne(VcBIT_STRING),
       VcMkAnyOne(type("Flag")), VcMkAnyOne(VcBIT_STRING), VcMkAnyOne(type("MSGAI_value"))},
      "MessageType");
  VcValue *header = sequence(
      {typedBits("00001001", "ProtocolDiscriminator"), VcMkAnyOne(type("CallReference")), mt},
      "MessageHeader");
  // The elements use AnyOrNone where the other open fields use AnyOne, so a message without
  // information elements matches too.
  return sequence(
      {header, VcMkAnyOne(type("MessageLength")), VcMkAnyOrNone(type("InformationElements"))},
      "DSS2_PDU");
}
