// Process type OutgoingPartyControl_PT: its states (PartyControl_PT's,
// refined), its activity function and its whatLoc. The restart addresses
// 1 to 16 are the transition numbers of its state table, the replies of
// the remote calls of transitions 2, 4 and 9 (3, 5, 10) and the tails that
// transitions 11 and 13 (12) and 14 and 16 (15) share.
#include "q2931/packages/outgoingpartycontrol.h"

#include <vector>

#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/whatusage.h"

// Runs one party of an outgoing multipoint call on top of a general party process, whose state
// tables it refines with numbered transitions of its own. A transition typically copies the
// incoming message into the inherited variables, forwards or announces it, brings ES into line and
// then changes state. Remote calls suspend a transition, so values needed afterwards live in those
// variables, not in locals. The redefined whatLoc supplies the location, which has to be filled in
// before an indication goes out. The rest describes the type, its checker and its states to the
// runtime.
#define yQ2931SS yBloR_z_Q2931ssTypes_004_q2931ss_bt
#define yOPCR yPrsR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt
#define yPCR yPrsR_z_Q2931ssTypes_0042T_partycontrol_pt
// The argument is pasted onto the signal's full name, so ySIG(00402_setupind) becomes
// ySigR_z_Q2931ssTypes_00402_setupind.
#define ySIG(X) ySigR_z_Q2931ssTypes_##X
#define yAPP(X) ySigR_z_AppQ2931ssInterface_##X

namespace {
// These numbers belong to this type's activity function alone. PartyControl_PT numbers its
// transitions from 1 as well: 2 is yE_add_party here and yE_drop_party there, so a number must
// never be carried from one state table into the other.
enum : int32_t {
  yE_setup = 1,
  yE_add_party = 2,
  yR_add_party_link = 3,
  yE_add_party_apr = 4,
  yR_add_party_apr_link = 5,
  yE_alerting_req = 6,
  yE_party_alerting_req = 7,
  yE_release_complete_req = 8,
  yE_add_party_reject_req = 9,
  yR_reject_active = 10,
  yE_connect_req = 11,
  yT_active_apr = 12,
  yE_add_party_ack_req = 13,
  yE_connect_req_pad = 14,
  yT_active_pad = 15,
  yE_add_party_ack_req_pad = 16
};
} // namespace

// An input listed here takes precedence over the base state's entry: ADD_PARTYEXTind in NullState
// leads to transition 2, where PartyControl_PT sends it to its transition 13 for unexpected
// messages. Inherited transitions still name the base's state constants, so the states of both
// types have to stay in the same order.
YSTATE_REFINES(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               addPartyInitiated, AddPartyInitiated)
YSTATE_REFINES(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               partyAlertingReceived, PartyAlertingReceived)
YSTATE_REFINES(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               PartyAlertingDelivered, PartyAlertingDelivered,
               xInput(yAPP(0R_connect_req), yE_connect_req_pad),
               xInput(yAPP(11_add_party_acknowledge_req), yE_add_party_ack_req_pad))
YSTATE_REFINES(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               activeState, ActiveState)
YSTATE_REFINES(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               AddPartyReceived, AddPartyReceived,
               xInput(ySIG(00415_add_partyextind), yE_add_party_apr),
               xInput(yAPP(0Q_alerting_req), yE_alerting_req),
               xInput(yAPP(12_party_alerting_req), yE_party_alerting_req),
               xInput(yAPP(0U_release_complete_req), yE_release_complete_req),
               xInput(yAPP(10_add_party_reject_req), yE_add_party_reject_req),
               xInput(yAPP(0R_connect_req), yE_connect_req),
               xInput(yAPP(11_add_party_acknowledge_req), yE_add_party_ack_req))
YSTATE_REFINES(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               dropPartyInitiated, DropPartyInitiated)
YSTATE_REFINES(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               dropPartyReceived, DropPartyReceived)
YSTATE_REFINES(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, z_Q2931ssTypes_0042T_partycontrol_pt,
               NullState, NullState, xInput(ySIG(00402_setupind), yE_setup),
               xInput(ySIG(00415_add_partyextind), yE_add_party))
