// Process type OutgoingCallControl_PT of block type Q2971Net_BT: a call that
// a user sets up. The coordination creates it for a SETUP with a new call
// reference (createOCC) and hands it the message as SETUPind; the instance
// checks the SETUP, creates the party control of the first party, reports
// the call to the access point and carries it through CALL PROCEEDING,
// ALERTING and CONNECT, which the access point orders, and CONNECT
// ACKNOWLEDGE from the user; while alerting or active it also takes the
// user's ADD PARTY and passes the access point's answers for added parties
// on. Every input it does not take itself is CallControl_PT's in the state
// of the same name.
//
// What others use:
//   - an instance set of the type in the block: YPROCESS_OF_TYPE(Set,
//     "OutgoingCallControl", Block, z_Q2971Types_00022F_outgoingcallcontrol_pt,
//     {.MaxInstances = -1}), created by the coordination with the start-up
//     record of CallControl_PT;
//   - in the same block the set "OutgoingPartyControl" that createOPC
//     creates, found by name (the start-up record of
//     PartyControl_PT).
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/callcontrol.h"
#include "q2971/types/partycontrol.h"

// No variables of its own.
struct yVDef_z_Q2971Types_00022F_outgoingcallcontrol_pt {
  yQCallControl Super;
};
using yQOutgoingCall = yVDef_z_Q2971Types_00022F_outgoingcallcontrol_pt;

// CallControl_PT's 44 signals.
YUNIT_EXTENDS(Prs, z_Q2971Types_00022F_outgoingcallcontrol_pt, z_Q2971Types_00022K_callcontrol_pt)

// The states, by the numbers of CallControl_PT's states of the same names.
enum {
  z_Q2971Types_00022F_outgoingcallcontrol_pt_CallDelivered = 1,
  z_Q2971Types_00022F_outgoingcallcontrol_pt_CallReceived = 2,
  z_Q2971Types_00022F_outgoingcallcontrol_pt_ConnectRequest = 3,
  z_Q2971Types_00022F_outgoingcallcontrol_pt_ActiveState = 4,
  z_Q2971Types_00022F_outgoingcallcontrol_pt_OutgoingCallProceeding = 5,
  z_Q2971Types_00022F_outgoingcallcontrol_pt_IncomingCallProceeding = 6,
  z_Q2971Types_00022F_outgoingcallcontrol_pt_CallInitiated = 7,
  z_Q2971Types_00022F_outgoingcallcontrol_pt_CallPresent = 8,
  z_Q2971Types_00022F_outgoingcallcontrol_pt_ReleaseIndication = 9,
  z_Q2971Types_00022F_outgoingcallcontrol_pt_ReleaseRequest = 10,
  z_Q2971Types_00022F_outgoingcallcontrol_pt_NullState = 11,
  z_Q2971Types_00022F_outgoingcallcontrol_pt_CallDeliverd = 12
};
extern xStateIdStruct yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallDelivered,
    yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallReceived,
    yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_ConnectRequest,
    yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_ActiveState,
    yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_OutgoingCallProceeding,
    yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_IncomingCallProceeding,
    yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallInitiated,
    yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallPresent,
    yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_ReleaseIndication,
    yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_ReleaseRequest,
    yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_NullState,
    yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallDeliverd,
    yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_Asterisk;
#define yQOUTGOINGCALL_STATES                                                      \
  YSTATES(yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallDelivered,          \
          yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallReceived,           \
          yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_ConnectRequest,         \
          yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_ActiveState,            \
          yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_OutgoingCallProceeding, \
          yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_IncomingCallProceeding, \
          yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallInitiated,          \
          yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallPresent,            \
          yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_ReleaseIndication,      \
          yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_ReleaseRequest,         \
          yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_NullState,              \
          yStaR_z_Q2971Types_00022F_outgoingcallcontrol_pt_CallDeliverd)
YPROCESS_TYPE_DECL(z_Q2971Types_00022F_outgoingcallcontrol_pt, yQOutgoingCall,
                   yPAD_z_Q2971Types_00022F_outgoingcallcontrol_pt, yQOUTGOINGCALL_STATES)

// The redefinitions of gen2Loc, destroySelf and resetTimers, in the order
// of the virtual-procedure table, null-terminated.
extern xPrdIdNode yVirtuals_OutgoingCallControl[];

// The process type and its subtree in the order of the symbol tree.
extern const xNodeList yTree_z_Q2971Types_00022F_outgoingcallcontrol_pt;
