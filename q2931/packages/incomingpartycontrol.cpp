// Process type IncomingPartyControl_PT: its states (PartyControl_PT's,
// refined), timers, variable, activity function, whatLoc and resetTimers,
// and the checkers of ADD PARTY ACKNOWLEDGE and PARTY ALERTING.
#include "q2931/packages/incomingpartycontrol.h"

#include <vector>

#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/whatusage.h"

// Follows one party of a call from the request that adds it until it is active, dropped or
// released. The state tables turn a signal into an entry number, and the activity function runs
// the transition of that number, leaving and re-entering it at procedure calls and remote calls.
// What must last between these points, such as the verdict, the call reference, the location and
// the messages being built, is kept in the instance data. Several transitions end in shared tails
// for entering, dropping and releasing, which expect their message to be ready in outmsgClear.
#define yQ2931SS yBloR_z_Q2931ssTypes_004_q2931ss_bt
#define yIPCR yPrsR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt
#define yPCR yPrsR_z_Q2931ssTypes_0042T_partycontrol_pt
#define ySIG(X) ySigR_z_Q2931ssTypes_##X
#define yAPP(X) ySigR_z_AppQ2931ssInterface_##X

namespace {
using yCR = z_IntQ2931ss_9_checkresulttype;
// Sort descriptions that the activity function passes along when it reports an assignment or a
// decision.
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yCRSort = &ySrtR_z_IntQ2931ss_9_checkresulttype;

// The entries: the numbers of the transitions.
enum : int32_t {
  // These numbers tie the state tables to the XINPUT points of the activity function. One
  // indication has two numbers where two states take it: CONNECT is 5 in AddPartyInitiated and 9
  // in PartyAlertingReceived, and both lead to the same code. The symbols of the function carry on
  // from 12, so the series do not overlap.
  yE_setup_req = 1,
  yE_add_party_req = 2,
  yE_alerting = 3,
  yE_party_alerting = 4,
  yE_connect = 5,
  yE_add_party_ack = 6,
  yE_add_party_reject = 7,
  yE_t399 = 8,
  yE_connect_par = 9,
  yE_add_party_ack_par = 10,
  yE_t397 = 11,
  // Where transitions resume after a remote procedure's reply.
  yR_alerting_link = 29,
  // Each resume number is left out of the XSYMBOL sequence: 29, 55, 66, 76, 97 and 110 do not
  // occur there. A new one must likewise differ from the entries and the symbols.
  yR_reject_link = 55,
  yR_reject_active = 66,
  yR_t399_active = 76,
  yR_ack_link = 97,
  yR_t397_active = 110
};
} // namespace

#define yIPC z_Q2931ssTypes_0042Q_incomingpartycontrol_pt
// Each state refines its counterpart in PartyControl_PT and lists the inputs added here. T399 is
// taken in AddPartyInitiated and T397 in PartyAlertingReceived. The states without xInput entries
// add no transition of their own, and NullState takes the two requests that bring a party into
// being.
YSTATE_REFINES(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               AddPartyInitiated, AddPartyInitiated, xInput(ySIG(00406_alertingind), yE_alerting),
               xInput(ySIG(00414_party_alertingextind), yE_party_alerting),
               xInput(ySIG(00408_connectind), yE_connect),
               xInput(ySIG(00416_add_party_acknowledgeextind), yE_add_party_ack),
               xInput(ySIG(00417_add_party_rejectextind), yE_add_party_reject),
               xInput(ySigR_z_Q2931ssTypes_0042Q_t399, yE_t399))
YSTATE_REFINES(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               PartyAlertingReceived, PartyAlertingReceived,
               xInput(ySIG(00408_connectind), yE_connect_par),
               xInput(ySIG(00416_add_party_acknowledgeextind), yE_add_party_ack_par),
               xInput(ySigR_z_Q2931ssTypes_0042Q_t397, yE_t397))
YSTATE_REFINES(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               partyAlertingDelivered, PartyAlertingDelivered)
YSTATE_REFINES(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               activeState, ActiveState)
YSTATE_REFINES(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               addPartyReceived, AddPartyReceived)
YSTATE_REFINES(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               dropPartyInitiated, DropPartyInitiated)
YSTATE_REFINES(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               dropPartyReceived, DropPartyReceived)
YSTATE_REFINES(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               NullState, NullState, xInput(yAPP(0O_setup_req), yE_setup_req),
               xInput(yAPP(0Z_add_party_req), yE_add_party_req))
