// The generic adaptation layer: encode and decode walkers over a value's type, calling the hook
// of each kind (all delivered hooks do nothing).
#include "suite-runtime/adcodec.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "suite-runtime/ic.h"

// Walks a value's type recursively and calls one replaceable hook per kind, in both directions.
// AdEncode hands a value for the operator PCO to Encode, and turns a value for another PCO into a
// single bit text. Encode and Decode work out a type name and pass on to AdEncodeBuiltin and
// AdDecodeBuiltin, which choose by base type and come back through Encode and Decode for nested
// values. While NEWDECODE is nonzero, AdDecode and AdResetPCO return 1 without calling a hook or
// touching a queue; the encode side does not look at it.
int NEWDECODE = 1;
// The value the encode walk entered last. It is set on the way in and not put back on the way out,
// so a pre hook sees its structure here, but a post hook sees the last value walked inside it. The
// bit-text path of AdEncode leaves it unchanged.
VcValue *AdEncodeValue = nullptr;
VcValue *AdDecodeValue = nullptr;

namespace {

// The walkers call hooks without testing for null, so each slot must hold a function; these fill
// the slots a codec leaves alone.
void noEncode(int, VcValue *, const char *, int) {}
void noDecode(int) {}
void noPre(int) {}
void noPost(int, const char *) {}
int none(int) { return 0; }

// The type name the walkers pass on: a generic structured kind's, or the suite type's.
std::string typeName(VcValue *value) {
  // This is the type's own code, not its base type: a suite type built on SEQUENCE passes its own
  // name, not "SEQUENCE".
  int code = VcGetName(VcGetType(value));
  switch (code) {
    case 16:
      return "SEQUENCE";
    case 17:
      return "SET";
    case 28:
      return "SEQUENCE_OF";
    case 29:
      return "SET_OF";
    case 32:
      return "PDU";
    case 34:
      return "ANY";
    default:
      break;
  }
  // A code below IcSymTabOffset that is not listed above, or an entry without TypeRef, gives an
  // empty name; for structures and lists AdEncodeBuiltin then falls back on the generic name of
  // the base type.
  const IcSymTabEntry *e = code >= IcSymTabOffset ? IcSymTabEntryOf(code) : nullptr;
  return e && e->TypeRef ? e->Name : "";
}

// Linear search in which the first entry with the code wins, so a second entry for the same code
// would have no effect. Null means the kind has no hook.
const AdKindHook *hookOf(int code) {
  for (int i = 0; i < AdKindHookCount; ++i)
    if (AdKindHooks[i].code == code) return &AdKindHooks[i];
  return nullptr;
}

// The encode path numbers the suite's PCOs from 1: number n is the PCO with the descriptor
// GcFirstPCOD + n - 1.
int32_t pcoOfNumber(int pco) { return IcCurrentSuite().GcFirstPCOD + pco - 1; }

// What the bit text of a PDU starts with on a PCO that carries bit text ("'L0', '"); nothing on
// the others.
std::string bitTextPrefix(int pco) {
  if (pco < 1 || pco > IcCurrentSuite().IcNoOfBitTextPCOs) return "";
  VcPCOQueue *record = IcGetPCO(pcoOfNumber(pco));
  return std::string("'") + (record && record->Name ? record->Name : "") + "', '";
}

} // namespace

