// The test system TPMTest (see tpm_system.h), on the unit layer.
#include "tests/q2971/tpmanager/tpm_system.h"

#include <array>

#include "kernel/layer/structure.h"
#include "kernel/settings.h"
#include "q2971/types/q2971types.h"
#include "tests/support/kernel_run.h"

// Builds a small SDL system in which one block holds the manager, made from its process type, and
// a caller that questions it by remote procedure call. A test posts Ask with a row of Queries, a
// location and a count; the caller makes the calls one by one and puts each answer in a list that
// the test empties. The helpers at the end send the signals from the environment and, except for
// PostAsk, run the system until they have been handled. They reach both processes through the
// lists of active instances, so yInit and the start-up must come first.
xSystemIdStruct ySysR_TPMTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "TPMTest"}};
xBlockIdStruct yBlkR_TPMBlock = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_TPMTest.Id, .Name = "TPMBlock"}, .NumberOfInst = 1};

// One instance exists from the start, which is the one Manager() returns.
YPROCESS_OF_TYPE(TPManager, "TPManager", yBlkR_TPMBlock, z_Q2971Types_00013_tpmanager_pt,
                 {.InitialInstances = 1})
YSTARTUP(TPManager, "-", yPrsR_TPManager, xSignalRecord<>)

namespace tpmtest {
using enum Answer;
// The position in this table is the row used by the helpers and differs from the literal: row 0
// has literal 25. The order is that in which the manager type declares the procedures, which a
// test compares name by name.
const std::vector<Query> Queries = {
    {"Bearer_Capability_Not_Presently_Available", 25, Bool},
    {"Mandatory_IE_Content_Error", 1, Bool},
    {"IE_Instruction_Field_Significant", 2, Bool},
    {"IE_Action_Indicator", 3, IE},
    {"Protocol_Discriminator_Error", 4, Bool},
    {"Message_Too_Short", 5, Bool},
    {"Invalid_Call_Reference_Format", 6, Bool},
    {"Call_Reference_Flag_1", 7, Bool},
    {"Call_Reference_Flag_0", 8, Bool},
    {"Is_Dummy_Call_Reference", 9, Bool},
    {"MSG_Instruction_Field_Significant", 17, Bool},
    {"Cause_97_Instead_Of_101", 18, Bool},
    {"MSG_Action_Indicator", 19, MSG},
    {"Unrecognized_IE_Present", 10, Bool},
    {"Optional_IE_Content_Error", 12, Bool},
    {"Endpoint_Reference_Missing", 13, Bool},
    {"Endpoint_Reference_Content_Error", 14, Bool},
    {"Mandatory_IE_Missing", 15, Bool},
    {"Impl_Return_Status_On_Optional_Error", 11, Bool},
    {"Start_Timer_T301_In_Protocol", 20, True},
    {"Optional_Status_Enq_Non_Active_Parties", 16, Bool},
    {"VPCIVCI_Assignment_Failure", 21, Bool},
    {"Ressources_Unavailable", 22, Bool},
    {"Bearer_Service_Not_Implemented", 23, Bool},
    {"No_VPCIVCI_Available", 27, Bool},
    {"Indicated_VPCIVCI_Not_Available", 28, Bool},
    {"Quality_Of_Service_Unavailable", 29, Bool},
    {"User_Cell_Rate_Unavailable", 30, Bool},
    {"Unassigned_Number", 31, Bool},
    {"No_Route_To_Destination", 32, Bool},
    {"Number_Changed", 33, Bool},
    {"Invalid_Number_Format", 34, Bool},
    {"Service_Or_Option_Not_Available_Unspecified", 24, Bool},
    {"VP_Associated_Signalling_Field_Not_Supported", 26, Bool},
    {"Bearer_Capability_Not_Authorized", 35, Bool},
    {"Backward_Cell_Rate_Not_Zero", 36, Bool},
};

namespace {
// Written by the caller process and emptied by TakeAnswers. It outlives a single test, so answers
// left in it would be counted by the next Ask.
std::vector<SDL_Integer> &Answers() {
  static std::vector<SDL_Integer> A;
  return A;
}
SDL_PId &ReplySender() {
  static SDL_PId P{};
  return P;
}
// A query's remote procedure and its signals, found by name in Q2971Types_BT.
struct Remote {
  xRemotePrdIdNode Prd = nullptr;
  xSignalIdNode Call = nullptr, Reply = nullptr;
};
// Walks the nodes of the block type in order and gives the first with this name, or null if there
// is none.
xIdNode Named(const std::string &Name) {
  for (xIdNode K = yBloR_z_Q2971Types_0_q2971types_bt.Id.First; K != nullptr; K = K->Suc)
    if (Name == K->Name) return K;
  return nullptr;
}
const Remote &RemoteOf(int Row) {
  // The size has to keep up with Queries. A row outside it makes at() throw.
  static std::array<Remote, 36> Cache{};
  Remote &R = Cache.at(Row);
  // A null Prd marks a row not looked up yet, so the search by name happens once for each row.
  // Message_Too_Short, for example, leads to pCALL_Message_Too_Short and pREPLY_Message_Too_Short.
  if (R.Prd == nullptr) {
    const std::string Name = Queries.at(Row).Name;
    R.Prd = xDesc<xRemotePrdIdStruct>(Named(Name));
    R.Call = xDesc<xSignalIdStruct>(Named("pCALL_" + Name));
    R.Reply = xDesc<xSignalIdStruct>(Named("pREPLY_" + Name));
  }
  return R;
}
} // namespace
} // namespace tpmtest

