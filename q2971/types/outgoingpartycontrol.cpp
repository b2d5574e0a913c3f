// The outgoing party control OutgoingPartyControl_PT and its procedure
// gen2Loc.
//
// Restart addresses: each transition is entered at its number, and a
// transition that waits for a remote reply goes on at the number after it:
//    1 SETUPind
//    2 ADD_PARTYind (3 the status report's whatLinkState)
//    4 alerting_req
//    5 party_alerting_req
//    6 release_complete_req
//    7 add_party_reject_req (8 otherPartyActive)
//    9 connect_req
//   10 add_party_acknowledge_req
// The start transition is symbol 0 (it runs on in the super type's); the
// symbols of the body follow from 11 in the order of this file.
//
// A rejection or a refusal of the first party that the far side sends after
// PARTY ALERTING is taken in PartyAlertingDelivered as in AddPartyReceived:
// without it the user would never learn that the party is gone.
#include "q2971/types/outgoingpartycontrol.h"

#include <array>
#include <vector>

#include "q2971/types/partysubtypesteps.h"

#define yNET yBloR_z_Q2971Types_0002_q2971net_bt
#define yOPC yPrsR_z_Q2971Types_00022H_outgoingpartycontrol_pt

YSTARTUP(z_Q2971Types_00022H_outgoingpartycontrol_pt, "-", yNET,
         yPDef_z_Q2971Types_00022I_partycontrol_pt)

namespace {

using yResult = z_Q2971Interface_4J_checkresulttype;
using namespace yPartySubtypeSteps;
using yOutgoing = yVDef_z_Q2971Types_00022H_outgoingpartycontrol_pt;

enum : int32_t {
  yPAD = z_Q2971Types_00022I_partycontrol_pt_PartyAlertingDelivered,
  yAS = z_Q2971Types_00022I_partycontrol_pt_ActiveState,
  yAPR = z_Q2971Types_00022I_partycontrol_pt_AddPartyReceived
};
enum : int32_t {
  yE_Setup = 1,
  yE_AddParty = 2,
  yE_AlertingReq = 4,
  yE_PartyAlertingReq = 5,
  yE_ReleaseCompleteReq = 6,
  yE_AddPartyRejectReq = 7,
  yE_ConnectReq = 9,
  yE_AddPartyAckReq = 10
};

constexpr yES yP0 = z_Q2971Interface_4A0_p0, yP2 = z_Q2971Interface_4A2_p2,
              yP3 = z_Q2971Interface_4A3_p3, yP7 = z_Q2971Interface_4A7_p7;
constexpr SDL_Integer yNo31 = z_Q2971Interface_488_no31;

xSortIdNode const yResSort = &ySrtR_z_Q2971Interface_4J_checkresulttype;
xSortIdNode const yLocSort = &ySrtR_z_Q2971Interface_4H_location;

} // namespace

// ---------------------------------------------------------------------------
// The state table: the transition each state takes each of the subtype's
// inputs to (0: the super type's state decides).

YSTATE_COLUMNS(z_Q2971Types_00022H_outgoingpartycontrol_pt, AddPartyInitiated,
               PartyAlertingReceived, PartyAlertingDelivered, ActiveState, AddPartyReceived,
               DropPartyInitiated, DropPartyReceived, NullState, AddPartyDelivered)