// The order of entries is free because the lookup goes by code, but the entry for code 10 has to
// stay: AdEncode uses it without a null test.
AdKindHook AdKindHooks[] = {
    {1, "BOOLEAN_encode", noEncode, "BOOLEAN_decode", noDecode},
    {2, "INTEGER_encode", noEncode, "INTEGER_decode", noDecode},
    {3, "BIT_STRING_encode", noEncode, "BIT_STRING_decode", noDecode},
    {4, "OCTET_STRING_encode", noEncode, "OCTET_STRING_decode", noDecode},
    {5, "NULL_encode", noEncode, "NULL_decode", noDecode},
    {9, "REAL_encode", noEncode, "REAL_decode", noDecode},
    {10, "ENUMERATED_encode", noEncode, "ENUMERATED_decode", noDecode},
    {11, "HEXSTRING_encode", noEncode, "HEXSTRING_decode", noDecode},
    {18, "NumericString_encode", noEncode, "NumericString_decode", noDecode},
    {19, "PrintableString_encode", noEncode, "PrintableString_decode", noDecode},
    {20, "TeletexString_encode", noEncode, "TeletexString_decode", noDecode},
    {21, "VideotexString_encode", noEncode, "VideotexString_decode", noDecode},
    {22, "IA5String_encode", noEncode, "IA5String_decode", noDecode},
    {23, "UTCTime_encode", noEncode, "UTCTime_decode", noDecode},
    {24, "GeneralizedTime_encode", noEncode, "GeneralizedTime_decode", noDecode},
    {25, "GraphicString_encode", noEncode, "GraphicString_decode", noDecode},
    {26, "VisibleString_encode", noEncode, "VisibleString_decode", noDecode},
    {27, "GeneralString_encode", noEncode, "GeneralString_decode", noDecode},
    {30, "R_TYPE_encode", noEncode, "R_TYPE_decode", noDecode},
    {35, "ISO646String_encode", noEncode, "ISO646String_decode", noDecode},
    {36, "T61String_encode", noEncode, "T61String_decode", noDecode},
    // Carried for a codec; the walkers call no hook for these kinds.
    {6, "OBJECT_IDENTIFIER_encode", noEncode, "OBJECT_IDENTIFIER_decode", noDecode},
    {7, "ObjectDescriptor_encode", noEncode, "ObjectDescriptor_decode", noDecode},
    {8, "EXTERNAL_encode", noEncode, "EXTERNAL_decode", noDecode},
    {-2, "STRING_encode", noEncode, "STRING_decode", noDecode},
};
// The size can be taken only here, where the array is complete; other files see it declared
// without a bound. The extern declaration in the header gives this const external linkage.
const int AdKindHookCount = sizeof AdKindHooks / sizeof AdKindHooks[0];

// Filled by position, so the order must follow the fields of AdStructHooks. The post decode slots
// take noPre because they get no name. The last five answer 0, so with NEWDECODE cleared and these
// hooks in place, AdDecode returns 0 and delivers nothing.
AdStructHooks AdHooks = {noPre, noPost, noPre, noPost, noPre, noPre, noPre,
                         noPre, none,   none,  none,   none,  none};

int Encode(int pco, VcValue *value) {
  AdEncodeValue = value;
  return AdEncodeBuiltin(pco, value, typeName(value).c_str());
}

