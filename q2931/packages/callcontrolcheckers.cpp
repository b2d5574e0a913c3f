// The checkers of CallControl_PT on the check engine: DROP PARTY and DROP
// PARTY ACKNOWLEDGE (the endpoint reference mandatory and looked up in
// partyDict, preres for the party control), the check of an unknown or
// unexpected message (every element unrecognised, the answer chosen by the
// endpoint reference and the message action indicator) and the ADD PARTY
// check (the endpoint reference last, asking an existing party its state).
#include "q2931/packages/callcontrol.h"
#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/whatusage.h"

#define yCC yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt

namespace {
using yCR = z_IntQ2931ss_9_checkresulttype;
// Short names for the results the steps below compare or set. They also index the nine-entry
// answer tables, so their numeric values must stay below 9.
constexpr yCR yOk = z_IntQ2931ss_90_ok;
constexpr yCR yClearCall = z_IntQ2931ss_91_clearcall;
constexpr yCR yStatusAndIgnore = z_IntQ2931ss_92_statusandignore;
constexpr yCR ySplit = z_IntQ2931ss_93_causesplitandok;
constexpr yCR yIgnore = z_IntQ2931ss_94_ignore;
constexpr yCR yDropAck = z_IntQ2931ss_95_dropack;
constexpr yCR yStatusAndOk = z_IntQ2931ss_97_statusandok;
// The sort descriptor handed to each decision on a CheckResultType together with its value.
xSortIdNode const yResSort = &ySrtR_z_IntQ2931ss_9_checkresulttype;

// True when partyDict has no party for the reference. It reads msg->ies, not the element's error
// record, so the blocks run Keep() before asking; asking earlier would look up whatever reference
// msg held before the check.
bool yNoParty(const xCheckContext &C) {
  const SDL_PId P = yCCPartyOf(C.VarP, C.V.msg->ies.endpointReference);
  return xEq_SDL_PId_NULL(&P) != SDL_False;
}
const z_AppQ2931ss_01_callreference &yCr(const xCheckContext &C) { return C.V.msg->callReference; }
// Only prepares the value call and returns its node; the message lands in outmsgDropAck when the
// engine runs that call. That is why the callers use it as a step of kind xsk_VALUECALL and follow
// it with a separate assignment step.
xPrdNode yDropAckOf(xCheckContext &C) {
  return yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge, yCr(C), 89,
                             C.V.msg->ies.endpointReference, C.V.outmsgDropAck);
}
// Builds STATUS into outmsgStatus with a fixed nullstate, so callers vary just the cause: 96 for a
// missing endpoint reference, 97 or 101 for the message as a whole. An earlier STATUS in
// outmsgStatus is overwritten.
xPrdNode yStatusOf(xCheckContext &C, z_AppQ2931ss_2J_causevalue Cv) {
  return yCall_createStatus(yCr(C), z_AppQ2931ss_0Y0_nullstate, Cv, C.V.outmsgStatus);
}
// Takes the whole preres struct, whichever field was changed, so it has to be called after the
// fields are written.
void yPreresAssigned(const xCheckContext &C) {
  xAssigned("preres := ", C.F.preres, &ySrtR_z_IntQ2931ss_A_checkresulttypestatus);
}
// Sends the remote call to the party process found for the reference. Both users first make sure
// with yNoParty that a party exists, since a null PId would leave nobody to answer. The value
// comes back through yTakeAnswer in the step right after.
xSignalNode yAskParty(xCheckContext &C) {
  return reinterpret_cast<xSignalNode>(C.RemoteCall<yPDef_pCALL_z_Q2931ssTypes_0V_whatpartystate>(
      yCCPartyOf(C.VarP, C.V.msg->ies.endpointReference),
      ySigR_pCALL_z_Q2931ssTypes_0V_whatpartystate));
}
// Copies the party's state out of the reply into yValue for the decision that follows. In the ADD
// PARTY check the same field held the usage type earlier, in the transit network row, so neither
// value may be relied on beyond its own decision.
void yTakeAnswer(xCheckContext &C) {
  C.F.yValue = C.Reply<yPDef_pREPLY_z_Q2931ssTypes_0V_whatpartystate>()->Param1;
}

// A table of answers by CheckResultType: Hit for the results listed, Miss
// for the others.
template <class... R>
constexpr std::array<int16_t, 9> yOn(int16_t Hit, int16_t Miss, R... Results) {
  // Every slot is filled with Miss first and the listed results are overwritten afterwards; the
  // other order would wipe out the hits. With no results listed, as in yOn(23, 23), the table is
  // simply 23 in all nine slots and Hit goes unused, hence the cast to void.
  std::array<int16_t, 9> T{};
  (void)Hit;
  for (int16_t &E : T) E = Miss;
  ((T[static_cast<size_t>(Results)] = Hit), ...);
  return T;
}

// ---------------------------------------------------------------------------
// DROP PARTY and DROP PARTY ACKNOWLEDGE.

