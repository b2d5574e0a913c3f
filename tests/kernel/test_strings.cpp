// Predefined string sorts and Octet: results, reports and ownership. The
// sanitizer build checks that every temporary is released exactly once.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kernel/krnstr.h"
#include "pred_test_support.h"

namespace {

// The extremes of a 32-bit integer serve as indexes, starts and lengths. A range check that adds
// before it compares, such as Start + Length with both at kMax, would overflow, so these cases
// demand the plain out-of-range report.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Element 0 of a Charstring holds an ownership marker and the characters start at element 1. 'T'
// marks a temporary, which the operator that receives it takes over or releases; 'V' marks a held
// value, which stays with its owner. The tests follow this rule: they call yDrop for held strings
// and for results they keep, but not for temporaries already passed to an operator.
class Charstring : public PredefinedTest {};

// ---------------------------------------------------------------------------
// Charstring assignment and ownership.

TEST_F(Charstring, AssignmentTakesTemporariesOverAndCopiesHeldValues) {
  SDL_Charstring Var = yCs("old", 'V');
  SDL_Charstring Temp = yCs("abc", 'T');
  // Mode 0 releases the old value "old" and turns the marker of the array it takes over from 'T'
  // to 'V'. From here Temp is only a second name for Var's array and must not be dropped.
  xAss_SDL_Charstring(&Var, Temp, 0);
  EXPECT_EQ(Var, Temp); // the same array, now held
  EXPECT_EQ(Var[0], 'V');
  EXPECT_EQ(yChars(Var), "abc");

  SDL_Charstring Other = yCs("xyz", 'V');
  // A held source is copied, so Var and Other each own an array afterwards and both need a
  // release.
  xAss_SDL_Charstring(&Var, Other, 0);
  EXPECT_NE(Var, Other);
  EXPECT_EQ(Var[0], 'V');
  EXPECT_EQ(yChars(Var), "xyz");
  EXPECT_EQ(yChars(Other), "xyz");

  // Same keeps only the address, to show that self-assignment leaves the array in place. Releasing
  // the target before looking at the source would destroy the value here.
  SDL_Charstring Same = Var;
  xAss_SDL_Charstring(&Var, Var, 0);
  EXPECT_EQ(Var, Same);

  // Assigning null in mode 0 releases the array Var held, which leaves Other as the one string to
  // drop.
  xAss_SDL_Charstring(&Var, nullptr, 0);
  EXPECT_EQ(Var, nullptr);
  yDrop(Other);
}

TEST_F(Charstring, AssignmentModesOneAndTwo) {
  SDL_Charstring Held = yCs("held", 'V');
  SDL_Charstring Temp = yCs("temp", 'T');

  SDL_Charstring Fresh = nullptr;
  // Mode 1 takes a temporary over as mode 0 does but leaves its marker at 'T', so the target still
  // counts as a temporary.
  xAss_SDL_Charstring(&Fresh, Temp, 1);
  EXPECT_EQ(Fresh, Temp);
  EXPECT_EQ(Fresh[0], 'T');

  SDL_Charstring Copy = nullptr;
  // A held source is copied in mode 1 too, and the copy carries 'T' although its source carries
  // 'V'.
  xAss_SDL_Charstring(&Copy, Held, 1);
  EXPECT_NE(Copy, Held);
  EXPECT_EQ(Copy[0], 'T');
  EXPECT_EQ(yChars(Copy), "held");

  SDL_Charstring Copy2 = nullptr;
  // Mode 2 copies even a temporary. Temp, which shares its array with Fresh since the mode 1
  // assignment, therefore stays valid and still has to be released.
  xAss_SDL_Charstring(&Copy2, Temp, 2);
  EXPECT_NE(Copy2, Temp);
  EXPECT_EQ(Copy2[0], 'T');
  EXPECT_EQ(yChars(Copy2), "temp");

  // Null is a second name for Held's array. The assignment overwrites just this pointer, so the
  // array is still there to be dropped through Held below.
  SDL_Charstring Null = Held; // modes other than 0 do not release the target
  xAss_SDL_Charstring(&Null, nullptr, 1);
  EXPECT_EQ(Null, nullptr);
  // Fresh is left out because it names the same array as Temp; dropping both would release that
  // array twice.
  for (SDL_Charstring *S : {&Held, &Temp, &Copy, &Copy2}) yDrop(*S);
}

// An empty Charstring has two forms, a null pointer and an array with nothing behind its marker.
// Both must compare equal, and neither may equal a string with characters.
TEST_F(Charstring, EqualityTreatsNullAndMarkerOnlyAlike) {
  const struct {
    const char *A;
    const char *B;
    bool Equal;
  } Cases[] = {
      {nullptr, "", true},  {"", "", true},        {"abc", "abc", true},
      {"ab", "abc", false}, {nullptr, "a", false}, {"abd", "abc", false},
  };
  for (const auto &C : Cases) {
    // Each pair runs once with temporaries, which the comparison releases itself, and once with
    // held strings, which must survive it and are dropped by the test.
    for (char Marker : {'T', 'V'}) {
      SDL_Charstring A = C.A == nullptr ? nullptr : yCs(C.A, Marker);
      SDL_Charstring B = yCs(C.B, Marker);
      EXPECT_EQ(xEq_SDL_Charstring(A, B) != 0, C.Equal) << (C.A ? C.A : "null") << " = " << C.B;
      if (Marker == 'V') { // held operands stay
        yDrop(A);
        yDrop(B);
      }
    }
  }
  SDL_Charstring T = yCs("x", 'T'); // one temporary given twice is released once
  EXPECT_TRUE(xEq_SDL_Charstring(T, T));
}

TEST_F(Charstring, LengthFirstLastExtract) {
  SDL_Charstring Marker = yCs("", 'T');
  EXPECT_EQ(xLength_SDL_Charstring(nullptr), 0);
  // Marker is a temporary, so this call also releases it and the variable must not be used again.
  EXPECT_EQ(xLength_SDL_Charstring(Marker), 0);
  EXPECT_EQ(xLength_SDL_Charstring(yCs("abcde", 'T')), 5);
  EXPECT_EQ(xFirst_SDL_Charstring(yCs("abc", 'T')), 'a');
  EXPECT_EQ(xLast_SDL_Charstring(yCs("abc", 'T')), 'c');
  // Charstring indexes start at 1, because element 0 is the marker: in "abc" index 1 gives 'a' and
  // index 3, the length, gives 'c'.
  EXPECT_EQ(xExtr_SDL_Charstring(yCs("abc", 'T'), 1), 'a');
  EXPECT_EQ(xExtr_SDL_Charstring(yCs("abc", 'T'), 3), 'c');

  // A failed access reports and returns NUL. For "abc" the valid indexes are 1 to 3, so 0 and 4
  // are the nearest misses. Index 0 matters most, since reading it unchecked would return the
  // marker as if it were a character.
  const struct {
    std::function<SDL_Character()> Call;
    const char *OpText;
    const char *Reason;
  } Failures[] = {
      {[] { return xExtr_SDL_Charstring(yCs("abc", 'T'), 0); }, "Extract! in sort Charstring",
       "Index out of bounds."},
      {[] { return xExtr_SDL_Charstring(yCs("abc", 'T'), 4); }, "Extract! in sort Charstring",
       "Index out of bounds."},
      {[] { return xExtr_SDL_Charstring(nullptr, 1); }, "Extract! in sort Charstring",
       "Index out of bounds."},
      {[] { return xExtr_SDL_Charstring(yCs("abc", 'T'), kMin); }, "Extract! in sort Charstring",
       "Index out of bounds."},
      {[] { return xFirst_SDL_Charstring(nullptr); }, "First in sort Charstring",
       "Charstring length is zero."},
      {[] { return xLast_SDL_Charstring(yCs("", 'T')); }, "Last in sort Charstring",
       "Charstring length is zero."},
  };
  for (const auto &F : Failures) {
    // The pending error is cleared before each case so that a report left by the previous case
    // cannot influence this one.
    xSysD.ErrorPending = 0;
    const std::string Printed = yCapture([&] { EXPECT_EQ(F.Call(), '\0'); });
    EXPECT_NE(Printed.find(yOpReport(F.OpText, F.Reason)), std::string::npos) << Printed;
  }
}

TEST_F(Charstring, MkStringAndModify) {
  SDL_Charstring S = xMkString_SDL_Charstring('q');
  EXPECT_EQ(S[0], 'T');
  EXPECT_EQ(yChars(S), "q");
  yDrop(S);
  // NUL ends the text of a Charstring, so it cannot be one of its characters. The result is null
  // and leaves nothing to release.
  std::string Printed = yCapture([] { EXPECT_EQ(xMkString_SDL_Charstring('\0'), nullptr); });
  EXPECT_NE(Printed.find(yOpReport("MkString in sort Charstring", "Character NUL not allowed.")),
            std::string::npos);

  SDL_Charstring V = yCs("abc", 'V');
  // Modify changes the held array in place and returns the same pointer, so the result is not a
  // second string to drop.
  EXPECT_EQ(xMod_SDL_Charstring(V, 2, 'X'), V);
  EXPECT_EQ(yChars(V), "aXc");
  const struct {
    SDL_Integer Index;
    SDL_Character C;
    const char *Reason;
  } Failures[] = {{0, 'x', "Index out of bounds."},
                  {4, 'x', "Index out of bounds."},
                  {kMax, 'x', "Index out of bounds."},
                  {1, '\0', "Character NUL not allowed."}};
  for (const auto &F : Failures) {
    xSysD.ErrorPending = 0;
    // A refused change still returns V, and the check after it makes sure that no character was
    // touched. With index 4 an unchecked write would replace the NUL that ends "abc".
    Printed = yCapture([&] { EXPECT_EQ(xMod_SDL_Charstring(V, F.Index, F.C), V); });
    EXPECT_NE(Printed.find(yOpReport("Modify! in sort Charstring", F.Reason)), std::string::npos);
    EXPECT_EQ(yChars(V), "aXc");
  }
  yDrop(V);
}

TEST_F(Charstring, AddressOfACharacter) {
  SDL_Charstring V = yCs("abc", 'V');
  *yAddr_SDL_Charstring(&V, 3) = 'Z';
  EXPECT_EQ(yChars(V), "abZ");
  // An index past the end reports and falls back to the address of the first character, V + 1,
  // because V itself points at the marker. A caller that writes through the result then changes
  // character 1, not memory behind the string.
  std::string Printed = yCapture([&] { EXPECT_EQ(yAddr_SDL_Charstring(&V, 4), V + 1); });
  EXPECT_NE(Printed.find(yOpReport("Modify! in sort Charstring", "Index out of bounds.")),
            std::string::npos);
  yDrop(V);

  // An empty string gives a scratch character: writing through it changes
  // no value, and each call hands it out cleared again.
  SDL_Charstring Empty = nullptr;
  xSysD.ErrorPending = 0;
  Printed = yCapture([&] {
    SDL_Character *P = yAddr_SDL_Charstring(&Empty, 1);
    ASSERT_NE(P, nullptr);
    *P = 'x';
    EXPECT_EQ(*yAddr_SDL_Charstring(&Empty, 1), '\0');
  });
  EXPECT_NE(Printed.find(yOpReport("Modify! in sort Charstring", "Index out of bounds.")),
            std::string::npos);
  EXPECT_EQ(Empty, nullptr);
}

TEST_F(Charstring, Concatenation) {
  SDL_Charstring Held = yCs("ab", 'V');
  // A held operand joined with an empty one must still give a new temporary. Returning Held itself
  // would let the receiver of the result release a value that its variable still owns.
  SDL_Charstring R = xConcat_SDL_Charstring(Held, nullptr);
  EXPECT_NE(R, Held);
  EXPECT_EQ(R[0], 'T');
  EXPECT_EQ(yChars(R), "ab");
  yDrop(R);
  R = xConcat_SDL_Charstring(nullptr, Held);
  EXPECT_NE(R, Held);
  EXPECT_EQ(R[0], 'T');
  yDrop(R);

  SDL_Charstring Temp = yCs("cd", 'T');
  // A temporary joined with an empty string is handed back as the same array, so ownership passes
  // through the call. That is why Temp can be used again on the next lines without a new
  // allocation.
  EXPECT_EQ(xConcat_SDL_Charstring(Temp, nullptr), Temp);
  EXPECT_EQ(xConcat_SDL_Charstring(nullptr, Temp), Temp);
  EXPECT_EQ(xConcat_SDL_Charstring(nullptr, nullptr), nullptr);

  R = xConcat_SDL_Charstring(Held, Temp); // Temp is released
  EXPECT_EQ(R[0], 'T');
  EXPECT_EQ(yChars(R), "abcd");
  EXPECT_EQ(yChars(Held), "ab");
  // R goes in as a temporary and is replaced by the result, so only the array that comes out needs
  // a drop. The marker-only operand adds no characters but is consumed all the same.
  R = xConcat_SDL_Charstring(R, yCs("", 'T'));
  EXPECT_EQ(yChars(R), "abcd");
  yDrop(R);
  yDrop(Held);
}

TEST_F(Charstring, SubStringChecksInTableOrder) {
  // The last character taken is Start + Length - 1: for "abcde", 4 and 2 end at 5 and fit, while 5
  // and 2 end at 6 and are reported. Rows with several errors fix the order of the checks: the
  // empty string comes first, then Start, then Length, so "abcde" with 0 and 0 complains about
  // Start.
  const struct {
    const char *Characters;
    SDL_Integer Start, Length;
    const char *Result; // null: a report
    const char *Reason;
  } Cases[] = {
      {"abcde", 4, 2, "de", nullptr},
      {"abcde", 1, 5, "abcde", nullptr},
      {"abcde", 5, 2, nullptr, "Start + Substring length is greater than string length."},
      {"abcde", 0, 1, nullptr, "Start is less than or equal to zero."},
      {"abcde", 0, 0, nullptr, "Start is less than or equal to zero."},
      {"abcde", 2, 0, nullptr, "SubLength is less than or equal to zero."},
      {"abcde", 2, kMin, nullptr, "SubLength is less than or equal to zero."},
      {"abcde", kMax, kMax, nullptr, "Start + Substring length is greater than string length."},
      {"", 0, 0, nullptr, "Charstring length is zero."},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(testing::Message() << C.Characters << " " << C.Start << " " << C.Length);
    xSysD.ErrorPending = 0;
    // R starts as null and is dropped after every case, also after the reported ones, where it is
    // still null.
    SDL_Charstring R = nullptr;
    const std::string Printed =
        yCapture([&] { R = xSubString_SDL_Charstring(yCs(C.Characters, 'T'), C.Start, C.Length); });
    if (C.Result != nullptr) {
      ASSERT_NE(R, nullptr);
      EXPECT_EQ(R[0], 'T');
      EXPECT_EQ(yChars(R), C.Result);
      EXPECT_EQ(Printed, "");
    } else {
      EXPECT_EQ(R, nullptr);
      EXPECT_NE(Printed.find(yOpReport("SubString in sort Charstring", C.Reason)),
                std::string::npos);
    }
    yDrop(R);
  }
  // The table cannot hold a null string, so the other form of an empty Charstring is checked apart
  // from it.
  xSysD.ErrorPending = 0;
  const std::string Printed =
      yCapture([] { EXPECT_EQ(xSubString_SDL_Charstring(nullptr, 1, 1), nullptr); });
  EXPECT_NE(Printed.find("Charstring length is zero."), std::string::npos);
}

// ---------------------------------------------------------------------------
// Bit_String and Octet_String.

class BitString : public PredefinedTest {};

using Elements = std::vector<int>;

// The result is as long as the longer operand, but the shorter one is not simply filled up with
// zeros. In these rows each position past the shorter operand gives 0 for "and" and 1 for "or",
// "xor" and "impl". So "or" of an empty string and {0, 0} expects {1, 1}, and "and" of {1} and {1,
// 1, 1} expects {1, 0, 0}.
TEST_F(BitString, LogicOperatorsOverDifferentLengths) {
  using Op = SDL_Bit_String (*)(SDL_Bit_String, SDL_Bit_String);
  const struct {
    const char *Name;
    Op Call;
    Elements A, B, Result;
  } Cases[] = {
      {"and", xAnd_SDL_Bit_String, {1, 1, 0}, {1, 0}, {1, 0, 0}},
      {"or", xOr_SDL_Bit_String, {1, 1, 0}, {1, 0}, {1, 1, 1}},
      {"xor", xXor_SDL_Bit_String, {1, 1, 0}, {1, 0}, {0, 1, 1}},
      {"impl", xImpl_SDL_Bit_String, {1, 0}, {0, 0, 1}, {0, 1, 1}},
      {"and", xAnd_SDL_Bit_String, {1}, {1, 1, 1}, {1, 0, 0}},
      {"or", xOr_SDL_Bit_String, {}, {0, 0}, {1, 1}},
      {"impl", xImpl_SDL_Bit_String, {1, 1, 0, 0}, {1, 0, 1, 0}, {1, 0, 1, 1}},
      {"xor", xXor_SDL_Bit_String, {}, {}, {}},
  };
  for (const auto &C : Cases) {
    for (bool Held : {false, true}) {
      SCOPED_TRACE(testing::Message() << C.Name << (Held ? " held" : " temporary"));
      SDL_Bit_String A = yBits(C.A, Held), B = yBits(C.B, Held);
      SDL_Bit_String R = C.Call(A, B);
      // IsAssigned does for these strings what the marker does for a Charstring: 0 means a
      // temporary, 1 a held value. An operator result is a temporary even when both operands are
      // held.
      EXPECT_EQ(R.IsAssigned, 0);
      EXPECT_EQ(yElements(R), C.Result);
      yDrop(R);
      if (Held) {
        EXPECT_EQ(yElements(A), C.A);
        yDrop(A);
        yDrop(B);
      }
    }
  }
  SDL_Bit_String R = xNot_SDL_Bit_String(yBits({1, 0, 0, 1}, false));
  EXPECT_EQ(yElements(R), (Elements{0, 1, 1, 0}));
  yDrop(R);
}

TEST_F(BitString, ElementAccess) {
  SDL_Bit_String S = yBits({1, 0, 1}, true);
  // Bit_String indexes start at 0, unlike those of a Charstring, so {1, 0, 1} has the valid
  // indexes 0 to 2 and index 3 is the first to be reported.
  EXPECT_EQ(xExtr_SDL_Bit_String(S, 0), 1);
  EXPECT_EQ(xExtr_SDL_Bit_String(S, 1), 0);
  EXPECT_EQ(xFirst_SDL_Bit_String(S), 1);
  EXPECT_EQ(xLast_SDL_Bit_String(S), 1);
  EXPECT_EQ(xLength_SDL_Bit_String(S), 3);
  *yAddr_SDL_Bit_String(&S, 1) = 1;
  EXPECT_EQ(yElements(S), (Elements{1, 1, 1}));

  const struct {
    std::function<int()> Call;
    const char *OpText;
    const char *Reason;
  } Failures[] = {
      {[&] { return xExtr_SDL_Bit_String(S, 3); }, "Extract! in sort Bit_String",
       "Index out of bounds."},
      {[&] { return xExtr_SDL_Bit_String(S, -1); }, "Extract! in sort Bit_String",
       "Index out of bounds."},
      {[&] { return xExtr_SDL_Octet_String(S, kMax); }, "Extract! in sort Octet_String",
       "Index out of bounds."},
      {[] { return xFirst_SDL_Bit_String(yBits({}, false)); }, "First in sort Bit_String",
       "Bit_String length is zero."},
      {[] { return xLast_SDL_Bit_String(yBits({}, true)); }, "Last in sort Bit_String",
       "Bit_String length is zero."},
  };
  for (const auto &F : Failures) {
    xSysD.ErrorPending = 0;
    const std::string Printed = yCapture([&] { EXPECT_EQ(F.Call(), 0); });
    EXPECT_NE(Printed.find(yOpReport(F.OpText, F.Reason)), std::string::npos) << Printed;
  }

  xSysD.ErrorPending = 0;
  // The fallback for a bad index is the first element, S.Bits, so the caller still gets an address
  // inside the string.
  std::string Printed = yCapture([&] { EXPECT_EQ(yAddr_SDL_Bit_String(&S, 3), S.Bits); });
  EXPECT_NE(Printed.find(yOpReport("Modify! in sort Bit_String", "Index out of bounds.")),
            std::string::npos);
  yDrop(S);

  SDL_Octet_String Empty = yBits({}, true);
  xSysD.ErrorPending = 0;
  // An empty string has no element to fall back to. The octet written through the first address
  // must be gone when the second call returns, or one failed change would show up in the next.
  Printed = yCapture([&] {
    SDL_Octet *P = yAddr_SDL_Octet_String(&Empty, 0);
    ASSERT_NE(P, nullptr);
    *P = 0xFF; // lands in scratch storage
    EXPECT_EQ(*yAddr_SDL_Octet_String(&Empty, 0), 0);
  });
  EXPECT_NE(Printed.find(yOpReport("Modify! in sort Octet_String", "Index out of bounds.")),
            std::string::npos);
  EXPECT_EQ(Empty.Length, 0);
  EXPECT_EQ(Empty.Bits, nullptr);
}

TEST_F(BitString, AssignmentOwnership) {
  SDL_Bit_String Var = yBits({1, 1}, true);
  SDL_Bit_String Temp = yBits({0, 1, 0}, false);
  // The array changes owner without being copied and IsAssigned becomes 1 in Var only. Temp is a
  // separate struct that still names the array, so it must not be dropped.
  xAss_SDL_Bit_String(&Var, Temp, 0);
  EXPECT_EQ(Var.Bits, Temp.Bits); // taken over
  EXPECT_EQ(Var.IsAssigned, 1);
  EXPECT_EQ(yElements(Var), (Elements{0, 1, 0}));

  SDL_Bit_String Held = yBits({1}, true);
  xAss_SDL_Bit_String(&Var, Held, 0);
  EXPECT_NE(Var.Bits, Held.Bits);
  EXPECT_EQ(yElements(Var), (Elements{1}));

  xAss_SDL_Bit_String(&Var, Var, 0); // a variable assigned to itself keeps its value
  EXPECT_EQ(yElements(Var), (Elements{1}));

  SDL_Bit_String Fresh{};
  SDL_Bit_String Temp2 = yBits({1, 0}, false);
  // The new value is held here, whereas mode 2 on a Charstring leaves the marker at 'T'.
  xAss_SDL_Bit_String(&Fresh, Temp2, 2); // mode 2 copies even a temporary
  EXPECT_NE(Fresh.Bits, Temp2.Bits);
  EXPECT_EQ(Fresh.IsAssigned, 1);
  EXPECT_EQ(yElements(Fresh), (Elements{1, 0}));

  // The old array is released and Var is left without storage, so it is missing from the list of
  // strings to drop below.
  xAss_SDL_Bit_String(&Var, yBits({}, false), 0);
  EXPECT_EQ(Var.Length, 0);
  EXPECT_EQ(Var.Bits, nullptr);
  for (SDL_Bit_String *S : {&Held, &Fresh, &Temp2}) yDrop(*S);
}

TEST_F(BitString, EqualityConcatAndMkString) {
  EXPECT_TRUE(xEq_SDL_Bit_String(yBits({1, 0}, false), yBits({1, 0}, false)));
  EXPECT_FALSE(xEq_SDL_Bit_String(yBits({1, 0}, false), yBits({1, 0, 0}, false)));
  EXPECT_FALSE(xEq_SDL_Bit_String(yBits({1, 0}, false), yBits({1, 1}, false)));
  EXPECT_TRUE(xEq_SDL_Bit_String(yBits({}, false), yBits({}, true)));
  SDL_Bit_String T = yBits({1}, false);
  // Both arguments name one array, which the comparison must release once, not once per operand.
  EXPECT_TRUE(xEq_SDL_Bit_String(T, T));

  SDL_Bit_String Held = yBits({1, 1}, true);
  SDL_Bit_String R = xConcat_SDL_Bit_String(Held, xMkString_SDL_Bit_String(0));
  EXPECT_EQ(R.IsAssigned, 0);
  EXPECT_EQ(yElements(R), (Elements{1, 1, 0}));
  // The temporary R is consumed by the call that supplies its new value. Just the final R is left
  // to release.
  R = xConcat_SDL_Bit_String(yBits({}, false), R);
  EXPECT_EQ(yElements(R), (Elements{1, 1, 0}));
  yDrop(R);
  // MkString keeps the whole octet and does not reduce it to 0 or 1, which is why the Bit_String
  // function can also build elements of an Octet_String.
  SDL_Octet_String O = xMkString_SDL_Bit_String(200);
  EXPECT_EQ(yElements(O), (Elements{200}));
  yDrop(O);
  yDrop(Held);
}

// s := s // MkString(o) grows s in place; values that share its storage
// keep what they read, and a change through one of them changes no other.
TEST_F(BitString, AppendedStringsGrowInPlaceAndStayIndependent) {
  SDL_Octet_String S{0, 1, nullptr};
  for (int I = 0; I < 100; ++I)
    xAss_SDL_Bit_String(&S, xConcat_SDL_Bit_String(S, xMkString_SDL_Bit_String(I)), 0);
  ASSERT_EQ(S.Length, 100);
  for (int I = 0; I < 100; ++I) EXPECT_EQ(S.Bits[I], I);
  const unsigned char *Storage = S.Bits;
  // The address can stay the same only if the storage has room behind element 99. A change to the
  // way storage grows that leaves exactly 100 elements full would make this check fail.
  xAss_SDL_Bit_String(&S, xConcat_SDL_Bit_String(S, xMkString_SDL_Bit_String(100)), 0);
  EXPECT_EQ(S.Bits, Storage) << "appended behind its used part";

  // T := S // 7 reads S's storage further; S appended to again must not
  // overwrite T's element, and S extends T's storage no more.
  SDL_Octet_String T{0, 1, nullptr};
  xAss_SDL_Bit_String(&T, xConcat_SDL_Bit_String(S, xMkString_SDL_Bit_String(7)), 0);
  xAss_SDL_Bit_String(&S, xConcat_SDL_Bit_String(S, xMkString_SDL_Bit_String(9)), 0);
  // S had 101 elements when both strings were extended, so each now has 102 and they differ in
  // element 101. If the second append had written into the shared place, T would read 9 there.
  ASSERT_EQ(T.Length, 102);
  ASSERT_EQ(S.Length, 102);
  EXPECT_EQ(T.Bits[101], 7);
  EXPECT_EQ(S.Bits[101], 9);

  // A change in place of a value that shares storage copies it first.
  SDL_Octet_String U{0, 1, nullptr};
  // U takes over the elements of T, so a write through either one shows whether the other is
  // protected. Elements 0 and 1 still have their first values 0 and 1, which is what the string
  // not written to must keep.
  xAss_SDL_Bit_String(&U, xConcat_SDL_Bit_String(T, xMkString_SDL_Bit_String(1)), 0);
  *yAddr_SDL_Octet_String(&T, 0) = 200;
  EXPECT_EQ(T.Bits[0], 200);
  EXPECT_EQ(U.Bits[0], 0);
  *yAddr_SDL_Octet_String(&U, 1) = 201;
  EXPECT_EQ(T.Bits[1], 1);

  // A one-element string assigned to a variable and changed there.
  SDL_Octet_String V{0, 1, nullptr};
  xAss_SDL_Bit_String(&V, xMkString_SDL_Bit_String(5), 0);
  *yAddr_SDL_Octet_String(&V, 0) = 6;
  // V began as the same one-element string and was changed to 6. A later MkString(5) must still
  // read 5, so a change in place may not reach the storage that other calls hand out.
  SDL_Octet_String W = xMkString_SDL_Bit_String(5);
  EXPECT_EQ(W.Bits[0], 5);
  *yAddr_SDL_Octet_String(&W, 0) = 8; // a temporary changed in place
  EXPECT_EQ(xMkString_SDL_Bit_String(5).Bits[0], 5);
  EXPECT_EQ(yElements(V), (Elements{6}));
  for (SDL_Octet_String *X : {&S, &T, &U, &V, &W}) yDrop(*X);
}

TEST_F(BitString, SubStringChecksInTableOrder) {
  const struct {
    // Start counts from 0 here, so the condition is Start + Length <= length: with four elements,
    // 2 and 2 reach 4 and fit, while 3 and 2 reach 5 and are reported. As with Charstring, an
    // empty string is reported before a bad Start, and a bad Start before a bad Length.
    Elements S;
    SDL_Integer Start, Length;
    Elements Result;
    const char *Reason;
  } Cases[] = {
      {{1, 0, 1, 1}, 0, 2, {1, 0}, nullptr},
      {{1, 0, 1, 1}, 2, 2, {1, 1}, nullptr},
      {{1, 0, 1, 1}, 3, 2, {}, "Start + Substring length is greater than string length."},
      {{1, 0, 1, 1}, -1, 2, {}, "Start is less than zero."},
      {{1, 0, 1, 1}, -1, 0, {}, "Start is less than zero."},
      {{1, 0, 1, 1}, 1, 0, {}, "SubLength is less than or equal to zero."},
      {{1, 0, 1, 1}, kMax, kMax, {}, "Start + Substring length is greater than string length."},
      {{}, 0, 1, {}, "Bit_String length is zero."},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(testing::Message() << C.S.size() << " " << C.Start << " " << C.Length);
    xSysD.ErrorPending = 0;
    SDL_Bit_String R{};
    const std::string Printed =
        yCapture([&] { R = xSubString_SDL_Bit_String(yBits(C.S, false), C.Start, C.Length); });
    EXPECT_EQ(R.IsAssigned, 0);
    EXPECT_EQ(yElements(R), C.Result);
    if (C.Reason == nullptr)
      EXPECT_EQ(Printed, "");
    else
      EXPECT_NE(Printed.find(yOpReport("SubString in sort Bit_String", C.Reason)),
                std::string::npos);
    yDrop(R);
  }
}

// Conversions from a text: the elements and, for a bad character, the report.
struct TextConversionCase {
  const char *Name;
  // The Bit_String and Octet_String conversions fit one pointer type, so a single table can drive
  // both.
  SDL_Bit_String (*Call)(SDL_Charstring);
  const char *Text;
  Elements Result;
  const char *OpText; // null: no report
  const char *Reason;
};

TEST_F(BitString, ConversionsFromText) {
  const char *BadBit = "Illegal character in Charstring (not 0 or 1).";
  const char *BadHex = "Illegal character in Charstring (not digit or a-f).";
  // Bad characters do not stop a conversion, but their value depends on the function: "1x0" gives
  // the bits 1, 1, 0, while the octet version reads "1x1" as 101. A bad hex digit counts as 0, so
  // "1g" gives 0x10. Octets are filled from the left and the last is padded with zeros:
  // "101000001" splits into 10100000 and 1, which gives 160 and 128, and "abc" gives 0xAB and
  // 0xC0, or 171 and 192.
  const TextConversionCase Cases[] = {
      {"BitStr", xBitStr_SDL_Bit_String, "101", {1, 0, 1}, nullptr, nullptr},
      {"BitStr", xBitStr_SDL_Bit_String, "1x0", {1, 1, 0}, "BitStr in sort Bit_String", BadBit},
      {"BitStr", xBitStr_SDL_Bit_String, "", {}, nullptr, nullptr},
      {"HexStr", xHexStr_SDL_Bit_String, "a2", {1, 0, 1, 0, 0, 0, 1, 0}, nullptr, nullptr},
      {"HexStr", xHexStr_SDL_Bit_String, "F", {1, 1, 1, 1}, nullptr, nullptr},
      {"HexStr",
       xHexStr_SDL_Bit_String,
       ":1",
       {0, 0, 0, 0, 0, 0, 0, 1},
       "HexStr in sort Bit_String",
       BadHex},
      {"octet BitStr", xBitStr_SDL_Octet_String, "1", {128}, nullptr, nullptr},
      {"octet BitStr", xBitStr_SDL_Octet_String, "101000001", {160, 128}, nullptr, nullptr},
      {"octet BitStr",
       xBitStr_SDL_Octet_String,
       "1x1",
       {160},
       "BitStr in sort Octet_String",
       "An Octet_String should consist of 0 and 1."},
      {"octet HexStr", xHexStr_SDL_Octet_String, "abc", {171, 192}, nullptr, nullptr},
      {"octet HexStr", xHexStr_SDL_Octet_String, "0AfF", {10, 255}, nullptr, nullptr},
      {"octet HexStr",
       xHexStr_SDL_Octet_String,
       "g1",
       {0x01},
       "HexStr in sort Octet_String",
       BadHex},
      {"octet HexStr",
       xHexStr_SDL_Octet_String,
       "1g",
       {0x10},
       "HexStr in sort Octet_String",
       BadHex},
  };
  for (const TextConversionCase &C : Cases) {
    // The conversion releases a temporary text itself and leaves a held one alone, so the test
    // drops the text just in the 'V' run.
    for (char Marker : {'T', 'V'}) {
      SCOPED_TRACE(testing::Message() << C.Name << " " << C.Text << " " << Marker);
      xSysD.ErrorPending = 0;
      SDL_Charstring Text = yCs(C.Text, Marker);
      SDL_Bit_String R{};
      const std::string Printed = yCapture([&] { R = C.Call(Text); });
      EXPECT_EQ(R.IsAssigned, 0);
      EXPECT_EQ(yElements(R), C.Result);
      if (C.OpText == nullptr)
        EXPECT_EQ(Printed, "");
      else
        EXPECT_NE(Printed.find(yOpReport(C.OpText, C.Reason)), std::string::npos) << Printed;
      yDrop(R);
      if (Marker == 'V') yDrop(Text);
    }
  }
  SDL_Bit_String R = xHexStr_SDL_Bit_String(nullptr);
  EXPECT_EQ(R.Length, 0);
}

TEST_F(BitString, OctetStringToBitsAndBack) {
  SDL_Bit_String R = xBit_String_SDL_Octet_String(yBits({1}, false));
  EXPECT_EQ(yElements(R), (Elements{0, 0, 0, 0, 0, 0, 0, 1}));
  // R is a temporary and is consumed here, which leaves O as the one value to release. The most
  // significant bit comes first both ways, so 00000001 turns back into 1.
  SDL_Octet_String O = xOctet_String_SDL_Octet_String(R);
  EXPECT_EQ(yElements(O), (Elements{1}));
  yDrop(O);
  // Three bits do not fill an octet and are padded on the right: 101 becomes 10100000, which is
  // 160.
  O = xOctet_String_SDL_Octet_String(yBits({1, 0, 1}, false));
  EXPECT_EQ(yElements(O), (Elements{160}));
  yDrop(O);
  R = xBit_String_SDL_Octet_String(yBits({}, false));
  EXPECT_EQ(R.Length, 0);
  EXPECT_EQ(R.Bits, nullptr);
}

// ---------------------------------------------------------------------------
// Octet.

class Octet : public PredefinedTest {};

TEST_F(Octet, ArithmeticAndBits) {
  // 200 is 28 * 7 + 4, which gives the quotient here and the value 4 for both Mod and Rem.
  EXPECT_EQ(xDiv_SDL_Octet(200, 7), 28);
  EXPECT_EQ(xMod_SDL_Octet(200, 7), 4);
  EXPECT_EQ(xRem_SDL_Octet(200, 7), 4);
  EXPECT_EQ(xDiv_SDL_Octet(255, 255), 1);
  // Index 0 is the least significant bit of an Octet, so 1 has its bit at index 0 and 0x80 at
  // index 7. This is the reverse of an octet spread over a Bit_String, where the most significant
  // bit is element 0.
  EXPECT_EQ(xExtr_SDL_Octet(1, 0), 1);
  EXPECT_EQ(xExtr_SDL_Octet(1, 7), 0);
  EXPECT_EQ(xExtr_SDL_Octet(0x80, 7), 1);
  for (SDL_Integer Index : {8, -1, kMax}) {
    xSysD.ErrorPending = 0;
    std::string Printed = yCapture([&] { EXPECT_EQ(xExtr_SDL_Octet(0xFF, Index), 0); });
    EXPECT_NE(Printed.find(yOpReport("Extract! in sort Octet", "Index out of bounds.")),
              std::string::npos);
    SDL_Octet O = 5;
    xSysD.ErrorPending = 0;
    // The result is the address of the whole octet for a good index as well as a bad one, since a
    // single bit has no address. Only the report tells the two apart.
    Printed = yCapture([&] { EXPECT_EQ(yAddr_SDL_Octet(&O, Index), &O); });
    EXPECT_NE(Printed.find(yOpReport("Modify! in sort Octet", "Index out of bounds.")),
              std::string::npos);
  }
  SDL_Octet O = 5;
  EXPECT_EQ(yCapture([&] { EXPECT_EQ(yAddr_SDL_Octet(&O, 7), &O); }), "");
}

TEST_F(Octet, ConversionsFromText) {
  // A short bit text is padded on the right, so "1" gives 128 and "11" gives 192, while a hex text
  // must have exactly two digits. Any reported text gives 0 as a whole, unlike the Octet_String
  // conversions, which keep the good characters. The empty bit text gives 0 without a report.
  const struct {
    SDL_Octet (*Call)(SDL_Charstring);
    const char *Text;
    SDL_Octet Result;
    const char *OpText;
    const char *Reason;
  } Cases[] = {
      {xBitStr_SDL_Octet, "1", 128, nullptr, nullptr},
      {xBitStr_SDL_Octet, "11", 192, nullptr, nullptr},
      {xBitStr_SDL_Octet, "00000001", 1, nullptr, nullptr},
      {xBitStr_SDL_Octet, "", 0, nullptr, nullptr},
      {xBitStr_SDL_Octet, "111111111", 0, "BitStr in sort Octet",
       "An Octet should consist of not more than 8 characters 0 or 1."},
      {xBitStr_SDL_Octet, "1x1", 0, "BitStr in sort Octet",
       "An Octet should consist only of characters 0 or 1."},
      {xHexStr_SDL_Octet, "0A", 10, nullptr, nullptr},
      {xHexStr_SDL_Octet, "fF", 255, nullptr, nullptr},
      {xHexStr_SDL_Octet, "a", 0, "HexStr in sort Octet",
       "An Octet should consist of 2 HEX values."},
      {xHexStr_SDL_Octet, "abc", 0, "HexStr in sort Octet",
       "An Octet should consist of 2 HEX values."},
      {xHexStr_SDL_Octet, "g0", 0, "HexStr in sort Octet",
       "Illegal character in Charstring (not digit or a-f)."},
      {xHexStr_SDL_Octet, "0g", 0, "HexStr in sort Octet",
       "Illegal character in Charstring (not digit or a-f)."},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Text);
    xSysD.ErrorPending = 0;
    const std::string Printed = yCapture([&] { EXPECT_EQ(C.Call(yCs(C.Text, 'T')), C.Result); });
    if (C.OpText == nullptr)
      EXPECT_EQ(Printed, "");
    else
      EXPECT_NE(Printed.find(yOpReport(C.OpText, C.Reason)), std::string::npos) << Printed;
  }
}

