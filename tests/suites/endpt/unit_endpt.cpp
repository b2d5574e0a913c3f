// Suite_Endpt on the tree engine, in process: its types and declarations as the runtime reads
// them after start-up with the reference parameter file, its operations, and its own
// constraints as the generic builder makes them (their bit text and what they match).
#include <gtest/gtest.h>

#include "suite-runtime/adaptor.h"
#include "suites/endpt/operations.h"
#include "tests/suite-runtime/analyser.h"
#include "tests/suite-runtime/engine/fake_runtime.h"
#include "tests/suite-runtime/harness.h"
#include "tests/suites/installed.h"

namespace {

using enginetest::FakeRuntime;
using suitetest::BitText;
using suitetest::Encoded;
using suitetest::Received;

[[maybe_unused]] ::testing::Environment *const installed =
    ::testing::AddGlobalTestEnvironment(new suitetest::InstalledSuite(endpt::Program));

class Endpt : public ::testing::Test {
 protected:
  void SetUp() override { VcMkFrame(); }
  void TearDown() override { VcFreeFrame(); }
};

VcValue *v(const char *name) { return engine::Value(name); }
VcValue *bits(const char *text) { return VcMkBIT_STRING(text); }

// A SETUP from the terminal on call reference 1: its elements in hex, after the mandatory ATM
// traffic descriptor, bearer capability and QoS parameter, before the endpoint reference.
std::string setup(const std::string &moreHex) {
  return suitetest::Dss2Pdu(
      "0", std::string(22, '0') + "1", "05",
      BitText("59 80 00 10 82 00 01 2C 83 00 00 00 84 00 01 2C 85 00 00 00  5E 80 00 02 83 81"
              "  5C 80 00 02 00 00 " +
              moreHex + " 54 81 00 03 00 00 01"));
}

TEST_F(Endpt, TypesAndDeclarations) {
  // The user side's own type numbers: CTD_value after Cause_value, and no coordination message.
  EXPECT_EQ(VcGetName(engine::Type("CTD_value")), 107);
  EXPECT_EQ(VcGetName(engine::Type("AAL_EST_RQ")), 172);
  EXPECT_EQ(VcGetName(engine::Type("DSS2_PDU")), 179);
  EXPECT_EQ(engine::Type("CP_M"), nullptr);
  const struct {
    const char *type;
    const char *value;
    bool octets;
    bool fits;
  } Restrictions[] = {
      {"Cr_value", "00000000000000000000001", false, true},
      {"Cr_value", "0000000000000000000001", false, false},
      {"CTD_value", "1111111111111111", false, true},
      {"CTD_value", "111111111111111", false, false},
      {"AAL_contents", "0102030405060708090A0B0C0D0E0F1011", true, true},
      {"AAL_contents", "0102030405060708090A0B0C0D0E0F101112", true, false},
  };
  for (const auto &r : Restrictions) {
    VcValue *value = r.octets ? VcMkOCTET_STRING(r.value) : bits(r.value);
    EXPECT_EQ(VcRestrict(engine::Type(r.type), value) != 0, r.fits) << r.type << " " << r.value;
  }
  EXPECT_NE(VcGetLocal("GcOctet5a", engine::Type("CallingPartyNumber")), nullptr);
  EXPECT_EQ(VcGetLocal("GcOctet5a", engine::Type("CalledPartyNumber")), nullptr);

  // Selections: a plain one is its parameter's value itself; the derived ones are computed.
  EXPECT_EQ(v("Tb_REFERENCE_POINT"), v("PX_Tb"));
  EXPECT_FALSE(VcGetBOOLEAN(v("Sb_Tb_REFERENCE_POINT")));
  EXPECT_TRUE(VcGetBOOLEAN(v("NOTIFY_ATM_ENDPOINT_STABLE")));
  EXPECT_FALSE(VcGetBOOLEAN(v("UNSTABLE_U7_P3")));

  // The PCOs and timers by their descriptors.
  EXPECT_STREQ(IcGetPCO(326)->Name, "L0");
  EXPECT_STREQ(IcGetPCO(327)->Name, "O");
  EXPECT_EQ(IcGetPCO(327)->Role, 2);
  EXPECT_STREQ(IcGetTimer(340)->Name, "T399");
  EXPECT_EQ(VcGetINTEGER(IcGetTimerDuration(340)), 16000) << "T399 takes PX_T399MAX";
  EXPECT_EQ(VcGetINTEGER(IcGetTimerDuration(335)), 11000) << "T310 takes PX_T310MAX";
  EXPECT_EQ(IcGetTimerUnit(328), 0) << "TWAIT counts seconds";
  EXPECT_EQ(VcGetINTEGER(IcGetTimerDuration(329)), -1) << "T_MIN has no default";

  // At every test-case start: CREF is a new placeholder, EREF1 is set back in place.
  VcValue *cref = v("CREF");
  VcValue *eref1 = v("EREF1");
  VcAssign(eref1, VcSetType(engine::Type("Er_value"), bits("000000000000101")), VcStaticMemory,
           "GcEREF1");
  IcInitTC_VarDclList();
  EXPECT_NE(v("CREF"), cref);
  EXPECT_EQ(VcGetType(v("CREF")), engine::Type("Cr_value"));
  EXPECT_EQ(v("EREF1"), eref1);
  EXPECT_STREQ(VcGetBIT_STRING(eref1), "000000000000000");
}

TEST_F(Endpt, OperationsAndPDUsWriteNoTraceRecords) {
  FakeRuntime rt;
  EXPECT_EQ(std::string(VcGetBIT_STRING(endpt::RandomCallReference(nullptr, 0))).size(), 23u);
  VcValue *cref = bits("00000000000000000000001");
  VcValue *release =
      engine::Build("Ms", {v("RL"), v("F1"), cref, engine::Build("RL_S1", {v("C16")})});
  EXPECT_EQ(Encoded(release).substr(0, 40),
            "00001001"
            "0000"
            "0011"
            "1"
            "00000000000000000000001");
  EXPECT_EQ(rt.calls, std::vector<std::string>{});
}

TEST_F(Endpt, SentConstraintsAndTheirBitText) {
  VcValue *cref = bits("00000000000000000000001");
  VcValue *eref2 = bits("000000000000010");
  // A cause with the element's flag and action indicator, then the endpoint reference; the
  // drop party acknowledge and the add party reject build the same set.
  const std::string faulty =
      "00001000"
      "1"
      "00"
      "1"
      "0"
      "000"
      "0000000000000010"
      "0"
      "000"
      "1111"
      "1"
      "0010000"
      "01010100"
      "10000110"
      "0000000000000011"
      "00000000"
      "1"
      "000000000000010";
  for (const char *set : {"ERR_DP7", "ERR_APR7", "ERR_DPA7"})
    EXPECT_EQ(Encoded(engine::Build(set, {v("F1"), eref2, v("F1"), v("CLR"), v("C16")})), faulty)
        << set;
  // The unacceptable transit delay leaves its optional maximum out.
  std::string ies = Encoded(engine::Build("AP_S2", {v("F0"), eref2}));
  EXPECT_EQ(ies.substr(ies.size() - 56),
            "01000010"
            "10000110"
            "0000000000000011"
            "00000001"
            "0000000000000000");
  // A message without elements has the length 0.
  for (const char *empty : {"RC_S1", "ERR_DPA3"})
    EXPECT_EQ(
        Encoded(engine::Build("Ms", {v("RC"), v("F0"), cref, engine::Build(empty, {})})).substr(56),
        "0000000000000000")
        << empty;
  // The endpoint reference the user side sends in a SETUP has its own header.
  EXPECT_EQ(Encoded(engine::Build("ER_S2", {v("F0"), eref2})),
            "01010100"
            "10000001"
            "0000000000000011"
            "00000000"
            "0"
            "000000000000010");
  // An operator command is a DISPLAY holding its text.
  VcValue *notify = engine::Build("CAUSE_NOTIFY", {});
  EXPECT_EQ(VcGetType(notify), engine::Type("DISPLAY"));
  EXPECT_STREQ(VcGetField(1, notify)->value.string, "CAUSE_NOTIFY");
}

TEST_F(Endpt, ReceiveConstraintsAndWhatTheyMatch) {
  VcValue *su1 = engine::Build("SETUP", {engine::Build("SU_R1", {})});
  VcValue *su3 = engine::Build("SETUP", {engine::Build("SU_R3", {})});
  const std::string ci = "5A 80 00 05 88 00 25 00 25";
  EXPECT_TRUE(VcMatch(su1, Received(setup(ci))));
  EXPECT_FALSE(VcMatch(su1, Received(setup(""))));
  EXPECT_TRUE(VcMatch(su3, Received(setup(""))));
  EXPECT_FALSE(VcMatch(su3, Received(setup(ci))));
  // CI_R1: VP-associated signalling '01', preferred or exclusive '000' or '001', and the
  // parameter file's VPCI and VCI.
  const struct {
    const char *element;
    bool matches;
  } Identifiers[] = {
      {"5A 80 00 05 88 00 25 00 25", true},  {"5A 80 00 05 89 00 25 00 25", true},
      {"5A 80 00 05 8A 00 25 00 25", false}, {"5A 80 00 05 80 00 25 00 25", false},
      {"5A 80 00 05 88 00 11 00 25", false}, {"5A 80 00 05 88 00 25 00 11", false},
  };
  VcValue *eref = bits("000000000000001");
  VcValue *proceeding = engine::Build("Mr", {v("CPR"), v("F1"), bits("00000000000000000000001"),
                                             engine::Build("CP_R1", {v("F1"), eref})});
  for (const auto &c : Identifiers) {
    std::string pdu = suitetest::Dss2Pdu("1", std::string(22, '0') + "1", "02",
                                         BitText(std::string(c.element) + " 54 80 00 03 00 80 01"));
    EXPECT_EQ(VcMatch(proceeding, Received(pdu)) != 0, c.matches) << c.element;
  }
}

// The tester's SETUP as it offers a call, its STATUS ENQUIRY and the terminal's SETUP of the
// program tests, read by tshark.
TEST_F(Endpt, ThePDUsAsTsharkReadsThem) {
  if (!suitetest::AnalyserFound()) GTEST_SKIP() << "tshark or text2pcap not found";
  const std::vector<std::string> fields = {"q2931.message_type",
                                           "q2931.call_ref_flag",
                                           "q2931.conn_id.vpci",
                                           "q2931.conn_id.vci",
                                           "q2931.endpoint_reference.identifier_value",
                                           "q2931.number.string",
                                           "q2931.message_len"};
  VcValue *cref = bits("00000000000000000000111");
  VcValue *eref = bits("000000000000101");
  VcValue *offered =
      engine::Build("Ms", {v("SU"), v("F0"), cref,
                           engine::Build("SU_S1", {v("F0"), eref, engine::Build("ATMTD_S", {})})});
  VcValue *enquiry =
      engine::Build("Ms", {v("SQ"), v("F1"), cref, engine::Build("SQ_S1", {v("F1"), eref})});
  const struct {
    std::string bits;
    std::map<std::string, std::string> expected;
  } Cases[] = {
      {Encoded(offered),
       {{"q2931.message_type", "0x05"},
        {"q2931.call_ref_flag", "0"},
        {"q2931.conn_id.vpci", "37"},
        {"q2931.conn_id.vci", "37"},
        {"q2931.endpoint_reference.identifier_value", "5"},
        {"q2931.number.string", "2"}}},
      {Encoded(enquiry),
       {{"q2931.message_type", "0x75"},
        {"q2931.call_ref_flag", "1"},
        {"q2931.endpoint_reference.identifier_value", "5"},
        {"q2931.message_len", "7"}}},
      {setup("5A 80 00 05 88 00 25 00 25"),
       {{"q2931.message_type", "0x05"},
        {"q2931.call_ref_flag", "0"},
        {"q2931.conn_id.vpci", "37"},
        {"q2931.conn_id.vci", "37"},
        {"q2931.endpoint_reference.identifier_value", "1"}}},
  };
  for (const auto &c : Cases) {
    std::map<std::string, std::string> found =
        suitetest::Analyse(suitetest::OctetsOf(c.bits), fields);
    for (const auto &[field, value] : c.expected)
      EXPECT_EQ(found[field], value) << field << " in " << c.bits;
  }
}

} // namespace
