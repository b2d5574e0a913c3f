// The sorts of block type Q2931ss_BT: ERToPId, the PId of the process that
// handles each endpoint reference (an SDL Array with an others value), and
// ERString, a list of endpoint references.
#pragma once

#include "q2931/packages/q2931sstypes.h"
#include "q2931/types/appq2931ss.h"
#include "kernel/layer/sortfamily.h"

YGARRAY_TYPES(z_Q2931ssTypes_0042A_ertopid, z_AppQ2931ss_1F_endpointreference, SDL_PId)
YGARRAY_DECL(z_Q2931ssTypes_0042A_ertopid, z_AppQ2931ss_1F_endpointreference, SDL_PId)
YSTRING_TYPES(z_Q2931ssTypes_0042B_erstring, z_AppQ2931ss_1F_endpointreference)
YSTRING_DECL(z_Q2931ssTypes_0042B_erstring, z_AppQ2931ss_1F_endpointreference)

extern const xNodeList yTree_z_Q2931ssTypes_0042A_ertopid;
extern const xNodeList yTree_z_Q2931ssTypes_0042B_erstring;
