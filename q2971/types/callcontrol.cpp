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

// Neither timer carries parameters, so the instance and the timer's descriptor are enough to find
// one again. yCCSetTimer, yCCResetTimer and yT322Active rely on that.
YSIGNAL(z_Q2971Types_00022K1_t308, xTimerEC, "T308", yPrsR_z_Q2971Types_00022K_callcontrol_pt,
        xTimerRecord<>)
YSIGNAL(z_Q2971Types_00022K2_t322, xTimerEC, "T322", yPrsR_z_Q2971Types_00022K_callcontrol_pt,
        xTimerRecord<>)

// The transitions, by their restart addresses.
enum {
  // The state table below writes these values as plain numbers: the 7 in the release_req row is
  // yT_release_req. A value changed here must be changed in the table's cells as well, or the
  // input starts another transition.
  yT_drop_party_req = 1,
  yT_drop_party_acknowledge_req = 2,
  yT_DROP_PARTYind = 3,
  yT_DROP_PARTY_ACKNOWLEDGEind = 4,
  yT_RELEASEind = 5,
  yT_RELEASE_COMPLETEind = 6,
  yT_release_req = 7,
  // RELEASE has three transitions, chosen by state: 5 where the call is not yet being cleared, 8
  // in ReleaseIndication, where this side has already sent its own RELEASE, and 14 in
  // ReleaseRequest, where an earlier RELEASE of the user still waits for its answer.
  yT_RELEASEind_collision = 8,
  yT_RELEASE_COMPLETEind_completion = 9,
  yT_T308 = 10,
  // In ReleaseIndication a late acknowledgement is consumed quietly. In the states that hold 26 in
  // the table the same signal is handled as an unknown message instead.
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
  // ActiveState alone holds 31 for a released link and tries to set the link up again. The other
  // states that take the signal hold 30, which ends the instance at once.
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
// The twelve entries match the twelve states of YSTATE_COLUMNS. A state added there needs an entry
// in yALL, in yNOTNULL and in each row written out below.
#define yALL(T) \
  { T, T, T, T, T, T, T, T, T, T, T, T }
// Every state but NullState.
#define yNOTNULL(T) \
  { T, T, T, T, T, T, T, T, T, T, 0, T }
// A cell holds the restart address of the transition, and 0 means that the state has no transition
// for the signal. For example drop_partyind holds 3 in ActiveState, which passes it to the party,
// and 25 in CallInitiated, which treats it as unknown. The cells are matched to the states by
// position, so the order of the columns must stay that of YSTATE_COLUMNS.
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

// The twelve states share one table, each being tied to its column by its name. The asterisk state
// is given no table: signals that are taken in every state are written into all columns by yALL.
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
// CallControl_PT inherits from the message handler type, whose start transition the body calls
// first and whose outgen and relcvar it uses through Super. The list of virtual procedures is
// passed without a count and closes with nullptr, so a further entry goes before that.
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
// What the check procedures put into res. The body reads them as instructions: yStatusAndOK
// reports a STATUS and goes on with the message, yStatusAndIgnore reports and drops it, yNoER goes
// on as for a message about the whole call, yClearParty and yClearCall start the clearing. A
// transition accepts the subset that it has branches for and takes any other value as a decision
// error.
constexpr xQResult yOK = z_Q2971Interface_4J0_ok, yIgnore = z_Q2971Interface_4J1_ignore,
                   yStatusAndIgnore = z_Q2971Interface_4J2_statusandignore,
                   yStatusAndOK = z_Q2971Interface_4J3_statusandok,
                   yClearCall = z_Q2971Interface_4J4_clearcall,
                   yCauseSplitAndOK = z_Q2971Interface_4J5_causesplitandok,
                   yNoER = z_Q2971Interface_4J6_noer,
                   yStatusAndNoER = z_Q2971Interface_4J7_statusandnoer,
                   yClearParty = z_Q2971Interface_4J8_clearparty;
// Stands in endpoint_reference where a message concerns the whole call and no single party.
constexpr z_Q2971Interface_4M_er_ie yNoEndpoint = -1;

bool yIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }

// A traced assignment of a variable of the instance.
template <class T, class U>
void ySet(T *Var, const U &Value, const char *Text, xSortIdNode Sort) {
  *Var = Value;
  // Traced after the store, since xAssigned is given the variable's address and has to find the
  // new value there.
  xAssigned(Text, Var, Sort);
}
// The message of the signal being consumed into Var.
template <class Msg>
void yTake(xPrsNode VarP, Msg *Var, const char *Text, xSortIdNode Sort) {
  // Copies the message into the instance record, because the current signal changes during a
  // transition: after an XRPC_WAIT the same accessor yields the reply. So the input has to be
  // taken before the first remote call.
  ySet(Var, xSignalParams<xSignalRecord<Msg>>(VarP)->Param1, Text, Sort);
}
// A signal carrying Msg to To.
template <class Msg>
void yMsgTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To, const Msg &M) {
  // The sender is set to Self here, so a receiver can answer to this instance. The parameter is
  // filled in before xOutput, and S is not touched after it.
  auto *S = xGetSignalOf<xSignalRecord<Msg>>(&Sig, To, VarP->Self);
  S->Param1 = M;
  xOutput(S);
}
// Coord is the parent of this instance, stored by the start transition. Messages meant for the
// user's side leave through it.
template <class Msg>
void yToCoord(xPrsNode VarP, xSignalIdStruct &Sig, const Msg &M) {
  yMsgTo(VarP, Sig, yQCC(VarP)->Coord, M);
}
// An indication (Msg, Location) to partner.
template <class Msg>
void yToPartner(xPrsNode VarP, xSignalIdStruct &Sig, const Msg &M) {
  // Param2 is whatever yLoc holds at this moment. The callers therefore run gen2Loc (mostly by
  // yLocOfOutgen) just before they send; a new caller that leaves this out would send the location
  // of an earlier message.
  auto *S = xGetSignalOf<xSignalRecord<Msg, xQLocation>>(&Sig, yQCC(VarP)->partner, VarP->Self);
  S->Param1 = M;
  S->Param2 = yQCC(VarP)->yLoc;
  xOutput(S);
}
void ySignalTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, To, VarP->Self));
}
// The outgen of the message handler part, the same variable that the body writes as yG. The check
// procedures leave prepared answers in it, so overwriting it too early loses their result.
yGen &yOutgen(xPrsNode VarP) { return *yQMsgHandlerOutgen(VarP); }
// Traced assignments of fields of outgen.
void yOutgenCs(xPrsNode VarP, z_Q2971Interface_49_cs_ie Cs) {
  ySet(&yOutgen(VarP).cs, Cs, "outgen!cs := ", yCSSort);
}
void yOutgenEs(xPrsNode VarP, z_Q2971Interface_4A_es_ie Es) {
  ySet(&yOutgen(VarP).es, Es, "outgen!es := ", yESSort);
}
void yOutgenCause(xPrsNode VarP, z_Q2971Interface_4O_cause_ie Cause) {
  ySet(&yOutgen(VarP).cause, Cause, "outgen!cause := ", &ySrtR_z_Q2971Interface_4O_cause_ie);
}
void yOutgenEr(xPrsNode VarP, z_Q2971Interface_4M_er_ie Er) {
  ySet(&yOutgen(VarP).endpoint_reference, Er,
       "outgen!endpoint_reference := ", &ySrtR_z_Q2971Interface_4M_er_ie);
}
// The first three steps of the call status report with call state Cs.
void yReportFields(xPrsNode VarP, z_Q2971Interface_49_cs_ie Cs) {
  // Prepares a STATUS about the call as a whole: call state Cs, no endpoint state and no endpoint
  // reference. The other fields of outgen, the cause among them, stay as they were, so they must
  // be right beforehand. The caller then converts outgen to yStatus and calls yStatusToCoord.
  yGen &G = yOutgen(VarP);
  G.cs = Cs;
  G.es = z_Q2971Interface_4A8_noes;
  G.endpoint_reference = yNoEndpoint;
  xAssigned("outgen := ", &G, yGenSort);
}
// STATUSreq with the STATUS that gen2Status made of outgen.
void yStatusToCoord(xPrsNode VarP) {
  // Sends yStatus and not outgen, so the conversion of outgen to yStatus has to come first.
  // Without it the STATUS of an earlier report would go out again.
  yToCoord(VarP, ySigR_z_Q2971Types_00020E_statusreq, yQCC(VarP)->yStatus);
}
// Traces the decision on res. The body calls it for the trace and then branches on the field
// itself.
xQResult yRes(xPrsNode VarP) { return xDecisionOf(yQCC(VarP)->res, yResSort); }
bool yT322Active(xPrsNode VarP) {
  // T322 is started with each enquiry sent, so an active T322 means that an enquiry still waits
  // for its STATUS.
  return SDL_Active(&ySigR_z_Q2971Types_00022K2_t322, VarP) != SDL_False;
}
// True for the two clearing states: un11 goes with ReleaseRequest, un12 with ReleaseIndication. In
// these a further reason to clear the call is ignored.
bool yReleasing(z_Q2971Interface_49_cs_ie Cs) {
  return Cs == z_Q2971Interface_49B_un11 || Cs == z_Q2971Interface_49C_un12;
}
// Only makes the frame of gen2Loc; yLoc has its new value once the XCALL around it has finished.
// The location is worked out from outgen, so outgen must already hold the message that is to be
// sent.
xPrdNode yLocOfOutgen(xPrsNode VarP) {
  return yFrame_gen2Loc(VarP, yOutgen(VarP), &yQCC(VarP)->yLoc);
}
} // namespace

