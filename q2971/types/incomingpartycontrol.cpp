// The incoming party control IncomingPartyControl_PT and its procedures
// resetTimers and gen2Loc.
//
// Restart addresses: each transition is entered at its number, and a
// transition that waits for a remote reply goes on at the numbers after
// it:
//    1 setup_req
//    2 add_party_req
//    3 ALERTINGind
//    4 PARTY_ALERTINGind (5 the status report's whatLinkState)
//    6 T399 (7 otherPartyActive)
//    8 ADD_PARTY_REJECTind (9 the status report's whatLinkState,
//      10 otherPartyActive, 11 the owed status's whatLinkState)
//   12 CONNECTind
//   13 ADD_PARTY_ACKNOWLEDGEind (14 the status report's whatLinkState)
//   15 T397 (16 otherPartyActive)
// The start transition is symbol 0 (it runs on in the super type's); the
// symbols of the body follow from 17 in the order of this file. The three
// endings that several transitions share (the call cleared after a check,
// the call release, the drop) are written once, at the end of the body,
// and the transitions join them.
#include "q2971/types/incomingpartycontrol.h"

#include <array>
#include <vector>

#include "q2971/types/partysubtypesteps.h"

#define yNET yBloR_z_Q2971Types_0002_q2971net_bt
#define yIPC yPrsR_z_Q2971Types_00022D_incomingpartycontrol_pt

YSIGNAL(z_Q2971Types_00022D_t399, xTimerEC, "T399", yIPC, xTimerRecord<>)
YSIGNAL(z_Q2971Types_00022D_t397, xTimerEC, "T397", yIPC, xTimerRecord<>)
YSTARTUP(z_Q2971Types_00022D_incomingpartycontrol_pt, "-", yNET,
         yPDef_z_Q2971Types_00022I_partycontrol_pt)

namespace {

using yResult = z_Q2971Interface_4J_checkresulttype;
using namespace yPartySubtypeSteps;
using yIncoming = yVDef_z_Q2971Types_00022D_incomingpartycontrol_pt;

enum : int32_t {
  yAPI = z_Q2971Types_00022I_partycontrol_pt_AddPartyInitiated,
  yPAR = z_Q2971Types_00022I_partycontrol_pt_PartyAlertingReceived,
  yAS = z_Q2971Types_00022I_partycontrol_pt_ActiveState,
  yDPI = z_Q2971Types_00022I_partycontrol_pt_DropPartyInitiated
};
enum : int32_t {
  yE_SetupReq = 1,
  yE_AddPartyReq = 2,
  yE_Alerting = 3,
  yE_PartyAlerting = 4,
  yE_T399 = 6,
  yE_AddPartyReject = 8,
  yE_Connect = 12,
  yE_AddPartyAck = 13,
  yE_T397 = 15
};

constexpr yES yP0 = z_Q2971Interface_4A0_p0, yP1 = z_Q2971Interface_4A1_p1,
              yP4 = z_Q2971Interface_4A4_p4, yP5 = z_Q2971Interface_4A5_p5,
              yP7 = z_Q2971Interface_4A7_p7;
constexpr SDL_Integer yNo18 = z_Q2971Interface_483_no18, yNo19 = z_Q2971Interface_484_no19,
                      yNo31 = z_Q2971Interface_488_no31, yNo102 = z_Q2971Interface_48U_no102;

xSortIdNode const yResSort = &ySrtR_z_Q2971Interface_4J_checkresulttype;
xSortIdNode const yLocSort = &ySrtR_z_Q2971Interface_4H_location;

} // namespace

// ---------------------------------------------------------------------------
// The state table: the transition each state takes each of the subtype's
// inputs to (0: the super type's state decides).

YSTATE_COLUMNS(z_Q2971Types_00022D_incomingpartycontrol_pt, AddPartyInitiated,
               PartyAlertingReceived, PartyAlertingDelivered, ActiveState, AddPartyReceived,
               DropPartyInitiated, DropPartyReceived, NullState, AddPartyDelivered)
