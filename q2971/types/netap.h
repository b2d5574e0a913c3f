// Process type NetAP_PT of block type NetAP_BT: the network access point of
// the Q.2971 network-side model, the one process that switches calls
// between trunks. It keeps the routing table (called party to trunk), the
// reference point type and the coordination of each announced trunk, the
// list of announced trunks and the table of active calls acs, restarts
// and resets trunks, and gives each coordination's new outgoing call
// control its partner (itself).
//
// What others use:
//   - an instance set of the type: YPROCESS_OF_TYPE(Set, "NetAP", Block,
//     z_Q2971Types_00005_netap_pt, {...}) with its start-up signal
//     (xSignalRecord<>), one instance from the start;
//   - its inputs: add_party_to_trunk, netapp_restart_req and
//     netapp_reset_calls from the environment; init_trunk_ind from the
//     coordination controller; create_apocc_req, create_icc_cnf,
//     create_restart_cnf, delete_icc_req, delete_occ_req and
//     trunk_understands_no_ptmp from a trunk's coordination; restart_ind
//     and restart_acknowledge_ind from a trunk's restart process;
//     every indication of the call and party controls (a message and its
//     Location): setup_ind, call_proceeding_ind, alerting_ind,
//     connect_ind, connect_acknowledge_ind, notify_ind, release_ind,
//     release_complete_ind, add_party_ind, party_alerting_ind,
//     add_party_acknowledge_ind, add_party_reject_ind, drop_party_ind,
//     drop_party_acknowledge_ind;
//   - its outputs, each to the process it names: init_trunk_rsp,
//     create_apocc_cnf, create_restart_req, create_icc_req, reset_calls,
//     restart_req, restart_acknowledge_req, and the requests to the call
//     controls (setup_req, call_proceeding_req, alerting_req, connect_req,
//     connect_acknowledge_req, notify_req, release_req,
//     release_complete_req, add_party_req, party_alerting_req,
//     add_party_acknowledge_req, add_party_reject_req, drop_party_req,
//     drop_party_acknowledge_req);
//   - remote calls: the test-purpose queries (its checks and
//     Endpoint_Reference_Missing) to the instance that exports them;
//     whatLinkState, otherPartyActive and whatPartyStateOfLink to a call
//     control it names.
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/apsorts.h"
#include "q2971/types/q2971types.h"

// The signal set, in the order of the input set.
YUNIT(Prs, z_Q2971Types_00005_netap_pt, ySigR_z_Q2971Interface_36_add_party_to_trunk,
      ySigR_z_Q2971Interface_37_netapp_restart_req, ySigR_z_Q2971Interface_38_netapp_reset_calls,
      ySigR_z_Q2971Interface_2X_create_apocc_req, ySigR_z_Q2971Interface_30_create_icc_cnf,
      ySigR_z_Q2971Interface_35_create_restart_cnf, ySigR_z_Q2971Interface_31_delete_icc_req,
      ySigR_z_Q2971Interface_32_delete_occ_req, ySigR_z_Q2971Interface_2T_trunk_understands_no_ptmp,
      ySigR_z_Q2971Interface_27_setup_ind, ySigR_z_Q2971Interface_2B_connect_acknowledge_ind,
      ySigR_z_Q2971Interface_2C_release_ind, ySigR_z_Q2971Interface_2D_release_complete_ind,
      ySigR_z_Q2971Interface_2I_add_party_ind, ySigR_z_Q2971Interface_2M_drop_party_ind,
      ySigR_z_Q2971Interface_2O_notify_ind, ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind,
      ySigR_z_Q2971Interface_29_alerting_ind, ySigR_z_Q2971Interface_2A_connect_ind,
      ySigR_z_Q2971Interface_28_call_proceeding_ind, ySigR_z_Q2971Interface_2L_party_alerting_ind,
      ySigR_z_Q2971Interface_2J_add_party_reject_ind,
      ySigR_z_Q2971Interface_2K_add_party_acknowledge_ind, ySigR_z_Q2971Interface_2G_restart_ind,
      ySigR_z_Q2971Interface_2H_restart_acknowledge_ind, ySigR_z_Q2971Interface_2Q_init_trunk_ind)

enum {
  z_Q2971Types_00005_netap_pt_Idle = 1,
  z_Q2971Types_00005_netap_pt_AwaitCreateRestartCnf = 2
};

using yTrunk = z_Q2971Interface_4I_trunknumber;
using yCR = z_Q2971Interface_4L_cr_ie;
using yER = z_Q2971Interface_4M_er_ie;
using yACS = z_Q2971Types_000051C_activecallstring;
using yActiveCall = z_Q2971Types_000051B_activecall;

