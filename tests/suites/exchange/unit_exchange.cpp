// Suite_Exchange on the tree engine, in process: its symbol table and declarations as the
// runtime reads them, its constraints as the generic builder makes them (their bit text and
// what they match, field by field), its operations, and the N3 preamble's calls in order
// against a fake runtime.
#include <gtest/gtest.h>

#include "suite-runtime/adaptor.h"
#include "suites/exchange/operations.h"
#include "tests/suite-runtime/engine/fake_runtime.h"
#include "tests/suite-runtime/harness.h"
#include "tests/suites/installed.h"

namespace {

using enginetest::FakeRuntime;
using suitetest::BitText;
using suitetest::Encoded;
using suitetest::Received;

class Installed : public suitetest::InstalledSuite {
 public:
  Installed() : InstalledSuite(exchange::Program) {}
  void SetUp() override {
    InstalledSuite::SetUp();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The values as they are before any test case.
    firstCREF = VcGetBIT_STRING(engine::Value("CREF"));
    firstVCI = VcGetBIT_STRING(engine::Value("VCI"));
  }
  std::string firstCREF, firstVCI;
};
Installed *const installed =
    static_cast<Installed *>(::testing::AddGlobalTestEnvironment(new Installed));

class Exchange : public ::testing::Test {
 protected:
  void SetUp() override { VcMkFrame(); }
  void TearDown() override { VcFreeFrame(); }
};

// A record with its random parts shown as placeholders: a run of 15 bits or more as <bits>, the
// number after "at " as <handle>.
std::string normalised(const std::string &text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    size_t j = i;
    while (j < text.size() && (text[j] == '0' || text[j] == '1')) ++j;
    if (j - i >= 15) {
      out += "<bits>";
      i = j;
    } else if (text.compare(i, 3, "at ") == 0 && i + 3 < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[i + 3]))) {
      out += "at <handle>";
      for (i += 3; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));) ++i;
    } else {
      out += text[i++];
    }
  }
  return out;
}

VcValue *v(const char *name) { return engine::Value(name); }
VcValue *bits(const char *text) { return VcMkBIT_STRING(text); }

std::string pdu(const std::string &flag, const std::string &cref, const char *typeHex,
                const std::string &ies) {
  return suitetest::Dss2Pdu(flag, cref, typeHex, ies);
}

std::string endpointReference(const std::string &flag, const std::string &value) {
  return BitText("54 80 00 03 00") + flag + value;
}
const std::string ConnectionId = BitText("5A 80 00 05 88 00 11 00 11");
const std::string Notification = BitText("27 80 00 01 81");