YSTATE_ASTERISK_REFINES(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt,
                        z_Q2931ssTypes_0042T_partycontrol_pt)

namespace {
using yLocFrame = yVDef_z_Q2931ssTypes_0042T0F_whatloc;
YPRD_FUNCTION(yPRD_whatLoc);
} // namespace

// The list ends with a null pointer. Through it a call that names PartyControl_PT's whatLoc finds
// the redefinition when the calling process is of this type.
static xPrdIdNode yVirtuals_OutgoingParty[] = {&yPrdR_z_Q2931ssTypes_0042U3_whatloc, nullptr};
YPROCESS(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt, "OutgoingPartyControl_PT", yQ2931SS,
         yOutgoingParty, yPAD_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt,
         yTypeStates_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt,
         {.Super = &yPCR, .Virtuals = yVirtuals_OutgoingParty, .IsType = true})
YSTARTUP(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_startup, "-", yQ2931SS,
         yPDef_z_Q2931ssTypes_PartyStartUp)
YPROCEDURE(z_Q2931ssTypes_0042U3_whatloc, "whatLoc", yOPCR, yLocFrame, yPRD_whatLoc,
           {.Super = &yPrdR_z_Q2931ssTypes_0042T0F_whatloc})

namespace {
constexpr z_IntQ2931ss_9_checkresulttype yOk = z_IntQ2931ss_90_ok,
                                         yStatusAndOk = z_IntQ2931ss_97_statusandok;
// The call reference gets a variable of its own because msg is overwritten by the next request or
// indication, while a RELEASE built much later still needs the reference of the first message.
void yTakeCallReference(yPartyControl *V) {
  V->callcr = V->Super.msg.callReference;
  xAssigned("callcr := ", &V->callcr, &ySrtR_z_AppQ2931ss_01_callreference);
}
} // namespace

#define yV (&yVarP->Super)
#define yH yVarP->Super.Super
#define yRES_ xDecisionOf(yVarP->Super.preres.res, &ySrtR_z_IntQ2931ss_9_checkresulttype)
// Reads the signal being handled at that moment, so it yields the link state only directly after
// the wait for the whatlinkstate reply.
#define yREPLY_LINK xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0T_whatlinkstate>(VarP)->Param1