// ---------------------------------------------------------------------------
// Process Caller.

typedef xSignalRecord<SDL_Integer, z_Q2971Interface_4H_location, SDL_Integer> yPDef_Ask;
// The parameters are row, location and number of calls. yTakeAsk and PostAsk both depend on this
// order.
YSIGNAL(Ask, xSignalEC, "Ask", ySysR_TPMTest, yPDef_Ask, xSrtR_SDL_Integer,
        ySrtR_z_Q2971Interface_4H_location, xSrtR_SDL_Integer)

struct yVDef_Caller {
  // The common process part leads the record, so the instance can be handled as a plain process
  // and as a Caller.
  xPrsStruct Head;
  SDL_Integer Row;
  z_Q2971Interface_4H_location Loc;
  SDL_Integer Remaining; // calls still to make
  xSignalIdNode Reply;   // the reply being waited for
};
enum { Caller_Idle = 1 };
// These share one numbering with the XSYMBOL lines of the body, where they fill the gaps at 2 and
// 5.
enum { Caller_Ask = 2, Caller_Reply = 5 };

// Each remote procedure adds its reply signal with a comma in front, so that the list can carry on
// after ySigR_Ask.
#define yREPLY_(Sid, lower, Text, ResultSort) , ySigR_pREPLY_z_Q2971Types_##Sid##_##lower
YUNIT(Prs, Caller, ySigR_Ask YTP_REMOTES(yREPLY_))
#undef yREPLY_
YSTATE(Caller, Idle, xInput(ySigR_Ask, Caller_Ask))
static YPAD_FUNCTION(yPAD_Caller);
YPROCESS(Caller, "Caller", yBlkR_TPMBlock, yVDef_Caller, yPAD_Caller, YSTATES(yStaR_Caller_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(Caller, "-", yPrsR_Caller, xSignalRecord<>)

// The call of the asked row's query with the asked location; the result
// slot carries a value no query answers, so that an answer is always the
// query's own.
static void yTakeAsk(xPrsNode VarP, yVDef_Caller *V) {
  // The values are copied into the process because the loop needs them again after the wait, when
  // the current signal is a reply and no longer the Ask.
  auto *A = xSignalParams<yPDef_Ask>(VarP);
  V->Row = A->Param1;
  V->Loc = A->Param2;
  V->Remaining = A->Param3;
}
static void yCallQuery(xPrsNode VarP, yVDef_Caller *V) {
  const tpmtest::Remote &R = tpmtest::RemoteOf(V->Row);
  // The record of one query's call serves for every row. This works only while all the calls take
  // a location and a result slot laid out alike.
  auto *C = xRemoteCall<yPDef_pCALL_z_Q2971Types_006_message_too_short>(VarP, *R.Prd, *R.Call);
  C->Param1 = V->Loc;
  C->Param2 = -7;
  // The wait that follows reads this field to know which reply to accept, so it has to be set for
  // each call.
  V->Reply = R.Reply;
  xOutput(C);
}

static YPAD_FUNCTION(yPAD_Caller) {
  YPAD_BEGIN(yVDef_Caller)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Caller_Idle);

  XINPUT(Caller_Ask) // Ask(row, loc, count)
  XSYMBOL(3, TASK)
  yTakeAsk(VarP, yVarP);
// Further calls of the same request start here and not at the input, so they repeat the stored row
// and location without a new Ask.
yl_call:
  XSYMBOL(4, RPC)
  yCallQuery(VarP, yVarP);
  XRPC_WAIT(yVarP->Reply, Caller_Reply) // the reply
  tpmtest::Answers().push_back(xSignalParams<xSignalRecord<SDL_Integer>>(VarP)->Param1);
  // The reply is the current signal at this point, so its sender is the process that served the
  // call.
  tpmtest::ReplySender() = VarP->Sender;
  // The count goes down after the call. A count of 3 gives 2, 1 and 0 and so three calls, while 0
  // or less still makes one.
  XSYMBOL(6, DECISION)
  if (xDecision(--yVarP->Remaining > 0)) {
    XJOIN(7, yl_call);
  }
  XSYMBOL(8, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The structure.

namespace {
// yInit fills the first two places, one for each channel to the environment. The others stay null.
xIdNode yEnvConnections[2 + 30 + 1] = {};

void yInitEnvironmentAndPackages() {
  // Under this setting the environment and the predefined sorts are set up here, and they must
  // come before the package that uses them.
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}

void yBuild(xStructure &S) {
  static const xSignalList TPMCtrl = {&ySigR_z_Q2971Interface_2V_tpm_add_tp,
                                      &ySigR_z_Q2971Interface_2W_tpm_clear};
  static const xSignalList Asks = {&ySigR_Ask};
  // Both channels and both routes carry signals inwards only, so this empty list stands for the
  // other direction.
  const xSignalList None;
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &B = yBlkR_TPMBlock;
  auto &P = yPrsR_TPManager;
  // The initialisation call comes right after the system node, ahead of the nodes and connections
  // that refer to the package.
  S.Node(ySysR_TPMTest).Call(yInitEnvironmentAndPackages).Node(ySigR_Ask);
  S.Connection(xChannelEC, "TPMCtrl_Channel", ySysR_TPMTest, xEnd::Env(), G(B, "TPMCtrl"), TPMCtrl,
               None);
  S.Connection(xChannelEC, "Test_Channel", ySysR_TPMTest, xEnd::Env(), G(B, "Test"), Asks, None);
  S.Node(B).Gate(B, "TPMCtrl").Gate(B, "Test");
  S.Connection(xSignalrouteEC, "TPMCtrl_Route", B, G(B, "TPMCtrl"), G(P, "TPMCtrl"), TPMCtrl, None);
  S.Connection(xSignalrouteEC, "Test_Route", B, G(B, "Test"), G(yPrsR_Caller, "Test"), Asks, None);
  S.Node(P).Node(ySigR_TPManager).Create(P, ySigR_TPManager);
  // The exported queries, in the order of their declaration in TPManager_PT.
#define yEXPORT_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  S.Exports(P, yRPCR_z_Q2971Types_##Rpc##_##lower);
  // One export for each query lets the manager serve the remote calls. The caller needs no route
  // to it for them.
  YTP_QUERIES(yEXPORT_)
#undef yEXPORT_
  S.Gate(P, "TPMCtrl");
  S.Node(yPrsR_Caller)
      .Node(ySigR_Caller)
      .Node(yStaR_Caller_Idle)
      .Create(yPrsR_Caller, ySigR_Caller);
  S.Gate(yPrsR_Caller, "Test");
}
} // namespace

xIdNode *xEnvConnections = yEnvConnections;

void yInit() {
  // A second call returns at once, so the nodes are never built or registered twice.
  static bool Done = false;
  if (Done) return;
  Done = true;
  // The structure is static because the connections stored below have to stay valid after this
  // function returns.
  static xStructure S;
  yBuild(S);
  S.Build();
  // The channel ends can be looked up only after Build, and the table is filled before the system
  // is registered.
  yEnvConnections[0] = &S.ToB("TPMCtrl_Channel", &ySysR_TPMTest.Id)->Id;
  yEnvConnections[1] = &S.ToB("Test_Channel", &ySysR_TPMTest.Id)->Id;
  S.Register();
}

// ---------------------------------------------------------------------------

namespace tpmtest {

// Takes the head of the active list without a check, so the system must have started.
xPrsNode Manager() { return *yPrsR_TPManager.ActivePrsList; }
yTPManager *ManagerRecord() { return reinterpret_cast<yTPManager *>(Manager()); }
xPrsNode Caller() { return *yPrsR_Caller.ActivePrsList; }

// The signal names no receiver and finds the manager through the TPMCtrl channel and route.
// Running the system before returning means that the entry is already stored when the test goes
// on.
void AddTP(const Entry &E) {
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2V_tpm_add_tp>(
      &ySigR_z_Q2971Interface_2V_tpm_add_tp, xSysD.NoReceiver, xSysD.EnvPId);
  S->Param1 = E;
  xOutput(S);
  RunReady();
}
void Clear() {
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Interface_2W_tpm_clear, xSysD.NoReceiver,
                                        xSysD.EnvPId));
  RunReady();
}
// Goes straight to the caller process and only queues the request. The test has to call RunReady
// itself, which lets it queue several first.
void PostAsk(int Row, const Loc &L, int Count) {
  auto *S = xGetSignalOf<yPDef_Ask>(&ySigR_Ask, Caller()->Self, xSysD.EnvPId);
  S->Param1 = Row;
  S->Param2 = L;
  S->Param3 = Count;
  xOutput(S);
}
// Exactly one answer is expected. Any other number n gives -100 - n, so no reply at all shows as
// -100 and one left over from before as -102, neither of which a query can answer.
SDL_Integer Ask(int Row, const Loc &L) {
  PostAsk(Row, L);
  RunReady();
  std::vector<SDL_Integer> A = TakeAnswers();
  return A.size() == 1 ? A[0] : -100 - static_cast<SDL_Integer>(A.size());
}
SDL_PId LastReplySender() { return ReplySender(); }
std::vector<SDL_Integer> TakeAnswers() {
  std::vector<SDL_Integer> A;
  // The swap hands over the answers and empties the shared list in one step, so no answer is
  // returned twice.
  A.swap(Answers());
  return A;
}

} // namespace tpmtest