TEST_F(Exchange, TheSymbolTableAndTheRecordsTheRuntimeReads) {
  EXPECT_EQ(IcSymTabCount(), 1390);
  const struct {
    int32_t descriptor;
    const char *name;
    int32_t kind;
  } Entries[] = {
      {100, "ANPI_value", GcASN1_TypeDefD},
      {172, "AAL_EST_IN", GcTTCN_ASP_TypeDefD},
      {177, "DISPLAY", GcTTCN_PDU_TypeDefD},
      {178, "DSS2_PDU", GcASN1_PDU_TypeDefD},
      {179, "CP_M", GcTTCN_CM_TypeDefD},
      {180, "ESTABLISH_UNDERLYING_LAYERS", GcTS_OpDefD},
      {186, "PC_T301MAX", GcTS_ParDclD},
      {238, "Tb_REFERENCE_POINT", GcSelectExprDefD},
      {244, "Q2931", GcTS_ConstDclD},
      {325, "CREF", GcTC_VarDclD},
      {339, "SAP", 379},
      {340, "L0", GcPCO_DclD},
      {345, "CPA2", GcCP_DclD},
      {346, "TWAIT", GcTimerDclD},
      {359, "T399", GcTimerDclD},
      {360, "MTCA", GcMTCD},
      {362, "PTC2", GcPTCD},
      {363, "CONFIG0", GcTCompConfigDclD},
      {366, "MSG_HDR_receive", GcASN1_TypeConstraintD},
      {544, "DISPLAY1", GcTTCN_PDU_ConstraintD},
      {545, "ERROR", GcASN1_PDU_ConstraintD},
      {565, "STOP_PTC", GcTTCN_CM_ConstraintD},
      {566, "L3MN_01_01", GcTestCaseD},
      {1375, "L3MN_53_09", GcTestCaseD},
      {1376, "L3MN_PR_N0", GcTestStepD},
      {1408, "L3MN_DEF", GcDefaultCaseD},
      {1411, "L3MN_07_02_SUBTREE_07_02", GcLocalTreeD},
      {1428, "Suite_Exchange_Coincident_Sb_Tb_and_Tb", GcTestGroupD},
      {1489, "Suite_Exchange_Tb_Notification_Procedure", GcTestGroupD},
  };
  for (const auto &e : Entries) {
    SCOPED_TRACE(e.name);
    const IcSymTabEntry *entry = IcSymTabEntryOf(e.descriptor);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->Name, e.name);
    EXPECT_EQ(entry->Type, e.kind);
  }
  EXPECT_EQ(IcCurrentSuite().IcSymTab[1390].Name, nullptr);
  // Types have their cells, values theirs; the defaults are reached only through their trees.
  EXPECT_EQ(*IcSymTabEntryOf(105)->TypeRef, engine::Type("Cr_value"));
  EXPECT_EQ(*IcSymTabEntryOf(325)->Val, v("CREF"));
  EXPECT_NE(IcSymTabEntryOf(1376)->Behav, nullptr);
  EXPECT_EQ(IcSymTabEntryOf(1408)->Behav, nullptr);
  // 65 test cases and one group are guarded; the group by Tb_REFERENCE_POINT.
  int guarded = 0;
  for (int32_t d = 566; d <= 1375; ++d) guarded += IcSymTabEntryOf(d)->Val != nullptr;
  EXPECT_EQ(guarded, 65);
  EXPECT_EQ(IcSymTabEntryOf(1461)->Val, IcSymTabEntryOf(238)->Val);
  EXPECT_STREQ(IcSymTabEntryOf(1489)->tgList[0], "L3MN_53_01");
  // The configuration of a CONFIG2 case.
  GciConf c = IcSymTabEntryOf(engine::Descriptor("L3MN_02_01"))->config;
  ASSERT_EQ(GciGetNoOfComponents(c), 3);
  EXPECT_EQ(c[2]->Id, 362);
  EXPECT_STREQ(c[2]->UsedPCOs[0], "L2");
  EXPECT_STREQ(c[2]->UsedCPs[0], "CPA2");
  EXPECT_EQ(IcSymTabEntryOf(engine::Descriptor("L3MN_01_04"))->config[1], nullptr);

  const IcSuite &s = IcCurrentSuite();
  EXPECT_EQ(s.GcFirstPCOD, 340);
  EXPECT_EQ(s.IcNoOfPCOs, 4);
  EXPECT_EQ(s.IcNoOfCPs, 2);
  EXPECT_EQ(s.GcFirstTimerD, 346);
  EXPECT_EQ(s.IcNoOfTimers, 14);
  EXPECT_EQ(s.GcFirstPTCD, 360);
  EXPECT_EQ(s.IcNoOfPTCs, 3);
  EXPECT_EQ(s.IcOperatorPCO, 343);
  EXPECT_STREQ(GciGetTestCaseList()[0], "L3MN_01_01");
  EXPECT_STREQ(GciGetTestCaseGroupList()[61], "Suite_Exchange_Tb_Notification_Procedure");
}

