// Process type PartyControl_PT: its descriptor, states, variables, the
// activity function and the procedures whatLoc, whatPartyState,
// destroySelf, resetTimers and checkUnknownAtParty. The state table is
// the declaration below; the shared endings of the transitions are
// connectors of the body (release the call, restore the state from ES, the
// last party, the acknowledged drop, the STATUS of a statusAndIgnore).
#include "q2931/packages/partycontrol.h"

#include <vector>

#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/remoteprocedures.h"

// Implements what the party processes of a multipoint call have in common: dropping a party,
// reporting its status and releasing the call with its last party. The state tables map a signal
// to a transition number, the activity function runs it, and shared endings are reached by jumps.
// ES mirrors the current state and is what status messages and the restore step read. A transition
// that needs the link state or asks about other parties sends a remote call and resumes at a
// number of its own. Leaving normally goes through destroySelf, which waits for a confirmation.
#define yQ2931SS yBloR_z_Q2931ssTypes_004_q2931ss_bt
#define yPCR yPrsR_z_Q2931ssTypes_0042T_partycontrol_pt

namespace {
using yMsg = z_AppQ2931ss_1V_q2931ssmessage;
using yCR = z_IntQ2931ss_9_checkresulttype;
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yESSort = &ySrtR_z_AppQ2931ss_1G_endpointstate;
xSortIdNode const yCRSort = &ySrtR_z_IntQ2931ss_9_checkresulttype;
xSortIdNode const yCSSort = &ySrtR_z_AppQ2931ss_0Y_callstate;

// The entries: the number of each transition.
enum : int32_t {
  // Transitions and resume points share one number space, so each value must be unique. A resume
  // point takes the number left free between two symbols: in transition 2 the remote call is
  // symbol 34, the reply comes in at 35 and the next decision is symbol 36.
  yE_drop_party_req = 1,
  yE_drop_party = 2,
  yE_drop_party_dpi = 3,
  yE_drop_party_ack = 4,
  yE_t398 = 5,
  yE_add_party_reject_dpi = 6,
  yE_drop_party_ack_req = 7,
  yE_release_req = 8,
  yE_release_req_apr = 9,
  yE_releaseind = 10,
  yE_status_enquiry = 11,
  yE_status = 12,
  yE_unknown = 13,
  yE_kill_party = 14,
  yE_whatpartystate = 15,
  // Where transitions resume after a remote procedure's reply.
  yR_drop_party_active = 35,
  yR_drop_party_link = 40,
  yR_dpi_active = 75,
  yR_dropacked_link = 83,
  yR_drop_ack_active = 101,
  yR_status_ignore_link = 107,
  yR_t398_active = 115,
  yR_apr_dpi_active = 143,
  yR_release_apr_link = 163,
  yR_status_enquiry_link = 175,
  yR_status_active = 184,
  yR_unknown_clear_link = 198,
  yR_unknown_status_link = 203
};
} // namespace

// ---------------------------------------------------------------------------
// States.

#define ySIG(X) ySigR_z_Q2931ssTypes_##X
#define yAPP(X) ySigR_z_AppQ2931ssInterface_##X
// The inputs every state takes.
inline constexpr auto yParty_Every = xItems(
    xInput(ySIG(0040C_releaseind), yE_releaseind),
    xInput(ySIG(0040I_status_enquiryind), yE_status_enquiry),
    xInput(ySIG(0040G_statusind), yE_status), xInput(ySIG(00414_party_alertingextind), yE_unknown),
    xInput(ySIG(00416_add_party_acknowledgeextind), yE_unknown),
    xInput(ySIG(00415_add_partyextind), yE_unknown), xInput(ySIG(0041J_kill_party), yE_kill_party),
    xInput(ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate, yE_whatpartystate));
// The states where the party is being set up or is active.
inline constexpr auto yParty_Live =
    xItems(yParty_Every, xInput(yAPP(13_drop_party_req), yE_drop_party_req),
           xInput(ySIG(00418_drop_partyextind), yE_drop_party),
           xInput(ySIG(00419_drop_party_acknowledgeextind), yE_drop_party_ack),
           xInput(ySIG(00417_add_party_rejectextind), yE_unknown),
           xInput(yAPP(0T_release_req), yE_release_req));

// The same signal can lead to different transitions depending on the state. DROP PARTY runs
// transition 2 while the party is live but 3 once this side has asked for the drop, and
// release_req runs 9 instead of 8 in AddPartyReceived, where the user may still be owed a
// rejection. T398 is accepted in DropPartyInitiated only, the state entered when it is set.
YSTATE(z_Q2931ssTypes_0042T_partycontrol_pt, AddPartyInitiated, yParty_Live)
YSTATE(z_Q2931ssTypes_0042T_partycontrol_pt, PartyAlertingReceived, yParty_Live)
YSTATE(z_Q2931ssTypes_0042T_partycontrol_pt, PartyAlertingDelivered, yParty_Live)
YSTATE(z_Q2931ssTypes_0042T_partycontrol_pt, ActiveState, yParty_Live)
YSTATE(z_Q2931ssTypes_0042T_partycontrol_pt, AddPartyReceived, yParty_Every,
       xInput(ySIG(00418_drop_partyextind), yE_drop_party),
       xInput(ySIG(00419_drop_party_acknowledgeextind), yE_drop_party_ack),
       xInput(ySIG(00417_add_party_rejectextind), yE_unknown),
       xInput(yAPP(0T_release_req), yE_release_req_apr))
YSTATE(z_Q2931ssTypes_0042T_partycontrol_pt, DropPartyInitiated, yParty_Every,
       xInput(ySIG(00418_drop_partyextind), yE_drop_party_dpi),
       xInput(ySIG(00419_drop_party_acknowledgeextind), yE_drop_party_ack),
       xInput(ySigR_z_Q2931ssTypes_0042T_t398, yE_t398),
       xInput(ySIG(00417_add_party_rejectextind), yE_add_party_reject_dpi),
       xInput(yAPP(0T_release_req), yE_release_req))
YSTATE(z_Q2931ssTypes_0042T_partycontrol_pt, DropPartyReceived, yParty_Every,
       xInput(ySIG(00417_add_party_rejectextind), yE_unknown),
       xInput(yAPP(14_drop_party_acknowledge_req), yE_drop_party_ack_req),
       xInput(yAPP(0T_release_req), yE_release_req))
YSTATE(z_Q2931ssTypes_0042T_partycontrol_pt, NullState, yParty_Every,
       xInput(ySIG(00417_add_party_rejectextind), yE_unknown),
       xInput(yAPP(0T_release_req), yE_release_req))
YSTATE_ASTERISK(z_Q2931ssTypes_0042T_partycontrol_pt)

// ---------------------------------------------------------------------------
// The process type, its timer, its start-up signal and its procedures.

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0042T0F_whatloc, yPrdR_z_Q2931ssTypes_0042T0I_resettimers;
// The two procedures a subtype may redefine, ended by a null pointer. Calls to them must look the
// procedure up through the process, as the frame functions below do.
static xPrdIdNode yVirtuals_PartyControl[] = {&yPrdR_z_Q2931ssTypes_0042T0F_whatloc,
                                              &yPrdR_z_Q2931ssTypes_0042T0I_resettimers, nullptr};
// The order of the states is their numbering and is repeated by the subtypes, so a new state has
// to be placed consistently in all of them.
YPROCESS(z_Q2931ssTypes_0042T_partycontrol_pt, "PartyControl_PT", yQ2931SS, yPartyControl,
         yPAD_z_Q2931ssTypes_0042T_partycontrol_pt,
         YSTATES(yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_AddPartyInitiated,
                 yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_PartyAlertingReceived,
                 yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_PartyAlertingDelivered,
                 yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_ActiveState,
                 yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_AddPartyReceived,
                 yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_DropPartyInitiated,
                 yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_DropPartyReceived,
                 yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_NullState),
         {.Super = &yPrsR_z_Q2931ssTypes_0042R_msghandler_pt,
          .Virtuals = yVirtuals_PartyControl,
          .IsType = true})
YSTARTUP(z_Q2931ssTypes_0042T_partycontrol_pt_startup, "-", yQ2931SS,
         yPDef_z_Q2931ssTypes_PartyStartUp)
YSIGNAL(z_Q2931ssTypes_0042T_t398, xTimerEC, "T398", yPCR, xTimerRecord<>)

namespace {
using yLocFrame = yVDef_z_Q2931ssTypes_0042T0F_whatloc;
using yStateFrame = yVDef_z_Q2931ssTypes_0042T0G_whatpartystate;
using yDestroyFrame = yVDef_z_Q2931ssTypes_0042T0H_destroyself;
using yResetFrame = yVDef_z_Q2931ssTypes_0042T0I_resettimers;
using yUnknownFrame = yVDef_z_Q2931ssTypes_0042T0M_checkunknownatparty;
YPRD_FUNCTION(yPRD_whatLoc);
YPRD_FUNCTION(yPRD_whatPartyState);
YPRD_FUNCTION(yPRD_destroySelf);
YPRD_FUNCTION(yPRD_resetTimers);
YPRD_FUNCTION(yPRD_checkUnknownAtParty);
// Numbers of destroySelf's own inputs, independent of the process's. They fill the gaps in its
// symbols: 1 and 2 send the request and wait, 3 is the confirmation, 5 the remote call.
enum : int32_t { yDS_cnf = 3, yDS_call = 5 };
} // namespace

YPROCEDURE(z_Q2931ssTypes_0042T0F_whatloc, "whatLoc", yPCR, yLocFrame, yPRD_whatLoc, {})
YPROCEDURE(z_Q2931ssTypes_0042T0G_whatpartystate, "whatPartyState", yPCR, yStateFrame,
           yPRD_whatPartyState, {})
