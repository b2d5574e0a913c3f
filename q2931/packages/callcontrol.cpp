// Process type CallControl_PT: its signals, its state table (held as one
// table of transition numbers per input and state, from which the states'
// items are made), its body and its descriptors. The transitions, the
// connectors and the points where a transition resumes after a party's
// answer are the restart numbers 1 to 73; the other symbols follow from 74
// in the order of the body.
#include <vector>

#include "q2931/packages/callcontrol.h"
#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/facilityind.h"
#include "q2931/packages/gfprequests.h"
#include "q2931/packages/whatusage.h"

// Runs one call as a state machine: a signal's row in the state table gives a transition number
// for the current state, and the body jumps to it. A message is first copied into msg, then a
// check procedure picks between forwarding, answering with STATUS, acknowledging a dropped party
// and clearing the call. Results go to coord (towards the link), to partner (the call's user) or
// to the party processes found through partyDict. CS mirrors the state and must be changed along
// with it, as shared endings derive the next state from it. Clearing runs through connectors 17
// and 18, status enquiries through 64 to 68.
#define yCCT z_Q2931ssTypes_0042V_callcontrol_pt

// The three timers are declared as signals of the process itself, so an expiry arrives as an
// ordinary input and is looked up in the state table like a message. A timer without a transition
// in the current state is discarded there.
YSIGNAL(z_Q2931ssTypes_0042V01_t308, xTimerEC, "T308", yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt,
        xTimerRecord<>)
YSIGNAL(z_Q2931ssTypes_0042V02_t322, xTimerEC, "T322", yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt,
        xTimerRecord<>)
YSIGNAL(z_Q2931ssTypes_0042V03_delaydestroyt, xTimerEC, "delayDestroyT",
        yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt, xTimerRecord<>)

// ---------------------------------------------------------------------------
// The state table: for each input the transition it starts in each state
// (0: none, the input is discarded). The columns are the states, in the
// order of the state list.

YSTATE_COLUMNS(z_Q2931ssTypes_0042V_callcontrol_pt, NullState, CallDelivered, CallReceived,
               ConnectRequest, ActiveState, OutgoingCallProceeding, IncomingCallProceeding,
               CallInitiated, CallPresent, ReleaseIndication, ReleaseRequest)
namespace {
// Gives one transition to all eleven state columns, NullState included. The count has to match the
// column list above: a new state needs another T here and another number in each written-out row.
#define yALL(T) \
  { T, T, T, T, T, T, T, T, T, T, T }
// Read a row as input, then state. RELEASEind, for example, starts 12 in CallDelivered, 19 in
// ReleaseIndication and 25 in ReleaseRequest, and is discarded in NullState and CallPresent. Each
// non-zero number must have a matching entry point in the body. A 0 drops the signal without a
// trace in the instance's variables, so it suits only inputs that need no answer in that state.
constexpr yStateRow_z_Q2931ssTypes_0042V_callcontrol_pt yStateTable[] = {
    // clang-format off
    //                                                           Nul  CD  CR CoR Act OCP ICP  CI  CP RIn RRq
    {&ySigR_z_AppQ2931ssInterface_0U_release_complete_req,       { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 24}},
    {&ySigR_z_AppQ2931ssInterface_0T_release_req,                { 0, 16, 16, 16, 16, 16, 16,  0, 16,  0,  0}},
    {&ySigR_z_AppQ2931ssInterface_13_drop_party_req,             { 0,  2,  2,  2,  2,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_AppQ2931ssInterface_14_drop_party_acknowledge_req, { 0,  3,  3,  3,  3,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_AppQ2931ssInterface_15_notify_req,                 { 0, 43, 43,  0, 43, 43, 43, 43,  0,  0,  0}},
    {&ySigR_z_AppQ2931ssInterface_16_gfp_invoke_req,             { 0, 37, 37, 37, 37,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_AppQ2931ssInterface_17_gfp_result_req,             { 0, 38, 38, 38, 38,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_AppQ2931ssInterface_18_gfp_error_req,              { 0, 35, 35, 35, 35,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_AppQ2931ssInterface_19_gfp_reject_req,             { 0, 36, 36, 36, 36,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_AppQ2931ssInterface_1A_facility_req,               { 0, 39, 39, 39, 39,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_AppQ2931ssInterface_0V_status_enquiry_req,         { 0, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27}},
    {&ySigR_z_AppQ2931ssInterface_0N_kill_call,                  yALL(69)},
    {&ySigR_z_Q2931ssTypes_0041B_aal_releaseind,                 { 0, 63, 63, 63, 61, 63, 63, 63, 63, 63, 63}},
    {&ySigR_z_Q2931ssTypes_0041C_aal_establishcnf,               { 0,  0,  0,  0, 62,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2931ssTypes_0041D_aal_establishind,               { 0, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60}},
    {&ySigR_z_Q2931ssTypes_0040V_add_partyind,                   yALL(49)},
    {&ySigR_z_Q2931ssTypes_0040A_connect_acknowledgeind,         yALL(48)},
    {&ySigR_z_Q2931ssTypes_0040X_add_party_acknowledgeind,       yALL(51)},
    {&ySigR_z_Q2931ssTypes_0040Z_add_party_rejectind,            yALL(53)},
    {&ySigR_z_Q2931ssTypes_00406_alertingind,                    yALL(44)},
    {&ySigR_z_Q2931ssTypes_00404_call_proceedingind,             yALL(47)},
    {&ySigR_z_Q2931ssTypes_0040S_party_alertingind,              yALL(52)},
    {&ySigR_z_Q2931ssTypes_00408_connectind,                     yALL(46)},
    {&ySigR_z_Q2931ssTypes_0040C_releaseind,                     { 0, 12, 12, 12, 12, 12, 12, 12,  0, 19, 25}},
    {&ySigR_z_Q2931ssTypes_0040E_release_completeind,            { 0, 13, 13, 13, 13, 13, 13, 13,  0, 20, 23}},
    {&ySigR_z_Q2931ssTypes_00411_drop_partyind,                  {55,  4,  4,  4,  4, 55, 55, 55, 55, 55, 55}},
    {&ySigR_z_Q2931ssTypes_00413_drop_party_acknowledgeind,      {56,  6,  6,  6,  6, 56, 56, 56, 56, 22,  0}},
    {&ySigR_z_Q2931ssTypes_0040I_status_enquiryind,              yALL(26)},
    {&ySigR_z_Q2931ssTypes_0040G_statusind,                      yALL(28)},
    {&ySigR_z_Q2931ssTypes_0040O_notifyind,                      { 0, 40, 40,  0, 40, 40, 40, 40,  0,  0,  0}},
    {&ySigR_z_Q2931ssTypes_0040P_unknownind,                     yALL(57)},
    {&ySigR_z_Q2931ssTypes_0040Q_facilityind,                    {33, 34, 34, 34, 34,  0,  0, 33, 33, 33, 33}},
    {&ySigR_z_Q2931ssTypes_0041H_delete_pc_req,                  yALL(70)},
    {&ySigR_z_Q2931ssTypes_0042V01_t308,                         { 0,  0,  0,  0,  0,  0,  0,  0,  0, 21,  0}},
    {&ySigR_z_Q2931ssTypes_0042V02_t322,                         { 0, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
    {&ySigR_z_Q2931ssTypes_0042V03_delaydestroyt,                { 1,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_pCALL_z_Q2931ssTypes_0W_whatpartystateoflink,        yALL(71)},
    {&ySigR_pCALL_z_Q2931ssTypes_0T_whatlinkstate,               yALL(72)},
    {&ySigR_pCALL_z_Q2931ssTypes_0U_otherpartyactive,            yALL(73)},
    // clang-format on
};
#undef yALL
} // namespace

// Each state takes its inputs from its own column of the one table, so a change of behaviour is
// made in the table and not here.
YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, NullState, xInputsFrom<yStateTable>)
YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, CallDelivered, xInputsFrom<yStateTable>)
YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, CallReceived, xInputsFrom<yStateTable>)
YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, ConnectRequest, xInputsFrom<yStateTable>)
YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, ActiveState, xInputsFrom<yStateTable>)
YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, OutgoingCallProceeding, xInputsFrom<yStateTable>)
YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, IncomingCallProceeding, xInputsFrom<yStateTable>)
YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, CallInitiated, xInputsFrom<yStateTable>)
YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, CallPresent, xInputsFrom<yStateTable>)
YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, ReleaseIndication, xInputsFrom<yStateTable>)
YSTATE(z_Q2931ssTypes_0042V_callcontrol_pt, ReleaseRequest, xInputsFrom<yStateTable>)
YSTATE_ASTERISK(z_Q2931ssTypes_0042V_callcontrol_pt)

namespace {
// One setting for the whole program, not one per call. In the body it is read when transitions 13
// and 21 run, so calls that already exist follow a later change as well.
yCallControlBuild yBuild = yCallControlBuild::NetworkSide;
} // namespace
// Changes the symbol numbering of the RELEASE built in transition 13, and whether the instance
// stops or goes on to NullState after the last T308. Without a call to it the network side's
// behaviour applies.
void ySetCallControlBuild(yCallControlBuild Build) { yBuild = Build; }
bool yCallControlUserBuild() { return yBuild == yCallControlBuild::UserSide; }

// The procedures that a subtype may redefine, closed by a null entry. The body reaches them
// through frames built with VarP, which lets the choice depend on the instance; a call that
// bypassed the frame would lose that.
static xPrdIdNode yVirtuals_CallControl[] = {&yPrdR_z_Q2931ssTypes_0042V0N_destroyself,
                                             &yPrdR_z_Q2931ssTypes_0042V0X_resettimers,
                                             &yPrdR_z_Q2931ssTypes_0042V14_whatloc, nullptr};
// The descriptor ties the body, the instance record and the states together. Its supertype is the
// message handler, whose start part the body runs first and whose variables it reaches as Super.
YPROCESS(z_Q2931ssTypes_0042V_callcontrol_pt, "CallControl_PT", yBloR_z_Q2931ssTypes_004_q2931ss_bt,
         yCallControl, yPAD_z_Q2931ssTypes_0042V_callcontrol_pt, yCALLCONTROL_STATES,
         {.Super = &yPrsR_z_Q2931ssTypes_0042R_msghandler_pt,
          .Virtuals = yVirtuals_CallControl,
          .IsType = true})
YSTARTUP(z_Q2931ssTypes_0042V_callcontrol_pt_startup, "-", yBloR_z_Q2931ssTypes_004_q2931ss_bt,
         yPDef_z_Q2931ssTypes_CallControlStartUp)

// ---------------------------------------------------------------------------
// Helpers of the body.

namespace {
using yV_T = yCallControl;
using yRes_T = z_IntQ2931ss_9_checkresulttype;
// Sort nodes handed to xAssigned and xDecisionOf, which take a value's address or copy together
// with its sort.
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;
xSortIdNode const yResSort = &ySrtR_z_IntQ2931ss_9_checkresulttype;
xSortIdNode const yCSSort = &ySrtR_z_AppQ2931ss_0Y_callstate;
xSortIdNode const yBoolSort = &xSrtR_SDL_Boolean;
xSortIdNode const yIntSort = &xSrtR_SDL_Integer;

// The instance's variables, seen as the record of this process type. yH below gives the inherited
// part of the same record, where msg, msge, inmsg and the outgoing messages are kept.
yV_T *yCC(xPrsNode VarP) { return xVarsOf<yV_T>(VarP); }
yMsgHandler &yH(xPrsNode VarP) { return yCC(VarP)->Super; }
// A null PId is how partyDict says that a reference has no party, so this test decides throughout
// the body whether there is a process to send to or to ask.
bool yIsNull(const SDL_PId &P) { return xEq_SDL_PId_NULL(&P) != SDL_False; }

// Reads the endpoint reference through its present flag instead of taking the field directly.
// Paths that may lack a reference test noER or the present flag first, and only then come here.
const yCCER &yMsgER(const yCCMsg &M) {
  return xOptional(M.ies.endpointReference, M.ies.endpointReferencePresent, "endpointreference");
}
// Keeps the user's request in msg, so that later symbols of the transition and the procedures it
// calls work on the instance's copy rather than on the signal.
void yTakeRequest(xPrsNode VarP) {
  yCCAssMsg(&yH(VarP).msg, xSignalParams<yPDef_z_Q2931ssTypes_Req>(VarP)->Param1, "msg := ");
}
// For signals without parameters, such as the confirmation of a deleted party or the request to
// set up the link again.
void yOutputTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  xOutput(xGetSignalOf<xSignalRecord<>>(&Sig, To, VarP->Self));
}
// The message is assigned into the signal's own parameter with the sort's assign function. The
// instance can therefore go on changing msg or outmsgStatus after the output.
void yMsgTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To, const yCCMsg &M) {
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Req>(&Sig, To, VarP->Self);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param1, M, 0);
  xOutput(S);
}
// An indication (msge, msg) to a party control.
void yIndTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  // Sends msge along with msg, so the party receives the error information that belongs to the
  // message and not just its contents.
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_Ind>(&Sig, To, VarP->Self);
  yAss_z_IntQ2931ss_6_msgerror(&S->Param1, yH(VarP).msge, 0);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, yH(VarP).msg, 0);
  xOutput(S);
}
// A party message with the call control's check result to a party control.
void yExtIndTo(xPrsNode VarP, xSignalIdStruct &Sig, const SDL_PId &To) {
  // Differs from yIndTo by the third parameter, preres, which the drop party checks fill. It must
  // be called after such a check, or the party gets the result of an earlier message.
  auto *S = xGetSignalOf<yPDef_z_Q2931ssTypes_ExtInd>(&Sig, To, VarP->Self);
  yAss_z_IntQ2931ss_6_msgerror(&S->Param1, yH(VarP).msge, 0);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, yH(VarP).msg, 0);
  S->Param3 = yCC(VarP)->preres;
  xOutput(S);
}
// Sends the question only. The caller has to follow it with XRPC_WAIT and a restart number of its
// own, and may read the answer with yPartyAnswer only after that point. The party must not be
// null, since a missing process cannot reply.
void yAskParty(xPrsNode VarP, const SDL_PId &Party) {
  xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2931ssTypes_0V_whatpartystate>(
      VarP, Party, ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate));
}
// Valid only directly after a wait for the whatPartyState reply, because it reads the parameters
// of the signal being handled at that moment.
z_AppQ2931ss_1G_endpointstate yPartyAnswer(xPrsNode VarP) {
  return xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0V_whatpartystate>(VarP)->Param1;
}
// The call state of outmsgStatus := CS.
void yAddCallState(xPrsNode VarP) {
  // Sets the call state alone; the other fields of outmsgStatus stay as they were, so the message
  // has to be built before this step. The present flag is set with the value, since the field is
  // optional.
  yCCMsg &S = yH(VarP).outmsgStatus;
  S.ies.callState = yCC(VarP)->CS;
  S.ies.callStatePresent = SDL_True;
  xAssigned("outmsgStatus... := ", &S, yMsgSort);
}
// Adds the party's state and the endpoint reference of the received message, each with its present
// flag. The reference comes from msg, so msg must still hold the message being answered and must
// contain one.
void yStatusParty(xPrsNode VarP, z_AppQ2931ss_1G_endpointstate State) {
  yCCMsg &S = yH(VarP).outmsgStatus;
  S.ies.endpointState = State;
  S.ies.endpointStatePresent = SDL_True;
  S.ies.endpointReference = yMsgER(yH(VarP).msg);
  S.ies.endpointReferencePresent = SDL_True;
  xAssigned("outmsgStatus... := ", &S, yMsgSort);
}
// The causes of M := the one cause of yCause.
void yOneCause(xPrsNode VarP, yCCMsg *M, const char *Text) {
  // Replaces the whole list of causes, whatever its length, by a list with the single cause in
  // yCause. yCause is freed afterwards, so createCause has to fill it again before the next use.
  yAss_z_AppQ2931ss_1B_causes(&M->ies.causes, yMkString_z_AppQ2931ss_1B_causes(yCC(VarP)->yCause),
                              0);
  M->ies.causesPresent = SDL_True;
  yFree_z_AppQ2931ss_1A_cause(&yCC(VarP)->yCause);
  xAssigned(Text, M, yMsgSort);
}
// Assigns and then reports the assignment with its text. The reported text is the left side of the
// SDL assignment.
void ySetBool(SDL_Boolean *B, bool Value, const char *Text) {
  *B = Value ? SDL_True : SDL_False;
  xAssigned(Text, B, yBoolSort);
}
void ySetInt(SDL_Integer *I, SDL_Integer Value, const char *Text) {
  *I = Value;
  xAssigned(Text, I, yIntSort);
}
// True in both clearing states, whichever side began. Connectors 31 and 32 and the unknown message
// path use it to avoid starting a second clearing.
bool yReleasing(z_AppQ2931ss_0Y_callstate Cs) {
  return Cs == z_AppQ2931ss_0YA_releaserequest || Cs == z_AppQ2931ss_0YB_releaseindication;
}
yRes_T yResult(xPrsNode VarP) { return xDecisionOf(yCC(VarP)->yRes, yResSort); }
// The simulated user counts as user side here, so it takes the same facility path as a real one.
bool yUserSide(z_IntQ2931ss_B_usagetype U) {
  return U == z_IntQ2931ss_B1_userusage || U == z_IntQ2931ss_B3_usersimusage;
}
// True from the setting of T322 until it is reset or its expiry is consumed. It therefore also
// tells whether an enquiry is still waiting for its answer.
bool yT322Running(xPrsNode VarP) {
  return SDL_Active(&ySigR_z_Q2931ssTypes_0042V02_t322, VarP) != SDL_False;
}

