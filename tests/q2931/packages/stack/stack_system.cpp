// The test system StackTest (see stack_system.h): its structure, the log of
// the doubles and the system initialiser.
#include "tests/q2931/packages/stack/stack_system.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "kernel/krnpid.h"
#include "kernel/krnstr.h"
#include "kernel/notation/valnot.h"
#include "q2931/packages/q2931sstypesinit.h"
#include "q2931/interfaces/admappq2931ssinterface.h"
#include "q2931/interfaces/admq2931ssinterface.h"
#include "q2931/interfaces/admsaalinterface.h"
#include "q2931/interfaces/q2931ssinterface.h"
#include "q2931/system/q2931sstest.h"
#include "q2931/interfaces/saalinterface.h"
#include "q2931/interfaces/valuesignals.h"
#include "tests/q2931/packages/stack/doubles.h"
#include "tests/q2931/packages/stack/structure.h"
#include "tests/support/kernel_run.h"

// Root of the test's own names; the block below hangs under it, and the process sets under the
// block.
xSystemIdStruct ySysR_StackTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "StackTest"}};
xBlockIdStruct yBlkR_Stack = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_StackTest.Id, .Name = "Stack"}, .NumberOfInst = 1};

// The package's process types as instance sets, as the system declares them.
// Built with STACK_NEM, the network element manager is that redefinition of
// NEM_PT of package Q2931ssTest.
#ifdef STACK_NEM
#define STACK_NEM_REDEFINED
#else
// Reached only without a build-time choice. STACK_NEM_REDEFINED has to be settled before this
// default, since afterwards STACK_NEM is defined either way and yInit could not tell the cases
// apart.
#define STACK_NEM z_Q2931ssTypes_00D9_nem_pt
#endif
// Takes the type as an argument so that STACK_NEM is replaced by the real type name before it is
// handed on.
#define YNEM_OF(Type) YPROCESS_OF_TYPE(NEM, "NEM", yBlkR_Stack, Type, {})
// Pastes its argument unexpanded: YSTARTUP_OF(STACK_NEM) would name ySigR_STACK_NEM, which does
// not exist.
#define YSTARTUP_OF(Type) ySigR_##Type
// The extra step expands the argument first, so STACK_NEM becomes, by default,
// ySigR_z_Q2931ssTypes_00D9_nem_pt.
#define YSTARTUP_SIGNAL(Type) YSTARTUP_OF(Type)
YNEM_OF(STACK_NEM)
YPROCESS_OF_TYPE(Converter, "Converter", yBlkR_Stack, z_Q2931ssTypes_00CB_converter_bt,
                 {.MaxInstances = 1, .InitialInstances = 1})
YPROCESS_OF_TYPE(VALConvCoord, "VALConvCoord", yBlkR_Stack, z_Q2931ssTypes_00BO_valconvcoord_pt, {})
YPROCESS_OF_TYPE(VALConv, "VALConv", yBlkR_Stack, z_Q2931ssTypes_00BP_valconv_pt, {})

// No environment channel: the testers stand for the tester's PCOs.
static xIdNode yEnvConnections[32] = {nullptr};
// Points at 32 null entries, so no connection to the environment is ever found here.
xIdNode *xEnvConnections = yEnvConnections;

