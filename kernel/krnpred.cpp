// Descriptors and registration of the predefined sorts; scalar operators.
#include "kernel/krnpred.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "kernel/krnos.h"
#include "kernel/krnstr.h"
#include "kernel/krntext.h"
#include "kernel/settings.h"

namespace {

// Defines the descriptors of the predefined sorts, enters them in the symbol table and supplies
// the checked operators that go with them. Each descriptor is a constant-initialised record tying
// a name, size and kind to its release, read, write and test functions; yInit_Predefined inserts
// those on the list the kernel configuration selects. The arithmetic operators report a bad
// operand through xSDLOpError and then return zero, while the Duration operators fall back to the
// zero duration silently. The syntype checks share one pattern: test the value, report a failure
// through the given reporter, and return the value unchanged.
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();
// Fix and the Duration products overflow at and above the largest Integer.
constexpr double kUpperLimit = static_cast<double>(kMaxInt);
// The smallest double whose truncation still fits an int32 lies just above
// this one.
constexpr double kLowerLimit = static_cast<double>(kMinInt) - 1.0;

// The descriptors' free slot takes the address of the value; the kernel's
// release routines take the same address typed as void **.
void yFreeCharstringValue(void *Value) { xFree_SDL_Charstring(static_cast<void **>(Value)); }
// Value is the address of the whole string record, not of its Bits pointer; the release routine
// casts it back to the record, since it needs the Length as well.
void yFreeBitStringValue(void *Value) { xFree_SDL_Bit_String(static_cast<void **>(Value)); }

constexpr xIdStruct *kPackage = &yPacR_Predefined.Id;

// Being constexpr, this lets every descriptor below be a constinit object. Father has two uses:
// for a syntype it is the root sort, for an xString sort the sort of the elements, and only the
// syntype gets it as Index too.
constexpr xSortIdStruct ySort(const char *Name, size_t Size, xSortKind Kind, xSortIdNode Father,
                              xFreeFunc Free, xReadFunc Read, xWriteFunc Write, xTestFunc Test) {
  // For a syntype both the root sort (CompOrFatherSort) and the direct
  // parent (IndexSort) are Father: every predefined syntype derives
  // directly from its root. Object_Identifier names its element sort.
  xSortIdNode Index = Kind == xSyntype ? Father : nullptr;
  return xSortIdStruct{{xSortEC, nullptr, nullptr, kPackage, Name},
                       Free,
                       Read,
                       Write,
                       Test,
                       Size,
                       Kind,
                       Father,
                       Index,
                       0,
                       0};
}

} // namespace

// constinit and not constexpr: the records are complete before any dynamic initialiser runs, yet
// stay writable, which the insertion needs to link them.
constinit xPackageIdStruct yPacR_Predefined = {
    {xPackageEC, nullptr, nullptr, &xSymbolTableIdRec.Id, "Predefined"}, nullptr};

// Has neither a read nor a write function, unlike the other sorts here; its two values are the
// literal nodes below, which name this sort as their father instead of the package.
constinit xSortIdStruct xSrtR_SDL_Boolean =
    ySort("boolean", sizeof(SDL_Boolean), xPredef, nullptr, nullptr, nullptr, nullptr, nullptr);
constinit xLiteralIdStruct yFalseR = {
    {xLiteralEC, nullptr, nullptr, &xSrtR_SDL_Boolean.Id, "false"}};
constinit xLiteralIdStruct yTrueR = {{xLiteralEC, nullptr, nullptr, &xSrtR_SDL_Boolean.Id, "true"}};

constinit xSortIdStruct xSrtR_SDL_Bit =
    ySort("bit", sizeof(SDL_Bit), xPredef, nullptr, nullptr, xRead_SDL_Bit, xWri_SDL_Bit, nullptr);
constinit xSortIdStruct xSrtR_SDL_Bit_String =
    ySort("bit_string", sizeof(SDL_Bit_String), xPredef, nullptr, yFreeBitStringValue,
          xRead_SDL_Bit_String, xWri_SDL_Bit_String, nullptr);
constinit xSortIdStruct xSrtR_SDL_Octet = ySort("octet", sizeof(SDL_Octet), xPredef, nullptr,
                                                nullptr, xRead_SDL_Octet, xWri_SDL_Octet, nullptr);
// Uses the same release function as bit_string, so both records must keep the layout that
// xFree_SDL_Bit_String expects.
constinit xSortIdStruct xSrtR_SDL_Octet_String =
    ySort("octet_string", sizeof(SDL_Octet_String), xPredef, nullptr, yFreeBitStringValue,
          xRead_SDL_Octet_String, xWri_SDL_Octet_String, nullptr);