YUNIT_IN(z_Q2931ssTypes_0042T0H_destroyself, z_Q2931ssTypes_0042T_partycontrol_pt)
enum { z_Q2931ssTypes_0042T0H_destroyself_AwaitDeleteCnf = 1 };
// The remote call is accepted beside the confirmation because the call control may ask for the
// party's state during this wait. Without that input the question would go unanswered here.
YSTATE(z_Q2931ssTypes_0042T0H_destroyself, AwaitDeleteCnf,
       xInput(ySIG(0041I_delete_pc_cnf), yDS_cnf),
       xInput(ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate, yDS_call))
YPROCEDURE_STATES(z_Q2931ssTypes_0042T0H_destroyself, "destroySelf", yPCR, yDestroyFrame,
                  yPRD_destroySelf,
                  YSTATES(yStaR_z_Q2931ssTypes_0042T0H_destroyself_AwaitDeleteCnf), {})
YPROCEDURE(z_Q2931ssTypes_0042T0I_resettimers, "resetTimers", yPCR, yResetFrame, yPRD_resetTimers,
           {})
YPROCEDURE(z_Q2931ssTypes_0042T0M_checkunknownatparty, "checkUnknownAtParty", yPCR, yUnknownFrame,
           yPRD_checkUnknownAtParty, {})

// ---------------------------------------------------------------------------
// Frames for a call.

xPrdNode yPartyFrame_whatLoc(xPrsNode VarP, z_AppQ2931ss_1W_location *Loc) {
  // The lookup starts from the process's actual type, so an OutgoingPartyControl_PT gets its own
  // whatLoc although the base's is named. The procedure writes through Loc while it runs, so the
  // target has to outlive the call; the transitions pass the process variable loc.
  auto *F = xGetVirtualPrdOf<yLocFrame>(VarP, &yPrdR_z_Q2931ssTypes_0042T0F_whatloc);
  F->loc = Loc;
  return &F->Head;
}
// Looked up through the process as well, because resetTimers is virtual.
xPrdNode yPartyFrame_resetTimers(xPrsNode VarP) {
  return &xGetVirtualPrdOf<yResetFrame>(VarP, &yPrdR_z_Q2931ssTypes_0042T0I_resettimers)->Head;
}
// Not virtual, hence the direct lookup without the process. It takes no parameter, since the
// procedure reads what it needs from the process that calls it.
xPrdNode yPartyFrame_destroySelf() {
  return &xGetPrdOf<yDestroyFrame>(&yPrdR_z_Q2931ssTypes_0042T0H_destroyself)->Head;
}
// The caller's variable is filled in only when the procedure returns, so the pointer has to stay
// valid until then.
xPrdNode yPartyFrame_whatPartyState(z_AppQ2931ss_1G_endpointstate *Result) {
  auto *F = xGetPrdOf<yStateFrame>(&yPrdR_z_Q2931ssTypes_0042T0G_whatpartystate);
  F->Result = Result;
  return &F->Head;
}
xPrdNode yPartyFrame_checkUnknownAtParty(z_IntQ2931ss_9_checkresulttype *Res) {
  auto *F = xGetPrdOf<yUnknownFrame>(&yPrdR_z_Q2931ssTypes_0042T0M_checkunknownatparty);
  F->res = Res;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// Statements the party controls share.

void yPartyOutputMsg(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To, const yMsg &Msg) {
  // For messages that go out without a location. The receiver is a parameter because the same
  // statement serves the user's side, through coord, and the call control, through cc.
  auto *S = xGetSignalOf<xSignalRecord<yMsg>>(&Sig, To, VarP->Self);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, Msg, 0);
  xOutput(S);
}

// Always goes to partner and always carries V->loc as first parameter. whatLoc therefore has to
// have run earlier in the transition, or the indication shows the location of a previous one.
void yPartyOutputInd(xPrsNode VarP, xSignalIdStruct &Sig, const yMsg &Msg) {
  yPartyControl *V = xVarsOf<yPartyControl>(VarP);
  auto *S =
      xGetSignalOf<xSignalRecord<z_AppQ2931ss_1W_location, yMsg>>(&Sig, V->partner, VarP->Self);
  S->Param1 = V->loc;
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, Msg, 0);
  xOutput(S);
}

// Only sends the question. The caller has to follow it with a wait for the whatlinkstate reply and
// a resume number, and may read the answer only after that.
void yPartyCallLinkState(xPrsNode VarP) {
  yPartyControl *V = xVarsOf<yPartyControl>(VarP);
  xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2931ssTypes_0T_whatlinkstate>(
      VarP, V->cc, ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate));
}

// The party's own endpoint reference goes along, so the call control knows who is asking. As with
// the link state, the caller has to wait for the reply itself.
void yPartyCallOtherParty(xPrsNode VarP) {
  yPartyControl *V = xVarsOf<yPartyControl>(VarP);
  auto *S = xRemoteCallTo<yPDef_pCALL_z_Q2931ssTypes_0U_otherpartyactive>(
      VarP, V->cc, ySigR_pCALL_z_Q2931ssTypes_0U_otherpartyactive);
  S->Param1 = V->caller;
  xOutput(S);
}

// Seconds are whole seconds, since the second part of the duration is fixed at 0. Transition 1
// passes 4 for T398.
void yPartySetTimer(xPrsNode VarP, xSignalIdStruct &Timer, int32_t Seconds) {
  xSetTimer(xTimerOf<xTimerRecord<>>(VarP, Timer), SDL_Duration_Lit(Seconds, 0));
}
void yPartyResetTimer(xPrsNode VarP, xSignalIdStruct &Timer) {
  xResetTimer(xTimerOf<xTimerRecord<>>(VarP, Timer));
}

namespace {
// The state each endpoint state names, by the endpoint state's position.
constexpr int yStateOfES[] = {z_Q2931ssTypes_0042T_partycontrol_pt_NullState,
                              z_Q2931ssTypes_0042T_partycontrol_pt_AddPartyInitiated,
                              z_Q2931ssTypes_0042T_partycontrol_pt_PartyAlertingDelivered,
                              z_Q2931ssTypes_0042T_partycontrol_pt_AddPartyReceived,
                              z_Q2931ssTypes_0042T_partycontrol_pt_PartyAlertingReceived,
                              z_Q2931ssTypes_0042T_partycontrol_pt_ActiveState,
                              z_Q2931ssTypes_0042T_partycontrol_pt_DropPartyInitiated,
                              z_Q2931ssTypes_0042T_partycontrol_pt_DropPartyReceived};
} // namespace

// The table is needed because endpoint states and process states are ordered differently: value 2
// is PartyAlertingDelivered and 4 is PartyAlertingReceived, while the state list has them the
// other way round. Value 5 gives ActiveState.
int yPartyStateOf(z_AppQ2931ss_1G_endpointstate ES) {
  xDecisionOf(ES, yESSort);
  // The valid positions are 0 to 7. A value such as -1 or 8 would read outside the table and is
  // taken as NullState instead.
  if (ES < 0 || ES >= static_cast<SDL_Integer>(std::size(yStateOfES)))
    return z_Q2931ssTypes_0042T_partycontrol_pt_NullState;
  return yStateOfES[ES];
}

// Assigns only the variable. The transition has to enter the matching state itself, because
// yl_restore later turns ES back into a state.
void yPartyAssignES(xPrsNode VarP, z_AppQ2931ss_1G_endpointstate ES) {
  yPartyControl *V = xVarsOf<yPartyControl>(VarP);
  V->ES = ES;
  xAssigned("ES := ", &V->ES, yESSort);
}

void yPartyAssignMsg(const char *Text, yMsg *Target, const yMsg &Source) {
  yAss_z_AppQ2931ss_1V_q2931ssmessage(Target, Source, 0);
  xAssigned(Text, Target, yMsgSort);
}

// Takes over the three parts of an extended indication: the error information, the message and the
// call control's verdict. It has to come first in a transition, since after a remote call the
// current signal is the reply and the indication can no longer be read.
void yPartyTakeExtIndication(xPrsNode VarP) {
  yPartyControl *V = xVarsOf<yPartyControl>(VarP);
  auto *S = xSignalParams<yPDef_z_Q2931ssTypes_ExtInd>(VarP);
  yAss_z_IntQ2931ss_6_msgerror(&V->Super.msge, S->Param1, 0);
  xAssigned("msge := ", &V->Super.msge, &ySrtR_z_IntQ2931ss_6_msgerror);
  yPartyAssignMsg("msg := ", &V->Super.msg, S->Param2);
  V->preres = S->Param3;
  xAssigned("preres := ", &V->preres, &ySrtR_z_IntQ2931ss_A_checkresulttypestatus);
}

// For requests, which carry just a message. msg is overwritten, so anything of the previous
// message that is still needed has to be saved beforehand, as transition 1 does with dropmsg.
void yPartyTakeRequest(xPrsNode VarP) {
  yPartyControl *V = xVarsOf<yPartyControl>(VarP);
  yPartyAssignMsg("msg := ", &V->Super.msg, xSignalParams<xSignalRecord<yMsg>>(VarP)->Param1);
}

// ---------------------------------------------------------------------------
// The activity function.

