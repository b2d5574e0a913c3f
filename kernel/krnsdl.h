// The SDL runtime kernel: symbol-tree descriptors, process instances, signals,
// timers, the ready queue and the SDL actions that generated units call.
//
// Records are plain C-layout structs: they come zero-filled from xAlloc and
// recycle through free lists, so they must stay trivially constructible.
// Descriptors begin with their xIdStruct head (member Id) and generated units
// extend the instance, signal and frame records the same way: the kernel
// record is the first member, so a pointer to the whole record is a pointer
// to the kernel part. Generated tables initialise descriptors with
// designated initialisers, naming only the fields they set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// ---------------------------------------------------------------------------
// Scalar representations of the predefined sorts that the kernel itself uses.

typedef int32_t SDL_Integer;
typedef int32_t SDL_Natural;
typedef int32_t SDL_Boolean;
typedef int32_t SDL_Null;
typedef double SDL_Real;
typedef unsigned char SDL_Bit;
typedef unsigned char SDL_Octet;
typedef char SDL_Character;
typedef char *SDL_Charstring;
typedef SDL_Charstring SDL_IA5String;
typedef SDL_Charstring SDL_NumericString;
typedef SDL_Charstring SDL_PrintableString;
typedef SDL_Charstring SDL_VisibleString;

#define SDL_False 0
#define SDL_True 1

// Time and Duration: seconds and nanoseconds carrying the same sign.
struct SDL_Time {
  int32_t s;
  int32_t ns;
};
typedef SDL_Time SDL_Duration;

// Bit_String and Octet_String: one byte per element.
struct SDL_Bit_String {
  int32_t Length;
  int32_t IsAssigned; // 1 held, 0 temporary
  unsigned char *Bits;
};
typedef SDL_Bit_String SDL_Octet_String;

// Object_Identifier: a string of Natural.
struct xOIdNodeStruct {
  xOIdNodeStruct *Suc;
  SDL_Natural Data;
};
struct SDL_Object_Identifier {
  xOIdNodeStruct *First;
  xOIdNodeStruct *Last;
  int32_t Length;
  int32_t IsAssigned;
};

struct xPrsStruct;
typedef xPrsStruct *xPrsNode;

// The identity of an instance record, made with the record and kept with it
// for its whole life: the instances that run on the record one after the
// other (it is recycled through its process's free list) share it, and
// their PIds tell them apart by their instance numbers.
struct xLocalPIdStruct {
  xPrsNode PrsP = {};  // the instance record
  int32_t InstNr = {}; // of the instance on the record now (1, 2, ... per process); 0: none
  int32_t GlobalInstanceId = {}; // chart instance number, 0 until the chart log numbers it
  uint32_t Handle = {};          // number written for the instance in texts (see xPIdHandle)
};
typedef xLocalPIdStruct *xLocalPIdNode;

// A PId: the node, the instance number of the instance it designates and
// the local record of that instance's record. It designates a live
// instance while the record's instance number is its own; a PId of a
// stopped instance stays recognisable as stale, also once a later instance
// runs on the record. A PId of another program has the instance number 0.
struct SDL_PId {
  int32_t GlobalNodeNr;
  int32_t InstNr;
  xLocalPIdNode LocalPId;
};
// The PId of the instance that runs on a local record now (node Node).
inline SDL_PId xPIdOf(int32_t Node, xLocalPIdNode L) {
  return SDL_PId{Node, L != nullptr ? L->InstNr : 0, L};
}

// ---------------------------------------------------------------------------
// Symbol tree.

enum xEntityClassType : int32_t {
  xRemoteVariableEC = 0,
  xRemoteProcedureEC = 1,
  xSignalrouteEC = 2,
  xStateEC = 3,
  xTimerEC = 4,
  xFormalParameterEC = 5,
  xLiteralEC = 6,
  xVariableEC = 7,
  xSubstructureEC = 8,
  xPackageEC = 9,
  xProcedureEC = 10,
  xOperatorEC = 11,
  xProcessEC = 12,
  xProcessTypeEC = 13,
  xGateEC = 14,
  xSignalEC = 15,
  xSignalParameterEC = 16,
  xStartupSignalEC = 17,
  xRPCSignalEC = 18,
  xSortEC = 19,
  xSyntypeEC = 20,
  xSystemEC = 21,
  xSystemTypeEC = 22,
  xBlockEC = 23,
  xBlockTypeEC = 24,
  xChannelEC = 25,
  xServiceEC = 26,
  xServiceTypeEC = 27,
  xSynthesizedVariableEC = 28,
  xMonitorCommandEC = 29
};

extern const char *const xEntityString[30];

// Head of every descriptor. The translator fills EC, Parent and Name;
// xInsertIdNode sets First and Suc.
struct xIdStruct {
  xEntityClassType EC = {};
  xIdStruct *First = {};
  xIdStruct *Suc = {};
  xIdStruct *Parent = {};
  const char *Name = {};
};
typedef xIdStruct *xIdNode;

// A descriptor of a given kind from its head, and back.
template <class T>
inline T *xDesc(xIdNode N) {
  return reinterpret_cast<T *>(N);
}
template <class T>
inline xIdNode xNode(T *D) {
  return reinterpret_cast<xIdNode>(D);
}

