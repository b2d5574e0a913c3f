// The DSS2 PDU as bit text, the message's octets written as '0' and '1' characters, most
// significant bit first: a PDU built from a send constraint becomes the signal for the simulator,
// and a signal from the simulator becomes a value that receive constraints match.
//
// The decoder is two tables walked by one engine: the information elements it decodes (with the
// layout of their fields) and the messages (with the set of elements each holds). Decoded fields
// are typed with the suite's types, found by their names; a field that the suite types with an
// anonymous component type of the field's base kind gets the base type, which matching treats
// alike.
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "suite-runtime/ic.h"
#include "suite-runtime/vc.h"

namespace {

// The suite's type of that name (a cell of its symbol table), or null.
VcType *suiteType(const char *name) {
  // Fields whose table row gives no type arrive here with a null name.
  if (!name) return nullptr;
  return IcSymTabStr2Type(name);
}

// Gives the symbol table index plus IcSymTabOffset, the form in which a type's name field is
// compared, or -1 for a name that the suite does not have.
int32_t descriptorOf(const char *name) {
  int i = IcSymTabFind(name);
  return i < 0 ? -1 : i + IcSymTabOffset;
}

// A value without a type gives -1, and so does descriptorOf for an unknown name. Callers therefore
// test for type >= 0 first, or an untyped value would match a name that the suite lacks.
int typeNumber(VcValue *v) { return v && v->type ? v->type->name : -1; }

// Returns the value it was given, so that calls can be nested. When the suite has no type of that
// name, the value keeps the type it was made with.
VcValue *typed(VcValue *v, const char *type) {
  if (VcType *t = suiteType(type)) VcSetType(t, v);
  return v;
}

// A range that runs past the end of the text gives an empty bit string, not a shortened one,
// because NFSubStr returns all of the range or nothing.
VcValue *bits(const char *text, size_t from, size_t n, const char *type) {
  return typed(VcMkBIT_STRING(NFSubStr(text, from, n).c_str()), type);
}

// Turns each eight bit characters into two hex digits: "10100101" gives v = 165, so Hex[10] and
// Hex[5], "A5". There is no bounds check, so the caller must know that all the octets are present;
// decodeIe checks the element's length before it calls this.
std::string octetsAsHex(const char *text, size_t from, size_t octets) {
  static const char Hex[] = "0123456789ABCDEF";
  std::string hex;
  for (size_t i = 0; i < octets; ++i) {
    int v = 0;
    for (size_t b = 0; b < 8; ++b) v = v * 2 + (text[from + 8 * i + b] == '1' ? 1 : 0);
    hex += Hex[v >> 4];
    hex += Hex[v & 15];
  }
  return hex;
}

// Reads n characters as a number, most significant first, so "00000101" gives 5. A character other
// than '1' counts as 0, and the range must lie within the text.
long binary(const char *text, size_t from, size_t n) {
  long v = 0;
  for (size_t i = 0; i < n; ++i) v = v * 2 + (text[from + i] == '1' ? 1 : 0);
  return v;
}

// ---------------------------------------------------------------------------------------------
// Information elements.

enum class Ie {
  AALP,
  ATMTD,
  BBC,
  BHLI,
  BLLI,
  BLLIs,
  CPN,
  CPS,
  CGPN,
  CGPS,
  CI,
  ETD,
  NI,
  OAM,
  QOSP,
  BSC,
  TNS,
  EPR,
  CAU,
  CAUS,
  CS,
  EPS,
  RI
};

// Kinds without a row in IeRows need a name here too, since informationElements gives an omitted
// member the type of its kind.
const char *ieTypeName(Ie ie) {
  switch (ie) {
    case Ie::AALP:
      return "ATMAdaptionLayerParameters";
    case Ie::ATMTD:
      return "ATMTrafficDescriptor";
    case Ie::BBC:
      return "BroadbandBearerCapability";
    case Ie::BHLI:
      return "BroadbandHighLayerInformation";
    case Ie::BLLI:
      return "BroadbandLowLayerInformation";
    case Ie::BLLIs:
      return "BroadbandLowLayerInformations";
    case Ie::CPN:
      return "CalledPartyNumber";
    case Ie::CPS:
      return "CalledPartySubaddress";
    case Ie::CGPN:
      return "CallingPartyNumber";
    case Ie::CGPS:
      return "CallingPartySubaddress";
    case Ie::CI:
      return "ConnectionIdentifier";
    case Ie::ETD:
      return "EndToEndTransitDelay";
    case Ie::NI:
      return "NotificationIndicator";
    case Ie::OAM:
      return "OAMTrafficDescriptor";
    case Ie::QOSP:
      return "QualityOfServiceParameter";
    case Ie::BSC:
      return "BroadbandSendingComplete";
    case Ie::TNS:
      return "TransitNetworkSelection";
    case Ie::EPR:
      return "EndPointReference";
    case Ie::CAU:
      return "Cause";
    case Ie::CAUS:
      return "Causes";
    case Ie::CS:
      return "CallState";
    case Ie::EPS:
      return "EndPointState";
    case Ie::RI:
      return "RestartIndicator";
  }
  return nullptr;
}

// One field after an element's header and length: at its bit offset from the element's start,
// of a width in bits; the contents run over the element's octets from the offset.
enum class Field { Bits, Octets, Digits };
// Offsets count from the element's first bit, so contents begin at 32, after 8 bits of identifier,
// 8 bits that the header splits further and 16 bits of length.
struct FieldRow {
  size_t offset;
  size_t width; // bits; for Octets and Digits the octets that precede the field's end are 0
  Field kind;
  const char *type;
};

// For elements whose contents are limited by the text alone.
constexpr long Unbounded = -1;
// The array has room for nine fields and a row may fill fewer, so fieldCount must agree with the
// initialisers: too small a count drops fields, too large a one decodes zeroed rows as empty bit
// strings.
struct IeRow {
  const char *identifier;
  Ie ie;
  const char *text;       // in the error lines
  const char *codingText; // in the wrong-coding line
  long minLength;         // octets of contents
  long maxLength;
  FieldRow fields[9];
  int fieldCount;
};

constexpr FieldRow bitsAt(size_t offset, size_t width, const char *type = nullptr) {
  return {offset, width, Field::Bits, type};
}
// The width is 0 because the field takes whatever is left up to the element's end, which is known
// only after the length has been read. Such a field has to be the last in its row.
constexpr FieldRow octetsFrom(size_t offset, const char *type = nullptr) {
  return {offset, 0, Field::Octets, type};
}

// The fourteen decoded elements. The length rules keep every field inside the element: a cause
// needs its two octets of location and value, a called party number its octet of type and plan.
const IeRow IeRows[] = {
    {"01011001",
     Ie::ATMTD,
     "ATMTD",
     "ATMTD",
     16,
     16,
     {bitsAt(32, 8), bitsAt(40, 24, "FCR_value"), bitsAt(64, 8), bitsAt(72, 24), bitsAt(96, 8),
      bitsAt(104, 24, "FCR_value"), bitsAt(128, 8), bitsAt(136, 24)},
     8},
    {"01011000", Ie::AALP, "AALP", "AALP", 0, 17, {octetsFrom(32, "AAL_contents")}, 1},
    {"01011110", Ie::BBC, "BBC", "BBC", 0, 3, {octetsFrom(32, "BBC_contents")}, 1},
    {"01011111", Ie::BLLI, "BLLI", "BLLI", 0, 13, {octetsFrom(32, "LLC_contents")}, 1},
    {"01100010", Ie::BSC, "BSC", "BsC", 1, 1, {bitsAt(32, 1), bitsAt(33, 7)}, 2},
    {"00001000",
     Ie::CAU,
     "CAU",
     "CAU",
     2,
     Unbounded,
     {bitsAt(32, 1), bitsAt(33, 3), bitsAt(36, 4), bitsAt(40, 1), bitsAt(41, 7, "Cause_value"),
      octetsFrom(48)},
     6},
    {"01110000",
     Ie::CPN,
     "CPN",
     "CPN",
     1,
     21,
     {bitsAt(32, 1), bitsAt(33, 3), bitsAt(36, 4), {40, 0, Field::Digits, nullptr}},
     4},
    {"00010100", Ie::CS, "CS", "CS", 1, 1, {bitsAt(32, 2), bitsAt(34, 6, "State_value")}, 2},
    {"01010100",
     Ie::EPR,
     "EPR",
     "EPR",
     3,
     3,
     {bitsAt(32, 8), bitsAt(40, 1), bitsAt(41, 15, "Er_value")},
     3},
    {"01011010",
     Ie::CI,
     "CI",
     "CI",
     5,
     5,
     {bitsAt(32, 1), bitsAt(33, 2), bitsAt(35, 2, "VPAS_value"), bitsAt(37, 3),
      bitsAt(40, 16, "VCI_VPCI_value"), bitsAt(56, 16, "VCI_VPCI_value")},
     6},
    {"01010101", Ie::EPS, "EPS", "EPS", 1, 1, {bitsAt(32, 2), bitsAt(34, 6)}, 2},
    {"00100111", Ie::NI, "NI", "NI", 0, Unbounded, {octetsFrom(32, "NI_contents")}, 1},
    {"01011100", Ie::QOSP, "QOSP", "QOSP", 2, 2, {bitsAt(32, 8), bitsAt(40, 8)}, 2},
    {"01111001", Ie::RI, "RI", "RI", 1, 1, {bitsAt(32, 1), bitsAt(33, 4), bitsAt(37, 3)}, 3},
};

// One element's value from its row; null (position unchanged) when it is malformed.
VcValue *decodeIe(const IeRow &row, size_t *position, const char *text) {
  size_t p = *position;
  size_t n = std::strlen(text);
  long L = 0;
  // Identifier, flags and length take 32 bits. Comparing n with p + 32 instead of subtracting
  // keeps the unsigned arithmetic from wrapping when p lies beyond the text.
  if (n < p + 32) return nullptr;
  VcValue *header = NFGetIEHeader(p, text);
  VcValue *length = NFGetIELength(p, text, &L);
  // The limits are what let the field loop read without further checks. A CAU of length 1 is
  // refused here, because its row has fields up to bit 48, which takes two octets of contents.
  bool lengthOk = L >= row.minLength && (row.maxLength == Unbounded || L <= row.maxLength);
  // The element and every one of its bits must be there.
  if (!lengthOk || n - p < static_cast<size_t>(8 * L + 32)) return nullptr;
  // A CI at 72 with length 5 ends at 72 + 32 + 40 = 144, which becomes the new position when
  // decoding succeeds.
  size_t end = p + 32 + static_cast<size_t>(8 * L);
  // Header and length are fields 1 and 2 of the sequence, so field f of the row lands at 3 + f.
  VcValue *ie = VcMkSEQUENCE(2 + row.fieldCount);
  VcSetField(header, 1, ie);
  VcSetField(length, 2, ie);
  for (int f = 0; f < row.fieldCount; ++f) {
    const FieldRow &field = row.fields[f];
    size_t from = p + field.offset;
    VcValue *v = nullptr;
    switch (field.kind) {
      case Field::Bits:
        v = bits(text, from, field.width, field.type);
        break;
      case Field::Octets:
        // The octet count comes from the end of the element: a CAU of length 2 has its octet field
        // starting exactly at the end, so the result is an empty octet string and not a missing
        // field.
        v = typed(VcMkOCTET_STRING(octetsAsHex(text, from, (end - from) / 8).c_str()), field.type);
        break;
      case Field::Digits:
        // The digits begin after the octet of type and plan, at 40. A CPN of length 4 ends at 64,
        // which leaves (64 - 40) / 8 = 3 characters.
        v = VcMkCSTRING(NFBitStringToIA5String(text, from, (end - from) / 8).c_str());
        break;
    }
    VcSetField(v, 3 + f, ie);
  }
  typed(ie, ieTypeName(row.ie));
  *position = end;
  return ie;
}

// Callers that dereference the result, as decodeBy does, must pass a kind that has a row. Kinds
// such as ETD or BHLI appear in messages but have none.
const IeRow *rowOf(Ie ie) {
  for (const IeRow &row : IeRows)
    if (row.ie == ie) return &row;
  return nullptr;
}

VcValue *decodeBy(Ie ie, size_t *position, const char *text) {
  return decodeIe(*rowOf(ie), position, text);
}

// ---------------------------------------------------------------------------------------------
// Messages: the message type, its alternative of the information-element CHOICE, and the
// elements of its set in position order.

struct MessageRow {
  const char *type;
  const char *alternative;
  const char *set;
  // Sized for SETUP, which fills all 17 places; count says how many are used in the other rows.
  Ie members[17];
  int count;
};

// The order inside a row is the order of the fields in the set: for ALERTING, CI becomes field 1,
// NI field 2 and EPR field 3. Moving a member therefore changes the field number under which
// constraints meet it.
const MessageRow MessageRows[] = {
    {"00000001", "GciEs_ALERTING", "IEs_ALERTING", {Ie::CI, Ie::NI, Ie::EPR}, 3},
    {"00000010", "GciEs_CALL_PROCEEDING", "IEs_CALL_PROCEEDING", {Ie::CI, Ie::NI, Ie::EPR}, 3},
    {"00000111",
     "GciEs_CONNECT",
     "IEs_CONNECT",
     {Ie::AALP, Ie::BLLI, Ie::CI, Ie::ETD, Ie::NI, Ie::OAM, Ie::EPR},
     7},
    {"00001111", "GciEs_CONNECT_ACKNOWLEDGE", "IEs_CONNECT_ACKNOWLEDGE", {Ie::NI}, 1},
    {"01101110", "GciEs_NOTIFY", "IEs_NOTIFY", {Ie::NI, Ie::EPR}, 2},
    {"01001101", "GciEs_RELEASE", "IEs_RELEASE", {Ie::CAUS, Ie::NI}, 2},
    {"01011010", "GciEs_RELEASE_COMPLETE", "IEs_RELEASE_COMPLETE", {Ie::CAUS}, 1},
    {"01000110", "GciEs_RESTART", "IEs_RESTART", {Ie::CI, Ie::RI}, 2},
    {"01001110", "GciEs_RESTART_ACKNOWLEDGE", "IEs_RESTART_ACKNOWLEDGE", {Ie::CI, Ie::RI}, 2},
    {"00000101",
     "GciEs_SETUP",
     "IEs_SETUP",
     {Ie::AALP, Ie::ATMTD, Ie::BBC, Ie::BHLI, Ie::BLLIs, Ie::CPN, Ie::CPS, Ie::CGPN, Ie::CGPS,
      Ie::CI, Ie::ETD, Ie::NI, Ie::OAM, Ie::QOSP, Ie::BSC, Ie::TNS, Ie::EPR},
     17},
    {"01111101", "GciEs_STATUS", "IEs_STATUS", {Ie::CAU, Ie::CS, Ie::EPR, Ie::EPS}, 4},
    {"01110101", "GciEs_STATUS_ENQUIRY", "IEs_STATUS_ENQUIRY", {Ie::EPR}, 1},
    {"10000000",
     "GciEs_ADD_PARTY",
     "IEs_ADD_PARTY",
     {Ie::AALP, Ie::BHLI, Ie::BLLI, Ie::CPN, Ie::CPS, Ie::CGPN, Ie::CGPS, Ie::BSC, Ie::TNS, Ie::EPR,
      Ie::NI, Ie::ETD},
     12},
    {"10000001",
     "GciEs_ADD_PARTY_ACKNOWLEDGE",
     "IEs_ADD_PARTY_ACKNOWLEDGE",
     {Ie::EPR, Ie::AALP, Ie::BLLI, Ie::NI, Ie::ETD},
     5},
    {"10000101", "GciEs_PARTY_ALERTING", "IEs_PARTY_ALERTING", {Ie::NI, Ie::EPR}, 2},
    {"10000010", "GciEs_ADD_PARTY_REJECT", "IEs_ADD_PARTY_REJECT", {Ie::CAU, Ie::EPR}, 2},
    {"10000011", "GciEs_DROP_PARTY", "IEs_DROP_PARTY", {Ie::CAU, Ie::EPR, Ie::NI}, 3},
    {"10000100",
     "GciEs_DROP_PARTY_ACKNOWLEDGE",
     "IEs_DROP_PARTY_ACKNOWLEDGE",
     {Ie::CAU, Ie::EPR},
     2},
};

// Counts the kinds from the last enumerator, so a new kind must be added before RI or this line
// must change; the arrays indexed by kind take their size from here.
constexpr int IeKinds = static_cast<int>(Ie::RI) + 1;

// What the element loop found: each decoded element by kind, the causes in order.
struct Found {
  // Null where the element did not occur. Causes are not stored here but in the array below,
  // because a message may carry two of them.
  VcValue *ie[IeKinds] = {};
  VcValue *causes[2] = {};
  int causeCount = 0;
};

// Finds the value for one place in a message's set. Null means that the element did not occur, and
// the caller then puts an omit value in its place.
VcValue *memberValue(Ie member, const Found &found) {
  switch (member) {
    case Ie::CAU:
      // Messages with a single cause field take the first cause; a second one that was decoded
      // does not enter their value.
      return found.causes[0];
    case Ie::CAUS: {
      if (found.causeCount == 0) return nullptr;
      // The sequence is made as long as the number of causes found, one or two, and keeps the
      // order they had in the text.
      VcValue *causes = VcMkSEQUENCE(found.causeCount);
      for (int i = 0; i < found.causeCount; ++i) VcSetField(found.causes[i], i + 1, causes);
      return typed(causes, "Causes");
    }
    case Ie::BLLIs: {
      // The text holds a plain BLLI, and the seen check in decodeElements lets just one through,
      // so the single-element alternative of the choice is the one to use.
      VcValue *blli = found.ie[static_cast<int>(Ie::BLLI)];
      if (!blli) return nullptr;
      return typed(VcMkCHOICE(blli, "Gcsingle_LLI"), "BroadbandLowLayerInformations");
    }
    default:
      return found.ie[static_cast<int>(member)];
  }
}

// Finds the row for the message type and builds its set. A decoded element that the row does not
// list is left out without a message, and a listed one that did not occur becomes an omit of its
// type. A message type without a row gives null.
VcValue *informationElements(const std::string &type, const Found &found) {
  for (const MessageRow &row : MessageRows) {
    if (type != row.type) continue;
    VcValue *set = VcMkSET(row.count);
    for (int i = 0; i < row.count; ++i) {
      VcValue *v = memberValue(row.members[i], found);
      VcSetField(v ? v : VcMkOmit(suiteType(ieTypeName(row.members[i]))), i + 1, set);
    }
    typed(set, row.set);
    return typed(VcMkCHOICE(set, row.alternative), "InformationElements");
  }
  return nullptr;
}

// The element loop; false after a malformed, repeated or unfinished element, with its line on
// standard error.
bool decodeElements(const char *text, Found &found) {
  size_t n = std::strlen(text);
  // The elements start after nine octets: protocol discriminator 0 to 8, call reference 8 to 40,
  // message type 40 to 56 and message length 56 to 72.
  size_t p = 72;
  bool seen[IeKinds] = {};
  while (n >= p + 32) {
    std::string id = NFSubStr(text, p, 8);
    const IeRow *row = nullptr;
    for (const IeRow &r : IeRows)
      if (id == r.identifier) row = &r;
    if (!row) {
      // An element the decoder does not know is passed over by its length, when it is whole.
      long L = binary(text, p + 16, 16);
      // Leaving the loop with p still in front of the element makes the boundary check at the end
      // report it. An element of length 3 needs 24 + 32 = 56 bits.
      if (n - p < static_cast<size_t>(8 * L + 32)) break;
      p += 32 + static_cast<size_t>(8 * L);
      continue;
    }
    size_t at = p;
    // Causes bypass the seen check, since two are allowed; the third is refused before it is
    // decoded, so the array of two cannot overflow.
    if (row->ie == Ie::CAU) {
      if (found.causeCount == 2) {
        std::fprintf(stderr, "Cause appeard 3rd time at %zu in %s.\n", p, text);
        return false;
      }
      VcValue *cause = decodeIe(*row, &p, text);
      if (!cause) {
        std::fprintf(stderr, "%s has wrong coding at %zu in %s.\n",
                     found.causeCount ? "Cau2" : row->codingText, at, text);
        return false;
      }
      found.causes[found.causeCount++] = cause;
      continue;
    }
    // Elements may come in any order, but a repeated one would overwrite the value already found,
    // so it ends the decoding.
    if (seen[static_cast<int>(row->ie)]) {
      std::fprintf(stderr, "%s included second time at %zu in %s.\n", row->text, p, text);
      return false;
    }
    VcValue *ie = decodeIe(*row, &p, text);
    if (!ie) {
      std::fprintf(stderr, "%s has wrong coding at %zu in %s.\n", row->codingText, at, text);
      return false;
    }
    seen[static_cast<int>(row->ie)] = true;
    found.ie[static_cast<int>(row->ie)] = ie;
  }
  // The text must be used up exactly. One to 31 bits left over, an unknown element cut short and a
  // text of fewer than 72 characters, for which p is still 72, all end here.
  if (p != n) {
    std::fprintf(stderr, "IEs do not end on str boundary %zu for %s.\n", p, text);
    return false;
  }
  return true;
}

// Most significant bit first with leading zeros, so 65 gives "01000001".
void appendOctetBits(std::string &buffer, unsigned v) {
  for (int b = 7; b >= 0; --b) buffer += ((v >> b) & 1u) ? '1' : '0';
}

} // namespace

