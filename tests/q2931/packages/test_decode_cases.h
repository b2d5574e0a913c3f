// The contents cases of every element decoder, from the edge cases of each
// element: the contents, the verdict and the working record they give (in
// ASN.1 notation; null where the test does not look at it), and the
// announced length where it is not the number of octets. Each group hands
// its cases to Check, element by element.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

// Tables of element contents paired with the result a decoder must give, written once so that any
// checker can run over them. Each group function calls the visitor with an element's name and its
// cases; the last function runs the groups in turn. The fields match what DecodeContents takes and
// returns: Contents and Announced go in, where -1 means the real count, and Verdict and Text come
// out. Refused cases often give a Text too, which pins how much of the record was filled before
// the decoder stopped. A null Text leaves only the verdict to check.
struct ContentsCase {
  std::vector<int> Contents;
  bool Verdict;
  const char *Text;   // the record; null when not compared
  int Announced = -1; // the length the header announces, when not the count
};
// The list refers to a temporary array that dies when the call to the visitor ends, so a visitor
// that wants the cases later must copy the elements and not the list. The name must be spelled as
// in the dispatch table if it is looked up with RowNamed, which reports a failure for an unknown
// name and then returns row 0.
typedef std::function<void(const char *Element, std::initializer_list<ContentsCase> Cases)>
    CaseVisitor;

inline void SendingCompleteCases(const CaseVisitor &Check) {
  // The accepted octets share the bits of 0xA1: 0xA3 and 0xFF only add others. 0x21 lacks the top
  // bit and 0xA0 the lowest one, and each is refused. The last case holds no octet but announces
  // one, so the decoder must compare the announced length with the data before it reads.
  Check("broadbandSendingComplete", {{{0xA1}, true, nullptr},
                                     {{0xA3}, true, nullptr},
                                     {{0xFF}, true, nullptr},
                                     {{0x21}, false, nullptr},
                                     {{0xA0}, false, nullptr},
                                     {{0xA1, 0xA1}, false, nullptr},
                                     {{}, false, nullptr, 1}});
}

inline void RepeatIndicatorAndShiftsCases(const CaseVisitor &Check) {
  // The accepted octets have both 0x80 and 0x02 set, while the bits 0x01 and 0x04 may vary, as
  // 0x83 and 0x86 show. 0x81 lacks 0x02 and 0x02 lacks 0x80. A second octet is refused even when
  // it repeats a good one.
  Check("broadbandRepeatIndicator", {{{0x82}, true, nullptr},
                                     {{0x83}, true, nullptr},
                                     {{0x86}, true, nullptr},
                                     {{0x81}, false, nullptr},
                                     {{0x02}, false, nullptr},
                                     {{0x82, 0x82}, false, nullptr},
                                     {{}, false, nullptr, 1}});
  // Both shifts must pass the same cases. The top bit has to be set and the low three bits zero:
  // 0xF8 passes with all the bits between them set, whereas 0x85 fails for its low bits and 0x00
  // for its top bit.
  for (const char *Shift : {"broadbandNonLockingShift", "broadbandLockingShift"})
    Check(Shift, {{{0x80}, true, nullptr},
                  {{0xF8}, true, nullptr},
                  {{0x88}, true, nullptr},
                  {{0x85}, false, nullptr},
                  {{0x00}, false, nullptr},
                  {{0x80, 0x80}, false, nullptr},
                  {{}, false, nullptr, 1}});
}

inline void NotificationIndicatorCases(const CaseVisitor &Check) {
  // One or two octets are taken over whole, without a look at their bits. Three octets, or one
  // where two are announced, must leave the string empty, so a decoder that copied before checking
  // the length would fail on the text even with the right verdict.
  Check("notificationIndicator", {{{0x00}, true, "'00'H"},
                                  {{0x12, 0x34}, true, "'1234'H"},
                                  {{0x12, 0x34, 0x56}, false, "''H"},
                                  {{0x12}, false, "''H", 2}});
}

inline void RestartIndicatorCases(const CaseVisitor &Check) {
  // The class is in the low three bits and the top bit must be set. 0x9A is 1001 1010 in binary:
  // its low three bits give 2, as in 0x82, and the bits 0x18 are ignored. A refused 0x83 shows
  // indicatedVC, the same text as a good 0x80, so here only the verdict tells them apart.
  Check("restartIndicator", {{{0x80}, true, "indicatedVC"},
                             {{0x81}, true, "allVCControlledBySignallingChannel"},
                             {{0x82}, true, "allVC"},
                             {{0x9A}, true, "allVC"},
                             {{0x83}, false, "indicatedVC"},
                             {{0x87}, false, nullptr},
                             {{0x02}, false, nullptr},
                             {{0x80, 0x80}, false, nullptr}});
}

inline void FacilityCases(const CaseVisitor &Check) {
  // The first octet must have its top bit set and 0x11 in its low five bits; 0xF1 passes because
  // the two bits between are ignored, and 0x92 fails because its low bits give 0x12. That octet is
  // checked but not stored: the record holds just the octets after it. The last case has three
  // octets where five are announced.
  Check("facility", {{{0x91, 0xA1, 0x03, 0x02}, true, "'A10302'H"},
                     {{0xF1, 0x01}, true, "'01'H"},
                     // Only the profile octet: the empty component string.
                     {{0x91}, true, "''H"},
                     {{0x11, 0x01}, false, "''H"},
                     {{0x92, 0x01}, false, "''H"},
                     {{0x91, 0x01, 0x02}, false, nullptr, 5}});
}

