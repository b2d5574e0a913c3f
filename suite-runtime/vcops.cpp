// The operators of TTCN expressions by their one-byte codes, and the predefined operations.
// Every result is a new value in the current allocation mode; operands are not changed.
#include <cstdint>
#include <cstring>
#include <string>

#include "suite-runtime/vc.h"

namespace {

// Also false for null, so a missing operand takes the same type error path as one of the wrong
// type.
bool isInteger(VcValue *v) { return v && VcGetBaseType(v->type) == 2; }
bool isBoolean(VcValue *v) { return v && VcGetBaseType(v->type) == 1; }
// Reduces the stored number to 32 bits, the width in which all arithmetic here is done. It reads
// the operand unchecked, so test with isInteger first.
int32_t word(VcValue *v) { return static_cast<int32_t>(v->value.integer); }
// Brings a 64-bit result back to 32 bits by wrapping: 2147483648 becomes -2147483648.
VcValue *integer(int64_t v) { return VcMkINTEGER(static_cast<int32_t>(static_cast<uint32_t>(v))); }

// The common frame of the integer operators: op runs only when both operands are integers.
// Otherwise a warning is given and the result is 0, so callers always get a value back and not
// null.
template <class F>
VcValue *arithmetic(VcValue *left, VcValue *right, const char *name, F op) {
  if (!isInteger(left) || !isInteger(right)) {
    VcWarning(name, "type error");
    return VcMkINTEGER(0);
  }
  return op(word(left), word(right));
}

// As arithmetic, but with a truth value as result. A type error counts as false, whichever
// comparison was asked for.
template <class F>
VcValue *comparison(VcValue *left, VcValue *right, const char *name, F op) {
  if (!isInteger(left) || !isInteger(right)) {
    VcWarning(name, "type error");
    return VcMkBOOLEAN(0);
  }
  return VcMkBOOLEAN(op(word(left), word(right)) ? 1 : 0);
}

// Calculates in unsigned numbers, because overflow of signed ones is undefined in C++. The result
// wraps: 2147483647 + 1 gives -2147483648. Any op other than '+' or '-' multiplies.
VcValue *wrapped(int32_t a, int32_t b, char op) {
  uint32_t x = static_cast<uint32_t>(a), y = static_cast<uint32_t>(b);
  uint32_t r = op == '+' ? x + y : op == '-' ? x - y : x * y;
  return VcMkINTEGER(static_cast<int32_t>(r));
}

// Only selects the wording of the warning in VcBinOp. No operation is carried out for these codes.
bool isRealCode(int op) { return (op >= 60 && op <= 63) || (op >= 65 && op <= 71); }

} // namespace

VcValue *VcAdd(VcValue *l, VcValue *r) {
  return arithmetic(l, r, "VcAdd", [](int32_t a, int32_t b) { return wrapped(a, b, '+'); });
}
VcValue *VcSubtract(VcValue *l, VcValue *r) {
  return arithmetic(l, r, "VcSubtract", [](int32_t a, int32_t b) { return wrapped(a, b, '-'); });
}
VcValue *VcMultiply(VcValue *l, VcValue *r) {
  return arithmetic(l, r, "VcMultiply", [](int32_t a, int32_t b) { return wrapped(a, b, '*'); });
}

VcValue *VcDivide(VcValue *l, VcValue *r) {
  return arithmetic(l, r, "VcDivide", [](int32_t a, int32_t b) {
    if (b == 0) {
      VcWarning("VcDivide", "division by zero");
      return VcMkINTEGER(0);
    }
    // Dividing the smallest integer by -1 does not fit in 32 bits, so that divisor is handled as a
    // 64-bit negation and wrapped afterwards. Other quotients are cut towards zero: -7 / 2 is -3.
    return integer(b == -1 ? -static_cast<int64_t>(a) : a / b);
  });
}

VcValue *VcModulo(VcValue *l, VcValue *r) {
  return arithmetic(l, r, "VcModulo", [](int32_t a, int32_t b) {
    if (b == 0) {
      VcWarning("VcModulo", "modulo by zero");
      return VcMkINTEGER(0);
    }
    // The remainder for -1 is always 0 and is given directly, since the smallest integer % -1 is
    // undefined in C++. Otherwise the sign follows the left operand: -7 % 2 is -1.
    return VcMkINTEGER(b == -1 ? 0 : a % b);
  });
}

VcValue *VcLTN(VcValue *l, VcValue *r) {
  return comparison(l, r, "VcLTN", [](int32_t a, int32_t b) { return a < b; });
}
VcValue *VcGT(VcValue *l, VcValue *r) {
  return comparison(l, r, "VcGT", [](int32_t a, int32_t b) { return a > b; });
}
VcValue *VcGEQ(VcValue *l, VcValue *r) {
  return comparison(l, r, "VcGEQ", [](int32_t a, int32_t b) { return a >= b; });
}
VcValue *VcLEQ(VcValue *l, VcValue *r) {
  return comparison(l, r, "VcLEQ", [](int32_t a, int32_t b) { return a <= b; });
}

