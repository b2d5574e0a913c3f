// The test system CRToPIdTest: one block with a stand-in of the per-trunk
// coordination, the process Coord, which holds a dispatch table of the
// coordination's sort CRToPId as the coordination does:
//
//   system CRToPIdTest
//     block CRBlock
//       Coord (1 instance): start 0: dispatchDict := make(null) (1);
//         nextstate Idle (2)
#pragma once

#include "kernel/layer/layer.h"
#include "q2971/types/coord.h"

struct yVDef_Coord {
  xPrsStruct Head;
  z_Q2971Types_00022C17_crtopid dispatchDict;
};
extern xPrsIdStruct yPrsR_Coord;

namespace crtest {
xPrsNode Coord();
yVDef_Coord *Record();
} // namespace crtest
