// The suite-independent runtime of an executable test suite: what a linked suite supplies (its
// symbol table, its counts and descriptor bases, its type and declaration initialisers), the GCI
// interface between the runtime and the adaptor, test components and their scheduling, PCO and
// CP queues, verdicts and test timers, and the DSS2 bit-text codec.
//
// Nothing here names a suite: every descriptor base, count, type number and text limit comes
// from the IcSuite that the program installs with IcUseSuite before GciInit.
#pragma once

#include <cstdint>
#include <string>

#include "suite-runtime/vc.h"

// ---------------------------------------------------------------------------------------------
// What a suite supplies.

// Kind descriptors, the Type of a symbol-table entry (the same codes in every suite).
enum : int32_t {
  GcSimpleTypeDefD = 267,
  GcASN1_TypeRefD = 180,
  GcTS_ParDclD = 286,
  GcSelectExprDefD = 33,
  GcTS_ConstDclD = 223,
  GcTS_VarDclD = 306,
  GcTC_VarDclD = 290,
  GcTCompDclD = 157,
  GcMTCD = 205,
  GcPTCD = 246,
  GcPCO_DclD = 607,
  GcCP_DclD = 406,
  GcTimerDclD = 623,
  GcASN1_ASP_TypeDefByRefD = 279,
  GcASN1_PDU_TypeDefByRefD = 235,
  GcAliasDefD = 227,
  GcCompactTestCaseD = 414,
  GcSuiteStructureD = 216,
  GcTestCaseIndexD = 111,
  GcTestStepIndexD = 204,
  GcDefaultIndexD = 467,
  GcStructTypeDefD = 386,
  GcASN1_TypeDefD = 330,
  GcTS_OpDefD = 201,
  GcTCompConfigDclD = 89,
  GcTTCN_ASP_TypeDefD = 370,
  GcASN1_ASP_TypeDefD = 62,
  GcTTCN_PDU_TypeDefD = 303,
  GcASN1_PDU_TypeDefD = 325,
  GcTTCN_CM_TypeDefD = 610,
  GcASN1_CM_TypeDefD = 533,
  GcStructTypeConstraintD = 352,
  GcASN1_TypeConstraintD = 376,
  GcTTCN_ASP_ConstraintD = 79,
  GcTTCN_PDU_ConstraintD = 270,
  GcASN1_ASP_ConstraintD = 351,
  GcASN1_PDU_ConstraintD = 589,
  GcTTCN_CM_ConstraintD = 45,
  GcASN1_CM_ConstraintD = 117,
  GcTestGroupD = 531,
  GcCompactTestGroupD = 5,
  GcTestCaseD = 593,
  GcTestStepGroupD = 399,
  GcTestStepD = 394,
  GcLocalTreeD = 86,
  GcDefaultGroupD = 50,
  GcDefaultCaseD = 43,
};

// The descriptor of symbol-table entry i is i + IcSymTabOffset.
inline constexpr int32_t IcSymTabOffset = 100;

// The execution control block of one call of a behaviour tree.
struct IcECB {
  int status;
};
// The status of a call whose execution stops (the step hook or a snapshot refused to go on):
// every tree returns at once up to the runtime, and the test case ends before its end. The
// other statuses are 1 a leaf without a final verdict, 2 a final verdict assigned, -1 a nested
// set of alternatives failed and -2 no alternative of the top-level set matched.
inline constexpr int IcEcbStopped = -5;

// A test component of a configuration.
struct IcComponent {
  const char *Name;
  int32_t Id;                  // the component's descriptor
  const char *const *UsedPCOs; // null-terminated
  const char *const *UsedCPs;  // null-terminated
};
using GciComponent = IcComponent;
using GciConf = const IcComponent *const *; // null-terminated

struct IcSymTabEntry;
// A behaviour function: the tree of the entry, its actual parameters (argCount of them, in
// declaration order) and the execution control block; the result is the global verdict. A suite
// that runs its trees as data points every entry at one engine function, which finds the tree
// through BehavData.
using IcBehaviour = int (*)(const IcSymTabEntry &entry, VcValue *const *args, int argCount,
                            IcECB *ecb);