TEST_F(Exchange, TypesAndDeclarations) {
  VcType *cr = engine::Type("Cr_value");
  EXPECT_EQ(VcGetName(cr), 105);
  EXPECT_EQ(VcGetParent(cr), VcBIT_STRING);
  EXPECT_TRUE(VcRestrict(engine::Type("FCR_value"), bits("000000000000000000000000")));
  EXPECT_FALSE(VcRestrict(engine::Type("FCR_value"), bits("00000000000000000000000")));
  EXPECT_FALSE(VcRestrict(engine::Type("AAL_contents"),
                          VcMkOCTET_STRING("000000000000000000000000000000000000")));
  EXPECT_TRUE(VcRestrict(engine::Type("NI_contents"),
                         VcMkOCTET_STRING("00000000000000000000000000000000000000")));
  EXPECT_NE(VcGetLocal("GcOctet5a", engine::Type("CallingPartyNumber")), nullptr);
  EXPECT_NE(VcGetLocal("GcMaximum_td", engine::Type("EndToEndTransitDelay")), nullptr);

  // Before any test case, and at the start of each.
  EXPECT_EQ(installed->firstCREF, "00000000000000000000010");
  EXPECT_EQ(installed->firstVCI, "0010000000001000");
  VcValue *cref = v("CREF");
  IcInitTC_VarDclList();
  EXPECT_EQ(v("CREF"), cref) << "assigned in place";
  EXPECT_STREQ(VcGetBIT_STRING(cref), "00000000000000000000100");
  EXPECT_STREQ(VcGetBIT_STRING(v("VCI")), "0000010000001000");
  EXPECT_STREQ(VcGetBIT_STRING(v("VPCI")), "0000010000000100");
  EXPECT_TRUE(VcGetBOOLEAN(v("PTC_ACTIVATED")));
  EXPECT_FALSE(VcGetBOOLEAN(v("PTC2_ACTIVATED")));
  // A selection is its parameter's value itself.
  EXPECT_EQ(v("Tb_REFERENCE_POINT"), v("PX_Tb"));
  // Timers: T399 takes the extra-information parameter, TWAIT counts seconds.
  EXPECT_EQ(VcGetINTEGER(IcGetTimerDuration(359)), 16000);
  EXPECT_EQ(IcGetTimerUnit(346), 0);
  EXPECT_EQ(IcGetTimerUnit(352), -3);
  EXPECT_EQ(VcGetINTEGER(IcGetTimerDuration(347)), -1);
  EXPECT_STREQ(IcGetPCO(343)->Name, "O");
  EXPECT_STREQ(IcGetPCO(343)->Type, "SAP");
  EXPECT_EQ(IcGetPCO(343)->Role, 2);
  EXPECT_EQ(IcGetPCO(344)->Type, nullptr) << "a coordination point has a name only";
}

TEST_F(Exchange, Operations) {
  EXPECT_STREQ(VcGetBIT_STRING(NFCreateBitstring(16, 37)), "0000000000100101");
  EXPECT_STREQ(VcGetBIT_STRING(NFCreateBitstring(0, 37)), "");
  EXPECT_STREQ(VcGetBIT_STRING(NFCreateBitstring(3, 13)), "101");
  VcValue *zero[] = {bits("0")};
  VcValue *one[] = {bits("1")};
  EXPECT_STREQ(VcGetBIT_STRING(exchange::Inverse(zero, 1)), "1");
  EXPECT_STREQ(VcGetBIT_STRING(exchange::Inverse(one, 1)), "0");
  EXPECT_EQ(std::string(VcGetBIT_STRING(exchange::RandomEndpointReference(nullptr, 0))).size(),
            15u);
  EXPECT_TRUE(VcGetBOOLEAN(exchange::EstablishUnderlyingLayers(nullptr, 0)));
  VcValue *any = exchange::VarCalculateMessageLength(nullptr, 0);
  EXPECT_EQ(VcValueAttribute(any), VcAnyValue);
  EXPECT_TRUE(VcMatch(any, VcSetType(engine::Type("MessageLength"), bits("0000000000101011"))));
  {
    FakeRuntime rt;
    EXPECT_EQ(std::string(VcGetBIT_STRING(exchange::RandomCallReference(nullptr, 0))).size(), 23u);
    ASSERT_EQ(rt.calls.size(), 1u);
    EXPECT_EQ(normalised(rt.calls[0]), "106 MyRandomCREF: <bits>\\n");
    EXPECT_EQ(rt.calls[0].size(), std::string("106 MyRandomCREF: \\n").size() + 23);
    // The NOTIFY goes out on L2 whether or not a call exists; the operation gives FALSE.
    EXPECT_FALSE(VcGetBOOLEAN(exchange::CauseNotifyMessage(nullptr, 0)));
    EXPECT_EQ(rt.calls.back(), "send L2 DSS2_PDU 0");
    ASSERT_EQ(rt.sentBits.size(), 1u);
    EXPECT_EQ(rt.sentBits[0].substr(40, 8), "01101110");
  }
}