// Both operands must be truth values, even where the left one alone would settle the result. A
// type error gives false.
VcValue *VcOR(VcValue *l, VcValue *r) {
  if (!isBoolean(l) || !isBoolean(r)) {
    VcWarning("VcOR", "type error");
    return VcMkBOOLEAN(0);
  }
  return VcMkBOOLEAN(l->value.integer || r->value.integer);
}

VcValue *VcAND(VcValue *l, VcValue *r) {
  if (!isBoolean(l) || !isBoolean(r)) {
    VcWarning("VcAND", "type error");
    return VcMkBOOLEAN(0);
  }
  return VcMkBOOLEAN(l->value.integer && r->value.integer);
}

VcValue *VcNOT(VcValue *a) {
  if (!isBoolean(a)) {
    VcWarning("VcNOT", "type error");
    return VcMkBOOLEAN(0);
  }
  return VcMkBOOLEAN(!a->value.integer);
}

VcValue *VcNegate(VcValue *a) {
  if (!isInteger(a)) {
    VcWarning("VcNegate", "type error");
    return VcMkINTEGER(0);
  }
  // Negates in unsigned numbers, so the smallest integer gives itself instead of overflowing.
  return VcMkINTEGER(static_cast<int32_t>(0u - static_cast<uint32_t>(word(a))));
}

// Equality follows the matching rules: the left operand acts as the constraint, its type selects
// the comparison, and wildcards in strings take effect. It goes through VcMatchValue and not
// VcMatch, so subtype restrictions and matching attributes of the operands themselves are not
// applied.
VcValue *VcEQ(VcValue *l, VcValue *r) {
  int types = VcMatchTypes(l, r);
  if (!types) {
    VcWarning("VcEQ", "type error");
    return VcMkBOOLEAN(0);
  }
  return VcMkBOOLEAN(VcMatchValue(l, r));
}

// With operands of different types this is false, as VcEQ is, so the two are opposites only when
// the types agree.
VcValue *VcNEQ(VcValue *l, VcValue *r) {
  int types = VcMatchTypes(l, r);
  if (!types) {
    VcWarning("VcNEQ", "type error");
    return VcMkBOOLEAN(0);
  }
  return VcMkBOOLEAN(!VcMatchValue(l, r));
}

// Dispatches on the operator code. Several codes lead to the same equality or inequality function,
// because the type of the left operand, not the code, decides how the values are compared.
VcValue *VcBinOp(VcValue *left, VcValue *right, signed char op) {
  switch (op) {
    case 1:
      return VcAdd(left, right);
    case 2:
      return VcSubtract(left, right);
    case 3:
      return VcMultiply(left, right);
    case 4:
      return VcDivide(left, right);
    case 5:
      return VcModulo(left, right);
    case 7:
    case 23:
    case 40:
    case 80:
    case 100:
    case 110:
    case 120:
      return VcEQ(left, right);
    case 8:
      return VcLTN(left, right);
    case 9:
      return VcGT(left, right);
    case 10:
    case 41:
    case 81:
    case 101:
    case 111:
    case 121:
      return VcNEQ(left, right);
    case 11:
      return VcGEQ(left, right);
    case 12:
      return VcLEQ(left, right);
    case 20:
      return VcOR(left, right);
    case 22:
      return VcAND(left, right);
    default:
      break;
  }
  VcWarning("VcBinOp", isRealCode(op) ? "ERROR: real arithmetic is not supported by TTCN\n"
                                      : "illegal operator");
  // An unsupported code gives a copy of the left operand after the warning, so the operand itself
  // is not shared with the result.
  return VcCopy(left);
}

VcValue *VcUnOp(VcValue *argument, signed char op) {
  switch (op) {
    case 6:
      return VcNegate(argument);
    case 21:
      return VcNOT(argument);
    case 65:
      // This code goes to VcBinOp with the argument on both sides. There it gets the warning about
      // real arithmetic and comes back as a copy.
      return VcBinOp(argument, argument, 65);
    default:
      VcWarning("VcUnOp", "illegal operator");
      return VcCopy(argument);
  }
}

// ---------------------------------------------------------------------------------------------
// Predefined operations.

VcValue *VcBIT_TO_INT(VcValue *Val) {
  uint32_t n = 0;
  // The first character is the most significant: "101" runs through 1, 2 and 5. Beyond 32 digits
  // the leading ones are lost by wrapping.
  for (const char *p = VcGetBIT_STRING(Val); p && *p; ++p)
    n = n * 2u + static_cast<uint32_t>(*p - '0');
  return VcMkINTEGER(static_cast<int32_t>(n));
}

// The target needs room for the text and its terminator and must not overlap the source, which is
// read from the end while the target is filled from the front.
void VcRev(const char *wrong, char *right) {
  size_t n = std::strlen(wrong);
  for (size_t i = 0; i < n; ++i) right[i] = wrong[n - 1 - i];
  right[n] = '\0';
}