struct IcSymTabEntry {
  const char *Name;          // null ends the table
  int32_t Type;              // kind descriptor
  VcType **TypeRef;          // a type entry's cell
  VcValue **Val;             // the value cell; for a test case or group its selection expression
  IcBehaviour Behav;         // test case, test step, local tree
  const char *const *tgList; // a group's member names, null-terminated
  GciConf config;            // a test case's configuration
  const void *BehavData;     // what Behav needs to find the tree (the suite's own)
};

struct IcSuite {
  const IcSymTabEntry *IcSymTab; // ends with an entry whose Name is null
  int32_t GcFirstPCOD;           // PCOs, then the coordination points
  int32_t IcNoOfPCOs;
  int32_t IcNoOfCPs;
  int32_t GcFirstTimerD;
  int32_t IcNoOfTimers;
  int32_t GcFirstPTCD; // test components: the main one, then the parallel ones
  int32_t IcNoOfPTCs;
  const char *const *IcTestCaseList;  // null-terminated
  const char *const *IcTestGroupList; // null-terminated
  int (*IcInitTypes)();
  int (*IcInitDecls)();
  // The PCOs from GcFirstPCOD on that carry DSS2 PDUs as bit text (L0, L1, L2: 3).
  int32_t IcNoOfBitTextPCOs;
  // The operator PCO (O), whose sends go to the simulator unconverted; -1 for none.
  int32_t IcOperatorPCO;
  // Characters of the text that a send logs; 0 for all of it.
  int IcSendLogLimit;
};

// Installs the suite that the runtime works on; call before GciInit.
void IcUseSuite(const IcSuite *suite);
const IcSuite &IcCurrentSuite();
// Entries up to (not including) the terminating one.
int IcSymTabCount();
// The entry of a descriptor, or null when the descriptor names none.
const IcSymTabEntry *IcSymTabEntryOf(int32_t descriptor);
// The index of the first entry of that name, or -1.
int IcSymTabFind(const char *name);

// ---------------------------------------------------------------------------------------------
// Runtime records addressed by descriptor.

struct VcPCOQueueObject {
  VcContext *sender;
  VcValue *First;
  VcPCOQueueObject *Next;
};

struct VcPCOQueue {
  char *Name;
  char *Type;
  char Role;
  VcPCOQueueObject *Queue;
  VcValue *Out;
};

struct VcTimerType {
  char *Name;
  VcValue *Duration;
  int32_t Unit;
  int32_t StartTime;
  int32_t Status; // 0 not running, 1 running, 2 expired and not yet taken
};

struct VcPTCType {
  int32_t Status; // 3 running, 4 done
};

// None of the three checks its argument.
VcPCOQueue *IcGetPCO(int32_t descriptor);
VcTimerType *IcGetTimer(int32_t descriptor);
VcPTCType *IcGetPTC(int32_t descriptor);

// ---------------------------------------------------------------------------------------------
// GCI.

enum : int { GciNotOk = 0, GciOk = 1 };
enum : int { GciFail = 0, GciInConc = 1, GciPass = 2, GciNone = 3 };
enum : int {
  GciLogStartTC = 100,
  GciLogStopTC,
  GciLogStartDEF,
  GciLogStopDEF,
  GciLogVerdict,
  GciLogPVerdict,
  GciLogMatch,
  GciLogNOMatch,
  GciLogSendE,
  GciLogRecE,
  GciLogOtherE,
  GciLogTimeoutE,
  GciLogAssign,
  GciLogStartT,
  GciLogStopT,
  GciLogCancelT,
  GciLogReadT,
  GciLogAttach,
  GciLogImplSend,
  GciLogGoto,
  GciLogRec,
  GciLogTimeout,
};
using GciValue = VcValue;
using GciReal = VcReal;

