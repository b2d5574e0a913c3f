// The message checks of IORestart_PT: checkRestartAcknowledge and
// checkRestart, twins on the check engine. For both messages the restart
// indicator is the one mandatory element and the connection identifier the
// one optional element; every other element is unexpected and dropped. The
// value of the restart indicator is not looked at. Each table has rows of
// its own, so that each checker's symbols name lines of their own.
#include "q2931/packages/iorestart.h"

// Shorthand for the IORestart_PT descriptor. Both checkers take it as their owner, so they belong
// to that process type and not to its super type MsgHandler_PT.
#define yIOR yPrsR_z_Q2931ssTypes_0042W_iorestart_pt

namespace {
// Example: if restartIndicator is missing, the mandatory row leads to AbsentMandPara of the
// message handler. Its table has no entry of its own for this message type, so the answer is
// yAbsOther: a STATUS with cause 96 is built in outmsgStatus and the result is statusAndIgnore.
const xCheckRow yRows_checkRestartAcknowledge[] = {
    YCHECK(NotAllowed, aTMAdaptionLayerParameters),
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
    YCHECK(Allowed, connectionIdentifier),
    YCHECK(NotAllowed, endpointState),
    YCHECK(NotAllowed, endToEndTransitDelay),
    YCHECK(NotAllowed, notificationIndicator),
    YCHECK(NotAllowed, oAMTrafficDescriptor),
    YCHECK(NotAllowed, qualityOfServiceParameter),
    YCHECK(Mandatory, restartIndicator),
    YCHECK(NotAllowed, transitNetworkSelections),
    YCHECK(NotAllowed, facilities),
    YCHECK(NotAllowed, plainParameters),
    YCHECK(NotAllowed, endpointReference)};

// Keep this in step with the table above, since both messages obey the same element rules.
// Example: a callState element with the action indicator ieaidiscardandproceed reaches
// UnexpectedPara with known false, gets cause 99, and ends as discardIE without any message being
// built.
const xCheckRow yRows_checkRestart[] = {YCHECK(NotAllowed, aTMAdaptionLayerParameters),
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
                                        YCHECK(Allowed, connectionIdentifier),
                                        YCHECK(NotAllowed, endpointState),
                                        YCHECK(NotAllowed, endToEndTransitDelay),
                                        YCHECK(NotAllowed, notificationIndicator),
                                        YCHECK(NotAllowed, oAMTrafficDescriptor),
                                        YCHECK(NotAllowed, qualityOfServiceParameter),
                                        YCHECK(Mandatory, restartIndicator),
                                        YCHECK(NotAllowed, transitNetworkSelections),
                                        YCHECK(NotAllowed, facilities),
                                        YCHECK(NotAllowed, plainParameters),
                                        YCHECK(NotAllowed, endpointReference)};
} // namespace

// Both checkers borrow the reactions and variables of MsgHandler_PT through xMsgHandlerFamily.
// This works because yIORestart begins with the yMsgHandler record Super, so the family finds msg,
// msge and the output messages in an IORestart instance too.
YCHECKER(z_Q2931ssTypes_0042WC_checkrestartacknowledge, "checkRestartAcknowledge", yIOR,
         xMsgHandlerFamily, xCheckFrame, yRows_checkRestartAcknowledge)
YCHECKER(z_Q2931ssTypes_0042WD_checkrestart, "checkRestart", yIOR, xMsgHandlerFamily, xCheckFrame,
         yRows_checkRestart)

YCHECK_LOCALS(z_Q2931ssTypes_0042WC_checkrestartacknowledge, xCheckFrame, )
YCHECK_LOCALS(z_Q2931ssTypes_0042WD_checkrestart, xCheckFrame, )

xPrdNode yFrame_checkRestartAcknowledge(z_IntQ2931ss_9_checkresulttype *Res) {
  // Res is written when the checker returns, not here, so it must point to storage that outlives
  // the call; the instance record keeps its field res for such a result.
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042WC_checkrestartacknowledge, Res);
}
xPrdNode yFrame_checkRestart(z_IntQ2931ss_9_checkresulttype *Res) {
  // Differs from the frame above only in the descriptor, which selects the other row table; the
  // same rule holds for the lifetime of Res.
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042WD_checkrestart, Res);
}
