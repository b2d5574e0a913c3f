// The test system MHTest (see mh_system.h), on the unit layer.
#include "tests/q2971/msghandler/mh_system.h"

#include <array>

#include "kernel/layer/structure.h"
#include "kernel/settings.h"
#include "q2971/types/q2971types.h"
#include "tests/support/kernel_run.h"

// Defines a one-block system in which a Checker process runs message-handler checks against the
// real test-purpose manager, plus the functions a test drives it with. yInit builds and registers
// the structure once; the accessors and drivers then rely on the Checker and manager instances
// existing. AddTP and Clear signal the manager and run until nothing is ready. RunCheck sends the
// Checker an index into Checks, which the Checker turns back into a procedure call, and steps the
// scheduler while watching the manager's input port. Results come back through the Checker's
// variables and the shared list of Locations, not through signals.
xSystemIdStruct ySysR_MHTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "MHTest"}};
xBlockIdStruct yBlkR_MHBlock = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_MHTest.Id, .Name = "MHBlock"}, .NumberOfInst = 1};

YPROCESS_OF_TYPE(TPManager, "TPManager", yBlkR_MHBlock, z_Q2971Types_00013_tpmanager_pt,
                 {.InitialInstances = 1})
YSTARTUP(TPManager, "-", yPrsR_TPManager, xSignalRecord<>)

extern xPrdIdStruct yPrdR_Checker_dummyCheck;

namespace mhtest {
xPrdIdNode const DummyCheck = &yPrdR_Checker_dummyCheck;
// The position in this list is what travels in the Check signal: RunCheck searches for it and
// yCheckFrame indexes with it, so n_5_7_2 is sent as 4 and DummyCheck as 12.
const std::vector<xPrdIdNode> Checks = {&yPrdR_z_Q2971Types_00022G1_n_5_6,
                                        &yPrdR_z_Q2971Types_00022G2_n_5_6_7,
                                        &yPrdR_z_Q2971Types_00022G3_n_5_6_7_1,
                                        &yPrdR_z_Q2971Types_00022G4_n_5_6_7_2,
                                        &yPrdR_z_Q2971Types_00022G5_n_5_7_2,
                                        &yPrdR_z_Q2971Types_00022G6_n_5_6_8,
                                        &yPrdR_z_Q2971Types_00022G7_n_5_6_8_1,
                                        &yPrdR_z_Q2971Types_00022G8_n_5_6_8_2,
                                        &yPrdR_z_Q2971Types_00022G9_n_5_6_4,
                                        &yPrdR_z_Q2971Types_00022GA_n_5_7_1,
                                        &yPrdR_z_Q2971Types_00022GB_checkmsg,
                                        &yPrdR_z_Q2971Types_00022GC_checkunknownmsg,
                                        DummyCheck};

namespace {
// Shared by the redefined gen2Loc, which appends, and RunCheck, which empties it before a run and
// copies it afterwards.
std::vector<Loc> &Built() {
  static std::vector<Loc> L;
  return L;
}
} // namespace
} // namespace mhtest

// ---------------------------------------------------------------------------
// Process type Checker_PT and its set Checker.

typedef xSignalRecord<SDL_Integer, SDL_Boolean, z_Q2971Interface_3N_genmsg> yPDef_Check;
YSIGNAL(Check, xSignalEC, "Check", ySysR_MHTest, yPDef_Check, xSrtR_SDL_Integer, xSrtR_SDL_Boolean,
        ySrtR_z_Q2971Interface_3N_genmsg)

using yVDef_Checker_PT = mhtest::CheckerVars;
enum { Checker_PT_Idle = 1 };
enum { Checker_PT_Check = 3 };

// Each expansion starts with a comma because it follows ySigR_Check directly in the argument list,
// adding one reply signal per remote query.
#define yREPLY_(Sid, lower, Text, ResultSort) , ySigR_pREPLY_z_Q2971Types_##Sid##_##lower
YUNIT(Prs, Checker_PT, ySigR_Check YTP_REMOTES(yREPLY_))
#undef yREPLY_
YSTATE(Checker_PT, Idle, xInput(ySigR_Check, Checker_PT_Check))

