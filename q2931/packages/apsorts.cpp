// The nine sorts of NetAP_PT on the layer's families, children of the
// process type.
#include "q2931/packages/apsorts.h"

#include <iterator>

#include "q2931/packages/netap.h"

// Defines the run-time descriptors and operators of the access point's sorts and lists their nodes
// for insertion under the process type. Each sort gets a descriptor macro, which takes
// descriptors, and a function macro, which takes C++ types; the two must agree with each other and
// with the header. The node array at the end then fixes the order in which sorts and fields
// appear.
#define YPACKAGE yPrsR_z_Q2931ssTypes_0017_netap_pt

// The index sort comes first, the component sort second. The arrays chain: PartyToTrunk turns a
// called number into a trunk number, which is the index sort of both TrunkToRPT and TrunkToPId.
YGARRAY(z_Q2931ssTypes_00170S_partytotrunk, "PartyToTrunk", ySrtR_z_AppQ2931ss_12_calledpartynumber,
        ySrtR_z_AdmQ2931ss_3_trunknumber)
YGARRAY_FUNCS(z_Q2931ssTypes_00170S_partytotrunk, z_AppQ2931ss_12_calledpartynumber,
              z_AdmQ2931ss_3_trunknumber)
YGARRAY(z_Q2931ssTypes_00170T_trunktorpt, "TrunkToRPT", ySrtR_z_AdmQ2931ss_3_trunknumber,
        ySrtR_z_AdmQ2931ss_0_typeofreferencepoint)
YGARRAY_FUNCS(z_Q2931ssTypes_00170T_trunktorpt, z_AdmQ2931ss_3_trunknumber,
              z_AdmQ2931ss_0_typeofreferencepoint)
YGARRAY(z_Q2931ssTypes_00170U_trunktopid, "TrunkToPId", ySrtR_z_AdmQ2931ss_3_trunknumber,
        xSrtR_SDL_PId)
YGARRAY_FUNCS(z_Q2931ssTypes_00170U_trunktopid, z_AdmQ2931ss_3_trunknumber, SDL_PId)

#define YT z_Q2931ssTypes_00170V_activecall
static xVarIdStruct yComp_z_Q2931ssTypes_00170V_activecall[] = {
    YF(inpid, xSrtR_SDL_PId),
    YF(outpid, xSrtR_SDL_PId),
    YF(incr, ySrtR_z_AppQ2931ss_01_callreference),
    YF(iner, ySrtR_z_AppQ2931ss_1F_endpointreference),
    YF(outcr, ySrtR_z_AppQ2931ss_01_callreference),
    YF(outer, ySrtR_z_AppQ2931ss_1F_endpointreference),
    YF(outtrunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
    YF(intrunk, ySrtR_z_AdmQ2931ss_3_trunknumber),
    YF(ptmpAllowed, xSrtR_SDL_Boolean),
    YF(msg, ySrtR_z_AppQ2931ss_1V_q2931ssmessage),
};
// The component table above must keep the field order of the struct, since the node list below
// picks fields by position. The record has its own free function because msg can own storage.
YCOMPOSITE(z_Q2931ssTypes_00170V_activecall, "ActiveCall", xStruct,
           yFree_z_Q2931ssTypes_00170V_activecall)
#undef YT
YSTRUCT_OWNING_FUNCS(z_Q2931ssTypes_00170V_activecall)
z_Q2931ssTypes_00170V_activecall yMake_z_Q2931ssTypes_00170V_activecall(
    SDL_PId inpid, SDL_PId outpid, z_AppQ2931ss_01_callreference incr,
    z_AppQ2931ss_1F_endpointreference iner, z_AppQ2931ss_01_callreference outcr,
    z_AppQ2931ss_1F_endpointreference outer, z_AdmQ2931ss_3_trunknumber outtrunk,
    z_AdmQ2931ss_3_trunknumber intrunk, SDL_Boolean ptmpAllowed,
    const z_AppQ2931ss_1V_q2931ssmessage &msg) {
  // Arguments are positional, and neighbours often share a type, so a swap still compiles. Note
  // that the outgoing trunk precedes the incoming one, unlike the other pairs: a call in on trunk
  // 1 and out on trunk 2 passes 2, then 1.
  return xMakeStruct<z_Q2931ssTypes_00170V_activecall>(&ySrtR_z_Q2931ssTypes_00170V_activecall,
                                                       inpid, outpid, incr, iner, outcr, outer,
                                                       outtrunk, intrunk, ptmpAllowed, msg);
}

// The elements are whole call records; the four Strings below hold single values of sorts that
// ActiveCall also uses for its fields.
YSTRING(z_Q2931ssTypes_00170W_activecallstring, "ActiveCallString",
        ySrtR_z_Q2931ssTypes_00170V_activecall)
YSTRING_FUNCS(z_Q2931ssTypes_00170W_activecallstring, z_Q2931ssTypes_00170V_activecall)
YSTRING(z_Q2931ssTypes_00170X_erstring, "ERString", ySrtR_z_AppQ2931ss_1F_endpointreference)
YSTRING_FUNCS(z_Q2931ssTypes_00170X_erstring, z_AppQ2931ss_1F_endpointreference)
YSTRING(z_Q2931ssTypes_00170Y_pidstring, "PIdString", xSrtR_SDL_PId)
YSTRING_FUNCS(z_Q2931ssTypes_00170Y_pidstring, SDL_PId)
YSTRING(z_Q2931ssTypes_00170Z_crstring, "CRString", ySrtR_z_AppQ2931ss_01_callreference)
YSTRING_FUNCS(z_Q2931ssTypes_00170Z_crstring, z_AppQ2931ss_01_callreference)
YSTRING(z_Q2931ssTypes_001710_trunkstring, "TrunkString", ySrtR_z_AdmQ2931ss_3_trunknumber)
YSTRING_FUNCS(z_Q2931ssTypes_001710_trunkstring, z_AdmQ2931ss_3_trunknumber)

namespace {
// K is the position in the component table: 0 is inpid, 9 is msg.
#define yFIELD(K) &yComp_z_Q2931ssTypes_00170V_activecall[K].Id
// Nineteen nodes: four sorts, the ten fields directly after their owner ActiveCall, then the five
// Strings. A new field needs an entry here as well.
xIdNode yNodes_APSorts[] = {&ySrtR_z_Q2931ssTypes_00170S_partytotrunk.Id,
                            &ySrtR_z_Q2931ssTypes_00170T_trunktorpt.Id,
                            &ySrtR_z_Q2931ssTypes_00170U_trunktopid.Id,
                            &ySrtR_z_Q2931ssTypes_00170V_activecall.Id,
                            yFIELD(0),
                            yFIELD(1),
                            yFIELD(2),
                            yFIELD(3),
                            yFIELD(4),
                            yFIELD(5),
                            yFIELD(6),
                            yFIELD(7),
                            yFIELD(8),
                            yFIELD(9),
                            &ySrtR_z_Q2931ssTypes_00170W_activecallstring.Id,
                            &ySrtR_z_Q2931ssTypes_00170X_erstring.Id,
                            &ySrtR_z_Q2931ssTypes_00170Y_pidstring.Id,
                            &ySrtR_z_Q2931ssTypes_00170Z_crstring.Id,
                            &ySrtR_z_Q2931ssTypes_001710_trunkstring.Id};
} // namespace
// The extern declaration in the header gives this const object external linkage.
const xNodeList yTree_z_Q2931ssTypes_0017_apsorts = {yNodes_APSorts, std::size(yNodes_APSorts)};
