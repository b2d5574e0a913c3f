// Process type PartyControl_PT of block type Q2931ss_BT: one party of a
// point-to-multipoint call (one instance per endpoint reference), the
// super type of IncomingPartyControl_PT and OutgoingPartyControl_PT. It
// drops the party from either side with T398, takes part in clearing the
// call, answers STATUS ENQUIRY and STATUS for the party, reacts to a party
// message its state does not expect (checkUnknownAtParty) and tells the
// call controls its endpoint state (whatPartyState).
//
// What a subtype uses:
//   - its record begins with yPartyControl as Super and its descriptor
//     names yPrsR_z_Q2931ssTypes_0042T_partycontrol_pt as .Super; its
//     start transition ends with XSTART_SUPER of it;
//   - its states refine the eight states at the same numbers (the
//     constants below);
//   - yPartyFrame_destroySelf, yPartyFrame_whatLoc, yPartyFrame_resetTimers
//     for its calls (the virtual ones give the instance's version), and the
//     output helpers below.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/blocksignals.h"
#include "q2931/packages/checkengine.h"
#include "q2931/packages/msghandler.h"
#include "q2931/types/admq2931ss.h"
#include "q2931/interfaces/appq2931ssinterface.h"
#include "q2931/types/appq2931ss.h"

// The start-up record of the party controls: config, partner, coord, cc,
// caller.
typedef xSignalRecord<z_AdmQ2931ss_2_inittrunkconfig, SDL_PId, SDL_PId, SDL_PId,
                      z_AppQ2931ss_1F_endpointreference>
    yPDef_z_Q2931ssTypes_PartyStartUp;

extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042T_t398;

// The 27 signals, in the order of the state tables.
#define YPARTYCONTROL_SIGNALS                                                                   \
  ySigR_z_Q2931ssTypes_00402_setupind, ySigR_z_Q2931ssTypes_0040C_releaseind,                   \
      ySigR_z_Q2931ssTypes_00418_drop_partyextind, ySigR_z_AppQ2931ssInterface_0Q_alerting_req, \
      ySigR_z_AppQ2931ssInterface_0R_connect_req,                                               \
      ySigR_z_AppQ2931ssInterface_0U_release_complete_req,                                      \
      ySigR_z_Q2931ssTypes_00415_add_partyextind,                                               \
      ySigR_z_AppQ2931ssInterface_12_party_alerting_req,                                        \
      ySigR_z_AppQ2931ssInterface_11_add_party_acknowledge_req,                                 \
      ySigR_z_AppQ2931ssInterface_10_add_party_reject_req,                                      \
      ySigR_z_AppQ2931ssInterface_13_drop_party_req,                                            \
      ySigR_z_AppQ2931ssInterface_14_drop_party_acknowledge_req,                                \
      ySigR_z_AppQ2931ssInterface_0T_release_req, ySigR_z_Q2931ssTypes_0040I_status_enquiryind, \
      ySigR_z_Q2931ssTypes_0040G_statusind,                                                     \
      ySigR_z_Q2931ssTypes_00419_drop_party_acknowledgeextind,                                  \
      ySigR_z_Q2931ssTypes_0041J_kill_party, ySigR_z_Q2931ssTypes_0041I_delete_pc_cnf,          \
      ySigR_z_AppQ2931ssInterface_0O_setup_req, ySigR_z_Q2931ssTypes_00406_alertingind,         \
      ySigR_z_Q2931ssTypes_00414_party_alertingextind, ySigR_z_Q2931ssTypes_00408_connectind,   \
      ySigR_z_AppQ2931ssInterface_0Z_add_party_req,                                             \
      ySigR_z_Q2931ssTypes_00416_add_party_acknowledgeextind,                                   \
      ySigR_z_Q2931ssTypes_00417_add_party_rejectextind, ySigR_z_Q2931ssTypes_0042T_t398,       \
      ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate

#include "q2931/packages/remoteprocedures.h"

YUNIT(Prs, z_Q2931ssTypes_0042T_partycontrol_pt, YPARTYCONTROL_SIGNALS)

// States, by number.
enum {
  z_Q2931ssTypes_0042T_partycontrol_pt_AddPartyInitiated = 1,
  z_Q2931ssTypes_0042T_partycontrol_pt_PartyAlertingReceived = 2,
  z_Q2931ssTypes_0042T_partycontrol_pt_PartyAlertingDelivered = 3,
  z_Q2931ssTypes_0042T_partycontrol_pt_ActiveState = 4,
  z_Q2931ssTypes_0042T_partycontrol_pt_AddPartyReceived = 5,
  z_Q2931ssTypes_0042T_partycontrol_pt_DropPartyInitiated = 6,
  z_Q2931ssTypes_0042T_partycontrol_pt_DropPartyReceived = 7,
  z_Q2931ssTypes_0042T_partycontrol_pt_NullState = 8
};

// The instance record: MsgHandler_PT's variables, the five formal
// parameters and seven variables in declaration order, then the values a
// transition keeps across a wait or a call (no SDL variables).
struct yVDef_z_Q2931ssTypes_0042T_partycontrol_pt {
  yMsgHandler Super;
  z_AdmQ2931ss_2_inittrunkconfig config;
  SDL_PId partner;
  SDL_PId coord;
  SDL_PId cc;
  z_AppQ2931ss_1F_endpointreference caller;
  z_AppQ2931ss_1G_endpointstate ES;
  z_AppQ2931ss_01_callreference callcr;
  z_AppQ2931ss_1V_q2931ssmessage dropmsg;
  SDL_Boolean sendStatus;
  SDL_PId relsender;
  z_IntQ2931ss_A_checkresulttypestatus preres;
  z_AppQ2931ss_0Y_callstate tmpcs;
  // Temporaries.
  z_IntQ2931ss_9_checkresulttype res;
  z_AppQ2931ss_0Y_callstate linkState;
  SDL_Boolean partyActive;
  z_AppQ2931ss_1W_location loc;
  z_AppQ2931ss_1A_cause cause;
  z_IntQ2931ss_B_usagetype usage;
  z_AppQ2931ss_1G_endpointstate partyState;
  int32_t yGo; // the answer of a decision, or a state to enter
};
using yPartyControl = yVDef_z_Q2931ssTypes_0042T_partycontrol_pt;