struct xStateIdStruct;
struct xSignalIdStruct;
struct xPrdIdStruct;
struct xPrsIdStruct;
struct xSrvIdStruct;
struct xSortIdStruct;
struct xSignalStruct;
struct xPrdStruct;
struct xSrvStruct;
typedef xStateIdStruct *xStateIdNode;
typedef xSignalIdStruct *xSignalIdNode;
typedef xPrdIdStruct *xPrdIdNode;
typedef xPrsIdStruct *xPrsIdNode;
typedef xSrvIdStruct *xSrvIdNode;
typedef xSortIdStruct *xSortIdNode;
typedef xSignalStruct *xSignalNode;
typedef xPrdStruct *xPrdNode;
typedef xSrvStruct *xSrvNode;

// Activity function of a process (or service) type: runs one transition of
// the instance from its restart address.
typedef void (*xPAD)(xPrsNode VarP);
// Body of a procedure: runs the frame from its restart address. Returns 0
// when the procedure returned (its frame released, the caller goes on) and 1
// when the transition ended or was suspended inside it (the caller returns).
typedef int (*xPRD)(xPrsNode VarP, xPrdNode Frame);
// Symbol-reference function of a unit: reference text and kind of a symbol.
typedef const char *(*xRefFunc)(int SymbolNo, int *SymbolKind);
// The symbols of a unit as its body declares them (kernel/layer/symbols.h):
// kind and source line of each symbol number; made by the unit layer when
// the unit is registered or first runs (kernel/units.h).
struct xUnitSymbols;
// Where a running unit is, as the monitor shows it and error reports name
// it (kernel/units.h keeps it, the unit layer names its symbol):
// a symbol of a unit passed before it ran (Restart >= 0, its restart
// address), a symbol entered or counted (Restart <= -2, symbol -2 -
// Restart: no source line of its own), or a text (Restart -1, Where the
// text; null Where with Restart -1: none).
struct xSymbolNote {
  const void *Where;
  int32_t Restart;
};
// A note copied field by field: the notes are copied right after their
// fields were written one by one, and a copy as one wide load would have to
// wait for those stores to reach the cache.
inline void xCopyNote(xSymbolNote &To, const xSymbolNote &From) {
  To.Where = From.Where;
  To.Restart = From.Restart;
}
// Enabling condition of a state: 1 (input) or 2 (save) for the signal.
typedef int (*xEnablFunc)(xSignalIdNode Signal, xPrsNode VarP);
// Continuous signals of a state: restart address >= 1 selects one.
typedef void (*xContSigFunc)(xPrsNode VarP, int *Prio, xIdNode *Owner, int *RestartAddress);
// Parameter equality of two records of a timer with parameters.
typedef int (*xTimerEqFunc)(xSignalNode A, xSignalNode B);

// State flags.
enum : int32_t {
  xStateHasEnablOrCont = 1,
  xStateHasSpontaneous = 2 | 4,
  xStateHasPriorityInput = 8
};

// Action codes of a state for each signal of the owner's signal list.
enum : unsigned char {
  xActionDiscard = 0,
  xActionInput = 1,
  xActionSave = 2,
  xActionSuper = 3,
  xActionEnabling = 4,
  xActionPriority = 5
};

struct xStateIdStruct {
  xIdStruct Id = {};
  int32_t StateNumber = {};
  const unsigned char *SignalHandlArray = {}; // action codes, one per signal + one
  const int32_t *InputRef = {};               // restart addresses parallel to the codes
  xEnablFunc EnablCond = {};
  xContSigFunc ContSig = {};
  int32_t StateProperties = {};
  int32_t *CoverageArray = {}; // one per signal + one
  xStateIdNode SuperState = {};
  const char *RefText = {};
  // The declaration the tables were derived from (kernel/layer/declare.h),
  // for the checks against the body at start-up; null for a state written
  // by hand.
  const struct xStateDecl *Decl = {};
};

struct xPrsIdStruct {
  xIdStruct Id = {};
  xStateIdNode *StateList = {};
  xSignalIdNode *SignalSet = {}; // null-terminated
  xIdNode *SrvList = {};         // null-terminated, or null
  xIdNode *ToId = {};            // connections leaving the process, null-terminated
  int32_t MaxNoOfInst = -1;      // -1 unbounded
  int32_t NextNr = 1;
  int32_t NoOfStaticInst = {};
  xPrsNode *ActivePrsList = {};
  size_t VarSize = {};
  int32_t Prio = 100;
  xPrsNode *AvailPrsList = {};
  int32_t Trace_Default = -1;
  int32_t GRTrace = -1;
  xRefFunc yRef = {};
  int32_t MaxSymbolNumber = {};
  int32_t SignalSetLength = {};
  int32_t MSCETrace = -1;
  int32_t *CoverageArray = {}; // MaxSymbolNumber + 1 counters
  int32_t NoOfStartTransitions = {};
  int32_t MaxQueueLength = {};
  xPAD PAD_Function = {};
  xPrsIdNode Super = {};
  xPrdIdNode *VirtPrdList = {};
  void *BlockInstKey = {}; // non-null in a block type with several instances
  const char *RefText = {};
  xUnitSymbols *Symbols = {};
  // The last path an output of one of the type's instances took along the
  // path cache (kernel/krnsig.cpp): its signal, its end and the cache's
  // generation it holds for (0: none).
  xSignalIdNode PathSig = {};
  xIdNode PathTo = {};
  uint32_t PathGeneration = {};
};