// ---------------------------------------------------------------------------
// Object_Identifier.

class ObjectIdentifier : public PredefinedTest {};

// Builds the string by appending one-element temporaries, which the append takes care of, and sets
// the ownership flag last. With Held the caller must free the result; without it the operator that
// receives the string does.
SDL_Object_Identifier yOid(const std::vector<int> &Values, bool Held) {
  SDL_Object_Identifier S = yEmptystring_SDL_Object_Identifier();
  for (int V : Values) yAppend_SDL_Object_Identifier(&S, yMkString_SDL_Object_Identifier(V));
  S.IsAssigned = Held ? 1 : 0;
  return S;
}

// Reads the list without releasing it and checks that Length and Last agree with the chain from
// First. An operator that relinks nodes but forgets one of these fields is caught wherever a test
// compares values.
std::vector<int> yValues(const SDL_Object_Identifier &S) {
  std::vector<int> R;
  for (const xOIdNodeStruct *P = S.First; P != nullptr; P = P->Suc) R.push_back(P->Data);
  EXPECT_EQ(static_cast<size_t>(S.Length), R.size());
  if (!R.empty()) {
    EXPECT_EQ(S.Last->Data, R.back());
  }
  return R;
}

TEST_F(ObjectIdentifier, SubStringChecksInTableOrder) {
  // Object_Identifier positions start at 1, so the last element taken is Start + Length - 1: of
  // three elements, 2 and 2 end at 3 and fit, while 3 and 2 end at 4 and are reported. The empty
  // string is again reported before the bad Start and Length in its row.
  const struct {
    std::vector<int> S;
    SDL_Integer Start, Length;
    std::vector<int> Result;
    const char *Reason;
  } Cases[] = {
      {{1, 2, 3}, 2, 2, {2, 3}, nullptr},
      {{1, 2, 3}, 1, 1, {1}, nullptr},
      {{1, 2, 3}, 0, 2, {}, "Start is less than or equal to zero"},
      {{1, 2, 3}, 2, 0, {}, "SubLength is less than or equal to zero"},
      {{1, 2, 3}, 3, 2, {}, "Start+Substring-1 length is greater than string length"},
      {{1, 2, 3}, kMax, kMax, {}, "Start+Substring-1 length is greater than string length"},
      {{}, 0, 0, {}, "Length is zero"},
  };
  for (const auto &C : Cases) {
    for (bool Held : {false, true}) {
      SCOPED_TRACE(testing::Message() << C.Start << " " << C.Length << (Held ? " held" : ""));
      xSysD.ErrorPending = 0;
      SDL_Object_Identifier S = yOid(C.S, Held);
      SDL_Object_Identifier R{};
      const std::string Printed =
          yCapture([&] { R = ySubString_SDL_Object_Identifier(S, C.Start, C.Length); });
      EXPECT_EQ(R.IsAssigned, 0);
      EXPECT_EQ(yValues(R), C.Result);
      if (C.Reason == nullptr)
        EXPECT_EQ(Printed, "");
      else
        EXPECT_NE(Printed.find(yOpReport("SubString in string sort", C.Reason)), std::string::npos);
      yFree_SDL_Object_Identifier(&R);
      // A held source must come through with all its nodes, which shows that the result was built
      // from copies. A temporary source has been consumed by the call and is not touched again.
      if (Held) {
        EXPECT_EQ(yValues(S), C.S);
        yFree_SDL_Object_Identifier(&S);
      }
    }
  }
}