TEST_F(Exchange, SentConstraintsAndTheirBitText) {
  VcValue *eref1 = bits("000000000000001");
  // The message header of a sent message.
  EXPECT_EQ(Encoded(engine::Build("MSG_HDR_send", {v("SU"), v("F0"), v("CREF")})),
            "00001001"
            "0000"
            "0011"
            "0" +
                std::string(VcGetBIT_STRING(v("CREF"))) +
                "00000101"
                "10000010");
  // An endpoint reference.
  EXPECT_EQ(Encoded(engine::Build("ER_S1", {v("F0"), eref1})),
            "01010100"
            "10000110"
            "0000000000000011"
            "00000000"
            "0"
            "000000000000001");
  // The length of a sent PDU counts the octets of its elements.
  VcValue *ack = engine::Build("Ms", {v("CA"), v("F0"), v("CREF"), engine::Build("CA_S1", {})});
  EXPECT_EQ(Encoded(ack).substr(56), "0000000000000000");
  VcValue *apa = engine::Build(
      "Ms", {v("APA"), v("F0"), v("CREF"), engine::Build("APA_S1", {v("F0"), eref1})});
  EXPECT_EQ(Encoded(apa).substr(56, 16), "0000000000000111");
  EXPECT_EQ(Encoded(apa).size(), 72u + 56u);
  VcValue *missing =
      engine::Build("Ms", {v("APA"), v("F0"), v("CREF"), engine::Build("ERR_APA3", {})});
  EXPECT_EQ(Encoded(missing).substr(56), "0000000000000000");
  // A SETUP's elements in the order of its constraint.
  VcValue *setup = engine::Build("SU_S1", {v("F0"), eref1, engine::Build("ATMTD_S", {})});
  std::string ies = Encoded(setup);
  std::vector<std::string> order;
  for (size_t at = 0; at + 32 <= ies.size();) {
    order.push_back(ies.substr(at, 8));
    size_t length = std::stoul(ies.substr(at + 16, 16), nullptr, 2);
    at += 32 + 8 * length;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"01011001", "01011110", "01110000", "01011100",
                                             "01100010", "01010100"}));
  // An erroneous set: the invalid low-layer information before the invalid endpoint reference,
  // each with the flag and action indicator it was given.
  VcValue *err =
      engine::Build("ERR_AP5", {v("F0"), v("EREF2"), v("F1"), v("DIR"), v("F1"), v("DIP")});
  std::string e = Encoded(err);
  size_t lli = e.find(
      "01011111"
      "10010001");
  size_t er = e.find(
      "01010100"
      "10010110");
  ASSERT_NE(lli, std::string::npos) << e;
  ASSERT_NE(er, std::string::npos) << e;
  EXPECT_LT(lli, er);
  EXPECT_EQ(e.substr(er + 32, 8), "11111111");
}

// The notification indicators of the reference parameter file: the network keeps at most two
// octets of contents, so the valid one holds two and the invalid one three, which the network
// must find in error whatever its action indicator says.
TEST_F(Exchange, TheParameterFilesNotificationIndicatorsFitAndOverflowTheElement) {
  std::string valid = Encoded(engine::Build("NI_S1", {}));
  EXPECT_EQ(valid, BitText("27 86 00 02 FF FF"));
  std::string invalid = Encoded(engine::Build("NI_S_INV", {v("F1"), v("CLR")}));
  ASSERT_EQ(invalid.size(), 8u * (4 + 3)) << invalid;
  EXPECT_EQ(invalid.substr(0, 8), "00100111");
  EXPECT_EQ(invalid.substr(16), BitText("00 03 FF FF FF"));
}