YSTATE_ASTERISK_REFINES(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt,
                        z_Q2931ssTypes_0042T_partycontrol_pt)

namespace {
using yLocFrame = yVDef_z_Q2931ssTypes_0042T0F_whatloc;
using yResetFrame = yVDef_z_Q2931ssTypes_0042T0I_resettimers;
// Declared ahead because the YPROCEDURE entries below name the two functions before their bodies
// appear.
YPRD_FUNCTION(yPRD_whatLoc);
YPRD_FUNCTION(yPRD_resetTimers);
} // namespace

// The procedures this type redefines, ended by a null entry. Each of them names the procedure of
// PartyControl_PT as its Super in its own entry below.
static xPrdIdNode yVirtuals_IncomingParty[] = {&yPrdR_z_Q2931ssTypes_0042Q4_whatloc,
                                               &yPrdR_z_Q2931ssTypes_0042Q5_resettimers, nullptr};
YPROCESS(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt, "IncomingPartyControl_PT", yQ2931SS,
         yIncomingParty, yPAD_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt,
         yTypeStates_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt,
         {.Super = &yPCR, .Virtuals = yVirtuals_IncomingParty, .IsType = true})
YSTARTUP(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_startup, "-", yQ2931SS,
         yPDef_z_Q2931ssTypes_PartyStartUp)
YSIGNAL(z_Q2931ssTypes_0042Q_t399, xTimerEC, "T399", yIPCR, xTimerRecord<>)
YSIGNAL(z_Q2931ssTypes_0042Q_t397, xTimerEC, "T397", yIPCR, xTimerRecord<>)
YPROCEDURE(z_Q2931ssTypes_0042Q4_whatloc, "whatLoc", yIPCR, yLocFrame, yPRD_whatLoc,
           {.Super = &yPrdR_z_Q2931ssTypes_0042T0F_whatloc})
YPROCEDURE(z_Q2931ssTypes_0042Q5_resettimers, "resetTimers", yIPCR, yResetFrame, yPRD_resetTimers,
           {.Super = &yPrdR_z_Q2931ssTypes_0042T0I_resettimers})

// ---------------------------------------------------------------------------
// The activity function.

namespace {
// The verdicts the forwarded indications are sorted by; yVerdictOf is the only user.
constexpr yCR yOk = z_IntQ2931ss_90_ok, yClearCall = z_IntQ2931ss_91_clearcall,
              yStatusAndIgnore = z_IntQ2931ss_92_statusandignore,
              yCauseSplitAndOk = z_IntQ2931ss_93_causesplitandok, yIgnore = z_IntQ2931ss_94_ignore,
              yStatusAndOk = z_IntQ2931ss_97_statusandok;

// The decisions on a forwarded verdict: the verdicts a transition lists;
// any other goes on as "other".
enum : int32_t { yGoOk, yGoStatusOk, yGoSplit, yGoStatusIgnore, yGoIgnore, yGoClear, yGoOther };
// Maps a checker's verdict to the branch of a transition. Reject is true for ADD PARTY REJECT,
// which tells more cases apart. yStatusAndIgnore shows the difference: with Reject false it gives
// yGoOther and the instance stays where it is, with Reject true it gives yGoStatusIgnore and a
// STATUS is sent first.
int yVerdictOf(yCR Res, bool Reject) {
  xDecisionOf(Res, yCRSort);
  if (Res == yOk) return yGoOk;
  // For a rejection this verdict is not singled out and falls through to yGoOther at the end.
  if (Res == yStatusAndOk && !Reject) return yGoStatusOk;
  if (!Reject) return yGoOther;
  if (Res == yCauseSplitAndOk) return yGoSplit;
  if (Res == yStatusAndIgnore) return yGoStatusIgnore;
  if (Res == yIgnore) return yGoIgnore;
  if (Res == yClearCall) return yGoClear;
  return yGoOther;
}

// Keeps the call reference of the request, because msg is overwritten by later indications while
// messages built after a timeout still need it. It reads msg, so yPartyTakeRequest must have run
// before.
void yTakeCallReference(yPartyControl *V) {
  V->callcr = V->Super.msg.callReference;
  xAssigned("callcr := ", &V->callcr, &ySrtR_z_AppQ2931ss_01_callreference);
}
// Stores the cause chosen when T399 expires, so that the same value goes into whichever messages
// that transition builds.
void ySecondCause(yPartyControl *V, z_AppQ2931ss_2J_causevalue CV) {
  V->Super.secondCause = CV;
  xAssigned("secondCause := ", &V->Super.secondCause, &ySrtR_z_AppQ2931ss_2J_causevalue);
}
// Returns an SDL_Boolean rather than a bool because xDecision takes the result.
SDL_Boolean yUserSide(z_IntQ2931ss_B_usagetype U) {
  return U == z_IntQ2931ss_B1_userusage || U == z_IntQ2931ss_B3_usersimusage ? SDL_True : SDL_False;
}
} // namespace

