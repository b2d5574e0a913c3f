// Predefined sorts: descriptors, registration, scalar operators, syntypes.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kernel/krnpred.h"
#include "kernel/krnstr.h"
#include "kernel/krntext.h"
#include "pred_test_support.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// ---------------------------------------------------------------------------
// Descriptors and registration.

struct DescriptorCase {
  xSortIdNode Sort;
  const char *Name;
  size_t Size;
  xSortKind Kind;
  // The root sort for a syntype and the component sort for a string sort, as natural is for
  // object_identifier; null for the other rows. Only syntypes are expected to repeat it in
  // IndexSort.
  xSortIdNode Father;
  // True for sorts whose values own storage: the bit, octet and character strings, the syntypes of
  // charstring, and object_identifier.
  bool HasFree;
  xReadFunc Read;
  xWriteFunc Write;
  // Set only for syntypes that restrict their root sort. IA5String is a syntype with no test, so
  // its row has null here.
  xTestFunc Test;
};

// One row for each predefined sort. A null function means that the slot must be empty, not that it
// goes unchecked: boolean, for example, must have neither a read nor a write function.
const DescriptorCase kDescriptors[] = {
    {&xSrtR_SDL_Boolean, "boolean", sizeof(SDL_Boolean), xPredef, nullptr, false, nullptr, nullptr,
     nullptr},
    {&xSrtR_SDL_Bit, "bit", sizeof(SDL_Bit), xPredef, nullptr, false, xRead_SDL_Bit, xWri_SDL_Bit,
     nullptr},
    {&xSrtR_SDL_Bit_String, "bit_string", sizeof(SDL_Bit_String), xPredef, nullptr, true,
     xRead_SDL_Bit_String, xWri_SDL_Bit_String, nullptr},
    {&xSrtR_SDL_Octet, "octet", sizeof(SDL_Octet), xPredef, nullptr, false, xRead_SDL_Octet,
     xWri_SDL_Octet, nullptr},
    {&xSrtR_SDL_Octet_String, "octet_string", sizeof(SDL_Octet_String), xPredef, nullptr, true,
     xRead_SDL_Octet_String, xWri_SDL_Octet_String, nullptr},
    {&xSrtR_SDL_Character, "character", sizeof(SDL_Character), xPredef, nullptr, false,
     xRead_SDL_Character, xWri_SDL_Character, nullptr},
    {&xSrtR_SDL_Charstring, "charstring", sizeof(SDL_Charstring), xPredef, nullptr, true,
     xRead_SDL_Charstring, xWri_SDL_Charstring, nullptr},
    {&xSrtR_SDL_IA5String, "IA5String", sizeof(SDL_Charstring), xSyntype, &xSrtR_SDL_Charstring,
     true, xRead_SDL_Charstring, xWri_SDL_Charstring, nullptr},
    {&xSrtR_SDL_NumericString, "NumericString", sizeof(SDL_Charstring), xSyntype,
     &xSrtR_SDL_Charstring, true, xRead_SDL_Charstring, xWri_SDL_Charstring,
     xTest_SDL_NumericString},
    {&xSrtR_SDL_PrintableString, "PrintableString", sizeof(SDL_Charstring), xSyntype,
     &xSrtR_SDL_Charstring, true, xRead_SDL_Charstring, xWri_SDL_Charstring,
     xTest_SDL_PrintableString},
    {&xSrtR_SDL_VisibleString, "VisibleString", sizeof(SDL_Charstring), xSyntype,
     &xSrtR_SDL_Charstring, true, xRead_SDL_Charstring, xWri_SDL_Charstring,
     xTest_SDL_PrintableString},
    {&xSrtR_SDL_Duration, "duration", sizeof(SDL_Duration), xPredef, nullptr, false,
     xRead_SDL_Duration, xWri_SDL_Duration, nullptr},
    {&xSrtR_SDL_Integer, "integer", sizeof(SDL_Integer), xPredef, nullptr, false, xRead_SDL_Integer,
     xWri_SDL_Integer, nullptr},
    {&xSrtR_SDL_Natural, "natural", sizeof(SDL_Natural), xSyntype, &xSrtR_SDL_Integer, false,
     xRead_SDL_Integer, xWri_SDL_Integer, xTest_SDL_Natural},
    {&xSrtR_SDL_Null, "null", sizeof(SDL_Null), xPredef, nullptr, false, xRead_SDL_Null,
     xWri_SDL_Null, nullptr},
    {&xSrtR_SDL_Object_Identifier, "object_identifier", sizeof(SDL_Object_Identifier), xString,
     &xSrtR_SDL_Natural, true, yRead_SDL_Object_Identifier, yWri_SDL_Object_Identifier, nullptr},
    {&xSrtR_SDL_PId, "pid", sizeof(SDL_PId), xPredef, nullptr, false, xRead_SDL_PId, xWri_SDL_PId,
     nullptr},
    {&xSrtR_SDL_Real, "real", sizeof(SDL_Real), xPredef, nullptr, false, xRead_SDL_Real,
     xWri_SDL_Real, nullptr},
    {&xSrtR_SDL_Time, "time", sizeof(SDL_Time), xPredef, nullptr, false, xRead_SDL_Time,
     xWri_SDL_Time, nullptr},
};

