// Process type OutgoingPartyControl_PT: a party of a point-to-multipoint
// call that the calling user sets up (the first party of a SETUP with an
// endpoint reference) or adds (ADD PARTY), a subtype of PartyControl_PT.
// It announces an added party to the access point and passes the access
// point's answers for the party to the user; everything else is
// PartyControl_PT's.
#pragma once

#include "q2931/packages/partycontrol.h"

YUNIT_EXTENDS(Prs, z_Q2931ssTypes_0042U_outgoingpartycontrol_pt,
              z_Q2931ssTypes_0042T_partycontrol_pt)

enum {
  z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_addPartyInitiated = 1,
  z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_partyAlertingReceived = 2,
  z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_PartyAlertingDelivered = 3,
  z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_activeState = 4,
  z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_AddPartyReceived = 5,
  z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_dropPartyInitiated = 6,
  z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_dropPartyReceived = 7,
  z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_NullState = 8
};

// The type declares no variable of its own.
struct yVDef_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt {
  yPartyControl Super;
};
using yOutgoingParty = yVDef_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt;

extern xStateIdStruct yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_addPartyInitiated,
    yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_partyAlertingReceived,
    yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_PartyAlertingDelivered,
    yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_activeState,
    yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_AddPartyReceived,
    yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_dropPartyInitiated,
    yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_dropPartyReceived,
    yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_NullState,
    yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_Asterisk; // "*", in no state list
YPROCESS_TYPE_DECL(
    z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, yOutgoingParty,
    yPAD_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt,
    YSTATES(yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_addPartyInitiated,
            yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_partyAlertingReceived,
            yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_PartyAlertingDelivered,
            yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_activeState,
            yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_AddPartyReceived,
            yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_dropPartyInitiated,
            yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_dropPartyReceived,
            yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_NullState))

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042U3_whatloc;
// The ADD PARTY checker that the type declares (no transition calls it).
YCHECKER_DECL(z_Q2931ssTypes_0042U4_checkaddparty)

// The type's subtree: the type, its start-up signal, whatLoc, checkAddParty,
// its states.
extern const xNodeList yTree_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt;
