// Process type IncomingCallControl_PT: its timers, the table of the states
// it redefines, its body, its procedures (the redefined destroySelf,
// resetTimers and whatLoc, and createIPC) and its descriptors. The
// transitions, the shared tails and the point where the STATUS of a party
// resumes after its answer are the restart numbers 1 to 21; the other
// symbols follow from 22 in the order of the body.
#include <vector>

#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/incomingcallcontrol.h"

// Runs one incoming call from the setup request of the access point until the call is cleared. An
// arriving message is taken into the message handler's record, a check procedure leaves its
// verdict in yRes, a decision table turns the verdict into an action, and the shared tails handle
// timers, inform the access point and choose the next state. The call's parties are separate
// processes, made by createIPC and found again through partyDict and partyKeys. CS has to be kept
// in step with the process state, because returnToCallState derives the state from it.
#define yICCT z_Q2931ssTypes_0042O_incomingcallcontrol_pt

// In normal progress one of the three timers runs at a time: T303 in CallPresent, T310 in
// IncomingCallProceeding and T301 in CallReceived. The state table gives their expiry an entry in
// just those states.
YSIGNAL(z_Q2931ssTypes_0042O01_t303, xTimerEC, "T303",
        yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt, xTimerRecord<>)
YSIGNAL(z_Q2931ssTypes_0042O02_t310, xTimerEC, "T310",
        yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt, xTimerRecord<>)
YSIGNAL(z_Q2931ssTypes_0042O03_t301, xTimerEC, "T301",
        yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt, xTimerRecord<>)

namespace {
// Entries: the transitions (1 to 14), the shared tails (15 to 20) and the
// answer of a party asked for its state for a STATUS (21).
enum {
  // The constants are shared by the state table, the XINPUT lines and the XLABEL lines, so a
  // changed number must fit in all of them. Symbol numbers in the body start at 22 to stay clear
  // of them.
  yE_setup_req = 1,
  yE_T303 = 2,
  yE_CALL_PROCEEDINGind = 3,
  yE_ALERTINGind = 4,
  yE_CONNECTind = 5,
  yE_RELEASEind = 6,
  yE_RELEASE_COMPLETEind = 7,
  yE_T310 = 8,
  yE_T301 = 9,
  yE_add_party_req = 10,
  yE_PARTY_ALERTINGind = 11,
  yE_ADD_PARTY_REJECTind = 12,
  yE_connect_acknowledge_req = 13,
  yE_ADD_PARTY_ACKNOWLEDGEind = 14,
  yC_callProceedingAccepted = 15,
  yC_alertingAccepted = 16,
  yC_connectAccepted = 17,
  yC_clearCallBothSides = 18,
  yC_returnToCallState = 19,
  yC_statusRPC = 20,
  // Not a transition of its own: the state table has no entry with it, since it marks the place
  // inside the STATUS tail where the body goes on once the party has replied.
  yA_statusRPC = 21
};
} // namespace

// The state table: for each input the transition it starts in each state
// (0: none, the super type's state decides). The columns are the states, in
// the order of the state list; those taken over unchanged have none.
YSTATE_COLUMNS(z_Q2931ssTypes_0042O_incomingcallcontrol_pt, NullState, callDelivered, CallReceived,
               ConnectRequest, ActiveState, outgoingCallProceeding, IncomingCallProceeding,
               callInitiated, CallPresent, releaseIndication, releaseRequest)
namespace {
// A row's values are matched to states by position alone. ALERTINGind, for example, starts entry 4
// in IncomingCallProceeding and CallPresent, while in CallReceived the 0 hands it to the super
// type. RELEASEind and RELEASE_COMPLETEind have an entry in CallPresent alone, so in later states
// their handling is inherited.
constexpr yStateRow_z_Q2931ssTypes_0042O_incomingcallcontrol_pt yStateTable[] = {
    // clang-format off
    //                                                         Nul           cD  CR                      CoR                          Act                          oCP  ICP             cI  CP                      rIn  rRq
    {&ySigR_z_AppQ2931ssInterface_0O_setup_req,               {yE_setup_req, 0,  0,                      0,                           0,                           0,   0,              0,  0,                      0,   0}},
    {&ySigR_z_Q2931ssTypes_0042O01_t303,                      {0,            0,  0,                      0,                           0,                           0,   0,              0,  yE_T303,                0,   0}},
    {&ySigR_z_Q2931ssTypes_00404_call_proceedingind,          {0,            0,  0,                      0,                           0,                           0,   0,              0,  yE_CALL_PROCEEDINGind,  0,   0}},
    {&ySigR_z_Q2931ssTypes_00406_alertingind,                 {0,            0,  0,                      0,                           0,                           0,   yE_ALERTINGind, 0,  yE_ALERTINGind,         0,   0}},
    {&ySigR_z_Q2931ssTypes_00408_connectind,                  {0,            0,  yE_CONNECTind,          0,                           0,                           0,   yE_CONNECTind,  0,  yE_CONNECTind,          0,   0}},
    {&ySigR_z_Q2931ssTypes_0040C_releaseind,                  {0,            0,  0,                      0,                           0,                           0,   0,              0,  yE_RELEASEind,          0,   0}},
    {&ySigR_z_Q2931ssTypes_0040E_release_completeind,         {0,            0,  0,                      0,                           0,                           0,   0,              0,  yE_RELEASE_COMPLETEind, 0,   0}},
    {&ySigR_z_Q2931ssTypes_0042O02_t310,                      {0,            0,  0,                      0,                           0,                           0,   yE_T310,        0,  0,                      0,   0}},
    {&ySigR_z_Q2931ssTypes_0042O03_t301,                      {0,            0,  yE_T301,                0,                           0,                           0,   0,              0,  0,                      0,   0}},
    {&ySigR_z_AppQ2931ssInterface_0Z_add_party_req,           {0,            0,  yE_add_party_req,       yE_add_party_req,            yE_add_party_req,            0,   0,              0,  0,                      0,   0}},
    {&ySigR_z_Q2931ssTypes_0040S_party_alertingind,           {0,            0,  yE_PARTY_ALERTINGind,   yE_PARTY_ALERTINGind,        yE_PARTY_ALERTINGind,        0,   0,              0,  0,                      0,   0}},
    {&ySigR_z_Q2931ssTypes_0040Z_add_party_rejectind,         {0,            0,  yE_ADD_PARTY_REJECTind, yE_ADD_PARTY_REJECTind,      yE_ADD_PARTY_REJECTind,      0,   0,              0,  0,                      0,   0}},
    {&ySigR_z_AppQ2931ssInterface_0S_connect_acknowledge_req, {0,            0,  0,                      yE_connect_acknowledge_req,  0,                           0,   0,              0,  0,                      0,   0}},
    {&ySigR_z_Q2931ssTypes_0040X_add_party_acknowledgeind,    {0,            0,  0,                      yE_ADD_PARTY_ACKNOWLEDGEind, yE_ADD_PARTY_ACKNOWLEDGEind, 0,   0,              0,  0,                      0,   0}},
    // clang-format on
};
} // namespace