// yV is the PartyControl_PT part of the instance data and yH the message handler part inside it.
// Both are plain text for yVarP, so they work only within the activity function and are undefined
// after it.
#define yV (&yVarP->Super)
#define yH yVarP->Super.Super
#define yPR_(X) yVarP->Super.preres.X
// Reads the first parameter of the reply that woke the transition. It refers to the current
// signal, so it is used right after the wait, before another signal is taken.
#define yREPLY_LINK xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1
#define yREPLY_ACTIVE xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(VarP)->Param1

// One function holds all transitions and is entered anew for each signal and after each wait.
// Values needed beyond a wait or written by a called procedure, such as loc, usage and
// partyActive, are therefore fields of the instance and not local variables.
YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt) {
  YPAD_BEGIN(yIncomingParty)
  XSYMBOL(12, TASK)
  yDef_z_AppQ2931ss_1A_cause(&yVarP->tmpcause);
  // tmpcause has its default value before the start transition of PartyControl_PT runs.
  XSTART_SUPER(yPCR);

  // 1. setup_req: the call's first party; the call control sends the SETUP.
  XINPUT(yE_setup_req)
  XSYMBOL(13, TASK)
  yPartyTakeRequest(VarP);
  // No message is sent and no T399 is set on this path, in contrast to add_party_req.
  yTakeCallReference(yV);
  XJOIN(14, yl_enter)
yl_enter:
  // The common end of both requests. ES is assigned together with the state, since later
  // transitions derive the STATUS contents and a next state from it.
  XLABEL(15, TASK)
  XSYMBOL(16, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G1_addpartyinitiated);
  XSYMBOL(17, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_AddPartyInitiated);

  // 2. add_party_req: a party the network adds.
  XINPUT(yE_add_party_req)
  XSYMBOL(18, TASK)
  yPartyTakeRequest(VarP);
  yTakeCallReference(yV);
  // The request goes to coord unchanged, as taken over into msg.
  XSYMBOL(19, OUTPUT)
  yPartyOutputMsg(VarP, ySIG(0040U_add_partyreq), yV->coord, yH.msg);
  // T399 bounds the wait for an answer in AddPartyInitiated; the transitions that accept an answer
  // reset it.
  XSYMBOL(20, SET)
  yPartySetTimer(VarP, ySigR_z_Q2931ssTypes_0042Q_t399, 15);
  XJOIN(21, yl_enter)

  // 3. ALERTINGind: the call's ALERTING for the first party.
  XINPUT(yE_alerting)
  XSYMBOL(22, TASK)
  yTakeIndication(VarP);
  // The ALERTING of the call moves the party on without an indication to the application and
  // without touching T397 or T399, unlike PARTY ALERTING below.
  XSYMBOL(23, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G4_partyalertingreceived);
  XSYMBOL(24, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_PartyAlertingReceived);

  // 4. PARTY_ALERTINGEXTind.
  XINPUT(yE_party_alerting)
  XSYMBOL(25, TASK)
  yPartyTakeExtIndication(VarP);
  // Three outcomes follow from the verdict: yGoOk goes straight on to the timers, yGoStatusOk
  // sends a STATUS first and then goes on too, and the rest leaves the state with T399 untouched.
  XSYMBOL(26, DECISION)
  yV->yGo = yVerdictOf(yPR_(res), false);
  if (yV->yGo == yGoStatusOk) {
    XSYMBOL(27, CALL)
    XCALL(yCall_createStatus(yH.msg.callReference, z_AppQ2931ss_0Y0_nullstate,
                             xOptional(yPR_(cv1), yPR_(cv1Present), "cv1"), &yH.outmsgStatus),
          -1, 27)
    XSYMBOL(28, RPC)
    yPartyCallLinkState(VarP);
    // The transition is left here until the link state arrives and goes on at yR_alerting_link.
    // The STATUS was created with the null state before the wait, and its call state is replaced
    // by the reply just below.
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yR_alerting_link)
    XSYMBOL(30, TASK)
    yStatusCallState(yV, yREPLY_LINK);
    // The STATUS names the state the party is about to enter. ES itself gets this value only
    // further down, so it could not be used here.
    yStatusParty(yV, z_AppQ2931ss_1G4_partyalertingreceived);
    XSYMBOL(31, OUTPUT)
    yPartyOutputMsg(VarP, ySIG(0040F_statusreq), yV->coord, yH.outmsgStatus);
  } else if (yV->yGo != yGoOk) {
    // The indication is dropped and the instance stays in its state, with T399 still running.
    XSYMBOL(32, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(33, RESET)
  yPartyResetTimer(VarP, ySigR_z_Q2931ssTypes_0042Q_t399);
  // From here T397 supervises the party in place of T399: the called side has answered, and now
  // the user has to.
  XSYMBOL(34, SET)
  yPartySetTimer(VarP, ySigR_z_Q2931ssTypes_0042Q_t397, 180);
  XSYMBOL(35, CALL)
  XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 35)
  XSYMBOL(36, OUTPUT)
  yPartyOutputInd(VarP, yAPP(1P_party_alerting_ind), yH.msg);
  XSYMBOL(37, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G4_partyalertingreceived);
  XSYMBOL(38, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_PartyAlertingReceived);

  // 5. CONNECTind (and 9, in PartyAlertingReceived).
  XINPUT(yE_connect)
yl_connect:
  XLABEL(39, TASK)
  XSYMBOL(40, TASK)
  yTakeIndication(VarP);
  // Both timers are reset because this code serves two states, one guarded by T399 and the other
  // by T397. In SDL, resetting a timer that is not running has no effect.
  XSYMBOL(41, RESET)
  yPartyResetTimer(VarP, ySigR_z_Q2931ssTypes_0042Q_t397);
  XSYMBOL(42, RESET)
  yPartyResetTimer(VarP, ySigR_z_Q2931ssTypes_0042Q_t399);
  XSYMBOL(43, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G5_activepartystate);
  XSYMBOL(44, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_activeState);

  // 6. ADD_PARTY_ACKNOWLEDGEEXTind in AddPartyInitiated: as 10.
  XINPUT(yE_add_party_ack)
  XJOIN(45, yl_ack)

  // 7. ADD_PARTY_REJECTEXTind.
  XINPUT(yE_add_party_reject)
  XSYMBOL(46, TASK)
  yPartyTakeExtIndication(VarP);
  // The verdict is sorted with Reject set, so seven outcomes are possible where the other
  // indications have three.
  XSYMBOL(47, DECISION)
  yV->yGo = yVerdictOf(yPR_(res), true);
  // The received causes are replaced by a list with a single entry, built in tmpcause from cv1 of
  // the check result and location 0. After that the rejection is treated like one with the verdict
  // yGoOk.
  if (yV->yGo == yGoSplit) {
    XSYMBOL(48, TASK)
    yVarP->tmpcause.causeValue = xOptional(yPR_(cv1), yPR_(cv1Present), "cv1");
    xAssigned("tmpcause... := ", &yVarP->tmpcause, &ySrtR_z_AppQ2931ss_1A_cause);
    XSTATEMENT(49, TASK)
    yVarP->tmpcause.location = 0;
    xAssigned("tmpcause... := ", &yVarP->tmpcause, &ySrtR_z_AppQ2931ss_1A_cause);
    XSTATEMENT(50, TASK)
    yAss_z_AppQ2931ss_1B_causes(&yH.msg.ies.causes,
                                yMkString_z_AppQ2931ss_1B_causes(yVarP->tmpcause), 0);
    // The presence flag is set by hand, since the message may have arrived without causes and the
    // new list would otherwise not count as part of it.
    yH.msg.ies.causesPresent = SDL_True;
    xAssigned("msg... := ", &yH.msg, yMsgSort);
    goto yl_reject_b;
  }
  if (yV->yGo == yGoOk) goto yl_reject_b;
  // The rejection itself is not carried out here. A STATUS is sent, T399 keeps running and the
  // party goes on waiting for an answer.
  if (yV->yGo == yGoStatusIgnore) {
    XSYMBOL(51, RPC)
    yPartyCallLinkState(VarP);
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yR_reject_link)
    XSYMBOL(52, TASK)
    yStatusCallState(yV, yREPLY_LINK);
    // The party's current state goes into the STATUS, because this transition does not change it.
    // The other two STATUS branches name the state to come.
    yStatusParty(yV, yV->ES);
    XSYMBOL(53, OUTPUT)
    yPartyOutputMsg(VarP, ySIG(0040F_statusreq), yV->coord, yH.outmsgStatus);
    // yGo is used a second time, now for the number of the state that belongs to ES. The verdict
    // in it is no longer needed once this branch has been taken.
    XSYMBOL(54, DECISION)
    yV->yGo = yPartyStateOf(yV->ES);
    XSYMBOL(56, NEXTSTATE)
    XNEXTSTATE(yV->yGo);
  }
  if (yV->yGo == yGoIgnore) {
    XSYMBOL(57, NEXTSTATE)
    XNEXTSTATE(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_AddPartyInitiated);
  }
  // Here outmsgClear is not built in this transition; the shared tail uses the one already in the
  // instance data.
  if (yV->yGo == yGoClear) {
    XJOIN(58, yl_release)
  }
  XSYMBOL(59, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_reject_b:
  // A valid rejection ends the wait for an answer. Whether only this party or the whole call goes
  // depends on the reply to the remote call that follows.
  XSYMBOL(60, RESET)
  yPartyResetTimer(VarP, ySigR_z_Q2931ssTypes_0042Q_t399);
  XSYMBOL(61, RPC)
  yPartyCallOtherParty(VarP);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yR_reject_active)
  yV->partyActive = yREPLY_ACTIVE;
  // With another party active, the application is told of the rejection and this instance alone
  // ends. Otherwise nobody is left on the call, and a RELEASE with cause 31 is built for the
  // release tail.
  XSYMBOL(62, DECISION)
  if (xDecision(yV->partyActive)) {
    XSYMBOL(63, CALL)
    XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 63)
    XSYMBOL(64, OUTPUT)
    yPartyOutputInd(VarP, yAPP(1N_add_party_reject_ind), yH.msg);
    XSYMBOL(65, CALL)
    XCALL(yPartyFrame_destroySelf(), -1, 65)
    XSYMBOL(67, STOP)
    XSTOP;
  }
  XSYMBOL(68, CALL)
  XCALL(yCall_createRelease(yV->callcr, 31, &yH.outmsgClear), -1, 68)
  XJOIN(69, yl_release)

  // 8. T399: the called side did not answer the ADD PARTY (or SETUP).
  XINPUT(yE_t399)
  XSYMBOL(70, RPC)
  yPartyCallOtherParty(VarP);
  // The reply is copied to partyActive at once, because the decision on it comes only after the
  // whatUsage call.
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yR_t399_active)
  yV->partyActive = yREPLY_ACTIVE;
  // The side decides the cause: 102 for the two user usages, 18 for any other.
  XSYMBOL(71, CALL)
  XCALL(yFrame_z_Q2931ssTypes_00400_whatusage(VarP, &yV->usage), -1, 71)
  XSYMBOL(72, DECISION)
  if (xDecision(yUserSide(yV->usage))) {
    XSYMBOL(73, TASK)
    ySecondCause(yV, 102);
  } else {
    XSYMBOL(74, TASK)
    ySecondCause(yV, 18);
  }
  // While another party is active, the call goes on and just this party is dropped; without one
  // the call is released with the same cause.
  XSYMBOL(75, DECISION)
  if (xDecision(yV->partyActive)) {
    XSYMBOL(77, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge, yV->callcr,
                              yH.secondCause, yV->caller, &yH.outmsgClear),
          -1, 77)
    XSYMBOL(78, CALL)
    XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 78)
    XSYMBOL(79, OUTPUT)
    yPartyOutputInd(VarP, yAPP(1R_drop_party_acknowledge_ind), yH.outmsgClear);
    // outmsgClear is used twice in turn. The DROP PARTY ACKNOWLEDGE must have gone out to the
    // application before the DROP PARTY for the other side is built in the same place.
    XSYMBOL(80, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, yV->callcr, yH.secondCause,
                              yV->caller, &yH.outmsgClear),
          -1, 80)
    XJOIN(81, yl_drop)
  }
  XSYMBOL(82, CALL)
  XCALL(yCall_createRelease(yV->callcr, yH.secondCause, &yH.outmsgClear), -1, 82)
  XJOIN(83, yl_release)

  // 9. CONNECTind in PartyAlertingReceived: as 5.
  XINPUT(yE_connect_par)
  XJOIN(84, yl_connect)

  // 10. ADD_PARTY_ACKNOWLEDGEEXTind.
  XINPUT(yE_add_party_ack_par)
