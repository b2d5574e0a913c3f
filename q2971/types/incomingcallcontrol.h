// Process type IncomingCallControl_PT of block type Q2971Net_BT: a call that
// the network offers to a user on a trunk. The access point asks the
// coordination for it (create_icc_req); the instance sends the SETUP
// towards the user, supervises the user's answers with T303, T310 and T301,
// creates a party control per endpoint reference, relays the party
// messages and clears the call on errors, time-outs and releases. Every
// input it does not take itself is CallControl_PT's in the state of the same
// name.
//
// What others use:
//   - an instance set of the type in the block: YPROCESS_OF_TYPE(Set,
//     "IncomingCallControl", Block, z_Q2971Types_00022B_incomingcallcontrol_pt,
//     {.MaxInstances = -1}), created
//     by the coordination with the start-up record of CallControl_PT;
//   - in the same block the set "IncomingPartyControl" that createIPC
//     creates, found by name (the start-up record of
//     PartyControl_PT).
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/callcontrol.h"
#include "q2971/types/partycontrol.h"

// The subtype's own timers, in seconds.
extern xSignalIdStruct ySigR_z_Q2971Types_00022B1_t303;
extern xSignalIdStruct ySigR_z_Q2971Types_00022B2_t310;
extern xSignalIdStruct ySigR_z_Q2971Types_00022B3_t301;
constexpr SDL_Integer yICCT303Seconds = 40000;
constexpr SDL_Integer yICCT310Seconds = 10000;
constexpr SDL_Integer yICCT301Seconds = 30000;

struct yVDef_z_Q2971Types_00022B_incomingcallcontrol_pt {
  yQCallControl Super;
  z_Q2971Interface_3T_setupmsg repeatSetupMsg;
  SDL_Boolean setupSent;
};
using yQIncomingCall = yVDef_z_Q2971Types_00022B_incomingcallcontrol_pt;

// CallControl_PT's 44 signals with T303, T310 and T301 before T308, in
// index order.
YUNIT(Prs, z_Q2971Types_00022B_incomingcallcontrol_pt,
      ySigR_z_Q2971Interface_1Q_call_proceeding_req, ySigR_z_Q2971Interface_1V_release_complete_req,
      ySigR_z_Q2971Interface_1R_alerting_req, ySigR_z_Q2971Interface_23_party_alerting_req,
      ySigR_z_Q2971Interface_1S_connect_req, ySigR_z_Q2971Interface_1U_release_req,
      ySigR_z_Q2971Interface_21_add_party_reject_req,
      ySigR_z_Q2971Interface_22_add_party_acknowledge_req, ySigR_z_Q2971Interface_24_drop_party_req,
      ySigR_z_Q2971Interface_25_drop_party_acknowledge_req, ySigR_z_Q2971Interface_26_notify_req,
      ySigR_z_Q2971Interface_1P_setup_req, ySigR_z_Q2971Interface_1T_connect_acknowledge_req,
      ySigR_z_Q2971Interface_20_add_party_req, ySigR_z_Q2971Types_000212_aal_releaseind,
      ySigR_z_Q2971Types_000213_aal_establishcnf, ySigR_z_Q2971Types_000214_aal_establishind,
      ySigR_z_Q2971Types_000215_aal_establish_error, ySigR_z_Q2971Types_000201_setupind,
      ySigR_z_Q2971Types_00020S_add_partyind, ySigR_z_Q2971Types_00020Y_drop_partyind,
      ySigR_z_Q2971Types_000210_drop_party_acknowledgeind,
      ySigR_z_Q2971Types_000209_connect_acknowledgeind, ySigR_z_Q2971Types_00020B_releaseind,
      ySigR_z_Q2971Types_00020D_release_completeind, ySigR_z_Q2971Types_00020H_status_enquiryind,
      ySigR_z_Q2971Types_00020F_statusind, ySigR_z_Q2971Types_00020N_notifyind,
      ySigR_z_Q2971Interface_2U_reset_calls, ySigR_z_Q2971Types_00020O_unknownind,
      ySigR_z_Q2971Types_000211_aal_establishreq,
      ySigR_z_Q2971Types_00020U_add_party_acknowledgeind,
      ySigR_z_Q2971Types_00020W_add_party_rejectind, ySigR_z_Q2971Types_000205_alertingind,
      ySigR_z_Q2971Types_000203_call_proceedingind, ySigR_z_Q2971Types_00020P_party_alertingind,
      ySigR_z_Q2971Types_000207_connectind, ySigR_z_Q2971Types_000218_party_killed,
      ySigR_z_Q2971Types_000217_release_cnf, ySigR_z_Q2971Types_00022B1_t303,
      ySigR_z_Q2971Types_00022B2_t310, ySigR_z_Q2971Types_00022B3_t301,
      ySigR_z_Q2971Types_00022K1_t308, ySigR_z_Q2971Types_00022K2_t322,
      ySigR_pCALL_z_Q2971Types_014_otherpartyactive, ySigR_pCALL_z_Q2971Types_013_whatlinkstate,
      ySigR_pCALL_z_Q2971Types_016_whatpartystateoflink)

