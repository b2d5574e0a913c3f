// Readers of the predefined values: what each accepts, with the value it
// stores (shown as its written text), and its messages.
#include "kernel/krnpred.h"
#include "kernel/krntext.h"
#include "tests/demo/demo_system.h"
#include "tests/monitor/monitor_fixture.h"

namespace {

struct ReadCase {
  const char *Text;
  xSortIdNode Sort;
  int Ok;
  const char *Printed;
  const char *Written; // the value read, written in SDL notation (when read)
};

// Reads Text as a kernel text into a zero-filled value and gives what was
// printed and the value's text.
void Check(const ReadCase &C) {
  std::vector<unsigned char> Value(64, 0);
  int Ok;
  std::string Printed;
  {
    Output Out;
    TextInput In(C.Text);
    Ok = xReadSort(Value.data(), C.Sort);
    Printed = Out.Take();
  }
  EXPECT_EQ(Ok, C.Ok) << C.Text;
  EXPECT_EQ(Printed, C.Printed) << C.Text;
  if (C.Written != nullptr) {
    EXPECT_EQ(std::string(xWriteSort(Value.data(), C.Sort)), C.Written) << C.Text;
  }
  if (C.Sort->FreeFunc != nullptr) C.Sort->FreeFunc(Value.data());
}

TEST(PredefinedReaders, Bit) {
  const ReadCase Cases[] = {
      {"1", &xSrtR_SDL_Bit, 1, "", "1"},
      {"'0'B", &xSrtR_SDL_Bit, 1, "", "0"},
      {"'1'b", &xSrtR_SDL_Bit, 1, "", "1"},
      {"'1' x", &xSrtR_SDL_Bit, 0, "Bit value should end with 'B'\n", nullptr},
      {"'10'B", &xSrtR_SDL_Bit, 0, "Bit length should be 1\n", nullptr},
      {"'2'B", &xSrtR_SDL_Bit, 0, "Bit value should should be '0' or '1'\n", nullptr},
      {"2", &xSrtR_SDL_Bit, 0, "Bit value should be 0 or 1\n", nullptr},
      {"(", &xSrtR_SDL_Bit, 0, "Bit value should be 0 or 1\n", nullptr},
  };
  for (const ReadCase &C : Cases) Check(C);
}

TEST(PredefinedReaders, BitString) {
  const ReadCase Cases[] = {
      {"'1F'H", &xSrtR_SDL_Bit_String, 1, "", "'00011111'B"},
      {"'a'h", &xSrtR_SDL_Bit_String, 1, "", "'1010'B"},
      {"'101'B", &xSrtR_SDL_Bit_String, 1, "", "'101'B"},
      {"''B", &xSrtR_SDL_Bit_String, 1, "", "''B"},
      {"'1:'H", &xSrtR_SDL_Bit_String, 0,
       "Only 0-9, A-F allowed in Bit_String value with ''H format\n", nullptr},
      {"'102'B", &xSrtR_SDL_Bit_String, 0,
       "Only 0 and 1 allowed in Bit_String value with ''B format\n", nullptr},
      {"'10'", &xSrtR_SDL_Bit_String, 0, "Bit_String value should end with B or H\n", nullptr},
      {"'10'O", &xSrtR_SDL_Bit_String, 0, "Bit_String value should end with B or H\n", nullptr},
      {"10", &xSrtR_SDL_Bit_String, 0, "Bit_String value should enclosed in '\n", nullptr},
  };
  for (const ReadCase &C : Cases) Check(C);
}

TEST(PredefinedReaders, OctetAndOctetString) {
  const ReadCase Cases[] = {
      {"0A", &xSrtR_SDL_Octet, 1, "", "0A"},
      {"f", &xSrtR_SDL_Octet, 1, "", "0F"},
      {"'ff'H", &xSrtR_SDL_Octet, 1, "", "FF"},
      {"'1F'O", &xSrtR_SDL_Octet, 1, "", "1F"},
      {"'0A'", &xSrtR_SDL_Octet, 0, "Octet value should end with 'H'\n", nullptr},
      {"'0AB'H", &xSrtR_SDL_Octet, 0, "Octet length should be 2\n", nullptr},
      {"'0G'H", &xSrtR_SDL_Octet, 0, "Octet value should consist of HEX values: 0-9, A-F\n",
       nullptr},
      {"XYZ", &xSrtR_SDL_Octet, 0, "Illegal Octet value. It should be two HEX values.\n", nullptr},
      {"G", &xSrtR_SDL_Octet, 0, "Illegal Octet value. It should be two HEX values.\n", nullptr},
      {"'ABC'H", &xSrtR_SDL_Octet_String, 1, "", "'ABC0'H"},
      {"'0a'o", &xSrtR_SDL_Octet_String, 1, "", "'0A'H"},
      {"''H", &xSrtR_SDL_Octet_String, 1, "", "''H"},
      {"'0G'H", &xSrtR_SDL_Octet_String, 0,
       "Octet_String value should consist of HEX values: 0-9, A-F\n", nullptr},
      {"'0A'", &xSrtR_SDL_Octet_String, 0, "Octet_String value should end with H\n", nullptr},
      {"0A", &xSrtR_SDL_Octet_String, 0, "Octet_String value should enclosed in '\n", nullptr},
  };
  for (const ReadCase &C : Cases) Check(C);
}

TEST(PredefinedReaders, OctetStringFromABCHoldsTwoOctets) {
  SDL_Octet_String S{};
  TextInput In("'ABC'H");
  ASSERT_EQ(xReadSort(&S, &xSrtR_SDL_Octet_String), 1);
  ASSERT_EQ(S.Length, 2);
  EXPECT_EQ(S.Bits[0], 171);
  EXPECT_EQ(S.Bits[1], 192);
  EXPECT_EQ(S.IsAssigned, 1);
  xSrtR_SDL_Octet_String.FreeFunc(&S);
}

TEST(PredefinedReaders, Character) {
  const ReadCase Cases[] = {
      {"lf", &xSrtR_SDL_Character, 1, "", "LF"},
      {"DEL", &xSrtR_SDL_Character, 1, "", "DEL"},
      {"nul", &xSrtR_SDL_Character, 1, "", "NUL"},
      {"]", &xSrtR_SDL_Character, 1, "", "']'"},
      {"@", &xSrtR_SDL_Character, 1, "", "'@'"},
      {"(", &xSrtR_SDL_Character, 1, "", "'('"},
      {"a", &xSrtR_SDL_Character, 1, "", "'a'"},
      {"'x'", &xSrtR_SDL_Character, 1, "", "'x'"},
      {"''''", &xSrtR_SDL_Character, 1, "", "''''"},
      {"\"\"\"\"", &xSrtR_SDL_Character, 1, "", "'\"'"},
      {"[", &xSrtR_SDL_Character, 0, "Illegal character value\n", nullptr},
      {"ab", &xSrtR_SDL_Character, 0, "Illegal character value\n", nullptr},
      {"'ab'", &xSrtR_SDL_Character, 0, "Illegal character value\n", nullptr},
      {"=", &xSrtR_SDL_Character, 0, "Illegal character value\n", nullptr},
  };
  for (const ReadCase &C : Cases) Check(C);
}

TEST(PredefinedReaders, Charstring) {
  const ReadCase Cases[] = {
      {"'x''y'", &xSrtR_SDL_Charstring, 1, "", "'x''y'"},
      {"''CR''", &xSrtR_SDL_Charstring, 1, "", "''CR''"},
      {"'a'LF'b'", &xSrtR_SDL_Charstring, 1, "", "'a'LF'b'"},
      {"\"q\"\"r\"", &xSrtR_SDL_Charstring, 1, "", "'q\"r'"},
      {"''", &xSrtR_SDL_Charstring, 1, "", "''"},
      {"'a'NUL'b'", &xSrtR_SDL_Charstring, 1, "", "'a'"},
      {"'a'ZZ'b'", &xSrtR_SDL_Charstring, 0, "Illegal unprintable character in charstring\n",
       "'a'"},
      // Names in lower case open no section: the string ends after a.
      {"'a'lf'b'", &xSrtR_SDL_Charstring, 1, "", "'a'"},
      {"abc", &xSrtR_SDL_Charstring, 0, "Charstring value should start with ' or \"\n", nullptr},
      {"'open", &xSrtR_SDL_Charstring, 0,
       "Missing end of string\nCharstring value should start with ' or \"\n", nullptr},
      {"'v'", &xSrtR_SDL_IA5String, 1, "", "'v'"},
  };
  for (const ReadCase &C : Cases) Check(C);
}

// The apostrophe and the carriage return read back to the characters that
// were written.
TEST(PredefinedReaders, CharstringCharactersReadBack) {
  for (const char *Chars : {"x'y", "\r", "a\nb", "''",
                            "\x7f"
                            "end"}) {
    std::string Held = std::string("V") + Chars;
    SDL_Charstring S = Held.data();
    std::string Text = xWriteSort(&S, &xSrtR_SDL_Charstring);
    SDL_Charstring Read = nullptr;
    TextInput In(Text);
    ASSERT_EQ(xReadSort(&Read, &xSrtR_SDL_Charstring), 1) << Text;
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read[0], 'V');
    EXPECT_STREQ(Read + 1, Chars) << Text;
    xFree_SDL_Charstring(reinterpret_cast<void **>(&Read));
  }
}