TEST_F(ObjectIdentifier, ExtractAndModifyReportOncePerCall) {
  // A bad index does not fail the access but is replaced by 1, so extracting index 4 from {4, 5,
  // 6} reports and yields 4. An empty string has no element 1 and yields the default value 0.
  const struct {
    std::vector<int> S;
    SDL_Integer Index;
    int Value;
    const char *Reason;
  } Cases[] = {
      {{4, 5, 6}, 2, 5, nullptr},
      {{4, 5, 6}, 3, 6, nullptr},
      {{4, 5, 6}, 4, 4, "Index > string length. Index set to 1"},
      {{4, 5, 6}, kMax, 4, "Index > string length. Index set to 1"},
      {{4, 5, 6}, 0, 4, "Index <= 0. Index set to 1"},
      {{4, 5, 6}, kMin, 4, "Index <= 0. Index set to 1"},
      {{}, 1, 0, "String is empty. Returns default value"},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Index);
    xSysD.ErrorPending = 0;
    std::string Printed = yCapture(
        [&] { EXPECT_EQ(yExtr_SDL_Object_Identifier(yOid(C.S, false), C.Index), C.Value); });
    if (C.Reason == nullptr)
      EXPECT_EQ(Printed, "");
    else
      EXPECT_NE(Printed.find(yOpReport("Extract in string sort", C.Reason)), std::string::npos);

    SDL_Object_Identifier Var = yOid(C.S, true);
    xSysD.ErrorPending = 0;
    Printed = yCapture([&] {
      // For a bad index the address is that of element 1, so the 99 written through it lands in
      // the first node. The check below therefore looks at place 0 for reported cases and at Index
      // - 1 for the others.
      SDL_Natural *P = yAddr_SDL_Object_Identifier(&Var, C.Index);
      EXPECT_EQ(*P, C.Value);
      *P = 99;
    });
    if (C.Reason == nullptr)
      EXPECT_EQ(Printed, "");
    else
      EXPECT_NE(Printed.find(yOpReport("Modify of component of string sort", C.Reason)),
                std::string::npos);
    if (C.S.empty()) {
      EXPECT_EQ(Var.First, nullptr); // the scratch element belongs to no string
      // The 99 went into the scratch element. A second call must return it cleared to 0, or the
      // value would leak into the next access to an empty string.
      xSysD.ErrorPending = 0;
      yCapture([&] { EXPECT_EQ(*yAddr_SDL_Object_Identifier(&Var, 1), 0); });
    } else {
      EXPECT_EQ(yValues(Var)[C.Reason == nullptr ? C.Index - 1 : 0], 99);
    }
    yFree_SDL_Object_Identifier(&Var);
  }
}

