// Procedures of CallControl_PT: the RELEASE, RELEASE COMPLETE and NOTIFY
// checkers as role tables on the check engine, and the small procedures
// whatLoc, containsCauseValue, omitER and trueCS.
#include "q2931/packages/callcontrolprocs.h"

#include "q2931/packages/whatusage.h"

// Decides which elements RELEASE, RELEASE COMPLETE and NOTIFY may carry, and supplies a few small
// computations on messages, locations and call states. The checks are pure data: a table of rows
// per message, run by a common engine with a common kind of frame. The other procedures are bodies
// of their own; a caller builds a frame with the matching yFrame_ function, runs it, and finds the
// answer where its Result pointer leads. The mapping of call states between the two sides is one
// table, used by trueCS after it has asked for the usage and by xPeerCallState without asking.
#define yCC yPrsR_z_Q2931ssTypes_0042V_callcontrol_pt

// ---------------------------------------------------------------------------
// The checkers. RELEASE and RELEASE COMPLETE: the cause mandatory (a
// substitute's cause kept on causeSplitAndOk), the facilities optional,
// the notification indicator optional in RELEASE only; NOTIFY: the
// notification indicator mandatory, the facilities optional, the endpoint
// reference optional with noER.

namespace {
// Elements that must not appear have a row too, so the table names all 23 elements and the role of
// each is explicit. An element added to the messages needs a row in each of the three tables.
const xCheckRow yRows_checkRelease[] = {YCHECK(NotAllowed, aTMAdaptionLayerParameters),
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
                                        YCHECK(NotAllowed, endpointReference)};

// Row for row the RELEASE table except for notificationIndicator, so a change meant for both
// messages has to be made twice.
const xCheckRow yRows_checkReleaseComplete[] = {YCHECK(NotAllowed, aTMAdaptionLayerParameters),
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
                                                YCHECK(MandatorySplit, causes),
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
                                                YCHECK(NotAllowed, endpointReference)};

// Here the cause is refused, while the other two tables demand it. The endpoint reference has the
// special role AllowedER, where those tables refuse it outright.
const xCheckRow yRows_checkNotify[] = {YCHECK(NotAllowed, aTMAdaptionLayerParameters),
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
                                       YCHECK(Mandatory, notificationIndicator),
                                       YCHECK(NotAllowed, oAMTrafficDescriptor),
                                       YCHECK(NotAllowed, qualityOfServiceParameter),
                                       YCHECK(NotAllowed, restartIndicator),
                                       YCHECK(NotAllowed, transitNetworkSelections),
                                       YCHECK(Allowed, facilities),
                                       YCHECK(NotAllowed, plainParameters),
                                       YCHECK(AllowedER, endpointReference)};
} // namespace

// The three checkers share handler family and frame type and differ in their rows alone, so a rule
// for one message is changed in its table and not in code.
YCHECKER(z_Q2931ssTypes_0042V10_checkrelease, "checkRelease", yCC, xMsgHandlerFamily, xCheckFrame,
         yRows_checkRelease)
YCHECKER(z_Q2931ssTypes_0042V11_checkreleasecomplete, "checkReleaseComplete", yCC,
         xMsgHandlerFamily, xCheckFrame, yRows_checkReleaseComplete)
YCHECKER(z_Q2931ssTypes_0042V12_checknotify, "checkNotify", yCC, xMsgHandlerFamily, xCheckFrame,
         yRows_checkNotify)
YCHECK_LOCALS(z_Q2931ssTypes_0042V10_checkrelease, xCheckFrame, )
YCHECK_LOCALS(z_Q2931ssTypes_0042V11_checkreleasecomplete, xCheckFrame, )
YCHECK_LOCALS(z_Q2931ssTypes_0042V12_checknotify, xCheckFrame, )

xPrdNode yFrame_checkRelease(z_IntQ2931ss_9_checkresulttype *Res) {
  // Only the place for the check result is passed in; the message to be checked is not an argument
  // of these three builders.
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042V10_checkrelease, Res);
}
xPrdNode yFrame_checkReleaseComplete(z_IntQ2931ss_9_checkresulttype *Res) {
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042V11_checkreleasecomplete, Res);
}
xPrdNode yFrame_checkNotify(z_IntQ2931ss_9_checkresulttype *Res) {
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042V12_checknotify, Res);
}