namespace {
constexpr yCR yOk = z_IntQ2931ss_90_ok, yClearCall = z_IntQ2931ss_91_clearcall,
              yStatusAndIgnore = z_IntQ2931ss_92_statusandignore,
              yCauseSplitAndOk = z_IntQ2931ss_93_causesplitandok, yIgnore = z_IntQ2931ss_94_ignore,
              yStatusAndOk = z_IntQ2931ss_97_statusandok;
// Derived from discardie, the highest verdict the tables cover. A verdict added behind it would
// fall outside the tables and be answered with yGoOther.
constexpr int yCRCount = z_IntQ2931ss_98_discardie + 1;

// The answers of the decisions on a forwarded verdict (preres!res), by the
// verdict's position: where each transition goes on.
enum : int8_t { yGoSplit, yGoOk, yGoStatusOk, yGoStatusIgnore, yGoIgnore, yGoClear, yGoOther };
// The array starts out zeroed, and 0 is yGoSplit, so the first loop is needed to turn unlisted
// verdicts into yGoOther. The listed pairs then overwrite their positions. As the tables are
// constexpr, a pair outside the range does not compile.
constexpr std::array<int8_t, yCRCount> yAnswers(std::initializer_list<std::pair<yCR, int8_t>> L) {
  std::array<int8_t, yCRCount> A{};
  for (int8_t &X : A) X = yGoOther;
  for (const auto &P : L) A[P.first] = P.second;
  return A;
}
// DROP PARTY (transitions 2 and 3).
constexpr auto yDropAnswers =
    yAnswers({{yCauseSplitAndOk, yGoSplit}, {yOk, yGoOk}, {yStatusAndOk, yGoStatusOk}});
// DROP PARTY ACKNOWLEDGE (transition 4).
constexpr auto yDropAckAnswers = yAnswers({{yCauseSplitAndOk, yGoSplit},
                                           {yOk, yGoOk},
                                           {yStatusAndOk, yGoStatusOk},
                                           {yStatusAndIgnore, yGoStatusIgnore}});
// ADD PARTY REJECT while the party's DROP PARTY is outstanding (transition 6).
constexpr auto yRejectAnswers = yAnswers({{yCauseSplitAndOk, yGoSplit},
                                          {yOk, yGoOk},
                                          {yStatusAndOk, yGoStatusOk},
                                          {yStatusAndIgnore, yGoStatusIgnore},
                                          {yIgnore, yGoIgnore},
                                          {yClearCall, yGoClear}});
// checkUnknownAtParty's verdict (transition 13).
constexpr auto yUnknownAnswers =
    yAnswers({{yClearCall, yGoClear}, {yStatusAndIgnore, yGoStatusIgnore}, {yIgnore, yGoIgnore}});

// Translates a verdict into the branch to take. With yDropAnswers, ok gives yGoOk, while clearCall
// is not listed there and gives yGoOther, which leaves the party where it is. Values outside the
// table are treated the same way.
int yVerdict(yCR Res, const std::array<int8_t, yCRCount> &Table) {
  xDecisionOf(Res, yCRSort);
  if (Res < 0 || Res >= yCRCount) return yGoOther;
  return Table[Res];
}

// True while a release is already under way in either direction. Transition 13 asks this to avoid
// releasing the call a second time.
SDL_Boolean yIsClearing(z_AppQ2931ss_0Y_callstate CS) {
  return CS == z_AppQ2931ss_0YA_releaserequest || CS == z_AppQ2931ss_0YB_releaseindication
             ? SDL_True
             : SDL_False;
}

} // namespace

// The STATUS to send gets the party's endpoint reference and the endpoint
// state E.
void yStatusParty(yPartyControl *V, z_AppQ2931ss_1G_endpointstate E) {
  // Completes a STATUS that createStatus has built before, so it must come after that call. Each
  // value is set together with its present flag, since the flag is what marks the element as part
  // of the message.
  yMsg &S = V->Super.outmsgStatus;
  S.ies.endpointReference = V->caller;
  S.ies.endpointReferencePresent = SDL_True;
  S.ies.endpointState = E;
  S.ies.endpointStatePresent = SDL_True;
  xAssigned("outmsgStatus... := ", &S, yMsgSort);
}
// Replaces the call state in a STATUS already built. The callers that use it have created the
// message with the null state, because the real state is known only after the link state reply.
void yStatusCallState(yPartyControl *V, z_AppQ2931ss_0Y_callstate CS) {
  yMsg &S = V->Super.outmsgStatus;
  S.ies.callState = CS;
  S.ies.callStatePresent = SDL_True;
  xAssigned("outmsgStatus... := ", &S, yMsgSort);
}
namespace {
// Clears the request for a STATUS once its content is complete, so that a later ending does not
// send it again.
void ySendStatusDone(yPartyControl *V) {
  V->sendStatus = SDL_False;
  xAssigned("sendStatus := ", &V->sendStatus, &xSrtR_SDL_Boolean);
}
// (a) of transitions 2 and 4: a second cause value comes with the verdict.
void yTakeSecondCause(yPartyControl *V) {
  // The flag and the value are recorded together and outlive the transition: a cause stored when
  // DROP PARTY came in is still used in transition 7 or when the call is released.
  V->Super.secondCauseSet = SDL_True;
  xAssigned("secondCauseSet := ", &V->Super.secondCauseSet, &xSrtR_SDL_Boolean);
  V->Super.secondCause = V->preres.cv2;
  xAssigned("secondCause := ", &V->Super.secondCause, &ySrtR_z_AppQ2931ss_2J_causevalue);
}
} // namespace

// The first cause of M takes the value CV; the list is marked present.
void ySetFirstCause(const char *Text, yMsg &M, z_AppQ2931ss_2J_causevalue CV) {
  // Replaces the value of the first cause and leaves the causes behind it alone. Positions in the
  // list count from 1.
  M.ies.causesPresent = SDL_True;
  yAddr_z_AppQ2931ss_1B_causes(&M.ies.causes, 1)->causeValue = CV;
  xAssigned(Text, &M, yMsgSort);
}
namespace {
// The causes of M := its old contents followed by C, marked present.
void yAppendCause(yMsg &M, const z_AppQ2931ss_1A_cause &C) {
  // The cause is wrapped into a list of one element because appending works on two lists. With a
  // first cause of 31 in M, appending 102 gives 31, 102.
  z_AppQ2931ss_1B_causes One = yMkString_z_AppQ2931ss_1B_causes(C);
  yAppend_z_AppQ2931ss_1B_causes(&M.ies.causes, One);
  M.ies.causesPresent = SDL_True;
  xAssigned("outmsgClear... := ", &M, yMsgSort);
}
// Shared by transition 15 and by destroySelf, so the question gets an answer both in a normal
// state and during the wait for the removal.
void yReplyOut(xPrsNode VarP, z_AppQ2931ss_1G_endpointstate ES) {
  auto *R = xRemoteReply<yPDef_pREPLY_z_Q2931ssTypes_0V_whatpartystate>(
      VarP, ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate);
  R->Param1 = ES;
  xOutput(R);
}
} // namespace

#define yV yVarP
#define yH yVarP->Super
#define yCR_(X) yV->preres.X