// ---------------------------------------------------------------------------------------------

std::string NFSubStr(const char *text, size_t start, size_t n) {
  // All or nothing: when fewer than n characters remain after start, the result is empty and not a
  // shorter piece. A null text counts as empty.
  size_t length = text ? std::strlen(text) : 0;
  if (length < start + n) return "";
  return std::string(text + start, n);
}

// Each eight bits give one character, so "00110001" is 49, the digit '1'. The loop stops at the
// last whole octet, so a short text gives fewer than n characters.
std::string NFBitStringToIA5String(const char *text, size_t position, size_t n) {
  std::string out;
  size_t length = std::strlen(text);
  for (size_t i = 0; i < n && position + 8 * i + 8 <= length; ++i)
    out += static_cast<char>(binary(text, position + 8 * i, 8));
  return out;
}

// Splits the element's first 16 bits into fields of 8, 1, 2, 1, 1 and 3. The length that follows
// is read by NFGetIELength.
VcValue *NFGetIEHeader(size_t p, const char *text) {
  VcValue *header = VcMkSEQUENCE(6);
  VcSetField(bits(text, p, 8, "IEIdentifier"), 1, header);
  VcSetField(bits(text, p + 8, 1, nullptr), 2, header);
  VcSetField(bits(text, p + 9, 2, nullptr), 3, header);
  VcSetField(bits(text, p + 11, 1, "Flag"), 4, header);
  VcSetField(bits(text, p + 12, 1, nullptr), 5, header);
  VcSetField(bits(text, p + 13, 3, "IEAI_value"), 6, header);
  return typed(header, "IEHeader");
}

