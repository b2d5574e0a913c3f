// The DSS2 PDU as bit text: PDUs built as send constraints build them become the bit text of
// their octets, and the bit text of a message comes back as the structured message. The octets
// of each example are read by tshark too, so the examples themselves are checked by an
// independent reading of Q.2931; the bit text of the octets is made by the rule of the
// simulator's converter (eight characters an octet, most significant bit first).
#include <map>
#include <sstream>

#include "tests/suite-runtime/analyser.h"
#include "tests/suite-runtime/harness.h"
#include "tests/suite-runtime/unit_fixture.h"

namespace suitetest {
namespace {

using Dss2Test = RuntimeTest;

// Octets of the examples.
const char *const Release16 = "09 03 00 00 04 4D 80 00 06 08 80 00 02 80 90";
// The element length is 0x10 = 16: the connection identifier takes 4 octets of header and 5 of
// content, the endpoint reference 4 and 3, so 9 + 7.
const char *const AlertingCiEpr =
    "09 03 80 00 04 01 80 00 10 5A 80 00 05 88 00 00 00 21 54 80 00 03 00 80 01";
const char *const ReleaseTwoCauses =
    "09 03 80 00 04 4D 80 00 0C 08 80 00 02 80 90 08 80 00 02 80 9F";
// Three causes of 6 octets each give length 0x12 = 18. The header is 9 octets, so the third cause
// starts at bit 72 + 2 * 48 = 168, the position the test of malformed messages expects.
const char *const ReleaseThreeCauses =
    "09 03 80 00 04 4D 80 00 12 08 80 00 02 80 90 08 80 00 02 80 9F 08 80 00 02 80 90";
// SETUP with a called party number, a calling party number (no decoder: passed over) and QoS.
const char *const SetupCpnCgpnQos =
    "09 03 00 00 04 05 80 00 15 70 80 00 05 81 31 32 33 34 6C 80 00 02 01 80 5C 80 00 02 00 00";
const char *const AlertingEmpty = "09 03 80 00 04 01 80 00 00";

// Builds by hand the shape NFPDU2Sig gives: a DSS2_PDU whose one field is a sequence of PCO name
// and bit text. The text is not checked here, so malformed bits can be passed as they are.
VcValue *signal(const std::string &bits) {
  VcValue *content = VcMkSEQUENCE(2);
  VcSetField(VcMkCSTRING("L0"), 1, content);
  VcSetField(VcMkCSTRING(bits.c_str()), 2, content);
  VcValue *s = VcMkSEQUENCE(1);
  VcSetField(content, 1, s);
  return VcSetType(SuiteType("DSS2_PDU"), s);
}

// With isBits the text goes through unconverted, which lets a test give bits that make no whole
// number of octets, such as the four bits 0000.
VcValue *decoded(const std::string &hexOrBits, bool isBits = false) {
  return NFSig2PDU(signal(isBits ? hexOrBits : BitText(hexOrBits)));
}

// The field at a path of positions from 1; a 0 in the path takes a CHOICE's chosen value.
VcValue *at(VcValue *v, std::initializer_list<int> path) {
  // {3, 0, 1, 1, 7} takes field 3, the chosen value of that CHOICE, its field 1 (the list of
  // causes), the first cause and its field 7. Each step feeds the next with no check in between,
  // so only the last one may come out absent.
  for (int i : path) v = i == 0 ? VcGetCHOICE(v) : VcGetField(i, v);
  return v;
}

std::string textAt(VcValue *v, std::initializer_list<int> path) {
  VcValue *f = at(v, path);
  return f && f->value.string ? f->value.string : "<none>";
}

const char *elementsAlternative(VcValue *message) {
  return VcGetCHOICEName(VcGetField(3, message));
}

TEST(ConverterRule, TheExamplesOfTheSimulatorsConverter) {
  EXPECT_EQ(BitText("09"), "00001001");
  // The last octet is filled with zeros on the right: 101 becomes 10100000 = 160, and the ninth
  // bit of 000010011 becomes 10000000 = 128. The x counts as a 0, which gives 8.
  EXPECT_EQ(OctetsOf("101"), std::vector<int>{160});
  EXPECT_EQ(OctetsOf("000010011"), (std::vector<int>{9, 128}));
  EXPECT_EQ(OctetsOf("0000100x"), std::vector<int>{8});
  EXPECT_TRUE(OctetsOf("").empty());
}

TEST_F(Dss2Test, EncodingAPduGivesTheBitTextOfItsOctets) {
  std::string bits;
  NFEncode(bits, TsRelease16(), 1);
  EXPECT_EQ(bits, BitText(Release16));
  struct Case {
    VcValue *value;
    const char *bits;
    const char *warning;
  };
  // Characters are sent as their codes (1 is 0x31, 00110001), octet strings digit by digit. 8G1
  // stops at the G: the 8 is sent, the 1 after it is not. A ? value sends nothing and gives no
  // warning, while the kinds that cannot be sent leave the text empty and warn.
  const Case cases[] = {
      {VcMkCSTRING("12"), "0011000100110010", ""},
      {VcMkOCTET_STRING("8A"), "10001010", ""},
      {VcMkOCTET_STRING("8G1"), "1000", "Warning Trying to send unknown octet element.\n"},
      {VcMkBIT_STRING("101"), "101", ""},
      {VcMkAnyOne(VcBIT_STRING), "", ""},
      {VcMkINTEGER(3), "", "Warning Trying to send INTEGER!\n"},
      {VcMkBOOLEAN(1), "", "Warning Trying to send BOOLEAN!\n"},
      {GciMkPrintableString("x"), "", "Warning Trying to send VcString that is not IA5.\n"},
  };
  for (const Case &c : cases) {
    Capture err(2);
    std::string b;
    NFEncode(b, c.value, 1);
    EXPECT_EQ(b, c.bits);
    EXPECT_EQ(err.text(), c.warning);
  }
}

TEST_F(Dss2Test, SignalsForTheSimulator) {
  int32_t l0 = TsDescriptor("L0"), l1 = TsDescriptor("L1"), o = TsDescriptor("O");
  VcValue *s = NFPDU2Sig(TsRelease16(), l0);
  EXPECT_EQ(VcGetType(s), SuiteType("DSS2_PDU"));
  EXPECT_STREQ(VcGetCSTRING(at(s, {1, 1})), "L0");
  EXPECT_EQ(NFSignalBitText(s), BitText(Release16));
  EXPECT_EQ(sdl_encode("L0", s), "L0 DSS2_PDU (. 'L0' '" + BitText(Release16) + "' .)");

  VcValue *establish = VcSetType(SuiteType("AAL_EST_RQ"), VcMkLIST());
  // The request becomes the indication of the same service, AAL_EST_RQ to AAL_EST_IN, and the
  // PCO's name goes in as field 1.
  VcValue *indication = NFPDU2Sig(establish, l1);
  EXPECT_EQ(VcGetType(indication), SuiteType("AAL_EST_IN"));
  EXPECT_STREQ(VcGetCSTRING(VcGetField(1, indication)), "L1");

  VcValue *display = VcSetType(SuiteType("DISPLAY"), VcMkSEQUENCE(1));
  VcSetField(VcMkCSTRING("hello"), 1, display);
  Capture err(2);
  // On the operator's PCO the same object comes back, and its text goes to stderr.
  EXPECT_EQ(NFPDU2Sig(display, o), display);
  EXPECT_EQ(err.text(), "Try to output hello\n");
}

TEST_F(Dss2Test, SignalsFromTheSimulator) {
  VcValue *primitive = VcSetType(SuiteType("AAL_REL_IN"), VcMkSEQUENCE(0));
  // A primitive arrives with the PCO's name as an element. Decoding takes it off, so the size goes
  // from 1 to 0 while the type stays.
  VcAddElemZ(VcMkCSTRING("L0"), primitive);
  VcValue *v = NFSig2PDU(primitive);
  EXPECT_EQ(VcGetType(v), SuiteType("AAL_REL_IN"));
  EXPECT_EQ(VcSeqSize(v), 0);
  VcValue *strange = VcSetType(SuiteType("CP_M"), VcMkSEQUENCE(0));
  Capture err(2);
  // A type NFSig2PDU does not know comes back as the same object with a warning, not as null.
  EXPECT_EQ(NFSig2PDU(strange), strange);
  EXPECT_EQ(err.text(), "Unknown Type of message " + std::to_string(TsDescriptor("CP_M")) + ".\n");
}

TEST_F(Dss2Test, DecodingWholeMessages) {
  VcValue *rl = decoded(Release16);
  EXPECT_EQ(VcGetType(rl), SuiteType("DSS2_PDU"));
  EXPECT_EQ(textAt(rl, {1, 1}), "00001001");
  EXPECT_EQ(textAt(rl, {1, 2, 3}), "0");
  // The octets 00 00 04 split into a flag of one bit and a value of 23 bits, so the text has 23
  // characters and ends in 100 for 4.
  EXPECT_EQ(textAt(rl, {1, 2, 4}), "00000000000000000000100");
  EXPECT_EQ(textAt(rl, {1, 3, 1}), "01001101");
  EXPECT_EQ(textAt(rl, {2}), "0000000000000110");
  EXPECT_STREQ(elementsAlternative(rl), "GciEs_RELEASE");
  EXPECT_EQ(VcGetType(at(rl, {3, 0})), SuiteType("IEs_RELEASE"));
  EXPECT_EQ(VcSeqSize(at(rl, {3, 0, 1})), 1);        // Causes of one cause
  EXPECT_EQ(textAt(rl, {3, 0, 1, 1, 7}), "0010000"); // cause value 16
  EXPECT_EQ(textAt(rl, {3, 0, 1, 1, 8}), "");        // no diagnostics
  EXPECT_EQ(VcGetType(at(rl, {3, 0, 1, 1, 7})), SuiteType("Cause_value"));
  EXPECT_EQ(VcValueAttribute(at(rl, {3, 0, 2})), VcOmitValue); // no notification indicator

  VcValue *al = decoded(AlertingCiEpr);
  EXPECT_STREQ(elementsAlternative(al), "GciEs_ALERTING");
  // 0x88 is 1 00 01 000, and field 5 holds the 01.
  EXPECT_EQ(textAt(al, {3, 0, 1, 5}), "01");               // VP-associated signalling
  EXPECT_EQ(textAt(al, {3, 0, 1, 7}), "0000000000000000"); // VPCI 0
  EXPECT_EQ(textAt(al, {3, 0, 1, 8}), "0000000000100001"); // VCI 33
  EXPECT_EQ(VcValueAttribute(at(al, {3, 0, 2})), VcOmitValue);
  // The content octets are 00 80 01. After the first, 0x8001 splits into the flag 1 and fifteen
  // bits with the value 1.
  EXPECT_EQ(textAt(al, {3, 0, 3, 4}), "1"); // endpoint reference flag
  EXPECT_EQ(textAt(al, {3, 0, 3, 5}), "000000000000001");

  VcValue *empty = decoded(AlertingEmpty);
  // Nine octets are 72 bits, a header and nothing more, so the three element fields are OMIT
  // values and not null.
  EXPECT_EQ(BitText(AlertingEmpty).size(), 72u);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(VcValueAttribute(at(empty, {3, 0, i})), VcOmitValue);

  VcValue *two = decoded(ReleaseTwoCauses);
  EXPECT_EQ(VcSeqSize(at(two, {3, 0, 1})), 2);
  // 0x9F without its top bit is 0011111, cause value 31. The causes keep the order they have in
  // the message.
  EXPECT_EQ(textAt(two, {3, 0, 1, 2, 7}), "0011111");

  VcValue *su = decoded(SetupCpnCgpnQos);
  EXPECT_STREQ(elementsAlternative(su), "GciEs_SETUP");
  // The sequence has all 17 fields although the message carries only three elements.
  EXPECT_EQ(VcSeqSize(at(su, {3, 0})), 17);
  // 0x81 is 1 000 0001, which gives fields 4 and 5. The octets 31 to 34 are IA5 characters, so
  // field 6 is text and not bits.
  EXPECT_EQ(textAt(su, {3, 0, 6, 4}), "000");
  EXPECT_EQ(textAt(su, {3, 0, 6, 5}), "0001");
  EXPECT_STREQ(VcGetCSTRING(at(su, {3, 0, 6, 6})), "1234");
  EXPECT_EQ(VcValueAttribute(at(su, {3, 0, 8})),
            VcOmitValue); // the calling party number has no decoder
  // This element stands after the one without a decoder, so finding it shows that the other was
  // passed over by its length.
  EXPECT_EQ(VcGetType(at(su, {3, 0, 14})), SuiteType("QualityOfServiceParameter"));

  // A message type that is in no table leaves the elements without a value.
  VcValue *odd = decoded("09 03 80 00 04 FF 80 00 00");
  EXPECT_EQ(VcGetField(3, odd), nullptr);
}

TEST_F(Dss2Test, MalformedMessagesDecodeAsInvalid) {
  std::string rl = BitText(Release16);
  struct Case {
    const char *what;
    std::string bits;
    std::string error;
  };
  // Positions count bits from the start of the text. The repeated element follows the 72 bits of
  // the header and one element of 9 octets, so it is at 72 + 72 = 144. The element cut short
  // agrees with the message length of 6 but claims 5 octets of content where 2 follow. Even the
  // four-bit text is reported at 72.
  const Case cases[] = {
      {"a third cause", BitText(ReleaseThreeCauses), "Cause appeard 3rd time at 168 in "},
      {"a called party number of 22 octets",
       BitText("09 03 00 00 04 05 80 00 1A 70 80 00 16 81 31 31 31 31 31 31 31 31 31 31 31 31 31 "
               "31 31 31 31 31 31 31 31"),
       "CPN has wrong coding at 72 in "},
      {"an element cut short", BitText("09 03 80 00 04 01 80 00 06 5A 80 00 05 88 00"),
       "CI has wrong coding at 72 in "},
      {"bits after the last element", BitText(AlertingEmpty) + "101",
       "IEs do not end on str boundary 72 for "},
      {"a text shorter than a header", "0000", "IEs do not end on str boundary 72 for "},
      {"a repeated element",
       BitText("09 03 80 00 04 01 80 00 10 5A 80 00 05 88 00 00 00 21 5A 80 00 05 88 00 00 00 21"),
       "CI included second time at 144 in "},
      {"an unknown element that does not fit", BitText(AlertingEmpty) + BitText("6C 80 00 09 01"),
       "IEs do not end on str boundary 72 for "},
  };
  for (const Case &c : cases) {
    Capture err(2);
    VcValue *m = decoded(c.bits, true);
    std::string e = err.text();
    // rfind from position 0 tests for a prefix only, as the message goes on with text that is not
    // compared.
    EXPECT_EQ(e.rfind(c.error, 0), 0u) << c.what << ": " << e;
    EXPECT_STREQ(elementsAlternative(m), "GciEs_INVALID") << c.what;
    EXPECT_EQ(VcGetType(at(m, {3, 0})), SuiteType("IEs_INVALID"));
    // These faults all give the same alternative with the same fixed text; only the error on
    // stderr tells them apart.
    EXPECT_STREQ(VcGetCSTRING(at(m, {3, 0})), "BBBB");
  }
  // The header of an invalid message is still there for the constraints to match.
  Capture err(2);
  VcValue *m = decoded(BitText(ReleaseThreeCauses), true);
  EXPECT_EQ(textAt(m, {1, 3, 1}), "01001101");
}

TEST_F(Dss2Test, ASentPduDecodesToWhatWasBuilt) {
  VcValue *sent = TsRelease16();
  // The signal goes back without passing through the text of sdl_encode. The same paths serve both
  // values, since the built PDU has its CHOICE at field 3 as the decoded one has.
  VcValue *back = NFSig2PDU(NFPDU2Sig(sent, TsDescriptor("L0")));
  for (auto path : {std::initializer_list<int>{1, 1}, {1, 2, 4}, {1, 3, 1}, {2}, {3, 0, 1, 1, 7}})
    EXPECT_EQ(textAt(back, path), textAt(sent, path));
}

// ---------------------------------------------------------------------------------------------
// The octets of the examples read by tshark.

class AnalyserTest : public Dss2Test {
 protected:
  void SetUp() override {
    Dss2Test::SetUp();
    // The skip leaves out the test body but TearDown still runs, so the frame has to be made
    // before it.
    if (!AnalyserFound()) GTEST_SKIP() << "tshark or text2pcap not found";
  }
};

TEST_F(AnalyserTest, TheExamplesAsTsharkReadsThem) {
  const std::vector<std::string> fields = {
      "q2931.message_type", "q2931.call_ref_flag",
      "q2931.message_len",  "q2931.information_element",
      "q2931.cause.value",  "q2931.conn_id.vpci",
      "q2931.conn_id.vci",  "q2931.endpoint_reference.identifier_value",
      "q2931.number.string"};
  struct Case {
    const char *octets;
    std::map<std::string, std::string> expected;
  };
  const Case cases[] = {
      {Release16,
       {{"q2931.message_type", "0x4d"}, {"q2931.message_len", "6"}, {"q2931.cause.value", "0x10"}}},
      {AlertingCiEpr,
       {{"q2931.message_type", "0x01"},
        {"q2931.conn_id.vpci", "0"},
        {"q2931.conn_id.vci", "33"},
        {"q2931.endpoint_reference.identifier_value", "1"}}},
      {ReleaseTwoCauses, {{"q2931.cause.value", "0x10,0x1f"}, {"q2931.message_len", "12"}}},
      {SetupCpnCgpnQos,
       {{"q2931.message_type", "0x05"},
        {"q2931.message_len", "21"},
        {"q2931.number.string", "1234"}}},
  };
  for (const Case &c : cases) {
    std::map<std::string, std::string> found = Analyse(OctetsOf(BitText(c.octets)), fields);
    // Only the listed fields are compared. A field missing from the map reads as an empty string
    // through found[field] and so fails the comparison. Values of repeated elements are joined by
    // commas, as in 0x10,0x1f.
    for (const auto &[field, value] : c.expected)
      EXPECT_EQ(found[field], value) << c.octets << " " << field;
  }
  // The bit text the suite sends, turned into octets as the converter turns it, reads as the
  // RELEASE it was built as.
  std::string bits;
  NFEncode(bits, TsRelease16(), 1);
  std::map<std::string, std::string> sent = Analyse(OctetsOf(bits), fields);
  EXPECT_EQ(sent["q2931.message_type"], "0x4d");
  EXPECT_EQ(sent["q2931.cause.value"], "0x10");
}

} // namespace
} // namespace suitetest