// Each block from an input to a next state or stop is one transition. Blocks also resume after
// replies, so partyActive, linkState and yGo are process variables: they have to survive the
// function being left in between.
YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0042T_partycontrol_pt) {
  YPAD_BEGIN(yPartyControl)
  yPAD_z_Q2931ssTypes_0042R_msghandler_pt(VarP);
  // The start transition runs the super type's part first and then gives this type's variables
  // their defaults, before any message can come in. sendStatus must be false here, since the
  // endings test it without setting it.
  XSYMBOL(16, TASK)
  yDef_z_AppQ2931ss_01_callreference(&yV->callcr);
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yV->dropmsg);
  yV->sendStatus = SDL_False;
  yV->relsender = xSysD.NullPId;
  yDef_z_IntQ2931ss_A_checkresulttypestatus(&yV->preres);
  yV->tmpcs = z_AppQ2931ss_0Y0_nullstate;
  XSYMBOL(17, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G0_nullpartystate);
  XSYMBOL(18, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042T_partycontrol_pt_NullState);

  // 1. drop_party_req: the application drops the party.
  XINPUT(yE_drop_party_req)
  XSYMBOL(19, TASK)
  yPartyTakeRequest(VarP);
  // Keeps the request apart from msg, which indications arriving during the wait overwrite. If
  // T398 expires, transition 5 builds the acknowledgement or the RELEASE from this copy's
  // references and causes.
  yPartyAssignMsg("dropmsg := ", &yV->dropmsg, yH.msg);
  // Timers of a subtype are stopped first through the virtual procedure. Only then is T398 set, so
  // that it is running when the drop goes out.
  XSYMBOL(20, CALL)
  XCALL(yPartyFrame_resetTimers(VarP), -1, 20)
  XSYMBOL(21, SET)
  yPartySetTimer(VarP, ySigR_z_Q2931ssTypes_0042T_t398, 4);
  XSYMBOL(22, OUTPUT)
  yPartyOutputMsg(VarP, ySIG(00410_drop_partyreq), yV->coord, yH.msg);
  XSYMBOL(23, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G6_droppartyinitiated);
  XSYMBOL(24, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042T_partycontrol_pt_DropPartyInitiated);

  // 2. DROP_PARTYEXTind: the user drops the party.
  XINPUT(yE_drop_party)
  XSYMBOL(25, TASK)
  yPartyTakeExtIndication(VarP);
  // Four ways on: causeSplitAndOk rebuilds the message, ok uses it as it came, statusAndOk uses it
  // too but owes the user a STATUS, and any other verdict keeps the state.
  XSYMBOL(26, DECISION)
  yV->yGo = yVerdict(yCR_(res), yDropAnswers);
  if (yV->yGo == yGoSplit) {
    // msg is replaced by a DROP PARTY with its own references and just the first cause value. The
    // second value of the verdict is recorded below for the answer to the user.
    XSYMBOL(27, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, yH.msg.callReference,
                              xOptional(yCR_(cv1), yCR_(cv1Present), "cv1"),
                              yH.msg.ies.endpointReference, &yH.msg),
          -1, 27)
    goto yl_a2;
  }
  if (yV->yGo == yGoOk) {
    goto yl_a2;
  }
  if (yV->yGo == yGoStatusOk) {
    // The STATUS is built now but only marked for sending. Which states it has to report depends
    // on whether other parties remain, and that is known only after the remote call.
    XSYMBOL(28, TASK)
    yV->sendStatus = SDL_True;
    xAssigned("sendStatus := ", &yV->sendStatus, &xSrtR_SDL_Boolean);
    XSYMBOL(29, CALL)
    XCALL(yCall_createStatus(yH.msg.callReference, z_AppQ2931ss_0Y0_nullstate,
                             xOptional(yCR_(cv1), yCR_(cv1Present), "cv1"), &yH.outmsgStatus),
          -1, 29)
    goto yl_b2;
  }
  XSYMBOL(30, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_a2:
  // Reached with ok and with a split. The statusAndOk branch jumps past it, so a second cause
  // value in such a verdict is not recorded.
  XSYMBOL(31, DECISION)
  if (xDecision(yCR_(cv2Present))) {
    XSYMBOL(32, TASK)
    yTakeSecondCause(yV);
  }
yl_b2:
  XSYMBOL(33, CALL)
  XCALL(yPartyFrame_resetTimers(VarP), -1, 33)
  XSYMBOL(34, RPC)
  yPartyCallOtherParty(VarP);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yR_drop_party_active)
  yV->partyActive = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(VarP)->Param1;
  // Without another active party there is no call left to keep, and the drop turns into a release
  // of the whole call.
  XSYMBOL(36, DECISION)
  if (!xDecision(yV->partyActive)) {
    XJOIN(47, yl_lastparty)
  }
  // Here the call goes on, so the STATUS gives the call state as the call control reports it and
  // the party as DropPartyReceived, the state it is about to enter. It goes out before the access
  // point is told of the drop.
  XSYMBOL(37, DECISION)
  if (xDecision(yV->sendStatus)) {
    XSYMBOL(38, TASK)
    yStatusParty(yV, z_AppQ2931ss_1G7_droppartyreceived);
    XSYMBOL(39, RPC)
    yPartyCallLinkState(VarP);
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yR_drop_party_link)
    XSYMBOL(41, TASK)
    yStatusCallState(yV, xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1);
    ySendStatusDone(yV);
    XSYMBOL(42, OUTPUT)
    yPartyOutputMsg(VarP, ySIG(0040F_statusreq), yV->coord, yH.outmsgStatus);
  }
  XSYMBOL(43, CALL)
  XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 43)
  XSYMBOL(44, OUTPUT)
  yPartyOutputInd(VarP, yAPP(1Q_drop_party_ind), yH.msg);
  // The party stays until the access point acknowledges; transition 7 then answers the user and
  // ends it.
  XSYMBOL(45, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G7_droppartyreceived);
  XSYMBOL(46, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042T_partycontrol_pt_DropPartyReceived);

  // The last party of the call was dropped: the pending STATUS, then the
  // RELEASE with the second cause or 31.
yl_lastparty:
  // Transitions 2, 3 and 4 end here. The STATUS needs no remote call for the link state, because
  // the call is about to be released: it reports the null party state and the release indication
  // state directly.
  XLABEL(48, DECISION)
  XSYMBOL(49, DECISION)
  if (xDecision(yV->sendStatus)) {
    XSYMBOL(50, TASK)
    yStatusParty(yV, z_AppQ2931ss_1G0_nullpartystate);
    yStatusCallState(yV, z_AppQ2931ss_0YB_releaseindication);
    ySendStatusDone(yV);
    XSYMBOL(51, OUTPUT)
    yPartyOutputMsg(VarP, ySIG(0040F_statusreq), yV->coord, yH.outmsgStatus);
  }
  // With a recorded second cause of 97 the RELEASE is built with 97, without one with 31. The step
  // after it derives the RELEASE COMPLETE's cause from that same message.
  XSYMBOL(52, DECISION)
  if (xDecision(yH.secondCauseSet)) {
    XSYMBOL(53, CALL)
    XCALL(yCall_createRelease(yV->callcr, yH.secondCause, &yH.outmsgClear), -1, 53)
  } else {
    XSYMBOL(54, CALL)
    XCALL(yCall_createRelease(yV->callcr, 31, &yH.outmsgClear), -1, 54)
  }
  XJOIN(55, yl_release)

  // Release the call: the party leaves the call control's table, the
  // access point gets a RELEASE COMPLETE with the RELEASE's first cause,
  // the call control the RELEASE (with the second cause when one was
  // recorded).
yl_release:
  // Works from the message in outmsgClear. The party first leaves the call, then the access point
  // hears of the end and finally the call control gets the RELEASE. Jumping here ends the process,
  // so nothing behind the join is reached.
  XLABEL(56, CALL)
  XSYMBOL(57, CALL)
  XCALL(yPartyFrame_destroySelf(), -1, 57)
  XSYMBOL(58, CALL)
  XCALL(
      yCall_createReleaseComplete(yV->callcr, yFirstCauseValue(yH.outmsgClear), &yH.outmsgDropAck),
      -1, 58)
  XSYMBOL(59, CALL)
  XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 59)
  XSYMBOL(60, OUTPUT)
  yPartyOutputInd(VarP, yAPP(1H_release_complete_ind), yH.outmsgDropAck);
  // Changes the RELEASE only after the RELEASE COMPLETE was built and sent. For causes 31, 102 in
  // outmsgClear and a second cause of 97, the access point has seen 31 and the call control
  // receives 97, 102.
  XSYMBOL(61, DECISION)
  if (xDecision(yH.secondCauseSet)) {
    XSYMBOL(62, TASK)
    ySetFirstCause("outmsgClear... := ", yH.outmsgClear, yH.secondCause);
  }
  XSYMBOL(63, OUTPUT)
  yPartyOutputMsg(VarP, yAPP(0T_release_req), yV->cc, yH.outmsgClear);
  XSYMBOL(64, STOP)
  XSTOP;

  // 3. DROP_PARTYEXTind in DropPartyInitiated: both sides drop the party.
  XINPUT(yE_drop_party_dpi)
  XSYMBOL(65, TASK)
  yPartyTakeExtIndication(VarP);
  // The same choice as in transition 2. The difference lies after the remote call: this side
  // wanted the drop as well, so the user's DROP PARTY counts as the answer and no drop_party_ind
  // is sent.
  XSYMBOL(66, DECISION)
  yV->yGo = yVerdict(yCR_(res), yDropAnswers);
  if (yV->yGo == yGoSplit) {
    XSYMBOL(67, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, yH.msg.callReference,
                              xOptional(yCR_(cv1), yCR_(cv1Present), "cv1"),
                              yH.msg.ies.endpointReference, &yH.msg),
          -1, 67)
    goto yl_a3;
  }
  if (yV->yGo == yGoOk) {
    goto yl_a3;
  }
  if (yV->yGo == yGoStatusOk) {
    XSYMBOL(68, TASK)
    yV->sendStatus = SDL_True;
    xAssigned("sendStatus := ", &yV->sendStatus, &xSrtR_SDL_Boolean);
    XSYMBOL(69, CALL)
    XCALL(yCall_createStatus(yH.msg.callReference, z_AppQ2931ss_0Y0_nullstate,
                             xOptional(yCR_(cv1), yCR_(cv1Present), "cv1"), &yH.outmsgStatus),
          -1, 69)
    goto yl_b3;
  }
  XSYMBOL(70, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_a3:
  XSYMBOL(71, DECISION)
  if (xDecision(yCR_(cv2Present))) {
    XSYMBOL(72, TASK)
    yTakeSecondCause(yV);
  }
yl_b3:
  // Stopped before the remote call, so that T398 cannot expire while the reply is awaited and
  // start a second ending for the same drop.
  XSYMBOL(73, RESET)
  yPartyResetTimer(VarP, ySigR_z_Q2931ssTypes_0042T_t398);
  XSYMBOL(74, RPC)
  yPartyCallOtherParty(VarP);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yR_dpi_active)
  yV->partyActive = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(VarP)->Param1;
  XSYMBOL(76, DECISION)
  if (xDecision(yV->partyActive)) {
    XJOIN(77, yl_dropacked)
  }
  XJOIN(78, yl_lastparty)

  // The drop is acknowledged while other parties remain: the pending
  // STATUS, drop_party_acknowledge_ind, out of the call.