inline void HighLayerInformationCases(const CaseVisitor &Check) {
  // The first octet, top bit included, chooses the type: 0x80, 0x81, 0x83 and 0x84 are known, and
  // 0x82 is refused although it lies between them. 0xFF shows that no spare bits are masked off to
  // make a known type. With 0x83, six octets of information pass and a seventh is refused.
  Check("broadbandHighLayerInformation",
        {{{0x81, 0x11, 0x22},
          true,
          "{ highLayerInformationType userSpecificHighLayerInformation, highLayerInformation "
          "'1122'H }"},
         {{0x80},
          true,
          "{ highLayerInformationType isoIecHighLayerInformation, "
          "highLayerInformation ''H }"},
         {{0x83, 1, 2, 3, 4, 5, 6},
          true,
          "{ highLayerInformationType vendorSpecificApplicationIdentifier, "
          "highLayerInformation '010203040506'H }"},
         // Only its first octet: the information empty but present.
         {{0x84},
          true,
          "{ highLayerInformationType teleserviceHighLayerInformation, "
          "highLayerInformation ''H }"},
         {{0x82}, false, nullptr},
         {{0x85}, false, nullptr},
         {{0xFF}, false, nullptr},
         {{0x01}, false, nullptr},
         {{0x83, 1, 2, 3, 4, 5, 6, 7}, false, nullptr}});
}

inline void CallStateAndEndpointStateCases(const CaseVisitor &Check) {
  // The whole octet is the state, with no top bit to set as in most of the other elements. 0x4A
  // has 0x0A in its low six bits but is still refused, so the upper two bits must be checked and
  // not masked away. 0x05 is refused and leaves nullState, which is also the text of a good 0x00.
  Check("callState", {{{0x0A}, true, "activeState"},
                      {{0x00}, true, "nullState"},
                      {{0x19}, true, "overlapReceiving"},
                      {{0x3D}, true, "restartRequest"},
                      {{0x3E}, true, "restartState"},
                      {{0x05}, false, "nullState"},
                      {{0x0D}, false, nullptr},
                      {{0x3F}, false, nullptr},
                      {{0x4A}, false, nullptr},
                      {{0x0A, 0x0A}, false, nullptr},
                      {{}, false, nullptr, 1}});
  // The values form a list with gaps, not a range: 0x0A and 0x0C pass while 0x02, 0x03, 0x05 and
  // 0x08 between or below them fail. The refused 0x02 must leave the record at nullPartyState and
  // not store a neighbouring state.
  Check("endpointState", {{{0x0A}, true, "activePartyState"},
                          {{0x00}, true, "nullPartyState"},
                          {{0x0C}, true, "dropPartyReceived"},
                          {{0x02}, false, "nullPartyState"},
                          {{0x03}, false, nullptr},
                          {{0x05}, false, nullptr},
                          {{0x08}, false, nullptr},
                          {{0x0A, 0x0A}, false, nullptr}});
}

inline void CauseCases(const CaseVisitor &Check) {
  std::vector<int> Thirty = {0x80, 0x90};
  // resize keeps the two octets already there and fills up with 0x01, so the result is the
  // location, the cause value and 28 octets of diagnostics: the longest contents that pass. One
  // octet more is refused.
  Thirty.resize(30, 0x01);
  std::vector<int> ThirtyOne = Thirty;
  ThirtyOne.push_back(0x01);
  // The location is in the low four bits of the first octet and the value in the low seven of the
  // second: 0x82, 0x9F gives location 2 and value 31, and 0xE2 still gives location 2 because the
  // bits 0x60 are ignored. Both octets need their top bit. A lone 0x85 is refused with location 5
  // already stored, whereas 31 octets leave the value at 0 and not at the 16 that 0x90 would give,
  // so the length is checked first.
  Check("cause", {{{0x80, 0x90}, true, "{ location 0, causeValue 16 }"},
                  {{0x82, 0x9F, 0x01}, true, "{ location 2, causeValue 31, diagnostics '01'H }"},
                  {{0xE2, 0x90}, true, "{ location 2, causeValue 16 }"},
                  {{0x02, 0x90}, false, "{ location 0, causeValue 0 }"},
                  {{0x80, 0x10}, false, "{ location 0, causeValue 0 }"},
                  {{0x85}, false, "{ location 5, causeValue 0 }"},
                  {Thirty, true, nullptr},
                  {ThirtyOne, false, "{ location 0, causeValue 0 }"}});
}