namespace stacktest {

std::string StartUpTrace;
std::vector<std::string> StartUpLog;
std::vector<std::string> StartUpReadyOrder;

// A local static exists from its first use, whatever the order in which the files' globals are
// initialised.
std::vector<std::string> &Log() {
  static std::vector<std::string> L;
  return L;
}
std::vector<std::string> TakeLog() {
  std::vector<std::string> L;
  // The swap hands over the lines and leaves the shared log empty in one step.
  L.swap(Log());
  return L;
}

// Returns everything logged since the last TakeLog, including lines from before this call. Must
// not be called while stdout is already being captured, because gtest allows one capture at a
// time.
std::vector<std::string> RunLog(std::string *Printed) {
  testing::internal::CaptureStdout();
  RunReady();
  std::string Out = testing::internal::GetCapturedStdout();
  if (Printed != nullptr) *Printed = Out;
  return TakeLog();
}

void LogSignal(xPrsNode VarP) { Log().push_back(SignalLine(VarP)); }

// Nth counts from 0 over the instances alive now: with Coord:1 to Coord:3 active, Nth = 1 is
// Coord:2.
xPrsNode Instance(xPrsIdStruct &Set, size_t Nth) {
  std::vector<xPrsNode> All = Instances(Set);
  return Nth < All.size() ? All[Nth] : nullptr;
}

void SetText(SDL_Charstring *Target, const std::string &Text) {
  // The kernel's string form has a leading tag character, here 'L' for a literal, so the text "L0"
  // is passed as "LL0".
  std::string Literal = "L" + Text;
  xAss_SDL_Charstring(Target, Literal.data(), 0);
}

std::string ValueText(const void *Value, xSortIdNode Sort) {
  return xWriteSort(const_cast<void *>(Value), Sort);
}

// Fits only signals whose single parameter is a PCO name, as the record type is fixed here. The
// tester set must have an instance.
void FromTester(xPrsIdStruct &Tester, xSignalIdStruct &Signal, const std::string &Pco) {
  xPrsNode T = Instance(Tester);
  auto *S = xGetSignalOf<xSignalRecord<z_SAAL_1_pconame>>(&Signal, xSysD.NoReceiver, T->Self);
  SetText(&S->Param1, Pco);
  // No receiver is given; the gate and its route decide the target, so sending from L1 goes over
  // route L1 to the converter.
  xOutputVia(S, T, "PCO");
}

void PDUFromTester(xPrsIdStruct &Tester, const std::string &Pco, const std::string &Bits) {
  xPrsNode T = Instance(Tester);
  auto *S = xGetSignalOf<yPDef_z_SAALInterface_6_dss2_pdu>(&ySigR_z_SAALInterface_6_dss2_pdu,
                                                           xSysD.NoReceiver, T->Self);
  // DSS2_PDU has one structured parameter, so the PCO and the bits are filled in as fields of
  // Param1.
  SetText(&S->Param1.pco, Pco);
  SetText(&S->Param1.cont, Bits);
  xOutputVia(S, T, "PCO");
}

// For signals without parameters, since none is filled in. The trunk's Coord must already exist,
// because the result of CoordOfTrunk is used directly.
void FromCoord(int Trunk, xSignalIdStruct &Signal) {
  xPrsNode C = CoordOfTrunk(Trunk);
  xOutputVia(xGetSignal(&Signal, xSysD.NoReceiver, C->Self), C, "Q2931ss");
}

void DataFromCoord(int Trunk, const std::vector<SDL_Octet> &Octets) {
  xPrsNode C = CoordOfTrunk(Trunk);
  auto *S = xGetSignalOf<yPDef_z_Q2931ssInterface_07_aal_data_req>(
      &ySigR_z_Q2931ssInterface_07_aal_data_req, xSysD.NoReceiver, C->Self);
  // The octet string wants a pointer to mutable data, while Octets is const.
  std::vector<SDL_Octet> Copy = Octets;
  // Wraps the octets with their count as length, then assigns them to the signal's bit string;
  // three octets give a length of 3.
  xAss_SDL_Bit_String(&S->Param1,
                      SDL_Octet_String{static_cast<int32_t>(Copy.size()), 1, Copy.data()}, 0);
  xOutputVia(S, C, "Q2931ss");
}

namespace {

// BuildStructure fills this one object and yInit registers it later, so both must reach the same
// instance.
Structure &TheStructure() {
  static Structure S;
  return S;
}

// The sets of signals of the connections, as the system names them.
Signals ToTester() {
  // What the converter and the relays may send to a tester; value requests go this way and value
  // indications come back.
  return Signals{&ySigR_z_SAALInterface_1_aal_est_in, &ySigR_z_SAALInterface_4_aal_rel_in,
                 &ySigR_z_SAALInterface_2_aal_est_co, &ySigR_z_SAALInterface_5_aal_rel_co,
                 &ySigR_z_SAALInterface_6_dss2_pdu} +
         Signals(yValueRequests);
}
// The two confirmations, aal_est_co and aal_rel_co, are left out: they travel only towards the
// tester.
Signals FromTester() {
  return Signals{&ySigR_z_SAALInterface_1_aal_est_in, &ySigR_z_SAALInterface_4_aal_rel_in,
                 &ySigR_z_SAALInterface_6_dss2_pdu} +
         Signals(yValueIndications);
}
Signals AALDown() {
  return Signals{&ySigR_z_Q2931ssInterface_01_aal_establish_req,
                 &ySigR_z_Q2931ssInterface_04_aal_release_req,
                 &ySigR_z_Q2931ssInterface_07_aal_data_req,
                 &ySigR_z_Q2931ssInterface_08_aal_unidata_req} +
         Signals(yValueRequests);
}
// Wider than what the Coord double has inputs for: aal_release_cnf and aal_unidata_ind are carried
// by the routes but have no transition there.
Signals AALUp() {
  return Signals{&ySigR_z_Q2931ssInterface_00_aal_establish_ind,
                 &ySigR_z_Q2931ssInterface_02_aal_establish_cnf,
                 &ySigR_z_Q2931ssInterface_03_aal_release_ind,
                 &ySigR_z_Q2931ssInterface_05_aal_release_cnf,
                 &ySigR_z_Q2931ssInterface_06_aal_data_ind,
                 &ySigR_z_Q2931ssInterface_09_aal_unidata_ind} +
         Signals(yValueIndications);
}
// Plain constants, so BuildStructure may run only after static initialisation, as it does when
// main starts the kernel.
const Signals SAALDown = {&ySigR_z_AdmSAALInterface_0_init_saal_req,
                          &ySigR_z_AdmSAALInterface_2_init_q2931ss_notify};
const Signals SAALUp = {&ySigR_z_AdmSAALInterface_1_init_saal_cnf};

} // namespace

// The order is gates, then the routes that name them, then Build once all rows are in. A new route
// needs its gate names in the lists at the top.
void BuildStructure() {
  Structure &S = TheStructure();
  S.Gates(yPrsR_NEM, {"AdmQ2931ss", "AdmApp", "AdmSAAL", "AdmGFP"});
  S.Gates(yPrsR_NetAP, {"NEM"});
  S.Gates(yPrsR_CoordControl, {"NEM"});
  S.Gates(yPrsR_Coord, {"Q2931ss", "NEM", "VAL"});
  S.Gates(yPrsR_Converter, {"L0g", "Q2931ss_GT", "NEM", "L1g", "L2g"});
  S.Gates(yPrsR_L0, {"PCO"});
  S.Gates(yPrsR_L1, {"PCO"});
  S.Gates(yPrsR_L2, {"PCO"});
  S.Gates(yPrsR_V, {"PCO"});
  S.Gates(yPrsR_Manager, {"VAL"});
  S.Gates(yPrsR_VALConvCoord, {"NEM", "V"});
  S.Gates(yPrsR_VALConv, {"L", "Q", "C", "NEM"});

  xIdNode B = &yBlkR_Stack.Id;
  const xEntityClassType R = xSignalrouteEC;
  // The first signal set flows from the first process named to the second, the other set flows
  // back: here the request goes from NEM to CoordControl and the confirmation returns.
  S.Connect(R, "Adm_route", B, yPrsR_NEM, "AdmQ2931ss", yPrsR_CoordControl, "NEM",
            {&ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req},
            {&ySigR_z_AdmQ2931ssInterface_1_init_q2931ss_cnf});
  // Shares NEM's gate AdmQ2931ss with the route above; the two differ in their signals and in the
  // process at the far end.
  S.Connect(R, "CAdm_Route", B, yPrsR_NEM, "AdmQ2931ss", yPrsR_Coord, "NEM",
            {&ySigR_z_AdmQ2931ssInterface_2_init_appq2931ss_notify,
             &ySigR_z_AdmQ2931ssInterface_4_reset_q2931ss_req,
             &ySigR_z_AdmQ2931ssInterface_6_reset_call_req},
            {&ySigR_z_AdmQ2931ssInterface_5_reset_q2931ss_cnf,
             &ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp,
             &ySigR_z_AdmQ2931ssInterface_8_no_aal_connection,
             &ySigR_z_AdmQ2931ssInterface_7_reset_call_cnf});
  S.Connect(R, "AdmApp_route", B, yPrsR_NEM, "AdmApp", yPrsR_NetAP, "NEM",
            {&ySigR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req,
             &ySigR_z_AdmAppQ2931ssInterface_3_netapp_restart_req,
             &ySigR_z_AdmAppQ2931ssInterface_2_add_party_to_trunk,
             &ySigR_z_AdmAppQ2931ssInterface_4_netapp_reset_calls,
             &ySigR_z_AdmAppQ2931ssInterface_5_init_trunks_done},
            {&ySigR_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf});
  S.Connect(R, "AdmSAAL_route", B, yPrsR_NEM, "AdmSAAL", yPrsR_Converter, "NEM", SAALDown, SAALUp);
  // The converter is named first, so upward signals form the first set and Coord's requests the
  // second.
  S.Connect(R, "prot0_route", B, yPrsR_Converter, "Q2931ss_GT", yPrsR_Coord, "Q2931ss", AALUp(),
            AALDown());
  S.Connect(R, "L0", B, yPrsR_Converter, "L0g", yPrsR_L0, "PCO", ToTester(), FromTester());
  S.Connect(R, "L1", B, yPrsR_Converter, "L1g", yPrsR_L1, "PCO", ToTester(), FromTester());
  S.Connect(R, "L2", B, yPrsR_Converter, "L2g", yPrsR_L2, "PCO", ToTester(), FromTester());
  // The validation relays.
  S.Connect(R, "ValAdm", B, yPrsR_Manager, "VAL", yPrsR_VALConvCoord, "NEM", SAALDown, SAALUp);
  // The empty set makes the route one-way. The same notification may also leave the Manager's gate
  // over ValAdm, because SAALDown contains it, so the gate and signal alone do not settle the
  // receiver.
  S.Connect(R, "ValRelayAdm", B, yPrsR_Manager, "VAL", yPrsR_VALConv, "NEM",
            {&ySigR_z_AdmSAALInterface_2_init_q2931ss_notify}, {});
  S.Connect(R, "ValNotify", B, yPrsR_VALConv, "C", yPrsR_VALConvCoord, "V",
            {&ySigR_z_Q2931ssTypes_00B0_valconv_notify}, {});
  // A relay faces V exactly as the converter faces L0 to L2, with the same signal sets.
  S.Connect(R, "ValL", B, yPrsR_VALConv, "L", yPrsR_V, "PCO", ToTester(), FromTester());
  // Coord has a second gate for the relays with the same sets as prot0_route. FromCoord and
  // DataFromCoord name gate Q2931ss, so what they send goes to the converter and not to a relay.
  S.Connect(R, "ValQ", B, yPrsR_VALConv, "Q", yPrsR_Coord, "VAL", AALUp(), AALDown());
  S.Build();
}

} // namespace stacktest