// The instance record: the variables in declaration order.
struct yVDef_z_Q2971Types_00005_netap_pt {
  xPrsStruct Head;
  z_Q2971Types_0000518_partytotrunk ptt;
  z_Q2971Types_0000519_trunktorpt ttr;
  z_Q2971Types_000051A_trunktopid ttp;
  yACS acs;
  z_Q2971Types_000051G_trunkstring alltrunks;
  z_Q2971Interface_3T_setupmsg setupvar;
  z_Q2971Interface_3V_call_proceedingmsg procvar;
  z_Q2971Interface_3W_alertingmsg alertvar;
  z_Q2971Interface_3P_releasemsg relvar;
  z_Q2971Interface_3Q_release_completemsg relcvar;
  z_Q2971Interface_3Y_connectmsg convar;
  z_Q2971Interface_3O_connect_acknowledgemsg conackvar;
  z_Q2971Interface_41_add_partymsg addvar;
  z_Q2971Interface_45_drop_partymsg dropvar;
  z_Q2971Interface_42_party_alertingmsg palertvar;
  z_Q2971Interface_43_add_party_acknowledgemsg addackvar;
  z_Q2971Interface_44_add_party_rejectmsg addrejvar;
  z_Q2971Interface_46_drop_party_acknowledgemsg dropackvar;
  z_Q2971Interface_3Z_restartmsg restvar;
  z_Q2971Interface_40_restart_acknowledgemsg restackvar;
  z_Q2971Interface_3S_notifymsg notfvar;
  z_Q2971Interface_3N_genmsg outgen;
  yCR cr;
  SDL_PId PId;
  z_Q2971Interface_4H_location gloc;
  SDL_PId lastSender;
  yTrunk intrunk;
  yTrunk trunknr;
  yTrunk atrunk;
  z_Q2971Interface_4K_referencepointtype refp;
  z_Q2971Interface_4N_cdpn_ie party;
  z_Q2971Types_000051E_pidstring pidstr;
  z_Q2971Types_000051D_erstring erstr;
  z_Q2971Types_000051F_crstring crstr;
  SDL_Integer index;
  SDL_Integer allnum;
  // Within a transition (no SDL variables): a converter's GENmsg, a
  // check's result, the messages built to be sent.
  z_Q2971Interface_3N_genmsg yGen;
  z_Q2971Interface_4J_checkresulttype yRes;
  z_Q2971Interface_3Q_release_completemsg yRelc;
  z_Q2971Interface_3T_setupmsg ySetup;
  z_Q2971Interface_44_add_party_rejectmsg yAddRej;
  SDL_Boolean yAnswer;           // a lookup's or a remote procedure's answer
  z_Q2971Interface_49_cs_ie yCS; // whatLinkState's answer
  z_Q2971Interface_4A_es_ie yES; // whatPartyStateOfLink's answer
  z_Q2971Interface_3P_releasemsg yRel;
  z_Q2971Interface_42_party_alertingmsg yPAlert;
  z_Q2971Interface_3O_connect_acknowledgemsg yConAck;
  z_Q2971Interface_43_add_party_acknowledgemsg yAddAck;
  z_Q2971Interface_45_drop_partymsg yDrop;
  z_Q2971Interface_46_drop_party_acknowledgemsg yDropAck;
  z_Q2971Types_000051D_erstring yAllER; // allEROfCR's answer, for its length
};
using yNetAP = yVDef_z_Q2971Types_00005_netap_pt;

extern xStateIdStruct yStaR_z_Q2971Types_00005_netap_pt_Idle,
    yStaR_z_Q2971Types_00005_netap_pt_AwaitCreateRestartCnf;
YPROCESS_TYPE_DECL(z_Q2971Types_00005_netap_pt, yNetAP, yPAD_z_Q2971Types_00005_netap_pt,
                   YSTATES(yStaR_z_Q2971Types_00005_netap_pt_Idle,
                           yStaR_z_Q2971Types_00005_netap_pt_AwaitCreateRestartCnf))
// The type's start-up signal (a child of NetAP_BT).
extern xSignalIdStruct ySigR_z_Q2971Types_00005_netap_pt;

// The process type with its start-up signal and its subtree in the order of
// the package tree: procedures with their parameters, results, states and
// locals, the sorts, the states, the variables.
extern const xNodeList yTree_z_Q2971Types_00005_netap_pt;
