// Process type CallControl_PT: its timers, its state table (one row per
// input, one cell per state: the transition that the input starts there),
// its body and its subtree. The transitions are entered at the restart
// addresses 1 to 39, one per transition of the table; 16 is the
// transition of a status enquiry that the access point would ask for,
// which no state inputs, and 28, 35 and 36 are the connectors of the status
// enquiry's walk (the next entry of the queue, sending the enquiry, the
// return to the state of the call state). The other symbols follow from
// 40 in the order of the body.
#include "q2971/types/callcontrol.h"

#include <array>
#include <vector>

#include "q2971/types/callcontrolchecks.h"

#define yCCT z_Q2971Types_00022K_callcontrol_pt

YSIGNAL(z_Q2971Types_00022K1_t308, xTimerEC, "T308", yPrsR_z_Q2971Types_00022K_callcontrol_pt,
        xTimerRecord<>)
YSIGNAL(z_Q2971Types_00022K2_t322, xTimerEC, "T322", yPrsR_z_Q2971Types_00022K_callcontrol_pt,
        xTimerRecord<>)

// The transitions, by their restart addresses.
enum {
  yT_drop_party_req = 1,
  yT_drop_party_acknowledge_req = 2,
  yT_DROP_PARTYind = 3,
  yT_DROP_PARTY_ACKNOWLEDGEind = 4,
  yT_RELEASEind = 5,
  yT_RELEASE_COMPLETEind = 6,
  yT_release_req = 7,
  yT_RELEASEind_collision = 8,
  yT_RELEASE_COMPLETEind_completion = 9,
  yT_T308 = 10,
  yT_DROP_PARTY_ACKNOWLEDGEind_ignored = 11,
  yT_RELEASE_COMPLETEind_end = 12,
  yT_release_complete_req = 13,
  yT_RELEASEind_release_request = 14,
  yT_STATUS_ENQUIRYind = 15,
  yT_ap_status_enquiry = 16,
  yT_STATUSind = 17,
  yT_T322 = 18,
  yT_NOTIFYind = 19,
  yT_notify_req = 20,
  yT_ADD_PARTYind = 21,
  yT_ADD_PARTY_ACKNOWLEDGEind = 22,
  yT_PARTY_ALERTINGind = 23,
  yT_ADD_PARTY_REJECTind = 24,
  yT_DROP_PARTYind_unknown = 25,
  yT_DROP_PARTY_ACKNOWLEDGEind_unknown = 26,
  yT_UNKNOWNind = 27,
  yC_walk = 28,
  yT_AAL_ESTABLISHind = 29,
  yT_AAL_RELEASEind = 30,
  yT_AAL_RELEASEind_active = 31,
  yT_AAL_ESTABLISHcnf = 32,
  yT_reset_calls = 33,
  yT_party_killed = 34,
  yC_send_enquiry = 35,
  yC_call_state_return = 36,
  yT_otherPartyActive = 37,
  yT_whatLinkState = 38,
  yT_whatPartyStateOfLink = 39
};

// ---------------------------------------------------------------------------
// The state table. The columns are the states in the order of their
// numbers.

YSTATE_COLUMNS(z_Q2971Types_00022K_callcontrol_pt, CallDelivered, CallReceived, ConnectRequest,
               ActiveState, OutgoingCallProceeding, IncomingCallProceeding, CallInitiated,
               CallPresent, ReleaseIndication, ReleaseRequest, NullState, CallDeliverd)
