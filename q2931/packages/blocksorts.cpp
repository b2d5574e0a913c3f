// ERToPId and ERString: the generic general-array and string families over
// endpoint references, declared in block type Q2931ss_BT.
#include "q2931/packages/blocksorts.h"

#define YPACKAGE yBloR_z_Q2931ssTypes_004_q2931ss_bt

YGARRAY(z_Q2931ssTypes_0042A_ertopid, "ERToPId", ySrtR_z_AppQ2931ss_1F_endpointreference,
        xSrtR_SDL_PId)
YGARRAY_FUNCS(z_Q2931ssTypes_0042A_ertopid, z_AppQ2931ss_1F_endpointreference, SDL_PId)
YSTRING(z_Q2931ssTypes_0042B_erstring, "ERString", ySrtR_z_AppQ2931ss_1F_endpointreference)
YSTRING_FUNCS(z_Q2931ssTypes_0042B_erstring, z_AppQ2931ss_1F_endpointreference)

namespace {
xIdNode yNodes_ERToPId[] = {&ySrtR_z_Q2931ssTypes_0042A_ertopid.Id};
xIdNode yNodes_ERString[] = {&ySrtR_z_Q2931ssTypes_0042B_erstring.Id};
} // namespace
const xNodeList yTree_z_Q2931ssTypes_0042A_ertopid = {yNodes_ERToPId, 1};
const xNodeList yTree_z_Q2931ssTypes_0042B_erstring = {yNodes_ERString, 1};