TEST(PredefinedDescriptors, HoldTheirTableRow) {
  for (const DescriptorCase &C : kDescriptors) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(C.Sort->Id.EC, xSortEC);
    EXPECT_STREQ(C.Sort->Id.Name, C.Name);
    EXPECT_EQ(C.Sort->Id.Parent, &yPacR_Predefined.Id);
    EXPECT_EQ(C.Sort->SortSize, C.Size);
    EXPECT_EQ(C.Sort->SortType, C.Kind);
    EXPECT_EQ(C.Sort->CompOrFatherSort, C.Father);
    // Only the presence of the function is compared here; what it does is tested in
    // FreeSlotsReleaseTheValue.
    EXPECT_EQ(C.Sort->FreeFunc != nullptr, C.HasFree);
    EXPECT_EQ(C.Sort->ReadFunc, C.Read);
    EXPECT_EQ(C.Sort->WriteFunc, C.Write);
    EXPECT_EQ(C.Sort->TestFunc, C.Test);
    // A syntype's direct parent is its root sort here.
    EXPECT_EQ(C.Sort->IndexSort, C.Kind == xSyntype ? C.Father : nullptr);
  }
}

TEST(PredefinedDescriptors, PackageAndLiterals) {
  EXPECT_EQ(yPacR_Predefined.Id.EC, xPackageEC);
  EXPECT_STREQ(yPacR_Predefined.Id.Name, "Predefined");
  EXPECT_EQ(yPacR_Predefined.Id.Parent, &xSymbolTableIdRec.Id);
  EXPECT_EQ(yPacR_Predefined.ModuleName, nullptr);
  for (xLiteralIdStruct *L : {&yFalseR, &yTrueR}) {
    EXPECT_EQ(L->Id.EC, xLiteralEC);
    EXPECT_EQ(L->Id.Parent, &xSrtR_SDL_Boolean.Id);
  }
  EXPECT_STREQ(yFalseR.Id.Name, "false");
  EXPECT_STREQ(yTrueR.Id.Name, "true");
}

// A FreeFunc takes the address of the variable, not the value, which lets it clear the variable
// after releasing the storage. The null checks on C and Id.First rely on that.
TEST(PredefinedDescriptors, FreeSlotsReleaseTheValue) {
  SDL_Charstring C = yCs("abc", 'V');
  xSrtR_SDL_Charstring.FreeFunc(&C);
  EXPECT_EQ(C, nullptr);
  SDL_Octet_String O = yBits({1, 2}, true);
  xSrtR_SDL_Octet_String.FreeFunc(&O); // the sanitizer build checks the release
  SDL_Object_Identifier Id = yMkString_SDL_Object_Identifier(7);
  xSrtR_SDL_Object_Identifier.FreeFunc(&Id);
  EXPECT_EQ(Id.First, nullptr);
}

