// Matching a received value against a constraint, with every matching symbol, string patterns,
// ordered and unordered structures, and the subtype restrictions of types. Every decision is a
// record of the trace file.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "suite-runtime/ic.h"
#include "suite-runtime/vc.h"

namespace {

// Formats two strings into one trace record, so the format needs exactly two %s. The buffer is
// bounded: a record longer than 511 characters is cut short by snprintf and never overruns.
void record(int kind, const char *format, const char *a, const char *b) {
  char text[512];
  std::snprintf(text, sizeof text, format, a, b);
  NFIcLog(kind, text);
}

// Tells two cases apart that callers depend on: a null result means there is no value or its type
// is not textual, which matchText turns into no match, while a textual value without storage gives
// the empty string and is compared like any other text.
const char *textOf(VcValue *value) {
  if (!value) return nullptr;
  int code = VcGetBaseType(value->type);
  bool text = code == 3 || code == 4 || code == 6 || code == 7 || code == 11 ||
              (code >= 18 && code <= 27) || code == 35 || code == 36;
  if (!text) return nullptr;
  return value->value.string ? value->value.string : "";
}

// Compares the two integer words only. The truth values, integers and other word-like types
// dispatched here by VcMatchValue are therefore equal when their numbers are.
int matchSimple(VcValue *reference, VcValue *value) {
  int result = VcGetINTEGER(reference) == VcGetINTEGER(value);
  VcLogMatch(reference, value, result);
  return result;
}

// Upper and lower case letters give the same number, so the octets "4a" and "4A" compare equal
// once octetUnits has converted them. The -1 for any other character is what marks a unit as
// malformed.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A pattern over octets: a pair of hexadecimal digits is one octet, '?' any one octet, '*' any
// run of octets. -2 stands for '?', -3 for '*', -1 for a malformed unit.
std::vector<int> octetUnits(const char *text, bool pattern) {
  std::vector<int> units;
  for (const char *p = text; *p;) {
    // Wildcards are recognised on the pattern side only. In the string side a '?' or '*' goes on
    // to the digit conversion, where it makes a malformed unit.
    if (pattern && (*p == '?' || *p == '*')) {
      units.push_back(*p == '?' ? -2 : -3);
      ++p;
      continue;
    }
    // A digit left alone at the end becomes -1, and the step is then one character instead of two,
    // so the loop does not jump over the terminator. As a pattern, "4A*F" gives 74, -3, -1.
    int hi = hexDigit(p[0]);
    int lo = p[1] ? hexDigit(p[1]) : -1;
    units.push_back(hi < 0 || lo < 0 ? -1 : hi * 16 + lo);
    p += p[1] ? 2 : 1;
  }
  return units;
}

// Wildcard matching over units: '?' one unit, '*' any run; the whole string must be used.
template <class T, class Equal>
bool wildcard(const std::vector<T> &pattern, const std::vector<T> &string, T one, T any,
              Equal equal) {
  // Here star is the position of the latest '*' in the pattern, with SIZE_MAX for none yet, and
  // resume is where in the string the part after it was last tried. Matching "a*bc" against
  // "abbc": 'a' matches, the star takes nothing, 'b' matches but 'c' meets the second 'b'; the
  // star then takes one character, and "bc" matches the rest.
  size_t p = 0, s = 0, star = SIZE_MAX, resume = 0;
  while (s < string.size()) {
    // The '*' test has to come before the comparison, because a star first takes an empty run and
    // so must not use up a unit of the string.
    if (p < pattern.size() && pattern[p] == any) {
      star = p++;
      resume = s;
    } else if (p < pattern.size() && (pattern[p] == one || equal(pattern[p], string[s]))) {
      ++p;
      ++s;
    } else if (star != SIZE_MAX) {
      // On a mismatch the latest star takes one more unit and the pattern restarts just behind it.
      // Earlier stars need no second try, since whatever they could give up or take can be
      // absorbed by the latest one. Without any star the mismatch is final.
      p = star + 1;
      s = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == any) ++p;
  // The string is used up here. Trailing stars have been passed over as empty runs, so any pattern
  // unit still left has nothing to match and the result is false.
  return p == pattern.size();
}

// Compares octet by octet and not by character, so one '?' stands for a whole pair of digits:
// "4A?" matches "4A0F".
int matchOctets(const char *pattern, const char *string) {
  if (!pattern || !string) return 0;
  std::vector<int> p = octetUnits(pattern, true), s = octetUnits(string, false);
  // The test a >= 0 keeps malformed units from matching each other: -1 equals -1 as a number but
  // is no octet. The two wildcard codes are handled by wildcard before this comparison can decide.
  return wildcard(p, s, -2, -3, [](int a, int b) { return a >= 0 && a == b; });
}

// Decides which side is the pattern before comparing. Normally that is the constraint, but a
// received value that itself carries wildcards takes over that role and the constraint becomes the
// plain string. If both carry them, a warning is given and the received value is still used as the
// pattern.
int matchText(VcValue *reference, VcValue *value, bool octets) {
  VcValue *patternSide = reference;
  VcValue *stringSide = value;
  if (VcIsInsideValue(value)) {
    if (VcIsInsideValue(reference))
      VcWarning("VcMatchOtherString", "wildcards in both sides of string match");
    patternSide = value;
    stringSide = reference;
  }
  const char *pattern = textOf(patternSide);
  const char *string = textOf(stringSide);
  // Two sides sharing one text pointer match without being scanned. The null tests come first
  // because two non-textual values would otherwise look identical, both having a null text.
  int result = pattern && string && pattern == string ? 1
               : octets                               ? matchOctets(pattern, string)
                                                      : VcMatchString(pattern, string);
  VcLogMatch(patternSide, stringSide, result);
  return result;
}

// Checks the characters of the received value before comparing, and logs the refusal text when one
// is outside the alphabet. The constraint is not checked. A value that is not textual passes this
// test as an empty string, but is then turned down by matchText, which sees its null text.
int checkedText(VcValue *reference, VcValue *value, int (*alphabet)(const char *),
                const char *refusal, bool octets = false) {
  const char *text = textOf(value);
  if (!alphabet(text ? text : "")) {
    NFIcLog(IcLogNoMatchValue, refusal);
    return 0;
  }
  return matchText(reference, value, octets);
}

// Shared by value lists and complements: true as soon as one element matches. Elements are
// compared through VcMatchValue, so their types, restrictions and matching attributes are not
// consulted at this level. A null list gives 0, which a complement turns into a match for a
// present value.
int listTest(VcValue *reference, VcValue *value) {
  VcList *list = reference->value.list;
  if (!list) {
    NFIcLog(IcLogNoMatchValue, "Matching empty VALUELIST");
    return 0;
  }
  for (unsigned i = 0; i < list->used; ++i)
    if (VcMatchValue(list->begin[i], value)) return 1;
  return 0;
}

// Handles constraints that hold a matching symbol in place of a value. VcMatch comes here before
// its own test for absent values, because omit and any-or-omit must be able to accept an absent
// field.
int matchInsteadOfValue(VcValue *reference, VcValue *value) {
  int result = 0;
  switch (reference->attribute) {
    case VcOmitValue:
      result = VcIsOmitable(value);
      break;
    case VcAnyValue:
      result = !VcIsOmitable(value);
      break;
    case VcAnyOrOmit:
      result = 1;
      break;
    case VcValueList:
      result = listTest(reference, value);
      break;
    case VcComplement:
      result = !VcIsOmitable(value) && !listTest(reference, value);
      break;
    case VcValueRange: {
      VcList *list = reference->value.list;
      if (!list || list->used != 2 || !list->begin[0] || !list->begin[1]) {
        VcWarning("VcMatchValueRange", "trying to match empty valuerange");
        return 0;
      }
      // The bounds may be given in either order and both are included: bounds 9 and 3 become lo 3
      // and hi 9, so 3, 5 and 9 match and 10 does not.
      long a = list->begin[0]->value.integer, b = list->begin[1]->value.integer;
      long lo = a < b ? a : b, hi = a < b ? b : a;
      long v = VcGetINTEGER(value);
      return v >= lo && v <= hi;
    }
    // The remaining attributes accept whatever is present, without looking at its contents.
    default: // 128, 256
      return value && value->attribute != VcOmitValue;
  }
  VcLogMatch(reference, value, result);
  return result;
}

// An if-present constraint is satisfied by an absent field. Only a field that may not be left out
// is compared with the value the constraint carries.
int matchAttribute(VcValue *reference, VcValue *value) {
  if (VcIsOmitable(value)) {
    VcLogMatch(reference, value, 1);
    return 1;
  }
  return VcMatchValue(reference, value);
}

const char *typeName(VcValue *v) { return NFVcTypeToStr(VcGetType(v)); }

// Must succeed before either backtracking routine runs, since those read both lists without
// testing them. The caller passes its own name so that the warning tells which kind of structure
// was at fault. The reference itself must not be null.
bool checkLists(VcValue *reference, VcValue *value, const char *function) {
  if (!value) {
    VcWarning(function, "untyped value constraint");
    return false;
  }
  if (!reference->value.list) {
    VcWarning(function, "<NULL> sequence in reference constraint");
    return false;
  }
  if (!value->value.list) {
    VcWarning(function, "<NULL> sequence in value constraint");
    return false;
  }
  return true;
}

// Walks both lists in order. Each reference element either takes the current received element,
// with the rest matched by recursion, or is skipped if it may be omitted. Received elements are
// never skipped. With an optional INTEGER and then a BOOLEAN as reference and only a BOOLEAN
// received, the INTEGER fails on type, is skipped, and the BOOLEAN takes the element.
int sequenceBacktrack(VcList *r, unsigned ri, VcList *v, unsigned vi) {
  NFIcLog(IcLogMessage, "VcMatchSequence{");
  while (ri < r->used && vi < v->used) {
    // Taking the element comes first, and counts only if everything after it matches as well. When
    // the remainder fails, control falls through to the skip below, which is how an optional
    // element gives back what it took.
    if (VcMatch(r->begin[ri], v->begin[vi]) && sequenceBacktrack(r, ri + 1, v, vi + 1)) {
      NFIcLog(IcLogMessage, "VcMatchSequence}");
      return 1;
    }
    if (VcIsOmitable(r->begin[ri])) {
      char text[256];
      std::snprintf(text, sizeof text, "Ignore Omit: reference: %s", typeName(r->begin[ri]));
      NFIcLog(IcLogMessage, text);
      ++ri;
      continue;
    }
    NFIcLog(IcLogMessage, "VcMatchSequence}");
    return 0;
  }
  // The reference has run out while received elements remain, so something arrived that no
  // constraint element covers.
  if (vi < v->used) {
    NFIcLog(IcLogMessage, "VcMatchSequence}");
    return 0;
  }
  // The received list has run out. What is left of the reference must consist of elements that may
  // be omitted.
  for (; ri < r->used; ++ri)
    if (!VcIsOmitable(r->begin[ri])) return 0;
  return 1;
}

int matchSequence(VcValue *reference, VcValue *value) {
  record(IcLogMatchValue, "Try match: reference: %s, value: %s", typeName(reference),
         typeName(value));
  if (!checkLists(reference, value, "VcMatchSequence")) return 0;
  int result = sequenceBacktrack(reference->value.list, 0, value->value.list, 0);
  record(result ? IcLogMatchValue : IcLogNoMatchValue,
         result ? "Matched: reference: %s, value: %s" : "Not Matched: reference: %s, value: %s",
         typeName(reference), typeName(value));
  return result;
}

// Gives each reference element a received element of its own, in any order, and undoes a choice
// when the rest cannot be satisfied. For a reference of any value and 5 against 5 and 7, the first
// takes 5, the second fails on 7, so the first moves to 7 and the second takes 5. The number of
// trials can grow steeply with many similar elements.
int setBacktrack(VcList *r, unsigned ri, VcList *v, std::vector<char> &taken) {
  if (ri == r->used) {
    // All reference elements are placed or skipped. A received element nobody took is acceptable
    // only if it counts as omitted.
    for (unsigned j = 0; j < v->used; ++j)
      if (!taken[j] && !VcIsOmitable(v->begin[j])) return 0;
    return 1;
  }
  for (unsigned j = 0; j < v->used; ++j) {
    if (taken[j] || !VcMatch(r->begin[ri], v->begin[j])) continue;
    taken[j] = 1;
    if (setBacktrack(r, ri + 1, v, taken)) return 1;
    // The mark has to be cleared again, or later trials would treat the element as used by an
    // assignment that was given up.
    taken[j] = 0;
  }
  // Skipping an optional reference element is tried last, after every free received element has
  // failed for it.
  return VcIsOmitable(r->begin[ri]) ? setBacktrack(r, ri + 1, v, taken) : 0;
}

int matchSet(VcValue *reference, VcValue *value) {
  NFIcLog(IcLogMatchValue, "Attempting to match SET/SET_OF");
  if (!checkLists(reference, value, "VcMatchSet")) return 0;
  // One mark per received element, all free at the start. setBacktrack indexes it by position in
  // the received list, so the sizes must agree.
  std::vector<char> taken(value->value.list->used, 0);
  int result = setBacktrack(reference->value.list, 0, value->value.list, taken);
  NFIcLog(result ? IcLogMatchValue : IcLogNoMatchValue, "Matching SET/SET_OF");
  return result;
}

// Matches the alternatives inside the two CHOICE values. No alternative name is compared here:
// different alternatives are told apart by the type check within VcMatch. A received value that is
// not a CHOICE is compared as it stands, and so is a CHOICE carrying a matching symbol, since the
// symbol sits on the outer value.
int matchChoice(VcValue *reference, VcValue *value) {
  VcValue *chosen = reference->value.choice ? reference->value.choice->value : nullptr;
  VcValue *received = value;
  if (value && VcIsChoice(value->type) && !VcIsInsteadOfValue(value))
    received = value->value.choice ? value->value.choice->value : nullptr;
  int result = VcMatch(chosen, received);
  NFIcLog(result ? IcLogMatchValue : IcLogNoMatchValue, "Matched CHOICE");
  return result;
}

// Measures in the unit that size restrictions use: elements for structures, characters for text,
// and octets for an OCTET STRING, where two digits make one octet, so "4A0F" has length 2. Missing
// contents count as length 0.
int restrictLength(VcValue *value) {
  if (VcIsStructured(value->type))
    return value->value.list ? static_cast<int>(value->value.list->used) : 0;
  const char *text = textOf(value);
  int n = text ? static_cast<int>(std::strlen(text)) : 0;
  return VcIsOCTET_STRING(value->type) ? n / 2 : n;
}

// Tests a single restriction. Ranges include both ends, and a range lacking its bounds does not
// hold, so a damaged type refuses values and leaves a warning.
bool restrictionHolds(VcRestriction *r, VcValue *value) {
  // Contained subtypes keep types in content.include and not values, so for that kind the list
  // stays null and is not used.
  VcList *list = r->type == VcResContained ? nullptr : r->content.value;
  auto bound = [&](unsigned i) { return list->begin[i] ? list->begin[i]->value.integer : 0; };
  switch (r->type) {
    case VcResSizeRange:
      if (!list || list->used < 2) {
        VcWarning("VcRestrictSizeRange", "empty size-range");
        return false;
      }
      return bound(0) <= restrictLength(value) && restrictLength(value) <= bound(1);
    case VcResSize:
      if (!list || list->used < 1) {
        VcWarning("VcRestrictSize", "empty size-range");
        return false;
      }
      return restrictLength(value) == bound(0);
    case VcResValueRange:
      if (!list || list->used < 2) {
        VcWarning("VcRestrictValueRange", "empty value-range");
        return false;
      }
      return bound(0) <= value->value.integer && value->value.integer <= bound(1);
    case VcResSingleValues:
      // One equal element is enough. A null or empty list admits no value.
      for (unsigned i = 0; list && i < list->used; ++i)
        if (VcMatchValue(list->begin[i], value)) return true;
      return false;
    // The allowed characters are those of all listed strings together: "AB" and "C" admit "CAB"
    // but not "CAD". An empty text holds under every alphabet.
    case VcResAlphabet: {
      std::string alphabet;
      for (unsigned i = 0; list && i < list->used; ++i)
        if (const char *t = textOf(list->begin[i])) alphabet += t;
      const char *text = textOf(value);
      for (const char *p = text ? text : ""; *p; ++p)
        if (alphabet.find(*p) == std::string::npos) return false;
      return true;
    }
    case VcResContained:
      // The value need only satisfy one of the included types, but it must satisfy that type
      // completely, with the restrictions of its parents.
      for (VcTypeList *t = r->content.include; t; t = t->next)
        if (VcRestrict(t->type, value)) return true;
      return false;
    default:
      VcWarning("VcRestrict", "unknown restriction");
      return false;
  }
}

// Null and empty texts are accepted, because there is no character to refuse. The predicates built
// on this share that behaviour.
int alphabetOf(const char *text, const char *set) {
  for (const char *p = text ? text : ""; *p; ++p)
    if (!std::strchr(set, *p)) return 0;
  return 1;
}

} // namespace

// The alphabets of these predicates include '*' and '?' because a received value may itself be a
// pattern, which matchText then puts on the pattern side.
int VcIsBit(const char *text) { return alphabetOf(text, "01*?"); }
int VcIsHex(const char *text) { return alphabetOf(text, "0123456789ABCDEFabcdef*?"); }
int VcIsOct(const char *text) { return VcIsHex(text) && std::strlen(text ? text : "") % 2 == 0; }
int VcIsNum(const char *text) { return alphabetOf(text, "0123456789*?"); }
int VcIsTime(const char *text) { return alphabetOf(text, "0123456789.-+Zz*?"); }

// Tells whether a text contains an active wildcard. A null value has none. A value that is not a
// string answers 1, so callers must not read the result as proof that there is text to scan.
int VcIsInsideValue(VcValue *value) {
  if (!value) return 0;
  if (!VcIsString(value->type)) return 1;
  const char *text = value->value.string ? value->value.string : "";
  for (const char *p = text; *p; ++p) {
    // A backslash directly before a wildcard makes it an ordinary character, so both are stepped
    // over: a\?b has no wildcard, a?b has one. Elsewhere a backslash has no special meaning.
    if (*p == '\\' && (p[1] == '?' || p[1] == '*')) {
      ++p;
      continue;
    }
    if (*p == '?' || *p == '*') return 1;
  }
  return 0;
}

// Character by character and sensitive to case: "a?c" matches "abc" but not "ac". Null on either
// side is no match, even when both are null, because that test comes before the pointer
// comparison.
int VcMatchString(const char *pattern, const char *string) {
  if (!pattern || !string) return 0;
  if (pattern == string) return 1;
  std::vector<char> p(pattern, pattern + std::strlen(pattern)),
      s(string, string + std::strlen(string));
  return wildcard(p, s, '?', '*', [](char a, char b) { return a == b; });
}

int VcMatchTypes(VcValue *reference, VcValue *value) {
  if (!reference) {
    VcWarning("VcMatchTypes", "<NULL> reference constraint");
    return 0;
  }
  if (VcGetBaseType(reference->type) == -1) {
    VcWarning("VcMatchTypes", "untyped reference constraint");
    return 0;
  }
  int refCode = VcGetBaseType(reference->type);
  // A missing or untyped value passes here, as there is no type to disagree with. Whether absence
  // is acceptable is decided later in VcMatch.
  if (!value || VcGetBaseType(value->type) == -1) return 1;
  // These reference types are not compared with the outer type of the value: 31 has its
  // alternative checked in matchChoice, and VcMatchValue accepts anything for 32 and 34.
  if (refCode == 31 || refCode == 34 || refCode == 32) return 1;
  auto agree = [](VcType *r, VcType *v) {
    return VcGetClass(r) == VcGetClass(v) && VcGetTag(r) == VcGetTag(v) &&
           VcGetName(r) == VcGetName(v);
  };
  if (agree(reference->type, value->type)) return 1;
  // A value of the root type also fits a reference derived from it. Only the root is tried: types
  // between it and the reference are not, nor are the ancestors of the value's type.
  VcType *base = reference->type;
  while (base->parent) base = base->parent;
  if (agree(base, value->type)) return 1;
  VcLogTypes(reference, value);
  return 0;
}

// Restrictions on one level are alternatives, while every level up the chain of parents must hold.
// With 0..10 on a type and 5..20 on its parent, 7 passes both and 3 fails at the parent. A null
// type or one without restrictions accepts everything.
int VcRestrict(VcType *type, VcValue *value) {
  if (VcIsOmitable(value)) return 1;
  // Trial comparisons against single values would fill the trace with misses, so logging is off
  // during the search and only a final refusal is recorded. There must be no return between this
  // call and VcLogON, or the trace would stay silent.
  VcLogOFF();
  int result = 1;
  for (VcType *level = type; level && result; level = level->parent) {
    if (!level->restriction) continue;
    bool holds = false;
    for (VcRestriction *r = level->restriction; r && !holds; r = r->next)
      holds = restrictionHolds(r, value);
    result = holds ? 1 : 0;
  }
  VcLogON();
  if (!result) VcLogRestriction(type, value, 0);
  return result;
}

// Chooses the comparison by the base type of the reference alone. Apart from the OCTET STRING case
// it does not check the type of the value, so callers are expected to have run VcMatchTypes first,
// as VcMatch and VcEQ do.
int VcMatchValue(VcValue *reference, VcValue *value) {
  if (!reference) return 0;
  switch (VcGetBaseType(reference->type)) {
    case 1:
    case 2:
    case 5:
    case 10:
    case 30:
      return matchSimple(reference, value);
    case 3:
      return checkedText(reference, value, VcIsBit, "Non Bitstring Value received for BIT STRING.");
    case 4:
      // The value must itself be an OCTET STRING with an even number of characters, because the
      // comparison that follows reads it in pairs.
      if (!value || !VcIsOCTET_STRING(value->type) || !VcIsOct(textOf(value))) {
        NFIcLog(IcLogNoMatchValue, "Non OCTET Value received for OCTET STRING.");
        return 0;
      }
      return matchText(reference, value, true);
    case 11:
      return checkedText(reference, value, VcIsHex, "Non HEX Value received for HEX STRING.");
    case 18:
      return checkedText(reference, value, VcIsNum,
                         "Non Numeric Value received for NumericString.");
    case 23:
    case 24:
      return checkedText(reference, value, VcIsTime, "Non Time Value received.");
    case 6:
    case 7:
    case 19:
    case 20:
    case 21:
    case 22:
    case 25:
    case 26:
    case 27:
    case 35:
    case 36:
      return matchText(reference, value, false);
    case 9: {
      VcValue *answer = VcBinOp(reference, value, 66);
      int result =
          answer && VcGetBaseType(answer->type) == 1 ? static_cast<int>(answer->value.integer) : 0;
      VcLogMatch(reference, value, result);
      return result;
    }
    case 16:
    case 28:
      return matchSequence(reference, value);
    case 17:
    case 29:
      return matchSet(reference, value);
    case 31:
      return matchChoice(reference, value);
    case 32:
    case 34:
      return 1;
    default:
      VcWarning("VcMatch", "unknown type");
      return 0;
  }
}

// The full test, used again for each element of a structure. Types come first, then restrictions,
// and only then the contents, so a value outside its subtype is refused even by a constraint that
// accepts anything.
int VcMatch(VcValue *reference, VcValue *value) {
  if (!VcMatchTypes(reference, value)) {
    record(IcLogMessage, "No VcMatchTypes: reference: %s, value: %s", typeName(reference),
           typeName(value));
    return 0;
  }
  if (!VcRestrict(reference->type, value)) {
    record(IcLogMessage, "No VcRestrict: reference: %s, value: %s", typeName(reference),
           typeName(value));
    return 0;
  }
  // Matching symbols and if-present are dealt with before the test for absence below, since some
  // of them accept an absent value.
  if (VcIsInsteadOfValue(reference)) return matchInsteadOfValue(reference, value);
  if (reference->attribute == VcIfPresent) return matchAttribute(reference, value);
  // A value constraint asks for a present value: an absent field does not match it. Said so at
  // once, instead of looking into a structure that is not there (which found no list in it and
  // warned, for every alternative tried against a message without that element) or comparing
  // the empty words of a simple value (where an absent INTEGER would have matched 0).
  if (!value || value->attribute == VcOmitValue) {
    VcLogMatch(reference, value, 0);
    return 0;
  }
  return VcMatchValue(reference, value);
}