extern xStateIdStruct yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_AddPartyInitiated,
    yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_PartyAlertingReceived,
    yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_PartyAlertingDelivered,
    yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_ActiveState,
    yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_AddPartyReceived,
    yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_DropPartyInitiated,
    yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_DropPartyReceived,
    yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_NullState,
    yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_Asterisk; // "*", in no state list
extern xPrsIdStruct yPrsR_z_Q2931ssTypes_0042T_partycontrol_pt;
YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0042T_partycontrol_pt);

// ---------------------------------------------------------------------------
// Procedures.

struct yVDef_z_Q2931ssTypes_0042T0F_whatloc {
  xPrdStruct Head;
  z_AppQ2931ss_1W_location *loc;
};
struct yVDef_z_Q2931ssTypes_0042T0G_whatpartystate {
  xPrdStruct Head;
  z_AppQ2931ss_1G_endpointstate *Result;
};
struct yVDef_z_Q2931ssTypes_0042T0H_destroyself {
  xPrdStruct Head;
};
struct yVDef_z_Q2931ssTypes_0042T0I_resettimers {
  xPrdStruct Head;
};
struct yVDef_z_Q2931ssTypes_0042T0M_checkunknownatparty {
  xPrdStruct Head;
  z_IntQ2931ss_9_checkresulttype *res;
  int32_t yGo; // the answer of the decision on the message action indicator (no SDL variable)
};

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042T0F_whatloc;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042T0G_whatpartystate;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042T0H_destroyself;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042T0I_resettimers;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042T0M_checkunknownatparty;
YCHECKER_DECL(z_Q2931ssTypes_0042T0J_checkaddpartyreject)
YCHECKER_DECL(z_Q2931ssTypes_0042T0K_checkdropparty)
YCHECKER_DECL(z_Q2931ssTypes_0042T0L_checkdroppartyacknowledge)

// Frames for a call (XCALL). whatLoc and resetTimers are virtual: the frame
// is of the version the instance's process type runs.
xPrdNode yPartyFrame_whatLoc(xPrsNode VarP, z_AppQ2931ss_1W_location *Loc);
xPrdNode yPartyFrame_resetTimers(xPrsNode VarP);
xPrdNode yPartyFrame_destroySelf();
xPrdNode yPartyFrame_whatPartyState(z_AppQ2931ss_1G_endpointstate *Result);
xPrdNode yPartyFrame_checkUnknownAtParty(z_IntQ2931ss_9_checkresulttype *Res);

// ---------------------------------------------------------------------------
// Statements the party controls share.

// Outputs Sig(Msg) (a message request to the coordination, or a message
// signal to another process) TO To.
void yPartyOutputMsg(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To,
                     const z_AppQ2931ss_1V_q2931ssmessage &Msg);
// Outputs Sig(loc, Msg) TO partner.
void yPartyOutputInd(xPrsNode VarP, xSignalIdStruct &Sig,
                     const z_AppQ2931ss_1V_q2931ssmessage &Msg);
// The remote calls TO cc: whatLinkState, otherPartyActive(caller).
void yPartyCallLinkState(xPrsNode VarP);
void yPartyCallOtherParty(xPrsNode VarP);
// Set and reset of a timer of the instance without parameters.
void yPartySetTimer(xPrsNode VarP, xSignalIdStruct &Timer, int32_t Seconds);
void yPartyResetTimer(xPrsNode VarP, xSignalIdStruct &Timer);
// The state that an endpoint state names (the same numbers in every
// party-control type).
int yPartyStateOf(z_AppQ2931ss_1G_endpointstate ES);
// Traced assignments of the party's variables.
void yPartyAssignES(xPrsNode VarP, z_AppQ2931ss_1G_endpointstate ES);
void yPartyAssignMsg(const char *Text, z_AppQ2931ss_1V_q2931ssmessage *Target,
                     const z_AppQ2931ss_1V_q2931ssmessage &Source);
// In the STATUS to send (outmsgStatus): the party's endpoint reference
// and the endpoint state E; the call state CS; each marked present.
void yStatusParty(yPartyControl *V, z_AppQ2931ss_1G_endpointstate E);
void yStatusCallState(yPartyControl *V, z_AppQ2931ss_0Y_callstate CS);
// The first cause of M takes the value CV; the list is marked present.
void ySetFirstCause(const char *Text, z_AppQ2931ss_1V_q2931ssmessage &M,
                    z_AppQ2931ss_2J_causevalue CV);
// The checkers' row that carries the endpoint reference over untested.
extern const xCheckStep yPartyCarryER[1];
// msge, msg and preres := the three parameters of the EXTind being consumed.
void yPartyTakeExtIndication(xPrsNode VarP);
// msg := the message of the request being consumed.
void yPartyTakeRequest(xPrsNode VarP);

// The process type's subtree in the order of the package tree: the type,
// its start-up signal and timer, its procedures with their parameters, its
// states, its formal parameters and variables.
extern const xNodeList yTree_z_Q2931ssTypes_0042T_partycontrol_pt;