struct xSignalIdStruct {
  xIdStruct Id = {};
  size_t SigSize = {};
  xSignalNode *AvailSignalList = {};
  xTimerEqFunc Equal_Timer = {};
  const char *RefText = {};
  // Kept by the kernel: whether the parameters of a record may own storage
  // that its release must free (1) or never do (2), found at the first
  // release after the symbol tree last changed (0: not yet).
  int32_t ParamsOwn = {};
  uint32_t ParamsGeneration = {};
  // Kept by the kernel: the free list its records are recycled through,
  // found at the first use (null: not yet).
  xSignalNode *FreeList = {};
  // The call or reply signal of a remote procedure: the procedure, set when
  // an exporter of it registers (null for every other signal).
  struct xRemotePrdIdStruct *RemotePrd = {};
};

struct xPrdIdStruct {
  xIdStruct Id = {};
  xStateIdNode *StateList = {};
  xSignalIdNode *SignalSet = {};
  xPRD Assoc_Function = {};
  size_t VarSize = {};
  xPrdNode *AvailPrdList = {};
  xRefFunc yRef = {};
  int32_t MaxSymbolNumber = {};
  int32_t SignalSetLength = {};
  int32_t *CoverageArray = {};
  xPrdIdNode Super = {};
  int32_t Reserved = {};
  xUnitSymbols *Symbols = {};
};

struct xBlockIdStruct {
  xIdStruct Id = {};
  xIdStruct *Super = {};
  xIdNode *ToId = {}; // exact length list, not walked by the kernel
  xPrdIdNode *VirtPrdList = {};
  int32_t Reserved1 = {};
  int32_t NumberOfInst = {};
  int32_t Trace_Default = -1;
  int32_t GRTrace = -1;
  int32_t MSCETrace = -1;
  int32_t Reserved2 = {};
};
typedef xBlockIdStruct *xBlockIdNode;

// A channel, signal route or gate; one record per direction.
struct xChannelIdStruct {
  xIdStruct Id = {};
  xSignalIdNode *SignalSet = {}; // null-terminated
  xIdNode *ToId = {};            // null-terminated
  xChannelIdStruct *Reverse = {};
};
typedef xChannelIdStruct *xChannelIdNode;

struct xSystemIdStruct {
  xIdStruct Id = {};
  xIdNode *ToId = {};
  int32_t Reserved = {};
  xIdStruct *SystemType = {};
  int32_t Trace_Default = -1;
  int32_t GRTrace = -1;
  int32_t MSCETrace = -1;
};
typedef xSystemIdStruct *xSystemIdNode;

struct xPackageIdStruct {
  xIdStruct Id = {};
  const char *ModuleName = {};
};
typedef xPackageIdStruct *xPackageIdNode;

struct xBlockSubstIdStruct {
  xIdStruct Id = {};
};

// An exporter of a remote procedure. ServedWhileWaiting declares that the
// exporter's service of a call makes no remote call itself (it answers from
// what the instance holds), so that an instance of the exporter that waits
// for the reply of a call of its own may serve it in the meantime, when the
// settings say so (xKernelSettings::ServeCallsWhileWaiting). Set it where
// the exporter registers: {.Exporter = &yPrsR_Set, .ServedWhileWaiting =
// true}, or xStructure::Exports(Set, Remote, xService::NoRemoteCall)
// (kernel/layer/structure.h).
struct xRemotePrdListStruct {
  xRemotePrdListStruct *Next = {};
  xPrsIdNode Exporter = {};
  bool ServedWhileWaiting = {};
};
// A remote procedure: its exporters, and its call signal (the in
// parameters, then the result's slot) and reply signal (the result). A
// descriptor that does not name the two signals gets them when its first
// exporter registers: the signals pCALL_<Name> and pREPLY_<Name> declared
// beside it, the names the tree gives them; each signal then names the
// procedure (xSignalIdStruct::RemotePrd).
struct xRemotePrdIdStruct {
  xIdStruct Id = {};
  xRemotePrdListStruct *RemoteList = {};
  xSignalIdStruct *Call = {};
  xSignalIdStruct *Reply = {};
};
typedef xRemotePrdIdStruct *xRemotePrdIdNode;

struct xRemoteVarListStruct {
  xRemoteVarListStruct *Next = {};
  xPrsIdNode Exporter = {};
  xSrvIdNode ExporterSrv = {};
  size_t Offset = {};
};
struct xRemoteVarIdStruct {
  xIdStruct Id = {};
  size_t SortSize = {};
  xRemoteVarListStruct *RemoteList = {};
};
typedef xRemoteVarIdStruct *xRemoteVarIdNode;

struct xSrvIdStruct {
  xIdStruct Id = {};
  xStateIdNode *StateList = {};
  xSignalIdNode *SignalSet = {};
  xIdNode *ToId = {};
  size_t VarSize = {};
  int32_t MaxSymbolNumber = {};
  int32_t SignalSetLength = {};
  int32_t *CoverageArray = {};
  int32_t NoOfStartTransitions = {};
  xSrvNode *AvailSrvList = {};
  xPAD PAD_Function = {};
  xSrvIdNode Super = {};
  xRefFunc yRef = {};
  xUnitSymbols *Symbols = {};
};

