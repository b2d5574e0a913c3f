// The checkers of IncomingCallControl_PT on the check engine: CALL
// PROCEEDING, CONNECT and ALERTING (the connection identifier by usage, the
// endpoint reference with the first-answer bookkeeping, RELEASE 89 for a
// reference without party), PARTY ALERTING and ADD PARTY ACKNOWLEDGE (an
// earlier STATUS kept, DROP PARTY ACKNOWLEDGE 89, preres), and ADD PARTY
// REJECT (the endpoint reference cleared with RELEASE 96 or 100).
#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/incomingcallcontrol.h"
#include "q2931/packages/whatusage.h"

// Checks a received message element by element, decides what becomes of it and builds the reply to
// a bad one. A checker is a table of rows sharing one xCheckContext: a plain row names a standard
// examination, a block row runs a step table whose steps count from 0 and name their successors by
// number. The running verdict C.Res() passes from row to row, while yR, res1, yM and yValue in the
// frame carry results between steps. Replies are left in outmsgClear, outmsgStatus or
// outmsgDropAck beside the verdict. A caller starts a checker with the frame that its yFrame_
// function creates.
#define yICC yPrsR_z_Q2931ssTypes_0042O_incomingcallcontrol_pt

namespace {
using yCR = z_IntQ2931ss_9_checkresulttype;
// The verdict after which a block keeps the examined element with C.Keep(). In yAnswerER the party
// of the reference is looked up first, and a reference without party is not kept even though its
// examination gave yOk.
constexpr yCR yOk = z_IntQ2931ss_90_ok;
// Goes with a RELEASE built in outmsgClear. yAnswerER merges it into the running verdict, whereas
// yRejectER sets it outright, so there it replaces whatever the earlier rows found.
constexpr yCR yClearCall = z_IntQ2931ss_91_clearcall;
// Goes with a STATUS in outmsgStatus, like yStatusAndOk; yPending treats the two alike because
// both mean that outmsgStatus must not be lost.
constexpr yCR yStatusAndIgnore = z_IntQ2931ss_92_statusandignore;
// Counts as success beside yOk where a connection identifier is examined as mandatory, so the
// element is kept. The optional examination of the same element keeps it for yOk alone.
constexpr yCR ySplit = z_IntQ2931ss_93_causesplitandok;
// yRejectER merges this for a reference without party. yPartyER tests for it at step 17 and then
// leaves the running verdict alone, so an ignored message does not turn into one answered with
// STATUS.
constexpr yCR yIgnore = z_IntQ2931ss_94_ignore;
// Merged once yPartyER has built a DROP PARTY ACKNOWLEDGE in outmsgDropAck.
constexpr yCR yDropAck = z_IntQ2931ss_95_dropack;
constexpr yCR yStatusAndOk = z_IntQ2931ss_97_statusandok;

// True when the lookup of the received endpoint reference yields the null process identifier. The
// reference is read straight from the message, so the blocks ask this only after the element was
// found present and its examination gave yOk.
bool yNoParty(const xCheckContext &C) {
  const SDL_PId P = yCCPartyOf(C.VarP, C.V.msg->ies.endpointReference);
  return xEq_SDL_PId_NULL(&P) != SDL_False;
}
// The replies built here carry the call reference of the received message, so that they belong to
// the same call.
const z_AppQ2931ss_01_callreference &yCr(const xCheckContext &C) { return C.V.msg->callReference; }
// Two usage values count as the user side; any other value takes the network branch of a decision.
bool yUser(SDL_Integer U) {
  return U == z_IntQ2931ss_B1_userusage || U == z_IntQ2931ss_B3_usersimusage;
}
// Tells whether a STATUS is already waiting in outmsgStatus. yPartyER asks it twice: of the
// running verdict before the reference is examined, and of res1 afterwards.
bool yPending(yCR R) { return R == yStatusAndOk || R == yStatusAndIgnore; }
// Creates the frame of a whatUsage call that writes its answer to Into. The answer exists only
// when the called procedure has returned, so the value call and the decision that uses it must be
// separate steps, in that order. Into has to point into the checker's frame, which outlives the
// call.
xPrdNode yUsageInto(xCheckContext &C, SDL_Integer *Into) {
  return yFrame_z_Q2931ssTypes_00400_whatusage(C.VarP, Into);
}
// Turns the usage in yValue into the number of the next step. The step before must have filled
// yValue through yUsageInto. With the arguments 19 and 22, userSimUsage gives 19, so yAnswerER
// reports the absent reference; a usage outside the two of yUser gives 22 and skips that report.
int yUsageDecision(xCheckContext &C, int User, int Net) {
  xDecisionOf(C.F.yValue, &ySrtR_z_IntQ2931ss_B_usagetype);
  return yUser(C.F.yValue) ? User : Net;
}

// The endpoint reference of CALL PROCEEDING, CONNECT and ALERTING: one
// that names no party clears with RELEASE 89; a missing one is allowed in
// the first answer (and after it, when the first came without), otherwise
// answered with STATUS 100 on the network side. As in every row, the
// paths of the received element meet at one join; a message built by a
// value call is assigned in a task of its own.
constexpr xCheckStep yAnswerER[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 15); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Mandatory(C.ED()); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 4, 11); }),
    xTask([](xCheckContext &C) { C.SetNoER(false); }),
    xDecide([](xCheckContext &C) { return C.If(yNoParty(C), 6, 10); }),
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) { return yCall_createRelease(yCr(C), 89, C.V.outmsgClear); }),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgClear := ", C.V.outmsgClear); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yClearCall); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, 14),
    xTask([](xCheckContext &C) { C.Keep(); }, 14), xTask([](xCheckContext &C) { C.SetNoER(true); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }), xJoin(xRowEnd),
    // 15: no endpoint reference
    xTask([](xCheckContext &C) { C.SetNoER(true); }),
    xDecide([](xCheckContext &C) { return C.If(*C.V.firstERMessage != SDL_False, 17, 23); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return yUsageInto(C, &C.F.yValue); }),
    xDecide([](xCheckContext &C) { return yUsageDecision(C, 19, 22); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Absent(); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.yR); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xTask(
        [](xCheckContext &C) {
          *C.V.firstMsgNoER = SDL_True;
          // Remembers in the data behind C.V that the first answer came without an endpoint
          // reference. Both sides end here: the network directly from step 18, the user side after
          // merging the verdict of C.Absent() in steps 19 to 21. A later answer reads the flag at
          // step 23, and when it is set, another missing reference ends the row without a reply.
          xAssigned("firstMsgNoER := ", C.V.firstMsgNoER, &xSrtR_SDL_Boolean);
        },
        xRowEnd),
    // 23: not the first answer
    xDecide([](xCheckContext &C) { return C.If(*C.V.firstMsgNoER != SDL_False, xRowEnd, 24); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return yUsageInto(C, &C.F.yValue); }),
    xDecide([](xCheckContext &C) { return yUsageDecision(C, 26, 29); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Absent(); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.yR); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, xRowEnd),
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) {
            // Reached on the network side when this is not the first answer and firstMsgNoER is
            // false. With both flags false the path is 0, 15, 16, 23, 24, 25, 29: the STATUS is
            // built, then yStatusAndIgnore is merged into the running verdict. The user side goes
            // from 25 to 26 instead and merges the verdict of C.Absent(), without a STATUS made
            // here.
            return yCall_createStatus(yCr(C), z_AppQ2931ss_0Y0_nullstate, 100, C.V.outmsgStatus);
          }),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgStatus := ", C.V.outmsgStatus); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yStatusAndIgnore); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, xRowEnd)};