inline void ConnectionIdentifierCases(const CaseVisitor &Check) {
  // The record when the contents are refused before a field is filled. It serves the wrong
  // lengths, four and six octets, and first octets that fail on the top bit or on the signalling.
  const char *Zero =
      "{ vPAssociatedSignalling vPAssociated, vCIChoice exclusiveVCI, vPCI 0, vCI 0 }";
  // In the first octet the bits 0x18 give the signalling and the low three the choice of VCI; the
  // bits 0x60 are ignored, so 0xE9 reads as explicit with any VCI. Two big-endian pairs follow:
  // 0x01, 0x00 is 256. The texts also pin the order of the steps. 0x8A has a bad choice but a good
  // signalling, which is kept. A VPCI of 31 is refused only after both numbers are stored, so the
  // record shows 31 and 64.
  Check("connectionIdentifier",
        {// A VCI below 32 is accepted, a VPCI below 32 refused.
         {{0x88, 0x00, 0x20, 0x00, 0x05},
          true,
          "{ vPAssociatedSignalling explicitVPCIIndication, vCIChoice exclusiveVCI, vPCI 32, "
          "vCI 5 }"},
         {{0x88, 0x00, 0x1F, 0x00, 0x40},
          false,
          "{ vPAssociatedSignalling explicitVPCIIndication, vCIChoice exclusiveVCI, vPCI 31, "
          "vCI 64 }"},
         {{0x80, 0x00, 0x20, 0x00, 0x05},
          true,
          "{ vPAssociatedSignalling vPAssociated, vCIChoice exclusiveVCI, vPCI 32, vCI 5 }"},
         {{0xE9, 0x01, 0x00, 0x01, 0x00},
          true,
          "{ vPAssociatedSignalling explicitVPCIIndication, vCIChoice anyVCI, vPCI 256, vCI 256 }"},
         {{0x08, 0x00, 0x20, 0x00, 0x40}, false, Zero},
         {{0x98, 0x00, 0x20, 0x00, 0x40}, false, Zero},
         {{0x8A, 0x00, 0x20, 0x00, 0x40},
          false,
          "{ vPAssociatedSignalling explicitVPCIIndication, vCIChoice exclusiveVCI, vPCI 0, "
          "vCI 0 }"},
         {{0x88, 0x00, 0x20, 0x00}, false, Zero},
         {{0x88, 0x00, 0x20, 0x00, 0x40, 0x00}, false, Zero}});
}

inline void EndpointReferenceCases(const CaseVisitor &Check) {
  // The first octet must be 0x00 and exactly two more follow. The flag is the inverse of the top
  // bit of the pair, and the other 15 bits are the value: 0x0005 gives TRUE and 5, 0x8005 gives
  // FALSE and 5, and 0xFFFF gives FALSE and 32767. A refused identifier type leaves FALSE and 0.
  Check("endpointReference", {{{0x00, 0x00, 0x05}, true, "{ eRFlag TRUE, eRValue 5 }"},
                              {{0x00, 0x80, 0x05}, true, "{ eRFlag FALSE, eRValue 5 }"},
                              {{0x00, 0xFF, 0xFF}, true, "{ eRFlag FALSE, eRValue 32767 }"},
                              {{0x01, 0x00, 0x05}, false, "{ eRFlag FALSE, eRValue 0 }"},
                              {{0x00, 0x05}, false, nullptr},
                              {{0x00, 0x00, 0x05, 0x00}, false, nullptr}});
}

inline void OAMTrafficDescriptorCases(const CaseVisitor &Check) {
  // The first octet holds shaping in 0x60, compliance in 0x10 and fault management in 0x07; the
  // second holds the forward rate in 0x70 and the backward one in 0x07. Thus 0xC4 gives 4 twice,
  // percent1 both ways, and 0x99 gives 1 twice, percent01. The bit 0x08 is ignored in both octets,
  // as 0x98, 0x99 shows. A value of 2 in any of the fields wider than one bit is refused. With
  // 0xB1, 0x00 the second octet fails for its top bit, but the fields of the first stay stored.
  Check("oAMTrafficDescriptor",
        {{{0x80, 0x80},
          true,
          "{ shapingIndicator noRequirementOnShaping, complianceIndicator oAMF5FlowOptional, "
          "userNetworkFaultMgmtIndicator noUserOriginatedFaultMgmtIndications, "
          "fwdOAMF5FlowIndicator percent0, bwdOAMF5FlowIndicator percent0 }"},
         {{0xB1, 0xC4},
          true,
          "{ shapingIndicator aggregateShaping, complianceIndicator oAMF5FlowMandatory, "
          "userNetworkFaultMgmtIndicator userOriginatedFaultMgmtIndications, "
          "fwdOAMF5FlowIndicator percent1, bwdOAMF5FlowIndicator percent1 }"},
         {{0x98, 0x99},
          true,
          "{ shapingIndicator noRequirementOnShaping, complianceIndicator oAMF5FlowMandatory, "
          "userNetworkFaultMgmtIndicator noUserOriginatedFaultMgmtIndications, "
          "fwdOAMF5FlowIndicator percent01, bwdOAMF5FlowIndicator percent01 }"},
         {{0x00, 0x80}, false, nullptr},
         {{0xB1, 0x00},
          false,
          "{ shapingIndicator aggregateShaping, complianceIndicator oAMF5FlowMandatory, "
          "userNetworkFaultMgmtIndicator userOriginatedFaultMgmtIndications, "
          "fwdOAMF5FlowIndicator percent0, bwdOAMF5FlowIndicator percent0 }"},
         {{0xC0, 0x80}, false, nullptr},
         {{0x82, 0x80}, false, nullptr},
         {{0x80, 0xA0}, false, nullptr},
         {{0x80, 0x82}, false, nullptr},
         {{0x80}, false, nullptr},
         {{0x80, 0x80, 0x80}, false, nullptr}});
}

inline void QualityOfServiceCases(const CaseVisitor &Check) {
  // Two zero octets are the only contents that pass here. A class other than zero in either
  // direction is refused, and so is 0x80 in both, which means the top bit is not ignored as a
  // marker.
  Check("qualityOfServiceParameter", {{{0x00, 0x00}, true, nullptr},
                                      {{0x00, 0x01}, false, nullptr},
                                      {{0x01, 0x00}, false, nullptr},
                                      {{0x80, 0x80}, false, nullptr},
                                      {{0x00}, false, nullptr},
                                      {{0x00, 0x00, 0x00}, false, nullptr}});
}