// The state that a call state names (connector 68).
int yStateOfCallState(z_AppQ2931ss_0Y_callstate Cs) {
  // Maps call state values to the numbers of the process states. The null state has no case of its
  // own and falls to the default, as does any value that is not listed.
  switch (Cs) {
    case z_AppQ2931ss_0Y1_callinitiated:
      return z_Q2931ssTypes_0042V_callcontrol_pt_CallInitiated;
    case z_AppQ2931ss_0Y3_outgoingcallproceeding:
      return z_Q2931ssTypes_0042V_callcontrol_pt_OutgoingCallProceeding;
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

// The frame of a GFP request procedure for the request held in Request,
// its result into msg.
template <class Frame, class Request>
xPrdNode yGFPFrame(xPrsNode VarP, xPrdIdStruct &Prd, const Request &Req,
                   Request *(*Ass)(Request *, Request, int)) {
  // The procedure's result pointer is aimed at msg itself, so once the procedure returns the
  // finished FACILITY message is already in place for the common output. The request is assigned
  // into the frame, which the caller hands to XCALL through its head.
  auto *F = xGetPrdOf<Frame>(&Prd);
  Ass(&F->P, Req, 1);
  F->Result = &yH(VarP).msg;
  return &F->Head;
}
template <class Request>
void yTakeGFP(xPrsNode VarP, Request *Var, Request *(*Ass)(Request *, Request, int),
              xSortIdNode Sort) {
  // The call reference in the request is overwritten by this call's own, callcr. Whatever the user
  // filled in, the message leaves under the right call, and a request without a reference works
  // too.
  Ass(Var, xSignalParams<xSignalRecord<Request>>(VarP)->Param1, 0);
  Var->callReference = yCC(VarP)->callcr;
  Var->callReferencePresent = SDL_True;
  xAssigned("gfp... := ", Var, Sort);
}
} // namespace

// Assigns a message by the sort's own function and reports it under the given text. Target is
// normally a field of the instance record.
void yCCAssMsg(yCCMsg *Target, const yCCMsg &Source, const char *Text) {
  yAss_z_AppQ2931ss_1V_q2931ssmessage(Target, Source, 0);
  xAssigned(Text, Target, yMsgSort);
}
// Everything meant for the link goes through here to coord, which is the parent process once the
// start transition is done.
void yCCRequest(xPrsNode VarP, xSignalIdStruct &Sig, const yCCMsg &Msg) {
  yMsgTo(VarP, Sig, yCC(VarP)->coord, Msg);
}
// The way to the call's user: the signal carries the location and the message, and goes to
// partner, a start-up parameter. The body calls whatLoc before each use, so that Loc is fresh.
void yCCIndication(xPrsNode VarP, xSignalIdStruct &Sig, const z_AppQ2931ss_1W_location &Loc,
                   const yCCMsg &Msg) {
  auto *S = xGetSignalOf<xSignalRecord<z_AppQ2931ss_1W_location, yCCMsg>>(&Sig, yCC(VarP)->partner,
                                                                          VarP->Self);
  S->Param1 = Loc;
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&S->Param2, Msg, 0);
  xOutput(S);
}

// ---------------------------------------------------------------------------
// The body. yV is the instance record, yM the check state.