// Sort descriptors: read and written by the value notation.
typedef void (*xFreeFunc)(void *Value);
typedef int (*xReadFunc)(void *Value);
typedef char *(*xWriteFunc)(void *Value);
typedef int (*xTestFunc)(void *Value);

enum xSortKind : int32_t {
  xPredef = 0,
  xEnum = 2,
  xStruct = 3,
  xArray = 4,
  xGArray = 5,
  xCArray = 6,
  xRef = 7,
  xString = 8,
  xPowerSet = 9,
  xBag = 11,
  xInherits = 12,
  xSyntype = 13,
  xUnion = 14,
  xChoice = 16
};

struct xSortIdStruct {
  xIdStruct Id = {};
  xFreeFunc FreeFunc = {};
  xReadFunc ReadFunc = {};
  xWriteFunc WriteFunc = {};
  xTestFunc TestFunc = {};
  size_t SortSize = {};
  xSortKind SortType = {};
  xSortIdNode CompOrFatherSort = {};
  xSortIdNode IndexSort = {};
  long LowValueInSubrange = {};
  long HighValueInSubrange = {};
  // Generated sorts: the per-sort table through which the generic sort
  // operations (kernel/layer/sortfamily.h) reach literals, components, free
  // lists and node layouts. Null for the predefined sorts.
  struct xSortFamily *Family = {};
};

// Variables, formal parameters, signal parameters and components.
struct xVarIdStruct {
  xIdStruct Id = {};
  xSortIdNode TypeNode = {};
  size_t Offset = {};
  size_t Offset2 = {};    // offset in the start-up signal, for formal parameters
  int32_t IsAddress = {}; // operator result / in-out parameter held by address
  // Bytes of the field the descriptor names, as the unit's record declares
  // it (0 when not known): checked against the sort at registration.
  uint32_t FieldSize = {};
};
typedef xVarIdStruct *xVarIdNode;

struct xLiteralIdStruct {
  xIdStruct Id = {};
};
typedef xLiteralIdStruct *xLiteralIdNode;

// ---------------------------------------------------------------------------
// Run-time records.

struct xSignalStruct {
  xSignalNode Pre;
  xSignalNode Suc;
  int32_t Prio;
  SDL_PId Receiver;
  SDL_PId Sender;
  xSignalIdNode NameNode;
  int32_t MSCEventNr;
  // The instance whose input port holds the signal, in the port's sentinel
  // the instance whose port it is; null for a signal in no port (in the
  // timer queue, on a free list, being built) and for every other list's
  // sentinel. xInsertAfter and xRemoveFromQueue keep it, and the port's
  // length with it (xPrsStruct::InputPortLength).
  xPrsStruct *InPortOf;
};

struct xTimerStruct {
  xSignalStruct Sig;
  SDL_Time TimerTime;
  // While the timer stands in the timer queue set by SDL_Set: its owner,
  // and its neighbours among the owner's timers, in queue order
  // (kernel/krntimer.cpp). Null otherwise.
  xPrsStruct *Owner;
  xTimerStruct *OwnerPre;
  xTimerStruct *OwnerSuc;
};
typedef xTimerStruct *xTimerNode;

struct xPrdStruct {
  xPrdIdNode NameNode;
  xPrdNode StaticFather;
  xPrdNode DynamicFather; // caller frame; also the free-list link
  int32_t RestartAddress;
  int32_t CallAddress; // restart symbol
  xPRD RestartPRD;
  int32_t Reserved;
  int32_t State;
};

struct xSrvStruct {
  xSrvNode NextSrv;
  xPrsNode ContainerPrs;
  int32_t RestartAddress;
  xPrdNode ActivePrd;
  xPAD RestartPAD;
  int32_t CallAddress;
  xSrvIdNode NameNode;
  int32_t State;
  xSignalIdNode pREPLY_Waited_For;
  int32_t Reserved;
  int32_t InTransition;
};

struct xPrsStruct {
  xPrsNode Pre;
  xPrsNode Suc;
  int32_t RestartAddress;
  xPrdNode ActivePrd;
  xPAD RestartPAD;
  int32_t CallAddress;
  xSrvNode ActiveSrv;
  xSrvNode SrvList;
  xPrsNode NextPrs;
  xPrsNode PrevPrs; // the instance before it in its type's active list, so that it leaves at once
  SDL_PId Self;
  xPrsIdNode NameNode;
  int32_t State;
  xSignalNode Signal;
  xSignalStruct InputPort; // sentinel of the FIFO of received signals (xInitInputPort)
  SDL_PId Parent;
  SDL_PId Offspring;
  int32_t BlockInstNumber;
  xSignalIdNode pREPLY_Waited_For;
  SDL_PId Sender;
  int32_t Trace_Default;
  int32_t GRTrace;
  int32_t MSCETrace;
  int32_t InTransition;
  // The first of the instance's timers in the timer queue (see
  // xTimerStruct), so that SET, RESET, ACTIVE and STOP need not search
  // the whole queue.
  xTimerStruct *Timers;
  // The counter of the last transition the kernel counted on its own for
  // the instance (kernel/quiet.h): the signal and the state it is the
  // counter of (null: none), and the counter (null: none to count).
  xSignalIdNode CountedSig;
  int32_t CountedState;
  int32_t *Counter;
  // The last input the kernel found in the instance's own state table
  // (kernel/krnsig.cpp): the signal and the state (null: none), and where
  // its transition starts.
  xSignalIdNode InputSig;
  int32_t InputState;
  int32_t InputRestart;
  // The descriptor of a state of the instance's own process type that the
  // kernel looked up last (xOwnStateDescriptor): the state's number (0:
  // none) and its descriptor.
  int32_t DescribedState;
  xStateIdNode StateDescriptor;
  // While the instance serves a remote call in the middle of its own wait
  // for a reply (xKernelSettings::ServeCallsWhileWaiting): the wait it goes
  // back to when that transition ends (kernel/krnlife.cpp). Null otherwise.
  struct xServedWait *ServedWait;
  // The number of signals in InputPort, kept as signals are linked into it
  // and out of it (xInsertAfter, xRemoveFromQueue), so that the statistics
  // of the longest port need no walk of it.
  int32_t InputPortLength;
};

