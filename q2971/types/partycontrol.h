// Process type PartyControl_PT of block type Q2971Net_BT: the state machine
// of one party (one endpoint reference) of a point-to-multipoint call. It
// is the super type of the incoming and the outgoing party control and has
// no super type itself. What it holds is what both share: the formal
// parameters, the variables, the nine states, the timer T398, the drop-party
// transitions, the release, status, kill and whatPartyState transitions
// valid in every state, the procedures and the party messages' checks.
//
// What a subtype uses:
//   - its record begins with yVDef_z_Q2971Types_00022I_partycontrol_pt as
//     Super; its descriptor names yPrsR_z_Q2971Types_00022I_partycontrol_pt
//     as .Super and lists its redefinitions of resetTimers and gen2Loc in
//     .Virtuals (each declared with .Super = the procedure here, with the
//     frames yVDef_z_Q2971Types_00022I0Q_resettimers and xQLocFrame);
//   - YUNIT_EXTENDS(Prs, its stem, z_Q2971Types_00022I_partycontrol_pt,
//     its timers), or YUNIT_EXTENDS_AT with yPartyControlT398At to put its
//     timers before T398 as the incoming party control does, and the nine states redefined under
//     the same names and numbers (z_Q2971Types_00022I_partycontrol_pt_<State>), so that what its
//     states do not take is looked up in these;
//   - its start transition gives its own variables their values and ends
//     with XSTART_SUPER(yPrsR_z_Q2971Types_00022I_partycontrol_pt), which
//     gives these theirs and enters NullState;
//   - from its transitions: yPartyCheckMsg for checkMsg, yPartyDestroySelf
//     for destroySelf, yPartyGen2Loc and yPartyResetTimers for the virtual
//     procedures (the instance's version), yPartyStateOf for the state
//     restore's table, and the record's transition values (yGen, yRes,
//     yLoc) as the places the calls leave their results.
//
// It asks its call control whatLinkState and otherPartyActive
// (q2971types.h) and exports whatPartyState.
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/interface/q2971interface.h"
#include "q2971/types/q2971checks.h"
#include "q2971/types/q2971types.h"

// ---------------------------------------------------------------------------
// The process type.

extern xSignalIdStruct ySigR_z_Q2971Types_00022I_t398;

// The signal set, in the order of the input set.
YUNIT(Prs, z_Q2971Types_00022I_partycontrol_pt, ySigR_z_Q2971Types_000201_setupind,
      ySigR_z_Q2971Types_00020B_releaseind, ySigR_z_Q2971Types_00020Y_drop_partyind,
      ySigR_z_Q2971Interface_1R_alerting_req, ySigR_z_Q2971Interface_1S_connect_req,
      ySigR_z_Q2971Interface_1V_release_complete_req, ySigR_z_Q2971Types_00020S_add_partyind,
      ySigR_z_Q2971Interface_23_party_alerting_req,
      ySigR_z_Q2971Interface_22_add_party_acknowledge_req,
      ySigR_z_Q2971Interface_21_add_party_reject_req, ySigR_z_Q2971Interface_24_drop_party_req,
      ySigR_z_Q2971Interface_25_drop_party_acknowledge_req, ySigR_z_Q2971Types_000219_kill_party,
      ySigR_z_Q2971Interface_1U_release_req, ySigR_z_Q2971Types_00020H_status_enquiryind,
      ySigR_z_Q2971Types_00020F_statusind, ySigR_z_Q2971Types_000210_drop_party_acknowledgeind,
      ySigR_z_Q2971Interface_1P_setup_req, ySigR_z_Q2971Types_000205_alertingind,
      ySigR_z_Q2971Types_00020P_party_alertingind, ySigR_z_Q2971Types_000207_connectind,
      ySigR_z_Q2971Interface_20_add_party_req, ySigR_z_Q2971Types_00020U_add_party_acknowledgeind,
      ySigR_z_Q2971Types_00020W_add_party_rejectind, ySigR_z_Q2971Types_00022I_t398,
      ySigR_pCALL_z_Q2971Types_00022M_whatpartystate)