namespace {
// clang-format off
constexpr yStateRow_z_Q2971Types_00022D_incomingpartycontrol_pt yStateTable[] = {
  //                                                  API  PAR  PAD  AS   APR  DPI  DPR  Null APD
  {&ySigR_z_Q2971Interface_1P_setup_req,               { 0,   0,   0,   0,   0,   0,   0,   1,  0}},
  {&ySigR_z_Q2971Interface_20_add_party_req,           { 0,   0,   0,   0,   0,   0,   0,   2,  0}},
  {&ySigR_z_Q2971Types_000205_alertingind,             { 3,   0,   0,   0,   0,   0,   0,   0,  0}},
  {&ySigR_z_Q2971Types_00020P_party_alertingind,       { 4,   0,   0,   0,   0,   0,   0,   0,  0}},
  {&ySigR_z_Q2971Types_00022D_t399,                    { 6,   0,   0,   0,   0,   0,   0,   0,  0}},
  {&ySigR_z_Q2971Types_00020W_add_party_rejectind,     { 8,   0,   0,   0,   0,   0,   0,   0,  0}},
  {&ySigR_z_Q2971Types_000207_connectind,              {12,  12,   0,   0,   0,   0,   0,   0,  0}},
  {&ySigR_z_Q2971Types_00020U_add_party_acknowledgeind,{13,  13,   0,   0,   0,   0,   0,   0,  0}},
  {&ySigR_z_Q2971Types_00022D_t397,                    { 0,  15,   0,   0,   0,   0,   0,   0,  0}},
};
// clang-format on
} // namespace
#define yREDEFINE(State)                                        \
  YSTATE_REDEFINED(z_Q2971Types_00022D_incomingpartycontrol_pt, \
                   z_Q2971Types_00022I_partycontrol_pt, State, xInputsFrom<yStateTable>)
yREDEFINE(AddPartyInitiated) yREDEFINE(PartyAlertingReceived) yREDEFINE(PartyAlertingDelivered)
    yREDEFINE(ActiveState) yREDEFINE(AddPartyReceived) yREDEFINE(DropPartyInitiated)
        yREDEFINE(DropPartyReceived) yREDEFINE(NullState) yREDEFINE(AddPartyDelivered)
#undef yREDEFINE
            YSTATE_ASTERISK_REFINES(z_Q2971Types_00022D_incomingpartycontrol_pt,
                                    z_Q2971Types_00022I_partycontrol_pt)

xPrdIdNode yVirtuals_z_Q2971Types_00022D_incomingpartycontrol_pt[] = {
    &yPrdR_z_Q2971Types_00022D9_resettimers, &yPrdR_z_Q2971Types_00022DA_gen2loc, nullptr};
YPROCESS(z_Q2971Types_00022D_incomingpartycontrol_pt, "IncomingPartyControl_PT", yNET, yIncoming,
         yPAD_z_Q2971Types_00022D_incomingpartycontrol_pt,
         YSTATES(yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyInitiated,
                 yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_PartyAlertingReceived,
                 yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_PartyAlertingDelivered,
                 yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_ActiveState,
                 yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyReceived,
                 yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_DropPartyInitiated,
                 yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_DropPartyReceived,
                 yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_NullState,
                 yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyDelivered),
         {.Super = &yPrsR_z_Q2971Types_00022I_partycontrol_pt,
          .Virtuals = yVirtuals_z_Q2971Types_00022D_incomingpartycontrol_pt,
          .IsType = true})

// ---------------------------------------------------------------------------
// Helpers of the body besides the shared ones (partysubtypesteps.h).

