// Process type CallControl_PT of block type Q2971Net_BT: the call state
// machine that the incoming and the outgoing call control share. It holds
// one call on one trunk: the call state, the party dictionary (endpoint
// reference to the party control's PId), the clearing in both directions
// with T308, the status enquiry with T322 and its queue of parties, the
// AAL link events, the routing of the party messages and the three
// procedures it exports (whatLinkState, otherPartyActive,
// whatPartyStateOfLink). Its super type is MsgHandler_PT, whose checks
// and outgen it uses; it has no instances of its own.
//
// What a subtype uses:
//   - its record begins with yQCallControl as Super; its descriptor names
//     yPrsR_z_Q2971Types_00022K_callcontrol_pt as .Super and lists its
//     redefinitions of gen2Loc, destroySelf and resetTimers in .Virtuals
//     (each declared with .Super = the procedure it redefines: gen2Loc of
//     MsgHandler_PT, yPrdR_..._destroyself, yPrdR_..._resettimers);
//   - its signal set: YUNIT_EXTENDS(Prs, Sub, z_Q2971Types_00022K_callcontrol_pt,
//     own signals ...);
//   - its states: YSTATE_REDEFINED(Sub, z_Q2971Types_00022K_callcontrol_pt,
//     State, its own inputs ...) for each of the thirteen states (the
//     numbers below), YSTATE_ASTERISK_REFINES for "*";
//   - its start transition gives its own variables their values and ends
//     with XSTART_SUPER(yPrsR_z_Q2971Types_00022K_callcontrol_pt), whose
//     start transition takes the formal parameters and sets the rest;
//   - its transitions call the procedures below with the frames yFrame_...
//     (XCALL), the checks checkER and checkPC (callcontrolchecks.h) and
//     those of MsgHandler_PT, and the helpers at the end of this header.
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/converterframes.h"
#include "q2971/types/msghandler.h"
#include "q2971/types/q2971types.h"

// The timers of the call control, in seconds.
extern xSignalIdStruct ySigR_z_Q2971Types_00022K1_t308;
extern xSignalIdStruct ySigR_z_Q2971Types_00022K2_t322;
constexpr SDL_Integer yCCT308Seconds = 30000;
constexpr SDL_Integer yCCT322Seconds = 4000;

// The record: MsgHandler_PT's, the formal parameters, the variables in
// the order of declaration, then what the body keeps that is no SDL
// variable.
struct yVDef_z_Q2971Types_00022K_callcontrol_pt {
  yQMsgHandler Super;
  SDL_PId partner;
  z_Q2971Interface_4K_referencepointtype rptype;
  z_Q2971Interface_4I_trunknumber trunknr;
  z_Q2971Types_000220_ertopid partyDict;
  SDL_PId Coord;
  z_Q2971Interface_49_cs_ie cs;
  z_Q2971Interface_4L_cr_ie callcr;
  z_Q2971Interface_4M_er_ie caller;
  z_Q2971Interface_4M_er_ie maxer;
  SDL_Boolean firstERMessage;
  SDL_Boolean firstMsgNoER;
  SDL_Boolean secondCauseSet;
  z_Q2971Interface_4O_cause_ie secondCause;
  SDL_Integer repeatStatusMaxTimes;
  SDL_Integer repeatStatusTimes;
  z_Q2971Interface_3X_status_enquirymsg repeatStatusMsg;
  z_Q2971Types_000221_erstring statusQueue;
  SDL_Integer statusQueueIndex;
  SDL_Boolean statusEnqSended;
  SDL_Boolean apRequestedStatusEnq;
  SDL_Boolean firstTimeAALRelease;
  z_Q2971Interface_3T_setupmsg setupvar;
  z_Q2971Interface_3V_call_proceedingmsg procvar;
  z_Q2971Interface_3W_alertingmsg alertvar;
  z_Q2971Interface_3P_releasemsg relvar;
  z_Q2971Interface_3Y_connectmsg convar;
  z_Q2971Interface_3O_connect_acknowledgemsg conackvar;
  z_Q2971Interface_41_add_partymsg addvar;
  z_Q2971Interface_45_drop_partymsg dropvar;
  z_Q2971Interface_42_party_alertingmsg palertvar;
  z_Q2971Interface_43_add_party_acknowledgemsg addackvar;
  z_Q2971Interface_44_add_party_rejectmsg addrejvar;
  z_Q2971Interface_46_drop_party_acknowledgemsg dropackvar;
  z_Q2971Interface_3U_statusmsg statusvar;
  z_Q2971Interface_3X_status_enquirymsg statusenqvar;
  z_Q2971Interface_3R_unknownmsg unknownvar;
  z_Q2971Interface_3S_notifymsg notfvar;
  z_Q2971Interface_4M_er_ie er;
  SDL_PId PId;
  SDL_Boolean firstTimeRelease;
  z_Q2971Interface_3P_releasemsg firstTimeRel;
  xQResult res;
  SDL_Boolean StatusTimerWasActive;
  SDL_Boolean sendStatus;
  // Not SDL variables: the reply of a served remote call while its
  // procedure runs, the answer of an asked party, a Location built by
  // gen2Loc, a Boolean result.
  xSignalNode yReply;
  z_Q2971Interface_4A_es_ie yES;
  xQLocation yLoc;
  SDL_Boolean yBool;
  // The results of the converters that a symbol passes on to the next one:
  // a message in its generic form for a check, a message made of outgen
  // for an output.
  z_Q2971Interface_3N_genmsg yGen;
  z_Q2971Interface_3P_releasemsg yRel;
  z_Q2971Interface_3Q_release_completemsg yRelc;
  z_Q2971Interface_3U_statusmsg yStatus;
  z_Q2971Interface_46_drop_party_acknowledgemsg yDropAck;
};
using yQCallControl = yVDef_z_Q2971Types_00022K_callcontrol_pt;