// Special state numbers.
enum : int32_t { START_STATE = 0, ERROR_STATE = -2, RPC_WAIT_STATE = -3 };

#include "kernel/sysd.h"

// ---------------------------------------------------------------------------
// Kernel-owned descriptors.

extern xSystemIdStruct xSymbolTableIdRec;
extern xPrsIdStruct yEnvR_env;
extern xSignalIdStruct ySigR_Env;
extern xStateIdStruct xStartStateIdRec;
extern xStateIdStruct ErrorStateId;
extern xStateIdStruct xRPCWaitStateIdRec;
extern xSignalIdStruct xContSigIdRec;
extern xSignalIdStruct xNoneSigIdRec;
extern xPrsIdStruct xNullIdRec;

// ---------------------------------------------------------------------------
// Symbol tree (krnsdl.cpp).

void xInsertIdNode(xIdNode Node);
// Counts the insertions into the symbol tree, so that facts derived from the
// whole tree (such as whether a name is unique) can be cached.
extern uint32_t xSymbolTreeGeneration;
void xInsertExportedPrd(xRemotePrdListStruct *Cell, xRemotePrdIdNode Prd);
void xInsertExportedVar(xRemoteVarListStruct *Cell, xRemoteVarIdNode Var);
bool xInList(const void *Element, xIdNode *List);
bool xInSignalList(xSignalIdNode Signal, xSignalIdNode *List);
// The position of Signal in a null-terminated list: the count when absent.
inline int xSignalIndex(xSignalIdNode Signal, xSignalIdNode *List) {
  int I = 0;
  if (List == nullptr) return 0;
  for (; List[I] != nullptr; ++I)
    if (List[I] == Signal) return I;
  return I;
}

// ---------------------------------------------------------------------------
// Scheduler and main loop.

void xMainInit(int argc, char **argv);
[[noreturn]] void xMainLoop();
// Steps of one pass that need neither the broker nor the monitor: advance
// time up to MonitorTime, output one due timer or run one transition, and
// re-evaluate the check list.
void xSchedulerStep(SDL_Time MonitorTime);
// Nothing can happen before input comes: no instance is ready or to be
// checked again, no timer is queued, and the monitor has no time to stop at.
bool xIdle(SDL_Time MonitorTime);
// The initialiser of the translated system, supplied by each program.
void yInit();
// The environment process, its instance and its start-up signal. xMainInit
// builds them, or the system initialiser calls it first when the settings
// leave the environment to it (kernel/settings.h).
void xInitEnvironment();
// Registers the predefined sorts.
void yInit_Predefined();

// Queues of instances (krnsdl.h, below): P moved behind After; P put into
// the ready queue behind every instance of its priority or a higher one.
inline void xInsertPrsIntoQueue(xPrsNode P, xPrsNode After);
inline void xSchedule(xPrsNode P);
void xCheckCheckList();
// An instance of the check list whose new look at its state could find
// nothing: no service, no reply awaited, an empty input port and no
// continuous signal in the state that keeps it on the list.
bool xCheckFindsNothing(xPrsNode P);
int xNoOfActivePrs(xPrsIdNode Prs, int BlockInstNumber);
xPrsNode xFindInst(xPrsIdNode Prs, const SDL_PId *Sender);
xIdNode xContentsInstNode(xIdNode Node, xIdNode Container);
// The next node up the inheritance chain (system type, super block type,
// super process, service or procedure type), or null.
xIdNode xSuperOf(xIdNode Node);
// The unit whose body Body is, searched from Unit up its chain of super
// types: the first with that body, or the type it shares the body with (a
// process or service set of a type runs the type's body and counts and
// refers to the type's symbols). Unit itself when none has it.
// A unit without super types is its own.
xPrsIdNode xTypeOfBodySearch(xPrsIdNode Unit, xPAD Body);
xSrvIdNode xTypeOfBodySearch(xSrvIdNode Unit, xPAD Body);
xPrdIdNode xTypeOfBodySearch(xPrdIdNode Unit, xPRD Body);
inline xPrsIdNode xTypeOfBody(xPrsIdNode Unit, xPAD Body) {
  return Unit->Super == nullptr ? Unit : xTypeOfBodySearch(Unit, Body);
}
inline xSrvIdNode xTypeOfBody(xSrvIdNode Unit, xPAD Body) {
  return Unit->Super == nullptr ? Unit : xTypeOfBodySearch(Unit, Body);
}
inline xPrdIdNode xTypeOfBody(xPrdIdNode Unit, xPRD Body) {
  return Unit->Super == nullptr ? Unit : xTypeOfBodySearch(Unit, Body);
}
// The unit whose body the instance runs now: its innermost procedure's,
// its active service's or its own (a type in the chain of super types).
inline xIdNode xRunningUnitOf(xPrsNode P);
void xStart_Services(xPrsNode P);

