// The checkers of OutgoingCallControl_PT on the check engine: SETUP (four
// mandatory elements, the transit network selections by usage, the
// endpoint reference with the rule on its flag, and the two rules across
// elements of a point-to-multipoint call) and CONNECT ACKNOWLEDGE (the
// notification indicator and facilities allowed, every other element
// unexpected).
#include "q2931/packages/constructorcalls.h"
#include "q2931/packages/outgoingcallcontrol.h"
#include "q2931/packages/whatusage.h"

#define yOCC yPrsR_z_Q2931ssTypes_0042S_outgoingcallcontrol_pt

namespace {
using yCR = z_IntQ2931ss_9_checkresulttype;
constexpr yCR yOk = z_IntQ2931ss_90_ok;
constexpr yCR yClearCall = z_IntQ2931ss_91_clearcall;

const z_AppQ2931ss_01_callreference &yCr(const xCheckContext &C) { return C.V.msg->callReference; }
const z_AppQ2931ss_1U_informationelements &yIes(const xCheckContext &C) { return C.V.msg->ies; }
bool yPointToMultiPoint(const xCheckContext &C) {
  return xOptional(yIes(C).broadbandBearerCapability, yIes(C).broadbandBearerCapabilityPresent,
                   "broadbandbearercapability")
             .userPlaneConnectionConfiguration == z_AppQ2931ss_0H1_pointtomultipoint;
}

// The transit network selections: whatUsage asked once, then an optional
// list on the network side (the loop ends at the first record not
// accepted), an unexpected one on the user side (every record examined).
// Steps 2 to 13 are the allowed list, 14 to 22 the unexpected one.
constexpr std::array<int16_t, 4> yListByUsage = {2, 14, 2, 14}; // by UsageType
constexpr xCheckStep yTransitByUsage[] = {
    xCall(xsk_VALUECALL,
          [](xCheckContext &C) {
            return yFrame_z_Q2931ssTypes_00400_whatusage(C.VarP, &C.F.yValue);
          }),
    xDecide([](xCheckContext &C) {
      return C.Answer(C.F.yValue, &ySrtR_z_IntQ2931ss_B_usagetype, yListByUsage);
    }),
    // 2: allowed
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 3, xRowEnd); }),
    xTask([](xCheckContext &C) { C.SetI(1); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.i <= C.Length(), 5, 13); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.EDs(), true); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 10, 13); }),
    xTask([](xCheckContext &C) { C.Keep(); }), xTask([](xCheckContext &C) { C.SetI(C.F.i + 1); }),
    xJoin(4), xJoin(xRowEnd),
    // 14: unexpected
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 15, xRowEnd); }),
    xTask([](xCheckContext &C) { C.SetI(1); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.i <= C.Length(), 17, 22); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.EDs(), false); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.yR); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xTask([](xCheckContext &C) { C.SetI(C.F.i + 1); }), xJoin(16), xJoin(xRowEnd)};

// The endpoint reference of a SETUP: allowed, but one whose flag says the
// calling user did not allocate it counts as a content error (its action
// indicator as received). The flag is read even when the reference did
// not decode (the read of the absent element is reported).
constexpr xCheckStep ySetupER[] = {
    xDecide([](xCheckContext &C) { return C.If(C.Present(), 1, 12); }),
    xDecide([](xCheckContext &C) {
      const bool Flag = xOptional(yIes(C).endpointReference, yIes(C).endpointReferencePresent,
                                  "endpointreference")
                            .eRFlag != SDL_False;
      return C.If(Flag, 3, 2);
    }),
    xTask([](xCheckContext &C) {
      C.V.msge->endpointReferenceED.ieErrorDescr = z_IntQ2931ss_31_iecontenterror;
      xAssigned("msge... := ", C.V.msge, &ySrtR_z_IntQ2931ss_6_msgerror);
    }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Unexpected(C.ED(), true); }),
    xTask([](xCheckContext &C) { C.SetRes1(C.F.yR); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), C.F.res1); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    xDecide([](xCheckContext &C) { return C.If(C.F.res1 == yOk, 8, 10); }),
    xTask([](xCheckContext &C) { C.SetNoER(false); }),
    xTask([](xCheckContext &C) { C.Keep(); }, 11), xTask([](xCheckContext &C) { C.SetNoER(true); }),
    xJoin(xRowEnd),
    // 12: no endpoint reference
    xTask([](xCheckContext &C) { C.SetNoER(true); }, xRowEnd)};

