// Text forms of the predefined values in the SDL, ASN.1 and test-suite
// notations.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kernel/krnstr.h"
#include "kernel/krntext.h"
#include "pred_test_support.h"

namespace {

// The four forms are the combinations of two flags, ASN.1 notation and test-tool mode: SDL has
// both clear and SuiteWithAsn1 has both set. A failing case prints its form as a number, 0 for SDL
// up to 3 for SuiteWithAsn1.
enum Form { SDL, ASN1, Suite, SuiteWithAsn1 };

class Writers : public PredefinedTest {
 protected:
  // Assigns all three flags whatever the form, so a case inherits nothing from the one before it.
  // Broker text mode follows test-tool mode here; the test that sets it alone writes the flag
  // directly.
  static void ySetForm(Form F) {
    xSysD.Asn1Notation = F == ASN1 || F == SuiteWithAsn1;
    xSysD.TestToolMode = F == Suite || F == SuiteWithAsn1;
    xSysD.BrokerTextMode = xSysD.TestToolMode;
  }
};

struct WriterCase {
  const char *Name;
  Form Notation;
  // Runs the writer only when called. The whole table is built before any form is set, so a text
  // made while building it would be in the wrong notation.
  std::function<std::string()> Write;
  std::string Expected;
};

// Writers of values that own no storage.
template <class T>
std::function<std::string()> yWrite(char *(*Writer)(void *), T Value) {
  // The lambda is mutable because a captured copy is otherwise const, and its address would not
  // convert to the writer's void *. That pointer carries no type, so T must be exactly what the
  // writer reads: the cases pass SDL_Bit{1} or a typed constant, not a bare int.
  return [=]() mutable { return std::string(Writer(&Value)); };
}

// Writers of values that own storage: built, written and released per call.
std::function<std::string()> yWriteCharstring(std::string Characters) {
  return [=] {
    SDL_Charstring S = yCs(Characters.c_str(), 'V');
    // The text is copied into a std::string before the value is released and before another writer
    // can reuse the shared buffer.
    std::string Text = xWri_SDL_Charstring(&S);
    yDrop(S);
    return Text;
  };
}
// One builder serves both bit strings and octet strings, so the writer passed in decides how the
// elements read: {1, 0, 1} gives '101'B and {10, 255, 0} gives '0AFF00'H.
std::function<std::string()> yWriteBits(char *(*Writer)(void *), std::vector<int> Elements) {
  return [=] {
    SDL_Bit_String S = yBits(Elements, true);
    std::string Text = Writer(&S);
    yDrop(S);
    return Text;
  };
}
std::function<std::string()> yWriteOid(std::vector<int> Values) {
  return [=] {
    // Starts empty and appends one-element strings, so an empty list stays an empty value. Its
    // text is "(.  .)", with the blank of the opening and that of the ending side by side.
    SDL_Object_Identifier S = yEmptystring_SDL_Object_Identifier();
    for (int V : Values) yAppend_SDL_Object_Identifier(&S, yMkString_SDL_Object_Identifier(V));
    std::string Text = yWri_SDL_Object_Identifier(&S);
    yFree_SDL_Object_Identifier(&S);
    return Text;
  };
}

TEST_F(Writers, EveryNotation) {
  const SDL_Character Apostrophe = '\'', Quote = '"', Lf = 10, Del = 127, Nul = 0, Is4 = 28,
                      Is1 = 31;
  // Test-tool mode wins where both flags are set: octet 255 becomes 'FF'O, not 'FF'H. The
  // delimiter is doubled inside a text, the apostrophe in SDL and the quote in ASN.1. A control
  // character closes the quotes, stands by name and reopens them, so a lone CR leaves an empty
  // pair on either side. ASN.1 reals move trailing zeros into the exponent: 1500.0 is mantissa 15,
  // exponent 2. Zero of either sign is plain 0.
  const WriterCase Cases[] = {
      {"bit", SDL, yWrite(xWri_SDL_Bit, SDL_Bit{1}), "1"},
      {"bit", SDL, yWrite(xWri_SDL_Bit, SDL_Bit{0}), "0"},
      {"bit", ASN1, yWrite(xWri_SDL_Bit, SDL_Bit{1}), "'1'B"},
      {"bit", Suite, yWrite(xWri_SDL_Bit, SDL_Bit{0}), "'0'B"},
      {"bit_string", SDL, yWriteBits(xWri_SDL_Bit_String, {1, 0, 1}), "'101'B"},
      {"bit_string", ASN1, yWriteBits(xWri_SDL_Bit_String, {}), "''B"},
      {"bit_string", Suite, yWriteBits(xWri_SDL_Bit_String, {0}), "'0'B"},
      {"octet", SDL, yWrite(xWri_SDL_Octet, SDL_Octet{10}), "0A"},
      {"octet", ASN1, yWrite(xWri_SDL_Octet, SDL_Octet{10}), "'0A'H"},
      {"octet", Suite, yWrite(xWri_SDL_Octet, SDL_Octet{10}), "'0A'O"},
      {"octet", SuiteWithAsn1, yWrite(xWri_SDL_Octet, SDL_Octet{255}), "'FF'O"},
      {"octet_string", SDL, yWriteBits(xWri_SDL_Octet_String, {10, 255, 0}), "'0AFF00'H"},
      {"octet_string", ASN1, yWriteBits(xWri_SDL_Octet_String, {}), "''H"},
      {"octet_string", Suite, yWriteBits(xWri_SDL_Octet_String, {10}), "'0A'O"},
      {"character", SDL, yWrite(xWri_SDL_Character, 'a'), "'a'"},
      {"character", ASN1, yWrite(xWri_SDL_Character, 'a'), "\"a\""},
      {"character", SDL, yWrite(xWri_SDL_Character, Apostrophe), "''''"},
      {"character", ASN1, yWrite(xWri_SDL_Character, Apostrophe), "\"'\""},
      {"character", SDL, yWrite(xWri_SDL_Character, Quote), "'\"'"},
      {"character", ASN1, yWrite(xWri_SDL_Character, Quote), "\"\"\"\""},
      {"character", SuiteWithAsn1, yWrite(xWri_SDL_Character, 'a'), "'a'"},
      {"character", SDL, yWrite(xWri_SDL_Character, Lf), "LF"},
      {"character", ASN1, yWrite(xWri_SDL_Character, Del), "DEL"},
      {"character", SDL, yWrite(xWri_SDL_Character, Nul), "NUL"},
      {"character", SDL, yWrite(xWri_SDL_Character, Is4), "IS4"},
      {"character", SDL, yWrite(xWri_SDL_Character, Is1), "IS1"},
      {"charstring", SDL, yWriteCharstring("a\nb"), "'a'LF'b'"},
      {"charstring", SDL, yWriteCharstring("x'y"), "'x''y'"},
      {"charstring", SDL, yWriteCharstring("\r"), "''CR''"},
      {"charstring", SDL, yWriteCharstring("say \"hi\""), "'say \"hi\"'"},
      {"charstring", SDL, yWriteCharstring(""), "''"},
      {"charstring", ASN1, yWriteCharstring(""), "\"\""},
      {"charstring", ASN1, yWriteCharstring("a\"b'c"), "\"a\"\"b'c\""},
      {"charstring", ASN1, yWriteCharstring("a\x7f"), "\"a\"DEL\"\""},
      {"charstring", SuiteWithAsn1, yWriteCharstring("x'y"), "'x''y'"},
      {"charstring", SDL, yWrite(xWri_SDL_Charstring, SDL_Charstring{nullptr}), "''"},
      {"integer", SDL, yWrite(xWri_SDL_Integer, SDL_Integer{-5}), "-5"},
      {"integer", ASN1, yWrite(xWri_SDL_Integer, std::numeric_limits<SDL_Integer>::min()),
       "-2147483648"},
      {"real", SDL, yWrite(xWri_SDL_Real, 123.45), "123.4500"},
      {"real", SDL, yWrite(xWri_SDL_Real, -0.5), "-0.5000"},
      {"real", Suite, yWrite(xWri_SDL_Real, 123.45), "123.4500"},
      {"real", SuiteWithAsn1, yWrite(xWri_SDL_Real, 0.0), "0.0000"},
      {"real", ASN1, yWrite(xWri_SDL_Real, 123.45), "{mantissa 12345, base 10, exponent -2}"},
      {"real", ASN1, yWrite(xWri_SDL_Real, 1.0), "{mantissa 1, base 10, exponent 0}"},
      {"real", ASN1, yWrite(xWri_SDL_Real, 0.001), "{mantissa 1, base 10, exponent -3}"},
      {"real", ASN1, yWrite(xWri_SDL_Real, -0.5), "{mantissa -5, base 10, exponent -1}"},
      {"real", ASN1, yWrite(xWri_SDL_Real, 1500.0), "{mantissa 15, base 10, exponent 2}"},
      {"real", ASN1, yWrite(xWri_SDL_Real, 0.0), "0"},
      {"real", ASN1, yWrite(xWri_SDL_Real, -0.0), "0"},
      {"real", ASN1, yWrite(xWri_SDL_Real, std::numeric_limits<double>::infinity()), "inf"},
      {"null", SDL, yWrite(xWri_SDL_Null, SDL_Null{0}), "Null"},
      {"null", ASN1, yWrite(xWri_SDL_Null, SDL_Null{3}), "Illegal Null value"},
      {"time", SDL, yWrite(xWri_SDL_Time, SDL_Time{5, 999950000}), "6.0000"},
      {"duration", ASN1, yWrite(xWri_SDL_Duration, SDL_Duration{-1, -500000000}), "-1.5000"},
      {"object_identifier", SDL, yWriteOid({1, 2, 3}), "(. 1, 2, 3 .)"},
      {"object_identifier", ASN1, yWriteOid({1, 2, 3}), "{ 1 2 3 }"},
      {"object_identifier", Suite, yWriteOid({0}), "(. 0 .)"},
      {"object_identifier", SDL, yWriteOid({}), "(.  .)"},
  };
  for (const WriterCase &C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Name << " in form " << C.Notation);
    // Must come before Write, which reads the flags as it runs.
    ySetForm(C.Notation);
    EXPECT_EQ(C.Write(), C.Expected);
  }
}

