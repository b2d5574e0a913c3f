// Process type IncomingPartyControl_PT: a party of a point-to-multipoint
// call that the network offers to the user of its trunk (the call's first
// party with the SETUP, or an added one with ADD PARTY), a subtype of
// PartyControl_PT. It supervises the party's set-up with T399 and T397 and
// reports PARTY ALERTING, ADD PARTY ACKNOWLEDGE and ADD PARTY REJECT to the
// access point; everything else is PartyControl_PT's.
#pragma once

#include "q2931/packages/partycontrol.h"

extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042Q_t399;
extern xSignalIdStruct ySigR_z_Q2931ssTypes_0042Q_t397;

YUNIT_EXTENDS(Prs, z_Q2931ssTypes_0042Q_incomingpartycontrol_pt,
              z_Q2931ssTypes_0042T_partycontrol_pt, ySigR_z_Q2931ssTypes_0042Q_t399,
              ySigR_z_Q2931ssTypes_0042Q_t397)

// The states refine PartyControl_PT's at the same numbers.
enum {
  z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_AddPartyInitiated = 1,
  z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_PartyAlertingReceived = 2,
  z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_partyAlertingDelivered = 3,
  z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_activeState = 4,
  z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_addPartyReceived = 5,
  z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyInitiated = 6,
  z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyReceived = 7,
  z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_NullState = 8
};

struct yVDef_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt {
  yPartyControl Super;
  z_AppQ2931ss_1A_cause tmpcause;
};
using yIncomingParty = yVDef_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt;

extern xStateIdStruct yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_AddPartyInitiated,
    yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_PartyAlertingReceived,
    yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_partyAlertingDelivered,
    yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_activeState,
    yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_addPartyReceived,
    yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyInitiated,
    yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyReceived,
    yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_NullState,
    yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_Asterisk; // "*", in no state list
YPROCESS_TYPE_DECL(
    z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, yIncomingParty,
    yPAD_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt,
    YSTATES(yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_AddPartyInitiated,
            yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_PartyAlertingReceived,
            yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_partyAlertingDelivered,
            yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_activeState,
            yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_addPartyReceived,
            yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyInitiated,
            yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyReceived,
            yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_NullState))

// The redefinitions of whatLoc and resetTimers, and the two checkers that
// the type declares (no transition calls them).
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042Q4_whatloc;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042Q5_resettimers;
YCHECKER_DECL(z_Q2931ssTypes_0042Q6_checkaddpartyacknowledge)
YCHECKER_DECL(z_Q2931ssTypes_0042Q7_checkpartyalerting)

// The type's subtree: the type, its timers, procedures, states and its
// variable.
extern const xNodeList yTree_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt;
