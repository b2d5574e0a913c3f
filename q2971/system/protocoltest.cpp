// The system ProtocolTest (see protocoltest.h): package Q2971Test, the
// system's blocks and instance sets, the signal sets of its channels and
// routes, and the table of the structure in the order of insertion.
#include "q2971/system/protocoltest.h"

#include "kernel/layer/structure.h"
#include "kernel/settings.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/coord.h"
#include "q2971/types/coordcontrol.h"
#include "q2971/types/incomingcallcontrol.h"
#include "q2971/types/incomingpartycontrol.h"
#include "q2971/types/iorestart.h"
#include "q2971/types/netap.h"
#include "q2971/types/outgoingcallcontrol.h"
#include "q2971/types/outgoingpartycontrol.h"
#include "q2971/types/q2971types.h"
#include "q2971/types/tpmanager.h"
#include "q2971/types/tpqueries.h"

// ---------------------------------------------------------------------------
// Package Q2971Test.

xPackageIdStruct yPacR_z_Q2971Test = {
    .Id = {.EC = xPackageEC, .Parent = &xSymbolTableIdRec.Id, .Name = "Q2971Test"}};
xSystemIdStruct ySysR_z_Q2971Test_0_q2971protocoltest_st = {
    .Id = {.EC = xSystemTypeEC, .Parent = &yPacR_z_Q2971Test.Id, .Name = "Q2971ProtocolTest_ST"}};
// The base block type belongs to package Q2971Types, so Super links two packages. yInit_q2971test
// registers that package before this record for the same reason.
xBlockIdStruct yBloR_z_Q2971Test_00_q2971protocoltest_bt = {
    .Id = {.EC = xBlockTypeEC,
           .Parent = &ySysR_z_Q2971Test_0_q2971protocoltest_st.Id,
           .Name = "Q2971ProtocolTest_BT"},
    .Super = &yBloR_z_Q2971Types_0_q2971types_bt.Id};
// A substructure is named after the block type it refines.
static xBlockSubstIdStruct yBSuR_z_Q2971Test_000_q2971protocoltest_bt = {
    .Id = {.EC = xSubstructureEC,
           .Parent = &yBloR_z_Q2971Test_00_q2971protocoltest_bt.Id,
           .Name = "Q2971ProtocolTest_BT"}};

// Registers the package from the outside in: its own record, then the packages it builds on, then
// its types. The function guards itself, so it may be called more than once and the records are
// still entered a single time.
void yInit_q2971test() {
  static bool Done = false;
  if (Done) return;
  // Set before the work rather than after it, so that a call coming back here while the other
  // packages register themselves returns at once.
  Done = true;
  xRegister(yPacR_z_Q2971Test);
  yInit_q2971types(0);
  // Q2971Types has registered it; this call returns at once.
  yInit_q2971interface();
  // The arguments run from parent to child: the system type, the block type inside it, the
  // substructure inside that. Keep this order when adding a type, so that a record follows the one
  // its Parent points to.
  xRegister(ySysR_z_Q2971Test_0_q2971protocoltest_st, yBloR_z_Q2971Test_00_q2971protocoltest_bt,
            yBSuR_z_Q2971Test_000_q2971protocoltest_bt);
}

// ---------------------------------------------------------------------------
// System and blocks.

xSystemIdStruct ySysR_ProtocolTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "ProtocolTest"},
    .SystemType = &ySysR_z_Q2971Test_0_q2971protocoltest_st.Id};
// NumberOfInst is set here because this record describes a block instance; the block type it
// points to through Super leaves the field out. The three inner blocks take this record as their
// parent.
xBlockIdStruct yBlkR_Q2971ProtocolTest = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_ProtocolTest.Id, .Name = "Q2971ProtocolTest"},
    .Super = &yBloR_z_Q2971Test_00_q2971protocoltest_bt.Id,
    .NumberOfInst = 1};

