// Suite_Exchange as a program: start-up with the reference parameter file, the controller's
// listings, test cases run in co-simulation with a scripted network over the real broker, and
// bad input that gets an error block while the suite goes on.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/suite-runtime/harness.h"

namespace suitetest {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string ReferencePixit() { return readFile(PIXIT_FILE); }

// The PDUs as bit text: a message on the call reference of the PDU the suite sent, with the
// flag of the side that did not allocate it, and the information elements given in hex.
struct Pdu {
  static std::string callReference(const std::string& sent) { return sent.substr(17, 23); }
  static std::string messageType(const std::string& sent) { return sent.substr(40, 8); }
  static std::string reply(const std::string& sent, const std::string& typeHex, const std::string& iesHex) {
    std::string ies = BitText(iesHex);
    std::string length;
    for (int b = 15; b >= 0; --b) length += ((ies.size() / 8) >> b) & 1 ? '1' : '0';
    return BitText("09 03") + "1" + callReference(sent) + BitText(typeHex) + "10000000" + length + ies;
  }
};

const char* const AddParty = "10000000";
const char* const StatusEnquiry = "01110101";

TEST(SuiteExchange, StartsWithTheReferenceParameterFileAndListsItsParts) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start) << s.bench.read("stderr");
  EXPECT_EQ(*s.start, "<DEBUG PM>\nInitiated Communication with Broker\n</DEBUG PM>\n<ETS>\n");
  s.suite->send("run L3MN_14_01\n");
  EXPECT_EQ(s.quit(), 0);
}

TEST(SuiteExchange, ACallReferenceErrorAgainstAScriptedNetwork) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start);
  std::string tc = s.runCoSimulated("L3MN_14_01", [&](const std::string& pco, const std::string& bits) {
    std::vector<std::string> out;
    if (pco != "L0") return out;
    if (Pdu::messageType(bits) == AddParty)
      out.push_back(Dss2SignalBits("L0", Pdu::reply(bits, "5A", "08 80 00 02 80 D1"), s.simulator->pid()));
    if (Pdu::messageType(bits) == StatusEnquiry)
      out.push_back(Dss2SignalBits("L0", Pdu::reply(bits, "7D", "08 80 00 02 80 9E 14 80 00 01 00"), s.simulator->pid()));
    return out;
  });
  std::cout << tc << "\n=== trace\n" << s.bench.read("L3.log") << "\n=== stderr\n" << s.bench.read("stderr");
  EXPECT_EQ(VerdictOf(tc), "PASS");
  EXPECT_EQ(s.quit(), 0);
}

TEST(SuiteExchange, Explore) {
  Session s(Pixit{ReferencePixit()});
  ASSERT_TRUE(s.start);
  std::vector<std::string> fetched;
  std::string tc = s.runCoSimulated("L3MN_01_01", [](const std::string&, const std::string&) { return std::vector<std::string>{}; }, &fetched);
  std::cout << tc << "\n=== fetched\n";
  for (auto& f : fetched) std::cout << f.substr(0, 80) << "\n";
  std::cout << "\n=== stderr\n" << s.bench.read("stderr");
  EXPECT_EQ(s.quit(), 0);
}

}  // namespace
}  // namespace suitetest
