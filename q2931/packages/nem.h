// The network element manager NEM_PT of block type NEM_BT: at start-up it
// builds the stack of trunks 1, 2 and 3 with its procedure buildStack (the
// SAAL converter, the trunk's coordination, the network access point) and
// then releases the access point with init_trunks_done.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/system/admq2931ss.h"
#include "q2931/types/appq2931ss.h"

struct yVDef_z_Q2931ssTypes_00D9_nem_pt {
  xPrsStruct Head;
  z_AppQ2931ss_12_calledpartynumber firstCPN;
  z_AdmQ2931ss_3_trunknumber atrunk;
};

// buildStack(trunknr): its locals are reset at every call (frames come
// cleared, and the start gives each its initial value).
struct yVDef_z_Q2931ssTypes_00D90_buildstack {
  xPrdStruct Head;
  z_AdmQ2931ss_3_trunknumber trunknr;
  z_AdmQ2931ss_2_inittrunkconfig config;
  SDL_PId saalpid;
  SDL_PId q2931sspid;
  SDL_PId apppid;
};

extern xPrsIdStruct yPrsR_z_Q2931ssTypes_00D9_nem_pt;
// Its start-up signal, which an instance set of the type is created with.
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00D9_nem_pt;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_00D90_buildstack;
const char *yRef_z_Q2931ssTypes_00D9_nem_pt(int Symbol, int *Kind);

enum { z_Q2931ssTypes_00D9_nem_pt_Established = 1 };
enum {
  z_Q2931ssTypes_00D90_buildstack_expectSAALAnswer = 1,
  z_Q2931ssTypes_00D90_buildstack_expectQ2931ssAnswer = 2,
  z_Q2931ssTypes_00D90_buildstack_expectAppAnswer = 3
};

// The state Established, which the redefinitions of NEM_PT name as their
// super state.
extern xStateIdStruct yStaR_z_Q2931ssTypes_00D9_nem_pt_Established;

// A frame of buildStack for the trunk, for XCALL (the redefinitions call it
// too).
xPrdNode yFrame_z_Q2931ssTypes_00D90_buildstack(z_AdmQ2931ss_3_trunknumber Trunk);

// The process type with its start-up signal and its subtree, in the
// package's order of insertion.
extern const xNodeList yTree_z_Q2931ssTypes_00D9_nem_pt;
