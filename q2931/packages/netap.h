// Process type NetAP_PT of block type NetAP_BT: the network access point.
// It routes each SETUP by its called party number to a trunk, has that
// trunk's coordination create an incoming call control, keeps both legs of
// every relayed call and party in its call table, and relays the messages
// of each call between the call controls of its two legs.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/apsorts.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/interfaces/admappq2931ssinterface.h"
#include "q2931/interfaces/appq2931ssinterface.h"
#include "q2931/interfaces/intq2931ss.h"
#include "q2931/types/appq2931ss.h"

// The input signal set, in the order of the state tables. The access
// points (NetAP_PT, UserAP_PT) share it.
#define YACCESSPOINT_SIGNALS                                                                       \
  ySigR_z_AdmAppQ2931ssInterface_0_init_appq2931ss_req,                                            \
      ySigR_z_AdmAppQ2931ssInterface_3_netapp_restart_req,                                         \
      ySigR_z_AdmAppQ2931ssInterface_2_add_party_to_trunk,                                         \
      ySigR_z_AdmAppQ2931ssInterface_4_netapp_reset_calls,                                         \
      ySigR_z_AdmAppQ2931ssInterface_5_init_trunks_done,                                           \
      ySigR_z_AppQ2931ssInterface_0D_create_apocc_req,                                             \
      ySigR_z_AppQ2931ssInterface_0G_create_icc_cnf,                                               \
      ySigR_z_AppQ2931ssInterface_0L_create_restart_cnf,                                           \
      ySigR_z_AppQ2931ssInterface_0I_delete_icc_req,                                               \
      ySigR_z_AppQ2931ssInterface_0J_delete_occ_req,                                               \
      ySigR_z_AppQ2931ssInterface_0H_create_icc_rej,                                               \
      ySigR_z_AppQ2931ssInterface_1T_gfp_invoke_ind,                                               \
      ySigR_z_AppQ2931ssInterface_1U_gfp_result_ind, ySigR_z_AppQ2931ssInterface_1V_gfp_error_ind, \
      ySigR_z_AppQ2931ssInterface_1W_gfp_reject_ind, ySigR_z_AppQ2931ssInterface_1X_facility_ind,  \
      ySigR_z_AppQ2931ssInterface_1B_setup_ind,                                                    \
      ySigR_z_AppQ2931ssInterface_1F_connect_acknowledge_ind,                                      \
      ySigR_z_AppQ2931ssInterface_1G_release_ind,                                                  \
      ySigR_z_AppQ2931ssInterface_1H_release_complete_ind,                                         \
      ySigR_z_AppQ2931ssInterface_1M_add_party_ind, ySigR_z_AppQ2931ssInterface_1Q_drop_party_ind, \
      ySigR_z_AppQ2931ssInterface_1S_notify_ind,                                                   \
      ySigR_z_AppQ2931ssInterface_1R_drop_party_acknowledge_ind,                                   \
      ySigR_z_AppQ2931ssInterface_1D_alerting_ind, ySigR_z_AppQ2931ssInterface_1E_connect_ind,     \
      ySigR_z_AppQ2931ssInterface_1C_call_proceeding_ind,                                          \
      ySigR_z_AppQ2931ssInterface_1P_party_alerting_ind,                                           \
      ySigR_z_AppQ2931ssInterface_1N_add_party_reject_ind,                                         \
      ySigR_z_AppQ2931ssInterface_1O_add_party_acknowledge_ind,                                    \
      ySigR_z_AppQ2931ssInterface_0M_first_msg_no_er, ySigR_z_AppQ2931ssInterface_1K_restart_ind,  \
      ySigR_z_AppQ2931ssInterface_1L_restart_acknowledge_ind,                                      \
      ySigR_z_AppQ2931ssInterface_00_setup_party1,                                                 \
      ySigR_z_AppQ2931ssInterface_01_setup_party1_eref0,                                           \
      ySigR_z_AppQ2931ssInterface_02_add_party2, ySigR_z_AppQ2931ssInterface_03_drop_last_party,   \
      ySigR_z_AppQ2931ssInterface_04_drop_party1, ySigR_z_AppQ2931ssInterface_05_drop_party2,      \
      ySigR_z_AppQ2931ssInterface_06_connect_party1,                                               \
      ySigR_z_AppQ2931ssInterface_07_connect_party2,                                               \
      ySigR_z_AppQ2931ssInterface_08_accept_party2_request,                                        \
      ySigR_z_AppQ2931ssInterface_09_reject_party2_request,                                        \
      ySigR_z_AppQ2931ssInterface_0A_drop_all_parties,                                             \
      ySigR_z_AppQ2931ssInterface_0B_cause_notify, ySigR_z_AppQ2931ssInterface_0C_display