constinit xSortIdStruct xSrtR_SDL_Character =
    ySort("character", sizeof(SDL_Character), xPredef, nullptr, nullptr, xRead_SDL_Character,
          xWri_SDL_Character, nullptr);
constinit xSortIdStruct xSrtR_SDL_Charstring =
    ySort("charstring", sizeof(SDL_Charstring), xPredef, nullptr, yFreeCharstringValue,
          xRead_SDL_Charstring, xWri_SDL_Charstring, nullptr);
// A syntype without a test function: it sets no limit of its own on the characters of a
// Charstring.
constinit xSortIdStruct xSrtR_SDL_IA5String =
    ySort("IA5String", sizeof(SDL_IA5String), xSyntype, &xSrtR_SDL_Charstring, yFreeCharstringValue,
          xRead_SDL_Charstring, xWri_SDL_Charstring, nullptr);
constinit xSortIdStruct xSrtR_SDL_NumericString =
    ySort("NumericString", sizeof(SDL_NumericString), xSyntype, &xSrtR_SDL_Charstring,
          yFreeCharstringValue, xRead_SDL_Charstring, xWri_SDL_Charstring, xTest_SDL_NumericString);
constinit xSortIdStruct xSrtR_SDL_PrintableString = ySort(
    "PrintableString", sizeof(SDL_PrintableString), xSyntype, &xSrtR_SDL_Charstring,
    yFreeCharstringValue, xRead_SDL_Charstring, xWri_SDL_Charstring, xTest_SDL_PrintableString);
constinit xSortIdStruct xSrtR_SDL_VisibleString = ySort(
    "VisibleString", sizeof(SDL_VisibleString), xSyntype, &xSrtR_SDL_Charstring,
    yFreeCharstringValue, xRead_SDL_Charstring, xWri_SDL_Charstring, xTest_SDL_PrintableString);
constinit xSortIdStruct xSrtR_SDL_Duration =
    ySort("duration", sizeof(SDL_Duration), xPredef, nullptr, nullptr, xRead_SDL_Duration,
          xWri_SDL_Duration, nullptr);
constinit xSortIdStruct xSrtR_SDL_Integer =
    ySort("integer", sizeof(SDL_Integer), xPredef, nullptr, nullptr, xRead_SDL_Integer,
          xWri_SDL_Integer, nullptr);
// Shares the read and write functions of Integer; what sets it apart is the test for values below
// 0.
constinit xSortIdStruct xSrtR_SDL_Natural =
    ySort("natural", sizeof(SDL_Natural), xSyntype, &xSrtR_SDL_Integer, nullptr, xRead_SDL_Integer,
          xWri_SDL_Integer, xTest_SDL_Natural);
constinit xSortIdStruct xSrtR_SDL_Null = ySort("null", sizeof(SDL_Null), xPredef, nullptr, nullptr,
                                               xRead_SDL_Null, xWri_SDL_Null, nullptr);
constinit xSortIdStruct xSrtR_SDL_Object_Identifier = ySort(
    "object_identifier", sizeof(SDL_Object_Identifier), xString, &xSrtR_SDL_Natural,
    yFree_SDL_Object_Identifier, yRead_SDL_Object_Identifier, yWri_SDL_Object_Identifier, nullptr);
constinit xSortIdStruct xSrtR_SDL_PId =
    ySort("pid", sizeof(SDL_PId), xPredef, nullptr, nullptr, xRead_SDL_PId, xWri_SDL_PId, nullptr);
constinit xSortIdStruct xSrtR_SDL_Real = ySort("real", sizeof(SDL_Real), xPredef, nullptr, nullptr,
                                               xRead_SDL_Real, xWri_SDL_Real, nullptr);
constinit xSortIdStruct xSrtR_SDL_Time = ySort("time", sizeof(SDL_Time), xPredef, nullptr, nullptr,
                                               xRead_SDL_Time, xWri_SDL_Time, nullptr);

// The closing null ends the loop in yInit_Predefined. The package stands first, and a literal or
// syntype stands after the sort it refers to; keep that order when adding a node.
const xIdNode xPredefinedAll[] = {&yPacR_Predefined.Id,
                                  &xSrtR_SDL_Boolean.Id,
                                  &yFalseR.Id,
                                  &yTrueR.Id,
                                  &xSrtR_SDL_Bit.Id,
                                  &xSrtR_SDL_Bit_String.Id,
                                  &xSrtR_SDL_Character.Id,
                                  &xSrtR_SDL_Charstring.Id,
                                  &xSrtR_SDL_Duration.Id,
                                  &xSrtR_SDL_IA5String.Id,
                                  &xSrtR_SDL_Integer.Id,
                                  &xSrtR_SDL_Natural.Id,
                                  &xSrtR_SDL_Null.Id,
                                  &xSrtR_SDL_NumericString.Id,
                                  &xSrtR_SDL_Object_Identifier.Id,
                                  &xSrtR_SDL_Octet.Id,
                                  &xSrtR_SDL_Octet_String.Id,
                                  &xSrtR_SDL_PId.Id,
                                  &xSrtR_SDL_PrintableString.Id,
                                  &xSrtR_SDL_Real.Id,
                                  &xSrtR_SDL_Time.Id,
                                  &xSrtR_SDL_VisibleString.Id,
                                  nullptr};