namespace {
// Makes the record of a block inside Q2971ProtocolTest. It stores nothing but constants and
// addresses of static objects, so the compiler can fill in the three globals below before any code
// runs, and other static data may take their addresses freely.
constexpr xBlockIdStruct yInnerBlock(const char *Name, xBlockIdStruct &Type) {
  xBlockIdStruct B{};
  // The initialiser is positional: entity class, two pointers left null, parent, name. It depends
  // on the field order of xIdStruct, unlike the records above, which name their fields.
  B.Id = xIdStruct{xBlockEC, nullptr, nullptr, &yBlkR_Q2971ProtocolTest.Id, Name};
  B.Super = &Type.Id;
  B.NumberOfInst = 1;
  return B;
}
} // namespace

// The three blocks are declared here, but their place in the structure is decided in yBuild, which
// inserts TPManager, then NetAP, then Q2971Net.
xBlockIdStruct yBlkR_TPManager = yInnerBlock("TPManager", yBloR_z_Q2971Types_0001_tpmanager_bt);
xBlockIdStruct yBlkR_NetAP = yInnerBlock("NetAP", yBloR_z_Q2971Types_0000_netap_bt);
xBlockIdStruct yBlkR_Q2971Net = yInnerBlock("Q2971Net", yBloR_z_Q2971Types_0002_q2971net_bt);

// ---------------------------------------------------------------------------
// The instance sets. They register no start-up signal of their own: each is
// created with that of its process type.

YPROCESS_OF_TYPE(TPManager, "TPManager", yBlkR_TPManager, z_Q2971Types_00013_tpmanager_pt,
                 {.InitialInstances = 1})
YPROCESS_OF_TYPE(NetAP, "NetAP", yBlkR_NetAP, z_Q2971Types_00005_netap_pt, {.InitialInstances = 1})
YPROCESS_OF_TYPE(CoordControl, "CoordControl", yBlkR_Q2971Net, z_Q2971Types_00022E_coordcontrol_pt,
                 {.MaxInstances = 1, .InitialInstances = 1})
YPROCESS_OF_TYPE(Coord, "Coord", yBlkR_Q2971Net, z_Q2971Types_00022C_coord_pt, {})
YPROCESS_OF_TYPE(IncomingCallControl, "IncomingCallControl", yBlkR_Q2971Net,
                 z_Q2971Types_00022B_incomingcallcontrol_pt, {})
YPROCESS_OF_TYPE(OutgoingCallControl, "OutgoingCallControl", yBlkR_Q2971Net,
                 z_Q2971Types_00022F_outgoingcallcontrol_pt, {})
YPROCESS_OF_TYPE(IncomingPartyControl, "IncomingPartyControl", yBlkR_Q2971Net,
                 z_Q2971Types_00022D_incomingpartycontrol_pt, {})
YPROCESS_OF_TYPE(OutgoingPartyControl, "OutgoingPartyControl", yBlkR_Q2971Net,
                 z_Q2971Types_00022H_outgoingpartycontrol_pt, {})
YPROCESS_OF_TYPE(IORestart, "IORestart", yBlkR_Q2971Net, z_Q2971Types_00022J_iorestart_pt, {})

// The environment's connections: the directions of the three channels
// toward the system, room for channels added at run time, the null.
static xIdNode yEnvConnections[3 + 30 + 1] = {};
// The array has 3 + 30 + 1 = 34 entries and starts out all null. yInit fills entries 0 to 2, so
// entry 3 ends the list at first; up to 30 more can follow before the last null is reached. A
// fourth fixed channel needs the 3 raised.
xIdNode *xEnvConnections = yEnvConnections;

// ---------------------------------------------------------------------------
// The signal sets of the channels and routes.

