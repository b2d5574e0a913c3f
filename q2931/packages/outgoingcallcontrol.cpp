// Process type OutgoingCallControl_PT: the table of the states it
// redefines, its body, its procedures (the redefined destroySelf,
// resetTimers and whatLoc, and createOPC) and its descriptors. The
// transitions, the connectors and the point where transition 12 resumes
// after a party's answer are the restart numbers 1 to 18; the other
// symbols follow from 19 in the order of the body, up to 147.
#include <vector>

#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/outgoingcallcontrol.h"

#define yOCCT z_Q2931ssTypes_0042S_outgoingcallcontrol_pt

namespace {
// Entries: the transitions, the connectors that several decision answers
// join, and the answer of a party asked for its state.
enum {
  // The symbol numbers of the body continue at 19, so an entry added here would take a number the
  // body already uses. The yE_ entries are started from the state table, the yC_ entries are
  // labels reached by joins, and yA_partyState is given to XRPC_WAIT.
  yE_SETUPind = 1,
  yC_callAccepted = 2,
  yC_callDiscarded = 3,
  yE_call_proceeding_req = 4,
  yE_release_complete_req = 5,
  yE_alerting_req = 6,
  yE_connect_req = 7,
  yE_connect_req_delivered = 8,
  yE_CONNECT_ACKNOWLEDGEind = 9,
  yC_acknowledgeConnect = 10,
  yC_stayActive = 11,
  yE_ADD_PARTYind = 12,
  yA_partyState = 13,
  yE_party_alerting_req = 14,
  yE_add_party_reject_req = 15,
  yE_add_party_acknowledge_req = 16,
  yC_clearing = 17,
  yC_returnToCallState = 18
};
} // namespace

// The state table: for each input the transition it starts in each state
// (0: none, the super type's state decides). The columns are the states, in
// the order of the state list; only five of them take inputs of their own.
YSTATE_COLUMNS(z_Q2931ssTypes_0042S_outgoingcallcontrol_pt, NullState, CallDelivered, callReceived,
               connectRequest, ActiveState, OutgoingCallProceeding, incomingCallProceeding,
               CallInitiated, callPresent, releaseIndication, releaseRequest)
namespace {
// The position in a row decides the state, so the entries must keep the order given to
// YSTATE_COLUMNS. One signal may start different transitions: connect_req starts 8 in the
// CallDelivered column and 7 in the OutgoingCallProceeding column, while ADD PARTY starts 12 in
// both CallDelivered and ActiveState.
constexpr yStateRow_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt yStateTable[] = {
    // clang-format off
    //                                                           Nul          CD                            cR  cCR  Act                           OCP              iCP  CI                       cP  rIn  rRq
    {&ySigR_z_Q2931ssTypes_00402_setupind,                      {yE_SETUPind, 0,                            0,  0,   0,                            0,               0,   0,                       0,  0,   0}},
    {&ySigR_z_AppQ2931ssInterface_0P_call_proceeding_req,       {0,           0,                            0,  0,   0,                            0,               0,   yE_call_proceeding_req,  0,  0,   0}},
    {&ySigR_z_AppQ2931ssInterface_0U_release_complete_req,      {0,           0,                            0,  0,   0,                            0,               0,   yE_release_complete_req, 0,  0,   0}},
    {&ySigR_z_AppQ2931ssInterface_0Q_alerting_req,              {0,           0,                            0,  0,   0,                            yE_alerting_req, 0,   0,                       0,  0,   0}},
    {&ySigR_z_AppQ2931ssInterface_0R_connect_req,               {0,           yE_connect_req_delivered,     0,  0,   0,                            yE_connect_req,  0,   0,                       0,  0,   0}},
    {&ySigR_z_Q2931ssTypes_0040A_connect_acknowledgeind,        {0,           0,                            0,  0,   yE_CONNECT_ACKNOWLEDGEind,    0,               0,   0,                       0,  0,   0}},
    {&ySigR_z_Q2931ssTypes_0040V_add_partyind,                  {0,           yE_ADD_PARTYind,              0,  0,   yE_ADD_PARTYind,              0,               0,   0,                       0,  0,   0}},
    {&ySigR_z_AppQ2931ssInterface_12_party_alerting_req,        {0,           yE_party_alerting_req,        0,  0,   yE_party_alerting_req,        0,               0,   0,                       0,  0,   0}},
    {&ySigR_z_AppQ2931ssInterface_10_add_party_reject_req,      {0,           yE_add_party_reject_req,      0,  0,   yE_add_party_reject_req,      0,               0,   0,                       0,  0,   0}},
    {&ySigR_z_AppQ2931ssInterface_11_add_party_acknowledge_req, {0,           yE_add_party_acknowledge_req, 0,  0,   yE_add_party_acknowledge_req, 0,               0,   0,                       0,  0,   0}},
    // clang-format on
};
} // namespace

// Every state refines the super type's state of the same number.
#define ySTATE_(State, SuperState)                                                                 \
  YSTATE_REFINES(z_Q2931ssTypes_0042S_outgoingcallcontrol_pt, z_Q2931ssTypes_0042V_callcontrol_pt, \
                 State, SuperState, xInputsFrom<yStateTable>)
// All eleven states are declared, also the six whose columns hold only zeros, because each needs
// its link to the super type's state. Some pairs differ only in the case of the first letter, such
// as callReceived and CallReceived, so the two arguments are not interchangeable.
ySTATE_(NullState, NullState)
ySTATE_(CallDelivered, CallDelivered)
ySTATE_(callReceived, CallReceived)
ySTATE_(connectRequest, ConnectRequest)
ySTATE_(ActiveState, ActiveState)
ySTATE_(OutgoingCallProceeding, OutgoingCallProceeding)
ySTATE_(incomingCallProceeding, IncomingCallProceeding)
ySTATE_(CallInitiated, CallInitiated)
ySTATE_(callPresent, CallPresent)
ySTATE_(releaseIndication, ReleaseIndication)
ySTATE_(releaseRequest, ReleaseRequest)
#undef ySTATE_
YSTATE_ASTERISK_REFINES(z_Q2931ssTypes_0042S_outgoingcallcontrol_pt,
                        z_Q2931ssTypes_0042V_callcontrol_pt)

