// The word tables of the front-end lines: each one is its sort's literals in
// order, read both ways; a value without text, a word in no row and the
// references, with their defaults and messages.
#include "tests/q2971/frontend/frontend_fixture.h"

namespace {

using LiteralTest = Q2971Test;

std::string Captured(const std::function<void()> &Run) {
  testing::internal::CaptureStderr();
  Run();
  return testing::internal::GetCapturedStderr();
}

struct Sort {
  const xWordTable *Table;
  const char *Literals; // the sort in Q2971Interface whose literals the table holds
  const char *(*ToText)(int32_t);
  int32_t (*FromText)(const char *);
};
const Sort Sorts[] = {
    {&xTrunkNumberWords, "TrunkNumber", C2DTrunkNumber, D2CTrunkNumber},
    {&xRPTWords, "ReferencePointType", C2DRPT, D2CRPT},
    {&xPartyWords, "AddressDigitsType", C2DParty, D2CParty},
    {&xCauseWords, "CAUSE_Value", C2DCause, D2CCause},
    {&xESWords, "ES_IE", C2DES, D2CES},
    {&xCSWords, "CS_IE", C2DCS, D2CCS},
    {&xLTPWords, "LocalTestPurpose", C2DLTP, D2CLTP},
    {&xLocationSideWords, "LocationSide", C2DLocationSide, D2CLocationSide},
    {&xIEAIWords, "ieai_ie", C2DIEAI, D2CIEAI},
    {&xMSGAIWords, "msgai_ie", C2DMSGAI, D2CMSGAI},
    {&xSignalTypeIdWords, "SignalTypeId", C2DSignalTypeId, D2CSignalTypeId},
    {&xBooleanWords, nullptr, C2DBoolean, D2CBoolean},
};

// Every table holds its sort's literal names in position order (no73 among
// them), and every text goes to its position and back without a message.
TEST_F(LiteralTest, EveryTableIsItsSortBothWays) {
  for (const Sort &S : Sorts) {
    SCOPED_TRACE(S.Table->Name);
    std::vector<std::string> Names;
    if (S.Literals != nullptr) {
      xIdNode Node = ChildNamed(&yPacR_Q2971Interface.Id, S.Literals);
      ASSERT_NE(Node, nullptr);
      Names = ChildNames(Node);
    } else {
      Names = {"false", "true"};
    }
    ASSERT_EQ(static_cast<size_t>(S.Table->Count), Names.size());
    const std::string Messages = Captured([&] {
      for (int32_t I = 0; I < S.Table->Count; ++I) {
        EXPECT_EQ(S.ToText(I), Names[static_cast<size_t>(I)]);
        EXPECT_EQ(S.FromText(Names[static_cast<size_t>(I)].c_str()), I);
      }
    });
    EXPECT_EQ(Messages, "");
  }
  EXPECT_STREQ(C2DCause(20), "no73");
  EXPECT_EQ(D2CCause("no73"), 20);
}

// A word in no row: the table's default and its message; texts are compared
// exactly and with case.
TEST_F(LiteralTest, WordsInNoRowGiveTheDefault) {
  struct Case {
    int32_t (*FromText)(const char *);
    const char *Word;
    int32_t Value;
    const char *Message;
  };
  const Case Cases[] = {
      {D2CTrunkNumber, "Trunka", 0, "Invalid trunk: Trunka\n"},
      {D2CRPT, "tb", 0, "Invalid RPT: tb\n"},
      {D2CParty, "party5", 0, "Invalid CDPN_IE: party5\n"},
      {D2CCause, "no2", 0, "Invalid Cause_IE: no2\n"},
      {D2CES, "p1", 0, "Invalid ES_IE: p1\n"},
      {D2CCS, "UN13", 0, "Invalid CS_IE: UN13\n"},
      {D2CLTP, "x", 0, "Invalid LocalTestPurpose: x\n"},
      {D2CLocationSide, "", 8, "Invalid Loation: \n"},
      {D2CIEAI, "clear", 1, "Invalid IEAI_IE: clear\n"},
      {D2CMSGAI, "clear", 1, "Invalid MSGAI_IE: clear\n"},
      {D2CSignalTypeId, "setup", 7, "Invalid SignalTypeId: setup\n"},
      {D2CBoolean, "TRUE", 0, "Invalid Boolean: TRUE\n"},
      {D2CBoolean, "1", 0, "Invalid Boolean: 1\n"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Word);
    int32_t Value = -1;
    EXPECT_EQ(Captured([&] { Value = C.FromText(C.Word); }), C.Message);
    EXPECT_EQ(Value, C.Value);
  }
}

// A value without text: "error_dummy" and the table's message. The
// enumerations look at the low 8 bits only, Boolean at the whole value.
TEST_F(LiteralTest, ValuesWithoutTextGiveErrorDummy) {
  struct Case {
    const char *(*ToText)(int32_t);
    int32_t Value;
    const char *Text;
    const char *Message;
  };
  const Case Cases[] = {
      {C2DTrunkNumber, 5, "error_dummy", "Invalid trunk.\n"},
      {C2DRPT, 4, "error_dummy", "Invalid RPT.\n"},
      {C2DParty, -1, "error_dummy", "Invalid CDPN_IE.\n"},
      {C2DCause, 32, "error_dummy", "Invalid Cause_IE.\n"},
      {C2DCause, 256 + 8, "no31", ""},
      {C2DES, 9, "error_dummy", "Invalid ES_IE.\n"},
      {C2DCS, 17, "error_dummy", "Invalid CS_IE.\n"},
      {C2DLTP, 37, "error_dummy", "Invalid LocalTestPurpose.\n"},
      {C2DLocationSide, 9, "error_dummy", "Invalid Loation.\n"},
      {C2DIEAI, 5, "error_dummy", "Invalid IEAI_IE.\n"},
      {C2DMSGAI, 3, "error_dummy", "Invalid MSGAI_IE.\n"},
      {C2DSignalTypeId, 19, "error_dummy", "Invalid SignalTypeId.\n"},
      {C2DBoolean, 2, "error_dummy", "Invalid Boolean.\n"},
      {C2DBoolean, 256, "error_dummy", "Invalid Boolean.\n"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Value);
    const char *Text = nullptr;
    EXPECT_EQ(Captured([&] { Text = C.ToText(C.Value); }), C.Message);
    EXPECT_STREQ(Text, C.Text);
  }
}

// References: the number at the start of the word, without a message; no
// number, or one beyond the 32-bit range, is 0.
TEST_F(LiteralTest, ReferencesAreRangeCheckedNumbers) {
  struct Case {
    const char *Word;
    int32_t Value;
  };
  const Case Cases[] = {
      {"42", 42},
      {"42x", 42},
      {"x42", 0},
      {"-7", -7},
      {"+7", 7},
      {"-", 0},
      {"", 0},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Word);
    EXPECT_EQ(Captured([&] {
                EXPECT_EQ(D2CCR(C.Word), C.Value);
                EXPECT_EQ(D2CER(C.Word), C.Value);
              }),
              "");
  }
}

} // namespace