// Gives exactly as many digits as the length asks for. A short length keeps the low bits and a
// long one fills with zeros: 5 becomes "0101" for length 4 and "01" for length 2. A length of zero
// or less gives an empty string.
VcValue *VcINT_TO_BIT(VcValue *Val, VcValue *length) {
  if (!isInteger(Val) || !isInteger(length)) {
    VcWarning("VcINT_TO_BIT", "type error");
    return VcMkBIT_STRING("");
  }
  int32_t v = word(Val);
  int32_t n = word(length);
  if (n <= 0) return VcMkBIT_STRING("");
  std::string lowFirst;
  for (int32_t k = 0; k < n; ++k) {
    lowFirst += (v & 1) ? '1' : '0';
    v /= 2;
  }
  std::string digits(lowFirst.size(), '\0');
  // The digits were collected lowest first, so they are reversed. The string was made to full size
  // beforehand because VcRev writes straight into its storage.
  VcRev(lowFirst.c_str(), digits.data());
  return VcMkBIT_STRING(digits.c_str());
}

VcValue *VcHEX_TO_INT(VcValue *value) {
  uint32_t n = 0;
  for (const char *p = VcGetHEXSTRING(value); p && *p; ++p) {
    char c = *p;
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    // Reading stops at the first character that is no hexadecimal digit, and what was read so far
    // is kept: "1F" gives 31, and "1F?" gives 31 as well.
    if (d < 0) break;
    // Only the last eight digits survive in 32 bits, so a longer string loses its leading ones.
    n = n * 16u + static_cast<uint32_t>(d);
  }
  return VcMkINTEGER(static_cast<int32_t>(n));
}

VcValue *VcINT_TO_HEX(VcValue *integerValue, VcValue *length) {
  if (!isInteger(integerValue) || !isInteger(length)) {
    VcWarning("VcINT_TO_HEX", "type error");
    return VcMkHEXSTRING("");
  }
  static const char Digits[] = "0123456789ABCDEF";
  int32_t v = word(integerValue);
  std::string hex;
  // A negative number is written as its 32-bit two's complement, with all eight digits: -1 becomes
  // "FFFFFFFF".
  if (v < 0) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 7; i >= 0; --i) hex += Digits[(u >> (4 * i)) & 15u];
  } else {
    for (uint32_t u = static_cast<uint32_t>(v); u; u >>= 4)
      hex.insert(hex.begin(), Digits[u & 15u]);
  }
  int32_t n = word(length);
  // The length is a minimum: 255 becomes "00FF" for length 4 but stays "FF" for length 1. For 0
  // the loop above yields no digit, and the padding supplies them, so length 2 gives "00".
  if (n > 0 && static_cast<int32_t>(hex.size()) < n)
    hex.insert(0, static_cast<size_t>(n) - hex.size(), '0');
  return VcMkHEXSTRING(hex.c_str());
}

VcValue *VcLENGTH_OF(VcValue *string) {
  if (!string || !VcIsString(string->type)) {
    VcWarning("VcLENGTH_OF", "non-string value");
    return VcMkINTEGER(0);
  }
  long n = static_cast<long>(std::strlen(string->value.string ? string->value.string : ""));
  // An OCTET STRING is counted in octets and not in digits, so "4A0F" has length 2. Other strings
  // are counted in characters.
  return VcMkINTEGER(VcIsOCTET_STRING(string->type) ? n / 2 : n);
}

// Anything without a list of elements, including null and simple values, counts as 0 without a
// warning.
VcValue *VcNUMBER_OF_ELEMENTS(VcValue *value) {
  if (!value || !VcIsStructured(value->type) || !value->value.list) return VcMkINTEGER(0);
  return VcMkINTEGER(static_cast<long>(value->value.list->used));
}

VcValue *VcIS_PRESENT(VcValue *value) {
  VcMessage("VcIS_PRESENT", "NOT IMPLEMENTED");
  return VcMkBOOLEAN(value != nullptr);
}

VcValue *VcIS_CHOSEN(VcValue *) {
  VcMessage("VcIS_CHOSEN", "NOT IMPLEMENTED");
  return VcMkBOOLEAN(1);
}

VcValue *VcSUBSET(VcValue *, VcValue *) {
  VcMessage("VcSUBSET", "NOT IMPLEMENTED");
  return VcMkBOOLEAN(1);
}

VcValue *VcSUPERSET(VcValue *, VcValue *) {
  VcMessage("VcSUPERSET", "NOT IMPLEMENTED");
  return VcMkBOOLEAN(1);
}

VcValue *VcPERMUTATION(VcValue *, VcValue *) {
  VcMessage("VcPERMUTATION", "NOT IMPLEMENTED");
  return nullptr;
}

int VcBefore(VcValue *, VcValue *, VcValue *, VcValue *) {
  VcMessage("VcBefore", "NOT IMPLEMENTED");
  return 1;
}