// Generic circular-list helpers for records whose first two members are the
// links Pre and Suc. A signal takes the port of the list it is linked into
// (none for a list that is not an input port) and leaves it when it is
// unlinked, and the port's length follows.
template <class T>
inline void xRemoveFromQueue(T *R) {
  if (R->Pre == nullptr) return;
  R->Pre->Suc = R->Suc;
  R->Suc->Pre = R->Pre;
  R->Pre = nullptr;
  R->Suc = nullptr;
  if constexpr (std::is_same_v<T, xSignalStruct>) {
    if (R->InPortOf != nullptr) {
      --R->InPortOf->InputPortLength;
      R->InPortOf = nullptr;
    }
  }
}
template <class T>
inline void xInsertAfter(T *R, T *After) {
  R->Pre = After;
  R->Suc = After->Suc;
  After->Suc->Pre = R;
  After->Suc = R;
  if constexpr (std::is_same_v<T, xSignalStruct>) {
    R->InPortOf = After->InPortOf;
    if (R->InPortOf != nullptr) ++R->InPortOf->InputPortLength;
  }
}
// An empty list (of signals: one that is not an input port).
template <class T>
inline void xInitSentinel(T *S) {
  S->Pre = S;
  S->Suc = S;
  if constexpr (std::is_same_v<T, xSignalStruct>) S->InPortOf = nullptr;
}
// The empty input port of P.
inline void xInitInputPort(xPrsNode P) {
  xInitSentinel(&P->InputPort);
  P->InputPort.InPortOf = P;
  P->InputPortLength = 0;
}

inline void xInsertPrsIntoQueue(xPrsNode P, xPrsNode After) {
  if (P->Suc != nullptr) xRemoveFromQueue(P);
  xInsertAfter(P, After);
}

inline void xSchedule(xPrsNode P) {
  xPrsNode Q = xSysD.ReadyQueue;
  xPrsNode E = Q->Pre;
  int32_t Prio = P->NameNode->Prio;
  while (E != Q && E->NameNode->Prio > Prio) E = E->Pre;
  xInsertPrsIntoQueue(P, E);
}

// The descriptor of state StateNumber (above 0) of the instance's process
// type, when that is a process (type) with a state list: false when it is
// not. *State is null for a state the list does not describe. The
// descriptor depends only on the type and the number, so the instance
// keeps the last one.
inline bool xOwnStateDescriptor(xPrsNode P, int StateNumber, xStateIdNode *State) {
  if (StateNumber == P->DescribedState) {
    *State = P->StateDescriptor;
    return true;
  }
  xPrsIdNode Prs = P->NameNode;
  if ((Prs->Id.EC != xProcessEC && Prs->Id.EC != xProcessTypeEC) || Prs->StateList == nullptr)
    return false;
  *State = Prs->StateList[StateNumber];
  P->DescribedState = StateNumber;
  P->StateDescriptor = *State;
  return true;
}

// xCheckFindsNothing of an instance that runs neither a service nor a
// procedure, in a state of its own process, decided inline: false when it
// could find something and when the case is another one.
inline bool xFindsNothingInOwnState(xPrsNode P) {
  if (P->SrvList != nullptr || P->ActiveSrv != nullptr || P->ActivePrd != nullptr ||
      P->pREPLY_Waited_For != nullptr || P->Signal != nullptr ||
      P->InputPort.Suc != &P->InputPort || P->State <= 0)
    return false;
  xStateIdNode State;
  if (!xOwnStateDescriptor(P, P->State, &State)) return false;
  return State != nullptr && State->ContSig == nullptr &&
         (State->StateProperties & xStateHasEnablOrCont) != 0;
}

// ---------------------------------------------------------------------------
// Signals and routing.

enum { xMaxPathLength = 50 };