int GciInit();
int GciStartTestCase(const char *name);
const char *const *GciGetTestCaseList();
const char *const *GciGetTestCaseGroupList();
VcValue *GciGetValue(const char *name);
int GciReceive(int32_t descriptor, VcValue *value);
int GciTimeout(int32_t descriptor);
int GciStartTestComponent(const char *tree, VcValue *arguments);
int GciDone(int32_t descriptor);
int GciSetVerdict(int verdict);
int GciGetNoOfPCOs();
int32_t GciGetPCO(int index);
int GciGetPCOIndex(int32_t descriptor);
const char *GciGetPCOName(int32_t descriptor);
int GciGetNoOfTimers();
int32_t GciGetTimer(int index);
int GciGetTimerIndex(int32_t descriptor);
const char *GciGetTimerName(int32_t descriptor);
int GciGetNoOfComponents(GciConf configuration);
const IcComponent *GciGetComponent(GciConf configuration, int index);
const char *GciGetComponentName(const IcComponent *component);
int32_t GciGetComponentDescriptor(const IcComponent *component);
const char *const *GciGetComponentPCOs(const IcComponent *component);
const char *const *GciGetComponentCPs(const IcComponent *component);
int GciGetComponentType(const IcComponent *component);
int GciGetType(VcValue *value);
VcValue *GciSetType(int descriptor, VcValue *value);
const char *GciGetTypeNameString(int descriptor);
int GciGetTypeDescriptor(const char *name);
VcValue *GciTagType(int class_, int tag, int implicit, VcValue *value);
int GciGetTag(VcValue *value, int depth);
int GciGetClass(VcValue *value, int depth);
int GciGetImplicit(VcValue *value, int depth);

// Value wrappers.
VcValue *GciMkINTEGER(long value);
long GciGetINTEGER(VcValue *value);
VcValue *GciMkBOOLEAN(long value);
long GciGetBOOLEAN(VcValue *value);
VcValue *GciMkREAL(long mantissa, long base, long exponent);
VcReal *GciGetREAL(VcValue *value);
VcValue *GciMkBIT_STRING(const char *text);
const char *GciGetBIT_STRING(VcValue *value);
VcValue *GciMkHEXSTRING(const char *text);
const char *GciGetHEXSTRING(VcValue *value);
VcValue *GciMkOCTET_STRING(const char *text);
const char *GciGetOCTET_STRING(VcValue *value);
VcValue *GciMkNumericString(const char *text);
VcValue *GciMkPrintableString(const char *text);
VcValue *GciMkTeletexString(const char *text);
VcValue *GciMkVideotexString(const char *text);
VcValue *GciMkVisibleString(const char *text);
VcValue *GciMkIA5String(const char *text);
VcValue *GciMkT61String(const char *text);
VcValue *GciMkISO646String(const char *text);
VcValue *GciMkGraphicString(const char *text);
VcValue *GciMkGeneralString(const char *text);
const char *GciGetNumericString(VcValue *value);
const char *GciGetPrintableString(VcValue *value);
const char *GciGetTeletexString(VcValue *value);
const char *GciGetVideotexString(VcValue *value);
const char *GciGetVisibleString(VcValue *value);
const char *GciGetIA5String(VcValue *value);
const char *GciGetT61String(VcValue *value);
const char *GciGetISO646String(VcValue *value);
const char *GciGetGraphicString(VcValue *value);
const char *GciGetGeneralString(VcValue *value);
VcValue *GciMkGeneralizedTime(const char *text);
const char *GciGetGeneralizedTime(VcValue *value);
VcValue *GciMkUTCTime(const char *text);
const char *GciGetUTCTime(VcValue *value);
VcValue *GciMkENUMERATED(long value);
long GciGetENUMERATED(VcValue *value);
VcValue *GciMkCHOICE(const char *name, VcValue *value);
VcValue *GciGetCHOICE(VcValue *value);
const char *GciGetCHOICEName(VcValue *value);
VcValue *GciMkOBJECT_IDENTIFIER(const char *text);
const char *GciGetOBJECT_IDENTIFIER(VcValue *value);
VcValue *GciMkObjectDescriptor(const char *text);
const char *GciGetObjectDescriptor(VcValue *value);
VcValue *GciMkNULL();
long GciGetNULL(VcValue *value);
VcValue *GciMkANY(VcValue *value);
VcValue *GciGetANY(VcValue *value);
VcValue *GciMkR_TYPE(long value);
long GciGetR_TYPE(VcValue *value);
VcValue *GciMkPDU(VcValue *value);
VcValue *GciGetPDU(VcValue *value);
VcValue *GciMkSEQUENCE(int nfields);
VcValue *GciSetField(VcValue *sequence, int index, VcValue *field);
VcValue *GciGetField(VcValue *sequence, int index);
int GciSeqSize(VcValue *sequence);
VcValue *GciMkSEQUENCEOF();
VcValue *GciAddElem(VcValue *list, VcValue *element);
VcValue *GciGetElem(VcValue *list, int index);
int GciSeqOfSize(VcValue *list);