inline void EndToEndTransitDelayCases(const CaseVisitor &Check) {
  // Each sub-field is an identifier and a big-endian pair: 0x01, 0x00, 0x64 gives 100. The
  // identifiers have no top bit, so 0x81 is refused. The cumulative delay must come first and the
  // maximum, 0x03, may follow; a second 0x01 is refused, but the 16 read before it stays. Seven
  // octets leave 0 where a decoder that began to read before checking the length would leave 16.
  Check("endToEndTransitDelay",
        {{{0x01, 0x00, 0x64}, true, "{ cumulativeTransitDelay 100 }"},
         {{0x01, 0x01, 0x00, 0x03, 0x02, 0x00},
          true,
          "{ cumulativeTransitDelay 256, maximumEndToEndTransitDelay 512 }"},
         {{0x01, 0xFF, 0xFF}, true, "{ cumulativeTransitDelay 65535 }"},
         {{0x03, 0x00, 0x10}, false, nullptr},
         {{0x01, 0x00, 0x10, 0x01, 0x00, 0x20}, false, "{ cumulativeTransitDelay 16 }"},
         {{0x01}, false, nullptr},
         {{0x01, 0x00}, false, nullptr},
         {{0x01, 0x00, 0x10, 0x03}, false, nullptr},
         {{0x01, 0x00, 0x10, 0x03, 0x00}, false, nullptr},
         {{0x01, 0x00, 0x10, 0x03, 0x00, 0x20, 0x00}, false, "{ cumulativeTransitDelay 0 }"},
         {{0x81, 0x00, 0x10}, false, nullptr}});
}

inline void ATMTrafficDescriptorCases(const CaseVisitor &Check) {
  // Each rate is an identifier and three octets, highest first: 0, 1, 0x2C is 300 and 1, 0, 0 is
  // 65536. The sub-fields may come in any order, but the text keeps the order of the record. Both
  // CLP=0+1 rates, 0x84 and 0x85, must be there. A CLP=0 rate may equal its total, as the 9 under
  // 0x83 and 0x85 does, but not exceed it, and this can only be judged once all the sub-fields are
  // read, since 0x83 may come before or after 0x85.
  Check("aTMTrafficDescriptor",
        {{{0x84, 0, 1, 0x2C, 0x85, 0, 0, 1},
          true,
          "{ fwdPeakCellRateCLP01 300, bwdPeakCellRateCLP01 1 }"},
         {{0x85, 0, 0, 1, 0x84, 0, 1, 0x2C},
          true,
          "{ fwdPeakCellRateCLP01 300, bwdPeakCellRateCLP01 1 }"},
         {{0x85, 0, 0, 9, 0x83, 0, 0, 9, 0x84, 1, 0, 0, 0x82, 0, 0, 0},
          true,
          "{ fwdPeakCellRateCLP0 0, bwdPeakCellRateCLP0 9, fwdPeakCellRateCLP01 65536, "
          "bwdPeakCellRateCLP01 9 }"},
         // A CLP=0 rate above its CLP=0+1 rate.
         {{0x82, 0, 0, 10, 0x84, 0, 0, 9, 0x85, 0, 0, 9}, false, nullptr},
         {{0x83, 0, 0, 10, 0x84, 0, 0, 9, 0x85, 0, 0, 9}, false, nullptr},
         {{0x84, 0, 0, 9, 0x84, 0, 0, 9, 0x85, 0, 0, 9}, false, nullptr},
         {{0x86, 0, 0, 9, 0x84, 0, 0, 9, 0x85, 0, 0, 9}, false, nullptr},
         {{0x02, 0, 0, 9, 0x84, 0, 0, 9, 0x85, 0, 0, 9}, false, nullptr},
         {{0x84, 0, 0, 9, 0x85, 0, 0}, false, nullptr},
         {{0x84, 0, 0, 9, 0x85}, false, nullptr},
         {{0x84, 0, 0, 9}, false, nullptr},
         {{0x85, 0, 0, 9, 0x83, 0, 0, 9, 0x84, 1, 0, 0, 0x82, 0, 0, 0, 0x82}, false, nullptr}});
}

inline void BearerCapabilityCases(const CaseVisitor &Check) {
  // A clear top bit in the first octet announces an extra octet with traffic type and timing:
  // 0x10, 0x85, 0xA1 has it, and 0x85 splits into traffic type 1 and timing 1. In 0x83, 0x88, 0x80
  // the top bit says there is none, so three octets are one too many. The last octet has clipping
  // in 0x60 and the configuration in 0x03; its bits 0x1C are ignored, so 0x9C reads as 0x80. The
  // values 2 and 3 of either field are refused.
  Check("broadbandBearerCapability",
        {{{0x81, 0x80},
          true,
          "{ bearerClass bCOBA, susceptibilityToClipping isSusceptibleToClipping, "
          "userPlaneConnectionConfiguration pointToPoint }"},
         {{0x10, 0x85, 0xA1},
          true,
          "{ bearerClass bCOBX, trafficType constantBitRate, timingRequirements "
          "endToEndTimingRequirements, susceptibilityToClipping notSusceptibleToClipping, "
          "userPlaneConnectionConfiguration pointToMultiPoint }"},
         {{0x03, 0x80, 0x80},
          true,
          "{ bearerClass bCOBC, trafficType nullTrafficType, timingRequirements "
          "noTimingRequirements, susceptibilityToClipping isSusceptibleToClipping, "
          "userPlaneConnectionConfiguration pointToPoint }"},
         {{0x83, 0x88, 0x80}, false, nullptr},
         {{0xE1, 0x9C},
          true,
          "{ bearerClass bCOBA, susceptibilityToClipping isSusceptibleToClipping, "
          "userPlaneConnectionConfiguration pointToPoint }"},
         {{0x82, 0x80}, false, nullptr},
         {{0x91, 0x80}, false, nullptr},
         {{0x10, 0x05, 0x80}, false, nullptr},
         {{0x10, 0x8C, 0x80}, false, nullptr},
         {{0x10, 0x83, 0x80}, false, nullptr},
         {{0x81, 0x00}, false, nullptr},
         {{0x81, 0xC0}, false, nullptr},
         {{0x81, 0xE0}, false, nullptr},
         {{0x81, 0x82}, false, nullptr},
         {{0x81, 0x83}, false, nullptr},
         {{0x81, 0x80, 0x80, 0x80}, false, nullptr}});
}