yl_dropacked:
  // The party is gone but the call is not, so the STATUS combines the null party state with the
  // call state asked from the call control. Transitions 3, 4 and 6 come here.
  XLABEL(79, DECISION)
  XSYMBOL(80, DECISION)
  if (xDecision(yV->sendStatus)) {
    XSYMBOL(81, TASK)
    yStatusParty(yV, z_AppQ2931ss_1G0_nullpartystate);
    XSYMBOL(82, RPC)
    yPartyCallLinkState(VarP);
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yR_dropacked_link)
    XSYMBOL(84, TASK)
    yStatusCallState(yV, xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1);
    ySendStatusDone(yV);
    XSYMBOL(85, OUTPUT)
    yPartyOutputMsg(VarP, ySIG(0040F_statusreq), yV->coord, yH.outmsgStatus);
  }
  // msg is whichever message completed the drop: a DROP PARTY, its acknowledgement or an ADD PARTY
  // REJECT. The access point gets it as the acknowledgement in each case.
  XSYMBOL(86, CALL)
  XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 86)
  XSYMBOL(87, OUTPUT)
  yPartyOutputInd(VarP, yAPP(1R_drop_party_acknowledge_ind), yH.msg);
  XSYMBOL(88, CALL)
  XCALL(yPartyFrame_destroySelf(), -1, 88)
  XSYMBOL(89, STOP)
  XSTOP;

  // 4. DROP_PARTY_ACKNOWLEDGEEXTind.
  XINPUT(yE_drop_party_ack)
  XSYMBOL(90, TASK)
  yPartyTakeExtIndication(VarP);
  // Accepted in the live states too, not just as the answer to a DROP PARTY. In addition to
  // transition 2's answers, statusAndIgnore leads to a STATUS after which the party carries on in
  // the state ES names.
  XSYMBOL(91, DECISION)
  yV->yGo = yVerdict(yCR_(res), yDropAckAnswers);
  if (yV->yGo == yGoSplit) {
    XSYMBOL(92, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge,
                              yH.msg.callReference, xOptional(yCR_(cv1), yCR_(cv1Present), "cv1"),
                              yH.msg.ies.endpointReference, &yH.msg),
          -1, 92)
    goto yl_a4;
  }
  if (yV->yGo == yGoOk) {
    goto yl_a4;
  }
  if (yV->yGo == yGoStatusOk) {
    XSYMBOL(93, TASK)
    yV->sendStatus = SDL_True;
    xAssigned("sendStatus := ", &yV->sendStatus, &xSrtR_SDL_Boolean);
    XSYMBOL(94, CALL)
    XCALL(yCall_createStatus(yH.msg.callReference, z_AppQ2931ss_0Y0_nullstate,
                             xOptional(yCR_(cv1), yCR_(cv1Present), "cv1"), &yH.outmsgStatus),
          -1, 94)
    goto yl_b4;
  }
  if (yV->yGo == yGoStatusIgnore) {
    XJOIN(95, yl_statusignore)
  }
  XSYMBOL(96, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_a4:
  XSYMBOL(97, DECISION)
  if (xDecision(yCR_(cv2Present))) {
    XSYMBOL(98, TASK)
    yTakeSecondCause(yV);
  }
yl_b4:
  XSYMBOL(99, CALL)
  XCALL(yPartyFrame_resetTimers(VarP), -1, 99)
  XSYMBOL(100, RPC)
  yPartyCallOtherParty(VarP);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yR_drop_ack_active)
  yV->partyActive = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(VarP)->Param1;
  // With other parties left the drop is simply complete; otherwise the call is released along with
  // its last party.
  XSYMBOL(102, DECISION)
  if (xDecision(yV->partyActive)) {
    XJOIN(103, yl_dropacked)
  }
  XJOIN(104, yl_lastparty)

  // A statusAndIgnore verdict: the STATUS with the call's state, the party's
  // endpoint reference and ES.
yl_statusignore:
  // The message is refused, so the party's own situation does not change: the STATUS reports ES as
  // it stands and the ending then restores the state from it.
  XLABEL(105, RPC)
  XSYMBOL(106, RPC)
  yPartyCallLinkState(VarP);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yR_status_ignore_link)
  XSYMBOL(108, TASK)
  yStatusCallState(yV, xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1);
  yStatusParty(yV, yV->ES);
  XSYMBOL(109, OUTPUT)
  yPartyOutputMsg(VarP, ySIG(0040F_statusreq), yV->coord, yH.outmsgStatus);
  XJOIN(110, yl_restore)

  // Restore the state from ES.