TEST_F(ObjectIdentifier, FirstLastLengthEquality) {
  EXPECT_EQ(yFirst_SDL_Object_Identifier(yOid({7, 8, 9}, false)), 7);
  EXPECT_EQ(yLast_SDL_Object_Identifier(yOid({7, 8, 9}, false)), 9);
  EXPECT_EQ(yLength_SDL_Object_Identifier(yOid({7, 8, 9}, false)), 3);
  EXPECT_TRUE(yEq_SDL_Object_Identifier(yOid({1, 2}, false), yOid({1, 2}, false)));
  EXPECT_FALSE(yEq_SDL_Object_Identifier(yOid({1, 2}, false), yOid({1, 3}, false)));
  EXPECT_FALSE(yEq_SDL_Object_Identifier(yOid({1, 2}, false), yOid({1, 2, 3}, false)));
  // Two empty strings are equal whatever their ownership flags say.
  EXPECT_TRUE(yEq_SDL_Object_Identifier(yOid({}, false), yOid({}, true)));
  SDL_Object_Identifier T = yOid({5}, false);
  EXPECT_TRUE(yEq_SDL_Object_Identifier(T, T));
  for (auto Call : {yFirst_SDL_Object_Identifier, yLast_SDL_Object_Identifier}) {
    xSysD.ErrorPending = 0;
    const std::string Printed = yCapture([&] { EXPECT_EQ(Call(yOid({}, false)), 0); });
    EXPECT_NE(Printed.find("String sort\n  Length is zero\n"), std::string::npos) << Printed;
  }
}