TEST(PredefinedReaders, IntegerRealNull) {
  const ReadCase Cases[] = {
      {"42", &xSrtR_SDL_Integer, 1, "", "42"},
      {"- 7", &xSrtR_SDL_Integer, 1, "", "-7"},
      {"+7", &xSrtR_SDL_Integer, 1, "", "7"},
      {"-2147483648", &xSrtR_SDL_Integer, 1, "", "-2147483648"},
      {"2147483648", &xSrtR_SDL_Integer, 0, "Illegal syntax\n", nullptr},
      {"x", &xSrtR_SDL_Integer, 0, "Illegal syntax\n", nullptr},
      {"- -", &xSrtR_SDL_Integer, 0, "Illegal syntax\n", nullptr},
      {"3", &xSrtR_SDL_Natural, 1, "", "3"},
      {"0", &xSrtR_SDL_Real, 1, "", "0.0000"},
      {"-1.5", &xSrtR_SDL_Real, 1, "", "-1.5000"},
      {"+2", &xSrtR_SDL_Real, 1, "", "2.0000"},
      {"1e-3", &xSrtR_SDL_Real, 1, "", "0.0010"},
      {"{mantissa -5, base 10, exponent -1}", &xSrtR_SDL_Real, 1, "", "-0.5000"},
      {"{ 3, 2, 4 }", &xSrtR_SDL_Real, 1, "", "48.0000"},
      {"{ x", &xSrtR_SDL_Real, 0, "Illegal syntax, word mantissa or integer value expected.\n",
       nullptr},
      {"{ 1, base 3 }", &xSrtR_SDL_Real, 0, "Illegal syntax, word base or 2 or 10 expected\n",
       nullptr},
      {"{ 1, 2, exponent x }", &xSrtR_SDL_Real, 0,
       "Illegal syntax, word exponent or integer value expected\n", nullptr},
      {"abc", &xSrtR_SDL_Real, 0, "Illegal syntax\n", nullptr},
      {"null", &xSrtR_SDL_Null, 1, "", "Null"},
      {"NULL", &xSrtR_SDL_Null, 1, "", "Null"},
      {"0", &xSrtR_SDL_Null, 0, "Illegal Null value. Null is the only legal value.\n", nullptr},
  };
  for (const ReadCase &C : Cases) Check(C);
}