namespace {

// These paste a suffix onto the common part of a signal record's name and take its address:
// yI(16_setup) becomes &ySigR_z_Q2971Interface_16_setup. A suffix may begin with a digit, since it
// is joined to an identifier before it is used. yI reaches the interface package, yT the types
// package.
#define yI(S) &ySigR_z_Q2971Interface_##S
#define yT(S) &ySigR_z_Q2971Types_##S

// Members are initialised in the order they are declared, and the joined sets read members above
// them: ToUser reads Messages, FromUser reads LinkIn, APDown reads five others. A set must
// therefore stay below the ones it is made of.
struct ySets {
  // The 19 protocol messages cross the UNI both ways, so they are listed once and joined into
  // ToUser and LinkIn. A message added here is admitted in both directions on the channels and on
  // UNI_Route.
  xSignalList Messages = {yI(16_setup),
                          yI(17_call_proceeding),
                          yI(1I_add_party),
                          yI(18_alerting),
                          yI(1L_party_alerting),
                          yI(1J_add_party_reject),
                          yI(1K_add_party_acknowledge),
                          yI(1M_drop_party),
                          yI(1N_drop_party_acknowledge),
                          yI(19_connec),
                          yI(1A_connect_acknowledge),
                          yI(1B_release),
                          yI(1C_release_complete),
                          yI(1E_status),
                          yI(1D_status_enquiry),
                          yI(1F_restart),
                          yI(1G_restart_acknowledge),
                          yI(1O_notify),
                          yI(1H_unknown)};
  // One link request, the 19 messages and the trunk confirmation: 21 signals leaving the system
  // through the UNI.
  xSignalList ToUser =
      xSignalList{yI(13_aal_establish_req)} + Messages + xSignalList{yI(2S_init_trunk_cnf)};
  // What the coordination receives from the UNI: 3 link signals and the 19 messages, 22 in all.
  // FromUser adds the trunk request, which takes a route of its own to CoordControl.
  xSignalList LinkIn =
      xSignalList{yI(12_aal_establish_ind), yI(14_aal_establish_cnf), yI(15_aal_release_ind)} +
      Messages;
  xSignalList FromUser = LinkIn + xSignalList{yI(2P_init_trunk_req)};
  // With LinkIn this covers FromUser exactly: 22 signals go on to Coord by UNI_Route and this one
  // to CoordControl by CoordC_Route. A signal added to FromUser alone would enter the block with
  // no route to carry it further.
  xSignalList InitTrunk = {yI(2P_init_trunk_req)};
  xSignalList NetAPCtrl = {yI(36_add_party_to_trunk), yI(37_netapp_restart_req),
                           yI(38_netapp_reset_calls)};
  xSignalList TPMCtrl = {yI(2V_tpm_add_tp), yI(2W_tpm_clear)};