// ---------------------------------------------------------------------------
// whatLoc: {noLocation, the trunk of the configuration}.

namespace {
using yLocFrame = yVDef_z_Q2931ssTypes_0042V14_whatloc;
xSortIdNode const yLocSort = &ySrtR_z_AppQ2931ss_1W_location;

// Writes straight into the caller's location, one field per step, so the value is complete only
// after the second step. The caller need not prepare it, since both fields are set here.
YPRD_FUNCTION(yPRD_whatLoc) {
  YPRD_BEGIN(yLocFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->Result->locside = z_AppQ2931ss_1X6_nolocation;
  xAssigned("loc... := ", yPrdVarP->Result, yLocSort);
  XSYMBOL(2, TASK)
  yPrdVarP->Result->trunkNumber = xVarsOf<yCallControl>(VarP)->config.trunkNumber;
  xAssigned("loc... := ", yPrdVarP->Result, yLocSort);
  XSYMBOL(3, RETURN)
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// containsCauseValue: whether a cause of msg, from the first, has the value
// cv.

using yContainsFrame = yVDef_z_Q2931ssTypes_0042V15_containscausevalue;

// A search from the front that stops at the first match. With causes 16 and 27 and cv = 27, index
// 1 fails and index 2 gives true. With cv = 31, index reaches 3, which is greater than the length
// 2, and the result is false. An empty list gives false at once, as 1 > 0.
YPRD_FUNCTION(yPRD_containsCauseValue) {
  YPRD_BEGIN(yContainsFrame)
  XSYMBOL(1, DECISION)
  if (!xDecision(yPrdVarP->msg.ies.causesPresent)) {
    XSYMBOL(2, RETURN)
    *yPrdVarP->Result = SDL_False;
    XRETURN;
  }
  // The elements are numbered from 1, which is why the end test below is index > length and not
  // index >= length.
  XSYMBOL(3, TASK)
  yPrdVarP->index = 1;
  xAssigned("index := ", &yPrdVarP->index, &xSrtR_SDL_Integer);
yl_next:
  // Must stay ahead of the comparison, which extracts the element at index and needs one to be
  // there.
  XSYMBOL(4, DECISION)
  if (xDecision(yPrdVarP->index > yLength_z_AppQ2931ss_1B_causes(yPrdVarP->msg.ies.causes))) {
    XSYMBOL(5, RETURN)
    *yPrdVarP->Result = SDL_False;
    XRETURN;
  }
  XSYMBOL(6, DECISION)
  if (xDecision(
          yExtr_z_AppQ2931ss_1B_causes(yPrdVarP->msg.ies.causes, yPrdVarP->index).causeValue ==
          yPrdVarP->cv)) {
    XSYMBOL(7, RETURN)
    *yPrdVarP->Result = SDL_True;
    XRETURN;
  }
  XSYMBOL(8, TASK)
  yPrdVarP->index += 1;
  xAssigned("index := ", &yPrdVarP->index, &xSrtR_SDL_Integer);
  XJOIN(9, yl_next);
  YPRD_END
}

// ---------------------------------------------------------------------------
// omitER: a copy of msg without its endpoint reference. The start gives
// rmsg the default message; then the call reference, the message type and
// every present element but the endpoint reference, in the order of
// InformationElements.

using yOmitFrame = yVDef_z_Q2931ssTypes_0042V17_omiter;
xSortIdNode const yMsgSort = &ySrtR_z_AppQ2931ss_1V_q2931ssmessage;

// Finds the presence flag by its byte offset within ies, taken from the element's description, so
// one function serves all elements. The value passes through xDecision because each use is the
// question of a DECISION symbol.
bool yHas(const z_AppQ2931ss_1V_q2931ssmessage &Msg, xIE E) {
  const xCheckElement &El = xCheckElementOf(E);
  return xDecision(*reinterpret_cast<const SDL_Boolean *>(reinterpret_cast<const char *>(&Msg.ies) +
                                                          El.ValuePresent));
}
// Call it only when yHas was true for the element: it sets the target's presence flag without
// looking at the source's. Source and target are messages of the same type, so the same offsets
// fit both.
void yCopyElement(yOmitFrame *F, xIE E) {
  const xCheckElement &El = xCheckElementOf(E);
  char *To = reinterpret_cast<char *>(&F->rmsg.ies);
  char *From = reinterpret_cast<char *>(&F->msg.ies);
  *reinterpret_cast<SDL_Boolean *>(To + El.ValuePresent) = SDL_True;
  // The sort in the element's description tells xAssValue how to assign the value, as the plain
  // char pointers no longer carry a type.
  xAssValue(El.Sort, To + El.Value, From + El.Value, 0);
  xAssigned("rmsg... := ", &F->rmsg, yMsgSort);
}

// rmsg is given its default before anything is copied, because an element absent from msg is not
// touched at all and has to be absent in the copy by default. The endpoint reference is dropped in
// the same way: it simply has no step below.
YPRD_FUNCTION(yPRD_omitER) {
  YPRD_BEGIN(yOmitFrame)
  yDef_z_AppQ2931ss_1V_q2931ssmessage(&yPrdVarP->rmsg);
  XSYMBOL(1, TASK)
  yPrdVarP->rmsg.callReference = yPrdVarP->msg.callReference;
  xAssigned("rmsg... := ", &yPrdVarP->rmsg, yMsgSort);
  XSYMBOL(2, TASK)
  yPrdVarP->rmsg.msgType = yPrdVarP->msg.msgType;
  xAssigned("rmsg... := ", &yPrdVarP->rmsg, yMsgSort);
  // From here on the elements follow one pattern, a decision and then a copy. The nth element has
  // symbols 2n + 1 and 2n + 2: the first has 3 and 4, the twenty-second and last has 45 and 46. A
  // new element put in between shifts the numbers of all later ones.
  XSYMBOL(3, DECISION)
  if (yHas(yPrdVarP->msg, xIE::aTMAdaptionLayerParameters)) {
    XSYMBOL(4, TASK)
    yCopyElement(yPrdVarP, xIE::aTMAdaptionLayerParameters);
  }
  XSYMBOL(5, DECISION)
  if (yHas(yPrdVarP->msg, xIE::aTMTrafficDescriptor)) {
    XSYMBOL(6, TASK)
    yCopyElement(yPrdVarP, xIE::aTMTrafficDescriptor);
  }
  XSYMBOL(7, DECISION)
  if (yHas(yPrdVarP->msg, xIE::broadbandBearerCapability)) {
    XSYMBOL(8, TASK)
    yCopyElement(yPrdVarP, xIE::broadbandBearerCapability);
  }
  XSYMBOL(9, DECISION)
  if (yHas(yPrdVarP->msg, xIE::broadbandHighLayerInformation)) {
    XSYMBOL(10, TASK)
    yCopyElement(yPrdVarP, xIE::broadbandHighLayerInformation);
  }
  XSYMBOL(11, DECISION)
  if (yHas(yPrdVarP->msg, xIE::broadbandLowLayerInformations)) {
    XSYMBOL(12, TASK)
    yCopyElement(yPrdVarP, xIE::broadbandLowLayerInformations);
  }
  XSYMBOL(13, DECISION)
  if (yHas(yPrdVarP->msg, xIE::broadbandSendingComplete)) {
    XSYMBOL(14, TASK)
    yCopyElement(yPrdVarP, xIE::broadbandSendingComplete);
  }
  XSYMBOL(15, DECISION)
  if (yHas(yPrdVarP->msg, xIE::callState)) {
    XSYMBOL(16, TASK)
    yCopyElement(yPrdVarP, xIE::callState);
  }
  // The called party's number and subaddress come before the calling party's here, while the check
  // tables above list the calling party first. Keep this in mind when comparing the two lists.
  XSYMBOL(17, DECISION)
  if (yHas(yPrdVarP->msg, xIE::calledPartyNumber)) {
    XSYMBOL(18, TASK)
    yCopyElement(yPrdVarP, xIE::calledPartyNumber);
  }
  XSYMBOL(19, DECISION)
  if (yHas(yPrdVarP->msg, xIE::calledPartySubaddress)) {
    XSYMBOL(20, TASK)
    yCopyElement(yPrdVarP, xIE::calledPartySubaddress);
  }
  XSYMBOL(21, DECISION)
  if (yHas(yPrdVarP->msg, xIE::callingPartyNumber)) {
    XSYMBOL(22, TASK)
    yCopyElement(yPrdVarP, xIE::callingPartyNumber);
  }
  XSYMBOL(23, DECISION)
  if (yHas(yPrdVarP->msg, xIE::callingPartySubaddress)) {
    XSYMBOL(24, TASK)
    yCopyElement(yPrdVarP, xIE::callingPartySubaddress);
  }
  // The whole list of causes is copied as one value, under a single presence flag. The other list
  // elements, such as transitNetworkSelections and facilities, are handled alike.
  XSYMBOL(25, DECISION)
  if (yHas(yPrdVarP->msg, xIE::causes)) {
    XSYMBOL(26, TASK)
    yCopyElement(yPrdVarP, xIE::causes);
  }
  XSYMBOL(27, DECISION)
  if (yHas(yPrdVarP->msg, xIE::connectionIdentifier)) {
    XSYMBOL(28, TASK)
    yCopyElement(yPrdVarP, xIE::connectionIdentifier);
  }
  XSYMBOL(29, DECISION)
  if (yHas(yPrdVarP->msg, xIE::endpointState)) {
    XSYMBOL(30, TASK)
    yCopyElement(yPrdVarP, xIE::endpointState);
  }
  XSYMBOL(31, DECISION)
  if (yHas(yPrdVarP->msg, xIE::endToEndTransitDelay)) {
    XSYMBOL(32, TASK)
    yCopyElement(yPrdVarP, xIE::endToEndTransitDelay);
  }
  XSYMBOL(33, DECISION)
  if (yHas(yPrdVarP->msg, xIE::notificationIndicator)) {
    XSYMBOL(34, TASK)
    yCopyElement(yPrdVarP, xIE::notificationIndicator);
  }
  XSYMBOL(35, DECISION)
  if (yHas(yPrdVarP->msg, xIE::oAMTrafficDescriptor)) {
    XSYMBOL(36, TASK)
    yCopyElement(yPrdVarP, xIE::oAMTrafficDescriptor);
  }
  XSYMBOL(37, DECISION)
  if (yHas(yPrdVarP->msg, xIE::qualityOfServiceParameter)) {
    XSYMBOL(38, TASK)
    yCopyElement(yPrdVarP, xIE::qualityOfServiceParameter);
  }
  XSYMBOL(39, DECISION)
  if (yHas(yPrdVarP->msg, xIE::restartIndicator)) {
    XSYMBOL(40, TASK)
    yCopyElement(yPrdVarP, xIE::restartIndicator);
  }
  XSYMBOL(41, DECISION)
  if (yHas(yPrdVarP->msg, xIE::transitNetworkSelections)) {
    XSYMBOL(42, TASK)
    yCopyElement(yPrdVarP, xIE::transitNetworkSelections);
  }
  XSYMBOL(43, DECISION)
  if (yHas(yPrdVarP->msg, xIE::facilities)) {
    XSYMBOL(44, TASK)
    yCopyElement(yPrdVarP, xIE::facilities);
  }
  // plainParameters is the last element copied. The endpoint reference, which the check tables
  // list after it, gets no step, and that is all it takes to leave it out.
  XSYMBOL(45, DECISION)
  if (yHas(yPrdVarP->msg, xIE::plainParameters)) {
    XSYMBOL(46, TASK)
    yCopyElement(yPrdVarP, xIE::plainParameters);
  }
  // The caller's message is written here and nowhere earlier; until then the copy grows in rmsg of
  // the frame.
  XSYMBOL(47, RETURN)
  yAss_z_AppQ2931ss_1V_q2931ssmessage(yPrdVarP->Result, yPrdVarP->rmsg, 0);
  XRETURN;
  YPRD_END
}

// ---------------------------------------------------------------------------
// trueCS: the call state as the side the block plays numbers it.

using yTrueFrame = yVDef_z_Q2931ssTypes_0042V18_truecs;
xSortIdNode const yCallStateSort = &ySrtR_z_AppQ2931ss_0Y_callstate;
// Sizes the table and bounds the range tests below, so restartstate has to remain the highest call
// state. A state added above it would be treated as out of range.
constexpr int yCallStates = z_AppQ2931ss_0YE_restartstate + 1;
// The peer's number of each state: four pairs swapped, the rest kept.
constexpr std::array<signed char, yCallStates> yPeer = [] {
  // Starts with each state mapped to itself, so a state not named in a swap keeps its number.
  std::array<signed char, yCallStates> T{};
  for (int I = 0; I < yCallStates; ++I) T[I] = static_cast<signed char>(I);
  // Sets both directions at once, so the mapping undoes itself: applied twice, it gives back the
  // state it began with.
  auto Swap = [&](int A, int B) {
    T[A] = static_cast<signed char>(B);
    T[B] = static_cast<signed char>(A);
  };
  // No state appears in two pairs, so the order of the swaps does not matter. If one were used
  // twice, the later swap would overwrite half of the earlier pair.
  Swap(z_AppQ2931ss_0Y1_callinitiated, z_AppQ2931ss_0Y5_callpresent);
  Swap(z_AppQ2931ss_0Y3_outgoingcallproceeding, z_AppQ2931ss_0Y8_incomingcallproceeding);
  Swap(z_AppQ2931ss_0Y4_calldelivered, z_AppQ2931ss_0Y6_callreceived);
  Swap(z_AppQ2931ss_0YA_releaserequest, z_AppQ2931ss_0YB_releaseindication);
  return T;
}();

// Asks for the usage first, since that decides whether cs is translated. On the user side
// callinitiated comes back as callpresent; on the network side it comes back unchanged.
YPRD_FUNCTION(yPRD_trueCS) {
  YPRD_BEGIN(yTrueFrame)
  XSYMBOL(1, VALUECALL)
  XCALL(yFrame_z_Q2931ssTypes_00400_whatusage(VarP, &yPrdVarP->yUsage), -1, 1)
  XSYMBOL(2, DECISION)
  {
    const z_IntQ2931ss_B_usagetype U =
        xDecisionOf(yPrdVarP->yUsage, &ySrtR_z_IntQ2931ss_B_usagetype);
    // A simulated user is treated like a real user, and further down a simulated network like a
    // real network.
    if (U == z_IntQ2931ss_B1_userusage || U == z_IntQ2931ss_B3_usersimusage) goto yl_user;
    // A usage outside the four known values is reported as a decision error and leaves by
    // yl_suspend, so none of the assignments to Result is reached.
    if (U != z_IntQ2931ss_B0_netusage && U != z_IntQ2931ss_B2_netsimusage) {
      xDecisionError(U, &ySrtR_z_IntQ2931ss_B_usagetype);
      goto yl_suspend;
    }
  }
  // The network side returns cs as it came, without the range test that the user side makes.
  XSYMBOL(3, RETURN)
  *yPrdVarP->Result = yPrdVarP->cs;
  XRETURN;
yl_user:
  XSYMBOL(4, DECISION)
  {
    const z_AppQ2931ss_0Y_callstate Cs = xDecisionOf(yPrdVarP->cs, yCallStateSort);
    // Tested ahead of the switch because its default branch accepts whatever reaches it: an
    // out-of-range state would otherwise be returned as if it were one that needs no translation.
    if (Cs < 0 || Cs >= yCallStates) {
      xDecisionError(Cs, yCallStateSort);
      goto yl_suspend;
    }
    // The eight states of the four swapped pairs each have a branch with a RETURN symbol of its
    // own, 5 to 12, and the rest share symbol 13. A pair added to yPeer needs two more cases here,
    // or trueCS would return those states untranslated.
    switch (Cs) {
      case z_AppQ2931ss_0Y1_callinitiated:
        goto yl_1;
      case z_AppQ2931ss_0Y5_callpresent:
        goto yl_5;
      case z_AppQ2931ss_0Y3_outgoingcallproceeding:
        goto yl_3;
      case z_AppQ2931ss_0Y8_incomingcallproceeding:
        goto yl_8;
      case z_AppQ2931ss_0Y4_calldelivered:
        goto yl_4;
      case z_AppQ2931ss_0Y6_callreceived:
        goto yl_6;
      case z_AppQ2931ss_0YA_releaserequest:
        goto yl_A;
      case z_AppQ2931ss_0YB_releaseindication:
        goto yl_B;
      default:
        goto yl_same;
    }
  }
// The table entry for callinitiated is callpresent, and the branch for callpresent below gives
// callinitiated. The other branches are paired in the same way, each reading its own state's
// entry.
yl_1:
  XSYMBOL(5, RETURN)
  *yPrdVarP->Result = yPeer[z_AppQ2931ss_0Y1_callinitiated];
  XRETURN;
yl_5:
  XSYMBOL(6, RETURN)
  *yPrdVarP->Result = yPeer[z_AppQ2931ss_0Y5_callpresent];
  XRETURN;
yl_3:
  XSYMBOL(7, RETURN)
  *yPrdVarP->Result = yPeer[z_AppQ2931ss_0Y3_outgoingcallproceeding];
  XRETURN;
yl_8:
  XSYMBOL(8, RETURN)
  *yPrdVarP->Result = yPeer[z_AppQ2931ss_0Y8_incomingcallproceeding];
  XRETURN;
yl_4:
  XSYMBOL(9, RETURN)
  *yPrdVarP->Result = yPeer[z_AppQ2931ss_0Y4_calldelivered];
  XRETURN;
yl_6:
  XSYMBOL(10, RETURN)
  *yPrdVarP->Result = yPeer[z_AppQ2931ss_0Y6_callreceived];
  XRETURN;
// The release pair: releaserequest on one side is releaseindication on the other, and the next
// branch maps it back.
yl_A:
  XSYMBOL(11, RETURN)
  *yPrdVarP->Result = yPeer[z_AppQ2931ss_0YA_releaserequest];
  XRETURN;
yl_B:
  XSYMBOL(12, RETURN)
  *yPrdVarP->Result = yPeer[z_AppQ2931ss_0YB_releaseindication];
  XRETURN;
// Reached for states that have the same number on both sides, such as restartstate. cs is returned
// directly, which equals its table entry.
yl_same:
  XSYMBOL(13, RETURN)
  *yPrdVarP->Result = yPrdVarP->cs;
  XRETURN;
  YPRD_END
}
} // namespace

// Translates without asking for the usage, so the caller must know that a translation is wanted. A
// value outside the table is returned unchanged, where trueCS on the user side would raise a
// decision error; the range test also keeps the index within the array.
z_AppQ2931ss_0Y_callstate xPeerCallState(z_AppQ2931ss_0Y_callstate Cs) {
  return Cs >= 0 && Cs < yCallStates ? yPeer[Cs] : Cs;
}

// ---------------------------------------------------------------------------
// Descriptors, parameters and locals.

YPROCEDURE(z_Q2931ssTypes_0042V14_whatloc, "whatLoc", yCC, yLocFrame, yPRD_whatLoc, {})
YPROCEDURE(z_Q2931ssTypes_0042V15_containscausevalue, "containsCauseValue", yCC, yContainsFrame,
           yPRD_containsCauseValue, {})
YPROCEDURE(z_Q2931ssTypes_0042V17_omiter, "omitER", yCC, yOmitFrame, yPRD_omitER, {})
YPROCEDURE(z_Q2931ssTypes_0042V18_truecs, "trueCS", yCC, yTrueFrame, yPRD_trueCS, {})

namespace {
// whatLoc's result is the named result loc.
std::array yPars_whatLoc = {YINOUT(yPrdR_z_Q2931ssTypes_0042V14_whatloc, "loc", yLocFrame, Result,
                                   ySrtR_z_AppQ2931ss_1W_location)};
// Lists the parameters in the order of the builder's arguments, then the result, then the local
// index. The result is declared as an in/out entry because the frame holds a pointer to the
// caller's variable.
std::array yPars_contains = {YPARAMETER(yPrdR_z_Q2931ssTypes_0042V15_containscausevalue, "msg",
                                        yContainsFrame, msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
                             YPARAMETER(yPrdR_z_Q2931ssTypes_0042V15_containscausevalue, "cv",
                                        yContainsFrame, cv, ySrtR_z_AppQ2931ss_2J_causevalue),
                             YINOUT(yPrdR_z_Q2931ssTypes_0042V15_containscausevalue,
                                    "ProcedureResult!", yContainsFrame, Result, xSrtR_SDL_Boolean),
                             YVARIABLE(yPrdR_z_Q2931ssTypes_0042V15_containscausevalue, "index",
                                       yContainsFrame, index, xSrtR_SDL_Integer)};
std::array yPars_omitER = {YPARAMETER(yPrdR_z_Q2931ssTypes_0042V17_omiter, "msg", yOmitFrame, msg,
                                      ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
                           YINOUT(yPrdR_z_Q2931ssTypes_0042V17_omiter, "ProcedureResult!",
                                  yOmitFrame, Result, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
                           YVARIABLE(yPrdR_z_Q2931ssTypes_0042V17_omiter, "rmsg", yOmitFrame, rmsg,
                                     ySrtR_z_AppQ2931ss_1V_q2931ssmessage)};
// The frame field yUsage is listed under the plain name usage. It is filled by the whatUsage call
// at the start of the body and not by the frame builder.
std::array yPars_trueCS = {YPARAMETER(yPrdR_z_Q2931ssTypes_0042V18_truecs, "cs", yTrueFrame, cs,
                                      ySrtR_z_AppQ2931ss_0Y_callstate),
                           YINOUT(yPrdR_z_Q2931ssTypes_0042V18_truecs, "ProcedureResult!",
                                  yTrueFrame, Result, ySrtR_z_AppQ2931ss_0Y_callstate),
                           YVARIABLE(yPrdR_z_Q2931ssTypes_0042V18_truecs, "usage", yTrueFrame,
                                     yUsage, ySrtR_z_IntQ2931ss_B_usagetype)};
} // namespace

// Ties each procedure's descriptor to its table of parameters and locals. The three checkers are
// not among them, as their locals are declared by YCHECK_LOCALS above.
YNODES(yTree_z_Q2931ssTypes_0042V14_whatloc, yPrdR_z_Q2931ssTypes_0042V14_whatloc, yPars_whatLoc)
YNODES(yTree_z_Q2931ssTypes_0042V15_containscausevalue,
       yPrdR_z_Q2931ssTypes_0042V15_containscausevalue, yPars_contains)
YNODES(yTree_z_Q2931ssTypes_0042V17_omiter, yPrdR_z_Q2931ssTypes_0042V17_omiter, yPars_omitER)
YNODES(yTree_z_Q2931ssTypes_0042V18_truecs, yPrdR_z_Q2931ssTypes_0042V18_truecs, yPars_trueCS)

// ---------------------------------------------------------------------------
// Frames for a call.

xPrdNode yFrame_whatLoc(xPrsNode VarP, z_AppQ2931ss_1W_location *Result) {
  // The one builder of these four that looks its procedure up as virtual, which is why it needs
  // the process instance. A derived process type may thus supply another location.
  auto *F = xGetVirtualPrdOf<yLocFrame>(VarP, &yPrdR_z_Q2931ssTypes_0042V14_whatloc);
  F->Result = Result;
  return &F->Head;
}
xPrdNode yFrame_containsCauseValue(const z_AppQ2931ss_1V_q2931ssmessage &Msg,
                                   z_AppQ2931ss_2J_causevalue Cv, SDL_Boolean *Result) {
  // index is not set here; the body gives it 1 before its first use, and the path for absent
  // causes never reads it.
  auto *F = xGetPrdOf<yContainsFrame>(&yPrdR_z_Q2931ssTypes_0042V15_containscausevalue);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, Msg, 0);
  F->cv = Cv;
  F->Result = Result;
  return &F->Head;
}
xPrdNode yFrame_omitER(const z_AppQ2931ss_1V_q2931ssmessage &Msg,
                       z_AppQ2931ss_1V_q2931ssmessage *Result) {
  // rmsg is left alone here because the body gives it its default value before using it. Calling
  // the body without that step would let old contents show through as elements.
  auto *F = xGetPrdOf<yOmitFrame>(&yPrdR_z_Q2931ssTypes_0042V17_omiter);
  yAss_z_AppQ2931ss_1V_q2931ssmessage(&F->msg, Msg, 0);
  F->Result = Result;
  return &F->Head;
}
// The state comes by value and is stored in the frame, so Result may point to the very variable
// the state was read from.
xPrdNode yFrame_trueCS(z_AppQ2931ss_0Y_callstate Cs, z_AppQ2931ss_0Y_callstate *Result) {
  auto *F = xGetPrdOf<yTrueFrame>(&yPrdR_z_Q2931ssTypes_0042V18_truecs);
  F->cs = Cs;
  F->Result = Result;
  return &F->Head;
}
