// Process type CallControl_PT of block type Q2931ss_BT: the call state
// machine that both call directions share (clearing, status enquiry and
// status, party routing, notification, facility, unexpected messages, the
// party bookkeeping and the status queue). The incoming and outgoing call
// controls are its subtypes: they extend its signal set, redefine some of
// its states and its three virtual procedures (destroySelf, resetTimers,
// whatLoc) and end their start transitions with its own.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/blocksignals.h"
#include "q2931/packages/callcontrolprocs.h"
#include "q2931/packages/callcontrolrecord.h"
#include "q2931/packages/checkengine.h"
#include "q2931/packages/remoteprocedures.h"
#include "q2931/interfaces/appq2931ssinterface.h"

// The two builds of the call control. They differ in the end of a clearing
// whose RELEASE went unanswered twice (the network side's instance returns
// to NullState, the user side's stops) and in the symbol numbers of the two
// RELEASEs that RELEASE_COMPLETEind builds for the access point. A system
// chooses its build before its packages register (the network side's is the
// default).
enum class yCallControlBuild { NetworkSide, UserSide };
void ySetCallControlBuild(yCallControlBuild Build);
bool yCallControlUserBuild();

// The timers of the call control.
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042V01_t308;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042V02_t322;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042V03_delaydestroyt;

// The signal set, in index order (the columns of the state tables).
YUNIT(Prs, z_Q2931ssTypes_0042V_callcontrol_pt, ySigR_z_AppQ2931ssInterface_0P_call_proceeding_req,
      ySigR_z_AppQ2931ssInterface_0U_release_complete_req,
      ySigR_z_AppQ2931ssInterface_0Q_alerting_req,
      ySigR_z_AppQ2931ssInterface_12_party_alerting_req, ySigR_z_AppQ2931ssInterface_0R_connect_req,
      ySigR_z_AppQ2931ssInterface_0T_release_req,
      ySigR_z_AppQ2931ssInterface_10_add_party_reject_req,
      ySigR_z_AppQ2931ssInterface_11_add_party_acknowledge_req,
      ySigR_z_AppQ2931ssInterface_13_drop_party_req,
      ySigR_z_AppQ2931ssInterface_14_drop_party_acknowledge_req,
      ySigR_z_AppQ2931ssInterface_15_notify_req, ySigR_z_AppQ2931ssInterface_16_gfp_invoke_req,
      ySigR_z_AppQ2931ssInterface_17_gfp_result_req, ySigR_z_AppQ2931ssInterface_18_gfp_error_req,
      ySigR_z_AppQ2931ssInterface_19_gfp_reject_req, ySigR_z_AppQ2931ssInterface_1A_facility_req,
      ySigR_z_AppQ2931ssInterface_0V_status_enquiry_req, ySigR_z_AppQ2931ssInterface_0N_kill_call,
      ySigR_z_AppQ2931ssInterface_0O_setup_req,
      ySigR_z_AppQ2931ssInterface_0S_connect_acknowledge_req,
      ySigR_z_AppQ2931ssInterface_0Z_add_party_req, ySigR_z_Q2931ssTypes_0041A_aal_establishreq,
      ySigR_z_Q2931ssTypes_0041B_aal_releaseind, ySigR_z_Q2931ssTypes_0041C_aal_establishcnf,
      ySigR_z_Q2931ssTypes_0041D_aal_establishind, ySigR_z_Q2931ssTypes_0041E_aal_establish_error,
      ySigR_z_Q2931ssTypes_0040V_add_partyind, ySigR_z_Q2931ssTypes_00402_setupind,
      ySigR_z_Q2931ssTypes_0040A_connect_acknowledgeind,
      ySigR_z_Q2931ssTypes_0040X_add_party_acknowledgeind,
      ySigR_z_Q2931ssTypes_0040Z_add_party_rejectind, ySigR_z_Q2931ssTypes_00406_alertingind,
      ySigR_z_Q2931ssTypes_00404_call_proceedingind, ySigR_z_Q2931ssTypes_0040S_party_alertingind,
      ySigR_z_Q2931ssTypes_00408_connectind, ySigR_z_Q2931ssTypes_0040C_releaseind,
      ySigR_z_Q2931ssTypes_0040E_release_completeind, ySigR_z_Q2931ssTypes_00411_drop_partyind,
      ySigR_z_Q2931ssTypes_00413_drop_party_acknowledgeind,
      ySigR_z_Q2931ssTypes_0040I_status_enquiryind, ySigR_z_Q2931ssTypes_0040G_statusind,
      ySigR_z_Q2931ssTypes_0040O_notifyind, ySigR_z_Q2931ssTypes_0040P_unknownind,
      ySigR_z_Q2931ssTypes_0040Q_facilityind, ySigR_z_Q2931ssTypes_0041H_delete_pc_req,
      ySigR_z_Q2931ssTypes_0041G_release_cnf, ySigR_z_Q2931ssTypes_0042V01_t308,
      ySigR_z_Q2931ssTypes_0042V02_t322, ySigR_z_Q2931ssTypes_0042V03_delaydestroyt,
      ySigR_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink,
      ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate, ySigR_pCALL_z_Q2931ssTypes_0U_otherpartyactive)

