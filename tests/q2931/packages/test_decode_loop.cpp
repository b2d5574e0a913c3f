// The element loop: the dispatch table against the one the decoder is
// specified by, what a message of several elements leaves in the two
// records (first good occurrence, repetition limits and tests, shifts,
// elements not understood), and where the loop stops.
#include "tests/q2931/packages/test_decode.h"

namespace {

using DecodeLoop = DecodeTest;

// Contents that decode, and contents that do not, per element.
const std::vector<int> GoodCause = {0x82, 0x90};
const std::vector<int> BadCause = {0x02, 0x90};
const std::vector<int> GoodAAL = {0x05};
const std::vector<int> BadAAL = {0x04};
const std::vector<int> GoodBLLI = {0xC2};
const std::vector<int> BadBLLI = {0xA1};
const std::vector<int> GoodTNS = {0xA1, 0x31};
const std::vector<int> GoodFacility = {0x91, 0x01};
const std::vector<int> Notification = {0x00};

const char *const Good = "{ ieAI ieAINotSignificant, ieErrorDescr noIEError }";
const char *const Bad = "{ ieAI ieAINotSignificant, ieErrorDescr ieContentError }";

bool Has(const std::string &Text, const std::string &Part) {
  return Text.find(Part) != std::string::npos;
}

TEST_F(DecodeLoop, DispatchTable) {
  struct Row {
    int Identifier;
    const char *Decoder;
    xdRowKind Kind;
    size_t Field;
    size_t Error;
    int Limit;
    xdRepetitionTest Success, Failure;
  };
#define IE(F) offsetof(z_AppQ2931ss_1U_informationelements, F)
#define ME(F) offsetof(z_IntQ2931ss_6_msgerror, F)
  const Row Expected[] = {
      {0x58, "aTMAdaptionLayerParametersIEDecode", xdSingle, IE(aTMAdaptionLayerParameters),
       ME(aTMAdaptionLayerParametersED), 0, xdLimitOnly, xdLimitOnly},
      {0x59, "aTMTrafficDescriptorIEDecode", xdSingle, IE(aTMTrafficDescriptor),
       ME(aTMTrafficDescriptorED), 0, xdLimitOnly, xdLimitOnly},
      {0x5E, "broadbandBearerCapabilityIEDecode", xdSingle, IE(broadbandBearerCapability),
       ME(broadbandBearerCapabilityED), 0, xdLimitOnly, xdLimitOnly},
      {0x5D, "broadbandHighLayerInformationIEDecode", xdSingle, IE(broadbandHighLayerInformation),
       ME(broadbandHighLayerInformationED), 0, xdLimitOnly, xdLimitOnly},
      {0x62, "broadbandSendingCompleteIEDecode", xdSingle, IE(broadbandSendingComplete),
       ME(broadbandSendingCompleteED), 0, xdLimitOnly, xdLimitOnly},
      {0x14, "callStateIEDecode", xdSingle, IE(callState), ME(callStateED), 0, xdLimitOnly,
       xdLimitOnly},
      {0x70, "calledPartyNumberIEDecode", xdSingle, IE(calledPartyNumber), ME(calledPartyNumberED),
       0, xdLimitOnly, xdLimitOnly},
      {0x71, "calledPartySubaddressIEDecode", xdSingle, IE(calledPartySubaddress),
       ME(calledPartySubaddressED), 0, xdLimitOnly, xdLimitOnly},
      {0x6C, "callingPartyNumberIEDecode", xdSingle, IE(callingPartyNumber),
       ME(callingPartyNumberED), 0, xdLimitOnly, xdLimitOnly},
      {0x6D, "callingPartySubaddressIEDecode", xdSingle, IE(callingPartySubaddress),
       ME(callingPartySubaddressED), 0, xdLimitOnly, xdLimitOnly},
      {0x5A, "connectionIdentifierIEDecode", xdSingle, IE(connectionIdentifier),
       ME(connectionIdentifierED), 0, xdLimitOnly, xdLimitOnly},
      {0x54, "endpointReferenceIEDecode", xdSingle, IE(endpointReference), ME(endpointReferenceED),
       0, xdLimitOnly, xdLimitOnly},
      {0x55, "endpointStateIEDecode", xdSingle, IE(endpointState), ME(endpointStateED), 0,
       xdLimitOnly, xdLimitOnly},
      {0x42, "endToEndTransitDelayIEDecode", xdSingle, IE(endToEndTransitDelay),
       ME(endToEndTransitDelayED), 0, xdLimitOnly, xdLimitOnly},
      {0x27, "notificationIndicatorIEDecode", xdSingle, IE(notificationIndicator),
       ME(notificationIndicatorED), 0, xdLimitOnly, xdLimitOnly},
      {0x5B, "oAMTrafficDescriptorIEDecode", xdSingle, IE(oAMTrafficDescriptor),
       ME(oAMTrafficDescriptorED), 0, xdLimitOnly, xdLimitOnly},
      {0x5C, "qualityOfServiceParameterIEDecode", xdSingle, IE(qualityOfServiceParameter),
       ME(qualityOfServiceParameterED), 0, xdLimitOnly, xdLimitOnly},
      {0x79, "restartIndicatorIEDecode", xdSingle, IE(restartIndicator), ME(restartIndicatorED), 0,
       xdLimitOnly, xdLimitOnly},
      {0x5F, "broadbandLowLayerInformationIEDecode", xdRepeatable,
       IE(broadbandLowLayerInformations), ME(broadbandLowLayerInformationsEDs), 3, xdLimitOnly,
       xdLimitOrApart},
      {0x08, "causeIEDecode", xdRepeatable, IE(causes), ME(causesEDs), 2, xdLimitOrApart,
       xdLimitOnly},
      {0x78, "transitNetworkSelectionIEDecode", xdRepeatable, IE(transitNetworkSelections),
       ME(transitNetworkSelectionsEDs), 4, xdLimitOrApart, xdLimitOnly},
      {0x1C, "facilityIEDecode", xdRepeatable, IE(facilities), ME(facilitiesEDs), 4, xdLimitOrApart,
       xdLimitOnly},
      {0x63, "broadbandRepeatIndicatorIEDecode", xdRepeat, 0, ME(plainParametersEDs), 0,
       xdLimitOnly, xdLimitOnly},
      {0x61, "broadbandNonLockingShiftIEDecode", xdShift, 0, ME(plainParametersEDs), 0, xdLimitOnly,
       xdLimitOnly},
      {0x60, "broadbandLockingShiftIEDecode", xdShift, 0, ME(plainParametersEDs), 0, xdLimitOnly,
       xdLimitOnly},
      {-1, nullptr, xdNotDecoded, 0, ME(plainParametersEDs), 0, xdLimitOnly, xdLimitOnly},
  };
#undef IE
#undef ME
  ASSERT_EQ(std::size(Expected), static_cast<size_t>(xdDispatchRowCount));
  for (int K = 0; K < xdDispatchRowCount; ++K) {
    const Row &E = Expected[K];
    const xdDispatchRow &R = xdDispatch[K];
    SCOPED_TRACE(R.Name);
    EXPECT_EQ(E.Identifier < 0 ? -1 : xQ2931Code(yCodes_z_Q2931ssTypes_0042N, R.Identifier),
              E.Identifier);
    EXPECT_EQ(R.Kind, E.Kind);
    if (E.Decoder != nullptr) {
      EXPECT_STREQ(R.Decoder->Id.Name, E.Decoder);
    } else {
      EXPECT_EQ(R.Decoder, nullptr);
    }
    EXPECT_EQ(R.Field, E.Field);
    EXPECT_EQ(R.Error, E.Error);
    EXPECT_EQ(R.Limit, E.Limit);
    EXPECT_EQ(R.SuccessTest, E.Success);
    EXPECT_EQ(R.ErrorTest, E.Failure);
    if (E.Identifier >= 0) {
      EXPECT_EQ(xdDispatchRowOf(static_cast<SDL_Octet>(E.Identifier)), K);
    }
  }
  for (int Id : {0x00, 0x7F, 0xFF, 0x64})
    EXPECT_EQ(xdDispatchRowOf(static_cast<SDL_Octet>(Id)), 25);
}

TEST_F(DecodeLoop, SingleElements) {
  // Empty: no record at all, and the next element is decoded.
  Decode(SetupMessage(Join({Element(0x58, {}), Element(0x14, {0x0A})})));
  EXPECT_FALSE(Has(Errors(), "aTMAdaptionLayerParametersED"));
  EXPECT_EQ(Elements(), "{ callState activeState }");
  // Two good ones: the first with its record.
  Decode(SetupMessage(Join({Element(0x58, GoodAAL, 0x91), Element(0x58, {0x02})})));
  EXPECT_EQ(Elements(), "{ aTMAdaptionLayerParameters AALType5ParameterValues : {  } }");
  EXPECT_TRUE(Has(Errors(),
                  "aTMAdaptionLayerParametersED { ieAI ieAIDiscardAndProceed, ieErrorDescr "
                  "noIEError }"));
  // A bad one, then a good one: the good one with its record replaces.
  Decode(SetupMessage(Join({Element(0x58, BadAAL, 0x92), Element(0x58, GoodAAL)})));
  EXPECT_EQ(Elements(), "{ aTMAdaptionLayerParameters AALType5ParameterValues : {  } }");
  EXPECT_TRUE(Has(Errors(), std::string("aTMAdaptionLayerParametersED ") + Good));
  // A good one, then a bad one: the bad one leaves no trace.
  Decode(SetupMessage(Join({Element(0x58, GoodAAL), Element(0x58, BadAAL, 0x92)})));
  EXPECT_TRUE(Has(Errors(), std::string("aTMAdaptionLayerParametersED ") + Good));
  // Two bad ones: the first record stays.
  Decode(SetupMessage(Join({Element(0x58, BadAAL, 0x91), Element(0x58, BadAAL, 0x92)})));
  EXPECT_EQ(Elements(), "{  }");
  EXPECT_TRUE(Has(Errors(),
                  "aTMAdaptionLayerParametersED { ieAI ieAIDiscardAndProceed, ieErrorDescr "
                  "ieContentError }"));
}

TEST_F(DecodeLoop, Causes) {
  // Three in a row: two stored.
  Decode(SetupMessage(
      Join({Element(0x08, GoodCause), Element(0x08, {0x81, 0x9F}), Element(0x08, {0x83, 0x91})})));
  EXPECT_EQ(Elements(),
            "{ causes { { location 2, causeValue 16 }, { location 1, causeValue 31 } } }");
  EXPECT_TRUE(Has(Errors(), std::string("causesEDs { ") + Good + ", " + Good + " }"));
  // Apart: only the first.
  Decode(SetupMessage(
      Join({Element(0x08, GoodCause), Element(0x27, Notification), Element(0x08, {0x81, 0x9F})})));
  EXPECT_TRUE(Has(Elements(), "causes { { location 2, causeValue 16 } }"));
  EXPECT_TRUE(Has(Errors(), std::string("causesEDs { ") + Good + " }"));
  // A bad one, then a good one: two records, one cause.
  Decode(SetupMessage(Join({Element(0x08, BadCause), Element(0x08, GoodCause)})));
  EXPECT_EQ(Elements(), "{ causes { { location 2, causeValue 16 } } }");
  EXPECT_TRUE(Has(Errors(), std::string("causesEDs { ") + Bad + ", " + Good + " }"));
  // A later bad one is recorded wherever it stands, within the limit.
  Decode(SetupMessage(
      Join({Element(0x08, GoodCause), Element(0x27, Notification), Element(0x08, BadCause)})));
  EXPECT_TRUE(Has(Errors(), std::string("causesEDs { ") + Good + ", " + Bad + " }"));
  // An empty cause in between counts as the element before.
  Decode(SetupMessage(
      Join({Element(0x08, GoodCause), Element(0x08, {}), Element(0x08, {0x81, 0x9F})})));
  EXPECT_TRUE(Has(Elements(), "{ location 1, causeValue 31 }"));
}

TEST_F(DecodeLoop, LowLayerInformations) {
  // Four good ones apart from each other: the first three.
  Decode(SetupMessage(Join({Element(0x5F, GoodBLLI), Element(0x14, {0x0A}), Element(0x5F, {0xE6}),
                            Element(0x27, Notification), Element(0x5F, {0xCC}),
                            Element(0x55, {0x0A}), Element(0x5F, {0xD0})})));
  EXPECT_TRUE(Has(Elements(),
                  "broadbandLowLayerInformations { { userInformationLayer2Protocol "
                  "StandardizedUIL2P : { uIL2ProtocolId iTUTQ921 } }, { "
                  "userInformationLayer3Protocol StandardizedUIL3P : { uIL3ProtocolId "
                  "iTUTX25PacketLayer } }, { userInformationLayer2Protocol StandardizedUIL2P : { "
                  "uIL2ProtocolId lANLogicalLinkControl } } }"));
  // A good one, another element, a bad one: the bad one leaves no record.
  Decode(
      SetupMessage(Join({Element(0x5F, GoodBLLI), Element(0x14, {0x0A}), Element(0x5F, BadBLLI)})));
  EXPECT_TRUE(Has(Errors(), std::string("broadbandLowLayerInformationsEDs { ") + Good + " }"));
  // Right behind one, the bad one is recorded.
  Decode(SetupMessage(Join({Element(0x5F, GoodBLLI), Element(0x5F, BadBLLI)})));
  EXPECT_TRUE(
      Has(Errors(), std::string("broadbandLowLayerInformationsEDs { ") + Good + ", " + Bad + " }"));
  // Bad occurrences use up places too.
  Decode(SetupMessage(Join({Element(0x5F, BadBLLI), Element(0x5F, BadBLLI), Element(0x5F, BadBLLI),
                            Element(0x5F, GoodBLLI)})));
  EXPECT_FALSE(Has(Elements(), "broadbandLowLayerInformations"));
  EXPECT_TRUE(Has(Errors(), std::string("broadbandLowLayerInformationsEDs { ") + Bad + ", " + Bad +
                                ", " + Bad + " }"));
}

TEST_F(DecodeLoop, TransitNetworksAndFacilities) {
  std::vector<int> M;
  for (int K = 0; K < 5; ++K) {
    std::vector<int> Tns = GoodTNS;
    Tns.push_back(0x31 + K);
    const std::vector<int> E = Element(0x78, Tns);
    M.insert(M.end(), E.begin(), E.end());
  }
  Decode(SetupMessage(M));
  EXPECT_TRUE(Has(Elements(), "networkIdentification \"14\" } }"));
  EXPECT_FALSE(Has(Elements(), "\"15\""));
  EXPECT_TRUE(Has(Errors(), std::string("transitNetworkSelectionsEDs { ") + Good + ", " + Good +
                                ", " + Good + ", " + Good + " }"));
  M.clear();
  for (int K = 0; K < 5; ++K) {
    const std::vector<int> E = Element(0x1C, {0x91, K});
    M.insert(M.end(), E.begin(), E.end());
  }
  Decode(SetupMessage(M));
  EXPECT_TRUE(Has(Elements(), "facilities { '00'H, '01'H, '02'H, '03'H }"));
}

TEST_F(DecodeLoop, ElementsNotUnderstood) {
  for (int Id : {0x7F, 0x00, 0xFF}) {
    Decode(SetupMessage(Join({Element(Id, {0x01, 0x02}, 0x96), Element(0x14, {0x0A})})));
    EXPECT_TRUE(Has(Errors(),
                    "plainParametersEDs { { ieAI ieAIDiscardMsgAndReport, ieErrorDescr "
                    "ieContentError } }"))
        << Id;
    EXPECT_EQ(Elements(), "{ callState activeState }");
  }
  // Of a coding standard that is not ITU-T, too.
  Decode(SetupMessage(Element(0x7F, {0x01}, 0xE0)));
  EXPECT_TRUE(Has(Errors(), std::string("plainParametersEDs { ") + Bad + " }"));
  // The plain parameters of the message record are never written.
  EXPECT_FALSE(Has(Elements(), "plainParameters"));
}

TEST_F(DecodeLoop, RepeatIndicator) {
  Decode(SetupMessage(Join({Element(0x63, {0x82}), Element(0x14, {0x0A})})));
  EXPECT_FALSE(Has(Errors(), "plainParametersEDs"));
  EXPECT_EQ(Elements(), "{ callState activeState }");
  Decode(SetupMessage(Join({Element(0x63, {0x81}), Element(0x63, {0x02, 0x02})})));
  EXPECT_TRUE(Has(Errors(), std::string("plainParametersEDs { ") + Bad + ", " + Bad + " }"));
}

TEST_F(DecodeLoop, Shifts) {
  // Non-locking: the next element goes undecoded, the one after is decoded.
  Decode(SetupMessage(
      Join({Element(0x61, {0x80}), Element(0x58, GoodAAL), Element(0x08, GoodCause)})));
  EXPECT_EQ(Elements(), "{ causes { { location 2, causeValue 16 } } }");
  EXPECT_TRUE(Has(Errors(), std::string("plainParametersEDs { ") + Bad + " }"));
  EXPECT_FALSE(Has(Errors(), "aTMAdaptionLayerParametersED"));
  // A non-locking shift never chains: the second reads as 0xFF.
  Decode(
      SetupMessage(Join({Element(0x61, {0x80}), Element(0x61, {0x80}), Element(0x08, GoodCause)})));
  EXPECT_TRUE(Has(Elements(), "causes"));
  // Locking: every later element, a second locking shift included.
  Decode(SetupMessage(Join({Element(0x60, {0x80}), Element(0x08, GoodCause), Element(0x60, {0x80}),
                            Element(0x14, {0x0A}), Element(0x14, {})})));
  EXPECT_EQ(Elements(), "{  }");
  EXPECT_TRUE(
      Has(Errors(), std::string("plainParametersEDs { ") + Bad + ", " + Bad + ", " + Bad + " }"));
  // A shift that fails is recorded, and shifts all the same.
  Decode(SetupMessage(Join({Element(0x61, {0x85}), Element(0x14, {0x0A})})));
  EXPECT_EQ(Elements(), "{  }");
  EXPECT_TRUE(Has(Errors(), std::string("plainParametersEDs { ") + Bad + ", " + Bad + " }"));
}

TEST_F(DecodeLoop, WhereTheLoopStops) {
  // A header that cannot be decoded: the elements before stay, nothing after
  // is read.
  Decode(SetupMessage(
      Join({Element(0x08, GoodCause), Element(0x14, {0x0A}, 0x00), Element(0x55, {0x0A})})));
  EXPECT_EQ(Elements(), "{ causes { { location 2, causeValue 16 } } }");
  EXPECT_FALSE(Has(Errors(), "callStateED"));
  EXPECT_FALSE(Has(Errors(), "endpointStateED"));
  // Contents that run past the end: a content error, then the end.
  std::vector<int> M = SetupMessage(Join({Element(0x08, GoodCause), Element(0x14, {0x0A})}));
  M[M.size() - 2] = 0x09; // the call state's length low octet
  Decode(M);
  EXPECT_TRUE(Has(Errors(), std::string("callStateED ") + Bad));
}

} // namespace