namespace {
void yOutgenRefs(yPartyControl *V) {
  V->outgen.call_reference = V->mycr;
  xAssigned("outgen!call_reference := ", &V->outgen.call_reference,
            &ySrtR_z_Q2971Interface_4L_cr_ie);
  V->outgen.endpoint_reference = V->myer;
  xAssigned("outgen!endpoint_reference := ", &V->outgen.endpoint_reference,
            &ySrtR_z_Q2971Interface_4M_er_ie);
}
void ySet(xPrsNode VarP, xSignalIdStruct &Timer, int32_t Seconds) {
  xSetTimer(xTimerOf<xTimerRecord<>>(VarP, Timer), SDL_Duration_Lit(Seconds, 0));
}
void yReset(xPrsNode VarP, xSignalIdStruct &Timer) {
  xResetTimer(xTimerOf<xTimerRecord<>>(VarP, Timer));
}
void yAskOtherParty(xPrsNode VarP, yPartyControl *V) {
  auto *C = xRemoteCallTo<yPDef_pCALL_z_Q2971Types_014_otherpartyactive>(
      VarP, V->cc, ySigR_pCALL_z_Q2971Types_014_otherpartyactive);
  C->Param1 = V->myer;
  xOutput(C);
}

// The answers of the decision on a check result; Split tells whether the
// decision lists CauseSplitAndOK. Any other result is a decision error.
enum class yOn { OK, CauseSplitAndOK, StatusAndOK, Ignore, StatusAndIgnore, ClearCall, Other };
yOn yDecide(yResult R, bool Split) {
  switch (xDecisionOf(R, yResSort)) {
    case z_Q2971Interface_4J0_ok:
      return yOn::OK;
    case z_Q2971Interface_4J5_causesplitandok:
      return Split ? yOn::CauseSplitAndOK : yOn::Other;
    case z_Q2971Interface_4J3_statusandok:
      return yOn::StatusAndOK;
    case z_Q2971Interface_4J1_ignore:
      return yOn::Ignore;
    case z_Q2971Interface_4J2_statusandignore:
      return yOn::StatusAndIgnore;
    case z_Q2971Interface_4J4_clearcall:
      return yOn::ClearCall;
    default:
      return yOn::Other;
  }
}
} // namespace

#define yRESULT_ERROR                 \
  xDecisionError(yV->yRes, yResSort); \
  goto yl_suspend;

// ---------------------------------------------------------------------------
// The body.

#define yV (&yVarP->Super)