// The connection identifier of CALL PROCEEDING, with the endpoint state:
// first as an optional element; on the network side a right one is
// followed by the endpoint state, otherwise it is examined again as a
// mandatory element. The error record is tested once; each received
// branch (the optional and the mandatory examination) ends in a join, and
// the endpoint state is an unexpected element's row.
constexpr xCheckStep yCallProceedingCI[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 17); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.ED(), true); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 6, 9); }),
    xTask([](xCheckContext &C) { C.Keep(); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return yUsageInto(C, &C.F.yValue); }),
    xDecide([](xCheckContext &C) { return yUsageDecision(C, 9, 20); }), xJoin(10),
    // 10: a mandatory element
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Mandatory(C.ED()); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk || C.F.res1 == ySplit, 15, 16); }),
    xTask([](xCheckContext &C) { C.Keep(); }), xJoin(xRowEnd),
    // 17: absent
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Absent(); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.yR); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, xRowEnd),
    // 20: the endpoint state
    xDecide([](xCheckContext &C) { return C.If(C.V.msge->endpointStateEDPresent, 21, xRowEnd); }),
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) { return C.Unexpected(C.V.msge->endpointStateED, false); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.yR); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }), xJoin(xRowEnd)};

// The connection identifier of CONNECT and ALERTING: mandatory when the
// first usage answer is userSimUsage or the second userUsage, in the first
// answer; optional otherwise. Both usage calls come first; the error
// record is tested once and the usage decision made in its branches.
using yUsageFrame = yVDef_yICCCheckUsage;
// Chooses between the mandatory and the optional treatment for both halves of yAnswerCI: at step 3
// for a present element (4 or 10), at step 17 for an absent one (18 or the end of the row). It
// reads both usage answers, so steps 0 and 1 must have run before it. An absent optional element
// therefore leaves the verdict untouched.
int yCIMandatory(xCheckContext &C, int WhenTrue, int WhenFalse) {
  // The two answers are kept apart, the first in yUsage1 and the second in yValue, because each is
  // compared with a different usage. If both calls answer userUsage, the second comparison holds;
  // if both answer userSimUsage, the first does. In either case a false firstERMessage still makes
  // the element optional, so a present one goes from step 3 to 10.
  const bool Mandatory = (C.As<yUsageFrame>().yUsage1 == z_IntQ2931ss_B3_usersimusage ||
                          C.F.yValue == z_IntQ2931ss_B1_userusage) &&
                         *C.V.firstERMessage != SDL_False;
  return C.If(Mandatory, WhenTrue, WhenFalse);
}
constexpr xCheckStep yAnswerCI[] = {
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) { return yUsageInto(C, &C.As<yUsageFrame>().yUsage1); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return yUsageInto(C, &C.F.yValue); }),
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 3, 17); }),
    xDecide([](xCheckContext &C) { return yCIMandatory(C, 4, 10); }),
    // 4: mandatory
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Mandatory(C.ED()); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk || C.F.res1 == ySplit, 9, 16); }),
    xTask([](xCheckContext &C) { C.Keep(); }, 16),
    // 10: optional
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.ED(), true); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 15, 16); }),
    xTask([](xCheckContext &C) { C.Keep(); }), xJoin(xRowEnd),
    // 17: absent: AbsentMandPara when mandatory
    xDecide([](xCheckContext &C) { return yCIMandatory(C, 18, xRowEnd); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Absent(); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.yR); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, xRowEnd)};