namespace {
// clang-format off
constexpr yStateRow_z_Q2971Types_00022H_outgoingpartycontrol_pt yStateTable[] = {
  //                                                    API  PAR  PAD  AS   APR  DPI  DPR  Null APD
  {&ySigR_z_Q2971Types_000201_setupind,                  { 0,   0,   0,   0,   0,   0,   0,   1,  0}},
  {&ySigR_z_Q2971Types_00020S_add_partyind,              { 0,   0,   0,   0,   0,   0,   0,   2,  0}},
  {&ySigR_z_Q2971Interface_1R_alerting_req,              { 0,   0,   0,   0,   4,   0,   0,   0,  0}},
  {&ySigR_z_Q2971Interface_23_party_alerting_req,        { 0,   0,   0,   0,   5,   0,   0,   0,  0}},
  {&ySigR_z_Q2971Interface_1V_release_complete_req,      { 0,   0,   6,   0,   6,   0,   0,   0,  0}},
  {&ySigR_z_Q2971Interface_21_add_party_reject_req,      { 0,   0,   7,   0,   7,   0,   0,   0,  0}},
  {&ySigR_z_Q2971Interface_1S_connect_req,               { 0,   0,   9,   0,   9,   0,   0,   0,  0}},
  {&ySigR_z_Q2971Interface_22_add_party_acknowledge_req, { 0,   0,  10,   0,  10,   0,   0,   0,  0}},
};
// clang-format on
} // namespace
#define yREDEFINE(State)                                        \
  YSTATE_REDEFINED(z_Q2971Types_00022H_outgoingpartycontrol_pt, \
                   z_Q2971Types_00022I_partycontrol_pt, State, xInputsFrom<yStateTable>)
yREDEFINE(AddPartyInitiated) yREDEFINE(PartyAlertingReceived) yREDEFINE(PartyAlertingDelivered)
    yREDEFINE(ActiveState) yREDEFINE(AddPartyReceived) yREDEFINE(DropPartyInitiated)
        yREDEFINE(DropPartyReceived) yREDEFINE(NullState) yREDEFINE(AddPartyDelivered)
#undef yREDEFINE
            YSTATE_ASTERISK_REFINES(z_Q2971Types_00022H_outgoingpartycontrol_pt,
                                    z_Q2971Types_00022I_partycontrol_pt)

xPrdIdNode yVirtuals_z_Q2971Types_00022H_outgoingpartycontrol_pt[] = {
    &yPrdR_z_Q2971Types_00022I0Q_resettimers, &yPrdR_z_Q2971Types_00022H5_gen2loc, nullptr};
YPROCESS(z_Q2971Types_00022H_outgoingpartycontrol_pt, "OutgoingPartyControl_PT", yNET, yOutgoing,
         yPAD_z_Q2971Types_00022H_outgoingpartycontrol_pt,
         YSTATES(yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyInitiated,
                 yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_PartyAlertingReceived,
                 yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_PartyAlertingDelivered,
                 yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_ActiveState,
                 yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyReceived,
                 yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_DropPartyInitiated,
                 yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_DropPartyReceived,
                 yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_NullState,
                 yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyDelivered),
         {.Super = &yPrsR_z_Q2971Types_00022I_partycontrol_pt,
          .Virtuals = yVirtuals_z_Q2971Types_00022H_outgoingpartycontrol_pt,
          .IsType = true})

// ---------------------------------------------------------------------------
// Helpers of the body besides the shared ones (partysubtypesteps.h).