// Callbacks that the runtime calls and the adaptor implements.
VcValue *GciReadTSPar(const char *name, const char *reference);
int GciSend(int32_t descriptor, VcValue *value);
int GciImplicitSend();
int GciStartTimer(int32_t descriptor, long duration, int32_t unit);
int GciCancelTimer(int32_t descriptor);
long GciReadTimer(int32_t descriptor);
int GciSnapshot();
int GciConfig(GciConf configuration);
int GciCreate();
int GciLog(int kind, const char *text);
// The adaptor's part of starting a test case afresh: tester timers left running by an earlier
// test case are dropped, and an expiry noted for an earlier one is forgotten.
void GciResetTestCase();
// Why the running test case is being stopped ("quit", "cancel", ...), or null when nothing asked
// for it: the reason given in the record of a test case that stopped before its end.
const char *GciStopCause();

// ---------------------------------------------------------------------------------------------
// Test components and their scheduling.

enum : int { IcReady = 0, IcWaiting = 1, IcStatusNone = 2 };

struct IcArguments {
  int32_t component;
  const char *tree;
  VcValue *arguments;
  const char *name;
};

using IcTaskFunction = int (*)(IcArguments *);
// The five task hooks; null until the adaptor installs them.
extern void (*TaskInit)();
extern void (*TaskCreate)(IcTaskFunction task, IcArguments *arguments);
extern void (*TaskDelete)();
extern void (*TaskReschedule)();
extern void (*TaskCleanup)();
// True once the running test case is being ended: every component still waiting for the run
// token leaves its snapshot with a stop, so that its thread can be joined.
bool IcStopping();
int IcInternalConcurrency();

int IcConfig(GciConf configuration);
void IcStatusCreate(GciConf configuration);
int IcStatusIndex();
int IcStatusGetPCOCount();
int32_t IcStatusGetPCO(int index);
int IcIsReady();
int IcAllWaiting();
void IcSetWaiting();
void IcSetReady();
void IcSetNone();
void IcSetAllReady();
void IcConcurrentInit();
void IcConcurrentCleanup();
void IcTaskCreate(IcTaskFunction task, IcArguments *arguments);
void IcTaskDelete();
void IcTaskReschedule();
int IcSnapshot();
int IcCreate(int32_t ptc, const char *tree, VcValue *arguments, const char *name);
int IcConcurrencyCreate(IcArguments *arguments);
int IcDone(int32_t ptc);
const char *IcGetComponentName();
VcValue *IcReadTSPar(const char *name, const char *reference);
const char *nfbreak(const char *text);

// ---------------------------------------------------------------------------------------------
// PCO and CP queues, events, the execution control block.

// The value of the line being evaluated: the constraint just built, then the received value.
extern VcValue *IcObject;

