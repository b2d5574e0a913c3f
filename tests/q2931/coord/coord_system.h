// The system of the coordination tests (coord_system.cpp): the instance
// sets Coord and CoordControl of the package's types in a block of type
// Q2931ssNetSim_BT, with test doubles for the restart processes and the call
// controls that log what they receive.
#pragma once

#include <string>
#include <vector>

#include "kernel/layer/layer.h"
#include "q2931/packages/coord.h"
#include "q2931/packages/gfpcoord.h"
#include "q2931/packages/remoteprocedures.h"

extern xPrsIdStruct yPrsR_Coord, yPrsR_CoordControl, yPrsR_IORestart, yPrsR_OutgoingCallControl,
    yPrsR_IncomingCallControl, yPrsR_GFPCoord, yPrsR_GFPCoordControl;
// The validation coordination of block Q2931ssVal (of type Q2931ssNetVal_BT)
// and the doubles of what it creates.
extern xPrsIdStruct yPrsR_ValCoord, yPrsR_ValIORestart, yPrsR_ValOutgoingCallControl;
extern xSignalIdStruct ySigR_ValCoord;
// What the doubles consumed, in order: "Set:n Signal" (with " cr=v/f" for a
// message indication: the call reference value and the decoded flag).
extern std::vector<std::string> xDoubleLog;
// The error record of the last message indication a double consumed, in
// ASN.1 notation.
extern std::string xLastIndicationErrors;
// The call state the doubles answer to whatRestartState.
extern z_AppQ2931ss_0Y_callstate xRestartStateAnswer;
// When set, the doubles do not answer whatRestartState.
extern bool xRestartStateSilent;
