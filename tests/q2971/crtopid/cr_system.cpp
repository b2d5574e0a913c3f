// The test system CRToPIdTest (see cr_system.h), on the unit layer.
#include "tests/q2971/crtopid/cr_system.h"

#include <array>

#include "kernel/layer/structure.h"
#include "kernel/settings.h"
#include "q2971/types/q2971types.h"

// Sets up a system of one block and one process whose start transition gives a table variable its
// initial value. yInit describes the tree in an xStructure, builds it and registers it. The
// process then defaults dispatchDict, assigns it an empty table with a null others part and rests
// in Idle. The crtest accessors read the live instance, so they can only be used once it exists.
xSystemIdStruct ySysR_CRToPIdTest = {
    .Id = {.EC = xSystemEC, .Parent = &xSymbolTableIdRec.Id, .Name = "CRToPIdTest"}};
xBlockIdStruct yBlkR_CRBlock = {
    .Id = {.EC = xBlockEC, .Parent = &ySysR_CRToPIdTest.Id, .Name = "CRBlock"}, .NumberOfInst = 1};

enum { Coord_Idle = 1 };
YUNIT(Prs, Coord)
YSTATE(Coord, Idle)
static YPAD_FUNCTION(yPAD_Coord);
YPROCESS(Coord, "Coord", yBlkR_CRBlock, yVDef_Coord, yPAD_Coord, YSTATES(yStaR_Coord_Idle),
         {.MaxInstances = 1, .InitialInstances = 1})
YSTARTUP(Coord, "-", yPrsR_Coord, xSignalRecord<>)

static YPAD_FUNCTION(yPAD_Coord) {
  YPAD_BEGIN(yVDef_Coord)
  yDef_z_Q2971Types_00022C17_crtopid(&yVarP->dispatchDict);
  // Assignment releases the entries its target holds, so the variable has to be defaulted before
  // it. Mode 0 takes a temporary's entries over.
  XSYMBOL(1, TASK)
  yAss_z_Q2971Types_00022C17_crtopid(&yVarP->dispatchDict,
                                     yMake_z_Q2971Types_00022C17_crtopid(xSysD.NullPId), 0);
  XSYMBOL(2, NEXTSTATE)
  XNEXTSTATE(Coord_Idle);
  YPAD_END
}

namespace {
std::array yVars_Coord = {YVARIABLE(yPrsR_Coord, "dispatchDict", yVDef_Coord, dispatchDict,
                                    ySrtR_z_Q2971Types_00022C17_crtopid)};

void yInitEnvironmentAndPackages() {
  if (xKernelConfig.StartUp == xStartUpOrder::SystemBuildsEnvironment) {
    xInitEnvironment();
    yInit_Predefined();
  }
  yInit_q2971types(0);
}
// The stand-in's subtree: its start-up signal, its state and its variable
// (the sort is registered with its owner, Coord_PT).
void yCoordNodes() { xRegister(ySigR_Coord, yStaR_Coord_Idle, yVars_Coord); }

void yBuild(xStructure &S) {
  S.Node(ySysR_CRToPIdTest).Call(yInitEnvironmentAndPackages);
  S.Node(yBlkR_CRBlock);
  S.Node(yPrsR_Coord).Call(yCoordNodes).Create(yPrsR_Coord, ySigR_Coord);
}

// No channel leads to the environment, so the list is just its closing null.
xIdNode yEnvConnections[] = {nullptr};
} // namespace

xIdNode *xEnvConnections = yEnvConnections;

void yInit() {
  static bool Done = false;
  if (Done) return;
  Done = true;
  static xStructure S;
  yBuild(S);
  S.Build();
  S.Register();
}

namespace crtest {
xPrsNode Coord() { return *yPrsR_Coord.ActivePrsList; }
// The cast holds because yVDef_Coord begins with its xPrsStruct, Head, which has to stay the first
// member.
yVDef_Coord *Record() { return reinterpret_cast<yVDef_Coord *>(Coord()); }
} // namespace crtest
