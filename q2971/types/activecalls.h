// The queries of the access point's table of active calls acs: fifteen
// local procedures of NetAP_PT in three families, each family one body
// over a table of its members.
//
//   first match   the first entry that matches gives one of its fields;
//                 no match gives the NULL PId (or false)
//   collect all   the endpoint references, or the distinct PIds, of every
//                 matching entry, in table order
//   deletion      every matching entry loses one leg (its PId becomes
//                 NULL); an entry whose other leg is NULL already goes
//
// Each scans acs from position 1 and reads its length afresh at every
// test; a deletion shortens the table while it scans and stays at the
// position of a removed entry.
//
// A caller makes the frame with the member's maker below and calls it
// (XCALL_TO); the result goes where the maker was told.
#pragma once

#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/types/netap.h"

using yPIdString = z_Q2971Types_000051E_pidstring;
using yERString = z_Q2971Types_000051D_erstring;
using yCRString = z_Q2971Types_000051F_crstring;

// A first-match lookup: cr and a second key (er or a trunk; unused by
// firstOutPIdOfCR), the result R.
template <class R>
struct yACSFirstFrame {
  xPrdStruct Head;
  yCR cr;
  SDL_Integer key;
  R *Result;
  SDL_Integer index;
};
using yACSFirstPId = yACSFirstFrame<SDL_PId>;
using yACSFirstBool = yACSFirstFrame<SDL_Boolean>;

// allEROfCR and allEROfCRTrunk.
struct yACSAllERFrame {
  xPrdStruct Head;
  yCR cr;
  yTrunk trunknr;
  yERString *Result;
  yERString mystr;
  SDL_Integer index;
};
// allInPIdOfCR.
struct yACSAllInPIdFrame {
  xPrdStruct Head;
  yCR cr;
  yPIdString *Result;
  yPIdString mystr;
  SDL_Integer index1;
  SDL_Integer index2;
};
// allPIdOfNotTrunk(trunk, in/out crstr) returning PIdString.
struct yACSNotTrunkFrame {
  xPrdStruct Head;
  yTrunk trunk;
  yCRString *crstr;
  yPIdString *Result;
  yPIdString pidstr;
  SDL_Integer index1;
  SDL_Integer index2;
  SDL_PId iopid;
  yCR iocr;
};
// A deletion: cr and a second key (er or a trunk; deletePIdOfTrunk has
// only the trunk, in key).
struct yACSDeleteFrame {
  xPrdStruct Head;
  yCR cr;
  SDL_Integer key;
  SDL_Integer index;
  yACS tmp1;
  yACS tmp2;
};

// The procedures in declaration order.
extern xPrdIdStruct yPrdR_z_Q2971Types_00005T_firstoutpidofcr,
    yPrdR_z_Q2971Types_00005U_firstinpidofcrtrunk, yPrdR_z_Q2971Types_00005V_firstinpidofcrer,
    yPrdR_z_Q2971Types_00005W_allerofcr, yPrdR_z_Q2971Types_00005X_firstptmpallowedofcrer,
    yPrdR_z_Q2971Types_00005Y_firstoutpidofcrer, yPrdR_z_Q2971Types_00005Z_allinpidofcr,
    yPrdR_z_Q2971Types_000510_allerofcrtrunk, yPrdR_z_Q2971Types_000511_deleteinpidofcr,
    yPrdR_z_Q2971Types_000512_deleteoutpidofcr, yPrdR_z_Q2971Types_000513_allpidofnottrunk,
    yPrdR_z_Q2971Types_000514_deleteinpidofcrtrunk, yPrdR_z_Q2971Types_000515_deletepidoftrunk,
    yPrdR_z_Q2971Types_000516_deleteinpidofcrer, yPrdR_z_Q2971Types_000517_deleteoutpidofcrer;

// Frames of the calls. Key is the member's second parameter (0 where it
// has none).
yACSFirstPId *yACSFirstPIdCall(xPrdIdStruct &Member, yCR cr, SDL_Integer Key, SDL_PId *Result);
yACSFirstBool *yACSFirstBoolCall(xPrdIdStruct &Member, yCR cr, SDL_Integer Key,
                                 SDL_Boolean *Result);
yACSAllERFrame *yACSAllERCall(xPrdIdStruct &Member, yCR cr, yTrunk trunknr, yERString *Result);
yACSAllInPIdFrame *yACSAllInPIdCall(yCR cr, yPIdString *Result);
yACSNotTrunkFrame *yACSNotTrunkCall(yTrunk trunk, yCRString *crstr, yPIdString *Result);
yACSDeleteFrame *yACSDeleteCall(xPrdIdStruct &Member, yCR cr, SDL_Integer Key);

// The procedures with their parameters, results and locals, in
// declaration order (a part of NetAP_PT's subtree).
void yACSNodes(std::vector<xIdNode> &L);
