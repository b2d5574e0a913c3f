// The value layer of the test-suite runtime: type descriptors, test values and matching
// symbols, their memory (permanent or a component's temporary heap released frame by frame),
// component contexts, matching against constraints, operators, and the trace file records that
// all of these write.
//
// Everything here works on the running test component's context; only the holder of the run
// token calls it, so nothing takes a lock.
#pragma once

#include <vector>

#include <cstddef>
#include <cstdint>

struct VcValue;
struct VcType;

// ---------------------------------------------------------------------------------------------
// Types and values.

// Value attributes: a plain value, IF_PRESENT, and the matching symbols that stand instead of a
// value.
enum : int {
  VcPlainValue = 0,
  VcIfPresent = 1,
  VcOmitValue = 2,
  VcAnyValue = 4,  // "?"
  VcAnyOrOmit = 8, // "*"
  VcValueList = 16,
  VcComplement = 32,
  VcValueRange = 64,
  VcSymbol128 = 128,
  VcSymbol256 = 256,
};
// The type attribute of the component types that suites make for OPTIONAL fields.
enum : int { VcOptionalType = 1 };

// Base-type codes: the ASN.1 universal tags, and the TTCN additions.
enum : int {
  VcUndefinedD = -1,
  VcBOOLEAND = 1,
  VcINTEGERD = 2,
  VcBIT_STRINGD = 3,
  VcOCTET_STRINGD = 4,
  VcNULLD = 5,
  VcOBJECT_IDENTIFIERD = 6,
  VcObjectDescriptorD = 7,
  VcREALD = 9,
  VcENUMERATEDD = 10,
  VcHEXSTRINGD = 11,
  VcSEQUENCED = 16,
  VcSETD = 17,
  VcNumericStringD = 18,
  VcPrintableStringD = 19,
  VcTeletexStringD = 20,
  VcVideotexStringD = 21,
  VcIA5StringD = 22,
  VcUTCTimeD = 23,
  VcGeneralizedTimeD = 24,
  VcGraphicStringD = 25,
  VcVisibleStringD = 26,
  VcGeneralStringD = 27,
  VcSEQUENCE_OFD = 28,
  VcSET_OFD = 29,
  VcR_TYPED = 30,
  VcCHOICED = 31,
  VcPDUD = 32,
  VcANYD = 34,
  VcISO646StringD = 35,
  VcT61StringD = 36,
};

// Restriction kinds.
enum : unsigned {
  VcResSizeRange = 1,
  VcResSize = 2,
  VcResValueRange = 3,
  VcResSingleValues = 4,
  VcResAlphabet = 5,
  VcResContained = 6,
};

struct VcReal {
  long mantissa;
  long base;
  long exponent;
};

struct VcChoice {
  VcValue *value;   // the chosen alternative's value, owned
  const char *name; // the alternative's name with its two-character prefix, not owned
};

// Slots of a structured value; fields 1..n are slots 0..n-1, an absent field is a null slot.
struct VcList {
  VcType *type; // element type of a SEQUENCE OF / SET OF (VcUndefined until known)
  VcValue **begin;
  unsigned length; // slots allocated
  unsigned used;   // slots in use
};

struct VcTypeList {
  VcType *type;
  char *name;
  VcTypeList *next;
};

struct VcRestriction {
  unsigned type;
  union {
    VcList *value;
    VcTypeList *include;
  } content;
  VcRestriction *next;
};

struct VcType {
  VcType *parent;
  int name;           // base code, suite descriptor, or -1
  signed char class_; // tag class; plus 4 when the tag is not implicit
  int tag;
  int attribute;
  VcRestriction *restriction;
  VcValue *default_value;
  char *info;
  VcTypeList *locals;
};

struct VcValue {
  VcType *type;
  int attribute;
  union {
    long integer;
    char *string;
    VcReal *real;
    VcChoice *choice;
    VcList *list;
  } value;
};

// The base descriptors, made by VcBaseTypes.
extern VcType *VcUndefined, *VcBOOLEAN, *VcINTEGER, *VcBIT_STRING, *VcOCTET_STRING, *VcNULL,
    *VcOBJECT_IDENTIFIER, *VcObjectDescriptor, *VcREAL, *VcENUMERATED, *VcHEXSTRING, *VcSEQUENCE,
    *VcSET, *VcNumericString, *VcPrintableString, *VcTeletexString, *VcVideotexString, *VcIA5String,
    *VcUTCTime, *VcGeneralizedTime, *VcGraphicString, *VcVisibleString, *VcGeneralString,
    *VcSEQUENCE_OF, *VcSET_OF, *VcCHOICE, *VcPDU, *VcANY, *VcISO646String, *VcT61String;