// The endpoint reference: content through mandatoryParaER, then partyDict;
// DROP PARTY answers a reference without party with DROP PARTY
// ACKNOWLEDGE 89, DROP PARTY ACKNOWLEDGE ignores it; a missing one clears
// the call with RELEASE 96. The missing and the faulty one replace the
// result merged so far. As in every row, the paths of the received
// element meet at one join; a message built by a value call is assigned
// in a task of its own.
constexpr xCheckStep yDropPartyER[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 14); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.MandatoryER(C.ED()); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 4, 11); }),
    xTask([](xCheckContext &C) { C.SetNoER(false); }), xTask([](xCheckContext &C) { C.Keep(); }),
    xDecide([](xCheckContext &C) { return C.If(yNoParty(C), 7, 13); }),
    xCall(xsk_VALUECALL, yDropAckOf),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgDropAck := ", C.V.outmsgDropAck); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yDropAck); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, 13),
    xTask([](xCheckContext &C) { C.SetNoER(true); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.res1); }), xJoin(xRowEnd),
    // 14: no endpoint reference
    xTask([](xCheckContext &C) { C.SetNoER(true); }),
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) { return yCall_createRelease(yCr(C), 96, C.V.outmsgClear); }),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgClear := ", C.V.outmsgClear); }),
    xTask([](xCheckContext &C) { C.SetRes(yClearCall); }, xRowEnd)};

// Runs like the DROP PARTY block but builds no message for an unknown party, so it is two steps
// shorter and its targets differ. A correct reference without a party goes 0, 1, 2, 3, 4, 5, 6, 7,
// 8, 11: the reference is kept, ignore is merged into the result and the row ends. A faulty one
// goes from 3 to 9, where NoER is set and res1 replaces the result.
constexpr xCheckStep yDropPartyAckER[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 12); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.MandatoryER(C.ED()); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 4, 9); }),
    xTask([](xCheckContext &C) { C.SetNoER(false); }), xTask([](xCheckContext &C) { C.Keep(); }),
    xDecide([](xCheckContext &C) { return C.If(yNoParty(C), 7, 11); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yIgnore); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, 11),
    xTask([](xCheckContext &C) { C.SetNoER(true); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.res1); }), xJoin(xRowEnd),
    // 12: no endpoint reference
    xTask([](xCheckContext &C) { C.SetNoER(true); }),
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) { return yCall_createRelease(yCr(C), 96, C.V.outmsgClear); }),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgClear := ", C.V.outmsgClear); }),
    xTask([](xCheckContext &C) { C.SetRes(yClearCall); }, xRowEnd)};

// The causes of DROP PARTY ACKNOWLEDGE: mandatory (a substitute's causes
// kept on causeSplitAndOk) when firstdropping, otherwise allowed. Like
// every row it tests the element's error record once, first; firstdropping
// chooses inside both branches, and the received branch ends in one join.
using yDPAFrame = yVDef_z_Q2931ssTypes_0042V0Z_checkdroppartyacknowledgeer;
// Reads the parameter through yDPAFrame, so this test, and the block using it, fit only a checker
// whose frame is of that type.
bool yFirstDropping(const xCheckContext &C) { return C.As<yDPAFrame>().firstdropping != SDL_False; }
// Both loops count i from 1 to Length() and stop at the first entry with a result they can't go on
// from. With three causes of which the second gives statusAndIgnore, the first is kept, the second
// is merged into the result and leaves by step 23, and the third is not looked at. The merge comes
// before that decision, so the failing entry still counts. An empty list passes straight to 23 and
// leaves the result unchanged. Absent causes without firstdropping end the row with nothing
// merged.
constexpr xCheckStep yDropAckCauses[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 24); }),
    xDecide([](xCheckContext &C) { return C.If(yFirstDropping(C), 2, 13); }),
    // 2..12: mandatory, each entry
    xTask([](xCheckContext &C) { C.SetI(1); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.i <= C.Length(), 4, 23); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Mandatory(C.EDs()); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }), xDecide([](xCheckContext &C) {
      constexpr std::array<int16_t, 9> T = [] {
        // Start with 23, the exit, for every result, so that just the two results allowing the
        // loop to continue need naming.
        std::array<int16_t, 9> A = yOn(23, 23);
        A[yOk] = 9;
        // On causeSplitAndOk the entry is taken from inmsg by step 10 in place of the plain Keep()
        // of step 9. Both ways meet at step 11, which advances i.
        A[ySplit] = 10;
        return A;
      }();
      return C.Answer(C.F.res1, yResSort, T);
    }),
    xTask([](xCheckContext &C) { C.Keep(); }, 11),
    xTask([](xCheckContext &C) { C.KeepFrom(*C.V.inmsg); }),
    xTask([](xCheckContext &C) { C.SetI(C.F.i + 1); }), xJoin(3),
    // 13..22: allowed, each entry
    xTask([](xCheckContext &C) { C.SetI(1); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.i <= C.Length(), 15, 23); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.EDs(), true); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 20, 23); }),
    xTask([](xCheckContext &C) { C.Keep(); }), xTask([](xCheckContext &C) { C.SetI(C.F.i + 1); }),
    xJoin(14), xJoin(xRowEnd),
    // 24: absent: AbsentMandPara when mandatory
    xDecide([](xCheckContext &C) { return C.If(yFirstDropping(C), 25, xRowEnd); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Absent(); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.yR); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, xRowEnd)};