// The endpoint reference of PARTY ALERTING and ADD PARTY ACKNOWLEDGE: an
// earlier STATUS kept over the one of mandatoryParaER; a correct one of no
// party gives DROP PARTY ACKNOWLEDGE 89; a faulty one by its action
// indicator; a missing one STATUS 96.
using yOldFrame = yVDef_yICCCheckOldStatus;
// Successor steps in yPartyER for a reference that failed its examination. 17 leads to
// yStatusAndIgnore being merged, unless the running verdict is already yIgnore; 20 merges the
// examination's own verdict res1. Both ways meet at step 22, which records that there is no usable
// reference. The entries are positions in the table below, so a step added or removed before 20
// means renumbering here as well.
constexpr std::array<int16_t, 7> yFaultyByAI = {20, 17, 17, 20, 20, 20, 17};
constexpr xCheckStep yPartyER[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 23); }),
    xDecide([](xCheckContext &C) {
      // This looks at the verdict the earlier rows have left, before the reference itself has been
      // examined.
      xDecisionOf(C.Res(), &ySrtR_z_IntQ2931ss_9_checkresulttype);
      // Step 2 puts the waiting STATUS aside before the examination in step 3. Without one, step 7
      // makes the same examination directly, and both ways meet at step 9.
      return yPending(C.Res()) ? 2 : 7;
    }),
    xTask([](xCheckContext &C) {
      // Saves the earlier STATUS in the checker's own frame, because the examination that follows
      // can put another one into outmsgStatus. This needs yOldFrame as the frame type; xCheckFrame
      // has no oldstatusMsg.
      yAss_z_AppQ2931ss_1V_q2931ssmessage(&C.As<yOldFrame>().oldstatusMsg, *C.V.outmsgStatus, 0);
      xAssigned("oldstatusMsg := ", &C.As<yOldFrame>().oldstatusMsg,
                &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
    }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.MandatoryER(C.ED()); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }), xDecide([](xCheckContext &C) {
      xDecisionOf(C.F.res1, &ySrtR_z_IntQ2931ss_9_checkresulttype);
      // The saved STATUS is put back only when the examination gave a pending verdict of its own.
      // Otherwise step 6 is skipped and outmsgStatus stays as the examination left it.
      return yPending(C.F.res1) ? 6 : 9;
    }),
    xTask(
        [](xCheckContext &C) {
          // The first STATUS wins: the one saved in step 2 replaces the one just made for the
          // reference. Only the message is restored here; res1 keeps the verdict of the
          // examination and is judged at step 9.
          yAss_z_AppQ2931ss_1V_q2931ssmessage(C.V.outmsgStatus, C.As<yOldFrame>().oldstatusMsg, 0);
          xAssigned("outmsgStatus := ", C.V.outmsgStatus, &ySrtR_z_AppQ2931ss_1V_q2931ssmessage);
        },
        9),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.MandatoryER(C.ED()); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 10, 16); }),
    xTask([](xCheckContext &C) { C.SetNoER(false); }), xTask([](xCheckContext &C) { C.Keep(); }),
    xDecide([](xCheckContext &C) { return C.If(yNoParty(C), 13, xRowEnd); }),
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) {
            // The reference was well formed but names no party, so the reply repeats it together
            // with cause 89. Steps 10 and 11 have already marked the reference as present and kept
            // it; only the verdict changes afterwards, by merging yDropAck in step 14.
            return yCall_createCauseER(yPrdR_z_Q2931ssTypes_08_createdroppartyacknowledge, yCr(C),
                                       89, C.V.msg->ies.endpointReference, C.V.outmsgDropAck);
          }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yDropAck); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, xRowEnd),
    // 16: faulty
    xDecide([](xCheckContext &C) {
      // Picks the next step from yFaultyByAI by the action indicator that came with the element.
      // For example, an entry of 17 with a running verdict of yOk goes 17, 18, 19, 22 and merges
      // yStatusAndIgnore; with yIgnore it goes from 17 straight to 22.
      return C.Answer(C.ED().ieAI, &ySrtR_z_IntQ2931ss_2_ieactionindicator, yFaultyByAI);
    }),
    xDecide([](xCheckContext &C) { return C.If(C.Res() == yIgnore, 22, 18); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yStatusAndIgnore); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, 22),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xTask([](xCheckContext &C) { C.SetNoER(true); }, xRowEnd),
    // 23: missing
    xTask([](xCheckContext &C) { C.SetNoER(true); }), xDecide([](xCheckContext &C) {
      // A missing reference is answered only while the message would otherwise still be accepted.
      // Any other verdict, such as yIgnore or yStatusAndIgnore, stays as it is together with the
      // reply already prepared for it.
      return C.If(C.Res() == yOk || C.Res() == yStatusAndOk, 25, xRowEnd);
    }),
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) {
            // Builds the STATUS in outmsgStatus, in place of one that a verdict of yStatusAndOk
            // stood for. Step 26 then sets yStatusAndIgnore without merging, which is enough
            // because step 24 lets only yOk and yStatusAndOk through.
            return yCall_createStatus(yCr(C), z_AppQ2931ss_0Y0_nullstate, 96, C.V.outmsgStatus);
          }),
    xTask([](xCheckContext &C) { C.SetRes(yStatusAndIgnore); }, xRowEnd)};