yl_restore:
  // ES 6, for example, leads back to DropPartyInitiated. yGo holds a process state here, not one
  // of the yGo answers.
  XLABEL(111, DECISION)
  XSYMBOL(112, DECISION)
  yV->yGo = yPartyStateOf(yV->ES);
  XSYMBOL(113, NEXTSTATE)
  XNEXTSTATE(yV->yGo);

  // 5. T398 in DropPartyInitiated: the user has not acknowledged.
  XINPUT(yE_t398)
  XSYMBOL(114, RPC)
  yPartyCallOtherParty(VarP);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yR_t398_active)
  yV->partyActive = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(VarP)->Param1;
  // While other parties remain, the missing acknowledgement is made up locally and the party
  // removed. For the last party the whole call is released instead.
  XSYMBOL(116, DECISION)
  if (xDecision(yV->partyActive)) {
    // Built from dropmsg and not from msg, because another indication may have replaced msg since
    // the drop was requested. outmsgClear serves as the buffer for the acknowledgement.
    XSYMBOL(117, CALL)
    XCALL(yCall_createCauseER(
              yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge, yV->dropmsg.callReference, 102,
              xOptional(yV->dropmsg.ies.endpointReference, yV->dropmsg.ies.endpointReferencePresent,
                        "endpointreference"),
              &yH.outmsgClear),
          -1, 117)
    XSYMBOL(118, DECISION)
    if (xDecision(yV->dropmsg.ies.causesPresent &&
                  yLength_z_AppQ2931ss_1B_causes(yV->dropmsg.ies.causes) >= 1)) {
      // Runs only if the saved request has at least one cause, since there is no first cause value
      // to read otherwise. A request with cause 31 gives the list 102, 31.
      XSYMBOL(119, CALL)
      XCALL(yCall_createCause(yFirstCauseValue(yV->dropmsg), &yV->cause), -1, 119)
      XSYMBOL(120, TASK)
      yAppendCause(yH.outmsgClear, yV->cause);
    }
    // The same message goes to both sides: to the user as a request and, below, to the access
    // point as an indication.
    XSYMBOL(121, OUTPUT)
    yPartyOutputMsg(VarP, ySIG(00412_drop_party_acknowledgereq), yV->coord, yH.outmsgClear);
    XSYMBOL(122, CALL)
    XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 122)
    XSYMBOL(123, OUTPUT)
    yPartyOutputInd(VarP, yAPP(1R_drop_party_acknowledge_ind), yH.outmsgClear);
    XSYMBOL(124, CALL)
    XCALL(yPartyFrame_destroySelf(), -1, 124)
    XSYMBOL(125, STOP)
    XSTOP;
  }
  // The order is the reverse of the branch above: the saved cause comes first and 102 is appended,
  // so 31 becomes 31, 102. The first place matters because yl_release copies the first cause into
  // the RELEASE COMPLETE.
  XSYMBOL(126, CALL)
  XCALL(yCall_createRelease(yV->callcr, yFirstCauseValue(yV->dropmsg), &yH.outmsgClear), -1, 126)
  XSYMBOL(127, CALL)
  XCALL(yCall_createCause(102, &yV->cause), -1, 127)
  XSYMBOL(128, TASK)
  yAppendCause(yH.outmsgClear, yV->cause);
  XJOIN(129, yl_release)

  // 6. ADD_PARTY_REJECTEXTind in DropPartyInitiated.
  XINPUT(yE_add_party_reject_dpi)
  XSYMBOL(130, TASK)
  yPartyTakeExtIndication(VarP);
  // Both sides have given the party up, so an accepted rejection ends the drop just as an
  // acknowledgement would. More verdicts are told apart here than for the other messages.
  XSYMBOL(131, DECISION)
  yV->yGo = yVerdict(yCR_(res), yRejectAnswers);
  if (yV->yGo == yGoSplit) {
    XSYMBOL(132, CALL)
    XCALL(yCall_createAddPartyReject(yH.msg.callReference, yH.msg.ies.endpointReference,
                                     xOptional(yCR_(cv1), yCR_(cv1Present), "cv1"), &yH.msg),
          -1, 132)
    XSYMBOL(133, DECISION)
    if (xDecision(yCR_(cv2Present))) {
      XSYMBOL(134, TASK)
      yTakeSecondCause(yV);
    }
    goto yl_b6;
  }
  if (yV->yGo == yGoOk) {
    goto yl_b6;
  }
  if (yV->yGo == yGoStatusOk) {
    XSYMBOL(135, TASK)
    yV->sendStatus = SDL_True;
    xAssigned("sendStatus := ", &yV->sendStatus, &xSrtR_SDL_Boolean);
    XSYMBOL(136, CALL)
    XCALL(yCall_createStatus(yH.msg.callReference, z_AppQ2931ss_0Y0_nullstate,
                             xOptional(yCR_(cv1), yCR_(cv1Present), "cv1"), &yH.outmsgStatus),
          -1, 136)
    goto yl_b6;
  }
  if (yV->yGo == yGoStatusIgnore) {
    XJOIN(137, yl_statusignore)
  }
  // Nothing is sent. T398 is left running, because the reset comes only on the accepting path, so
  // the party still waits for its acknowledgement.
  if (yV->yGo == yGoIgnore) {
    XJOIN(138, yl_restore)
  }
  if (yV->yGo == yGoClear) {
    XJOIN(139, yl_release)
  }
  XSYMBOL(140, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_b6:
  // As in transition 3, stopped before the remote call so that it cannot expire during the wait.
  XSYMBOL(141, RESET)
  yPartyResetTimer(VarP, ySigR_z_Q2931ssTypes_0042T_t398);
  XSYMBOL(142, RPC)
  yPartyCallOtherParty(VarP);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yR_apr_dpi_active)
  yV->partyActive = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(VarP)->Param1;
  XSYMBOL(144, DECISION)
  if (xDecision(yV->partyActive)) {
    XJOIN(145, yl_dropacked)
  }
  // Differs from yl_lastparty in the cause: the RELEASE is always built with 31. If a second cause
  // of 97 was recorded, yl_release sends 31 to the access point and puts 97 into the RELEASE only
  // afterwards.
  XSYMBOL(146, DECISION)
  if (xDecision(yV->sendStatus)) {
    XSYMBOL(147, TASK)
    yStatusParty(yV, z_AppQ2931ss_1G0_nullpartystate);
    yStatusCallState(yV, z_AppQ2931ss_0YB_releaseindication);
    ySendStatusDone(yV);
    XSYMBOL(148, OUTPUT)
    yPartyOutputMsg(VarP, ySIG(0040F_statusreq), yV->coord, yH.outmsgStatus);
  }
  XSYMBOL(149, CALL)
  XCALL(yCall_createRelease(yV->callcr, 31, &yH.outmsgClear), -1, 149)
  XJOIN(150, yl_release)

  // 7. drop_party_acknowledge_req in DropPartyReceived.
  XINPUT(yE_drop_party_ack_req)
  XSYMBOL(151, TASK)
  yPartyTakeRequest(VarP);
  // A second cause recorded when the user's DROP PARTY was checked reaches the user here, in place
  // of the first cause the access point supplied.
  XSYMBOL(152, DECISION)
  if (xDecision(yH.secondCauseSet)) {
    XSYMBOL(153, TASK)
    ySetFirstCause("msg... := ", yH.msg, yH.secondCause);
  }
  XSYMBOL(154, OUTPUT)
  yPartyOutputMsg(VarP, ySIG(00412_drop_party_acknowledgereq), yV->coord, yH.msg);
  // The acknowledgement is on its way before the party asks to be removed, and the process ends
  // once the removal is confirmed.
  XSYMBOL(155, CALL)
  XCALL(yPartyFrame_destroySelf(), -1, 155)
  XSYMBOL(156, STOP)
  XSTOP;

  // 8. release_req: the call control clears the call.
  XINPUT(yE_release_req)
  XSYMBOL(157, TASK)
  yPartyTakeRequest(VarP);
  // The party leaves the call first and release_cnf follows, so the confirmation is not given
  // while the party is still registered.
  XSYMBOL(158, CALL)
  XCALL(yPartyFrame_destroySelf(), -1, 158)
  XSYMBOL(159, OUTPUT)
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySIG(0041G_release_cnf), VarP->Sender, VarP->Self));
  XSYMBOL(160, STOP)
  XSTOP;

  // 9. release_req in AddPartyReceived.
  XINPUT(yE_release_req_apr)
  XSYMBOL(161, TASK)
  yPartyTakeRequest(VarP);
  // Saved because the sender of the current signal changes with the reply and the confirmation
  // handled below, while release_cnf has to go to the process that asked for the release.
  yV->relsender = VarP->Sender;
  xAssigned("relsender := ", &yV->relsender, &xSrtR_SDL_PId);
  XSYMBOL(162, RPC)
  yPartyCallLinkState(VarP);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yR_release_apr_link)
  yV->linkState = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1;
  // The user gets an ADD PARTY REJECT only while the call itself is delivered or active. In any
  // other link state the party disappears without a message of its own to the user.
  XSYMBOL(164, DECISION)
  if (xDecision(yV->linkState == z_AppQ2931ss_0Y4_calldelivered ||
                yV->linkState == z_AppQ2931ss_0Y9_activestate)) {
    XSYMBOL(165, CALL)
    XCALL(yCall_createAddPartyReject(yV->callcr, yV->caller, yFirstCauseValue(yH.msg),
                                     &yH.outmsgClear),
          -1, 165)
    XSYMBOL(166, OUTPUT)
    yPartyOutputMsg(VarP, ySIG(0040Y_add_party_rejectreq), yV->coord, yH.outmsgClear);
  }
  XSYMBOL(167, CALL)
  XCALL(yPartyFrame_destroySelf(), -1, 167)
  XSYMBOL(168, OUTPUT)
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySIG(0041G_release_cnf), yV->relsender, VarP->Self));
  XSYMBOL(169, STOP)
  XSTOP;

  // 10. RELEASEind.
  XINPUT(yE_releaseind)
  XSYMBOL(170, TASK)
  yTakeIndication(VarP);
  // The party just leaves. Neither the user nor the access point gets a message from it in this
  // transition.
  XSYMBOL(171, CALL)
  XCALL(yPartyFrame_destroySelf(), -1, 171)
  XSYMBOL(172, STOP)
  XSTOP;

  // 11. STATUS_ENQUIRYind.
  XINPUT(yE_status_enquiry)
  XSYMBOL(173, TASK)
  yTakeIndication(VarP);
  XSYMBOL(174, RPC)
  yPartyCallLinkState(VarP);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yR_status_enquiry_link)
  yV->linkState = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1;
  // Built only after the reply, so the real link state can be passed in directly and need not be
  // patched in later. The party's reference and ES are added to it, and the state is then restored
  // from ES.
  XSYMBOL(176, CALL)
  XCALL(yCall_createStatus(yH.msg.callReference, yV->linkState, 30, &yH.outmsgStatus), -1, 176)
  XSYMBOL(177, TASK)
  yStatusParty(yV, yV->ES);
  XSYMBOL(178, OUTPUT)
  yPartyOutputMsg(VarP, ySIG(0040F_statusreq), yV->coord, yH.outmsgStatus);
  XJOIN(179, yl_restore)

  // 12. STATUSind.
  XINPUT(yE_status)
  XSYMBOL(180, TASK)
  yTakeIndication(VarP);
  // Compares the user's view with ES. For a party with ES 5, a report of 5 agrees and a report of
  // 3 differs without consequences; only a report of 0, the null party state, says that the user
  // no longer knows the party and leads to its removal.
  XSYMBOL(181, DECISION)
  yV->partyState = xDecisionOf(
      xOptional(yH.msg.ies.endpointState, yH.msg.ies.endpointStatePresent, "endpointstate"),
      yESSort);
  if (yV->partyState == yV->ES) {
    XSYMBOL(182, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  if (yV->partyState != z_AppQ2931ss_1G0_nullpartystate) {
    XSYMBOL(193, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(183, RPC)
  yPartyCallOtherParty(VarP);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yR_status_active)
  yV->partyActive = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(VarP)->Param1;
  // The access point gets a drop acknowledgement made here, with cause 31, the saved call
  // reference and the party's endpoint reference, since the user's STATUS is no message it could
  // be handed as one.
  XSYMBOL(185, DECISION)
  if (xDecision(yV->partyActive)) {
    XSYMBOL(186, CALL)
    XCALL(yPartyFrame_destroySelf(), -1, 186)
    XSYMBOL(187, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge, yV->callcr, 31,
                              yV->caller, &yH.outmsgClear),
          -1, 187)
    XSYMBOL(188, CALL)
    XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 188)
    XSYMBOL(189, OUTPUT)
    yPartyOutputInd(VarP, yAPP(1R_drop_party_acknowledge_ind), yH.outmsgClear);
    XSYMBOL(190, STOP)
    XSTOP;
  }
  XSYMBOL(191, CALL)
  XCALL(yCall_createRelease(yV->callcr, 31, &yH.outmsgClear), -1, 191)
  XJOIN(192, yl_release)

  // 13. A party message the state does not expect.
  XINPUT(yE_unknown)
  XSYMBOL(194, TASK)
  yPartyTakeExtIndication(VarP);
  // Besides the verdict in res the procedure leaves the answer ready: a RELEASE in outmsgClear or
  // a STATUS in outmsgStatus, depending on the verdict.
  XSYMBOL(195, CALL)
  XCALL(yPartyFrame_checkUnknownAtParty(&yV->res), -1, 195)
  XSYMBOL(196, DECISION)
  yV->yGo = yVerdict(yV->res, yUnknownAnswers);
  // The link state is asked first, because the call may already be on its way out. If it is,
  // nothing is sent and the state stays; otherwise the prepared RELEASE is used by yl_release.
  if (yV->yGo == yGoClear) {
    XSYMBOL(197, RPC)
    yPartyCallLinkState(VarP);
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yR_unknown_clear_link)
    yV->tmpcs = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1;
    xAssigned("tmpcs := ", &yV->tmpcs, yCSSort);
    XSYMBOL(199, DECISION)
    if (xDecision(yIsClearing(yV->tmpcs))) {
      XSYMBOL(200, NEXTSTATE)
      XNEXTSTATE(VarP->State);
    }
    XJOIN(201, yl_release)
  }
  // checkUnknownAtParty created the STATUS with the null state as call state, so the true value is
  // filled in from the reply before it goes out.
  if (yV->yGo == yGoStatusIgnore) {
    XSYMBOL(202, RPC)
    yPartyCallLinkState(VarP);
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yR_unknown_status_link)
    XSYMBOL(204, TASK)
    yStatusCallState(yV, xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1);
    // The endpoint state goes out with the party's own endpoint reference, so
    // that the user can tell which party the STATUS reports on.
    yStatusParty(yV, yV->ES);
    XSYMBOL(205, OUTPUT)
    yPartyOutputMsg(VarP, ySIG(0040F_statusreq), yV->coord, yH.outmsgStatus);
    XJOIN(206, yl_restore)
  }
  if (yV->yGo == yGoIgnore) {
    XJOIN(207, yl_restore)
  }
  XSYMBOL(208, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // 14. kill_party: the call control has removed the party itself.
  XINPUT(yE_kill_party)
  XSYMBOL(209, STOP)
  XSTOP;

  // 15. The remote call of whatPartyState.
  XENTRY(yE_whatpartystate, PCALL_INPUT)
  XSYMBOL(210, CALL)
  XCALL(yPartyFrame_whatPartyState(&yV->partyState), -1, 210)
  XSYMBOL(211, PREPLY_OUTPUT)
  yReplyOut(VarP, yV->partyState);
  // Answering must not disturb the party, so the state is the one it had before. The question can
  // come in any state, as its input is in the list shared by all of them.
  XSYMBOL(212, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The procedures.

namespace {
// The default when no subtype redefines it: no side is named, only the trunk from the start-up
// configuration. Both values go straight into the caller's variable.
YPRD_FUNCTION(yPRD_whatLoc) {
  YPRD_BEGIN(yLocFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->loc->locside = z_AppQ2931ss_1X6_nolocation;
  xAssigned("loc... := ", yPrdVarP->loc, &ySrtR_z_AppQ2931ss_1W_location);
  XSYMBOL(2, TASK)
  yPrdVarP->loc->trunkNumber = xVarsOf<yPartyControl>(VarP)->config.trunkNumber;
  xAssigned("loc... := ", yPrdVarP->loc, &ySrtR_z_AppQ2931ss_1W_location);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

// Returns ES and not the runtime's state, so the result is an endpoint state that can be sent to
// others as it is.
YPRD_FUNCTION(yPRD_whatPartyState) {
  YPRD_BEGIN(yStateFrame)
  XSYMBOL(1, RETURN)
  *yPrdVarP->Result = xVarsOf<yPartyControl>(VarP)->ES;
  XRETURN;
  YPRD_END
}

// Does nothing in this type and gives subtypes a place to stop timers of their own. T398 is not
// covered: the transitions set and reset it directly.
YPRD_FUNCTION(yPRD_resetTimers) {
  YPRD_BEGIN(yResetFrame)
  XSYMBOL(1, RETURN)
  XRETURN;
  YPRD_END
}

// Asks the call control to take the party out, naming it by its endpoint reference, and returns
// once that is confirmed. It does not stop the process; the transition that called it does so,
// after sending whatever is left to send.
YPRD_FUNCTION(yPRD_destroySelf) {
  YPRD_BEGIN(yDestroyFrame)
  XSYMBOL(1, OUTPUT)
  {
    yPartyControl *V = xVarsOf<yPartyControl>(VarP);
    auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Er>(&ySIG(0041H_delete_pc_req), V->cc, VarP->Self);
    S->Param1 = V->caller;
    xOutput(S);
  }
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042T0H_destroyself_AwaitDeleteCnf);

  XINPUT(yDS_cnf)
  XSYMBOL(4, RETURN)
  XRETURN;

  // A call control asks the party's state while it waits.
  XENTRY(yDS_call, PCALL_INPUT)
  XSYMBOL(6, PREPLY_OUTPUT)
  yReplyOut(VarP, xVarsOf<yPartyControl>(VarP)->ES);
  // The procedure's own state has to be kept here, not the process's: it is still waiting for the
  // confirmation after it has answered.
  XSYMBOL(7, PCALL_NEXTSTATE)
  XNEXTSTATE(Frame->State);
  YPRD_END
}

// checkUnknownAtParty: an ADD PARTY gets a STATUS with cause 101 whatever
// its action indicator says; every other message is judged by the message
// action indicator, with cause 97 for an unknown message type and 101
// otherwise.
enum : int8_t { yUA_Clear, yUA_Ignore, yUA_Status };
// Indexed by the action indicator, so the order of the entries must follow that type. Clear and
// ignore have one entry each, and the remaining indicators all lead to a STATUS.
constexpr std::array<int16_t, z_IntQ2931ss_04_msgainotsignificant + 1> yUnknownAction = {
    yUA_Clear,  // msgAIClearCall
    yUA_Ignore, // msgAIDiscardAndIgnore
    yUA_Status, // msgAIDiscardAndReport
    yUA_Status, // msgAIReserved
    yUA_Status  // msgAINotSignificant
};
// The cause depends only on whether the message type itself was recognised: 97 for an unknown one,
// 101 for a known one that does not fit the state.
z_AppQ2931ss_2J_causevalue yUnknownCause(const yMsg &M) {
  return M.msgType == z_AppQ2931ss_000J_unknownmsgid ? z_AppQ2931ss_2J_causevalue{97}
                                                     : z_AppQ2931ss_2J_causevalue{101};
}

// Works on the process's message and error information, writes its verdict through res and
// prepares the matching message without sending it. Sending is left to transition 13, which first
// has to learn the link state.
YPRD_FUNCTION(yPRD_checkUnknownAtParty) {
  YPRD_BEGIN(yUnknownFrame)
#define H (xVarsOf<yPartyControl>(VarP)->Super)
  XSYMBOL(1, TASK)
  *yPrdVarP->res = yOk;
  // Starts from ok because the verdict chosen below is merged with the value already in res.
  xAssigned("res := ", yPrdVarP->res, yCRSort);
  // Decided before the action indicator is looked at, so an unexpected ADD PARTY cannot clear the
  // call even if its indicator asks for that.
  XSYMBOL(2, DECISION)
  if (xDecision(H.msg.msgType == z_AppQ2931ss_000D_addpartymsgid)) {
    XSYMBOL(3, CALL)
    XCALL(yCall_createStatus(H.msg.callReference, z_AppQ2931ss_0Y0_nullstate, 101, &H.outmsgStatus),
          0, 3)
    XSYMBOL(4, TASK)
    *yPrdVarP->res = yStatusAndIgnore;
    xAssigned("res := ", yPrdVarP->res, yCRSort);
    XSYMBOL(5, RETURN)
    XRETURN;
  }
  XSYMBOL(6, DECISION)
  yPrdVarP->yGo =
      xCheckContext::Answer(H.msge.msgAI, &ySrtR_z_IntQ2931ss_0_msgactionindicator, yUnknownAction);
  // An unknown message type with the clear indicator, for example, gives a RELEASE with cause 97
  // and clearCall merged into res.
  if (yPrdVarP->yGo == yUA_Clear) {
    XSYMBOL(7, CALL)
    XCALL(yCall_createRelease(H.msg.callReference, yUnknownCause(H.msg), &H.outmsgClear), 0, 7)
    XSYMBOL(8, CALL)
    XCALL(yFrame_mergeCheckResult(yPrdR_z_Q2931ssTypes_0042R1_mergecheckresult, *yPrdVarP->res,
                                  yClearCall, yPrdVarP->res),
          0, 8)
    XSYMBOL(9, RETURN)
    XRETURN;
  }
  // No message is prepared on this path, and transition 13 sends none: it only restores the state.
  if (yPrdVarP->yGo == yUA_Ignore) {
    XSYMBOL(10, CALL)
    XCALL(yFrame_mergeCheckResult(yPrdR_z_Q2931ssTypes_0042R1_mergecheckresult, *yPrdVarP->res,
                                  yIgnore, yPrdVarP->res),
          0, 10)
    XSYMBOL(11, RETURN)
    XRETURN;
  }
  if (yPrdVarP->yGo == yUA_Status) {
    XSYMBOL(12, CALL)
    XCALL(yCall_createStatus(H.msg.callReference, z_AppQ2931ss_0Y0_nullstate, yUnknownCause(H.msg),
                             &H.outmsgStatus),
          0, 12)
    XSYMBOL(13, CALL)
    XCALL(yFrame_mergeCheckResult(yPrdR_z_Q2931ssTypes_0042R1_mergecheckresult, *yPrdVarP->res,
                                  yStatusAndIgnore, yPrdVarP->res),
          0, 13)
    XSYMBOL(14, RETURN)
    XRETURN;
  }
  XSYMBOL(15, RETURN)
  XRETURN;
  YPRD_END
#undef H
}
} // namespace

// ---------------------------------------------------------------------------
// The checkers PartyControl_PT declares (no transition calls them: the call
// controls check these messages and forward their verdicts). The endpoint
// reference is carried over untested in each.

const xCheckStep yPartyCarryER[1] = {xTask([](xCheckContext &C) { C.Keep(); })};

namespace {

// ADD PARTY REJECT: the cause mandatory, the facilities optional.
const xCheckRow yRows_checkAddPartyReject[] = {YCHECK(NotAllowed, aTMAdaptionLayerParameters),
                                               YCHECK(NotAllowed, aTMTrafficDescriptor),
                                               YCHECK(NotAllowed, broadbandBearerCapability),
                                               YCHECK(NotAllowed, broadbandHighLayerInformation),
                                               YCHECK(NotAllowed, broadbandLowLayerInformations),
                                               YCHECK(NotAllowed, broadbandSendingComplete),
                                               YCHECK(NotAllowed, callState),
                                               YCHECK(NotAllowed, callingPartyNumber),
                                               YCHECK(NotAllowed, callingPartySubaddress),
                                               YCHECK(NotAllowed, calledPartyNumber),
                                               YCHECK(NotAllowed, calledPartySubaddress),
                                               YCHECK(Mandatory, causes),
                                               YCHECK(NotAllowed, connectionIdentifier),
                                               YCHECK(NotAllowed, endpointState),
                                               YCHECK(NotAllowed, endToEndTransitDelay),
                                               YCHECK(NotAllowed, notificationIndicator),
                                               YCHECK(NotAllowed, oAMTrafficDescriptor),
                                               YCHECK(NotAllowed, qualityOfServiceParameter),
                                               YCHECK(NotAllowed, restartIndicator),
                                               YCHECK(NotAllowed, transitNetworkSelections),
                                               YCHECK(Allowed, facilities),
                                               YCHECK(NotAllowed, plainParameters),
                                               YCHECK_BLOCK(endpointReference, yPartyCarryER)};

// DROP PARTY: the cause mandatory, the notification indicator and the
// facilities optional.
const xCheckRow yRows_checkDropParty[] = {YCHECK(NotAllowed, aTMAdaptionLayerParameters),
                                          YCHECK(NotAllowed, aTMTrafficDescriptor),
                                          YCHECK(NotAllowed, broadbandBearerCapability),
                                          YCHECK(NotAllowed, broadbandHighLayerInformation),
                                          YCHECK(NotAllowed, broadbandLowLayerInformations),
                                          YCHECK(NotAllowed, broadbandSendingComplete),
                                          YCHECK(NotAllowed, callState),
                                          YCHECK(NotAllowed, callingPartyNumber),
                                          YCHECK(NotAllowed, callingPartySubaddress),
                                          YCHECK(NotAllowed, calledPartyNumber),
                                          YCHECK(NotAllowed, calledPartySubaddress),
                                          YCHECK(Mandatory, causes),
                                          YCHECK(NotAllowed, connectionIdentifier),
                                          YCHECK(NotAllowed, endpointState),
                                          YCHECK(NotAllowed, endToEndTransitDelay),
                                          YCHECK(Allowed, notificationIndicator),
                                          YCHECK(NotAllowed, oAMTrafficDescriptor),
                                          YCHECK(NotAllowed, qualityOfServiceParameter),
                                          YCHECK(NotAllowed, restartIndicator),
                                          YCHECK(NotAllowed, transitNetworkSelections),
                                          YCHECK(Allowed, facilities),
                                          YCHECK(NotAllowed, plainParameters),
                                          YCHECK_BLOCK(endpointReference, yPartyCarryER)};

// DROP PARTY ACKNOWLEDGE: the causes and the facilities optional.
const xCheckRow yRows_checkDropPartyAcknowledge[] = {
    YCHECK(NotAllowed, aTMAdaptionLayerParameters),
    YCHECK(NotAllowed, aTMTrafficDescriptor),
    YCHECK(NotAllowed, broadbandBearerCapability),
    YCHECK(NotAllowed, broadbandHighLayerInformation),
    YCHECK(NotAllowed, broadbandLowLayerInformations),
    YCHECK(NotAllowed, broadbandSendingComplete),
    YCHECK(NotAllowed, callState),
    YCHECK(NotAllowed, callingPartyNumber),
    YCHECK(NotAllowed, callingPartySubaddress),
    YCHECK(NotAllowed, calledPartyNumber),
    YCHECK(NotAllowed, calledPartySubaddress),
    YCHECK(Allowed, causes),
    YCHECK(NotAllowed, connectionIdentifier),
    YCHECK(NotAllowed, endpointState),
    YCHECK(NotAllowed, endToEndTransitDelay),
    YCHECK(NotAllowed, notificationIndicator),
    YCHECK(NotAllowed, oAMTrafficDescriptor),
    YCHECK(NotAllowed, qualityOfServiceParameter),
    YCHECK(NotAllowed, restartIndicator),
    YCHECK(NotAllowed, transitNetworkSelections),
    YCHECK(Allowed, facilities),
    YCHECK(NotAllowed, plainParameters),
    YCHECK_BLOCK(endpointReference, yPartyCarryER)};
} // namespace

// The three tables differ in few rows: causes are mandatory except in the acknowledgement, and a
// notification indicator is accepted in DROP PARTY alone.
YCHECKER(z_Q2931ssTypes_0042T0J_checkaddpartyreject, "checkAddPartyReject", yPCR, xMsgHandlerFamily,
         xCheckFrame, yRows_checkAddPartyReject)
YCHECKER(z_Q2931ssTypes_0042T0K_checkdropparty, "checkDropParty", yPCR, xMsgHandlerFamily,
         xCheckFrame, yRows_checkDropParty)
YCHECKER(z_Q2931ssTypes_0042T0L_checkdroppartyacknowledge, "checkDropPartyAcknowledge", yPCR,
         xMsgHandlerFamily, xCheckFrame, yRows_checkDropPartyAcknowledge)
YCHECK_LOCALS(z_Q2931ssTypes_0042T0J_checkaddpartyreject, xCheckFrame, )
YCHECK_LOCALS(z_Q2931ssTypes_0042T0K_checkdropparty, xCheckFrame, )
YCHECK_LOCALS(z_Q2931ssTypes_0042T0L_checkdroppartyacknowledge, xCheckFrame, )

// ---------------------------------------------------------------------------
// Formal parameters, variables and the subtree.

namespace {
#define yVAR_(Name, Field, Sort) YVARIABLE(yPCR, Name, yPartyControl, Field, Sort)
// A formal parameter names two places: the field of the process's variables and the field of the
// start-up signal its value comes with. P must therefore match the position in that signal, for
// example Param3 for coord.
#define yFORMAL_(Name, Field, Sort, P) \
  YFORMAL(yPCR, Name, yPartyControl, Field, Sort, yPDef_z_Q2931ssTypes_PartyStartUp, P)
std::array yVars_PartyControl = {
    yFORMAL_("config", config, ySrtR_z_AdmQ2931ss_2_inittrunkconfig, Param1),
    yFORMAL_("partner", partner, xSrtR_SDL_PId, Param2),
    yFORMAL_("coord", coord, xSrtR_SDL_PId, Param3),
    yFORMAL_("cc", cc, xSrtR_SDL_PId, Param4),
    yFORMAL_("caller", caller, ySrtR_z_AppQ2931ss_1F_endpointreference, Param5),
    yVAR_("ES", ES, ySrtR_z_AppQ2931ss_1G_endpointstate),
    yVAR_("callcr", callcr, ySrtR_z_AppQ2931ss_01_callreference),
    yVAR_("dropmsg", dropmsg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yVAR_("sendStatus", sendStatus, xSrtR_SDL_Boolean),
    yVAR_("relsender", relsender, xSrtR_SDL_PId),
    yVAR_("preres", preres, ySrtR_z_IntQ2931ss_A_checkresulttypestatus),
    yVAR_("tmpcs", tmpcs, ySrtR_z_AppQ2931ss_0Y_callstate)};
#undef yVAR_
#undef yFORMAL_
std::array yPars_whatLoc = {YINOUT(yPrdR_z_Q2931ssTypes_0042T0F_whatloc, "loc", yLocFrame, loc,
                                   ySrtR_z_AppQ2931ss_1W_location)};
// The result is described as an in/out parameter under the name ProcedureResult!, because the
// frame holds a pointer to the caller's variable.
std::array yPars_whatPartyState = {YINOUT(yPrdR_z_Q2931ssTypes_0042T0G_whatpartystate,
                                          "ProcedureResult!", yStateFrame, Result,
                                          ySrtR_z_AppQ2931ss_1G_endpointstate)};
std::array yPars_checkUnknown = {YINOUT(yPrdR_z_Q2931ssTypes_0042T0M_checkunknownatparty, "res",
                                        yUnknownFrame, res, ySrtR_z_IntQ2931ss_9_checkresulttype)};

// Stores pointers into the array, so the arrays passed in must live as long as the tree. Those
// used here are at namespace scope.
template <size_t N>
void yAppend(std::vector<xIdNode> &L, std::array<xVarIdStruct, N> &Vars) {
  for (xVarIdStruct &V : Vars) L.push_back(&V.Id);
}
void yAppend(std::vector<xIdNode> &L, const xNodeList &Nodes) {
  for (size_t I = 0; I < Nodes.Count; ++I) L.push_back(Nodes.Nodes[I]);
}
// Built on the first call and unchanged from then on. Adding to it later could move the elements
// and leave the exported list pointing at the old place.
std::vector<xIdNode> &yTree() {
  static std::vector<xIdNode> L = [] {
    // A unit is followed directly by what belongs to it: whatLoc by its parameter, destroySelf by
    // its waiting state. New units have to be inserted with the same nesting.
    std::vector<xIdNode> R = {&yPCR.Id, &ySigR_z_Q2931ssTypes_0042T_partycontrol_pt_startup.Id,
                              &ySigR_z_Q2931ssTypes_0042T_t398.Id,
                              &yPrdR_z_Q2931ssTypes_0042T0F_whatloc.Id};
    yAppend(R, yPars_whatLoc);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042T0G_whatpartystate.Id);
    yAppend(R, yPars_whatPartyState);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042T0H_destroyself.Id);
    R.push_back(&yStaR_z_Q2931ssTypes_0042T0H_destroyself_AwaitDeleteCnf.Id);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042T0I_resettimers.Id);
    // The checkers bring their own node lists, which must be initialised before this code reads
    // them.
    yAppend(R, yTree_z_Q2931ssTypes_0042T0J_checkaddpartyreject);
    yAppend(R, yTree_z_Q2931ssTypes_0042T0K_checkdropparty);
    yAppend(R, yTree_z_Q2931ssTypes_0042T0L_checkdroppartyacknowledge);
    R.push_back(&yPrdR_z_Q2931ssTypes_0042T0M_checkunknownatparty.Id);
    yAppend(R, yPars_checkUnknown);
    for (xStateIdNode S : {&yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_AddPartyInitiated,
                           &yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_PartyAlertingReceived,
                           &yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_PartyAlertingDelivered,
                           &yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_ActiveState,
                           &yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_AddPartyReceived,
                           &yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_DropPartyInitiated,
                           &yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_DropPartyReceived,
                           &yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_NullState,
                           &yStaR_z_Q2931ssTypes_0042T_partycontrol_pt_Asterisk})
      R.push_back(&S->Id);
    // The variables and formal parameters come last, after the states, in the order of their
    // array.
    yAppend(R, yVars_PartyControl);
    return R;
  }();
  return L;
}
} // namespace

// Takes the address of the finished vector. The function-local static guarantees that it is filled
// by then, whatever else has been initialised.
const xNodeList yTree_z_Q2931ssTypes_0042T_partycontrol_pt = {yTree().data(), yTree().size()};