// The eleven leading elements that DROP PARTY, its acknowledge and the unknown message all refuse.
// The text ends without a comma, so each table adds its own after the name. ADD PARTY can't use it
// because it allows several of these and requires calledPartyNumber.
#define yNOT_ALLOWED_PREFIX                           \
  YCHECK(NotAllowed, aTMAdaptionLayerParameters)      \
  , YCHECK(NotAllowed, aTMTrafficDescriptor)          \
  , YCHECK(NotAllowed, broadbandBearerCapability)     \
  , YCHECK(NotAllowed, broadbandHighLayerInformation) \
  , YCHECK(NotAllowed, broadbandLowLayerInformations) \
  , YCHECK(NotAllowed, broadbandSendingComplete)      \
  , YCHECK(NotAllowed, callState)                     \
  , YCHECK(NotAllowed, callingPartyNumber)            \
  , YCHECK(NotAllowed, callingPartySubaddress)        \
  , YCHECK(NotAllowed, calledPartyNumber)             \
  , YCHECK(NotAllowed, calledPartySubaddress)

// The endpoint reference comes after the other elements because its block may replace the result
// they merged: with clearCall from a missing reference, or with res1 from a faulty one. The
// epilogue has to be the last row, since it turns the final result into preres and may change it
// to ok.
const xCheckRow yRows_checkDropPartyER[] = {yNOT_ALLOWED_PREFIX,
                                            YCHECK(MandatorySplit, causes),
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
                                            YCHECK_BLOCK(endpointReference, yDropPartyER),
                                            YCHECK_BLOCK(None, yPreresEpilogueSecond)};

// Causes need a block of their own here, as whether they are mandatory depends on firstdropping,
// which a stock row can't ask. Unlike DROP PARTY, this message may not carry a notification
// indicator; facilities is the one element passed as Allowed.
const xCheckRow yRows_checkDropPartyAcknowledgeER[] = {
    yNOT_ALLOWED_PREFIX,
    YCHECK_BLOCK(causes, yDropAckCauses),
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
    YCHECK_BLOCK(endpointReference, yDropPartyAckER),
    YCHECK_BLOCK(None, yPreresEpilogueSecond)};

// ---------------------------------------------------------------------------
// The unknown message: every element unrecognised; a correct endpoint
// reference kept and, by the message type and partyDict, maybe the answer
// itself; otherwise the message action indicator chooses, with cause 97
// for an unknown type and 101 for a known one.