// The position of T398 in the signal set, where a subtype puts timers of
// its own.
enum { yPartyControlT398At = 24 };
static_assert(!xSetDecided<ySignals_z_Q2971Types_00022I_partycontrol_pt> ||
              ySignals_z_Q2971Types_00022I_partycontrol_pt[yPartyControlT398At] ==
                  &ySigR_z_Q2971Types_00022I_t398);

// The states by number; AddPartyDelivered is declared but has no input and
// no transition enters it.
enum {
  z_Q2971Types_00022I_partycontrol_pt_AddPartyInitiated = 1,
  z_Q2971Types_00022I_partycontrol_pt_PartyAlertingReceived = 2,
  z_Q2971Types_00022I_partycontrol_pt_PartyAlertingDelivered = 3,
  z_Q2971Types_00022I_partycontrol_pt_ActiveState = 4,
  z_Q2971Types_00022I_partycontrol_pt_AddPartyReceived = 5,
  z_Q2971Types_00022I_partycontrol_pt_DropPartyInitiated = 6,
  z_Q2971Types_00022I_partycontrol_pt_DropPartyReceived = 7,
  z_Q2971Types_00022I_partycontrol_pt_NullState = 8,
  z_Q2971Types_00022I_partycontrol_pt_AddPartyDelivered = 9
};

// Seconds of T398.
inline constexpr int32_t yPartyT398 = 40000;

// The instance record: the formal parameters and the variables in
// declaration order, then what a transition keeps from a call to the step
// that uses its result (no SDL variables).
struct yVDef_z_Q2971Types_00022I_partycontrol_pt {
  xPrsStruct Head;
  z_Q2971Interface_4I_trunknumber trunknr;
  SDL_PId partner;
  SDL_PId Coord;
  SDL_PId cc;
  z_Q2971Interface_4M_er_ie myer;
  z_Q2971Interface_4A_es_ie es;
  z_Q2971Interface_4L_cr_ie mycr;
  SDL_Boolean secondCauseSet;
  z_Q2971Interface_4O_cause_ie secondCause;
  z_Q2971Interface_3T_setupmsg setupvar;
  z_Q2971Interface_3W_alertingmsg alertvar;
  z_Q2971Interface_3P_releasemsg relvar;
  z_Q2971Interface_3Q_release_completemsg relcvar;
  z_Q2971Interface_3Y_connectmsg convar;
  z_Q2971Interface_41_add_partymsg addvar;
  z_Q2971Interface_45_drop_partymsg dropvar;
  z_Q2971Interface_42_party_alertingmsg palertvar;
  z_Q2971Interface_43_add_party_acknowledgemsg addackvar;
  z_Q2971Interface_44_add_party_rejectmsg addrejvar;
  z_Q2971Interface_46_drop_party_acknowledgemsg dropackvar;
  z_Q2971Interface_3U_statusmsg statusvar;
  z_Q2971Interface_3X_status_enquirymsg statusenqvar;
  z_Q2971Interface_3N_genmsg outgen;
  z_Q2971Interface_45_drop_partymsg dropmsg;
  SDL_Boolean sendStatus;
  // Transition values.
  z_Q2971Interface_3N_genmsg yGen;                        // a converter's GENmsg
  z_Q2971Interface_4J_checkresulttype yRes;               // checkMsg's result
  z_Q2971Interface_4H_location yLoc;                      // gen2Loc's Location
  z_Q2971Interface_3U_statusmsg yStatus;                  // gen2Status's STATUS
  z_Q2971Interface_3P_releasemsg yRel;                    // gen2Rel's RELEASE
  z_Q2971Interface_3Q_release_completemsg yRelc;          // gen2Relc's RELEASE COMPLETE
  z_Q2971Interface_44_add_party_rejectmsg yAddRej;        // gen2AddRej's ADD PARTY REJECT
  z_Q2971Interface_46_drop_party_acknowledgemsg yDropAck; // gen2DropAck's result
  xSignalNode yReply; // the reply of the call of whatPartyState served
};
using yPartyControl = yVDef_z_Q2971Types_00022I_partycontrol_pt;