// The start-up signal's record: the three formal parameters.
using yPDef_z_Q2971Types_00022K_callcontrol_pt =
    xSignalRecord<SDL_PId, z_Q2971Interface_4K_referencepointtype, z_Q2971Interface_4I_trunknumber>;

// The signal set, in index order (the columns of the state tables).
YUNIT(Prs, z_Q2971Types_00022K_callcontrol_pt, ySigR_z_Q2971Interface_1Q_call_proceeding_req,
      ySigR_z_Q2971Interface_1V_release_complete_req, ySigR_z_Q2971Interface_1R_alerting_req,
      ySigR_z_Q2971Interface_23_party_alerting_req, ySigR_z_Q2971Interface_1S_connect_req,
      ySigR_z_Q2971Interface_1U_release_req, ySigR_z_Q2971Interface_21_add_party_reject_req,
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
      ySigR_z_Q2971Types_000217_release_cnf, ySigR_z_Q2971Types_00022K1_t308,
      ySigR_z_Q2971Types_00022K2_t322, ySigR_pCALL_z_Q2971Types_014_otherpartyactive,
      ySigR_pCALL_z_Q2971Types_013_whatlinkstate, ySigR_pCALL_z_Q2971Types_016_whatpartystateoflink)

// The states, by their numbers in the instance.
enum {
  z_Q2971Types_00022K_callcontrol_pt_CallDelivered = 1,
  z_Q2971Types_00022K_callcontrol_pt_CallReceived = 2,
  z_Q2971Types_00022K_callcontrol_pt_ConnectRequest = 3,
  z_Q2971Types_00022K_callcontrol_pt_ActiveState = 4,
  z_Q2971Types_00022K_callcontrol_pt_OutgoingCallProceeding = 5,
  z_Q2971Types_00022K_callcontrol_pt_IncomingCallProceeding = 6,
  z_Q2971Types_00022K_callcontrol_pt_CallInitiated = 7,
  z_Q2971Types_00022K_callcontrol_pt_CallPresent = 8,
  z_Q2971Types_00022K_callcontrol_pt_ReleaseIndication = 9,
  z_Q2971Types_00022K_callcontrol_pt_ReleaseRequest = 10,
  z_Q2971Types_00022K_callcontrol_pt_NullState = 11,
  z_Q2971Types_00022K_callcontrol_pt_CallDeliverd = 12
};
extern xStateIdStruct yStaR_z_Q2971Types_00022K_callcontrol_pt_CallDelivered,
    yStaR_z_Q2971Types_00022K_callcontrol_pt_CallReceived,
    yStaR_z_Q2971Types_00022K_callcontrol_pt_ConnectRequest,
    yStaR_z_Q2971Types_00022K_callcontrol_pt_ActiveState,
    yStaR_z_Q2971Types_00022K_callcontrol_pt_OutgoingCallProceeding,
    yStaR_z_Q2971Types_00022K_callcontrol_pt_IncomingCallProceeding,
    yStaR_z_Q2971Types_00022K_callcontrol_pt_CallInitiated,
    yStaR_z_Q2971Types_00022K_callcontrol_pt_CallPresent,
    yStaR_z_Q2971Types_00022K_callcontrol_pt_ReleaseIndication,
    yStaR_z_Q2971Types_00022K_callcontrol_pt_ReleaseRequest,
    yStaR_z_Q2971Types_00022K_callcontrol_pt_NullState,
    yStaR_z_Q2971Types_00022K_callcontrol_pt_CallDeliverd,
    yStaR_z_Q2971Types_00022K_callcontrol_pt_Asterisk; // "*", in no state list
