// The structure that the Q.2931 test systems share (see q2931sssystem.h):
// the protocol block's instance sets and the converter, the signal sets of
// the connections, and the table of the structure in the order of insertion.
#include "q2931/system/q2931sssystem.h"

#include <algorithm>
#include <deque>
#include <string>

#include "kernel/layer/structure.h"
#include "q2931/packages/blocksignals.h"
#include "q2931/packages/converter.h"
#include "q2931/packages/coord.h"
#include "q2931/packages/incomingcallcontrol.h"
#include "q2931/packages/incomingpartycontrol.h"
#include "q2931/packages/iorestart.h"
#include "q2931/packages/nem.h"
#include "q2931/packages/outgoingcallcontrol.h"
#include "q2931/packages/outgoingpartycontrol.h"
#include "q2931/packages/partycontrol.h"
#include "q2931/packages/remoteprocedures.h"
#include "q2931/packages/whatusage.h"
#include "q2931/interfaces/admappq2931ssinterface.h"
#include "q2931/interfaces/admgfpinterface.h"
#include "q2931/interfaces/admq2931ssinterface.h"
#include "q2931/interfaces/admsaalinterface.h"
#include "q2931/interfaces/appq2931ssinterface.h"
#include "q2931/interfaces/q2931ssinterface.h"
#include "q2931/system/q2931sstest.h"
#include "q2931/interfaces/saalinterface.h"
#include "q2931/interfaces/valuesignals.h"

// ---------------------------------------------------------------------------
// The instance sets of the protocol block and of SAAL, each with the start-up
// signal it is created with (a coordination or call control finds the set
// it creates by name and takes the set's start-up signal).

YPROCESS_OF_TYPE(IncomingCallControl, "IncomingCallControl", yBlkR_Q2931ss,
                 z_Q2931ssTypes_0042O_incomingcallcontrol_pt, {})
YSTARTUP(IncomingCallControl, "-", yPrsR_IncomingCallControl,
         yPDef_z_Q2931ssTypes_CallControlStartUp)
YPROCESS_OF_TYPE(IncomingPartyControl, "IncomingPartyControl", yBlkR_Q2931ss,
                 z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, {})
YSTARTUP(IncomingPartyControl, "-", yPrsR_IncomingPartyControl, yPDef_z_Q2931ssTypes_PartyStartUp)
YPROCESS_OF_TYPE(OutgoingCallControl, "OutgoingCallControl", yBlkR_Q2931ss,
                 z_Q2931ssTypes_0042S_outgoingcallcontrol_pt, {})
YSTARTUP(OutgoingCallControl, "-", yPrsR_OutgoingCallControl,
         yPDef_z_Q2931ssTypes_CallControlStartUp)
YPROCESS_OF_TYPE(OutgoingPartyControl, "OutgoingPartyControl", yBlkR_Q2931ss,
                 z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, {})