using yUnknownFrame = yVDef_z_Q2931ssTypes_0042V13_checkunknownmsg;
// One slot for each message type from 0 up to and including unknownmsgid. The received type
// indexes the table directly, so a type numbered above unknownmsgid would fall outside it.
constexpr int yMsgTypes = z_AppQ2931ss_000J_unknownmsgid + 1;
constexpr std::array<int16_t, yMsgTypes> yByMsgType = [] {
  std::array<int16_t, yMsgTypes> A{};
  // The default is 23, the test that answers a reference without a party with DROP PARTY
  // ACKNOWLEDGE. A message type added below unknownmsgid gets this treatment unless it is given an
  // entry here.
  for (int16_t &E : A) E = 23;
  // SETUP, STATUS ENQUIRY and STATUS go directly to the join at 28. considerMsgAI stays true for
  // them, so the message action indicator decides even when the reference has no party.
  A[z_AppQ2931ss_0002_setupmsgid] = 28;
  A[z_AppQ2931ss_000B_statusenquirymsgid] = 28;
  A[z_AppQ2931ss_000C_statusmsgid] = 28;
  // These two lead to step 10: with no party they are ignored without an answer, where the default
  // would send another DROP PARTY ACKNOWLEDGE.
  A[z_AppQ2931ss_000F_addpartyrejectmsgid] = 10;
  A[z_AppQ2931ss_000H_droppartyacknowledgemsgid] = 10;
  // ADD PARTY reverses the test: at step 13 a missing party goes to 28 and leaves the choice to
  // the action indicator, while an existing party is asked for its state.
  A[z_AppQ2931ss_000D_addpartymsgid] = 13;
  return A;
}();
// Switches the yUnknownMsgAI row on or off. The flag starts as true in yFrame_checkUnknownMsg and
// the steps here only lower it, once they have settled the result themselves.
void yConsider(const xCheckContext &C, bool Value) {
  C.As<yUnknownFrame>().considerMsgAI = Value ? SDL_True : SDL_False;
  xAssigned("considerMsgAI := ", &C.As<yUnknownFrame>().considerMsgAI, &xSrtR_SDL_Boolean);
}
// The paths of the received endpoint reference meet at one join; a
// message built by a value call is assigned in a task of its own.
constexpr xCheckStep yUnknownER[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 29); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.ED(), false); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }), xDecide([](xCheckContext &C) {
      // The result of the element check is already merged at this point, so the error description
      // decides only whether the reference can be used. With a content error, step 6 marks it
      // unusable and goes to 28, skipping the look at the message type and the party.
      constexpr std::array<int16_t, 2> T = {7, 6}; // noIEError, ieContentError
      return C.Answer(C.ED().ieErrorDescr, &ySrtR_z_IntQ2931ss_3_ieerrordescr, T);
    }),
    xTask([](xCheckContext &C) { C.SetNoER(true); }, 28),
    xTask([](xCheckContext &C) { C.SetNoER(false); }), xTask([](xCheckContext &C) { C.Keep(); }),
    xDecide([](xCheckContext &C) {
      // Reached only with a correct and kept reference. The branches behind it that settle the
      // matter use SetRes, not Merge, so what the other elements contributed is dropped. For
      // example, ADD PARTY REJECT for no party goes 9, 10, 11, 12, 28 and ends as ignore, whatever
      // was merged before.
      return C.Answer(C.V.msg->msgType, &ySrtR_z_AppQ2931ss_00_messagetype, yByMsgType);
    }),
    // 10: ADD PARTY REJECT, DROP PARTY ACKNOWLEDGE for no party: ignore.
    xDecide([](xCheckContext &C) { return C.If(yNoParty(C), 11, 28); }),
    xTask([](xCheckContext &C) { C.SetRes(yIgnore); }),
    xTask([](xCheckContext &C) { yConsider(C, false); }, 28),
    // 13: ADD PARTY for an existing party: its state decides.
    xDecide([](xCheckContext &C) { return C.If(yNoParty(C), 28, 14); }),
    xRemote(yAskParty, ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate), xReply(yTakeAnswer),
    xDecide([](xCheckContext &C) {
      xDecisionOf(C.F.yValue, &ySrtR_z_AppQ2931ss_1G_endpointstate);
      // A repeated ADD PARTY for a party in addPartyReceived is quietly ignored; in any other
      // state the answer is STATUS 101 with statusAndIgnore. Both ways lower considerMsgAI, or the
      // next row would merge a second verdict on top.
      return C.F.yValue == z_AppQ2931ss_1G3_addpartyreceived ? 17 : 19;
    }),
    xTask([](xCheckContext &C) { yConsider(C, false); }),
    xTask([](xCheckContext &C) { C.SetRes(yIgnore); }, 28),
    xTask([](xCheckContext &C) { yConsider(C, false); }),
    xTask([](xCheckContext &C) { C.SetRes(yStatusAndIgnore); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return yStatusOf(C, 101); }),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgStatus := ", C.V.outmsgStatus); }, 28),
    // 23: every other type for no party: DROP PARTY ACKNOWLEDGE 89.
    xDecide([](xCheckContext &C) { return C.If(yNoParty(C), 24, 28); }),
    xTask([](xCheckContext &C) { C.SetRes(yDropAck); }), xCall(xsk_VALUECALL, yDropAckOf),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgDropAck := ", C.V.outmsgDropAck); }),
    xTask([](xCheckContext &C) { yConsider(C, false); }), xJoin(xRowEnd),
    // 29: no endpoint reference.
    xTask([](xCheckContext &C) { C.SetNoER(true); }, xRowEnd)};

// The message action indicator. The cause (97 for an unknown type, 101
// for a known one) has no variable of its own: a decision on the message
// type chooses the constructor call where the message is built.
constexpr std::array<int16_t, 5> yByMsgAI = {2, 9, 11, 11, 11};
// Picks between two step numbers by whether the type was recognised at all. The calls passing 3 or
// 5 and 12 or 14 thereby choose between cause 97 and cause 101.
int yIfUnknownType(const xCheckContext &C, int WhenTrue, int WhenFalse) {
  return C.If(C.V.msg->msgType == z_AppQ2931ss_000J_unknownmsgid, WhenTrue, WhenFalse);
}
// Here the outcome is merged with the result of the element checks, not set over it. An unknown
// type with the first indicator value goes 0, 1, 2, 3, 4, 7, 8: RELEASE with cause 97 is built,
// then clearCall merged. A known type goes 2, 5, 6, 7, 8 and differs only in cause 101. The
// message is built before the merge, whichever result the merge then yields.
constexpr xCheckStep yUnknownMsgAI[] = {
    xDecide([](xCheckContext &C) {
      // When the endpoint reference row has already chosen the answer, this row ends at once and
      // leaves both the result and the messages alone.
      return C.If(C.As<yUnknownFrame>().considerMsgAI != SDL_False, 1, xRowEnd);
    }),
    xDecide([](xCheckContext &C) {
      // Indexed by the message action indicator: value 0 clears the call, 1 ignores the message,
      // and 2, 3 and 4 share the STATUS branch at step 11.
      return C.Answer(C.V.msge->msgAI, &ySrtR_z_IntQ2931ss_0_msgactionindicator, yByMsgAI);
    }),
    // 2: clear the call
    xDecide([](xCheckContext &C) { return yIfUnknownType(C, 3, 5); }),
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) { return yCall_createRelease(yCr(C), 97, C.V.outmsgClear); }),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgClear := ", C.V.outmsgClear); }, 7),
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) { return yCall_createRelease(yCr(C), 101, C.V.outmsgClear); }),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgClear := ", C.V.outmsgClear); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yClearCall); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, xRowEnd),
    // 9: ignore
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yIgnore); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, xRowEnd),
    // 11: STATUS
    xDecide([](xCheckContext &C) { return yIfUnknownType(C, 12, 14); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return yStatusOf(C, 97); }),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgStatus := ", C.V.outmsgStatus); }, 16),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return yStatusOf(C, 101); }),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgStatus := ", C.V.outmsgStatus); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yStatusAndIgnore); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, xRowEnd)};