// The endpoint reference of ADD PARTY REJECT: MandatoryPara; a reference
// of no party is ignored; a faulty or missing one clears the call. The
// paths of the received element meet at one join; a message built by a
// value call is assigned in a task of its own.
constexpr xCheckStep yRejectER[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 14); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Mandatory(C.ED()); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 4, 9); }),
    xTask([](xCheckContext &C) { C.SetNoER(false); }), xTask([](xCheckContext &C) { C.Keep(); }),
    xDecide([](xCheckContext &C) { return C.If(yNoParty(C), 7, 13); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yIgnore); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }, 13),
    // 9: faulty
    xTask([](xCheckContext &C) { C.SetNoER(true); }),
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) { return yCall_createRelease(yCr(C), 100, C.V.outmsgClear); }),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgClear := ", C.V.outmsgClear); }),
    xTask([](xCheckContext &C) { C.SetRes(yClearCall); }), xJoin(xRowEnd),
    // 14: missing
    xTask([](xCheckContext &C) { C.SetNoER(true); }),
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) { return yCall_createRelease(yCr(C), 96, C.V.outmsgClear); }),
    xTask([](xCheckContext &C) { yMessageAssigned("outmsgClear := ", C.V.outmsgClear); }),
    xTask([](xCheckContext &C) { C.SetRes(yClearCall); }, xRowEnd)};