// gen2Loc of Checker_PT, the redefinition: the Location of the message on
// the incoming network side of the Checker's trunk.
static YPRD_FUNCTION(yPRD_Checker_gen2Loc);
YPROCEDURE(Checker_gen2Loc, "gen2Loc", yPrsR_Checker_PT, xQLocFrame, yPRD_Checker_gen2Loc,
           {.Super = &yPrdR_z_Q2971Types_00022G0_gen2loc})
static YPRD_FUNCTION(yPRD_Checker_gen2Loc) {
  YPRD_BEGIN(xQLocFrame)
  XSYMBOL(1, TASK)
  yPrdVarP->loc =
      z_Q2971Interface_4H_location{yPrdVarP->gen.call_reference, yPrdVarP->gen.endpoint_reference,
                                   z_Q2971Interface_4D5_network_protocol_incoming,
                                   yPrdVarP->gen.sigid, xVarsOf<yVDef_Checker_PT>(VarP)->trunknr};
  // Recorded on each call, so a test can compare the number of Locations with the number of
  // queries and see that none was reused.
  mhtest::Built().push_back(yPrdVarP->loc);
  XSYMBOL(2, RETURN)
  *yPrdVarP->Result = yPrdVarP->loc;
  XRETURN;
  YPRD_END
}

static YPAD_FUNCTION(yPAD_Checker_PT);
static xPrdIdNode yVirtuals_Checker_PT[] = {&yPrdR_Checker_gen2Loc, nullptr};
YPROCESS(Checker_PT, "Checker_PT", yBlkR_MHBlock, yVDef_Checker_PT, yPAD_Checker_PT,
         YSTATES(yStaR_Checker_PT_Idle),
         {.Super = &yPrsR_z_Q2971Types_00022G_msghandler_pt,
          .Virtuals = yVirtuals_Checker_PT,
          .IsType = true})