// The endpoint reference must come before the action indicator row, because it decides through
// considerMsgAI whether that row does anything. There is no preres epilogue: the frame of this
// checker is made without a preres.
const xCheckRow yRows_checkUnknownMsg[] = {yNOT_ALLOWED_PREFIX,
                                           YCHECK(NotAllowed, causes),
                                           YCHECK(NotAllowed, connectionIdentifier),
                                           YCHECK(NotAllowed, endpointState),
                                           YCHECK(NotAllowed, endToEndTransitDelay),
                                           YCHECK(NotAllowed, notificationIndicator),
                                           YCHECK(NotAllowed, oAMTrafficDescriptor),
                                           YCHECK(NotAllowed, qualityOfServiceParameter),
                                           YCHECK(NotAllowed, restartIndicator),
                                           YCHECK(NotAllowed, transitNetworkSelections),
                                           YCHECK(NotAllowed, facilities),
                                           YCHECK(NotAllowed, plainParameters),
                                           YCHECK_BLOCK(endpointReference, yUnknownER),
                                           YCHECK_BLOCK(None, yUnknownMsgAI)};

// ---------------------------------------------------------------------------
// ADD PARTY: the transit network selections by usage, the endpoint
// reference last (an earlier STATUS kept over the one of mandatoryParaER;
// a party in a state other than null or addPartyReceived gives STATUS 101
// and statusAndIgnore whatever came before; a missing one STATUS 96).

using yAPFrame = yVDef_z_Q2931ssTypes_0042V16_checkaddpartyer;
// The usage type is the index, so the order of the entries must follow the enumeration. The
// simulated sides share the branches of the real ones.
constexpr std::array<int16_t, 4> yByUsage = {2, 13, 2, 13}; // net, user, netSim, userSim
// The two loops differ on purpose in how they end. On the network side an entry that is ok is kept
// and the first other one ends the row; on the user side nothing is kept and all entries are
// merged. With three selections of which the second is faulty, the network side looks at two and
// keeps one, the user side looks at three and keeps none.
constexpr xCheckStep yAddPartyTNS[] = {
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) {
            // The usage comes back through yValue, which the next step reads. This call runs even
            // when no selections were received, as the branch is chosen before presence is tested.
            return yFrame_z_Q2931ssTypes_00400_whatusage(C.VarP, &C.F.yValue);
          }),
    xDecide([](xCheckContext &C) {
      return C.Answer(C.F.yValue, &ySrtR_z_IntQ2931ss_B_usagetype, yByUsage);
    }),
    // 2..12: network side, an optional list
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 3, xRowEnd); }),
    xTask([](xCheckContext &C) { C.SetI(1); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.i <= C.Length(), 5, xRowEnd); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.EDs(), true); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 10, xRowEnd); }),
    xTask([](xCheckContext &C) { C.Keep(); }), xTask([](xCheckContext &C) { C.SetI(C.F.i + 1); }),
    xJoin(4),
    // 13..20: user side, an unexpected list
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 14, xRowEnd); }),
    xTask([](xCheckContext &C) { C.SetI(1); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.i <= C.Length(), 16, xRowEnd); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.EDs(), false); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.yR); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xTask([](xCheckContext &C) { C.SetI(C.F.i + 1); }), xJoin(15)};