// The states, by the numbers of CallControl_PT's states of the same names.
enum {
  z_Q2971Types_00022B_incomingcallcontrol_pt_CallDelivered = 1,
  z_Q2971Types_00022B_incomingcallcontrol_pt_CallReceived = 2,
  z_Q2971Types_00022B_incomingcallcontrol_pt_ConnectRequest = 3,
  z_Q2971Types_00022B_incomingcallcontrol_pt_ActiveState = 4,
  z_Q2971Types_00022B_incomingcallcontrol_pt_OutgoingCallProceeding = 5,
  z_Q2971Types_00022B_incomingcallcontrol_pt_IncomingCallProceeding = 6,
  z_Q2971Types_00022B_incomingcallcontrol_pt_CallInitiated = 7,
  z_Q2971Types_00022B_incomingcallcontrol_pt_CallPresent = 8,
  z_Q2971Types_00022B_incomingcallcontrol_pt_ReleaseIndication = 9,
  z_Q2971Types_00022B_incomingcallcontrol_pt_ReleaseRequest = 10,
  z_Q2971Types_00022B_incomingcallcontrol_pt_NullState = 11,
  z_Q2971Types_00022B_incomingcallcontrol_pt_CallDeliverd = 12
};
extern xStateIdStruct yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallDelivered,
    yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallReceived,
    yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_ConnectRequest,
    yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_ActiveState,
    yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_OutgoingCallProceeding,
    yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_IncomingCallProceeding,
    yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallInitiated,
    yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallPresent,
    yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_ReleaseIndication,
    yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_ReleaseRequest,
    yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_NullState,
    yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallDeliverd,
    yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_Asterisk;
#define yQINCOMINGCALL_STATES                                                      \
  YSTATES(yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallDelivered,          \
          yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallReceived,           \
          yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_ConnectRequest,         \
          yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_ActiveState,            \
          yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_OutgoingCallProceeding, \
          yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_IncomingCallProceeding, \
          yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallInitiated,          \
          yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallPresent,            \
          yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_ReleaseIndication,      \
          yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_ReleaseRequest,         \
          yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_NullState,              \
          yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallDeliverd)
YPROCESS_TYPE_DECL(z_Q2971Types_00022B_incomingcallcontrol_pt, yQIncomingCall,
                   yPAD_z_Q2971Types_00022B_incomingcallcontrol_pt, yQINCOMINGCALL_STATES)

// The redefinitions of gen2Loc, destroySelf and resetTimers, in the order
// of the virtual-procedure table, null-terminated.
extern xPrdIdNode yVirtuals_IncomingCallControl[];

// The process type and its subtree in the order of the symbol tree.
extern const xNodeList yTree_z_Q2971Types_00022B_incomingcallcontrol_pt;