namespace {
#define yALL(T) \
  { T, T, T, T, T, T, T, T, T, T, T, T }
// Every state but NullState.
#define yNOTNULL(T) \
  { T, T, T, T, T, T, T, T, T, T, 0, T }
constexpr yStateRow_z_Q2971Types_00022K_callcontrol_pt yStateTable[] = {
    // clang-format off
    //                                                   CD  CR CoR Act OCP ICP  CI  CP RIn RRq Nul CDd
    {&ySigR_z_Q2971Interface_1V_release_complete_req,   { 0,  0,  0,  0,  0,  0,  0,  0,  0, 13,  0,  0}},
    {&ySigR_z_Q2971Interface_1U_release_req,            { 7,  7,  7,  7,  7,  7,  0,  7,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Interface_24_drop_party_req,         { 1,  1,  1,  1,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Interface_25_drop_party_acknowledge_req, { 2,  2,  2,  2,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Interface_26_notify_req,             {20, 20,  0, 20, 20, 20, 20,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_000212_aal_releaseind,         {30, 30, 30, 31, 30, 30, 30, 30, 30, 30,  0, 30}},
    {&ySigR_z_Q2971Types_000213_aal_establishcnf,       { 0,  0,  0, 32,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_000214_aal_establishind,       yNOTNULL(29)},
    {&ySigR_z_Q2971Types_00020S_add_partyind,           { 0, 21, 21,  0, 21, 21, 21, 21, 21, 21, 21, 21}},
    {&ySigR_z_Q2971Types_00020Y_drop_partyind,          { 3,  3,  3,  3, 25, 25, 25, 25, 25, 25, 25, 25}},
    {&ySigR_z_Q2971Types_000210_drop_party_acknowledgeind, { 4,  4,  4,  4, 26, 26, 26, 26, 11,  0, 26, 26}},
    {&ySigR_z_Q2971Types_00020B_releaseind,             { 5,  5,  5,  5,  5,  5,  5,  0,  8, 14,  0,  0}},
    {&ySigR_z_Q2971Types_00020D_release_completeind,    { 6,  6,  6,  6,  6,  6,  6,  0,  9, 12,  0,  0}},
    {&ySigR_z_Q2971Types_00020H_status_enquiryind,      yNOTNULL(15)},
    {&ySigR_z_Q2971Types_00020F_statusind,              yNOTNULL(17)},
    {&ySigR_z_Q2971Types_00020N_notifyind,              {19, 19,  0, 19, 19, 19, 19,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Interface_2U_reset_calls,            yALL(33)},
    {&ySigR_z_Q2971Types_00020O_unknownind,             yNOTNULL(27)},
    {&ySigR_z_Q2971Types_00020U_add_party_acknowledgeind, {22, 22,  0,  0, 22, 22, 22, 22, 22, 22, 22, 22}},
    {&ySigR_z_Q2971Types_00020W_add_party_rejectind,    {24,  0,  0,  0, 24, 24, 24, 24, 24, 24, 24, 24}},
    {&ySigR_z_Q2971Types_00020P_party_alertingind,      {23,  0,  0,  0, 23, 23, 23, 23, 23, 23, 23, 23}},
    {&ySigR_z_Q2971Types_000218_party_killed,           yALL(34)},
    {&ySigR_z_Q2971Types_00022K1_t308,                  { 0,  0,  0,  0,  0,  0,  0,  0, 10,  0,  0,  0}},
    {&ySigR_z_Q2971Types_00022K2_t322,                  yNOTNULL(18)},
    {&ySigR_pCALL_z_Q2971Types_014_otherpartyactive,    yALL(37)},
    {&ySigR_pCALL_z_Q2971Types_013_whatlinkstate,       yALL(38)},
    {&ySigR_pCALL_z_Q2971Types_016_whatpartystateoflink, yALL(39)},
    // clang-format on
};
#undef yALL
#undef yNOTNULL
} // namespace

YSTATE(z_Q2971Types_00022K_callcontrol_pt, CallDelivered, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022K_callcontrol_pt, CallReceived, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022K_callcontrol_pt, ConnectRequest, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022K_callcontrol_pt, ActiveState, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022K_callcontrol_pt, OutgoingCallProceeding, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022K_callcontrol_pt, IncomingCallProceeding, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022K_callcontrol_pt, CallInitiated, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022K_callcontrol_pt, CallPresent, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022K_callcontrol_pt, ReleaseIndication, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022K_callcontrol_pt, ReleaseRequest, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022K_callcontrol_pt, NullState, xInputsFrom<yStateTable>)
YSTATE(z_Q2971Types_00022K_callcontrol_pt, CallDeliverd, xInputsFrom<yStateTable>)
YSTATE_ASTERISK(z_Q2971Types_00022K_callcontrol_pt)

static xPrdIdNode yVirtuals_CallControl[] = {&yPrdR_z_Q2971Types_00022G0_gen2loc,
                                             &yPrdR_z_Q2971Types_00022K0W_destroyself,
                                             &yPrdR_z_Q2971Types_00022K14_resettimers, nullptr};
YPROCESS(z_Q2971Types_00022K_callcontrol_pt, "CallControl_PT", yBloR_z_Q2971Types_0002_q2971net_bt,
         yQCallControl, yPAD_z_Q2971Types_00022K_callcontrol_pt, yQCALLCONTROL_STATES,
         {.Super = &yPrsR_z_Q2971Types_00022G_msghandler_pt,
          .Virtuals = yVirtuals_CallControl,
          .IsType = true})
YSTARTUP(z_Q2971Types_00022K_callcontrol_pt, "-", yBloR_z_Q2971Types_0002_q2971net_bt,
         yPDef_z_Q2971Types_00022K_callcontrol_pt)

// ---------------------------------------------------------------------------
// Helpers.

namespace {
using yGen = z_Q2971Interface_3N_genmsg;
xSortIdNode const yResSort = &ySrtR_z_Q2971Interface_4J_checkresulttype;
xSortIdNode const yCSSort = &ySrtR_z_Q2971Interface_49_cs_ie;
xSortIdNode const yESSort = &ySrtR_z_Q2971Interface_4A_es_ie;
xSortIdNode const yGenSort = &ySrtR_z_Q2971Interface_3N_genmsg;
xSortIdNode const yBoolSort = &xSrtR_SDL_Boolean;
xSortIdNode const yIntSort = &xSrtR_SDL_Integer;
constexpr xQResult yOK = z_Q2971Interface_4J0_ok, yIgnore = z_Q2971Interface_4J1_ignore,
                   yStatusAndIgnore = z_Q2971Interface_4J2_statusandignore,
                   yStatusAndOK = z_Q2971Interface_4J3_statusandok,
                   yClearCall = z_Q2971Interface_4J4_clearcall,
                   yCauseSplitAndOK = z_Q2971Interface_4J5_causesplitandok,
                   yNoER = z_Q2971Interface_4J6_noer,
                   yStatusAndNoER = z_Q2971Interface_4J7_statusandnoer,
                   yClearParty = z_Q2971Interface_4J8_clearparty;
constexpr z_Q2971Interface_4M_er_ie yNoEndpoint = -1;

bool yIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }

// The converters between the message records and GENmsg: the generic
// message with the kind and the fields that the record has, and the record
// with the fields of the generic message.
yGen yGenOf(z_Q2971Interface_4E_signaltypeid Kind, z_Q2971Interface_4L_cr_ie Cr,
            z_Q2971Interface_4M_er_ie Er) {
  yGen G;
  yDef_z_Q2971Interface_3N_genmsg(&G);
  G.sigid = Kind;
  G.call_reference = Cr;
  G.endpoint_reference = Er;
  return G;
}
yGen yRel2Gen(const z_Q2971Interface_3P_releasemsg &M) {
  yGen G = yGenOf(z_Q2971Interface_4E5_relid, M.call_reference, M.endpoint_reference);
  G.cause = M.cause;
  return G;
}
yGen yRelc2Gen(const z_Q2971Interface_3Q_release_completemsg &M) {
  yGen G;
  yDef_z_Q2971Interface_3N_genmsg(&G);
  G.sigid = z_Q2971Interface_4E6_relcid;
  G.call_reference = M.call_reference;
  G.cause = M.cause;
  return G;
}
yGen yDrop2Gen(const z_Q2971Interface_45_drop_partymsg &M) {
  yGen G = yGenOf(z_Q2971Interface_4EF_dropid, M.call_reference, M.endpoint_reference);
  G.cause = M.cause;
  return G;
}
yGen yDropAck2Gen(const z_Q2971Interface_46_drop_party_acknowledgemsg &M) {
  yGen G = yGenOf(z_Q2971Interface_4EG_dropackid, M.call_reference, M.endpoint_reference);
  G.cause = M.cause;
  return G;
}
yGen yAddRej2Gen(const z_Q2971Interface_44_add_party_rejectmsg &M) {
  yGen G = yGenOf(z_Q2971Interface_4EE_addrejid, M.call_reference, M.endpoint_reference);
  G.cause = M.cause;
  return G;
}
yGen yAdd2Gen(const z_Q2971Interface_41_add_partymsg &M) {
  yGen G = yGenOf(z_Q2971Interface_4EB_addid, M.call_reference, M.endpoint_reference);
  G.cdpn = M.cdpn;
  return G;
}
yGen yStatus2Gen(const z_Q2971Interface_3U_statusmsg &M) {
  yGen G = yGenOf(z_Q2971Interface_4E7_statusid, M.call_reference, M.endpoint_reference);
  G.cause = M.cause;
  G.cs = M.cs;
  G.es = M.es;
  return G;
}
yGen yStatusEnq2Gen(const z_Q2971Interface_3X_status_enquirymsg &M) {
  return yGenOf(z_Q2971Interface_4E8_statusenqid, M.call_reference, M.endpoint_reference);
}
yGen yNotf2Gen(const z_Q2971Interface_3S_notifymsg &M) {
  return yGenOf(z_Q2971Interface_4EI_notfid, M.call_reference, M.endpoint_reference);
}
yGen yUnknown2Gen(const z_Q2971Interface_3R_unknownmsg &M) {
  return yGenOf(z_Q2971Interface_4EH_unknownid, M.call_reference, M.endpoint_reference);
}
template <class Msg>
yGen yPlain2Gen(z_Q2971Interface_4E_signaltypeid Kind, const Msg &M) {
  return yGenOf(Kind, M.call_reference, M.endpoint_reference);
}
z_Q2971Interface_3P_releasemsg yGen2Rel(const yGen &G) {
  return {G.call_reference, G.endpoint_reference, G.cause};
}
z_Q2971Interface_3Q_release_completemsg yGen2Relc(const yGen &G) {
  return {G.call_reference, G.cause};
}
z_Q2971Interface_3U_statusmsg yGen2Status(const yGen &G) {
  return {G.call_reference, G.endpoint_reference, G.cause, G.cs, G.es};
}
z_Q2971Interface_3X_status_enquirymsg yGen2StatusEnq(const yGen &G) {
  return {G.call_reference, G.endpoint_reference};
}
z_Q2971Interface_46_drop_party_acknowledgemsg yGen2DropAck(const yGen &G) {
  return {G.call_reference, G.endpoint_reference, G.cause};
}
z_Q2971Interface_3R_unknownmsg yGen2Unknown(const yGen &G) {
  return {G.call_reference, G.endpoint_reference};
}

// A traced assignment of a variable of the instance.
template <class T, class U>
void ySet(T *Var, const U &Value, const char *Text, xSortIdNode Sort) {
  *Var = Value;
  xAssigned(Text, Var, Sort);
}
// The message of the signal being consumed into Var.
template <class Msg>
void yTake(xPrsNode VarP, Msg *Var, const char *Text, xSortIdNode Sort) {
  ySet(Var, xSignalParams<xSignalRecord<Msg>>(VarP)->Param1, Text, Sort);
}
// A signal carrying Msg to To.
template <class Msg>
void yMsgTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To, const Msg &M) {
  auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Sig, To, VarP->Self);
  S->Param1 = M;
  xOutput(S);
}
template <class Msg>
void yToCoord(xPrsNode VarP, xSignalIdStruct &Sig, const Msg &M) {
  yMsgTo(VarP, Sig, yQCC(VarP)->Coord, M);
}
// An indication (Msg, Location) to partner.
template <class Msg>
void yToPartner(xPrsNode VarP, xSignalIdStruct &Sig, const Msg &M) {
  auto *S = xGetSignalOf<xSignalRecord<Msg, xQLocation>>(&Sig, yQCC(VarP)->partner, VarP->Self);
  S->Param1 = M;
  S->Param2 = yQCC(VarP)->yLoc;
  xOutput(S);
}
void ySignalTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, To, VarP->Self));
}
yGen &yOutgen(xPrsNode VarP) { return *yQMsgHandlerOutgen(VarP); }
void ySetOutgen(xPrsNode VarP, const yGen &G) { ySet(&yOutgen(VarP), G, "outgen := ", yGenSort); }
// The first three steps of the call status report with call state Cs.
void yReportFields(xPrsNode VarP, z_Q2971Interface_49_cs_ie Cs) {
  yGen &G = yOutgen(VarP);
  G.cs = Cs;
  G.es = z_Q2971Interface_4A8_noes;
  G.endpoint_reference = yNoEndpoint;
  xAssigned("outgen := ", &G, yGenSort);
}
void yStatusToCoord(xPrsNode VarP) {
  yToCoord(VarP, ySigR_z_Q2971Types_00020E_statusreq, yGen2Status(yOutgen(VarP)));
}
xQResult yRes(xPrsNode VarP) { return xDecisionOf(yQCC(VarP)->res, yResSort); }
bool yT322Active(xPrsNode VarP) {
  return SDL_Active(&ySigR_z_Q2971Types_00022K2_t322, VarP) != SDL_False;
}
bool yReleasing(z_Q2971Interface_49_cs_ie Cs) {
  return Cs == z_Q2971Interface_49B_un11 || Cs == z_Q2971Interface_49C_un12;
}
xPrdNode yLocOfOutgen(xPrsNode VarP) {
  return yFrame_gen2Loc(VarP, yOutgen(VarP), &yQCC(VarP)->yLoc);
}
} // namespace

SDL_PId yCCPartyOf(xPrsNode VarP, z_Q2971Interface_4M_er_ie Er) {
  return yExtr_z_Q2971Types_000220_ertopid(yQCC(VarP)->partyDict, Er);
}
void yCCSetTimer(xPrsNode VarP, xSignalIdStruct &T, SDL_Integer Seconds) {
  xSetTimer(xTimerOf<xTimerRecord<>>(VarP, T), SDL_Duration_Lit(Seconds, 0));
}
void yCCResetTimer(xPrsNode VarP, xSignalIdStruct &T) {
  xResetTimer(xTimerOf<xTimerRecord<>>(VarP, T));
}
int yCCStateOfCallState(z_Q2971Interface_49_cs_ie Cs) {
  switch (Cs) {
    case z_Q2971Interface_490_un0:
      return z_Q2971Types_00022K_callcontrol_pt_NullState;
    case z_Q2971Interface_491_un1:
      return z_Q2971Types_00022K_callcontrol_pt_CallInitiated;
    case z_Q2971Interface_494_un4:
      return z_Q2971Types_00022K_callcontrol_pt_CallDelivered;
    case z_Q2971Interface_496_un6:
      return z_Q2971Types_00022K_callcontrol_pt_CallPresent;
    case z_Q2971Interface_497_un7:
      return z_Q2971Types_00022K_callcontrol_pt_CallReceived;
    case z_Q2971Interface_498_un8:
      return z_Q2971Types_00022K_callcontrol_pt_ConnectRequest;
    case z_Q2971Interface_499_un9:
      return z_Q2971Types_00022K_callcontrol_pt_IncomingCallProceeding;
    case z_Q2971Interface_49A_un10:
      return z_Q2971Types_00022K_callcontrol_pt_ActiveState;
    case z_Q2971Interface_49B_un11:
      return z_Q2971Types_00022K_callcontrol_pt_ReleaseRequest;
    case z_Q2971Interface_49C_un12:
      return z_Q2971Types_00022K_callcontrol_pt_ReleaseIndication;
    default:
      return -1;
  }
}

