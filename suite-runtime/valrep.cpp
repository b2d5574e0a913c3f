// Type descriptors, test values and matching symbols: making, reading, retyping, copying,
// assigning and removing them.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "suite-runtime/ic.h"
#include "suite-runtime/vc.h"

// Builds and manages values that each point to a type descriptor, where the descriptor's parent
// chain ends in a base code that tells which member of the value's union is in use. Makers,
// accessors, copying, assignment and removal all turn on that code, so a wrong type pointer means
// wrong memory handling. VcBaseTypes has to run before the makers, which read the global
// descriptors it fills. New records come from whichever memory is selected at the time, and a
// list's slots are kept in the same memory as the list. A structured value owns its list and the
// elements in it, while descriptors are shared and outlive the values.
VcType *VcUndefined, *VcBOOLEAN, *VcINTEGER, *VcBIT_STRING, *VcOCTET_STRING, *VcNULL,
    *VcOBJECT_IDENTIFIER, *VcObjectDescriptor, *VcREAL, *VcENUMERATED, *VcHEXSTRING, *VcSEQUENCE,
    *VcSET, *VcNumericString, *VcPrintableString, *VcTeletexString, *VcVideotexString, *VcIA5String,
    *VcUTCTime, *VcGeneralizedTime, *VcGraphicString, *VcVisibleString, *VcGeneralString,
    *VcSEQUENCE_OF, *VcSET_OF, *VcCHOICE, *VcPDU, *VcANY, *VcISO646String, *VcT61String;
// Neither of these has a row in BaseRows, so VcBaseTypes leaves both as they are.
VcType *VcR_TYPE, *VcTAGGED;

// Warnings come out only while this is exactly 0. VcWarningOFF subtracts one and VcWarningON adds
// one, so nested pairs cancel out, and the two calls have to be balanced.
int VcWarningState = 0;