static xPrdIdNode yVirtuals_OCC[] = {&yPrdR_z_Q2931ssTypes_0042S6_destroyself,
                                     &yPrdR_z_Q2931ssTypes_0042S8_resettimers,
                                     &yPrdR_z_Q2931ssTypes_0042S9_whatloc, nullptr};
// The virtuals list ends with a null pointer and names the three procedures that redefine one of
// the super type. createOPC is new in this type and has no super procedure, so it is not listed.
YPROCESS(z_Q2931ssTypes_0042S_outgoingcallcontrol_pt, "OutgoingCallControl_PT",
         yBloR_z_Q2931ssTypes_004_q2931ss_bt, yOutgoingCallControl,
         yPAD_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt,
         yTypeStates_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt,
         {.Super = &yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt,
          .Virtuals = yVirtuals_OCC,
          .IsType = true})
YSTARTUP(z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_startup, "-",
         yBloR_z_Q2931ssTypes_004_q2931ss_bt, yPDef_z_Q2931ssTypes_CallControlStartUp)

// ---------------------------------------------------------------------------
// Helpers of the body.

namespace {
using yRes_T = z_IntQ2931ss_9_checkresulttype;
using yES = z_AppQ2931ss_1G_endpointstate;
// These sorts go to xAssigned together with the address of the variable just assigned, so each
// must match the type of that variable.
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yBoolSort = &xSrtR_SDL_Boolean;
xSortIdNode const yERSort = &ySrtR_z_AppQ2931ss_1F_endpointreference;

// The variables are nested: this type's record holds the call control's as Super, and that one
// holds the message handler's as its own Super. The helpers and procedures reach the levels
// through these functions, the body through yC and yM.
yOutgoingCallControl *yOCC(xPrsNode VarP) { return xVarsOf<yOutgoingCallControl>(VarP); }
yCallControl &yCCV(xPrsNode VarP) { return yOCC(VarP)->Super; }
yMsgHandler &yH(xPrsNode VarP) { return yOCC(VarP)->Super.Super; }
// msg's endpoint reference, its absence reported.
const yCCER &yER(xPrsNode VarP) {
  const yCCMsg &M = yH(VarP).msg;
  return xOptional(M.ies.endpointReference, M.ies.endpointReferencePresent, "endpointreference");
}
// The callers use this on the result of yCCPartyOf, where a null PId means that the call has no
// party control for that endpoint reference.
bool yIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }

// This has to come first in a request transition: the forwarding, the removal of the endpoint
// reference and the party lookup that follow all read msg and not the signal.
void yTakeRequest(xPrsNode VarP) {
  yCCAssMsg(&yH(VarP).msg, xSignalParams<yPDef_z_Q2931ssTypes_Req>(VarP)->Param1, "msg := ");
}
// A message request to a party control.
void yMsgTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  // The signal gets msg as it is at this moment. A transition that strips the endpoint reference
  // for the user does so only where no party is addressed.
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Req>(&Sig, To, VarP->Self);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, yH(VarP).msg, 0);
  xOutput(S);
}
// The error record msge travels with the message, so the check that fills it must have run on this
// msg before the indication is sent.
void yIndTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Ind>(&Sig, To, VarP->Self);
  yAss_z_IntQ2931ss_6_msgerror(&S->Param1, yH(VarP).msge, 0);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, yH(VarP).msg, 0);
  xOutput(S);
}
// Besides msge and msg this indication carries preres, which checkAddPartyER fills. It may
// therefore be sent only after that check has run for the current ADD PARTY.
void yExtIndTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_ExtInd>(&Sig, To, VarP->Self);
  yAss_z_IntQ2931ss_6_msgerror(&S->Param1, yH(VarP).msge, 0);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, yH(VarP).msg, 0);
  S->Param3 = yCCV(VarP).preres;
  xOutput(S);
}
// Sets the flag and reports the assignment under Text in one step, as a TASK symbol needs both.
void yFlag(SDL_Boolean *B, bool Value, const char *Text) {
  *B = Value ? SDL_True : SDL_False;
  xAssigned(Text, B, yBoolSort);
}
// The fields of the prepared STATUS: its call state, the endpoint state
// and msg's endpoint reference (each marked present).
void yStatusCallState(xPrsNode VarP, z_AppQ2931ss_0Y_callstate Cs) {
  // Value and presence flag are written together, because a field counts only when it is marked
  // present. The other fields of outmsgStatus stay as they were prepared.
  yCCMsg &S = yH(VarP).outmsgStatus;
  S.ies.callState = Cs;
  S.ies.callStatePresent = SDL_True;
  xAssigned("outmsgStatus... := ", &S, yMsgSort);
}
void yStatusEndpointState(xPrsNode VarP, yES Es) {
  yCCMsg &S = yH(VarP).outmsgStatus;
  S.ies.endpointState = Es;
  S.ies.endpointStatePresent = SDL_True;
  xAssigned("outmsgStatus... := ", &S, yMsgSort);
}
void yStatusER(xPrsNode VarP) {
  // The value is taken from msg through yER, so msg should carry an endpoint reference here; the
  // SETUP answers test noER first for that reason.
  yCCMsg &S = yH(VarP).outmsgStatus;
  S.ies.endpointReference = yER(VarP);
  S.ies.endpointReferencePresent = SDL_True;
  xAssigned("outmsgStatus... := ", &S, yMsgSort);
}
// Reads the result that the preceding check procedure stored in yRes and reports it as the answer
// of the decision, so it belongs directly after that XCALL.
yRes_T yResult(xPrsNode VarP) {
  return xDecisionOf(yCCV(VarP).yRes, &ySrtR_z_IntQ2931ss_9_checkresulttype);
}
} // namespace

// ---------------------------------------------------------------------------
// The body.