// ---------------------------------------------------------------------------
// The body. yV is the instance record, yG outgen.

#define yV yVarP
#define yG yVarP->Super.outgen
#define yST(S) z_Q2971Types_00022K_callcontrol_pt_##S
#define yDECISION_ERROR(Value, Sort) \
  do {                               \
    xDecisionError(Value, Sort);     \
    goto yl_suspend;                 \
  } while (0)

YPAD_FUNCTION(yPAD_z_Q2971Types_00022K_callcontrol_pt) {
  YPAD_BEGIN(yQCallControl)

  XSYMBOL(40, TASK)
  yPAD_z_Q2971Types_00022G_msghandler_pt(VarP);
  yAss_z_Q2971Types_000220_ertopid(&yV->partyDict, yMake_z_Q2971Types_000220_ertopid(xSysD.NullPId),
                                   0);
  yV->Coord = xSysD.NullPId;
  yV->cs = z_Q2971Interface_490_un0;
  yV->callcr = 0;
  yV->caller = 0;
  yV->maxer = 0;
  yV->firstERMessage = SDL_True;
  yV->firstMsgNoER = SDL_False;
  yV->secondCauseSet = SDL_False;
  yV->secondCause = z_Q2971Interface_480_no1;
  yV->repeatStatusMaxTimes = 2;
  yV->repeatStatusTimes = 0;
  yDef_z_Q2971Interface_3X_status_enquirymsg(&yV->repeatStatusMsg);
  // yDef, not an assignment of the empty string: the assignment of an
  // empty string to a fresh (zeroed) variable would leave it a temporary.
  yDef_z_Q2971Types_000221_erstring(&yV->statusQueue);
  yV->statusQueueIndex = 0;
  yV->statusEnqSended = SDL_False;
  yV->apRequestedStatusEnq = SDL_False;
  yV->firstTimeAALRelease = SDL_True;
  yDef_z_Q2971Interface_3T_setupmsg(&yV->setupvar);
  yDef_z_Q2971Interface_3V_call_proceedingmsg(&yV->procvar);
  yDef_z_Q2971Interface_3W_alertingmsg(&yV->alertvar);
  yDef_z_Q2971Interface_3P_releasemsg(&yV->relvar);
  yDef_z_Q2971Interface_3Y_connectmsg(&yV->convar);
  yDef_z_Q2971Interface_3O_connect_acknowledgemsg(&yV->conackvar);
  yDef_z_Q2971Interface_41_add_partymsg(&yV->addvar);
  yDef_z_Q2971Interface_45_drop_partymsg(&yV->dropvar);
  yDef_z_Q2971Interface_42_party_alertingmsg(&yV->palertvar);
  yDef_z_Q2971Interface_43_add_party_acknowledgemsg(&yV->addackvar);
  yDef_z_Q2971Interface_44_add_party_rejectmsg(&yV->addrejvar);
  yDef_z_Q2971Interface_46_drop_party_acknowledgemsg(&yV->dropackvar);
  yDef_z_Q2971Interface_3U_statusmsg(&yV->statusvar);
  yDef_z_Q2971Interface_3X_status_enquirymsg(&yV->statusenqvar);
  yDef_z_Q2971Interface_3R_unknownmsg(&yV->unknownvar);
  yDef_z_Q2971Interface_3S_notifymsg(&yV->notfvar);
  yV->er = 0;
  yV->PId = xSysD.NullPId;
  yV->firstTimeRelease = SDL_False;
  yDef_z_Q2971Interface_3P_releasemsg(&yV->firstTimeRel);
  yV->res = yOK;
  yV->StatusTimerWasActive = SDL_False;
  yV->sendStatus = SDL_False;
  XSYMBOL(41, TASK)
  ySet(&yV->Coord, VarP->Parent, "Coord := ", &xSrtR_SDL_PId);
  XSYMBOL(42, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  // --- Party requests from the access point --------------------------------

  XINPUT(yT_drop_party_req)
  XSYMBOL(43, TASK)
  yTake(VarP, &yV->dropvar, "dropvar := ", &ySrtR_z_Q2971Interface_45_drop_partymsg);
  XSYMBOL(44, OUTPUT)
  yMsgTo(VarP, ySigR_z_Q2971Interface_24_drop_party_req,
         yCCPartyOf(VarP, yV->dropvar.endpoint_reference), yV->dropvar);
  XSYMBOL(45, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yT_drop_party_acknowledge_req)
  XSYMBOL(46, TASK)
  yTake(VarP, &yV->dropackvar,
        "dropackvar := ", &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg);
  XSYMBOL(47, OUTPUT)
  yMsgTo(VarP, ySigR_z_Q2971Interface_25_drop_party_acknowledge_req,
         yCCPartyOf(VarP, yV->dropackvar.endpoint_reference), yV->dropackvar);
  XSYMBOL(48, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- DROP PARTY and DROP PARTY ACKNOWLEDGE from the user -----------------

  XINPUT(yT_DROP_PARTYind)
  XSYMBOL(49, TASK)
  yTake(VarP, &yV->dropvar, "dropvar := ", &ySrtR_z_Q2971Interface_45_drop_partymsg);
  XSYMBOL(50, CALL)
  XCALL(yFrame_checkER(yDrop2Gen(yV->dropvar), &yV->res), -1, 50)
  XSYMBOL(51, DECISION)
  yRes(VarP);
  if (yV->res == yOK) {
  } else if (yV->res == yClearCall) {
    goto yl_dp_clear;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(52, CALL)
  XCALL(yFrame_checkPC(yDrop2Gen(yV->dropvar), &yV->res), -1, 52)
  XSYMBOL(53, DECISION)
  yRes(VarP);
  if (yV->res == yOK) {
  } else if (yV->res == yClearParty) {
    goto yl_dp_dropack;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(54, OUTPUT)
  yMsgTo(VarP, ySigR_z_Q2971Types_00020Y_drop_partyind,
         yCCPartyOf(VarP, yV->dropvar.endpoint_reference), yV->dropvar);
  XSYMBOL(55, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_dp_dropack:
  XSYMBOL(56, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq, yGen2DropAck(yG));
  XSYMBOL(57, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_dp_clear:
  XJOIN(58, yl_clear)

  XINPUT(yT_DROP_PARTY_ACKNOWLEDGEind)
  XSYMBOL(59, TASK)
  yTake(VarP, &yV->dropackvar,
        "dropackvar := ", &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg);
  XSYMBOL(60, CALL)
  XCALL(yFrame_checkER(yDropAck2Gen(yV->dropackvar), &yV->res), -1, 60)
  XSYMBOL(61, DECISION)
  yRes(VarP);
  if (yV->res == yOK) {
  } else if (yV->res == yClearCall) {
    goto yl_dpa_clear;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(62, CALL)
  XCALL(yFrame_checkPC(yDropAck2Gen(yV->dropackvar), &yV->res), -1, 62)
  XSYMBOL(63, DECISION)
  yRes(VarP);
  if (yV->res == yOK) {
  } else if (yV->res == yIgnore) {
    goto yl_dpa_ignore;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(64, OUTPUT)
  yMsgTo(VarP, ySigR_z_Q2971Types_000210_drop_party_acknowledgeind,
         yCCPartyOf(VarP, yV->dropackvar.endpoint_reference), yV->dropackvar);
  XSYMBOL(65, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_dpa_ignore:
  XSYMBOL(66, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_dpa_clear:
  XJOIN(67, yl_clear)

  // --- Clearing by the user ------------------------------------------------

  XINPUT(yT_RELEASEind)
  XSYMBOL(68, TASK)
  yTake(VarP, &yV->relvar, "relvar := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  XSYMBOL(69, CALL)
  XCALL(yFrame_checkMsg(yRel2Gen(yV->relvar), &yV->res), -1, 69)
  XSYMBOL(70, DECISION)
  yRes(VarP);
  if (yV->res == yCauseSplitAndOK) {
    XSYMBOL(71, TASK)
    ySet(&yV->secondCause, yG.cause2, "secondCause := ", &ySrtR_z_Q2971Interface_4O_cause_ie);
    ySet(&yV->secondCauseSet, SDL_True, "secondCauseSet := ", yBoolSort);
  } else if (yV->res == yOK) {
    XSYMBOL(72, TASK)
    ySetOutgen(VarP, yRel2Gen(yV->relvar));
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(73, CALL)
  XCALL(yFrame_sendPartiesReleaseInd(yG), -1, 73)
  XSYMBOL(74, CALL)
  XCALL(yFrame_resetTimers(VarP), -1, 74)
  XSYMBOL(75, TASK)
  ySet(&yG.endpoint_reference, yNoEndpoint,
       "outgen!endpoint_reference := ", &ySrtR_z_Q2971Interface_4M_er_ie);
  XSYMBOL(76, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 76)
  XSYMBOL(77, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2C_release_ind, yGen2Rel(yG));
  XSYMBOL(78, TASK)
  ySet(&yV->cs, z_Q2971Interface_49B_un11, "cs := ", yCSSort);
  XSYMBOL(79, NEXTSTATE)
  XNEXTSTATE(yST(ReleaseRequest));

  XINPUT(yT_RELEASE_COMPLETEind)
  XSYMBOL(80, TASK)
  yTake(VarP, &yV->Super.relcvar, "relcvar := ", &ySrtR_z_Q2971Interface_3Q_release_completemsg);
  XSYMBOL(81, CALL)
  XCALL(yFrame_checkMsg(yRelc2Gen(yV->Super.relcvar), &yV->res), -1, 81)
  XSYMBOL(82, TASK)
  ySetOutgen(VarP, yRelc2Gen(yV->Super.relcvar));
  XSYMBOL(83, TASK)
  ySet(&yG.endpoint_reference, yNoEndpoint,
       "outgen!endpoint_reference := ", &ySrtR_z_Q2971Interface_4M_er_ie);
  XSYMBOL(84, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 84)
  XSYMBOL(85, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2C_release_ind, yGen2Rel(yG));
  XSYMBOL(86, CALL)
  XCALL(yFrame_sendPartiesReleaseInd(yRelc2Gen(yV->Super.relcvar)), -1, 86)
  XSYMBOL(87, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 87)
  XSYMBOL(88, STOP)
  XSTOP;

  // --- Clearing by partner: the last steps of the network clearing --------

  XINPUT(yT_release_req)
  XSYMBOL(89, TASK)
  yTake(VarP, &yV->relvar, "relvar := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  XJOIN(90, yl_clear_parties)

  // --- In ReleaseIndication -------------------------------------------------

  XINPUT(yT_RELEASEind_collision)
  XSYMBOL(91, TASK)
  yTake(VarP, &yV->relvar, "relvar := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  XSYMBOL(92, CALL)
  XCALL(yFrame_checkMsg(yRel2Gen(yV->relvar), &yV->res), -1, 92)
  XSYMBOL(93, DECISION)
  yRes(VarP);
  if (yV->res == yStatusAndOK) {
    XSYMBOL(94, TASK)
    ySetOutgen(VarP, yRel2Gen(yV->relvar));
    XSYMBOL(95, TASK)
    yReportFields(VarP, z_Q2971Interface_490_un0);
    XSYMBOL(96, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yV->res == yOK || yV->res == yCauseSplitAndOK) {
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(97, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308);
  XSYMBOL(98, TASK)
  ySetOutgen(VarP, yRel2Gen(yV->relvar));
  XSYMBOL(99, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 99)
  XSYMBOL(100, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2D_release_complete_ind, yGen2Relc(yG));
  XSYMBOL(101, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 101)
  XSYMBOL(102, STOP)
  XSTOP;

  XINPUT(yT_RELEASE_COMPLETEind_completion)
  XSYMBOL(103, TASK)
  yTake(VarP, &yV->Super.relcvar, "relcvar := ", &ySrtR_z_Q2971Interface_3Q_release_completemsg);
  XSYMBOL(104, CALL)
  XCALL(yFrame_checkMsg(yRelc2Gen(yV->Super.relcvar), &yV->res), -1, 104)
  XSYMBOL(105, DECISION)
  yRes(VarP);
  if (yV->res == yStatusAndOK) {
    XSYMBOL(106, TASK)
    ySetOutgen(VarP, yRelc2Gen(yV->Super.relcvar));
    XSYMBOL(107, TASK)
    yReportFields(VarP, z_Q2971Interface_490_un0);
    XSYMBOL(108, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yV->res == yOK) {
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(109, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308);
  XSYMBOL(110, TASK)
  ySetOutgen(VarP, yRelc2Gen(yV->Super.relcvar));
  XSYMBOL(111, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 111)
  XSYMBOL(112, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2D_release_complete_ind, yGen2Relc(yG));
  XSYMBOL(113, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 113)
  XSYMBOL(114, STOP)
  XSTOP;

  XINPUT(yT_T308)
  XSYMBOL(115, DECISION)
  if (xDecision(yV->firstTimeRelease)) {
    XSYMBOL(116, TASK)
    ySet(&yV->firstTimeRelease, SDL_False, "firstTimeRelease := ", yBoolSort);
    XSYMBOL(117, SET)
    yCCSetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308, yCCT308Seconds);
    XSYMBOL(118, OUTPUT)
    yToCoord(VarP, ySigR_z_Q2971Types_00020A_releasereq, yV->firstTimeRel);
    XSYMBOL(119, NEXTSTATE)
    XNEXTSTATE(yST(ReleaseIndication));
  }
  XSYMBOL(120, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 120)
  XSYMBOL(121, STOP)
  XSTOP;

  XINPUT(yT_DROP_PARTY_ACKNOWLEDGEind_ignored)
  XSYMBOL(122, TASK)
  yTake(VarP, &yV->dropackvar,
        "dropackvar := ", &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg);
  XSYMBOL(123, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- In ReleaseRequest ----------------------------------------------------

  XINPUT(yT_RELEASE_COMPLETEind_end)
  XSYMBOL(124, TASK)
  yTake(VarP, &yV->Super.relcvar, "relcvar := ", &ySrtR_z_Q2971Interface_3Q_release_completemsg);
  XSYMBOL(125, CALL)
  XCALL(yFrame_checkMsg(yRelc2Gen(yV->Super.relcvar), &yV->res), -1, 125)
  XSYMBOL(126, DECISION)
  yRes(VarP);
  if (yV->res == yStatusAndOK) {
    XSYMBOL(127, TASK)
    ySetOutgen(VarP, yRelc2Gen(yV->Super.relcvar));
    XSYMBOL(128, TASK)
    yReportFields(VarP, z_Q2971Interface_490_un0);
    XSYMBOL(129, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yV->res == yOK) {
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(130, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 130)
  XSYMBOL(131, STOP)
  XSTOP;

  XINPUT(yT_release_complete_req)
  XSYMBOL(132, TASK)
  yTake(VarP, &yV->Super.relcvar, "relcvar := ", &ySrtR_z_Q2971Interface_3Q_release_completemsg);
  XSYMBOL(133, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(134, TASK)
    ySet(&yV->Super.relcvar.cause, yV->secondCause,
         "relcvar!cause := ", &ySrtR_z_Q2971Interface_4O_cause_ie);
  }
  XSYMBOL(135, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020C_release_completereq, yV->Super.relcvar);
  XSYMBOL(136, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 136)
  XSYMBOL(137, STOP)
  XSTOP;

  XINPUT(yT_RELEASEind_release_request)
  XSYMBOL(138, TASK)
  yTake(VarP, &yV->relvar, "relvar := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  XSYMBOL(139, CALL)
  XCALL(yFrame_checkMsg(yRel2Gen(yV->relvar), &yV->res), -1, 139)
  XSYMBOL(140, DECISION)
  yRes(VarP);
  if (yV->res == yOK) {
    XSYMBOL(141, TASK)
    ySetOutgen(VarP, yRel2Gen(yV->relvar));
  } else if (yV->res == yCauseSplitAndOK) {
    XSYMBOL(142, TASK)
    ySet(&yG.cause, yG.cause2, "outgen!cause := ", &ySrtR_z_Q2971Interface_4O_cause_ie);
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(143, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020C_release_completereq, yGen2Relc(yG));
  XSYMBOL(144, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 144)
  XSYMBOL(145, STOP)
  XSTOP;

  // --- STATUS ENQUIRY from the user ----------------------------------------

  XINPUT(yT_STATUS_ENQUIRYind)
  XSYMBOL(146, TASK)
  yTake(VarP, &yV->statusenqvar, "statusenqvar := ", &ySrtR_z_Q2971Interface_3X_status_enquirymsg);
  XSYMBOL(147, CALL)
  XCALL(yFrame_checkMsg(yStatusEnq2Gen(yV->statusenqvar), &yV->res), -1, 147)
  XSYMBOL(148, DECISION)
  yRes(VarP);
  if (yV->res == yIgnore) {
    goto yl_se_same;
  } else if (yV->res == yStatusAndIgnore) {
    goto yl_se_report;
  } else if (yV->res == yStatusAndOK) {
    XSYMBOL(149, TASK)
    yReportFields(VarP, yV->cs);
    XSYMBOL(150, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yV->res == yOK) {
  } else if (yV->res == yClearCall) {
    goto yl_se_filter;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(151, CALL)
  XCALL(yFrame_checkER(yStatusEnq2Gen(yV->statusenqvar), &yV->res), -1, 151)
  XSYMBOL(152, DECISION)
  yRes(VarP);
  if (yV->res == yIgnore) {
    goto yl_se_same;
  } else if (yV->res == yStatusAndIgnore) {
    goto yl_se_report;
  } else if (yV->res == yClearCall) {
    goto yl_se_filter;
  } else if (yV->res == yStatusAndNoER) {
    XSYMBOL(153, TASK)
    yReportFields(VarP, yV->cs);
    XSYMBOL(154, OUTPUT)
    yStatusToCoord(VarP);
    goto yl_se_noer;
  } else if (yV->res == yNoER) {
    goto yl_se_noer;
  } else if (yV->res == yOK) {
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(155, TASK)
  ySet(&yV->PId, yCCPartyOf(VarP, yV->statusenqvar.endpoint_reference), "PId := ", &xSrtR_SDL_PId);
  XSYMBOL(156, DECISION)
  if (xDecision(yIsNull(yV->PId))) {
    XSYMBOL(157, TASK)
    {
      yGen G = yStatusEnq2Gen(yV->statusenqvar);
      G.cs = yV->cs;
      G.es = z_Q2971Interface_4A0_p0;
      G.cause = z_Q2971Interface_487_no30;
      ySetOutgen(VarP, G);
    }
    XSYMBOL(158, OUTPUT)
    yStatusToCoord(VarP);
    XSYMBOL(159, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(160, OUTPUT)
  yMsgTo(VarP, ySigR_z_Q2971Types_00020H_status_enquiryind, yV->PId, yV->statusenqvar);
  XSYMBOL(161, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_se_noer:
  XLABEL(162, TASK)
  XSYMBOL(163, TASK)
  {
    yGen G = yStatusEnq2Gen(yV->statusenqvar);
    G.cs = yV->cs;
    G.cause = z_Q2971Interface_487_no30;
    G.es = z_Q2971Interface_4A8_noes;
    G.endpoint_reference = yNoEndpoint;
    ySetOutgen(VarP, G);
  }
  XSYMBOL(164, OUTPUT)
  yStatusToCoord(VarP);
  XSYMBOL(165, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_se_report:
  XSYMBOL(166, TASK)
  yReportFields(VarP, yV->cs);
  XSYMBOL(167, OUTPUT)
  yStatusToCoord(VarP);
yl_se_same:
  XSYMBOL(168, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_se_filter:
  XJOIN(169, yl_filter)

  // A status enquiry that the access point asks for (no state takes its
  // signal): the queue holds the endpoint reference in er alone and every
  // queued party is enquired without asking its state.
  XINPUT(yT_ap_status_enquiry)
  XSYMBOL(170, TASK)
  ySet(&yV->apRequestedStatusEnq, SDL_True, "apRequestedStatusEnq := ", yBoolSort);
  ySet(&yV->statusEnqSended, SDL_False, "statusEnqSended := ", yBoolSort);
  ySet(&yV->statusQueueIndex, 0, "statusQueueIndex := ", yIntSort);
  yAss_z_Q2971Types_000221_erstring(&yV->statusQueue,
                                    yMkString_z_Q2971Types_000221_erstring(yV->er), 0);
  xAssigned("statusQueue := ", &yV->statusQueue, &ySrtR_z_Q2971Types_000221_erstring);
  XJOIN(171, yl_walk)

  // --- STATUS from the user ---------------------------------------------------

  XINPUT(yT_STATUSind)
  XSYMBOL(172, TASK)
  yTake(VarP, &yV->statusvar, "statusvar := ", &ySrtR_z_Q2971Interface_3U_statusmsg);
  XSYMBOL(173, CALL)
  XCALL(yFrame_checkMsg(yStatus2Gen(yV->statusvar), &yV->res), -1, 173)
  XSYMBOL(174, DECISION)
  yRes(VarP);
  if (yV->res == yIgnore) {
    goto yl_st_same;
  } else if (yV->res == yStatusAndIgnore) {
    goto yl_st_report;
  } else if (yV->res == yStatusAndOK) {
    XSYMBOL(175, TASK)
    yReportFields(VarP, yV->cs);
    XSYMBOL(176, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yV->res == yOK) {
  } else if (yV->res == yClearCall) {
    goto yl_st_filter;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(177, DECISION)
  if (xDecision(yT322Active(VarP) && yV->statusvar.cause == z_Q2971Interface_487_no30)) {
    XSYMBOL(178, RESET)
    yCCResetTimer(VarP, ySigR_z_Q2971Types_00022K2_t322);
    XSYMBOL(179, TASK)
    ySet(&yV->StatusTimerWasActive, SDL_True, "StatusTimerWasActive := ", yBoolSort);
  } else {
    XSYMBOL(180, TASK)
    ySet(&yV->StatusTimerWasActive, SDL_False, "StatusTimerWasActive := ", yBoolSort);
  }
  XSYMBOL(181, CALL)
  XCALL(yFrame_checkER(yStatus2Gen(yV->statusvar), &yV->res), -1, 181)
  XSYMBOL(182, DECISION)
  yRes(VarP);
  if (yV->res == yIgnore) {
    goto yl_st_same;
  } else if (yV->res == yStatusAndIgnore) {
    goto yl_st_report;
  } else if (yV->res == yClearCall) {
    goto yl_st_filter;
  } else if (yV->res == yStatusAndNoER) {
    XSYMBOL(183, TASK)
    yReportFields(VarP, yV->cs);
    XSYMBOL(184, OUTPUT)
    yStatusToCoord(VarP);
    goto yl_st_noer;
  } else if (yV->res == yNoER) {
    goto yl_st_noer;
  } else if (yV->res == yOK) {
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(185, TASK)
  ySet(&yV->PId, yCCPartyOf(VarP, yV->statusvar.endpoint_reference), "PId := ", &xSrtR_SDL_PId);
  XSYMBOL(186, DECISION)
  if (!xDecision(yV->statusvar.cs == yV->cs)) goto yl_st_states;
  XSYMBOL(187, DECISION)
  if (!xDecision(yIsNull(yV->PId))) {
    XSYMBOL(188, OUTPUT)
    yMsgTo(VarP, ySigR_z_Q2971Types_00020F_statusind, yV->PId, yV->statusvar);
    XSYMBOL(189, DECISION)
    if (xDecision(yV->statusvar.cause == z_Q2971Interface_487_no30 && yV->StatusTimerWasActive)) {
      XJOIN(190, yl_walk)
    }
    XSYMBOL(191, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(192, DECISION)
  if (xDecisionOf(yV->statusvar.es, yESSort) == z_Q2971Interface_4A0_p0) {
    XSYMBOL(193, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(194, TASK)
  {
    yGen G = yStatus2Gen(yV->statusvar);
    G.cause = z_Q2971Interface_48T_no101;
    ySetOutgen(VarP, G);
  }
  XSYMBOL(195, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq, yGen2DropAck(yG));
  XSYMBOL(196, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_st_noer:
  XLABEL(197, DECISION)
  XSYMBOL(198, DECISION)
  if (xDecision(yV->statusvar.cs == yV->cs)) {
    XSYMBOL(199, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
yl_st_states:
  XLABEL(200, DECISION)
  XSYMBOL(201, DECISION)
  if (xDecision(yReleasing(xDecisionOf(yV->cs, yCSSort)))) {
    XSYMBOL(202, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(203, DECISION)
  if (xDecisionOf(yV->statusvar.cs, yCSSort) != z_Q2971Interface_490_un0) {
    XSYMBOL(204, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(205, TASK)
  {
    yGen G = yStatus2Gen(yV->statusvar);
    G.cause = z_Q2971Interface_48T_no101;
    G.endpoint_reference = yNoEndpoint;
    ySetOutgen(VarP, G);
  }
  XSYMBOL(206, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 206)
  XSYMBOL(207, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2C_release_ind, yGen2Rel(yG));
  XSYMBOL(208, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 208)
  XSYMBOL(209, STOP)
  XSTOP;
yl_st_report:
  XSYMBOL(210, TASK)
  yReportFields(VarP, yV->cs);
  XSYMBOL(211, OUTPUT)
  yStatusToCoord(VarP);
yl_st_same:
  XSYMBOL(212, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_st_filter:
  XJOIN(213, yl_filter)

  // --- T322: the enquiry again, or the call cleared ------------------------

  XINPUT(yT_T322)
  XSYMBOL(214, DECISION)
  if (xDecision(yV->repeatStatusTimes < yV->repeatStatusMaxTimes)) {
    XSYMBOL(215, TASK)
    ySetOutgen(VarP, yStatusEnq2Gen(yV->repeatStatusMsg));
    XJOIN(216, yl_send)
  }
  XSYMBOL(217, TASK)
  {
    yGen G = yStatusEnq2Gen(yV->repeatStatusMsg);
    G.cause = z_Q2971Interface_48C_no41;
    ySetOutgen(VarP, G);
  }
  XJOIN(218, yl_filter)

  // --- NOTIFY ---------------------------------------------------------------

  XINPUT(yT_NOTIFYind)
  XSYMBOL(219, TASK)
  yTake(VarP, &yV->notfvar, "notfvar := ", &ySrtR_z_Q2971Interface_3S_notifymsg);
  XSYMBOL(220, CALL)
  XCALL(yFrame_checkMsg(yNotf2Gen(yV->notfvar), &yV->res), -1, 220)
  XSYMBOL(221, DECISION)
  yRes(VarP);
  if (yV->res == yOK) {
  } else if (yV->res == yStatusAndOK) {
    XSYMBOL(222, TASK)
    yReportFields(VarP, yV->cs);
    XSYMBOL(223, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yV->res == yClearCall) {
    goto yl_nt_clear;
  } else if (yV->res == yIgnore) {
    goto yl_nt_same;
  } else if (yV->res == yStatusAndIgnore) {
    goto yl_nt_report;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(224, CALL)
  XCALL(yFrame_checkER(yNotf2Gen(yV->notfvar), &yV->res), -1, 224)
  XSYMBOL(225, DECISION)
  yRes(VarP);
  if (yV->res == yOK) {
  } else if (yV->res == yNoER) {
    goto yl_nt_partner;
  } else if (yV->res == yStatusAndNoER) {
    XSYMBOL(226, TASK)
    yReportFields(VarP, yV->cs);
    XSYMBOL(227, OUTPUT)
    yStatusToCoord(VarP);
    goto yl_nt_partner;
  } else if (yV->res == yClearCall) {
    goto yl_nt_clear;
  } else if (yV->res == yIgnore) {
    goto yl_nt_same;
  } else if (yV->res == yStatusAndIgnore) {
    goto yl_nt_report;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(228, CALL)
  XCALL(yFrame_checkPC(yNotf2Gen(yV->notfvar), &yV->res), -1, 228)
  XSYMBOL(229, DECISION)
  yRes(VarP);
  if (yV->res == yOK) {
  } else if (yV->res == yClearParty) {
    XSYMBOL(230, OUTPUT)
    yToCoord(VarP, ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq, yGen2DropAck(yG));
    XSYMBOL(231, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
yl_nt_partner:
  XLABEL(232, VALUECALL)
  XSYMBOL(233, VALUECALL)
  XCALL(yFrame_gen2Loc(VarP, yNotf2Gen(yV->notfvar), &yV->yLoc), -1, 233)
  XSYMBOL(234, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2O_notify_ind, yV->notfvar);
  XSYMBOL(235, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_nt_report:
  XSYMBOL(236, TASK)
  yReportFields(VarP, yV->cs);
  XSYMBOL(237, OUTPUT)
  yStatusToCoord(VarP);
yl_nt_same:
  XSYMBOL(238, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_nt_clear:
  XJOIN(239, yl_clear)

  XINPUT(yT_notify_req)
  XSYMBOL(240, TASK)
  yTake(VarP, &yV->notfvar, "notfvar := ", &ySrtR_z_Q2971Interface_3S_notifymsg);
  XSYMBOL(241, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020M_notifyreq, yV->notfvar);
  XSYMBOL(242, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Party messages that do not fit the state: as an unknown message ----

  XINPUT(yT_ADD_PARTYind)
  XSYMBOL(243, TASK)
  yTake(VarP, &yV->addvar, "addvar := ", &ySrtR_z_Q2971Interface_41_add_partymsg);
  XSYMBOL(244, TASK)
  ySetOutgen(VarP, yAdd2Gen(yV->addvar));
  XJOIN(245, yl_unknown_of_outgen)

  XINPUT(yT_ADD_PARTY_ACKNOWLEDGEind)
  XSYMBOL(246, TASK)
  yTake(VarP, &yV->addackvar, "addackvar := ", &ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg);
  XSYMBOL(247, TASK)
  ySetOutgen(VarP, yPlain2Gen(z_Q2971Interface_4ED_addackid, yV->addackvar));
  XJOIN(248, yl_unknown_of_outgen)

  XINPUT(yT_PARTY_ALERTINGind)
  XSYMBOL(249, TASK)
  yTake(VarP, &yV->palertvar, "palertvar := ", &ySrtR_z_Q2971Interface_42_party_alertingmsg);
  XSYMBOL(250, TASK)
  ySetOutgen(VarP, yPlain2Gen(z_Q2971Interface_4EC_palertid, yV->palertvar));
  XJOIN(251, yl_unknown_of_outgen)

  XINPUT(yT_ADD_PARTY_REJECTind)
  XSYMBOL(252, TASK)
  yTake(VarP, &yV->addrejvar, "addrejvar := ", &ySrtR_z_Q2971Interface_44_add_party_rejectmsg);
  XSYMBOL(253, TASK)
  ySetOutgen(VarP, yAddRej2Gen(yV->addrejvar));
  XJOIN(254, yl_unknown_of_outgen)

  XINPUT(yT_DROP_PARTYind_unknown)
  XSYMBOL(255, TASK)
  yTake(VarP, &yV->dropvar, "dropvar := ", &ySrtR_z_Q2971Interface_45_drop_partymsg);
  XSYMBOL(256, TASK)
  ySetOutgen(VarP, yDrop2Gen(yV->dropvar));
  XJOIN(257, yl_unknown_of_outgen)

  XINPUT(yT_DROP_PARTY_ACKNOWLEDGEind_unknown)
  XSYMBOL(258, TASK)
  yTake(VarP, &yV->dropackvar,
        "dropackvar := ", &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg);
  XSYMBOL(259, TASK)
  ySetOutgen(VarP, yDropAck2Gen(yV->dropackvar));
yl_unknown_of_outgen:
  XLABEL(260, TASK)
  XSYMBOL(261, TASK)
  ySet(&yV->unknownvar, yGen2Unknown(yG), "unknownvar := ", &ySrtR_z_Q2971Interface_3R_unknownmsg);
  XJOIN(262, yl_unknown)

  XINPUT(yT_UNKNOWNind)
  XSYMBOL(263, TASK)
  yTake(VarP, &yV->unknownvar, "unknownvar := ", &ySrtR_z_Q2971Interface_3R_unknownmsg);
yl_unknown:
  XLABEL(264, CALL)
  XSYMBOL(265, CALL)
  XCALL(yFrame_checkUnknownMsg(yUnknown2Gen(yV->unknownvar), &yV->res), -1, 265)
  XSYMBOL(266, DECISION)
  yRes(VarP);
  if (yV->res == yIgnore) {
    XSYMBOL(267, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yV->res == yStatusAndIgnore) {
  } else if (yV->res == yClearCall) {
    goto yl_un_clear;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(268, TASK)
  ySet(&yG.cs, yV->cs, "outgen!cs := ", yCSSort);
  XSYMBOL(269, TASK)
  ySet(&yV->PId, yCCPartyOf(VarP, yV->unknownvar.endpoint_reference), "PId := ", &xSrtR_SDL_PId);
  XSYMBOL(270, DECISION)
  if (xDecision(yIsNull(yV->PId))) {
    XSYMBOL(271, TASK)
    ySet(&yG.es, z_Q2971Interface_4A0_p0, "outgen!es := ", yESSort);
  } else {
    XSYMBOL(272, RPC)
    xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2971Types_00022M_whatpartystate>(
        VarP, yV->PId, ySigR_pCALL_z_Q2971Types_00022M_whatpartystate));
    XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate, 273)
    ySet(&yG.es, xSignalParams<yPDef_pREPLY_z_Q2971Types_00022M_whatpartystate>(VarP)->Param1,
         "outgen!es := ", yESSort);
  }
  XSYMBOL(274, OUTPUT)
  yStatusToCoord(VarP);
  XSYMBOL(275, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_un_clear:
  XSYMBOL(276, DECISION)
  if (xDecision(yReleasing(xDecisionOf(yV->cs, yCSSort)))) {
    XSYMBOL(277, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XJOIN(278, yl_clear)

  // --- The status enquiry's walk over the queue -----------------------------

yl_walk:
  XLABEL(yC_walk, TASK)
  XSYMBOL(279, TASK)
  ySet(&yV->statusQueueIndex, yV->statusQueueIndex + 1, "statusQueueIndex := ", yIntSort);
  XSYMBOL(280, DECISION)
  if (!xDecision(yV->statusQueueIndex <= yLength_z_Q2971Types_000221_erstring(yV->statusQueue))) {
    XSYMBOL(281, DECISION)
    if (xDecision(yV->statusEnqSended || yV->apRequestedStatusEnq)) {
      XSYMBOL(282, CALL)
      XCALL(yFrame_resetStatusQueue(), -1, 282)
      XJOIN(283, yl_call_state_return)
    }
    XSYMBOL(284, TASK)
    {
      yGen &G = yG;
      G.call_reference = yV->callcr;
      G.endpoint_reference = yNoEndpoint;
      G.es = z_Q2971Interface_4A8_noes;
      xAssigned("outgen := ", &G, yGenSort);
    }
    ySet(&yV->statusEnqSended, SDL_True, "statusEnqSended := ", yBoolSort);
    ySet(&yV->repeatStatusMsg, yGen2StatusEnq(yG),
         "repeatStatusMsg := ", &ySrtR_z_Q2971Interface_3X_status_enquirymsg);
    ySet(&yV->repeatStatusTimes, 0, "repeatStatusTimes := ", yIntSort);
    XJOIN(285, yl_send)
  }
  XSYMBOL(286, TASK)
  ySet(&yV->er, yExtr_z_Q2971Types_000221_erstring(yV->statusQueue, yV->statusQueueIndex),
       "er := ", &ySrtR_z_Q2971Interface_4M_er_ie);
  XSYMBOL(287, DECISION)
  if (xDecision(yIsNull(yCCPartyOf(VarP, yV->er)))) {
    XJOIN(288, yl_walk)
  }
  XSYMBOL(289, TASK)
  {
    yGen &G = yG;
    G.call_reference = yV->callcr;
    G.endpoint_reference = yV->er;
    G.sigid = z_Q2971Interface_4E8_statusenqid;
    xAssigned("outgen := ", &G, yGenSort);
  }
  XSYMBOL(290, DECISION)
  if (xDecision(yV->apRequestedStatusEnq)) goto yl_enquire;
  XSYMBOL(291, RPC)
  xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2971Types_00022M_whatpartystate>(
      VarP, yCCPartyOf(VarP, yV->er), ySigR_pCALL_z_Q2971Types_00022M_whatpartystate));
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate, 292)
  yV->yES = xSignalParams<yPDef_pREPLY_z_Q2971Types_00022M_whatpartystate>(VarP)->Param1;
  XSYMBOL(293, DECISION)
  xDecisionOf(yV->yES, yESSort);
  if (yV->yES == z_Q2971Interface_4A5_p5 || yV->yES == z_Q2971Interface_4A6_p6) {
    XJOIN(294, yl_walk)
  }
  if (yV->yES == z_Q2971Interface_4A7_p7) goto yl_enquire;
  XSYMBOL(295, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 295)
  XSYMBOL(296, RPC)
  {
    auto *S = xRemoteCall<yPDef_pCALL_z_Q2971Types_00I_optional_status_enq_non_active_parties>(
        VarP, yRPCR_z_Q2971Types_00I_optional_status_enq_non_active_parties,
        ySigR_pCALL_z_Q2971Types_00I_optional_status_enq_non_active_parties);
    S->Param1 = yV->yLoc;
    xOutput(S);
  }
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00I_optional_status_enq_non_active_parties, 297)
  yV->yBool =
      xSignalParams<yPDef_pREPLY_z_Q2971Types_00I_optional_status_enq_non_active_parties>(VarP)
          ->Param1;
  XSYMBOL(298, DECISION)
  if (!xDecision(yV->yBool)) {
    XJOIN(299, yl_walk)
  }
yl_enquire:
  XLABEL(300, TASK)
  XSYMBOL(301, TASK)
  ySet(&yV->repeatStatusMsg, yGen2StatusEnq(yG),
       "repeatStatusMsg := ", &ySrtR_z_Q2971Interface_3X_status_enquirymsg);
  ySet(&yV->repeatStatusTimes, 0, "repeatStatusTimes := ", yIntSort);
  ySet(&yV->statusEnqSended, SDL_True, "statusEnqSended := ", yBoolSort);

  // Send the enquiry: none while one is outstanding.
yl_send:
  XLABEL(yC_send_enquiry, TASK)
  XSYMBOL(302, TASK)
  ySet(&yV->statusenqvar, yGen2StatusEnq(yG),
       "statusenqvar := ", &ySrtR_z_Q2971Interface_3X_status_enquirymsg);
  XSYMBOL(303, DECISION)
  if (xDecision(yT322Active(VarP))) {
    XSYMBOL(304, CALL)
    XCALL(yFrame_resetStatusQueue(), -1, 304)
    XJOIN(305, yl_call_state_return)
  }
  XSYMBOL(306, SET)
  yCCSetTimer(VarP, ySigR_z_Q2971Types_00022K2_t322, yCCT322Seconds);
  XSYMBOL(307, TASK)
  ySet(&yV->repeatStatusTimes, yV->repeatStatusTimes + 1, "repeatStatusTimes := ", yIntSort);
  XSYMBOL(308, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020G_status_enquiryreq, yV->statusenqvar);

  // The call-state return: the state that cs stands for.
yl_call_state_return:
  XLABEL(yC_call_state_return, DECISION)
  XSYMBOL(309, DECISION)
  xDecisionOf(yV->cs, yCSSort);
  if (yV->cs == z_Q2971Interface_490_un0) {
    XSYMBOL(310, NEXTSTATE)
    XNEXTSTATE(yST(NullState));
  } else if (yV->cs == z_Q2971Interface_491_un1) {
    XSYMBOL(311, NEXTSTATE)
    XNEXTSTATE(yST(CallInitiated));
  } else if (yV->cs == z_Q2971Interface_494_un4) {
    XSYMBOL(312, NEXTSTATE)
    XNEXTSTATE(yST(CallDelivered));
  } else if (yV->cs == z_Q2971Interface_496_un6) {
    XSYMBOL(313, NEXTSTATE)
    XNEXTSTATE(yST(CallPresent));
  } else if (yV->cs == z_Q2971Interface_497_un7) {
    XSYMBOL(314, NEXTSTATE)
    XNEXTSTATE(yST(CallReceived));
  } else if (yV->cs == z_Q2971Interface_498_un8) {
    XSYMBOL(315, NEXTSTATE)
    XNEXTSTATE(yST(ConnectRequest));
  } else if (yV->cs == z_Q2971Interface_499_un9) {
    XSYMBOL(316, NEXTSTATE)
    XNEXTSTATE(yST(IncomingCallProceeding));
  } else if (yV->cs == z_Q2971Interface_49A_un10) {
    XSYMBOL(317, NEXTSTATE)
    XNEXTSTATE(yST(ActiveState));
  } else if (yV->cs == z_Q2971Interface_49B_un11) {
    XSYMBOL(318, NEXTSTATE)
    XNEXTSTATE(yST(ReleaseRequest));
  } else if (yV->cs == z_Q2971Interface_49C_un12) {
    XSYMBOL(319, NEXTSTATE)
    XNEXTSTATE(yST(ReleaseIndication));
  } else {
    yDECISION_ERROR(yV->cs, yCSSort);
  }

  // --- Link events -----------------------------------------------------------

  XINPUT(yT_AAL_ESTABLISHind)
  XSYMBOL(320, CALL)
  XCALL(yFrame_buildStatusQueue(), -1, 320)
  XJOIN(321, yl_walk)

  XINPUT(yT_AAL_RELEASEind)
  XSYMBOL(322, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 322)
  XSYMBOL(323, STOP)
  XSTOP;

  XINPUT(yT_AAL_RELEASEind_active)
  XSYMBOL(324, DECISION)
  if (xDecision(yV->firstTimeAALRelease)) {
    XSYMBOL(325, TASK)
    ySet(&yV->firstTimeAALRelease, SDL_False, "firstTimeAALRelease := ", yBoolSort);
    XSYMBOL(326, CALL)
    XCALL(yFrame_anyPartyActiveAfterAALRelease(&yV->yBool), -1, 326)
    XSYMBOL(327, DECISION)
    if (xDecision(yV->yBool)) {
      XSYMBOL(328, OUTPUT)
      ySignalTo(VarP, ySigR_z_Q2971Types_000211_aal_establishreq, yV->Coord);
      XSYMBOL(329, NEXTSTATE)
      XNEXTSTATE(yST(ActiveState));
    }
    XSYMBOL(330, CALL)
    XCALL(yFrame_destroySelf(VarP), -1, 330)
    XSYMBOL(331, STOP)
    XSTOP;
  }
  XSYMBOL(332, CALL)
  XCALL(yFrame_secondAALRelease(), -1, 332)
  XSYMBOL(333, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 333)
  XSYMBOL(334, STOP)
  XSTOP;

  XINPUT(yT_AAL_ESTABLISHcnf)
  XSYMBOL(335, TASK)
  ySet(&yV->firstTimeAALRelease, SDL_True, "firstTimeAALRelease := ", yBoolSort);
  XSYMBOL(336, CALL)
  XCALL(yFrame_buildStatusQueue(), -1, 336)
  XJOIN(337, yl_walk)

  XINPUT(yT_reset_calls)
  XSYMBOL(338, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 338)
  XSYMBOL(339, STOP)
  XSTOP;

  XINPUT(yT_party_killed)
  XSYMBOL(340, TASK)
  ySet(&yV->er, xSignalParams<yPDef_z_Q2971Types_000218_party_killed>(VarP)->Param1,
       "er := ", &ySrtR_z_Q2971Interface_4M_er_ie);
  XSYMBOL(341, TASK)
  *yAddr_z_Q2971Types_000220_ertopid(&yV->partyDict, yV->er) = xSysD.NullPId;
  xAssigned("partyDict := ", &yV->partyDict, &ySrtR_z_Q2971Types_000220_ertopid);
  XSYMBOL(342, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- The exported procedures, served in every state ------------------------

  XENTRY(yT_otherPartyActive, PCALL_INPUT)
  XSYMBOL(343, TASK)
  yV->yReply = &xRemoteReply<yPDef_pREPLY_z_Q2971Types_014_otherpartyactive>(
                    VarP, ySigR_pREPLY_z_Q2971Types_014_otherpartyactive)
                    ->Head;
  XSYMBOL(344, PCALL_CALL)
  XCALL(
      yFrame_otherPartyActive(
          xSignalParams<yPDef_pCALL_z_Q2971Types_014_otherpartyactive>(VarP)->Param1,
          &reinterpret_cast<yPDef_pREPLY_z_Q2971Types_014_otherpartyactive *>(yV->yReply)->Param1),
      -1, 344)
  XSYMBOL(345, PREPLY_OUTPUT)
  SDL_Output(yV->yReply, nullptr);
  yV->yReply = nullptr;
  XSYMBOL(346, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(yT_whatLinkState, PCALL_INPUT)
  XSYMBOL(347, TASK)
  yV->yReply = &xRemoteReply<yPDef_pREPLY_z_Q2971Types_013_whatlinkstate>(
                    VarP, ySigR_pREPLY_z_Q2971Types_013_whatlinkstate)
                    ->Head;
  XSYMBOL(348, PCALL_CALL)
  XCALL(yFrame_whatLinkState(
            &reinterpret_cast<yPDef_pREPLY_z_Q2971Types_013_whatlinkstate *>(yV->yReply)->Param1),
        -1, 348)
  XSYMBOL(349, PREPLY_OUTPUT)
  SDL_Output(yV->yReply, nullptr);
  yV->yReply = nullptr;
  XSYMBOL(350, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XENTRY(yT_whatPartyStateOfLink, PCALL_INPUT)
  XSYMBOL(351, TASK)
  yV->yReply = &xRemoteReply<yPDef_pREPLY_z_Q2971Types_016_whatpartystateoflink>(
                    VarP, ySigR_pREPLY_z_Q2971Types_016_whatpartystateoflink)
                    ->Head;
  XSYMBOL(352, PCALL_CALL)
  XCALL(yFrame_whatPartyStateOfLink(
            xSignalParams<yPDef_pCALL_z_Q2971Types_016_whatpartystateoflink>(VarP)->Param1,
            &reinterpret_cast<yPDef_pREPLY_z_Q2971Types_016_whatpartystateoflink *>(yV->yReply)
                 ->Param1),
        -1, 352)
  XSYMBOL(353, PREPLY_OUTPUT)
  SDL_Output(yV->yReply, nullptr);
  yV->yReply = nullptr;
  XSYMBOL(354, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- The network clearing sequence ------------------------------------------

yl_filter:
  XLABEL(355, DECISION)
  XSYMBOL(356, DECISION)
  xDecisionOf(yV->cs, yCSSort);
  if (yReleasing(yV->cs)) {
    XSYMBOL(357, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  if (yV->cs == z_Q2971Interface_490_un0 || yV->cs == z_Q2971Interface_491_un1 ||
      yV->cs == z_Q2971Interface_498_un8) {
    XSYMBOL(358, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
yl_clear:
  XLABEL(359, TASK)
  XSYMBOL(360, TASK)
  ySet(&yG.endpoint_reference, yNoEndpoint,
       "outgen!endpoint_reference := ", &ySrtR_z_Q2971Interface_4M_er_ie);
  XSYMBOL(361, TASK)
  ySet(&yV->relvar, yGen2Rel(yG), "relvar := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  XSYMBOL(362, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 362)
  XSYMBOL(363, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2C_release_ind, yV->relvar);
yl_clear_parties:
  XLABEL(364, CALL)
  XSYMBOL(365, CALL)
  XCALL(yFrame_sendPartiesReleaseReq(yRel2Gen(yV->relvar)), -1, 365)
  XSYMBOL(366, TASK)
  ySet(&yV->firstTimeRelease, SDL_True, "firstTimeRelease := ", yBoolSort);
  XSYMBOL(367, TASK)
  ySet(&yV->firstTimeRel, yV->relvar, "firstTimeRel := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  XSYMBOL(368, CALL)
  XCALL(yFrame_resetTimers(VarP), -1, 368)
  XSYMBOL(369, SET)
  yCCSetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308, yCCT308Seconds);
  XSYMBOL(370, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020A_releasereq, yV->relvar);
  XSYMBOL(371, TASK)
  ySet(&yV->cs, z_Q2971Interface_49C_un12, "cs := ", yCSSort);
  XSYMBOL(372, NEXTSTATE)
  XNEXTSTATE(yST(ReleaseIndication));
  YPAD_END
}

#undef yV
#undef yG
#undef yST

// ---------------------------------------------------------------------------
// Variables, formal parameters and the subtree.

namespace {
#define yVAR_(Text, Field, Sort) \
  YVARIABLE(yPrsR_z_Q2971Types_00022K_callcontrol_pt, Text, yQCallControl, Field, Sort)
#define yFORMAL_(Text, Field, Sort, Param)                                            \
  YFORMAL(yPrsR_z_Q2971Types_00022K_callcontrol_pt, Text, yQCallControl, Field, Sort, \
          yPDef_z_Q2971Types_00022K_callcontrol_pt, Param)
#define yI_(N) ySrtR_z_Q2971Interface_##N
std::array yFormals_CallControl = {yFORMAL_("partner", partner, xSrtR_SDL_PId, Param1),
                                   yFORMAL_("rptype", rptype, yI_(4K_referencepointtype), Param2),
                                   yFORMAL_("trunknr", trunknr, yI_(4I_trunknumber), Param3)};
std::array yVars_CallControl = {
    yVAR_("partyDict", partyDict, ySrtR_z_Q2971Types_000220_ertopid),
    yVAR_("Coord", Coord, xSrtR_SDL_PId),
    yVAR_("cs", cs, yI_(49_cs_ie)),
    yVAR_("callcr", callcr, yI_(4L_cr_ie)),
    yVAR_("caller", caller, yI_(4M_er_ie)),
    yVAR_("maxer", maxer, yI_(4M_er_ie)),
    yVAR_("firstERMessage", firstERMessage, xSrtR_SDL_Boolean),
    yVAR_("firstMsgNoER", firstMsgNoER, xSrtR_SDL_Boolean),
    yVAR_("secondCauseSet", secondCauseSet, xSrtR_SDL_Boolean),
    yVAR_("secondCause", secondCause, yI_(4O_cause_ie)),
    yVAR_("repeatStatusMaxTimes", repeatStatusMaxTimes, xSrtR_SDL_Integer),
    yVAR_("repeatStatusTimes", repeatStatusTimes, xSrtR_SDL_Integer),
    yVAR_("repeatStatusMsg", repeatStatusMsg, yI_(3X_status_enquirymsg)),
    yVAR_("statusQueue", statusQueue, ySrtR_z_Q2971Types_000221_erstring),
    yVAR_("statusQueueIndex", statusQueueIndex, xSrtR_SDL_Integer),
    yVAR_("statusEnqSended", statusEnqSended, xSrtR_SDL_Boolean),
    yVAR_("apRequestedStatusEnq", apRequestedStatusEnq, xSrtR_SDL_Boolean),
    yVAR_("firstTimeAALRelease", firstTimeAALRelease, xSrtR_SDL_Boolean),
    yVAR_("setupvar", setupvar, yI_(3T_setupmsg)),
    yVAR_("procvar", procvar, yI_(3V_call_proceedingmsg)),
    yVAR_("alertvar", alertvar, yI_(3W_alertingmsg)),
    yVAR_("relvar", relvar, yI_(3P_releasemsg)),
    yVAR_("convar", convar, yI_(3Y_connectmsg)),
    yVAR_("conackvar", conackvar, yI_(3O_connect_acknowledgemsg)),
    yVAR_("addvar", addvar, yI_(41_add_partymsg)),
    yVAR_("dropvar", dropvar, yI_(45_drop_partymsg)),
    yVAR_("palertvar", palertvar, yI_(42_party_alertingmsg)),
    yVAR_("addackvar", addackvar, yI_(43_add_party_acknowledgemsg)),
    yVAR_("addrejvar", addrejvar, yI_(44_add_party_rejectmsg)),
    yVAR_("dropackvar", dropackvar, yI_(46_drop_party_acknowledgemsg)),
    yVAR_("statusvar", statusvar, yI_(3U_statusmsg)),
    yVAR_("statusenqvar", statusenqvar, yI_(3X_status_enquirymsg)),
    yVAR_("unknownvar", unknownvar, yI_(3R_unknownmsg)),
    yVAR_("notfvar", notfvar, yI_(3S_notifymsg)),
    yVAR_("er", er, yI_(4M_er_ie)),
    yVAR_("PId", PId, xSrtR_SDL_PId),
    yVAR_("firstTimeRelease", firstTimeRelease, xSrtR_SDL_Boolean),
    yVAR_("firstTimeRel", firstTimeRel, yI_(3P_releasemsg)),
    yVAR_("res", res, yI_(4J_checkresulttype)),
    yVAR_("StatusTimerWasActive", StatusTimerWasActive, xSrtR_SDL_Boolean),
    yVAR_("sendStatus", sendStatus, xSrtR_SDL_Boolean)};
#undef yVAR_
#undef yFORMAL_
#undef yI_

std::vector<xIdNode> yCallControlNodes() {
  std::vector<xIdNode> L = {&yPrsR_z_Q2971Types_00022K_callcontrol_pt.Id,
                            &ySigR_z_Q2971Types_00022K_callcontrol_pt.Id};
  for (xVarIdStruct &V : yFormals_CallControl) L.push_back(&V.Id);
  for (xIdNode N : yCallControlProcedureNodes()) L.push_back(N);
  for (xStateIdStruct *S : {&yStaR_z_Q2971Types_00022K_callcontrol_pt_CallDelivered,
                            &yStaR_z_Q2971Types_00022K_callcontrol_pt_CallReceived,
                            &yStaR_z_Q2971Types_00022K_callcontrol_pt_ConnectRequest,
                            &yStaR_z_Q2971Types_00022K_callcontrol_pt_ActiveState,
                            &yStaR_z_Q2971Types_00022K_callcontrol_pt_OutgoingCallProceeding,
                            &yStaR_z_Q2971Types_00022K_callcontrol_pt_IncomingCallProceeding,
                            &yStaR_z_Q2971Types_00022K_callcontrol_pt_CallInitiated,
                            &yStaR_z_Q2971Types_00022K_callcontrol_pt_CallPresent,
                            &yStaR_z_Q2971Types_00022K_callcontrol_pt_ReleaseIndication,
                            &yStaR_z_Q2971Types_00022K_callcontrol_pt_ReleaseRequest,
                            &yStaR_z_Q2971Types_00022K_callcontrol_pt_Asterisk,
                            &yStaR_z_Q2971Types_00022K_callcontrol_pt_NullState,
                            &yStaR_z_Q2971Types_00022K_callcontrol_pt_CallDeliverd})
    L.push_back(&S->Id);
  L.push_back(&ySigR_z_Q2971Types_00022K1_t308.Id);
  L.push_back(&ySigR_z_Q2971Types_00022K2_t322.Id);
  for (xVarIdStruct &V : yVars_CallControl) L.push_back(&V.Id);
  return L;
}
} // namespace

const xNodeList yTree_z_Q2971Types_00022K_callcontrol_pt = [] {
  static const std::vector<xIdNode> Nodes = yCallControlNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