// A smaller choice for the configuration. The descriptors it leaves out still exist and can be
// pointed to, but are not inserted in the symbol table. Natural is listed together with its root
// Integer.
const xIdNode xPredefinedQ2971[] = {&yPacR_Predefined.Id,
                                    &xSrtR_SDL_Boolean.Id,
                                    &yFalseR.Id,
                                    &yTrueR.Id,
                                    &xSrtR_SDL_Character.Id,
                                    &xSrtR_SDL_Charstring.Id,
                                    &xSrtR_SDL_Duration.Id,
                                    &xSrtR_SDL_Integer.Id,
                                    &xSrtR_SDL_Natural.Id,
                                    &xSrtR_SDL_PId.Id,
                                    &xSrtR_SDL_Real.Id,
                                    &xSrtR_SDL_Time.Id,
                                    nullptr};

// Reads the list from xKernelConfig, which must therefore be set before the first call; a list set
// later has no effect, since further calls return at once.
void yInit_Predefined() {
  static bool Done = false;
  if (Done) return; // a second insertion would relink the nodes into cycles
  Done = true;
  for (const xIdNode *Node = xKernelConfig.PredefinedSorts; *Node != nullptr; ++Node)
    xInsertIdNode(*Node);
}

// ---------------------------------------------------------------------------
// Integer and Real.

SDL_Integer xDiv_SDL_Integer(SDL_Integer A, SDL_Integer B) {
  if (B == 0) {
    xSDLOpError("Division in sort Integer", "Integer division with 0");
    return 0;
  }
  // The one quotient that does not fit an Integer; the host would trap.
  if (A == kMinInt && B == -1) {
    xSDLOpError("Division in sort Integer", "Integer overflow.");
    return 0;
  }
  // Rounds towards zero: -7 / 2 gives -3.
  return A / B;
}

SDL_Integer xRem_SDL_Integer(SDL_Integer A, SDL_Integer B) {
  if (B == 0) {
    xSDLOpError("Rem in sort Integer", "Second operand is 0");
    return 0;
  }
  if (B == -1) return 0; // also for the smallest Integer, where the host would trap
  // The result takes the sign of A: -7 rem 3 is -1, where xMod_SDL_Integer gives 2.
  return A % B;
}

SDL_Integer xMod_SDL_Integer(SDL_Integer A, SDL_Integer B) {
  if (B == 0) {
    xSDLOpError("Mod in sort Integer", "Second operand is 0");
    return 0;
  }
  // |B| of the smallest Integer does not fit an int32; the result always does.
  const int64_t M = B < 0 ? -static_cast<int64_t>(B) : B;
  // A is widened with M, so the smallest Integer is no special case. R has the sign of A, and
  // adding M once brings a negative one into 0 to M - 1: for A = -7 and B = 3 or -3, R is -1 and
  // the result 2.
  const int64_t R = A % M;
  return static_cast<SDL_Integer>(R < 0 ? R + M : R);
}

SDL_Integer xFix_SDL_Integer(SDL_Real X) {
  // Written so that a NaN fails the test as well.
  if (!(X < kUpperLimit && X > kLowerLimit)) {
    xSDLOpError("Fix in sort Integer", "Integer overflow.");
    return 0;
  }
  // The range test has to come first, as converting a double that does not fit is undefined in
  // C++. The fraction is cut off: 2.9 gives 2 and -2.9 gives -2, and -2147483648.5 still passes
  // and gives the smallest Integer.
  return static_cast<SDL_Integer>(X);
}

SDL_Real xDiv_SDL_Real(SDL_Real X, SDL_Real Y) {
  // Holds for -0.0 too. Other operands follow floating-point rules, so a quotient that is too
  // large becomes infinite without a report.
  if (Y == 0.0) {
    xSDLOpError("Division in sort Real", "Real division with 0");
    return 0.0;
  }
  return X / Y;
}

// ---------------------------------------------------------------------------
// Duration times or divided by a Real.

static SDL_Duration yDurationFromDouble(double Y) {
  // Out of range (or not a number): the zero duration, without a report.
  if (!(Y < kUpperLimit && Y > kLowerLimit)) return SDL_Duration{0, 0};
  // Both parts are cut towards zero and so never have opposite signs: 2.75 becomes 2 s and
  // 750000000 ns, -1.25 becomes -1 s and -250000000 ns.
  const auto S = static_cast<int32_t>(Y);
  const auto Ns = static_cast<int32_t>((Y - S) * 1e9);
  return SDL_Duration{S, Ns};
}