  // Between the protocol block and the access point.
  xSignalList CoordToAP = {yI(2X_create_apocc_req),   yI(30_create_icc_cnf),
                           yI(35_create_restart_cnf), yI(31_delete_icc_req),
                           yI(32_delete_occ_req),     yI(2T_trunk_understands_no_ptmp)};
  // Kept apart from the trunk response because both APToCoord and APDown are built from it. The
  // reset signal listed here also appears in the sets from the coordination to both call controls
  // and the restart process, so a reset can travel on to them.
  xSignalList APRequests = {yI(2Y_create_apocc_cnf), yI(33_create_restart_req),
                            yI(2Z_create_icc_req), yI(2U_reset_calls)};
  xSignalList APToCoord = APRequests + xSignalList{yI(2R_init_trunk_rsp)};
  // What the incoming call control and its party controls tell the access
  // point; what the outgoing ones do.
  xSignalList IncomingToAP = {yI(29_alerting_ind),
                              yI(2A_connect_ind),
                              yI(2C_release_ind),
                              yI(28_call_proceeding_ind),
                              yI(2D_release_complete_ind),
                              yI(2L_party_alerting_ind),
                              yI(2J_add_party_reject_ind),
                              yI(2K_add_party_acknowledge_ind),
                              yI(2M_drop_party_ind),
                              yI(2N_drop_party_acknowledge_ind),
                              yI(2O_notify_ind)};
  // Eight signals, used by the call control and by its party controls, each on its own route to
  // the access point. Five of them also occur in IncomingToAP: release, release complete, drop
  // party, its acknowledgement and notify.
  xSignalList OutgoingToAP = {yI(27_setup_ind),     yI(2B_connect_acknowledge_ind),
                              yI(2C_release_ind),   yI(2D_release_complete_ind),
                              yI(2I_add_party_ind), yI(2M_drop_party_ind),
                              yI(2O_notify_ind),    yI(2N_drop_party_acknowledge_ind)};
  // Incoming and outgoing are meant as the user sees them: the incoming side gets the setup
  // request from the access point and sends setup toward the UNI, while the outgoing side gets the
  // setup indication from the UNI and reports it to the access point.
  xSignalList APToIncoming = {yI(1P_setup_req),
                              yI(1T_connect_acknowledge_req),
                              yI(1U_release_req),
                              yI(1V_release_complete_req),
                              yI(20_add_party_req),
                              yI(24_drop_party_req),
                              yI(25_drop_party_acknowledge_req),
                              yI(26_notify_req)};
  // Five of these 11 signals are in APToIncoming too, such as the release request, so the signal
  // type alone does not tell which call control is meant.
  xSignalList APToOutgoing = {yI(1Q_call_proceeding_req),
                              yI(1V_release_complete_req),
                              yI(1R_alerting_req),
                              yI(23_party_alerting_req),
                              yI(1S_connect_req),
                              yI(1U_release_req),
                              yI(21_add_party_reject_req),
                              yI(22_add_party_acknowledge_req),
                              yI(24_drop_party_req),
                              yI(25_drop_party_acknowledge_req),
                              yI(26_notify_req)};
  xSignalList RestartToAP = {yI(2G_restart_ind), yI(2H_restart_acknowledge_ind)};
  xSignalList APToRestart = {yI(1Y_restart_req), yI(1Z_restart_acknowledge_req)};
  // First answer to a trunk request: CoordControl sends it to the access point, whose response
  // goes to Coord, and the confirmation leaves through ToUser.
  xSignalList TrunkInd = {yI(2Q_init_trunk_ind)};
  // AP_Channel, toward the access point and from it.
  xSignalList APUp = CoordToAP + OutgoingToAP + IncomingToAP + RestartToAP + TrunkInd;
  // This must hold what the routes take in from the block's AP gate: APToCoord, APToOutgoing,
  // APToIncoming and APToRestart. The parts have 4 + 11 + 8 + 2 + 1 = 26 entries for 21 different
  // signals, as five stand in both call sets. Extend a part rather than this sum, so that channel
  // and route stay in step.
  xSignalList APDown =
      APRequests + APToOutgoing + APToIncoming + APToRestart + xSignalList{yI(2R_init_trunk_rsp)};

  // Between the coordination and the call controls: what it passes on to
  // them, what they ask of it.
  xSignalList CoordToIncoming = {yT(000211_aal_establishreq),
                                 yT(000212_aal_releaseind),
                                 yT(000213_aal_establishcnf),
                                 yT(000214_aal_establishind),
                                 yT(000215_aal_establish_error),
                                 yT(00020U_add_party_acknowledgeind),
                                 yT(00020W_add_party_rejectind),
                                 yT(000205_alertingind),
                                 yT(000203_call_proceedingind),
                                 yT(00020P_party_alertingind),
                                 yT(000207_connectind),
                                 yT(00020B_releaseind),
                                 yT(00020D_release_completeind),
                                 yT(00020Y_drop_partyind),
                                 yT(000210_drop_party_acknowledgeind),
                                 yT(00020H_status_enquiryind),
                                 yT(00020F_statusind),
                                 yT(00020N_notifyind),
                                 yT(00020O_unknownind),
                                 yI(2U_reset_calls)};
  // Serves two routes into the same gate of Coord, one from the call control and one from its
  // party controls. The delete request at its head is in CoordToAP as well, so it can be passed on
  // to the access point under the same signal.
  xSignalList IncomingToCoord = {yI(31_delete_icc_req),
                                 yT(000211_aal_establishreq),
                                 yT(000200_setupreq),
                                 yT(00020R_add_partyreq),
                                 yT(00020X_drop_partyreq),
                                 yT(00020Z_drop_party_acknowledgereq),
                                 yT(000208_connect_acknowledgereq),
                                 yT(00020A_releasereq),
                                 yT(00020C_release_completereq),
                                 yT(00020G_status_enquiryreq),
                                 yT(00020E_statusreq),
                                 yT(000216_party_understands_no_ptmp),
                                 yT(00020M_notifyreq)};
  // Mirror of CoordToIncoming for calls the user starts: setup, add party and connect acknowledge
  // arrive here, whereas alerting, connect and their kind arrive on the incoming side.
  xSignalList CoordToOutgoing = {yT(000212_aal_releaseind),
                                 yT(000213_aal_establishcnf),
                                 yT(000214_aal_establishind),
                                 yT(000215_aal_establish_error),
                                 yT(000201_setupind),
                                 yT(00020S_add_partyind),
                                 yT(00020Y_drop_partyind),
                                 yT(000210_drop_party_acknowledgeind),
                                 yT(000209_connect_acknowledgeind),
                                 yT(00020B_releaseind),
                                 yT(00020D_release_completeind),
                                 yT(00020H_status_enquiryind),
                                 yT(00020F_statusind),
                                 yT(00020N_notifyind),
                                 yI(2U_reset_calls),
                                 yT(00020O_unknownind)};
  // Like IncomingToCoord, shared by the call control and its party controls, here into the OCC
  // gate of Coord.
  xSignalList OutgoingToCoord = {yI(32_delete_occ_req),
                                 yT(000211_aal_establishreq),
                                 yT(00020Q_party_alertingreq),
                                 yT(000202_call_proceedingreq),
                                 yT(000204_alertingreq),
                                 yT(00020T_add_party_acknowledgereq),
                                 yT(00020V_add_party_rejectreq),
                                 yT(000206_connectreq),
                                 yT(00020A_releasereq),
                                 yT(00020C_release_completereq),
                                 yT(00020X_drop_partyreq),
                                 yT(00020Z_drop_party_acknowledgereq),
                                 yT(00020G_status_enquiryreq),
                                 yT(00020E_statusreq),
                                 yT(000216_party_understands_no_ptmp),
                                 yT(00020M_notifyreq)};

