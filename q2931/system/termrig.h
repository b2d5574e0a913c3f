// The system Termrig that termrig_sim runs: the user side of the Q.2931
// model as an instance of Q2931ssTermrig_ST of package Q2931ssTest. Its one
// block Q2931ssTermrig holds the user's network element manager NEM (of
// UserNEM_BT, which builds the stack of trunk 3 only), the user access point
// UserAP, the protocol block Q2931ss of Q2931ssUserSim_BT (whose usage
// query answers userSimUsage) and SAAL; the environment channel L0 is the
// tester's point of control and observation, O the operator's test
// commands. The structure is the one the test systems share
// (q2931sssystem.h), with trunk 0's gate alone toward the tester; the call
// controls run their user-side build.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/system/q2931sssystem.h"

extern xSystemIdStruct ySysR_Termrig;
extern xBlockIdStruct yBlkR_Q2931ssTermrig, yBlkR_UserAP;
extern xPrsIdStruct yPrsR_UserAP;

void yInit();