// The function is entered anew for each input and again for each awaited reply, and goes on at the
// transition number. A local variable would therefore not outlast a remote call; yV and yH reach
// the process's variables instead.
YPAD_FUNCTION(yPAD_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt) {
  YPAD_BEGIN(yOutgoingParty)
  XSTART_SUPER(yPCR);

  // 1. SETUPind: the call's first party.
  XINPUT(yE_setup)
  XSYMBOL(17, TASK)
  yTakeIndication(VarP);
  XSYMBOL(18, TASK)
  yTakeCallReference(yV);
  // ES is set together with the state that follows, here AddPartyReceived for both. Inherited
  // transitions later derive the state from ES, so a change to one without the other would move
  // the party to a different state after an ignored message.
  XSYMBOL(19, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G3_addpartyreceived);
  XSYMBOL(20, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_AddPartyReceived);

  // 2. ADD_PARTYEXTind in NullState: an added party, announced to the
  // access point when the call control's check accepted it.
  XINPUT(yE_add_party)
  XSYMBOL(21, TASK)
  yPartyTakeExtIndication(VarP);
  XSYMBOL(22, TASK)
  yTakeCallReference(yV);
  // The verdict was reached by the call control and came with the indication. ok goes straight to
  // the announcement, statusAndOk sends a STATUS first and then runs into the same announcement,
  // and any other verdict leaves the party in NullState without telling the access point.
  XSYMBOL(23, DECISION)
  yV->yGo = yRES_;
  if (yV->yGo == yStatusAndOk) {
    XSYMBOL(24, CALL)
    XCALL(yCall_createStatus(yH.msg.callReference, z_AppQ2931ss_0Y0_nullstate, yV->preres.cv1,
                             &yH.outmsgStatus),
          -1, 24)
    XSYMBOL(25, RPC)
    yPartyCallLinkState(VarP);
    // The transition stops here and resumes at number 3 with the reply as the current signal. The
    // STATUS was built with the null state as call state, and the value from the reply now
    // replaces it.
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yR_add_party_link)
    XSYMBOL(26, TASK)
    yStatusCallState(yV, yREPLY_LINK);
    // The endpoint state is given explicitly because ES is not yet updated: it becomes
    // AddPartyReceived only after the announcement below.
    XSYMBOL(27, TASK)
    yStatusParty(yV, z_AppQ2931ss_1G3_addpartyreceived);
    XSYMBOL(28, OUTPUT)
    yPartyOutputMsg(VarP, ySIG(0040F_statusreq), yV->coord, yH.outmsgStatus);
  } else if (yV->yGo != yOk) {
    XSYMBOL(29, NEXTSTATE)
    XNEXTSTATE(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_NullState);
  }
  // whatLoc has to run before the output, since yPartyOutputInd takes the location from the
  // variable loc and not from a parameter.
  XSYMBOL(30, CALL)
  XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 30)
  XSYMBOL(31, OUTPUT)
  yPartyOutputInd(VarP, yAPP(1M_add_party_ind), yH.msg);
  XSYMBOL(32, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G3_addpartyreceived);
  XSYMBOL(33, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_AddPartyReceived);

  // 4. ADD_PARTYEXTind in AddPartyReceived: the same ADD PARTY again.
  XINPUT(yE_add_party_apr)
  XSYMBOL(34, TASK)
  yPartyTakeExtIndication(VarP);
  // The party was announced when it was first added, so a repetition produces no second
  // add_party_ind. Only statusAndOk has an effect, namely a STATUS; with any other verdict the
  // message is just stored.
  XSYMBOL(35, DECISION)
  if (xDecision(yRES_ == yStatusAndOk)) {
    XSYMBOL(36, CALL)
    XCALL(yCall_createStatus(yH.msg.callReference, z_AppQ2931ss_0Y0_nullstate, yV->preres.cv1,
                             &yH.outmsgStatus),
          -1, 36)
    XSYMBOL(37, RPC)
    yPartyCallLinkState(VarP);
    XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0T_whatlinkstate, yR_add_party_apr_link)
    XSYMBOL(38, TASK)
    yStatusCallState(yV, yREPLY_LINK);
    XSYMBOL(39, TASK)
    yStatusParty(yV, z_AppQ2931ss_1G3_addpartyreceived);
    XSYMBOL(40, OUTPUT)
    yPartyOutputMsg(VarP, ySIG(0040F_statusreq), yV->coord, yH.outmsgStatus);
  }
  // ES needs no assignment, because it already holds the value that belongs to this state.
  XSYMBOL(41, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_AddPartyReceived);

  // 6. alerting_req: nothing to the user.
  XINPUT(yE_alerting_req)
  XSYMBOL(42, TASK)
  yPartyTakeRequest(VarP);
  XSYMBOL(43, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G2_partyalertingdelivered);
  XSYMBOL(44, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_PartyAlertingDelivered);

  // 7. party_alerting_req: PARTY ALERTING to the user.
  XINPUT(yE_party_alerting_req)
  XSYMBOL(45, TASK)
  yPartyTakeRequest(VarP);
  XSYMBOL(46, OUTPUT)
  yPartyOutputMsg(VarP, ySIG(0040T_party_alertingreq), yV->coord, yH.msg);
  XSYMBOL(47, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G2_partyalertingdelivered);
  XSYMBOL(48, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_PartyAlertingDelivered);

  // 8. release_complete_req.
  XINPUT(yE_release_complete_req)
  XSYMBOL(49, TASK)
  yPartyTakeRequest(VarP);
  // destroySelf returns only after the call control has confirmed the removal, so the process does
  // not stop while it is still being taken out of the call.
  XSYMBOL(50, CALL)
  XCALL(yPartyFrame_destroySelf(), -1, 50)
  XSYMBOL(51, STOP)
  XSTOP;

  // 9. add_party_reject_req: ADD PARTY REJECT to the user; the call is
  // cleared when no other party remains.
  XINPUT(yE_add_party_reject_req)
  XSYMBOL(52, TASK)
  yPartyTakeRequest(VarP);
  // Sent before the question about other parties, so the user gets the rejection whichever way the
  // answer goes.
  XSYMBOL(53, OUTPUT)
  yPartyOutputMsg(VarP, ySIG(0040Y_add_party_rejectreq), yV->coord, yH.msg);
  XSYMBOL(54, RPC)
  yPartyCallOtherParty(VarP);
  XRPC_WAIT(&ySigR_pREPLY_z_Q2931ssTypes_0U_otherpartyactive, yR_reject_active)
  yV->partyActive = xSignalParams<yPDef_pREPLY_z_Q2931ssTypes_0U_otherpartyactive>(VarP)->Param1;
  // With another party active only this one leaves and the call goes on. Otherwise the steps below
  // release the whole call.
  XSYMBOL(55, DECISION)
  if (xDecision(yV->partyActive)) {
    XSYMBOL(56, CALL)
    XCALL(yPartyFrame_destroySelf(), -1, 56)
    XSYMBOL(57, STOP)
    XSTOP;
  }
  // The RELEASE is built first because the RELEASE COMPLETE takes its cause from it: 31 goes into
  // outmsgClear and from there into outmsgDropAck.
  XSYMBOL(58, CALL)
  XCALL(yCall_createRelease(yV->callcr, 31, &yH.outmsgClear), -1, 58)
  XSYMBOL(59, CALL)
  XCALL(yPartyFrame_destroySelf(), -1, 59)
  XSYMBOL(60, CALL)
  XCALL(
      yCall_createReleaseComplete(yV->callcr, yFirstCauseValue(yH.outmsgClear), &yH.outmsgDropAck),
      -1, 60)
  XSYMBOL(61, CALL)
  XCALL(yPartyFrame_whatLoc(VarP, &yV->loc), -1, 61)
  XSYMBOL(62, OUTPUT)
  yPartyOutputInd(VarP, yAPP(1H_release_complete_ind), yH.outmsgDropAck);
  // Runs after the RELEASE COMPLETE has been sent, so the two messages can differ: with a recorded
  // second cause of 97, the access point has received 31 and the call control gets 97.
  XSYMBOL(63, DECISION)
  if (xDecision(yH.secondCauseSet)) {
    XSYMBOL(64, TASK)
    ySetFirstCause("outmsgClear... := ", yH.outmsgClear, yH.secondCause);
  }
  XSYMBOL(65, OUTPUT)
  yPartyOutputMsg(VarP, yAPP(0T_release_req), yV->cc, yH.outmsgClear);
  XSYMBOL(66, STOP)
  XSTOP;

  // 11. connect_req in AddPartyReceived, and the tail 13 shares.
  XINPUT(yE_connect_req)
  XSYMBOL(67, TASK)
  yPartyTakeRequest(VarP);
