// The network element manager NEM_PT of block type NEM_BT: at start-up it
// builds the stack of trunks 1, 2 and 3 with its procedure buildStack (the
// SAAL converter, the trunk's coordination, the network access point) and
// then releases the access point with init_trunks_done.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/types/admq2931ss.h"
#include "q2931/interfaces/admappq2931ssinterface.h"
#include "q2931/interfaces/admgfpinterface.h"
#include "q2931/interfaces/admq2931ssinterface.h"
#include "q2931/interfaces/admsaalinterface.h"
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

YUNIT(Prs, z_Q2931ssTypes_00D9_nem_pt, ySigR_z_AdmQ2931ssInterface_1_init_q2931ss_cnf,
      ySigR_z_AdmQ2931ssInterface_3_trunk_understands_no_ptmp,
      ySigR_z_AdmQ2931ssInterface_5_reset_q2931ss_cnf, ySigR_z_AdmQ2931ssInterface_7_reset_call_cnf,
      ySigR_z_AdmQ2931ssInterface_8_no_aal_connection,
      ySigR_z_AdmAppQ2931ssInterface_1_init_appq2931ss_cnf,
      ySigR_z_AdmSAALInterface_1_init_saal_cnf, ySigR_z_AdmGFPInterface_1_init_gfpiop_cnf)
// The state Established, which the redefinitions of NEM_PT name as their
// super state.
extern xStateIdStruct yStaR_z_Q2931ssTypes_00D9_nem_pt_Established;
YPROCESS_TYPE_DECL(z_Q2931ssTypes_00D9_nem_pt, yVDef_z_Q2931ssTypes_00D9_nem_pt,
                   yPAD_z_Q2931ssTypes_00D9_nem_pt,
                   YSTATES(yStaR_z_Q2931ssTypes_00D9_nem_pt_Established))
// Its start-up signal, which an instance set of the type is created with.
extern xSignalIdStruct ySigR_z_Q2931ssTypes_00D9_nem_pt;
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_00D90_buildstack;

enum { z_Q2931ssTypes_00D9_nem_pt_Established = 1 };
enum {
  z_Q2931ssTypes_00D90_buildstack_expectSAALAnswer = 1,
  z_Q2931ssTypes_00D90_buildstack_expectQ2931ssAnswer = 2,
  z_Q2931ssTypes_00D90_buildstack_expectAppAnswer = 3
};

// A frame of buildStack for the trunk, for XCALL (the redefinitions call it
// too).
xPrdNode yFrame_z_Q2931ssTypes_00D90_buildstack(z_AdmQ2931ss_3_trunknumber Trunk);

// The process type with its start-up signal and its subtree, in the
// package's order of insertion.
extern const xNodeList yTree_z_Q2931ssTypes_00D9_nem_pt;