// The rules across elements, on the message as received: a
// point-to-multipoint call with a backward peak cell rate clears with
// RELEASE COMPLETE 73, one without endpoint reference with 96 (tested
// second, so 96 stays when both apply). Each rule tests the presence of
// the elements before it reads them.
constexpr xCheckStep yAcrossElements[] = {
    xDecide([](xCheckContext &C) {
      return C.If(yIes(C).aTMTrafficDescriptorPresent && yIes(C).broadbandBearerCapabilityPresent,
                  1, 5);
    }),
    xDecide([](xCheckContext &C) {
      return C.If(yIes(C).aTMTrafficDescriptor.bwdPeakCellRateCLP01 > 0 && yPointToMultiPoint(C), 2,
                  5);
    }),
    xCall(
        xsk_VALUECALL,
        [](xCheckContext &C) { return yCall_createReleaseComplete(yCr(C), 73, C.V.outmsgClear); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yClearCall); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }),
    // 5: the endpoint reference of a point-to-multipoint call
    xDecide([](xCheckContext &C) {
      return C.If(yIes(C).broadbandBearerCapabilityPresent && !yIes(C).endpointReferencePresent, 6,
                  10);
    }),
    xDecide([](xCheckContext &C) { return C.If(yPointToMultiPoint(C), 7, 10); }),
    xCall(
        xsk_VALUECALL,
        [](xCheckContext &C) { return yCall_createReleaseComplete(yCr(C), 96, C.V.outmsgClear); }),
    xCall(xsk_VALUECALL, [](xCheckContext &C) { return C.Merge(C.Res(), yClearCall); }),
    xTask([](xCheckContext &C) { C.SetRes(C.F.yM); }), xJoin(xRowEnd)};

#define yNA(E) YCHECK(NotAllowed, E)
#define yAL(E) YCHECK(Allowed, E)
#define yMA(E) YCHECK(Mandatory, E)
// The facilities have no row: a SETUP keeps none.
const xCheckRow yRows_checkSetup[] = {yAL(aTMAdaptionLayerParameters),
                                      yMA(aTMTrafficDescriptor),
                                      yMA(broadbandBearerCapability),
                                      yAL(broadbandHighLayerInformation),
                                      yAL(broadbandLowLayerInformations),
                                      yAL(broadbandSendingComplete),
                                      yNA(callState),
                                      yAL(callingPartyNumber),
                                      yAL(callingPartySubaddress),
                                      yMA(calledPartyNumber),
                                      yAL(calledPartySubaddress),
                                      yNA(causes),
                                      yAL(connectionIdentifier),
                                      yNA(endpointState),
                                      yAL(endToEndTransitDelay),
                                      yAL(notificationIndicator),
                                      yAL(oAMTrafficDescriptor),
                                      yMA(qualityOfServiceParameter),
                                      yNA(restartIndicator),
                                      YCHECK_BLOCK(transitNetworkSelections, yTransitByUsage),
                                      yNA(plainParameters),
                                      YCHECK_BLOCK(endpointReference, ySetupER),
                                      YCHECK_BLOCK(None, yAcrossElements)};

const xCheckRow yRows_checkConnectAcknowledge[] = {yNA(aTMAdaptionLayerParameters),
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
                                                   yAL(notificationIndicator),
                                                   yNA(oAMTrafficDescriptor),
                                                   yNA(qualityOfServiceParameter),
                                                   yNA(restartIndicator),
                                                   yNA(transitNetworkSelections),
                                                   yAL(facilities),
                                                   yNA(plainParameters),
                                                   yNA(endpointReference)};
#undef yNA
#undef yAL
#undef yMA
} // namespace

YCHECKER(z_Q2931ssTypes_0042SA_checksetup, "checkSetup", yOCC, xMsgHandlerFamily, xCheckFrame,
         yRows_checkSetup)
YCHECKER(z_Q2931ssTypes_0042SB_checkconnectacknowledge, "checkConnectAcknowledge", yOCC,
         xMsgHandlerFamily, xCheckFrame, yRows_checkConnectAcknowledge)
YCHECK_LOCALS(z_Q2931ssTypes_0042SA_checksetup, xCheckFrame, )
YCHECK_LOCALS(z_Q2931ssTypes_0042SB_checkconnectacknowledge, xCheckFrame, )

xPrdNode yFrame_checkSetup(z_IntQ2931ss_9_checkresulttype *Res) {
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042SA_checksetup, Res);
}
xPrdNode yFrame_checkConnectAcknowledge(z_IntQ2931ss_9_checkresulttype *Res) {
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042SB_checkconnectacknowledge, Res);
}