// The first octet chooses the AAL type, and with it the variant of the record and the sub-fields
// allowed after it. Sub-fields may come in any order. For type 1 the subtype 0x85 and the rate
// 0x86 are both required, while types 3/4 and 5 pass with nothing after the first octet. An
// identifier of another type is refused, such as 0x8C under type 1 or 0x82 under type 5.
inline void AALParametersCases(const CaseVisitor &Check) {
  // Type 1 with each of its sub-fields once: one octet for the type, five sub-fields of two octets
  // and two of three, 17 in all. The block size 0x01, 0x78 is 256 + 120 = 376.
  std::vector<int> Seventeen = {0x01, 0x85, 0x01, 0x86, 0x80, 0x87, 0x00, 0x02, 0x88,
                                0x01, 0x89, 0x01, 0x8A, 0x01, 0x78, 0x8B, 0x07};
  std::vector<int> Eighteen = Seventeen;
  // The extra octet makes the contents too long for type 1. The expected text is the voice
  // variant, as for the unknown type 0x04, so the refusal must come before type 1 is selected in
  // the record.
  Eighteen.push_back(0x00);
  // The multiplier depends on the rate: 0x80 takes 2 to 65535 and may go without one, 0x81 takes 1
  // to 7, and 0x01 refuses it. As sub-fields are free in order, this check has to wait until both
  // are known. MID values keep ten bits, so 0x0400 reads as 0. Repeating a sub-field is refused,
  // except the SSCS type 0x84 of type 5, where the later value replaces the earlier: 1 and then 4
  // gives frameRelaySSCS.
  Check("aTMAdaptionLayerParameters",
        {{{0x00}, true, "AALTypeVoiceParameterValues : Null"},
         {{0x00, 0x00}, false, "AALTypeVoiceParameterValues : Null"},
         {{0x02}, true, "AALType2ParameterValues : Null"},
         {{0x02, 0x85}, false, "AALType2ParameterValues : Null"},
         {{0x04}, false, "AALTypeVoiceParameterValues : Null"},
         {{0x06}, false, nullptr},
         {{0xFF}, false, nullptr},
         {Seventeen, true,
          "AALType1ParameterValues : { aAL1Subtype aAL1Subtype1, cBRRate cBRn64k, multiplier 2, "
          "sCFRMethod synchronousResidualTimeStamp, eCMethod fwdCorrectionLossSensitive, "
          "sDTBSize 376, pFCMethod 7 }"},
         {Eighteen, false, "AALTypeVoiceParameterValues : Null"},
         {{0x01, 0x85, 0x01, 0x86, 0x01},
          true,
          "AALType1ParameterValues : { aAL1Subtype aAL1Subtype1, cBRRate cBR64k }"},
         {{0x01, 0x86, 0x01, 0x85, 0x01},
          true,
          "AALType1ParameterValues : { aAL1Subtype aAL1Subtype1, cBRRate cBR64k }"},
         {{0x01, 0x85, 0x01}, false, nullptr},
         {{0x01, 0x86, 0x01}, false, nullptr},
         {{0x01, 0x85, 0x03, 0x86, 0x01}, false, nullptr},
         {{0x01}, false, nullptr},
         // Multipliers by CBR rate.
         {{0x01, 0x85, 0x00, 0x86, 0x80, 0x87, 0x00, 0x01}, false, nullptr},
         {{0x01, 0x85, 0x00, 0x86, 0x80, 0x87, 0xFF, 0xFF}, true, nullptr},
         {{0x01, 0x85, 0x00, 0x86, 0x81, 0x87, 0x00, 0x01}, true, nullptr},
         {{0x01, 0x85, 0x00, 0x86, 0x81, 0x87, 0x00, 0x07}, true, nullptr},
         {{0x01, 0x85, 0x00, 0x86, 0x81, 0x87, 0x00, 0x00}, false, nullptr},
         {{0x01, 0x85, 0x00, 0x86, 0x81, 0x87, 0x00, 0x08}, false, nullptr},
         {{0x01, 0x85, 0x00, 0x86, 0x01, 0x87, 0x00, 0x02}, false, nullptr},
         {{0x01, 0x85, 0x00, 0x86, 0x80},
          true,
          "AALType1ParameterValues : { aAL1Subtype aAL1Subtype0, cBRRate cBRn64k }"},
         // Partially filled cells: 1 to 7.
         {{0x01, 0x85, 0x00, 0x86, 0x01, 0x8B, 0x01}, true, nullptr},
         {{0x01, 0x85, 0x00, 0x86, 0x01, 0x8B, 0x00}, false, nullptr},
         {{0x01, 0x85, 0x00, 0x86, 0x01, 0x8B, 0x08}, false, nullptr},
         {{0x01, 0x85, 0x00, 0x86, 0x01, 0x8B, 0x2F}, false, nullptr},
         // A two-octet value cut by the end of the contents.
         {{0x01, 0x85, 0x00, 0x86, 0x01, 0x87, 0x00}, false, nullptr},
         {{0x01, 0x85, 0x00, 0x86, 0x01, 0x8A, 0x01}, false, nullptr},
         // A sub-field twice; an identifier of another AAL type.
         {{0x01, 0x85, 0x00, 0x85, 0x00, 0x86, 0x01}, false, nullptr},
         {{0x01, 0x85, 0x00, 0x86, 0x01, 0x8C, 0x00, 0x10}, false, nullptr},
         // A multiplier as the first sub-field decodes like any other.
         {{0x01, 0x87, 0x00, 0x02, 0x85, 0x00, 0x86, 0x80},
          true,
          "AALType1ParameterValues : { aAL1Subtype aAL1Subtype0, cBRRate cBRn64k, multiplier 2 "
          "}"},
         // Types 3/4 and 5.
         {{0x05, 0x8C, 0x23, 0xE4, 0x81, 0x23, 0xE4, 0x84, 0x00},
          true,
          "AALType5ParameterValues : { fwdMaxCPCSSDUSize 9188, bwdMaxCPCSSDUSize 9188, sSCSType "
          "nullSSCSType }"},
         {{0x05}, true, "AALType5ParameterValues : {  }"},
         {{0x03}, true, "AALType34ParameterValues : {  }"},
         {{0x03, 0x82, 0x03, 0xFF, 0x04, 0x00},
          true,
          "AALType34ParameterValues : { mIDRange { lowestMIDRange 1023, highestMIDRange 0 } }"},
         {{0x03, 0x82, 0x04, 0x00, 0x04, 0x01}, true, "AALType34ParameterValues : {  }"},
         {{0x03, 0x82, 0x00, 0x01, 0x00, 0x02, 0x82, 0x00, 0x01, 0x00, 0x02}, false, nullptr},
         {{0x03, 0x82, 0x00, 0x01, 0x00}, false, nullptr},
         {{0x05, 0x82, 0x00, 0x01, 0x00, 0x02}, false, nullptr},
         {{0x05, 0x84, 0x01, 0x84, 0x04},
          true,
          "AALType5ParameterValues : { sSCSType frameRelaySSCS }"},
         {{0x05, 0x84, 0x03}, false, nullptr},
         {{0x05, 0x8C, 0x00, 0x10, 0x8C, 0x00, 0x10}, false, nullptr},
         // An SSCS type identifier as the last octet: no value, a content error.
         {{0x05, 0x84}, false, nullptr},
         {{0x03, 0x84}, false, nullptr},
         // User-defined: exactly four octets.
         {{0x10, 1, 2, 3, 4}, true, "AALTypeUserDefinedParameterValues : '01020304'H"},
         {{0x10, 1, 2, 3}, false, nullptr},
         {{0x10, 1, 2, 3, 4, 5}, false, nullptr},
         {{0x01, 0x85, 0x01}, false, nullptr, 4}});
}