TEST_F(Exchange, ReceiveConstraintsAndWhatTheyMatch) {
  std::string cref(VcGetBIT_STRING(v("CREF")));
  std::string eref = "000000000000101";
  VcValue *er = bits(eref.c_str());
  VcValue *alerting =
      engine::Build("Mr", {v("AL"), v("F1"), v("CREF"), engine::Build("AL_R1", {v("F1"), er})});
  EXPECT_TRUE(VcMatch(alerting, Received(pdu("1", cref, "01", endpointReference("1", eref)))));
  EXPECT_TRUE(VcMatch(
      alerting,
      Received(pdu("1", cref, "01", ConnectionId + Notification + endpointReference("1", eref)))));
  EXPECT_FALSE(VcMatch(alerting, Received(pdu("1", cref, "01", endpointReference("0", eref)))));
  EXPECT_FALSE(VcMatch(alerting, Received(pdu("0", cref, "01", endpointReference("1", eref)))));
  // CALL PROCEEDING needs the connection identifier.
  VcValue *proceeding =
      engine::Build("Mr", {v("CPR"), v("F1"), v("CREF"), engine::Build("CP_R1", {v("F1"), er})});
  EXPECT_TRUE(VcMatch(proceeding,
                      Received(pdu("1", cref, "02", ConnectionId + endpointReference("1", eref)))));
  EXPECT_FALSE(VcMatch(proceeding, Received(pdu("1", cref, "02", endpointReference("1", eref)))));
  // Any message of the call with the flag.
  VcValue *any = engine::Build("Any", {v("F1"), v("CREF")});
  EXPECT_TRUE(VcMatch(any, Received(pdu("1", cref, "01", endpointReference("1", eref)))));
  EXPECT_TRUE(VcMatch(any, Received(pdu("1", cref, "5A", ""))));
  EXPECT_FALSE(VcMatch(any, Received(pdu("0", cref, "5A", ""))));
  // A RELEASE COMPLETE: the cause's IF_PRESENT is inside the causes element, which the
  // constraint needs.
  VcValue *complete =
      engine::Build("Mr", {v("RC"), v("F1"), v("CREF"), engine::Build("RC_R1", {})});
  EXPECT_TRUE(VcMatch(complete, Received(pdu("1", cref, "5A", BitText("08 80 00 02 80 90")))));
  EXPECT_FALSE(VcMatch(complete, Received(pdu("1", cref, "5A", ""))));
}