// Declared with the base types, never made: a value of VcMkR_TYPE is untyped.
extern VcType *VcR_TYPE, *VcTAGGED;

// Diagnostics on standard error.
extern int VcWarningState;
void VcWarning(const char *name, const char *message);
// While warnings are held (a test case runs), a warning is written once, when they are
// released, with the number of times it came: "WARNING: ... in function \"f\" (812 times)".
// Outside, each is written at once.
void VcHoldWarnings();
void VcReleaseWarnings();
void VcMessage(const char *name, const char *message);
void VcWarningOFF();
void VcWarningON();

void VcBaseTypes();

// Type descriptors.
VcType *VcMkType(int name);
VcType *VcReType(VcType *type, int name);
VcType *VcSetParent(VcType *parent, VcType *type);
VcType *VcGetParent(VcType *type);
int VcGetName(VcType *type);
int VcGetTag(VcType *type);
int VcGetClass(VcType *type);
int VcGetImplicit(VcType *type);
VcType *VcTagType(int class_, int tag, int implicit, VcType *type);
VcType *VcSetTypeAttribute(int attribute, VcType *type);
int VcGetTypeAttribute(int attribute, VcType *type);
VcType *VcSetDefaultValue(VcValue *value, VcType *type);
VcValue *VcTypeGetDefaultValue(VcType *type);
int VcGetBaseType(VcType *type);
int VcGetBaseClass(VcType *type);
int VcGetBaseTag(VcType *type);
VcType *VcAddLocal(const char *name, VcType *local_type, VcType *parent);
VcType *VcRegisterLocal(VcType *holder, VcType *parent);
VcType *VcGetLocal(const char *name, VcType *parent);
VcType *VcEnumMap(const char *data, VcType *type);
const char *VcEnumGet(const char *name, VcType *type);
VcRestriction *VcMkRes(unsigned kind);
VcRestriction *VcResAddElem(VcValue *value, VcRestriction *res);
VcRestriction *VcAddRes(VcRestriction *res, VcType *type);
VcRestriction *VcAddContainedType(VcType *include, VcRestriction *res);
VcRestriction *VcGetRes(VcType *type);
unsigned VcGetResType(VcRestriction *res);
VcRestriction *VcResNext(VcRestriction *res);
VcList *VcGetResValue(VcRestriction *res);
VcTypeList *VcGetResInclude(VcRestriction *res);
int VcGetLength(VcType *type);

// Kind groups by base code.
int VcIsSimple(VcType *type);
int VcIsInteger(VcType *type);
int VcIsString(VcType *type);
int VcIsSequence(VcType *type);
int VcIsSequenceOf(VcType *type);
int VcIsStructured(VcType *type);
int VcIsChoice(VcType *type);
int VcIsReal(VcType *type);
int VcIsOCTET_STRING(VcType *type);

// Type registry.
VcType *VcStr2Type(const char *text);
VcType *VcTag2Type(int code);
const char *VcTag2Str(int code);
const char *NFVcTypeToStr(VcType *type);
const char *VcTypeToStr(VcType *type);

// Values.
VcValue *VcMkBOOLEAN(long base_value);
VcValue *VcMkINTEGER(long value);
VcValue *VcMkENUMERATED(long value);
VcValue *VcMkNULL();
VcValue *VcMkR_TYPE(long value);
VcValue *VcMkREAL(long mantissa, long base, long exponent);
VcValue *VcMkOCTET_STRING(const char *value);
VcValue *VcMkBIT_STRING(const char *value);
VcValue *VcMkHEXSTRING(const char *value);
VcValue *VcMkOBJECT_IDENTIFIER(const char *value);
VcValue *VcMkObjectDescriptor(const char *value);
VcValue *VcMkUTCTime(const char *value);
VcValue *VcMkGeneralizedTime(const char *value);
VcValue *VcMkCSTRING(const char *value);
VcValue *VcMkCHOICE(VcValue *value, const char *name);
VcValue *VcMkSEQUENCE(int nfields);
VcValue *VcMkSET(int nfields);
VcValue *VcMkLIST();
VcValue *VcMkSEQUENCE_OF(VcType *type);
VcValue *VcMkSET_OF(VcType *type);
VcValue *VcMkPDU(VcValue *value);
VcValue *VcMkANY(VcValue *value);
VcValue *VcMkOmit(VcType *type);
VcValue *VcMkAnyOne(VcType *type);
VcValue *VcMkAnyOrNone(VcType *type);

