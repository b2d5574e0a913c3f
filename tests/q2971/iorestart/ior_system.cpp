// The test system IORTest (see ior_system.h), on the unit layer.
#include "tests/q2971/iorestart/ior_system.h"

#include "kernel/layer/structure.h"
#include "kernel/notation/valnot.h"
#include "kernel/settings.h"
#include "q2971/types/tpmanager.h"
#include "tests/support/kernel_run.h"

// The system hangs directly under the root of the symbol table; the block and the two test signals
// name it as their parent in turn.
xSystemIdStruct ySysR_IORTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "IORTest"}};
xBlockIdStruct yBlkR_IORBlock = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_IORTest.Id, .Name = "IORBlock"}, .NumberOfInst = 1};

// Both instance sets take their behaviour from process types of the package. The manager has one
// instance from the start; IORestart is given no initial instance, since Coord creates its
// processes on request.
YPROCESS_OF_TYPE(TPManager, "TPManager", yBlkR_IORBlock, z_Q2971Types_00013_tpmanager_pt,
                 {.InitialInstances = 1})
YSTARTUP(TPManager, "-", yPrsR_TPManager, xSignalRecord<>)
YPROCESS_OF_TYPE(IORestart, "IORestart", yBlkR_IORBlock, z_Q2971Types_00022J_iorestart_pt, {})
YSTARTUP(IORestart, "-", yPrsR_IORestart, yPDef_z_Q2971Types_00022J_iorestart_pt)

namespace iortest {
namespace {
// The records are local statics handed out by reference: they are made on first use, and the Take
// functions can empty them in place.
std::vector<std::string> &CoordLog() {
  static std::vector<std::string> L;
  return L;
}
std::vector<std::string> &APLog() {
  static std::vector<std::string> L;
  return L;
}
std::vector<std::string> &AllLog() {
  static std::vector<std::string> L;
  return L;
}
// -1 stands for no reply yet; it differs from the call states that the restart process answers.
SDL_Integer &LastState() {
  static SDL_Integer S = -1;
  return S;
}
// "name(param, ...)" of a received signal.
void Keep(std::vector<std::string> &Log, xSignalNode S) {
  std::string T = S->NameNode->Id.Name;
  std::string Params;
  // The children of the signal's name node are walked in declaration order, and those that are not
  // parameters are passed over.
  for (xIdNode K = S->NameNode->Id.First; K != nullptr; K = K->Suc) {
    if (K->EC != xSignalParameterEC) continue;
    auto *P = xDesc<xVarIdStruct>(K);
    if (!Params.empty()) Params += ", ";
    // The value lies Offset bytes from the start of the signal, and its type node selects the
    // notation it is written in.
    Params += Text(reinterpret_cast<char *>(S) + P->Offset, P->TypeNode);
  }
  // A signal without parameters is kept as the bare name, "delete_restart_req"; one with a message
  // gets brackets of its own around those of the value, "RESTARTreq((. 5 .))".
  Log.push_back(Params.empty() ? T : T + "(" + Params + ")");
  // The address of Log tells which double is calling, so Keep must be given CoordLog() or APLog()
  // itself and not a copy. Each text goes into two records, which are emptied separately.
  AllLog().push_back((&Log == &CoordLog() ? "Coord: " : "AP: ") + Log.back());
}
} // namespace
} // namespace iortest

// ---------------------------------------------------------------------------
// The doubles.

typedef xSignalRecord<z_Q2971Interface_4I_trunknumber> yPDef_MakeRestart;
YSIGNAL(MakeRestart, xSignalEC, "MakeRestart", ySysR_IORTest, yPDef_MakeRestart,
        ySrtR_z_Q2971Interface_4I_trunknumber)
YSIGNAL(AskState, xSignalEC, "AskState", ySysR_IORTest, xSignalRecord<>)

extern xPrsIdStruct yPrsR_AP;
struct yVDef_Coord {
  xPrsStruct Head;
  SDL_PId Restart; // the last restart process created
};
struct yVDef_AP {
  xPrsStruct Head;
};
enum { Coord_Idle = 1, AP_Idle = 1 };
// These are symbol numbers, counted on through the XSYMBOL numbers of the bodies below: Coord_Ask
// is 5, the call after it 6, Coord_Reply 7. A symbol put in between shifts the ones that follow
// it, here and in the body.
enum { Coord_Make = 2, Coord_Ask = 5, Coord_Reply = 7, Coord_Req = 9, AP_Ind = 2 };

