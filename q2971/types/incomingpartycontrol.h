// Process type IncomingPartyControl_PT of block type Q2971Net_BT: the party
// control of a party that the network offers to the user (the called side
// of a point-to-multipoint call), a subtype of PartyControl_PT. It adds the
// timers T399 (no answer to the ADD PARTY sent) and T397 (PARTY ALERTING
// received but no acceptance yet), the transitions of the add-party phase
// and its own resetTimers and gen2Loc; everything else is PartyControl_PT's.
//
// The first party follows the call: setup_req, ALERTINGind and CONNECTind
// only move es and the state. An added party sends the ADD PARTY, runs the
// two timers, checks every answer of the user and reports each outcome to
// the access point.
#pragma once

#include "q2971/types/partycontrol.h"

extern xSignalIdStruct ySigR_z_Q2971Types_00022D_t399, ySigR_z_Q2971Types_00022D_t397;

// The signal set: PartyControl_PT's, with T399 and T397 before T398.
YUNIT_EXTENDS_AT(Prs, z_Q2971Types_00022D_incomingpartycontrol_pt,
                 z_Q2971Types_00022I_partycontrol_pt, yPartyControlT398At,
                 ySigR_z_Q2971Types_00022D_t399, ySigR_z_Q2971Types_00022D_t397)

// The nine states, redefined under the names and numbers of the super type.
enum {
  z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyInitiated =
      z_Q2971Types_00022I_partycontrol_pt_AddPartyInitiated,
  z_Q2971Types_00022D_incomingpartycontrol_pt_PartyAlertingReceived =
      z_Q2971Types_00022I_partycontrol_pt_PartyAlertingReceived,
  z_Q2971Types_00022D_incomingpartycontrol_pt_PartyAlertingDelivered =
      z_Q2971Types_00022I_partycontrol_pt_PartyAlertingDelivered,
  z_Q2971Types_00022D_incomingpartycontrol_pt_ActiveState =
      z_Q2971Types_00022I_partycontrol_pt_ActiveState,
  z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyReceived =
      z_Q2971Types_00022I_partycontrol_pt_AddPartyReceived,
  z_Q2971Types_00022D_incomingpartycontrol_pt_DropPartyInitiated =
      z_Q2971Types_00022I_partycontrol_pt_DropPartyInitiated,
  z_Q2971Types_00022D_incomingpartycontrol_pt_DropPartyReceived =
      z_Q2971Types_00022I_partycontrol_pt_DropPartyReceived,
  z_Q2971Types_00022D_incomingpartycontrol_pt_NullState =
      z_Q2971Types_00022I_partycontrol_pt_NullState,
  z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyDelivered =
      z_Q2971Types_00022I_partycontrol_pt_AddPartyDelivered
};

// Seconds of T399 and T397.
inline constexpr int32_t yPartyT399 = 140000;
inline constexpr int32_t yPartyT397 = 300000;

// The instance record: the super type's; the subtype adds no variable.
struct yVDef_z_Q2971Types_00022D_incomingpartycontrol_pt {
  yPartyControl Super;
};

extern xStateIdStruct yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyInitiated,
    yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_PartyAlertingReceived,
    yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_PartyAlertingDelivered,
    yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_ActiveState,
    yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyReceived,
    yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_DropPartyInitiated,
    yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_DropPartyReceived,
    yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_NullState,
    yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyDelivered,
    yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_Asterisk;
YPROCESS_TYPE_DECL(z_Q2971Types_00022D_incomingpartycontrol_pt,
                   yVDef_z_Q2971Types_00022D_incomingpartycontrol_pt,
                   yPAD_z_Q2971Types_00022D_incomingpartycontrol_pt,
                   YSTATES(yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyInitiated,
                           yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_PartyAlertingReceived,
                           yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_PartyAlertingDelivered,
                           yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_ActiveState,
                           yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyReceived,
                           yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_DropPartyInitiated,
                           yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_DropPartyReceived,
                           yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_NullState,
                           yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyDelivered))
// The type's start-up signal (a child of Q2971Net_BT).
extern xSignalIdStruct ySigR_z_Q2971Types_00022D_incomingpartycontrol_pt;

// The redefinitions of the virtual procedures: resetTimers (T397, then
// T399) and gen2Loc (the Location of gen on the network's incoming side).
extern xPrdIdStruct yPrdR_z_Q2971Types_00022D9_resettimers;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022DA_gen2loc;
// The list of virtual procedures of the type, slot order.
extern xPrdIdNode yVirtuals_z_Q2971Types_00022D_incomingpartycontrol_pt[];

// The process type and its subtree: the type, its start-up signal, the two
// procedures with their parameters, the states, the timers.
extern const xNodeList yTree_z_Q2971Types_00022D_incomingpartycontrol_pt;
