// The message header: the header checks and what each leaves in the two
// records, the call reference, the message types and the message
// compatibility instruction; and the element header (octet 2 and the
// length) as each element of a message sees it.
#include "tests/q2931/packages/test_decode.h"

namespace {

using DecodeHeader = DecodeTest;

constexpr SDL_Integer NoError = z_IntQ2931ss_10_nomsgerror;
constexpr SDL_Integer TooShort = z_IntQ2931ss_12_messagetooshort;
constexpr SDL_Integer BadPD = z_IntQ2931ss_11_protocoldiscriminatorerror;
constexpr SDL_Integer BadCR = z_IntQ2931ss_13_invalidcallreference;
constexpr SDL_Integer NotSignificant = z_IntQ2931ss_04_msgainotsignificant;

struct HeaderCase {
  const char *What;
  std::vector<int> Octets;
  SDL_Integer ErrorDescr;
  SDL_Integer MsgAI;
  SDL_Integer MsgType;
  SDL_Boolean CRFlag;
  SDL_Integer CRValue;
};

const HeaderCase HeaderCases[] = {
    {"empty", {}, TooShort, NotSignificant, z_AppQ2931ss_000J_unknownmsgid, SDL_True, 8388607},
    {"eight octets",
     {0x09, 0x03, 0, 0, 5, 0x05, 0x80, 0},
     TooShort,
     NotSignificant,
     z_AppQ2931ss_000J_unknownmsgid,
     SDL_True,
     8388607},
    {"nine octets",
     {0x09, 0x03, 0, 0, 5, 0x05, 0x80, 0, 0},
     NoError,
     NotSignificant,
     z_AppQ2931ss_0002_setupmsgid,
     SDL_True,
     5},
    {"protocol discriminator 0x08",
     {0x08, 0x03, 0, 0, 5, 0x05, 0x80, 0, 0},
     BadPD,
     NotSignificant,
     z_AppQ2931ss_000J_unknownmsgid,
     SDL_True,
     8388607},
    {"call reference length 0x13",
     {0x09, 0x13, 0, 0, 5, 0x05, 0x80, 0, 0},
     BadCR,
     NotSignificant,
     z_AppQ2931ss_000J_unknownmsgid,
     SDL_True,
     8388607},
    {"call reference length 0x02",
     {0x09, 0x02, 0, 0, 5, 0x05, 0x80, 0, 0},
     BadCR,
     NotSignificant,
     z_AppQ2931ss_000J_unknownmsgid,
     SDL_True,
     8388607},
    {"flag bit 1, value 0",
     {0x09, 0x03, 0x80, 0, 0, 0x05, 0x80, 0, 0},
     NoError,
     NotSignificant,
     z_AppQ2931ss_0002_setupmsgid,
     SDL_False,
     0},
    {"flag bit 0",
     {0x09, 0x03, 0x00, 0x12, 0x34, 0x05, 0x80, 0, 0},
     NoError,
     NotSignificant,
     z_AppQ2931ss_0002_setupmsgid,
     SDL_True,
     0x1234},
    {"FF FF FF",
     {0x09, 0x03, 0xFF, 0xFF, 0xFF, 0x62, 0x80, 0, 0},
     NoError,
     NotSignificant,
     z_AppQ2931ss_0009_facilitymsgid,
     SDL_False,
     8388607},
    {"message type 0x03",
     {0x09, 0x03, 0, 0, 5, 0x03, 0x80, 0, 0},
     NoError,
     NotSignificant,
     z_AppQ2931ss_000J_unknownmsgid,
     SDL_True,
     5},
    {"octet 7 0x00",
     {0x09, 0x03, 0, 0, 5, 0x05, 0x00, 0, 0},
     BadCR,
     NotSignificant,
     z_AppQ2931ss_0002_setupmsgid,
     SDL_True,
     5},
    {"octet 7 0x7F",
     {0x09, 0x03, 0, 0, 5, 0x4D, 0x7F, 0, 0},
     BadCR,
     NotSignificant,
     z_AppQ2931ss_0006_releasemsgid,
     SDL_True,
     5},
    {"octet 7 0xEF",
     {0x09, 0x03, 0, 0, 5, 0x05, 0xEF, 0, 0},
     NoError,
     NotSignificant,
     z_AppQ2931ss_0002_setupmsgid,
     SDL_True,
     5},
    {"octet 7 0x90",
     {0x09, 0x03, 0, 0, 5, 0x05, 0x90, 0, 0},
     NoError,
     z_IntQ2931ss_00_msgaiclearcall,
     z_AppQ2931ss_0002_setupmsgid,
     SDL_True,
     5},
    {"octet 7 0x91",
     {0x09, 0x03, 0, 0, 5, 0x05, 0x91, 0, 0},
     NoError,
     z_IntQ2931ss_01_msgaidiscardandignore,
     z_AppQ2931ss_0002_setupmsgid,
     SDL_True,
     5},
    {"octet 7 0x92",
     {0x09, 0x03, 0, 0, 5, 0x05, 0x92, 0, 0},
     NoError,
     z_IntQ2931ss_02_msgaidiscardandreport,
     z_AppQ2931ss_0002_setupmsgid,
     SDL_True,
     5},
    {"octet 7 0x93",
     {0x09, 0x03, 0, 0, 5, 0x05, 0x93, 0, 0},
     NoError,
     z_IntQ2931ss_03_msgaireserved,
     z_AppQ2931ss_0002_setupmsgid,
     SDL_True,
     5},
    {"octet 7 0x9E",
     {0x09, 0x03, 0, 0, 5, 0x05, 0x9E, 0, 0},
     NoError,
     z_IntQ2931ss_02_msgaidiscardandreport,
     z_AppQ2931ss_0002_setupmsgid,
     SDL_True,
     5},
};

TEST_F(DecodeHeader, ChecksAndFields) {
  for (const HeaderCase &C : HeaderCases) {
    SCOPED_TRACE(C.What);
    Decode(C.Octets);
    EXPECT_EQ(Msge.msgErrorDescr, C.ErrorDescr);
    EXPECT_EQ(Msge.msgAI, C.MsgAI);
    EXPECT_EQ(Msg.msgType, C.MsgType);
    EXPECT_EQ(Msg.callReference.cRFlag, C.CRFlag);
    EXPECT_EQ(Msg.callReference.cRValue, C.CRValue);
    // The header stage writes no element and no element error record.
    EXPECT_EQ(Elements(), "{  }");
    EXPECT_EQ(Errors().find("ED"), std::string::npos) << Errors();
  }
}

TEST_F(DecodeHeader, EveryMessageTypeCode) {
  const std::pair<int, SDL_Integer> Types[] = {
      {0x01, z_AppQ2931ss_0000_alertingmsgid},
      {0x02, z_AppQ2931ss_0001_callproceedingmsgid},
      {0x07, z_AppQ2931ss_0003_connectmsgid},
      {0x0F, z_AppQ2931ss_0004_connectacknowledgemsgid},
      {0x6E, z_AppQ2931ss_000A_notifymsgid},
      {0x4D, z_AppQ2931ss_0006_releasemsgid},
      {0x5A, z_AppQ2931ss_0008_releasecompletemsgid},
      {0x46, z_AppQ2931ss_0005_restartmsgid},
      {0x4E, z_AppQ2931ss_0007_restartacknowledgemsgid},
      {0x05, z_AppQ2931ss_0002_setupmsgid},
      {0x7D, z_AppQ2931ss_000C_statusmsgid},
      {0x75, z_AppQ2931ss_000B_statusenquirymsgid},
      {0x80, z_AppQ2931ss_000D_addpartymsgid},
      {0x81, z_AppQ2931ss_000E_addpartyacknowledgemsgid},
      {0x85, z_AppQ2931ss_000I_partyalertingmsgid},
      {0x82, z_AppQ2931ss_000F_addpartyrejectmsgid},
      {0x83, z_AppQ2931ss_000G_droppartymsgid},
      {0x84, z_AppQ2931ss_000H_droppartyacknowledgemsgid},
      {0x62, z_AppQ2931ss_0009_facilitymsgid},
      {0x00, z_AppQ2931ss_000J_unknownmsgid},
      {0xFF, z_AppQ2931ss_000J_unknownmsgid},
  };
  for (const auto &[Code, Type] : Types) {
    Decode({0x09, 0x03, 0, 0, 1, Code, 0x80, 0, 0});
    EXPECT_EQ(Msg.msgType, Type) << "code " << Code;
    EXPECT_EQ(Msge.msgErrorDescr, NoError);
  }
}

TEST_F(DecodeHeader, EarlierRecordsNeverReachTheResult) {
  Decode(SetupMessage(Join({Element(0x08, {0x82, 0x90}), Element(0x14, {0x0A})})));
  ASSERT_EQ(Elements(), "{ callState activeState, causes { { location 2, causeValue 16 } } }");
  Decode({0x09, 0x03});
  EXPECT_EQ(Msge.msgErrorDescr, TooShort);
  EXPECT_EQ(Elements(), "{  }");
  EXPECT_EQ(Errors(), "{ msgAI msgAINotSignificant, msgErrorDescr messageTooShort }");
}

// The message length octets are not read: the elements present are decoded
// whatever they say.
TEST_F(DecodeHeader, MessageLengthIsNotRead) {
  for (int High : {0x00, 0xFF}) {
    std::vector<int> M = SetupMessage(Element(0x14, {0x0A}));
    M[7] = High;
    M[8] = High;
    Decode(M);
    EXPECT_EQ(Elements(), "{ callState activeState }") << High;
  }
}

// The element header as the loop sees it: the action indicator, the
// results codingWrong (no record, the loop stops), emptyIE (no record) and
// codingUnknown (a content error without the decoder).
struct IEHeaderCase {
  int Octet2;
  std::vector<int> Rest; // the length octets and contents
  const char *Errors;
};

TEST_F(DecodeHeader, ElementHeader) {
  const IEHeaderCase Cases[] = {
      {0x80, {0x00, 0x01, 0x0A}, "callStateED { ieAI ieAINotSignificant, ieErrorDescr noIEError }"},
      {0x86, {0x00, 0x01, 0x0A}, "callStateED { ieAI ieAINotSignificant, ieErrorDescr noIEError }"},
      {0x90, {0x00, 0x01, 0x0A}, "callStateED { ieAI ieAIClearCall, ieErrorDescr noIEError }"},
      {0x91,
       {0x00, 0x01, 0x0A},
       "callStateED { ieAI ieAIDiscardAndProceed, ieErrorDescr noIEError }"},
      {0x92,
       {0x00, 0x01, 0x0A},
       "callStateED { ieAI ieAIDiscardProceedAndReport, ieErrorDescr noIEError }"},
      {0x93, {0x00, 0x01, 0x0A}, "callStateED { ieAI ieAIReserved, ieErrorDescr noIEError }"},
      {0x94, {0x00, 0x01, 0x0A}, "callStateED { ieAI ieAIReserved, ieErrorDescr noIEError }"},
      {0x95,
       {0x00, 0x01, 0x0A},
       "callStateED { ieAI ieAIDiscardMsgAndIgnore, ieErrorDescr noIEError }"},
      {0x96,
       {0x00, 0x01, 0x0A},
       "callStateED { ieAI ieAIDiscardMsgAndReport, ieErrorDescr noIEError }"},
      {0x97, {0x00, 0x01, 0x0A}, "callStateED { ieAI ieAIReserved, ieErrorDescr noIEError }"},
      // Coding standard other than ITU-T: a content error, the decoder not run.
      {0xA0,
       {0x00, 0x01, 0x0A},
       "callStateED { ieAI ieAINotSignificant, ieErrorDescr ieContentError }"},
      {0xF2,
       {0x00, 0x01, 0x0A},
       "callStateED { ieAI ieAIDiscardProceedAndReport, ieErrorDescr ieContentError }"},
      // Empty, of any coding standard: no record at all.
      {0x80, {0x00, 0x00}, ""},
      {0xE0, {0x00, 0x00}, ""},
      // Extension bit 0, reserved bit set: the loop stops, no record.
      {0x00, {0x00, 0x01, 0x0A}, ""},
      {0x88, {0x00, 0x01, 0x0A}, ""},
  };
  for (const IEHeaderCase &C : Cases) {
    std::vector<int> M = SetupMessage({0x14, C.Octet2});
    M.insert(M.end(), C.Rest.begin(), C.Rest.end());
    // A further element, decoded only when the loop goes on.
    const std::vector<int> Next = Element(0x55, {0x0A});
    M.insert(M.end(), Next.begin(), Next.end());
    Decode(M);
    std::string E = Errors();
    SCOPED_TRACE(testing::Message() << "octet 2 " << C.Octet2 << ": " << E);
    if (*C.Errors != '\0') {
      EXPECT_NE(E.find(C.Errors), std::string::npos);
    } else {
      EXPECT_EQ(E.find("callStateED"), std::string::npos);
    }
    const bool Stops = (C.Octet2 & 0x80) == 0 || (C.Octet2 & 0x08) != 0;
    EXPECT_EQ(E.find("endpointStateED") != std::string::npos, !Stops);
  }
}

TEST_F(DecodeHeader, ShortElementHeaders) {
  // One, two or three octets left where an element header begins: the loop
  // stops, the elements before remain, the stray octets leave no trace.
  for (const std::vector<int> &Stray : {std::vector<int>{0x14}, {0x14, 0x80}, {0x14, 0x80, 0x00}}) {
    std::vector<int> M = SetupMessage(Element(0x55, {0x0A}));
    M.insert(M.end(), Stray.begin(), Stray.end());
    Decode(M);
    EXPECT_EQ(Elements(), "{ endpointState activePartyState }");
    EXPECT_EQ(Errors().find("callStateED"), std::string::npos);
  }
  // Four octets: a full header; its length, 1, runs past the end: a content
  // error of the element, then the loop ends.
  Decode(SetupMessage({0x14, 0x80, 0x00, 0x01}));
  EXPECT_NE(Errors().find("callStateED { ieAI ieAINotSignificant, ieErrorDescr ieContentError }"),
            std::string::npos);
  // A length of 256 read from 0x01 0x00, more than the message holds.
  Decode(SetupMessage({0x14, 0x80, 0x01, 0x00, 0x0A}));
  EXPECT_NE(Errors().find("ieContentError"), std::string::npos);
  EXPECT_EQ(Elements(), "{  }");
}

} // namespace