int AdEncodeBuiltin(int pco, VcValue *value, const char *name) {
  AdEncodeValue = value;
  // An omitted or missing value is skipped without a hook call, so a codec is not told of an
  // absent optional field. The two wildcards below are skipped as well, with a warning, as they
  // hold no concrete value to send.
  if (!value || value->attribute == VcOmitValue) return pco;
  if (value->attribute == VcAnyOrOmit) {
    std::fputs("Warning Trying to send ANYOROMIT!\n", stderr);
    return pco;
  }
  if (value->attribute == VcAnyValue) {
    std::fputs("Warning Trying to send ANYVALUE!\n", stderr);
    return pco;
  }
  int code = VcGetBaseType(value->type);
  int length = VcGetLength(value->type);
  switch (code) {
    case 16:
    case 17:
      AdHooks.pre_struct_encode(pco);
      // A null list counts as an empty structure: the pre and post hooks still run as a pair, with
      // no element between them.
      for (unsigned i = 0; value->value.list && i < value->value.list->used; ++i)
        Encode(pco, value->value.list->begin[i]);
      AdHooks.post_struct_encode(pco, *name ? name : code == 16 ? "SEQUENCE" : "SET");
      return pco;
    case 28:
    case 29:
      AdHooks.pre_list_encode(pco);
      for (unsigned i = 0; value->value.list && i < value->value.list->used; ++i)
        Encode(pco, value->value.list->begin[i]);
      AdHooks.post_list_encode(pco, *name ? name : code == 28 ? "SEQUENCE_OF" : "SET_OF");
      return pco;
    case 31:
      // A choice adds no hook call of its own; the codec sees just the chosen alternative, and
      // nothing if none is chosen.
      if (value->value.choice) Encode(pco, value->value.choice->value);
      return pco;
    case 6:
    case 7:
    case 34:
      return pco;
    default:
      break;
  }
  const AdKindHook *hook = hookOf(code);
  if (!hook) return pco;
  if (code == 10) {
    char number[32];
    // The enumeration lookup takes the number as decimal text, so 3 goes in as "3", and the hook
    // receives the text found for it.
    std::snprintf(number, sizeof number, "%ld", value->value.integer);
    hook->encode(pco, value, VcEnumGet(number, value->type), length);
  } else {
    bool text = VcIsString(value->type);
    // Kinds that are not strings pass a null text, so their hooks must read the value itself.
    hook->encode(pco, value, text && value->value.string ? value->value.string : nullptr, length);
  }
  return pco;
}

int AdEncode(int pco, VcValue *value) {
  const char *type = VcTypeToStr(VcGetType(value));
  std::fprintf(stderr, "AdEncode for %d: %s\n", pco, type);
  if (pcoOfNumber(pco) == IcCurrentSuite().IcOperatorPCO) {
    std::fprintf(stderr, "Got pcod %d\n", pco);
    Encode(pco, value);
    return pco;
  }
  std::fprintf(stderr, "AdEncode before %d: %s\n", pco, type);
  AdHooks.pre_struct_encode(pco);
  std::fprintf(stderr, "AdEncode before get str %d: %s\n", pco, type);
  std::string bits;
  NFEncode(bits, value, 1);
  std::string text = "(. " + bitTextPrefix(pco) + bits + "' .)";
  std::fprintf(stderr, "AdEncode before ENUM %d: %s\n", pco, type);
  // The ENUMERATED hook doubles as the outlet for the finished text. With prefix "'L0', '" and
  // bits 0101 it gets (. 'L0', '0101' .). Here the length is that of the text, while in the walk
  // it is the encoding length of the type, so a replacement for this entry must cope with both.
  hookOf(10)->encode(pco, value, text.c_str(), static_cast<int>(text.size()));
  std::fprintf(stderr, "AdEncode end %d: %s\n", pco, type);
  AdHooks.post_struct_encode(pco, "DSS2_PDU");
  std::fprintf(stderr, "AdEncode end %d: %s\n", pco, type);
  return pco;
}

VcValue *Decode(int pco, VcValue *templateValue) {
  AdDecodeValue = templateValue;
  return AdDecodeBuiltin(pco, templateValue, typeName(templateValue).c_str());
}