// Shorthand for a row that examines an element the message must not carry. It serves the six
// tables below and is undefined after them.
#define yNA(E) YCHECK(NotAllowed, E)
// endpointState has no row of its own, because yCallProceedingCI examines it from step 20. That
// step is reached when the connection identifier passed the optional examination and the usage is
// the network's. On the user side, or after a wrong identifier, the block goes through the join at
// 9 to step 10 and examines the identifier once more as mandatory. A missing identifier goes 0,
// 17, 18, 19 and merges the verdict of C.Absent().
const xCheckRow yRows_checkCallProceeding[] = {
    yNA(aTMAdaptionLayerParameters),
    yNA(aTMTrafficDescriptor),
    yNA(broadbandBearerCapability),
    yNA(broadbandHighLayerInformation),
    yNA(broadbandLowLayerInformations),
    yNA(broadbandSendingComplete),
    yNA(callState),
    yNA(callingPartyNumber),
    yNA(callingPartySubaddress),
    yNA(calledPartyNumber),
    yNA(calledPartySubaddress),
    yNA(causes),
    YCHECK_BLOCK(connectionIdentifier, yCallProceedingCI),
    YCHECK_BLOCK(endpointReference, yAnswerER),
    yNA(endToEndTransitDelay),
    YCHECK(Allowed, notificationIndicator),
    yNA(oAMTrafficDescriptor),
    yNA(qualityOfServiceParameter),
    yNA(restartIndicator),
    yNA(transitNetworkSelections),
    YCHECK(Allowed, facilities),
    yNA(plainParameters)};

// Unlike CALL PROCEEDING, this table gives endpointState its own row, since yAnswerCI deals with
// the connection identifier alone. yAnswerCI and yAnswerER both read firstERMessage and neither
// changes it, so they agree on whether this is the first answer. The reference comes last, and its
// verdict is merged into what the other rows found.
const xCheckRow yRows_checkConnect[] = {YCHECK(Allowed, aTMAdaptionLayerParameters),
                                        yNA(aTMTrafficDescriptor),
                                        yNA(broadbandBearerCapability),
                                        yNA(broadbandHighLayerInformation),
                                        YCHECK(Allowed, broadbandLowLayerInformations),
                                        yNA(broadbandSendingComplete),
                                        yNA(callState),
                                        yNA(callingPartyNumber),
                                        yNA(callingPartySubaddress),
                                        yNA(calledPartyNumber),
                                        yNA(calledPartySubaddress),
                                        yNA(causes),
                                        YCHECK_BLOCK(connectionIdentifier, yAnswerCI),
                                        yNA(endpointState),
                                        YCHECK(Allowed, endToEndTransitDelay),
                                        YCHECK(Allowed, notificationIndicator),
                                        YCHECK(Allowed, oAMTrafficDescriptor),
                                        yNA(qualityOfServiceParameter),
                                        yNA(restartIndicator),
                                        yNA(transitNetworkSelections),
                                        YCHECK(Allowed, facilities),
                                        yNA(plainParameters),
                                        YCHECK_BLOCK(endpointReference, yAnswerER)};