// The states it redefines (of the same names as CallControl_PT's), and
// those it takes over unchanged under names of their own.
#define ySTATE_(State, SuperState)                                                                 \
  YSTATE_REFINES(z_Q2931ssTypes_0042O_incomingcallcontrol_pt, z_Q2931ssTypes_0042V_callcontrol_pt, \
                 State, SuperState, xInputsFrom<yStateTable>)
ySTATE_(NullState, NullState)
ySTATE_(callDelivered, CallDelivered)
ySTATE_(CallReceived, CallReceived)
ySTATE_(ConnectRequest, ConnectRequest)
ySTATE_(ActiveState, ActiveState)
ySTATE_(outgoingCallProceeding, OutgoingCallProceeding)
ySTATE_(IncomingCallProceeding, IncomingCallProceeding)
ySTATE_(callInitiated, CallInitiated)
ySTATE_(CallPresent, CallPresent)
ySTATE_(releaseIndication, ReleaseIndication)
ySTATE_(releaseRequest, ReleaseRequest)
#undef ySTATE_
YSTATE_ASTERISK_REFINES(z_Q2931ssTypes_0042O_incomingcallcontrol_pt,
                        z_Q2931ssTypes_0042V_callcontrol_pt)

static xPrdIdNode yVirtuals_ICC[] = {&yPrdR_z_Q2931ssTypes_0042O5_destroyself,
                                     &yPrdR_z_Q2931ssTypes_0042O7_resettimers,
                                     &yPrdR_z_Q2931ssTypes_0042O8_whatloc, nullptr};
// The virtual list names the redefined procedures, so code of the super type can reach them
// through this type. createIPC is not in it because it redefines nothing.
YPROCESS(z_Q2931ssTypes_0042O_incomingcallcontrol_pt, "IncomingCallControl_PT",
         yBloR_z_Q2931ssTypes_004_q2931ss_bt, yIncomingCallControl,
         yPAD_z_Q2931ssTypes_0042O_incomingcallcontrol_pt, yINCOMINGCALLCONTROL_STATES,
         {.Super = &yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt,
          .Virtuals = yVirtuals_ICC,
          .IsType = true})
YSTARTUP(z_Q2931ssTypes_0042O_incomingcallcontrol_pt_startup, "-",
         yBloR_z_Q2931ssTypes_004_q2931ss_bt, yPDef_z_Q2931ssTypes_CallControlStartUp)

// ---------------------------------------------------------------------------
// Helpers of the body.

namespace {
using yRes_T = z_IntQ2931ss_9_checkresulttype;
using yES = z_AppQ2931ss_1G_endpointstate;
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yBoolSort = &xSrtR_SDL_Boolean;

yIncomingCallControl *yICC(xPrsNode VarP) { return xVarsOf<yIncomingCallControl>(VarP); }
yCallControl &yCCV(xPrsNode VarP) { return yICC(VarP)->Super; }
yMsgHandler &yH(xPrsNode VarP) { return yICC(VarP)->Super.Super; }
// Reads the endpoint reference of the current msg through its presence flag. Where an answer may
// lack the element, noER is tested first, as yStatusFill and the tails do.
const yCCER &yER(xPrsNode VarP) {
  const yCCMsg &M = yH(VarP).msg;
  return xOptional(M.ies.endpointReference, M.ies.endpointReferencePresent, "endpointreference");
}
SDL_PId yPartyOfER(xPrsNode VarP) { return yCCPartyOf(VarP, yER(VarP)); }
void yTakeRequest(xPrsNode VarP) {
  yCCAssMsg(&yH(VarP).msg, xSignalParams<yPDef_z_Q2931ssTypes_Req>(VarP)->Param1, "msg := ");
}
void yMsgTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To, const yCCMsg &M) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Req>(&Sig, To, VarP->Self);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, M, 0);
  xOutput(S);
}
void yIndTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Ind>(&Sig, To, VarP->Self);
  yAss_z_IntQ2931ss_6_msgerror(&S->Param1, yH(VarP).msge, 0);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, yH(VarP).msg, 0);
  xOutput(S);
}
// The receiver is the party named by the endpoint reference in msg. preres goes along as the third
// parameter, so the ER check has to run before this, because it is the check that writes preres.
void yForward(xPrsNode VarP, xSignalIdStruct &Sig) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_ExtInd>(&Sig, yPartyOfER(VarP), VarP->Self);
  yAss_z_IntQ2931ss_6_msgerror(&S->Param1, yH(VarP).msge, 0);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, yH(VarP).msg, 0);
  S->Param3 = yCCV(VarP).preres;
  xOutput(S);
}
// STATUS(c, e): the call state c and, with a usable endpoint reference,
// the endpoint state e and the reference, into the prepared STATUS.
void yStatusFill(xPrsNode VarP, z_AppQ2931ss_0Y_callstate Cs, yES Es) {
  yCCMsg &S = yH(VarP).outmsgStatus;
  S.ies.callState = Cs;
  S.ies.callStatePresent = SDL_True;
  // Without a usable endpoint reference the endpoint elements are left untouched, and reading yER
  // is avoided.
  if (!yH(VarP).noER) {
    S.ies.endpointState = Es;
    S.ies.endpointStatePresent = SDL_True;
    S.ies.endpointReference = yER(VarP);
    S.ies.endpointReferencePresent = SDL_True;
  }
  xAssigned("outmsgStatus... := ", &S, yMsgSort);
}
void yFlag(SDL_Boolean *B, bool Value, const char *Text) {
  *B = Value ? SDL_True : SDL_False;
  xAssigned(Text, B, yBoolSort);
}
// With firstMsgNoER set, this holds until yAnswered has cleared firstERMessage, so the notice to
// the partner goes out for the first accepted answer and the later tails skip it.
bool yFirstWithoutER(xPrsNode VarP) { return yH(VarP).firstERMessage && yH(VarP).firstMsgNoER; }
void yFirstMsgNoER(xPrsNode VarP) {
  auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_0M_first_msg_no_er>(
      &ySigR_z_AppQ2931ssInterface_0M_first_msg_no_er, yCCV(VarP).partner, VarP->Self);
  S->Param1 = yCCV(VarP).config.trunkNumber;
  xOutput(S);
}
// Puts the endpoint reference saved at setup into msg, so that the indication to the access point
// names a party even though the received message did not.
void yCallerER(xPrsNode VarP) {
  yCCMsg &M = yH(VarP).msg;
  M.ies.endpointReference = yCCV(VarP).caller;
  M.ies.endpointReferencePresent = SDL_True;
  xAssigned("msg... := ", &M, yMsgSort);
}
void yAnswered(xPrsNode VarP) {
  yFlag(&yH(VarP).firstERMessage, false, "firstERMessage := ");
  yFlag(&yCCV(VarP).sendStatus, false, "sendStatus := ");
}