YUNIT(Prs, z_Q2931ssTypes_0017_netap_pt, YACCESSPOINT_SIGNALS)

// States.
enum {
  z_Q2931ssTypes_0017_netap_pt_PreIdle = 1,
  z_Q2931ssTypes_0017_netap_pt_Idle = 2,
  z_Q2931ssTypes_0017_netap_pt_AwaitCreateRestartCnf = 3
};

using yNetAPMsg = z_AppQ2931ss_1V_q2931ssmessage;

// The instance record: the 35 variables in declaration order, then the
// values that a transition keeps across a wait or a decision (procedure
// results, remote-procedure replies), which are no SDL variables.
struct yVDef_z_Q2931ssTypes_0017_netap_pt {
  xPrsStruct Head;
  z_Q2931ssTypes_00170S_partytotrunk ptt;
  z_Q2931ssTypes_00170T_trunktorpt ttr;
  z_Q2931ssTypes_00170U_trunktopid ttp;
  z_Q2931ssTypes_00170W_activecallstring acs;
  z_Q2931ssTypes_001710_trunkstring alltrunks;
  z_AppQ2931ss_2N_ervalue outervalue;
  z_AppQ2931ss_23_crvalue outcrvalue;
  yNetAPMsg msg;
  yNetAPMsg lastsetup;
  yNetAPMsg tmpmsg;
  yNetAPMsg outmsg;
  yNetAPMsg outmsgClear;
  yNetAPMsg outmsgDropAck;
  z_AdmQ2931ss_2_inittrunkconfig config;
  z_AppQ2931ss_01_callreference cr;
  z_AppQ2931ss_1F_endpointreference er;
  SDL_PId pid;
  z_AppQ2931ss_1W_location gloc;
  SDL_PId lastSender;
  z_AdmQ2931ss_3_trunknumber intrunk;
  z_AdmQ2931ss_3_trunknumber trunkNumber;
  z_AdmQ2931ss_3_trunknumber atrunk;
  z_AppQ2931ss_12_calledpartynumber party;
  z_Q2931ssTypes_00170Y_pidstring pidstr;
  z_Q2931ssTypes_00170Y_pidstring killpidstr;
  z_Q2931ssTypes_00170X_erstring erstr;
  z_Q2931ssTypes_00170Z_crstring crstr;
  SDL_Integer index;
  SDL_Integer allnum;
  z_AppQ2931ss_01_callreference outcr;
  z_AppQ2931ss_1F_endpointreference outer;
  z_AppQ2931ss_01_callreference incr;
  z_AppQ2931ss_1F_endpointreference iner;
  z_AdmQ2931ss_3_trunknumber outtrunk;
  SDL_Charstring str;
  // Temporaries.
  z_IntQ2931ss_9_checkresulttype res;
  z_AppQ2931ss_0Y_callstate linkState;
  SDL_Boolean partyActive;
  z_AppQ2931ss_1G_endpointstate partyState;
  SDL_Boolean found;
  z_AppQ2931ss_1F_endpointreference partyER;
  z_Q2931ssTypes_00170X_erstring allers;
};

extern xStateIdStruct yStaR_z_Q2931ssTypes_0017_netap_pt_PreIdle,
    yStaR_z_Q2931ssTypes_0017_netap_pt_Idle,
    yStaR_z_Q2931ssTypes_0017_netap_pt_AwaitCreateRestartCnf;
YPROCESS_TYPE_DECL(z_Q2931ssTypes_0017_netap_pt, yVDef_z_Q2931ssTypes_0017_netap_pt,
                   yPAD_z_Q2931ssTypes_0017_netap_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_0017_netap_pt_PreIdle,
                           yStaR_z_Q2931ssTypes_0017_netap_pt_Idle,
                           yStaR_z_Q2931ssTypes_0017_netap_pt_AwaitCreateRestartCnf))

// The process type's start-up signal (a child of NetAP_BT).
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0017_netap_pt;

// The cause of a RELEASE COMPLETE or ADD PARTY REJECT for a called number
// that the access point cannot route (no route to destination).
constexpr z_AppQ2931ss_2J_causevalue yNoRouteCause = 3;
// The call reference value of a FACILITY that belongs to no call.
constexpr z_AppQ2931ss_23_crvalue yDummyCRValue = 8388607;

// The process type's subtree in the order of the package tree: the type,
// its start-up signal, its procedures, sorts, states and variables.
// The type and its start-up signal; then (after its procedures and sorts)
// its states and variables.
extern const xNodeList yTree_z_Q2931ssTypes_0017_netap_pt;
extern const xNodeList yTree_z_Q2931ssTypes_0017_netap_states;
