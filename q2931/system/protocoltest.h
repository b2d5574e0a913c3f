// The system ProtocolTest that xchrig_sim runs: the network side of the
// Q.2931 model as an instance of Q2931ssProtocolTest_ST of package
// Q2931ssTest. One block Q2931ssProtocolTest holds the network element
// manager NEM, the network access point NetAP, the protocol block Q2931ss
// and the SAAL replacement SAAL; the environment channels L0, L1 and L2 are
// the tester's points of control and observation, O the operator's
// commands. yInit builds the structure shared with the other test systems
// (q2931sssystem.h) and creates the initial instances NEM, NetAP,
// CoordControl and Converter.
#pragma once

#include "kernel/layer/layer.h"
#include "q2931/system/q2931sssystem.h"

extern xSystemIdStruct ySysR_ProtocolTest;
extern xBlockIdStruct yBlkR_Q2931ssProtocolTest, yBlkR_NetAP;
extern xPrsIdStruct yPrsR_NetAP;

void yInit();