// Runs the same two blocks as CONNECT, but lets through only the notification indicator and the
// facilities besides the elements those blocks handle.
const xCheckRow yRows_checkAlerting[] = {yNA(aTMAdaptionLayerParameters),
                                         yNA(aTMTrafficDescriptor),
                                         yNA(broadbandBearerCapability),
                                         yNA(broadbandHighLayerInformation),
                                         yNA(broadbandLowLayerInformations),
                                         yNA(broadbandSendingComplete),
                                         yNA(callState),
                                         yNA(callingPartyNumber),
                                         yNA(callingPartySubaddress),
                                         yNA(calledPartyNumber),
                                         yNA(calledPartySubaddress),
                                         yNA(causes),
                                         YCHECK_BLOCK(connectionIdentifier, yAnswerCI),
                                         yNA(endpointState),
                                         yNA(endToEndTransitDelay),
                                         YCHECK(Allowed, notificationIndicator),
                                         yNA(oAMTrafficDescriptor),
                                         yNA(qualityOfServiceParameter),
                                         yNA(restartIndicator),
                                         yNA(transitNetworkSelections),
                                         YCHECK(Allowed, facilities),
                                         yNA(plainParameters),
                                         YCHECK_BLOCK(endpointReference, yAnswerER)};

// The order of the last two rows matters. yPartyER tests the running verdict to see whether an
// earlier row has left a STATUS, so the rows that can produce one must come before it. The
// epilogue names no element and comes after the reference, when the verdict is final. The
// connection identifier is a plain unexpected element here, unlike in ALERTING.
const xCheckRow yRows_checkPartyAlertingER[] = {yNA(aTMAdaptionLayerParameters),
                                                yNA(aTMTrafficDescriptor),
                                                yNA(broadbandBearerCapability),
                                                yNA(broadbandHighLayerInformation),
                                                yNA(broadbandLowLayerInformations),
                                                yNA(broadbandSendingComplete),
                                                yNA(callState),
                                                yNA(callingPartyNumber),
                                                yNA(callingPartySubaddress),
                                                yNA(calledPartyNumber),
                                                yNA(calledPartySubaddress),
                                                yNA(causes),
                                                yNA(connectionIdentifier),
                                                yNA(endpointState),
                                                yNA(endToEndTransitDelay),
                                                YCHECK(Allowed, notificationIndicator),
                                                yNA(oAMTrafficDescriptor),
                                                yNA(qualityOfServiceParameter),
                                                yNA(restartIndicator),
                                                yNA(transitNetworkSelections),
                                                YCHECK(Allowed, facilities),
                                                yNA(plainParameters),
                                                YCHECK_BLOCK(endpointReference, yPartyER),
                                                YCHECK_BLOCK(None, xPreresEpilogue)};

// Ends with the same two rows as the table for PARTY ALERTING, in the same order and for the same
// reason. It differs in the elements it lets through: the adaptation layer parameters, the low
// layer information and the transit delay are allowed as well.
const xCheckRow yRows_checkAddPartyAcknowledgeER[] = {
    YCHECK(Allowed, aTMAdaptionLayerParameters),
    yNA(aTMTrafficDescriptor),
    yNA(broadbandBearerCapability),
    yNA(broadbandHighLayerInformation),
    YCHECK(Allowed, broadbandLowLayerInformations),
    yNA(broadbandSendingComplete),
    yNA(callState),
    yNA(callingPartyNumber),
    yNA(callingPartySubaddress),
    yNA(calledPartyNumber),
    yNA(calledPartySubaddress),
    yNA(causes),
    yNA(connectionIdentifier),
    yNA(endpointState),
    YCHECK(Allowed, endToEndTransitDelay),
    YCHECK(Allowed, notificationIndicator),
    yNA(oAMTrafficDescriptor),
    yNA(qualityOfServiceParameter),
    yNA(restartIndicator),
    yNA(transitNetworkSelections),
    YCHECK(Allowed, facilities),
    yNA(plainParameters),
    YCHECK_BLOCK(endpointReference, yPartyER),
    YCHECK_BLOCK(None, xPreresEpilogue)};