TEST_F(Writers, BrokerTextModeAloneKeepsTheOtherNotations) {
  // Only this flag is set, so the test relies on the other two being clear when it starts.
  xSysD.BrokerTextMode = 1;
  SDL_Octet O = 10;
  EXPECT_STREQ(xWri_SDL_Octet(&O), "0A");
  // Broker text mode is still on, yet the suffix is H; the O suffix needs test-tool mode.
  xSysD.Asn1Notation = 1;
  EXPECT_STREQ(xWri_SDL_Octet(&O), "'0A'H");
}

TEST_F(Writers, TimeRoundingAndDecimals) {
  // Seconds and nanoseconds carry the same sign, so {-1, -500000000} is -1.5. Rounding goes by
  // magnitude with halves away from zero: at 0 decimals 499999999 ns gives "0." and 500000000
  // gives "1.". A carry may leave the 32-bit range of the seconds, as in 2147483648.0000. Counts
  // of -1 and 10 give all nine digits, and a tiny negative time keeps its sign as -0.0000.
  const struct {
    SDL_Time T;
    int Decimals;
    const char *Expected;
  } Cases[] = {
      {{5, 999950000}, 4, "6.0000"},
      {{5, 999940000}, 4, "5.9999"},
      {{5, 999940000}, 9, "5.999940000"},
      {{0, -1}, 4, "-0.0000"},
      {{-1, -500000000}, 4, "-1.5000"},
      {{0, 0}, 4, "0.0000"},
      {{12, 345678901}, 4, "12.3457"},
      {{12, 345678901}, 0, "12."},
      {{12, 345678901}, 8, "12.34567890"},
      {{12, 345678901}, -1, "12.345678901"},
      {{12, 345678901}, 10, "12.345678901"},
      {{1, 999999999}, 8, "2.00000000"},
      {{0, 499999999}, 0, "0."},
      {{0, 500000000}, 0, "1."},
      {{std::numeric_limits<int32_t>::max(), 999999999}, 4, "2147483648.0000"},
      {{std::numeric_limits<int32_t>::min(), -999999999}, 4, "-2147483649.0000"},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(testing::Message() << C.T.s << "," << C.T.ns << " with " << C.Decimals);
    SDL_Time T = C.T;
    EXPECT_STREQ(xWriteSDL_Time(&T, C.Decimals), C.Expected);
  }
}