  // Between a call control and its party controls.
  xSignalList IncomingToParty = {yI(1P_setup_req),
                                 yT(00020B_releaseind),
                                 yT(000205_alertingind),
                                 yT(00020P_party_alertingind),
                                 yT(000207_connectind),
                                 yT(00020Y_drop_partyind),
                                 yI(20_add_party_req),
                                 yT(00020U_add_party_acknowledgeind),
                                 yT(00020W_add_party_rejectind),
                                 yI(24_drop_party_req),
                                 yI(25_drop_party_acknowledge_req),
                                 yT(000219_kill_party),
                                 yI(1U_release_req),
                                 yT(00020H_status_enquiryind),
                                 yT(00020F_statusind),
                                 yT(000210_drop_party_acknowledgeind)};
  // The routes of a party control to Coord and to the access point carry nothing back, so what it
  // receives comes through its call control. That is why this set mixes indications from the
  // coordination with requests from the access point.
  xSignalList OutgoingToParty = {yT(000201_setupind),
                                 yT(00020B_releaseind),
                                 yT(00020Y_drop_partyind),
                                 yI(1R_alerting_req),
                                 yI(1S_connect_req),
                                 yI(1V_release_complete_req),
                                 yT(00020S_add_partyind),
                                 yI(23_party_alerting_req),
                                 yI(22_add_party_acknowledge_req),
                                 yI(21_add_party_reject_req),
                                 yI(24_drop_party_req),
                                 yI(25_drop_party_acknowledge_req),
                                 yT(000219_kill_party),
                                 yI(1U_release_req),
                                 yT(00020H_status_enquiryind),
                                 yT(00020F_statusind),
                                 yT(000210_drop_party_acknowledgeind)};
  // One set for both call directions. The release request stands in the opposite sets too, so it
  // can pass either way between a call control and its parties.
  xSignalList PartyToCall = {yT(000218_party_killed), yT(000217_release_cnf), yI(1U_release_req)};

