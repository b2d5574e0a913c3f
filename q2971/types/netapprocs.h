// The helper procedures of the access point NetAP_PT: createICC (has the
// coordination of a trunk create an incoming call control for a call and
// waits for its PId), addACSEntry (appends a switched call to acs),
// changePTMPAllowedOfTrunk (withdraws point-to-multipoint from the calls
// whose outgoing trunk is the given one) and gen2Loc (the Location with
// which the access point's checks ask the test-purpose manager).
#pragma once

#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/types/netap.h"

// createICC(cr, trunk) returning PId; its local PId.
struct yVDef_z_Q2971Types_00005H_createicc {
  xPrdStruct Head;
  yCR cr;
  yTrunk trunk;
  SDL_PId *Result;
  SDL_PId PId;
};
// addACSEntry(loc, outpid, inpid, intrunk, outtrunk); its local ac.
struct yVDef_z_Q2971Types_00005I_addacsentry {
  xPrdStruct Head;
  z_Q2971Interface_4H_location loc;
  SDL_PId outpid;
  SDL_PId inpid;
  yTrunk intrunk;
  yTrunk outtrunk;
  yActiveCall ac;
};
// changePTMPAllowedOfTrunk(trunknr); its local index.
struct yVDef_z_Q2971Types_00005R_changeptmpallowedoftrunk {
  xPrdStruct Head;
  yTrunk trunknr;
  SDL_Integer index;
};
// gen2Loc(gen) returning Location; its local loc.
struct yVDef_z_Q2971Types_00005S_gen2loc {
  xPrdStruct Head;
  z_Q2971Interface_3N_genmsg gen;
  z_Q2971Interface_4H_location *Result;
  z_Q2971Interface_4H_location loc;
};

extern xPrdIdStruct yPrdR_z_Q2971Types_00005H_createicc, yPrdR_z_Q2971Types_00005I_addacsentry,
    yPrdR_z_Q2971Types_00005R_changeptmpallowedoftrunk, yPrdR_z_Q2971Types_00005S_gen2loc;
extern xStateIdStruct yStaR_z_Q2971Types_00005H_createicc_AwaitICCCnf;

// Frames of the calls.
yVDef_z_Q2971Types_00005H_createicc *yCreateICCCall(yCR cr, yTrunk trunk, SDL_PId *Result);
yVDef_z_Q2971Types_00005I_addacsentry *yAddACSEntryCall(const z_Q2971Interface_4H_location &loc,
                                                        const SDL_PId &outpid, const SDL_PId &inpid,
                                                        yTrunk intrunk, yTrunk outtrunk);
yVDef_z_Q2971Types_00005R_changeptmpallowedoftrunk *yChangePTMPAllowedCall(yTrunk trunknr);
yVDef_z_Q2971Types_00005S_gen2loc *yGen2LocCall(const z_Q2971Interface_3N_genmsg &gen,
                                                z_Q2971Interface_4H_location *Result);

// Each procedure with its parameters, result, state and locals, in
// declaration order (parts of NetAP_PT's subtree).
void yCreateICCNodes(std::vector<xIdNode> &L);
void yAddACSEntryNodes(std::vector<xIdNode> &L);
void yChangePTMPNodes(std::vector<xIdNode> &L);
void yGen2LocNodes(std::vector<xIdNode> &L);