// Both a goto target, used by transition 13, and restart address 12, so the label and its number
// have to stay together.
yl_active_apr:
  XLABEL(yT_active_apr, TASK)
  XSYMBOL(68, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G5_activepartystate);
  XSYMBOL(69, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_activeState);

  // 13. add_party_acknowledge_req in AddPartyReceived.
  XINPUT(yE_add_party_ack_req)
  XSYMBOL(70, TASK)
  yPartyTakeRequest(VarP);
  XSYMBOL(71, OUTPUT)
  yPartyOutputMsg(VarP, ySIG(0040W_add_party_acknowledgereq), yV->coord, yH.msg);
  // The acknowledgement has been passed on, and what remains is the same as for connect_req: ES
  // and the state become active.
  XJOIN(72, yl_active_apr)

  // 14. connect_req in PartyAlertingDelivered, and the tail 16 shares.
  XINPUT(yE_connect_req_pad)
  XSYMBOL(73, TASK)
  yPartyTakeRequest(VarP);
yl_active_pad:
  XLABEL(yT_active_pad, TASK)
  XSYMBOL(74, TASK)
  yPartyAssignES(VarP, z_AppQ2931ss_1G5_activepartystate);
  XSYMBOL(75, NEXTSTATE)
  XNEXTSTATE(z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_activeState);

  // 16. add_party_acknowledge_req in PartyAlertingDelivered.
  XINPUT(yE_add_party_ack_req_pad)
  XSYMBOL(76, TASK)
  yPartyTakeRequest(VarP);
  XSYMBOL(77, OUTPUT)
  yPartyOutputMsg(VarP, ySIG(0040W_add_party_acknowledgereq), yV->coord, yH.msg);
  XJOIN(78, yl_active_pad)
  YPAD_END
}
#undef yV
#undef yH

