// The test system APSortsTest (see ap_system.h), on the unit layer.
#include "tests/q2971/apsorts/ap_system.h"

#include <array>

#include "kernel/layer/structure.h"
#include "kernel/settings.h"
#include "q2971/types/q2971types.h"

// Lays out a small system of one block and one single-instance process, whose start transition
// sets its variables to their defaults and comes to rest in Idle. yInit fills an xStructure,
// builds it and registers it; the two callbacks given to Call add the environment, the package and
// the nodes the process owns. The tests then reach the live instance through aptest::NetAP and its
// variables through Record.
xSystemIdStruct ySysR_APSortsTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "APSortsTest"}};
xBlockIdStruct yBlkR_APBlock = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_APSortsTest.Id, .Name = "APBlock"}, .NumberOfInst = 1};

enum { NetAP_Idle = 1 };
YUNIT(Prs, NetAP)
YSTATE(NetAP, Idle)
static YPAD_FUNCTION(yPAD_NetAP);
YPROCESS(NetAP, "NetAP", yBlkR_APBlock, yVDef_NetAP, yPAD_NetAP, YSTATES(yStaR_NetAP_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(NetAP, "-", yPrsR_NetAP, xSignalRecord<>)

static YPAD_FUNCTION(yPAD_NetAP) {
  YPAD_BEGIN(yVDef_NetAP)
  yDef_z_Q2971Types_0000518_partytotrunk(&yVarP->ptt);
  yDef_z_Q2971Types_0000519_trunktorpt(&yVarP->ttr);
  yDef_z_Q2971Types_000051A_trunktopid(&yVarP->ttp);
  yDef_z_Q2971Types_000051B_activecall(&yVarP->call);
  yDef_z_Q2971Types_000051C_activecallstring(&yVarP->acs);
  yDef_z_Q2971Types_000051G_trunkstring(&yVarP->alltrunks);
  yDef_z_Q2971Types_000051E_pidstring(&yVarP->pidstr);
  yDef_z_Q2971Types_000051D_erstring(&yVarP->erstr);
  yDef_z_Q2971Types_000051F_crstring(&yVarP->crstr);
  XSYMBOL(1, NEXTSTATE)
  XNEXTSTATE(NetAP_Idle);
  YPAD_END
}

namespace {
#define yP yPrsR_NetAP
std::array yVars_NetAP = {
    YVARIABLE(yP, "ptt", yVDef_NetAP, ptt, ySrtR_z_Q2971Types_0000518_partytotrunk),
    YVARIABLE(yP, "ttr", yVDef_NetAP, ttr, ySrtR_z_Q2971Types_0000519_trunktorpt),
    YVARIABLE(yP, "ttp", yVDef_NetAP, ttp, ySrtR_z_Q2971Types_000051A_trunktopid),
    YVARIABLE(yP, "call", yVDef_NetAP, call, ySrtR_z_Q2971Types_000051B_activecall),
    YVARIABLE(yP, "acs", yVDef_NetAP, acs, ySrtR_z_Q2971Types_000051C_activecallstring),
    YVARIABLE(yP, "alltrunks", yVDef_NetAP, alltrunks, ySrtR_z_Q2971Types_000051G_trunkstring),
    YVARIABLE(yP, "pidstr", yVDef_NetAP, pidstr, ySrtR_z_Q2971Types_000051E_pidstring),
    YVARIABLE(yP, "erstr", yVDef_NetAP, erstr, ySrtR_z_Q2971Types_000051D_erstring),
    YVARIABLE(yP, "crstr", yVDef_NetAP, crstr, ySrtR_z_Q2971Types_000051F_crstring)};
#undef yP

void yInitEnvironmentAndPackages() {
  // In another start-up order these two steps are left out here; the package's own initialisation
  // below runs in either case.
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}
// The owner's subtree: the sorts first, then the state and the variables.
void yNetAPNodes() {
  // The monitor test walks the owner's children from Id.First and expects the nine sorts there, so
  // yAPSorts has to stay in front.
  xRegister(yAPSorts(&yPrsR_NetAP.Id), ySigR_NetAP, yStaR_NetAP_Idle, yVars_NetAP);
}

void yBuild(xStructure &S) {
  S.Node(ySysR_APSortsTest).Call(yInitEnvironmentAndPackages);
  S.Node(yBlkR_APBlock);
  S.Node(yPrsR_NetAP).Call(yNetAPNodes).Create(yPrsR_NetAP, ySigR_NetAP);
}

xIdNode yEnvConnections[] = {nullptr};
} // namespace

xIdNode *xEnvConnections = yEnvConnections;

void yInit() {
  // Set before the build starts, so a repeated yInit returns at once and does not register the
  // nodes a second time.
  static bool Done = false;
  if (Done) return;
  Done = true;
  static xStructure S;
  yBuild(S);
  S.Build();
  S.Register();
}

namespace aptest {
xPrsNode NetAP() { return *yPrsR_NetAP.ActivePrsList; }
// The cast relies on Head being the first member of yVDef_NetAP, which gives the process node and
// its variable record the same address.
yVDef_NetAP *Record() { return reinterpret_cast<yVDef_NetAP *>(NetAP()); }
} // namespace aptest