YSTARTUP(OutgoingPartyControl, "-", yPrsR_OutgoingPartyControl, yPDef_z_Q2931ssTypes_PartyStartUp)
YPROCESS_OF_TYPE(Coord, "Coord", yBlkR_Q2931ss, z_Q2931ssTypes_0042N_coord_pt, {})
YSTARTUP(Coord, "-", yPrsR_Coord, yPDef_z_Q2931ssTypes_CoordStartUp)
YPROCESS_OF_TYPE(IORestart, "IORestart", yBlkR_Q2931ss, z_Q2931ssTypes_0042W_iorestart_pt, {})
YSTARTUP(IORestart, "-", yPrsR_IORestart, yPDef_z_Q2931ssTypes_IORestartStartUp)
YPROCESS_OF_TYPE(CoordControl, "CoordControl", yBlkR_Q2931ss, z_Q2931ssTypes_0042P_coordcontrol_pt,
                 {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(CoordControl, "-", yPrsR_CoordControl, xSignalRecord<>)
YPROCESS_OF_TYPE(Converter, "Converter", yBlkR_SAAL, z_Q2931ssTypes_00CB_converter_bt,
                 {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(Converter, "-", yPrsR_Converter, xSignalRecord<>)

// The environment's connections: the directions of the tester's channels and
// of O toward the system (filled by yInitQ2931ssSystem), room for 30 more,
// and the terminating null.
static xIdNode yEnvConnections[4 + 30 + 1] = {};
// The array starts as all nulls and its used entries are filled from the front, so whatever
// follows the last one ends the list. Its 35 places hold at most 34 connections with a null behind
// them: with links 0, 1 and 2 and O, four entries are used and the fifth is the terminator. Until
// yInitQ2931ssSystem has run, the list reads as empty.
xIdNode *xEnvConnections = yEnvConnections;

// ---------------------------------------------------------------------------
// The signal sets of the connections.

namespace {

// The macros paste a signal's short name onto the prefix of its interface and take the address of
// the node. yAPP(0O_setup_req) becomes &ySigR_z_AppQ2931ssInterface_0O_setup_req. An argument may
// start with a digit because it becomes part of an identifier only through the pasting.
#define yAPP(S) &ySigR_z_AppQ2931ssInterface_##S
#define yBLK(S) &ySigR_z_Q2931ssTypes_##S
#define yADMQ(S) &ySigR_z_AdmQ2931ssInterface_##S
#define yADMAPP(S) &ySigR_z_AdmAppQ2931ssInterface_##S
#define yAAL(S) &ySigR_z_Q2931ssInterface_##S
#define ySAAL(S) &ySigR_z_SAALInterface_##S

// The members are initialised in the order of declaration, and later ones are sums of earlier
// ones: CCAPI needs GfpInd, ToCoordI needs Requests, APUp needs CoordAP, CCAPI, CCAPO and
// RestartUp. A set moved above one of its parts would read a list that is not yet constructed.
struct ySets {
  // The value signals travel beside the signals of the SAAL interfaces. Requests are added to the
  // sets that lead from Q2931ss down to the tester (AALDown, ToTester), indications to those that
  // lead back up (FromTester, AALUp). Both legs have to carry them, or they would stop at the
  // converter.
  xSignalList VReq = yValueRequests;
  xSignalList VInd = yValueIndications;
  // The commands run one way: from the environment over O to the top block's gate UC, then by the
  // layout's UC channel and UC route to the access point. Each of these three connections has None
  // as its other direction.
  xSignalList UCCmd = {yAPP(00_setup_party1),
                       yAPP(01_setup_party1_eref0),
                       yAPP(02_add_party2),
                       yAPP(03_drop_last_party),
                       yAPP(04_drop_party1),
                       yAPP(05_drop_party2),
                       yAPP(06_connect_party1),
                       yAPP(07_connect_party2),
                       yAPP(08_accept_party2_request),
                       yAPP(09_reject_party2_request),
                       yAPP(0A_drop_all_parties),
                       yAPP(0B_cause_notify),
                       yAPP(0C_display)};
  // One pair of sets serves the whole way between converter and tester: the converter's route, the
  // channel to the top block and the channel Ln. The tester receives the two signals aal_est_co
  // and aal_rel_co but cannot send them, since FromTester leaves them out.
  xSignalList ToTester = xSignalList{ySAAL(1_aal_est_in), ySAAL(4_aal_rel_in), ySAAL(2_aal_est_co),
                                     ySAAL(5_aal_rel_co), ySAAL(6_dss2_pdu)} +
                         VReq;
  xSignalList FromTester =
      xSignalList{ySAAL(1_aal_est_in), ySAAL(4_aal_rel_in), ySAAL(6_dss2_pdu)} + VInd;
  // This set and AALUp are used on both sides of the converter's gate Q2931ss: on the channel
  // between the blocks, where Q2931ss is the first end, and on prot0_route, where the converter is
  // the first end and the two sets therefore change places.
  xSignalList AALDown = xSignalList{yAAL(01_aal_establish_req), yAAL(04_aal_release_req),
                                    yAAL(07_aal_data_req), yAAL(08_aal_unidata_req)} +
                        VReq;
  xSignalList AALUp = xSignalList{yAAL(00_aal_establish_ind), yAAL(02_aal_establish_cnf),
                                  yAAL(03_aal_release_ind),   yAAL(05_aal_release_cnf),
                                  yAAL(06_aal_data_ind),      yAAL(09_aal_unidata_ind)} +
                      VInd;
  xSignalList GfpInd = {yAPP(1T_gfp_invoke_ind), yAPP(1U_gfp_result_ind), yAPP(1V_gfp_error_ind),
                        yAPP(1W_gfp_reject_ind), yAPP(1X_facility_ind)};
  xSignalList GfpReq = {yAPP(16_gfp_invoke_req), yAPP(17_gfp_result_req), yAPP(18_gfp_error_req),
                        yAPP(19_gfp_reject_req), yAPP(1A_facility_req)};
  // What the incoming side sends to the access point, from the call control as well as from the
  // party control. It has no setup_ind, which belongs to CCAPO, and it has first_msg_no_er, which
  // CCAPO lacks.
  xSignalList CCAPI = xSignalList{yAPP(1D_alerting_ind),
                                  yAPP(1E_connect_ind),
                                  yAPP(1G_release_ind),
                                  yAPP(1C_call_proceeding_ind),
                                  yAPP(1H_release_complete_ind),
                                  yAPP(1P_party_alerting_ind),
                                  yAPP(1N_add_party_reject_ind),
                                  yAPP(1O_add_party_acknowledge_ind),
                                  yAPP(1Q_drop_party_ind),
                                  yAPP(1R_drop_party_acknowledge_ind),
                                  yAPP(1S_notify_ind)} +
                      GfpInd + xSignalList{yAPP(0M_first_msg_no_er)};
  xSignalList CCAPO = xSignalList{yAPP(1B_setup_ind),     yAPP(1F_connect_acknowledge_ind),
                                  yAPP(1G_release_ind),   yAPP(1H_release_complete_ind),
                                  yAPP(1M_add_party_ind), yAPP(1Q_drop_party_ind),
                                  yAPP(1S_notify_ind),    yAPP(1R_drop_party_acknowledge_ind)} +
                      GfpInd;
  // The access point's requests to the incoming call control. The party control has no way in from
  // the access point: requests such as add_party_req reach it because they are repeated in ICCIPC.
  xSignalList APICC = xSignalList{yAPP(0O_setup_req),
                                  yAPP(0S_connect_acknowledge_req),
                                  yAPP(0T_release_req),
                                  yAPP(0U_release_complete_req),
                                  yAPP(0Z_add_party_req),
                                  yAPP(13_drop_party_req),
                                  yAPP(14_drop_party_acknowledge_req),
                                  yAPP(15_notify_req)} +
                      GfpReq + xSignalList{yAPP(0V_status_enquiry_req), yAPP(0N_kill_call)};
  xSignalList APOCC = xSignalList{yAPP(0P_call_proceeding_req),
                                  yAPP(0U_release_complete_req),
                                  yAPP(0Q_alerting_req),
                                  yAPP(12_party_alerting_req),
                                  yAPP(0R_connect_req),
                                  yAPP(0T_release_req),
                                  yAPP(10_add_party_reject_req),
                                  yAPP(11_add_party_acknowledge_req),
                                  yAPP(13_drop_party_req),
                                  yAPP(14_drop_party_acknowledge_req),
                                  yAPP(15_notify_req)} +
                      GfpReq + xSignalList{yAPP(0V_status_enquiry_req), yAPP(0N_kill_call)};
  // Coord's own exchange with the access point, apart from that of the calls. The create signals
  // are spread over both directions: create_apocc_req leaves here and its cnf is in APCoord, while
  // create_icc_req comes in by APCoord and its cnf or rej leaves here.
  xSignalList CoordAP =
      xSignalList{yAPP(0D_create_apocc_req), yAPP(0G_create_icc_cnf), yAPP(0L_create_restart_cnf),
                  yAPP(0I_delete_icc_req),   yAPP(0J_delete_occ_req), yAPP(0H_create_icc_rej)} +
      GfpInd;
  xSignalList APCoord =
      xSignalList{yAPP(0E_create_apocc_cnf), yAPP(0K_create_restart_req), yAPP(0F_create_icc_req)} +
      GfpReq;
  xSignalList RestartUp = {yAPP(1K_restart_ind), yAPP(1L_restart_acknowledge_ind)};
  xSignalList RestartDown = {yAPP(0X_restart_req), yAPP(0Y_restart_acknowledge_req)};
  // The channel between Q2931ss and the access point must carry whatever the routes behind the
  // gate AppQ2931ss carry, so it is the union of their sets. A signal added to CCAPI, say, is then
  // let through the channel without a second change. RestartUp and RestartDown belong to the route
  // of IORestart.
  xSignalList APUp = CoordAP + CCAPI + CCAPO + RestartUp;
  xSignalList APDown = APCoord + APICC + APOCC + RestartDown;
  // The requests that the incoming side sends to Coord; their one use is in ToCoordI. The outgoing
  // set is written out in full because it differs in both directions: it lacks setupreq,
  // add_partyreq and connect_acknowledgereq and has six others, such as connectreq and
  // alertingreq.
  xSignalList Requests = {yBLK(0041A_aal_establishreq),
                          yBLK(00401_setupreq),
                          yBLK(0040U_add_partyreq),
                          yBLK(00410_drop_partyreq),
                          yBLK(00412_drop_party_acknowledgereq),
                          yBLK(00409_connect_acknowledgereq),
                          yBLK(0040B_releasereq),
                          yBLK(0040D_release_completereq),
                          yBLK(0040H_status_enquiryreq),
                          yBLK(0040F_statusreq),
                          yADMQ(3_trunk_understands_no_ptmp),
                          yBLK(0040N_notifyreq),
                          yBLK(0040R_facilityreq)};
  // Two of these signals are passed on beyond Coord in the sets: delete_icc_req is also in
  // CoordAP, toward the access point, and trunk_understands_no_ptmp is also in CAdmUp and AdmQUp,
  // toward NEM. Dropping one from a later set would cut its path there.
  xSignalList ToCoordI = xSignalList{yAPP(0I_delete_icc_req)} + Requests;
  xSignalList ToCoordO = xSignalList{yAPP(0J_delete_occ_req),
                                     yBLK(0041A_aal_establishreq),
                                     yBLK(0040T_party_alertingreq),
                                     yBLK(00403_call_proceedingreq),
                                     yBLK(00405_alertingreq),
                                     yBLK(0040W_add_party_acknowledgereq),
                                     yBLK(0040Y_add_party_rejectreq),
                                     yBLK(00407_connectreq),
                                     yBLK(0040B_releasereq),
                                     yBLK(0040D_release_completereq),
                                     yBLK(00410_drop_partyreq),
                                     yBLK(00412_drop_party_acknowledgereq),
                                     yBLK(0040H_status_enquiryreq),
                                     yBLK(0040F_statusreq),
                                     yADMQ(3_trunk_understands_no_ptmp),
                                     yBLK(0040N_notifyreq),
                                     yBLK(0040R_facilityreq)};
  // Both call controls share this set, so each route lets through messages that concern the other
  // side, such as setupind on ICC_Route. Note that aal_establishreq is in this set and in ToCoordI
  // and ToCoordO too, so it may travel either way.
  xSignalList FromCoord = {yBLK(0041A_aal_establishreq),
                           yBLK(0041B_aal_releaseind),
                           yBLK(0041C_aal_establishcnf),
                           yBLK(0041D_aal_establishind),
                           yBLK(0041E_aal_establish_error),
                           yBLK(0040V_add_partyind),
                           yBLK(00402_setupind),
                           yBLK(0040A_connect_acknowledgeind),
                           yBLK(0040X_add_party_acknowledgeind),
                           yBLK(0040Z_add_party_rejectind),
                           yBLK(00406_alertingind),
                           yBLK(00404_call_proceedingind),
                           yBLK(0040S_party_alertingind),
                           yBLK(00408_connectind),
                           yBLK(0040C_releaseind),
                           yBLK(0040E_release_completeind),
                           yBLK(00411_drop_partyind),
                           yBLK(00413_drop_party_acknowledgeind),
                           yBLK(0040I_status_enquiryind),
                           yBLK(0040G_statusind),
                           yBLK(0040O_notifyind),
                           yBLK(0040P_unknownind),
                           yBLK(0040Q_facilityind),
                           yAPP(0N_kill_call)};
  // What the incoming call control hands to a party control. It mixes requests that it takes from
  // the access point (setup_req, add_party_req), indications that it takes from Coord (releaseind,
  // connectind) and signals of its own, such as the extind forms. The extind forms are not in
  // FromCoord, so Coord cannot send them on these routes.
  xSignalList ICCIPC = {yAPP(0O_setup_req),
                        yBLK(0040C_releaseind),
                        yBLK(00406_alertingind),
                        yBLK(00414_party_alertingextind),
                        yBLK(00408_connectind),
                        yBLK(00418_drop_partyextind),
                        yAPP(0Z_add_party_req),
                        yBLK(00416_add_party_acknowledgeextind),
                        yBLK(00417_add_party_rejectextind),
                        yAPP(13_drop_party_req),
                        yAPP(14_drop_party_acknowledge_req),
                        yAPP(0T_release_req),
                        yBLK(0040I_status_enquiryind),
                        yBLK(0040G_statusind),
                        yBLK(00419_drop_party_acknowledgeextind),
                        yBLK(0041J_kill_party),
                        yBLK(0041I_delete_pc_cnf)};
  // The counterpart of ICCIPC for the outgoing side, made up the same way: the application signals
  // are also in APOCC, setupind and releaseind are also in FromCoord. A new request for a party
  // control needs a place in both the outer set and this one.
  xSignalList OCCOPC = {yBLK(00402_setupind),
                        yBLK(0040C_releaseind),
                        yBLK(00418_drop_partyextind),
                        yAPP(0Q_alerting_req),
                        yAPP(0R_connect_req),
                        yAPP(0U_release_complete_req),
                        yBLK(00415_add_partyextind),
                        yAPP(12_party_alerting_req),
                        yAPP(11_add_party_acknowledge_req),
                        yAPP(10_add_party_reject_req),
                        yAPP(13_drop_party_req),
                        yAPP(14_drop_party_acknowledge_req),
                        yAPP(0T_release_req),
                        yBLK(0040I_status_enquiryind),
                        yBLK(0040G_statusind),
                        yBLK(00419_drop_party_acknowledgeextind),
                        yBLK(0041J_kill_party),
                        yBLK(0041I_delete_pc_cnf)};
  // The way back from a party control to its call control, the same on both sides. delete_pc_req
  // has its answer in the other direction: delete_pc_cnf is in ICCIPC and in OCCOPC.
  xSignalList PCCC = {yBLK(0041H_delete_pc_req), yBLK(0041G_release_cnf), yAPP(0T_release_req)};
  // From NEM to the access point. The start of the validation NEM sends add_party_to_trunk and
  // init_trunks_done with no receiver named, and of the sets on NEM's routes this is the one that
  // holds them.
  xSignalList AdmAppDown = {yADMAPP(0_init_appq2931ss_req), yADMAPP(3_netapp_restart_req),
                            yADMAPP(2_add_party_to_trunk), yADMAPP(4_netapp_reset_calls),
                            yADMAPP(5_init_trunks_done)};
  xSignalList AdmAppUp = {yADMAPP(1_init_appq2931ss_cnf)};
  xSignalList AdmQDown = {yADMQ(0_init_q2931ss_req), yADMQ(4_reset_q2931ss_req),
                          yADMQ(2_init_appq2931ss_notify), yADMQ(6_reset_call_req)};
  xSignalList AdmQUp = {yADMQ(1_init_q2931ss_cnf), yADMQ(3_trunk_understands_no_ptmp),
                        yADMQ(5_reset_q2931ss_cnf), yADMQ(7_reset_call_cnf),
                        yADMQ(8_no_aal_connection)};
  xSignalList SAALDown = {&ySigR_z_AdmSAALInterface_0_init_saal_req,
                          &ySigR_z_AdmSAALInterface_2_init_q2931ss_notify};
  xSignalList SAALUp = {&ySigR_z_AdmSAALInterface_1_init_saal_cnf};
  // The restart request is in this set and in AdmAppDown, so it can leave NEM by either gate. An
  // output of it without a receiver or a gate has two possible ways.
  xSignalList GfpDown = {&ySigR_z_AdmGFPInterface_0_init_gfpiop_req, yADMAPP(3_netapp_restart_req)};
  xSignalList GfpUp = {&ySigR_z_AdmGFPInterface_1_init_gfpiop_cnf};
  // From IORestart to Coord, with IORUp coming back. statusreq and statusind are shared with the
  // call controls' sets, so Coord exchanges status with three kinds of partner.
  xSignalList IORDown = {yBLK(0040J_restartreq), yBLK(0040L_restart_acknowledgereq),
                         yBLK(0040F_statusreq)};
  xSignalList IORUp = {yBLK(0040K_restartind), yBLK(0040M_restart_acknowledgeind),
                       yBLK(0040G_statusind), yAPP(0N_kill_call)};
  // Coord's share of NEM's signals. AdmQDown holds four: init_q2931ss_req goes to CoordControl by
  // Adm_Route and the other three come here. In the same way init_q2931ss_cnf is CoordControl's
  // answer, and the remaining four of AdmQUp are in CAdmUp. A signal added to AdmQDown or AdmQUp
  // must also be given to one of the two routes.
  xSignalList CAdmDown = {yADMQ(2_init_appq2931ss_notify), yADMQ(4_reset_q2931ss_req),
                          yADMQ(6_reset_call_req)};
  xSignalList CAdmUp = {yADMQ(5_reset_q2931ss_cnf), yADMQ(3_trunk_understands_no_ptmp),
                        yADMQ(8_no_aal_connection), yADMQ(7_reset_call_cnf)};
};

#undef yAPP
#undef yBLK
#undef yADMQ
#undef yADMAPP
#undef yAAL
#undef ySAAL

// Names made at run time live as long as the structure.
const char *Name(std::string Text) {
  // A deque does not move its elements when it grows at the end, so pointers handed out earlier
  // stay valid. In a vector, short strings would be moved together with their characters and the
  // old pointers would dangle.
  static std::deque<std::string> Names;
  // Each call stores a new string, even for a text that was stored before. TSAALL0, for example,
  // is made once for the channel, once for the gate and once for the inner channel, so names from
  // here have to be compared by text and not by address.
  return Names.emplace_back(std::move(Text)).c_str();
}

// The structure, row by row in the order of insertion.
void yBuild(xStructure &S, const yQ2931ssSystemLayout &Y) {
  // The sets are constructed at the first call and stay for the life of the program, as does the
  // structure S that the rows go into, which is a static of yInitQ2931ssSystem.
  static const ySets Z;
  const xEntityClassType Ch = xChannelEC, Ro = xSignalrouteEC;
  const xEnd Env = xEnd::Env();
  // A gate end is an owner, block or process, and a gate name. In each Connection the first set
  // runs from the first end to the second and the next set runs back, so whoever swaps the ends
  // must swap the sets as well.
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &Top = Y.Top;
  const xSignalList None;
  auto Numbered = [](const char *Stem, int T) { return Stem + std::to_string(T); };

  // The system node, then the packages it uses, then its channels: a
  // tester's channel per link, in number order, then O.
  std::vector<int> Links = Y.TesterLinks;
  // The copy is sorted because the layout's own order is needed again for the gates. With
  // TesterLinks 1, 0, 2 the channels go in as L0, L1, L2, but the gates as TSAALL1, TSAALL0,
  // TSAALL2.
  std::sort(Links.begin(), Links.end());
  S.Node(Y.System).Call(yInit_q2931sstest);
  // For link 2 this inserts the channel L2 from the gate TSAALL2 to the environment. The top block
  // is the first end, so the direction into the system is the one toward end A, which
  // yInitQ2931ssSystem relies on when it calls ToA.
  for (int T : Links)
    S.Connection(Ch, Name(Numbered("L", T)), Y.System, G(Top, Name(Numbered("TSAALL", T))), Env,
                 Z.ToTester, Z.FromTester);
  // Here the environment is the first end, the reverse of the channels Ln, so the direction into
  // the system is toward end B.
  S.Connection(Ch, "O", Y.System, Env, G(Top, "UC"), Z.UCCmd, None);

  S.Node(Top).Gate(Top, "UC");
  // This loop takes the layout's order and not the sorted copy, as the order of the gates is the
  // system's own choice.
  for (int T : Y.TesterLinks) S.Gate(Top, Name(Numbered("TSAALL", T)));
  // The NEM channels have NEM as their first end, so the Down set comes first. On AP_channel the
  // first end is Q2931ss, and there the set toward the access point, APUp, comes first.
  S.Connection(Ch, Y.UCChannel, Top, G(Top, "UC"), G(Y.AP, "UC"), Z.UCCmd, None)
      .Connection(Ch, "AdmAppQ2931ss_channel", Top, G(yBlkR_NEM, "AdmAppQ2931ss"),
                  G(Y.AP, "AdmAppQ2931ss"), Z.AdmAppDown, Z.AdmAppUp)
      .Connection(Ch, "AP_channel", Top, G(yBlkR_Q2931ss, "AppQ2931ss"), G(Y.AP, "AppQ2931ss"),
                  Z.APUp, Z.APDown)
      .Connection(Ch, "AdmQ2931ss_channel", Top, G(yBlkR_NEM, "AdmQ2931ss"),
                  G(yBlkR_Q2931ss, "AdmQ2931ss"), Z.AdmQDown, Z.AdmQUp)
      .Connection(Ch, "Q2931ss_channel", Top, G(yBlkR_Q2931ss, "Q2931ss"), G(yBlkR_SAAL, "Q2931ss"),
                  Z.AALDown, Z.AALUp)
      .Connection(Ch, "AdmSAAL_channel", Top, G(yBlkR_NEM, "AdmSAAL"), G(yBlkR_SAAL, "AdmSAAL"),
                  Z.SAALDown, Z.SAALUp);
  // The second leg of each tester link: for link 1 the channel SAAL1_channel from SAALL1 to
  // TSAALL1, where it meets L1. Both legs have the same sets and the same direction, so nothing is
  // lost at the gate.
  for (int T : Links)
    S.Connection(Ch, Name(Numbered("SAAL", T) + "_channel"), Top,
                 G(yBlkR_SAAL, Name(Numbered("SAALL", T))), G(Top, Name(Numbered("TSAALL", T))),
                 Z.ToTester, Z.FromTester);

  // NEM.
  auto &N = yBlkR_NEM;
  // No channel of the top block leads to AdmGFP, so its sets are stated here. In a Gate row the
  // first set is what arrives at the owner and the second what leaves it: GfpUp comes in and
  // GfpDown goes out, which agrees with AdmGFP_route below.
  S.Node(N)
      .Gate(N, "AdmAppQ2931ss")
      .Gate(N, "AdmQ2931ss")
      .Gate(N, "AdmSAAL")
      .Gate(N, "AdmGFP", Z.GfpUp, Z.GfpDown);
  // The process is the first end of all four routes, as the block is on the channels outside, so
  // each route repeats the sets of its channel in the same order.
  S.Connection(Ro, "AdmApp_route", N, G(yPrsR_NEM, "AdmApp"), G(N, "AdmAppQ2931ss"), Z.AdmAppDown,
               Z.AdmAppUp)
      .Connection(Ro, "Adm_route", N, G(yPrsR_NEM, "AdmQ2931ss"), G(N, "AdmQ2931ss"), Z.AdmQDown,
                  Z.AdmQUp)
      .Connection(Ro, "AdmSAAL_route", N, G(yPrsR_NEM, "AdmSAAL"), G(N, "AdmSAAL"), Z.SAALDown,
                  Z.SAALUp)
      .Connection(Ro, "AdmGFP_route", N, G(yPrsR_NEM, "AdmGFP"), G(N, "AdmGFP"), Z.GfpDown,
                  Z.GfpUp);
  // Create gives the set an instance at start-up, with the start-up signal that the layout names.
  // The signal is a row of its own before that, since Create refers to it.
  S.Node(yPrsR_NEM).Node(Y.NEMStart).Create(yPrsR_NEM, Y.NEMStart);
  S.Gate(yPrsR_NEM, "AdmQ2931ss")
      .Gate(yPrsR_NEM, "AdmApp")
      .Gate(yPrsR_NEM, "AdmSAAL")
      .Gate(yPrsR_NEM, "AdmGFP");

  // The access point.
  auto &A = Y.AP;
  S.Node(A).Gate(A, "AppQ2931ss").Gate(A, "AdmAppQ2931ss").Gate(A, "UC");
  // The process is the first end of AP_Route, so APDown comes first here, while on AP_channel it
  // comes second. NEM_channel is a signal route in spite of its name, and its first end is the
  // block's gate, so AdmAppDown runs inward.
  S.Connection(Ro, "AP_Route", A, G(Y.APSet, "AP"), G(A, "AppQ2931ss"), Z.APDown, Z.APUp)
      .Connection(Ro, "NEM_channel", A, G(A, "AdmAppQ2931ss"), G(Y.APSet, "NEM"), Z.AdmAppDown,
                  Z.AdmAppUp)
      .Connection(Ro, Y.UCRoute, A, G(A, "UC"), G(Y.APSet, "UC"), Z.UCCmd, None);
  S.Node(Y.APSet).Node(Y.APStart).Create(Y.APSet, Y.APStart);
  S.Gate(Y.APSet, "NEM").Gate(Y.APSet, "AP").Gate(Y.APSet, "UC");

  // Q2931ss.
  auto &Q = yBlkR_Q2931ss;
  auto &IPC = yPrsR_IncomingPartyControl, &OPC = yPrsR_OutgoingPartyControl;
  auto &ICC = yPrsR_IncomingCallControl, &OCC = yPrsR_OutgoingCallControl;
  S.Node(Q).Gate(Q, "Q2931ss").Gate(Q, "AppQ2931ss").Gate(Q, "AdmQ2931ss");
  // The party controls send to Coord and to the access point directly, on routes whose way back is
  // None. Answers come to the call control, by ICC_Route or APICC_Route, and it passes them on
  // over IntIPC_Route; the outgoing side works alike with OCC and OPC. So ICC and IPC share
  // Coord's gate ICC, but Coord can reply there to ICC alone.
  S.Connection(Ro, "IPC_Route", Q, G(IPC, "IPC"), G(yPrsR_Coord, "ICC"), Z.ToCoordI, None)
      .Connection(Ro, "APIPC_Route", Q, G(IPC, "APIPC"), G(Q, "AppQ2931ss"), Z.CCAPI, None)
      .Connection(Ro, "IntIPC_Route", Q, G(ICC, "IntIPC"), G(IPC, "IntIPC"), Z.ICCIPC, Z.PCCC)
      .Connection(Ro, "APICC_Route", Q, G(ICC, "APICC"), G(Q, "AppQ2931ss"), Z.CCAPI, Z.APICC)
      .Connection(Ro, "APOCC_Route", Q, G(OCC, "APOCC"), G(Q, "AppQ2931ss"), Z.CCAPO, Z.APOCC)
      .Connection(Ro, "IntOPC_Route", Q, G(OCC, "IntOPC"), G(OPC, "IntOPC"), Z.OCCOPC, Z.PCCC)
      .Connection(Ro, "OPC_Route", Q, G(OPC, "OPC"), G(yPrsR_Coord, "OCC"), Z.ToCoordO, None)
      .Connection(Ro, "APOPC_Route", Q, G(OPC, "APOPC"), G(Q, "AppQ2931ss"), Z.CCAPO, None)
      .Connection(Ro, "ICC_Route", Q, G(yPrsR_Coord, "ICC"), G(ICC, "ICC"), Z.FromCoord, Z.ToCoordI)
      .Connection(Ro, "OCC_Route", Q, G(yPrsR_Coord, "OCC"), G(OCC, "OCC"), Z.FromCoord, Z.ToCoordO)
      .Connection(Ro, "AOIOR_Route", Q, G(yPrsR_IORestart, "APIOR"), G(Q, "AppQ2931ss"),
                  Z.RestartUp, Z.RestartDown)
      .Connection(Ro, "Q2931ss_Route", Q, G(yPrsR_Coord, "Q2931ss"), G(Q, "Q2931ss"), Z.AALDown,
                  Z.AALUp)
      .Connection(Ro, "IOR_Route", Q, G(yPrsR_IORestart, "IOR"), G(yPrsR_Coord, "IOR"), Z.IORDown,
                  Z.IORUp)
      .Connection(Ro, "APCoord_Route", Q, G(yPrsR_Coord, "APCoord"), G(Q, "AppQ2931ss"), Z.CoordAP,
                  Z.APCoord)
      .Connection(Ro, "Adm_Route", Q, G(yPrsR_CoordControl, "NEM"), G(Q, "AdmQ2931ss"),
                  {&ySigR_z_AdmQ2931ssInterface_1_init_q2931ss_cnf},
                  {&ySigR_z_AdmQ2931ssInterface_0_init_q2931ss_req})
      .Connection(Ro, "CAdm_Route", Q, G(Q, "AdmQ2931ss"), G(yPrsR_Coord, "NEM"), Z.CAdmDown,
                  Z.CAdmUp);
  // The party controls declare six gates each; three of them no route
  // attaches, and they keep the sets of the type.
  S.Node(IPC).Node(ySigR_IncomingPartyControl).Exports(IPC, yRPCR_z_Q2931ssTypes_0V_whatpartystate);
  // APOPC, OPC and IntOPC are the gates of the outgoing side that this set leaves unattached, so
  // their sets are spelled out, arriving set first. IntIPC states its sets as well, although a
  // route attaches it; they are the same as on IntIPC_Route and must stay so.
  S.Gate(IPC, "APOPC", None, Z.CCAPO)
      .Gate(IPC, "OPC", None, Z.ToCoordO)
      .Gate(IPC, "IntOPC", Z.OCCOPC, Z.PCCC)
      .Gate(IPC, "APIPC")
      .Gate(IPC, "IPC")
      .Gate(IPC, "IntIPC", Z.ICCIPC, Z.PCCC);
  // The call controls declare six gates each, three of them unattached.
  S.Node(ICC).Node(ySigR_IncomingCallControl);
  // Both call controls export the same three procedures, so a procedure's name alone does not tell
  // which of the two sets answers a call. The party controls share whatpartystate in the same way.
  S.Exports(ICC, yRPCR_z_Q2931ssTypes_0W_whatpartystateoflink)
      .Exports(ICC, yRPCR_z_Q2931ssTypes_0T_whatlinkstate)
      .Exports(ICC, yRPCR_z_Q2931ssTypes_0U_otherpartyactive);
  // The unattached gates are those of the outgoing side, APOCC, OCC and IntOPC. IntOPC is seen
  // from the call control here, so PCCC arrives and OCCOPC leaves, the reverse of the same gate at
  // a party control.
  S.Gate(ICC, "APOCC", Z.APOCC, Z.CCAPO)
      .Gate(ICC, "APICC")
      .Gate(ICC, "OCC", Z.FromCoord, Z.ToCoordO)
      .Gate(ICC, "ICC")
      .Gate(ICC, "IntOPC", Z.PCCC, Z.OCCOPC)
      .Gate(ICC, "IntIPC");
  S.Node(OCC).Node(ySigR_OutgoingCallControl);
  S.Exports(OCC, yRPCR_z_Q2931ssTypes_0W_whatpartystateoflink)
      .Exports(OCC, yRPCR_z_Q2931ssTypes_0T_whatlinkstate)
      .Exports(OCC, yRPCR_z_Q2931ssTypes_0U_otherpartyactive);
  // The mirror image of the incoming call control: APICC, ICC and IntIPC are unattached and carry
  // their sets, while the other three get theirs from the routes above.
  S.Gate(OCC, "APOCC")
      .Gate(OCC, "APICC", Z.APICC, Z.CCAPI)
      .Gate(OCC, "OCC")
      .Gate(OCC, "ICC", Z.FromCoord, Z.ToCoordI)
      .Gate(OCC, "IntOPC")
      .Gate(OCC, "IntIPC", Z.PCCC, Z.ICCIPC);
  S.Node(OPC).Node(ySigR_OutgoingPartyControl).Exports(OPC, yRPCR_z_Q2931ssTypes_0V_whatpartystate);
  // Again the gates of the other side, APIPC, IPC and IntIPC, are unattached. IntOPC has both a
  // route and stated sets, which must match those of IntOPC_Route.
  S.Gate(OPC, "APOPC")
      .Gate(OPC, "OPC")
      .Gate(OPC, "IntOPC", Z.OCCOPC, Z.PCCC)
      .Gate(OPC, "APIPC", None, Z.CCAPI)
      .Gate(OPC, "IPC", None, Z.ToCoordI)
      .Gate(OPC, "IntIPC", Z.ICCIPC, Z.PCCC);
  // There is no Create for Coord, nor for the call controls, the party controls and IORestart:
  // these sets start empty and get their instances while the system runs.
  S.Node(yPrsR_Coord).Node(ySigR_Coord);
  S.Gate(yPrsR_Coord, "Q2931ss")
      .Gate(yPrsR_Coord, "ICC")
      .Gate(yPrsR_Coord, "OCC")
      .Gate(yPrsR_Coord, "APCoord")
      .Gate(yPrsR_Coord, "IOR")
      .Gate(yPrsR_Coord, "NEM");
  S.Node(yPrsR_IORestart)
      .Node(ySigR_IORestart)
      .Exports(yPrsR_IORestart, yRPCR_z_Q2931ssTypes_0S_whatrestartstate);
  S.Gate(yPrsR_IORestart, "IOR").Gate(yPrsR_IORestart, "APIOR");
  // CoordControl is the one set of this block with an instance at start-up, which agrees with its
  // single initial and maximum instance above. Its only gate lets in init_q2931ss_req and lets out
  // the confirmation.
  S.Node(yPrsR_CoordControl)
      .Node(ySigR_CoordControl)
      .Create(yPrsR_CoordControl, ySigR_CoordControl);
  S.Gate(yPrsR_CoordControl, "NEM");

  // SAAL.
  auto &L = yBlkR_SAAL;
  auto &C = yPrsR_Converter;
  // The three tester gates are fixed here, whatever the layout lists. The link numbers of a layout
  // must therefore be among 0, 1 and 2, as the channel of link n ends at SAALLn. With a single
  // link 0, the gates SAALL1 and SAALL2 have a route inside and no channel outside.
  S.Node(L)
      .Gate(L, "SAALL0")
      .Gate(L, "Q2931ss")
      .Gate(L, "SAALL1")
      .Gate(L, "SAALL2")
      .Gate(L, "AdmSAAL");
  // The converter is the first end of each route, so the set that it sends comes first. A message
  // of the tester on link 0 passes L0, TSAALL0, SAALL0 and L0g to the converter, which sends
  // toward the protocol by Q2931ss_GT with a signal of AALUp.
  S.Connection(Ro, "L0_route", L, G(C, "L0g"), G(L, "SAALL0"), Z.ToTester, Z.FromTester)
      .Connection(Ro, "prot0_route", L, G(C, "Q2931ss_GT"), G(L, "Q2931ss"), Z.AALUp, Z.AALDown)
      .Connection(Ro, "L1_route", L, G(C, "L1g"), G(L, "SAALL1"), Z.ToTester, Z.FromTester)
      .Connection(Ro, "L2_route", L, G(C, "L2g"), G(L, "SAALL2"), Z.ToTester, Z.FromTester)
      .Connection(Ro, "NEM_route", L, G(C, "NEM"), G(L, "AdmSAAL"), Z.SAALUp, Z.SAALDown);
  S.Node(C).Node(ySigR_Converter).Create(C, ySigR_Converter);
  S.Gate(C, "L0g").Gate(C, "Q2931ss_GT").Gate(C, "NEM").Gate(C, "L1g").Gate(C, "L2g");
}

} // namespace

void yInitQ2931ssSystem(const yQ2931ssSystemLayout &Layout) {
  // The flag is set before the work starts. A later call returns at once, even with another
  // layout, so the first layout decides the structure of the program.
  static bool Done = false;
  if (Done) return;
  Done = true;
  xSysD.GeneratorVersion = "QRV C Code Generator, version 2.11";
  // S is static because yEnvConnections keeps addresses taken from it after this function has
  // returned.
  static xStructure S;
  yBuild(S, Layout);
  // The rows have to be complete before Build, and the directions of the channels are asked for
  // only after it.
  S.Build();
  xIdNode Sys = &Layout.System.Id;
  std::vector<int> Links = Layout.TesterLinks;
  // Sorted as in yBuild, so that the environment's list has the channels in the order in which
  // they were inserted.
  std::sort(Links.begin(), Links.end());
  size_t N = 0;
  // ToA gives the direction toward the channel's first end, the top block, which is the one the
  // environment sends on. With links 0, 1 and 2 this fills the entries 0 to 2.
  for (int T : Links) yEnvConnections[N++] = &S.ToA(("L" + std::to_string(T)).c_str(), Sys)->Id;
  // O has the top block as its second end, hence ToB. No null is written after it, as the entries
  // behind are still null from the start.
  yEnvConnections[N] = &S.ToB("O", Sys)->Id;
  S.Register();
}
