// Suite_Exchange's reference parameter file against the network's element
// decoders: the connection identifier that the tester assumes when the
// network's SETUP carries none must be one the network takes, and the
// notification indicators named valid and invalid must be so for the
// network. A value on the wrong side of the decoder's rule turns whole
// groups of the conformance run into failures that look like faults of the
// network.
#include <fstream>
#include <map>
#include <sstream>

#include "tests/q2931/packages/test_decode.h"

namespace {

// The value texts of the file's parameters by key: '...'B and '...'O
// strings as octets (a bit string of whole octets only).
std::map<std::string, std::vector<int>> ReadPixit() {
  std::map<std::string, std::vector<int>> Values;
  std::ifstream In(QRV_SOURCE_DIR "/suites/exchange/pixit.ttp");
  std::string Line;
  while (std::getline(In, Line)) {
    std::istringstream L(Line);
    std::string Key, Type, Text;
    if (!(L >> Key >> Type >> Text) || Text.size() < 3 || Text.front() != '\'') continue;
    const std::string Body = Text.substr(1, Text.size() - 3);
    const char Kind = Text.back();
    std::vector<int> Octets;
    const size_t Step = Kind == 'B' ? 8 : Kind == 'O' ? 2 : 0;
    if (Step == 0 || Body.size() % Step != 0) continue;
    for (size_t At = 0; At < Body.size(); At += Step)
      Octets.push_back(std::stoi(Body.substr(At, Step), nullptr, Kind == 'B' ? 2 : 16));
    Values[Key] = Octets;
  }
  return Values;
}

int Number(const std::vector<int> &Octets) {
  int N = 0;
  for (int O : Octets) N = N * 256 + O;
  return N;
}

class PixitValues : public DecodeTest {
protected:
  std::map<std::string, std::vector<int>> Pixit = ReadPixit();
  // The verdict of the element decoder, from the procedure and the plain
  // decoding, which must agree.
  bool Verdict(const char *Element, const std::vector<int> &Contents, int Announced) {
    const int Row = RowNamed(Element);
    const ElementResult R = DecodeContents(Row, Contents, Announced);
    EXPECT_EQ(DecodeContents(Row, Contents, Announced, true).Verdict, R.Verdict);
    return R.Verdict;
  }
};

TEST_F(PixitValues, TheConnectionIdentifierTheTesterAssumesIsOneTheNetworkTakes) {
  ASSERT_EQ(Pixit["PX_VPCI"].size(), 2u);
  ASSERT_EQ(Pixit["PX_VCI"].size(), 2u);
  // Extension bit, VP-associated signalling '01' (explicit VPCI), exclusive
  // VPCI and VCI: the octet that CALL PROCEEDING, ALERTING and CONNECT carry.
  std::vector<int> Contents{0x88};
  for (const char *Key : {"PX_VPCI", "PX_VCI"})
    Contents.insert(Contents.end(), Pixit[Key].begin(), Pixit[Key].end());
  EXPECT_TRUE(Verdict("connectionIdentifier", Contents, 5));
}

TEST_F(PixitValues, TheNotificationIndicatorsAreValidAndInvalidAsTheirNamesSay) {
  const struct {
    const char *Length, *Value;
    bool Valid;
  } Cases[] = {{"PX_NI_LENGTH", "PX_NI_VALUE", true},
               {"PX_NI_LENGTH_INVALID", "PX_NI_VALUE_INVALID", false}};
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Value);
    ASSERT_EQ(Pixit[C.Length].size(), 2u);
    const int Announced = Number(Pixit[C.Length]);
    // The element is well formed: its length counts its contents.
    EXPECT_EQ(Announced, static_cast<int>(Pixit[C.Value].size()));
    EXPECT_EQ(Verdict("notificationIndicator", Pixit[C.Value], Announced), C.Valid);
  }
}

} // namespace