// The causes have a MandatorySplit row, and the notification indicator is refused, unlike in the
// other tables. yRejectER sets yClearCall without merging, so a bad reference overrides the
// earlier rows: with a running verdict of yStatusAndOk and no reference, steps 0, 14, 15, 16 and
// 17 leave a RELEASE with cause 96 and yClearCall. A good reference without party goes through
// step 7 and merges yIgnore instead.
const xCheckRow yRows_checkAddPartyRejectER[] = {yNA(aTMAdaptionLayerParameters),
                                                 yNA(aTMTrafficDescriptor),
                                                 yNA(broadbandBearerCapability),
                                                 yNA(broadbandHighLayerInformation),
                                                 yNA(broadbandLowLayerInformations),
                                                 yNA(broadbandSendingComplete),
                                                 yNA(callState),
                                                 yNA(callingPartyNumber),
                                                 yNA(callingPartySubaddress),
                                                 yNA(calledPartyNumber),
                                                 yNA(calledPartySubaddress),
                                                 YCHECK(MandatorySplit, causes),
                                                 yNA(connectionIdentifier),
                                                 yNA(endpointState),
                                                 yNA(endToEndTransitDelay),
                                                 yNA(notificationIndicator),
                                                 yNA(oAMTrafficDescriptor),
                                                 yNA(qualityOfServiceParameter),
                                                 yNA(restartIndicator),
                                                 yNA(transitNetworkSelections),
                                                 YCHECK(Allowed, facilities),
                                                 yNA(plainParameters),
                                                 YCHECK_BLOCK(endpointReference, yRejectER),
                                                 YCHECK_BLOCK(None, yPreresEpilogueSecond)};
#undef yNA
} // namespace

// Binds each table to its procedure and to the frame type its blocks need. yAnswerCI reads yUsage1
// through C.As<yUsageFrame>(), and yPartyER reads oldstatusMsg through C.As<yOldFrame>(), so a
// table with one of these blocks must not be registered with plain xCheckFrame.
YCHECKER(z_Q2931ssTypes_0042O9_checkcallproceeding, "checkCallProceeding", yICC, xMsgHandlerFamily,
         xCheckFrame, yRows_checkCallProceeding)
YCHECKER(z_Q2931ssTypes_0042OA_checkconnect, "checkConnect", yICC, xMsgHandlerFamily, yUsageFrame,
         yRows_checkConnect)
YCHECKER(z_Q2931ssTypes_0042OB_checkalerting, "checkAlerting", yICC, xMsgHandlerFamily, yUsageFrame,
         yRows_checkAlerting)
YCHECKER(z_Q2931ssTypes_0042OC_checkpartyalertinger, "checkPartyAlertingER", yICC,
         xMsgHandlerFamily, yOldFrame, yRows_checkPartyAlertingER)
YCHECKER(z_Q2931ssTypes_0042OD_checkaddpartyacknowledgeer, "checkAddPartyAcknowledgeER", yICC,
         xMsgHandlerFamily, yOldFrame, yRows_checkAddPartyAcknowledgeER)
YCHECKER(z_Q2931ssTypes_0042OE_checkaddpartyrejecter, "checkAddPartyRejectER", yICC,
         xMsgHandlerFamily, xCheckFrame, yRows_checkAddPartyRejectER)

YCHECK_LOCALS(z_Q2931ssTypes_0042O9_checkcallproceeding, xCheckFrame, )
YCHECK_LOCALS(z_Q2931ssTypes_0042OA_checkconnect, yUsageFrame, Super.)
YCHECK_LOCALS(z_Q2931ssTypes_0042OB_checkalerting, yUsageFrame, Super.)
namespace {
// Lists the parameters and variables of a checker that runs on yOldFrame: preres as an in/out
// parameter, then the common checker fields, then oldstatusMsg. The common fields are reached
// through Super. because yOldFrame holds the basic frame as its first part; the checkers on
// xCheckFrame pass an empty prefix for the same purpose.
#define yOLD_LOCALS(Stem)                                                                       \
  std::array yLocals_##Stem = {YINOUT(yPrdR_##Stem, "preres", yOldFrame, Super.preres,          \
                                      ySrtR_z_IntQ2931ss_A_checkresulttypestatus),              \
                               YCHECK_FIELDS_(Stem, yOldFrame, Super.),                         \
                               YVARIABLE(yPrdR_##Stem, "oldstatusMsg", yOldFrame, oldstatusMsg, \
                                         ySrtR_z_AppQ2931ss_1V_q2931ssmessage)};