TEST_F(ObjectIdentifier, AssignmentConcatAndAppend) {
  SDL_Object_Identifier Var;
  yDef_SDL_Object_Identifier(&Var);
  EXPECT_EQ(Var.IsAssigned, 1);
  // Temp's nodes move into Var without a copy and are released when Var gets its next value, so
  // Temp is never freed here.
  SDL_Object_Identifier Temp = yOid({1, 2}, false);
  yAss_SDL_Object_Identifier(&Var, Temp, 0);
  EXPECT_EQ(Var.First, Temp.First); // taken over
  EXPECT_EQ(Var.IsAssigned, 1);
  SDL_Object_Identifier Held = yOid({3}, true);
  yAss_SDL_Object_Identifier(&Var, Held, 0);
  EXPECT_NE(Var.First, Held.First);
  EXPECT_EQ(yValues(Var), (std::vector<int>{3}));
  yAss_SDL_Object_Identifier(&Var, Var, 0);
  EXPECT_EQ(yValues(Var), (std::vector<int>{3}));

  // Appending the nodes themselves would link the list into a ring, so the elements have to be
  // copied first. {3} becomes {3, 3} and Var stays held.
  yAppend_SDL_Object_Identifier(&Var, Var); // a held string appended to itself is copied
  EXPECT_EQ(yValues(Var), (std::vector<int>{3, 3}));
  EXPECT_EQ(Var.IsAssigned, 1);

  SDL_Object_Identifier R = yConcat_SDL_Object_Identifier(Var, Held);
  EXPECT_EQ(R.IsAssigned, 0);
  EXPECT_EQ(yValues(R), (std::vector<int>{3, 3, 3}));
  // R2 now owns the nodes that R names. R can be overwritten below without a release, but freeing
  // both would put the same nodes on the free list twice.
  SDL_Object_Identifier R2 = yConcat_SDL_Object_Identifier(R, yEmptystring_SDL_Object_Identifier());
  EXPECT_EQ(R2.First, R.First); // a temporary with an empty one is returned as it is
  R = yConcat_SDL_Object_Identifier(yEmptystring_SDL_Object_Identifier(), Held);
  EXPECT_NE(R.First, Held.First);
  EXPECT_EQ(yValues(R), (std::vector<int>{3}));
  // Both operands are temporaries and are used up, so the one element of R and the three of R2 end
  // up in the new R. That is why R2 is missing from the final release.
  R = yConcat_SDL_Object_Identifier(R, R2);
  EXPECT_EQ(yValues(R), (std::vector<int>{3, 3, 3, 3}));
  SDL_Object_Identifier E = yConcat_SDL_Object_Identifier(yEmptystring_SDL_Object_Identifier(),
                                                          yEmptystring_SDL_Object_Identifier());
  EXPECT_EQ(E.First, nullptr);
  EXPECT_EQ(E.IsAssigned, 0);
  for (SDL_Object_Identifier *S : {&Var, &Held, &R}) yFree_SDL_Object_Identifier(S);
}