// Signal records are recycled through free lists: the kernel's lists of
// plain signal and timer records, a descriptor's own list cell, or (for a
// descriptor without one) a list the kernel keeps for it.
// The list is found once and kept in the descriptor.
xSignalNode *xFindFreeList(xSignalIdNode Sig);
inline xSignalNode *xFreeListOf(xSignalIdNode Sig) {
  return Sig->FreeList != nullptr ? Sig->FreeList : xFindFreeList(Sig);
}
// S unlinked and addressed.
inline xSignalNode xAddressSignal(xSignalNode S, xSignalIdNode Sig, const SDL_PId &Receiver,
                                  const SDL_PId &Sender) {
  S->Pre = nullptr;
  S->Suc = nullptr;
  S->InPortOf = nullptr;
  S->Receiver = Receiver;
  S->Sender = Sender;
  S->NameNode = Sig;
  S->MSCEventNr = 0;
  return S;
}
xSignalNode xNewSignal(xSignalIdNode Sig, SDL_PId Receiver, SDL_PId Sender);
// A record of Sig, unlinked and addressed: a recycled one, else a new one
// (xNewSignal). A list found and holding a record is taken inline, without
// a call; xGetSignalAnew finds the list first.
xSignalNode xGetSignalAnew(xSignalIdNode Sig, SDL_PId Receiver, SDL_PId Sender);
inline xSignalNode xGetSignal(xSignalIdNode Sig, SDL_PId Receiver, SDL_PId Sender) {
  xSignalNode *Free = Sig->FreeList;
  xSignalNode S = Free != nullptr ? *Free : nullptr;
  if (S == nullptr) return xGetSignalAnew(Sig, Receiver, Sender);
  *Free = S->Suc;
  return xAddressSignal(S, Sig, Receiver, Sender);
}
// Releases what the parameters of a signal record own (strings, octet
// strings, lists), so that a recycled record holds nothing of its last use;
// a signal known to carry nothing that owns storage is passed at once.
void xReleaseParameters(xSignalNode S);
// Gives every parameter of S its sort's default value (the unit layer's,
// else zero). A recycled record keeps the values of its last use in the
// parameters that own nothing, so a record whose parameters are not all
// assigned by its maker (one read from a text, a reply the kernel makes)
// starts from the defaults.
void xDefaultParameters(xSignalNode S);
// Whether xReleaseSignal gives S back at once, without a call: parameters
// that own nothing and a free list found.
inline bool xReleasedAtOnce(xSignalNode S) {
  xSignalIdNode Sig = S->NameNode;
  return Sig->ParamsOwn == 2 && Sig->ParamsGeneration == xSymbolTreeGeneration &&
         Sig->FreeList != nullptr;
}
inline void xReleaseSignal(xSignalNode *S) {
  xSignalNode R = *S;
  if (R == nullptr) return;
  xSignalIdNode Sig = R->NameNode;
  if (Sig->ParamsOwn != 2 || Sig->ParamsGeneration != xSymbolTreeGeneration) xReleaseParameters(R);
  xSignalNode *Free = xFreeListOf(Sig);
  R->Pre = nullptr;
  R->Suc = *Free;
  *Free = R;
  *S = nullptr;
}
// Appends S to the port of P, and keeps the longest port of P's process in
// the statistics; the port's first signal of a process without super types
// whose statistics hold a length already is decided inline.
void xInsertIntoInputPortCounted(xPrsNode P, xSignalNode S);
inline void xInsertIntoInputPort(xPrsNode P, xSignalNode S) {
  xPrsIdNode Prs = P->NameNode;
  if (P->InputPort.Suc == &P->InputPort && Prs->Super == nullptr && Prs->MaxQueueLength >= 1) {
    xInsertAfter(S, P->InputPort.Pre);
    return;
  }
  xInsertIntoInputPortCounted(P, S);
}
void SDL_Output(xSignalNode S, xIdNode *ViaList);
// Whether the signal of the last SDL_Output reached an input port (or the
// environment's port); when not, it has been released.
bool xLastOutputWasQueued();
SDL_PId xFindReceiver(xSignalIdNode Sig, SDL_PId Sender, xIdNode *ViaList, int *Found,
                      xIdNode *Path, int *PathLength);
int xIsPath(xSignalIdNode Sig, xIdNode From, xIdNode To, xIdNode *ViaList, xIdNode *Path,
            int *PathLength);
int xFindInputAction(xSignalIdNode Sig, xPrsNode P, int PriorityPass);
void SDL_NextState(xPrsNode P, int StateNumber);
void xAddToEnv(xChannelIdNode Channel);
void xPartition(xChannelIdNode D);
void xOptPartition();
// Environment connection list (channels added at start-up by the system).
extern xIdNode *xEnvConnections;

// ---------------------------------------------------------------------------
// Timers and time.

SDL_Time SDL_Now();
void SDL_Set(SDL_Time *Expiry, xSignalNode Timer);
void SDL_SimpleReset(xPrsNode P, xSignalIdNode Timer);
void SDL_Reset(xSignalNode *Timer);
SDL_Boolean SDL_Active(xSignalIdNode Timer, xPrsNode P);
void SDL_OutputTimerSignal(xSignalNode Timer);
int xRemoveTimer(xSignalNode Timer, xPrsNode Owner);
int xRemoveTimerSignal(xSignalNode Timer, xPrsNode Owner);
inline xTimerNode xTimer(xSignalNode S) { return reinterpret_cast<xTimerNode>(S); }

// ---------------------------------------------------------------------------
// Instance life, procedures, remote procedures.