VcType *VcGetType(VcValue *value);
VcType *VcBaseType(VcValue *value);
int VcValueAttribute(VcValue *value);
VcValue *VcSetValueAttribute(int attribute, VcValue *value);
int VcGetValueAttribute(int attribute, VcValue *value);
int VcIsInsteadOfValue(VcValue *value);
int VcIsOmitable(VcValue *value);
long VcGetBOOLEAN(VcValue *value);
long VcGetINTEGER(VcValue *value);
const char *VcGetCSTRING(VcValue *value);
const char *VcGetBIT_STRING(VcValue *value);
const char *VcGetHEXSTRING(VcValue *value);
const char *VcGetOCTET_STRING(VcValue *value);
const char *VcGetOBJECT_IDENTIFIER(VcValue *value);
const char *VcGetObjectDescriptor(VcValue *value);
VcReal *VcGetREAL(VcValue *value);
long VcGetMantissa(VcReal *real);
long VcGetBase(VcReal *real);
long VcGetExponent(VcReal *real);
void VcSetMantissa(VcReal *real, long v);
void VcSetBase(VcReal *real, long v);
void VcSetExponent(VcReal *real, long v);
VcValue *VcGetCHOICE(VcValue *value);
const char *VcGetCHOICEName(VcValue *value);
VcValue *VcGetPDU(VcValue *value);
VcValue *VcGetANY(VcValue *value);
VcList *VcGetList(VcValue *value);

// Structured values: fields count from 1, elements from 0.
VcValue *VcSetField(VcValue *value, int index, VcValue *sequence);
VcValue *VcGetField(int index, VcValue *sequence);
VcValue *VcAddElem(VcValue *value, VcValue *sequence_of);
VcValue *VcAddElemZ(VcValue *value, VcValue *sequence_of);
VcValue *VcGetElem(int index, VcValue *sequence_of);
int VcSeqSize(VcValue *value);
int VcSeqOfSize(VcValue *value);
VcValue *VcSetListType(VcType *type, VcValue *sequence);
VcType *VcGetListType(VcValue *sequence);

// Lists.
VcList *VcListCreate(int nfields);
void VcListGrow(VcList *list, unsigned min_length);
VcValue *VcListGetValue(VcList *list, unsigned index);
void VcListSetValue(VcList *list, unsigned index, VcValue *value);
VcList *VcListAddLast(VcList *list, VcValue *value);
VcList *VcListAddFirst(VcList *list, VcValue *value);
unsigned VcListLength(VcList *list);
unsigned VcListAllocated(VcList *list);
void VcListDelete(VcList *list);

VcValue *VcSetType(VcType *type, VcValue *value);
VcValue *VcCopy(VcValue *value);
VcValue *VcAssign(VcValue *left, VcValue *right, int Mem, const char *name);
void VcRmValue(VcValue *value);

// ---------------------------------------------------------------------------------------------
// Memory, frames and contexts.

enum : int { VcStaticMemory = 1, VcTemporaryMemory = 2 };

// The temporary block of each component. Records here hold pointers where the layer's first
// home held 32-bit words, so the block holds as many values as that 102,400-byte block did.
inline constexpr size_t VcHeapSize = 102400 * sizeof(void *) / 4;
// Temporary blocks are taken in multiples of this, which keeps every record aligned.
inline constexpr size_t VcAllocUnit = alignof(void *) > alignof(long) ? alignof(void *)
                                                                      : alignof(long);

struct VcFrameType {
  char *pointer;
  VcFrameType *next;
  // Temporaries that did not fit the heap and came from the process heap: released with the
  // frame like the temporaries in the heap.
  std::vector<void *> overflow;
};

struct VcMemoryHeap {
  char *begin;
  char *next;
  VcFrameType *frame;
  int context; // allocation mode
};

struct VcContext {
  VcList *variables;
  VcMemoryHeap *heap;
  int verdict;
  int component;
  char *name;
};

// The running component's context (null between the deletion of a context and the next switch).
extern VcContext *context;

void VcInitMem();
VcContext *VcContextCreate(int component, const char *name);
void VcContextCreateMTC(int component);
VcContext *VcContextCreatePTC(int component, const char *name);
void VcContextSwitch(VcContext *new_context);
// Whether the running context's variable list holds this value object.
bool VcContextHolds(const VcValue *value);
void VcContextDelete();
const char *VcContextGetComponentName();
int VcContextGetComponent();
int VcContextGetVerdict();
void VcContextSetVerdict(int verdict);
void VcContextSetID(int component);
VcMemoryHeap *VcHeapCreate();
void VcHeapDelete(VcMemoryHeap *heap);
void VcSetMalloc(int strategy);
int VcGetAlloc();
void VcSetPermAlloc();
void VcSetTempAlloc();
void *VcMalloc(size_t size, const char *note);
void VcFree(void *p, size_t size, const char *note);
int VcIsTemporary(const void *p);
int VcIsLegalTemporary(const void *p);
void VcMkFrame();
void VcFreeFrame();
void VcMemPrint();
// A copy of the text in the current allocation mode.
char *VcStrDup(const char *text);

