// The usage query whatUsage: virtual in block type Q2931ss_BT, redefined in
// each of its subtypes, each version answering the literal of UsageType
// that tells on which side, and whether as a simulator, its block runs.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/packages/q2931sstypes.h"
#include "q2931/interfaces/intq2931ss.h"

struct yVDef_z_Q2931ssTypes_00400_whatusage {
  xPrdStruct Head;
  z_IntQ2931ss_B_usagetype *Result; // ProcedureResult!
};

extern xPrdIdStruct yPrdR_z_Q2931ssTypes_00400_whatusage; // Q2931ss_BT: netUsage
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0060_whatusage;  // Q2931ssNet_BT: netUsage
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0070_whatusage;  // Q2931ssUser_BT: userUsage
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0080_whatusage;  // Q2931ssNetSim_BT: netSimUsage
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_0090_whatusage;  // Q2931ssUserSim_BT: userSimUsage
extern xPrdIdStruct yPrdR_z_Q2931ssTypes_00A0_whatusage;  // Q2931ssNetVal_BT: netSimUsage
YPRD_FUNCTION(z_Q2931ssTypes_00400_whatusage);
YPRD_FUNCTION(z_Q2931ssTypes_0060_whatusage);
YPRD_FUNCTION(z_Q2931ssTypes_0070_whatusage);
YPRD_FUNCTION(z_Q2931ssTypes_0080_whatusage);
YPRD_FUNCTION(z_Q2931ssTypes_0090_whatusage);
YPRD_FUNCTION(z_Q2931ssTypes_00A0_whatusage);
const char *yRef_z_Q2931ssTypes_00400_whatusage(int Symbol, int *Kind);

// The version that a call from the instance runs: the redefinition in the
// virtual-procedure table of the innermost enclosing block that has one
// (Q2931ss_BT's subtypes); the virtual version itself when there is none.
xPrdIdNode yWhatUsageOf(xPrsNode VarP);
// A frame of that version whose answer goes to *Result, for XCALL.
xPrdNode yFrame_z_Q2931ssTypes_00400_whatusage(xPrsNode VarP, z_IntQ2931ss_B_usagetype *Result);

// The virtual-procedure tables of the six block types are declared with
// the block types (q2931sstypes.h); whatusage.cpp fills them in.

extern const xNodeList yTree_z_Q2931ssTypes_00400_whatusage;
extern const xNodeList yTree_z_Q2931ssTypes_0060_whatusage;
extern const xNodeList yTree_z_Q2931ssTypes_0070_whatusage;
extern const xNodeList yTree_z_Q2931ssTypes_0080_whatusage;
extern const xNodeList yTree_z_Q2931ssTypes_0090_whatusage;
extern const xNodeList yTree_z_Q2931ssTypes_00A0_whatusage;