yOLD_LOCALS(z_Q2931ssTypes_0042OC_checkpartyalertinger)
yOLD_LOCALS(z_Q2931ssTypes_0042OD_checkaddpartyacknowledgeer)
#undef yOLD_LOCALS
} // namespace
// The two checkers with oldstatusMsg get their node trees from the arrays just defined, where the
// others get theirs from the YCHECK_LOCALS macros. The array has to be defined before its tree,
// which refers to it.
YNODES(yTree_z_Q2931ssTypes_0042OC_checkpartyalertinger,
       yPrdR_z_Q2931ssTypes_0042OC_checkpartyalertinger,
       yLocals_z_Q2931ssTypes_0042OC_checkpartyalertinger)
YNODES(yTree_z_Q2931ssTypes_0042OD_checkaddpartyacknowledgeer,
       yPrdR_z_Q2931ssTypes_0042OD_checkaddpartyacknowledgeer,
       yLocals_z_Q2931ssTypes_0042OD_checkaddpartyacknowledgeer)
YCHECK_LOCALS_ER(z_Q2931ssTypes_0042OE_checkaddpartyrejecter, xCheckFrame, )

xPrdNode yFrame_checkCallProceeding(z_IntQ2931ss_9_checkresulttype *Res) {
  // The frame type given here must be the one named in the YCHECKER entry of the same procedure,
  // because the steps cast the frame to that type. Res is where the caller receives the verdict.
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042O9_checkcallproceeding, Res);
}
xPrdNode yFrame_checkConnect(z_IntQ2931ss_9_checkresulttype *Res) {
  return xCheckFrameOf<yUsageFrame>(yPrdR_z_Q2931ssTypes_0042OA_checkconnect, Res);
}
xPrdNode yFrame_checkAlerting(z_IntQ2931ss_9_checkresulttype *Res) {
  return xCheckFrameOf<yUsageFrame>(yPrdR_z_Q2931ssTypes_0042OB_checkalerting, Res);
}
// Takes Preres as well, the record in which the checker's details reach the caller beside the
// plain verdict. xCheckFrameOf expects the two pointers in the opposite order, Res first.
xPrdNode yFrame_checkPartyAlertingER(z_IntQ2931ss_A_checkresulttypestatus *Preres,
                                     z_IntQ2931ss_9_checkresulttype *Res) {
  return xCheckFrameOf<yOldFrame>(yPrdR_z_Q2931ssTypes_0042OC_checkpartyalertinger, Res, Preres);
}
xPrdNode yFrame_checkAddPartyAcknowledgeER(z_IntQ2931ss_A_checkresulttypestatus *Preres,
                                           z_IntQ2931ss_9_checkresulttype *Res) {
  return xCheckFrameOf<yOldFrame>(yPrdR_z_Q2931ssTypes_0042OD_checkaddpartyacknowledgeer, Res,
                                  Preres);
}
// Uses the basic frame in spite of its Preres, since yRejectER saves no earlier STATUS and needs
// no variables beyond the common ones.
xPrdNode yFrame_checkAddPartyRejectER(z_IntQ2931ss_A_checkresulttypestatus *Preres,
                                      z_IntQ2931ss_9_checkresulttype *Res) {
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042OE_checkaddpartyrejecter, Res, Preres);
}

// A const object at namespace scope has internal linkage in C++, so this declaration is what makes
// the array visible to other source files. The size is fixed at six here and in the definition; a
// further checker has to change both.
extern const xNodeList *const yICCCheckerTrees[6];
const xNodeList *const yICCCheckerTrees[6] = {
    &yTree_z_Q2931ssTypes_0042O9_checkcallproceeding,
    &yTree_z_Q2931ssTypes_0042OA_checkconnect,
    &yTree_z_Q2931ssTypes_0042OB_checkalerting,
    &yTree_z_Q2931ssTypes_0042OC_checkpartyalertinger,
    &yTree_z_Q2931ssTypes_0042OD_checkaddpartyacknowledgeer,
    &yTree_z_Q2931ssTypes_0042OE_checkaddpartyrejecter};