namespace {

constexpr const char *NullType = "<NULL> type";
constexpr const char *NullValue = "<NULL> value";

// The base descriptors: code, global, name (null where the registry gives none).
struct BaseRow {
  int code;
  // The address of the global, not its content: the table is fixed before any descriptor exists,
  // VcBaseTypes writes through it, and lookups read through it later.
  VcType **global;
  const char *name;
  bool byTag; // VcTag2Type knows it
};
// A null name hides a row from VcStr2Type and makes VcTag2Str return null. Rows 5 and 10 can be
// found by name but not through VcTag2Type.
const BaseRow BaseRows[] = {
    {-1, &VcUndefined, nullptr, false},
    {1, &VcBOOLEAN, "BOOLEAN", true},
    {2, &VcINTEGER, "INTEGER", true},
    {3, &VcBIT_STRING, "BIT_STRING", true},
    {4, &VcOCTET_STRING, "OCTET_STRING", true},
    {5, &VcNULL, "NULL", false},
    {6, &VcOBJECT_IDENTIFIER, "OBJECT_IDENTIFIER", true},
    {7, &VcObjectDescriptor, "ObjectDescriptor", true},
    {9, &VcREAL, "REAL", true},
    {10, &VcENUMERATED, "ENUMERATED", false},
    {11, &VcHEXSTRING, "HEXSTRING", true},
    {16, &VcSEQUENCE, "SEQUENCE", true},
    {17, &VcSET, "SET", true},
    {18, &VcNumericString, "NumericString", true},
    {19, &VcPrintableString, "PrintableString", true},
    {20, &VcTeletexString, "TeletexString", true},
    {21, &VcVideotexString, "VideotexString", true},
    {22, &VcIA5String, "IA5String", true},
    {23, &VcUTCTime, "UTCTime", true},
    {24, &VcGeneralizedTime, "GeneralizedTime", true},
    {25, &VcGraphicString, "GraphicString", true},
    {26, &VcVisibleString, "VisibleString", true},
    {27, &VcGeneralString, "GeneralString", true},
    {28, &VcSEQUENCE_OF, "SEQUENCE_OF", true},
    {29, &VcSET_OF, "SET_OF", true},
    {31, &VcCHOICE, "CHOICE", true},
    {32, &VcPDU, "PDU", true},
    {34, &VcANY, nullptr, false},
    {35, &VcISO646String, "ISO646String", true},
    {36, &VcT61String, "T61String", true},
};

// Gives null for a code without a row, such as 8 or 30, so callers must test the result before
// using it.
const BaseRow *baseRow(int code) {
  for (const BaseRow &row : BaseRows)
    if (row.code == code) return &row;
  return nullptr;
}

// A null value gives -1, the same answer as a value with no type or with the undefined type, so
// callers can treat the three alike.
int baseOf(VcValue *value) { return value ? VcGetBaseType(value->type) : -1; }

// The string kinds proper. Codes 6 and 7 are also stored as text but are left out here, so
// VcIsString says no to them; isTextCode adds them for storage questions.
bool isStringCode(int code) {
  return code == 3 || code == 4 || code == 11 || (code >= 18 && code <= 27) || code == 35 ||
         code == 36;
}
bool isTextCode(int code) { return isStringCode(code) || code == 6 || code == 7; }
// Code 5 shares the integer word for storage, yet VcIsSimple leaves it out, so VcGetINTEGER
// refuses a NULL value.
bool isIntegerWordCode(int code) { return code == 1 || code == 2 || code == 5 || code == 10; }
bool isStructuredCode(int code) { return code == 16 || code == 17 || code == 28 || code == 29; }

// What a value's union holds, by base code; values of different storage are never mixed.
enum class Storage { None, Word, Real, Text, List, Choice };
// Copying, assigning and removing all dispatch on this answer, so a new base code must be placed
// here first. Codes 32, 34 and -1 fall through to None, for which those functions warn.
Storage storageOf(int code) {
  if (isIntegerWordCode(code)) return Storage::Word;
  if (code == 9) return Storage::Real;
  if (isTextCode(code)) return Storage::Text;
  if (isStructuredCode(code)) return Storage::List;
  if (code == 31) return Storage::Choice;
  return Storage::None;
}

// Sets only type and attribute. The matching symbol makers leave the union alone after this, so
// the code relies on VcMalloc handing out zeroed memory.
VcValue *newValue(VcType *type) {
  auto *v = static_cast<VcValue *>(VcMalloc(sizeof(VcValue), ""));
  v->type = type;
  v->attribute = 0;
  return v;
}

// Null text is stored as an empty string, and the value gets its own string, which VcRmValue later
// frees.
VcValue *newText(VcType *type, const char *text) {
  VcValue *v = newValue(type);
  v->value.string = VcStrDup(text ? text : "");
  return v;
}

// The memory a list's slots belong in: its own record's, so that a permanent list changed while
// temporary memory is selected never points into a frame.
template <class F>
void inMemoryOf(const void *record, F &&body) {
  // The caller's memory choice is put back after the body, so the switch does not leak into later
  // allocations.
  int mode = VcGetAlloc();
  VcSetMalloc(VcIsLegalTemporary(record) ? VcTemporaryMemory : VcStaticMemory);
  body();
  VcSetMalloc(mode);
}

// Returns true when the caller must stop. A matching symbol is refused even if its type is
// structured, because its union need not hold a list of fields.
bool warnNotSequence(VcValue *sequence, const char *name, const char *nullText,
                     const char *kindText) {
  if (!sequence) {
    VcWarning(name, nullText);
    return true;
  }
  if (!VcIsStructured(sequence->type) || VcIsInsteadOfValue(sequence)) {
    VcWarning(name, kindText);
    return true;
  }
  return false;
}

// Shared by VcAddElem and VcAddElemZ. On a wrong container it warns and hands the container back
// unchanged; otherwise the list takes over the element pointer without copying it.
VcValue *addElem(VcValue *value, VcValue *sequence_of, bool atEnd, const char *name) {
  if (!sequence_of) {
    VcWarning(name, "<NULL> SEQUENCE_OF");
    return nullptr;
  }
  if (!VcIsStructured(sequence_of->type) || VcIsInsteadOfValue(sequence_of)) {
    VcWarning(name, "trying to add element to non-SEQUENCE_OF");
    return sequence_of;
  }
  int code = VcGetBaseType(sequence_of->type);
  if (!sequence_of->value.list)
    inMemoryOf(sequence_of, [&] { sequence_of->value.list = VcListCreate(0); });
  VcList *list = sequence_of->value.list;
  // An element with no known type takes the list's element type, if that is known. This is done
  // just for codes 28 and 29, since the fields of a SEQUENCE or SET have no common type.
  if (value && (code == 28 || code == 29) && VcGetBaseType(value->type) == -1 && list->type &&
      VcGetBaseType(list->type) != -1)
    VcSetType(list->type, value);
  inMemoryOf(list, [&] { atEnd ? VcListAddLast(list, value) : VcListAddFirst(list, value); });
  return sequence_of;
}

// 32-bit counting of a range's values: 0 when upper < lower, and 0 for all 2^32 integers.
int significantBytes(int32_t lower, int32_t upper) {
  if (upper < lower) return 0;
  uint32_t count = static_cast<uint32_t>(upper) - static_cast<uint32_t>(lower) + 1u;
  int bits = 0;
  while (count) {
    ++bits;
    count >>= 1;
  }
  return bits == 0 ? 0 : (bits - 1) / 8 + 1;
}

// A missing list or a missing entry means an open end, and the fallback stands in for it. The
// entry is read as an integer without a check of its type.
long boundOf(VcList *list, unsigned index, long fallback) {
  VcValue *v = list ? VcListGetValue(list, index) : nullptr;
  return v ? v->value.integer : fallback;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Diagnostics.

namespace {

// Warnings held while a test case runs: each text once, in the order first seen, with the
// number of times it came.
struct HeldWarning {
  std::string text;
  long count;
};
// While true, VcWarning collects into heldWarnings instead of printing.
bool holdingWarnings = false;
std::vector<HeldWarning> heldWarnings;

void writeHeldWarnings() {
  for (const HeldWarning &w : heldWarnings) {
    if (w.count > 1)
      std::fprintf(stderr, "%s (%ld times)\n", w.text.c_str(), w.count);
    else
      std::fprintf(stderr, "%s\n", w.text.c_str());
  }
  std::fflush(stderr);
  // Emptying the list lets both VcReleaseWarnings and the exit handler call this function without
  // printing a warning twice.
  heldWarnings.clear();
}

} // namespace

void VcWarning(const char *name, const char *message) {
  // A muted warning is dropped here, before the holding step, so it is neither stored nor counted.
  if (VcWarningState != 0) return;
  std::string text = std::string("WARNING: ") + (message ? message : "") + " in function \"" +
                     (name ? name : "") + "\"";
  if (!holdingWarnings) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  // The comparison covers the whole text with the function name in it, so the same message from
  // two functions makes two entries. Three identical warnings end as one entry with count 3,
  // printed with "(3 times)".
  for (HeldWarning &w : heldWarnings)
    if (w.text == text) {
      ++w.count;
      return;
    }
  heldWarnings.push_back({std::move(text), 1});
}

void VcHoldWarnings() {
  // Becomes true only once atexit has accepted the handler, so later calls do not register it
  // again, while a failed registration is retried at the next call.
  static bool registered = false;
  // A program that ends in the middle of a test case still writes what it held.
  if (!registered) registered = std::atexit(writeHeldWarnings) == 0;
  holdingWarnings = true;
}

// Writes what was held before turning holding off; warnings after this go straight to stderr
// again.
void VcReleaseWarnings() {
  writeHeldWarnings();
  holdingWarnings = false;
}

// Goes out at once, whatever VcWarningState says and whether or not warnings are being held.
void VcMessage(const char *name, const char *message) {
  std::fprintf(stderr, "%s: %s\n", name, message);
}
// Every OFF needs its ON: the counter mutes on any value other than 0, so one surplus ON, which
// leaves it at 1, silences warnings as well.
void VcWarningOFF() { --VcWarningState; }
void VcWarningON() { ++VcWarningState; }

void VcBaseTypes() {
  if (VcUndefined) return; // made once; type descriptors are never removed
  int mode = VcGetAlloc();
  // The globals must outlive any temporary frame, so the descriptors are made in permanent memory
  // whatever mode the caller had, and that mode is then restored.
  VcSetPermAlloc();
  for (const BaseRow &row : BaseRows) *row.global = VcMkType(row.code);
  VcSetMalloc(mode);
}

// ---------------------------------------------------------------------------------------------
// Type descriptors.

VcType *VcMkType(int name) {
  // The restriction, locals, info and default value are not set here; other functions test them
  // for null, so they depend on the record starting out zeroed.
  auto *t = static_cast<VcType *>(VcMalloc(sizeof(VcType), ""));
  // Without a parent the new type is its own base, and its name serves as base code until
  // VcSetParent links it.
  t->parent = nullptr;
  t->name = name;
  // Class 1 with the 4 bit clear, so VcGetClass gives 1 and VcGetImplicit gives 1 until VcTagType
  // changes them.
  t->class_ = 1;
  t->tag = name;
  t->attribute = 0;
  return t;
}

// Changes the descriptor in place, so all values and derived types that point to it see the new
// code. Class, parent and restrictions stay.
VcType *VcReType(VcType *type, int name) {
  if (!type) {
    VcWarning("VcReType", NullType);
    return nullptr;
  }
  type->name = name;
  type->tag = name;
  return type;
}

// The chain must stay free of loops, because VcGetBaseType and the other walks run until they meet
// a null parent.
VcType *VcSetParent(VcType *parent, VcType *type) {
  if (!type) {
    VcWarning("VcSetParent", NullType);
    return nullptr;
  }
  type->parent = parent;
  return type;
}

VcType *VcGetParent(VcType *type) {
  if (!type) {
    VcWarning("VcGetParent", "<NULL type");
    return nullptr;
  }
  return type->parent;
}

int VcGetName(VcType *type) {
  if (!type) {
    VcWarning("VcGetName", NullType);
    return -1;
  }
  return type->name;
}

// The tag of this descriptor alone; VcGetBaseTag is the one that follows the parents.
int VcGetTag(VcType *type) {
  if (!type) {
    VcWarning("VcGetTag", NullType);
    return -1;
  }
  return type->tag;
}

// The class byte holds the class (0 to 3) and 4 when the tag is not implicit.
int VcGetClass(VcType *type) {
  if (!type) {
    VcWarning("VcGetClass", NullType);
    return -1;
  }
  return type->class_ & 3;
}

int VcGetImplicit(VcType *type) {
  if (!type) {
    VcWarning("VcGetImplicit", NullType);
    return 0;
  }
  return (type->class_ & 4) ? 0 : 1;
}

// Packs class and tagging mode into one byte. Class 2 with implicit 0 gives 2 + 4 = 6, from which
// VcGetClass reads 6 & 3 = 2 and VcGetImplicit reads 0. A null type is passed over without a
// warning.
VcType *VcTagType(int class_, int tag, int implicit, VcType *type) {
  if (!type) return nullptr;
  type->tag = tag;
  type->class_ = static_cast<signed char>((class_ & 3) + (implicit ? 0 : 4));
  return type;
}

VcType *VcSetTypeAttribute(int attribute, VcType *type) {
  if (!type) {
    VcWarning("VcSetTypeAttribute", NullType);
    return nullptr;
  }
  type->attribute = attribute;
  return type;
}

// A test rather than a getter: it answers whether the attribute equals the one given, not which
// one is set.
int VcGetTypeAttribute(int attribute, VcType *type) {
  if (!type) {
    VcWarning("VcGetTypeAttribute", NullType);
    return 0;
  }
  return type->attribute == attribute;
}

// Keeps the pointer without copying, so the value must live as long as the descriptor does.
VcType *VcSetDefaultValue(VcValue *value, VcType *type) {
  if (!type) {
    VcWarning("VcSetDefaultValue", NullType);
    return nullptr;
  }
  type->default_value = value;
  return type;
}

VcValue *VcTypeGetDefaultValue(VcType *type) {
  if (!type) {
    VcWarning("VcTypeGetDefaultValue", NullType);
    return nullptr;
  }
  return type->default_value;
}

// Follows the parents to the root and returns its name. Null gives -1, which is also the code of
// VcUndefined, so "no type" and "undefined type" look the same to callers.
int VcGetBaseType(VcType *type) {
  if (!type) return -1;
  while (type->parent) type = type->parent;
  return type->name;
}

int VcGetBaseClass(VcType *type) {
  if (!type) return -1;
  int found = -1;
  for (VcType *t = type; t; t = t->parent) {
    int c = t->class_ & 3;
    if (c != -1) found = c;
  }
  return found;
}

// Stops one step short of an undefined root. For a type with tag 5 whose parent has tag 7 and
// hangs below a descriptor named -1, the result is 7.
int VcGetBaseTag(VcType *type) {
  if (!type) return -1;
  VcType *t = type;
  while (t->parent && t->parent->name != -1) t = t->parent;
  return t->tag;
}

// New entries go to the front, so if a name is added twice VcGetLocal finds the later one.
VcType *VcAddLocal(const char *name, VcType *local_type, VcType *parent) {
  if (!parent) return nullptr;
  auto *entry = static_cast<VcTypeList *>(VcMalloc(sizeof(VcTypeList), ""));
  entry->type = local_type;
  entry->name = VcStrDup(name ? name : "");
  entry->next = parent->locals;
  parent->locals = entry;
  return parent;
}

// Moves the whole list from holder to parent and frees the holder, which must not be used
// afterwards. The list replaces whatever the parent had; it is not joined to it. If either
// argument is null, nothing is moved or freed.
VcType *VcRegisterLocal(VcType *holder, VcType *parent) {
  if (!holder || !parent) return parent;
  parent->locals = holder->locals;
  holder->locals = nullptr;
  VcFree(holder, sizeof(VcType), "");
  return parent;
}

// Searches just the locals attached to this descriptor and does not climb its parent chain.
VcType *VcGetLocal(const char *name, VcType *parent) {
  if (!parent || !name) return nullptr;
  for (VcTypeList *l = parent->locals; l; l = l->next)
    if (l->name && std::strcmp(l->name, name) == 0) return l->type;
  return nullptr;
}

// The text is a run of pairs with a dollar sign after each piece, for example "1$red$2$blue$",
// which VcEnumGet takes apart.
VcType *VcEnumMap(const char *data, VcType *type) {
  if (!type) return nullptr;
  type->info = VcStrDup(data ? data : "");
  return type;
}

const char *VcEnumGet(const char *name, VcType *type) {
  // The returned pointer leads into this shared string, so the next successful lookup overwrites
  // it; callers that keep the text must copy it.
  static std::string result;
  constexpr const char *Undefined = "Undefined enumeration";
  const char *info = nullptr;
  // The nearest descriptor with a map wins. An empty map counts as found, so it hides a map
  // further up and the lookup ends as undefined.
  for (VcType *t = type; t; t = t->parent)
    if (t->info) {
      info = t->info;
      break;
    }
  if (!info || !*info || !name) return Undefined;
  const char *pair = nullptr;
  size_t n = std::strlen(name);
  if (std::strncmp(info, name, n) == 0) {
    pair = info;
  } else {
    // The dollar signs on both sides make sure a whole piece matches. In "1$red$2$blue$" the name
    // 2 is sought as "$2$", and stepping past the first dollar leaves "2$blue$", whose second
    // piece is blue.
    std::string needle = std::string("$") + name + "$";
    const char *at = std::strstr(info, needle.c_str());
    if (!at) return Undefined;
    pair = at + 1;
  }
  // The pair is "first$second$"; the result is the second piece.
  std::string text(pair, strnlen(pair, 1023));
  size_t dollar = text.find('$');
  if (dollar == std::string::npos) return Undefined;
  // The closing dollar may be absent on the last pair: "2$blue" still gives blue, as the rest of
  // the text is taken.
  size_t end = text.find('$', dollar + 1);
  result = text.substr(dollar + 1, end == std::string::npos ? std::string::npos : end - dollar - 1);
  return result.c_str();
}

// The kind decides which member of content is used: a contained restriction holds a chain of
// types, the other kinds hold a list of values.
VcRestriction *VcMkRes(unsigned kind) {
  auto *r = static_cast<VcRestriction *>(VcMalloc(sizeof(VcRestriction), ""));
  r->type = kind;
  return r;
}

VcRestriction *VcResAddElem(VcValue *value, VcRestriction *res) {
  if (!res) return nullptr;
  // Order matters, since VcGetLength reads entry 0 of a range as the lower bound and entry 1 as
  // the upper. The result is stored back because the first addition creates the list.
  res->content.value = VcListAddLast(res->content.value, value);
  return res;
}

// Returns the restriction, not the type. It is linked through its own next field, so one
// restriction can belong to a single type's chain.
VcRestriction *VcAddRes(VcRestriction *res, VcType *type) {
  if (!type) {
    VcWarning("VcAddRes", NullType);
    return nullptr;
  }
  if (res) {
    res->next = type->restriction;
    type->restriction = res;
  }
  return res;
}

VcRestriction *VcAddContainedType(VcType *include, VcRestriction *res) {
  if (!res) return nullptr;
  // The kind check keeps a chain of types from being written where the other kinds keep their
  // value list.
  if (res->type != VcResContained) {
    VcWarning("VcAddContainedType", "adding type reference to non-contained restriction");
    return res;
  }
  auto *entry = static_cast<VcTypeList *>(VcMalloc(sizeof(VcTypeList), ""));
  entry->type = include;
  entry->next = res->content.include;
  res->content.include = entry;
  return res;
}

VcRestriction *VcGetRes(VcType *type) { return type ? type->restriction : nullptr; }
unsigned VcGetResType(VcRestriction *res) { return res ? res->type : 0; }

VcRestriction *VcResNext(VcRestriction *res) {
  if (!res) {
    VcWarning("VcResNext", "<NULL> restriction");
    return nullptr;
  }
  return res->next;
}

VcList *VcGetResValue(VcRestriction *res) {
  if (!res) return nullptr;
  // Returning content.value here would present a chain of types as a value list.
  if (res->type == VcResContained) {
    VcWarning("VcGetResValue", "restriction value requested from contained restriction");
    return nullptr;
  }
  return res->content.value;
}

VcTypeList *VcGetResInclude(VcRestriction *res) {
  if (!res) return nullptr;
  if (res->type != VcResContained) {
    VcWarning("VcGetResInclude", "contained value requested from restriction value");
    return nullptr;
  }
  return res->content.include;
}

int VcGetLength(VcType *type) {
  // A restriction must sit on the type itself; one that exists only on a parent gives -1 here,
  // although the loop below does take parents into account.
  if (!type || !type->restriction) return -1;
  int code = VcGetBaseType(type);
  bool integer = code == 2;
  if (!integer && !isStringCode(code)) return -1;
  // Starts with the widest range, and each restriction can only narrow it. Kinds that say nothing
  // about this base type leave lo and hi at the limits and so have no effect.
  int32_t lower = INT32_MIN, upper = INT32_MAX;
  for (VcType *t = type; t; t = t->parent) {
    for (VcRestriction *r = t->restriction; r; r = r->next) {
      if (r->type == VcResContained) continue;
      long lo = INT32_MIN, hi = INT32_MAX;
      if (integer && r->type == VcResValueRange) {
        lo = boundOf(r->content.value, 0, INT32_MIN);
        hi = boundOf(r->content.value, 1, INT32_MAX);
      } else if (!integer && r->type == VcResSize) {
        // A plain size carries one number, the upper bound. With size 8 the bounds are 0 and 8, so
        // the result is 8.
        lo = 0;
        hi = boundOf(r->content.value, 0, INT32_MAX);
      } else if (!integer && r->type == VcResSizeRange) {
        lo = boundOf(r->content.value, 0, INT32_MIN);
        hi = boundOf(r->content.value, 1, INT32_MAX);
      }
      // Restrictions on the type and its parents are intersected: 0 to 100 here and 10 to 500 on a
      // parent leave 10 to 100.
      if (static_cast<int32_t>(lo) > lower) lower = static_cast<int32_t>(lo);
      if (static_cast<int32_t>(hi) < upper) upper = static_cast<int32_t>(hi);
    }
  }
  if (integer) return significantBytes(lower, upper);
  // Unsigned subtraction avoids signed overflow. If no size restriction was met, the bounds are
  // still the two limits, their difference is 2^32 - 1, and the cast turns it into -1, the same
  // answer as for an unrestricted type.
  return static_cast<int32_t>(static_cast<uint32_t>(upper) - static_cast<uint32_t>(lower));
}

int VcIsSimple(VcType *type) {
  int c = VcGetBaseType(type);
  return c == 1 || c == 2 || c == 10;
}
int VcIsInteger(VcType *type) { return VcGetBaseType(type) == 2; }
int VcIsString(VcType *type) { return isStringCode(VcGetBaseType(type)); }
// True for SET as well as SEQUENCE, but not for the two list kinds; VcIsStructured covers all
// four.
int VcIsSequence(VcType *type) {
  int c = VcGetBaseType(type);
  return c == 16 || c == 17;
}
int VcIsSequenceOf(VcType *type) {
  int c = VcGetBaseType(type);
  return c == 28 || c == 29;
}
int VcIsStructured(VcType *type) { return isStructuredCode(VcGetBaseType(type)); }
int VcIsChoice(VcType *type) { return VcGetBaseType(type) == 31; }
int VcIsReal(VcType *type) { return VcGetBaseType(type) == 9; }
int VcIsOCTET_STRING(VcType *type) { return VcGetBaseType(type) == 4; }

// ---------------------------------------------------------------------------------------------
// Type registry.

VcType *VcStr2Type(const char *text) {
  // Names must match the table exactly, underscores included: "OCTET_STRING" is found and "OCTET
  // STRING" is not. The result is also null until VcBaseTypes has run.
  if (!text) return nullptr;
  for (const BaseRow &row : BaseRows)
    if (row.name && std::strcmp(row.name, text) == 0) return *row.global;
  return nullptr;
}

VcType *VcTag2Type(int code) {
  const BaseRow *row = baseRow(code);
  return row && row->byTag ? *row->global : nullptr;
}

const char *VcTag2Str(int code) {
  const BaseRow *row = baseRow(code);
  return row ? row->name : nullptr;
}

const char *NFVcTypeToStr(VcType *type) {
  if (!type) return "<NULL>";
  // Base names are tried before the symbol table. Codes -1 and 34 have rows without a name, so
  // they go on to the checks below.
  if (const char *base = VcTag2Str(type->name)) return base;
  if (type->name >= IcSymTabOffset) {
    if (const IcSymTabEntry *e = IcSymTabEntryOf(type->name)) return e->Name;
  }
  return "UNKNOWN TYPE";
}

const char *VcTypeToStr(VcType *type) {
  if (!type) {
    VcWarning("VcTypeToStr", NullType);
    return "<NULL>";
  }
  // Mutes any warning raised during the name lookup; the matching ON must follow before returning.
  VcWarningOFF();
  const char *name = NFVcTypeToStr(type);
  VcWarningON();
  return name;
}

// ---------------------------------------------------------------------------------------------
// Values.

VcValue *VcMkBOOLEAN(long base_value) {
  VcValue *v = newValue(VcBOOLEAN);
  // Any nonzero number becomes 1, so two true values hold the same word.
  v->value.integer = base_value ? 1 : 0;
  return v;
}

VcValue *VcMkINTEGER(long value) {
  VcValue *v = newValue(VcINTEGER);
  v->value.integer = value;
  return v;
}

VcValue *VcMkENUMERATED(long value) {
  VcValue *v = newValue(VcENUMERATED);
  v->value.integer = value;
  return v;
}

VcValue *VcMkNULL() {
  VcValue *v = newValue(VcNULL);
  v->value.integer = 0;
  return v;
}

VcValue *VcMkR_TYPE(long value) {
  VcValue *v = newValue(VcR_TYPE);
  v->value.integer = value;
  return v;
}

VcValue *VcMkREAL(long mantissa, long base, long exponent) {
  VcValue *v = newValue(VcREAL);
  // The three numbers live in a record of their own, which VcRmValue frees along with the value.
  v->value.real = static_cast<VcReal *>(VcMalloc(sizeof(VcReal), ""));
  *v->value.real = {mantissa, base, exponent};
  return v;
}

VcValue *VcMkOCTET_STRING(const char *value) { return newText(VcOCTET_STRING, value); }
VcValue *VcMkBIT_STRING(const char *value) { return newText(VcBIT_STRING, value); }
VcValue *VcMkHEXSTRING(const char *value) { return newText(VcHEXSTRING, value); }
VcValue *VcMkOBJECT_IDENTIFIER(const char *value) { return newText(VcOBJECT_IDENTIFIER, value); }
VcValue *VcMkObjectDescriptor(const char *value) { return newText(VcObjectDescriptor, value); }
VcValue *VcMkUTCTime(const char *value) { return newText(VcUTCTime, value); }
VcValue *VcMkGeneralizedTime(const char *value) { return newText(VcGeneralizedTime, value); }
// C strings get the IA5String type; there is no descriptor of their own for them.
VcValue *VcMkCSTRING(const char *value) { return newText(VcIA5String, value); }

VcValue *VcMkCHOICE(VcValue *value, const char *name) {
  VcValue *v = newValue(VcCHOICE);
  v->value.choice = static_cast<VcChoice *>(VcMalloc(sizeof(VcChoice), ""));
  v->value.choice->value = value;
  // Keeps the name pointer as given. It must outlive the value and its copies, since VcCopy shares
  // it and VcRmValue does not free it. The inner value, by contrast, is taken over and removed
  // with the choice.
  v->value.choice->name = name;
  return v;
}

VcValue *VcMkSEQUENCE(int nfields) {
  VcValue *v = newValue(VcSEQUENCE);
  // The list starts with nfields used slots, all empty, so VcSeqSize reports nfields before any
  // field is set. A negative count is taken as 0.
  v->value.list = VcListCreate(nfields < 0 ? 0 : nfields);
  return v;
}

VcValue *VcMkSET(int nfields) {
  VcValue *v = VcMkSEQUENCE(nfields);
  v->type = VcSET;
  return v;
}

VcValue *VcMkLIST() {
  VcValue *v = newValue(VcSEQUENCE_OF);
  v->value.list = VcListCreate(0);
  // The undefined element type marks the list as open, so VcSetListType or VcSetType can settle it
  // later from the elements.
  v->value.list->type = VcUndefined;
  return v;
}

VcValue *VcMkSEQUENCE_OF(VcType *type) {
  VcValue *v = VcMkSEQUENCE(0);
  // The type must be changed before the next call, because VcSetListType refuses a value that is
  // not a SEQUENCE_OF or SET_OF.
  v->type = VcSEQUENCE_OF;
  return VcSetListType(type, v);
}

VcValue *VcMkSET_OF(VcType *type) {
  VcValue *v = VcMkSEQUENCE(0);
  v->type = VcSET_OF;
  return VcSetListType(type, v);
}

// Adds no wrapper: the same value comes back, and an ordinary value keeps its own type, because
// VcSetType leaves it alone for code 32.
VcValue *VcMkPDU(VcValue *value) { return VcSetType(VcPDU, value); }
VcValue *VcMkANY(VcValue *value) { return VcSetType(VcANY, value); }

VcValue *VcMkOmit(VcType *type) {
  VcValue *v = newValue(type);
  // The attribute alone makes this a matching symbol; the type merely says what it stands in for,
  // and the union has no content.
  v->attribute = VcOmitValue;
  return v;
}

VcValue *VcMkAnyOne(VcType *type) {
  VcValue *v = newValue(type);
  v->attribute = VcAnyValue;
  return v;
}

VcValue *VcMkAnyOrNone(VcType *type) {
  VcValue *v = newValue(type);
  v->attribute = VcAnyOrOmit;
  return v;
}

// ---------------------------------------------------------------------------------------------
// Accessors.

VcType *VcGetType(VcValue *value) { return value ? value->type : nullptr; }

// Returns the root descriptor itself, whereas VcGetType returns the value's own, possibly derived,
// type.
VcType *VcBaseType(VcValue *value) {
  if (!value || !value->type) return nullptr;
  VcType *t = value->type;
  while (t->parent) t = t->parent;
  return t;
}

int VcValueAttribute(VcValue *value) { return value ? value->attribute : 0; }

VcValue *VcSetValueAttribute(int attribute, VcValue *value) {
  if (!value) return nullptr;
  value->attribute = attribute;
  return value;
}

int VcGetValueAttribute(int attribute, VcValue *value) {
  return value ? value->attribute == attribute : 0;
}

// True when the attribute is exactly one of the powers of two from 2 to 256. Attributes 0 and 1,
// or a mixture such as 6, count as an ordinary value, whose union is then read according to its
// type.
int VcIsInsteadOfValue(VcValue *value) {
  if (!value) return 0;
  switch (value->attribute) {
    case 2:
    case 4:
    case 8:
    case 16:
    case 32:
    case 64:
    case 128:
    case 256:
      return 1;
    default:
      return 0;
  }
}

int VcIsOmitable(VcValue *value) {
  // A null pointer counts as omitable, so an unset field passes this test.
  return !value || value->attribute == VcIfPresent || value->attribute == VcOmitValue ||
         value->attribute == VcAnyOrOmit;
}

long VcGetBOOLEAN(VcValue *value) {
  if (!value) {
    VcWarning("VcGetBOOLEAN", NullValue);
    return 0;
  }
  // INTEGER and ENUMERATED pass this check too, which is why the result is reduced to 0 or 1 again
  // on return.
  if (!VcIsSimple(value->type)) {
    VcWarning("VcGetBOOLEAN", "trying to get BOOLEAN value from non-BOOLEAN");
    return 0;
  }
  return value->value.integer ? 1 : 0;
}

long VcGetINTEGER(VcValue *value) {
  if (!value) {
    VcWarning("VcGetINTEGER", NullValue);
    return 0;
  }
  if (!VcIsSimple(value->type)) {
    VcWarning("VcGetINTEGER", "trying to get integer value from non-integer");
    return 0;
  }
  return value->value.integer;
}

namespace {
// Failure has two forms: a null value reads as empty text, but with checkKind set a non-string
// gives a null pointer, which callers must test for. On success the pointer is the value's own
// storage and becomes invalid when the value is assigned or removed.
const char *stringOf(VcValue *value, const char *function, bool checkKind) {
  if (!value) {
    VcWarning(function, NullValue);
    return "";
  }
  if (checkKind && !VcIsString(value->type)) {
    VcWarning("VcGetCSTRING", "Trying to get CSTRING-value from non-STRING");
    return nullptr;
  }
  // A value whose union holds no text (an integer, a matching symbol) reads as the empty text.
  if (!isTextCode(baseOf(value)) || !value->value.string) return "";
  return value->value.string;
}
} // namespace

const char *VcGetCSTRING(VcValue *value) { return stringOf(value, "VcGetCSTRING", true); }
const char *VcGetBIT_STRING(VcValue *value) { return stringOf(value, "VcGetBIT", true); }
const char *VcGetHEXSTRING(VcValue *value) { return stringOf(value, "VcGetHEXSTRING", true); }
const char *VcGetOCTET_STRING(VcValue *value) { return stringOf(value, "VcGetOCTET", false); }
const char *VcGetOBJECT_IDENTIFIER(VcValue *value) {
  return stringOf(value, "VcGetOBJECT_IDENTIFIER", false);
}
const char *VcGetObjectDescriptor(VcValue *value) {
  return stringOf(value, "VcGetObjectDescriptor", false);
}

VcReal *VcGetREAL(VcValue *value) {
  if (!value) {
    VcWarning("VcGetREAL", NullValue);
    return nullptr;
  }
  if (!VcIsReal(value->type)) {
    VcWarning("VcGetREAL", "trying to get REAL-value from non-REAL");
    return nullptr;
  }
  // This is the value's own record, so VcSetMantissa, VcSetBase and VcSetExponent on it change the
  // value in place.
  return value->value.real;
}

namespace {
// The member pointer picks the field, so the three getters share one null check, and setRealField
// does the same for the setters.
long realField(VcReal *real, long VcReal::*field, const char *name) {
  if (!real) {
    VcWarning(name, "<NULL> real value");
    return 0;
  }
  return real->*field;
}
void setRealField(VcReal *real, long VcReal::*field, long v, const char *name) {
  if (!real) {
    VcWarning(name, "<NULL> real value");
    return;
  }
  real->*field = v;
}
} // namespace

long VcGetMantissa(VcReal *real) { return realField(real, &VcReal::mantissa, "VcGetMantissa"); }
long VcGetBase(VcReal *real) { return realField(real, &VcReal::base, "VcGetBase"); }
long VcGetExponent(VcReal *real) { return realField(real, &VcReal::exponent, "VcGetExponent"); }
void VcSetMantissa(VcReal *real, long v) {
  setRealField(real, &VcReal::mantissa, v, "VcSetMantissa");
}
void VcSetBase(VcReal *real, long v) { setRealField(real, &VcReal::base, v, "VcSetBase"); }
void VcSetExponent(VcReal *real, long v) {
  setRealField(real, &VcReal::exponent, v, "VcSetExponent");
}

VcValue *VcGetCHOICE(VcValue *value) {
  if (!value) {
    VcWarning("VcGetCHOICE", NullValue);
    return nullptr;
  }
  if (!VcIsChoice(value->type)) {
    VcWarning("VcGetCHOICE", "trying to get CHOICE-value from non-CHOICE");
    return nullptr;
  }
  // A choice without content gives null with no warning, so null does not by itself mean a wrong
  // type.
  return value->value.choice ? value->value.choice->value : nullptr;
}

const char *VcGetCHOICEName(VcValue *value) {
  if (!value) {
    VcWarning("VcGetCHOICEName", NullValue);
    return "";
  }
  if (!VcIsChoice(value->type)) {
    VcWarning("VcGetCHOICEName", "trying to get name from non-CHOICE");
    return "";
  }
  return value->value.choice && value->value.choice->name ? value->value.choice->name : "";
}

VcValue *VcGetPDU(VcValue *value) { return value; }
VcValue *VcGetANY(VcValue *value) { return value; }

VcList *VcGetList(VcValue *value) {
  if (!value) return nullptr;
  // Value lists, complements and ranges keep a list in the union whatever their type, so a range
  // over INTEGER yields its bounds here.
  if (VcIsStructured(value->type) || value->attribute == VcValueList ||
      value->attribute == VcComplement || value->attribute == VcValueRange)
    return value->value.list;
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Structured values.

VcValue *VcSetField(VcValue *value, int index, VcValue *sequence) {
  if (!sequence) {
    VcWarning("VcSetField", "<NULL> SEQUENCE");
    return nullptr;
  }
  if (!VcIsStructured(sequence->type) || VcIsInsteadOfValue(sequence)) {
    VcWarning("VcSetField", "trying to set element to non-SEQUENCE");
    return sequence;
  }
  // Fields count from 1 and land in slot index - 1. Setting field 4 in an empty sequence leaves
  // slots 0 to 2 null and a size of 4. A pointer already in the slot is replaced, not removed.
  if (index < 1) return sequence;
  if (!sequence->value.list) inMemoryOf(sequence, [&] { sequence->value.list = VcListCreate(0); });
  VcList *list = sequence->value.list;
  inMemoryOf(list, [&] { VcListSetValue(list, static_cast<unsigned>(index - 1), value); });
  return sequence;
}

VcValue *VcGetField(int index, VcValue *sequence) {
  if (warnNotSequence(sequence, "VcGetField", "<NULL> SEQUENCE",
                      "trying to extract element from non-SEQUENCE"))
    return nullptr;
  // An index below 1 or past the end gives null without a warning, just as an unset field does.
  if (index < 1 || !sequence->value.list) return nullptr;
  return VcListGetValue(sequence->value.list, static_cast<unsigned>(index - 1));
}

// Puts the element at the front; VcAddElemZ puts it at the end. Adding a and then b with this one
// leaves b, a.
VcValue *VcAddElem(VcValue *value, VcValue *sequence_of) {
  return addElem(value, sequence_of, false, "VcAddElem");
}
VcValue *VcAddElemZ(VcValue *value, VcValue *sequence_of) {
  return addElem(value, sequence_of, true, "VcAddElemZ");
}

VcValue *VcGetElem(int index, VcValue *sequence_of) {
  if (warnNotSequence(sequence_of, "VcGetElem", "<NULL> SEQUENCE_OF",
                      "trying to get element to non-SEQUENCE_OF"))
    return nullptr;
  // Elements count from 0, unlike the fields of VcGetField, which count from 1.
  if (index < 0 || !sequence_of->value.list) return nullptr;
  return VcListGetValue(sequence_of->value.list, static_cast<unsigned>(index));
}

int VcSeqSize(VcValue *value) {
  if (!value) {
    VcWarning("VcSeqSize", NullValue);
    return 0;
  }
  if (VcIsInsteadOfValue(value)) {
    VcWarning("VcSeqSize", "\"Not a Value\" value");
    return 0;
  }
  if (!VcIsStructured(value->type)) {
    VcWarning("VcSeqSize", "non-SEQUENCE/SET/SEQUENCE_OF/SET_OF value");
    return 0;
  }
  // Counts used slots, so fields still null are included.
  return value->value.list ? static_cast<int>(value->value.list->used) : 0;
}

int VcSeqOfSize(VcValue *value) { return VcSeqSize(value); }

VcValue *VcSetListType(VcType *type, VcValue *sequence) {
  if (!sequence || !VcIsSequenceOf(sequence->type)) {
    VcWarning("VcSetListType", "trying to set list-type on non-SEQUENCE_OF");
    return sequence;
  }
  if (!sequence->value.list) inMemoryOf(sequence, [&] { sequence->value.list = VcListCreate(0); });
  VcList *list = sequence->value.list;
  // Without a known type the first element's type is used; if there is no such element, the list
  // falls back on VcUndefined.
  if ((!type || VcGetBaseType(type) == -1) && list->used > 0 && list->begin[0])
    type = list->begin[0]->type;
  list->type = type ? type : VcUndefined;
  return sequence;
}

VcType *VcGetListType(VcValue *sequence) {
  if (!sequence || !VcIsSequenceOf(sequence->type)) {
    VcWarning("VcGetListType", "trying to get list-type from non-SEQUENCE_OF");
    return VcUndefined;
  }
  if (!sequence->value.list) return VcUndefined;
  return sequence->value.list->type;
}

// ---------------------------------------------------------------------------------------------
// Lists.

VcList *VcListCreate(int nfields) {
  auto *list = static_cast<VcList *>(VcMalloc(sizeof(VcList), ""));
  list->type = VcUndefined;
  if (nfields > 0) {
    // Grow changes only the capacity, so used is set separately. The new slots count as null
    // without being written, which again relies on zeroed memory.
    VcListGrow(list, static_cast<unsigned>(nfields));
    list->used = static_cast<unsigned>(nfields);
  }
  return list;
}

// Afterwards begin may point to a new array, so a slot pointer taken earlier must not be kept. The
// array comes from the selected memory, which is why value lists are grown through inMemoryOf.
void VcListGrow(VcList *list, unsigned min_length) {
  if (!list || list->length >= min_length) return;
  // Capacity grows in steps of 16 from its present size: with 16 slots and 17 wanted it becomes
  // 32.
  unsigned length = list->length;
  while (length < min_length) length += 16;
  auto **slots = static_cast<VcValue **>(VcMalloc(sizeof(VcValue *) * length, ""));
  for (unsigned i = 0; i < list->used; ++i) slots[i] = list->begin[i];
  VcFree(list->begin, sizeof(VcValue *) * list->length, "");
  list->begin = slots;
  list->length = length;
}

VcValue *VcListGetValue(VcList *list, unsigned index) {
  if (!list || index >= list->used) return nullptr;
  return list->begin[index];
}

void VcListSetValue(VcList *list, unsigned index, VcValue *value) {
  if (!list) return;
  VcListGrow(list, index + 1);
  // Slots skipped over by a high index must read as null, since VcListGetValue returns anything
  // below used.
  for (unsigned i = list->used; i < index; ++i) list->begin[i] = nullptr;
  list->begin[index] = value;
  if (list->used < index + 1) list->used = index + 1;
}

VcList *VcListAddLast(VcList *list, VcValue *value) {
  // A null list is replaced by a new one, so the caller must keep the returned pointer.
  if (!list) list = VcListCreate(0);
  if (list->used >= list->length) VcListGrow(list, list->length + 16);
  list->begin[list->used++] = value;
  return list;
}

VcList *VcListAddFirst(VcList *list, VcValue *value) {
  if (!list) list = VcListCreate(0);
  VcListGrow(list, list->used + 1);
  // Moves from the back so that no slot is overwritten before it has been read: a, b becomes a, a,
  // b, and then slot 0 takes the new value.
  for (unsigned i = list->used; i > 0; --i) list->begin[i] = list->begin[i - 1];
  list->begin[0] = value;
  ++list->used;
  return list;
}

unsigned VcListLength(VcList *list) {
  if (!list) {
    VcWarning("VcListLength", "getting length of NULL list");
    return 0;
  }
  return list->used;
}

unsigned VcListAllocated(VcList *list) {
  if (!list) {
    VcWarning("VcListAllocated", "getting allocation of NULL list");
    return 0;
  }
  return list->length;
}

// Removes the elements along with the list, so an element must not also be held by another list or
// used afterwards.
void VcListDelete(VcList *list) {
  if (!list) return;
  for (unsigned i = 0; i < list->used; ++i) VcRmValue(list->begin[i]);
  VcFree(list->begin, sizeof(VcValue *) * list->length, "");
  VcFree(list, sizeof(VcList), "");
}

// ---------------------------------------------------------------------------------------------
// Retyping, copying, assignment, removal.

VcValue *VcSetType(VcType *type, VcValue *value) {
  // A type marked optional leaves the value's present type in place.
  if (!value || (type && type->attribute == VcOptionalType)) return value;
  int newCode = VcGetBaseType(type);
  // Code 32 accepts a value of any type, so an ordinary value keeps its own; a matching symbol
  // goes on and takes the new type.
  if (newCode == 32 && !VcIsInsteadOfValue(value)) return value;
  // A SEQUENCE_OF with elements but no element type gets that settled first. The second element's
  // type is tried, and if that is absent or undefined VcSetListType turns to the first.
  if (VcGetBaseType(value->type) == 28 && !VcIsInsteadOfValue(value) && value->value.list &&
      value->value.list->used > 0 && VcGetBaseType(value->value.list->type) == -1) {
    VcValue *second = VcListGetValue(value->value.list, 1);
    VcSetListType(second ? second->type : nullptr, value);
  }
  // A known type is not replaced by an undefined one. Only the pointer changes; the content is not
  // converted.
  if (VcGetBaseType(value->type) == -1 || newCode != -1) value->type = type;
  return value;
}

// Copies the content in depth into the selected memory. Type descriptors and choice names stay
// shared with the original.
VcValue *VcCopy(VcValue *value) {
  if (!value || !value->type) {
    VcWarning("VcCopy", "untyped value");
    return nullptr;
  }
  VcValue *copy = nullptr;
  if (VcIsInsteadOfValue(value)) {
    copy = newValue(value->type);
    // Just these three symbols carry a list; the others are complete with type and attribute, set
    // at the end.
    if ((value->attribute == VcValueRange || value->attribute == VcValueList ||
         value->attribute == VcComplement) &&
        value->value.list) {
      VcList *list = VcListCreate(0);
      for (unsigned i = 0; i < value->value.list->used; ++i)
        VcListAddLast(list,
                      value->value.list->begin[i] ? VcCopy(value->value.list->begin[i]) : nullptr);
      copy->value.list = list;
    }
  } else {
    int code = VcGetBaseType(value->type);
    switch (storageOf(code)) {
      case Storage::Word:
        copy = newValue(value->type);
        copy->value.integer = code == 5 ? 0 : value->value.integer;
        break;
      case Storage::Real:
        copy = value->value.real ? VcMkREAL(value->value.real->mantissa, value->value.real->base,
                                            value->value.real->exponent)
                                 : VcMkREAL(0, 0, 0);
        break;
      case Storage::Text:
        copy = newText(value->type, value->value.string);
        break;
      case Storage::List: {
        unsigned used = value->value.list ? value->value.list->used : 0;
        // Serves all four structured codes, because the proper type is put in after the switch.
        // The slots already exist, so they can be filled directly.
        copy = VcMkSEQUENCE(static_cast<int>(used));
        for (unsigned i = 0; i < used; ++i)
          copy->value.list->begin[i] = VcCopy(value->value.list->begin[i]);
        if (value->value.list) copy->value.list->type = value->value.list->type;
        break;
      }
      case Storage::Choice:
        copy = VcMkCHOICE(value->value.choice ? VcCopy(value->value.choice->value) : nullptr,
                          value->value.choice ? value->value.choice->name : nullptr);
        break;
      case Storage::None:
        VcWarning("VcCopy", "unknown type");
        return nullptr;
    }
  }
  // The makers above set base types such as VcSEQUENCE; this restores the value's own type, which
  // may be derived.
  copy->type = value->type;
  copy->attribute = value->attribute;
  return copy;
}

// Gives left back in all cases but a null left. A refused assignment returns before the switch, so
// left is unchanged and the memory mode has not been touched.
VcValue *VcAssign(VcValue *left, VcValue *right, int Mem, const char *name) {
  if (!left) {
    VcWarning("VcAssign", NullValue);
    return nullptr;
  }
  // Needed because the text branch frees left's string before reading right's, which would be the
  // same string here.
  if (left == right) return left;
  if (!VcRestrict(left->type, right)) {
    NFIcLog(GciLogAssign, "Assignment ignored.  Restriction violation");
    return left;
  }
  bool leftTyped = left->type != nullptr;
  bool rightTyped = right && right->type != nullptr;
  if (!leftTyped && !rightTyped) {
    NFIcLog(GciLogAssign, "Assignment ignored. No R-Value.");
    return left;
  }
  // A typed left decides how the content is stored; an untyped one follows right and takes over
  // its type at the end.
  int code = leftTyped ? VcGetBaseType(left->type) : VcGetBaseType(right->type);
  Storage storage = storageOf(code);
  // The content of a value of another kind of storage cannot be taken over.
  if (!right || (storage != storageOf(VcGetBaseType(right->type)) && !VcIsInsteadOfValue(right)) ||
      storage == Storage::None) {
    VcWarning("VcAssign", "unknown type");
    return left;
  }
  int mode = VcGetAlloc();
  // New content goes into the memory the caller asks for. No path returns between here and the
  // restoring call below.
  VcSetMalloc(Mem);
  switch (storage) {
    case Storage::Word:
      left->value.integer = right->value.integer;
      break;
    case Storage::Real:
      if (!left->value.real) left->value.real = static_cast<VcReal *>(VcMalloc(sizeof(VcReal), ""));
      if (right->value.real) *left->value.real = *right->value.real;
      break;
    case Storage::List: {
      // The copy is made before left's list is deleted, because right may be an element inside
      // that very list.
      VcValue *copy = VcCopy(right);
      if (left->value.list) VcListDelete(left->value.list);
      left->value.list = copy ? copy->value.list : VcListCreate(0);
      // Only the outer record is freed; its list now belongs to left.
      if (copy) VcFree(copy, sizeof(VcValue), "");
      break;
    }
    case Storage::Choice: {
      if (!left->value.choice)
        left->value.choice = static_cast<VcChoice *>(VcMalloc(sizeof(VcChoice), ""));
      VcChoice *r = right->value.choice;
      left->value.choice->name = r ? r->name : nullptr;
      VcRmValue(left->value.choice->value);
      left->value.choice->value = r && r->value ? VcCopy(r->value) : nullptr;
      break;
    }
    case Storage::Text:
      VcFree(left->value.string, 0, "");
      left->value.string = VcStrDup(right->value.string ? right->value.string : "");
      break;
    case Storage::None:
      break;
  }
  left->attribute = right->attribute;
  // A typed left keeps its own type, so a variable of a derived type stays that type after taking
  // a plain value.
  if (!leftTyped) left->type = right->type;
  VcSetMalloc(mode);
  VcLogAssign(name ? name : "", right);
  return left;
}

// Accepts null, so lists with unset slots and empty choices can be handed over as they are. Nested
// content is removed by recursion through VcListDelete; the type descriptor is left alone because
// it is shared.
void VcRmValue(VcValue *value) {
  if (!value) return;
  if (VcIsInsteadOfValue(value)) {
    VcFree(value, sizeof(VcValue), "");
    return;
  }
  int code = VcGetBaseType(value->type);
  switch (storageOf(code)) {
    case Storage::Word:
      break;
    case Storage::Real:
      VcFree(value->value.real, sizeof(VcReal), "");
      break;
    case Storage::List:
      VcListDelete(value->value.list);
      break;
    case Storage::Choice:
      if (value->value.choice) VcRmValue(value->value.choice->value);
      // The choice record goes, but not its name, which the value never owned.
      VcFree(value->value.choice, sizeof(VcChoice), "");
      break;
    case Storage::Text:
      VcFree(value->value.string, 0, "");
      break;
    case Storage::None:
      // The content of an unknown kind is not touched; the value's own record is still freed
      // below.
      VcWarning("RmValue", "unknown type");
      break;
  }
  VcFree(value, sizeof(VcValue), "");
}
