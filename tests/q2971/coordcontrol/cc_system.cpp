// The test system CCTest (see cc_system.h), on the unit layer.
#include "tests/q2971/coordcontrol/cc_system.h"

#include <array>

#include "kernel/layer/structure.h"
#include "kernel/settings.h"
#include "q2971/types/q2971types.h"
#include "tests/support/kernel_run.h"

// Builds a small system of one block around the controller process and gives tests the
// environment's side of it. A request posted from the environment crosses the UNI gates to the
// controller. The Coord instance it creates appends its parameters to a shared list, while its
// announcement travels through the AP gates to the environment's input port. The take functions
// empty those two places, so each result is seen once. yInit has to run before any of this, since
// it builds and registers the structure.
xSystemIdStruct ySysR_CCTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "CCTest"}};
xBlockIdStruct yBlkR_Q2971Net = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_CCTest.Id, .Name = "Q2971Net"}, .NumberOfInst = 1};

YPROCESS_OF_TYPE(CoordControl, "CoordControl", yBlkR_Q2971Net, z_Q2971Types_00022E_coordcontrol_pt,
                 {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(CoordControl, "-", yPrsR_CoordControl, xSignalRecord<>)

// ---------------------------------------------------------------------------
// The double of the coordination.

namespace {
std::vector<cctest::Created> &CreatedList() {
  static std::vector<cctest::Created> L;
  return L;
}
} // namespace

struct yVDef_Coord {
  xPrsStruct Head;
  SDL_PId UNI;
  z_Q2971Interface_4I_trunknumber trunknr;
  z_Q2971Interface_4K_referencepointtype rptype;
};
enum { Coord_Idle = 1 };
YUNIT(Prs, Coord)
YSTATE(Coord, Idle)
static YPAD_FUNCTION(yPAD_Coord);
YPROCESS(Coord, "Coord", yBlkR_Q2971Net, yVDef_Coord, yPAD_Coord, YSTATES(yStaR_Coord_Idle),
         {.InitialInstances = 0})
YSTARTUP(Coord, "-", yPrsR_Coord, yPDef_z_Q2971Types_00022E_coordstartup)
#define yP yPrsR_Coord
using yStartUp = yPDef_z_Q2971Types_00022E_coordstartup;
// Ties the start signal's Param1 to Param3 to UNI, trunknr and rptype; the start transition reads
// these variables, not the signal.
static std::array yVars_Coord = {
    YFORMAL(yP, "UNI", yVDef_Coord, UNI, xSrtR_SDL_PId, yStartUp, Param1),
    YFORMAL(yP, "trunknr", yVDef_Coord, trunknr, ySrtR_z_Q2971Interface_4I_trunknumber, yStartUp,
            Param2),
    YFORMAL(yP, "rptype", yVDef_Coord, rptype, ySrtR_z_Q2971Interface_4K_referencepointtype,
            yStartUp, Param3)};
#undef yP

static YPAD_FUNCTION(yPAD_Coord) {
  YPAD_BEGIN(yVDef_Coord)
  XSYMBOL(1, TASK)
  CreatedList().push_back({VarP->Self, yVarP->UNI, yVarP->trunknr, yVarP->rptype});
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(Coord_Idle);
  YPAD_END
}

// ---------------------------------------------------------------------------
// The structure.

namespace {
xIdNode yEnvConnections[2] = {};

void yInitEnvironmentAndPackages() {
  // With any other start-up order the environment and predefined types are not initialised here;
  // the package is initialised either way.
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}

void yBuild(xStructure &S) {
  static const xSignalList Req = {&ySigR_z_Q2971Interface_2P_init_trunk_req};
  static const xSignalList Ind = {&ySigR_z_Q2971Interface_2Q_init_trunk_ind};
  // Each connection takes one signal list per direction; the empty one makes it one-way.
  const xSignalList None;
  auto G = [](auto &Owner, const char *Name) { return xEnd::Gate(Owner, Name); };
  auto &B = yBlkR_Q2971Net;
  auto &C = yPrsR_CoordControl;
  S.Node(ySysR_CCTest).Call(yInitEnvironmentAndPackages);
  S.Connection(xChannelEC, "UNI_Channel", ySysR_CCTest, xEnd::Env(), G(B, "UNI"), Req, None);
  S.Connection(xChannelEC, "AP_Channel", ySysR_CCTest, G(B, "AP"), xEnd::Env(), Ind, None);
  S.Node(B).Gate(B, "UNI").Gate(B, "AP");
  S.Connection(xSignalrouteEC, "CoordC_Route", B, G(B, "UNI"), G(C, "CoordC"), Req, None);
  S.Connection(xSignalrouteEC, "APCoordC_Route", B, G(C, "APCoordC"), G(B, "AP"), Ind, None);
  S.Node(C).Node(ySigR_CoordControl).Create(C, ySigR_CoordControl);
  S.Gate(C, "CoordC").Gate(C, "APCoordC");
  S.Node(yPrsR_Coord).Node(ySigR_Coord).Node(yStaR_Coord_Idle).Call([] { xRegister(yVars_Coord); });
}
} // namespace

xIdNode *xEnvConnections = yEnvConnections;

void yInit() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  // Static because the structure has to outlive this call: yEnvConnections[0] is taken from it
  // between Build and Register.
  static xStructure S;
  yBuild(S);
  S.Build();
  yEnvConnections[0] = &S.ToB("UNI_Channel", &ySysR_CCTest.Id)->Id;
  S.Register();
}

// ---------------------------------------------------------------------------

namespace cctest {

// Yields the head of the active list, which is null once the only instance has stopped, so check
// it before use.
xPrsNode Controller() { return *yPrsR_CoordControl.ActivePrsList; }
yCoordControl *ControllerRecord() { return reinterpret_cast<yCoordControl *>(Controller()); }

void PostInitTrunk(SDL_Integer Trunk, SDL_Integer Rpt) {
  // No receiver is named, so the signal is routed over the channels; the environment is its
  // sender.
  auto *S = xGetSignalOf<yPDef_z_Q2971Interface_2P_init_trunk_req>(
      &ySigR_z_Q2971Interface_2P_init_trunk_req, xSysD.NoReceiver, xSysD.EnvPId);
  S->Param1 = Trunk;
  S->Param2 = Rpt;
  xOutput(S);
}

std::vector<Created> TakeCreated() {
  std::vector<Created> L;
  // Swapping with an empty vector also clears the shared list, so a second take returns nothing.
  L.swap(CreatedList());
  return L;
}

std::vector<Announced> TakeAnnounced() {
  std::vector<Announced> Out;
  xPrsNode Env = EnvInstance();
  // The port is a circular queue with itself as sentinel: it is empty when Suc points back to it.
  while (Env->InputPort.Suc != &Env->InputPort) {
    xSignalNode S = Env->InputPort.Suc;
    if (S->NameNode == &ySigR_z_Q2971Interface_2Q_init_trunk_ind) {
      auto *R = reinterpret_cast<yPDef_z_Q2971Interface_2Q_init_trunk_ind *>(S);
      Out.push_back({R->Param1, R->Param2, R->Param3, S->Sender});
    }
    // Signals of other types are discarded too. The fields were copied above because the signal is
    // gone after its release.
    xRemoveFromQueue(S);
    xReleaseSignal(&S);
  }
  return Out;
}

} // namespace cctest