// Returns the length field as a value for matching and, through the pointer, as a number of
// octets. When the 16 bits are not all there, the number is 0 and the bit string is empty.
VcValue *NFGetIELength(size_t p, const char *text, long *length) {
  std::string field = NFSubStr(text, p + 16, 16);
  if (length) *length = field.empty() ? 0 : binary(field.c_str(), 0, 16);
  return typed(VcMkBIT_STRING(field.c_str()), "IELength");
}

// These functions share decodeIe through the table: *p moves past the element on success and stays
// where it was when the result is null. None compares the identifier in the text with its kind, so
// the caller must already have chosen by it.
VcValue *NFGetATMTD(size_t *p, const char *t) { return decodeBy(Ie::ATMTD, p, t); }
VcValue *NFGetAALP(size_t *p, const char *t) { return decodeBy(Ie::AALP, p, t); }
VcValue *NFGetBBC(size_t *p, const char *t) { return decodeBy(Ie::BBC, p, t); }
VcValue *NFGetBLLI(size_t *p, const char *t) { return decodeBy(Ie::BLLI, p, t); }
VcValue *NFGetBSC(size_t *p, const char *t) { return decodeBy(Ie::BSC, p, t); }
VcValue *NFGetCAU(size_t *p, const char *t) { return decodeBy(Ie::CAU, p, t); }
VcValue *NFGetCPN(size_t *p, const char *t) { return decodeBy(Ie::CPN, p, t); }
VcValue *NFGetCS(size_t *p, const char *t) { return decodeBy(Ie::CS, p, t); }
VcValue *NFGetEPR(size_t *p, const char *t) { return decodeBy(Ie::EPR, p, t); }
VcValue *NFGetCI(size_t *p, const char *t) { return decodeBy(Ie::CI, p, t); }
VcValue *NFGetEPS(size_t *p, const char *t) { return decodeBy(Ie::EPS, p, t); }
VcValue *NFGetNI(size_t *p, const char *t) { return decodeBy(Ie::NI, p, t); }
VcValue *NFGetQOSP(size_t *p, const char *t) { return decodeBy(Ie::QOSP, p, t); }
VcValue *NFGetRI(size_t *p, const char *t) { return decodeBy(Ie::RI, p, t); }