// The two results that go with a STATUS in outmsgStatus. The endpoint reference block asks this of
// the result so far and again of its own result, to know whether one STATUS would overwrite
// another.
bool yPendingStatus(yCR R) { return R == yStatusAndOk || R == yStatusAndIgnore; }
// Must run after the other elements, whose merged result it reads in step 1. With no STATUS
// waiting, steps 7 and 8 check the reference directly; with one waiting, steps 2 to 6 make the
// same check with a save before and a restore after. Both paths meet at step 9. A correct
// reference for a new party ends the row at step 12 with the earlier result untouched; an existing
// party is asked for its state.
constexpr xCheckStep yAddPartyER[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 25); }),
    xDecide([](xCheckContext &C) {
      xDecisionOf(C.Res(), yResSort);
      return yPendingStatus(C.Res()) ? 2 : 7;
    }),
    xTask([](xCheckContext &C) {
      // Saved before MandatoryER runs, because that call may write a STATUS of its own into
      // outmsgStatus and the earlier one would be lost.
      yAss_z_AppQ2931ss_1V_q2931ssmessage(&C.As<yAPFrame>().oldstatusMsg, *C.V.outmsgStatus, 0);
      xAssigned("oldstatusMsg := ", &C.As<yAPFrame>().oldstatusMsg,
                &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
    }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.MandatoryER(C.ED()); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }), xDecide([](xCheckContext &C) {
      xDecisionOf(C.F.res1, yResSort);
      // A restore is needed only when the reference check produced a STATUS too. Otherwise step 6
      // is skipped and the block goes on at 9 with outmsgStatus as it is.
      return yPendingStatus(C.F.res1) ? 6 : 9;
    }),
    xTask(
        [](xCheckContext &C) {
          // Puts the first STATUS back, so if both an earlier element and the endpoint reference
          // ask for one, the earlier element's is the one left to send.
          yAss_z_AppQ2931ss_1V_q2931ssmessage(C.V.outmsgStatus, C.As<yAPFrame>().oldstatusMsg, 0);
          xAssigned("outmsgStatus := ", C.V.outmsgStatus, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
        },
        9),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.MandatoryER(C.ED()); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 10, 18); }),
    xTask([](xCheckContext &C) { C.SetNoER(false); }), xTask([](xCheckContext &C) { C.Keep(); }),
    xDecide([](xCheckContext &C) { return C.If(yNoParty(C), xRowEnd, 13); }),
    xRemote(yAskParty, ySigR_pREPLY_z_Q2931ssTypes_0V_whatpartystate), xReply(yTakeAnswer),
    xDecide([](xCheckContext &C) {
      xDecisionOf(C.F.yValue, &ySrtR_z_AppQ2931ss_1G_endpointstate);
      // A party in the null state or in addPartyReceived leaves the result as it stands. In any
      // other state steps 16 and 17 overwrite both the result and outmsgStatus, even a STATUS
      // restored in step 6.
      return C.F.yValue == z_AppQ2931ss_1G0_nullpartystate ||
                     C.F.yValue == z_AppQ2931ss_1G3_addpartyreceived
                 ? xRowEnd
                 : 16;
    }),
    xTask([](xCheckContext &C) { C.SetRes(yStatusAndIgnore); }),
    xCall(
        xsk_VALUECALL, [](xCheckContext &C) { return yStatusOf(C, 101); }, xRowEnd),
    // 18: a faulty endpoint reference, by its action indicator
    xDecide([](xCheckContext &C) {
      // Action indicator values 1, 2 and 6 go to step 19, which leaves a result of ignore alone
      // and otherwise merges statusAndIgnore instead of res1. The values 0, 3, 4 and 5 go to 22
      // and merge res1 itself. All of them reach step 24, where NoER marks the reference as
      // unusable.
      constexpr std::array<int16_t, 7> T = {22, 19, 19, 22, 22, 22, 19};
      return C.Answer(C.ED().ieAI, &ySrtR_z_IntQ2931ss_2_ieactionindicator, T);
    }),
    xDecide([](xCheckContext &C) { return C.If(C.Res() == yIgnore, 24, 20); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yStatusAndIgnore); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, 24),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xTask([](xCheckContext &C) { C.SetNoER(true); }, xRowEnd),
    // 25: no endpoint reference
    xTask([](xCheckContext &C) { C.SetNoER(true); }), xDecide([](xCheckContext &C) {
      // A missing reference changes just a result that would let the message through, ok or
      // statusAndOk, and its STATUS 96 then replaces one already built. Any other result,
      // clearCall for instance, stands with its message.
      return C.If(C.Res() == yOk || C.Res() == yStatusAndOk, 27, xRowEnd);
    }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return yStatusOf(C, 96); }),
    xTask([](xCheckContext &C) { C.SetRes(yStatusAndIgnore); }, xRowEnd)};

// calledPartyNumber is the one stock row that is mandatory. The transit network row needs a block
// because the usage decides whether the list is allowed, and the endpoint reference follows all
// other elements since it depends on their merged result. The closing epilogue is a different one
// from that of the DROP PARTY tables.
const xCheckRow yRows_checkAddPartyER[] = {YCHECK(Allowed, aTMAdaptionLayerParameters),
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
                                           YCHECK_BLOCK(transitNetworkSelections, yAddPartyTNS),
                                           YCHECK(Allowed, facilities),
                                           YCHECK(NotAllowed, plainParameters),
                                           YCHECK_BLOCK(endpointReference, yAddPartyER),
                                           YCHECK_BLOCK(None, xPreresEpilogueMsg)};
#undef yNOT_ALLOWED_PREFIX
} // namespace

