// Process type OutgoingCallControl_PT of block type Q2931ss_BT: the call
// that a calling user sets up with SETUP. A subtype of CallControl_PT
// without variables of its own: it checks the SETUP and CONNECT
// ACKNOWLEDGE, creates a party control per endpoint reference, relays the
// called side's answers and the party events, starts the clearing of the
// call, and leaves every other input to the super type; it redefines
// destroySelf, resetTimers and whatLoc.
#pragma once

#include "q2931/packages/callcontrol.h"
#include "q2931/packages/partycontrol.h"

YUNIT_EXTENDS(Prs, z_Q2931ssTypes_0042S_outgoingcallcontrol_pt, z_Q2931ssTypes_0042V_callcontrol_pt)

// The record: the call control's; the type declares no variable.
struct yVDef_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt {
  yCallControl Super;
};
using yOutgoingCallControl = yVDef_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt;

// Every state refines CallControl_PT's state of the same number; six of
// them carry names of their own, written with a lower-case initial.
enum {
  z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_NullState =
      z_Q2931ssTypes_0042V_callcontrol_pt_NullState,
  z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_CallDelivered =
      z_Q2931ssTypes_0042V_callcontrol_pt_CallDelivered,
  z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_callReceived =
      z_Q2931ssTypes_0042V_callcontrol_pt_CallReceived,
  z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_connectRequest =
      z_Q2931ssTypes_0042V_callcontrol_pt_ConnectRequest,
  z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_ActiveState =
      z_Q2931ssTypes_0042V_callcontrol_pt_ActiveState,
  z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_OutgoingCallProceeding =
      z_Q2931ssTypes_0042V_callcontrol_pt_OutgoingCallProceeding,
  z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_incomingCallProceeding =
      z_Q2931ssTypes_0042V_callcontrol_pt_IncomingCallProceeding,
  z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_CallInitiated =
      z_Q2931ssTypes_0042V_callcontrol_pt_CallInitiated,
  z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_callPresent =
      z_Q2931ssTypes_0042V_callcontrol_pt_CallPresent,
  z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_releaseIndication =
      z_Q2931ssTypes_0042V_callcontrol_pt_ReleaseIndication,
  z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_releaseRequest =
      z_Q2931ssTypes_0042V_callcontrol_pt_ReleaseRequest
};
extern xStateIdStruct yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_NullState,
    yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_CallDelivered,
    yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_callReceived,
    yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_connectRequest,
    yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_ActiveState,
    yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_OutgoingCallProceeding,
    yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_incomingCallProceeding,
    yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_CallInitiated,
    yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_callPresent,
    yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_releaseIndication,
    yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_releaseRequest,
    yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_Asterisk; // "*", in no state list
YPROCESS_TYPE_DECL(z_Q2931ssTypes_0042S_outgoingcallcontrol_pt, yOutgoingCallControl,
                   yPAD_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_NullState,
                           yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_CallDelivered,
                           yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_callReceived,
                           yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_connectRequest,
                           yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_ActiveState,
                           yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_OutgoingCallProceeding,
                           yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_incomingCallProceeding,
                           yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_CallInitiated,
                           yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_callPresent,
                           yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_releaseIndication,
                           yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_releaseRequest))

// The outgoing party controls that createOPC creates start with the party
// controls' start-up record (partycontrol.h); the name of their set in the
// block.
constexpr const char *yOutgoingPartyControlSet = "OutgoingPartyControl";

// The procedures: the redefinitions of the three virtual ones, createOPC
// and the two checkers.
struct yVDef_z_Q2931ssTypes_0042S6_destroyself {
  yVDef_z_Q2931ssTypes_0042V0N_destroyself Super; // the frame it redefines
  yCCER index;
};
struct yVDef_z_Q2931ssTypes_0042S7_createopc {
  xPrdStruct Head;
  SDL_PId *Result;
};

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042S6_destroyself;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042S7_createopc;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042S8_resettimers;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042S9_whatloc;
YCHECKER_DECL(z_Q2931ssTypes_0042SA_checksetup)
YCHECKER_DECL(z_Q2931ssTypes_0042SB_checkconnectacknowledge)

xPrdNode yFrame_createOPC(SDL_PId *Result);
xPrdNode yFrame_checkSetup(z_IntQ2931ss_9_checkresulttype *Res);
xPrdNode yFrame_checkConnectAcknowledge(z_IntQ2931ss_9_checkresulttype *Res);

// The process type's subtree in the order of the package tree: the type
// with its start-up signal and its four procedures, the two checkers, then
// its states.
extern const xNodeList yTree_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt;
extern const xNodeList yTree_z_Q2931ssTypes_0042S_tail;