// Follows First and then the Suc links, so the names come out in the order of the child list and a
// comparison also checks that order.
std::vector<std::string> yChildNames(xIdNode Parent) {
  std::vector<std::string> Names;
  for (xIdNode N = Parent->First; N != nullptr; N = N->Suc) Names.push_back(N->Name);
  return Names;
}

TEST(PredefinedRegistration, InsertsInListingOrderOnce) {
  yInit_Predefined();
  // A second insertion would show up as doubled names or a broken child list in the comparisons
  // below.
  yInit_Predefined(); // later calls change nothing
  // This order differs from that of kDescriptors, where octet comes before character. A new
  // predefined sort needs an entry here at its place in the child list as well as a row in that
  // table.
  const std::vector<std::string> Sorts = {
      "boolean",    "bit",          "bit_string",    "character",
      "charstring", "duration",     "IA5String",     "integer",
      "natural",    "null",         "NumericString", "object_identifier",
      "octet",      "octet_string", "pid",           "PrintableString",
      "real",       "time",         "VisibleString"};
  EXPECT_EQ(yChildNames(&yPacR_Predefined.Id), Sorts);
  EXPECT_EQ(yChildNames(&xSrtR_SDL_Boolean.Id), (std::vector<std::string>{"false", "true"}));
  // At start-up the package follows the environment and precedes the system.
  EXPECT_EQ(yChildNames(&xSymbolTableIdRec.Id),
            (std::vector<std::string>{"env", "Predefined", "Demo"}));
  EXPECT_EQ(xSrtR_SDL_Integer.Id.First, nullptr);
}

// ---------------------------------------------------------------------------
// Integer division, remainder and modulo.

struct DivisionCase {
  // Div truncates towards zero, Rem takes the sign of A, and Mod is never negative.
  int32_t A, B, Div, Rem, Mod;
};

class IntegerDivision : public PredefinedTest {};

TEST_F(IntegerDivision, SignsFollowTruncationAndModIsNonNegative) {
  // Where the remainder is negative, Mod is the remainder plus the size of the divisor: -7 by -3
  // gives quotient 2 and remainder -1, so Mod is -1 + 3 = 2. The rows with kMin as divisor matter
  // because its size, 2147483648, does not fit in 32 bits; kMax by kMin must still give kMax.
  const DivisionCase Cases[] = {
      {-7, 2, -3, -1, 1},
      {7, 2, 3, 1, 1},
      {-7, 3, -2, -1, 2},
      {7, -3, -2, 1, 1},
      {-7, -3, 2, -1, 2},
      {-1, 5, 0, -1, 4},
      {0, 5, 0, 0, 0},
      {kMin, kMin, 1, 0, 0},
      {kMax, kMin, 0, kMax, kMax},
      {kMin, kMax, -1, -1, kMax - 1},
      {kMax, -1, -kMax, 0, 0},
  };
  const std::string Printed = yCapture([&] {
    for (const DivisionCase &C : Cases) {
      SCOPED_TRACE(testing::Message() << C.A << " by " << C.B);
      EXPECT_EQ(xDiv_SDL_Integer(C.A, C.B), C.Div);
      EXPECT_EQ(xRem_SDL_Integer(C.A, C.B), C.Rem);
      EXPECT_EQ(xMod_SDL_Integer(C.A, C.B), C.Mod);
    }
  });
  // The capture spans the whole table, so a report from any row would make this text non-empty.
  EXPECT_EQ(Printed, "");
  EXPECT_EQ(xSysD.ErrorPending, 0);
}