SDL_PId xGetPId(xPrsIdNode Prs, SDL_PId *Parent);
void xReleasePId(SDL_PId *Self);
void SDL_Create(xSignalNode StartUp, xPrsIdNode Prs, int BlockInstNumber);
void SDL_Stop(xPrsNode P);
xSrvNode xGetService(xSrvIdNode Srv, xPrsNode P);
void xReleaseService(xSrvNode *Srv);
xPrdNode xGetPrd(xPrdIdNode Prd);
void xAddPrdCall(xPrdNode Frame, xPrsNode P, int NestingLevel, int ReturnAddress);
void xReleasePrd(xPrsNode P);
void SDL_RPC_WaitState(xPrsNode P, int RestartAddress, xSignalIdNode Reply);
// A signal other than the reply for an instance that waits for a reply
// (outside a service): with the setting ServeCallsWhileWaiting, the call of
// a procedure that the instance's set exports as served while waiting and
// that the state it waits in takes is an input (1: its transition set up to
// run, the wait kept aside until it ends); any other is saved (2).
int xInputWhileWaiting(xSignalIdNode Sig, xPrsNode P);
// An instance that waits for a reply takes the first signal of its port
// that its wait inputs (xFindInputAction), or leaves the ready queue.
void xTakeWhileWaiting(xPrsNode P);
// The end of a transition that served a call in the middle of a wait
// (P->ServedWait): the instance goes back to its wait in state StateNumber
// and takes the reply, or the next call it may serve, from its port. In the
// decision error state the wait is given up.
void xEndServedWait(xPrsNode P, int StateNumber);
// The kernel's part of a stop in the middle of a served call: the wait is
// given up and the frames that waited end (the stop ends the others).
void xDropServedWait(xPrsNode P);
// With the setting DefaultReplyFromStopped: the call signal S of a remote
// procedure, output to an instance that has stopped or left in the port of
// one that stops, is answered in the caller's port by the reply with the
// default values of its parameters.
void xReplyForStoppedCallee(xSignalNode S);
// Runs the body of the frame that the given caller frame (null: the instance
// or its active service) called. Returns what the body returns.
int xResumePrd(xPrsNode VarP, xPrdNode Caller);
// Reports a restart address that the unit's switch does not know (a fault in
// the unit) and leaves the instance in the decision error state.
void xUnknownRestartAddress(xPrsNode VarP);
SDL_PId xGetExportingPrs(xRemotePrdIdNode Prd, xPrsNode Caller);
bool xIsInSameInstance(xIdNode Scope, xPrsIdNode A, xPrsIdNode B);
void *xGetExportAddr(xRemoteVarIdNode Var, SDL_PId *From, int FromGiven, xPrsNode Importer);
struct xViewListRec {
  xPrsIdNode Prs;
  xSrvIdNode Srv;
  size_t Offset;
};
void *SDL_View(xViewListRec *RevealList, SDL_PId *From, int FromGiven, xPrsNode Viewer,
               const char *VarName, size_t Size);
SDL_Boolean xEq_SDL_PId(const SDL_PId *A, const SDL_PId *B);
SDL_Boolean xEq_SDL_PId_NULL(const SDL_PId *A);
// The innermost procedure frame of an instance (of its active service when
// one runs), or null.
inline xPrdNode xInnermostPrd(xPrsNode P) {
  return P->ActiveSrv != nullptr ? P->ActiveSrv->ActivePrd : P->ActivePrd;
}
inline xIdNode xRunningUnitOf(xPrsNode P) {
  xPrdNode Frame = xInnermostPrd(P);
  if (Frame != nullptr) return &xTypeOfBody(Frame->NameNode, Frame->RestartPRD)->Id;
  if (P->ActiveSrv != nullptr)
    return &xTypeOfBody(P->ActiveSrv->NameNode, P->ActiveSrv->RestartPAD)->Id;
  return &xTypeOfBody(P->NameNode, P->RestartPAD)->Id;
}
// True when the PId designates a live instance of this program.
bool xPIdIsCurrent(const SDL_PId &P);
bool xPIdIsLocal(const SDL_PId &P);

// PIds in texts: the second number of a PId text is a handle that maps back
// to a live instance (a PId of a stopped instance is written with 0); a
// number that maps to none is refused.
uint32_t xPIdHandle(const SDL_PId &P);
bool xPIdFromHandle(int32_t Node, uint32_t Handle, SDL_PId *Result);
// True for a handle of this program (node Node) that names an instance no
// more: 0, which the PIds of stopped instances are written with, or one
// given out that no live instance has now.
bool xPIdHandleStopped(int32_t Node, uint32_t Handle);
// The chart instance number of the instance a PId designates, also of one
// that has stopped (0 when the chart log has not numbered it).
int32_t xChartNumberOf(const SDL_PId &P);

// ---------------------------------------------------------------------------
// Dynamic errors.

void xSDLDynamicErrorInfo(xPrsNode P);
void xSDLOutputError(int Kind, xSignalNode S, int Result);
void xSDLOpError(const char *OpText, const char *Message);
void xErrorSubrange(xSortIdNode Sort, const char *ValueText);
void xErrorIndex(xSortIdNode Sort, const char *IndexText);
void xErrorDecision(const char *ValueText);
void xSDLCreateError(xPrsIdNode Prs);
void xSDLExportError(const char *Message, const SDL_PId *P, xRemoteVarIdNode Var);
void xSDLViewError(const char *Message, const SDL_PId *P, const char *VarName);
void *SDL_Error(size_t Size);
void xAssertError(const char *Text);
void xUnionTagError(const char *Component, const char *TagText, int Assignment);
void xOptionalError(const char *Component);
void xChoiceError(const char *Component, const char *PresentName);
void xRefError(void *Ref, xSortIdNode Sort);
// The instance whose transition runs (the ready-queue sentinel when none).
xPrsNode xRunningInstance();
