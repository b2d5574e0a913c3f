// The data sorts of the network access point NetAP_PT: the routing arrays
// PartyToTrunk, TrunkToRPT and TrunkToPId (SDL Arrays with an others
// value), the call record ActiveCall, and the Strings ActiveCallString (the
// call table), ERString, PIdString, CRString and TrunkString. They are
// members of the layer's generated sort families (kernel/layer/
// sortfamily.h), which give them their operators, value notation and error
// texts; only their index and component sorts are told here.
#pragma once

#include "kernel/layer/sortfamily.h"
#include "q2931/types/admq2931ss.h"
#include "q2931/types/appq2931ss.h"

YGARRAY_TYPES(z_Q2931ssTypes_00170S_partytotrunk, z_AppQ2931ss_12_calledpartynumber,
              z_AdmQ2931ss_3_trunknumber)
YGARRAY_DECL(z_Q2931ssTypes_00170S_partytotrunk, z_AppQ2931ss_12_calledpartynumber,
             z_AdmQ2931ss_3_trunknumber)
YGARRAY_TYPES(z_Q2931ssTypes_00170T_trunktorpt, z_AdmQ2931ss_3_trunknumber,
              z_AdmQ2931ss_0_typeofreferencepoint)
YGARRAY_DECL(z_Q2931ssTypes_00170T_trunktorpt, z_AdmQ2931ss_3_trunknumber,
             z_AdmQ2931ss_0_typeofreferencepoint)
YGARRAY_TYPES(z_Q2931ssTypes_00170U_trunktopid, z_AdmQ2931ss_3_trunknumber, SDL_PId)
YGARRAY_DECL(z_Q2931ssTypes_00170U_trunktopid, z_AdmQ2931ss_3_trunknumber, SDL_PId)

// One entry of the call table: the two legs of a relayed call or party.
struct z_Q2931ssTypes_00170V_activecall {
  SDL_PId inpid;
  SDL_PId outpid;
  z_AppQ2931ss_01_callreference incr;
  z_AppQ2931ss_1F_endpointreference iner;
  z_AppQ2931ss_01_callreference outcr;
  z_AppQ2931ss_1F_endpointreference outer;
  z_AdmQ2931ss_3_trunknumber outtrunk;
  z_AdmQ2931ss_3_trunknumber intrunk;
  SDL_Boolean ptmpAllowed;
  z_AppQ2931ss_1V_q2931ssmessage msg;
};
YSTRUCT_OWNING_DECL(z_Q2931ssTypes_00170V_activecall)
// A temporary record of the ten fields in field order (msg assigned in
// mode 1).
z_Q2931ssTypes_00170V_activecall yMake_z_Q2931ssTypes_00170V_activecall(
    SDL_PId inpid, SDL_PId outpid, z_AppQ2931ss_01_callreference incr,
    z_AppQ2931ss_1F_endpointreference iner, z_AppQ2931ss_01_callreference outcr,
    z_AppQ2931ss_1F_endpointreference outer, z_AdmQ2931ss_3_trunknumber outtrunk,
    z_AdmQ2931ss_3_trunknumber intrunk, SDL_Boolean ptmpAllowed,
    const z_AppQ2931ss_1V_q2931ssmessage &msg);

YSTRING_TYPES(z_Q2931ssTypes_00170W_activecallstring, z_Q2931ssTypes_00170V_activecall)
YSTRING_DECL(z_Q2931ssTypes_00170W_activecallstring, z_Q2931ssTypes_00170V_activecall)
YSTRING_TYPES(z_Q2931ssTypes_00170X_erstring, z_AppQ2931ss_1F_endpointreference)
YSTRING_DECL(z_Q2931ssTypes_00170X_erstring, z_AppQ2931ss_1F_endpointreference)
YSTRING_TYPES(z_Q2931ssTypes_00170Y_pidstring, SDL_PId)
YSTRING_DECL(z_Q2931ssTypes_00170Y_pidstring, SDL_PId)
YSTRING_TYPES(z_Q2931ssTypes_00170Z_crstring, z_AppQ2931ss_01_callreference)
YSTRING_DECL(z_Q2931ssTypes_00170Z_crstring, z_AppQ2931ss_01_callreference)
YSTRING_TYPES(z_Q2931ssTypes_001710_trunkstring, z_AdmQ2931ss_3_trunknumber)
YSTRING_DECL(z_Q2931ssTypes_001710_trunkstring, z_AdmQ2931ss_3_trunknumber)

// The nine sorts in declaration order, ActiveCall followed by its fields.
extern const xNodeList yTree_z_Q2931ssTypes_0017_apsorts;