  // Between the coordination and the restart process.
  xSignalList RestartToCoord = {yT(00020I_restartreq), yT(00020K_restart_acknowledgereq),
                                yI(34_delete_restart_req), yT(00020E_statusreq)};
  // The reset request reaches the restart process by this set, as it reaches the call controls by
  // theirs.
  xSignalList CoordToRestart = {yT(00020J_restartind), yT(00020L_restart_acknowledgeind),
                                yT(00020F_statusind), yI(2U_reset_calls)};
};

#undef yI
#undef yT

// The structure, row by row in the order of insertion.
void yBuild(xStructure &S) {
  // Static, so the sets last as long as the structure in yInit, which is static too, and are built
  // on the first call.
  static const ySets Z;
  const xEntityClassType Ch = xChannelEC, Ro = xSignalrouteEC;
  const xEnd Env = xEnd::Env();
  // An empty set marks a direction that carries nothing, which makes a connection one-way.
  const xSignalList None;
  // Generic in the owner because both blocks and processes have gates.
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &Sys = ySysR_ProtocolTest;
  auto &Top = yBlkR_Q2971ProtocolTest;
  auto &TPM = yBlkR_TPManager;
  auto &AP = yBlkR_NetAP;
  auto &Net = yBlkR_Q2971Net;

  // The system, then (in the kernel's start-up order) the environment, the
  // predefined sorts and the packages; the system's channels.
  S.Node(Sys).Call([] {
    // The environment and the predefined sorts are set up here only under this start-up order.
    // They come before the package, whose registration follows in either case.
    if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
      xInitEnvironment();
      yInit_Predefined();
    }
    yInit_q2971test();
  });
  // The two ends are A and B, and the first set flows from A to B, the second back. With Env as
  // end A the control channels carry their signals inward through the first set; UNI_Channel has
  // Env as end B, so inward is its second set. yInit picks ToA or ToB by this.
  S.Connection(Ch, "NetAPCtrl_Channel", Sys, Env, G(Top, "NetAPCtrl"), Z.NetAPCtrl, None)
      .Connection(Ch, "UNI_Channel", Sys, G(Top, "UNI"), Env, Z.ToUser, Z.FromUser)
      .Connection(Ch, "TPMCtrl_Channel", Sys, Env, G(Top, "TPMCtrl"), Z.TPMCtrl, None);

  // The top block, its gates and its channels.
  S.Node(Top).Gate(Top, "TPMCtrl").Gate(Top, "NetAPCtrl").Gate(Top, "UNI");
  // Three channels continue those of the system inward and reuse their names and signal sets; what
  // tells them apart is the owner, here Top. AP_Channel is the one that stays inside, with Net as
  // end A, so APUp comes first.
  S.Connection(Ch, "TPMCtrl_Channel", Top, G(Top, "TPMCtrl"), G(TPM, "TPMCtrl"), Z.TPMCtrl, None)
      .Connection(Ch, "NetAPCtrl_Channel", Top, G(Top, "NetAPCtrl"), G(AP, "NetAPCtrl"),
                  Z.NetAPCtrl, None)
      .Connection(Ch, "AP_Channel", Top, G(Net, "AP"), G(AP, "AP"), Z.APUp, Z.APDown)
      .Connection(Ch, "UNI_Channel", Top, G(Net, "UNI"), G(Top, "UNI"), Z.ToUser, Z.FromUser);

  // TPManager: the exporter of the 36 test-purpose queries.
  S.Node(TPM).Gate(TPM, "TPMCtrl");
  // Last hop of the test-purpose control: environment, top block, block TPManager, process. The
  // same set is named at each hop and has to match along the way.
  S.Connection(Ro, "TPMCtrl_Route", TPM, G(TPM, "TPMCtrl"), G(yPrsR_TPManager, "TPMCtrl"),
               Z.TPMCtrl, None);
  // Of the instance sets, the three declared with one initial instance have such a Create row:
  // this one, NetAP and CoordControl.
  S.Node(yPrsR_TPManager).Create(yPrsR_TPManager, ySigR_z_Q2971Types_00013_tpmanager_pt);
// The macro takes all seven columns of a query row but uses two, Rpc and lower, to form the name
// of the remote procedure's record. It ends in a semicolon, so the expansion below is a run of
// full statements and needs none of its own.
#define yEXPORT_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  S.Exports(yPrsR_TPManager, yRPCR_z_Q2971Types_##Rpc##_##lower);
  YTP_QUERIES(yEXPORT_)
#undef yEXPORT_
  S.Gate(yPrsR_TPManager, "TPMCtrl");