// The result step of both (and of ADD PARTY REJECT in the incoming call
// control): the family's epilogue with all its answers, and the member's
// own step at ok (cv2 := secondCause when set), as at causeSplitAndOk.
namespace {
// Results not named here end the row right after genpreres was copied, so Res and the general
// preres reach the caller unchanged. The three named ones go on to fill in details.
constexpr std::array<int16_t, 9> yDropEpilogueAnswer = [] {
  std::array<int16_t, 9> A = yOn(xRowEnd, xRowEnd);
  A[yOk] = 2;
  A[ySplit] = 5;
  A[yStatusAndOk] = 10;
  return A;
}();
// Value and presence flag are set together, as a reader has to test the flag before using cv2.
// Callers check secondCauseSet first; without that test a cause left from elsewhere would be
// reported.
void yPreresSecondCause(xCheckContext &C) {
  C.F.preres->cv2 = *C.V.secondCause;
  C.F.preres->cv2Present = SDL_True;
  yPreresAssigned(C);
}
// Takes the first cause of the given message: inmsg for causeSplitAndOk, outmsgStatus for
// statusAndOk. That message must already be filled in when this runs.
void yPreresCv1(const xCheckContext &C, const z_AppQ2931ss_1V_q2931ssmessage &From) {
  C.F.preres->cv1 = yFirstCauseValue(From);
  C.F.preres->cv1Present = SDL_True;
  yPreresAssigned(C);
}
// Changes preres->res only. Res, which the caller sees separately, is set by its own step.
void yPreresRes(const xCheckContext &C, yCR R) {
  C.F.preres->res = R;
  yPreresAssigned(C);
}
} // namespace
// For causeSplitAndOk and statusAndOk the caller gets ok in Res, so it goes on with the message,
// while preres->res keeps the real result. A split with a second cause goes 0, 1, 5, 6, 7, 8, 9:
// Res becomes ok, preres holds causeSplitAndOk, cv1 the first cause of inmsg and cv2 the second
// cause. The decision in step 1 has to precede the change of Res. The declared size must equal the
// thirteen steps listed: a smaller one won't compile and a larger one leaves empty steps at the
// end.
const xCheckStep yPreresEpilogueSecond[yPreresEpilogueSecondSteps] = {
    xTask([](xCheckContext &C) {
      *C.F.preres = xVarsOf<yCallControl>(C.VarP)->genpreres;
      // genpreres is copied over the whole struct first, because doing it later would erase the
      // res, cv1 and cv2 set by the following steps.
      yPreresAssigned(C);
    }),
    xDecide([](xCheckContext &C) { return C.Answer(C.Res(), yResSort, yDropEpilogueAnswer); }),
    // 2: ok
    xTask([](xCheckContext &C) { yPreresRes(C, yOk); }),
    xDecide([](xCheckContext &C) { return C.If(*C.V.secondCauseSet != SDL_False, 4, xRowEnd); }),
    xTask(yPreresSecondCause, xRowEnd),
    // 5: causeSplitAndOk
    xTask([](xCheckContext &C) { C.SetRes(yOk); }),
    xTask([](xCheckContext &C) { yPreresRes(C, ySplit); }),
    xTask([](xCheckContext &C) { yPreresCv1(C, *C.V.inmsg); }),
    xDecide([](xCheckContext &C) { return C.If(*C.V.secondCauseSet != SDL_False, 9, xRowEnd); }),
    xTask(yPreresSecondCause, xRowEnd),
    // 10: statusAndOk
    xTask([](xCheckContext &C) { C.SetRes(yOk); }),
    xTask([](xCheckContext &C) { yPreresRes(C, yStatusAndOk); }),
    xTask([](xCheckContext &C) { yPreresCv1(C, *C.V.outmsgStatus); }, xRowEnd)};

// Ties each procedure to its frame type and row table. The type must be the one the rows ask for
// through C.As, which casts to the frame named there; DROP PARTY has no variables of its own and
// uses the plain xCheckFrame.
YCHECKER(z_Q2931ssTypes_0042V0Y_checkdroppartyer, "checkDropPartyER", yCC, xMsgHandlerFamily,
         xCheckFrame, yRows_checkDropPartyER)
YCHECKER(z_Q2931ssTypes_0042V0Z_checkdroppartyacknowledgeer, "checkDropPartyAcknowledgeER", yCC,
         xMsgHandlerFamily, yDPAFrame, yRows_checkDropPartyAcknowledgeER)
YCHECKER(z_Q2931ssTypes_0042V13_checkunknownmsg, "checkUnknownMsg", yCC, xMsgHandlerFamily,
         yUnknownFrame, yRows_checkUnknownMsg)
YCHECKER(z_Q2931ssTypes_0042V16_checkaddpartyer, "checkAddPartyER", yCC, xMsgHandlerFamily,
         yAPFrame, yRows_checkAddPartyER)