// Four characters per hex digit, so "1F" adds "00011111". An unknown character ends the conversion
// with a warning, and what was added before it stays in the buffer. A null text adds nothing.
std::string &NFAppendOctetStringAsBitString(std::string &buffer, const char *hex) {
  for (const char *p = hex ? hex : ""; *p; ++p) {
    char c = *p;
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    if (d < 0) {
      std::fputs("Warning Trying to send unknown octet element.\n", stderr);
      break;
    }
    for (int b = 3; b >= 0; --b) buffer += ((d >> b) & 1) ? '1' : '0';
  }
  return buffer;
}

int NFVcIsInsteadOfValue(VcValue *value) { return VcIsInsteadOfValue(value); }

// Walks the value depth first and adds its bits in field order. Nothing is calculated on the way,
// so length fields go out as the value holds them. Values that stand in place of a real one, such
// as an omit, add no bits.
std::string &NFEncode(std::string &buffer, VcValue *value, int warn) {
  if (!value || VcIsInsteadOfValue(value)) return buffer;
  const char *warning = nullptr;
  switch (VcGetBaseType(value->type)) {
    case 3:
      // Taken over unchanged, since these values are already held as '0' and '1' characters.
      buffer += value->value.string ? value->value.string : "";
      break;
    case 4:
      NFAppendOctetStringAsBitString(buffer, value->value.string);
      break;
    case 22:
      // The cast keeps characters above 127 from becoming negative before their bits are taken.
      for (const char *p = value->value.string ? value->value.string : ""; *p; ++p)
        appendOctetBits(buffer, static_cast<unsigned char>(*p));
      break;
    case 16:
    case 17:
    case 28:
    case 29:
      for (unsigned i = 0; value->value.list && i < value->value.list->used; ++i)
        NFEncode(buffer, value->value.list->begin[i], warn);
      break;
    case 31:
      // Only the chosen value is written; which alternative it was leaves no trace in the bits.
      if (value->value.choice) NFEncode(buffer, value->value.choice->value, warn);
      break;
    case 1:
      // From here on the types have no bit form: they add nothing to the buffer, whether or not
      // warn lets the line be printed.
      warning = "Warning Trying to send BOOLEAN!\n";
      break;
    case 2:
      warning = "Warning Trying to send INTEGER!\n";
      break;
    case 11:
      warning = "Warning Trying to send VcHEXSTRINGD!\n";
      break;
    case 5:
    case 25:
    case 27:
    case 35:
    case 36:
      warning = "Warning Trying to send VcGraphicStringD or like\n";
      break;
    case 9:
    case 10:
    case 23:
    case 24:
      warning = "Warning Trying to send VcANYD and the like!\n";
      break;
    case 18:
    case 19:
    case 20:
    case 21:
    case 26:
      warning = "Warning Trying to send VcString that is not IA5.\n";
      break;
    case 34:
      warning = "Warning Trying to send ANYVALUE!\n";
      break;
    default:
      break;
  }
  if (warning && warn) std::fputs(warning, stderr);
  return buffer;
}