#define yQCALLCONTROL_STATES                                               \
  YSTATES(yStaR_z_Q2971Types_00022K_callcontrol_pt_CallDelivered,          \
          yStaR_z_Q2971Types_00022K_callcontrol_pt_CallReceived,           \
          yStaR_z_Q2971Types_00022K_callcontrol_pt_ConnectRequest,         \
          yStaR_z_Q2971Types_00022K_callcontrol_pt_ActiveState,            \
          yStaR_z_Q2971Types_00022K_callcontrol_pt_OutgoingCallProceeding, \
          yStaR_z_Q2971Types_00022K_callcontrol_pt_IncomingCallProceeding, \
          yStaR_z_Q2971Types_00022K_callcontrol_pt_CallInitiated,          \
          yStaR_z_Q2971Types_00022K_callcontrol_pt_CallPresent,            \
          yStaR_z_Q2971Types_00022K_callcontrol_pt_ReleaseIndication,      \
          yStaR_z_Q2971Types_00022K_callcontrol_pt_ReleaseRequest,         \
          yStaR_z_Q2971Types_00022K_callcontrol_pt_NullState,              \
          yStaR_z_Q2971Types_00022K_callcontrol_pt_CallDeliverd)
YPROCESS_TYPE_DECL(z_Q2971Types_00022K_callcontrol_pt, yQCallControl,
                   yPAD_z_Q2971Types_00022K_callcontrol_pt, yQCALLCONTROL_STATES)
// The type's start-up signal (a child of Q2971Net_BT, after the type).
extern xSignalIdStruct ySigR_z_Q2971Types_00022K_callcontrol_pt;

// The record of an instance of CallControl_PT or of a subtype.
inline yQCallControl *yQCC(xPrsNode VarP) { return xVarsOf<yQCallControl>(VarP); }

// The process type and its subtree in the order of the symbol tree.
extern const xNodeList yTree_z_Q2971Types_00022K_callcontrol_pt;

// ---------------------------------------------------------------------------
// Helpers that the subtypes share with the body.

// The start-up record of a party control: trunknr, partner, Coord, cc
// (its call control), myer (its endpoint reference).
using yPartyControlStartUp = xSignalRecord<z_Q2971Interface_4I_trunknumber, SDL_PId, SDL_PId,
                                           SDL_PId, z_Q2971Interface_4M_er_ie>;

// The party control of an endpoint reference (the NULL PId when none).
SDL_PId yCCPartyOf(xPrsNode VarP, z_Q2971Interface_4M_er_ie Er);
// The walks over the parties from 0 to maxer go from entry to entry of
// partyDict (yNextEntry): the endpoint reference after Er that the walk
// visits next; false when there is none and the walk ends. An others value
// that is not null (given by the monitor) has the walk visit every number.
bool yCCNextParty(xPrsNode VarP, z_Q2971Interface_4M_er_ie Er, z_Q2971Interface_4M_er_ie *Next);
// Sets T (a timer of the instance) to now + Seconds; resets it.
void yCCSetTimer(xPrsNode VarP, xSignalIdStruct &T, SDL_Integer Seconds);
void yCCResetTimer(xPrsNode VarP, xSignalIdStruct &T);
// The state that a call state stands for (the call-state return), -1 for
// a call state that has none.
int yCCStateOfCallState(z_Q2971Interface_49_cs_ie Cs);

#include "q2971/types/callcontrolprocs.h"