TEST(PredefinedReaders, RealAsn1RoundTrip) {
  for (double X : {0.001, 123.45, 1.0, -0.5, 2.5e10, -7.25e-8}) {
    int32_t Saved = xSysD.Asn1Notation;
    xSysD.Asn1Notation = 1;
    std::string Text = xWriteSort(&X, &xSrtR_SDL_Real);
    xSysD.Asn1Notation = Saved;
    SDL_Real Read = 0;
    TextInput In(Text);
    ASSERT_EQ(xReadSort(&Read, &xSrtR_SDL_Real), 1) << Text;
    EXPECT_EQ(Read, X) << Text;
  }
  double X = 0.001;
  xSysD.Asn1Notation = 1;
  EXPECT_STREQ(xWriteSort(&X, &xSrtR_SDL_Real), "{mantissa 1, base 10, exponent -3}");
  xSysD.Asn1Notation = 0;
}

TEST(PredefinedReaders, TimeAndDuration) {
  SDL_Time SavedNow = xSysD.Now;
  xSysD.Now = SDL_Time{10, 800000000};
  const ReadCase Cases[] = {
      {"12.5", &xSrtR_SDL_Time, 1, "", "12.5000"},
      {"+2.5", &xSrtR_SDL_Time, 1, "", "13.3000"},
      {"-2.5", &xSrtR_SDL_Time, 1, "", "8.3000"},
      {"7abc", &xSrtR_SDL_Time, 1, "", "7.0000"},
      {"5.", &xSrtR_SDL_Time, 1, "", "5.0000"},
      {"2147483647", &xSrtR_SDL_Time, 1, "", "2147483647.0000"},
      {"2147483648", &xSrtR_SDL_Time, 0, "Integer overflow\n", nullptr},
      {"99999999999", &xSrtR_SDL_Time, 0, "Integer overflow\n", nullptr},
      {"+2147483640", &xSrtR_SDL_Time, 0, "Integer overflow\n", nullptr},
      {"-2147483640", &xSrtR_SDL_Time, 1, "", "-2147483629.2000"},
      {"x", &xSrtR_SDL_Time, 0, "Illegal syntax\n", nullptr},
      {"(", &xSrtR_SDL_Time, 0, "Illegal syntax\n", nullptr},
      {"1.5", &xSrtR_SDL_Duration, 1, "", "1.5000"},
  };
  for (const ReadCase &C : Cases) Check(C);
  {
    // Nine decimals at most; more are ignored.
    SDL_Time T{};
    TextInput In("3.1234567891");
    ASSERT_EQ(xReadSDL_Time(&T), 1);
    EXPECT_EQ(T.s, 3);
    EXPECT_EQ(T.ns, 123456789);
  }
  xSysD.Now = SavedNow;
}