YPAD_FUNCTION(yPAD_z_Q2971Types_00022D_incomingpartycontrol_pt) {
  YPAD_BEGIN(yIncoming)
  XSTART_SUPER(yPrsR_z_Q2971Types_00022I_partycontrol_pt);

  // --- The first party: the call control sends the SETUP.
  XINPUT(yE_SetupReq) // setup_req(setupvar)
  yTake(VarP, &yV->setupvar);
  XSYMBOL(17, TASK)
  yAssign(&yV->myer, yV->setupvar.endpoint_reference, "myer := ", &ySrtR_z_Q2971Interface_4M_er_ie);
  yAssign(&yV->mycr, yV->setupvar.call_reference, "mycr := ", &ySrtR_z_Q2971Interface_4L_cr_ie);
  XSYMBOL(18, TASK)
  ySetES(yV, yP1);
  XSYMBOL(19, NEXTSTATE)
  XNEXTSTATE(yAPI);

  // --- An added party: ADD PARTY to the user under T399.
  XINPUT(yE_AddPartyReq) // add_party_req(addvar)
  yTake(VarP, &yV->addvar);
  XSYMBOL(20, TASK)
  yAssign(&yV->myer, yV->addvar.endpoint_reference, "myer := ", &ySrtR_z_Q2971Interface_4M_er_ie);
  yAssign(&yV->mycr, yV->addvar.call_reference, "mycr := ", &ySrtR_z_Q2971Interface_4L_cr_ie);
  XSYMBOL(21, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020R_add_partyreq, yV->addvar);
  XSYMBOL(22, SET)
  ySet(VarP, ySigR_z_Q2971Types_00022D_t399, yPartyT399);
  XSYMBOL(23, TASK)
  ySetES(yV, yP1);
  XSYMBOL(24, NEXTSTATE)
  XNEXTSTATE(yAPI);

  XINPUT(yE_Alerting) // ALERTINGind(alertvar), the first party
  yTake(VarP, &yV->alertvar);
  XSYMBOL(25, TASK)
  ySetES(yV, yP4);
  XSYMBOL(26, NEXTSTATE)
  XNEXTSTATE(yPAR);

  // --- PARTY ALERTING of an added party.
  XINPUT(yE_PartyAlerting) // PARTY_ALERTINGind(palertvar)
  yTake(VarP, &yV->palertvar);
  XSYMBOL(27, VALUECALL)
  XCALL_TO(yConvert(yV->palertvar, &yV->yGen), -1, 28, VALUECALL)
  XCALL_TO(yCheck(yV), -1, 29, DECISION)
  switch (yDecide(yV->yRes, false)) {
    case yOn::OK:
      goto yl_palert_ok;
    case yOn::StatusAndOK:
    case yOn::StatusAndIgnore:
      goto yl_palert_report;
    case yOn::Ignore:
      goto yl_palert_stay;
    case yOn::ClearCall:
      goto yl_clear_call;
    default:
      yRESULT_ERROR
  }
yl_palert_report:
  // The status report: P4 ahead of the acceptance, else the current es.
  XSYMBOL(30, TASK)
  yOutgenES(yV, yV->yRes == z_Q2971Interface_4J3_statusandok ? yP4 : yV->es);
  XSYMBOL(31, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 5)
  XSYMBOL(32, TASK)
  yTakeLinkState(VarP, yV);
  XSYMBOL(33, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 34, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
  XSYMBOL(35, DECISION)
  if (yStatusAndOK(yV)) goto yl_palert_ok;
yl_palert_stay:
  XSYMBOL(36, NEXTSTATE)
  XNEXTSTATE(yAPI);
yl_palert_ok:
  XSYMBOL(37, RESET)
  yReset(VarP, ySigR_z_Q2971Types_00022D_t399);
  XSYMBOL(38, SET)
  ySet(VarP, ySigR_z_Q2971Types_00022D_t397, yPartyT397);
  XSYMBOL(39, VALUECALL)
  XCALL_TO(yConvert(yV->palertvar, &yV->yGen), -1, 40, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->yGen), -1, 41, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2L_party_alerting_ind, yV->palertvar);
  XSYMBOL(42, TASK)
  ySetES(yV, yP4);
  XSYMBOL(43, NEXTSTATE)
  XNEXTSTATE(yPAR);

  // --- No answer to the ADD PARTY.
  XINPUT(yE_T399) // T399
  XSYMBOL(44, RPC)
  yAskOtherParty(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, 7)
  XSYMBOL(45, TASK)
  yOutgenRefs(yV);
  XSYMBOL(46, DECISION)
  if (xDecision(yOtherParty(VarP))) {
    XSYMBOL(47, TASK)
    yOutgenCause(yV, yNo18);
    XSYMBOL(48, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yDropAck), -1, 49, VALUECALL)
    XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 50, OUTPUT)
    yToPartner(VarP, yV, ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind, yV->yDropAck);
    goto yl_drop;
  }
  XSYMBOL(51, TASK)
  yOutgenCause(yV, yNo31);
  XSYMBOL(52, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 53, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 54, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  goto yl_release;

  // --- ADD PARTY REJECT of an added party.
  XINPUT(yE_AddPartyReject) // ADD_PARTY_REJECTind(addrejvar)
  yTake(VarP, &yV->addrejvar);
  XSYMBOL(55, VALUECALL)
  XCALL_TO(yConvert(yV->addrejvar, &yV->yGen), -1, 56, VALUECALL)
  XCALL_TO(yCheck(yV), -1, 57, DECISION)
  switch (yDecide(yV->yRes, true)) {
    case yOn::OK:
      goto yl_addrej_accept;
    case yOn::CauseSplitAndOK:
      goto yl_addrej_split;
    case yOn::StatusAndOK:
      goto yl_addrej_owed;
    case yOn::Ignore:
      goto yl_addrej_stay;
    case yOn::StatusAndIgnore:
      goto yl_addrej_report;
    case yOn::ClearCall:
      goto yl_clear_call;
    case yOn::Other:
      yRESULT_ERROR
  }
yl_addrej_split:
  // The party checks give no ADD PARTY REJECT this result; the branch is
  // kept as the decision lists it.
  XSYMBOL(58, TASK)
  yAssign(&yV->secondCauseSet, SDL_True, "secondCauseSet := ", &xSrtR_SDL_Boolean);
  yAssign(&yV->secondCause, yV->outgen.cause2, "secondCause := ", yCauseSort);
  goto yl_addrej_accept;
yl_addrej_owed:
  XSYMBOL(59, TASK)
  yAssign(&yV->sendStatus, SDL_True, "sendStatus := ", &xSrtR_SDL_Boolean);
  goto yl_addrej_accept;
yl_addrej_report:
  XSYMBOL(60, TASK)
  yOutgenES(yV, yV->es);
  XSYMBOL(61, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 9)
  XSYMBOL(62, TASK)
  yTakeLinkState(VarP, yV);
  XSYMBOL(63, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 64, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
yl_addrej_stay:
  XSYMBOL(65, NEXTSTATE)
  XNEXTSTATE(yAPI);
yl_addrej_accept:
  XSYMBOL(66, RESET)
  yReset(VarP, ySigR_z_Q2971Types_00022D_t399);
  XSYMBOL(67, RPC)
  yAskOtherParty(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, 10)
  XSYMBOL(68, DECISION)
  if (xDecision(yOtherParty(VarP))) {
    // The call keeps other parties: only this one ends.
    XSYMBOL(69, DECISION)
    if (xDecision(yV->sendStatus)) {
      XSYMBOL(70, TASK)
      yOutgenES(yV, yP0);
      XSYMBOL(71, RPC)
      yAskLinkState(VarP, yV);
      XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 11)
      XSYMBOL(72, TASK)
      yTakeLinkState(VarP, yV);
      XSYMBOL(73, VALUECALL)
      XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 74, OUTPUT)
      yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
      XSYMBOL(75, TASK)
      yAssign(&yV->sendStatus, SDL_False, "sendStatus := ", &xSrtR_SDL_Boolean);
    }
    XSYMBOL(76, VALUECALL)
    XCALL_TO(yConvert(yV->addrejvar, &yV->yGen), -1, 77, VALUECALL)
    XCALL_TO(yLocOf(VarP, yV, yV->yGen), -1, 78, OUTPUT)
    yToPartner(VarP, yV, ySigR_z_Q2971Interface_2J_add_party_reject_ind, yV->addrejvar);
    XSYMBOL(79, CALL)
    XCALL_TO(yPartyDestroySelf(), -1, 80, STOP)
    XSTOP;
  }
  // The last party: the call goes, the STATUS owed shows the call cleared.
  XSYMBOL(81, DECISION)
  if (xDecision(yV->sendStatus)) {
    XSYMBOL(82, TASK)
    yOutgenES(yV, yP0);
    yV->outgen.cs = z_Q2971Interface_49C_un12;
    xAssigned("outgen!cs := ", &yV->outgen.cs, &ySrtR_z_Q2971Interface_49_cs_ie);
    XSYMBOL(83, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 84, OUTPUT)
    yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
  }
  XSYMBOL(85, TASK)
  yOutgenRefs(yV);
  yOutgenCause(yV, yNo31);
  XSYMBOL(86, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 87, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 88, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2C_release_ind, yV->yRel);
  goto yl_release;

  XINPUT(yE_Connect) // CONNECTind(convar), the first party
  yTake(VarP, &yV->convar);
  XSYMBOL(89, RESET)
  yReset(VarP, ySigR_z_Q2971Types_00022D_t397);
  XSYMBOL(90, RESET)
  yReset(VarP, ySigR_z_Q2971Types_00022D_t399);
  XSYMBOL(91, TASK)
  ySetES(yV, yP7);
  XSYMBOL(92, NEXTSTATE)
  XNEXTSTATE(yAS);

  // --- ADD PARTY ACKNOWLEDGE of an added party.
  XINPUT(yE_AddPartyAck) // ADD_PARTY_ACKNOWLEDGEind(addackvar)
  yTake(VarP, &yV->addackvar);
  XSYMBOL(93, VALUECALL)
  XCALL_TO(yConvert(yV->addackvar, &yV->yGen), -1, 94, VALUECALL)
  XCALL_TO(yCheck(yV), -1, 95, DECISION)
  switch (yDecide(yV->yRes, false)) {
    case yOn::OK:
      goto yl_addack_ok;
    case yOn::StatusAndOK:
    case yOn::StatusAndIgnore:
      goto yl_addack_report;
    case yOn::Ignore:
      goto yl_addack_stay;
    case yOn::ClearCall:
      goto yl_clear_call;
    default:
      yRESULT_ERROR
  }