  // NetAP.
  S.Node(AP).Gate(AP, "AP").Gate(AP, "NetAPCtrl");
  // In AP_Route the process is end A, so APDown, what it sends, comes first. AP_Channel has the
  // protocol block as end A and lists the same two sets the other way round.
  S.Connection(Ro, "NetAPCtrl_Route", AP, G(AP, "NetAPCtrl"), G(yPrsR_NetAP, "NetAPCtrl"),
               Z.NetAPCtrl, None)
      .Connection(Ro, "AP_Route", AP, G(yPrsR_NetAP, "AP"), G(AP, "AP"), Z.APDown, Z.APUp);
  S.Node(yPrsR_NetAP).Create(yPrsR_NetAP, ySigR_z_Q2971Types_00005_netap_pt);
  S.Gate(yPrsR_NetAP, "NetAPCtrl").Gate(yPrsR_NetAP, "AP");

  // Q2971Net: its gates and routes.
  auto &CC = yPrsR_CoordControl;
  auto &Coord = yPrsR_Coord;
  auto &IOR = yPrsR_IORestart;
  auto &ICC = yPrsR_IncomingCallControl, &OCC = yPrsR_OutgoingCallControl;
  auto &IPC = yPrsR_IncomingPartyControl, &OPC = yPrsR_OutgoingPartyControl;
  S.Node(Net).Gate(Net, "UNI").Gate(Net, "AP");
  // These routes name process gates that are inserted further down, so an end is given by owner
  // and gate name, and the spelling must agree in both places. Coord is the hub: calls, parties
  // and restarts reach the UNI through it, while each also has its own route to the access point.
  // Party controls send into the gates ICC and OCC of Coord, next to the call controls.
  S.Connection(Ro, "CoordC_Route", Net, G(Net, "UNI"), G(CC, "CoordC"), Z.InitTrunk, None)
      .Connection(Ro, "ICC_Route", Net, G(Coord, "ICC"), G(ICC, "ICC"), Z.CoordToIncoming,
                  Z.IncomingToCoord)
      .Connection(Ro, "IntIPC_Route", Net, G(ICC, "IntIPC"), G(IPC, "IntIPC"), Z.IncomingToParty,
                  Z.PartyToCall)
      .Connection(Ro, "IPC_Route", Net, G(IPC, "IPC"), G(Coord, "ICC"), Z.IncomingToCoord, None)
      .Connection(Ro, "APIPC_Route", Net, G(IPC, "APIPC"), G(Net, "AP"), Z.IncomingToAP, None)
      .Connection(Ro, "APICC_Route", Net, G(ICC, "APICC"), G(Net, "AP"), Z.IncomingToAP,
                  Z.APToIncoming)
      .Connection(Ro, "OCC_Route", Net, G(Coord, "OCC"), G(OCC, "OCC"), Z.CoordToOutgoing,
                  Z.OutgoingToCoord)
      .Connection(Ro, "APOCC_Route", Net, G(OCC, "APOCC"), G(Net, "AP"), Z.OutgoingToAP,
                  Z.APToOutgoing)
      .Connection(Ro, "IntOPC_Route", Net, G(OCC, "IntOPC"), G(OPC, "IntOPC"), Z.OutgoingToParty,
                  Z.PartyToCall)
      .Connection(Ro, "OPC_Route", Net, G(OPC, "OPC"), G(Coord, "OCC"), Z.OutgoingToCoord, None)
      .Connection(Ro, "APOPC_Route", Net, G(OPC, "APOPC"), G(Net, "AP"), Z.OutgoingToAP, None)
      .Connection(Ro, "AOIOR_Route", Net, G(IOR, "APIOR"), G(Net, "AP"), Z.RestartToAP,
                  Z.APToRestart)
      .Connection(Ro, "IOR_Route", Net, G(IOR, "IOR"), G(Coord, "IOR"), Z.RestartToCoord,
                  Z.CoordToRestart)
      .Connection(Ro, "UNI_Route", Net, G(Coord, "UNI"), G(Net, "UNI"), Z.ToUser, Z.LinkIn)
      .Connection(Ro, "APCoord_Route", Net, G(Coord, "APCoord"), G(Net, "AP"), Z.CoordToAP,
                  Z.APToCoord)
      .Connection(Ro, "APCoordC_Route", Net, G(CC, "APCoordC"), G(Net, "AP"), Z.TrunkInd, None);