// The quotient of kMin by -1 would be 2147483648, one more than kMax. C++ leaves that division
// undefined, for the remainder too, and some processors trap on it. Remainder and modulo have a
// proper answer, 0, and stay silent; only the division reports an overflow, and it returns 0.
TEST_F(IntegerDivision, SmallestIntegerByMinusOneDoesNotTrap) {
  std::string Printed = yCapture([] { EXPECT_EQ(xRem_SDL_Integer(kMin, -1), 0); });
  EXPECT_EQ(Printed, "");
  EXPECT_EQ(xMod_SDL_Integer(kMin, -1), 0);
  Printed = yCapture([] { EXPECT_EQ(xDiv_SDL_Integer(kMin, -1), 0); });
  EXPECT_NE(Printed.find(yOpReport("Division in sort Integer", "Integer overflow.")),
            std::string::npos);
}

// Every operator error row with its divisor-0 call: one report, then silence
// while the error is pending, then a report again once it has been cleared.
struct ZeroDivisorCase {
  const char *OpText;
  const char *Reason;
  // Returns double so that Integer, Octet and Real operators share one table. Every 32-bit integer
  // is exact in a double, so comparing with 0.0 loses nothing.
  std::function<double()> Call;
};

TEST_F(IntegerDivision, ZeroDivisorReportsOncePerPendingPeriod) {
  // The Fix row has no divisor; it is here because its overflow follows the same rule of one
  // report while the flag is up.
  const ZeroDivisorCase Cases[] = {
      {"Division in sort Integer", "Integer division with 0",
       [] { return xDiv_SDL_Integer(5, 0); }},
      {"Rem in sort Integer", "Second operand is 0", [] { return xRem_SDL_Integer(5, 0); }},
      {"Mod in sort Integer", "Second operand is 0", [] { return xMod_SDL_Integer(5, 0); }},
      {"Division in sort Real", "Real division with 0", [] { return xDiv_SDL_Real(5.0, 0.0); }},
      {"Fix in sort Integer", "Integer overflow.", [] { return xFix_SDL_Integer(2147483647.0); }},
      {"Division in sort Octet", "Octet division with 0", [] { return xDiv_SDL_Octet(5, 0); }},
      {"Mod operator in sort Octet", "Right operand is 0", [] { return xMod_SDL_Octet(5, 0); }},
      {"Rem operator in sort Octet", "Right operand is 0", [] { return xRem_SDL_Octet(5, 0); }},
  };
  for (const ZeroDivisorCase &C : Cases) {
    SCOPED_TRACE(C.OpText);
    // Each row starts with the flag down; otherwise the report of the row before would silence
    // this one.
    xSysD.ErrorPending = 0;
    std::string Printed = yCapture([&] { EXPECT_EQ(C.Call(), 0.0); });
    EXPECT_NE(Printed.find("ERROR"), std::string::npos);
    EXPECT_NE(Printed.find(yOpReport(C.OpText, C.Reason)), std::string::npos);
    EXPECT_EQ(xSysD.ErrorPending, 1);
    // Only the report is held back while the flag is up: the call still fails and still returns 0.
    Printed = yCapture([&] { EXPECT_EQ(C.Call(), 0.0); });
    EXPECT_EQ(Printed, "");
    xSysD.ErrorPending = 0; // the monitor has stopped
    Printed = yCapture([&] { C.Call(); });
    EXPECT_NE(Printed.find(yOpReport(C.OpText, C.Reason)), std::string::npos);
  }
}