YSTARTUP(Checker_PT, "-", yBlkR_MHBlock, xSignalRecord<>)
YPROCESS_OF(Checker, "Checker", yBlkR_MHBlock, Checker_PT,
            {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(Checker, "-", yPrsR_Checker, xSignalRecord<>)

// dummyCheck of Checker_PT, a check of its own numbered out of walk order
// as the coordination numbers its checks: ask Is_Dummy_Call_Reference
// (gen2Loc 4, the remote call 2, its reply 1); the answer (3): true ->
// return Ignore (6), false -> return OK (5).
enum : int16_t { yDcReply, yDcAsk, yDcIs, yDcLoc, yDcOK, yDcIgnore };
// Indexed by the enumerators above, so both must keep the same order. A symbol number is the index
// plus one, START being 0: yDcLoc is index 3 and shows up as symbol 4.
constexpr xQStep ySteps_Checker_dummyCheck[] = {xQTake(yDcIs),
                                                xQAsk<xTP_Is_Dummy_Call_Reference>(yDcReply),
                                                xQIf<yDcIgnore, yDcOK>(),
                                                xQLoc<yPrdR_z_Q2971Types_00022G0_gen2loc>(yDcAsk),
                                                xQReturn<z_Q2971Interface_4J0_ok>(),
                                                xQReturn<z_Q2971Interface_4J1_ignore>()};
// yDcLoc is passed as the entry, so the walk begins at index 3 and not at the first array element.
YQCHECK(Checker_dummyCheck, "dummyCheck", yPrsR_Checker_PT, yQCheckPlain, ySteps_Checker_dummyCheck,
        yDcLoc, nullptr, nullptr)

// The frame of the check that which names, for gen, its result to res.
static xPrdNode yCheckFrame(yVDef_Checker_PT *V) {
  // at() throws std::out_of_range if the index does not fit the list.
  xPrdIdNode Prd = mhtest::Checks.at(V->which);
  // This check takes conterr as an extra argument, so it cannot use the frame shared by the
  // others.
  if (Prd == &yPrdR_z_Q2971Types_00022G5_n_5_7_2)
    return yFrame_n_5_7_2(V->conterr, V->gen, &V->res);
  // The result address is the instance's own res, which is where RunCheck reads it once the system
  // has come to rest.
  return &xQFrameOf<xQCheckFrame>(*Prd, V->gen, &V->res)->Head;
}

static YPAD_FUNCTION(yPAD_Checker_PT) {
  YPAD_BEGIN(yVDef_Checker_PT)
  XSYMBOL(1, TASK)
  yPAD_z_Q2971Types_00022G_msghandler_pt(VarP);
  // gen2Loc copies this value into every Location it builds, so it has to be set before the first
  // Check arrives.
  yVarP->trunknr = z_Q2971Interface_4I1_trunkb;
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(Checker_PT_Idle);

  XINPUT(Checker_PT_Check) // Check(which, conterr, gen)
  XSYMBOL(4, TASK)
  {
    // The parameters move into the instance's variables because yCheckFrame takes its input from
    // there.
    auto *S = xSignalParams<yPDef_Check>(VarP);
    yVarP->which = S->Param1;
    yVarP->conterr = S->Param2;
    yVarP->gen = S->Param3;
  }
  // The check may wait here for replies over several scheduler steps; symbol 6 is reached only
  // after it has returned.
  XSYMBOL(5, CALL)
  XCALL(yCheckFrame(yVarP), -1, 5)
  XSYMBOL(6, NEXTSTATE)
  XNEXTSTATE(VarP->State);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The structure.

namespace {
// yInit fills the first two slots, MHCtrl_Channel and then Test_Channel; the others stay null.
xIdNode yEnvConnections[2 + 30 + 1] = {};

void yInitEnvironmentAndPackages() {
  // The environment and the predefined sorts are set up here only if the configuration leaves that
  // to the system; the package is initialised in both cases, after them.
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}

std::array yVars_Checker_PT = {
    YVARIABLE(yPrsR_Checker_PT, "which", yVDef_Checker_PT, which, xSrtR_SDL_Integer),
    YVARIABLE(yPrsR_Checker_PT, "conterr", yVDef_Checker_PT, conterr, xSrtR_SDL_Boolean),
    YVARIABLE(yPrsR_Checker_PT, "gen", yVDef_Checker_PT, gen, ySrtR_z_Q2971Interface_3N_genmsg),
    YVARIABLE(yPrsR_Checker_PT, "res", yVDef_Checker_PT, res,
              ySrtR_z_Q2971Interface_4J_checkresulttype),
    YVARIABLE(yPrsR_Checker_PT, "trunknr", yVDef_Checker_PT, trunknr,
              ySrtR_z_Q2971Interface_4I_trunknumber)};

// Describes the system from the outside in: channels, block, routes, then the processes. The
// channel names are looked up again in yInit, so a renamed channel must be changed in both places.
void yBuild(xStructure &S) {
  static const xSignalList TPMCtrl = {&ySigR_z_Q2971Interface_2V_tpm_add_tp,
                                      &ySigR_z_Q2971Interface_2W_tpm_clear};
  static const xSignalList Checks = {&ySigR_Check};
  const xSignalList None;
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &B = yBlkR_MHBlock;
  auto &P = yPrsR_TPManager;
  S.Node(ySysR_MHTest).Call(yInitEnvironmentAndPackages).Node(ySigR_Check);
  S.Connection(xChannelEC, "MHCtrl_Channel", ySysR_MHTest, xEnd::Env(), G(B, "TPMCtrl"), TPMCtrl,
               None);
  S.Connection(xChannelEC, "Test_Channel", ySysR_MHTest, xEnd::Env(), G(B, "Test"), Checks, None);
  S.Node(B).Gate(B, "TPMCtrl").Gate(B, "Test");
  S.Connection(xSignalrouteEC, "TPMCtrl_Route", B, G(B, "TPMCtrl"), G(P, "TPMCtrl"), TPMCtrl, None);
  S.Connection(xSignalrouteEC, "Test_Route", B, G(B, "Test"), G(yPrsR_Checker, "Test"), Checks,
               None);
  S.Node(P).Node(ySigR_TPManager).Create(P, ySigR_TPManager);
// Only Rpc and lower are used, pasted into the name of the remote procedure; the remaining columns
// of the query table are ignored.
#define yEXPORT_(t, Prd, Rpc, lower, Text, Ltp, Kind) \
  S.Exports(P, yRPCR_z_Q2971Types_##Rpc##_##lower);
  YTP_QUERIES(yEXPORT_)
#undef yEXPORT_
  S.Gate(P, "TPMCtrl");
  S.Node(yPrsR_Checker_PT).Node(ySigR_Checker_PT).Node(yPrdR_Checker_gen2Loc);
  S.Node(yPrdR_Checker_dummyCheck);
  for (auto &V : yVars_Checker_PT) S.Node(V);
  S.Node(yStaR_Checker_PT_Idle);
  S.Node(yPrsR_Checker).Node(ySigR_Checker).Create(yPrsR_Checker, ySigR_Checker);
  S.Gate(yPrsR_Checker, "Test");
}
} // namespace

xIdNode *xEnvConnections = yEnvConnections;

void yInit() {
  static bool Done = false;
  // Later calls return at once, so the structure is registered a single time.
  if (Done) return;
  Done = true;
  // Static because yEnvConnections keeps pointers obtained from it after yInit has returned.
  static xStructure S;
  yBuild(S);
  S.Build();
  yEnvConnections[0] = &S.ToB("MHCtrl_Channel", &ySysR_MHTest.Id)->Id;
  yEnvConnections[1] = &S.ToB("Test_Channel", &ySysR_MHTest.Id)->Id;
  S.Register();
}

// ---------------------------------------------------------------------------

namespace mhtest {

// Dereferences the head of the active list, so the initial Checker instance must already have been
// created.
xPrsNode Checker() { return *yPrsR_Checker.ActivePrsList; }
CheckerVars &Vars() { return *xVarsOf<CheckerVars>(Checker()); }

// The signal names no receiver and is left to the routing. Running until nothing is ready means
// the manager has handled the entry before the caller goes on.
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

Outcome RunCheck(xPrdIdNode Which, const Gen &G, bool Conterr, std::vector<std::string> *Stops) {
  // A check that is not in the list ends the search with the exception from at(), not with an
  // endless loop.
  int Index = 0;
  while (Checks.at(Index) != Which) ++Index;
  auto *S = xGetSignalOf<yPDef_Check>(&ySigR_Check, Checker()->Self, xSysD.EnvPId);
  S->Param1 = Index;
  S->Param2 = Conterr ? SDL_True : SDL_False;
  S->Param3 = G;
  xOutput(S);
  // Clearing after xOutput is early enough: the signal is only queued, and the check first runs in
  // the loop below.
  Built().clear();
  // -1 stands for no result and is still there if the check stops in a decision error.
  Vars().res = -1;
  Outcome O;
  xPrsNode C = Checker();
  xPrsNode M = *yPrsR_TPManager.ActivePrsList;
  // The step limit ends the loop even if the system never comes to rest.
  for (int Steps = 0; !ReadyEmpty() && Steps < 100000; ++Steps) {
    // Must be read before the step, which changes the queue; afterwards it would no longer tell
    // whose turn it was.
    const bool Ran = xSysD.ReadyQueue->Suc == C;
    xSchedulerStep(xSysD.Now);
    if (!Ran) continue;
    // A query: its call in the manager's input port (the Checker waits
    // for the reply until the manager has taken it).
    bool Asked = false;
    // The port is a circular list with its own head as the end mark. Looking straight after the
    // Checker's step finds the call before the manager consumes it.
    for (xSignalNode S = M->InputPort.Suc; S != &M->InputPort; S = S->Suc) {
      const std::string Name = S->NameNode->Id.Name;
      if (Name.rfind("pCALL_", 0) != 0) continue;
      // Drops the six characters of the prefix: pCALL_Mandatory_IE_Missing is noted as
      // Mandatory_IE_Missing.
      O.Queries.push_back(Name.substr(6));
      Asked = true;
    }
    // A stop counts only if the Checker is still first in the ready queue, that is, its transition
    // was interrupted. After a query it is waiting for the reply, which is no stop.
    if (Asked || Stops == nullptr || ReadyEmpty() || xSysD.ReadyQueue->Suc != C) continue;
    // Stopped before a symbol: where, in the innermost frame.
    if (C->ActivePrd != nullptr) {
      xPrdNode In = xInnermostPrd(C);
      Stops->push_back(std::string(In->NameNode->Id.Name) + " " +
                       std::to_string(In->RestartAddress));
    } else {
      // Without an active procedure the restart address belongs to the process and has to be
      // converted to a symbol number; a procedure frame's address is used as it is.
      Stops->push_back("Checker " + std::to_string(xSymbolOfRestart(C->RestartAddress)));
    }
  }
  O.Result = Vars().res;
  O.Locations = Built();
  return O;
}

} // namespace mhtest