namespace {
// otherPartyActive of the endpoint reference of the ADD PARTY REJECT.
void yAskOtherParty(xPrsNode VarP, yPartyControl *V) {
  auto *C = xRemoteCallTo<yPDef_pCALL_z_Q2971Types_014_otherpartyactive>(
      VarP, V->cc, ySigR_pCALL_z_Q2971Types_014_otherpartyactive);
  C->Param1 = V->addrejvar.endpoint_reference;
  xOutput(C);
}

// The answers of the decision on the ADD PARTY's check result; any other
// result is a decision error.
enum class yOn { OK, StatusAndOK, ClearParty, Ignore, StatusAndIgnore, ClearCall, Other };
yOn yDecide(yResult R) {
  switch (xDecisionOf(R, yResSort)) {
    case z_Q2971Interface_4J0_ok:
      return yOn::OK;
    case z_Q2971Interface_4J8_clearparty:
      return yOn::ClearParty;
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

YPAD_FUNCTION(yPAD_z_Q2971Types_00022H_outgoingpartycontrol_pt) {
  YPAD_BEGIN(yOutgoing)
  XSTART_SUPER(yPrsR_z_Q2971Types_00022I_partycontrol_pt);

  XINPUT(yE_Setup) // SETUPind(setupvar), the first party
  yTake(VarP, &yV->setupvar);
  XSYMBOL(11, TASK)
  ySetES(yV, yP2);
  XSYMBOL(12, NEXTSTATE)
  XNEXTSTATE(yAPR);

  // --- The user adds a party: its ADD PARTY checked, then to the access
  // point.
  XINPUT(yE_AddParty) // ADD_PARTYind(addvar)
  yTake(VarP, &yV->addvar);
  XSYMBOL(13, VALUECALL)
  XCALL_TO(yConvert(yV->addvar, &yV->yGen), -1, 14, VALUECALL)
  XCALL_TO(yCheck(yV), -1, 15, DECISION)
  switch (yDecide(yV->yRes)) {
    case yOn::OK:
      goto yl_add_ok;
    case yOn::StatusAndOK:
    case yOn::StatusAndIgnore:
      goto yl_add_report;
    case yOn::ClearParty:
      goto yl_add_reject;
    case yOn::Ignore:
      goto yl_add_end;
    case yOn::ClearCall:
      goto yl_add_clear;
    case yOn::Other:
      yRESULT_ERROR
  }
yl_add_report:
  // The status report: P2 ahead of the acceptance, P0 for a party that
  // ends here.
  XSYMBOL(16, TASK)
  yOutgenES(yV, yV->yRes == z_Q2971Interface_4J3_statusandok ? yP2 : yP0);
  XSYMBOL(17, RPC)
  yAskLinkState(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_013_whatlinkstate, 3)
  XSYMBOL(18, TASK)
  yTakeLinkState(VarP, yV);
  XSYMBOL(19, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yStatus), -1, 20, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020E_statusreq, yV->yStatus);
  XSYMBOL(21, DECISION)
  if (!yStatusAndOK(yV)) goto yl_add_end;
yl_add_ok:
  XSYMBOL(22, VALUECALL)
  XCALL_TO(yConvert(yV->addvar, &yV->yGen), -1, 23, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->yGen), -1, 24, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2I_add_party_ind, yV->addvar);
  XSYMBOL(25, TASK)
  ySetES(yV, yP2);
  XSYMBOL(26, NEXTSTATE)
  XNEXTSTATE(yAPR);
yl_add_reject:
  XSYMBOL(27, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yAddRej), -1, 28, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020V_add_party_rejectreq, yV->yAddRej);
yl_add_end:
  XSYMBOL(29, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 30, STOP)
  XSTOP;
yl_add_clear:
  XSYMBOL(31, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRelc), -1, 32, VALUECALL)
  XCALL_TO(yLocOf(VarP, yV, yV->outgen), -1, 33, OUTPUT)
  yToPartner(VarP, yV, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  goto yl_release;

  XINPUT(yE_AlertingReq) // alerting_req(alertvar), the first party
  yTake(VarP, &yV->alertvar);
  XSYMBOL(34, TASK)
  ySetES(yV, yP3);
  XSYMBOL(35, NEXTSTATE)
  XNEXTSTATE(yPAD);

  XINPUT(yE_PartyAlertingReq) // party_alerting_req(palertvar)
  yTake(VarP, &yV->palertvar);
  XSYMBOL(36, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020Q_party_alertingreq, yV->palertvar);
  XSYMBOL(37, TASK)
  ySetES(yV, yP3);
  XSYMBOL(38, NEXTSTATE)
  XNEXTSTATE(yPAD);

  XINPUT(yE_ReleaseCompleteReq) // release_complete_req(relcvar): the call refused
  yTake(VarP, &yV->relcvar);
  XSYMBOL(39, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 40, STOP)
  XSTOP;

  // --- The far side rejects the added party; the call goes with its last
  // party.
  XINPUT(yE_AddPartyRejectReq) // add_party_reject_req(addrejvar)
  yTake(VarP, &yV->addrejvar);
  XSYMBOL(41, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020V_add_party_rejectreq, yV->addrejvar);
  XSYMBOL(42, RPC)
  yAskOtherParty(VarP, yV);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_014_otherpartyactive, 8)
  XSYMBOL(43, DECISION)
  if (xDecision(yOtherParty(VarP))) {
    XSYMBOL(44, CALL)
    XCALL_TO(yPartyDestroySelf(), -1, 45, STOP)
    XSTOP;
  }
  XSYMBOL(46, VALUECALL)
  XCALL_TO(yConvert(yV->addrejvar, &yV->yGen), -1, 47, TASK)
  yAssign(&yV->outgen, yV->yGen, "outgen := ", &ySrtR_z_Q2971Interface_3N_genmsg);
  yOutgenCause(yV, yNo31);
  goto yl_release;

  XINPUT(yE_ConnectReq) // connect_req(convar), the first party
  yTake(VarP, &yV->convar);
  XSYMBOL(48, TASK)
  ySetES(yV, yP7);
  XSYMBOL(49, NEXTSTATE)
  XNEXTSTATE(yAS);

  XINPUT(yE_AddPartyAckReq) // add_party_acknowledge_req(addackvar)
  yTake(VarP, &yV->addackvar);
  XSYMBOL(50, OUTPUT)
  yToCoord(VarP, yV, ySigR_z_Q2971Types_00020T_add_party_acknowledgereq, yV->addackvar);
  XSYMBOL(51, TASK)
  ySetES(yV, yP7);
  XSYMBOL(52, NEXTSTATE)
  XNEXTSTATE(yAS);