yl_ack:
  // Shared by AddPartyInitiated and PartyAlertingReceived, since a party may be acknowledged with
  // or without alerting first.
  XLABEL(85, TASK)
  XSYMBOL(86, TASK)
  yPartyTakeExtIndication(VarP);
  XSYMBOL(87, DECISION)
  yV->yGo = yVerdictOf(yPR_(res), false);
  // As for PARTY ALERTING, a STATUS does not stop the transition: after it is sent, the party
  // becomes active all the same.
  if (yV->yGo == yGoStatusOk) {
    XSYMBOL(88, CALL)
    XCALL(yCall_createStatus(yH.msg.callReference, z_AppQ2931ss_0Y0_nullstate,
                             xOptional(yPR_(cv1), yPR_(cv1Present), "cv1"), &yH.outmsgStatus),
          -1, 88)
    XSYMBOL(89, RPC)
    yPartyCallLinkState(VarP);
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yR_ack_link)
    XSYMBOL(90, TASK)
    yStatusCallState(yV, yREPLY_LINK);
    // Names the active state ahead of the assignment to ES below.
    yStatusParty(yV, z_AppQ2931ss_1G5_activepartystate);
    XSYMBOL(91, OUTPUT)
    yPartyOutputMsg(VarP, ySIG(0040F_statusreq), yV->coord, yH.outmsgStatus);
  } else if (yV->yGo != yGoOk) {
    XSYMBOL(92, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // Either timer can be running, depending on the state the acknowledgement arrived in.
  XSYMBOL(93, RESET)
  yPartyResetTimer(VarP, ySigR_z_Q2931ssTypes_0042Q_t397);
  XSYMBOL(94, RESET)
  yPartyResetTimer(VarP, ySigR_z_Q2931ssTypes_0042Q_t399);
  XSYMBOL(95, CALL)
  XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 95)
  XSYMBOL(96, OUTPUT)
  yPartyOutputInd(VarP, yAPP(1O_add_party_acknowledge_ind), yH.msg);
  XSYMBOL(98, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G5_activepartystate);
  XSYMBOL(99, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_activeState);

  // Drop the party: DROP PARTY to the user, T398 for the answer.
yl_drop:
  // Reached from T399 and T397 when another party stays active. The DROP PARTY must be ready in
  // outmsgClear. T398 is a timer of PartyControl_PT, and this type adds no input of its own to
  // dropPartyInitiated.
  XLABEL(100, SET)
  XSYMBOL(101, SET)
  yPartySetTimer(VarP, ySigR_z_Q2931ssTypes_0042T_t398, 4);
  XSYMBOL(102, OUTPUT)
  yPartyOutputMsg(VarP, ySIG(00410_drop_partyreq), yV->coord, yH.outmsgClear);
  XSYMBOL(103, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G6_droppartyinitiated);
  XSYMBOL(104, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyInitiated);

  // Release the call (as PartyControl_PT does).
yl_release:
  // Reached from a rejection and from both timers, with the message for the call control ready in
  // outmsgClear. destroySelf comes first, yet the instance goes on working until the stop at the
  // end, as the application and the call control must still be told.
  XLABEL(105, CALL)
  XSYMBOL(106, CALL)
  XCALL(yPartyFrame_destroySelf(), -1, 106)
  XSYMBOL(107, CALL)
  XCALL(
      yCall_createReleaseComplete(yV->callcr, yFirstCauseValue(yH.outmsgClear), &yH.outmsgDropAck),
      -1, 107)
  XSYMBOL(108, CALL)
  XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 108)
  XSYMBOL(109, OUTPUT)
  yPartyOutputInd(VarP, yAPP(1H_release_complete_ind), yH.outmsgDropAck);
  // The replacement comes after the RELEASE COMPLETE was built from the first cause of
  // outmsgClear. The application thus gets the original cause, while the call control gets
  // secondCause if secondCauseSet is true.
  XSYMBOL(111, DECISION)
  if (xDecision(yH.secondCauseSet)) {
    XSYMBOL(112, TASK)
    ySetFirstCause("outmsgClear... := ", yH.outmsgClear, yH.secondCause);
  }
  XSYMBOL(113, OUTPUT)
  yPartyOutputMsg(VarP, yAPP(0T_release_req), yV->cc, yH.outmsgClear);
  XSYMBOL(114, STOP)
  XSTOP;

  // 11. T397: the alerted user did not answer.
  XINPUT(yE_t397)
  XSYMBOL(115, RPC)
  yPartyCallOtherParty(VarP);
  // The same question as for T399, with its own resume number because the transition goes on
  // differently.
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yR_t397_active)
  yV->partyActive = yREPLY_ACTIVE;
  XSYMBOL(116, DECISION)
  if (xDecision(yV->partyActive)) {
    // The causes are fixed here, so whatUsage is not asked: 19 goes to the application, 102 into
    // the DROP PARTY or the RELEASE.
    XSYMBOL(117, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge, yV->callcr, 19,
                              yV->caller, &yH.outmsgClear),
          -1, 117)
    XSYMBOL(118, CALL)
    XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 118)
    XSYMBOL(119, OUTPUT)
    yPartyOutputInd(VarP, yAPP(1R_drop_party_acknowledge_ind), yH.outmsgClear);
    // Overwrites the acknowledgement just sent to the application; yl_drop then sends this message
    // and starts T398.
    XSYMBOL(120, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_0A_createdropparty, yV->callcr, 102, yV->caller,
                              &yH.outmsgClear),
          -1, 120)
    XJOIN(121, yl_drop)
  }
  XSYMBOL(122, CALL)
  XCALL(yCall_createRelease(yV->callcr, 102, &yH.outmsgClear), -1, 122)
  XJOIN(123, yl_release)
  YPAD_END
}
#undef yV
#undef yH