// The fraction is cut before the lower limit matters: -2147483648.9 becomes kMin and is accepted,
// while -2147483649.0 is refused. At the upper end 2147483646.5 passes and 2147483647.0 already
// reports. Infinities and NaN give 0 with a report; converting them directly would be undefined in
// C++.
TEST_F(IntegerDivision, FixTruncatesInsideTheIntegerRange) {
  const struct {
    double X;
    int32_t Result;
    bool Reports;
  } Cases[] = {
      {2.9, 2, false},
      {-2.9, -2, false},
      {2147483646.5, 2147483646, false},
      {2147483647.0, 0, true},
      {-2147483648.9, kMin, false},
      {-2147483649.0, 0, true},
      {std::numeric_limits<double>::infinity(), 0, true},
      {-std::numeric_limits<double>::infinity(), 0, true},
      {std::nan(""), 0, true},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.X);
    xSysD.ErrorPending = 0;
    const std::string Printed = yCapture([&] { EXPECT_EQ(xFix_SDL_Integer(C.X), C.Result); });
    // Compares "report found" with the expected flag, so one line checks both the rows that must
    // report and those that must not.
    EXPECT_EQ(
        Printed.find(yOpReport("Fix in sort Integer", "Integer overflow.")) != std::string::npos,
        C.Reports);
  }
}

TEST_F(IntegerDivision, RealDivision) {
  EXPECT_DOUBLE_EQ(xDiv_SDL_Real(1.0, 4.0), 0.25);
  EXPECT_DOUBLE_EQ(xDiv_SDL_Real(-3.0, 2.0), -1.5);
  // Negative zero compares equal to zero, so it counts as a zero divisor: a report and the result
  // 0, not the negative infinity of plain floating-point division.
  const std::string Printed = yCapture([] { EXPECT_EQ(xDiv_SDL_Real(1.0, -0.0), 0.0); });
  EXPECT_NE(Printed.find(yOpReport("Division in sort Real", "Real division with 0")),
            std::string::npos);
}

// ---------------------------------------------------------------------------
// Duration and Time.

constexpr int32_t kHalf = 500000000;

// In a normalised duration, s and ns have the same sign or one is zero, and ns stays below
// 1000000000 in size. Two such ns parts add up to at most 1999999998, which still fits in 32 bits
// and needs at most one second carried.
TEST(DurationArithmetic, SumNormalisesWithOneCorrection) {
  // In the first row the ns sum is 1300000000, so one second is carried and {2, 300000000}
  // results. In the second the parts 1 and -500000000 differ in sign, so one second is borrowed,
  // giving {0, 500000000}.
  const struct {
    SDL_Duration A, B, Sum;
  } Cases[] = {
      {{1, 600000000}, {0, 700000000}, {2, 300000000}},
      {{1, 0}, {0, -kHalf}, {0, kHalf}},
      {{0, -600000000}, {0, -700000000}, {-1, -300000000}},
      {{0, 999999999}, {0, 1}, {1, 0}},
      {{-1, 0}, {0, kHalf}, {0, -kHalf}},
      {{-1, -kHalf}, {1, kHalf}, {0, 0}},
  };
  for (const auto &C : Cases) {
    const SDL_Duration R = xPlus_SDL_Duration(C.A, C.B);
    EXPECT_TRUE(xEq_SDL_Duration(R, C.Sum)) << R.s << "," << R.ns;
  }
  EXPECT_TRUE(xEq_SDL_Duration(xMinus_SDL_Duration({1, 0}, {0, kHalf}), {0, kHalf}));
}