// The verdict decisions: what each CheckResultType leads to.
enum yAct : int8_t {
  // The switch after yOn gives an action its effect, which can differ between transitions: yStay
  // keeps the state in the answer transitions, while in the party transitions it reaches the
  // default branch, which forwards the message.
  yStay,
  yStatusOk,
  yStatusIgnore,
  yClear,
  yIgnoreIt,
  yAccept,
  yDropAckIt,
  yForwardIt
};
using yDecision = std::array<yAct, 9>; // by CheckResultType
// The verdict's number is the index. Verdict 0 accepts, 1 clears, 2 sends STATUS and ignores the
// message, 4 ignores it, 7 sends STATUS and accepts; 3, 5, 6 and 8 stay.
constexpr yDecision yAnswerDecision = {yAccept, yClear, yStatusIgnore, yStay, yIgnoreIt,
                                       yStay,   yStay,  yStatusOk,     yStay};
// For party messages most verdicts forward: 0, 3, 6, 7 and 8 all reach the party, while 5 answers
// with DROP PARTY ACKNOWLEDGE instead.
constexpr yDecision yPartyDecision = {yForwardIt, yClear,     yStatusIgnore, yForwardIt, yIgnoreIt,
                                      yDropAckIt, yForwardIt, yForwardIt,    yForwardIt};
// Differs from yPartyDecision at index 5 alone, where the rejection is forwarded rather than
// answered.
constexpr yDecision yRejectDecision = {yForwardIt, yClear,     yStatusIgnore, yForwardIt, yIgnoreIt,
                                       yForwardIt, yForwardIt, yForwardIt,    yForwardIt};
// Reads the verdict from yRes, so a check procedure must have run earlier in the same transition.
// A value outside 0 to 8 yields yStay and does not index past the table.
yAct yOn(xPrsNode VarP, const yDecision &D) {
  const yRes_T R = xDecisionOf(yCCV(VarP).yRes, &ySrtR_z_IntQ2931ss_9_checkresulttype);
  if (R < 0 || R >= static_cast<yRes_T>(D.size())) return yStay;
  return D[R];
}

// returnToCallState: the state of this type that trueCS(CS) names.
int yStateOfCallState(z_AppQ2931ss_0Y_callstate Cs) {
  // A call state without a case of its own leads to NullState, so a state added to the type needs
  // a case here before yl_19 can return to it.
  switch (Cs) {
    case z_AppQ2931ss_0Y1_callinitiated:
      return z_Q2931ssTypes_0042V_callcontrol_pt_CallInitiated;
    case z_AppQ2931ss_0Y4_calldelivered:
      return z_Q2931ssTypes_0042V_callcontrol_pt_CallDelivered;
    case z_AppQ2931ss_0Y5_callpresent:
      return z_Q2931ssTypes_0042V_callcontrol_pt_CallPresent;
    case z_AppQ2931ss_0Y6_callreceived:
      return z_Q2931ssTypes_0042V_callcontrol_pt_CallReceived;
    case z_AppQ2931ss_0Y7_connectrequest:
      return z_Q2931ssTypes_0042V_callcontrol_pt_ConnectRequest;
    case z_AppQ2931ss_0Y8_incomingcallproceeding:
      return z_Q2931ssTypes_0042V_callcontrol_pt_IncomingCallProceeding;
    case z_AppQ2931ss_0Y9_activestate:
      return z_Q2931ssTypes_0042V_callcontrol_pt_ActiveState;
    case z_AppQ2931ss_0YA_releaserequest:
      return z_Q2931ssTypes_0042V_callcontrol_pt_ReleaseRequest;
    case z_AppQ2931ss_0YB_releaseindication:
      return z_Q2931ssTypes_0042V_callcontrol_pt_ReleaseIndication;
    default:
      return z_Q2931ssTypes_0042V_callcontrol_pt_NullState;
  }
}
} // namespace

// ---------------------------------------------------------------------------
// The body.

#define yV yVarP
#define yC yVarP->Super
#define yM yVarP->Super.Super
// Next states are written with the super type's constants, so the states of this type have to keep
// the super type's numbering.
#define yST(S) z_Q2931ssTypes_0042V_callcontrol_pt_##S
#define yREQ(Sig, Msg) yCCRequest(VarP, ySigR_z_Q2931ssTypes_##Sig, Msg)

YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0042O_incomingcallcontrol_pt) {
  YPAD_BEGIN(yIncomingCallControl)
  XSYMBOL(22, TASK)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yV->repeatSetupMsg);
  yV->setupSent = SDL_False;
  XSTART_SUPER(yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt);

  XINPUT(yE_setup_req)
  XSYMBOL(23, TASK)
  yTakeRequest(VarP);
  // callcr and caller are saved because later messages overwrite msg: callcr is needed for the
  // RELEASE built when T310 or T301 expires and for delete_icc_req, caller for answers that arrive
  // without an endpoint reference.
  XSYMBOL(24, TASK)
  yC.callcr = yM.msg.callReference;
  xAssigned("callcr := ", &yC.callcr, &ySrtR_z_AppQ2931ss_01_callreference);
  XSYMBOL(25, TASK)
  yC.caller = yER(VarP);
  xAssigned("caller := ", &yC.caller, &ySrtR_z_AppQ2931ss_1F_endpointreference);
  // With Q.2971 support the first party gets a party control of its own, which is sent the setup
  // before the SETUP goes out. Otherwise no party is created and the message passes through omitER
  // before it is kept and sent.
  XSYMBOL(26, DECISION)
  if (xDecision(yC.config.supportedProtocol == z_AdmQ2931ss_11_q2971supported)) {
    XSYMBOL(27, TASK)
    yFlag(&yC.callerSet, true, "callerSet := ");
    XSYMBOL(28, CALL)
    XCALL(yFrame_createIPC(yER(VarP), &yC.pid), -1, 28)
    XSYMBOL(29, OUTPUT)
    yMsgTo(VarP, ySigR_z_AppQ2931ssInterface_0O_setup_req, yC.pid, yM.msg);
  } else {
    XSYMBOL(30, CALL)
    XCALL(yFrame_omitER(yM.msg, &yM.msg), -1, 30)
    XSYMBOL(31, TASK)
    yFlag(&yC.callerSet, false, "callerSet := ");
  }
  // Kept after the branch above, so a repetition on T303 sends the same message as the first
  // SETUP.
  XSYMBOL(32, TASK)
  yCCAssMsg(&yV->repeatSetupMsg, yM.msg, "repeatSetupMsg := ");
  // setupSent records that the repetition has been sent, not the first SETUP, and therefore starts
  // false.
  XSYMBOL(33, TASK)
  yFlag(&yV->setupSent, false, "setupSent := ");
  XSYMBOL(34, SET)
  yCCSetTimer(VarP, ySigR_z_Q2931ssTypes_0042O01_t303, 40);
  XSYMBOL(35, OUTPUT)
  yREQ(00401_setupreq, yM.msg);
  XSYMBOL(36, CALL)
  XCALL(yFrame_trueCS(z_AppQ2931ss_0Y5_callpresent, &yC.CS), -1, 36)
  XSYMBOL(37, NEXTSTATE)
  XNEXTSTATE(yST(CallPresent));

  // The first expiry finds setupSent false: it sets the flag, starts T303 again with 40 and
  // repeats the kept SETUP. The second finds it true and gives up, so an unanswered call sends
  // SETUP twice and waits 40 + 40.
  XINPUT(yE_T303)
  XSYMBOL(38, DECISION)
  if (!xDecision(yV->setupSent)) {
    XSYMBOL(39, TASK)
    yFlag(&yV->setupSent, true, "setupSent := ");
    XSYMBOL(40, SET)
    yCCSetTimer(VarP, ySigR_z_Q2931ssTypes_0042O01_t303, 40);
    XSYMBOL(41, OUTPUT)
    yREQ(00401_setupreq, yV->repeatSetupMsg);
    XSYMBOL(42, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // Giving up tells the access point with cause 18 and then destroys the call. The RELEASE built
  // here serves as the content of release_ind; this path sends no message to the other side.
  XSYMBOL(43, CALL)
  XCALL(yCall_createRelease(yV->repeatSetupMsg.callReference, 18, &yM.outmsgClear), -1, 43)
  XSYMBOL(44, CALL)
  XCALL(yFrame_whatLoc(VarP, &yC.yLoc), -1, 44)
  XSYMBOL(45, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1G_release_ind, yC.yLoc, yM.outmsgClear);
  XSYMBOL(46, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 46)
  XSYMBOL(47, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  XINPUT(yE_CALL_PROCEEDINGind)
  XSYMBOL(48, TASK)
  yTakeIndication(VarP);
  XSYMBOL(49, CALL)
  XCALL(yFrame_checkCallProceeding(&yC.yRes), -1, 49)
  XSYMBOL(50, DECISION)
  switch (yOn(VarP, yAnswerDecision)) {
    case yStatusOk:
      goto yl_cp_status_ok;
    case yStatusIgnore:
      goto yl_cp_status_ignore;
    case yClear:
      goto yl_18;
    case yAccept:
      goto yl_cp_accept;
    // yIgnoreIt has no case here and ends in the default with yStay: the message is dropped, the
    // state stays CallPresent and T303 goes on running.
    default:
      break;
  }
  XSYMBOL(51, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// The STATUS reports the state that the accepted message leads to, not the present one; control
// then runs on into the acceptance below.
yl_cp_status_ok:
  XSYMBOL(52, TASK)
  yStatusFill(VarP, z_AppQ2931ss_0Y8_incomingcallproceeding, z_AppQ2931ss_1G1_addpartyinitiated);
  XSYMBOL(53, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
// T303 is stopped here because tail 15 does not do it, unlike the alerting and connect tails.
yl_cp_accept:
  XSYMBOL(54, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042O01_t303);
  XJOIN(55, yl_15)
yl_cp_status_ignore:
  // The message is ignored, so STATUS names CallPresent, and T303 is left running to repeat the
  // SETUP or end the call.
  XSYMBOL(56, TASK)
  yStatusFill(VarP, z_AppQ2931ss_0Y5_callpresent, z_AppQ2931ss_1G1_addpartyinitiated);
  XSYMBOL(57, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XSYMBOL(58, NEXTSTATE)
  XNEXTSTATE(yST(CallPresent));

  // Taken in CallPresent as well as IncomingCallProceeding, so CALL PROCEEDING need not have come
  // first. An ignored message leaves through yl_19, which finds the right one of the two states
  // from CS; the STATUS for an ignored message reports CS for the same reason.
  XINPUT(yE_ALERTINGind)
  XSYMBOL(59, TASK)
  yTakeIndication(VarP);
  XSYMBOL(60, CALL)
  XCALL(yFrame_checkAlerting(&yC.yRes), -1, 60)
  XSYMBOL(61, DECISION)
  switch (yOn(VarP, yAnswerDecision)) {
    case yStatusOk:
      goto yl_al_status_ok;
    case yStatusIgnore:
      goto yl_al_status_ignore;
    case yClear:
      goto yl_18;
    case yIgnoreIt:
      goto yl_19;
    case yAccept:
      goto yl_16;
    default:
      break;
  }
  XSYMBOL(62, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_al_status_ok:
  XSYMBOL(63, TASK)
  yStatusFill(VarP, z_AppQ2931ss_0Y6_callreceived, z_AppQ2931ss_1G4_partyalertingreceived);
  XSYMBOL(64, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(65, yl_16)
yl_al_status_ignore:
  XSYMBOL(66, TASK)
  yStatusFill(VarP, yC.CS, z_AppQ2931ss_1G1_addpartyinitiated);
  XSYMBOL(67, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(68, yl_19)

  XINPUT(yE_CONNECTind)
  XSYMBOL(69, TASK)
  yTakeIndication(VarP);
  // CONNECT has an entry in CallPresent, IncomingCallProceeding and CallReceived. When it is
  // ignored with a STATUS it goes to yl_20, where the endpoint state is asked from the party
  // instead of being a constant.
  XSYMBOL(70, CALL)
  XCALL(yFrame_checkConnect(&yC.yRes), -1, 70)
  XSYMBOL(71, DECISION)
  switch (yOn(VarP, yAnswerDecision)) {
    case yStatusOk:
      goto yl_cn_status_ok;
    case yStatusIgnore:
      goto yl_20;
    case yClear:
      goto yl_18;
    case yIgnoreIt:
      goto yl_19;
    case yAccept:
      goto yl_17;
    default:
      break;
  }
  XSYMBOL(72, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_cn_status_ok:
  XSYMBOL(73, TASK)
  yStatusFill(VarP, z_AppQ2931ss_0Y7_connectrequest, z_AppQ2931ss_1G5_activepartystate);
  XSYMBOL(74, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(75, yl_17)

  XINPUT(yE_RELEASEind) // in CallPresent
  XSYMBOL(76, TASK)
  yTakeIndication(VarP);
  XSYMBOL(77, CALL)
  XCALL(yFrame_checkRelease(&yC.yRes), -1, 77)
  XSYMBOL(78, DECISION)
  if (xDecisionOf(yC.yRes, &ySrtR_z_IntQ2931ss_9_checkresulttype) ==
      z_IntQ2931ss_93_causesplitandok) {
    // This decision looks for one verdict alone, causesplitandok, in which case msg is replaced by
    // inmsg. With another verdict msg goes on as the check left it, and the call is released all
    // the same.
    XSYMBOL(79, TASK)
    yCCAssMsg(&yM.msg, yM.inmsg, "msg := ");
  }
  XSYMBOL(80, CALL)
  XCALL(yFrame_whatLoc(VarP, &yC.yLoc), -1, 80)
  XSYMBOL(81, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1G_release_ind, yC.yLoc, yM.msg);
  // The same message is turned into the RELEASE COMPLETE that answers the peer. The type is
  // changed after release_ind has been sent, so the access point still sees the original one.
  XSYMBOL(82, TASK)
  yM.msg.msgType = z_AppQ2931ss_0008_releasecompletemsgid;
  xAssigned("msg... := ", &yM.msg, yMsgSort);
  XSYMBOL(83, OUTPUT)
  yREQ(0040D_release_completereq, yM.msg);
  XSYMBOL(84, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 84)
  XSYMBOL(85, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  XINPUT(yE_RELEASE_COMPLETEind) // in CallPresent
  XSYMBOL(86, TASK)
  yTakeIndication(VarP);
  XSYMBOL(87, CALL)
  XCALL(yFrame_checkReleaseComplete(&yC.yRes), -1, 87)
  XSYMBOL(88, DECISION)
  if (xDecisionOf(yC.yRes, &ySrtR_z_IntQ2931ss_9_checkresulttype) ==
      z_IntQ2931ss_93_causesplitandok) {
    XSYMBOL(89, TASK)
    yCCAssMsg(&yM.msg, yM.inmsg, "msg := ");
  }
  XSYMBOL(90, TASK)
  yM.msg.msgType = z_AppQ2931ss_0008_releasecompletemsgid;
  xAssigned("msg... := ", &yM.msg, yMsgSort);
  XSYMBOL(91, CALL)
  XCALL(yFrame_whatLoc(VarP, &yC.yLoc), -1, 91)
  XSYMBOL(92, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1H_release_complete_ind, yC.yLoc, yM.msg);
  XSYMBOL(93, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 93)
  XSYMBOL(94, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  XINPUT(yE_T310) // RELEASE with causes 18 and 102
  XSYMBOL(95, CALL)
  XCALL(yCall_createRelease(yC.callcr, 18, &yM.outmsgClear), -1, 95)
  XSYMBOL(96, CALL)
  XCALL(yCall_createCause(102, &yC.yCause), -1, 96)
  XSYMBOL(97, TASK)
  yAss_z_AppQ2931ss_1B_causes(
      &yM.outmsgClear.ies.causes,
      yConcat_z_AppQ2931ss_1B_causes(yM.outmsgClear.ies.causes,
                                     yMkString_z_AppQ2931ss_1B_causes(yC.yCause)),
      0);
  // The temporary cause is freed once the list has been assigned, so yCause holds nothing when it
  // is next used. The cause 102 now stands behind what createRelease put into outmsgClear for 18,
  // and tail 18 starts from that message.
  yFree_z_AppQ2931ss_1A_cause(&yC.yCause);
  xAssigned("outmsgClear... := ", &yM.outmsgClear, yMsgSort);
  XJOIN(98, yl_18)

  XINPUT(yE_T301) // cause 19 to the access point, 102 to the user
  XSYMBOL(99, CALL)
  XCALL(yCall_createRelease(yC.callcr, 19, &yM.outmsgClear), -1, 99)
  XSYMBOL(100, TASK)
  yFlag(&yM.secondCauseSet, true, "secondCauseSet := ");
  // Here the two sides get different causes: release_ind and the parties receive 19, then tail 18
  // writes secondCause over the first cause, so the RELEASE to the user carries 102.
  yM.secondCause = 102;
  xAssigned("secondCause := ", &yM.secondCause, &ySrtR_z_AppQ2931ss_2J_causevalue);
  XJOIN(101, yl_18)

  XINPUT(yE_add_party_req)
  XSYMBOL(102, TASK)
  yTakeRequest(VarP);
  // createIPC hands back the existing process when this endpoint reference is already registered,
  // so a repeated request goes to the same party.
  XSYMBOL(103, CALL)
  XCALL(yFrame_createIPC(yER(VarP), &yC.pid), -1, 103)
  XSYMBOL(104, OUTPUT)
  yMsgTo(VarP, ySigR_z_AppQ2931ssInterface_0Z_add_party_req, yC.pid, yM.msg);
  XSYMBOL(105, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yE_PARTY_ALERTINGind)
  XSYMBOL(106, TASK)
  yTakeIndication(VarP);
  XSYMBOL(107, CALL)
  XCALL(yFrame_checkPartyAlertingER(&yC.preres, &yC.yRes), -1, 107)
  XSYMBOL(108, DECISION)
  switch (yOn(VarP, yPartyDecision)) {
    case yDropAckIt:
      goto yl_pa_dropack;
    case yStatusIgnore:
      goto yl_20;
    case yIgnoreIt:
      goto yl_19;
    case yClear:
      goto yl_18;
    // The remaining actions forward the message, after which yl_19 restores the state of the call;
    // party events do not move the call itself.
    default:
      break;
  }
  XSYMBOL(109, OUTPUT)
  yForward(VarP, ySigR_z_Q2931ssTypes_00414_party_alertingextind);
  XJOIN(110, yl_19)
yl_pa_dropack:
  XSYMBOL(111, OUTPUT)
  yREQ(00412_drop_party_acknowledgereq, yM.outmsgDropAck);
  XJOIN(112, yl_19)

  XINPUT(yE_ADD_PARTY_ACKNOWLEDGEind)
  XSYMBOL(113, TASK)
  yTakeIndication(VarP);
  XSYMBOL(114, CALL)
  XCALL(yFrame_checkAddPartyAcknowledgeER(&yC.preres, &yC.yRes), -1, 114)
  XSYMBOL(115, DECISION)
  switch (yOn(VarP, yPartyDecision)) {
    case yDropAckIt:
      goto yl_apa_dropack;
    case yStatusIgnore:
      goto yl_20;
    case yIgnoreIt:
      goto yl_19;
    case yClear:
      goto yl_18;
    default:
      break;
  }
  XSYMBOL(116, OUTPUT)
  yForward(VarP, ySigR_z_Q2931ssTypes_00416_add_party_acknowledgeextind);
  XJOIN(117, yl_19)
yl_apa_dropack:
  XSYMBOL(118, OUTPUT)
  yREQ(00412_drop_party_acknowledgereq, yM.outmsgDropAck);
  XJOIN(119, yl_19)

  XINPUT(yE_ADD_PARTY_REJECTind)
  XSYMBOL(120, TASK)
  yTakeIndication(VarP);
  // The decision below uses yRejectDecision, so it needs no branch for DROP PARTY ACKNOWLEDGE:
  // verdict 5 forwards just as 0 does.
  XSYMBOL(121, CALL)
  XCALL(yFrame_checkAddPartyRejectER(&yC.preres, &yC.yRes), -1, 121)
  XSYMBOL(122, DECISION)
  switch (yOn(VarP, yRejectDecision)) {
    case yClear:
      goto yl_18;
    case yIgnoreIt:
      goto yl_19;
    case yStatusIgnore:
      goto yl_20;
    default:
      break;
  }
  XSYMBOL(123, OUTPUT)
  yForward(VarP, ySigR_z_Q2931ssTypes_00417_add_party_rejectextind);
  XJOIN(124, yl_19)

  XINPUT(yE_connect_acknowledge_req)
  XSYMBOL(125, TASK)
  yTakeRequest(VarP);
  XSYMBOL(126, OUTPUT)
  yREQ(00409_connect_acknowledgereq, yM.msg);
  // CS is set directly here instead of through trueCS. It must match the state entered below, or
  // yl_19 would later lead the call out of ActiveState.
  XSYMBOL(127, TASK)
  yC.CS = z_AppQ2931ss_0Y9_activestate;
  xAssigned("CS := ", &yC.CS, &ySrtR_z_AppQ2931ss_0Y_callstate);
  XSYMBOL(128, NEXTSTATE)
  XNEXTSTATE(yST(ActiveState));

  // --- The shared tails -----------------------------------------------------

yl_15: // callProceedingAccepted (T303 reset)
  // The order matters in this tail and the next two: the notice to the partner goes first, while
  // firstERMessage still holds, then the substitute endpoint reference is filled in, and yAnswered
  // clears the flag last.
  XLABEL(yC_callProceedingAccepted, DECISION)
  XSYMBOL(129, DECISION)
  if (xDecision(yFirstWithoutER(VarP))) {
    XSYMBOL(130, OUTPUT)
    yFirstMsgNoER(VarP);
  }
  XSYMBOL(131, DECISION)
  if (xDecision(yM.noER)) {
    XSYMBOL(132, TASK)
    yCallerER(VarP);
  }
  XSYMBOL(133, TASK)
  yAnswered(VarP);
  XSYMBOL(134, SET)
  yCCSetTimer(VarP, ySigR_z_Q2931ssTypes_0042O02_t310, 10);
  XSYMBOL(135, CALL)
  XCALL(yFrame_whatLoc(VarP, &yC.yLoc), -1, 135)
  XSYMBOL(136, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1C_call_proceeding_ind, yC.yLoc, yM.msg);
  XSYMBOL(137, CALL)
  XCALL(yFrame_trueCS(z_AppQ2931ss_0Y8_incomingcallproceeding, &yC.CS), -1, 137)
  XSYMBOL(138, NEXTSTATE)
  XNEXTSTATE(yST(IncomingCallProceeding));

yl_16: // alertingAccepted
  // ALERTING may come while T303 runs (CallPresent) or while T310 runs (IncomingCallProceeding),
  // so both are reset; resetting an idle timer has no effect. T301 then starts with 180 and bounds
  // the wait for CONNECT.
  XLABEL(yC_alertingAccepted, RESET)
  XSYMBOL(139, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042O01_t303);
  XSYMBOL(140, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042O02_t310);
  XSYMBOL(141, SET)
  yCCSetTimer(VarP, ySigR_z_Q2931ssTypes_0042O03_t301, 180);
  XSYMBOL(142, DECISION)
  if (xDecision(yFirstWithoutER(VarP))) {
    XSYMBOL(143, OUTPUT)
    yFirstMsgNoER(VarP);
  }
  // With an endpoint reference, the party it names also gets the indication. Without one there is
  // nothing to look a party up by, so msg just takes the saved caller for the access point.
  XSYMBOL(144, DECISION)
  if (xDecision(yM.noER)) {
    XSYMBOL(145, TASK)
    yCallerER(VarP);
  } else {
    XSYMBOL(146, OUTPUT)
    yIndTo(VarP, ySigR_z_Q2931ssTypes_00406_alertingind, yPartyOfER(VarP));
  }
  XSYMBOL(147, TASK)
  yAnswered(VarP);
  XSYMBOL(148, CALL)
  XCALL(yFrame_whatLoc(VarP, &yC.yLoc), -1, 148)
  XSYMBOL(149, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1D_alerting_ind, yC.yLoc, yM.msg);
  XSYMBOL(150, CALL)
  XCALL(yFrame_trueCS(z_AppQ2931ss_0Y6_callreceived, &yC.CS), -1, 150)
  XSYMBOL(151, NEXTSTATE)
  XNEXTSTATE(yST(CallReceived));

yl_17: // connectAccepted
  // CONNECT is accepted from three states, each with its own timer, hence the three resets. This
  // tail starts no new timer: the next step, connect_acknowledge_req, comes from the access point.
  XLABEL(yC_connectAccepted, RESET)
  XSYMBOL(152, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042O01_t303);
  XSYMBOL(153, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042O02_t310);
  XSYMBOL(154, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042O03_t301);
  XSYMBOL(155, DECISION)
  if (xDecision(yFirstWithoutER(VarP))) {
    XSYMBOL(156, OUTPUT)
    yFirstMsgNoER(VarP);
  }
  XSYMBOL(157, DECISION)
  if (xDecision(yM.noER)) {
    XSYMBOL(158, TASK)
    yCallerER(VarP);
  } else {
    XSYMBOL(159, OUTPUT)
    yIndTo(VarP, ySigR_z_Q2931ssTypes_00408_connectind, yPartyOfER(VarP));
  }
  XSYMBOL(160, TASK)
  yAnswered(VarP);
  XSYMBOL(161, CALL)
  XCALL(yFrame_whatLoc(VarP, &yC.yLoc), -1, 161)
  XSYMBOL(162, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1E_connect_ind, yC.yLoc, yM.msg);
  XSYMBOL(163, CALL)
  XCALL(yFrame_trueCS(z_AppQ2931ss_0Y7_connectrequest, &yC.CS), -1, 163)
  XSYMBOL(164, NEXTSTATE)
  XNEXTSTATE(yST(ConnectRequest));

yl_18: // clearCallBothSides
  XLABEL(yC_clearCallBothSides, TASK)
  XSYMBOL(165, TASK)
  yCCAssMsg(&yM.msg, yM.outmsgClear, "msg := ");
  XSYMBOL(166, CALL)
  XCALL(yFrame_whatLoc(VarP, &yC.yLoc), -1, 166)
  XSYMBOL(167, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1G_release_ind, yC.yLoc, yM.msg);
  // The parties are released with outmsgClear, not msg, so a second cause written below does not
  // reach them.
  XSYMBOL(168, CALL)
  XCALL(yFrame_sendPartiesReleaseReq(yM.outmsgClear), -1, 168)
  XSYMBOL(169, DECISION)
  if (xDecision(yM.secondCauseSet)) {
    // The list index starts at 1, so this overwrites the value of the first cause rather than
    // adding one: after T301 a first cause of 19 becomes 102. release_ind has already left with
    // the old value.
    XSYMBOL(170, TASK)
    yAddr_z_AppQ2931ss_1B_causes(&yM.msg.ies.causes, 1)->causeValue = yM.secondCause;
    yM.msg.ies.causesPresent = SDL_True;
    xAssigned("msg... := ", &yM.msg, yMsgSort);
  }
  XSYMBOL(171, TASK)
  yFlag(&yC.firstTimeRelease, true, "firstTimeRelease := ");
  XSYMBOL(172, TASK)
  yCCAssMsg(&yC.firstTimeRel, yM.msg, "firstTimeRel := ");
  XSYMBOL(173, CALL)
  XCALL(yFrame_resetTimers(VarP), -1, 173)
  XSYMBOL(174, SET)
  yCCSetTimer(VarP, ySigR_z_Q2931ssTypes_0042V01_t308, 30);
  XSYMBOL(175, OUTPUT)
  yREQ(0040B_releasereq, yM.msg);
  XSYMBOL(176, CALL)
  XCALL(yFrame_trueCS(z_AppQ2931ss_0YB_releaseindication, &yC.CS), -1, 176)
  XSYMBOL(177, NEXTSTATE)
  XNEXTSTATE(yST(ReleaseIndication));

yl_20: // STATUS with the party's state
  XLABEL(yC_statusRPC, TASK)
  XSYMBOL(178, TASK)
  yM.outmsgStatus.ies.callState = yC.CS;
  yM.outmsgStatus.ies.callStatePresent = SDL_True;
  xAssigned("outmsgStatus... := ", &yM.outmsgStatus, yMsgSort);
  // Without an endpoint reference there is no party to ask, so the remote call is skipped and this
  // tail adds just the call state to the STATUS.
  XSYMBOL(179, DECISION)
  if (xDecision(!yM.noER)) {
    XSYMBOL(180, TASK)
    yM.outmsgStatus.ies.endpointReference = yER(VarP);
    yM.outmsgStatus.ies.endpointReferencePresent = SDL_True;
    xAssigned("outmsgStatus... := ", &yM.outmsgStatus, yMsgSort);
    XSYMBOL(181, RPC)
    xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2931ssTypes_0V_whatpartystate>(
        VarP, yPartyOfER(VarP), ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate));
    // The process waits here for the party's reply and resumes at entry 21. msg and outmsgStatus
    // are in the process record, so they survive the wait; the reply's parameter is read from the
    // signal that ended it.
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate, yA_statusRPC)
    yM.outmsgStatus.ies.endpointState =
        xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0V_whatpartystate>(VarP)->Param1;
    yM.outmsgStatus.ies.endpointStatePresent = SDL_True;
    xAssigned("outmsgStatus... := ", &yM.outmsgStatus, yMsgSort);
  }
  XSYMBOL(182, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
yl_19: // returnToCallState
  // trueCS writes into yCS, so CS itself stays as it is. If yCS comes back as callreceived, for
  // instance, the process goes to CallReceived.
  XLABEL(yC_returnToCallState, CALL)
  XSYMBOL(183, CALL)
  XCALL(yFrame_trueCS(yC.CS, &yC.yCS), -1, 183)
  XSYMBOL(184, NEXTSTATE)
  XNEXTSTATE(yStateOfCallState(xDecisionOf(yC.yCS, &ySrtR_z_AppQ2931ss_0Y_callstate)));
  YPAD_END
}

#undef yV
#undef yC
#undef yM
#undef yST
#undef yREQ

// ---------------------------------------------------------------------------
// The procedures.

namespace {
using yDestroyFrame = yVDef_z_Q2931ssTypes_0042O5_destroyself;
using yCreateFrame = yVDef_z_Q2931ssTypes_0042O6_createipc;
using yResetFrame = yVDef_z_Q2931ssTypes_0042V0X_resettimers;
using yLocFrame = yVDef_z_Q2931ssTypes_0042V14_whatloc;
bool yNoPartyFor(xPrsNode VarP, const yCCER &Er) {
  const SDL_PId P = yCCPartyOf(VarP, Er);
  return xEq_SDL_PId_NULL(&P) != SDL_False;
}

// destroySelf: delayDestroyT, delete_icc_req to the coordination, kill_party
// to every registered party; partyKeys is emptied.
YPRD_FUNCTION(yPRD_destroySelf) {
  YPRD_BEGIN(yDestroyFrame)
  XSYMBOL(1, SET)
  ySetDelayDestroy(VarP);
  XSYMBOL(2, OUTPUT)
  {
    auto *S = xGetSignalOf<yPDef_z_AppQ2931ssInterface_0I_delete_icc_req>(
        &ySigR_z_AppQ2931ssInterface_0I_delete_icc_req, yCCV(VarP).coord, VarP->Self);
    S->Param1 = yCCV(VarP).callcr;
    S->Param2 = yCCV(VarP).config.trunkNumber;
    xOutput(S);
  }
// yTake picks some member and the round ends by deleting it, so the set shrinks by one each time
// and the loop ends. With two parties it sends at most two kill_party signals and finds length 0
// on the third test.
yl_loop:
  XSYMBOL(3, DECISION)
  if (!xDecision(yLength_z_IntQ2931ss_8_erset(yCCV(VarP).partyKeys) > 0)) {
    XSYMBOL(9, RETURN)
    XRETURN;
  }
  XSYMBOL(4, TASK)
  yPrdVarP->index = yTake_z_IntQ2931ss_8_erset(yCCV(VarP).partyKeys);
  xAssigned("index := ", &yPrdVarP->index, &ySrtR_z_AppQ2931ss_1F_endpointreference);
  // A key without a process is skipped but still deleted below; leaving it in the set would keep
  // the loop from ending.
  XSYMBOL(5, DECISION)
  if (xDecision(!yNoPartyFor(VarP, yPrdVarP->index))) {
    XSYMBOL(6, OUTPUT)
    xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2931ssTypes_0041J_kill_party,
                                          yCCPartyOf(VarP, yPrdVarP->index), VarP->Self));
  }
  XSYMBOL(7, TASK)
  yAss_z_IntQ2931ss_8_erset(&yCCV(VarP).partyKeys,
                            yDel_z_IntQ2931ss_8_erset(yPrdVarP->index, yCCV(VarP).partyKeys), 0);
  xAssigned("partyKeys := ", &yCCV(VarP).partyKeys, &ySrtR_z_IntQ2931ss_8_erset);
  XJOIN(8, yl_loop)
  YPRD_END
}

// createIPC(er): the party control of er, created and registered when the
// call has none.
YPRD_FUNCTION(yPRD_createIPC) {
  YPRD_BEGIN(yCreateFrame)
  XSYMBOL(1, DECISION)
  if (!xDecision(yNoPartyFor(VarP, yPrdVarP->er))) {
    XSYMBOL(6, RETURN)
    *yPrdVarP->Result = yCCPartyOf(VarP, yPrdVarP->er);
    XRETURN;
  }
  XSYMBOL(2, CREATE)
  {
    xPrsIdNode Set = xProcessSetIn(VarP, yIncomingPartyControlSet);
    auto *S = xStartUpOf<yPDef_z_Q2931ssTypes_PartyStartUp>(VarP, Set);
    if (S != nullptr) {
      S->Param1 = yCCV(VarP).config;
      S->Param2 = yCCV(VarP).partner;
      S->Param3 = yCCV(VarP).coord;
      S->Param4 = VarP->Self;
      S->Param5 = yPrdVarP->er;
    }
    xCreate(VarP, Set, S);
  }
  XSYMBOL(3, TASK)
  *yAddr_z_Q2931ssTypes_0042A_ertopid(&yCCV(VarP).partyDict, yPrdVarP->er) = VarP->Offspring;
  xAssigned("partyDict := ", &yCCV(VarP).partyDict, &ySrtR_z_Q2931ssTypes_0042A_ertopid);
  // partyKeys mirrors the keys of partyDict, because destroySelf walks the set to find the
  // parties. A party entered in the dictionary alone would not be killed.
  XSYMBOL(4, TASK)
  yAss_z_IntQ2931ss_8_erset(&yCCV(VarP).partyKeys,
                            yIncl_z_IntQ2931ss_8_erset(yPrdVarP->er, yCCV(VarP).partyKeys), 0);
  xAssigned("partyKeys := ", &yCCV(VarP).partyKeys, &ySrtR_z_IntQ2931ss_8_erset);
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = VarP->Offspring;
  XRETURN;
  YPRD_END
}

// resetTimers: T303, T310 and T322.
YPRD_FUNCTION(yPRD_resetTimers) {
  // T322 belongs to the super type and is reset here too, because this redefinition stands in for
  // the super type's procedure and does not call it.
  YPRD_BEGIN(yResetFrame)
  XSYMBOL(1, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042O01_t303);
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042O02_t310);
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042V02_t322);
  XSYMBOL(2, RETURN)
  XRETURN;
  YPRD_END
}

// whatLoc: {networkProtocolIncoming, the trunk of the configuration}.
YPRD_FUNCTION(yPRD_whatLoc) {
  YPRD_BEGIN(yLocFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->Result->locside = z_AppQ2931ss_1X3_networkprotocolincoming;
  xAssigned("loc... := ", yPrdVarP->Result, &ySrtR_z_AppQ2931ss_1W_location);
  XSYMBOL(2, TASK)
  yPrdVarP->Result->trunkNumber = yCCV(VarP).config.trunkNumber;
  xAssigned("loc... := ", yPrdVarP->Result, &ySrtR_z_AppQ2931ss_1W_location);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}
} // namespace

YPROCEDURE(z_Q2931ssTypes_0042O5_destroyself, "destroySelf",
           yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt, yDestroyFrame, yPRD_destroySelf,
           {.Super = &yPrdR_z_Q2931ssTypes_0042V0N_destroyself})
YPROCEDURE(z_Q2931ssTypes_0042O6_createipc, "createIPC",
           yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt, yCreateFrame, yPRD_createIPC, {})
YPROCEDURE(z_Q2931ssTypes_0042O7_resettimers, "resetTimers",
           yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt, yResetFrame, yPRD_resetTimers,
           {.Super = &yPrdR_z_Q2931ssTypes_0042V0X_resettimers})
YPROCEDURE(z_Q2931ssTypes_0042O8_whatloc, "whatLoc",
           yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt, yLocFrame, yPRD_whatLoc,
           {.Super = &yPrdR_z_Q2931ssTypes_0042V14_whatloc})

xPrdNode yFrame_createIPC(const yCCER &Er, SDL_PId *Result) {
  // The reference is copied into the frame, while the result is returned through an address, which
  // must stay valid until the procedure has returned.
  auto *F = xGetPrdOf<yCreateFrame>(&yPrdR_z_Q2931ssTypes_0042O6_createipc);
  F->er = Er;
  F->Result = Result;
  return &F->Head;
}

// ---------------------------------------------------------------------------
// Variables and the subtree.

extern const xNodeList *const yICCCheckerTrees[6];
namespace {
std::array yVars_ICC = {
    YVARIABLE(yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt, "repeatSetupMsg",
              yIncomingCallControl, repeatSetupMsg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    YVARIABLE(yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt, "setupSent", yIncomingCallControl,
              setupSent, xSrtR_SDL_Boolean)};
std::array yPars_destroySelf = {YVARIABLE(yPrdR_z_Q2931ssTypes_0042O5_destroyself, "index",
                                          yDestroyFrame, index,
                                          ySrtR_z_AppQ2931ss_1F_endpointreference)};
std::array yPars_createIPC = {YPARAMETER(yPrdR_z_Q2931ssTypes_0042O6_createipc, "er", yCreateFrame,
                                         er, ySrtR_z_AppQ2931ss_1F_endpointreference),
                              YINOUT(yPrdR_z_Q2931ssTypes_0042O6_createipc, "ProcedureResult!",
                                     yCreateFrame, Result, xSrtR_SDL_PId)};

// Builds the list in tree order: the process, its start-up signal, then the procedures, with the
// variables or parameters listed for one directly behind it.
std::vector<xIdNode> yHead() {
  std::vector<xIdNode> L = {&yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt.Id,
                            &ySigR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_startup.Id,
                            &yPrdR_z_Q2931ssTypes_0042O5_destroyself.Id};
  for (xVarIdStruct &V : yPars_destroySelf) L.push_back(&V.Id);
  L.push_back(&yPrdR_z_Q2931ssTypes_0042O6_createipc.Id);
  for (xVarIdStruct &V : yPars_createIPC) L.push_back(&V.Id);
  L.push_back(&yPrdR_z_Q2931ssTypes_0042O7_resettimers.Id);
  // The redefined whatLoc has its super type's parameter.
  L.push_back(&yPrdR_z_Q2931ssTypes_0042O8_whatloc.Id);
  return L;
}
// Flattens the six checker trees into one list. Their counts are read while static objects are
// being initialised, so the trees must be filled in by then.
std::vector<xIdNode> yCheckers() {
  std::vector<xIdNode> L;
  for (const xNodeList *T : yICCCheckerTrees)
    for (size_t I = 0; I < T->Count; ++I) L.push_back(T->Nodes[I]);
  return L;
}
std::vector<xIdNode> yTail() {
  std::vector<xIdNode> L;
  for (const xSignalDecl *T :
       {&ySignal_z_Q2931ssTypes_0042O01_t303, &ySignal_z_Q2931ssTypes_0042O02_t310,
        &ySignal_z_Q2931ssTypes_0042O03_t301})
    L.push_back(&T->Signal->Id);
  // Skips the first entry of the state list and stops at its null terminator; the asterisk state
  // is added separately.
  for (xStateIdNode *S = yTypeStates_z_Q2931ssTypes_0042O_incomingcallcontrol_pt + 1; *S != nullptr;
       ++S)
    L.push_back(&(*S)->Id);
  L.push_back(&yStaR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt_Asterisk.Id);
  for (xVarIdStruct &V : yVars_ICC) L.push_back(&V.Id);
  return L;
}
// The lists below point into these vectors, so the vectors must live as long as the lists are used
// and must not grow afterwards. Being defined earlier in the same file, they are filled before
// data() is called.
const std::vector<xIdNode> yNodes_Head = yHead();
const std::vector<xIdNode> yNodes_Checkers = yCheckers();
const std::vector<xIdNode> yNodes_Tail = yTail();
} // namespace

const xNodeList yTree_z_Q2931ssTypes_0042O_incomingcallcontrol_pt = {yNodes_Head.data(),
                                                                     yNodes_Head.size()};
const xNodeList yTree_z_Q2931ssTypes_0042O_checkers = {yNodes_Checkers.data(),
                                                       yNodes_Checkers.size()};
const xNodeList yTree_z_Q2931ssTypes_0042O_tail = {yNodes_Tail.data(), yNodes_Tail.size()};