// Undoes the nesting built by NFPDU2Sig: field 1 of the signal is the content, and field 2 of the
// content is the bit text. A signal of another shape gives "". The pointer leads into the signal's
// own string, so it is valid no longer than that value.
const char *NFSignalBitText(VcValue *signal) {
  VcValue *inner = VcIsStructured(VcGetType(signal)) ? VcGetField(1, signal) : nullptr;
  VcValue *text = inner && VcIsStructured(inner->type) ? VcGetField(2, inner) : nullptr;
  if (!text || !VcIsString(text->type) || !text->value.string) return "";
  return text->value.string;
}

VcValue *NFPDU2Sig(VcValue *value, int32_t pco) {
  const IcSuite &s = IcCurrentSuite();
  VcPCOQueue *record = IcGetPCO(pco);
  const char *name = record && record->Name ? record->Name : "";
  // Output to the operator is printed and the value returned as it came, without being encoded or
  // wrapped as a signal.
  if (pco == s.IcOperatorPCO) {
    VcValue *first = VcIsStructured(VcGetType(value)) ? VcGetField(1, value) : nullptr;
    const char *text =
        first && VcIsString(first->type) && first->value.string ? first->value.string : "";
    std::fprintf(stderr, "Try to output %s\n", text);
    return value;
  }
  int type = typeNumber(value);
  // These two requests have no PDU to encode. AAL_EST_RQ becomes AAL_EST_IN and AAL_REL_RQ becomes
  // AAL_REL_IN, each carrying just the name of the PCO.
  if (type >= 0 && (type == descriptorOf("AAL_EST_RQ") || type == descriptorOf("AAL_REL_RQ"))) {
    VcValue *signal = VcMkSEQUENCE(1);
    VcSetField(VcMkCSTRING(name), 1, signal);
    return typed(signal, type == descriptorOf("AAL_EST_RQ") ? "AAL_EST_IN" : "AAL_REL_IN");
  }
  std::string text;
  NFEncode(text, value, 1);
  // Field 1 names the PCO and field 2 holds the bits; NFSignalBitText relies on this order.
  VcValue *content = VcMkSEQUENCE(2);
  VcSetField(VcMkCSTRING(name), 1, content);
  VcSetField(VcMkCSTRING(text.c_str()), 2, content);
  VcValue *signal = VcMkSEQUENCE(1);
  VcSetField(content, 1, signal);
  return typed(signal, "DSS2_PDU");
}