// The variable cells that contexts switch: the cells of the suite's test-suite and test-case
// variables in symbol-table order. The GCI sets them from the suite's symbol table.
void VcSetVariableCells(VcValue ***cells, size_t count);

// ---------------------------------------------------------------------------------------------
// Matching (against constraints) and restrictions.

int VcMatch(VcValue *reference, VcValue *value);
int VcMatchTypes(VcValue *reference, VcValue *value);
int VcMatchValue(VcValue *reference, VcValue *value);
int VcRestrict(VcType *type, VcValue *value);
int VcMatchString(const char *pattern, const char *string);
int VcIsInsideValue(VcValue *value);
int VcIsBit(const char *text);
int VcIsHex(const char *text);
int VcIsOct(const char *text);
int VcIsNum(const char *text);
int VcIsTime(const char *text);

// ---------------------------------------------------------------------------------------------
// Operators and predefined operations.

VcValue *VcBinOp(VcValue *left, VcValue *right, signed char op);
VcValue *VcUnOp(VcValue *argument, signed char op);
VcValue *VcAdd(VcValue *left, VcValue *right);
VcValue *VcSubtract(VcValue *left, VcValue *right);
VcValue *VcMultiply(VcValue *left, VcValue *right);
VcValue *VcDivide(VcValue *left, VcValue *right);
VcValue *VcModulo(VcValue *left, VcValue *right);
VcValue *VcEQ(VcValue *left, VcValue *right);
VcValue *VcNEQ(VcValue *left, VcValue *right);
VcValue *VcLTN(VcValue *left, VcValue *right);
VcValue *VcGT(VcValue *left, VcValue *right);
VcValue *VcGEQ(VcValue *left, VcValue *right);
VcValue *VcLEQ(VcValue *left, VcValue *right);
VcValue *VcOR(VcValue *left, VcValue *right);
VcValue *VcAND(VcValue *left, VcValue *right);
VcValue *VcNegate(VcValue *argument);
VcValue *VcNOT(VcValue *argument);
VcValue *VcBIT_TO_INT(VcValue *Val);
VcValue *VcINT_TO_BIT(VcValue *Val, VcValue *length);
VcValue *VcHEX_TO_INT(VcValue *value);
VcValue *VcINT_TO_HEX(VcValue *integer, VcValue *length);
VcValue *VcLENGTH_OF(VcValue *string);
VcValue *VcNUMBER_OF_ELEMENTS(VcValue *value);
VcValue *VcIS_PRESENT(VcValue *value);
VcValue *VcIS_CHOSEN(VcValue *dataObject);
VcValue *VcSUBSET(VcValue *dataObject1, VcValue *dataObject2);
VcValue *VcSUPERSET(VcValue *dataObject1, VcValue *dataObject2);
VcValue *VcPERMUTATION(VcValue *dataObject1, VcValue *dataObject2);
int VcBefore(VcValue *Start, VcValue *Duration, VcValue *Unit, VcValue *End);
void VcRev(const char *wrong, char *right);

// ---------------------------------------------------------------------------------------------
// Trace file and its records.

// Record kinds of the value layer; the trees use the GCI log kinds 100 to 121.
enum : int { IcLogMatchValue = 0, IcLogNoMatchValue = 1, IcLogMessage = 2 };

// The trace file's default path. The environment variable QRV_L3LOG, or NFSetLogFileName, moves
// it; the file is never opened through a symbolic link nor taken over from another user.
inline constexpr const char *NFLogFileName = "/tmp/L3.log";
void NFSetLogFileName(const char *path);
const char *NFGetLogFileName();
// Forgets that the file was opened in this run, so that the next record empties it again.
void NFIcLogRestart();

int NFIcLog(int i, const char *str);
void NFIcLogEnd();
int NFAdStep(const char *s1, const char *s2, const char *s3);

// The growing text of one record (process heap, not the value heaps).
struct VcLogType {
  int length;
  int used;
  char *begin;
  char *end;
};
extern int VcLogState;
VcLogType *VcLogCreate();
void VcLogDelete(VcLogType *log);
const char *VcLogBegin(VcLogType *log);
void VcLogAddText(VcLogType *log, const char *text);
void VcLogAddValue(VcLogType *log, VcValue *value);
void VcLogON();
void VcLogOFF();
void VcLogMatch(VcValue *reference, VcValue *value, int match);
void VcLogAssign(const char *name, VcValue *value);
void VcLogRestriction(VcType *type, VcValue *value, int match);
void VcLogTypes(VcValue *reference, VcValue *value);
