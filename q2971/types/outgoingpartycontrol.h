// Process type OutgoingPartyControl_PT of block type Q2971Net_BT: the party
// control of a party that the user adds (the calling side of a
// point-to-multipoint call), a subtype of PartyControl_PT. It adds the
// transitions of the add-party phase and its own gen2Loc; it has no timer
// and keeps the super type's resetTimers, which does nothing.
//
// The first party follows the call: SETUPind, alerting_req, connect_req and
// release_complete_req only move es and the state or end the party. An
// added party's ADD PARTY is checked and reported to the access point, and
// the far side's answers go to the user through the coordination.
#pragma once

#include "q2971/types/partycontrol.h"

// The signal set: PartyControl_PT's.
YUNIT_EXTENDS(Prs, z_Q2971Types_00022H_outgoingpartycontrol_pt, z_Q2971Types_00022I_partycontrol_pt)

// The nine states, redefined under the names and numbers of the super type.
enum {
  z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyInitiated =
      z_Q2971Types_00022I_partycontrol_pt_AddPartyInitiated,
  z_Q2971Types_00022H_outgoingpartycontrol_pt_PartyAlertingReceived =
      z_Q2971Types_00022I_partycontrol_pt_PartyAlertingReceived,
  z_Q2971Types_00022H_outgoingpartycontrol_pt_PartyAlertingDelivered =
      z_Q2971Types_00022I_partycontrol_pt_PartyAlertingDelivered,
  z_Q2971Types_00022H_outgoingpartycontrol_pt_ActiveState =
      z_Q2971Types_00022I_partycontrol_pt_ActiveState,
  z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyReceived =
      z_Q2971Types_00022I_partycontrol_pt_AddPartyReceived,
  z_Q2971Types_00022H_outgoingpartycontrol_pt_DropPartyInitiated =
      z_Q2971Types_00022I_partycontrol_pt_DropPartyInitiated,
  z_Q2971Types_00022H_outgoingpartycontrol_pt_DropPartyReceived =
      z_Q2971Types_00022I_partycontrol_pt_DropPartyReceived,
  z_Q2971Types_00022H_outgoingpartycontrol_pt_NullState =
      z_Q2971Types_00022I_partycontrol_pt_NullState,
  z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyDelivered =
      z_Q2971Types_00022I_partycontrol_pt_AddPartyDelivered
};

// The instance record: the super type's; the subtype adds no variable.
struct yVDef_z_Q2971Types_00022H_outgoingpartycontrol_pt {
  yPartyControl Super;
};

extern xStateIdStruct yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyInitiated,
    yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_PartyAlertingReceived,
    yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_PartyAlertingDelivered,
    yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_ActiveState,
    yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyReceived,
    yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_DropPartyInitiated,
    yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_DropPartyReceived,
    yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_NullState,
    yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyDelivered,
    yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_Asterisk;
YPROCESS_TYPE_DECL(z_Q2971Types_00022H_outgoingpartycontrol_pt,
                   yVDef_z_Q2971Types_00022H_outgoingpartycontrol_pt,
                   yPAD_z_Q2971Types_00022H_outgoingpartycontrol_pt,
                   YSTATES(yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyInitiated,
                           yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_PartyAlertingReceived,
                           yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_PartyAlertingDelivered,
                           yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_ActiveState,
                           yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyReceived,
                           yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_DropPartyInitiated,
                           yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_DropPartyReceived,
                           yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_NullState,
                           yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyDelivered))
// The type's start-up signal (a child of Q2971Net_BT).
extern xSignalIdStruct ySigR_z_Q2971Types_00022H_outgoingpartycontrol_pt;

// The redefinition of gen2Loc (the Location of gen on the network's
// outgoing side); resetTimers is the super type's.
extern xPrdIdStruct yPrdR_z_Q2971Types_00022H5_gen2loc;
// The list of virtual procedures of the type, slot order.
extern xPrdIdNode yVirtuals_z_Q2971Types_00022H_outgoingpartycontrol_pt[];

// The process type and its subtree: the type, its start-up signal, the procedure
// with its parameters, the states.
extern const xNodeList yTree_z_Q2971Types_00022H_outgoingpartycontrol_pt;