static double yDurationToDouble(SDL_Duration D) { return D.s + D.ns * 1e-9; }

// Goes through a double count of seconds: 1 s and 500000000 ns times 3 is 4.5, which becomes 4 s
// and 500000000 ns.
SDL_Duration xMult_SDL_Duration(SDL_Duration D, SDL_Real R) {
  return yDurationFromDouble(yDurationToDouble(D) * R);
}

// There is no test for R = 0: the quotient is then infinite or not a number, and
// yDurationFromDouble turns both into the zero duration.
SDL_Duration xDiv_SDL_Duration(SDL_Duration D, SDL_Real R) {
  return yDurationFromDouble(yDurationToDouble(D) / R);
}

// ---------------------------------------------------------------------------
// Predefined syntypes.

static SDL_Natural yCheckNatural(SDL_Natural Value, void (*Report)(xSortIdNode, const char *)) {
  if (!xTest_SDL_Natural(&Value)) Report(&xSrtR_SDL_Natural, xWri_SDL_Integer(&Value));
  return Value;
}

int xTest_SDL_Natural(void *Value) { return *static_cast<SDL_Natural *>(Value) >= 0; }
// The two forms differ only in the reporter: this one calls xErrorSubrange, the next xErrorIndex.
// The string syntypes below follow the same pair.
SDL_Natural xTstA_SDL_Natural(SDL_Natural Value) { return yCheckNatural(Value, xErrorSubrange); }
SDL_Natural xTstI_SDL_Natural(SDL_Natural Value) { return yCheckNatural(Value, xErrorIndex); }

// A null string or one of the marker alone is empty and lies in every
// character-string syntype.
static int yAllCharactersIn(const SDL_Charstring S, bool (*Accepts)(unsigned char)) {
  // The test of S[0] also protects the loop, which starts at S + 1 and would otherwise begin
  // behind the terminator of a string without a marker.
  if (S == nullptr || S[0] == '\0') return 1;
  // The marker is skipped, not tested: of a marker followed by "12a", the numeric test sees 1, 2
  // and a, and fails at the a. The cast keeps bytes above 127 from reaching Accepts as negative
  // values.
  for (const char *P = S + 1; *P != '\0'; ++P)
    if (!Accepts(static_cast<unsigned char>(*P))) return 0;
  return 1;
}

static bool yNumericCharacter(unsigned char C) { return C == ' ' || (C >= '0' && C <= '9'); }

static bool yPrintableCharacter(unsigned char C) {
  if ((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9')) return true;
  // strchr also finds the terminator of its string, so '\0' has to be ruled out first.
  return C != '\0' && std::strchr("'()+,-./:=?", C) != nullptr;
}

// Test and the text function take the address of a value, here that of the parameter. Only the
// pointer is passed through: the string is neither copied nor released, and the caller gets the
// same one back, whether it passed or not.
static SDL_Charstring yCheckString(SDL_Charstring Value, xTestFunc Test, xSortIdNode Sort,
                                   void (*Report)(xSortIdNode, const char *)) {
  if (!Test(&Value)) Report(Sort, xWri_SDL_Charstring(&Value));
  return Value;
}

// Value is the address of the string pointer, as the descriptor's test slot requires, so it is
// dereferenced once before the characters are looked at.
int xTest_SDL_NumericString(void *Value) {
  return yAllCharactersIn(*static_cast<SDL_Charstring *>(Value), yNumericCharacter);
}
SDL_NumericString xTstA_SDL_NumericString(SDL_NumericString Value) {
  return yCheckString(Value, xTest_SDL_NumericString, &xSrtR_SDL_NumericString, xErrorSubrange);
}
SDL_NumericString xTstI_SDL_NumericString(SDL_NumericString Value) {
  return yCheckString(Value, xTest_SDL_NumericString, &xSrtR_SDL_NumericString, xErrorIndex);
}

int xTest_SDL_PrintableString(void *Value) {
  return yAllCharactersIn(*static_cast<SDL_Charstring *>(Value), yPrintableCharacter);
}
// The descriptor passed along tells the reporter which sort was violated; it must match the test
// function given beside it.
SDL_PrintableString xTstA_SDL_PrintableString(SDL_PrintableString Value) {
  return yCheckString(Value, xTest_SDL_PrintableString, &xSrtR_SDL_PrintableString, xErrorSubrange);
}
SDL_PrintableString xTstI_SDL_PrintableString(SDL_PrintableString Value) {
  return yCheckString(Value, xTest_SDL_PrintableString, &xSrtR_SDL_PrintableString, xErrorIndex);
}
