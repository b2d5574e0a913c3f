// IncomingCallControl_PT: the state table of its own inputs, its procedures
// (createIPC, the endpoint-reference adjustments and the redefinitions of
// gen2Loc, destroySelf and resetTimers) and its body.
#include "q2971/types/incomingcallcontrol.h"

#include "q2971/types/callcontrolchecks.h"
#include "q2971/types/ccsubtypes.h"
#include "q2971/types/tpqueries.h"

// Carries one call on the network side towards the called user, from the SETUP the partner sends,
// through the user's answers, to the release. The state table picks a numbered transition for a
// signal in a state, and the body runs it. A message from the user is stored in its own variable
// and converted to the generic form, and for most messages it then passes through checkMsg,
// checkER and checkPC before it is forwarded to the partner, to a party control or to both.
// Replies to the user side are built in outgen and go out through Coord. The call state cs is kept
// in step with the SDL state, and the clearing paths meet at yl_clear, which sends one RELEASE in
// three directions.
YSIGNAL(z_Q2971Types_00022B1_t303, xTimerEC, "T303",
        yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt, xTimerRecord<>)
YSIGNAL(z_Q2971Types_00022B2_t310, xTimerEC, "T310",
        yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt, xTimerRecord<>)
YSIGNAL(z_Q2971Types_00022B3_t301, xTimerEC, "T301",
        yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt, xTimerRecord<>)

// The transitions, by the numbers of their input symbols.
namespace {
// These numbers tie three places together: the enum, the non-zero entries of yStateTable and the
// XINPUT labels of the body. ALERTING, for instance, is 6 here, 6 in the ICP and CP columns, and
// XINPUT(yT_ALERT) below. The table holds plain digits, so renumbering here without changing the
// table sends a signal into the wrong transition, and the compiler does not notice.
enum {
  yT_SETUP = 1,
  yT_T303 = 2,
  yT_PROC = 3,
  yT_RELC = 4,
  yT_REL = 5,
  yT_ALERT = 6,
  yT_CONN = 7,
  yT_T310 = 8,
  yT_T301 = 9,
  yT_CONACK = 10,
  yT_ADD = 11,
  yT_PALERT = 12,
  yT_ADDACK = 13,
  yT_ADDREJ = 14
};
} // namespace

// ---------------------------------------------------------------------------
// The states: the inputs taken here, every other one CallControl_PT's.

YSTATE_COLUMNS(z_Q2971Types_00022B_incomingcallcontrol_pt, CallDelivered, CallReceived,
               ConnectRequest, ActiveState, OutgoingCallProceeding, IncomingCallProceeding,
               CallInitiated, CallPresent, ReleaseIndication, ReleaseRequest, NullState,
               CallDeliverd)