void yInit() {
  using namespace stacktest;
  xRegister(ySysR_StackTest);
#ifdef STACK_NEM_REDEFINED
  // A redefined manager comes from package Q2931ssTest, so that package's initialiser runs in
  // place of the one for the base types.
  yInit_q2931sstest();
#else
  yInit_q2931sstypes();
#endif
  // Only collects the rows; they are registered further down, after the sets they connect.
  BuildStructure();
  xRegister(yBlkR_Stack, yPrsR_NEM, yPrsR_Converter, yPrsR_VALConvCoord, yPrsR_VALConv);
  RegisterDoubles();
  TheStructure().Register();
  // The initial instances in the order of the system ProtocolTest, then the
  // testers and the validation manager.
  SDL_Create(xGetSignal(&YSTARTUP_SIGNAL(STACK_NEM), xSysD.NullPId, xSysD.NullPId), &yPrsR_NEM, 1);
  // The start-up signals have null PIds for receiver and sender, as no process creates these
  // instances. Coord and the two relays are absent: they start with no instance.
  SDL_Create(xGetSignal(&ySigR_NetAP, xSysD.NullPId, xSysD.NullPId), &yPrsR_NetAP, 1);
  SDL_Create(xGetSignal(&ySigR_CoordControl, xSysD.NullPId, xSysD.NullPId), &yPrsR_CoordControl, 1);
  // The converter, like NEM, starts with the start-up signal of its type, whereas each double set
  // has its own.
  SDL_Create(xGetSignal(&ySigR_z_Q2931ssTypes_00CB_converter_bt, xSysD.NullPId, xSysD.NullPId),
             &yPrsR_Converter, 1);
  // From here on come the instances that only the tests need; adding one changes the ready queue
  // that main records in StartUpReadyOrder.
  SDL_Create(xGetSignal(&ySigR_L0, xSysD.NullPId, xSysD.NullPId), &yPrsR_L0, 1);
  SDL_Create(xGetSignal(&ySigR_L1, xSysD.NullPId, xSysD.NullPId), &yPrsR_L1, 1);
  SDL_Create(xGetSignal(&ySigR_L2, xSysD.NullPId, xSysD.NullPId), &yPrsR_L2, 1);
  SDL_Create(xGetSignal(&ySigR_V, xSysD.NullPId, xSysD.NullPId), &yPrsR_V, 1);
  SDL_Create(xGetSignal(&ySigR_Manager, xSysD.NullPId, xSysD.NullPId), &yPrsR_Manager, 1);
}