VcValue *NFSig2PDU(VcValue *signal) {
  int type = typeNumber(signal);
  // A primitive comes back as an empty list of its own type, so the PCO name that the signal
  // carried is not part of the value to match.
  for (const char *primitive : {"AAL_EST_IN", "AAL_EST_CO", "AAL_REL_IN", "AAL_REL_CO"})
    if (type >= 0 && type == descriptorOf(primitive)) return typed(VcMkLIST(), primitive);
  if (type >= 0 && type == descriptorOf("DSS2_PDU")) return NFConvertBitStringToMessage(signal);
  // Any other signal is reported and handed back undecoded.
  std::fprintf(stderr, "Unknown Type of message %d.\n", type);
  return signal;
}

// Cuts the fixed nine-octet header by position and leaves the rest to decodeElements. A text that
// is too short does not stop it: the header fields out of reach become empty bit strings.
VcValue *NFConvertBitStringToMessage(VcValue *signal) {
  const char *text = NFSignalBitText(signal);
  VcValue *callReference = VcMkSEQUENCE(4);
  // The call reference covers bits 8 to 40, split into 4, 4, 1 and 23.
  VcSetField(bits(text, 8, 4, nullptr), 1, callReference);
  VcSetField(bits(text, 12, 4, nullptr), 2, callReference);
  VcSetField(bits(text, 16, 1, "Flag"), 3, callReference);
  VcSetField(bits(text, 17, 23, "Cr_value"), 4, callReference);
  VcValue *messageType = VcMkSEQUENCE(6);
  // The message type covers bits 40 to 56, split into 8, 1, 2, 1, 2 and 2. Its first 8 bits are
  // also what selects the row in MessageRows below.
  VcSetField(bits(text, 40, 8, "MessageIdentifier"), 1, messageType);
  VcSetField(bits(text, 48, 1, nullptr), 2, messageType);
  VcSetField(bits(text, 49, 2, nullptr), 3, messageType);
  VcSetField(bits(text, 51, 1, "Flag"), 4, messageType);
  VcSetField(bits(text, 52, 2, nullptr), 5, messageType);
  VcSetField(bits(text, 54, 2, "MSGAI_value"), 6, messageType);
  VcValue *header = VcMkSEQUENCE(3);
  VcSetField(bits(text, 0, 8, "ProtocolDiscriminator"), 1, header);
  VcSetField(typed(callReference, "CallReference"), 2, header);
  VcSetField(typed(messageType, "MessageType"), 3, header);

  Found found;
  VcValue *elements = nullptr;
  if (decodeElements(text, found)) {
    elements = informationElements(NFSubStr(text, 40, 8), found);
  } else {
    // A message with faulty elements still becomes a DSS2_PDU with its header decoded, but its
    // elements are replaced by the invalid alternative, so what was decoded before the fault is
    // dropped.
    VcValue *invalid = typed(VcMkOCTET_STRING("BBBB"), "IEs_INVALID");
    elements = typed(VcMkCHOICE(invalid, "GciEs_INVALID"), "InformationElements");
  }
  VcValue *message = VcMkSEQUENCE(3);
  VcSetField(typed(header, "MessageHeader"), 1, message);
  // Kept as bits for matching; the element loop goes by the end of the text, not by this field.
  VcSetField(bits(text, 56, 16, "MessageLength"), 2, message);
  VcSetField(elements, 3, message);
  return typed(message, "DSS2_PDU");
}
