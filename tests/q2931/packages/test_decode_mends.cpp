// Faults that the decoder mends: a read past the end of an element or of
// the message (such an element is a content error), state that one element
// would leave to the next of the same message, and dynamic errors that
// valid octets would raise. (That frames release what they own is in
// test_decode_procedures.cpp.)
#include "tests/q2931/packages/test_decode.h"

namespace {

class DecodeMends : public DecodeTest {
 protected:
  // Decodes and gives what the kernel printed meanwhile: nothing, when no
  // dynamic error arose.
  std::string DecodePrinting(const std::vector<int> &Octets) {
    Output Out;
    Decode(Octets);
    return Out.Take();
  }
  bool Has(const std::string &Text, const std::string &Part) {
    return Text.find(Part) != std::string::npos;
  }
};

TEST_F(DecodeMends, NoReadPastTheElementOrTheMessage) {
  // A bearer capability of one octet, last in the message: octet 6 lies past
  // the message.
  EXPECT_EQ(DecodePrinting(SetupMessage(Element(0x5E, {0x81}))), "");
  EXPECT_TRUE(Has(Errors(),
                  "broadbandBearerCapabilityED { ieAI ieAINotSignificant, ieErrorDescr "
                  "ieContentError }"));
  // The same with octet 5a announced; and followed by an element whose
  // first octet would pass for octet 6: the next element is decoded.
  EXPECT_EQ(DecodePrinting(SetupMessage(Element(0x5E, {0x10}))), "");
  EXPECT_TRUE(Has(Errors(), "ieContentError"));
  EXPECT_EQ(DecodePrinting(SetupMessage(Join({Element(0x5E, {0x10, 0x85}), {0x80, 0x80, 0, 0}}))),
            "");
  EXPECT_TRUE(Has(Errors(),
                  "broadbandBearerCapabilityED { ieAI ieAINotSignificant, ieErrorDescr "
                  "ieContentError }"));
  // An SSCS type identifier as the last octet of the element and of the
  // message.
  EXPECT_EQ(DecodePrinting(SetupMessage(Element(0x58, {0x05, 0x84}))), "");
  EXPECT_TRUE(Has(Errors(),
                  "aTMAdaptionLayerParametersED { ieAI ieAINotSignificant, "
                  "ieErrorDescr ieContentError }"));
  // The same followed by an element whose identifier would pass for a
  // value: still a content error, and the element after it decoded.
  EXPECT_EQ(DecodePrinting(SetupMessage(
                Join({Element(0x58, {0x05, 0x84}), Element(0x01, {0x01}), Element(0x14, {0x0A})}))),
            "");
  EXPECT_TRUE(Has(Errors(), "ieContentError"));
  EXPECT_EQ(Elements(), "{ callState activeState }");
}

TEST_F(DecodeMends, EachElementStartsFromAClearedRecord) {
  // A second cause does not inherit the first one's diagnostics.
  Decode(SetupMessage(Join({Element(0x08, {0x82, 0x9F, 0x01}), Element(0x08, {0x80, 0x90})})));
  EXPECT_EQ(Elements(),
            "{ causes { { location 2, causeValue 31, diagnostics '01'H }, { location "
            "0, causeValue 16 } } }");
  // A second low layer information does not inherit the first one's
  // layer 2 protocol.
  Decode(SetupMessage(Join({Element(0x5F, {0xC2, 0xE9}), Element(0x5F, {0xE6})})));
  EXPECT_TRUE(Has(Elements(),
                  "{ userInformationLayer3Protocol StandardizedUIL3P : { "
                  "uIL3ProtocolId iTUTX25PacketLayer } } }"));
  // Nor its mode, which would refuse a protocol that carries none.
  Decode(SetupMessage(Join({Element(0x5F, {0x46, 0xA0}), Element(0x5F, {0xC1})})));
  EXPECT_TRUE(Has(Errors(),
                  "broadbandLowLayerInformationsEDs { { ieAI ieAINotSignificant, "
                  "ieErrorDescr noIEError }, { ieAI ieAINotSignificant, ieErrorDescr "
                  "noIEError } }"));
  // A bad bearer capability with octet 5a, then a good one without.
  Decode(SetupMessage(Join({Element(0x5E, {0x10, 0x85, 0x00}), Element(0x5E, {0x81, 0x80})})));
  EXPECT_EQ(Elements(),
            "{ broadbandBearerCapability { bearerClass bCOBA, "
            "susceptibilityToClipping isSusceptibleToClipping, "
            "userPlaneConnectionConfiguration pointToPoint } }");
  // A bad calling party number with presentation, then a good one without.
  Decode(SetupMessage(Join({Element(0x6C, {0x21, 0xA3, 0xB1}), Element(0x6C, {0xA1, 0x35})})));
  EXPECT_EQ(Elements(),
            "{ callingPartyNumber { typeOfNumber nationalNumber, "
            "numberingPlanIdentification iSDNNumberingPlanE164, contents "
            "numberDigits : \"5\" } }");
  // A bad traffic descriptor with a CLP=0 rate, then a good one without.
  Decode(SetupMessage(Join({Element(0x59, {0x82, 0, 0, 5, 0x84, 0, 0, 9}),
                            Element(0x59, {0x84, 0, 0, 9, 0x85, 0, 0, 9})})));
  EXPECT_EQ(Elements(),
            "{ aTMTrafficDescriptor { fwdPeakCellRateCLP01 9, bwdPeakCellRateCLP01 9 } }");
  // A bad AAL type 1 with a multiplier, then a good one with a multiplier:
  // the second is no repetition of the first one's sub-field.
  Decode(SetupMessage(Join({Element(0x58, {0x01, 0x85, 0x00, 0x86, 0x01, 0x87, 0x00, 0x02}),
                            Element(0x58, {0x01, 0x85, 0x00, 0x86, 0x80, 0x87, 0x00, 0x02})})));
  EXPECT_EQ(Elements(),
            "{ aTMAdaptionLayerParameters AALType1ParameterValues : { aAL1Subtype "
            "aAL1Subtype0, cBRRate cBRn64k, multiplier 2 } }");
  // An end-to-end transit delay into a record that holds a maximum delay.
  z_AppQ2931ss_1H_endtoendtransitdelay Delay{100, 200, SDL_True};
  SDL_Octet_String Data = Octets({0x01, 0x00, 0x10}, true);
  EXPECT_TRUE(xdDecodeElement(RowNamed("endToEndTransitDelay"), Data, 0, 3, &Delay));
  EXPECT_EQ(Asn1(&Delay, &ySrtR_z_AppQ2931ss_1H_endtoendtransitdelay),
            "{ cumulativeTransitDelay 16 }");
  xFree_SDL_Bit_String(reinterpret_cast<void **>(&Data));
}

TEST_F(DecodeMends, ValidOctetsRaiseNoDynamicError) {
  // The model's own FACILITY: a facility element of the profile octet alone.
  EXPECT_EQ(DecodePrinting({0x09, 0x03, 0x7F, 0xFF, 0xFF, 0x62, 0x82, 0x00, 0x05, 0x1C, 0x86, 0x00,
                            0x01, 0x91}),
            "");
  EXPECT_EQ(Msg.msgType, z_AppQ2931ss_0009_facilitymsgid);
  EXPECT_EQ(Elements(), "{ facilities { ''H } }");
  // High layer information and subaddresses of their first octet alone, a
  // NUL digit and a NUL network identification character, an AAL type 1
  // whose first sub-field is its multiplier.
  EXPECT_EQ(DecodePrinting(SetupMessage(Join({
                Element(0x58, {0x01, 0x87, 0x00, 0x02, 0x85, 0x00, 0x86, 0x80}),
                Element(0x5D, {0x84}),
                Element(0x70, {0x81, 0x00, 0x31}),
                Element(0x71, {0x80}),
                Element(0x6D, {0xA0}),
                Element(0x78, {0xA1, 0x00}),
            }))),
            "");
  EXPECT_EQ(Elements(),
            "{ aTMAdaptionLayerParameters AALType1ParameterValues : { aAL1Subtype aAL1Subtype0, "
            "cBRRate cBRn64k, multiplier 2 }, broadbandHighLayerInformation { "
            "highLayerInformationType teleserviceHighLayerInformation, highLayerInformation ''H "
            "}, calledPartyNumber { typeOfNumber unknownTypeOfNumber, numberingPlanIdentification "
            "iSDNNumberingPlanE164, contents numberDigits : \"1\" }, calledPartySubaddress { "
            "typeOfSubAddress nSAPSubAddressing, oddEvenIndicator FALSE, subAddressInformation "
            "''H }, callingPartySubaddress { typeOfSubAddress userSpecifiedSubAddressing, "
            "oddEvenIndicator FALSE, subAddressInformation ''H }, transitNetworkSelections { { "
            "typeOfNetwork nationalNetworkIdentification, networkIdentificationPlan "
            "carrierNetworkCode, networkIdentification \"\" } } }");
  EXPECT_EQ(xSysD.ErrorPending, 0);
}

} // namespace