yl_addack_stay:
  XSYMBOL(96, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_addack_report:
  // The status report: P7 ahead of the acceptance, else the current es.
  XSYMBOL(97, TASK)
  yOutgenES(yV, yV->yRes == z_Q2971Interface_4J3_statusandok ? yP7 : yV->es);
  XSYMBOL(98, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 14)
  XSYMBOL(99, TASK)
  yTakeLinkState(VarP, yV);
  XSYMBOL(100, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 101, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
  XSYMBOL(102, DECISION)
  if (yStatusAndOK(yV)) goto yl_addack_ok;
  // The state restore: the state that es names, the one the party was in.
  XSYMBOL(103, DECISION)
  xDecisionOf(yV->es, yESSort);
  XSYMBOL(104, NEXTSTATE)
  XNEXTSTATE(yPartyStateOf(yV->es));
yl_addack_ok:
  XSYMBOL(105, RESET)
  yReset(VarP, ySigR_z_Q2971Types_00022D_t397);
  XSYMBOL(106, RESET)
  yReset(VarP, ySigR_z_Q2971Types_00022D_t399);
  XSYMBOL(107, VALUECALL)
  XCALL_TO(yConvert(yV->addackvar, &yV->yGen), -1, 108, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->yGen), -1, 109, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2K_add_party_acknowledge_ind, yV->addackvar);
  XSYMBOL(110, TASK)
  ySetES(yV, yP7);
  XSYMBOL(111, NEXTSTATE)
  XNEXTSTATE(yAS);

  // --- Alerted but not accepted in time: no19 to the access point, no102
  // to the user and the call control.
  XINPUT(yE_T397) // T397
  XSYMBOL(112, RPC)
  yAskOtherParty(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, 16)
  XSYMBOL(113, TASK)
  yOutgenRefs(yV);
  yOutgenCause(yV, yNo19);
  XSYMBOL(114, DECISION)
  if (xDecision(yOtherParty(VarP))) {
    XSYMBOL(115, VALUECALL)
    XCALL_TO(yConvert(yV->outgen, &yV->yDropAck), -1, 116, VALUECALL)
    XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 117, OUTPUT)
    yToPartner(VarP, yV, ySigR_z_Q2971Interface_2N_drop_party_acknowledge_ind, yV->yDropAck);
    XSYMBOL(118, TASK)
    yOutgenCause(yV, yNo102);
    goto yl_drop;
  }
  XSYMBOL(119, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 120, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 121, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  XSYMBOL(122, TASK)
  yOutgenCause(yV, yNo102);
  goto yl_release;

  // --- The endings the transitions join.
yl_clear_call:
  // A check asked to clear the call: RELEASE COMPLETE of what the check
  // left in outgen to the access point, then the call release.
  XSYMBOL(123, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 124, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 125, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
yl_release:
  // The call release: party_killed, then the whole call cleared through
  // the call control, with the second cause when one was kept.
  XSYMBOL(126, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 127, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(128, TASK)
    yOutgenCause(yV, yV->secondCause);
  }
  XSYMBOL(129, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 130, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(131, STOP)
  XSTOP;
yl_drop:
  // The drop: DROP PARTY of outgen under T398, answered in
  // DropPartyInitiated by the super type.
  XSYMBOL(132, SET)
  ySet(VarP, ySigR_z_Q2971Types_00022I_t398, yPartyT398);
  XSYMBOL(133, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->dropmsg), -1, 134, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020X_drop_partyreq, yV->dropmsg);
  XSYMBOL(135, TASK)
  ySetES(yV, yP5);
  XSYMBOL(136, NEXTSTATE)
  XNEXTSTATE(yDPI);
  YPAD_END
}

#undef yV

// ---------------------------------------------------------------------------
// resetTimers and gen2Loc.

namespace {
using yResetFrame = yVDef_z_Q2971Types_00022I0Q_resettimers;

YPRD_FUNCTION(yPRD_resetTimers) {
  YPRD_BEGIN(yResetFrame)
  XSYMBOL(1, RESET)
  yReset(VarP, ySigR_z_Q2971Types_00022D_t397);
  XSYMBOL(2, RESET)
  yReset(VarP, ySigR_z_Q2971Types_00022D_t399);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

// The Location of gen on the network's incoming side of the party's trunk.
YPRD_FUNCTION(yPRD_gen2Loc) {
  YPRD_BEGIN(xQLocFrame)
  XSYMBOL(1, TASK)
  {
    auto &L = yPrdVarP->loc;
    const yGen &G = yPrdVarP->gen;
    yDef_z_Q2971Interface_4H_location(&L);
    L.sigid = G.sigid;
    L.cr = G.call_reference;
    L.er = G.endpoint_reference;
    L.locside = z_Q2971Interface_4D5_network_protocol_incoming;
    L.trunknr = xVarsOf<yPartyControl>(VarP)->trunknr;
    xAssigned("loc := ", &L, yLocSort);
  }
  XSYMBOL(2, RETURN)
  *yPrdVarP->Result = yPrdVarP->loc;
  XRETURN;
  YPRD_END
}
} // namespace

YPROCEDURE(z_Q2971Types_00022D9_resettimers, "resetTimers", yIPC, yResetFrame, yPRD_resetTimers,
           {.Super = &yPrdR_z_Q2971Types_00022I0Q_resettimers})
YPROCEDURE(z_Q2971Types_00022DA_gen2loc, "gen2Loc", yIPC, xQLocFrame, yPRD_gen2Loc,
           {.Super = &yPrdR_z_Q2971Types_00022I0R_gen2loc})

// ---------------------------------------------------------------------------
// The nodes.

namespace {
std::array yPars_gen2Loc = {YPARAMETER(yPrdR_z_Q2971Types_00022DA_gen2loc, "gen", xQLocFrame, gen,
                                       ySrtR_z_Q2971Interface_3N_genmsg),
                            YINOUT(yPrdR_z_Q2971Types_00022DA_gen2loc, "ProcedureResult!",
                                   xQLocFrame, Result, ySrtR_z_Q2971Interface_4H_location),
                            YVARIABLE(yPrdR_z_Q2971Types_00022DA_gen2loc, "loc", xQLocFrame, loc,
                                      ySrtR_z_Q2971Interface_4H_location)};

std::vector<xIdNode> yIncomingNodes() {
  std::vector<xIdNode> L = {&yIPC.Id, &ySigR_z_Q2971Types_00022D_incomingpartycontrol_pt.Id,
                            &yPrdR_z_Q2971Types_00022D9_resettimers.Id,
                            &yPrdR_z_Q2971Types_00022DA_gen2loc.Id};
  for (xVarIdStruct &V : yPars_gen2Loc) L.push_back(&V.Id);
  for (xStateIdStruct *S :
       {&yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyInitiated,
        &yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_PartyAlertingReceived,
        &yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_PartyAlertingDelivered,
        &yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_ActiveState,
        &yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyReceived,
        &yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_DropPartyInitiated,
        &yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_DropPartyReceived,
        &yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_Asterisk,
        &yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_NullState,
        &yStaR_z_Q2971Types_00022D_incomingpartycontrol_pt_AddPartyDelivered})
    L.push_back(&S->Id);
  L.push_back(&ySigR_z_Q2971Types_00022D_t399.Id);
  L.push_back(&ySigR_z_Q2971Types_00022D_t397.Id);
  return L;
}
} // namespace

const xNodeList yTree_z_Q2971Types_00022D_incomingpartycontrol_pt = [] {
  static const std::vector<xIdNode> Nodes = yIncomingNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