int IcSend(int32_t descriptor, VcValue *value, int line, const char *pco, const char *constraint);
int IcImplicitSend();
int IcReceive(int32_t descriptor, VcValue *constraint);
VcValue *IcGetReceiveObject(int32_t descriptor);
int IcRemoveObject(int32_t descriptor, int line, const char *pco, const char *constraint);
int IcOtherwise(int32_t descriptor);
int IcIsCP(int32_t descriptor);
int IcIsLegalCP(int32_t descriptor);
int32_t IcIsLegalPCO(int32_t descriptor);
int IcGetEcbStatus(IcECB *ecb);
int IcSetEcbStatus(IcECB *ecb, int status, int line);
VcType *IcSymTabStr2Type(const char *name);
const char *IcSymTabTag2Str(int tag);
int IcSetPCOName(int32_t descriptor, const char *text);
int IcSetPCOType(int32_t descriptor, const char *text);
int IcSetPCORole(int32_t descriptor, char role);
// Empties every PCO and CP queue (at the start of each test case).
void IcClearQueues();

// ---------------------------------------------------------------------------------------------
// Verdicts and test timers.

extern int IcGlobalVerdict;
int IcSetVerdict(int verdict);
int IcGetVerdict();
const char *IcVerdict2Str(int verdict);
int IcStr2Verdict(const char *text);
int IcFileLog(int kind, const char *text);
int IcInitTimers();
int IcStartTimer(int32_t timer, VcValue *duration, int line, const char *timerText,
                 const char *durationText);
int IcCancelTimer(int32_t timer, int line, const char *text);
VcValue *IcReadTimer(int32_t timer);
int IcTimeout(int32_t timer);
int IcSetTimerName(int32_t timer, const char *text);
int IcSetTimerDuration(int32_t timer, VcValue *value);
VcValue *IcGetTimerDuration(int32_t timer);
int IcSetTimerUnit(int32_t timer, int32_t unit);
int32_t IcGetTimerUnit(int32_t timer);

// ---------------------------------------------------------------------------------------------
// DSS2 PDU bit text.

// The longest bit text of a message (1 249 octets).
inline constexpr size_t NFMaxBitText = 9999;

std::string &NFEncode(std::string &buffer, VcValue *value, int warn);
std::string &NFAppendOctetStringAsBitString(std::string &buffer, const char *hex);
int NFVcIsInsteadOfValue(VcValue *value);
VcValue *NFPDU2Sig(VcValue *value, int32_t pco);
VcValue *NFSig2PDU(VcValue *signal);
VcValue *NFConvertBitStringToMessage(VcValue *signal);
// The bit text of a signal (the second field of its first field), or "" when it has none.
const char *NFSignalBitText(VcValue *signal);
VcValue *NFGetIEHeader(size_t position, const char *bits);
VcValue *NFGetIELength(size_t position, const char *bits, long *length);
std::string NFBitStringToIA5String(const char *bits, size_t position, size_t n);
std::string NFSubStr(const char *text, size_t start, size_t n);
// The IE decoders: the IE at *position, with *position moved past it; null (position unchanged)
// when the IE is malformed.
VcValue *NFGetATMTD(size_t *position, const char *bits);
VcValue *NFGetAALP(size_t *position, const char *bits);
VcValue *NFGetBBC(size_t *position, const char *bits);
VcValue *NFGetBLLI(size_t *position, const char *bits);
VcValue *NFGetBSC(size_t *position, const char *bits);
VcValue *NFGetCAU(size_t *position, const char *bits);
VcValue *NFGetCPN(size_t *position, const char *bits);
VcValue *NFGetCS(size_t *position, const char *bits);
VcValue *NFGetEPR(size_t *position, const char *bits);
VcValue *NFGetCI(size_t *position, const char *bits);
VcValue *NFGetEPS(size_t *position, const char *bits);
VcValue *NFGetNI(size_t *position, const char *bits);
VcValue *NFGetQOSP(size_t *position, const char *bits);
VcValue *NFGetRI(size_t *position, const char *bits);