// The states, in the order of the state list.
enum {
  z_Q2931ssTypes_0042V_callcontrol_pt_NullState = 1,
  z_Q2931ssTypes_0042V_callcontrol_pt_CallDelivered = 2,
  z_Q2931ssTypes_0042V_callcontrol_pt_CallReceived = 3,
  z_Q2931ssTypes_0042V_callcontrol_pt_ConnectRequest = 4,
  z_Q2931ssTypes_0042V_callcontrol_pt_ActiveState = 5,
  z_Q2931ssTypes_0042V_callcontrol_pt_OutgoingCallProceeding = 6,
  z_Q2931ssTypes_0042V_callcontrol_pt_IncomingCallProceeding = 7,
  z_Q2931ssTypes_0042V_callcontrol_pt_CallInitiated = 8,
  z_Q2931ssTypes_0042V_callcontrol_pt_CallPresent = 9,
  z_Q2931ssTypes_0042V_callcontrol_pt_ReleaseIndication = 10,
  z_Q2931ssTypes_0042V_callcontrol_pt_ReleaseRequest = 11
};
extern xStateIdStruct yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_NullState,
    yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_CallDelivered,
    yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_CallReceived,
    yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_ConnectRequest,
    yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_ActiveState,
    yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_OutgoingCallProceeding,
    yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_IncomingCallProceeding,
    yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_CallInitiated,
    yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_CallPresent,
    yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_ReleaseIndication,
    yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_ReleaseRequest,
    yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_Asterisk; // "*", in no state list
// The state list, in number order.
#define yCALLCONTROL_STATES                                                 \
  YSTATES(yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_NullState,              \
          yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_CallDelivered,          \
          yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_CallReceived,           \
          yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_ConnectRequest,         \
          yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_ActiveState,            \
          yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_OutgoingCallProceeding, \
          yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_IncomingCallProceeding, \
          yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_CallInitiated,          \
          yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_CallPresent,            \
          yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_ReleaseIndication,      \
          yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_ReleaseRequest)
YPROCESS_TYPE_DECL(z_Q2931ssTypes_0042V_callcontrol_pt, yCallControl,
                   yPAD_z_Q2931ssTypes_0042V_callcontrol_pt, yCALLCONTROL_STATES)

// ---------------------------------------------------------------------------
// Procedures of the party bookkeeping and the status queue. Frames: the
// kernel's frame, the parameters (a result by address), the locals.

using yCCMsg = z_AppQ2931ss_1V_q2931ssmessage;
using yCCER = z_AppQ2931ss_1F_endpointreference;