// A result between -1 and 1 second carries its sign in ns alone: 2 s times -0.25 is {0,
// -500000000}. Doubling 2147483646 s gives 4294967292 s, beyond 32 bits, so the zero duration is
// expected.
TEST(DurationArithmetic, TimesAndDividedByReal) {
  const struct {
    SDL_Duration D;
    double R;
    bool Multiply;
    SDL_Duration Result;
  } Cases[] = {
      {{1, kHalf}, 2.0, true, {3, 0}},
      {{1, 0}, 4.0, false, {0, 250000000}},
      {{2, 0}, -0.25, true, {0, -kHalf}},
      {{-1, -kHalf}, 2.0, true, {-3, 0}},
      {{3, 0}, 2.0, false, {1, kHalf}},
      // Out of the seconds' range: the zero duration, silently.
      {{2147483646, 0}, 2.0, true, {0, 0}},
      {{-2147483646, 0}, 2.0, true, {0, 0}},
      {{1, 0}, 0.0, false, {0, 0}},
      {{1, 0}, std::nan(""), true, {0, 0}},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(testing::Message()
                 << C.D.s << "," << C.D.ns << (C.Multiply ? " * " : " / ") << C.R);
    xSysD.ErrorPending = 0;
    // Declared outside the lambda so that the result outlives the capture and can be checked next
    // to the printed text.
    SDL_Duration R{};
    const std::string Printed = yCapture(
        [&] { R = C.Multiply ? xMult_SDL_Duration(C.D, C.R) : xDiv_SDL_Duration(C.D, C.R); });
    EXPECT_TRUE(xEq_SDL_Duration(R, C.Result)) << R.s << "," << R.ns;
    // Holds for the rows out of range as well: a Duration operator gives zero without a report,
    // unlike the Integer and Real divisions above, so a caller cannot tell such a result from a
    // true zero.
    EXPECT_EQ(Printed, "");
    EXPECT_EQ(xSysD.ErrorPending, 0);
  }
}

TEST(DurationArithmetic, TimeComparison) {
  // Seconds decide first and nanoseconds break a tie: {4, 999999999} is before {5, 0}. With
  // negative values, {-1, 0} is before {0, -500000000}, since -1 s is less than -0.5 s.
  const struct {
    SDL_Time A, B;
    bool LT, LE, EQ;
  } Cases[] = {
      {{5, 0}, {5, 0}, false, true, true},   {{4, 999999999}, {5, 0}, true, true, false},
      {{5, 1}, {5, 0}, false, false, false}, {{-1, 0}, {0, -kHalf}, true, true, false},
      {{5, 0}, {5, 1}, true, true, false},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(testing::Message() << C.A.s << "," << C.A.ns << " vs " << C.B.s << "," << C.B.ns);
    // The comparison with 0 turns the operator's result into a bool that can be matched against
    // the table.
    EXPECT_EQ(xLT_SDL_Time(C.A, C.B) != 0, C.LT);
    EXPECT_EQ(xLE_SDL_Time(C.A, C.B) != 0, C.LE);
    EXPECT_EQ(xEq_SDL_Duration(C.A, C.B) != 0, C.EQ);
  }
}

// ---------------------------------------------------------------------------
// Predefined syntypes.

class Syntypes : public PredefinedTest {};

TEST_F(Syntypes, NaturalTestAndChecks) {
  // The test function takes the address of the value, the form in which a descriptor's TestFunc is
  // called for any sort.
  for (int32_t V : {0, 1, kMax}) EXPECT_EQ(xTest_SDL_Natural(&V), 1) << V;
  for (int32_t V : {-1, kMin}) EXPECT_EQ(xTest_SDL_Natural(&V), 0) << V;

  std::string Printed = yCapture([] { EXPECT_EQ(xTstA_SDL_Natural(7), 7); });
  EXPECT_EQ(Printed, "");
  // The check reports but does not correct: -1 comes back unchanged, so the caller goes on with a
  // value out of range.
  Printed = yCapture([] { EXPECT_EQ(xTstA_SDL_Natural(-1), -1); });
  EXPECT_NE(Printed.find("\nError in assignment in sort natural:\n  -1 out of range\n"),
            std::string::npos);
  EXPECT_EQ(xSysD.ErrorPending, 1);
  // A second subrange error while one is pending is silent; index errors are not.
  Printed = yCapture([] { EXPECT_EQ(xTstA_SDL_Natural(-2), -2); });
  EXPECT_EQ(Printed, "");
  // The flag raised by the first assignment error is still up at this call, which is what makes
  // the printed index report significant.
  Printed = yCapture([] { EXPECT_EQ(xTstI_SDL_Natural(-3), -3); });
  EXPECT_NE(Printed.find("\nError in SDL array index in sort natural:\n  -3 out of range\n"),
            std::string::npos);
}