// Gives the NULL PId for a reference without a party: partyDict starts with NULL for each
// reference, and the party_killed transition puts NULL back.
SDL_PId yCCPartyOf(xPrsNode VarP, z_Q2971Interface_4M_er_ie Er) {
  return yExtr_z_Q2971Types_000220_ertopid(yQCC(VarP)->partyDict, Er);
}
bool yCCNextParty(xPrsNode VarP, z_Q2971Interface_4M_er_ie Er, z_Q2971Interface_4M_er_ie *Next) {
  const yQCallControl *V = yQCC(VarP);
  return yNextEntry(&ySrtR_z_Q2971Types_000220_ertopid, V->partyDict, Er, V->maxer,
                    !yIsNull(V->partyDict.Data), Next);
}
// Seconds is a relative time in whole seconds. Setting a timer that is already active replaces its
// old expiry, as usual in SDL.
void yCCSetTimer(xPrsNode VarP, xSignalIdStruct &T, SDL_Integer Seconds) {
  xSetTimer(xTimerOf<xTimerRecord<>>(VarP, T), SDL_Duration_Lit(Seconds, 0));
}
// Resetting a timer that is not active does nothing, so callers need no test before it.
void yCCResetTimer(xPrsNode VarP, xSignalIdStruct &T) {
  xResetTimer(xTimerOf<xTimerRecord<>>(VarP, T));
}
// The same mapping as the chain of decisions at yl_call_state_return, so the two must be changed
// together. Here a call state without a process state gives -1, while the body treats it as a
// decision error.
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
// Used where no branch fits a value. The transition is left for yl_suspend and no next state is
// entered, so the steps after the decision do not run.
#define yDECISION_ERROR(Value, Sort) \
  do {                               \
    xDecisionError(Value, Sort);     \
    goto yl_suspend;                 \
  } while (0)