// The receive constraints have teeth in every kind of field: a message that fits matches, and one
// that differs from it in a single field, where the constraint gives a value, fails.
TEST_F(Exchange, AMessageThatDiffersInOneFieldFailsTheMatch) {
  const std::string cref(VcGetBIT_STRING(v("CREF")));
  const std::string eref = "000000000000101", other = "000000000000110";
  VcValue *er = bits(eref.c_str());
  // STATUS: cause 30, call state N10, endpoint reference flag 1 and value 5, party state P7.
  VcValue *status =
      engine::Build("Mr", {v("ST"), v("F1"), v("CREF"),
                           engine::Build("ST_R1", {v("C30"), v("N10"), v("F1"), er, v("P7")})});
  auto statusPdu = [&](const std::string &cause, const std::string &callState,
                       const std::string &endpoint, const std::string &partyState) {
    return pdu("1", cref, "7D",
               BitText("08 80 00 02 80 " + cause) + BitText("14 80 00 01 " + callState) + endpoint +
                   (partyState.empty() ? "" : BitText("55 80 00 01 " + partyState)));
  };
  const std::string myEndpoint = endpointReference("1", eref);
  // ALERTING for endpoint reference 5 (flag 1), its connection identifier and notification
  // indicator optional.
  VcValue *alerting =
      engine::Build("Mr", {v("AL"), v("F1"), v("CREF"), engine::Build("AL_R1", {v("F1"), er})});
  // SETUP with SU_R3: a bearer capability from a list with octet wildcards ('10?81'O among
  // them), no connection identifier.
  VcValue *setup = engine::Build("SETUP", {engine::Build("SU_R3", {})});
  auto setupPdu = [&](const std::string &bearer, const std::string &more) {
    return pdu("0", cref, "05",
               BitText("59 80 00 10 82 00 00 01 83 00 00 00 84 00 00 01 85 00 00 00  5E 80 00 " +
                       bearer + more + " 5C 80 00 02 00 00  54 81 00 03 00") +
                   "0" + eref);
  };
  const struct {
    const char *what;
    VcValue *constraint;
    std::string received;
    bool matches;
  } Cases[] = {
      {"STATUS as the constraint gives it", status, statusPdu("9E", "0A", myEndpoint, "0A"), true},
      {"a diagnostic after the cause", status,
       pdu("1", cref, "7D",
           BitText("08 80 00 03 80 9E 01  14 80 00 01 0A") + myEndpoint +
               BitText("55 80 00 01 0A")),
       true},
      {"a cause from another location", status,
       pdu("1", cref, "7D",
           BitText("08 80 00 02 82 9E  14 80 00 01 0A") + myEndpoint + BitText("55 80 00 01 0A")),
       true},
      {"cause 31", status, statusPdu("9F", "0A", myEndpoint, "0A"), false},
      {"cause 30 without its extension bit", status, statusPdu("1E", "0A", myEndpoint, "0A"),
       false},
      {"call state N9", status, statusPdu("9E", "09", myEndpoint, "0A"), false},
      {"endpoint reference flag 0", status,
       statusPdu("9E", "0A", endpointReference("0", eref), "0A"), false},
      {"another endpoint reference", status,
       statusPdu("9E", "0A", endpointReference("1", other), "0A"), false},
      {"party state P0", status, statusPdu("9E", "0A", myEndpoint, "00"), false},
      {"no endpoint state", status, statusPdu("9E", "0A", myEndpoint, ""), false},
      {"no endpoint reference", status, statusPdu("9E", "0A", "", "0A"), false},
      {"STATUS ENQUIRY", status,
       pdu("1", cref, "75",
           BitText("08 80 00 02 80 9E  14 80 00 01 0A") + myEndpoint + BitText("55 80 00 01 0A")),
       false},
      {"call reference flag 0", status,
       pdu("0", cref, "7D",
           BitText("08 80 00 02 80 9E  14 80 00 01 0A") + myEndpoint + BitText("55 80 00 01 0A")),
       false},
      {"another call reference", status,
       pdu("1", std::string(22, '0') + (cref.back() == '1' ? "0" : "1"), "7D",
           BitText("08 80 00 02 80 9E  14 80 00 01 0A") + myEndpoint + BitText("55 80 00 01 0A")),
       false},
      {"ALERTING without its optional elements", alerting, pdu("1", cref, "01", myEndpoint), true},
      {"a connection identifier of VP-associated signalling", alerting,
       pdu("1", cref, "01", ConnectionId + myEndpoint), true},
      {"a connection identifier of explicit VPCI", alerting,
       pdu("1", cref, "01", BitText("5A 80 00 05 80 00 11 00 11") + myEndpoint), false},
      {"a notification indicator", alerting, pdu("1", cref, "01", Notification + myEndpoint), true},
      {"ALERTING without its endpoint reference", alerting, pdu("1", cref, "01", ""), false},
      {"SETUP with bearer capability 8381", setup, setupPdu("02 83 81", ""), true},
      {"bearer capability 10 FF 81 against '10?81'O", setup, setupPdu("03 10 FF 81", ""), true},
      {"bearer capability 10 81: the '?' takes one octet", setup, setupPdu("02 10 81", ""), false},
      {"bearer capability 8382", setup, setupPdu("02 83 82", ""), false},
      {"SETUP with the connection identifier SU_R3 leaves out", setup,
       setupPdu("02 83 81", "  5A 80 00 05 88 00 11 00 11"), false},
  };
  for (const auto &c : Cases)
    EXPECT_EQ(VcMatch(c.constraint, Received(c.received)) != 0, c.matches) << c.what;
}

