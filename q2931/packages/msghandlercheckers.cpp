// The checkers of MsgHandler_PT: STATUS, STATUS ENQUIRY and FACILITY, each
// its role table on the check engine. The endpoint reference comes last;
// checkStatus and checkStatusEnquiry keep noER, checkFacility leaves it.
#include "q2931/packages/checkengine.h"

// This is the process type that owns the three checkers. Each YCHECKER below passes it as the
// parent, so the three procedures hang under the same type in the symbol tree. Moving one checker
// to another type means giving that checker its own parent, not changing this name for all three.
#define yMH yPrsR_z_Q2931ssTypes_0042R_msghandler_pt

namespace {
// Every table here has one row for each of the same 23 information elements, in the same order,
// and an element that must not occur still has its NotAllowed row. A new element therefore needs a
// row at the same place in all three tables. For STATUS, callState and causes are Mandatory, while
// endpointState and facilities may be present or absent. A STATUS that carries a callState but no
// causes, for example, breaks the causes row.
const xCheckRow yRows_checkStatus[] = {YCHECK(NotAllowed, aTMAdaptionLayerParameters),
                                       YCHECK(NotAllowed, aTMTrafficDescriptor),
                                       YCHECK(NotAllowed, broadbandBearerCapability),
                                       YCHECK(NotAllowed, broadbandHighLayerInformation),
                                       YCHECK(NotAllowed, broadbandLowLayerInformations),
                                       YCHECK(NotAllowed, broadbandSendingComplete),
                                       YCHECK(Mandatory, callState),
                                       YCHECK(NotAllowed, callingPartyNumber),
                                       YCHECK(NotAllowed, callingPartySubaddress),
                                       YCHECK(NotAllowed, calledPartyNumber),
                                       YCHECK(NotAllowed, calledPartySubaddress),
                                       YCHECK(Mandatory, causes),
                                       YCHECK(NotAllowed, connectionIdentifier),
                                       YCHECK(Allowed, endpointState),
                                       YCHECK(NotAllowed, endToEndTransitDelay),
                                       YCHECK(NotAllowed, notificationIndicator),
                                       YCHECK(NotAllowed, oAMTrafficDescriptor),
                                       YCHECK(NotAllowed, qualityOfServiceParameter),
                                       YCHECK(NotAllowed, restartIndicator),
                                       YCHECK(NotAllowed, transitNetworkSelections),
                                       YCHECK(Allowed, facilities),
                                       YCHECK(NotAllowed, plainParameters),
                                       YCHECK(AllowedER, endpointReference)};

// STATUS ENQUIRY has no Mandatory row, so a message without any of these elements satisfies the
// table. Only facilities and the endpoint reference are accepted. The callState and causes that
// STATUS must carry are refused here, so the two tables cannot stand in for each other. An enquiry
// with a callState breaks the seventh row.
const xCheckRow yRows_checkStatusEnquiry[] = {YCHECK(NotAllowed, aTMAdaptionLayerParameters),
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
                                              YCHECK(NotAllowed, notificationIndicator),
                                              YCHECK(NotAllowed, oAMTrafficDescriptor),
                                              YCHECK(NotAllowed, qualityOfServiceParameter),
                                              YCHECK(NotAllowed, restartIndicator),
                                              YCHECK(NotAllowed, transitNetworkSelections),
                                              YCHECK(Allowed, facilities),
                                              YCHECK(NotAllowed, plainParameters),
                                              YCHECK(AllowedER, endpointReference)};

} // namespace

// The GFP-only coordination's checkFacility walks the same table.
const xCheckRow yRows_checkFacility[xIECount] = {YCHECK(NotAllowed, aTMAdaptionLayerParameters),
                                                 YCHECK(NotAllowed, aTMTrafficDescriptor),
                                                 YCHECK(NotAllowed, broadbandBearerCapability),
                                                 YCHECK(NotAllowed, broadbandHighLayerInformation),
                                                 YCHECK(NotAllowed, broadbandLowLayerInformations),
                                                 YCHECK(NotAllowed, broadbandSendingComplete),
                                                 YCHECK(NotAllowed, callState),
                                                 YCHECK(Allowed, callingPartyNumber),
                                                 YCHECK(Allowed, callingPartySubaddress),
                                                 YCHECK(Allowed, calledPartyNumber),
                                                 YCHECK(Allowed, calledPartySubaddress),
                                                 YCHECK(NotAllowed, causes),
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

// All three checkers use the plain xCheckFrame and the same family, so they differ only in their
// name and table, and a rule is changed by editing a row. The FACILITY table is declared with
// xIECount elements: a surplus row does not compile, but a missing one would leave a zeroed row at
// the end. The other two tables take their size from the rows written.
YCHECKER(z_Q2931ssTypes_0042R5_checkstatus, "checkStatus", yMH, xMsgHandlerFamily, xCheckFrame,
         yRows_checkStatus)
YCHECKER(z_Q2931ssTypes_0042R6_checkstatusenquiry, "checkStatusEnquiry", yMH, xMsgHandlerFamily,
         xCheckFrame, yRows_checkStatusEnquiry)
YCHECKER(z_Q2931ssTypes_0042R7_checkfacility, "checkFacility", yMH, xMsgHandlerFamily, xCheckFrame,
         yRows_checkFacility)

// Their result and locals, in the order of the symbol tree.
YCHECK_LOCALS(z_Q2931ssTypes_0042R5_checkstatus, xCheckFrame, )
YCHECK_LOCALS(z_Q2931ssTypes_0042R6_checkstatusenquiry, xCheckFrame, )
YCHECK_LOCALS(z_Q2931ssTypes_0042R7_checkfacility, xCheckFrame, )

xPrdNode yFrame_checkStatus(z_IntQ2931ss_9_checkresulttype *Result) {
  // This only prepares the call. It makes a frame for the STATUS checker and hands it the address
  // for the verdict; the table is walked once the frame is run. As the result goes by address, it
  // has to live in storage that outlasts the call, such as a variable of the calling process, not
  // a local of a body that may be left in between.
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042R5_checkstatus, Result);
}
xPrdNode yFrame_checkStatusEnquiry(z_IntQ2931ss_9_checkresulttype *Result) {
  // The frame type given here has to be the one named in the checker's YCHECKER and YCHECK_LOCALS
  // lines, since the frame is laid out by one and described by the others. A checker that needs
  // extra locals must change its type in all three places.
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042R6_checkstatusenquiry, Result);
}
xPrdNode yFrame_checkFacility(z_IntQ2931ss_9_checkresulttype *Result) {
  // This frame belongs to the checker of this process type. A checker elsewhere that walks the
  // same FACILITY table needs a frame of its own descriptor, because the descriptor, not the
  // table, says which procedure runs.
  return xCheckFrameOf<xCheckFrame>(yPrdR_z_Q2931ssTypes_0042R7_checkfacility, Result);
}
