// The party control's message checks: checkMsg and the eight check
// procedures it is made of, tables of the check layer (q2971checks.h) on
// PartyControl_PT. They judge a DROP PARTY, DROP PARTY ACKNOWLEDGE, ADD
// PARTY REJECT or any other party message in its generic form; what they
// leave behind is in outgen and in the cause of dropvar, dropackvar or
// addrejvar. Every Location comes from the instance's gen2Loc.
#pragma once

#include <vector>

#include "kernel/layer/layer.h"
#include "q2971/types/msghandler.h"
#include "q2971/types/q2971checks.h"

// The frames: the layer's, then res for those that have it; n_5_7_2 has
// conterr.
using yVDef_z_Q2971Types_00022I0G_checkmsg = yQCheckWithRes;
using yVDef_z_Q2971Types_00022I0H_pn_9_5_7 = yQCheckWithRes;
using yVDef_z_Q2971Types_00022I0I_pn_9_5_7_1 = yQCheckPlain;
using yVDef_z_Q2971Types_00022I0J_pn_9_5_7_2 = yQCheckWithRes;
using yVDef_z_Q2971Types_00022I0K_pn_9_5_8 = yQCheckWithRes;
using yVDef_z_Q2971Types_00022I0L_pn_9_5_8_1 = yQCheckWithRes;
using yVDef_z_Q2971Types_00022I0M_pn_9_5_8_2 = yQCheckWithRes;
struct yVDef_z_Q2971Types_00022I0N_n_5_7_2 {
  xQCheckFrame Super;
  SDL_Boolean conterr;
};
using yVDef_z_Q2971Types_00022I0P_pn_9_5 = yQCheckWithRes;

extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0G_checkmsg;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0H_pn_9_5_7;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0I_pn_9_5_7_1;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0J_pn_9_5_7_2;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0K_pn_9_5_8;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0L_pn_9_5_8_1;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0M_pn_9_5_8_2;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0N_n_5_7_2;
extern xPrdIdStruct yPrdR_z_Q2971Types_00022I0P_pn_9_5;

// A frame of the party's n_5_7_2 for a call.
xPrdNode yPartyFrame_n_5_7_2(SDL_Boolean Conterr, const xQGen &Gen, xQResult *Result);

// The nodes of check procedure Prd (one of the nine above): the procedure,
// its parameters, its result and its locals, appended to L.
void yPartyCheckNodes(std::vector<xIdNode> &L, xPrdIdStruct &Prd);