namespace {
// Redefines the procedure of PartyControl_PT, which reports no location. The result is written
// through the caller's pointer, normally the process variable loc, and the trunk number comes from
// the configuration the party was started with.
YPRD_FUNCTION(yPRD_whatLoc) {
  YPRD_BEGIN(yLocFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->loc->locside = z_AppQ2931ss_1X4_networkprotocoloutgoing;
  xAssigned("loc... := ", yPrdVarP->loc, &ySrtR_z_AppQ2931ss_1W_location);
  XSYMBOL(2, TASK)
  yPrdVarP->loc->trunkNumber = xVarsOf<yPartyControl>(VarP)->config.trunkNumber;
  xAssigned("loc... := ", yPrdVarP->loc, &ySrtR_z_AppQ2931ss_1W_location);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

} // namespace

// ---------------------------------------------------------------------------
// checkAddParty (no transition calls it: the outgoing call control checks
// ADD PARTY itself and forwards its verdict). The called party number is
// mandatory; the transit network selection is allowed on the network side
// and unexpected on the user side, as whatUsage of the block tells (asked
// on every run, right before the element).

namespace {
// 0 whatUsage; 1 usage?; the allowed list at 2 (2 present?; 3 i := 1; 4
// i <= length?; 5 UnexpectedPara(EDs[i], true); 6 res1 := ; 7 merge; 8
// res := ; 9 res1 = ok?; 10 keep; 11 i := i + 1; 12 join 4; 13 join); the
// unexpected list at 14 (14 present?; 15 i := 1; 16 i <= length?; 17
// UnexpectedPara(EDs[i], false); 18 merge; 19 res := ; 20 i := i + 1; 21
// join 16; 22 join).
constexpr std::array<int16_t, z_IntQ2931ss_B3_usersimusage + 1> yBySide = {2, 14, 2, 14};
// Targets are positions in this table, so inserting a step means renumbering them and yBySide. In
// the allowed list with two good entries, i runs 1, 2, 3 and step 4 leaves for 13 at 3 <= 2; a
// first entry that is not ok leaves at step 9, before Keep, and the second is not looked at. The
// unexpected list goes through its whole length and never reaches a Keep.
constexpr xCheckStep yTransitNetworkByUsage[] = {
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) {
            return yFrame_z_Q2931ssTypes_00400_whatusage(C.VarP, &C.F.yValue);
          }),
    xDecide([](xCheckContext &C) {
      return C.Answer(C.F.yValue, &ySrtR_z_IntQ2931ss_B_usagetype, yBySide);
    }),
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 3, xRowEnd); }),
    xTask([](xCheckContext &C) { C.SetI(1); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.i <= C.Length(), 5, 13); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.EDs(), true); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == z_IntQ2931ss_90_ok, 10, 13); }),
    xTask([](xCheckContext &C) { C.Keep(); }),
    xTask([](xCheckContext &C) { C.SetI(C.F.i + 1); }),
    xJoin(4),
    xJoin(xRowEnd),
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 15, xRowEnd); }),
    xTask([](xCheckContext &C) { C.SetI(1); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.i <= C.Length(), 17, 22); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.EDs(), false); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.yR); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xTask([](xCheckContext &C) { C.SetI(C.F.i + 1); }),
    xJoin(16),
    xJoin(xRowEnd)};