struct yVDef_z_Q2931ssTypes_0042V0N_destroyself {
  xPrdStruct Head;
};
struct yVDef_z_Q2931ssTypes_0042V0O_sendpartiesreleasereq {
  xPrdStruct Head;
  yCCMsg msg;
  yCCER index;
  z_IntQ2931ss_8_erset terset;
  xSignalNode yReply; // the reply of a remote call served in AwaitReleaseCnf
};
struct yVDef_z_Q2931ssTypes_0042V0P_whatpartystateoflink {
  xPrdStruct Head;
  yCCER er;
  z_AppQ2931ss_1G_endpointstate *Result;
  SDL_PId pid;
};
struct yVDef_z_Q2931ssTypes_0042V0Q_sendpartiesreleaseind {
  xPrdStruct Head;
  z_IntQ2931ss_6_msgerror msge;
  yCCMsg msg;
  yCCER index;
  z_IntQ2931ss_8_erset erset;
};
struct yVDef_z_Q2931ssTypes_0042V0R_whatlinkstate {
  xPrdStruct Head;
  z_AppQ2931ss_0Y_callstate *Result;
};
struct yVDef_z_Q2931ssTypes_0042V0S_otherpartyactive {
  xPrdStruct Head;
  yCCER er;
  SDL_Boolean *Result;
  SDL_Boolean isActive;
  yCCER index;
  z_AppQ2931ss_1G_endpointstate es;
  z_IntQ2931ss_8_erset erset;
};
struct yVDef_z_Q2931ssTypes_0042V0T_resetstatusqueue {
  xPrdStruct Head;
};
struct yVDef_z_Q2931ssTypes_0042V0U_buildstatusqueue {
  xPrdStruct Head;
  yCCER index;
  z_IntQ2931ss_8_erset erset;
};
struct yVDef_z_Q2931ssTypes_0042V0V_anypartyactiveafteraalrelease {
  xPrdStruct Head;
  SDL_Boolean *Result;
  yCCER index;
  z_IntQ2931ss_8_erset erset;
  SDL_Boolean res;
};
struct yVDef_z_Q2931ssTypes_0042V0W_secondaalrelease {
  xPrdStruct Head;
  yCCER index;
  z_IntQ2931ss_8_erset erset;
  z_AppQ2931ss_1W_location yLoc; // what whatLoc returned (no SDL variable)
};
struct yVDef_z_Q2931ssTypes_0042V0X_resettimers {
  xPrdStruct Head;
};

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V0N_destroyself;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V0O_sendpartiesreleasereq;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V0P_whatpartystateoflink;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V0Q_sendpartiesreleaseind;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V0R_whatlinkstate;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V0S_otherpartyactive;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V0T_resetstatusqueue;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V0U_buildstatusqueue;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V0V_anypartyactiveafteraalrelease;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V0W_secondaalrelease;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042V0X_resettimers;

// Frames for a call. destroySelf and resetTimers are virtual: the frame is
// of the version that the instance's process type runs.
xPrdNode yFrame_destroySelf(xPrsNode VarP);
xPrdNode yFrame_resetTimers(xPrsNode VarP);
xPrdNode yFrame_sendPartiesReleaseReq(const yCCMsg &Msg);
xPrdNode yFrame_whatPartyStateOfLink(const yCCER &Er, z_AppQ2931ss_1G_endpointstate *Result);
xPrdNode yFrame_sendPartiesReleaseInd(const z_IntQ2931ss_6_msgerror &Msge, const yCCMsg &Msg);
xPrdNode yFrame_whatLinkState(z_AppQ2931ss_0Y_callstate *Result);
xPrdNode yFrame_otherPartyActive(const yCCER &Er, SDL_Boolean *Result);
xPrdNode yFrame_resetStatusQueue();
xPrdNode yFrame_buildStatusQueue();
xPrdNode yFrame_anyPartyActiveAfterAALRelease(SDL_Boolean *Result);
xPrdNode yFrame_secondAALRelease();

// The state of sendPartiesReleaseReq.
enum { z_Q2931ssTypes_0042V0O_sendpartiesreleasereq_AwaitReleaseCnf = 1 };

// The default body of destroySelf: delayDestroyT := now + 2000.
void ySetDelayDestroy(xPrsNode VarP);

// ---------------------------------------------------------------------------
// The checkers of the call control on the check engine: DROP PARTY and
// DROP PARTY ACKNOWLEDGE (with preres, the second also with firstdropping),
// the unknown message and ADD PARTY.