yl_release:
  // The call release: party_killed, then the whole call cleared through
  // the call control.
  XSYMBOL(53, CALL)
  XCALL_TO(yPartyDestroySelf(), -1, 54, VALUECALL)
  XCALL_TO(yConvert(yV->outgen, &yV->yRel), -1, 55, OUTPUT)
  yReleaseReqToCC(VarP, yV);
  XSYMBOL(56, STOP)
  XSTOP;
  YPAD_END
}

#undef yV

// ---------------------------------------------------------------------------
// gen2Loc.

namespace {
// The Location of gen on the network's outgoing side of the party's trunk.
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
    L.locside = z_Q2971Interface_4D6_network_protocol_outgoing;
    L.trunknr = xVarsOf<yPartyControl>(VarP)->trunknr;
    xAssigned("loc := ", &L, yLocSort);
  }
  XSYMBOL(2, RETURN)
  *yPrdVarP->Result = yPrdVarP->loc;
  XRETURN;
  YPRD_END
}
} // namespace

YPROCEDURE(z_Q2971Types_00022H5_gen2loc, "gen2Loc", yOPC, xQLocFrame, yPRD_gen2Loc,
           {.Super = &yPrdR_z_Q2971Types_00022I0R_gen2loc})

// ---------------------------------------------------------------------------
// The nodes.

namespace {
std::array yPars_gen2Loc = {YPARAMETER(yPrdR_z_Q2971Types_00022H5_gen2loc, "gen", xQLocFrame, gen,
                                       ySrtR_z_Q2971Interface_3N_genmsg),
                            YINOUT(yPrdR_z_Q2971Types_00022H5_gen2loc, "ProcedureResult!",
                                   xQLocFrame, Result, ySrtR_z_Q2971Interface_4H_location),
                            YVARIABLE(yPrdR_z_Q2971Types_00022H5_gen2loc, "loc", xQLocFrame, loc,
                                      ySrtR_z_Q2971Interface_4H_location)};

std::vector<xIdNode> yOutgoingNodes() {
  std::vector<xIdNode> L = {&yOPC.Id, &ySigR_z_Q2971Types_00022H_outgoingpartycontrol_pt.Id,
                            &yPrdR_z_Q2971Types_00022H5_gen2loc.Id};
  for (xVarIdStruct &V : yPars_gen2Loc) L.push_back(&V.Id);
  for (xStateIdStruct *S :
       {&yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyInitiated,
        &yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_PartyAlertingReceived,
        &yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_PartyAlertingDelivered,
        &yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_ActiveState,
        &yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyReceived,
        &yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_DropPartyInitiated,
        &yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_DropPartyReceived,
        &yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_Asterisk,
        &yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_NullState,
        &yStaR_z_Q2971Types_00022H_outgoingpartycontrol_pt_AddPartyDelivered})
    L.push_back(&S->Id);
  return L;
}
} // namespace

const xNodeList yTree_z_Q2971Types_00022H_outgoingpartycontrol_pt = [] {
  static const std::vector<xIdNode> Nodes = yOutgoingNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