// One row per element of the message. The endpoint reference has no rule of its own and uses the
// step shared with PartyControl_PT's checkers, which keeps it without a test.
const xCheckRow yRows_checkAddParty[] = {
    YCHECK(Allowed, aTMAdaptionLayerParameters),
    YCHECK(NotAllowed, aTMTrafficDescriptor),
    YCHECK(NotAllowed, broadbandBearerCapability),
    YCHECK(Allowed, broadbandHighLayerInformation),
    YCHECK(Allowed, broadbandLowLayerInformations),
    YCHECK(Allowed, broadbandSendingComplete),
    YCHECK(NotAllowed, callState),
    YCHECK(Allowed, callingPartyNumber),
    YCHECK(Allowed, callingPartySubaddress),
    YCHECK(Mandatory, calledPartyNumber),
    YCHECK(Allowed, calledPartySubaddress),
    YCHECK(NotAllowed, causes),
    YCHECK(NotAllowed, connectionIdentifier),
    YCHECK(NotAllowed, endpointState),
    YCHECK(Allowed, endToEndTransitDelay),
    YCHECK(Allowed, notificationIndicator),
    YCHECK(NotAllowed, oAMTrafficDescriptor),
    YCHECK(NotAllowed, qualityOfServiceParameter),
    YCHECK(NotAllowed, restartIndicator),
    YCHECK_BLOCK(transitNetworkSelections, yTransitNetworkByUsage),
    YCHECK(Allowed, facilities),
    YCHECK(NotAllowed, plainParameters),
    YCHECK_BLOCK(endpointReference, yPartyCarryER)};
} // namespace

YCHECKER(z_Q2931ssTypes_0042U4_checkaddparty, "checkAddParty", yOPCR, xMsgHandlerFamily,
         xCheckFrame, yRows_checkAddParty)
YCHECK_LOCALS(z_Q2931ssTypes_0042U4_checkaddparty, xCheckFrame, )

namespace {
// Built once, on the first call, and returned by reference afterwards. It must not grow later,
// because the exported list holds the address of its elements.
std::vector<xIdNode> &yTree() {
  static std::vector<xIdNode> L = [] {
    std::vector<xIdNode> R = {&yOPCR.Id,
                              &ySigR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_startup.Id,
                              &yPrdR_z_Q2931ssTypes_0042U3_whatloc.Id}; // its super's parameter
    // The checker's node list is read while the tree is being built, so it has to be initialised
    // before the exported list at the end.
    for (size_t I = 0; I < yTree_z_Q2931ssTypes_0042U4_checkaddparty.Count; ++I)
      R.push_back(yTree_z_Q2931ssTypes_0042U4_checkaddparty.Nodes[I]);
    // The asterisk state is part of the tree although the process type's own state list leaves it
    // out.
    for (xStateIdNode S :
         {&yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_addPartyInitiated,
          &yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_partyAlertingReceived,
          &yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_PartyAlertingDelivered,
          &yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_activeState,
          &yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_AddPartyReceived,
          &yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_dropPartyInitiated,
          &yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_dropPartyReceived,
          &yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_NullState,
          &yStaR_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt_Asterisk})
      R.push_back(&S->Id);
    return R;
  }();
  return L;
}
} // namespace

// Pointer and length are taken once at start-up; the vector behind them is static and lives until
// the program ends.
const xNodeList yTree_z_Q2931ssTypes_0042U_outgoingpartycontrol_pt = {yTree().data(),
                                                                      yTree().size()};