struct yVDef_z_Q2931ssTypes_0042V0Z_checkdroppartyacknowledgeer {
  xCheckFrame Super; // the engine's frame first
  SDL_Boolean firstdropping;
};
struct yVDef_z_Q2931ssTypes_0042V13_checkunknownmsg {
  xCheckFrame Super; // the engine's frame first
  SDL_Boolean considerMsgAI;
};
struct yVDef_z_Q2931ssTypes_0042V16_checkaddpartyer {
  xCheckFrame Super; // the engine's frame first
  yCCMsg oldstatusMsg;
};
// The epilogue of the DROP PARTY checkers and of the ADD PARTY REJECT
// check of the incoming call control: the endpoint-reference variants'
// epilogue (preres := genpreres; causeSplitAndOk and statusAndOk as there)
// with a step of their own at ok: preres!res := ok and, when
// secondCauseSet, cv2 := secondCause. Thirteen symbols.
constexpr int yPreresEpilogueSecondSteps = xPreresEpilogueSteps + 2;
extern const xCheckStep yPreresEpilogueSecond[yPreresEpilogueSecondSteps];

YCHECKER_DECL(z_Q2931ssTypes_0042V0Y_checkdroppartyer)
YCHECKER_DECL(z_Q2931ssTypes_0042V0Z_checkdroppartyacknowledgeer)
YCHECKER_DECL(z_Q2931ssTypes_0042V13_checkunknownmsg)
YCHECKER_DECL(z_Q2931ssTypes_0042V16_checkaddpartyer)

xPrdNode yFrame_checkDropPartyER(z_IntQ2931ss_A_checkresulttypestatus *Preres,
                                 z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_checkDropPartyAcknowledgeER(z_IntQ2931ss_A_checkresulttypestatus *Preres,
                                            SDL_Boolean Firstdropping,
                                            z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_checkUnknownMsg(z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_checkAddPartyER(z_IntQ2931ss_A_checkresulttypestatus *Preres,
                                z_IntQ2931ss_9_checkresulttype *Res);

// ---------------------------------------------------------------------------
// Helpers that the subtypes share with the process type's body.

// Outputs the message request Sig carrying Msg to coord.
void yCCRequest(xPrsNode VarP, xSignalIdStruct &Sig, const yCCMsg &Msg);
// Outputs the indication Sig (Location, Msg) to partner.
void yCCIndication(xPrsNode VarP, xSignalIdStruct &Sig, const z_AppQ2931ss_1W_location &Loc,
                   const yCCMsg &Msg);
// Target := Source, traced with Text.
void yCCAssMsg(yCCMsg *Target, const yCCMsg &Source, const char *Text);
// The party control of an endpoint reference (the NULL PId when none).
SDL_PId yCCPartyOf(xPrsNode VarP, const yCCER &Er);
// The trace of a message variable's assignment (Text is "outmsgClear := "
// and the like): the task after the value call that built the message.
inline void yMessageAssigned(const char *Text, z_AppQ2931ss_1V_q2931ssmessage *Msg) {
  xAssigned(Text, Msg, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
}
// The reply to a call of whatPartyStateOfLink or whatLinkState being
// served, made out to SENDER with the call's result slot, and the address
// of its result; the endpoint reference that the call being served asks
// about (whatPartyStateOfLink, otherPartyActive).
xSignalNode yCCReplyOfLink(xPrsNode VarP);
yCCER yCCCalledER(xPrsNode VarP);
xSignalNode yCCReplyLinkState(xPrsNode VarP);
z_AppQ2931ss_1G_endpointstate *yCCOfLinkResult(xSignalNode Reply);
z_AppQ2931ss_0Y_callstate *yCCLinkStateResult(xSignalNode Reply);
// Sets a timer of the instance to now + Seconds; resets it.
void yCCSetTimer(xPrsNode VarP, xSignalIdStruct &Timer, int32_t Seconds);
void yCCResetTimer(xPrsNode VarP, xSignalIdStruct &Timer);

// ---------------------------------------------------------------------------
// The process type's subtree, in the order of the package tree: its
// procedures of lower scope ids than the checkers of RELEASE (after the
// type's node), the two checkers between NOTIFY and whatLoc and between
// containsCauseValue and omitER, and then its timers, states and variables.
extern const xNodeList yTree_z_Q2931ssTypes_0042V_procedures;
extern const xNodeList yTree_z_Q2931ssTypes_0042V_tail;