// The body can be left and entered again at an XCALL or an XRPC_WAIT, so values needed afterwards
// live in the instance record (yGen, yStatus, yLoc, yBool, yReply) and not in C++ locals. The
// number in an XCALL is the one of the XSYMBOL before it, and the pair has to stay equal. Each
// XSTOP is preceded by a call of destroySelf.
YPAD_FUNCTION(yPAD_z_Q2971Types_00022K_callcontrol_pt) {
  YPAD_BEGIN(yQCallControl)

  XSYMBOL(40, TASK)
  yPAD_z_Q2971Types_00022G_msghandler_pt(VarP);
  // Runs after the start transition of the message handler. From here on any reference that has no
  // party yet is looked up as NULL.
  yAss_z_Q2971Types_000220_ertopid(&yV->partyDict, yMake_z_Q2971Types_000220_ertopid(xSysD.NullPId),
                                   0);
  yV->Coord = xSysD.NullPId;
  // un0 belongs to NullState, which the start transition enters below. cs and the process state
  // are kept in step from here on, because yl_call_state_return finds the state from cs alone.
  yV->cs = z_Q2971Interface_490_un0;
  yV->callcr = 0;
  yV->caller = 0;
  yV->maxer = 0;
  yV->firstERMessage = SDL_True;
  yV->firstMsgNoER = SDL_False;
  yV->secondCauseSet = SDL_False;
  yV->secondCause = z_Q2971Interface_480_no1;
  // Bounds how often one enquiry is sent. The first sending raises repeatStatusTimes from 0 to 1;
  // at the first expiry of T322 the test 1 < 2 holds and it is sent again, giving 2; at the second
  // expiry 2 < 2 fails and the call is cleared.
  yV->repeatStatusMaxTimes = 2;
  yV->repeatStatusTimes = 0;
  yDef_z_Q2971Interface_3X_status_enquirymsg(&yV->repeatStatusMsg);
  // yDef, not an assignment of the empty string: the assignment of an
  // empty string to a fresh (zeroed) variable would leave it a temporary.
  yDef_z_Q2971Types_000221_erstring(&yV->statusQueue);
  yV->statusQueueIndex = 0;
  yV->statusEnqSended = SDL_False;
  yV->apRequestedStatusEnq = SDL_False;
  // True means that the next release of the link may be answered with an attempt to set it up
  // again.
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
  // The instance waits in NullState with its three formal parameters and Coord known, and the call
  // state already agrees.
  XSYMBOL(42, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  // --- Party requests from the access point --------------------------------

  XINPUT(yT_drop_party_req)
  XSYMBOL(43, TASK)
  yTake(VarP, &yV->dropvar, "dropvar := ", &ySrtR_z_Q2971Interface_45_drop_partymsg);
  // The endpoint reference in the message picks the party process. The call's own state does not
  // change, because the request concerns one party.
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
  // DROP PARTY is checked in two steps: checkER looks first and can have the whole call cleared,
  // checkPC looks second and can have the one party cleared. The message reaches the party only
  // when both give ok.
  XSYMBOL(50, VALUECALL)
  XCALL(yConvert(yV->dropvar, &yV->yGen), -1, 50)
  XSYMBOL(51, CALL)
  XCALL(yFrame_checkER(yV->yGen, &yV->res), -1, 51)
  XSYMBOL(52, DECISION)
  yRes(VarP);
  // The empty branch is intended: ok falls through to the next step, and the remaining branches
  // leave by goto.
  if (yV->res == yOK) {
  } else if (yV->res == yClearCall) {
    goto yl_dp_clear;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(53, VALUECALL)
  XCALL(yConvert(yV->dropvar, &yV->yGen), -1, 53)
  XSYMBOL(54, CALL)
  XCALL(yFrame_checkPC(yV->yGen, &yV->res), -1, 54)
  XSYMBOL(55, DECISION)
  yRes(VarP);
  if (yV->res == yOK) {
  } else if (yV->res == yClearParty) {
    goto yl_dp_dropack;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(56, OUTPUT)
  yMsgTo(VarP, ySigR_z_Q2971Types_00020Y_drop_partyind,
         yCCPartyOf(VarP, yV->dropvar.endpoint_reference), yV->dropvar);
  XSYMBOL(57, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// This transition has not written outgen itself, so what is converted here is the answer that
// checkPC left in it. It goes to the user's side as DROP PARTY ACKNOWLEDGE, and the party process
// gets nothing from here.
yl_dp_dropack:
  XSYMBOL(58, VALUECALL)
  XCALL(yConvert(yG, &yV->yDropAck), -1, 58)
  XSYMBOL(59, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq, yV->yDropAck);
  XSYMBOL(60, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_dp_clear:
  // The shared sequence turns outgen, as checkER left it, into the RELEASE for partner, the
  // parties and the user.
  XJOIN(61, yl_clear)

  XINPUT(yT_DROP_PARTY_ACKNOWLEDGEind)
  XSYMBOL(62, TASK)
  yTake(VarP, &yV->dropackvar,
        "dropackvar := ", &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg);
  XSYMBOL(63, VALUECALL)
  XCALL(yConvert(yV->dropackvar, &yV->yGen), -1, 63)
  XSYMBOL(64, CALL)
  XCALL(yFrame_checkER(yV->yGen, &yV->res), -1, 64)
  XSYMBOL(65, DECISION)
  yRes(VarP);
  if (yV->res == yOK) {
  } else if (yV->res == yClearCall) {
    goto yl_dpa_clear;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(66, VALUECALL)
  XCALL(yConvert(yV->dropackvar, &yV->yGen), -1, 66)
  XSYMBOL(67, CALL)
  XCALL(yFrame_checkPC(yV->yGen, &yV->res), -1, 67)
  XSYMBOL(68, DECISION)
  yRes(VarP);
  // Unlike for DROP PARTY, a failed party check has no answer here: an acknowledgement that fits
  // no party is dropped and the state stays.
  if (yV->res == yOK) {
  } else if (yV->res == yIgnore) {
    goto yl_dpa_ignore;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(69, OUTPUT)
  yMsgTo(VarP, ySigR_z_Q2971Types_000210_drop_party_acknowledgeind,
         yCCPartyOf(VarP, yV->dropackvar.endpoint_reference), yV->dropackvar);
  XSYMBOL(70, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_dpa_ignore:
  XSYMBOL(71, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_dpa_clear:
  XJOIN(72, yl_clear)

  // --- Clearing by the user ------------------------------------------------

  XINPUT(yT_RELEASEind)
  XSYMBOL(73, TASK)
  yTake(VarP, &yV->relvar, "relvar := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  XSYMBOL(74, VALUECALL)
  XCALL(yConvert(yV->relvar, &yV->yGen), -1, 74)
  XSYMBOL(75, CALL)
  XCALL(yFrame_checkMsg(yV->yGen, &yV->res), -1, 75)
  XSYMBOL(76, DECISION)
  yRes(VarP);
  // With a split cause outgen is used as checkMsg prepared it, and its second cause is kept until
  // release_complete_req sends the RELEASE COMPLETE. With ok outgen is filled from the received
  // message. Both branches leave outgen ready for the steps below.
  if (yV->res == yCauseSplitAndOK) {
    XSYMBOL(77, TASK)
    ySet(&yV->secondCause, yG.cause2, "secondCause := ", &ySrtR_z_Q2971Interface_4O_cause_ie);
    ySet(&yV->secondCauseSet, SDL_True, "secondCauseSet := ", yBoolSort);
  } else if (yV->res == yOK) {
    XSYMBOL(78, VALUECALL)
    XCALL(yConvert(yV->relvar, &yG), -1, 78)
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  // The parties are told first, with outgen still carrying the received endpoint reference. The
  // reference is removed only afterwards, for the release_ind that tells partner about the whole
  // call.
  XSYMBOL(79, CALL)
  XCALL(yFrame_sendPartiesReleaseInd(yG), -1, 79)
  XSYMBOL(80, CALL)
  XCALL(yFrame_resetTimers(VarP), -1, 80)
  XSYMBOL(81, TASK)
  ySet(&yG.endpoint_reference, yNoEndpoint,
       "outgen!endpoint_reference := ", &ySrtR_z_Q2971Interface_4M_er_ie);
  XSYMBOL(82, VALUECALL)
  XCALL(yConvert(yG, &yV->yRel), -1, 82)
  XSYMBOL(83, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 83)
  XSYMBOL(84, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2C_release_ind, yV->yRel);
  // The user's RELEASE is not answered yet. The instance stays in ReleaseRequest until partner
  // sends release_complete_req, or until the user sends RELEASE or RELEASE COMPLETE.
  XSYMBOL(85, TASK)
  ySet(&yV->cs, z_Q2971Interface_49B_un11, "cs := ", yCSSort);
  XSYMBOL(86, NEXTSTATE)
  XNEXTSTATE(yST(ReleaseRequest));

  XINPUT(yT_RELEASE_COMPLETEind)
  XSYMBOL(87, TASK)
  yTake(VarP, &yV->Super.relcvar, "relcvar := ", &ySrtR_z_Q2971Interface_3Q_release_completemsg);
  // The result of this check is not branched on: the call ends whatever it says. Outgen is then
  // filled from the received message, which replaces anything that the check put there.
  XSYMBOL(88, VALUECALL)
  XCALL(yConvert(yV->Super.relcvar, &yV->yGen), -1, 88)
  XSYMBOL(89, CALL)
  XCALL(yFrame_checkMsg(yV->yGen, &yV->res), -1, 89)
  XSYMBOL(90, VALUECALL)
  XCALL(yConvert(yV->Super.relcvar, &yG), -1, 90)
  XSYMBOL(91, TASK)
  ySet(&yG.endpoint_reference, yNoEndpoint,
       "outgen!endpoint_reference := ", &ySrtR_z_Q2971Interface_4M_er_ie);
  // Partner gets a release_ind and not a release_complete_ind, since in these states it has not
  // been told of any clearing yet.
  XSYMBOL(92, VALUECALL)
  XCALL(yConvert(yG, &yV->yRel), -1, 92)
  XSYMBOL(93, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 93)
  XSYMBOL(94, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2C_release_ind, yV->yRel);
  // The parties get the message as it was received, converted afresh from relcvar, because the
  // endpoint reference in outgen has been removed by now.
  XSYMBOL(95, VALUECALL)
  XCALL(yConvert(yV->Super.relcvar, &yV->yGen), -1, 95)
  XSYMBOL(96, CALL)
  XCALL(yFrame_sendPartiesReleaseInd(yV->yGen), -1, 96)
  XSYMBOL(97, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 97)
  XSYMBOL(98, STOP)
  XSTOP;

  // --- Clearing by partner: the last steps of the network clearing --------

  XINPUT(yT_release_req)
  XSYMBOL(99, TASK)
  yTake(VarP, &yV->relvar, "relvar := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  // Enters the clearing sequence behind its release_ind, as partner itself asked for the release.
  // relvar, which the shared part sends and stores, has just been filled from partner's request.
  XJOIN(100, yl_clear_parties)

  // --- In ReleaseIndication -------------------------------------------------

  XINPUT(yT_RELEASEind_collision)
  XSYMBOL(101, TASK)
  yTake(VarP, &yV->relvar, "relvar := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  // Both sides have sent RELEASE. The received one counts as the end of the clearing: T308 is
  // stopped, partner gets release_complete_ind and the instance ends without waiting for a RELEASE
  // COMPLETE.
  XSYMBOL(102, VALUECALL)
  XCALL(yConvert(yV->relvar, &yV->yGen), -1, 102)
  XSYMBOL(103, CALL)
  XCALL(yFrame_checkMsg(yV->yGen, &yV->res), -1, 103)
  XSYMBOL(104, DECISION)
  yRes(VarP);
  if (yV->res == yStatusAndOK) {
    // The STATUS reports un0 and not cs, because the call is about to be gone.
    XSYMBOL(105, VALUECALL)
    XCALL(yConvert(yV->relvar, &yG), -1, 105)
    XSYMBOL(106, TASK)
    yReportFields(VarP, z_Q2971Interface_490_un0);
    XSYMBOL(107, VALUECALL)
    XCALL(yConvert(yG, &yV->yStatus), -1, 107)
    XSYMBOL(108, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yV->res == yOK || yV->res == yCauseSplitAndOK) {
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(109, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308);
  // Outgen is filled again from relvar, since the STATUS branch above may have changed its call
  // state, endpoint state and endpoint reference.
  XSYMBOL(110, VALUECALL)
  XCALL(yConvert(yV->relvar, &yG), -1, 110)
  XSYMBOL(111, VALUECALL)
  XCALL(yConvert(yG, &yV->yRelc), -1, 111)
  XSYMBOL(112, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 112)
  XSYMBOL(113, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  XSYMBOL(114, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 114)
  XSYMBOL(115, STOP)
  XSTOP;

  XINPUT(yT_RELEASE_COMPLETEind_completion)
  XSYMBOL(116, TASK)
  yTake(VarP, &yV->Super.relcvar, "relcvar := ", &ySrtR_z_Q2971Interface_3Q_release_completemsg);
  XSYMBOL(117, VALUECALL)
  XCALL(yConvert(yV->Super.relcvar, &yV->yGen), -1, 117)
  XSYMBOL(118, CALL)
  XCALL(yFrame_checkMsg(yV->yGen, &yV->res), -1, 118)
  XSYMBOL(119, DECISION)
  yRes(VarP);
  // Unlike the RELEASE transition before it, this one has no branch for a split cause, so that
  // result would be a decision error.
  if (yV->res == yStatusAndOK) {
    XSYMBOL(120, VALUECALL)
    XCALL(yConvert(yV->Super.relcvar, &yG), -1, 120)
    XSYMBOL(121, TASK)
    yReportFields(VarP, z_Q2971Interface_490_un0);
    XSYMBOL(122, VALUECALL)
    XCALL(yConvert(yG, &yV->yStatus), -1, 122)
    XSYMBOL(123, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yV->res == yOK) {
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  // The awaited RELEASE COMPLETE has come, so T308 must not send the RELEASE once more.
  XSYMBOL(124, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308);
  XSYMBOL(125, VALUECALL)
  XCALL(yConvert(yV->Super.relcvar, &yG), -1, 125)
  XSYMBOL(126, VALUECALL)
  XCALL(yConvert(yG, &yV->yRelc), -1, 126)
  XSYMBOL(127, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 127)
  XSYMBOL(128, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2D_release_complete_ind, yV->yRelc);
  XSYMBOL(129, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 129)
  XSYMBOL(130, STOP)
  XSTOP;

  // RELEASE is sent at most twice. The clearing sequence sends it, sets firstTimeRelease and
  // starts T308. The first expiry clears the flag, starts T308 again and repeats the stored
  // message; the second finds the flag false and ends the instance without an answer from the
  // user.
  XINPUT(yT_T308)
  XSYMBOL(131, DECISION)
  if (xDecision(yV->firstTimeRelease)) {
    XSYMBOL(132, TASK)
    ySet(&yV->firstTimeRelease, SDL_False, "firstTimeRelease := ", yBoolSort);
    XSYMBOL(133, SET)
    yCCSetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308, yCCT308Seconds);
    // firstTimeRel is the copy made when the clearing began. relvar would not do, as another
    // transition may have taken a later message into it.
    XSYMBOL(134, OUTPUT)
    yToCoord(VarP, ySigR_z_Q2971Types_00020A_releasereq, yV->firstTimeRel);
    XSYMBOL(135, NEXTSTATE)
    XNEXTSTATE(yST(ReleaseIndication));
  }
  XSYMBOL(136, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 136)
  XSYMBOL(137, STOP)
  XSTOP;

  XINPUT(yT_DROP_PARTY_ACKNOWLEDGEind_ignored)
  XSYMBOL(138, TASK)
  yTake(VarP, &yV->dropackvar,
        "dropackvar := ", &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg);
  XSYMBOL(139, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- In ReleaseRequest ----------------------------------------------------

  XINPUT(yT_RELEASE_COMPLETEind_end)
  XSYMBOL(140, TASK)
  yTake(VarP, &yV->Super.relcvar, "relcvar := ", &ySrtR_z_Q2971Interface_3Q_release_completemsg);
  // The user ends the call while its RELEASE still waits for an answer. This transition sends
  // nothing to partner, which already had its release_ind; apart from a possible STATUS the
  // instance simply ends.
  XSYMBOL(141, VALUECALL)
  XCALL(yConvert(yV->Super.relcvar, &yV->yGen), -1, 141)
  XSYMBOL(142, CALL)
  XCALL(yFrame_checkMsg(yV->yGen, &yV->res), -1, 142)
  XSYMBOL(143, DECISION)
  yRes(VarP);
  if (yV->res == yStatusAndOK) {
    XSYMBOL(144, VALUECALL)
    XCALL(yConvert(yV->Super.relcvar, &yG), -1, 144)
    XSYMBOL(145, TASK)
    yReportFields(VarP, z_Q2971Interface_490_un0);
    XSYMBOL(146, VALUECALL)
    XCALL(yConvert(yG, &yV->yStatus), -1, 146)
    XSYMBOL(147, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yV->res == yOK) {
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(148, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 148)
  XSYMBOL(149, STOP)
  XSTOP;

  XINPUT(yT_release_complete_req)
  XSYMBOL(150, TASK)
  yTake(VarP, &yV->Super.relcvar, "relcvar := ", &ySrtR_z_Q2971Interface_3Q_release_completemsg);
  // If the user's RELEASE carried a second cause, that one replaces partner's cause in the RELEASE
  // COMPLETE. Without a second cause partner's message goes out as it came.
  XSYMBOL(151, DECISION)
  if (xDecision(yV->secondCauseSet)) {
    XSYMBOL(152, TASK)
    ySet(&yV->Super.relcvar.cause, yV->secondCause,
         "relcvar!cause := ", &ySrtR_z_Q2971Interface_4O_cause_ie);
  }
  XSYMBOL(153, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020C_release_completereq, yV->Super.relcvar);
  XSYMBOL(154, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 154)
  XSYMBOL(155, STOP)
  XSTOP;

  XINPUT(yT_RELEASEind_release_request)
  XSYMBOL(156, TASK)
  yTake(VarP, &yV->relvar, "relvar := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  XSYMBOL(157, VALUECALL)
  XCALL(yConvert(yV->relvar, &yV->yGen), -1, 157)
  XSYMBOL(158, CALL)
  XCALL(yFrame_checkMsg(yV->yGen, &yV->res), -1, 158)
  XSYMBOL(159, DECISION)
  yRes(VarP);
  // Chooses what the RELEASE COMPLETE is made of. With ok it is the received RELEASE; with a split
  // cause outgen stays as the check left it and only its cause is replaced by the second one.
  if (yV->res == yOK) {
    XSYMBOL(160, VALUECALL)
    XCALL(yConvert(yV->relvar, &yG), -1, 160)
  } else if (yV->res == yCauseSplitAndOK) {
    XSYMBOL(161, TASK)
    ySet(&yG.cause, yG.cause2, "outgen!cause := ", &ySrtR_z_Q2971Interface_4O_cause_ie);
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  // The repeated RELEASE is answered at once, and the instance ends without waiting for partner's
  // release_complete_req.
  XSYMBOL(162, VALUECALL)
  XCALL(yConvert(yG, &yV->yRelc), -1, 162)
  XSYMBOL(163, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020C_release_completereq, yV->yRelc);
  XSYMBOL(164, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 164)
  XSYMBOL(165, STOP)
  XSTOP;

  // --- STATUS ENQUIRY from the user ----------------------------------------

  XINPUT(yT_STATUS_ENQUIRYind)
  XSYMBOL(166, TASK)
  yTake(VarP, &yV->statusenqvar, "statusenqvar := ", &ySrtR_z_Q2971Interface_3X_status_enquirymsg);
  // A STATUS ENQUIRY is answered at one of two levels. checkMsg and checkER decide whether it
  // names an endpoint; with one, the party process gets the enquiry, without one this instance
  // reports the state of the call.
  XSYMBOL(167, VALUECALL)
  XCALL(yConvert(yV->statusenqvar, &yV->yGen), -1, 167)
  XSYMBOL(168, CALL)
  XCALL(yFrame_checkMsg(yV->yGen, &yV->res), -1, 168)
  XSYMBOL(169, DECISION)
  yRes(VarP);
  if (yV->res == yIgnore) {
    goto yl_se_same;
  } else if (yV->res == yStatusAndIgnore) {
    goto yl_se_report;
  } else if (yV->res == yStatusAndOK) {
    // The check wants a report and still accepts the message: the STATUS goes out with the present
    // call state, and handling continues with checkER. The enquiry itself is answered separately
    // below.
    XSYMBOL(170, TASK)
    yReportFields(VarP, yV->cs);
    XSYMBOL(171, VALUECALL)
    XCALL(yConvert(yG, &yV->yStatus), -1, 171)
    XSYMBOL(172, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yV->res == yOK) {
  } else if (yV->res == yClearCall) {
    // Goes to yl_filter and not straight to yl_clear, so in un0, un1, un8 and the two clearing
    // states the message has no effect on the call.
    goto yl_se_filter;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(173, VALUECALL)
  XCALL(yConvert(yV->statusenqvar, &yV->yGen), -1, 173)
  XSYMBOL(174, CALL)
  XCALL(yFrame_checkER(yV->yGen, &yV->res), -1, 174)
  XSYMBOL(175, DECISION)
  yRes(VarP);
  if (yV->res == yIgnore) {
    goto yl_se_same;
  } else if (yV->res == yStatusAndIgnore) {
    goto yl_se_report;
  } else if (yV->res == yClearCall) {
    goto yl_se_filter;
  } else if (yV->res == yStatusAndNoER) {
    // Two messages can leave here: first the report that the check asked for, then at yl_se_noer
    // the answer to the enquiry.
    XSYMBOL(176, TASK)
    yReportFields(VarP, yV->cs);
    XSYMBOL(177, VALUECALL)
    XCALL(yConvert(yG, &yV->yStatus), -1, 177)
    XSYMBOL(178, OUTPUT)
    yStatusToCoord(VarP);
    goto yl_se_noer;
  } else if (yV->res == yNoER) {
    goto yl_se_noer;
  } else if (yV->res == yOK) {
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  XSYMBOL(179, TASK)
  ySet(&yV->PId, yCCPartyOf(VarP, yV->statusenqvar.endpoint_reference), "PId := ", &xSrtR_SDL_PId);
  XSYMBOL(180, DECISION)
  if (xDecision(yIsNull(yV->PId))) {
    // No party has this reference, so the instance answers itself: the received reference is kept,
    // the endpoint state is p0 and the cause is no30, the cause that the STATUS transition looks
    // for in an answer to its own enquiry.
    XSYMBOL(181, VALUECALL)
    XCALL(yConvert(yV->statusenqvar, &yG), -1, 181)
    XSYMBOL(182, TASK)
    yOutgenCs(VarP, yV->cs);
    yOutgenEs(VarP, z_Q2971Interface_4A0_p0);
    yOutgenCause(VarP, z_Q2971Interface_487_no30);
    XSYMBOL(183, VALUECALL)
    XCALL(yConvert(yG, &yV->yStatus), -1, 183)
    XSYMBOL(184, OUTPUT)
    yStatusToCoord(VarP);
    XSYMBOL(185, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(186, OUTPUT)
  yMsgTo(VarP, ySigR_z_Q2971Types_00020H_status_enquiryind, yV->PId, yV->statusenqvar);
  XSYMBOL(187, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// The answer for the whole call. Outgen is filled from the enquiry first and the four fields are
// set after that; the other order would lose them.
yl_se_noer:
  XLABEL(188, TASK)
  XSYMBOL(189, VALUECALL)
  XCALL(yConvert(yV->statusenqvar, &yG), -1, 189)
  XSYMBOL(190, TASK)
  yOutgenCs(VarP, yV->cs);
  yOutgenCause(VarP, z_Q2971Interface_487_no30);
  yOutgenEs(VarP, z_Q2971Interface_4A8_noes);
  yOutgenEr(VarP, yNoEndpoint);
  XSYMBOL(191, VALUECALL)
  XCALL(yConvert(yG, &yV->yStatus), -1, 191)
  XSYMBOL(192, OUTPUT)
  yStatusToCoord(VarP);
  XSYMBOL(193, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// Sends the report and then falls through to yl_se_same, where the state is kept.
yl_se_report:
  XSYMBOL(194, TASK)
  yReportFields(VarP, yV->cs);
  XSYMBOL(195, VALUECALL)
  XCALL(yConvert(yG, &yV->yStatus), -1, 195)
  XSYMBOL(196, OUTPUT)
  yStatusToCoord(VarP);
yl_se_same:
  XSYMBOL(197, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_se_filter:
  XJOIN(198, yl_filter)

  // A status enquiry that the access point asks for (no state takes its
  // signal): the queue holds the endpoint reference in er alone and every
  // queued party is enquired without asking its state.
  XINPUT(yT_ap_status_enquiry)
  XSYMBOL(199, TASK)
  ySet(&yV->apRequestedStatusEnq, SDL_True, "apRequestedStatusEnq := ", yBoolSort);
  ySet(&yV->statusEnqSended, SDL_False, "statusEnqSended := ", yBoolSort);
  ySet(&yV->statusQueueIndex, 0, "statusQueueIndex := ", yIntSort);
  yAss_z_Q2971Types_000221_erstring(&yV->statusQueue,
                                    yMkString_z_Q2971Types_000221_erstring(yV->er), 0);
  xAssigned("statusQueue := ", &yV->statusQueue, &ySrtR_z_Q2971Types_000221_erstring);
  XJOIN(200, yl_walk)

  // --- STATUS from the user ---------------------------------------------------

  XINPUT(yT_STATUSind)
  XSYMBOL(201, TASK)
  yTake(VarP, &yV->statusvar, "statusvar := ", &ySrtR_z_Q2971Interface_3U_statusmsg);
  // STATUS passes checkMsg, then the handling of T322, then checkER. After that the reported call
  // state is compared with cs, which decides between doing nothing, correcting one party and
  // clearing the call.
  XSYMBOL(202, VALUECALL)
  XCALL(yConvert(yV->statusvar, &yV->yGen), -1, 202)
  XSYMBOL(203, CALL)
  XCALL(yFrame_checkMsg(yV->yGen, &yV->res), -1, 203)
  XSYMBOL(204, DECISION)
  yRes(VarP);
  if (yV->res == yIgnore) {
    goto yl_st_same;
  } else if (yV->res == yStatusAndIgnore) {
    goto yl_st_report;
  } else if (yV->res == yStatusAndOK) {
    XSYMBOL(205, TASK)
    yReportFields(VarP, yV->cs);
    XSYMBOL(206, VALUECALL)
    XCALL(yConvert(yG, &yV->yStatus), -1, 206)
    XSYMBOL(207, OUTPUT)
    yStatusToCoord(VarP);
  } else if (yV->res == yOK) {
  } else if (yV->res == yClearCall) {
    goto yl_st_filter;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  // A STATUS counts as the answer to an enquiry only if T322 is running and the cause is no30. The
  // result is remembered in StatusTimerWasActive, because the reset makes the timer inactive and
  // the later decision could no longer see it.
  XSYMBOL(208, DECISION)
  if (xDecision(yT322Active(VarP) && yV->statusvar.cause == z_Q2971Interface_487_no30)) {
    XSYMBOL(209, RESET)
    yCCResetTimer(VarP, ySigR_z_Q2971Types_00022K2_t322);
    XSYMBOL(210, TASK)
    ySet(&yV->StatusTimerWasActive, SDL_True, "StatusTimerWasActive := ", yBoolSort);
  } else {
    XSYMBOL(211, TASK)
    ySet(&yV->StatusTimerWasActive, SDL_False, "StatusTimerWasActive := ", yBoolSort);
  }
  XSYMBOL(212, VALUECALL)
  XCALL(yConvert(yV->statusvar, &yV->yGen), -1, 212)
  XSYMBOL(213, CALL)
  XCALL(yFrame_checkER(yV->yGen, &yV->res), -1, 213)
  XSYMBOL(214, DECISION)
  yRes(VarP);
  if (yV->res == yIgnore) {
    goto yl_st_same;
  } else if (yV->res == yStatusAndIgnore) {
    goto yl_st_report;
  } else if (yV->res == yClearCall) {
    goto yl_st_filter;
  } else if (yV->res == yStatusAndNoER) {
    // After the report the STATUS is still used, but as one about the whole call: the party lookup
    // is skipped.
    XSYMBOL(215, TASK)
    yReportFields(VarP, yV->cs);
    XSYMBOL(216, VALUECALL)
    XCALL(yConvert(yG, &yV->yStatus), -1, 216)
    XSYMBOL(217, OUTPUT)
    yStatusToCoord(VarP);
    goto yl_st_noer;
  } else if (yV->res == yNoER) {
    goto yl_st_noer;
  } else if (yV->res == yOK) {
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  // PId may be NULL here. That matters only if the call states agree; if they differ, the question
  // is about the whole call and the party is not looked at.
  XSYMBOL(218, TASK)
  ySet(&yV->PId, yCCPartyOf(VarP, yV->statusvar.endpoint_reference), "PId := ", &xSrtR_SDL_PId);
  XSYMBOL(219, DECISION)
  if (!xDecision(yV->statusvar.cs == yV->cs)) goto yl_st_states;
  // The call states agree and the party exists, so the party process compares its own state with
  // the STATUS. If this was the answer to an enquiry, the walk goes on to the next entry of the
  // queue; an unsolicited STATUS leaves the state as it is.
  XSYMBOL(220, DECISION)
  if (!xDecision(yIsNull(yV->PId))) {
    XSYMBOL(221, OUTPUT)
    yMsgTo(VarP, ySigR_z_Q2971Types_00020F_statusind, yV->PId, yV->statusvar);
    XSYMBOL(222, DECISION)
    if (xDecision(yV->statusvar.cause == z_Q2971Interface_487_no30 && yV->StatusTimerWasActive)) {
      XJOIN(223, yl_walk)
    }
    XSYMBOL(224, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // The party is unknown here. If the user reports p0 for it, both sides agree and nothing is
  // sent.
  XSYMBOL(225, DECISION)
  if (xDecisionOf(yV->statusvar.es, yESSort) == z_Q2971Interface_4A0_p0) {
    XSYMBOL(226, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // The user still has a party that does not exist here. It gets a DROP PARTY ACKNOWLEDGE with the
  // reference from its own STATUS and cause no101, while the call goes on.
  XSYMBOL(227, VALUECALL)
  XCALL(yConvert(yV->statusvar, &yG), -1, 227)
  XSYMBOL(228, TASK)
  yOutgenCause(VarP, z_Q2971Interface_48T_no101);
  XSYMBOL(229, VALUECALL)
  XCALL(yConvert(yG, &yV->yDropAck), -1, 229)
  XSYMBOL(230, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq, yV->yDropAck);
  XSYMBOL(231, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// For a STATUS about the whole call equal call states are enough, and nothing is sent.
yl_st_noer:
  XLABEL(232, DECISION)
  XSYMBOL(233, DECISION)
  if (xDecision(yV->statusvar.cs == yV->cs)) {
    XSYMBOL(234, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
yl_st_states:
  // The call states differ. In the two clearing states this is expected and ignored, as the call
  // is ending anyway.
  XLABEL(235, DECISION)
  XSYMBOL(236, DECISION)
  if (xDecision(yReleasing(xDecisionOf(yV->cs, yCSSort)))) {
    XSYMBOL(237, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // Of the differing states only un0 has a consequence. With cs un10, a reported un9 changes
  // nothing, while a reported un0 means that the user has no such call and it is released here.
  XSYMBOL(238, DECISION)
  if (xDecisionOf(yV->statusvar.cs, yCSSort) != z_Q2971Interface_490_un0) {
    XSYMBOL(239, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // Partner gets a release_ind with cause no101 and no endpoint reference. This transition sends
  // no RELEASE to the user, who has just reported that the call does not exist there.
  XSYMBOL(240, VALUECALL)
  XCALL(yConvert(yV->statusvar, &yG), -1, 240)
  XSYMBOL(241, TASK)
  yOutgenCause(VarP, z_Q2971Interface_48T_no101);
  yOutgenEr(VarP, yNoEndpoint);
  XSYMBOL(242, VALUECALL)
  XCALL(yConvert(yG, &yV->yRel), -1, 242)
  XSYMBOL(243, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 243)
  XSYMBOL(244, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2C_release_ind, yV->yRel);
  XSYMBOL(245, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 245)
  XSYMBOL(246, STOP)
  XSTOP;
yl_st_report:
  XSYMBOL(247, TASK)
  yReportFields(VarP, yV->cs);
  XSYMBOL(248, VALUECALL)
  XCALL(yConvert(yG, &yV->yStatus), -1, 248)
  XSYMBOL(249, OUTPUT)
  yStatusToCoord(VarP);
yl_st_same:
  XSYMBOL(250, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_st_filter:
  XJOIN(251, yl_filter)

  // --- T322: the enquiry again, or the call cleared ------------------------

  XINPUT(yT_T322)
  XSYMBOL(252, DECISION)
  if (xDecision(yV->repeatStatusTimes < yV->repeatStatusMaxTimes)) {
    XSYMBOL(253, VALUECALL)
    XCALL(yConvert(yV->repeatStatusMsg, &yG), -1, 253)
    XJOIN(254, yl_send)
  }
  // The enquiry stayed unanswered. Outgen is built from it with cause no41 to serve as the
  // RELEASE, and yl_filter decides by the call state whether the call is really cleared.
  XSYMBOL(255, VALUECALL)
  XCALL(yConvert(yV->repeatStatusMsg, &yG), -1, 255)
  XSYMBOL(256, TASK)
  yOutgenCause(VarP, z_Q2971Interface_48C_no41);
  XJOIN(257, yl_filter)

  // --- NOTIFY ---------------------------------------------------------------

  XINPUT(yT_NOTIFYind)
  XSYMBOL(258, TASK)
  yTake(VarP, &yV->notfvar, "notfvar := ", &ySrtR_z_Q2971Interface_3S_notifymsg);
  // NOTIFY passes up to three checks: message, endpoint reference, party. When it concerns the
  // whole call, the party check is skipped and it goes straight to partner.
  XSYMBOL(259, VALUECALL)
  XCALL(yConvert(yV->notfvar, &yV->yGen), -1, 259)
  XSYMBOL(260, CALL)
  XCALL(yFrame_checkMsg(yV->yGen, &yV->res), -1, 260)
  XSYMBOL(261, DECISION)
  yRes(VarP);
  if (yV->res == yOK) {
  } else if (yV->res == yStatusAndOK) {
    XSYMBOL(262, TASK)
    yReportFields(VarP, yV->cs);
    XSYMBOL(263, VALUECALL)
    XCALL(yConvert(yG, &yV->yStatus), -1, 263)
    XSYMBOL(264, OUTPUT)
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
  XSYMBOL(265, VALUECALL)
  XCALL(yConvert(yV->notfvar, &yV->yGen), -1, 265)
  XSYMBOL(266, CALL)
  XCALL(yFrame_checkER(yV->yGen, &yV->res), -1, 266)
  XSYMBOL(267, DECISION)
  yRes(VarP);
  if (yV->res == yOK) {
  } else if (yV->res == yNoER) {
    // There is no endpoint reference to check against a party, so checkPC is passed over.
    goto yl_nt_partner;
  } else if (yV->res == yStatusAndNoER) {
    XSYMBOL(268, TASK)
    yReportFields(VarP, yV->cs);
    XSYMBOL(269, VALUECALL)
    XCALL(yConvert(yG, &yV->yStatus), -1, 269)
    XSYMBOL(270, OUTPUT)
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
  XSYMBOL(271, VALUECALL)
  XCALL(yConvert(yV->notfvar, &yV->yGen), -1, 271)
  XSYMBOL(272, CALL)
  XCALL(yFrame_checkPC(yV->yGen, &yV->res), -1, 272)
  XSYMBOL(273, DECISION)
  yRes(VarP);
  // Only the party is cleared: the answer that the check left in outgen goes out as DROP PARTY
  // ACKNOWLEDGE. The NOTIFY is not passed on, and the call keeps its state.
  if (yV->res == yOK) {
  } else if (yV->res == yClearParty) {
    XSYMBOL(274, VALUECALL)
    XCALL(yConvert(yG, &yV->yDropAck), -1, 274)
    XSYMBOL(275, OUTPUT)
    yToCoord(VarP, ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq, yV->yDropAck);
    XSYMBOL(276, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
yl_nt_partner:
  // The location is worked out from the received message in yGen and not from outgen, which may
  // still hold a STATUS report at this point.
  XLABEL(277, VALUECALL)
  XSYMBOL(278, VALUECALL)
  XCALL(yConvert(yV->notfvar, &yV->yGen), -1, 278)
  XSYMBOL(279, VALUECALL)
  XCALL(yFrame_gen2Loc(VarP, yV->yGen, &yV->yLoc), -1, 279)
  XSYMBOL(280, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2O_notify_ind, yV->notfvar);
  XSYMBOL(281, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// Reports and then falls through to yl_nt_same. The NOTIFY does not reach partner.
yl_nt_report:
  XSYMBOL(282, TASK)
  yReportFields(VarP, yV->cs);
  XSYMBOL(283, VALUECALL)
  XCALL(yConvert(yG, &yV->yStatus), -1, 283)
  XSYMBOL(284, OUTPUT)
  yStatusToCoord(VarP);
yl_nt_same:
  XSYMBOL(285, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_nt_clear:
  XJOIN(286, yl_clear)

  XINPUT(yT_notify_req)
  XSYMBOL(287, TASK)
  yTake(VarP, &yV->notfvar, "notfvar := ", &ySrtR_z_Q2971Interface_3S_notifymsg);
  // Partner's notification goes to the user's side as it came, without the checks that the
  // opposite direction makes.
  XSYMBOL(288, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020M_notifyreq, yV->notfvar);
  XSYMBOL(289, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Party messages that do not fit the state: as an unknown message ----

  XINPUT(yT_ADD_PARTYind)
  XSYMBOL(290, TASK)
  yTake(VarP, &yV->addvar, "addvar := ", &ySrtR_z_Q2971Interface_41_add_partymsg);
  // This transition and the five after it differ just in the type of the message. Each converts
  // its message to outgen and joins the common path, so that a single place makes the unknown
  // message out of it.
  XSYMBOL(291, VALUECALL)
  XCALL(yConvert(yV->addvar, &yG), -1, 291)
  XJOIN(292, yl_unknown_of_outgen)

  XINPUT(yT_ADD_PARTY_ACKNOWLEDGEind)
  XSYMBOL(293, TASK)
  yTake(VarP, &yV->addackvar, "addackvar := ", &ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg);
  XSYMBOL(294, VALUECALL)
  XCALL(yConvert(yV->addackvar, &yG), -1, 294)
  XJOIN(295, yl_unknown_of_outgen)

  XINPUT(yT_PARTY_ALERTINGind)
  XSYMBOL(296, TASK)
  yTake(VarP, &yV->palertvar, "palertvar := ", &ySrtR_z_Q2971Interface_42_party_alertingmsg);
  XSYMBOL(297, VALUECALL)
  XCALL(yConvert(yV->palertvar, &yG), -1, 297)
  XJOIN(298, yl_unknown_of_outgen)

  XINPUT(yT_ADD_PARTY_REJECTind)
  XSYMBOL(299, TASK)
  yTake(VarP, &yV->addrejvar, "addrejvar := ", &ySrtR_z_Q2971Interface_44_add_party_rejectmsg);
  XSYMBOL(300, VALUECALL)
  XCALL(yConvert(yV->addrejvar, &yG), -1, 300)
  XJOIN(301, yl_unknown_of_outgen)

  XINPUT(yT_DROP_PARTYind_unknown)
  XSYMBOL(302, TASK)
  yTake(VarP, &yV->dropvar, "dropvar := ", &ySrtR_z_Q2971Interface_45_drop_partymsg);
  XSYMBOL(303, VALUECALL)
  XCALL(yConvert(yV->dropvar, &yG), -1, 303)
  XJOIN(304, yl_unknown_of_outgen)

  XINPUT(yT_DROP_PARTY_ACKNOWLEDGEind_unknown)
  XSYMBOL(305, TASK)
  yTake(VarP, &yV->dropackvar,
        "dropackvar := ", &ySrtR_z_Q2971Interface_46_drop_party_acknowledgemsg);
  // The last of the six needs no XJOIN: it runs on into the common label, so nothing may be put
  // between them.
  XSYMBOL(306, VALUECALL)
  XCALL(yConvert(yV->dropackvar, &yG), -1, 306)
yl_unknown_of_outgen:
  XLABEL(307, TASK)
  XSYMBOL(308, VALUECALL)
  XCALL(yConvert(yG, &yV->unknownvar), -1, 308)
  XJOIN(309, yl_unknown)

  XINPUT(yT_UNKNOWNind)
  XSYMBOL(310, TASK)
  yTake(VarP, &yV->unknownvar, "unknownvar := ", &ySrtR_z_Q2971Interface_3R_unknownmsg);
yl_unknown:
  // Reached with unknownvar filled, either by UNKNOWNind or by the conversion above.
  // checkUnknownMsg then chooses between ignoring, reporting a STATUS and clearing the call.
  XLABEL(311, CALL)
  XSYMBOL(312, VALUECALL)
  XCALL(yConvert(yV->unknownvar, &yV->yGen), -1, 312)
  XSYMBOL(313, CALL)
  XCALL(yFrame_checkUnknownMsg(yV->yGen, &yV->res), -1, 313)
  XSYMBOL(314, DECISION)
  yRes(VarP);
  if (yV->res == yIgnore) {
    XSYMBOL(315, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yV->res == yStatusAndIgnore) {
  } else if (yV->res == yClearCall) {
    goto yl_un_clear;
  } else {
    yDECISION_ERROR(yV->res, yResSort);
  }
  // Only cs and es are set here; the rest of the STATUS is what stands in outgen after the check.
  XSYMBOL(316, TASK)
  ySet(&yG.cs, yV->cs, "outgen!cs := ", yCSSort);
  XSYMBOL(317, TASK)
  ySet(&yV->PId, yCCPartyOf(VarP, yV->unknownvar.endpoint_reference), "PId := ", &xSrtR_SDL_PId);
  // The endpoint state comes from the party process itself, since this instance does not keep it.
  // Without a party there is no one to ask, and p0 is reported.
  XSYMBOL(318, DECISION)
  if (xDecision(yIsNull(yV->PId))) {
    XSYMBOL(319, TASK)
    ySet(&yG.es, z_Q2971Interface_4A0_p0, "outgen!es := ", yESSort);
  } else {
    XSYMBOL(320, RPC)
    xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2971Types_00022M_whatpartystate>(
        VarP, yV->PId, ySigR_pCALL_z_Q2971Types_00022M_whatpartystate));
    // The transition waits here for the party's reply. Once it has come, the current signal is the
    // reply, so the unknown message can no longer be read from it; unknownvar and outgen hold what
    // is still needed.
    XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate, 321)
    ySet(&yG.es, xSignalParams<yPDef_pREPLY_z_Q2971Types_00022M_whatpartystate>(VarP)->Param1,
         "outgen!es := ", yESSort);
  }
  XSYMBOL(322, VALUECALL)
  XCALL(yConvert(yG, &yV->yStatus), -1, 322)
  XSYMBOL(323, OUTPUT)
  yStatusToCoord(VarP);
  XSYMBOL(324, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// Stricter than yl_filter: only the two clearing states are exempt, so the call is cleared in un0,
// un1 and un8 as well.
yl_un_clear:
  XSYMBOL(325, DECISION)
  if (xDecision(yReleasing(xDecisionOf(yV->cs, yCSSort)))) {
    XSYMBOL(326, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XJOIN(327, yl_clear)

  // --- The status enquiry's walk over the queue -----------------------------

yl_walk:
  // The index is raised before it is used, so a new walk starts with it at 0. With two entries in
  // the queue it takes 1 and 2, and at 3 the test 3 <= 2 fails and the walk ends. An empty queue
  // ends at once with 1 <= 0.
  XLABEL(yC_walk, TASK)
  XSYMBOL(328, TASK)
  ySet(&yV->statusQueueIndex, yV->statusQueueIndex + 1, "statusQueueIndex := ", yIntSort);
  XSYMBOL(329, DECISION)
  if (!xDecision(yV->statusQueueIndex <= yLength_z_Q2971Types_000221_erstring(yV->statusQueue))) {
    // At the end of the queue the walk is over if some enquiry was sent. If none was, because the
    // queue was empty or each entry was passed over, one enquiry about the whole call is sent
    // instead, so that the user's view of the call is still checked.
    XSYMBOL(330, DECISION)
    if (xDecision(yV->statusEnqSended || yV->apRequestedStatusEnq)) {
      XSYMBOL(331, CALL)
      XCALL(yFrame_resetStatusQueue(), -1, 331)
      XJOIN(332, yl_call_state_return)
    }
    XSYMBOL(333, TASK)
    {
      yGen &G = yG;
      G.call_reference = yV->callcr;
      G.endpoint_reference = yNoEndpoint;
      G.es = z_Q2971Interface_4A8_noes;
      xAssigned("outgen := ", &G, yGenSort);
    }
    // Set before the sending, so that a walk that comes to the end of the queue again stops
    // instead of sending a second enquiry about the call.
    ySet(&yV->statusEnqSended, SDL_True, "statusEnqSended := ", yBoolSort);
    XSYMBOL(334, VALUECALL)
    XCALL(yConvert(yG, &yV->repeatStatusMsg), -1, 334)
    XSYMBOL(335, TASK)
    ySet(&yV->repeatStatusTimes, 0, "repeatStatusTimes := ", yIntSort);
    XJOIN(336, yl_send)
  }
  // Taken into er because the remote calls below interrupt the transition and the reference is
  // needed after them.
  XSYMBOL(337, TASK)
  ySet(&yV->er, yExtr_z_Q2971Types_000221_erstring(yV->statusQueue, yV->statusQueueIndex),
       "er := ", &ySrtR_z_Q2971Interface_4M_er_ie);
  // A party may have gone since the queue was built. Its entry now gives NULL and is passed over.
  XSYMBOL(338, DECISION)
  if (xDecision(yIsNull(yCCPartyOf(VarP, yV->er)))) {
    XJOIN(339, yl_walk)
  }
  XSYMBOL(340, TASK)
  {
    yGen &G = yG;
    G.call_reference = yV->callcr;
    G.endpoint_reference = yV->er;
    G.sigid = z_Q2971Interface_4E8_statusenqid;
    xAssigned("outgen := ", &G, yGenSort);
  }
  XSYMBOL(341, DECISION)
  if (xDecision(yV->apRequestedStatusEnq)) goto yl_enquire;
  // The party is asked for its state first, as that decides whether an enquiry is due. Outgen is
  // already complete, so the later branches only have to send it.
  XSYMBOL(342, RPC)
  xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2971Types_00022M_whatpartystate>(
      VarP, yCCPartyOf(VarP, yV->er), ySigR_pCALL_z_Q2971Types_00022M_whatpartystate));
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate, 343)
  yV->yES = xSignalParams<yPDef_pREPLY_z_Q2971Types_00022M_whatpartystate>(VarP)->Param1;
  XSYMBOL(344, DECISION)
  xDecisionOf(yV->yES, yESSort);
  // p5 and p6 are passed over and p7 is always enquired. For the other states a remote procedure
  // decides, given the location of the party.
  if (yV->yES == z_Q2971Interface_4A5_p5 || yV->yES == z_Q2971Interface_4A6_p6) {
    XJOIN(345, yl_walk)
  }
  if (yV->yES == z_Q2971Interface_4A7_p7) goto yl_enquire;
  XSYMBOL(346, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 346)
  XSYMBOL(347, RPC)
  {
    // No receiver is named here, unlike in the call to the party above; the remote procedure is
    // given by its descriptor. Param1 is the yLoc that gen2Loc has just worked out from outgen.
    auto *S = xRemoteCall<yPDef_pCALL_z_Q2971Types_00I_optional_status_enq_non_active_parties>(
        VarP, yRPCR_z_Q2971Types_00I_optional_status_enq_non_active_parties,
        ySigR_pCALL_z_Q2971Types_00I_optional_status_enq_non_active_parties);
    S->Param1 = yV->yLoc;
    xOutput(S);
  }
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00I_optional_status_enq_non_active_parties, 348)
  yV->yBool =
      xSignalParams<yPDef_pREPLY_z_Q2971Types_00I_optional_status_enq_non_active_parties>(VarP)
          ->Param1;
  XSYMBOL(349, DECISION)
  if (!xDecision(yV->yBool)) {
    XJOIN(350, yl_walk)
  }
yl_enquire:
  // Keeps a copy of the enquiry for T322 and starts its count at 0. Repeats enter at yl_send
  // instead and so do not reset the count, which would make them endless.
  XLABEL(351, TASK)
  XSYMBOL(352, VALUECALL)
  XCALL(yConvert(yG, &yV->repeatStatusMsg), -1, 352)
  XSYMBOL(353, TASK)
  ySet(&yV->repeatStatusTimes, 0, "repeatStatusTimes := ", yIntSort);
  ySet(&yV->statusEnqSended, SDL_True, "statusEnqSended := ", yBoolSort);

  // Send the enquiry: none while one is outstanding.
yl_send:
  XLABEL(yC_send_enquiry, TASK)
  XSYMBOL(354, VALUECALL)
  XCALL(yConvert(yG, &yV->statusenqvar), -1, 354)
  XSYMBOL(355, DECISION)
  if (xDecision(yT322Active(VarP))) {
    XSYMBOL(356, CALL)
    XCALL(yFrame_resetStatusQueue(), -1, 356)
    XJOIN(357, yl_call_state_return)
  }
  // One timer guards one enquiry, so the walk stops here. It goes on when the STATUS with cause
  // no30 arrives for the party, which is why only one enquiry is open at a time.
  XSYMBOL(358, SET)
  yCCSetTimer(VarP, ySigR_z_Q2971Types_00022K2_t322, yCCT322Seconds);
  XSYMBOL(359, TASK)
  ySet(&yV->repeatStatusTimes, yV->repeatStatusTimes + 1, "repeatStatusTimes := ", yIntSort);
  XSYMBOL(360, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020G_status_enquiryreq, yV->statusenqvar);

  // The call-state return: the state that cs stands for.
yl_call_state_return:
  // The walk is entered from several states and may wait for replies in between, so the state to
  // return to is found from cs. A value without a branch is a decision error; the same mapping
  // stands in yCCStateOfCallState.
  XLABEL(yC_call_state_return, DECISION)
  XSYMBOL(361, DECISION)
  xDecisionOf(yV->cs, yCSSort);
  if (yV->cs == z_Q2971Interface_490_un0) {
    XSYMBOL(362, NEXTSTATE)
    XNEXTSTATE(yST(NullState));
  } else if (yV->cs == z_Q2971Interface_491_un1) {
    XSYMBOL(363, NEXTSTATE)
    XNEXTSTATE(yST(CallInitiated));
  } else if (yV->cs == z_Q2971Interface_494_un4) {
    XSYMBOL(364, NEXTSTATE)
    XNEXTSTATE(yST(CallDelivered));
  } else if (yV->cs == z_Q2971Interface_496_un6) {
    XSYMBOL(365, NEXTSTATE)
    XNEXTSTATE(yST(CallPresent));
  } else if (yV->cs == z_Q2971Interface_497_un7) {
    XSYMBOL(366, NEXTSTATE)
    XNEXTSTATE(yST(CallReceived));
  } else if (yV->cs == z_Q2971Interface_498_un8) {
    XSYMBOL(367, NEXTSTATE)
    XNEXTSTATE(yST(ConnectRequest));
  } else if (yV->cs == z_Q2971Interface_499_un9) {
    XSYMBOL(368, NEXTSTATE)
    XNEXTSTATE(yST(IncomingCallProceeding));
  } else if (yV->cs == z_Q2971Interface_49A_un10) {
    XSYMBOL(369, NEXTSTATE)
    XNEXTSTATE(yST(ActiveState));
  } else if (yV->cs == z_Q2971Interface_49B_un11) {
    XSYMBOL(370, NEXTSTATE)
    XNEXTSTATE(yST(ReleaseRequest));
  } else if (yV->cs == z_Q2971Interface_49C_un12) {
    XSYMBOL(371, NEXTSTATE)
    XNEXTSTATE(yST(ReleaseIndication));
  } else {
    yDECISION_ERROR(yV->cs, yCSSort);
  }

  // --- Link events -----------------------------------------------------------

  XINPUT(yT_AAL_ESTABLISHind)
  XSYMBOL(372, CALL)
  XCALL(yFrame_buildStatusQueue(), -1, 372)
  XJOIN(373, yl_walk)

  XINPUT(yT_AAL_RELEASEind)
  XSYMBOL(374, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 374)
  XSYMBOL(375, STOP)
  XSTOP;

  // A lost link does not end an active call at once. On the first release the link is requested
  // again if a party is still active; without such a party the instance ends.
  XINPUT(yT_AAL_RELEASEind_active)
  XSYMBOL(376, DECISION)
  if (xDecision(yV->firstTimeAALRelease)) {
    XSYMBOL(377, TASK)
    ySet(&yV->firstTimeAALRelease, SDL_False, "firstTimeAALRelease := ", yBoolSort);
    XSYMBOL(378, CALL)
    XCALL(yFrame_anyPartyActiveAfterAALRelease(&yV->yBool), -1, 378)
    XSYMBOL(379, DECISION)
    if (xDecision(yV->yBool)) {
      XSYMBOL(380, OUTPUT)
      ySignalTo(VarP, ySigR_z_Q2971Types_000211_aal_establishreq, yV->Coord);
      // The call stays in ActiveState, the one state whose column takes the confirmation of the
      // new link. cs stays un10 as well.
      XSYMBOL(381, NEXTSTATE)
      XNEXTSTATE(yST(ActiveState));
    }
    XSYMBOL(382, CALL)
    XCALL(yFrame_destroySelf(VarP), -1, 382)
    XSYMBOL(383, STOP)
    XSTOP;
  }
  // A second release came before the link was confirmed. There is no further attempt:
  // secondAALRelease runs first, while the instance still has its data, and then the instance
  // ends.
  XSYMBOL(384, CALL)
  XCALL(yFrame_secondAALRelease(), -1, 384)
  XSYMBOL(385, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 385)
  XSYMBOL(386, STOP)
  XSTOP;

  // The link is back, so a later loss may be answered with a new attempt. States may have drifted
  // apart in the meantime, hence the queue is built afresh and the parties are enquired.
  XINPUT(yT_AAL_ESTABLISHcnf)
  XSYMBOL(387, TASK)
  ySet(&yV->firstTimeAALRelease, SDL_True, "firstTimeAALRelease := ", yBoolSort);
  XSYMBOL(388, CALL)
  XCALL(yFrame_buildStatusQueue(), -1, 388)
  XJOIN(389, yl_walk)

  XINPUT(yT_reset_calls)
  XSYMBOL(390, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 390)
  XSYMBOL(391, STOP)
  XSTOP;

  XINPUT(yT_party_killed)
  XSYMBOL(392, TASK)
  ySet(&yV->er, xSignalParams<yPDef_z_Q2971Types_000218_party_killed>(VarP)->Param1,
       "er := ", &ySrtR_z_Q2971Interface_4M_er_ie);
  // Only the PId in the entry becomes NULL; maxer stays as it is. From now on yCCPartyOf gives
  // NULL for this reference, and the walk passes it over if it is still queued.
  XSYMBOL(393, TASK)
  *yAddr_z_Q2971Types_000220_ertopid(&yV->partyDict, yV->er) = xSysD.NullPId;
  xAssigned("partyDict := ", &yV->partyDict, &ySrtR_z_Q2971Types_000220_ertopid);
  XSYMBOL(394, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- The exported procedures, served in every state ------------------------

  XENTRY(yT_otherPartyActive, PCALL_INPUT)
  XSYMBOL(395, TASK)
  yV->yReply = &xRemoteReply<yPDef_pREPLY_z_Q2971Types_014_otherpartyactive>(
                    VarP, ySigR_pREPLY_z_Q2971Types_014_otherpartyactive)
                    ->Head;
  // The reply signal is made before the call, so that the procedure writes its result straight
  // into the reply's Param1. yReply keeps the signal in the instance record while the procedure
  // runs.
  XSYMBOL(396, PCALL_CALL)
  XCALL(
      yFrame_otherPartyActive(
          xSignalParams<yPDef_pCALL_z_Q2971Types_014_otherpartyactive>(VarP)->Param1,
          &reinterpret_cast<yPDef_pREPLY_z_Q2971Types_014_otherpartyactive *>(yV->yReply)->Param1),
      -1, 396)
  XSYMBOL(397, PREPLY_OUTPUT)
  SDL_Output(yV->yReply, nullptr);
  // The reply now belongs to the output, so the pointer is dropped and no later step can use it.
  yV->yReply = nullptr;
  XSYMBOL(398, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // The same scheme as for otherPartyActive, without a parameter from the caller. The state is
  // left unchanged by the query.
  XENTRY(yT_whatLinkState, PCALL_INPUT)
  XSYMBOL(399, TASK)
  yV->yReply = &xRemoteReply<yPDef_pREPLY_z_Q2971Types_013_whatlinkstate>(
                    VarP, ySigR_pREPLY_z_Q2971Types_013_whatlinkstate)
                    ->Head;
  XSYMBOL(400, PCALL_CALL)
  XCALL(yFrame_whatLinkState(
            &reinterpret_cast<yPDef_pREPLY_z_Q2971Types_013_whatlinkstate *>(yV->yReply)->Param1),
        -1, 400)
  XSYMBOL(401, PREPLY_OUTPUT)
  SDL_Output(yV->yReply, nullptr);
  yV->yReply = nullptr;
  XSYMBOL(402, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // The same scheme once more; the caller's parameter is read from the call signal, which is still
  // the current one here.
  XENTRY(yT_whatPartyStateOfLink, PCALL_INPUT)
  XSYMBOL(403, TASK)
  yV->yReply = &xRemoteReply<yPDef_pREPLY_z_Q2971Types_016_whatpartystateoflink>(
                    VarP, ySigR_pREPLY_z_Q2971Types_016_whatpartystateoflink)
                    ->Head;
  XSYMBOL(404, PCALL_CALL)
  XCALL(yFrame_whatPartyStateOfLink(
            xSignalParams<yPDef_pCALL_z_Q2971Types_016_whatpartystateoflink>(VarP)->Param1,
            &reinterpret_cast<yPDef_pREPLY_z_Q2971Types_016_whatpartystateoflink *>(yV->yReply)
                 ->Param1),
        -1, 404)
  XSYMBOL(405, PREPLY_OUTPUT)
  SDL_Output(yV->yReply, nullptr);
  yV->yReply = nullptr;
  XSYMBOL(406, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- The network clearing sequence ------------------------------------------

yl_filter:
  // Decides whether a fault may clear the call at all. In un11 and un12 the clearing is already
  // under way; in un0, un1 and un8 the fault is ignored. With any other call state control runs on
  // into yl_clear.
  XLABEL(407, DECISION)
  XSYMBOL(408, DECISION)
  xDecisionOf(yV->cs, yCSSort);
  if (yReleasing(yV->cs)) {
    XSYMBOL(409, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  if (yV->cs == z_Q2971Interface_490_un0 || yV->cs == z_Q2971Interface_491_un1 ||
      yV->cs == z_Q2971Interface_498_un8) {
    XSYMBOL(410, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
// Needs outgen filled with the content of the RELEASE, the cause above all. Partner is told first,
// and then the part shared with release_req tells the parties and the user.
yl_clear:
  XLABEL(411, TASK)
  XSYMBOL(412, TASK)
  ySet(&yG.endpoint_reference, yNoEndpoint,
       "outgen!endpoint_reference := ", &ySrtR_z_Q2971Interface_4M_er_ie);
  XSYMBOL(413, VALUECALL)
  XCALL(yConvert(yG, &yV->relvar), -1, 413)
  XSYMBOL(414, VALUECALL)
  XCALL(yLocOfOutgen(VarP), -1, 414)
  XSYMBOL(415, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2C_release_ind, yV->relvar);
// Both ways in have filled relvar: yl_clear from outgen, release_req from partner's message. The
// parties, the stored copy and the RELEASE to the user are all made from it.
yl_clear_parties:
  XLABEL(416, CALL)
  XSYMBOL(417, VALUECALL)
  XCALL(yConvert(yV->relvar, &yV->yGen), -1, 417)
  XSYMBOL(418, CALL)
  XCALL(yFrame_sendPartiesReleaseReq(yV->yGen), -1, 418)
  XSYMBOL(419, TASK)
  ySet(&yV->firstTimeRelease, SDL_True, "firstTimeRelease := ", yBoolSort);
  // Keeps the RELEASE for the one repeat that T308 may make. The flag set just before allows that
  // repeat.
  XSYMBOL(420, TASK)
  ySet(&yV->firstTimeRel, yV->relvar, "firstTimeRel := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  // T308 is set only after resetTimers has run, so the newly started timer is not touched by it.
  XSYMBOL(421, CALL)
  XCALL(yFrame_resetTimers(VarP), -1, 421)
  XSYMBOL(422, SET)
  yCCSetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308, yCCT308Seconds);
  XSYMBOL(423, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020A_releasereq, yV->relvar);
  // un12 goes with ReleaseIndication, entered next. yl_filter and the STATUS transition recognise
  // the running clearing by this value and not by the process state.
  XSYMBOL(424, TASK)
  ySet(&yV->cs, z_Q2971Interface_49C_un12, "cs := ", yCSSort);
  XSYMBOL(425, NEXTSTATE)
  XNEXTSTATE(yST(ReleaseIndication));
  YPAD_END
}

#undef yV
#undef yG
#undef yST

// ---------------------------------------------------------------------------
// Variables, formal parameters and the subtree.

namespace {
// Ties a variable's name, as it appears in traces, to its field in the instance record and to its
// sort.
#define yVAR_(Text, Field, Sort) \
  YVARIABLE(yPrsR_z_Q2971Types_00022K_callcontrol_pt, Text, yQCallControl, Field, Sort)
#define yFORMAL_(Text, Field, Sort, Param)                                            \
  YFORMAL(yPrsR_z_Q2971Types_00022K_callcontrol_pt, Text, yQCallControl, Field, Sort, \
          yPDef_z_Q2971Types_00022K_callcontrol_pt, Param)
#define yI_(N) ySrtR_z_Q2971Interface_##N
// The order is that of the parameters Param1 to Param3 of the start signal, and each entry names
// both the field and the parameter it is filled from.
std::array yFormals_CallControl = {yFORMAL_("partner", partner, xSrtR_SDL_PId, Param1),
                                   yFORMAL_("rptype", rptype, yI_(4K_referencepointtype), Param2),
                                   yFORMAL_("trunknr", trunknr, yI_(4I_trunknumber), Param3)};
// Only the variables of this type are listed. outgen and relcvar belong to the message handler
// part, and the body's working fields such as yGen, yStatus and yLoc are left out.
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

// Gathers the subtree in a fixed order: process type, start signal, formal parameters, procedures,
// states, timers, variables.
std::vector<xIdNode> yCallControlNodes() {
  std::vector<xIdNode> L = {&yPrsR_z_Q2971Types_00022K_callcontrol_pt.Id,
                            &ySigR_z_Q2971Types_00022K_callcontrol_pt.Id};
  for (xVarIdStruct &V : yFormals_CallControl) L.push_back(&V.Id);
  for (xIdNode N : yCallControlProcedureNodes()) L.push_back(N);
  // The order of the state table's columns, with the asterisk state put in between ReleaseRequest
  // and NullState.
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

// The node list only points into the vector, so the vector is static and outlives the lambda. It
// is filled once and not changed afterwards, which keeps the pointer valid.
const xNodeList yTree_z_Q2971Types_00022K_callcontrol_pt = [] {
  static const std::vector<xIdNode> Nodes = yCallControlNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