// ---------------------------------------------------------------------------
// whatLoc and resetTimers.

namespace {
// Fills the location that goes with the indications to the application. The result is written
// through loc, which points to yV->loc of the caller, so it is ready when the call returns. The
// side is a constant of this process type, and the trunk number comes from the configuration of
// the instance.
YPRD_FUNCTION(yPRD_whatLoc) {
  YPRD_BEGIN(yLocFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->loc->locside = z_AppQ2931ss_1X3_networkprotocolincoming;
  xAssigned("loc... := ", yPrdVarP->loc, &ySrtR_z_AppQ2931ss_1W_location);
  XSYMBOL(2, TASK)
  yPrdVarP->loc->trunkNumber = xVarsOf<yPartyControl>(VarP)->config.trunkNumber;
  xAssigned("loc... := ", yPrdVarP->loc, &ySrtR_z_AppQ2931ss_1W_location);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

// Covers the two timers this type declares. T398 belongs to PartyControl_PT and is not reset here.
YPRD_FUNCTION(yPRD_resetTimers) {
  YPRD_BEGIN(yResetFrame)
  XSYMBOL(1, RESET)
  yPartyResetTimer(VarP, ySigR_z_Q2931ssTypes_0042Q_t397);
  XSYMBOL(2, RESET)
  yPartyResetTimer(VarP, ySigR_z_Q2931ssTypes_0042Q_t399);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// The checkers: ADD PARTY ACKNOWLEDGE keeps the ATM adaptation layer
// parameters, the broadband low layer information, the end-to-end transit
// delay, the notification indicator and the facilities; PARTY ALERTING the
// notification indicator and the facilities.

const xCheckRow yRows_checkAddPartyAcknowledge[] = {
    YCHECK(Allowed, aTMAdaptionLayerParameters),
    YCHECK(NotAllowed, aTMTrafficDescriptor),
    YCHECK(NotAllowed, broadbandBearerCapability),
    YCHECK(NotAllowed, broadbandHighLayerInformation),
    YCHECK(Allowed, broadbandLowLayerInformations),
    YCHECK(NotAllowed, broadbandSendingComplete),
    YCHECK(NotAllowed, callState),
    YCHECK(NotAllowed, callingPartyNumber),
    YCHECK(NotAllowed, callingPartySubaddress),
    YCHECK(NotAllowed, calledPartyNumber),
    YCHECK(NotAllowed, calledPartySubaddress),
    YCHECK(NotAllowed, causes),
    YCHECK(NotAllowed, connectionIdentifier),
    YCHECK(NotAllowed, endpointState),
    YCHECK(Allowed, endToEndTransitDelay),
    YCHECK(Allowed, notificationIndicator),
    YCHECK(NotAllowed, oAMTrafficDescriptor),
    YCHECK(NotAllowed, qualityOfServiceParameter),
    YCHECK(NotAllowed, restartIndicator),
    YCHECK(NotAllowed, transitNetworkSelections),
    YCHECK(Allowed, facilities),
    YCHECK(NotAllowed, plainParameters),
    YCHECK_BLOCK(endpointReference, yPartyCarryER)};

// The reference comes last, after the rows that may already have found something wrong, and is
// handled by the same block as in ADD PARTY ACKNOWLEDGE. Neither table has an epilogue row, in
// contrast to the ER checkers of IncomingCallControl_PT.
const xCheckRow yRows_checkPartyAlerting[] = {YCHECK(NotAllowed, aTMAdaptionLayerParameters),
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
                                              YCHECK(NotAllowed, causes),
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
} // namespace

// Both checkers work on the basic frame and have no variables of their own, hence the empty prefix
// in YCHECK_LOCALS.
YCHECKER(z_Q2931ssTypes_0042Q6_checkaddpartyacknowledge, "checkAddPartyAcknowledge", yIPCR,
         xMsgHandlerFamily, xCheckFrame, yRows_checkAddPartyAcknowledge)
YCHECKER(z_Q2931ssTypes_0042Q7_checkpartyalerting, "checkPartyAlerting", yIPCR, xMsgHandlerFamily,
         xCheckFrame, yRows_checkPartyAlerting)
YCHECK_LOCALS(z_Q2931ssTypes_0042Q6_checkaddpartyacknowledge, xCheckFrame, )
YCHECK_LOCALS(z_Q2931ssTypes_0042Q7_checkpartyalerting, xCheckFrame, )

// ---------------------------------------------------------------------------
// The variable and the subtree.

namespace {
std::array yVars_IncomingParty = {
    YVARIABLE(yIPCR, "tmpcause", yIncomingParty, tmpcause, ySrtR_z_AppQ2931ss_1A_cause)};

// Builds the list of nodes below this process type on the first call and returns the same vector
// afterwards. Nothing is added once it is built, so pointers into its storage stay valid.
std::vector<xIdNode> &yTree() {
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R = {&yIPCR.Id,
                              &ySigR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_startup.Id,
                              &ySigR_z_Q2931ssTypes_0042Q_t399.Id,
                              &ySigR_z_Q2931ssTypes_0042Q_t397.Id,
                              &yPrdR_z_Q2931ssTypes_0042Q4_whatloc.Id, // its super's parameter
                              &yPrdR_z_Q2931ssTypes_0042Q5_resettimers.Id};
    // The checkers' nodes are taken over one by one into the flat list. Their trees are defined
    // further up in this file.
    for (const xNodeList *T : {&yTree_z_Q2931ssTypes_0042Q6_checkaddpartyacknowledge,
                               &yTree_z_Q2931ssTypes_0042Q7_checkpartyalerting})
      for (size_t I = 0; I < T->Count; ++I) R.push_back(T->Nodes[I]);
    // A state added to the type needs an entry here besides its YSTATE_REFINES line; the asterisk
    // state is listed too.
    for (xStateIdNode S :
         {&yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_AddPartyInitiated,
          &yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_PartyAlertingReceived,
          &yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_partyAlertingDelivered,
          &yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_activeState,
          &yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_addPartyReceived,
          &yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyInitiated,
          &yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_dropPartyReceived,
          &yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_NullState,
          &yStaR_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt_Asterisk})
      R.push_back(&S->Id);
    R.push_back(&yVars_IncomingParty[0].Id);
    return R;
  }();
  return L;
}
} // namespace

// Exposes the vector as a plain pointer and count. Both come from the same static object, so they
// match each other for the life of the program.
const xNodeList yTree_z_Q2931ssTypes_0042Q_incomingpartycontrol_pt = {yTree().data(),
                                                                      yTree().size()};