#define yV yVarP
#define yM yVarP->Super
#define yST(S) z_Q2931ssTypes_0042V_callcontrol_pt_##S
// Shortens the output of a message to coord; only the last part of the signal's name is given.
#define yREQ(Sig, M) yCCRequest(VarP, ySigR_z_Q2931ssTypes_##Sig, M)

// The restart number selects the point of entry, and each transition ends in a next state, a stop
// or a join to a shared connector. The function is left at a wait for a party's answer and entered
// again at the number given there. Whatever must last that long has to be in the instance record
// and not in a C++ local. Symbol numbers identify the steps, so they have to stay unique and in
// step with their calls.
YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0042V_callcontrol_pt) {
  YPAD_BEGIN(yCallControl)
  XSYMBOL(74, TASK)
  yPAD_z_Q2931ssTypes_0042R_msghandler_pt(VarP);
  // The array starts with NullPId as its value for every reference. A party that was never entered
  // therefore reads as null, which is what the yIsNull tests rely on.
  yAss_z_Q2931ssTypes_0042A_ertopid(&yV->partyDict,
                                    yMake_z_Q2931ssTypes_0042A_ertopid(xSysD.NullPId), 0);
  yDef_z_IntQ2931ss_8_erset(&yV->partyKeys);
  yV->coord = xSysD.NullPId;
  yV->CS = z_AppQ2931ss_0Y0_nullstate;
  yDef_z_AppQ2931ss_01_callreference(&yV->callcr);
  yDef_z_AppQ2931ss_1F_endpointreference(&yV->caller);
  yV->callerSet = SDL_False;
  // The limit counts the first enquiry too: the counter is already 1 when that one has been sent,
  // so 2 means one original and one repeat.
  yV->repeatStatusMaxTimes = 2;
  yV->repeatStatusTimes = 0;
  yDef_z_Q2931ssTypes_0042B_erstring(&yV->statusQueue);
  yV->statusQueueIndex = 0;
  yV->statusEnqSended = SDL_False;
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yV->repeatStatusMsg);
  yV->apRequestedStatusEnq = SDL_False;
  // Starts true so that the first loss of the link may be repaired. The confirmation of a new link
  // sets it to true again.
  yV->firstTimeAALRelease = SDL_True;
  yDef_z_AppQ2931ss_1F_endpointreference(&yV->er);
  yV->pid = xSysD.NullPId;
  yV->firstTimeRelease = SDL_False;
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yV->firstTimeRel);
  yV->statusTimerWasActive = SDL_False;
  yV->sendStatus = SDL_False;
  yDef_z_IntQ2931ss_A_checkresulttypestatus(&yV->preres);
  yDef_z_IntQ2931ss_A_checkresulttypestatus(&yV->genpreres);
  yV->tmpres = z_IntQ2931ss_90_ok;
  // The process that created this one becomes the coordinator. Until this step coord is null, so
  // nothing may be sent to it earlier.
  XSYMBOL(75, TASK)
  yV->coord = VarP->Parent;
  xAssigned("coord := ", &yV->coord, &xSrtR_SDL_PId);
  XSYMBOL(76, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  // Reached only in NullState, the one column where this timer has a number. This is where an
  // instance that finished its call ends for good.
  XINPUT(1) // delayDestroyT
  XSYMBOL(77, STOP)
  XSTOP;

  // --- Party requests and party messages ----------------------------------

  XINPUT(2) // drop_party_req
  XSYMBOL(78, TASK)
  yTakeRequest(VarP);
  // The request is passed on under the same signal name to the party that owns the endpoint
  // reference. The call control itself keeps its state and sends nothing to the link.
  XSYMBOL(79, OUTPUT)
  yMsgTo(VarP, ySigR_z_AppQ2931ssInterface_13_drop_party_req, yCCPartyOf(VarP, yMsgER(yM.msg)),
         yM.msg);
  XSYMBOL(80, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(3) // drop_party_acknowledge_req
  XSYMBOL(81, TASK)
  yTakeRequest(VarP);
  XSYMBOL(82, OUTPUT)
  yMsgTo(VarP, ySigR_z_AppQ2931ssInterface_14_drop_party_acknowledge_req,
         yCCPartyOf(VarP, yMsgER(yM.msg)), yM.msg);
  XSYMBOL(83, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(4) // DROP_PARTYind
  XSYMBOL(84, TASK)
  yTakeIndication(VarP);
  // The check leaves its verdict in yRes and the details in preres. The verdict picks the branch
  // here; the details go to the party with the forwarded message.
  XSYMBOL(85, CALL)
  XCALL(yFrame_checkDropPartyER(&yV->preres, &yV->yRes), -1, 85)
  XSYMBOL(86, DECISION)
  switch (yResult(VarP)) {
    case z_IntQ2931ss_92_statusandignore:
      goto yl_dp_status;
    case z_IntQ2931ss_95_dropack:
      goto yl_dp_dropack;
    case z_IntQ2931ss_91_clearcall:
      goto yl_dp_clear;
    default:
      break;
  }
  // Neither an error nor a case for the call itself, so the party decides. It gets preres with the
  // message and need not repeat the check.
  XSYMBOL(87, OUTPUT)
  yExtIndTo(VarP, ySigR_z_Q2931ssTypes_00418_drop_partyextind, yCCPartyOf(VarP, yMsgER(yM.msg)));
  XSYMBOL(88, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_dp_status:
  XSYMBOL(89, TASK)
  yAddCallState(VarP);
  // Without a usable endpoint reference no party can be asked, so STATUS goes out with the call
  // state alone. Otherwise the party's own state is fetched first and added.
  XSYMBOL(90, DECISION)
  if (xDecision(yM.noER)) {
    XSYMBOL(91, OUTPUT)
    yREQ(0040F_statusreq, yM.outmsgStatus);
    XJOIN(92, yl_68)
  }
  XSYMBOL(93, RPC)
  yAskParty(VarP, yCCPartyOf(VarP, yMsgER(yM.msg)));
  // The transition resumes at 5 when the party has answered. The message to be completed waits in
  // outmsgStatus meanwhile.
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate, 5)
  yStatusParty(VarP, yPartyAnswer(VarP));
  XSYMBOL(94, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(95, yl_68)
yl_dp_dropack:
  XSYMBOL(96, OUTPUT)
  yREQ(00412_drop_party_acknowledgereq, yM.outmsgDropAck);
  XSYMBOL(97, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// The clearing message must already be in outmsgClear, since connector 18 copies it into msg
// before anything is sent.
yl_dp_clear:
  XJOIN(98, yl_18)

  XINPUT(6) // DROP_PARTY_ACKNOWLEDGEind
  XSYMBOL(99, TASK)
  yTakeIndication(VarP);
  // Sorts the acknowledgement into two groups before the check. A missing reference, or a party
  // that is being dropped from either side, leads to 11 and the flag false. An unknown party, or
  // one in any other state, leads to 7 and the flag true.
  XSYMBOL(100, DECISION)
  if (!xDecision(yM.msg.ies.endpointReferencePresent)) goto yl_11;
  XSYMBOL(101, DECISION)
  if (xDecision(yIsNull(yCCPartyOf(VarP, yMsgER(yM.msg))))) goto yl_7;
  XSYMBOL(102, RPC)
  yAskParty(VarP, yCCPartyOf(VarP, yMsgER(yM.msg)));
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate, 10)
  yV->yState = yPartyAnswer(VarP);
  XSYMBOL(103, DECISION)
  if (xDecision(yV->yState == z_AppQ2931ss_1G6_droppartyinitiated ||
                yV->yState == z_AppQ2931ss_1G7_droppartyreceived))
    goto yl_11;
// Also reached by falling through after the party's answer, when its state is neither drop
// initiated nor drop received. The acknowledgement then does not match a drop in progress.
yl_7:
  XLABEL(7, CALL)
  XSYMBOL(104, CALL)
  XCALL(yFrame_checkDropPartyAcknowledgeER(&yV->preres, SDL_True, &yV->tmpres), -1, 104)
  XJOIN(105, yl_8)
yl_11:
  XLABEL(11, CALL)
  XSYMBOL(106, CALL)
  XCALL(yFrame_checkDropPartyAcknowledgeER(&yV->preres, SDL_False, &yV->tmpres), -1, 106)
yl_8:
  // Both calls of the check leave their result in tmpres and not in yRes, so this decision must
  // read tmpres.
  XLABEL(8, DECISION)
  XSYMBOL(107, DECISION)
  switch (xDecisionOf(yV->tmpres, yResSort)) {
    case z_IntQ2931ss_92_statusandignore:
      goto yl_dpa_status;
    case z_IntQ2931ss_94_ignore:
      goto yl_dpa_ignore;
    case z_IntQ2931ss_91_clearcall:
      goto yl_dpa_clear;
    default:
      break;
  }
  XSYMBOL(108, OUTPUT)
  yExtIndTo(VarP, ySigR_z_Q2931ssTypes_00419_drop_party_acknowledgeextind,
            yCCPartyOf(VarP, yMsgER(yM.msg)));
  XSYMBOL(109, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_dpa_status:
  XSYMBOL(110, TASK)
  yAddCallState(VarP);
  XSYMBOL(111, DECISION)
  if (xDecision(yM.noER)) {
    XSYMBOL(112, OUTPUT)
    yREQ(0040F_statusreq, yM.outmsgStatus);
    XJOIN(113, yl_68)
  }
  // An unknown party has no process that could answer a remote call, so its state is reported as
  // null at once. Waiting for a reply would leave the transition hanging.
  XSYMBOL(114, DECISION)
  if (xDecision(yIsNull(yCCPartyOf(VarP, yMsgER(yM.msg))))) {
    XSYMBOL(115, TASK)
    yStatusParty(VarP, z_AppQ2931ss_1G0_nullpartystate);
  } else {
    XSYMBOL(116, RPC)
    yAskParty(VarP, yCCPartyOf(VarP, yMsgER(yM.msg)));
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate, 9)
    yStatusParty(VarP, yPartyAnswer(VarP));
  }
  XSYMBOL(117, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(118, yl_68)
yl_dpa_ignore:
  XSYMBOL(119, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_dpa_clear:
  XJOIN(120, yl_18)

  XINPUT(70) // delete_pc_req
  XSYMBOL(121, TASK)
  yV->er = xSignalParams<yPDef_z_Q2931ssTypes_Er>(VarP)->Param1;
  xAssigned("er := ", &yV->er, &ySrtR_z_AppQ2931ss_1F_endpointreference);
  // The entry is set back to null rather than removed, which makes the reference read like one
  // that was never used. The key set is updated in the next step, so that array and set keep
  // naming the same parties.
  XSYMBOL(122, TASK)
  *yAddr_z_Q2931ssTypes_0042A_ertopid(&yV->partyDict, yV->er) = xSysD.NullPId;
  xAssigned("partyDict := ", &yV->partyDict, &ySrtR_z_Q2931ssTypes_0042A_ertopid);
  XSYMBOL(123, TASK)
  yAss_z_IntQ2931ss_8_erset(&yV->partyKeys, yDel_z_IntQ2931ss_8_erset(yV->er, yV->partyKeys), 0);
  xAssigned("partyKeys := ", &yV->partyKeys, &ySrtR_z_IntQ2931ss_8_erset);
  // Sent only after both tables are changed: once the sender has the confirmation, this process no
  // longer directs anything to it under that reference.
  XSYMBOL(124, OUTPUT)
  yOutputTo(VarP, ySigR_z_Q2931ssTypes_0041I_delete_pc_cnf, VarP->Sender);
  XSYMBOL(125, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- Clearing -------------------------------------------------------------

  XINPUT(12) // RELEASEind
  XSYMBOL(126, TASK)
  yTakeIndication(VarP);
  // The result causesplitandok means that the check left a version of the message to use in inmsg.
  // It replaces msg here, before parties and partner are told, so that both see the same causes.
  XSYMBOL(127, CALL)
  XCALL(yFrame_checkRelease(&yV->yRes), -1, 127)
  XSYMBOL(128, DECISION)
  if (yResult(VarP) == z_IntQ2931ss_93_causesplitandok) {
    XSYMBOL(129, TASK)
    yCCAssMsg(&yM.msg, yM.inmsg, "msg := ");
  }
  // The parties are told before the partner, and the call stays alive in ReleaseRequest. It then
  // waits for release_complete_req from the user, which transition 24 turns into the final RELEASE
  // COMPLETE.
  XSYMBOL(130, CALL)
  XCALL(yFrame_sendPartiesReleaseInd(yM.msge, yM.msg), -1, 130)
  XSYMBOL(131, CALL)
  XCALL(yFrame_resetTimers(VarP), -1, 131)
  XSYMBOL(132, CALL)
  XCALL(yFrame_whatLoc(VarP, &yV->yLoc), -1, 132)
  XSYMBOL(133, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1G_release_ind, yV->yLoc, yM.msg);
  // CS and the next state are set as a pair. Connector 68 works out the state from CS, so changing
  // only one of them would send a later transition to the wrong state.
  XSYMBOL(134, CALL)
  XCALL(yFrame_trueCS(z_AppQ2931ss_0YA_releaserequest, &yV->CS), -1, 134)
  XSYMBOL(135, NEXTSTATE)
  XNEXTSTATE(yST(ReleaseRequest));

  XINPUT(13) // RELEASE_COMPLETEind
  XSYMBOL(136, TASK)
  yTakeIndication(VarP);
  XSYMBOL(137, CALL)
  XCALL(yFrame_checkReleaseComplete(&yV->yRes), -1, 137)
  XSYMBOL(138, DECISION)
  if (yResult(VarP) == z_IntQ2931ss_93_causesplitandok) {
    XSYMBOL(139, TASK)
    yCCAssMsg(&yM.msg, yM.inmsg, "msg := ");
  }
  // The RELEASE with the first cause is symbol 141 in the network side's
  // build and 142 in the user side's; the one with cause 31 the other.
  XSYMBOL(140, DECISION)
  if ((xDecision(yM.msg.ies.causesPresent && yLength_z_AppQ2931ss_1B_causes(yM.msg.ies.causes) >
                                                 0) != SDL_False) == yCallControlUserBuild())
    goto yl_14;
  // The user side's build comes here only when the message has no cause, and so uses 31. The
  // network side's build comes here only with at least one cause, so there is a first one to read.
  XSYMBOL(141, CALL)
  XCALL(yCall_createRelease(yM.msg.callReference,
                            yCallControlUserBuild() ? 31 : yFirstCauseValue(yM.msg), &yM.msg),
        -1, 141)
  goto yl_15;
// The mirror case. With one cause in the message, the user side's test is true == true and comes
// here for the first cause. With none, the network side's is false == false and comes here for 31.
// The resulting RELEASE is the same in both builds.
yl_14:
  XLABEL(14, CALL)
  XSYMBOL(142, CALL)
  XCALL(yCall_createRelease(yM.msg.callReference,
                            yCallControlUserBuild() ? yFirstCauseValue(yM.msg) : 31, &yM.msg),
        -1, 142)
yl_15:
  // The peer has already finished, so no answer goes to the link. The partner gets a release_ind
  // with the message rebuilt as a RELEASE, the parties get the same message, and the instance ends
  // its call without passing through a clearing state.
  XLABEL(15, CALL)
  XSYMBOL(143, CALL)
  XCALL(yFrame_whatLoc(VarP, &yV->yLoc), -1, 143)
  XSYMBOL(144, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1G_release_ind, yV->yLoc, yM.msg);
  XSYMBOL(145, CALL)
  XCALL(yFrame_sendPartiesReleaseInd(yM.msge, yM.msg), -1, 145)
  XSYMBOL(146, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 146)
  XSYMBOL(147, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  XINPUT(16) // release_req
  XSYMBOL(148, TASK)
  yTakeRequest(VarP);
// Shared by a release from the user and by clearing that the process starts itself. msg must hold
// the RELEASE to send, because it goes to the parties, into firstTimeRel and to the link.
yl_17:
  XLABEL(17, CALL)
  XSYMBOL(149, CALL)
  XCALL(yFrame_sendPartiesReleaseReq(yM.msg), -1, 149)
  XSYMBOL(150, TASK)
  ySetBool(&yV->firstTimeRelease, true, "firstTimeRelease := ");
  // A copy is kept for the repeat, as msg will be overwritten by any message that arrives while
  // T308 runs.
  XSYMBOL(151, TASK)
  yCCAssMsg(&yV->firstTimeRel, yM.msg, "firstTimeRel := ");
  // The old timers are reset before T308 is set; in the other order the reset could stop the timer
  // that has just been started.
  XSYMBOL(152, CALL)
  XCALL(yFrame_resetTimers(VarP), -1, 152)
  XSYMBOL(153, SET)
  yCCSetTimer(VarP, ySigR_z_Q2931ssTypes_0042V01_t308, 30);
  XSYMBOL(154, OUTPUT)
  yREQ(0040B_releasereq, yM.msg);
  XSYMBOL(155, CALL)
  XCALL(yFrame_trueCS(z_AppQ2931ss_0YB_releaseindication, &yV->CS), -1, 155)
  XSYMBOL(156, NEXTSTATE)
  XNEXTSTATE(yST(ReleaseIndication));
// Clearing begun by the process itself. Every path that joins here must have its message in
// outmsgClear; T322, for one, builds it there with cause 41. The partner is told first, and
// connector 17 then treats the message like a user's release request.
yl_18:
  XLABEL(18, TASK)
  XSYMBOL(157, TASK)
  yCCAssMsg(&yM.msg, yM.outmsgClear, "msg := ");
  XSYMBOL(158, CALL)
  XCALL(yFrame_whatLoc(VarP, &yV->yLoc), -1, 158)
  XSYMBOL(159, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1G_release_ind, yV->yLoc, yM.msg);
  XJOIN(160, yl_17)

  XINPUT(19) // RELEASEind in ReleaseIndication: a clearing collision
  XSYMBOL(161, TASK)
  yTakeIndication(VarP);
  XSYMBOL(162, CALL)
  XCALL(yFrame_checkRelease(&yV->yRes), -1, 162)
  goto yl_released;
  XINPUT(20) // RELEASE_COMPLETEind in ReleaseIndication
  XSYMBOL(163, TASK)
  yTakeIndication(VarP);
  XSYMBOL(164, CALL)
  XCALL(yFrame_checkReleaseComplete(&yV->yRes), -1, 164)
yl_released:
  // Both messages end the clearing that this side began, so they share the rest. The check's
  // result is still in yRes.
  XSYMBOL(165, DECISION)
  if (yResult(VarP) == z_IntQ2931ss_93_causesplitandok) {
    XSYMBOL(166, TASK)
    yCCAssMsg(&yM.msg, yM.inmsg, "msg := ");
  }
  // The peer has answered, so T308 must not fire any more and repeat the RELEASE.
  XSYMBOL(167, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042V01_t308);
  // The partner is sent release_complete_ind in both cases, so the message type is changed to
  // match even when a RELEASE came in.
  XSYMBOL(168, TASK)
  yM.msg.msgType = z_AppQ2931ss_0008_releasecompletemsgid;
  xAssigned("msg... := ", &yM.msg, yMsgSort);
  XSYMBOL(169, CALL)
  XCALL(yFrame_whatLoc(VarP, &yV->yLoc), -1, 169)
  XSYMBOL(170, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1H_release_complete_ind, yV->yLoc, yM.msg);
  XSYMBOL(171, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 171)
  XSYMBOL(172, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  XINPUT(21) // T308
  XSYMBOL(173, DECISION)
  if (xDecision(yV->firstTimeRelease)) {
    // The flag allows exactly one repeat. Connector 17 sets it, the first expiry clears it and
    // sends firstTimeRel again with T308 running for another 30, and a second expiry finds it
    // false and gives up. One clearing thus sends at most two RELEASE messages.
    XSYMBOL(174, TASK)
    ySetBool(&yV->firstTimeRelease, false, "firstTimeRelease := ");
    XSYMBOL(175, SET)
    yCCSetTimer(VarP, ySigR_z_Q2931ssTypes_0042V01_t308, 30);
    XSYMBOL(176, OUTPUT)
    yREQ(0040B_releasereq, yV->firstTimeRel);
    XSYMBOL(177, NEXTSTATE)
    XNEXTSTATE(yST(ReleaseIndication));
  }
  // No answer came to either RELEASE. The partner is not told here; the instance just gives up its
  // call.
  XSYMBOL(178, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 178)
  // The user side's build stops here; the network side's lives on.
  XSYMBOL_OF_KIND(179, yCallControlUserBuild() ? xsk_STOP : xsk_NEXTSTATE)
  if (yCallControlUserBuild()) XSTOP;
  XNEXTSTATE(yST(NullState));

  // The call is being cleared as a whole, so the acknowledgement for a single party is taken and
  // not answered.
  XINPUT(22) // DROP_PARTY_ACKNOWLEDGEind in ReleaseIndication
  XSYMBOL(180, TASK)
  yTakeIndication(VarP);
  XSYMBOL(181, NEXTSTATE)
  XNEXTSTATE(yST(ReleaseIndication));

  XINPUT(23) // RELEASE_COMPLETEind in ReleaseRequest
  XSYMBOL(182, TASK)
  yTakeIndication(VarP);
  // The peer has ended the call before the user confirmed the release. Nothing is sent to partner
  // or link, since the partner had its release_ind when the clearing began.
  XSYMBOL(183, CALL)
  XCALL(yFrame_checkReleaseComplete(&yV->yRes), -1, 183)
  XSYMBOL(184, DECISION)
  if (yResult(VarP) == z_IntQ2931ss_93_causesplitandok) {
    XSYMBOL(185, TASK)
    yCCAssMsg(&yM.msg, yM.inmsg, "msg := ");
  }
  XSYMBOL(186, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 186)
  XSYMBOL(187, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  XINPUT(24) // release_complete_req
  XSYMBOL(188, TASK)
  yTakeRequest(VarP);
  // A second cause noted by an earlier check takes the place of the causes the user gave.
  // Otherwise the request goes out as it came.
  XSYMBOL(189, DECISION)
  if (xDecision(yM.secondCauseSet)) {
    XSYMBOL(190, CALL)
    XCALL(yCall_createCause(yM.secondCause, &yV->yCause), -1, 190)
    XSYMBOL(191, TASK)
    yOneCause(VarP, &yM.msg, "msg... := ");
  }
  XSYMBOL(192, OUTPUT)
  yREQ(0040D_release_completereq, yM.msg);
  XSYMBOL(193, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 193)
  XSYMBOL(194, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  XINPUT(25) // RELEASEind in ReleaseRequest
  XSYMBOL(195, TASK)
  yTakeIndication(VarP);
  // Both sides are clearing, so the process answers at once with RELEASE COMPLETE instead of
  // waiting for the user. The answer is built in inmsg from the received message.
  XSYMBOL(196, CALL)
  XCALL(yFrame_checkRelease(&yV->yRes), -1, 196)
  XSYMBOL(197, DECISION)
  if (yResult(VarP) == z_IntQ2931ss_93_causesplitandok) {
    XSYMBOL(198, CALL)
    XCALL(yCall_createCause(yM.secondCause, &yV->yCause), -1, 198)
    XSYMBOL(199, TASK)
    yOneCause(VarP, &yM.inmsg, "inmsg... := ");
  } else {
    XSYMBOL(200, TASK)
    yCCAssMsg(&yM.inmsg, yM.msg, "inmsg := ");
  }
  // The answer still has the type of the RELEASE it was made from, so the type is changed before
  // the output.
  XSYMBOL(201, TASK)
  yM.inmsg.msgType = z_AppQ2931ss_0008_releasecompletemsgid;
  xAssigned("inmsg... := ", &yM.inmsg, yMsgSort);
  XSYMBOL(202, OUTPUT)
  yREQ(0040D_release_completereq, yM.inmsg);
  XSYMBOL(203, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 203)
  XSYMBOL(204, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  // The first loss of the link is repaired if a party is still active: coord is asked for a new
  // link and the call stays active. The flag is now false, so another loss before transition 62
  // has confirmed the link ends the call.
  XINPUT(61) // AAL_RELEASEind in ActiveState
  XSYMBOL(205, DECISION)
  if (xDecision(yV->firstTimeAALRelease)) {
    XSYMBOL(206, TASK)
    ySetBool(&yV->firstTimeAALRelease, false, "firstTimeAALRelease := ");
    XSYMBOL(207, CALL)
    XCALL(yFrame_anyPartyActiveAfterAALRelease(&yV->yBool), -1, 207)
    XSYMBOL(208, DECISION)
    if (xDecision(yV->yBool)) {
      XSYMBOL(209, OUTPUT)
      yOutputTo(VarP, ySigR_z_Q2931ssTypes_0041A_aal_establishreq, yV->coord);
      XSYMBOL(210, NEXTSTATE)
      XNEXTSTATE(yST(ActiveState));
    }
    // With no active party there is nothing worth a new link, and the call ends at the first loss.
    XSYMBOL(211, CALL)
    XCALL(yFrame_destroySelf(VarP), -1, 211)
    XSYMBOL(212, NEXTSTATE)
    XNEXTSTATE(yST(NullState));
  }
  // The link was lost again before it was confirmed. secondAALRelease must run before destroySelf,
  // while the instance still has its data.
  XSYMBOL(213, CALL)
  XCALL(yFrame_secondAALRelease(), -1, 213)
  XSYMBOL(214, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 214)
  XSYMBOL(215, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  // Outside ActiveState the link is not set up again, and the call ends at its first loss.
  XINPUT(63) // AAL_RELEASEind elsewhere
  XSYMBOL(216, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 216)
  XSYMBOL(217, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  // Accepted in all states, and ends the call without a message to partner or link from this
  // transition.
  XINPUT(69) // kill_call
  XSYMBOL(218, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 218)
  XSYMBOL(219, NEXTSTATE)
  XNEXTSTATE(yST(NullState));

  // --- Status enquiry and status -------------------------------------------

  XINPUT(26) // STATUS_ENQUIRYind
  XSYMBOL(220, TASK)
  yTakeIndication(VarP);
  // The four results named below lead to connector 29 or 32, to a STATUS or to an answer by state.
  // Any other result leaves the state and the call untouched.
  XSYMBOL(221, CALL)
  XCALL(yFrame_checkStatusEnquiry(&yV->yRes), -1, 221)
  XSYMBOL(222, DECISION)
  switch (yResult(VarP)) {
    case z_IntQ2931ss_94_ignore:
      goto yl_29;
    case z_IntQ2931ss_92_statusandignore:
      goto yl_se_status;
    case z_IntQ2931ss_90_ok:
      goto yl_se_ok;
    case z_IntQ2931ss_91_clearcall:
      goto yl_32;
    default:
      break;
  }
  XSYMBOL(223, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_se_status:
  XSYMBOL(224, TASK)
  yAddCallState(VarP);
  XSYMBOL(225, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(226, yl_29)
yl_se_ok:
  // An enquiry without an endpoint reference is about the call alone and is answered from CS. The
  // value 30 is the cause by which transition 28 recognises an answer to an enquiry.
  XSYMBOL(227, DECISION)
  if (xDecision(yM.noER)) {
    XSYMBOL(228, CALL)
    XCALL(yCall_createStatus(yM.msg.callReference, yV->CS, 30, &yM.outmsgStatus), -1, 228)
    XSYMBOL(229, OUTPUT)
    yREQ(0040F_statusreq, yM.outmsgStatus);
    XJOIN(230, yl_29)
  }
  XSYMBOL(231, TASK)
  yV->pid = yCCPartyOf(VarP, yMsgER(yM.msg));
  xAssigned("pid := ", &yV->pid, &xSrtR_SDL_PId);
  // For an unknown party the process answers itself, with the call state and a null party state. A
  // known party is passed the enquiry instead, and no STATUS is sent from here.
  XSYMBOL(232, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    XSYMBOL(233, CALL)
    XCALL(yCall_createStatus(yM.msg.callReference, yV->CS, 30, &yM.outmsgStatus), -1, 233)
    XSYMBOL(234, TASK)
    yStatusParty(VarP, z_AppQ2931ss_1G0_nullpartystate);
    XSYMBOL(235, OUTPUT)
    yREQ(0040F_statusreq, yM.outmsgStatus);
    XJOIN(236, yl_29)
  }
  XSYMBOL(237, OUTPUT)
  yIndTo(VarP, ySigR_z_Q2931ssTypes_0040I_status_enquiryind, yV->pid);
  XJOIN(238, yl_29)

  XINPUT(27) // status_enquiry_req
  XSYMBOL(239, TASK)
  yTakeRequest(VarP);
  // Marks the enquiry as the user's and restarts the queue at index 0, so connector 64 starts with
  // element 1. The flag makes connector 64 skip the test for an active party, and stops it from
  // adding a general enquiry at the end.
  XSYMBOL(240, TASK)
  ySetBool(&yV->apRequestedStatusEnq, true, "apRequestedStatusEnq := ");
  ySetBool(&yV->statusEnqSended, false, "statusEnqSended := ");
  ySetInt(&yV->statusQueueIndex, 0, "statusQueueIndex := ");
  // The queue holds just the requested party. If that party exists, 64 raises the index to 1,
  // builds the enquiry and sends it. If it does not, the index goes to 2, past the length of 1,
  // and nothing is sent.
  XSYMBOL(241, TASK)
  yAss_z_Q2931ssTypes_0042B_erstring(&yV->statusQueue,
                                     yMkString_z_Q2931ssTypes_0042B_erstring(yMsgER(yM.msg)), 0);
  xAssigned("statusQueue := ", &yV->statusQueue, &ySrtR_z_Q2931ssTypes_0042B_erstring);
  XJOIN(242, yl_64)

  XINPUT(28) // STATUSind
  XSYMBOL(243, TASK)
  yTakeIndication(VarP);
  XSYMBOL(244, CALL)
  XCALL(yFrame_checkStatus(&yV->yRes), -1, 244)
  XSYMBOL(245, DECISION)
  switch (yResult(VarP)) {
    case z_IntQ2931ss_94_ignore:
      goto yl_29;
    case z_IntQ2931ss_90_ok:
      goto yl_st_ok;
    case z_IntQ2931ss_92_statusandignore:
      goto yl_st_status;
    case z_IntQ2931ss_91_clearcall:
      goto yl_32;
    default:
      break;
  }
  XSYMBOL(246, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_st_status:
  XSYMBOL(247, TASK)
  yAddCallState(VarP);
  XSYMBOL(248, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(249, yl_29)
yl_st_ok:
  // Only a STATUS with cause 30 that arrives while T322 runs counts as the answer to our enquiry
  // and stops the timer. Others are still evaluated, but the timer runs on for the real answer.
  XSYMBOL(250, DECISION)
  if (!xDecision(yT322Running(VarP))) goto yl_st_notactive;
  XSYMBOL(251, CALL)
  XCALL(yFrame_containsCauseValue(yM.msg, 30, &yV->yBool), -1, 251)
  XSYMBOL(252, DECISION)
  if (!xDecision(yV->yBool)) goto yl_st_notactive;
  XSYMBOL(253, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2931ssTypes_0042V02_t322);
  // Remembered in a variable because T322 is reset by now and can no longer show that an enquiry
  // was open. The last decision of this transition needs to know it.
  XSYMBOL(254, TASK)
  ySetBool(&yV->statusTimerWasActive, true, "statusTimerWasActive := ");
  goto yl_st_which;
yl_st_notactive:
  XSYMBOL(255, TASK)
  ySetBool(&yV->statusTimerWasActive, false, "statusTimerWasActive := ");
yl_st_which:
  // Without a reference or a party state only the call states are compared. Equal ones need no
  // action; different ones go to 31, which decides whether the call has to be ended.
  XSYMBOL(256, DECISION)
  if (xDecision(yM.noER || !yM.msg.ies.endpointStatePresent)) {
    XSYMBOL(257, DECISION)
    if (xDecision(xOptional(yM.msg.ies.callState, yM.msg.ies.callStatePresent, "callstate") ==
                  yV->CS))
      goto yl_29;
    goto yl_31;
  }
  XSYMBOL(258, TASK)
  yV->pid = yCCPartyOf(VarP, yMsgER(yM.msg));
  xAssigned("pid := ", &yV->pid, &xSrtR_SDL_PId);
  XSYMBOL(259, DECISION)
  if (xDecision(xOptional(yM.msg.ies.callState, yM.msg.ies.callStatePresent, "callstate") !=
                yV->CS))
    goto yl_31;
  // The call states agree but the party is unknown here. If the peer has no such party either, all
  // is well. If it has one, a drop party acknowledgement with cause 101 tells it to forget the
  // party. The party state may be read directly, as the case without it has already left above.
  XSYMBOL(260, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    XSYMBOL(261, DECISION)
    if (xDecision(yM.msg.ies.endpointState == z_AppQ2931ss_1G0_nullpartystate)) goto yl_29;
    XSYMBOL(262, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge,
                              yM.msg.callReference, 101, yMsgER(yM.msg), &yM.outmsgClear),
          -1, 262)
    XSYMBOL(263, OUTPUT)
    yREQ(00412_drop_party_acknowledgereq, yM.outmsgClear);
    XSYMBOL(264, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(265, OUTPUT)
  yIndTo(VarP, ySigR_z_Q2931ssTypes_0040G_statusind, yV->pid);
  // The party compares its own state. If this was the answer to an enquiry, the queue moves on to
  // its next element; this is how one enquiry at a time works through all parties.
  XSYMBOL(266, CALL)
  XCALL(yFrame_containsCauseValue(yM.msg, 30, &yV->yBool), -1, 266)
  XSYMBOL(267, DECISION)
  if (xDecision(yV->yBool && yV->statusTimerWasActive)) goto yl_64;
  XJOIN(268, yl_29)

  XINPUT(30) // T322
  XSYMBOL(269, DECISION)
  if (xDecision(yV->repeatStatusTimes < yV->repeatStatusMaxTimes)) {
    // The saved enquiry is used because outmsgStatus may have been rebuilt for another STATUS in
    // the meantime. Joining at 67 rather than 66 keeps the counter from starting again.
    XSYMBOL(270, TASK)
    yCCAssMsg(&yM.outmsgStatus, yV->repeatStatusMsg, "outmsgStatus := ");
    XJOIN(271, yl_67)
  }
  XSYMBOL(272, CALL)
  XCALL(yCall_createRelease(yV->repeatStatusMsg.callReference, 41, &yM.outmsgClear), -1, 272)
  XJOIN(273, yl_32)

  XINPUT(60) // AAL_ESTABLISHind
  XSYMBOL(274, CALL)
  XCALL(yFrame_buildStatusQueue(), -1, 274)
  XJOIN(275, yl_64)

  XINPUT(62) // AAL_ESTABLISHcnf
  XSYMBOL(276, TASK)
  ySetBool(&yV->firstTimeAALRelease, true, "firstTimeAALRelease := ");
  XSYMBOL(277, CALL)
  XCALL(yFrame_buildStatusQueue(), -1, 277)
yl_64:
  // Takes the next element of the queue. The index counts from 1 and is raised before use, so it
  // has to stand at 0 for a new queue. The loop ends when the index passes the length, which for
  // an empty queue is at once.
  XLABEL(64, TASK)
  XSYMBOL(278, TASK)
  ySetInt(&yV->statusQueueIndex, yV->statusQueueIndex + 1, "statusQueueIndex := ");
  XSYMBOL(279, DECISION)
  if (!xDecision(yV->statusQueueIndex <= yLength_z_Q2931ssTypes_0042B_erstring(yV->statusQueue)))
    goto yl_64_done;
  XSYMBOL(280, TASK)
  yV->er = yExtr_z_Q2931ssTypes_0042B_erstring(yV->statusQueue, yV->statusQueueIndex);
  xAssigned("er := ", &yV->er, &ySrtR_z_AppQ2931ss_1F_endpointreference);
  // A party may have been deleted since the queue was built, so a reference without a process is
  // skipped.
  XSYMBOL(281, DECISION)
  if (xDecision(yIsNull(yCCPartyOf(VarP, yV->er)))) {
    XJOIN(282, yl_64)
  }
  XSYMBOL(283, CALL)
  XCALL(
      yCall_createCROnly(yPrdR_z_Q2931ssTypes_0C_createstatusenquiry, yV->callcr, &yM.outmsgStatus),
      -1, 283)
  XSYMBOL(284, TASK)
  yM.outmsgStatus.ies.endpointReference = yV->er;
  yM.outmsgStatus.ies.endpointReferencePresent = SDL_True;
  xAssigned("outmsgStatus... := ", &yM.outmsgStatus, yMsgSort);
  // An enquiry asked for by the user is sent whatever the party's state. In a check after a new
  // link the party is asked first, and only an active one is worth an enquiry.
  XSYMBOL(285, DECISION)
  if (xDecision(yV->apRequestedStatusEnq)) goto yl_66;
  XSYMBOL(286, RPC)
  yAskParty(VarP, yCCPartyOf(VarP, yV->er));
  // Index, er and the prepared outmsgStatus are all in the instance record, so the loop can go on
  // from 65 after the answer.
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate, 65)
  yV->yState = yPartyAnswer(VarP);
  XSYMBOL(287, DECISION)
  if (xDecision(yV->yState == z_AppQ2931ss_1G5_activepartystate)) goto yl_66;
  XJOIN(288, yl_64)
yl_64_done:
  // At the end of the queue. If an enquiry was sent, or the user asked for this one, the round is
  // over and the queue is reset. Otherwise no party qualified, and one enquiry without an endpoint
  // reference checks the call as a whole.
  XSYMBOL(289, DECISION)
  if (xDecision(yV->statusEnqSended || yV->apRequestedStatusEnq)) {
    XSYMBOL(290, CALL)
    XCALL(yFrame_resetStatusQueue(), -1, 290)
    XJOIN(291, yl_68)
  }
  XSYMBOL(292, CALL)
  XCALL(
      yCall_createCROnly(yPrdR_z_Q2931ssTypes_0C_createstatusenquiry, yV->callcr, &yM.outmsgStatus),
      -1, 292)
  XSYMBOL(293, TASK)
  ySetBool(&yV->statusEnqSended, true, "statusEnqSended := ");
  XSYMBOL(294, TASK)
  yCCAssMsg(&yV->repeatStatusMsg, yM.outmsgStatus, "repeatStatusMsg := ");
  XSYMBOL(295, TASK)
  ySetInt(&yV->repeatStatusTimes, 0, "repeatStatusTimes := ");
  XJOIN(296, yl_67)
yl_66:
  // Each new enquiry is saved for repeats and starts its count at 0. Leaving out the reset would
  // give a later party fewer tries than the first.
  XLABEL(66, TASK)
  XSYMBOL(297, TASK)
  yCCAssMsg(&yV->repeatStatusMsg, yM.outmsgStatus, "repeatStatusMsg := ");
  XSYMBOL(298, TASK)
  ySetInt(&yV->repeatStatusTimes, 0, "repeatStatusTimes := ");
  XSYMBOL(299, TASK)
  ySetBool(&yV->statusEnqSended, true, "statusEnqSended := ");
yl_67:
  // One enquiry at a time: if T322 still runs, the new one is dropped together with the rest of
  // the queue. After an expiry the timer is no longer active, so a repeat passes this test.
  XLABEL(67, DECISION)
  XSYMBOL(300, DECISION)
  if (xDecision(yT322Running(VarP))) {
    XSYMBOL(301, CALL)
    XCALL(yFrame_resetStatusQueue(), -1, 301)
    XJOIN(302, yl_68)
  }
  XSYMBOL(303, SET)
  yCCSetTimer(VarP, ySigR_z_Q2931ssTypes_0042V02_t322, 4);
  // Counted for originals and repeats alike, which is why the limit includes the first sending.
  XSYMBOL(304, TASK)
  ySetInt(&yV->repeatStatusTimes, yV->repeatStatusTimes + 1, "repeatStatusTimes := ");
  XSYMBOL(305, OUTPUT)
  yREQ(0040H_status_enquiryreq, yM.outmsgStatus);
// The common ending for paths that do not name a next state. It is taken from CS through trueCS
// and not from the present state, so CS has to be right on arrival.
yl_68:
  XLABEL(68, CALL)
  XSYMBOL(306, CALL)
  XCALL(yFrame_trueCS(yV->CS, &yV->yCS), -1, 306)
  XSYMBOL(307, NEXTSTATE)
  XNEXTSTATE(yStateOfCallState(xDecisionOf(yV->yCS, yCSSort)));
// The ending for messages that need nothing more. If there is no call, the instance was needed
// only to answer this message and gives itself up; otherwise the state stays as it is.
yl_29:
  XLABEL(29, DECISION)
  XSYMBOL(308, DECISION)
  if (xDecision(yV->CS == z_AppQ2931ss_0Y0_nullstate)) {
    XSYMBOL(309, CALL)
    XCALL(yFrame_destroySelf(VarP), -1, 309)
    XSYMBOL(310, NEXTSTATE)
    XNEXTSTATE(yST(NullState));
  }
  XSYMBOL(311, NEXTSTATE)
  XNEXTSTATE(VarP->State);
// The peer reports a call state different from ours. During clearing that is expected and ignored,
// and so is any difference as long as the peer still has a call.
yl_31:
  XLABEL(31, DECISION)
  XSYMBOL(312, DECISION)
  if (xDecision(yReleasing(yV->CS))) {
    XSYMBOL(313, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(314, DECISION)
  if (!xDecision(xOptional(yM.msg.ies.callState, yM.msg.ies.callStatePresent, "callstate") ==
                 z_AppQ2931ss_0Y0_nullstate)) {
    XSYMBOL(315, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // The peer no longer knows the call. The partner gets a RELEASE with cause 101, but nothing is
  // sent to the link, as no one there would answer it.
  XSYMBOL(316, CALL)
  XCALL(yCall_createRelease(yM.msg.callReference, 101, &yM.outmsgClear), -1, 316)
  XSYMBOL(317, CALL)
  XCALL(yFrame_whatLoc(VarP, &yV->yLoc), -1, 317)
  XSYMBOL(318, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1G_release_ind, yV->yLoc, yM.outmsgClear);
  XSYMBOL(319, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 319)
  XSYMBOL(320, NEXTSTATE)
  XNEXTSTATE(yST(NullState));
// Clearing asked for by a check or by T322. It is not carried out in the clearing states, without
// a call, in call initiated or in connect request; elsewhere outmsgClear goes to connector 18.
yl_32:
  XLABEL(32, DECISION)
  XSYMBOL(321, DECISION)
  if (xDecision(yReleasing(yV->CS) || yV->CS == z_AppQ2931ss_0Y0_nullstate ||
                yV->CS == z_AppQ2931ss_0Y1_callinitiated ||
                yV->CS == z_AppQ2931ss_0Y7_connectrequest)) {
    XSYMBOL(322, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XJOIN(323, yl_18)

  // --- Notification, facility, unexpected messages --------------------------

  XINPUT(33) // FACILITYind where it is not allowed
  XSYMBOL(324, TASK)
  yTakeIndication(VarP);
  XJOIN(325, yl_58)

  XINPUT(34) // FACILITYind
  XSYMBOL(326, TASK)
  yTakeIndication(VarP);
  XSYMBOL(327, CALL)
  XCALL(yFrame_checkFacility(&yV->yRes), -1, 327)
  XSYMBOL(328, DECISION)
  if (yResult(VarP) != z_IntQ2931ss_90_ok) {
    XSYMBOL(329, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // The usage decides who handles the facility. On the user side processfacilityind gets the
  // message with gfppartner and coord; on the network side the message goes unchanged to partner
  // as an indication.
  XSYMBOL(330, CALL)
  XCALL(yFrame_z_Q2931ssTypes_00400_whatusage(VarP, &yV->yUsage), -1, 330)
  XSYMBOL(331, DECISION)
  if (yUserSide(xDecisionOf(yV->yUsage, &ySrtR_z_IntQ2931ss_B_usagetype))) {
    XSYMBOL(332, CALL)
    XCALL(yFrame_z_Q2931ssTypes_0M_processfacilityind(yM.msg, yV->gfppartner, yV->coord), -1, 332)
    XSYMBOL(333, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XSYMBOL(334, CALL)
  XCALL(yFrame_whatLoc(VarP, &yV->yLoc), -1, 334)
  XSYMBOL(335, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1X_facility_ind, yV->yLoc, yM.msg);
  XSYMBOL(336, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // The four GFP requests follow one pattern: take the request under this call's reference, let
  // its procedure build a message in msg, and send that as FACILITY. They differ in the sort of
  // the request and in the procedure.
  XINPUT(35) // gfp_error_req
  XSYMBOL(337, TASK)
  yTakeGFP(VarP, &yM.gfperr, yAss_z_GFPAPDU_0N_gfperrormessage,
           &ySrtR_z_GFPAPDU_0N_gfperrormessage);
  XSYMBOL(338, CALL)
  XCALL((yGFPFrame<yVDef_z_Q2931ssTypes_0L_processgfperror>(
            VarP, yPrdR_z_Q2931ssTypes_0L_processgfperror, yM.gfperr,
            yAss_z_GFPAPDU_0N_gfperrormessage)),
        -1, 338)
  goto yl_gfp_send;
  XINPUT(36) // gfp_reject_req
  XSYMBOL(339, TASK)
  yTakeGFP(VarP, &yM.gfprej, yAss_z_GFPAPDU_0O_gfprejectmessage,
           &ySrtR_z_GFPAPDU_0O_gfprejectmessage);
  XSYMBOL(340, CALL)
  XCALL((yGFPFrame<yVDef_z_Q2931ssTypes_0K_processgfpreject>(
            VarP, yPrdR_z_Q2931ssTypes_0K_processgfpreject, yM.gfprej,
            yAss_z_GFPAPDU_0O_gfprejectmessage)),
        -1, 340)
  goto yl_gfp_send;
  XINPUT(37) // gfp_invoke_req
  XSYMBOL(341, TASK)
  yTakeGFP(VarP, &yM.gfpinv, yAss_z_GFPAPDU_0L_gfpinvokemessage,
           &ySrtR_z_GFPAPDU_0L_gfpinvokemessage);
  XSYMBOL(342, CALL)
  XCALL((yGFPFrame<yVDef_z_Q2931ssTypes_0J_processgfpinvoke>(
            VarP, yPrdR_z_Q2931ssTypes_0J_processgfpinvoke, yM.gfpinv,
            yAss_z_GFPAPDU_0L_gfpinvokemessage)),
        -1, 342)
  goto yl_gfp_send;
  XINPUT(38) // gfp_result_req
  XSYMBOL(343, TASK)
  yTakeGFP(VarP, &yM.gfpres, yAss_z_GFPAPDU_0M_gfpresultmessage,
           &ySrtR_z_GFPAPDU_0M_gfpresultmessage);
  XSYMBOL(344, CALL)
  XCALL((yGFPFrame<yVDef_z_Q2931ssTypes_0I_processgfpresult>(
            VarP, yPrdR_z_Q2931ssTypes_0I_processgfpresult, yM.gfpres,
            yAss_z_GFPAPDU_0M_gfpresultmessage)),
        -1, 344)
yl_gfp_send:
  XSYMBOL(345, OUTPUT)
  yREQ(0040R_facilityreq, yM.msg);
  XSYMBOL(346, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(39) // facility_req
  XSYMBOL(347, TASK)
  yTakeRequest(VarP);
  XSYMBOL(348, OUTPUT)
  yREQ(0040R_facilityreq, yM.msg);
  XSYMBOL(349, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(40) // NOTIFYind
  XSYMBOL(350, TASK)
  yTakeIndication(VarP);
  // Ok leads on to the party check, a status error to STATUS and a clearing error straight to
  // connector 18 with outmsgClear. Any other result drops the notification.
  XSYMBOL(351, CALL)
  XCALL(yFrame_checkNotify(&yV->yRes), -1, 351)
  XSYMBOL(352, DECISION)
  switch (yResult(VarP)) {
    case z_IntQ2931ss_90_ok:
      goto yl_nt_ok;
    case z_IntQ2931ss_92_statusandignore:
      goto yl_nt_status;
    case z_IntQ2931ss_91_clearcall:
      goto yl_18;
    default:
      break;
  }
  XSYMBOL(353, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_nt_status:
  XSYMBOL(354, TASK)
  yAddCallState(VarP);
  XSYMBOL(355, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XSYMBOL(356, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_nt_ok:
  XSYMBOL(357, DECISION)
  if (xDecision(yM.noER)) goto yl_42;
  // A notification for a party that does not exist here is answered with a drop party
  // acknowledgement, cause 89. The join to 41 then skips the indication, so the partner never
  // hears of it.
  XSYMBOL(358, DECISION)
  if (xDecision(yIsNull(yCCPartyOf(VarP, yMsgER(yM.msg))))) {
    XSYMBOL(359, CALL)
    XCALL(yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge,
                              yM.msg.callReference, 89, yMsgER(yM.msg), &yM.outmsgClear),
          -1, 359)
    XSYMBOL(360, OUTPUT)
    yREQ(00412_drop_party_acknowledgereq, yM.outmsgClear);
    XJOIN(361, yl_41)
  }
yl_42:
  XLABEL(42, CALL)
  XSYMBOL(362, CALL)
  XCALL(yFrame_whatLoc(VarP, &yV->yLoc), -1, 362)
  XSYMBOL(363, OUTPUT)
  yCCIndication(VarP, ySigR_z_AppQ2931ssInterface_1S_notify_ind, yV->yLoc, yM.msg);
yl_41:
  XLABEL(41, NEXTSTATE)
  XSYMBOL(364, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(43) // notify_req
  XSYMBOL(365, TASK)
  yTakeRequest(VarP);
  XSYMBOL(366, OUTPUT)
  yREQ(0040N_notifyreq, yM.msg);
  XSYMBOL(367, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // Messages unexpected in the state: ALERTING, CONNECT, CALL PROCEEDING
  // (45), CONNECT ACKNOWLEDGE, ADD PARTY (50), the party answers (54), the
  // party messages where the call has no parties and the unknown message
  // (58).
  XINPUT(44)
  XSYMBOL(368, TASK)
  yTakeIndication(VarP);
  XJOIN(369, yl_45)
  XINPUT(46)
  XSYMBOL(370, TASK)
  yTakeIndication(VarP);
  XJOIN(371, yl_45)
  XINPUT(47)
  XSYMBOL(372, TASK)
  yTakeIndication(VarP);
yl_45:
  XLABEL(45, JOIN)
  XJOIN(373, yl_58)
  XINPUT(48)
  XSYMBOL(374, TASK)
  yTakeIndication(VarP);
  XJOIN(375, yl_50)
  XINPUT(49)
  XSYMBOL(376, TASK)
  yTakeIndication(VarP);
yl_50:
  XLABEL(50, JOIN)
  XJOIN(377, yl_58)
  XINPUT(51)
  XSYMBOL(378, TASK)
  yTakeIndication(VarP);
  XJOIN(379, yl_54)
  XINPUT(52)
  XSYMBOL(380, TASK)
  yTakeIndication(VarP);
  XJOIN(381, yl_54)
  XINPUT(53)
  XSYMBOL(382, TASK)
  yTakeIndication(VarP);
yl_54:
  XLABEL(54, JOIN)
  XJOIN(383, yl_58)
  XINPUT(55)
  XSYMBOL(384, TASK)
  yTakeIndication(VarP);
  XJOIN(385, yl_58)
  XINPUT(56)
  XSYMBOL(386, TASK)
  yTakeIndication(VarP);
  XJOIN(387, yl_58)
  XINPUT(57)
  XSYMBOL(388, TASK)
  yTakeIndication(VarP);
// Judges messages that do not fit the state. msg must already be taken by the joining transition.
// The check's result leads to clearing, an acknowledged drop, a STATUS or, for ignore, to
// connector 29, which also ends an instance without a call.
yl_58:
  XLABEL(58, CALL)
  XSYMBOL(389, CALL)
  XCALL(yFrame_checkUnknownMsg(&yV->yRes), -1, 389)
  XSYMBOL(390, DECISION)
  switch (yResult(VarP)) {
    case z_IntQ2931ss_91_clearcall:
      goto yl_um_clear;
    case z_IntQ2931ss_95_dropack:
      goto yl_um_dropack;
    case z_IntQ2931ss_92_statusandignore:
      goto yl_um_status;
    case z_IntQ2931ss_94_ignore:
      goto yl_29;
    default:
      break;
  }
  XSYMBOL(391, NEXTSTATE)
  XNEXTSTATE(VarP->State);
yl_um_clear:
  // A call that is already being cleared is not cleared again, since connector 17 would send
  // another RELEASE and restart T308.
  XSYMBOL(392, DECISION)
  if (xDecision(yReleasing(yV->CS))) {
    XSYMBOL(393, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  XJOIN(394, yl_18)
yl_um_dropack:
  XSYMBOL(395, OUTPUT)
  yREQ(00412_drop_party_acknowledgereq, yM.outmsgDropAck);
  XJOIN(396, yl_68)
yl_um_status:
  XSYMBOL(397, TASK)
  yAddCallState(VarP);
  XSYMBOL(398, DECISION)
  if (xDecision(yM.noER)) {
    XSYMBOL(399, OUTPUT)
    yREQ(0040F_statusreq, yM.outmsgStatus);
    XJOIN(400, yl_29)
  }
  // The party's PId is kept in pid, because it is used both for the test and for the question that
  // follows. An unknown party is reported with a null state instead of being asked.
  XSYMBOL(401, TASK)
  yV->pid = yCCPartyOf(VarP, yMsgER(yM.msg));
  xAssigned("pid := ", &yV->pid, &xSrtR_SDL_PId);
  XSYMBOL(402, DECISION)
  if (xDecision(yIsNull(yV->pid))) {
    XSYMBOL(403, TASK)
    yStatusParty(VarP, z_AppQ2931ss_1G0_nullpartystate);
  } else {
    XSYMBOL(404, RPC)
    yAskParty(VarP, yV->pid);
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate, 59)
    yStatusParty(VarP, yPartyAnswer(VarP));
  }
  XSYMBOL(405, OUTPUT)
  yREQ(0040F_statusreq, yM.outmsgStatus);
  XJOIN(406, yl_29)

  // --- Remote procedures served ---------------------------------------------

  XENTRY(71, PCALL_INPUT) // whatPartyStateOfLink(er)
  XSYMBOL(407, TASK)
  yV->yReply = yCCReplyOfLink(VarP);
  // The reply signal is made first and the procedure writes its result directly into it. yReply
  // therefore has to be set before the call and stay unchanged until the output.
  XSYMBOL(408, CALL)
  XCALL(yFrame_whatPartyStateOfLink(yCCCalledER(VarP), yCCOfLinkResult(yV->yReply)), -1, 408)
  goto yl_reply;
  XENTRY(72, PCALL_INPUT) // whatLinkState
  XSYMBOL(409, TASK)
  yV->yReply = yCCReplyLinkState(VarP);
  XSYMBOL(410, CALL)
  XCALL(yFrame_whatLinkState(yCCLinkStateResult(yV->yReply)), -1, 410)
  goto yl_reply;
  XENTRY(73, PCALL_INPUT) // otherPartyActive(er)
  XSYMBOL(411, TASK)
  {
    // The reply's parameter starts with the value the caller passed as its second parameter, so
    // the caller's value is in place before the procedure works on it.
    auto *Call = xSignalParams<yPDef_pCALL_z_Q2931ssTypes_0U_otherpartyactive>(VarP);
    auto *R = xRemoteReply<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(
        VarP, ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive);
    R->Param1 = Call->Param2;
    // Only the head is kept, so that one field serves all three replies. The cast in the call
    // below is right only because this transition has just made a reply of that very type.
    yV->yReply = &R->Head;
  }
  XSYMBOL(412, CALL)
  XCALL(
      yFrame_otherPartyActive(
          yCCCalledER(VarP),
          &reinterpret_cast<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive *>(yV->yReply)->Param1),
      -1, 412)
yl_reply:
  // Common end of the three remote procedures. The pointer is cleared after the output because the
  // signal no longer belongs to this instance. The state does not change, so callers can ask at
  // any time without disturbing the call.
  XSYMBOL(413, PREPLY_OUTPUT)
  SDL_Output(yV->yReply, nullptr);
  yV->yReply = nullptr;
  XSYMBOL(414, PCALL_NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

#undef yV
#undef yM
#undef yST
#undef yREQ

// ---------------------------------------------------------------------------
// Variables, formal parameters and the subtree.

namespace {
// Describes a variable by its text, its place in the record and its sort. yFORMAL_ also names the
// start-up signal's parameter from which the variable gets its first value.
#define yVAR_(Text, Field, Sort) \
  YVARIABLE(yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt, Text, yCallControl, Field, Sort)
#define yFORMAL_(Text, Field, Sort, Param)                                            \
  YFORMAL(yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt, Text, yCallControl, Field, Sort, \
          yPDef_z_Q2931ssTypes_CallControlStartUp, Param)
// The three start-up parameters come first, then the variables. Working fields of the record such
// as yRes, yLoc, yCause and yReply are not listed. A variable added to the record needs an entry
// here to appear in the subtree.
std::array yVars_CallControl = {
    yFORMAL_("partner", partner, xSrtR_SDL_PId, Param1),
    yFORMAL_("gfppartner", gfppartner, xSrtR_SDL_PId, Param2),
    yFORMAL_("config", config, ySrtR_z_AdmQ2931ss_2_inittrunkconfig, Param3),
    yVAR_("partyDict", partyDict, ySrtR_z_Q2931ssTypes_0042A_ertopid),
    yVAR_("partyKeys", partyKeys, ySrtR_z_IntQ2931ss_8_erset),
    yVAR_("coord", coord, xSrtR_SDL_PId),
    yVAR_("CS", CS, ySrtR_z_AppQ2931ss_0Y_callstate),
    yVAR_("callcr", callcr, ySrtR_z_AppQ2931ss_01_callreference),
    yVAR_("caller", caller, ySrtR_z_AppQ2931ss_1F_endpointreference),
    yVAR_("callerSet", callerSet, xSrtR_SDL_Boolean),
    yVAR_("repeatStatusMaxTimes", repeatStatusMaxTimes, xSrtR_SDL_Integer),
    yVAR_("repeatStatusTimes", repeatStatusTimes, xSrtR_SDL_Integer),
    yVAR_("statusQueue", statusQueue, ySrtR_z_Q2931ssTypes_0042B_erstring),
    yVAR_("statusQueueIndex", statusQueueIndex, xSrtR_SDL_Integer),
    yVAR_("statusEnqSended", statusEnqSended, xSrtR_SDL_Boolean),
    yVAR_("repeatStatusMsg", repeatStatusMsg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yVAR_("apRequestedStatusEnq", apRequestedStatusEnq, xSrtR_SDL_Boolean),
    yVAR_("firstTimeAALRelease", firstTimeAALRelease, xSrtR_SDL_Boolean),
    yVAR_("er", er, ySrtR_z_AppQ2931ss_1F_endpointreference),
    yVAR_("pid", pid, xSrtR_SDL_PId),
    yVAR_("firstTimeRelease", firstTimeRelease, xSrtR_SDL_Boolean),
    yVAR_("firstTimeRel", firstTimeRel, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
    yVAR_("statusTimerWasActive", statusTimerWasActive, xSrtR_SDL_Boolean),
    yVAR_("sendStatus", sendStatus, xSrtR_SDL_Boolean),
    yVAR_("preres", preres, ySrtR_z_IntQ2931ss_A_checkresulttypestatus),
    yVAR_("genpreres", genpreres, ySrtR_z_IntQ2931ss_A_checkresulttypestatus),
    yVAR_("tmpres", tmpres, ySrtR_z_IntQ2931ss_9_checkresulttype)};
#undef yVAR_
#undef yFORMAL_

// Collects the nodes that follow the procedures: the timers, the states, the asterisk state and
// the variables. The walk over the states leaves out the first entry of the list and stops at its
// null end.
std::vector<xIdNode> yTail() {
  std::vector<xIdNode> L;
  for (const xSignalDecl *T :
       {&ySignal_z_Q2931ssTypes_0042V01_t308, &ySignal_z_Q2931ssTypes_0042V02_t322,
        &ySignal_z_Q2931ssTypes_0042V03_delaydestroyt})
    L.push_back(&T->Signal->Id);
  for (xStateIdNode *S = yTypeStates_z_Q2931ssTypes_0042V_callcontrol_pt + 1; *S != nullptr; ++S)
    L.push_back(&(*S)->Id);
  L.push_back(&yStaR_z_Q2931ssTypes_0042V_callcontrol_pt_Asterisk.Id);
  for (xVarIdStruct &V : yVars_CallControl) L.push_back(&V.Id);
  return L;
}
// Has to stand after yVars_CallControl, whose addresses it holds: within one source file such
// objects are initialised in the order of their definition.
const std::vector<xIdNode> yNodes_Tail = yTail();
} // namespace

// Supplies the nodes of the process's procedures, which are placed between the start-up signal and
// the two drop party checks.
std::vector<xIdNode> yCallControlProcedureNodes();
namespace {
// Builds the front part of the subtree. The two drop party checks come with node lists of their
// own, whose entries are copied one by one behind the other procedures.
std::vector<xIdNode> yHead() {
  std::vector<xIdNode> L = {&ySigR_z_Q2931ssTypes_0042V_callcontrol_pt_startup.Id};
  for (xIdNode N : yCallControlProcedureNodes()) L.push_back(N);
  for (const xNodeList *T : {&yTree_z_Q2931ssTypes_0042V0Y_checkdroppartyer,
                             &yTree_z_Q2931ssTypes_0042V0Z_checkdroppartyacknowledgeer})
    for (size_t I = 0; I < T->Count; ++I) L.push_back(T->Nodes[I]);
  return L;
}
const std::vector<xIdNode> yNodes_Head = yHead();
} // namespace

// Both lists only point into the vectors above. The vectors are const and last as long as the
// program, so the pointers stay valid; the lists must be defined after them to pick up their final
// address and size.
const xNodeList yTree_z_Q2931ssTypes_0042V_procedures = {yNodes_Head.data(), yNodes_Head.size()};
const xNodeList yTree_z_Q2931ssTypes_0042V_tail = {yNodes_Tail.data(), yNodes_Tail.size()};