struct StringSyntypeCase {
  const char *Characters;
  bool Numeric;
  bool Printable;
};

TEST_F(Syntypes, CharacterSetsOfTheStringSyntypes) {
  // The two sets overlap only in part. A blank is numeric but not printable, so "12 34" passes
  // just the first test; letters and the listed punctuation pass just the second; digits pass
  // both. The empty string passes both because it has no character to refuse. The byte C4 is
  // negative where char is signed and must still be refused.
  const StringSyntypeCase Cases[] = {
      {"", true, true},
      {"12 34", true, false},
      {"0123456789", true, true},
      {"12a", false, true},
      {"AZaz09", false, true},
      {"(a)/b?", false, true},
      {"'()+,-./:=?", false, true},
      {"a b", false, false},
      {"a*", false, false},
      {"\t", false, false},
      {"\xC4", false, false},
  };
  for (const StringSyntypeCase &C : Cases) {
    SCOPED_TRACE(C.Characters);
    SDL_Charstring S = yCs(C.Characters, 'V');
    EXPECT_EQ(xTest_SDL_NumericString(&S), C.Numeric ? 1 : 0);
    EXPECT_EQ(xTest_SDL_PrintableString(&S), C.Printable ? 1 : 0);
    // Called through the descriptor, as VisibleString has no test function of its own: it accepts
    // what PrintableString accepts.
    EXPECT_EQ(xSrtR_SDL_VisibleString.TestFunc(&S), C.Printable ? 1 : 0);
    // The string made by yCs belongs to the test and has to be released in every round.
    yDrop(S);
  }
  // A null Charstring counts as the empty string. What is passed is the address of the variable,
  // which is itself not null.
  SDL_Charstring Null = nullptr;
  EXPECT_EQ(xTest_SDL_NumericString(&Null), 1);
  EXPECT_EQ(xTest_SDL_PrintableString(&Null), 1);
}

TEST_F(Syntypes, StringChecksReportAndKeepTheValue) {
  const struct {
    // The TstA functions report an error in assignment and the TstI functions an error in an array
    // index; the character sets behind them are the same.
    SDL_Charstring (*Check)(SDL_Charstring);
    const char *Characters;
    const char *Expected;
  } Cases[] = {
      {xTstA_SDL_NumericString, "12a",
       "\nError in assignment in sort NumericString:\n  '12a' out of range\n"},
      {xTstI_SDL_NumericString, "12a",
       "\nError in SDL array index in sort NumericString:\n  '12a' out of range\n"},
      {xTstA_SDL_PrintableString, "a b",
       "\nError in assignment in sort PrintableString:\n  'a b' out of range\n"},
      {xTstI_SDL_PrintableString, "a*",
       "\nError in SDL array index in sort PrintableString:\n  'a*' out of range\n"},
      {xTstA_SDL_PrintableString, "ok", ""},
      {xTstA_SDL_NumericString, "42", ""},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Characters);
    // Assignment errors are silent while the flag is up, so without this reset the PrintableString
    // assignment row would print nothing after the NumericString one.
    xSysD.ErrorPending = 0;
    SDL_Charstring S = yCs(C.Characters, 'V');
    // Compares pointers: the check must hand back the very string it was given, not a copy, or the
    // single yDrop below would not release everything.
    const std::string Printed = yCapture([&] { EXPECT_EQ(C.Check(S), S); });
    // An empty expectation needs its own branch, since searching for an empty text succeeds in any
    // output and would let an unwanted report pass.
    if (*C.Expected == '\0')
      EXPECT_EQ(Printed, "");
    else
      EXPECT_NE(Printed.find(C.Expected), std::string::npos) << Printed;
    // The characters are compared too, because an equal pointer alone would not show a change made
    // in place.
    EXPECT_EQ(yChars(S), C.Characters);
    yDrop(S);
  }
}

} // namespace