namespace {
// The columns follow the order of YSTATE_COLUMNS above, so a new state has to be inserted at the
// same position in both. A zero means that this type has no transition of its own for the signal
// in that state. T303, for example, has its 2 only under CP, while CONNECT has a 7 under CR, ICP
// and CP because the user may answer from all three.
constexpr yStateRow_z_Q2971Types_00022B_incomingcallcontrol_pt yStateTable[] = {
    // clang-format off
    //                                                   CD  CR CoR Act OCP ICP  CI  CP RIn RRq Nul CDd
    {&ySigR_z_Q2971Interface_1P_setup_req,              { 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  0}},
    {&ySigR_z_Q2971Types_00022B1_t303,                  { 0,  0,  0,  0,  0,  0,  0,  2,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_000203_call_proceedingind,     { 0,  0,  0,  0,  0,  0,  0,  3,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_00020D_release_completeind,    { 0,  0,  0,  0,  0,  0,  0,  4,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_00020B_releaseind,             { 0,  0,  0,  0,  0,  0,  0,  5,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_000205_alertingind,            { 0,  0,  0,  0,  0,  6,  0,  6,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_000207_connectind,             { 0,  7,  0,  0,  0,  7,  0,  7,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_00022B2_t310,                  { 0,  0,  0,  0,  0,  8,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_00022B3_t301,                  { 0,  9,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Interface_1T_connect_acknowledge_req, { 0,  0, 10,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Interface_20_add_party_req,          { 0, 11, 11, 11,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_00020P_party_alertingind,      { 0, 12, 12, 12,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_00020U_add_party_acknowledgeind, { 0,  0, 13, 13,  0,  0,  0,  0,  0,  0,  0,  0}},
    {&ySigR_z_Q2971Types_00020W_add_party_rejectind,    { 0, 14, 14, 14,  0,  0,  0,  0,  0,  0,  0,  0}},
    // clang-format on
};
} // namespace

// Each state is tied to the state of the same name in CallControl_PT and draws its own inputs from
// yStateTable. States whose column holds nothing but zeros, such as CallDelivered or
// ReleaseRequest, are listed all the same.
#define ySTATE_(State)                                                                             \
  YSTATE_REDEFINED(z_Q2971Types_00022B_incomingcallcontrol_pt, z_Q2971Types_00022K_callcontrol_pt, \
                   State, xInputsFrom<yStateTable>)
ySTATE_(CallDelivered)
ySTATE_(CallReceived)
ySTATE_(ConnectRequest)
ySTATE_(ActiveState)
ySTATE_(OutgoingCallProceeding)
ySTATE_(IncomingCallProceeding)
ySTATE_(CallInitiated)
ySTATE_(CallPresent)
ySTATE_(ReleaseIndication)
ySTATE_(ReleaseRequest)
ySTATE_(NullState)
ySTATE_(CallDeliverd)
#undef ySTATE_
YSTATE_ASTERISK_REFINES(z_Q2971Types_00022B_incomingcallcontrol_pt,
                        z_Q2971Types_00022K_callcontrol_pt)

// ---------------------------------------------------------------------------
// Helpers.

namespace {
using namespace yccsub;
// The state that a call state stands for in this type: UN4 is CallDeliverd
// here; the others as in CallControl_PT.
int yStateOfCallState(z_Q2971Interface_49_cs_ie Cs) {
  if (Cs == z_Q2971Interface_494_un4) return z_Q2971Types_00022K_callcontrol_pt_CallDeliverd;
  // The result may be negative when a call state has no SDL state; yl_status_return tests for that
  // before it uses the value as a next state.
  return yCCStateOfCallState(Cs);
}
// The condition of the endpoint-reference adjustments: a reference point
// without point-to-multipoint support, or a first message without one.
bool yNoPTMP(xPrsNode VarP) {
  // One of the three conditions is enough. The condition is worked out afresh at each call and not
  // remembered from the SETUP, so a firstMsgNoER that is set between two messages changes the
  // treatment of the later one.
  yQCallControl *C = yQCC(VarP);
  return C->rptype == z_Q2971Interface_4K2_tb_ref_point_no_ptmp ||
         C->rptype == z_Q2971Interface_4K3_sb_ref_point_no_ptmp || C->firstMsgNoER != SDL_False;
}
} // namespace

// ---------------------------------------------------------------------------
// The procedures.

namespace {
// gen2Loc: the Location of a message on the incoming network side of the
// call's trunk.
YPRD_FUNCTION(yPRD_gen2Loc) {
  YPRD_BEGIN(xQLocFrame)
  XSYMBOL(1, TASK)
  yDef_z_Q2971Interface_4H_location(&yPrdVarP->loc);
  // The local loc has been given its default value first, so a field of the sort that is not
  // assigned below still has a defined content.
  XSYMBOL(2, TASK)
  yPrdVarP->loc.sigid = yPrdVarP->gen.sigid;
  yPrdVarP->loc.cr = yPrdVarP->gen.call_reference;
  yPrdVarP->loc.er = yPrdVarP->gen.endpoint_reference;
  // The side is a constant and does not come from the message: a Location made by this
  // redefinition lies on the incoming side even when the message was built here, as the RELEASE at
  // yl_clear is.
  yPrdVarP->loc.locside = z_Q2971Interface_4D5_network_protocol_incoming;
  yPrdVarP->loc.trunknr = yQCC(VarP)->trunknr;
  // The result goes through the reference that the frame maker stored, so the variable behind it
  // has to live until the procedure has returned.
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->loc;
  XRETURN;
  YPRD_END
}

// destroySelf: delete_icc_req(callcr, trunknr) to Coord, then kill_party
// to every registered party.
void yDeleteICC(xPrsNode VarP) {
  // The request names the call by its call reference and trunk, so callcr must still hold the
  // value taken from the SETUP when the call is destroyed.
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_31_delete_icc_req>(
      &ySigR_z_Q2971Interface_31_delete_icc_req, yQCC(VarP)->Coord, VarP->Self);
  S->Param1 = yQCC(VarP)->callcr;
  S->Param2 = yQCC(VarP)->trunknr;
  xOutput(S);
}
// The shared destroySelf takes the request to Coord as a template argument, so only that part is
// specific to this type. The procedure does not replace the end of the process: the three
// transitions that call it follow it with XSTOP.
constexpr auto yPRD_destroySelf = yDestroySelf<yDeleteICC>;

// resetTimers: T303, T310 and T322; T301 and T308 run on.
YPRD_FUNCTION(yPRD_resetTimers) {
  // A reset of a timer that is not running has no effect in SDL, so the caller need not know which
  // of the three is active. The body calls this at yl_clear, just before it sets T308, the timer
  // that has to survive the clearing.
  YPRD_BEGIN(yVDef_z_Q2971Types_00022K14_resettimers)
  XSYMBOL(1, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022B1_t303);
  XSYMBOL(2, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022B2_t310);
  XSYMBOL(3, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022K2_t322);
  XSYMBOL(4, RETURN)
  XRETURN;
  YPRD_END
}

// The message is held by value as the parameter gen, while er is a local that the procedure fills
// from it. Callers handle the frame through a pointer to Head.
struct yCreateFrame {
  xPrdStruct Head;
  yGen gen;
  yER er;
};
// createIPC: a party control for the endpoint reference of gen, entered in
// partyDict (an entry already there is overwritten), maxer raised.
YPRD_FUNCTION(yPRD_createIPC) {
  // Works in three steps: it creates the process, enters its PId under the endpoint reference and
  // keeps maxer as the highest reference seen. It has to run before a message is sent to the new
  // party, which is why the SETUP and ADD PARTY transitions both call it ahead of yToParty.
  YPRD_BEGIN(yCreateFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->er = yPrdVarP->gen.endpoint_reference;
  XSYMBOL(2, CREATE)
  {
    yQCallControl *C = yQCC(VarP);
    xPrsIdNode Set = xProcessSetIn(VarP, "IncomingPartyControl");
    auto *S = xStartUpOf<yPDef_z_Q2971Types_00022I_partycontrol_pt>(VarP, Set);
    // The parameters are filled in only if a start-up signal was obtained; xCreate is called in
    // both cases. They are positional: trunk, partner, Coord, this process as the owner, and the
    // endpoint reference.
    if (S != nullptr) {
      S->Param1 = C->trunknr;
      S->Param2 = C->partner;
      S->Param3 = C->Coord;
      S->Param4 = VarP->Self;
      S->Param5 = yPrdVarP->er;
    }
    xCreate(VarP, Set, S);
  }
  // Offspring is the PId of the process created last, so it must be read before another create. By
  // the rules of SDL it is Null when the create failed, and the entry for this endpoint reference
  // is then Null too.
  XSYMBOL(3, TASK)
  *yAddr_z_Q2971Types_000220_ertopid(&yQCC(VarP)->partyDict, yPrdVarP->er) = VarP->Offspring;
  // maxer only grows. With maxer at 3, a party with reference 5 raises it to 5, and a party with
  // reference 2 leaves it at 3.
  XSYMBOL(4, DECISION)
  if (xDecision(yPrdVarP->er > yQCC(VarP)->maxer)) {
    XSYMBOL(5, TASK)
    ySet(&yQCC(VarP)->maxer, yPrdVarP->er, "maxer := ", yERSort);
  }
  XSYMBOL(6, RETURN)
  XRETURN;
  YPRD_END
}

// The adjustments of the endpoint reference, each on its message (in/out):
// the SETUP goes out without one, the user's answers count for the first
// party.
template <class Msg>
struct yAdjustFrame {
  xPrdStruct Head;
  // A pointer to the caller's own variable, not a copy: the procedure changes the message in
  // place, and the caller then forwards that same variable. It must stay valid until the call has
  // returned.
  Msg *msg;
};
using yAdjSetupFrame = yAdjustFrame<z_Q2971Interface_3T_setupmsg>;
using yAdjProcFrame = yAdjustFrame<z_Q2971Interface_3V_call_proceedingmsg>;
using yAdjAlertFrame = yAdjustFrame<z_Q2971Interface_3W_alertingmsg>;
using yAdjConFrame = yAdjustFrame<z_Q2971Interface_3Y_connectmsg>;
// Takes the endpoint reference out of the message when yNoPTMP holds and leaves the message alone
// otherwise. The reference is not lost: the SETUP transition has already stored it in caller and,
// with the whole message, in repeatSetupMsg. Both copies must therefore be made before this call.
YPRD_FUNCTION(yPRD_adjustERInSetup) {
  YPRD_BEGIN(yAdjSetupFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(yNoPTMP(VarP))) {
    XSYMBOL(2, TASK)
    yPrdVarP->msg->endpoint_reference = yNoEndpoint;
  }
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

// Puts back what adjustERInSetup took out. If the SETUP carried reference 0 and went out without
// it, the user's answer comes without one as well and is given 0 again from caller, so the partner
// sees the reference it used. When yNoPTMP does not hold, the message stays as it came.
YPRD_FUNCTION(yPRD_adjustERInProc) {
  YPRD_BEGIN(yAdjProcFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(yNoPTMP(VarP))) {
    XSYMBOL(2, TASK)
    yPrdVarP->msg->endpoint_reference = yQCC(VarP)->caller;
  }
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

// Same rule as for CALL PROCEEDING. Here the restored reference also selects the party control
// that receives the ALERTING, so the call has to come before checkPC and yToParty.
YPRD_FUNCTION(yPRD_adjustERInAlert) {
  YPRD_BEGIN(yAdjAlertFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(yNoPTMP(VarP))) {
    XSYMBOL(2, TASK)
    yPrdVarP->msg->endpoint_reference = yQCC(VarP)->caller;
  }
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

// Same rule again, for CONNECT; the connect indication is addressed to a party by the reference
// that this procedure leaves in the message.
YPRD_FUNCTION(yPRD_adjustERInCon) {
  YPRD_BEGIN(yAdjConFrame)
  XSYMBOL(1, DECISION)
  if (xDecision(yNoPTMP(VarP))) {
    XSYMBOL(2, TASK)
    yPrdVarP->msg->endpoint_reference = yQCC(VarP)->caller;
  }
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}
} // namespace

// The first three procedures name the one they redefine as Super, and the same three appear in the
// list of virtuals below. The other five belong to this type alone and have no Super.
YPROCEDURE(z_Q2971Types_00022B0_gen2loc, "gen2Loc",
           yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt, xQLocFrame, yPRD_gen2Loc,
           {.Super = &yPrdR_z_Q2971Types_00022G0_gen2loc})
YPROCEDURE(z_Q2971Types_00022B4_destroyself, "destroySelf",
           yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt, yDestroyFrame, yPRD_destroySelf,
           {.Super = &yPrdR_z_Q2971Types_00022K0W_destroyself})
YPROCEDURE(z_Q2971Types_00022B5_resettimers, "resetTimers",
           yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt,
           yVDef_z_Q2971Types_00022K14_resettimers, yPRD_resetTimers,
           {.Super = &yPrdR_z_Q2971Types_00022K14_resettimers})
YPROCEDURE(z_Q2971Types_00022B6_createipc, "createIPC",
           yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt, yCreateFrame, yPRD_createIPC, {})
YPROCEDURE(z_Q2971Types_00022B7_adjusterinsetup, "adjustERInSetup",
           yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt, yAdjSetupFrame, yPRD_adjustERInSetup,
           {})
YPROCEDURE(z_Q2971Types_00022B8_adjusterinproc, "adjustERInProc",
           yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt, yAdjProcFrame, yPRD_adjustERInProc, {})
YPROCEDURE(z_Q2971Types_00022B9_adjusterinalert, "adjustERInAlert",
           yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt, yAdjAlertFrame, yPRD_adjustERInAlert,
           {})
YPROCEDURE(z_Q2971Types_00022BA_adjusterincon, "adjustERInCon",
           yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt, yAdjConFrame, yPRD_adjustERInCon, {})

namespace {
// The message is copied into the frame, so the caller may reuse yGen as soon as the frame has been
// made.
xPrdNode yFrame_createIPC(const yGen &Gen) {
  auto *F = xGetPrdOf<yCreateFrame>(&yPrdR_z_Q2971Types_00022B6_createipc);
  F->gen = Gen;
  return &F->Head;
}
// The parameter type comes from the frame, so a message variable of the wrong sort does not
// compile. The pairing of Frame with Prd is not checked: a caller must pass the descriptor that
// was declared with that same frame.
template <class Frame>
xPrdNode yFrame_adjust(xPrdIdStruct &Prd, decltype(Frame::msg) Msg) {
  auto *F = xGetPrdOf<Frame>(&Prd);
  F->msg = Msg;
  return &F->Head;
}
} // namespace

// The list ends with a null pointer. A further redefinition of a virtual procedure needs an entry
// here besides its YPROCEDURE.
xPrdIdNode yVirtuals_IncomingCallControl[] = {&yPrdR_z_Q2971Types_00022B0_gen2loc,
                                              &yPrdR_z_Q2971Types_00022B4_destroyself,
                                              &yPrdR_z_Q2971Types_00022B5_resettimers, nullptr};
// The process type inherits from CallControl_PT and starts with the parent's parameter record, so
// it adds no formal parameters of its own.
YPROCESS(z_Q2971Types_00022B_incomingcallcontrol_pt, "IncomingCallControl_PT",
         yBloR_z_Q2971Types_0002_q2971net_bt, yQIncomingCall,
         yPAD_z_Q2971Types_00022B_incomingcallcontrol_pt, yQINCOMINGCALL_STATES,
         {.Super = &yPrsR_z_Q2971Types_00022K_callcontrol_pt,
          .Virtuals = yVirtuals_IncomingCallControl,
          .IsType = true})
YSTARTUP(z_Q2971Types_00022B_incomingcallcontrol_pt, "-", yBloR_z_Q2971Types_0002_q2971net_bt,
         yPDef_z_Q2971Types_00022K_callcontrol_pt)

// ---------------------------------------------------------------------------
// The body. yC is the call control's record, yG outgen.

#define yV yVarP
#define yC yVarP->Super
#define yG yVarP->Super.Super.outgen
#define yST(S) z_Q2971Types_00022K_callcontrol_pt_##S
#define yDECISION_ERROR(Value, Sort) \
  do {                               \
    xDecisionError(Value, Sort);     \
    goto yl_suspend;                 \
  } while (0)

YPAD_FUNCTION(yPAD_z_Q2971Types_00022B_incomingcallcontrol_pt) {
  YPAD_BEGIN(yQIncomingCall)

  XSYMBOL(15, TASK)
  yDef_z_Q2971Interface_3T_setupmsg(&yV->repeatSetupMsg);
  // Both variables of this type get their values before the parent's start transition runs, so
  // they are defined by the time the first input arrives.
  yV->setupSent = SDL_False;
  XSTART_SUPER(yPrsR_z_Q2971Types_00022K_callcontrol_pt);

  // --- The SETUP towards the user ------------------------------------------

  XINPUT(yT_SETUP)
  XSYMBOL(16, TASK)
  yTake(VarP, &yC.setupvar, "setupvar := ", &ySrtR_z_Q2971Interface_3T_setupmsg);
  // callcr and caller are fixed here for later use: callcr goes into the releases after T310 and
  // T301 and into delete_icc_req, and caller is the reference that the adjustments give back to
  // the user's answers.
  ySet(&yC.callcr, yC.setupvar.call_reference, "callcr := ", &ySrtR_z_Q2971Interface_4L_cr_ie);
  ySet(&yC.caller, yC.setupvar.endpoint_reference, "caller := ", yERSort);
  XSYMBOL(17, VALUECALL)
  XCALL(yConvert(yC.setupvar, &yC.yGen), -1, 17)
  XSYMBOL(18, CALL)
  XCALL(yFrame_createIPC(yC.yGen), -1, 18)
  XSYMBOL(19, OUTPUT)
  yToParty(VarP, ySigR_z_Q2971Interface_1P_setup_req, yC.caller, yC.setupvar);
  // The copy is taken before the adjustment below, so it still has its endpoint reference. The
  // repetition after T303 and the release after the second expiry both start from it.
  XSYMBOL(20, TASK)
  ySet(&yV->repeatSetupMsg, yC.setupvar, "repeatSetupMsg := ", &ySrtR_z_Q2971Interface_3T_setupmsg);
  // False means that the SETUP has not been repeated yet, although its first sending follows a few
  // steps further on.
  ySet(&yV->setupSent, SDL_False, "setupSent := ", yBoolSort);
  XSYMBOL(21, CALL)
  XCALL(yFrame_adjust<yAdjSetupFrame>(yPrdR_z_Q2971Types_00022B7_adjusterinsetup, &yC.setupvar), -1,
        21)
  XSYMBOL(22, SET)
  yCCSetTimer(VarP, ySigR_z_Q2971Types_00022B1_t303, yICCT303Seconds);
  // The party control has already received the SETUP with its endpoint reference; the user side
  // gets the adjusted one.
  XSYMBOL(23, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_000200_setupreq, yC.setupvar);
  // cs and the SDL state move together: un6 belongs to CallPresent. yl_status_return derives the
  // next state from cs, so a transition that changed one without the other would later lead to a
  // wrong state.
  XSYMBOL(24, TASK)
  ySet(&yC.cs, z_Q2971Interface_496_un6, "cs := ", yCSSort);
  XSYMBOL(25, NEXTSTATE)
  XNEXTSTATE(yST(CallPresent));

  // T303 is allowed to expire twice. At the first expiry setupSent is false: it becomes true, the
  // SETUP goes out again and the timer restarts. At the second it is true, and the branch is
  // skipped. The user thus has two periods of yICCT303Seconds to answer.
  XINPUT(yT_T303)
  XSYMBOL(26, DECISION)
  if (!xDecision(yV->setupSent != SDL_False)) {
    XSYMBOL(27, TASK)
    ySet(&yV->setupSent, SDL_True, "setupSent := ", yBoolSort);
    // setupvar was adjusted at the first sending, so the repetition goes back to the stored
    // original and adjusts that anew, by the conditions that hold now.
    ySet(&yC.setupvar, yV->repeatSetupMsg, "setupvar := ", &ySrtR_z_Q2971Interface_3T_setupmsg);
    XSYMBOL(28, SET)
    yCCSetTimer(VarP, ySigR_z_Q2971Types_00022B1_t303, yICCT303Seconds);
    XSYMBOL(29, CALL)
    XCALL(yFrame_adjust<yAdjSetupFrame>(yPrdR_z_Q2971Types_00022B7_adjusterinsetup, &yC.setupvar),
          -1, 29)
    XSYMBOL(30, OUTPUT)
    yToCoord(VarP, ySigR_z_Q2971Types_000200_setupreq, yC.setupvar);
    // Staying in the current state means CallPresent, the one state in which the table takes T303.
    XSYMBOL(31, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  }
  // The second expiry ends the call without a RELEASE to the user.
  XSYMBOL(32, VALUECALL)
  XCALL(yConvert(yV->repeatSetupMsg, &yG), -1, 32)
  XSYMBOL(33, TASK)
  ySet(&yG.cause, z_Q2971Interface_483_no18,
       "outgen!cause := ", &ySrtR_z_Q2971Interface_4O_cause_ie);
  // The SETUP supplies the call reference for the release. Its endpoint reference is removed
  // because the release concerns the whole call and not one party.
  ySet(&yG.endpoint_reference, yNoEndpoint, "outgen!endpoint_reference := ", yERSort);
  XSYMBOL(34, VALUECALL)
  XCALL(yConvert(yG, &yC.yRel), -1, 34)
  XSYMBOL(35, VALUECALL)
  XCALL(yLocOf(VarP, yG), -1, 35)
  XSYMBOL(36, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2C_release_ind, yC.yRel);
  // Nothing was answered by the user, so no completion is awaited: the process tells Coord and its
  // parties and stops without passing through ReleaseIndication.
  XSYMBOL(37, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 37)
  XSYMBOL(38, STOP)
  XSTOP;

  // --- CALL PROCEEDING -----------------------------------------------------

  XINPUT(yT_PROC)
  XSYMBOL(39, TASK)
  yTake(VarP, &yC.procvar, "procvar := ", &ySrtR_z_Q2971Interface_3V_call_proceedingmsg);
  // The generic form is made again from procvar ahead of each check, so a check works on the
  // message itself and not on what yGen held before.
  XSYMBOL(40, VALUECALL)
  XCALL(yConvert(yC.procvar, &yC.yGen), -1, 40)
  XSYMBOL(41, CALL)
  XCALL(yFrame_checkMsg(yC.yGen, &yC.res), -1, 41)
  XSYMBOL(42, DECISION)
  yRes(VarP);
  // An accepting answer falls through to the next check, with or without a STATUS to send later. A
  // clearing answer goes to yl_clear, and an ignoring one leaves the state and the running timers
  // as they are. An answer outside this list is a decision error and suspends the transition.
  if (yC.res == yOK) {
  } else if (yC.res == yStatusAndOK) {
    // The message will be accepted, so the STATUS reports un9, the call state this transition is
    // about to enter. It is only prepared here: sendStatus holds it back until the remaining
    // checks have passed, and if one of them clears the call no STATUS goes out.
    XSYMBOL(43, TASK)
    yOutgenCsEs(VarP, z_Q2971Interface_499_un9, z_Q2971Interface_4A1_p1);
    ySet(&yC.sendStatus, SDL_True, "sendStatus := ", yBoolSort);
  } else if (yC.res == yClearCall) {
    goto yl_clear;
  } else if (yC.res == yIgnore) {
    XSYMBOL(44, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yC.res == yStatusAndIgnore) {
    // The message is dropped, so the STATUS reports the call state as it is now, and it is sent at
    // once.
    XSYMBOL(45, TASK)
    yOutgenCsEs(VarP, yC.cs, z_Q2971Interface_4A1_p1);
    XSYMBOL(46, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 46)
    XSYMBOL(47, OUTPUT)
    yStatusToCoord(VarP);
    XSYMBOL(48, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(49, VALUECALL)
  XCALL(yConvert(yC.procvar, &yC.yGen), -1, 49)
  XSYMBOL(50, CALL)
  XCALL(yFrame_checkER(yC.yGen, &yC.res), -1, 50)
  XSYMBOL(51, DECISION)
  yRes(VarP);
  // checkPC is asked here only when the endpoint reference was accepted. Without a usable
  // reference the message goes to the adjustment instead, and both ways meet again at the deferred
  // STATUS.
  if (yC.res == yOK) {
    XSYMBOL(52, VALUECALL)
    XCALL(yConvert(yC.procvar, &yC.yGen), -1, 52)
    XSYMBOL(53, CALL)
    XCALL(yFrame_checkPC(yC.yGen, &yC.res), -1, 53)
    XSYMBOL(54, DECISION)
    yRes(VarP);
    if (yC.res == yClearCall) goto yl_clear;
    if (yC.res != yOK) yDECISION_ERROR(yC.res, yResSort);
  } else if (yC.res == yNoER || yC.res == yStatusAndNoER) {
    // If checkMsg has already prepared a STATUS with p1, this overwrites its cs and es. One STATUS
    // goes out for the message, and it reports noes.
    if (yC.res == yStatusAndNoER) {
      XSYMBOL(55, TASK)
      yOutgenCsEs(VarP, z_Q2971Interface_499_un9, z_Q2971Interface_4A8_noes);
      ySet(&yC.sendStatus, SDL_True, "sendStatus := ", yBoolSort);
    }
    XSYMBOL(56, CALL)
    XCALL(yFrame_adjust<yAdjProcFrame>(yPrdR_z_Q2971Types_00022B8_adjusterinproc, &yC.procvar), -1,
          56)
  } else if (yC.res == yClearCall) {
    goto yl_clear;
  } else if (yC.res == yIgnore) {
    XSYMBOL(57, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yC.res == yStatusAndIgnore) {
    XSYMBOL(58, TASK)
    yOutgenCsEs(VarP, yC.cs, z_Q2971Interface_4A8_noes);
    XSYMBOL(59, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 59)
    XSYMBOL(60, OUTPUT)
    yStatusToCoord(VarP);
    XSYMBOL(61, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(62, DECISION)
  if (xDecision(yC.sendStatus != SDL_False)) {
    XSYMBOL(63, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 63)
    XSYMBOL(64, OUTPUT)
    yStatusToCoord(VarP);
  }
  // T303 stops only after the message has been accepted. An ignored message leaves it running, so
  // it cannot keep a silent call alive.
  XSYMBOL(65, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022B1_t303);
  XSYMBOL(66, TASK)
  ySet(&yC.firstERMessage, SDL_False, "firstERMessage := ", yBoolSort);
  // Cleared for the next message; a flag left true would make its transition send a STATUS that
  // nobody asked for.
  ySet(&yC.sendStatus, SDL_False, "sendStatus := ", yBoolSort);
  // T310 now takes over from T303 and limits the wait for ALERTING or CONNECT.
  XSYMBOL(67, SET)
  yCCSetTimer(VarP, ySigR_z_Q2971Types_00022B2_t310, yICCT310Seconds);
  // The conversion comes after the adjustment, so the Location is worked out from the reference
  // that the partner will see.
  XSYMBOL(68, VALUECALL)
  XCALL(yConvert(yC.procvar, &yC.yGen), -1, 68)
  XSYMBOL(69, VALUECALL)
  XCALL(yLocOf(VarP, yC.yGen), -1, 69)
  XSYMBOL(70, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_28_call_proceeding_ind, yC.procvar);
  XSYMBOL(71, TASK)
  ySet(&yC.cs, z_Q2971Interface_499_un9, "cs := ", yCSSort);
  XSYMBOL(72, NEXTSTATE)
  XNEXTSTATE(yST(IncomingCallProceeding));

  // --- The user's release before any answer ---------------------------------

  XINPUT(yT_RELC)
  XSYMBOL(73, TASK)
  yTake(VarP, &yC.Super.relcvar, "relcvar := ", &ySrtR_z_Q2971Interface_3Q_release_completemsg);
  // checkMsg is called, but the release ends the call whatever it answers: the message goes to the
  // partner and the process stops.
  XSYMBOL(74, VALUECALL)
  XCALL(yConvert(yC.Super.relcvar, &yC.yGen), -1, 74)
  XSYMBOL(75, CALL)
  XCALL(yFrame_checkMsg(yC.yGen, &yC.res), -1, 75)
  XSYMBOL(76, VALUECALL)
  XCALL(yConvert(yC.Super.relcvar, &yC.yGen), -1, 76)
  XSYMBOL(77, VALUECALL)
  XCALL(yLocOf(VarP, yC.yGen), -1, 77)
  XSYMBOL(78, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2D_release_complete_ind, yC.Super.relcvar);
  XSYMBOL(79, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 79)
  XSYMBOL(80, STOP)
  XSTOP;

  XINPUT(yT_REL)
  XSYMBOL(81, TASK)
  yTake(VarP, &yC.relvar, "relvar := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  // outgen becomes the reply to the user. Its endpoint reference is removed, while relvar keeps
  // its own for the partner.
  XSYMBOL(82, VALUECALL)
  XCALL(yConvert(yC.relvar, &yG), -1, 82)
  XSYMBOL(83, TASK)
  ySet(&yG.endpoint_reference, yNoEndpoint, "outgen!endpoint_reference := ", yERSort);
  XSYMBOL(84, VALUECALL)
  XCALL(yConvert(yC.relvar, &yC.yGen), -1, 84)
  XSYMBOL(85, VALUECALL)
  XCALL(yLocOf(VarP, yC.yGen), -1, 85)
  XSYMBOL(86, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2C_release_ind, yC.relvar);
  // The user's RELEASE is answered with RELEASE COMPLETE before destroySelf, since the process no
  // longer exists afterwards to send it.
  XSYMBOL(87, VALUECALL)
  XCALL(yConvert(yG, &yC.yRelc), -1, 87)
  XSYMBOL(88, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020C_release_completereq, yC.yRelc);
  XSYMBOL(89, CALL)
  XCALL(yFrame_destroySelf(VarP), -1, 89)
  XSYMBOL(90, STOP)
  XSTOP;

  // --- ALERTING ------------------------------------------------------------

  XINPUT(yT_ALERT)
  XSYMBOL(91, TASK)
  yTake(VarP, &yC.alertvar, "alertvar := ", &ySrtR_z_Q2971Interface_3W_alertingmsg);
  XSYMBOL(92, VALUECALL)
  XCALL(yConvert(yC.alertvar, &yC.yGen), -1, 92)
  XSYMBOL(93, CALL)
  XCALL(yFrame_checkMsg(yC.yGen, &yC.res), -1, 93)
  XSYMBOL(94, DECISION)
  yRes(VarP);
  if (yC.res == yOK) {
  } else if (yC.res == yStatusAndOK) {
    // As with CALL PROCEEDING, the STATUS names the state to come, here un7, and waits for the
    // later checks.
    XSYMBOL(95, TASK)
    yOutgenCsEs(VarP, z_Q2971Interface_497_un7, z_Q2971Interface_4A4_p4);
    ySet(&yC.sendStatus, SDL_True, "sendStatus := ", yBoolSort);
  } else if (yC.res == yClearCall) {
    goto yl_clear;
  } else if (yC.res == yIgnore) {
    XSYMBOL(96, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yC.res == yStatusAndIgnore) {
    XSYMBOL(97, TASK)
    yOutgenCsEs(VarP, yC.cs, z_Q2971Interface_4A1_p1);
    XSYMBOL(98, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 98)
    XSYMBOL(99, OUTPUT)
    yStatusToCoord(VarP);
    XSYMBOL(100, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(101, VALUECALL)
  XCALL(yConvert(yC.alertvar, &yC.yGen), -1, 101)
  XSYMBOL(102, CALL)
  XCALL(yFrame_checkER(yC.yGen, &yC.res), -1, 102)
  XSYMBOL(103, DECISION)
  yRes(VarP);
  // A missing reference is no obstacle at this point: the adjustment below runs for all accepted
  // messages and decides by itself whether to fill one in.
  if (yC.res == yOK || yC.res == yNoER) {
  } else if (yC.res == yStatusAndNoER) {
    XSYMBOL(104, TASK)
    yOutgenCsEs(VarP, z_Q2971Interface_497_un7, z_Q2971Interface_4A8_noes);
    ySet(&yC.sendStatus, SDL_True, "sendStatus := ", yBoolSort);
  } else if (yC.res == yClearCall) {
    goto yl_clear;
  } else if (yC.res == yIgnore) {
    XSYMBOL(105, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yC.res == yStatusAndIgnore) {
    XSYMBOL(106, TASK)
    yOutgenCsEs(VarP, yC.cs, z_Q2971Interface_4A8_noes);
    XSYMBOL(107, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 107)
    XSYMBOL(108, OUTPUT)
    yStatusToCoord(VarP);
    XSYMBOL(109, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(110, CALL)
  XCALL(yFrame_adjust<yAdjAlertFrame>(yPrdR_z_Q2971Types_00022B9_adjusterinalert, &yC.alertvar), -1,
        110)
  XSYMBOL(111, VALUECALL)
  XCALL(yConvert(yC.alertvar, &yC.yGen), -1, 111)
  XSYMBOL(112, CALL)
  XCALL(yFrame_checkPC(yC.yGen, &yC.res), -1, 112)
  XSYMBOL(113, DECISION)
  yRes(VarP);
  // Unlike in CALL PROCEEDING, checkPC is asked about every message that gets this far, and it
  // sees the adjusted reference.
  if (yC.res == yClearCall) goto yl_clear;
  if (yC.res != yOK) yDECISION_ERROR(yC.res, yResSort);
  XSYMBOL(114, DECISION)
  if (xDecision(yC.sendStatus != SDL_False)) {
    XSYMBOL(115, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 115)
    XSYMBOL(116, OUTPUT)
    yStatusToCoord(VarP);
  }
  // ALERTING is taken in CallPresent, where T303 runs, and in IncomingCallProceeding, where T310
  // runs. Both are reset, so the transition need not tell the two cases apart.
  XSYMBOL(117, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022B1_t303);
  XSYMBOL(118, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022B2_t310);
  XSYMBOL(119, VALUECALL)
  XCALL(yConvert(yC.alertvar, &yC.yGen), -1, 119)
  XSYMBOL(120, VALUECALL)
  XCALL(yLocOf(VarP, yC.yGen), -1, 120)
  XSYMBOL(121, RPC)
  {
    // Whether T301 is to run is not decided here but asked by a remote procedure call, with the
    // Location that yLocOf has just worked out as its argument.
    auto *S = xRemoteCall<yPDef_pCALL_z_Q2971Types_00B_start_timer_t301_in_protocol>(
        VarP, yRPCR_z_Q2971Types_00B_start_timer_t301_in_protocol,
        ySigR_pCALL_z_Q2971Types_00B_start_timer_t301_in_protocol);
    S->Param1 = yC.yLoc;
    xOutput(S);
  }
  // The transition pauses here until the reply arrives and then reads the answer from the reply
  // signal. The outputs and the change of state below happen only after that.
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00B_start_timer_t301_in_protocol, 122)
  yC.yBool =
      xSignalParams<yPDef_pREPLY_z_Q2971Types_00B_start_timer_t301_in_protocol>(VarP)->Param1;
  // With a false answer no timer limits the ringing, and the call stays in CallReceived until
  // another signal moves it.
  XSYMBOL(123, DECISION)
  if (xDecision(yC.yBool != SDL_False)) {
    XSYMBOL(124, SET)
    yCCSetTimer(VarP, ySigR_z_Q2971Types_00022B3_t301, yICCT301Seconds);
  }
  XSYMBOL(125, TASK)
  ySet(&yC.firstERMessage, SDL_False, "firstERMessage := ", yBoolSort);
  ySet(&yC.sendStatus, SDL_False, "sendStatus := ", yBoolSort);
  // The party is chosen by the reference in the adjusted message; before the adjustment it could
  // have been missing.
  XSYMBOL(126, OUTPUT)
  yToParty(VarP, ySigR_z_Q2971Types_000205_alertingind, yC.alertvar.endpoint_reference,
           yC.alertvar);
  XSYMBOL(127, VALUECALL)
  XCALL(yConvert(yC.alertvar, &yC.yGen), -1, 127)
  XSYMBOL(128, VALUECALL)
  XCALL(yLocOf(VarP, yC.yGen), -1, 128)
  XSYMBOL(129, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_29_alerting_ind, yC.alertvar);
  XSYMBOL(130, TASK)
  ySet(&yC.cs, z_Q2971Interface_497_un7, "cs := ", yCSSort);
  XSYMBOL(131, NEXTSTATE)
  XNEXTSTATE(yST(CallReceived));

  // --- CONNECT -------------------------------------------------------------

  XINPUT(yT_CONN)
  XSYMBOL(132, TASK)
  yTake(VarP, &yC.convar, "convar := ", &ySrtR_z_Q2971Interface_3Y_connectmsg);
  XSYMBOL(133, VALUECALL)
  XCALL(yConvert(yC.convar, &yC.yGen), -1, 133)
  XSYMBOL(134, CALL)
  XCALL(yFrame_checkMsg(yC.yGen, &yC.res), -1, 134)
  XSYMBOL(135, DECISION)
  yRes(VarP);
  if (yC.res == yOK) {
  } else if (yC.res == yStatusAndOK) {
    XSYMBOL(136, TASK)
    yOutgenCsEs(VarP, z_Q2971Interface_498_un8, z_Q2971Interface_4A7_p7);
    ySet(&yC.sendStatus, SDL_True, "sendStatus := ", yBoolSort);
  } else if (yC.res == yClearCall) {
    goto yl_clear;
  } else if (yC.res == yIgnore) {
    XSYMBOL(137, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yC.res == yStatusAndIgnore) {
    // A STATUS for an ignored CONNECT also reports the state of the party concerned. The party is
    // looked up by the endpoint reference as received, since the adjustment has not run yet.
    XSYMBOL(138, TASK)
    ySet(&yC.PId, yCCPartyOf(VarP, yC.convar.endpoint_reference), "PId := ", &xSrtR_SDL_PId);
    // Without a party there is no process that could answer the query, so the STATUS says noes and
    // the remote call is left out.
    XSYMBOL(139, DECISION)
    if (xDecision(yIsNull(yC.PId))) {
      XSYMBOL(140, TASK)
      yOutgenCsEs(VarP, yC.cs, z_Q2971Interface_4A8_noes);
    } else {
      XSYMBOL(141, TASK)
      ySet(&yG.cs, yC.cs, "outgen!cs := ", yCSSort);
      XSYMBOL(142, RPC)
      xOutput(xRemoteCallTo<yPDef_pCALL_z_Q2971Types_00022M_whatpartystate>(
          VarP, yC.PId, ySigR_pCALL_z_Q2971Types_00022M_whatpartystate));
      // The party's answer goes straight into outgen beside the call state set above, which
      // completes the STATUS for yl_status_return.
      XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00022M_whatpartystate, 143)
      ySet(&yG.es, xSignalParams<yPDef_pREPLY_z_Q2971Types_00022M_whatpartystate>(VarP)->Param1,
           "outgen!es := ", yESSort);
    }
    goto yl_status_return;
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(144, VALUECALL)
  XCALL(yConvert(yC.convar, &yC.yGen), -1, 144)
  XSYMBOL(145, CALL)
  XCALL(yFrame_checkER(yC.yGen, &yC.res), -1, 145)
  XSYMBOL(146, DECISION)
  yRes(VarP);
  // A missing reference is accepted without a STATUS, as for ALERTING; yStatusAndNoER differs only
  // in that it prepares one, with un8 as the state to come.
  if (yC.res == yOK || yC.res == yNoER) {
  } else if (yC.res == yStatusAndNoER) {
    XSYMBOL(147, TASK)
    yOutgenCsEs(VarP, z_Q2971Interface_498_un8, z_Q2971Interface_4A8_noes);
    ySet(&yC.sendStatus, SDL_True, "sendStatus := ", yBoolSort);
  } else if (yC.res == yClearCall) {
    goto yl_clear;
  } else if (yC.res == yIgnore) {
    XSYMBOL(148, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yC.res == yStatusAndIgnore) {
    XSYMBOL(149, TASK)
    yOutgenCsEs(VarP, yC.cs, z_Q2971Interface_4A8_noes);
    goto yl_status_return;
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(150, CALL)
  XCALL(yFrame_adjust<yAdjConFrame>(yPrdR_z_Q2971Types_00022BA_adjusterincon, &yC.convar), -1, 150)
  XSYMBOL(151, VALUECALL)
  XCALL(yConvert(yC.convar, &yC.yGen), -1, 151)
  XSYMBOL(152, CALL)
  XCALL(yFrame_checkPC(yC.yGen, &yC.res), -1, 152)
  XSYMBOL(153, DECISION)
  yRes(VarP);
  if (yC.res == yClearCall) goto yl_clear;
  if (yC.res != yOK) yDECISION_ERROR(yC.res, yResSort);
  XSYMBOL(154, DECISION)
  if (xDecision(yC.sendStatus != SDL_False)) {
    XSYMBOL(155, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 155)
    XSYMBOL(156, OUTPUT)
    yStatusToCoord(VarP);
  }
  // CONNECT can arrive in CallPresent, IncomingCallProceeding or CallReceived, where T303, T310
  // and T301 respectively may be running. All three are reset, so no answer timer is left to clear
  // a connected call.
  XSYMBOL(157, RESET)
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022B1_t303);
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022B2_t310);
  yCCResetTimer(VarP, ySigR_z_Q2971Types_00022B3_t301);
  XSYMBOL(158, TASK)
  ySet(&yC.firstERMessage, SDL_False, "firstERMessage := ", yBoolSort);
  ySet(&yC.sendStatus, SDL_False, "sendStatus := ", yBoolSort);
  XSYMBOL(159, OUTPUT)
  yToParty(VarP, ySigR_z_Q2971Types_000207_connectind, yC.convar.endpoint_reference, yC.convar);
  XSYMBOL(160, VALUECALL)
  XCALL(yConvert(yC.convar, &yC.yGen), -1, 160)
  XSYMBOL(161, VALUECALL)
  XCALL(yLocOf(VarP, yC.yGen), -1, 161)
  XSYMBOL(162, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2A_connect_ind, yC.convar);
  // un8 goes with ConnectRequest. The call becomes active only when the partner's CONNECT
  // ACKNOWLEDGE arrives.
  XSYMBOL(163, TASK)
  ySet(&yC.cs, z_Q2971Interface_498_un8, "cs := ", yCSSort);
  XSYMBOL(164, NEXTSTATE)
  XNEXTSTATE(yST(ConnectRequest));

// Shared end of the two CONNECT branches that drop the message with a STATUS. outgen must be
// complete before the jump, because it is converted and sent here as it stands.
yl_status_return:
  XSYMBOL(165, VALUECALL)
  XCALL(yConvert(yG, &yC.yStatus), -1, 165)
  XSYMBOL(166, OUTPUT)
  yStatusToCoord(VarP);
  // The next state is worked out from cs and not taken from VarP->State. A cs without an SDL state
  // gives a negative number and ends in a decision error, so that number is not used as a state.
  XSYMBOL(167, DECISION)
  if (yStateOfCallState(xDecisionOf(yC.cs, yCSSort)) < 0) yDECISION_ERROR(yC.cs, yCSSort);
  XSYMBOL(168, NEXTSTATE)
  XNEXTSTATE(yStateOfCallState(yC.cs));

  // --- The timers of the user's answers ------------------------------------

  XINPUT(yT_T310)
  XSYMBOL(169, TASK)
  yG.call_reference = yC.callcr;
  // T310 and T301 differ in the first cause, no18 here and no19 there, and share no102 as the
  // second. The endpoint reference is not set because yl_clear removes it in either case.
  yG.cause = z_Q2971Interface_483_no18;
  yG.cause2 = z_Q2971Interface_48U_no102;
  // The fields were assigned directly and not by ySet, so the change of outgen is reported once
  // for the whole record.
  xAssigned("outgen := ", &yG, yGenSort);
  goto yl_clear;

  // Taken in CallReceived only: the user was alerted but did not answer in time. The call is
  // cleared with a RELEASE to the user, unlike after the second T303.
  XINPUT(yT_T301)
  XSYMBOL(170, TASK)
  yG.call_reference = yC.callcr;
  yG.cause = z_Q2971Interface_484_no19;
  yG.cause2 = z_Q2971Interface_48U_no102;
  xAssigned("outgen := ", &yG, yGenSort);
  goto yl_clear;

  // --- From the access point ------------------------------------------------

  XINPUT(yT_CONACK)
  XSYMBOL(171, TASK)
  yTake(VarP, &yC.conackvar, "conackvar := ", &ySrtR_z_Q2971Interface_3O_connect_acknowledgemsg);
  // The acknowledgement comes from the partner and not from the user, so it goes on to Coord
  // without the message checks.
  XSYMBOL(172, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_000208_connect_acknowledgereq, yC.conackvar);
  XSYMBOL(173, TASK)
  ySet(&yC.cs, z_Q2971Interface_49A_un10, "cs := ", yCSSort);
  XSYMBOL(174, NEXTSTATE)
  XNEXTSTATE(yST(ActiveState));

  XINPUT(yT_ADD)
  XSYMBOL(175, TASK)
  yTake(VarP, &yC.addvar, "addvar := ", &ySrtR_z_Q2971Interface_41_add_partymsg);
  // The new party control is created from the message's endpoint reference, and only then can the
  // request be handed to it. This transition itself sends nothing to Coord, and the call state
  // stays as it is.
  XSYMBOL(176, VALUECALL)
  XCALL(yConvert(yC.addvar, &yC.yGen), -1, 176)
  XSYMBOL(177, CALL)
  XCALL(yFrame_createIPC(yC.yGen), -1, 177)
  XSYMBOL(178, OUTPUT)
  yToParty(VarP, ySigR_z_Q2971Interface_20_add_party_req, yC.addvar.endpoint_reference, yC.addvar);
  XSYMBOL(179, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- The party answers ----------------------------------------------------

  XINPUT(yT_PALERT)
  XSYMBOL(180, TASK)
  yTake(VarP, &yC.palertvar, "palertvar := ", &ySrtR_z_Q2971Interface_42_party_alertingmsg);
  XSYMBOL(181, VALUECALL)
  XCALL(yConvert(yC.palertvar, &yC.yGen), -1, 181)
  XSYMBOL(182, CALL)
  XCALL(yFrame_checkER(yC.yGen, &yC.res), -1, 182)
  XSYMBOL(183, DECISION)
  yRes(VarP);
  // Here a STATUS is sent at once and not held back by sendStatus. yStatusAndOK and
  // yStatusAndIgnore share the sending and part afterwards: the first goes on to checkPC, the
  // second ends the transition.
  if (yC.res == yOK) {
  } else if (yC.res == yStatusAndOK || yC.res == yStatusAndIgnore) {
    XSYMBOL(184, TASK)
    yOutgenCsEs(VarP, yC.cs, z_Q2971Interface_4A8_noes);
    // The STATUS speaks for the call as a whole, so the reference of the party is taken out.
    ySet(&yG.endpoint_reference, yNoEndpoint, "outgen!endpoint_reference := ", yERSort);
    XSYMBOL(185, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 185)
    XSYMBOL(186, OUTPUT)
    yStatusToCoord(VarP);
    if (yC.res == yStatusAndIgnore) {
      XSYMBOL(187, NEXTSTATE)
      XNEXTSTATE(VarP->State);
    }
  } else if (yC.res == yIgnore) {
    XSYMBOL(188, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yC.res == yClearCall) {
    goto yl_clear;
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(189, VALUECALL)
  XCALL(yConvert(yC.palertvar, &yC.yGen), -1, 189)
  XSYMBOL(190, CALL)
  XCALL(yFrame_checkPC(yC.yGen, &yC.res), -1, 190)
  XSYMBOL(191, DECISION)
  yRes(VarP);
  // A rejected party does not end the call. On yClearParty outgen goes to the user side as DROP
  // PARTY ACKNOWLEDGE, the party control does not get the message, and the call state remains.
  if (yC.res == yOK) {
    XSYMBOL(192, OUTPUT)
    yToParty(VarP, ySigR_z_Q2971Types_00020P_party_alertingind, yC.palertvar.endpoint_reference,
             yC.palertvar);
  } else if (yC.res == yClearParty) {
    XSYMBOL(193, VALUECALL)
    XCALL(yConvert(yG, &yC.yDropAck), -1, 193)
    XSYMBOL(194, OUTPUT)
    yToCoord(VarP, ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq, yC.yDropAck);
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(195, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yT_ADDACK)
  XSYMBOL(196, TASK)
  yTake(VarP, &yC.addackvar, "addackvar := ", &ySrtR_z_Q2971Interface_43_add_party_acknowledgemsg);
  XSYMBOL(197, VALUECALL)
  XCALL(yConvert(yC.addackvar, &yC.yGen), -1, 197)
  XSYMBOL(198, CALL)
  XCALL(yFrame_checkER(yC.yGen, &yC.res), -1, 198)
  XSYMBOL(199, DECISION)
  yRes(VarP);
  // The set of answers is smaller than for PARTY ALERTING: yStatusAndOK has no branch here and
  // would be a decision error.
  if (yC.res == yOK) {
  } else if (yC.res == yStatusAndIgnore) {
    XSYMBOL(200, TASK)
    yOutgenCsEs(VarP, yC.cs, z_Q2971Interface_4A8_noes);
    ySet(&yG.endpoint_reference, yNoEndpoint, "outgen!endpoint_reference := ", yERSort);
    XSYMBOL(201, VALUECALL)
    XCALL(yConvert(yG, &yC.yStatus), -1, 201)
    XSYMBOL(202, OUTPUT)
    yStatusToCoord(VarP);
    XSYMBOL(203, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yC.res == yIgnore) {
    XSYMBOL(204, NEXTSTATE)
    XNEXTSTATE(VarP->State);
  } else if (yC.res == yClearCall) {
    goto yl_clear;
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(205, VALUECALL)
  XCALL(yConvert(yC.addackvar, &yC.yGen), -1, 205)
  XSYMBOL(206, CALL)
  XCALL(yFrame_checkPC(yC.yGen, &yC.res), -1, 206)
  XSYMBOL(207, DECISION)
  yRes(VarP);
  // As for PARTY ALERTING, the answer either reaches the party control or leads to a DROP PARTY
  // ACKNOWLEDGE; the call goes on in both cases.
  if (yC.res == yOK) {
    XSYMBOL(208, OUTPUT)
    yToParty(VarP, ySigR_z_Q2971Types_00020U_add_party_acknowledgeind,
             yC.addackvar.endpoint_reference, yC.addackvar);
  } else if (yC.res == yClearParty) {
    XSYMBOL(209, VALUECALL)
    XCALL(yConvert(yG, &yC.yDropAck), -1, 209)
    XSYMBOL(210, OUTPUT)
    yToCoord(VarP, ySigR_z_Q2971Types_00020Z_drop_party_acknowledgereq, yC.yDropAck);
  } else {
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(211, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(yT_ADDREJ)
  XSYMBOL(212, TASK)
  yTake(VarP, &yC.addrejvar, "addrejvar := ", &ySrtR_z_Q2971Interface_44_add_party_rejectmsg);
  XSYMBOL(213, VALUECALL)
  XCALL(yConvert(yC.addrejvar, &yC.yGen), -1, 213)
  XSYMBOL(214, CALL)
  XCALL(yFrame_checkER(yC.yGen, &yC.res), -1, 214)
  XSYMBOL(215, DECISION)
  yRes(VarP);
  // For a rejection the endpoint reference is either accepted or clears the call; other answers of
  // checkER are decision errors.
  if (yC.res == yClearCall) goto yl_clear;
  if (yC.res != yOK) yDECISION_ERROR(yC.res, yResSort);
  XSYMBOL(216, VALUECALL)
  XCALL(yConvert(yC.addrejvar, &yC.yGen), -1, 216)
  XSYMBOL(217, CALL)
  XCALL(yFrame_checkPC(yC.yGen, &yC.res), -1, 217)
  XSYMBOL(218, DECISION)
  yRes(VarP);
  // yIgnore drops the rejection silently. A yClearParty is not expected here, since the message
  // itself already refuses the party.
  if (yC.res == yOK) {
    XSYMBOL(219, OUTPUT)
    yToParty(VarP, ySigR_z_Q2971Types_00020W_add_party_rejectind, yC.addrejvar.endpoint_reference,
             yC.addrejvar);
  } else if (yC.res != yIgnore) {
    yDECISION_ERROR(yC.res, yResSort);
  }
  XSYMBOL(220, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  // --- The clearing by the network ------------------------------------------

yl_clear:
  // Reached from checks that answer yClearCall and from the expiry of T310 and T301. In the timer
  // cases the call reference and causes were put into outgen just before the jump. Whatever outgen
  // held as endpoint reference is removed, because the whole call is cleared.
  XSYMBOL(221, TASK)
  ySet(&yG.endpoint_reference, yNoEndpoint, "outgen!endpoint_reference := ", yERSort);
  // relvar is made once from outgen and then used for the partner, for the parties in generic form
  // and for Coord, so all of them get the same causes.
  XSYMBOL(222, VALUECALL)
  XCALL(yConvert(yG, &yC.relvar), -1, 222)
  XSYMBOL(223, VALUECALL)
  XCALL(yLocOf(VarP, yG), -1, 223)
  XSYMBOL(224, OUTPUT)
  yToPartner(VarP, ySigR_z_Q2971Interface_2C_release_ind, yC.relvar);
  XSYMBOL(225, VALUECALL)
  XCALL(yConvert(yC.relvar, &yC.yGen), -1, 225)
  XSYMBOL(226, CALL)
  XCALL(yFrame_sendPartiesReleaseReq(yC.yGen), -1, 226)
  XSYMBOL(227, TASK)
  ySet(&yC.firstTimeRelease, SDL_True, "firstTimeRelease := ", yBoolSort);
  // The RELEASE is kept together with the flag before T308 is set. The table has no row for T308,
  // so its expiry is handled by the parent type.
  ySet(&yC.firstTimeRel, yC.relvar, "firstTimeRel := ", &ySrtR_z_Q2971Interface_3P_releasemsg);
  // The answer timers are stopped before T308 starts, so T303 and T310 cannot expire while the
  // release is under way.
  XSYMBOL(228, CALL)
  XCALL(yFrame_resetTimers(VarP), -1, 228)
  XSYMBOL(229, SET)
  yCCSetTimer(VarP, ySigR_z_Q2971Types_00022K1_t308, yCCT308Seconds);
  XSYMBOL(230, OUTPUT)
  yToCoord(VarP, ySigR_z_Q2971Types_00020A_releasereq, yC.relvar);
  // The process stays alive in ReleaseIndication, whose column in the table is all zeros: from
  // here on the parent type handles the inputs.
  XSYMBOL(231, TASK)
  ySet(&yC.cs, z_Q2971Interface_49C_un12, "cs := ", yCSSort);
  XSYMBOL(232, NEXTSTATE)
  XNEXTSTATE(yST(ReleaseIndication));
  YPAD_END
}

// ---------------------------------------------------------------------------
// The subtree.

namespace {
// Collects the nodes in a set order: the process type and its start-up signal, the procedures, the
// states, then the timers. A new procedure, state or timer of this type has to be added here as
// well as declared above.
std::vector<xIdNode> yNodes() {
  std::vector<xIdNode> L = {&yPrsR_z_Q2971Types_00022B_incomingcallcontrol_pt.Id,
                            &ySigR_z_Q2971Types_00022B_incomingcallcontrol_pt.Id};
  for (xPrdIdStruct *P :
       {&yPrdR_z_Q2971Types_00022B0_gen2loc, &yPrdR_z_Q2971Types_00022B4_destroyself,
        &yPrdR_z_Q2971Types_00022B5_resettimers, &yPrdR_z_Q2971Types_00022B6_createipc,
        &yPrdR_z_Q2971Types_00022B7_adjusterinsetup, &yPrdR_z_Q2971Types_00022B8_adjusterinproc,
        &yPrdR_z_Q2971Types_00022B9_adjusterinalert, &yPrdR_z_Q2971Types_00022BA_adjusterincon})
    L.push_back(&P->Id);
  // The asterisk state is listed too, although it has no column in the table, so there are
  // thirteen entries here against twelve columns.
  for (xStateIdStruct *S :
       {&yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallDelivered,
        &yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallReceived,
        &yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_ConnectRequest,
        &yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_ActiveState,
        &yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_OutgoingCallProceeding,
        &yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_IncomingCallProceeding,
        &yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallInitiated,
        &yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallPresent,
        &yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_ReleaseIndication,
        &yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_ReleaseRequest,
        &yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_Asterisk,
        &yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_NullState,
        &yStaR_z_Q2971Types_00022B_incomingcallcontrol_pt_CallDeliverd})
    L.push_back(&S->Id);
  L.push_back(&ySigR_z_Q2971Types_00022B1_t303.Id);
  L.push_back(&ySigR_z_Q2971Types_00022B2_t310.Id);
  L.push_back(&ySigR_z_Q2971Types_00022B3_t301.Id);
  return L;
}
} // namespace

const xNodeList yTree_z_Q2971Types_00022B_incomingcallcontrol_pt = [] {
  // The vector is static because the node list receives just a pointer and a length; a plain local
  // would be destroyed when the lambda returns and leave that pointer dangling.
  static const std::vector<xIdNode> Nodes = yNodes();
  return xNodeList{Nodes.data(), Nodes.size()};
}();