// One list serves the unit, the Idle state and the route from IORestart, so a signal added here
// reaches all three together.
inline constexpr auto yFromRestart =
    xSignals(ySigR_z_Q2971Types_00020I_restartreq, ySigR_z_Q2971Types_00020K_restart_acknowledgereq,
             ySigR_z_Q2971Types_00020E_statusreq, ySigR_z_Q2971Interface_34_delete_restart_req);
// The reply of the remote call belongs to the signals of Coord but not to the inputs of Idle; it
// is taken only at the wait inside the AskState transition.
YUNIT(Prs, Coord, ySigR_MakeRestart, ySigR_AskState, yFromRestart,
      ySigR_pREPLY_z_Q2971Types_00022L_whatrestartstate)
YSTATE(Coord, Idle, xInput(ySigR_MakeRestart, Coord_Make), xInput(ySigR_AskState, Coord_Ask),
       xInputs(yFromRestart, Coord_Req))
static YPAD_FUNCTION(yPAD_Coord);
// With exactly one instance, made at the start, CoordNode can simply take the head of the active
// list.
YPROCESS(Coord, "Coord", yBlkR_IORBlock, yVDef_Coord, yPAD_Coord, YSTATES(yStaR_Coord_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(Coord, "-", yPrsR_Coord, xSignalRecord<>)

inline constexpr auto yToAP = xSignals(ySigR_z_Q2971Interface_2G_restart_ind,
                                       ySigR_z_Q2971Interface_2H_restart_acknowledge_ind);
YUNIT(Prs, AP, yToAP)
YSTATE(AP, Idle, xInputs(yToAP, AP_Ind))
static YPAD_FUNCTION(yPAD_AP);
YPROCESS(AP, "AP", yBlkR_IORBlock, yVDef_AP, yPAD_AP, YSTATES(yStaR_AP_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(AP, "-", yPrsR_AP, xSignalRecord<>)

static void yCreateRestart(xPrsNode VarP) {
  auto *S = xStartUpOf<yPDef_z_Q2971Types_00022J_iorestart_pt>(VarP, &yPrsR_IORestart);
  // The three parameters are the partner, the coordination and the trunk, in that order. The AP
  // instance must already exist, as its PId is read from the head of its active list.
  S->Param1 = (*yPrsR_AP.ActivePrsList)->Self;
  S->Param2 = VarP->Self;
  S->Param3 = xSignalParams<yPDef_MakeRestart>(VarP)->Param1;
  xCreate(VarP, &yPrsR_IORestart, S);
  // Offspring names the new process only once xCreate has run. The PId of the process before it is
  // overwritten, so later signals and questions go to the newest one.
  xVarsOf<yVDef_Coord>(VarP)->Restart = VarP->Offspring;
}
static void yAskState(xPrsNode VarP) {
  auto *C = xRemoteCallTo<yPDef_pCALL_z_Q2971Types_00022L_whatrestartstate>(
      VarP, xVarsOf<yVDef_Coord>(VarP)->Restart, ySigR_pCALL_z_Q2971Types_00022L_whatrestartstate);
  C->Param1 = -1;
  xOutput(C);
}

static YPAD_FUNCTION(yPAD_Coord) {
  YPAD_BEGIN(yVDef_Coord)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(Coord_Idle);

  XINPUT(Coord_Make) // MakeRestart(trunknr)
  XSYMBOL(3, CREATE)
  yCreateRestart(VarP);
  // Going to VarP->State keeps the state the transition started in, which is the "nextstate -" of
  // the description.
  XSYMBOL(4, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(Coord_Ask) // AskState
  XSYMBOL(6, RPC)
  yAskState(VarP);
  // The transition is cut in two here: Coord waits, and goes on at Coord_Reply when the reply has
  // come. VarP->Signal is then the reply and no longer AskState, which is why the parameter is
  // read only after this line.
  XRPC_WAIT(&ySigR_pREPLY_z_Q2971Types_00022L_whatrestartstate, Coord_Reply) // the reply
  iortest::LastState() =
      xSignalParams<yPDef_pREPLY_z_Q2971Types_00022L_whatrestartstate>(VarP)->Param1;
  XSYMBOL(8, NEXTSTATE)
  XNEXTSTATE(VarP->State);

  XINPUT(Coord_Req) // a request of the restart process
  iortest::Keep(iortest::CoordLog(), VarP->Signal);
  XSYMBOL(10, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

static YPAD_FUNCTION(yPAD_AP) {
  YPAD_BEGIN(yVDef_AP)
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(AP_Idle);

  XINPUT(AP_Ind) // an indication of the restart process
  iortest::Keep(iortest::APLog(), VarP->Signal);
  XSYMBOL(3, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The structure.

namespace {
// The entries are null until yInit puts the two channel ends into the first two places.
xIdNode yEnvConnections[2 + 30 + 1] = {};

void yInitEnvironmentAndPackages() {
  // Under this start order the environment and the predefined sorts have to be set up here, before
  // the package that builds on them.
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}

void yBuild(xStructure &S) {
  static const xSignalList TPMCtrl = {&ySigR_z_Q2971Interface_2V_tpm_add_tp,
                                      &ySigR_z_Q2971Interface_2W_tpm_clear};
  static const xSignalList Tests = {&ySigR_MakeRestart, &ySigR_AskState};
  static const xSignalList ToRestart = {
      &ySigR_z_Q2971Types_00020J_restartind, &ySigR_z_Q2971Types_00020L_restart_acknowledgeind,
      &ySigR_z_Q2971Types_00020F_statusind, &ySigR_z_Q2971Interface_2U_reset_calls};
  static const xSignalList FromRestart = yFromRestart;
  static const xSignalList APToRestart = {&ySigR_z_Q2971Interface_1Y_restart_req,
                                          &ySigR_z_Q2971Interface_1Z_restart_acknowledge_req};
  static const xSignalList RestartToAP = yToAP;
  // The environment channels and their routes carry signals inwards only, so the opposite
  // direction gets this empty list.
  const xSignalList None;
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &B = yBlkR_IORBlock;
  S.Node(ySysR_IORTest)
      .Call(yInitEnvironmentAndPackages)
      .Node(ySigR_MakeRestart)
      .Node(ySigR_AskState);
  S.Connection(xChannelEC, "TPMCtrl_Channel", ySysR_IORTest, xEnd::Env(), G(B, "TPMCtrl"), TPMCtrl,
               None);
  S.Connection(xChannelEC, "Test_Channel", ySysR_IORTest, xEnd::Env(), G(B, "Test"), Tests, None);
  S.Node(B).Gate(B, "TPMCtrl").Gate(B, "Test");
  // A route goes on from the channel of the same purpose through the shared gate name: TPMCtrl on
  // the block, then TPMCtrl on the process.
  S.Connection(xSignalrouteEC, "TPMCtrl_Route", B, G(B, "TPMCtrl"), G(yPrsR_TPManager, "TPMCtrl"),
               TPMCtrl, None);
  S.Connection(xSignalrouteEC, "Test_Route", B, G(B, "Test"), G(yPrsR_Coord, "Test"), Tests, None);
  // The first list runs from the first end to the second, the other one back: Coord sends
  // ToRestart and receives FromRestart.
  S.Connection(xSignalrouteEC, "IOR_Route", B, G(yPrsR_Coord, "IOR"), G(yPrsR_IORestart, "IOR"),
               ToRestart, FromRestart);
  S.Connection(xSignalrouteEC, "AOIOR_Route", B, G(yPrsR_AP, "AP"), G(yPrsR_IORestart, "APIOR"),
               APToRestart, RestartToAP);
  S.Node(yPrsR_TPManager).Node(ySigR_TPManager).Create(yPrsR_TPManager, ySigR_TPManager);
// YTP_QUERIES expands this once for each query. Only Rpc and lower are used, to form the name of
// the remote procedure; the other arguments are there to fit the list.
#define yEXPORT_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  S.Exports(yPrsR_TPManager, yRPCR_z_Q2971Types_##Rpc##_##lower);
  YTP_QUERIES(yEXPORT_)
#undef yEXPORT_
  S.Gate(yPrsR_TPManager, "TPMCtrl");
  // Unlike the other three processes this one has no Create call, matching its empty start.
  S.Node(yPrsR_IORestart).Node(ySigR_IORestart);
  S.Exports(yPrsR_IORestart, yRPCR_z_Q2971Types_00022L_whatrestartstate);
  S.Gate(yPrsR_IORestart, "IOR").Gate(yPrsR_IORestart, "APIOR");
  S.Node(yPrsR_Coord).Node(ySigR_Coord).Node(yStaR_Coord_Idle).Create(yPrsR_Coord, ySigR_Coord);
  S.Gate(yPrsR_Coord, "Test").Gate(yPrsR_Coord, "IOR");
  S.Node(yPrsR_AP).Node(ySigR_AP).Node(yStaR_AP_Idle).Create(yPrsR_AP, ySigR_AP);
  S.Gate(yPrsR_AP, "AP");
}
} // namespace

xIdNode *xEnvConnections = yEnvConnections;

void yInit() {
  static bool Done = false;
  if (Done) return;
  // The flag is set before the building starts, so a call of yInit from within it returns at once.
  Done = true;
  // S is static because the connection table keeps addresses obtained from it after yInit has
  // returned.
  static xStructure S;
  yBuild(S);
  S.Build();
  // The channel ends can be looked up only after Build, and they are entered in the table before
  // Register.
  yEnvConnections[0] = &S.ToB("TPMCtrl_Channel", &ySysR_IORTest.Id)->Id;
  yEnvConnections[1] = &S.ToB("Test_Channel", &ySysR_IORTest.Id)->Id;
  S.Register();
}

// ---------------------------------------------------------------------------

namespace iortest {

namespace {
xPrsNode CoordNode() { return *yPrsR_Coord.ActivePrsList; }
xPrsNode APNode() { return *yPrsR_AP.ActivePrsList; }
} // namespace

std::string Text(const void *Value, xSortIdNode Sort) {
  return xWriteSort(const_cast<void *>(Value), Sort);
}

void AddTP(const Entry &E) {
  // No receiver is named, so the signal has to find the manager by its way through the TPMCtrl
  // channel.
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2V_tpm_add_tp>(
      &ySigR_z_Q2971Interface_2V_tpm_add_tp, xSysD.NoReceiver, xSysD.EnvPId);
  S->Param1 = E;
  xOutput(S);
  // The manager has taken the entry before AddTP returns, so a signal sent next is already checked
  // against it.
  RunReady();
}
void Clear() {
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Interface_2W_tpm_clear, xSysD.NoReceiver,
                                        xSysD.EnvPId));
  RunReady();
}

void PostMakeRestart(SDL_Integer Trunk) {
  auto *S = xGetSignalOf<yPDef_MakeRestart>(&ySigR_MakeRestart, CoordNode()->Self, xSysD.EnvPId);
  S->Param1 = Trunk;
  xOutput(S);
}
void MakeRestart(SDL_Integer Trunk) {
  PostMakeRestart(Trunk);
  RunReady();
}
SDL_PId RestartPId() { return xVarsOf<yVDef_Coord>(CoordNode())->Restart; }
xPrsNode Restart() {
  SDL_PId P = RestartPId();
  // The PId stays stored after the process has stopped, so it is tested for being current before
  // the process behind it is touched.
  return xPIdIsCurrent(P) ? P.LocalPId->PrsP : nullptr;
}
// This may be used only while Restart() is not null, because the variables are reached through
// that process.
yIORestart *Record() { return xVarsOf<yIORestart>(Restart()); }

// The sender is the PId of Coord, so the process sees the signal as coming from its coordination
// although the test made it.
void FromCoord(xSignalIdStruct &Signal, SDL_Integer Cr) {
  // RESTARTmsg and RESTART_ACKNOWLEDGEmsg are both {call_reference}.
  auto *S = xGetSignalOf<xSignalRecord<z_Q2971Interface_3Z_restartmsg>>(&Signal, RestartPId(),
                                                                        CoordNode()->Self);
  S->Param1.call_reference = Cr;
  xOutput(S);
}
void FromCoordStatus(const Status &St) {
  auto *S = xGetSignalOf<yPDef_z_Q2971Types_00020F_statusind>(&ySigR_z_Q2971Types_00020F_statusind,
                                                              RestartPId(), CoordNode()->Self);
  S->Param1 = St;
  xOutput(S);
}
void FromCoordResetCalls() {
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_z_Q2971Interface_2U_reset_calls, RestartPId(),
                                        CoordNode()->Self));
}
void FromAP(xSignalIdStruct &Signal, SDL_Integer Cr) {
  auto *S = xGetSignalOf<xSignalRecord<z_Q2971Interface_3Z_restartmsg>>(&Signal, RestartPId(),
                                                                        APNode()->Self);
  S->Param1.call_reference = Cr;
  xOutput(S);
}

void PostAskState() {
  // The old answer is wiped first; otherwise a question without a reply would seem to give the
  // state of an earlier one.
  LastState() = -1;
  xOutput(xGetSignalOf<xSignalRecord<>>(&ySigR_AskState, CoordNode()->Self, xSysD.EnvPId));
}
SDL_Integer AskState() {
  PostAskState();
  RunReady();
  return LastState();
}

std::vector<std::string> TakeCoord() {
  std::vector<std::string> L;
  // Swapping with an empty vector hands over the contents and empties the record in one step.
  L.swap(CoordLog());
  return L;
}
std::vector<std::string> TakeAP() {
  std::vector<std::string> L;
  L.swap(APLog());
  return L;
}
// This record is separate from the other two: TakeCoord and TakeAP leave their texts in it, so a
// test that reads it later has to empty it beforehand.
std::vector<std::string> TakeAll() {
  std::vector<std::string> L;
  L.swap(AllLog());
  return L;
}

} // namespace iortest