inline void LowLayerInformationCases(const CaseVisitor &Check) {
  // The bits 0x60 of a leading octet name the layer and the low five the protocol: 0xE6 is layer
  // 3, protocol 6, and 0xCC layer 2, protocol 12. Layer 2 must come before layer 3, neither may
  // repeat, and layer 1 (0xA1) is refused. A clear top bit says that an octet follows, so 0x46
  // alone fails, as does 0x4C, 0xA0, whose protocol takes no mode. In 0x66, 0x20, 0x07, 0x85 the
  // mode is 1, the packet size code 7 (2 to the 7th, 128) and the window 5; a window of 0 is
  // refused.
  Check("broadbandLowLayerInformation",
        {{{0xE6},
          true,
          "{ userInformationLayer3Protocol StandardizedUIL3P : { uIL3ProtocolId "
          "iTUTX25PacketLayer } }"},
         {{0xCC},
          true,
          "{ userInformationLayer2Protocol StandardizedUIL2P : { uIL2ProtocolId "
          "lANLogicalLinkControl } }"},
         {{0x4C, 0xA0}, false, nullptr},
         {{0x46, 0xA0},
          true,
          "{ userInformationLayer2Protocol StandardizedUIL2P : { uIL2ProtocolId "
          "iTUTX25LinkLayer, uIL2PMode normalOperation } }"},
         {{0x46, 0x20, 0x80}, false, nullptr},
         {{0x46, 0x20, 0x87},
          true,
          "{ userInformationLayer2Protocol StandardizedUIL2P : { uIL2ProtocolId "
          "iTUTX25LinkLayer, uIL2PMode normalOperation, uIL2PWindowSize 7 } }"},
         {{0x46, 0x21}, false, nullptr},
         {{0x46, 0x00}, false, nullptr},
         {{0x46, 0x60}, false, nullptr},
         {{0x46}, false, nullptr},
         {{0x46, 0x20}, false, nullptr},
         {{0x46, 0x20, 0x07}, false, nullptr},
         {{0xD0}, true, "{ userInformationLayer2Protocol UserSpecifiedUIL2P : {  } }"},
         {{0x50, 0x85}, true, "{ userInformationLayer2Protocol UserSpecifiedUIL2P : { value 5 } }"},
         {{0x50}, false, nullptr},
         {{0x50, 0x05}, false, nullptr},
         {{0x21}, false, nullptr},
         {{0xA1}, false, nullptr},
         {{0xC2, 0xA1}, false, nullptr},
         {{0xC2, 0xC2}, false, nullptr},
         {{0xE6, 0xC2}, false, nullptr},
         {{0xC6, 0x00}, false, nullptr},
         {{0xC2, 0xE9},
          true,
          "{ userInformationLayer2Protocol StandardizedUIL2P : { uIL2ProtocolId iTUTQ921 }, "
          "userInformationLayer3Protocol StandardizedUIL3P : { uIL3ProtocolId iSOIEC8473 } }"},
         {{0x66, 0x20, 0x07, 0x85},
          true,
          "{ userInformationLayer3Protocol StandardizedUIL3P : { uIL3ProtocolId "
          "iTUTX25PacketLayer, uIL3PMode normalPackSequenceNumbering, uIL3PDefaultPacketSize "
          "defaultPacketSize128, uIL3PPacketWindowSize 5 } }"},
         {{0x66, 0x20, 0x0D, 0x85}, false, nullptr},
         {{0x66, 0x20, 0x87},
          true,
          "{ userInformationLayer3Protocol StandardizedUIL3P : { uIL3ProtocolId "
          "iTUTX25PacketLayer, uIL3PMode normalPackSequenceNumbering, uIL3PDefaultPacketSize "
          "defaultPacketSize128 } }"},
         {{0x66, 0x20, 0x07, 0x80}, false, nullptr},
         {{0x66, 0x20, 0x07, 0x05}, false, nullptr},
         {{0x66, 0x20, 0x07}, false, nullptr},
         {{0x66, 0x60, 0x87}, false, nullptr},
         {{0x69, 0xA0}, false, nullptr},
         {{0x6A, 0xA0}, false, nullptr},
         {{0xF0}, true, "{ userInformationLayer3Protocol UserSpecifiedUIL3P : {  } }"},
         {{0x70, 0x85}, true, "{ userInformationLayer3Protocol UserSpecifiedUIL3P : { value 5 } }"},
         {{0x70, 0x05}, false, nullptr},
         {{0xE6, 0x00}, false, nullptr},
         {{0xE9, 0x80}, false, nullptr},
         {{0xC2, 0xE9, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
          false,
          nullptr},
         {{0xC2, 0xE9, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80},
          false,
          nullptr},
         {{0xC2}, false, nullptr, 2}});
}

inline void PartyNumbersCases(const CaseVisitor &Check) {
  // The first octet has the type of number in 0x70 and the plan in the low four bits: 0x91 gives
  // type 1 and plan 1. Its top bit must be set, since this element has no octet 5a. Types 5 and 7
  // and plans 2 and 9 are refused. A digit with its top bit set stops the decoding, but the digits
  // before it stay: 0x31, 0xB1, 0x33 leaves "1". No digits at all is still a good number.
  Check("calledPartyNumber",
        {{{0x91, 0x31, 0x32},
          true,
          "{ typeOfNumber internationalNumber, numberingPlanIdentification iSDNNumberingPlanE164, "
          "contents numberDigits : \"12\" }"},
         {{0x81},
          true,
          "{ typeOfNumber unknownTypeOfNumber, numberingPlanIdentification iSDNNumberingPlanE164, "
          "contents numberDigits : \"\" }"},
         {{0x11, 0x31}, false, nullptr},
         {{0xD1, 0x31}, false, nullptr},
         {{0xF1, 0x31}, false, nullptr},
         {{0x92, 0x31}, false, nullptr},
         {{0x99, 0x31}, false, nullptr},
         {{0x81, 0x31, 0x32, 0x33},
          true,
          "{ typeOfNumber unknownTypeOfNumber, numberingPlanIdentification iSDNNumberingPlanE164, "
          "contents numberDigits : \"123\" }"},
         {{0x81, 0x31, 0xB1, 0x33},
          false,
          "{ typeOfNumber unknownTypeOfNumber, numberingPlanIdentification iSDNNumberingPlanE164, "
          "contents numberDigits : \"1\" }"},
         // A NUL digit adds no character.
         {{0x81, 0x31, 0x00, 0x32},
          true,
          "{ typeOfNumber unknownTypeOfNumber, numberingPlanIdentification iSDNNumberingPlanE164, "
          "contents numberDigits : \"12\" }"},
         {{0x81, 0x31}, false, nullptr, 3}});
  // The parentheses matter: braces would make a vector of the two elements 22 and 0x31. With the
  // first octet replaced, 21 digits remain, which is too many.
  std::vector<int> TwentyTwo(22, 0x31);
  TwentyTwo[0] = 0x81;
  // Here a clear top bit in the first octet is allowed and brings in octet 5a: 0x21, 0xA3, 0x35
  // has presentation 1 in the bits 0x60 and screening 3 in the low two, then the digit 5. With
  // 0xA1 the digits start at once and the optional presentationScreening is absent from the text.
  // The bits 0x1C of octet 5a are ignored, so 0x9C gives the same record as 0x80. Octet 5a needs
  // its own top bit, which 0x23 lacks, and presentation 3, as in 0xE3, is refused.
  Check("callingPartyNumber",
        {{{0x21, 0xA3, 0x35},
          true,
          "{ typeOfNumber nationalNumber, numberingPlanIdentification iSDNNumberingPlanE164, "
          "presentationScreening { presentationIndicator presentationRestricted, "
          "screeningIndicator networkProvided }, contents numberDigits : \"5\" }"},
         {{0xA1, 0x35},
          true,
          "{ typeOfNumber nationalNumber, numberingPlanIdentification iSDNNumberingPlanE164, "
          "contents numberDigits : \"5\" }"},
         {{0x40, 0x80},
          true,
          "{ typeOfNumber subscriberNumber, numberingPlanIdentification unknownNumberingPlan, "
          "presentationScreening { presentationIndicator presentationAllowed, screeningIndicator "
          "userProvidedNotScreened }, contents numberDigits : \"\" }"},
         {{0x40, 0x9C},
          true,
          "{ typeOfNumber subscriberNumber, numberingPlanIdentification unknownNumberingPlan, "
          "presentationScreening { presentationIndicator presentationAllowed, screeningIndicator "
          "userProvidedNotScreened }, contents numberDigits : \"\" }"},
         // Octet 5 announces octet 5a, but the element ends there.
         {{0x21},
          true,
          "{ typeOfNumber nationalNumber, numberingPlanIdentification iSDNNumberingPlanE164, "
          "contents numberDigits : \"\" }"},
         {{0x21, 0x23}, false, nullptr},
         {{0x21, 0xE3}, false, nullptr},
         {TwentyTwo, false, nullptr},
         {{0x51, 0x31}, false, nullptr}});
}

inline void SubaddressesCases(const CaseVisitor &Check) {
  // The type octet and 20 octets of information, the longest contents that pass; the copy below is
  // one octet longer and must be refused.
  std::vector<int> TwentyOne(21, 0x01);
  TwentyOne[0] = 0xA0;
  std::vector<int> TwentyTwo = TwentyOne;
  TwentyTwo.push_back(0x01);
  // Both elements must give identical records. The type is in the bits 0x70 and the odd/even
  // indicator is 0x08, so 0x88 is type 0 with TRUE. The low three bits are ignored: 0x87 gives the
  // same record as 0x80. Types 3 and 7, in 0xB0 and 0xF0, are refused, and so is 0x20 for its
  // clear top bit, though its type 2 is good in 0xA0.
  for (const char *Subaddress : {"calledPartySubaddress", "callingPartySubaddress"})
    Check(Subaddress,
          {{{0xA0, 0x50, 0x01},
            true,
            "{ typeOfSubAddress userSpecifiedSubAddressing, oddEvenIndicator FALSE, "
            "subAddressInformation '5001'H }"},
           {{0x88, 0x01, 0x02, 0x03},
            true,
            "{ typeOfSubAddress nSAPSubAddressing, oddEvenIndicator TRUE, subAddressInformation "
            "'010203'H }"},
           // Only its first octet: the information empty.
           {{0x80},
            true,
            "{ typeOfSubAddress nSAPSubAddressing, oddEvenIndicator FALSE, subAddressInformation "
            "''H }"},
           {{0x87},
            true,
            "{ typeOfSubAddress nSAPSubAddressing, oddEvenIndicator FALSE, subAddressInformation "
            "''H }"},
           {{0x90},
            true,
            "{ typeOfSubAddress userSpecifiedATMEndsystemAddress, oddEvenIndicator FALSE, "
            "subAddressInformation ''H }"},
           {{0x20, 0x01}, false, nullptr},
           {{0xB0, 0x01}, false, nullptr},
           {{0xF0, 0x01}, false, nullptr},
           {TwentyOne, true, nullptr},
           {TwentyTwo, false, nullptr}});
}

inline void TransitNetworkSelectionCases(const CaseVisitor &Check) {
  // The first octet is split as in a party number: 0xA1 is type 2 and plan 1, and 0xB3 type 3 and
  // plan 3. Types 1 and 4 and plans 2 and 9 are refused. The identification follows the digit
  // rules of the numbers too: an octet with its top bit set ends the decoding and keeps what came
  // before, and a NUL passes without adding a character.
  Check("transitNetworkSelection",
        {{{0xA1, 0x32, 0x38, 0x38},
          true,
          "{ typeOfNetwork nationalNetworkIdentification, networkIdentificationPlan "
          "carrierNetworkCode, networkIdentification \"288\" }"},
         {{0x80},
          true,
          "{ typeOfNetwork userSpecifiedTypeOfNetwork, networkIdentificationPlan "
          "unknownNetworkIdentificationPlan, networkIdentification \"\" }"},
         {{0x21, 0x32}, false, nullptr},
         {{0x91, 0x32}, false, nullptr},
         {{0xC1, 0x32}, false, nullptr},
         {{0xA2, 0x32}, false, nullptr},
         {{0xA9, 0x32}, false, nullptr},
         {{0xB3, 0x31, 0xB2},
          false,
          "{ typeOfNetwork internationalNetworkIdentification, networkIdentificationPlan "
          "dataNetworkIdentificationCode, networkIdentification \"1\" }"},
         {{0xB3, 0x00, 0x31},
          true,
          "{ typeOfNetwork internationalNetworkIdentification, networkIdentificationPlan "
          "dataNetworkIdentificationCode, networkIdentification \"1\" }"}});
}

// Every group above.
inline void AllElementCases(const CaseVisitor &Check) {
  // The groups share no state, so their order does not affect the results. A new group has to be
  // called here as well, or a test that goes through this function passes without ever running it.
  SendingCompleteCases(Check);
  RepeatIndicatorAndShiftsCases(Check);
  NotificationIndicatorCases(Check);
  RestartIndicatorCases(Check);
  FacilityCases(Check);
  HighLayerInformationCases(Check);
  CallStateAndEndpointStateCases(Check);
  CauseCases(Check);
  ConnectionIdentifierCases(Check);
  EndpointReferenceCases(Check);
  OAMTrafficDescriptorCases(Check);
  QualityOfServiceCases(Check);
  EndToEndTransitDelayCases(Check);
  ATMTrafficDescriptorCases(Check);
  BearerCapabilityCases(Check);
  AALParametersCases(Check);
  LowLayerInformationCases(Check);
  PartyNumbersCases(Check);
  SubaddressesCases(Check);
  TransitNetworkSelectionCases(Check);
}