TEST(PredefinedReaders, PIdsByNameAndBrokerForm) {
  const ReadCase Cases[] = {
      {"Game", &xSrtR_SDL_PId, 1, "", "Game:1"},
      {"g:1", &xSrtR_SDL_PId, 1, "", "Game:1"},
      {"null", &xSrtR_SDL_PId, 1, "", "null"},
      {"env", &xSrtR_SDL_PId, 1, "", "env:1"},
      {"Worker", &xSrtR_SDL_PId, 0, "No active instance\n", nullptr},
      {"Game:2", &xSrtR_SDL_PId, 0, "Instance with specified number is not active\n", nullptr},
  };
  for (const ReadCase &C : Cases) Check(C);

  SDL_PId Game = (*yPrsR_Game.ActivePrsList)->Self;
  char Text[64];
  snprintf(Text, sizeof Text, "%d %u", Game.GlobalNodeNr, xPIdHandle(Game));
  xSysD.BrokerTextMode = 1;
  SDL_PId P{};
  {
    TextInput In(Text);
    EXPECT_EQ(xReadSort(&P, &xSrtR_SDL_PId), 1);
    EXPECT_TRUE(xEq_SDL_PId(&P, &Game));
  }
  {
    TextInput In("0 0");
    EXPECT_EQ(xReadSort(&P, &xSrtR_SDL_PId), 1);
    EXPECT_TRUE(xEq_SDL_PId_NULL(&P));
  }
  // A number that names no instance of this program is refused.
  snprintf(Text, sizeof Text, "%d 4000000000", Game.GlobalNodeNr);
  for (const char *Bad : {static_cast<const char *>(Text), "x 1", "5 -1", "5"}) {
    Output Out;
    TextInput In(Bad);
    EXPECT_EQ(xReadSort(&P, &xSrtR_SDL_PId), 0) << Bad;
    EXPECT_EQ(Out.Take(), "") << Bad;
  }
  xSysD.BrokerTextMode = 0;
}

TEST(PredefinedReaders, ObjectIdentifier) {
  const ReadCase Cases[] = {
      {"(. 1, , 3 .)", &xSrtR_SDL_Object_Identifier, 1, "", "(. 1, 0, 3 .)"},
      {"{ 1 2 }", &xSrtR_SDL_Object_Identifier, 1, "", "(. 1, 2 .)"},
      {"(. .)", &xSrtR_SDL_Object_Identifier, 1, "", "(.  .)"},
      {"(. 1 ]", &xSrtR_SDL_Object_Identifier, 0, "", nullptr},
      {"(. 1, x .)", &xSrtR_SDL_Object_Identifier, 0, "Illegal syntax\n", nullptr},
      {"[", &xSrtR_SDL_Object_Identifier, 0, "String value should start with (. or {\n", nullptr},
  };
  for (const ReadCase &C : Cases) Check(C);
}

} // namespace