TEST_F(ObjectIdentifier, ReleasedNodesAreRecycled) {
  SDL_Object_Identifier S = yOid({1, 2}, true);
  // The address is kept because the release clears S.First, and it is needed to recognise the node
  // on the free list.
  xOIdNodeStruct *First = S.First;
  yFree_SDL_Object_Identifier(&S);
  // Released nodes go to a free list whose head is yAvail_SDL_Object_Identifier. The first node of
  // the string becomes the head, so it is the next one handed out.
  EXPECT_EQ(yAvail_SDL_Object_Identifier, First);
  EXPECT_EQ(S.First, nullptr);
  yFree_SDL_Object_Identifier(&S); // a second release finds nothing
  EXPECT_EQ(yAvail_SDL_Object_Identifier, First);
  // The node held 1 and was linked to the next one. It must come back with Data and Suc cleared,
  // or old contents would appear in the string that uses it next.
  xOIdNodeStruct *N = yGetAvail_SDL_Object_Identifier();
  EXPECT_EQ(N, First);
  EXPECT_EQ(N->Suc, nullptr);
  EXPECT_EQ(N->Data, 0);
  // Wraps the single node in a held string of length 1, with First and Last both pointing at it,
  // so that the normal release returns it to the free list.
  SDL_Object_Identifier Back{N, N, 1, 1};
  yFree_SDL_Object_Identifier(&Back);
}

} // namespace