YCHECK_LOCALS_ER(z_Q2931ssTypes_0042V0Y_checkdroppartyer, xCheckFrame, )
namespace {
// Describes the frame's fields by name. The common ones are reached through Super, since yDPAFrame
// holds the general check frame inside it, while firstdropping is its own and is listed as a
// parameter.
std::array yLocals_DPA = {
    YINOUT(yPrdR_z_Q2931ssTypes_0042V0Z_checkdroppartyacknowledgeer, "preres", yDPAFrame,
           Super.preres, ySrtR_z_IntQ2931ss_A_checkresulttypestatus),
    YPARAMETER(yPrdR_z_Q2931ssTypes_0042V0Z_checkdroppartyacknowledgeer, "firstdropping", yDPAFrame,
               firstdropping, xSrtR_SDL_Boolean),
    YCHECK_FIELDS_(z_Q2931ssTypes_0042V0Z_checkdroppartyacknowledgeer, yDPAFrame, Super.)};
// No preres entry here, matching a frame that is created without one. considerMsgAI is listed as a
// variable, not a parameter: callers don't pass it.
std::array yLocals_Unknown = {
    YCHECK_FIELDS_(z_Q2931ssTypes_0042V13_checkunknownmsg, yUnknownFrame, Super.),
    YVARIABLE(yPrdR_z_Q2931ssTypes_0042V13_checkunknownmsg, "considerMsgAI", yUnknownFrame,
              considerMsgAI, xSrtR_SDL_Boolean)};
// oldstatusMsg is a full message stored in the frame, so the saved STATUS lives as long as this
// one check.
std::array yLocals_AddParty = {
    YINOUT(yPrdR_z_Q2931ssTypes_0042V16_checkaddpartyer, "preres", yAPFrame, Super.preres,
           ySrtR_z_IntQ2931ss_A_checkresulttypestatus),
    YCHECK_FIELDS_(z_Q2931ssTypes_0042V16_checkaddpartyer, yAPFrame, Super.),
    YVARIABLE(yPrdR_z_Q2931ssTypes_0042V16_checkaddpartyer, "oldstatusMsg", yAPFrame, oldstatusMsg,
              ySrtR_z_AppQ2931ss_1V_q2931ssmessage)};
} // namespace
YNODES(yTree_z_Q2931ssTypes_0042V0Z_checkdroppartyacknowledgeer,
       yPrdR_z_Q2931ssTypes_0042V0Z_checkdroppartyacknowledgeer, yLocals_DPA)
YNODES(yTree_z_Q2931ssTypes_0042V13_checkunknownmsg, yPrdR_z_Q2931ssTypes_0042V13_checkunknownmsg,
       yLocals_Unknown)
YNODES(yTree_z_Q2931ssTypes_0042V16_checkaddpartyer, yPrdR_z_Q2931ssTypes_0042V16_checkaddpartyer,
       yLocals_AddParty)

xPrdNode yFrame_checkDropPartyER(z_IntQ2931ss_A_checkresulttypestatus *Preres,
                                 z_IntQ2931ss_9_checkresulttype *Res) {
  // The helper takes Res before Preres, the reverse of this function's own order, so the two must
  // not be passed straight through.
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042V0Y_checkdroppartyer, Res, Preres);
}
// Prepares the frame and returns it for the caller to run. Firstdropping true makes the causes
// mandatory, false makes them optional.
xPrdNode yFrame_checkDropPartyAcknowledgeER(z_IntQ2931ss_A_checkresulttypestatus *Preres,
                                            SDL_Boolean Firstdropping,
                                            z_IntQ2931ss_9_checkresulttype *Res) {
  xPrdNode F = xCheckFrameOf<yDPAFrame>(yPrdR_z_Q2931ssTypes_0042V0Z_checkdroppartyacknowledgeer,
                                        Res, Preres);
  // Written after the frame is made and before it is handed out, so the causes row finds it set.
  reinterpret_cast<yDPAFrame *>(F)->firstdropping = Firstdropping;
  return F;
}
// Takes no Preres, as this check reports through Res and the messages alone.
xPrdNode yFrame_checkUnknownMsg(z_IntQ2931ss_9_checkresulttype *Res) {
  xPrdNode F = xCheckFrameOf<yUnknownFrame>(yPrdR_z_Q2931ssTypes_0042V13_checkunknownmsg, Res);
  // The starting value matters: paths of the endpoint reference row that settle nothing, such as
  // an absent or faulty reference, don't touch the flag and rely on it being true for the action
  // indicator to be applied.
  reinterpret_cast<yUnknownFrame *>(F)->considerMsgAI = SDL_True;
  return F;
}
xPrdNode yFrame_checkAddPartyER(z_IntQ2931ss_A_checkresulttypestatus *Preres,
                                z_IntQ2931ss_9_checkresulttype *Res) {
  // oldstatusMsg gets no value here. That is enough, because the step restoring it is reached only
  // through the step that saved it.
  return xCheckFrameOf<yAPFrame>(yPrdR_z_Q2931ssTypes_0042V16_checkaddpartyer, Res, Preres);
}