// The start-up record: trunknr, partner, Coord, cc, myer.
using yPDef_z_Q2971Types_00022I_partycontrol_pt =
    xSignalRecord<z_Q2971Interface_4I_trunknumber, SDL_PId, SDL_PId, SDL_PId,
                  z_Q2971Interface_4M_er_ie>;

extern xStateIdStruct yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyInitiated,
    yStaR_z_Q2971Types_00022I_partycontrol_pt_PartyAlertingReceived,
    yStaR_z_Q2971Types_00022I_partycontrol_pt_PartyAlertingDelivered,
    yStaR_z_Q2971Types_00022I_partycontrol_pt_ActiveState,
    yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyReceived,
    yStaR_z_Q2971Types_00022I_partycontrol_pt_DropPartyInitiated,
    yStaR_z_Q2971Types_00022I_partycontrol_pt_DropPartyReceived,
    yStaR_z_Q2971Types_00022I_partycontrol_pt_NullState,
    yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyDelivered,
    yStaR_z_Q2971Types_00022I_partycontrol_pt_Asterisk;
YPROCESS_TYPE_DECL(z_Q2971Types_00022I_partycontrol_pt, yPartyControl,
                   yPAD_z_Q2971Types_00022I_partycontrol_pt,
                   YSTATES(yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyInitiated,
                           yStaR_z_Q2971Types_00022I_partycontrol_pt_PartyAlertingReceived,
                           yStaR_z_Q2971Types_00022I_partycontrol_pt_PartyAlertingDelivered,
                           yStaR_z_Q2971Types_00022I_partycontrol_pt_ActiveState,
                           yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyReceived,
                           yStaR_z_Q2971Types_00022I_partycontrol_pt_DropPartyInitiated,
                           yStaR_z_Q2971Types_00022I_partycontrol_pt_DropPartyReceived,
                           yStaR_z_Q2971Types_00022I_partycontrol_pt_NullState,
                           yStaR_z_Q2971Types_00022I_partycontrol_pt_AddPartyDelivered))
// The type's start-up signal (a child of Q2971Net_BT).
extern xSignalIdStruct ySigR_z_Q2971Types_00022I_partycontrol_pt;

// ---------------------------------------------------------------------------
// The procedures besides the checks (partycontrolchecks.h): whatPartyState()
// returning ES_IE, checkMsg(gen), destroySelf(), the virtual resetTimers()
// (slot 0) and gen2Loc(gen) (slot 1).

struct yVDef_z_Q2971Types_00022I0F_whatpartystate {
  xPrdStruct Head;
  z_Q2971Interface_4A_es_ie *Result;
};
struct yVDef_z_Q2971Types_00022I0O_destroyself {
  xPrdStruct Head;
};
struct yVDef_z_Q2971Types_00022I0Q_resettimers {
  xPrdStruct Head;
};
using yVDef_z_Q2971Types_00022I0R_gen2loc = xQLocFrame;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0F_whatpartystate;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0O_destroyself;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0Q_resettimers;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0R_gen2loc;

// Frames for a call (XCALL_TO) from a transition: checkMsg of gen into
// *Result; destroySelf; the instance's resetTimers; the instance's gen2Loc
// of gen into *Result.
xPrdNode yPartyCheckMsg(const xQGen &Gen, xQResult *Result);
xPrdNode yPartyDestroySelf();
xPrdNode yPartyResetTimers(xPrsNode VarP);
xPrdNode yPartyGen2Loc(xPrsNode VarP, const xQGen &Gen, xQLocation *Result);

// The state whose endpoint state is Es (the state restore's table).
int32_t yPartyStateOf(z_Q2971Interface_4A_es_ie Es);

// The process type and its subtree in the order of the symbol tree: the
// process type, its start-up signal, the formal parameters, the procedures
// (each with its parameters, result and locals), the states, the timer,
// the variables.
extern const xNodeList yTree_z_Q2971Types_00022I_partycontrol_pt;
