// The element contents that Suite_Exchange sends from its reference
// parameter file (suites/exchange/pixit.ttp), decoded by the network's
// decoder: each must be right contents there, or the network answers the
// tester's message with a STATUS for faulty contents instead of taking it.
#include <fstream>
#include <sstream>

#include "tests/q2931/packages/test_decode.h"

namespace {

using ExchangeParameters = DecodeTest;

// The value text of a parameter's line: "NAME TYPE VALUE".
std::string ParameterText(const std::string &Name) {
  std::ifstream In(std::string(QRV_SOURCE_DIR) + "/suites/exchange/pixit.ttp");
  std::string Line;
  while (std::getline(In, Line)) {
    std::istringstream Words(Line);
    std::string Key, Type, Value;
    if (Words >> Key >> Type >> Value && Key == Name) return Value;
  }
  ADD_FAILURE() << "no line for " << Name;
  return "";
}

// A bit string 'ddd'B as octets, the first bit the most significant, or an
// octet string 'hh'O.
std::vector<int> ParameterOctets(const std::string &Name) {
  const std::string Text = ParameterText(Name);
  std::vector<int> Octets;
  if (Text.size() < 3 || Text.front() != '\'') return Octets;
  const std::string Digits = Text.substr(1, Text.size() - 3);
  if (Text.back() == 'O') {
    for (size_t At = 0; At + 1 < Digits.size(); At += 2)
      Octets.push_back(std::stoi(Digits.substr(At, 2), nullptr, 16));
  } else {
    EXPECT_EQ(Digits.size() % 8, 0u) << Name;
    for (size_t At = 0; At + 8 <= Digits.size(); At += 8)
      Octets.push_back(std::stoi(Digits.substr(At, 8), nullptr, 2));
  }
  return Octets;
}

int ParameterNumber(const std::string &Name) {
  int N = 0;
  for (int O : ParameterOctets(Name)) N = N * 256 + O;
  return N;
}

// The element as the suite's send constraints build it: identifier, octet 2
// of a sent element (0x86), the announced length, the contents.
std::vector<int> SentElement(int Identifier, int Length, const std::vector<int> &Contents) {
  std::vector<int> E = Element(Identifier, Contents, 0x86);
  E[2] = Length >> 8;
  E[3] = Length & 0xFF;
  return E;
}

// The message that carries one element whose contents and announced length
// are the two parameters.
std::vector<int> ParameterMessage(int Identifier, const char *LengthName, const char *ValueName) {
  return SetupMessage(
      SentElement(Identifier, ParameterNumber(LengthName), ParameterOctets(ValueName)));
}

TEST_F(ExchangeParameters, TheContentsTheTesterSendsAreRightContentsForTheNetwork) {
  // The connection identifier of the tester's answers: VP-associated
  // signalling '01'B and exclusive VCI (0x88), then VPCI and VCI.
  std::vector<int> Ci = {0x88};
  for (const char *Name : {"PX_VPCI", "PX_VCI"}) {
    const std::vector<int> V = ParameterOctets(Name);
    Ci.insert(Ci.end(), V.begin(), V.end());
  }
  const struct {
    const char *Parameter;
    std::vector<int> Message;
    const char *ErrorField;
    size_t Octets;
  } Cases[] = {
      {"PX_VPCI, PX_VCI", SetupMessage(SentElement(0x5A, 5, Ci)), "connectionIdentifierED",
       Ci.size()},
      {"PX_AALP_VALUE", ParameterMessage(0x58, "PX_AALP_LENGTH", "PX_AALP_VALUE"),
       "aTMAdaptionLayerParametersED", ParameterOctets("PX_AALP_VALUE").size()},
      {"PX_LLC_VALUE", ParameterMessage(0x5F, "PX_LLC_LENGTH", "PX_LLC_VALUE"),
       "broadbandLowLayerInformationsEDs", ParameterOctets("PX_LLC_VALUE").size()},
      {"PX_BBC_VALUE", ParameterMessage(0x5E, "PX_BBC_LENGTH", "PX_BBC_VALUE"),
       "broadbandBearerCapabilityED", ParameterOctets("PX_BBC_VALUE").size()},
      {"PX_NI_VALUE", ParameterMessage(0x27, "PX_NI_LENGTH", "PX_NI_VALUE"),
       "notificationIndicatorED", ParameterOctets("PX_NI_VALUE").size()},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Parameter);
    // The announced length is the length of the contents.
    ASSERT_EQ(static_cast<size_t>(C.Message[11] * 256 + C.Message[12]), C.Octets);
    Decode(C.Message);
    const std::string Errors = this->Errors();
    EXPECT_NE(Errors.find(C.ErrorField), std::string::npos) << Errors;
    EXPECT_EQ(Errors.find("ieContentError"), std::string::npos) << Errors;
  }
}

// The notification indicator that the error groups send as the invalid one
// must be faulty contents for the network, or the instruction field of the
// element is never applied and those test cases fail against a sound network.
TEST_F(ExchangeParameters, TheInvalidNotificationIndicatorIsFaultyContentsForTheNetwork) {
  const std::vector<int> Message =
      ParameterMessage(0x27, "PX_NI_LENGTH_INVALID", "PX_NI_VALUE_INVALID");
  ASSERT_EQ(static_cast<size_t>(Message[11] * 256 + Message[12]),
            ParameterOctets("PX_NI_VALUE_INVALID").size());
  Decode(Message);
  const std::string Errors = this->Errors();
  EXPECT_NE(Errors.find("notificationIndicatorED"), std::string::npos) << Errors;
  EXPECT_NE(Errors.find("ieContentError"), std::string::npos) << Errors;
}

} // namespace