  // Its instance sets. The call and party controls have the gates of both
  // call directions; the routes attach to those of their own.
  S.Node(CC).Create(CC, ySigR_z_Q2971Types_00022E_coordcontrol_pt);
  // One gate takes the trunk request in, the other sends the indication to the access point; both
  // are one-way.
  S.Gate(CC, "CoordC").Gate(CC, "APCoordC");
  S.Node(Coord)
      .Gate(Coord, "UNI")
      .Gate(Coord, "ICC")
      .Gate(Coord, "OCC")
      .Gate(Coord, "APCoord")
      .Gate(Coord, "IOR");
  // The call controls answer whatLinkState, the party controls
  // whatPartyState, from their own state.
  auto CallControl = [&S](xPrsIdStruct &Call) {
    // The lambda holds S by reference, which is fine as it is called only while yBuild runs. Both
    // call controls get the same rows, so a change here applies to either direction.
    S.Node(Call)
        .Exports(Call, yRPCR_z_Q2971Types_014_otherpartyactive)
        .Exports(Call, yRPCR_z_Q2971Types_013_whatlinkstate, xService::NoRemoteCall)
        .Exports(Call, yRPCR_z_Q2971Types_016_whatpartystateoflink);
    // The incoming call control has routes at APICC, ICC and IntIPC, the outgoing one at APOCC,
    // OCC and IntOPC; the other three gates of each stay without a route.
    S.Gate(Call, "APOCC")
        .Gate(Call, "APICC")
        .Gate(Call, "OCC")
        .Gate(Call, "ICC")
        .Gate(Call, "IntOPC")
        .Gate(Call, "IntIPC");
  };
  auto PartyControl = [&S](xPrsIdStruct &Party) {
    S.Node(Party).Exports(Party, yRPCR_z_Q2971Types_00022M_whatpartystate, xService::NoRemoteCall);
    // Here too half of the gates have routes: APIPC, IPC and IntIPC for the incoming party
    // control, the other three for the outgoing one.
    S.Gate(Party, "APOPC")
        .Gate(Party, "OPC")
        .Gate(Party, "IntOPC")
        .Gate(Party, "APIPC")
        .Gate(Party, "IPC")
        .Gate(Party, "IntIPC");
  };
  // These calls fix the insertion order: each call control is followed by its own party control,
  // which differs from the order in which the instance sets are declared above.
  CallControl(ICC);
  PartyControl(IPC);
  CallControl(OCC);
  PartyControl(OPC);
  S.Node(IOR).Exports(IOR, yRPCR_z_Q2971Types_00022L_whatrestartstate, xService::NoRemoteCall);
  S.Gate(IOR, "IOR").Gate(IOR, "APIOR");
}

} // namespace

// Brings the system up in a fixed order: describe the structure, build it, list the environment's
// connections, register. Later calls return at once.
void yInit() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  xSysD.GeneratorVersion = "QRV C Code Generator, version 2.02";
  // Static because yEnvConnections keeps pointers to records obtained from S; they would dangle if
  // S ended with this function.
  static xStructure S;
  yBuild(S);
  // Must come before the look-ups below, which ask the finished structure for its channel records.
  S.Build();
  // The look-ups need the owner besides the name, because the top block has channels with the same
  // three names.
  xIdNode Sys = &ySysR_ProtocolTest.Id;
  yEnvConnections[0] = &S.ToB("NetAPCtrl_Channel", Sys)->Id;
  // The UNI channel has the environment as end B, so its direction into the system is the one
  // toward A; the two control channels have it as end A and use ToB.
  yEnvConnections[1] = &S.ToA("UNI_Channel", Sys)->Id;
  yEnvConnections[2] = &S.ToB("TPMCtrl_Channel", Sys)->Id;
  S.Register();
}
