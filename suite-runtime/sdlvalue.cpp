// Test values as the simulators write and read them: structures between "(. " and ".)", lists
// between "(: " and ":)", strings between quotes with a kind letter, choices as name : value.
//
// The reader works on text from the simulator and from the parameter file. A text that cannot
// be read (a closing bracket or a choice separator where a value must start, or structures
// nested deeper than SdlMaxDepth) is reported in an error block and gives no value: the peer
// cannot end the program or exhaust its stack with what it sends.
#include <cctype>
#include <climits>
#include <cstring>
#include <set>
#include <string>

#include "suite-runtime/adaptor.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Writing.

void encodeValue(VcValue *value, std::string &out) {
  if (!value) return;
  int code = VcGetBaseType(value->type);
  const char *text = value->value.string ? value->value.string : "";
  char number[32];
  switch (code) {
    case 1:
      out += value->value.integer == 1 ? "true " : "false ";
      return;
    case 2:
      std::snprintf(number, sizeof number, "%ld ", value->value.integer);
      out += number;
      return;
    case 3:
      out += '\'';
      out += text;
      out += "'B ";
      return;
    case 4:
    case 11:
      out += '\'';
      out += text;
      out += "'H ";
      return;
    case 6:
    case 7:
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
    case 27:
    case 35:
    case 36:
      out += '\'';
      out += text;
      out += "' ";
      return;
    case 9:
      ui_error("ENCODER: REAL value encoding currently not supported");
      return;
    case 10:
      std::snprintf(number, sizeof number, "%ld", value->value.integer);
      out += VcEnumGet(number, value->type);
      out += ' ';
      return;
    case 16:
    case 17:
      out += "(. ";
      for (unsigned i = 0; value->value.list && i < value->value.list->used; ++i)
        encodeValue(value->value.list->begin[i], out);
      out += ".)";
      return;
    case 28:
    case 29:
      out += "(: ";
      for (unsigned i = 0; value->value.list && i < value->value.list->used; ++i)
        encodeValue(value->value.list->begin[i], out);
      out += ":)";
      return;
    case 31: {
      const char *name =
          value->value.choice && value->value.choice->name ? value->value.choice->name : "";
      out += std::strlen(name) > 2 ? name + 2 : "";
      out += " : ";
      if (value->value.choice) encodeValue(value->value.choice->value, out);
      return;
    }
    default:
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// Reading.

enum class Token {
  SequenceStart,
  SequenceEnd,
  ListStart,
  ListEnd,
  Number,
  ChoiceSeparator,
  String,
  Boolean,
  Identifier,
  None
};

bool isDelimiter(char c) { return c == ' ' || c == '\t' || c == '\n' || c == ','; }

struct Reader {
  const char *text;
  const char *at;
  int depth = 0;
  bool malformed = false;
  // A number of the text that had no digits, or more than a long holds (the strict reader
  // refuses both).
  bool noDigits = false;
  bool outOfRange = false;

  void skipDelimiters() {
    while (*at && isDelimiter(*at)) ++at;
  }

  Token next() {
    skipDelimiters();
    const char *p = at;
    if (p[0] == '(' && p[1] == '.') return Token::SequenceStart;
    if (p[0] == '.' && p[1] == ')') return Token::SequenceEnd;
    if (p[0] == '(' && p[1] == ':') return Token::ListStart;
    if (p[0] == ':' && p[1] == ')') return Token::ListEnd;
    if (std::isdigit(static_cast<unsigned char>(p[0])) || p[0] == '-') return Token::Number;
    if (p[0] == ':') return Token::ChoiceSeparator;
    if (p[0] == '\'') return Token::String;
    if (std::strncmp(p, "true", 4) == 0 || std::strncmp(p, "false", 5) == 0) return Token::Boolean;
    if (std::isalpha(static_cast<unsigned char>(p[0]))) return Token::Identifier;
    return Token::None;
  }

  void fail(const char *why) {
    if (malformed) return;
    malformed = true;
    std::string shown(text, strnlen(text, 200));
    if (std::strlen(text) > 200) shown += "...";
    ui_error((std::string("DECODER: ") + why + ": " + shown).c_str());
  }

  VcValue *value() {
    if (malformed) return nullptr;
    switch (next()) {
      case Token::SequenceStart:
        return structure(false);
      case Token::ListStart:
        return structure(true);
      case Token::Number:
        return number();
      case Token::String:
        return string();
      case Token::Boolean:
        return boolean();
      case Token::Identifier:
        return identifier();
      case Token::SequenceEnd:
      case Token::ListEnd:
      case Token::ChoiceSeparator:
        fail("Malformed value text");
        return nullptr;
      case Token::None:
        return nullptr;
    }
    return nullptr;
  }

  VcValue *structure(bool list) {
    const char *start = at;
    if (++depth > SdlMaxDepth) {
      fail("Value text nested too deeply");
      return nullptr;
    }
    at += 2;
    VcValue *v = list ? VcMkSEQUENCE_OF(nullptr) : VcMkSEQUENCE(0);
    Token end = list ? Token::ListEnd : Token::SequenceEnd;
    while (next() != end) {
      VcValue *element = value();
      if (!element) {
        VcRmValue(v);
        at = start;
        --depth;
        return nullptr;
      }
      VcAddElemZ(element, v);
    }
    at += 2;
    --depth;
    return v;
  }

  VcValue *number() {
    bool negative = *at == '-';
    if (negative) ++at;
    long long n = 0;
    const char *digits = at;
    while (std::isdigit(static_cast<unsigned char>(*at))) {
      if (n < LONG_MAX / 10)
        n = n * 10 + (*at - '0');
      else
        outOfRange = true;
      ++at;
    }
    if (at == digits) noDigits = true;
    return VcMkINTEGER(static_cast<long>(negative ? -n : n));
  }

  VcValue *string() {
    const char *p = at + 1;
    while (*p && !(*p == '\'' && p[-1] != '\\')) ++p;
    if (!*p) {
      // No closing quote: the text ends inside the string.
      at = p;
      return nullptr;
    }
    VcValue *v = VcMkCSTRING(std::string(at + 1, p).c_str());
    at = p + 1;
    int kind = *at == 'H'   ? VcHEXSTRINGD
               : *at == 'B' ? VcBIT_STRINGD
               : *at == 'O' ? VcOCTET_STRINGD
                            : 0;
    if (kind) {
      GciSetType(kind, v);
      ++at;
    }
    return v;
  }

  VcValue *boolean() {
    bool t = std::strncmp(at, "true", 4) == 0;
    at += t ? 4 : 5;
    return VcMkBOOLEAN(t ? 1 : 0);
  }

  VcValue *identifier() {
    const char *p = at;
    while (*p && !isDelimiter(*p)) ++p;
    std::string name(at, p);
    at = p;
    if (next() == Token::ChoiceSeparator) {
      const char *separator = at;
      ++at;
      VcValue *chosen = value();
      if (!chosen) {
        at = separator;
        return nullptr;
      }
      // The alternative's name lives as long as the value: it is kept with the text's other
      // names for the run.
      return GciMkCHOICE(alternativeName(name), chosen);
    }
    return enumerationLiteral(name);
  }

  static const char *alternativeName(const std::string &name);

  static VcValue *enumerationLiteral(const std::string &name) {
    for (int i = 0; i < IcSymTabCount(); ++i) {
      const IcSymTabEntry *e = IcSymTabEntryOf(i + IcSymTabOffset);
      VcType *type = e && e->TypeRef ? *e->TypeRef : nullptr;
      if (!type || VcGetBaseType(type) != VcENUMERATEDD) continue;
      const char *number = VcEnumGet(name.c_str(), type);
      if (std::isdigit(static_cast<unsigned char>(number[0])))
        return VcSetType(type, VcMkENUMERATED(std::strtol(number, nullptr, 10)));
    }
    return nullptr;
  }
};

const char *Reader::alternativeName(const std::string &name) {
  static std::set<std::string> names;
  return names.insert("Gc" + name).first->c_str();
}

} // namespace

std::string sdl_encode(const char *pco, VcValue *value) {
  std::string out;
  if (pco) {
    out += pco;
    out += ' ';
  }
  out += GciGetTypeNameString(GciGetType(value));
  out += ' ';
  if (value && VcIsSequence(value->type)) {
    for (unsigned i = 0; value->value.list && i < value->value.list->used; ++i)
      encodeValue(value->value.list->begin[i], out);
  } else {
    encodeValue(value, out);
  }
  return out;
}

namespace {

// The kinds whose values are quoted texts without a kind letter.
bool isText(int code) {
  return code == VcOBJECT_IDENTIFIERD || code == VcObjectDescriptorD ||
         (code >= VcNumericStringD && code <= VcGeneralStringD) || code == VcISO646StringD ||
         code == VcT61StringD;
}

bool onlyOf(const char *text, const char *set) {
  for (const char *p = text ? text : ""; *p; ++p)
    if (!std::strchr(set, *p)) return false;
  return true;
}

// Whether a value the reader made (of the kind its text gave) is a value of the base kind
// `target`: a number for INTEGER, true or false for BOOLEAN, 'bits'B for BIT STRING, 'hex'O or
// 'hex'H of whole octets for OCTET STRING, 'hex'H for HEXSTRING, a quoted text for the character
// strings, a structure for the structured kinds, an alternative for CHOICE. Wildcards are no
// values. (An ENUMERATED is read apart.)
bool ofKind(int target, VcValue *value) {
  int got = VcGetBaseType(VcGetType(value));
  const char *text = value->value.string;
  switch (target) {
    case VcINTEGERD:
    case VcBOOLEAND:
      return got == target;
    case VcBIT_STRINGD:
      return got == VcBIT_STRINGD && onlyOf(text, "01");
    case VcOCTET_STRINGD:
      return (got == VcOCTET_STRINGD || got == VcHEXSTRINGD) &&
             onlyOf(text, "0123456789ABCDEFabcdef") && std::strlen(text ? text : "") % 2 == 0;
    case VcHEXSTRINGD:
      return got == VcHEXSTRINGD && onlyOf(text, "0123456789ABCDEFabcdef");
    case VcSEQUENCED:
    case VcSETD:
      return got == VcSEQUENCED || got == VcSETD;
    case VcSEQUENCE_OFD:
    case VcSET_OFD:
      return got == VcSEQUENCE_OFD;
    case VcCHOICED:
      return got == VcCHOICED;
    default:
      return isText(target) ? got == VcIA5StringD : got == target;
  }
}

} // namespace

SdlStrict sdl_decode_strict(const char *typeName, const char *text, VcValue **value,
                            std::string *rest) {
  *value = nullptr;
  rest->clear();
  VcType *type = typeName ? IcSymTabStr2Type(typeName) : nullptr;
  if (!type && typeName) type = VcStr2Type(typeName);
  if (!type) return SdlStrict::UnknownType;
  const char *start = text ? text : "";
  while (*start == ' ' || *start == '\t' || *start == '\r') ++start;
  if (!*start) return SdlStrict::NoValue;
  int target = VcGetBaseType(type);
  Reader reader{start, start};
  VcValue *result = nullptr;
  if (target == VcENUMERATEDD) {
    // A literal of this very type: the reader alone would take the first enumeration that has
    // a literal of that name.
    const char *end = start;
    while (*end && !isDelimiter(*end) && *end != '\r') ++end;
    const char *number = VcEnumGet(std::string(start, end).c_str(), type);
    if (std::isdigit(static_cast<unsigned char>(number[0]))) {
      result = VcMkENUMERATED(std::strtol(number, nullptr, 10));
      reader.at = end;
    }
  } else if (VcIsSequence(type)) {
    // The fields one after the other, as sdl_decode reads a SEQUENCE.
    result = VcMkSEQUENCE(0);
    for (;;) {
      // What is no value stays for the test of what follows the fields.
      const char *before = reader.at;
      VcValue *field = reader.value();
      if (!field) {
        reader.at = before;
        break;
      }
      VcAddElemZ(field, result);
    }
  } else {
    result = reader.value();
  }
  const char *after = reader.at;
  while (*after == ' ' || *after == '\t' || *after == '\r' || *after == '\n') ++after;
  SdlStrict verdict = SdlStrict::Value;
  if (!result || reader.malformed || reader.noDigits || reader.outOfRange ||
      (target != VcENUMERATEDD && !ofKind(target, result)))
    verdict = SdlStrict::NotOfType;
  else if (*after)
    verdict = SdlStrict::Trailing;
  if (verdict == SdlStrict::Value) {
    VcSetType(type, result);
    // Sizes, ranges and alphabets of the type, without records in the trace file.
    VcLogOFF();
    bool holds = VcRestrict(type, result) != 0;
    VcLogON();
    if (!holds) verdict = SdlStrict::NotOfType;
  }
  if (verdict != SdlStrict::Value) {
    if (verdict == SdlStrict::Trailing) *rest = after;
    while (!rest->empty() && std::isspace(static_cast<unsigned char>(rest->back())))
      rest->pop_back();
    VcRmValue(result);
    return verdict;
  }
  *value = result;
  return verdict;
}

VcValue *sdl_decode(const char *typeName, const char *text) {
  VcType *type = IcSymTabStr2Type(typeName);
  if (!type) type = VcStr2Type(typeName);
  if (!type || !text) return nullptr;
  Reader reader{text, text};
  VcValue *result = nullptr;
  if (VcIsSequence(type)) {
    result = VcMkSEQUENCE(0);
    for (;;) {
      // What is no value stays for the test of what follows the fields.
      const char *before = reader.at;
      VcValue *field = reader.value();
      if (!field) {
        reader.at = before;
        break;
      }
      VcAddElemZ(field, result);
    }
  } else {
    result = reader.value();
  }
  if (reader.malformed) {
    VcRmValue(result);
    return nullptr;
  }
  return VcSetType(type, result);
}