// The order of the N3 preamble's calls, started with an empty L0 queue, until CALL PROCEEDING.
TEST_F(Exchange, TheN3PreambleCallsTheRuntimeInTheOrderOfItsLines) {
  IcInitTC_VarDclList();
  FakeRuntime rt;
  rt.onSnapshot = [](int n) {
    if (n == 2) {
      std::string cref(VcGetBIT_STRING(v("CREF")));
      std::string eref(VcGetBIT_STRING(v("EREF1")));
      FakeRuntime::QueueBits("L0",
                             pdu("1", cref, "02", ConnectionId + endpointReference("1", eref)));
    }
    return 1;
  };
  IcECB ecb{0};
  const IcSymTabEntry *n3 = IcSymTabEntryOf(engine::Descriptor("L3MN_PR_N3"));
  EXPECT_EQ(n3->Behav(*n3, nullptr, 0, &ecb), GciPass);
  EXPECT_EQ(ecb.status, 1);
  std::vector<std::string> calls;
  for (const std::string &c : rt.calls) calls.push_back(normalised(c));
  // Cycles 2 and 3 (default, snapshot) are the same; the second snapshot brings CALL PROCEEDING.
  const std::vector<std::string> failedCycle = {
      "receive L0",   "107 4\\t\\tTab: L3MN_PR_N3",
      "timeout T303", "107 5\\t\\tTab: L3MN_PR_N3",
      "status -1 5",  "102 [5] L3MN_DEF\\t\\tTab: L3MN_PR_N3",
      "receive L0",   "107 1\\t\\tTab: L3MN_DEF",
      "receive L0",   "107 3\\t\\tTab: L3MN_DEF",
      "otherwise L0", "107 5\\t\\tTab: L3MN_DEF",
      "status -2 5",  "103 [5] L3MN_DEF\\t\\tTab: L3MN_PR_N3",
      "snapshot"};
  std::vector<std::string> expected = {
      // Cycle 1, line 1: the N0 preamble, to its leaf.
      "117 [1] L3MN_PR_N0\\t\\tTab: L3MN_PR_N3", "hook L3MN_PR_N0 1", "verdict 2",
      "105 \\t\\tTab: L3MN_PR_N0", "106 1\\t\\tTab: L3MN_PR_N0", "hook L3MN_PR_N0 2",
      "106 MyRandomCREF: <bits>\\n", "106 Assign to CREF at <handle>: <bits>\\n",
      "106 2\\t\\tTab: L3MN_PR_N0", "117 [3] L3MN_PR_N0_SUBTREE_PR_N0\\t\\tTab: L3MN_PR_N0",
      "hook L3MN_PR_N0 5", "106 5\\t\\tTab: L3MN_PR_N0", "hook L3MN_PR_N0 6",
      "106 6\\t\\tTab: L3MN_PR_N0", "hook L3MN_PR_N0 7", "106 7\\t\\tTab: L3MN_PR_N0", "status 1 7",
      "106 3\\t\\tTab: L3MN_PR_N0", "status 1 3", "106 1\\t\\tTab: L3MN_PR_N3",
      // Line 2: the coordination message; line 3: the SETUP and T303.
      "hook L3MN_PR_N3 2", "send CPA1 CP_M 2", "106 2\\t\\tTab: L3MN_PR_N3", "hook L3MN_PR_N3 3",
      "107 msbuild cref at <handle>: <bits>\\n", "send L0 DSS2_PDU 3", "start T303 -1  3",
      "106 3\\t\\tTab: L3MN_PR_N3"};
  expected.insert(expected.end(), failedCycle.begin(), failedCycle.end());
  expected.insert(expected.end(), failedCycle.begin(), failedCycle.end());
  for (const char *c :
       {"receive L0", "hook L3MN_PR_N3 4", "cancel T303 4", "remove L0 DSS2_PDU 4", "verdict 2",
        "105 \\t\\tTab: L3MN_PR_N3", "106 4\\t\\tTab: L3MN_PR_N3", "status 1 4"})
    expected.push_back(c);
  EXPECT_EQ(calls, expected);
  // The SETUP went out with the preamble's call and endpoint references.
  ASSERT_EQ(rt.sentBits.size(), 1u);
  EXPECT_EQ(rt.sentBits[0].substr(17, 23), VcGetBIT_STRING(v("CREF")));
  EXPECT_EQ(rt.sentBits[0].substr(40, 8), "00000101");
}

} // namespace
