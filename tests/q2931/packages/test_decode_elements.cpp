// The element decoders, each run on the contents of one element: the
// verdict and the working record it leaves (in ASN.1 notation, which shows
// only the optional fields that are present), as a table per element; the
// procedure and the plain decoding side by side.
#include "tests/q2931/packages/test_decode.h"
#include "tests/q2931/packages/test_decode_cases.h"

namespace {

class DecodeElements : public DecodeTest {
 protected:
  void Check(const char *Element, std::initializer_list<ContentsCase> Cases) {
    const int Row = RowNamed(Element);
    for (const ContentsCase &C : Cases) {
      testing::Message M;
      for (int O : C.Contents) M << std::hex << O << ' ';
      SCOPED_TRACE(testing::Message() << Element << " contents " << M);
      Output Out;
      ElementResult R = DecodeContents(Row, C.Contents, C.Announced);
      ElementResult P = DecodeContents(Row, C.Contents, C.Announced, true);
      const std::string Printed = Out.Take();
      EXPECT_EQ(R.Verdict, C.Verdict);
      if (C.Text != nullptr) {
        EXPECT_EQ(R.Text, C.Text);
      }
      // The plain decoding agrees, the value left behind included.
      EXPECT_EQ(P.Verdict, R.Verdict);
      EXPECT_EQ(P.Text, R.Text);
      // No decoding problem is a dynamic error of the decoder.
      EXPECT_EQ(Printed, "");
    }
  }
  CaseVisitor Checker() {
    return [this](const char *Element, std::initializer_list<ContentsCase> Cases) {
      Check(Element, Cases);
    };
  }
};

TEST_F(DecodeElements, SendingComplete) { SendingCompleteCases(Checker()); }

TEST_F(DecodeElements, RepeatIndicatorAndShifts) { RepeatIndicatorAndShiftsCases(Checker()); }

TEST_F(DecodeElements, NotificationIndicator) { NotificationIndicatorCases(Checker()); }

TEST_F(DecodeElements, RestartIndicator) { RestartIndicatorCases(Checker()); }

TEST_F(DecodeElements, Facility) { FacilityCases(Checker()); }

TEST_F(DecodeElements, HighLayerInformation) { HighLayerInformationCases(Checker()); }

TEST_F(DecodeElements, CallStateAndEndpointState) { CallStateAndEndpointStateCases(Checker()); }

TEST_F(DecodeElements, Cause) { CauseCases(Checker()); }

TEST_F(DecodeElements, ConnectionIdentifier) { ConnectionIdentifierCases(Checker()); }

TEST_F(DecodeElements, EndpointReference) { EndpointReferenceCases(Checker()); }

TEST_F(DecodeElements, OAMTrafficDescriptor) { OAMTrafficDescriptorCases(Checker()); }

TEST_F(DecodeElements, QualityOfService) { QualityOfServiceCases(Checker()); }

TEST_F(DecodeElements, EndToEndTransitDelay) { EndToEndTransitDelayCases(Checker()); }

TEST_F(DecodeElements, ATMTrafficDescriptor) { ATMTrafficDescriptorCases(Checker()); }

TEST_F(DecodeElements, BearerCapability) { BearerCapabilityCases(Checker()); }

TEST_F(DecodeElements, AALParameters) { AALParametersCases(Checker()); }

TEST_F(DecodeElements, LowLayerInformation) { LowLayerInformationCases(Checker()); }

TEST_F(DecodeElements, PartyNumbers) { PartyNumbersCases(Checker()); }

TEST_F(DecodeElements, Subaddresses) { SubaddressesCases(Checker()); }

TEST_F(DecodeElements, TransitNetworkSelection) { TransitNetworkSelectionCases(Checker()); }

} // namespace