VcValue *AdDecodeBuiltin(int pco, VcValue *t, const char *) {
  AdDecodeValue = t;
  if (!t) return nullptr;
  if (t->attribute == VcOmitValue) return VcMkOmit(t->type);
  int code = VcGetBaseType(t->type);
  VcValue *v = nullptr;
  bool anyTemplate = t->attribute == VcAnyValue || t->attribute == VcAnyOrOmit;
  switch (code) {
    case 16:
    case 17:
    case 28:
    case 29: {
      bool list = code >= 28;
      (list ? AdHooks.pre_list_decode : AdHooks.pre_struct_decode)(pco);
      int (*end)(int) = list ? AdHooks.AdEndOfSEQUENCEOF : AdHooks.AdEndOfSEQUENCE;
      // One constructor serves all four structured kinds; the assignment at the end of the method
      // sets the real type.
      v = VcMkSEQUENCE(0);
      if (anyTemplate) {
        // The elements of a "?" or "*" structure come from the codec until it reports the end;
        // a codec that gives no element ends it too.
        while (!end(pco)) {
          VcValue *element = Decode(pco, nullptr);
          if (!element) break;
          VcAddElemZ(element, v);
        }
      } else {
        for (unsigned i = 0; t->value.list && i < t->value.list->used; ++i) {
          VcValue *field = Decode(pco, t->value.list->begin[i]);
          // A field whose kind yields no value is filled with the template's own element, so later
          // fields keep their positions.
          VcAddElemZ(field ? field : t->value.list->begin[i], v);
        }
      }
      (list ? AdHooks.post_list_decode : AdHooks.post_struct_decode)(pco);
      break;
    }
    case 31:
    case 34: {
      VcValue *chosen = code == 31 && t->value.choice ? t->value.choice->value : nullptr;
      VcValue *inner = chosen ? Decode(pco, chosen) : nullptr;
      // The result can be the template itself, as it is for code 34, so a caller must not assume
      // it owns a fresh value. This return also bypasses the type assignment below: a decoded
      // alternative keeps its own type.
      return inner ? inner : t;
    }
    default: {
      const AdKindHook *hook = hookOf(code);
      if (!hook || code == 6 || code == 7) return nullptr;
      // The hook gets just the PCO number and returns nothing; the value built below comes from
      // constants, such as 0 for an INTEGER.
      hook->decode(pco);
      if (code == 1)
        v = VcMkBOOLEAN(0);
      else if (code == 2 || code == 30)
        v = VcMkINTEGER(0);
      else if (code == 5)
        v = VcMkNULL();
      else if (code == 9)
        v = VcMkREAL(0, 0, 0);
      else if (code == 10) {
        const char *literal = VcEnumGet("", t->type);
        // The lookup's not-found text becomes -1; other text is read as a decimal number, and
        // strtol gives 0 if it does not start with one.
        v = VcMkENUMERATED(std::string(literal) == "Undefined enumeration"
                               ? -1
                               : std::strtol(literal, nullptr, 10));
      } else
        v = VcMkCSTRING("");
      break;
    }
  }
  v->type = t->type;
  return v;
}

int AdDecode(int descriptor, VcValue *value) {
  AdDecodeValue = value;
  if (NEWDECODE) return 1;
  // Decode hooks count PCOs from 0, encode hooks from 1: if GcFirstPCOD is 100, descriptor 100 is
  // 0 here but 1 when encoding.
  int pco = descriptor - IcCurrentSuite().GcFirstPCOD;
  VcValue *decoded = nullptr;
  // A null value asks AdOtherwise instead of AdReceivedOnPco and delivers an empty SEQUENCE. A 0
  // from either hook ends the call before GciReceive.
  if (value) {
    if (!AdHooks.AdReceivedOnPco(pco)) return 0;
    decoded = Decode(pco, value);
  } else {
    if (!AdHooks.AdOtherwise(pco)) return 0;
    decoded = VcMkSEQUENCE(0);
  }
  GciReceive(descriptor, decoded);
  return 1;
}

int AdResetPCO(int descriptor, int flag) {
  if (NEWDECODE) return 1;
  int pco = descriptor - IcCurrentSuite().GcFirstPCOD;
  // Flag -1 drops at most one message, the head of the queue, and only if the codec reports
  // something received; the AdResetPco hook below runs whatever the flag is.
  if (flag == -1 && AdHooks.AdReceivedOnPco(pco)) {
    VcPCOQueue *queue = IcGetPCO(descriptor);
    if (queue && queue->Queue) {
      VcPCOQueueObject *head = queue->Queue;
      // The queue must move on to the next object before the head is freed, since the link is read
      // from the head.
      queue->Queue = head->Next;
      VcRmValue(head->First);
      VcFree(head, sizeof *head, "");
    }
  }
  AdHooks.AdResetPco(pco);
  return 1;
}