#define yC yVarP->Super
// yM lies two levels up, in the message handler's variables. These shorthands need yVarP and so
// work only in the body; yAPP is kept after it because destroySelf uses it too.
#define yM yVarP->Super.Super
#define yST(S) z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_##S
#define yREQ(Sig, Msg) yCCRequest(VarP, ySigR_z_Q2931ssTypes_##Sig, Msg)
#define yAPP(Sig) ySigR_z_AppQ2931ssInterface_##Sig

YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt) {
  YPAD_BEGIN(yOutgoingCallControl)
  // No start transition of its own: CallControl_PT's runs.
  XSTART_SUPER(yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt);

  // --- 1: SETUP from the calling user ---------------------------------------
  XINPUT(yE_SETUPind)
  yTakeIndication(VarP);
  // The call reference is stored before the check because every outcome may need it: even an
  // ignored SETUP runs destroySelf, which names the call to the coordination by callcr.
  XSYMBOL(19, TASK)
  yC.callcr = yM.msg.callReference;
  xAssigned("callcr := ", &yC.callcr, &ySrtR_z_AppQ2931ss_01_callreference);
  // The frame holds the address of yRes, where the procedure leaves its answer for the decision
  // that follows. The last argument repeats the symbol number of the call.
  XSYMBOL(20, CALL)
  XCALL(yFrame_checkSetup(&yC.yRes), -1, 20)
  XSYMBOL(21, DECISION)
  switch (yResult(VarP)) {
    // The answers combine two choices, whether the user gets a message and whether the call goes
    // on. For statusandok a STATUS is sent and the call accepted; for statusandignore a STATUS is
    // sent and the call discarded; clearcall sends RELEASE COMPLETE and discards; ok accepts and
    // ignore discards, both without a message to the user.
    case z_IntQ2931ss_94_ignore:
      goto yl_setup_ignore;
    case z_IntQ2931ss_97_statusandok:
      goto yl_setup_status_ok;
    case z_IntQ2931ss_92_statusandignore:
      goto yl_setup_status_ignore;
    case z_IntQ2931ss_90_ok:
      goto yl_setup_ok;
    case z_IntQ2931ss_91_clearcall:
      goto yl_setup_clear;
    default:
      break;
  }
  // A result outside the five cases sends nothing and leaves the process in its present state.
  XSYMBOL(22, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// The user gets no answer, but the process already exists for this call, so destroySelf must still
// have the coordination delete it.
yl_setup_ignore:
  XSYMBOL(23, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 23)
  XSYMBOL(24, NEXTSTATE)
  XNEXTSTATE(yST(NullState));
// The STATUS reports the states the call is about to enter, call initiated and add party received,
// although CS is set only later in the accepted branch.
yl_setup_status_ok:
  XSYMBOL(25, TASK)
  yStatusCallState(VarP, z_AppQ2931ss_0Y1_callinitiated);
  // Without an endpoint reference in the SETUP the STATUS carries only the call state; yStatusER
  // would otherwise read a field that msg does not have.
  XSYMBOL(26, DECISION)
  if (!xDecision(yM.noER)) {
    XSYMBOL(27, TASK)
    yStatusEndpointState(VarP, z_AppQ2931ss_1G3_addpartyreceived);
    XSYMBOL(28, TASK)
    yStatusER(VarP);
  }
  XSYMBOL(29, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(30, yl_2)
yl_setup_status_ignore:
  // The call will not exist after this STATUS, so it reports the null call state and, for a SETUP
  // with an endpoint reference, the null party state.
  XSYMBOL(31, TASK)
  yStatusCallState(VarP, z_AppQ2931ss_0Y0_nullstate);
  XSYMBOL(32, DECISION)
  if (!xDecision(yM.noER)) {
    XSYMBOL(33, TASK)
    yStatusEndpointState(VarP, z_AppQ2931ss_1G0_nullpartystate);
    XSYMBOL(34, TASK)
    yStatusER(VarP);
  }
  XSYMBOL(35, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(36, yl_3)
yl_setup_ok:
  XJOIN(37, yl_2)
yl_setup_clear:
  XSYMBOL(38, OUTPUT)
  yREQ(0040D_release_completereq, yM.outmsgClear);
  XJOIN(39, yl_3)

  // The call accepted: a point-to-point call gets the endpoint reference
  // {true, 1} towards the access point, a point-to-multipoint call its
  // first party control.
yl_2:
  XLABEL(yC_callAccepted, DECISION)
  XSYMBOL(40, DECISION)
  if (xDecision(yM.noER)) {
    // callerSet records for the later transitions which kind of call this is: when false, no party
    // control is addressed and the endpoint reference is removed from messages to the user.
    XSYMBOL(41, TASK)
    yFlag(&yC.callerSet, false, "callerSet := ");
    // The user sent no endpoint reference, so this one is meant for the access point alone. It has
    // to be in msg before setup_ind is sent, and omitER takes it out of later messages such as
    // CALL PROCEEDING, ALERTING and CONNECT.
    XSYMBOL(42, TASK)
    yM.msg.ies.endpointReferencePresent = SDL_True;
    yM.msg.ies.endpointReference.eRFlag = SDL_True;
    xAssigned("msg... := ", &yM.msg, yMsgSort);
    XSYMBOL(43, TASK)
    yM.msg.ies.endpointReference.eRValue = 1;
    xAssigned("msg... := ", &yM.msg, yMsgSort);
  } else {
    // createOPC must run first, since it puts the PId of the party control into pid, the receiver
    // of the SETUP below. caller keeps the reference of this first party for answers that arrive
    // before another party can be added.
    XSYMBOL(44, CALL)
    XCALL(yFrame_createOPC(&yC.pid), -1, 44)
    XSYMBOL(45, TASK)
    yC.caller = yER(VarP);
    xAssigned("caller := ", &yC.caller, yERSort);
    XSYMBOL(46, TASK)
    yFlag(&yC.callerSet, true, "callerSet := ");
    XSYMBOL(47, OUTPUT)
    yIndTo(VarP, ySigR_z_Q2931ssTypes_00402_setupind, yC.pid);
  }
  // The location must be worked out before the indication is sent, because yLoc is one of its
  // parameters.
  XSYMBOL(48, CALL)
  XCALL(yFrame_whatLoc(VarP, &yC.yLoc), -1, 48)
  XSYMBOL(49, OUTPUT)
  yCCIndication(VarP, yAPP(1B_setup_ind), yC.yLoc, yM.msg);
  XSYMBOL(50, CALL)
  XCALL(yFrame_trueCS(z_AppQ2931ss_0Y1_callinitiated, &yC.CS), -1, 50)
  XSYMBOL(51, NEXTSTATE)
  XNEXTSTATE(yST(CallInitiated));

  // The call discarded.
yl_3:
  // The messages to the user, if there are any, were sent by the branch that joined here; only the
  // clean-up remains.
  XLABEL(yC_callDiscarded, CALL)
  XSYMBOL(52, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 52)
  XSYMBOL(53, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  // --- 4, 5: the called side's first answer ----------------------------------
  XINPUT(yE_call_proceeding_req)
  yTakeRequest(VarP);
  // For a point-to-point call the reference {true, 1} is stripped, reading and writing the same
  // msg. In a point-to-multipoint call it is left in, and the first party control is not told of
  // the CALL PROCEEDING.
  XSYMBOL(54, DECISION)
  if (!xDecision(yC.callerSet)) {
    XSYMBOL(55, CALL)
    XCALL(yFrame_omitER(yM.msg, &yM.msg), -1, 55)
  }
  XSYMBOL(56, OUTPUT)
  yREQ(00403_call_proceedingreq, yM.msg);
  XSYMBOL(57, CALL)
  XCALL(yFrame_trueCS(z_AppQ2931ss_0Y3_outgoingcallproceeding, &yC.CS), -1, 57)
  XSYMBOL(58, NEXTSTATE)
  XNEXTSTATE(yST(OutgoingCallProceeding));

  // The endpoint reference stays in the RELEASE COMPLETE, also for a
  // point-to-point call.
  XINPUT(yE_release_complete_req)
  yTakeRequest(VarP);
  // The first party gets the message before destroySelf runs, because destroySelf sends kill_party
  // to the registered parties and empties partyKeys.
  XSYMBOL(59, DECISION)
  if (xDecision(yC.callerSet)) {
    XSYMBOL(60, OUTPUT)
    yMsgTo(VarP, yAPP(0U_release_complete_req), yCCPartyOf(VarP, yC.caller));
  }
  XSYMBOL(61, OUTPUT)
  yREQ(0040D_release_completereq, yM.msg);
  XSYMBOL(62, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 62)
  XSYMBOL(63, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  // --- 6 to 8: ALERTING and CONNECT ------------------------------------------
  XINPUT(yE_alerting_req)
  yTakeRequest(VarP);
  // Either the first party control is told, or the endpoint reference is removed for the user. The
  // user's ALERTING is sent after this choice, so it goes out with the right content in both
  // cases.
  XSYMBOL(64, DECISION)
  if (xDecision(yC.callerSet)) {
    XSYMBOL(65, OUTPUT)
    yMsgTo(VarP, yAPP(0Q_alerting_req), yCCPartyOf(VarP, yC.caller));
  } else {
    XSYMBOL(66, CALL)
    XCALL(yFrame_omitER(yM.msg, &yM.msg), -1, 66)
  }
  XSYMBOL(67, OUTPUT)
  yREQ(00405_alertingreq, yM.msg);
  XSYMBOL(68, CALL)
  XCALL(yFrame_trueCS(z_AppQ2931ss_0Y4_calldelivered, &yC.CS), -1, 68)
  XSYMBOL(69, NEXTSTATE)
  XNEXTSTATE(yST(CallDelivered));

  // In OutgoingCallProceeding the first party is the caller's.
  XINPUT(yE_connect_req)
  yTakeRequest(VarP);
  // ADD PARTY starts no transition of this type in OutgoingCallProceeding, so the stored caller is
  // enough to find the party control.
  XSYMBOL(70, DECISION)
  if (xDecision(yC.callerSet)) {
    XSYMBOL(71, OUTPUT)
    yMsgTo(VarP, yAPP(0R_connect_req), yCCPartyOf(VarP, yC.caller));
  } else {
    XSYMBOL(72, CALL)
    XCALL(yFrame_omitER(yM.msg, &yM.msg), -1, 72)
  }
  XSYMBOL(73, OUTPUT)
  yREQ(00407_connectreq, yM.msg);
  // CS must follow the state, since transition 12 puts CS into its STATUS and uses it to find the
  // way back to ActiveState.
  XSYMBOL(74, TASK)
  yC.CS = z_AppQ2931ss_0Y9_activestate;
  xAssigned("CS := ", &yC.CS, &ySrtR_z_AppQ2931ss_0Y_callstate);
  XSYMBOL(75, NEXTSTATE)
  XNEXTSTATE(yST(ActiveState));

  // In CallDelivered the party is the one the message names.
  XINPUT(yE_connect_req_delivered)
  yTakeRequest(VarP);
  XSYMBOL(76, DECISION)
  if (xDecision(yC.callerSet)) {
    // Parties may have been added by now. If the first party has reference 0 and another has 5, a
    // CONNECT naming 5 must go to the control of 5, which the stored caller would miss.
    XSYMBOL(77, OUTPUT)
    yMsgTo(VarP, yAPP(0R_connect_req), yCCPartyOf(VarP, yER(VarP)));
  } else {
    XSYMBOL(78, CALL)
    XCALL(yFrame_omitER(yM.msg, &yM.msg), -1, 78)
  }
  XSYMBOL(79, OUTPUT)
  yREQ(00407_connectreq, yM.msg);
  XSYMBOL(80, TASK)
  yC.CS = z_AppQ2931ss_0Y9_activestate;
  xAssigned("CS := ", &yC.CS, &ySrtR_z_AppQ2931ss_0Y_callstate);
  XSYMBOL(81, NEXTSTATE)
  XNEXTSTATE(yST(ActiveState));

  // --- 9: CONNECT ACKNOWLEDGE -------------------------------------------------
  XINPUT(yE_CONNECT_ACKNOWLEDGEind)
  yTakeIndication(VarP);
  // The call became active when the CONNECT was sent, so the acknowledgement changes no state by
  // itself; only clearcall leads out of ActiveState.
  XSYMBOL(82, CALL)
  XCALL(yFrame_checkConnectAcknowledge(&yC.yRes), -1, 82)
  XSYMBOL(83, DECISION)
  switch (yResult(VarP)) {
    // ok and statusandok pass the acknowledgement on to the access point, while ignore and
    // statusandignore drop it. The two status answers differ only in the label they join after the
    // STATUS.
    case z_IntQ2931ss_97_statusandok:
      goto yl_ca_status_ok;
    case z_IntQ2931ss_91_clearcall:
      goto yl_ca_clear;
    case z_IntQ2931ss_92_statusandignore:
      goto yl_ca_status_ignore;
    case z_IntQ2931ss_90_ok:
      goto yl_ca_ok;
    case z_IntQ2931ss_94_ignore:
      goto yl_ca_ignore;
    default:
      break;
  }
  XSYMBOL(84, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_ca_status_ok:
  // The call state can be a constant here, because the state table starts this transition only in
  // ActiveState.
  XSYMBOL(85, TASK)
  yStatusCallState(VarP, z_AppQ2931ss_0Y9_activestate);
  XSYMBOL(86, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(87, yl_10)
yl_ca_clear:
  // The clearing steps replace msg by outmsgClear, so the received acknowledgement is not passed
  // on.
  XJOIN(88, yl_17)
yl_ca_status_ignore:
  XSYMBOL(89, TASK)
  yStatusCallState(VarP, z_AppQ2931ss_0Y9_activestate);
  XSYMBOL(90, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(91, yl_11)
yl_ca_ok:
  XJOIN(92, yl_10)
yl_ca_ignore:
  XJOIN(93, yl_11)

yl_10:
  XLABEL(yC_acknowledgeConnect, CALL)
  XSYMBOL(94, CALL)
  XCALL(yFrame_whatLoc(VarP, &yC.yLoc), -1, 94)
  XSYMBOL(95, OUTPUT)
  yCCIndication(VarP, yAPP(1F_connect_acknowledge_ind), yC.yLoc, yM.msg);
  XSYMBOL(96, NEXTSTATE)
  XNEXTSTATE(yST(ActiveState));
yl_11:
  XLABEL(yC_stayActive, NEXTSTATE)
  XSYMBOL(97, NEXTSTATE)
  XNEXTSTATE(yST(ActiveState));

  // --- 12: ADD PARTY from the calling user -----------------------------------
  XINPUT(yE_ADD_PARTYind)
  yTakeIndication(VarP);
  // The check gives two results: yRes selects the branch below, and preres is kept for the
  // indication to the party control.
  XSYMBOL(98, CALL)
  XCALL(yFrame_checkAddPartyER(&yC.preres, &yC.yRes), -1, 98)
  XSYMBOL(99, DECISION)
  switch (yResult(VarP)) {
    case z_IntQ2931ss_97_statusandok:
      goto yl_ap_status_ok;
    case z_IntQ2931ss_96_clearparty:
      goto yl_ap_clear_party;
    case z_IntQ2931ss_92_statusandignore:
      goto yl_ap_status_ignore;
    case z_IntQ2931ss_94_ignore:
      goto yl_ap_ignore;
    case z_IntQ2931ss_91_clearcall:
      goto yl_ap_clear;
    default:
      // Unlike the other two decisions, the default goes on with the work: ok has no case of its
      // own, so it reaches the party control from here.
      goto yl_ap_add;
  }
yl_ap_status_ok:
  // This transition starts in CallDelivered and in ActiveState, so the STATUS takes the call state
  // from CS and not from a constant. The party is then added as for ok.
  XSYMBOL(100, TASK)
  yStatusCallState(VarP, yC.CS);
  yStatusER(VarP);
  yStatusEndpointState(VarP, z_AppQ2931ss_1G3_addpartyreceived);
  XSYMBOL(101, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  goto yl_ap_add;
yl_ap_clear_party:
  // Only this party is refused. No party control is created for it, and the call and its other
  // parties continue.
  XSYMBOL(102, OUTPUT)
  yREQ(0040Y_add_party_rejectreq, yM.outmsgDropAck);
  XJOIN(103, yl_18)
yl_ap_status_ignore:
  XSYMBOL(104, TASK)
  yStatusCallState(VarP, yC.CS);
  // As for SETUP, a message without an endpoint reference gets a STATUS with the call state alone,
  // and no party is looked up.
  XSYMBOL(105, DECISION)
  if (!xDecision(yM.noER)) {
    XSYMBOL(106, TASK)
    yStatusER(VarP);
    // A reference without a party control is reported as the null party state. Asking for a state
    // is possible only when there is a process to ask.
    XSYMBOL(107, DECISION)
    if (xDecision(yIsNull(yCCPartyOf(VarP, yER(VarP))))) {
      XSYMBOL(108, TASK)
      yStatusEndpointState(VarP, z_AppQ2931ss_1G0_nullpartystate);
    } else {
      // The party control alone knows its state, so it is asked by a remote call and the
      // transition waits at yA_partyState for the reply, whose only parameter read here is the
      // state. The part of the STATUS filled so far is kept in the process variables, not in
      // locals, and is completed after the wait.
      XSYMBOL(109, RPC)
      xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2931ssTypes_0V_whatpartystate>(
          VarP, yCCPartyOf(VarP, yER(VarP)), ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate));
      XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate, yA_partyState)
      yStatusEndpointState(
          VarP, xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0V_whatpartystate>(VarP)->Param1);
    }
  }
  XSYMBOL(110, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(111, yl_18)
yl_ap_ignore:
  XJOIN(112, yl_18)
yl_ap_clear:
  XJOIN(113, yl_17)
  // The party control of the message's endpoint reference, created for a
  // new one.
yl_ap_add:
  // An ADD PARTY for a known reference goes to the control that exists. For example, a second one
  // for reference 5 finds a PId and skips createOPC, so no second control is made.
  XSYMBOL(114, TASK)
  yC.pid = yCCPartyOf(VarP, yER(VarP));
  xAssigned("pid := ", &yC.pid, &xSrtR_SDL_PId);
  XSYMBOL(115, DECISION)
  if (xDecision(yIsNull(yC.pid))) {
    XSYMBOL(116, CALL)
    XCALL(yFrame_createOPC(&yC.pid), -1, 116)
  }
  // pid is set on both ways to this point, by the lookup or by createOPC. The party control also
  // gets the result of the earlier check as preres.
  XSYMBOL(117, OUTPUT)
  yExtIndTo(VarP, ySigR_z_Q2931ssTypes_00415_add_partyextind, yC.pid);
  XJOIN(118, yl_18)

  // --- 14 to 16: the party events of the called side -------------------------
  XINPUT(yE_party_alerting_req)
  yTakeRequest(VarP);
  // This and the next two transitions only hand the message to the party control that its endpoint
  // reference names. They send nothing to the user themselves and keep the state, so the same code
  // serves CallDelivered and ActiveState.
  XSYMBOL(119, OUTPUT)
  yMsgTo(VarP, yAPP(12_party_alerting_req), yCCPartyOf(VarP, yER(VarP)));
  XSYMBOL(120, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(yE_add_party_reject_req)
  yTakeRequest(VarP);
  XSYMBOL(121, OUTPUT)
  yMsgTo(VarP, yAPP(10_add_party_reject_req), yCCPartyOf(VarP, yER(VarP)));
  XSYMBOL(122, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  XINPUT(yE_add_party_acknowledge_req)
  yTakeRequest(VarP);
  XSYMBOL(123, OUTPUT)
  yMsgTo(VarP, yAPP(11_add_party_acknowledge_req), yCCPartyOf(VarP, yER(VarP)));
  XSYMBOL(124, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Clearing: the access point told, every party released, then the
  // RELEASE to the user with T308.
yl_17:
  // From here on msg is the clearing message: the release indication, the stored copy and the
  // RELEASE to the user all use it, and the message that caused the clearing is overwritten.
  XLABEL(yC_clearing, TASK)
  XSYMBOL(125, TASK)
  yCCAssMsg(&yM.msg, yM.outmsgClear, "msg := ");
  XSYMBOL(126, CALL)
  XCALL(yFrame_whatLoc(VarP, &yC.yLoc), -1, 126)
  XSYMBOL(127, OUTPUT)
  yCCIndication(VarP, yAPP(1G_release_ind), yC.yLoc, yM.msg);
  XSYMBOL(128, CALL)
  XCALL(yFrame_sendPartiesReleaseReq(yM.outmsgClear), -1, 128)
  XSYMBOL(129, TASK)
  yFlag(&yC.firstTimeRelease, true, "firstTimeRelease := ");
  // This copy and the flag before it are process variables, so they are still there after the
  // transition ends, when T308 is running.
  XSYMBOL(130, TASK)
  yCCAssMsg(&yC.firstTimeRel, yM.msg, "firstTimeRel := ");
  // resetTimers stops T308 as well as T322, so it must run before T308 is set; in the reverse
  // order the RELEASE would go out without its timer.
  XSYMBOL(131, CALL)
  XCALL(yFrame_resetTimers(VarP), -1, 131)
  XSYMBOL(132, SET)
  yCCSetTimer(VarP, ySigR_z_Q2931ssTypes_0042V01_t308, 30);
  XSYMBOL(133, OUTPUT)
  yREQ(0040B_releasereq, yM.msg);
  XSYMBOL(134, CALL)
  XCALL(yFrame_trueCS(z_AppQ2931ss_0YB_releaseindication, &yC.CS), -1, 134)
  XSYMBOL(135, NEXTSTATE)
  XNEXTSTATE(yST(releaseIndication));

  // --- Back to the state that the call state names ---------------------------
yl_18:
  // CS is only read; the state to return to is put into yCS. XNEXTSTATE ends the transition, so at
  // most one of the tests below takes effect.
  XLABEL(yC_returnToCallState, CALL)
  XSYMBOL(136, CALL)
  XCALL(yFrame_trueCS(yC.CS, &yC.yCS), -1, 136)
  XSYMBOL(137, DECISION)
  xDecisionOf(yC.yCS, &ySrtR_z_AppQ2931ss_0Y_callstate);
  // The decision above only reports the value, and the choice is made by these tests. After an ADD
  // PARTY in an active call, for example, the test for activestate matches and the process goes
  // back to ActiveState.
  if (yC.yCS == z_AppQ2931ss_0Y1_callinitiated) {
    XSYMBOL(138, NEXTSTATE)
    XNEXTSTATE(yST(CallInitiated));
  }
  if (yC.yCS == z_AppQ2931ss_0Y4_calldelivered) {
    XSYMBOL(139, NEXTSTATE)
    XNEXTSTATE(yST(CallDelivered));
  }
  if (yC.yCS == z_AppQ2931ss_0Y5_callpresent) {
    XSYMBOL(140, NEXTSTATE)
    XNEXTSTATE(yST(callPresent));
  }
  if (yC.yCS == z_AppQ2931ss_0Y6_callreceived) {
    XSYMBOL(141, NEXTSTATE)
    XNEXTSTATE(yST(callReceived));
  }
  if (yC.yCS == z_AppQ2931ss_0Y9_activestate) {
    XSYMBOL(142, NEXTSTATE)
    XNEXTSTATE(yST(ActiveState));
  }
  if (yC.yCS == z_AppQ2931ss_0YA_releaserequest) {
    XSYMBOL(143, NEXTSTATE)
    XNEXTSTATE(yST(releaseRequest));
  }
  if (yC.yCS == z_AppQ2931ss_0YB_releaseindication) {
    XSYMBOL(144, NEXTSTATE)
    XNEXTSTATE(yST(releaseIndication));
  }
  if (yC.yCS == z_AppQ2931ss_0Y7_connectrequest) {
    XSYMBOL(145, NEXTSTATE)
    XNEXTSTATE(yST(connectRequest));
  }
  if (yC.yCS == z_AppQ2931ss_0Y8_incomingcallproceeding) {
    XSYMBOL(146, NEXTSTATE)
    XNEXTSTATE(yST(incomingCallProceeding));
  }
  // A call state without a test above ends in NullState, so a new state from which a transition
  // joins yl_18 needs its own test.
  XSYMBOL(147, NEXTSTATE)
  XNEXTSTATE(yST(NullState));
  YPAD_END
}

#undef yC
#undef yM
#undef yST
#undef yREQ

// ---------------------------------------------------------------------------
// The procedures.

namespace {
using yDestroyFrame = yVDef_z_Q2931ssTypes_0042S6_destroyself;
using yCreateFrame = yVDef_z_Q2931ssTypes_0042S7_createopc;
using yResetFrame = yVDef_z_Q2931ssTypes_0042V0X_resettimers;
using yLocFrame = yVDef_z_Q2931ssTypes_0042V14_whatloc;

// destroySelf: delayDestroyT, delete_occ_req to the coordination,
// kill_party to every party in the order they were entered; partyKeys is
// emptied, partyDict keeps its entries.
YPRD_FUNCTION(yPRD_destroySelf) {
  // index is given its default value first, because it is a variable of the frame that is assigned
  // only inside the loop.
  YPRD_BEGIN(yDestroyFrame)
  yDef_z_AppQ2931ss_1F_endpointreference(&yPrdVarP->index);
  // The process does not stop here. It starts the delay timer and the caller then moves it on, in
  // this type to NullState.
  XSYMBOL(1, SET)
  ySetDelayDestroy(VarP);
  XSYMBOL(2, OUTPUT)
  {
    // The coordination identifies the call by call reference and trunk together, so callcr must
    // have been stored before.
    auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_0J_delete_occ_req>(
        &yAPP(0J_delete_occ_req), yCCV(VarP).coord, VarP->Self);
    S->Param1 = yCCV(VarP).callcr;
    S->Param2 = yCCV(VarP).config.trunkNumber;
    xOutput(S);
  }
// Each pass takes one key and removes it, so the loop ends after as many passes as there are
// parties: with {0, 5} it handles 0, then 5, and returns on the empty set. A further run of
// destroySelf finds no keys and sends no kill_party.
yl_loop:
  XSYMBOL(3, DECISION)
  if (!xDecision(yLength_z_IntQ2931ss_8_erset(yCCV(VarP).partyKeys) > 0)) {
    XSYMBOL(9, RETURN)
    XRETURN;
  }
  XSYMBOL(4, TASK)
  yPrdVarP->index = yTake_z_IntQ2931ss_8_erset(yCCV(VarP).partyKeys);
  xAssigned("index := ", &yPrdVarP->index, yERSort);
  XSYMBOL(5, DECISION)
  if (xDecision(!yIsNull(yCCPartyOf(VarP, yPrdVarP->index)))) {
    XSYMBOL(6, OUTPUT)
    xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2931ssTypes_0041J_kill_party,
                                          yCCPartyOf(VarP, yPrdVarP->index), VarP->Self));
  }
  // The key is removed even when no party control was found for it; otherwise the loop would take
  // the same key again and never end.
  XSYMBOL(7, TASK)
  yAss_z_IntQ2931ss_8_erset(&yCCV(VarP).partyKeys,
                            yDel_z_IntQ2931ss_8_erset(yPrdVarP->index, yCCV(VarP).partyKeys), 0);
  xAssigned("partyKeys := ", &yCCV(VarP).partyKeys, &ySrtR_z_IntQ2931ss_8_erset);
  XJOIN(8, yl_loop)
  YPRD_END
}

// createOPC: the party control of msg's endpoint reference, created and
// registered when the call has none.
YPRD_FUNCTION(yPRD_createOPC) {
  // The reference is copied from msg to er, which then serves as the key of the search, as a
  // start-up parameter and as the key of the registration.
  YPRD_BEGIN(yCreateFrame)
  XSYMBOL(1, TASK)
  yCCV(VarP).er = yER(VarP);
  xAssigned("er := ", &yCCV(VarP).er, yERSort);
  // An existing control is returned as it is, so a repeated reference creates nothing and callers
  // need not check first.
  XSYMBOL(2, DECISION)
  if (!xDecision(yIsNull(yCCPartyOf(VarP, yCCV(VarP).er)))) {
    XSYMBOL(7, RETURN)
    *yPrdVarP->Result = yCCPartyOf(VarP, yCCV(VarP).er);
    XRETURN;
  }
  XSYMBOL(3, CREATE)
  {
    // The parameters are filled in only when there is a start-up signal; xCreate gets S in either
    // case, also when it is null. The new process learns this call control's PId from Param4 and
    // its own endpoint reference from Param5.
    xPrsIdNode Set = xProcessSetIn(VarP, yOutgoingPartyControlSet);
    auto *S = xStartUpOf<yPDef_z_Q2931ssTypes_PartyStartUp>(VarP, Set);
    if (S != nullptr) {
      S->Param1 = yCCV(VarP).config;
      S->Param2 = yCCV(VarP).partner;
      S->Param3 = yCCV(VarP).coord;
      S->Param4 = VarP->Self;
      S->Param5 = yCCV(VarP).er;
    }
    xCreate(VarP, Set, S);
  }
  // Offspring names the process created last, so it must be stored before anything else is
  // created.
  XSYMBOL(4, TASK)
  *yAddr_z_Q2931ssTypes_0042A_ertopid(&yCCV(VarP).partyDict, yCCV(VarP).er) = VarP->Offspring;
  xAssigned("partyDict := ", &yCCV(VarP).partyDict, &ySrtR_z_Q2931ssTypes_0042A_ertopid);
  // partyDict gives the PId for a reference, while partyKeys lists the references to walk through.
  // Both must be updated: a party missing from partyKeys would get no kill_party from destroySelf.
  XSYMBOL(5, TASK)
  yAss_z_IntQ2931ss_8_erset(&yCCV(VarP).partyKeys,
                            yIncl_z_IntQ2931ss_8_erset(yCCV(VarP).er, yCCV(VarP).partyKeys), 0);
  xAssigned("partyKeys := ", &yCCV(VarP).partyKeys, &ySrtR_z_IntQ2931ss_8_erset);
  XSYMBOL(6, RETURN)
  *yPrdVarP->Result = VarP->Offspring;
  XRETURN;
  YPRD_END
}

// resetTimers: T308 and T322; delayDestroyT runs on.
YPRD_FUNCTION(yPRD_resetTimers) {
  // This and whatLoc run in the frame types of the super type's procedures, so a variable of their
  // own would need a frame type of their own. Since delayDestroyT is left alone, resetting the
  // timers does not cancel a destruction already under way.
  YPRD_BEGIN(yResetFrame)
  XSYMBOL(1, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042V01_t308);
  XSYMBOL(2, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042V02_t322);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

// whatLoc: {networkProtocolOutgoing, the trunk of the configuration}.
YPRD_FUNCTION(yPRD_whatLoc) {
  // Result is the address of the caller's location, so both fields are written straight into it,
  // and each is reported as a change of the whole structure.
  YPRD_BEGIN(yLocFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->Result->locside = z_AppQ2931ss_1X4_networkprotocoloutgoing;
  xAssigned("loc... := ", yPrdVarP->Result, &ySrtR_z_AppQ2931ss_1W_location);
  XSYMBOL(2, TASK)
  yPrdVarP->Result->trunkNumber = yCCV(VarP).config.trunkNumber;
  xAssigned("loc... := ", yPrdVarP->Result, &ySrtR_z_AppQ2931ss_1W_location);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}
} // namespace

// The three redefined procedures name the procedure they replace as Super. createOPC passes an
// empty set of options, as it replaces none.
YPROCEDURE(z_Q2931ssTypes_0042S6_destroyself, "destroySelf",
           yPrsR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt, yDestroyFrame, yPRD_destroySelf,
           {.Super = &yPrdR_z_Q2931ssTypes_0042V0N_destroyself})
YPROCEDURE(z_Q2931ssTypes_0042S7_createopc, "createOPC",
           yPrsR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt, yCreateFrame, yPRD_createOPC, {})
YPROCEDURE(z_Q2931ssTypes_0042S8_resettimers, "resetTimers",
           yPrsR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt, yResetFrame, yPRD_resetTimers,
           {.Super = &yPrdR_z_Q2931ssTypes_0042V0X_resettimers})
YPROCEDURE(z_Q2931ssTypes_0042S9_whatloc, "whatLoc",
           yPrsR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt, yLocFrame, yPRD_whatLoc,
           {.Super = &yPrdR_z_Q2931ssTypes_0042V14_whatloc})

xPrdNode yFrame_createOPC(SDL_PId *Result) {
  // The result is written through this address when the procedure returns, so the variable must
  // still exist then; the body passes pid, a variable of the process.
  auto *F = xGetPrdOf<yCreateFrame>(&yPrdR_z_Q2931ssTypes_0042S7_createopc);
  F->Result = Result;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// The subtree. The redefined whatLoc names no parameter of its own: its
// loc is the one the super type's whatLoc declares.

namespace {
// index is described as a local variable held in the frame, whereas the result of createOPC is
// described as an in/out parameter, because its frame holds only an address.
std::array yPars_destroySelf = {YVARIABLE(yPrdR_z_Q2931ssTypes_0042S6_destroyself, "index",
                                          yDestroyFrame, index,
                                          ySrtR_z_AppQ2931ss_1F_endpointreference)};
std::array yPars_createOPC = {YINOUT(yPrdR_z_Q2931ssTypes_0042S7_createopc, "ProcedureResult!",
                                     yCreateFrame, Result, xSrtR_SDL_PId)};

// The order matters: each procedure is followed directly by its own variables. resetTimers and
// whatLoc have none to add.
std::vector<xIdNode> yHead() {
  std::vector<xIdNode> L = {&yPrsR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt.Id,
                            &ySigR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_startup.Id,
                            &yPrdR_z_Q2931ssTypes_0042S6_destroyself.Id};
  for (xVarIdStruct &V : yPars_destroySelf) L.push_back(&V.Id);
  L.push_back(&yPrdR_z_Q2931ssTypes_0042S7_createopc.Id);
  for (xVarIdStruct &V : yPars_createOPC) L.push_back(&V.Id);
  L.push_back(&yPrdR_z_Q2931ssTypes_0042S8_resettimers.Id);
  L.push_back(&yPrdR_z_Q2931ssTypes_0042S9_whatloc.Id);
  return L;
}
// The walk skips the first entry of the state list and stops at the null that ends it. The
// asterisk state is added separately at the end.
std::vector<xIdNode> yTail() {
  std::vector<xIdNode> L;
  for (xStateIdNode *S = yTypeStates_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt + 1; *S != nullptr;
       ++S)
    L.push_back(&(*S)->Id);
  L.push_back(&yStaR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt_Asterisk.Id);
  return L;
}
// The node lists below store pointers into these vectors, so the vectors must be defined before
// them and never change size afterwards. They are filled during static initialisation, so
// initialisers in other source files must not rely on the lists.
const std::vector<xIdNode> yNodes_Head = yHead();
const std::vector<xIdNode> yNodes_Tail = yTail();
} // namespace

const xNodeList yTree_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt = {yNodes_Head.data(),
                                                                     yNodes_Head.size()};
const xNodeList yTree_z_Q2931ssTypes_0042S_tail = {yNodes_Tail.data(), yNodes_Tail.size()};