TEST_F(Writers, SharedBufferHoldsTextsOfAnyLength) {
  const std::string Long(20000, 'x');
  SDL_Charstring S = yCs(Long.c_str(), 'V');
  EXPECT_EQ(std::string(xWri_SDL_Charstring(&S)), "'" + Long + "'");
  yDrop(S);
  SDL_Octet_String O = yBits(std::vector<int>(10000, 0xAB), true);
  const std::string Text = xWri_SDL_Octet_String(&O);
  // Two hex digits for each of 10000 octets, plus two apostrophes and the H.
  EXPECT_EQ(Text.size(), 20003u);
  EXPECT_EQ(Text.substr(0, 5), "'ABAB");
  yDrop(O);
  double Huge = 1e300;
  // 1e300 has 301 digits before the point; the point and four decimals add 5.
  EXPECT_EQ(std::string(xWri_SDL_Real(&Huge)).size(), 301u + 5u);
  SDL_Integer I = 7; // a shorter text after a long one
  EXPECT_STREQ(xWri_SDL_Integer(&I), "7");
}

TEST_F(Writers, ObjectIdentifierTextStopsAt4999Characters) {
  // 2000 elements of 1000 reach exactly 4999 characters after an element;
  // of 123 an element would pass the bound, so the text is cut.
  const struct {
    // The opening takes 3 characters and each separator 2. With 1000, n elements end at 6n + 1, so
    // 833 of them end exactly at 4999. With 123 they end at 5n + 1: 999 elements reach 4996, the
    // next would reach 5001, and "..." fills the last three places.
    int Element;
    std::string Opening, Ending;
  } Cases[] = {{1000, "(. 1000, ", "1000"}, {123, "(. 123, ", "..."}};
  for (const auto &C : Cases) {
    SDL_Object_Identifier S = yEmptystring_SDL_Object_Identifier();
    for (int I = 0; I < 2000; ++I)
      yAppend_SDL_Object_Identifier(&S, yMkString_SDL_Object_Identifier(C.Element));
    const std::string Text = yWri_SDL_Object_Identifier(&S);
    EXPECT_EQ(Text.size(), 4999u);
    EXPECT_EQ(Text.substr(0, C.Opening.size()), C.Opening);
    // Neither ending has the closing " .)", since a text that reaches the bound stops there.
    EXPECT_EQ(Text.substr(Text.size() - C.Ending.size()), C.Ending);
    yFree_SDL_Object_Identifier(&S);
  }
}

// Codes 0 to 31 are their own index, but DEL, code 127, sits at index 32, so it cannot be looked
// up by its code.
TEST(ControlCharacterNames, TableOrder) {
  EXPECT_STREQ(xfCharacterLiteral[0], "NUL");
  EXPECT_STREQ(xfCharacterLiteral[10], "LF");
  EXPECT_STREQ(xfCharacterLiteral[13], "CR");
  EXPECT_STREQ(xfCharacterLiteral[27], "ESC");
  EXPECT_STREQ(xfCharacterLiteral[28], "IS4");
  EXPECT_STREQ(xfCharacterLiteral[31], "IS1");
  EXPECT_STREQ(xfCharacterLiteral[32], "DEL");
}

} // namespace
